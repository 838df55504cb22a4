/*
 * Judges the form of an e-mail address by a fixed sequence of tests and puts the resulting code
 * into words. checkEmailAddress first strips or short-cuts according to the flags, then tests the
 * structure and returns at the first failure, so a later code implies that the earlier tests
 * passed. The top-level domain comes last, by its form and then against the caller's list.
 * describeEmailCheckResult takes the code and appends to a text that can gather several addresses.
 */
#include "util/EmailAddressCheck.h"

#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/StrStoreW.h"
#include "util/TextTests.h"

#include <string>
#include <string_view>

namespace {

bool isLetter(char16_t c)
{
    return charTypeBits(c) & C1_ALPHA;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Two or more letters, or an internationalised "xn--" label.
bool isTopLevelDomainForm(std::u16string_view tld)
{
    if (tld.size() < 2)
        return false;
    // The size must exceed 4 so that something follows the prefix. Such a label as "xn--p1ai" may
    // hold digits and hyphens, while "c0m" may not.
    bool aLabel = tld.size() > 4 && compareIgnoreCaseCountedW(tld.data(), 4, u"xn--", 4) == 0;
    for (char16_t c : tld)
        if (!isLetter(c) && !(aLabel && (isDigit(c) || c == u'-')))
            return false;
    return true;
}

// The list ends at a null pointer or an empty text, whichever comes first. An entry must match in
// full, ignoring case.
bool inList(std::u16string_view tld, const char16_t *const *list)
{
    for (; *list && **list; ++list)
        if (compareIgnoreCaseCountedW(tld.data(), tld.size(), *list, std::char_traits<char16_t>::length(*list)) == 0)
            return true;
    return false;
}

}

int checkEmailAddress(const char16_t *address, unsigned flags, const char16_t *const *topLevelDomains, StrStoreW *domain)
{
    if (!address)
        return -1;
    if (!(flags & EMAIL_CHECK))
        return -2;
    std::u16string_view a(address);
    if ((flags & EMAIL_IGNORE_MAILTO) && a.size() >= 7 && compareIgnoreCaseCountedW(a.data(), 7, u"mailto:", 7) == 0)
        a.remove_prefix(7);
    // This stands before the length test, so "#x#" gives 0. A lone "#" does too, being its own
    // first and last character.
    if (!(flags & EMAIL_CHECK_HASH_ENCLOSED) && !a.empty() && a.front() == u'#' && a.back() == u'#')
        return 0;
    if (flags & EMAIL_IGNORE_QUERY)
        a = a.substr(0, a.find(u'?'));
    std::u16string text(a);
    if ((flags & EMAIL_ACCEPT_TEMPLATE) && hasTemplateVariable(text.c_str()))
        return 2;

    // Length is tested before the position of "@": "@a.b" has four characters and gives -10, not
    // -3.
    if (a.size() < 5)
        return -10;
    if (a.front() == u'@')
        return -3;
    if (isSpaceW(a.front()))
        return -14;
    size_t at = a.find(u'@');
    if (at == std::u16string_view::npos)
        return -4;
    if (a.find(u'@', at + 1) != std::u16string_view::npos)
        return -13;
    size_t lastDot = a.rfind(u'.');
    if (lastDot == std::u16string_view::npos)
        return -5;
    for (char16_t c : a)
        if (!isLetter(c) && !isDigit(c) && c != u'@' && c != u'.' && c != u'_' && c != u'-' && c != u'\'')
            return -6;

    int result = a.substr(0, at).find(u'\'') != std::u16string_view::npos ? 1 : 0;
    // The host is handed out before the remaining tests, so the caller receives it even when the
    // answer is -7, -8, -9, -11 or -12.
    if (flags & EMAIL_RETURN_DOMAIN) {
        std::u16string_view host = a.substr(at + 1);
        if (domain)
            domain->setStringAndStringLength(host.data(), int(host.size()));
    }
    size_t bad = a.find_first_of(u"_'", at + 1);
    if (bad != std::u16string_view::npos)
        return a[bad] == u'_' ? -7 : -12;
    // In "a.b@cde" the last dot is at 1 and the "@" at 3, so the host has no dot.
    if (lastDot < at)
        return -9;
    std::u16string_view tld = a.substr(lastDot + 1);
    if (!isTopLevelDomainForm(tld))
        return -8;
    if (topLevelDomains && !inList(tld, topLevelDomains))
        return -11;
    return result;
}

int describeEmailCheckResult(StrStoreW &target, const StrStoreW &address, int code)
{
    // Code 1 is a valid address but still gets a text, as a warning.
    if (code >= 0 && code != 1)
        return 0;
    const char16_t *reason;
    switch (code) {
    case -3: reason = u" starts with '@'"; break;
    case -4: reason = u" has a missing '@'"; break;
    case -5: reason = u" has a missing '.'"; break;
    case -6: reason = u" contains one or more invalid characters"; break;
    case -7: reason = u" has '_' after '@'"; break;
    case -8: reason = u" has an invalid top-level domain"; break;
    case -9: reason = u" has last '.' before '@'"; break;
    case -10: reason = u" is too short to be valid"; break;
    case -11: reason = u" has an invalid top-level domain"; break;
    case -12: reason = u" has apostrophe after '@'"; break;
    case -13: reason = u" has more than one '@'"; break;
    case -14: reason = u" starts with whitespace (space or tab)"; break;
    case 1: reason = u" contains an apostrophe (this is technically valid but may cause problems)"; break;
    default: reason = u" contains bad syntax"; break;
    }
    if (target.getStringLength() > 0)
        target.appendString(u", ");
    target.appendString(u"\"");
    target.appendString(address.getString(), int(address.getStringLength()));
    target.appendString(u"\"");
    target.appendString(reason);
    return 0;
}
