// OffsetMarkers: one set of numbered places in an edit document's text,
// each with a data word, that keep their place in the text as it is edited
// (text inserted at or before a place moves it on; a deleted stretch that
// held it leaves it where the stretch began). Positions are Scintilla's
// (UTF-8 bytes from the start); the edit document (DocumentText) tells the
// set of every insertion and deletion and converts to the editor's UTF-16
// offsets. Plain data owned by the edit document.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

class OffsetMarkers {
public:
    struct Marker {
        long position = 0;
        intptr_t data = 0;
    };

    // Replaces a marker of the same number.
    void add(int number, long position, intptr_t data);
    // Null when there is none.
    const Marker *find(int number) const;
    bool remove(int number);
    void clear();
    size_t size() const { return markers_.size(); }
    bool empty() const { return markers_.empty(); }
    void forEach(const std::function<void(int number, const Marker &marker)> &visit) const;

    void inserted(long position, long length);
    void deleted(long position, long length);

    // Rises with every change of the set or of a position, so that a reader
    // can tell when what it derived from the set is stale.
    uint64_t generation() const { return generation_; }

private:
    std::unordered_map<int, Marker> markers_;
    uint64_t generation_ = 0;
};
