/*
 * Brings the main window in line with the interface settings. UpdateLayout is the full pass: it
 * applies the view settings, then toolbars, full screen, ticks and split view, and calls
 * UpdateInterface for refresh steps picked by flag bits. The pass does nothing until layoutReady
 * is set in the program's state, and it clears that flag while it works. The results panel's
 * height lives in horzSplit1Position, which showing, hiding and dragging the splitter all update.
 * Stored dock positions should be restored before sizeMessageWindow, since it decides by them
 * whether a default width is due.
 */
#include "editor/window/WindowLayout.h"

#include "editor/document/fileinfoclass.h"
#include "editor/files/TemplatesMenu.h"
#include "editor/options/WrapAtMargin.h"
#include "editor/program/ProductNames.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/MenuBuilder.h"
#include "editor/window/TZELQEForm.h"
#include "editor/window/WindowViews.h"
#include "editor/view/LineColouring.h"
#include "platform/Utf.h"
#include "util/JXRegistryExW.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <string>

namespace {

constexpr int kMinimumResultsHeight = 150;
constexpr double kMostResultsShare = 0.85;
// The value under Editor\Interface that keeps the toolbar positions.
constexpr char16_t kPositionsValue[] = u"ToolbarPositions";
// Leads the stored value and is also handed to each saveState and restoreState. Raising it makes
// restorePositions ignore everything stored under the earlier number.
constexpr int kPositionsVersion = 1;

// The null test comes first because the state is read through the pointer. Once this answers
// false, callers such as UpdateLayout use Program() without testing it again.
bool refused()
{
    prgclass *program = Program();
    return !program || program->state->exiting || QCoreApplication::closingDown();
}

bool has(uint32_t word, uint32_t mask)
{
    return (word & mask) != 0;
}

}

WindowLayout::WindowLayout(TZELQEForm &form) : form_(form) {}

void WindowLayout::applyViewSettings()
{
    const interfaceclass &ui = form_.ui();
    const prgconfigclass &options = form_.options();
    for (QsciScintilla *view : {form_.LMDEdit1, form_.LMDEdit2}) {
        view->setEdgeMode(has(ui.flags40, 0x200) ? QsciScintilla::EdgeLine : QsciScintilla::EdgeNone);
        view->setEdgeColumn(options.rightMargin);
        view->setBackspaceUnindents(has(ui.flags40, 0x4000000));
        // The conditional binds more loosely than the bit-or, so a clear 0x20000 gives both
        // virtual space options together, and a set one gives none.
        view->SendScintilla(QsciScintillaBase::SCI_SETVIRTUALSPACEOPTIONS,
                            has(ui.flags40, 0x20000) ? QsciScintillaBase::SCVS_NONE
                                                     : QsciScintillaBase::SCVS_USERACCESSIBLE |
                                                           QsciScintillaBase::SCVS_RECTANGULARSELECTION);
        view->setIndentationsUseTabs(has(ui.flags40, 0x20000000));
        view->setAutoIndent(has(ui.flags40, 0x800000));
        view->setCaretLineVisible(has(ui.flags4, 0x100000));
        // Keeping trailing blanks on Enter (Flags3 0x1) is looked at as each
        // line breaks (TrailingBlanks): Scintilla has no such setting.
        view->setWrapMode(has(ui.flags40, 0x2) ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
        // Wrapping at the margin needs word wrap as well: with 0x200000 set but 0x2 clear, false
        // is passed.
        ApplyWrapAtMargin(*view, has(ui.flags40, 0x2) && has(ui.flags40, 0x200000), options.rightMargin);
    }
    // The wrap symbol on the line-number bar comes with the gutter bars.
    ApplyViewBars(form_);
}

// Answers 2 when refused, 1 when minimized and 0 otherwise, also when the layout is not ready yet.
// Flag 4 stops after the view settings and ticks, 1 skips remembering the window's place, and 2
// adds the whole UpdateInterface set at the end. The view settings are applied even to a minimized
// window.
int WindowLayout::UpdateLayout(int flags)
{
    prgclass *program = Program();
    if (refused())
        return 2;
    volatileclass &state = *program->state;
    if (!state.layoutReady)
        return 0;
    applyViewSettings();
    if (flags & 4) {
        UpdateMenuChecks();
        return 0;
    }
    if (form_.isMinimized())
        return 1;

    // The earlier state is put back at the end instead of plain true, so a caller that had already
    // switched updates off keeps them off.
    const bool updates = form_.updatesEnabled();
    form_.setUpdatesEnabled(false);
    // The scheme follows settings the layout's callers may have changed;
    // flag 0x10 spares it.
    if (!(flags & 0x10))
        if (DocumentTabs *tabs = MainDocumentTabs())
            if (fileinfoclass *current = tabs->GetCurrentFile())
                current->AssignScheme();
    // A nested UpdateLayout, reached from events the steps below cause, now returns 0 at once. No
    // return may be added between here and the end, or the layout would stay switched off.
    state.layoutReady = false;
    // Bit 0x800 records the normal bounds, which has to happen before applyFullScreen can change
    // the window's geometry.
    if (!(flags & 1))
        UpdateInterface(0x800);

    const interfaceclass &ui = form_.ui();
    form_.MainToolbarSPX->setVisible(has(ui.flags40, 0x4));
    form_.FileToolbarSPX->setVisible(has(ui.flags3, 0x4000));
    form_.EditorToolbarSPX->setVisible(has(ui.flags2V45, 0x08000000));
    form_.MessagePanelSPX->setVisible(has(ui.flags3, 0x20));
    UpdateInterface(0x2000000);

    applyFullScreen();
    UpdateMenuChecks();
    // Comes after the full-screen change because the split is worked out from the splitter's
    // current size. Passing false keeps the sizes of a split that is already showing in the right
    // direction.
    applySplitView(false);

    if (flags & 2)
        UpdateInterface(1);
    form_.setUpdatesEnabled(updates);
    state.layoutReady = true;
    return 0;
}

// Moves the window into or out of full screen when the setting and fullScreenState differ; 1 means
// full screen. Uses Program() untested, so it may only run after the refused() check in
// UpdateLayout.
void WindowLayout::applyFullScreen()
{
    volatileclass &state = *Program()->state;
    const interfaceclass &ui = form_.ui();
    if (has(ui.flags40, 0x800)) {
        // Taken only on the way in: 2 is maximized, 1 minimized, 0 normal. On a later pass the
        // window is already full screen and would no longer tell its former state.
        if (state.fullScreenState == 0)
            state.stateBeforeFullScreen = form_.isMaximized() ? 2 : form_.isMinimized() ? 1 : 0;
        form_.TBXStatusBar->hide();
        SafeSetActiveControl(&form_, form_.CurrentEditView);
        if (state.fullScreenState != 1) {
            // Set before the window changes, so that a RememberFormPosition reached from the
            // resulting events sees 1 and does not record full-screen bounds as normal ones.
            state.fullScreenState = 1;
            form_.showFullScreen();
        }
        // In full screen the results panel needs 0x1 besides its usual 0x400; outside it 0x400
        // alone decides.
        ShowResultsPanel(has(ui.flags40, 0x1) && has(ui.flags40, 0x400) ? 1 : 0, 0);
        return;
    }
    if (state.fullScreenState == 1) {
        switch (state.stateBeforeFullScreen) {
        case 2: form_.showMaximized(); break;
        case 1: form_.showMinimized(); break;
        default: form_.showNormal(); break;
        }
    }
    form_.TBXStatusBar->setVisible(has(ui.flags40, 0x8));
    ShowResultsPanel(has(ui.flags40, 0x400) ? 1 : 0, 0);
    // Cleared last: while the window is being brought back, RememberFormPosition still sees 1 and
    // records no passing size.
    state.fullScreenState = 0;
}

void WindowLayout::applySplitView(bool again)
{
    const interfaceclass &ui = form_.ui();
    QSplitter &both = *form_.BothLMDEditsPanel;
    if (!has(ui.flags40, 0x8000)) {
        // isHidden() tells the panel's own state, so the test also holds while the window itself
        // is not on screen.
        if (!form_.LMDEdit2Panel->isHidden()) {
            form_.LMDEdit2Panel->hide();
            SafeSetFocus(form_.LMDEdit1);
            // Also while the window is not active, when no focus event
            // comes: the hidden view is no longer the one commands act on.
            form_.LMDEditEnter(form_.LMDEdit1);
        }
        return;
    }
    const Qt::Orientation orientation = has(ui.flags40, 0x400000) ? Qt::Vertical : Qt::Horizontal;
    // An unchanged split is left alone, so ordinary layout passes do not undo a divider the user
    // has dragged. With again set, the ratio is applied afresh.
    if (!again && !form_.LMDEdit2Panel->isHidden() && both.orientation() == orientation)
        return;
    both.setOrientation(orientation);
    form_.LMDEdit2Panel->show();
    // Before the window is laid out the sizes are weights: the splitter
    // shares its place by them.
    int extent = orientation == Qt::Vertical ? both.height() : both.width();
    if (extent < 100)
        extent = 10000;
    // With an extent of 801, a ratio of 0.5 and a handle of 5, the first view gets 400 (truncated)
    // and the second 396. With the stand-by extent of 10000 the same ratio gives 5000 and 4995 as
    // weights.
    const int first = int(double(ui.splitRatio) * double(extent));
    both.setSizes({first, std::max(0, extent - first - both.handleWidth())});
}

// In an area 600 high, 100 becomes 150, 550 becomes 510 and 300 stays. The minimum is tested first
// and without looking at the area.
int WindowLayout::boundedResultsHeight(int height) const
{
    if (height < kMinimumResultsHeight)
        return kMinimumResultsHeight;
    const int area = form_.EditorAndResultsPanel->height();
    if (kMostResultsShare * double(area) < double(height))
        return int(kMostResultsShare * double(area));
    return height;
}

// A positive show opens the panel, 0 hides it, and a negative one sizes it again only if it is
// already open. Flag 1 carries the step out even when the panel is already in the wanted state.
// The answer is 0 in each case.
int WindowLayout::ShowResultsPanel(int show, int flags)
{
    if (refused())
        return 0;
    QWidget &panel = *form_.ResultsPanel;
    interfaceclass &ui = form_.ui();
    const bool shown = !panel.isHidden();
    if (show < 0) {
        if (!shown)
            return 0;
        show = 1;
        flags |= 1;
    }
    if (show == 0) {
        if (shown || (flags & 1)) {
            // The height is kept before hiding, and only from a panel that was open, so the next
            // opening finds the size the user left.
            if (shown)
                ui.horzSplit1Position = panel.height();
            panel.hide();
        }
        return 0;
    }
    if (shown && !(flags & 1))
        return 0;
    panel.show();
    ui.horzSplit1Position = boundedResultsHeight(ui.horzSplit1Position);
    QSplitter &area = *form_.EditorAndResultsPanel;
    // The handle takes part of the height: 600 with a handle of 5 leaves 595, so a stored 200
    // gives sizes of 395 and 200.
    const int total = area.height() - area.handleWidth();
    area.setSizes({std::max(0, total - ui.horzSplit1Position), ui.horzSplit1Position});
    fitMessageWindow();
    return 0;
}

// Stores the dragged height within its bounds, and pushes the splitter back only when the bounds
// changed it. A hidden panel is skipped, so its height cannot overwrite the stored one.
void WindowLayout::resultsSplitterMoved()
{
    if (refused() || form_.ResultsPanel->isHidden())
        return;
    interfaceclass &ui = form_.ui();
    const int height = boundedResultsHeight(form_.ResultsPanel->height());
    ui.horzSplit1Position = height;
    if (height != form_.ResultsPanel->height()) {
        QSplitter &area = *form_.EditorAndResultsPanel;
        const int total = area.height() - area.handleWidth();
        area.setSizes({std::max(0, total - height), height});
    }
}

void WindowLayout::UpdateMenuChecks()
{
    const MenuBuilder &menus = *form_.menus_;
    for (QAction *a : menus.toolbarActions())
        menus.tick(*a);
    // The horizontal split command has a meaning only while split view (0x8000) is on.
    if (QAction *horizontal = menus.action("ViewHorzSplitBtn"))
        horizontal->setEnabled(has(form_.ui().flags40, 0x8000));
}

void WindowLayout::setToolbarLock(bool locked)
{
    for (QToolBar *toolbar : {form_.MainToolbarSPX, form_.FileToolbarSPX, form_.EditorToolbarSPX})
        toolbar->setMovable(!locked);
}

// Fills the menu once: InterfaceUpdateBit marks it as done and is not cleared here. If the program
// or the menu does not exist yet the bit stays clear, so a later call can still fill it.
void WindowLayout::buildTemplatesMenu()
{
    prgclass *program = Program();
    QMenu *menu = form_.menu("FileNewFromTemplate");
    if (!program || !menu || program->state->hasRunState(InterfaceUpdateBit))
        return;
    program->state->runStateFlags |= InterfaceUpdateBit;
    FillTemplatesMenu(*menu, form_.action("FileNew"));
}

// Runs the step of each bit set, in the order below, and answers 2 when refused, otherwise 0. Bit
// 0x1 stands for the common set; the validate drop-down (0x20), the templates menu (0x2000) and
// the repaint (0x4000000) are outside it and must be asked for by their own bits.
int WindowLayout::UpdateInterface(int flags)
{
    if (refused())
        return 2;
    if (flags & 1)
        flags |= 0x2 | 0x4 | 0x8 | 0x80 | 0x200 | 0x800 | 0x1000 | 0x8000 | 0x40000 | 0x80000 | 0x100000 | 0x200000 |
                 0x400000 | 0x1000000 | 0x2000000;
    const interfaceclass &ui = form_.ui();
    const prgconfigclass &options = form_.options();
    MenuBuilder &menus = *form_.menus_;
    auto tickButton = [&menus](const char *name) {
        if (QAction *a = menus.action(name))
            menus.tick(*a);
    };

    if (flags & 0x8000) {
        const int size = has(ui.flags3, 0x2000) ? 24 : 16;
        for (QToolBar *toolbar : {form_.MainToolbarSPX, form_.FileToolbarSPX})
            toolbar->setIconSize(QSize(size, size));
    }
    if (flags & 0x20)
        form_.RebuildValidateDropDown();
    if (flags & 0x2000)
        buildTemplatesMenu();
    if (flags & 0x2)
        for (QsciScintilla *view : {form_.LMDEdit1, form_.LMDEdit2})
            view->setEdgeColumn(options.rightMargin);
    if (flags & 0x4)
        RefreshSchemesOfDocuments(form_, 1);
    if (flags & 0x8) {
        // A font that fails must not stop the steps after it. An exception leaving here would also
        // make UpdateLayout skip restoring layoutReady and the window's updates.
        try {
            SetViewFonts(form_, DocumentViewFonts);
            SetViewFonts(form_, MessageViewFonts);
        } catch (...) {
        }
    }
    if (flags & 0x80) {
        prgclass *program = Program();
        form_.LineHighlighting = has(options.optionFlags, 0x20000000) && program && !program->state->exiting;
        form_.lineColouring().SetLineHighlighting(form_.LineHighlighting, {form_.LMDEdit1, form_.LMDEdit2});
        RefreshSchemesOfDocuments(form_, 2);
    }
    if (flags & 0x200)
        tickButton("ResultsWindowMsgSingleClickBtn");
    if (flags & 0x80)
        UpdateMenuChecks();
    if (flags & 0x800)
        RememberFormPosition();
    if (flags & 0x1000)
        tickButton("ResultsWindowSelectBtn");
    if (flags & 0x40000) {
        const bool strongAndEm = has(ui.flags3, 0x4000000);
        const QKeySequence bold(QStringLiteral("Ctrl+B")), italic(QStringLiteral("Ctrl+I"));
        auto keys = [&menus](const char *name, const QKeySequence &key) {
            if (QAction *a = menus.action(name))
                a->setShortcut(key);
        };
        keys("TagsTextSTRONG", strongAndEm ? bold : QKeySequence());
        keys("TagsTextEM", strongAndEm ? italic : QKeySequence());
        keys("TagsBold", strongAndEm ? QKeySequence() : bold);
        keys("TagsItalic", strongAndEm ? QKeySequence() : italic);
    }
    if (flags & 0x80000) {
        if (QAction *a = menus.action("DragAndDropMenu"))
            a->setVisible(has(ui.flags4, 0x1));
        if (QAction *a = menus.action("TagsMenu"))
            a->setVisible(has(ui.flags4, 0x08000000));
    }
    if (flags & 0x100000)
        RestyleTabControls(form_);
    if (flags & 0x200000) {
        try {
            const QString name = QString::fromUtf16(ui.resultsWindowFontName.getString());
            QFont font = form_.ResultsPageControl->font();
            if (!name.isEmpty())
                font.setFamily(name);
            // The size follows the stored name, not the family in use: an empty name keeps the
            // current family and gets 8 points.
            const bool segoe = name.compare(QLatin1String("Segoe UI"), Qt::CaseInsensitive) == 0;
            font.setPointSize(segoe ? 9 : 8);
            // Must come before SetViewFonts, which hands this control's font to the message view.
            form_.ResultsPageControl->setFont(font);
            // The results rows' tree views belong to the pages this build
            // lacks.
            SetViewFonts(form_, MessageViewFonts);
        } catch (...) {
        }
    }
    // Bit 0x08000000 overrides the lock setting. Loading and saving positions pass 0x8400000 to
    // make the toolbars movable, then 0x400000 alone to apply the setting again.
    if (flags & 0x400000)
        setToolbarLock(has(ui.flags4, 0x4) && !(flags & 0x08000000));
    if (flags & 0x1000000) {
        // The spell checker's live spelling follows Flags3 0x80 once there
        // is a spell checker.
    }
    if (flags & 0x2000000)
        tickButton("ResultsWindowMsgWindowBtn");
    if (flags & 0x4000000)
        for (QsciScintilla *view : {form_.LMDEdit1, form_.LMDEdit2})
            view->viewport()->update();
    return 0;
}

// Records the bounds only of a visible window in its normal state; otherwise the last good ones
// stay. The exiting state is deliberately absent from the test, unlike in refused(), so the exit
// hook can still record by calling this directly.
void WindowLayout::RememberFormPosition()
{
    prgclass *program = Program();
    if (!program || QCoreApplication::closingDown() || !program->state->mainWindowReady || !form_.isVisible() ||
        form_.isFullScreen() || form_.isMinimized() || form_.isMaximized() || program->state->fullScreenState == 1)
        return;
    volatileclass &state = *program->state;
    const QRect bounds = form_.geometry();
    state.normalLeft = bounds.left();
    state.normalTop = bounds.top();
    state.normalWidth = bounds.width();
    state.normalHeight = bounds.height();
    state.normalBoundsKnown = true;
}

// The order of version, main window, editor panel and results panel must match the reads in
// restorePositions. If the results panel was never shown in this run, the bytes that were read go
// back unchanged.
QByteArray WindowLayout::positions() const
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << qint32(kPositionsVersion) << form_.saveState(kPositionsVersion)
           << form_.MainPanel->saveState(kPositionsVersion)
           << (resultsShown_ ? form_.ResultsPanel->saveState(kPositionsVersion) : restoredResults_);
    return out;
}

void WindowLayout::restorePositions(const QByteArray &positions)
{
    QDataStream stream(positions);
    qint32 version = 0;
    QByteArray outer, editors, results;
    stream >> version >> outer >> editors >> results;
    // Positions of another layout, or damaged ones, are left alone: the
    // window keeps its own.
    if (stream.status() != QDataStream::Ok || version != kPositionsVersion)
        return;
    form_.restoreState(outer, kPositionsVersion);
    form_.MainPanel->restoreState(editors, kPositionsVersion);
    // Only the results panel's outcome counts here, because it decides whether sizeMessageWindow
    // still owes the message window a default width.
    positionsRestored_ = form_.ResultsPanel->restoreState(results, kPositionsVersion);
    if (positionsRestored_)
        restoredResults_ = results;
}

// Call after restorePositions. If the results panel is hidden now, the request stays pending until
// ShowResultsPanel opens it.
void WindowLayout::sizeMessageWindow()
{
    messageWindowUnsized_ = !positionsRestored_;
    fitMessageWindow();
}

void WindowLayout::fitMessageWindow()
{
    if (!form_.isVisible() || form_.ResultsPanel->isHidden())
        return;
    // Noted before the sizing tests: once the panel is on screen its live dock state is worth
    // saving, whether or not a default width is applied.
    resultsShown_ = true;
    if (!messageWindowUnsized_ || form_.MessagePanelSPX->isFloating())
        return;
    messageWindowUnsized_ = false;
    // A panel area 1000 wide gives the message window 250. The pending mark is cleared first, so
    // later openings keep the user's width.
    form_.ResultsPanel->resizeDocks({form_.MessagePanelSPX}, {form_.EditorAndResultsPanel->width() / 4},
                                    Qt::Horizontal);
}

void WindowLayout::LoadToolbarPositions(int flags)
{
    UpdateInterface(0x8400000);
    // Always the current user's registry, also in portable mode.
    JXRegistryExW registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    const std::u16string key = std::u16string(kProductKey) + u"\\Editor\\Interface";
    if (registry.OpenKeyReadOnly(key.c_str()) && registry.ValueExists(kPositionsValue)) {
        StrStoreW text;
        registry.ReadString(kPositionsValue, text, 0);
        restorePositions(QByteArray::fromBase64(QString::fromUtf16(text.getString()).toLatin1()));
    }
    registry.CloseKey();
    // Flag 1 leaves the toolbars as the call above set them, without applying the lock setting
    // again.
    if (!(flags & 1))
        UpdateInterface(0x400000);
}

void WindowLayout::SaveToolbarPositions(int flags)
{
    UpdateInterface(0x8400000);
    JXRegistryExW registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    const std::u16string key = std::u16string(kProductKey) + u"\\Editor\\Interface";
    if (registry.OpenKey(key.c_str(), true)) {
        // Held in a named string because utf16() points into it and must stay valid through the
        // write.
        const QString text = QString::fromLatin1(positions().toBase64());
        registry.WriteString(kPositionsValue, reinterpret_cast<const char16_t *>(text.utf16()), 0);
    }
    registry.CloseAndSave();
    if (!(flags & 1))
        UpdateInterface(0x400000);
}
