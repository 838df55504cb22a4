// The one seam through which the engine and the utility library ask the user
// anything: message boxes, task dialogs and input dialogs. The service in use
// is process-wide; without an installed one the headless service answers.
//
// The headless service never blocks: it writes the title, instruction and
// text to standard error and answers the default button (or No, or Cancel,
// where no default is given). A Qt service shows real dialogs when a
// QApplication runs on the calling thread; tests install a scripted service.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

// Message-box result identifiers.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// Message-box style bits: the low four bits pick the buttons, the next four
// the icon.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_CANCELTRYCONTINUE = 0x6,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_SETFOREGROUND = 0x10000,
};

struct DialogButton {
    int id = IDOK;
    std::u16string caption;
    // A button the caller named itself (not one of the message-box set);
    // shown as a command link when the request asks for them.
    bool custom = false;
};

struct DialogRequest {
    enum class Kind { MessageBox, TaskDialog, Input };
    enum class Icon { None, Error, Question, Warning, Information, Shield };

    Kind kind = Kind::MessageBox;
    intptr_t parentWindow = 0;
    std::u16string title;
    std::u16string instruction;
    std::u16string text;
    Icon icon = Icon::None;
    std::u16string footer;
    Icon footerIcon = Icon::None;
    std::u16string details;
    // Caption of the control while the details are hidden (it shows them),
    // and while they are shown (it hides them).
    std::u16string expandCaption;
    std::u16string collapseCaption;
    // Buttons in the order they are shown: custom buttons first (they carry
    // their own identifiers), then the common buttons.
    std::vector<DialogButton> buttons;
    bool commandLinks = false;
    // Identifier of the default button; negative when the dialog has none.
    int defaultButton = -1;
    // Escape and the close box are allowed; they answer cancelButton.
    bool cancelAllowed = false;
    int cancelButton = IDCANCEL;
    bool hyperlinks = false;
    bool marquee = false;
    std::u16string verificationText;
    bool verificationChecked = false;
    // Input dialogs: 0 edit, 1 memo, 2 editable combo, 3 list combo, 4 date, 5 custom.
    int inputKind = 0;
    std::u16string inputText;
    // The original message-box style, for services that map it themselves.
    unsigned style = 0;
    // A notice whose text says all in one sentence: where no window shows it
    // (standard error) it is one line, the title before the text.
    bool notice = false;
};

struct DialogAnswer {
    int button = IDCANCEL;
    bool verificationChecked = false;
    std::u16string inputText;
};

class DialogService {
public:
    virtual ~DialogService();
    virtual DialogAnswer show(const DialogRequest &request) = 0;
};

// The buttons a message-box style shows, in display order.
std::vector<DialogButton> messageBoxButtons(unsigned style);
DialogRequest::Icon messageBoxIcon(unsigned style);
// A message-box request built from the style.
DialogRequest messageBoxRequest(intptr_t parent, const std::u16string &text, const std::u16string &title, unsigned style);

// What a window that cannot be shown here (a file dialog, the options
// dialog) asks instead: a task dialog of its title with OK and Cancel,
// Cancel by default.
DialogRequest standInRequest(intptr_t parent, const std::u16string &title);

// The answer a dialog gets without a user: its default button, else No, else
// Cancel, else its first button (OK for a dialog without buttons).
DialogAnswer defaultAnswer(const DialogRequest &request);

class HeadlessDialogService : public DialogService {
public:
    DialogAnswer show(const DialogRequest &request) override;
};

// Records every request and answers from a queue of scripted answers; with
// the queue empty it answers as the headless service does, silently.
class ScriptedDialogService : public DialogService {
public:
    DialogAnswer show(const DialogRequest &request) override;

    void push(DialogAnswer answer);
    void pushButton(int button);
    std::vector<DialogRequest> requests() const;
    size_t count() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<DialogAnswer> answers_;
    std::vector<DialogRequest> requests_;
};

// The service in use: the installed one, else the headless service.
DialogService &dialogService();
// Installs a service (null restores the headless default) and answers the
// previous one. The caller keeps ownership.
DialogService *installDialogService(DialogService *service);
// Installs the service only when none is installed (a host or a test may
// have put its own in place first); true when it was installed.
bool installDialogServiceIfNone(DialogService *service);

// Shorthand for a message box through the service.
int showMessageBox(intptr_t parent, const std::u16string &text, const std::u16string &title, unsigned style);

// Installs a scripted service for the lifetime of the object (tests).
class ScopedDialogService {
public:
    explicit ScopedDialogService(DialogService *service) : previous_(installDialogService(service)) {}
    ~ScopedDialogService() { installDialogService(previous_); }
    ScopedDialogService(const ScopedDialogService &) = delete;
    ScopedDialogService &operator=(const ScopedDialogService &) = delete;

private:
    DialogService *previous_;
};
