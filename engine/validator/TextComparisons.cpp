/*
 * Weighs texts without asking callers for non-null ones: a null text, or a store that holds none,
 * counts as empty, so two such values compare equal. Both store comparisons hand what is thrown in
 * them to rethrowAtSite.
 */
#include "engine/validator/TextComparisons.h"

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharTypes.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreW.h"

bool containsNonSpace(const char16_t *text)
{
    // An empty text and one of blanks alone both run out here and give false.
    for (; text && *text; ++text)
        if (!isSpaceW(*text))
            return true;
    return false;
}

bool equalsNoCase(const StrStoreW &a, const StrStoreW &b)
{
    try {
        return compareIgnoreCaseCountedW(a.getString() ? a.getString() : u"", a.getStringLength(),
                                         b.getString() ? b.getString() : u"", b.getStringLength()) == 0;
    } catch (...) {
        rethrowAtSite(u"2011041295");
    }
}

bool equalsStringNoCase(const StrStoreW &s, const char16_t *text)
{
    try {
        const char16_t *t = text ? text : u"";
        return compareIgnoreCaseCountedW(s.getString() ? s.getString() : u"", s.getStringLength(), t, u16len(t)) == 0;
    } catch (...) {
        rethrowAtSite(u"2011041294");
    }
}
