// The main window's handlers of the File menu's printing items.
#include "editor/print/DocumentPrinting.h"

#include "editor/program/prgclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/window/TZELQEForm.h"

#include <QAction>

namespace {

// XOR turns over one bit and leaves the others alone: 0x10001 with 0x2 becomes 0x10003, and a
// second click brings back 0x10001.
void flipPrintFlag(unsigned bit)
{
    if (prgclass *program = Program())
        program->options->printFlags ^= bit;
}

}

void TZELQEForm::FilePrintClick()
{
    // The click is dropped when no edit view has the focus or start-up is not complete. Print's
    // answer is ignored because the user has already been told of a failure.
    if (QsciScintilla *view = GetFocusedEditView(); view && startupComplete())
        printingOf(*this).Print(*view);
}

void TZELQEForm::FilePrintPreviewClick()
{
    if (QsciScintilla *view = GetFocusedEditView(); view && startupComplete())
        printingOf(*this).Preview(*view);
}

void TZELQEForm::FilePageSetupClick()
{
    if (startupComplete())
        printingOf(*this).PageSetup();
}

void TZELQEForm::FilePrinterSetupClick()
{
    if (startupComplete())
        printingOf(*this).PrinterSetup();
}

void TZELQEForm::FilePrintLineNumbersClick()
{
    flipPrintFlag(PrintLineNumbers);
}

void TZELQEForm::FilePrintHiddenTextClick()
{
    flipPrintFlag(PrintHiddenText);
}

void TZELQEForm::FilePrintSpecialCharsClick()
{
    flipPrintFlag(PrintSpecialChars);
}

// The ticks are taken from the flags whenever the submenu opens, since the click handlers change
// only the flags; 0x10001 ticks line numbers and special symbols and clears hidden text.
void TZELQEForm::FilePrintOptionsSubmenuPopup()
{
    prgclass *program = Program();
    if (!program)
        return;
    const unsigned flags = program->options->printFlags;
    const std::pair<const char *, unsigned> items[] = {
        {"FilePrintLineNumbers", PrintLineNumbers},
        {"FilePrintHiddenText", PrintHiddenText},
        {"FilePrintSpecialChars", PrintSpecialChars},
    };
    for (const auto &[name, bit] : items)
        if (QAction *item = action(name))
            item->setChecked(flags & bit);
}
