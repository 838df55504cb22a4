// The hand-over between two starts of the editor for one user. The running
// editor's command window (TZELEditorMessageWindow) listens on the user's
// private socket; a second start sends its command line there with the
// folder it was started in, and learns whether it arrived whole. The
// command window also answers whether the engine options dialog is open.
// Owned by the main window; exists from the end of start-up until the main
// window goes.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class InstanceServer;
struct InstanceRequest;

// The socket a running editor of this user listens on.
QString editorSocketPath();
// Whether a running editor's command window answers.
bool FindCommandWindow();
// Hands the text (empty: "-BringToFront") to the running editor; true only
// when it was received and queued there. folder: the sender's folder, for
// relative names (empty: the current folder).
bool SendCommandToInstance(const std::u16string &text, const std::u16string &folder = {});
// Whether the running editor shows the engine options dialog; that dialog
// is brought to the front when it does.
bool EngineOptionsDialogOpenInInstance();

class TZELEditorMessageWindow : public QObject {
public:
    explicit TZELEditorMessageWindow(QObject *owner);
    ~TZELEditorMessageWindow() override;

    // False when another editor listens already or no socket could be had.
    bool isListening() const;
    // A command text that arrived: queued at the end with its relative names
    // made absolute, unless the program is gone or exiting. The answer tells
    // the sender.
    QString ReceiveCommand(const InstanceRequest &request);

private:
    QString answer(const InstanceRequest &request);

    InstanceServer *server_;
};

// The command window while it exists, else null.
TZELEditorMessageWindow *ZELEditorMessageWindow();
