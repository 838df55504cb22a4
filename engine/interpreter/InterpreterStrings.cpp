// The string and list built-ins of InterpreterW: matching, comparisons,
// conversions, substrings and the array built-ins.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/FloatFormat.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/TextSearch.h"
#include "util/TextTests.h"

#include <cstddef>

namespace {

enum ListMatch { BEGINS_WITH_CASE, BEGINS_WITH_NO_CASE, MATCH_CASE, MATCH_NO_CASE, MATCH_NUMBER };

bool listMatches(const StrStoreW &text, const StrStoreW &candidate, int mode)
{
    const char16_t *t = text.getString(), *c = candidate.getString();
    size_t nt = text.getStringLength(), nc = candidate.getStringLength();
    switch (mode) {
    case BEGINS_WITH_CASE: return nc <= nt && u16ncmp(t, c, nc) == 0;
    case BEGINS_WITH_NO_CASE: return nc <= nt && compareIgnoreCaseCountedW(t, nc, c, nc) == 0;
    case MATCH_CASE: return nc == nt && u16ncmp(t, c, nc) == 0;
    default: return nc == nt && compareIgnoreCaseCountedW(t, nt, c, nc) == 0;
    }
}

int sign(int comparison)
{
    return comparison < 0 ? -1 : comparison > 0 ? 1 : 0;
}

void setText(StrStoreW &out, const std::u16string &text)
{
    out.setStringAndStringLength(text.c_str(), int(text.size()));
}

}

int InterpreterW::listMatch(StrStoreExW &c, ErrorStoreW &errors, int mode)
{
    static const char16_t *const kContexts[] = {u" for beginsWith function", u" for beginsWith function",
                                                u" for matchCase function", u" for matchNoCase function",
                                                u" for matchNumber function"};
    static const char16_t *const kSites[] = {u"2011041222", u"2011041222", u"2011041251", u"2011052300",
                                             u"2011041252"};
    try {
        const char16_t *context = kContexts[mode];
        if (!parser.expectOpenParen(c, errors, context))
            return 0;
        PooledToken text(*this);
        PooledToken candidate(*this);
        int number = 0;
        if (mode == MATCH_NUMBER)
            number = getInteger(c, errors);
        else
            getString(text.text(), c, errors);
        if (errors.hasError())
            return 0;
        for (int position = 1; ParserW::nextIsComma(c); ++position) {
            bool match;
            if (mode == MATCH_NUMBER) {
                match = getInteger(c, errors) == number;
            } else {
                getString(candidate.text(), c, errors);
                match = listMatches(text.text(), candidate.text(), mode);
            }
            if (errors.hasError())
                return 0;
            if (match) {
                parser.skipToClose(c, errors, u'(', u')');
                return position;
            }
        }
        parser.expectCloseParen(c, errors, context);
        return 0;
    } catch (...) {
        rethrowAtSite(kSites[mode]);
    }
}

int InterpreterW::processBeginsWithCase(StrStoreExW &c, ErrorStoreW &errors)
{
    return listMatch(c, errors, BEGINS_WITH_CASE);
}

int InterpreterW::processBeginsWithNoCase(StrStoreExW &c, ErrorStoreW &errors)
{
    return listMatch(c, errors, BEGINS_WITH_NO_CASE);
}

int InterpreterW::processMatchCase(StrStoreExW &c, ErrorStoreW &errors)
{
    return listMatch(c, errors, MATCH_CASE);
}

int InterpreterW::processMatchNoCase(StrStoreExW &c, ErrorStoreW &errors)
{
    return listMatch(c, errors, MATCH_NO_CASE);
}

int InterpreterW::processMatchNumber(StrStoreExW &c, ErrorStoreW &errors)
{
    return listMatch(c, errors, MATCH_NUMBER);
}

// "(" text "," text: the first two arguments of most built-ins here.
bool InterpreterW::readTwoTexts(StrStoreExW &c, ErrorStoreW &errors, const char16_t *context, StrStoreW &first,
                                StrStoreW &second)
{
    if (!parser.expectOpenParen(c, errors, context))
        return false;
    getString(first, c, errors);
    if (!parser.expectComma(c, errors, context))
        return false;
    getString(second, c, errors);
    return !errors.hasError();
}

// Modes 0 to 3: strcmp, stricmp, strncmp, strnicmp.
int InterpreterW::compareStrings(StrStoreExW &c, ErrorStoreW &errors, int mode)
{
    try {
        const char16_t *context = u" for wcscmp function";
        PooledToken a(*this);
        PooledToken b(*this);
        if (!readTwoTexts(c, errors, context, a.text(), b.text()))
            return 0;
        int n = -1;
        if (mode >= 2) {
            if (!parser.expectComma(c, errors, context))
                return 0;
            n = getInteger(c, errors);
            if (errors.hasError())
                return 0;
        }
        parser.expectCloseParen(c, errors, context);
        const char16_t *x = a.text().getString(), *y = b.text().getString();
        // A negative count reads as the C library's huge unsigned count.
        size_t count = n < 0 ? SIZE_MAX : size_t(n);
        switch (mode) {
        case 0: return sign(u16cmp(x, y));
        case 1: return sign(compareIgnoreCaseW(x, y));
        case 2: return sign(u16ncmp(x, y, count));
        default: return sign(compareIgnoreCaseNW(x, y, count));
        }
    } catch (...) {
        rethrowAtSite(u"2011041285");
    }
}

int InterpreterW::processStrcmp(StrStoreExW &c, ErrorStoreW &errors)
{
    return compareStrings(c, errors, 0);
}

int InterpreterW::processStricmp(StrStoreExW &c, ErrorStoreW &errors)
{
    return compareStrings(c, errors, 1);
}

int InterpreterW::processStrncmp(StrStoreExW &c, ErrorStoreW &errors)
{
    return compareStrings(c, errors, 2);
}

int InterpreterW::processStrnicmp(StrStoreExW &c, ErrorStoreW &errors)
{
    return compareStrings(c, errors, 3);
}

int InterpreterW::processStrlen(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for wcslen()";
        if (!parser.expectOpenParen(c, errors, context))
            return -1;
        PooledToken text(*this);
        getString(text.text(), c, errors);
        if (errors.hasError())
            return -1;
        parser.expectCloseParen(c, errors, context);
        return int(text.text().getStringLength());
    } catch (...) {
        rethrowAtSite(u"2011041284");
    }
}

int InterpreterW::processGetStringStartIndex(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for getStringStartIndex()";
        PooledToken text(*this);
        PooledToken part(*this);
        if (!readTwoTexts(c, errors, context, text.text(), part.text()))
            return 0;
        parser.expectCloseParen(c, errors, context);
        return findTextNoCase(text.text().getString(), part.text().getString());
    } catch (...) {
        rethrowAtSite(u"2011041255");
    }
}

int InterpreterW::processAddValue(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for addValue()";
        PooledToken nameBuffer(*this);
        PooledToken valueBuffer(*this);
        StrStoreW &name = nameBuffer.text(), &value = valueBuffer.text();
        if (!readTwoTexts(c, errors, context, name, value))
            return 0;
        int flags = 0;
        StrStoreW token;
        unsigned tokenFlags = 0;
        if (!parser.getToken(token, &tokenFlags, c, 0, errors))
            return 0;
        if (!(tokenFlags & TOKEN_QUOTED) && u16cmp(token.getString(), u",") == 0) {
            flags = getInteger(c, errors);
            if (errors.hasError())
                return 0;
        } else {
            parser.ungetToken(c);
        }
        parser.expectCloseParen(c, errors, context);
        return addValue(errors, name.getString(), value, flags);
    } catch (...) {
        rethrowAtSite(u"2011041221");
    }
}

int InterpreterW::addValue(ErrorStoreW &errors, const char16_t *name, const StrStoreW &value, int flags)
{
    if ((flags & 1) && value.getStringLength() == 0)
        return -1;
    if ((flags & 2) && engine && engine->isReplacedServerSideMarker(value))
        return -1;
    if (!admitArrayIndex(errors, name, -1) || !admitStore(errors, name, -1, value.getStringLength()))
        return -1;
    return symbols.addSymbolValueEx(name, value, 0, -1);
}

int InterpreterW::processIsValueInArray(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for isValueInArray()";
        PooledToken nameBuffer(*this);
        PooledToken valueBuffer(*this);
        StrStoreW &name = nameBuffer.text(), &value = valueBuffer.text();
        if (!readTwoTexts(c, errors, context, name, value))
            return 0;
        int caseSensitive = 0;
        if (ParserW::nextIsComma(c)) {
            caseSensitive = getInteger(c, errors);
            if (errors.hasError())
                return 0;
        }
        int index = isValueInArrayRP(errors, name.getString(), value.getString(), caseSensitive);
        parser.expectCloseParen(c, errors, context);
        return index;
    } catch (...) {
        rethrowAtSite(u"2011041250");
    }
}

int InterpreterW::isValueInArrayRP(ErrorStoreW &errors, const char16_t *name, const char16_t *value, int caseSensitive)
{
    if (!name || !value) {
        errors.setError(101051001, u"isValueInArrayRP() arrayname or value is null");
        return -1;
    }
    return symbols.findValueIndex(name, value, (caseSensitive & 1) != 0);
}

int InterpreterW::valueTest(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for has[No]Value()";
        if (!parser.expectOpenParen(c, errors, context))
            return 0;
        PooledToken name(*this);
        getString(name.text(), c, errors);
        if (errors.hasError())
            return 0;
        parser.expectCloseParen(c, errors, context);
        return symbols.isSymbolValueEmpty(name.text()) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041259");
    }
}

int InterpreterW::processHasNoValue(StrStoreExW &c, ErrorStoreW &errors)
{
    return valueTest(c, errors);
}

int InterpreterW::processHasValue(StrStoreExW &c, ErrorStoreW &errors)
{
    return valueTest(c, errors) == 0 ? 1 : 0;
}

void InterpreterW::changeCase(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors, bool upper)
{
    try {
        const char16_t *context = upper ? u" for toUpper()" : u" for toLower()";
        out.setString(u"");
        if (!parser.expectOpenParen(c, errors, context))
            return;
        getString(out, c, errors);
        if (errors.hasError())
            return;
        parser.expectCloseParen(c, errors, context);
        if (upper)
            out.toUpper();
        else
            out.toLower();
    } catch (...) {
        rethrowAtSite(upper ? u"2011041273" : u"2011041276");
    }
}

void InterpreterW::processToLower(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    changeCase(out, c, errors, false);
}

void InterpreterW::processToUpper(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    changeCase(out, c, errors, true);
}

void InterpreterW::processToString(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for toString()";
        out.setString(u"");
        if (!parser.expectOpenParen(c, errors, context))
            return;
        int number = getInteger(c, errors);
        if (errors.hasError())
            return;
        parser.expectCloseParen(c, errors, context);
        setText(out, decimalText(number));
    } catch (...) {
        rethrowAtSite(u"2011041275");
    }
}

void InterpreterW::processToStringF(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for toStringF()";
        out.setString(u"");
        if (!parser.expectOpenParen(c, errors, context))
            return;
        double x = getFloat(c, errors);
        if (errors.hasError())
            return;
        PooledToken formatBuffer(*this);
        StrStoreW &format = formatBuffer.text();
        format.setString(u"%.2f");
        if (ParserW::nextIsComma(c)) {
            getString(format, c, errors);
            if (errors.hasError())
                return;
        }
        parser.expectCloseParen(c, errors, context);
        setText(out, formatOneFloat(format.getString(), format.getStringLength(), x));
    } catch (...) {
        rethrowAtSite(u"2011041274");
    }
}

void InterpreterW::processPluralize(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for pluralize()";
        out.setString(u"");
        if (!parser.expectOpenParen(c, errors, context))
            return;
        getString(out, c, errors);
        if (!parser.expectComma(c, errors, context))
            return;
        int count = getInteger(c, errors);
        if (errors.hasError())
            return;
        int mode = 0;
        if (ParserW::nextIsComma(c)) {
            mode = getInteger(c, errors);
            if (errors.hasError())
                return;
        }
        parser.expectCloseParen(c, errors, context);
        if (mode == 0) {
            if (count != 1)
                out.appendString(u"s");
        } else if (mode == 1) {
            out.appendString(count == 1 ? u"y" : u"ies");
        }
    } catch (...) {
        rethrowAtSite(u"2011041266");
    }
}

void InterpreterW::processGetMidString(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for getMidString()";
        out.setString(u"");
        if (!parser.expectOpenParen(c, errors, context))
            return;
        PooledToken textBuffer(*this);
        StrStoreW &text = textBuffer.text();
        getString(text, c, errors);
        if (!parser.expectComma(c, errors, context))
            return;
        int start = getInteger(c, errors);
        if (!parser.expectComma(c, errors, context))
            return;
        int count = getInteger(c, errors);
        if (errors.hasError())
            return;
        parser.expectCloseParen(c, errors, context);
        text.getSubString(out, start, count);
    } catch (...) {
        rethrowAtSite(u"2011041254");
    }
}

// convertString(flags, text) and convertStringEx(kind, text).
void InterpreterW::processConversion(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors, bool extended)
{
    try {
        const char16_t *context = extended ? u" for processConvertStringEx()" : u" for processConvertString()";
        out.setString(u"");
        if (!parser.expectOpenParen(c, errors, context))
            return;
        int selector = getInteger(c, errors);
        if (!parser.expectComma(c, errors, context))
            return;
        PooledToken textBuffer(*this);
        StrStoreW &text = textBuffer.text();
        getString(text, c, errors);
        if (errors.hasError())
            return;
        parser.expectCloseParen(c, errors, context);
        if (extended)
            convertStringEx(errors, out, selector, text, 0);
        else
            convertString(errors, out, selector, text);
    } catch (...) {
        rethrowAtSite(extended ? u"2011041234" : u"2011041233");
    }
}

void InterpreterW::processConvertString(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    processConversion(out, c, errors, false);
}

void InterpreterW::processConvertStringEx(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    processConversion(out, c, errors, true);
}

void InterpreterW::convertString(ErrorStoreW &, StrStoreW &out, int flags, const StrStoreW &text)
{
    out = text;
    if (flags & 0x1)
        out.decodeEntities();
    if (flags & 0x20)
        out.decodeUrlEscapes(0);
    if (flags & 0x2) {
        StrStoreW target;
        if (extractScriptLinkTarget(out.getString(), target, 2))
            out = target;
        else
            out.setString(u"");
    }
    if (flags & 0x4) {
        static const char16_t kCharset[] = u"charset=";
        int at = findTextNoCase(out.getString(), kCharset);
        if (at < 0) {
            out.setString(u"");
        } else {
            StrStoreW rest;
            out.getSubString(rest, at + int(std::size(kCharset) - 1), -1);
            out = rest;
        }
    }
    if (flags & 0x8)
        out.collapseSpaces(0);
    if (flags & 0x10) {
        std::u16string kept;
        for (unsigned i = 0; i < out.getStringLength(); ++i)
            if (out.getString()[i] != u' ')
                kept += out.getString()[i];
        setText(out, kept);
    }
    if (flags & 0x10000)
        out.trim(0);
}

void InterpreterW::convertStringEx(ErrorStoreW &, StrStoreW &out, int kind, const StrStoreW &text, int flags)
{
    out = text;
    if (kind == 1)
        out.keepLettersOnly();
    else if (kind == 2)
        out.keepLettersAndDigits();
    else if (kind == 3)
        out.getFileExtension(text, 6);
    if (flags & 1)
        out.trim(0);
    if (flags & 2)
        out.toLower();
}
