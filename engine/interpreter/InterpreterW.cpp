/*
 * Runs programs and looks after what the runs share: symbols, the functions text, compiled forms
 * and the budgets that stop endless loops. A program's text passes through compiledFor(), which
 * asks its cache, then the configuration's set, then its own set; executeCompiled() then runs the
 * tree, or the text where the program has to be read. Steps and clock are checked against the
 * allowance of the run and that of the document, and once the latter is spent further runs end at
 * once. resetForDocument() belongs between two documents, as it exchanges engine and functions
 * text and renews budget and symbols.
 */
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/CompiledProgram.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterLimits.h"
#include "engine/interpreter/TokenText.h"
#include "platform/FormatW.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

#include <algorithm>
#include <ctime>

using namespace interpreter_limits;

namespace {

// The key of a run that came without one (its address only).
const char kOwnRunKey = 0;

struct Constant {
    const char16_t *name;
    int value;
};

// Values are unique just within a group: 1 is TRUE, MSGBOX_INFORMATION, SET_ATTRIBUTE and
// RETURN_LISTINDEX. The message values are separate bits from 1 to 128 and can be combined, so a
// new one needs a free bit.
const Constant kConstants[] = {
    {u"FALSE", 0},
    {u"TRUE", 1},
    {u"MSGBOX_INFORMATION", 1},
    {u"MSGBOX_ERROR", 2},
    {u"MSGBOX_WARNING", 4},
    {u"MSG_WARNING", 8},
    {u"MSG_ERROR", 16},
    {u"MSG_COMMENT", 32},
    {u"MSG_MESSAGE", 64},
    {u"MSGBOX_YESNOQUESTION", 128},
    {u"SET_ATTRIBUTE", 1},
    {u"SET_ATTVALUE", 2},
    {u"RETURN_LISTINDEX", 1},
    {u"RETURN_ATTINDEX", 2},
    {u"RETURN_NOTUSED", 4},
    {u"RETURN_FIRSTATTINDEX", 8},
};

}

// runCounters gets its one element here because executeCompiled() raises element 0 without
// checking the size.
InterpreterW::InterpreterW()
    : runCounters(1, 0)
{
    stepsLeft = runBounds.statementsPerRun;
    attachEngine(nullptr);
}

InterpreterW::~InterpreterW() = default;

// Engine and handle change together here; -1 marks that no engine is attached.
void InterpreterW::attachEngine(InterpreterEngine *newEngine)
{
    engine = newEngine;
    engineHandle = engine ? engine->handleNumber() : -1;
}

void InterpreterW::resetForDocument(InterpreterEngine *newEngine)
{
    // Undone first, while the previous engine is still attached.
    restoreConfigurationChanges();
    attachEngine(newEngine);
    // The node belonged to the previous document's structure.
    contentNode = nullptr;
    // No program runs between documents: the literal texts' places are free
    // for the programs of a configuration loaded since.
    if (literalMemos_)
        std::fill_n(literalMemos_.get(), kLiteralMemos, LiteralMemo());
    // Has to follow attachEngine(), since the functions come from the new engine's configuration.
    // Without one the functions text becomes empty.
    const InterpreterConfiguration *configuration = engine ? engine->configuration() : nullptr;
    const StrStoreW *program = configuration ? configuration->programText() : nullptr;
    setFunctionsText(program ? program->getString() : nullptr, program ? program->getStringLength() : 0);
    runCounters[0] = 0;
    startDocumentBudget();
    defineConstants(1);
}

void InterpreterW::setFunctionsText(const char16_t *text, unsigned length)
{
    functionsText.reset(0);
    if (text)
        functionsText.setStringAndStringLength(text, int(length));
    // Skips in function bodies are keyed by this text's buffer, which the new
    // text may reuse: their positions belong to the old text.
    parser.clearSkipCache();
    // These three go together: compiledFunctions_ holds plain pointers found through the other
    // two, and its positions mean nothing in a new text.
    functionsCompiled_.reset();
    functionsSet_ = nullptr;
    compiledFunctions_.clear();
}

// With bit 1 set the symbols start afresh. The first such call clears them, adds the constants and
// merges the host's symbols; later calls clear with false and add nothing again. Without that bit
// just the remembered skips and cached programs become stale.
int InterpreterW::defineConstants(unsigned flags)
{
    if (flags & 1) {
        if (constantsDefined) {
            symbols.clearSymbols(false, 1);
        } else {
            symbols.clearSymbols(true, 1);
            for (const Constant &c : kConstants)
                symbols.addSymbolValueEx(c.name, c.value, 1, 0);
            const SymbolValueStoreW *host = engine ? engine->hostSymbols() : nullptr;
            if (host)
                symbols.mergeFrom(*host);
            constantsDefined = 1;
        }
        // Constants and host symbols are not counted: the estimate of admitStore() begins at zero
        // after them.
        storedBytes = 0;
    }
    parser.clearSkipCache();
    // compiledFor() compares this number, so raising it makes all entries of programCache_ stale
    // without touching them.
    ++programGeneration_;
    return 0;
}

void InterpreterW::executeProgram(const StrStoreW &program, ErrorStoreW &errors, const void *programKey,
                                  unsigned type)
{
    // Held here for the whole run, because a program run inside this one may empty programCache_
    // and drop the cache's hold on it.
    CompiledProgramSet::ProgramPtr compiledProgram;
    try {
        compiledProgram = compiledFor(program, programKey);
    } catch (...) {
        rethrowAtSite(u"2011041178");
    }
    executeCompiled(*compiledProgram, errors, type);
}

void InterpreterW::executeProgram(StrStoreExW &c, ErrorStoreW &errors, const void *programKey, unsigned type)
{
    // The cast selects the other overload; without it this function would call itself without end.
    // The read position of c plays no part, as the program runs from its start.
    executeProgram(static_cast<const StrStoreW &>(c), errors, programKey, type);
}

void InterpreterW::executeCompiled(const compiled::Program &program, ErrorStoreW &errors, unsigned type)
{
    try {
        // Errors of an earlier run are dropped and the mode is kept, so callers must read the
        // store before using it for another run.
        errors = ErrorStoreW(errors.getMode());
        // The document's budget is spent and its error was given once.
        if (documentSpent)
            return;
        RunBudgetScope run(*this);
        programType = type;
        // Counted as unsigned because overflowing an int is undefined; after 2147483647 the
        // counter goes on at the lowest int.
        runCounters[0] = int(unsigned(runCounters[0]) + 1u);
        if (program.readsText)
            runProgramText(program, errors);
        else
            runProgramTree(program, errors);
    } catch (...) {
        rethrowAtSite(u"2011041178");
    }
}

// Runs a program by reading its text even where a tree could be made. readingText_ carries that
// choice to callFunction(), so functions called on the way are read as well. The former value is
// put back, also on an exception, as such a run may lie inside another.
void InterpreterW::executeProgramText(const StrStoreW &program, ErrorStoreW &errors, unsigned type)
{
    compiled::Program text(std::u16string(program.getString() ? program.getString() : u"",
                                          program.getString() ? program.getStringLength() : 0));
    text.readsText = true;
    const bool wasReading = readingText_;
    readingText_ = true;
    struct Restore {
        bool &flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{readingText_, wasReading};
    executeCompiled(text, errors, type);
}

void InterpreterW::runProgramText(const compiled::Program &program, ErrorStoreW &errors)
{
    // The program's own copy of its text, under a key of the run's own: the
    // skips remembered in it are forgotten when the run is over.
    StrStoreExW cursor;
    cursor.setStringAndStringLength(program.source.data(), int(program.source.size()));
    // Declared after cursor and so destroyed before it: the parser lets go of the buffer's address
    // while the buffer still exists.
    struct EndOfRun {
        ParserW &parser;
        ~EndOfRun()
        {
            parser.forgetSkips(&kOwnRunKey);
            parser.setProgramKey(nullptr, nullptr);
        }
    } endOfRun{parser};
    parser.setProgramKey(&kOwnRunKey, cursor.getString());
    cursor::setPos(cursor, 0);
    processProgram(cursor, errors);
}

// Must choose as findFunctionPosition() does, because positions found there are looked up in
// programs compiled from this configuration.
const InterpreterConfiguration *InterpreterW::programsConfiguration() const
{
    if (const InterpreterConfiguration *configuration = engine ? engine->configuration() : nullptr)
        return configuration;
    if ((programType & PROGRAM_CONFIGURATION_LOAD) && cfgStore)
        return cfgStore;
    return functionSource;
}

CompiledProgramSet *InterpreterW::configurationPrograms() const
{
    const InterpreterConfiguration *configuration = programsConfiguration();
    return configuration ? configuration->compiledPrograms() : nullptr;
}

// A cached entry counts when address, length, generation and configuration set all agree. The
// characters are not compared, so a buffer refilled in place under the same key needs
// forgetProgram() or a new generation first. A null key goes past the cache.
CompiledProgramSet::ProgramPtr InterpreterW::compiledFor(const StrStoreW &program, const void *programKey)
{
    const char16_t *units = program.getString() ? program.getString() : u"";
    const unsigned length = program.getString() ? program.getStringLength() : 0;
    CompiledProgramSet *configurationSet = configurationPrograms();
    if (programKey) {
        auto found = programCache_.find(programKey);
        if (found != programCache_.end() && found->second.units == units && found->second.length == length
            && found->second.generation == programGeneration_ && found->second.set == configurationSet)
            return found->second.program;
    }
    // A program's text ends at its first zero, as setting a text keeps it.
    std::u16string_view text(units, length);
    // With no zero in the text, find() gives npos and all of it stays. Six units 'a=1;', zero, 'b'
    // are compiled as 'a=1;'.
    text = text.substr(0, text.find(u'\0'));
    CompiledProgramSet::ProgramPtr compiledProgram = configurationSet ? configurationSet->find(text) : nullptr;
    if (!compiledProgram)
        compiledProgram = ownPrograms_.program(text);
    if (programKey) {
        // A full cache is emptied as a whole; a program that is running lives on through the
        // pointer its caller holds.
        if (programCache_.size() >= kCachedProgramsKept)
            programCache_.clear();
        programCache_[programKey] = {units, length, programGeneration_, configurationSet, compiledProgram};
    }
    return compiledProgram;
}

// Compiles the functions text at the first call and remembers the answer for each position, a null
// one included, so a position without a function is not looked up again.
const compiled::Function *InterpreterW::compiledFunction(int position)
{
    if (position < 0)
        return nullptr;
    if (auto found = compiledFunctions_.find(position); found != compiledFunctions_.end())
        return found->second;
    if (!functionsCompiled_) {
        const std::u16string_view text(functionsText.getString() ? functionsText.getString() : u"",
                                       functionsText.getString() ? functionsText.getStringLength() : 0);
        const InterpreterConfiguration *configuration = programsConfiguration();
        const StrStoreW *own = configuration ? configuration->programText() : nullptr;
        CompiledProgramSet *set = configurationPrograms();
        // Only the configuration's own functions text is kept with it (this
        // interpreter reads a copy of it).
        const std::u16string_view ownText(own && own->getString() ? own->getString() : u"",
                                          own && own->getString() ? own->getStringLength() : 0);
        // Compared by content, as the copy has another address. A text that differs goes to this
        // interpreter's own set and leaves the configuration's set alone.
        if (!set || !own || ownText != text)
            set = &ownPrograms_;
        functionsCompiled_ = set->functions(text);
        // Kept beside functionsCompiled_ because the lookup below must ask the set that compiled
        // the text.
        functionsSet_ = set;
    }
    const compiled::Function *function = functionsSet_->function(*functionsCompiled_, uint32_t(position));
    compiledFunctions_.emplace(position, function);
    return function;
}

// False until compiledFunction() has compiled the text, so ask after that call.
bool InterpreterW::programReadsFunctions() const
{
    return functionsCompiled_ && functionsCompiled_->readsText;
}

// Keys are compared as addresses. Before an address serves another program, both the skips and the
// compiled form kept under it must go.
void InterpreterW::forgetProgram(const void *programKey)
{
    parser.forgetSkips(programKey);
    programCache_.erase(programKey);
}

void InterpreterW::processProgram(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        // The first statement runs whatever flags the cursor kept from an
        // earlier use; after it the flags are those of this text.
        do {
            processProgramFunction(c, errors);
        } while (!errors.hasError() && !(cursor::flags(c) & TOKEN_AT_END));
    } catch (...) {
        rethrowAtSite(u"2011041179");
    }
}

// Returns 0 so that a builtin can report the refusal and leave in one return statement; the
// variant below does the same for those answering bool.
int InterpreterW::refuseProgramType(ErrorStoreW &errors, const char16_t *builtinName)
{
    errors.setError(98093002, u"cannot do this or use this function in this program type: %s", builtinName);
    return 0;
}

bool InterpreterW::refuseProgramTypeBool(ErrorStoreW &errors, const char16_t *builtinName)
{
    refuseProgramType(errors, builtinName);
    return false;
}

// Steps through either form of list and raises index just when it returns a text. An array ends at
// a null or empty text: with 'a' and then an empty one, index 0 gives 'a' and index 1 ends. A list
// ends at its count, and a null entry gives an empty text without ending it. If both are passed
// the array is used.
const char16_t *InterpreterW::nextListText(int &index, const char16_t *const *texts, const PointerArrayManagerW *list,
                                           ErrorStoreW &errors)
{
    if (index < 0)
        return nullptr;
    if (texts) {
        const char16_t *text = texts[index];
        if (!text || !*text)
            return nullptr;
        ++index;
        return text;
    }
    if (list) {
        if (unsigned(index) >= list->getCount())
            return nullptr;
        auto *text = static_cast<const StrStoreW *>(list->getPointer(unsigned(index)));
        ++index;
        return text && text->getString() ? text->getString() : u"";
    }
    errors.setError(100122601, u"array and pamptr are both NULL");
    return nullptr;
}

// takePoolBuffer answered every buffer it keeps: this one is new, or gives
// its room back.
StrStoreW &InterpreterW::takeOtherPoolBuffer()
{
    // The pool holds pointers, so growing it moves no buffer and references handed out earlier
    // stay valid.
    if (size_t(tokenPoolDepth) == tokenPool.size())
        tokenPool.push_back(std::make_unique<StrStoreW>());
    StrStoreW &buffer = *tokenPool[size_t(tokenPoolDepth)];
    ++tokenPoolDepth;
    buffer.setString(u"");
    return buffer;
}

std::chrono::steady_clock::time_point InterpreterW::preciseNow() const
{
    return clock ? clock() : std::chrono::steady_clock::now();
}

// Every program run reads the clock when it starts and ends, thousands of
// times a page, for bounds counted in seconds: the coarse reading of the
// same monotonic clock (a few milliseconds fine) costs a fraction of the
// precise one.
std::chrono::steady_clock::time_point InterpreterW::now() const
{
    timespec coarse;
    // A clock that has been set replaces both system readings, and a failed coarse reading falls
    // back to the precise one.
    if (clock || clock_gettime(CLOCK_MONOTONIC_COARSE, &coarse) != 0)
        return preciseNow();
    // Mixing this with preciseNow() relies on steady_clock counting from the same zero as the
    // monotonic clock, as it does on Linux.
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::seconds(coarse.tv_sec) + std::chrono::nanoseconds(coarse.tv_nsec)));
}

// Until this is called documentBudgeted stays off and the bounds of a single run are the ones that
// apply.
void InterpreterW::startDocumentBudget()
{
    documentBudgeted = true;
    documentSpent = false;
    documentSpentMessage.clear();
    documentStepsLeft = runBounds.statementsPerDocument;
    documentTimeUsed = {};
}

void InterpreterW::startRunBudget()
{
    stepsLeft = runBounds.statementsPerRun;
    runStartedAt = now();
    runDeadline = runStartedAt + runBounds.timePerRun;
    // The document's deadline lies as far ahead as its unused time: with 10 seconds allowed and 7
    // used, 3 seconds after this start.
    documentDeadline = runStartedAt + (runBounds.timePerDocument - documentTimeUsed);
}

// Measures from runStartedAt, so it must be paired with startRunBudget(). Time between runs is not
// charged to the document.
void InterpreterW::finishRunBudget()
{
    if (documentBudgeted)
        documentTimeUsed += now() - runStartedAt;
}

namespace {

// Rounds down, so 2500 milliseconds are reported as 2 seconds.
int wholeSeconds(std::chrono::milliseconds time)
{
    return int(std::chrono::duration_cast<std::chrono::seconds>(time).count());
}

}

// Keeps the message because an outer run may have an error store of its own, where countLastStep()
// gives it again. An error already recorded is left in place. Returns false so that callers can
// pass it straight on.
bool InterpreterW::spendDocumentBudget(ErrorStoreW &errors, std::u16string message)
{
    documentSpent = true;
    documentSpentMessage = std::move(message);
    if (!errors.hasError())
        recordErrorText(errors, ERROR_DOCUMENT_BUDGET_SPENT, documentSpentMessage);
    return false;
}

// The document is tested first, so its error is the one given when both deadlines have passed.
// Exceeding just the run's time leaves documentSpent unset, and the next program may still run.
bool InterpreterW::clockWithinRunTime(ErrorStoreW &errors)
{
    auto time = now();
    if (documentBudgeted && time > documentDeadline)
        return spendDocumentBudget(
            errors, formatW(u"programs of this document stopped after running for more than %d seconds in all "
                            u"(endless loops?); no further program runs for this document",
                            {wholeSeconds(runBounds.timePerDocument)}));
    if (time <= runDeadline)
        return true;
    if (!errors.hasError())
        recordErrorText(errors, ERROR_RUN_TOO_LONG,
                        formatW(u"program stopped after running for more than %d seconds (endless loop?)",
                                {wholeSeconds(runBounds.timePerRun)}));
    return false;
}

bool InterpreterW::countLastStep(ErrorStoreW &errors)
{
    // A run that goes on after one inside it spent the document's budget.
    if (documentSpent) {
        if (!errors.hasError())
            recordErrorText(errors, ERROR_DOCUMENT_BUDGET_SPENT, documentSpentMessage);
        return false;
    }
    if (!withinRunTime(errors))
        return false;
    // Lowered before the test: with 3 steps left three statements pass, leaving 0, and the fourth
    // makes it -1 and is refused. stepsLeft below works alike, but its end stops this run and not
    // the document's others.
    if (documentBudgeted && --documentStepsLeft < 0)
        return spendDocumentBudget(
            errors, formatW(u"programs of this document stopped after running %d statements in all (endless "
                            u"loops?); no further program runs for this document",
                            {int(runBounds.statementsPerDocument)}));
    if (--stepsLeft >= 0)
        return true;
    if (!errors.hasError())
        recordErrorText(errors, ERROR_TOO_MANY_STATEMENTS,
                        formatW(u"program stopped after running %d statements (endless loop?)",
                                {int(runBounds.statementsPerRun)}));
    return false;
}

// An earlier error is kept, since the first one names the cause. The finished text goes through
// '%s' so that it is not itself read as a format, and the temporary behind c_str() lives until
// setError() returns.
bool InterpreterW::refuseNesting(ErrorStoreW &errors)
{
    if (!errors.hasError())
        errors.setError(ERROR_NESTED_TOO_DEEP, u"%s",
                        formatW(u"program nested too deeply (more than %d levels of statements, blocks or "
                                u"expressions)",
                                {kMaxNestingDepth})
                            .c_str());
    return false;
}
