// Job settings that the value exports change but do not answer: the line-end
// kind a type-5 job takes, and the header lines made by the first one set.
#include "engine/api/HandleTable.h"
#include "engine/api/zelvalidator.h"
#include "engine/model/JobClass.h"

#include "ZelLibrary.h"

#include <gtest/gtest.h>

#include <string>

// Calls the exports directly, then reads the JobClass that lookupJob finds for the same handle, so
// what a call stored is checked in the object itself. The pointer is fetched once and used across
// the later calls, so ZELFreeHandle has to stay the last step.
TEST(JobValues, TextFileFormatJobTakesTheToolsLineEnd)
{
    FreshUser user;
    int handle = ZELGetNewHandle(2);
    JobClass *job = lookupJob(handle);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->settings.lineEndKind, 4);
    EXPECT_EQ(ZELSetInteger(handle, 5001, 6), 0);
    // Type 6 leaves the starting kind 4 alone, so the 5 seen after the next call comes from type 5
    // and not from just any write to 5001.
    EXPECT_EQ(job->settings.lineEndKind, 4);
    EXPECT_EQ(ZELSetInteger(handle, 5001, 5), 0);
    EXPECT_EQ(job->settings.lineEndKind, 5);
    // A kind set after the type replaces the one the type brought: 5 becomes 2.
    EXPECT_EQ(ZELSetInteger(handle, 5002, 2), 0);
    EXPECT_EQ(job->settings.lineEndKind, 2);
    ZELFreeHandle(handle, 0);
}

TEST(JobValues, HeaderLinesAreMadeByTheFirstLineAndKeepEveryLine)
{
    FreshUser user;
    int handle = ZELGetNewHandle(2);
    JobClass *job = lookupJob(handle);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->headerLines, nullptr);
    EXPECT_EQ(ZELSetStringW(handle, 8009, u"HTTP/1.1 200 OK"), 0);
    EXPECT_EQ(ZELSetStringW(handle, 8009, u"Content-Type: text/html; charset=utf-8"), 0);
    ASSERT_NE(job->headerLines, nullptr);
    ASSERT_EQ(job->headerLines->getLineCount(), 2u);
    EXPECT_EQ(std::u16string(job->headerLines->getLineText(1)), u"Content-Type: text/html; charset=utf-8");

    EXPECT_EQ(ZELSetString8W(handle, 37000, u"author", u"someone"), 0);
    ASSERT_NE(job->settings.symbols, nullptr);
    // Stored as "author" and found as "AUTHOR": symbol names are matched without regard to case.
    EXPECT_EQ(std::u16string(job->settings.symbols->getSymbolValue(u"AUTHOR", 0)), u"someone");
    EXPECT_EQ(ZELSetInteger(handle, 5009, 1), 0);
    EXPECT_EQ(std::u16string(job->settings.symbols->getSymbolValue(u"author", 0)), u"someone") << "compacting keeps the values";
    ZELFreeHandle(handle, 0);
}
