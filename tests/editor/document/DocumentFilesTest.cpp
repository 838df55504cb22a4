// Loading and saving documents: every encoding a page comes in goes back to
// its file byte for byte, the editor's line ends, a charset the bytes do
// not hold, failed saves, temporary copies, and files that change or
// vanish on disk.
#include "editor/document/DocumentFiles.h"
#include "editor/document/DocumentText.h"
#include "editor/document/fileinfoclass.h"
#include "tests/editor/DocumentTestSupport.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

using DocumentFiles = DocumentFixture;

// Writes pages as raw bytes into a test folder, loads them into documents and compares what saving
// puts back. openFile sets a document up as the editor would hold it, with its path and file flag,
// so that Save knows where to write. The tests then follow the document through code pages, line
// ends, failed saves, temporary copies and changes on disk. Loading, saving and checking answer
// with numbers, where 0 means loaded, saved or nothing to report.
std::string utf16(const std::u16string &text, bool bigEndian)
{
    std::string bytes;
    for (char16_t c : text) {
        // The euro sign U+20AC gives the bytes AC 20 in little-endian order and 20 AC in
        // big-endian order. The byte order mark is left to the caller.
        const char hi = char(c >> 8), lo = char(c & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

// Code page -1 leaves the choice to the loader, which stores what it found in currentCodePage. A
// failed load is reported, but the document is returned all the same.
std::unique_ptr<fileinfoclass> openFile(const std::u16string &path, int codePage = -1)
{
    auto document = newDocument();
    document->path.setString(path.c_str());
    document->hasFile = 1;
    document->currentCodePage = codePage;
    EXPECT_EQ(document->LoadFromFile(path.c_str(), 1), 0) << std::string(fs::path(path).string());
    return document;
}

TEST_F(DocumentFiles, EveryEncodingGoesBackToItsFileByteForByte)
{
    const std::u16string text = u"<p>caf\u00e9 \u20ac</p>\r\n<p>\u201cquoted\u201d</p>\r\n";
    struct Case {
        const char *name;
        std::string bytes;
        int codePage;
        bool mark;
    } cases[] = {
        {"utf8-bom.html", "\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x82\xAC</p>\r\n<p>\xE2\x80\x9Cquoted\xE2\x80\x9D</p>\r\n", 65001,
         true},
        {"utf8.html", "<p>caf\xC3\xA9 \xE2\x82\xAC</p>\r\n<p>\xE2\x80\x9Cquoted\xE2\x80\x9D</p>\r\n", 65001, false},
        {"utf16le.html", "\xFF\xFE" + utf16(text, false), 1200, true},
        {"utf16be.html", "\xFE\xFF" + utf16(text, true), 1201, true},
        {"cp1252.html", "<p>caf\xE9 \x80</p>\r\n<p>\x93quoted\x94</p>\r\n", 1252, false},
    };
    for (const Case &c : cases) {
        // The first save goes to a second file, so the original stays untouched until Save()
        // writes it further down.
        const std::u16string path = write(c.name, c.bytes);
        auto document = openFile(path);
        EXPECT_EQ(document->Text().text(), text) << c.name;
        EXPECT_EQ(document->currentCodePage, c.codePage) << c.name;
        EXPECT_EQ(document->currentByteOrderMark, c.mark) << c.name;
        EXPECT_FALSE(document->IsModified()) << c.name;
        const std::u16string copy = write(std::string("copy-") + c.name, "");
        EXPECT_EQ(document->SaveToFile(copy.c_str(), document->currentCodePage, document->currentByteOrderMark, 0x2), 0);
        EXPECT_EQ(readFileText(fs::path(copy)), c.bytes) << c.name;
        // Setting the same text again marks the document as modified without changing a character,
        // so the bytes Save() writes must still equal the original.
        document->Text().setText(document->Text().text());
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(document->Save(), 0) << c.name;
        EXPECT_EQ(readFileText(fs::path(path)), c.bytes) << c.name;
        EXPECT_FALSE(document->IsModified()) << c.name;
    }
}

TEST_F(DocumentFiles, TheSaveFormatDecidesTheLineEnds)
{
    const std::u16string path = write("mixed.html", "one\r\ntwo\nthree\rfour");
    // Format 2 writes \n and 3 writes \r, while 1 and 7 both write \r\n. The last line gets no
    // line end in any of them.
    for (auto [format, expected] : {std::pair{2, "one\ntwo\nthree\nfour"}, std::pair{3, "one\rtwo\rthree\rfour"},
                                    std::pair{1, "one\r\ntwo\r\nthree\r\nfour"}, std::pair{7, "one\r\ntwo\r\nthree\r\nfour"}}) {
        options().saveFileFormat = format;
        // The file is opened anew each time, so only the first round reads the mixed line ends;
        // later rounds read what the round before saved.
        auto document = openFile(path);
        ASSERT_EQ(document->Save(), 0);
        EXPECT_EQ(readFileText(fs::path(path)), expected) << format;
    }
}

TEST_F(DocumentFiles, ACharsetTheBytesDoNotHoldLeavesThemAsTheyAre)
{
    // Declared UTF-8, written in Windows-1252: read as the bytes are, so
    // that saving gives them back.
    const std::string bytes = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">\r\n<p>caf\xE9</p>\r\n";
    const std::u16string path = write("declared.html", bytes);
    auto document = openFile(path);
    // A lone E9 followed by "<" is not valid UTF-8, so the declared charset is passed over and the
    // page is read as 1252.
    EXPECT_EQ(document->currentCodePage, 1252);
    EXPECT_NE(document->Text().text().find(u"caf\u00e9"), std::u16string::npos);
    ASSERT_EQ(document->Save(), 0);
    EXPECT_EQ(readFileText(fs::path(path)), bytes);

    const std::u16string latin =
        write("latin.html", "<!DOCTYPE html><html><head><meta charset=\"iso-8859-1\">\n<p>\xE9</p>\n");
    EXPECT_EQ(openFile(latin)->currentCodePage, 28591);
    // A code page asked for is the one read with.
    EXPECT_EQ(openFile(latin, 1251)->Text().line(1), u"<p>\u0439</p>");
}

TEST_F(DocumentFiles, AFailedSaveSaysWhyAndKeepsTheDocumentModified)
{
    const std::u16string path = write("page.html", "<p>x</p>\r\n");
    auto document = openFile(path);
    document->Text().setText(u"<p>changed</p>\r\n");
    // A folder under the target's name makes the write fail whatever rights the user running the
    // test has.
    fs::create_directories(file("folder.html"));
    document->path.setString(file("folder.html").u16string().c_str());
    EXPECT_EQ(document->Save(), -1);
    EXPECT_NE(std::u16string_view(document->lastError.getString()).find(u"Cannot write"), std::u16string::npos);
    EXPECT_TRUE(document->IsModified());
    // The document's path was changed before the save, so the file it came from has to keep its
    // old content.
    EXPECT_EQ(readFileText(file("page.html")), "<p>x</p>\r\n");
}

TEST_F(DocumentFiles, TemporaryCopiesReplaceTheirOwnAndStepAroundOthers)
{
    const std::u16string path = write("page.html", "<p>x</p>\n");
    auto document = openFile(path);
    // Flag 0x1 with no name makes a temporary copy beside the page, and saving again reuses the
    // document's own name. The second document finds that name taken and gets "~zel_1_". With flag
    // 0x4 it moves on to "~zel_wb_", and its earlier copy is deleted.
    ASSERT_EQ(document->SaveToFile(nullptr, 65001, false, 0x1), 0);
    EXPECT_EQ(fs::path(document->temporaryFilePath.getString()), file("~zel__page.html"));
    ASSERT_EQ(document->SaveToFile(nullptr, 65001, false, 0x1), 0);
    EXPECT_EQ(fs::path(document->temporaryFilePath.getString()), file("~zel__page.html"));
    auto other = openFile(path);
    ASSERT_EQ(other->SaveToFile(nullptr, 65001, false, 0x1), 0);
    EXPECT_EQ(fs::path(other->temporaryFilePath.getString()), file("~zel_1_page.html"));
    ASSERT_EQ(other->SaveToFile(nullptr, 65001, false, 0x4), 0);
    EXPECT_EQ(fs::path(other->temporaryFilePath.getString()), file("~zel_wb_page.html"));
    EXPECT_FALSE(fs::exists(file("~zel_1_page.html")));
    // A document deletes its temporary copy when it is destroyed. The first document is still
    // alive, so its copy has to remain.
    other.reset();
    EXPECT_FALSE(fs::exists(file("~zel_wb_page.html")));
    EXPECT_TRUE(fs::exists(file("~zel__page.html")));
}

TEST_F(DocumentFiles, AChangedFileIsToldAndAVanishedOneMakesTheDocumentModifiedOnce)
{
    const std::u16string path = write("page.html", "<p>x</p>\n");
    auto document = openFile(path);
    EXPECT_EQ(document->CheckFileTimeChanged(1), 0);
    writeFileText(file("page.html"), "<p>longer now</p>\n");
    EXPECT_EQ(document->CheckFileTimeChanged(1), 1);
    fs::remove(file("page.html"));
    // Argument 0 only reports that the file is gone. With 1 the answer is the same 2, but the
    // document also becomes modified, and the next check answers 0, so the loss is told once.
    EXPECT_EQ(document->CheckFileTimeChanged(0), 2);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->CheckFileTimeChanged(1), 2);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->CheckFileTimeChanged(1), 0);
}

TEST_F(DocumentFiles, LoadingAnswersWhyItFailed)
{
    auto document = newDocument();
    StrStoreW error;
    // The answers differ by cause: -3 for a file that is not there, -2 for no document to load
    // into, and -1 for a folder in place of a file.
    EXPECT_EQ(LoadFileIntoDocument(file("missing.html").u16string().c_str(), &document->Text(), -1, error), -3);
    EXPECT_EQ(LoadFileIntoDocument(u"/x", nullptr, -1, error), -2);
    fs::create_directories(file("folder.html"));
    EXPECT_EQ(document->LoadFromFile(file("folder.html").u16string().c_str(), 1), -1);
}

}
