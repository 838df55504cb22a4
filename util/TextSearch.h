// Searches in zero-terminated UTF-16 texts, case-sensitive or ignoring case
// (locale-independent folding). Indexes count units from the text's start;
// -1 means not found, also for a null text or an empty searched text.
#pragma once

class StrStoreW;

// Flags: 4 ignore case, 2 only where the text ends with the searched text
// (an empty searched text then answers the text's length).
int findTextWithFlags(const char16_t *text, const char16_t *searched, unsigned flags);
int findTextCase(const char16_t *text, const char16_t *searched);
int findTextNoCase(const char16_t *text, const char16_t *searched);
// From the start index on; a start beyond the text finds nothing.
int findTextNoCaseFrom(const char16_t *text, const char16_t *searched, int start);
// The last occurrence; flag 2: case-sensitive.
int findTextReverse(const char16_t *text, const char16_t *searched, unsigned flags);
// 8-bit texts in the ANSI code page; a byte offset.
int findTextNoCaseA(const char *text, const char *searched);

// Cuts the string at the first occurrence of c; its index or -1.
int truncateAtChar(StrStoreW &s, char16_t c);
