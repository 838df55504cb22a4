// What opening a document asks and refuses: temporary copies, files of no
// known type, files that cannot be read (Try Again), and web addresses,
// fetched from a server of our own; each download gets a file of its own.
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/tabs/TabOpener.h"
#include "tests/editor/tabs/TabsTestSupport.h"
#include "tests/editor/web/LocalHttpServer.h"

#include <QLabel>
#include <QTest>

namespace {

namespace fs = std::filesystem;

using Opening = TabsFixture;

TEST_F(Opening, ATemporaryCopyIsOpenedOnlyWhenTheUserWantsIt)
{
    // The name alone brings up the question: the file exists, can be read and is plain HTML.
    write("~zel__page.html", "<p>copy</p>\n");
    startEditor();
    // Answers are queued before the call, because the scripted dialog takes its answer while
    // open() is still running.
    dialogs.pushButton(IDNO);
    EXPECT_EQ(open(file("~zel__page.html")), 4);
    const auto asked = this->asked(u"ZEL Tagwarden: Open this Document?");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].instruction, u"Open this file anyway?");
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});
    dialogs.pushButton(IDYES);
    // The same file with Yes opens and returns 0, where No returned 4. The page takes the place of
    // the untitled tab, so there is still just one caption.
    EXPECT_EQ(open(file("~zel__page.html")), 0);
    EXPECT_EQ(captions(), QStringList{"~zel__page.html"});
}

TEST_F(Opening, AFileOfNoKnownTypeIsAskedAboutAndTheBoxOpensTheFileTypesPage)
{
    write("notes.xyz", "words\n");
    startEditor();
    DialogAnswer no;
    no.button = IDNO;
    // The ticked box counts although the answer is No: the file stays closed with result 1, yet
    // the command for the options page is queued.
    no.verificationChecked = true;
    dialogs.push(no);
    EXPECT_EQ(open(file("notes.xyz")), 1);
    const auto asked = this->asked(u"ZEL Tagwarden: Open in Editor?");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, u"The file \"notes.xyz\" does not have a recognizable file type.\n\nWould you like to open "
                             u"this file in the editor anyway?");
    EXPECT_EQ(asked[0].verificationText, u"Open 'File Types' options page");
    bool queued = false;
    // The whole queue is searched, so the test does not depend on what else is waiting in it or in
    // which order.
    for (unsigned i = 0; i < state().commandQueue.getCount(); ++i)
        queued |= std::u16string_view(state().commandQueue.getString(i)) == u"-EditorOptionsOpenFileTypesPage";
    EXPECT_TRUE(queued);
    // The flag that says not to ask.
    EXPECT_EQ(open(file("notes.xyz"), OpenNoTypeQuestion), 0);
    EXPECT_EQ(captions(), QStringList{"notes.xyz"});
}

TEST_F(Opening, AFileThatCannotBeReadOffersTryAgain)
{
    startEditor();
    // Button 100 tries again, which fails the same way and asks a second time; Cancel then ends
    // the attempt with -6. That is why two requests are expected below.
    dialogs.pushButton(100);
    dialogs.pushButton(IDCANCEL);
    EXPECT_EQ(open(file("missing.html")), -6);
    const auto asked = this->asked(u"ZEL Tagwarden: Error Opening File");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].instruction, u"Can't open document.");
    EXPECT_TRUE(asked[0].text.starts_with(u"An error occurred trying to open \"" + file("missing.html").u16string()));
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});
    // A failed open must leave no half-made document behind, so only the one of the untitled tab
    // is counted.
    EXPECT_EQ(state().documents.getCount(), 1u);
}

TEST_F(Opening, AWebAddressOpensItsPageInATabAndEachDownloadHasItsOwnFile)
{
    startEditor();
    LocalHttpServer web;
    web.page("/page.html", "<p>web</p>");
    const QString address = web.base() + QStringLiteral("/page.html");
    EXPECT_EQ(open(address.toStdU16String(), OpenFromWeb), 0);
    // open() has returned 0 by now, but the page arrives through the event loop, so the test waits
    // up to five seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() && current()->IsWebDocument(); }, 5000));
    EXPECT_EQ(QString::fromUtf16(current()->webData->WebRequestUrl.getString()), address);
    EXPECT_EQ(captions(), QStringList{"page.html"});
    // Nothing is written between the two calls, so the names differ only because the first is
    // already taken by a file on disk, as checked below.
    const std::u16string first = NewDownloadTarget(), second = NewDownloadTarget();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(fs::path(first)));
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(state().tempFolder.getString()));
    // The mask drops the set-id and sticky bits. What is left must be full rights for the owner
    // and none for group or others.
    EXPECT_EQ(fs::status(fs::path(first).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove(fs::path(first));
    fs::remove(fs::path(second));
}

}
