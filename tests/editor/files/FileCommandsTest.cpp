// The File menu's commands as a user meets them: opening a name not yet on
// disk, Save As and Save Copy onto names in use, Close All with several
// changed documents, files that change or vanish on disk, and the path
// commands.
#include "editor/document/DocumentText.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/files/FileCommands.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/view/EditDocument.h"
#include "platform/DocumentOpener.h"
#include "tests/editor/tabs/TabsTestSupport.h"
#include "util/StrStoreWView.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include <thread>

namespace {

namespace fs = std::filesystem;

using FileCommandsTest = TabsFixture;

const char kPage[] = "<!DOCTYPE html>\r\n<html lang=\"en\"><head><title>t</title></head><body><p>x</p></body></html>\r\n";

void typeInto(fileinfoclass &document, const char *utf8)
{
    document.Text().host().SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, utf8);
}

std::vector<std::u16string> buttonsOf(const DialogRequest &request)
{
    std::vector<std::u16string> captions;
    for (const DialogButton &b : request.buttons)
        captions.push_back(b.caption);
    return captions;
}

bool offers(const DialogRequest &request, const std::u16string &caption)
{
    const std::vector<std::u16string> captions = buttonsOf(request);
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

TEST_F(FileCommandsTest, ANameNotOnDiskIsCreatedWithTheDefaultExtensionWhenTheUserSaysSo)
{
    startEditor();
    files.paths.push_back(file("page").u16string());
    dialogs.pushButton(IDYES);
    EXPECT_EQ(OpenFiles(documentTabs(), false, nullptr, 0, 0, nullptr), 0);
    const std::vector<DialogRequest> questions = asked(u"ZEL Tagwarden: Can't Open File");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, u"Cannot open the file \"" + file("page.html").u16string() +
                                     u"\".\n\nThe file may not exist. Do you want to create this file?");
    EXPECT_TRUE(fs::exists(file("page.html")));
    EXPECT_EQ(captions(), QStringList{"page.html"});
    EXPECT_EQ(std::u16string(textView(ui().lastOpenFileFolder)), file("").parent_path().u16string());

    // No creates nothing and opens nothing.
    files.paths.push_back(file("other.html").u16string());
    dialogs.pushButton(IDNO);
    OpenFiles(documentTabs(), false, nullptr, 0, 0, nullptr);
    EXPECT_FALSE(fs::exists(file("other.html")));
    EXPECT_EQ(captions(), QStringList{"page.html"});
}

TEST_F(FileCommandsTest, SaveAsOntoANameThatDiffersOnlyInCaseAsksBeforeOverwriting)
{
    write("page.html", kPage);
    write("Page.html", "other file\n");
    startEditor();
    ASSERT_EQ(open(file("page.html")), 0);
    files.paths.push_back(file("Page.html").u16string());
    dialogs.pushButton(IDNO);
    // The dialog comes again after No; with no further answer it is cancelled.
    EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveAskName, nullptr), 1);
    const std::vector<DialogRequest> questions = asked(u"ZEL Tagwarden: Document Already Exists");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, u"Document \"" + file("Page.html").u16string() + u"\" already exists. Overwrite?");
    EXPECT_EQ(readFileText(file("Page.html")), "other file\n");
    EXPECT_EQ(files.asked, (std::vector<std::u16string>{u"Save As", u"Save As"}));

    // Its own path is no other file: no question, no refusal.
    files.paths.push_back(file("page.html").u16string());
    EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveAskName, nullptr), 0);
    EXPECT_EQ(asked(u"ZEL Tagwarden: Document Already Exists").size(), 1u);
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Cannot Save").empty());
}

TEST_F(FileCommandsTest, SaveCopyOntoAnOpenPathIsRefusedAndElsewhereWritesTheCopyOnly)
{
    write("a.html", kPage);
    write("b.html", kPage);
    startEditor();
    ASSERT_EQ(open(file("b.html")), 0);
    ASSERT_EQ(open(file("a.html")), 0);
    typeInto(*current(), "<!-- new -->");
    for (const char *target : {"b.html", "a.html"}) {
        files.paths.push_back(file(target).u16string());
        dialogs.pushButton(IDCANCEL);
        EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveCopy, nullptr), 1) << target;
        const std::vector<DialogRequest> refusals = asked(u"ZEL Tagwarden: Cannot Save");
        ASSERT_FALSE(refusals.empty());
        EXPECT_EQ(refusals.back().text, u"Cannot save copy/backup as \"" + file(target).u16string() +
                                            u"\" because that document is open in the editor.");
    }
    EXPECT_EQ(files.asked.front(), u"Save Copy/Backup As");

    files.paths.push_back(file("backup.html").u16string());
    EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveCopy, nullptr), 0);
    EXPECT_EQ(readFileText(file("backup.html")), "<!-- new -->" + std::string(kPage));
    EXPECT_EQ(readFileText(file("a.html")), kPage);
    // The document keeps its own file and stays modified.
    EXPECT_TRUE(current()->IsModified());
    EXPECT_EQ(std::u16string(textView(current()->path)), file("a.html").u16string());
}

TEST_F(FileCommandsTest, CloseAllOffersSaveAllOnlyWithSeveralChangedDocuments)
{
    write("a.html", kPage);
    write("b.html", kPage);
    startEditor();
    ASSERT_EQ(open(file("a.html")), 0);
    ASSERT_EQ(open(file("b.html")), 0);
    typeInto(*GetDocumentOfTab(&tabs(), 0), "<!-- a -->");
    typeInto(*GetDocumentOfTab(&tabs(), 1), "<!-- b -->");
    // "Save &All" on the first question saves the other one unasked.
    dialogs.pushButton(102);
    EXPECT_EQ(documentTabs().saving().CloseALLFiles(0), 0);
    const std::vector<DialogRequest> questions = asked(u"ZEL Tagwarden: Save Changes?");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(offers(questions[0], u"Save &All"));
    EXPECT_EQ(readFileText(file("a.html")), "<!-- a -->" + std::string(kPage));
    EXPECT_EQ(readFileText(file("b.html")), "<!-- b -->" + std::string(kPage));
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});

    ASSERT_EQ(open(file("a.html")), 0);
    typeInto(*current(), "x");
    dialogs.pushButton(IDCANCEL);
    EXPECT_EQ(documentTabs().saving().CloseALLFiles(0), 1);
    const std::vector<DialogRequest> single = asked(u"ZEL Tagwarden: Save Changes?");
    ASSERT_EQ(single.size(), 2u);
    EXPECT_FALSE(offers(single[1], u"Save &All"));
}

TEST_F(FileCommandsTest, AChangeOnDiskIsRecordedUnaskedWhenTheSettingSaysNeitherAndAVanishedFileWarnsOnce)
{
    write("a.html", kPage);
    startEditor();
    ASSERT_EQ(open(file("a.html")), 0);
    options().docChangeAction = 3;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write("a.html", std::string(kPage) + "<!-- more -->\r\n");
    EXPECT_EQ(documentTabs().saving().CheckFilesChangedOnDisk(1, nullptr), 1);
    EXPECT_EQ(documentTabs().saving().CheckFilesChangedOnDisk(4, nullptr), 0);
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Reload Document?").empty());
    EXPECT_EQ(documentTabs().saving().CheckFilesChangedOnDisk(1, nullptr), 0);
    EXPECT_EQ(readFileText(file("a.html")), std::string(kPage) + "<!-- more -->\r\n");

    fs::remove(file("a.html"));
    documentTabs().saving().CheckFilesChangedOnDisk(4, nullptr);
    documentTabs().saving().CheckFilesChangedOnDisk(4, nullptr);
    EXPECT_EQ(asked(u"ZEL Tagwarden: Warning").size(), 1u);
    EXPECT_TRUE(current()->IsModified());
}

TEST_F(FileCommandsTest, PathCommandsTakeAbsolutePathsAsLocalAndRefuseUntitledDocuments)
{
    write("a.html", kPage);
    startEditor();
    RecordingDocumentOpener opener;
    ScopedDocumentOpener scoped(&opener);
    OpenDocumentLocation(current());
    CopyDocumentPath(current());
    EXPECT_TRUE(opener.requests().empty());

    ASSERT_EQ(open(file("a.html")), 0);
    OpenDocumentLocation(current());
    ASSERT_EQ(opener.requests().size(), 1u);
    EXPECT_EQ(opener.requests()[0].target, file("").parent_path().u16string());
    CopyDocumentPath(current());
    EXPECT_EQ(QApplication::clipboard()->text().toStdU16String(), file("a.html").u16string());
    EXPECT_TRUE(CanOpenDocumentLocation(documentTabs()));
}

TEST_F(FileCommandsTest, ReloadAllLimitedToChangedFilesCountsWhatItReloaded)
{
    write("a.html", kPage);
    write("b.html", kPage);
    startEditor();
    ASSERT_EQ(open(file("a.html")), 0);
    ASSERT_EQ(open(file("b.html")), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write("a.html", "<p>changed</p>\n");
    ReloadAllDocuments(documentTabs(), 1);
    EXPECT_EQ(GetDocumentOfTab(&tabs(), 0)->Text().host().text().toStdString(), "<p>changed</p>\n");
    EXPECT_EQ(current(), GetDocumentOfTab(&tabs(), 1));
    EXPECT_NE(form->StatusTextStatusBarLabel->text().indexOf("1 document reloaded."), -1)
        << form->StatusTextStatusBarLabel->text().toStdString();
}

}

namespace {

TEST_F(FileCommandsTest, ADownloadedPageOpensAsAnUntitledWebDocumentAndItsFileGoes)
{
    startEditor();
    const std::u16string download = write("download.txt", "<p>from the web</p>\n");
    auto request = std::make_unique<fileinfoextraclass>();
    request->WebRequestUrl.setString(u"http://example.org/page.html");
    ASSERT_EQ(OpenWebDocument(documentTabs(), std::move(request), download, false), 0);
    EXPECT_FALSE(fs::exists(file("download.txt")));
    fileinfoclass *page = GetDocumentOfTab(&tabs(), tabs().count() - 1);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->hasFile);
    EXPECT_FALSE(page->IsModified());
    ASSERT_TRUE(page->webData);
    EXPECT_EQ(std::u16string(textView(page->webData->WebRequestUrl)), u"http://example.org/page.html");
    EXPECT_EQ(page->Text().host().text().toStdString(), "<p>from the web</p>\n");

    // A failed download opens nothing and leaves no file behind.
    const std::u16string failed = write("failed.txt", "partial");
    const int before = tabs().count();
    EXPECT_EQ(OpenWebDocument(documentTabs(), std::make_unique<fileinfoextraclass>(), failed, true), 1);
    EXPECT_EQ(tabs().count(), before);
    EXPECT_FALSE(fs::exists(file("failed.txt")));
}

}
