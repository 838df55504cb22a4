// Domain names to ASCII by UTS #46 (ICU's uidna), with the options the URL
// Standard's "domain to ASCII" gives them: strict, the rules a domain an
// author writes must meet (hyphens, STD3 characters and DNS lengths checked),
// or lenient, what a browser still reads. Bidi and joiner rules, and invalid
// Punycode, refuse a domain in both. Thread-safe; no state a caller sees.
#pragma once

#include <string>
#include <string_view>

namespace idna {

enum class DomainFault {
    None,
    // A code point UTS #46 does not allow in a domain (a space, an
    // underscore, a symbol).
    Disallowed,
    // A label that begins or ends with a hyphen, or has hyphens as its third
    // and fourth characters without being Punycode.
    Hyphen,
    // An empty label, a label over 63 characters, a domain over 253.
    Length,
    // An "xn--" label that is not valid Punycode of a valid label.
    Punycode,
    // Right-to-left and left-to-right text mixed against the bidi rule, or a
    // joiner where its context does not allow it, or a label that begins
    // with a combining mark.
    Context,
};

// The ASCII form of the domain; false with the fault (when asked for) when
// UTS #46 refuses it.
bool toAscii(std::u16string_view domain, bool strict, std::u16string &ascii, DomainFault *fault = nullptr);

}
