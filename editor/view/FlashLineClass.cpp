/*
 * Keeps the list of line highlights that disappear after a while. An entry waits without a timer
 * until its line is found on screen; the timer then marks it expired and has the line painted
 * again. Expired entries are not deleted at once but during later searches, because a timer cannot
 * be destroyed safely inside its own event. Entries remember both view and document, so a
 * highlight does not show up in another text opened in the same view.
 */
#include "editor/view/FlashLineClass.h"

#include "editor/view/EditDocument.h"
#include "editor/view/TextPositions.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

FlashLineClass::FlashLineClass(QsciScintilla *view, int offset, uint32_t backgroundColor)
    : view(view), document(DocumentIdentityOf(view)), backgroundColor(backgroundColor), offset(offset)
{
}

FlashLineClass::~FlashLineClass() = default;

FlashLineList::FlashLineList(std::function<int()> focusTimeMs)
    : entries_(deleteObject<FlashLineClass>), focusTimeMs_(std::move(focusTimeMs))
{
}

FlashLineList::~FlashLineList() = default;

bool FlashLineList::AddFlashLine(FlashLineClass *entry)
{
    if (!entry)
        return false;
    const QsciScintilla *view = entry->view;
    const int offset = entry->offset;
    // An older highlight at the same place goes first, so the new one starts with its full time.
    removeWhere([&](FlashLineClass &old) { return old.view == view && old.offset == offset; });
    entries_.addToFreeSlot(entry, 1);
    return true;
}

bool FlashLineList::dropExpired(unsigned index)
{
    auto *entry = static_cast<FlashLineClass *>(entries_.getPointer(index));
    // The entry whose timer event is running must stay: deleting it would destroy the QTimer that
    // is still delivering its signal.
    if (!entry || !entry->expired || entry == firing_)
        return false;
    entries_.deleteAt(index, true);
    return true;
}

template <class Match>
bool FlashLineList::removeWhere(Match match)
{
    // Lines still shown with a highlight that goes are painted again after.
    std::vector<std::pair<QPointer<QsciScintilla>, int>> shown;
    bool removed = false;
    // Walking from the end keeps the indexes still to be visited valid when an entry is deleted.
    for (unsigned i = entries_.walkLength(); i-- > 0;) {
        auto *entry = static_cast<FlashLineClass *>(entries_.getPointer(i));
        if (!entry || !match(*entry))
            continue;
        if (!entry->expired && entry->view && entry->document == DocumentIdentityOf(entry->view))
            shown.emplace_back(entry->view, entry->offset);
        if (entry == firing_) {
            // Its timer event is still running; it goes at a later search.
            entry->expired = true;
            entry->repaint = false;
        } else {
            entries_.deleteAt(i, true);
        }
        removed = true;
    }
    // Repainting waits until the walk is over, so the highlights are already gone or expired when
    // repaintLine runs, and the list is not being walked if that call searches it.
    for (auto &[view, offset] : shown)
        if (view && repaintLine)
            repaintLine(view, offset);
    return removed;
}

FlashLineClass *FlashLineList::FindFlashLine(const QsciScintilla *view, int offset)
{
    for (unsigned i = 0; i < entries_.walkLength(); ++i) {
        if (dropExpired(i)) {
            // The same index is examined again after a deletion. At index 0 the unsigned counter
            // wraps round and the loop's increment brings it back to 0.
            --i;
            continue;
        }
        auto *entry = static_cast<FlashLineClass *>(entries_.getPointer(i));
        if (entry && !entry->expired && entry->view == view && entry->offset == offset)
            return entry;
    }
    return nullptr;
}

FlashLineClass *FlashLineList::FindFlashLineOnLine(const QsciScintilla *view, int line)
{
    if (!view)
        return nullptr;
    void *document = DocumentIdentityOf(view);
    TextPositions positions(*view);
    for (unsigned i = 0; i < entries_.walkLength(); ++i) {
        if (dropExpired(i)) {
            --i;
            continue;
        }
        auto *entry = static_cast<FlashLineClass *>(entries_.getPointer(i));
        // The match is by document and not by view, so a second view of the same text finds the
        // highlight too.
        if (entry && !entry->expired && entry->view && entry->document == document &&
            positions.lineOf(entry->offset) == line)
            return entry;
    }
    return nullptr;
}

void FlashLineList::StartTimersOfPaintedLines(const QsciScintilla *view)
{
    if (!view)
        return;
    const long first = view->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long shown = view->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN) + 1;
    TextPositions positions(*view);
    for (unsigned i = 0; i < entries_.walkLength(); ++i) {
        auto *entry = static_cast<FlashLineClass *>(entries_.getPointer(i));
        if (!entry || entry->expired || entry->timer || entry->view != view ||
            entry->document != DocumentIdentityOf(view))
            continue;
        // Folding and wrapping shift what is displayed, so the document line is converted to a
        // display line before it is compared with the first visible one.
        long screenLine =
            view->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, positions.lineOf(entry->offset));
        if (screenLine >= first && screenLine < first + shown)
            StartFlashLineTimer(entry);
    }
}

bool FlashLineList::RemoveFlashLinesOfDocument(void *document)
{
    return document && removeWhere([&](FlashLineClass &entry) { return entry.document == document; });
}

bool FlashLineList::RemoveFlashLinesOfView(const QsciScintilla *view)
{
    return view && removeWhere([&](FlashLineClass &entry) { return entry.view == view; });
}

void FlashLineList::clear()
{
    removeWhere([](FlashLineClass &) { return true; });
}

void FlashLineList::StartFlashLineTimer(FlashLineClass *entry)
{
    if (!entry || entry->timer)
        return;
    entry->timer = std::make_unique<QTimer>();
    entry->timer->setSingleShot(true);
    // The time is asked for at each start, so a changed setting applies to the next highlight.
    // Without a callback it is 500 ms, and a negative time counts as 0.
    entry->timer->setInterval(std::max(0, focusTimeMs_ ? focusTimeMs_() : 500));
    QObject::connect(entry->timer.get(), &QTimer::timeout, [this, entry] { FlashLineTimerTimer(entry); });
    entry->timer->start();
}

void FlashLineList::FlashLineTimerTimer(FlashLineClass *entry)
{
    // Both marks are set before the repaint: searches made during it then skip this entry as
    // expired and do not delete it.
    firing_ = entry;
    entry->expired = true;
    QsciScintilla *view = entry->view;
    if (entry->repaint && view && repaintLine && (!entry->document || entry->document == DocumentIdentityOf(view)))
        repaintLine(view, entry->offset);
    firing_ = nullptr;
}

unsigned FlashLineList::liveCount() const
{
    // Expired entries still waiting for deletion are left out.
    unsigned live = 0;
    for (unsigned i = 0; i < entries_.walkLength(); ++i)
        if (auto *entry = static_cast<FlashLineClass *>(entries_.getPointer(i)); entry && !entry->expired)
            ++live;
    return live;
}
