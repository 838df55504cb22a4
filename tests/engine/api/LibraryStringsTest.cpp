// String values through the built library: settings, job documents, result
// lines, the program-wide texts, the numbered names and the 8-bit wrappers.
#include "ZelLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// An empty subclass, so that these tests run under their own suite name with what LibraryFixture
// supplies: the loaded library `zel` and the handles `config`, `job` and `result`. Calls expected
// to raise a dialog, or to raise none, are wrapped in reportOf, whose returned text is then
// checked.
class LibraryStrings : public LibraryFixture {};

// The size test must come first: sizes are unsigned, so a shorter `s` would make the subtraction
// wrap round and compare() throw out_of_range. An empty `end` matches every string.
bool endsWith(const std::u16string &s, const std::u16string &end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}

TEST_F(LibraryStrings, ConfigurationSettingsAreReadAndWrittenWhereAllowed)
{
    struct Setting {
        int id;
        const char16_t *value;
    };
    // The values differ from one another, so an identifier answering with another one's text would
    // fail. Each is read back straight after its own write; the loop does not check whether a
    // later write disturbs an earlier setting.
    for (Setting s : {Setting{7000, u"/cfg/a.cfg"}, Setting{7002, u"proxy.example"}, Setting{7003, u"3128"},
                      Setting{7006, u"user"}, Setting{7007, u"secret"}, Setting{7008, u"/tmp/log.txt"},
                      Setting{7010, u"/cfg/next.cfg"}, Setting{7013, u"HH:mm"}, Setting{7014, u"yyyy"},
                      Setting{7091, u"tests"}}) {
        EXPECT_EQ(zel.SetStringW(config, s.id, s.value), 0) << s.id;
        EXPECT_EQ(textOf(zel.GetStringW(config, s.id)), s.value) << s.id;
    }
    // Only the tail is compared, because the folder in front of it is not fixed by this test.
    EXPECT_TRUE(endsWith(textOf(zel.GetStringW(config, 7004)), u"/output.txt"));
    // The return value is checked for each identifier, but the report is searched as a whole, so
    // it proves that the dialog text appeared, not that each refusal raised one.
    std::string report = reportOf([&] {
        for (int id : {7001, 7004, 7005, 7011, 7012, 7073, 7080, 7090, 7093})
            EXPECT_EQ(zel.SetStringW(config, id, u"x"), -3) << id;
    });
    EXPECT_TRUE(has(report, "DLL error in ZELSetStringW()")) << report;
    EXPECT_TRUE(endsWith(textOf(zel.GetStringW(config, 7004)), u"/output.txt")) << "a refused set changes nothing";
    EXPECT_EQ(textOf(zel.GetStringW(config, 7001)), u"") << "no configuration file loaded: no version";

    report = reportOf([&] {
        // Reading answers null for the whole list. Writing is tried just for those below 7073 and
        // for 7092, which accept and drop the text; 7073, 7080 and 7090 were refused with -3
        // above, and trying them here would put a dialog into a report that must stay empty.
        for (int id : {7009, 7015, 7020, 7050, 7072, 7092, 7073, 7080, 7090}) {
            EXPECT_EQ(zel.GetStringW(config, id), nullptr) << id;
            if (id < 7073 || id == 7092) {
                EXPECT_EQ(zel.SetStringW(config, id, u"x"), 0) << id;
            }
        }
    });
    EXPECT_EQ(report, "") << "reserved identifiers answer without a dialog";

    // Why the last load failed: nothing, as none did.
    EXPECT_EQ(textOf(zel.GetStringW(config, 7093)), u"");
    // One past 7093, the identifier falls outside the known ones and raises a dialog, unlike the
    // reserved ones above that answer null quietly.
    report = reportOf([&] { EXPECT_EQ(zel.GetStringW(config, 7094), nullptr); });
    EXPECT_TRUE(has(report, "bad value identifier")) << report;
    report = reportOf([&] {
        // An unknown handle is told apart from an unknown identifier: writing gives -2 here,
        // against the -3 of a refused identifier on a valid configuration handle.
        EXPECT_EQ(zel.GetStringW(99, 7000), nullptr);
        EXPECT_EQ(zel.SetStringW(99, 7000, u"x"), -2);
    });
    EXPECT_TRUE(has(report, "bad handle")) << report;
}

TEST_F(LibraryStrings, JobDocumentLinesNamesAndCharsets)
{
    EXPECT_EQ(zel.SetStringW(job, 8002, u"a\r\nb"), 0);
    EXPECT_EQ(zel.SetStringW(job, 8002, u"c\n"), 0);
    EXPECT_EQ(textOf(zel.GetString2W(job, 10000, 0)), u"a");
    EXPECT_EQ(textOf(zel.GetString2W(job, 10000, 1)), u"b");
    EXPECT_EQ(textOf(zel.GetString2W(job, 10000, 2)), u"c");
    EXPECT_EQ(zel.GetString2W(job, 10000, 3), nullptr);
    EXPECT_EQ(zel.GetString2W(job, 10000, -1), nullptr);

    // This setter answers 1 for a charset it knows and 0 for one it doesn't, unlike its
    // neighbours, where 0 is success. A known charset also moves flag 0x800000 and integer 5008,
    // which is how its effect is seen, as 8006 itself can't be read back.
    EXPECT_EQ(zel.SetStringW(job, 8006, u"utf-8"), 1);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 1);
    EXPECT_EQ(zel.GetIntegerEZ(job, 5008), 65001);
    EXPECT_EQ(zel.SetStringW(job, 8006, u"no-such-charset"), 0);
    EXPECT_EQ(zel.GetIntegerEZ(job, 5008), 65001) << "an unknown charset changes nothing";
    // The flag is on from the utf-8 call before, so this shows that another known charset clears
    // it.
    EXPECT_EQ(zel.SetStringW(job, 8006, u"ISO-8859-1"), 1);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 0);

    // The parameter from the semicolon on is cut off before the type is stored, so "text/html;
    // charset=utf-8" reads back as "text/html".
    EXPECT_EQ(zel.SetStringW(job, 8008, u"text/html; charset=utf-8"), 0);
    EXPECT_EQ(textOf(zel.GetStringW(job, 8008)), u"text/html");
    EXPECT_EQ(zel.SetStringW(job, 8008, u"text/css"), 0);
    EXPECT_EQ(textOf(zel.GetStringW(job, 8008)), u"text/css");

    // The order of the next steps matters. 8010 is worked out from other values: empty at first,
    // then the text of 8004, then the name in 8000, which wins over 8004 once it is set. 8003 is
    // likewise derived, giving "html" for "/site/page.html" and null while there is no name.
    EXPECT_EQ(zel.GetStringW(job, 8003), nullptr) << "no document name";
    EXPECT_EQ(textOf(zel.GetStringW(job, 8010)), u"");
    EXPECT_EQ(zel.SetStringW(job, 8004, u"Untitled 2"), 0);
    EXPECT_EQ(textOf(zel.GetStringW(job, 8010)), u"Untitled 2");
    EXPECT_EQ(zel.SetStringW(job, 8000, u"/site/page.html"), 0);
    EXPECT_EQ(textOf(zel.GetStringW(job, 8010)), u"/site/page.html");
    EXPECT_EQ(textOf(zel.GetStringW(job, 8003)), u"html");
    EXPECT_EQ(zel.SetStringW(job, 8001, u"/site/page.val"), 0);
    EXPECT_EQ(textOf(zel.GetStringW(job, 8001)), u"/site/page.val");
    EXPECT_EQ(zel.SetStringW(job, 8009, u"Content-Type: text/html"), 0);
    // Just the presence of a value is checked, not its text.
    EXPECT_NE(zel.GetStringW(job, 8007), nullptr);

    std::string report = reportOf([&] {
        // 8002 and 8006 took writes above but can't be read, while 8003 and 8010 could be read but
        // refuse writes with -4, being derived from other values.
        EXPECT_EQ(zel.GetStringW(job, 8002), nullptr);
        EXPECT_EQ(zel.GetStringW(job, 8006), nullptr);
        EXPECT_EQ(zel.SetStringW(job, 8003, u"x"), -4);
        EXPECT_EQ(zel.SetStringW(job, 8010, u"x"), -4);
        EXPECT_EQ(zel.GetString2W(job, 10001, 0), nullptr);
        EXPECT_EQ(zel.SetString2W(job, 10000, 0, u"x"), -4);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELGetStringW()")) << report;
    EXPECT_TRUE(has(report, "DLL error in ZELGetString2W()"));
    EXPECT_TRUE(has(report, "DLL error in ZELSetString2W()"));
}

TEST_F(LibraryStrings, JobSymbolsAndTheUnicodeHeaderCharset)
{
    // A symbol with an ordinary name must leave the Unicode flag alone. The three writes go from
    // no effect to effect: another name, then the header charset with an 8-bit charset, then with
    // UTF-16LE, which alone turns the flag on.
    EXPECT_EQ(zel.SetString8W(job, 37000, u"author", u"someone"), 0);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 0);
    EXPECT_EQ(zel.SetString8W(job, 37000, u"HTTPHeaderCharset", u"ISO-8859-1"), 0);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 0);
    EXPECT_EQ(zel.SetString8W(job, 37000, u"HTTPHeaderCharset", u"UTF-16LE"), 0);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 1);

    std::string report = reportOf([&] {
        // The error code tells the kind of handle: -3 for a configuration, -5 for a result, -4 for
        // a job given a bad identifier and -2 for a handle that doesn't exist.
        EXPECT_EQ(zel.SetString8W(config, 37000, u"a", u"b"), -3);
        EXPECT_EQ(zel.SetString8W(result, 37000, u"a", u"b"), -5);
        EXPECT_EQ(zel.SetString8W(job, 37001, u"a", u"b"), -4);
        EXPECT_EQ(zel.SetString8W(99, 37000, u"a", u"b"), -2);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELSetString8W()")) << report;
    report = reportOf([&] {
        // Just the sign is checked, so the exact code for an empty or null name is left open.
        EXPECT_LT(zel.SetString8W(job, 37000, u"", u"b"), 0);
        EXPECT_LT(zel.SetString8W(job, 37000, nullptr, u"b"), 0);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELSetString8W()")) << "an empty name is refused, not a crash";
}

TEST_F(LibraryStrings, ResultLinesAreAppendedWholeOrOpen)
{
    EXPECT_EQ(zel.SetStringW(result, 9001, u"x"), 0);
    EXPECT_EQ(zel.SetStringW(result, 9000, u"y"), 0);
    EXPECT_EQ(zel.SetStringW(result, 9000, u"z"), 0);
    EXPECT_EQ(zel.GetIntegerEZ(result, 6002), 2);
    EXPECT_EQ(textOf(zel.GetString2W(result, 12000, 0)), u"xy");
    EXPECT_EQ(textOf(zel.GetString2W(result, 12000, 1)), u"z");
    EXPECT_EQ(zel.GetString2W(result, 12000, 2), nullptr);

    // The same pairing for structure lines: 9003 keeps the line open and 9002 ends it, here with
    // an empty text that adds nothing but the end. Four calls give two lines, "<html> <body>" and
    // "</html>".
    EXPECT_EQ(zel.SetStringW(result, 9003, u"<html> "), 0);
    EXPECT_EQ(zel.SetStringW(result, 9003, u"<body>"), 0);
    EXPECT_EQ(zel.SetStringW(result, 9002, u""), 0);
    EXPECT_EQ(zel.SetStringW(result, 9002, u"</html>"), 0);
    EXPECT_EQ(zel.GetIntegerEZ(result, 6004), 2);
    EXPECT_EQ(textOf(zel.GetString2W(result, 12002, 0)), u"<html> <body>");
    EXPECT_EQ(zel.GetIntegerEZ(result, 6002), 2) << "structure lines are apart from the output lines";

    std::string report = reportOf([&] {
        EXPECT_EQ(textOf(zel.GetStringW(result, 9005)), u"");
        // Reading the unknown identifier 1 from a result is quiet, while writing to it further
        // down gives -5 and a dialog.
        EXPECT_EQ(zel.GetStringW(result, 1), nullptr);
        EXPECT_EQ(zel.GetStringW(result, 9000), nullptr);
        EXPECT_EQ(zel.SetStringW(result, 9004, u"x"), 0);
        EXPECT_EQ(textOf(zel.GetString2W(result, 12004, 0)), u"");
        EXPECT_EQ(zel.GetString2W(result, 12005, 0), nullptr);
        EXPECT_EQ(zel.GetString2W(result, 12001, 1), nullptr);
        EXPECT_EQ(zel.GetString2W(result, 12006, 1), nullptr);
        EXPECT_EQ(zel.GetString8W(result, 42000, u"x"), nullptr);
    });
    EXPECT_EQ(report, "") << "these answer without a dialog";

    report = reportOf([&] {
        EXPECT_EQ(zel.SetStringW(result, 9005, u"x"), -5);
        EXPECT_EQ(zel.SetStringW(result, 1, u"x"), -5);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELSetStringW()")) << report;
    // Unlike the message texts 12001 and 12006 above, which answer null quietly when there is no
    // such entry, a bad index into the tag count names is reported.
    report = reportOf([&] { EXPECT_EQ(zel.GetString2W(result, 12003, 0), nullptr); });
    EXPECT_TRUE(has(report, "bad index for ZELRESULTTAGCOUNTTAGNAME")) << report;
    report = reportOf([&] { EXPECT_EQ(zel.GetString4W(result, 20000, 0, 0), nullptr); });
    EXPECT_TRUE(has(report, "could not get symbol value")) << report;
    // The same identifier was quiet on the result handle above; on a job handle it raises a
    // dialog.
    report = reportOf([&] { EXPECT_EQ(zel.GetString8W(job, 42000, u"x"), nullptr); });
    EXPECT_TRUE(has(report, "DLL error in ZELGetString8W()")) << report;
}

TEST_F(LibraryStrings, IndexedConfigurationStrings)
{
    // This must come before 7001 is read. Reading 7001 brings the configuration store into being,
    // and after that the same call answers "All", so changing the order would break the test.
    EXPECT_EQ(zel.GetString2W(config, 11000, 0), nullptr) << "no configuration store yet";
    ASSERT_NE(zel.GetStringW(config, 7001), nullptr);
    EXPECT_EQ(textOf(zel.GetString2W(config, 11000, 0)), u"All");
    EXPECT_EQ(zel.GetString2W(config, 11000, 1), nullptr);
    EXPECT_FALSE(textOf(zel.GetString2W(config, 11004, 0)).empty());
    std::string report = reportOf([&] {
        // 11001 accepts a write without keeping anything readable, and neither call raises a
        // dialog; 11002 below is refused with -3.
        EXPECT_EQ(zel.GetString2W(config, 11001, 0), nullptr);
        EXPECT_EQ(zel.SetString2W(config, 11001, 0, u"x"), 0);
    });
    EXPECT_EQ(report, "");
    report = reportOf([&] { EXPECT_EQ(zel.SetString2W(config, 11002, 0, u"x"), -3); });
    EXPECT_TRUE(has(report, "bad value identifier")) << report;
}

TEST_F(LibraryStrings, ProgramWideTexts)
{
    EXPECT_EQ(textOf(zel.GetString3W(17000)), u"10.0211");
    EXPECT_EQ(textOf(zel.GetString3W(17001)), u"10.02");
    EXPECT_EQ(textOf(zel.GetString3W(17015)), u"Lite");
    EXPECT_EQ(textOf(zel.GetString3W(17003)), u"");
    std::u16string note = textOf(zel.GetString3W(17013));
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(note.rfind(u"As of this writing (May 2011), HTML5", 0), 0u);
    EXPECT_NE(note.find(u"stable).\n\nYou may"), std::u16string::npos);
    std::u16string line = textOf(zel.GetString3W(17014));
    EXPECT_NE(line.find(u"stable). You may want"), std::u16string::npos) << "line feeds and their runs become one blank";
    EXPECT_EQ(line.find(u'\n'), std::u16string::npos);
    // The visible pair of line feeds turns into one blank and loses one character; the expected
    // difference of 2 means that the runs elsewhere in the text lose exactly one more.
    EXPECT_EQ(line.size(), note.size() - 2);

    EXPECT_EQ(zel.SetString3W(17006, u"3.1"), 0);
    EXPECT_EQ(zel.SetString3W(17007, u"Home"), 0);
    EXPECT_EQ(textOf(zel.GetString3W(17006)), u"3.1");
    EXPECT_EQ(textOf(zel.GetString3W(17007)), u"Home");
    // These two identifiers accept a text but can't be read: the same numbers answer null with a
    // dialog below.
    EXPECT_EQ(zel.SetString3W(17010, u"x"), 0);
    EXPECT_EQ(zel.SetString3W(17002, u"x"), 0);

    std::string report = reportOf([&] {
        EXPECT_EQ(zel.SetString3W(17000, u"x"), -2);
        EXPECT_EQ(zel.SetString3W(17015, u"x"), -2);
        EXPECT_EQ(zel.SetString3W(17099, u"x"), -2);
        EXPECT_EQ(zel.GetString3W(17002), nullptr);
        EXPECT_EQ(zel.GetString3W(17010), nullptr);
        // Refused with -2, while the neighbour 28003 at the end of the test is accepted.
        EXPECT_EQ(zel.SetString7W(28004, 0, u"x"), -2);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELSetString3W()")) << report;
    EXPECT_TRUE(has(report, "DLL error in ZELGetString3W()"));
    EXPECT_TRUE(has(report, "DLL error in ZELSetString7W()"));
    EXPECT_EQ(zel.SetString7W(28003, 0, u"x"), 0);
}

TEST_F(LibraryStrings, TextServicesAndNumberedNames)
{
    // Named and decimal character references are both resolved: "&#65;" is character 65, "A".
    EXPECT_EQ(textOf(zel.GetString5W(24005, u"&lt;b&gt; &amp; &#65;")), u"<b> & A");
    const char16_t *original = u"copy me";
    const char16_t *copy = zel.GetString5W(24006, original);
    EXPECT_EQ(textOf(copy), u"copy me");
    // The pointers are compared, not the texts: the answer has to be a buffer other than the one
    // passed in.
    EXPECT_NE(copy, original);
    EXPECT_EQ(zel.GetString5W(24006, nullptr), nullptr);
    EXPECT_EQ(zel.GetString5W(24000, u"x"), nullptr);
    EXPECT_EQ(zel.GetString5W(24007, u"x"), nullptr);

    // Message types are numbered from 1 and the array from 0, hence the n - 1 below.
    const char16_t *names[] = {u"Error", u"Warning", u"Comment", u"Message", u"Default"};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(textOf(zel.GetString6W(27000, n)), names[n - 1]);
    std::string report = reportOf([&] { EXPECT_EQ(zel.GetString6W(27000, 6), nullptr); });
    EXPECT_TRUE(has(report, "bad arg (message type) for ZELMSGTYPESTRING; arg is 6")) << report;

    // The number is a set of bits: 1 gives "[CSS]", 2 gives "[ACCESSIBILITY]", and 3 has both and
    // joins them in that order. Bit 4 has no text, so it gives an empty string, not null.
    EXPECT_EQ(textOf(zel.GetString6W(27001, 3)), u"[CSS][ACCESSIBILITY]");
    EXPECT_EQ(textOf(zel.GetString6W(27001, 1)), u"[CSS]");
    EXPECT_EQ(textOf(zel.GetString6W(27001, 2)), u"[ACCESSIBILITY]");
    EXPECT_EQ(textOf(zel.GetString6W(27001, 4)), u"");
    EXPECT_EQ(textOf(zel.GetString6W(27002, 6)), u"Validate");
    EXPECT_EQ(textOf(zel.GetString6W(27002, 16)), u"Apply Path Mapping");
    // Numbers outside the job types, here 17 just above the last name and 0 below the first, get a
    // fallback text instead of null and a dialog.
    EXPECT_EQ(textOf(zel.GetString6W(27002, 17)), u"(not available or unknown jobtype)");
    EXPECT_EQ(textOf(zel.GetString6W(27002, 0)), u"(not available or unknown jobtype)");

    report = reportOf([&] {
        EXPECT_EQ(zel.GetString5W(24008, u"x"), nullptr);
        EXPECT_EQ(zel.GetString6W(27003, 1), nullptr);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELGetString5W()")) << report;
    EXPECT_TRUE(has(report, "DLL error in ZELGetString6W()"));
}

TEST_F(LibraryStrings, EightBitWrappersConvertThroughWindows1252)
{
    // 0xE9 is "é" and 0x80 the euro sign in Windows-1252.
    EXPECT_EQ(zel.SetString(job, 8000, "caf\xe9 \x80.htm"), 0);
    // Byte 0x80 is what tells Windows-1252 from ISO-8859-1, where it is a control character.
    // Reading back through the wide and the 8-bit export checks the conversion in both directions.
    EXPECT_EQ(textOf(zel.GetStringW(job, 8000)), u"café €.htm");
    EXPECT_STREQ(zel.GetString(job, 8000), "caf\xe9 \x80.htm");
    EXPECT_STREQ(zel.GetString(job, 8003), "htm");

    EXPECT_EQ(zel.SetString(job, 8002, "one\r\ntwo"), 0);
    EXPECT_STREQ(zel.GetString2(job, 10000, 1), "two");
    EXPECT_EQ(zel.SetString2(config, 11001, 0, "x"), 0);
    EXPECT_STREQ(zel.GetString3(17015), "Lite");
    EXPECT_EQ(zel.SetString3(17006, "4.0"), 0);
    EXPECT_STREQ(zel.GetString3(17006), "4.0");
    // The reference resolves to U+00E9 and is then converted for the 8-bit caller, giving the
    // single byte 0xE9.
    EXPECT_STREQ(zel.GetString5(24005, "&eacute;"), "\xe9");
    EXPECT_STREQ(zel.GetString6(27001, 1), "[CSS]");
    EXPECT_EQ(zel.SetString7(28000, 0, "x"), 0);
    // The name is in lower case here and in mixed case in the wide test, and both set the flag, so
    // the symbol name is matched without regard to case.
    EXPECT_EQ(zel.SetString8(job, 37000, "httpheadercharset", "utf-8"), 0);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 1);

    // The wrappers must keep an empty text apart from no text: 9005 gives "", while the other two
    // pass null through and don't convert it.
    std::string report = reportOf([&] {
        EXPECT_STREQ(zel.GetString(result, 9005), "");
        EXPECT_EQ(zel.GetString(result, 1), nullptr);
        EXPECT_EQ(zel.GetString8(result, 42001, "x"), nullptr);
    });
    EXPECT_EQ(report, "");
    report = reportOf([&] { EXPECT_EQ(zel.GetString4(result, 20000, 0, 0), nullptr); });
    EXPECT_TRUE(has(report, "could not get symbol value")) << report;
}
