// A main window for the tests: a fresh user's settings, the dialogs
// scripted, an application object of its own and, where asked, a fake
// engine bound on the first idle.
#pragma once

#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/window/TZELQEForm.h"
#include "tests/editor/EditorTestSupport.h"

#include <QAction>
#include <QApplication>

#include <cstdlib>
#include <memory>

class WindowFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "editor_window_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ProgramFixture::SetUp();
        ASSERT_TRUE(LoadEditorSettings(*program));
        useFakeEngine("fake_engine_current");
    }
    void TearDown() override
    {
        form.reset();
        ProgramFixture::TearDown();
        app.reset();
    }
    void useFakeEngine(const char *name)
    {
        state().firstLibraryName.setString(
            utf8ToUtf16(std::string(ZEL_FAKE_ENGINES) + "/lib" + name + ".so").c_str());
        state().secondLibraryName.setString(u"/nonexistent/libzelvalidator.so");
    }
    TZELQEForm &makeForm()
    {
        form = std::make_unique<TZELQEForm>();
        form->resize(1000, 900);
        QApplication::processEvents();
        return *form;
    }
    // The first idle: the engine bound, start-up complete.
    TZELQEForm &readyForm()
    {
        makeForm().ApplicationEvents1Idle();
        QApplication::processEvents();
        return *form;
    }
    volatileclass &state() { return *program->state; }
    interfaceclass &ui() { return *program->interfaceSettings; }
    // With ZEL_SCREENSHOTS set, what a user would see goes there.
    static void keepPicture(QWidget &widget, const char *name)
    {
        QApplication::processEvents();
        if (const char *folder = std::getenv("ZEL_SCREENSHOTS"))
            widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    std::unique_ptr<QApplication> app;
    std::unique_ptr<TZELQEForm> form;
};
