/*
 * Carries the library's requests for Qt windows to the progress window, the options dialog and the
 * Qt dialog service, through one UiModule object. The host pointer set by useHost is shared with
 * the dialogs' own code, which reads it back through dialogHost. An options dialog passes through
 * newOptionsDialog, runOptionsDialog and deleteOptionsDialog in that order, and the caller owns it
 * in between.
 */
#include "engine/ui/DialogModule.h"

#include "engine/config/ConfigClass.h"
#include "engine/ui/ProgressWindow.h"
#include "engine/ui/ValOptionsForm.h"
#include "platform/DialogService.h"
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/ui/FileDialogs.h"

#include <QApplication>
#include <QProgressBar>
#include <QThread>

#include <atomic>

namespace {

// The library that gave the module its host last: one that is unloaded and
// loaded again, at another address, gives its new one.
std::atomic<UiHost *> theHost{nullptr};

// Tries the caller's window, then the application window the host keeps, then the active Qt
// window. A handle that maps to no widget falls through to the next choice, and the result is null
// when no window is active either.
QWidget *ownerFor(intptr_t window)
{
    if (QWidget *w = widgetFromHandle(window))
        return w;
    if (QWidget *w = widgetFromHandle(dialogHost().applicationWindow().load()))
        return w;
    return QApplication::activeWindow();
}

class QtUiModule final : public UiModule {
public:
    void useHost(UiHost &host) override { theHost.store(&host); }
    bool canShowDialogs() override { return QtDialogService::canShowDialogs(); }

    bool showDialog(const DialogRequest &request, DialogAnswer &answer) override
    {
        if (!QtDialogService::canShowDialogs())
            return false;
        answer = service_.show(request);
        return true;
    }

    bool askFileToOpen(intptr_t owner, const char16_t *title, const char16_t *filter, const char16_t *defaultSuffix,
                       StrStoreW &fileName) override
    {
        return AskFileToOpen(owner, title, filter, defaultSuffix, fileName);
    }

    int showProgressWindow(ConfigClass &config, int value) override { return showProgressForm(config, value); }
    int hideProgressWindow(int value) override { return hideProgressForm(value); }
    void destroyProgressWindow() override { destroyProgressForm(); }

    void *progressBar() override
    {
        TProgressForm *window = progressWindow();
        return window ? window->ProgressBar1 : nullptr;
    }

    // bar must be the pointer progressBar gave out: it left there as a QProgressBar turned into
    // void, and the cast back holds for that type only.
    void setProgressValue(void *bar, int percent) override
    {
        static_cast<QProgressBar *>(bar)->setValue(percent);
    }

    bool progressWindowPosition(int &left, int &top) override
    {
        TProgressForm *window = progressWindow();
        if (!window)
            return false;
        left = window->x();
        top = window->y();
        return true;
    }

    TValOptionsForm *newOptionsDialog(ConfigClass &config) override
    {
        auto *form = new TValOptionsForm;
        form->configClass = &config;
        return form;
    }

    void deleteOptionsDialog(TValOptionsForm *dialog) override { delete dialog; }

    bool optionsDialogHasConfiguration(const TValOptionsForm *dialog) override
    {
        return dialog->configClass != nullptr;
    }

    int runOptionsDialog(TValOptionsForm *dialog, intptr_t owner, int startPage, std::u16string &failure) override
    {
        dialog->startPage = startPage;
        const int result = dialog->ShowModalAt(ownerFor(owner));
        // failure is written for this result only; after OK or Cancel the caller's string is as it
        // was.
        if (result == TValOptionsForm::kFailedResult)
            failure = dialog->failure();
        return result;
    }

    void raiseOptionsDialog(TValOptionsForm *dialog) override
    {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }

    // A dialog may be touched only on its own thread, so a call from another one is queued there
    // and this method returns before it has run. With the dialog as the context object, Qt drops
    // the queued call if the dialog is deleted first.
    void closeOptionsDialog(TValOptionsForm *dialog) override
    {
        if (dialog->thread() == QThread::currentThread())
            dialog->ConfigClassDestroyed();
        else
            QMetaObject::invokeMethod(dialog, [dialog] { dialog->ConfigClassDestroyed(); }, Qt::QueuedConnection);
    }

private:
    // Shows Qt dialogs only: showDialog has already asked whether it can.
    QtDialogService service_;
};

}

// Reads the pointer without a null test, so useHost must have run before any dialog code gets
// here.
UiHost &dialogHost()
{
    return *theHost.load();
}

UiModule &qtUiModule()
{
    // Never destroyed: the library's detach work may still call it at exit,
    // after the module's own statics are gone.
    static QtUiModule &module = *new QtUiModule;
    return module;
}
