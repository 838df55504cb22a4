#include "engine/interpreter/UrlSyntax.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using url_syntax::BaseKind;
using url_syntax::UrlFault;

std::string u8(std::u16string_view s)
{
    std::string out;
    for (char16_t c : s)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

struct UrlCase {
    const char16_t *url;
    UrlFault fault;
    BaseKind base = BaseKind::Special;
};

// The URL Standard's writing rules, rule by rule: what an author may write,
// and the first rule a text breaks.
TEST(UrlSyntax, ValidUrlStringsAndTheRuleEachOtherBreaks)
{
    const UrlCase cases[] = {
        // Absolute URLs of the special schemes, their hosts and ports.
        {u"https://example.com/path/page.html?q=1&r=two#top", UrlFault::None},
        {u"http://EXAMPLE.com:8080/a/b;c,d", UrlFault::None},
        {u"http://example.com:/", UrlFault::None},
        {u"http://example.com./", UrlFault::None},
        {u"http://192.0.2.1/", UrlFault::None},
        {u"http://[2001:db8::1]:443/", UrlFault::None},
        {u"http://[::ffff:192.0.2.1]/", UrlFault::None},
        {u"http://[::]/", UrlFault::None},
        {u"https://例え.jp/パス", UrlFault::None},
        {u"https://xn--r8jz45g.jp/", UrlFault::None},
        {u"ws://example.com/chat", UrlFault::None},
        {u"http:example.com", UrlFault::MissingSlashes},
        {u"http:/example.com", UrlFault::MissingSlashes},
        {u"http:\\\\example.com\\", UrlFault::Backslash},
        {u"http://", UrlFault::EmptyHost},
        {u"http:///path", UrlFault::EmptyHost},
        {u"http://user@example.com/", UrlFault::Credentials},
        {u"http://user:secret@example.com/", UrlFault::Credentials},
        {u"http://exa mple.com/", UrlFault::Space},
        {u"http://exa<mple.com/", UrlFault::HostCharacter},
        {u"http://exa|mple.com/", UrlFault::HostCharacter},
        {u"http://ex%41mple.com/", UrlFault::PercentInHost},
        {u"http://exa_mple.com/", UrlFault::Domain},
        {u"http://-example.com/", UrlFault::Domain},
        {u"http://example-.com/", UrlFault::Domain},
        {u"http://ab--cd.com/", UrlFault::Domain},
        {u"http://xn--a.com/", UrlFault::Domain},
        {u"http://a..b/", UrlFault::Domain},
        {u"http://256.1.1.1/", UrlFault::Ipv4},
        {u"http://1.2.3/", UrlFault::Ipv4},
        {u"http://01.2.3.4/", UrlFault::Ipv4},
        {u"http://0x7f.0.0.1/", UrlFault::Ipv4},
        {u"http://example.1/", UrlFault::Ipv4},
        {u"http://\uff11\uff12\uff17.0.0.1/", UrlFault::Ipv4},
        {u"http://[1::2::3]/", UrlFault::Ipv6},
        {u"http://[12345::1]/", UrlFault::Ipv6},
        {u"http://[::1/", UrlFault::Ipv6},
        {u"http://[1:2:3:4:5:6:7:8:9]/", UrlFault::Ipv6},
        {u"http://[::1.2.3.04]/", UrlFault::Ipv6},
        {u"http://::1/", UrlFault::Ipv6WithoutBrackets},
        {u"http://example.com:65536/", UrlFault::Port},
        {u"http://example.com:8o/", UrlFault::Port},
        {u"http://example.com:-1/", UrlFault::Port},
        // Paths, queries and fragments: URL units only.
        {u"http://example.com/a b", UrlFault::Space},
        {u"http://example.com/a\\b", UrlFault::Backslash},
        {u"http://example.com/a^b", UrlFault::Character},
        {u"http://example.com/{x}", UrlFault::Character},
        {u"http://example.com/a\u0085b", UrlFault::Character},
        {u"http://example.com/a\xD800z", UrlFault::Character},
        {u"http://example.com/a\uFDD0", UrlFault::Character},
        {u"http://example.com/100%", UrlFault::Percent},
        {u"http://example.com/%zz", UrlFault::Percent},
        {u"http://example.com/?a=b c", UrlFault::Space},
        {u"http://example.com/?a=?#x?y", UrlFault::None},
        {u"http://example.com/#a#b", UrlFault::SecondHash},
        {u"http://example.com/#\u00e9t\u00e9", UrlFault::None},
        // File URLs.
        {u"file:///C:/Users/me/page.html", UrlFault::None},
        {u"file://server/share/page.html", UrlFault::None},
        {u"file:///home/me/page.html", UrlFault::None},
        {u"file:///C|/page.html", UrlFault::DriveLetter},
        {u"file://C:/page.html", UrlFault::DriveLetter},
        {u"file://server/C:/page.html", UrlFault::DriveLetter},
        {u"file:/home/me/page.html", UrlFault::FileSlashes},
        {u"file:page.html", UrlFault::FileSlashes},
        // Other schemes: a path of URL units, or an opaque host.
        {u"mailto:someone@example.com?subject=Hello", UrlFault::None},
        {u"tel:+15555550100", UrlFault::None},
        {u"javascript:void(0)", UrlFault::None},
        {u"javascript:alert('a b')", UrlFault::Space},
        {u"data:image/png;base64,iVBORw0KGgo=", UrlFault::None},
        {u"data:text/html,<p>", UrlFault::Character},
        {u"urn:isbn:0451450523", UrlFault::None},
        {u"web+app:anything/goes?here", UrlFault::None},
        {u"foo://host:99/x", UrlFault::None},
        {u"foo://ho st/x", UrlFault::Space},
        {u"foo://u@host/x", UrlFault::Credentials},
        // Relative references against the base.
        {u"", UrlFault::None},
        {u"page.html", UrlFault::None},
        {u"../up/page.html?x#y", UrlFault::None},
        {u"/root/page.html", UrlFault::None},
        {u"?sort=asc", UrlFault::None},
        {u"#top", UrlFault::None},
        {u"//cdn.example.com/lib.js", UrlFault::None},
        {u"//cdn.exa mple.com/lib.js", UrlFault::Space},
        {u"//", UrlFault::EmptyHost},
        {u"\\\\server\\share", UrlFault::Backslash},
        {u"page two.html", UrlFault::Space},
        {u"page.html", UrlFault::None, BaseKind::File},
        {u"C|/page.html", UrlFault::DriveLetter, BaseKind::File},
        {u"//server/page.html", UrlFault::None, BaseKind::File},
        {u"//any host/x", UrlFault::Space, BaseKind::NonSpecial},
        {u"#part", UrlFault::None, BaseKind::Opaque},
        {u"page.html", UrlFault::OpaqueBase, BaseKind::Opaque},
    };
    for (const UrlCase &c : cases) {
        const url_syntax::UrlCheck check = url_syntax::checkUrl(c.url, c.base);
        EXPECT_EQ(int(check.fault), int(c.fault)) << u8(c.url);
        EXPECT_EQ(url_syntax::describe(check).empty(), c.fault == UrlFault::None) << u8(c.url);
    }
}

TEST(UrlSyntax, AttributeFormsListsAndTheBase)
{
    using url_syntax::checkUrlAttribute;
    EXPECT_TRUE(checkUrlAttribute(u"  /page.html\n", true).ok());
    EXPECT_EQ(checkUrlAttribute(u"  ", true).fault, UrlFault::Empty);
    EXPECT_TRUE(checkUrlAttribute(u"  ", false).ok());
    EXPECT_TRUE(checkUrlAttribute(u"", false).ok());

    EXPECT_TRUE(url_syntax::checkHttpUrlList(u"https://a.example/p  /relative http://b.example/").ok());
    EXPECT_EQ(url_syntax::checkHttpUrlList(u"https://a.example/ ftp://b.example/").fault, UrlFault::NotHttp);
    EXPECT_EQ(url_syntax::checkHttpUrlList(u"").fault, UrlFault::Empty);
    EXPECT_EQ(url_syntax::checkHttpUrlList(u"/a", BaseKind::File).fault, UrlFault::NotHttp);

    EXPECT_TRUE(url_syntax::checkAbsoluteUrlList(u"https://schema.org/Person https://schema.org/Thing").ok());
    EXPECT_EQ(url_syntax::checkAbsoluteUrlList(u"https://schema.org/Person Thing").fault, UrlFault::NotAbsolute);

    EXPECT_EQ(url_syntax::baseKindOf(u"https://example.com/"), BaseKind::Special);
    EXPECT_EQ(url_syntax::baseKindOf(u" file:///tmp/"), BaseKind::File);
    EXPECT_EQ(url_syntax::baseKindOf(u"foo://x/"), BaseKind::NonSpecial);
    EXPECT_EQ(url_syntax::baseKindOf(u"mailto:me@example.com"), BaseKind::Opaque);
    EXPECT_EQ(url_syntax::baseKindOf(u"/relative/"), BaseKind::Special);
}

}
