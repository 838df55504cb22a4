/*
 * Keeps one start-up window and sends progress text to it. ShowSplash makes the window on the heap
 * when the settings ask for it and none exists; the constructor records it in theSplash, which the
 * free functions share, and the destructor clears that again. SetSplashStatus also writes to the
 * main window's status bar once that is ready, so a start-up step can report without knowing which
 * window exists.
 */
#include "editor/program/TSplashForm.h"

#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

TSplashForm *theSplash = nullptr;

}

TSplashForm *SplashForm()
{
    return theSplash;
}

TSplashForm::TSplashForm()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Panel1(new QFrame(this)),
      LoadingLabel(new QLabel(Panel1)), NoticeLabel(new QLabel(Panel1)), StatusLabel(new QLabel(Panel1)),
      ZELHomeLinkLabel(new QLabel(Panel1))
{
    theSplash = this;
    setObjectName(QStringLiteral("SplashForm"));
    // Without this, closing the splash window while no other window is open could make Qt end the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Tagwarden"));
    setFixedSize(568, 97);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(Panel1);
    layout->setSpacing(2);
    QFont bold = font();
    bold.setBold(true);
    LoadingLabel->setFont(bold);
    LoadingLabel->setStyleSheet(QStringLiteral("color: #000080;"));
    StatusLabel->setFont(bold);
    StatusLabel->setAlignment(Qt::AlignCenter);
    const QString site = QString::fromUtf16(kMakerSite);
    ZELHomeLinkLabel->setText(QStringLiteral("<a href=\"%1\" style=\"color: #000080;\">%1</a>").arg(site));
    ZELHomeLinkLabel->setTextFormat(Qt::RichText);
    ZELHomeLinkLabel->setOpenExternalLinks(true);
    ZELHomeLinkLabel->setAlignment(Qt::AlignRight);
    layout->addWidget(LoadingLabel);
    layout->addWidget(NoticeLabel);
    layout->addWidget(StatusLabel);
    layout->addWidget(ZELHomeLinkLabel);
    // Both centres are relative to their own rectangle: on a 1920 x 1080 screen at 0,0 that is
    // (959, 539) less (283, 48), so the window goes to (676, 491).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TSplashForm::~TSplashForm()
{
    // The test keeps the entry of a newer window when an older one is destroyed after it.
    if (theSplash == this)
        theSplash = nullptr;
}

void TSplashForm::mousePressEvent(QMouseEvent *event)
{
    // windowHandle() is null until Qt has made the native window. The window system then carries
    // out the move itself.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void ShowSplash()
{
    prgclass *program = Program();
    if (!program || !(program->interfaceSettings->flags5 & 0x100) || theSplash)
        return;
    auto *splash = new TSplashForm;
    splash->LoadingLabel->setText(QStringLiteral("Loading ZEL Tagwarden Lite v10.0211..."));
    splash->setWindowTitle(QStringLiteral("ZEL Tagwarden Lite v10.0211"));
    const QString notice = QStringLiteral("Checks HTML, XHTML and CSS as you edit.");
    // The window's width is fixed at 568, so a notice wider than 544 pixels ends in an ellipsis.
    splash->NoticeLabel->setText(
        splash->NoticeLabel->fontMetrics().elidedText(notice, Qt::ElideRight, splash->width() - 24));
    SetSplashStatus(u"Loading...", 0);
    splash->show();
    // Paints at once; show() alone leaves the painting to the event loop, which need not run
    // during the start.
    splash->repaint();
}

void SetSplashStatus(const char16_t *text, int option)
{
    if (!text)
        return;
    if (theSplash) {
        theSplash->StatusLabel->setText(QString::fromUtf16(text));
        theSplash->show();
        theSplash->repaint();
    }
    prgclass *program = Program();
    MainWindowLink *window = MainWindow();
    if (window && program && program->state->mainWindowReady)
        window->ShowStatusMessage(text, (option & 1) ? StatusGreen | StatusCaption : StatusGreen);
}

void DestroySplash()
{
    // Deleting null does nothing and the destructor resets theSplash, so a second call is
    // harmless.
    delete theSplash;
}
