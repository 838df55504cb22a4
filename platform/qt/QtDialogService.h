// QtDialogService: the dialog service of hosts that may run a Qt user
// interface. It decides per call: with a QApplication running on the calling
// thread it shows a real Qt dialog (a TaskDialogWidget, or a QMessageBox for
// message boxes) modal to the request's parent window; on any other thread, or
// in a process without a QApplication, it hands the request to its fallback
// (the headless service unless told otherwise), so it never blocks there.
//
// A program that links Qt installs it at start-up: installQtDialogService().
// The engine library does not link Qt: its own service hands each request to
// the dialog module (engine/api/UiModule.h), which shows it through one of
// these.
#pragma once

#include "platform/DialogService.h"

class QtDialogService : public DialogService {
public:
    // fallback answers where no Qt dialog can be shown; null = headless. Not
    // owned.
    explicit QtDialogService(DialogService *fallback = nullptr);

    DialogAnswer show(const DialogRequest &request) override;

    // Whether a QApplication runs on the calling thread (and is not closing
    // down).
    static bool canShowDialogs();

private:
    DialogService *fallback_;
    HeadlessDialogService headless_;
};

// Installs the process-wide Qt service (made on first use, never destroyed)
// and answers the service it replaced.
DialogService *installQtDialogService();
// The same, unless a service (a host's or a test's) is already installed.
bool installQtDialogServiceIfNone();
