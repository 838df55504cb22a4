/*
 * Follows an address check from its result number to the words shown for it. One function returns
 * 0 for a plain address, a positive number for one it only remarks on and a negative number for a
 * refusal; the other adds the matching words to a target text. The numbers are the contract
 * between the two, so a changed code has to be changed in both.
 */
#include "util/EmailAddressCheck.h"

#include "util/StrStoreW.h"

#include <gtest/gtest.h>
#include <string>

TEST(EmailAddressCheck, ClassifiesAddresses)
{
    // The flags change the outcome for the same text: 2 lets the query with its blank pass, 4
    // accepts a leading "MailTo:" in any case, and 8 refuses "#x#". When a domain has both an
    // apostrophe and an underscore, the apostrophe is reported.
    struct Case {
        const char16_t *address;
        unsigned flags;
        int result;
    } cases[] = {
        {u"me@example.org", 1, 0},
        {u"a@b.museum", 1, 0},
        {u"x@y.travel", 1, 0},
        {u"x@y.example", 1, 0},
        {u"x@y.xn--p1ai", 1, 0},
        {u"o'neil@ex.com", 1, 1},
        {u"a@b", 1, -10},
        {u"ab@cd", 1, -5},
        {u"a.b@c", 1, -9},
        {u"ab@c.d", 1, -8},
        {u"ab@c.c0m", 1, -8},
        {u"ab@c.com.", 1, -8},
        {u"@abc.de", 1, -3},
        {u" ab@c.de", 1, -14},
        {u"abc.de", 1, -4},
        {u"a@b@c.de", 1, -13},
        {u"a b@c.de", 1, -6},
        {u"ab@c_d.de", 1, -7},
        {u"ab@c'd.de", 1, -12},
        {u"ab@c'd_e.de", 1, -12},
        {u"#x#", 1, 0},
        {u"#x#", 9, -10},
        {u"me@ex.com?subject=Hi there", 1, -6},
        {u"me@ex.com?subject=Hi there", 3, 0},
        {u"MailTo:me@ex.com", 5, 0},
        {u"{user}@ex.com", 0x11, 2},
        {u"me@ex.com", 0, -2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(checkEmailAddress(c.address, c.flags), c.result) << std::u16string(c.address).size() << " flags " << c.flags;
    EXPECT_EQ(checkEmailAddress(nullptr, 1), -1);
}

TEST(EmailAddressCheck, ChecksTheTopLevelDomainListAndReturnsTheDomain)
{
    // The empty string ends the list. Case is ignored, so "COM" matches "com", while the returned
    // domain keeps its own spelling.
    const char16_t *domains[] = {u"com", u"museum", u""};
    StrStoreW domain;
    EXPECT_EQ(checkEmailAddress(u"me@mail.Example.COM", 0x21, domains, &domain), 0);
    EXPECT_EQ(std::u16string(domain.getString()), u"mail.Example.COM");
    // Without a list "travel" passes as a top level domain; with this one it is refused.
    EXPECT_EQ(checkEmailAddress(u"me@example.travel", 1, domains), -11);
    EXPECT_EQ(checkEmailAddress(u"o'neil@a.museum", 1, domains), 1);
}

TEST(EmailAddressCheck, DescribesFailuresInOneList)
{
    StrStoreW target;
    EXPECT_EQ(describeEmailCheckResult(target, StrStoreW(u"abc.de"), -4), 0);
    // Result 0 adds nothing, so no stray comma appears between its neighbours.
    describeEmailCheckResult(target, StrStoreW(u"me@ok.com"), 0);
    describeEmailCheckResult(target, StrStoreW(u"ab@cd"), -5);
    // A number without words of its own gets the general "bad syntax".
    describeEmailCheckResult(target, StrStoreW(u"x@y.z"), -99);
    EXPECT_EQ(std::u16string(target.getString()),
              u"\"abc.de\" has a missing '@', \"ab@cd\" has a missing '.', \"x@y.z\" contains bad syntax");

    StrStoreW warning;
    describeEmailCheckResult(warning, StrStoreW(u"o'neil@ex.com"), 1);
    EXPECT_EQ(std::u16string(warning.getString()),
              u"\"o'neil@ex.com\" contains an apostrophe (this is technically valid but may cause problems)");
    StrStoreW before(warning);
    // Result 2 has no words either, so the text must stay exactly as it was.
    describeEmailCheckResult(warning, StrStoreW(u"t@ex.com"), 2);
    EXPECT_EQ(std::u16string(warning.getString()), before.getString());
}
