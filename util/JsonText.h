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

// Appends text to out as the inside of a JSON string: the double quote, the
// backslash and "/" after a backslash, backspace, form feed, line feed,
// carriage return and tab as their short escapes, every other unit below
// U+0020 as \u00XX, and a surrogate without its partner as U+FFFD.
void appendJsonEscaped(std::u16string &out, std::u16string_view text);
std::u16string jsonEscaped(std::u16string_view text);
