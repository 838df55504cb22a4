// Notes shared by the selector, declaration and value checks: the CSS3
// property note, the template-layout note and the font token checks.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleText.h"

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"

#include <string>

using namespace styletext;

namespace {

// The first entry whose prefix starts the property name wins. "border-image" has no closing dash,
// so it takes the bare property as well as "border-image-slice"; the other prefixes need their
// dash.
struct FamilyKey {
    const char16_t *prefix;
    const char16_t *key;
};

// Property families that share one note, tested in this order.
const FamilyKey kFamilies[] = {
    {u"border-image", u"css3borderimagemsg"}, {u"break-", u"css3breakdashstarmsg"},
    {u"column-", u"css3columndashstarmsg"},   {u"marquee-", u"css3marqueedashstarmsg"},
    {u"nav-", u"css3navdashstarmsg"},         {u"overflow-", u"css3overflowdashstarmsg"},
    {u"rest-", u"css3restdashstarmsg"},       {u"ruby-", u"css3rubydashstarmsg"},
    {u"speak-", u"css3speakdashstarmsg"},     {u"voice-", u"css3voicedashstarmsg"},
};

bool hasPrefix(const char16_t *name, const char16_t *prefix)
{
    return compareIgnoreCaseNW(name, prefix, u16len(prefix)) == 0;
}

// Tells whether a family name can stand without quotes as a single identifier: a letter first,
// then letters, digits and "-". An empty name fails. With modern set one leading "-" is passed
// over, so "-apple-system" is accepted, while "--x" still fails because a letter must follow.
bool isPlainFamilyName(const char16_t *t, unsigned n, bool modern)
{
    unsigned p = 0;
    // Current CSS allows an identifier to begin with "-".
    if (modern && p < n && t[p] == u'-')
        ++p;
    if (p >= n || !isLetter(t[p]))
        return false;
    for (; p < n; ++p)
        if (!isLetter(t[p]) && !isDigit(t[p]) && t[p] != u'-')
            return false;
    return true;
}

// Whether the text holds "ariel" as a whole word (ignoring case).
bool holdsAriel(const char16_t *t, unsigned n)
{
    // The bound p + 5 <= n keeps the five letters inside the text and skips shorter texts. A space
    // or either end of the text counts as a word edge, so "Ariel Black" matches and "Arielle" does
    // not.
    for (unsigned p = 0; p + 5 <= n; ++p)
        if (startsWithNoCase(t, n, p, u"ariel") && (p == 0 || t[p - 1] == u' ') && (p + 5 == n || t[p + 5] == u' '))
            return true;
    return false;
}

} // namespace

// Picks a message key in three steps: the two bare names that no dashed prefix would catch, then
// the family table, then a key built from the property name itself. The actual name is passed
// along as text, because a shared key no longer tells which property was met.
void StyleCheckerW::noteCss3Property(const StyleObject &declaration)
{
    const char16_t *name = declaration.property.getString() ? declaration.property.getString() : u"";
    std::u16string key;
    if (compareIgnoreCaseW(name, u"columns") == 0)
        key = u"css3columndashstarmsg";
    else if (compareIgnoreCaseW(name, u"rest") == 0)
        key = u"css3restdashstarmsg";
    const bool ownKey = compareIgnoreCaseW(name, u"text-align-last") == 0 ||
                        compareIgnoreCaseW(name, u"text-justify") == 0 || compareIgnoreCaseW(name, u"word-break") == 0 ||
                        compareIgnoreCaseW(name, u"word-wrap") == 0;
    if (key.empty() && !ownKey)
        for (const FamilyKey &family : kFamilies)
            if (hasPrefix(name, family.prefix)) {
                key = family.key;
                break;
            }
    // No shared key applied, so the name makes its own, in lower case because property names
    // ignore case: "Text-Justify" gives "css3text-justifymsg".
    if (key.empty()) {
        key = u"css3";
        for (const char16_t *c = name; *c; ++c)
            key.push_back(toLowerW(*c));
        key += u"msg";
    }
    SpecificLocationW where;
    locate(where, declaration.property, 0, int(declaration.property.getStringLength()));
    noteOnce(key.c_str(), CSS_NOTE_MESSAGE, 2, &where, name);
}

void StyleCheckerW::noteTemplateLayout(const StrStoreExW *text)
{
    SpecificLocationW where;
    if (text)
        locate(where, *text, 0, int(text->getStringLength()));
    // Without a text there is no place to show, so a null location is passed rather than the unset
    // one.
    noteOnce(u"css3templatelayoutvalueusedmsg", CSS_NOTE_WARNING, 2, text ? &where : nullptr,
             text ? text->getString() : nullptr);
}

// The kind selects one group of checks: 1 for family names, 2 for the words "bigger" and "big", 3
// for spaces just inside the quotes. Any other kind reports nothing.
void StyleCheckerW::checkFontToken(const StrStoreExW &token, int kind, unsigned flags)
{
    try {
        const char16_t *t = token.getString() ? token.getString() : u"";
        const unsigned n = token.getStringLength();
        const bool quoted = token.userFlags & 1;
        const int whole = int(n);
        if (kind == 1) {
            // A comma inside the quotes makes a whole list one name, as in "Arial, Helvetica".
            // This is tested before the generic names, so such a token gets one finding from this
            // chain.
            if (quoted && u16chr(t, u',')) {
                error(447, token, 0, whole, t);
            } else if (quoted) {
                // In quotes a generic name is an ordinary font name and loses its generic meaning.
                // The whole token is compared, so "serif" does not match "sans-serif".
                for (const char16_t *generic : {u"serif", u"sans-serif", u"cursive", u"fantasy", u"monospace"})
                    if (compareIgnoreCaseW(t, generic) == 0) {
                        warning(130, token, 0, whole, t);
                        break;
                    }
            } else if (!isPlainFamilyName(t, n, modernCss())) {
                error(440, token, 0, whole, t);
            }
            // Stands outside the chain above, so a token can get this warning besides one of those
            // findings.
            if ((flags & 1) && holdsAriel(t, n))
                warning(121, token, 0, whole, t);
        } else if (kind == 2) {
            if (compareIgnoreCaseW(t, u"bigger") == 0 || compareIgnoreCaseW(t, u"big") == 0) {
                // At the token: the engine's stored location would be stale
                // here.
                error(448, token, 0, whole, t);
            }
        } else if (kind == 3) {
            // n is tested before t[n - 1] is read, since an empty quoted token would make that
            // index wrap around.
            if (quoted && n && (isSpace(t[0]) || isSpace(t[n - 1]))) {
                std::u16string shown;
                // The quotes are put back around the text so that the outer spaces can be seen in
                // the message. A quoted token without bit 4 is shown in single quotes.
                const char16_t quote = (token.userFlags & 4) ? u'"' : u'\'';
                shown.push_back(quote);
                shown.append(t, n);
                shown.push_back(quote);
                error(457, token, 0, whole, shown.c_str());
            }
        }
    } catch (...) {
        rethrowAtSite(u"2011041189");
    }
}
