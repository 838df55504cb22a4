// The statement dispatcher and the control statements of InterpreterW.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/BuiltIns.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/InterpreterSites.h"
#include "engine/interpreter/LanguageTokens.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

namespace {

// Runs program text one statement at a time, straight from the cursor, without building a tree
// first. processProgramFunction wraps dispatchStatement with the step count, nesting guard and
// exception text, and dispatchStatement picks the handler from the token's first character. The
// control statements call processProgramFunction again for their bodies and loop by moving the
// cursor back over the same text. The cursor and the error store are shared by all of them, so
// after each nested call the error store is tested before the cursor is used again.
bool isWord(const StrStoreW &token, const char16_t *word)
{
    return compareIgnoreCaseW(token.getString(), word) == 0;
}

}

// Answers 1 at the end of a block, 2 at the end of the text and 0 otherwise. A failure also gives
// 0, so callers must ask the error store.
int InterpreterW::processProgramFunction(StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError())
        return 0;
    NestingGuard nesting(*this, errors);
    // Loops come through here for each body and step, so every pass is counted, not just every
    // statement in the text.
    if (!nesting || !countStep(errors))
        return 0;
    StrStoreW *token = nullptr;
    try {
        token = &takePoolBuffer();
    } catch (...) {
        rethrowAtSite(u"2011041180");
    }
    // The statement's token is read where it stands; the buffer gets its
    // text where the text is needed, and when an exception leaves with it.
    ParserW::TokenView view;
    try {
        int answer = dispatchStatement(c, errors, view, *token);
        givePoolBuffer();
        return answer;
    } catch (...) {
        givePoolBuffer();
        // The view is declared outside the try so that it can be read here. Nested statements each
        // add their own token on the way out, so the innermost one stands deepest in the message.
        token->setStringAndStringLength(view.units, int(view.length));
        rethrowAtSiteWithToken(u"2011041297) in InterpreterW::processProgramFunction()", *token);
    }
}

int InterpreterW::dispatchStatement(StrStoreExW &c, ErrorStoreW &errors, ParserW::TokenView &view,
                                    StrStoreW &buffer)
{
    unsigned flags = 0;
    if (!parser.getTokenView(view, &flags, c, 0, errors))
        return 0;
    auto tokenText = [&] {
        buffer.setStringAndStringLength(view.units, int(view.length));
        return buffer.getString();
    };
    auto unknown = [&] {
        return parser.reportError(c, errors, u"unknown function, procedure, or structure name \"%s\"", tokenText(),
                                  98081301, 2);
    };
    const char16_t first = view.first();
    bool control = false;
    switch (statementClassOf(first)) {
    case StatementClass::BlockEnd:
        return 1;
    case StatementClass::EndOfText:
        return 2;
    case StatementClass::Empty:
        return 0;
    case StatementClass::Block:
        // A quoted token that merely begins like a block is text and opens no block.
        if (flags & TOKEN_QUOTED)
            return unknown();
        for (;;) {
            // The nested call's 1 is turned into 0 here, so a closing brace ends only the
            // innermost block: in "{ { a } b }" the first "}" still lets b run.
            int answer = processProgramFunction(c, errors);
            // The error test cannot be dropped: with an error set, processProgramFunction returns
            // 0 at once, and this loop would never end.
            if (errors.hasError() || answer == 1)
                return 0;
            if (answer == 2) {
                errors.setError(98081408, u"can't find end brace for statement block");
                return 0;
            }
        }
    case StatementClass::Keyword: {
        // The first character only suggested a keyword; the whole word decides, and one not in the
        // table is reported as unknown.
        const StatementKeyword *keyword = findStatementKeyword(tokenText());
        if (!keyword)
            return unknown();
        control = keyword->kind != StatementKeyword::BuiltIn;
        switch (keyword->kind) {
        case StatementKeyword::If: processIf(c, errors); break;
        case StatementKeyword::While: processWhile(c, errors); break;
        case StatementKeyword::Do: processDo(c, errors); break;
        case StatementKeyword::For: processFor(c, errors); break;
        case StatementKeyword::BuiltIn: {
            TextSource source(*this, c, errors);
            // Built-ins beginning with "r" or "R" run the same way, but their exceptions get one
            // more site mark.
            if (foldCaseW(first) != u'r') {
                integerBuiltIn(keyword->id, source);
                break;
            }
            try {
                integerBuiltIn(keyword->id, source);
            } catch (...) {
                rethrowAtSite(u"2011041315");
            }
            break;
        }
        }
        break;
    }
    case StatementClass::FunctionCall:
        processFunctionCall(c, errors);
        break;
    case StatementClass::StringVariable: {
        // The handler needs somewhere to put its text; a statement has no use for it.
        PooledToken discarded(*this);
        processStringVariable(discarded.text(), c, errors);
        break;
    }
    case StatementClass::IntegerVariable:
        processIntVariable(c, errors);
        break;
    case StatementClass::Unknown:
        return unknown();
    }
    if (errors.hasError())
        return 0;
    // The statement nested in an if, while or for has already taken its own semicolon, so control
    // statements take none here.
    if (!control)
        ParserW::skipSemicolon(c);
    return 0;
}

void InterpreterW::processIf(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        int condition = getInteger(c, errors);
        if (errors.hasError())
            return;
        // Any nonzero value counts as true, negative ones too. The branch not taken must still be
        // skipped, so that the cursor reaches a possible else.
        if (condition)
            processProgramFunction(c, errors);
        else
            parser.skipStatement(c, errors);
        if (errors.hasError() || !ParserW::peekElse(c))
            return;
        // A word is looked at where it stands: it holds no null unit, so it
        // compares as its copy would.
        ParserW::TokenView token;
        parser.getTokenView(token, nullptr, c, 0, errors);
        if (errors.hasError())
            return;
        if (compareIgnoreCaseCountedW(token.units, token.length, u"else", 4) != 0) {
            // The word belongs to the next statement, so it is put back for the next read.
            parser.ungetToken(c);
            return;
        }
        if (condition)
            parser.skipStatement(c, errors);
        else
            processProgramFunction(c, errors);
    } catch (...) {
        rethrowAtSite(u"2011041248");
    }
}

void InterpreterW::processWhile(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        unsigned conditionAt = cursor::pos(c);
        int condition = getInteger(c, errors);
        if (errors.hasError())
            return;
        while (condition) {
            processProgramFunction(c, errors);
            if (errors.hasError())
                return;
            // Evaluating the condition again also leaves the cursor at the start of the body, so
            // no second position is kept.
            cursor::setPos(c, conditionAt);
            condition = getInteger(c, errors);
            if (errors.hasError())
                return;
        }
        // Reached only with a false condition and the cursor before the body, whether the body ran
        // or not; skipping it moves on to what follows the loop.
        parser.skipStatement(c, errors);
    } catch (...) {
        rethrowAtSite(u"2011041271");
    }
}

int InterpreterW::processDo(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        unsigned bodyAt = cursor::pos(c);
        for (;;) {
            processProgramFunction(c, errors);
            if (errors.hasError())
                return 0;
            // Declared inside the loop, so each pass gives its buffer back before the body runs
            // again.
            PooledToken token(*this);
            if (!parser.getToken(token.text(), nullptr, c, 0, errors))
                return 0;
            if (!isWord(token.text(), u"while")) {
                errors.setError(98081701, u"found token '%s' where while expected in do/while loop",
                                token.text().getString());
                return 0;
            }
            int condition = getInteger(c, errors);
            if (errors.hasError() || !condition)
                return condition;
            cursor::setPos(c, bodyAt);
        }
    } catch (...) {
        rethrowAtSite(u"2011041235");
    }
}

// The step stands before the body in the text but runs after it, so the positions of condition,
// step and body are all kept. With a counter going from 0 while below 2, the condition is
// evaluated three times, the body and step twice each.
void InterpreterW::processFor(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for for loop";
        if (!parser.expectOpenParen(c, errors, context))
            return;
        // A semicolon right away means there is no initial statement; otherwise dispatchStatement
        // takes the one that follows it.
        if (!ParserW::skipSemicolon(c)) {
            processProgramFunction(c, errors);
            if (errors.hasError())
                return;
        }
        unsigned conditionAt = cursor::pos(c);
        int condition = getInteger(c, errors);
        if (errors.hasError() || !parser.expectSemicolon(c, errors, context))
            return;
        // Without a step, the test itself consumes the ")", which leaves the cursor at the body.
        bool hasStep = !ParserW::skipCloseParen(c);
        unsigned stepAt = cursor::pos(c);
        if (hasStep) {
            // The step is passed over unrun here, up to the parenthesis that closes the loop's
            // head.
            parser.skipToClose(c, errors, u'(', u')');
            if (errors.hasError())
                return;
        }
        unsigned bodyAt = cursor::pos(c);
        while (condition) {
            processProgramFunction(c, errors);
            if (errors.hasError())
                return;
            if (hasStep) {
                // The step runs as an ordinary statement; whatever it leaves unread before the
                // body is jumped over by the next cursor move.
                cursor::setPos(c, stepAt);
                processProgramFunction(c, errors);
                if (errors.hasError())
                    return;
            }
            cursor::setPos(c, conditionAt);
            condition = getInteger(c, errors);
            if (errors.hasError())
                return;
            // Needed after a false condition too, since the skip below must start at the body.
            cursor::setPos(c, bodyAt);
        }
        parser.skipStatement(c, errors);
    } catch (...) {
        rethrowAtSite(u"2011041237");
    }
}

