#include "engine/model/StructureStoreW.h"

#include "tests/engine/model/StructureFeeder.h"
#include "util/FileStoreW.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using structure::Feeder;

namespace {

using Lines = std::vector<std::u16string>;

Lines linesOf(FileStoreW &file)
{
    Lines lines;
    for (unsigned i = 0; i < file.getLineCount(); ++i)
        lines.emplace_back(file.getLine(int(i)));
    return lines;
}

struct Built {
    ErrorStoreW errors;
    StructureStoreW store{&errors};
    FileStoreW text;
};

void build(Built &b, const char16_t *tokens, unsigned flags)
{
    b.store.reset(&b.errors);
    Feeder(b.store).feed(tokens);
    ASSERT_EQ(b.store.buildStructureText(b.text, flags), 1);
}

const char16_t *const kPage = u"html head title /title /head body p /p /body /html";

}

TEST(StructureText, NestedElementsAreIndentedByLevel)
{
    Built b;
    build(b, kPage, 0);
    EXPECT_EQ(linesOf(b.text), (Lines{u"", u"<html> ", u"| <head> ", u"| | <title> ", u"| | </title> ", u"| </head> ",
                                     u"| <body> ", u"| | <p> ", u"| | </p> ", u"| </body> ", u"</html> ", u""}));
    // The text ends with its empty line closed.
    EXPECT_EQ(b.text.getInfo(FileStoreW::InfoLastLineOpen), 0);
}

TEST(StructureText, ElementsWithoutEndTagsShareALineWithSourceLines)
{
    Built b;
    build(b, u"html body p br img /p /body /html", StructureStoreW::TextLineNumbers);
    EXPECT_EQ(linesOf(b.text),
              (Lines{u"", u"<html> (1) ", u"| <body> (2) ", u"| | <p> (3) ", u"| | | <br> (4) <img> (5) ",
                     u"| | </p> (6) ", u"| </body> (7) ", u"</html> (8) ", u""}));
}

TEST(StructureText, FlagsChooseWhatTheTextShows)
{
    struct Case {
        const char16_t *tokens;
        unsigned flags;
        Lines expected;
    } cases[] = {
        {u"p /p", StructureStoreW::TextNoLeadingLine, {u"<p> ", u"</p> ", u""}},
        {u"p &amp /p", 0, {u"", u"<p> ", u"</p> ", u""}},
        {u"p &amp &lt /p", StructureStoreW::TextReferences, {u"", u"<p> ", u"| &amp; &lt; ", u"</p> ", u""}},
        {u"div p /p /div", StructureStoreW::TextEndTagsJoin, {u"", u"<div> ", u"| <p> </p> </div> ", u""}},
        // More end tags than start tags never indent below the left edge.
        {u"/b /i p /p", 0, {u"", u"</b> ", u"</i> ", u"<p> ", u"</p> ", u""}},
        {u"", 0, {u"", u"", u""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " tokens " << c.expected.size());
        Built b;
        build(b, c.tokens, c.flags);
        EXPECT_EQ(linesOf(b.text), c.expected);
    }

    Built selfClosing;
    selfClosing.store.reset(&selfClosing.errors);
    Feeder feeder(selfClosing.store);
    feeder.start(u"br", true, true);
    selfClosing.store.buildStructureText(selfClosing.text, StructureStoreW::TextNoLeadingLine);
    EXPECT_EQ(linesOf(selfClosing.text), (Lines{u"<br/> ", u""}));
}

TEST(StructureText, LineFieldsGiveEachLinesTagAndLevel)
{
    Built b;
    build(b, kPage, 0);
    struct Case {
        int line;
        int source, column, level;
    } cases[] = {
        {1, 1, 2, 0},  // <html>
        {3, 3, 2, 2},  // <title>
        {4, 4, 3, 2},  // </title>
        {10, 10, 3, 0}, // </html>
        {0, -1, -1, -1},
        {11, -1, -1, -1},
        {12, -1, -1, -1},
        {-1, -1, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(b.store.getStructureLineField(c.line, 1), c.source);
        EXPECT_EQ(b.store.getStructureLineField(c.line, 2), c.column);
        EXPECT_EQ(b.store.getStructureLineField(c.line, 4), c.level);
    }
    EXPECT_EQ(b.store.getStructureLineField(1, 0), -1);

    // A second build describes its own target.
    FileStoreW lines;
    b.store.buildStructureText(lines, StructureStoreW::TextNoLeadingLine);
    EXPECT_EQ(b.store.getStructureLineField(0, 1), 1);
    EXPECT_EQ(b.store.getStructureLineField(10, 1), -1);
}

TEST(StructureText, DeepNestingStaysProportionalToThePage)
{
    const int depth = 3000;
    ErrorStoreW errors;
    StructureStoreW store(&errors);
    store.reset(&errors);
    Feeder feeder(store);
    for (int i = 0; i < depth; ++i)
        feeder.start(u"div");
    for (int i = 0; i < depth; ++i)
        feeder.end(u"div");
    FileStoreW text;
    store.buildStructureText(text, StructureStoreW::TextNoLeadingLine);

    ASSERT_EQ(text.getLineCount(), unsigned(2 * depth + 1));
    const int drawn = StructureStoreW::kMaxDrawnLevel;
    std::u16string bars;
    for (int i = 0; i < drawn; ++i)
        bars += u"| ";
    EXPECT_EQ(std::u16string(text.getLine(drawn)), bars + u"<div> ");
    EXPECT_EQ(std::u16string(text.getLine(drawn + 1)), u"[41] <div> ");
    EXPECT_EQ(std::u16string(text.getLine(depth - 1)), u"[2999] <div> ");
    EXPECT_EQ(std::u16string(text.getLine(depth)), u"[2999] </div> ");
    EXPECT_EQ(store.getStructureLineField(depth - 1, 4), depth - 1);
    size_t characters = 0;
    for (unsigned i = 0; i < text.getLineCount(); ++i)
        characters += std::u16string(text.getLine(int(i))).size();
    EXPECT_LT(characters, size_t(2 * depth) * (2 * drawn + 16));
}
