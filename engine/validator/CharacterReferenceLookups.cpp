// The validator's character reference lookups: the HTML 4.01 entity names,
// the numeric reference form and its options, and the reference
// classification the printers and attribute checks share.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/validator/CharacterReferenceTables.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"

#include <algorithm>
#include <iterator>

namespace {

// These three are bits of ID_CFG_ENTITY_FLAGS40 and are read in parseNumericReference.
constexpr uint32_t kIncludeUnicode = 0x4;
constexpr uint32_t kHexReferences = 0x8;
constexpr uint32_t kAllNumericReferences = 0x20;
constexpr int32_t kLastCodePoint = 0x10FFFF;

// findEntityName goes through these in order. An exact match in any of them ends the search, so
// the order matters just for which suggestion is kept.
const EntityNameTable *const kEntityTables[] = {&kLatin1EntityNames, &kSymbolEntityNames, &kSpecialEntityNames};

// The names of the HTML standard's table, found by binary search (the table
// is long); 1 exact case, 2 another case with the suggestion, 0 none.
int findHtml5EntityName(const char16_t *name, StrStoreW &suggestion)
{
    const char16_t *const *begin = kHtml5EntityNames.names;
    const char16_t *const *end = begin + kHtml5EntityNames.count;
    // The table must be sorted by the order of compareIgnoreCaseW, or the search misses names. It
    // lands on the first of the entries that differ from the name in case alone, and the loop
    // below goes through the rest of them.
    const char16_t *const *at = std::lower_bound(
        begin, end, name, [](const char16_t *entry, const char16_t *key) { return compareIgnoreCaseW(entry, key) < 0; });
    int answer = 0;
    for (; at != end && compareIgnoreCaseW(*at, name) == 0; ++at) {
        if (u16cmp(*at, name) == 0)
            return 1;
        // An exact match may still follow and return 1, which leaves another spelling in
        // suggestion. Callers must therefore use the suggestion with answer 2 alone.
        suggestion.setString(*at);
        answer = 2;
    }
    return answer;
}

}

bool isAllowedCodePoint(int32_t c)
{
    // The table has no count and ends with an entry whose low is negative. Its end is found on the
    // first call and kept.
    static const CodePointRange *const end = [] {
        const CodePointRange *last = kAllowedCodePoints;
        while (last->low >= 0)
            ++last;
        return last;
    }();
    // Finds the first range whose high is not below c, which needs ascending ranges that do not
    // overlap. With ranges 10 to 20 and 30 to 40, the value 25 lands on the second and is refused
    // because 25 is below 30.
    const CodePointRange *range = std::lower_bound(
        kAllowedCodePoints, end, c, [](const CodePointRange &r, int32_t value) { return r.high < value; });
    return range != end && c >= range->low;
}

int ValEngineClassW::findEntityNameInTable(const EntityNameTable &table, const char16_t *name, StrStoreW &suggestion)
{
    try {
        int answer = 0;
        // A plain scan, so these tables need no order. It goes on after a match in another case
        // because the exact spelling may come later; a null name gives 0.
        for (int i = 0; name && i < table.count; ++i) {
            const char16_t *entry = table.names[i];
            if (compareIgnoreCaseW(entry, name) != 0)
                continue;
            if (u16cmp(entry, name) == 0)
                return 1;
            suggestion.setString(entry);
            answer = 2;
        }
        return answer;
    } catch (...) {
        rethrowAtSite(u"2011041147");
    }
}

int ValEngineClassW::findEntityName(const char16_t *name, StrStoreW &suggestion)
{
    try {
        int answer = 0;
        for (const EntityNameTable *table : kEntityTables) {
            int found = findEntityNameInTable(*table, name, suggestion);
            if (found == 1)
                return 1;
            if (found == 2)
                answer = 2;
        }
        // The long table is consulted for HTML5 documents alone. Its suggestion goes into a
        // separate string so that one already found in the HTML 4.01 tables is not overwritten.
        if (name && isHtml5Document()) {
            StrStoreW other;
            const int found = findHtml5EntityName(name, other);
            if (found == 1)
                return 1;
            if (found == 2 && answer == 0) {
                suggestion = other;
                answer = 2;
            }
        }
        return answer;
    } catch (...) {
        rethrowAtSite(u"2011041145");
    }
}

// Takes the text between "&" and ";" and returns whether the reference may be used. On false,
// flags and value can still say why: value stays -1 if no usable number was read, and
// NUMREF_CONTROL_RANGE or NUMREF_UNICODE marks a number that was read but refused.
bool ValEngineClassW::parseNumericReference(const char16_t *text, unsigned &flags, int &value)
{
    try {
        flags = 0;
        value = -1;
        if (!text || text[0] != u'#')
            return false;
        const char16_t *p = text + 1;
        const bool hexadecimal = *p == u'x' || *p == u'X';
        if (hexadecimal) {
            flags |= NUMREF_HEXADECIMAL;
            if (*p == u'X')
                flags |= NUMREF_CAPITAL_X;
            ++p;
        }
        // "#" and "#x" name no character; digits beyond the last code point
        // name none either, whatever the options, and stop counting there so
        // that no number overflows.
        if (!*p)
            return false;
        const int base = hexadecimal ? 16 : 10;
        int32_t number = 0;
        bool beyond = false;
        for (; *p; ++p) {
            const int digit = hexadecimal ? hexDigitValue(*p) : (*p >= u'0' && *p <= u'9' ? *p - u'0' : -1);
            if (digit < 0)
                return false;
            // The largest number formed is 0x10FFFF * 16 + 15, or 17825791, which fits in 32 bits.
            // Later characters are still checked as digits.
            if (!beyond) {
                number = number * base + digit;
                beyond = number > kLastCodePoint;
            }
        }
        // Tested after the digits, so comment 213 is added for well-formed hexadecimal references
        // and not for a malformed one such as "#xyz".
        if (hexadecimal && !optionFlag(ID_CFG_ENTITY_FLAGS40, kHexReferences)) {
            AddComment(213, nullptr, 0);
            return false;
        }
        // A surrogate alone is no character: no option lets a decoder put
        // one into a value.
        if (beyond || (number >= 0xD800 && number <= 0xDFFF))
            return false;
        value = number;
        // The HTML syntax lets a reference name form feed too, and any code
        // point beyond the controls (delete is one) but the noncharacters,
        // unassigned and private-use ones included.
        const bool html5 = usesHtml5Syntax();
        if (value == 9 || value == 10 || (value == 12 && html5))
            return true;
        // This and the next test must precede the one for 32 to 255, which would accept these
        // values. They also come before kAllNumericReferences, so that option does not admit them.
        if (value == 127 && html5)
            return false;
        if (value >= 128 && value <= 159) {
            flags |= NUMREF_CONTROL_RANGE;
            return false;
        }
        if ((value >= 32 && value <= 255) || optionFlag(ID_CFG_ENTITY_FLAGS40, kAllNumericReferences))
            return true;
        const bool noncharacter = (value >= 0xFDD0 && value <= 0xFDEF) || (value & 0xFFFE) == 0xFFFE;
        // The HTML syntax widens the table and does not replace it: a code point above 159 passes
        // if either the table lists it or it is no noncharacter.
        if (!isAllowedCodePoint(value) && !(html5 && value > 159 && !noncharacter))
            return false;
        // Set before the option is tested, so that checkReferenceName can tell a refused Unicode
        // reference from an unknown one. In the HTML syntax without the options, 8364 returns
        // false with this flag and its value set.
        flags |= NUMREF_UNICODE;
        if (optionFlag(ID_CFG_ENTITY_FLAGS40, kIncludeUnicode))
            return true;
        AddComment(214, nullptr, 0);
        return false;
    } catch (...) {
        rethrowAtSite(u"2011041150");
    }
}

bool ValEngineClassW::mendQuot(const char16_t *name, StrStoreW &mended)
{
    // The text may stand anywhere in the name, so "laquot" becomes "laquo". Without it mended is
    // left untouched.
    if (!name || !u16str(name, u"quot"))
        return false;
    mended.setString(name);
    mended.replaceString(u"quot", u"quo", false, false);
    return true;
}

bool ValEngineClassW::isQuotMisspelling(const char16_t *name, int mode)
{
    try {
        StrStoreW mended;
        if (mode != 1 || !mendQuot(name, mended))
            return false;
        StrStoreW suggestion;
        // Only answer 1 counts: the mended name must be a usable reference in its exact case, as
        // "laquo" is for "laquot".
        return classifyEntityName(mended.getString(), suggestion, true) == 1;
    } catch (...) {
        rethrowAtSite(u"2011041146");
    }
}

// Returns 1 for a usable reference, 2 for a name that matches in another case, and 0 otherwise.
// The suggestion is set for 1 and 2 and left alone for 0.
int ValEngineClassW::classifyEntityName(const char16_t *name, StrStoreW &suggestion, bool wantKind)
{
    try {
        if (!name || !*name)
            return 0;
        if (name[0] == u'#') {
            unsigned flags = 0;
            int value = -1;
            // A number is either usable or not, so this branch never answers 2, whatever wantKind
            // says.
            if (!parseNumericReference(name, flags, value))
                return 0;
            suggestion.setString(name);
            return 1;
        }
        StrStoreW builtIn;
        const int known = findEntityName(name, builtIn);
        if (known == 1) {
            suggestion.setString(name);
            return 1;
        }
        const char16_t *configured = nullptr;
        if (cfgStore) {
            int position = cfgStore->SearchForName(CFG_TABLE_ENTITIES, 1, name);
            for (; position >= 0 && position < cfgStore->GetCount(CFG_TABLE_ENTITIES); ++position) {
                const char16_t *entry = cfgStore->GetName(CFG_TABLE_ENTITIES, 1, position);
                if (!entry || compareIgnoreCaseW(entry, name) != 0)
                    break;
                // Entries in unusable categories are passed over as if absent. Unlike
                // checkReferenceName, this does not consult isValueCategoryActive.
                if (!cfgStore->IsCategoryUsable(cfgStore->GetCategory(CFG_TABLE_ENTITIES, 1, position)))
                    continue;
                if (u16cmp(entry, name) == 0) {
                    suggestion.setString(name);
                    return 1;
                }
                configured = entry;
            }
        }
        // Without wantKind a name in the wrong case is simply not accepted, which is what
        // acceptsReferenceName relies on.
        if (!wantKind)
            return 0;
        // The built-in spelling is preferred here when both sources have one, whereas
        // checkReferenceName lets the configured entry decide.
        if (known == 2) {
            suggestion = builtIn;
            return 2;
        }
        if (configured) {
            suggestion.setString(configured);
            return 2;
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041173");
    }
}
