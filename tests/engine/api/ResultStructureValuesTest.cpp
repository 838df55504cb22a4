// A result's tag count table and structure lines as the integer and string
// exports read them, from a structure store fed the way a run feeds it.
#include "tests/engine/model/StructureFeeder.h"

#include "ResultFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the result an empty structure store, bound to the result's own error counts, which each
// test then feeds with tags.
class ResultStructureValues : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        result->structure.reset(new StructureStoreW(&result->errors));
        result->structure->reset(&result->errors);
    }
};

}

TEST_F(ResultStructureValues, TagCountEntriesInNameOrder)
{
    // A name opens a tag and a name after a slash closes it. The second p is never closed, so p is
    // expected as 2 opened, 1 closed and 2 in total. br needs no end tag and is counted in the
    // total alone.
    structure::Feeder(*result->structure).feed(u"html body p /p p br /body /html");
    ASSERT_EQ(ZELGetIntegerEZ(handle, 6006), 4);
    struct Entry {
        const char16_t *name;
        int opened, closed, total;
    };
    // The order is by name, not by first appearance: html is fed first but comes third. Entries
    // are indexed from 0, unlike messages.
    const Entry entries[] = {{u"body", 1, 1, 1}, {u"br", 0, 0, 1}, {u"html", 1, 1, 1}, {u"p", 2, 1, 2}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(textOf(ZELGetString2W(handle, 12003, n)), entries[n].name) << n;
        EXPECT_EQ(get2(15006, n), entries[n].opened) << n;
        EXPECT_EQ(get2(15007, n), entries[n].closed) << n;
        EXPECT_EQ(get2(15009, n), entries[n].total) << n;
    }
    testing::internal::CaptureStderr();
    int32_t v = 0;
    // Index 4 is one past the four entries, and the integer export refuses it with -6 instead of
    // answering -1 as the structure lines do.
    EXPECT_EQ(ZELGetInteger2(handle, 15007, 4, &v), -6);
    EXPECT_EQ(ZELGetString2W(handle, 12003, -1), nullptr);
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("bad index for ZELRESULTTAGCOUNTOPEN"), std::string::npos) << report;
    EXPECT_NE(report.find("bad index for ZELRESULTTAGCOUNTTAGNAME"), std::string::npos) << report;
}

TEST_F(ResultStructureValues, StructureLinesCarryTheirSourcePlaceAndLevel)
{
    structure::Feeder(*result->structure).feed(u"html body p /p /body /html");
    EXPECT_EQ(get2(15010, 0), -1) << "no structure text built yet";
    // Tags alone are not enough: this call writes the lines into the result, and until then their
    // places read -1.
    ASSERT_EQ(result->structure->buildStructureText(result->structureLines, 4), 1);
    EXPECT_EQ(ZELGetIntegerEZ(handle, 6004), 7);
    // Each level puts one "| " in front, so p at level 2 has two.
    EXPECT_EQ(textOf(ZELGetString2W(handle, 12002, 2)), u"| | <p> ");
    struct Line {
        int index, line, charLocation, level;
    };
    for (Line l : {Line{0, 1, 2, 0}, Line{1, 2, 2, 1}, Line{2, 3, 2, 2}, Line{3, 4, 3, 2}, Line{5, 6, 3, 0}}) {
        EXPECT_EQ(get2(15010, l.index), l.line) << l.index;
        EXPECT_EQ(get2(15011, l.index), l.charLocation) << l.index;
        EXPECT_EQ(get2(15012, l.index), l.level) << l.index;
    }
    // There are seven lines, so 7 is the first index past the end.
    EXPECT_EQ(get2(15010, 7), -1);
    EXPECT_EQ(ZELSetInteger(handle, 6021, 1), 0);
    EXPECT_EQ(ZELGetIntegerEZ(handle, 6006), 3) << "compacting keeps the table";
}
