// The options dialog's widgets: the frame (tree, header, pages, bottom bar)
// and every page with its controls, captions and bindings.
#include "engine/ui/ValOptionsForm.h"

#include "engine/config/ProgramConfigClass.h"
#include "engine/ui/DialogModule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Supplies the folder to the log and general members while the form is being constructed. The
// pointer belongs to the program configuration, or is an empty literal when there is none, so the
// caller must not free it.
const char16_t *userDataFolder()
{
    ProgramConfigClass *program = dialogHost().programConfig();
    return program ? program->userDataFolder.getString() : u"";
}

// Copies the text, so widgets keep their captions independently of the source pointer.
QString qs(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// A label that acts when clicked, as the browse labels and the date and
// time example do.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(const char16_t *text, std::function<void()> onClick) : QLabel(qs(text)), onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, and only if the pointer is still over the label, so a press can be called
    // off by dragging away before letting go.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
        // Runs after the callback has returned, which may be after a whole modal file dialog. The
        // callback must therefore not delete this label.
        QLabel::mouseReleaseEvent(event);
    }

private:
    // Called with no protection against exceptions, so each label built below wraps its command in
    // guarded; an exception must not escape from a Qt event handler.
    std::function<void()> onClick_;
};

// The pattern restricts typing to digits but also accepts an empty field and sets no range, so
// whoever reads the number has to deal with both. It does not check text set by setText. The
// validator is a child of the edit and is freed with it.
QLineEdit *numberEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaximumWidth(80);
    return edit;
}

// Returned without a parent, like the other widgets made by these helpers. It gets its parent, and
// so its owner, when its layout is installed on a page.
QLineEdit *textEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel *sectionLabel(const char16_t *text)
{
    auto *label = new QLabel(qs(text));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The button shows an icon and no caption, so the tooltip carries its meaning in words.
QToolButton *toolButton(const char *name, const QIcon &icon, const char16_t *tip)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setToolTip(qs(tip));
    return button;
}

}

// Builds the widgets once; their values arrive later, when FormShow runs. buildForm must come
// before buildPages, because addPage puts its pages into the PageControl that buildForm creates.
TValOptionsForm::TValOptionsForm()
    : QDialog(nullptr), log(userDataFolder()), general(userDataFolder())
{
    setObjectName(QStringLiteral("ValOptionsForm"));
    setWindowTitle(QStringLiteral("Validator Engine Options"));
    setMinimumSize(750, 442);
    buildForm();
    buildPages();
    // Has to be done here, since buildForm takes from the user the means to expand or collapse
    // branches.
    ValidatorOptionsTreeView->expandAll();
    // One file dialog serves the output file, the viewer and the log file, so browseFile sets its
    // filters, suffix and title anew each time.
    OpenDialog = new QFileDialog(this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Lets the user name a file that does not exist yet, as an output or log file may not on first
    // use.
    OpenDialog->setFileMode(QFileDialog::AnyFile);
}

// Runs a handler at a Qt boundary, where an exception must not travel on into the event loop. A
// failure is kept as text in failure_ and ends the dialog with kFailedResult; on success the early
// return skips all of that.
void TValOptionsForm::guarded(const std::function<void()> &handler)
{
    try {
        handler();
        return;
    } catch (const std::exception &e) {
        // what() is read as UTF-8 and stored as UTF-16. The text stays until the next ShowModalAt
        // clears it.
        failure_ = QString::fromUtf8(e.what()).toStdU16String();
    } catch (...) {
        failure_ = u"unknown exception";
    }
    // The show that starts a modal run comes before the run's event loop:
    // ending the run then would leave exec() waiting on a hidden dialog.
    if (showing_)
        QMetaObject::invokeMethod(this, [this] { done(kFailedResult); }, Qt::QueuedConnection);
    else
        done(kFailedResult);
}

// Turns a Word into a reference to the matching flags in the dialog's working copies, so that a
// toggled box changes the copy and not the configuration.
uint32_t &TValOptionsForm::word(Word w)
{
    switch (w) {
    case Word::Entity: return validator.entityFlags;
    case Word::Output: return validator.outputFlags;
    case Word::Validator: return validator.validatorFlags;
    case Word::Validator2: return validator.validatorFlags2;
    case Word::General: return general.flags;
    case Word::Tools: return tools.flags;
    case Word::Logging: return log.flags;
    // Leaves the switch because network.flags has another type and needs the cast below. A value
    // added to Word without a case of its own would end up at the network flags too.
    case Word::Network: break;
    }
    // The cast relies on network.flags being an integer field of the same size as uint32_t.
    return reinterpret_cast<uint32_t &>(network.flags);
}

// Makes a checkbox, adds it to the layout and binds it to one mask in one flags word. A handler
// replaces the default write instead of adding to it, so a box with a handler has its bit stored
// by that handler or not at all.
QCheckBox *TValOptionsForm::addCheck(QVBoxLayout *layout, const char *name, const char16_t *caption, Word w,
                                     uint32_t mask, void (TValOptionsForm::*handler)())
{
    auto *box = new QCheckBox(qs(caption));
    box->setObjectName(QString::fromLatin1(name));
    layout->addWidget(box);
    // Records which bit belongs to the box. A checkbox made without addCheck, such as
    // EnableMessageIDOverride, is missing from this list.
    checks_.push_back({box, w, mask});
    // Programmatic changes run the handler too: it writes back the bit the
    // box was set from, and the handlers with side effects look at loading.
    connect(box, &QCheckBox::toggled, this, [this, box, w, mask, handler] {
        // Capturing by reference is fine here, because guarded runs the handler before it returns.
        guarded([&] {
            if (handler)
                (this->*handler)();
            else
                SetFlagBits(word(w), mask, box->isChecked());
        });
    });
    return box;
}

// Two widgets come out of this: page receives the scroll area, and the return value is the content
// widget inside it. Controls go on the content, while PageControl and the kPages lookup deal in
// the scroll area; confusing them would stop the page from being found in the stack.
QWidget *TValOptionsForm::addPage(QWidget *&page, const char *name)
{
    // Pages scroll rather than clip when the dialog is at its smallest.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the view. Otherwise it would keep its own size, and
    // wrapped labels and stretching fields would not adapt to the dialog.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    PageControl->addWidget(scroll);
    page = scroll;
    return content;
}

// Creates the tree, the header, the empty page stack, the menu and the bottom bar, then joins them
// in nested layouts. The pages themselves are added by buildPages.
void TValOptionsForm::buildForm()
{
    ValidatorOptionsTreeView = new QTreeWidget;
    ValidatorOptionsTreeView->setObjectName(QStringLiteral("ValidatorOptionsTreeView"));
    ValidatorOptionsTreeView->setHeaderHidden(true);
    ValidatorOptionsTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The user cannot collapse a branch, so after the constructor's expandAll the child pages stay
    // in view.
    ValidatorOptionsTreeView->setItemsExpandable(false);
    ValidatorOptionsTreeView->setRootIsDecorated(false);
    ValidatorOptionsTreeView->setFixedWidth(140);
    auto *root = new QTreeWidgetItem(ValidatorOptionsTreeView, {QStringLiteral("Validator Engine")});
    // These captions are keys as well as text. ValidatorOptionsTreeViewChange compares them with
    // kPages, so a caption changed here alone would open the blank page.
    for (const char16_t *child : {u"Attribute Options", u"Char References", u"Classic", u"Message Output",
                                  u"Miscellaneous", u"Tag Options"})
        new QTreeWidgetItem(root, {qs(child)});
    // Top-level items, beside the root rather than under it. FormShow looks up "HTTP Proxy" and
    // "Tools" by these captions when a start page is asked for.
    for (const char16_t *top : {u"HTTP Proxy", u"Logging", u"Progress Bar", u"Sound", u"Tools"})
        new QTreeWidgetItem(ValidatorOptionsTreeView, {qs(top)});
    // The handler uses HeaderLabel, PageControl and BlankSheet, which are created further on, so
    // no item may become current before buildPages has run.
    connect(ValidatorOptionsTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { guarded([&] { ValidatorOptionsTreeViewChange(current); }); });

    HeaderLabel = new QLabel(QStringLiteral("Validator Engine Options"));
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    QFont bold = HeaderLabel->font();
    bold.setBold(true);
    // Fifteen per cent larger than the normal font: 10 points become 11.5.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    HeaderLabel->setFont(bold);
    // A label does not paint its own background by default. Without this the highlighted text
    // colour would stand on the plain dialog background.
    HeaderLabel->setAutoFillBackground(true);
    // The highlight colours come from the current palette, so the header fits the user's theme.
    // They are read once, when the form is built.
    QPalette colours = HeaderLabel->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
    HeaderLabel->setPalette(colours);
    HeaderLabel->setContentsMargins(8, 5, 8, 5);

    PageControl = new QStackedWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));

    ImportExportMenu = new QMenu(this);
    // The menu owns the actions and the form owns the menu, so none of them is deleted by hand.
    // The returned pointers are kept so that actions can be connected or disabled.
    auto item = [&](const char *name, const char16_t *text) {
        QAction *action = ImportExportMenu->addAction(qs(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    ValOptionsExportToFile = item("ValOptionsExportToFile", u"&Export to File...");
    ValOptionsExportOptions = item("ValOptionsExportOptions", u"Export Options");
    ImportExportMenu->addSeparator();
    ValOptionsImportFromFile = item("ValOptionsImportFromFile", u"&Import from File...");
    ImportExportMenu->addSeparator();
    ValOptionsResetMessageIDs = item("ValOptionsResetMessageIDs", u"Reset Message ID Configuration");
    ValOptionsResetToDefault = item("ValOptionsResetToDefault", u"Reset Validator Options to Default");
    ImportExportMenu->addSeparator();
    ValOptionsQuickHelp = item("ValOptionsQuickHelp", u"&Help with Import/Export");
    ValOptionsAbout = item("ValOptionsAbout", u"&About ZEL Tagwarden");
    // Reset to default, help and About are connected here. The export, import and message ID
    // entries have no connection, and DisableUnavailableControls greys them out whenever FormShow
    // runs.
    connect(ValOptionsResetToDefault, &QAction::triggered, this, [this] { guarded([this] { ValOptionsResetToDefaultClick(); }); });
    connect(ValOptionsQuickHelp, &QAction::triggered, this, [this] { guarded([this] { ValOptionsQuickHelpClick(); }); });
    connect(ValOptionsAbout, &QAction::triggered, this, [this] { guarded([this] { ValOptionsAboutClick(); }); });

    ImportExportButton = new QToolButton;
    ImportExportButton->setObjectName(QStringLiteral("ImportExportButton"));
    ImportExportButton->setText(QStringLiteral("Import/Export"));
    // A click opens the menu at once; the button has no action of its own.
    ImportExportButton->setPopupMode(QToolButton::InstantPopup);
    ImportExportButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ImportExportButton->setMenu(ImportExportMenu);

    // In a QDialog a push button is auto-default unless told otherwise, and would answer Enter
    // whenever it had the focus. Turning that off leaves Enter to OKBtn, which is made the default
    // button below.
    auto button = [&](const char *name, const char16_t *text) {
        auto *b = new QPushButton(qs(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    OKBtn = button("OKBtn", u"OK");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", u"Cancel");
    SaveBtn = button("SaveBtn", u"Save Now");
    HelpBtn = button("HelpBtn", u"&Help");
    connect(OKBtn, &QPushButton::clicked, this, [this] { guarded([this] { OKBtnClick(); }); });
    // Ends the dialog without copying anything back. Edits still in the working copies are
    // overwritten when FormShow next fills them from the configuration. The 2 is also what
    // ConfigClassDestroyed uses.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { guarded([this] { SaveBtnClick(); }); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { guarded([this] { HelpBtnClick(); }); });

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(HeaderLabel);
    // The stretch gives the pages the spare height, so the header keeps its own.
    right->addWidget(PageControl, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(ValidatorOptionsTreeView);
    top->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(ImportExportButton);
    bottom->addStretch(1);
    for (QPushButton *b : {OKBtn, CancelBtn, SaveBtn, HelpBtn})
        bottom->addWidget(b);
    // Constructing it with this installs it as the form's layout. The widgets in the nested
    // layouts were made without a parent and become children of the form through it.
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(6, 6, 6, 6);
    frame->addLayout(top, 1);
    frame->addLayout(bottom);
}

// Each page with controls follows one pattern: addPage, a column layout, the controls, and a
// stretch at the end. The order of the pages has no effect on navigation, which finds them through
// the member pointers in kPages.
void TValOptionsForm::buildPages()
{
    const QIcon browseIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon playIcon = style()->standardIcon(QStyle::SP_MediaPlay);
    // Giving the layout its page as parent installs it there, so whatever is added to it becomes a
    // child of that page.
    auto column = [](QWidget *page) {
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(6, 6, 2, 2);
        layout->setSpacing(4);
        return layout;
    };
    // The connection keeps its own copy of handler, because the parameter is gone once on returns.
    // The slot takes no argument, so the checked state that clicked sends is dropped.
    auto on = [this](auto *sender, auto signal, std::function<void()> handler) {
        connect(sender, signal, this, [this, handler] { guarded(handler); });
    };

    // A stacked widget shows the first page it is given, so this one is up until an item is
    // selected. The content widget is ignored and stays empty.
    addPage(BlankSheet, "BlankSheet");

    // c is set again for every page below, so a control added after the next assignment lands on
    // the next page.
    QVBoxLayout *c = column(addPage(AttributeOptionsSheet, "AttributeOptionsSheet"));
    // The mask is the box's bit within the word named before it. Two boxes of one word must not
    // share a mask, even when they stand on different pages, or each would overwrite the other's
    // setting.
    addCheck(c, "AllowSpacesAroundEqual", u"&Allow spaces around '=' when assigning an attribute value", Word::Validator, 0x2);
    // AllowMultiLineQuotesClick takes over the write of 0x8 from the default code in addCheck.
    AllowMultiLineQuotes = addCheck(c, "AllowMultiLineQuotes",
                                    u"Allow &multi-line quoted strings (quoted attribute values can span multiple lines)",
                                    Word::Validator, 0x8, &TValOptionsForm::AllowMultiLineQuotesClick);
    addCheck(c, "TreatAllQuotesEquivalent", u"&Treat single and double quotes as equivalent (recommended)", Word::Validator, 0x200);
    addCheck(c, "RequireQuotedAttValues", u"&Require all attribute values to be quoted", Word::Validator, 0x20000);
    addCheck(c, "RequireAttValuesCheckBox",
             u"Require attribute &values for all attributes (all attributes must have a value)", Word::Validator, 0x400000);
    addCheck(c, "IgnoreQuotationRequirements", u"&Ignore quotation requirements for attribute values", Word::Validator, 0x400);
    addCheck(c, "IgnoreAttsWithColons", u"Ignore attributes with &colons (:) in their name", Word::Validator2, 0x10000000);
    // The page does not decide the word: this box stands among the attribute options but its bit
    // is in validator.outputFlags.
    addCheck(c, "ShowMissingAttWarnings",
             u"&Warn about missing attributes for attributes with \"Warn if missing\" option set", Word::Output, 0x20);
    // Takes up the spare height so that the controls stay together at the top; the other pages
    // with controls end the same way.
    c->addStretch(1);

    c = column(addPage(CharacterReferencesSheet, "CharacterReferencesSheet"));
    addCheck(c, "ValidateEntities", u"&Validate character references", Word::Entity, 0x2);
    addCheck(c, "IncludeUnicode", u"Numeric references include &Unicode", Word::Entity, 0x4);
    // The doubled ampersand shows as a single one. A single one would vanish from the caption and
    // make the next character the shortcut key.
    addCheck(c, "AllowHexadecimalEntities", u"Allow he&xadecimal references (like &&#x26;)", Word::Entity, 0x8);
    addCheck(c, "AllowDoubleQuote", u"Allow &double quote character (\") in text", Word::Entity, 0x1);
    addCheck(c, "CheckEntitiesInAttValues", u"&Check character references in attribute values", Word::Entity, 0x20000);
    addCheck(c, "AllowControlEntitiesCheckBox", u"Allow numeric references &128-159 (not recommended)", Word::Entity, 0x10);
    addCheck(c, "AllowAllNumericReferences", u"Allow all numeric references from 0-&65536", Word::Entity, 0x20);
    c->addStretch(1);

    c = column(addPage(ClassicSheet, "ClassicSheet"));
    {
        auto *files = new QGridLayout;
        OutputViewerEdit = textEdit("OutputViewerEdit");
        OutputFileEdit = textEdit("OutputFileEdit");
        BrowseOutputViewerBtn = toolButton("BrowseOutputViewerBtn", browseIcon, u"Choose the output viewer");
        BrowseOutputFileBtn = toolButton("BrowseOutputFileBtn", browseIcon, u"Choose the output file");
        // The label runs the same command as the button beside it. It takes a callback and has no
        // signal for on to connect, so the guarded call is written out here.
        OutputViewerLabel = new ClickableLabel(u"Output &viewer", [this] { guarded([this] { BrowseOutputViewerBtnClick(); }); });
        OutputFileLabel = new ClickableLabel(u"Output &file", [this] { guarded([this] { BrowseOutputFileBtnClick(); }); });
        // With a buddy, the shortcut letter in the label moves the focus to the field; it does not
        // open the file dialog as a click does.
        OutputViewerLabel->setBuddy(OutputViewerEdit);
        OutputFileLabel->setBuddy(OutputFileEdit);
        files->addWidget(OutputViewerLabel, 0, 0);
        files->addWidget(OutputViewerEdit, 0, 1);
        files->addWidget(BrowseOutputViewerBtn, 0, 2);
        files->addWidget(OutputFileLabel, 1, 0);
        files->addWidget(OutputFileEdit, 1, 1);
        files->addWidget(BrowseOutputFileBtn, 1, 2);
        c->addLayout(files);
        on(BrowseOutputViewerBtn, &QToolButton::clicked, [this] { BrowseOutputViewerBtnClick(); });
        on(BrowseOutputFileBtn, &QToolButton::clicked, [this] { BrowseOutputFileBtnClick(); });

        auto *columns = new QHBoxLayout;
        auto *left = new QVBoxLayout;
        auto *right = new QVBoxLayout;
        columns->addLayout(left);
        columns->addLayout(right);
        c->addLayout(columns);
        // This box, AlwaysOpenViewer and NeverOpenVALFiles have handlers of their own, which must
        // therefore store bits 0x1, 0x4 and 0x2 of general.flags themselves.
        UseVALFiles = addCheck(left, "UseVALFiles", u"Do&n't use output file; use .val files", Word::General, 0x1,
                               &TValOptionsForm::UseVALFilesClick);
        AlwaysOpenViewer = addCheck(left, "AlwaysOpenViewer", u"&Always open viewer after check", Word::General, 0x4,
                                    &TValOptionsForm::AlwaysOpenViewerClick);
        addCheck(left, "OpenViewerMaximized", u"O&pen viewer maximized", Word::General, 0x10);
        addCheck(left, "IncludeHTML", u"In&clude document source in output", Word::Output, 0x1);
        addCheck(left, "EnableShiftCheckBox", u"Enable S&HIFT option with vantoria.exe", Word::Output, 0x800000);
        auto *lineLength = new QHBoxLayout;
        // buildPages connects no signal of the edit fields. Unlike a box, a field is not written
        // to the working copies by this code while the user types.
        MaxLineLengthEdit = numberEdit("MaxLineLengthEdit");
        auto *lineLengthLabel = new QLabel(QStringLiteral("&Max line length (for word wrap)"));
        lineLengthLabel->setBuddy(MaxLineLengthEdit);
        lineLength->addWidget(lineLengthLabel);
        lineLength->addWidget(MaxLineLengthEdit);
        lineLength->addStretch(1);
        left->addLayout(lineLength);
        NeverOpenVALFiles = addCheck(right, "NeverOpenVALFiles", u"N&ever open viewer with .val files", Word::General,
                                     0x2, &TValOptionsForm::NeverOpenVALFilesClick);
        IfNoErrorsWarningsDontView =
            addCheck(right, "IfNoErrorsWarningsDontView", u"If no e&rrors/warnings, then don't view", Word::General, 0x8);
        addCheck(right, "ShowMessagesAtBottom", u"Show messages at &bottom", Word::Output, 0x4);
        // Kept in a member so that DisableUnavailableControls can grey it out. It is still bound
        // to bit 0x80 of general.flags.
        XMLOutput = addCheck(right, "XMLOutput", u"&XML output (.val.xml files)", Word::General, 0x80);
        right->addStretch(1);

        c->addWidget(sectionLabel(u"Document Structure:"));
        auto *structure = new QHBoxLayout;
        auto *first = new QVBoxLayout;
        auto *second = new QVBoxLayout;
        structure->addLayout(first);
        structure->addLayout(second);
        c->addLayout(structure);
        addCheck(first, "ShowDocumentStructure", u"Show &document structure", Word::Output, 0x40);
        addCheck(first, "ShowEntities", u"&Show entities", Word::Output, 0x100);
        addCheck(second, "ShowLineNumbers", u"Sh&ow line numbers", Word::Output, 0x200000);
        addCheck(second, "UseCompactForm", u"&Use compact form", Word::Output, 0x80);

        auto *note = new QLabel(QStringLiteral(
            "These options mainly affect how Tagwarden works when using the Drag and Drop Window or vantoria.exe. If you "
            "do not use the Drag and Drop Window or vantoria.exe, then these options have little or no effect."));
        // Without wrapping, this long sentence would be one line, and its width would force the
        // page to scroll sideways.
        note->setWordWrap(true);
        c->addWidget(note);
    }
    c->addStretch(1);

    c = column(addPage(MessageOutputSheet, "MessageOutputSheet"));
    {
        auto *limits = new QGridLayout;
        MaxErrorsEdit = numberEdit("MaxErrorsEdit");
        MaxWarningsEdit = numberEdit("MaxWarningsEdit");
        auto *errorsLabel = new QLabel(QStringLiteral("Ma&ximum errors"));
        auto *warningsLabel = new QLabel(QStringLiteral("Maxim&um warnings"));
        errorsLabel->setBuddy(MaxErrorsEdit);
        warningsLabel->setBuddy(MaxWarningsEdit);
        limits->addWidget(errorsLabel, 0, 0);
        limits->addWidget(MaxErrorsEdit, 0, 1);
        limits->addWidget(warningsLabel, 1, 0);
        limits->addWidget(MaxWarningsEdit, 1, 1);
        // Column 2 holds no widget and takes the spare width, which keeps the labels and the short
        // fields together on the left.
        limits->setColumnStretch(2, 1);
        c->addLayout(limits);
    }
    addCheck(c, "ShowWarnings", u"&Warning messages", Word::Output, 0x8);
    addCheck(c, "ShowMessages", u"&Non-error, non-warning, non-comment messages (regular messages)", Word::Output, 0x400);
    addCheck(c, "ShowComments", u"C&omment messages", Word::Output, 0x2);
    addCheck(c, "ShowExtendedInfo", u"&Extended message info when available", Word::Output, 0x200);
    addCheck(c, "ChangeWarningsToErrors", u"Upgrade w&arning messages to error messages", Word::Validator2, 0x1);
    // Made by hand instead of through addCheck because no flag stands behind it: toggling it
    // changes no word.
    EnableMessageIDOverride = new QCheckBox(
        QStringLiteral("Enable o&verride by message ID (check to enable features that use message IDs)"));
    EnableMessageIDOverride->setObjectName(QStringLiteral("EnableMessageIDOverride"));
    c->addWidget(EnableMessageIDOverride);
    c->addStretch(1);

    c = column(addPage(MiscSheet, "MiscSheet"));
    // As this box has a handler, EnableProgramsClick is responsible for bit 0x8000 of
    // validator.validatorFlags.
    EnablePrograms = addCheck(c, "EnablePrograms", u"&Enable \"tagname\" programs (recommended)", Word::Validator, 0x8000,
                              &TValOptionsForm::EnableProgramsClick);
    addCheck(c, "CheckHighASCII",
             u"Check for high &ASCII characters (over 127) (does not apply to Unicode encoded documents)",
             Word::Validator, 0x20);
    // The same mask can serve in two words: 0x10000 is this box in validatorFlags2, but in
    // validatorFlags it belongs to XMLCompatibility further down. Moving a box to another word
    // means checking that the mask is free there.
    addCheck(c, "Check128To159CheckBox",
             u"Check for characters &128-159 (does not apply to Unicode encoded documents)", Word::Validator2, 0x10000);
    addCheck(c, "IgnoreTextInPercents", u"&Ignore text in <% ... %>", Word::Validator, 0x10);
    addCheck(c, "StrictComments", u"&Require comments be in <!-- ... --> syntax (<! ... > not allowed)", Word::Validator, 0x4);
    addCheck(c, "ShowCommentWarnings", u"War&n when a <!-- --> comment contains '<' or '>' characters", Word::Output, 0x10);
    addCheck(c, "XMLCompatibility", u"&XML compatibility (understand empty tags like <img ... />)", Word::Validator, 0x10000);
    addCheck(c, "RequireLowercaseTags", u"Require lo&wercase tags and attributes", Word::Validator, 0x80000);
    addCheck(c, "StopAfterHtmlEndTag", u"&Stop checking the document after </html>", Word::Validator2, 0x8);
    addCheck(c, "TryToRecoverFromMissingQuotes", u"&Try to recover from mismatched or missing quotes", Word::Validator2, 0x20000);
    c->addStretch(1);

    c = column(addPage(TagOptionsSheet, "TagOptionsSheet"));
    // A plain box, traced: clearing it emits toggled, and the code in addCheck calls SetFlagBits
    // with validator.validatorFlags, mask 0x1 and false.
    addCheck(c, "CheckNesting", u"&Check tag nesting (recommended)", Word::Validator, 0x1);
    addCheck(c, "TagRangeAlwaysValid", u"&Tags are always in a valid location (not recommended)", Word::Validator, 0x80);
    addCheck(c, "FirstTagAnywhere", u"Tag&s with (first tag) can be anywhere", Word::Validator, 0x1000);
    addCheck(c, "AllowSpacesAroundTags", u"&Allow spaces immediately before the '>' character as in <span > or <p >",
             Word::Validator, 0x800);
    addCheck(c, "RequireQuickClose", u"&Require XHTML empty element syntax (<br />) for tags without an end tag",
             Word::Validator, 0x40000);
    addCheck(c, "XMLNoSpaceWarningCheckBox",
             u"&Warn if no space before '/' character for empty elements (good for backward compatibility)",
             Word::Validator, 0x100000);
    addCheck(c, "RequireOptionalClosingTags", u"R&equire optional end tags", Word::Validator, 0x40);
    addCheck(c, "CollapseASP", u"C&hange <% ... %> in tags to '!ASP!'", Word::Validator, 0x100);
    // 0x8000000 here and 0x8000 on the next box look alike but are different bits of
    // validatorFlags2. In validatorFlags, 0x8000 is EnablePrograms.
    addCheck(c, "IgnoreTagsInASP", u"Ign&ore unknown tags in asp:* elements (useful for ASP.NET development)",
             Word::Validator2, 0x8000000);
    addCheck(c, "IgnoreTagsWithColons", u"&Ignore tags with colons in their names", Word::Validator2, 0x8000);
    c->addStretch(1);

    c = column(addPage(HTTPProxySheet, "HTTPProxySheet"));
    // word() has no case that returns for Word::Network; it reaches network.flags through the cast
    // at its end.
    EnableProxy = addCheck(c, "EnableProxy", u"&Enable HTTP proxy", Word::Network, NetworkConfigClassW::kUseProxy,
                           &TValOptionsForm::EnableProxyClick);
    {
        auto *proxy = new QGridLayout;
        // Fills the label and edit members through references. The new edit arrives in made and is
        // stored first, because the label then needs it as its buddy.
        auto row = [&](int r, QLabel *&label, QLineEdit *&edit, QLineEdit *made, const char *labelName, const char16_t *text) {
            edit = made;
            label = new QLabel(qs(text));
            label->setObjectName(QString::fromLatin1(labelName));
            label->setBuddy(edit);
            proxy->addWidget(label, r, 0);
            proxy->addWidget(edit, r, 1);
        };
        row(0, ProxyNameLabel, ProxyNameEdit, textEdit("ProxyNameEdit"), "ProxyNameLabel", u"Pro&xy:");
        // Digits are enforced while typing but the range is not, so 99999 can be entered as a
        // port.
        row(1, ProxyPortLabel, ProxyPortEdit, numberEdit("ProxyPortEdit"), "ProxyPortLabel", u"&Port:");
        row(2, ProxyUsernameLabel, ProxyUsernameEdit, textEdit("ProxyUsernameEdit"), "ProxyUsernameLabel", u"&Username:");
        row(3, ProxyPasswordLabel, ProxyPasswordEdit, textEdit("ProxyPasswordEdit"), "ProxyPasswordLabel", u"Pass&word:");
        // Changes what is displayed and nothing else: text() still returns the characters as
        // typed.
        ProxyPasswordEdit->setEchoMode(QLineEdit::Password);
        proxy->setColumnStretch(2, 1);
        proxy->setColumnMinimumWidth(1, 260);
        c->addLayout(proxy);
    }
    c->addStretch(1);

    c = column(addPage(LoggingSheet, "LoggingSheet"));
    // Ticking it passes log.flags, mask 0x8 and true to SetFlagBits. That changes the dialog's own
    // copy of the logging options, not configClass.
    addCheck(c, "EnableLogging", u"&Enable logging", Word::Logging, 0x8);
    addCheck(c, "LogErrorMessages", u"Log e&rror messages", Word::Logging, 0x1);
    addCheck(c, "LogWarningMessages", u"Log &warning messages", Word::Logging, 0x2);
    addCheck(c, "IncludeHTMLInLog", u"&Include source lines containing errors and/or warnings for logged messages",
             Word::Logging, 0x4);
    {
        auto *file = new QHBoxLayout;
        LogFileNameEdit = textEdit("LogFileNameEdit");
        BrowseLogFileNameBtn = toolButton("BrowseLogFileNameBtn", browseIcon, u"Choose the log file");
        LogFileNameLabel = new ClickableLabel(u"&Log filename", [this] { guarded([this] { BrowseLogFileNameBtnClick(); }); });
        LogFileNameLabel->setBuddy(LogFileNameEdit);
        file->addWidget(LogFileNameLabel);
        // The field alone has a stretch factor, so a long path gets the spare width while label
        // and button keep theirs.
        file->addWidget(LogFileNameEdit, 1);
        file->addWidget(BrowseLogFileNameBtn);
        c->addLayout(file);
        on(BrowseLogFileNameBtn, &QToolButton::clicked, [this] { BrowseLogFileNameBtnClick(); });
    }
    c->addStretch(1);

    c = column(addPage(ProgressBarSheet, "ProgressBarSheet"));
    // Has no handler, so the default write in addCheck stores the bit; the button below works
    // whatever its state.
    NeverShowProgressBar = addCheck(c, "NeverShowProgressBar", u"&Never show the progress bar", Word::General, 0x40);
    ShowProgressBarNowButton = new QPushButton(QStringLiteral("&Show progress bar to position it"));
    ShowProgressBarNowButton->setObjectName(QStringLiteral("ShowProgressBarNowButton"));
    // This button is not made by the helper in buildForm, so auto-default has to be turned off
    // again here to leave Enter to OKBtn.
    ShowProgressBarNowButton->setAutoDefault(false);
    // Keeps the button at its natural width; without the alignment it would be stretched across
    // the column.
    c->addWidget(ShowProgressBarNowButton, 0, Qt::AlignLeft);
    on(ShowProgressBarNowButton, &QPushButton::clicked, [this] { ShowProgressBarNowButtonClick(); });
    c->addStretch(1);

    c = column(addPage(SoundSheet, "SoundSheet"));
    EnableSounds = addCheck(c, "EnableSounds", u"&Enable sounds", Word::General, 0x40000, &TValOptionsForm::EnableSoundsClick);
    // Builds one sound row and fills the four members passed by reference. which is the common
    // part of the object names: "ErrorsOrWarnings" gives SoundErrorsOrWarningsEdit,
    // BrowseErrorsOrWarningsSoundSpeedButton and PlayErrorsOrWarningsSoundSpeedButton.
    auto soundRow = [&](QLabel *&label, QLineEdit *&edit, QToolButton *&browse, QToolButton *&play, const char *which,
                        const char16_t *text) {
        const std::string stem = std::string("Sound") + which;
        // The joined string is a temporary that lasts until textEdit returns. That is long enough,
        // because fromLatin1 copies the name.
        edit = textEdit((stem + "Edit").c_str());
        label = new QLabel(qs(text));
        label->setObjectName(QString::fromStdString(stem + "Label"));
        label->setBuddy(edit);
        browse = toolButton(("Browse" + std::string(which) + "SoundSpeedButton").c_str(), browseIcon, u"Choose the sound file");
        play = toolButton(("Play" + std::string(which) + "SoundSpeedButton").c_str(), playIcon, u"Play the sound");
        auto *line = new QHBoxLayout;
        line->addWidget(edit, 1);
        line->addWidget(browse);
        line->addWidget(play);
        c->addSpacing(6);
        c->addWidget(label);
        c->addLayout(line);
        QToolButton *b = browse, *p = play;
        // The button passes itself as the sender. Both rows share one browse and one play handler,
        // which compare this pointer with the members to learn which row was clicked.
        on(b, &QToolButton::clicked, [this, b] { BrowseErrorsOrWarningsSoundSpeedButtonClick(b); });
        on(p, &QToolButton::clicked, [this, p] { PlayErrorsOrWarningsSoundSpeedButtonClick(p); });
    };
    soundRow(SoundErrorsOrWarningsLabel, SoundErrorsOrWarningsEdit, BrowseErrorsOrWarningsSoundSpeedButton,
             PlayErrorsOrWarningsSoundSpeedButton, "ErrorsOrWarnings",
             u"&Play when validation generates errors or warnings:");
    soundRow(SoundNoErrorsOrWarningsLabel, SoundNoErrorsOrWarningsEdit, BrowseNoErrorsOrWarningsSoundSpeedButton,
             PlayNoErrorsOrWarningsSoundSpeedButton, "NoErrorsOrWarnings",
             u"Play when validation generates &no errors or warnings:");
    c->addStretch(1);

    c = column(addPage(ToolsSheet, "ToolsSheet"));
    {
        ConvertToToolRadioGroup = new QGroupBox(QStringLiteral("Convert Text File Format Tool Converts to"));
        ConvertToToolRadioGroup->setObjectName(QStringLiteral("ConvertToToolRadioGroup"));
        // Not a widget, so it belongs to the form and not to the group box. It links the radio
        // buttons and gives them numbers.
        ConvertToToolButtons = new QButtonGroup(this);
        auto *items = new QHBoxLayout(ConvertToToolRadioGroup);
        // The ids follow the caption order: 0 for CR/LF, 1 for CR and 2 for LF. Reordering the
        // captions would renumber the choices.
        int id = 0;
        for (const char16_t *text : {u"&DOS/Windows (CR/LF)", u"&Macintosh (CR)", u"UNI&X (LF)"}) {
            auto *radio = new QRadioButton(qs(text));
            items->addWidget(radio);
            ConvertToToolButtons->addButton(radio, id++);
        }
        items->addStretch(1);
        c->addWidget(ConvertToToolRadioGroup);
        // idClicked comes from a click and not from setChecked, so checking a radio button in code
        // does not run the handler. The checkboxes differ: their toggled signal is emitted for
        // both.
        connect(ConvertToToolButtons, &QButtonGroup::idClicked, this,
                [this] { guarded([this] { ConvertToToolRadioGroupClick(); }); });

        c->addWidget(sectionLabel(u"Quick Remove Tags Tool:"));
        addCheck(c, "RemoveTagsCombineBlankLines",
                 u"After removing tags, com&bine adjacent blank lines into a single blank line", Word::Tools, 0x2);
        addCheck(c, "RemoveTagsConvertReferences",
                 u"After removing tags, con&vert character references to actual characters", Word::Tools, 0x4);

        c->addWidget(sectionLabel(u"Template Tool:"));
        auto *formats = new QGridLayout;
        DateFormatEdit = textEdit("DateFormatEdit");
        TimeFormatEdit = textEdit("TimeFormatEdit");
        auto *dateLabel = new QLabel(QStringLiteral("Default d&ate format"));
        auto *timeLabel = new QLabel(QStringLiteral("Default &time format"));
        dateLabel->setBuddy(DateFormatEdit);
        timeLabel->setBuddy(TimeFormatEdit);
        formats->addWidget(dateLabel, 0, 0);
        formats->addWidget(DateFormatEdit, 0, 1);
        formats->addWidget(timeLabel, 1, 0);
        formats->addWidget(TimeFormatEdit, 1, 1);
        formats->setColumnStretch(2, 1);
        formats->setColumnMinimumWidth(1, 200);
        c->addLayout(formats);
        // Starts empty; ShowDateTimeExamples supplies the text, and a click runs it again with the
        // current time.
        ExampleDateTimeLabel = new ClickableLabel(u"", [this] { guarded([this] { ExampleDateTimeLabelClick(); }); });
        ExampleDateTimeLabel->setObjectName(QStringLiteral("ExampleDateTimeLabel"));
        ExampleDateTimeLabel->setWordWrap(true);
        // The label repeats text built from the user's own formats. As plain text, a format
        // containing angle brackets is shown as it stands instead of being taken for rich text.
        ExampleDateTimeLabel->setTextFormat(Qt::PlainText);
        c->addWidget(ExampleDateTimeLabel);

        c->addWidget(sectionLabel(u"Other:"));
        // Bound to tools.flags like the two remove-tags boxes above, which hold 0x2 and 0x4.
        addCheck(c, "ToolsCreateBAKFiles", u"Tools leave .ba&k (backup) files on disk", Word::Tools, 0x1);
    }
    c->addStretch(1);
}
