// The drop window and the default tool: the window as it is made, a drop
// without an action, validated files with their captions, a tool that
// fails on one of several files, and the tool chooser's selection.
#include "editor/dragdrop/TDragDropForm.h"
#include "editor/dragdrop/TDragDropToolForm.h"
#include "editor/engine/EngineExports.h"
#include "editor/settings/toolsclass.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QMenu>
#include <QTest>

#include <fstream>
#include <vector>

namespace {

// Drops files on the drop window and checks which of them reach the engine, under which caption
// and with which messages. dropWindow() puts recordRun in place of the engine's ZELRunJob, so each
// run only notes the main window's caption, and the length of captionsAtRun tells how many runs
// were made. recordRun is a free function without access to the fixture, so what it shares with
// the tests lives in these globals, which SetUp must clear before each test.
std::vector<QString> captionsAtRun;
// Runs that still succeed before one fails: 0 fails the next run, 1 the one after it, and a
// negative value none. The failing run takes the counter to -1, so later runs succeed again.
int runsLeftBeforeFailure = -1;

int32_t recordRun(intptr_t, int32_t, int32_t job, int32_t)
{
    // A run without a main window is still counted, with an empty caption.
    captionsAtRun.push_back(ZELQEForm() ? ZELQEForm()->windowTitle() : QString());
    if (runsLeftBeforeFailure >= 0 && runsLeftBeforeFailure-- == 0)
        return -1;
    return job + 1000;
}

class DropWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        captionsAtRun.clear();
        runsLeftBeforeFailure = -1;
    }
    // Sets the option bit before readyForm() and replaces the engine call after it. The first test
    // relies on this order: it expects the window to be visible without showing it itself.
    TDragDropForm &dropWindow()
    {
        ui().flags40 |= 0x1000;
        readyForm();
        Engine().ZELRunJob = recordRun;
        auto *window = dynamic_cast<TDragDropForm *>(form->DragDropForm);
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Writes a small page for each name below the test user's folder and returns the full paths,
    // as a drop delivers them. The temporary stream closes at the end of its statement, so a file
    // is complete before its path is handed on.
    QStringList files(std::initializer_list<const char *> names)
    {
        QStringList out;
        for (const char *name : names) {
            const auto path = user.root() / name;
            std::ofstream(path) << "<p>x</p>\n";
            out << QString::fromStdString(path.string());
        }
        return out;
    }
    // Lists the dialogs shown so far, to explain a failed assertion on their number.
    std::string titles() const
    {
        std::string all;
        for (const DialogRequest &r : dialogs.requests())
            all += utf16ToUtf8(r.title) + " | " + utf16ToUtf8(r.instruction) + "\n";
        return all;
    }
    // The drop window's own messages (a failed engine call tells its own
    // too).
    std::vector<DialogRequest> toolMessages() const
    {
        std::vector<DialogRequest> out;
        for (const DialogRequest &r : dialogs.requests())
            if (r.title == u"ZEL Tagwarden: Error Using Tool On Dropped File")
                out.push_back(r);
        return out;
    }
    // Replaces the low two option bits and keeps the others. Bit 0 stands for the validator and
    // bit 1 for the selected tool, so 0 means no action, 1 validates and 2 runs the tool.
    void actions(uint32_t bits) { options().optionFlags = (options().optionFlags & ~3u) | bits; }
};

TEST_F(DropWindow, IsASmallFramelessToolWindowOnTop)
{
    TDragDropForm &w = dropWindow();
    EXPECT_EQ(w.size(), QSize(88, 31));
    EXPECT_TRUE(w.windowFlags() & Qt::Tool);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(w.isVisible());
    // The window is already up, so triggering the view action once hides it.
    form->action("DragDropViewDragDropWindow")->trigger();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DropWindow, ADropWithoutAnActionProcessesNothing)
{
    TDragDropForm &w = dropWindow();
    actions(0);
    w.ProcessDroppedFiles(files({"a.html"}));
    ASSERT_EQ(dialogs.count(), 1u) << titles();
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Need to specify drag and drop action.");
    // The message comes instead of a run, not after one: the engine was never called.
    EXPECT_TRUE(captionsAtRun.empty());
}

TEST_F(DropWindow, ValidatedFilesShowTheirPlaceInTheCaption)
{
    TDragDropForm &w = dropWindow();
    actions(1);
    // Taken before the drop, to show that the counting captions last only while the files are
    // processed and the old title comes back.
    const QString before = form->windowTitle();
    w.ProcessDroppedFiles(files({"a.html", "b.html"}));
    EXPECT_EQ(captionsAtRun, (std::vector<QString>{QStringLiteral("[1<>2] a.html"), QStringLiteral("[2<>2] b.html")}));
    EXPECT_EQ(form->windowTitle(), before);
}

TEST_F(DropWindow, NoAfterAToolFailureLeavesTheRestUntouched)
{
    TDragDropForm &w = dropWindow();
    actions(2);
    program->tools->toolFlags &= ~1u;
    // The first file succeeds and the second fails, which leaves c.html as the rest the question
    // is about.
    runsLeftBeforeFailure = 1;
    // The failed engine call tells its own message first.
    dialogs.pushButton(IDOK);
    // Answers are used in the order pushed, so this one reaches "Continue processing?".
    dialogs.pushButton(IDNO);
    w.ProcessDroppedFiles(files({"a.html", "b.html", "c.html"}));
    // Two runs, a.html and the failing b.html; after No the third file never gets to the engine.
    EXPECT_EQ(captionsAtRun.size(), 2u);
    const auto messages = toolMessages();
    ASSERT_EQ(messages.size(), 1u) << titles();
    EXPECT_EQ(messages[0].instruction, u"Continue processing?");
}

TEST_F(DropWindow, AToolFailureOnTheLastFileOnlyReports)
{
    TDragDropForm &w = dropWindow();
    actions(2);
    program->tools->toolFlags &= ~1u;
    // The only file fails at once. With nothing left to go on with, the message reports the error
    // and asks no question, so no button is scripted here.
    runsLeftBeforeFailure = 0;
    w.ProcessDroppedFiles(files({"a.html"}));
    const auto messages = toolMessages();
    ASSERT_EQ(messages.size(), 1u) << titles();
    EXPECT_EQ(messages[0].instruction, u"Error using tool.");
}

// The stored tool number and the button id are different things: 11 checks button 2 and must be
// stored as 11 again, while 5 happens to be the same in both.
TEST_F(DropWindow, TheToolChooserShowsAndStoresTheSelection)
{
    readyForm();
    struct Case {
        int stored;
        int checked;
    };
    for (const Case c : {Case{11, 2}, Case{5, 5}, Case{6, -1}}) {
        program->tools->defaultDragAndDropTool = c.stored;
        TDragDropToolForm chooser(form.get());
        EXPECT_EQ(chooser.ToolSelectRadioGroup->checkedId(), c.checked) << c.stored;
        chooser.ApplyToSettings();
        // A number without a button, such as 6, leaves none checked, which QButtonGroup reports as
        // -1. Applying then stores -1 in place of the 6.
        EXPECT_EQ(program->tools->defaultDragAndDropTool, c.checked < 0 ? -1 : c.stored);
    }
}

TEST_F(DropWindow, ItsMenuTogglesTheActionsTheMainWindowShows)
{
    TDragDropForm &w = dropWindow();
    actions(0);
    QMenu &menu = *w.DragDropPopupMenu;
    // Looks an item up by its object name, which the menu's actions must therefore keep; an
    // unknown name gives null.
    auto item = [&menu](const char *name) { return menu.findChild<QAction *>(QString::fromLatin1(name)); };
    struct Row {
        const char *name;
        const char *caption;
        const char *key;
    };
    const Row rows[] = {{"RevalidateLastDocumentPopup", "&Revalidate Last Document", "F12"},
                        {"HideDragDropWindowPopup", "&Hide Window", ""},
                        {"DragDropUseToolPopup", "Use Selected &Tool on Dropped Files", "Ctrl+F1"},
                        {"DragDropUseValidatorPopup", "Use &Validator on Dropped Files", "Ctrl+F2"},
                        {"DragDropOptionsPopup", "&Drag and Drop Options...", "Ctrl+F3"},
                        {"DragDropValidatorEngineOptions", "Validator &Engine Options...", "Ctrl+F4"}};
    for (const Row &r : rows) {
        // Stops the test before a missing item would be dereferenced in the lines below.
        ASSERT_NE(item(r.name), nullptr) << r.name;
        EXPECT_EQ(item(r.name)->text(), QString::fromLatin1(r.caption));
        EXPECT_EQ(item(r.name)->shortcut(), QKeySequence(QString::fromLatin1(r.key)));
    }
    // Nothing validated by name yet: nothing to revalidate.
    menu.popup(w.mapToGlobal(QPoint(0, w.height())));
    QApplication::processEvents();
    EXPECT_FALSE(item("RevalidateLastDocumentPopup")->isEnabled());
    // Saving a pixmap does not create missing folders, so the folder has to exist first. The
    // pictures are for looking at; no assertion depends on them.
    QDir().mkpath(QStringLiteral(ZEL_TEST_ARTIFACTS));
    w.grab().save(QStringLiteral(ZEL_TEST_ARTIFACTS "/drop-window.png"));
    menu.grab().save(QStringLiteral(ZEL_TEST_ARTIFACTS "/drop-window-menu.png"));
    menu.hide();

    item("DragDropUseToolPopup")->trigger();
    // The items act on the same bits as the main window's actions: from 0, the tool item sets bit
    // 1 and the main window's tool action becomes checked.
    EXPECT_EQ(options().optionFlags & 3u, 2u);
    EXPECT_TRUE(form->action("DragDropUseTool")->isChecked());
    EXPECT_FALSE(form->action("DragDropUseValidator")->isChecked());
    item("DragDropUseValidatorPopup")->trigger();
    item("DragDropUseToolPopup")->trigger();
    // The two are independent toggles, not a choice of one: the bits go from 2 to 3 with the
    // validator item and to 1 when the tool item is triggered again.
    EXPECT_EQ(options().optionFlags & 3u, 1u);
    EXPECT_FALSE(form->action("DragDropUseTool")->isChecked());
    EXPECT_TRUE(form->action("DragDropUseValidator")->isChecked());

    // A file validated by name can be revalidated, also by a double click.
    w.ProcessDroppedFiles(files({"a.html"}));
    menu.popup(w.mapToGlobal(QPoint(0, w.height())));
    QApplication::processEvents();
    EXPECT_TRUE(item("RevalidateLastDocumentPopup")->isEnabled());
    menu.hide();
    // The drop above has already added a run, so the double click is measured against the count at
    // this point.
    const size_t runs = captionsAtRun.size();
    QTest::mouseDClick(&w, Qt::LeftButton);
    EXPECT_EQ(captionsAtRun.size(), runs + 1);

    TDragDropToolForm chooser(&w);
    chooser.show();
    QApplication::processEvents();
    chooser.grab().save(QStringLiteral(ZEL_TEST_ARTIFACTS "/drop-tool-chooser.png"));
}

}
