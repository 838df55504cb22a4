// Caret moves in UTF-16 offsets: clamping into a line, going to a line and
// column, and the selection taken in order.
#include "editor/view/CaretOperations.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/LineColouring.h"
#include "editor/view/TextPositions.h"
#include "tests/editor/view/ViewTestSupport.h"

namespace {

using CaretOperationsTest = ViewFixture;

// One offset to clamp, whether it already lies at a caret place on a line, and the offset expected
// back.
struct ClampCase {
    int offset;
    bool onLine;
    int clamped;
};

TEST_F(CaretOperationsTest, OffsetsInALineBreakOrPastTheTextStopAfterTheLinesLastCharacter)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    // "ab" CR LF, a tab, a character outside the BMP, "c".
    setText(view, "ab\r\n\t\xF0\x9F\x98\x80" "c");
    // In UTF-16 units the first line holds offsets 0 to 2, CR is at 2 and LF at 3; the second line
    // runs from 4 to its end at 8, with the surrogate pair at 5 and 6. Offset 3 lies inside the
    // line break and falls back to 2; 9 and 40 are past the text and fall back to 8. Counted in
    // UTF-8 bytes the text would end at 10, so the case of 9 also catches a mix-up of the two
    // units.
    const ClampCase cases[] = {
        {0, true, 0}, {2, true, 2}, {3, false, 2}, {4, true, 4}, {8, true, 8}, {9, false, 8}, {40, false, 8},
    };
    for (const ClampCase &c : cases) {
        SCOPED_TRACE(c.offset);
        ClampedOffset at = ClampOffsetToLine(&view, c.offset);
        EXPECT_EQ(at.onLine, c.onLine);
        EXPECT_EQ(at.offset, c.clamped);
    }
    EXPECT_EQ(GetLineStartOffset(&view, 1), 4);
    EXPECT_EQ(GetLineStartOffset(&view, 2), -1);
    EXPECT_EQ(GetLineStartOffset(nullptr, 0), -1);
}

// The text has 6 characters, so 6 is the last offset accepted and 7 is refused. Offset 3, between
// CR and LF, is accepted but lands at 2, because the caret may not stand inside a line break.
TEST_F(CaretOperationsTest, GoesToOffsetsInsideTheTextOnly)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    setText(view, "ab\r\ncd");
    EXPECT_FALSE(GoToOffsetAndFlash(nullptr, 0, false, nullptr));
    EXPECT_FALSE(GoToOffsetAndFlash(&view, -1, false, nullptr));
    EXPECT_FALSE(GoToOffsetAndFlash(&view, 7, false, nullptr));
    EXPECT_TRUE(GoToOffsetAndFlash(&view, 3, false, nullptr));
    EXPECT_EQ(TextPositions(view).caret(), 2);
    EXPECT_TRUE(GoToOffsetAndFlash(&view, 6, false, nullptr));
    ColumnAndLine at = GetCursorLineAndColumn(&view);
    EXPECT_EQ(at.line, 1);
    EXPECT_EQ(at.column, 2);
}

TEST_F(CaretOperationsTest, GoesToALineAndColumnTheCaretsLineOrTheLinesEnd)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    setText(view, "first\n\xF0\x9F\x98\x80x\nlast");
    GoToLineAndColumnInView(&view, 1, 2, GoToNoFocus, nullptr);
    EXPECT_EQ(TextPositions(view).caret(), 8);
    GoToLineAndColumnInView(&view, -1, -1, GoToNoFocus, nullptr);
    EXPECT_EQ(TextPositions(view).caret(), 6);
    GoToLineAndColumnInView(&view, 2, 99, GoToNoFocus, nullptr);
    EXPECT_EQ(TextPositions(view).caret(), 14);
    GoToLineAndColumnInView(&view, 3, 0, GoToNoFocus, nullptr);
    EXPECT_EQ(TextPositions(view).caret(), 14);
    EXPECT_TRUE(GoToLineAndColumn(&view, 0, 0, 0, nullptr));
    EXPECT_EQ(TextPositions(view).caret(), 0);
    EXPECT_FALSE(GoToLineAndColumn(nullptr, 0, 0, 0, nullptr));
}

TEST_F(CaretOperationsTest, ABackwardSelectionIsTakenInOrderAndTheCaretPutBackOnItsSide)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    setText(view, "\xF0\x9F\x98\x80 one two");
    // Selected from right to left: anchor after "one", caret before it.
    view.SendScintilla(QsciScintillaBase::SCI_SETSEL, 8L, 5L);
    // Scintilla was given byte positions 8 and 5. The first character takes 4 bytes but 2 UTF-16
    // units, so the range comes back as 3 to 6. It is ordered from start to end, and caretAtStart
    // keeps the direction that this order would lose.
    SelectionRange range = ForwardSelection(&view);
    EXPECT_EQ(range.start, 3);
    EXPECT_EQ(range.end, 6);
    EXPECT_TRUE(range.caretAtStart);
    // The selection is collapsed first, so that RestoreSelection has to set both ends itself.
    view.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0L);
    RestoreSelection(&view, range);
    EXPECT_EQ(TextPositions(view).caret(), 3);
    EXPECT_EQ(TextPositions(view).anchor(), 6);
}

TEST_F(CaretOperationsTest, ScrollsADocumentLineToTheTop)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line\n";
    setText(view, text.c_str());
    view.resize(300, 200);
    EXPECT_TRUE(SetEditViewTopLine(&view, 50));
    EXPECT_EQ(view.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 50);
    EXPECT_FALSE(SetEditViewTopLine(&view, -1));
}

}
