// Variables, isDefined, unDefine and configuration functions of InterpreterW,
// and the bounds on what programs store.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/CompiledProgram.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterLimits.h"
#include "engine/interpreter/TokenText.h"
#include "platform/FormatW.h"
#include "platform/NumberText.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

using namespace interpreter_limits;

namespace {

// Restores the read position of a text and the parser's program key on
// every way out of a configuration function read from its text.
class FunctionScope {
public:
    // Key and text start are taken together here because the destructor hands both back in one
    // setProgramKey() call. Build this before moving the position or changing the key, or the
    // changed state is what gets restored.
    FunctionScope(ParserW &parser, StrStoreExW &text)
        : parser_(parser), text_(text), position_(cursor::pos(text)), key_(parser.getProgramKey()),
          textStart_(parser.getTextStart())
    {
    }
    FunctionScope(const FunctionScope &) = delete;
    FunctionScope &operator=(const FunctionScope &) = delete;
    // A function read from functionsText may itself call another one there, so the caller's read
    // position and key must be back before its own reading goes on, also when an exception passes
    // through.
    ~FunctionScope()
    {
        parser_.setProgramKey(key_, textStart_);
        cursor::setPos(text_, position_);
    }

private:
    ParserW &parser_;
    StrStoreExW &text_;
    unsigned position_;
    const void *key_;
    const char16_t *textStart_;
};

// Holds a count one higher for as long as the object lives, so that early returns and exceptions
// in callFunction() can't leave callDepth raised.
class Counter {
public:
    explicit Counter(int &count) : count_(count) { ++count_; }
    Counter(const Counter &) = delete;
    Counter &operator=(const Counter &) = delete;
    ~Counter() { --count_; }

private:
    int &count_;
};

}

// Index -1 stands for appending and is checked as the slot behind the last value: with 3 values
// held, slot 3 is tested, and slot 0 for a name not yet known. Other negative indices are refused.
// The message gives the index as the program wrote it, so a refused append shows -1.
bool InterpreterW::admitArrayIndex(ErrorStoreW &errors, const char16_t *name, int index)
{
    int last = index;
    if (index == -1) {
        int32_t handle = symbols.getHandle(name);
        last = handle < 0 ? 0 : symbols.getValueCount(handle);
    }
    if (last >= 0 && last <= kMaxArrayIndex)
        return true;
    recordErrorText(errors, ERROR_ARRAY_INDEX,
                formatW(u"array index %d out of range for '%s' (0 to %d)", {index, name, kMaxArrayIndex}));
    return false;
}

bool InterpreterW::admitText(ErrorStoreW &errors, unsigned long long length)
{
    // The limit itself is still admitted; the first length refused is kMaxTextLength + 1.
    if (length <= kMaxTextLength)
        return true;
    recordErrorText(errors, ERROR_TEXT_TOO_LONG,
                formatW(u"text too long (more than %d characters)", {int(kMaxTextLength)}));
    return false;
}

// Bounds the sum of the texts an expression holds at one time, which admitText() can't see as it
// looks at one length. The pool is walked just when the latest text is longer than
// kHeldTextCheckFrom, so short texts cost one comparison.
bool InterpreterW::admitHeldText(ErrorStoreW &errors, const StrStoreW &latest)
{
    if (latest.getStringLength() <= kHeldTextCheckFrom)
        return true;
    unsigned long long held = latest.getStringLength();
    // Buffers from tokenPoolDepth upwards are not in use; their leftover text does not count.
    for (int i = 0; i < tokenPoolDepth; ++i)
        held += tokenPool[size_t(i)]->getStringLength();
    if (held <= kMaxHeldText)
        return true;
    recordErrorText(errors, ERROR_TOO_MUCH_TEXT_HELD,
                    formatW(u"expression holds too much text at once (more than %d characters)", {int(kMaxHeldText)}));
    return false;
}

// Keeps storedBytes as a running estimate and refuses once it passes the limit. Call it after
// admitArrayIndex(), or an index out of range would be added to the estimate. A number in a new
// variable 'abc' at index 0 adds 32 + 96 + 6 + 8 = 142 bytes.
bool InterpreterW::admitStore(ErrorStoreW &errors, const char16_t *name, int index, unsigned textLength)
{
    // An estimate of what the store grows by: the symbol, the value slots up
    // to the index, the value and its text, less the text it replaces.
    constexpr unsigned long long kSymbolBytes = 96, kSlotBytes = 8, kValueBytes = 32;
    // Text counts twice its length because a char16_t unit takes two bytes.
    unsigned long long add = kValueBytes + 2ull * textLength, take = 0;
    int32_t handle = symbols.getHandle(name);
    long long count = handle < 0 ? 0 : symbols.getValueCount(handle);
    if (handle < 0)
        add += kSymbolBytes + 2ull * u16len(name);
    // A negative index appends, so it lands at the present count. Storing at index 5 where 2
    // values exist adds slots 2 to 5, which is 8 * (5 + 1 - 2) = 32 bytes.
    long long at = index < 0 ? count : index;
    if (at >= count)
        add += kSlotBytes * (unsigned long long)(at + 1 - count);
    else if (const char16_t *old = symbols.getSymbolValue(name, int(at)))
        take = kValueBytes + 2ull * u16len(old);
    // The numbers are unsigned, so a result below zero would wrap to a huge one; it is held at 0
    // instead. Replacing 10 units by 4 adds 40 and takes 52, lowering the estimate by 12. The sum
    // is stored before the limit is tested, so a refused store counts too.
    storedBytes = storedBytes + add > take ? storedBytes + add - take : 0;
    if (storedBytes <= kMaxStoredBytes)
        return true;
    recordErrorText(errors, ERROR_VARIABLES_TOO_BIG,
                formatW(u"variables use too much memory (more than %d MB)", {int(kMaxStoredBytes >> 20)}));
    return false;
}

// An index below zero goes straight to the error without a lookup. The caller passes the error
// number, which tells the syntax that led here. As 0 is also a valid value, callers have to look
// at the error store to tell a failure.
int InterpreterW::readIntegerVariable(ErrorStoreW &errors, const StrStoreW &name, int index, int undefinedNumber)
{
    int32_t value = 0;
    if (index >= 0 && symbols.getSymbolValueInt(&value, name.getString(), index))
        return value;
    errors.setError(undefinedNumber, u"undefined symbol name '%s' in integer expression", name.getString());
    return 0;
}

// Returns the value even when the store is refused, since an assignment is an expression with a
// value; the refusal shows in the error store alone. The number is admitted with text length 0.
int InterpreterW::storeIntegerVariable(ErrorStoreW &errors, const StrStoreW &name, int index, int value)
{
    if (admitArrayIndex(errors, name.getString(), index) && admitStore(errors, name.getString(), index, 0))
        symbols.addSymbolValueEx(name.getString(), int32_t(value), 0, index);
    return value;
}

// Both admissions come before the store, so a refused value leaves the variable as it was.
bool InterpreterW::storeStringVariable(ErrorStoreW &errors, const StrStoreW &name, int index, const StrStoreW &value)
{
    if (!admitArrayIndex(errors, name.getString(), index)
        || !admitStore(errors, name.getString(), index, value.getStringLength()))
        return false;
    symbols.addSymbolValueEx(name.getString(), value, 0, index);
    return true;
}

// Steps the value at index 0. A refusal answers 0 with an error set, so callers that go on to use
// the number must test for the error first.
int InterpreterW::stepIntegerVariable(ErrorStoreW &errors, const StrStoreW &name, int delta)
{
    if (!admitStore(errors, name.getString(), 0, 0))
        return 0;
    int value = symbols.addToSymbolValue(name.getString(), delta, 0, 1);
    // A program's change makes a constant a variable, as an assignment does.
    if (SymbolValueClassW *symbol = symbols.lookupCached(name))
        symbol->setKeep(false);
    return value;
}

// Reads a name, then lets the next token decide between assignment, step, array access and plain
// read. In 'x[2] = 5' the name is x, '[' leads to index 2, '=' to value 5, which is stored at
// index 2 and returned. An operator that isn't handled here is put back for the caller.
int InterpreterW::processIntVariable(StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError())
        return 0;
    // The name, index and value can be expressions read inside this call, so the nesting level is
    // claimed before the first token is taken.
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return 0;
    try {
        PooledToken nameToken(*this);
        StrStoreW &name = nameToken.text();
        // The operator after the name is looked at where it stands: an
        // unquoted token holds no null unit, so its text compares as a copy's.
        ParserW::TokenView op;
        unsigned flags = 0;
        if (!parser.getToken(name, &flags, c, 0, errors))
            return 0;
        // An unquoted '(' starts a computed name: the string expression up to ')' overwrites the
        // token in the same buffer. A quoted '(' is taken as a name.
        if (!(flags & TOKEN_QUOTED) && isToken(name, u"(")) {
            getString(name, c, errors);
            if (errors.hasError())
                return 0;
            if (!name.getStringLength())
                return parser.reportError(c, errors, u"empty variable name found", nullptr, 2008061302, 2);
            if (!parser.expectCloseParen(c, errors, u" for integer variable"))
                return 0;
        }
        // Peeking settles the two frequent endings, as in '(i)' or 'i < 3', without taking a token
        // that would have to be put back.
        char16_t next = ParserW::peekChar(c);
        if (next == u')' || next == u'<')
            return readIntegerVariable(errors, name, 0, next == u')' ? 2009101300 : 2009101301);

        if (!parser.getTokenView(op, &flags, c, 1, errors) || (flags & TOKEN_QUOTED))
            return 0;
        // Reported apart from an undefined name, because a name followed by '(' is a call and not
        // a variable.
        if (op.is(u"(")) {
            errors.setError(98120701, u"found function call '%s' where integer variable name expected",
                            name.getString());
            return 0;
        }
        if (op.is(u"=")) {
            int value = getInteger(c, errors);
            if (errors.hasError())
                return 0;
            return storeIntegerVariable(errors, name, 0, value);
        }
        // Whole tokens are compared, so '==' did not match '=' above. It goes back to the text, as
        // the comparison belongs to the caller.
        if (op.is(u"==")) {
            parser.ungetToken(c);
            return readIntegerVariable(errors, name, 0, 2008061301);
        }
        if (op.is(u"++") || op.is(u"--"))
            return stepIntegerVariable(errors, name, op.is(u"++") ? 1 : -1);
        // After an index just '=' is handled here; other operators, '++' and '--' among them, are
        // put back and the element is read.
        if (op.is(u"[")) {
            int index = getInteger(c, errors);
            if (errors.hasError() || !parser.expectCloseBracket(c, errors, u" for array index"))
                return 0;
            if (!parser.getTokenView(op, &flags, c, 1, errors) || (flags & TOKEN_QUOTED))
                return 0;
            if (op.is(u"=")) {
                int value = getInteger(c, errors);
                if (errors.hasError())
                    return 0;
                // Index -1 can append on this path, whereas the read below treats a negative index
                // as undefined.
                return storeIntegerVariable(errors, name, index, value);
            }
            parser.ungetToken(c);
            return readIntegerVariable(errors, name, index, 2009101302);
        }
        parser.ungetToken(c);
        return readIntegerVariable(errors, name, 0, 2008061300);
    } catch (...) {
        rethrowAtSite(u"2011041201");
    }
}

// Follows the same syntax as processIntVariable() but leaves its result in out. That is emptied
// before anything else, so a return before a value is read hands back an empty text and not the
// caller's old one.
void InterpreterW::processStringVariable(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    out.setString(u"");
    if (errors.hasError())
        return;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return;
    try {
        PooledToken nameToken(*this);
        StrStoreW &name = nameToken.text();
        // As for an integer variable.
        ParserW::TokenView op;
        unsigned flags = 0;
        if (!parser.getToken(name, &flags, c, 0, errors))
            return;
        if (!(flags & TOKEN_QUOTED) && isToken(name, u"(")) {
            getString(name, c, errors);
            if (errors.hasError() || !parser.expectCloseParen(c, errors, u" for string variable"))
                return;
        }
        if (!parser.getTokenView(op, &flags, c, 1, errors))
            return;
        // Captures by reference, so the message shows what name holds when this is called, which
        // for a computed name is its result.
        auto undefinedName = [&] {
            out.setString(u"");
            errors.setError(98081704, u"undefined symbol name '%s' in string expression", name.getString());
        };
        if (flags & TOKEN_QUOTED) {
            undefinedName();
            return;
        }
        if (op.is(u"=")) {
            // The value is read straight into out, which makes it the result of the assignment as
            // well. Nothing is stored if reading it failed.
            getString(out, c, errors);
            if (!errors.hasError())
                storeStringVariable(errors, name, 0, out);
            return;
        }
        if (op.is(u"++") || op.is(u"--")) {
            int value = stepIntegerVariable(errors, name, op.is(u"++") ? 1 : -1);
            // A refused step answers 0, which would otherwise be handed on as the text '0'.
            if (errors.hasError())
                return;
            std::u16string text = decimalText(value);
            out.setStringAndStringLength(text.c_str(), int(text.size()));
            return;
        }
        if (op.is(u"[")) {
            int index = getInteger(c, errors);
            if (errors.hasError() || !parser.expectCloseBracket(c, errors, u" for array index"))
                return;
            if (!parser.getTokenView(op, &flags, c, 1, errors))
                return;
            if (flags & TOKEN_QUOTED) {
                parser.ungetToken(c);
                return;
            }
            if (op.is(u"=")) {
                getString(out, c, errors);
                if (!errors.hasError())
                    storeStringVariable(errors, name, index, out);
                return;
            }
            parser.ungetToken(c);
            // Null covers a negative index and a missing element alike, and both end in the error
            // below.
            const char16_t *value = index >= 0 ? symbols.getSymbolValue(name.getString(), index) : nullptr;
            if (value) {
                out.setString(value);
                return;
            }
            // Put together by hand to show the index with the name, as in 'list[4]'.
            std::u16string message = u"undefined symbol name '";
            message.append(name.getString(), name.getStringLength());
            message += u"[" + decimalText(index) + u"]' in string expression";
            recordErrorText(errors, 2005032500, message);
            return;
        }
        // No operator of a variable follows: the token goes back to the caller and the value at
        // index 0 is the result.
        parser.ungetToken(c);
        if (const char16_t *value = symbols.getSymbolValue(name.getString(), 0))
            out.setString(value);
        else
            undefinedName();
    } catch (...) {
        rethrowAtSite(u"2011041236");
    }
}

// Written once for sources that run the call and sources that just read it. With S::kRuns false
// the arguments are still consumed and checked, but the symbols are left alone and the answer is
// 0. The test is whether the name is found; its value plays no part.
template <class S>
int InterpreterW::processIsDefined(S &s)
{
    if (s.failed())
        return 0;
    try {
        const char16_t *context = u" for isDefined()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        s.string(name.text());
        s.close(context);
        if (s.failed())
            return 0;
        if constexpr (!S::kRuns)
            return 0;
        return symbols.findSymbol(name.text().getString(), nullptr, nullptr) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041261");
    }
}

// Takes one or more names separated by commas. Each is removed as soon as it is read, so a later
// name is worked out without the earlier ones, and an error in the list does not bring back those
// already gone. The result is 0 in any case.
template <class S>
int InterpreterW::processUnDefine(S &s)
{
    if (s.failed())
        return 0;
    try {
        const char16_t *context = u" for unDefine()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        do {
            s.string(name.text());
            if (s.failed())
                return 0;
            if constexpr (S::kRuns)
                symbols.removeSymbol(name.text().getString());
        } while (s.nextIsComma());
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041270");
    }
}

ZEL_INTEGER_BUILTIN(processIsDefined);
ZEL_INTEGER_BUILTIN(processUnDefine);

// The name is a string expression, so a program can compute which function it calls; the
// parentheses after it must be empty. The program type is kept, so the function runs under the
// restrictions of its caller.
int InterpreterW::processFunctionCall(StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError())
        return 0;
    try {
        const char16_t *context = u" for function call";
        PooledToken name(*this);
        getString(name.text(), c, errors);
        if (errors.hasError() || !parser.expectOpenParen(c, errors, context)
            || !parser.expectCloseParen(c, errors, context))
            return 0;
        return callFunction(errors, name.text().getString(), CALL_KEEP_PROGRAM_TYPE);
    } catch (...) {
        rethrowAtSite(u"2011041239");
    }
}

// The first configuration present decides alone: a name it lacks is not sought in the next one.
// The answer is a position in the functions text, negative for none. programsConfiguration()
// chooses in the same order and has to stay in step, or positions would be used on another
// configuration's text.
int InterpreterW::findFunctionPosition(const char16_t *name) const
{
    if (const InterpreterConfiguration *configuration = engine ? engine->configuration() : nullptr)
        return configuration->findProgramFunction(name);
    if ((programType & PROGRAM_CONFIGURATION_LOAD) && cfgStore)
        return cfgStore->findProgramFunction(name);
    if (functionSource)
        return functionSource->findProgramFunction(name);
    return -1;
}

// Runs the function by reading functionsText from the position, where the parentheses after its
// name are expected.
int InterpreterW::callFunctionByText(ErrorStoreW &errors, int position)
{
    FunctionScope scope(parser, functionsText);
    // The cast turns a negative position into a very large one, so a single comparison keeps the
    // cursor inside the text.
    if (unsigned(position) <= cursor::length(functionsText))
        cursor::setPos(functionsText, unsigned(position));
    const char16_t *context = u" for function definition";
    if (!parser.expectOpenParen(functionsText, errors, context)
        || !parser.expectCloseParen(functionsText, errors, context))
        return 0;
    // The buffer's address serves as the key for skips in the body; setFunctionsText() clears them
    // when the text changes.
    parser.setProgramKey(functionsText.getString(), functionsText.getString());
    processProgramFunction(functionsText, errors);
    return 0;
}

// Answers 1 where a CALL_QUIET_IF_UNDEFINED call ran nothing, because the function is undefined or
// the document's budget is spent, and otherwise 0, both after a run and after an error.
int InterpreterW::callFunction(ErrorStoreW &errors, const char16_t *name, unsigned flags)
{
    try {
        // Set before the lookup, since findFunctionPosition() reads programType to choose its
        // source.
        if (!(flags & CALL_KEEP_PROGRAM_TYPE))
            programType = PROGRAM_USER_FUNCTION;
        if (errors.hasError())
            return 0;
        if (!name)
            name = u"";
        int position = findFunctionPosition(name);
        if (position < 0) {
            if (flags & CALL_QUIET_IF_UNDEFINED)
                return 1;
            errors.setError(99121301, u"call to undefined function '%s'", name);
            return 0;
        }
        // Stops endless recursion before it uses up the native stack. It is tested before the
        // count rises, so exactly kMaxCallDepth calls can be open together.
        if (callDepth >= kMaxCallDepth) {
            recordErrorText(errors, ERROR_CALLS_TOO_DEEP,
                        formatW(u"function calls nested too deeply (more than %d levels) calling '%s'",
                                {kMaxCallDepth, name}));
            return 0;
        }
        // A hook the engine calls outside a program run runs nothing once the
        // document's budget is spent, and otherwise starts a budget of its own.
        if (runDepth == 0 && documentSpent)
            return (flags & CALL_QUIET_IF_UNDEFINED) ? 1 : 0;
        Counter calling(callDepth);
        RunBudgetScope running(*this);
        // The order matters: compiledFunction() fills functionsCompiled_, from which
        // programReadsFunctions() answers. A run that reads its text also has its functions read,
        // so no tree is sought.
        const compiled::Function *function = readingText_ ? nullptr : compiledFunction(position);
        if (!function || programReadsFunctions())
            return callFunctionByText(errors, position);
        // Errors found in the parentheses at compile time are raised now, the opening one first,
        // which is the order in which callFunctionByText() meets them.
        raise(errors, function->open);
        if (!function->open.ok())
            return 0;
        raise(errors, function->close);
        if (!function->close.ok() || !function->body)
            return 0;
        runStatement(*function->body, errors);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041240");
    }
}
