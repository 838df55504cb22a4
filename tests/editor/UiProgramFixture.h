// What the tests of the editor's windows and views share: a fresh user's
// program object with the settings read and the dialogs scripted, a Qt
// application of the test's own (made before the program object and gone
// after it), and pictures of what a user would see.
#pragma once

#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/support/QtTestApp.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <optional>

class UiProgramFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        app.emplace();
        ProgramFixture::SetUp();
        ASSERT_TRUE(LoadEditorSettings(*program));
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        app.reset();
    }
    volatileclass &state() { return *program->state; }
    interfaceclass &ui() { return *program->interfaceSettings; }
    prgconfigclass &options() { return *program->options; }

    // With ZEL_SCREENSHOTS set, what a user would see goes there.
    static void keepPicture(QWidget &widget, const char *name)
    {
        QApplication::processEvents();
        if (const char *folder = std::getenv("ZEL_SCREENSHOTS"))
            widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    std::optional<QtTestApp> app;
};
