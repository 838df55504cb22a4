/*
 * Holds both ends of the talk between a running editor and a later start. The sending functions
 * pass a request with a kind to askInstance and read a one-word answer; in the running editor
 * TZELEditorMessageWindow listens on the same socket path and picks the answer by kind. Commands
 * are only queued there, for the pump to run later.
 */
#include "editor/commands/InstanceHandOver.h"

#include "editor/commands/CommandQueue.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "platform/Utf.h"
#include "platform/qt/InstanceChannel.h"
#include "util/StrStoreWView.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace {

// Sender and receiver compare these words in different processes, so both ends must use the same
// text.
constexpr char kCommandKind[] = "command";
constexpr char kOptionsDialogKind[] = "engine-options-dialog-open";
constexpr char kQueued[] = "queued";

// Not owned: the constructor sets it and the destructor clears it.
TZELEditorMessageWindow *theWindow = nullptr;

// The dialog is recognised by its window title alone, so it must carry exactly this caption and be
// visible.
QWidget *engineOptionsDialog()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    const QString caption = QString::fromUtf16(kEngineOptionsCaption);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == caption)
            return w;
    return nullptr;
}

}

QString editorSocketPath()
{
    return instanceSocketPath(QString::fromLatin1(kInstanceSocketName));
}

bool FindCommandWindow()
{
    // Any answer at all counts; "ping" has no branch in answer() and gets "here".
    return askInstance(editorSocketPath(), {QStringLiteral("ping"), {}, {}}, 2000).has_value();
}

bool SendCommandToInstance(const std::u16string &text, const std::u16string &folder)
{
    InstanceRequest request;
    request.kind = QString::fromLatin1(kCommandKind);
    request.folder = folder.empty() ? QDir::currentPath() : QString::fromStdU16String(folder);
    // Empty text is replaced because QueueCommand ignores it, and the running editor would then do
    // nothing.
    request.text = text.empty() ? QStringLiteral("-BringToFront") : QString::fromStdU16String(text);
    std::optional<QString> answer = askInstance(editorSocketPath(), request);
    return answer && *answer == QLatin1String(kQueued);
}

// Asking has an effect: an open dialog is raised and activated in the other process.
bool EngineOptionsDialogOpenInInstance()
{
    std::optional<QString> answer =
        askInstance(editorSocketPath(), {QString::fromLatin1(kOptionsDialogKind), {}, {}}, 2000);
    return answer && *answer == QLatin1String("yes");
}

TZELEditorMessageWindow *ZELEditorMessageWindow()
{
    return theWindow;
}

TZELEditorMessageWindow::TZELEditorMessageWindow(QObject *owner)
    : QObject(owner), server_(new InstanceServer([this](const InstanceRequest &r) { return answer(r); }, this))
{
    setObjectName(QStringLiteral("ZEL Editor Message Window"));
    server_->listen(editorSocketPath());
    theWindow = this;
}

TZELEditorMessageWindow::~TZELEditorMessageWindow()
{
    // A window created later may have taken the pointer over, and it must then keep it.
    if (theWindow == this)
        theWindow = nullptr;
}

bool TZELEditorMessageWindow::isListening() const
{
    return server_->isListening();
}

QString TZELEditorMessageWindow::answer(const InstanceRequest &request)
{
    if (request.kind == QLatin1String(kCommandKind))
        return ReceiveCommand(request);
    if (request.kind == QLatin1String(kOptionsDialogKind)) {
        QWidget *dialog = engineOptionsDialog();
        if (!dialog)
            return QStringLiteral("no");
        dialog->raise();
        dialog->activateWindow();
        return QStringLiteral("yes");
    }
    return QStringLiteral("here");
}

QString TZELEditorMessageWindow::ReceiveCommand(const InstanceRequest &request)
{
    prgclass *program = Program();
    // The sender takes any answer but "queued" as a failure, so "exiting" makes
    // SendCommandToInstance return false.
    if (!program || program->state->exiting)
        return QStringLiteral("exiting");
    StrStoreW text(request.text.toStdU16String().c_str());
    // Names are resolved now because the queue entry does not keep the sender's folder.
    StrStoreW absolute = absoluteCommandLine(text, request.folder.toStdU16String());
    // The last argument marks the entry as coming from another start, which makes the pump close
    // the window on "-Quit" instead of setting the quit bits.
    program->state->QueueCommand(absolute.getString(), QueueAtEnd, true);
    return QString::fromLatin1(kQueued);
}
