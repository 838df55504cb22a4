// Locale-independent case mapping and ignore-case comparison of UTF-16 units.
// The process locale never changes a result: a Turkish or German user gets the
// same answers as anyone. Mapping is per code unit (surrogates map to
// themselves), as the engine's per-character loops expect.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text_case_detail {
char16_t lowerBeyondAscii(char16_t c);
char16_t upperBeyondAscii(char16_t c);
char16_t foldBeyondAscii(char16_t c);
}

// ASCII, the bulk of names compared, is mapped here without a call into ICU.
inline char16_t toLowerW(char16_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
    return text_case_detail::lowerBeyondAscii(c);
}

inline char16_t toUpperW(char16_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c;
    return text_case_detail::upperBeyondAscii(c);
}

// Simple case folding: the key that ignore-case comparisons use.
inline char16_t foldCaseW(char16_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
    return text_case_detail::foldBeyondAscii(c);
}

// Copies of a text with every unit mapped by toLowerW or by foldCaseW: the
// keys of sets and maps that ignore case.
std::u16string lowerCopyW(std::u16string_view text);
std::u16string foldedCopyW(std::u16string_view text);

// Ignore-case comparisons of zero-terminated texts (null counts as empty).
// Negative, zero or positive like strcmp, ordered by folded code units.
int compareIgnoreCaseW(const char16_t *a, const char16_t *b);
int compareIgnoreCaseNW(const char16_t *a, const char16_t *b, size_t n);
// Counted form; the texts may hold 0 units.
int compareIgnoreCaseCountedW(const char16_t *a, size_t na, const char16_t *b, size_t nb);

// The one collation used wherever records are sorted or searched by name
// ignoring case (configuration tables, the configuration compiler, name
// searches): folded code-unit order, a shorter text before a longer one with
// the same beginning. Answers -1, 0 or 1. Fixed, so that binary searches find
// what another program sorted.
int collateNamesW(const char16_t *a, size_t na, const char16_t *b, size_t nb);
int collateNamesW(const char16_t *a, const char16_t *b);
