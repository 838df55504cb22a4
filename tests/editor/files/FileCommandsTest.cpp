// The File menu's commands as a user meets them: opening a name not yet on
// disk, Save As and Save Copy onto names in use, Close All with several
// changed documents, files that change or vanish on disk, and the path
// commands.
#include "editor/document/DocumentText.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/encoding/TFileEncodingDlg.h"
#include "editor/files/FileCommands.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/view/EditDocument.h"
#include "platform/DocumentOpener.h"
#include "tests/editor/tabs/TabsTestSupport.h"
#include "util/StrStoreWView.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>

#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;

using FileCommandsTest = TabsFixture;

// ASCII with CRLF line ends, so a saved file can be compared byte for byte with this text plus
// what was typed.
const char kPage[] = "<!DOCTYPE html>\r\n<html lang=\"en\"><head><title>t</title></head><body><p>x</p></body></html>\r\n";

// Inserts at position 0, whatever the caret, so the typed text comes before the page: "x" gives
// "x<!DOCTYPE html>...". The change goes through the editing control, which is how the document
// becomes modified. The text must be UTF-8 and end in a null.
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

// Compares the whole caption, including the ampersand of the access key: "Save &All" matches and
// "Save All" does not.
bool offers(const DialogRequest &request, const std::u16string &caption)
{
    const std::vector<std::u16string> captions = buttonsOf(request);
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

TEST_F(FileCommandsTest, ANameNotOnDiskIsCreatedWithTheDefaultExtensionWhenTheUserSaysSo)
{
    startEditor();
    // files.paths holds the answers of the file dialog in the order they are used. This name has
    // no extension, and the question and the new file both come out as page.html.
    files.paths.push_back(file("page").u16string());
    dialogs.pushButton(IDYES);
    EXPECT_EQ(OpenFiles(documentTabs(), false, nullptr, 0, 0, nullptr), 0);
    const std::vector<DialogRequest> questions = asked(u"ZEL Tagwarden: Can't Open File");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, u"Cannot open the file \"" + file("page.html").u16string() +
                                     u"\".\n\nThe file may not exist. Do you want to create this file?");
    EXPECT_TRUE(fs::exists(file("page.html")));
    // The untitled tab the editor started with is gone: the new document took its place instead of
    // being added beside it.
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
    // The two names differ in case alone, so the test needs a case-sensitive file system;
    // elsewhere the second write would replace the first file.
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
    // asked() gathers requests since the test began, so a count still at 1 means that this save
    // put no new question.
    EXPECT_EQ(asked(u"ZEL Tagwarden: Document Already Exists").size(), 1u);
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Cannot Save").empty());
}

TEST_F(FileCommandsTest, SaveCopyOntoAnOpenPathIsRefusedAndElsewhereWritesTheCopyOnly)
{
    write("a.html", kPage);
    write("b.html", kPage);
    startEditor();
    ASSERT_EQ(open(file("b.html")), 0);
    // Opened last, a.html is the current document. The loop thus tries a path open in another tab,
    // b.html, and then the document's own path; both are refused.
    ASSERT_EQ(open(file("a.html")), 0);
    typeInto(*current(), "<!-- new -->");
    for (const char *target : {"b.html", "a.html"}) {
        files.paths.push_back(file(target).u16string());
        dialogs.pushButton(IDCANCEL);
        // The refusal is cancelled and no second path is waiting, so the command ends with 1. The
        // newest refusal is the last in the list, hence back().
        EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveCopy, nullptr), 1) << target;
        const std::vector<DialogRequest> refusals = asked(u"ZEL Tagwarden: Cannot Save");
        ASSERT_FALSE(refusals.empty());
        EXPECT_EQ(refusals.back().text, u"Cannot save copy/backup as \"" + file(target).u16string() +
                                            u"\" because that document is open in the editor.");
    }
    EXPECT_EQ(files.asked.front(), u"Save Copy/Backup As");

    files.paths.push_back(file("backup.html").u16string());
    EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveCopy, nullptr), 0);
    // The copy holds the unsaved text from the editor, while a.html on disk still has the old one.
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
    // Documents are changed through their tab index, with no need to bring them to the front
    // first.
    typeInto(*GetDocumentOfTab(&tabs(), 0), "<!-- a -->");
    typeInto(*GetDocumentOfTab(&tabs(), 1), "<!-- b -->");
    // "Save &All" on the first question saves the other one unasked.
    dialogs.pushButton(102);
    EXPECT_EQ(documentTabs().saving().CloseALLFiles(0), 0);
    const std::vector<DialogRequest> questions = asked(u"ZEL Tagwarden: Save Changes?");
    // Two changed documents but one question: the answer given for the first also covers the
    // second, and both files hold their new text afterwards.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(offers(questions[0], u"Save &All"));
    EXPECT_EQ(readFileText(file("a.html")), "<!-- a -->" + std::string(kPage));
    EXPECT_EQ(readFileText(file("b.html")), "<!-- b -->" + std::string(kPage));
    // Closing everything leaves one empty untitled tab, not a window without tabs.
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});

    ASSERT_EQ(open(file("a.html")), 0);
    typeInto(*current(), "x");
    dialogs.pushButton(IDCANCEL);
    // Cancelling the question stops the closing, which is reported as 1.
    EXPECT_EQ(documentTabs().saving().CloseALLFiles(0), 1);
    const std::vector<DialogRequest> single = asked(u"ZEL Tagwarden: Save Changes?");
    // The list still holds the question of the first round, so the new one is single[1].
    ASSERT_EQ(single.size(), 2u);
    EXPECT_FALSE(offers(single[1], u"Save &All"));
}

TEST_F(FileCommandsTest, AChangeOnDiskIsRecordedUnaskedWhenTheSettingSaysNeitherAndAVanishedFileWarnsOnce)
{
    write("a.html", kPage);
    startEditor();
    ASSERT_EQ(open(file("a.html")), 0);
    options().docChangeAction = 3;
    // Lets the clock move on, so that the next write gets a later file time than the one noted at
    // opening.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write("a.html", std::string(kPage) + "<!-- more -->\r\n");
    // The same call answers 1 now and 0 two checks later, with no question in between: by then the
    // new state on disk counts as known.
    EXPECT_EQ(documentTabs().saving().CheckFilesChangedOnDisk(1, nullptr), 1);
    EXPECT_EQ(documentTabs().saving().CheckFilesChangedOnDisk(4, nullptr), 0);
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Reload Document?").empty());
    EXPECT_EQ(documentTabs().saving().CheckFilesChangedOnDisk(1, nullptr), 0);
    // Checking never writes: the text added on disk is still there and was not replaced by the
    // editor's older copy.
    EXPECT_EQ(readFileText(file("a.html")), std::string(kPage) + "<!-- more -->\r\n");

    fs::remove(file("a.html"));
    documentTabs().saving().CheckFilesChangedOnDisk(4, nullptr);
    documentTabs().saving().CheckFilesChangedOnDisk(4, nullptr);
    // Two checks after the removal give one warning. The document counts as modified from then on,
    // since its text is no longer on disk.
    EXPECT_EQ(asked(u"ZEL Tagwarden: Warning").size(), 1u);
    EXPECT_TRUE(current()->IsModified());
}

TEST_F(FileCommandsTest, PathCommandsTakeAbsolutePathsAsLocalAndRefuseUntitledDocuments)
{
    write("a.html", kPage);
    startEditor();
    RecordingDocumentOpener opener;
    // Declared after the opener and so destroyed before it, which keeps the installed pointer from
    // outliving the object.
    ScopedDocumentOpener scoped(&opener);
    OpenDocumentLocation(current());
    CopyDocumentPath(current());
    // An untitled document has no path, so there is no folder to open and no request is made.
    EXPECT_TRUE(opener.requests().empty());

    ASSERT_EQ(open(file("a.html")), 0);
    OpenDocumentLocation(current());
    ASSERT_EQ(opener.requests().size(), 1u);
    // The target is the folder that holds the file, not the file itself.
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
    // One of the two files changes, and it is not the current document, so the test can tell a
    // limited reload from a full one.
    write("a.html", "<p>changed</p>\n");
    ReloadAllDocuments(documentTabs(), 1);
    EXPECT_EQ(GetDocumentOfTab(&tabs(), 0)->Text().host().text().toStdString(), "<p>changed</p>\n");
    // b.html was opened last and must still be in front after another tab was reloaded.
    EXPECT_EQ(current(), GetDocumentOfTab(&tabs(), 1));
    // The count includes what was really reloaded, 1 of 2 open documents, and the wording is
    // singular.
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
    // Ownership of the request passes to the call and the local pointer is null afterwards, so the
    // address is read back through the page's webData.
    ASSERT_EQ(OpenWebDocument(documentTabs(), std::move(request), download, false), 0);
    EXPECT_FALSE(fs::exists(file("download.txt")));
    fileinfoclass *page = GetDocumentOfTab(&tabs(), tabs().count() - 1);
    ASSERT_NE(page, nullptr);
    // The page was read from a file, but that file was temporary and is deleted, so the document
    // has no file of its own. It still starts unmodified.
    EXPECT_FALSE(page->hasFile);
    EXPECT_FALSE(page->IsModified());
    ASSERT_TRUE(page->webData);
    EXPECT_EQ(std::u16string(textView(page->webData->WebRequestUrl)), u"http://example.org/page.html");
    EXPECT_EQ(page->Text().host().text().toStdString(), "<p>from the web</p>\n");

    // A failed download opens nothing and leaves no file behind.
    const std::u16string failed = write("failed.txt", "partial");
    const int before = tabs().count();
    // The last argument marks the download as failed. The partial file is removed, no tab is added
    // and the result is 1.
    EXPECT_EQ(OpenWebDocument(documentTabs(), std::make_unique<fileinfoextraclass>(), failed, true), 1);
    EXPECT_EQ(tabs().count(), before);
    EXPECT_FALSE(fs::exists(file("failed.txt")));
}

}

namespace {

// The file encoding dialog answered by the user: each run picks the path
// box text and the code page of the next step (0: leave them), or cancels.
class EncodingUser : public TestPresenter {
public:
    using TestPresenter::TestPresenter;
    // The defaults let a test name just what matters: {path, 1252} leaves the signature off and
    // accepts the dialog, and a fourth value of false cancels it.
    struct Step {
        std::u16string path;
        int codePage = 0;
        bool signature = false;
        bool accept = true;
    };
    // A form of another type, or one that comes when no step is left, is rejected at once, so an
    // unexpected dialog acts as a cancel and does not wait for input.
    int runForm(QDialog *form) override
    {
        auto *dialog = dynamic_cast<TFileEncodingDlg *>(form);
        if (!dialog || steps.empty())
            return QDialog::Rejected;
        // Copied, not referenced, because pop_front destroys the element while its values are
        // still needed below.
        const Step step = steps.front();
        steps.pop_front();
        captions.push_back(dialog->windowTitle().toStdU16String());
        // Noted before the box is overwritten, so shownPaths holds what the dialog proposed, not
        // what the step typed.
        shownPaths.push_back(dialog->edPath->text().toStdU16String());
        if (!step.path.empty())
            dialog->edPath->setText(QString::fromStdU16String(step.path));
        const auto &pages = dialog->codePages();
        // The position in codePages() is used as the index in the combo box, so the two must be in
        // the same order. A step with code page 0, or one that is not in the list, leaves the
        // selection as it was.
        if (const auto at = std::find(pages.begin(), pages.end(), step.codePage); step.codePage && at != pages.end())
            dialog->cbEncodings->setCurrentIndex(int(at - pages.begin()));
        // Unlike the path and the code page, the signature box is set on every step, so it does
        // not keep the dialog's own proposal.
        dialog->cbPreamble->setChecked(step.signature);
        // Called after the fields are filled and before the answer, so a picture shows the dialog
        // as the user would confirm it.
        if (picture)
            picture(*dialog);
        return step.accept ? QDialog::Accepted : QDialog::Rejected;
    }
    std::deque<Step> steps;
    std::function<void(QWidget &)> picture;
    std::vector<std::u16string> captions;
    std::vector<std::u16string> shownPaths;
};

TEST_F(FileCommandsTest, OpenAndSaveWithEncodingReadAndWriteTheCodePageChosen)
{
    // "é" in Windows-1252.
    write("latin.html", "<p>caf\xe9</p>\n");
    startEditor();
    EncodingUser user(dialogs);
    installPresenter(&user);
    user.picture = [](QWidget &dialog) { keepPicture(dialog, "save-with-encoding.png"); };

    // The path typed into the box is opened in the encoding chosen.
    user.steps.push_back({file("latin.html").u16string(), 1252});
    // The second argument asks for the encoding dialog. No path is pushed to files.paths, as the
    // name comes from the dialog's own box.
    EXPECT_EQ(OpenFiles(documentTabs(), true, nullptr, 0, 0, nullptr), 0);
    ASSERT_EQ(captions().back(), "latin.html");
    EXPECT_EQ(current()->currentCodePage, 1252);
    // The single byte E9 was read as code page 1252 and became é, which is C3 A9 in UTF-8. Read as
    // UTF-8 that lone byte would be invalid.
    EXPECT_EQ(current()->Text().host().text(), QString::fromUtf8("<p>caf\xc3\xa9</p>\n"));

    // Saved under another name as UTF-8 with its signature; the box showed
    // the document's own path first.
    user.steps.push_back({file("utf8.html").u16string(), 65001, true});
    EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveWithEncoding, nullptr), 0);
    // EF BB BF is the UTF-8 signature the step asked for. The line end, a bare LF in the file
    // opened, is written as CRLF.
    EXPECT_EQ(readFileText(file("utf8.html")), "\xef\xbb\xbf<p>caf\xc3\xa9</p>\r\n");
    EXPECT_EQ(readFileText(file("latin.html")), "<p>caf\xe9</p>\n");
    // Saving under another name moves the document to the new path, and the file it came from
    // keeps its old bytes.
    EXPECT_EQ(std::u16string(textView(current()->path)), file("utf8.html").u16string());

    // A copy in UTF-16LE leaves the document's own encoding alone.
    user.steps.push_back({file("copy.html").u16string(), 1200, false});
    EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveCopy | SaveWithEncoding, nullptr), 0);
    // The length is given because the text contains null bytes, at which a plain literal would
    // end. 11 characters plus CR and LF are 13, at two bytes each 26. With the signature off, no
    // FF FE comes first.
    EXPECT_EQ(readFileText(file("copy.html")), std::string("<\0p\0>\0c\0a\0f\0\xe9\0<\0/\0p\0>\0\r\0\n\0", 26));
    EXPECT_EQ(current()->currentCodePage, 65001);

    // Cancelling either dialog opens and writes nothing.
    const QStringList before = captions();
    user.steps.push_back({file("latin.html").u16string(), 1252, false, false});
    // The step fills in a path and a code page and then rejects the dialog, so the values typed
    // must have no effect; both commands answer 1.
    EXPECT_EQ(OpenFiles(documentTabs(), true, nullptr, 0, 0, nullptr), 1);
    user.steps.push_back({file("never.html").u16string(), 65001, false, false});
    EXPECT_EQ(SaveTabByIndex(documentTabs(), nullptr, -1, SaveWithEncoding, nullptr), 1);
    EXPECT_FALSE(fs::exists(file("never.html")));
    EXPECT_EQ(captions(), before);

    // One title for each of the five dialogs, in the order of the calls above. The copy and
    // encoding flags together give a title of their own.
    EXPECT_EQ(user.captions,
              (std::vector<std::u16string>{u"Open File with Encoding", u"Save File with Encoding",
                                           u"Save Copy/Backup with Encoding", u"Open File with Encoding",
                                           u"Save File with Encoding"}));
    // Entry 0 belongs to the opening dialog, so entry 1 is the first save; it proposed the
    // document's path before the step typed utf8.html.
    EXPECT_EQ(user.shownPaths[1], file("latin.html").u16string());
    // The user object is local to this test, so the fixture's own presenter has to be back in
    // place before it is destroyed.
    installPresenter(&files);
}

}
