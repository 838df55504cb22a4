/*
 * Joins a count's digits to its word; makePlural gets 1 for exactly one and 2 for every other
 * count, so 0 is plural.
 */
#include "editor/edit/CountText.h"

#include "util/StrStoreW.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

std::u16string DecimalText(long long n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string CountedText(long long n, const char16_t *word)
{
    StrStoreW plural;
    makePlural(plural, word, n == 1 ? 1 : 2);
    return DecimalText(n) + u" " + std::u16string(textView(plural));
}
