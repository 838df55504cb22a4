// Attach and detach of the library's process-wide objects.
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/config/ProgramConfigClass.h"

#include "ZelLibrary.h"

#include <gtest/gtest.h>

TEST(LibraryLifecycle, DetachFreesEveryHandleLockedOrNot)
{
    FreshUser user;
    ASSERT_TRUE(ensureLibraryAttached());
    ASSERT_NE(programConfig(), nullptr);
    EXPECT_EQ(programConfig()->mainThread, loadingThread());
    int locked = newHandle(1);
    newHandle(2);
    newHandle(4);
    EXPECT_EQ(lockHandle(locked, 1), locked);
    EXPECT_EQ(numberOfHandles(), 3);
    // The sanitizer build reports any handle object left behind.
    detachLibrary();
    EXPECT_EQ(programConfig(), nullptr);
    EXPECT_EQ(handleTable(), nullptr);
    EXPECT_FALSE(ensureLibraryAttached()) << "exports answer their failure codes after unload";
    detachLibrary();
}
