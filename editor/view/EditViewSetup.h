// Preparing editor views and edit documents for the editor: what a view
// does by its kind, its gutter bars, shown symbols, tab and indent widths,
// fonts and colours from the editor options and interface settings, the
// switch of a view to another document, and the look of the document tab
// bars. Free functions over views the caller owns; the settings objects are
// the program's and outlive every view. What the main window binds to a
// view (its focus, status, command and document-changed handlers, its
// pop-up menus) it binds itself; these only prepare what they are given.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class EditDocument;
class LineColouring;
class QMenu;
class QTabBar;
class QTabWidget;
class QsciScintilla;
class interfaceclass;
class prgconfigclass;

enum EditViewKind : int {
    // The two document views of the main window.
    DocumentViewKind = 0,
    StructureViewKind = 1,
    // The results window's message view: read only, wrapped, no tab key.
    MessageViewKind = 2,
};

// Kind 0 views get the line colours (LineColouring.h); kind 0 and 2 take
// popup as their context menu (null: none). True when the options' tab or
// indent width was refused and both were set to 4 and 1: the caller then
// refreshes the interface's option controls.
bool SetupEditView(QsciScintilla *view, int kind, prgconfigclass &options, QMenu *popup = nullptr);

// What a new edit document is given.
struct FileTypeScheme {
    QString syntaxScheme;
    int parserKind = 0;
};
enum : int {
    // The default schemes (colour "default", the syntax scheme of file
    // type 1, none for plain text).
    DocumentDefaultSchemes = 0x1,
    // changed() is sent.
    DocumentNotifiesChanges = 0x40,
};
void SetupEditDocument(EditDocument *document, int flags, const interfaceclass &ui,
                       const std::function<std::optional<FileTypeScheme>(int number)> &fileTypeByNumber = {});

// Shows the document in the view, inside one update, with precise scroll
// bars (Scintilla's tracking of the widest line) only for a document of at
// most EditorPreciseScrollbarsMaxSize characters. The view's flash entries
// go first (colouring may be null). The caller then resets its last typed
// character and its dynamic-help position. False without a view or document.
bool AttachDocumentToView(QsciScintilla *view, EditDocument *document, const interfaceclass &ui,
                          prgconfigclass &options, LineColouring *colouring = nullptr);

enum : int {
    ViewBarsAll = 0,
    ViewBarsGutter = 1,
    ViewBarsSymbols = 2,
    ViewBarsWidths = 3,
};
// ViewBarsAll: the other three in order. True as for SetupEditView when the
// widths were refused.
bool ApplyViewBars(QsciScintilla *view, int part, const interfaceclass &ui, prgconfigclass &options);
// Tab and indent widths from the options; a width below 1 or above 256 is
// refused and both become 4 and 1 (true then).
bool ApplyTabAndIndentWidths(QsciScintilla &view, prgconfigclass &options);

enum : int {
    DocumentViewFont = 0x1,
    MessageViewFont = 0x4,
};
// resultsFont: the results window's font, for MessageViewFont (one point
// larger in the message view).
void SetViewFont(QsciScintilla *view, int flags, const prgconfigclass &options, const QFont &resultsFont = QFont());

enum : int {
    // The document tab bars, at construction (also applies TabBarColour).
    DocumentTabBar = 0x1,
    TabBarColour = 0x2,
};
// -1 without a control, else 0. A tab bar's tabs are the document list's
// order: they cannot be dragged.
int SetupTabControl(QTabBar *tabBar, int flags, QMenu *popup = nullptr);
int SetupTabControl(QTabWidget *tabWidget, int flags, QMenu *popup = nullptr);
