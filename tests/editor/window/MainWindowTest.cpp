// The main window as it is built: its menus, toolbars and pop-ups from the
// tables, what this build never makes, the status bar, and the idle steps
// of the start-up.
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/TSplashForm.h"
#include "editor/window/IdleSteps.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <QLabel>
#include <QStatusBar>
#include <Qsci/qsciscintilla.h>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include <dlfcn.h>

namespace {

using MainWindow = WindowFixture;

// Goes through the bar's actions in their order, so the result can be compared as a whole list.
// The mnemonic ampersand is removed: an action with the text "&File" counts as "File".
// QAction::isVisible() reads the action's own flag, so a title counts even while the window is not
// on screen.
QStringList visibleMenuTitles(QMenuBar &bar)
{
    QStringList titles;
    for (QAction *a : bar.actions())
        if (a->isVisible() && !a->isSeparator())
            titles << a->text().remove(QLatin1Char('&'));
    return titles;
}

TEST_F(MainWindow, AFreshUserGetsTheMenusInOrderWithoutDragAndDrop)
{
    // Set before ShowSplash(), and the splash before the form: the null check on SplashForm()
    // proves something only if a splash was up while the form was built.
    program->interfaceSettings->flags5 |= 0x100;
    ShowSplash();
    TZELQEForm &w = makeForm();
    EXPECT_EQ(SplashForm(), nullptr);
    EXPECT_EQ(ZELQEForm(), &w);
    EXPECT_FALSE(state().hasRunState(MainWindowBuildingBit));
    EXPECT_EQ(visibleMenuTitles(*w.EditorMainMenuSPX),
              (QStringList{"File", "Edit", "Search", "View", "Tags", "Tools", "Validate", "Options", "Help"}));
    EXPECT_FALSE(w.action("DragAndDropMenu")->isVisible());
    // The first idle puts Dynamic Help after the nine titles checked above. The second idle below
    // must leave it at one, which a step that appended on each idle would fail.
    w.ApplicationEvents1Idle();
    QStringList afterIdle = visibleMenuTitles(*w.EditorMainMenuSPX);
    // Fatal, since last() on an empty list is undefined.
    ASSERT_FALSE(afterIdle.isEmpty());
    EXPECT_EQ(afterIdle.last(), QStringLiteral("Dynamic Help"));
    EXPECT_EQ(w.findChild<QAction *>("DynamicHelpItem")->shortcut(), QKeySequence(Qt::Key_F1));
    w.ApplicationEvents1Idle();
    EXPECT_EQ(visibleMenuTitles(*w.EditorMainMenuSPX).count(QStringLiteral("Dynamic Help")), 1);
}

TEST_F(MainWindow, AbsentFeaturesAndTheDeveloperMenuAreNeverMade)
{
    TZELQEForm &w = makeForm();
    for (const char *name : absentFeatureItems()) {
        // Two lookups for one name: findChild() goes by object name through the widget tree,
        // action() by the window's own lookup. An item left in just one of them still fails.
        EXPECT_EQ(w.findChild<QObject *>(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_EQ(w.action(name), nullptr) << name;
    }
    for (QAction *a : w.findChildren<QAction *>())
        EXPECT_NE(a->text().remove(QLatin1Char('&')), QStringLiteral("Quindle"));
    // The results window keeps its one page, without a tab.
    EXPECT_EQ(w.ResultsPageControl->count(), 1);
    // isVisibleTo() asks whether the tab bar would show if its page control did. With isVisible()
    // a hidden ancestor would be enough to make the check pass.
    EXPECT_FALSE(w.ResultsPageControl->tabBar()->isVisibleTo(w.ResultsPageControl));
}

TEST_F(MainWindow, ActionsCarryTheirComponentNamesAndLinkedMenusShareOneMenu)
{
    TZELQEForm &w = makeForm();
    // The shortcut is written as QKeySequence::toString() gives it, in the portable form, so the
    // main Enter key reads "Return".
    struct Case {
        const char *name;
        const char *shortcut;
    };
    for (Case c : {Case{"FileNew", "Ctrl+N"}, Case{"FileOpen", "Ctrl+O"}, Case{"EditGoToLine", "Ctrl+G"},
                   Case{"ViewFullScreen", "F11"}, Case{"ViewResults", "F9"}, Case{"ViewSplitView", "F10"},
                   Case{"SearchFindAgain", "F3"}, Case{"TagsTextSTRONG", "Ctrl+B"}, Case{"TagsTextEM", "Ctrl+I"},
                   Case{"EditHiddenShiftPlusEnter", "Shift+Return"}}) {
        QAction *a = w.action(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.shortcut)) << c.name;
    }
    // The hidden items that only carry a key are the window's, in no menu.
    EXPECT_TRUE(w.actions().contains(w.action("EditDeleteLine")));
    QMenu *validate = w.menu("ValidateBigBtn");
    ASSERT_NE(validate, nullptr);
    // Pointers are compared, not contents: the four actions must open the very same QMenu, so that
    // a change to its items shows in all four places.
    for (const char *linked : {"ValidateMenu", "ValidateBigBtn", "EditorPopupValidate", "ResultsPopupValidateHTML"})
        EXPECT_EQ(w.action(linked)->menu(), validate) << linked;
    EXPECT_EQ(w.action("EditSelection")->menu(), w.menu("EditorPopupSelection"));
    EXPECT_EQ(w.action("EditorPopupInsert")->menu(), w.menu("TagsMenu"));
    EXPECT_EQ(w.action("FileNewBtn")->menu(), w.menu("FileNewFromTemplate"));
    // A toolbar twin acts like its menu item but takes no key of its own.
    EXPECT_TRUE(w.action("FileSaveBtn")->shortcut().isEmpty());
    // A null QIcon has the cache key 0, so a non-zero key means that an icon was set.
    EXPECT_EQ(w.action("FileSaveBtn")->icon().cacheKey() != 0, true);
}

TEST_F(MainWindow, ThreeToolbarsWithStableNamesAndTheStatusBarOfAFreshUser)
{
    TZELQEForm &w = makeForm();
    for (const char *name : {"MainToolbarSPX", "FileToolbarSPX", "EditorToolbarSPX"}) {
        auto *toolbar = w.findChild<QToolBar *>(QString::fromLatin1(name));
        ASSERT_NE(toolbar, nullptr) << name;
        EXPECT_TRUE(toolbar->isVisible()) << name;
    }
    // The editor toolbar docks above the views only.
    EXPECT_EQ(w.EditorToolbarSPX->parentWidget(), w.MainPanel);
    EXPECT_EQ(w.DocLocationStatusBarLabel->text(), QStringLiteral("1: 1"));
    EXPECT_EQ(w.EditorStatusBarInsOvrLabel->text(), QStringLiteral("INS"));
    EXPECT_TRUE(w.TBXStatusBar->isVisible());
    // isHidden() reads the panel's own state, whereas a false isVisible() could come from a hidden
    // parent.
    EXPECT_TRUE(w.ResultsPanel->isHidden());
    EXPECT_TRUE(w.LMDEdit2Panel->isHidden());
    // The tab bars lie below their views and keep the documents' order.
    EXPECT_GT(w.LMDTabControl1->geometry().top(), w.LMDEdit1->geometry().top());
    EXPECT_FALSE(w.LMDTabControl1->isMovable());
    EXPECT_EQ(w.CurrentEditView, w.LMDEdit1);
    keepPicture(w, "main-window-offscreen.png");
}

// Needs no window: the counter is a plain object, and advance() answers the step now due, or 0
// when the idle has none.
TEST(IdleCounter, EachCountedStepFallsDueOnceOverSixtyIdles)
{
    IdleSteps steps;
    std::vector<std::pair<unsigned, int>> due;
    // Runs ten idles past the last step. The count still reads 50 afterwards, so the counter stops
    // there and cannot come round to a step again.
    for (int i = 0; i < 60; ++i)
        if (int step = steps.advance())
            due.push_back({steps.count(), step});
    // Each pair is the count and the step that fell due at it. A step's number is the idle it
    // belongs to: the tenth call gives {10, 10}, the eleventh gives 0 and adds nothing.
    EXPECT_EQ(due, (std::vector<std::pair<unsigned, int>>{{2, 2}, {3, 3}, {10, 10}, {50, 50}}));
    EXPECT_EQ(steps.count(), 50u);
    for (int step : {2, 3, 10, 50})
        EXPECT_EQ(steps.timesRun(step), 1) << step;
}

TEST_F(MainWindow, TheEngineLoadsOnTheFirstIdleAndItsConfigurationOnTheSecondOnce)
{
    TZELQEForm &w = makeForm();
    // Building the form must not load the engine; that waits for the first idle.
    EXPECT_EQ(state().engineLibrary, nullptr);
    EXPECT_FALSE(w.startupComplete());
    w.ApplicationEvents1Idle();
    EXPECT_TRUE(w.startupComplete());
    EXPECT_TRUE(state().engineBound());
    // A negative handle stands for no configuration yet. The engine is bound after one idle, but
    // its configuration comes with the second.
    EXPECT_LT(state().engineConfigHandle, 0);
    // Loading showed its steps in the caption; the caption is its own again,
    // naming the blank document the start gave the tabs.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZEL Tagwarden Lite v10.02 - [Untitled]"));
    // With the idle above this makes 60, beyond the last counted step at 50, so a step that ran
    // twice would show in the counts below.
    for (int i = 0; i < 59; ++i)
        w.ApplicationEvents1Idle();
    // Handles count from 0, so after a single request the engine's number of handles is this one
    // plus one: handle 0 goes with a count of 1. A second request would raise the count and break
    // that.
    const int handle = state().engineConfigHandle;
    EXPECT_GE(handle, 0);
    // Made once: no later idle asked for another.
    EXPECT_EQ(Engine().ZELGetNumberOfHandles(0), handle + 1);
    EXPECT_EQ(w.idleSteps().timesRun(IdleSteps::LoadConfiguration), 1);
    EXPECT_EQ(w.idleSteps().timesRun(IdleSteps::UpdateQuestion), 1);
    EXPECT_FALSE(state().hasRunState(FatalQuitBit));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindow, WithoutTheEngineTheFirstIdleQuits)
{
    // The path names no existing file, so the load fails. It has to be set before the first idle,
    // which is where the load happens.
    state().firstLibraryName.setString(u"/nonexistent/a.so");
    TZELQEForm &w = makeForm();
    w.ApplicationEvents1Idle();
    EXPECT_TRUE(state().hasRunState(FatalQuitBit));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(dialogs.count(), 1u);
}

TEST_F(MainWindow, AnEngineBoundInPartIsToldOnceAndNothingCallsIntoIt)
{
    const std::string path = std::string(ZEL_FAKE_ENGINES) + "/libfake_engine_no_setflag6.so";
    // RTLD_LOCAL keeps the library's symbols out of the global scope, so they cannot satisfy
    // lookups made for other libraries.
    void *module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(module, nullptr);
    // A non-zero answer is the incomplete binding this test depends on.
    EXPECT_NE(InitDLLPointers(module), 0);
    // A library kept from before, as a load that answered success would.
    state().engineLibrary = module;
    TZELQEForm &w = makeForm();
    w.ApplicationEvents1Idle();
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, u"Cannot continue - cannot load required DLL - please try reinstalling");
    EXPECT_TRUE(state().hasRunState(FatalQuitBit));
    // With the binding incomplete, each of these three calls answers EngineNotBound instead of
    // reaching the library. The dialog count after them is still 1, so they add no message of
    // their own.
    EXPECT_EQ(EngineNewJobHandle(), EngineNotBound);
    EXPECT_EQ(EngineSetInteger(0, ZELJOBTYPE, 6), EngineNotBound);
    EXPECT_EQ(EngineRunJob(nullptr, 0, 1), EngineNotBound);
    EXPECT_EQ(dialogs.count(), 1u);
}

TEST_F(MainWindow, TheValidateDropDownBuiltTwiceKeepsItsFixedItemsOnce)
{
    useFakeEngine("fake_engine_three_modes");
    TZELQEForm &w = readyForm();
    // Separators become "-", so the expected list fixes the grouping as well as the order.
    // Ampersands stay in, unlike in visibleMenuTitles().
    auto captions = [&w] {
        QStringList list;
        for (QAction *a : w.menu("ValidateBigBtn")->actions())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    };
    const QStringList expected{"Full",
                               "Mode 1",
                               "Mode 2",
                               "-",
                               "Validate &Current Document",
                               "Validate &All Open Documents",
                               "-",
                               "Validate Style Sheet with TopStyle",
                               "-",
                               "Display 'Validate All' Results Message",
                               "&Validator Engine Options"};
    // The first call fills the menu and the second fills it again. Equal captions show that
    // nothing was doubled, and the unchanged ValidateCurrentItem pointer shows that the fixed item
    // was kept, not made anew.
    w.UpdateInterface(0x20);
    EXPECT_EQ(captions(), expected);
    QAction *fixed = w.ValidateCurrentItem;
    w.UpdateInterface(0x20);
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(w.ValidateCurrentItem, fixed);
    // Taken after the second build, so that the checks read the present mode items. The key
    // follows the position, counted from one: items[0], "Full", has Alt+1 and items[2], "Mode 2",
    // has Alt+3.
    const QList<QAction *> items = w.menu("ValidateBigBtn")->actions();
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Alt+1")));
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(QStringLiteral("Alt+3")));
    EXPECT_EQ(w.ValidateCurrentItem->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(w.action("OptionsValidatorEngineOptions")->menu(), w.action("ValidateEngineOptionsItem")->menu());
    // Its check follows the setting; a click flips it.
    ui().flags4 |= 0x800000;
    // Carries the changed bit over to the item's check mark.
    w.UpdateInterface(0x20);
    EXPECT_TRUE(w.ValidateAllMessageItem->isChecked());
    // trigger() acts like a click. The bit and the check mark must both change from it, with no
    // UpdateInterface() in between.
    w.ValidateAllMessageItem->trigger();
    EXPECT_FALSE(ui().flags4 & 0x800000);
    EXPECT_FALSE(w.ValidateAllMessageItem->isChecked());
}

TEST_F(MainWindow, AToolbarsClosingAndTheDynamicHelpItemFollowTheirSettings)
{
    TZELQEForm &w = readyForm();
    // Hiding the toolbar itself has to clear its bit, without going through a menu command.
    w.FileToolbarSPX->hide();
    EXPECT_FALSE(ui().flags3 & 0x4000);
    w.action("ViewToolbarsAll")->trigger();
    EXPECT_TRUE(w.FileToolbarSPX->isVisible());
    EXPECT_TRUE(ui().flags3 & 0x4000);
    w.action("ViewMenusDynamicHelp")->trigger();
    EXPECT_FALSE(ui().flags5 & 0x1000);
    // The item is hidden, not deleted: findChild() must still return it, as the result is used at
    // once.
    EXPECT_FALSE(w.findChild<QAction *>("DynamicHelpItem")->isVisible());
}

TEST_F(MainWindow, TheDropWindowTakesItsPlaceAndKeepsItWhenHidden)
{
    TZELQEForm &w = makeForm();
    // While the setting's bit is clear, the update makes no window.
    w.UpdateDropWindow();
    EXPECT_EQ(w.DragDropForm, nullptr);
    // Lives on the stack, and the factory below hands out its address, so the form holds a pointer
    // to a local.
    QWidget drop;
    w.makeDropWindow = [&drop] { return &drop; };
    ui().flags40 |= 0x1000;
    // A left of -30 lies off the edge. Showing the window moves it to 0 and writes that back to
    // the setting, which is what the check below reads.
    ui().dragDropWindowLeft = -30;
    ui().dragDropWindowTop = 40;
    w.UpdateDropWindow();
    ASSERT_EQ(w.DragDropForm, &drop);
    EXPECT_TRUE(drop.isVisible());
    EXPECT_EQ(ui().dragDropWindowLeft, 0);
    drop.move(120, 90);
    ui().flags40 &= ~0x1000u;
    w.UpdateDropWindow();
    EXPECT_FALSE(drop.isVisible());
    // Hiding stores the place the window was moved to. It is compared with geometry() and not with
    // 120 and 90, because move() places the window's frame while geometry() leaves the frame out.
    EXPECT_EQ(ui().dragDropWindowLeft, drop.geometry().left());
    EXPECT_EQ(ui().dragDropWindowTop, drop.geometry().top());
    // Cleared before the local widget goes out of scope, so the form keeps no pointer to it here.
    w.DragDropForm = nullptr;
}

TEST_F(MainWindow, ClosingBeforeTheEngineIsBoundSavesNothing)
{
    TZELQEForm &w = makeForm();
    // No idle has run, so no engine is loaded. The close is accepted, yet ProgramRuns still reads
    // 0 and the exiting flag stays unset.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(iniValue(registryText(), kEditorSection, "ProgramRuns"), "0");
    EXPECT_FALSE(state().exiting);
}

}
