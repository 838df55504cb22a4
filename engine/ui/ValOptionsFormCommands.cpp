// The options dialog's life and commands: opening and filling the copies,
// placing and running it, page navigation, browsing for files, playing
// sounds, the date and time examples, the progress window, the reset, help
// and About.
#include "engine/ui/ValOptionsForm.h"

#include "engine/api/zelvalidator.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProductInfo.h"
#include "engine/ui/DialogModule.h"
#include "engine/ui/ProgressWindow.h"
#include "platform/DialogService.h"
#include "platform/LocalTime.h"
#include "platform/Sound.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/DateTimeText.h"
#include "util/FileCopy.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreExW.h"
#include "util/TaskDialog.h"
#include "util/ui/FormHelpers.h"
#include "util/ui/FormPosition.h"
#include "util/ui/PrepareFileDialog.h"
#include "util/ui/TJXTipForm.h"
#include "util/ui/TreeNodeHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <string>

namespace {

// Reads up to the terminating null and copies, so the QString does not depend on the buffer it
// came from.
QString qs(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Gives a pointer into the QString's own storage, good while s lives unchanged. A temporary such
// as QString::number(v) lasts to the end of the full expression, so its pointer may be passed on
// there but not kept.
const char16_t *text16(const QString &s)
{
    return reinterpret_cast<const char16_t *>(s.utf16());
}

constexpr char16_t kBlankHeader[] = u"Please select an options page";

// Ties a tree caption to a page and its help topic. The page is a pointer to member because the
// table is constant, while the page widgets come into being with a form.
struct PageNode {
    // Must equal the caption buildForm gives the tree item, character for character. An item with
    // no match here gets the blank page.
    const char16_t *node;
    QWidget *TValOptionsForm::*page;
    const char16_t *topic;
};

// The pages in tree order with their help topics.
const PageNode kPages[] = {
    {u"Attribute Options", &TValOptionsForm::AttributeOptionsSheet, u"engine_attribute_options_node.htm"},
    {u"Char References", &TValOptionsForm::CharacterReferencesSheet, u"engine_char_references_node.htm"},
    {u"Classic", &TValOptionsForm::ClassicSheet, u"engine_classic_node.htm"},
    {u"Message Output", &TValOptionsForm::MessageOutputSheet, u"engine_message_output_node.htm"},
    {u"Miscellaneous", &TValOptionsForm::MiscSheet, u"engine_miscellaneous_node.htm"},
    {u"Tag Options", &TValOptionsForm::TagOptionsSheet, u"engine_tag_options_node.htm"},
    {u"HTTP Proxy", &TValOptionsForm::HTTPProxySheet, u"engine_http_proxy_node.htm"},
    {u"Logging", &TValOptionsForm::LoggingSheet, u"engine_logging_node.htm"},
    {u"Progress Bar", &TValOptionsForm::ProgressBarSheet, u"engine_progress_bar_node.htm"},
    {u"Sound", &TValOptionsForm::SoundSheet, u"engine_sound_node.htm"},
    {u"Tools", &TValOptionsForm::ToolsSheet, u"engine_tools_node.htm"},
};

constexpr char16_t kOptionsTopic[] = u"engine_options.htm";

}

// Once ConfigClassDestroyed has cleared configClass the position is not written, but
// hideProgressForm is still called. The stored position changes only when SaveFormPosition returns
// true.
TValOptionsForm::~TValOptionsForm()
{
    if (configClass) {
        StrStoreExW position(configClass->interface.optionsFormPosition.getString());
        if (SaveFormPosition(position, this, 0))
            configClass->interface.optionsFormPosition.setString(position.getString());
    }
    hideProgressForm(1);
}

void TValOptionsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Running FormShow then would refill the copies from configClass and lose the user's
    // unsaved edits.
    if (event->spontaneous())
        return;
    // Makes guarded queue its done() instead of calling it at once. guarded catches what FormShow
    // throws, so the flag is cleared in that case too.
    showing_ = true;
    guarded([this] { FormShow(); });
    showing_ = false;
}

void TValOptionsForm::hideEvent(QHideEvent *event)
{
    FormHide();
    QDialog::hideEvent(event);
}

// Fills the working copies from the configuration, sets the controls from the copies, then opens
// the start page. Without a configuration the copies keep what they hold, apart from what
// LoadControls does with them.
void TValOptionsForm::FormShow()
{
    // Stays 1 until the start page is chosen, so that a handler can tell this filling from a click
    // by the user.
    loading = 1;
    setWindowTitle(QStringLiteral("Validator Engine Options - ZEL Tagwarden Lite ") + qs(kProductVersion));
    DisableUnavailableControls();
    if (configClass) {
        const ConfigClass &c = *configClass;
        log.CopyFrom(c.log);
        validator = c.validator;
        tools = c.tools;
        general.CopyFrom(c.general);
        // The work name belongs to one opening of the dialog.
        general.workName.setString(u"");
        network = c.network;
    }
    LoadControls();
    FocusControlSafely(ValidatorOptionsTreeView);
    // Bits 4 (HTML Tidy) and 0x10 (Message ID) name pages this build does
    // not carry; they open on the root as any other word does.
    const char16_t *start = (startPage & START_HTTP_PROXY) ? u"HTTP Proxy"
                            : (startPage & START_TOOLS)    ? u"Tools"
                                                           : u"Validator Engine";
    if (!SelectTreeNodeByText(ValidatorOptionsTreeView, start))
        SelectTreeNodeByText(ValidatorOptionsTreeView, u"Validator Engine");
    // Called directly because currentItemChanged is not emitted when the wanted item is already
    // current, as when the dialog is shown again on the same page. Null means the current item.
    ValidatorOptionsTreeViewChange(nullptr);
    loading = 0;
}

// Removes the tip only if this form owns it; a tip whose ownerForm is another window is left
// alone.
void TValOptionsForm::FormHide()
{
    TJXTipForm *tip = JXTipForm();
    if (tip && tip->ownerForm == this)
        delete tip;
}

// XMLOutput is disabled but not unchecked: unchecking a ticked box would run its toggled handler
// and clear bit 0x80 in general.flags. EnableMessageIDOverride is bound to no bit, so it can be
// unchecked freely.
void TValOptionsForm::DisableUnavailableControls()
{
    for (QAction *a : {ValOptionsExportToFile, ValOptionsExportOptions, ValOptionsImportFromFile, ValOptionsResetMessageIDs})
        a->setEnabled(false);
    EnableMessageIDOverride->setChecked(false);
    EnableMessageIDOverride->setEnabled(false);
    XMLOutput->setEnabled(false);
}

// Looks the page up by caption. node is null when FormShow calls, and can be null from the tree
// when no item is current; both cases fall back to currentItem().
void TValOptionsForm::ValidatorOptionsTreeViewChange(QTreeWidgetItem *node)
{
    if (!node)
        node = ValidatorOptionsTreeView->currentItem();
    if (!node)
        return;
    // Set before the search so that an item without an entry in kPages, such as the root, ends on
    // the blank page with the blank header.
    PageControl->setCurrentWidget(BlankSheet);
    const QString text = node->text(0);
    for (const PageNode &p : kPages) {
        if (text == qs(p.node)) {
            PageControl->setCurrentWidget(this->*p.page);
            StrStoreW path;
            HeaderLabel->setText(qs(TreeNodePath(path, node)));
            return;
        }
    }
    HeaderLabel->setText(qs(kBlankHeader));
}

// Goes by the page shown, not by the tree. BlankSheet is not in kPages, so the root gets the
// general options topic.
const char16_t *TValOptionsForm::HelpTopicForPage() const
{
    for (const PageNode &p : kPages)
        if (PageControl->currentWidget() == this->*p.page)
            return p.topic;
    return kOptionsTopic;
}

// Places the dialog, ties it to the owner's window and runs it. The result is the value given to
// done(): 2 for Cancel or a destroyed configuration, kFailedResult after a caught exception.
int TValOptionsForm::ShowModalAt(QWidget *owner)
{
    // Callers may pass a child widget; the geometry and the native handle used below belong to its
    // top-level window.
    if (owner)
        owner = owner->window();
    StrStoreW fallback;
    // Bound by reference, so a default position made below goes into the configuration. Without
    // one it goes into a local that is dropped on return.
    StrStoreW &stored = configClass ? configClass->interface.optionsFormPosition : fallback;
    if (!stored.getStringLength()) {
        int width = 0, height = 0;
        DefaultFormSize(width, height);
        int left = 50, top = 50;
        if (owner) {
            const QRect o = owner->geometry();
            // Centres on the owner: with its x at 100, its width 1000 and a dialog 750 wide, left
            // is 100 + 250 / 2 = 225. A narrower owner gives a negative offset, and
            // KeepFormOnDesktop follows for such cases.
            left = o.x() + (o.width() - width) / 2;
            top = o.y() + (o.height() - height) / 2;
        }
        // Left, top, width and height follow, each with a comma: without an owner and at 750 by
        // 442 the text is "1,4,50,50,750,442,".
        std::u16string text = u"1,4,";
        for (int v : {left, top, width, height})
            text += std::u16string(text16(QString::number(v))) + u",";
        stored.setString(text.c_str());
    }
    RestoreFormPosition(StrStoreExW(stored.getString()), this);
    KeepFormOnDesktop(this);
    if (owner) {
        // Kept above the owner without the owner owning (and freeing) it.
        winId();
        // windowHandle() returns null until a native window exists, which is why winId() is called
        // first.
        if (QWindow *w = windowHandle())
            w->setTransientParent(owner->windowHandle());
    }
    // Cleared for each run, so that the text of an earlier failure is not taken for one of this
    // run.
    failure_.clear();
    running_ = true;
    const int result = exec();
    running_ = false;
    return result;
}

// The pointer is cleared before done(), because ending the run hides the dialog and code reached
// from there must not touch the destroyed configuration. Outside a run there is nothing to end.
void TValOptionsForm::ConfigClassDestroyed()
{
    configClass = nullptr;
    if (running_)
        done(2);
}

// Shared by the browse commands. On cancel, or when no file is selected, it returns false and
// leaves both value and field as they were.
bool TValOptionsForm::browseFile(QFileDialog *dialog, StrStoreW &value, QLineEdit *field, const char16_t *filter,
                                 const char16_t *extension, const char16_t *title)
{
    dialog->setNameFilters(qs(filter).split(QStringLiteral(";;")));
    // Set on each call because OpenDialog is shared: without it, browsing for a viewer after a
    // text file would still append "txt" to a name typed without an extension.
    dialog->setDefaultSuffix(qs(extension));
    dialog->setWindowTitle(qs(title));
    PrepareFileDialog(dialog, value.getString());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    value.setString(text16(dialog->selectedFiles().first()));
    field->setText(QString::fromUtf16(value.getString(), value.getStringLength()));
    return true;
}

void TValOptionsForm::BrowseOutputFileBtnClick()
{
    browseFile(OpenDialog, general.outputFile, OutputFileEdit, u"Text Files (*.txt);;All Files (*)", u"txt",
               u"Specify Output File and Click Open");
}

void TValOptionsForm::BrowseOutputViewerBtnClick()
{
    // Programs carry no extension here.
    browseFile(OpenDialog, general.outputViewer, OutputViewerEdit, u"All Files (*)", u"",
               u"Specify Output Viewer and Click Open");
}

void TValOptionsForm::BrowseLogFileNameBtnClick()
{
    browseFile(OpenDialog, log.logFile, LogFileNameEdit, u"Text Files (*.txt);;All Files (*)", u"txt",
               u"Specify Log File and Click Open");
}

// The sender decides which option and which field change together; a sender that is neither button
// does nothing.
void TValOptionsForm::BrowseErrorsOrWarningsSoundSpeedButtonClick(QObject *sender)
{
    StrStoreW *value = nullptr;
    QLineEdit *field = nullptr;
    if (sender == BrowseErrorsOrWarningsSoundSpeedButton) {
        value = &validator.errorsSound;
        field = SoundErrorsOrWarningsEdit;
    } else if (sender == BrowseNoErrorsOrWarningsSoundSpeedButton) {
        value = &validator.noErrorsSound;
        field = SoundNoErrorsOrWarningsEdit;
    } else {
        return;
    }
    // A dialog of its own for each click, so the sound filter and folder do not carry over to the
    // shared OpenDialog.
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SoundDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    browseFile(&dialog, *value, field, u"Sound Files (*.wav *.oga *.ogg);;All Files (*)", u"oga", u"Specify Sound File");
}

void TValOptionsForm::PlayErrorsOrWarningsSoundSpeedButtonClick(QObject *sender)
{
    QLineEdit *field = sender == PlayErrorsOrWarningsSoundSpeedButton     ? SoundErrorsOrWarningsEdit
                       : sender == PlayNoErrorsOrWarningsSoundSpeedButton ? SoundNoErrorsOrWarningsEdit
                                                                          : nullptr;
    if (!field)
        return;
    // Taken from the field rather than from the validator copy, so a name just typed can be tried
    // before it is saved.
    const QString name = field->text();
    if (!FileExistsW(text16(name))) {
        const QString text = QStringLiteral("Cannot play file because \"") + name +
                             QStringLiteral("\" does not exist. Please make sure that the sound file is correct and "
                                            "that it exists.");
        ShowTaskDialog(windowHandleOf(this), text16(text), u"ZEL Tagwarden: Can't Play", 0x10010,
                       u"Can't play sound file.", nullptr);
        return;
    }
    if (!name.isEmpty())
        PlaySoundW(text16(name), 0, SND_FILENAME | SND_NODEFAULT | SND_ASYNC);
}

// Formats the text now in the two fields, saved or not. One reading of the clock serves both
// parts, so date and time cannot fall on different sides of midnight.
void TValOptionsForm::ShowDateTimeExamples()
{
    const LocalTime now = localTimeNow();
    StrStoreW date, time;
    formatDate(date, text16(DateFormatEdit->text()), now);
    formatTime(time, text16(TimeFormatEdit->text()), now);
    ExampleDateTimeLabel->setText(QStringLiteral("Example date: \"") +
                                  QString::fromUtf16(date.getString(), date.getStringLength()) +
                                  QStringLiteral("\"; Example time: \"") +
                                  QString::fromUtf16(time.getString(), time.getStringLength()) +
                                  QStringLiteral("\" (click to update)"));
}

void TValOptionsForm::ExampleDateTimeLabelClick()
{
    ShowDateTimeExamples();
}

void TValOptionsForm::ShowProgressBarNowButtonClick()
{
    // Shown even while the options say never, so that the user can place it.
    if (configClass)
        showProgressForm(*configClass, 6);
}

// Resets the validator copy alone; the logging, general, tools and network copies stay, and
// configClass is not touched here. LoadControls must follow SetDefaults, or the boxes would go on
// showing the old bits.
void TValOptionsForm::ValOptionsResetToDefaultClick()
{
    JXTDInfo info;
    info.SetFooterInfo(u"", 0);
    const int answer =
        ShowTaskDialog(windowHandleOf(this),
                       u"This will reset most or all of the options that affect the validation results to their "
                       u"defaults.\n\nAre you sure that you want to reset these options to their defaults?",
                       u"ZEL Tagwarden: Reset?", 0x10024, u"Reset the validator options?", &info);
    if (answer == IDYES) {
        validator.SetDefaults(1);
        LoadControls();
    }
    // Shown for either answer: "The options were reset." after Yes, otherwise "The options were
    // not reset."
    const std::u16string result = std::u16string(u"The options were ") + (answer == IDYES ? u"" : u"not ") + u"reset.";
    ShowTaskDialog(windowHandleOf(this), result.c_str(), u"ZEL Tagwarden: Result", 0x10040, u"", nullptr);
}

void TValOptionsForm::HelpBtnClick()
{
    // Zero when there is no application window; the help is then attached to this dialog instead.
    const intptr_t app = dialogHost().applicationWindow().load();
    dialogHost().displayHelp(app ? app : windowHandleOf(this), ZELHELPTOPIC, HelpTopicForPage(), 0);
}

void TValOptionsForm::ValOptionsQuickHelpClick()
{
    const intptr_t app = dialogHost().applicationWindow().load();
    dialogHost().displayHelp(app ? app : windowHandleOf(this), ZELHELPTOPIC, u"engine_importexport.htm", 0);
}

void TValOptionsForm::ValOptionsAboutClick()
{
    dialogHost().displayMessage(windowHandleOf(this), ZELDISPLAYABOUT, 0);
}
