/*
 * Builds the Edit Parser dialog and carries one file type's values into it and back. EditFileType
 * sets the order: make the form, load the entry, run the dialog, and write back only when it was
 * accepted, so that a cancelled dialog leaves the entry unchanged. The width is shared by all
 * dialogs of a run through one variable.
 */
#include "editor/schemes/TEditParserForm.h"

#include "editor/dialogs/Presenter.h"
#include "editor/schemes/parserclass.h"
#include "util/ui/DialogButtons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// The width the user last gave the dialog in this run.
int rememberedWidth = 0;

constexpr int kClientWidth = 542;
constexpr int kMinimumWidth = 400;
// With the maximum below this leaves the height two pixels of play, so in effect only the width
// can be changed.
constexpr int kMinimumHeight = 173;
constexpr int kMaximumHeight = 175;

// Leaves the other bits alone: clearing 0x1 in 0x7FFF0003 gives 0x7FFF0002.
void setBit(uint32_t &flags, uint32_t bit, bool on)
{
    flags = on ? flags | bit : flags & ~bit;
}

}

TEditParserForm::TEditParserForm(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("EditParserForm"));
    setWindowTitle(QStringLiteral("Edit Parser"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    ParserOptionsGroupBox = new QGroupBox(QStringLiteral("Parser Options"), this);
    ParserOptionsGroupBox->setObjectName(QStringLiteral("ParserOptionsGroupBox"));
    auto *form = new QFormLayout(ParserOptionsGroupBox);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    FileExtEdit = new QLineEdit(ParserOptionsGroupBox);
    FileExtEdit->setObjectName(QStringLiteral("FileExtEdit"));
    FileExtensionsLabel = new QLabel(QStringLiteral("&File extensions:"), ParserOptionsGroupBox);
    FileExtensionsLabel->setBuddy(FileExtEdit);
    form->addRow(FileExtensionsLabel, FileExtEdit);
    DelimitersEdit = new QLineEdit(ParserOptionsGroupBox);
    DelimitersEdit->setObjectName(QStringLiteral("DelimitersEdit"));
    DelimitersLabel = new QLabel(QStringLiteral("&Delimiters:"), ParserOptionsGroupBox);
    DelimitersLabel->setBuddy(DelimitersEdit);
    form->addRow(DelimitersLabel, DelimitersEdit);
    EnableParserCheckBox = new QCheckBox(QStringLiteral("&Enable syntax highlighting"), ParserOptionsGroupBox);
    EnableParserCheckBox->setObjectName(QStringLiteral("EnableParserCheckBox"));
    form->addRow(EnableParserCheckBox);
    LiveSpellCheckBox = new QCheckBox(QStringLiteral("&Live-spelling"), ParserOptionsGroupBox);
    LiveSpellCheckBox->setObjectName(QStringLiteral("LiveSpellCheckBox"));
    // The box gets no row in the form layout. The explicit hide is needed as well, since Qt shows
    // a child that was not hidden when its parent is shown.
    LiveSpellCheckBox->hide();
    layout->addWidget(ParserOptionsGroupBox);
    layout->addWidget(OkCancelButtons(*this, OKBtn, CancelBtn));
    setMinimumWidth(kMinimumWidth);
    setMinimumHeight(kMinimumHeight);
    setMaximumHeight(kMaximumHeight);
    // Zero means no width was remembered yet, so the first dialog is 542 wide; after the user
    // drags one to 700, the next opens at 700.
    resize(rememberedWidth > 0 ? rememberedWidth : kClientWidth, kMinimumHeight);
    FileExtEdit->setFocus();
}

void TEditParserForm::LoadFromFileType(const parserclass &entry)
{
    setWindowTitle(QStringLiteral("Edit Options for %1 Documents").arg(QString::fromUtf16(entry.description.getString())));
    FileExtEdit->setText(QString::fromUtf16(entry.extensions.getString()));
    DelimitersEdit->setText(QString::fromUtf16(entry.delimiters.getString()));
    EnableParserCheckBox->setChecked(entry.flags & ParserHighlighting);
    LiveSpellCheckBox->setChecked(entry.flags & ParserLiveSpelling);
}

// LoadFromFileType must have run for the same entry before; otherwise the empty fields and
// unchecked boxes would overwrite its values.
void TEditParserForm::OKBtnClick(parserclass &entry) const
{
    // The string from text() is a temporary, so the pointer is valid only until the end of this
    // statement.
    entry.extensions.setString(reinterpret_cast<const char16_t *>(FileExtEdit->text().utf16()));
    entry.delimiters.setString(reinterpret_cast<const char16_t *>(DelimitersEdit->text().utf16()));
    setBit(entry.flags, ParserHighlighting, EnableParserCheckBox->isChecked());
    setBit(entry.flags, ParserLiveSpelling, LiveSpellCheckBox->isChecked());
}

void TEditParserForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Sizes set before the dialog is visible, such as the constructor's own, are not taken for the
    // user's choice. The width counts even if the dialog is cancelled later.
    if (isVisible())
        rememberedWidth = event->size().width();
}

bool EditFileType(QWidget *owner, parserclass &entry)
{
    TEditParserForm form(owner);
    form.LoadFromFileType(entry);
    if (presenter().runForm(&form) != QDialog::Accepted)
        return false;
    form.OKBtnClick(entry);
    return true;
}
