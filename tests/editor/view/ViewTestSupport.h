// What the view tests share: a program object with its settings read (a
// fresh user), an application object, and a view holding a given text.
#pragma once

#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "tests/editor/EditorTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>

#include <cstdlib>
#include <memory>

class ViewFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "editor_view_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ProgramFixture::SetUp();
        ASSERT_TRUE(LoadEditorSettings(*program));
        // The main window is built: focus may move.
        program->state->runStateFlags &= ~MainWindowBuildingBit;
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        app.reset();
    }
    interfaceclass &ui() { return *program->interfaceSettings; }
    prgconfigclass &options() { return *program->options; }

    // Text as UTF-8 (Scintilla's own form).
    static void setText(QsciScintilla &view, const char *utf8)
    {
        view.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8);
    }
    // With ZEL_SCREENSHOTS set, what a user would see goes there.
    static void keepPicture(QWidget &widget, const char *name)
    {
        QApplication::processEvents();
        if (const char *folder = std::getenv("ZEL_SCREENSHOTS"))
            widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    std::unique_ptr<QApplication> app;
};
