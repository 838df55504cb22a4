/*
 * Lets the user pick a text encoding together with a file to open, or an encoding and its
 * signature for saving. One dialog per main window, handed out by FileEncodingDialog, serves both
 * modes. ExecuteForOpen and ExecuteForSave set the mode first, then fill the list, select the
 * caller's code page and run the dialog, and they write their results back only when it is
 * accepted. The combo box knows only positions, so codePages_ holds the code page for each of them
 * and must stay in step with the box.
 */
#include "editor/encoding/TFileEncodingDlg.h"

#include "platform/CodePageConverter.h"
#include "util/ui/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kClientWidth = 492;
constexpr int kMinimumWidth = 500;
constexpr int kMinimumHeight = 150;
constexpr int kMaximumHeight = 157;

constexpr char16_t kReadOnlyText[] = u"(read only - to change use browse button or double-click)";
constexpr char16_t kMultipleText[] = u"(multiple files selected - use browse button or double-click to change)";

// The pages whose files may start with a signature, in the order offered.
constexpr int kUnicodePages[] = {65001, 1200, 1201, 12000, 12001};

enum class FilledFor { Nothing, Open, Save };
// For which mode the one dialog's list was last filled.
FilledFor filledFor = FilledFor::Nothing;

QString qs(const std::u16string &s)
{
    return QString::fromStdU16String(s);
}

}

// Unicode pages come first in the order of kUnicodePages, then a separator, then the other pages
// in the order codePageList gives them. A Unicode page that codePageList lacks is left out.
std::vector<std::pair<int, std::u16string>> EncodingChoices()
{
    std::vector<std::pair<int, std::u16string>> choices;
    const std::vector<CodePageInfo> pages = codePageList();
    for (int unicode : kUnicodePages)
        for (const CodePageInfo &page : pages)
            if (page.codePage == unicode)
                choices.emplace_back(page.codePage, page.description);
    choices.emplace_back(TFileEncodingDlg::SeparatorEntry, std::u16string());
    for (const CodePageInfo &page : pages)
        if (!IsUnicodeCodePage(page.codePage))
            choices.emplace_back(page.codePage, page.description);
    return choices;
}

bool IsUnicodeCodePage(int codePage)
{
    return std::find(std::begin(kUnicodePages), std::end(kUnicodePages), codePage) != std::end(kUnicodePages);
}

TFileEncodingDlg::TFileEncodingDlg(QWidget *owner) : QDialog(owner)
{
    // FileEncodingDialog finds the existing dialog by this name. If the two differed, each call
    // would create another dialog.
    setObjectName(QStringLiteral("FileEncodingDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("&File path:"), this);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edPath = new QLineEdit(this);
    edPath->setObjectName(QStringLiteral("edPath"));
    edPath->setReadOnly(true);
    edPath->setText(qs(kReadOnlyText));
    // A line edit has no signal for a double-click, so eventFilter watches for it.
    edPath->installEventFilter(this);
    Label1->setBuddy(edPath);
    btnBrowse = new QPushButton(QStringLiteral("..."), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    // Keeps Qt from making the browse button the default one that Enter presses.
    btnBrowse->setAutoDefault(false);
    Label2 = new QLabel(QStringLiteral("&Encoding:"), this);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbEncodings = new QComboBox(this);
    cbEncodings->setObjectName(QStringLiteral("cbEncodings"));
    cbEncodings->setEditable(false);
    cbEncodings->setMaxVisibleItems(20);
    Label2->setBuddy(cbEncodings);
    cbPreamble = new QCheckBox(QStringLiteral("&Use encoding signature"), this);
    cbPreamble->setObjectName(QStringLiteral("cbPreamble"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(edPath, 0, 1);
    grid->addWidget(btnBrowse, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cbEncodings, 1, 1, 1, 2);
    grid->addWidget(cbPreamble, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(OkCancelButtons(*this, OKBtn, CancelBtn));
    auto *tipPanel = new QFrame(this);
    tipPanel->setObjectName(QStringLiteral("TipPanel"));
    tipPanel->setFrameShape(QFrame::StyledPanel);
    auto *tipLayout = new QVBoxLayout(tipPanel);
    tipLayout->setContentsMargins(4, 2, 4, 2);
    Label3 = new QLabel(QStringLiteral("TIP: To use this dialog, hold 'Shift' while selecting most Open/Save commands."),
                        tipPanel);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    tipLayout->addWidget(Label3);
    layout->addWidget(tipPanel);
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    // Moving to another entry, by the user or through setCurrentIndex, ends up in
    // cbEncodingsChange unless signals are blocked, as they are while the list is filled.
    connect(cbEncodings, &QComboBox::currentIndexChanged, this, [this](int index) { cbEncodingsChange(index); });
    setMinimumWidth(kMinimumWidth);
    setMinimumHeight(kMinimumHeight);
    setMaximumHeight(kMaximumHeight);
    // The larger of the two widths wins: 492 against a minimum of 500 gives 500.
    resize(std::max(kClientWidth, kMinimumWidth), kMinimumHeight);
    FormCreate();
}

void TFileEncodingDlg::FormCreate()
{
    saveMode_ = false;
}

// A double-click on the path browses, as the hint texts promise, even while the field is
// read-only. Returning true consumes the event, so the line edit does not also select a word.
bool TFileEncodingDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edPath && event->type() == QEvent::MouseButtonDblClick) {
        btnBrowseClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// On cancel the function returns false with path, codePage and autodetect as they were. openDialog
// may be null, which leaves the path empty and the browse button without effect. Otherwise it must
// stay valid while the dialog runs, because browsing reads its request and writes its files.
bool TFileEncodingDlg::ExecuteForOpen(EncodingOpenDialog *openDialog, std::u16string &path, int &codePage,
                                      bool &autodetect)
{
    saveMode_ = false;
    openDialog_ = openDialog;
    saveDialog_ = nullptr;
    // The box must be hidden, or shown when saving, before SelectCodePage runs, which checks that
    // to decide whether the signature box needs updating.
    cbPreamble->hide();
    FillEncodingList();
    SelectCodePage(codePage);
    FillPathFromOpenDialog();
    if (run() != QDialog::Accepted)
        return false;
    path = edPath->text().toStdU16String();
    const int chosen = selectedCodePage();
    autodetect = chosen == AutodetectEntry;
    // Autodetection and no selection both come back as code page 0; only the autodetect flag tells
    // them apart.
    codePage = chosen == 0 || chosen == AutodetectEntry ? 0 : chosen;
    return true;
}

// On cancel, codePage and signature keep the caller's values. As for opening, the mode has to be
// set before the list is filled, since the autodetect entry is offered only when opening.
bool TFileEncodingDlg::ExecuteForSave(EncodingSaveDialog *saveDialog, int &codePage, bool &signature)
{
    saveMode_ = true;
    saveDialog_ = saveDialog;
    openDialog_ = nullptr;
    cbPreamble->show();
    FillEncodingList();
    SelectCodePage(codePage);
    cbPreamble->setChecked(signature);
    if (run() != QDialog::Accepted)
        return false;
    codePage = selectedCodePage();
    signature = cbPreamble->isChecked();
    return true;
}

int TFileEncodingDlg::run()
{
    if (QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    return presenter().runForm(this);
}

void TFileEncodingDlg::FillEncodingList()
{
    const FilledFor mode = saveMode_ ? FilledFor::Save : FilledFor::Open;
    // The list is rebuilt only when the mode changes. The count check covers a newly created
    // dialog, whose box is empty whatever filledFor says.
    if (filledFor == mode && cbEncodings->count())
        return;
    const auto choices = EncodingChoices();
    // Clearing and adding items changes the current index. Without the blocker cbEncodingsChange
    // would run while codePages_ does not yet match the box.
    const QSignalBlocker quiet(cbEncodings);
    cbEncodings->clear();
    codePages_.clear();
    codePages_.reserve(choices.size() + (saveMode_ ? 0 : 1));
    if (!saveMode_) {
        cbEncodings->addItem(QStringLiteral("Unicode (autodetect)"));
        codePages_.push_back(AutodetectEntry);
    }
    for (const auto &[page, name] : choices) {
        if (page == SeparatorEntry)
            cbEncodings->insertSeparator(cbEncodings->count());
        else
            cbEncodings->addItem(qs(name));
        // The separator takes up a position in the combo box too, so it needs an entry here.
        // Without it every page after the separator would be off by one.
        codePages_.push_back(page);
    }
    cbEncodings->setCurrentIndex(0);
    filledFor = mode;
}

// A page that is not in the list leaves the selection alone: the first entry after a fresh fill,
// else the one from the last use.
void TFileEncodingDlg::SelectCodePage(int codePage)
{
    for (size_t i = 0; i < codePages_.size(); ++i)
        if (codePages_[i] == codePage && codePage != SeparatorEntry) {
            cbEncodings->setCurrentIndex(int(i));
            break;
        }
    // Needed even after setCurrentIndex, which sends no signal when the index stays the same.
    // isVisibleTo is asked because the dialog itself is not on screen yet, and isVisible would be
    // false for all its children.
    if (cbPreamble->isVisibleTo(this))
        UpdateSignatureBox();
}

void TFileEncodingDlg::UpdateSignatureBox()
{
    if (!cbPreamble->isVisibleTo(this))
        return;
    // Only the enabled state changes. The check mark stays, so going to a page without signature
    // and back keeps the user's choice.
    cbPreamble->setEnabled(IsUnicodeCodePage(selectedCodePage()));
}

void TFileEncodingDlg::cbEncodingsChange(int index)
{
    // The index is -1 when nothing is selected, hence the range test before codePages_ is read. A
    // separator at position 5 gives way to entry 4; only one at position 0 moves on to entry 1.
    if (index >= 0 && size_t(index) < codePages_.size() && codePages_[size_t(index)] == SeparatorEntry) {
        // A separator is no choice: the entry before it (or, coming from
        // above, after it) is taken instead.
        const int instead = index > 0 ? index - 1 : index + 1;
        // This sends the change signal and so enters the function again with the new index. That
        // inner call updates the signature box, so nothing is left to do here.
        cbEncodings->setCurrentIndex(instead);
        return;
    }
    if (cbPreamble->isVisibleTo(this))
        UpdateSignatureBox();
}

void TFileEncodingDlg::FillPathFromOpenDialog()
{
    // Read-only is lifted first, because the one dialog is reused and an earlier run may have left
    // it on. Only the hint for two or more files sets it again; a single path or an empty field
    // can be edited.
    edPath->setReadOnly(false);
    if (!openDialog_ || openDialog_->files.empty()) {
        edPath->clear();
    } else if (openDialog_->files.size() >= 2) {
        edPath->setText(qs(kMultipleText));
        edPath->setReadOnly(true);
    } else {
        edPath->setText(qs(openDialog_->files.front()));
    }
}

void TFileEncodingDlg::btnBrowseClick()
{
    if (!saveMode_ && openDialog_) {
        std::u16string path;
        if (presenter().askFile(openDialog_->request, path)) {
            // The chosen file replaces the whole list, so after a selection of several files the
            // path field shows this one and can be edited again.
            openDialog_->files = {path};
            FillPathFromOpenDialog();
        }
    } else if (saveMode_ && saveDialog_) {
        // Saving starts from the current file name, whereas opening above starts from an empty
        // path. If askFile returns false, neither the name nor the field changes.
        std::u16string path = saveDialog_->fileName;
        if (presenter().askFile(saveDialog_->request, path)) {
            saveDialog_->fileName = path;
            edPath->setText(qs(path));
        }
    }
}

// Gives 0 when nothing is selected or the position has no entry in codePages_.
int TFileEncodingDlg::selectedCodePage() const
{
    const int index = cbEncodings->currentIndex();
    return index >= 0 && size_t(index) < codePages_.size() ? codePages_[size_t(index)] : 0;
}

TFileEncodingDlg *FileEncodingDialog(QWidget *mainWindow)
{
    if (!mainWindow)
        return nullptr;
    // Only direct children are searched, and the cast rejects a child of that name with another
    // type. A new dialog gets the main window as its parent, so Qt deletes it along with the
    // window and callers must not.
    if (auto *dialog = dynamic_cast<TFileEncodingDlg *>(
            mainWindow->findChild<QObject *>(QStringLiteral("FileEncodingDlg"), Qt::FindDirectChildrenOnly)))
        return dialog;
    return new TFileEncodingDlg(mainWindow);
}
