/*
 * Answers whether a text is one of a fixed set of colour names by scanning a constant list from
 * front to back; both public tests share that scan and differ just in the list they hand over.
 */
#include "engine/validator/ColorNameLists.h"

#include "engine/css/StyleKeywordLists.h"
#include "platform/TextCase.h"
#include "platform/U16.h"

#include <iterator>

namespace {

bool inList(const char16_t *const *names, size_t count, std::u16string_view name)
{
    // The name's length goes along with its pointer because a string view need not end in a null.
    for (size_t i = 0; i < count; ++i)
        if (compareIgnoreCaseCountedW(names[i], u16len(names[i]), name.data(), name.size()) == 0)
            return true;
    return false;
}

const char16_t *const kBasicColorNames[] = {
    u"aqua", u"black", u"blue",   u"fuchsia", u"gray",  u"green", u"lime",  u"maroon",
    u"navy", u"olive", u"purple", u"red",     u"silver", u"teal", u"white", u"yellow",
};

}

bool isBasicColorName(std::u16string_view name)
{
    return inList(kBasicColorNames, std::size(kBasicColorNames), name);
}

bool isSystemColorName(std::u16string_view name)
{
    return inList(systemColorKeywords, kSystemColorKeywordsCount, name);
}
