// Sounds go to the first system player that can be started, with the file
// as its one argument. The players here are scripts on a private PATH that
// write down which of them ran and with what.
#include "platform/Sound.h"

#include "tests/support/FakePrograms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>


namespace {

class SoundPlayers : public testing::Test {
protected:
    void install(const std::string &player) { programs.install(player); }

    // What the one player that ran wrote: its name, its argument count and
    // its first argument; empty when none ran within a minute.
    std::string played()
    {
        std::vector<std::string> calls = programs.calls(1);
        return calls.size() == 1 ? calls[0] : std::string();
    }

    FakePrograms programs;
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
        programs.removeAll();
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
    EXPECT_FALSE(programs.anyCall());
}
