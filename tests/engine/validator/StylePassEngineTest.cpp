// The end-of-document pass inside a real validator: the configuration's
// hook for unknown properties runs in its interpreter, and the pass's
// messages reach the result with their kinds.
#include "tests/engine/validator/ValidatorTestSupport.h"

#include "engine/interpreter/InterpreterW.h"

#include "tests/engine/css/StyleTestEngine.h"

namespace {

struct StylePassEngineTest : ::testing::Test {
    StylePassEngineTest()
    {
        EXPECT_EQ(run.initialized, 0);
        EXPECT_EQ(checker().bindResultLists(1), 0);
    }
    StyleCheckerW &checker() { return run.engine->styleChecker; }
    // Stores the program as configuration string 5 and hands the interpreter the stored copy's
    // text and length, not the argument's, so what runs is what the configuration holds.
    void functions(const char16_t *text)
    {
        run.cfgStore().SetConfigurationString(5, StrStoreW(text));
        const StrStoreW *program = run.cfgStore().GetConfigurationString(5);
        run.engine->interpreter->setFunctionsText(program->getString(), program->getStringLength());
    }
    void pass(const std::u16string &text)
    {
        StrStoreExW s = csstest::located(text, 4);
        checker().parseStyles(&s, nullptr, STYLE_SHEET);
        EXPECT_EQ(checker().checkStyleSheet(), 0);
    }
    std::vector<Filed> withText(const std::string &part)
    {
        std::vector<Filed> out;
        for (const Filed &f : run.kept())
            if (f.text.find(part) != std::string::npos)
                out.push_back(f);
        return out;
    }
    EngineRun run{true};
};

TEST_F(StylePassEngineTest, TheConfigurationsHookDecidesAboutUnknownProperties)
{
    // One branch for each outcome: flags 0 suppress the message, type 8 makes it a warning, type 4
    // an error, and reading a variable that was never set makes the hook itself fail.
    functions(u"function onUnknownCSSPropertyMessage()\n{\n"
              u"  if (matchNoCase($oucpm_property, 'quiet')) { #oucpm_msgflags = 0; }\n"
              u"  if (matchNoCase($oucpm_property, 'soft')) { #oucpm_msgtype = 8; }\n"
              u"  if (matchNoCase($oucpm_property, 'boxed')) { #oucpm_msgtype = 4; }\n"
              u"  if (matchNoCase($oucpm_property, 'broken')) { #x = #neverset; }\n"
              u"}\n");
    // An error number is planted beforehand to show that the failing hook leaves it as it was; it
    // is read back at the end.
    run.engine->engineErrors.setError(2099, u"an earlier failure of this run");
    pass(u".x { quiet: 1; soft: 1; boxed: 1; broken: 1 }");
    EXPECT_TRUE(withText("\"quiet\"").empty());
    const std::vector<Filed> soft = withText("\"soft\" is not a known CSS property");
    ASSERT_EQ(soft.size(), 1u);
    EXPECT_EQ(soft[0].type, MSGTYPE_WARNING);
    const std::vector<Filed> boxed = withText("\"boxed\"");
    ASSERT_EQ(boxed.size(), 1u);
    EXPECT_EQ(boxed[0].type, MSGTYPE_ERROR);
    // A failing hook must not open a dialog. It is filed as message 460, which names the function
    // and has no line in the document.
    EXPECT_EQ(run.dialogs.count(), 0u);
    const Filed failure = run.keptWithId(460);
    EXPECT_NE(failure.text.find("onUnknownCSSPropertyMessage"), std::string::npos);
    EXPECT_LT(failure.line, 1);
    const std::vector<Filed> broken = withText("\"broken\" is not a known CSS property");
    ASSERT_EQ(broken.size(), 1u);
    // The failure does not swallow the property's own message, which follows it in the result.
    EXPECT_GT(broken[0].sequence, failure.sequence);
    EXPECT_EQ(run.engine->engineErrors.getNumber(), 2099);
}

TEST_F(StylePassEngineTest, ALonghandAfterTheFontShorthandIsAMessage)
{
    pass(u".x { font: 12px serif; font-weight: bold }");
    const Filed after = run.keptWithId(122);
    EXPECT_EQ(after.type, MSGTYPE_MESSAGE);
    EXPECT_EQ(after.line, 4);
    EXPECT_NE(after.text.find("font-weight"), std::string::npos);
}

} // namespace
