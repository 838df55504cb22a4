// Texts written inside JSON strings. Messages quote whatever a document holds
// (control characters, broken UTF-16), so the JSON writers escape more than
// StrStoreW::escapeJsonString does: what they write is a JSON string any
// parser reads back, and it converts to UTF-8 without loss.
#pragma once

#include <string>
#include <string_view>

// The letter that follows the backslash in the short escape of c (the double
// quote, the backslash, "/", backspace, form feed, line feed, carriage
// return, tab); 0 for any other unit.
char16_t jsonShortEscape(char16_t c);

// Options of the escaping: a file name's bytes that were no UTF-8 (the lone
// surrogates U+DC80..U+DCFF that carry them) as their escapes \udcXX, so
// that a reader gets back exactly the name the library was given.
enum : unsigned { JsonNameBytes = 1 };

// Appends text to out as the inside of a JSON string: the double quote, the
// backslash and "/" after a backslash, backspace, form feed, line feed,
// carriage return and tab as their short escapes, every other unit below
// U+0020 as \u00XX, and a surrogate without its partner as U+FFFD (but see
// the options).
void appendJsonEscaped(std::u16string &out, std::u16string_view text, unsigned options = 0);
std::u16string jsonEscaped(std::u16string_view text, unsigned options = 0);
