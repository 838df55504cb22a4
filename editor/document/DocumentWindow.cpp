/*
 * One unowned pointer is kept here, and a dying window clears it only if it still names that
 * window.
 */
#include "editor/document/DocumentWindow.h"

namespace {

DocumentWindow *theWindow = nullptr;

}

DocumentWindow::~DocumentWindow()
{
    if (theWindow == this)
        theWindow = nullptr;
}

DocumentWindow *DocumentsWindow()
{
    return theWindow;
}

void setDocumentsWindow(DocumentWindow *window)
{
    theWindow = window;
}
