// URLs as the URL Standard's writing rules have authors write them: whether a
// text is a valid URL string, and if not, the first rule it breaks and the
// part that breaks it. Hosts are judged by UTS #46 (platform/Idna.h). Pure
// tests of one text; the base URL a relative reference resolves against is
// the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace url_syntax {

// The scheme kind of the URL a relative reference resolves against.
enum class BaseKind : uint8_t {
    // http, https, ftp, ws or wss (a document whose address is not known is
    // taken as one of these).
    Special,
    File,
    // Another scheme with a path ("foo://host/path", "foo:/path").
    NonSpecial,
    // A scheme whose URL has an opaque path ("mailto:x", "data:..."): only a
    // fragment resolves against it.
    Opaque,
};

enum class UrlFault : uint8_t {
    None,
    Empty,
    // A code point that is no URL code point: part holds it.
    Character,
    Space,
    Backslash,
    // A "#" inside the fragment.
    SecondHash,
    // A "%" without two hexadecimal digits after it.
    Percent,
    // A special scheme without "//" and a host after its colon: part is the
    // scheme.
    MissingSlashes,
    // "file:" without "//".
    FileSlashes,
    EmptyHost,
    // "user:password@" before the host.
    Credentials,
    // A character no host may hold: part is the host.
    HostCharacter,
    // part is the host.
    PercentInHost,
    // UTS #46 refuses the domain: part is the host, domainFault says why.
    Domain,
    // A host that ends in a number but is no four decimal numbers 0-255
    // without leading zeros.
    Ipv4,
    // A bracketed address that is no IPv6 address: part is the text inside.
    Ipv6,
    // An IPv6 address written without its brackets.
    Ipv6WithoutBrackets,
    // part is the port.
    Port,
    // A Windows drive letter after a file URL's host, or in the "C|" form.
    DriveLetter,
    // A relative reference against a base URL that has no path.
    OpaqueBase,
    // A ping URL whose scheme is not http or https: part is the scheme.
    NotHttp,
    // An itemtype token that is a relative reference.
    NotAbsolute,
};

// Why UTS #46 refused a domain (the values of idna::DomainFault).
enum class DomainFault : uint8_t { None, Disallowed, Hyphen, Length, Punycode, Context };

struct UrlCheck {
    UrlFault fault = UrlFault::None;
    DomainFault domainFault = DomainFault::None;
    std::u16string part;
    bool ok() const { return fault == UrlFault::None; }
};

// A valid URL string (a relative reference resolved against a URL of the
// base's kind), the text taken as it stands.
UrlCheck checkUrl(std::u16string_view text, BaseKind base = BaseKind::Special);

// A valid URL potentially surrounded by spaces: white space at either end is
// passed over; nonEmpty asks for a valid non-empty URL.
UrlCheck checkUrlAttribute(std::u16string_view text, bool nonEmpty, BaseKind base = BaseKind::Special);

// Space-separated tokens that are each a valid non-empty URL whose scheme is
// http or https (ping).
UrlCheck checkHttpUrlList(std::u16string_view text, BaseKind base = BaseKind::Special);

// Space-separated tokens that are each an absolute URL (itemtype).
UrlCheck checkAbsoluteUrlList(std::u16string_view text);

// The kind of base a valid absolute URL gives: what base href sets.
BaseKind baseKindOf(std::u16string_view absoluteUrl);

// The sentence that tells the author what the fault is (the one table of
// these texts: UrlSyntaxTexts.cpp).
std::u16string describe(const UrlCheck &check);

}
