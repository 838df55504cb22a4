// StatusMessenger: the main window's status message and the message boxes
// that echo into it. A coloured message (red, green, navy) is protected for
// two seconds: plain messages arriving meanwhile are dropped, a red one
// always shows, a green or navy one replaces it unless it was red. Markup
// messages also become pop-up notices; update notifications are remembered
// in the settings so that the same one opens its dialog only once. Owned by
// the main window, which it writes to; the clock is a seam for the tests.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>
#include <functional>
#include <string>

class JXTDInfo;
class PopupNotice;
class QLabel;
class QStatusBar;
class QWidget;

class StatusMessenger {
public:
    // Milliseconds of a steady clock.
    using Clock = std::function<int64_t()>;

    StatusMessenger(QWidget &window, QLabel &label, QStatusBar &bar);
    ~StatusMessenger();

    // ShowStatusMessage: 2 when dropped (a coloured message is protected),
    // else 1.
    int show(const char16_t *text, unsigned flags);
    // The text as it is, line breaks made blanks; StatusCaption: also the
    // window's caption.
    void setText(const char16_t *text, unsigned flags);
    int messageBox(const char16_t *content, const char16_t *title, JXTDInfo *info, const char16_t *instruction,
                   unsigned flags);
    void fixedNotice(unsigned flags);
    // Result 1 (not found) tells so; answers 0.
    int searchNotFound(const char16_t *searchText, int result);

    // Counts the messages shown.
    unsigned long serial() const { return serial_; }
    // The last progress text of a stretch of work that has ended: when the
    // label still shows the message counted by serial (none came after it)
    // and it was not red, it is cleared with its colour and protection. A
    // report of a failure, and whatever came after, stays.
    void retireSince(unsigned long serial);

    void setClock(Clock clock) { clock_ = std::move(clock); }
    bool mayOverwrite() const { return mayOverwrite_; }
    unsigned lastFlags() const { return lastFlags_; }
    // The pop-up notices; null until the first one.
    PopupNotice *notice() const { return notice_; }

private:
    QWidget &window_;
    QLabel &label_;
    QStatusBar &bar_;
    Clock clock_;
    bool mayOverwrite_ = true;
    unsigned lastFlags_ = 0;
    int64_t lastColouredTime_ = 0;
    unsigned long serial_ = 0;
    PopupNotice *notice_ = nullptr;
};

// A task dialog whose text is a string of its own (freed afterwards); the
// flags are message-box style flags.
int ShowMessageFromStore(QWidget *window, StrStoreW content, const char16_t *title, unsigned flags,
                         const char16_t *instruction, JXTDInfo *info);
struct TabDocument;
// The window caption: the program's name and version, then the shown
// document's name, "**" when it is modified and " - [READ-ONLY]"; none
// shown: the name and version alone.
std::u16string composeCaption(const TabDocument *shown);
// Line breaks of a status text: each run of line feeds becomes one blank.
std::u16string statusLine(const std::u16string &text);
