// Where a built-in's handler reads its arguments. Each handler is one
// template over its source, so that the same code reads a call in three
// ways:
// - TextSource reads the program text at the cursor (the interpreter that
//   reads text, for a text the compiled form cannot follow);
// - CompileSource, while a program is compiled, reads the text and records
//   every reading operation with what it met (ProgramCompiler.h); values are
//   not known then, so the handler does no work (kRuns is false) and the
//   choices it makes by a value (decide) are explored one by one;
// - RunSource replays what was recorded, evaluating the compiled argument
//   expressions, and the handler does its work.
// A source borrows the interpreter, the error holder and what it reads.
//
// The operations answer as the parser's and the interpreter's own do: an
// expected character 1 or 0 (with the error recorded), a lookahead true or
// false, an expression its value. Once an error is recorded they read
// nothing more; a handler only tests failed() and returns.
#pragma once

#include "engine/interpreter/CheckTexts.h"
#include "engine/interpreter/CompiledProgram.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/interpreter/ParserW.h"
#include "util/ErrorStoreW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <stdexcept>

class CallRecorder;
class ProgramCompiler;

class TextSource {
public:
    static constexpr bool kRuns = true;

    TextSource(InterpreterW &interpreter, StrStoreExW &cursor, ErrorStoreW &errors)
        : in_(interpreter), c_(cursor), errors_(errors)
    {
    }

    bool failed() const { return errors_.hasError(); }
    ErrorStoreW &errors() { return errors_; }
    // A condition the handler needs before it reads (its program types, a
    // store it works on); false makes it record its error and return.
    bool allowed(bool condition) const { return condition; }
    bool decide(bool value) { return value; }

    int open(const char16_t *context) { return in_.parser.expectOpenParen(c_, errors_, context); }
    int close(const char16_t *context) { return in_.parser.expectCloseParen(c_, errors_, context); }
    int comma(const char16_t *context) { return in_.parser.expectComma(c_, errors_, context); }
    bool nextIsComma() { return ParserW::nextIsComma(c_); }
    int token(StrStoreW &out, unsigned *flags) { return in_.parser.getToken(out, flags, c_, 0, errors_); }
    void unget() { in_.parser.ungetToken(c_); }
    int integer() { return in_.getInteger(c_, errors_); }
    void string(StrStoreW &out) { in_.getString(out, c_, errors_); }
    double real() { return in_.getFloat(c_, errors_); }
    void location(SpecificLocationW &out) { in_.getLocationExpression(out, c_, errors_); }
    void skipToClose() { in_.parser.skipToClose(c_, errors_, u'(', u')'); }
    // The tag-range memo of the text the last string() read, when one is kept.
    StructureTagRangeMemo *memoOfLastString() { return nullptr; }
    ArgumentTexts texts(const char16_t *context) { return ArgumentTexts(in_, c_, context); }

private:
    InterpreterW &in_;
    StrStoreExW &c_;
    ErrorStoreW &errors_;
};

// The handlers are compiled once for each source.
#define ZEL_INTEGER_BUILTIN(name)                                                                               \
    template int InterpreterW::name(TextSource &);                                                            \
    template int InterpreterW::name(RunSource &);                                                             \
    template int InterpreterW::name(CompileSource &)
#define ZEL_STRING_BUILTIN(name)                                                                                \
    template void InterpreterW::name(TextSource &, StrStoreW &);                                              \
    template void InterpreterW::name(RunSource &, StrStoreW &);                                               \
    template void InterpreterW::name(CompileSource &, StrStoreW &)
#define ZEL_LOCATION_BUILTIN(name)                                                                              \
    template void InterpreterW::name(TextSource &, SpecificLocationW &);                                      \
    template void InterpreterW::name(RunSource &, SpecificLocationW &);                                       \
    template void InterpreterW::name(CompileSource &, SpecificLocationW &)
#define ZEL_FLOAT_BUILTIN(name)                                                                                 \
    template double InterpreterW::name(TextSource &);                                                         \
    template double InterpreterW::name(RunSource &);                                                          \
    template double InterpreterW::name(CompileSource &)

// The texts of a compiled call's argument list (TextList), read as
// ArgumentTexts reads them from the text.
class CompiledArgumentTexts : public CheckTextSource {
public:
    CompiledArgumentTexts(InterpreterW &interpreter, const compiled::TextList *list)
        : in_(interpreter), list_(list)
    {
    }

    bool next(StrStoreW &out, ErrorStoreW &errors, bool required) override;
    void skipRest(ErrorStoreW &errors) override;
    void finish(ErrorStoreW &errors);
    StructureTagRangeMemo *memoOfLast() override { return lastMemo_; }

private:
    const compiled::TextList::Boundary &boundary() const { return list_->boundaries[taken_]; }

    InterpreterW &in_;
    const compiled::TextList *list_;
    size_t taken_ = 0;
    StructureTagRangeMemo *lastMemo_ = nullptr;
};

class RunSource {
public:
    static constexpr bool kRuns = true;

    RunSource(InterpreterW &interpreter, const compiled::Call &call, ErrorStoreW &errors)
        : in_(interpreter), events_(call.events.data()), count_(uint32_t(call.events.size())), errors_(errors)
    {
    }

    bool failed() const { return errors_.hasError(); }
    ErrorStoreW &errors() { return errors_; }
    bool allowed(bool condition) const { return condition; }
    bool decide(bool value)
    {
        if (errors_.hasError())
            return value;
        at_ = take(compiled::Op::Decide).next[value ? 1 : 0];
        return value;
    }

    int open(const char16_t *) { return expected(compiled::Op::Open); }
    int close(const char16_t *) { return expected(compiled::Op::Close); }
    int comma(const char16_t *) { return expected(compiled::Op::Comma); }
    bool nextIsComma() { return !errors_.hasError() && take(compiled::Op::NextIsComma).result; }
    int token(StrStoreW &out, unsigned *flags)
    {
        if (errors_.hasError()) {
            out.setString(u"");
            if (flags)
                *flags = 0;
            return 0;
        }
        const compiled::Event &e = take(compiled::Op::Token);
        if (flags)
            *flags = e.flags;
        if (!e.outcome.ok()) {
            out.setString(u"");
            raise(e.outcome);
            return 0;
        }
        out.setStringAndStringLength(e.token.units, int(e.token.length));
        return 1;
    }
    // Where reading goes on is the compiled form's business.
    void unget() {}
    int integer()
    {
        if (errors_.hasError())
            return 0;
        return in_.evalInteger(*take(compiled::Op::Integer).integer, errors_);
    }
    void string(StrStoreW &out)
    {
        if (errors_.hasError()) {
            out.setString(u"");
            return;
        }
        last_ = take(compiled::Op::String).string;
        in_.evalString(out, *last_, errors_);
    }
    double real()
    {
        if (errors_.hasError())
            return 0;
        return in_.evalFloat(*take(compiled::Op::Float).real, errors_);
    }
    void location(SpecificLocationW &out)
    {
        if (errors_.hasError()) {
            out.reset(0);
            return;
        }
        in_.evalLocation(out, *take(compiled::Op::Location).location, errors_);
    }
    void skipToClose()
    {
        if (!errors_.hasError())
            raise(take(compiled::Op::SkipToClose).outcome);
    }
    StructureTagRangeMemo *memoOfLastString()
    {
        return last_ && !errors_.hasError() ? in_.literalMemo(last_->memo) : nullptr;
    }
    CompiledArgumentTexts texts(const char16_t *)
    {
        if (errors_.hasError())
            return CompiledArgumentTexts(in_, nullptr);
        return CompiledArgumentTexts(in_, take(compiled::Op::Texts).texts);
    }

private:
    const compiled::Event &take(compiled::Op op)
    {
        // The handler reads as it did when it was compiled; anything else is
        // a fault of the compiled form, never of the program.
        if (at_ >= count_ || events_[at_].op != op)
            throw std::logic_error("a compiled call is read out of step with its handler");
        return events_[at_++];
    }
    int expected(compiled::Op op)
    {
        if (errors_.hasError())
            return 0;
        const compiled::Event &e = take(op);
        if (e.outcome.ok())
            return 1;
        raise(e.outcome);
        return 0;
    }
    void raise(const compiled::Outcome &outcome)
    {
        if (!outcome.ok())
            errors_.setError(outcome.error->number, u"%s", outcome.error->message.c_str());
    }

    InterpreterW &in_;
    const compiled::Event *events_;
    uint32_t count_;
    uint32_t at_ = 0;
    ErrorStoreW &errors_;
    // The string read last, for its memo.
    const compiled::StrExpr *last_ = nullptr;
};

// While a program is compiled: the texts a check would read one by one are
// compiled as a list (TextList) when the handler asks for them, and the
// handler reads none of them itself.
class CompilingTexts : public CheckTextSource {
public:
    bool next(StrStoreW &, ErrorStoreW &, bool) override { return false; }
    void finish(ErrorStoreW &) {}
};

class CompileSource {
public:
    static constexpr bool kRuns = false;

    CompileSource(ProgramCompiler &compiler, CallRecorder &recorder) : compiler_(compiler), recorder_(recorder) {}

    bool failed() const;
    ErrorStoreW &errors();
    bool allowed(bool) const { return true; }
    bool decide(bool);

    int open(const char16_t *context);
    int close(const char16_t *context);
    int comma(const char16_t *context);
    bool nextIsComma();
    int token(StrStoreW &out, unsigned *flags);
    void unget();
    int integer();
    void string(StrStoreW &out);
    double real();
    void location(SpecificLocationW &out);
    void skipToClose();
    StructureTagRangeMemo *memoOfLastString() { return nullptr; }
    CompilingTexts texts(const char16_t *context);

private:
    ProgramCompiler &compiler_;
    CallRecorder &recorder_;
};
