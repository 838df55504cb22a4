// Every menu, pop-up menu and toolbar of the main window, as tables of
// rows (ActionTable.h). A row that waits for a feature names it; its item
// is there and does nothing until that code is.
#include "editor/window/ActionTable.h"
#include "editor/window/TZELQEForm.h"

namespace {

using F = FlagWord;
using W = Waiting;
using R = Refresh;
using Form = TZELQEForm;

// A menu's table from its rows.
template <size_t N>
constexpr ActionTable table(const char *name, const char16_t *caption, const ActionRow (&rows)[N],
                            void (TZELQEForm::*opening)() = nullptr)
{
    // Taking the array by reference lets the compiler count the rows. The span does not copy them,
    // so the rows must live as long as the table, which arrays at namespace scope do. With no
    // opening handler, the menu just refreshes its marks when it opens.
    return ActionTable{name, caption, std::span<const ActionRow>(rows, N), opening};
}
// A submenu filled in code.
constexpr ActionTable emptyTable(const char *name, const char16_t *caption, void (TZELQEForm::*opening)() = nullptr)
{
    // The empty span gives MenuBuilder no rows to add, yet the menu is still made and registered
    // under its name, so drop-downs and linked rows can refer to it. The opening handler, when
    // given, runs whenever the menu is about to show.
    return ActionTable{name, caption, {}, opening};
}

// File.
const ActionTable kNewFromTemplate = emptyTable("FileNewFromTemplate", u"New from &Template", &Form::FileNewFromTemplatePopup);
// The title on screen is taken from here and not from the row that places the submenu, so a change
// of wording belongs in both, or the two drift apart unnoticed.
const ActionTable kRecentFiles = emptyTable("FileRecentFiles", u"Open Recent &File", &Form::FileRecentFilesPopup);
// One menu with two entrances: the File menu builds it, and the Open button's drop-down links to
// it through FileOpenBtnRecentFolders. The opening handler runs whichever way it is opened.
const ActionTable kOpenFromRecentFolder = emptyTable("FileOpenFromRecentFolder", u"Open from Recent Fol&der...", &Form::FileOpenFromRecentFolderPopup);
// Reached from the File menu alone; no linked row or drop-down below refers to this name.
const ActionTable kSaveAsToRecentFolder = emptyTable("FileSaveAsToRecentFolder", u"Save As to Recent Folder...", &Form::FileSaveAsToRecentFolderPopup);

// The three toggles name no settings flag, so MenuBuilder's tick() passes them by. What they show
// is Qt's own switching on a click and whatever the window sets, for which the opening handler of
// the table below runs after the ticking.
const ActionRow kPrintOptionsRows[] = {
    item("FilePrintHiddenText", u"Print &Hidden/Folded Text").toggleButton().calls(&Form::FilePrintHiddenTextClick),
    item("FilePrintLineNumbers", u"Print &Line Numbers").toggleButton().calls(&Form::FilePrintLineNumbersClick),
    item("FilePrintSpecialChars", u"Print &Special Symbols").toggleButton().calls(&Form::FilePrintSpecialCharsClick),
    separator(),
    item("FilePageSetup", u"&Page Setup...").calls(&Form::FilePageSetupClick),
    item("FilePrinterSetup", u"P&rinter Setup...").calls(&Form::FilePrinterSetupClick),
};
// Built once with the File menu, then linked a second time from the Print button's drop-down by
// the name FilePrintOptionsSubmenu. Changing that name here means changing it in
// kPrintDropDownRows too.
const ActionTable kPrintOptions = table("FilePrintOptionsSubmenu", u"Print &Options", kPrintOptionsRows, &Form::FilePrintOptionsSubmenuPopup);

// Rows with ready() ignore a click or key until the window's start-up is complete; Ctrl+O pressed
// earlier does nothing, whereas New, Reload, Close, Print and Exit act at once. Many of these
// names are followed by twins on the File toolbar, so renaming a row here without its twins leaves
// them with no row to copy.
const ActionRow kFileRows[] = {
    item("FileNew", u"&New").key("Ctrl+N").image("document-new").tip(u"Create a new blank document.").calls(&TZELQEForm::FileNewClick),
    submenu("FileNewFromTemplate", u"New from &Template", kNewFromTemplate).image("document-new"),
    item("FileOpen", u"&Open...").key("Ctrl+O").image("document-open").tip(u"Open one or more documents.").calls(&Form::FileOpenClick).ready(),
    item("FileOpenWithEncoding", u"Open with Encodin&g...").calls(&Form::FileOpenWithEncodingClick).ready(),
    submenu("FileRecentFiles", u"Open Recent &File", kRecentFiles).image("document-open-recent"),
    submenu("FileOpenFromRecentFolder", u"Open from Recent Fol&der...", kOpenFromRecentFolder),
    item("FileOpenFromTheWeb", u"Open from the We&b...").image("web-browser").tip(u"Open a document from the web.").waits(W::OpenFromTheWeb),
    separator(),
    item("FileReload", u"&Reload").image("view-refresh").tip(u"Reload the current document from disk.").calls(&TZELQEForm::FileReloadClick),
    item("FileReloadAll", u"R&eload All").tip(u"Reload all open documents from disk.").calls(&Form::FileReloadAllClick).ready(),
    separator(),
    item("FileSave", u"&Save").key("Ctrl+S").image("document-save").tip(u"Save the current document.").calls(&Form::FileSaveClick).ready(),
    item("FileSaveWithEncoding", u"Save with Encoding...").calls(&Form::FileSaveWithEncodingClick).ready(),
    item("FileSaveAs", u"Save &As...").image("document-save-as").calls(&Form::FileSaveAsClick).ready(),
    submenu("FileSaveAsToRecentFolder", u"Save As to Recent Folder...", kSaveAsToRecentFolder),
    item("FileSaveAll", u"Sa&ve All").image("zel-document-save-all").tip(u"Save all modified documents.").calls(&Form::FileSaveAllClick).ready(),
    item("FileSaveCopy", u"Save Cop&y/Backup...").calls(&Form::FileSaveCopyClick).ready(),
    separator(),
    item("FileClose", u"&Close").image("document-close").tip(u"Close the current document.").calls(&TZELQEForm::FileCloseClick),
    item("FileCloseComplete", u"Close Co&mplete").calls(&Form::FileCloseCompleteClick).ready(),
    item("FileCloseAll", u"C&lose All").calls(&Form::FileCloseAllClick).ready(),
    separator(),
    item("FileCopyPathToClipboard", u"Copy File &Path to Clipboard").calls(&Form::FileCopyPathToClipboardClick).ready(),
    item("FileOpenFileLocation", u"Open File Locat&ion").image("folder-open").calls(&Form::FileOpenFileLocationClick).ready(),
    separator(),
    item("FilePrint", u"&Print...").key("Ctrl+P").image("document-print").tip(u"Print the current document.").calls(&Form::FilePrintClick),
    item("FilePrintPreview", u"Print Previe&w").image("document-print-preview").calls(&Form::FilePrintPreviewClick),
    submenu("FilePrintOptionsSubmenu", u"Print &Options", kPrintOptions),
    separator(),
    item("FileExit", u"E&xit").image("application-exit").tip(u"Exit ZEL Tagwarden.").calls(&Form::FileExitClick),
};

// Edit.
const ActionRow kFoldRows[] = {
    item("EditFoldFoldAllTopFolds", u"Fold All &Top Folds").waits(W::Editing),
    item("EditFoldUnfoldAllTopFolds", u"U&nfold All Top Folds").waits(W::Editing),
    item("EditFoldFoldAll", u"&Fold All").waits(W::Editing),
    item("EditFoldUnfoldAll", u"&Unfold All").waits(W::Editing),
    item("EditFoldFoldCurrentTop", u"Fold &Current Top").waits(W::Editing),
    item("EditFoldFoldTopsHere", u"Fold Tops &Here").waits(W::Editing),
    item("EditFoldFoldAllHere", u"Fold All H&ere").waits(W::Editing),
    item("EditFoldUnfoldTopsHere", u"Unfold Tops He&re").waits(W::Editing),
    item("EditFoldUnfoldAllHere", u"Unfold All Her&e").waits(W::Editing),
};
// None of the rows above names a flag or carries a key, and the table has no opening handler, so
// opening this menu changes nothing in it.
const ActionTable kFold = table("EditFold", u"F&old", kFoldRows);

// EditSelection borrows a menu that is built later with the editor's pop-up, so it stays without
// one until MenuBuilder::finish(). The key-only rows never appear in the menu; their place in the
// list does not matter. EditRedoHidden is there because a row holds one key: it gives redo
// Ctrl+Shift+Z beside Ctrl+Y.
const ActionRow kEditRows[] = {
    item("EditUndo", u"&Undo").key("Ctrl+Z").image("edit-undo").tip(u"Undo the last change.").waits(W::Editing),
    item("EditRedo", u"&Redo").key("Ctrl+Y").image("edit-redo").tip(u"Redo the last change undone.").waits(W::Editing),
    keyOnly("EditRedoHidden", "Ctrl+Shift+Z").waits(W::Editing),
    item("EditUndoLastMajorChange", u"Undo Last &Major Change/Last Tool").waits(W::Editing),
    item("EditRedoLastMajorChange", u"Redo Last Major Change/Last &Tool").waits(W::Editing),
    separator(),
    item("EditCut", u"Cu&t").key("Ctrl+X").image("edit-cut").tip(u"Cut the selection to the clipboard.").waits(W::Editing),
    item("EditCopy", u"&Copy").key("Ctrl+C").image("edit-copy").tip(u"Copy the selection to the clipboard.").waits(W::Editing),
    item("EditPaste", u"&Paste").key("Ctrl+V").image("edit-paste").tip(u"Paste the clipboard's text.").waits(W::Editing),
    separator(),
    item("EditSelectAll", u"Select &All").key("Ctrl+A").image("edit-select-all").tip(u"Select all text.").calls(&Form::EditSelectAllClick).ready(),
    linked("EditSelection", u"Se&lection", "EditorPopupSelection"),
    submenu("EditFold", u"F&old", kFold),
    separator(),
    item("EditGoToLine", u"&Go to Line/Char...").key("Ctrl+G").image("go-jump").tip(u"Go to a line and character position.").calls(&Form::EditGoToLineClick),
    keyOnly("EditDeleteToEndOfLine", "Ctrl+Shift+Del").waits(W::Editing),
    keyOnly("EditDeleteLine", "Ctrl+Shift+Y").waits(W::Editing),
    keyOnly("EditHiddenCut", "Shift+Del").waits(W::Editing),
    keyOnly("EditHiddenShiftPlusEnter", "Shift+Return").waits(W::Editing),
    keyOnly("SpTBXItem2", "Ctrl+Shift+I").waits(W::Editing),
    keyOnly("SpTBXItem1", "Ctrl+Shift+U").waits(W::Editing),
};

// Search.
const ActionRow kReplaceInAllOptionsRows[] = {
    item("SearchDisplayContinueMessage", u"&Display Continue Messages").ticks(F::Flags3, 0x8000).waits(W::Search),
};
const ActionTable kReplaceInAllOptions = table("SearchReplaceIInAllOptions", u"Replace in All &Options", kReplaceInAllOptionsRows);

// SearchFind and SearchReplace are the rows the main toolbar's twins copy. The row for the last
// results of a replacement has a name starting with View although it belongs to this menu, so a
// name's prefix does not tell where an item sits.
const ActionRow kSearchRows[] = {
    item("SearchFind", u"&Find...").key("Ctrl+F").image("edit-find").tip(u"Find text.").waits(W::Search),
    item("SearchFindAgain", u"Find/Replace &Next").key("F3").tip(u"Find or replace the next occurrence.").waits(W::Search),
    item("SearchReplace", u"&Replace...").key("Ctrl+R").image("edit-find-replace").tip(u"Find and replace text.").waits(W::Search),
    item("SearchReplaceAllOpen", u"Replace in &All Open Documents...").waits(W::Search),
    submenu("SearchReplaceIInAllOptions", u"Replace in All &Options", kReplaceInAllOptions),
    item("ViewLastReplaceAllOpenResults", u"View &Last Replace All Open Results").waits(W::Search),
    separator(),
    item("SearchFindMatchingTag", u"Find &Matching Tag").key("Ctrl+M").tip(u"Find the tag that matches the one at the caret.").waits(W::Search),
};

// View.
const ActionRow kGutterBarsRows[] = {
    item("ViewBookmarkGutter", u"&Bookmark").ticks(F::Flags4, 0x800).waits(W::Editing),
    item("ViewFoldBar", u"&Code Folding").ticks(F::Flags4, 0x400).waits(W::Editing),
    item("ViewGutter", u"&Gutter").flips(F::Flags40, 0x100, R::Layout, 4),
    item("ViewLineNumbers", u"&Line Numbers").image("zel-line-numbers").tip(u"Show or hide line numbers.").flips(F::Flags40, 0x80, R::Layout, 4),
    separator(),
    item("ViewAllGutterBars", u"&All").calls(&Form::ViewAllGutterBarsClick),
};
// Gutter and Line Numbers change their own bits of Flags40 and then have the layout updated with
// 4. With both on the bits are 0x180; a click on Line Numbers leaves 0x100. Bookmark and Code
// Folding merely show bits of Flags4, and the last row leaves the work to its handler.
const ActionTable kGutterBars = table("ViewGutterBars", u"&Gutter Bars", kGutterBarsRows);

// A mask means something only together with its word: 0x2 is the horizontal ruler in Flags3 and
// word wrap in Flags40. The two wrap rows have counterparts in the Options menu with the same bits
// and handlers; keep the pairs equal, since each menu reads the flag afresh when it opens and
// would otherwise show a different state.
const ActionRow kViewEditorRows[] = {
    submenu("ViewGutterBars", u"&Gutter Bars", kGutterBars),
    item("ViewHorzRuler", u"&Horizontal Ruler").flips(F::Flags3, 0x2, R::Layout, 4),
    item("ViewHorzSplit", u"Hori&zontal Split View").image("zel-split-horizontal").tip(u"Stack the two views or put them side by side.").ticks(F::Flags40, 0x400000).waits(W::Editing),
    item("ViewLineHighlighting", u"&Message Line Highlighting").image("zel-line-highlighting").tip(u"Highlight the lines of validation messages.").flips(F::Options40, 0x20000000, R::Interface, 0x80),
    item("ViewRightMargin", u"&Right Margin Line").flips(F::Flags40, 0x200, R::Layout, 4),
    item("ViewSpecialSymbols", u"Special &Symbols").image("zel-special-symbols").tip(u"Show or hide line ends, tabs and the end of the file.").ticks(F::Flags2V45, 0x8).waits(W::Validation),
    item("ViewSplitView", u"S&plit View").key("F10").image("zel-split-view").tip(u"Show two views of the documents.").ticks(F::Flags40, 0x8000).waits(W::Editing),
    item("ViewVertRuler", u"&Vertical Ruler").flips(F::Flags3, 0x4, R::Layout, 4),
    item("ViewWordWrap", u"&Word Wrap").ticks(F::Flags40, 0x2).calls(&Form::OptionsWordWrapClick),
    item("ViewWordWrapAtMargin", u"Wrap at Right &Margin Line").ticks(F::Flags40, 0x200000).calls(&Form::OptionsWrapAtMarginClick),
    item("ViewWrapBookmark", u"Wrap S&ymbol").ticks(F::Flags3, 0x100).waits(W::Validation),
};
// The handler named here runs after the rows have been ticked from the settings, so it can still
// adjust what the menu is about to show.
const ActionTable kViewEditor = table("ViewEditorSubmenu", u"&Editor", kViewEditorRows, &Form::ViewEditorSubmenuPopup);

// Two rows flip a bit of Flags4 themselves and refresh the interface with 0x80000. Dynamic Help
// names its flag just for the mark, so the click changes nothing unless its handler does; the mark
// is read again once the handler has returned.
const ActionRow kViewMenusRows[] = {
    item("ViewMenusDragAndDrop", u"&Drag and Drop").flips(F::Flags4, 0x1, R::Interface, 0x80000),
    item("ViewMenusDynamicHelp", u"Dynamic &Help").ticks(F::Flags5, 0x1000).calls(&Form::ViewMenusDynamicHelpClick),
    item("ViewMenusTag", u"&Tags").flips(F::Flags4, 0x08000000, R::Interface, 0x80000),
};
const ActionTable kViewMenus = table("ViewMenus", u"&Menus", kViewMenusRows);

// ViewMessage combines a flip with ready(): clicked too early, neither the flag nor the layout
// changes and the mark is put back. Its refresh number is 0, but UpdateLayout() is still called,
// because the kind of refresh decides the call and the number is just its argument.
const ActionRow kViewWindowsRows[] = {
    item("ViewMessage", u"&Message").flips(F::Flags3, 0x20, R::Layout, 0).ready(),
    item("ViewResults", u"&Results").key("F9").ticks(F::Flags40, 0x400).calls(&Form::ViewResultsClick),
};
// ViewMessage in this menu is also the original of a button in the results strip, so the menu bar
// has to be built before that strip.
const ActionTable kViewWindows = table("ViewWindows", u"&Windows", kViewWindowsRows);

// The five inserters are separate bits of one word and can be shown in any combination; 0x3, for
// instance, ticks Tag and CSS together. The User row has a handler, while the other four have
// their marks restored from the flag after a click.
const ActionRow kViewInsertersRows[] = {
    item("ViewTagInserter", u"&Tag Inserter").ticks(F::TextInserterFlags, 0x1).waits(W::TextInserters),
    item("ViewCSSInserter", u"&CSS Inserter").ticks(F::TextInserterFlags, 0x2).waits(W::TextInserters),
    item("ViewPHPInserter", u"&PHP Inserter").ticks(F::TextInserterFlags, 0x1000).waits(W::TextInserters),
    item("ViewUserInserter", u"&User Inserter").ticks(F::TextInserterFlags, 0x2000).calls(&Form::ViewUserInserterClick),
    item("ViewJavaScriptInserter", u"&JavaScript Inserter").ticks(F::TextInserterFlags, 0x4000).waits(W::TextInserters),
    separator(),
    item("ViewInsertersAll", u"&All").waits(W::TextInserters),
    item("ViewInsertersNone", u"&None").waits(W::TextInserters),
};
// Shares its caption with the Options menu's Inserters submenu. The names, ViewInserters and
// OptionsInserters, are what keep the two apart in lookups.
const ActionTable kViewInserters = table("ViewInserters", u"&Inserters", kViewInsertersRows);

// The rows for the three toolbars keep their bits in three different words, Flags2V45, Flags3 and
// Flags40, and refresh the layout. Icon size and locking refresh the interface instead, and the
// number passed differs for the two: 0x8000 and 0x400000.
const ActionRow kViewToolbarsRows[] = {
    submenu("ViewInserters", u"&Inserters", kViewInserters),
    separator(),
    item("ViewToolbarsEditor", u"&Editor").flips(F::Flags2V45, 0x08000000, R::Layout, 0),
    item("ViewToolbarsFile", u"&File").flips(F::Flags3, 0x4000, R::Layout, 0),
    item("ViewToolbarsMain", u"&Main").flips(F::Flags40, 0x4, R::Layout, 0),
    separator(),
    item("ViewToolbarsAll", u"&All").calls(&Form::ViewToolbarsAllClick),
    item("ViewToolbarsNone", u"&None").calls(&Form::ViewToolbarsNoneClick),
    separator(),
    item("ViewToolbarsLargeIcons", u"&Large Icons").flips(F::Flags3, 0x2000, R::Interface, 0x8000),
    item("ViewToolbarsLockToolbars", u"Lock &Toolbars").flips(F::Flags4, 0x4, R::Interface, 0x400000),
};
// The mnemonics of this menu are all different (I, E, F, M, A, N, L, T). Qt opens or runs an item
// directly only while its letter is unique in the menu, so a new row needs a free one.
const ActionTable kViewToolbars = table("ViewToolbars", u"&Toolbars", kViewToolbarsRows);

// The submenus are referred to by address and so have to be declared above this array. First and
// Last Document call handlers named after toolbar buttons, because the editor toolbar's
// FirstTabBtn and LastTabBtn are twins of these rows. View Validation Log shares its handler with
// the Logging submenu of Options.
const ActionRow kViewRows[] = {
    item("ViewFullScreen", u"&Full Screen").key("F11").image("view-fullscreen").tip(u"Switch full screen on or off.").ticks(F::Flags40, 0x800).calls(&Form::ViewFullScreenClick),
    item("ViewStatusBar", u"&Status Bar").flips(F::Flags40, 0x8, R::Layout, 0),
    separator(),
    submenu("ViewEditorSubmenu", u"&Editor", kViewEditor),
    submenu("ViewMenus", u"&Menus", kViewMenus),
    submenu("ViewWindows", u"&Windows", kViewWindows),
    submenu("ViewToolbars", u"&Toolbars", kViewToolbars),
    separator(),
    item("ViewExternalViewer", u"View with Browser/Extern&al Viewer").key("Alt+F8").image("zel-view-external").tip(u"View the current document in the browser.").waits(W::HelpAndTools),
    item("ViewRefreshMainWindow", u"Refresh &Main Window").waits(W::Validation),
    separator(),
    item("ViewPreviousDocument", u"&Previous Document").image("go-previous").calls(&TZELQEForm::ViewPreviousDocumentClick),
    item("ViewNextDocument", u"&Next Document").image("go-next").calls(&TZELQEForm::ViewNextDocumentClick),
    item("ViewFirstDocument", u"F&irst Document").image("go-first").tip(u"Go to the first document.").calls(&TZELQEForm::FirstTabBtnClick),
    item("ViewLastDocument", u"L&ast Document").image("go-last").tip(u"Go to the last document.").calls(&TZELQEForm::LastTabBtnClick),
    separator(),
    item("ViewPreviousMessage", u"Pre&vious Message").key("Alt+Up").image("go-up").waits(W::Validation),
    item("ViewNextMessage", u"Ne&xt Message").key("Alt+Down").image("go-down").waits(W::Validation),
    separator(),
    item("ViewLog", u"&View Validation Log").calls(&Form::OptionsLoggingViewClick),
};

// Tags.
const ActionRow kTimeDateRows[] = {
    item("TagsDateTimeDate", u"Date Only").waits(W::TagsMenu),
    item("TagsDateTimeTime", u"Time Only").waits(W::TagsMenu),
    item("TagsDateTimeDateTime", u"Date then Time").key("Ctrl+Alt+D").waits(W::TagsMenu),
    item("TagsDateTimeTimeDate", u"Time then Date").key("Ctrl+D").waits(W::TagsMenu),
    item("TagsDateTimeDate2", u"Month/Day/Year").waits(W::TagsMenu),
    item("TagsDateTimeDate3", u"Date with Full Names").waits(W::TagsMenu),
    item("TagsDateTimeDateTime2", u"Month/Day/Year Time").waits(W::TagsMenu),
    item("TagsDateTimeDateTime3", u"Date (full names) Time").waits(W::TagsMenu),
    separator(),
    item("TagsDateTimeSetFormat", u"Cu&stomize Time/Date Formats for Above Formats...").waits(W::TagsMenu),
};
// The rows have no tip, and for such rows makeAction() leaves the status tip empty and uses the
// plain caption as tool tip, such as "Month/Day/Year". In this table's title the & stands before
// the slash, which makes / the mnemonic and shows as "Insert Time/Date".
const ActionTable kTimeDate = table("TagsInsertTimeDateSubmenu", u"Insert Time&/Date", kTimeDateRows);

// XHTML111 lacks the Tags prefix the other rows here carry. Lookups compare whole names, so it has
// to be asked for exactly as written.
const ActionRow kDeclarationsRows[] = {
    item("TagsHTML401Strict", u"HTML 4.01 &Strict").waits(W::TagsMenu),
    item("TagsHTML401Transitional", u"HTML 4.01 &Transitional").waits(W::TagsMenu),
    item("TagsHTML401Frameset", u"HTML 4.01 &Frameset").waits(W::TagsMenu),
    separator(),
    item("TagsXHTML10Strict", u"XHTML 1.0 Strict").waits(W::TagsMenu),
    item("TagsXHTML10Transitional", u"XHTML 1.0 Transitional").waits(W::TagsMenu),
    item("TagsXHTML10Frameset", u"XHTML 1.0 Frameset").waits(W::TagsMenu),
    item("TagsXHTMLBasic", u"XHTML Basic Declaration").waits(W::TagsMenu),
    item("XHTML111", u"XHTML 1.1").waits(W::TagsMenu),
    separator(),
    item("TagsXMLDeclaration", u"X&ML 1.0 Declaration").waits(W::TagsMenu),
    item("TagsXMLUTF8Declaration", u"&XML 1.0 Declaration (UTF-8)").waits(W::TagsMenu),
    item("TagsWMLPrologue", u"&WML 1.2 Prologue").waits(W::TagsMenu),
};
// The two XML declarations in this menu differ in their mnemonic: M for the plain one, X for the
// one with UTF-8.
const ActionTable kDeclarations = table("TagsDeclarations", u"&Declarations", kDeclarationsRows);

// The keys are written with the unshifted character. On a US keyboard the first four symbol rows
// follow the character they stand for: Shift with the comma key gives <, with the full stop >,
// with the apostrophe a double quote and with 7 an ampersand.
const ActionRow kEntitiesRows[] = {
    item("TagsEntitiesSpace", u"&Non-breaking Space").key("Shift+Alt+N").waits(W::TagsMenu),
    item("TagsEntitiesDoubleQuote", u"&Double Quote").key("Shift+Alt+'").waits(W::TagsMenu),
    item("TagsEntitiesLessThan", u"&Less Than").key("Shift+Alt+,").waits(W::TagsMenu),
    item("TagsEntitiesGreaterThan", u"&Greater Than").key("Shift+Alt+.").waits(W::TagsMenu),
    item("TagsEntitiesAmpersand", u"&Ampersand").key("Shift+Alt+7").waits(W::TagsMenu),
    item("TagsEntitiesCopyright", u"&Copyright").key("Shift+Alt+C").waits(W::TagsMenu),
    item("TagsEntitiesTrademark", u"&Trademark").key("Shift+Alt+T").waits(W::TagsMenu),
};
// Shift+Alt with 7 is in use in this menu, directly after the six digits the Headings rows take,
// so those two tables have to be read together when a key is added.
const ActionTable kEntities = table("TagsEntities", u"&Entities", kEntitiesRows);

// Captions show the element's name in lower case while the component name has it in capitals.
// Names are compared with case, so TagsFormsFORM is found and TagsFormsForm is not. The option row
// has no & and therefore no mnemonic.
const ActionRow kFormsRows[] = {
    item("TagsFormsFORM", u"&form").waits(W::TagsMenu),
    item("TagsFormsINPUT", u"&input").waits(W::TagsMenu),
    item("TagsFormsOPTION", u"option").waits(W::TagsMenu),
    item("TagsFormsSELECT", u"&select").waits(W::TagsMenu),
    item("TagsFormsTEXTAREA", u"&textarea").waits(W::TagsMenu),
};
const ActionTable kForms = table("TagsForms", u"&Forms", kFormsRows);

const ActionRow kFramesRows[] = {
    item("TagsFramesFRAMESET", u"&frameset").waits(W::TagsMenu),
    item("TagsFramesFRAME", u"f&rame").waits(W::TagsMenu),
    item("TagsFramesIFRAME", u"&iframe").waits(W::TagsMenu),
    item("TagsFramesNOFRAMES", u"&noframes").key("Alt+N").waits(W::TagsMenu),
};
// Alt+N on noframes is one of the plain Alt keys of the Tags tables. None of them uses a mnemonic
// letter of the menu bar (F, E, S, W, A, D, T, V, O, H); a key that did would compete with opening
// that menu.
const ActionTable kFrames = table("TagsFrames", u"F&rames", kFramesRows);

// The digit in the key, in the mnemonic and in the name is the heading level: Shift+Alt+3 belongs
// to TagsHeadingsH3. Level and digit should be changed together.
const ActionRow kHeadingsRows[] = {
    item("TagsHeadingsH1", u"h&1").key("Shift+Alt+1").waits(W::TagsMenu),
    item("TagsHeadingsH2", u"h&2").key("Shift+Alt+2").waits(W::TagsMenu),
    item("TagsHeadingsH3", u"h&3").key("Shift+Alt+3").waits(W::TagsMenu),
    item("TagsHeadingsH4", u"h&4").key("Shift+Alt+4").waits(W::TagsMenu),
    item("TagsHeadingsH5", u"h&5").key("Shift+Alt+5").waits(W::TagsMenu),
    item("TagsHeadingsH6", u"h&6").key("Shift+Alt+6").waits(W::TagsMenu),
};
const ActionTable kHeadings = table("TagsHeadings", u"&Headings", kHeadingsRows);

// The keys of ol, ul and li are Ctrl+Alt with O, U and L. Qt runs neither action when two enabled
// ones in the same window share a key, so a new key has to be checked against the other tables as
// well.
const ActionRow kListsRows[] = {
    item("TagsListsOL", u"&ol").key("Ctrl+Alt+O").waits(W::TagsMenu),
    item("TagsListsUL", u"&ul").key("Ctrl+Alt+U").waits(W::TagsMenu),
    item("TagsListsLI", u"&li").key("Ctrl+Alt+L").waits(W::TagsMenu),
    item("TagsListsDD", u"&dd").waits(W::TagsMenu),
    item("TagsListsDT", u"d&t").waits(W::TagsMenu),
    item("TagsListsMENU", u"&menu").waits(W::TagsMenu),
};
const ActionTable kLists = table("TagsLists", u"&Lists", kListsRows);

const ActionRow kMediaRows[] = {
    item("TagsMediaAPPLET", u"&applet").waits(W::TagsMenu),
    item("TagsMediaEMBED", u"&embed").waits(W::TagsMenu),
    item("TagsMediaOBJECT", u"&object").waits(W::TagsMenu),
    item("TagsMediaBGSOUND", u"&bgsound").waits(W::TagsMenu),
    item("TagsMediaIMG", u"&img").waits(W::TagsMenu),
};
// The component name says just TagsMedia, while the title is Media Embedding; code that wants this
// menu asks for the former.
const ActionTable kMedia = table("TagsMedia", u"&Media Embedding", kMediaRows);

const ActionRow kMetaRows[] = {
    item("TagsMetaAuthor", u"&Author").waits(W::TagsMenu),
    item("TagsMetaCopyright", u"&Copyright").waits(W::TagsMenu),
    item("TagsMetaCSS1", u"CSS1").waits(W::TagsMenu),
    item("TagsMetaCSS2", u"CSS2").waits(W::TagsMenu),
    item("TagsMetaDescription", u"&Description").waits(W::TagsMenu),
    item("TagsMetaKeywords", u"&Keywords").waits(W::TagsMenu),
    item("TagsMetaRSACiRating", u"&RSACi Rating").waits(W::TagsMenu),
};
// T is the mnemonic here, as M already belongs to Media Embedding in the same menu.
const ActionTable kMeta = table("TagsMeta", u"Me&ta Tags", kMetaRows);

// These rows carry neither tip nor key. Their longer explanations are in kTagsHints, matched by
// component name, so a renamed row loses its hint without a compile error.
const ActionRow kTablesRows[] = {
    item("TagsTablesTABLE", u"&table").waits(W::TagsMenu),
    item("TagsTablesTR", u"t&r").waits(W::TagsMenu),
    item("TagsTablesTH", u"t&h").waits(W::TagsMenu),
    item("TagsTablesTD", u"t&d").waits(W::TagsMenu),
    item("TagsTablesCAPTION", u"&caption").waits(W::TagsMenu),
    item("TagsTablesTHEAD", u"th&ead").waits(W::TagsMenu),
    item("TagsTablesTBODY", u"t&body").waits(W::TagsMenu),
    item("TagsTablesTFOOT", u"t&foot").waits(W::TagsMenu),
};
// The name ends in a plural and begins like the rows' names: TagsTables is the menu,
// TagsTablesTABLE the item that stands for the element.
const ActionTable kTables = table("TagsTables", u"Ta&bles", kTablesRows);

const ActionRow kTextRows[] = {
    item("TagsTextACRONYM", u"&acronym").waits(W::TagsMenu),
    item("TagsTextBIG", u"&big").waits(W::TagsMenu),
    item("TagsTextBLINK", u"b&link").waits(W::TagsMenu),
    item("TagsTextCITE", u"&cite").waits(W::TagsMenu),
    item("TagsTextCODE", u"c&ode").waits(W::TagsMenu),
    item("TagsTextDEL", u"&del").waits(W::TagsMenu),
    item("TagsTextDFN", u"df&n").waits(W::TagsMenu),
    item("TagsTextEM", u"&em").waits(W::TagsMenu),
    item("TagsTextINS", u"&ins").waits(W::TagsMenu),
    item("TagsTextKBD", u"&kbd").waits(W::TagsMenu),
    item("TagsTextQ", u"&q").waits(W::TagsMenu),
    item("TagsTextS", u"&s").waits(W::TagsMenu),
    item("TagsTextSAMP", u"samp").waits(W::TagsMenu),
    item("TagsTextSMALL", u"s&mall").waits(W::TagsMenu),
    item("TagsTextSTRIKE", u"strike").waits(W::TagsMenu),
    item("TagsTextSTRONG", u"st&rong").waits(W::TagsMenu),
    item("TagsTextSUB", u"s&ub").waits(W::TagsMenu),
    item("TagsTextSUP", u"su&p").waits(W::TagsMenu),
    item("TagsTextTT", u"&tt").waits(W::TagsMenu),
    item("TagsTextVAR", u"&var").waits(W::TagsMenu),
    separator(),
    item("TagsTextFONT", u"&font").waits(W::TagsMenu),
};
// The separator before the font row splits the menu just for the eye; separators get no action or
// name and cannot be looked up.
const ActionTable kText = table("TagsText", u"Te&xt Formatting", kTextRows);

// Ctrl+B and Ctrl+I sit on b and i, or on strong and em, as the settings
// say (UpdateInterface moves them).
const ActionRow kTagsRows[] = {
    item("TagsInsertAutoEndTag", u"Insert Aut&o End Tag").key("Ctrl+.").waits(W::TagsMenu),
    item("TagsColor", u"Insert &Color").key("Alt+I").waits(W::TagsMenu),
    submenu("TagsInsertTimeDateSubmenu", u"Insert Time&/Date", kTimeDate),
    separator(),
    submenu("TagsDeclarations", u"&Declarations", kDeclarations),
    submenu("TagsEntities", u"&Entities", kEntities),
    submenu("TagsForms", u"&Forms", kForms),
    submenu("TagsFrames", u"F&rames", kFrames),
    submenu("TagsHeadings", u"&Headings", kHeadings),
    submenu("TagsLists", u"&Lists", kLists),
    submenu("TagsMedia", u"&Media Embedding", kMedia),
    submenu("TagsMeta", u"Me&ta Tags", kMeta),
    submenu("TagsTables", u"Ta&bles", kTables),
    submenu("TagsText", u"Te&xt Formatting", kText),
    separator(),
    item("TagsEndTag", u"E&nd Tag </>").key("Alt+.").waits(W::TagsMenu),
    item("TagsStartTag", u"&Start Tag <>").key("Alt+,").waits(W::TagsMenu),
    separator(),
    item("TagsBold", u"&Bold").waits(W::TagsMenu),
    item("TagsItalic", u"&Italic").waits(W::TagsMenu),
    item("TagsUnderline", u"&Underline").key("Ctrl+U").waits(W::TagsMenu),
    item("TagsA", u"&a").key("Ctrl+Alt+A").waits(W::TagsMenu),
    item("TagsBlockquote", u"blockquote").key("Alt+Q").waits(W::TagsMenu),
    item("TagsBreak", u"br").key("Alt+B").waits(W::TagsMenu),
    item("TagsBreakAndNewline", u"br+Ne&wline").key("Ctrl+Return").waits(W::TagsMenu),
    item("TagsCenter", u"center").key("Alt+C").waits(W::TagsMenu),
    item("TagsComment", u"<!-- -->").key("Alt+M").waits(W::TagsMenu),
    item("TagsHorizontalRule", u"hr").key("Alt+R").waits(W::TagsMenu),
    item("TagsParagraph", u"p").key("Alt+P").waits(W::TagsMenu),
};

// Drag and Drop.
const ActionRow kDragAndDropRows[] = {
    item("DragDropUseValidator", u"Use &Validator on Dropped Files").toggleButton().waits(W::DropWindow),
    item("DragDropUseTool", u"Use Selected &Tool on Dropped Files").toggleButton().waits(W::DropWindow),
    separator(),
    item("DragDropViewDragDropWindow", u"&View Drag and Drop Window").ticks(F::Flags40, 0x1000).waits(W::DropWindow),
    item("DragDropOptions", u"&Drag and Drop Options...").waits(W::DropWindow),
    item("DragDropValidatorEngineOptions", u"Validator &Engine Options...").waits(W::DropWindow),
};

// Tools.
const ActionRow kToolsRows[] = {
    item("ToolsSpellCheck", u"S&pell Check...").key("F7").image("tools-check-spelling").tip(u"Spell check the current document.").calls(&Form::ToolsSpellCheckClick),
    item("ToolsSpellCheckAll", u"Spell Check &All...").key("Shift+F7").calls(&Form::ToolsSpellCheckAllClick),
    separator(),
    item("ToolsConvert", u"&Convert Text File Format...").key("Ctrl+F9").waits(W::Validation),
    item("ToolsLowercase", u"Quick &Lowercase Tags").calls(&Form::ToolsLowercaseClick).ready(),
    item("ToolsQuote", u"Quick &Quote Attribute Values").calls(&Form::ToolsQuoteClick),
    item("ToolsStrip", u"Quick &Remove Tags/Extract Text").calls(&Form::ToolsStripClick).ready(),
    item("ToolsUppercase", u"Quick &Uppercase Tags").calls(&Form::ToolsUppercaseClick).ready(),
    item("ToolsTemplate", u"&Template").calls(&Form::ToolsTemplateClick).ready(),
    separator(),
    item("EditWithUltraEdit", u"Edit with UEStudio/&UltraEdit").waits(W::HelpAndTools),
    item("ToolsHelp", u"&Help with Tools").image("help-contents").waits(W::HelpAndTools),
    separator(),
    item("ToolsToolsOptions", u"T&ools Options...").image("preferences-system").calls(&Form::ToolsToolsOptionsClick).ready(),
};

// Options.
const ActionRow kEngineOptionsRows[] = {
    item("OptionsValidatorEngineOptions2", u"Validator &Engine Options...").key("Ctrl+F4").image("preferences-system").waits(W::Validation),
    separator(),
    item("OptionsEnableAccessibilityChecking", u"Enable &Accessibility Checking").toggleButton().calls(&Form::OptionsEnableAccessibilityCheckingClick),
    item("OptionsEnableCSSChecking", u"Enable &CSS Syntax Checking").toggleButton().calls(&Form::OptionsEnableCSSCheckingClick),
    item("OptionsEnableHTMLTidy", u"Enable &HTML Tidy Messages").toggleButton().calls(&Form::OptionsEnableHTMLTidyClick),
    item("OptionsEnableNsgmls", u"Enable &Nsgmls Messages").toggleButton().calls(&Form::OptionsEnableNsgmlsClick),
    item("OptionsEnablePHP", u"Enable &PHP Syntax Messages").toggleButton().calls(&Form::OptionsEnablePHPClick),
    item("OptionsEnableJavaScript", u"Enable &JavaScript Lint Messages").toggleButton().calls(&Form::OptionsEnableJavaScriptClick),
};
// Both the Options menu and the Validate drop-down open this menu, the latter through a linked row
// with this name. Its first item has a 2 at the end of its name since the plain name goes to the
// submenu's own action, which would replace the item in MenuBuilder's lookup. The six toggles name
// no flag, so their marks are not refreshed by tick().
const ActionTable kEngineOptions = table("OptionsValidatorEngineOptions", u"&Validator Engine Options", kEngineOptionsRows,
                                         &Form::OptionsValidatorEngineOptionsPopup);

// Enable Logging is a toggle without a flag; tick() does not touch it. View Log runs the same
// handler as the View menu's log item, so a change to that handler shows in two places.
const ActionRow kLoggingRows[] = {
    item("OptionsLoggingEnable", u"&Enable Logging").toggleButton().calls(&Form::OptionsLoggingEnableClick),
    item("OptionsLoggingView", u"&View Log").calls(&Form::OptionsLoggingViewClick),
    item("OptionsLoggingDelete", u"&Delete Log").calls(&Form::OptionsLoggingDeleteClick),
};
// The opening handler runs before the items are seen, after a ticking pass that finds no flag in
// these rows.
const ActionTable kLogging = table("OptionsLogging", u"&Logging", kLoggingRows, &Form::OptionsLoggingPopup);

// A table needs an array even for a single row, because table() deduces the number of rows from
// it. The digit at the end of the name is part of the key used for lookups.
const ActionRow kConfigurationRows[] = {
    item("SettingsHTMLConfigLoad1", u"&Load...").calls(&Form::SettingsHTMLConfigLoad1Click),
};
// Both names begin with Settings although the submenu sits in the Options menu; the row that
// places it there repeats this name exactly.
const ActionTable kConfiguration = table("SettingsHTMLConfig", u"&Configuration", kConfigurationRows);

// The rows come in pairs, edit and reload, one pair for each of five inserters. Two of them, for
// the Tag Inserter, have longer hints in kTagsHints under the same names.
const ActionRow kInserterOptionsRows[] = {
    item("OptionsTagInserterEdit", u"Edit &Tag Inserter...").waits(W::TextInserters),
    item("OptionsTagInserterReload", u"Reload Tag Inserter").waits(W::TextInserters),
    item("OptionsCSSInserterEdit", u"Edit &CSS Inserter...").waits(W::TextInserters),
    item("OptionsCSSInserterReload", u"Reload CSS Inserter").waits(W::TextInserters),
    item("OptionsPHPInserterEdit", u"Edit &PHP Inserter...").waits(W::TextInserters),
    item("OptionsPHPInserterReload", u"Reload PHP Inserter").waits(W::TextInserters),
    item("OptionsUserInserterEdit", u"Edit &User Inserter...").waits(W::TextInserters),
    item("OptionsUserInserterReload", u"Reload User Inserter").waits(W::TextInserters),
    item("OptionsJavaScriptInserterEdit", u"Edit &JavaScript Inserter...").waits(W::TextInserters),
    item("OptionsJavaScriptInserterReload", u"Reload JavaScript Inserter").waits(W::TextInserters),
};
const ActionTable kInserterOptions = table("OptionsInserters", u"&Inserters", kInserterOptionsRows);

// OptionsWordWrap is the row copied by the toolbar's wrap button, icon and tip included; the View
// menu's wrap row is an item of its own. The mask 0x200000 occurs twice here, for syntax
// highlighting in Options40 and for wrapping at the margin in Flags40, and the two do not affect
// each other.
const ActionRow kOptionsRows[] = {
    item("OptionsLiveSpell", u"Live Spelling").ticks(F::Flags3, 0x80).calls(&Form::OptionsLiveSpellClick),
    item("OptionsSyntaxHighlighting", u"&Syntax Highlighting").ticks(F::Options40, 0x200000).calls(&Form::OptionsSyntaxHighlightingClick),
    item("OptionsWordWrap", u"&Word Wrap").image("zel-word-wrap").tip(u"Wrap long lines.").ticks(F::Flags40, 0x2).calls(&Form::OptionsWordWrapClick),
    item("OptionsWrapAtMargin", u"Wrap at Right &Margin Line").ticks(F::Flags40, 0x200000).calls(&Form::OptionsWrapAtMarginClick),
    separator(),
    item("OptionsEditorOptions", u"&Editor Options...").image("preferences-system").calls(&Form::OptionsEditorOptionsClick),
    item("OptionsSpellChecker", u"S&pelling Options...").calls(&Form::OptionsSpellCheckerClick),
    submenu("OptionsValidatorEngineOptions", u"&Validator Engine Options", kEngineOptions),
    submenu("OptionsLogging", u"&Logging", kLogging),
    submenu("SettingsHTMLConfig", u"&Configuration", kConfiguration),
    submenu("OptionsInserters", u"&Inserters", kInserterOptions),
};

// Help.
const ActionRow kSpecificationsRows[] = {
    item("LinksSpecsHTML401", u"HTML 4.01").waits(W::HelpAndTools),
    item("LinksSpecsHTML5", u"HTML5").waits(W::HelpAndTools),
    item("LinksSpecsXHTML10", u"XHTML 1.0").waits(W::HelpAndTools),
    item("LinksSpecsXHTML11", u"XHTML 1.1").waits(W::HelpAndTools),
    item("LinksSpecsCSS1", u"CSS1").waits(W::HelpAndTools),
    item("LinksSpecsCSS21", u"CSS2.1").waits(W::HelpAndTools),
    item("LinksSpecsCSS3", u"CSS").waits(W::HelpAndTools),
};
// The item LinksSpecsCSS3 is captioned plain CSS, so look it up by name and not by the text on
// screen.
const ActionTable kSpecifications = table("LinksSpecs", u"&Specifications", kSpecificationsRows);

// LinksWCAG10 has a handler already, in contrast to the other items of this table, which wait for
// their feature.
const ActionRow kLinksRows[] = {
    item("LinksZELHome", u"&ZEL Tagwarden Home Page").waits(W::HelpAndTools),
    item("LinksWhatsNew", u"&What's New?").waits(W::HelpAndTools),
    item("LinksRecommendedResources", u"&Recommended Resources").waits(W::HelpAndTools),
    item("LinksReference", u"HTML and CSS Reference").waits(W::HelpAndTools),
    separator(),
    item("LinksWorldWideWebConsortium", u"World Wide We&b Consortium").waits(W::HelpAndTools),
    submenu("LinksSpecs", u"&Specifications", kSpecifications),
    item("LinksWCAG10", u"Web Content Accessibility Guidelines 1.0 (WCAG)").calls(&Form::LinksWCAG10Click),
    item("LinksWCAG20", u"Web Content Accessibility Guidelines 2.0 (WCAG)").waits(W::HelpAndTools),
    item("LinksSection508Accessibility", u"Section 508 Accessibility").waits(W::HelpAndTools),
};
// Placed in the Help menu; the component name is LinksMenu, whereas its items start with Links
// alone.
const ActionTable kLinks = table("LinksMenu", u"&Links", kLinksRows);

// HelpContents and HelpCheckVersion are copied by the Help button and its drop-down. The twins
// drop the key, so Ctrl+F1 stays with the menu item and does not become ambiguous.
const ActionRow kHelpRows[] = {
    item("HelpContents", u"&Help Contents").key("Ctrl+F1").image("help-contents").tip(u"Show the help contents.").waits(W::HelpAndTools),
    item("HelpOnline", u"O&nline Help Contents").waits(W::HelpAndTools),
    item("HelpOnlineChecker", u"Online Checking &Service").tip(u"Check a page with the online checking service.").waits(W::HelpAndTools),
    item("HelpGettingStarted", u"&Getting Started").waits(W::HelpAndTools),
    item("HelpStartupTips", u"Startup Tips").calls(&Form::HelpStartupTipsClick),
    separator(),
    item("HelpCheckVersion", u"&Check for Updates...").image("system-software-update").waits(W::UpdateCheck),
    item("CopyProgramInfoToClipboard", u"Copy Program Info to Clipboard").waits(W::HelpAndTools),
    submenu("LinksMenu", u"&Links", kLinks),
    separator(),
    item("HelpAboutZEL", u"&About ZEL Tagwarden").image("help-about").waits(W::HelpAndTools),
};

// The action made for a menu title is stored under the row's name and the menu itself under the
// table's name. The two are the same here, so action("MainFileSubmenu") and
// menu("MainFileSubmenu") both find something, but not the same object.
const ActionTable kFile = table("MainFileSubmenu", u"&File", kFileRows, &Form::MainFileSubmenuPopup);
// The name ends in a digit, as do those of Search and Tools; the row in the menu bar table spells
// it the same way.
const ActionTable kEdit = table("Edit1", u"&Edit", kEditRows);
const ActionTable kSearch = table("Search1", u"&Search", kSearchRows);
// The opening handler belongs to the top menu. The nested menus of View tick their own rows when
// they open, and of these the Editor submenu has an opening handler as well.
const ActionTable kView = table("MainViewSubmenu", u"Vie&w", kViewRows, &Form::MainViewSubmenuPopup);
// The editor pop-up's Insert item links to this menu by name. As a result MenuBuilder::finish()
// also adds its actions to the window, nested ones included, which keeps keys such as Ctrl+Alt+A
// working although the menu has two entrances.
const ActionTable kTags = table("TagsMenu", u"T&ags", kTagsRows);
const ActionTable kDragAndDrop = table("DragAndDropMenu", u"&Drag and Drop", kDragAndDropRows);
// Runs its own handler on opening. Spell Check and Spell Check All in this menu are the originals
// of the twins in the spelling drop-down.
const ActionTable kTools = table("Tools1", u"&Tools", kToolsRows, &Form::Tools1Popup);
const ActionTable kOptions = table("Options", u"&Options", kOptionsRows);
// The menu is called HelpAbout and the About item inside it HelpAboutZEL; the shorter name does
// not lead to the item.
const ActionTable kHelp = table("HelpAbout", u"&Help", kHelpRows);

// The Validate menu is the Validate button's drop-down (MenuBuilder makes
// it before the tables, under the button's name).
const ActionRow kMenuBarRows[] = {
    submenu("MainFileSubmenu", u"&File", kFile),
    submenu("Edit1", u"&Edit", kEdit),
    submenu("Search1", u"&Search", kSearch),
    submenu("MainViewSubmenu", u"Vie&w", kView),
    submenu("TagsMenu", u"T&ags", kTags),
    submenu("DragAndDropMenu", u"&Drag and Drop", kDragAndDrop),
    submenu("Tools1", u"&Tools", kTools),
    linked("ValidateMenu", u"&Validate", "ValidateBigBtn"),
    submenu("Options", u"&Options", kOptions),
    submenu("HelpAbout", u"&Help", kHelp),
};
// fillMenuBar() goes through the rows alone, so this name and caption do not reach the bar. The
// order of the rows is the order of the titles from left to right. Most twins in the toolbars copy
// rows found below this table, so the bar has to be filled before the toolbars are built.
const ActionTable kMenuBar = table("EditorMainMenuSPX", u"Editor Main Menu", kMenuBarRows);

// Toolbars.
const ActionRow kSpellDropDownRows[] = {
    twin("SpellCheckBtnSpellCheck", "ToolsSpellCheck"),
    twin("SpellCheckBtnSpellCheckAll", "ToolsSpellCheckAll"),
    twin("SpellCheckBtnOptions", "OptionsSpellChecker"),
};
// The twins copy caption, icon, tip and handler from the Tools and Options menus, but not the key:
// F7 remains with ToolsSpellCheck. The drop-down is built together with its button and needs no
// link by name.
const ActionTable kSpellDropDown = table("SpellCheckBtnMenu", u"Spell Check", kSpellDropDownRows);

// ValidateBigBtn is both the name of this button and the name of the menu it drops down. That is
// no conflict, as actions and menus are looked up separately. The menu is attached in finish(),
// which expects it to be registered by then; the spelling button's menu is made on the spot
// instead.
const ActionRow kMainToolbarRows[] = {
    item("ValidateBigBtn", u"&Validate").image("zel-validate").tip(u"Validate (check syntax) current document.").waits(W::Validation).withDropDownOf("ValidateBigBtn"),
    separator(),
    twin("EditUndoBtn", "EditUndo"),
    twin("EditRedoBtn", "EditRedo"),
    separator(),
    twin("EditCutBtn", "EditCut"),
    twin("EditCopyBtn", "EditCopy"),
    twin("EditPasteBtn", "EditPaste"),
    separator(),
    twin("SearchFindBtn", "SearchFind"),
    twin("SearchReplaceBtn", "SearchReplace"),
    separator(),
    twin("SpellCheckBtnItem", "ToolsSpellCheck").withDropDown(&kSpellDropDown),
};

const ActionRow kReloadDropDownRows[] = {
    twin("FileReloadAllBtn", "FileReloadAll"),
};
// Holds a single twin, Reload All. The button that opens it reloads the current document when
// clicked, so the arrow is the way to the wider command.
const ActionTable kReloadDropDown = table("FileReloadBtnMenu", u"Reload", kReloadDropDownRows);

// TBItem10 is the print preview twin; its name gives no hint of that. The linked row shares the
// Print Options menu of the File menu and does not build a second one, so toggles changed in one
// place show in the other.
const ActionRow kPrintDropDownRows[] = {
    twin("FilePrintSubmenuBtn", "FilePrint"),
    twin("TBItem10", "FilePrintPreview"),
    linked("FilePrintBtnOptions", u"Print &Options", "FilePrintOptionsSubmenu"),
};
const ActionTable kPrintDropDown = table("FilePrintBtnMenu", u"Print", kPrintDropDownRows);

// The first twin has the same original as the button it hangs under, so a click on the button and
// this entry lead to the same command.
const ActionRow kHelpDropDownRows[] = {
    twin("HelpContentsBtn", "HelpContents"),
    twin("HelpContentsBtnCheckForNewVersion", "HelpCheckVersion"),
};
const ActionTable kHelpDropDown = table("HelpBtnMenu", u"Help", kHelpDropDownRows);

// Just the fixed part of the menu. The separator marks off whatever code adds underneath; as long
// as nothing follows it, QMenu does not draw it.
const ActionRow kOpenDropDownRows[] = {
    linked("FileOpenBtnRecentFolders", u"Open from Recent Fol&der...", "FileOpenFromRecentFolder"),
    separator(),
};
// The opening handler fires for this drop-down, not for the recent folders menu inside it, which
// has a handler of its own.
const ActionTable kOpenDropDown = table("FileOpenBtnMenu", u"Open", kOpenDropDownRows, &Form::FileOpenBtnMenuPopup);

// New borrows an existing menu by name, while Open, Reload, Print and Help bring drop-downs of
// their own. A twin takes its drop-down from its own row and never from the original, so giving
// the menu item one would not change the button.
const ActionRow kFileToolbarRows[] = {
    twin("FileNewBtn", "FileNew").withDropDownOf("FileNewFromTemplate"),
    twin("FileOpenBtn", "FileOpen").withDropDown(&kOpenDropDown),
    twin("FileOpenFromTheWebBtn", "FileOpenFromTheWeb"),
    twin("FileCloseBtn", "FileClose"),
    twin("FileReloadBtn", "FileReload").withDropDown(&kReloadDropDown),
    separator(),
    twin("FileSaveBtn", "FileSave"),
    twin("FileSaveAllBtn", "FileSaveAll"),
    separator(),
    twin("FilePrintBtn", "FilePrint").withDropDown(&kPrintDropDown),
    separator(),
    twin("HelpBtn", "HelpContents").withDropDown(&kHelpDropDown),
};

// The gutter button is an item and not a twin of ViewGutter, with its own caption, picture and
// tip. It flips the same bit, 0x100 of Flags40, with the same refresh; if one of the two changes,
// the other has to follow or they act differently on one setting. ValidateBtn is likewise an item,
// without the drop-down of the large button.
const ActionRow kEditorToolbarRows[] = {
    twin("FileCloseSmallBtn", "FileClose"),
    twin("ViewExternalBtn", "ViewExternalViewer"),
    separator(),
    twin("ViewLineNumbersBtn", "ViewLineNumbers"),
    twin("OptionsWordWrapBtn", "OptionsWordWrap"),
    twin("LineHighlightButton", "ViewLineHighlighting"),
    item("ViewGutterBtn", u"Gutter").image("zel-gutter").tip(u"Show or hide the gutter.").flips(F::Flags40, 0x100, R::Layout, 4),
    twin("ViewSymbolsBtn", "ViewSpecialSymbols"),
    twin("ViewSplitViewBtn", "ViewSplitView"),
    twin("ViewHorzSplitBtn", "ViewHorzSplit"),
    separator(),
    twin("SpellCheckSmallBtn", "ToolsSpellCheck"),
    item("ValidateBtn", u"Validate").image("zel-validate").tip(u"Validate (check syntax) current document.").waits(W::Validation),
    separator(),
    item("IndentBtn", u"Indent").image("format-indent-more").tip(u"Indent the selected lines.").waits(W::Editing),
    item("UnindentBtn", u"Unindent").image("format-indent-less").tip(u"Unindent the selected lines.").waits(W::Editing),
    separator(),
    twin("ViewFullScreenBtn", "ViewFullScreen"),
    separator(),
    twin("FirstTabBtn", "ViewFirstDocument"),
    twin("LastTabBtn", "ViewLastDocument"),
};

// The name becomes the toolbar's objectName, by which QMainWindow recognises toolbars in a saved
// state. After a rename a state stored earlier would no longer place this toolbar; the same holds
// for the two below.
const ActionTable kMainToolbar = table("MainToolbarSPX", u"Main Toolbar", kMainToolbarRows);
const ActionTable kFileToolbar = table("FileToolbarSPX", u"File Toolbar", kFileToolbarRows);
// Its flag buttons are not reached by the ticking that happens when a menu opens. MenuBuilder
// lists toolbar actions in toolbarActions(), so that their marks can be refreshed separately.
const ActionTable kEditorToolbar = table("EditorToolbarSPX", u"Editor Toolbar", kEditorToolbarRows);

// Pop-up menus.
const ActionRow kCaseRows[] = {
    item("EditorPopupLowercase", u"Change to &Lowercase").waits(W::Editing),
    item("EditorPopupUppercase", u"Change to &Uppercase").waits(W::Editing),
    item("EditorPopupInvertCase", u"&Invert Case").waits(W::Editing),
    item("EditorPopupCapitalize", u"Capitalize").waits(W::Editing),
    separator(),
    item("EditorPopupConvertToEntities", u"&Change <>&& to Entities").waits(W::Editing),
    item("ConvertToReferences", u"Change All to References").waits(W::Editing),
    item("EditorPopupChangeReferencesToChars", u"Change References to Chars").waits(W::Editing),
};
// The last two rows wait for the Tags menu's code, unlike the six above them, so this submenu does
// not come to life in one go.
const ActionRow kRemoveRows[] = {
    item("EditorPopupRemoveTags", u"&Tags").waits(W::Editing),
    item("EditorPopupRemoveAllBlankLines", u"&All Blank Lines").waits(W::Editing),
    item("EditorPopupRemoveEveryOtherLineBreak", u"&Double Line Breaks").waits(W::Editing),
    item("EditorPopupRemoveDuplicateLines", u"D&uplicate Nonempty Lines").waits(W::Editing),
    item("EditorPopupWhitespaceAtLineEnds", u"&Whitespace at Line Ends").waits(W::Editing),
    item("EditorPopupWhitespaceChars", u"W&hitespace Characters").waits(W::Editing),
    item("EditorPopupRemoveLineBreaks", u"&Line Breaks").waits(W::TagsMenu),
    item("EditorPopupRemoveExtraBlankLines", u"E&xtra Blank Lines").waits(W::TagsMenu),
};
const ActionTable kRemove = table("EditorPopupRemove", u"&Remove", kRemoveRows);
// These names start with EditPopup, whereas the submenu that holds them is EditorPopupSortLines.
// Both spellings are used as lookup keys and must not be evened out on one side alone.
const ActionRow kSortRows[] = {
    item("EditPopupSortLinesCaseAscending", u"Case Sensitive Ascending").waits(W::Editing),
    item("EditPopupSortLinesCaseDescending", u"Case Sensitive Descending").waits(W::Editing),
    item("EditPopupSortLinesNoCaseAscending", u"Case Insensitive Ascending").waits(W::Editing),
    item("EditPopupSortLinesNoCaseDescending", u"Case Insensitive Descending").waits(W::Editing),
};
const ActionTable kSort = table("EditorPopupSortLines", u"&Sort Lines", kSortRows);
// The & inside the angle brackets is a mnemonic mark, so "in <&li> ... </li>" is shown as "in <li>
// ... </li>". A literal ampersand would have to be doubled, as in the entity row of the case
// commands.
const ActionRow kEncloseRows[] = {
    item("EditorPopupEncloseInLI", u"in <&li> ... </li>").waits(W::TagsMenu),
    item("EditorPopupEncloseInP", u"in <&p> ... </p>").waits(W::TagsMenu),
    item("EditorPopupEncloseInCustomElement", u"in a &Custom Element...").waits(W::Search),
    separator(),
    item("EditorPopupEndInBR", u"End Lines in <&br>").waits(W::TagsMenu),
};
// Its rows depend on two different features: the custom element waits for the search code, the
// others for the Tags menu.
const ActionTable kEnclose = table("EditorPopupEncloseLines", u"&Enclose Lines", kEncloseRows);
// The Selection submenu, shared by the editor's pop-up and the Edit menu.
const ActionRow kSelectionSubmenuRows[] = {
    kCaseRows[0], kCaseRows[1], kCaseRows[2], kCaseRows[3], kCaseRows[4], kCaseRows[5], kCaseRows[6], kCaseRows[7],
    separator(),
    submenu("EditorPopupRemove", u"&Remove", kRemove),
    submenu("EditorPopupSortLines", u"&Sort Lines", kSort),
    submenu("EditorPopupEncloseLines", u"&Enclose Lines", kEnclose),
    separator(),
    item("EditorPopupHelp", u"&Help").image("help-contents").waits(W::TagsMenu),
};
// The eight case rows are copied in by index, with number 4 being their separator. A row added to
// kCaseRows does not show up here until it is listed too, and inserting one in the middle shifts
// the others. The Edit menu's Selection item links to this menu by name.
const ActionTable kSelection = table("EditorPopupSelection", u"Se&lection", kSelectionSubmenuRows);

// Made without rows and without an opening handler, so nothing in these tables fills it. Code that
// adds the entries can get the menu by this name from MenuBuilder::menu().
const ActionTable kToggleBookmark = emptyTable("EditorPopupToggleBookmark", u"&Toggle Bookmark");
const ActionTable kGotoBookmark = emptyTable("EditorPopupGotoBookmark", u"&Go to Bookmark");

// No row here has a key: Ctrl+X, Ctrl+S and the like belong to the menu bar's items, and a second
// action with the same key would make it ambiguous. Save, Reload, Close, Select All and Go to Line
// call the same handlers as those items but are separate rows, so a ready() added to one must be
// added to the other for both to behave alike.
const ActionRow kEditorPopupRows[] = {
    item("EditorPopupCut", u"Cu&t").image("edit-cut").waits(W::Editing),
    item("EditorPopupCopy", u"&Copy").image("edit-copy").waits(W::Editing),
    item("EditorPopupPaste", u"&Paste").image("edit-paste").waits(W::Editing),
    item("EditorPopupSelectAll", u"Select &All").image("edit-select-all").calls(&Form::EditSelectAllClick).ready(),
    separator(),
    submenu("EditorPopupSelection", u"Se&lection", kSelection),
    linked("EditorPopupInsert", u"&Insert", "TagsMenu"),
    separator(),
    submenu("EditorPopupToggleBookmark", u"&Toggle Bookmark", kToggleBookmark),
    submenu("EditorPopupGotoBookmark", u"&Go to Bookmark", kGotoBookmark),
    separator(),
    linked("EditorPopupValidate", u"&Validate", "ValidateBigBtn"),
    item("EditorPopupSpellCheck", u"S&pell Check").tip(u"Spell check selected text.").calls(&Form::EditorPopupSpellCheckClick),
    item("TBXItem5", u"&Go to Line/Char...").image("go-jump").calls(&Form::EditGoToLineClick),
    separator(),
    item("EditorPopupIndent", u"&Indent").image("format-indent-more").waits(W::Editing),
    item("EditorPopupUnindent", u"&Unindent").image("format-indent-less").waits(W::Editing),
    separator(),
    item("EditorPopupOpenFile", u"&Open File").calls(&Form::EditorPopupOpenFileClick).ready(),
    item("EditorPopupReload", u"&Reload").calls(&TZELQEForm::FileReloadClick),
    item("EditorPopupSave", u"&Save").calls(&Form::FileSaveClick).ready(),
    item("EditorPopupClose", u"&Close").calls(&TZELQEForm::FileCloseClick),
};
// Besides serving the editor, this table is where the Selection menu gets built. Without it, the
// Edit menu's Selection item would find no menu in finish().
const ActionTable kEditorPopup = table("EditorPopupMenu", u"Editor", kEditorPopupRows);

// Select All waits for the end of start-up and Print does not, exactly as in the Edit and File
// menus whose handlers they call.
const ActionRow kGenericPopupRows[] = {
    item("GenericMemoPopupCut", u"Cu&t").waits(W::Editing),
    item("GenericMemoPopupCopy", u"&Copy").waits(W::Editing),
    item("GenericMemoPopupPaste", u"&Paste").waits(W::Editing),
    separator(),
    item("GenericMemoPopupSelectAll", u"Select &All").calls(&Form::EditSelectAllClick).ready(),
    separator(),
    item("GenericMemoPopupPrint", u"&Print...").calls(&Form::FilePrintClick),
};
// The opening handler is given the chance to prepare the items on each opening; none of them has a
// flag for tick() to read.
const ActionTable kGenericPopup = table("GenericEditViewPopup", u"View", kGenericPopupRows, &Form::GenericEditViewPopupPopup);

const ActionRow kStatusBarPopupRows[] = {
    item("HideStatusBar", u"&Hide Status Bar").calls(&Form::HideStatusBarClick),
};
// The single item has a handler of its own, while the View menu's Status Bar item flips bit 0x8 of
// Flags40 directly.
const ActionTable kStatusBarPopup = table("StatusBarPopupMenu", u"Status Bar", kStatusBarPopupRows);

// The second name contains the first one's wording with Selected added; they are two independent
// items and not variants of one toggle.
const ActionRow kResultsCopyRows[] = {
    item("ResultsPopupCopyToClipboardInText", u"In &Text Format").waits(W::Validation),
    item("ResultsPopupCopySelectedToClipboardInText", u"&Selected Message Only").waits(W::Validation),
};
const ActionTable kResultsCopy = table("ResultsPopupCopyToClipboard", u"&Copy Messages to Clipboard", kResultsCopyRows);

// Validate opens the shared Validate menu and is no command itself. Hiding the window goes through
// a different handler from the close button in the results strip, so a change to one does not
// reach the other.
const ActionRow kResultsPopupRows[] = {
    linked("ResultsPopupValidateHTML", u"&Validate", "ValidateBigBtn"),
    separator(),
    submenu("ResultsPopupCopyToClipboard", u"&Copy Messages to Clipboard", kResultsCopy),
    separator(),
    item("HideResultsWindow", u"&Hide Results Window").calls(&Form::HideResultsWindowClick),
    separator(),
    item("ResultsListRefresh", u"&Refresh View").waits(W::Validation),
    item("ResultsListClear", u"&Clear Results").waits(W::Validation),
};
const ActionTable kResultsPopup = table("ResultsPopupMenu", u"Results", kResultsPopupRows);

// The close button calls the handler of the View menu's Results item. The message window button is
// a twin of ViewMessage and so inherits its flag, its layout refresh and its wait for start-up.
// The last two buttons show bits 0x200 and 0x2000 of Flags2V45 without flipping them.
const ActionRow kResultsButtonRows[] = {
    item("ResultsWindowCloseBtn", u"Close Results Window").image("window-close").calls(&Form::ViewResultsClick),
    separator(),
    twin("ResultsWindowMsgWindowBtn", "ViewMessage"),
    item("ResultsWindowMsgSingleClickBtn", u"Single Click Goes to Message").image("zel-single-click").ticks(F::Flags2V45, 0x200).waits(W::Validation),
    item("ResultsWindowSelectBtn", u"Select Message Text").image("edit-select-all").ticks(F::Flags2V45, 0x2000).waits(W::Validation),
};
// Not listed among the toolbars below, as it is handed out by a function of its own; a loop over
// kToolbars does not build it.
const ActionTable kResultsButtons = table("ResultsButtonStrip", u"Results", kResultsButtonRows);

// Begins with a separator because these rows are meant to go below entries the menu already has.
// The results message item flips its bit with no refresh at all: 0x800000 in Flags4 changes, the
// mark follows, and no layout or interface update is run.
const ActionRow kValidateFixedRows[] = {
    separator(),
    item("ValidateCurrentItem", u"Validate &Current Document").key("F6").image("zel-validate").tip(u"Validate (check syntax) current document.").waits(W::Validation),
    item("ValidateAllItem", u"Validate &All Open Documents").key("Alt+F6").image("zel-validate-all").tip(u"Validate (check syntax) all open documents.").waits(W::Validation),
    separator(),
    item("TopStyleItem", u"Validate Style Sheet with TopStyle").image("zel-validate").tip(u"Validate (check syntax) the current style sheet using TopStyle Pro (requires TopStyle Pro).").waits(W::HelpAndTools),
    separator(),
    item("ValidateAllMessageItem", u"Display 'Validate All' Results Message").tip(u"Displays a message dialog with the results of a 'validate all' operation.").flips(F::Flags4, 0x800000, R::None, 0),
    linked("ValidateEngineOptionsItem", u"&Validator Engine Options", "OptionsValidatorEngineOptions").image("preferences-system"),
};
// When the rows are added with MenuBuilder::appendRows(), the name, caption and opening handler
// given here are not used: that function reads the rows alone. Registering a menu and connecting
// its handler happen in buildMenu(), so a menu made elsewhere needs both done for it.
const ActionTable kValidateFixed = table("ValidateBigBtn", u"&Validate", kValidateFixedRows, &Form::ValidateBigBtnPopup);

// The twins in these toolbars and in their drop-downs copy rows from the menu bar and none from
// another toolbar. The toolbars can therefore change places here, as long as the bar comes first.
const ActionTable *const kToolbars[] = {&kMainToolbar, &kFileToolbar, &kEditorToolbar};
// These tables contain no twins and so do not depend on the menu bar having been built. They do
// contain linked rows and a menu linked from elsewhere, which is why they must be built before
// finish().
const ActionTable *const kPopups[] = {&kEditorPopup, &kGenericPopup, &kStatusBarPopup, &kResultsPopup};

// Component names for which the tables above have no row; asking MenuBuilder for one of them after
// building these tables gives null. A name that gets a row has to leave this list, or the two
// contradict each other.
const char *const kAbsent[] = {
    "ToolsBatchWizard", "ToolsTidyProfilesSubmenu", "ToolsTidy", "ToolsTidyNoDialog", "ViewEditorMainTabs",
    "ViewLinkInfoPanel", "ViewStructure", "ViewOpenDocuments", "ViewShell1", "ViewShell2",
    "ViewWindowsResultsWindowTabs", "ViewWebBrowser", "ViewRefreshShellWindows", "ViewPreviousResultsPage",
    "ViewNextResultsPage", "ResultsPopupTabs", "OptionsOfflineMode", "OptionsHTMLConfigurationEditor",
    "OptionsBeginnerMode", "OptionsEditConfigurationFiles", "LinksSupport", "EditorPopupValidateWithWizard",
    "ResultsPopupValidateWithWizard", "ResultsPopupLinks", "ResultsPopupOptions", "ResultsWindowShowToolTips",
    "ViewShell1Btn", "ViewBrowserBtn", "TidyBtn", "TidyBtnSep", "SearchExcludeWBSource", "DragDropBatchWizard",
    "DragDropHTMLConfigurationEditor", "Quindle", "OpenedListView", "OpenDockablePanelSPX",
    "StructureDockablePanelSPX", "Shell1DockablePanelSPX", "Shell2DockablePanelSPX", "WebBrowserPanelSPX",
    "ScratchSheet", "StylesSheet", "StructureSheet", "LinksSheet", "LineSheet", "GroupedSheet",
    "AccessibilitySheet", "BrowserSheet",
};

// Kept apart from the rows, and MenuBuilder does not read it: the caller has to apply the texts to
// the actions. Date formats, declarations and entities have no entry, so they keep their caption
// as tool tip. The last four entries are not tags at all, and those for the two Validate buttons
// repeat the tip already in their rows. A name that matches no action is not detected by the
// compiler.
const ItemHint kTagsHints[] = {
    {"TagsStartTag", u"Start tag."},
    {"TagsEndTag", u"Close/end tag."},
    {"TagsBold", u"Render as bold text style."},
    {"TagsItalic", u"Render as italic text style."},
    {"TagsUnderline", u"Deprecated in HTML 4.01. Render underlined text."},
    {"TagsA", u"Anchor."},
    {"TagsParagraph", u"Start a new paragraph. Insert with optional end tag."},
    {"TagsHeadingsH1", u"Heading 1. Most important heading (largest heading font)."},
    {"TagsHeadingsH2", u"Heading 2."},
    {"TagsHeadingsH3", u"Heading 3."},
    {"TagsHeadingsH4", u"Heading 4."},
    {"TagsHeadingsH5", u"Heading 5."},
    {"TagsHeadingsH6", u"Heading 6. Least important heading (smallest heading font)."},
    {"TagsTablesTABLE", u"Insert a table."},
    {"TagsTablesTR", u"Table row."},
    {"TagsTablesTH", u"Table header cell."},
    {"TagsTablesTD", u"Table data cell."},
    {"TagsTablesCAPTION", u"Table caption."},
    {"TagsTablesTHEAD", u"Table header row group."},
    {"TagsTablesTBODY", u"Table body row group."},
    {"TagsTablesTFOOT", u"Table footer row group."},
    {"TagsFormsFORM", u"Insert a form; the action attribute is required."},
    {"TagsFormsINPUT", u"Form input control."},
    {"TagsFormsOPTION", u"Option of a select list."},
    {"TagsFormsSELECT", u"Selection list."},
    {"TagsFormsTEXTAREA", u"Multi-line text input."},
    {"TagsFramesFRAMESET", u"Frameset: divides the window into frames."},
    {"TagsFramesFRAME", u"A frame of a frameset."},
    {"TagsFramesIFRAME", u"Inline frame."},
    {"TagsFramesNOFRAMES", u"Content shown when frames are not supported."},
    {"TagsListsOL", u"Ordered (numbered) list."},
    {"TagsListsUL", u"Unordered (bulleted) list."},
    {"TagsListsLI", u"List item."},
    {"TagsListsDD", u"Definition description."},
    {"TagsListsDT", u"Definition term."},
    {"TagsListsMENU", u"Menu list."},
    {"TagsMediaAPPLET", u"Deprecated in HTML 4.01. Java applet."},
    {"TagsMediaEMBED", u"Embedded content."},
    {"TagsMediaOBJECT", u"Generic embedded object."},
    {"TagsMediaBGSOUND", u"Not standard HTML. Background sound."},
    {"TagsMediaIMG", u"Image; the alt attribute is required."},
    {"TagsMetaAuthor", u"Meta tag naming the author."},
    {"TagsMetaCopyright", u"Meta tag with the copyright notice."},
    {"TagsMetaCSS1", u"Meta tag declaring CSS as the style sheet language."},
    {"TagsMetaCSS2", u"Meta tag declaring CSS2 as the style sheet language."},
    {"TagsMetaDescription", u"Meta tag with the page's description."},
    {"TagsMetaKeywords", u"Meta tag with the page's keywords."},
    {"TagsMetaRSACiRating", u"Meta tag with a PICS content rating label."},
    {"TagsTextACRONYM", u"Acronym."},
    {"TagsTextBIG", u"Render as large text."},
    {"TagsTextBLINK", u"Not standard HTML. Blinking text."},
    {"TagsTextCITE", u"Citation."},
    {"TagsTextCODE", u"Computer code fragment."},
    {"TagsTextDEL", u"Deleted text."},
    {"TagsTextDFN", u"Defining instance of a term."},
    {"TagsTextEM", u"Emphasis (use strong for stronger emphasis)."},
    {"TagsTextINS", u"Inserted text."},
    {"TagsTextKBD", u"Text to be entered by the user."},
    {"TagsTextQ", u"Short inline quotation."},
    {"TagsTextS", u"Deprecated in HTML 4.01. Strike-through text."},
    {"TagsTextSAMP", u"Sample program output."},
    {"TagsTextSMALL", u"Render as small text."},
    {"TagsTextSTRIKE", u"Deprecated in HTML 4.01. Strike-through text."},
    {"TagsTextSTRONG", u"Stronger emphasis (use em for weaker emphasis)."},
    {"TagsTextSUB", u"Subscript."},
    {"TagsTextSUP", u"Superscript."},
    {"TagsTextTT", u"Render as teletype or monospaced text."},
    {"TagsTextVAR", u"Instance of a variable or program argument."},
    {"TagsTextFONT", u"Deprecated in HTML 4.01. Font change."},
    {"TagsBlockquote", u"Long quotation."},
    {"TagsBreak", u"Forced line break."},
    {"TagsBreakAndNewline", u"Forced line break, then a new line in the document."},
    {"TagsCenter", u"Deprecated in HTML 4.01. Centered block."},
    {"TagsComment", u"Comment."},
    {"TagsHorizontalRule", u"Horizontal rule."},
    {"OptionsTagInserterEdit", u"Edit the configuration file to make your own changes to the Tag Inserter."},
    {"OptionsTagInserterReload", u"Delete the Tag Inserter and recreate it to reread its configuration."},
    {"ValidateBigBtn", u"Validate (check syntax) current document."},
    {"ValidateBtn", u"Validate (check syntax) current document."},
};

}

// Hands out a reference to a table that lives until the program ends. That lifetime is needed,
// because actions and menus keep the addresses of their rows and tables for later clicks and
// openings.
const ActionTable &menuBarTable()
{
    return kMenuBar;
}

// The span covers pointers and not tables, so it is cheap to copy, and the tables keep the single
// address that MenuBuilder holds on to.
std::span<const ActionTable *const> toolbarTables()
{
    return kToolbars;
}

// Building these is what registers the Selection menu, so a caller has to go through them before
// calling finish().
std::span<const ActionTable *const> popupMenuTables()
{
    return kPopups;
}

// One of its rows is a twin of a View menu row, so the menu bar's table has to be built before
// this one.
const ActionTable &resultsButtonTable()
{
    return kResultsButtons;
}

// Intended for a menu that exists already under the name ValidateBigBtn; four other places in the
// tables refer to that menu by name.
const ActionTable &validateFixedTable()
{
    return kValidateFixed;
}

// The entries are plain C strings; compare their text, not their addresses.
std::span<const char *const> absentFeatureItems()
{
    return kAbsent;
}

// Each entry pairs a component name with its text. An action can be missing for a name, in which
// case MenuBuilder::action() gives null, so check before setting the hint.
std::span<const ItemHint> tagsMenuHints()
{
    return kTagsHints;
}
