/*
 * Feeds the shared tip window with the editor's texts and keeps what the user chose in it.
 * ShowStartupTips opens the browsable list, while ShowNotice shows a single text tied to one bit
 * of tipFlags. InstallEditorTipHooks has to run for the window's position and check box to get
 * back into the settings, through keepTipState. Separately, ACTipFlags is loaded from and saved to
 * the settings store under the product key.
 */
#include "editor/tips/StartupTips.h"

#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "util/JXRegistryExW.h"
#include "util/ui/TJXTipForm.h"

#include <QApplication>

// All bits but the top one are set, so the start value is the same number as a signed 32-bit
// integer, the type the store reads and writes.
uint32_t ACTipFlags = 0x7FFFFFFF;

// The form receives this as a bare pointer without a count. The settings remember the current tip
// only as a number, so reordering the texts changes which one a remembered index means.
const char16_t *const kStartupTips[] = {
    u"This is ZEL Tagwarden Lite, the free edition: it checks HTML, XHTML and CSS documents and edits them in "
    u"tabs. Features of the larger editions, such as link checking and the integrated browser, are not part of it.",
    u"Document tabs can be re-ordered. Just drag and drop them with the mouse.",
    u"The Message Window (View->Windows->Message) shows the whole text of the selected validator message. It can be "
    u"undocked and moved; beside the results list or below it are good places to dock it again.",
    u"Press Ctrl+M in a start tag to jump to its end tag, and in an end tag to jump back to its start tag.",
    u"In the editor, press Shift+Ctrl+# (# is a number 0-9) to set a bookmark and Ctrl+# to go to a bookmark. This is "
    u"a very useful and time-saving feature.",
    u"The 'Quick Lowercase Tags' and 'Quick Quote Attribute Values' tools tidy a document in one step: tag and "
    u"attribute names in lower case, attribute values in quotes. 'Undo Last Major Change' takes a tool back.",
    u"The validator engine has many options under 'Options->Validator Engine Options': what it checks, which "
    u"messages it gives, and how it reports them.",
    u"Right-click a message in the Results Window to disable that validator message or to change its type.",
    u"Press Ctrl+G to quickly go to a specific line and character location.",
    u"'Copy Messages to Clipboard' in the Results Window's context menu copies the validator messages as text, "
    u"ready to paste into a mail or a report.",
    u"Double-click a message in the Results Window to go to its line and character in the document; the line "
    u"flashes so that you find it at once.",
    u"The Results Window's 'Line' column sorts the messages in document order when you click its header.",
    u"Validate All (in the Validate drop-down) checks every open document in one go and counts their messages.",
    u"The editor supports block mode text selection. To use, hold down the Alt key while selecting text.\n\nYou may "
    u"want to turn off word wrap when using block selection (but do not have to).",
    u"Need more screen real estate? Try editing in full screen mode. You can toggle full screen mode simply by "
    u"pressing F11.\n\nYou can also edit in split view. This lets you view or edit two different documents at the "
    u"same time (both are shown on the screen at the same time). You can toggle split view mode simply by pressing "
    u"F10.",
    u"The Tag, CSS, JavaScript, PHP and User inserters (View->Text Inserters) put tags, properties and snippets at "
    u"the caret with one click. The User inserter holds your own texts.",
    u"Text between <zelignore> and </zelignore>, or between the comments <!--zelignore--> and <!--/zelignore--> "
    u"(case-sensitive), is ignored by the validator. The comments stand for those tags, so the document stays valid "
    u"for browsers.",
    u"'Help->Check for Updates' asks whether a newer version is available.",
    u"Templates (File->New from Template) start a new document from a file of your own. Add a .txt file to the "
    u"templates folder and choose Refresh in that menu.",
    u"Open Recent File and Open from Recent Folder in the File menu bring back the documents and folders you worked "
    u"with last.",
    u"Save Copy/Backup (File menu) writes the document to another file, in an encoding of your choice, and leaves the "
    u"document itself as it was.",
    u"Reload All (File menu) reads every open document from disk again; the editor also tells you when a document "
    u"has changed on disk.",
    u"Files and documents can be opened by dragging them onto the editor from the file manager.",
    u"The validator engine's options can be exported to a file and imported again, to use the same settings on "
    u"another computer.",
    u"Spell checking uses the dictionaries installed for Hunspell; install another language's dictionary package to "
    u"check documents in that language.",
    u"You can use Ctrl+Tab to go to the next document or Shift+Ctrl+Tab to go to the previous document.\n\nYou can "
    u"also hold down the 'Control' key and use the mouse buttons that are typically used to go backwards and "
    u"forwards in a web browser",
    u"You can middle-click on a document tab to close it.",
    u"The mouse's back and forward buttons move between documents while the focus is in the editor, and between "
    u"messages while it is in the Results Window.",
    u"",
};

namespace {

// A bit of the settings' tipFlags, the same word that holds the notices' bits.
constexpr uint32_t kShowTipsAtStartup = 0x2;
// A bit of the run state's runStateFlags, not of tipFlags; the notice with the same value 0x40 has
// nothing to do with it.
constexpr uint32_t kQuietStart = 0x40;

// The bit is both the key ShowNotice searches for and the bit of tipFlags handed to ShowTips. It
// must be unique in the table and differ from other uses of that word, such as 0x2 above.
struct Notice {
    uint32_t bit;
    const char16_t *text;
};

// Full screen is F11; F10 is split view.
constexpr Notice kNotices[] = {
    {0x20, u"The editor is starting in full screen mode. Because of this, the window title bar, status bar, and other "
           u"components may not be visible. To toggle full screen mode, select 'View->Full Screen' or press F11."},
    {0x40, u"It is important to know that the integrated web browser operates in one of two modes, browse or preview. "
           u"In browse mode, you can browse the web and validate the HTML source of the pages (useful for checking ASP "
           u"and PHP pages).\n\nIn preview mode, you can preview how the currently selected document (the one being "
           u"edited) will look. You can toggle the mode from the options button on the browser toolbar. See help for "
           u"more information."},
    {0x100, u"The integrated web browser can be docked and undocked. Consider undocking it and making it larger for a "
            u"bigger browser window.\n\nOn a multi-monitor system, it can be undocked and moved to another monitor."},
    {0x4000, u"PHP syntax checking messages can be included in the validator messages with an optional free "
             u"download.\n\nSee the 'PHP' tab in the 'Validator Engine Options' or the documentation for more "
             u"information."},
};

// Answers false while there is no program object, so the hook can be called at any stage of
// startup or shutdown.
bool mainWindowReady()
{
    prgclass *program = Program();
    return program && program->state->mainWindowReady;
}

// Called by the tip window through the stateSaved hook. A form without a tip list is showing
// something other than the startup tips, and its index and check box must not overwrite theirs.
// Only one bit of tipFlags changes: with 0x42 and the box cleared, 0x40 remains, so the notices
// keep their settings.
void keepTipState(TJXTipForm &form)
{
    prgclass *program = Program();
    if (!program || !form.tipList)
        return;
    interfaceclass &ui = *program->interfaceSettings;
    ui.tipCurrentIndex = form.currentIndex;
    if (form.showAtStartup)
        ui.tipFlags |= kShowTipsAtStartup;
    else
        ui.tipFlags &= ~kShowTipsAtStartup;
}

// Runs fn on the settings store rooted at the product key.
template <class Fn>
void withProductKey(JXRegistryExW *store, Fn fn)
{
    if (!store)
        return;
    JXRegistryExW &registry = *store;
    // The store is shared with the rest of the program, so it is reset and given its root before
    // the key is opened. If opening fails, fn is not run and CloseKey is skipped, but CloseAndSave
    // still follows. fn must leave the key open, as it is closed here.
    registry.Reset(false);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.OpenKey(kProductKey, true)) {
        fn(registry);
        registry.CloseKey();
    }
    registry.CloseAndSave();
}

// The pointer is borrowed; the program object keeps ownership. Null is fine for withProductKey,
// which then does nothing.
JXRegistryExW *programRegistry()
{
    prgclass *program = Program();
    return program ? program->registry.get() : nullptr;
}

}

void InstallEditorTipHooks()
{
    TipFormHooks hooks;
    hooks.mayShow = mainWindowReady;
    hooks.stateSaved = keepTipState;
    setTipFormHooks(hooks);
}

// With force the list opens whatever the flags say. Otherwise the startup bit must be set and the
// quiet bit clear: tipFlags 0x2 with runStateFlags 0x40 opens nothing.
void ShowStartupTips(bool force)
{
    prgclass *program = Program();
    if (!program)
        return;
    interfaceclass &ui = *program->interfaceSettings;
    const bool wanted = (ui.tipFlags & kShowTipsAtStartup) && !(program->state->runStateFlags & kQuietStart);
    TJXTipForm *open = JXTipForm();
    // Comes before the test of wanted, so a list that is already open is brought to the front even
    // when a new one would not be opened.
    if (open && open->tipList) {
        open->show();
        open->raise();
        return;
    }
    if (!wanted && !force)
        return;
    // Qt widgets cannot be created without an application object.
    if (!QApplication::instance())
        return;
    // Whatever is still open at this point has no tip list, so it is a different use of the window
    // and makes way for the list. Deleting null does nothing.
    delete open;
    // Has no parent and is not stored here; a later call gets at it through JXTipForm.
    // keepTipState reads the fields set below when the window reports its state.
    auto *form = new TJXTipForm(nullptr);
    form->tipList = kStartupTips;
    form->currentIndex = ui.tipCurrentIndex;
    form->showAtStartup = (ui.tipFlags & kShowTipsAtStartup) ? 1 : 0;
    form->InitTips();
    form->show();
}

// A bit that is not in kNotices shows nothing. The flags go to ShowTips by address, together with
// the bit, so the window works on the settings themselves and not on a copy.
void ShowNotice(uint32_t bit)
{
    prgclass *program = Program();
    if (!program)
        return;
    for (const Notice &n : kNotices)
        if (n.bit == bit)
            ShowTips(nullptr, n.text, &program->interfaceSettings->tipFlags, 0, bit);
}

void loadACTipFlags()
{
    withProductKey(programRegistry(), [](JXRegistryExW &registry) {
        // Starts from the current flags, which serve as the default. If the key cannot be opened,
        // this function is not run and ACTipFlags keeps its value.
        int32_t value = int32_t(ACTipFlags);
        registry.ReadInteger(u"ACTipFlags", value, JXRegistryExW::WriteDefault);
        ACTipFlags = uint32_t(value);
    });
}

// AccessControlW passes its own link when it is destroyed, so that save does not rely on Program()
// still answering; a null falls back to the program's store. The cast keeps the bits: 0xFFFFFFFF
// would be written as -1 and turned back into the same flags by loadACTipFlags.
void saveACTipFlags(JXRegistryExW *registry)
{
    withProductKey(registry ? registry : programRegistry(),
                   [](JXRegistryExW &store) { store.WriteInteger(u"ACTipFlags", int32_t(ACTipFlags)); });
}
