// What the view tests share: the editor's fixture of a fresh user with an
// application object (the main window's construction over), and a view's
// text set as Scintilla holds it.
#pragma once

#include "tests/editor/UiProgramFixture.h"

#include <Qsci/qsciscintilla.h>

class ViewFixture : public UiProgramFixture {
protected:
    void SetUp() override
    {
        UiProgramFixture::SetUp();
        // The main window is built: focus may move.
        program->state->runStateFlags &= ~MainWindowBuildingBit;
    }

    // Text as UTF-8 (Scintilla's own form).
    static void setText(QsciScintilla &view, const char *utf8)
    {
        view.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8);
    }
};
