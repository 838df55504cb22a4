/*
 * Turns a program's text into linked nodes for statements, expressions and built-in calls, storing
 * with them what the parser answered, errors included, so a failed read becomes data in the tree.
 * The compile methods share one cursor and one error store: a set error means failure and stops
 * further reading, and a State snapshot puts both back when another path must be read from the
 * same place. Statements are joined through exits, the places where reading may go on. Built-ins
 * are compiled by running their handlers against CompileSource, whose recorder logs the reads as
 * events and reruns the handler for each choice. Text that cannot be followed this way marks the
 * program as readsText.
 */
#include "engine/interpreter/ProgramCompiler.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/BuiltIns.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/FloatFormat.h"
#include "engine/interpreter/InterpreterLimits.h"
#include "engine/interpreter/LanguageTokens.h"
#include "engine/interpreter/ProgramNumbers.h"
#include "engine/interpreter/TokenText.h"
#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "util/TextTests.h"

#include <algorithm>
#include <new>
#include <set>
#include <stdexcept>

using namespace interpreter_limits;

namespace {

// The ways a handler's choices may take before the compiled form gives up
// following them (a handler choosing on each of many arguments).
constexpr size_t kMaxCallPaths = 4096;
// Stands for "no event", both as an index into a call's events and in the two links of a Decide
// whose branch has not been recorded yet.
constexpr uint32_t kUnset = UINT32_MAX;
constexpr char16_t kUnknownStatement[] = u"unknown function, procedure, or structure name \"%s\"";

// Case is ignored, so ELSE and Else both match u"else". The length is passed because a token view
// is a stretch of a longer text with no terminator of its own.
bool sameWord(const ParserW::TokenView &token, std::u16string_view word)
{
    return compareIgnoreCaseCountedW(token.units, token.length, word.data(), word.size()) == 0;
}

}

// The events of one built-in's call as its handler runs once for each way
// its choices can go (see Call in CompiledProgram.h). A run with choices
// already taken replays the events recorded for them, leaving the compiler's
// cursor as each left it, and records from the first choice not yet taken.
class CallRecorder {
public:
    CallRecorder(ProgramCompiler &compiler, compiled::Call &call) : c_(compiler), call_(call) {}

    // Starts one run of the handler. Events stay from earlier runs, so a later run starts by
    // replaying event 0; on the first run the list is empty and the recorder records at once.
    void begin(std::vector<bool> choices)
    {
        forced_ = std::move(choices);
        taken_.clear();
        at_ = call_.events.empty() ? kUnset : 0;
        link_ = kUnset;
    }
    // Moving the list out leaves it empty, which is why begin does not clear it.
    std::vector<std::vector<bool>> takeAlternatives() { return std::move(alternatives_); }
    // The reference points into the events vector and is good until the next record, which may
    // move the vector's storage.
    const compiled::Event &lastEvent() const { return call_.events.back(); }

    // Null means the run has gone past what is recorded, and the caller must do the real read and
    // record it. Events between two decisions lie next to each other, so stepping the index by one
    // is enough; decide is where the path may jump.
    const compiled::Event *replay(compiled::Op op)
    {
        if (at_ == kUnset)
            return nullptr;
        const compiled::Event &e = call_.events[at_];
        // Replay relies on a handler making the same reads whenever it gets the same choices. If
        // it does not, the exception ends in the entry point's catch, which gives up following the
        // text.
        if (e.op != op)
            throw std::logic_error("a handler read differently when its choices were replayed");
        // The parser is not asked again: the cursor simply goes to where the read left it the
        // first time, so an unget or a fresh read after this one starts from the right token.
        c_.setState(after_[at_]);
        ++at_;
        return &e;
    }
    // Must be called after the read is done, because it snapshots the state the read left behind.
    // If a decision is waiting for its first event, this event becomes the target of that branch.
    void record(const compiled::Event &e)
    {
        const uint32_t index = uint32_t(call_.events.size());
        if (link_ != kUnset) {
            // The low bit of link_ picks the branch and the rest is the Decide's index: link_ 3
            // means event 1, choice true, so next[1] of event 1 gets the new index.
            call_.events[link_ >> 1].next[link_ & 1] = index;
            link_ = kUnset;
        }
        call_.events.push_back(e);
        after_.push_back(c_.state());
    }
    // Follows the choices given to begin and answers false after them. Say the first run records
    // Open, Decide, Comma, Close as events 0 to 3 and queues {true}. The second run replays event
    // 0, finds next[1] of event 1 unset, switches to recording, and its first new event becomes
    // number 4, linked from next[1].
    bool decide()
    {
        const bool choice = taken_.size() < forced_.size() && forced_[taken_.size()];
        if (at_ != kUnset) {
            const compiled::Event &e = call_.events[at_];
            if (e.op != compiled::Op::Decide)
                throw std::logic_error("a handler chose differently when its choices were replayed");
            const uint32_t next = e.next[choice ? 1 : 0];
            // This branch was queued but has not been run before: replay ends here and the next
            // recorded event is hooked onto it.
            if (next == kUnset) {
                link_ = (at_ << 1) | (choice ? 1u : 0u);
                at_ = kUnset;
            } else {
                at_ = next;
            }
        } else {
            compiled::Event e;
            e.op = compiled::Op::Decide;
            e.next[0] = e.next[1] = kUnset;
            record(e);
            link_ = (uint32_t(call_.events.size() - 1) << 1) | (choice ? 1u : 0u);
            // The untaken side is queued as the choices made so far plus true. With {true, false}
            // already taken, a fresh decision queues {true, false, true}, so each queued list
            // leads to one branch that has no events yet.
            if (!choice) {
                std::vector<bool> other = taken_;
                other.push_back(true);
                alternatives_.push_back(std::move(other));
            }
        }
        taken_.push_back(choice);
        return choice;
    }

private:
    ProgramCompiler &c_;
    compiled::Call &call_;
    // Runs parallel to the call's events: entry i is the compiler's state just after event i. It
    // is needed while compiling and is not part of the compiled call.
    std::vector<ProgramCompiler::State> after_;
    // The choices this run has to repeat; taken_ grows beside it and its size tells which one is
    // due.
    std::vector<bool> forced_;
    std::vector<bool> taken_;
    // The event to replay next, or kUnset while the run is recording.
    uint32_t at_ = kUnset;
    // 2 * event + choice: the Decide branch the next recorded event starts.
    uint32_t link_ = kUnset;
    std::vector<std::vector<bool>> alternatives_;
};

// --- CompileSource ---

bool CompileSource::failed() const
{
    return compiler_.failed();
}

// This is the compiler's own store, so an error a handler sets here counts as a failure of the
// compile at this point and shows in the recorded states.
ErrorStoreW &CompileSource::errors()
{
    return compiler_.errors_;
}

// The handler's actual condition is ignored, since it depends on values known when the program
// runs; both answers are explored instead. After a failure the answer is false with no event, so a
// failed path does not branch further.
bool CompileSource::decide(bool)
{
    return !compiler_.failed() && recorder_.decide();
}

// Shows the pattern of the reads below: nothing happens after a failure, a recorded event answers
// for the parser if there is one, and otherwise the parser reads and its answer is stored. The
// outcome is taken before record, while the error store still holds what this read set. A refusal
// is recorded as an event too.
int CompileSource::open(const char16_t *context)
{
    if (compiler_.failed())
        return 0;
    if (const compiled::Event *e = recorder_.replay(compiled::Op::Open))
        return e->outcome.ok();
    compiled::Event e;
    e.op = compiled::Op::Open;
    const int answer = compiler_.parser_.expectOpenParen(compiler_.cursor_, compiler_.errors_, context);
    e.outcome = compiler_.outcome(answer);
    recorder_.record(e);
    return answer;
}

int CompileSource::close(const char16_t *context)
{
    if (compiler_.failed())
        return 0;
    if (const compiled::Event *e = recorder_.replay(compiled::Op::Close))
        return e->outcome.ok();
    compiled::Event e;
    e.op = compiled::Op::Close;
    const int answer = compiler_.parser_.expectCloseParen(compiler_.cursor_, compiler_.errors_, context);
    e.outcome = compiler_.outcome(answer);
    recorder_.record(e);
    return answer;
}

int CompileSource::comma(const char16_t *context)
{
    if (compiler_.failed())
        return 0;
    if (const compiled::Event *e = recorder_.replay(compiled::Op::Comma))
        return e->outcome.ok();
    compiled::Event e;
    e.op = compiled::Op::Comma;
    const int answer = compiler_.parser_.expectComma(compiler_.cursor_, compiler_.errors_, context);
    e.outcome = compiler_.outcome(answer);
    recorder_.record(e);
    return answer;
}

// A missing comma is an ordinary answer here, so it goes into result and not into an outcome, and
// it sets no error.
bool CompileSource::nextIsComma()
{
    if (compiler_.failed())
        return false;
    if (const compiled::Event *e = recorder_.replay(compiled::Op::NextIsComma))
        return e->result;
    compiled::Event e;
    e.op = compiled::Op::NextIsComma;
    e.result = ParserW::nextIsComma(compiler_.cursor_);
    recorder_.record(e);
    return e.result;
}

// The outputs are cleared first, so a handler that goes on after a failed read sees empty text and
// zero flags rather than values from an earlier token.
int CompileSource::token(StrStoreW &out, unsigned *flags)
{
    out.setString(u"");
    if (flags)
        *flags = 0;
    if (compiler_.failed())
        return 0;
    const compiled::Event *e = recorder_.replay(compiled::Op::Token);
    if (!e) {
        compiled::Event made;
        made.op = compiled::Op::Token;
        ParserW::TokenView view;
        const int answer = compiler_.parser_.getTokenView(view, &made.flags, compiler_.cursor_, 0, compiler_.errors_);
        made.outcome = compiler_.outcome(answer);
        if (answer)
            made.token = compiler_.span(view);
        recorder_.record(made);
        // The event built above ends with this block, so the pointer must be taken to the stored
        // one in the call.
        e = &recorder_.lastEvent();
    }
    if (flags)
        *flags = e->flags;
    if (!e->outcome.ok())
        return 0;
    out.setStringAndStringLength(e->token.units, int(e->token.length));
    return 1;
}

// Leaves no event. The cursor is moved back in a replay just as in a recording, because replay has
// restored the state the token left, and the state stored with the next event already includes the
// move.
void CompileSource::unget()
{
    compiler_.parser_.ungetToken(compiler_.cursor_);
}

// The number is not known until the program runs; what is kept is the compiled expression, in the
// event. The handler gets 0, so a branch it takes on this value without going through decide is
// compiled for 0 alone.
int CompileSource::integer()
{
    if (compiler_.failed() || recorder_.replay(compiled::Op::Integer))
        return 0;
    compiled::Event e;
    e.op = compiled::Op::Integer;
    e.integer = compiler_.compileInteger();
    recorder_.record(e);
    return 0;
}

// As with integer, the expression goes into the event and the handler sees an empty string
// whatever the program will produce.
void CompileSource::string(StrStoreW &out)
{
    out.setString(u"");
    if (compiler_.failed() || recorder_.replay(compiled::Op::String))
        return;
    compiled::Event e;
    e.op = compiled::Op::String;
    e.string = compiler_.compileString();
    recorder_.record(e);
}

double CompileSource::real()
{
    if (compiler_.failed() || recorder_.replay(compiled::Op::Float))
        return 0;
    compiled::Event e;
    e.op = compiled::Op::Float;
    e.real = compiler_.compileFloat();
    recorder_.record(e);
    return 0;
}

void CompileSource::location(SpecificLocationW &out)
{
    out.reset(0);
    if (compiler_.failed() || recorder_.replay(compiled::Op::Location))
        return;
    compiled::Event e;
    e.op = compiled::Op::Location;
    e.location = compiler_.compileLocation();
    recorder_.record(e);
}

void CompileSource::skipToClose()
{
    if (compiler_.failed() || recorder_.replay(compiled::Op::SkipToClose))
        return;
    compiled::Event e;
    e.op = compiled::Op::SkipToClose;
    compiler_.parser_.skipToClose(compiler_.cursor_, compiler_.errors_, u'(', u')');
    // The skip's own answer is not used; whether it worked is read from the error store.
    e.outcome = compiler_.outcome(!compiler_.failed());
    recorder_.record(e);
}

// The whole list is compiled in one event, with the ways a run may walk it held in the list's
// boundaries. The returned object carries nothing of it.
CompilingTexts CompileSource::texts(const char16_t *context)
{
    if (compiler_.failed() || recorder_.replay(compiled::Op::Texts))
        return {};
    compiled::Event e;
    e.op = compiled::Op::Texts;
    e.texts = compiler_.compileTexts(context);
    recorder_.record(e);
    return {};
}

// --- The compiler ---

ProgramCompiler::ProgramCompiler(compiled::Program &program) : program_(program)
{
    // The cursor works on a copy of the source, so an offset in one is the same offset in the
    // other; span and the stored positions depend on that.
    cursor_.setStringAndStringLength(program.source.data(), int(program.source.size()));
}

// Compiles the first statement, then links what can follow it. Running out of memory says nothing
// about the text and is passed on; other exceptions, such as too many exits or a handler that
// reads differently on replay, still give a program, but one marked readsText.
std::unique_ptr<compiled::Program> ProgramCompiler::compileProgram(std::u16string text)
{
    auto program = std::make_unique<compiled::Program>(std::move(text));
    ProgramCompiler compiler(*program);
    try {
        compiled::Stmt *first = compiler.statementAt(0);
        compiler.followChain(first, nullptr);
        // Set after the chain is linked, so an exception on the way leaves first as the program
        // was created with and no partly linked chain is reachable from it.
        program->first = first;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        compiler.cannotFollow();
    }
    program->readsText = !compiler.followsText_;
    return program;
}

// One compiler serves all the positions, so statements it has already built can be shared.
// Negative positions are passed over, and a repeated position gets the function already made.
// functionAt sets readsText itself, so nothing is set here.
std::unique_ptr<compiled::Program> ProgramCompiler::compileFunctions(std::u16string text,
                                                                    const std::vector<int> &positions)
{
    auto program = std::make_unique<compiled::Program>(std::move(text));
    ProgramCompiler compiler(*program);
    for (int position : positions)
        if (position >= 0)
            compiler.functionAt(uint32_t(position));
    return program;
}

// Adds a function to a program that already exists, or returns the one known for that position.
// The given program is changed: new nodes and a new table entry go into it.
const compiled::Function *ProgramCompiler::compileFunction(compiled::Program &functions, uint32_t position)
{
    if (auto found = functions.functions.find(position); found != functions.functions.end())
        return found->second;
    ProgramCompiler compiler(functions);
    return compiler.functionAt(position);
}

// Compiles a function from the place where its opening parenthesis is expected. Null comes back
// for a position past the end of the text; one equal to the length is let through and simply fails
// to find the parenthesis. A malformed definition still gives a function, with the error in open
// or close and no body.
const compiled::Function *ProgramCompiler::functionAt(uint32_t position)
{
    if (position > program_.source.size())
        return nullptr;
    if (auto found = program_.functions.find(position); found != program_.functions.end())
        return found->second;
    compiled::Function *function = program_.make<compiled::Function>();
    // Entered in the table before the body is compiled, so a failure leaves an entry and the same
    // text is not tried again.
    program_.functions.emplace(position, function);
    try {
        // Also clears an error left by a function compiled earlier with the same compiler.
        setState({position, 0, position, false});
        const char16_t *context = u" for function definition";
        const int open = parser_.expectOpenParen(cursor_, errors_, context);
        function->open = outcome(open);
        if (open) {
            const int close = parser_.expectCloseParen(cursor_, errors_, context);
            function->close = outcome(close);
            // The body is one statement, normally a block. Its exits are not linked to a following
            // statement, since the text after the body is not part of the function.
            if (close)
                function->body = statementAt(cursor::pos(cursor_));
        }
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        cannotFollow();
    }
    // The flag is only raised here, because the program is shared: one function that follows its
    // text must not hide that another could not.
    if (!followsText_)
        program_.readsText = true;
    return function;
}

// The root comes back untyped, and the caller must read it as the node type that belongs to the
// kind it asked for. If compiling throws, root is not written, so the caller should set it
// beforehand. Text left over after the expression is not looked at.
std::unique_ptr<compiled::Program> ProgramCompiler::compileExpression(std::u16string text, Expression kind,
                                                                     const void **root)
{
    auto program = std::make_unique<compiled::Program>(std::move(text));
    ProgramCompiler compiler(*program);
    try {
        switch (kind) {
        case Expression::Integer: *root = compiler.compileInteger(); break;
        case Expression::String: *root = compiler.compileString(); break;
        case Expression::Float: *root = compiler.compileFloat(); break;
        case Expression::Location: *root = compiler.compileLocation(); break;
        }
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        compiler.cannotFollow();
    }
    program->readsText = !compiler.followsText_;
    return program;
}

// Keeps whether there is an error but not which one. Code that wants the message must call
// captured before it restores a state.
ProgramCompiler::State ProgramCompiler::state() const
{
    return {cursor_.readPos, cursor::flags(cursor_), cursor::tokenStart(cursor_), errors_.hasError()};
}

// Restoring a failed state over a clean store gives the general error from fail, while an error
// already present is kept. Restoring an unfailed state wipes the error, which is how one failed
// path is kept from stopping the next.
void ProgramCompiler::setState(const State &s)
{
    cursor_.readPos = s.position;
    cursor::setFlags(cursor_, s.flags);
    cursor::setTokenStart(cursor_, s.tokenStart);
    if (s.failed)
        fail();
    else
        clearFailure();
}

// A place has no last token: the token start is set to the position itself, so code going on from
// here must read a token before it can put one back.
void ProgramCompiler::setPlace(const compiled::Place &place)
{
    setState({place.position, place.atEnd ? unsigned(TOKEN_AT_END) : 0u, place.position, false});
}

// Position and the at-end flag are what tell two places apart; the token start is left out, so
// paths that end at the same spot through different tokens count as one.
compiled::Place ProgramCompiler::place() const
{
    return {cursor::pos(cursor_), (cursor::flags(cursor_) & TOKEN_AT_END) != 0};
}

// The first error wins: a specific one already in the store is not replaced by this general text.
void ProgramCompiler::fail()
{
    if (!errors_.hasError())
        errors_.setError(1, u"the text stops the run here");
}

// Moves the current error into the program, where nodes can point at it after the compiler is
// gone. The store is not emptied, so the compile still counts as failed afterwards.
const compiled::StaticError *ProgramCompiler::captured()
{
    const char16_t *message = errors_.getMessage();
    return program_.error(errors_.getNumber(), message ? message : u"");
}

compiled::Span ProgramCompiler::span(const ParserW::TokenView &view) const
{
    // The cursor reads a copy of the text, gone with the compiler: a span
    // stands in the program's own.
    const char16_t *read = cursor::text(cursor_);
    // An empty token may point anywhere, so it gets a constant empty text instead of an offset.
    if (!view.length)
        return {u"", 0};
    // A token whose characters do not lie within the cursor's text has no offset in the source;
    // the program keeps it as a name instead. A token inside it is turned into an offset: 12 units
    // from the start with length 4 gives the program's own units 12 to 15.
    if (view.units < read || view.units + view.length > read + program_.source.size())
        return {program_.name(view.units, view.length), view.length};
    return program_.span(uint32_t(view.units - read), view.length);
}

// Limits recursion. Depth is raised only when the answer is true, so a Leave must be created after
// that answer and not before. Operators recurse to the right, so a chain such as 1 + 2 + 3 uses
// three levels, not one.
bool ProgramCompiler::enter()
{
    if (depth_ >= kMaxNestingDepth) {
        fail();
        return false;
    }
    ++depth_;
    return true;
}

// Returns the index of the exit for a place, reusing an equal one, so two paths ending at the same
// spot lead to one next statement. next starts out null and is filled in by followChain. Indexes
// are 16 bits wide; more places than fit throw, and the entry points then give up following the
// text.
uint16_t ProgramCompiler::addExit(compiled::Stmt &statement, const compiled::Place &place)
{
    for (size_t i = 0; i < statement.exits.size(); ++i)
        if (statement.exits[i].place == place)
            return uint16_t(i);
    if (statement.exits.size() >= UINT16_MAX)
        throw std::length_error("too many ways out of a statement");
    statement.exits.push_back({place, nullptr});
    return uint16_t(statement.exits.size() - 1);
}

// --- Statements ---

compiled::Stmt *ProgramCompiler::statementAt(uint32_t position)
{
    // Depth is part of the key because the nesting limit makes the result depend on it: the same
    // text may compile at one depth and be refused at a deeper one.
    const auto key = std::make_pair(position, depth_);
    if (auto found = statements_.find(key); found != statements_.end())
        return found->second;
    compiled::Stmt *statement = program_.make<compiled::Stmt>();
    statements_.emplace(key, statement);
    const State saved = state();
    setState({position, 0, position, false});
    compileStatement(*statement);
    // The caller's cursor and error state come back unchanged. A child's failure therefore does
    // not fail the parent; it shows in the child's node, and the caller learns where reading goes
    // on from the child's exits.
    setState(saved);
    return statement;
}

// Links each statement's exits to the statements that start there, working through a list instead
// of recursing, so a long program does not use up the nesting depth. With ends given, it links the
// inside of a block and collects the closing statements without going past them. Without ends, a
// closing brace is linked like any other statement.
void ProgramCompiler::followChain(compiled::Stmt *first, std::vector<const compiled::Stmt *> *ends)
{
    std::vector<compiled::Stmt *> work{first};
    // Different paths can arrive at the same statement, which statementAt returns as the same
    // node; without this set it would be worked through again for each of them.
    std::set<const compiled::Stmt *> seen{first};
    while (!work.empty()) {
        compiled::Stmt *statement = work.back();
        work.pop_back();
        if (ends && statement->kind == compiled::Stmt::BlockEnd) {
            ends->push_back(statement);
            continue;
        }
        if (ends && statement->kind == compiled::Stmt::EndOfText)
            continue;
        for (compiled::StmtExit &exit : statement->exits) {
            // The program's own loop ends where the last token read ends
            // the text; a block reads on there, into its error.
            if (!ends && exit.place.atEnd)
                continue;
            if (!exit.next)
                exit.next = statementAt(exit.place.position);
            if (seen.insert(exit.next).second)
                work.push_back(const_cast<compiled::Stmt *>(exit.next));
        }
    }
}

// Reads one token and picks the construct from its first character. A path that can be read to its
// end adds an exit, and a path that fails adds none, so a statement without exits has nothing
// after it. The cursor must stand at the statement's start.
void ProgramCompiler::compileStatement(compiled::Stmt &s)
{
    using compiled::Stmt;
    if (!enter()) {
        // Nested deeper than a run goes: its guard refuses the statement.
        s.kind = Stmt::Empty;
        return;
    }
    Leave leaving{*this};

    ParserW::TokenView view;
    unsigned flags = 0;
    if (!parser_.getTokenView(view, &flags, cursor_, 0, errors_)) {
        s.kind = Stmt::Fails;
        s.error = captured();
        return;
    }
    s.token = span(view);
    // A terminated copy for the keyword lookup and the error text. Nested compiling reuses the
    // same buffer, so it must be used before any expression is compiled.
    scratch_.setStringAndStringLength(view.units, int(view.length));
    auto unknown = [&] {
        parser_.reportError(cursor_, errors_, kUnknownStatement, scratch_.getString(), 98081301, 2);
        s.kind = Stmt::Fails;
        s.error = captured();
    };
    // Ends a statement that has a single way out: one semicolon is taken if it is there, and the
    // place after it is the exit.
    auto simple = [&] {
        if (failed())
            return;
        ParserW::skipSemicolon(cursor_);
        addExit(s);
    };
    const char16_t first = view.first();
    switch (statementClassOf(first)) {
    case StatementClass::BlockEnd:
        s.kind = Stmt::BlockEnd;
        // The exit lies just behind the closing brace; compileBlock takes it as the place where
        // the block ends.
        addExit(s);
        return;
    case StatementClass::EndOfText:
        s.kind = Stmt::EndOfText;
        addExit(s);
        return;
    case StatementClass::Empty:
        s.kind = Stmt::Empty;
        addExit(s);
        return;
    case StatementClass::Block:
        // Quoted text can begin with a brace as well, and that does not open a block.
        if (flags & TOKEN_QUOTED)
            unknown();
        else
            compileBlock(s);
        return;
    case StatementClass::Keyword: {
        const StatementKeyword *keyword = findStatementKeyword(scratch_.getString());
        if (!keyword) {
            unknown();
            return;
        }
        switch (keyword->kind) {
        case StatementKeyword::If: compileIf(s); return;
        case StatementKeyword::While: compileWhile(s); return;
        case StatementKeyword::Do: compileDo(s); return;
        case StatementKeyword::For: compileFor(s); return;
        case StatementKeyword::BuiltIn:
            s.kind = Stmt::BuiltIn;
            // Judged from the word's first letter, r or R, and not from the built-in's id.
            s.guarded = foldCaseW(first) == u'r';
            s.call = compileCall(keyword->id, Result::Integer);
            simple();
            return;
        }
        return;
    }
    // The token read so far merely introduces the call. The name after it is a string expression,
    // so it can be computed at run time, and the parentheses that follow must be empty.
    case StatementClass::FunctionCall: {
        s.kind = Stmt::FunctionCall;
        compiled::FunctionCallNode *node = program_.make<compiled::FunctionCallNode>();
        s.function = node;
        node->name = compileString();
        if (failed())
            return;
        const char16_t *context = u" for function call";
        const int open = parser_.expectOpenParen(cursor_, errors_, context);
        node->open = outcome(open);
        if (!open)
            return;
        const int close = parser_.expectCloseParen(cursor_, errors_, context);
        node->close = outcome(close);
        if (close)
            simple();
        return;
    }
    case StatementClass::StringVariable:
        s.kind = Stmt::StringVariable;
        s.strVar = compileStrVariable();
        simple();
        return;
    case StatementClass::IntegerVariable:
        s.kind = Stmt::IntegerVariable;
        s.intVar = compileIntVariable();
        simple();
        return;
    case StatementClass::Unknown:
        unknown();
        return;
    }
}

// Compiles the statements inside the braces as a chain of their own. exits[i] is the statement's
// exit for ends[i]; two ends at the same place share one index, and a block whose text runs out
// before a closing brace has no exit from that path.
void ProgramCompiler::compileBlock(compiled::Stmt &s)
{
    s.kind = compiled::Stmt::Block;
    compiled::BlockNode *block = program_.make<compiled::BlockNode>();
    s.block = block;
    compiled::Stmt *first = statementAt(cursor::pos(cursor_));
    block->first = first;
    followChain(first, &block->ends);
    for (const compiled::Stmt *end : block->ends)
        block->exits.push_back(addExit(s, end->exits.front().place));
}

// Handles a statement that is stepped over instead of run: its text is passed by and the place
// behind it becomes an exit of s. Exactly one of outcome's error and exit is filled in.
compiled::Skip ProgramCompiler::compileSkip(compiled::Stmt &s)
{
    compiled::Skip skip;
    parser_.skipStatement(cursor_, errors_);
    if (failed())
        skip.outcome = {captured()};
    else
        skip.exit = addExit(s);
    return skip;
}

// Expects the cursor behind the if's first statement, whether that was run or skipped. With a true
// condition the else statement is skipped, with a false one it is compiled to be run. If no else
// follows, reading goes on right there.
compiled::ElsePart ProgramCompiler::compileElse(compiled::Stmt &s, bool conditionTrue)
{
    compiled::ElsePart part;
    if (!ParserW::peekElse(cursor_)) {
        part.kind = compiled::ElsePart::None;
        part.exit = addExit(s);
        return part;
    }
    ParserW::TokenView word;
    // A letter stands there: the word always reads.
    if (!parser_.getTokenView(word, nullptr, cursor_, 0, errors_))
        throw std::logic_error("the word after an if statement cannot be read");
    if (!sameWord(word, u"else")) {
        // The word belongs to the next statement, so it is put back before the exit is taken;
        // otherwise the program would go on after it.
        parser_.ungetToken(cursor_);
        part.kind = compiled::ElsePart::NotElse;
        part.exit = addExit(s);
        return part;
    }
    if (conditionTrue) {
        part.kind = compiled::ElsePart::SkipElse;
        part.skip = compileSkip(s);
        return part;
    }
    part.kind = compiled::ElsePart::RunElse;
    part.statement = statementAt(cursor::pos(cursor_));
    // Entry i of the part's exits maps exit i of the else statement to an exit of the whole if.
    for (const compiled::StmtExit &e : part.statement->exits)
        part.exits.push_back(addExit(s, e.place));
    return part;
}

// Covers both answers of the condition from the same saved state. afterThen[i] tells what follows
// exit i of the first statement; afterSkip does so when that statement was skipped. The same else
// can thus be read twice, once to be skipped and once to be run.
void ProgramCompiler::compileIf(compiled::Stmt &s)
{
    s.kind = compiled::Stmt::If;
    compiled::IfNode *node = program_.make<compiled::IfNode>();
    s.ifNode = node;
    node->condition = compileInteger();
    if (failed())
        return;
    const State condition = state();
    node->then = statementAt(condition.position);
    for (const compiled::StmtExit &e : node->then->exits) {
        setPlace(e.place);
        node->afterThen.push_back(compileElse(s, true));
    }
    setState(condition);
    parser_.skipStatement(cursor_, errors_);
    if (failed())
        node->skipThen = {captured()};
    else
        node->afterSkip = compileElse(s, false);
}

// The way out of the loop is found by skipping the body from the end of the condition. Places
// where the body ends are not made exits of the loop, since the condition comes next from there.
void ProgramCompiler::compileWhile(compiled::Stmt &s)
{
    s.kind = compiled::Stmt::While;
    compiled::WhileNode *node = program_.make<compiled::WhileNode>();
    s.whileNode = node;
    node->condition = compileInteger();
    if (failed())
        return;
    const State condition = state();
    node->body = statementAt(condition.position);
    setState(condition);
    node->skip = compileSkip(s);
}

// The word while is looked for wherever the body can end, so tails[i] belongs to exit i of the
// body, with its own condition or error. The exit lies directly after the condition: a semicolon
// there is left to the next statement.
void ProgramCompiler::compileDo(compiled::Stmt &s)
{
    s.kind = compiled::Stmt::Do;
    compiled::DoNode *node = program_.make<compiled::DoNode>();
    s.doNode = node;
    node->body = statementAt(cursor::pos(cursor_));
    for (const compiled::StmtExit &e : node->body->exits) {
        setPlace(e.place);
        compiled::DoNode::Tail tail;
        ParserW::TokenView word;
        if (!parser_.getTokenView(word, nullptr, cursor_, 0, errors_)) {
            tail.word = {captured()};
        } else if (!sameWord(word, u"while")) {
            scratch_.setStringAndStringLength(word.units, int(word.length));
            errors_.setError(98081701, u"found token '%s' where while expected in do/while loop",
                             scratch_.getString());
            tail.word = {captured()};
        } else {
            tail.condition = compileInteger();
            if (!failed())
                tail.exit = addExit(s);
        }
        node->tails.push_back(tail);
    }
}

// Reads a for loop from its condition on. The text order is condition, step, body, but the step
// must be passed over first to find the body. Skipping the body then gives the loop's exit.
compiled::ForNode::Rest ProgramCompiler::compileForRest(compiled::Stmt &s)
{
    compiled::ForNode::Rest rest;
    const char16_t *context = u" for for loop";
    rest.condition = compileInteger();
    if (failed())
        return rest;
    const int semicolon = parser_.expectSemicolon(cursor_, errors_, context);
    rest.semicolon = outcome(semicolon);
    if (!semicolon)
        return rest;
    rest.hasStep = !ParserW::skipCloseParen(cursor_);
    // Taken before the skip moves the cursor, because the step is compiled from here later, once
    // its closing parenthesis is known to exist.
    const uint32_t stepAt = cursor::pos(cursor_);
    if (rest.hasStep) {
        parser_.skipToClose(cursor_, errors_, u'(', u')');
        if (failed()) {
            rest.stepSkip = {captured()};
            return rest;
        }
    }
    const State body = state();
    rest.body = statementAt(body.position);
    if (rest.hasStep)
        rest.step = statementAt(stepAt);
    setState(body);
    rest.skip = compileSkip(s);
    return rest;
}

// A semicolon straight after the parenthesis means there is no init statement: init stays unset
// and there is one rest. Otherwise init is an ordinary statement that takes its own semicolon, and
// rests[i] goes on from its exit i.
void ProgramCompiler::compileFor(compiled::Stmt &s)
{
    s.kind = compiled::Stmt::For;
    compiled::ForNode *node = program_.make<compiled::ForNode>();
    s.forNode = node;
    const int open = parser_.expectOpenParen(cursor_, errors_, u" for for loop");
    node->open = outcome(open);
    if (!open)
        return;
    if (ParserW::skipSemicolon(cursor_)) {
        node->rests.push_back(compileForRest(s));
        return;
    }
    node->init = statementAt(cursor::pos(cursor_));
    for (const compiled::StmtExit &e : node->init->exits) {
        setPlace(e.place);
        node->rests.push_back(compileForRest(s));
    }
}

// --- Expressions ---

const compiled::IntExpr *ProgramCompiler::compileInteger()
{
    using compiled::IntExpr;
    // Made before the checks, so callers get a node and not null even when reading has already
    // failed; the other expression methods do the same.
    IntExpr *e = program_.make<IntExpr>();
    if (failed() || !enter())
        return e;
    Leave leaving{*this};

    if (ParserW::nextIsVariablePrefix(cursor_)) {
        e->kind = IntExpr::Variable;
        e->variable = compileIntVariable();
    } else {
        ParserW::TokenView term;
        if (!parser_.getTokenView(term, nullptr, cursor_, 0, errors_)) {
            e->kind = IntExpr::Fails;
            e->error = captured();
            return e;
        }
        e->term = span(term);
        const char16_t first = term.first();
        if (first == u'!') {
            e->kind = IntExpr::Not;
            // The inner call also takes any operators that follow, so !a + b is grouped as !(a +
            // b).
            e->inner = compileInteger();
        } else if (first == u'(') {
            e->kind = IntExpr::Paren;
            e->inner = compileInteger();
            if (!failed())
                e->close = outcome(parser_.expectCloseParen(cursor_, errors_, u" for integer expression"));
        } else if (first == u'-' && term.length == 1) {
            // A minus standing alone applies to the rest of the expression: - 3 + 4 is grouped as
            // -(3 + 4). With -3 as a single token the branch below makes a number, and the
            // grouping is (-3) + 4.
            e->kind = IntExpr::Negate;
            e->inner = compileInteger();
        } else if (isDigitUnit(first) || first == u'-') {
            e->kind = IntExpr::Number;
            e->value = skipSpaceReadInt(term.units);
        } else if (!isLetterUnit(first)) {
            scratch_.setStringAndStringLength(term.units, int(term.length));
            errors_.setError(98081405, u"bad token '%s' in integer expression", scratch_.getString());
            e->kind = IntExpr::Fails;
            e->error = captured();
        } else {
            scratch_.setStringAndStringLength(term.units, int(term.length));
            if (const IntegerName *named = findIntegerName(scratch_.getString())) {
                switch (named->kind) {
                case IntegerName::Number: e->kind = IntExpr::Number; e->value = named->value; break;
                case IntegerName::DocTypeFlags: e->kind = IntExpr::DocTypeFlags; break;
                case IntegerName::Html4: e->kind = IntExpr::Html4; break;
                case IntegerName::Xhtml: e->kind = IntExpr::Xhtml; break;
                case IntegerName::Xhtml11: e->kind = IntExpr::Xhtml11; break;
                case IntegerName::Html5: e->kind = IntExpr::Html5; break;
                case IntegerName::HttpHeaders: e->kind = IntExpr::HttpHeaders; break;
                case IntegerName::HttpsRequested: e->kind = IntExpr::HttpsRequested; break;
                case IntegerName::AttributeIndex: e->kind = IntExpr::AttributeIndex; break;
                case IntegerName::AttributeHasEqual: e->kind = IntExpr::AttributeHasEqual; break;
                case IntegerName::AttributeCount: e->kind = IntExpr::AttributeCount; break;
                case IntegerName::BuiltIn:
                    e->kind = IntExpr::Builtin;
                    e->call = compileCall(named->id, Result::Integer);
                    break;
                }
            } else {
                // A word that is not a known name is a variable written without its prefix. It is
                // put back because compileIntVariable reads the name itself.
                parser_.ungetToken(cursor_);
                e->kind = IntExpr::BareVariable;
                e->variable = compileIntVariable();
            }
        }
    }
    if (failed())
        return e;
    // Looking at one character first avoids reading a token that belongs to whatever encloses the
    // expression, such as a closing parenthesis.
    if ((cursor::flags(cursor_) & TOKEN_AT_END) || !isIntegerOperatorStart(ParserW::peekChar(cursor_)))
        return e;
    ParserW::TokenView op;
    if (!parser_.getTokenView(op, nullptr, cursor_, 1, errors_)) {
        e->tail = compiled::Tail::Fails;
        e->error = captured();
        return e;
    }
    e->opText = span(op);
    const std::optional<compiled::IntOp> kind = integerOperatorOf(op);
    if (!kind) {
        // The token starts like an operator but is none. It goes back to the text, and the tail
        // says that this happened.
        parser_.ungetToken(cursor_);
        e->tail = compiled::Tail::PutBack;
        return e;
    }
    e->tail = compiled::Tail::Operator;
    e->op = *kind;
    // There is no precedence: all that follows becomes the right side, so 2 * 3 + 4 is grouped as
    // 2 * (3 + 4).
    e->right = compileInteger();
    return e;
}

// The name is either one written token or a string expression in parentheses; a quoted "(" is a
// name, not the start of an expression. False means the text cannot be read further, and name
// holds whatever reason was found.
bool ProgramCompiler::compileVariableName(compiled::VarName &name, bool integer)
{
    unsigned flags = 0;
    ParserW::TokenView token;
    if (!parser_.getTokenView(token, &flags, cursor_, 0, errors_)) {
        name.kind = compiled::VarName::Fails;
        name.error = captured();
        return false;
    }
    if ((flags & TOKEN_QUOTED) || !token.is(u"(")) {
        name.kind = compiled::VarName::Written;
        name.written = program_.name(token.units, token.length);
        return true;
    }
    name.kind = compiled::VarName::Computed;
    name.computed = compileString();
    if (failed())
        return false;
    // Whether a computed name is empty shows when the program runs, so its error is prepared here.
    // Reporting it sets the shared error store, and the state is put back so that compiling can go
    // on.
    if (integer) {
        // The error of an empty name is found where the expression ends.
        const State after = state();
        parser_.reportError(cursor_, errors_, u"empty variable name found", nullptr, 2008061302, 2);
        name.emptyError = captured();
        setState(after);
    }
    const int close = parser_.expectCloseParen(cursor_, errors_, integer ? u" for integer variable" : u" for string variable");
    name.close = outcome(close);
    return close != 0;
}

const compiled::IntVar *ProgramCompiler::compileIntVariable()
{
    using compiled::IntVar;
    IntVar *v = program_.make<IntVar>();
    if (failed() || !enter())
        return v;
    Leave leaving{*this};
    if (!compileVariableName(v->name, true))
        return v;
    // Neither character can begin something that belongs to the variable, so it is left unread for
    // the surrounding expression and the variable is a plain read.
    const char16_t next = ParserW::peekChar(cursor_);
    if (next == u')' || next == u'<') {
        v->form = next == u')' ? IntVar::ReadBeforeParen : IntVar::ReadBeforeLess;
        return v;
    }
    unsigned flags = 0;
    ParserW::TokenView op;
    if (!parser_.getTokenView(op, &flags, cursor_, 1, errors_)) {
        v->form = IntVar::OperatorFails;
        v->error = captured();
        return v;
    }
    // Which forms keep the token they read and which put it back decides where the next read
    // starts. The string variable method differs in some of these cases, so neither can be changed
    // to match the other without moving later reads.
    if (flags & TOKEN_QUOTED) {
        v->form = IntVar::QuotedOperator;
        return v;
    }
    if (op.is(u"(")) {
        // Every run records the error (worded with the name it has then).
        v->form = IntVar::CallError;
        fail();
        return v;
    }
    if (op.is(u"=")) {
        v->form = IntVar::Assign;
        v->value = compileInteger();
        return v;
    }
    // A comparison is the business of the enclosing compileInteger, which finds the operator again
    // once it is put back.
    if (op.is(u"==")) {
        parser_.ungetToken(cursor_);
        v->form = IntVar::Compare;
        return v;
    }
    if (op.is(u"++") || op.is(u"--")) {
        v->form = op.is(u"++") ? IntVar::Increment : IntVar::Decrement;
        return v;
    }
    if (op.is(u"[")) {
        v->form = IntVar::Indexed;
        v->index = compileInteger();
        if (failed())
            return v;
        const int bracket = parser_.expectCloseBracket(cursor_, errors_, u" for array index");
        v->bracket = outcome(bracket);
        if (!bracket)
            return v;
        if (!parser_.getTokenView(op, &flags, cursor_, 1, errors_)) {
            v->indexForm = IntVar::IndexOperatorFails;
            v->error = captured();
            return v;
        }
        if (flags & TOKEN_QUOTED) {
            v->indexForm = IntVar::IndexQuoted;
            return v;
        }
        if (op.is(u"=")) {
            v->indexForm = IntVar::IndexAssign;
            v->value = compileInteger();
            return v;
        }
        // This includes ==, which is a token different from = and is therefore read again as an
        // operator by the caller.
        parser_.ungetToken(cursor_);
        v->indexForm = IntVar::IndexRead;
        return v;
    }
    parser_.ungetToken(cursor_);
    v->form = IntVar::PutBack;
    return v;
}

const compiled::StrVar *ProgramCompiler::compileStrVariable()
{
    using compiled::StrVar;
    // Unlike the integer form, there is no early look at the next character: a token is read after
    // the name and put back if it is not an assignment, a step or an index.
    StrVar *v = program_.make<StrVar>();
    if (failed() || !enter())
        return v;
    Leave leaving{*this};
    if (!compileVariableName(v->name, false))
        return v;
    unsigned flags = 0;
    ParserW::TokenView op;
    if (!parser_.getTokenView(op, &flags, cursor_, 1, errors_)) {
        v->form = StrVar::OperatorFails;
        v->error = captured();
        return v;
    }
    if (flags & TOKEN_QUOTED) {
        // Every run records that the name is undefined.
        v->form = StrVar::QuotedOperator;
        fail();
        return v;
    }
    if (op.is(u"=")) {
        v->form = StrVar::Assign;
        v->value = compileString();
        return v;
    }
    if (op.is(u"++") || op.is(u"--")) {
        v->form = op.is(u"++") ? StrVar::Increment : StrVar::Decrement;
        return v;
    }
    if (op.is(u"[")) {
        v->form = StrVar::Indexed;
        v->index = compileInteger();
        if (failed())
            return v;
        const int bracket = parser_.expectCloseBracket(cursor_, errors_, u" for array index");
        v->bracket = outcome(bracket);
        if (!bracket)
            return v;
        if (!parser_.getTokenView(op, &flags, cursor_, 1, errors_)) {
            v->indexForm = StrVar::IndexOperatorFails;
            v->error = captured();
            return v;
        }
        if (flags & TOKEN_QUOTED) {
            parser_.ungetToken(cursor_);
            v->indexForm = StrVar::IndexQuoted;
            return v;
        }
        if (op.is(u"=")) {
            v->indexForm = StrVar::IndexAssign;
            v->value = compileString();
            return v;
        }
        parser_.ungetToken(cursor_);
        v->indexForm = StrVar::IndexRead;
        return v;
    }
    // A plus sign comes through here, and compileString then finds it as its own operator.
    parser_.ungetToken(cursor_);
    v->form = StrVar::PutBack;
    return v;
}

const compiled::StrExpr *ProgramCompiler::compileString()
{
    using compiled::StrExpr;
    StrExpr *e = program_.make<StrExpr>();
    if (failed() || !enter())
        return e;
    Leave leaving{*this};
    if (ParserW::nextIsDollar(cursor_)) {
        e->kind = StrExpr::Variable;
        e->variable = compileStrVariable();
    } else {
        unsigned flags = 0;
        ParserW::TokenView token;
        if (!parser_.getTokenView(token, &flags, cursor_, 0, errors_)) {
            e->kind = StrExpr::Fails;
            e->error = captured();
            return e;
        }
        e->text = span(token);
        // Text is the starting assumption: an unquoted word that is not a known name stands for
        // itself. Quoted tokens skip the lookup, so a built-in's name in quotes stays plain text.
        e->kind = StrExpr::Text;
        if (!(flags & TOKEN_QUOTED)) {
            scratch_.setStringAndStringLength(token.units, int(token.length));
            if (const StringName *named = findStringName(scratch_.getString())) {
                switch (named->kind) {
                case StringName::TagName: e->kind = StrExpr::TagName; break;
                case StringName::AttributeName: e->kind = StrExpr::AttributeName; break;
                case StringName::AttributeValue: e->kind = StrExpr::AttributeValue; break;
                case StringName::BuiltIn:
                    e->kind = StrExpr::Builtin;
                    e->call = compileCall(named->id, Result::String);
                    break;
                }
            } else if (token.is(u"(")) {
                e->kind = StrExpr::Paren;
                e->inner = compileString();
                if (!failed())
                    e->close = outcome(parser_.expectCloseParen(cursor_, errors_, u" for string expression"));
            }
        }
    }
    // A slot is given to a node that is a single literal. It is dropped again below if a plus
    // follows, because the node then stands for more than its own text.
    if (e->kind == StrExpr::Text && !failed())
        e->memo = compiled::nextMemoSlot();
    if (failed() || !ParserW::peekPlus(cursor_))
        return e;
    ParserW::TokenView op;
    if (!parser_.getTokenView(op, nullptr, cursor_, 1, errors_)) {
        e->tail = compiled::Tail::Fails;
        e->error = captured();
        return e;
    }
    if (!op.is(u"+")) {
        parser_.ungetToken(cursor_);
        e->tail = compiled::Tail::PutBack;
        return e;
    }
    e->tail = compiled::Tail::Operator;
    e->memo = 0;
    // Each plus adds a level of nesting: a + b + c becomes a + (b + c), so a very long
    // concatenation can reach the nesting limit.
    e->right = compileString();
    return e;
}

// Variables in a floating point expression, with a prefix or bare, are compiled as integer
// variables. Numbers, parentheses, built-ins and operators follow the pattern of compileInteger.
const compiled::FloatExpr *ProgramCompiler::compileFloat()
{
    using compiled::FloatExpr;
    FloatExpr *e = program_.make<FloatExpr>();
    if (failed() || !enter())
        return e;
    Leave leaving{*this};
    ParserW::TokenView token;
    if (!parser_.getTokenView(token, nullptr, cursor_, 0, errors_)) {
        e->kind = FloatExpr::Fails;
        e->error = captured();
        return e;
    }
    scratch_.setStringAndStringLength(token.units, int(token.length));
    const char16_t first = token.first();
    if (token.is(u"(")) {
        e->kind = FloatExpr::Paren;
        e->inner = compileFloat();
        if (!failed())
            e->close = outcome(parser_.expectCloseParen(cursor_, errors_, u" for floating point expression"));
    } else if (token.is(u"$") || token.is(u"#")) {
        e->kind = FloatExpr::Variable;
        e->variable = compileIntVariable();
    } else if (isDigitUnit(first) || first == u'-' || first == u'.') {
        e->kind = FloatExpr::Number;
        e->value = floatPrefixValue(scratch_.getString());
    } else if (!isLetterUnit(first)) {
        errors_.setError(98090101, u"bad token '%s' in floating point expression", scratch_.getString());
        e->kind = FloatExpr::Fails;
        e->error = captured();
        return e;
    } else if (const BuiltInId id = findFloatName(scratch_.getString()); id != BuiltInId::None) {
        e->kind = FloatExpr::Builtin;
        e->call = compileCall(id, Result::Float);
    } else {
        parser_.ungetToken(cursor_);
        e->kind = FloatExpr::Variable;
        e->variable = compileIntVariable();
    }
    if (failed() || (cursor::flags(cursor_) & TOKEN_AT_END))
        return e;
    // There is no early look at the next character here: any token is read, and one that is not an
    // operator is put back.
    ParserW::TokenView op;
    if (!parser_.getTokenView(op, nullptr, cursor_, 1, errors_)) {
        e->tail = compiled::Tail::Fails;
        e->error = captured();
        return e;
    }
    const std::optional<compiled::FloatOp> kind = floatOperatorOf(std::u16string_view(op.units, op.length));
    if (!kind) {
        parser_.ungetToken(cursor_);
        e->tail = compiled::Tail::PutBack;
        return e;
    }
    e->tail = compiled::Tail::Operator;
    e->op = *kind;
    // The right side takes all that is left, so 1 - 2 - 3 is grouped as 1 - (2 - 3), which is 2
    // and not -4.
    e->right = compileFloat();
    return e;
}

const compiled::LocExpr *ProgramCompiler::compileLocation()
{
    using compiled::LocExpr;
    LocExpr *e = program_.make<LocExpr>();
    if (failed() || !enter())
        return e;
    Leave leaving{*this};
    ParserW::TokenView token;
    if (!parser_.getTokenView(token, nullptr, cursor_, 0, errors_)) {
        e->kind = LocExpr::Fails;
        e->error = captured();
        return e;
    }
    scratch_.setStringAndStringLength(token.units, int(token.length));
    // Locations have no operators, so the node is finished after the closing parenthesis, or after
    // the built-in's call below.
    if (token.is(u"(")) {
        e->kind = LocExpr::Paren;
        e->inner = compileLocation();
        if (!failed())
            e->close = outcome(parser_.expectCloseParen(cursor_, errors_, u" for location expression"));
        return e;
    }
    if (const BuiltInId id = findLocationName(scratch_.getString()); id != BuiltInId::None) {
        e->kind = LocExpr::Builtin;
        e->call = compileCall(id, Result::Location);
        return e;
    }
    errors_.setError(98090301, u"bad token '%s' in location expression", scratch_.getString());
    e->kind = LocExpr::Fails;
    e->error = captured();
    return e;
}

// Finds every way a built-in can read its arguments by running its handler once per list of
// choices, from the same entry state. The handler's results are thrown away; what counts is the
// events the recorder adds to the call and the place where each successful run ends. The compile
// then goes on from the first such place.
const compiled::Call *ProgramCompiler::compileCall(BuiltInId id, Result result)
{
    compiled::Call *call = program_.make<compiled::Call>();
    call->id = id;
    CallRecorder recorder(*this, *call);
    const State entry = state();
    std::vector<std::vector<bool>> work{{}};
    std::vector<compiled::Place> places;
    State first{};
    size_t runs = 0;
    StrStoreW text;
    SpecificLocationW location;
    while (!work.empty()) {
        // Guards against choices that multiply: 12 independent ones make 4096 runs, which still
        // fits, and a thirteenth would double that. On giving up, the places found so far are
        // still used below.
        if (++runs > kMaxCallPaths) {
            cannotFollow();
            break;
        }
        std::vector<bool> choices = std::move(work.back());
        work.pop_back();
        setState(entry);
        recorder.begin(std::move(choices));
        CompileSource source(*this, recorder);
        switch (result) {
        case Result::Integer: handlers_.integerBuiltIn(id, source); break;
        case Result::String: handlers_.stringBuiltIn(id, source, text); break;
        case Result::Float: handlers_.floatBuiltIn(id, source); break;
        case Result::Location: handlers_.locationBuiltIn(id, source, location); break;
        }
        // A failed run gives no place to go on from, but its error is already in its last events.
        if (!failed() && std::find(places.begin(), places.end(), place()) == places.end()) {
            if (places.empty())
                first = state();
            places.push_back(place());
        }
        // The newest list is run first: with {true} and {false, true} queued, {false, true} comes
        // next.
        for (std::vector<bool> &other : recorder.takeAlternatives())
            work.push_back(std::move(other));
    }
    // No way of reading the arguments succeeds, so the enclosing expression must stop as well.
    if (places.empty()) {
        setState(entry);
        fail();
        return call;
    }
    // Later text would have to be compiled from more than one position, which a single node cannot
    // express.
    if (places.size() > 1)
        cannotFollow();
    setState(first);
    return call;
}

// Compiles a list of strings of any length. At each point between items it tries, from the same
// state, the reads a run may make there: a required comma, an optional comma, the closing
// parenthesis, and a skip to the close. For the text ", a, b)" it makes three boundaries: before
// a, before b, and one at the parenthesis without an item.
const compiled::TextList *ProgramCompiler::compileTexts(const char16_t *context)
{
    compiled::TextList *list = program_.make<compiled::TextList>();
    State at = state();
    std::vector<compiled::Place> places;
    State first{};
    // Notes a distinct place where the list can end and keeps the full state of the first one,
    // from which compiling goes on.
    auto exitHere = [&] {
        if (std::find(places.begin(), places.end(), place()) != places.end())
            return;
        if (places.empty())
            first = state();
        places.push_back(place());
    };
    for (;;) {
        compiled::TextList::Boundary b;
        setState(at);
        const int required = parser_.expectComma(cursor_, errors_, context);
        b.required = outcome(required);
        const uint32_t afterRequired = cursor::pos(cursor_);
        setState(at);
        b.optional = ParserW::nextIsComma(cursor_);
        const State afterOptional = state();
        setState(at);
        const int close = parser_.expectCloseParen(cursor_, errors_, context);
        b.close = outcome(close);
        if (close)
            exitHere();
        setState(at);
        parser_.skipToClose(cursor_, errors_, u'(', u')');
        b.skip = outcome(!failed());
        if (!failed())
            exitHere();
        // No comma of either kind stands here, so the list ends; the boundary is still stored,
        // because it holds how the close and the skip went.
        if (!required && !b.optional) {
            list->boundaries.push_back(b);
            break;
        }
        // One item is compiled for both kinds of comma, which is right only if both leave the
        // cursor at the same position.
        if (required && b.optional && afterRequired != afterOptional.position)
            cannotFollow();
        setState(at);
        if (b.optional)
            setState(afterOptional);
        else
            parser_.expectComma(cursor_, errors_, context);
        b.item = compileString();
        list->boundaries.push_back(b);
        // The boundary with the failed item is already stored, so a run that gets this far meets
        // the recorded error.
        if (failed())
            break;
        at = state();
    }
    if (places.empty()) {
        fail();
        return list;
    }
    // Closing after the last item and skipping from an earlier one should end behind the same
    // parenthesis; if they do not, the text after the list has no single start.
    if (places.size() > 1)
        cannotFollow();
    setState(first);
    return list;
}
