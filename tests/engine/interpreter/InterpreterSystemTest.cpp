/*
 * Checks the built-ins that reach outside the interpreter: playing sounds, random numbers, process
 * priority and writing files. The sound tests swap the process starter for a recorder, so they can
 * examine the program and arguments that would have been started. The random test sets the
 * interpreter's clock by hand. Tests that use relative file names move the working folder to a
 * temporary one and must move it back, since that folder is shared by the whole process.
 */
#include "ValuesTestSupport.h"

#include "platform/Folders.h"
#include "platform/Process.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Started {
    std::u16string program;
    std::vector<std::u16string> arguments;
};

// Records what would be started, in a private working folder that holds
// "a.wav"; nothing can be started unless starts is set.
class SoundRun : public testing::Test {
protected:
    // The old folder is read before the change, and a.wav is written so that playSound('a.wav')
    // finds a file. The starter captures this, so it must not stay installed after the fixture is
    // gone.
    SoundRun()
    {
        oldFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        writeFileText(folder.path() / "a.wav", "RIFF");
        old_ = setProcessStarter([this](const std::u16string &program, const std::vector<std::u16string> &arguments) {
            started.push_back({program, arguments});
            return starts;
        });
    }
    // The body runs before the members are destroyed, so the working folder has moved back by the
    // time folder goes away.
    ~SoundRun() override
    {
        setProcessStarter(std::move(old_));
        std::filesystem::current_path(oldFolder_);
    }

    // The program must leave its answer in #r. An unset #r gives -99, which cannot pass for the
    // expected 0 or 1.
    int play(const char16_t *program)
    {
        EXPECT_TRUE(in.run(program)) << in.errorText();
        return in.intVar(u"r").value_or(-99);
    }

    TempFolder folder;
    Values in;
    std::vector<Started> started;
    bool starts = true;

private:
    std::filesystem::path oldFolder_;
    ProcessStarter old_;
};

}

TEST_F(SoundRun, TheSoundProgramGetsTheFileAsItsOneArgument)
{
    EXPECT_EQ(play(u"#r = playSound('a.wav', 2);"), 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, executableFolder() + u"/chimerun");
    EXPECT_EQ(started[0].arguments, std::vector<std::u16string>{u"a.wav"});

    // The starter now reports failure, and playSound must pass that on as 0.
    starts = false;
    EXPECT_EQ(play(u"#r = playSound('a.wav', 2);"), 0);
}

TEST_F(SoundRun, TheSystemPlayerPlaysWithoutTheSoundProgramsFlag)
{
    EXPECT_EQ(play(u"playSound('a.wav'); #r = playSound('a.wav', 1);"), 1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].arguments, std::vector<std::u16string>{u"a.wav"});
    EXPECT_NE(started[1].program, executableFolder() + u"/chimerun");
    // Cleared so that the count below covers this one call: with each start refused, the call goes
    // on to the next player, which makes three records.
    started.clear();
    starts = false;
    EXPECT_EQ(play(u"#r = playSound('a.wav');"), 0);
    EXPECT_EQ(started.size(), 3u) << "each system player is tried";
}

TEST_F(SoundRun, NothingStartsForASilentJobAMissingFileOrNoEngine)
{
    EXPECT_EQ(play(u"#r = playSound('missing.wav', 2);"), 0);
    EXPECT_EQ(play(u"#r = playSound('missing.wav');"), 0);
    // With this word set the call answers 1, as if it had played, although nothing is started. The
    // missing files above answered 0.
    in.handles.words[{2, 2000}] = 0x40000000;
    EXPECT_EQ(play(u"#r = playSound('a.wav', 2);"), 1);
    EXPECT_TRUE(started.empty());

    // Built without an engine. It shares the fixture's recorder, because the starter is not tied
    // to one interpreter, so the empty list covers this call too.
    Values none(false);
    ASSERT_TRUE(none.run(u"#r = playSound('a.wav', 2);"));
    EXPECT_EQ(none.intVar(u"r"), 0);
    EXPECT_TRUE(started.empty());
}

TEST(SystemBuiltIns, RandomNumbersAreSeededByTheSecond)
{
    Values in;
    long long seconds = 1710078330;
    // The clock reads seconds by reference, so the ++seconds in the loop moves it. While it stands
    // still, two random(1000) calls give the same number.
    in.interpreter.setWallClock([&] { return std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); });
    ASSERT_TRUE(in.run(u"#a = random(1000); #b = random(1000); #z = random(0); #one = random(1);"));
    EXPECT_EQ(in.intVar(u"a"), in.intVar(u"b"));
    EXPECT_EQ(in.intVar(u"z"), 0);
    EXPECT_EQ(in.intVar(u"one"), 0);
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        ++seconds;
        int r = in.integer(u"random(1000)");
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1000);
        seen.insert(r);
    }
    // Twenty seeds may collide within 1000 values, so more than ten different results are enough.
    EXPECT_GT(seen.size(), 10u);
}

TEST(SystemBuiltIns, PriorityFilesAndTheLinkCheckBuiltIn)
{
    expectProgramErrors({
        {u"#r = random(-1); #b = 1;", 2005081901, "argument must be non-negative for random()"},
        {u"setPriority(4); #b = 1;", 98122401, "invalid priority for setPriority()"},
        {u"runLinkCheckProgramForTags('a', 'img'); #b = 1;", 98093002,
         "cannot do this or use this function in this program type: runLinkCheckProgramForTags()"},
        {u"#b = writeFile('x', 'y';", 98012903, nullptr},
    });

    TempFolder folder;
    auto oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    Interp in;
    // writeFile reports 1 here and raises no error, yet the folder must stay empty.
    EXPECT_TRUE(in.run(u"#w = writeFile('out.txt', 'text', 1); writeFile('out2.txt', 'text');"));
    EXPECT_EQ(in.intVar(u"w"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    std::filesystem::current_path(oldFolder);

    // Normal priority is what a test runs at: allowed whether or not the
    // change is.
    EXPECT_TRUE(in.run(u"#p = setPriority(2);"));
    EXPECT_GE(in.intVar(u"p").value_or(-1), 0);
}
