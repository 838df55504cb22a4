// Handles made, looked up, locked and freed from several threads at once.
// Run under the sanitizer builds, these show whether any table access races.
#include "ZelLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(LibraryThreads, ConcurrentCreateLockAndFreeLeaveNoHandleBehind)
{
    // Declared before the library, so it is destroyed after it.
    FreshUser user;
    ZelLibrary zel;
    ASSERT_TRUE(zel.load());
    constexpr int kThreads = 6;
    constexpr int kRounds = 300;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference, which works because the threads are joined before those locals go
        // away.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                // Odd threads make handles of kind 2 and even ones of kind 4, so both kinds change
                // the table together; the flag identifier below must match the kind.
                int h = zel.GetNewHandle(t % 2 ? 2 : 4);
                if (h < 0 || zel.Handle(h, 1) != h) {
                    ++failures;
                    // Without a locked handle the remaining steps would add failures that say
                    // nothing new.
                    continue;
                }
                int id = t % 2 ? 2000 : 3000;
                // Each thread touches just its own handle, so a wrong value here means that
                // handles got mixed up between threads.
                if (zel.SetFlag(h, id, 0x8, 1) != 0 || zel.GetFlag(h, id, 0x8) != 1)
                    ++failures;
                // Freed while locked: the unlock below destroys it.
                if (zel.FreeHandle(h, 0) != h || zel.GetFlag(h, id, 0x8) != 1)
                    ++failures;
                if (zel.Handle(h, 2) != h)
                    ++failures;
                // The count changes while other threads work, so the answer is ignored; the call
                // is there to walk the table during those changes.
                zel.GetNumberOfHandles(0);
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
}

TEST(LibraryThreads, LookupsStaySafeWhileAnotherThreadGrowsTheTable)
{
    FreshUser user;
    ZelLibrary zel;
    ASSERT_TRUE(zel.load());
    int mine = zel.GetNewHandle(2);
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::thread reader([&] {
        // Nothing in this test sets flag 0x20000, so the reader relies on a new handle of kind 2
        // having it on. How many lookups it gets done depends on scheduling.
        while (!done.load())
            if (zel.GetFlag(mine, 2000, 0x20000) != 1)
                ++wrong;
    });
    std::thread grower([&] {
        for (int i = 0; i < 3000; ++i)
            zel.GetNewHandle(4);
        // Without this the reader would never leave its loop and the join below would hang.
        done.store(true);
    });
    grower.join();
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
    // The grower's 3000 handles and `mine`. The grower keeps none of its numbers, so the next call
    // frees them all at once.
    EXPECT_EQ(zel.GetNumberOfHandles(0), 3001);
    EXPECT_EQ(zel.FreeHandle(0, 1), 0);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
}

TEST(LibraryThreads, SettingsPassesFromSeveralThreadsShareOneSettingsObject)
{
    FreshUser user;
    ZelLibrary zel;
    ASSERT_TRUE(zel.load());
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i) {
                int h = zel.GetNewHandle(9);
                // Evaluation stops at the first step that fails, so a round adds at most one
                // failure. A round that stops early also leaves its handle unfreed, which shows in
                // the count at the end. Each thread has its own handle, while the stored settings
                // they write and read are shared.
                if (h < 0 || zel.SetFlag(h, 1001, 0x2, 1) != 0 || zel.WriteToRegistry(0, h, 0) != h ||
                    zel.ReadFromRegistry(h, 0) != h || zel.FreeHandle(h, 0) != h)
                    ++failures;
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(zel.GetNumberOfHandles(0), 0);
}
