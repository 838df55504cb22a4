/*
 * Keeps a current help context, a kind and a name, in step with the caret and opens the web page
 * for it. UpdateDynamicHelp has to run after the object is made and after a change of the setting,
 * as it starts and stops the timer. A tick runs DynamicHelpTimer, which searches outward from the
 * caret and has FindHelpContext judge single positions; a hit replaces kind and name, and the menu
 * item's caption follows. OpenDynamicHelp reads that stored context without searching, so it opens
 * what the last successful search found.
 */
#include "editor/help/DynamicHelp.h"

#include "editor/engine/EngineExports.h"
#include "editor/help/HelpCommands.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/web/WebAddresses.h"
#include "editor/window/TZELQEForm.h"
#include "util/EditorText.h"
#include "util/StrStoreWView.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

namespace {

// The object made last, as the constructor sets it; null before the first one and after that last
// one is destroyed.
DynamicHelp *theHelp = nullptr;
constexpr uint32_t kDynamicHelpOn = 0x1000;

bool on()
{
    prgclass *program = Program();
    return program && (program->interfaceSettings->flags5 & kDynamicHelpOn);
}

QAction *helpItem(TZELQEForm &form)
{
    return form.findChild<QAction *>(QStringLiteral("DynamicHelpItem"));
}

QString encoded(const QString &text)
{
    const std::u16string value = text.toStdU16String();
    return QString::fromStdU16String(std::u16string(textView(urlEncodeQuery(value.c_str()))));
}

// Whether the engine's configuration answers the name with a value above 0. No bound engine or a
// negative handle counts as unknown, which leaves "!DOCTYPE" and "!--" as the sole contexts
// FindHelpContext can find, since it accepts those two before asking here.
bool known(int identifier, const QString &name)
{
    prgclass *program = Program();
    if (!program || !program->state->engineBound())
        return false;
    const int handle = program->state->ConfigHandle();
    if (handle < 0)
        return false;
    const std::u16string text = name.toStdU16String();
    return Engine().ZELGetInteger4EZW(handle, identifier, text.c_str()) > 0;
}

}

DynamicHelp::DynamicHelp(TZELQEForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("DynamicHelp"));
    theHelp = this;
}

DynamicHelp::~DynamicHelp()
{
    // A later object may have taken the place already; its pointer must not be wiped when an older
    // one goes.
    if (theHelp == this)
        theHelp = nullptr;
}

DynamicHelp *WindowDynamicHelp()
{
    return theHelp;
}

void DynamicHelp::UpdateDynamicHelp()
{
    if (QAction *item = helpItem(form_))
        item->setVisible(on());
    // One of the two answers F1: two would make the key ambiguous.
    if (auto *key = form_.findChild<QAction *>(QStringLiteral("DynamicHelpKey")))
        key->setEnabled(!on());
    if (on()) {
        // Made on the first switch-on and reused afterwards, so repeated calls do not connect a
        // second timer.
        if (!timer_) {
            timer_ = new QTimer(this);
            timer_->setObjectName(QStringLiteral("DynamicHelpTimer"));
            timer_->setInterval(1000);
            connect(timer_, &QTimer::timeout, this, &DynamicHelp::DynamicHelpTimer);
        }
        timer_->start();
    } else {
        // With -1 OpenDynamicHelp refuses to open a page and the caption falls back to "Dynamic
        // Help".
        kind = -1;
        name.clear();
        if (timer_)
            timer_->stop();
    }
    UpdateDynamicHelpCaption();
}

void DynamicHelp::UpdateDynamicHelpCaption()
{
    if (QAction *item = helpItem(form_))
        item->setText((kind == 1 || kind == 2) ? name + QStringLiteral(" (F1)") : QStringLiteral("Dynamic Help"));
}

bool DynamicHelp::FindHelpContext(const QString &line, int position, int flags)
{
    if (position < 0 || position >= line.size())
        return false;
    const QChar at = line[position];
    auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'); };
    if (at == QLatin1Char(':') && !(flags & 1)) {
        // Spaces before the colon are skipped, then the name is read backwards. For "color: red"
        // and position 5, end is 4 and start runs down to 0, giving "color". When the engine does
        // not know the word, kind and name keep their former values.
        int end = position - 1;
        while (end >= 0 && line[end].isSpace())
            --end;
        if (end < 0 || !isWord(line[end]))
            return false;
        int start = end;
        while (start > 0 && (line[start - 1].isLetter() || line[start - 1] == QLatin1Char('-')))
            --start;
        const QString property = line.mid(start, end - start + 1);
        if (!property.isEmpty() && known(ZELCFGISCSSPROPERTYANY, property)) {
            kind = 1;
            name = property;
            return true;
        }
        return false;
    }
    if (at == QLatin1Char('<') && !(flags & 2)) {
        // Spaces and the slash of a closing tag are skipped: "</div>" gives "div". After "!" the
        // hyphens belong to the name, so "<!-- note" gives "!--"; "<!doctype html>" gives
        // "!doctype", which is compared ignoring case.
        int i = position + 1;
        while (i < line.size() && line[i].isSpace())
            ++i;
        if (i < line.size() && line[i] == QLatin1Char('/'))
            ++i;
        const int start = i;
        if (i < line.size() && line[i] == QLatin1Char('!')) {
            ++i;
            while (i < line.size() && line[i] == QLatin1Char('-'))
                ++i;
        }
        while (i < line.size() && (line[i].isLetterOrNumber() || line[i] == QLatin1Char(':')))
            ++i;
        const QString element = line.mid(start, i - start);
        if (element.isEmpty())
            return false;
        if (element.compare(QLatin1String("!DOCTYPE"), Qt::CaseInsensitive) == 0 || element == QLatin1String("!--") ||
            known(ZELCFGISTAGNAME, element)) {
            kind = 2;
            name = element;
            return true;
        }
    }
    return false;
}

void DynamicHelp::DynamicHelpTimer()
{
    prgclass *program = Program();
    if (!program || program->state->exiting || QCoreApplication::closingDown() || !form_.CurrentEditView)
        return;
    QsciScintilla *view = form_.CurrentEditView;
    int line = 0;
    int index = 0;
    view->getCursorPosition(&line, &index);
    // An unmoved caret ends the tick here, sparing the search and its engine calls.
    if (line == line_ && index == column_)
        return;
    line_ = line;
    column_ = index;
    QString text = view->text(line);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // The view counts its index in bytes of UTF-8.
    const int caret = int(QString::fromUtf8(view->text(line).toUtf8().left(index)).size());
    // Bit 1 keeps a search from taking ":" and bit 2 from taking "<". A caret on ">" stands at the
    // end of a tag, so a "<" further right belongs to another one.
    int forward = caret < text.size() && text[caret] == QLatin1Char('>') ? 2 : 0;
    int backward = 0;
    bool found = FindHelpContext(text, caret, 0);
    // Goes one step further on both sides each time, left first, so the nearest context wins and a
    // tie goes left. In "color: red; margin: 0" with the caret at 11, step 1 meets ";" at 10 and
    // sets bit 1 for the left side; the colon at 5 is therefore refused at step 6, and the one at
    // 18 gives "margin" at step 7.
    for (int step = 1; !found; ++step) {
        const int left = caret - step;
        const int right = caret + step;
        if (left < 0 && right >= text.size())
            break;
        if (left >= 0) {
            if (text[left] == QLatin1Char(';'))
                backward |= 1;
            found = FindHelpContext(text, left, backward);
        }
        if (!found && right < text.size()) {
            if (text[right] == QLatin1Char(';'))
                forward |= 1;
            if (text[right] == QLatin1Char('>'))
                forward |= 2;
            found = FindHelpContext(text, right, forward);
        }
    }
    // Without a hit the former context and its caption stay.
    if (found)
        UpdateDynamicHelpCaption();
}

void DynamicHelp::OpenDynamicHelp()
{
    if (kind != 1 && kind != 2) {
        form_.ShowStatusMessage(on() ? u"Move cursor near a recognized tag or CSS property before using dynamic help."
                                     : u"Dyanmic Help is not on. Choose 'View->Menus->Dynamic Help' to turn it on.",
                                StatusRed);
        return;
    }
    form_.ShowStatusMessage(u"Opening dynamic help web page, please wait...", StatusGreen);
    if (!OpenHelpWebPage(form_, kind, name))
        form_.ShowStatusMessage(u"A problem occurred opening the help page.", StatusRed);
}

QString HelpPageAddress(int kind, const QString &name)
{
    // arg fills in the kind before the name is appended, so a "%1" in a name is not replaced. Kind
    // 1 and "color" give "?m=1&h=color&v=", followed by version and edition with nothing between
    // them.
    return MakerPage(QStringLiteral("/help.php")) + QStringLiteral("?m=%1&h=").arg(kind) + encoded(name) +
           QStringLiteral("&v=") + encoded(QString::fromUtf16(kEditorVersionText)) +
           encoded(QString::fromUtf16(kEditorEdition));
}

bool OpenHelpWebPage(TZELQEForm &form, int kind, const QString &name)
{
    // True means that the address was handed on; whether a page opened is not reported back.
    if (kind < 0 || name.isEmpty())
        return false;
    OpenWebAddress(form, HelpPageAddress(kind, name));
    return true;
}

void SetUpDynamicHelp(TZELQEForm &form)
{
    // The pointer is not kept here: the form owns the object as its child, and the constructor
    // makes it available through WindowDynamicHelp.
    new DynamicHelp(form);
}
