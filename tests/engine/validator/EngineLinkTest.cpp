// What the configuration-language interpreter reads of a validator after
// and during its run.
#include "DocumentRunSupport.h"

#include "engine/model/StructureStoreW.h"

namespace {

TEST(EngineLink, AnswersFromTheRunsJobResultAndDocument)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    ASSERT_EQ(run.run(u"<!DOCTYPE html>\n<p title=x>y</p>\n</b>"), 0);
    ValEngineClassW &e = *run.engine;
    EXPECT_EQ(e.jobHandle(), run.jobHandle);
    EXPECT_EQ(e.resultHandle(), run.resultHandle);
    EXPECT_EQ(e.handleNumber(), e.getPrivateOptionHandle());
    EXPECT_EQ(e.sourceLineCount(), 3);
    // Each line counts its characters plus one for the line end: 15 + 1, 16 + 1 and 4 + 1. The
    // last line gets its one too, although the text does not end in a line end.
    EXPECT_EQ(e.sourceLineCharacters(), 16 + 17 + 5);
    EXPECT_EQ(e.keptMessageCount(InterpreterEngine::KEPT_ERRORS), 1) << "the stray </b>";
    EXPECT_EQ(e.keptMessageCount(InterpreterEngine::KEPT_WARNINGS), 0);
    // A kind or counter number that is not known is answered with -1, which cannot be mistaken for
    // a count of 0.
    EXPECT_EQ(e.keptMessageCount(9), -1);
    EXPECT_EQ(e.resultCounter(0), 1) << "one DOCTYPE";
    EXPECT_EQ(e.resultCounter(11), -1);
    EXPECT_EQ(e.documentKind(), DOCUMENT_KIND_HTML);
    EXPECT_EQ(e.structureStore(), run.engine->result->structure.get());
    EXPECT_EQ(e.structureStore()->getTypeCount(StructureStoreW::KindStartTag), 1);
    EXPECT_EQ(e.closedStartTagIndex(), 0) << "the p";
    EXPECT_TRUE(e.runStartTime().has_value());
    // The configuration lets an HTML5 document's quoted values run over lines
    // (8) for its run only.
    EXPECT_EQ(e.validatorOptionFlags(),
              unsigned(ZELGetFlag(run.configHandle, ZELCFGVALIDATORFLAGS40WORD, ~0u)) | 0x8);
    EXPECT_TRUE(e.isScriptMediaType(StrStoreW(u"text/javascript")));
    EXPECT_FALSE(e.isScriptMediaType(StrStoreW(u"text/html")));
    StrStoreW doctype;
    ASSERT_TRUE(e.lastDoctypeText(doctype));
    // The text comes without its angle brackets.
    EXPECT_EQ(u8(doctype.getString()), "!DOCTYPE html");
    StrStoreW name;
    e.currentTagName(name);
    EXPECT_EQ(u8(name.getString()), "b") << "the last tag dissected";
    EXPECT_EQ(e.currentText(), &e.token);
}

TEST(EngineLink, WhatProgramsSetLastsForTheRun)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    ASSERT_EQ(run.prepare(u"x"), 0);
    ValEngineClassW &e = *run.engine;
    EXPECT_EQ(e.messageFlagNumber(1), -1);
    e.setMessageFlagNumber(2, 7);
    EXPECT_EQ(e.messageFlagNumber(2), 7);
    // 4 is not a number that can be set: the call is ignored, and reading it gives the same -1 as
    // a flag that was never set.
    e.setMessageFlagNumber(4, 7);
    EXPECT_EQ(e.messageFlagNumber(4), -1);
    EXPECT_TRUE(e.isHttpsRequested() == false);
    e.setHttpsRequested(1);
    EXPECT_TRUE(e.isHttpsRequested());
    e.setHttpsRequested(5);
    EXPECT_TRUE(e.isHttpsRequested()) << "other values are ignored";
    e.setEngineFlags(0x80);
    EXPECT_EQ(e.engineFlags(), 0x80);
    e.stringList()->addStringEx2(u"x", SAS_PTR_TEXT, nullptr, 0);
    // The table is handed out read-only; the test writes through the cast just to leave a mark
    // that the next run must not see.
    const_cast<unsigned char *>(e.accessKeyTable())[u'A'] = 1;
    e.setWarning109Text(StrStoreW(u"w"));

    // A new run starts from nothing.
    ASSERT_EQ(run.prepare(u"x"), 0);
    // prepare frees the old result and the engine with it, so e refers to a dead object from here
    // on and the new engine needs a reference of its own.
    ValEngineClassW &f = *run.engine;
    EXPECT_EQ(f.messageFlagNumber(2), -1);
    EXPECT_EQ(f.engineFlags(), 0);
    EXPECT_EQ(f.stringList()->getCount(), 0u);
    EXPECT_EQ(f.accessKeyTable()[u'A'], 0);
    EXPECT_EQ(f.warning109Text.getStringLength(), 0u);
}

TEST(EngineLink, LocationsOfTheCurrentText)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    ASSERT_EQ(run.prepare(u"x"), 0);
    ValEngineClassW &e = *run.engine;
    e.token.reset(1);
    // The text without its two trailing blanks is 11 characters long and starts in column 2, so
    // kind 2 with 2 has to answer column 13, while 1 gives the start.
    located::addRange(e.token, u"!-- note --  ", 4, 2);
    SpecificLocationW at;
    e.locationOfKind(at, 2, 1);
    EXPECT_EQ(located::where(at).line, 4);
    EXPECT_EQ(located::where(at).column, 2);
    at.clear();
    e.locationOfKind(at, 2, 2);
    EXPECT_EQ(located::where(at).column, 2 + 11) << "just after the last non-blank";
    at.clear();
    e.locationOfKind(at, 7, 0);
    EXPECT_EQ(located::where(at).column, 2) << "no stored location: the text's start";
    e.setStoredLocation(located::at(9, 3));
    at.clear();
    e.locationOfKind(at, 7, 0);
    EXPECT_EQ(located::where(at).line, 9);
}

}
