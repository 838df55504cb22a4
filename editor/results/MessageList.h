// MessageList: the messages of one document's validation result, read
// from the engine's result once and reused: the messages in the result's
// order, the count table (0 all, 1 errors, 2 warnings, 3 messages of kind
// message, 4 comments, 17 the sum of 1 to 4), whether it is loaded, the
// message last gone to (cleared with the list), the position markers that
// follow each message's place through edits, and the line kinds (error,
// warning, message) that colour the lines. Owned by its document
// (fileinfoclass); owns its messages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class DocumentText;
class fileinfoclass;
class msginfoclass;

class MessageList {
public:
    // Markers beyond this number are not placed.
    static constexpr int kMaxMarker = 32768;
    // Past this many the user is told once per run that going to a message
    // may miss its place.
    static constexpr int kMarkerWarningCount = 10000;

    MessageList(fileinfoclass *document, DocumentText *text);
    ~MessageList();
    MessageList(const MessageList &) = delete;
    MessageList &operator=(const MessageList &) = delete;

    unsigned count() const { return unsigned(messages_.size()); }
    msginfoclass *at(unsigned index) const { return index < messages_.size() ? messages_[index].get() : nullptr; }
    bool contains(const msginfoclass *message) const;
    int counted(unsigned index) const { return index < counts_.size() ? counts_[index] : 0; }

    bool loaded() const { return loaded_; }
    void setLoaded(bool on) { loaded_ = on; }
    // Destroys the messages (their markers go with them) and forgets the
    // selected message; not loaded afterwards.
    void clear();

    msginfoclass *selected() const { return selected_; }
    // Only a message of the list is taken; anything else clears it.
    void select(msginfoclass *message);

    // Reads every message of the result; loaded afterwards (also after a
    // failure, with what was read). 0, or -1 when memory ran out.
    int load(int resultHandle);
    // Places one marker per message with a line inside the text. -8 without
    // a text, else 0.
    int placeMarkers();
    // The line kinds from the messages: an error line stays one whatever
    // else is on it; comments colour nothing. optionFlags: the editor
    // options' word (its kind bits).
    void refreshLineKinds(uint32_t optionFlags);
    // The 1-based line of marker "mark" + number; -1 when it is gone.
    int markerLine(int number, bool remove);
    // Each message whose marker moved to another line takes that line, and
    // the engine's result is told. True when any line changed.
    bool updateLinesFromMarkers(int resultHandle);

private:
    fileinfoclass *document_;
    DocumentText *text_;
    std::vector<std::unique_ptr<msginfoclass>> messages_;
    std::array<int, 18> counts_{};
    bool loaded_ = false;
    msginfoclass *selected_ = nullptr;
};
