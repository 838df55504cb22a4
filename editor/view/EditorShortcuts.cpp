/*
 * Lists the main window's keys and strips them from an editor view. The list is built once and
 * shared. Releasing works in two passes because bindings live in two places: QScintilla's command
 * objects, which store Qt key codes, and Scintilla's key map, which has codes of its own and needs
 * a translation.
 */
#include "editor/view/EditorShortcuts.h"

#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QSet>

namespace {

QList<QKeySequence> buildShortcuts()
{
    const char *const texts[] = {
        // File
        "Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P",
        // Edit
        "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+X", "Shift+Del", "Ctrl+C", "Ctrl+V", "Ctrl+A", "Ctrl+Shift+Y",
        "Ctrl+Shift+Del", "Shift+Return", "Ctrl+Shift+I", "Ctrl+Shift+U", "Ctrl+G",
        // Search
        "Ctrl+F", "Ctrl+R", "F3", "Ctrl+M",
        // View and documents
        "F9", "F10", "F11", "Alt+Down", "Alt+Up", "Ctrl+Tab", "Ctrl+Shift+Tab", "Alt+F8",
        // Validate (with a key per validation mode), tools, options, help
        "F6", "Alt+F6", "F12", "Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5", "Alt+6", "Alt+7", "Alt+8", "Alt+9",
        "Alt+0", "Ctrl+F9", "Ctrl+F4", "F7", "Shift+F7", "F1", "Ctrl+F1",
        // Tags
        "Ctrl+.", "Alt+I", "Shift+Alt+N", "Shift+Alt+'", "Shift+Alt+,", "Shift+Alt+.", "Shift+Alt+7",
        "Shift+Alt+C", "Shift+Alt+T", "Alt+N", "Shift+Alt+1", "Shift+Alt+2", "Shift+Alt+3", "Shift+Alt+4",
        "Shift+Alt+5", "Shift+Alt+6", "Ctrl+Alt+O", "Ctrl+Alt+U", "Ctrl+Alt+L", "Alt+.", "Alt+,", "Ctrl+B", "Ctrl+I",
        "Ctrl+U", "Ctrl+Alt+A", "Alt+Q", "Alt+B", "Ctrl+Return", "Alt+C", "Alt+M", "Alt+R", "Alt+P", "Ctrl+Alt+D",
        "Ctrl+D",
    };
    QList<QKeySequence> keys;
    for (const char *text : texts)
        keys.append(QKeySequence(QString::fromLatin1(text)));
    // Bookmarks: Ctrl+digit goes to one, Ctrl+Shift+digit sets it.
    for (int digit = 0; digit <= 9; ++digit) {
        // Qt's digit key codes are consecutive, so adding the digit to Key_0 reaches each of them.
        // The loop adds twenty sequences.
        keys.append(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit)));
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_0 + digit)));
    }
    return keys;
}

// The key as Scintilla's key map names it (key code in the low word,
// modifiers above), 0 for a key the map cannot hold.
int scintillaKey(QKeyCombination combination)
{
    // Ctrl+D becomes 0x44 with the Ctrl bit (2) shifted up by 16, that is 0x20044. Qt's letter
    // codes are the upper-case ASCII letters and pass through unchanged. F3 lies above 0x7F and
    // has no case here, so it gives 0.
    int key = 0;
    switch (combination.key()) {
    case Qt::Key_Down: key = QsciScintillaBase::SCK_DOWN; break;
    case Qt::Key_Up: key = QsciScintillaBase::SCK_UP; break;
    case Qt::Key_Left: key = QsciScintillaBase::SCK_LEFT; break;
    case Qt::Key_Right: key = QsciScintillaBase::SCK_RIGHT; break;
    case Qt::Key_Home: key = QsciScintillaBase::SCK_HOME; break;
    case Qt::Key_End: key = QsciScintillaBase::SCK_END; break;
    case Qt::Key_PageUp: key = QsciScintillaBase::SCK_PRIOR; break;
    case Qt::Key_PageDown: key = QsciScintillaBase::SCK_NEXT; break;
    case Qt::Key_Delete: key = QsciScintillaBase::SCK_DELETE; break;
    case Qt::Key_Insert: key = QsciScintillaBase::SCK_INSERT; break;
    case Qt::Key_Escape: key = QsciScintillaBase::SCK_ESCAPE; break;
    case Qt::Key_Backspace: key = QsciScintillaBase::SCK_BACK; break;
    case Qt::Key_Tab: key = QsciScintillaBase::SCK_TAB; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = QsciScintillaBase::SCK_RETURN; break;
    default: key = combination.key() <= 0x7F ? int(combination.key()) : 0;
    }
    if (!key)
        return 0;
    Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    int scintillaMods = ((mods & Qt::ShiftModifier) ? QsciScintillaBase::SCMOD_SHIFT : 0) |
                        ((mods & Qt::ControlModifier) ? QsciScintillaBase::SCMOD_CTRL : 0) |
                        ((mods & Qt::AltModifier) ? QsciScintillaBase::SCMOD_ALT : 0) |
                        ((mods & Qt::MetaModifier) ? QsciScintillaBase::SCMOD_META : 0);
    return key | (scintillaMods << 16);
}

}

const QList<QKeySequence> &EditorWindowShortcuts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<QKeySequence> keys = buildShortcuts();
    return keys;
}

void ReleaseShortcuts(QsciScintilla &view, const QList<QKeySequence> &keys)
{
    // The keys are held as Qt's combined integers, key and modifiers in one, which is also the
    // form QsciCommand answers with. Only the first chord of a sequence is looked at.
    QSet<int> taken;
    for (const QKeySequence &sequence : keys)
        if (!sequence.isEmpty())
            taken.insert(sequence[0].toCombined());
    for (QsciCommand *command : view.standardCommands()->commands()) {
        // A key of 0 means that the command has none. Main and alternate key are tested
        // separately, so a command can lose one and keep the other.
        if (command->key() && taken.contains(command->key()))
            command->setKey(0);
        if (command->alternateKey() && taken.contains(command->alternateKey()))
            command->setAlternateKey(0);
    }
    // Clearing the key map as well removes bindings that no command object reports. Keys
    // translated to 0, such as the function keys, are skipped here and rely on the first pass
    // alone.
    for (const QKeySequence &sequence : keys)
        if (!sequence.isEmpty())
            if (int key = scintillaKey(sequence[0]))
                view.SendScintilla(QsciScintillaBase::SCI_CLEARCMDKEY, key);
}
