// The editor's file helpers: a file's time and size, the code page it
// declares, handing a document to the desktop, and the text of a failed
// save.
#include "util/EditorFiles.h"
#include "util/JXTDInfo.h"

#include "platform/DialogService.h"
#include "platform/DocumentOpener.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace {

TEST(FileStamps, TimeAndSizeChangeWithTheFileAndFailuresLeaveTheSize)
{
    TempFolder folder;
    const auto file = folder / "page.htm";
    writeFileText(file, "12345");
    // Starts at a value no file can have, so that the 5 below must come from the call.
    int64_t size = -1;
    bool ok = false;
    const int64_t first = getFileTimeAndSize(u16path(file).c_str(), &size, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(size, 5);
    EXPECT_GT(first, 0);
    // Gives the second write a later time stamp; two writes in quick succession could get the same
    // one, and the comparison below would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    writeFileText(file, "1234567");
    // The success flag is optional and may be null.
    EXPECT_NE(getFileTimeAndSize(u16path(file).c_str(), &size, nullptr), first);
    EXPECT_EQ(size, 7);

    // A missing file and a folder fail alike: the time is 0, the flag is false and the size keeps
    // the caller's value.
    for (const std::filesystem::path &bad : {folder / "missing.htm", folder.path()}) {
        size = 42;
        EXPECT_EQ(getFileTimeAndSize(u16path(bad).c_str(), &size, &ok), 0);
        EXPECT_FALSE(ok);
        EXPECT_EQ(size, 42);
    }
}

TEST(FileStamps, TheCodePageComesFromTheFilesFirstBytes)
{
    TempFolder folder;
    // A byte order mark or a declaration in the text decides, and -1 means that neither was found.
    // The UTF-16 case passes its length of 6 because its zero bytes would otherwise end the string
    // early.
    struct Case {
        std::string bytes;
        int codePage;
    } cases[] = {
        {"\xEF\xBB\xBF<p>", 65001},
        {std::string("\xFF\xFE<\0p\0", 6), 1200},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", 28591},
        {"<!DOCTYPE html><meta charset=\"utf-8\">", 65001},
        // A declaration past the first 1023 bytes is not seen.
        {std::string(1100, ' ') + "<meta charset=\"utf-8\">", -1},
        {"plain text", -1},
        {"", -1},
    };
    for (const Case &c : cases) {
        // The same file is overwritten for each case, so a result must come from the current
        // bytes.
        const auto file = folder / "f.htm";
        writeFileText(file, c.bytes);
        EXPECT_EQ(detectFileCodePage(u16path(file).c_str()), c.codePage) << int(&c - cases);
    }
    EXPECT_EQ(detectFileCodePage(u""), -1);
    EXPECT_EQ(detectFileCodePage(u16path(folder / "missing").c_str()), -1);
}

TEST(Documents, AreHandedToTheDesktopAsAddressesOrAsTheyStand)
{
    RecordingDocumentOpener opener;
    ScopedDocumentOpener scopedOpener(&opener);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);

    // The blanks around the path are dropped and it becomes a file address. The blank inside turns
    // into %20 and the '#' into %23, since a bare '#' would start a fragment.
    EXPECT_EQ(OpenDocumentWithShell(0, u"  /home/u/a b#1.htm ", 1), 1);
    // A target that already has a scheme, in capitals or not, goes out unchanged, even with a
    // blank in its query.
    EXPECT_EQ(OpenDocumentWithShell(0, u"FILE:///x.htm", 1), 1);
    EXPECT_EQ(OpenDocumentWithShell(0, u"https://example.invalid/?q=a b", 0), 1);
    // Nothing is left after trimming, so the call returns 0 and makes no request and no dialog.
    EXPECT_EQ(OpenDocumentWithShell(0, u"   ", 1), 0);
    auto requests = opener.requests();
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, u"file:///home/u/a%20b%231.htm");
    EXPECT_EQ(requests[1].target, u"FILE:///x.htm");
    EXPECT_EQ(requests[2].target, u"https://example.invalid/?q=a b");
    EXPECT_EQ(dialogs.count(), 0u);

    // From here on the opener reports a failure, which must return 0 and show exactly one dialog.
    opener.answer(ENOENT);
    EXPECT_EQ(OpenDocumentWithShell(0, u"/x.htm", 1), 0);
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"Error: Could Not Open Document");
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning and leaves the rest of the message open.
    EXPECT_EQ(r.text.rfind(u"The operating system was unable to open the document \"/x.htm\". If this document", 0), 0u);
}

TEST(SaveErrors, TellTheFileTheReasonAndWhatToCheck)
{
    StrStoreW text;
    JXTDInfo info;
    // The result is split: the file and the reason go into text, and the advice on what to check
    // goes into the footer of info.
    FormatSaveErrorMessage(text, u"/a/b.htm", &info, u"Permission denied");
    EXPECT_EQ(std::u16string(text.getString()), u"Error saving /a/b.htm.\n\nMore info: Permission denied");
    EXPECT_EQ(std::u16string(info.footer.getString()),
              u"Check the path, filename, and disk access rights (is the file read-only?, is it in use by another "
              u"process?).");
    EXPECT_EQ(info.footerIcon, JXTD_ICON_INFORMATION);
    // Without info the advice is left out, and an empty reason drops the whole "More info" part
    // with its blank lines.
    FormatSaveErrorMessage(text, u"/a/b.htm", nullptr, u"");
    EXPECT_EQ(std::u16string(text.getString()), u"Error saving /a/b.htm.");
}

}
