/*
 * Checks that ExpandProgramPath rewrites a path in place when it starts with a backslash, putting
 * a folder and a slash in its stead, and leaves other paths alone.
 */
#include "util/ProgramPath.h"

#include "platform/Folders.h"
#include "util/StrStoreW.h"

#include <gtest/gtest.h>

TEST(ExpandProgramPath, OnlyALeadingBackslashMeansTheProgramFolder)
{
    const std::u16string folder = executableFolder();
    // An empty folder would make the expected texts meaningless, so the test stops here.
    ASSERT_FALSE(folder.empty());
    struct Case {
        const char16_t *path;
        std::u16string expanded;
    };
    const Case cases[] = {
        {u"\\tagwardV100.cfg", folder + u"/tagwardV100.cfg"},
        {u"\\", folder + u"/"},
        {u"/etc/xdg/tagwardV100.cfg", u"/etc/xdg/tagwardV100.cfg"},
        {u"config/tagwardV100.cfg", u"config/tagwardV100.cfg"},
        {u"", u""},
    };
    for (const Case &c : cases) {
        StrStoreW path(c.path);
        EXPECT_EQ(ExpandProgramPath(path), 0);
        EXPECT_EQ(std::u16string(path.getString()), c.expanded);
    }
}

TEST(ExpandProgramPath, TakesTheFolderTheCallerKeeps)
{
    StrStoreW path(u"\\tagwardV100.cfg");
    // A folder given by the caller replaces the program's own.
    ExpandProgramPath(path, u"/opt/zel/bin");
    EXPECT_EQ(std::u16string(path.getString()), u"/opt/zel/bin/tagwardV100.cfg");
}
