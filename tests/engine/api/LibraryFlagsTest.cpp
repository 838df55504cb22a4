// Flag values and the option defaults behind them, through the built library.
#include "ZelLibrary.h"

#include <gtest/gtest.h>

namespace {

// Reads and writes flags on the fixture's configuration, job and result handles, then the
// program-wide flags that need no handle. Some identifiers answer 0 or 1 for the bits in a mask,
// others hand over a whole word and pay no heed to the mask, and both kinds can reach the same
// storage. Refused calls answer negative codes, and reportOf captures the dialogs that go with
// some of them.
class LibraryFlags : public LibraryFixture {};

}

TEST_F(LibraryFlags, NewConfigurationCarriesTheOptionDefaults)
{
    struct Word {
        int id;
        uint32_t value;
    };
    // These identifiers answer the stored word itself, so the mask of 0 passed here does not blank
    // the answer.
    for (Word w : {Word{1008, 0x3701eb17}, Word{1009, 0x3fe0076b}, Word{1010, 0x3ffe000f}, Word{1011, 0x3ffc0005},
                   Word{1012, 32766}, Word{1013, 0x7ffb}, Word{1014, 0x1FFF4}})
        EXPECT_EQ(uint32_t(zel.GetFlag(config, w.id, 0)), w.value) << w.id;

    struct Bit {
        int id;
        uint32_t mask;
        int answer;
    };
    // The bit answers agree with the words above: 0x8000 is set in 0x3701eb17, so 1000 answers 1,
    // and 0x1 is clear in 32766 (0x7ffe), so 1004 answers 0. The wide mask for 1021, 0x3fef8000,
    // leaves out 0x100000, which is asked for separately and is clear.
    for (Bit b : {Bit{1000, 0x8000, 1}, Bit{1003, 0x80, 0}, Bit{1003, 0x4, 1}, Bit{1021, 0x3fef8000, 1},
                  Bit{1021, 0x100000, 0}, Bit{1021, 0x10, 0}, Bit{1035, 0xffff, 1}, Bit{1035, 0x10000, 0},
                  Bit{1022, 0x3fff8001, 1}, Bit{1022, 0x2, 0}, Bit{1004, 0x1, 0}, Bit{1006, 0x4, 1}})
        EXPECT_EQ(zel.GetFlag(config, b.id, b.mask), b.answer) << b.id << " mask " << b.mask;

    EXPECT_EQ(zel.GetFlag(job, 2000, 0x60000), 1);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x10), 0);
    EXPECT_EQ(zel.GetFlag(job, 2002, 0xffffffff), 0);
    EXPECT_EQ(zel.GetFlag(result, 3002, 0), 0);
}

TEST_F(LibraryFlags, FixedAndReservedIdentifiersAnswerTheirConstants)
{
    struct Case {
        int id;
        uint32_t mask;
        int answer;
    };
    // One set bit is enough for a mask of several: with 1004 at 0x7ffe, 0x8002 answers 1 through
    // bit 0x2, while 0x8000 alone answers 0. 1015 and 1028 answer the largest int, whether the
    // mask is empty or full.
    for (Case c : {Case{1004, 0x8002, 1}, Case{1004, 0x8000, 0}, Case{1015, 0, 2147483647},
                   Case{1028, 0xffffffff, 2147483647}, Case{1007, 0, 1}, Case{1029, 0x10000, 1}, Case{1029, 0xffff, 0},
                   Case{1033, 0x4000, 1}, Case{1033, 0x8000, 0}})
        EXPECT_EQ(zel.GetFlag(config, c.id, c.mask), c.answer) << c.id << " mask " << c.mask;
}

TEST_F(LibraryFlags, SettingBitsAndWholeWords)
{
    // 0x40000000 is clear in the default 0x3701eb17, so setting and then clearing it must give
    // back exactly that word; a neighbouring bit touched on the way would show in the 1008 read.
    EXPECT_EQ(zel.SetFlag(config, 1000, 0x40000000, 1), 0);
    EXPECT_EQ(zel.GetFlag(config, 1000, 0x40000000), 1);
    EXPECT_EQ(zel.SetFlag(config, 1000, 0x40000000, 0), 0);
    EXPECT_EQ(uint32_t(zel.GetFlag(config, 1008, 0)), 0x3701eb17u);

    // For a whole word the last argument is the new value and the mask is ignored, hence the odd
    // masks 0xdead and 0xbeef. The bit read through 1000 then sees the same storage: 0x12345678
    // contains 0x10000000.
    EXPECT_EQ(zel.SetFlag(config, 1008, 0xdead, 0x12345678), 0);
    EXPECT_EQ(zel.GetFlag(config, 1008, 0xbeef), 0x12345678);
    EXPECT_EQ(zel.GetFlag(config, 1000, 0x10000000), 1);

    EXPECT_EQ(zel.SetFlag(config, 1004, 0x8000, 1), 0);
    // Bit 0x1 is clear in 32766, so had the lower part of the mask been applied the word would now
    // read 32767.
    EXPECT_EQ(zel.SetFlag(config, 1004, 0x8001, 1), 0) << "a mask with 0x8000 is ignored whole";
    EXPECT_EQ(zel.GetFlag(config, 1012, 0), 32766);

    // Setting bit 16 answers 0 like a success but is not kept, so a caller has to read it back to
    // know. Bit 0x1 of the same identifier is kept.
    EXPECT_EQ(zel.SetFlag(config, 1021, 16, 1), 0);
    EXPECT_EQ(zel.GetFlag(config, 1021, 16), 0);
    EXPECT_EQ(zel.SetFlag(config, 1021, 0x1, 1), 0);
    EXPECT_EQ(zel.GetFlag(config, 1021, 0x1), 1);

    EXPECT_EQ(zel.SetFlag(job, 2000, 0x10, 1), 0);
    EXPECT_EQ(zel.GetFlag(job, 2000, 0x10), 1);
    EXPECT_EQ(zel.SetFlag(job, 2002, 0x8, 1), 0);
    EXPECT_EQ(zel.GetFlag(job, 2002, 0x8), 1);
    // 0x14 is 0x10 plus 0x4. 3002 writes the word whose bits 3000 reads, and status 2 of 3001
    // follows bit 0x4: it turns to 0 once that bit is cleared, with no write to 3001 itself.
    EXPECT_EQ(zel.SetFlag(result, 3002, 0, 0x14), 0);
    EXPECT_EQ(zel.GetFlag(result, 3000, 0x4), 1);
    EXPECT_EQ(zel.GetFlag(result, 3001, 2), 1);
    EXPECT_EQ(zel.SetFlag(result, 3000, 0x4, 0), 0);
    EXPECT_EQ(zel.GetFlag(result, 3001, 2), 0);
    EXPECT_EQ(zel.GetFlag(result, 3001, 1), 0);
    EXPECT_EQ(zel.GetFlag(job, 2001, 1), 0) << "a job of no type is no text job";
}

TEST_F(LibraryFlags, BadIdentifiersAndMasksAnswerTheirCodes)
{
    // The code follows the kind of handle, not the range of the identifier: -3 for a
    // configuration, -4 for a job, -5 for a result. So 1000 on a job gives -4 and 2000 on a
    // configuration gives -3. 2001 and 3001 can be read but not set.
    std::string report = reportOf([&] {
        EXPECT_EQ(zel.SetFlag(config, 1040, 1, 1), -3);
        EXPECT_EQ(zel.GetFlag(config, 999, 1), -3);
        EXPECT_EQ(zel.GetFlag(job, 2003, 1), -4);
        EXPECT_EQ(zel.SetFlag(job, 2001, 1, 1), -4);
        EXPECT_EQ(zel.GetFlag(result, 3003, 1), -5);
        EXPECT_EQ(zel.SetFlag(result, 3001, 1, 1), -5);
        EXPECT_EQ(zel.GetFlag(job, 1000, 1), -4);
        EXPECT_EQ(zel.GetFlag(config, 2000, 1), -3);
    });
    EXPECT_TRUE(has(report, "bad value identifier parameter passed to function")) << report;
    EXPECT_TRUE(has(report, "DLL error in ZELSetFlag()"));
    EXPECT_TRUE(has(report, "DLL error in ZELGetFlag()"));

    // Here the identifier is known and the mask of 0 is what is refused; the same call with mask 1
    // is accepted below.
    report = reportOf([&] { EXPECT_EQ(zel.SetFlag(config, 1007, 0, 1), -6); });
    EXPECT_TRUE(has(report, "bad flag for value identifier parameter passed to function")) << report;

    report = reportOf([&] {
        EXPECT_EQ(zel.GetFlag(job, 2001, 2), -6);
        EXPECT_EQ(zel.GetFlag(result, 3001, 3), -7);
        EXPECT_EQ(zel.SetFlag(config, 1016, 1, 1), 0);
        EXPECT_EQ(zel.SetFlag(config, 1033, 1, 1), 0);
        EXPECT_EQ(zel.SetFlag(config, 1007, 1, 1), 0);
    });
    EXPECT_EQ(report, "") << "these answer without a dialog";
}

TEST_F(LibraryFlags, UnavailableFeaturesShowANoticeAndStoreNothing)
{
    struct Case {
        int id;
        uint32_t mask;
        const char *notice;
    };
    for (Case c : {Case{1029, 1, "HTML Tidy is not available."}, Case{1030, 1, "Nsgmls is not available."},
                   Case{1031, 1, "PHP support is not available."},
                   Case{1032, 0x10000, "JavaScript linting is not available."},
                   Case{1034, 0x20000, "Search engine messages are not available."},
                   Case{1021, 0x100000, "Accessibility checking is not available."}}) {
        // The call answers 0 even though the feature is refused, so the notice and the unchanged
        // flag are the only signs of it.
        std::string report = reportOf([&] { EXPECT_EQ(zel.SetFlag(config, c.id, c.mask, 1), 0); });
        EXPECT_TRUE(has(report, "ZEL Tagwarden: Not Available")) << c.id << report;
        EXPECT_TRUE(has(report, c.notice)) << c.id;
        EXPECT_EQ(reportOf([&] { zel.SetFlag(config, c.id, c.mask, 0); }), "") << "clearing shows nothing";
    }
    EXPECT_EQ(zel.GetFlag(config, 1021, 0x100000), 0);
    EXPECT_EQ(zel.GetFlag(config, 1029, 1), 0);
}

TEST_F(LibraryFlags, ProgramWideFlagsAndReservedIdentifiers)
{
    EXPECT_EQ(zel.GetFlag2(26000, 0x100), 0) << "no options file beside the program";
    EXPECT_EQ(zel.SetFlag2(26000, 4, 1), 0);
    EXPECT_EQ(zel.GetFlag2(26000, 4), 1);
    EXPECT_EQ(zel.SetFlag2(26000, 4, 0), 0);
    EXPECT_EQ(zel.GetFlag2(26000, 4), 0);
    EXPECT_EQ(zel.SetFlag6(39000, 1, 2, 3), 0);
    // An identifier that SetFlag takes, such as 1000, is unknown to SetFlag2, and with no handle
    // to tell kinds apart these three refusals share the code -3.
    std::string report = reportOf([&] {
        EXPECT_EQ(zel.GetFlag2(26001, 1), -3);
        EXPECT_EQ(zel.SetFlag2(1000, 1, 1), -3);
        EXPECT_EQ(zel.SetFlag6(39001, 0, 0, 0), -3);
    });
    EXPECT_TRUE(has(report, "DLL error in ZELGetFlag2()")) << report;
    EXPECT_TRUE(has(report, "DLL error in ZELSetFlag2()"));
    EXPECT_TRUE(has(report, "DLL error in ZELSetFlag6()"));
}
