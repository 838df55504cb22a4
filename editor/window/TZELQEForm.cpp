#include "editor/window/TZELQEForm.h"

#include "editor/program/ExitSequence.h"
#include "editor/program/ProductNames.h"
#include "editor/program/TSplashForm.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "platform/qt/QtWindowHandle.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"
#include "util/ui/FormHelpers.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QThread>

namespace {

TZELQEForm *theForm = nullptr;

}

TZELQEForm *ZELQEForm()
{
    return theForm;
}

TZELQEForm::TZELQEForm() : placeholder_(new QLabel(this))
{
    theForm = this;
    setObjectName(QStringLiteral("ZELQEForm"));
    setWindowTitle(QString::fromUtf16(kEditorTitle));
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->setEnabled(false);
    placeholder_->setText(QStringLiteral("No document is open."));
    setCentralWidget(placeholder_);
    statusBar()->showMessage(QString());
    if (prgclass *program = Program()) {
        const interfaceclass &ui = *program->interfaceSettings;
        SetFormBounds(this, ui.mainFormLeft, ui.mainFormTop, ui.mainFormWidth, ui.mainFormHeight);
        if (ui.flags40 & 0x4000)
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock, this,
            &TZELQEForm::aboutToBlock);
    DestroySplash();
    if (prgclass *program = Program())
        program->state->runStateFlags &= ~MainWindowBuildingBit;
}

TZELQEForm::~TZELQEForm()
{
    if (theForm == this)
        theForm = nullptr;
}

void TZELQEForm::ShowStatusMessage(const char16_t *text, unsigned flags)
{
    QString color = (flags & StatusRed) ? QStringLiteral("#c00000")
                    : (flags & StatusGreen) ? QStringLiteral("#007000")
                    : (flags & StatusNavy) ? QStringLiteral("#000080")
                                           : QString();
    statusBar()->setStyleSheet(color.isEmpty() ? QString() : QStringLiteral("QStatusBar { color: %1; }").arg(color));
    statusBar()->showMessage(text ? QString::fromUtf16(text) : QString());
    if (flags & StatusCaption)
        setWindowTitle(text ? QString::fromUtf16(text) : QString());
}

int TZELQEForm::MessageBoxEx(const char16_t *text, const char16_t *title, unsigned style,
                             const char16_t *instruction, JXTDInfo *info)
{
    ShowStatusMessage(text, (style & 0xF0) == MB_ICONERROR ? StatusRed : StatusPlain);
    return ShowTaskDialog(windowHandleOf(this), text, title, style, instruction, info);
}

void TZELQEForm::closeEvent(QCloseEvent *event)
{
    if (!OnMainFormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends when its main window has closed, not with its last
    // window (a dialog may still be up, or none shown yet).
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// One step per burst of events, and only while steps are left: a window
// that is left alone uses no time.
void TZELQEForm::aboutToBlock()
{
    if (idleStepQueued_ || idleSteps_ >= 2)
        return;
    idleStepQueued_ = true;
    QMetaObject::invokeMethod(this, &TZELQEForm::runIdleStep, Qt::QueuedConnection);
}

void TZELQEForm::runIdleStep()
{
    idleStepQueued_ = false;
    prgclass *program = Program();
    if (!program || program->state->exiting)
        return;
    volatileclass &state = *program->state;
    ++idleSteps_;
    if (idleSteps_ == 1) {
        DestroySplash();
        state.mainWindowReady = true;
        state.LoadDLL(this);
        // Loading put its step into the caption.
        setWindowTitle(QString::fromUtf16(kEditorTitle));
    } else if (idleSteps_ == 2 && !state.hasRunState(FatalQuitBit)) {
        state.ConfigHandle();
    }
    if (state.hasRunState(FatalQuitBit)) {
        idleSteps_ = 2;
        close();
    }
}
