// The template menu: sorted names, "-" names as separators, each file
// opened by its own name, and the templates every user gets.
#include "editor/files/TemplatesMenu.h"
#include "editor/document/DocumentText.h"
#include "editor/view/EditDocument.h"
#include "platform/Folders.h"
#include "platform/Utf.h"
#include "tests/editor/files/MenuCaptions.h"
#include "tests/editor/tabs/TabsTestSupport.h"
#include "util/StrStoreWView.h"
#include "util/ui/TJXTipForm.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

using TemplatesMenuTest = TabsFixture;

TEST_F(TemplatesMenuTest, ADashNameIsASeparatorAndEachFileKeepsItsOwnName)
{
    // notes.md is the one file that must not be listed. page.TXT must be, since the extension
    // counts in either case.
    for (const char *name : {"C.txt", "A.txt", "B-.txt", "page.TXT", "notes.md"})
        write("templates/" + std::string(name), "<p>from " + std::string(name) + "</p>\n");
    const std::u16string folder = file("templates").u16string();
    const std::vector<TemplateFile> found = ListTemplateFiles(folder);
    ASSERT_EQ(found.size(), 4u);
    // The list is sorted, so "page" comes last, after A, B- and C. The caption loses the
    // extension, while fileName keeps the spelling on disk that is needed to open the file.
    EXPECT_EQ(found[3].caption, u"page");
    EXPECT_EQ(found[3].fileName, u"page.TXT");
    EXPECT_TRUE(ListTemplateFiles(file("missing").u16string()).empty());

    startEditor();
    QMenu menu;
    BuildTemplatesMenu(menu, folder, found);
    // "B-" turns into a separator in its sorted place, so the menu has as many items as the list
    // and index 3 is still "page".
    EXPECT_EQ(captionsOf(menu), (QStringList{"A", "-", "C", "page"}));
    menu.actions()[3]->trigger();
    fileinfoclass *opened = current();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Text().host().text().toStdString(), "<p>from page.TXT</p>\n");
    // The template only lends its text: the new document has no file of its own and starts
    // unmodified, although text was put into it.
    EXPECT_FALSE(opened->hasFile);
    EXPECT_FALSE(opened->IsModified());
}

TEST_F(TemplatesMenuTest, OnlyAWordTransitionalAfterTheFirstCharacterBringsTheDoctypeNotice)
{
    // The word stands at position 0 in the first name, which does not count, and at position 10 in
    // the other two. The third shows that case makes no difference.
    const struct {
        const char *name;
        bool shown;
    } cases[] = {{"Transitional.txt", false}, {"XHTML 1.0 Transitional.txt", true}, {"html 4.01 TRANSITIONAL.txt", true}};
    for (const auto &c : cases)
        write("templates/" + std::string(c.name), "<p></p>\n");
    startEditor();
    const std::u16string folder = file("templates").u16string();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A tip left by the case before would make the next one pass by itself, so each round
        // removes it and sets the tip's bit again. Deleting null does nothing, which covers the
        // first round.
        delete JXTipForm();
        ui().tipFlags |= 0x1000;
        const std::u16string name = utf8ToUtf16(c.name);
        // Cutting four characters takes off ".txt", so "Transitional.txt" goes in as the caption
        // "Transitional" with its full file name.
        NewFromTemplate(folder, {name.substr(0, name.size() - 4), name});
        ASSERT_EQ(JXTipForm() != nullptr, c.shown);
        if (c.shown) {
            EXPECT_TRUE(JXTipForm()->TipTextBox->toPlainText().contains(
                QStringLiteral("We recommend that new documents not be transitional.")));
        }
    }
    delete JXTipForm();
}

TEST_F(TemplatesMenuTest, EveryUserGetsTheHtml5PageFirstThenTheStrictOnes)
{
    // The installed data beside the engine library, as an installation
    // lays it out.
    const std::u16string folder =
        installDataFolder(folderOf(utf8ToUtf16(ZEL_ENGINE_LIBRARY))) + u"/NewTemplates";
    std::vector<std::u16string> captions;
    for (const TemplateFile &t : ListTemplateFiles(folder))
        captions.push_back(t.caption);
    // The second name ends in a dash, so in the menu it is the line between the HTML 5 page and
    // the strict ones. It sorts right after the name it extends.
    EXPECT_EQ(captions, (std::vector<std::u16string>{u"HTML 5 Page", u"HTML 5 Page-", u"Strict HTML 4.01 Page",
                                                      u"Strict XHTML 1.0 Page"}));
}

}
