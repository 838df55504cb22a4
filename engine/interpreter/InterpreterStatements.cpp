// The statement dispatcher and the control statements of InterpreterW.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInNames.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/FoldedNameIndex.h"
#include "engine/interpreter/InterpreterSites.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

namespace {

enum StatementClass {
    CLASS_UNKNOWN = 0,
    CLASS_BLOCK_END = 1,
    CLASS_BLOCK = 2,
    CLASS_KEYWORD = 3, // classes 3 to 13: statements named by keywords
    CLASS_FUNCTION_CALL = 14,
    CLASS_EMPTY = 15,
    CLASS_STRING_VARIABLE = 16,
    CLASS_INTEGER_VARIABLE = 17,
    CLASS_END_OF_TEXT = 18,
};

int statementClass(char16_t c)
{
    switch (c) {
    case 0: return CLASS_END_OF_TEXT;
    case u'}': return CLASS_BLOCK_END;
    case u'{': return CLASS_BLOCK;
    case u'@': return CLASS_FUNCTION_CALL;
    case u';': return CLASS_EMPTY;
    case u'$': return CLASS_STRING_VARIABLE;
    case u'#': return CLASS_INTEGER_VARIABLE;
    case u'W': case u'w': case u'U': case u'u': case u'S': case u's': case u'R': case u'r': case u'P': case u'p':
    case u'M': case u'm': case u'I': case u'i': case u'F': case u'f': case u'D': case u'd': case u'C': case u'c':
    case u'A': case u'a':
        return CLASS_KEYWORD;
    default: return CLASS_UNKNOWN;
    }
}

enum class Statement { If, While, Do, For, UnDefine, AddValue, CheckStringEx, Handler };

struct Keyword {
    const char16_t *name;
    Statement statement;
    bool control; // no semicolon is eaten after it
    InterpreterW::IntegerHandler handler = nullptr;
};

// A keyword's first letter is its class, so a whole-token match finds only
// keywords of the token's class.
const Keyword kKeywords[] = {
    {u"activateCategories", Statement::Handler, false, &InterpreterW::processActivateCategories},
    {u"activateCategory", Statement::Handler, false, &InterpreterW::processActivateCategory},
    {u"addValue", Statement::AddValue, false},
    {u"checkAttributes", Statement::Handler, false, &InterpreterW::processCheckAttributes},
    {u"checkRange", Statement::Handler, false, &InterpreterW::processCheckRange},
    {u"checkRangeEx", Statement::Handler, false, &InterpreterW::processCheckRangeEx},
    {u"checkStringEx", Statement::CheckStringEx, false},
    {u"checkStyle", Statement::Handler, false, &InterpreterW::processCheckStyle},
    {u"checkTagContents", Statement::Handler, false, &InterpreterW::processCheckTagContents},
    {u"checkTagUsed", Statement::Handler, false, &InterpreterW::processCheckTagUsed},
    {u"do", Statement::Do, true},
    {u"for", Statement::For, true},
    {u"if", Statement::If, true},
    {u"Message", Statement::Handler, false, &InterpreterW::processMessage},
    {u"MessageEx", Statement::Handler, false, &InterpreterW::processMessageEx},
    {u"unDefine", Statement::UnDefine, false},
    {u"while", Statement::While, true},
    {u"playSound", Statement::Handler, false, &InterpreterW::processPlaySound},
    {u"requireAllAttributes", Statement::Handler, false, &InterpreterW::processRequireAllAttributes},
    {u"requireMutuallyExclusiveAttributes", Statement::Handler, false,
     &InterpreterW::processRequireMutuallyExclusiveAttributes},
    {u"requireOneAttribute", Statement::Handler, false, &InterpreterW::processRequireOneAttribute},
    {u"runLinkCheckProgramForTags", Statement::Handler, false, &InterpreterW::processRunLinkCheckProgramForTags},
    {u"runProgram", Statement::Handler, false, &InterpreterW::processRunProgram},
    {u"setClosed", Statement::Handler, false, &InterpreterW::processSetClosed},
    {u"setClosedEx", Statement::Handler, false, &InterpreterW::processSetClosedEx},
    {u"setFlag", Statement::Handler, false, &InterpreterW::processSetFlag},
    {u"setFlagEx", Statement::Handler, false, &InterpreterW::processSetFlagEx},
    {u"setInt", Statement::Handler, false, &InterpreterW::processSetInt},
    {u"setPriority", Statement::Handler, false, &InterpreterW::processSetPriority},
    {u"setValidated", Statement::Handler, false, &InterpreterW::processSetValidated},
    {u"setValueInt", Statement::Handler, false, &InterpreterW::processSetValueInt},
    {u"setValueString", Statement::Handler, false, &InterpreterW::processSetValueString},
    {u"setValueStringEx", Statement::Handler, false, &InterpreterW::processSetValueStringEx},
    {u"writeFile", Statement::Handler, false, &InterpreterW::processWriteFile},
};

// The keyword's index in kKeywords; -1 when the token names none.
int keywordIndex(const StrStoreW &token)
{
    static const FoldedNameIndex index(kKeywords, [](const Keyword &k) { return k.name; });
    return index.find(token.getString());
}

bool isWord(const StrStoreW &token, const char16_t *word)
{
    return compareIgnoreCaseW(token.getString(), word) == 0;
}

}

int InterpreterW::processProgramFunction(StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError())
        return 0;
    NestingGuard nesting(*this, errors);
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
    char16_t first = view.first();
    int kind = statementClass(first);
    bool control = false;
    switch (kind) {
    case CLASS_BLOCK_END:
        return 1;
    case CLASS_END_OF_TEXT:
        return 2;
    case CLASS_EMPTY:
        return 0;
    case CLASS_BLOCK:
        if (flags & TOKEN_QUOTED)
            return parser.reportError(c, errors, u"unknown function, procedure, or structure name \"%s\"",
                                      tokenText(), 98081301, 2);
        for (;;) {
            int answer = processProgramFunction(c, errors);
            if (errors.hasError() || answer == 1)
                return 0;
            if (answer == 2) {
                errors.setError(98081408, u"can't find end brace for statement block");
                return 0;
            }
        }
    case CLASS_KEYWORD: {
        const int index = parser.findName(ParserW::NAMES_KEYWORD, view, [&] {
            tokenText();
            return keywordIndex(buffer);
        });
        const Keyword *keyword = index < 0 ? nullptr : &kKeywords[index];
        if (!keyword)
            return parser.reportError(c, errors, u"unknown function, procedure, or structure name \"%s\"",
                                      tokenText(), 98081301, 2);
        control = keyword->control;
        switch (keyword->statement) {
        case Statement::If: processIf(c, errors); break;
        case Statement::While: processWhile(c, errors); break;
        case Statement::Do: processDo(c, errors); break;
        case Statement::For: processFor(c, errors); break;
        case Statement::UnDefine: processUnDefine(c, errors); break;
        case Statement::AddValue: processAddValue(c, errors); break;
        case Statement::CheckStringEx: processCheckStringEx(c, errors); break;
        case Statement::Handler:
            if (foldCaseW(first) != u'r') {
                (this->*keyword->handler)(c, errors);
                break;
            }
            try {
                (this->*keyword->handler)(c, errors);
            } catch (...) {
                rethrowAtSite(u"2011041315");
            }
            break;
        }
        break;
    }
    case CLASS_FUNCTION_CALL:
        processFunctionCall(c, errors);
        break;
    case CLASS_STRING_VARIABLE: {
        PooledToken discarded(*this);
        processStringVariable(discarded.text(), c, errors);
        break;
    }
    case CLASS_INTEGER_VARIABLE:
        processIntVariable(c, errors);
        break;
    default:
        return parser.reportError(c, errors, u"unknown function, procedure, or structure name \"%s\"",
                                  tokenText(), 98081301, 2);
    }
    if (errors.hasError())
        return 0;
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
            cursor::setPos(c, conditionAt);
            condition = getInteger(c, errors);
            if (errors.hasError())
                return;
        }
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

void InterpreterW::processFor(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for for loop";
        if (!parser.expectOpenParen(c, errors, context))
            return;
        if (!ParserW::skipSemicolon(c)) {
            processProgramFunction(c, errors);
            if (errors.hasError())
                return;
        }
        unsigned conditionAt = cursor::pos(c);
        int condition = getInteger(c, errors);
        if (errors.hasError() || !parser.expectSemicolon(c, errors, context))
            return;
        bool hasStep = !ParserW::skipCloseParen(c);
        unsigned stepAt = cursor::pos(c);
        if (hasStep) {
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
                cursor::setPos(c, stepAt);
                processProgramFunction(c, errors);
                if (errors.hasError())
                    return;
            }
            cursor::setPos(c, conditionAt);
            condition = getInteger(c, errors);
            if (errors.hasError())
                return;
            cursor::setPos(c, bodyAt);
        }
        parser.skipStatement(c, errors);
    } catch (...) {
        rethrowAtSite(u"2011041237");
    }
}

bool isStatementBuiltIn(const char16_t *name)
{
    if (!name || statementClass(name[0]) != CLASS_KEYWORD)
        return false;
    return keywordIndex(StrStoreW(name)) >= 0;
}
