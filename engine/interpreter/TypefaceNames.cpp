/*
 * Answers whether a font name is known, which family lists hold it and whether it is a generic
 * keyword. The lists are merged once into a map from the case-folded name to a set of bits, and
 * each question becomes one lookup followed by a test of those bits. This include must stay: the
 * header declares the lists extern, and without that declaration the constant arrays would be
 * visible in this file only.
 */
#include "engine/interpreter/TypefaceNames.h"

#include "platform/TextCase.h"
#include "platform/U16.h"

#include <string>
#include <unordered_map>

// Each family list begins with its generic keyword and ends with an empty text, which is what
// stops the loops that build the index. A name added after the empty text would never be found.
const char16_t *const kSerifTypefaces[] = {
    u"serif", u"american typewriter", u"baskerville", u"baskerville old face", u"bell mt", u"big caslon",
    u"bitstream charter", u"bitstream vera serif", u"bitstream vera serif bold", u"bodoni", u"bodoni mt",
    u"bodoni mt black", u"bodoni mt condensed", u"bodoni mt poster compressed", u"book antiqua", u"bookman",
    u"bookman old style", u"californian fb", u"calisto mt", u"calligraph421 bt", u"cambria", u"caslon", u"centaur",
    u"century", u"century schoolbook", u"century schoolbook l", u"constantia", u"didot", u"footlight mt light",
    u"garamond", u"georgia", u"georgia ref", u"gloucester mt extra condensed", u"goudy", u"goudy old style",
    u"high tower text", u"hoefler text", u"lucida fax", u"minion web", u"new century schoolbook", u"new york",
    u"niagara engraved", u"niagara solid", u"onyx", u"palatino", u"palatino linotype", u"perpetua", u"raanana",
    u"rockwell", u"rockwell condensed", u"sabon", u"stone serif", u"sylfaen", u"times", u"times new roman",
    u"university roman let", u"urw bookman l", u"urw palladio l", u"utopia",
    u"",
};

const char16_t *const kSansSerifTypefaces[] = {
    u"sans-serif", u"abadi mt condensed extra bold", u"abadi mt condensed light", u"akzidenz-grotesk", u"arial",
    u"arial black", u"arial narrow", u"arial rounded mt bold", u"arial unicode ms", u"avant garde",
    u"berlin sans fb", u"berlin sans fb demi", u"bitstream vera sans", u"bitstream vera sans bold",
    u"bitstream vera sans bold oblique", u"bitstream vera sans oblique", u"calibri", u"candara", u"century gothic",
    u"charcoal", u"chicago", u"corbel", u"dejavu sans", u"dejavu sans condensed", u"dejavu sans extra light",
    u"eras bold itc", u"eras demi itc", u"eras light itc", u"eras medium itc", u"eurostile", u"franklin gothic",
    u"franklin gothic book", u"franklin gothic demi", u"franklin gothic demi cond", u"franklin gothic heavy",
    u"franklin gothic medium", u"franklin gothic medium cond", u"frutiger", u"futura", u"gadget", u"geneva",
    u"gill sans", u"gill sans mt", u"gill sans mt condensed", u"gill sans mt ext condensed bold",
    u"gill sans ultra bold", u"gill sans ultra bold condensed", u"helvetica", u"helvetica cy", u"helvetica neue",
    u"impact", u"kartika", u"liberation sans", u"lucida grande", u"lucida sans", u"lucida sans unicode",
    u"luxi sans", u"meiryo", u"mgopen cosmetica", u"mgopen modata", u"mgopen moderna", u"microsoft sans serif",
    u"ms reference sans serif", u"ms sans serif", u"ms serif", u"myriad", u"myriad web", u"news gothic mt",
    u"nimbus sans l", u"nimbus sans l condensed", u"optima", u"segoe ui", u"skia", u"stheiti", u"syntax",
    u"tahoma", u"techno", u"trebuchet ms", u"tw cen mt", u"tw cen mt condensed", u"tw cen mt condensed extra bold",
    u"univers", u"urw gothic l", u"vera sans", u"verdana", u"vrinda",
    u"",
};

// Order within a list has no effect on the answers, since the index keeps only which lists hold a
// name.
const char16_t *const kMonospaceTypefaces[] = {
    u"monospace", u"andale mono", u"andale mono ipa", u"bitstream vera sans mono",
    u"bitstream vera sans mono bold", u"bitstream vera sans mono bold oblique",
    u"bitstream vera sans mono oblique", u"consolas", u"courier", u"courier new", u"dejavu sans mono", u"fixed",
    u"freemono", u"liberation mono", u"lucida console", u"lucida typewriter", u"luxi mono", u"monaco",
    u"nimbus mono l", u"ocr a extended", u"terminal", u"vera sans mono",
    // A monospaced typeface its foundry named after its own web address.
    u"www.typewriter-fonts.net",
    u"",
};

const char16_t *const kCursiveTypefaces[] = {
    u"cursive", u"apple chancery", u"blackadder itc", u"bradley hand itc", u"brush script mt", u"comic sans ms",
    u"corsiva", u"edwardian script itc", u"fat", u"forte", u"freestyle script", u"french script mt", u"gigi",
    u"gloogun", u"informal roman", u"jenkins v2.0", u"kristen itc", u"kunstler script", u"lucida calligraphy",
    u"lucida handwriting", u"maiandra gd", u"mistral", u"monotype corsiva", u"palace script mt", u"pristina",
    u"rage italic", u"sand", u"script mt bold", u"staccato222 bt", u"tempus sans itc", u"textile",
    u"urw chancery l", u"viner hand itc", u"vivaldi", u"vladimir script", u"zapf chancery", u"zapfino",
    u"",
};

const char16_t *const kFantasyTypefaces[] = {
    u"fantasy", u"klingon", u"symbol", u"ventilate", u"webdings", u"wingdings", u"zapf dingbats",
    u"",
};

// The first five keywords also head the family lists above, so they carry two kinds of bits in the
// index. This difference is what isFamilylessGenericFontFamily tests.
const char16_t *const kGenericFontFamilies[] = {
    u"serif", u"sans-serif", u"cursive", u"fantasy", u"monospace",
    u"system-ui", u"ui-serif", u"ui-sans-serif", u"ui-monospace", u"ui-rounded", u"emoji", u"math", u"fangsong",
    u"",
};

namespace {

// The families take bits 0 to 5 by their enum values, so the keyword bit is the next one, 1 << 6 =
// 64. It moves by itself if the family count grows.
constexpr unsigned kGenericBit = 1u << kTypefaceFamilyCount;

// Each known name with a bit for every family list that holds it and one
// for the generic keywords; built on first use.
const std::unordered_map<std::u16string, unsigned> &typefaceIndex()
{
    // A local static is initialised once, on the first call, even if several threads arrive
    // together. Afterwards the map is only read.
    static const std::unordered_map<std::u16string, unsigned> index = [] {
        std::unordered_map<std::u16string, unsigned> built;
        // The loop counter serves as both enum value and bit number, so the enum must run from 0
        // without gaps and kTypefaceFamilyCount must match it.
        for (int family = 0; family < kTypefaceFamilyCount; ++family)
            for (const char16_t *const *name = typefaceFamilyList(TypefaceFamily(family)); **name; ++name)
                built[foldedCopyW(*name)] |= 1u << family;
        // Bits are added with |=, so a keyword already entered from a family list keeps that bit:
        // "serif" has 1 from its family and 64 from here.
        for (const char16_t *const *name = kGenericFontFamilies; **name; ++name)
            built[foldedCopyW(*name)] |= kGenericBit;
        return built;
    }();
    return index;
}

// The one lookup behind all the questions below. The name is folded in the same way as the keys,
// so case does not matter, and it need not be null-terminated because the length is given. A null
// or unknown name gives 0, which makes every test answer false.
unsigned typefaceBits(const char16_t *name, size_t length)
{
    if (!name)
        return 0;
    const auto &index = typefaceIndex();
    auto found = index.find(foldedCopyW({name, length}));
    return found == index.end() ? 0 : found->second;
}

}

// Other, and any value outside the enum, leads to the last return, so the result is never null.
const char16_t *const *typefaceFamilyList(TypefaceFamily family)
{
    switch (family) {
    case TypefaceFamily::Serif: return kSerifTypefaces;
    case TypefaceFamily::SansSerif: return kSansSerifTypefaces;
    case TypefaceFamily::Monospace: return kMonospaceTypefaces;
    case TypefaceFamily::Cursive: return kCursiveTypefaces;
    case TypefaceFamily::Fantasy: return kFantasyTypefaces;
    case TypefaceFamily::Other: break;
    }
    return kOtherTypefaces;
}

// Tests one bit only, so a name standing in several lists is a member of each. A caller that wants
// the first list to claim the name has to ask in enum order.
bool isTypefaceOfFamily(TypefaceFamily family, const char16_t *name, size_t length)
{
    return (typefaceBits(name, length) & (1u << int(family))) != 0;
}

bool isGenericFontFamily(const char16_t *name, size_t length)
{
    return (typefaceBits(name, length) & kGenericBit) != 0;
}

// Equality, not a bit test: any family bit beside the keyword bit makes it false. "serif" carries
// 1 and 64 and so fails, while a keyword with 64 alone passes.
bool isFamilylessGenericFontFamily(const char16_t *name, size_t length)
{
    return typefaceBits(name, length) == kGenericBit;
}

bool isKnownTypeface(const char16_t *name, size_t length)
{
    return typefaceBits(name, length) != 0;
}

// The null test comes first because the length has to be measured from the text.
bool isKnownTypeface(const char16_t *name)
{
    return name && isKnownTypeface(name, u16len(name));
}
