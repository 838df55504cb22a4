/*
 * Checks how an error store formats, keeps and chains numbered messages, and how rethrowing at a
 * marked site wraps an exception in text. The store cases read back getText(), which gives the
 * number, a colon and the message, or getMessage() for the message alone. The site cases throw
 * through nested handlers and compare the whole text that reaches the last catch.
 */
#include "util/ErrorStoreW.h"

#include "platform/Exception.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <gtest/gtest.h>
#include <string>

TEST(ErrorStoreW, FreshStoreHasNoErrorText)
{
    ErrorStoreW e;
    EXPECT_EQ(std::u16string(e.getText()), u"0: (no error text)");
    EXPECT_FALSE(e.hasError());
}

TEST(ErrorStoreW, FormatsConversionsInTheirArgumentOrder)
{
    ErrorStoreW e;
    e.setError(2006040600, u"loadFileEx() can't open file");
    EXPECT_EQ(std::u16string(e.getText()), u"2006040600: loadFileEx() can't open file");
    e.setError(1, u"%s/%d/%s/%d", u"a", u"b", 3, 4);
    EXPECT_EQ(std::u16string(e.getMessage()), u"a/3/b/4");
    // The null second string still holds its place and prints as nothing, which leaves two slashes
    // side by side.
    e.setError3(1, u"%s/%s/%d/%d", u"a", nullptr, 3, 4);
    EXPECT_EQ(std::u16string(e.getMessage()), u"a//3/4");
    e.setError4(1, u"%s%s%s%d%s", u"a", u"b", u"c", 7, u"d");
    EXPECT_EQ(std::u16string(e.getMessage()), u"abc7d");
    // Here %d takes the text and %s the number 5, so the conversion letter does not bind the
    // argument type. The null string is passed over, unlike in the setError3() call above.
    e.setError(1, u"%d is not %s", u"text", nullptr, 5);
    EXPECT_EQ(std::u16string(e.getMessage()), u"text is not 5");
}

TEST(ErrorStoreW, KeepFirstModeIgnoresLaterErrors)
{
    ErrorStoreW e(1);
    e.setError(10, u"first");
    e.setError(20, u"second");
    e.addError(30, u"third");
    EXPECT_EQ(std::u16string(e.getText()), u"10: first");
}

TEST(ErrorStoreW, AddErrorChainsThePreviousTextLiterally)
{
    ErrorStoreW e;
    e.setError(7, u"bad");
    e.addError(5, u"");
    EXPECT_EQ(std::u16string(e.getText()), u"5: (no error text); 7: bad");
    // The percent signs must come out as written: addError() chains its text without reading it as
    // a format, and puts the newest error first.
    e.addError(6, u"100% %s");
    EXPECT_EQ(e.getNumber(), 6);
    EXPECT_EQ(std::u16string(e.getMessage()), u"100% %s; 5: (no error text); 7: bad");
}

TEST(ErrorStoreW, ClearingTheNumberKeepsTheMessage)
{
    ErrorStoreW e;
    e.setError(9, u"old");
    e.setErrorNumber(0);
    EXPECT_FALSE(e.hasError());
    EXPECT_EQ(std::u16string(e.getText()), u"0: old");
    ErrorStoreW copy;
    copy = e;
    EXPECT_EQ(std::u16string(copy.getText()), u"0: old");
}

namespace {

void inner()
{
    try {
        throw EOutOfMemoryError(u"PointerArrayManagerW::updateArrayLength(): failed to allocate memory");
    } catch (...) {
        rethrowAtSite(u"20110411124");
    }
}

void outer()
{
    try {
        inner();
    } catch (...) {
        // What arrives here is already the wrapped exception, so its class name in the outer text
        // is Exception, and the final text ends with two closing marks.
        rethrowAtSite(u"2011041101");
    }
}

}

TEST(ExceptionSite, NestedSitesStackOuterFirst)
{
    try {
        outer();
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(std::u16string(e.className()), u"Exception");
        EXPECT_EQ(e.message(), u"*** An exception occurred (2011041101). Exception: *** An exception occurred (20110411124). "
                               u"EOutOfMemoryError: PointerArrayManagerW::updateArrayLength(): failed to allocate memory. ***. ***");
    }
}

TEST(ExceptionSite, OtherExceptionsPassUnchanged)
{
    EXPECT_THROW(
        {
            try {
                throw 42;
            } catch (...) {
                rethrowAtSite(u"1");
            }
        },
        int);
    try {
        try {
            throw std::bad_alloc();
        } catch (...) {
            rethrowAtSite(u"5");
        }
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), u"*** An exception occurred (5). EOutOfMemoryError: out of memory. ***");
    }
}
