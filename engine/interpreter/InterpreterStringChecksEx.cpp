// The numbered string checks of InterpreterW (checkStringEx and its core
// checkStringExRP): one check of a text by number, several of which leave
// details in variables for the calling program's message. The font-name
// checks 19 to 21 are in InterpreterFontChecks.cpp.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/MicrosyntaxChecks.h"
#include "engine/interpreter/ResponsiveImages.h"
#include "engine/interpreter/StringCheckLists.h"
#include "engine/interpreter/StringCheckText.h"
#include "engine/interpreter/TokenText.h"
#include "engine/interpreter/UrlSyntax.h"
#include "engine/model/ColorNames.h"
#include "platform/NumberText.h"
#include "util/ErrorStoreW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreWView.h"
#include "util/StringArrayStoreW.h"
#include "util/TextTests.h"

#include <algorithm>
#include <unordered_map>

using namespace string_checks;

namespace {

constexpr size_t npos = std::u16string_view::npos;

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isLanguageCode3(std::u16string_view code)
{
    char16_t key[4] = {};
    for (size_t i = 0; i < 3; ++i) {
        if (code[i] >= 128)
            return false;
        key[i] = foldCaseW(code[i]);
    }
    const char16_t(*end)[4] = kLanguageCodes3 + kLanguageCodes3Count;
    auto found = std::lower_bound(kLanguageCodes3, end, key,
                                  [](const char16_t(&a)[4], const char16_t *b) { return u16cmp(a, b) < 0; });
    return found != end && u16cmp(*found, key) == 0;
}

// A private-use or irregular tag ("x-...", "i-..."), or a two- or
// three-letter code alone or followed by '-' and a subtag.
int isLanguageCode(std::u16string_view t)
{
    if ((startsWithNoCase(t, u"x-") || startsWithNoCase(t, u"i-")) && t.size() > 2)
        return 1;
    for (size_t n = 2; n <= 3; ++n) {
        if (t.size() < n || !(t.size() == n || (t[n] == u'-' && t.size() > n + 1)))
            continue;
        if (n == 2 ? isInListNoCase(t.substr(0, 2), kLanguageCodes2) : isLanguageCode3(t))
            return 1;
    }
    return 0;
}

int countWordRuns(std::u16string_view t)
{
    int runs = 0;
    bool inWord = false;
    for (char16_t c : t) {
        bool space = isSpaceW(c);
        runs += !space && !inWord;
        inWord = !space;
    }
    return runs;
}

int isIntegerPercentage(std::u16string_view t)
{
    t = trimSpace(t);
    if (t.size() < 2 || t.back() != u'%')
        return 0;
    t.remove_suffix(1);
    return std::all_of(t.begin(), t.end(), isAsciiDigit) ? 1 : 0;
}

// Two addresses joined by ';' where a ',' belongs: an '@' followed by a
// ';' and a '.' before the next '@', with no ',' or query between.
int hasSemicolonJoinedAddresses(std::u16string_view t)
{
    if (t.find(u';') == npos)
        return 0;
    const size_t query = t.find(u'?');
    // The first of a character after a position, found again only when the
    // position passes it: the positions only grow, so the text is read once
    // however many '@' it holds.
    struct NextOf {
        char16_t c;
        size_t at = 0;
        bool known = false;
        size_t after(std::u16string_view text, size_t from)
        {
            if (!known || (at != npos && at < from)) {
                at = text.find(c, from);
                known = true;
            }
            return at;
        }
    };
    NextOf comma{u','}, semicolon{u';'}, dot{u'.'};
    size_t start = 0;
    for (;;) {
        size_t a = t.find(u'@', start);
        if (a == npos)
            return 0;
        size_t b = t.find(u'@', a + 1);
        if (b == npos)
            return 0;
        const size_t c = comma.after(t, a + 1);
        if ((c == npos || c > b) && semicolon.after(t, a + 1) < b && dot.after(t, a + 1) < b &&
            (query == npos || query > b))
            return 1;
        start = b;
        if (query != npos && start >= query)
            return 0;
    }
}

// A quote that the text leaves open; a backslash inside quotes escapes.
int hasUnclosedQuote(int flags, std::u16string_view t)
{
    if ((flags & 1) && t.size() > 100)
        return 0;
    char16_t quote = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        char16_t c = t[i];
        if (!quote) {
            if (c == u'"' || c == u'\'')
                quote = c;
        } else if (c == u'\\') {
            ++i;
        } else if (c == quote) {
            quote = 0;
        }
    }
    return quote != 0;
}

int hasBackslashInUrl(std::u16string_view t)
{
    if (startsWithNoCase(t, u"javascript:") || t.find(u'\\') == npos)
        return 0;
    bool drivePath = t.size() >= 3 && isLetterUnit(t[0]) && t[1] == u':' && t[2] == u'\\';
    return drivePath ? 0 : 1;
}

// "//" in the path of an address: after the scheme's "://" (or a file
// address's slashes) and before any query.
int hasDoubleSlashInPath(std::u16string_view t)
{
    if (startsWithNoCase(t, u"javascript:"))
        return 0;
    size_t start;
    if (startsWithNoCase(t, u"file:")) {
        start = 5;
        while (start < t.size() && t[start] == u'/')
            ++start;
    } else {
        size_t scheme = t.find(u"://");
        start = scheme != npos && scheme <= 20 ? scheme + 2 : 1;
    }
    // The query's '?' is looked for once: a later start only passes a
    // scheme's "://", never a '?'.
    const size_t query = t.find(u'?', start);
    for (;;) {
        size_t found = t.find(u"//", start);
        if (found == npos)
            return 0;
        if (query != npos && query < found)
            return 0;
        size_t scheme = t.find(u"://", start);
        if (scheme == npos || scheme + 1 != found)
            return 1;
        start = scheme + 2;
    }
}

int startsWithUrlScheme(const StrStoreW &text)
{
    const char16_t *t = text.getString() ? text.getString() : u"";
    while (*t && isSpaceW(*t))
        ++t;
    return findInTextList(t, kUrlSchemes) ? 1 : 0;
}

// The run of hyphens a comment's content ends with, before its closing
// "--" (never inside the opening "!--"); first > last when there is none.
std::pair<size_t, size_t> trailingHyphenRun(std::u16string_view v)
{
    size_t end = trimTrailingSpace(v).size();
    if (end >= 2 && v[end - 2] == u'-' && v[end - 1] == u'-')
        end -= 2;
    if (end == 0 || v[end - 1] != u'-')
        return {1, 0};
    size_t first = end - 1;
    while (first > 0 && v[first - 1] == u'-')
        --first;
    size_t lead = v.size() - skipLeadingSpace(v).size();
    if (lead < v.size() && v[lead] == u'!' && first == lead + 1)
        first = lead + 3;
    return {first, end - 1};
}

// The first "--" after the opening "!--" with the hyphens that follow it.
std::pair<size_t, size_t> innerHyphenRun(std::u16string_view v)
{
    size_t from = v.size() - skipLeadingSpace(v).size();
    if (v.substr(from, 3) == u"!--")
        from += 3;
    size_t first = v.find(u"--", from);
    if (first == npos)
        return {1, 0};
    size_t last = first + 1;
    while (last + 1 < v.size() && v[last + 1] == u'-')
        ++last;
    return {first, last};
}

}

int InterpreterW::checkStringExRP(ErrorStoreW &errors, int flags, int number, const StrStoreW *text,
                                  const StringArrayStoreW *names)
{
    if (!text && !names) {
        errors.setError(2006051203, u"checkStringExRP(): string and auxptr are both NULL");
        return 1;
    }
    const StrStoreW noText;
    const StrStoreW &s = text ? *text : noText;
    const std::u16string_view t = textView(s);
    switch (number) {
    case 1: return isInListNoCase(t, kCharsetNames) ? 1 : 0;
    case 2: {
        std::u16string_view kept = trimTrailingSpace(t);
        return !kept.empty() && kept.back() == u',';
    }
    case 3: return isLanguageCode(t);
    case 4: {
        std::u16string_view rest = skipLeadingSpace(t);
        return !rest.empty() && rest.front() == u'#';
    }
    case 5: return checkCommentHyphens(s);
    case 6: return !t.empty() && isSpaceW(t.back()) && trimTrailingSpace(t).ends_with(u"--");
    case 7: return countWordRuns(t);
    case 8: return checkRepeatedWords(s);
    case 9: return isIntegerPercentage(t);
    case 10: return checkNumberText(s.getString() ? s.getString() : u"", unsigned(flags));
    case 11: return !t.empty() && skipLeadingSpace(t).empty();
    case 12: return checkDefaultDocument(flags, s);
    case 13: return hasSemicolonJoinedAddresses(t);
    case 14: return checkCssUnit(s);
    case 15: return hasUnclosedQuote(flags, t);
    case 16: return hasBackslashInUrl(t);
    case 17: return hasDoubleSlashInPath(t);
    case 18: return int(std::count(t.begin(), t.end(), u','));
    case 19: return checkWebSafeFont(s);
    case 20: return checkWebSafeFonts(flags, text, names);
    case 21: return checkTypefaceFamilies(flags, text, names);
    case 23: return startsWithUrlScheme(s);
    case 24: return isKnownTypeface(t.data() ? t.data() : u"", t.size()) ? 1 : 0;
    case 25: return 1;
    case 26: return colorToRGB(s.getString());
    case 27: return checkInputType(errors, flags, s);
    case 28: return engine && engine->styleAttributeDeclares(s) ? 1 : 0;
    case 29: return checkLinkTypes(s);
    case 30: return microsyntax::fitsInputType(flags, t) ? 1 : 0;
    // A srcset that is not well formed has its own message already.
    case 31: {
        const responsive_images::SrcsetCheck check = responsive_images::checkSrcset(t);
        return !check.ok() || check.widths ? 1 : 0;
    }
    // An input's min or max by its type's number.
    case 32: return microsyntax::fitsInputBound(flags, t) ? 1 : 0;
    // A well-formed srcset whose candidates give their widths; a sizes list
    // that begins with "auto".
    case 33: {
        const responsive_images::SrcsetCheck check = responsive_images::checkSrcset(t);
        return check.ok() && check.widths ? 1 : 0;
    }
    case 34: return responsive_images::checkSizes(t).startsWithAuto ? 1 : 0;
    // A number of digits (a span), up to a bound far above any limit; -1
    // for a text that is no such number.
    case 35: {
        const std::u16string_view digits = trimSpace(t);
        if (digits.empty())
            return -1;
        long value = 0;
        for (char16_t c : digits) {
            if (c < u'0' || c > u'9')
                return -1;
            value = std::min(value * 10 + (c - u'0'), 100000000L);
        }
        return int(value);
    }
    // A valid custom element name (flags 1: as written, for XHTML).
    case 36: return microsyntax::isCustomElementName(t, flags & 1) ? 1 : 0;
    case 37: return microsyntax::isHtmlContentType(t) ? 1 : 0;
    // A meta refresh: its delay, and its address a valid URL.
    case 38: {
        std::u16string url;
        if (!microsyntax::isRefresh(t, &url))
            return 0;
        return url.empty() || url_syntax::checkUrl(url).ok() ? 1 : 0;
    }
    default: return 0;
    }
}

// Two adjacent hyphens inside a comment ("!-- ... --"), which ends the
// comment early in some browsers. A match marks the hyphens as the engine's
// stored location.
int InterpreterW::checkCommentHyphens(const StrStoreW &text)
{
    std::u16string_view t = trimSpace(textView(text));
    const bool opened = t.starts_with(u"!--");
    // The valid empty comment "<!---->" ends in "---" too: the third hyphen
    // from the end must come after the opening "!--".
    const bool endsInThree = t.ends_with(u"---") && (!opened || t.size() >= 6);
    if (!endsInThree) {
        if (t.ends_with(u"--"))
            t.remove_suffix(2);
        if (t.starts_with(u"!--#"))
            return 0;
        if (t.starts_with(u"!--"))
            t.remove_prefix(3);
        if (t.find(u"--") == npos)
            return 0;
    }
    markCommentHyphens(text, endsInThree);
    return 1;
}

void InterpreterW::markCommentHyphens(const StrStoreW &text, bool atEnd)
{
    if (!engine)
        return;
    engine->setStoredLocation(SpecificLocationW());
    const StrStoreExW *token = engine->currentText();
    if (!token || !token->hasLocationData() || token->getStringLength() != text.getStringLength()
        || !equalsNoCase(textView(*token), textView(text)))
        return;
    const std::u16string_view v = textView(*token);
    auto [first, last] = atEnd ? trailingHyphenRun(v) : innerHyphenRun(v);
    if (first > last || last >= v.size())
        return;
    StrStoreExW run;
    token->getStringWithLoc(run, token->getString() + first, token->getString() + last, false);
    SpecificLocationW location;
    run.getLocation(location, 0, 1);
    engine->setStoredLocation(location);
}

// Words of a comma list given more than once (ignoring case).
int InterpreterW::checkRepeatedWords(const StrStoreW &text)
{
    const std::u16string_view t = textView(text);
    int empty = 0;
    std::unordered_map<std::u16string, int> occurrences;
    std::vector<std::pair<std::u16string_view, const std::u16string *>> repeated;
    for (size_t start = 0; start < t.size();) {
        size_t comma = t.find(u',', start);
        size_t end = comma == npos ? t.size() : comma;
        std::u16string_view part = trimSpace(t.substr(start, end - start));
        if (part.empty()) {
            ++empty;
        } else {
            auto entry = occurrences.try_emplace(foldedCopyW(part), 0).first;
            if (++entry->second == 2)
                repeated.emplace_back(part, &entry->first);
        }
        if (comma == npos)
            break;
        start = comma + 1;
    }
    if (!t.empty() && t.back() == u',')
        ++empty;
    if (!repeated.empty()) {
        std::u16string list;
        for (const auto &[part, key] : repeated) {
            if (!list.empty())
                list += u", ";
            list += u'"';
            list += part;
            list += u"\" (";
            list += decimalText(occurrences[*key]);
            list += u"x)";
        }
        setDetail(u"repeatedlist", list);
    }
    setDetail(u"numemptywords", empty);
    return int(repeated.size());
}

// A link to a folder's default document, which the link to the folder
// itself can replace.
int InterpreterW::checkDefaultDocument(int flags, const StrStoreW &text)
{
    const std::u16string_view t = textView(text);
    for (const char16_t *const *name = kDefaultDocumentNames; **name; ++name) {
        if (!endsWithNoCase(t, *name))
            continue;
        std::u16string_view rest = t.substr(0, t.size() - u16len(*name));
        if (!rest.empty() && rest.back() != u'/')
            return 0;
        if (flags & 1) {
            setDetail(u"checkstringex12docname", std::u16string_view(*name));
            setDetail(u"checkstringex12recommendedurl", rest.empty() ? std::u16string_view(u"./") : rest);
        }
        return 1;
    }
    return 0;
}

// A number followed by a CSS length unit.
int InterpreterW::checkCssUnit(const StrStoreW &text)
{
    std::u16string_view t = skipLeadingSpace(textView(text));
    size_t digits = 0;
    while (digits < t.size() && isAsciiDigit(t[digits]))
        ++digits;
    t = skipLeadingSpace(t.substr(digits));
    if (t.empty() || !isLetterUnit(t[0]))
        return 0;
    std::u16string_view unit = t.substr(0, 2);
    if (!isInListNoCase(unit, kCssLengthUnits))
        return 0;
    setDetail(u"checkstringex14unit", unit);
    return 1;
}

int InterpreterW::checkInputType(ErrorStoreW &errors, int flags, const StrStoreW &text)
{
    const std::u16string_view t = textView(text);
    for (const InputTypeEntry *type = kInputTypes; type->name; ++type) {
        if (!equalsNoCase(t, type->name))
            continue;
        // An HTML5 type met by an attribute program gets the HTML5 notes.
        if (type->html5 && !(flags & 1) && programTypeIn(PROGRAM_ATTRIBUTE | PROGRAM_ATTRIBUTE_VALUE))
            runProgram(errors, 65, 1);
        return type->code;
    }
    return 0;
}

// Every word of a rel value must be a known link type; the words between
// runs of white space are tested, so blanks around them name no type.
int InterpreterW::checkLinkTypes(const StrStoreW &text)
{
    static const FoldedNameSet linkTypes(kLinkTypes);
    StringArrayStoreW words(-1);
    words.addWords(text.getString());
    StringArrayStoreW unknown(-1);
    for (unsigned i = 0; i < words.getCount(); ++i) {
        const StrStoreW &word = *words.entry(i)->text;
        if (!linkTypes.contains(word))
            unknown.addStringEx2(&word, SAS_PTR_STRSTORE, nullptr, SAS_APPEND | SAS_NO_CUT);
    }
    if (unknown.getCount() == 0)
        return 1;
    StrStoreW list;
    unknown.joinToString(list, 4);
    setDetail(u"checkstringex29badlist", list);
    setDetail(u"checkstringex29badlistnum", int(unknown.getCount()));
    return 0;
}
