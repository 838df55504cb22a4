// The command queue, the start's own command line, and the hand-over from a
// second start to the running editor's command window.
#include "editor/commands/CommandQueue.h"
#include "editor/commands/InstanceHandOver.h"
#include "editor/program/ProgramHooks.h"
#include "editor/program/volatileclass.h"
#include "tests/editor/EditorTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace {

// Follows a command into the queue by its three ways: queued directly, taken from the program's
// own command line, or sent by a second start to the command window. The HandOver fixture plays
// both ends in one process, with the sender on a thread of its own and the test's thread running
// the event loop that serves the window. Whatever the way, the result is read from the queue in
// the shared program state.
std::vector<std::u16string> queueOf(const volatileclass &state)
{
    std::vector<std::u16string> entries;
    for (unsigned i = 0; i < state.commandQueue.getCount(); ++i)
        entries.push_back(state.commandQueue.getString(i));
    return entries;
}

class HandOver : public ProgramFixture {
protected:
    void SetUp() override
    {
        // Static because QCoreApplication refers to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "editor_commands_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        app.reset();
    }
    // Sends from another thread, as a second start would, while this one
    // serves.
    bool send(const std::u16string &text, const std::u16string &folder)
    {
        // The flag is polled by one thread and set by the other, so it is atomic. The plain result
        // is written before it and read only after the join.
        std::atomic<bool> done{false};
        bool arrived = false;
        std::thread sender([&] {
            arrived = SendCommandToInstance(text, folder);
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        // Without this loop the window could not take the message. Each step waits at most 20 ms,
        // and the loop gives up after 30 seconds.
        while (!done && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The thread uses locals of this method by reference, so it has to end before the method
        // returns.
        sender.join();
        return arrived;
    }

    std::unique_ptr<QCoreApplication> app;
};

TEST_F(HandOver, RelativeNamesArriveAsPathsInTheSendersFolder)
{
    TZELEditorMessageWindow window(nullptr);
    ASSERT_TRUE(window.isListening());
    // The text stays one entry. The two plain names gain the folder, "../up.html" is resolved to
    // /home/u/up.html, and the switch, the web address and the absolute path pass unchanged.
    EXPECT_TRUE(send(u"page.htm \"b c.css\" -b5 ../up.html http://example.invalid/x /abs/p.htm", u"/home/u/site"));
    EXPECT_EQ(queueOf(*program->state),
              (std::vector<std::u16string>{u"/home/u/site/page.htm \"/home/u/site/b c.css\" -b5 /home/u/up.html "
                                           u"http://example.invalid/x /abs/p.htm"}));
    // With no text to send, the running editor is still asked to come forward.
    EXPECT_TRUE(send(u"", u"/tmp"));
    EXPECT_EQ(queueOf(*program->state).back(), u"-BringToFront");
}

TEST_F(HandOver, ATextOverTheCapIsRefusedWhole)
{
    TZELEditorMessageWindow window(nullptr);
    ASSERT_TRUE(window.isListening());
    // 70000 characters are refused and leave nothing in the queue, not even a part; the 5005
    // characters below get through.
    EXPECT_FALSE(send(std::u16string(70000, u'a'), u"/tmp"));
    EXPECT_TRUE(queueOf(*program->state).empty());
    // A long text under the cap arrives uncut.
    std::u16string longName = u"/" + std::u16string(5000, u'n') + u".htm";
    EXPECT_TRUE(send(longName, u"/tmp"));
    EXPECT_EQ(queueOf(*program->state), std::vector<std::u16string>{longName});
}

TEST_F(HandOver, NothingArrivesWithoutAWindowOrWhileExiting)
{
    EXPECT_FALSE(FindCommandWindow());
    EXPECT_FALSE(send(u"page.htm", u"/tmp"));
    TZELEditorMessageWindow window(nullptr);
    // The window exists now, so it is the exiting flag alone that makes the send fail.
    program->state->exiting = true;
    EXPECT_FALSE(send(u"page.htm", u"/tmp"));
    EXPECT_TRUE(queueOf(*program->state).empty());
}

TEST_F(HandOver, AStaleSocketIsReplaced)
{
    // A plain file takes the socket's name, as a leftover would. The first window replaces it, but
    // the second must not push out a window that is listening.
    writeFileText(user.runtime() / "zel-tagwarden-editor", "");
    TZELEditorMessageWindow window(nullptr);
    EXPECT_TRUE(window.isListening());
    TZELEditorMessageWindow second(nullptr);
    EXPECT_FALSE(second.isListening());
}

class CommandLine : public ProgramFixture {};

struct RecordingHooks : ProgramHooks {
    void removeFileAssociations(QWidget *, int options) override { removed.push_back(options); }
    std::vector<int> removed;
};

TEST_F(CommandLine, DashXRemovesTheAssociationsAndEndsTheProgram)
{
    RecordingHooks hooks;
    ProgramHooks *previous = installProgramHooks(&hooks);
    // False tells the caller to end the program; the second call below answers true and the start
    // goes on.
    EXPECT_FALSE(ProcessCommandLine(nullptr, StrStoreW(u"-X")));
    EXPECT_EQ(hooks.removed, std::vector<int>{0});
    EXPECT_TRUE(program->state->startedWithCommandLine);
    EXPECT_TRUE(queueOf(*program->state).empty());
    program->state->QueueCommand(u"-ShowStartupTips", QueueAtEnd);
    EXPECT_TRUE(ProcessCommandLine(nullptr, StrStoreW(u"a.htm b.htm")));
    // The command line is placed ahead of what was already queued, and both names stay in one
    // entry.
    EXPECT_EQ(queueOf(*program->state), (std::vector<std::u16string>{u"a.htm b.htm", u"-ShowStartupTips"}));
    // The hooks object is a local, so the earlier hooks must be put back before it goes.
    installProgramHooks(previous);
}

TEST_F(CommandLine, TheQueueReplacesEqualEntriesWhenAsked)
{
    volatileclass &state = *program->state;
    for (int i = 0; i < 3; ++i)
        state.QueueCommand(u"-CheckForFileTimeChange", QueueReplacingEqual);
    state.QueueCommand(u"-checkforfiletimechange", QueueReplacingEqual);
    state.QueueCommand(u"", QueueAtEnd);
    state.QueueCommand(u"-BringToFront", QueueAtFront);
    // Three equal requests leave one. The lower-case spelling counts as equal and takes its place,
    // and the empty text is not queued at all.
    EXPECT_EQ(queueOf(state), (std::vector<std::u16string>{u"-BringToFront", u"-checkforfiletimechange"}));
}

TEST(JoiningArguments, WordsWithBlanksAreQuoted)
{
    // An empty argument becomes a pair of quotes, so it keeps its place in the line.
    StrStoreW line = joinCommandLine({u"-b5", u"my page.htm", u"", u"x.css"});
    EXPECT_EQ(std::u16string(line.getString()), u"-b5 \"my page.htm\" \"\" x.css");
}

}
