// Text helpers of the editor's commands on plain UTF-16 texts: whole-word
// tests on command lines, query encoding, character references, default
// extensions. Pure functions; file paths are POSIX ("/" separates).
#pragma once

#include "util/StrStoreW.h"

class StrStoreExW;

// The next c at or after the text's read position that is outside single
// and double quotes; the read position moves past it. quoteState carries
// the quotes across calls (bit 0 inside single, bit 1 inside double quotes),
// so that a search goes on in the next line of a tag. -1 when the text ends
// first (the state then says which quote is open). A searched quote opens a
// quoted part like any other.
int findUnquotedChar(StrStoreExW &text, char16_t c, unsigned &quoteState);
// Whether the word (ignoring case) stands in the text bounded by white space
// or the ends of the text, or by double quotes. False for a missing or empty
// word.
bool containsWord(const char16_t *text, const char16_t *word);
// The first occurrence (ignoring case) preceded by the delimiter or the start
// of the text and followed by it or the end; -1 when none.
int findDelimitedText(const char16_t *text, const char16_t *word, char16_t delimiter);
// A blank becomes "+", ASCII letters and digits stay, every other character
// is "%" and two lower-case hexadecimal digits per UTF-8 byte.
StrStoreW urlEncodeQuery(const char16_t *text);
// Every UTF-16 unit as "&#", its decimal value and ";"; count receives the
// number of units.
StrStoreW encodeAsCharRefs(const StrStoreW &text, int *count = nullptr);
// "." and the extension appended when the path's last segment has no "."
// (a trailing "." is dropped first), the extension is not empty and, with
// flag 1, no file of the path's exact name exists; else the path.
StrStoreW addDefaultExtension(const char16_t *path, const char16_t *extension, unsigned flags);
// The last occurrence; null for no text or none.
const char16_t *findLastChar(const char16_t *text, char16_t c);
// Ends the text at its last "/" (flag 1 drops it too); false when none.
bool cutAtLastBackslash(char16_t *text, unsigned flags);
// Flag 1 ignores case; false for a missing text or suffix.
bool textEndsWith(const char16_t *text, const char16_t *suffix, unsigned flags);
bool textEndsWithNoCase(const char16_t *text, const char16_t *suffix);
