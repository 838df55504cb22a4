// What each URL fault tells the author: the one table of these sentences.
#include "engine/interpreter/UrlSyntax.h"

namespace url_syntax {

namespace {

// The text goes between the quotes as it stands; a quotation mark inside it is not escaped.
std::u16string quoted(const std::u16string &text)
{
    return u"\"" + text + u"\"";
}

// The character percent-encoded as its UTF-8 bytes ("|" as "%7C"); empty for
// a surrogate without its partner, which has no UTF-8 form.
std::u16string percentEncoded(const std::u16string &character)
{
    // An empty string counts as U+0000 and so comes out as "%00". The empty result is thus left to
    // mean one thing only, a lone surrogate.
    char32_t c = character.empty() ? 0 : character[0];
    // Two units are taken as a high and a low surrogate in that order, without a check, so the
    // caller must pass a single character. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600.
    if (character.size() == 2)
        c = 0x10000 + ((char32_t(character[0]) - 0xD800) << 10) + (char32_t(character[1]) - 0xDC00);
    else if (c >= 0xD800 && c <= 0xDFFF)
        return {};
    // Four bytes are the longest UTF-8 form of a code point; n counts those in use.
    unsigned char bytes[4];
    int n = 0;
    if (c < 0x80) {
        bytes[n++] = static_cast<unsigned char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the bits above the low six, the next byte those six: U+00E9 gives C3
        // A9, written "%C3%A9".
        bytes[n++] = static_cast<unsigned char>(0xC0 | (c >> 6));
        bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC.
        bytes[n++] = static_cast<unsigned char>(0xE0 | (c >> 12));
        bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else {
        // Only a joined surrogate pair gets here. The bytes carry 3, 6, 6 and 6 bits: U+1F600
        // gives F0 9F 98 80.
        bytes[n++] = static_cast<unsigned char>(0xF0 | (c >> 18));
        bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string text;
    for (int i = 0; i < n; ++i) {
        // The high half of the byte comes first, so 0x7C becomes "7" and then "C".
        text.push_back(u'%');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0xF]);
    }
    return text;
}

// Gives the end of a sentence that describe() begins with the host and closes with a full stop, so
// these texts have neither a capital nor a stop of their own. They are string literals, and the
// pointer stays valid after the return.
const char16_t *domainReason(DomainFault fault)
{
    switch (fault) {
    case DomainFault::Hyphen:
        return u"a label of it begins or ends with a hyphen, or has hyphens as its third and fourth characters";
    case DomainFault::Length:
        return u"a label of it is empty or longer than 63 characters, or the whole name is longer than 253";
    case DomainFault::Punycode: return u"a label beginning with \"xn--\" is not valid Punycode";
    case DomainFault::Context:
        return u"it mixes right-to-left and left-to-right text, or places a joiner or a combining mark where none "
               u"may stand";
    // Disallowed has no case of its own and is answered here, as is None. A value added to
    // DomainFault would get this sentence too until it has a case.
    default: return u"it holds a character no domain name may hold (such as a space, an underscore or a symbol)";
    }
}

}

// Picks the sentence by check.fault and puts check.part into it where the sentence names the
// offending text. domainFault is read for UrlFault::Domain alone. A valid URL gives an empty
// string.
std::u16string describe(const UrlCheck &check)
{
    switch (check.fault) {
    case UrlFault::None: return {};
    case UrlFault::Empty: return u"The URL is empty.";
    case UrlFault::Character: {
        // Encoded before any sentence is built, because the empty result is what reveals a lone
        // surrogate; that half is then kept out of the message.
        const std::u16string encoded = percentEncoded(check.part);
        if (encoded.empty())
            return u"The URL holds half of a surrogate pair, which is no character.";
        return u"The character " + quoted(check.part) + u" may not stand in a URL; write it percent-encoded, as " +
               quoted(encoded) + u".";
    }
    case UrlFault::Space:
        // The same fault serves two sentences: a filled part is the host that holds the white
        // space, an empty part means the space stands elsewhere in the URL.
        if (!check.part.empty())
            return u"The host " + quoted(check.part) + u" holds white space, which no host may hold.";
        return u"A URL may not hold white space; write a space as \"%20\".";
    case UrlFault::Backslash: return u"A URL may not hold a backslash; its parts are separated by \"/\".";
    case UrlFault::SecondHash:
        return u"The fragment (after the first \"#\") holds another \"#\"; write it as \"%23\".";
    case UrlFault::Percent:
        return u"A \"%\" in a URL must be followed by two hexadecimal digits; write a percent sign itself as \"%25\".";
    case UrlFault::MissingSlashes:
        return u"A URL of the scheme " + quoted(check.part + u":") +
               u" goes on with \"//\" and a host, as in \"" + check.part + u"://example.com/\".";
    case UrlFault::FileSlashes:
        return u"A \"file:\" URL goes on with \"//\", as in \"file:///home/me/page.html\".";
    case UrlFault::EmptyHost: return u"The URL has no host after its \"//\".";
    case UrlFault::Credentials:
        return u"A URL may not hold a user name or password (the part up to \"@\" before the host).";
    case UrlFault::HostCharacter: return u"The host " + quoted(check.part) + u" holds a character no host may hold.";
    case UrlFault::PercentInHost:
        return u"The host " + quoted(check.part) + u" is percent-encoded; write its characters as they are.";
    case UrlFault::Domain:
        return u"The host " + quoted(check.part) + u" is not a valid domain name: " + domainReason(check.domainFault) +
               u".";
    case UrlFault::Ipv4:
        return u"The host " + quoted(check.part) +
               u" is read as an IPv4 address but is not one: write four numbers from 0 to 255 in ASCII digits, "
               u"without leading zeros, as in \"192.0.2.1\".";
    // part is the text between the brackets, so they are put back around it.
    case UrlFault::Ipv6: return u"The address [" + check.part + u"] is not a valid IPv6 address.";
    case UrlFault::Ipv6WithoutBrackets:
        return u"The IPv6 address " + quoted(check.part) + u" must stand in brackets: [" + check.part + u"].";
    case UrlFault::Port: return u"The port " + quoted(check.part) + u" is not a number from 0 to 65535.";
    case UrlFault::DriveLetter:
        return u"A drive letter in a file URL is written after \"file:///\" with a colon, as in \"file:///C:/\".";
    case UrlFault::OpaqueBase:
        return u"The document's base URL has no path, so a relative URL other than a fragment (\"#...\") cannot be "
               u"resolved against it.";
    case UrlFault::NotHttp:
        // Without a known scheme the sentence ends early, so that no empty pair of quotes with a
        // bare colon is shown.
        return check.part.empty() ? u"Each URL here must be an http or https one."
                                  : u"Each URL here must be an http or https one, not " + quoted(check.part + u":") +
                                        u".";
    case UrlFault::NotAbsolute:
        return u"Each URL here must be absolute (with its scheme), not the relative " + quoted(check.part) + u".";
    }
    // Reached only by a value that is no UrlFault enumerator or has no case above. With no default
    // in the switch, a compiler that checks enum switches can report a forgotten case.
    return {};
}

}
