#include "util/ui/TJXTipForm.h"

#include "platform/DialogService.h"
#include "platform/qt/QtDialogService.h"
#include "util/StrStoreExW.h"
#include "util/ui/FormPosition.h"
#include "util/ui/RotatedLabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <string>

namespace {

TJXTipForm *currentTipForm = nullptr;
TipFormHooks tipHooks;

QFont verdana(int pixels)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(pixels);
    return f;
}

bool isEmptyText(const char16_t *text)
{
    return !text || !*text;
}

// Without a window the hint is asked through the dialog service, with the
// same check box, so that command-line hosts and other threads never block.
void showTipWithoutWindow(const char16_t *text, uint32_t *flagWord, uint32_t mask)
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::TaskDialog;
    r.title = u"Tip";
    r.text = text ? text : u"";
    r.icon = DialogRequest::Icon::Information;
    r.buttons = {{IDOK, u"OK"}};
    r.defaultButton = IDOK;
    r.cancelAllowed = true;
    r.cancelButton = IDOK;
    r.verificationText = u"&Do not show this again";
    DialogAnswer a = dialogService().show(r);
    if (a.verificationChecked)
        *flagWord &= ~mask;
    else
        *flagWord |= mask;
}

}

TJXTipForm::TJXTipForm(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Tip"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setMinimumSize(492, 171);
    resize(492, 171);

    TipImage = new QLabel(this);
    TipImage->setFixedSize(24, 24);
    TipImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    RzLabel1 = new RotatedLabel(QStringLiteral("TIPS"), this);
    RzLabel1->setFont(verdana(24));

    TipTextBox = new QPlainTextEdit(this);
    TipTextBox->setReadOnly(true);
    TipTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TipTextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TipTextBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TipTextBox->setFont(verdana(12));

    NotAgainCheckBox = new QCheckBox(QStringLiteral("&Do not show this again"), this);
    PreviousTipButton = new QPushButton(QStringLiteral("&Previous Tip"), this);
    NextTipButton = new QPushButton(QStringLiteral("&Next Tip"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    PreviousTipButton->setAutoDefault(false);
    NextTipButton->setAutoDefault(false);

    auto *side = new QVBoxLayout;
    side->addWidget(TipImage, 0, Qt::AlignHCenter);
    side->addWidget(RzLabel1, 0, Qt::AlignHCenter);
    side->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addLayout(side);
    top->addWidget(TipTextBox, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(NotAgainCheckBox);
    bottom->addStretch(1);
    bottom->addWidget(PreviousTipButton);
    bottom->addWidget(NextTipButton);
    bottom->addWidget(OKBtn);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(bottom);

    connect(NextTipButton, &QPushButton::clicked, this, &TJXTipForm::NextTipButtonClick);
    connect(PreviousTipButton, &QPushButton::clicked, this, &TJXTipForm::PreviousTipButtonClick);
    connect(OKBtn, &QPushButton::clicked, this, &TJXTipForm::OKBtnClick);

    RestoreFormPosition(tipFormPosition(), this);
    currentTipForm = this;
}

TJXTipForm::~TJXTipForm()
{
    if (currentTipForm == this)
        currentTipForm = nullptr;
    SaveTipState();
}

void TJXTipForm::SetTipText(const char16_t *text)
{
    std::u16string t = text ? text : u"";
    QStringList lines;
    if (t.empty() || t.front() != u'\n')
        lines << QString();
    size_t start = 0;
    while (start <= t.size()) {
        size_t end = t.find(u'\n', start);
        const bool last = end == std::u16string::npos;
        size_t stop = last ? t.size() : end;
        if (!last && stop > start && t[stop - 1] == u'\r')
            --stop;
        if (!last || stop > start)
            lines << QString::fromStdU16String(t.substr(start, stop - start));
        if (last)
            break;
        start = end + 1;
    }
    TipTextBox->setPlainText(lines.join(QLatin1Char('\n')));
    TipTextBox->moveCursor(QTextCursor::Start);
    TipTextBox->ensureCursorVisible();
}

void TJXTipForm::InitTips()
{
    if (listMode()) {
        tipCount = 0;
        while (!isEmptyText(tipList[tipCount]))
            ++tipCount;
        if (currentIndex >= tipCount)
            currentIndex = tipCount - 1;
        // A damaged stored index would leave the window with no tip at all.
        if (currentIndex < -1)
            currentIndex = -1;
        NextTip();
        PreviousTipButton->show();
        NextTipButton->show();
        NotAgainCheckBox->setText(QStringLiteral("&Show tips at startup"));
        NotAgainCheckBox->setChecked(showAtStartup != 0);
    } else {
        PreviousTipButton->hide();
        NextTipButton->hide();
        NotAgainCheckBox->setChecked(false);
    }
    if (ownerForm) {
        const QRect o = ownerForm->geometry();
        setGeometry(o.x() + (o.width() - width()) / 2, o.y() + (o.height() - height()) / 2, width(), height());
    }
}

void TJXTipForm::NextTip()
{
    if (!listMode() || tipCount <= 0)
        return;
    if (++currentIndex >= tipCount)
        currentIndex = 0;
    ShowTip();
}

void TJXTipForm::PreviousTip()
{
    if (!listMode() || tipCount <= 0)
        return;
    if (--currentIndex < 0)
        currentIndex = tipCount - 1;
    ShowTip();
}

void TJXTipForm::ShowTip()
{
    if (!listMode() || currentIndex < 0 || currentIndex >= tipCount)
        return;
    SetTipText(tipList[currentIndex]);
    setWindowTitle(QStringLiteral("Tip #%1 of %2").arg(currentIndex + 1).arg(tipCount));
}

void TJXTipForm::SaveTipState()
{
    if (flagWord) {
        if (NotAgainCheckBox->isChecked())
            *flagWord &= ~flagMask;
        else
            *flagWord |= flagMask;
    }
    SaveFormPosition(tipFormPosition(), this, ownerForm ? 1 : 0);
    if (listMode())
        showAtStartup = NotAgainCheckBox->isChecked() ? 1 : 0;
    if (tipHooks.stateSaved)
        tipHooks.stateSaved(*this);
}

void TJXTipForm::NextTipButtonClick()
{
    NextTip();
}

void TJXTipForm::PreviousTipButtonClick()
{
    PreviousTip();
}

void TJXTipForm::OKBtnClick()
{
    done(1);
}

void TJXTipForm::FormClose()
{
    SaveTipState();
}

void TJXTipForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void setTipFormHooks(const TipFormHooks &hooks)
{
    tipHooks = hooks;
}

TJXTipForm *JXTipForm()
{
    return currentTipForm;
}

void ShowTips(QWidget *ownerForm, const char16_t *text, uint32_t *flagWord, unsigned options, uint32_t mask)
{
    if (!flagWord || (!(options & 1) && (!(*flagWord & mask) || (tipHooks.mayShow && !tipHooks.mayShow()))))
        return;
    // Off the GUI thread the window is not touched, only the service asked.
    if (!QtDialogService::canShowDialogs()) {
        showTipWithoutWindow(text, flagWord, mask);
        return;
    }
    delete currentTipForm;
    if (ownerForm)
        options |= 2;
    auto *form = new TJXTipForm(ownerForm);
    currentTipForm = form;
    form->flagWord = flagWord;
    form->flagMask = mask;
    form->SetTipText(text);
    form->ownerForm = ownerForm;
    form->InitTips();
    if (options & 2) {
        form->exec();
        if (ownerForm && currentTipForm == form)
            delete form;
    } else {
        form->show();
    }
}
