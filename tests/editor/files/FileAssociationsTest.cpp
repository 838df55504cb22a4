// Joining the desktop's Open With list: the user's own desktop entry with
// the web file types, listed under [Added Associations] and never as a
// default, and all of it taken away again, also by the queued "-6" and "-x".
#include "editor/files/FileAssociations.h"
#include "platform/Folders.h"
#include "platform/Utf.h"
#include "tests/editor/tabs/TabsTestSupport.h"

namespace {

namespace fs = std::filesystem;

using FileAssociationsTest = TabsFixture;

// Worked out anew at each call from the user's data folder, so it follows whatever folder is in
// force when the test asks.
fs::path entryFile()
{
    return fs::path(utf16ToUtf8(userDataHome())) / "applications" / "zel-tagwarden.desktop";
}

fs::path mimeApps()
{
    return fs::path(utf16ToUtf8(userConfigHome())) / "mimeapps.list";
}

TEST_F(FileAssociationsTest, AddingListsTheEditorForTheWebTypesAndRemovingTakesAllOfItAway)
{
    // The test writes the list itself before the editor touches it, and writing a file does not
    // create its folder.
    fs::create_directories(mimeApps().parent_path());
    // The list starts with another program as default and as an added association for text/html,
    // and with no line for text/css. Adding must therefore extend one line, create another and
    // leave the default alone.
    writeFileText(mimeApps(), "[Default Applications]\ntext/html=firefox.desktop;\n\n[Added Associations]\n"
                              "text/html=firefox.desktop;\n");
    dialogs.pushButton(IDNO);
    // Answering No returns false and leaves no desktop entry behind.
    EXPECT_FALSE(AddFileAssociations(nullptr, true, false));
    EXPECT_FALSE(fs::exists(entryFile()));
    EXPECT_NE(dialogs.requests().back().text.find(u"'Add File ssociations to the Registry'"), std::u16string::npos);

    dialogs.pushButton(IDYES);
    EXPECT_TRUE(AddFileAssociations(nullptr, false, false));
    const std::string entry = readFileText(entryFile());
    EXPECT_NE(entry.find("MimeType="), std::string::npos);
    EXPECT_NE(entry.find("text/html;"), std::string::npos);
    EXPECT_NE(entry.find("text/css;"), std::string::npos);
    EXPECT_EQ(entry.find(" -o "), std::string::npos);
    const std::string list = readFileText(mimeApps());
    EXPECT_NE(list.find("[Default Applications]\ntext/html=firefox.desktop;\n"), std::string::npos) << list;
    // The editor is appended after the program already listed, which keeps its first place.
    EXPECT_NE(list.find("[Added Associations]\ntext/html=firefox.desktop;zel-tagwarden.desktop;\n"), std::string::npos)
        << list;
    EXPECT_NE(list.find("text/css=zel-tagwarden.desktop;"), std::string::npos) << list;

    EXPECT_TRUE(RemoveFileAssociations(nullptr, false));
    EXPECT_FALSE(fs::exists(entryFile()));
    // The whole file is compared, so the text/css line must be gone and the separators and blank
    // line must be as they were.
    EXPECT_EQ(readFileText(mimeApps()), "[Default Applications]\ntext/html=firefox.desktop;\n\n[Added Associations]\n"
                                        "text/html=firefox.desktop;\n");
}

TEST_F(FileAssociationsTest, TheQueuedCommandsAddAndRemoveTheLines)
{
    startEditor();
    dialogs.pushButton(IDYES);
    state().QueueCommand(u"-6", 0);
    // Queueing alone changes nothing on disk; the command takes effect when the queue is run. The
    // Yes pushed above answers the question of "-6", and "-x" runs without a further answer.
    RunQueuedCommands(*form);
    EXPECT_TRUE(fs::exists(entryFile()));
    EXPECT_NE(readFileText(mimeApps()).find("zel-tagwarden.desktop"), std::string::npos);
    state().QueueCommand(u"-x", 0);
    RunQueuedCommands(*form);
    EXPECT_FALSE(fs::exists(entryFile()));
    EXPECT_EQ(readFileText(mimeApps()).find("zel-tagwarden.desktop"), std::string::npos);
}

}
