// The compiled form of a configuration program: its text read once by the
// program compiler (ProgramCompiler.h) into a tree of statements and
// expressions whose every decision the text alone makes is already taken:
// tokens read, names looked up (built-ins to their ids, constants to their
// values), punctuation found or its error worded, statements skipped. What
// is left for a run is what depends on values: the interpreter walks the
// tree as it would read the text, and gives the same results, errors (with
// their texts) and statement counts.
//
// Reading a text can leave it in more than one place: a statement is run or
// skipped, and where reading goes on after it follows. A statement therefore
// has a list of exits, each a place in the text with the statement compiled
// there; a run answers which exit it took. An expression or a built-in call
// has one place after it; a text where that is not so (a list skipped to a
// parenthesis its reading would not close, possible only with a comment or
// an escaped backslash in the skipped part) is run by reading it, as the
// program's readsText says.
//
// A Program owns every node of its tree, its text and its error texts; nodes
// point into it and live as long as it does. Programs are made by the
// compiler and never change afterwards.
#pragma once

#include "engine/interpreter/BuiltInIds.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace compiled {

// An error the text holds, worded as reading it words it.
struct StaticError {
    int number = 0;
    std::u16string message;
};

// What an expected character, a token read or a skip met: nothing wrong, or
// the error it records.
struct Outcome {
    const StaticError *error = nullptr;
    bool ok() const { return error == nullptr; }
};

// A piece of the program's text: a token, a literal.
struct Span {
    const char16_t *units = u"";
    uint32_t length = 0;
};

// Where reading stands: the read position, and whether the last token read
// ended the text.
struct Place {
    uint32_t position = 0;
    bool atEnd = false;
    bool operator==(const Place &other) const = default;
};

struct IntExpr;
struct StrExpr;
struct FloatExpr;
struct LocExpr;
struct Call;
struct Stmt;

// A variable's name: a token written out, or a string expression in
// parentheses.
struct VarName {
    enum Kind : uint8_t { Written, Computed, Fails } kind = Written;
    // Written: zero-terminated, owned by the program.
    const char16_t *written = u"";
    const StrExpr *computed = nullptr;
    // Computed: the error of an empty computed integer-variable name, and
    // the closing parenthesis after the expression.
    const StaticError *emptyError = nullptr;
    Outcome close;
    // Fails: the name's token cannot be read.
    const StaticError *error = nullptr;
};

// "#" name ... (also a bare name in an integer expression).
struct IntVar {
    VarName name;
    enum Form : uint8_t {
        ReadBeforeParen, // ")" follows: read, undefined 2009101300
        ReadBeforeLess,  // "<" follows: read, undefined 2009101301
        OperatorFails,   // the token after the name cannot be read
        QuotedOperator,  // a quoted text follows: 0, no error
        CallError,       // "(": error 98120701
        Assign,          // "=" value
        Compare,         // "==": put back, read, undefined 2008061301
        Increment,
        Decrement,
        Indexed,         // "[" index "]" ...
        PutBack,         // anything else: put back, read, undefined 2008061300
    } form = PutBack;
    enum IndexForm : uint8_t { IndexOperatorFails, IndexQuoted, IndexAssign, IndexRead } indexForm = IndexRead;
    const StaticError *error = nullptr;
    const IntExpr *value = nullptr;
    const IntExpr *index = nullptr;
    Outcome bracket;
};

// "$" name ...
struct StrVar {
    VarName name;
    enum Form : uint8_t { OperatorFails, QuotedOperator, Assign, Increment, Decrement, Indexed, PutBack } form = PutBack;
    enum IndexForm : uint8_t { IndexOperatorFails, IndexQuoted, IndexAssign, IndexRead } indexForm = IndexRead;
    const StaticError *error = nullptr;
    const StrExpr *value = nullptr;
    const IntExpr *index = nullptr;
    Outcome bracket;
};

enum class IntOp : uint8_t { Eq, Ne, Lt, Le, Gt, Ge, And, Or, BitAnd, BitOr, Add, Sub, Mul, Div };

// What follows a term of an expression: nothing (the text ends, or no
// operator character stands there), an operator token that cannot be read,
// one that is no operator (put back), or an operator and the right side.
enum class Tail : uint8_t { None, Fails, PutBack, Operator };

struct IntExpr {
    enum Kind : uint8_t {
        // "#" or "$" and the variable; a bare name read as a variable.
        Variable,
        BareVariable,
        Fails,
        Not,
        Paren,
        Negate,
        Number,
        DocTypeFlags,
        Html4,
        Xhtml,
        Xhtml11,
        Html5,
        HttpHeaders,
        HttpsRequested,
        AttributeIndex,
        AttributeHasEqual,
        AttributeCount,
        Builtin,
    } kind = Number;
    Tail tail = Tail::None;
    IntOp op = IntOp::Eq;
    int32_t value = 0;
    const StaticError *error = nullptr;
    // The term's and the operator's texts, for the exception messages.
    Span term;
    Span opText;
    Outcome close;
    const IntExpr *inner = nullptr;
    const IntExpr *right = nullptr;
    const IntVar *variable = nullptr;
    const Call *call = nullptr;
};

struct StrExpr {
    enum Kind : uint8_t { Variable, Fails, Text, TagName, AttributeName, AttributeValue, Builtin, Paren } kind = Text;
    // Text: the value. TagName, AttributeName, AttributeValue: the name, its
    // own value where it is not recognised. Builtin: the name.
    Span text;
    Tail tail = Tail::None;
    const StaticError *error = nullptr;
    const StrVar *variable = nullptr;
    const Call *call = nullptr;
    const StrExpr *inner = nullptr;
    Outcome close;
    const StrExpr *right = nullptr;
    // A text whose value is always its own (Text without a "+"): the slot
    // of its tag-range memo (nextMemoSlot), so that a check asking about the
    // name tag after tag finds its range without hashing it. 0 for none.
    uint32_t memo = 0;
};

// Memo slots are numbered across every program of the process, from 1, so
// that the interpreters keeping the memos never mistake one text for another
// (a program may be dropped and its place taken by another's).
uint32_t nextMemoSlot();

enum class FloatOp : uint8_t { Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div };

struct FloatExpr {
    enum Kind : uint8_t { Fails, Paren, Variable, Number, Builtin } kind = Number;
    Tail tail = Tail::None;
    FloatOp op = FloatOp::Eq;
    double value = 0;
    const StaticError *error = nullptr;
    Outcome close;
    const FloatExpr *inner = nullptr;
    const FloatExpr *right = nullptr;
    const IntVar *variable = nullptr;
    const Call *call = nullptr;
};

struct LocExpr {
    enum Kind : uint8_t { Fails, Paren, Builtin } kind = Fails;
    const StaticError *error = nullptr;
    Outcome close;
    const LocExpr *inner = nullptr;
    const Call *call = nullptr;
};

// The texts a check reads one by one from its argument list as it goes
// (CheckTextSource): for each boundary k (k texts read), what a required
// comma, an optional one, the closing parenthesis and a skip to it meet
// there, and the text after the comma.
struct TextList {
    struct Boundary {
        Outcome required;
        bool optional = false;
        Outcome close;
        Outcome skip;
        const StrExpr *item = nullptr;
    };
    std::vector<Boundary> boundaries;
};

// One reading operation of a built-in's handler as the compiler met it.
enum class Op : uint8_t {
    Open,
    Close,
    Comma,
    NextIsComma,
    Token,
    Integer,
    String,
    Float,
    Location,
    SkipToClose,
    Decide,
    Texts,
};

struct Event {
    Op op = Op::Open;
    // Lookaheads: what they answered. Token: the token's flags.
    bool result = false;
    unsigned flags = 0;
    Outcome outcome;
    // Decide: where reading goes on for false and true.
    uint32_t next[2] = {0, 0};
    // Token: the token's text.
    Span token;
    const IntExpr *integer = nullptr;
    const StrExpr *string = nullptr;
    const FloatExpr *real = nullptr;
    const LocExpr *location = nullptr;
    const TextList *texts = nullptr;
};

// A built-in's call: the events its handler meets, in the order of one run.
// A Decide event branches: its handler chose by a value the text does not
// tell, and every choice has its events.
struct Call {
    BuiltInId id = BuiltInId::None;
    std::vector<Event> events;
};

struct Stmt;

// Where a statement left reading, and the statement compiled there (for the
// loops of a program and of a block).
struct StmtExit {
    Place place;
    const Stmt *next = nullptr;
};

// A skip over a statement: where it ends, or its error.
struct Skip {
    Outcome outcome;
    // The exit of the statement that skips, when the skip ends it.
    uint16_t exit = 0;
};

// After the statement an if runs or skips: no else, a word that is no else
// (put back), or else with its statement skipped or run.
struct ElsePart {
    enum Kind : uint8_t { None, NotElse, SkipElse, RunElse } kind = None;
    uint16_t exit = 0;
    Skip skip;
    const Stmt *statement = nullptr;
    // RunElse: the if's exit for each exit of the else statement.
    std::vector<uint16_t> exits;
};

struct IfNode {
    const IntExpr *condition = nullptr;
    const Stmt *then = nullptr;
    // By exit of then.
    std::vector<ElsePart> afterThen;
    Outcome skipThen;
    ElsePart afterSkip;
};

struct WhileNode {
    const IntExpr *condition = nullptr;
    const Stmt *body = nullptr;
    Skip skip;
};

struct DoNode {
    const Stmt *body = nullptr;
    struct Tail {
        Outcome word; // the token after the body cannot be read, or is no while
        const IntExpr *condition = nullptr;
        uint16_t exit = 0;
    };
    // By exit of the body.
    std::vector<Tail> tails;
};

struct ForNode {
    Outcome open;
    const Stmt *init = nullptr;
    struct Rest {
        const IntExpr *condition = nullptr;
        Outcome semicolon;
        bool hasStep = false;
        Outcome stepSkip;
        const Stmt *step = nullptr;
        const Stmt *body = nullptr;
        Skip skip;
    };
    // By exit of init (one when there is none).
    std::vector<Rest> rests;
};

struct BlockNode {
    const Stmt *first = nullptr;
    // The "}" statements that end the block, and the block's exit for each.
    std::vector<const Stmt *> ends;
    std::vector<uint16_t> exits;
};

struct FunctionCallNode {
    const StrExpr *name = nullptr;
    Outcome open;
    Outcome close;
};

struct Stmt {
    enum Kind : uint8_t {
        BlockEnd,
        EndOfText,
        Empty,
        Fails,
        Block,
        If,
        While,
        Do,
        For,
        BuiltIn,
        FunctionCall,
        StringVariable,
        IntegerVariable,
    } kind = Empty;
    // A built-in whose exceptions pass the dispatcher's site of the
    // r-statements.
    bool guarded = false;
    // The statement's first token, for the exception messages.
    Span token;
    const StaticError *error = nullptr;
    std::vector<StmtExit> exits;
    const Call *call = nullptr;
    const IntVar *intVar = nullptr;
    const StrVar *strVar = nullptr;
    const FunctionCallNode *function = nullptr;
    const IfNode *ifNode = nullptr;
    const WhileNode *whileNode = nullptr;
    const DoNode *doNode = nullptr;
    const ForNode *forNode = nullptr;
    const BlockNode *block = nullptr;
};

// A configuration function: "(" ")" after its name, then its body.
struct Function {
    Outcome open;
    Outcome close;
    const Stmt *body = nullptr;
};

// A program text compiled, or a functions text with its functions.
class Program {
public:
    explicit Program(std::u16string text) : source(std::move(text)) {}
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    const std::u16string source;
    // The first statement of a program run; null for a functions text.
    const Stmt *first = nullptr;
    // The text is run by reading it (see above).
    bool readsText = false;
    // The functions, by the position after their names.
    std::map<uint32_t, const Function *> functions;

    template <class T>
    T *make()
    {
        auto node = std::make_unique<Holder<T>>();
        T *made = &node->value;
        nodes_.push_back(std::move(node));
        return made;
    }
    const StaticError *error(int number, std::u16string message)
    {
        errors_.push_back({number, std::move(message)});
        return &errors_.back();
    }
    // A zero-terminated copy of a text, kept as long as the program.
    const char16_t *name(const char16_t *units, size_t length)
    {
        names_.emplace_back(units, length);
        return names_.back().c_str();
    }
    Span span(uint32_t offset, uint32_t length) const { return {source.data() + offset, length}; }
    size_t nodeCount() const { return nodes_.size(); }

private:
    struct Node {
        virtual ~Node() = default;
    };
    template <class T>
    struct Holder : Node {
        T value;
    };
    std::vector<std::unique_ptr<Node>> nodes_;
    std::deque<StaticError> errors_;
    std::deque<std::u16string> names_;
};

}
