/*
 * Splits a tag at its hyphens and walks the subtags once from left to right, returning at the
 * first rule broken. Form is tested before anything else, because lowering the text and searching
 * the tables rely on ASCII letters and digits. The tag is then looked up as a whole, and only
 * after that subtag by subtag, with one index that moves on as each place in the order is filled.
 * Comparisons use lower-case copies, while faults carry the author's own spelling.
 */
#include "engine/interpreter/LanguageTags.h"

#include "engine/interpreter/AsciiText.h"
#include "engine/interpreter/LanguageSubtagTables.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace language_tags {

namespace {

using View = std::u16string_view;
using ascii_text::isAlnum;
using ascii_text::isAlpha;
using ascii_text::isDigit;

bool allOf(View s, bool (*test)(char32_t))
{
    // True for an empty text, so callers rule that out or test the size as well.
    return std::all_of(s.begin(), s.end(), [test](char16_t c) { return test(c); });
}

// Only called on ASCII letters and digits.
std::string lowered(View s)
{
    // A hyphen passes through unchanged, which lets check() lower a whole tag for its lookup.
    std::string out(s.size(), '\0');
    std::transform(s.begin(), s.end(), out.begin(), [](char16_t c) {
        return static_cast<char>(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    });
    return out;
}

std::u16string widened(const char *s)
{
    // A null text becomes an empty one, which describe() takes as having nothing to suggest.
    return s ? std::u16string(s, s + std::strlen(s)) : std::u16string();
}

template <typename Entry> const Entry *find(const Entry *table, unsigned count, const std::string &key)
{
    auto keyOf = [](const Entry &e) {
        if constexpr (std::is_same_v<Entry, WholeTag>)
            return e.tag;
        else if constexpr (std::is_same_v<Entry, TwoLetterCode>)
            return e.code;
        else
            return e.subtag;
    };
    const Entry *end = table + count;
    // The binary search needs the table in strcmp order of its keys. It yields the first entry not
    // less than the key, which may be a different one, hence the test for equality below.
    const Entry *found = std::lower_bound(table, end, key, [&](const Entry &e, const std::string &k) {
        return std::strcmp(keyOf(e), k.c_str()) < 0;
    });
    return found != end && key == keyOf(*found) ? found : nullptr;
}

// Each kind has its own table because one spelling can be registered under several: "ar" is a
// language and also a region.
const Subtag *findSubtag(Kind kind, const std::string &key)
{
    switch (kind) {
    case Kind::Language: return find(kLanguageSubtags, kLanguageSubtagCount, key);
    case Kind::Extlang: return find(kExtlangSubtags, kExtlangSubtagCount, key);
    case Kind::Script: return find(kScriptSubtags, kScriptSubtagCount, key);
    case Kind::Region: return find(kRegionSubtags, kRegionSubtagCount, key);
    case Kind::Variant: return find(kVariantSubtags, kVariantSubtagCount, key);
    }
    return nullptr;
}

// The subtags of text separated by one character.
std::vector<std::string> split(const char *text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char *p = text; *p; ++p) {
        if (*p == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += *p;
        }
    }
    // The last part has no separator after it, so it is added here; a text without separators
    // gives one part.
    parts.push_back(part);
    return parts;
}

// Whether the subtags of one of a variant's prefixes appear, in their order,
// among the subtags before it.
bool followsPrefix(const char *prefixes, const std::vector<std::string> &before)
{
    for (const std::string &prefix : split(prefixes, ' ')) {
        auto at = before.begin();
        bool all = true;
        for (const std::string &subtag : split(prefix.c_str(), '-')) {
            // The search resumes after the previous match, so order counts but gaps are allowed:
            // the prefix "sl-rozaj" fits sl, it, rozaj. The comparison is exact, so prefixes must
            // be in lower case like the subtags before.
            at = std::find(at, before.end(), subtag);
            if (at == before.end()) {
                all = false;
                break;
            }
            ++at;
        }
        if (all)
            return true;
    }
    return false;
}

bool isVariantForm(View s)
{
    // Four characters count only with a digit first, which keeps "1996" apart from a script such
    // as "latn".
    return (s.size() >= 5 && s.size() <= 8) || (s.size() == 4 && isDigit(s[0]));
}

TagCheck fault(Fault f, View part = {}, Kind kind = Kind::Language, std::u16string preferred = {})
{
    // Copies part, since the views made in check() point into the caller's text and the result may
    // outlive it.
    return TagCheck{f, kind, std::u16string(part), std::move(preferred)};
}

}

TagCheck check(View tag)
{
    if (tag.empty())
        return fault(Fault::Empty);
    std::vector<View> parts;
    size_t start = 0;
    // Runs one step past the end so that the last subtag is stored too; a trailing hyphen thereby
    // leaves an empty part to be reported.
    for (size_t i = 0; i <= tag.size(); ++i) {
        if (i == tag.size() || tag[i] == u'-') {
            parts.push_back(tag.substr(start, i - start));
            start = i + 1;
        }
    }
    for (View part : parts) {
        if (part.empty())
            return fault(Fault::EmptySubtag);
        if (part.size() > 8 || !allOf(part, isAlnum))
            return fault(Fault::Form, part);
    }
    // Goes before the walk because a grandfathered tag need not follow the order of subtags. A
    // redundant tag that is not deprecated falls through and is checked like any other.
    if (const WholeTag *whole = find(kWholeTags, kWholeTagCount, lowered(tag))) {
        if (whole->deprecated)
            return fault(Fault::DeprecatedTag, tag, Kind::Language, widened(whole->preferred));
        if (whole->grandfathered)
            return {};
    }
    std::vector<std::string> low;
    for (View part : parts)
        low.push_back(lowered(part));
    size_t i = 0;
    const size_t count = parts.size();
    // A registered subtag of its kind that is not deprecated, or the fault.
    auto registered = [&](Kind kind, const Subtag *&entry) -> TagCheck {
        // Looks at the subtag at the current i without moving it; the caller advances i once the
        // result is ok. On success entry is not null, so the caller may read its prefixes.
        entry = findSubtag(kind, low[i]);
        if (!entry) {
            const TwoLetterCode *two =
                kind == Kind::Language ? find(kTwoLetterCodes, kTwoLetterCodeCount, low[i]) : nullptr;
            return fault(Fault::Unregistered, parts[i], kind, two ? widened(two->twoLetters) : std::u16string());
        }
        if (entry->deprecated)
            return fault(Fault::Deprecated, parts[i], kind, widened(entry->preferred));
        return {};
    };
    const Subtag *entry = nullptr;
    // A tag that begins with "x" is private use throughout: it skips the walk and meets the test
    // for "x" below with i still 0.
    if (low[0] != "x") {
        const View language = parts[0];
        if (!allOf(language, isAlpha) || language.size() < 2)
            return fault(Fault::NoLanguage, language);
        if (TagCheck c = registered(Kind::Language, entry); !c.ok())
            return c;
        ++i;
        // Three letters here can only be an extended language, since a region of three characters
        // is all digits.
        if (language.size() <= 3 && i < count && parts[i].size() == 3 && allOf(parts[i], isAlpha)) {
            if (TagCheck c = registered(Kind::Extlang, entry); !c.ok())
                return c;
            // Compares the text with the entry's single prefix, so each extended language in the
            // table must have one.
            if (low[0] != entry->prefixes)
                return fault(Fault::ExtlangPrefix, parts[i], Kind::Extlang, widened(entry->prefixes));
            ++i;
            if (i < count && parts[i].size() == 3 && allOf(parts[i], isAlpha))
                return fault(Fault::SecondExtlang, parts[i], Kind::Extlang);
        }
        if (i < count && parts[i].size() == 4 && allOf(parts[i], isAlpha)) {
            if (TagCheck c = registered(Kind::Script, entry); !c.ok())
                return c;
            ++i;
        }
        if (i < count && ((parts[i].size() == 2 && allOf(parts[i], isAlpha)) ||
                          (parts[i].size() == 3 && allOf(parts[i], isDigit)))) {
            if (TagCheck c = registered(Kind::Region, entry); !c.ok())
                return c;
            ++i;
        }
        for (const size_t first = i; i < count && isVariantForm(parts[i]); ++i) {
            // Looks only among the variants already passed. In "de-1996-1996" the search at i = 2
            // starts at 1 and stops there instead of at 2, so the second is a repeat.
            if (std::find(low.begin() + static_cast<long>(first), low.begin() + static_cast<long>(i), low[i]) !=
                low.begin() + static_cast<long>(i))
                return fault(Fault::SameVariant, parts[i], Kind::Variant);
            if (TagCheck c = registered(Kind::Variant, entry); !c.ok())
                return c;
            // The subtags handed over include earlier variants, because a prefix may itself
            // contain one.
            if (entry->prefixes &&
                !followsPrefix(entry->prefixes, std::vector<std::string>(low.begin(), low.begin() + static_cast<long>(i))))
                return fault(Fault::VariantPrefix, parts[i], Kind::Variant, widened(entry->prefixes));
        }
        std::string singletons;
        while (i < count && parts[i].size() == 1 && low[i] != "x") {
            if (singletons.find(low[i][0]) != std::string::npos)
                return fault(Fault::SameSingleton, parts[i]);
            singletons += low[i][0];
            const size_t singleton = i++;
            const size_t first = i;
            // The subtags of an extension are not looked up. The next single character ends the
            // run, so "en-a-x-foo" leaves "a" with nothing after it.
            while (i < count && parts[i].size() >= 2)
                ++i;
            if (i == first)
                return fault(Fault::EmptyExtension, parts[singleton]);
        }
    }
    if (i < count && low[i] == "x") {
        // One subtag after "x" is enough; the rest were already tested for form and are accepted
        // as they are.
        if (i + 1 == count)
            return fault(Fault::EmptyExtension, parts[i]);
        return {};
    }
    // What is left fitted no remaining place: "en-us-latn" stops at "latn", as the script's turn
    // passed before the region was read.
    if (i < count)
        return fault(Fault::Misplaced, parts[i]);
    return {};
}

}
