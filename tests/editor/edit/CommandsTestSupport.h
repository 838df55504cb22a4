// The main window, active, with a page open in the first view, for the
// tests of the commands that act on views: the tabs' fixture (a fresh
// user, this build's engine, scripted dialogs) plus typing and selecting.
#pragma once

#include "editor/document/DocumentText.h"
#include "editor/view/TextPositions.h"
#include "editor/window/StatusMessenger.h"
#include "tests/editor/tabs/TabsTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QTest>

#include <chrono>

class CommandsFixture : public TabsFixture {
protected:
    // The window with the page (written under name) open and its view
    // focused.
    TZELQEForm &openPage(const char *name, const std::string &text)
    {
        write(name, text);
        commandLine({std::u16string(name, name + std::strlen(name))});
        TZELQEForm &w = startEditor();
        // The second idle loads the configuration (the Validate menu's items).
        idle();
        // Every status message shows: none is protected by the one before.
        // The clock goes on from the real one, which stamped the messages of
        // the opening (a green "Opened ..." stays after start-up).
        w.statusMessenger().setClock([now = steadyMilliseconds()]() mutable { return now += 10000; });
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.LMDEdit1->setFocus();
        settle();
        return w;
    }
    static int64_t steadyMilliseconds()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(5);
        }
    }
    QsciScintilla &view() { return *form->LMDEdit1; }
    std::u16string text() { return view().text().toStdU16String(); }
    // Selects the first occurrence of what.
    void select(const QString &what)
    {
        const int at = view().text().indexOf(what);
        ASSERT_GE(at, 0) << what.toStdString();
        const QByteArray before = view().text().left(at).toUtf8();
        const long start = long(before.size());
        view().SendScintilla(QsciScintillaBase::SCI_SETSEL, start, start + long(what.toUtf8().size()));
    }
    void caretAt(int line, int column) { view().setCursorPosition(line, column); }
    int caretLine()
    {
        int line = 0, index = 0;
        view().getCursorPosition(&line, &index);
        return line;
    }
    QString status() { return form->StatusTextStatusBarLabel->text(); }
};
