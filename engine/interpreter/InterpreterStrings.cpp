// The string and list built-ins of InterpreterW: matching, comparisons,
// conversions, substrings and the array built-ins.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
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

// The values index kContexts and kSites in listMatch, so a new mode needs an entry at the same
// position in both arrays.
enum ListMatch { BEGINS_WITH_CASE, BEGINS_WITH_NO_CASE, MATCH_CASE, MATCH_NO_CASE, MATCH_NUMBER };

// Lengths are compared before characters, so a counted comparison does not run past the shorter
// text. With text "index.html" (10) and candidate "index" (5), the begins-with modes compare 5
// characters and succeed, while the whole-match modes stop at 5 != 10. A candidate of length 0
// passes the length test of the begins-with modes.
bool listMatches(const StrStoreW &text, const StrStoreW &candidate, int mode)
{
    const char16_t *t = text.getString(), *c = candidate.getString();
    size_t nt = text.getStringLength(), nc = candidate.getStringLength();
    switch (mode) {
    case BEGINS_WITH_CASE: return nc <= nt && u16ncmp(t, c, nc) == 0;
    case BEGINS_WITH_NO_CASE: return nc <= nt && compareIgnoreCaseCountedW(t, nc, c, nc) == 0;
    case MATCH_CASE: return nc == nt && u16ncmp(t, c, nc) == 0;
    // Serves MATCH_NO_CASE. MATCH_NUMBER does not arrive here, because listMatch compares integers
    // itself.
    default: return nc == nt && compareIgnoreCaseCountedW(t, nt, c, nc) == 0;
    }
}

// Reduces a comparison result to -1, 0 or 1, so scripts do not depend on the size of the
// difference: 32 becomes 1, -7 becomes -1.
int sign(int comparison)
{
    return comparison < 0 ? -1 : comparison > 0 ? 1 : 0;
}

// Hands over the length with the pointer, so it need not be found by looking for a terminating
// zero.
void setText(StrStoreW &out, const std::u16string &text)
{
    out.setStringAndStringLength(text.c_str(), int(text.size()));
}

}

// Reads one subject, then candidates until one matches. The answer is the candidate's position
// counted from 1, which leaves 0 for no match or a failed read. Subject "index.html" with
// candidates "a", "in" and "index" gives 2 in a begins-with mode.
template <class S>
int InterpreterW::listMatch(S &s, int mode)
{
    static const char16_t *const kContexts[] = {u" for beginsWith function", u" for beginsWith function",
                                                u" for matchCase function", u" for matchNoCase function",
                                                u" for matchNumber function"};
    static const char16_t *const kSites[] = {u"2011041222", u"2011041222", u"2011041251", u"2011052300",
                                             u"2011041252"};
    try {
        const char16_t *context = kContexts[mode];
        if (!s.open(context))
            return 0;
        PooledToken text(*this);
        PooledToken candidate(*this);
        int number = 0;
        if (mode == MATCH_NUMBER)
            number = s.integer();
        else
            s.string(text.text());
        if (s.failed())
            return 0;
        for (int position = 1; s.nextIsComma(); ++position) {
            bool match;
            if (mode == MATCH_NUMBER) {
                match = s.integer() == number;
            } else {
                s.string(candidate.text());
                match = listMatches(text.text(), candidate.text(), mode);
            }
            // After a failed read match has no meaning, so the error is tested before the result
            // is used.
            if (s.failed())
                return 0;
            // A match ends the reading early. skipToClose passes over the candidates that are
            // left, so the source stands behind the call just as it would after close.
            if (s.decide(match)) {
                s.skipToClose();
                return position;
            }
        }
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(kSites[mode]);
    }
}

template <class S>
int InterpreterW::processBeginsWithCase(S &s)
{
    return listMatch(s, BEGINS_WITH_CASE);
}

template <class S>
int InterpreterW::processBeginsWithNoCase(S &s)
{
    return listMatch(s, BEGINS_WITH_NO_CASE);
}

template <class S>
int InterpreterW::processMatchCase(S &s)
{
    return listMatch(s, MATCH_CASE);
}

template <class S>
int InterpreterW::processMatchNoCase(S &s)
{
    return listMatch(s, MATCH_NO_CASE);
}

template <class S>
int InterpreterW::processMatchNumber(S &s)
{
    return listMatch(s, MATCH_NUMBER);
}

// "(" text "," text: the first two arguments of most built-ins here.
template <class S>
bool InterpreterW::readTwoTexts(S &s, const char16_t *context, StrStoreW &first, StrStoreW &second)
{
    // The call is opened here but not closed: compareStrings, processAddValue and
    // processIsValueInArray may still read an argument after the two texts. On false the caller
    // has to return without reading on.
    if (!s.open(context))
        return false;
    s.string(first);
    if (!s.comma(context))
        return false;
    s.string(second);
    return !s.failed();
}

// Also read by hasAttWithStringValue's handler.
template bool InterpreterW::readTwoTexts(TextSource &, const char16_t *, StrStoreW &, StrStoreW &);
// The body stands in this source file, so callers elsewhere can link only to the source types
// instantiated here.
template bool InterpreterW::readTwoTexts(RunSource &, const char16_t *, StrStoreW &, StrStoreW &);
template bool InterpreterW::readTwoTexts(CompileSource &, const char16_t *, StrStoreW &, StrStoreW &);

// Modes 0 to 3: strcmp, stricmp, strncmp, strnicmp.
template <class S>
int InterpreterW::compareStrings(S &s, int mode)
{
    try {
        const char16_t *context = u" for wcscmp function";
        PooledToken a(*this);
        PooledToken b(*this);
        if (!readTwoTexts(s, context, a.text(), b.text()))
            return 0;
        // Stays -1 in modes 0 and 1, whose comparisons take no count.
        int n = -1;
        if (mode >= 2) {
            if (!s.comma(context))
                return 0;
            n = s.integer();
            if (s.failed())
                return 0;
        }
        s.close(context);
        // For a source with kRuns false the arguments are read up to the closing parenthesis and
        // the comparison is left out. The other built-ins here use the same pattern.
        if constexpr (!S::kRuns)
            return 0;
        const char16_t *x = a.text().getString(), *y = b.text().getString();
        // A negative count reads as the C library's huge unsigned count.
        size_t count = n < 0 ? SIZE_MAX : size_t(n);
        // With count 3, "abcd" and "abcx" give 0 in mode 2; in mode 0 they give -1, since d comes
        // before x. A failed read above also returns 0, so a caller tells it from equality by the
        // error state.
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

template <class S>
int InterpreterW::processStrcmp(S &s)
{
    return compareStrings(s, 0);
}

template <class S>
int InterpreterW::processStricmp(S &s)
{
    return compareStrings(s, 1);
}

template <class S>
int InterpreterW::processStrncmp(S &s)
{
    return compareStrings(s, 2);
}

template <class S>
int InterpreterW::processStrnicmp(S &s)
{
    return compareStrings(s, 3);
}

// Returns the length in 16-bit units. A failed read gives -1 instead of 0, because 0 is the proper
// answer for an empty text. There is no kRuns branch: the length is returned whatever the source.
template <class S>
int InterpreterW::processStrlen(S &s)
{
    try {
        const char16_t *context = u" for wcslen()";
        if (!s.open(context))
            return -1;
        PooledToken text(*this);
        s.string(text.text());
        if (s.failed())
            return -1;
        s.close(context);
        return int(text.text().getStringLength());
    } catch (...) {
        rethrowAtSite(u"2011041284");
    }
}

// Gives the offset of the second text within the first, counted from 0 and ignoring case:
// "Content-Type" and "type" give 8. A negative answer means the part does not occur.
template <class S>
int InterpreterW::processGetStringStartIndex(S &s)
{
    try {
        const char16_t *context = u" for getStringStartIndex()";
        PooledToken text(*this);
        PooledToken part(*this);
        if (!readTwoTexts(s, context, text.text(), part.text()))
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return findTextNoCase(text.text().getString(), part.text().getString());
    } catch (...) {
        rethrowAtSite(u"2011041255");
    }
}

// The flags argument is optional, so one token is read ahead to see whether a comma follows the
// two texts. Without it flags stays 0 and addValue applies neither of its filters.
template <class S>
int InterpreterW::processAddValue(S &s)
{
    try {
        const char16_t *context = u" for addValue()";
        PooledToken nameBuffer(*this);
        PooledToken valueBuffer(*this);
        StrStoreW &name = nameBuffer.text(), &value = valueBuffer.text();
        if (!readTwoTexts(s, context, name, value))
            return 0;
        int flags = 0;
        StrStoreW token;
        unsigned tokenFlags = 0;
        if (!s.token(token, &tokenFlags))
            return 0;
        // A quoted "," has the same characters as the separator; the quoted flag tells the two
        // apart.
        if (!(tokenFlags & TOKEN_QUOTED) && u16cmp(token.getString(), u",") == 0) {
            flags = s.integer();
            if (s.failed())
                return 0;
        } else {
            // The token belongs to the end of the call, so it goes back for close to read.
            s.unget();
        }
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return addValue(s.errors(), name.getString(), value, flags);
    } catch (...) {
        rethrowAtSite(u"2011041221");
    }
}

// The flag bits choose which values to leave out: 1 drops empty ones, 2 drops replaced server side
// markers, 3 drops both. A dropped or refused value returns -1 without reaching addSymbolValueEx,
// whose result is the answer otherwise.
int InterpreterW::addValue(ErrorStoreW &errors, const char16_t *name, const StrStoreW &value, int flags)
{
    if ((flags & 1) && value.getStringLength() == 0)
        return -1;
    if ((flags & 2) && engine && engine->isReplacedServerSideMarker(value))
        return -1;
    // Placed after the filters, so a dropped value is not put to the admission calls, which
    // receive the error store. Both get the index -1 that addSymbolValueEx gets, so what is
    // admitted and what is stored must be changed together.
    if (!admitArrayIndex(errors, name, -1) || !admitStore(errors, name, -1, value.getStringLength()))
        return -1;
    return symbols.addSymbolValueEx(name, value, 0, -1);
}

template <class S>
int InterpreterW::processIsValueInArray(S &s)
{
    try {
        const char16_t *context = u" for isValueInArray()";
        PooledToken nameBuffer(*this);
        PooledToken valueBuffer(*this);
        StrStoreW &name = nameBuffer.text(), &value = valueBuffer.text();
        if (!readTwoTexts(s, context, name, value))
            return 0;
        // Without a third argument the search ignores case.
        int caseSensitive = 0;
        if (s.nextIsComma()) {
            caseSensitive = s.integer();
            if (s.failed())
                return 0;
        }
        int index = 0;
        // The lookup comes before close, so index is already set when the closing parenthesis is
        // read.
        if constexpr (S::kRuns)
            index = isValueInArrayRP(s.errors(), name.getString(), value.getString(), caseSensitive);
        s.close(context);
        return index;
    } catch (...) {
        rethrowAtSite(u"2011041250");
    }
}

// A null name or value files an error and gives -1 instead of reaching the symbol store. Just the
// lowest bit of caseSensitive counts: 1 and 3 ask for exact case, 0 and 2 do not.
int InterpreterW::isValueInArrayRP(ErrorStoreW &errors, const char16_t *name, const char16_t *value, int caseSensitive)
{
    if (!name || !value) {
        errors.setError(101051001, u"isValueInArrayRP() arrayname or value is null");
        return -1;
    }
    return symbols.findValueIndex(name, value, (caseSensitive & 1) != 0);
}

// Answers 1 when the named symbol is empty. processHasNoValue returns this as it is and
// processHasValue turns it round, which is why both share one context text.
template <class S>
int InterpreterW::valueTest(S &s)
{
    try {
        const char16_t *context = u" for has[No]Value()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        s.string(name.text());
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return symbols.isSymbolValueEmpty(name.text()) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041259");
    }
}

template <class S>
int InterpreterW::processHasNoValue(S &s)
{
    return valueTest(s);
}

template <class S>
int InterpreterW::processHasValue(S &s)
{
    return valueTest(s) == 0 ? 1 : 0;
}

// Reads the argument straight into out and changes it in place. out is emptied first, so a call
// that cannot be opened leaves no earlier content behind.
template <class S>
void InterpreterW::changeCase(S &s, StrStoreW &out, bool upper)
{
    try {
        const char16_t *context = upper ? u" for toUpper()" : u" for toLower()";
        out.setString(u"");
        if (!s.open(context))
            return;
        s.string(out);
        if (s.failed())
            return;
        s.close(context);
        // When kRuns is false, out keeps the text in the case it was read in.
        if constexpr (!S::kRuns)
            return;
        if (upper)
            out.toUpper();
        else
            out.toLower();
    } catch (...) {
        rethrowAtSite(upper ? u"2011041273" : u"2011041276");
    }
}

template <class S>
void InterpreterW::processToLower(S &s, StrStoreW &out)
{
    changeCase(s, out, false);
}

template <class S>
void InterpreterW::processToUpper(S &s, StrStoreW &out)
{
    changeCase(s, out, true);
}

// The argument passes through an int and comes back as decimal text. out stays empty when the read
// fails or the source does not run.
template <class S>
void InterpreterW::processToString(S &s, StrStoreW &out)
{
    try {
        const char16_t *context = u" for toString()";
        out.setString(u"");
        if (!s.open(context))
            return;
        int number = s.integer();
        if (s.failed())
            return;
        s.close(context);
        if constexpr (S::kRuns)
            setText(out, decimalText(number));
    } catch (...) {
        rethrowAtSite(u"2011041275");
    }
}

template <class S>
void InterpreterW::processToStringF(S &s, StrStoreW &out)
{
    try {
        const char16_t *context = u" for toStringF()";
        out.setString(u"");
        if (!s.open(context))
            return;
        double x = s.real();
        if (s.failed())
            return;
        PooledToken formatBuffer(*this);
        StrStoreW &format = formatBuffer.text();
        // The format used when the call has no second argument: two decimals, so 3.14159 becomes
        // "3.14". A second argument replaces it entirely.
        format.setString(u"%.2f");
        if (s.nextIsComma()) {
            s.string(format);
            if (s.failed())
                return;
        }
        s.close(context);
        if constexpr (S::kRuns)
            setText(out, formatOneFloat(format.getString(), format.getStringLength(), x));
    } catch (...) {
        rethrowAtSite(u"2011041274");
    }
}

template <class S>
void InterpreterW::processPluralize(S &s, StrStoreW &out)
{
    try {
        const char16_t *context = u" for pluralize()";
        out.setString(u"");
        if (!s.open(context))
            return;
        s.string(out);
        if (!s.comma(context))
            return;
        int count = s.integer();
        if (s.failed())
            return;
        int mode = 0;
        if (s.nextIsComma()) {
            mode = s.integer();
            if (s.failed())
                return;
        }
        s.close(context);
        if constexpr (!S::kRuns)
            return;
        // Mode 0 adds "s" unless the count is exactly 1, so 0 and negative counts take the plural
        // too: "tag" with 0 gives "tags".
        if (mode == 0) {
            if (count != 1)
                out.appendString(u"s");
        } else if (mode == 1) {
            // Mode 1 expects the word without its ending: "propert" becomes "property" for 1 and
            // "properties" for 4. Modes other than 0 and 1 leave the text as read.
            out.appendString(count == 1 ? u"y" : u"ies");
        }
    } catch (...) {
        rethrowAtSite(u"2011041266");
    }
}

template <class S>
void InterpreterW::processGetMidString(S &s, StrStoreW &out)
{
    try {
        const char16_t *context = u" for getMidString()";
        out.setString(u"");
        if (!s.open(context))
            return;
        PooledToken textBuffer(*this);
        StrStoreW &text = textBuffer.text();
        s.string(text);
        if (!s.comma(context))
            return;
        int start = s.integer();
        if (!s.comma(context))
            return;
        int count = s.integer();
        if (s.failed())
            return;
        s.close(context);
        // start counts from 0. A count of -1 takes the text to its end, which is how convertString
        // uses the same call.
        if constexpr (S::kRuns)
            text.getSubString(out, start, count);
    } catch (...) {
        rethrowAtSite(u"2011041254");
    }
}

// convertString(flags, text) and convertStringEx(kind, text).
template <class S>
void InterpreterW::processConversion(S &s, StrStoreW &out, bool extended)
{
    try {
        const char16_t *context = extended ? u" for processConvertStringEx()" : u" for processConvertString()";
        out.setString(u"");
        if (!s.open(context))
            return;
        // The selector comes before the text. For convertString it is a set of bits that can be
        // combined, for convertStringEx a single number naming one conversion.
        int selector = s.integer();
        if (!s.comma(context))
            return;
        PooledToken textBuffer(*this);
        StrStoreW &text = textBuffer.text();
        s.string(text);
        if (s.failed())
            return;
        s.close(context);
        if constexpr (!S::kRuns)
            return;
        // The flags argument 0 switches off the trim and lower-case steps of convertStringEx, so
        // the built-in gets just the conversion that its selector names.
        if (extended)
            convertStringEx(s.errors(), out, selector, text, 0);
        else
            convertString(s.errors(), out, selector, text);
    } catch (...) {
        rethrowAtSite(extended ? u"2011041234" : u"2011041233");
    }
}

template <class S>
void InterpreterW::processConvertString(S &s, StrStoreW &out)
{
    processConversion(s, out, false);
}

template <class S>
void InterpreterW::processConvertStringEx(S &s, StrStoreW &out)
{
    processConversion(s, out, true);
}

// Bits can be combined. The steps run in the order of the code, not of the bit values, and each
// works on what the step before left in out. Both decodings come before the link and charset
// searches, so these also find what was written in encoded form.
void InterpreterW::convertString(ErrorStoreW &, StrStoreW &out, int flags, const StrStoreW &text)
{
    out = text;
    if (flags & 0x1)
        out.decodeEntities();
    if (flags & 0x20)
        out.decodeUrlEscapes(0);
    if (flags & 0x2) {
        StrStoreW target;
        // When no target can be extracted the result is empty, not the unchanged text; the charset
        // step below follows the same rule.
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
            // std::size counts the terminating zero, hence the - 1. In "text/html; charset=utf-8"
            // the key is found at 11, its 8 characters are passed over, and the rest from 19 on is
            // "utf-8".
            out.getSubString(rest, at + int(std::size(kCharset) - 1), -1);
            out = rest;
        }
    }
    if (flags & 0x8)
        out.collapseSpaces(0);
    if (flags & 0x10) {
        // Drops the space character alone; tabs and line breaks stay. With 0x8 also set, the
        // spaces that collapsing left are removed here.
        std::u16string kept;
        for (unsigned i = 0; i < out.getStringLength(); ++i)
            if (out.getString()[i] != u' ')
                kept += out.getString()[i];
        setText(out, kept);
    }
    // Trimming comes last, so it also covers white space that an earlier step, such as cutting out
    // the charset, left at the ends.
    if (flags & 0x10000)
        out.trim(0);
}

// kind selects at most one conversion, and a value outside 1 to 3 keeps the text as it is. The
// flag bits then work on the result whatever the kind, trimming before lower-casing.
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

// The templates are defined in this source file, so callers elsewhere depend on their being
// instantiated in it. Built-ins that return an int are listed with this macro, those that fill a
// StrStoreW with ZEL_STRING_BUILTIN.
ZEL_INTEGER_BUILTIN(processBeginsWithCase);
ZEL_INTEGER_BUILTIN(processBeginsWithNoCase);
ZEL_INTEGER_BUILTIN(processMatchCase);
ZEL_INTEGER_BUILTIN(processMatchNoCase);
ZEL_INTEGER_BUILTIN(processMatchNumber);
ZEL_INTEGER_BUILTIN(processStrcmp);
ZEL_INTEGER_BUILTIN(processStricmp);
ZEL_INTEGER_BUILTIN(processStrncmp);
ZEL_INTEGER_BUILTIN(processStrnicmp);
ZEL_INTEGER_BUILTIN(processStrlen);
ZEL_INTEGER_BUILTIN(processGetStringStartIndex);
ZEL_INTEGER_BUILTIN(processAddValue);
ZEL_INTEGER_BUILTIN(processIsValueInArray);
ZEL_INTEGER_BUILTIN(processHasNoValue);
ZEL_INTEGER_BUILTIN(processHasValue);
ZEL_STRING_BUILTIN(processToLower);
ZEL_STRING_BUILTIN(processToUpper);
ZEL_STRING_BUILTIN(processToString);
ZEL_STRING_BUILTIN(processToStringF);
ZEL_STRING_BUILTIN(processPluralize);
ZEL_STRING_BUILTIN(processGetMidString);
ZEL_STRING_BUILTIN(processConvertString);
ZEL_STRING_BUILTIN(processConvertStringEx);
