/*
 * Keeps each line's marker and text indicator in step with the flash list and the message kinds.
 * EditViewGetLineAttrs decides the look of one line and applyLook writes it to Scintilla; the
 * functions that recolour a line, a flash or a whole view go through that pair. Paint events, seen
 * by an event filter on the viewport, only start flash timers, and a timer that runs out comes
 * back through repaintFlashLines. After detachViews the detached_ flag stops colouring and
 * watching for good.
 */
#include "editor/view/LineColouring.h"

#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/TextPositions.h"
#include "util/ui/WindowsColor.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>

#include <utility>

namespace {

using Sci = QsciScintillaBase;

// Bits 21 to 24, that is 0x1E00000. Masking with it keeps markers that others put on the line out
// of the comparison in applyLook.
constexpr unsigned kOurMarkers = (1u << MessageLineMarker) | (1u << WarningLineMarker) | (1u << ErrorLineMarker) |
                                 (1u << FlashLineMarker);
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
// Dynamic property on a viewport that leads back to its view, since the event filter is handed
// only the viewport.
constexpr char kViewOfViewport[] = "zelFlashView";

// A marker of -1 means no colours: applyLook then removes ours from the line.
struct LineLook {
    int marker = -1;
    uint32_t text = kWhite;
};

// Message kinds 1 to 3 (colours as 0x00BBGGRR).
LineLook messageLook(int kind)
{
    switch (kind) {
    case 1: return {ErrorLineMarker, kWhite};
    case 2: return {WarningLineMarker, kBlack};
    case 3: return {MessageLineMarker, kWhite};
    default: return {};
    }
}

// Sends only the differences, because Scintilla stacks a marker that is added twice and one delete
// takes off one copy. A warning line that starts to flash has current 0x400000 and wanted
// 0x1000000, so marker 22 is deleted and 24 added.
void applyLook(QsciScintilla &view, int line, const LineLook &look)
{
    const unsigned current = unsigned(view.SendScintilla(Sci::SCI_MARKERGET, line)) & kOurMarkers;
    const unsigned wanted = look.marker >= 0 ? 1u << look.marker : 0u;
    if (current != wanted)
        for (int marker : {MessageLineMarker, WarningLineMarker, ErrorLineMarker, FlashLineMarker}) {
            const unsigned bit = 1u << marker;
            if ((current & bit) && !(wanted & bit))
                view.SendScintilla(Sci::SCI_MARKERDELETE, line, marker);
            else if (!(current & bit) && (wanted & bit))
                view.SendScintilla(Sci::SCI_MARKERADD, line, marker);
        }
    // Done even when the marker is unchanged, as the line's text or the text colour may differ
    // from last time. These are Scintilla byte positions, not the UTF-16 offsets of TextPositions.
    // Both indicators are cleared first so that a line never keeps two text colours.
    const long start = view.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long end = view.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
    for (int indicator : {WhiteTextIndicator, BlackTextIndicator}) {
        view.SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
        view.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, start, end - start);
    }
    // An empty line has no text to colour and gets the marker alone.
    if (wanted && end > start) {
        view.SendScintilla(Sci::SCI_SETINDICATORCURRENT, look.text == kBlack ? BlackTextIndicator : WhiteTextIndicator);
        view.SendScintilla(Sci::SCI_INDICATORFILLRANGE, start, end - start);
    }
}

}

void DefineLineColourMarkers(QsciScintilla &view, const prgconfigclass &options)
{
    // Colours are 0x00BBGGRR, so 0x800000 is blue and 0x000080 red. The flash colour is only a
    // start value: EditViewGetLineAttrs sets it again from the entry it paints.
    const struct {
        int marker;
        uint32_t colour;
    } markers[] = {
        {MessageLineMarker, 0x800000},
        {WarningLineMarker, 0x00FFFF},
        {ErrorLineMarker, 0x000080},
        {FlashLineMarker, options.focusLineBgColor},
    };
    for (const auto &m : markers) {
        view.markerDefine(QsciScintilla::Background, m.marker);
        view.setMarkerBackgroundColor(colorFromWindowsColor(m.colour), m.marker);
    }
    view.indicatorDefine(QsciScintilla::TextColorIndicator, WhiteTextIndicator);
    view.setIndicatorForegroundColor(colorFromWindowsColor(kWhite), WhiteTextIndicator);
    view.indicatorDefine(QsciScintilla::TextColorIndicator, BlackTextIndicator);
    view.setIndicatorForegroundColor(colorFromWindowsColor(kBlack), BlackTextIndicator);
}

// The lambda captures the parameter, not options_, which is initialised after flashLines_. It
// reads the time at each call, so a changed option applies to the next timer; without options the
// time is 500 ms.
LineColouring::LineColouring(const interfaceclass *interfaceSettings, const prgconfigclass *options)
    : flashLines_([options] { return options ? options->focusLineTime : 500; }),
      interfaceSettings_(interfaceSettings), options_(options)
{
    flashLines_.repaintLine = [this](QsciScintilla *view, int offset) { repaintFlashLines(view, offset); };
}

LineColouring::~LineColouring() = default;

void LineColouring::SetLineHighlighting(bool on, const QList<QsciScintilla *> &views)
{
    if (on == lineHighlighting_)
        return;
    // Set before the views are coloured, because EditViewGetLineAttrs reads it to decide whether
    // message lines count.
    lineHighlighting_ = on;
    for (QsciScintilla *view : views)
        ColourAllLines(view);
}

void LineColouring::EditViewGetLineAttrs(QsciScintilla *view, int line)
{
    if (!view || detached_)
        return;
    // Painting goes on with the text's own colours whatever fails here.
    try {
        if (line < 0 || line >= TextPositions(*view).lineCount())
            return;
        // A line with neither a flash nor a message keeps this empty look, which clears colours
        // left from before.
        LineLook look;
        if (FlashLineClass *flash = flashLines_.FindFlashLineOnLine(view, line)) {
            look = {FlashLineMarker, flash->textColor == kBlack ? kBlack : kWhite};
            // The background belongs to the marker number in this view, not to a line, so it has
            // to be set from the entry here.
            view->setMarkerBackgroundColor(colorFromWindowsColor(flash->backgroundColor), FlashLineMarker);
        } else if (lineHighlighting_ && markerKind) {
            look = messageLook(markerKind(view, line));
        }
        applyLook(*view, line, look);
    } catch (...) {
    }
}

void LineColouring::repaintFlashLines(QsciScintilla *view, int offset)
{
    if (!view)
        return;
    EditViewGetLineAttrs(view, TextPositions(*view).lineOf(offset));
    // The marker moves with its line when text is inserted or deleted above
    // it, away from the offset the entry keeps: every line that still
    // carries one is looked at again.
    const long lines = view->SendScintilla(Sci::SCI_GETLINECOUNT);
    // Continuing at line + 1 ends the search even when a line keeps its marker because its flash
    // is still live. Scintilla answers -1 when no further line has one.
    for (long line = view->SendScintilla(Sci::SCI_MARKERNEXT, 0, 1u << FlashLineMarker); line >= 0 && line < lines;
         line = view->SendScintilla(Sci::SCI_MARKERNEXT, line + 1, 1u << FlashLineMarker))
        EditViewGetLineAttrs(view, int(line));
}

void LineColouring::ColourAllLines(QsciScintilla *view)
{
    if (!view)
        return;
    const int lines = TextPositions(*view).lineCount();
    for (int line = 0; line < lines; ++line)
        EditViewGetLineAttrs(view, line);
}

void LineColouring::InvalidateEditors(const QList<QsciScintilla *> &views, const EditDocument *document)
{
    if (!options_ || !(options_->optionFlags & 0x20000000))
        return;
    // A null document is tested first, so identity() is not called through it. Whether message
    // lines really get colour still depends on lineHighlighting_, checked for each line.
    for (QsciScintilla *view : views)
        if (view && (!document || DocumentIdentityOf(view) == document->identity()))
            ColourAllLines(view);
}

void LineColouring::watchPaints(QsciScintilla *view)
{
    if (!view || detached_ || watched_.contains(view->viewport()))
        return;
    QWidget *viewport = view->viewport();
    watched_.insert(viewport);
    // detachViews dereferences what watched_ holds, so a viewport must leave the set when it is
    // destroyed.
    connect(viewport, &QObject::destroyed, this, [this, viewport] { watched_.remove(viewport); });
    // The QPointer reads as null once the view is gone, which both readers of the property test
    // for.
    viewport->setProperty(kViewOfViewport, QVariant::fromValue(QPointer<QsciScintilla>(view)));
    viewport->installEventFilter(this);
}

void LineColouring::detachViews()
{
    // Set first, so that a flash timer firing later finds EditViewGetLineAttrs closed and cannot
    // colour a line again. For the same reason the colours are removed below by direct messages.
    detached_ = true;
    markerKind = nullptr;
    for (QObject *viewport : std::as_const(watched_)) {
        viewport->removeEventFilter(this);
        // Its lines are painted in their own colours from here on.
        if (QsciScintilla *view = viewport->property(kViewOfViewport).value<QPointer<QsciScintilla>>()) {
            for (int marker : {MessageLineMarker, WarningLineMarker, ErrorLineMarker, FlashLineMarker})
                view->SendScintilla(Sci::SCI_MARKERDELETEALL, marker);
            const long length = view->SendScintilla(Sci::SCI_GETLENGTH);
            for (int indicator : {WhiteTextIndicator, BlackTextIndicator}) {
                view->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
                view->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0L, length);
            }
        }
    }
    watched_.clear();
}

bool LineColouring::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        if (QsciScintilla *view = watched->property(kViewOfViewport).value<QPointer<QsciScintilla>>())
            flashLines_.StartTimersOfPaintedLines(view);
    // The base class answers false, so the paint goes on to the viewport as usual.
    return QObject::eventFilter(watched, event);
}
