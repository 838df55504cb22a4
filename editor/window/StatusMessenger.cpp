/*
 * Decides which status messages reach the label and carries out their side effects: colour, beep,
 * pop-up notice and remembered update text. show() is the centre: messageBox() echoes through it,
 * and fixedNotice() and searchNotFound() go through messageBox(). mayOverwrite_, lastFlags_ and
 * lastColouredTime_ carry the protection of a coloured message from one call to the next, while
 * serial_ lets a caller learn later whether its message is still the last.
 */
#include "editor/window/StatusMessenger.h"

#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/PopupNotice.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"
#include "util/ui/WindowsColor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>

#include <chrono>
#include <string>

namespace {

constexpr int64_t kProtectionMs = 2000;
// Windows colour order, with red in the lowest byte: 0x800000 is therefore half-bright blue, not
// red.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kNavy = 0x800000;

int64_t steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool exiting()
{
    prgclass *program = Program();
    // With no program object the answer is true, so no notice window is made then.
    return !program || program->state->exiting || QCoreApplication::closingDown();
}

std::u16string withoutTags(const char16_t *text)
{
    StrStoreW copy(text);
    copy.stripTags();
    return std::u16string(textView(copy));
}

}

std::u16string composeCaption(const TabDocument *shown)
{
    // A changed, read-only page.htm adds " - page.htm** - [READ-ONLY]" to this text.
    std::u16string caption = u"ZEL Tagwarden Lite v10.02";
    if (!shown)
        return caption;
    if (!shown->displayName.empty())
        caption += u" - " + shown->displayName;
    if (shown->modified)
        caption += u"**";
    if (shown->readOnly)
        caption += u" - [READ-ONLY]";
    return caption;
}

std::u16string statusLine(const std::u16string &text)
{
    if (text.find(u'\n') == std::u16string::npos)
        return text;
    // Two passes keep real blanks apart from line breaks. "a\n\nb" first becomes "a\nb", then "a
    // b", while the two blanks in "a  b" stay two.
    std::u16string line;
    line.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'\n') {
            if (!line.empty() && line.back() == u'\n')
                continue;
        }
        line += c;
    }
    for (char16_t &c : line)
        if (c == u'\n')
            c = u' ';
    return line;
}

StatusMessenger::StatusMessenger(QWidget &window, QLabel &label, QStatusBar &bar)
    : window_(window), label_(label), bar_(bar), clock_(steadyMilliseconds)
{
}

StatusMessenger::~StatusMessenger() = default;

void StatusMessenger::setText(const char16_t *text, unsigned flags)
{
    const QString line = QString::fromStdU16String(statusLine(text ? text : u""));
    label_.setText(line);
    if (flags & StatusCaption)
        window_.setWindowTitle(line);
}

int StatusMessenger::show(const char16_t *text, unsigned flags)
{
    const int64_t now = clock_();
    // Protection ends in one of two ways: more than two seconds have passed (at exactly 2000 ms it
    // still holds, at 2001 it is over), or a green or navy message arrives and the last one was
    // not red. Otherwise a message that is not red is dropped with answer 2, and serial_ does not
    // move.
    if (!mayOverwrite_) {
        if (double(now - lastColouredTime_) * 0.001 > double(kProtectionMs) * 0.001)
            mayOverwrite_ = true;
        if ((flags & (StatusGreen | StatusNavy)) && !(lastFlags_ & StatusRed))
            mayOverwrite_ = true;
    }
    if (!(flags & StatusRed) && !mayOverwrite_)
        return 2;
    // Clearing empties the text but leaves colour, lastFlags_ and protection as they are; it
    // counts as a message in serial_.
    if (flags & StatusClear) {
        setText(u"", 0);
        bar_.repaint();
        ++serial_;
        return 1;
    }
    // An empty text changes nothing: neither colour nor protection, nor a
    // beep, so an old text never turns red and guards itself.
    if (!text || !*text)
        return 1;

    const std::u16string shown = (flags & StatusMarkup) ? withoutTags(text) : std::u16string(text);
    setText(shown.c_str(), flags & StatusCaption);
    if (flags & StatusUpdateNotice) {
        if (prgclass *program = Program()) {
            StrStoreW &last = program->interfaceSettings->quickUpdateCheckLastMessage;
            // Compared with the raw text, tags included, because the raw text is what gets stored
            // below. The dialog therefore opens when the text differs from the last one
            // remembered.
            if ((flags & StatusUpdateDialog) && textView(last) != std::u16string_view(text)) {
                JXTDInfo info;
                ShowMessageFromStore(&window_, StrStoreW(shown.c_str()), u"ZEL Tagwarden: New Update Notification",
                                     MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND,
                                     u"A new update notification is available:", &info);
            }
            last.setString(text);
        }
    }

    QFont font = label_.font();
    if (flags & (StatusRed | StatusGreen | StatusNavy)) {
        // When several colour bits are set, red wins over green and green over navy.
        const uint32_t colour = (flags & StatusRed) ? kRed : (flags & StatusGreen) ? kGreen : kNavy;
        label_.setStyleSheet(QStringLiteral("color: %1;").arg(colorFromWindowsColor(colour).name()));
        font.setBold(true);
        lastColouredTime_ = now;
        mayOverwrite_ = false;
    } else {
        label_.setStyleSheet(QString());
        font.setBold(false);
    }
    label_.setFont(font);
    bar_.repaint();
    if ((flags & StatusBeep) && (bar_.isVisible() || (flags & StatusMarkup)))
        QApplication::beep();
    if ((flags & StatusMarkup) && !exiting()) {
        if (!notice_)
            notice_ = new PopupNotice(&window_);
        // The notice gets the text with its markup; the label above got the stripped copy.
        notice_->add(QString::fromUtf16(text));
    }
    lastFlags_ = flags;
    ++serial_;
    return 1;
}

void StatusMessenger::retireSince(unsigned long serial)
{
    // A different serial means a later message has taken the label, which must then be left alone.
    if (serial_ != serial || (lastFlags_ & StatusRed))
        return;
    setText(u"", 0);
    label_.setStyleSheet(QString());
    QFont font = label_.font();
    font.setBold(false);
    label_.setFont(font);
    mayOverwrite_ = true;
    lastFlags_ = 0;
    bar_.repaint();
}

int StatusMessenger::messageBox(const char16_t *content, const char16_t *title, JXTDInfo *info,
                                const char16_t *instruction, unsigned flags)
{
    if (!title || !*title)
        title = kEditorTitle;
    if (!(flags & MessageNoEcho)) {
        // With no content the instruction is echoed; if that is missing too, show() leaves the
        // label unchanged.
        const char16_t *echo = (content && *content) ? content : instruction;
        show(echo, (flags & MessageError) ? unsigned(StatusRed) : 0u);
    }
    if (flags & MessageNoDialog)
        return 0;
    unsigned style = MB_SETFOREGROUND;
    if (flags & MessageYesNo)
        style |= MB_YESNO | MB_ICONQUESTION;
    else if (flags & MessageInformation)
        style |= MB_ICONINFORMATION;
    else if (flags & MessageError)
        style |= MB_ICONERROR;
    JXTDInfo own;
    const int answer = ShowTaskDialog(windowHandleOf(&window_), content ? content : u"", title, style,
                                      instruction ? instruction : u"", info ? info : &own);
    // The dialog's answer is passed on just for yes/no questions or when the caller asks for it;
    // otherwise the result is 0, as it is when no dialog was opened.
    return (flags & (MessageYesNo | MessageReturnResult)) ? answer : 0;
}

void StatusMessenger::fixedNotice(unsigned flags)
{
    struct Notice {
        unsigned bit;
        const char16_t *content, *title, *instruction;
    };
    static const Notice notices[] = {
        {0x1, u"There are no messages available.", u"ZEL Tagwarden: No Messages", u"No messages available."},
        {0x2, u"This feature is not yet implemented.", u"ZEL Tagwarden: Feature Not Available",
         u"Feature not yet available."},
        {0x8, u"HTML Tidy is not available in this build.", u"Tagwarden: Not Available", u""},
        {0x20, u"Nsgmls is not available in this build.", u"Tagwarden: Not Available", u""},
        {0x40, u"The shell windows are not available in this build.", u"Tagwarden: Not Available", u""},
    };
    // Bits are tested one by one, so 0x28 opens two boxes, one after the other.
    for (const Notice &n : notices)
        if (flags & n.bit)
            messageBox(n.content, n.title, nullptr, n.instruction, MessageInformation);
}

int StatusMessenger::searchNotFound(const char16_t *searchText, int result)
{
    if (result != 1)
        return 0;
    std::u16string content = u"Search string '" + std::u16string(searchText ? searchText : u"") + u"' not found";
    messageBox(content.c_str(), u"ZEL Tagwarden: Not Found", nullptr, u"Search string not found.", MessageInformation);
    return 0;
}

int ShowMessageFromStore(QWidget *window, StrStoreW content, const char16_t *title, unsigned flags,
                         const char16_t *instruction, JXTDInfo *info)
{
    // Stands in when the caller passes no info object, so the dialog gets a valid pointer either
    // way.
    JXTDInfo own;
    return ShowTaskDialog(windowHandleOf(window), content.getString(), title, flags, instruction,
                          info ? info : &own);
}
