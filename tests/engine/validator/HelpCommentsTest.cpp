/*
 * Calls the engine's methods directly and checks what it files around a document's own faults:
 * help and caller comments, the summary, the stop at a limit, the closing messages and the link
 * symbols. A test makes an EngineRun, builds up a state with PrintError, PrintWarningEx,
 * AddComment or the fields, and then reads the kept messages by id or by exact text. Where the end
 * of a run is tested, addSummaryComment or finishDocument comes last, because what they file
 * depends on what is already kept, on the limits and on the flags passed in.
 */
#include "ValidatorTestSupport.h"

#include "engine/config/ProductInfo.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"

namespace {

// countText compares whole texts, so this must match the message to its last character. The case
// that expects one congratulation is what notices a changed wording; the cases that expect none
// would pass with any text here.
constexpr const char *kCongratulation = "Congratulations! There were no errors or warnings.";

int countText(EngineRun &run, const std::string &text)
{
    int n = 0;
    for (const Filed &f : run.kept())
        n += f.text == text;
    return n;
}

TEST(HelpComments, AHelpCommentIsFiledOnceACallerCommentEveryTime)
{
    EngineRun run;
    for (int i = 0; i < 10; ++i)
        run.engine->PrintError(62, nullptr, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(run.countWithId(201), 1);
    EXPECT_EQ(run.countWithId(62), 10);
    for (int i = 0; i < 3; ++i)
        run.engine->AddComment(226, u"same words", 0);
    EXPECT_EQ(countText(run, "same words"), 3);
    Filed help = run.keptWithId(201);
    EXPECT_EQ(help.type, MSGTYPE_COMMENT);
    EXPECT_EQ(help.line, -1);
    // Comments have a numbering of their own: the help comment is number 1 in spite of the ten
    // errors, and the three caller comments bring the last one to 4.
    EXPECT_EQ(help.sequence, 1);
    EXPECT_EQ(run.kept().back().sequence, 4);
    // Types without a text file nothing.
    run.engine->AddComment(216, nullptr, 0);
    run.engine->AddComment(232, nullptr, 0);
    EXPECT_EQ(run.store().getCommentCount(), 4);
}

TEST(HelpComments, SummaryCountsTheKeptMessagesAndItself)
{
    EngineRun run;
    run.engine->PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr);
    run.engine->PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr);
    run.engine->addSummaryComment();
    // The one comment is the summary itself: error 88, unlike 62 above, brings no help comment
    // with it.
    EXPECT_EQ(run.kept().back().text, "2 errors, 0 warnings, 0 messages, 1 comment.");
    EXPECT_EQ(run.kept().back().id, 226);

    EngineRun other;
    other.engine->PrintWarningEx(0, 109, nullptr, nullptr, nullptr, 0, 0);
    // NewPrintUsedMessage takes no text as an argument, so messageText has to be filled before the
    // call.
    other.engine->messageText.setString(u"m");
    other.engine->NewPrintUsedMessage();
    other.engine->AddComment(226, u"c", 0);
    other.engine->addSummaryComment();
    // The comments are "c" and the summary, which makes two; a count of one takes the singular and
    // zero the plural.
    EXPECT_EQ(other.kept().back().text, "0 errors, 1 warning, 1 message, 2 comments.");
}

TEST(HelpComments, ALimitStopsTheRunWithItsErrorAndStatusBit)
{
    EngineRun run;
    // The limit goes into the run's private configuration. With 2 allowed, the three errors below
    // pass it, and finishDocument then files 50; warnings have 90 as their counterpart.
    run.engine->privateConfig->validator.maximumErrors = 2;
    for (int i = 0; i < 3; ++i)
        run.engine->PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr);
    // The stop message takes its line from currentLocation, so this is set before finishDocument;
    // FINISH_NO_LOCATION, used further down, gives line -1 instead.
    run.engine->currentLocation = at(40, 1);
    run.engine->finishDocument(FINISH_NO_CONGRATULATION);
    Filed stop = run.keptWithId(50);
    EXPECT_EQ(stop.type, MSGTYPE_ERROR);
    EXPECT_EQ(stop.line, 40);
    EXPECT_EQ(run.countWithId(90), 0);
    EXPECT_TRUE(run.result().status & 0x8);

    EngineRun warnings;
    warnings.engine->privateConfig->validator.maximumWarnings = 1;
    for (int i = 0; i < 2; ++i)
        warnings.engine->PrintWarningEx(0, 109, nullptr, nullptr, nullptr, 0, 0);
    warnings.engine->finishDocument(FINISH_NO_LOCATION);
    Filed stopped = warnings.keptWithId(90);
    // A document with only warnings keeps a verdict without errors.
    EXPECT_EQ(stopped.type, MSGTYPE_WARNING);
    EXPECT_EQ(warnings.engine->getMessageStore()->getErrorCount(), 0);
    EXPECT_NE(stopped.text.find("stop checking after 1 warnings."), std::string::npos);
    EXPECT_EQ(stopped.line, -1);
    EXPECT_TRUE(warnings.result().status & 0x8);
}

TEST(HelpComments, CongratulationOnlyForACleanDocumentAndNotWhenLeftOut)
{
    struct Case {
        int error;
        int warning;
        unsigned flags;
        int expected;
    } cases[] = {
        {0, 0, 0, 1},
        {0, 0, FINISH_NO_CONGRATULATION, 0},
        {1, 0, 0, 0},
        {0, 1, 0, 0},
    };
    // Each case needs a fresh engine, or an error kept from an earlier one would suppress the
    // congratulation.
    for (const Case &c : cases) {
        EngineRun run;
        if (c.error)
            run.engine->PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr);
        if (c.warning)
            run.engine->PrintWarningEx(0, 109, nullptr, nullptr, nullptr, 0, 0);
        run.engine->finishDocument(c.flags);
        EXPECT_EQ(countText(run, kCongratulation), c.expected) << c.error << c.warning << c.flags;
    }
}

TEST(HelpComments, ClosingCommentsReportCountersIntegrationAndCredit)
{
    EngineRun run;
    // The counters become the numbers in the texts, with their grammar: 1 in slot 8 gives "1
    // attribute was ignored", 3 in slot 10 gives "3 CSS properties were considered".
    run.result().counters[8] = 1;
    run.result().counters[10] = 3;
    run.engine->engineState |= ENGINE_INTEGRATION;
    run.engine->job->settings.flags |= 0x1;
    run.engine->finishDocument(0);
    EXPECT_EQ(countText(run, "Pathrover integration turned on (ignoring Pathrover variables)."), 1);
    EXPECT_EQ(countText(run, "Attribute names with colons: 1 attribute was ignored because of a colon in the name "
                             "and because the Validator Engine Option to ignore attributes with colons was enabled."),
              1);
    // This message is long, so it is found by its beginning: rfind with position 0 matches only at
    // the start. If none is filed, hacks stays empty and the check below fails.
    std::string hacks;
    int hackCategory = 0;
    for (const Filed &f : run.kept())
        if (f.text.rfind("CSS properties beginning", 0) == 0) {
            hacks = f.text;
            hackCategory = f.category;
        }
    EXPECT_EQ(hacks.rfind("CSS properties beginning with '_' or '*': 3 CSS properties were considered \"IE hacks\". "
                          "Due to unusual",
                          0),
              0u);
    EXPECT_EQ(hackCategory, 1);
    EXPECT_EQ(countText(run, "Results by ZEL Tagwarden Lite v10.0211 - " + u8(kMakerSiteLink) + "."), 1);
    EXPECT_NE(u8(kMakerSiteLink).find(".example/"), std::string::npos);
}

TEST(HelpComments, AFailingEndOfDocumentProgramIsReported)
{
    EngineRun run(true);
    // The program in slot 3 calls a function that does not exist, so it fails when run, and
    // finishDocument has to report that as error 306 with the error's number in the text.
    run.cfgStore().SetConfigurationString(3, StrStoreW(u"@noSuchFunction();"));
    run.engine->finishDocument(FINISH_RUN_END_PROGRAM | FINISH_NO_CONGRATULATION);
    Filed failure = run.keptWithId(306);
    EXPECT_EQ(failure.type, MSGTYPE_ERROR);
    EXPECT_NE(failure.text.find("end-of-document program stopped with error 99121301"), std::string::npos)
        << failure.text;
    // Without the flag the program does not run.
    EngineRun quiet(true);
    quiet.cfgStore().SetConfigurationString(3, StrStoreW(u"@noSuchFunction();"));
    quiet.engine->finishDocument(FINISH_NO_CONGRATULATION);
    EXPECT_EQ(quiet.countWithId(306), 0);
}

TEST(HelpComments, LinksAreRecordedForThePrograms)
{
    EngineRun run;
    ValEngineClassW &e = *run.engine;
    SymbolValueStoreW &symbols = e.getInterpreter().getSymbols();
    // The answers are -2 for a null link, 1 for an empty one, 0 for a recorded one and 2 for a
    // server-side marker that is left out.
    EXPECT_EQ(e.addLinkSymbol(nullptr, u"a", 0), -2);
    EXPECT_EQ(e.addLinkSymbol(u"", u"a", 0), 1);
    EXPECT_EQ(e.addLinkSymbol(u"first.html", u"a", 0), 0);
    EXPECT_EQ(e.addLinkSymbol(u"my page.html", u"img", 2), 0);
    EXPECT_EQ(u8(symbols.getSymbolValue(u"links", 1)), "my%20page.html");
    EXPECT_EQ(u8(symbols.getSymbolValue(u"linkstypes", 1)), "img");
    EXPECT_EQ(u8(symbols.getSymbolValue(u"linkstypes", 0)), "a");
    // A marker only counts once server-side code was collapsed, and only
    // while its option is on.
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x4000, true);
    EXPECT_EQ(e.addLinkSymbol(u"!PHP!", u"a", 1), 0);
    e.collapsedBlocks = 1;
    EXPECT_EQ(e.addLinkSymbol(u"!PHP!", u"a", 1), 2);
    EXPECT_EQ(e.addLinkSymbol(u"!PHP!x", u"a", 1), 0);
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x4000, false);
    EXPECT_EQ(e.addLinkSymbol(u"!PHP!", u"a", 1), 0);
    // Only links answered with 0 take an index: first.html 0, my%20page.html 1, the first !PHP! 2,
    // !PHP!x 3 and this last !PHP! 4. The null, the empty and the skipped marker took none.
    EXPECT_EQ(u8(symbols.getSymbolValue(u"links", 4)), "!PHP!");
}

TEST(HelpComments, AnOptionChangedForTheRunLeavesTheCallersConfiguration)
{
    EngineRun run;
    ConfigClass *caller = lookupConfig(run.configHandle);
    const uint32_t before = caller->validator.entityFlags;
    run.setOption(ZELCFGENTITYFLAGS40, 0x8, false);
    EXPECT_FALSE(run.engine->optionFlag(ZELCFGENTITYFLAGS40, 0x8));
    EXPECT_EQ(caller->validator.entityFlags, before);
    // Freeing every handle leaves the run's private handle to the engine.
    const int privateHandle = run.engine->getPrivateOptionHandle();
    ZELFreeHandle(privateHandle, 0);
    EXPECT_NE(lookupConfig(privateHandle), nullptr);
}

}
