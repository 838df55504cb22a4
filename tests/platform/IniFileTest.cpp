/*
 * Checks the INI text model from both ends: what serialize writes, parse must read back unchanged,
 * and files written by hand or damaged must still yield whatever can be read. Section and value
 * names match without regard to case and keep their first spelling. The bool from parse tells
 * whether the whole text was taken in, and the read calls return the caller's fallback for a value
 * that is missing.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Drops the result of parse, so a text read in part looks the same as a complete one; tests of the
// bounds call parse themselves.
IniFile parsed(const std::string &text)
{
    IniFile ini;
    ini.parse(text);
    return ini;
}

}

TEST(IniFile, RoundTripsNamesAndValuesAPlainLineCannotCarry)
{
    // Each text serves as a value, as a value name and as a section name, so quoting has to work
    // in all three places.
    const std::u16string texts[] = {
        u"plain", u"two\nlines", u"cr\rlf\r\n", u" leading", u"trailing ", u"\"quoted\"", u"tab\there",
        u"\x01\x7F", u"a=b", u";not a comment", u"[not a section]", u"back\\slash\\\"", u"\u00E9\u4E2D", u"",
    };
    IniFile ini;
    for (const auto &t : texts) {
        // The empty text is stored under the name "empty", while the next line still uses it as a
        // section name.
        ini.writeString(u"S", t.empty() ? u"empty" : t, t);
        ini.writeString(t, u"v", u"in a section named so");
    }
    IniFile back = parsed(ini.serialize());
    for (const auto &t : texts) {
        const std::u16string *v = back.findValue(u"S", t.empty() ? u"empty" : t);
        ASSERT_TRUE(v) << ini.serialize();
        EXPECT_EQ(*v, t);
        EXPECT_EQ(back.readString(t, u"v", u"missing"), u"in a section named so");
    }
    EXPECT_EQ(back.valueNames(u"S").size(), std::size(texts));
}

TEST(IniFile, WritesPlainTextAsItStands)
{
    IniFile ini;
    ini.writeString(u"HCU_Software\\Bramwick", u"Path", u"**:\\data\\x.cfg");
    ini.writeInteger(u"HCU_Software\\Bramwick", u"Count", -12);
    ini.writeBool(u"HCU_Software\\Bramwick", u"On", true);
    ini.addSection(u"Empty");
    // Backslashes inside plain text stay single and unquoted, a blank line parts the sections, and
    // a section without values keeps its header.
    EXPECT_EQ(ini.serialize(), "[HCU_Software\\Bramwick]\nPath=**:\\data\\x.cfg\nCount=-12\nOn=1\n\n[Empty]\n");
}

TEST(IniFile, ReadsHandWrittenFilesLeniently)
{
    // Mixes CRLF, a lone CR and LF as line ends; the comment ends at the CR, so [Main] is still
    // seen as a header.
    IniFile ini = parsed("stray=outside any section\r\n"
                         "; a comment\r"
                         "[Main]\n"
                         "  Name = Value with = inside  \n"
                         "name=second of the same name\n"
                         "NoEquals\n"
                         "Exe=\"C:\\Program Files\\x.exe\"\n"
                         "Quoted=\"ok\"\n"
                         "[MAIN]\n"
                         "Later=merged into the first section\n"
                         "[]\n"
                         "=default value\n");
    // The stray line before the first header creates no section, [MAIN] joins Main, and [] is a
    // section whose name is empty.
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::u16string>{u"Main", u""}));
    EXPECT_EQ(ini.readString(u"main", u"NAME", u""), u"Value with = inside");
    // These quotes stay part of the value, whereas those around "ok" are taken off.
    EXPECT_EQ(ini.readString(u"Main", u"Exe", u""), u"\"C:\\Program Files\\x.exe\"");
    EXPECT_EQ(ini.readString(u"Main", u"Quoted", u""), u"ok");
    EXPECT_EQ(ini.readString(u"Main", u"Later", u""), u"merged into the first section");
    EXPECT_FALSE(ini.valueExists(u"Main", u"NoEquals"));
    EXPECT_EQ(ini.readString(u"", u"", u""), u"default value");
    // Name, Exe, Quoted and Later: the second "name" is ignored and the first value stands.
    EXPECT_EQ(ini.valueNames(u"Main").size(), 4u);
}

TEST(IniFile, DecodesFilesOfOtherEncodings)
{
    // The byte order mark selects UTF-16 of either order or UTF-8. The last row has no mark and is
    // not valid UTF-8, so its bytes are read as Windows-1252, where 80 is the euro sign.
    struct Case {
        std::string bytes;
        const char16_t *value;
    } cases[] = {
        {std::string("\xFF\xFE[\0S\0]\0\n\0v\0=\0\xE9\0\x2D\x4E", 18), u"\u00E9\u4E2D"},
        {std::string("\xFE\xFF\0[\0S\0]\0\n\0v\0=\0\xE9\x4E\x2D", 18), u"\u00E9\u4E2D"},
        {"\xEF\xBB\xBF[S]\nv=caf\xC3\xA9", u"caf\u00E9"},
        {"[S]\nv=caf\xE9 \x80", u"caf\u00E9 \u20AC"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parsed(c.bytes).readString(u"S", u"v", u"missing"), c.value);
}

TEST(IniFile, HostileTextIsBoundedAndNeverFails)
{
    std::string longLine = "[S]\nlong=" + std::string(IniFile::kMaxLineUnits + 10, 'x') + "\nafter=1\n";
    IniFile ini;
    EXPECT_FALSE(ini.parse(longLine)) << "a line left out makes the read partial";
    EXPECT_FALSE(ini.valueExists(u"S", u"long"));
    EXPECT_EQ(ini.readInteger(u"S", u"after", 0), 1);

    std::string atTheBound = "[S]\n";
    // The section header counts as an item too: kMaxItems - 1 values and [S] reach the bound
    // exactly, and parse still reports a complete read.
    for (size_t i = 0; i + 1 < IniFile::kMaxItems; ++i)
        atTheBound += "v" + std::to_string(i) + "=1\n";
    EXPECT_TRUE(ini.parse(atTheBound + "\n; comments and blank lines cost nothing\n"));
    EXPECT_EQ(ini.valueNames(u"S").size(), IniFile::kMaxItems - 1);
    std::string many = atTheBound;
    for (size_t i = 0; i < 100; ++i)
        many += "more" + std::to_string(i) + "=1\n";
    EXPECT_FALSE(ini.parse(many));
    EXPECT_EQ(ini.valueNames(u"S").size(), IniFile::kMaxItems - 1);

    // The line breaks alone fill the byte bound, which puts the last entry past it.
    std::string huge = "[S]\n" + std::string(IniFile::kMaxFileBytes, '\n') + "beyond=1\n";
    EXPECT_FALSE(ini.parse(huge));
    EXPECT_FALSE(ini.valueExists(u"S", u"beyond"));

    // The fixed seed repeats the same noise on every run. About one byte in eight is drawn from
    // the characters with a meaning in INI syntax, so that headers, quotes and escapes turn up
    // often.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::string noise(4096, '\0');
        for (char &c : noise)
            c = char(random() % 8 == 0 ? "[]=\"\\\n;"[random() % 7] : random());
        IniFile junk = parsed(noise);
        IniFile again = parsed(junk.serialize());
        // Noise need not survive as it was, but what was read from it must: a second round trip
        // changes nothing.
        EXPECT_EQ(again.serialize(), junk.serialize());
    }
}

TEST(IniFile, TextToIntegerFollowsTheClassLibrary)
{
    struct Case {
        const char16_t *text;
        // Blanks may lead but not trail. Hex digits fill 32 bits, so 0XffffFFFF is -1, while nine
        // digits or a decimal beyond the int range give no value.
        std::optional<int> value;
    } cases[] = {
        {u"12", 12},
        {u"  7", 7},
        {u"-5", -5},
        {u"+5", 5},
        {u"$1F", 31},
        {u"0x10", 16},
        {u"0XffffFFFF", -1},
        {u"-$10", -16},
        {u"2147483647", 2147483647},
        {u"-2147483648", INT32_MIN},
        {u"2147483648", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"12a", std::nullopt},
        {u"7 ", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"0x", std::nullopt},
        {u"$123456789", std::nullopt},
        {u"abc", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textToInteger(c.text), c.value) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    IniFile ini = parsed("[S]\nbad=abc\non=5\noff=0\n");
    EXPECT_EQ(ini.readInteger(u"S", u"bad", 9), 9);
    // Any number but zero counts as true.
    EXPECT_TRUE(ini.readBool(u"S", u"on", false));
    EXPECT_FALSE(ini.readBool(u"S", u"off", true));
    EXPECT_TRUE(ini.readBool(u"S", u"missing", true));
}

TEST(IniFile, SectionTreesEraseAndListBelowASeparator)
{
    IniFile ini = parsed("[A]\nv=1\n[a\\B]\n[A\\b\\C]\n[A\\D]\n[AB]\n[A B]\n");
    EXPECT_TRUE(ini.sectionTreeExists(u"a\\b"));
    EXPECT_FALSE(ini.sectionTreeExists(u"a\\x"));
    // a\B and A\b\C both lead to the child B, which is listed once in its first spelling.
    EXPECT_EQ(ini.subsectionNames(u"A\\"), (std::vector<std::u16string>{u"B", u"D"}));
    // The prefix is matched as plain text: without the separator, AB leaves "B" and "A B" leaves "
    // B", while the names that go on with a backslash are not listed.
    EXPECT_EQ(ini.subsectionNames(u"A"), (std::vector<std::u16string>{u"B", u" B"}));
    ini.eraseSection(u"a\\b", true);
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::u16string>{u"A", u"A\\D", u"AB", u"A B"}));
    // Without the tree flag the section goes alone, and A\D stays.
    ini.eraseSection(u"A");
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::u16string>{u"A\\D", u"AB", u"A B"}));
    ini.deleteValue(u"AB", u"none");
    EXPECT_EQ(ini.readString(u"A", u"v", u"gone"), u"gone");
}
