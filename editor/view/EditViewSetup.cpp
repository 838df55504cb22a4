/*
 * Turns options and interface flags into Scintilla and Qt settings for views, edit documents and
 * tab bars. A view is first prepared by kind, then given a document, bars and fonts, and the later
 * steps can be repeated when settings change. What has to last between calls hangs on the widget
 * itself: a LineNumberBar child that refits the number margin, and a property holding the current
 * pop-up menu. Colours and fonts go through the default style, which is then copied to the other
 * styles, so the order of those steps matters.
 */
#include "editor/view/EditViewSetup.h"

#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditorShortcuts.h"
#include "editor/view/LineColouring.h"
#include "editor/view/TextPositions.h"
#include "util/ui/WindowsColor.h"

#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace {

using Sci = QsciScintillaBase;

// The values are Scintilla's margin numbers. Loops up to MarginCount cover margins 0 to 4, and
// those starting at FirstUnusedMargin cover 3 and 4.
enum Margin : int {
    LineNumberMargin = 0,
    BookmarkMargin = 1,
    FoldMargin = 2,
    // Breakpoint and custom bars: never shown.
    FirstUnusedMargin = 3,
    MarginCount = 5,
};

constexpr int kLineNumberLeftPadding = 4;
constexpr char kPopupProperty[] = "zelPopupMenu";
// The translucence of the caret's line, so that a flashing or message line
// under the caret still shows its colour.
constexpr int kCaretLineAlpha = 80;
constexpr long kUntrackedScrollWidth = 2000;

// Keeps the line-number bar as wide as the largest line number needs, with
// its paddings, as lines come and go.
class LineNumberBar : public QObject {
public:
    explicit LineNumberBar(QsciScintilla *view) : QObject(view), view_(view)
    {
        setObjectName(QStringLiteral("LineNumberBar"));
        connect(view, &QsciScintilla::linesChanged, this, &LineNumberBar::fit);
    }

    // The bar is found by its object name among the view's direct children and made on first use.
    // The view is its parent and deletes it, so callers keep no pointer, and a view has one bar
    // however often its settings are applied.
    static LineNumberBar &of(QsciScintilla *view)
    {
        auto *bar = view->findChild<LineNumberBar *>(QStringLiteral("LineNumberBar"), Qt::FindDirectChildrenOnly);
        return bar ? *bar : *new LineNumberBar(view);
    }

    void show(bool on, int rightPadding)
    {
        on_ = on;
        rightPadding_ = rightPadding;
        fit();
    }

    void fit()
    {
        if (!on_) {
            view_->setMarginWidth(LineNumberMargin, 0);
            return;
        }
        // The width is measured on a run of nines as long as the line count, with at least two
        // digits so that short texts do not make the bar jump. For 1234 lines "9999" is measured,
        // for 7 lines "99"; the left padding of 4 and the right padding are then added.
        const QByteArray digits(qMax(2, int(QByteArray::number(view_->lines()).size())), '9');
        // Scintilla keeps a few pixels of its own after the numbers.
        const long width = view_->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, digits.constData());
        view_->setMarginWidth(LineNumberMargin, int(width) + kLineNumberLeftPadding + rightPadding_);
    }

private:
    QsciScintilla *view_;
    bool on_ = false;
    int rightPadding_ = 0;
};

// The menu replaces the widget's own context menu (Scintilla's, for a view).
void usePopup(QWidget *widget, QMenu *popup)
{
    if (!popup)
        return;
    // A valid property also marks the signal as already connected. A second call therefore only
    // swaps the menu; connecting again would open it twice for one click.
    const bool connected = widget->property(kPopupProperty).isValid();
    widget->setProperty(kPopupProperty, QVariant::fromValue(QPointer<QMenu>(popup)));
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    if (connected)
        return;
    // The menu is read from the property at the time of the click, so the latest one is used. If
    // it has been destroyed meanwhile, the QPointer is null and nothing opens.
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget](const QPoint &at) {
        if (QMenu *menu = widget->property(kPopupProperty).value<QPointer<QMenu>>())
            menu->popup(widget->mapToGlobal(at));
    });
}

void setStyleColours(QsciScintilla *view, int style, uint32_t fore, uint32_t back)
{
    // Scintilla takes colours as 0xBBGGRR; the mask drops whatever the top byte holds.
    view->SendScintilla(Sci::SCI_STYLESETFORE, style, long(fore & 0xFFFFFF));
    view->SendScintilla(Sci::SCI_STYLESETBACK, style, long(back & 0xFFFFFF));
}

// The fold bar's lines and boxes black, their signs white.
void blackFoldLines(QsciScintilla *view)
{
    // The loop relies on Scintilla numbering its seven fold markers consecutively, from 25 to 31.
    for (int marker = int(Sci::SC_MARKNUM_FOLDEREND); marker <= int(Sci::SC_MARKNUM_FOLDEROPEN); ++marker) {
        view->setMarkerForegroundColor(Qt::white, marker);
        view->setMarkerBackgroundColor(Qt::black, marker);
    }
}

void setViewColours(QsciScintilla *view, uint32_t fore, uint32_t back, uint32_t lineNumbers)
{
    setStyleColours(view, Sci::STYLE_DEFAULT, fore, back);
    // This copies the default style, font included, over the other styles. The default colours
    // must be set before it and the line-number colours after it, or the gutter would lose its
    // own.
    view->SendScintilla(Sci::SCI_STYLECLEARALL);
    const QColor gutter = view->palette().color(QPalette::Window);
    setStyleColours(view, Sci::STYLE_LINENUMBER, lineNumbers, windowsColorFromColor(gutter));
    view->setFoldMarginColors(gutter, gutter);
    blackFoldLines(view);
}

void setDefaultFont(QsciScintilla *view, const QFont &font)
{
    view->SendScintilla(Sci::SCI_STYLESETFONT, Sci::STYLE_DEFAULT, font.family().toUtf8().constData());
    // A font sized in pixels reports a point size of -1, and 10 points are used instead. Scintilla
    // wants hundredths of a point here, so 10.5 is sent as 1050.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    view->SendScintilla(Sci::SCI_STYLESETSIZEFRACTIONAL, Sci::STYLE_DEFAULT, long(points * int(Sci::SC_FONT_SIZE_MULTIPLIER)));
    view->SendScintilla(Sci::SCI_STYLESETWEIGHT, Sci::STYLE_DEFAULT, long(font.bold() ? Sci::SC_WEIGHT_BOLD : Sci::SC_WEIGHT_NORMAL));
    view->SendScintilla(Sci::SCI_STYLESETITALIC, Sci::STYLE_DEFAULT, long(font.italic()));
    view->SendScintilla(Sci::SCI_STYLESETUNDERLINE, Sci::STYLE_DEFAULT, long(font.underline()));
}

}

bool ApplyTabAndIndentWidths(QsciScintilla &view, prgconfigclass &options)
{
    // The widths come from the settings file: out of range they are the
    // refused case, never handed to the view.
    auto usable = [](int width) { return width >= 1 && width <= 256; };
    bool refused = false;
    // One bad width replaces both: a tab width of 300 with an indent of 2 gives 4 and 1. The pair
    // is written back to the options, so a following call with the same options finds valid widths
    // and returns false.
    if (!usable(options.tabWidth) || !usable(options.indentWidth)) {
        options.tabWidth = 4;
        options.indentWidth = 1;
        refused = true;
    }
    view.setTabWidth(options.tabWidth);
    view.setIndentationWidth(options.indentWidth);
    return refused;
}

// A structure view passes both kind branches untouched: it gets neither popup nor line-colour
// markers, only the common settings. The result is that of the width check, so false also stands
// for a null view.
bool SetupEditView(QsciScintilla *view, int kind, prgconfigclass &options, QMenu *popup)
{
    if (!view)
        return false;
    view->setUtf8(true);
    TextPositions index(*view);
    ReleaseShortcuts(*view, EditorWindowShortcuts());
    if (kind == MessageViewKind) {
        // Messages only: no gutter.
        for (int margin = 0; margin < MarginCount; ++margin)
            view->setMarginWidth(margin, 0);
        view->setReadOnly(true);
        view->setWrapMode(QsciScintilla::WrapWord);
        view->SendScintilla(Sci::SCI_SETHSCROLLBAR, 0L);
        usePopup(view, popup);
    } else if (kind == DocumentViewKind) {
        DefineLineColourMarkers(*view, options);
        usePopup(view, popup);
    }
    const bool refused = ApplyTabAndIndentWidths(*view, options);
    setViewColours(view, options.fontColor, options.backgroundColor, options.lineNumberColor);
    view->setAutoCompletionSource(QsciScintilla::AcsNone);
    // A threshold of -1 keeps QScintilla from opening a completion list by itself while the user
    // types.
    view->setAutoCompletionThreshold(-1);
    view->SendScintilla(Sci::SCI_SETSCROLLWIDTHTRACKING, 1L);
    // The margins past the fold bar are never shown.
    for (int margin = FirstUnusedMargin; margin < MarginCount; ++margin)
        view->setMarginWidth(margin, 0);
    return refused;
}

void SetupEditDocument(EditDocument *document, int flags, const interfaceclass &ui,
                       const std::function<std::optional<FileTypeScheme>(int number)> &fileTypeByNumber)
{
    if (!document)
        return;
    // The flag only switches notification on; a call without it leaves an earlier setting as it
    // was.
    if (flags & DocumentNotifiesChanges)
        document->notifiesChanges = true;
    document->maxLineLengthToParse = ui.editorMaxLineLengthToParse;
    // Without the flag, without a lookup function or when file type 1 is unknown, both schemes
    // keep their present values.
    if ((flags & DocumentDefaultSchemes) && fileTypeByNumber)
        if (std::optional<FileTypeScheme> type = fileTypeByNumber(1)) {
            document->colourScheme = QStringLiteral("default");
            // Parser kind 8 is plain text: no syntax scheme.
            document->syntaxScheme = type->parserKind == 8 ? QString() : type->syntaxScheme;
        }
}

bool AttachDocumentToView(QsciScintilla *view, EditDocument *document, const interfaceclass &ui,
                          prgconfigclass &options, LineColouring *colouring)
{
    if (!view || !document)
        return false;
    // This has to come before the switch. Removal repaints a highlighted line only while the view
    // still shows the entry's document, and after ShowEditDocument that comparison would fail.
    if (colouring)
        colouring->flashLines().RemoveFlashLinesOfView(view);
    // The limit is inclusive: a document of exactly that many characters still gets precise scroll
    // bars.
    const bool precise = document->characterCount() <= ui.editorPreciseScrollbarsMaxSize;
    // The earlier state is kept and put back, so a caller that has already turned updates off does
    // not find them on again.
    const bool updates = view->updatesEnabled();
    view->setUpdatesEnabled(false);
    ShowEditDocument(*view, document);
    // Tracking only ever widens: start it afresh for this document. Without
    // it the bar keeps Scintilla's usual width.
    view->SendScintilla(Sci::SCI_SETSCROLLWIDTH, precise ? 1L : kUntrackedScrollWidth);
    view->SendScintilla(Sci::SCI_SETSCROLLWIDTHTRACKING, long(precise));
    // Scintilla keeps the widths with the document.
    ApplyTabAndIndentWidths(*view, options);
    view->setUpdatesEnabled(updates);
    return true;
}

bool ApplyViewBars(QsciScintilla *view, int part, const interfaceclass &ui, prgconfigclass &options)
{
    if (!view)
        return false;
    if (part == ViewBarsAll || part == ViewBarsGutter) {
        // With the fold bar shown, that bar separates numbers from text and the right padding is
        // 0. Without it the numbers get 7 pixels instead.
        const bool folding = (ui.flags4 & 0x400) != 0;
        LineNumberBar::of(view).show((ui.flags40 & 0x80) != 0, folding ? 0 : 7);
        view->setFolding(folding ? QsciScintilla::BoxedTreeFoldStyle : QsciScintilla::NoFoldStyle, FoldMargin);
        view->setMarginType(BookmarkMargin, QsciScintilla::SymbolMargin);
        view->setMarginWidth(BookmarkMargin, (ui.flags4 & 0x800) ? 16 : 0);
        for (int margin = FirstUnusedMargin; margin < MarginCount; ++margin)
            view->setMarginWidth(margin, 0);
        // setFolding gives the markers colours of its own.
        blackFoldLines(view);
    }
    if (part == ViewBarsAll || part == ViewBarsSymbols) {
        const bool symbols = (ui.flags2V45 & 0x8) != 0;
        view->setWhitespaceVisibility(symbols ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
        view->setEolVisibility(symbols);
        // The wrap symbol: at the end of a wrapped line's text and on the
        // line-number bar beside its continuation.
        if (ui.flags3 & 0x100)
            view->setWrapVisualFlags(QsciScintilla::WrapFlagByText, QsciScintilla::WrapFlagInMargin);
        else
            view->setWrapVisualFlags(QsciScintilla::WrapFlagNone);
    }
    // Only this part can report refused widths; the gutter or symbols part alone ends in false.
    if (part == ViewBarsAll || part == ViewBarsWidths)
        return ApplyTabAndIndentWidths(*view, options);
    return false;
}

void SetViewFont(QsciScintilla *view, int flags, const prgconfigclass &options, const QFont &resultsFont)
{
    if (!view)
        return;
    if (flags & MessageViewFont) {
        QFont font = resultsFont;
        // The fallback of 9 covers fonts sized in pixels. A 9 point results font gives 10 points
        // in the message view.
        font.setPointSizeF((font.pointSizeF() > 0 ? font.pointSizeF() : 9.0) + 1);
        // The font must precede the colours: it is set on the default style only, and
        // setViewColours then spreads it to the others.
        setDefaultFont(view, font);
        setViewColours(view, options.fontColor, options.backgroundColor, options.lineNumberColor);
    }
    if (flags & DocumentViewFont) {
        setDefaultFont(view, options.editorFont);
        setViewColours(view, options.fontColor, options.backgroundColor, options.lineNumberColor);
        view->SendScintilla(Sci::SCI_SETCARETLINEBACK, long(options.selectedLineBgColor & 0xFFFFFF));
        view->SendScintilla(Sci::SCI_SETCARETLINEBACKALPHA, long(kCaretLineAlpha));
        // A new font changes the width of the digits, and no linesChanged signal announces that,
        // so the margin is measured again. If line numbers are off, fit leaves it at 0.
        LineNumberBar::of(view).fit();
    }
}

int SetupTabControl(QTabBar *tabBar, int flags, QMenu *popup)
{
    if (!tabBar)
        return -1;
    if (flags & DocumentTabBar) {
        while (tabBar->count() > 0)
            tabBar->removeTab(0);
        tabBar->setMovable(false);
        tabBar->setShape(QTabBar::RoundedSouth);
        tabBar->setAttribute(Qt::WA_Hover);
        tabBar->setFocusPolicy(Qt::NoFocus);
        tabBar->setUsesScrollButtons(true);
        tabBar->setExpanding(false);
        tabBar->setDrawBase(true);
        usePopup(tabBar, popup);
        // Adding the flag here makes the next block run too, so a document tab bar is always
        // coloured.
        flags |= TabBarColour;
    }
    if (flags & TabBarColour) {
        QPalette palette = tabBar->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Light));
        tabBar->setPalette(palette);
        tabBar->setAutoFillBackground(true);
    }
    return 0;
}

int SetupTabControl(QTabWidget *tabWidget, int flags, QMenu *popup)
{
    if (!tabWidget)
        return -1;
    if (flags & DocumentTabBar) {
        // QTabWidget::clear removes the pages without deleting them; they still belong to whoever
        // made them. The tab bar's own loop then finds nothing left to remove.
        tabWidget->clear();
        tabWidget->setTabPosition(QTabWidget::South);
    }
    return SetupTabControl(tabWidget->tabBar(), flags, popup);
}
