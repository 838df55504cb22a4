// Language tags (BCP 47) checked against the IANA Language Subtag Registry
// (LanguageSubtagTables.h): a valid tag is well formed, its language,
// extended language, script, region and variant subtags are registered, stand
// in that order and are not deprecated, each variant and each extension's
// singleton appears once, and a variant or extended language stands after a
// prefix the registry gives it. A pure test of one text that says the first
// rule it breaks; the sentences that tell the author are in
// LanguageTagsTexts.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace language_tags {

enum class Fault : uint8_t {
    None,
    Empty,
    // Two hyphens in a row, or one at either end.
    EmptySubtag,
    // A subtag of other characters than ASCII letters and digits, or longer
    // than eight: part holds it.
    Form,
    // The first subtag has not the form of a language: part holds it.
    NoLanguage,
    // A subtag of kind that the registry does not hold: part holds it, and
    // preferred the two letters of a three-letter language code of ISO 639-2
    // that the registry has in two ("deu": "de").
    Unregistered,
    // A deprecated subtag of kind (part), or a deprecated tag (part is the
    // whole tag); preferred holds what to write instead, if the registry says.
    Deprecated,
    DeprecatedTag,
    // An extended language after another language than its prefix.
    ExtlangPrefix,
    SecondExtlang,
    // A variant after none of its prefixes; preferred holds them.
    VariantPrefix,
    SameVariant,
    SameSingleton,
    // A singleton ("u", or "x" for private use) that no subtag follows.
    EmptyExtension,
    // A subtag after the place of its kind: part holds it.
    Misplaced,
};

enum class Kind : uint8_t { Language, Extlang, Script, Region, Variant };

struct TagCheck {
    Fault fault = Fault::None;
    Kind kind = Kind::Language;
    std::u16string part;
    std::u16string preferred;
    bool ok() const { return fault == Fault::None; }
};

TagCheck check(std::u16string_view tag);

std::u16string describe(const TagCheck &check);

}
