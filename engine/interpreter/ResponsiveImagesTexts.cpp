// What each fault of a srcset or sizes value tells the author: the one table
// of these sentences.
#include "engine/interpreter/ResponsiveImages.h"

namespace responsive_images {

// Picks a finished sentence by the fault recorded in the check result. The overload is chosen by
// the result's type, and no fault gives an empty string. The offending text is quoted from the
// check's part, while a URL fault hands its nested check to url_syntax::describe. The overloads
// share no state and need no order of calls.
std::u16string describe(const SrcsetCheck &check)
{
    const std::u16string part = u"\"" + check.part + u"\"";
    switch (check.fault) {
    case SrcsetFault::None: return {};
    case SrcsetFault::Empty: return u"It names no image candidate.";
    case SrcsetFault::EmptyCandidate:
        return u"A comma stands where an image candidate belongs: at the start or end of the list, or right after "
               u"another comma.";
    case SrcsetFault::Descriptor:
        return u"The descriptor " + part +
               u" is neither a width (a positive integer and \"w\", such as \"480w\") nor a pixel density (a "
               u"positive number and \"x\", such as \"2x\"); each candidate takes at most one.";
    case SrcsetFault::Url: return u"In an image candidate's URL: " + url_syntax::describe(check.url);
    case SrcsetFault::Mixed:
        return u"Some candidates give a width (\"480w\") and others a pixel density or nothing: either every candidate "
               u"gives its width, or none does.";
    case SrcsetFault::SameWidth: return u"Two candidates give the same width, " + part + u".";
    case SrcsetFault::SameDensity:
        return u"Two candidates give the same pixel density, " + part +
               u" (a candidate without a descriptor counts as \"1x\").";
    }
    // Reached only by a fault value that matches no case above. As there is no default label, a
    // compiler can warn about an enumerator that was added without a sentence.
    return {};
}

// Same scheme as for srcset. The quoted part is built before the switch, so for the faults that do
// not use it, such as Empty or Auto, it is simply dropped.
std::u16string describe(const SizesCheck &check)
{
    const std::u16string part = u"\"" + check.part + u"\"";
    switch (check.fault) {
    case SizesFault::None: return {};
    case SizesFault::Empty: return u"It gives no size.";
    case SizesFault::EmptyEntry: return u"A comma stands where a size belongs.";
    case SizesFault::Length:
        return u"The size " + part + u" is no CSS length (a number and a unit such as \"px\", \"em\" or \"vw\").";
    case SizesFault::Percentage:
        return u"The size " + part + u" is a percentage, which sizes does not take; use \"vw\" for a share of the "
                                     u"viewport's width.";
    case SizesFault::Negative: return u"The size " + part + u" is negative.";
    // One sentence covers both ways to break the rule: an earlier size without a condition and a
    // last size that has one.
    case SizesFault::Condition:
        return u"Each size but the last comes after a media condition such as \"(max-width: 600px)\", and the last "
               u"has none; " +
               part + u" does not fit.";
    case SizesFault::Auto: return u"\"auto\" may only be the first size of the list.";
    }
    return {};
}

}
