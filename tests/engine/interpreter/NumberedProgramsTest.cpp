// The frame of the numbered built-in programs: the runProgram statement and
// value, numbers that select nothing, the engine test, the program-type
// gate, borrowed token buffers and per-document counters.
#include "ProgramTestSupport.h"

#include "engine/interpreter/ProgramTexts.h"

TEST(NumberedPrograms, NumbersThatSelectNothingAnswerZeroAndChangeNothing)
{
    Programs p;
    p.engine.docType = kHtml401Strict;
    // answer() gives -99 when the program fails, so a 0 here also proves that such a number raises
    // no error.
    for (const char16_t *numbers : {u"0", u"3", u"33", u"45", u"127", u"129", u"258", u"4096", u"-1", u"2147483647"}) {
        EXPECT_EQ(p.answer(numbers), 0) << u8(numbers);
    }
    EXPECT_TRUE(p.engine.filed().empty());
}

TEST(NumberedPrograms, AListRunsEachProgramInOrderAndAnswersTheLast)
{
    Programs p;
    p.engine.docType = kHtml401Strict;
    p.engine.setTag(u"font");
    // With this tag program 3 answers 0 and program 8 answers 2, so swapping the two shows that
    // the last number in the list decides the answer.
    EXPECT_EQ(p.answer(u"3, 8"), 2);
    EXPECT_EQ(p.answer(u"8, 3"), 0);
    // Both runs of program 8 warned.
    EXPECT_EQ(p.engine.filed().size(), 2u);
    EXPECT_TRUE(p.run(u"if (runProgram(8) == 2) { #b = 1; }", PROGRAM_TAG_NAME));
    EXPECT_EQ(p.intVar(u"b"), 1);
}

TEST(NumberedPrograms, GatedProgramsRefuseOtherProgramTypesAndStopTheProgram)
{
    struct Case {
        const char16_t *program;
        unsigned type;
        const char *name;
    };
    // In the last case the list holds three numbers, but the error names only runProgram(23), the
    // one refused.
    for (const Case &c : {Case{u"#r = runProgram(8); #b = 1;", PROGRAM_ATTRIBUTE, "runProgram(8)"},
                          Case{u"#r = runProgram(16); #b = 1;", PROGRAM_TAG_NAME, "runProgram(16)"},
                          Case{u"#r = runProgram(23); #b = 1;", PROGRAM_TAG_NAME, "runProgram(23)"},
                          Case{u"runProgram(3, 23, 62); #b = 1;", PROGRAM_END_OF_DOCUMENT, "runProgram(23)"}}) {
        Programs p;
        p.engine.docType = kHtml401Strict;
        EXPECT_FALSE(p.run(c.program, c.type)) << u8(c.program);
        EXPECT_EQ(p.errorNumber(), 98093002);
        EXPECT_EQ(p.errorText(), std::string("cannot do this or use this function in this program type: ") + c.name);
        // Both an unset #r and an #r of -1 pass here; what matters is that no ordinary answer was
        // stored.
        EXPECT_EQ(p.intVar(u"r").value_or(-1), -1) << u8(c.program);
        EXPECT_FALSE(p.defined(u"b"));
        // Program 62 after the refusal never ran.
        EXPECT_TRUE(p.engine.filed().empty());
    }
}

TEST(NumberedPrograms, AGatedProgramStartedWithAnErrorAnswersMinusOne)
{
    Programs p;
    p.engine.docType = kHtml401Strict;
    // The empty program sets the type for the direct call below. Program 8 may run in a tag-name
    // program, so the -1 comes from the error already in the store and not from the gate.
    p.run(u"", PROGRAM_TAG_NAME);
    ErrorStoreW failed;
    failed.setError(1, u"earlier");
    EXPECT_EQ(p.interpreter.runProgram(failed, 8, 0), -1);
    // The earlier error has to survive: the refused start must not replace its number.
    EXPECT_EQ(failed.getNumber(), 1);
    EXPECT_TRUE(p.engine.filed().empty());
}

TEST(NumberedPrograms, WithoutAnEngineOnlyTheLinkTargetProgramWorks)
{
    Interp in;
    // With an engine, program 8 would be refused in an attribute program and stop it. Without one
    // it answers 0 and the statements behind it still run. Program 32 runs twice on the same
    // target, which is counted once.
    EXPECT_TRUE(in.run(u"#a = runProgram(8); #b = runProgram(23); $value = \"page.html#top\"; runProgram(32, 32);",
                       PROGRAM_ATTRIBUTE));
    EXPECT_EQ(in.intVar(u"a"), 0);
    EXPECT_EQ(in.intVar(u"b"), 0);
    EXPECT_EQ(in.strVar(u"internallinksarray"), "top");
    EXPECT_EQ(in.intVar(u"numinternallinks"), 1);
}

TEST(NumberedPrograms, BorrowedTokenBuffersAreGivenBackAlsoWhenAnOperationThrows)
{
    Programs p;
    p.engine.build({u"a", u"# text", u"/a"});
    p.engine.setTag(u"a");
    // The script value ends inside an open quote, so the programs also have to give their buffers
    // back after text that breaks off.
    p.setAttributeTag(u"a", {{u"onclick", u"go('x"}}, u"onclick");
    p.run(u"", PROGRAM_ATTRIBUTE);
    // The depth is taken after the empty run, so it holds only what the interpreter itself keeps
    // borrowed between programs.
    const int depth = p.interpreter.getTokenPoolDepth();
    ErrorStoreW errors;
    p.interpreter.runProgram(errors, 4, 0);
    p.interpreter.runProgram(errors, 26, 0);
    EXPECT_EQ(p.interpreter.getTokenPoolDepth(), depth);
    EXPECT_EQ(p.engine.filed().size(), 1u);

    p.run(u"", PROGRAM_TAG_NAME_CLOSE);
    // From here on structureStore() throws, which makes program 42 leave by an exception instead
    // of its normal end.
    p.engine.throwFromStructure = true;
    EXPECT_ANY_THROW(p.interpreter.runProgram(errors, 42, 0));
    EXPECT_EQ(p.interpreter.getTokenPoolDepth(), depth);
}

TEST(NumberedPrograms, AOncePerDocumentFindingIsReportedAgainInTheNextDocument)
{
    Programs p;
    p.engine.docType = kHtml401Transitional;
    p.engine.setTag(u"center");
    p.runs(u"60, 60");
    EXPECT_EQ(p.engine.filed().size(), 1u);
    // nextDocument() also empties the message store, so the one message counted below is a new one
    // and not the first document's.
    p.nextDocument();
    p.runs(u"60, 60");
    EXPECT_EQ(p.engine.filed().size(), 1u);
}

TEST(NumberedPrograms, EveryTextOfOursIsWrittenAndTakesItsValues)
{
    // MarkupInValue marks the end of the walk; a text placed after it in the enumeration would not
    // be checked.
    for (int i = 0; i <= int(ProgramText::MarkupInValue); ++i) {
        const std::u16string text = programText(ProgramText(i), {u"1", u"2", u"3", u"4"});
        EXPECT_GT(text.size(), 20u) << i;
        // Four values are handed over, so a remaining percent sign means a placeholder that was
        // not filled. It also means that none of the texts may contain a literal percent sign.
        EXPECT_EQ(text.find(u'%'), std::u16string::npos) << i;
    }
    EXPECT_EQ(u8(programText(ProgramText::CoordinatesCount, {u"5", u"poly", u"an even number"}).c_str()),
              "The \"coords\" value holds 5 coordinates, but the \"poly\" shape needs an even number.");
}

TEST(NumberedPrograms, AWordIsFoundInATextWhereverItStandsIgnoringCase)
{
    constexpr size_t npos = std::u16string_view::npos;
    // The first occurrence counts, not an ending: ".gif" is found at 1 in "a.gifx.gif". An empty
    // word is found at 0 even in an empty text, case is ignored beyond ASCII too, and a word cut
    // off by the end of the text is not found.
    const struct {
        std::u16string_view text, word;
        size_t at;
    } cases[] = {
        {u"photo.GIF", u".gif", 5},  {u"a.gifx.gif", u".gif", 1}, {u"GIF", u".gif", npos},
        {u".gi", u".gif", npos},     {u"", u".png", npos},        {u"abc", u"", 0},
        {u"", u"", 0},               {u"x\u00C9T\u00C9", u"\u00E9t\u00E9", 1}, {u"layoutLayout", u"LAYOUT", 0},
        {u"xxLAYOU", u"layout", npos},
    };
    for (const auto &c : cases)
        EXPECT_EQ(findNoCase(c.text, c.word), c.at) << u8(std::u16string(c.text).c_str());
}
