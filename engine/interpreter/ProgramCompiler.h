// ProgramCompiler: reads a program text once, as the interpreter's reading
// routines would read it on every run, and makes its compiled form
// (CompiledProgram.h). It follows the reading routines step by step with the
// same tokenizer on its own cursor: where a run would decide by the text (a
// token, a name, a missing parenthesis, a statement skipped), the compiler
// decides now and keeps the outcome, with the error's number and text worded
// as the run would word it; where a run would decide by a value, the
// compiler keeps both ways. A built-in's handler reads its arguments from a
// CompileSource, so the compiler meets the arguments exactly as the handler
// reads them (BuiltInSources.h).
//
// Statements are compiled where reading can reach them: from the start of a
// program, after each statement and inside each compound one, each place
// once. The compiler counts nesting as a run does, so that a text nested
// deeper than a run allows is compiled no deeper.
//
// A compiler lives for one compile; it owns the program it makes until it
// hands it over.
#pragma once

#include "engine/interpreter/BuiltInIds.h"
#include "engine/interpreter/CompiledProgram.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/interpreter/ParserW.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CallRecorder;

class ProgramCompiler {
public:
    // A program run from its first statement.
    static std::unique_ptr<compiled::Program> compileProgram(std::u16string text);
    // A functions text with a function after each position given (the
    // positions the function index finds).
    static std::unique_ptr<compiled::Program> compileFunctions(std::u16string text,
                                                               const std::vector<int> &positions);
    // One more function of a functions program.
    static const compiled::Function *compileFunction(compiled::Program &functions, uint32_t position);
    // A text read as one integer, string, floating-point or location
    // expression from its start: what a developer tool and the tests ask.
    enum class Expression { Integer, String, Float, Location };
    static std::unique_ptr<compiled::Program> compileExpression(std::u16string text, Expression kind,
                                                                const void **root);

private:
    friend class CompileSource;
    friend class CallRecorder;

    explicit ProgramCompiler(compiled::Program &program);

    // Where reading stands, as a run's cursor keeps it.
    struct State {
        uint32_t position = 0;
        unsigned flags = 0;
        uint32_t tokenStart = 0;
        bool failed = false;
    };
    State state() const;
    void setState(const State &state);
    void setPlace(const compiled::Place &place);
    compiled::Place place() const;
    bool failed() const { return errors_.hasError(); }
    // Marks the reading as failed: every run that reads on to here records
    // an error, worded by the runtime.
    void fail();
    void clearFailure() { errors_ = ErrorStoreW(); }
    // The error the last reading operation recorded, kept by the program.
    const compiled::StaticError *captured();
    compiled::Outcome outcome(int answer) { return answer ? compiled::Outcome{} : compiled::Outcome{captured()}; }
    compiled::Span span(const ParserW::TokenView &view) const;
    // The text gave reading more than one way on where the compiled form can
    // follow only one.
    void cannotFollow() { followsText_ = false; }

    const compiled::Function *functionAt(uint32_t position);
    // Statements; each at the nesting depth a run reaches it with.
    compiled::Stmt *statementAt(uint32_t position);
    void compileStatement(compiled::Stmt &statement);
    void compileBlock(compiled::Stmt &statement);
    void compileIf(compiled::Stmt &statement);
    void compileWhile(compiled::Stmt &statement);
    void compileDo(compiled::Stmt &statement);
    void compileFor(compiled::Stmt &statement);
    compiled::ForNode::Rest compileForRest(compiled::Stmt &statement);
    compiled::ElsePart compileElse(compiled::Stmt &statement, bool conditionTrue);
    compiled::Skip compileSkip(compiled::Stmt &statement);
    // Makes the next statements of the chain of statements that follows
    // first (a block's, or a program's).
    void followChain(compiled::Stmt *first, std::vector<const compiled::Stmt *> *ends);
    uint16_t addExit(compiled::Stmt &statement, const compiled::Place &place);
    uint16_t addExit(compiled::Stmt &statement) { return addExit(statement, place()); }

    // Expressions and variables, each leaving the cursor where a run would.
    const compiled::IntExpr *compileInteger();
    const compiled::StrExpr *compileString();
    const compiled::FloatExpr *compileFloat();
    const compiled::LocExpr *compileLocation();
    const compiled::IntVar *compileIntVariable();
    const compiled::StrVar *compileStrVariable();
    bool compileVariableName(compiled::VarName &name, bool integer);
    enum class Result { Integer, String, Float, Location };
    const compiled::Call *compileCall(BuiltInId id, Result result);
    const compiled::TextList *compileTexts(const char16_t *context);
    // Entered where a run enters a level of nesting; false (reading failed)
    // where a run would be refused.
    bool enter();
    void leave() { --depth_; }
    // Leaves the level entered, however the compiling of it ends.
    struct Leave {
        ProgramCompiler &compiler;
        ~Leave() { compiler.leave(); }
    };

    compiled::Program &program_;
    StrStoreExW cursor_;
    ErrorStoreW errors_;
    ParserW parser_;
    // The handlers run in it while they read their arguments; it does no
    // work.
    InterpreterW handlers_;
    int depth_ = 0;
    bool followsText_ = true;
    std::map<std::pair<uint32_t, int>, compiled::Stmt *> statements_;
    StrStoreW scratch_;
};
