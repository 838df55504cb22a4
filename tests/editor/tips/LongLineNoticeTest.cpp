// The warning about lines longer than the editor parses: offered on the idle
// after such a document opens, once while its text is unchanged, and never
// after the user declined it.
#include "editor/tips/StartupTips.h"
#include "tests/editor/tabs/TabsTestSupport.h"
#include "util/ui/TJXTipForm.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

class LongLineNoticeTest : public TabsFixture {
protected:
    void SetUp() override
    {
        TabsFixture::SetUp();
        InstallEditorTipHooks();
    }
    void TearDown() override
    {
        delete JXTipForm();
        TabsFixture::TearDown();
    }
    QString shownText() const { return JXTipForm() ? JXTipForm()->TipTextBox->toPlainText() : QString(); }
};

TEST_F(LongLineNoticeTest, ShownOnceForADocumentWithAnOverlongLineAndNeverAfterItWasDeclined)
{
    write("short.html", "<p>short</p>\n");
    write("long.html", "<p>a</p>\n<p>" + std::string(40, 'x') + "</p>\n<p>" + std::string(20, 'y') + "</p>\n");
    write("other.html", std::string(50, 'z') + "\n");
    startEditor();
    // The start-up tips are no concern here.
    delete JXTipForm();
    ui().editorMaxLineLengthToParse = 30;
    ASSERT_TRUE(ui().tipFlags & 0x400000);

    ASSERT_EQ(open(file("short.html")), 0);
    idle();
    EXPECT_EQ(JXTipForm(), nullptr);

    ASSERT_EQ(open(file("long.html")), 0);
    idle();
    // The window sets every text off with an empty line.
    const QString expected = QStringLiteral(
        "\n*** IMPORTANT! ***\n\nThe current document (\"long.html\") contains line lengths exceeding the maximum line "
        "length to parse.\n\nThis may result in problems with syntax highlighting and spell checking, especially "
        "with the lines that exceed the maximum parse length.\n\nThe current setting is 30 characters and this "
        "document contains at least one line (line 2) that is 47 characters.\n\nTo increase or change the maximum "
        "line length to parse, please see the 'Editor->Other Editor' options page in the Editor Options.\n\nNOTE: "
        "This limit exists to increase editor performance.");
    EXPECT_EQ(shownText().toStdString(), expected.toStdString());
    keepPicture(*JXTipForm(), "long-line-notice.png");
    // Not modal: the idle goes on, and does not offer it again.
    delete JXTipForm();
    idle();
    idle();
    EXPECT_EQ(JXTipForm(), nullptr);

    // Declined, no other document brings it back.
    ASSERT_EQ(open(file("other.html")), 0);
    idle();
    ASSERT_NE(JXTipForm(), nullptr);
    EXPECT_TRUE(shownText().contains(QStringLiteral("(line 1) that is 50 characters."))) << shownText().toStdString();
    JXTipForm()->NotAgainCheckBox->setChecked(true);
    JXTipForm()->OKBtnClick();
    EXPECT_FALSE(ui().tipFlags & 0x400000);
    delete JXTipForm();
    documentTabs().SelectTab(&tabs(), GetDocumentOfTab(&tabs(), 1), nullptr, 0);
    current()->overlongLineCache = -1;
    idle();
    EXPECT_EQ(JXTipForm(), nullptr);
}

}
