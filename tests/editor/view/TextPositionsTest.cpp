// Offsets in UTF-16 units with line breaks as stored, over a view's UTF-8
// text: CR LF, lone LF and CR, tabs and characters outside the BMP.
#include "editor/view/TextPositions.h"
#include "tests/editor/view/ViewTestSupport.h"

namespace {

using TextPositionsTest = ViewFixture;

struct LineCase {
    const char *text;
    int line;
    int start;
    int length;
};

TEST_F(TextPositionsTest, LineStartsAndLengthsCountUtf16UnitsAndStoredBreaks)
{
    const LineCase cases[] = {
        {"ab\r\ncd", 1, 4, 2},
        {"ab\ncd", 1, 3, 2},
        {"ab\rcd", 1, 3, 2},
        {"\ta\tb\r\nx", 0, 0, 4},
        {"\ta\tb\r\nx", 1, 6, 1},
        // U+1F600 is two units, four bytes.
        {"\xF0\x9F\x98\x80z\r\nq", 0, 0, 3},
        {"\xF0\x9F\x98\x80z\r\nq", 1, 5, 1},
        // e acute: one unit, two bytes.
        {"\xC3\xA9\xF0\x9F\x98\x80\n\xF0\x9F\x98\x80", 1, 4, 2},
        {"last\r\n", 1, 6, 0},
    };
    for (const LineCase &c : cases) {
        QsciScintilla view;
        view.setUtf8(true);
        setText(view, c.text);
        TextPositions positions(view);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(positions.lineStart(c.line), c.start);
        EXPECT_EQ(positions.lineLength(c.line), c.length);
        EXPECT_EQ(positions.lineStart(positions.lineCount()), -1);
        EXPECT_EQ(positions.lineLength(-1), -1);
    }
}

struct OffsetCase {
    const char *text;
    int offset;
    long position;
    int backToOffset;
    int line;
};

TEST_F(TextPositionsTest, OffsetsAndPositionsConvertBothWays)
{
    const OffsetCase cases[] = {
        {"a\tb", 2, 2, 2, 0},
        // After the pair: four bytes in, two units.
        {"\xF0\x9F\x98\x80x", 2, 4, 2, 0},
        // Between the pair's halves: the character's start.
        {"\xF0\x9F\x98\x80x", 1, 0, 0, 0},
        // Units: e acute 0, the pair 1-2, CR LF 3-4, tab 5, the pair 6-7, "!" 8.
        {"\xC3\xA9\xF0\x9F\x98\x80\r\n\t\xF0\x9F\x98\x80!", 6, 9, 6, 1},
        {"\xC3\xA9\xF0\x9F\x98\x80\r\n\t\xF0\x9F\x98\x80!", 7, 9, 6, 1},
        {"\xC3\xA9\xF0\x9F\x98\x80\r\n\t\xF0\x9F\x98\x80!", 8, 13, 8, 1},
        {"\xC3\xA9\xF0\x9F\x98\x80\r\n\t\xF0\x9F\x98\x80!", 9, 14, 9, 1},
        // Inside CR LF: the line it ends.
        {"ab\r\ncd", 3, 3, 3, 0},
        // Past either end: clamped.
        {"ab\r\ncd", 99, 6, 6, 1},
        {"ab\r\ncd", -5, 0, 0, 0},
    };
    for (const OffsetCase &c : cases) {
        QsciScintilla view;
        view.setUtf8(true);
        setText(view, c.text);
        TextPositions positions(view);
        SCOPED_TRACE(testing::Message() << c.text << " @" << c.offset);
        EXPECT_EQ(positions.positionOf(c.offset), c.position);
        EXPECT_EQ(positions.offsetOf(c.position), c.backToOffset);
        EXPECT_EQ(positions.lineOf(c.offset), c.line);
    }
}

TEST_F(TextPositionsTest, LengthAndCaretFollowEditsThroughTheDocumentsIndex)
{
    QsciScintilla view;
    view.setUtf8(true);
    setText(view, "x\r\n");
    TextPositions positions(view);
    EXPECT_EQ(positions.length(), 3);
    view.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 5, "\xF0\x9F\x98\x80\t");
    EXPECT_EQ(positions.length(), 6);
    EXPECT_EQ(positions.lineLength(1), 3);
    view.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 7L);
    EXPECT_EQ(positions.caret(), 5);
    EXPECT_EQ(positions.anchor(), 5);
}

}
