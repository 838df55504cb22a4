// Numbered programs 64, 128, 256 and 257: the end-of-run sound, the job's
// validation mode, the built-in defaults of a configuration load and the
// option flag descriptions.
#include "ProgramTestSupport.h"
#include "ValuesTestSupport.h"

#include "engine/interpreter/DefaultProgramTexts.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

namespace {

// An engine with a message store whose job (handle 2) and configuration
// (handle 7) answer from a table.
class RunEngine : public ProgramEngine {
public:
    int jobHandle() const override { return 2; }
    // The class indexes the array directly, so it must lie between 0 and 3.
    int keptMessageCount(int messageClass) const override { return kept[messageClass]; }
    int kept[4] = {0, 0, 0, 0};
};

class RunLevel : public Interp {
public:
    // Values are keyed by handle and number, with 7 for the configuration and 2 for the job. The
    // interpreter is given the addresses of the two members, so tests change or assign their
    // contents and never replace the objects. The reset comes last, when the handle values are
    // already in place.
    RunLevel()
    {
        handles.handles = {2, 7};
        handles.words[{7, 1000}] = 0x400000 | 64;
        handles.words[{7, 1001}] = 0;
        handles.words[{7, 1003}] = 0;
        handles.words[{2, 2000}] = 0;
        interpreter.setHandleValues(&handles);
        interpreter.resetForDocument(&engine);
    }

    void runs(const char16_t *program, unsigned type = PROGRAM_END_OF_DOCUMENT)
    {
        // A failing program marks the test as failed and shows its error, but the test goes on.
        EXPECT_TRUE(run(program, type)) << errorText();
    }

    RunEngine engine;
    FakeHandleValues handles;
};

// Records what would be started, in a private working folder that holds
// the two sounds.
class EndOfRunSound : public testing::Test {
protected:
    // The working folder is process-wide, so the old one is saved before the change. The sound
    // names are bare file names and resolve against the private folder.
    EndOfRunSound()
    {
        oldFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        writeFileText(folder.path() / "bad.wav", "RIFF");
        writeFileText(folder.path() / "good.wav", "RIFF");
        old_ = setProcessStarter([this](const std::u16string &, const std::vector<std::u16string> &arguments) {
            played.push_back(arguments.empty() ? u"" : arguments[0]);
            return true;
        });
        r.handles.words[{7, 1003}] = 0x40000;
        // Through the sound program: it is the one the tests can see.
        r.handles.words[{2, 2000}] = 2;
        r.handles.strings[{7, 7011}] = u"bad.wav";
        r.handles.strings[{7, 7012}] = u"good.wav";
    }
    ~EndOfRunSound() override
    {
        // The starter captured this fixture, so the old one must return before the members are
        // destroyed. Leaving the folder here also comes before TempFolder's own destructor, which
        // runs after this body.
        setProcessStarter(std::move(old_));
        std::filesystem::current_path(oldFolder_);
    }

    TempFolder folder;
    RunLevel r;
    std::vector<std::u16string> played;

private:
    std::filesystem::path oldFolder_;
    ProcessStarter old_;
};

}

TEST_F(EndOfRunSound, PlaysTheSoundOfTheOutcomeOncePerRun)
{
    r.engine.kept[InterpreterEngine::KEPT_ERRORS] = 1;
    // The second call is silent: one kept error gives a single bad.wav.
    r.runs(u"runProgram(64); runProgram(64);");
    EXPECT_EQ(played, std::vector<std::u16string>{u"bad.wav"});

    RunLevel clean;
    // Assigning the values keeps the object whose address the interpreter received. No messages
    // are kept in this second engine, so it plays good.wav, recorded by the same starter.
    clean.handles = r.handles;
    clean.runs(u"runProgram(64);");
    // The reset lets the same interpreter play again. With no errors but two warnings the sound is
    // bad.wav, so warnings also count as a bad outcome.
    r.interpreter.resetForDocument(&r.engine);
    r.engine.kept[InterpreterEngine::KEPT_ERRORS] = 0;
    r.engine.kept[InterpreterEngine::KEPT_WARNINGS] = 2;
    r.runs(u"runProgram(64);");
    EXPECT_EQ(played, (std::vector<std::u16string>{u"bad.wav", u"good.wav", u"bad.wav"}));
}

TEST_F(EndOfRunSound, StaysSilentWhenTheOptionsSaySo)
{
    struct Case {
        int id;
        unsigned word;
    };
    // Sounds off, job bit 4 set, job bit 0x10000 set, a silent job.
    for (const Case &c : {Case{1003, 0}, Case{2000, 2 | 4}, Case{2000, 2 | 0x10000}, Case{2000, 2 | 0x40000000}}) {
        RunLevel q;
        q.handles = r.handles;
        // Number 1003 belongs to the configuration and 2000 to the job. Each case changes one word
        // of a table that otherwise plays a sound, and the job words keep bit 2, so the added bit
        // alone accounts for the silence.
        q.handles.words[{c.id == 1003 ? 7 : 2, c.id}] = c.word;
        q.runs(u"runProgram(64);");
    }
    EXPECT_TRUE(played.empty());
    // Without an engine the program must still run without an error and play nothing.
    Interp engineless;
    EXPECT_TRUE(engineless.run(u"#r = runProgram(64);", PROGRAM_END_OF_DOCUMENT));
    EXPECT_TRUE(played.empty());
}

TEST(RunLevelPrograms, ValidationModesFileTheirCommentAndSetTheOutputFlags)
{
    RunLevel errorsOnly;
    errorsOnly.handles.integers[{2, 5004}] = 1;
    errorsOnly.runs(u"runProgram(128);", PROGRAM_DOCUMENT_START);
    auto filed = errorsOnly.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].type, MSGTYPE_COMMENT);
    EXPECT_EQ(filed[0].text, "[58] \"Errors only\" mode enabled. Not a thorough or complete validation. Check (enable) "
                             "flag 58 to disable this mode.");
    EXPECT_EQ((errorsOnly.handles.words[{7, 1001}]), 0u);
    // The word started as 0x400000 | 64, so equality shows that the old bits were replaced and not
    // merely added to.
    EXPECT_EQ((errorsOnly.handles.words[{7, 1000}]), 2u | 1024u);

    RunLevel warnings;
    warnings.handles.integers[{2, 5004}] = 2;
    // The symbol is defined, with the value 0, before the program runs. The text expected here
    // carries neither the [58] prefix nor the advice about flag 58.
    warnings.interpreter.getSymbols().addSymbolValueEx(u"jobsubtypesetbyflag", int32_t(0), 0, 0);
    warnings.runs(u"runProgram(128);", PROGRAM_DOCUMENT_START);
    filed = warnings.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].text, "\"Errors and warnings only\" mode enabled. This is, for the most part, a thorough "
                             "validation (but not a completely thorough validation).");
    EXPECT_EQ((warnings.handles.words[{7, 1001}]), 8u);

    // Modes 3 and 10 are the ends of a range that files one comment; 11 and -1 lie outside it and
    // file none. The 1001 word stays 0 for all four.
    for (int mode : {3, 10, 11, -1}) {
        RunLevel other;
        other.handles.integers[{2, 5004}] = mode;
        other.runs(u"runProgram(128);", PROGRAM_DOCUMENT_START);
        EXPECT_EQ(other.engine.filed().size(), mode <= 10 && mode >= 3 ? 1u : 0u) << mode;
        EXPECT_EQ((other.handles.words[{7, 1001}]), 0u);
    }
}

TEST(RunLevelPrograms, OptionFlagDescriptionsLeaveNothingBehind)
{
    RunLevel r;
    r.runs(u"#r = runProgram(257, 257);", PROGRAM_DOCUMENT_START);
    EXPECT_EQ(r.intVar(u"r"), 0);
    EXPECT_TRUE(r.engine.filed().empty());
    // The descriptions must be produced without setting a flag, filing a message or returning
    // anything but 0.
    EXPECT_EQ(r.handles.flagSets, 0);
}

TEST(RunLevelPrograms, BuiltInDefaultsAreWrittenIntoTheConfigurationBeingLoaded)
{
    FakeStore store;
    // The bare subscript creates the entry, so that the defaults have a record to be written into.
    for (int record : {40, 42, 44, 127, 128})
        store.valueTypes[record];
    Interp load;
    load.interpreter.setConfigurationStore(&store);
    EXPECT_TRUE(load.run(u"runProgram(256); runProgram(256);", PROGRAM_CONFIGURATION_LOAD)) << load.errorText();
    for (int record : {40, 42, 44, 127, 128}) {
        EXPECT_EQ(store.valueTypeSlot(record, 2), 1) << record;
        EXPECT_EQ(u8(*store.valueTypeProgram(record)), u8(default_programs::kAlignValueProgram));
    }
    // Four program texts and 42 declarations, twice.
    ASSERT_EQ(store.special.size(), 2 * (4 + 42u));
    EXPECT_EQ(store.special[0], (std::pair<int, std::string>{3, u8(default_programs::kDoctypeProgram)}));
    EXPECT_EQ(store.special[3].first, 6);
    EXPECT_EQ(store.special[4], (std::pair<int, std::string>{2, "!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                                               "\"http://www.w3.org/TR/html4/strict.dtd\""}));
    EXPECT_EQ(store.special[4 + 22].second, "!DOCTYPE HTML");
    EXPECT_EQ(store.special[4 + 24].second, "!DOCTYPE HTML SYSTEM \"about:legacy-compat\"");
    EXPECT_TRUE(u8(default_programs::kNestedTagProgram).starts_with("$msgappend='';if matchNoCase($tagname,\"script\")"));

    // Run by an engine's program it leaves the shared configuration alone.
    FakeStore shared;
    shared.valueTypes[42];
    RunLevel r;
    r.interpreter.setConfigurationStore(&shared);
    r.runs(u"runProgram(256);", PROGRAM_DOCUMENT_START);
    // The slot still reads -1, where the load above left 1.
    EXPECT_EQ(shared.valueTypeSlot(42, 2), -1);
    EXPECT_TRUE(shared.special.empty());
}
