// Find Matching Tag over lines: pairing by name and depth in both
// directions, across lines, ignoring case, quotes and comments, and the
// texts of every way it can fail.
#include "editor/search/MatchingTag.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds a document in memory for the scanner, which asks for lines by zero-based index. line()
// does no range check, so callers have to stay below lineCount().
class Lines : public TagScanLines {
public:
    Lines(std::initializer_list<std::u16string> lines) : lines_(lines) {}
    int lineCount() const override { return int(lines_.size()); }
    std::u16string line(int index) const override { return lines_[size_t(index)]; }

private:
    std::vector<std::u16string> lines_;
};

TEST(MatchingTag, AStartTagFindsItsEndTagPastSiblingsOfItsName)
{
    // The depth runs 1, 2, 1, 2, 1, 0 from the outer tag to the last line. The message reports the
    // deepest level passed, so two siblings count as 1, not 2.
    const Lines page{u"<div id=\"outer\">", u"  <div>a</div>", u"  <div>b</div>", u"</div>"};
    const MatchingTagResult r = FindMatchingTag(page, 0, 1);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.line, 3);
    // The column is that of the tag's name, two characters after the start of the end tag.
    EXPECT_EQ(r.column, 2);
    EXPECT_EQ(r.message, u"Found possible matching end tag - </div> - skipped 1 contained \"div\" element.");
}

TEST(MatchingTag, NestedElementsReportTheDeepestLevel)
{
    const Lines page{u"<div><div><div>x</div></div></div>"};
    const MatchingTagResult r = FindMatchingTag(page, 0, 0);
    ASSERT_TRUE(r.found);
    // The last end tag starts at column 28, after 16 characters and two end tags of 6, and its
    // name is at 30.
    EXPECT_EQ(r.column, 30);
    EXPECT_EQ(r.message, u"Found possible matching end tag - </div> - skipped 2 contained \"div\" elements.");
}

TEST(MatchingTag, AnEndTagFindsItsStartTagIgnoringCaseQuotesAndComments)
{
    // Scanning upwards has to pass a quoted ">" and a commented-out tag, and then accept a start
    // tag with a "<" inside its quotes.
    const Lines page{u"<P class=\"a<b\">", u"<!-- <p> -->", u"<a title='x>y'>t</a>", u"</p>"};
    const MatchingTagResult r = FindMatchingTag(page, 3, 1);
    ASSERT_TRUE(r.found) << std::string(r.message.begin(), r.message.end());
    EXPECT_EQ(r.line, 0);
    EXPECT_EQ(r.column, 1);
    EXPECT_EQ(r.message, u"Found possible matching start tag - <p>.");
}

TEST(MatchingTag, FailuresSayWhy)
{
    EXPECT_EQ(FindMatchingTag(Lines{u"text <br/> more"}, 0, 6).message,
              u"This tag has no end tag. It is in the form <br ... />");
    // The position is in the first line's plain text, and the tag on the next line is not taken
    // instead.
    EXPECT_EQ(FindMatchingTag(Lines{u"plain text", u"<p>"}, 0, 3).message, u"Can't find tag to search for.");
    EXPECT_EQ(FindMatchingTag(Lines{u"<p>open"}, 0, 0).message,
              u"Can't find matching </p> end tag - reached end of document.");
    EXPECT_EQ(FindMatchingTag(Lines{u"text</p>"}, 0, 5).message,
              u"Can't find matching <p> start tag - reached top of document.");
    // The quote never closes, so the tag itself has no end; this is told apart from a missing end
    // tag.
    EXPECT_EQ(FindMatchingTag(Lines{u"<p class=\"a"}, 0, 0).message,
              u"Can't find end of tag to search for - reached end of document.");
}

}
