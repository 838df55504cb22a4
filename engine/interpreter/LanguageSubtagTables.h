// The IANA Language Subtag Registry as constant tables, written by
// tools/gen_language_subtags.py: one table per kind of subtag, one of the
// tags the registry lists whole, and one of the three-letter codes it has in
// two letters. Every text is ASCII; subtags, tags and codes are lower case
// (what to write instead keeps the registry's case), and each table is
// sorted by its first member.
#pragma once

namespace language_tags {

struct Subtag {
    const char *subtag;
    bool deprecated;
    // What to write instead, or nullptr.
    const char *preferred;
    // The tags it belongs after, separated by spaces (an extended language's
    // one language, a variant's prefixes), or nullptr.
    const char *prefixes;
};

struct WholeTag {
    const char *tag;
    // Grandfathered: valid as a whole only; otherwise redundant, a tag made
    // of registered subtags that the registry lists for its own record.
    bool grandfathered;
    bool deprecated;
    const char *preferred;
};

extern const Subtag kLanguageSubtags[];
extern const unsigned kLanguageSubtagCount;
extern const Subtag kExtlangSubtags[];
extern const unsigned kExtlangSubtagCount;
extern const Subtag kScriptSubtags[];
extern const unsigned kScriptSubtagCount;
extern const Subtag kRegionSubtags[];
extern const unsigned kRegionSubtagCount;
extern const Subtag kVariantSubtags[];
extern const unsigned kVariantSubtagCount;
extern const WholeTag kWholeTags[];
extern const unsigned kWholeTagCount;

// A three-letter code of ISO 639-2 (terminological or bibliographic) that
// the registry does not hold because ISO 639-1 gives the language two
// letters: "deu" and "ger" for "de".
struct TwoLetterCode {
    const char *code;
    const char *twoLetters;
};

extern const TwoLetterCode kTwoLetterCodes[];
extern const unsigned kTwoLetterCodeCount;

}
