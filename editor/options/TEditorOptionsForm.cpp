/*
 * Shows the editor's options as a tree of pages and edits them in copies, which replace the
 * program's settings when OK is pressed. ShowEditorOptions finds or creates the dialog, FormShow
 * loads the copies and controls, and a run that ends in OK goes through ApplyChanges before the
 * settings are saved and the documents refreshed. Tables describe the tree nodes and most check
 * boxes; a bound box flips its bit in a copied word when toggled, while number fields and radio
 * groups are read at OK. The file type list and the preview are filled when their page is first
 * selected. Live spelling bypasses the copies and acts on the running program at once.
 */
#include "editor/options/TEditorOptionsForm.h"

#include "editor/dialogs/Presenter.h"
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/files/FileAssociations.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/SchemeCollections.h"
#include "editor/schemes/SchemeLexers.h"
#include "editor/schemes/TEditParserForm.h"
#include "editor/schemes/parserclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/spell/LiveSpelling.h"
#include "editor/spell/SpellCheckerOptions.h"
#include "editor/spell/SpellService.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/LineColouring.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/StatusMessenger.h"
#include "editor/window/TZELQEForm.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"
#include "util/IntStoreW.h"
#include "util/JXTDInfo.h"
#include "util/PointerArrayManagerW.h"
#include "util/ui/FormHelpers.h"
#include "util/ui/FormPosition.h"
#include "util/ui/TJXTipForm.h"
#include "util/ui/TreeNodeHelpers.h"
#include "util/ui/WindowsColor.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <charconv>
#include <optional>
#include <string>

// A check box and the bit of the word it edits in the dialog's copies.
struct TEditorOptionsForm::BoundCheck {
    QCheckBox *box;
    // An index for word(): 0 to 4 pick a copied interface word and 5 the options word. Rows marked
    // NoWord never get a BoundCheck.
    int word;
    // A single bit; the toggled handler sets or clears it and leaves the word's other bits alone.
    uint32_t mask;
};

namespace {

// Indexes of the words the check boxes edit: the five interface words,
// then the options word.
enum Word : int { Flags40, Flags2V45, Flags3, Flags4, Flags5, OptionsWord, NoWord };

// One check box for buildPages to create. Rows naming the same page are laid out down it in table
// order. A row with a real word needs a mask that no other row uses for that word, or two boxes
// would edit one bit.
struct CheckRow {
    const char *page;
    // Becomes the box's object name, by which checkBox() finds the two highlighting boxes that
    // chooseColour may tick.
    const char *name;
    const char16_t *caption;
    int word;
    uint32_t mask;
};

// Boxes of features this build lacks are shown unticked and disabled.
const CheckRow kChecks[] = {
    {"EditorHTMLSheet", "InsertHTMLUppercase",
     u"&Insert HTML tags in uppercase instead of lowercase (may not change case in XHTML documents)", OptionsWord,
     0x400},
    {"EditorHTMLSheet", "UseStrongAndEmCheckBox",
     u"&Use Ctrl+B for <strong> (instead of <b>) and Ctrl+I for <em> (instead of <i>)", Flags3, 0x4000000},
    {"EditorHTMLSheet", "EndTagCompletion2CheckBox",
     u"Auto-&complete end tags (example: automatically type \"p>\" when \"</\" is typed)", Flags4, 0x10000000},
    {"EditorHTMLSheet", "EndTagCompletionCheckBox",
     u"Auto-&type end tags (example: automatically type \"</p>\" when \"<p>\" is typed)", Flags3, 0x400},
    {"LineHighlightingSheet", "HighlightErrorLinesCheckBox", u"&Error lines in maroon", OptionsWord, 0x1000000},
    {"LineHighlightingSheet", "HighlightWarningLinesCheckBox", u"&Warnings lines in yellow", OptionsWord, 0x2000000},
    {"LineHighlightingSheet", "HighlightMessageLinesCheckBox", u"&Message (not errors or warnings) lines in blue",
     OptionsWord, 0x100000},
    {"LineHighlightingSheet", "HighlightCurrentLineCheckBox", u"C&urrent line - highlight line that cursor is on",
     Flags4, 0x100000},
    {"LineHighlightingSheet", "HighlightFocusLineCheckBox",
     u"F&ocus line - highlight line that cursor is moving to (makes the line easier to find)", Flags4, 0x400000},
    {"EditorOtherSheet", "AutoIndentCheckBox",
     u"&Auto Indent - ENTER positions the cursor under the first non-whitespace char in the preceding line", Flags40,
     0x800000},
    {"EditorOtherSheet", "SmartIndentCheckBox",
     u"&Smart Indent/Unindent - consider previous lines when indenting or unindenting", Flags4, 0x4000000},
    {"EditorOtherSheet", "BackUnindentsCheckBox",
     u"&Back Unindents - align the cursor to the previous indentation level when backspace is pressed", Flags40,
     0x4000000},
    {"EditorOtherSheet", "UseTabCharacterCheckBox",
     u"&Use Tab Character - pressing TAB uses the actual tab character instead of converting it to spaces", Flags40,
     0x20000000},
    {"EditorOtherSheet", "LeaveTrailingSpacesCheckBox",
     u"L&eave Trailing Spaces - ENTER keeps whitespace at the end of the line (otherwise it is removed)", Flags3, 0x1},
    {"EditorOtherSheet", "CursorBountToCharsCheckBox",
     u"Cursor B&ound to Chars - cursor passes through tabs and can't go past end of line", Flags40, 0x20000},
    {"EditorOtherSheet", "WrapAtMarginCheckBox",
     u"&Wrap at Margin - if word wrap is on, wrap at the right margin instead of at the window width", Flags40,
     0x200000},
    {"FileOptionsSheet", "AutoValidateOnReload", u"&Revalidate documents when they're reloaded", Flags2V45,
     0x20000000},
    {"FileOptionsSheet", "AutoSaveBeforeViewingCheckBox",
     u"&Save documents (don't ask to save) before viewing them with an external viewer", OptionsWord, 0x800},
    {"FileOptionsSheet", "AutoValidateWhenOpenedCheckBox",
     u"&Validate documents when opened (recognized document types only)", Flags2V45, 0x2},
    {"MiscellaneousSheet", "EnablePasswordSecurityCheckBox", u"Enable &password security (don't store passwords)",
     Flags3, 0x40},
    {"MiscellaneousSheet", "EnableDynamicRefreshCheckBox", u"Enable &dynamic refresh in the Shell Windows", NoWord, 0},
    {"MiscellaneousSheet", "EnableOneClickStructureCheckBox",
     u"Enable &one-click focus on editor in Structure Window (hold Ctrl to reverse behavior)", NoWord, 0},
    {"ResultsSheet", "SortByTypeCheckBox",
     u"So&rt messages in the Messages tab by message type (errors, warnings, messages, then comments)", Flags2V45,
     0x20},
    {"ResultsSheet", "AutoJumpCheckBox", u"Automatically &jump to the first error or warning message after validating",
     Flags2V45, 0x2000000},
    {"ResultsSheet", "IncludeGroupedMessagesCheckBox",
     u"Include &grouped messages in the Messages tab (else only in the Grouped Messages tab)", NoWord, 0},
    {"ResultsSheet", "IncludeAccessibilityCheckBox",
     u"Include &accessibility messages in the Messages tab (else only in the Accessibility tab)", NoWord, 0},
    {"ResultsSheet", "IncludeStyleMessagesCheckBox",
     u"Include &style messages in the Messages tab (else they only appear in the Styles tab)", NoWord, 0},
    {"StartupSheet", "SplashScreenCheckBox",
     u"Show &splash/status window (disabling may slightly decrease startup time)", Flags5, 0x100},
    {"StartupSheet", "NewVersionCheckBox", u"&Periodically ask to check for a new version", OptionsWord, 0x8000000},
    {"StartupSheet", "NewInstanceQueryCheckBox",
     u"&If an instance of ZEL is already running then ask to run a separate instance", Flags2V45, 0x10000000},
    {"StartupSheet", "OpenLastCheckBox", u"Re&open documents that were open at the last shutdown", OptionsWord,
     0x400000},
    {"StartupSheet", "LoadScratchPadsCheckBox", u"&Load scratch pads at startup (and save them at shutdown)", NoWord,
     0},
};

// One tree node and the page it opens. A child must stand after its parent in the table, because
// the constructor looks the parent up by text while it is still filling the tree.
struct NodeRow {
    // Serves as a key as well as a caption: parents, absent nodes and the "File Types" and
    // "Editor" nodes are all matched by this text, so a changed caption must be changed in those
    // places too.
    const char16_t *text;
    // Null: a top node.
    const char16_t *parent;
    // The object name of a page in the stack. Nodes may share one, as "Editor" and "Files" share
    // BlankSheet.
    const char *page;
    // The topic the Help button asks for while this node is current.
    const char16_t *help;
};

// "Link Checking", "Web Browser" and "Internet Explorer" belong to
// features this build lacks: their nodes go at every showing.
const NodeRow kNodes[] = {
    {u"Editor", nullptr, "BlankSheet", u"editor_options.htm"},
    {u"Fonts and Colors", u"Editor", "EditorFontsAndColorsSheet", u"editor_fonts_and_colors_node.htm"},
    {u"HTML/Autotype", u"Editor", "EditorHTMLSheet", u"editor_html_node.htm"},
    {u"Line Highlighting", u"Editor", "LineHighlightingSheet", u"editor_line_highlighting_node.htm"},
    {u"Other Editor", u"Editor", "EditorOtherSheet", u"editor_other_editor_node.htm"},
    {u"Spell Checking", u"Editor", "EditorSpellingSheet", u"editor_spelling_node.htm"},
    {u"Files", nullptr, "BlankSheet", u"editor_options.htm"},
    {u"File Associations", u"Files", "FASheet", u"editor_file_associations_node.htm"},
    {u"File Options", u"Files", "FileOptionsSheet", u"editor_file_options_node.htm"},
    {u"File Types", u"Files", "FileTypesSheet", u"editor_file_types_node.htm"},
    {u"Internet Explorer", nullptr, "IESheet", u"editor_ie_node.htm"},
    {u"Link Checking", nullptr, "LinkCheckingSheet", u"editor_link_checking_node.htm"},
    {u"Miscellaneous", nullptr, "MiscellaneousSheet", u"editor_miscellaneous_node.htm"},
    {u"Results Window", nullptr, "ResultsSheet", u"editor_results_window_node.htm"},
    {u"Startup", nullptr, "StartupSheet", u"editor_startup_node.htm"},
    {u"Web Browser", nullptr, "IWBSheet", u"editor_web_browser_node.htm"},
};
// FormShow deletes these nodes by text, so each entry must be spelled exactly as in kNodes.
const char16_t *const kAbsentNodes[] = {u"Link Checking", u"Web Browser", u"Internet Explorer"};

// The three lines inside the HTML comment are there for previewLineKind, which recognises them by
// their words and gives each its own colour kind.
constexpr char16_t kPreviewText[] =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
    u"<html>\n<head>\n<title>Preview</title>\n<style type=\"text/css\">\nh1 { color: navy; }\n</style>\n</head>\n"
    u"<body>\n<!--\n error line\n warning line\n message line\n-->\n<h1>Heading</h1>\n"
    u"<p>A paragraph with <a href=\"page.html\">a link</a>.</p>\n</body>\n</html>\n";

// A bit of flags3. It has no row in kChecks because its box takes effect at once instead of
// waiting for OK.
constexpr uint32_t kLiveSpelling = 0x80;
// The same flags3 bit that the EnablePasswordSecurityCheckBox row edits; ApplyChanges tests it
// after the words are written back.
constexpr uint32_t kPasswordSecurity = 0x40;
// The bit handed to ShowTips, together with the program's tip flags, for the note on the font
// colour.
constexpr uint32_t kFontColourTip = 0x80000;

// Null gives an empty string, so callers can pass on a lookup's result unchecked. The text is
// copied into the QString.
QString qs(const char16_t *s)
{
    return QString::fromUtf16(s ? s : u"");
}

// A decimal integer, or nothing for a text that is not one.
std::optional<int> number(const QLineEdit *edit)
{
    // Surrounding spaces are dropped, so " 80 " reads as 80. A character outside Latin-1 does not
    // survive as a digit and makes the parse fail.
    const QByteArray text = edit->text().trimmed().toLatin1();
    int value = 0;
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    // The whole text must be used up: "80x" stops at the x and gives nothing, as do an empty text
    // and a number too large for int.
    if (error != std::errc() || end != text.constData() + text.size() || text.isEmpty())
        return std::nullopt;
    return value;
}

// Adds a captioned field to the form. The label is the field's buddy, so the caption's & shortcut
// moves the focus to the field.
QLineEdit *numberField(QWidget *page, QFormLayout *form, const char *name, const char16_t *caption)
{
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    // Digits only, as the field was designed; the value is still checked.
    edit->setValidator(new QIntValidator(0, 99999999, edit));
    auto *label = new QLabel(qs(caption), page);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

QPushButton *button(QWidget *page, QLayout *layout, const char *name, const char16_t *caption)
{
    auto *b = new QPushButton(qs(caption), page);
    b->setObjectName(QLatin1String(name));
    layout->addWidget(b);
    return b;
}

// Builds a titled box of radio buttons and hands the new group back through the reference. Each
// button's id is the number kept in the settings, so checkedId() can be stored as it is; ids must
// stay positive, because Qt returns -1 when nothing is checked.
void radioGroup(QWidget *page, QLayout *layout, QButtonGroup *&group, const char *name, const char16_t *title,
                std::initializer_list<std::pair<const char16_t *, int>> items)
{
    auto *box = new QGroupBox(qs(title), page);
    box->setObjectName(QLatin1String(name));
    auto *inner = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (const auto &[caption, value] : items) {
        auto *radio = new QRadioButton(qs(caption), box);
        inner->addWidget(radio);
        group->addButton(radio, value);
    }
    layout->addWidget(box);
}

// The stored number's button of a radio group; none outside 1 to 3.
void selectRadio(QButtonGroup *group, int value)
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // of them are cleared and then put back.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
    // A stored 0, for instance, has no button, so the group stays empty; checkedId() is then -1
    // and ApplyChanges keeps the 0.
    if (QAbstractButton *b = group->button(value))
        b->setChecked(true);
}

// What the letters of a preview line spell: the line's colour kind (1 error,
// 2 warning, 3 message) or 0.
int previewLineKind(const QString &line)
{
    // A cheap first test that also demands a space before "line", which most lines of the preview
    // text lack.
    if (!line.contains(QLatin1String(" line")))
        return 0;
    // Keeping letters only joins the words: " error line" becomes "errorline", which gives 1.
    // Spaces, punctuation and line ends drop out.
    QString letters;
    for (QChar c : line)
        if (c.isLetter() || (c.unicode() >= 192 && c.unicode() <= 383))
            letters += c;
    if (letters.contains(QLatin1String("errorline"), Qt::CaseInsensitive))
        return 1;
    if (letters.contains(QLatin1String("warningline"), Qt::CaseInsensitive))
        return 2;
    if (letters.contains(QLatin1String("messageline"), Qt::CaseInsensitive))
        return 3;
    return 0;
}

TZELQEForm *mainFormOf(QWidget *widget)
{
    return dynamic_cast<TZELQEForm *>(widget);
}

}

// Builds the controls and restores the window's place but loads no option values; FormShow does
// that before each run.
TEditorOptionsForm::TEditorOptionsForm(QWidget *mainWindow) : QDialog(mainWindow)
{
    // EditorOptionsForm finds the existing dialog by this name, so the two must stay equal.
    setObjectName(QStringLiteral("EditorOptionsForm"));
    setWindowTitle(QStringLiteral("ZEL Tagwarden Editor Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(744, 414);
    auto *layout = new QVBoxLayout(this);
    auto *middle = new QHBoxLayout;
    EditorOptionsTreeView = new QTreeWidget(this);
    EditorOptionsTreeView->setObjectName(QStringLiteral("EditorOptionsTreeView"));
    EditorOptionsTreeView->setHeaderHidden(true);
    EditorOptionsTreeView->setMinimumWidth(170);
    EditorOptionsTreeView->setMaximumWidth(220);
    middle->addWidget(EditorOptionsTreeView);
    auto *right = new QVBoxLayout;
    EOTopLabel = new QLabel(QStringLiteral("Editor Options"), this);
    EOTopLabel->setObjectName(QStringLiteral("EOTopLabel"));
    QFont bold = EOTopLabel->font();
    bold.setBold(true);
    EOTopLabel->setFont(bold);
    EOTopLabel->setFrameShape(QFrame::StyledPanel);
    EOTopLabel->setMargin(4);
    right->addWidget(EOTopLabel);
    EditorOptionsPageControl = new QStackedWidget(this);
    EditorOptionsPageControl->setObjectName(QStringLiteral("EditorOptionsPageControl"));
    right->addWidget(EditorOptionsPageControl, 1);
    middle->addLayout(right, 1);
    layout->addLayout(middle, 1);
    auto *bottom = new QHBoxLayout;
    VEOButton = button(this, bottom, "VEOButton", u"Validator Engine Options");
    bottom->addStretch(1);
    OKBtn = button(this, bottom, "OKBtn", u"OK");
    OKBtn->setDefault(true);
    CancelBtn = button(this, bottom, "CancelBtn", u"Cancel");
    HelpBtn = button(this, bottom, "HelpBtn", u"Help");
    layout->addLayout(bottom);
    // The pages must exist before the tree is used, since selecting a node looks its page up by
    // name.
    buildPages();

    for (const NodeRow &n : kNodes) {
        QTreeWidgetItem *item;
        if (n.parent)
            item = new QTreeWidgetItem(FindTreeNodeByText(EditorOptionsTreeView, n.parent), {qs(n.text)});
        else
            item = new QTreeWidgetItem(EditorOptionsTreeView, {qs(n.text)});
        // Each node carries its page name in the first user role and its help topic in the next;
        // the page handler and HelpBtnClick read them back.
        item->setData(0, Qt::UserRole, QLatin1String(n.page));
        item->setData(0, Qt::UserRole + 1, qs(n.help));
    }
    EditorOptionsTreeView->expandAll();
    // Selected before the signal below is connected, so the page handler does not run here;
    // FormShow calls it once the copies are loaded.
    SelectTreeNodeByText(EditorOptionsTreeView, u"Editor");

    connect(EditorOptionsTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *node) { EditorOptionsTreeViewChange(node); });
    // ApplyChanges has to come before accept(): ShowEditorOptions saves the program's settings as
    // soon as the run ends as accepted.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        ApplyChanges();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    // The spell service gets the current live spelling state before the engine's options open and
    // is read again afterwards, so a change made there shows in this dialog's box.
    connect(VEOButton, &QPushButton::clicked, this, [this] {
        PushLiveSpelling();
        OpenValidatorOptions(this, 4);
        PullLiveSpelling();
    });

    // The first place: the default size, centred over the main window.
    if (prgclass *program = Program()) {
        StrStoreExW &position = program->interfaceSettings->editorOptionsFormPosition;
        // An empty store means that no place was ever kept. It is filled with left, top, width and
        // height in that order and then restored like a kept one.
        if (!position.getStringLength()) {
            int width = 0, height = 0;
            DefaultFormSize(width, height);
            int left = 50, top = 50;
            if (mainWindow) {
                const QRect main = mainWindow->frameGeometry();
                // With a main window at left 100 and 1200 wide and a dialog 800 wide, left becomes
                // 100 + (1200 - 800) / 2 = 300. Without a main window both coordinates stay 50.
                left = main.left() + (main.width() - width) / 2;
                top = main.top() + (main.height() - height) / 2;
            }
            IntStoreW numbers;
            for (int n : {left, top, width, height})
                numbers.addInt(n);
            position.setNumberList(numbers);
        }
        RestoreFormPosition(position, this);
    }
}

TEditorOptionsForm::~TEditorOptionsForm()
{
    keepPosition();
}

// Writes the current place into the settings object. Both the close event and the destructor come
// here, so a dialog destroyed without a close event still has its place kept.
void TEditorOptionsForm::keepPosition()
{
    if (prgclass *program = Program())
        SaveFormPosition(program->interfaceSettings->editorOptionsFormPosition, this, 0);
}

void TEditorOptionsForm::closeEvent(QCloseEvent *event)
{
    keepPosition();
    QDialog::closeEvent(event);
}

// Searches the stack's direct children only, so a control inside a page can never be taken for a
// page. Returns null for an unknown name.
QWidget *TEditorOptionsForm::page(const char *name) const
{
    return EditorOptionsPageControl->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QCheckBox *TEditorOptionsForm::checkBox(const char *name) const
{
    return findChild<QCheckBox *>(QLatin1String(name));
}

// Creates the pages, then the check boxes from the table, then the other controls. Each step adds
// to the bottom of a page's layout, so this order decides what stands above what.
void TEditorOptionsForm::buildPages()
{
    // Every page gets a QVBoxLayout here, which is what makes the static_casts of page layouts
    // further down valid.
    auto newPage = [this](const char *name) {
        auto *p = new QWidget(EditorOptionsPageControl);
        p->setObjectName(QLatin1String(name));
        EditorOptionsPageControl->addWidget(p);
        auto *l = new QVBoxLayout(p);
        return std::pair{p, l};
    };
    auto [blank, blankLayout] = newPage("BlankSheet");
    auto *blankText = new QLabel(QStringLiteral("Please select a page that contains options to configure."), blank);
    blankLayout->addWidget(blankText, 0, Qt::AlignCenter);

    auto [fonts, fontsLayout] = newPage("EditorFontsAndColorsSheet");
    FontLabel = new QLabel(fonts);
    FontLabel->setObjectName(QStringLiteral("FontLabel"));
    fontsLayout->addWidget(FontLabel);
    auto *fontButtons = new QHBoxLayout;
    connect(button(fonts, fontButtons, "ChangeFontBtn", u"Choose &Font..."), &QPushButton::clicked, this,
            [this] { chooseFont(); });
    // The row number is the argument of chooseColour, so the order must match its list of colour
    // values.
    const char *colourButtons[][2] = {{"ChangeColorBtn", "Font &Color..."},
                                      {"BackgroundColorBtn", "&Background Color..."},
                                      {"LineNumberColorBtn", "&Line Number Color..."},
                                      {"HighlightColorBtn", "&Highlight Color..."},
                                      {"FocusColorBtn", "Focu&s Color..."}};
    auto *colourRow = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(QLatin1String(colourButtons[i][1]), fonts);
        b->setObjectName(QLatin1String(colourButtons[i][0]));
        colourRow->addWidget(b);
        // The loop variable is captured by value, so each button keeps its own number.
        connect(b, &QPushButton::clicked, this, [this, i] { chooseColour(i); });
    }
    fontsLayout->addLayout(fontButtons);
    fontsLayout->addLayout(colourRow);
    LMDEditView1 = new QsciScintilla(fonts);
    LMDEditView1->setObjectName(QStringLiteral("LMDEditView1"));
    fontsLayout->addWidget(LMDEditView1, 1);

    // Returns the named page with its layout and creates the page on first use, so a table row may
    // name a page that does not exist yet.
    auto pageOf = [&](const char *name) -> std::pair<QWidget *, QVBoxLayout *> {
        if (QWidget *p = page(name))
            return {p, static_cast<QVBoxLayout *>(p->layout())};
        return newPage(name);
    };
    // Pages in tree order, so that each page's boxes come before its other
    // controls where the design has them so.
    for (const char *name : {"EditorHTMLSheet", "LineHighlightingSheet", "EditorOtherSheet", "EditorSpellingSheet",
                             "FASheet", "FileOptionsSheet", "FileTypesSheet", "IESheet", "LinkCheckingSheet",
                             "MiscellaneousSheet", "ResultsSheet", "StartupSheet", "IWBSheet"})
        pageOf(name);
    for (const CheckRow &row : kChecks) {
        auto [p, l] = pageOf(row.page);
        auto *box = new QCheckBox(qs(row.caption), p);
        box->setObjectName(QLatin1String(row.name));
        l->addWidget(box);
        // A box without a word stays unticked and disabled and is not put in checks_, so neither
        // FormShow nor a toggle ever looks for its bit.
        if (row.word == NoWord) {
            box->setEnabled(false);
            continue;
        }
        checks_.push_back({box, row.word, row.mask});
        // The handler keeps an index, not a reference, because checks_ may move its elements as
        // later boxes are added.
        connect(box, &QCheckBox::toggled, this, [this, index = checks_.size() - 1](bool on) {
            const BoundCheck &c = checks_[index];
            uint32_t &w = word(c.word);
            // With mask 0x400 a word of 0x800 becomes 0xC00 when ticked and 0x800 again when
            // unticked. Only the dialog's copy changes.
            w = on ? w | c.mask : w & ~c.mask;
        });
    }
    // Looked up once the table's boxes exist; chooseColour ticks these two when the user agrees to
    // switch highlighting on.
    HighlightCurrentLineCheckBox = checkBox("HighlightCurrentLineCheckBox");
    HighlightFocusLineCheckBox = checkBox("HighlightFocusLineCheckBox");

    {
        auto [p, l] = pageOf("LineHighlightingSheet");
        auto *form = new QFormLayout;
        FocusTimeEdit = numberField(p, form, "FocusTimeEdit", u"Focus &time for \"focus line\" option (milliseconds)");
        l->addLayout(form);
        l->addStretch(1);
    }
    {
        auto [p, l] = pageOf("EditorOtherSheet");
        auto *form = new QFormLayout;
        TabWidthEdit = numberField(p, form, "TabWidthEdit", u"&Tab width");
        IndentWidthEdit = numberField(p, form, "IndentWidthEdit", u"I&ndent width");
        RightMarginEdit = numberField(p, form, "RightMarginEdit", u"&Right margin");
        MaxLineLengthEdit = numberField(p, form, "MaxLineLengthEdit", u"Ma&ximum line length to parse");
        l->addLayout(form);
        l->addStretch(1);
    }
    {
        auto [p, l] = pageOf("EditorSpellingSheet");
        LiveSpellingCheckBox = new QCheckBox(
            QStringLiteral("&Live Spelling - underline misspelled words with a squiggly red line (immediate effect)"), p);
        LiveSpellingCheckBox->setObjectName(QStringLiteral("LiveSpellingCheckBox"));
        l->addWidget(LiveSpellingCheckBox);
        // Connected to clicked, not toggled, so the setChecked calls in FormShow and
        // PullLiveSpelling do not set off the handler again.
        connect(LiveSpellingCheckBox, &QCheckBox::clicked, this, [this] { LiveSpellingCheckBoxClick(); });
        auto *more = button(p, l, "MoreSpellingOptionsButton", u"&More Spelling Options...");
        connect(more, &QPushButton::clicked, this, [this] { MoreSpellingOptionsButtonClick(); });
        auto *note = new QLabel(
            QStringLiteral("Press the 'More Spelling Options' button for more spelling options, including language and "
                           "custom dictionary options.\n\nFor spell checking options that affect spell checking in "
                           "the validator engine (rather than the editor) see the 'Spell Checking' Options Page in "
                           "the Validator Engine Options."),
            p);
        note->setObjectName(QStringLiteral("LiteEditionNoteLabel"));
        note->setWordWrap(true);
        l->addWidget(note);
        l->addStretch(1);
    }
    {
        auto [p, l] = pageOf("FASheet");
        auto *add = button(p, l, "FAAddBtn", u"&Add File Associations");
        auto *remove = button(p, l, "FARemoveBtn", u"&Remove File Associations");
        connect(add, &QPushButton::clicked, this, [this] { AddFileAssociations(this, false, true); });
        connect(remove, &QPushButton::clicked, this, [this] { RemoveFileAssociations(this, true); });
        l->addStretch(1);
    }
    {
        auto [p, l] = pageOf("FileOptionsSheet");
        // The ids are the stored values and do not follow the order on screen: Macintosh is shown
        // second but stored as 3, UNIX third but stored as 2.
        radioGroup(p, l, SaveFileFormatRadioGroup, "SaveFileFormatRadioGroup", u"Save File Format",
                   {{u"&DOS/Windows (CR/LF)", 1}, {u"&Macintosh (CR)", 3}, {u"UNI&X (LF)", 2}});
        radioGroup(p, l, DocumentChangesRadioGroup, "DocumentChangesRadioGroup",
                   u"If the Document Being Edited Changes on Disk",
                   {{u"&Prompt to reload from disk", 1},
                    {u"&Automatically reload from disk without prompting", 2},
                    {u"Do not prompt and do &not reload from disk", 3}});
        l->addStretch(1);
    }
    {
        auto [p, l] = pageOf("FileTypesSheet");
        FileTypesListView = new QTreeWidget(p);
        FileTypesListView->setObjectName(QStringLiteral("FileTypesListView"));
        FileTypesListView->setHeaderLabels({QStringLiteral("File Type"), QStringLiteral("On/Off"),
                                            QStringLiteral("Extensions")});
        FileTypesListView->setRootIsDecorated(false);
        FileTypesListView->setSelectionBehavior(QAbstractItemView::SelectRows);
        FileTypesListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(FileTypesListView, 1);
        connect(FileTypesListView, &QTreeWidget::itemDoubleClicked, this, [this] { EditRowBtnClick(); });
        EditRowBtn = button(p, l, "EditRowBtn", u"&Edit Selected Row");
        connect(EditRowBtn, &QPushButton::clicked, this, [this] { EditRowBtnClick(); });
        auto *form = new QFormLayout;
        NoExtensionFileTypeComboBox = new QComboBox(p);
        NoExtensionFileTypeComboBox->setObjectName(QStringLiteral("NoExtensionFileTypeComboBox"));
        auto *noExtension = new QLabel(QStringLiteral("If a file has no extension, &assume that it is of this type"), p);
        noExtension->setBuddy(NoExtensionFileTypeComboBox);
        form->addRow(noExtension, NoExtensionFileTypeComboBox);
        DefaultExtEdit = new QLineEdit(p);
        DefaultExtEdit->setObjectName(QStringLiteral("DefaultExtEdit"));
        auto *defaultExt = new QLabel(QStringLiteral("&Default file extension"), p);
        defaultExt->setBuddy(DefaultExtEdit);
        form->addRow(defaultExt, DefaultExtEdit);
        l->addLayout(form);
    }
    {
        auto [p, l] = pageOf("ResultsSheet");
        auto *form = new QFormLayout;
        ResultsFontComboBox = new QFontComboBox(p);
        ResultsFontComboBox->setObjectName(QStringLiteral("ResultsFontComboBox"));
        ResultsFontComboBox->setFontFilters(QFontComboBox::ScalableFonts);
        auto *label = new QLabel(QStringLiteral("&Font to use in Results Window"), p);
        label->setBuddy(ResultsFontComboBox);
        form->addRow(label, ResultsFontComboBox);
        l->addLayout(form);
        l->addStretch(1);
    }
    for (const char *name : {"EditorHTMLSheet", "FileOptionsSheet", "MiscellaneousSheet", "StartupSheet"})
        static_cast<QVBoxLayout *>(page(name)->layout())->addStretch(1);
    for (const char *name : {"IESheet", "LinkCheckingSheet", "IWBSheet"})
        page(name)->setEnabled(false);
}

// Returns a reference, so callers change the copy in place. NoWord is not a valid index here and
// must be filtered out first, as buildPages does.
uint32_t &TEditorOptionsForm::word(int index)
{
    return index == OptionsWord ? EditedOptions.optionFlags : EditedInterfaceFlags[index];
}

// Loads the copies from the program's settings and sets the controls from them. It must run before
// the dialog is shown, since whatever the copies hold is what OK writes back. Without a program it
// does nothing.
void TEditorOptionsForm::FormShow()
{
    prgclass *program = Program();
    if (!program)
        return;
    const interfaceclass &ui = *program->interfaceSettings;
    EditedOptions.Assign(*program->options);
    // The order must match the Word indexes, because the boxes address the copies by those numbers
    // and ApplyChanges writes them back the same way.
    const uint32_t words[5] = {ui.flags40, ui.flags2V45, ui.flags3, ui.flags4, ui.flags5};
    std::copy(std::begin(words), std::end(words), EditedInterfaceFlags);
    EditedResultsFontName = ui.resultsWindowFontName;
    EditedMaxLineLength = ui.editorMaxLineLengthToParse;
    for (const char16_t *absent : kAbsentNodes)
        DeleteTreeNodeByText(EditorOptionsTreeView, absent);

    // Clear the copies' bits of the absent results pages first: the boxes
    // then show them as they are.
    EditedInterfaceFlags[Flags2V45] &= ~(0x1000u | 0x40u);
    for (const BoundCheck &c : checks_) {
        // The copy already holds the bit being shown, so the toggled handler is kept quiet while
        // the box is set.
        const QSignalBlocker quiet(c.box);
        c.box->setChecked(word(c.word) & c.mask);
    }
    FocusTimeEdit->setText(QString::number(EditedOptions.focusLineTime));
    TabWidthEdit->setText(QString::number(EditedOptions.tabWidth));
    IndentWidthEdit->setText(QString::number(EditedOptions.indentWidth));
    RightMarginEdit->setText(QString::number(EditedOptions.rightMargin));
    MaxLineLengthEdit->setText(QString::number(EditedMaxLineLength));
    LiveSpellingCheckBox->setChecked(EditedInterfaceFlags[Flags3] & kLiveSpelling);
    selectRadio(SaveFileFormatRadioGroup, EditedOptions.saveFileFormat);
    selectRadio(DocumentChangesRadioGroup, EditedOptions.docChangeAction);
    if (EditedResultsFontName.getStringLength())
        ResultsFontComboBox->setCurrentFont(QFont(qs(EditedResultsFontName.getString())));

    raise();
    activateWindow();
    // A one-time request from ShowEditorOptions; it is reset so that the next showing keeps the
    // node that was current.
    if (OpenOnFileTypes == 1) {
        SelectTreeNodeByText(EditorOptionsTreeView, u"File Types");
        OpenOnFileTypes = -1;
    }
    // Called directly because selecting the node that is already current sends no signal, and the
    // page still has to be shown and prepared.
    EditorOptionsTreeViewChange(EditorOptionsTreeView->currentItem());
    EditorOptionsTreeView->setFocus();
}

// Switches to the node's page, sets the heading and fills the two pages that are prepared on
// demand. A null node, which Qt reports when no item is current, changes nothing.
void TEditorOptionsForm::EditorOptionsTreeViewChange(QTreeWidgetItem *node)
{
    if (!node)
        return;
    const QString text = node->text(0);
    QWidget *shown = page(node->data(0, Qt::UserRole).toString().toLatin1().constData());
    // A node whose page cannot be found shows the blank page instead of leaving the previous one
    // up.
    EditorOptionsPageControl->setCurrentWidget(shown ? shown : page("BlankSheet"));
    if (text == QLatin1String("Editor")) {
        EOTopLabel->setText(QStringLiteral("Please select an options page"));
    } else {
        StrStoreW path;
        EOTopLabel->setText(qs(TreeNodePath(path, node)));
    }
    if (shown == page("FileTypesSheet"))
        prepareFileTypes();
    else if (shown == page("EditorFontsAndColorsSheet"))
        preparePreview();
}

void TEditorOptionsForm::refreshRow(QTreeWidgetItem *row, const parserclass &entry)
{
    row->setText(0, qs(entry.description.getString()));
    row->setText(1, qs(GetFileTypeColumnText(&entry, 3, -1)));
    row->setText(2, qs(entry.extensions.getString()));
}

// Fills the list and the combo box from the shared file type table. The prepared bit makes later
// visits return at once, so what the user has typed or chosen here survives a look at another
// page.
void TEditorOptionsForm::prepareFileTypes()
{
    if (PreparedPages & FileTypesPrepared)
        return;
    PreparedPages |= FileTypesPrepared;
    FileTypesListView->clear();
    NoExtensionFileTypeComboBox->clear();
    NoExtensionFileTypeComboBox->addItem(QStringLiteral("Unrecognized"));
    PointerArrayManagerW &table = FileTypeTable();
    // Index 0 is "Unrecognized" and stays selected when no type is stored or the stored one is no
    // longer listed.
    int selected = 0;
    const std::u16string_view chosen =
        Program() ? Program()->options->noExtensionFileTypeId.getString() : std::u16string_view();
    for (unsigned i = 0; i < table.getCount(); ++i) {
        auto *entry = static_cast<parserclass *>(table.getPointer(i));
        // Null slots, pure colour schemes and hidden entries get no row.
        if (!entry || (entry->flags & (ParserColourScheme | ParserHidden)))
            continue;
        auto *row = new QTreeWidgetItem(FileTypesListView);
        // The row holds a plain pointer to the table's entry, not a copy, so the entry must live
        // as long as the row.
        row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(entry)));
        refreshRow(row, *entry);
        // A type without a description still gets a row but cannot be picked in the combo box,
        // because ApplyChanges finds the scheme through its description.
        if (entry->description.getStringLength()) {
            NoExtensionFileTypeComboBox->addItem(qs(entry->description.getString()));
            // The setting stores a scheme name while the box shows descriptions, so the match is
            // made on the name, ignoring case.
            if (!chosen.empty() && compareIgnoreCaseW(entry->schemeName.getString(), std::u16string(chosen).c_str()) == 0)
                selected = NoExtensionFileTypeComboBox->count() - 1;
        }
    }
    // Switched on after the rows are filled, so that they do not move about while their texts are
    // being set.
    FileTypesListView->setSortingEnabled(true);
    FileTypesListView->sortByColumn(0, Qt::AscendingOrder);
    NoExtensionFileTypeComboBox->setCurrentIndex(selected);
    DefaultExtEdit->setText(qs(Program() ? Program()->options->defaultFileExtension.getString() : u""));
}

void TEditorOptionsForm::preparePreview()
{
    if (PreparedPages & PreviewPrepared)
        return;
    PreparedPages |= PreviewPrepared;
    prgclass *program = Program();
    if (!program)
        return;
    SetupEditView(LMDEditView1, 64, EditedOptions);
    ApplyViewBars(LMDEditView1, 0, *program->interfaceSettings, EditedOptions);
    LMDEditView1->setText(QString::fromUtf16(kPreviewText));
    LMDEditView1->setReadOnly(true);
    // The colouring works with the dialog's edited options, not the program's, so the preview can
    // show colours that have not been applied yet.
    previewColouring_ = std::make_unique<LineColouring>(program->interfaceSettings.get(), &EditedOptions);
    // The sample text has no validation results behind it, so a line's kind is taken from its
    // wording.
    previewColouring_->markerKind = [](const QsciScintilla *view, int line) {
        return previewLineKind(view->text(line));
    };
    UpdateFontPreview();
}

// Brings the preview in line with the edited font and colours. It is called after each choice as
// well as when the page is prepared, and does nothing until the preview exists.
void TEditorOptionsForm::UpdateFontPreview()
{
    if (!(PreparedPages & PreviewPrepared))
        return;
    const QFont &font = EditedOptions.editorFont;
    FontLabel->setText(QStringLiteral("Font: %1, %2pt").arg(font.family()).arg(font.pointSize()));
    // The HTML type supplies the scheme and delimiters; when the table has none, empty strings are
    // passed instead.
    const parserclass *html = FindParser(&FileTypeTable(), FindByFileType, 1, nullptr);
    SchemeCollections *schemes = SchemesOf(parentWidget());
    ApplySyntaxScheme(*LMDEditView1, html ? qs(html->schemeName.getString()) : QString(), html,
                      html ? qs(html->delimiters.getString()) : QString(), schemes, EditedOptions);
    LMDEditView1->setMarginsForegroundColor(colorFromWindowsColor(EditedOptions.lineNumberColor));
    LMDEditView1->setCaretLineBackgroundColor(colorFromWindowsColor(EditedOptions.selectedLineBgColor));
    DefineLineColourMarkers(*LMDEditView1, EditedOptions);
    previewColouring_->SetLineHighlighting(true, {LMDEditView1});
    previewColouring_->ColourAllLines(LMDEditView1);
}

// Changes only the edited copy; the editor's own font follows when OK assigns the options.
// Cancelling the font dialog leaves the copy alone.
void TEditorOptionsForm::chooseFont()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, EditedOptions.editorFont, this, QString(),
                                              QFontDialog::DontUseNativeDialog);
    if (!ok)
        return;
    EditedOptions.editorFont = chosen;
    UpdateFontPreview();
}

// Lets the user pick one of five colours, numbered in the order of the buttons, and shows it in
// the preview. The font colour then brings up a tip, and the two line highlight colours offer to
// switch their option on if it is off.
void TEditorOptionsForm::chooseColour(int which)
{
    uint32_t *values[] = {&EditedOptions.fontColor, &EditedOptions.backgroundColor, &EditedOptions.lineNumberColor,
                          &EditedOptions.selectedLineBgColor, &EditedOptions.focusLineBgColor};
    const QColor chosen = QColorDialog::getColor(colorFromWindowsColor(*values[which]), this);
    // A cancelled colour dialog returns an invalid colour, and the stored one must then stay.
    if (!chosen.isValid())
        return;
    *values[which] = windowsColorFromColor(chosen);
    UpdateFontPreview();
    if (which == 0) {
        prgclass *program = Program();
        if (program)
            ShowTips(nullptr,
                     u"Please note that the font color setting has a different effect depending on whether or not "
                     u"syntax highlighting is being used. If syntax highlighting is not being used, then the entire "
                     u"document text will be the font color. If syntax highlighting is being used, then only certain "
                     u"portions of the document text may be affected by the font color setting.",
                     &program->interfaceSettings->tipFlags, 0, kFontColourTip);
        return;
    }
    // From here on 3 is the current line and 4 the focus line; background and line number colours
    // need no further question and leave below.
    const bool focus = which == 4;
    if (which < 3)
        return;
    // These must be the Flags4 masks of HighlightFocusLineCheckBox and
    // HighlightCurrentLineCheckBox in kChecks. The copy is tested, so a box ticked in this run
    // counts as already on.
    const uint32_t bit = focus ? 0x400000 : 0x100000;
    if (EditedInterfaceFlags[Flags4] & bit)
        return;
    const std::u16string text =
        std::u16string(focus ? u"For focus highlighting to work, the 'highlight focus line' option must be enabled. "
                             : u"For highlighting to work, the 'highlight current line' option must be enabled. ") +
        u"This option is currently disabled.\n\nDo you want to enable this option now?";
    JXTDInfo info;
    // On Yes the box is ticked rather than the bit set: its toggled handler then updates the copy,
    // and box and bit stay in step.
    if (ShowMessageFromStore(this, StrStoreW(text.c_str()),
                             focus ? u"ZEL Tagwarden: Enable Focus Line Highlighting?"
                                   : u"ZEL Tagwarden: Enable Current Line Highlighting?",
                             MB_YESNO | MB_ICONINFORMATION, nullptr, &info) == IDYES)
        (focus ? HighlightFocusLineCheckBox : HighlightCurrentLineCheckBox)->setChecked(true);
}

// Edits the file type behind the selected row. Double-clicking a row and pressing the button both
// come here.
void TEditorOptionsForm::EditRowBtnClick()
{
    QTreeWidgetItem *row = FileTypesListView->currentItem();
    // Qt can keep a current item that is not selected, so both are checked before the row is taken
    // as the user's choice.
    if (!row || !row->isSelected()) {
        JXTDInfo info;
        ShowMessageFromStore(this, StrStoreW(u"Please select a row to edit."), u"ZEL Tagwarden: Select Row",
                             MB_OK | MB_ICONINFORMATION, nullptr, &info);
        return;
    }
    auto *entry = static_cast<parserclass *>(row->data(0, Qt::UserRole).value<void *>());
    // The table's own entry is handed over and the scheme change announced at once, without
    // waiting for OK.
    if (entry && EditFileType(this, *entry)) {
        // The list is sorted, so a new description may move the row; the item pointer stays valid
        // where a row number would not.
        refreshRow(row, *entry);
        SchemeLookChanged();
    }
}

// Asks the engine to show the current node's topic, or the general one when no node is current.
// Without a bound engine the button does nothing.
void TEditorOptionsForm::HelpBtnClick()
{
    QTreeWidgetItem *node = EditorOptionsTreeView->currentItem();
    const QString topic = node ? node->data(0, Qt::UserRole + 1).toString() : QStringLiteral("editor_options.htm");
    prgclass *program = Program();
    if (program && program->state->engineBound())
        Engine().ZELDisplayHelpW(reinterpret_cast<intptr_t>(this), ZELHELPTOPIC,
                                 reinterpret_cast<const char16_t *>(topic.utf16()), 0);
}

void TEditorOptionsForm::LiveSpellingCheckBoxClick()
{
    uint32_t &flags3 = EditedInterfaceFlags[Flags3];
    // The copy is changed first, because PushLiveSpelling reads the state from it and not from the
    // box.
    flags3 = LiveSpellingCheckBox->isChecked() ? flags3 | kLiveSpelling : flags3 & ~kLiveSpelling;
    PushLiveSpelling();
    PullLiveSpelling();
}

// Carries the copy's live spelling bit to the main window's spell service and leaves the service's
// other options alone. Without a service nothing happens.
void TEditorOptionsForm::PushLiveSpelling()
{
    auto *form = dynamic_cast<TZELQEForm *>(parentWidget());
    if (SpellService *spelling = form ? SpellServiceOf(form) : nullptr)
        spelling->options = (EditedInterfaceFlags[Flags3] & kLiveSpelling) ? spelling->options | SpellOptionLive
                                                                          : spelling->options & ~SpellOptionLive;
}

// The other direction: the spell service decides the state, and the copy, the program's settings,
// the box and the main window all follow it.
void TEditorOptionsForm::PullLiveSpelling()
{
    auto *form = dynamic_cast<TZELQEForm *>(parentWidget());
    SpellService *spelling = form ? SpellServiceOf(form) : nullptr;
    uint32_t &flags3 = EditedInterfaceFlags[Flags3];
    // Without a spell service the dialog's own copy decides, so the box keeps what the user just
    // clicked.
    const bool on = spelling ? (spelling->options & SpellOptionLive) != 0 : (flags3 & kLiveSpelling) != 0;
    // The copy must follow as well as the live word, or OK would write the old bit back over it.
    flags3 = on ? flags3 | kLiveSpelling : flags3 & ~kLiveSpelling;
    // Live spelling takes effect at once, also when the dialog is cancelled.
    if (prgclass *program = Program()) {
        uint32_t &live = program->interfaceSettings->flags3;
        live = on ? live | kLiveSpelling : live & ~kLiveSpelling;
    }
    LiveSpellingCheckBox->setChecked(on);
    if (form) {
        form->UpdateMenuChecks();
        RefreshLiveSpelling(*form);
    }
}

void TEditorOptionsForm::MoreSpellingOptionsButtonClick()
{
    // The spelling dialog works on the service's options, so it has to start from the current
    // state and be read back when it closes.
    PushLiveSpelling();
    SpellCheckerOptions(nullptr, SpellServiceOptionsDialog);
    PullLiveSpelling();
}

// Moves the copies and the controls not yet read into the program's settings. It does not write
// them to storage; ShowEditorOptions does that after the dialog has been accepted.
void TEditorOptionsForm::ApplyChanges()
{
    prgclass *program = Program();
    if (!program)
        return;
    interfaceclass &ui = *program->interfaceSettings;
    // A text that is not a number, or one below the minimum, keeps the value FormShow loaded: with
    // a margin of 80 stored, entering 1 leaves 80. The next three fields work the same way with a
    // minimum of 1.
    if (auto v = number(RightMarginEdit); v && *v >= 2)
        EditedOptions.rightMargin = *v;
    if (auto v = number(TabWidthEdit); v && *v >= 1)
        EditedOptions.tabWidth = *v;
    if (auto v = number(IndentWidthEdit); v && *v >= 1)
        EditedOptions.indentWidth = *v;
    if (auto v = number(FocusTimeEdit); v && *v >= 1)
        EditedOptions.focusLineTime = *v;
    // Too small a number is raised instead of ignored: 100 is stored as 256. A field without a
    // number leaves the setting as it was.
    if (auto v = number(MaxLineLengthEdit))
        ui.editorMaxLineLengthToParse = *v < 256 ? 256 : *v;
    // If the page was never opened, its controls are still empty, and reading them would wipe the
    // stored type and extension.
    if (PreparedPages & FileTypesPrepared) {
        const QString name = NoExtensionFileTypeComboBox->currentText();
        // Index 0, "Unrecognized", gives no scheme and stores an empty id; any other choice is
        // turned back from its description into a scheme name.
        const char16_t *scheme =
            NoExtensionFileTypeComboBox->currentIndex() > 0
                ? GetSchemeNameFromDescription(&FileTypeTable(), 1, reinterpret_cast<const char16_t *>(name.utf16()), 0)
                : nullptr;
        EditedOptions.noExtensionFileTypeId.setString(scheme ? scheme : u"");
        EditedOptions.defaultFileExtension.setString(
            reinterpret_cast<const char16_t *>(DefaultExtEdit->text().utf16()));
    }
    // The family name is a temporary that ends with this statement, so the pointer is good only
    // during the call.
    ui.resultsWindowFontName.setString(
        reinterpret_cast<const char16_t *>(ResultsFontComboBox->currentFont().family().utf16()));
    // Nothing checked gives -1, and the stored number stays, even one the group has no button for.
    if (int id = SaveFileFormatRadioGroup->checkedId(); id > 0)
        EditedOptions.saveFileFormat = id;
    if (int id = DocumentChangesRadioGroup->checkedId(); id > 0)
        EditedOptions.docChangeAction = id;
    // Whole words are replaced, so a bit that other code changes while the dialog is open must be
    // changed in the copy too, as PullLiveSpelling does.
    ui.flags40 = EditedInterfaceFlags[Flags40];
    ui.flags2V45 = EditedInterfaceFlags[Flags2V45];
    ui.flags3 = EditedInterfaceFlags[Flags3];
    ui.flags4 = EditedInterfaceFlags[Flags4];
    ui.flags5 = EditedInterfaceFlags[Flags5];
    // The options go over in one assignment, including the font and colours chosen along the way,
    // so every edit to them has to be made before this line.
    program->options->Assign(EditedOptions);
    // Tested after the words are written, so ticking the box removes stored credentials on this
    // same OK. It also runs on each later OK while the option stays on.
    if (ui.flags3 & kPasswordSecurity)
        DeleteStoredWebCredentials(*program, this, 2, 0);
}

// Finds the dialog among the main window's direct children by its object name. Returns null when
// there is no window, no such child, or a child of another class.
TEditorOptionsForm *EditorOptionsForm(QWidget *mainWindow)
{
    if (!mainWindow)
        return nullptr;
    return dynamic_cast<TEditorOptionsForm *>(
        mainWindow->findChild<QObject *>(QStringLiteral("EditorOptionsForm"), Qt::FindDirectChildrenOnly));
}

// Runs the dialog and, after OK, saves the settings and brings schemes, layout and messages of the
// main window up to date. Bit 1 of flags opens it on the File Types page. Nothing happens until
// the main window is ready.
void ShowEditorOptions(QWidget *mainWindow, int flags)
{
    prgclass *program = Program();
    if (!program || !program->state->mainWindowReady || !mainWindow)
        return;
    TEditorOptionsForm *dialog = EditorOptionsForm(mainWindow);
    if (!dialog)
        dialog = new TEditorOptionsForm(mainWindow);
    // A dialog already on screen is only brought forward. Going on would call FormShow, which
    // reloads the copies and would drop the user's unsaved edits.
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    KeepFormOnDesktop(dialog);
    // Has to be set before FormShow, which reads the request and clears it.
    if (flags & 1)
        dialog->OpenOnFileTypes = 1;
    dialog->FormShow();
    // After any other result the settings are not saved and the documents are not refreshed.
    if (presenter().runForm(dialog) != QDialog::Accepted)
        return;
    // Qt stacks override cursors, so this must be matched by the restore at the end; a return
    // added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SaveEditorSettings(*program);
    SchemeLookChanged();
    if (TZELQEForm *form = mainFormOf(mainWindow)) {
        RefreshSchemesOfDocuments(*form, 0);
        form->UpdateLayout(0);
        ShowDocumentMessagesOf(*form, nullptr, 0);
    }
    QApplication::restoreOverrideCursor();
}
