#include "engine/ui/ProgressWindow.h"

#include "engine/config/ConfigClass.h"
#include "engine/config/ProductInfo.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/ui/DialogModule.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Never destroyed: the library frees the window in its detach work, which
// runs at exit after statics made later than the library's own are gone.
QPointer<TProgressForm> &theWindow()
{
    static QPointer<TProgressForm> &window = *new QPointer<TProgressForm>;
    return window;
}

// Widgets may only be made where a QApplication runs, on its own thread,
// and that thread must be the one that loaded the library.
bool windowThread()
{
    ProgramConfigClass *program = dialogHost().programConfig();
    if (!program || !program->onMainThread())
        return false;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app && app->thread() == QThread::currentThread();
}

}

TProgressForm::TProgressForm()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("ProgressForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar1);
    resize(492, 14);
}

int showProgressForm(ConfigClass &config, int value)
{
    if (!windowThread())
        return 0;
    if (value == 0)
        return hideProgressForm(1);
    if ((config.general.flags & 0x40) && !(value & 4))
        return 0;
    QPointer<TProgressForm> &window = theWindow();
    if (!window) {
        window = new TProgressForm;
        window->move(config.interface.progressLeft, config.interface.progressTop);
    }
    if (value & 2) {
        window->setWindowTitle(QString::fromUtf16(kProductTitle));
        window->ProgressBar1->setValue(0);
    }
    window->show();
    window->repaint();
    return 0;
}

int hideProgressForm(int value)
{
    if (value && windowThread() && theWindow())
        theWindow()->hide();
    return 0;
}

void destroyProgressForm()
{
    QPointer<TProgressForm> &window = theWindow();
    if (!window)
        return;
    if (windowThread())
        delete window.data();
    else if (QCoreApplication::instance())
        window->deleteLater();
    window = nullptr;
}

TProgressForm *progressWindow()
{
    return windowThread() ? theWindow().data() : nullptr;
}
