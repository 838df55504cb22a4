#include "editor/web/TUpdateCheckForm.h"

#include "editor/document/fileinfoextraclass.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/web/WebFetch.h"
#include "util/ui/FormPosition.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr uint32_t kCloseWhenDone = 0x8;
constexpr uint32_t kKeepOnTop = 0x200000;

interfaceclass *settings()
{
    prgclass *program = Program();
    return program ? program->interfaceSettings.get() : nullptr;
}

}

TUpdateCheckForm::TUpdateCheckForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateCheckForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(500, 250);
    resize(640, 360);
    auto *layout = new QVBoxLayout(this);
    MainLabel = new QLabel(this);
    MainLabel->setObjectName(QStringLiteral("MainLabel"));
    MainLabel->setWordWrap(true);
    AdvProgressBar1 = new QProgressBar(this);
    AdvProgressBar1->setObjectName(QStringLiteral("AdvProgressBar1"));
    AdvProgressBar1->setRange(0, 0);
    AdvProgressBar1->setTextVisible(false);
    ProgressEdit = new QsciScintilla(this);
    ProgressEdit->setObjectName(QStringLiteral("ProgressEdit"));
    // The view takes a font's size in points only: 13 pixels on this screen.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(13.0 * 72.0 / std::max(1, logicalDpiY()));
    ProgressEdit->setFont(mono);
    ProgressEdit->setMarginsFont(mono);
    ProgressEdit->setMarginType(0, QsciScintilla::NumberMargin);
    ProgressEdit->setMarginWidth(0, QStringLiteral("0000"));
    ProgressEdit->setMarginWidth(1, 0);
    ProgressEdit->setReadOnly(true);
    layout->addWidget(MainLabel);
    layout->addWidget(AdvProgressBar1);
    layout->addWidget(ProgressEdit, 1);
    auto *bottom = new QHBoxLayout;
    AutoCloseCheckBox = new QCheckBox(QStringLiteral("&Automatically close this dialog when done"), this);
    AutoCloseCheckBox->setObjectName(QStringLiteral("AutoCloseCheckBox"));
    KeepOnTopCheckBox = new QCheckBox(QStringLiteral("&Keep window on top"), this);
    KeepOnTopCheckBox->setObjectName(QStringLiteral("KeepOnTopCheckBox"));
    CloseBtn = new QPushButton(QStringLiteral("Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    bottom->addWidget(AutoCloseCheckBox);
    bottom->addWidget(KeepOnTopCheckBox);
    bottom->addStretch(1);
    bottom->addWidget(CloseBtn);
    bottom->addWidget(CancelBtn);
    layout->addLayout(bottom);

    connect(CloseBtn, &QPushButton::clicked, this, &TUpdateCheckForm::CloseBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TUpdateCheckForm::CancelBtnClick);
    connect(AutoCloseCheckBox, &QCheckBox::clicked, this, [](bool on) {
        if (interfaceclass *ui = settings())
            ui->flags4 = on ? (ui->flags4 | kCloseWhenDone) : (ui->flags4 & ~kCloseWhenDone);
    });
    connect(KeepOnTopCheckBox, &QCheckBox::clicked, this, [this](bool on) {
        ProgressKeepOnTop = on;
        SetWindowOnTop(this, on, false);
    });
    if (interfaceclass *ui = settings()) {
        RestoreFormPosition(ui->openFromWebProgressFormPosition, this);
        ProgressKeepOnTop = ui->flags4 & kKeepOnTop;
    }
}

TUpdateCheckForm::~TUpdateCheckForm()
{
    if (ProgressRequest && ProgressRequest->WebProgressWindow == this)
        ProgressRequest->WebProgressWindow = nullptr;
}

bool TUpdateCheckForm::waits() const
{
    return ProgressRequest && (ProgressRequest->WebMode & 4);
}

void TUpdateCheckForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (ProgressDone)
        return;
    CancelBtn->setEnabled(true);
    CloseBtn->setEnabled(false);
    CancelBtn->setDefault(true);
    AutoCloseCheckBox->setVisible(!waits());
    KeepOnTopCheckBox->setVisible(!waits());
    KeepOnTopCheckBox->setChecked(ProgressKeepOnTop);
    ShowAutoCloseState();
}

void TUpdateCheckForm::ShowAutoCloseState()
{
    if (interfaceclass *ui = settings())
        AutoCloseCheckBox->setChecked(ui->flags4 & kCloseWhenDone);
}

void TUpdateCheckForm::AddLogLine(const QString &text)
{
    ProgressEdit->setReadOnly(false);
    const int lines = ProgressEdit->lines();
    const bool empty = lines == 1 && ProgressEdit->text().isEmpty();
    ProgressEdit->append(empty ? text : QStringLiteral("\n") + text);
    ProgressEdit->setReadOnly(true);
    const int last = ProgressEdit->lines() - 1;
    ProgressEdit->setCursorPosition(last, 0);
    ProgressEdit->ensureLineVisible(last);
}

QString TUpdateCheckForm::logText() const
{
    return ProgressEdit->text();
}

void TUpdateCheckForm::MarkDone()
{
    if (ProgressDone)
        return;
    ProgressDone = true;
    ProgressEdit->setReadOnly(true);
    CancelBtn->setDefault(false);
    CancelBtn->setEnabled(false);
    CloseBtn->setEnabled(true);
    CloseBtn->setVisible(true);
    CloseBtn->setDefault(true);
    CloseBtn->setFocus();
    MainLabel->setText(MainLabel->text() + QStringLiteral(" DONE"));
    AdvProgressBar1->setRange(0, 100);
    AdvProgressBar1->setValue(100);
}

void TUpdateCheckForm::RequestFinished()
{
    MarkDone();
    interfaceclass *ui = settings();
    const bool closeWhenDone = (ui && (ui->flags4 & kCloseWhenDone)) || waits();
    if (closeWhenDone && ProgressRequest && ProgressRequest->WebResult >= 0)
        CloseBtnClick();
    else
        SetWindowOnTop(this, ProgressKeepOnTop, false);
}

void TUpdateCheckForm::CloseBtnClick()
{
    if (waits())
        EnableMainForm(true);
    SavePosition();
    hide();
    deleteLater();
}

void TUpdateCheckForm::CancelBtnClick()
{
    CancelBtn->setEnabled(false);
    CloseBtn->setEnabled(false);
    if (ProgressRequest)
        AbortUrlRequest(*ProgressRequest);
}

void TUpdateCheckForm::reject()
{
    // Escape and the close box cancel a running fetch, else close.
    if (CancelBtn->isEnabled())
        CancelBtnClick();
    else if (CloseBtn->isEnabled())
        CloseBtnClick();
}

void TUpdateCheckForm::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reject();
}

void TUpdateCheckForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    SavePosition();
}

void TUpdateCheckForm::SavePosition()
{
    if (!isVisible())
        return;
    if (interfaceclass *ui = settings())
        SaveFormPosition(ui->openFromWebProgressFormPosition, this, 0);
}
