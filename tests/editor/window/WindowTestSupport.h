// A main window for the tests: the editor's fixture of a fresh user with
// an application object and, where asked, a fake engine bound on the first
// idle.
#pragma once

#include "editor/window/TZELQEForm.h"
#include "util/ui/TJXTipForm.h"
#include "tests/editor/UiProgramFixture.h"

#include <QAction>

#include <memory>
#include <string>

class WindowFixture : public UiProgramFixture {
protected:
    void SetUp() override
    {
        UiProgramFixture::SetUp();
        useFakeEngine("fake_engine_current");
        // The fake engines copy no inserter files to the user's folder: no
        // inserter is shown, so that none reports its missing file.
        ui().textInserterFlags &= ~0x7003u;
    }
    void TearDown() override
    {
        // A notice or the tips left open by a test keep pointers into the
        // settings: close them first, as the editor's exit does.
        delete JXTipForm();
        form.reset();
        UiProgramFixture::TearDown();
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

    std::unique_ptr<TZELQEForm> form;
};
