// The command pump: the table of commands and their spellings, stopping at
// "-Quit" and "-PAUSE", documents opened from the words that are no
// command (and never from the switches of a start), the order kept when a
// command runs the pump again, and a "-Quit" handed over by another start.
#include "editor/commands/CommandPump.h"
#include "editor/program/volatileclass.h"
#include "tests/editor/EditorTestSupport.h"
#include "util/StrStoreWView.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks which handler calls the command pump makes for the entries in the queue. Recorder notes
// each call as a short text, and the CommandPump fixture queues entries in the shared program
// state, runs ProcessQueuedCommands with the recorder and compares the notes. The notes pile up
// over all runs of one test, so a test that judges a second run by itself has to clear them first.
class Recorder : public CommandHandlers {
public:
    QWidget *mainWindow() override { return nullptr; }
    void bringToFront() override { calls.push_back(u"front"); }
    void openEngineOptions() override { calls.push_back(u"engine options"); }
    void openEditorOptions(int page) override { calls.push_back(page ? u"file types page" : u"editor options"); }
    // The comparison adds 1 or 0 to the digit: flag 0x20 is noted as "notice 1", any other flag as
    // "notice 0".
    void showNotice(uint32_t flag) override { calls.push_back(u"notice " + std::u16string(1, char16_t(u'0' + (flag == 0x20)))); }
    void checkFilesChangedOnDisk(int mode) override { calls.push_back(mode == 4 ? u"disk 4" : u"disk"); }
    void openDocument(const StrStoreW &name) override
    {
        calls.push_back(u"open " + std::u16string(textView(name)));
        // Runs after the open is noted, so whatever it sets off is recorded behind it.
        if (whileOpening)
            whileOpening();
    }
    void closeMainWindow() override { calls.push_back(u"close"); }

    std::vector<std::u16string> calls;
    std::function<void()> whileOpening;
};

class CommandPump : public ProgramFixture {
protected:
    volatileclass &state() { return *program->state; }
    std::vector<std::u16string> run(std::initializer_list<const char16_t *> entries)
    {
        // All entries are queued before the pump starts, so one that stops it leaves the later
        // ones waiting.
        for (const char16_t *e : entries)
            state().QueueCommand(e, QueueAtEnd);
        ProcessQueuedCommands(recorder);
        return recorder.calls;
    }
    size_t queued() { return state().commandQueue.getCount(); }

    Recorder recorder;
};

using Calls = std::vector<std::u16string>;

TEST_F(CommandPump, CommandsAreKnownInAnyLetterCase)
{
    // Seven entries give eight calls, and none of them opens dropped.html: the word after -1 is
    // not taken as a document.
    EXPECT_EQ(run({u"-bringtofront", u"-1 dropped.html", u"-4", u"-CheckForFileTimeChange",
                   u"-EditorOptionsOpenFileTypesPage", u"-IFACETIPFLAGFULLSCREEN", u"-LinkCheckMessage"}),
              (Calls{u"front", u"front", u"engine options", u"front", u"editor options", u"disk 4", u"file types page",
                     u"notice 1"}));
    EXPECT_EQ(queued(), 0u);
}

TEST_F(CommandPump, QuitAndPauseStopTheRunAndTheRestWaits)
{
    run({u"-PAUSE", u"-BringToFront"});
    // -PAUSE is used up and the entry behind it stays, so the next run of the pump carries it out.
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(queued(), 1u);
    ProcessQueuedCommands(recorder);
    EXPECT_EQ(recorder.calls, Calls{u"front"});

    recorder.calls.clear();
    run({u"-QUITNOW", u"-BringToFront"});
    // -QUITNOW sets the quiet start bit along with the quit signal, and no handler is called.
    EXPECT_TRUE(state().hasRunState(QuitSignalBit));
    EXPECT_TRUE(state().hasRunState(QuietStartBit));
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(queued(), 1u);
}

TEST_F(CommandPump, FourLettersOfQuitAreNoQuitAndNoDocument)
{
    EXPECT_EQ(run({u"-Qui"}), Calls{u"front"});
    EXPECT_FALSE(state().hasRunState(QuitSignalBit));
}

TEST_F(CommandPump, EveryNameOfAnEntryOpensAndTheSwitchesOfAStartDoNot)
{
    // Each entry brings the window forward once, then opens its names. Quotes keep "b c.css"
    // together, -b5 and -o open nothing, and the file address becomes a path with %20 turned into
    // a blank.
    EXPECT_EQ(run({u"/site/a.html \"/site/b c.css\"", u"-b5 /site/a.html -o", u"file:///site/d%20e.html"}),
              (Calls{u"front", u"open /site/a.html", u"open /site/b c.css", u"front", u"open /site/a.html", u"front",
                     u"open /site/d e.html"}));
}

TEST_F(CommandPump, ACommandThatRunsThePumpAgainFindsItRunning)
{
    recorder.whileOpening = [this] {
        // A modal dialog's own event loop would do this.
        state().QueueCommand(u"-BringToFront", QueueAtEnd);
        ProcessQueuedCommands(recorder);
    };
    run({u"/site/one.html", u"/site/two.html"});
    recorder.whileOpening = nullptr;
    // Each open adds one -BringToFront at the end of the queue. The first one therefore waits
    // behind two.html, and the two calls at the end are the two added entries.
    EXPECT_EQ(recorder.calls, (Calls{u"front", u"open /site/one.html", u"front", u"open /site/two.html", u"front",
                                     u"front"}));
    EXPECT_EQ(queued(), 0u);
}

TEST_F(CommandPump, AQuitFromAnotherStartClosesAsTheUserWould)
{
    // The third argument marks the command as coming from another start. It then becomes a close
    // of the main window and leaves the quit signal unset.
    state().QueueCommand(u"-Quit", QueueAtEnd, true);
    ProcessQueuedCommands(recorder);
    EXPECT_EQ(recorder.calls, Calls{u"close"});
    EXPECT_FALSE(state().hasRunState(QuitSignalBit));
    // The program's own quit (a library it cannot use) stays a quit.
    state().QuitOnFatalError();
    ProcessQueuedCommands(recorder);
    EXPECT_TRUE(state().hasRunState(QuitSignalBit));
}

TEST_F(CommandPump, EqualRequestsQueuedWhileAnotherRunsLeaveOne)
{
    for (int i = 0; i < 3; ++i)
        state().QueueCommand(u"-CheckForFileTimeChange", QueueReplacingEqual);
    EXPECT_EQ(queued(), 1u);
    state().QueueCommand(u"/site/first.html", QueueAtFront);
    // run({}) adds nothing and only works off the queue: the front entry first, then the one check
    // left of three.
    EXPECT_EQ(run({}), (Calls{u"front", u"open /site/first.html", u"disk 4"}));
}

}
