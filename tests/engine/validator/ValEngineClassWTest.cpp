/*
 * Checks how Initialize ties a validator engine to its result, message store, interpreter and
 * private copy of the options, and what it answers when handles are absent. One test also
 * initializes the same engine twice, to see that messages and options of the earlier run do not
 * carry over. The other gives bare engines incomplete arguments and then calls their printers.
 */
#include "ValidatorTestSupport.h"

#include "engine/api/LibraryHosts.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"

namespace {

TEST(ValEngineClassW, InitializeLinksTheRunsResultOptionsAndInterpreter)
{
    EngineRun run;
    ASSERT_EQ(run.initialized, 0);
    ValEngineClassW &e = *run.engine;
    EXPECT_EQ(run.result().engine.get(), &e);
    EXPECT_EQ(run.store().getEngine(), &e);
    EXPECT_EQ(run.result().counters.getCount(), 11u);
    EXPECT_NE(run.result().structure.get(), nullptr);
    EXPECT_EQ(e.getInterpreter().getEngine(), &e);
    EXPECT_EQ(e.getInterpreter().getEngineHandle(), e.getPrivateOptionHandle());
    EXPECT_NE(e.getPrivateOptionHandle(), run.configHandle);
    EXPECT_EQ(e.docTypeFlagWord, 1024u);
    // The private handle starts as a copy of the run's configuration.
    ZELSetFlag(run.configHandle, ZELCFGOUTPUTFLAGS40, 0x8, 0);
    EXPECT_TRUE(e.optionFlag(ZELCFGOUTPUTFLAGS40, 0x8));
    EXPECT_EQ(e.optionInteger(4001), 20);
    // The checks read what is set through the private handle, bit and word.
    const int options = e.getPrivateOptionHandle();
    for (const uint32_t on : {1u, 0u}) {
        ZELSetFlag(options, ZELCFGVALIDATORFLAGS250, 0x4, on);
        ZELSetFlag(options, ZELCFGENTITYFLAGS40, 0x20000, on);
        EXPECT_EQ(e.optionFlag(ZELCFGVALIDATORFLAGS250, 0x4), on == 1);
        EXPECT_EQ(e.optionWord(ZELCFGENTITYFLAGS40WORD),
                  uint32_t(ZELGetFlag(options, ZELCFGENTITYFLAGS40WORD, 0xffffffffu)));
        EXPECT_EQ((e.optionWord(ZELCFGENTITYFLAGS40WORD) & 0x20000) != 0, on == 1);
    }

    // A second run on the same result starts from an empty store.
    e.PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr);
    lookupJob(run.jobHandle)->settings.docTypeFlags = 0x20;
    // Initialize reads the job's settings again, so the 0x20 written just above replaces the 1024
    // of the first run. It also takes a new private copy of the options, which is why the 0x8 bit
    // cleared in the run's configuration earlier only now reads as off.
    ASSERT_EQ(e.Initialize(1), 0);
    EXPECT_EQ(e.pendingMessage, nullptr);
    EXPECT_EQ(run.store().getKeptCount(), 0u);
    EXPECT_EQ(e.docTypeFlagWord, 0x20u);
    EXPECT_FALSE(e.optionFlag(ZELCFGOUTPUTFLAGS40, 0x8));
}

TEST(ValEngineClassW, InitializeRefusesARunWithoutItsObjects)
{
    EngineRun run;
    struct Case {
        int config, job, result, flags, answer;
    } cases[] = {
        {run.configHandle, run.jobHandle, run.resultHandle, 0, 0},
        {-1, run.jobHandle, -1, 1, -2},
        {run.configHandle, -1, -1, 1, -6},
        {run.configHandle, run.jobHandle, -1, 1, -2},
    };
    for (const Case &c : cases) {
        ValEngineClassW engine(libraryValidatorHost());
        SetHandles(engine, c.config, c.job, c.result);
        // An answer of 0 does not prove that the engine is ready: with flags 0 all three handles
        // are given, yet no private option handle exists afterwards. When job and result are both
        // absent the answer is -6, the one for the job.
        EXPECT_EQ(engine.Initialize(c.flags), c.answer);
        EXPECT_EQ(engine.getPrivateOptionHandle(), -1);
        // Nothing to file into: the printers stay quiet.
        EXPECT_EQ(engine.PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr), 1);
        engine.AddComment(200, nullptr, 0);
        engine.finishDocument(0);
    }
}

}
