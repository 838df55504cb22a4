/*
 * Carries a web request from the dialog or a tab through its download and into a tab.
 * SetUpWebCommands installs the hooks through which tabs and documents reach the fetch. A download
 * that has started owns its request as a raw pointer, so the starters give up their unique_ptr
 * only after a successful start, and OpenWebDocument takes the pointer back at the end.
 */
#include "editor/web/WebCommands.h"

#include "editor/dialogs/Presenter.h"
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabOpener.h"
#include "editor/web/TOpenFromWebForm.h"
#include "editor/web/WebFetch.h"
#include "editor/window/TZELQEForm.h"
#include "platform/FileSystem.h"
#include "platform/Utf.h"
#include "util/StrStoreWView.h"
#include "util/ui/FormHelpers.h"

#include <QAction>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// No program counts as exiting, so a download that ends late in a shutdown does not try to open a
// tab.
bool exiting()
{
    prgclass *program = Program();
    return !program || program->state->exiting;
}

// A file of the user's private temporary folder named after the name
// given, unique for this download.
std::u16string downloadTarget(const char16_t *fileName)
{
    prgclass *program = Program();
    if (!program || !program->state->tempFolder.getStringLength())
        return {};
    std::string base = utf16ToUtf8(fileName);
    std::string extension;
    if (const size_t dot = base.rfind('.'); dot != std::string::npos) {
        extension = base.substr(dot);
        base.resize(dot);
    }
    std::string pattern =
        utf16ToUtf8(std::u16string(textView(program->state->tempFolder))) + "/" + base + "-XXXXXX" + extension;
    // mkstemps fills in the six X and needs the length of what follows them: "ZELOpenFromWeb.txt"
    // becomes "ZELOpenFromWeb-XXXXXX.txt" with a suffix of 4. It also creates the file, which
    // keeps the name taken after the descriptor is closed.
    const int fd = ::mkstemps(pattern.data(), int(extension.size()));
    if (fd < 0)
        return {};
    ::close(fd);
    return utf8ToUtf16(pattern);
}

int startForTab(std::unique_ptr<fileinfoextraclass> &request)
{
    if (OpenUrlIntoDocument(*request) != 0)
        return -1;
    // The fetch may already have freed the request. release() only forgets the pointer and does
    // not touch the object.
    request.release();
    return 0;
}

int fetchAndWait(fileinfoextraclass &request)
{
    return OpenUrlIntoDocument(request) == 0 && request.WebResult >= 0 ? 0 : -1;
}

}

void SetUpWebCommands(TZELQEForm &form)
{
    setWebDownloadStarter(startForTab);
    fileinfoclass::fetchWebPage = fetchAndWait;
    for (const char *name : {"FileOpenFromTheWeb", "FileOpenFromTheWebBtn"})
        if (QAction *item = form.action(name))
            QObject::connect(item, &QAction::triggered, &form, [&form] { FileOpenFromTheWebClick(form); });
}

void FileOpenFromTheWebClick(TZELQEForm &form)
{
    if (!form.startupComplete())
        return;
    // Declared outside the block so that the request outlives the dialog, which is gone before the
    // fetch shows its progress window.
    std::unique_ptr<fileinfoextraclass> request;
    {
        TOpenFromWebForm dialog(&form, 2);
        KeepFormOnDesktop(&dialog);
        if (presenter().runForm(&dialog) != QDialog::Accepted)
            return;
        request = dialog.GetFileInfoExtraClass();
    }
    StartWebDownload(std::move(request), u"ZELOpenFromWeb.txt", 1);
}

int StartWebDownload(std::unique_ptr<fileinfoextraclass> request, const char16_t *fileName, int options)
{
    if (!request)
        return -2;
    if (options & 2)
        request = std::make_unique<fileinfoextraclass>(*request);
    const std::u16string target = downloadTarget(fileName);
    if (target.empty())
        return -2;
    request->WebLocalFile.setString(target.c_str());
    request->WebMode = 1;
    if (OpenUrlIntoDocument(*request) != 0) {
        // downloadTarget has already created this file, so a failed start has to remove it; the
        // request is freed by its unique_ptr on return.
        std::remove(nativePath(target).c_str());
        return -2;
    }
    request.release();
    return 0;
}

int OpenWebDocument(fileinfoextraclass *request)
{
    std::unique_ptr<fileinfoextraclass> owned(request);
    if (!owned)
        return -1;
    std::unique_ptr<AddNewFileTabParmClass> record(static_cast<AddNewFileTabParmClass *>(owned->WebTabParameters));
    // The record belongs to the local unique_ptr from here on, so the request must not keep a
    // pointer to it.
    owned->WebTabParameters = nullptr;
    const std::string local = nativePath(std::u16string(textView(owned->WebLocalFile)));
    DocumentTabs *tabs = MainDocumentTabs();
    if (exiting() || owned->WebResult < 0 || !tabs) {
        if (!local.empty())
            std::remove(local.c_str());
        return 1;
    }
    // Copied before the request is moved away: owned is null after the move, and source below
    // points into this copy.
    const std::u16string file(textView(owned->WebLocalFile));
    TabOpener &opener = tabs->opener();
    opener.pendingWebData = std::move(owned);
    int result = 0;
    fileinfoclass *document = nullptr;
    if (record) {
        record->openFlags |= OpenNoFocus;
        record->source = file.c_str();
        // Points at a local variable and is valid only during the AddNewFileTab call.
        record->result = &document;
        result = opener.AddNewFileTab(*record);
    } else {
        AddNewFileTabParmClass parameters;
        parameters.source = file.c_str();
        parameters.result = &document;
        parameters.openFlags = OpenUntitled | OpenAsHtml | OpenAdoptsWebData | OpenNoTypeQuestion |
                               OpenUntitledSaved | OpenQuiet | OpenNoFocus;
        result = opener.AddNewFileTab(parameters);
    }
    // A tab that did not open leaves the request unclaimed.
    opener.pendingWebData.reset();
    std::remove(local.c_str());
    return result;
}
