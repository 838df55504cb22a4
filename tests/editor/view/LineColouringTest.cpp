// Line colours without a paint hook: the flash of a line the caret is sent
// to, its lifetime, and the message lines while highlighting is on.
#include "editor/view/CaretOperations.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/LineColouring.h"
#include "editor/view/TextPositions.h"
#include "tests/editor/view/ViewTestSupport.h"

#include <QTest>

namespace {

using Sci = QsciScintillaBase;

// Checks line colours by reading Scintilla's markers and text indicators back from a view holding
// "one", "two", "three" and an empty last line. Flashes are started through GoToOffsetAndFlash and
// tracked in the colouring's flashLines; message lines get their kind from the markerKind
// callback. A flash begins to run out only once it is painted, so tests that wait for its end must
// show the view first. The fixture owns both the view and the colouring, and drops the view first.
class LineColouringTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // A short time lets a flash end well within the wait of waitForFlashToEnd.
        options().focusLineTime = 40;
        colouring = std::make_unique<LineColouring>(&ui(), &options());
        view = std::make_unique<QsciScintilla>();
        SetupEditView(view.get(), DocumentViewKind, options());
        setText(*view, "one\ntwo\nthree\n");
    }
    void TearDown() override
    {
        view.reset();
        colouring.reset();
        ViewFixture::TearDown();
    }
    unsigned marks(int line) const { return unsigned(view->SendScintilla(Sci::SCI_MARKERGET, line)); }
    // The marker mask has one bit for each marker number, so several markers can be set on one
    // line.
    bool flashing(int line) const { return marks(line) & (1u << FlashLineMarker); }
    // The text indicator on the line's first character.
    int textIndicator(int line) const
    {
        long at = view->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        // White is asked first and would win if both were set; -1 means that neither is.
        for (int indicator : {WhiteTextIndicator, BlackTextIndicator})
            if (view->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, at))
                return indicator;
        return -1;
    }
    // Until the flash has been painted and its time run out.
    void waitForFlashToEnd()
    {
        // Gives up silently after 100 rounds of 10 ms, about a second, so callers check the result
        // themselves. qWait keeps the event loop turning, which painting and timers need.
        for (int i = 0; i < 100 && colouring->flashLines().liveCount() > 0; ++i)
            QTest::qWait(10);
    }

    std::unique_ptr<LineColouring> colouring;
    std::unique_ptr<QsciScintilla> view;
};

TEST_F(LineColouringTest, AFlashColoursItsLineUntilItsTimeHasRunOutAfterItsFirstPaint)
{
    ASSERT_TRUE(GoToOffsetAndFlash(view.get(), 6, true, colouring.get()));
    EXPECT_TRUE(flashing(1));
    EXPECT_EQ(textIndicator(1), WhiteTextIndicator);
    EXPECT_FALSE(flashing(0));
    // Not painted yet: the highlight waits.
    QTest::qWait(80);
    EXPECT_TRUE(flashing(1));
    view->resize(300, 200);
    view->show();
    waitForFlashToEnd();
    EXPECT_EQ(colouring->flashLines().liveCount(), 0u);
    EXPECT_FALSE(flashing(1));
    EXPECT_EQ(textIndicator(1), -1);
}

TEST_F(LineColouringTest, FlashingTheSameLineTwiceKeepsOneEntry)
{
    GoToOffsetAndFlash(view.get(), 5, true, colouring.get());
    GoToOffsetAndFlash(view.get(), 5, true, colouring.get());
    EXPECT_EQ(colouring->flashLines().liveCount(), 1u);
    // The lookup goes by the exact offset: 6 is on the same line as 5 and still finds nothing.
    EXPECT_NE(colouring->flashLines().FindFlashLine(view.get(), 5), nullptr);
    EXPECT_EQ(colouring->flashLines().FindFlashLine(view.get(), 6), nullptr);
}

TEST_F(LineColouringTest, WithTheFocusLineOptionOffTheCaretMovesWithoutHighlight)
{
    // With this bit cleared the call still succeeds and moves the caret; only the highlight is
    // left out.
    ui().flags4 &= ~0x400000u;
    ASSERT_TRUE(GoToOffsetAndFlash(view.get(), 6, true, colouring.get()));
    EXPECT_EQ(TextPositions(*view).caret(), 6);
    EXPECT_FALSE(flashing(1));
    EXPECT_EQ(colouring->flashLines().liveCount(), 0u);
}

TEST_F(LineColouringTest, AMarkerMovedByAnEditStillEndsWithItsFlash)
{
    GoToOffsetAndFlash(view.get(), 9, true, colouring.get());
    ASSERT_TRUE(flashing(2));
    view->SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "new\n");
    ASSERT_TRUE(flashing(3));
    view->resize(300, 200);
    view->show();
    waitForFlashToEnd();
    for (int line = 0; line < 5; ++line)
        EXPECT_FALSE(flashing(line)) << line;
}

TEST_F(LineColouringTest, SwitchingTheViewToAnotherDocumentEndsItsHighlightsAtOnce)
{
    EditDocument first, second;
    first.host().SendScintilla(Sci::SCI_SETTEXT, "a\nb\n");
    AttachDocumentToView(view.get(), &first, ui(), options(), colouring.get());
    GoToOffsetAndFlash(view.get(), 2, true, colouring.get());
    // Markers belong to the document, so the first document's own host can still be asked after
    // the view has moved to the second.
    ASSERT_TRUE(first.host().SendScintilla(Sci::SCI_MARKERGET, 1L) & (1u << FlashLineMarker));
    AttachDocumentToView(view.get(), &second, ui(), options(), colouring.get());
    EXPECT_EQ(colouring->flashLines().liveCount(), 0u);
    EXPECT_FALSE(first.host().SendScintilla(Sci::SCI_MARKERGET, 1L) & (1u << FlashLineMarker));
}

TEST_F(LineColouringTest, MessageLinesAreColouredByKindWhileHighlightingIsOn)
{
    colouring->markerKind = [](const QsciScintilla *, int line) { return line + 1; };
    colouring->ColourAllLines(view.get());
    EXPECT_EQ(marks(0), 0u);
    colouring->SetLineHighlighting(true, {view.get()});
    EXPECT_EQ(marks(0), 1u << ErrorLineMarker);
    EXPECT_EQ(textIndicator(0), WhiteTextIndicator);
    EXPECT_EQ(marks(1), 1u << WarningLineMarker);
    EXPECT_EQ(textIndicator(1), BlackTextIndicator);
    EXPECT_EQ(marks(2), 1u << MessageLineMarker);
    EXPECT_EQ(textIndicator(2), WhiteTextIndicator);
    EXPECT_EQ(marks(3), 0u);
    // A flash wins over the warning of its line.
    GoToOffsetAndFlash(view.get(), 5, true, colouring.get());
    // The comparison is with the whole mask, so the flash must replace the warning marker and not
    // just join it.
    EXPECT_EQ(marks(1), 1u << FlashLineMarker);
    EXPECT_EQ(textIndicator(1), WhiteTextIndicator);
    // Turning highlighting off removes the message markers but leaves a running flash alone.
    colouring->SetLineHighlighting(false, {view.get()});
    EXPECT_EQ(marks(0), 0u);
    EXPECT_EQ(marks(1), 1u << FlashLineMarker);
}

TEST_F(LineColouringTest, MarkerChangesRepaintOnlyWhileMessageLineHighlightingIsOn)
{
    int kind = 0;
    // Captures kind by reference, so the test can change the answer later without any repaint
    // taking place by itself.
    colouring->markerKind = [&kind](const QsciScintilla *, int line) { return line == 0 ? kind : 0; };
    colouring->SetLineHighlighting(true, {view.get()});
    kind = 1;
    options().optionFlags &= ~0x20000000u;
    colouring->InvalidateEditors({view.get()}, nullptr);
    EXPECT_EQ(marks(0), 0u);
    options().optionFlags |= 0x20000000u;
    EditDocument other;
    colouring->InvalidateEditors({view.get()}, &other);
    EXPECT_EQ(marks(0), 0u);
    colouring->InvalidateEditors({view.get()}, nullptr);
    EXPECT_EQ(marks(0), 1u << ErrorLineMarker);
}

}
