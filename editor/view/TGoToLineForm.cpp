/*
 * Builds the dialog in its constructor: two digit fields with labels, and OK and Cancel wired to
 * the dialog's result. It does not check ranges; the caller reads the fields after acceptance.
 */
#include "editor/view/TGoToLineForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TGoToLineForm::TGoToLineForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      GoToLineLabel(new QLabel(tr("Go to &line (1-1000):"), this)),
      GoToCharLabel(new QLabel(tr("Go to &char position:"), this)), GoToLineEdit(new QLineEdit(this)),
      GoToCharEdit(new QLineEdit(this)), OKBtn(new QPushButton(tr("OK"), this)),
      CancelBtn(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("GoToLineForm"));
    setWindowTitle(tr("Go To Line"));
    for (QLineEdit *edit : {GoToLineEdit, GoToCharEdit}) {
        // The pattern also matches an empty text, so either field may be left blank. The edit is
        // the validator's parent and frees it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        // Nine digits give at most 999999999, which fits a 32-bit int.
        edit->setMaxLength(9);
    }
    GoToLineEdit->setObjectName(QStringLiteral("GoToLineEdit"));
    GoToCharEdit->setObjectName(QStringLiteral("GoToCharEdit"));
    // With a buddy, the & letter in the label's text moves the focus to the edit.
    GoToLineLabel->setBuddy(GoToLineEdit);
    GoToCharLabel->setBuddy(GoToCharEdit);
    GoToLineLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GoToCharLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Enter in either field then confirms the dialog.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(GoToLineLabel, 0, 0);
    grid->addWidget(GoToLineEdit, 0, 1);
    grid->addWidget(GoToCharLabel, 1, 0);
    grid->addWidget(GoToCharEdit, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(GoToLineEdit, GoToCharEdit);
    setTabOrder(GoToCharEdit, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    // Room for the label's widest line count; at least the design's size.
    resize(sizeHint().expandedTo(QSize(216, 104)));
    // Comes last because it freezes the size just computed from the layout; a label text set later
    // has to fit into it.
    setFixedSize(size());
}
