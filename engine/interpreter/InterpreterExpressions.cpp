// The integer, string, floating-point and location expressions of
// InterpreterW. Every operator has the same precedence and groups to the
// right; both sides are always evaluated.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInNames.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/FoldedNameIndex.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterSites.h"
#include "engine/interpreter/InterpreterLimits.h"
#include "engine/interpreter/ProgramNumbers.h"
#include "engine/interpreter/TokenText.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/TextTests.h"

namespace {

bool isIntegerOperatorStart(char16_t c)
{
    switch (c) {
    case u'!': case u'&': case u'*': case u'+': case u'-': case u'/': case u'<': case u'=': case u'>': case u'|':
        return true;
    default:
        return false;
    }
}

enum class IntegerOperator { Eq, Ne, Lt, Le, Gt, Ge, And, Or, BitAnd, BitOr, Add, Sub, Mul, Div, None };

// The operator a token of one or two units spells: its units are compared
// at once instead of against each operator's text in turn.
IntegerOperator integerOperatorOf(const ParserW::TokenView &op)
{
    using enum IntegerOperator;
    if (op.length == 1) {
        switch (op.units[0]) {
        case u'<': return Lt;
        case u'>': return Gt;
        case u'&': return BitAnd;
        case u'|': return BitOr;
        case u'+': return Add;
        case u'-': return Sub;
        case u'*': return Mul;
        case u'/': return Div;
        default: return None;
        }
    }
    if (op.length != 2)
        return None;
    switch ((uint32_t(op.units[0]) << 16) | op.units[1]) {
    case (u'=' << 16) | u'=': return Eq;
    case (u'!' << 16) | u'=':
    case (u'<' << 16) | u'>': return Ne;
    case (u'<' << 16) | u'=': return Le;
    case (u'>' << 16) | u'=': return Ge;
    case (u'&' << 16) | u'&': return And;
    case (u'|' << 16) | u'|': return Or;
    default: return None;
    }
}

enum class IntegerName {
    Zero,
    One,
    Return1,
    Return2,
    Return4,
    Return8,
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
    Handler,
};

struct IntegerNameEntry {
    const char16_t *name;
    bool exactCase;
    IntegerName kind;
    InterpreterW::IntegerHandler handler;
};

const IntegerNameEntry kIntegerNames[] = {
    {u"false", false, IntegerName::Zero, nullptr},
    {u"f", false, IntegerName::Zero, nullptr},
    {u"true", false, IntegerName::One, nullptr},
    {u"t", false, IntegerName::One, nullptr},
    {u"RETURN_LISTINDEX", true, IntegerName::Return1, nullptr},
    {u"RETURN_ATTINDEX", true, IntegerName::Return2, nullptr},
    {u"RETURN_NOTUSED", true, IntegerName::Return4, nullptr},
    {u"RETURN_FIRSTATTINDEX", true, IntegerName::Return8, nullptr},
    {u"DocTypeFlags", false, IntegerName::DocTypeFlags, nullptr},
    {u"isHTML4TypeDoc", false, IntegerName::Html4, nullptr},
    {u"isXHTMLTypeDoc", false, IntegerName::Xhtml, nullptr},
    {u"isXHTML11TypeDoc", false, IntegerName::Xhtml11, nullptr},
    {u"isHTML5TypeDoc", false, IntegerName::Html5, nullptr},
    {u"hasHTTPHeaders", false, IntegerName::HttpHeaders, nullptr},
    {u"isHTTPSRequested", false, IntegerName::HttpsRequested, nullptr},
    {u"CurrentAttIndex", false, IntegerName::AttributeIndex, nullptr},
    {u"CurrentAttHasEqual", false, IntegerName::AttributeHasEqual, nullptr},
    {u"numAttributes", true, IntegerName::AttributeCount, nullptr},
    {u"isAccEnabled", false, IntegerName::Zero, nullptr},
    {u"isAccAndWCAG10Enabled", false, IntegerName::Zero, nullptr},
    {u"isAccAndWCAG20Enabled", false, IntegerName::Zero, nullptr},
    {u"isCLF20Enabled", false, IntegerName::Zero, nullptr},
    {u"isLegacyEnabled", false, IntegerName::Zero, nullptr},
    {u"isSection508Enabled", false, IntegerName::Zero, nullptr},
    {u"isSearchEngineEnabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG10Enabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG10P1Enabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG10P2Enabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG10P3Enabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG20Enabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG20AEnabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG20AAEnabled", false, IntegerName::Zero, nullptr},
    {u"isWCAG20AAAEnabled", false, IntegerName::Zero, nullptr},
    {u"addValue", false, IntegerName::Handler, &InterpreterW::processAddValue},
    {u"beginsWithCase", false, IntegerName::Handler, &InterpreterW::processBeginsWithCase},
    {u"beginsWithNoCase", false, IntegerName::Handler, &InterpreterW::processBeginsWithNoCase},
    {u"checkRange", false, IntegerName::Handler, &InterpreterW::processCheckRange},
    {u"checkRangeEx", false, IntegerName::Handler, &InterpreterW::processCheckRangeEx},
    {u"checkString", false, IntegerName::Handler, &InterpreterW::processCheckString},
    {u"checkStringEx", false, IntegerName::Handler, &InterpreterW::processCheckStringEx},
    {u"checkStyle", false, IntegerName::Handler, &InterpreterW::processCheckStyle},
    {u"checkTagAttributes", false, IntegerName::Handler, &InterpreterW::processCheckTagAttributes},
    {u"checkTagContents", false, IntegerName::Handler, &InterpreterW::processCheckTagContents},
    {u"checkTagUsed", false, IntegerName::Handler, &InterpreterW::processCheckTagUsed},
    {u"checkVersion", false, IntegerName::Handler, &InterpreterW::processCheckVersion},
    {u"getStringStartIndex", false, IntegerName::Handler, &InterpreterW::processGetStringStartIndex},
    {u"hasNoValue", false, IntegerName::Handler, &InterpreterW::processHasNoValue},
    {u"hasValue", false, IntegerName::Handler, &InterpreterW::processHasValue},
    {u"isCatActive", false, IntegerName::Handler, &InterpreterW::processIsCatActive},
    {u"isDefined", false, IntegerName::Handler, &InterpreterW::processIsDefined},
    {u"isValueInArray", false, IntegerName::Handler, &InterpreterW::processIsValueInArray},
    {u"matchCase", false, IntegerName::Handler, &InterpreterW::processMatchCase},
    {u"matchNoCase", false, IntegerName::Handler, &InterpreterW::processMatchNoCase},
    {u"matchNumber", false, IntegerName::Handler, &InterpreterW::processMatchNumber},
    {u"Message", false, IntegerName::Handler, &InterpreterW::processMessage},
    {u"MessageEx", false, IntegerName::Handler, &InterpreterW::processMessageEx},
    {u"requireAllAttributes", false, IntegerName::Handler, &InterpreterW::processRequireAllAttributes},
    {u"requireMutuallyExclusiveAttributes", false, IntegerName::Handler,
     &InterpreterW::processRequireMutuallyExclusiveAttributes},
    {u"requireOneAttribute", false, IntegerName::Handler, &InterpreterW::processRequireOneAttribute},
    {u"runProgram", false, IntegerName::Handler, &InterpreterW::processRunProgram},
    {u"strcmp", false, IntegerName::Handler, &InterpreterW::processStrcmp},
    {u"stricmp", false, IntegerName::Handler, &InterpreterW::processStricmp},
    {u"strlen", false, IntegerName::Handler, &InterpreterW::processStrlen},
    {u"strncmp", false, IntegerName::Handler, &InterpreterW::processStrncmp},
    {u"strnicmp", false, IntegerName::Handler, &InterpreterW::processStrnicmp},
    {u"getValueInt", false, IntegerName::Handler, &InterpreterW::processGetValueInt},
    {u"isFlagSet", false, IntegerName::Handler, &InterpreterW::processIsFlagSet},
    {u"setFlag", false, IntegerName::Handler, &InterpreterW::processSetFlag},
    {u"setFlagEx", false, IntegerName::Handler, &InterpreterW::processSetFlagEx},
    {u"setInt", false, IntegerName::Handler, &InterpreterW::processSetInt},
    {u"setValueInt", false, IntegerName::Handler, &InterpreterW::processSetValueInt},
    {u"getAttIndex", false, IntegerName::Handler, &InterpreterW::processGetAttIndex},
    {u"getNumAttributes", false, IntegerName::Handler, &InterpreterW::processGetNumAttributes},
    {u"hasAtt", false, IntegerName::Handler, &InterpreterW::processHasAtt},
    {u"hasAttStartTag", false, IntegerName::Handler, &InterpreterW::processHasAttStartTag},
    {u"hasAttWithStringValue", false, IntegerName::Handler, &InterpreterW::processHasAttWithStringValue},
    {u"hasEqual", false, IntegerName::Handler, &InterpreterW::processHasEqual},
    {u"isInRange", false, IntegerName::Handler, &InterpreterW::processIsInRange},
    {u"isNChildTag", false, IntegerName::Handler, &InterpreterW::processIsNChildTag},
    {u"playSound", false, IntegerName::Handler, &InterpreterW::processPlaySound},
    {u"random", false, IntegerName::Handler, &InterpreterW::processRandom},
    {u"setPriority", false, IntegerName::Handler, &InterpreterW::processSetPriority},
    {u"writeFile", false, IntegerName::Handler, &InterpreterW::processWriteFile},
};

enum class StringName { TagName, AttributeName, AttributeValue, Handler };

struct StringNameEntry {
    const char16_t *name;
    StringName kind;
    InterpreterW::StringHandler handler;
};

const StringNameEntry kStringNames[] = {
    {u"CurrentTagName", StringName::TagName, nullptr},
    {u"CurrentAttName", StringName::AttributeName, nullptr},
    {u"CurrentAttValue", StringName::AttributeValue, nullptr},
    {u"convertString", StringName::Handler, &InterpreterW::processConvertString},
    {u"convertStringEx", StringName::Handler, &InterpreterW::processConvertStringEx},
    {u"getMessageCategory", StringName::Handler, &InterpreterW::processGetMessageCategory},
    {u"getMidString", StringName::Handler, &InterpreterW::processGetMidString},
    {u"pluralize", StringName::Handler, &InterpreterW::processPluralize},
    {u"toLower", StringName::Handler, &InterpreterW::processToLower},
    {u"toString", StringName::Handler, &InterpreterW::processToString},
    {u"toStringF", StringName::Handler, &InterpreterW::processToStringF},
    {u"toUpper", StringName::Handler, &InterpreterW::processToUpper},
    {u"getValueString", StringName::Handler, &InterpreterW::processGetValueString},
    {u"getAttName", StringName::Handler, &InterpreterW::processGetAttName},
    {u"getAttValue", StringName::Handler, &InterpreterW::processGetAttValue},
    {u"getAttValueEx", StringName::Handler, &InterpreterW::processGetAttValueEx},
    {u"getTagName", StringName::Handler, &InterpreterW::processGetTagName},
    {u"isInRangeEx", StringName::Handler, &InterpreterW::processIsInRangeEx},
};

struct LocationNameEntry {
    const char16_t *name;
    InterpreterW::LocationHandler handler;
};

const LocationNameEntry kLocationNames[] = {
    {u"getAttLocation", &InterpreterW::processGetAttLocation},
    {u"getAttValueLocation", &InterpreterW::processGetAttValueLocation},
    {u"getLocation", &InterpreterW::processGetLocation},
};

struct FloatNameEntry {
    const char16_t *name;
    InterpreterW::FloatHandler handler;
};

const FloatNameEntry kFloatNames[] = {
    {u"getValueFloat", &InterpreterW::processGetValueFloat},
};

bool nameMatches(const StrStoreW &token, const char16_t *name, bool exactCase)
{
    if (foldCaseW(token.getString()[0]) != foldCaseW(name[0]))
        return false;
    return exactCase ? u16cmp(token.getString(), name) == 0 : compareIgnoreCaseW(token.getString(), name) == 0;
}

// The index of the first entry whose name the token matches (an exact-case
// entry only in its own case), as a walk of the table would find it; -1 when
// none does.
int integerNameIndex(const StrStoreW &token)
{
    static const FoldedNameIndex index(kIntegerNames, [](const IntegerNameEntry &e) { return e.name; });
    const char16_t *text = token.getString();
    return index.find(text, [&](int i) {
        return !kIntegerNames[i].exactCase || u16cmp(text, kIntegerNames[i].name) == 0;
    });
}

int stringNameIndex(const StrStoreW &token)
{
    static const FoldedNameIndex index(kStringNames, [](const StringNameEntry &e) { return e.name; });
    return index.find(token.getString());
}

const FloatNameEntry *findFloatName(const StrStoreW &token)
{
    for (const FloatNameEntry &e : kFloatNames)
        if (nameMatches(token, e.name, false))
            return &e;
    return nullptr;
}

int wrapAdd(int a, int b)
{
    return int(unsigned(a) + unsigned(b));
}

int wrapSub(int a, int b)
{
    return int(unsigned(a) - unsigned(b));
}

int wrapMul(int a, int b)
{
    return int(unsigned(a) * unsigned(b));
}

// Truncated toward zero; INT_MIN / -1 wraps to INT_MIN as the machine's
// arithmetic would.
int wrapDiv(int a, int b)
{
    if (b == -1)
        return wrapSub(0, a);
    return a / b;
}

}

int InterpreterW::getInteger(StrStoreExW &c, ErrorStoreW &errors)
{
    if (errors.hasError() || !withinRunTime(errors))
        return 0;
    NestingGuard nesting(*this, errors);
    if (!nesting)
        return 0;
    // A term of a fixed value standing alone reads only its token: read on
    // from the last one, it is answered from what its first run found.
    if (const ParserW::TermMemo *term = parser.peekTerm(c, errors); term && term->constant) {
        const int value = term->value;
        parser.takePeekedTerm(c);
        return value;
    }
    StrStoreW *current = nullptr;
    try {
        PooledToken token(*this);
        current = &token.text();
        bool constant = false;
        int value = getIntegerTerm(c, errors, token.text(), constant);
        if (errors.hasError())
            return 0;
        if ((cursor::flags(c) & TOKEN_AT_END) || !isIntegerOperatorStart(ParserW::peekChar(c))) {
            if (constant)
                parser.rememberTerm(value);
            return value;
        }
        // The operator is read where it stands; the buffer gets its text
        // only when an exception leaves with it.
        ParserW::TokenView op;
        try {
            if (!parser.getTokenView(op, nullptr, c, 1, errors)) {
                token.text().setString(u"");
                return 0;
            }
            const IntegerOperator kind = integerOperatorOf(op);
            if (kind == IntegerOperator::None) {
                parser.ungetToken(c);
                return value;
            }
            int right = getInteger(c, errors);
            if (errors.hasError())
                return 0;
            using enum IntegerOperator;
            switch (kind) {
            case Eq: return value == right;
            case Ne: return value != right;
            case Lt: return value < right;
            case Le: return value <= right;
            case Gt: return value > right;
            case Ge: return value >= right;
            case And: return value && right;
            case Or: return value || right;
            case BitAnd: return value & right;
            case BitOr: return value | right;
            case Add: return wrapAdd(value, right);
            case Sub: return wrapSub(value, right);
            case Mul: return wrapMul(value, right);
            case Div:
                if (right == 0) {
                    errors.setError(100121802, u"division by 0 (zero)");
                    return value;
                }
                return wrapDiv(value, right);
            case None: break;
            }
            return value;
        } catch (...) {
            token.text().setStringAndStringLength(op.units, int(op.length));
            rethrowAtSite(u"2011041303");
        }
    } catch (...) {
        if (current)
            rethrowAtSiteWithToken(u"2011041301) in InterpreterW::getInteger()", *current);
        rethrowAtSite(u"2011041301");
    }
}

int InterpreterW::getIntegerTerm(StrStoreExW &c, ErrorStoreW &errors, StrStoreW &token, bool &constant)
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
        if (first == u'!')
            return getInteger(c, errors) == 0;
        if (first == u'(') {
            int value = getInteger(c, errors);
            parser.expectCloseParen(c, errors, u" for integer expression");
            return value;
        }
        if (first == u'-' && term.length == 1)
            return wrapSub(0, getInteger(c, errors));
        // A number token ends before anything the reading could take as a
        // digit, so the text after it stops the reading as a terminator would.
        if (isDigitUnit(first) || first == u'-') {
            constant = true;
            return skipSpaceReadInt(term.units);
        }
        if (!isLetterUnit(first)) {
            errors.setError(98081405, u"bad token '%s' in integer expression", termText().getString());
            return 0;
        }
        bool found = false;
        int value = namedInteger(c, errors, term, token, found, constant);
        if (found)
            return value;
        parser.ungetToken(c);
        return processIntVariable(c, errors);
    } catch (...) {
        termText();
        rethrowAtSite(u"2011041181");
    }
}

int InterpreterW::namedInteger(StrStoreExW &c, ErrorStoreW &errors, const ParserW::TokenView &name,
                               StrStoreW &nameText, bool &found, bool &constant)
{
    try {
        const int index = parser.findName(ParserW::NAMES_INTEGER, name, [&] {
            nameText.setStringAndStringLength(name.units, int(name.length));
            return integerNameIndex(nameText);
        });
        const IntegerNameEntry *entry = index < 0 ? nullptr : &kIntegerNames[index];
        found = entry != nullptr;
        if (!entry)
            return 0;
        if (entry->kind == IntegerName::Handler)
            return (this->*entry->handler)(c, errors);
        constant = entry->kind <= IntegerName::Return8;
        int docType = engine ? engine->docTypeFlags() : 0;
        switch (entry->kind) {
        case IntegerName::Zero: return 0;
        case IntegerName::One: return 1;
        case IntegerName::Return1: return 1;
        case IntegerName::Return2: return 2;
        case IntegerName::Return4: return 4;
        case IntegerName::Return8: return 8;
        case IntegerName::DocTypeFlags: return docType;
        case IntegerName::Html4: return (docType & 0x10) != 0;
        case IntegerName::Xhtml: return (docType & 0x20) != 0;
        case IntegerName::Xhtml11: return (docType & 0x40) != 0;
        case IntegerName::Html5: return (docType & 0x40000) != 0;
        case IntegerName::HttpHeaders: return engine && engine->hasHttpHeaders();
        case IntegerName::HttpsRequested: return engine && engine->isHttpsRequested();
        case IntegerName::AttributeIndex: return engine ? engine->currentAttributeIndex() : 0;
        case IntegerName::AttributeHasEqual:
            return engine && engine->currentAttributeIndex() >= 0 && engine->currentAttributeHasEqual();
        case IntegerName::AttributeCount: return engine ? engine->attributeCount() : -1;
        case IntegerName::Handler: break;
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041302");
    }
}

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
            if (!read || (flags & TOKEN_QUOTED) || !namedString(out, token, c, errors))
                out.setStringAndStringLength(token.units, int(token.length));
            if (!read)
                return;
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
        if (!isToken(op.text(), u"+")) {
            parser.ungetToken(c);
            return;
        }
        PooledToken right(*this);
        getString(right.text(), c, errors);
        if (errors.hasError()
            || !admitText(errors, (unsigned long long)out.getStringLength() + right.text().getStringLength()))
            return;
        out.appendString(right.text().getString(), int(right.text().getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041200");
    }
}

bool InterpreterW::isStringName(const char16_t *name)
{
    return stringNameIndex(StrStoreW(name)) >= 0;
}

bool InterpreterW::namedString(StrStoreW &out, const ParserW::TokenView &name, StrStoreExW &c, ErrorStoreW &errors)
{
    const int index = parser.findName(ParserW::NAMES_STRING, name, [&] {
        out.setStringAndStringLength(name.units, int(name.length));
        return stringNameIndex(out);
    });
    if (index >= 0) {
        const StringNameEntry &e = kStringNames[index];
        switch (e.kind) {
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
        case StringName::Handler:
            // A handler starts from the name, as it did when it was read.
            out.setStringAndStringLength(name.units, int(name.length));
            (this->*e.handler)(out, c, errors);
            return true;
        }
    }
    return false;
}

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
    } else if (const FloatNameEntry *named = findFloatName(token)) {
        value = (this->*named->handler)(c, errors);
    } else {
        parser.ungetToken(c);
        value = processIntVariable(c, errors);
    }
    if (errors.hasError())
        return 0;
    if (cursor::flags(c) & TOKEN_AT_END)
        return value;
    if (!parser.getToken(token, nullptr, c, 1, errors))
        return 0;
    enum { Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div, None } kind = None;
    if (isToken(token, u"=="))
        kind = Eq;
    else if (isToken(token, u"!=") || isToken(token, u"<>"))
        kind = Ne;
    else if (isToken(token, u"<"))
        kind = Lt;
    else if (isToken(token, u"<="))
        kind = Le;
    else if (isToken(token, u">"))
        kind = Gt;
    else if (isToken(token, u">="))
        kind = Ge;
    else if (isToken(token, u"+"))
        kind = Add;
    else if (isToken(token, u"-"))
        kind = Sub;
    else if (isToken(token, u"*"))
        kind = Mul;
    else if (isToken(token, u"/"))
        kind = Div;
    if (kind == None) {
        parser.ungetToken(c);
        return value;
    }
    double right = getFloat(c, errors);
    if (errors.hasError())
        return 0;
    switch (kind) {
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
        if (right == 0) {
            errors.setError(100121801, u"division by 0 (zero)");
            return value;
        }
        return value / right;
    case None: break;
    }
    return value;
}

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
    for (const LocationNameEntry &e : kLocationNames) {
        if (nameMatches(token, e.name, false)) {
            (this->*e.handler)(out, c, errors);
            return;
        }
    }
    errors.setError(98090301, u"bad token '%s' in location expression", token.getString());
}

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

bool isExpressionBuiltIn(const char16_t *name)
{
    if (!name || !*name)
        return false;
    const StrStoreW token(name);
    for (const IntegerNameEntry &e : kIntegerNames)
        if (e.kind == IntegerName::Handler && nameMatches(token, e.name, e.exactCase))
            return true;
    for (const StringNameEntry &e : kStringNames)
        if (e.kind == StringName::Handler && nameMatches(token, e.name, false))
            return true;
    for (const LocationNameEntry &e : kLocationNames)
        if (nameMatches(token, e.name, false))
            return true;
    return findFloatName(token) != nullptr;
}
