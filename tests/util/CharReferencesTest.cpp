#include "util/CharReferences.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

}

TEST(NamedCharReferences, HoldTheHtml4NamesPlusApos)
{
    int count = 0;
    std::set<std::u16string> names;
    while (*kNamedReferenceNames[count]) {
        names.insert(kNamedReferenceNames[count]);
        EXPECT_NE(kNamedReferenceCodes[count], 0) << count;
        ++count;
    }
    EXPECT_EQ(count, kNamedReferenceCount);
    EXPECT_EQ(names.size(), size_t(kNamedReferenceCount));
    const char16_t *first[] = {u"quot", u"amp", u"apos", u"lt", u"gt"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::u16string(kNamedReferenceNames[i]), first[i]);

    struct Known {
        const char16_t *name;
        char16_t code;
    };
    const Known known[] = {
        {u"apos", 39}, {u"nbsp", 160}, {u"yuml", 255}, {u"Yuml", 376}, {u"Aacute", 193}, {u"aacute", 225},
        {u"fnof", 402}, {u"Sigma", 931}, {u"sigmaf", 962}, {u"thetasym", 977}, {u"image", 8465}, {u"weierp", 8472},
        {u"lArr", 8656}, {u"larr", 8592}, {u"lang", 9001}, {u"diams", 9830}, {u"zwnj", 8204}, {u"euro", 8364},
    };
    for (const Known &k : known)
        EXPECT_EQ(namedReferenceCode(k.name, std::u16string(k.name).size()), k.code) << std::string(k.name, k.name + 2);
    EXPECT_EQ(namedReferenceCode(u"AMP", 3), 0);
    EXPECT_EQ(namedReferenceCode(u"ampx", 3), 38);
    EXPECT_EQ(namedReferenceCode(u"am", 2), 0);
}

TEST(CharReferences, DecodesNumericAndNamedReferences)
{
    struct Case {
        const char16_t *text;
        int code;
        int consumed;
    };
    const Case cases[] = {
        {u"#x41;", 65, 5},
        {u"#X41;rest", 65, 5},
        {u"#65;", 65, 4},
        {u"#00000000065;", 65, 13},
        {u"#65535;", 65535, 7},
        {u"#xFFFF;", 65535, 7},
        {u"amp;", 38, 4},
        {u"thetasym;x", 977, 9},
        {u"lt;gt;", 60, 3},
        {u"#0;", 0, 0},
        {u"#65536;", 0, 0},
        {u"#x10000;", 0, 0},
        {u"#99999999999999999999;", 0, 0},
        {u"#x;", 0, 0},
        {u"#;", 0, 0},
        {u"#65 ;", 0, 0},
        {u"#65", 0, 0},
        {u"#x4G;", 0, 0},
        {u"#xD800;", 0, 0},
        {u"#57343;", 0, 0},
        {u"AMP;", 0, 0},
        {u"amp", 0, 0},
        {u"amp ;", 0, 0},
        {u"ampx;", 0, 0},
        {u";", 0, 0},
        {u"", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::u16string(c.text).size()));
        int consumed = -7;
        EXPECT_EQ(decodeCharReference(c.text, &consumed), c.code);
        EXPECT_EQ(consumed, c.consumed);
    }
    EXPECT_EQ(decodeCharReference(nullptr, nullptr), 0);
    EXPECT_EQ(decodeCharReference(u"gt;", nullptr), 62);
}

TEST(CharReferences, FindsTheExtentOfAWordAfterAnAmpersand)
{
    struct Case {
        const char16_t *text;
        int start;
        unsigned flags;
        int end;
        int length;
    };
    const Case cases[] = {
        {u"&amp; x", 0, 0, 4, 5},
        {u"&amp x", 0, 0, 3, 4},
        {u"a &x-1.b;c", 2, 0, 8, 7},
        {u"&#x41;", 0, 0, 5, 6},
        {u"&#X4g", 0, 0, 3, 4},
        {u"&#12a;", 0, 0, 3, 4},
        {u"&#;", 0, 0, 2, 3},
        {u"&\u00E9t\u00E9;", 0, 0, 4, 5},
        {u"& x", 0, 0, 0, 0},
        {u"&;", 0, 0, 0, 0},
        {u"&", 0, 0, 0, 0},
        {u"x&lt;", 2, 1, 4, 4},
        {u"x&lt", 2, 1, 3, 3},
        {u"x& ", 2, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::u16string(c.text).size()));
        int end = -7;
        int length = -7;
        EXPECT_EQ(findWordBoundary(c.text, c.start, &end, &length, c.flags), 0);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(length, c.length);
    }
    int end = 0;
    EXPECT_EQ(findWordBoundary(nullptr, 0, &end, nullptr, 0), -1);
    EXPECT_EQ(findWordBoundary(u"&a;", 0, &end, nullptr, 0), 0);
    EXPECT_EQ(end, 2);
}

TEST(CharReferences, UnescapesTheBasicReferencesInOrder)
{
    struct Case {
        const char16_t *source;
        unsigned flags;
        const char16_t *result;
    };
    const Case cases[] = {
        {u"&amp;lt;", 1 | 2, u"<"},
        {u"&amp;lt;", 1, u"&lt;"},
        {u"&lt;b&gt; &quot;x&quot;", 2 | 4, u"<b> &quot;x&quot;"},
        {u"&lt;b&gt; &quot;x&quot;", 8, u"&lt;b&gt; \"x\""},
        {u"&AMP; &Lt; &amp", 0xF, u"&AMP; &Lt; &amp"},
        {u"a&amp;&amp;b", 0, u"a&amp;&amp;b"},
    };
    for (const Case &c : cases) {
        StrStoreW target(u"old text");
        StrStoreW *p = &target;
        unescapeBasicEntities(&p, StrStoreW(c.source), c.flags);
        EXPECT_EQ(p, &target);
        EXPECT_EQ(str(target), c.result);
    }

    StrStoreW source(u"&lt;p&gt;");
    StrStoreW *made = nullptr;
    unescapeBasicEntities(&made, source, 0x10 | 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(str(*made), u"<p&gt;");
    EXPECT_EQ(made->getCapacity(), source.getStringLength() + 1);
    delete made;

    StrStoreW *none = nullptr;
    unescapeBasicEntities(&none, source, 1);
    EXPECT_EQ(none, nullptr);
    unescapeBasicEntities(nullptr, source, 0x10);
}
