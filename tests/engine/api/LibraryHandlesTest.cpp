// Handles through the built library, bound by name as the editor binds them.
#include "ZelLibrary.h"

#include <gtest/gtest.h>

namespace {

// Creates, locks, frees and counts handles through the loaded library, and ends by checking which
// symbols that library exports. A handle is the number of a slot; a lock count on it decides
// whether a free destroys it now or leaves that to the last unlock. The expected numbers and
// counts are absolute, so a test needs a table with no live handles when it starts. A failed load
// in SetUp keeps the test body from running.
class LibraryHandles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(zel.load()); }

    // Members are destroyed in reverse order, so user outlasts zel; keep it declared first.
    FreshUser user;
    ZelLibrary zel;
};

}

TEST_F(LibraryHandles, NewHandlesTakeTheLowestFreeSlotAndCountOnlyLiveOnes)
{
    EXPECT_EQ(zel.GetNewHandle(1), 0);
    EXPECT_EQ(zel.GetNewHandle(2), 1);
    EXPECT_EQ(zel.GetNewHandle(4), 2);
    EXPECT_EQ(zel.FreeHandle(0, 0), 0);
    EXPECT_EQ(zel.FreeHandle(0, 0), 0) << "freeing a free handle succeeds";
    EXPECT_EQ(zel.GetNumberOfHandles(0), 2);
    // Slot 0 held kind 1 and now takes kind 2: the lowest free slot is used whatever kind it had.
    // With 0, 1 and 2 taken again, the next handle is 3.
    EXPECT_EQ(zel.GetNewHandle(2), 0);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 3);
    EXPECT_EQ(zel.GetNewHandle(4), 3);
}

TEST_F(LibraryHandles, LockedHandleIsFreedByItsLastUnlock)
{
    int h = zel.GetNewHandle(2);
    EXPECT_EQ(zel.Handle(h, 1), h);
    EXPECT_EQ(zel.Handle(h, 1), h);
    // The answer is the same as for a real free; only the handle count tells that two locks still
    // hold it.
    EXPECT_EQ(zel.FreeHandle(h, 0), h);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 1) << "freeing a locked handle only marks it";
    EXPECT_EQ(zel.GetFlag(h, 2000, 0x20000), 1);
    EXPECT_EQ(zel.Handle(h, 2), h);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 1);
    EXPECT_EQ(zel.Handle(h, 2), h);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
    EXPECT_EQ(zel.GetNewHandle(4), h);
}

TEST_F(LibraryHandles, LockAndUnlockInOneCallKeepTheHandle)
{
    int h = zel.GetNewHandle(2);
    // 3 is lock (1) and unlock (2) together, which leaves the count at 0, so the free below
    // destroys at once.
    EXPECT_EQ(zel.Handle(h, 3), h);
    EXPECT_EQ(zel.FreeHandle(h, 0), h);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
}

TEST_F(LibraryHandles, UnlockingAnUnlockedHandleIsReportedAndCountStaysZero)
{
    int h = zel.GetNewHandle(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(zel.Handle(h, 2), -1);
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("tried to unlock handle that isn't locked"), std::string::npos) << report;
    EXPECT_NE(report.find("ZEL Tagwarden: Error"), std::string::npos);
    EXPECT_NE(report.find("DLL error in ZELHandle()"), std::string::npos);
    // The count stayed 0: one lock and a free destroy it at once.
    EXPECT_EQ(zel.Handle(h, 1), h);
    EXPECT_EQ(zel.Handle(h, 2), h);
    EXPECT_EQ(zel.FreeHandle(h, 0), h);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
}

TEST_F(LibraryHandles, FreeAllFreesUnlockedHandlesAndMarksLockedOnes)
{
    zel.GetNewHandle(1);
    int locked = zel.GetNewHandle(2);
    zel.GetNewHandle(4);
    zel.Handle(locked, 1);
    // With a second argument of 1 the handle number does not matter, here one that names nothing,
    // and the answer is 0 rather than a handle.
    EXPECT_EQ(zel.FreeHandle(12345, 1), 0);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 1);
    // The free-all has already marked this handle, so the unlock alone destroys it.
    EXPECT_EQ(zel.Handle(locked, 2), locked);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
}

TEST_F(LibraryHandles, HandleOfNoKindIsReportedAsNoMemory)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(zel.GetNewHandle(0), -2);
    EXPECT_EQ(zel.GetNewHandle(0x8), -2);
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("could not allocate needed memory"), std::string::npos) << report;
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
}

TEST_F(LibraryHandles, EmptyAndOutOfRangeHandlesAreLeftAlone)
{
    int h = zel.GetNewHandle(2);
    // Below the table, the slot just after the live one, and far past the end. Both calls hand
    // back the number they were given, so getting it back does not prove that the handle exists;
    // the flag calls below do answer -2.
    for (int bad : {-1, h + 1, 1 << 30}) {
        EXPECT_EQ(zel.Handle(bad, 1), bad);
        EXPECT_EQ(zel.FreeHandle(bad, 0), bad);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(zel.GetFlag(h + 1, 2000, 1), -2);
    EXPECT_EQ(zel.SetFlag(-7, 2000, 1, 1), -2);
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("bad handle"), std::string::npos) << report;
    EXPECT_EQ(zel.GetNumberOfHandles(0), 1);
}

TEST_F(LibraryHandles, LibraryExportsNothingButItsZelFunctions)
{
    std::string command = std::string("nm -D --defined-only ") + ZEL_VALIDATOR_LIBRARY;
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[512];
    int exports = 0;
    std::string strays;
    while (fgets(line, sizeof line, pipe)) {
        std::string name = line;
        // The symbol name is the last field of an nm line, and pop_back drops the newline that
        // fgets keeps.
        name = name.substr(name.rfind(' ') + 1);
        name.pop_back();
        if (name.rfind("ZEL", 0) == 0)
            ++exports;
        else
            strays += name + " ";
    }
    // A failed nm would print no symbols and so no strays; its exit status and the minimum of 11
    // exports keep that from passing.
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(strays, "");
    EXPECT_GE(exports, 11);
}
