// Sounds go to the first system player that can be started, with the file
// as its one argument. The players here are scripts on a private PATH that
// write down which of them ran and with what.
#include "platform/Sound.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SoundPlayers : public testing::Test {
protected:
    SoundPlayers() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        fs::create_directories(folder / "bin");
        setenv("PATH", (folder / "bin").c_str(), 1);
    }
    ~SoundPlayers() override { setenv("PATH", oldPath_.c_str(), 1); }

    void install(const std::string &player)
    {
        const fs::path script = folder / "bin" / player;
        writeFileText(script, "#!/bin/sh\nprintf '%s|%s|%s' \"" + player + "\" \"$#\" \"$1\" > '" +
                                  (folder / "played").string() + "'\n");
        fs::permissions(script, fs::perms::owner_all);
    }

    // What the player wrote: its name, its argument count and its first
    // argument; empty when none ran within a minute (a started player
    // writes at once, but a busy machine may take its time to run it).
    std::string played()
    {
        for (int i = 0; i < 6000; ++i) {
            std::string text = readFileText(folder / "played");
            if (!text.empty())
                return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

    TempFolder folder;

private:
    std::string oldPath_;
};

constexpr unsigned kPlayFile = SND_FILENAME | SND_NODEFAULT | SND_ASYNC;

}

TEST_F(SoundPlayers, TheFirstPlayerFoundGetsTheFileAsOneArgument)
{
    struct Case {
        std::vector<std::string> installed;
        std::string player;
    };
    const Case cases[] = {
        {{"pw-play", "paplay", "aplay"}, "pw-play"},
        {{"paplay", "aplay"}, "paplay"},
        {{"aplay"}, "aplay"},
    };
    for (const Case &c : cases) {
        fs::remove_all(folder / "bin");
        fs::remove(folder / "played");
        for (const std::string &p : c.installed)
            install(p);
        EXPECT_TRUE(PlaySoundW(u"/sounds/a b.oga", 0, kPlayFile)) << c.player;
        EXPECT_EQ(played(), c.player + "|1|/sounds/a b.oga");
    }
}

TEST_F(SoundPlayers, ANameLikeAnOptionStaysAFileName)
{
    install("paplay");
    EXPECT_TRUE(PlaySoundW(u"-v.oga", 0, kPlayFile));
    EXPECT_EQ(played(), "paplay|1|./-v.oga");
}

TEST_F(SoundPlayers, NothingPlaysWithoutAPlayerAFileOrTheFileFlag)
{
    EXPECT_FALSE(PlaySoundW(u"/sounds/a.oga", 0, kPlayFile)) << "no player installed";
    install("aplay");
    EXPECT_FALSE(PlaySoundW(u"", 0, kPlayFile));
    EXPECT_FALSE(PlaySoundW(nullptr, 0, kPlayFile));
    EXPECT_FALSE(PlaySoundW(u"SystemAsterisk", 0, SND_ASYNC));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(folder / "played"));
}
