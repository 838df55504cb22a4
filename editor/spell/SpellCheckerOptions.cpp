/*
 * Offers the spell service through one function that takes an operation number: checking a word,
 * showing the options dialog, or stepping through a text's words. Stepping shares a single parser:
 * a parse request fills it, each next-word request advances it, and the count requests describe
 * the latest step. A new parse discards the one before. The menu command wraps the dialog and
 * keeps the live spelling bit equal in the interface settings and the service.
 */
#include "editor/spell/SpellCheckerOptions.h"

#include "editor/dialogs/Presenter.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/spell/LiveSpelling.h"
#include "editor/spell/SpellService.h"
#include "editor/spell/SpellWordParser.h"
#include "editor/spell/TSpellOptionsDialog.h"
#include "editor/window/TZELQEForm.h"
#include "platform/CharClass.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kLiveSpelling = 0x80;

struct WordParser {
    std::u16string text;
    std::vector<SpellWord> words;
    size_t next = 0;
    // Where the last word taken ended.
    size_t scanned = 0;
    bool counting = false;
    int nonLetters = 0;
    int hyphens = 0;
    int previousHyphens = 0;
    std::u16string word;
};

std::unique_ptr<WordParser> &parser()
{
    // Kept between calls until the free operation resets it.
    static std::unique_ptr<WordParser> p;
    return p;
}

TZELQEForm *mainForm()
{
    MainWindowLink *link = MainWindow();
    return link ? dynamic_cast<TZELQEForm *>(link->window()) : nullptr;
}

SpellService *checker()
{
    TZELQEForm *form = mainForm();
    return form ? SpellServiceOf(form) : nullptr;
}

// The characters between the last word and the next one, as the parsing
// engine's character callback would have counted them.
void countUpTo(WordParser &p, size_t end)
{
    // White space restarts the hyphen count but not the other one, and a hyphen counts in both.
    // The gap "-- 7-" gives 4 non-letters and 1 hyphen.
    for (; p.scanned < end && p.scanned < p.text.size(); ++p.scanned) {
        const char16_t c = p.text[p.scanned];
        if (isWhiteSpaceUnit(c)) {
            p.hyphens = 0;
            continue;
        }
        if (!(charTypeBits(c) & C1_ALPHA))
            ++p.nonLetters;
        if (c == u'-' || c == u'_')
            ++p.hyphens;
    }
}

intptr_t startParsing(const char16_t *text, bool counting)
{
    std::unique_ptr<WordParser> &p = parser();
    if (!p)
        p = std::make_unique<WordParser>();
    *p = WordParser{};
    // A null text is parsed as empty, so the first step already returns the empty word.
    p->text = text ? std::u16string(text) : std::u16string();
    // "&" is never part of a word: references and "AT&T" alike are left
    // out, as in markup.
    p->words = FindSpellWords(p->text, true);
    p->counting = counting;
    return 0;
}

intptr_t nextWord()
{
    std::unique_ptr<WordParser> &p = parser();
    if (!p)
        return 0;
    // The count from the last step moves here before it is cleared, so a caller can compare the
    // gaps before two successive words.
    p->previousHyphens = p->hyphens;
    p->hyphens = 0;
    p->nonLetters = 0;
    p->word.clear();
    if (p->next < p->words.size()) {
        const SpellWord &w = p->words[p->next++];
        if (p->counting)
            countUpTo(*p, size_t(w.start));
        p->word = p->text.substr(size_t(w.start), size_t(w.length));
        // Skips the word itself, so its own characters are not counted in the next gap.
        p->scanned = size_t(w.start + w.length);
    } else if (p->counting) {
        // Past the last word the remaining text is counted once; further steps find nothing more
        // to scan.
        countUpTo(*p, p->text.size());
    }
    // The end is an empty string, while 0 means no parser. The pointer refers to the parser's own
    // buffer and holds only until the next step, parse or free.
    return reinterpret_cast<intptr_t>(p->word.c_str());
}

int showOptionsDialog()
{
    SpellService *spelling = checker();
    if (!spelling)
        return 0;
    // Prefers an open modal dialog as owner, as this can be called while one is showing.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = mainForm();
    TSpellOptionsDialog dialog(owner);
    dialog.loadFrom(*spelling);
    if (presenter().runForm(&dialog) != QDialog::Accepted)
        return 0;
    TZELQEForm *form = mainForm();
    // The dialog's values must reach the service before its configuration is written. A failure to
    // save added words is reported but does not stop that write.
    if (!dialog.applyTo(*spelling) && form)
        form->ShowStatusMessage(u"The added words could not be saved.", StatusRed);
    prgclass *program = Program();
    if (program && program->registry && !spelling->writeConfiguration(*program->registry) && form)
        form->ShowStatusMessage(u"The spelling options could not be saved.", StatusRed);
    if (form)
        RefreshLiveSpelling(*form);
    return 0;
}

}

intptr_t SpellCheckerOptions(const char16_t *text, int operation)
{
    switch (operation) {
    case SpellServiceAccepts: {
        SpellService *spelling = checker();
        // An unloaded dictionary gives 0, the same answer as a misspelled word.
        if (!spelling || !text || !spelling->ensureLoaded())
            return 0;
        return spelling->isCorrect(QString::fromUtf16(text)) ? 1 : 0;
    }
    case SpellServiceOptionsDialog: return showOptionsDialog();
    case SpellServiceIgnores: {
        SpellService *spelling = checker();
        return spelling && text && spelling->ignores(QString::fromUtf16(text)) ? 1 : 0;
    }
    case SpellServiceParse: return startParsing(text, false);
    case SpellServiceParse | SpellServiceCountCharacters: return startParsing(text, true);
    case SpellServiceFreeParser: parser().reset(); return 0;
    case SpellServiceNextWord: return nextWord();
    case SpellServiceNonLetters: return parser() ? parser()->nonLetters : 0;
    case SpellServicePreviousHyphens: return parser() ? parser()->previousHyphens : 0;
    default: return 0;
    }
}

void OptionsSpellCheckerClick(TZELQEForm &form)
{
    prgclass *program = Program();
    SpellService *spelling = SpellServiceOf(&form);
    if (!program || !spelling)
        return;
    // A reference, so the assignment after the dialog changes the stored settings directly.
    uint32_t &flags3 = program->interfaceSettings->flags3;
    spelling->options = (flags3 & kLiveSpelling) ? spelling->options | SpellOptionLive
                                                 : spelling->options & ~SpellOptionLive;
    SpellCheckerOptions(nullptr, SpellServiceOptionsDialog);
    // Takes over what the dialog left in the service. The refresh inside showOptionsDialog ran
    // with the old bit, so the views are refreshed again below.
    flags3 = (spelling->options & SpellOptionLive) ? flags3 | kLiveSpelling : flags3 & ~kLiveSpelling;
    form.UpdateMenuChecks();
    RefreshLiveSpelling(form);
}
