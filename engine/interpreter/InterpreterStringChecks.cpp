// The string-check built-ins of InterpreterW: checkString, whose flag bits
// select tests on one text (white space, domain names, name tokens,
// server-side markers, fragment marks, e-mail address lists, file names,
// media types, refresh delays), and checkStringEx, which runs one numbered
// check (InterpreterStringChecksEx.cpp).
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/StringCheckLists.h"
#include "engine/interpreter/StringCheckText.h"
#include "engine/interpreter/TokenText.h"
#include "util/EmailAddressCheck.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

using namespace string_checks;

namespace {

constexpr size_t npos = std::u16string_view::npos;

bool isAsciiLower(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

bool isAsciiUpper(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

size_t countOf(std::u16string_view t, char16_t c)
{
    size_t n = 0;
    for (char16_t x : t)
        n += x == c;
    return n;
}

// A letter followed only by letters, digits, '-', '_', ':' and '.'; or,
// where the engine allows them, a control name beginning "_ctl".
bool isNameTokenText(std::u16string_view t, bool controlNames)
{
    if (controlNames && t.substr(0, 4) == u"_ctl")
        return true;
    if (t.empty() || !isLetterUnit(t[0]))
        return false;
    for (char16_t c : t.substr(1))
        if (!isLetterUnit(c) && !isDigitUnit(c) && c != u'-' && c != u'_' && c != u':' && c != u'.')
            return false;
    return true;
}

bool hasServerSideMarker(std::u16string_view t, unsigned options)
{
    return ((options & 0x2000) && t.find(u"MIVA") != npos) || ((options & 0x100) && t.find(u"ASP") != npos)
           || ((options & 0x4000) && t.find(u"PHP") != npos);
}

// Lower-case letters, digits, '.', ':', backslash and '_', a drive letter
// first, at most one ':' and one '.'.
int isPathLike(std::u16string_view t)
{
    for (size_t i = 0; i < t.size(); ++i) {
        char16_t c = t[i];
        bool drive = i == 0 && isAsciiUpper(c) && t.size() > 1 && t[1] == u':';
        if (!drive && !isAsciiLower(c) && !isAsciiDigit(c) && c != u'.' && c != u':' && c != u'\\' && c != u'_')
            return 0;
    }
    return countOf(t, u':') <= 1 && countOf(t, u'.') <= 1;
}

int isLowerCaseFileName(std::u16string_view t)
{
    for (char16_t c : t)
        if (!isAsciiLower(c) && !isAsciiDigit(c) && c != u'.' && c != u'_')
            return 0;
    return countOf(t, u'.') <= 1;
}

// A refresh value whose delay is zero: blanks, zeros, blanks, then ';'.
int isZeroDelayRefresh(std::u16string_view t)
{
    t = skipLeadingSpace(t);
    size_t i = 0;
    while (i < t.size() && t[i] == u'0')
        ++i;
    t = skipLeadingSpace(t.substr(i));
    return !t.empty() && t[0] == u';';
}

}

// "(" flags "," [number ","] text ")": true when the work may be done.
template <class S>
bool InterpreterW::readCheckArguments(S &s, const char16_t *context, int &flags, int *number, StrStoreW &text)
{
    if (!s.open(context))
        return false;
    flags = s.integer();
    if (!s.comma(context))
        return false;
    if (number) {
        *number = s.integer();
        if (!s.comma(context))
            return false;
    }
    s.string(text);
    if (s.failed())
        return false;
    s.close(context);
    return true;
}

template <class S>
int InterpreterW::processCheckString(S &s)
{
    try {
        PooledToken text(*this);
        int flags = 0;
        if (!readCheckArguments(s, u" for checkString()", flags, nullptr, text.text()))
            return 0;
        if constexpr (!S::kRuns)
            return 0;
        return checkStringRP(s.errors(), flags, text.text());
    } catch (...) {
        rethrowAtSite(u"2011041224");
    }
}

template <class S>
int InterpreterW::processCheckStringEx(S &s)
{
    try {
        PooledToken text(*this);
        int flags = 0;
        int number = 0;
        if (!readCheckArguments(s, u" for checkStringEx()", flags, &number, text.text()))
            return 0;
        if constexpr (!S::kRuns)
            return 0;
        return checkStringExRP(s.errors(), flags, number, &text.text(), nullptr);
    } catch (...) {
        rethrowAtSite(u"2011041225");
    }
}

ZEL_INTEGER_BUILTIN(processCheckString);
ZEL_INTEGER_BUILTIN(processCheckStringEx);

// The tests run in the order of their bits; each sets the result only as it
// says, so a later one can override an earlier one.
int InterpreterW::checkStringRP(ErrorStoreW &, int flags, const StrStoreW &text)
{
    const unsigned f = unsigned(flags);
    const std::u16string_view t = textView(text);
    int result = 0;
    if ((f & 0x1) && !t.empty() && isSpaceW(t.front()))
        result = 1;
    if ((f & 0x2) && !t.empty() && isSpaceW(t.back()))
        result = 1;
    if (f & 0x4) {
        int domain = checkDomainName(text);
        if (domain >= 0)
            return domain;
    }
    if ((f & 0x8) && isNameTokenText(t, engine && !(engine->engineFlags() & 1)))
        result = 1;
    if ((f & 0x10) && !t.empty() && isLetterUnit(t.front()))
        result = 1;
    if ((f & 0x20) && hasServerSideMarker(t, engine ? engine->validatorOptionFlags() : 0))
        result = 1;
    if ((f & 0x1c0) && countOf(t, u'#') == 1) {
        size_t hash = t.find(u'#');
        if ((f & 0x40) && trimTrailingSpace(t).size() == hash + 1)
            result = 1;
        if ((f & 0x80)
            && ((hash > 0 && isSpaceW(t[hash - 1])) || (hash + 1 < t.size() && isSpaceW(t[hash + 1]))))
            result = 1;
        if ((f & 0x100) && skipLeadingSpace(t).size() == t.size() - hash && t.size() - hash > 1)
            result = 1;
    }
    if (f & 0x200)
        result = checkEmailList(f, text);
    if ((f & 0x800) && t.find(u' ') != npos)
        result = 1;
    if ((f & 0x1000) && text.countBadPercentEscapes() > 0)
        result = 1;
    if (f & 0x2000)
        result = isPathLike(t);
    if (f & 0x4000)
        result = isLowerCaseFileName(t);
    if ((f & 0x20000) && !t.empty() && t.front() != u'_')
        result = 1;
    if (f & 0x40000)
        result = engine && engine->isScriptMediaType(text) ? 1 : 0;
    if ((f & 0x80000) && !skipLeadingSpace(t).empty())
        result = 1;
    if (f & 0x100000)
        result = isZeroDelayRefresh(t);
    return result;
}

// 1 or 0 when the text's last label decides, -1 when it leaves the answer
// to the other tests.
int InterpreterW::checkDomainName(const StrStoreW &text)
{
    StrStoreW decoded(text);
    decoded.decodeEntities();
    decoded.decodeUrlEscapes(1);
    const std::u16string_view t = textView(decoded);
    size_t end = 0;
    size_t lastDot = npos;
    for (; end < t.size(); ++end) {
        char16_t c = t[end];
        if (c == u'.')
            lastDot = end;
        else if (!(isAsciiLower(c) || isAsciiUpper(c) || isAsciiDigit(c) || c == u'-'))
            break;
    }
    if (lastDot == npos || lastDot + 1 == end)
        return 0;
    std::u16string_view label = t.substr(lastDot + 1, end - lastDot - 1);
    if (isInListNoCase(label, kNonDomainEndings))
        return 0;
    if (isInListNoCase(label, kCommonDomains) || isInListNoCase(label, kTopLevelDomains)) {
        setDetail(u"checkstring4domain", label);
        return 1;
    }
    return -1;
}

// A list of addresses separated by ',' and ended by an optional query
// ("?..."); 1 when at least one address was tested and none is bad.
int InterpreterW::checkEmailList(unsigned flags, const StrStoreW &text)
{
    StrStoreW list(text);
    if ((flags & 0x400) && startsWithNoCase(textView(list), u"mailto:"))
        list.removeChars(7, 4);
    if (flags & 0x10000)
        list.decodeUrlEscapes(0);
    const std::u16string_view t = textView(list);
    StrStoreW details;
    int tested = 0;
    int bad = 0;
    size_t start = 0;
    // The loop goes on only at a ',' before the '?', so the first '?' after
    // the start stays the text's first: it is looked for once.
    const size_t query = t.find(u'?');
    for (;;) {
        size_t comma = t.find(u',', start);
        bool last = comma == start || comma == npos || (query != npos && comma >= query);
        size_t end = last ? (query == npos ? t.size() : query) : comma;
        if (end == start)
            break;
        StrStoreW address;
        address.setStringAndStringLength(t.data() + start, int(end - start));
        ++tested;
        int code = checkEmailAddress(address.getString(), EMAIL_CHECK | EMAIL_IGNORE_QUERY, kTopLevelDomains);
        if (code < 0)
            ++bad;
        describeEmailCheckResult(details, address, code);
        if (last)
            break;
        start = comma + 1;
    }
    if (tested > 0 && bad == 0)
        return 1;
    setDetail(u"checkstring512details", details);
    setDetail(u"checkstring512detailsnumchecked", tested);
    setDetail(u"checkstring512detailsqmarkindex", query == npos || query < start ? -1 : int(query - start));
    return 0;
}

void InterpreterW::setDetail(const char16_t *name, const StrStoreW &value)
{
    symbols.addSymbolValueEx(name, value, 0, 0);
}

void InterpreterW::setDetail(const char16_t *name, std::u16string_view value)
{
    StrStoreW text;
    if (!value.empty())
        text.setStringAndStringLength(value.data(), int(value.size()));
    setDetail(name, text);
}

void InterpreterW::setDetail(const char16_t *name, int value)
{
    symbols.addSymbolValueEx(name, int32_t(value), 0, 0);
}
