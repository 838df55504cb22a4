// Integer values through the built library: the six families, their
// constants, setters, refusals and the reports that go with them.
#include "ZelLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts the return code and the out-value of one call into a pair, so a single comparison checks
// both and a failure message shows both.
class LibraryIntegers : public LibraryFixture {
protected:
    // The answer and the out-value of a plain or indexed getter.
    std::pair<int, int> get(int handle, int id)
    {
        // 12345 is not an expected value in these tests, so a getter that answers 0 without
        // writing its out-value is caught. Refused indexed reads are expected to write -1 over it.
        int32_t v = 12345;
        int code = zel.GetInteger(handle, id, &v);
        return {code, v};
    }
    std::pair<int, int> get2(int handle, int id, int index)
    {
        int32_t v = 12345;
        int code = zel.GetInteger2(handle, id, index, &v);
        return {code, v};
    }
};

using Answer = std::pair<int, int>;

}

TEST_F(LibraryIntegers, GettersAnswerTheirDefaultsAndConstants)
{
    struct Case {
        int *handle;
        int id;
        int value;
    };
    // Each row passes only if the call answers 0 and also writes the value: 4000 needs exactly {0,
    // 60}. Rows with -1 still need code 0, so here -1 is a value that was read and not a failure.
    for (Case c : {Case{&config, 4000, 60}, Case{&config, 4001, 20}, Case{&config, 4002, 20},
                   Case{&config, 4003, 32766}, Case{&config, 4005, -1}, Case{&config, 4006, -1},
                   Case{&config, 4007, -1}, Case{&config, 4008, 1}, Case{&config, 4009, -1}, Case{&config, 4010, 20},
                   Case{&config, 4013, 20}, Case{&job, 5000, 2}, Case{&job, 5001, -1}, Case{&job, 5004, -1},
                   Case{&job, 5005, 0x60000}, Case{&job, 5006, 0}, Case{&job, 5007, 1024}, Case{&job, 5008, -1},
                   Case{&result, 6000, 0}, Case{&result, 6001, 0}, Case{&result, 6002, 0}, Case{&result, 6003, 0},
                   Case{&result, 6004, 0}, Case{&result, 6006, 0}, Case{&result, 6007, 0}, Case{&result, 6008, 0},
                   Case{&result, 6009, 0}, Case{&result, 6016, 0}, Case{&result, 6020, 0}})
        EXPECT_EQ(get(*c.handle, c.id), Answer(0, c.value)) << c.id;

    // A stored -1 and a failure look alike through the EZ form.
    EXPECT_EQ(zel.GetIntegerEZ(config, 4007), -1);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4000), 60);
    // The index is 7 here and 123 in the test of indexed values, with the answer 5 both times:
    // 13000 does not depend on it.
    EXPECT_EQ(zel.GetInteger2EZ(config, 13000, 7), 5);

    struct Global {
        int id;
        intptr_t value;
    };
    // This family takes no handle and writes a pointer-wide value, hence intptr_t in the table and
    // in the out-variable.
    for (Global g : {Global{16000, 100211}, Global{16001, 0}, Global{16002, 0}, Global{16005, -1}, Global{16007, 0},
                     Global{16009, 3}, Global{16010, 0}, Global{16012, -1}, Global{16013, -1}, Global{16016, 0},
                     Global{16019, -1}, Global{16029, 0}}) {
        // Set again in each turn, so a value left by the previous row cannot pass for this one.
        intptr_t v = 12345;
        EXPECT_EQ(zel.GetInteger3(g.id, &v), 0) << g.id;
        EXPECT_EQ(v, g.value) << g.id;
    }
    // The value moves with the calendar, so only a lower bound can be checked.
    EXPECT_GT(zel.GetInteger3EZ(16027), 700000) << "today's day number";
    int32_t v = 0;
    // v starts at 0, so the -1 checked next must have been written by the call.
    EXPECT_EQ(zel.GetInteger6(30001, 0, &v), 0);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(zel.GetInteger6EZ(30000, 0), -1);
    EXPECT_EQ(zel.SetInteger6(29000, 1, 2), 0);
}

TEST_F(LibraryIntegers, SettersChangeWhatTheGettersRead)
{
    EXPECT_EQ(zel.SetInteger(config, 4000, 75), 0);
    EXPECT_EQ(zel.SetInteger(config, 4001, 3), 0);
    // The setter answers 0 for 4007, yet the getter still reads -1 below. A 0 from a setter does
    // not prove that the value changed.
    EXPECT_EQ(zel.SetInteger(config, 4007, 9), 0);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4000), 75);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4001), 3);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4007), -1);

    EXPECT_EQ(zel.SetInteger(job, 5001, 6), 0);
    EXPECT_EQ(zel.SetInteger(job, 5007, 0x21), 0);
    // 5005 starts as 0x60000, and flag group 2000 reads the same word. Adding bits would give
    // 0x60010 and leave the mask 0x60000 set; replacing gives 0x10, so the flag reads 0.
    EXPECT_EQ(zel.SetInteger(job, 5005, 0x10), 0);
    EXPECT_EQ(zel.GetIntegerEZ(job, 5001), 6);
    EXPECT_EQ(zel.GetIntegerEZ(job, 5007), 0x21);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x60000), 0) << "5005 replaces the whole word";

    // The code page carries the Unicode bit of the job flags with it.
    EXPECT_EQ(zel.SetInteger(job, 5008, 65001), 0);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 1);
    // The second code page has to take the bit away again. Checking only 65001 would miss a setter
    // that can set the bit but not clear it.
    EXPECT_EQ(zel.SetInteger(job, 5008, 1252), 0);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x800000), 0);
    EXPECT_EQ(zel.GetIntegerEZ(job, 5008), 1252);

    // Only 0 empties the source document.
    EXPECT_EQ(zel.SetStringW(job, 8002, u"a\nb\n"), 0);
    // Two lines, not three: the line break at the end does not open another line.
    EXPECT_EQ(zel.GetIntegerEZ(job, 5006), 2);
    // 5003 and 5009 accept 1 with code 0, and the line count of 5006 stays 2, which shows that the
    // document was left alone.
    EXPECT_EQ(zel.SetInteger(job, 5003, 1), 0);
    EXPECT_EQ(zel.SetInteger(job, 5009, 1), 0);
    EXPECT_EQ(zel.GetIntegerEZ(job, 5006), 2);
    EXPECT_EQ(zel.SetInteger(job, 5003, 0), 0);
    EXPECT_EQ(zel.GetIntegerEZ(job, 5006), 0);

    // A window handle wider than 32 bits comes back whole.
    const intptr_t window = intptr_t(0x7f12345678);
    // The value needs 39 bits. Passed through a 32-bit integer anywhere on the way, it would come
    // back as 0x12345678.
    EXPECT_EQ(zel.SetInteger3(16008, window), 0);
    EXPECT_EQ(zel.GetInteger3EZ(16008), window);
    // The setter takes no handle, so the value belongs to no single configuration. It is put back
    // to 0 to leave no made-up window behind.
    EXPECT_EQ(zel.SetInteger3(16008, 0), 0);
}

TEST_F(LibraryIntegers, StoreStateBitsNeedAStoreAndLeaveTheLineLength)
{
    // Must run before the version is asked below, since that call creates the store. Without a
    // store the setter answers 0 and 4006 goes on reading -1.
    EXPECT_EQ(zel.SetInteger(config, 4006, 4), 0) << "no store yet: nothing to change";
    EXPECT_EQ(zel.GetIntegerEZ(config, 4006), -1);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4000), 60);

    // An assertion that stops the test, as everything after it needs the store. With it, 4005 goes
    // from -1 to 1 and 4006 from -1 to 0.
    ASSERT_NE(zel.GetStringW(config, 7001), nullptr) << "asking the version makes the store";
    EXPECT_EQ(zel.GetIntegerEZ(config, 4005), 1);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4006), 0);
    EXPECT_EQ(zel.SetInteger(config, 4006, 4), 0);
    // Bits add up here, unlike 5005 of the job: 0, then 4, then 4 | 1 = 5. A setter that replaced
    // the word would leave 1.
    EXPECT_EQ(zel.SetInteger(config, 4006, 1), 0);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4006), 5);
    EXPECT_EQ(zel.GetIntegerEZ(config, 4000), 60);
}

TEST_F(LibraryIntegers, OutputLinesCanBeCollapsedAndDecoded)
{
    // Each call to 9000 appends one line, empty ones included, so the six calls make a count of 6.
    // The line with a single space is there to show that it counts as blank.
    for (const char16_t *line : {u"&lt;p&gt;", u"", u" ", u"b", u"", u""})
        ASSERT_EQ(zel.SetStringW(result, 9000, line), 0);
    EXPECT_EQ(zel.GetIntegerEZ(result, 6002), 6);
    EXPECT_EQ(zel.SetInteger(result, 6015, 2), 0);
    // The empty line and the space line shrink to one and the two empty lines at the end go. Three
    // lines are dropped and three stay, so the answer 3 fits both counts.
    EXPECT_EQ(zel.SetInteger(result, 6015, 1), 3) << "one blank line of the run stays, the trailing ones go";
    EXPECT_EQ(zel.GetIntegerEZ(result, 6002), 3);
    // Lines count from 0: the markup is 0, the blank line that stayed is 1 and "b" is 2.
    EXPECT_EQ(std::u16string(zel.GetString2W(result, 12000, 2)), u"b");

    // The value chooses the action: 2 leaves the entities as they are, 1 turns them into
    // characters in the stored line.
    EXPECT_EQ(zel.SetInteger(result, 6017, 2), 0);
    EXPECT_EQ(std::u16string(zel.GetString2W(result, 12000, 0)), u"&lt;p&gt;");
    EXPECT_EQ(zel.SetInteger(result, 6017, 1), 0);
    EXPECT_EQ(std::u16string(zel.GetString2W(result, 12000, 0)), u"<p>");
    EXPECT_EQ(zel.SetInteger(result, 6021, 1), 0);
    EXPECT_EQ(zel.GetIntegerEZ(result, 6002), 3);
}

TEST_F(LibraryIntegers, RefusedIdentifiersAnswerTheirCodesWithAReport)
{
    // set chooses between SetInteger and GetInteger, because many identifiers work in one
    // direction only: 4003 can be read but not set, 5003 can be set but not read.
    struct Case {
        int *handle;
        int id;
        bool set;
        int code;
    };
    // The code follows the kind of handle, not the identifier: configurations answer -3, jobs -4
    // and results -5. So 5000 on a configuration gives -3, and 4000 on a job gives -4.
    for (Case c : {Case{&config, 4003, true, -3}, Case{&config, 4004, false, -3}, Case{&config, 4005, true, -3},
                   Case{&config, 4008, true, -3}, Case{&config, 4011, true, -3}, Case{&config, 3999, false, -3},
                   Case{&config, 5000, false, -3}, Case{&job, 5002, false, -4}, Case{&job, 5003, false, -4},
                   Case{&job, 5009, false, -4}, Case{&job, 5006, true, -4}, Case{&job, 4000, true, -4},
                   Case{&result, 6005, false, -5}, Case{&result, 6000, true, -5}, Case{&result, 6009, true, -5},
                   Case{&result, 6015, false, -5}, Case{&result, 6022, false, -5}}) {
        // reportOf runs the calls and returns the text they reported, so the code is checked
        // inside the lambda and the message after it.
        std::string report = reportOf([&] {
            int32_t v = 0;
            EXPECT_EQ(c.set ? zel.SetInteger(*c.handle, c.id, 1) : zel.GetInteger(*c.handle, c.id, &v), c.code)
                << c.id;
        });
        EXPECT_TRUE(has(report, "bad value identifier parameter passed to function")) << c.id << report;
    }

    std::string report = reportOf([&] {
        int32_t v = 0;
        intptr_t w = 0;
        // 77 and -1 name no handle, which answers -2 in both handle families. The families without
        // a handle answer -3 for an identifier they refuse.
        EXPECT_EQ(zel.GetInteger(77, 4000, &v), -2);
        EXPECT_EQ(zel.SetInteger(-1, 4000, 1), -2);
        EXPECT_EQ(zel.GetInteger2EZ(77, 15000, 1), -2);
        EXPECT_EQ(zel.SetInteger3(16000, 1), -3);
        EXPECT_EQ(zel.GetInteger3(16006, &w), -3);
        EXPECT_EQ(zel.GetInteger3(16020, &w), -3);
        EXPECT_EQ(zel.SetInteger3(16027, 1), -3);
        EXPECT_EQ(zel.GetInteger5W(25013, u"x", &v), -3);
        EXPECT_EQ(zel.GetInteger6(30002, 0, &v), -3);
        EXPECT_EQ(zel.SetInteger6(29001, 0, 0), -3);
    });
    EXPECT_TRUE(has(report, "bad handle")) << report;
    // One text collects the reports of all the calls above, so each check looks for the name of
    // one exported function in it.
    EXPECT_TRUE(has(report, "DLL error in ZELSetInteger3()"));
    EXPECT_TRUE(has(report, "DLL error in ZELGetInteger5W()"));
    EXPECT_TRUE(has(report, "DLL error in ZELSetInteger6()"));

    // These setters have nothing to do but are not errors: they answer 0 and report nothing. 16006
    // is refused for reading above and accepted for setting here.
    report = reportOf([&] {
        EXPECT_EQ(zel.SetInteger3(16001, 5), 0);
        EXPECT_EQ(zel.SetInteger3(16030, 5), 0);
        EXPECT_EQ(zel.SetInteger3(16006, 1), 0) << "no window to hide";
        EXPECT_EQ(zel.SetInteger(config, 4004, 1), 0) << "no application on this thread: nothing to show";
        EXPECT_EQ(zel.SetInteger(result, 6005, 1), 0);
    });
    EXPECT_EQ(report, "") << "ignored identifiers answer without a dialog";
}

TEST_F(LibraryIntegers, NullOutPointersAnswerEachFamilysCode)
{
    std::string report = reportOf([&] {
        // The identifiers are in range, so the missing pointer alone is refused. The code differs
        // by family, while the wide and narrow forms of one family agree.
        EXPECT_EQ(zel.GetInteger(config, 4000, nullptr), -6);
        EXPECT_EQ(zel.GetInteger2(result, 15000, 1, nullptr), -8);
        EXPECT_EQ(zel.GetInteger3(16000, nullptr), -4);
        EXPECT_EQ(zel.GetInteger4W(config, 21005, u"color", nullptr), -7);
        EXPECT_EQ(zel.GetInteger4(config, 21005, "color", nullptr), -7);
        EXPECT_EQ(zel.GetInteger5W(25008, u"text/html", nullptr), -4);
        EXPECT_EQ(zel.GetInteger5(25008, "text/html", nullptr), -4);
        EXPECT_EQ(zel.GetInteger6(30000, 0, nullptr), -4);
    });
    EXPECT_TRUE(has(report, "value pointer is NULL")) << report;
    EXPECT_TRUE(has(report, "DLL error in ZELGetInteger2()"));
    EXPECT_TRUE(has(report, "DLL error in ZELGetInteger6()"));
    // Both the identifier and the pointer are bad here. The answer is -3 instead of -4, and the
    // report must not mention NULL.
    EXPECT_EQ(reportOf([&] { EXPECT_EQ(zel.GetInteger5W(25020, u"x", nullptr), -3); }).find("NULL"),
              std::string::npos)
        << "the range is checked before the pointer";
}

TEST_F(LibraryIntegers, IndexedValuesOfConfigurationsAndJobs)
{
    // Indexes such as 123, -4 and 99 are accepted, since these three values do not use the index.
    EXPECT_EQ(get2(config, 13000, 123), Answer(0, 5));
    EXPECT_EQ(get2(config, 13001, -4), Answer(0, 1));
    EXPECT_EQ(get2(config, 13002, 99), Answer(0, 1));
    // A setter for a feature this edition lacks answers 0 but still shows a message, so both the
    // code and the report are checked.
    std::string report = reportOf([&] { EXPECT_EQ(zel.SetInteger2(config, 13000, 1, 0), 0); });
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Not Available")) << report;
    EXPECT_TRUE(has(report, "Not available in this edition."));
    EXPECT_TRUE(has(report, "message-ID feature"));

    report = reportOf([&] {
        EXPECT_EQ(zel.SetInteger2(config, 13002, 1, 0), -3);
        EXPECT_EQ(get2(config, 13003, 0).first, -3);
        EXPECT_EQ(get2(job, 10000, 0).first, -4);
        EXPECT_EQ(zel.SetInteger2(job, 15001, 1, 2), -4);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELSetInteger2()")) << report;
    EXPECT_TRUE(has(report, "DLL error in ZELGetInteger2()"));
}

TEST_F(LibraryIntegers, IndexedResultValuesWithoutMessagesOrEngine)
{
    std::string quiet = reportOf([&] {
        // Messages count from 1: there is never a message 0.
        EXPECT_EQ(get2(result, 15001, 0), Answer(0, -1));
        // A message that does not exist is no error: the code is 0, the value is -1 and nothing is
        // reported. 15017 below is the exception, with the value 1.
        for (int id : {15000, 15002, 15003, 15004, 15005, 15013, 15014, 15018})
            EXPECT_EQ(get2(result, id, 1), Answer(0, -1)) << id;
        EXPECT_EQ(get2(result, 15017, 1), Answer(0, 1));
        EXPECT_EQ(get2(result, 15015, 3), Answer(0, -1));
        EXPECT_EQ(get2(result, 15010, 0), Answer(0, -1));
        EXPECT_EQ(get2(result, 15012, 0), Answer(0, -1));
        // 0 and 10 are the two ends of the accepted range. The table below tries -1 and 11, just
        // outside it, and expects -6.
        EXPECT_EQ(get2(result, 15016, 0), Answer(0, 0));
        EXPECT_EQ(get2(result, 15016, 10), Answer(0, 0));
    });
    EXPECT_EQ(quiet, "");

    struct Bad {
        int id;
        int index;
        int code;
        const char *text;
    };
    for (Bad b : {Bad{15016, 11, -6, "bad index for ZELRESULTSTATCOUNTER"},
                  Bad{15016, -1, -6, "bad index for ZELRESULTSTATCOUNTER"},
                  Bad{15006, 0, -6, "bad index for ZELRESULTTAGCOUNTOPEN or ZELRESULTTAGCOUNTCLOSE"},
                  Bad{15009, 0, -6, "bad index for ZELRESULTTAGCOUNTOPEN or ZELRESULTTAGCOUNTCLOSE"},
                  Bad{15008, 0, -7, "could not get value count"},
                  Bad{15019, 1, -5, "bad value identifier parameter passed to function"}}) {
        // The value must be -1, not the 12345 that get2 starts with: a refused indexed read still
        // writes its out-value.
        std::string report = reportOf([&] { EXPECT_EQ(get2(result, b.id, b.index), Answer(b.code, -1)) << b.id; });
        EXPECT_TRUE(has(report, b.text)) << b.id << report;
    }

    // 15001 and 15002 can both be read but not set, and both answer -5. Only the text of the
    // report tells the two refusals apart.
    std::string report = reportOf([&] { EXPECT_EQ(zel.SetInteger2(result, 15001, 1, 5), -5); });
    EXPECT_TRUE(has(report, "bad index for ZELRESULTMSGLINE")) << report;
    report = reportOf([&] { EXPECT_EQ(zel.SetInteger2(result, 15002, 1, 5), -5); });
    EXPECT_TRUE(has(report, "bad value identifier")) << report;
}

TEST_F(LibraryIntegers, ContentTypesAndTypefacesByName)
{
    struct Case {
        int id;
        const char16_t *name;
        int answer;
    };
    // Case does not matter, but the whole name has to match: "TEXT/CSS" is accepted and
    // "text/css;" is not. A null or empty name is an ordinary question with the answer 0, and
    // 25000 and 25007 answer -1 with code 0.
    for (Case c : {Case{25008, u"Image/png", 0}, Case{25008, u"image/svg+xml", 1}, Case{25008, u"text/vbscript", 0},
                   Case{25008, u"TEXT/VBSCRIPT;x", 0}, Case{25008, u"application/x-javascript", 1},
                   Case{25008, u"APPLICATION/XHTML+XML", 1}, Case{25008, u"video/mp4", 0},
                   Case{25008, u"multipart/related", 0}, Case{25008, u"text/html", 1}, Case{25008, u"", 0},
                   Case{25008, nullptr, 0}, Case{25009, u"Text/JavaScript", 1}, Case{25009, u"text/ecmascript", 0},
                   Case{25010, u"TEXT/CSS", 1}, Case{25010, u"text/css;", 0}, Case{25012, u"text/vbscript", 1},
                   Case{25012, u"text/javascript1.5", 1}, Case{25012, u"text/javascript1.6", 0},
                   Case{25012, u"application/x-ns-proxy-autoconfig", 1}, Case{25012, u"text/css", 0},
                   Case{25004, u"a.png", 0}, Case{25000, u"x", -1}, Case{25007, u"x", -1},
                   Case{25011, u"Times New Roman", 1}, Case{25011, u"serif", 1}, Case{25011, u"no such face", 0},
                   Case{25011, u"", 0}, Case{25011, nullptr, 0}}) {
        int32_t v = 12345;
        EXPECT_EQ(zel.GetInteger5W(c.id, c.name, &v), 0);
        EXPECT_EQ(v, c.answer) << c.id;
        EXPECT_EQ(zel.GetInteger5EZW(c.id, c.name), c.answer) << c.id;
    }
    // With a configuration handle, 21000, 21001 and 21002 give the answers that 25008, 25009 and
    // 25010 give for the same names.
    EXPECT_EQ(zel.GetInteger4EZW(config, 21000, u"image/svg+xml"), 1);
    EXPECT_EQ(zel.GetInteger4EZW(config, 21000, u"image/gif"), 0);
    EXPECT_EQ(zel.GetInteger4EZW(config, 21001, u"text/javascript"), 1);
    EXPECT_EQ(zel.GetInteger4EZW(config, 21001, u"text/css"), 0);
    EXPECT_EQ(zel.GetInteger4EZW(config, 21002, u"text/css"), 1);
    EXPECT_EQ(zel.GetInteger5EZ(25008, "image/svg+xml"), 1);
    EXPECT_EQ(zel.GetInteger5EZ(25008, nullptr), 0);
}

TEST_F(LibraryIntegers, CssPropertyNamesWithAndWithoutVendorPrefixes)
{
    // known is the answer of 21005, which takes the name as it stands; anyVendor is the answer of
    // 21006, which first drops a vendor prefix.
    struct Case {
        const char16_t *name;
        int known;
        int anyVendor;
    };
    // For "-WEBKIT-border-radius" 21005 finds nothing, while 21006 drops the prefix and finds
    // border-radius. Only one prefix goes, so "-webkit--webkit-color" leaves "-webkit-color" and
    // fails. The prefix -ms- is not dropped, and "moz-color" lacks the leading hyphen.
    for (Case c : {Case{u"-WEBKIT-border-radius", 0, 1}, Case{u"Border-Radius", 1, 1}, Case{u"-moz-color", 0, 1},
                   Case{u"-o-zoom", 0, 1}, Case{u"-khtml-opacity", 0, 1}, Case{u"-ms-zoom", 0, 0},
                   Case{u"-moz-", 0, 0}, Case{u"moz-color", 0, 0}, Case{u"-webkit--webkit-color", 0, 0},
                   Case{u"ascent", 1, 1}, Case{u"zoom", 1, 1}, Case{u"colour", 0, 0}, Case{u"", 0, 0},
                   Case{nullptr, 0, 0}}) {
        EXPECT_EQ(zel.GetInteger4EZW(config, 21005, c.name), c.known);
        EXPECT_EQ(zel.GetInteger4EZW(config, 21006, c.name), c.anyVendor);
    }
    int32_t v = 0;
    EXPECT_EQ(zel.GetInteger4(config, 21006, "-Moz-Box-Shadow", &v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(zel.GetInteger4EZ(config, 21005, "-Moz-Box-Shadow"), 0);
}

TEST_F(LibraryIntegers, NamedValuesOfOtherHandlesAndTheSetter)
{
    EXPECT_EQ(zel.GetInteger4EZW(config, 21004, u"anything"), 1);
    // Tag names come from the store, so even "p" is unknown here. The last test of this file asks
    // the same with a store and gets 1.
    EXPECT_EQ(zel.GetInteger4EZW(config, 21003, u"p"), 0) << "no configuration store";
    EXPECT_EQ(zel.GetInteger4EZW(config, 21007, u"p"), 0);
    std::string report = reportOf([&] { EXPECT_EQ(zel.SetInteger4W(config, 21004, 0, 0), 0); });
    EXPECT_TRUE(has(report, "message disabling feature")) << report;

    struct Bad {
        int *handle;
        int id;
        int code;
        const char *text;
    };
    // 21005 is valid for a configuration only. 23000 is accepted for a result but fails later,
    // with its own code and text.
    for (Bad b : {Bad{&config, 21008, -3, "bad value identifier"}, Bad{&job, 21005, -4, "bad value identifier"},
                  Bad{&result, 21005, -5, "bad value identifier"},
                  Bad{&result, 23000, -6, "could not get symbol index"}}) {
        // This EZ form returns the failure code itself, which the ordinary answers 0 and 1 cannot
        // be mistaken for.
        report = reportOf([&] { EXPECT_EQ(zel.GetInteger4EZW(*b.handle, b.id, u"x"), b.code) << b.id; });
        EXPECT_TRUE(has(report, b.text)) << b.id << report;
    }
    report = reportOf([&] {
        EXPECT_EQ(zel.SetInteger4W(config, 21005, 0, 0), -3);
        EXPECT_EQ(zel.SetInteger4W(job, 21004, 0, 0), -4);
        EXPECT_EQ(zel.SetInteger4W(99, 21004, 0, 0), -2);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELSetInteger4W()")) << report;
}

// Does not use the fixture, because its configuration has no store at first and these answers need
// one.
TEST(LibraryIntegersLoaded, TagNamesOfTheDefaultConfiguration)
{
    // Declared before the library, so it is destroyed after it.
    FreshUser user;
    ZelLibrary zel;
    ASSERT_TRUE(zel.load());
    int config = zel.GetNewHandle(1 | 8 | 0x10);
    ASSERT_GE(config, 0);
    // Shows that this handle has its store from the start; the fixture's configuration reads -1
    // here.
    EXPECT_EQ(zel.GetIntegerEZ(config, 4005), 1);
    struct Case {
        const char16_t *name;
        int hasEndTag;
        int isTag;
    };
    // A 0 from 21003 alone does not mean an unknown name: "img" and "br" are tags without an end
    // tag. Only 21007 tells them from "nosuchelement".
    for (Case c : {Case{u"p", 1, 1}, Case{u"TABLE", 1, 1}, Case{u"img", 0, 1}, Case{u"br", 0, 1},
                   Case{u"nosuchelement", 0, 0}, Case{u"", 0, 0}}) {
        EXPECT_EQ(zel.GetInteger4EZW(config, 21003, c.name), c.hasEndTag);
        EXPECT_EQ(zel.GetInteger4EZW(config, 21007, c.name), c.isTag);
    }
}
