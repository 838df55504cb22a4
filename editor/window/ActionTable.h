// ActionTable: the rows from which the main window's menus, pop-up menus
// and toolbars are built, one table per menu and per toolbar. A row names
// its action (the component name, which becomes the QAction's objectName),
// its caption, shortcut, icon and hint, and what a click does: a handler of
// the window, a flag of the settings it flips (then a refresh of the
// window), or nothing yet, naming the feature whose code will bring the
// command. Tables are constant data (MenuInventory.cpp); MenuBuilder turns
// them into Qt objects owned by the window.
#pragma once

#include <cstdint>
#include <span>

class TZELQEForm;

// The settings words a row may tick or flip.
enum class FlagWord : uint8_t {
    None,
    Flags40,
    Flags2V45,
    Flags3,
    Flags4,
    Flags5,
    // The Editor\Options word.
    Options40,
    TextInserterFlags,
};

struct FlagBit {
    FlagWord word = FlagWord::None;
    uint32_t mask = 0;
};

// The feature whose code a command waits for. Its row is in the menus and
// does nothing until that code is there.
enum class Waiting : uint8_t {
    Nothing,
    DocumentTabs,
    FileCommands,
    RecentListsAndTemplates,
    Printing,
    EncodingDialog,
    OpenFromTheWeb,
    Editing,
    Search,
    GoToLine,
    TagsMenu,
    TextInserters,
    Validation,
    TextTools,
    OptionsCommands,
    EditorOptions,
    Spelling,
    HelpAndTools,
    UpdateCheck,
    DropWindow,
};

// What follows a flipped flag.
enum class Refresh : uint8_t { None, Layout, Interface, MenuChecks };

enum class RowKind : uint8_t {
    Item,
    Separator,
    // A submenu whose rows are the table given.
    Submenu,
    // An item with the QMenu of another row (linked submenus share one).
    Linked,
    // Not shown anywhere: the window carries only its shortcut.
    KeyOnly,
    // A toolbar item made from the menu item it names (caption, icon,
    // hint, click), without its shortcut.
    Twin,
};

struct ActionTable;

struct ActionRow {
    RowKind kind = RowKind::Item;
    const char *name = nullptr;
    const char16_t *caption = nullptr;
    // In QKeySequence's portable text ("Ctrl+Shift+Z"), or none.
    const char *shortcut = nullptr;
    // A freedesktop icon name (or one of ours), looked up in the theme with
    // our own picture as the fallback.
    const char *icon = nullptr;
    const char16_t *hint = nullptr;
    void (TZELQEForm::*handler)() = nullptr;
    Waiting waiting = Waiting::Nothing;
    // A checkable row is ticked from this bit when its menu opens.
    FlagBit check;
    // A click flips this bit, then refreshes as refresh and refreshFlags say.
    FlagBit toggle;
    Refresh refresh = Refresh::None;
    int refreshFlags = 0;
    // Does nothing before the start-up is complete.
    bool whenReady = false;
    bool checkable = false;
    // Submenu: its table. Linked and Twin: the name of the row they follow.
    const ActionTable *submenu = nullptr;
    const char *follows = nullptr;
    // A toolbar item whose drop-down is its submenu, or the menu of the row
    // named here (the button runs the row's own click).
    bool dropDown = false;
    const char *dropDownMenu = nullptr;

    constexpr ActionRow key(const char *sequence) const
    {
        ActionRow r = *this;
        r.shortcut = sequence;
        return r;
    }
    constexpr ActionRow image(const char *name) const
    {
        ActionRow r = *this;
        r.icon = name;
        return r;
    }
    constexpr ActionRow tip(const char16_t *text) const
    {
        ActionRow r = *this;
        r.hint = text;
        return r;
    }
    constexpr ActionRow calls(void (TZELQEForm::*h)()) const
    {
        ActionRow r = *this;
        r.handler = h;
        return r;
    }
    constexpr ActionRow waits(Waiting w) const
    {
        ActionRow r = *this;
        r.waiting = w;
        return r;
    }
    // Ticked from the bit when its menu opens.
    constexpr ActionRow ticks(FlagWord word, uint32_t mask) const
    {
        ActionRow r = *this;
        r.check = {word, mask};
        r.checkable = true;
        return r;
    }
    // Flips the bit (and ticks from it), then refreshes.
    constexpr ActionRow flips(FlagWord word, uint32_t mask, Refresh then, int flags) const
    {
        ActionRow r = ticks(word, mask);
        r.toggle = {word, mask};
        r.refresh = then;
        r.refreshFlags = flags;
        return r;
    }
    constexpr ActionRow ready() const
    {
        ActionRow r = *this;
        r.whenReady = true;
        return r;
    }
    constexpr ActionRow toggleButton() const
    {
        ActionRow r = *this;
        r.checkable = true;
        return r;
    }
    constexpr ActionRow withDropDown(const ActionTable *table) const
    {
        ActionRow r = *this;
        r.submenu = table;
        r.dropDown = true;
        return r;
    }
    constexpr ActionRow withDropDownOf(const char *row) const
    {
        ActionRow r = *this;
        r.dropDownMenu = row;
        r.dropDown = true;
        return r;
    }
};

struct ActionTable {
    // The component name of the menu or toolbar.
    const char *name;
    const char16_t *caption;
    std::span<const ActionRow> rows;
    // Runs when the menu opens, after its rows were ticked.
    void (TZELQEForm::*opening)() = nullptr;
};

constexpr ActionRow item(const char *name, const char16_t *caption)
{
    ActionRow r;
    r.name = name;
    r.caption = caption;
    return r;
}
constexpr ActionRow separator()
{
    ActionRow r;
    r.kind = RowKind::Separator;
    return r;
}
constexpr ActionRow submenu(const char *name, const char16_t *caption, const ActionTable &table)
{
    ActionRow r = item(name, caption);
    r.kind = RowKind::Submenu;
    r.submenu = &table;
    return r;
}
// An item that opens the same QMenu as the row named.
constexpr ActionRow linked(const char *name, const char16_t *caption, const char *row)
{
    ActionRow r = item(name, caption);
    r.kind = RowKind::Linked;
    r.follows = row;
    return r;
}
constexpr ActionRow keyOnly(const char *name, const char *sequence)
{
    ActionRow r = item(name, nullptr);
    r.kind = RowKind::KeyOnly;
    r.shortcut = sequence;
    return r;
}
constexpr ActionRow twin(const char *name, const char *menuItem)
{
    ActionRow r = item(name, nullptr);
    r.kind = RowKind::Twin;
    r.follows = menuItem;
    return r;
}

// The tables of the window (MenuInventory.cpp).
// The menu bar: its menus in their order.
const ActionTable &menuBarTable();
// MainToolbarSPX, FileToolbarSPX, EditorToolbarSPX.
std::span<const ActionTable *const> toolbarTables();
// EditorPopupMenu, GenericEditViewPopup, StatusBarPopupMenu, ResultsPopupMenu.
std::span<const ActionTable *const> popupMenuTables();
// The results window's button strip.
const ActionTable &resultsButtonTable();
// The fixed rows of the Validate drop-down (below its mode items).
const ActionTable &validateFixedTable();
// Items of features this build does not have: none of them is ever made.
std::span<const char *const> absentFeatureItems();
// The one-sentence hints the Tags menu's items get once the editor is
// ready, by item name.
struct ItemHint {
    const char *name;
    const char16_t *hint;
};
std::span<const ItemHint> tagsMenuHints();
