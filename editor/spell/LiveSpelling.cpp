/*
 * Keeps the squiggles under misspelled words current for the lines on screen. Edits, scrolling and
 * a change of document go through schedule(), which restarts a short timer; when it runs out,
 * recheck() clears and redraws the visible range. RefreshLiveSpelling skips the wait and rechecks
 * directly. Each checker is a child of its view, found again by object name, so no separate list
 * of them is kept.
 */
#include "editor/spell/LiveSpelling.h"

#include "editor/document/fileinfoclass.h"
#include "editor/program/prgclass.h"
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/parserclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/spell/SpellService.h"
#include "editor/spell/SpellWordParser.h"
#include "editor/view/EditDocument.h"
#include "editor/window/TZELQEForm.h"

#include <Qsci/qsciscintilla.h>

#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kPauseMs = 300;
constexpr char kObjectName[] = "zelLiveSpelling";
constexpr uint32_t kLiveSpellingSetting = 0x80;
constexpr int kPlainText = 8;

// Whether the text before the position ends inside a tag, looking back a
// bounded way.
bool startsInTag(QsciScintilla &view, long position)
{
    // Limits the text fetched for each line. A tag opened further back than this is not noticed,
    // and the line then counts as plain content. With neither bracket in range both searches give
    // -1, which also means outside a tag.
    constexpr long kLookBack = 2000;
    if (position <= 0)
        return false;
    const QString before = view.text(int(std::max(0L, position - kLookBack)), int(position));
    return before.lastIndexOf(QLatin1Char('<')) > before.lastIndexOf(QLatin1Char('>'));
}

const fileinfoclass *documentOf(const QsciScintilla &view)
{
    const EditDocument *edit = EditDocumentOf(&view);
    return edit ? static_cast<const fileinfoclass *>(edit->tag) : nullptr;
}

}

LiveSpelling::LiveSpelling(QsciScintilla &view, SpellService &spelling)
    : QObject(&view), view_(view), spelling_(spelling), timer_(new QTimer(this))
{
    setObjectName(QLatin1String(kObjectName));
    timer_->setSingleShot(true);
    timer_->setInterval(kPauseMs);
    connect(timer_, &QTimer::timeout, this, [this] { recheck(); });
    view.indicatorDefine(QsciScintilla::SquiggleIndicator, kSpellingIndicator);
    view.setIndicatorForegroundColor(QColor(0xE0, 0, 0), kSpellingIndicator);
    connect(&view, &QsciScintilla::textChanged, this, [this] { schedule(); });
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { schedule(); });
    // Scrolled, or another document shown. The squiggles themselves change
    // the content too: only a new document counts then.
    connect(&view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if ((updated & QsciScintillaBase::SC_UPDATE_V_SCROLL) ||
            ((updated & QsciScintillaBase::SC_UPDATE_CONTENT) && DocumentIdentityOf(&view_) != checkedDocument_))
            schedule();
    });
}

void LiveSpelling::schedule()
{
    // Starting a running timer begins its interval again, so steady typing puts the check off
    // until 300 ms after the last change.
    timer_->start();
}

bool LiveSpelling::enabled() const
{
    prgclass *program = Program();
    // The default flags3 ends in 0xF1, which includes 0x80, so live spelling starts switched on.
    if (!program || !(program->interfaceSettings->flags3 & kLiveSpellingSetting))
        return false;
    const fileinfoclass *document = documentOf(view_);
    if (!document)
        return false;
    const parserclass *entry = FindParser(&FileTypeTable(), FindByFileType, document->fileType, nullptr);
    return entry && (entry->flags & ParserLiveSpelling);
}

void LiveSpelling::recheck()
{
    timer_->stop();
    // Set before any squiggle is drawn or cleared, so the content updates this check causes find
    // the same document and do not schedule another one.
    checkedDocument_ = DocumentIdentityOf(&view_);
    // The clear and fill calls below act on the current indicator, so it has to be chosen first.
    view_.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, kSpellingIndicator);
    const long all = view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The setting is tested first, so a dictionary is not loaded for a view that does not want it.
    // When off, the whole document is cleared, since earlier scrolling may have left squiggles
    // outside the screen.
    if (!enabled() || !spelling_.ensureLoaded()) {
        view_.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL, all);
        return;
    }
    const int maxLength = Program()->interfaceSettings->editorMaxLineLengthToParse;
    const bool html = documentOf(view_)->fileType != kPlainText;
    const long firstVisible = view_.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const int first = int(view_.SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, firstVisible));
    const int shown = int(view_.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN)) + 1;
    const int last = std::min(view_.lines() - 1, first + shown);
    const long from = view_.positionFromLineIndex(first, 0);
    const long to = last + 1 < view_.lines() ? view_.positionFromLineIndex(last + 1, 0) : all;
    view_.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, from, to - from);
    for (int line = first; line <= last; ++line) {
        const QString text = view_.text(line);
        // The range was cleared above, so a line skipped here shows no old squiggles.
        if (text.size() > maxLength)
            continue;
        const long start = view_.positionFromLineIndex(line, 0);
        long before = 0;
        int counted = 0;
        // Each line is parsed on its own, so a tag that began on an earlier line has to be passed
        // in as the starting state.
        const SpellParseState state{html && startsInTag(view_, start)};
        for (const SpellWord &w : FindSpellWords(text.toStdU16String(), html, state)) {
            // Word starts count UTF-16 units while Scintilla positions count UTF-8 bytes. Only the
            // stretch since the last word is converted, which relies on words arriving in
            // ascending order. In "é cat" the second word starts at unit 2 but at byte 3.
            before += text.mid(counted, w.start - counted).toUtf8().size();
            counted = w.start;
            const QString word = text.mid(w.start, w.length);
            if (!spelling_.isCorrect(word))
                view_.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, start + before,
                                    long(word.toUtf8().size()));
        }
    }
}

LiveSpelling *liveSpellingOf(QsciScintilla &view)
{
    // LiveSpelling has no Q_OBJECT macro, so the search goes by name among plain QObjects and the
    // type is settled by dynamic_cast.
    return dynamic_cast<LiveSpelling *>(view.findChild<QObject *>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly));
}

void SetUpLiveSpelling(TZELQEForm &form)
{
    SpellService *spelling = SpellServiceOf(&form);
    // A view that already has a checker is passed over, so calling this again adds no second one.
    for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2})
        if (view && spelling && !liveSpellingOf(*view))
            new LiveSpelling(*view, *spelling);
}

void RefreshLiveSpelling(TZELQEForm &form)
{
    for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2})
        if (LiveSpelling *live = view ? liveSpellingOf(*view) : nullptr)
            live->recheck();
}
