#include "editor/window/WindowViews.h"

#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/GoToLine.h"
#include "editor/view/LineColouring.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/TZELQEForm.h"
#include "platform/DialogService.h"

#include <Qsci/qsciscintilla.h>

#include <QTabBar>
#include <QTabWidget>

namespace {

// A document view tells the window of its focus (through the window's
// event filter), of caret moves and mode changes and of each typed
// character; its document's modified state reaches the tabs from the
// document itself.
void bindDocumentView(TZELQEForm &form, QsciScintilla *view)
{
    QObject::connect(view, &QsciScintillaBase::SCN_UPDATEUI, &form, [&form, view](int updated) {
        // Scintilla tells a change of the overwrite mode as one of the
        // selection: both indicators follow either.
        if (updated & (QsciScintillaBase::SC_UPDATE_SELECTION | QsciScintillaBase::SC_UPDATE_CONTENT))
            form.LMDEditStatusChanged(view, CaretModeIndicator | CaretPlaceIndicator);
    });
    QObject::connect(view, &QsciScintillaBase::SCN_CHARADDED, &form,
                     [&form, view](int character) { form.LMDEdit1AfterCommand(view, character); });
    form.lineColouring().watchPaints(view);
}

}

void SetUpViews(TZELQEForm &form)
{
    prgclass *program = Program();
    if (!program)
        return;
    prgconfigclass &options = *program->options;
    const interfaceclass &ui = *program->interfaceSettings;
    bool refused = false;
    for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2}) {
        refused |= SetupEditView(view, DocumentViewKind, options, form.EditorPopupMenu);
        bindDocumentView(form, view);
    }
    refused |= SetupEditView(form.LMDResultsMessageEdit, MessageViewKind, options, form.GenericEditViewPopup);
    // Widths the views refused were set back to 4 and 1: the schemes of the
    // documents take them again.
    if (refused)
        form.UpdateInterface(0x4);
    SetupEditDocument(form.MasterEditDocument, 0, ui);
    for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2})
        AttachDocumentToView(form, view, form.MasterEditDocument);
}

bool AttachDocumentToView(TZELQEForm &form, QsciScintilla *view, EditDocument *document)
{
    prgclass *program = Program();
    if (!program ||
        !AttachDocumentToView(view, document, *program->interfaceSettings, *program->options, &form.lineColouring()))
        return false;
    form.lastTypedCharacter = 0;
    form.dynamicHelpLine = -1;
    form.dynamicHelpColumn = -1;
    return true;
}

void SetUpTabControls(TZELQEForm &form)
{
    SetupTabControl(form.LMDTabControl1, DocumentTabBar, form.EditorPopupMenu);
    SetupTabControl(form.LMDTabControl2, DocumentTabBar, form.EditorPopupMenu);
    // The page controls show one page each, without their tabs: only their
    // colour is set.
    SetupTabControl(form.ResultsPageControl, TabBarColour);
    SetupTabControl(form.MainPageControl, TabBarColour);
}

void RestyleTabControls(TZELQEForm &form)
{
    SetupTabControl(form.LMDTabControl1, TabBarColour);
    SetupTabControl(form.LMDTabControl2, TabBarColour);
}

void ApplyViewBars(TZELQEForm &form)
{
    prgclass *program = Program();
    if (!program)
        return;
    for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2})
        ApplyViewBars(view, ViewBarsAll, *program->interfaceSettings, *program->options);
}

void SetViewFonts(TZELQEForm &form, int flags)
{
    prgclass *program = Program();
    if (!program)
        return;
    const prgconfigclass &options = *program->options;
    if (flags & DocumentViewFonts)
        for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2})
            SetViewFont(view, DocumentViewFont, options);
    if (flags & MessageViewFonts)
        SetViewFont(form.LMDResultsMessageEdit, MessageViewFont, options, form.ResultsPageControl->font());
}

void ShowCaretIndicators(TZELQEForm &form, unsigned flags)
{
    // The documents' status indicators write both labels.
    UpdateModifiedIndicator(form, flags & (CaretModeIndicator | CaretPlaceIndicator));
}

GoToLineHost GoToLineHostOf(TZELQEForm &form)
{
    GoToLineHost host;
    host.window = &form;
    host.colouring = &form.lineColouring();
    host.messageBox = [&form](const char16_t *text, const char16_t *title, unsigned style,
                              const char16_t *instruction) {
        const unsigned icon = style & 0xF0;
        const unsigned flags = icon == MB_ICONERROR         ? unsigned(MessageError)
                               : icon == MB_ICONINFORMATION ? unsigned(MessageInformation)
                                                            : 0u;
        return form.MessageBoxEx(text, title, nullptr, instruction, flags | MessageReturnResult);
    };
    return host;
}
