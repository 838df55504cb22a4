// Every shortcut of the main window reaches the window's command while a
// document view has the focus, and the view itself does nothing with it.
#include "editor/view/EditViewSetup.h"
#include "editor/view/EditorShortcuts.h"
#include "tests/editor/view/ViewTestSupport.h"

#include <QAction>
#include <QTest>
#include <QVBoxLayout>

namespace {

using EditorShortcutsTest = ViewFixture;

// What a stray key could change in a view: its text, either end of the selection, and the
// overwrite mode. Caret and anchor are byte positions, and the defaulted comparison covers all
// four members.
struct ViewState {
    QByteArray text;
    long caret;
    long anchor;
    bool overwrite;
    bool operator==(const ViewState &) const = default;
};

ViewState stateOf(const QsciScintilla &view)
{
    return {view.text().toUtf8(), view.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
            view.SendScintilla(QsciScintillaBase::SCI_GETANCHOR), view.overwriteMode()};
}

TEST_F(EditorShortcutsTest, EveryWindowShortcutReachesTheWindowAndLeavesTheViewAlone)
{
    QWidget window;
    auto *view = new QsciScintilla(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    SetupEditView(view, DocumentViewKind, options());
    // Bytes 13 to 15 are the "o" of "two" and the line break after it, with the caret at the start
    // of an indented line. With a selection across two lines, a key that deletes, indents or moves
    // the caret in the view shows up in the state.
    auto reset = [view] {
        setText(*view, "<p>one</p>\ntwo\n  three\n");
        view->SendScintilla(QsciScintillaBase::SCI_SETSEL, 13L, 15L);
        view->setOverwriteMode(false);
    };
    // Counts how often each action fired, by key and modifiers in one number. A key that never
    // fired reads as 0.
    std::map<int, int> fired;
    for (const QKeySequence &key : EditorWindowShortcuts()) {
        auto *action = new QAction(key.toString(), &window);
        action->setShortcut(key);
        const int combined = key[0].toCombined();
        QObject::connect(action, &QAction::triggered, [&fired, combined] { ++fired[combined]; });
        // Shortcuts of an action apply to its whole window by default, so they fire although the
        // focus is in the child view.
        window.addAction(action);
    }
    window.resize(400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    view->setFocus();
    // Shortcuts work only in the active window. Without activation and focus each key below would
    // fail for the wrong reason, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(view->hasFocus());

    reset();
    const ViewState before = stateOf(*view);
    for (const QKeySequence &key : EditorWindowShortcuts()) {
        SCOPED_TRACE(key.toString().toStdString());
        // Each key starts from the same state, so the effect of one cannot hide or cause a
        // difference in the next.
        reset();
        QTest::keyClick(view, key[0].key(), key[0].keyboardModifiers());
        // A count of 0 means that the view swallowed the key or that two actions share it, because
        // Qt triggers neither when a shortcut is ambiguous.
        EXPECT_EQ(fired[key[0].toCombined()], 1);
        EXPECT_TRUE(stateOf(*view) == before);
    }
}

// The counterpart of the test above: ordinary keys must not be blocked as well. End goes behind
// "ab", Shift+Left selects the b and Delete removes it, which leaves "a".
TEST_F(EditorShortcutsTest, KeysNoWindowCommandUsesStillEdit)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    setText(view, "ab");
    view.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
    view.show();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(view.text(), QStringLiteral("a"));
}

}
