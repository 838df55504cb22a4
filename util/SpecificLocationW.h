// SpecificLocationW: one place in a source text (line, column, the length of
// the marked range and a few companions for the owner's use), carried by
// message records, the structure store, the file store's cursor and the
// location runs of located strings (StrStoreExW). A location owns its
// optional text. Every number is -1 when unset; lines and columns count from 1.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>

class SpecificLocationW {
public:
    SpecificLocationW() = default;
    // A full copy, kind included: what a location list keeps when it clones.
    SpecificLocationW(const SpecificLocationW &other);
    ~SpecificLocationW();

    // Copies everything but the kind; the text deeply.
    SpecificLocationW &operator=(const SpecificLocationW &other);

    // Line and second line 1, column and marked length -1, the text emptied
    // (kept); the kind is set only by a positive argument.
    void reset(int kind = 0);
    // As reset; flag bit 0 then unsets line and second line.
    void resetEx(unsigned flags, int kind = 0);
    // Every number -1, kind 255, no text: the state of "no location".
    void clear();
    // The column becomes n (-1 for n <= 0); a known marked length changes so
    // that the end of the marked range stays where it was.
    void setCharLocation(int n);

    // The text, made on first use.
    StrStoreW &ensureText();

    int32_t markedLength = -1;
    int32_t line = -1;
    int32_t charLocation = -1;
    int32_t secondLine = -1;
    int32_t extraValue = -1;
    uint8_t kind = 255;
    std::unique_ptr<StrStoreW> text;
};

// Element deleter and cloner of location lists (PointerArrayManagerW).
bool deleteSpecificLocation(void *item);
void *cloneSpecificLocation(void *item);
