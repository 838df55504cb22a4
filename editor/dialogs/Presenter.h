// The editor's presenter: the one door through which the editor asks the
// user anything. It is the dialog service of the process (message boxes,
// task dialogs, input dialogs) plus the file, print and page set-up dialogs
// and the modal forms, so that every flow can run without a screen. Two
// kinds:
// - the Qt presenter shows real dialogs (platform/qt's dialog service);
// - with ZEL_DIALOG_SCRIPT=FILE every request is written to standard error
//   as "dialog: TITLE | INSTRUCTION | TEXT | BUTTONS" and answered by FILE's
//   next line (a button's caption, "&" optional, ignoring case; "+" in front
//   ticks the check box; "CAPTION=TEXT" also fills an input; a path answers
//   a file dialog, "Print" or "OK" a print or page set-up dialog, which
//   then keeps the printer's settings); when the lines run out the default
//   answer holds (Cancel for file and print dialogs). Windows
//   that are shown anyway (the engine library's own dialogs, modal forms)
//   are answered the same way once they are up.
// Process-wide, installed once at start-up; never destroyed.
#pragma once

#include "platform/DialogService.h"

#include <string>
#include <vector>

class QDialog;
class QPrinter;
class QWidget;

struct FileRequest {
    bool save = false;
    QWidget *owner = nullptr;
    std::u16string title;
    // Qt filters: "HTML Files (*.htm *.html);;All Files (*)".
    std::u16string filter;
    // The name the dialog starts with (its folder is shown).
    std::u16string fileName;
    // The filter shown first, counted from 1 (0: the first); askFiles
    // answers the one in use when confirmed.
    int filterIndex = 0;
    // Open: more than one file may be chosen.
    bool multiple = false;
};

struct PrintRequest {
    QWidget *owner = nullptr;
    std::u16string title;
    // The printer the dialog sets up; it keeps the choices when accepted.
    QPrinter *printer = nullptr;
    // The page set-up dialog instead of the print dialog.
    bool pageSetup = false;
};

class EditorPresenter : public DialogService {
public:
    // The chosen path; false when cancelled (path unchanged).
    virtual bool askFile(const FileRequest &request, std::u16string &path) = 0;
    // The chosen paths (one unless request.multiple) and the filter in use
    // (from 1); false when cancelled. An open dialog also lets a name
    // through that is not on disk, for the editor to offer to create it.
    virtual bool askFiles(const FileRequest &request, std::vector<std::u16string> &paths, int &filterIndex);
    // True when the user went on to print (or accepted the page set-up).
    virtual bool askPrint(const PrintRequest &request) = 0;
    // Runs a modal form; its result (QDialog::Accepted, Rejected or done's).
    virtual int runForm(QDialog *form) = 0;
};

EditorPresenter &presenter();
// Installs the Qt presenter, or the scripted one when ZEL_DIALOG_SCRIPT is
// set, as the presenter and as the process's dialog service. Needs the
// application object.
void installPresenterFromEnvironment();
// Makes the presenter (null: the Qt one) the one in use, not the dialog
// service, and answers the one before; for tests that answer file dialogs.
EditorPresenter *installPresenter(EditorPresenter *presenter);
// Marks a window that the script must leave alone.
void excludeFromScript(QWidget *window);
