// The window's layout as the settings have it: full screen, the results
// panel's height rules, split view, toggles that persist, and the toolbar
// positions kept in the registry.
#include "editor/program/ExitSequence.h"
#include "editor/window/WindowLayout.h"
#include "tests/editor/window/WindowTestSupport.h"
#include "util/JXRegistryExW.h"

#include <QDockWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <fstream>

namespace {

using WindowLayoutTest = WindowFixture;

// Sets bits and sizes in the settings, builds a window from them, works its actions, and compares
// the widgets with the settings afterwards. A start-up layout is prepared before readyForm(); a
// bit changed by hand later needs UpdateLayout(0) to reach the widgets, while an action changes
// setting and widgets together. Tests that need another window reset the form first, and the
// settings outlive it unless makeProgram() builds a new program. Events are processed before most
// sizes are read, because Qt settles geometry only then. Here the action sets bit 0x800 on the way
// in and clears it on the way out.
TEST_F(WindowLayoutTest, F11GoesToFullScreenAndBackToTheStateBefore)
{
    TZELQEForm &w = readyForm();
    QAction *fullScreen = w.action("ViewFullScreen");
    ASSERT_EQ(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
    fullScreen->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.isFullScreen());
    EXPECT_TRUE(ui().flags40 & 0x800);
    EXPECT_TRUE(w.TBXStatusBar->isHidden());
    EXPECT_TRUE(w.ResultsPanel->isHidden());
    fullScreen->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_FALSE(w.isMaximized());
    EXPECT_FALSE(ui().flags40 & 0x800);
    EXPECT_FALSE(w.TBXStatusBar->isHidden());
}

TEST_F(WindowLayoutTest, FullScreenKeepsTheResultsOnlyWhenBothBitsAskForIt)
{
    // 0x800 starts in full screen, 0x400 shows the results, and 0x1 lets them stay in full screen.
    ui().flags40 |= 0x800 | 0x400 | 0x1;
    TZELQEForm &w = readyForm();
    EXPECT_TRUE(w.isFullScreen());
    EXPECT_FALSE(w.ResultsPanel->isHidden());
    // 0x400 is still set, so the panel now hides only because 0x1 is gone.
    ui().flags40 &= ~0x1u;
    w.UpdateLayout(0);
    EXPECT_TRUE(w.ResultsPanel->isHidden());
}

TEST_F(WindowLayoutTest, F9ShowsTheResultsAtLeast150HighAndAtMostOfTheArea)
{
    struct Case {
        int stored;
        // -1: 0.85 of the editor-and-results area.
        int shown;
    };
    // A stored 40 is raised to 150, 5000 is cut to the share of the area, and 220 lies between the
    // bounds and is kept.
    for (Case c : {Case{40, 150}, Case{5000, -1}, Case{220, 220}}) {
        SCOPED_TRACE(c.stored);
        form.reset();
        ui().flags40 &= ~0x400u;
        ui().horzSplit1Position = c.stored;
        TZELQEForm &w = readyForm();
        QAction *results = w.action("ViewResults");
        ASSERT_EQ(results->shortcut(), QKeySequence(Qt::Key_F9));
        results->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(w.ResultsPanel->isHidden());
        // The share is cut to whole pixels: an area 801 high allows 680.85, so 680.
        const int expected = c.shown < 0 ? int(0.85 * w.EditorAndResultsPanel->height()) : c.shown;
        EXPECT_EQ(w.ResultsPanel->height(), expected);
        // The bounded height is written back, so the stored 40 or 5000 is gone after the first
        // showing.
        EXPECT_EQ(ui().horzSplit1Position, expected);
        results->trigger();
        EXPECT_TRUE(w.ResultsPanel->isHidden());
        EXPECT_FALSE(ui().flags40 & 0x400);
        // Hiding the panel clears its bit but keeps the height for the next F9.
        EXPECT_EQ(ui().horzSplit1Position, expected);
    }
}

TEST_F(WindowLayoutTest, AMovedSplitterKeepsTheSameBounds)
{
    ui().flags40 |= 0x400;
    TZELQEForm &w = readyForm();
    w.EditorAndResultsPanel->setSizes({w.EditorAndResultsPanel->height() - 60, 60});
    // QSplitter sends no splitterMoved signal for setSizes(), so the handler is called by hand. It
    // raises the 60 to 150 both in the setting and on the panel.
    w.EditorResultsSplitterMoved();
    QApplication::processEvents();
    EXPECT_EQ(ui().horzSplit1Position, 150);
    EXPECT_EQ(w.ResultsPanel->height(), 150);
}

TEST_F(WindowLayoutTest, SplitViewFromTheSettingsStacksTwoViewsAtTheRatio)
{
    // 0x8000 turns the split on and 0x400000 stacks the views; without the second bit they stand
    // side by side.
    ui().flags40 |= 0x8000 | 0x400000;
    ui().splitRatio = 0.3f;
    TZELQEForm &w = readyForm();
    ASSERT_FALSE(w.LMDEdit2Panel->isHidden());
    EXPECT_EQ(w.BothLMDEditsPanel->orientation(), Qt::Vertical);
    EXPECT_LT(w.LMDEdit1Panel->geometry().bottom(), w.LMDEdit2Panel->geometry().top());
    // The share is taken of the whole splitter, whose handle also needs room, so it comes only
    // near 0.3.
    const double share = double(w.LMDEdit1Panel->height()) / double(w.BothLMDEditsPanel->height());
    EXPECT_NEAR(share, 0.3, 0.02);
    // Side by side, then none: the first view has the whole place.
    ui().flags40 &= ~0x400000u;
    w.UpdateLayout(0);
    QApplication::processEvents();
    EXPECT_EQ(w.BothLMDEditsPanel->orientation(), Qt::Horizontal);
    EXPECT_NEAR(double(w.LMDEdit1Panel->width()) / double(w.BothLMDEditsPanel->width()), 0.3, 0.02);
    // Makes the second view the active one, so that hiding it has to hand CurrentEditView back to
    // the first.
    w.LMDEditEnter(w.LMDEdit2);
    ui().flags40 &= ~0x8000u;
    w.UpdateLayout(0);
    EXPECT_TRUE(w.LMDEdit2Panel->isHidden());
    EXPECT_EQ(w.CurrentEditView, w.LMDEdit1);
}

TEST_F(WindowLayoutTest, TogglesChangeTheSettingsThatTheExitSaves)
{
    TZELQEForm &w = readyForm();
    // Taken before the toggles, so the test does not depend on which bits a fresh user starts
    // with.
    const uint32_t flags40 = ui().flags40, flags3 = ui().flags3, flags4 = ui().flags4;
    w.action("ViewStatusBar")->trigger();
    w.action("ViewToolbarsFile")->trigger();
    w.action("ViewMenusTag")->trigger();
    w.action("ViewToolbarsLockToolbars")->trigger();
    w.action("ViewLineNumbers")->trigger();
    EXPECT_TRUE(w.TBXStatusBar->isHidden());
    EXPECT_TRUE(w.FileToolbarSPX->isHidden());
    EXPECT_FALSE(w.action("TagsMenu")->isVisible());
    EXPECT_FALSE(w.MainToolbarSPX->isMovable());
    EXPECT_EQ(w.action("ViewLineNumbersBtn")->isChecked(), bool(ui().flags40 & 0x80));
    // Closing the window saves the settings. The new program then reads them from storage, so the
    // comparison does not see values left in memory.
    EXPECT_TRUE(w.close());
    form.reset();
    makeProgram();
    ASSERT_TRUE(LoadEditorSettings(*program));
    // Five toggles flip five bits; the exclusive or also shows that no other bit of the three
    // words has changed.
    EXPECT_EQ(ui().flags40, flags40 ^ 0x8 ^ 0x80);
    EXPECT_EQ(ui().flags3, flags3 ^ 0x4000);
    EXPECT_EQ(ui().flags4, flags4 ^ 0x08000000 ^ 0x4);
    // The next window starts as they were left.
    useFakeEngine("fake_engine_current");
    // The fake engine is named again for the new program before the first idle binds it.
    TZELQEForm &again = readyForm();
    EXPECT_TRUE(again.TBXStatusBar->isHidden());
    EXPECT_TRUE(again.FileToolbarSPX->isHidden());
    EXPECT_FALSE(again.action("TagsMenu")->isVisible());
}

TEST_F(WindowLayoutTest, ToolbarPositionsGoToTheRegistryAlsoInPortableMode)
{
    // An empty options file in the program's folder is enough for portable mode, but it must be
    // there before makeProgram().
    writeFileText(programFolder() / "zeloptions.ini", "");
    makeProgram();
    ASSERT_TRUE(program->portable());
    ASSERT_TRUE(LoadEditorSettings(*program));
    useFakeEngine("fake_engine_current");
    TZELQEForm &w = readyForm();
    w.removeToolBar(w.FileToolbarSPX);
    w.addToolBar(Qt::LeftToolBarArea, w.FileToolbarSPX);
    // removeToolBar() hides the toolbar, and adding it again does not show it.
    w.FileToolbarSPX->show();
    w.SaveToolbarPositions(0);
    const std::string registry = registryText();
    EXPECT_NE(iniValue(registry, kEditorSection + "\\Interface", "ToolbarPositions"), "(absent)");
    EXPECT_EQ(readFileText(programFolder() / "zeloptions.ini").find("ToolbarPositions"), std::string::npos);
    // Moved back to the top first, so that the left area found below can only come from
    // LoadToolbarPositions().
    w.removeToolBar(w.FileToolbarSPX);
    w.addToolBar(Qt::TopToolBarArea, w.FileToolbarSPX);
    w.FileToolbarSPX->show();
    w.LoadToolbarPositions(0);
    EXPECT_EQ(w.toolBarArea(w.FileToolbarSPX), Qt::LeftToolBarArea);
}

TEST_F(WindowLayoutTest, DamagedPositionsLeaveTheToolbarsWhereTheyAre)
{
    TZELQEForm &w = readyForm();
    // Bytes that no save wrote must neither move nor hide a toolbar.
    w.windowLayout().restorePositions(QByteArray("not positions at all"));
    EXPECT_EQ(w.toolBarArea(w.MainToolbarSPX), Qt::TopToolBarArea);
    EXPECT_TRUE(w.MainToolbarSPX->isVisible());
}

TEST_F(WindowLayoutTest, TheMessageWindowDocksOnlyBesideTheResultsList)
{
    TZELQEForm &w = makeForm();
    // The dock belongs to the results panel and not to the main window, so left and right mean the
    // sides of the results list.
    EXPECT_EQ(w.MessagePanelSPX->parentWidget(), w.ResultsPanel);
    EXPECT_EQ(w.MessagePanelSPX->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(w.MessagePanelSPX->windowTitle(), QStringLiteral("Message Window"));
    EXPECT_EQ(w.EditorToolbarSPX->allowedAreas(), Qt::TopToolBarArea);
}

TEST_F(WindowLayoutTest, TheMessageWindowTakesAQuarterOfTheResultsWhenTheyFirstShow)
{
    // The window's size when it first shows.
    ui().mainFormWidth = 1000;
    ui().mainFormHeight = 900;
    // The results can first show at start-up or later through the action, and the quarter has to
    // hold on both paths.
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart);
        form.reset();
        ui().flags40 = atStart ? ui().flags40 | 0x400 : ui().flags40 & ~0x400u;
        TZELQEForm &w = readyForm();
        w.show();
        QApplication::processEvents();
        if (!atStart)
            w.action("ViewResults")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(w.MessagePanelSPX->isVisible());
        // A results panel 1000 wide gives 250, so widths from 238 to 262 pass.
        EXPECT_NEAR(w.MessagePanelSPX->width(), w.ResultsPanel->width() / 4, 12);
    }
}

TEST_F(WindowLayoutTest, ARunWithoutTheResultsLeavesTheMessageWindowItsQuarterForTheNext)
{
    ui().mainFormWidth = 1000;
    ui().mainFormHeight = 900;
    ui().flags40 &= ~0x400u;
    TZELQEForm &first = readyForm();
    first.show();
    QApplication::processEvents();
    // Saved while the results have never been shown, so the message window has no real width yet.
    // Whatever is stored here must not replace the quarter in the next window.
    first.SaveToolbarPositions(0);
    form.reset();
    ui().flags40 |= 0x400;
    TZELQEForm &w = readyForm();
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.MessagePanelSPX->isVisible());
    EXPECT_NEAR(w.MessagePanelSPX->width(), w.ResultsPanel->width() / 4, 12);
}

TEST_F(WindowLayoutTest, LargeIconsAreTheMainAndFileToolbarsOnly)
{
    TZELQEForm &w = readyForm();
    // The action is a toggle: the first trigger gives 24 pixels, the second goes back to 16.
    w.action("ViewToolbarsLargeIcons")->trigger();
    EXPECT_EQ(w.MainToolbarSPX->iconSize(), QSize(24, 24));
    EXPECT_EQ(w.FileToolbarSPX->iconSize(), QSize(24, 24));
    EXPECT_EQ(w.EditorToolbarSPX->iconSize(), QSize(16, 16));
    w.action("ViewToolbarsLargeIcons")->trigger();
    EXPECT_EQ(w.MainToolbarSPX->iconSize(), QSize(16, 16));
}

TEST_F(WindowLayoutTest, TheResultsFontIsNineOnlyForSegoeUi)
{
    TZELQEForm &w = makeForm();
    // The lower-case name still gets 9, so the comparison ignores case; any other font here gets
    // 8.
    for (auto [name, size] : {std::pair{u"segoe ui", 9}, std::pair{u"DejaVu Sans", 8}}) {
        ui().resultsWindowFontName.setString(name);
        // Changing the name alone is not relied on: this call carries the font to the results
        // pages.
        w.UpdateInterface(0x200000);
        EXPECT_EQ(w.ResultsPageControl->font().pointSize(), size);
    }
}

}
