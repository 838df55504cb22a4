// The compiled forms of programs run by InterpreterW: statements, control
// flow, expressions and variables, each as the routine that reads its text
// would run it (InterpreterStatements.cpp, InterpreterExpressions.cpp,
// InterpreterVariables.cpp): the same tests of the error flag, the same
// nesting levels, statement counts and pooled buffers, the same exception
// sites.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/CompiledProgram.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterSites.h"
#include "engine/interpreter/LanguageTokens.h"
#include "engine/interpreter/TokenText.h"
#include "platform/NumberText.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

// Turns an outcome stored at compile time into a live error. An outcome that is ok leaves errors
// alone, so callers may pass one without testing it first.
void InterpreterW::raise(ErrorStoreW &errors, const compiled::Outcome &outcome)
{
    // The stored message goes through "%s", so a percent sign inside it is printed and not read as
    // a format.
    if (!outcome.ok())
        errors.setError(outcome.error->number, u"%s", outcome.error->message.c_str());
}

// --- Statements ---

int InterpreterW::runStatement(const compiled::Stmt &s, ErrorStoreW &errors)
{
    // After an error the returned 0 means nothing. Callers test errors before they use the result
    // as an exit index.
    if (errors.hasError())
        return 0;
    // The level is taken before the step is counted, and a refused level short-circuits the test
    // below, so that statement is not counted. The guard lives until the return, so a nested
    // statement runs one level deeper.
    NestingGuard nesting(*this, errors);
    if (!nesting || !countStep(errors))
        return 0;
    try {
        return runCompiledStatement(s, errors);
    } catch (...) {
        // The token text is built on the exception path alone, which keeps the normal run free of
        // the copy.
        StrStoreW token;
        token.setStringAndStringLength(s.token.units, int(s.token.length));
        rethrowAtSiteWithToken(u"2011041297) in InterpreterW::processProgramFunction()", token);
    }
}

int InterpreterW::runCompiledStatement(const compiled::Stmt &s, ErrorStoreW &errors)
{
    using compiled::Stmt;
    // The result is an index into s.exits. Simple statements have the single answer 0, while
    // blocks, ifs and loops report which of their exits was reached.
    switch (s.kind) {
    case Stmt::BlockEnd:
    case Stmt::EndOfText:
    case Stmt::Empty:
        return 0;
    case Stmt::Fails:
        // An error found while compiling is raised when the run arrives at the statement, so a
        // faulty statement in a branch that does not run raises nothing here.
        raise(errors, {s.error});
        return 0;
    case Stmt::Block:
        return runBlock(*s.block, errors);
    case Stmt::If:
        return runIf(*s.ifNode, errors);
    case Stmt::While:
        return runWhile(*s.whileNode, errors);
    case Stmt::Do:
        return runDo(*s.doNode, errors);
    case Stmt::For:
        return runFor(*s.forNode, errors);
    case Stmt::BuiltIn: {
        RunSource source(*this, *s.call, errors);
        // A guarded call adds its own exception site before the one in runStatement. An unguarded
        // one goes straight to the outer site. The built-in's value is dropped in both cases.
        if (!s.guarded) {
            integerBuiltIn(s.call->id, source);
            return 0;
        }
        try {
            integerBuiltIn(s.call->id, source);
        } catch (...) {
            rethrowAtSite(u"2011041315");
        }
        return 0;
    }
    case Stmt::FunctionCall:
        runFunctionCall(*s.function, errors);
        return 0;
    case Stmt::StringVariable: {
        // The value has no reader in a statement, but evaluation needs somewhere to write it. The
        // variable is evaluated for its effect, such as an assignment or a step.
        PooledToken discarded(*this);
        evalStringVariable(discarded.text(), *s.strVar, errors);
        return 0;
    }
    case Stmt::IntegerVariable:
        evalIntVariable(*s.intVar, errors);
        return 0;
    }
    return 0;
}

int InterpreterW::runBlock(const compiled::BlockNode &block, ErrorStoreW &errors)
{
    // The statements form a graph rather than a list: the exit each one returns picks the edge to
    // the next, so one block can reach different end nodes.
    for (const compiled::Stmt *s = block.first;;) {
        const int exit = runStatement(*s, errors);
        if (errors.hasError())
            return 0;
        // The closing brace is itself run as a statement first, so it counts as a step. ends and
        // exits are parallel: with ends {A, B} and exits {0, 1}, arriving at B returns 1. An end
        // that is not listed gives 0.
        if (s->kind == compiled::Stmt::BlockEnd) {
            for (size_t i = 0; i < block.ends.size(); ++i)
                if (block.ends[i] == s)
                    return block.exits[i];
            return 0;
        }
        // The text ran out before the closing brace. This surfaces after the block's earlier
        // statements have run and had their effects.
        if (s->kind == compiled::Stmt::EndOfText) {
            errors.setError(98081408, u"can't find end brace for statement block");
            return 0;
        }
        // The index can be trusted to mean an exit here because the error test above has already
        // filtered out the 0 of a failed statement.
        s = s->exits[size_t(exit)].next;
    }
}

namespace {

// The if's exit after the else part, or -1 when its statement runs.
int elseExit(const compiled::ElsePart &part, ErrorStoreW &errors)
{
    // Exits are indexes from 0 up, which leaves -1 free to say that the caller must run the else
    // statement itself.
    switch (part.kind) {
    case compiled::ElsePart::None:
    case compiled::ElsePart::NotElse:
        return part.exit;
    case compiled::ElsePart::SkipElse:
        // The then statement has already run when passing over the else text fails. The 0 returned
        // looks like a normal exit to runIf, whose caller then finds the error.
        if (!part.skip.outcome.ok()) {
            InterpreterW::raise(errors, part.skip.outcome);
            return 0;
        }
        return part.skip.exit;
    case compiled::ElsePart::RunElse:
        break;
    }
    return -1;
}

}

int InterpreterW::runIf(const compiled::IfNode &node, ErrorStoreW &errors)
{
    // The path taken decides which else part applies. If the then statement leaves by exit 1,
    // afterThen[1] is used, and if that part runs an else statement which returns 0, the if's own
    // exit is part->exits[0].
    try {
        const int condition = evalInteger(*node.condition, errors);
        if (errors.hasError())
            return 0;
        const compiled::ElsePart *part;
        if (condition) {
            const int exit = runStatement(*node.then, errors);
            if (errors.hasError())
                return 0;
            part = &node.afterThen[size_t(exit)];
        } else {
            // Tested when the condition is zero, since that is when the then text has to be passed
            // over. With a true condition this failure is not reported.
            if (!node.skipThen.ok()) {
                raise(errors, node.skipThen);
                return 0;
            }
            part = &node.afterSkip;
        }
        const int exit = elseExit(*part, errors);
        if (exit >= 0)
            return exit;
        const int elseExitIndex = runStatement(*part->statement, errors);
        if (errors.hasError())
            return 0;
        return part->exits[size_t(elseExitIndex)];
    } catch (...) {
        rethrowAtSite(u"2011041248");
    }
}

int InterpreterW::runWhile(const compiled::WhileNode &node, ErrorStoreW &errors)
{
    try {
        // With condition values 1, 1, 0 the body runs twice and the condition three times.
        int condition = evalInteger(*node.condition, errors);
        if (errors.hasError())
            return 0;
        while (condition) {
            // The body's exit is dropped because control goes back to the condition whichever way
            // the body ended.
            runStatement(*node.body, errors);
            if (errors.hasError())
                return 0;
            condition = evalInteger(*node.condition, errors);
            if (errors.hasError())
                return 0;
        }
        // Leaving the loop means passing over the body text once, so the while's exit comes from
        // that skip and not from the last pass. A body that cannot be skipped still runs until the
        // condition turns zero, and the error appears then.
        if (!node.skip.outcome.ok()) {
            raise(errors, node.skip.outcome);
            return 0;
        }
        return node.skip.exit;
    } catch (...) {
        rethrowAtSite(u"2011041271");
    }
}

int InterpreterW::runDo(const compiled::DoNode &node, ErrorStoreW &errors)
{
    try {
        for (;;) {
            const int exit = runStatement(*node.body, errors);
            if (errors.hasError())
                return 0;
            // The tail, meaning the while word, the condition and the exit, is chosen anew on each
            // pass by the way the body ended.
            const compiled::DoNode::Tail &tail = node.tails[size_t(exit)];
            // The text is not read. The object takes a pooled buffer while the condition is
            // evaluated, matching the buffer use of the routine that reads the text.
            PooledToken token(*this);
            if (!tail.word.ok()) {
                raise(errors, tail.word);
                return 0;
            }
            const int condition = evalInteger(*tail.condition, errors);
            // The exit returned after an error is ignored, because the callers look at errors
            // first.
            if (errors.hasError() || !condition)
                return tail.exit;
        }
    } catch (...) {
        rethrowAtSite(u"2011041235");
    }
}

int InterpreterW::runFor(const compiled::ForNode &node, ErrorStoreW &errors)
{
    try {
        // Failures are raised in the order a reader of the text would meet them: opening, init,
        // first condition, semicolon, step. Moving a test earlier would suppress effects that now
        // happen before the error.
        if (!node.open.ok()) {
            raise(errors, node.open);
            return 0;
        }
        // Without an init statement there is one way on, rests[0].
        int initExit = 0;
        if (node.init) {
            initExit = runStatement(*node.init, errors);
            if (errors.hasError())
                return 0;
        }
        const compiled::ForNode::Rest &rest = node.rests[size_t(initExit)];
        int condition = evalInteger(*rest.condition, errors);
        if (errors.hasError())
            return 0;
        if (!rest.semicolon.ok()) {
            raise(errors, rest.semicolon);
            return 0;
        }
        // The step text is passed over on the way to the body, so its skip is tested once, after
        // the first condition and before any pass, even if the body will not run.
        if (rest.hasStep && !rest.stepSkip.ok()) {
            raise(errors, rest.stepSkip);
            return 0;
        }
        // Each pass goes body, step, condition. Counting i from 0 while i < 3 runs the body and
        // the step three times and the condition four times.
        while (condition) {
            runStatement(*rest.body, errors);
            if (errors.hasError())
                return 0;
            if (rest.hasStep) {
                runStatement(*rest.step, errors);
                if (errors.hasError())
                    return 0;
            }
            condition = evalInteger(*rest.condition, errors);
            if (errors.hasError())
                return 0;
        }
        // As in runWhile, the exit belongs to the skip over the body and is examined once the
        // condition is zero.
        if (!rest.skip.outcome.ok()) {
            raise(errors, rest.skip.outcome);
            return 0;
        }
        return rest.skip.exit;
    } catch (...) {
        rethrowAtSite(u"2011041237");
    }
}

int InterpreterW::runFunctionCall(const compiled::FunctionCallNode &node, ErrorStoreW &errors)
{
    if (errors.hasError())
        return 0;
    try {
        PooledToken name(*this);
        // The function's name is a string expression worked out at run time, and its errors come
        // before those of the parentheses.
        evalString(name.text(), *node.name, errors);
        if (errors.hasError())
            return 0;
        if (!node.open.ok() || !node.close.ok()) {
            // When both parentheses failed, the opening one is reported.
            raise(errors, node.open.ok() ? node.close : node.open);
            return 0;
        }
        // The callee gets a pointer into the pooled buffer, so name must stay in scope until the
        // call returns.
        return callFunction(errors, name.text().getString(), CALL_KEEP_PROGRAM_TYPE);
    } catch (...) {
        rethrowAtSite(u"2011041239");
    }
}

void InterpreterW::runProgramTree(const compiled::Program &program, ErrorStoreW &errors)
{
    try {
        // A program's loop ends where the last token read ends the text.
        for (const compiled::Stmt *s = program.first; s;) {
            const int exit = runStatement(*s, errors);
            // A statement without exits has no successor, so the program ends there and exits is
            // not indexed.
            if (errors.hasError() || s->exits.empty())
                return;
            const compiled::StmtExit &next = s->exits[size_t(exit)];
            if (next.place.atEnd)
                return;
            s = next.next;
        }
    } catch (...) {
        rethrowAtSite(u"2011041179");
    }
}

// --- Expressions ---

int InterpreterW::evalInteger(const compiled::IntExpr &e, ErrorStoreW &errors)
{
    if (errors.hasError() || !withinRunTime(errors))
        return 0;
    // The level is held while the right operand is evaluated, so a chain of operators uses one
    // level per operand and a long flat expression can reach the limit just as deep parentheses
    // can.
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return 0;
    // Stays null until the pooled buffer is taken. An exception from taking it is then reported
    // without a token text.
    StrStoreW *current = nullptr;
    try {
        PooledToken token(*this);
        current = &token.text();
        int value;
        try {
            value = evalTerm(e, errors);
        } catch (...) {
            // The token is filled when something throws, so that the outer handler can name the
            // term that was being evaluated.
            token.text().setStringAndStringLength(e.term.units, int(e.term.length));
            rethrowAtSite(u"2011041181");
        }
        if (errors.hasError())
            return 0;
        switch (e.tail) {
        case compiled::Tail::None:
        case compiled::Tail::PutBack:
            return value;
        case compiled::Tail::Fails:
            raise(errors, {e.error});
            return 0;
        case compiled::Tail::Operator:
            break;
        }
        try {
            // The right side is a whole expression and is finished first, so there is no
            // precedence and grouping is to the right: 10 with Sub and a right side of 3 - 2 gives
            // 10 - 1 = 9.
            const int right = evalInteger(*e.right, errors);
            if (errors.hasError())
                return 0;
            using enum compiled::IntOp;
            switch (e.op) {
            case Eq: return value == right;
            case Ne: return value != right;
            case Lt: return value < right;
            case Le: return value <= right;
            case Gt: return value > right;
            case Ge: return value >= right;
            // Both operands have been evaluated by now, so And and Or do not short-circuit:
            // effects and errors of the right side happen even when the left side settles the
            // answer.
            case And: return value && right;
            case Or: return value || right;
            case BitAnd: return value & right;
            case BitOr: return value | right;
            // The wrap helpers stand in for the plain operators, whose signed overflow is
            // undefined in C++.
            case Add: return wrapAdd(value, right);
            case Sub: return wrapSub(value, right);
            case Mul: return wrapMul(value, right);
            case Div:
                // The left value goes back together with the error, so a caller must test errors
                // and not rely on 0.
                if (right == 0) {
                    errors.setError(100121802, u"division by 0 (zero)");
                    return value;
                }
                return wrapDiv(value, right);
            }
            return value;
        } catch (...) {
            // Replaces the token with the operator's text, so the outer handler names the operator
            // when the right side or the operation threw.
            token.text().setStringAndStringLength(e.opText.units, int(e.opText.length));
            rethrowAtSite(u"2011041303");
        }
    } catch (...) {
        if (current)
            rethrowAtSiteWithToken(u"2011041301) in InterpreterW::getInteger()", *current);
        rethrowAtSite(u"2011041301");
    }
}

int InterpreterW::evalTerm(const compiled::IntExpr &e, ErrorStoreW &errors)
{
    using compiled::IntExpr;
    // Kinds that need no engine are settled in this first switch. The rest fall through to the
    // second one, which has its own exception site. Variable and BareVariable differ just in
    // whether a site is added.
    switch (e.kind) {
    case IntExpr::Variable:
        try {
            return evalIntVariable(*e.variable, errors);
        } catch (...) {
            rethrowAtSite(u"2011041304");
        }
    case IntExpr::BareVariable:
        return evalIntVariable(*e.variable, errors);
    case IntExpr::Fails:
        raise(errors, {e.error});
        return 0;
    case IntExpr::Not:
        // A failed inner expression that gives 0 turns into 1 here. evalInteger tests errors
        // before it uses the value.
        return evalInteger(*e.inner, errors) == 0;
    case IntExpr::Paren: {
        // The closing parenthesis is checked after the inner expression has run, so the inner
        // effects happen even when it is missing.
        const int value = evalInteger(*e.inner, errors);
        if (!errors.hasError())
            raise(errors, e.close);
        return value;
    }
    case IntExpr::Negate:
        // Applies to the whole inner expression: an inner 2 + 3 gives -5. The wrapping subtraction
        // also covers the smallest int, whose plain negation would overflow.
        return wrapSub(0, evalInteger(*e.inner, errors));
    case IntExpr::Number:
        return e.value;
    case IntExpr::Builtin:
        try {
            RunSource source(*this, *e.call, errors);
            return integerBuiltIn(e.call->id, source);
        } catch (...) {
            rethrowAtSite(u"2011041302");
        }
    default:
        break;
    }
    try {
        // Without an engine the word is 0 and the document-type tests below answer 0. The tests
        // are independent bits, so a word of 0x30 makes both Html4 and Xhtml true.
        const int docType = engine ? engine->docTypeFlags() : 0;
        switch (e.kind) {
        case IntExpr::DocTypeFlags: return docType;
        case IntExpr::Html4: return (docType & 0x10) != 0;
        case IntExpr::Xhtml: return (docType & 0x20) != 0;
        case IntExpr::Xhtml11: return (docType & 0x40) != 0;
        case IntExpr::Html5: return (docType & 0x40000) != 0;
        case IntExpr::HttpHeaders: return engine && engine->hasHttpHeaders();
        case IntExpr::HttpsRequested: return engine && engine->isHttpsRequested();
        case IntExpr::AttributeIndex: return engine ? engine->currentAttributeIndex() : 0;
        case IntExpr::AttributeHasEqual:
            // The index is tested first, so the engine is not asked about an attribute when none
            // is current.
            return engine && engine->currentAttributeIndex() >= 0 && engine->currentAttributeHasEqual();
        // -1 tells a missing engine apart from a tag with 0 attributes.
        case IntExpr::AttributeCount: return engine ? engine->attributeCount() : -1;
        default: return 0;
        }
    } catch (...) {
        rethrowAtSite(u"2011041302");
    }
}

bool InterpreterW::evalVariableName(StrStoreW &out, const compiled::VarName &name, ErrorStoreW &errors, bool integer)
{
    switch (name.kind) {
    case compiled::VarName::Fails:
        raise(errors, {name.error});
        return false;
    case compiled::VarName::Written:
        out.setString(name.written);
        return true;
    case compiled::VarName::Computed:
        break;
    }
    evalString(out, *name.computed, errors);
    if (errors.hasError())
        return false;
    // An empty computed name is refused for integer variables, while a string variable goes on
    // with it. This test precedes the one for the closing mark, so with both wrong the empty name
    // is reported.
    if (integer && !out.getStringLength()) {
        raise(errors, {name.emptyError});
        return false;
    }
    if (!name.close.ok()) {
        raise(errors, name.close);
        return false;
    }
    return true;
}

int InterpreterW::evalIntVariable(const compiled::IntVar &v, ErrorStoreW &errors)
{
    using compiled::IntVar;
    if (errors.hasError())
        return 0;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return 0;
    try {
        PooledToken nameToken(*this);
        StrStoreW &name = nameToken.text();
        // The name is settled before the form is looked at, so its errors and effects come before
        // those of an index or an assigned value.
        if (!evalVariableName(name, v.name, errors, true))
            return 0;
        switch (v.form) {
        // A name without an index is element 0. The reading forms differ just in the number handed
        // to readIntegerVariable.
        case IntVar::ReadBeforeParen: return readIntegerVariable(errors, name, 0, 2009101300);
        case IntVar::ReadBeforeLess: return readIntegerVariable(errors, name, 0, 2009101301);
        case IntVar::OperatorFails: raise(errors, {v.error}); return 0;
        // Answers 0 without an error and without reading the variable. evalStringVariable treats
        // the same form as an undefined name.
        case IntVar::QuotedOperator: return 0;
        case IntVar::CallError:
            errors.setError(98120701, u"found function call '%s' where integer variable name expected",
                            name.getString());
            return 0;
        case IntVar::Assign: {
            // The value is complete before the store, so a failing right side leaves the variable
            // unchanged.
            const int value = evalInteger(*v.value, errors);
            if (errors.hasError())
                return 0;
            return storeIntegerVariable(errors, name, 0, value);
        }
        case IntVar::Compare: return readIntegerVariable(errors, name, 0, 2008061301);
        case IntVar::Increment: return stepIntegerVariable(errors, name, 1);
        case IntVar::Decrement: return stepIntegerVariable(errors, name, -1);
        case IntVar::Indexed: break;
        case IntVar::PutBack: return readIntegerVariable(errors, name, 0, 2008061300);
        }
        // The order is index, bracket, value. In an indexed assignment the effects of the index
        // expression therefore come before those of the value.
        const int index = evalInteger(*v.index, errors);
        if (errors.hasError())
            return 0;
        if (!v.bracket.ok()) {
            raise(errors, v.bracket);
            return 0;
        }
        switch (v.indexForm) {
        case IntVar::IndexOperatorFails: raise(errors, {v.error}); return 0;
        case IntVar::IndexQuoted: return 0;
        case IntVar::IndexAssign: {
            const int value = evalInteger(*v.value, errors);
            if (errors.hasError())
                return 0;
            return storeIntegerVariable(errors, name, index, value);
        }
        case IntVar::IndexRead: return readIntegerVariable(errors, name, index, 2009101302);
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041201");
    }
}

void InterpreterW::evalStringVariable(StrStoreW &out, const compiled::StrVar &v, ErrorStoreW &errors)
{
    using compiled::StrVar;
    // Cleared before the error test, so a caller gets empty text and not the buffer's old content
    // when nothing is evaluated.
    out.setString(u"");
    if (errors.hasError())
        return;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return;
    try {
        PooledToken nameToken(*this);
        StrStoreW &name = nameToken.text();
        if (!evalVariableName(name, v.name, errors, false))
            return;
        auto undefinedName = [&] {
            out.setString(u"");
            errors.setError(98081704, u"undefined symbol name '%s' in string expression", name.getString());
        };
        switch (v.form) {
        case StrVar::OperatorFails: raise(errors, {v.error}); return;
        case StrVar::QuotedOperator: undefinedName(); return;
        case StrVar::Assign:
            // The value is built straight in out, which then serves both as the text to store and
            // as the result of the assignment expression.
            evalString(out, *v.value, errors);
            if (!errors.hasError())
                storeStringVariable(errors, name, 0, out);
            return;
        case StrVar::Increment:
        case StrVar::Decrement: {
            // The step works on integers, and the number it returns is turned into text: 10
            // becomes "10".
            const int value = stepIntegerVariable(errors, name, v.form == StrVar::Increment ? 1 : -1);
            if (errors.hasError())
                return;
            const std::u16string text = decimalText(value);
            out.setStringAndStringLength(text.c_str(), int(text.size()));
            return;
        }
        case StrVar::Indexed: break;
        case StrVar::PutBack:
            // A null pointer is what counts as undefined. A variable that holds empty text is a
            // valid value.
            if (const char16_t *value = symbols.getSymbolValue(name.getString(), 0))
                out.setString(value);
            else
                undefinedName();
            return;
        }
        const int index = evalInteger(*v.index, errors);
        if (errors.hasError())
            return;
        if (!v.bracket.ok()) {
            raise(errors, v.bracket);
            return;
        }
        switch (v.indexForm) {
        case StrVar::IndexOperatorFails: raise(errors, {v.error}); return;
        // Leaves the empty text set at the start, with no error.
        case StrVar::IndexQuoted: return;
        case StrVar::IndexAssign:
            evalString(out, *v.value, errors);
            if (!errors.hasError())
                storeStringVariable(errors, name, index, out);
            return;
        case StrVar::IndexRead: break;
        }
        // A negative index is not passed to the symbol store and ends in the undefined-name error
        // below.
        const char16_t *value = index >= 0 ? symbols.getSymbolValue(name.getString(), index) : nullptr;
        if (value) {
            out.setString(value);
            return;
        }
        // For name x and index 3 this reads: undefined symbol name 'x[3]' in string expression.
        std::u16string message = u"undefined symbol name '";
        message.append(name.getString(), name.getStringLength());
        message += u"[" + decimalText(index) + u"]' in string expression";
        recordErrorText(errors, 2005032500, message);
    } catch (...) {
        rethrowAtSite(u"2011041236");
    }
}

void InterpreterW::evalString(StrStoreW &out, const compiled::StrExpr &e, ErrorStoreW &errors)
{
    using compiled::StrExpr;
    // Unlike evalStringVariable, this also tests the run time, so a long computation can be
    // stopped at each operand.
    if (errors.hasError() || !withinRunTime(errors)) {
        out.setString(u"");
        return;
    }
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return;
    try {
        switch (e.kind) {
        case StrExpr::Variable:
            evalStringVariable(out, *e.variable, errors);
            break;
        case StrExpr::Fails:
            out.setString(u"");
            raise(errors, {e.error});
            return;
        case StrExpr::Text:
            out.setStringAndStringLength(e.text.units, int(e.text.length));
            break;
        case StrExpr::TagName:
            // Without an engine the text recorded in the expression itself is the value. The
            // attribute cases below do the same.
            if (engine)
                engine->currentTagName(out);
            else
                out.setStringAndStringLength(e.text.units, int(e.text.length));
            break;
        case StrExpr::AttributeName:
            if (engine)
                engine->currentAttributeName(out);
            else
                out.setStringAndStringLength(e.text.units, int(e.text.length));
            break;
        case StrExpr::AttributeValue:
            // Besides the engine this needs a current attribute. A negative index falls back to
            // the expression's own text.
            if (engine && engine->currentAttributeIndex() >= 0)
                engine->currentAttributeValue(out);
            else
                out.setStringAndStringLength(e.text.units, int(e.text.length));
            break;
        case StrExpr::Builtin: {
            // A handler starts from the name, as it did when it was read.
            out.setStringAndStringLength(e.text.units, int(e.text.length));
            RunSource source(*this, *e.call, errors);
            stringBuiltIn(e.call->id, source, out);
            break;
        }
        case StrExpr::Paren:
            out.setStringAndStringLength(e.text.units, int(e.text.length));
            evalString(out, *e.inner, errors);
            if (!errors.hasError())
                raise(errors, e.close);
            break;
        }
        // The size of the operand is checked before the tail, so refused text is not extended
        // further.
        if (errors.hasError() || !admitHeldText(errors, out))
            return;
        switch (e.tail) {
        case compiled::Tail::None:
            return;
        case compiled::Tail::Fails: {
            PooledToken op(*this);
            raise(errors, {e.error});
            return;
        }
        case compiled::Tail::PutBack:
        case compiled::Tail::Operator:
            break;
        }
        PooledToken op(*this);
        // The buffer is taken for both tails, and a put-back operator then ends the expression
        // with the left operand as its value.
        op.text().setString(e.tail == compiled::Tail::Operator ? u"+" : u"++");
        if (e.tail == compiled::Tail::PutBack)
            return;
        // The right side needs its own buffer because out still holds the left operand. For "a"
        // with a right side of "b" + "c", right becomes "bc" first and out then "abc".
        PooledToken right(*this);
        evalString(right.text(), *e.right, errors);
        // The sum is formed in a 64-bit type so that two large lengths cannot wrap to a small one,
        // and it is checked before the append makes the text grow.
        if (errors.hasError()
            || !admitText(errors, (unsigned long long)out.getStringLength() + right.text().getStringLength()))
            return;
        out.appendString(right.text().getString(), int(right.text().getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041200");
    }
}

double InterpreterW::evalFloat(const compiled::FloatExpr &e, ErrorStoreW &errors)
{
    using compiled::FloatExpr;
    if (errors.hasError())
        return 0;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return 0;
    double value = 0;
    // This routine adds no exception site of its own, so whatever is thrown below passes unchanged
    // to the caller's handler.
    switch (e.kind) {
    case FloatExpr::Fails:
        raise(errors, {e.error});
        return 0;
    case FloatExpr::Paren:
        value = evalFloat(*e.inner, errors);
        if (!errors.hasError())
            raise(errors, e.close);
        break;
    case FloatExpr::Variable:
        // Integer variables widen to double without loss.
        value = evalIntVariable(*e.variable, errors);
        break;
    case FloatExpr::Number:
        value = e.value;
        break;
    case FloatExpr::Builtin: {
        RunSource source(*this, *e.call, errors);
        value = floatBuiltIn(e.call->id, source);
        break;
    }
    }
    if (errors.hasError())
        return 0;
    switch (e.tail) {
    case compiled::Tail::None:
    case compiled::Tail::PutBack:
        return value;
    case compiled::Tail::Fails:
        raise(errors, {e.error});
        return 0;
    case compiled::Tail::Operator:
        break;
    }
    // Grouping is to the right, as in evalInteger: 10 with Div and a right side of 4 / 2 gives 10
    // / 2 = 5.
    const double right = evalFloat(*e.right, errors);
    if (errors.hasError())
        return 0;
    using enum compiled::FloatOp;
    // Comparisons answer 1.0 or 0.0, so their result can be an operand of a further operator.
    switch (e.op) {
    case Eq: return value == right ? 1.0 : 0.0;
    case Ne: return value != right ? 1.0 : 0.0;
    case Lt: return value < right ? 1.0 : 0.0;
    case Le: return value <= right ? 1.0 : 0.0;
    case Gt: return value > right ? 1.0 : 0.0;
    case Ge: return value >= right ? 1.0 : 0.0;
    case Add: return value + right;
    case Sub: return value - right;
    case Mul: return value * right;
    case Div:
        // The test also catches negative zero. The left value is returned along with the error, as
        // in the integer division.
        if (right == 0) {
            errors.setError(100121801, u"division by 0 (zero)");
            return value;
        }
        return value / right;
    }
    return value;
}

void InterpreterW::evalLocation(SpecificLocationW &out, const compiled::LocExpr &e, ErrorStoreW &errors)
{
    // Reset before any test, so every failure before the expression is evaluated leaves an unset
    // location and not the caller's previous one.
    out.reset(0);
    if (errors.hasError())
        return;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return;
    // Location expressions have no tail, so one term is the whole value.
    switch (e.kind) {
    case compiled::LocExpr::Fails:
        raise(errors, {e.error});
        return;
    case compiled::LocExpr::Paren:
        evalLocation(out, *e.inner, errors);
        if (!errors.hasError())
            raise(errors, e.close);
        return;
    case compiled::LocExpr::Builtin: {
        RunSource source(*this, *e.call, errors);
        locationBuiltIn(e.call->id, source, out);
        return;
    }
    }
}

// --- The argument texts of a compiled call ---

bool CompiledArgumentTexts::next(StrStoreW &out, ErrorStoreW &errors, bool required)
{
    // Cleared first, so after a call that returns false no memo of an earlier argument remains.
    lastMemo_ = nullptr;
    if (!list_ || errors.hasError() || skipped)
        return false;
    // Bound before taken_ moves on, so the memo lookup further down still refers to the item just
    // evaluated.
    const compiled::TextList::Boundary &b = boundary();
    // A missing required argument raises the error stored for this position. A missing optional
    // one gives false with errors untouched, so a caller must test errors to tell the two apart.
    if (required) {
        if (!b.required.ok()) {
            InterpreterW::raise(errors, b.required);
            return false;
        }
    } else if (!b.optional) {
        return false;
    }
    in_.evalString(out, *b.item, errors);
    // Counted even when the evaluation failed, because the argument's text has been used up either
    // way.
    ++taken_;
    if (errors.hasError())
        return false;
    lastMemo_ = in_.literalMemo(b.item->memo);
    return true;
}

void CompiledArgumentTexts::skipRest(ErrorStoreW &errors)
{
    // Raises the stored failure, if any, of passing over the arguments from the current position
    // on.
    if (list_ && !skipped && !errors.hasError())
        InterpreterW::raise(errors, boundary().skip);
    // Set even after an error or without a list. From then on next() returns false and finish()
    // raises nothing.
    skipped = true;
}

void CompiledArgumentTexts::finish(ErrorStoreW &errors)
{
    // Checks the closing mark at the position reached, so the outcome depends on how many
    // arguments were taken. It must come after the last next().
    if (list_ && !skipped && !errors.hasError())
        InterpreterW::raise(errors, boundary().close);
}
