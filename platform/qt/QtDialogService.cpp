/*
 * Shows a dialog request with Qt when the calling thread allows it, and otherwise passes it to the
 * fallback service. show() finds the parent widget, then runs a message box or a task dialog
 * modally and returns its answer. One process-wide instance serves both install functions.
 */
#include "platform/qt/QtDialogService.h"

#include "platform/qt/QtWindowHandle.h"
#include "platform/qt/TaskDialogWidget.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>

namespace {

QMessageBox::Icon messageIcon(DialogRequest::Icon icon)
{
    switch (icon) {
    case DialogRequest::Icon::Error: return QMessageBox::Critical;
    case DialogRequest::Icon::Question: return QMessageBox::Question;
    case DialogRequest::Icon::Warning:
    // QMessageBox has no shield icon, so the warning icon stands in.
    case DialogRequest::Icon::Shield: return QMessageBox::Warning;
    case DialogRequest::Icon::Information: return QMessageBox::Information;
    case DialogRequest::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole buttonRole(int id)
{
    switch (id) {
    case IDOK: return QMessageBox::AcceptRole;
    case IDCANCEL:
    case IDABORT: return QMessageBox::RejectRole;
    case IDYES: return QMessageBox::YesRole;
    case IDNO: return QMessageBox::NoRole;
    // Roles steer where the platform's style places a button; other ids get the neutral one.
    default: return QMessageBox::ActionRole;
    }
}

DialogAnswer showMessageBox(const DialogRequest &request, QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdU16String(request.title));
    box.setIcon(messageIcon(request.icon));
    // Keeps Qt from treating text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    // Without an instruction the text takes the main place, so that the box is not left with an
    // empty headline.
    if (request.instruction.empty()) {
        box.setText(QString::fromStdU16String(request.text));
    } else {
        box.setText(QString::fromStdU16String(request.instruction));
        box.setInformativeText(QString::fromStdU16String(request.text));
    }
    if (!request.details.empty())
        box.setDetailedText(QString::fromStdU16String(request.details));
    // The box reports a clicked button as a pointer; this list leads back to the request's id.
    std::vector<std::pair<QAbstractButton *, int>> ids;
    for (const DialogButton &b : request.buttons) {
        QPushButton *button = box.addButton(QString::fromStdU16String(b.caption), buttonRole(b.id));
        ids.emplace_back(button, b.id);
        if (b.id == request.defaultButton)
            box.setDefaultButton(button);
        if (request.cancelAllowed && b.id == request.cancelButton)
            box.setEscapeButton(button);
    }
    box.exec();
    DialogAnswer a = defaultAnswer(request);
    // Stands when the box closes without one of the listed buttons, for instance in a request that
    // has none.
    a.button = request.cancelButton;
    for (const auto &[button, id] : ids)
        if (button == box.clickedButton())
            a.button = id;
    return a;
}

DialogAnswer showTaskDialog(const DialogRequest &request, QWidget *parent)
{
    TaskDialogWidget dialog(request, parent);
    dialog.exec();
    return dialog.answer();
}

}

// Only the address of headless_ is taken, which is valid although that member is constructed after
// fallback_.
QtDialogService::QtDialogService(DialogService *fallback) : fallback_(fallback ? fallback : &headless_) {}

bool QtDialogService::canShowDialogs()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // Qt widgets may be used only on the application's own thread, and not during shutdown.
    return app && QThread::currentThread() == app->thread() && !QCoreApplication::closingDown();
}

DialogAnswer QtDialogService::show(const DialogRequest &request)
{
    if (!canShowDialogs())
        return fallback_->show(request);
    // The dialog runs a nested event loop in which the parent may be deleted; the guarded pointer
    // then turns null and the activation below is skipped.
    QPointer<QWidget> parent = widgetFromHandle(request.parentWindow);
    DialogAnswer answer = request.kind == DialogRequest::Kind::MessageBox ? showMessageBox(request, parent)
                                                                          : showTaskDialog(request, parent);
    if (parent)
        parent->activateWindow();
    return answer;
}

namespace {

QtDialogService &theQtService()
{
    static QtDialogService service;
    return service;
}

}

DialogService *installQtDialogService()
{
    return installDialogService(&theQtService());
}

bool installQtDialogServiceIfNone()
{
    // The service is constructed even if another one stays installed.
    return installDialogServiceIfNone(&theQtService());
}
