/*
 * Forwards progress-window requests to the dialog module and answers 0, null or false without one.
 * Only showing goes through uiModule(); the other requests use loadedUiModule(), so hiding or
 * freeing the window does not bring the module in.
 */
#include "engine/api/ProgressForm.h"

#include "engine/api/UiModule.h"

int showProgressWindow(ConfigClass &config, int value)
{
    UiModule *ui = uiModule();
    return ui ? ui->showProgressWindow(config, value) : 0;
}

int hideProgressWindow(int value)
{
    UiModule *ui = loadedUiModule();
    return ui ? ui->hideProgressWindow(value) : 0;
}

void destroyProgressWindow()
{
    if (UiModule *ui = loadedUiModule())
        ui->destroyProgressWindow();
}

void *progressBar()
{
    UiModule *ui = loadedUiModule();
    return ui ? ui->progressBar() : nullptr;
}

void setProgressBarValue(void *bar, int percent)
{
    if (UiModule *ui = loadedUiModule())
        ui->setProgressValue(bar, percent);
}

bool progressWindowPosition(int &left, int &top)
{
    // When this is false for lack of a module, left and top keep the caller's values.
    UiModule *ui = loadedUiModule();
    return ui && ui->progressWindowPosition(left, top);
}
