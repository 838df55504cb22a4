/*
 * Builds dialog requests from message-box styles and passes them to whichever service is installed
 * process-wide. showMessageBox() turns a style into a DialogRequest, dialogService() picks the
 * installed service or the headless one, and that service's show() returns the answer. The
 * headless service, and the scripted one while its queue is empty, take their answers from
 * defaultAnswer().
 */
#include "platform/DialogService.h"

#include "platform/Utf.h"

#include <atomic>
#include <cstdio>

DialogService::~DialogService() = default;

std::vector<DialogButton> messageBoxButtons(unsigned style)
{
    // A style of 0x24 masks to 0x4 here and to 0x20 in messageBoxIcon(), giving Yes and No with
    // the question icon.
    switch (style & 0xF) {
    case MB_OK: return {{IDOK, u"OK"}};
    case MB_OKCANCEL: return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
    case MB_ABORTRETRYIGNORE:
    case MB_CANCELTRYCONTINUE:
    case MB_RETRYCANCEL: return {{IDRETRY, u"Retry"}, {IDCANCEL, u"Cancel"}};
    case MB_YESNOCANCEL: return {{IDYES, u"Yes"}, {IDNO, u"No"}, {IDCANCEL, u"Cancel"}};
    case MB_YESNO: return {{IDYES, u"Yes"}, {IDNO, u"No"}};
    // Values 0x7 to 0xF name no set; messageBoxRequest() replaces the empty list with a single OK.
    default: return {};
    }
}

DialogRequest::Icon messageBoxIcon(unsigned style)
{
    switch (style & 0xF0) {
    case MB_ICONERROR: return DialogRequest::Icon::Error;
    case MB_ICONQUESTION: return DialogRequest::Icon::Question;
    case MB_ICONWARNING: return DialogRequest::Icon::Warning;
    case MB_ICONINFORMATION: return DialogRequest::Icon::Information;
    default: return DialogRequest::Icon::None;
    }
}

DialogRequest messageBoxRequest(intptr_t parent, const std::u16string &text, const std::u16string &title, unsigned style)
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::MessageBox;
    r.parentWindow = parent;
    r.text = text;
    r.title = title;
    r.style = style;
    r.icon = messageBoxIcon(style);
    r.buttons = messageBoxButtons(style);
    if (r.buttons.empty())
        r.buttons = {{IDOK, u"OK"}};
    // front() needs a button, which the fallback above guarantees; a Yes/No box thus defaults to
    // Yes.
    r.defaultButton = r.buttons.front().id;
    for (const auto &b : r.buttons)
        if (b.id == IDCANCEL)
            r.cancelAllowed = true;
    // A box with OK alone may be dismissed, and that answers IDOK; a Yes/No box keeps
    // cancelAllowed false and needs a choice.
    if (r.buttons.size() == 1 && r.buttons[0].id == IDOK) {
        r.cancelAllowed = true;
        r.cancelButton = IDOK;
    }
    return r;
}

DialogRequest standInRequest(intptr_t parent, const std::u16string &title)
{
    DialogRequest r = messageBoxRequest(parent, u"", title, MB_OKCANCEL);
    r.kind = DialogRequest::Kind::TaskDialog;
    // messageBoxRequest() made OK the default; with Cancel instead, a run without a user does not
    // accept.
    r.defaultButton = IDCANCEL;
    return r;
}

DialogAnswer defaultAnswer(const DialogRequest &request)
{
    DialogAnswer a;
    a.verificationChecked = request.verificationChecked;
    a.inputText = request.inputText;
    auto has = [&](int id) {
        for (const auto &b : request.buttons)
            if (b.id == id)
                return true;
        return false;
    };
    // A default whose id matches no button is passed over, unless there are no buttons to match at
    // all. With Yes and No and a default of -1 the answer is No.
    if (request.defaultButton >= 0 && (has(request.defaultButton) || request.buttons.empty()))
        a.button = request.defaultButton;
    else if (has(IDNO))
        a.button = IDNO;
    else if (has(IDCANCEL))
        a.button = IDCANCEL;
    else if (!request.buttons.empty())
        a.button = request.buttons.front().id;
    else
        a.button = IDOK;
    return a;
}

DialogAnswer HeadlessDialogService::show(const DialogRequest &request)
{
    std::string line;
    line += utf16ToUtf8(request.title);
    if (request.notice)
        line += ": " + utf16ToUtf8(request.text);
    else if (!request.instruction.empty())
        line += "\n  " + utf16ToUtf8(request.instruction);
    if (!request.text.empty() && !request.notice)
        line += "\n  " + utf16ToUtf8(request.text);
    if (!request.footer.empty() && !request.notice)
        line += "\n  " + utf16ToUtf8(request.footer);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    return defaultAnswer(request);
}

DialogAnswer ScriptedDialogService::show(const DialogRequest &request)
{
    // One lock covers both recording the request and taking an answer, so concurrent calls take
    // different answers, in the order their requests are recorded.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
    if (answers_.empty())
        return defaultAnswer(request);
    DialogAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

void ScriptedDialogService::push(DialogAnswer answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(std::move(answer));
}

void ScriptedDialogService::pushButton(int button)
{
    DialogAnswer a;
    a.button = button;
    push(a);
}

std::vector<DialogRequest> ScriptedDialogService::requests() const
{
    // Copied under the lock, so the caller's list does not change as later requests arrive.
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t ScriptedDialogService::count() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void ScriptedDialogService::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
    answers_.clear();
}

namespace {

std::atomic<DialogService *> installed{nullptr};

HeadlessDialogService &headless()
{
    static HeadlessDialogService service;
    return service;
}

}

DialogService &dialogService()
{
    DialogService *s = installed.load();
    return s ? *s : headless();
}

DialogService *installDialogService(DialogService *service)
{
    return installed.exchange(service);
}

bool installDialogServiceIfNone(DialogService *service)
{
    DialogService *none = nullptr;
    // On failure, none receives the service already in place and installed stays as it was.
    return installed.compare_exchange_strong(none, service);
}

int showMessageBox(intptr_t parent, const std::u16string &text, const std::u16string &title, unsigned style)
{
    return dialogService().show(messageBoxRequest(parent, text, title, style)).button;
}
