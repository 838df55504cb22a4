// The Editor Options dialog over a main window: its tree and pages, the
// preview, what OK stores, and the buttons that act at once.
#include "editor/dialogs/Presenter.h"
#include "editor/options/TEditorOptionsForm.h"
#include "editor/spell/SpellService.h"
#include "editor/spell/TSpellOptionsDialog.h"
#include "platform/Folders.h"
#include "platform/Utf.h"
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/parserclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/LineColouring.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <filesystem>

namespace {

class EditorOptionsTest : public WindowFixture {
protected:
    // Makes the main window and a dialog on top of it, and fills the dialog by calling FormShow
    // directly, so the test can work on it without a modal loop. The main window is its parent and
    // deletes it.
    TEditorOptionsForm &dialog()
    {
        readyForm();
        auto *d = new TEditorOptionsForm(form.get());
        d->FormShow();
        return *d;
    }
    // Selects a node by its exact text at any depth, which also switches the page as a click in
    // the tree would. A text that is not found changes nothing.
    static void choose(TEditorOptionsForm &d, const char16_t *node)
    {
        for (QTreeWidgetItem *item : d.EditorOptionsTreeView->findItems(QString::fromUtf16(node),
                                                                         Qt::MatchExactly | Qt::MatchRecursive))
            d.EditorOptionsTreeView->setCurrentItem(item);
    }
    static QStringList children(const QTreeWidgetItem *node)
    {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        return texts;
    }
};

TEST_F(EditorOptionsTest, OpensOverTheMainWindowWithTheTreeOfThisBuild)
{
    readyForm();
    QString header;
    QStringList top;
    QSize size;
    QStringList editorPages, filePages;
    // This has to be set up before the dialog is opened, because the opening call does not return
    // until the dialog is closed. The function runs inside that call, copies what the checks need
    // and presses Cancel to end it.
    QtTestApp::whenModal([&](QWidget *modal) {
        auto *d = dynamic_cast<TEditorOptionsForm *>(modal);
        ASSERT_NE(d, nullptr);
        keepPicture(*d, "editor-options.png");
        header = d->EOTopLabel->text();
        size = d->size();
        for (int i = 0; i < d->EditorOptionsTreeView->topLevelItemCount(); ++i)
            top << d->EditorOptionsTreeView->topLevelItem(i)->text(0);
        // Index 0 is "Editor" and index 1 "Files", as the check of the top level confirms
        // afterwards.
        editorPages = children(d->EditorOptionsTreeView->topLevelItem(0));
        filePages = children(d->EditorOptionsTreeView->topLevelItem(1));
        d->CancelBtn->click();
    });
    form->OptionsEditorOptionsClick();
    EXPECT_EQ(header, QStringLiteral("Please select an options page"));
    EXPECT_EQ(size, QSize(750, 442));
    EXPECT_EQ(top, (QStringList{"Editor", "Files", "Miscellaneous", "Results Window", "Startup"}));
    EXPECT_EQ(editorPages,
              (QStringList{"Fonts and Colors", "HTML/Autotype", "Line Highlighting", "Other Editor", "Spell Checking"}));
    EXPECT_EQ(filePages, (QStringList{"File Associations", "File Options", "File Types"}));
    // Cancel closes the dialog but does not destroy it: the window still has its form.
    ASSERT_NE(EditorOptionsForm(form.get()), nullptr);
    EXPECT_EQ(EditorOptionsForm(form.get())->windowTitle(), QStringLiteral("ZEL Tagwarden Editor Options"));
}

TEST_F(EditorOptionsTest, PreviewColoursItsThreeLinesAndNamesTheFont)
{
    TEditorOptionsForm &d = dialog();
    choose(d, u"Fonts and Colors");
    EXPECT_EQ(d.EOTopLabel->text(), QStringLiteral("Editor > Fonts and Colors"));
    const QFont font = options().editorFont;
    EXPECT_EQ(d.FontLabel->text(), QStringLiteral("Font: %1, %2pt").arg(font.family()).arg(font.pointSize()));
    QsciScintilla &preview = *d.LMDEditView1;
    // Finds a preview line by its content, so the test does not depend on its position. The text
    // is trimmed because Scintilla returns a line together with its line end.
    auto lineOf = [&preview](const char *text) {
        for (int line = 0; line < preview.lines(); ++line)
            if (preview.text(line).trimmed() == QLatin1String(text))
                return line;
        return -1;
    };
    // The markers of a line come as a mask with one bit for each marker number, so marker n is
    // tested with 1 shifted left by n.
    EXPECT_TRUE(preview.markersAtLine(lineOf("error line")) & (1u << ErrorLineMarker));
    EXPECT_TRUE(preview.markersAtLine(lineOf("warning line")) & (1u << WarningLineMarker));
    EXPECT_TRUE(preview.markersAtLine(lineOf("message line")) & (1u << MessageLineMarker));
    EXPECT_EQ(preview.markersAtLine(lineOf("<html>")), 0u);
    ASSERT_NE(preview.lexer(), nullptr);
    keepPicture(d, "editor-options-fonts.png");
}

TEST_F(EditorOptionsTest, OkStoresTheFieldsThatAreValidAndTheNoExtensionScheme)
{
    TEditorOptionsForm &d = dialog();
    choose(d, u"File Types");
    // A margin of 1 and a tab width of 0 are refused and the stored 80 and 4 stay, while the
    // indent of 3 is taken. One bad field does not hold back the others.
    d.RightMarginEdit->setText(QStringLiteral("1"));
    d.TabWidthEdit->setText(QStringLiteral("0"));
    d.IndentWidthEdit->setText(QStringLiteral("3"));
    d.MaxLineLengthEdit->setText(QStringLiteral("100"));
    const int index = d.NoExtensionFileTypeComboBox->findText(QStringLiteral("C++"));
    // Entry 0 is the choice of no type, so a real type must be found above it; findText gives -1
    // for a missing text.
    ASSERT_GT(index, 0);
    d.NoExtensionFileTypeComboBox->setCurrentIndex(index);
    d.checkBox("UseTabCharacterCheckBox")->setChecked(!(ui().flags40 & 0x20000000));
    // The expected word is worked out before the change and differs in a single bit. Comparing all
    // of it later shows that storing the check box touches no other flag.
    const uint32_t flags40 = ui().flags40 ^ 0x20000000;
    d.ApplyChanges();
    EXPECT_EQ(options().rightMargin, 80);
    EXPECT_EQ(options().tabWidth, 4);
    EXPECT_EQ(options().indentWidth, 3);
    EXPECT_EQ(ui().editorMaxLineLengthToParse, 256);
    EXPECT_EQ(std::u16string(options().noExtensionFileTypeId.getString()), u"CPP");
    EXPECT_EQ(ui().flags40, flags40);

    // The dialog is filled again from the stored options, so the refused entries of the first
    // round are gone before the second.
    d.FormShow();
    // 2 is accepted where 1 was not, so it is the smallest margin that can be stored.
    d.RightMarginEdit->setText(QStringLiteral("2"));
    // A text that is no number leaves the stored length at 256.
    d.MaxLineLengthEdit->setText(QStringLiteral("abc"));
    d.NoExtensionFileTypeComboBox->setCurrentIndex(0);
    d.ApplyChanges();
    EXPECT_EQ(options().rightMargin, 2);
    EXPECT_EQ(ui().editorMaxLineLengthToParse, 256);
    // Entry 0 stores an empty id, which undoes the choice of C++ made before.
    EXPECT_EQ(options().noExtensionFileTypeId.getStringLength(), 0u);
}

TEST_F(EditorOptionsTest, FileTypeRowsAreEditedAtOnce)
{
    TEditorOptionsForm &d = dialog();
    choose(d, u"File Types");
    // Every entry but the colour scheme.
    EXPECT_EQ(d.FileTypesListView->topLevelItemCount(), 17);
    // Qt keeps the selection and the current row apart, so both are cleared to leave the button no
    // row to work on.
    d.FileTypesListView->clearSelection();
    d.FileTypesListView->setCurrentItem(nullptr);
    dialogs.clear();
    d.EditRowBtnClick();
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, u"Please select a row to edit.");
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: Select Row");
}

}

#include "editor/window/DocumentTabsSeam.h"

namespace {

TEST_F(EditorOptionsTest, ANameWithoutExtensionOpensAsTheChosenTypeWithoutTheQuestion)
{
    TEditorOptionsForm &d = dialog();
    const std::filesystem::path readme = user.root() / "README";
    const std::filesystem::path script = user.root() / "tool.py";
    writeFileText(readme, "int main() {}\n");
    writeFileText(script, "print('hi')\n");
    // Looks through all the requests for this one title, since other dialogs may come up as well.
    // It reads the list at the time of the call, so the list is cleared before each step that is
    // to be judged.
    auto asked = [this] {
        for (const DialogRequest &r : dialogs.requests())
            if (r.title == u"ZEL Tagwarden: Open in Editor?")
                return true;
        return false;
    };
    dialogs.clear();
    // The type of README is unknown at this point and the result depends on the answer given, so
    // only the question itself is checked.
    AddNewFileTab(*form, readme.u16string().c_str(), 0, 0);
    EXPECT_TRUE(asked()) << "an unknown type asks first";
    choose(d, u"File Types");
    d.NoExtensionFileTypeComboBox->setCurrentIndex(d.NoExtensionFileTypeComboBox->findText(QStringLiteral("C++")));
    // The choice takes effect through ApplyChanges; selecting the entry alone stores nothing.
    d.ApplyChanges();
    dialogs.clear();
    EXPECT_EQ(AddNewFileTab(*form, readme.u16string().c_str(), 0, 0), 0);
    EXPECT_EQ(AddNewFileTab(*form, script.u16string().c_str(), 0, 0), 0);
    EXPECT_FALSE(asked());
}

}

namespace {

// Answers the spelling options dialog as the test says; no other form.
class SpellingOptionsPresenter : public EditorPresenter {
public:
    // Keeps only a reference, so the dialog service must live longer than the presenter.
    explicit SpellingOptionsPresenter(DialogService &dialogs) : dialogs_(dialogs) {}
    DialogAnswer show(const DialogRequest &request) override { return dialogs_.show(request); }
    // Questions for a file or for printing are answered as if the user had cancelled.
    bool askFile(const FileRequest &, std::u16string &) override { return false; }
    bool askPrint(const PrintRequest &) override { return false; }
    // Takes the place of running the dialog modally: it sets the box and accepts at once, so the
    // caller goes on without a user. A form of another type is rejected.
    int runForm(QDialog *form) override
    {
        auto *options = dynamic_cast<TSpellOptionsDialog *>(form);
        // Counted before the type is looked at, so a wrong form shows up in the count too.
        ++shown;
        if (!options)
            return QDialog::Rejected;
        options->LiveSpellingCheckBox->setChecked(turnLiveSpellingOn);
        return QDialog::Accepted;
    }
    bool turnLiveSpellingOn = true;
    int shown = 0;

private:
    DialogService &dialogs_;
};

TEST_F(EditorOptionsTest, MoreSpellingOptionsSetsLiveSpellingAtOnceAlsoWhenTheDialogIsCancelled)
{
    SpellingOptionsPresenter answers(dialogs);
    // Puts the former presenter back even when a failed assertion leaves the test early. It is
    // declared after the presenter it replaces and so is destroyed before it, which means that the
    // installed pointer never outlives its object.
    struct Restore {
        EditorPresenter *previous;
        ~Restore() { installPresenter(previous); }
    } restore{installPresenter(&answers)};
    // Live spelling starts switched off, so finding it on later proves that the click changed it.
    ui().flags3 &= ~0x80u;
    TEditorOptionsForm &d = dialog();
    choose(d, u"Spell Checking");
    auto *more = d.findChild<QPushButton *>(QStringLiteral("MoreSpellingOptionsButton"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isEnabled());
    // The click returns only after the presenter has answered, so its effects can be checked on
    // the next lines.
    more->click();
    EXPECT_EQ(answers.shown, 1);
    EXPECT_TRUE(d.LiveSpellingCheckBox->isChecked());
    EXPECT_TRUE(ui().flags3 & 0x80) << "the live setting follows before OK";
    EXPECT_TRUE(SpellServiceOf(form.get())->options & SpellOptionLive);

    // The box goes into the checker's options and back.
    d.LiveSpellingCheckBox->click();
    EXPECT_FALSE(ui().flags3 & 0x80);
    EXPECT_FALSE(SpellServiceOf(form.get())->options & SpellOptionLive);
    d.reject();
    EXPECT_FALSE(ui().flags3 & 0x80);
}

TEST_F(EditorOptionsTest, TheAssociationButtonsAddAndRemoveTheEditorsEntryAndSaySo)
{
    namespace fs = std::filesystem;
    // The entry is a desktop file in the user's own data folder, so adding it changes nothing for
    // other users.
    const fs::path entry = fs::path(utf16ToUtf8(userDataHome())) / "applications" / "zel-tagwarden.desktop";
    TEditorOptionsForm &d = dialog();
    choose(d, u"File Associations");
    auto *add = d.findChild<QPushButton *>(QStringLiteral("FAAddBtn"));
    auto *remove = d.findChild<QPushButton *>(QStringLiteral("FARemoveBtn"));
    ASSERT_TRUE(add && remove);
    EXPECT_TRUE(add->isEnabled() && remove->isEnabled());
    dialogs.clear();
    // Adding asks first, so the answer is queued before the click. Removing asks nothing and only
    // reports, which is why one dialog is expected there.
    dialogs.pushButton(IDYES);
    add->click();
    EXPECT_TRUE(fs::exists(entry));
    ASSERT_GE(dialogs.count(), 2u) << "asked, then told";
    // The dialogs of adding are dropped, so that the count after removing starts from zero.
    dialogs.clear();
    remove->click();
    EXPECT_FALSE(fs::exists(entry));
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: Success");
}

}

#include "editor/window/DocumentTabsSeam.h"

namespace {

TEST_F(EditorOptionsTest, TheQueuedCommandOpensOnFileTypesAndThePlainOpeningKeepsTheLastNode)
{
    // The window is only made here and has had no idle step, so the menu command must do nothing
    // yet.
    makeForm();
    form->OptionsEditorOptionsClick();
    EXPECT_EQ(EditorOptionsForm(form.get()), nullptr) << "nothing before the first idle step";

    form->ApplicationEvents1Idle();
    QApplication::processEvents();
    // The header it opened with; then the user goes to another node.
    auto openedOn = [](auto open, const char16_t *thenNode) {
        QString header;
        QtTestApp::whenModal([&header, thenNode](QWidget *modal) {
            auto *d = dynamic_cast<TEditorOptionsForm *>(modal);
            ASSERT_NE(d, nullptr);
            // The header is read before another node is chosen, because choosing changes it.
            header = d->EOTopLabel->text();
            choose(*d, thenNode);
            d->CancelBtn->click();
        });
        open();
        return header;
    };
    // The command only waits in the queue here; RunQueuedCommands opens the dialog, and the name
    // of the command decides the page.
    state().QueueCommand(u"-EditorOptionsOpenFileTypesPage", 0);
    EXPECT_EQ(openedOn([this] { RunQueuedCommands(*form); }, u"Spell Checking"), QStringLiteral("Files > File Types"));
    // The first opening was left on "Spell Checking" with Cancel, and the plain command starts
    // there, so the last node is remembered without OK.
    EXPECT_EQ(openedOn([this] { form->OptionsEditorOptionsClick(); }, u"Startup"),
              QStringLiteral("Editor > Spell Checking"));
}

}
