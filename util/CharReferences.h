// Character references of HTML ("&amp;", "&#65;", "&#x41;"): the table of
// named references and the decoders shared by the string's own reference
// decoding and the located strings'. The table is constant; nothing here
// keeps state between calls.
#pragma once

#include "util/StrStoreW.h"

#include <cstddef>

// Names a decoder's caller accepts although the table lacks them.
using ReferenceCallback = StrStoreW::ReferenceCallback;

// The named references: parallel arrays of names and codes, the names ended
// by an empty one. Every code lies in the BMP.
constexpr int kNamedReferenceCount = 253;
extern const char16_t *const kNamedReferenceNames[];
extern const char16_t kNamedReferenceCodes[];

// The code of a named reference (compared case-sensitively), 0 when the table
// lacks the name.
char16_t namedReferenceCode(const char16_t *name, size_t length);

// text points just after an "&". Answers the code of the reference (1..65535)
// and, in consumed (optional), the units it takes after the "&" including the
// ";"; 0 (consumed 0) when the text is not a reference. Numeric references to
// surrogate code points are not references: one half of a pair alone is not
// a character.
int decodeCharReference(const char16_t *text, int *consumed);

// The extent of the reference or name that begins after the "&" at start
// (flag bit 0: start is already the unit after the "&"). A name is a letter
// followed by letters, digits, "-" and "."; "#x" or "#X" and hexadecimal
// digits; or "#" and decimal digits. end receives the ";" right after the name,
// else the name's last unit (the "&" when there is no name); length (optional)
// counts from the "&" to end, 0 when there is no name. -1 for a null text or a
// negative start, else 0.
int findWordBoundary(const char16_t *text, int start, int *end, int *length, unsigned flags);

// Copies source into *target (flag 0x10: into a new exact-size StrStoreW
// stored in *target, which the caller then owns) and decodes, case-sensitively
// and in this order: flag 1 "&amp;", flag 2 "&lt;", flag 4 "&gt;", flag 8
// "&quot;". A null target, or a null *target without flag 0x10, does nothing.
void unescapeBasicEntities(StrStoreW **target, const StrStoreW &source, unsigned flags);
