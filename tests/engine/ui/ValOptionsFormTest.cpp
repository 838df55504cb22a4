// The options dialog as a form: its pages and nodes, what every control
// edits, loading and storing the copies, the dependent controls, tips,
// sounds, reset, browsing and the progress button. Every page is grabbed
// into the build's test output folder, to be looked at.
#include "OptionsDialogFixture.h"
#include "engine/api/LibraryHosts.h"

#include "engine/api/ProgressForm.h"
#include "engine/ui/ProgressWindow.h"
#include "platform/SettingsStore.h"
#include "util/ui/TJXTipForm.h"
#include "util/ui/TreeNodeHelpers.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Reads a flag word from the form's working copies, not from the configuration, so a test sees an
// edit before OK stores it. An unknown id fails the test and gives 0.
uint32_t copyWord(const TValOptionsForm &f, int id)
{
    switch (id) {
    case 1000: return f.validator.validatorFlags;
    case 1001: return f.validator.outputFlags;
    case 1002: return f.validator.entityFlags;
    case 1003: return f.general.flags;
    case 1004: return uint32_t(f.network.flags);
    case 1005: return f.tools.flags;
    case 1006: return f.log.flags;
    case 1021: return f.validator.validatorFlags2;
    }
    ADD_FAILURE() << "no word " << id;
    return 0;
}

// The ids that copyWord knows. The check box test walks all of them to catch an edit that lands in
// the wrong word, so a new case there needs its id here too.
constexpr int kWordIds[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1021};

// Two leading spaces mark a child, which lets one flat list show both the order and the level of
// the nodes. Deeper levels would look the same as the first.
std::string nodePath(QTreeWidgetItem *item)
{
    return (item->parent() ? "  " : "") + item->text(0).toStdString();
}

// The text of the newest request, or an empty string if there was none, so a missing message fails
// the comparison instead of reading past the end. When a question is followed by its result, this
// is the result.
std::string lastRequestText(const ScriptedDialogService &service)
{
    auto requests = service.requests();
    return requests.empty() ? std::string() : QString::fromStdU16String(requests.back().text).toStdString();
}

}

TEST_F(OptionsDialogTest, OpensOnTheRootWithItsTwelvePagesInTreeOrder)
{
    openForm();
    EXPECT_EQ(form->windowTitle(), "Validator Engine Options - ZEL Tagwarden Lite 10.02");
    EXPECT_EQ(form->minimumSize(), QSize(750, 442));

    std::vector<std::string> nodes;
    // The iterator visits a parent before its children, so the list comes out in the order seen on
    // screen.
    for (QTreeWidgetItemIterator it(form->ValidatorOptionsTreeView); *it; ++it) {
        nodes.push_back(nodePath(*it));
        // Only a node with children has to be expanded; a leaf passes through its child count of
        // 0.
        EXPECT_TRUE(!(*it)->childCount() || (*it)->isExpanded()) << nodePath(*it);
    }
    EXPECT_EQ(nodes, (std::vector<std::string>{"Validator Engine", "  Attribute Options", "  Char References",
                                               "  Classic", "  Message Output", "  Miscellaneous", "  Tag Options",
                                               "HTTP Proxy", "Logging", "Progress Bar", "Sound", "Tools"}));
    EXPECT_EQ(form->ValidatorOptionsTreeView->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(form->ValidatorOptionsTreeView->currentItem()->text(0), "Validator Engine");
    EXPECT_EQ(form->HeaderLabel->text(), "Please select an options page");
    EXPECT_EQ(form->PageControl->currentWidget(), form->BlankSheet);

    // A child's header is its path; a root's its own text.
    SelectTreeNodeByText(form->ValidatorOptionsTreeView, u"Attribute Options");
    EXPECT_EQ(form->HeaderLabel->text(), "Validator Engine > Attribute Options");
    EXPECT_EQ(form->PageControl->currentWidget(), form->AttributeOptionsSheet);
    SelectTreeNodeByText(form->ValidatorOptionsTreeView, u"Logging");
    EXPECT_EQ(form->HeaderLabel->text(), "Logging");
    EXPECT_EQ(form->PageControl->currentWidget(), form->LoggingSheet);
    SelectTreeNodeByText(form->ValidatorOptionsTreeView, u"Validator Engine");
    EXPECT_EQ(form->HeaderLabel->text(), "Please select an options page");
    EXPECT_EQ(form->PageControl->currentWidget(), form->BlankSheet);

    // Separators are left out, so the list holds just the entries, each with its enabled state.
    // The ampersands mark the keyboard letters and belong to the text.
    std::vector<std::pair<std::string, bool>> items;
    for (QAction *a : form->ImportExportMenu->actions())
        if (!a->isSeparator())
            items.emplace_back(a->text().toStdString(), a->isEnabled());
    EXPECT_EQ(items, (std::vector<std::pair<std::string, bool>>{{"&Export to File...", false},
                                                                {"Export Options", false},
                                                                {"&Import from File...", false},
                                                                {"Reset Message ID Configuration", false},
                                                                {"Reset Validator Options to Default", true},
                                                                {"&Help with Import/Export", true},
                                                                {"&About ZEL Tagwarden", true}}));
    EXPECT_TRUE(form->OKBtn->isDefault());
    EXPECT_EQ(form->SaveBtn->text(), "Save Now");
    EXPECT_EQ(form->HelpBtn->text(), "&Help");
    EXPECT_EQ(form->ProxyPasswordEdit->echoMode(), QLineEdit::Password);
    // This box has no option behind it, so it is off and cannot be ticked.
    EXPECT_FALSE(form->EnableMessageIDOverride->isEnabled());
    EXPECT_FALSE(form->EnableMessageIDOverride->isChecked());
    EXPECT_FALSE(form->XMLOutput->isEnabled());
}

TEST_F(OptionsDialogTest, StartPageWordPicksTheFirstNodeThisBuildCarries)
{
    // The page is a member pointer, which lets the table be built before there is a form. It is
    // resolved against the current form after each opening.
    struct Case {
        int startPage;
        const char *node;
        QWidget *TValOptionsForm::*page;
    };
    const Case cases[] = {
        {0, "Validator Engine", &TValOptionsForm::BlankSheet},
        {TValOptionsForm::START_HTTP_PROXY, "HTTP Proxy", &TValOptionsForm::HTTPProxySheet},
        {TValOptionsForm::START_TOOLS, "Tools", &TValOptionsForm::ToolsSheet},
        {TValOptionsForm::START_HTTP_PROXY | TValOptionsForm::START_TOOLS, "HTTP Proxy", &TValOptionsForm::HTTPProxySheet},
        // HTML Tidy and Message ID have no node here.
        {TValOptionsForm::START_HTML_TIDY, "Validator Engine", &TValOptionsForm::BlankSheet},
        {TValOptionsForm::START_MESSAGE_ID, "Validator Engine", &TValOptionsForm::BlankSheet},
        {8, "Validator Engine", &TValOptionsForm::BlankSheet},
    };
    for (const Case &c : cases) {
        openForm(c.startPage);
        EXPECT_EQ(form->ValidatorOptionsTreeView->currentItem()->text(0).toStdString(), c.node) << c.startPage;
        EXPECT_EQ(form->PageControl->currentWidget(), (*form).*c.page) << c.startPage;
        // The root page shows the prompt instead of the node's name, so the expected header
        // depends on the page.
        EXPECT_EQ(form->HeaderLabel->text().toStdString(),
                  c.page == &TValOptionsForm::BlankSheet ? "Please select an options page" : c.node);
    }
}

// Each row ties a box to one mask in one word. For AllowSpacesAroundEqual that is 0x2 in word
// 1000, on by default: unticking it must change word 1000 by exactly 0x2 and leave the other seven
// words alone.
TEST_F(OptionsDialogTest, EveryCheckBoxShowsItsDefaultAndEditsExactlyItsMask)
{
    struct Row {
        const char *name;
        const char16_t *caption;
        int word;
        uint32_t mask;
        bool on;
    };
    const Row rows[] = {
        {"AllowSpacesAroundEqual", u"&Allow spaces around '=' when assigning an attribute value", 1000, 0x2, true},
        {"AllowMultiLineQuotes", u"Allow &multi-line quoted strings (quoted attribute values can span multiple lines)", 1000, 0x8, false},
        {"TreatAllQuotesEquivalent", u"&Treat single and double quotes as equivalent (recommended)", 1000, 0x200, true},
        {"RequireQuotedAttValues", u"&Require all attribute values to be quoted", 1000, 0x20000, false},
        {"RequireAttValuesCheckBox", u"Require attribute &values for all attributes (all attributes must have a value)", 1000, 0x400000, false},
        {"IgnoreQuotationRequirements", u"&Ignore quotation requirements for attribute values", 1000, 0x400, false},
        {"IgnoreAttsWithColons", u"Ignore attributes with &colons (:) in their name", 1021, 0x10000000, true},
        {"ShowMissingAttWarnings", u"&Warn about missing attributes for attributes with \"Warn if missing\" option set", 1001, 0x20, true},
        {"ValidateEntities", u"&Validate character references", 1002, 0x2, true},
        {"IncludeUnicode", u"Numeric references include &Unicode", 1002, 0x4, true},
        {"AllowHexadecimalEntities", u"Allow he&xadecimal references (like &&#x26;)", 1002, 0x8, true},
        {"AllowDoubleQuote", u"Allow &double quote character (\") in text", 1002, 0x1, true},
        {"CheckEntitiesInAttValues", u"&Check character references in attribute values", 1002, 0x20000, true},
        {"AllowControlEntitiesCheckBox", u"Allow numeric references &128-159 (not recommended)", 1002, 0x10, false},
        {"AllowAllNumericReferences", u"Allow all numeric references from 0-&65536", 1002, 0x20, false},
        {"UseVALFiles", u"Do&n't use output file; use .val files", 1003, 0x1, true},
        {"AlwaysOpenViewer", u"&Always open viewer after check", 1003, 0x4, true},
        {"OpenViewerMaximized", u"O&pen viewer maximized", 1003, 0x10, false},
        {"IncludeHTML", u"In&clude document source in output", 1001, 0x1, true},
        {"EnableShiftCheckBox", u"Enable S&HIFT option with vantoria.exe", 1001, 0x800000, true},
        {"NeverOpenVALFiles", u"N&ever open viewer with .val files", 1003, 0x2, false},
        {"IfNoErrorsWarningsDontView", u"If no e&rrors/warnings, then don't view", 1003, 0x8, false},
        {"ShowMessagesAtBottom", u"Show messages at &bottom", 1001, 0x4, false},
        {"XMLOutput", u"&XML output (.val.xml files)", 1003, 0x80, false},
        {"ShowDocumentStructure", u"Show &document structure", 1001, 0x40, true},
        {"ShowEntities", u"&Show entities", 1001, 0x100, true},
        {"ShowLineNumbers", u"Sh&ow line numbers", 1001, 0x200000, true},
        {"UseCompactForm", u"&Use compact form", 1001, 0x80, false},
        {"ShowWarnings", u"&Warning messages", 1001, 0x8, true},
        {"ShowMessages", u"&Non-error, non-warning, non-comment messages (regular messages)", 1001, 0x400, true},
        {"ShowComments", u"C&omment messages", 1001, 0x2, true},
        {"ShowExtendedInfo", u"&Extended message info when available", 1001, 0x200, true},
        {"ChangeWarningsToErrors", u"Upgrade w&arning messages to error messages", 1021, 0x1, false},
        {"EnablePrograms", u"&Enable \"tagname\" programs (recommended)", 1000, 0x8000, true},
        {"CheckHighASCII", u"Check for high &ASCII characters (over 127) (does not apply to Unicode encoded documents)", 1000, 0x20, false},
        {"Check128To159CheckBox", u"Check for characters &128-159 (does not apply to Unicode encoded documents)", 1021, 0x10000, true},
        {"IgnoreTextInPercents", u"&Ignore text in <% ... %>", 1000, 0x10, true},
        {"StrictComments", u"&Require comments be in <!-- ... --> syntax (<! ... > not allowed)", 1000, 0x4, true},
        {"ShowCommentWarnings", u"War&n when a <!-- --> comment contains '<' or '>' characters", 1001, 0x10, false},
        {"XMLCompatibility", u"&XML compatibility (understand empty tags like <img ... />)", 1000, 0x10000, true},
        {"RequireLowercaseTags", u"Require lo&wercase tags and attributes", 1000, 0x80000, false},
        {"StopAfterHtmlEndTag", u"&Stop checking the document after </html>", 1021, 0x8, false},
        {"TryToRecoverFromMissingQuotes", u"&Try to recover from mismatched or missing quotes", 1021, 0x20000, true},
        {"CheckNesting", u"&Check tag nesting (recommended)", 1000, 0x1, true},
        {"TagRangeAlwaysValid", u"&Tags are always in a valid location (not recommended)", 1000, 0x80, false},
        {"FirstTagAnywhere", u"Tag&s with (first tag) can be anywhere", 1000, 0x1000, false},
        {"AllowSpacesAroundTags", u"&Allow spaces immediately before the '>' character as in <span > or <p >", 1000, 0x800, true},
        {"RequireQuickClose", u"&Require XHTML empty element syntax (<br />) for tags without an end tag", 1000, 0x40000, false},
        {"XMLNoSpaceWarningCheckBox", u"&Warn if no space before '/' character for empty elements (good for backward compatibility)", 1000, 0x100000, false},
        {"RequireOptionalClosingTags", u"R&equire optional end tags", 1000, 0x40, false},
        {"CollapseASP", u"C&hange <% ... %> in tags to '!ASP!'", 1000, 0x100, true},
        {"IgnoreTagsInASP", u"Ign&ore unknown tags in asp:* elements (useful for ASP.NET development)", 1021, 0x8000000, true},
        {"IgnoreTagsWithColons", u"&Ignore tags with colons in their names", 1021, 0x8000, true},
        {"EnableProxy", u"&Enable HTTP proxy", 1004, 0x1, false},
        {"EnableLogging", u"&Enable logging", 1006, 0x8, false},
        {"LogErrorMessages", u"Log e&rror messages", 1006, 0x1, false},
        {"LogWarningMessages", u"Log &warning messages", 1006, 0x2, false},
        {"IncludeHTMLInLog", u"&Include source lines containing errors and/or warnings for logged messages", 1006, 0x4, true},
        {"NeverShowProgressBar", u"&Never show the progress bar", 1003, 0x40, false},
        {"EnableSounds", u"&Enable sounds", 1003, 0x40000, true},
        {"RemoveTagsCombineBlankLines", u"After removing tags, com&bine adjacent blank lines into a single blank line", 1005, 0x2, true},
        {"RemoveTagsConvertReferences", u"After removing tags, con&vert character references to actual characters", 1005, 0x4, false},
        {"ToolsCreateBAKFiles", u"Tools leave .ba&k (backup) files on disk", 1005, 0x1, true},
    };
    // No tips: this is about the bits.
    config->interface.tipFlags = 0;
    openForm();
    // The count makes a new check box fail the test until it has a row in the table.
    EXPECT_EQ(form->findChildren<QCheckBox *>().size(), std::size(rows) + 1) << "EnableMessageIDOverride edits nothing";
    for (const Row &r : rows) {
        // A box that is not found is skipped, so the rows after it are still checked.
        auto *box = control<QCheckBox>(r.name);
        if (!box)
            continue;
        EXPECT_EQ(box->text(), QString::fromUtf16(r.caption)) << r.name;
        EXPECT_EQ(box->isChecked(), r.on) << r.name;
        // The box and the bit are compared with the same expected state, which also rules out a
        // box that shows its bit the wrong way round.
        EXPECT_EQ((copyWord(*form, r.word) & r.mask) != 0, r.on) << r.name;
        // XMLOutput is disabled in this dialog, so only its caption and default are checked and it
        // is not toggled.
        if (!box->isEnabled() && std::string(r.name) == "XMLOutput")
            continue;
        std::vector<uint32_t> before;
        for (int id : kWordIds)
            before.push_back(copyWord(*form, id));
        // The box goes to the opposite of its default. This works on a disabled box too, since
        // setChecked does not ask whether the user could click it.
        box->setChecked(!r.on);
        // The exclusive or leaves just the bits that changed: the mask in the row's own word and 0
        // in the others.
        for (size_t i = 0; i < std::size(kWordIds); ++i)
            EXPECT_EQ(copyWord(*form, kWordIds[i]) ^ before[i], kWordIds[i] == r.word ? r.mask : 0u)
                << r.name << " in word " << kWordIds[i];
        // Ticking back tests the other direction and gives the next row the default words to start
        // from.
        box->setChecked(r.on);
        for (size_t i = 0; i < std::size(kWordIds); ++i)
            EXPECT_EQ(copyWord(*form, kWordIds[i]), before[i]) << r.name << " back in word " << kWordIds[i];
    }
}

TEST_F(OptionsDialogTest, OkStoresEveryOptionBitForBitAndEmptiesOnlyTheWorkName)
{
    // Values unlike the defaults, so an option that is lost between loading and storing cannot
    // pass by chance.
    setUnusualOptions(*config);
    const OptionValues before = optionValues(*config);
    openForm();
    form->OKBtn->click();
    EXPECT_FALSE(form->isVisible());
    // The form's own result is 1 for OK and 2 for Cancel. The exported call turns the 1 into an
    // answer of 0.
    EXPECT_EQ(form->result(), 1);
    // The expected values are the old ones with just the work name emptied, so any other
    // difference fails the comparison.
    OptionValues expected = before;
    for (auto &[name, value] : expected)
        if (name == "workName")
            value.clear();
    EXPECT_EQ(optionValues(*config), expected);
}

TEST_F(OptionsDialogTest, CancelChangesNothing)
{
    setUnusualOptions(*config);
    const OptionValues before = optionValues(*config);
    openForm();
    // A box, a number and a text are edited, because they reach the options in different ways: a
    // box changes its copy at once, while the number is converted when stored.
    control<QCheckBox>("CheckNesting")->toggle();
    form->MaxErrorsEdit->setText("5");
    form->ProxyPasswordEdit->setText("other");
    form->CancelBtn->click();
    EXPECT_EQ(form->result(), 2);
    EXPECT_EQ(optionValues(*config), before);
}

TEST_F(OptionsDialogTest, NumberFieldsTakeAnyTextClampAndKeepWhatDoesNotConvert)
{
    // Numbers out of range are clamped: a line length of 5 becomes 20 and 123456 becomes 9999, an
    // errors value of 0 or -4 becomes 1, and 99999 warnings become 9999. Text that does not
    // convert keeps the old value, and 99999999999 counts as such because it is too large for an
    // int.
    struct Case {
        const char *lineLength, *errors, *warnings;
        int wantLineLength, wantErrors, wantWarnings;
    };
    // The old values are 77, 33 and 44.
    const Case cases[] = {
        {"", "", "", 77, 33, 44},
        {"5", "0", "99999", 20, 1, 9999},
        {"123456", "12", "13", 9999, 12, 13},
        {"60x", "x", "5", 77, 33, 44},  // no errors number: the warnings stay too
        {"61", "7", "y", 61, 7, 44},
        {"99999999999", "-4", "3", 77, 1, 3},
    };
    for (const Case &c : cases) {
        // Set again for each case, because the OK of the case before has stored new numbers and
        // the old values must be 77, 33 and 44 again.
        setUnusualOptions(*config);
        openForm();
        form->MaxLineLengthEdit->setText(c.lineLength);
        form->MaxErrorsEdit->setText(c.errors);
        form->MaxWarningsEdit->setText(c.warnings);
        form->OKBtn->click();
        EXPECT_EQ(config->validator.lineLength, c.wantLineLength) << c.lineLength;
        // The errors are converted before the warnings. With "x" and "5" both stay at 33 and 44,
        // but with "7" and "y" the 7 is stored and only the warnings stay.
        EXPECT_EQ(config->validator.maximumErrors, c.wantErrors) << c.errors << " " << c.warnings;
        EXPECT_EQ(config->validator.maximumWarnings, c.wantWarnings) << c.errors << " " << c.warnings;
    }
}

TEST_F(OptionsDialogTest, FieldsAndTheRadioGroupGoIntoTheConfigurationOnOk)
{
    openForm();
    form->OutputViewerEdit->setText("/usr/bin/less");
    // An empty name is a valid entry and must be stored as such, not taken as "keep the old one".
    form->OutputFileEdit->setText("");
    form->LogFileNameEdit->setText("/tmp/zel log.txt");
    form->SoundErrorsOrWarningsEdit->setText("/s/e.oga");
    form->SoundNoErrorsOrWarningsEdit->setText("/s/n.oga");
    form->DateFormatEdit->setText("d.M.yyyy");
    form->TimeFormatEdit->setText("H:mm");
    form->ProxyNameEdit->setText("proxy.local");
    form->ProxyPortEdit->setText("3128");
    form->ProxyUsernameEdit->setText("me");
    form->ProxyPasswordEdit->setText("secret");
    // The button ids start at 0 and the stored kinds at 1, so button 2 is expected as kind 3
    // below.
    form->ConvertToToolButtons->button(2)->click();
    form->OKBtn->click();
    EXPECT_EQ(text8(config->general.outputViewer), "/usr/bin/less");
    EXPECT_EQ(text8(config->general.outputFile), "");
    EXPECT_EQ(text8(config->log.logFile), "/tmp/zel log.txt");
    EXPECT_EQ(text8(config->validator.errorsSound), "/s/e.oga");
    EXPECT_EQ(text8(config->validator.noErrorsSound), "/s/n.oga");
    EXPECT_EQ(text8(config->tools.dateFormat), "d.M.yyyy");
    EXPECT_EQ(text8(config->tools.timeFormat), "H:mm");
    EXPECT_EQ(config->tools.lineEndKind, 3);
    EXPECT_EQ(text8(config->network.proxyHost), "proxy.local");
    EXPECT_EQ(text8(config->network.proxyPort), "3128");
    EXPECT_EQ(text8(config->network.proxyUserName), "me");
    EXPECT_EQ(text8(config->network.proxyPassword), "secret");

    // A kind without an item shows no selection and is kept.
    config->tools.lineEndKind = 9;
    openForm();
    EXPECT_EQ(form->ConvertToToolButtons->checkedButton(), nullptr);
    form->OKBtn->click();
    EXPECT_EQ(config->tools.lineEndKind, 9);
}

TEST_F(OptionsDialogTest, SaveNowWritesTheSettingsAndSaysSoOkAloneWritesNothing)
{
    openForm();
    form->MaxErrorsEdit->setText("321");
    // A text that would not turn up in the settings file by chance, so the search for it at the
    // end is reliable.
    form->ProxyPasswordEdit->setText("never-on-disk-7731");
    form->OKBtn->click();
    EXPECT_EQ(service.count(), 0u);
    // A second configuration reads the stored settings back, so it shows what was written and not
    // what the dialog's configuration holds in memory.
    ConfigClass stored(u"", nullptr, libraryConfigurationHost());
    stored.ReadFromRegistry();
    // 20 is the default. The 321 reached the configuration through OK but not the settings.
    EXPECT_EQ(stored.validator.maximumErrors, 20) << "OK alone must not write";

    openForm();
    form->MaxErrorsEdit->setText("654");
    form->SaveBtn->click();
    EXPECT_TRUE(form->isVisible()) << "Save Now keeps the dialog open";
    ASSERT_EQ(service.count(), 1u);
    EXPECT_EQ(service.requests()[0].title, u"ZEL Tagwarden: Success");
    EXPECT_EQ(service.requests()[0].instruction, u"The options have been successfully saved.");
    // Save Now also stores the copies into the configuration, without waiting for OK.
    EXPECT_EQ(config->validator.maximumErrors, 654);
    stored.ReadFromRegistry();
    EXPECT_EQ(stored.validator.maximumErrors, 654);
    EXPECT_EQ(text8(config->network.proxyPassword), "never-on-disk-7731");

    // The proxy settings live in memory only.
    const std::string settings = readText(fs::path(settingsStore().locations().userFile));
    // Finding the saved number first proves that the right file was read. Only then does the
    // missing password mean anything.
    EXPECT_NE(settings.find("MaximumErrors=654"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("never-on-disk-7731"), std::string::npos);
}

TEST_F(OptionsDialogTest, DependentControlsFollowTheirBoxes)
{
    openForm();
    // Two rules lie behind the table. AlwaysOpenViewer is disabled only when .val files are used
    // and never opened. IfNoErrorsWarningsDontView is disabled only while AlwaysOpenViewer is both
    // ticked and enabled. In the fourth case it is ticked but disabled, so the second box stays
    // enabled.
    struct Case {
        bool useVal, neverOpen, alwaysOpen;
        bool alwaysEnabled, ifNoErrorsEnabled;
    };
    const Case cases[] = {
        {true, false, true, true, false},
        {true, false, false, true, true},
        {false, true, true, true, false},
        {true, true, true, false, true},
        {true, true, false, false, true},
    };
    for (const Case &c : cases) {
        // All three boxes are set before anything is checked, so the result has to depend on their
        // final states and not on the order of the clicks.
        form->UseVALFiles->setChecked(c.useVal);
        form->NeverOpenVALFiles->setChecked(c.neverOpen);
        form->AlwaysOpenViewer->setChecked(c.alwaysOpen);
        EXPECT_EQ(form->AlwaysOpenViewer->isEnabled(), c.alwaysEnabled) << c.useVal << c.neverOpen << c.alwaysOpen;
        EXPECT_EQ(form->IfNoErrorsWarningsDontView->isEnabled(), c.ifNoErrorsEnabled)
            << c.useVal << c.neverOpen << c.alwaysOpen;
    }

    // Edits, buttons and labels are sampled from each group, since all of these kinds have to
    // follow the box.
    const std::vector<QWidget *> sound = {form->SoundErrorsOrWarningsEdit, form->BrowseErrorsOrWarningsSoundSpeedButton,
                                          form->PlayNoErrorsOrWarningsSoundSpeedButton, form->SoundNoErrorsOrWarningsLabel};
    const std::vector<QWidget *> proxy = {form->ProxyNameEdit, form->ProxyPortEdit, form->ProxyUsernameEdit,
                                          form->ProxyPasswordEdit, form->ProxyPasswordLabel};
    // By default sounds are on and the proxy is off. Starting and ending with false takes both
    // boxes through both changes, whatever state they open in.
    for (bool on : {false, true, false}) {
        form->EnableSounds->setChecked(on);
        form->EnableProxy->setChecked(on);
        for (QWidget *w : sound)
            EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
        for (QWidget *w : proxy)
            EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
    }

    // Opening sets them from the configuration as well.
    config->general.flags &= ~0x40000u;
    // Sounds off and proxy on are the reverse of the defaults, so the enabled states below can
    // only come from what was loaded.
    config->network.flags |= 1;
    openForm();
    EXPECT_FALSE(form->SoundNoErrorsOrWarningsEdit->isEnabled());
    EXPECT_TRUE(form->ProxyNameEdit->isEnabled());
}

TEST_F(OptionsDialogTest, TipsShowOnlyWhileWantedAndNeverWhileLoading)
{
    // tipWhenChecked names the state of the box that raises the tip: unticking EnablePrograms does
    // it, and so does ticking AllowMultiLineQuotes. tipBit is the bit in tipFlags that allows the
    // tip.
    struct Case {
        const char *box;
        bool tipWhenChecked;
        uint32_t tipBit;
        const char *start;
    };
    const Case cases[] = {
        {"EnablePrograms", false, 0x4, "Tag name programs are used extensively"},
        {"AllowMultiLineQuotes", true, 0x2, "It is not recommended to allow multi-line quotes"},
    };
    // Every tip that comes up is noted, ticked "Do not show this again" and
    // closed.
    std::vector<std::string> shown;
    // The tip is modal and setChecked does not return until it is closed, so the test cannot close
    // it in its own sequence. The timer fires inside the tip's event loop and does it there.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // With no modal window, or one of another type, the cast gives null and this tick does
        // nothing.
        if (auto *tip = dynamic_cast<TJXTipForm *>(QApplication::activeModalWidget())) {
            shown.push_back(tip->TipTextBox->toPlainText().toStdString());
            tip->NotAgainCheckBox->setChecked(true);
            tip->OKBtn->click();
        }
    });
    closer.start(10);
    for (const Case &c : cases) {
        shown.clear();
        // Loading a box into the state that would raise the tip stays quiet.
        config->interface.tipFlags = c.tipBit;
        // Puts the option into the state that raises the tip before the form loads it: 0x8 set for
        // multi-line quotes, 0x8000 cleared for programs.
        if (c.tipWhenChecked)
            config->validator.validatorFlags |= 0x8;
        else
            config->validator.validatorFlags &= ~0x8000u;
        openForm();
        // Gives the timer a chance to run, so a tip raised by the loading would be noted before
        // the check.
        QApplication::processEvents();
        EXPECT_TRUE(shown.empty()) << c.box;

        auto *box = control<QCheckBox>(c.box);
        // The box was loaded in the state that raises the tip, and setting the same state again
        // would signal nothing. It has to go to the quiet state first; the second call then raises
        // exactly one tip.
        box->setChecked(!c.tipWhenChecked);
        box->setChecked(c.tipWhenChecked);
        ASSERT_EQ(shown.size(), 1u) << c.box;
        // rfind from position 0 is a test for how the text starts. The tip's text begins with a
        // line break.
        EXPECT_EQ(shown[0].rfind(std::string("\n") + c.start, 0), 0u) << shown[0];
        // The bit is cleared in the configuration itself while the form is still open, so this
        // choice does not wait for OK.
        EXPECT_EQ(config->interface.tipFlags & c.tipBit, 0u) << "\"Do not show this again\" clears the bit";

        // Without the bit the tip stays away.
        shown.clear();
        box->setChecked(!c.tipWhenChecked);
        box->setChecked(c.tipWhenChecked);
        QApplication::processEvents();
        EXPECT_TRUE(shown.empty()) << c.box;
        // The option must still change when its tip is switched off: 0x8000 goes with tip bit 0x4,
        // and 0x8 with tip bit 0x2.
        EXPECT_EQ((copyWord(*form, 1000) & (c.tipBit == 0x4 ? 0x8000u : 0x8u)) != 0, c.tipWhenChecked);
        form.reset();
    }
}

// A script named paplay stands in for the sound player. It writes the file name it was given into
// "played", so the test can tell what would have been heard.
TEST_F(OptionsDialogTest, PlayAsksAboutAMissingFileAndPlaysAnExistingOne)
{
    TempFolder folder;
    const fs::path played = folder.path() / "played";
    const fs::path players = folder.path() / "bin";
    fs::create_directories(players);
    {
        // The inner block closes the stream, so the script is complete on disk before anything
        // runs it.
        std::ofstream script(players / "paplay");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << played.string() << "'\n";
    }
    // Without the execute right the script could not be started through PATH.
    fs::permissions(players / "paplay", fs::perms::owner_all);
    // PATH now holds just this folder, so no real player can be found. The script copes with that,
    // because it names its shell by full path and printf is built into the shell.
    setenv("PATH", players.c_str(), 1);

    openForm();
    struct Case {
        QLineEdit *field;
        QToolButton *play;
        const char *name;
    };
    const Case cases[] = {
        {form->SoundErrorsOrWarningsEdit, form->PlayErrorsOrWarningsSoundSpeedButton, ""},
        {form->SoundNoErrorsOrWarningsEdit, form->PlayNoErrorsOrWarningsSoundSpeedButton, "/no/such/sound.oga"},
    };
    // An empty name and a path that does not exist are handled alike: one error message with the
    // name in quotes, which for the empty name leaves just the two quotes.
    for (const Case &c : cases) {
        service.clear();
        c.field->setText(c.name);
        c.play->click();
        ASSERT_EQ(service.count(), 1u) << c.name;
        const DialogRequest r = service.requests()[0];
        EXPECT_EQ(r.title, u"ZEL Tagwarden: Can't Play");
        EXPECT_EQ(r.instruction, u"Can't play sound file.");
        EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
        EXPECT_EQ(lastRequestText(service), std::string("Cannot play file because \"") + c.name +
                                                "\" does not exist. Please make sure that the sound file is correct "
                                                "and that it exists.");
    }

    service.clear();
    // The space in the name checks that the path reaches the player as one argument. Split in two,
    // only the part before the space would be written to "played".
    const fs::path sound = folder.path() / "a sound.oga";
    std::ofstream(sound) << "x";
    form->SoundNoErrorsOrWarningsEdit->setText(QString::fromStdString(sound.string()));
    form->PlayNoErrorsOrWarningsSoundSpeedButton->click();
    EXPECT_EQ(service.count(), 0u);
    // The player runs on its own and the click does not wait for it. The loop allows up to 300 x
    // 10 ms, about 3 seconds, and stops as soon as there is something to read.
    for (int i = 0; i < 300 && readText(played).empty(); ++i)
        QThread::msleep(10);
    EXPECT_EQ(readText(played), sound.string());
}

TEST_F(OptionsDialogTest, ResetAnsweredNoKeepsTheCopiesYesResetsThemAndCancelStillKeepsTheConfiguration)
{
    setUnusualOptions(*config);
    const OptionValues before = optionValues(*config);
    openForm();
    // Answers the question with No. The message about the result comes as a second request, which
    // is why two are counted below.
    service.pushButton(IDNO);
    form->ValOptionsResetToDefault->trigger();
    ASSERT_EQ(service.count(), 2u);
    const DialogRequest question = service.requests()[0];
    EXPECT_EQ(question.title, u"ZEL Tagwarden: Reset?");
    EXPECT_EQ(question.instruction, u"Reset the validator options?");
    EXPECT_EQ(question.icon, DialogRequest::Icon::Question);
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[0].id, IDYES);
    EXPECT_EQ(question.buttons[1].id, IDNO);
    EXPECT_EQ(service.requests()[1].title, u"ZEL Tagwarden: Result");
    EXPECT_EQ(lastRequestText(service), "The options were not reset.");
    // The copy still has its unusual value, so No really left it alone.
    EXPECT_EQ(form->validator.validatorFlags, 0xc3c3c3c3u);
    EXPECT_EQ(form->MaxLineLengthEdit->text(), "77");

    service.clear();
    service.pushButton(IDYES);
    form->ValOptionsResetToDefault->trigger();
    EXPECT_EQ(lastRequestText(service), "The options were reset.");
    // A freshly made object supplies the defaults, so the flag checks follow when a default
    // changes. The three numbers in the fields below are written out and do not.
    const ValidatorConfigClass defaults;
    EXPECT_EQ(form->validator.validatorFlags, defaults.validatorFlags);
    EXPECT_EQ(form->validator.validatorFlags2, defaults.validatorFlags2);
    EXPECT_EQ(form->validator.validatorFlags3, defaults.validatorFlags3);
    EXPECT_EQ(form->validator.entityFlags, defaults.entityFlags);
    EXPECT_EQ(form->validator.outputFlags, defaults.outputFlags);
    EXPECT_EQ(form->validator.cssFlags, defaults.cssFlags);
    // The fields must be loaded again after the copies are reset, or the next OK would store the
    // old numbers from them.
    EXPECT_EQ(form->MaxLineLengthEdit->text(), "60");
    EXPECT_EQ(form->MaxErrorsEdit->text(), "20");
    EXPECT_TRUE(control<QCheckBox>("CheckNesting")->isChecked());
    EXPECT_EQ(form->SoundErrorsOrWarningsEdit->text(), "/sounds/error.oga") << "the sounds stay";
    EXPECT_EQ(form->general.flags, 0x9696969bu) << "only the validator settings reset";

    // The reset touched the form's copies only, so Cancel still drops it and the configuration
    // keeps its values.
    form->CancelBtn->click();
    EXPECT_EQ(optionValues(*config), before);
}

TEST_F(OptionsDialogTest, BrowsingTakesTheChosenFileAndCancellingChangesNothing)
{
    TempFolder folder;
    openForm();
    // Each case names the button, the field that shows the path and the working copy behind it.
    // Both have to change together. The pointers lead into the form, so it must stay open for the
    // whole test.
    struct Browse {
        QWidget *trigger;
        QLineEdit *field;
        const StrStoreW *copy;
        const char *title;
        QStringList filters;
    };
    const QStringList text = {"Text Files (*.txt)", "All Files (*)"};
    const Browse cases[] = {
        {form->BrowseOutputFileBtn, form->OutputFileEdit, &form->general.outputFile,
         "Specify Output File and Click Open", text},
        {form->BrowseOutputViewerBtn, form->OutputViewerEdit, &form->general.outputViewer,
         "Specify Output Viewer and Click Open", {"All Files (*)"}},
        {form->BrowseLogFileNameBtn, form->LogFileNameEdit, &form->log.logFile, "Specify Log File and Click Open", text},
        {form->BrowseErrorsOrWarningsSoundSpeedButton, form->SoundErrorsOrWarningsEdit, &form->validator.errorsSound,
         "Specify Sound File", {"Sound Files (*.wav *.oga *.ogg)", "All Files (*)"}},
        {form->BrowseNoErrorsOrWarningsSoundSpeedButton, form->SoundNoErrorsOrWarningsEdit,
         &form->validator.noErrorsSound, "Specify Sound File", {"Sound Files (*.wav *.oga *.ogg)", "All Files (*)"}},
    };
    int n = 0;
    for (const Browse &c : cases) {
        const std::string chosen = (folder.path() / ("chosen" + std::to_string(++n) + ".txt")).string();
        // The file is created because a dialog that asks for an existing file does not accept a
        // name without one.
        std::ofstream(chosen) << "x";
        const QString old = c.field->text();

        // A failed ASSERT inside the lambda only leaves the lambda. The flag shows the test itself
        // that a file dialog really came up.
        bool seen = false;
        QtTestApp::whenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);
            EXPECT_EQ(dialog->nameFilters(), c.filters);
            dialog->reject();
        });
        // The click returns only when the file dialog has closed, so the field and the copy can be
        // checked right after it.
        static_cast<QAbstractButton *>(c.trigger)->click();
        EXPECT_TRUE(seen) << c.title;
        EXPECT_EQ(c.field->text(), old);
        EXPECT_EQ(QString::fromUtf16(c.copy->getString()), old);

        QtTestApp::whenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(dialog, nullptr);
            // As typed into the name field.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // This field belongs to Qt's own file dialog. A native one would not have it, and the
            // lambda stops here instead of using a null pointer.
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(chosen));
            // QFileDialog makes accept protected while it is public in QDialog, hence the cast.
            // The call is virtual, so the file dialog's own checks on the name still run.
            static_cast<QDialog *>(dialog)->accept();
        });
        static_cast<QAbstractButton *>(c.trigger)->click();
        EXPECT_EQ(c.field->text().toStdString(), chosen) << c.title;
        EXPECT_EQ(text8(*c.copy), chosen) << c.title << ": the copy changes at once";
    }
}

TEST_F(OptionsDialogTest, ProgressButtonShowsTheWindowEvenWhenNeverIsSetAndStoringHidesIt)
{
    // With the "never" bit set, the window can only come up because the button overrides the
    // option.
    config->general.flags |= 0x40;
    openForm();
    form->ShowProgressBarNowButton->click();
    TProgressForm *window = progressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    form->OKBtn->click();
    // The pointer stays good after hiding, since hiding keeps the window. That is why it can be
    // used again for the second opening.
    EXPECT_FALSE(window->isVisible());

    openForm();
    form->ShowProgressBarNowButton->click();
    EXPECT_TRUE(window->isVisible());
    // This time no button is pressed: destroying the form has to hide the window as well.
    form.reset();
    EXPECT_FALSE(window->isVisible()) << "closing the dialog hides it too";
    // Hiding has left the window in existence, so it is removed here before the next test.
    destroyProgressWindow();
}

TEST_F(OptionsDialogTest, DateAndTimeExampleFollowsTheFormats)
{
    openForm();
    const QString label = form->ExampleDateTimeLabel->text();
    EXPECT_TRUE(label.startsWith("Example date: \"")) << label.toStdString();
    EXPECT_TRUE(label.endsWith("\" (click to update)")) << label.toStdString();
    form->DateFormatEdit->setText("yyyy");
    // Text in single quotes is printed as it stands, so the expected time does not depend on the
    // clock. For the same reason the date is cut down to the year.
    form->TimeFormatEdit->setText("'noon'");
    // The handler is called directly in place of a mouse click on the label, which is what brings
    // the example up to date.
    form->ExampleDateTimeLabelClick();
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(form->ExampleDateTimeLabel->text(),
              "Example date: \"" + year + "\"; Example time: \"noon\" (click to update)");
}

TEST_F(OptionsDialogTest, EveryPageReadsAtTheSmallestSizeAndHasItsHelpTopic)
{
    const fs::path out = fs::path(ZEL_TEST_OUTPUT_DIR) / "options-dialog";
    fs::create_directories(out);
    // Full paths fill the two sound fields, so the Sound page is judged and pictured with text of
    // a realistic length.
    config->validator.errorsSound.setString(u"/usr/share/sounds/freedesktop/stereo/dialog-error.oga");
    config->validator.noErrorsSound.setString(u"/usr/share/sounds/freedesktop/stereo/complete.oga");
    openForm();
    // This is the form's minimum size. A page that fits here also has room at any larger size.
    form->resize(750, 442);
    const std::pair<const char16_t *, const char *> pages[] = {
        {u"Validator Engine", "engine_options.htm"},
        {u"Attribute Options", "engine_attribute_options_node.htm"},
        {u"Char References", "engine_char_references_node.htm"},
        {u"Classic", "engine_classic_node.htm"},
        {u"Message Output", "engine_message_output_node.htm"},
        {u"Miscellaneous", "engine_miscellaneous_node.htm"},
        {u"Tag Options", "engine_tag_options_node.htm"},
        {u"HTTP Proxy", "engine_http_proxy_node.htm"},
        {u"Logging", "engine_logging_node.htm"},
        {u"Progress Bar", "engine_progress_bar_node.htm"},
        {u"Sound", "engine_sound_node.htm"},
        {u"Tools", "engine_tools_node.htm"},
    };
    int n = 0;
    for (const auto &[node, topic] : pages) {
        SelectTreeNodeByText(form->ValidatorOptionsTreeView, node);
        // Lets the layout and the scroll bars settle after the page change, so that the checks
        // below do not see the state before it.
        QApplication::processEvents();
        EXPECT_EQ(QString::fromUtf16(form->HelpTopicForPage()).toStdString(), topic);
        form->HelpBtn->click();
        // The pages are scroll areas, so content that does not fit brings up a scroll bar. A
        // visible bar is therefore the sign of a clipped page.
        auto *page = qobject_cast<QScrollArea *>(form->PageControl->currentWidget());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->horizontalScrollBar()->isVisible()) << "clipped sideways: " << QString::fromUtf16(node).toStdString();
        EXPECT_FALSE(page->verticalScrollBar()->isVisible()) << "clipped below: " << QString::fromUtf16(node).toStdString();
        // The counter is padded to two digits so that the pictures sort in tree order, and spaces
        // become hyphens: the first file is 00-Validator-Engine.png.
        const QString file = QString::fromStdString(
            (out / (QStringLiteral("%1-%2.png").arg(n++, 2, 10, QLatin1Char('0')).arg(QString::fromUtf16(node))
                        .replace(' ', '-')
                        .toStdString()))
                .string());
        // The whole form is grabbed and not just the page, so the tree and the header can be
        // looked at together with it.
        const QPixmap grab = form->grab();
        EXPECT_FALSE(grab.isNull());
        EXPECT_TRUE(grab.save(file)) << file.toStdString();
    }
}
