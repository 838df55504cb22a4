// The program configuration: folders, portable mode and the rings of
// returned strings.
#include "engine/config/ProgramConfigClass.h"

#include "platform/DialogService.h"
#include "tests/support/FreshUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace fs = std::filesystem;

namespace {

// Every folder the program would look up is placed under the fresh user's root, and the calling
// thread becomes the main thread. Tests change single fields of the result before they construct
// the program from it.
ProgramSetup setupIn(const FreshUser &user, const fs::path &program)
{
    ProgramSetup s;
    s.programFolder = program.u16string();
    s.tempBase = user.root().u16string();
    s.dataHome = user.dataHome().u16string();
    s.mainThread = std::this_thread::get_id();
    return s;
}

std::u16string text(const StrStoreW &s)
{
    return s.getString();
}

}

TEST(ProgramConfigClass, UserDataFolderFollowsPortableMode)
{
    FreshUser user;
    fs::path program = user.root() / "bin";
    // The folder must exist before zeloptions.ini is written into it, since a file stream creates
    // no folders.
    fs::create_directories(program);
    {
        // The block ends this instance before the ini file appears, so each object sees one state
        // of the program folder from its construction on.
        ProgramConfigClass installed(setupIn(user, program));
        EXPECT_FALSE(installed.portable());
        EXPECT_TRUE(installed.userDataAvailable);
        EXPECT_EQ(text(installed.userDataFolder), (user.dataHome() / "Bramwick/ZEL Tagwarden Lite/10.0").u16string());
        EXPECT_EQ(text(installed.optionsIniPath), u"");
    }
    { std::ofstream(program / "zeloptions.ini"); }
    // The ini file is empty, so its presence beside the program is what turns portable mode on.
    // User data then moves from the data home to a folder next to the program, and the application
    // data folder becomes the same one.
    ProgramConfigClass portable(setupIn(user, program));
    EXPECT_TRUE(portable.portable());
    EXPECT_EQ(portable.flags.load() & 0x100, 0x100u);
    EXPECT_EQ(text(portable.userDataFolder), (program / "PortableUserData").u16string());
    EXPECT_EQ(text(portable.appDataFolder), text(portable.userDataFolder));
    EXPECT_EQ(text(portable.optionsIniPath), (program / "zeloptions.ini").u16string());
}

TEST(ProgramConfigClass, AppDataFolderNoneSwitchesTheUserDataFolderOff)
{
    FreshUser user;
    fs::create_directories(user.configHome() / "zel-tagwarden");
    // The file must be complete before the program is constructed; the unnamed stream closes it at
    // the end of this statement. The doubled backslashes are C++ escapes, so the section name
    // holds single ones.
    std::ofstream(user.configHome() / "zel-tagwarden" / "registry.ini")
        << "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6]\nAppDataFolder=NONE\n";
    ProgramConfigClass program(setupIn(user, user.root()));
    // NONE is not taken as a folder name: both folders come back empty and the flag tells callers
    // that there is no place for user data.
    EXPECT_FALSE(program.userDataAvailable);
    EXPECT_EQ(text(program.userDataFolder), u"");
    EXPECT_EQ(text(program.appDataFolder), u"");
}

TEST(ProgramConfigClass, TemporaryFolderIsPrivateAndAMissingOneIsReported)
{
    FreshUser user;
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    {
        ProgramConfigClass program(setupIn(user, user.root()));
        fs::path temp = text(program.tempFolder);
        EXPECT_EQ(temp.parent_path(), user.root());
        // The mask keeps the nine permission bits, so a set-group bit inherited from the parent
        // folder can't fail the test. Read, write and search for the owner alone must remain.
        EXPECT_EQ(fs::status(temp).permissions() & fs::perms::all, fs::perms::owner_all);
        EXPECT_EQ(dialogs.count(), 0u);
    }
    ProgramSetup missing = setupIn(user, user.root());
    // The fresh root has no "gone" folder. The constructor itself must report this, as no other
    // call is made before the dialogs are counted.
    missing.tempBase = (user.root() / "gone").u16string();
    ProgramConfigClass program(missing);
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"Tagwarden: Temporary Folder Does Not Exist");
    EXPECT_EQ(r.instruction, u"The temporary folder \"" + missing.tempBase + u"\" does not exist.");
    EXPECT_EQ(r.text, u"This may cause miscellaneous problems and should be fixed.");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
}

// A copy stays valid while 1023 further copies go into its ring, and the
// 1024th frees it; copies into the other ring do not count.
TEST(ProgramConfigClass, RingCopiesLiveFor1023FurtherCopies)
{
    FreshUser user;
    ProgramConfigClass program(setupIn(user, user.root()));
    // A common signature for both functions lets the loop below swap the roles of the two rings.
    const std::function<const void *()> ansi = [&] { return program.ReturnAnsiString(u"filler"); };
    const std::function<const void *()> wide = [&] { return program.ReturnWideString(u"filler"); };
    // In the first pass the wide ring takes 1023 fillers, so the second pass starts near the end
    // of that ring and also covers the wrap to its beginning.
    for (bool eightBit : {true, false}) {
        SCOPED_TRACE(eightBit ? "8-bit ring" : "wide ring");
        // The accented letter is the single byte E9 in the 8-bit copy, so a UTF-8 conversion,
        // which needs two bytes, would fail the comparison below.
        const void *first = eightBit ? static_cast<const void *>(program.ReturnAnsiString(u"caf\u00e9"))
                                     : static_cast<const void *>(program.ReturnWideString(u"caf\u00e9"));
        const auto &same = eightBit ? ansi : wide;
        const auto &other = eightBit ? wide : ansi;
        // Copies alive together have different addresses. One freed too early could have its
        // address used again, which would leave fewer than 1024 entries: the first copy and 1023
        // fillers.
        std::set<const void *> live{first};
        for (int i = 0; i < 1023; ++i) {
            live.insert(same());
            // If both rings shared one counter, two copies per round would use up 1024 slots in
            // round 512 and free the first copy long before the loop ends.
            other();
        }
        EXPECT_EQ(live.size(), 1024u) << "1024 copies are alive at once";
        // Under the sanitizer build a freed copy would be caught here.
        if (eightBit)
            EXPECT_STREQ(static_cast<const char *>(first), "caf\xe9");
        else
            EXPECT_EQ(std::u16string(static_cast<const char16_t *>(first)), u"caf\u00e9");
        // This is the 1024th later copy, so the first pointer must not be read from here on. The
        // check below looks at the address alone.
        same();
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_TRUE(__asan_address_is_poisoned(first)) << "the 1024th later copy frees it";
#endif
    }
    EXPECT_EQ(std::u16string(program.ReturnStrStore(StrStoreW(u"store"))), u"store");
    // Null stays null, while an empty string gives a pointer to a terminator, so callers can tell
    // the two apart.
    EXPECT_EQ(program.ReturnWideString(nullptr), nullptr);
    EXPECT_EQ(program.ReturnAnsiString(nullptr), nullptr);
}

TEST(ProgramConfigClass, EmptyAnswersUseNoRingSlot)
{
    FreshUser user;
    ProgramConfigClass program(setupIn(user, user.root()));
    const char16_t *kept = program.ReturnWideString(u"kept");
    const char *keptAnsi = program.ReturnAnsiString(u"kept");
    const char16_t *empty = nullptr;
    // A copy survives 1023 later ones. With 2000 rounds, even one slot used per round would have
    // freed both kept strings.
    for (int i = 0; i < 2000; ++i) {
        empty = program.ReturnWideString(u"");
        program.ReturnStrStore(StrStoreW(u""));
        program.ReturnAnsiString(u"");
    }
    EXPECT_EQ(*empty, 0);
    EXPECT_EQ(std::u16string(kept), u"kept");
    EXPECT_STREQ(keptAnsi, "kept");
}
