// The property name to suggest for a name no table recognises: a fixed table
// of common mistakes, a guess from a font-weight value, a vendor prefix
// written without dashes, then the known name most alike in words and
// letters.
#include "engine/css/CssPropertyNames.h"
#include "engine/css/StyleCheckerW.h"

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StringArrayStoreW.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

// Tries fixed rules before a looser comparison of letters, and stops at the first rule that
// answers. suggestPropertyName corrects a few spellings in a private copy of the name, then tests
// that copy against the tables and the prefixes. The search at the end uses word lists built by
// the first call that gets that far and kept in propertyWordLists for later calls. An empty
// suggestion on return means that nothing fitted.
struct Mistake {
    const char16_t *name;
    const char16_t *suggestion;
};

const Mistake kMistakes[] = {
    {u"align", u"\"float\" or \"text-align\""},
    {u"cellpadding", u"padding"},
    {u"font-color", u"color"},
    {u"font-decoration", u"text-decoration"},
    {u"font-face", u"font-family"},
    {u"text-size", u"font-size"},
    {u"text-weight", u"font-weight"},
    {u"background-positionx", u"background-position-x"},
    {u"background-positiony", u"background-position-y"},
    {u"box-break", u"box-decoration-break"},
};

const char16_t *const kFontWeights[] = {u"normal", u"bold", u"bolder", u"lighter", u"100", u"200", u"300",
                                        u"400",    u"500",  u"600",    u"700",     u"800", u"900"};

// Handed to PointerArrayManagerW as the way to free an entry. The cast must name the very type
// that suggestPropertyName pushes, since the pointer arrives untyped.
bool freePropertyWordList(void *item)
{
    delete static_cast<StringArrayStoreW *>(item);
    return true;
}

using Histogram = std::array<int, 256>;

Histogram histogramOf(const char16_t *text)
{
    Histogram h{};
    for (; *text; ++text)
        if (*text < 256)
            ++h[*text];
    return h;
}

bool containsNoCase(const char16_t *haystack, const char16_t *needle)
{
    const size_t n = u16len(needle);
    for (; *haystack; ++haystack)
        if (compareIgnoreCaseNW(haystack, needle, n) == 0)
            return true;
    return false;
}

} // namespace

bool StyleCheckerW::matchPrefixedName(const char16_t *prefix, StrStoreW &out, const StrStoreW &name) const
{
    const size_t length = u16len(prefix);
    const char16_t *text = name.getString();
    // The strict length test leaves at least one unit after the prefix. With "opacity" a known
    // property, "mozopacity" becomes "-moz-opacity". On failure out is untouched.
    if (name.getStringLength() <= length || compareIgnoreCaseNW(text, prefix, length) != 0 ||
        !isKnownCssProperty(text + length))
        return false;
    out.setString(u"-");
    out.appendString(prefix);
    out.appendString(u"-");
    out.appendString(text + length);
    return true;
}

bool StyleCheckerW::suggestPrefixedName(const StrStoreW &name, StrStoreW &out) const
{
    for (const char16_t *prefix : {u"khtml", u"moz", u"o", u"webkit"})
        if (matchPrefixedName(prefix, out, name))
            return true;
    return false;
}

void StyleCheckerW::suggestPropertyName(StrStoreW &suggestion, const char16_t *name, const StyleObject *declaration)
{
    suggestion.setString(u"");
    if (!name)
        return;
    StrStoreW copy(name);
    copy.replaceString(u"radious", u"radius", false, false);
    // Must come before the next replacement: "bgcolour" turns into "bgcolor" here and only then
    // into "background-color".
    copy.replaceString(u"colour", u"color", false, false);
    copy.replaceString(u"bgcolor", u"background-color", false, false);
    const char16_t *text = copy.getString();

    for (const Mistake &m : kMistakes)
        if (compareIgnoreCaseW(text, m.name) == 0) {
            suggestion.setString(m.suggestion);
            return;
        }
    // An unknown name with the value "700" or "bold" is taken for font-weight. Without a
    // declaration there is no value to go by and the step is skipped.
    if (declaration) {
        const char16_t *value = declaration->value.getString() ? declaration->value.getString() : u"";
        if (compareIgnoreCaseW(value, u"none") != 0 && compareIgnoreCaseW(value, u"normal") != 0)
            for (const char16_t *weight : kFontWeights)
                if (compareIgnoreCaseW(value, weight) == 0) {
                    suggestion.setString(u"font-weight");
                    return;
                }
    }
    if (suggestPrefixedName(copy, suggestion))
        return;

    // Entry 0 of each list is the full property name and its words follow from 1, the layout the
    // search loop below relies on.
    if (!propertyWordLists) {
        propertyWordLists = std::make_unique<PointerArrayManagerW>(freePropertyWordList);
        for (const char16_t *property : kKnownCssProperties) {
            auto words = std::make_unique<StringArrayStoreW>();
            words->addStringEx2(property, SAS_PTR_TEXT, nullptr, SAS_APPEND);
            words->addSplit(property, u'-', 0);
            propertyWordLists->push(words.release());
        }
    }
    const Histogram mine = histogramOf(text);
    int bestParts = 0;
    // The score to beat is half the length, at least 1. "colr" needs more than 2 and gets 3
    // against "color": four shared letters, less one for the second "o".
    int bestScore = int(copy.getStringLength() / 2);
    if (bestScore < 1)
        bestScore = 1;
    const char16_t *best = nullptr;
    for (unsigned i = 0; i < propertyWordLists->getCount(); ++i) {
        auto *words = static_cast<StringArrayStoreW *>(propertyWordLists->getPointer(i));
        // Compared below with the name as written, not with the corrected copy, so "colour" can
        // still be answered with "color".
        const char16_t *full = words->getString(0);
        // A listed name that no table recognises is never suggested for
        // itself.
        if (compareIgnoreCaseW(full, name) == 0)
            continue;
        int parts = 0;
        for (unsigned w = 1; w < words->getCount(); ++w) {
            const char16_t *part = words->getString(w);
            if (u16len(part) > 2 && containsNoCase(text, part))
                ++parts;
        }
        // A candidate needs at least as many matching words as the best so far and also a higher
        // score. More words alone do not win, and on a tie the earlier property stays.
        if (parts < bestParts)
            continue;
        const Histogram theirs = histogramOf(full);
        int score = 0;
        for (int c = 0; c < 256; ++c) {
            const int a = mine[c], b = theirs[c];
            score += (a < b ? a : b) - std::abs(a - b);
        }
        if (score > bestScore) {
            best = full;
            bestParts = parts;
            bestScore = score;
        }
    }
    if (best)
        suggestion.setString(best);
}
