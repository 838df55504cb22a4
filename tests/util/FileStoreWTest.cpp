/*
 * Drives the line store through loading, encoding detection, saving, appending and line handling.
 * The load cases write exact bytes to a temporary folder, load them with a code page or with -1 to
 * have it worked out, and compare the lines in UTF-8. The code page and the byte order mark found
 * by a load stay in the store and decide how a later save writes, which the round trip relies on.
 * Writing is also checked on open streams, and the last case loads real pages when their folder
 * exists.
 */
#include "util/FileStoreW.h"

#include "platform/DialogService.h"
#include "platform/Utf.h"
#include "util/StrStoreExW.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A line that does not exist shows up as "<null>" in a failed comparison instead of being
// dereferenced.
std::string u8(const char16_t *s)
{
    return s ? utf16ToUtf8(s) : std::string("<null>");
}

class FileStoreWTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp() writes the final name into the array, so it cannot be a pointer to a literal.
        char pattern[] = "/tmp/filestorew-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // Write permission is given back first, because a case that stops halfway can leave the
        // folder read-only, and rm could not empty it then.
        std::string command = "chmod -R u+w '" + dir_ + "' && rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    std::string path(const std::string &name) const { return dir_ + "/" + name; }
    std::u16string wpath(const std::string &name) const { return utf8ToUtf16(path(name)); }

    void write(const std::string &name, const std::string &bytes) const
    {
        // The stream is a temporary that closes at the end of the statement, so the bytes are all
        // in the file before a load opens it.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string &name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> lines(FileStoreW &store) const
    {
        std::vector<std::string> out;
        for (unsigned i = 0; i < store.getLineCount(); ++i)
            out.push_back(u8(store.getLineText(int(i))));
        return out;
    }
    // Passing -1 as the code page leaves the choice to the store; another value is taken as given.
    // The answer is 1 for a loaded file.
    int load(FileStoreW &store, const std::string &name, int codePage, unsigned flags) const
    {
        return store.loadFileEx(wpath(name).c_str(), "rb", codePage, flags);
    }

    std::string dir_;
};

using Lines = std::vector<std::string>;

// The low byte goes first: U+20AC becomes AC 20. The big-endian helper below gives 20 AC for the
// same character. Neither adds a mark, so a case that wants one puts it in front itself.
std::string utf16le(const std::u16string &s)
{
    std::string out;
    for (char16_t c : s) {
        out += char(c & 0xFF);
        out += char(c >> 8);
    }
    return out;
}

std::string utf16be(const std::u16string &s)
{
    std::string out;
    for (char16_t c : s) {
        out += char(c >> 8);
        out += char(c & 0xFF);
    }
    return out;
}

}

TEST_F(FileStoreWTest, RoundTripsEncodingsByteExact)
{
    // Flag 4 turns on detection from marks and declared charsets, and loaded is the code page the
    // store must report, with 0 for ANSI. In the windows-1252 row byte 81 becomes U+0081 and 9F
    // becomes U+0178, so both can be turned back into the same byte. Some literals are split, as
    // in "\xBF" "caf", because the letters c and a would otherwise be read as more digits of the
    // hex escape.
    struct Case {
        const char *name;
        std::string bytes;
        int codePage;
        unsigned flags;
        int loaded;
        Lines lines;
    } cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF" "caf\xC3\xA9\r\nb\r\n", -1, 4, 65001, {"caf\xC3\xA9", "b"}},
        {"utf-8 without mark", "caf\xC3\xA9\r\n\xE2\x82\xAC\r\n", 65001, 0, 65001, {"caf\xC3\xA9", "\xE2\x82\xAC"}},
        {"utf-8 declared, no mark", "<html><meta charset=utf-8>\r\n\xC3\xA9\r\n", -1, 4, 65001,
         {"<html><meta charset=utf-8>", "\xC3\xA9"}},
        {"utf-16le with mark", "\xFF\xFE" + utf16le(u"caf\u00e9\r\n\u20ac\r\n"), -1, 4, 1200,
         {"caf\xC3\xA9", "\xE2\x82\xAC"}},
        {"utf-16be with mark", "\xFE\xFF" + utf16be(u"caf\u00e9\r\n\u20ac\r\n"), -1, 4, 1201,
         {"caf\xC3\xA9", "\xE2\x82\xAC"}},
        {"windows-1252", "caf\xE9 \x80\r\n\x81\x9F\r\n", 1252, 0, 1252, {"caf\xC3\xA9 \xE2\x82\xAC", "\xC2\x81\xC5\xB8"}},
        {"ansi", "caf\xE9 \x80\r\n", -1, 0, 0, {"caf\xC3\xA9 \xE2\x82\xAC"}},
        {"utf-8 undeclared, no mark", "<p>caf\xC3\xA9</p>\r\n", -1, 4, 65001, {"<p>caf\xC3\xA9</p>"}},
        {"utf-8 undeclared, no detection", "caf\xC3\xA9\r\n", -1, 0, 65001, {"caf\xC3\xA9"}},
        {"ascii undeclared", "<p>cafe</p>\r\n", -1, 4, 0, {"<p>cafe</p>"}},
        {"utf-16 declared in 8-bit text", "<meta charset=\"utf-16\">\r\n\xC3\xA9\r\n", -1, 4, 65001,
         {"<meta charset=\"utf-16\">", "\xC3\xA9"}},
        {"koi8-r declared", "<meta charset='koi8-r'>\r\n\xF0\xD2\xC9\xD7\xC5\xD4\r\n", -1, 4, 20866,
         {"<meta charset='koi8-r'>",
          "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write("in", c.bytes);
        FileStoreW store;
        ASSERT_EQ(load(store, "in", c.codePage, c.flags), 1);
        EXPECT_EQ(store.getLoadedCodePage(), c.loaded);
        EXPECT_EQ(lines(store), c.lines);
        // Flags 0 write in the encoding the load found, with a mark only if the file had one. The
        // line end passed here is CR LF because the rows all use it; another one would break the
        // byte comparison.
        ASSERT_EQ(store.saveFile(wpath("out").c_str(), u"\r\n", 0), 0);
        EXPECT_EQ(read("out"), c.bytes);
    }
}

TEST_F(FileStoreWTest, UndeclaredBytesThatAreNotUtf8StayAnsi)
{
    // Overlong forms, a surrogate, a value past U+10FFFF, a cut sequence, a
    // lone continuation byte: each keeps the page in the ANSI code page.
    for (const char *bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80",
                            "\xE2\x82", "\x80"}) {
        // The valid two-byte é in front shows that one malformed sequence is enough to turn down
        // the whole text as UTF-8.
        write("bad", std::string("caf\xC3\xA9 ") + bad + "\r\n");
        FileStoreW store;
        ASSERT_EQ(load(store, "bad", -1, 4), 1);
        EXPECT_EQ(store.getLoadedCodePage(), 0) << testing::PrintToString(bad);
    }
    // A code page the caller gives is never second-guessed.
    write("given", "caf\xC3\xA9\r\n");
    FileStoreW store;
    ASSERT_EQ(load(store, "given", 1252, 4), 1);
    EXPECT_EQ(store.getLoadedCodePage(), 1252);
}

TEST_F(FileStoreWTest, LoadsUtf16BeWithoutBom)
{
    write("be", utf16be(u"ab\r\ncd\r\n"));
    for (unsigned flags : {0u, unsigned(FileStoreW::LoadNoUtf16Test)}) {
        FileStoreW store;
        ASSERT_EQ(load(store, "be", 1201, flags), 1);
        EXPECT_EQ(store.getLoadedCodePage(), 1201);
        EXPECT_EQ(lines(store), (Lines{"ab", "cd"})) << "flags " << flags;
        // The file has 16 bytes, which are 8 UTF-16 units: a, b, CR, LF, c, d, CR, LF. The size
        // counts units, line ends included.
        EXPECT_EQ(store.getInfo(FileStoreW::InfoLoadedSize), 8);
    }
    // Unknown code page: the zero bytes tell the byte order.
    FileStoreW store;
    ASSERT_EQ(load(store, "be", -1, 0), 1);
    EXPECT_EQ(store.getLoadedCodePage(), 1201);
    // No mark was in the bytes, so none is to be written on a save, although the encoding is known
    // to be UTF-16.
    EXPECT_FALSE(store.getWriteMark());
    write("le", utf16le(u"ab\r\n"));
    // The same store is loaded again, and the single line expected below shows that a load
    // replaces the earlier lines.
    ASSERT_EQ(load(store, "le", -1, 0), 1);
    EXPECT_EQ(store.getLoadedCodePage(), 1200);
    EXPECT_EQ(lines(store), (Lines{"ab"}));
}

TEST_F(FileStoreWTest, StripsTheMarkFromTheFirstLine)
{
    write("le", "\xFF\xFE" + utf16le(u"x"));
    FileStoreW store;
    ASSERT_EQ(load(store, "le", -1, 4), 1);
    EXPECT_EQ(store.getLoadedCodePage(), 1200);
    EXPECT_EQ(std::u16string(store.getLineText(0)), u"x");
    // The mark is gone from the text but remembered here, so a save can put it back.
    EXPECT_TRUE(store.getWriteMark());
}

TEST(FileStoreWDetect, FindsMarksAndDeclaredCharsets)
{
    // The answer -1 means that nothing usable was declared. An XML declaration counts only with
    // its encoding in double quotes and its end on the same line. A content attribute needs
    // http-equiv beside it, and a charset attribute wins over it even when it comes later, as in
    // the big5 row with 950. Of two charset attributes in one element the first counts, while an
    // unknown name lets the search go on to the next meta element.
    struct Case {
        std::string text;
        int codePage;
    } cases[] = {
        {"\xEF\xBB\xBF<p>", 65001},
        {"\xFF\xFEx", 1200},
        {"\xFE\xFFx", 1201},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a/>", 28591},
        {"  \r\n<?xml version='1.0' encoding=\"utf-8\" ?>", 65001},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>", -1},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"\n?>", -1},
        {"<?xml encoding=\"nonesuch\"?>", -1},
        {"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">", 65001},
        {"<!doctype html>\n<title>t</title><META CHARSET= windows-1252>", 1252},
        {"<html><p>charset=utf-8</p>", -1},
        // The meta element as a browser's prescan finds it: quoted either
        // way, after comments and any other markup.
        {"<html><meta charset=\"utf-8\">", 65001},
        {"<p><meta charset=utf-8>", 65001},
        {"<!-- <meta charset=\"koi8-r\"> --><meta charset='windows-1256'>", 1256},
        {"<!--><meta charset=gbk>", 936},
        {"<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">", 1256},
        {"<meta http-equiv=content-type content=\"text/html;charset='koi8-r'\">", 20866},
        {"<meta content=\"text/html; charset=koi8-r\">", -1},
        {"<meta content=\"text/html; charset=koi8-r\" charset=big5 http-equiv=content-type>", 950},
        {"<div title=\"<meta charset=koi8-r>\"><meta charset=gbk>", 936},
        {"<meta/charset=gb18030>", 54936},
        {"<metal charset=gbk>", -1},
        {"<meta charset=\"nonesuch\"><meta charset=\"koi8-r\">", 20866},
        {"<meta charset=\"koi8-r\" charset=\"gbk\">", 20866},
        {"<meta name=a charset=\"utf-8", -1},
        {"<meta charset=x-user-defined>", 1252},
        // A declaration read as 8-bit text that names UTF-16 or UTF-32 is
        // wrong about the bytes: it is passed over.
        {"<meta charset=\"utf-16\">", -1},
        {"<meta charset=\"UTF-16LE\"><meta charset=\"euc-kr\">", 949},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?>", -1},
        {"@charset \"utf-32\";", -1},
        {"<?xml version=\"1.0\"?>\n<html><meta charset=\"big5\">", 950},
        // Only the first bytes count, unless the page starts as HTML.
        {"<head>" + std::string(1100, 'a') + "<meta charset=gbk>", -1},
        {"<html>" + std::string(1100, 'a') + "<meta charset=gbk>", 936},
        {"@charset \"utf-8\";\nbody {}", 65001},
        {"@charset \"utf-8\n\";", -1},
        {"@CHARSET \"utf-8\";", -1},
        {"", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileStoreW::detectEncoding(c.text.data(), c.text.size()), c.codePage) << c.text;
}

TEST_F(FileStoreWTest, LoadsInTheDeclaredCharset)
{
    write("latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>\xE9</a>\n");
    FileStoreW store;
    ASSERT_EQ(load(store, "latin1", -1, 4), 1);
    EXPECT_EQ(store.getLoadedCodePage(), 28591);
    // Byte E9 is é in code page 28591. It is not valid UTF-8 here, so the right text shows that
    // the declaration was followed.
    EXPECT_EQ(lines(store)[1], "<a>\xC3\xA9</a>");
}

// The loaded size is the number of units the bytes became; a code page that
// cannot be converted takes the bytes as UTF-16 pairs after saying so, and a
// mark alone is an empty document.
TEST_F(FileStoreWTest, LoadedSizeCountsTheConvertedUnits)
{
    FileStoreW store;
    write("utf8", "\xEF\xBB\xBF" "a\xC3\xA9\r\nb");
    ASSERT_EQ(load(store, "utf8", 65001, 0), 1);
    EXPECT_EQ(lines(store), (Lines{"a\xC3\xA9", "b"}));
    // The five units are a, é, CR, LF and b: the two bytes of é become one unit, and the mark is
    // not counted.
    EXPECT_EQ(store.getInfo(FileStoreW::InfoLoadedSize), 5);

    write("mark", "\xEF\xBB\xBF");
    ASSERT_EQ(load(store, "mark", 65001, 0), 1);
    EXPECT_EQ(store.getLineCount(), 0u);
    EXPECT_EQ(store.getInfo(FileStoreW::InfoLoadedSize), 0);

    // The length 4 is given because the literal contains zero bytes and would otherwise end after
    // the a. The pairs 61 00 and 62 00 are read low byte first and give "ab".
    write("pairs", std::string("a\0b\0", 4));
    ASSERT_EQ(load(store, "pairs", 54321, FileStoreW::LoadNoUtf16Test), 1);
    EXPECT_EQ(lines(store), (Lines{"ab"}));
    EXPECT_EQ(store.getInfo(FileStoreW::InfoLoadedSize), 0);
    EXPECT_EQ(store.getLoadedCodePage(), 54321);
}

TEST_F(FileStoreWTest, ReportsLoadFailures)
{
    FileStoreW store;
    // The line is put in before the load so that the count below can show that a file that does
    // not open leaves the old contents in place.
    store.appendText(u"kept");
    EXPECT_EQ(load(store, "missing", -1, 0), FileStoreW::kFailed);
    ASSERT_NE(store.getErrorStore(), nullptr);
    EXPECT_EQ(store.getErrorStore()->getNumber(), 2006040600);
    EXPECT_EQ(store.getLineCount(), 1u);

    // The cast picks the overload that takes an open stream. A null stream is refused under an
    // error number of its own, different from that of a file that cannot be opened.
    EXPECT_EQ(store.loadFileEx(static_cast<FILE *>(nullptr), false, -1, 0), FileStoreW::kFailed);
    EXPECT_EQ(store.getErrorStore()->getNumber(), 9805261);

    write("empty", "");
    ASSERT_EQ(load(store, "empty", -1, 4), 1);
    EXPECT_EQ(store.getLineCount(), 0u);
    EXPECT_EQ(store.getLoadedCodePage(), 0);
    EXPECT_EQ(store.getInfo(FileStoreW::InfoLoadedSize), 0);
    // After a load that succeeds there is no error store left, so the errors of the two failed
    // loads are not mistaken for a new one.
    EXPECT_EQ(store.getErrorStore(), nullptr);
}

TEST_F(FileStoreWTest, RefusesFilesTooLargeToHold)
{
    write("huge", "");
    // truncate() stretches the empty file to one byte over the limit without the test having to
    // write that much data.
    ASSERT_EQ(truncate(path("huge").c_str(), FileStoreW::kMaxFileBytes + 1), 0);
    FileStoreW store;
    EXPECT_EQ(load(store, "huge", -1, 4), FileStoreW::kFailed);
    EXPECT_EQ(store.getErrorStore()->getNumber(), 2006040605);
    EXPECT_EQ(store.getLineCount(), 0u);

    // As many line feeds as the limit give exactly that many lines, because the last line end
    // opens no further line. The "x" added below starts one line more and tips the load into
    // failure.
    write("lines", std::string(FileStoreW::kMaxLines, '\n'));
    ASSERT_EQ(load(store, "lines", -1, 0), 1);
    EXPECT_EQ(store.getLineCount(), FileStoreW::kMaxLines);
    write("lines", std::string(FileStoreW::kMaxLines, '\n') + "x");
    EXPECT_EQ(load(store, "lines", -1, 0), FileStoreW::kFailed);
    EXPECT_EQ(store.getErrorStore()->getNumber(), 2006040606);
}

TEST_F(FileStoreWTest, SurvivesArbitraryBytes)
{
    // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(size_t(random() % 300), '\0');
        // About a quarter of the bytes come from pieces of encoding declarations, so the detection
        // code is reached more often than by pure noise. The literal has 31 characters, and index
        // 31 picks its closing zero, which is still inside the array.
        for (char &b : bytes)
            b = char(random() % 4 == 0 ? "<?xml\"encoding=\r\n@charset<meta>"[random() % 32] : random());
        write("junk", bytes);
        for (unsigned flags : {0u, 1u, 4u, 7u}) {
            FileStoreW store;
            // Every third round forces big-endian UTF-16, odd byte counts included. Whatever the
            // bytes and flags are, the load must answer 1; the contents are not compared, only
            // joined to walk through the lines.
            ASSERT_EQ(load(store, "junk", round % 3 == 0 ? 1201 : -1, flags), 1);
            StrStoreW joined;
            store.joinLines(joined, 1);
        }
    }
}

TEST_F(FileStoreWTest, JoinsCrCrLfWhenAsked)
{
    write("crcrlf", "a\r\r\nb\r\n");
    FileStoreW store;
    ASSERT_EQ(load(store, "crcrlf", -1, 0), 1);
    // Without flag 1 the first CR ends "a" and the following CR LF ends an empty line. With flag
    // 1, as below, CR CR LF is taken as one line end.
    EXPECT_EQ(lines(store), (Lines{"a", "", "b"}));
    ASSERT_EQ(load(store, "crcrlf", -1, 1), 1);
    EXPECT_EQ(lines(store), (Lines{"a", "b"}));
    write("mixed", "a\rb\nc\r\nd");
    ASSERT_EQ(load(store, "mixed", -1, 0), 1);
    EXPECT_EQ(lines(store), (Lines{"a", "b", "c", "d"}));
    // A zero unit is text of its line; a line end at the very end opens no
    // line of its own.
    write("ends", std::string("a\0b\n\nc\r", 7));
    ASSERT_EQ(load(store, "ends", 0, 2), 1);
    ASSERT_EQ(store.getLineCount(), 3u);
    // The line keeps all three units a, zero and b, although the list below shows only "a", since
    // turning it into text stops at the zero.
    EXPECT_EQ(store.lineAt(0)->getStringLength(), 3u);
    EXPECT_EQ(lines(store), (Lines{"a", "", "c"}));
}

TEST_F(FileStoreWTest, FailedSaveLeavesTheOldFile)
{
    write("doc", "old\r\n");
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    FileStoreW store;
    // A code page nobody can write.
    ASSERT_EQ(load(store, "doc", 99999, 2), 1);
    // The code page cannot be written, which answers -2, and the file must still hold its old
    // bytes afterwards, not a half-written or emptied text.
    EXPECT_EQ(store.saveFile(wpath("doc").c_str(), nullptr, 0), -2);
    EXPECT_EQ(read("doc"), "old\r\n");

    // Root is not held back by permission bits, so the read-only folder would prove nothing for
    // it.
    if (geteuid() != 0) {
        // A read-only folder takes no temporary file: the file is written in
        // place instead.
        FileStoreW other;
        other.appendText(u"new");
        ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
        // The folder refuses new files, but doc itself is still writable, which is what makes
        // writing in place possible.
        EXPECT_EQ(other.saveFile(wpath("doc").c_str(), nullptr, 0), 0);
        ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
        EXPECT_EQ(read("doc"), "new\r\n");
    }
    // Only doc may be in the folder after both saves, so the count is 1 whichever way was taken.
    auto entries = std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1) << "no temporary file is left";
}

TEST_F(FileStoreWTest, SaveKeepsPermissionsAndLinks)
{
    write("doc", "old\n");
    ASSERT_EQ(chmod(path("doc").c_str(), 0640), 0);
    // The link target is relative and is resolved from the folder of the link, so it names the doc
    // beside it.
    ASSERT_EQ(symlink("doc", path("link").c_str()), 0);
    FileStoreW store;
    store.appendText(u"new");
    ASSERT_EQ(store.saveFile(wpath("link").c_str(), u"\n", 0), 0);
    EXPECT_EQ(read("doc"), "new\n");
    struct stat st;
    ASSERT_EQ(lstat(path("link").c_str(), &st), 0);
    // Saving through the link must change doc and leave the link a link; replacing the name "link"
    // itself would turn it into a plain file and leave doc old.
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(path("doc").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_EQ(store.saveFile(wpath("fresh").c_str(), u"\n", 0), 0);
    ASSERT_EQ(stat(path("fresh").c_str(), &st), 0);
    // The mask can only be read by setting it, so the second call puts the old one back. With a
    // mask of 022 a new file gets 0666 less 022, which is 0644.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

TEST_F(FileStoreWTest, AppendsWithoutAMarkInTheMiddle)
{
    FileStoreW store;
    store.appendText(u"one");
    ASSERT_EQ(store.saveFile(wpath("log").c_str(), u"\n", FileStoreW::WriteAppend | FileStoreW::WriteUtf8), 0);
    // The second save finds text in the file and must leave out the mark, since three mark bytes
    // between the two lines would become part of the text.
    ASSERT_EQ(store.saveFile(wpath("log").c_str(), u"\n", FileStoreW::WriteAppend | FileStoreW::WriteUtf8), 0);
    EXPECT_EQ(read("log"), "\xEF\xBB\xBFone\none\n");
}

TEST(FileStoreWWrite, AnswersFailureWhenTheWriteFails)
{
    FILE *full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // /dev/full refuses writes for lack of space. Without a buffer the error appears during
    // writeLines(); with one it could stay hidden until fclose(), after the answer was given.
    std::setvbuf(full, nullptr, _IONBF, 0);
    FileStoreW store;
    store.appendText(u"line");
    EXPECT_EQ(store.writeLines(full, 65001, 0, nullptr), FileStoreW::WriteFailed);
    // The stream is the same full device, so this answer shows that a code page that cannot be
    // converted is told apart from a failed write.
    EXPECT_EQ(store.writeLines(full, 12345, 0, nullptr), FileStoreW::WriteCannotConvert);
    std::fclose(full);
}

TEST(FileStoreWWrite, ChoosesTheEncodingFromTheFlags)
{
    // With no flags the é is written as the single byte E9, without a mark. The Unicode flags put
    // a mark in front, and in the last row WriteAnsi wins over WriteAnsiAsUtf8. The CR LF behind
    // the line is used when no line end is passed.
    struct Case {
        unsigned flags;
        std::string bytes;
    } cases[] = {
        {0, "a\xE9\r\n"},
        {FileStoreW::WriteUtf8, "\xEF\xBB\xBF" "a\xC3\xA9\r\n"},
        {FileStoreW::WriteUtf16Le, "\xFF\xFE" + utf16le(u"a\u00e9\r\n")},
        {FileStoreW::WriteUtf16Be, "\xFE\xFF" + utf16be(u"a\u00e9\r\n")},
        {FileStoreW::WriteAnsiAsUtf8, "\xEF\xBB\xBF" "a\xC3\xA9\r\n"},
        {FileStoreW::WriteAnsi | FileStoreW::WriteAnsiAsUtf8, "a\xE9\r\n"},
    };
    for (const Case &c : cases) {
        FileStoreW store;
        store.appendText(u"a\u00e9");
        char *buffer = nullptr;
        size_t size = 0;
        FILE *memory = open_memstream(&buffer, &size);
        ASSERT_EQ(store.writeTo(memory, nullptr, c.flags), 0);
        // The buffer pointer and size are only certain to be up to date after a flush or close, so
        // the stream is closed before they are read. The buffer then belongs to the caller and
        // goes back with free().
        std::fclose(memory);
        EXPECT_EQ(std::string(buffer, size), c.bytes) << "flags " << c.flags;
        std::free(buffer);
    }
}

TEST(FileStoreWAppend, SplitsTextAtLineEnds)
{
    struct Step {
        const char16_t *text;
        unsigned flags;
    };
    // Flag 4 leaves an unfinished line open: "x" and then "y\n" give the one line "xy", closed by
    // its line feed, while "x" alone reports 1 for open. After "p" with flag 1 the next text also
    // continues the line, giving "pq". An empty text with no flags still adds one empty line.
    struct Case {
        std::vector<Step> steps;
        Lines lines;
        int open;
    } cases[] = {
        {{{u"x", 4}, {u"y\n", 4}}, {"xy"}, 0},
        {{{u"x", 4}}, {"x"}, 1},
        {{{u"a\r\n\nb", 0}}, {"a", "", "b"}, 0},
        {{{u"a\n", 0}, {u"b\r", 0}}, {"a", "b"}, 0},
        {{{u"", 0}}, {""}, 0},
        {{{u"p", 1}, {u"q\nr", 0}}, {"pq", "r"}, 0},
        {{{u"&amp;lt; &lt;b&gt;\n&amp;", 2}}, {"&lt; <b>", "&"}, 0},
        {{{u"caf&eacute; &amp;lt;", 8 | 2}}, {"caf\xC3\xA9 &lt;"}, 0},
    };
    for (const Case &c : cases) {
        FileStoreW store;
        for (const Step &s : c.steps)
            store.appendText(s.text, s.flags);
        Lines got;
        for (unsigned i = 0; i < store.getLineCount(); ++i)
            got.push_back(u8(store.getLineText(int(i))));
        EXPECT_EQ(got, c.lines) << u8(c.steps[0].text);
        EXPECT_EQ(store.getInfo(FileStoreW::InfoLastLineOpen), c.open) << u8(c.steps[0].text);
    }
}

TEST(FileStoreWLines, CollapsesRunsOfBlankLines)
{
    // Lines of blanks or tabs count as blank. A run shrinks to its first line, and when a run was
    // cut, blank lines at the end go too: the last row loses two lines in front and two behind, 4
    // in all. Without a run nothing changes, and the single blank line at the end stays, as in the
    // second row.
    struct Case {
        Lines in, out;
        int removed;
    } cases[] = {
        {{"a", "", "  ", "b", ""}, {"a", "", "b"}, 2},
        {{"a", "", "b", ""}, {"a", "", "b", ""}, 0},
        {{"", "", "", "a", "\t", ""}, {"", "a"}, 4},
    };
    for (const Case &c : cases) {
        FileStoreW store;
        for (const std::string &line : c.in)
            store.appendText(utf8ToUtf16(line).c_str());
        EXPECT_EQ(store.collapseBlankLines(), c.removed);
        Lines got;
        for (unsigned i = 0; i < store.getLineCount(); ++i)
            got.push_back(u8(store.getLineText(int(i))));
        EXPECT_EQ(got, c.out);
    }
}

TEST(FileStoreWLines, ReadsTheDoctypeAcrossLines)
{
    FileStoreW store;
    store.appendText(u"\n  <!DOCTYPE html PUBLIC\n\t\"-//W3C//DTD HTML 4.01//EN\">  <html>\n");
    ASSERT_EQ(store.findLineStartingWith(u"<!doctype", 2), 1);
    EXPECT_EQ(store.getCursor().line, 2);
    EXPECT_EQ(store.getCursor().charLocation, 3);
    StrStoreExW out;
    ASSERT_EQ(store.readUntilText(out, u">", 7), 1);
    // The text starts behind the < and ends before the >, and the line break with the tab after it
    // has become one blank.
    EXPECT_EQ(std::u16string(out.getString()), u"!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"");
    EXPECT_EQ(store.getCursor().line, 3);
    EXPECT_EQ(store.getCursor().charLocation, 30);
    EXPECT_EQ(store.readUntilText(out, u"<", 0), 0) << "flag 1 is required";
    EXPECT_EQ(store.readUntilText(out, u"?", 5), 0);
    // A search that fails empties the output, so the text of the earlier read does not remain in
    // it.
    EXPECT_EQ(out.getStringLength(), 0u);
    EXPECT_EQ(store.findLineStartingWith(u"<!doctype", 1), -1);
    EXPECT_EQ(store.findLineStartingWith(nullptr, 0), -2);
}

TEST(FileStoreWLines, WalksLinesWithTheCursor)
{
    FileStoreW store;
    store.appendText(u"a\tb\nc\n");
    EXPECT_EQ(store.getNextLine(), nullptr) << "a cursor never reset is past the end";
    store.getCursor().reset();
    SpecificLocationW at;
    bool end = true;
    EXPECT_EQ(std::u16string(store.getNextLine(&at, &end)), u"a\tb");
    // The flag tells whether the line just handed out is the last one, so it is false for the
    // first of two lines and true for the second.
    EXPECT_FALSE(end);
    EXPECT_EQ(at.line, 1);
    EXPECT_EQ(std::u16string(store.getNextLine(&at, &end)), u"c");
    EXPECT_TRUE(end);
    EXPECT_EQ(store.getNextLine(&at, &end), nullptr);
    // The copy has a blank in place of the tab, while the walk above handed the tab out unchanged.
    // The index counts from 0 here.
    EXPECT_EQ(std::u16string(store.getLineCopy(0)), u"a b");
    EXPECT_STREQ(store.getLineAnsi(1), "c");
    EXPECT_EQ(store.getLine(2), nullptr);
    EXPECT_EQ(store.getLine(-1), nullptr);
    EXPECT_EQ(store.getSize(1), 4 + 2 + 1);
    StrStoreW joined;
    // The line end goes between the lines only; none follows the last one.
    EXPECT_EQ(std::u16string(store.joinLines(joined, 1 | 2 | 4)), u"a\tb\r\nc");
}

TEST(FileStoreWLines, SniffsStyleSheetsScriptsAndLinkLists)
{
    // One text is judged by all three checks. Braces alone make no style sheet when the text
    // starts with a tag. At-rules are compared by their beginning, so "@mediaeval" passes as
    // @media and "@foo" does not. The marker in the first line makes a link list whatever follows;
    // without it a single line that is no link is enough for a no.
    struct Case {
        const char16_t *text;
        bool styleSheet, script, linkList;
    } cases[] = {
        {u"body, p {\n color: red }", true, false, false},
        {u"<p>{x}</p>", false, false, false},
        {u"  function f() {\n}", false, true, false},
        {u"/* comment */", true, false, false},
        {u"@MEDIA print", true, false, false},
        {u"@mediaeval", true, false, false},
        {u"@foo bar", false, false, false},
        {u"ZELJOBTYPELINKCHECKTEXTLIST\nanything", false, false, true},
        {u"http://a.example/\nmailto:x@y.example", false, false, true},
        {u"http://a.example/\nnot a link", false, false, false},
    };
    for (const Case &c : cases) {
        FileStoreW store;
        store.appendText(c.text);
        // The start value -1 lets the check below prove that isLinkList() writes the count itself,
        // also when its answer is false.
        int count = -1;
        EXPECT_EQ(store.looksLikeStyleSheet(), c.styleSheet) << u8(c.text);
        EXPECT_EQ(store.looksLikeScript(), c.script) << u8(c.text);
        EXPECT_EQ(store.isLinkList(&count), c.linkList) << u8(c.text);
        EXPECT_EQ(count, 0);
    }
}

TEST(FileStoreWLines, CopiesWithLocationsAndCompares)
{
    FileStoreW store;
    store.appendText(u"ab\ncd\n");
    StrStoreExW located;
    ASSERT_EQ(store.copyToLocatedString(&located, 1 | 2), 0);
    EXPECT_EQ(std::u16string(located.getString()), u"ab cd");
    SpecificLocationW at;
    located.getLocation(at, 4, 0);
    EXPECT_EQ(at.line, 2);
    EXPECT_EQ(at.charLocation, 2);

    FileStoreW copy;
    copy = store;
    EXPECT_TRUE(copy.equals(store));
    copy.appendText(u"e");
    EXPECT_FALSE(copy.equals(store));
    // The store is its own source here. Its three lines must be added once, giving six, and not
    // chased on as the list grows.
    copy.appendStore(copy);
    EXPECT_EQ(copy.getLineCount(), 6u);
}

namespace {

std::string benchPagesFolder()
{
    // The environment variable comes first; when it is unset or empty, the folder given at compile
    // time under the same name is used.
    const char *folder = std::getenv("ZEL_BENCH_PAGES");
    return folder && *folder ? folder : ZEL_BENCH_PAGES;
}

}

// Real pages, each loaded as a job loads its document: the code page a
// browser decodes it with, shown by a word of it that only that code page
// gives.
TEST(FileStoreWBenchPages, LoadEachPageInTheEncodingABrowserUses)
{
    // A code page alone could be reported and not used, so the rows also name a word that comes
    // out right only if the bytes were decoded with it. Words are UTF-8 bytes, and some are split
    // because a letter such as the a of "adding" would extend the hex escape before it.
    struct Case {
        const char *page;
        int codePage;
        const char *word;
    } cases[] = {
        // content="text/html; charset=windows-1256"
        {"arabic_newspapers.html", 1256, "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"},
        // content="text/html;charset=utf-8" after a comment
        {"baidu.html", 65001, "\xE7\x99\xBE\xE5\xBA\xA6\xE4\xB8\x80\xE4\xB8\x8B"},
        // a blank before the DOCTYPE
        {"bbc.html", 65001, "Isl\xC3\xA1mico"},
        // declares nothing, UTF-8 bytes
        {"google.html", 65001, "size\xE2\x80\x94" "adding"},
        {"hacker_news.html", 65001, "Road\xE2\x80\x99s"},
        // <meta charset="UTF-8" />
        {"wikipedia.html", 65001, "M\xC3\xA9" "decins"},
        {"xinhua.html", 65001, "\xE4\xBF\xA1\xE6\x81\xAF\xE5\x8C\x96"},
        {"yahoo.html", 65001, "Espa\xC3\xB1ol"},
    };
    const std::string folder = benchPagesFolder();
    // The pages are not part of what a build needs, so a missing folder skips the test; a single
    // page missing from an existing folder fails it.
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no bench pages in " << folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        FileStoreW store;
        ASSERT_EQ(store.loadFileEx(utf8ToUtf16(folder + "/" + c.page).c_str(), "rb", -1, FileStoreW::LoadDetectEncoding), 1)
            << "bench pages in " << folder;
        EXPECT_EQ(store.getLoadedCodePage(), c.codePage);
        StrStoreW joined;
        // The lines are joined first so that the word can be searched for in one string, without
        // knowing the line it stands in.
        store.joinLines(joined, 1);
        EXPECT_NE(utf16ToUtf8(joined.getString()).find(c.word), std::string::npos) << c.word;
    }
}
