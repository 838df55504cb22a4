// Live spelling: misspelled words of the lines on screen underlined with a
// red squiggle while the user types or scrolls, a moment after the last
// change. Only for file types with live spelling (HTML and plain text)
// while the interface setting is on; lines longer than the longest line
// the colouring parses are left alone. One per view, a child of it.
#pragma once

#include <QObject>

class QTimer;
class QsciScintilla;
class SpellService;
class TZELQEForm;

// The squiggle's indicator in the views.
inline constexpr int kSpellingIndicator = 18;

class LiveSpelling : public QObject {
public:
    LiveSpelling(QsciScintilla &view, SpellService &spelling);

    // The lines on screen checked again now.
    void recheck();
    // After the next pause.
    void schedule();

private:
    bool enabled() const;

    QsciScintilla &view_;
    SpellService &spelling_;
    QTimer *timer_;
    // The Scintilla document last checked.
    void *checkedDocument_ = nullptr;
};

// The view's live spelling; null for none.
LiveSpelling *liveSpellingOf(QsciScintilla &view);
// Gives the window's views their live spelling.
void SetUpLiveSpelling(TZELQEForm &form);
// Every view of the window checked again (or cleared when it is off).
void RefreshLiveSpelling(TZELQEForm &form);
