// What the tests of documents, their messages and their tabs share: a fresh
// user's program with its settings read and an application object, files
// written into the user's folder, the engine library of the build bound
// where a test validates, and (for the tabs) the main window, started as on
// its first idle.
#pragma once

#include "editor/document/DocumentText.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "tests/editor/EditorTestSupport.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>

class DocumentFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "editor_document_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ProgramFixture::SetUp();
        ASSERT_TRUE(LoadEditorSettings(*program));
        state().runStateFlags &= ~MainWindowBuildingBit;
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        app.reset();
    }
    volatileclass &state() { return *program->state; }
    interfaceclass &ui() { return *program->interfaceSettings; }
    prgconfigclass &options() { return *program->options; }

    // The library of this build, as the editor binds it.
    void useRealEngine()
    {
        state().firstLibraryName.setString(utf8ToUtf16(ZEL_ENGINE_LIBRARY).c_str());
        state().secondLibraryName.setString(u"/nonexistent/libzelvalidator.so");
    }
    bool bindEngine()
    {
        useRealEngine();
        return state().LoadDLL(nullptr) == 0 && state().engineBound();
    }

    std::filesystem::path file(const std::string &name) const { return user.root() / "site" / name; }
    std::u16string write(const std::string &name, const std::string &bytes) const
    {
        writeFileText(file(name), bytes);
        return file(name).u16string();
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

// A document of the program's list, as an opened tab holds it.
inline std::unique_ptr<fileinfoclass> newDocument()
{
    return std::make_unique<fileinfoclass>(nullptr);
}
