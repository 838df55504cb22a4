#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterLimits.h"
#include "engine/interpreter/TokenText.h"
#include "platform/FormatW.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

using namespace interpreter_limits;

namespace {

struct Constant {
    const char16_t *name;
    int value;
};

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

// Counts a run in progress; runs in progress share the budget the outermost
// started.
class RunScope {
public:
    explicit RunScope(int &depth) : depth_(depth) { ++depth_; }
    RunScope(const RunScope &) = delete;
    RunScope &operator=(const RunScope &) = delete;
    ~RunScope() { --depth_; }

private:
    int &depth_;
};

}

InterpreterW::InterpreterW()
    : runCounters(1, 0), tokenPool(deleteObject<StrStoreW>),
      runTimeLimit(std::chrono::seconds(kMaxRunSeconds))
{
    stepsLeft = kMaxStatementsPerRun;
    attachEngine(nullptr);
}

InterpreterW::~InterpreterW() = default;

void InterpreterW::attachEngine(InterpreterEngine *newEngine)
{
    engine = newEngine;
    engineHandle = engine ? engine->handleNumber() : -1;
}

void InterpreterW::resetForDocument(InterpreterEngine *newEngine)
{
    attachEngine(newEngine);
    const InterpreterConfiguration *configuration = engine ? engine->configuration() : nullptr;
    const StrStoreW *program = configuration ? configuration->programText() : nullptr;
    functionsText.reset(0);
    if (program)
        functionsText.setStringAndStringLength(program->getString(), int(program->getStringLength()));
    runCounters[0] = 0;
    defineConstants(1);
}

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
        storedBytes = 0;
    }
    parser.clearSkipCache();
    return 0;
}

void InterpreterW::executeProgram(StrStoreExW &c, ErrorStoreW &errors, const void *programKey, unsigned type)
{
    try {
        if (runDepth == 0)
            startRunBudget();
        RunScope run(runDepth);
        errors = ErrorStoreW(errors.getMode());
        programType = type;
        runCounters[0] = int(unsigned(runCounters[0]) + 1u);
        parser.setProgramKey(programKey, programKey ? c.getString() : nullptr);
        cursor::setPos(c, 0);
        processProgram(c, errors);
    } catch (...) {
        rethrowAtSite(u"2011041178");
    }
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

StrStoreW &InterpreterW::takePoolBuffer()
{
    if (tokenPoolDepth == tokenPoolSize) {
        auto *buffer = new StrStoreW();
        tokenPool.push(buffer);
        ++tokenPoolSize;
    }
    auto *buffer = static_cast<StrStoreW *>(tokenPool.getPointer(unsigned(tokenPoolDepth)));
    ++tokenPoolDepth;
    // What an earlier holder left is neither kept alive nor counted as held.
    buffer->setString(u"");
    return *buffer;
}

void InterpreterW::startRunBudget()
{
    stepsLeft = kMaxStatementsPerRun;
    runDeadline = std::chrono::steady_clock::now() + runTimeLimit;
}

bool InterpreterW::withinRunTime(ErrorStoreW &errors)
{
    if (runDepth == 0 || (++timePolls & 63) != 0 || std::chrono::steady_clock::now() <= runDeadline)
        return true;
    if (!errors.hasError())
        recordErrorText(errors, ERROR_RUN_TOO_LONG,
                        formatW(u"program stopped after running for more than %d seconds (endless loop?)",
                                {int(std::chrono::duration_cast<std::chrono::seconds>(runTimeLimit).count())}));
    return false;
}

bool InterpreterW::countStep(ErrorStoreW &errors)
{
    if (!withinRunTime(errors))
        return false;
    if (--stepsLeft >= 0)
        return true;
    if (!errors.hasError())
        errors.setError(ERROR_TOO_MANY_STATEMENTS, u"%s",
                        formatW(u"program stopped after running %d statements (endless loop?)",
                                {int(kMaxStatementsPerRun)})
                            .c_str());
    return false;
}

bool InterpreterW::enterNesting(ErrorStoreW &errors)
{
    if (nestingDepth >= kMaxNestingDepth) {
        if (!errors.hasError())
            errors.setError(ERROR_NESTED_TOO_DEEP, u"%s",
                            formatW(u"program nested too deeply (more than %d levels of statements, blocks or "
                                    u"expressions)",
                                    {kMaxNestingDepth})
                                .c_str());
        return false;
    }
    ++nestingDepth;
    return true;
}
