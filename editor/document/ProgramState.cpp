/*
 * Answers from the program object's state and Qt's shutdown flag; the null test comes first,
 * because the next operand reads through the pointer.
 */
#include "editor/document/ProgramState.h"

#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"

#include <QCoreApplication>

bool ProgramExiting()
{
    prgclass *program = Program();
    return !program || program->state->exiting || QCoreApplication::closingDown();
}

void ShowStatus(const std::u16string &text, unsigned flags)
{
    if (MainWindowLink *window = MainWindow())
        window->ShowStatusMessage(text.c_str(), flags);
}
