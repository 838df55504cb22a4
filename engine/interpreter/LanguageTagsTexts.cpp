// What each fault of a language tag tells the author: the one table of these
// sentences.
#include "engine/interpreter/LanguageTags.h"

namespace language_tags {

namespace {

// The words stand in the middle of a sentence, so they are lower case and the caller supplies the
// spaces around them.
const char16_t *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Language: return u"language";
    case Kind::Extlang: return u"extended language";
    case Kind::Script: return u"script";
    case Kind::Region: return u"region";
    case Kind::Variant: return u"variant";
    }
    return u"";
}

std::u16string quoted(const std::u16string &s)
{
    // An empty text still gets its pair of quotes, so describe() tests preferred first where a
    // suggestion is optional.
    return u"\"" + s + u"\"";
}

// "a", "a" or "b", "a", "b" or "c": the prefixes, each quoted.
std::u16string alternatives(const std::u16string &spaced)
{
    std::u16string out;
    size_t start = 0;
    while (start <= spaced.size()) {
        size_t end = spaced.find(u' ', start);
        if (end == std::u16string::npos)
            end = spaced.size();
        // The last prefix is the one whose end is the end of the text. For "sl sr hr" the ends are
        // 2, 5 and 8, so the second is joined with a comma and the third with "or"; start then
        // becomes 9 and the loop ends.
        const bool last = end == spaced.size();
        if (!out.empty())
            out += last ? u" or " : u", ";
        out += quoted(spaced.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}

// Turns the result of check() into a sentence chosen by its fault. What preferred means depends on
// the fault: a replacement, a two-letter code, or the prefixes required.
std::u16string describe(const TagCheck &check)
{
    // Built for every fault, though some sentences leave it out; part keeps the author's spelling.
    const std::u16string part = quoted(check.part);
    const std::u16string kind = kindName(check.kind);
    switch (check.fault) {
    case Fault::None: return {};
    // The message says that the value is empty.
    case Fault::Empty: return {};
    case Fault::EmptySubtag: return u"It has an empty subtag: two hyphens in a row, or a hyphen at either end.";
    case Fault::Form:
        return part + u" is not a subtag: a subtag is one to eight ASCII letters or digits, and hyphens separate "
                      u"subtags.";
    case Fault::NoLanguage:
        return u"A language tag begins with its language subtag, two or three letters such as \"en\" or \"haw\", "
               u"not " +
               part + u".";
    case Fault::Unregistered:
        // For "deu" the sentence ends by naming "de"; without a known two-letter code it stops
        // after the registry's name.
        return part + u" is not a " + kind + u" subtag of the IANA Language Subtag Registry" +
               (check.preferred.empty() ? u"."
                                        : u"; the registry's subtag of that language is " + quoted(check.preferred) +
                                              u".");
    case Fault::Deprecated:
        return u"The " + kind + u" subtag " + part + u" is deprecated" +
               (check.preferred.empty() ? u"." : u"; use " + quoted(check.preferred) + u" instead.");
    case Fault::DeprecatedTag:
        // Here part is the whole tag, so no kind is named.
        return u"The tag " + part + u" is deprecated" +
               (check.preferred.empty() ? u"." : u"; use " + quoted(check.preferred) + u" instead.");
    case Fault::ExtlangPrefix:
        // An extended language has one prefix, so it is quoted directly; a variant may have
        // several and goes through alternatives().
        return u"The extended language subtag " + part + u" follows only the language " + quoted(check.preferred) +
               u".";
    case Fault::SecondExtlang:
        return u"A tag takes at most one extended language subtag; " + part + u" is a second.";
    case Fault::VariantPrefix:
        return u"The variant subtag " + part + u" belongs only after " + alternatives(check.preferred) + u".";
    case Fault::SameVariant: return u"The variant subtag " + part + u" is given twice.";
    case Fault::SameSingleton:
        return u"The singleton " + part + u" begins a second extension; each singleton is used once.";
    case Fault::EmptyExtension: return u"No subtag follows the singleton " + part + u".";
    case Fault::Misplaced:
        return u"The subtag " + part +
               u" is out of place: after the language come the script, the region, the variants, the extensions and "
               u"the private-use subtags, in that order, each kind once (variants and extensions may be several).";
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler that warns
    // about unhandled enumerators can point out a new fault that has no sentence.
    return {};
}

}
