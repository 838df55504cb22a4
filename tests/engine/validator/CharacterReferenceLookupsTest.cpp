/*
 * Tests the lookups that decide whether a character reference is known: entity names in the
 * built-in tables, numeric references, and names that a configuration adds. Names and numbers are
 * passed without ampersand and semicolon. The answers depend on engine state that the tests set
 * beforehand: the entity options, the document-type flag word, where 0x40000 selects the HTML5
 * rules, and the active categories. The tables themselves are checked too, since the searches rely
 * on their order.
 */
#include "ValidatorTestSupport.h"

#include "engine/validator/CharacterReferenceTables.h"
#include "platform/TextCase.h"

#include <iterator>

namespace {

TEST(CharacterReferenceLookups, EntityNamesOfHtml401)
{
    struct Case {
        const char16_t *name;
        // 0 is an unknown name, 1 an exact match, 2 a match in another case only. For 2 the lookup
        // also hands back the right spelling, so "AACUTE" suggests "aacute", although "Aacute"
        // exists as well.
        int answer;
        const char *suggestion;
    } cases[] = {
        {u"nbsp", 1, ""},     {u"NBSP", 2, "nbsp"}, {u"Aacute", 1, ""}, {u"aacute", 1, ""},
        {u"AACUTE", 2, "aacute"}, {u"euro", 1, ""}, {u"Alpha", 1, ""},  {u"foo", 0, ""},
        {u"apos", 0, ""},
    };
    EngineRun run;
    for (const Case &c : cases) {
        StrStoreW suggestion;
        EXPECT_EQ(run.engine->findEntityName(c.name, suggestion), c.answer) << u8(c.name);
        if (c.answer == 2) {
            EXPECT_EQ(u8(suggestion.getString()), c.suggestion);
        }
    }
    // Each table is in ascending order ignoring case, as the walk expects.
    for (const EntityNameTable *table : {&kLatin1EntityNames, &kSymbolEntityNames, &kSpecialEntityNames})
        for (int i = 1; i < table->count; ++i)
            EXPECT_LE(compareIgnoreCaseW(table->names[i - 1], table->names[i]), 0);
    // Pins the size of the three tables together: a name lost from one of them or added to it
    // changes the sum.
    EXPECT_EQ(kLatin1EntityNames.count + kSymbolEntityNames.count + kSpecialEntityNames.count, 256);
}

// An HTML5 document also knows the names the HTML standard adds; other
// documents keep to those of HTML 4.01.
TEST(CharacterReferenceLookups, NamesOfTheHtmlStandardInHtml5Documents)
{
    struct Case {
        const char16_t *name;
        // Expected answers with and without the HTML5 flag. "AMP" shows why an exact match must
        // win over one in another case: HTML5 knows it as it is, while older documents are pointed
        // to "amp".
        int html5, older;
        const char *suggestion;
    } cases[] = {
        {u"NotEqualTilde", 1, 0, ""}, {u"notequaltilde", 2, 0, "NotEqualTilde"},
        {u"apos", 1, 0, ""},          {u"AMP", 1, 2, "amp"},
        {u"nbsp", 1, 1, ""},          {u"Afr", 1, 0, ""},
        {u"zwnj", 1, 1, ""},          {u"Zscr", 1, 0, ""},
        {u"NotEqualTild", 0, 0, ""},  {u"notin", 1, 1, ""},
    };
    EngineRun run;
    // The binary search wants the table in ascending order ignoring case.
    for (int i = 1; i < kHtml5EntityNames.count; ++i)
        EXPECT_LE(compareIgnoreCaseW(kHtml5EntityNames.names[i - 1], kHtml5EntityNames.names[i]), 0);
    // Of 2125 names, the 252 that HTML 4.01 defines are left out of the count, so this table must
    // hold 1873.
    EXPECT_EQ(kHtml5EntityNames.count + 252, 2125);
    for (const uint32_t flags : {0x40000u, 0u}) {
        // The bit 1024 is set in both rounds, so 0x40000 alone makes the difference between them.
        run.engine->docTypeFlagWord = flags | 1024;
        for (const Case &c : cases) {
            StrStoreW suggestion;
            const int expected = flags ? c.html5 : c.older;
            EXPECT_EQ(run.engine->findEntityName(c.name, suggestion), expected) << u8(c.name) << " " << flags;
            if (expected == 2) {
                EXPECT_EQ(u8(suggestion.getString()), c.suggestion) << u8(c.name);
            }
        }
    }
}

struct NumericCase {
    const char16_t *text;
    uint32_t entityFlags; // word 1002: 0x4 Unicode, 0x8 hexadecimal, 0x20 all
    bool accepted;
    // The number is handed back even when it is refused, as with 150 or 8364. It is -1 when the
    // text is malformed, too large or a surrogate, or is hexadecimal while that option is off.
    int value;
    // Flags describe the spelling and range found, also for a refused reference: "#x" alone still
    // carries NUMREF_HEXADECIMAL. With option 0x20, 8364 is accepted without NUMREF_UNICODE.
    unsigned flags;
    int comment; // help comment filed, 0 none
};

TEST(CharacterReferenceLookups, NumericReferences)
{
    // Several rows repeat one text under other options, to show which bit decides: "#8364" is
    // refused under 0, and accepted under 0x4 and 0x20. The decimal 57343 is DFFF hexadecimal, so
    // surrogates are tried in both spellings.
    const NumericCase cases[] = {
        {u"#65", 0x8, true, 65, 0, 0},
        {u"#x41", 0x8, true, 65, NUMREF_HEXADECIMAL, 0},
        {u"#X41", 0x8, true, 65, NUMREF_HEXADECIMAL | NUMREF_CAPITAL_X, 0},
        {u"#x41", 0, false, -1, NUMREF_HEXADECIMAL, 213},
        {u"#150", 0x8, false, 150, NUMREF_CONTROL_RANGE, 0},
        {u"#9", 0, true, 9, 0, 0},
        {u"#13", 0, false, 13, 0, 0},
        {u"#0", 0, false, 0, 0, 0},
        {u"#8364", 0, false, 8364, NUMREF_UNICODE, 214},
        {u"#8364", 0x4, true, 8364, NUMREF_UNICODE, 0},
        {u"#8364", 0x20, true, 8364, 0, 0},
        {u"#64976", 0x4, false, 64976, 0, 0}, // a noncharacter
        {u"#12a", 0xff, false, -1, 0, 0},
        {u"#", 0xff, false, -1, 0, 0},
        {u"#x", 0xff, false, -1, NUMREF_HEXADECIMAL, 0},
        {u"#99999999999", 0xff, false, -1, 0, 0},
        {u"#x110000", 0xff, false, -1, NUMREF_HEXADECIMAL, 0},
        {u"#x10FFFD", 0x2c, true, 0x10FFFD, NUMREF_HEXADECIMAL, 0},
        // A surrogate is no character, whatever the options allow.
        {u"#xD800", 0x2c, false, -1, NUMREF_HEXADECIMAL, 0},
        {u"#57343", 0x2c, false, -1, 0, 0},
        {u"#x1F642", 0xc, true, 0x1F642, NUMREF_HEXADECIMAL | NUMREF_UNICODE, 0},
        {u"65", 0xff, false, -1, 0, 0},
    };
    for (const NumericCase &c : cases) {
        // A new engine for each case, because the count of comments below must cover this case
        // alone.
        EngineRun run;
        run.setOption(ZELCFGENTITYFLAGS40, 0x2c, false);
        run.setOption(ZELCFGENTITYFLAGS40, c.entityFlags, true);
        // 99 is an expected result of no case, so a lookup that returns without writing both
        // outputs is noticed, also when it refuses the text.
        unsigned flags = 99;
        int value = 99;
        EXPECT_EQ(run.engine->parseNumericReference(c.text, flags, value), c.accepted) << u8(c.text);
        EXPECT_EQ(value, c.value) << u8(c.text);
        EXPECT_EQ(flags, c.flags) << u8(c.text);
        EXPECT_EQ(run.store().getCommentCount(), c.comment ? 1 : 0) << u8(c.text);
        if (c.comment) {
            EXPECT_EQ(run.keptWithId(c.comment).type, MSGTYPE_COMMENT);
        }
    }
}

// The HTML syntax lets a reference name any code point but the controls
// other than white space, the surrogates and the noncharacters: private-use
// planes and unassigned code points too, and form feed, but not delete.
TEST(CharacterReferenceLookups, NumericReferencesOfTheHtmlSyntax)
{
    const struct {
        const char16_t *text;
        bool html5, older;
    } cases[] = {
        {u"#xF0000", true, false}, {u"#x10FFFD", true, false}, {u"#x2FFFD", true, false},
        {u"#12", true, false},     {u"#13", false, false},     {u"#127", false, true},
        {u"#xFFFE", false, false}, {u"#xFDD0", false, false},  {u"#x1FFFF", false, false},
        {u"#x1F642", true, true},
    };
    for (const uint32_t doctype : {0x40000u, 0u}) {
        for (const auto &c : cases) {
            EngineRun run;
            run.setOption(ZELCFGENTITYFLAGS40, 0x2c, false);
            // Unicode and hexadecimal are allowed but 0x20 stays off. With it on, the table of the
            // test above accepts "#x10FFFD", and the older documents here could no longer show
            // their refusal.
            run.setOption(ZELCFGENTITYFLAGS40, 0xc, true);
            run.engine->docTypeFlagWord = doctype | 1024;
            unsigned flags = 0;
            int value = 0;
            EXPECT_EQ(run.engine->parseNumericReference(c.text, flags, value), doctype ? c.html5 : c.older)
                << u8(c.text) << " " << doctype;
        }
    }
}

TEST(CharacterReferenceLookups, AllowedCodePointsOfTheCurrentUnicodeRelease)
{
    const CodePointRange first[] = {{0x20, 0x7E}, {0xA0, 0x377}, {0x37A, 0x37F}, {0x384, 0x38A}, {0x38C, 0x38C}};
    for (size_t i = 0; i < std::size(first); ++i) {
        EXPECT_EQ(kAllowedCodePoints[i].low, first[i].low) << i;
        EXPECT_EQ(kAllowedCodePoints[i].high, first[i].high) << i;
    }
    size_t count = 0;
    // The table has no stored length; an entry with a negative low bound ends it.
    while (kAllowedCodePoints[count].low >= 0)
        ++count;
    const CodePointRange last[] = {{0x31350, 0x323AF}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};
    // Must stop the test here: the index below subtracts the four expected ranges from count, and
    // the unsigned result would wrap if the table were shorter.
    ASSERT_GT(count, std::size(last));
    for (size_t i = 0; i < std::size(last); ++i) {
        EXPECT_EQ(kAllowedCodePoints[count - std::size(last) + i].low, last[i].low) << i;
        EXPECT_EQ(kAllowedCodePoints[count - std::size(last) + i].high, last[i].high) << i;
    }
    // Stricter than ascending order: ranges may neither overlap nor touch. After 20 to 7E
    // hexadecimal, a range starting at 7F would fail, as the two should be one.
    for (size_t i = 1; i < count; ++i)
        EXPECT_GT(kAllowedCodePoints[i].low, kAllowedCodePoints[i - 1].high + 1) << i;

    // Characters assigned since Unicode 6.0 (U+FA2E, U+1F642, U+1FAE8) and
    // the private-use area of the first plane.
    for (int32_t c : {0x20, 0x7E, 0xA0, 0x38C, 0xE000, 0xF8FF, 0xFA2E, 0x1F642, 0x1FAE8, 0x2FA1D, 0xE01EF})
        EXPECT_TRUE(isAllowedCodePoint(c)) << c;
    // Controls, surrogates, noncharacters, the last planes and beyond.
    for (int32_t c : {0, 0x1F, 0x7F, 0x9F, 0x378, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFDD0, 0xFFFE, 0x1FFFF, 0xE0002,
                      0xF0000, 0x10FFFF, 0x110000, -1})
        EXPECT_FALSE(isAllowedCodePoint(c)) << c;
}

TEST(CharacterReferenceLookups, ClassificationAndQuotMending)
{
    EngineRun run(true);
    CfgStoreW &store = run.cfgStore();
    TagTemplateW category;
    category.name = u"html5";
    category.number = 40;
    category.type = 0;
    // The category must get number 40, because the entity below and the calls that switch it on
    // and off refer to it by that number.
    ASSERT_EQ(store.AddRecord(CFG_TABLE_CATEGORIES, category), 40);
    TagTemplateW entity;
    entity.name = u"Abreve";
    entity.category = 40;
    ASSERT_GE(store.AddRecord(CFG_TABLE_ENTITIES, entity), 0);

    struct Case {
        const char16_t *name;
        // State of category 40 for the case. "Abreve" is unknown while it is off, so the built-in
        // tables do not supply the name here, and the configured entity alone makes it known.
        bool active;
        int kind;
        const char *suggestion;
    } cases[] = {
        {u"amp", false, 1, "amp"},      {u"AMP", false, 2, "amp"},      {u"#65", false, 1, "#65"},
        {u"#1", false, 0, ""},          {u"Abreve", false, 0, ""},      {u"Abreve", true, 1, "Abreve"},
        {u"abreve", true, 2, "Abreve"}, {u"nothing", true, 0, ""},
    };
    for (const Case &c : cases) {
        // All cases share one store and the state stays from case to case, so each sets it anew.
        if (c.active)
            store.ActivateCategory(40);
        else
            store.DeactivateCategory(40);
        StrStoreW suggestion;
        EXPECT_EQ(run.engine->classifyEntityName(c.name, suggestion, true), c.kind) << u8(c.name);
        if (c.kind) {
            EXPECT_EQ(u8(suggestion.getString()), c.suggestion) << u8(c.name);
        }
        // With false as last argument only an exact match counts: "AMP", which gave 2 above, now
        // gives 0.
        EXPECT_EQ(run.engine->classifyEntityName(c.name, suggestion, false), c.kind == 1 ? 1 : 0) << u8(c.name);
    }
    // The name alone does not decide: "raquot" counts with 1 as second argument and not with 0.
    // The correct name "quot" is no misspelling.
    EXPECT_TRUE(run.engine->isQuotMisspelling(u"raquot", 1));
    EXPECT_FALSE(run.engine->isQuotMisspelling(u"laQUOT", 1));
    EXPECT_FALSE(run.engine->isQuotMisspelling(u"raquot", 0));
    EXPECT_FALSE(run.engine->isQuotMisspelling(u"quot", 1));
}

}
