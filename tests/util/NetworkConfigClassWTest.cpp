/*
 * Checks a network settings record by its public fields: what a new one holds, what setDefaults
 * resets, what copying carries over and which texts DefaultUserAgent gives. The tests build their
 * own records, so they share no state and can run in any order.
 */
#include "util/NetworkConfigClassW.h"

#include <gtest/gtest.h>

namespace {

std::u16string text(const StrStoreW &s)
{
    return std::u16string(s.getString(), s.getStringLength());
}

}

TEST(NetworkConfigClassW, NewRecordHasTheDefaults)
{
    NetworkConfigClassW n;
    // 32766 is 0x7FFE, so bits 1 to 14 are set and bit 0 is clear.
    EXPECT_EQ(n.flags, 32766);
    EXPECT_FALSE(n.flags & NetworkConfigClassW::kUseProxy);
    EXPECT_EQ(text(n.proxyPort), u"80");
    EXPECT_EQ(text(n.proxyHost), u"");
    EXPECT_EQ(text(n.proxyUserName), u"");
    EXPECT_EQ(text(n.proxyPassword), u"");
    EXPECT_TRUE(text(n.userAgent).starts_with(u"ZEL Tagwarden Lite 10.02 ("));
    EXPECT_TRUE(text(n.userAgent).ends_with(u")"));
}

TEST(NetworkConfigClassW, DefaultsTouchOnlyPortFlagsAndAgent)
{
    // The fields get values unlike the defaults first, so a reset and an untouched field can be
    // told apart.
    NetworkConfigClassW n;
    n.flags = 1;
    n.proxyHost.setString(u"proxy.example");
    n.proxyPort.setString(u"3128");
    n.proxyUserName.setString(u"user");
    n.userAgent.setString(u"mine");
    // With 0 the call still answers 0 but changes nothing; with 2 it resets flags, port and agent
    // and leaves host and user name.
    EXPECT_EQ(n.setDefaults(0), 0);
    EXPECT_EQ(n.flags, 1);
    EXPECT_EQ(text(n.proxyPort), u"3128");
    EXPECT_EQ(n.setDefaults(2), 0);
    EXPECT_EQ(n.flags, 32766);
    EXPECT_EQ(text(n.proxyPort), u"80");
    EXPECT_EQ(text(n.userAgent), text(DefaultUserAgent(1)));
    EXPECT_EQ(text(n.proxyHost), u"proxy.example");
    EXPECT_EQ(text(n.proxyUserName), u"user");
}

TEST(NetworkConfigClassW, CopiesCarryEveryFieldIncludingThePassword)
{
    NetworkConfigClassW a;
    a.flags = 32767;
    a.proxyHost.setString(u"h");
    a.proxyPort.setString(u"8080");
    a.proxyUserName.setString(u"u");
    a.proxyPassword.setString(u"secret");
    a.userAgent.setString(u"agent");
    NetworkConfigClassW b;
    b = a;
    // Assigning through a reference makes b its own source; the fields must survive that.
    NetworkConfigClassW &same = b;
    b = same;
    NetworkConfigClassW c(b);
    for (const NetworkConfigClassW *n : {&b, &c}) {
        EXPECT_EQ(n->flags, 32767);
        EXPECT_EQ(text(n->proxyHost), u"h");
        EXPECT_EQ(text(n->proxyPort), u"8080");
        EXPECT_EQ(text(n->proxyUserName), u"u");
        EXPECT_EQ(text(n->proxyPassword), u"secret");
        EXPECT_EQ(text(n->userAgent), u"agent");
    }
}

TEST(NetworkConfigClassW, UserAgentVariants)
{
    EXPECT_EQ(DefaultUserAgent(0).getStringLength(), 0u);
    EXPECT_EQ(DefaultUserAgent(2).getStringLength(), 0u);
    // The short form lacks the version. The product name and its blank take 19 characters, so
    // substr(19) starts at the opening bracket, and the part in brackets must be equal in both.
    std::u16string full = text(DefaultUserAgent(1)), short_ = text(DefaultUserAgent(3));
    EXPECT_TRUE(short_.starts_with(u"ZEL Tagwarden Lite ("));
    EXPECT_EQ(full, u"ZEL Tagwarden Lite 10.02 " + short_.substr(19));
}
