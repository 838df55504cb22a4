// Flashing a line: when the editor sends the caret to a line it may make the
// line stand out in a highlight colour for a short time. FlashLineClass is
// one such highlight; FlashLineList owns them all (one list, made with the
// main window's line colouring) and drops the ones whose time has run out
// whenever it is searched. An entry's timer starts the first time its line
// is painted in its view; when it fires the entry is expired and its line
// repainted without it. An entry is never deleted from inside its own
// timer's event: that waits for a later search.
#pragma once

#include "util/PointerArrayManagerW.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;
class QsciScintilla;

class FlashLineClass {
public:
    FlashLineClass(QsciScintilla *view, int offset, uint32_t backgroundColor);
    ~FlashLineClass();
    FlashLineClass(const FlashLineClass &) = delete;
    FlashLineClass &operator=(const FlashLineClass &) = delete;

    // Made at the first paint of the line.
    std::unique_ptr<QTimer> timer;
    QPointer<QsciScintilla> view;
    // Scintilla's document the view showed when the entry was made.
    void *document = nullptr;
    // Windows colour values (0x00BBGGRR).
    uint32_t backgroundColor = 0x008000;
    uint32_t textColor = 0xFFFFFF;
    // UTF-16 offset into the document; the highlighted line holds it.
    int offset = -1;
    bool expired = false;
    bool repaint = true;
};

class FlashLineList {
public:
    // focusTimeMs: read when a timer starts (the options' focus time).
    explicit FlashLineList(std::function<int()> focusTimeMs);
    ~FlashLineList();
    FlashLineList(const FlashLineList &) = delete;
    FlashLineList &operator=(const FlashLineList &) = delete;

    // Replaces the entries of the same view and offset; the list owns the
    // entry from here on. Null is refused.
    bool AddFlashLine(FlashLineClass *entry);
    FlashLineClass *FindFlashLine(const QsciScintilla *view, int offset);
    // A live entry for the document the view shows whose offset lies on the
    // document line. The highlight is the document's (Scintilla keeps line
    // markers with the text): every view showing it shows it.
    FlashLineClass *FindFlashLineOnLine(const QsciScintilla *view, int line);
    // The entries of views that have no timer yet and whose line is on
    // screen in that view get their timers.
    void StartTimersOfPaintedLines(const QsciScintilla *view);
    bool RemoveFlashLinesOfDocument(void *document);
    bool RemoveFlashLinesOfView(const QsciScintilla *view);
    // Every entry (the exit).
    void clear();
    void StartFlashLineTimer(FlashLineClass *entry);
    unsigned liveCount() const;

    // Repaints the line of an entry's offset in its view; set by the owner.
    std::function<void(QsciScintilla *view, int offset)> repaintLine;

private:
    void FlashLineTimerTimer(FlashLineClass *entry);
    bool dropExpired(unsigned index);
    template <class Match>
    bool removeWhere(Match match);

    PointerArrayManagerW entries_;
    std::function<int()> focusTimeMs_;
    // The entry whose timer event is running: not to be deleted yet.
    FlashLineClass *firing_ = nullptr;
};
