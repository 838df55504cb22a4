#include "util/TagRemoverState.h"

#include "util/StrStoreW.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> strip(TagRemoverState &state, std::vector<std::u16string> lines)
{
    for (std::u16string &text : lines) {
        StrStoreW line(text.c_str());
        state.cursor = line.getString();
        state.removeTags(line);
        text = line.getString();
    }
    return lines;
}

}

TEST(TagRemoverState, StartsClear)
{
    TagRemoverState state;
    EXPECT_FALSE(state.inQuotes || state.inComment || state.removed);
    EXPECT_EQ(state.openTag, nullptr);
    EXPECT_EQ(state.quoteChar, u'x');
    EXPECT_EQ(state.cursor, nullptr);
}

TEST(TagRemoverState, RemovesTagsWithQuotedGreaterThanSigns)
{
    TagRemoverState state;
    EXPECT_EQ(strip(state, {u"a<img alt='x > y' src=\"b>c\">d <b>bold</b>."}),
              std::vector<std::u16string>{u"ad bold."});
    EXPECT_TRUE(state.removed);
    EXPECT_EQ(state.quoteChar, u'x');

    TagRemoverState plain;
    EXPECT_EQ(strip(plain, {u"no tags, 3 > 2 and \"quotes\""}),
              std::vector<std::u16string>{u"no tags, 3 > 2 and \"quotes\""});
    EXPECT_FALSE(plain.removed);
}

TEST(TagRemoverState, CarriesCommentsAndTagsAcrossLines)
{
    TagRemoverState state;
    EXPECT_EQ(strip(state, {u"x<!--y", u"z-->w", u"a<div", u"class='c", u"d>'>e", u"f"}),
              (std::vector<std::u16string>{u"x", u"w", u"a", u"", u"e", u"f"}));
    EXPECT_EQ(state.openTag, nullptr);
    EXPECT_FALSE(state.inComment || state.inQuotes);
}

TEST(TagRemoverState, RestartsAtAFreshLessThanSign)
{
    TagRemoverState state;
    EXPECT_EQ(strip(state, {u"a<b <c>d", u"<!-- <p> -->e"}), (std::vector<std::u16string>{u"ad", u"e"}));
}

// Quadratic work on this page would run into the test time limit.
TEST(TagRemoverState, StripsAMinifiedPageOnOneLineInLinearTime)
{
    std::u16string page, text;
    for (int i = 0; i < 1000000; ++i) {
        page += u"<b>x";
        text += u'x';
    }
    TagRemoverState state;
    std::vector<std::u16string> stripped = strip(state, {page});
    EXPECT_EQ(stripped, std::vector<std::u16string>{text});
}
