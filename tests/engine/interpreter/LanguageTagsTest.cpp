/*
 * Checks language tags against the subtag registry and the wording of the faults found. check
 * returns a TagCheck holding the first fault, the kind of subtag concerned, the offending part and
 * a preferred replacement if there is one; describe turns that result into a sentence. The tests
 * cover accepted tags, the exact fields for broken ones, and the finished sentences.
 */
#include "engine/interpreter/LanguageTags.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using language_tags::Fault;
using language_tags::Kind;

std::string u8(std::u16string_view s)
{
    return std::string(s.begin(), s.end());
}

TEST(LanguageTags, TagsOfRegisteredSubtagsInTheirOrder)
{
    // Case does not matter (EN-gb), and after x even single letters are accepted, as in en-x-a-b.
    // A tag may also consist of a private part alone, such as x-klingon.
    for (const char16_t *tag :
         {u"en", u"EN-gb", u"haw", u"zh-Hant-TW", u"sr-Latn-RS", u"es-419", u"de-CH-1901", u"zh-yue-HK", u"yue-HK",
          u"en-US-u-ca-gregory", u"en-a-bbb-u-ca", u"x-klingon", u"en-x-a-b", u"qaa", u"en-XA", u"sl-rozaj-biske",
          u"sl-IT-rozaj-biske", u"ja-Latn-hepburn", u"en-fonipa", u"i-default", u"zh-Hans", u"art-x-a"})
        EXPECT_TRUE(language_tags::check(tag).ok()) << u8(tag);
}

TEST(LanguageTags, TheFirstRuleATagBreaks)
{
    // The checks have an order, and only the first fault is returned. In en-XX-bogus the region XX
    // passes, so the fault is the variant bogus; in deu-CH the check stops at deu and offers de.
    // The part keeps the spelling of the input and is usually one subtag, but the whole tag for
    // DeprecatedTag. Kind stays Language where the fault concerns no particular kind, as with
    // Misplaced. In en-u-x-a the x ends the extension u before it has any content, so u is the
    // part reported.
    const struct {
        const char16_t *tag;
        Fault fault;
        Kind kind;
        const char16_t *part;
        const char16_t *preferred;
    } cases[] = {
        {u"", Fault::Empty, Kind::Language, u"", u""},
        {u"en-", Fault::EmptySubtag, Kind::Language, u"", u""},
        {u"en--GB", Fault::EmptySubtag, Kind::Language, u"", u""},
        {u"en_GB", Fault::Form, Kind::Language, u"en_GB", u""},
        {u"en-abcdefghi", Fault::Form, Kind::Language, u"abcdefghi", u""},
        {u"en-G\u00c9", Fault::Form, Kind::Language, u"G\u00c9", u""},
        {u"1en", Fault::NoLanguage, Kind::Language, u"1en", u""},
        {u"e", Fault::NoLanguage, Kind::Language, u"e", u""},
        {u"qzz", Fault::Unregistered, Kind::Language, u"qzz", u""},
        {u"abcd", Fault::Unregistered, Kind::Language, u"abcd", u""},
        {u"english", Fault::Unregistered, Kind::Language, u"english", u""},
        {u"zh-abc", Fault::Unregistered, Kind::Extlang, u"abc", u""},
        {u"en-Abcd", Fault::Unregistered, Kind::Script, u"Abcd", u""},
        {u"en-JJ", Fault::Unregistered, Kind::Region, u"JJ", u""},
        {u"deu-CH", Fault::Unregistered, Kind::Language, u"deu", u"de"},
        {u"fre", Fault::Unregistered, Kind::Language, u"fre", u"fr"},
        {u"ja-Latn-hepburn-heploc", Fault::Deprecated, Kind::Variant, u"heploc", u"alalc97"},
        {u"en-XX-bogus", Fault::Unregistered, Kind::Variant, u"bogus", u""},
        {u"iw", Fault::Deprecated, Kind::Language, u"iw", u"he"},
        {u"en-BU", Fault::Deprecated, Kind::Region, u"BU", u"MM"},
        {u"i-klingon", Fault::DeprecatedTag, Kind::Language, u"i-klingon", u"tlh"},
        {u"zh-cmn-Hans", Fault::DeprecatedTag, Kind::Language, u"zh-cmn-Hans", u"cmn-Hans"},
        {u"ar-yue", Fault::ExtlangPrefix, Kind::Extlang, u"yue", u"zh"},
        {u"zh-yue-cmn", Fault::SecondExtlang, Kind::Extlang, u"cmn", u""},
        {u"en-1901", Fault::VariantPrefix, Kind::Variant, u"1901", u"de"},
        {u"de-1901-1901", Fault::SameVariant, Kind::Variant, u"1901", u""},
        {u"en-u-ca-u-nu", Fault::SameSingleton, Kind::Language, u"u", u""},
        {u"en-u", Fault::EmptyExtension, Kind::Language, u"u", u""},
        {u"en-u-x-a", Fault::EmptyExtension, Kind::Language, u"u", u""},
        {u"en-x", Fault::EmptyExtension, Kind::Language, u"x", u""},
        {u"en-US-Latn", Fault::Misplaced, Kind::Language, u"Latn", u""},
        {u"en-US-GB", Fault::Misplaced, Kind::Language, u"GB", u""},
    };
    for (const auto &c : cases) {
        const language_tags::TagCheck check = language_tags::check(c.tag);
        EXPECT_EQ(check.fault, c.fault) << u8(c.tag);
        EXPECT_EQ(check.kind, c.kind) << u8(c.tag);
        EXPECT_EQ(u8(check.part), u8(c.part)) << u8(c.tag);
        EXPECT_EQ(u8(check.preferred), u8(c.preferred)) << u8(c.tag);
    }
}

TEST(LanguageTags, TheReasonsSay)
{
    // The sentence follows the fault and the kind: an unknown subtag is only named, while a
    // deprecated one also gets its replacement.
    EXPECT_EQ(u8(language_tags::describe(language_tags::check(u"en-XX-bogus"))),
              "\"bogus\" is not a variant subtag of the IANA Language Subtag Registry.");
    EXPECT_EQ(u8(language_tags::describe(language_tags::check(u"iw"))),
              "The language subtag \"iw\" is deprecated; use \"he\" instead.");
    // Several permitted prefixes are joined by commas, with "or" before the last.
    EXPECT_EQ(u8(language_tags::describe(language_tags::check(u"sl-1994"))),
              "The variant subtag \"1994\" belongs only after \"sl-rozaj\", \"sl-rozaj-biske\", \"sl-rozaj-njiva\", "
              "\"sl-rozaj-osojs\" or \"sl-rozaj-solba\".");
    EXPECT_EQ(u8(language_tags::describe(language_tags::check(u"ger"))),
              "\"ger\" is not a language subtag of the IANA Language Subtag Registry; the registry's subtag of that "
              "language is \"de\".");
    // A tag without a fault gives an empty text, not a sentence of approval.
    EXPECT_EQ(u8(language_tags::describe(language_tags::check(u"en"))), "");
}

}
