/*
 * Looks for newer versions over the web in two ways. At start-up a quick request may bring back
 * one line for the status bar, and separately a bit is set when the last full check is long enough
 * ago, which RequestUpdateCheck later turns into a queued command. The full check sends version
 * data and treats the lines of the answer as small commands that show messages, open web pages or
 * set up the next dialog. Each request has its own client, whose callback takes it out of its
 * member and deletes it later. Full checks run one at a time, with a timer that reports answers
 * that fail or never come.
 */
#include "editor/update/UpdateCheck.h"

#include "editor/engine/EngineExports.h"
#include "editor/program/ProductNames.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tips/AccessControlW.h"
#include "editor/tips/StartupTips.h"
#include "editor/web/WebAddresses.h"
#include "editor/web/WebFetch.h"
#include "editor/web/WebHttpClient.h"
#include "editor/window/TZELQEForm.h"
#include "platform/AnsiCodePage.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/EditorText.h"
#include "util/JXRegistryExW.h"
#include "platform/DialogService.h"
#include "util/JXTDInfo.h"
#include "util/NetworkConfigClassW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"
#include "util/ui/TJXTipForm.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <cstdlib>

namespace {

// Set by the constructor and cleared by the destructor, so it is null before the main window's
// set-up and after the checker is gone.
UpdateChecker *theChecker = nullptr;

// The following bits belong to three different words: this one to flags4 of the interface
// settings, the next to optionFlags of the program options, and the last to ACTipFlags.
constexpr uint32_t kQuickCheckOn = 0x80000;
constexpr uint32_t kAskPeriodically = 0x8000000;
constexpr uint32_t kConsentTip = 0x1;
constexpr int kDaysBetweenQuestions = 14;

std::u16string u16(const QString &text)
{
    return text.toStdU16String();
}

bool engineBound()
{
    prgclass *program = Program();
    return program && program->state->engineBound();
}

QString encoded(const char16_t *text)
{
    return QString::fromStdU16String(std::u16string(textView(urlEncodeQuery(text))));
}

// Accepts only a strictly valid http or https address with a host. A file address fails on its
// scheme, and a bare host name fails because it has no scheme at all.
bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void prepare(WebHttpClient &client, WebHttpClient::Request &request, const NetworkConfigClassW *network)
{
    request.agent = QStringLiteral("ZEL Tagwarden Update Check");
    if (network)
        request.proxy = ProxyOf(*network);
    // Limits how much of an answer is held in memory, for the quick and the full check alike.
    client.setMemoryCap(UpdateChecker::kMaxAnswerBytes);
}

}

// Turns a date into a running number meant for differences in days, using average year and month
// lengths. 1 January 2024 gives 739245.76 + 30.44 + 1 + 0.5 = 739277.70, so 739277. Around the end
// of a month the step may differ from one: 31 July and 1 August 2024 both give 739490. Stored
// dates must come from this same formula to be comparable.
int DayNumber(const QDate &date)
{
    return int(std::trunc(date.year() * 365.24 + date.month() * 30.44 + date.day() + 0.5));
}

// Copies the text between tags and keeps a tag only if it is a bare b, i, p or br. "a < 3
// <b>x</b><a href=q>y" becomes "a < 3 <b>x</b>y". A tag that is never closed is cut up to the next
// "<" or the end of the text.
QString PlainServerText(const QString &text)
{
    // A "<" before a blank or a digit starts no tag: it is text.
    static const QRegularExpression tag(QStringLiteral("<[/!?A-Za-z][^<>]*>?"));
    // Anchored at both ends, so a b tag with attributes does not match and is dropped like an
    // unknown one.
    static const QRegularExpression allowed(QStringLiteral("^</?(b|i|p)>$|^<br\\s*/?>$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype at = 0;
    for (auto match = tag.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        out += text.mid(at, m.capturedStart() - at);
        if (allowed.match(m.captured()).hasMatch())
            out += m.captured();
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out;
}

QString DialogServerText(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("<br\\s*/?>|</p>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression emphasis(QStringLiteral("</?(b|i|p)>"), QRegularExpression::CaseInsensitiveOption);
    // Breaks must be replaced first: the second pattern also matches the closing p tag and would
    // remove it without leaving a line break. "<p>One</p>Two" becomes One, a line break, Two.
    return PlainServerText(text).replace(breaks, QStringLiteral("\n")).remove(emphasis);
}

// Works through the answer from top to bottom. Lines that set up the dialog change the shared
// description, and message lines show a dialog with whatever has been set so far, so the order of
// the lines matters. Lines with no known key are passed over.
void HandleUpdateCheckAnswer(QWidget *owner, const QStringList &lines, int)
{
    if (lines.isEmpty())
        return;
    if (engineBound())
        Engine().ZELSetInteger3(ZELUPDATECHECKSTATUS, 16);
    auto description = std::make_unique<JXTDInfo>();
    intptr_t ownerHandle = windowHandleOf(owner);
    // A server's text never gets links of its own.
    description->flags &= ~JXTD_HYPERLINKS;
    // Captures by reference, so a message after a reset line uses the new description and the
    // cleared owner.
    auto message = [&](const QString &value, const char16_t *title, unsigned style, const char16_t *instruction) {
        const std::u16string text = u16(DialogServerText(value));
        return ShowTaskDialog(ownerHandle, text.c_str(), title, style, instruction, description.get());
    };
    struct Key {
        const char *name;
        int id;
    };
    // The order carries meaning: values of keys from Reset onwards get their written line breaks
    // converted below, those before it do not. Place a new key accordingly.
    enum { Info, Error, Question, GoTo, Reset, DispFlags, FooterInfo, FooterInfoOnce, FooterWarning,
           FooterWarningOnce, Instruction, InstructionOnce, ExpandedOnce };
    // No name here is the beginning of another, as the "=" parts the plain forms from the ONCE
    // forms. The first match is thus the only one.
    static const Key keys[] = {{"DISPLAYINFOMESSAGE=", Info},
                               {"DISPLAYERRORMESSAGE=", Error},
                               {"DISPLAYQUESTIONMESSAGE=", Question},
                               {"GOTOURL=", GoTo},
                               {"JXTDINFORESET=TRUE", Reset},
                               {"JXTDINFOSETDISPFLAGS=", DispFlags},
                               {"JXTDINFOSETFOOTERINFO=", FooterInfo},
                               {"JXTDINFOSETFOOTERINFOONCE=", FooterInfoOnce},
                               {"JXTDINFOSETFOOTERWARNING=", FooterWarning},
                               {"JXTDINFOSETFOOTERWARNINGONCE=", FooterWarningOnce},
                               {"JXTDINFOSETINSTRUCTION=", Instruction},
                               {"JXTDINFOSETINSTRUCTIONONCE=", InstructionOnce},
                               {"JXTDINFOSETEXPANDEDTEXTONCE=", ExpandedOnce}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const Key *key = nullptr;
        for (const Key &k : keys)
            if (line.startsWith(QLatin1String(k.name), Qt::CaseInsensitive)) {
                key = &k;
                break;
            }
        if (!key)
            continue;
        QString value = line.mid(qsizetype(std::strlen(key->name)));
        // The answer is split at real line breaks, so a value spells one as a backslash followed
        // by n.
        if (key->id >= Reset)
            value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        const std::u16string text = u16(DialogServerText(value));
        switch (key->id) {
        case Info:
            message(value, u"ZEL Tagwarden: Update Check Information Message", MB_OK | MB_ICONINFORMATION,
                    u"Information...");
            break;
        case Error:
            message(value, u"ZEL Tagwarden: Update Check Error Message", MB_OK | MB_ICONERROR, u"Error!");
            break;
        case Question:
            // Answering No skips the line after the question, whatever it holds. With the question
            // at index 4, the loop goes on at 6; with Yes, 5 is carried out as usual.
            if (message(value, u"ZEL Tagwarden: Update Check Question", MB_YESNO | MB_ICONQUESTION,
                        u"Question...") == IDNO)
                ++i;
            break;
        case GoTo:
            // An unchecked server must not open local files or other
            // programs' addresses through the desktop.
            if (isWebAddress(value.trimmed()) && engineBound())
                Engine().ZELDisplayHelpW(ownerHandle, ZELHELPURL, u16(value.trimmed()).c_str(), 0);
            break;
        case Reset:
            // A fresh description drops all earlier settings, so the links bit has to be cleared
            // again. Dialogs and pages opened from here on have no owner window.
            description = std::make_unique<JXTDInfo>();
            description->flags &= ~JXTD_HYPERLINKS;
            ownerHandle = 0;
            break;
        case DispFlags: {
            bool ok = false;
            // Read as a decimal number. If it is not one, the flags stay as they are; if it is,
            // the links bit is still masked out.
            const uint flags = value.trimmed().toUInt(&ok);
            if (ok)
                description->flags = int(flags) & ~JXTD_HYPERLINKS;
            break;
        }
        case FooterInfo: description->SetFooterInfo(text.c_str(), 0); break;
        case FooterInfoOnce: description->SetFooterInfo(text.c_str(), 1); break;
        case FooterWarning: description->SetFooterWarning(text.c_str(), 0); break;
        case FooterWarningOnce: description->SetFooterWarning(text.c_str(), 1); break;
        case Instruction: description->SetInstruction(text.c_str()); break;
        case InstructionOnce: description->SetInstructionOnce(text.c_str()); break;
        case ExpandedOnce: description->SetExpandedText(text.c_str(), 1); break;
        }
    }
}

UpdateChecker::UpdateChecker(TZELQEForm &form) : QObject(&form), form_(form)
{
    // The form is the parent and deletes the checker, so the reference to it stays usable for the
    // checker's callbacks.
    setObjectName(QStringLiteral("UpdateChecker"));
    theChecker = this;
}

UpdateChecker::~UpdateChecker()
{
    // Compared first, so that destroying an older checker does not unregister a newer one.
    if (theChecker == this)
        theChecker = nullptr;
}

UpdateChecker *WindowUpdateChecker()
{
    return theChecker;
}

// Does two independent things: starts the quick request if it is switched on and due, then decides
// whether the user should be asked about a full check. Leaving early for want of a due date
// affects only the second.
void UpdateChecker::StartAutomaticUpdateCheck()
{
    prgclass *program = Program();
    if (!program)
        return;
    volatileclass &state = *program->state;
    interfaceclass &ui = *program->interfaceSettings;
    const int today = DayNumber();
    const bool quiet = state.runStateFlags & QuietStartBit;
    // The absolute difference also makes the check due when the stored date lies far ahead, as
    // after the clock was set back. With 7 days and a stored 739277, both 739284 and 739270 are
    // due.
    if ((ui.flags4 & kQuickCheckOn) && std::abs(today - ui.quickUpdateCheckLastDate) >= ui.quickUpdateCheckDays &&
        !quiet) {
        updateCheckClient_ = std::make_unique<WebHttpClient>();
        NetworkConfigClassW network;
        ReadNetworkConfigFromEngine(&network, 1);
        WebHttpClient::Request request;
        prepare(*updateCheckClient_, request, &network);
        request.url = QUrl(UpdateServer() + QStringLiteral("/php/quickupdatecheck.php?majorv=V100&minorv=%1&e=lite&r=1")
                                                .arg(kEditorVersion));
        // Set before the start, so that no answer can arrive without a handler.
        updateCheckClient_->onDone = [this](int error) { AutomaticUpdateCheckDone(error); };
        updateCheckClient_->start(request);
    }
    if (engineBound())
        Engine().ZELSetInteger3(ZELUPDATECHECKLOAD, 1);
    // Without an engine this is -1, which lies far more than 14 days back, so the question bit
    // gets set.
    const int lastFull = engineBound() ? int(Engine().ZELGetInteger3EZ(ZELUPDATECHECKDAY)) : -1;
    // With a last check on 739277, day 739290 is 13 days on and returns, while 739291 sets the
    // bit. A last day in the future sets it too.
    if (today >= lastFull && today - lastFull < kDaysBetweenQuestions)
        return;
    state.runStateFlags |= UpdateQuestionBit;
}

void UpdateChecker::AutomaticUpdateCheckDone(int error)
{
    // Taken out of the member first, so a second call finds null and returns. Deletion is put off
    // because this runs inside the client's own callback; status and body can still be read until
    // control is back in the event loop.
    WebHttpClient *client = updateCheckClient_.release();
    if (!client)
        return;
    client->deleteLater();
    prgclass *program = Program();
    // Failures stay silent here, since the user did not ask for this check. The stored date is not
    // touched, so the next start tries again.
    if (error || client->statusCode() < 200 || client->statusCode() > 299 || !program)
        return;
    const QByteArray body = client->body().left(kMaxQuickBytes);
    const QString reply = QString::fromStdU16String(ansiToWide(std::string_view(body.constData(), size_t(body.size()))));
    // The first "::" parts the flags from the notice. A reply without it is not taken for an
    // answer, and the date stays unchanged.
    const qsizetype separator = reply.indexOf(QStringLiteral("::"));
    if (separator < 0)
        return;
    const QString flagField = reply.left(separator);
    const QString notice = PlainServerText(reply.mid(separator + 2).trimmed());
    // Written only once a well-formed reply is in; from now on the waiting days count from today.
    program->interfaceSettings->quickUpdateCheckLastDate = DayNumber();
    unsigned flags = StatusNavy | StatusMarkup | StatusUpdateNotice;
    if (flagField.contains(QStringLiteral(":BEEP:")))
        flags |= StatusBeep;
    if (flagField.contains(QStringLiteral(":MSGBOX:")))
        flags |= StatusUpdateDialog;
    form_.ShowStatusMessage(u16(notice).c_str(), flags);
}

void UpdateChecker::RequestUpdateCheck()
{
    prgclass *program = Program();
    if (!program)
        return;
    volatileclass &state = *program->state;
    // All three must hold: a question is due, the user's options allow it, and the start was not
    // quiet. The check is queued as a command and not run from here.
    if ((state.runStateFlags & UpdateQuestionBit) && (program->options->optionFlags & kAskPeriodically) &&
        !(state.runStateFlags & QuietStartBit))
        state.QueueCommand(u"-CheckForUpdates", QueueAtEnd);
}

void UpdateChecker::CheckForUpdates(const char *sender, int flags)
{
    prgclass *program = Program();
    if (!program)
        return;
    // One full check at a time. The counter goes back down in CheckForUpdatesDone, in the
    // time-out, or right here when the start fails.
    if (fullChecksRunning_ >= 1) {
        form_.ShowStatusMessage(u"Already checking for updates.", StatusGreen | StatusBeep | StatusMarkup);
        return;
    }
    form_.ShowStatusMessage(u"Checking for updates...", StatusGreen | StatusMarkup);
    volatileclass &state = *program->state;
    ReadNetworkConfigFromEngine(&state.networkSettings, 2);
    editor::AccessControlW &access = *program->accessControl;
    if (engineBound()) {
        const int handle = state.ConfigHandle();
        const char16_t *version = handle >= 0 ? Engine().ZELGetStringW(handle, ZELCFGVERSION) : nullptr;
        // An empty answer does not overwrite the stored version, so the one known before is sent.
        if (version && *version)
            access.configurationVersion.setString(version);
    }
    // Collects the flags sent with the request. From the HelpCheckVersion item with flags 0 it
    // becomes 0x1000 | 0x4 | 0xa00 = 0x1a04, sent as the decimal text 6660.
    uint32_t word = uint32_t(flags) | 0x1000;
    if (sender && std::string_view(sender) == "HelpCheckVersion")
        word |= 4;
    if (sender && std::string_view(sender) == "HelpAboutZEL")
        word |= 8;
    word |= 0xa00;

    // Set before the tip below is shown, so a call that comes in meanwhile is turned away.
    fullChecksRunning_ = 1;
    fullCheckClient_ = std::make_unique<WebHttpClient>();
    WebHttpClient::Request request;
    prepare(*fullCheckClient_, request, access.networkSettings);
    // The encoded values hold "%": they are joined, never formatted.
    const QString target = QStringLiteral("/php/updatechecklite.php3?version=") + encoded(kEditorVersionText) +
                           QStringLiteral("&configversion=") + encoded(access.configurationVersion.getString()) +
                           QStringLiteral("&flags=") + QString::number(word);
    request.target = target.toLatin1();
    // The values are already percent-encoded, so the address is taken as encoded text and not
    // encoded a second time.
    request.url = QUrl::fromEncoded((UpdateServer() + target).toLatin1());
    fullCheckClient_->onDone = [this](int error) { CheckForUpdatesDone(error); };

    // Callers leave the tip out with 0x40. ShowTips works on ACTipFlags through its address, hence
    // the loading before and the saving after.
    if (!(word & 0x40)) {
        loadACTipFlags();
        ShowTips(nullptr,
                 u"The update check feature requires a connection to Bramwick' server in order to receive any update "
                 u"information about the version of ZEL Tagwarden Lite that you are using.\n\nThis computer must be "
                 u"connected to the Internet and the proxy settings (if any) must be correct in order for this "
                 u"feature to work.",
                 &ACTipFlags, 0x2, kConsentTip);
        saveACTipFlags();
    }
    // The client is tested again because the tip came in between. A failed start is reported at
    // once and everything is reset, so no timer is needed and the user can try again.
    if (!fullCheckClient_ || !fullCheckClient_->start(request)) {
        const QString reason = fullCheckClient_ ? fullCheckClient_->errorText() : QString();
        JXTDInfo info;
        const std::u16string text = u"Failed: 0 " + u16(reason) +
                                    u"\n\nYou may want to try again later and/or check your network connection and "
                                    u"proxy settings.";
        ShowTaskDialog(windowHandleOf(&form_), text.c_str(), u"ZEL Tagwarden: Update Check Failed",
                       MB_OK | MB_ICONERROR, u"A problem occurred performing the update check.", &info);
        fullCheckClient_.reset();
        fullChecksRunning_ = 0;
        return;
    }
    // The timer starts only after the request did. One left from an earlier check is deleted
    // first, or its time-out would end this new check.
    delete updateCheckTimer_;
    updateCheckTimer_ = new QTimer(this);
    updateCheckTimer_->setObjectName(QStringLiteral("UpdateCheckTimer"));
    updateCheckTimer_->setSingleShot(true);
    connect(updateCheckTimer_, &QTimer::timeout, this, &UpdateChecker::CheckForUpdatesTimeout);
    updateCheckTimer_->start(timeoutMs);
}

void UpdateChecker::CheckForUpdatesDone(int error)
{
    WebHttpClient *client = fullCheckClient_.release();
    if (!client)
        return;
    client->deleteLater();
    const int status = client->statusCode();
    if (!error && status >= 200 && status <= 299) {
        // A guarded pointer, because the dialogs below may run for long and the widget may be
        // destroyed meanwhile; it then reads as null.
        QPointer<QWidget> focused = QApplication::focusWidget();
        // Stopped before the answer is handled, or the time-out could report a failure while its
        // dialogs are still open.
        delete updateCheckTimer_;
        updateCheckTimer_ = nullptr;
        form_.ShowStatusMessage(u"Update check complete.", StatusGreen);
        QString text = QString::fromUtf8(client->body());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(QLatin1Char('\n'));
        // Trailing empty lines are dropped, so an empty body leaves an empty list, for which
        // HandleUpdateCheckAnswer does nothing.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        QWidget *owner = QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
        HandleUpdateCheckAnswer(owner, lines, 0);
        form_.UpdateCaption(nullptr, nullptr);
        if (focused)
            focused->setFocus();
    }
    // Any other answer is told by the time-out.
    if (fullChecksRunning_ > 0)
        --fullChecksRunning_;
}

void UpdateChecker::CheckForUpdatesTimeout()
{
    prgclass *program = Program();
    // While the program is going down no message box may open.
    if (!program || program->state->exiting || QCoreApplication::closingDown())
        return;
    if (updateCheckTimer_)
        updateCheckTimer_->stop();
    if (fullCheckClient_) {
        // The callback is removed before the client is let go, so a late answer cannot reach
        // CheckForUpdatesDone. The client is already null when a failed answer came earlier.
        fullCheckClient_->onDone = nullptr;
        fullCheckClient_.release()->deleteLater();
    }
    // Cleared before the message box opens, so that a new check is possible from then on.
    fullChecksRunning_ = 0;
    JXTDInfo info;
    form_.MessageBoxEx(u"Make sure Tagwarden has Internet access (check your firewall).\n\nIt is also possible that "
                       u"the update check server may be down.",
                       u"Tagwarden: Update Check Failed", &info, u"A problem occurred performing the update check.",
                       MessageError);
}

// Needs the form's actions to exist already: a name without an action is skipped silently. Both
// items report the same sender, so the server sees the same flags for either. The checker is also
// the context of the connections, which end with it.
void SetUpUpdateCheck(TZELQEForm &form)
{
    auto *checker = new UpdateChecker(form);
    for (const char *name : {"HelpCheckVersion", "HelpContentsBtnCheckForNewVersion"})
        if (QAction *item = form.action(name))
            QObject::connect(item, &QAction::triggered, checker,
                             [checker] { checker->CheckForUpdates("HelpCheckVersion", 0); });
}
