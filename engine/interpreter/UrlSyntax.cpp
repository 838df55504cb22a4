/*
 * Checks the syntax of URLs and reports the first fault found, without resolving or rewriting
 * them. checkUrl cuts off the fragment, the query and the scheme, lets the scheme, or for a
 * relative reference the kind of base, choose the host rules, and then checks the remaining pieces
 * unit by unit. The attribute and list checks trim or split their text and hand each piece to
 * checkUrl. Everything works on views into the caller's text; only a fault copies the part it
 * names. The state is all in arguments and results.
 */
#include "engine/interpreter/UrlSyntax.h"

#include "engine/interpreter/AsciiText.h"
#include "platform/Idna.h"

#include <array>

namespace url_syntax {

namespace {

using View = std::u16string_view;

using ascii_text::codePointAt;
using ascii_text::equalsNoCase;
using ascii_text::isAlpha;
using ascii_text::isAlnum;
using ascii_text::isDigit;
using ascii_text::isHex;
using ascii_text::isWhiteSpace;

// The mask drops the plane and the lowest bit, so the last two code points of every plane match:
// 0x1FFFF & 0xFFFE is 0xFFFE.
bool isNonCharacter(char32_t c)
{
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// "%", "#", quotes, angle and square brackets, the backslash and white space are not in the ASCII
// set; checkUnits gives some of them faults of their own. Above ASCII, the controls 0x80 to 0x9F,
// surrogates and noncharacters are refused.
bool isUrlCodePoint(char32_t c)
{
    if (isAlnum(c))
        return true;
    if (c < 0x80)
        return View(u"!$&'()*+,-./:;=?@_~").find(char16_t(c)) != View::npos;
    return c >= 0xA0 && c <= 0x10FFFD && !(c >= 0xD800 && c <= 0xDFFF) && !isNonCharacter(c);
}

// Code points above 0xFFFF become a surrogate pair: for 0x1F600 the offset is 0xF600, whose upper
// bits give 0xD83D and lower ten bits 0xDE00.
std::u16string codePointText(char32_t c)
{
    std::u16string text;
    if (c >= 0x10000) {
        text.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
        text.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
        text.push_back(char16_t(c));
    }
    return text;
}

// The part is copied into the result, so the result stays valid after the text it was cut from is
// gone.
UrlCheck fault(UrlFault f, View part = {})
{
    UrlCheck check;
    check.fault = f;
    check.part = std::u16string(part);
    return check;
}

// URL units: URL code points and "%" with two hexadecimal digits.
UrlCheck checkUnits(View v, bool inFragment)
{
    // There is no increment here because codePointAt moves i past the code point it reads; "at"
    // keeps the start for the percent test.
    for (size_t i = 0; i < v.size();) {
        const size_t at = i;
        const char32_t c = codePointAt(v, i);
        if (c == u'%') {
            // Both digits must lie inside the view: "%41" passes, "%4" at the end does not. The
            // index then jumps over all three units.
            if (!(at + 2 < v.size() && isHex(v[at + 1]) && isHex(v[at + 2])))
                return fault(UrlFault::Percent);
            i = at + 3;
            continue;
        }
        if (isUrlCodePoint(c))
            continue;
        if (isWhiteSpace(char16_t(c)) && c < 0x80)
            return fault(UrlFault::Space);
        if (c == u'\\')
            return fault(UrlFault::Backslash);
        // The caller has split at the first "#", so one met inside the fragment is the second in
        // the URL.
        if (c == u'#' && inFragment)
            return fault(UrlFault::SecondHash);
        return fault(UrlFault::Character, codePointText(c));
    }
    return {};
}

bool isSpecialScheme(View scheme)
{
    for (const char16_t *s : {u"http", u"https", u"ftp", u"ws", u"wss", u"file"})
        if (equalsNoCase(scheme, s))
            return true;
    return false;
}

// The scheme of an absolute URL ("" for a relative reference): an ASCII
// letter, then letters, digits, "+", "-" and ".", then ":".
View schemeOf(View v)
{
    // The result leaves out the colon, so callers skip size() + 1 units to reach what follows. In
    // "a/b:c" the slash stops the scan before any colon, and the text counts as relative. A single
    // letter is enough: "C:" has the scheme "C".
    if (v.empty() || !isAlpha(v[0]))
        return {};
    size_t i = 1;
    while (i < v.size() && (isAlnum(v[i]) || v[i] == u'+' || v[i] == u'-' || v[i] == u'.'))
        ++i;
    return i < v.size() && v[i] == u':' ? v.substr(0, i) : View();
}

bool isForbiddenHostCodePoint(char32_t c)
{
    return c == 0 || c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == u'#' || c == u'/' || c == u':' ||
           c == u'<' || c == u'>' || c == u'?' || c == u'@' || c == u'[' || c == u'\\' || c == u']' || c == u'^' ||
           c == u'|';
}

bool isForbiddenDomainCodePoint(char32_t c)
{
    // Adds the controls, "%" and DEL to the host set. Opaque hosts use the smaller set because
    // they may carry percent escapes.
    return isForbiddenHostCodePoint(c) || c <= 0x1F || c == u'%' || c == 0x7F;
}

// A valid IPv4-address string: four decimal numbers 0-255, each written as
// short as it can be.
bool isIpv4AddressString(View v)
{
    int parts = 0;
    size_t i = 0;
    while (true) {
        const size_t start = i;
        int value = 0;
        // Reads at most four digits, one more than allowed, so that a long number is noticed below
        // while the value stays under 10000 and cannot overflow.
        while (i < v.size() && isDigit(v[i]) && i - start < 4)
            value = value * 10 + (v[i++] - u'0');
        const size_t digits = i - start;
        // A lone "0" is fine, but "01" is refused for its leading zero.
        if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && v[start] == u'0'))
            return false;
        ++parts;
        if (i == v.size())
            return parts == 4;
        // A dot after the fourth number is refused here, so "1.2.3.4." is not an address.
        if (v[i] != u'.' || parts == 4)
            return false;
        ++i;
    }
}

// Whether the host parser takes the ASCII host for an IPv4 address: its last
// label (a final dot left out) is all digits or a number of the "0x" form.
bool endsInNumber(View ascii)
{
    // With the final dot removed, "a.1." is judged by the label "1".
    if (!ascii.empty() && ascii.back() == u'.')
        ascii.remove_suffix(1);
    const size_t dot = ascii.rfind(u'.');
    const View last = dot == View::npos ? ascii : ascii.substr(dot + 1);
    if (last.empty())
        return false;
    bool digits = true;
    for (char16_t c : last)
        digits = digits && isDigit(c);
    if (digits)
        return true;
    // "0x" with no digits after it counts as a number too, as the loop then finds nothing to
    // refuse.
    if (last.size() >= 2 && last[0] == u'0' && (last[1] == u'x' || last[1] == u'X')) {
        for (char16_t c : last.substr(2))
            if (!isHex(c))
                return false;
        return true;
    }
    return false;
}

// A valid IPv6-address string: eight groups of one to four hexadecimal
// digits, one run of zero groups written "::", the last two groups perhaps
// as an IPv4 address.
bool isIpv6AddressString(View v)
{
    // Counts the groups written out; "::" adds nothing to it.
    int pieces = 0;
    bool compressed = false;
    size_t i = 0;
    if (v.substr(0, 2) == u"::") {
        compressed = true;
        i = 2;
        if (i == v.size())
            return true;
    } else if (!v.empty() && v[0] == u':') {
        // A leading colon is valid only as part of "::".
        return false;
    }
    while (i < v.size()) {
        const size_t start = i;
        // Up to five digits are read, so a group of five is recognised as too long instead of
        // being split.
        while (i < v.size() && isHex(v[i]) && i - start < 5)
            ++i;
        if (i < v.size() && v[i] == u'.') {
            // An IPv4 address in the last two groups.
            if (!isIpv4AddressString(v.substr(start)) || pieces > 6)
                return false;
            pieces += 2;
            i = v.size();
            break;
        }
        const size_t digits = i - start;
        if (digits == 0 || digits > 4)
            return false;
        ++pieces;
        if (i == v.size())
            break;
        if (v[i] != u':')
            return false;
        ++i;
        if (i < v.size() && v[i] == u':') {
            // A second "::" would leave open how many zero groups each one stands for.
            if (compressed)
                return false;
            compressed = true;
            ++i;
            if (i == v.size())
                break;
        } else if (i == v.size()) {
            // A single colon at the end promises a group that does not come, as in "1:2:".
            return false;
        }
    }
    return compressed ? pieces <= 7 : pieces == 8;
}

DomainFault domainFaultOf(idna::DomainFault f)
{
    switch (f) {
    case idna::DomainFault::None: return DomainFault::None;
    case idna::DomainFault::Disallowed: return DomainFault::Disallowed;
    case idna::DomainFault::Hyphen: return DomainFault::Hyphen;
    case idna::DomainFault::Length: return DomainFault::Length;
    case idna::DomainFault::Punycode: return DomainFault::Punycode;
    case idna::DomainFault::Context: return DomainFault::Context;
    }
    // Reached only for a value the switch does not name; it is still reported as a fault rather
    // than as None.
    return DomainFault::Disallowed;
}

// The host of a special URL: a domain UTS #46 accepts by the strict rules,
// four decimal numbers, or an IPv6 address in brackets (those are taken
// apart by the caller).
UrlCheck checkSpecialHost(View host)
{
    if (host.empty())
        return fault(UrlFault::EmptyHost);
    for (size_t i = 0; i < host.size();) {
        const char32_t c = codePointAt(host, i);
        // Asked before the general test, which also refuses "%", so that the percent sign gets its
        // own fault.
        if (c == u'%')
            return fault(UrlFault::PercentInHost, host);
        if (isForbiddenDomainCodePoint(c))
            return fault(c == u' ' ? UrlFault::Space : UrlFault::HostCharacter, host);
    }
    std::u16string ascii;
    idna::DomainFault why = idna::DomainFault::None;
    if (!idna::toAscii(host, false, ascii, &why)) {
        UrlCheck check = fault(UrlFault::Domain, host);
        check.domainFault = domainFaultOf(why);
        return check;
    }
    // The ASCII form decides that an address is meant, but the host as written must be one.
    // "0x7f.1" ends in a number and is not four decimals, so it is an Ipv4 fault.
    if (endsInNumber(ascii))
        return isIpv4AddressString(host) ? UrlCheck() : fault(UrlFault::Ipv4, host);
    if (!idna::toAscii(host, true, ascii, &why)) {
        UrlCheck check = fault(UrlFault::Domain, host);
        check.domainFault = domainFaultOf(why);
        return check;
    }
    return {};
}

// The host of a scheme that is not special: no domain rules apply, percent escapes are allowed and
// an empty host passes.
UrlCheck checkOpaqueHost(View host)
{
    for (size_t i = 0; i < host.size();) {
        const size_t at = i;
        const char32_t c = codePointAt(host, i);
        if (isForbiddenHostCodePoint(c))
            return fault(c == u' ' ? UrlFault::Space : UrlFault::HostCharacter, host);
        // Only the "%" itself has been passed at this point; its two digits go through the loop as
        // ordinary characters.
        if (c == u'%' && !(at + 2 < host.size() && isHex(host[at + 1]) && isHex(host[at + 2])))
            return fault(UrlFault::Percent);
        if (c != u'%' && !isUrlCodePoint(c))
            return fault(UrlFault::HostCharacter, host);
    }
    return {};
}

bool isPort(View port)
{
    long value = 0;
    for (char16_t c : port) {
        if (!isDigit(c))
            return false;
        value = value * 10 + (c - u'0');
        if (value > 65535)
            return false;
    }
    return true;
}

enum class HostKind { Special, File, Opaque };

// What follows the "//" up to the path: a host (and a port but for file URLs)
// by the rules of the host kind.
UrlCheck checkAuthority(View authority, HostKind kind)
{
    // Tested first, because the colon in "user:pw@host" would otherwise be taken for the start of
    // a port.
    if (authority.find(u'@') != View::npos)
        return fault(UrlFault::Credentials);
    View host = authority;
    View port;
    bool hasPort = false;
    // A host in brackets is treated apart, since its colons do not introduce a port. It is checked
    // in full here, and the switch at the end is skipped for it.
    if (!authority.empty() && authority[0] == u'[') {
        const size_t close = authority.find(u']');
        if (close == View::npos)
            return fault(UrlFault::Ipv6, authority.substr(1));
        if (!isIpv6AddressString(authority.substr(1, close - 1)))
            return fault(UrlFault::Ipv6, authority.substr(1, close - 1));
        const View rest = authority.substr(close + 1);
        if (!rest.empty()) {
            // After the closing bracket only a port may follow, and for file URLs nothing at all.
            if (rest[0] != u':' || kind == HostKind::File)
                return fault(UrlFault::HostCharacter, authority);
            hasPort = true;
            port = rest.substr(1);
        }
        host = {};
    } else {
        const size_t colon = authority.find(u':');
        if (colon != View::npos) {
            // Two or more colons cannot be host and port. "::1" is a whole IPv6 address and gets
            // the fault about brackets; "a:b:c" gets the general one.
            if (authority.find(u':', colon + 1) != View::npos) {
                if (isIpv6AddressString(authority))
                    return fault(UrlFault::Ipv6WithoutBrackets, authority);
                return fault(UrlFault::HostCharacter, authority);
            }
            if (kind == HostKind::File) {
                // A drive letter where the host belongs: "file://C:/".
                if (colon == 1 && isAlpha(authority[0]))
                    return fault(UrlFault::DriveLetter);
                return fault(UrlFault::HostCharacter, authority);
            }
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            hasPort = true;
        }
    }
    if (hasPort && !isPort(port))
        return fault(UrlFault::Port, port);
    if (authority.empty() || authority[0] != u'[') {
        switch (kind) {
        case HostKind::Special: return checkSpecialHost(host);
        case HostKind::File:
            if (host.size() == 2 && isAlpha(host[0]) && host[1] == u'|')
                return fault(UrlFault::DriveLetter);
            return host.empty() ? UrlCheck() : checkSpecialHost(host);
        case HostKind::Opaque: return checkOpaqueHost(host);
        }
    }
    return {};
}

// A path starting "/C:" or "/C|" (a Windows drive letter), or "C|" at the
// start of a relative one.
bool startsWithDriveLetter(View path)
{
    if (!path.empty() && path[0] == u'/')
        path.remove_prefix(1);
    // The letter and its mark must end the path or be followed by a delimiter: "/C:/x" matches,
    // "/C:x" does not.
    return path.size() >= 2 && isAlpha(path[0]) && (path[1] == u':' || path[1] == u'|') &&
           (path.size() == 2 || path[2] == u'/' || path[2] == u'\\' || path[2] == u'?' || path[2] == u'#');
}

bool hasPipeDriveLetter(View path)
{
    // The first test guarantees the units read here. The mark stands at index 2 after a leading
    // slash, otherwise at 1.
    return startsWithDriveLetter(path) && path[path[0] == u'/' ? 2 : 1] == u'|';
}

// "//" authority path: the authority, then its path's units.
UrlCheck checkSlashesAndPath(View hier, HostKind kind)
{
    // The caller must have seen the two slashes: substr throws when the text is shorter than 2.
    const View rest = hier.substr(2);
    const size_t slash = rest.find_first_of(u"/\\");
    const View authority = rest.substr(0, slash);
    const View path = slash == View::npos ? View() : rest.substr(slash);
    if (!path.empty() && path[0] == u'\\')
        return fault(UrlFault::Backslash);
    UrlCheck check = checkAuthority(authority, kind);
    if (!check.ok())
        return check;
    if (kind == HostKind::File && !authority.empty() && startsWithDriveLetter(path))
        return fault(UrlFault::DriveLetter);
    if (kind == HostKind::File && hasPipeDriveLetter(path))
        return fault(UrlFault::DriveLetter);
    return checkUnits(path, false);
}

}

UrlCheck checkUrl(View text, BaseKind base)
{
    View rest = text;
    View fragment;
    bool hasFragment = false;
    // The fragment is cut first because a "?" after the "#" belongs to it: "a#b?c" has the
    // fragment "b?c" and no query.
    if (const size_t hash = rest.find(u'#'); hash != View::npos) {
        fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
        hasFragment = true;
    }
    View query;
    if (const size_t question = rest.find(u'?'); question != View::npos) {
        query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    UrlCheck check;
    const View scheme = schemeOf(rest);
    if (!scheme.empty()) {
        const View hier = rest.substr(scheme.size() + 1);
        const bool twoSlashes = hier.substr(0, 2) == u"//";
        if (equalsNoCase(scheme, u"file")) {
            // Comes before the slash test, so "file:/C|/x" is reported for its drive letter rather
            // than for its slashes.
            if (hasPipeDriveLetter(hier))
                return fault(UrlFault::DriveLetter);
            if (!twoSlashes)
                return fault(hier.substr(0, 2) == u"\\\\" || hier.substr(0, 2) == u"/\\" ? UrlFault::Backslash
                                                                                         : UrlFault::FileSlashes);
            check = checkSlashesAndPath(hier, HostKind::File);
        } else if (isSpecialScheme(scheme)) {
            if (!twoSlashes) {
                if (hier.find(u'\\') == 0 || hier.substr(0, 2) == u"/\\")
                    return fault(UrlFault::Backslash);
                return fault(UrlFault::MissingSlashes, scheme);
            }
            check = checkSlashesAndPath(hier, HostKind::Special);
        } else if (twoSlashes) {
            check = checkSlashesAndPath(hier, HostKind::Opaque);
        } else {
            // A private scheme's path may be anything written in URL units.
            check = checkUnits(hier, false);
        }
    } else {
        // With an opaque base there is no path to resolve against, so only a bare fragment such as
        // "#top" is accepted.
        if (base == BaseKind::Opaque && !(rest.empty() && query.empty() && hasFragment))
            return fault(UrlFault::OpaqueBase);
        if (rest.substr(0, 2) == u"//") {
            switch (base) {
            case BaseKind::Special: check = checkSlashesAndPath(rest, HostKind::Special); break;
            case BaseKind::File: check = checkSlashesAndPath(rest, HostKind::File); break;
            // In practice this is the NonSpecial base: with an opaque one, rest is empty by now
            // and cannot start with slashes.
            default: check = checkSlashesAndPath(rest, HostKind::Opaque); break;
            }
        } else {
            if (base == BaseKind::File && hasPipeDriveLetter(rest))
                return fault(UrlFault::DriveLetter);
            if (base != BaseKind::NonSpecial && (rest.substr(0, 2) == u"\\\\" || rest.substr(0, 2) == u"/\\" ||
                                                 rest.substr(0, 2) == u"\\/"))
                return fault(UrlFault::Backslash);
            check = checkUnits(rest, false);
        }
    }
    // Faults are reported from left to right: host and path, then the query, then the fragment.
    if (!check.ok())
        return check;
    check = checkUnits(query, false);
    if (!check.ok())
        return check;
    return checkUnits(fragment, true);
}

UrlCheck checkUrlAttribute(View text, bool nonEmpty, BaseKind base)
{
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    // An attribute of white space only counts as empty, which is a fault only when the caller
    // demands a value.
    if (text.empty())
        return nonEmpty ? fault(UrlFault::Empty) : UrlCheck();
    return checkUrl(text, base);
}

namespace {

// Each space-separated token of the text through check; an empty list is
// refused.
template <typename Check> UrlCheck checkTokens(View text, Check check)
{
    size_t i = 0;
    bool any = false;
    while (true) {
        while (i < text.size() && isWhiteSpace(text[i]))
            ++i;
        // The end of the text is tested after the white space is skipped, so trailing blanks do
        // not produce an empty token.
        if (i == text.size())
            return any ? UrlCheck() : fault(UrlFault::Empty);
        const size_t start = i;
        while (i < text.size() && !isWhiteSpace(text[i]))
            ++i;
        any = true;
        const UrlCheck one = check(text.substr(start, i - start));
        // The first bad token ends the check; later ones are not looked at.
        if (!one.ok())
            return one;
    }
}

}

UrlCheck checkHttpUrlList(View text, BaseKind base)
{
    return checkTokens(text, [base](View token) {
        const View scheme = schemeOf(token);
        // A relative reference takes the scheme of a web page's address.
        if (!scheme.empty() && !equalsNoCase(scheme, u"http") && !equalsNoCase(scheme, u"https"))
            return fault(UrlFault::NotHttp, scheme);
        // Without a scheme of its own, a token is taken only when the base is of the special kind.
        if (scheme.empty() && base != BaseKind::Special)
            return fault(UrlFault::NotHttp);
        return checkUrl(token, base);
    });
}

UrlCheck checkAbsoluteUrlList(View text)
{
    return checkTokens(text, [](View token) {
        if (schemeOf(token).empty())
            return fault(UrlFault::NotAbsolute, token);
        // The base has no influence here, because the token is known to have a scheme and checkUrl
        // consults the base only for relative references.
        return checkUrl(token, BaseKind::Special);
    });
}

// Classifies the address that references are resolved against. Text without a scheme counts as
// Special, like a web page's address. Other schemes depend on the first unit after the colon:
// "foo:/a" is NonSpecial, "mailto:x" is Opaque.
BaseKind baseKindOf(View absoluteUrl)
{
    size_t start = 0;
    while (start < absoluteUrl.size() && isWhiteSpace(absoluteUrl[start]))
        ++start;
    absoluteUrl.remove_prefix(start);
    const View scheme = schemeOf(absoluteUrl);
    if (scheme.empty())
        return BaseKind::Special;
    if (equalsNoCase(scheme, u"file"))
        return BaseKind::File;
    if (isSpecialScheme(scheme))
        return BaseKind::Special;
    const View hier = absoluteUrl.substr(scheme.size() + 1);
    return !hier.empty() && hier[0] == u'/' ? BaseKind::NonSpecial : BaseKind::Opaque;
}

}
