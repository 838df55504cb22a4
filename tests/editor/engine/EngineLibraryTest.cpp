// Binding the engine library: the refusals, the configuration handle and
// the reports of failed calls, against fake libraries.
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/ExitSequence.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "platform/Exception.h"
#include "tests/editor/EditorTestSupport.h"

#include <clocale>

namespace {

// The fake libraries are separate shared objects in the directory that ZEL_FAKE_ENGINES names, so
// fake("fake_engine_100161") gives that directory followed by "/libfake_engine_100161.so". The
// path is put together in UTF-8 and converted because the library names in the state are UTF-16.
std::u16string fake(const char *name)
{
    return utf8ToUtf16(std::string(ZEL_FAKE_ENGINES) + "/lib" + name + ".so");
}

class EngineBinding : public ProgramFixture {
protected:
    volatileclass &state() { return *program->state; }
    // Binds the fake library of that name as the first library, with no
    // second one to fall back to.
    int bind(const char *name)
    {
        state().firstLibraryName.setString(fake(name).c_str());
        state().secondLibraryName.setString(u"/nonexistent/libzelvalidator.so");
        // The code returned tells the outcomes apart: 0 for an accepted engine, -1 when neither
        // library loads, -2 when an export is missing and -3 when the engine is too old.
        return state().LoadDLL(nullptr);
    }
    // Returns the list by value, so a test that keeps one request has to copy it; a reference into
    // shown() would dangle after the statement.
    std::vector<DialogRequest> shown() const { return dialogs.requests(); }
};

TEST_F(EngineBinding, AnEngineOlderThan100161IsRefusedShowingItsVersion)
{
    // German writes a decimal comma, so this catches a version text that follows the C locale.
    // setlocale answers null when that locale is not installed; nothing has changed then and the
    // test runs in the locale already set.
    const char *previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(bind("fake_engine_100160"), -3);
    // Put back before the first ASSERT, which leaves the function on failure and would hand the
    // German locale on to later tests.
    if (previous)
        std::setlocale(LC_ALL, "C");
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = shown()[0];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: DLL Version Is Too Old");
    EXPECT_EQ(r.instruction, u"Validator DLL is too old.");
    // 100160 is shown divided by 10000 with four decimals, hence 10.0160. A decimal comma would
    // make this search fail. The text names 10.0211 as well, next to the version that was found.
    EXPECT_NE(r.text.find(u"(10.0160)"), std::u16string::npos) << utf16ToUtf8(r.text);
    EXPECT_NE(r.text.find(u"(10.0211)"), std::u16string::npos);
    // A refusal does not end the program on the spot: it sets the fatal bit and queues exactly one
    // "-Quit" for the command queue to carry out.
    EXPECT_TRUE(state().hasRunState(FatalQuitBit));
    ASSERT_EQ(state().commandQueue.getCount(), 1u);
    EXPECT_EQ(std::u16string(state().commandQueue.getString(0)), u"-Quit");
    // Every export is bound: the exit saves, but makes no configuration in
    // an engine it refused.
    EXPECT_TRUE(state().engineBound());
    EXPECT_FALSE(state().engineUsable());
}

TEST_F(EngineBinding, The100161EngineIsAccepted)
{
    // 100161 is the lowest version accepted; together with the refusal of 100160 this pins both
    // sides of the limit.
    EXPECT_EQ(bind("fake_engine_100161"), 0);
    EXPECT_EQ(dialogs.count(), 0u);
    EXPECT_TRUE(state().engineUsable());
    EXPECT_FALSE(state().hasRunState(FatalQuitBit));
    EXPECT_EQ(state().engineVersion, 100161);
}

TEST_F(EngineBinding, AMissingExportNobodyCallsIsRefusedAsWell)
{
    // This fake is built without ZELSetFlag6. One unresolved name is enough for -2, and
    // engineBound() then stays false, unlike after the version refusal, where the exports were
    // bound before the version was judged.
    EXPECT_EQ(bind("fake_engine_no_setflag6"), -2);
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = shown()[0];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: DLL Pointer Initialization Error");
    EXPECT_EQ(r.instruction, u"Can't initialize DLL pointers.");
    EXPECT_NE(r.text.find(u"\" on your system.\n\nPlease try reinstalling"), std::u16string::npos);
    EXPECT_FALSE(state().engineBound());
    EXPECT_TRUE(state().hasRunState(FatalQuitBit));
}

TEST_F(EngineBinding, WithoutALibraryTheEditorCannotGoOn)
{
    // The test needs both names to be unfindable on the machine it runs on.
    state().firstLibraryName.setString(u"libzelvalidatorliteV100.so");
    state().secondLibraryName.setString(u"libzelvalidator.so");
    EXPECT_EQ(state().LoadDLL(nullptr), -1);
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = shown()[0];
    EXPECT_EQ(r.instruction, u"Can't load DLL. Can't continue.");
    // The dialog's title carries the first name, although the second was given as well.
    EXPECT_EQ(r.title, u"libzelvalidatorliteV100.so");
    EXPECT_TRUE(state().hasRunState(FatalQuitBit));
    // Without an engine there is no handle to answer with, so asking for the configuration throws
    // instead of returning a negative number.
    EXPECT_THROW(state().LoadDLLConfig(), Exception);
}

TEST_F(EngineBinding, TheSecondNameIsTriedWhenTheFirstIsMissing)
{
    state().firstLibraryName.setString(u"/nonexistent/libzelvalidatorliteV100.so");
    state().secondLibraryName.setString(fake("fake_engine_current").c_str());
    EXPECT_EQ(state().LoadDLL(nullptr), 0);
    // A first name that fails is no error while the second one loads, so nothing is shown.
    EXPECT_EQ(dialogs.count(), 0u);
}

TEST_F(EngineBinding, AConfigurationThatDoesNotLoadIsReportedOnceAndKept)
{
    // Binding succeeds here because LoadDLL does not depend on the configuration; the failure
    // appears when LoadDLLConfig runs.
    ASSERT_EQ(bind("fake_engine_no_configuration"), 0);
    int handle = state().LoadDLLConfig();
    EXPECT_GE(handle, 0);
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = shown()[0];
    EXPECT_EQ(r.title, u"Tagwarden: Error Opening Configuration File");
    EXPECT_NE(r.text.find(u"\"tagwardV100.cfg\""), std::u16string::npos);
    EXPECT_NE(r.footer.find(u"contact Bramwick"), std::u16string::npos);
    // Later requests take the kept handle and report nothing more.
    EXPECT_EQ(state().ConfigHandle(), handle);
    EXPECT_EQ(dialogs.count(), 1u);
}

TEST_F(EngineBinding, FailedCallsAreReportedByKindAndSomeNotAtAll)
{
    ASSERT_EQ(bind("fake_engine_current"), 0);
    // The fake's ZELRunJob gives a negative job back unchanged, so the third argument picks the
    // failure code. -20 reaches the caller but raises no dialog, while -7 below does.
    EXPECT_EQ(EngineRunJob(nullptr, 0, -20), -20);
    // The fake's ZELFreeHandle answers -1 for a negative handle, yet the wrapper gives 0 and
    // reports nothing.
    EXPECT_EQ(EngineFreeHandle(-1, 0), 0);
    EXPECT_EQ(ReportEngineCallError(0), 0);
    EXPECT_EQ(dialogs.count(), 0u);
    EXPECT_EQ(EngineRunJob(nullptr, 0, -7), -7);
    EXPECT_EQ(EngineSetInteger(-1, ZELJOBTYPE, 6), -1);
    ASSERT_EQ(dialogs.count(), 2u);
    EXPECT_EQ(shown()[0].text, u"ZELRunJob() failed.");
    EXPECT_EQ(shown()[0].instruction, u"Function failure.");
    EXPECT_EQ(shown()[1].title, u"Tagwarden: ZELSetInteger() Failed");
    // Handle 0 is valid, since the fake counts from 0, so the test is for not negative rather than
    // for positive.
    EXPECT_GE(EngineNewJobHandle(), 0);
}

TEST_F(EngineBinding, TheExitAfterARefusedEngineSavesButMakesNoConfigurationInIt)
{
    ASSERT_TRUE(LoadEditorSettings(*program));
    // Raises the count from the 0 just loaded to 1, so the value in the settings text tells
    // whether the exit saved: "1" here, "0" in the test without an engine.
    ++program->state->programRuns;
    ASSERT_EQ(bind("fake_engine_100160"), -3);
    EXPECT_TRUE(ExitSequence());
    EXPECT_EQ(iniValue(registryText(), kEditorSection, "ProgramRuns"), "1");
    // -1 means that no configuration handle was made, although the exports are bound and could
    // have been called.
    EXPECT_EQ(state().engineConfigHandle, -1);
    EXPECT_TRUE(state().exiting);
}

TEST_F(EngineBinding, TheExitWithoutAnEngineSavesNothing)
{
    ASSERT_TRUE(LoadEditorSettings(*program));
    ++program->state->programRuns;
    // The sequence still answers true with no engine bound, but it neither writes the settings nor
    // sets exiting.
    EXPECT_TRUE(ExitSequence());
    EXPECT_EQ(iniValue(registryText(), kEditorSection, "ProgramRuns"), "0");
    EXPECT_FALSE(state().exiting);
}

TEST(EngineExportsTable, FiftyTwoExportsAreBound)
{
    // The fake defines the same 52 functions when ZELSetFlag6 is built in. An export added to the
    // table has to be added to the fake too, or its builds are refused with -2.
    EXPECT_EQ(EngineExports::kCount, 52);
}

}
