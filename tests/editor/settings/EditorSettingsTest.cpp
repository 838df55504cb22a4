// The editor's settings: a first start's values, the clamps on values read,
// the merge of the file filters, portable mode and the deletion of stored
// web credentials.
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "platform/SecretStore.h"
#include "tests/editor/EditorTestSupport.h"
#include "util/JXRegistryExW.h"

namespace {

const std::string kInterface = kEditorSection + "\\Interface";
const std::string kProduct = "HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6";

class Settings : public ProgramFixture {
protected:
    // Stores a number through a registry object of its own, not the program's. A test calls
    // makeProgram() and loads again afterwards, so that the value is read as on a new start.
    void writeValue(const char16_t *key, const char16_t *name, int value)
    {
        JXRegistryExW reg;
        reg.SetRootKey(HKEY_CURRENT_USER);
        ASSERT_TRUE(reg.OpenKey(key, true));
        ASSERT_TRUE(reg.WriteInteger(name, value));
        reg.CloseAndSave();
    }
};

TEST_F(Settings, AFirstStartWritesTheDefaultsItKeeps)
{
    // Nothing is stored yet, so loading takes the defaults and also writes them; what follows
    // checks the store without any explicit save.
    ASSERT_TRUE(LoadEditorSettings(*program));
    const std::string ini = registryText();
    // This 0 is what a later start finds, and it ends the first run, as the second load below
    // shows.
    EXPECT_EQ(iniValue(ini, kProduct, "FirstTimeAfterInstallEditorV100"), "0");
    EXPECT_EQ(iniValue(ini, kEditorSection, "ProgramRuns"), "0");
    EXPECT_EQ(iniValue(ini, kInterface, "EditorPreciseScrollbarsMaxSize"), "200000");
    EXPECT_EQ(iniValue(ini, kInterface, "MainFormWidth"), "780");
    // Flags are stored in decimal, hence the conversion of the hexadecimal value.
    EXPECT_EQ(iniValue(ini, kInterface, "Flags2V45"), std::to_string(0x3AB70000));
    EXPECT_EQ(iniValue(ini, kEditorSection + "\\Options", "Flags40"), std::to_string(0x3FF003FD));
    EXPECT_EQ(iniValue(ini, kEditorSection + "\\Tools", "Flags40"), std::to_string(0x3FFF0001));
    // Folders the user never chose are not written.
    EXPECT_EQ(iniValue(ini, kInterface, "LastOpenFileFolder"), "(absent)");
    EXPECT_TRUE(program->state->hasRunState(FirstRunBit));
    EXPECT_EQ(program->interfaceSettings->flags3 & 0x2000, 0u);
    // Entries are numbered from 0, so String14 is the last of the 15 default filters.
    EXPECT_EQ(iniValue(ini, kEditorSection + "\\Shell\\FileFilters", "String14"), "WML Files (*.wml)");

    // A second start is no first run.
    makeProgram();
    // A new program object over the same store stands for the second start.
    ASSERT_TRUE(LoadEditorSettings(*program));
    EXPECT_FALSE(program->state->hasRunState(FirstRunBit));
}

TEST_F(Settings, ValuesReadAreClampedWhereTheEditorNeedsThem)
{
    const std::u16string interfaceKey = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\Interface";
    // The pointer to member lets one loop check different fields: each row names the stored value
    // and the field it has to arrive in.
    struct Case {
        const char16_t *name;
        int stored;
        int read;
        int32_t interfaceclass::*field;
    } cases[] = {
        {u"EditorMaxLineLengthToParse", 100, 256, &interfaceclass::editorMaxLineLengthToParse},
        {u"EditorMaxLineLengthToParse", 5000, 5000, &interfaceclass::editorMaxLineLengthToParse},
        {u"QuickUpdateCheckDays", -3, 0, &interfaceclass::quickUpdateCheckDays},
        {u"QuickUpdateCheckDays", 14, 14, &interfaceclass::quickUpdateCheckDays},
        {u"HorzSplit1Position", 40, 40, &interfaceclass::horzSplit1Position},
    };
    // Values stored by earlier rows remain, so only the row's own field is compared. A line length
    // of 100 is raised to 256 while 5000 passes, and -3 days become 0 while 14 stays.
    for (const Case &c : cases) {
        writeValue(interfaceKey.c_str(), c.name, c.stored);
        // The program is made anew, so the field cannot still hold the value of the row before.
        makeProgram();
        ASSERT_TRUE(LoadEditorSettings(*program));
        EXPECT_EQ((*program->interfaceSettings).*c.field, c.read) << utf16ToUtf8(c.name) << " " << c.stored;
    }
}

TEST_F(Settings, SavingKeepsWhatTheUserChanged)
{
    // Loading first fills in the defaults, so the save writes a complete set in which only the
    // fields below differ.
    ASSERT_TRUE(LoadEditorSettings(*program));
    program->state->programRuns = 4;
    program->interfaceSettings->mainFormWidth = 901;
    program->options->tabWidth = 8;
    applyFontStyleNumber(program->options->editorFont, 3);
    // Once set, the folder is written; on a first start with no folder chosen the value is absent.
    program->interfaceSettings->lastOpenFileFolder.setString(u"/home/u/pages");
    ASSERT_TRUE(SaveEditorSettings(*program));
    // Without a new program the checks would only see the values set above, not those read back.
    makeProgram();
    ASSERT_TRUE(LoadEditorSettings(*program));
    EXPECT_EQ(program->state->programRuns, 4);
    EXPECT_EQ(program->interfaceSettings->mainFormWidth, 901);
    EXPECT_EQ(program->options->tabWidth, 8);
    EXPECT_EQ(fontStyleNumber(program->options->editorFont), 3);
    EXPECT_EQ(std::u16string(program->interfaceSettings->lastOpenFileFolder.getString()), u"/home/u/pages");
}

TEST(FileFilters, DefaultsMergeIntoTheUsersList)
{
    // Each row gives the user's list, the count after the merge and some positions to check.
    // Filters are matched by the name before the bracket, whatever its case, so "css files
    // (*.less)" takes the default's place at index 2. Two unknown names make 15 + 2 = 17. Seven
    // would make 22, so A to E fill 15 to 19, and F and G are left out.
    struct Case {
        std::vector<const char16_t *> stored;
        size_t count;
        std::vector<std::pair<size_t, const char16_t *>> expect;
    } cases[] = {
        {{}, 15, {{0, u"All Files (*.*)"}, {14, u"WML Files (*.wml)"}}},
        // A default name with the user's own patterns keeps them.
        {{u"CSS Files (*.css;*.scss)"}, 15, {{2, u"CSS Files (*.css;*.scss)"}}},
        {{u"css files (*.less)"}, 15, {{2, u"css files (*.less)"}}},
        // The user's own entries follow the defaults.
        {{u"Markdown (*.md)", u"Templates (*.tpl)"}, 17, {{15, u"Markdown (*.md)"}, {16, u"Templates (*.tpl)"}}},
        // Never more than 20 entries: the oldest fall off.
        {{u"A (*.a)", u"B (*.b)", u"C (*.c)", u"D (*.d)", u"E (*.e)", u"F (*.f)", u"G (*.g)"},
         20,
         {{15, u"A (*.a)"}, {19, u"E (*.e)"}}},
    };
    for (const Case &c : cases) {
        // The capacity of 20 is the limit the last row runs into.
        StringArrayStoreW list(20);
        for (const char16_t *s : c.stored)
            list.addStringEx2(s, SAS_PTR_TEXT, nullptr, SAS_APPEND);
        interfaceclass::mergeDefaultFilters(list);
        ASSERT_EQ(list.getCount(), c.count);
        for (auto [index, textExpected] : c.expect)
            EXPECT_EQ(std::u16string(list.getString(unsigned(index))), textExpected);
    }
}

TEST(FileFilters, TheFilterTextOffersOnlyEntriesWithPatterns)
{
    interfaceclass ui(nullptr, nullptr);
    // A new object already holds the default filters, so they are removed to leave only the test's
    // own.
    ui.fileFilters.clear(false, 0);
    for (const char16_t *s : {u"All Files (*.*)", u"No patterns", u"Broken (*.x", u"Web Files (*.htm;*.css)"})
        ui.fileFilters.addStringEx2(s, SAS_PTR_TEXT, nullptr, SAS_APPEND);
    // Each entry offered becomes its full text and its patterns, joined by bars. One without
    // brackets or with an unclosed bracket has no patterns to give and is passed over.
    ui.buildFilterText();
    EXPECT_EQ(std::u16string(ui.filterText.getString()),
              u"All Files (*.*)|*.*|Web Files (*.htm;*.css)|*.htm;*.css");
    EXPECT_EQ(ui.defaultFilterIndex, 2);

    interfaceclass defaults(nullptr, nullptr);
    EXPECT_EQ(defaults.defaultFilterIndex, 14);
}

TEST_F(Settings, PortableModeKeepsEverythingInTheIniFileBesideTheProgram)
{
    // The file's presence beside the program is enough to switch to portable mode; it may be
    // empty. It has to exist before makeProgram().
    writeFileText(programFolder() / "zeloptions.ini", "");
    makeProgram();
    // Removes what the fixture's setup may have left, so that the last check proves that loading
    // in portable mode does not create the file.
    std::filesystem::remove(user.registryFile());
    ASSERT_TRUE(program->portable());
    EXPECT_EQ(std::u16string(program->userDataFolder.getString()),
              utf8ToUtf16((programFolder() / "PortableUserData").string()));
    ASSERT_TRUE(LoadEditorSettings(*program));
    const std::string ini = readFileText(programFolder() / "zeloptions.ini");
    // The section names are the same as in the normal store; only the file differs.
    EXPECT_EQ(iniValue(ini, kInterface, "MainFormWidth"), "780");
    EXPECT_EQ(iniValue(ini, kEditorSection + "\\Shell\\FileFilters", "String0"), "All Files (*.*)");
    EXPECT_FALSE(std::filesystem::exists(user.registryFile()));
}

TEST_F(Settings, AppDataFolderNoneLeavesTheUserFilesInTheInstallFolder)
{
    JXRegistryExW reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey(u"Software\\Bramwick\\ZEL Tagwarden Lite v6", true));
    // The odd spelling shows that the word is compared without regard to case.
    reg.WriteString(u"AppDataFolder", u"NoNe");
    reg.CloseAndSave();
    makeProgram();
    // The folder is still open once the program is made; loading the settings then sets it to the
    // install folder.
    EXPECT_FALSE(program->userDataFolderKnown);
    ASSERT_TRUE(LoadEditorSettings(*program));
    EXPECT_EQ(std::u16string(program->userDataFolder.getString()), std::u16string(program->installFolder.getString()));
}

TEST_F(Settings, DeletingThePasswordsLeavesTheUserNames)
{
    // Notes which secrets are removed. It is installed as a plain pointer to a local object, so it
    // has to be taken out again before the test ends.
    RecordingSecretStore secrets;
    installSecretStore(&secrets);
    const char16_t *names = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\OpenFromWebUsernames";
    const char16_t *passwords = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\OpenFromWebPasswords";
    // Writing any value creates the key, which is all that is needed for there to be something to
    // delete.
    writeValue(names, u"Version", 0);
    writeValue(passwords, u"Version", 0);
    writeValue(passwords, u"String0", 1);
    writeValue(passwords, u"String1", 1);
    // With 2 only the passwords go, and with a final 0 no dialog is shown. The call further down,
    // with 1 and 1, deletes the user names as well and reports success.
    DeleteStoredWebCredentials(*program, nullptr, 2, 0);
    std::string ini = registryText();
    // The closing bracket makes the search match a section's header and not a value that mentions
    // the name.
    EXPECT_NE(ini.find("OpenFromWebUsernames]"), std::string::npos);
    EXPECT_EQ(ini.find("OpenFromWebPasswords]"), std::string::npos);
    EXPECT_EQ(dialogs.count(), 0u);
    // Only the entries the list held had secrets.
    EXPECT_EQ(secrets.removed(), (std::vector<std::u16string>{u"Editor\\OpenFromWebPasswords\\String0",
                                                              u"Editor\\OpenFromWebPasswords\\String1"}));

    DeleteStoredWebCredentials(*program, nullptr, 1, 1);
    ini = registryText();
    EXPECT_EQ(ini.find("OpenFromWebUsernames]"), std::string::npos);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Success!");
    installSecretStore(nullptr);
}

TEST_F(Settings, PortableModeDeletesTheCredentialsFromItsOwnFile)
{
    RecordingSecretStore secrets;
    installSecretStore(&secrets);
    writeFileText(programFolder() / "zeloptions.ini",
                  "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\OpenFromWebUsernames]\nString0=u\n"
                  "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\OpenFromWebPasswords]\nString0=p\n");
    // Made again, so that the program finds the ini file and takes its credentials from there.
    makeProgram();
    ASSERT_TRUE(program->portable());
    DeleteStoredWebCredentials(*program, nullptr, 1, 1);
    EXPECT_EQ(readFileText(programFolder() / "zeloptions.ini").find("OpenFromWeb"), std::string::npos);
    // One entry in each of the two lists, so two secrets are removed.
    EXPECT_EQ(secrets.removed().size(), 2u);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Success!");
    installSecretStore(nullptr);
}

}
