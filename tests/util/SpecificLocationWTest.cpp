/*
 * Checks how a source location is filled in, reset, copied and moved along its line. A small
 * builder sets line, column and marked length, and the tests read the public fields back. In these
 * fields -1 means unset, and the text is a separate object that is null on a fresh location.
 */
#include "util/SpecificLocationW.h"

#include <gtest/gtest.h>
#include <string>

namespace {

SpecificLocationW at(int line, int column, int marked = -1)
{
    SpecificLocationW l;
    l.line = line;
    l.charLocation = column;
    l.markedLength = marked;
    return l;
}

}

TEST(SpecificLocationW, StartsUnsetAndResetsToLineOne)
{
    SpecificLocationW l;
    EXPECT_EQ(l.line, -1);
    EXPECT_EQ(l.charLocation, -1);
    EXPECT_EQ(l.markedLength, -1);
    EXPECT_EQ(l.secondLine, -1);
    EXPECT_EQ(l.extraValue, -1);
    EXPECT_EQ(l.kind, 255);
    EXPECT_EQ(l.text, nullptr);

    l = at(7, 9, 4);
    l.ensureText().setString(u"note");
    l.reset(0);
    EXPECT_EQ(l.line, 1);
    EXPECT_EQ(l.secondLine, 1);
    EXPECT_EQ(l.charLocation, -1);
    EXPECT_EQ(l.markedLength, -1);
    EXPECT_EQ(l.kind, 255);
    ASSERT_NE(l.text, nullptr);
    EXPECT_EQ(l.text->getStringLength(), 0u);

    // A non-zero argument is stored as the kind, while reset(0) above left it at 255; resetEx(1,
    // 0) puts both lines back to -1 and keeps the 3.
    l.reset(3);
    EXPECT_EQ(l.kind, 3);
    l.resetEx(1, 0);
    EXPECT_EQ(l.line, -1);
    EXPECT_EQ(l.secondLine, -1);
    EXPECT_EQ(l.kind, 3);
}

TEST(SpecificLocationW, AssignmentCopiesTextDeeplyButNotTheKind)
{
    SpecificLocationW from = at(3, 4, 5);
    from.secondLine = 6;
    from.extraValue = 7;
    from.kind = 2;
    from.ensureText().setString(u"&foo;");

    SpecificLocationW to;
    to = from;
    EXPECT_EQ(to.line, 3);
    EXPECT_EQ(to.charLocation, 4);
    EXPECT_EQ(to.markedLength, 5);
    EXPECT_EQ(to.secondLine, 6);
    EXPECT_EQ(to.extraValue, 7);
    EXPECT_EQ(to.kind, 255);
    ASSERT_NE(to.text, nullptr);
    EXPECT_NE(to.text.get(), from.text.get());
    EXPECT_EQ(std::u16string(to.text->getString()), u"&foo;");

    SpecificLocationW plain = at(1, 1);
    to = plain;
    EXPECT_EQ(to.text, nullptr);

    SpecificLocationW &self = from;
    from = self;
    EXPECT_EQ(std::u16string(from.text->getString()), u"&foo;");

    SpecificLocationW clone(from);
    EXPECT_EQ(clone.kind, 2);
    EXPECT_NE(clone.text.get(), from.text.get());
}

TEST(SpecificLocationW, SetCharLocationKeepsTheEndOfTheMarkedRange)
{
    // Three characters marked from column 10 end before 13, and a move keeps that end: to 8 marks
    // 5, to 12 marks 1, to 13 leaves nothing and gives -1. A move to 0 unsets the column but keeps
    // the mark.
    struct Case {
        int column, marked, to, wantColumn, wantMarked;
    } cases[] = {
        {10, 3, 8, 8, 5},
        {10, 3, 0, -1, 3},
        {10, 3, 12, 12, 1},
        {10, 3, 13, 13, -1},
        {10, -1, 12, 12, -1},
        {-1, 3, 12, 12, 3},
    };
    for (const Case &c : cases) {
        SpecificLocationW l = at(1, c.column, c.marked);
        l.setCharLocation(c.to);
        EXPECT_EQ(l.charLocation, c.wantColumn) << c.column << " -> " << c.to;
        EXPECT_EQ(l.markedLength, c.wantMarked) << c.column << " -> " << c.to;
    }
}
