/*
 * Keeps one unowned pointer; a window being destroyed clears it only if still the registered one.
 */
#include "editor/program/MainWindowLink.h"

namespace {

MainWindowLink *registered = nullptr;

}

MainWindowLink::~MainWindowLink()
{
    if (registered == this)
        registered = nullptr;
}

MainWindowLink *MainWindow()
{
    return registered;
}

void setMainWindow(MainWindowLink *window)
{
    registered = window;
}
