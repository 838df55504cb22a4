// Counts in the editor's status texts: a number in decimal digits (never
// the locale's), and a number followed by its word, made plural with an
// "s" unless the number is 1 ("3 lines", "1 document").
#pragma once

#include <string>

std::u16string DecimalText(long long n);
std::u16string CountedText(long long n, const char16_t *word);
