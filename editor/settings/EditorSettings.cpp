/*
 * Moves the editor's settings between the program object's settings objects and the store, one key
 * at a time, through the shared registry object. Loading and saving both use a Pass, which goes on
 * after a failure and remembers it, so one bad value doesn't keep the others from being handled.
 * Loading settles the folders first, because later defaults are built from them, and marks a first
 * run last. Names and path options have to agree between LoadEditorSettings and
 * SaveEditorSettings, or a saved value would not be found again. DeleteStoredWebCredentials uses
 * the same registry object but keeps its own result.
 */
#include "editor/settings/EditorSettings.h"

#include "editor/inserters/inserterclass.h"
#include "editor/program/ProductNames.h"
#include "editor/program/ProgramHooks.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/settings/toolsclass.h"
#include "platform/TextCase.h"
#include "platform/SecretStore.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXRegistryExW.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreExW.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"
#include "util/TipFormPosition.h"

#include <string>

namespace {

// Asks a read to store the default when the value is missing.
constexpr int W = JXRegistryExW::WriteDefault;
// Marks texts that hold a folder or file path; a value read with it is written with it too.
constexpr int P = JXRegistryExW::PathValue;

// Gives the full key below the product's: "Editor\\Tools" becomes the product key, a backslash and
// Editor\Tools.
std::u16string keyOf(const char16_t *subkey)
{
    return std::u16string(kProductKey) + u"\\" + subkey;
}

// Reads and writes of one pass over the settings; remembers whether any
// write (or write-back) failed.
class Pass {
public:
    // Holds a reference, so the registry object must outlive the pass, and the key that is open
    // belongs to that object and not to the pass.
    explicit Pass(JXRegistryExW &reg) : reg_(reg) {}

    // Here and in the methods below the call stands before "&& ok_". Turned round, the first
    // failure would short-circuit the rest and later settings would be neither read nor written.
    void open(const std::u16string &key) { ok_ = reg_.OpenKey(key.c_str(), true) && ok_; }
    void close() { reg_.CloseKey(); }

    void readInt(const char16_t *name, int32_t &value) { ok_ = reg_.ReadInteger(name, value, W) && ok_; }
    // The store holds signed integers, so the bits travel through an int and come back unchanged:
    // 0x80000000 is stored as -2147483648. The value held on entry serves as the default.
    void readFlags(const char16_t *name, uint32_t &value)
    {
        int v = int(value);
        readInt(name, v);
        value = uint32_t(v);
    }
    void readText(const char16_t *name, StrStoreW &value, int options = W)
    {
        ok_ = reg_.ReadString(name, value, options) && ok_;
    }
    void readBool(const char16_t *name, bool &value) { ok_ = reg_.ReadBool(name, value) && ok_; }

    void writeInt(const char16_t *name, int32_t value) { ok_ = reg_.WriteInteger(name, value) && ok_; }
    void writeFlags(const char16_t *name, uint32_t value) { writeInt(name, int32_t(value)); }
    void writeText(const char16_t *name, const StrStoreW &value, int options = 0)
    {
        ok_ = reg_.WriteString(name, value, options) && ok_;
    }

    // Takes in the result of a registry call made outside this class, such as CloseAndSave. Once
    // false, the result stays false.
    void note(bool ok) { ok_ = ok && ok_; }
    bool ok() const { return ok_; }

private:
    JXRegistryExW &reg_;
    bool ok_ = true;
};

// Joins an inserter's name and a setting's name, so an inserter called Table keeps its top edge
// under TableTop. Renaming an inserter therefore loses its stored values. Also used to append a
// subfolder to a folder.
std::u16string named(const StrStoreW &prefix, const char16_t *suffix)
{
    return std::u16string(prefix.getString()) + suffix;
}

// Calls f for the inserters in list order and passes over empty slots. The cast is unchecked, so
// the list may hold nothing but inserterclass objects.
template <class F>
void forEachInserter(volatileclass &state, F f)
{
    for (unsigned i = 0; i < state.inserters.getCount(); ++i)
        if (auto *inserter = static_cast<inserterclass *>(state.inserters.getPointer(i)))
            f(*inserter);
}

// Needs userDataFolder settled, as the default files are looked for from there.
void fillInserterFiles(prgclass &program)
{
    forEachInserter(*program.state, [&](inserterclass &i) { i.fillDefaultConfigFile(program.userDataFolder); });
}

}

// Has to run after the interface flags are loaded, or reading Flags3 would put the cleared bit
// back. The change is in memory and reaches the store with the next SaveEditorSettings.
bool MarkFirstRun(prgclass &program)
{
    program.state->runStateFlags |= FirstRunBit;
    program.interfaceSettings->flags3 &= ~0x2000u;
    return true;
}

// The objects' present values act as defaults, so they must be constructed with sensible ones
// before this runs. A failure doesn't stop the load: the remaining settings are still read and
// false comes back at the end.
bool LoadEditorSettings(prgclass &program)
{
    JXRegistryExW &reg = *program.registry;
    interfaceclass &ui = *program.interfaceSettings;
    prgconfigclass &options = *program.options;
    toolsclass &tools = *program.tools;
    volatileclass &state = *program.state;
    Pass pass(reg);

    // Finishes whatever the shared registry object still had open before the root key changes.
    pass.note(reg.CloseAndSave());
    reg.SetDefaultUserMirror(true);
    reg.SetRootKey(HKEY_CURRENT_USER);

    pass.open(kProductKey);
    pass.readText(u"InstallDirV100", program.installFolder, W | JXRegistryExW::SkipEmptyDefault | P);
    std::u16string install = program.installFolder.getString();
    // Trailing slashes go because subfolders are appended with their own: "/opt/editor//" becomes
    // "/opt/editor". The size test keeps a lone "/" from turning into an empty text, which would
    // select the program folder.
    while (install.size() > 1 && install.back() == u'/')
        install.pop_back();
    if (install.empty())
        install = program.programFolder.getString();
    program.installFolder.setString(install.c_str());
    state.documentationFolder.setString((install + u"/Documentation").c_str());
    state.programTemplatesFolder.setString((install + u"/NewTemplates").c_str());
    // Without a user data folder of its own the program uses the installation folder, so this must
    // follow the clean-up above and come before the paths built from userDataFolder.
    if (!program.userDataFolderKnown)
        program.userDataFolder = program.installFolder;
    state.userTemplatesFolder.setString(named(program.userDataFolder, u"/NewTemplates").c_str());
    // Gives the inserters their default files before the stored names are read over them.
    fillInserterFiles(program);
    // Starts as true, so a store without the value counts as a first run.
    bool firstRun = true;
    pass.readBool(u"FirstTimeAfterInstallEditorV100", firstRun);
    pass.close();

    pass.open(keyOf(u"Editor"));
    pass.readInt(u"ProgramRuns", state.programRuns);
    pass.close();

    pass.open(keyOf(u"Editor\\Interface"));
    pass.readInt(u"MainFormTop", ui.mainFormTop);
    pass.readInt(u"MainFormLeft", ui.mainFormLeft);
    pass.readInt(u"MainFormWidth", ui.mainFormWidth);
    pass.readInt(u"MainFormHeight", ui.mainFormHeight);
    pass.readText(u"PrintPreviewFormPosition", ui.printPreviewFormPosition);
    pass.readText(u"EditorSearchDlgOptions", ui.editorSearchDlgOptions);
    pass.readText(u"EditorOptionsFormPosition", ui.editorOptionsFormPosition);
    pass.readInt(u"HorzSplit1Position", ui.horzSplit1Position);
    forEachInserter(state, [&](inserterclass &i) {
        pass.readInt(named(i.name, u"Top").c_str(), i.top);
        pass.readInt(named(i.name, u"Left").c_str(), i.left);
        pass.readInt(named(i.name, u"Width").c_str(), i.width);
    });
    // The loaded bounds are also the window's normal ones at the start; copied after the reads, or
    // they would be the constructor's defaults.
    state.normalLeft = ui.mainFormLeft;
    state.normalTop = ui.mainFormTop;
    state.normalWidth = ui.mainFormWidth;
    state.normalHeight = ui.mainFormHeight;
    state.normalBoundsKnown = true;
    pass.readInt(u"DragDropWindowTop", ui.dragDropWindowTop);
    pass.readInt(u"DragDropWindowLeft", ui.dragDropWindowLeft);
    pass.readText(u"OpenFromWebProgressFormPosition", ui.openFromWebProgressFormPosition);
    pass.readFlags(u"Flags40", ui.flags40);
    pass.readFlags(u"Flags2V45", ui.flags2V45);
    pass.readFlags(u"Flags3", ui.flags3);
    pass.readFlags(u"Flags4", ui.flags4);
    pass.readFlags(u"Flags5", ui.flags5);
    pass.readFlags(u"TipFlags", ui.tipFlags);
    pass.readInt(u"TipCurrentIndex", ui.tipCurrentIndex);
    pass.readText(u"TipFormPosition", tipFormPosition());
    pass.readFlags(u"TextInserterFlags", ui.textInserterFlags);
    pass.readInt(u"QuickUpdateCheckDays", ui.quickUpdateCheckDays);
    pass.readInt(u"QuickUpdateCheckLastDate_liteV100", ui.quickUpdateCheckLastDate);
    pass.readText(u"QuickUpdateCheckLastMessage_liteV100", ui.quickUpdateCheckLastMessage);
    // A negative number of days is taken as 0.
    if (ui.quickUpdateCheckDays < 0)
        ui.quickUpdateCheckDays = 0;
    pass.readInt(u"RightMargin", options.rightMargin);
    pass.readInt(u"TabWidth", options.tabWidth);
    pass.readInt(u"IndentWidth", options.indentWidth);
    pass.readText(u"LastOpenFileFolder", ui.lastOpenFileFolder, P);
    pass.readText(u"LastSaveFileFolder", ui.lastSaveFileFolder, P);

    QFont font = prgconfigclass::defaultEditorFont();
    StrStoreW fontName(font.family().toStdU16String().c_str());
    // Qt gives -1 as the point size of a font sized in pixels; 10 then stands in, so that a usable
    // default is offered to the store.
    int fontSize = font.pointSize() > 0 ? font.pointSize() : 10;
    int fontStyle = 0;
    pass.readText(u"EditorFontName", fontName);
    pass.readInt(u"EditorFontSize", fontSize);
    pass.readInt(u"EditorFontStyle", fontStyle);
    font.setFamily(QString::fromUtf16(fontName.getString()));
    // A stored size outside 1 to 500 is ignored and the default font keeps its own size; Qt does
    // not accept a point size of 0 or less.
    if (fontSize > 0 && fontSize <= 500)
        font.setPointSize(fontSize);
    // Only the low eight bits count: a stored 0x101 is applied as 1.
    applyFontStyleNumber(font, fontStyle & 0xFF);
    options.editorFont = font;

    // Colours are unsigned 32-bit values and take the same way through a signed integer as the
    // flags.
    auto readColor = [&](const char16_t *name, uint32_t &color) { pass.readFlags(name, color); };
    readColor(u"EditorBackgroundColor", options.backgroundColor);
    readColor(u"EditorSelectedLineBgColor", options.selectedLineBgColor);
    readColor(u"EditorFocusLineBgColor", options.focusLineBgColor);
    pass.readInt(u"EditorFocusTime", options.focusLineTime);
    readColor(u"EditorFontColor", options.fontColor);
    readColor(u"EditorLineNumberColor", options.lineNumberColor);
    pass.readText(u"ResultsWindowFontName", ui.resultsWindowFontName);
    pass.readInt(u"EditorMaxLineLengthToParse", ui.editorMaxLineLengthToParse);
    // Corrected in memory after the read: a stored 100 becomes 256 here, and the store gets 256
    // with the next save.
    if (ui.editorMaxLineLengthToParse < 256)
        ui.editorMaxLineLengthToParse = 256;
    pass.readInt(u"EditorPreciseScrollbarsMaxSize", ui.editorPreciseScrollbarsMaxSize);
    pass.close();

    pass.open(keyOf(u"Editor\\Options"));
    // Interface, Options and Tools each have a value named Flags40, told apart by the open key
    // alone. Moving one of these reads to another block would load the wrong flags without an
    // error.
    pass.readFlags(u"Flags40", options.optionFlags);
    pass.readFlags(u"PrintFlags", options.printFlags);
    pass.readText(u"DefaultFileExtension", options.defaultFileExtension);
    pass.readText(u"NoExtensionFileTypeID", options.noExtensionFileTypeId);
    forEachInserter(state, [&](inserterclass &i) {
        pass.readText(named(i.name, u"ConfigFileV100").c_str(), i.configFile, P);
    });
    pass.readInt(u"DocChangeAction", options.docChangeAction);
    pass.readInt(u"SaveFileFormat", options.saveFileFormat);
    // Run again now that the stored file names have been read over the defaults.
    fillInserterFiles(program);
    pass.close();

    pass.open(keyOf(u"Editor\\Tools"));
    pass.readFlags(u"Flags40", tools.toolFlags);
    pass.readInt(u"DefaultDragAndDropTool", tools.defaultDragAndDropTool);
    pass.readText(u"LastToolFile", tools.lastToolFile, P);
    pass.readText(u"LastValidateToolFile", tools.lastValidateToolFile, P);
    pass.close();

    // The mark is removed only after a load without failures, so a failed one is treated as a
    // first run again at the next start. The product key was closed long before and is opened
    // again for the write.
    if (firstRun && pass.ok()) {
        MarkFirstRun(program);
        pass.open(kProductKey);
        pass.writeInt(u"FirstTimeAfterInstallEditorV100", 0);
        pass.close();
    }
    // The final save counts too: values written back but not saved make the load fail.
    pass.note(reg.CloseAndSave());
    return pass.ok();
}

// Writes the current values key by key and goes on after a failure. Some values that
// LoadEditorSettings reads are not written here, among them QuickUpdateCheckDays,
// EditorPreciseScrollbarsMaxSize and the inserters' ConfigFileV100; this function leaves them as
// the store has them.
bool SaveEditorSettings(prgclass &program)
{
    JXRegistryExW &reg = *program.registry;
    interfaceclass &ui = *program.interfaceSettings;
    prgconfigclass &options = *program.options;
    toolsclass &tools = *program.tools;
    volatileclass &state = *program.state;
    Pass pass(reg);
    reg.SetRootKey(HKEY_CURRENT_USER);

    pass.open(keyOf(u"Editor"));
    pass.writeInt(u"ProgramRuns", state.programRuns);
    pass.close();

    pass.open(keyOf(u"Editor\\Interface"));
    // Comes before Flags40 is written below, so that a choice the hook puts into flags40 is part
    // of this save.
    programHooks().keepOpenFromWebChoice(ui.flags40);
    pass.writeInt(u"MainFormTop", ui.mainFormTop);
    pass.writeInt(u"MainFormLeft", ui.mainFormLeft);
    pass.writeInt(u"MainFormWidth", ui.mainFormWidth);
    pass.writeInt(u"MainFormHeight", ui.mainFormHeight);
    pass.writeText(u"PrintPreviewFormPosition", ui.printPreviewFormPosition);
    pass.writeText(u"EditorSearchDlgOptions", ui.editorSearchDlgOptions);
    pass.writeText(u"EditorOptionsFormPosition", ui.editorOptionsFormPosition);
    pass.writeInt(u"HorzSplit1Position", ui.horzSplit1Position);
    pass.writeInt(u"DragDropWindowTop", ui.dragDropWindowTop);
    pass.writeInt(u"DragDropWindowLeft", ui.dragDropWindowLeft);
    pass.writeText(u"OpenFromWebProgressFormPosition", ui.openFromWebProgressFormPosition);
    pass.writeFlags(u"Flags40", ui.flags40);
    pass.writeFlags(u"Flags2V45", ui.flags2V45);
    pass.writeFlags(u"Flags3", ui.flags3);
    pass.writeFlags(u"Flags4", ui.flags4);
    pass.writeFlags(u"Flags5", ui.flags5);
    pass.writeFlags(u"TipFlags", ui.tipFlags);
    pass.writeInt(u"TipCurrentIndex", ui.tipCurrentIndex);
    pass.writeText(u"TipFormPosition", tipFormPosition());
    pass.writeFlags(u"TextInserterFlags", ui.textInserterFlags);
    pass.writeInt(u"QuickUpdateCheckLastDate_liteV100", ui.quickUpdateCheckLastDate);
    pass.writeText(u"QuickUpdateCheckLastMessage_liteV100", ui.quickUpdateCheckLastMessage);
    pass.writeInt(u"RightMargin", options.rightMargin);
    pass.writeInt(u"TabWidth", options.tabWidth);
    pass.writeInt(u"IndentWidth", options.indentWidth);
    pass.writeText(u"LastOpenFileFolder", ui.lastOpenFileFolder, P);
    pass.writeText(u"LastSaveFileFolder", ui.lastSaveFileFolder, P);
    StrStoreW fontName(options.editorFont.family().toStdU16String().c_str());
    pass.writeText(u"EditorFontName", fontName);
    // For a font sized in pixels this is -1, which the range check in LoadEditorSettings turns
    // down at the next start.
    pass.writeInt(u"EditorFontSize", options.editorFont.pointSize());
    pass.writeInt(u"EditorFontStyle", fontStyleNumber(options.editorFont));
    pass.writeFlags(u"EditorBackgroundColor", options.backgroundColor);
    pass.writeFlags(u"EditorSelectedLineBgColor", options.selectedLineBgColor);
    pass.writeFlags(u"EditorFocusLineBgColor", options.focusLineBgColor);
    pass.writeInt(u"EditorFocusTime", options.focusLineTime);
    pass.writeFlags(u"EditorFontColor", options.fontColor);
    pass.writeFlags(u"EditorLineNumberColor", options.lineNumberColor);
    pass.writeText(u"ResultsWindowFontName", ui.resultsWindowFontName);
    pass.writeInt(u"EditorMaxLineLengthToParse", ui.editorMaxLineLengthToParse);
    // Builds the names as the load does, from the inserter's name and the suffix, within the same
    // key.
    forEachInserter(state, [&](inserterclass &i) {
        pass.writeInt(named(i.name, u"Top").c_str(), i.top);
        pass.writeInt(named(i.name, u"Left").c_str(), i.left);
        pass.writeInt(named(i.name, u"Width").c_str(), i.width);
    });
    pass.close();

    pass.open(keyOf(u"Editor\\Options"));
    pass.writeFlags(u"Flags40", options.optionFlags);
    pass.writeFlags(u"PrintFlags", options.printFlags);
    pass.writeText(u"DefaultFileExtension", options.defaultFileExtension);
    pass.writeText(u"NoExtensionFileTypeID", options.noExtensionFileTypeId);
    pass.writeInt(u"DocChangeAction", options.docChangeAction);
    pass.writeInt(u"SaveFileFormat", options.saveFileFormat);
    pass.close();

    pass.open(keyOf(u"Editor\\Tools"));
    pass.writeFlags(u"Flags40", tools.toolFlags);
    pass.writeInt(u"DefaultDragAndDropTool", tools.defaultDragAndDropTool);
    pass.writeText(u"LastToolFile", tools.lastToolFile, P);
    pass.writeText(u"LastValidateToolFile", tools.lastValidateToolFile, P);
    pass.close();

    pass.note(reg.CloseAndSave());
    // Called after the settings are closed and saved, and kept in a variable so that the file
    // types are written even when a setting failed; testing pass.ok() first would skip the call.
    bool fileTypes = programHooks().writeFileTypes(reg);
    return fileTypes && pass.ok();
}

// Removes the lists from the registry and their texts from the secret store, going on after a
// failure so that as much as possible is deleted. Kinds other than 1 and 2 do nothing. The outcome
// is not returned: it is shown for kind 1 with option bit 1 and otherwise dropped.
void DeleteStoredWebCredentials(prgclass &program, QWidget *window, int kind, int options)
{
    if (kind != 1 && kind != 2)
        return;
    JXRegistryExW &reg = *program.registry;
    bool ok = reg.CloseAndSave();
    reg.SetDefaultUserMirror(false);
    reg.SetRootKey(HKEY_CURRENT_USER);
    std::vector<const char16_t *> lists{u"Editor\\OpenFromWebPasswords"};
    // Passwords go for both kinds, user names for kind 1 only, and then first.
    if (kind == 1)
        lists.insert(lists.begin(), u"Editor\\OpenFromWebUsernames");
    for (const char16_t *list : lists) {
        const std::u16string key = keyOf(list);
        // The texts themselves live in the secret store, one for each entry
        // the list holds: a list with none asks the keychain nothing (which
        // may have to be unlocked to answer).
        std::vector<std::u16string> entries;
        // The names are collected before the key is deleted, because afterwards nothing would tell
        // which secrets belong to the list.
        if (reg.OpenKeyReadOnly(key.c_str()))
            for (const std::u16string &name : reg.GetValueNames())
                if (name.size() > 6 && compareIgnoreCaseNW(name.c_str(), u"String", 6) == 0)
                    entries.push_back(name);
        reg.CloseKey();
        ok = reg.DeleteKey(key.c_str()) && ok;
        for (const std::u16string &entry : entries)
            ok = secretStore().remove(std::u16string(list) + u"\\" + entry) && ok;
    }
    ok = reg.CloseAndSave() && ok;
    // Kind 2 ends here without a message, whatever the options say.
    if (!(options & 1) || kind != 1)
        return;
    JXTDInfo info;
    intptr_t owner = windowHandleOf(window);
    if (ok)
        ShowTaskDialog(owner, u"The username and password registry keys have been deleted successfully.",
                       u"Tagwarden: Success", MB_OK | MB_ICONINFORMATION, u"Success!", &info);
    else
        ShowTaskDialog(owner, u"An error occurred deleting the username and password registry keys.",
                       u"Tagwarden: Error Occurred", MB_OK | MB_ICONERROR, u"Delete failed.", &info);
}
