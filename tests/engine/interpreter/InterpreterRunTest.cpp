#include "InterpreterTestSupport.h"

#include "engine/interpreter/InterpreterLimits.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace interpreter_limits;

namespace {

TEST(InterpreterRun, ResetForDocumentKeepsOnlyConstantsAndCountsPrograms)
{
    FakeEngine engine;
    engine.host = std::make_unique<SymbolValueStoreW>();
    engine.host->addSymbolValueEx(u"httpheadercharset", u"utf-8", 0, 0);
    engine.setFunctions(u"function f() { #f = 1; }\n");
    InterpreterW interpreter;
    interpreter.resetForDocument(&engine);
    EXPECT_EQ(interpreter.getEngineHandle(), 7);
    EXPECT_EQ(u8(interpreter.getFunctionsText()), "function f() { #f = 1; }\n");

    StrStoreExW program(u"$c = $httpheadercharset; #v = 1; @f();");
    ErrorStoreW errors;
    interpreter.executeProgram(program, errors, nullptr, PROGRAM_DOCUMENT_START);
    interpreter.executeProgram(program, errors, nullptr, PROGRAM_TAG_NAME);
    ASSERT_FALSE(errors.hasError()) << u8(errors.getText());
    EXPECT_EQ(interpreter.getProgramsRun(), 2);
    EXPECT_EQ(u8(interpreter.getSymbols().getSymbolValue(u"c", 0)), "utf-8");

    interpreter.resetForDocument(&engine);
    SymbolValueStoreW &symbols = interpreter.getSymbols();
    EXPECT_EQ(interpreter.getProgramsRun(), 0);
    EXPECT_FALSE(symbols.findSymbol(u"v", nullptr, nullptr));
    EXPECT_FALSE(symbols.findSymbol(u"httpheadercharset", nullptr, nullptr));
    for (const char16_t *constant : {u"TRUE", u"MSG_ERROR", u"MSGBOX_YESNOQUESTION", u"RETURN_FIRSTATTINDEX"})
        EXPECT_TRUE(symbols.findSymbol(constant, nullptr, nullptr)) << u8(constant);

    interpreter.resetForDocument(nullptr);
    EXPECT_EQ(interpreter.getEngineHandle(), -1);
    EXPECT_EQ(interpreter.getFunctionsText().getStringLength(), 0u);
}

// A check may hold the memos of several literal texts at once: a slot never
// takes the place of another during a document, and a new document frees
// every place.
TEST(InterpreterRun, LiteralMemosKeepTheirPlacesUntilTheNextDocument)
{
    InterpreterW interpreter;
    constexpr uint32_t kSlot = 5;
    constexpr uint32_t kSamePlace = kSlot + InterpreterW::kLiteralMemos;
    EXPECT_EQ(interpreter.literalMemo(0), nullptr);
    StructureTagRangeMemo *held = interpreter.literalMemo(kSlot);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(interpreter.literalMemo(kSlot), held);
    EXPECT_EQ(interpreter.literalMemo(kSamePlace), nullptr);
    EXPECT_NE(interpreter.literalMemo(kSlot + 1), nullptr);

    interpreter.resetForDocument(nullptr);
    EXPECT_NE(interpreter.literalMemo(kSamePlace), nullptr);
    EXPECT_EQ(interpreter.literalMemo(kSlot), nullptr);
}

// A keyed run finds its compiled form by the key; the compiled form skips
// without the parser's skip cache, and a run without a key finds it by its
// text.
TEST(InterpreterRun, AProgramKeyFindsTheCompiledFormAgain)
{
    InterpreterW interpreter;
    interpreter.defineConstants(1);
    StrStoreExW program(u"if (0) #a = 1; while (0) { #b = 1; }");
    ErrorStoreW errors;
    interpreter.executeProgram(program, errors, nullptr, PROGRAM_TAG_NAME);
    int key = 0;
    interpreter.executeProgram(program, errors, &key, PROGRAM_TAG_NAME);
    interpreter.executeProgram(program, errors, &key, PROGRAM_TAG_NAME);
    EXPECT_FALSE(errors.hasError());
    EXPECT_EQ(interpreter.getParser().getSkipCacheCount(), 0);
    EXPECT_EQ(interpreter.ownPrograms().programCount(), 1u);
    EXPECT_FALSE(interpreter.getSymbols().findSymbol(u"a", nullptr, nullptr));
}

// A program is compiled once and its compiled form serves every later run.
TEST(InterpreterRun, AProgramIsCompiledOnceForAllItsRuns)
{
    InterpreterW interpreter;
    interpreter.defineConstants(1);
    StrStoreExW program(u"#v = 1 + 2; $s = 'a' + 'b';");
    ErrorStoreW errors;
    int key = 0;
    for (int run = 0; run < 2; ++run) {
        interpreter.executeProgram(program, errors, &key, PROGRAM_TAG_NAME);
        ASSERT_FALSE(errors.hasError()) << u8(errors.getText());
        int32_t v = 0;
        EXPECT_TRUE(interpreter.getSymbols().getSymbolValueInt(&v, u"v", 0));
        EXPECT_EQ(v, 3);
        EXPECT_EQ(u8(interpreter.getSymbols().getSymbolValue(u"s", 0)), "ab");
        EXPECT_EQ(interpreter.getParser().getTextStart(), nullptr);
    }
    EXPECT_EQ(interpreter.ownPrograms().programCount(), 1u);
}

// The end of the document's program comes without a key: it is found by its
// text, so another text in the same buffer runs as that text.
TEST(InterpreterRun, ARunWithoutAKeyRunsTheTextItIsGiven)
{
    InterpreterW interpreter;
    interpreter.defineConstants(1);
    StrStoreExW program(u"#i = 0; #s = 0; while (#i < 50) { #s = #s + 2; #i++; }");
    const char16_t *const buffer = program.getString();
    ErrorStoreW errors;
    interpreter.executeProgram(program, errors, nullptr, PROGRAM_END_OF_DOCUMENT);
    ASSERT_FALSE(errors.hasError()) << u8(errors.getText());
    int32_t s = 0;
    EXPECT_TRUE(interpreter.getSymbols().getSymbolValueInt(&s, u"s", 0));
    EXPECT_EQ(s, 100);
    EXPECT_EQ(interpreter.getParser().getTextStart(), nullptr);
    EXPECT_EQ(interpreter.getParser().getSkipCacheCount(), 0);

    program.setString(u"#i = 0; #s = 0; while (#i < 50) { #s = #s + 3; #i++; }");
    ASSERT_EQ(program.getString(), buffer);
    interpreter.executeProgram(program, errors, nullptr, PROGRAM_END_OF_DOCUMENT);
    ASSERT_FALSE(errors.hasError()) << u8(errors.getText());
    EXPECT_TRUE(interpreter.getSymbols().getSymbolValueInt(&s, u"s", 0));
    EXPECT_EQ(s, 150);
    EXPECT_EQ(interpreter.ownPrograms().programCount(), 2u);
}

// Names are looked up once, when the program is compiled; every run gives
// what the first run gave. A variable, or a constant the program may
// change, is read as it stands in each run.
TEST(InterpreterRun, RememberedNamesAnswerAsTheFirstRun)
{
    InterpreterW interpreter;
    interpreter.defineConstants(1);
    StrStoreExW program(u"$a = hello; $b = CurrentTagName + toUpper('x'); $c = ('c' + d) + CurrentAttValue; "
                        u"#n = (TRUE + t) * numattributes; if (strlen($a) == 5) { #m = 2 * MSG_ERROR; } "
                        u"#ta = 5; #tb = -3 ; #tc = f; #td = (7) * t; #te = 4 - 1; #tg = RETURN_NOTUSED; "
                        u"#th = MSG_WARNING; #tj = strlen('ab' + 'c'); if (0) #tk = 1; else #tk = 2;");
    ErrorStoreW errors;
    int key = 0;
    for (int run = 0; run < 3; ++run) {
        interpreter.getSymbols().addSymbolValueEx(u"numattributes", int32_t(run + 1), 0, 0);
        interpreter.getSymbols().addSymbolValueEx(u"MSG_WARNING", int32_t(run + 10), 0, 0);
        interpreter.executeProgram(program, errors, &key, PROGRAM_TAG_NAME);
        ASSERT_FALSE(errors.hasError()) << u8(errors.getText());
        EXPECT_EQ(u8(interpreter.getSymbols().getSymbolValue(u"a", 0)), "hello");
        EXPECT_EQ(u8(interpreter.getSymbols().getSymbolValue(u"b", 0)), "CurrentTagNameX");
        EXPECT_EQ(u8(interpreter.getSymbols().getSymbolValue(u"c", 0)), "cdCurrentAttValue");
        int32_t n = 0, m = 0;
        EXPECT_TRUE(interpreter.getSymbols().getSymbolValueInt(&n, u"n", 0));
        EXPECT_EQ(n, 2 * (run + 1));
        EXPECT_TRUE(interpreter.getSymbols().getSymbolValueInt(&m, u"m", 0));
        EXPECT_EQ(m, 32);
        const std::pair<const char16_t *, int> terms[] = {
            {u"ta", 5}, {u"tb", -3}, {u"tc", 0}, {u"td", 7}, {u"te", 3}, {u"tg", 4}, {u"th", run + 10},
            {u"tj", 3}, {u"tk", 2},
        };
        for (const auto &[name, value] : terms) {
            int32_t v = -99;
            EXPECT_TRUE(interpreter.getSymbols().getSymbolValueInt(&v, name, 0)) << u8(name);
            EXPECT_EQ(v, value) << u8(name) << " run " << run;
        }
    }
    EXPECT_EQ(interpreter.ownPrograms().programCount(), 1u);
}

// A call's name compiled once calls as reading it afresh does: the same
// function, the same errors.
TEST(InterpreterRun, RememberedCallNamesCallAsReadingThemAfresh)
{
    const char16_t *const functions = u"function f() { #n = #n + 1; }\nfunction CurrentTagName() { #t = 1; }\n";
    const char16_t *const programs[] = {
        u"#n = 0; @f(); @F(); @f (); @'f'(); @/**/f(); @f( ); #z = 1;",
        u"@CurrentTagName(); #z = 2;",
        u"@g(); #z = 3;",
        u"@f() #z = 4;",
        u"@f(1); #z = 5;",
        u"#n = 0; while (#n < 3) @f(); #z = #n;",
    };
    struct Outcome {
        bool ok;
        int number;
        std::string text;
        unsigned position;
        std::optional<int> n, t, z;
    };
    auto outcome = [](Interp &in, bool ok) {
        return Outcome{ok, in.errorNumber(), in.errorText(), cursor::pos(in.cursor), in.intVar(u"n"),
                       in.intVar(u"t"), in.intVar(u"z")};
    };
    for (const char16_t *program : programs) {
        Interp fresh;
        fresh.setFunctions(functions);
        const Outcome expected = outcome(fresh, fresh.run(program));
        Interp in;
        in.setFunctions(functions);
        in.cursor.setString(program);
        const int key = 0;
        for (int run = 0; run < 2; ++run) {
            in.interpreter.executeProgram(in.cursor, in.errors, &key, PROGRAM_DOCUMENT_START);
            const Outcome got = outcome(in, !in.errors.hasError());
            EXPECT_EQ(got.ok, expected.ok) << u8(program);
            EXPECT_EQ(got.number, expected.number) << u8(program);
            EXPECT_EQ(got.text, expected.text) << u8(program);
            EXPECT_EQ(got.position, expected.position) << u8(program);
            EXPECT_EQ(got.n, expected.n) << u8(program);
            EXPECT_EQ(got.t, expected.t) << u8(program);
            EXPECT_EQ(got.z, expected.z) << u8(program);
        }
    }
}

TEST(InterpreterRun, RefusedBuiltinsAndWordLists)
{
    InterpreterW interpreter;
    ErrorStoreW errors;
    EXPECT_FALSE(interpreter.refuseProgramTypeBool(errors, u"random()"));
    EXPECT_EQ(errors.getNumber(), 98093002);

    const char16_t *words[] = {u"a", u"b", u""};
    int index = 0;
    EXPECT_EQ(u8(InterpreterW::nextListText(index, words, nullptr, errors)), "a");
    EXPECT_EQ(u8(InterpreterW::nextListText(index, words, nullptr, errors)), "b");
    EXPECT_EQ(InterpreterW::nextListText(index, words, nullptr, errors), nullptr);
    EXPECT_EQ(index, 2);

    PointerArrayManagerW list(deleteObject<StrStoreW>);
    list.push(new StrStoreW(u"x"));
    index = 0;
    EXPECT_EQ(u8(InterpreterW::nextListText(index, nullptr, &list, errors)), "x");
    EXPECT_EQ(InterpreterW::nextListText(index, nullptr, &list, errors), nullptr);

    ErrorStoreW neither;
    EXPECT_EQ(InterpreterW::nextListText(index, nullptr, nullptr, neither), nullptr);
    EXPECT_EQ(u8(neither.getText()), "100122601: array and pamptr are both NULL");
}

std::u16string repeated(const char16_t *piece, int n)
{
    std::u16string text;
    for (int i = 0; i < n; ++i)
        text += piece;
    return text;
}

// A variable a of 2^18 characters.
const std::u16string kLongText = u"$a = 'x'; for (#i = 0; #i < 18; #i++) { $a = $a + $a; } ";

struct LimitCase {
    std::u16string program;
    int error;
};

// The bounds other than time, on a machine of any speed.
void stopTheClock(InterpreterW &interpreter)
{
    interpreter.setClock([] { return std::chrono::steady_clock::time_point(); });
}

void expectStops(const LimitCase &c, const RunBounds &bounds = RunBounds())
{
    Interp in;
    stopTheClock(in.interpreter);
    in.interpreter.setRunBounds(bounds);
    in.setFunctions(u"function r() { @r(); }\n");
    EXPECT_FALSE(in.run(c.program.c_str())) << u8(c.program.substr(0, 60).c_str());
    EXPECT_EQ(in.errorNumber(), c.error) << u8(c.program.substr(0, 60).c_str()) << ": " << in.errorText();
}

// A statement bound of the test's: the real one takes a minute to reach on a
// slow machine.
RunBounds fewStatements()
{
    RunBounds bounds;
    bounds.statementsPerRun = 10000;
    return bounds;
}

TEST(InterpreterRun, EndlessLoopsStopWithAnError)
{
    expectStops({u"while (1) { #x++; }", ERROR_TOO_MANY_STATEMENTS}, fewStatements());
    expectStops({u"do ; while (1)", ERROR_TOO_MANY_STATEMENTS}, fewStatements());
}

TEST(InterpreterRun, DeepNestingAndHugeValuesStopWithAnError)
{
    const LimitCase cases[] = {
        {u"@r();", ERROR_CALLS_TOO_DEEP},
        {u"#a = " + repeated(u"(", 100000) + u"1", ERROR_NESTED_TOO_DEEP},
        {u"#a = " + repeated(u"1 + ", 100000) + u"1;", ERROR_NESTED_TOO_DEEP},
        {u"$a = " + repeated(u"'x' + ", 100000) + u"'x';", ERROR_NESTED_TOO_DEEP},
        {repeated(u"{", 100000), ERROR_NESTED_TOO_DEEP},
        {repeated(u"if (1) ", 100000) + u"#a = 1;", ERROR_NESTED_TOO_DEEP},
        {u"#a = #(" + repeated(u"$(", 100000), ERROR_NESTED_TOO_DEEP},
        {u"#a[70000] = 1;", ERROR_ARRAY_INDEX},
        {u"$a[2147483647] = 'x';", ERROR_ARRAY_INDEX},
        {u"#a[-2] = 1;", ERROR_ARRAY_INDEX},
        {u"for (#i = 0; #i < 70000; #i++) addValue('list', 'x');", ERROR_ARRAY_INDEX},
        {u"$s = 'x'; while (1) { $s = $s + $s; }", ERROR_TEXT_TOO_LONG},
        {u"$s = 'xxxxxxxxxxxxxxxx'; for (#i = 0; #i < 20; #i++) { $s = $s + $s; } "
         u"for (#i = 0; #i < 1000; #i++) { $('v' + toString(#i)) = $s; }",
         ERROR_VARIABLES_TOO_BIG},
        {u"for (#i = 0; #i < 1000000; #i++) { #('v' + toString(#i))[65535] = 1; }", ERROR_VARIABLES_TOO_BIG},
        // Each level of a long expression holding a long text.
        {kLongText + u"$b = " + repeated(u"$a + ", 900) + u"'x';", ERROR_TOO_MUCH_TEXT_HELD},
        {kLongText + u"$b = " + repeated(u"toString(getStringStartIndex($a, ", 300) + u"'y'" + repeated(u"))", 300),
         ERROR_TOO_MUCH_TEXT_HELD},
    };
    for (const LimitCase &c : cases)
        expectStops(c);
}

// A clock that moves on by its step at every reading, so that time passes as
// the interpreter works, whatever the machine's speed.
class SteppingClock {
public:
    explicit SteppingClock(std::chrono::milliseconds step) : step_(step) {}
    InterpreterW::Clock clock()
    {
        return [this] { return time_ += step_; };
    }
    void advance(std::chrono::milliseconds by) { time_ += by; }
    void setStep(std::chrono::milliseconds step) { step_ = step; }

private:
    std::chrono::steady_clock::time_point time_;
    std::chrono::milliseconds step_;
};

TEST(InterpreterRun, RunsStopByTheClockAlsoInsideLongStatements)
{
    Interp in;
    SteppingClock clock(std::chrono::seconds(1));
    in.interpreter.setClock(clock.clock());
    RunBounds bounds;
    bounds.timePerRun = std::chrono::seconds(10);
    in.interpreter.setRunBounds(bounds);
    std::u16string longArguments = u"while (1) { #n++; #a = matchNumber(1" + repeated(u", 2", 2000) + u"); }";
    EXPECT_FALSE(in.run(longArguments.c_str()));
    EXPECT_EQ(in.errorNumber(), ERROR_RUN_TOO_LONG) << in.errorText();
    EXPECT_EQ(in.errorText(), "program stopped after running for more than 10 seconds (endless loop?)");
    // The clock is read inside the argument list: its first run is the last.
    EXPECT_EQ(in.intVar(u"n"), 1);
    EXPECT_FALSE(in.run(u"while (1) ;"));
    EXPECT_EQ(in.errorNumber(), ERROR_RUN_TOO_LONG);
    EXPECT_TRUE(in.run(u"#b = 1;"));
}

// A list of quoted arguments is compiled once, and the clock is read among
// its texts as reading them one by one reads it: a run that stops inside the
// list stops where a run reading it afresh stops.
TEST(InterpreterRun, RememberedArgumentListsStopByTheClockWhereReadingThemStops)
{
    const std::u16string program =
        u"while (1) { #n++; #r = isInRange(" + repeated(u"'x', ", 500) + u"'y'); }";
    struct Stop {
        int number;
        std::string text;
        unsigned position;
        std::optional<int> n;
    };
    auto stop = [&](const void *key) {
        Interp in;
        SteppingClock clock(std::chrono::milliseconds(700));
        in.interpreter.setClock(clock.clock());
        in.cursor.setString(program.c_str());
        in.interpreter.executeProgram(in.cursor, in.errors, key, PROGRAM_TEXT);
        return Stop{in.errorNumber(), in.errorText(), cursor::pos(in.cursor), in.intVar(u"n")};
    };
    const int key = 0;
    const Stop afresh = stop(nullptr), remembered = stop(&key);
    EXPECT_EQ(afresh.number, ERROR_RUN_TOO_LONG);
    EXPECT_EQ(remembered.number, afresh.number);
    EXPECT_EQ(remembered.text, afresh.text);
    EXPECT_EQ(remembered.n, afresh.n);
}

TEST(InterpreterRun, ADocumentsRunsShareABudgetAndStopOnceItIsSpent)
{
    struct BudgetCase {
        const char *name;
        std::chrono::milliseconds clockStep;
        RunBounds bounds;
        std::vector<int> errors; // of the runs of an endless loop
        const char *spent;
    };
    RunBounds statements;
    statements.statementsPerRun = 1000;
    statements.statementsPerDocument = 2500;
    RunBounds time;
    time.timePerRun = std::chrono::seconds(10);
    time.timePerDocument = std::chrono::seconds(25);
    const BudgetCase cases[] = {
        {"statements", std::chrono::milliseconds(0), statements,
         {ERROR_TOO_MANY_STATEMENTS, ERROR_TOO_MANY_STATEMENTS, ERROR_DOCUMENT_BUDGET_SPENT},
         "programs of this document stopped after running 2500 statements in all (endless loops?); no further "
         "program runs for this document"},
        // Each run that ends at its own bound of 10 s uses 12 s of the 25.
        {"time", std::chrono::seconds(1), time,
         {ERROR_RUN_TOO_LONG, ERROR_RUN_TOO_LONG, ERROR_DOCUMENT_BUDGET_SPENT},
         "programs of this document stopped after running for more than 25 seconds in all (endless loops?); no "
         "further program runs for this document"},
    };
    for (const BudgetCase &c : cases) {
        SCOPED_TRACE(c.name);
        Interp in;
        SteppingClock clock(std::chrono::milliseconds(0));
        in.interpreter.setClock(clock.clock());
        in.interpreter.setRunBounds(c.bounds);
        // Before the first document there is no document budget.
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(in.run(u"for (#i = 0; #i < 200; #i++) ;")) << in.errorText();

        clock.setStep(c.clockStep);
        in.interpreter.resetForDocument(nullptr);
        in.setFunctions(u"function hook() { #hooked = 1; }\n");
        for (int error : c.errors) {
            EXPECT_FALSE(in.run(u"while (1) ;"));
            EXPECT_EQ(in.errorNumber(), error) << in.errorText();
        }
        EXPECT_EQ(in.errorText(), c.spent);
        // Nothing of the document runs any more, and nothing says so again.
        EXPECT_TRUE(in.run(u"#b = 1;"));
        EXPECT_FALSE(in.defined(u"b"));
        ErrorStoreW hookErrors;
        EXPECT_EQ(in.interpreter.callFunction(hookErrors, u"hook", CALL_QUIET_IF_UNDEFINED), 1);
        EXPECT_FALSE(hookErrors.hasError());
        EXPECT_FALSE(in.defined(u"hooked"));

        // The next document has a budget of its own; time between runs is
        // not charged to it.
        in.interpreter.resetForDocument(nullptr);
        in.setFunctions(u"function hook() { #hooked = 1; }\n");
        clock.advance(std::chrono::hours(1));
        EXPECT_TRUE(in.run(u"#b = 1;")) << in.errorText();
        EXPECT_EQ(in.interpreter.callFunction(hookErrors, u"hook", CALL_QUIET_IF_UNDEFINED), 0);
        EXPECT_EQ(in.intVar(u"hooked"), 1);
    }
}

TEST(InterpreterRun, EveryRunGetsAFreshStatementBudget)
{
    Interp in;
    stopTheClock(in.interpreter);
    in.interpreter.setRunBounds(fewStatements());
    // Twice the loop in one run is beyond the bound; one after the other
    // each run is within its own.
    ASSERT_FALSE(in.run(u"for (#i = 0; #i < 3000; #i++) { #n++; }"));
    EXPECT_EQ(in.errorNumber(), ERROR_TOO_MANY_STATEMENTS);
    const char16_t *program = u"for (#i = 0; #i < 1500; #i++) { #m++; }";
    ASSERT_TRUE(in.run(program)) << in.errorText();
    ASSERT_TRUE(in.run(program)) << in.errorText();
    EXPECT_EQ(in.intVar(u"m"), 3000);
    EXPECT_FALSE(in.run(u"while (1) ;"));
    EXPECT_EQ(in.errorText(), "program stopped after running 10000 statements (endless loop?)");
}

}

namespace {

// A pool buffer is handed out empty whatever its last holder left in it, and
// one that grew past a short text's size gives that room back.
TEST(InterpreterRun, PoolBuffersComeEmptyAndGiveLongTextsRoomBack)
{
    InterpreterW interpreter;
    const std::u16string longText(5000, u'x');
    for (const std::u16string &left : {std::u16string(u"short"), longText, std::u16string()}) {
        {
            PooledToken outer(interpreter);
            PooledToken inner(interpreter);
            outer.text().setString(left.c_str());
            inner.text().setString(left.c_str());
        }
        PooledToken outer(interpreter);
        PooledToken inner(interpreter);
        PooledToken deeper(interpreter);
        for (PooledToken *t : {&outer, &inner, &deeper}) {
            ASSERT_NE(t->text().getString(), nullptr);
            EXPECT_EQ(t->text().getStringLength(), 0u) << left.size();
            EXPECT_EQ(t->text().getString()[0], u'\0');
            EXPECT_LE(t->text().getCapacity(), 1024u);
        }
        EXPECT_EQ(interpreter.getTokenPoolDepth(), 3);
    }
    EXPECT_EQ(interpreter.getTokenPoolDepth(), 0);
}

}
