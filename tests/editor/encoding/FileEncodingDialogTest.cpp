// The file encoding dialog as the open and save commands use it, with the
// presenter standing in for the user.
#include "editor/encoding/TFileEncodingDlg.h"
#include "tests/editor/UiProgramFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <deque>
#include <functional>

namespace {

// Runs the file encoding dialog without a person: FormPresenter takes the place of the editor's
// presenter, notes what the dialog shows when it is run, lets a test's callback act on it and
// returns a preset result. ExecuteForOpen and ExecuteForSave then write the choice back into the
// caller's variables, which the tests compare. One dialog serves a window in both modes, so
// selections carry over from one call to the next within a test, and the order of the calls
// matters.
class FormPresenter : public EditorPresenter {
public:
    DialogAnswer show(const DialogRequest &request) override { return defaultAnswer(request); }
    bool askFile(const FileRequest &, std::u16string &path) override
    {
        // No path queued counts as a cancelled file dialog; otherwise each request uses up one
        // path.
        if (paths.empty())
            return false;
        path = paths.front();
        paths.pop_front();
        return true;
    }
    bool askPrint(const PrintRequest &) override { return false; }
    int runForm(QDialog *form) override
    {
        // The cast is unchecked, so this presenter may only be given a TFileEncodingDlg.
        auto *dialog = static_cast<TFileEncodingDlg *>(form);
        // Noted before the callback runs, so seen holds the state the dialog opens with and not
        // what the test's user makes of it.
        seen.push_back({dialog->edPath->text(), dialog->edPath->isReadOnly(), dialog->cbEncodings->currentText(),
                        dialog->cbPreamble->isEnabled()});
        if (user)
            user(*dialog);
        return result;
    }

    struct Seen {
        QString path;
        bool readOnly;
        QString encoding;
        bool signatureEnabled;
    };
    std::deque<std::u16string> paths;
    // Stands for what the user does in the open dialog; when empty, the dialog is closed as it
    // came up.
    std::function<void(TFileEncodingDlg &)> user;
    int result = QDialog::Accepted;
    std::vector<Seen> seen;
};

class FileEncodingDialogTest : public UiProgramFixture {
protected:
    void SetUp() override
    {
        UiProgramFixture::SetUp();
        previous = installPresenter(&fake);
        window = std::make_unique<QWidget>();
        dialog = FileEncodingDialog(window.get());
    }
    // The window goes first, while the fake is still installed. The earlier presenter must be back
    // before the fixture is destroyed, since the fake is a member of it.
    void TearDown() override
    {
        window.reset();
        installPresenter(previous);
        UiProgramFixture::TearDown();
    }
    // Returns the number of entries when the page is not listed, which the tests use as a sign of
    // absence.
    int indexOf(int codePage) const
    {
        const auto &pages = dialog->codePages();
        return int(std::find(pages.begin(), pages.end(), codePage) - pages.begin());
    }

    FormPresenter fake;
    EditorPresenter *previous = nullptr;
    std::unique_ptr<QWidget> window;
    TFileEncodingDlg *dialog = nullptr;
};

TEST_F(FileEncodingDialogTest, OneDialogPerWindowStartingOnAutodetect)
{
    EXPECT_EQ(FileEncodingDialog(window.get()), dialog);
    EXPECT_EQ(FileEncodingDialog(nullptr), nullptr);
    EncodingOpenDialog open;
    std::u16string path = u"unchanged";
    // A page the list does not have, so the selection stays on the autodetect entry. That comes
    // back as page 0 with autodetect set, whatever the variables held before.
    int codePage = 12345;
    bool autodetect = false;
    ASSERT_TRUE(dialog->ExecuteForOpen(&open, path, codePage, autodetect));
    EXPECT_EQ(fake.seen[0].encoding, QStringLiteral("Unicode (autodetect)"));
    // No file chosen: the path is empty and may be typed.
    EXPECT_EQ(fake.seen[0].path, QString());
    EXPECT_FALSE(fake.seen[0].readOnly);
    EXPECT_EQ(path, u"");
    EXPECT_EQ(codePage, 0);
    EXPECT_TRUE(autodetect);
    // The fake never shows the dialog, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the box itself is hidden.
    EXPECT_FALSE(dialog->cbPreamble->isVisibleTo(dialog));
}

TEST_F(FileEncodingDialogTest, OpenAnswersThePathAndPageChosen)
{
    EncodingOpenDialog open;
    open.files = {u"/docs/a.html"};
    std::u16string path;
    int codePage = 1252;
    bool autodetect = true;
    fake.user = [](TFileEncodingDlg &d) { d.edPath->setText(QStringLiteral("/docs/b.html")); };
    ASSERT_TRUE(dialog->ExecuteForOpen(&open, path, codePage, autodetect));
    EXPECT_EQ(fake.seen[0].path, QStringLiteral("/docs/a.html"));
    EXPECT_EQ(path, u"/docs/b.html");
    EXPECT_EQ(codePage, 1252);
    // The true passed in does not count: page 1252 is listed and gets selected, so autodetect
    // comes back false.
    EXPECT_FALSE(autodetect);

    // Two files picked with the browse button: the path box says so and is
    // read only. Cancel answers nothing.
    open.files = {u"/docs/a.html", u"/docs/b.html"};
    fake.result = QDialog::Rejected;
    fake.user = nullptr;
    path = u"kept";
    codePage = 932;
    EXPECT_FALSE(dialog->ExecuteForOpen(&open, path, codePage, autodetect));
    EXPECT_TRUE(fake.seen[1].readOnly);
    EXPECT_TRUE(fake.seen[1].path.startsWith(QStringLiteral("(multiple files selected")));
    EXPECT_EQ(path, u"kept");
    EXPECT_EQ(codePage, 932);

    // The path the browse button will receive. It replaces the two files of the dialog before, and
    // the answer is this single one.
    fake.paths = {u"/docs/picked.html"};
    fake.user = [](TFileEncodingDlg &d) { d.btnBrowseClick(); };
    fake.result = QDialog::Accepted;
    ASSERT_TRUE(dialog->ExecuteForOpen(&open, path, codePage, autodetect));
    EXPECT_EQ(path, u"/docs/picked.html");
}

TEST_F(FileEncodingDialogTest, SaveKeepsTheSignatureStateOfANonUnicodePage)
{
    EncodingSaveDialog save;
    int codePage = 65001;
    bool signature = true;
    ASSERT_TRUE(dialog->ExecuteForSave(&save, codePage, signature));
    EXPECT_TRUE(fake.seen[0].signatureEnabled);
    // An index equal to the size means not found: saving offers no autodetect entry.
    EXPECT_EQ(indexOf(TFileEncodingDlg::AutodetectEntry), int(dialog->codePages().size()));
    EXPECT_EQ(codePage, 65001);

    codePage = 1252;
    ASSERT_TRUE(dialog->ExecuteForSave(&save, codePage, signature));
    EXPECT_FALSE(fake.seen[1].signatureEnabled);
    EXPECT_EQ(codePage, 1252);
    // For page 1252 the signature box is disabled, but the caller's true is left alone and not
    // cleared.
    EXPECT_TRUE(signature);

    // A page the list lacks leaves the last selection of the mode.
    codePage = 4242;
    ASSERT_TRUE(dialog->ExecuteForSave(&save, codePage, signature));
    EXPECT_EQ(codePage, 1252);

    // Back to opening: the autodetect entry is there again, first.
    EncodingOpenDialog open;
    std::u16string path;
    bool autodetect = false;
    // The same unlisted page now falls back to the autodetect entry and not to the 1252 chosen for
    // saving: each mode keeps its own last selection.
    codePage = 4242;
    ASSERT_TRUE(dialog->ExecuteForOpen(&open, path, codePage, autodetect));
    EXPECT_EQ(dialog->codePages().front(), TFileEncodingDlg::AutodetectEntry);
    EXPECT_TRUE(autodetect);
}

TEST_F(FileEncodingDialogTest, ASeparatorCannotBeChosen)
{
    EncodingSaveDialog save;
    int codePage = 65001;
    bool signature = false;
    // The index is looked up when the dialog runs, because the list differs between opening and
    // saving.
    fake.user = [this](TFileEncodingDlg &d) { d.cbEncodings->setCurrentIndex(indexOf(TFileEncodingDlg::SeparatorEntry)); };
    ASSERT_TRUE(dialog->ExecuteForSave(&save, codePage, signature));
    const int separator = indexOf(TFileEncodingDlg::SeparatorEntry);
    // Makes sure that there is an entry above the separator before it is read.
    ASSERT_GT(separator, 0);
    // Choosing the separator moves the selection to the entry just above it, here one of the
    // Unicode pages.
    EXPECT_EQ(codePage, dialog->codePages()[size_t(separator - 1)]);
    EXPECT_TRUE(IsUnicodeCodePage(codePage));
}

}
