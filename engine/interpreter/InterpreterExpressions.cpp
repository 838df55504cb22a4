// The integer, string, floating-point and location expressions of
// InterpreterW. Every operator has the same precedence and groups to the
// right; both sides are always evaluated.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/BuiltIns.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterSites.h"
#include "engine/interpreter/InterpreterLimits.h"
#include "engine/interpreter/LanguageTokens.h"
#include "engine/interpreter/ProgramNumbers.h"
#include "engine/interpreter/TokenText.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

// Evaluates expressions by recursive descent directly on the cursor. The integer, string and
// floating-point evaluators read one operand, look for an operator and call themselves for the
// rest of the expression. A token that turns out not to be an operator is put back, so that the
// caller finds it there, for instance the bracket that expectCloseParen takes. Failures are
// recorded in the shared ErrorStoreW, so a returned value counts only while that store has no
// error, and operands are tested against it before they are combined. Built-ins read on from the
// same cursor through a TextSource. Location expressions have no operators, and getLocationValue
// parses nothing but maps a kind to a location.
int InterpreterW::getInteger(StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError() || !withinRunTime(errors))
        return 0;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return 0;
    // Stays null until a buffer has been obtained, which tells the outer handler whether there is
    // a token text to report.
    StrStoreW *current = nullptr;
    try {
        PooledToken token(*this);
        current = &token.text();
        int value = getIntegerTerm(c, errors, token.text());
        if (errors.hasError())
            return 0;
        // One look at the next character settles the common end of an expression, so no token has
        // to be read and put back.
        if ((cursor::flags(c) & TOKEN_AT_END) || !isIntegerOperatorStart(ParserW::peekChar(c)))
            return value;
        // The operator is read where it stands; the buffer gets its text
        // only when an exception leaves with it.
        ParserW::TokenView op;
        try {
            if (!parser.getTokenView(op, nullptr, c, 1, errors)) {
                token.text().setString(u"");
                return 0;
            }
            const std::optional<compiled::IntOp> kind = integerOperatorOf(op);
            if (!kind) {
                parser.ungetToken(c);
                return value;
            }
            // The recursion takes the whole rest of the text as the right operand: 10 - 4 - 3 is
            // 10 - (4 - 3) = 9, and 2 * 3 + 4 is 2 * (3 + 4) = 14.
            int right = getInteger(c, errors);
            if (errors.hasError())
                return 0;
            using enum compiled::IntOp;
            switch (*kind) {
            case Eq: return value == right;
            case Ne: return value != right;
            case Lt: return value < right;
            case Le: return value <= right;
            case Gt: return value > right;
            case Ge: return value >= right;
            // The right side has already been evaluated here, so && and || skip no side effects.
            // They yield 0 or 1, unlike the bit operators: 4 && 2 is 1, but 4 & 2 is 0.
            case And: return value && right;
            case Or: return value || right;
            case BitAnd: return value & right;
            case BitOr: return value | right;
            // Arithmetic goes through the wrap helpers because signed overflow with the plain
            // operators is undefined in C++. For division the overflowing case is the lowest int
            // divided by -1.
            case Add: return wrapAdd(value, right);
            case Sub: return wrapSub(value, right);
            case Mul: return wrapMul(value, right);
            case Div:
                // The left operand returned here is only a filler. In 1 + 8 / 0 the inner call
                // returns 8 with the error set, and the outer call sees the error and returns 0.
                if (right == 0) {
                    errors.setError(100121802, u"division by 0 (zero)");
                    return value;
                }
                return wrapDiv(value, right);
            }
            return value;
        } catch (...) {
            // The buffer still holds the term's text. Overwriting it makes the outer handler,
            // which reads it through current, report the operator instead.
            token.text().setStringAndStringLength(op.units, int(op.length));
            rethrowAtSite(u"2011041303");
        }
    } catch (...) {
        if (current)
            rethrowAtSiteWithToken(u"2011041301) in InterpreterW::getInteger()", *current);
        rethrowAtSite(u"2011041301");
    }
}

// Reads one operand, choosing by its first character. Prefix operators and brackets call back into
// getInteger, so this method and getInteger recurse through each other, and the NestingGuard in
// getInteger bounds the depth of both.
int InterpreterW::getIntegerTerm(StrStoreExW &c, ErrorStoreW &errors, StrStoreW &token)
{
    // The term's token is read where it stands; the buffer gets its text
    // where the text is needed, and when an exception leaves with it.
    ParserW::TokenView term;
    auto termText = [&]() -> const StrStoreW & {
        token.setStringAndStringLength(term.units, int(term.length));
        return token;
    };
    try {
        if (ParserW::nextIsVariablePrefix(c)) {
            try {
                return processIntVariable(c, errors);
            } catch (...) {
                rethrowAtSite(u"2011041304");
            }
        }
        if (!parser.getTokenView(term, nullptr, c, 0, errors)) {
            termText();
            return 0;
        }
        char16_t first = term.first();
        // The operand of ! is the whole rest of the expression, not just the next term: with a = 1
        // and b = 2, !a == b is !(a == b), which is 1.
        if (first == u'!')
            return getInteger(c, errors) == 0;
        // The inner call stops at the closing bracket, which is then consumed. Brackets are thus
        // the way to group to the left: (8 - 2) - 1 is 5, while 8 - 2 - 1 is 8 - (2 - 1) = 7.
        if (first == u'(') {
            int value = getInteger(c, errors);
            parser.expectCloseParen(c, errors, u" for integer expression");
            return value;
        }
        // A minus that is a token of its own negates everything after it, so - 5 + 3 gives -(5 +
        // 3) = -8. When the token is -5, it is read as a number below and the result is -2.
        if (first == u'-' && term.length == 1)
            return wrapSub(0, getInteger(c, errors));
        // A number token ends before anything the reading could take as a
        // digit, so the text after it stops the reading as a terminator would.
        if (isDigitUnit(first) || first == u'-')
            return skipSpaceReadInt(term.units);
        if (!isLetterUnit(first)) {
            errors.setError(98081405, u"bad token '%s' in integer expression", termText().getString());
            return 0;
        }
        // A separate flag is needed because 0 is a valid value of a known name. Known names are
        // tried first, so they hide a variable of the same name written without a prefix.
        bool found = false;
        int value = namedInteger(c, errors, term, token, found);
        if (found)
            return value;
        // An unknown name has consumed nothing beyond itself, so putting back this one token lets
        // processIntVariable read the name from its start.
        parser.ungetToken(c);
        return processIntVariable(c, errors);
    } catch (...) {
        termText();
        rethrowAtSite(u"2011041181");
    }
}

// Looks the name up and sets found before anything is evaluated. Only a built-in may read further
// text from the cursor; the other kinds are constants or questions to the engine. Without an
// engine those questions answer 0, except the attribute count, which answers -1.
int InterpreterW::namedInteger(StrStoreExW &c, ErrorStoreW &errors, const ParserW::TokenView &name,
                               StrStoreW &nameText, bool &found)
{
    try {
        nameText.setStringAndStringLength(name.units, int(name.length));
        const IntegerName *entry = findIntegerName(nameText.getString());
        found = entry != nullptr;
        if (!entry)
            return 0;
        if (entry->kind == IntegerName::BuiltIn) {
            TextSource source(*this, c, errors);
            return integerBuiltIn(entry->id, source);
        }
        // One flag word answers several names, and != 0 turns the masked bit into 0 or 1. Flags of
        // 0x50, for example, give 1 for Html4 and Xhtml11 but 0 for Xhtml.
        int docType = engine ? engine->docTypeFlags() : 0;
        switch (entry->kind) {
        case IntegerName::Number: return entry->value;
        case IntegerName::DocTypeFlags: return docType;
        case IntegerName::Html4: return (docType & 0x10) != 0;
        case IntegerName::Xhtml: return (docType & 0x20) != 0;
        case IntegerName::Xhtml11: return (docType & 0x40) != 0;
        case IntegerName::Html5: return (docType & 0x40000) != 0;
        case IntegerName::HttpHeaders: return engine && engine->hasHttpHeaders();
        case IntegerName::HttpsRequested: return engine && engine->isHttpsRequested();
        case IntegerName::AttributeIndex: return engine ? engine->currentAttributeIndex() : 0;
        case IntegerName::AttributeHasEqual:
            // The index is tested first because a negative one means there is no current attribute
            // to ask about.
            return engine && engine->currentAttributeIndex() >= 0 && engine->currentAttributeHasEqual();
        case IntegerName::AttributeCount: return engine ? engine->attributeCount() : -1;
        case IntegerName::BuiltIn: break;
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041302");
    }
}

// Builds the left part in out and the right part in a pooled buffer, then appends. With three
// parts the last two are joined first, so the right-hand buffers of the outer levels are held
// while the inner ones are filled.
void InterpreterW::getString(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError() || !withinRunTime(errors)) {
        out.setString(u"");
        return;
    }
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return;
    try {
        if (ParserW::nextIsDollar(c)) {
            processStringVariable(out, c, errors);
        } else {
            // A name is looked up where it stands in the text; the token is
            // copied where it is the value or stands for it until replaced.
            unsigned flags = 0;
            ParserW::TokenView token;
            const int read = parser.getTokenView(token, &flags, c, 0, errors);
            // A quoted token is not looked up, so a quoted word that equals a known name stays
            // plain text. The assignment also undoes whatever a failed lookup left in out.
            if (!read || (flags & TOKEN_QUOTED) || !namedString(out, token, c, errors))
                out.setStringAndStringLength(token.units, int(token.length));
            if (!read)
                return;
            // At this point out holds the bracket itself, and the nested call replaces it. A
            // quoted bracket is text and must not open a group.
            if (!(flags & TOKEN_QUOTED) && token.is(u"(")) {
                getString(out, c, errors);
                parser.expectCloseParen(c, errors, u" for string expression");
            }
        }
        if (errors.hasError() || !admitHeldText(errors, out) || !ParserW::peekPlus(c))
            return;
        PooledToken op(*this);
        if (!parser.getToken(op.text(), nullptr, c, 1, errors))
            return;
        // The whole token has to be a plus; a longer one that merely starts with it belongs to the
        // caller.
        if (!isToken(op.text(), u"+")) {
            parser.ungetToken(c);
            return;
        }
        PooledToken right(*this);
        getString(right.text(), c, errors);
        // The joined length is tested before the append, so a refused text is not built and out
        // keeps the left part. The wide type keeps the sum from wrapping.
        if (errors.hasError()
            || !admitText(errors, (unsigned long long)out.getStringLength() + right.text().getStringLength()))
            return;
        out.appendString(right.text().getString(), int(right.text().getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041200");
    }
}

// Returns false when the word has no meaning here, and getString then takes the word as its own
// text. That covers unknown names and also engine names when there is no engine.
bool InterpreterW::namedString(StrStoreW &out, const ParserW::TokenView &name, StrStoreExW &c, ErrorStoreW &errors)
{
    out.setStringAndStringLength(name.units, int(name.length));
    const StringName *e = findStringName(out.getString());
    if (!e)
        return false;
    switch (e->kind) {
    case StringName::TagName:
        if (!engine)
            return false;
        engine->currentTagName(out);
        return true;
    case StringName::AttributeName:
        if (!engine)
            return false;
        engine->currentAttributeName(out);
        return true;
    case StringName::AttributeValue:
        if (!engine || engine->currentAttributeIndex() < 0)
            return false;
        engine->currentAttributeValue(out);
        return true;
    case StringName::BuiltIn: {
        // A handler starts from the name, as it did when it was read.
        TextSource source(*this, c, errors);
        stringBuiltIn(e->id, source, out);
        return true;
    }
    }
    return false;
}

// Groups to the right as getInteger does: 1.5 * 2 + 1 is 1.5 * 3 = 4.5. One local buffer serves
// for the operand and then the operator, so the operand must be converted before the operator is
// read.
double InterpreterW::getFloat(StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError())
        return 0;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return 0;
    StrStoreW token;
    unsigned flags = 0;
    if (!parser.getToken(token, &flags, c, 0, errors))
        return 0;
    char16_t first = token.getString()[0];
    double value = 0;
    if (isToken(token, u"(")) {
        value = getFloat(c, errors);
        parser.expectCloseParen(c, errors, u" for floating point expression");
    } else if (isToken(token, u"$") || isToken(token, u"#")) {
        value = processIntVariable(c, errors);
    } else if (isDigitUnit(first) || first == u'-' || first == u'.') {
        value = floatPrefixValue(token.getString());
    } else if (!isLetterUnit(first)) {
        errors.setError(98090101, u"bad token '%s' in floating point expression", token.getString());
        return 0;
    } else if (const BuiltInId id = findFloatName(token.getString()); id != BuiltInId::None) {
        TextSource source(*this, c, errors);
        value = floatBuiltIn(id, source);
    } else {
        // Only a name that is no floating-point built-in gets here; it goes back so that
        // processIntVariable can read it.
        parser.ungetToken(c);
        value = processIntVariable(c, errors);
    }
    // The one check for the branches above, a missing closing bracket included, before the value
    // is used as a left operand.
    if (errors.hasError())
        return 0;
    if (cursor::flags(c) & TOKEN_AT_END)
        return value;
    if (!parser.getToken(token, nullptr, c, 1, errors))
        return 0;
    const std::optional<compiled::FloatOp> kind = floatOperatorOf(textView(token));
    if (!kind) {
        parser.ungetToken(c);
        return value;
    }
    double right = getFloat(c, errors);
    if (errors.hasError())
        return 0;
    using enum compiled::FloatOp;
    switch (*kind) {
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
        // Negative zero compares equal to 0 and is refused as well.
        if (right == 0) {
            errors.setError(100121801, u"division by 0 (zero)");
            return value;
        }
        return value / right;
    }
    return value;
}

// Accepts a location built-in, in any number of brackets within the nesting bound. The reset comes
// before the error checks, so out does not keep an old location when the method leaves early.
void InterpreterW::getLocationExpression(SpecificLocationW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    out.reset(0);
    if (errors.hasError())
        return;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return;
    StrStoreW token;
    if (!parser.getToken(token, nullptr, c, 0, errors))
        return;
    if (isToken(token, u"(")) {
        getLocationExpression(out, c, errors);
        parser.expectCloseParen(c, errors, u" for location expression");
        return;
    }
    // There are no location variables to fall back on, so a name not found here is an error.
    if (const BuiltInId id = findLocationName(token.getString()); id != BuiltInId::None) {
        TextSource source(*this, c, errors);
        locationBuiltIn(id, source, out);
        return;
    }
    errors.setError(98090301, u"bad token '%s' in location expression", token.getString());
}

// The location is cleared first and stays so for an unknown kind, or for an engine kind without an
// engine. Kind 1 is open only to the program types listed and then joins the kinds the engine
// answers; kinds 3 and 6 need no engine.
void InterpreterW::getLocationValue(SpecificLocationW &out, ErrorStoreW &errors, int kind, int number)
{
    out.clear();
    switch (kind) {
    case 1:
        if (!(programType & (PROGRAM_TAG_NAME | PROGRAM_TAG_NAME_CLOSE | PROGRAM_ATTRIBUTE | PROGRAM_LINK_CHECK
                             | PROGRAM_ATTRIBUTE_VALUE))) {
            refuseProgramType(errors, u"getAtt[Value]Location()");
            return;
        }
        [[fallthrough]];
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
        if (engine)
            engine->locationOfKind(out, kind, number);
        return;
    case 3:
        out = contentLocation;
        return;
    case 6:
        if (number >= 1) {
            out.line = number;
            out.charLocation = 1;
        }
        return;
    default:
        return;
    }
}

