// The token readers: each works on a located text at its cursor (readPos),
// copies what it reads with its locations and moves the cursor past it.
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleText.h"

#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "util/ExceptionSite.h"

#include <charconv>
#include <string>

using namespace styletext;

namespace {

// The kinds of token, in the order in which the first one set decides.
const uint32_t kKindOrder[] = {0x10, 0x20, 0x100, 0x1000, 0x200, 0x400, 0x800, 0x4000, 0x8000, 0x10000, 0x2000, 0x40, 0x80};

// Used by endsToken for kind 0x8000, which takes "." back out: "1.5" stays whole, while "a=b" ends
// before the "=".
bool isDelimiter(char16_t c)
{
    switch (c) {
    case u'(': case u')': case u'/': case u',': case u';': case u'>': case u'+': case u'.': case u':':
    case u'#': case u'[': case u']': case u'=': case u'~': case u'|': case u'"': case u'^': case u'*':
    case u'$': case u'{': case u'}':
        return true;
    default:
        return isSpace(c);
    }
}

// Kind 0x80 reads a run of these, so "~=" comes out as one token and the first other character
// ends it.
bool isOperatorChar(char16_t c)
{
    return c == u'$' || c == u'*' || c == u'=' || c == u'^' || c == u'|' || c == u'~';
}

// Whether c (at p, outside brackets and parentheses) ends a token of the
// kind; consumes tells that c itself still belongs to it.
bool endsToken(uint32_t kind, const char16_t *t, unsigned n, unsigned p, unsigned start, bool &consumes)
{
    const char16_t c = t[p];
    const char16_t next = p + 1 < n ? t[p + 1] : 0;
    consumes = false;
    switch (kind) {
    case 0x10:
        return c == u'>' || c == u'+' || c == u'~' || c == u',' || c == u'{';
    case 0x20:
    case 0x2000:
        return c == u',';
    case 0x40:
        // A "*" is a token by itself unless "|" follows, when it starts a namespace prefix. After
        // a "|" it closes the name and belongs to it. So "*.a" gives "*", while "*|*" and "svg|*"
        // each come out whole.
        if (c == u'*') {
            if ((p == start && next != u'|') || (p > start && t[p - 1] == u'|')) {
                consumes = true;
                return true;
            }
            return false;
        }
        return c == u'#' || c == u'.' || c == u':' || c == u'[';
    case 0x80:
        return !isOperatorChar(c);
    case 0x100:
    case 0x200:
        return c == u':' || c == u'[' || c == u'#' || c == u'.';
    case 0x400:
        // A "|" or "*" ends the name only as part of an operator: "lang|=en" stops after "lang",
        // but "svg|href" is read whole.
        return c == u'~' || c == u'=' || c == u']' || c == u'^' || c == u'$' || ((c == u'|' || c == u'*') && next == u'=');
    case 0x800:
        return c == u']';
    case 0x1000:
        return c == u'.' || c == u'#' || c == u':' || c == u'[' || c == u'{' || c == u'}';
    case 0x4000:
        return c == u';' || c == u'{' || c == u'}';
    case 0x8000:
        return c != u'.' && isDelimiter(c);
    case 0x10000:
        return c == u';' || c == u')';
    default:
        return c == u',' || c == u';';
    }
}

} // namespace

// Steps over one comment at the cursor, after any white space. Flag 4 silences the errors, 8 still
// reports a "//" comment, 2 also skips the white space behind the comment, and 0x10 keeps the
// cursor past the leading white space even when no comment is found. Otherwise a false result
// leaves the cursor alone. unterminated is set but never cleared, so the caller must initialise
// it.
bool StyleCheckerW::skipComment(StrStoreExW *out, StrStoreExW &source, bool *unterminated, unsigned flags)
{
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    const bool quiet = flags & 4;
    unsigned p = skipSpaces(t, n, source.readPos);
    if (flags & 0x10)
        source.readPos = p;
    if (p + 1 >= n || t[p] != u'/')
        return false;
    const unsigned start = p;
    if (t[p + 1] == u'*') {
        p += 2;
        bool closed = false;
        while (p < n) {
            if (t[p] == u'*' && p + 1 < n && t[p + 1] == u'/') {
                p += 2;
                closed = true;
                break;
            }
            if (t[p] == u'/' && p + 1 < n && t[p + 1] == u'*' && !quiet)
                error(347, source, p, 2);
            ++p;
        }
        if (!closed) {
            if (!quiet)
                error(346, source, start, 2);
            if (unterminated)
                *unterminated = true;
        }
    } else if (t[p + 1] == u'/' && (p == 0 || t[p - 1] != u':')) {
        if (!quiet || (flags & 8))
            error(439, source, start, 2);
        p = lineEndAfter(source, start + 2);
    } else {
        return false;
    }
    // Copied before the trailing white space is skipped, so out holds the comment alone.
    if (out)
        copyRange(*out, source, start, p, false);
    if (flags & 2)
        p = skipSpaces(t, n, p);
    source.readPos = p;
    return true;
}

// Reads one token after skipping white space and block comments. The low mode bits are options: 2
// lets white space into the token, 4 silences errors, 8 reads a quoted string as one token. The
// higher bits choose the kind, and with none of them set the kind is 0, a plain value. False does
// not always mean the end of the text: a character that ends the token at once leaves the cursor
// on it, so a caller that loops must step past it itself.
bool StyleCheckerW::getToken(CSSToken *token, StrStoreExW &source, uint32_t *outFlags, uint32_t mode)
{
    mode &= 0xFFFFFF;
    // These kinds run over several words, so white space must not end them whatever the caller
    // passed.
    if (mode & (0x20 | 0x4000 | 0x10000))
        mode |= 2;
    if (mode & 0x800)
        mode |= 8;
    uint32_t kind = 0;
    for (uint32_t k : kKindOrder)
        if (mode & k) {
            kind = k;
            break;
        }
    const bool quiet = mode & 4;
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    if (token) {
        // The quote marks of an earlier read are cleared here, because the same token object may
        // be used again and an unquoted token does not set them.
        token->cursorBefore = source.readPos;
        token->userFlags &= ~5u;
    }

    unsigned p = source.readPos;
    for (;;) {
        p = skipSpaces(t, n, p);
        if (p + 1 < n && t[p] == u'/' && t[p + 1] == u'*') {
            // skipComment starts from the source's cursor, not from p, so the cursor has to be
            // moved there first and read back afterwards. The loop repeats because several
            // comments can follow one another.
            source.readPos = p;
            skipComment(nullptr, source, nullptr, quiet ? 4 : 0);
            p = source.readPos;
            continue;
        }
        break;
    }
    source.readPos = p;
    if (p >= n) {
        if (token)
            token->reset();
        return false;
    }
    if (t[p] == u'*' && p + 1 < n && t[p + 1] == u'/') {
        if (token) {
            copyRange(*token, source, p, p + 2, false);
            token->sourcePos = p;
        }
        source.readPos = p + 2;
        return true;
    }
    if ((t[p] == u'"' || t[p] == u'\'') && (mode & 8) && kind != 0x80) {
        const bool doubleQuote = t[p] == u'"';
        // getString gets flags of its own because its bits differ: its 4 says that the closing
        // quote ends the text, while 4 in outFlags here means double quotes.
        uint32_t stringFlags = 0;
        StrStoreExW inner;
        if (!getString(&inner, source, &stringFlags, 1 | (quiet ? 4 : 0)) || (stringFlags & 1)) {
            // The open string runs to the end of the text; nothing after it
            // is read again.
            source.readPos = n;
            if (token)
                token->reset();
            if (outFlags)
                *outFlags |= 1;
            return false;
        }
        // Bits are only added to outFlags, so the caller must clear it first. There, 1 is an
        // unclosed string, 2 a quoted one and 4 double quotes; in userFlags a quoted token is 1
        // instead.
        if (outFlags)
            *outFlags |= 2 | (doubleQuote ? 4 : 0);
        if (token) {
            // Only the text part is replaced, which keeps the cursorBefore stored above. The
            // quotes are not in the text, and sourcePos points at the opening one.
            static_cast<StrStoreExW &>(*token) = inner;
            token->readPos = 0;
            token->sourcePos = p;
            token->userFlags = (token->userFlags & ~5u) | 1 | (doubleQuote ? 4 : 0);
        }
        return true;
    }

    // Commas, quotes and white space inside brackets and parentheses belong
    // to selectors and compounds: a[title='x,y'], :is(h1, h2).
    const bool countsBrackets = kind == 0x10 || kind == 0x20;
    const bool countsParens = kind == 0x10 || kind == 0x20 || kind == 0x1000 || kind == 0x4000 || kind == 0x10000;
    // With these two kinds a "/" is ordinary text, so a ratio such as "16/9" is one token.
    const bool slashInside = mode & (0x4000 | 0x10000);
    const unsigned start = p;
    int parens = 0, brackets = 0;
    while (p < n) {
        const char16_t c = t[p];
        const bool inside = parens > 0 || brackets > 0;
        // An escaped character ("md\:flex", "w-1\/2") is part of the name,
        // and so is the one white space that ends a hexadecimal escape
        // (".\31 0" is the class "10").
        if (c == u'\\' && kind != 0x80 && p + 1 < n && t[p + 1] != u'\n' && t[p + 1] != u'\r' && t[p + 1] != u'\f') {
            p = skipEscape(t, n, p);
            continue;
        }
        // Quoted text is passed in one step, so a comma, brace or parenthesis in it neither ends
        // the token nor changes the counts.
        if ((c == u'"' || c == u'\'') && (kind == 0x10 || kind == 0x20 || kind == 0x4000 || (kind == 0x1000 && inside))) {
            p = skipQuoted(t, n, p);
            continue;
        }
        if (isSpace(c)) {
            if (!(mode & 2) && !inside)
                break;
            ++p;
            continue;
        }
        if (c == u'/') {
            if (p + 1 < n && t[p + 1] == u'*') {
                // These two kinds run on across a comment, which stays in the copied text. For the
                // others a comment ends the token and is skipped by the next call.
                if (kind == 0x20 || kind == 0x4000) {
                    p = skipBlockComment(t, n, p);
                    continue;
                }
                break;
            }
            if (slashInside || inside) {
                ++p;
                continue;
            }
            // A "/" is a token only where one starts. "12px/1.5" is therefore read as "12px", "/"
            // and "1.5".
            if (p == start)
                ++p;
            break;
        }
        if (countsParens && c == u'(') {
            ++parens;
            ++p;
            continue;
        }
        if (countsParens && c == u')') {
            // A ")" with no open partner belongs to whoever opened it and ends the token. Kind
            // 0x20 takes it in as ordinary text.
            if (parens == 0 && kind != 0x20)
                break;
            if (parens == 0) {
                ++p;
                continue;
            }
            --parens;
            ++p;
            continue;
        }
        if (countsBrackets && c == u'[') {
            ++brackets;
            ++p;
            continue;
        }
        if (countsBrackets && c == u']' && brackets > 0) {
            --brackets;
            ++p;
            continue;
        }
        // A prelude ends at its ";", "{" or "}" even inside an open "(": one
        // missing ")" must not take the rules after it. A media feature's
        // value ("calc(1px + 2em)") ends at the ")" of its expression.
        if (inside && !(kind == 0x4000 && (c == u';' || c == u'{' || c == u'}')) && !(kind == 0x10000 && c == u';')) {
            ++p;
            continue;
        }
        if (kind == 0 && c == u'(') {
            // A function value: its whole argument list belongs to the token.
            std::u16string name(t + start, p - start);
            const bool known = compareIgnoreCaseW(name.c_str(), u"url") == 0 ||
                               compareIgnoreCaseW(name.c_str(), u"rgb") == 0 ||
                               compareIgnoreCaseW(name.c_str(), u"hsl") == 0;
            int close = -1;
            uint32_t functionFlags = 0;
            isStyleFunction(nullptr, &source, name.c_str(), int(start), nullptr, &close, &functionFlags,
                            FN_TEXT | FN_QUOTED_ARG | (quiet ? uint32_t(FN_QUIET) : 0u) | (known ? uint32_t(FN_FOUND_AT_PAREN) : 0u));
            // close is the index of the ")" in the source. When none is found the token takes the
            // rest of the text. The cursor is set from p below, wherever the call left it.
            p = close >= 0 ? unsigned(close) + 1 : n;
            break;
        }
        bool consumes = false;
        if (endsToken(kind, t, n, p, start, consumes)) {
            // In a plain value "," and ";" are tokens of their own, so "a, b" gives "a", "," and
            // "b". Without this step the token would be empty and the cursor would stay put.
            if (consumes || (kind == 0 && p == start))
                ++p;
            break;
        }
        ++p;
    }
    source.readPos = p;
    unsigned end = p;
    // Trailing white space was let in only because it might have stood between words. The cursor
    // stays behind it; kind 0x4000 keeps it in the token as well.
    if ((mode & 2) && kind != 0x4000)
        while (end > start && isSpace(t[end - 1]))
            --end;
    if (end == start) {
        if (token)
            token->reset();
        return false;
    }
    if (token) {
        copyRange(*token, source, start, end, false);
        token->sourcePos = start;
    }
    return true;
}

// Reads a token and accepts it only if it equals expected, ignoring case. On a mismatch the cursor
// goes back, but token and outFlags keep what was read.
bool StyleCheckerW::getTokenExpect(CSSToken *token, StrStoreExW &source, const char16_t *expected,
                                   uint32_t *outFlags, uint32_t mode)
{
    const uint32_t before = source.readPos;
    CSSToken local;
    CSSToken *read = token ? token : &local;
    if (getToken(read, source, outFlags, mode) && compareIgnoreCaseW(read->getString(), expected) == 0)
        return true;
    source.readPos = before;
    return false;
}

// Reads a quoted string and copies it without its quotes, escapes left as written. With flag 1 a
// text that does not start with a quote gives false; without it that throws. The end of the text
// gives false either way.
bool StyleCheckerW::getString(StrStoreExW *out, StrStoreExW &source, uint32_t *outFlags, unsigned flags)
{
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    const bool quiet = flags & 4;
    unsigned p = skipSpaces(t, n, source.readPos);
    if (p >= n)
        return false;
    const char16_t quote = t[p];
    if (quote != u'"' && quote != u'\'') {
        if (flags & 1)
            return false;
        throw Exception(u"StyleCheckerW::getString(): 2010010700");
    }
    const unsigned open = p++;
    while (p < n && t[p] != quote) {
        if (t[p] != u'\\') {
            ++p;
            continue;
        }
        const unsigned escape = p;
        bool shortEscape = false;
        source.readPos = p;
        source.readCssEscape(&shortEscape, 1);
        // Moves on by at least one unit even if the escape reader stayed where it was, so the loop
        // must end. Reading the escape as a whole also keeps an escaped quote from closing the
        // string.
        p = source.readPos > escape ? source.readPos : escape + 1;
        // Before the closing quote nothing can be read into the escape.
        if (shortEscape && !quiet && !(p < n && t[p] == quote)) {
            std::u16string written(t + escape, p - escape);
            error(428, source, escape, int(p - escape), written.c_str());
        }
    }
    if (p >= n) {
        if (!quiet)
            error(358, source, open, 1);
        if (outFlags)
            *outFlags |= 1;
        // The cursor returns to the opening quote, so the caller decides how to go on. getToken
        // jumps to the end of the text.
        source.readPos = open;
        return false;
    }
    if (out)
        copyRange(*out, source, open + 1, p, false);
    source.readPos = p + 1;
    if (outFlags && p + 1 >= n)
        *outFlags |= 4;
    return true;
}

// Reads what joins two compound selectors. In "a > b" the white space before ">" is dropped and
// out gets ">"; in "a b" the white space itself is the result. White space that runs to the end of
// the text joins nothing, so the answer is false and the cursor stays.
bool StyleCheckerW::getKeyword(StrStoreExW *out, StrStoreExW &source, unsigned flags)
{
    if (!(flags & 4))
        throw Exception(u"StyleCheckerW::getKeyword(): keywords is NULL");
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    const unsigned from = source.readPos;
    unsigned p = from;
    while (p < n && isSelectorSpace(t[p]))
        ++p;
    if (p < n && (t[p] == u'>' || t[p] == u'+' || t[p] == u'~')) {
        if (out)
            copyRange(*out, source, p, p + 1, false);
        source.readPos = p + 1;
        return true;
    }
    if (p > from && p < n) {
        if (out)
            copyRange(*out, source, from, p, false);
        source.readPos = p;
        return true;
    }
    return false;
}

// Reads a number and leaves the cursor on whatever follows: "1em" gives 1 with the cursor at "em".
// Unlike getToken it overwrites outFlags. Without a number it gives 0 and bit 0x40, and the cursor
// stays behind the white space already skipped.
bool StyleCheckerW::getNumber(StrStoreExW *out, double *value, StrStoreExW &source, uint32_t *outFlags,
                              unsigned flags)
{
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    uint32_t f = 0;
    unsigned p = source.readPos;
    if (p < n && isSpace(t[p])) {
        p = skipSpaces(t, n, p);
        f |= 1;
    }
    const unsigned start = p;
    bool negative = false;
    // A sign counts only directly before a digit or a point, so "-moz" is not the start of a
    // number.
    if (p + 1 < n && (t[p] == u'-' || t[p] == u'+') && (isDigit(t[p + 1]) || t[p + 1] == u'.')) {
        negative = t[p] == u'-';
        ++p;
    }
    if (p >= n || !(isDigit(t[p]) || t[p] == u'.')) {
        if (outFlags)
            *outFlags = f | 0x40;
        if (out)
            out->reset();
        if (value)
            *value = 0;
        source.readPos = start;
        return false;
    }
    const unsigned digitsStart = p;
    while (p < n && isDigit(t[p]))
        ++p;
    const unsigned integerEnd = p;
    if (p < n && t[p] == u'.') {
        if (p + 1 < n && isDigit(t[p + 1])) {
            f |= 8;
            ++p;
            while (p < n && isDigit(t[p]))
                ++p;
        } else {
            // A point without a digit after it is reported and stepped over. "5. " gives 5 without
            // the fraction bit 8.
            error(360, source, p, 1);
            ++p;
        }
    }
    // Up to 17 significant digits go through from_chars; later integer
    // digits only scale the value, later fraction digits cannot matter to a
    // single-precision result.
    char digits[40];
    size_t used = 0;
    int extraScale = 0;
    for (unsigned i = digitsStart; i < integerEnd; ++i) {
        if (used < 17)
            digits[used++] = char(t[i]);
        else
            ++extraScale;
    }
    if (used == 0)
        digits[used++] = '0';
    // At most 17 integer digits and the point are in the buffer by now, and the fraction stops at
    // 34 units, so the 40 are never exceeded.
    if (f & 8) {
        digits[used++] = '.';
        for (unsigned i = integerEnd + 1; i < p && used < 34; ++i)
            digits[used++] = char(t[i]);
    }
    double magnitude = 0;
    std::from_chars(digits, digits + used, magnitude);
    // A 20-digit integer keeps 17 digits and is multiplied by 10 three times. The limit keeps the
    // value finite however many digits were written.
    for (int i = 0; i < extraScale && magnitude < 1e300; ++i)
        magnitude *= 10;
    const double number = double(float(negative ? -magnitude : magnitude));
    // The cut at 1e18 keeps the conversion to a 64-bit integer within range. The fraction is
    // dropped, so 760.5 does not pass the test against 760 below, and the sign plays no part.
    const double integerPart = (f & 8) ? double(uint64_t(magnitude < 1e18 ? magnitude : 1e18)) : magnitude;

    if (negative)
        f |= 2;
    if (p >= n)
        f |= 4;
    else if (isSpace(t[p]))
        f |= 0x100;
    // Zero has no sign here: "-0" loses the negative bit 2.
    if (number == 0)
        f = (f | 0x800) & ~2u;
    if (integerPart > 760)
        f |= 0x2000;
    // The two range bits are independent and include their limits. For "50%" both 0x1000 and
    // 0x4000 are set, since 50 lies outside 0 to 1 but within 0 to 100.
    if (number < 0 || number > 1)
        f |= 0x1000;
    if (number >= 0 && number <= 100)
        f |= 0x4000;
    if ((flags & 1) && skipSpaces(t, n, p) < n)
        f |= 0x80;
    if (outFlags)
        *outFlags = f;
    if (value)
        *value = number;
    if (out)
        copyRange(*out, source, start, p, false);
    source.readPos = p;
    return true;
}

// Tells whether anything but white space and comments stands between start and end, without moving
// the cursor. The status is 0 for nothing, 1 for a missing source or start, 2 for an empty range
// and 3 for other text. A negative start means the cursor and needs flag 1, which also turns on
// the error; a negative end means the end of the text.
int StyleCheckerW::checkNothingFollows(StrStoreExW *source, int start, int end, unsigned flags)
{
    try {
        int status = 0;
        if (!source || (start < 0 && !(flags & 1))) {
            status = 1;
        } else {
            const char16_t *t = source->getString();
            const unsigned n = source->getStringLength();
            unsigned from = start < 0 ? source->readPos : unsigned(start);
            const int last = end < 0 ? int(n) - 1 : end;
            if (last < int(from)) {
                status = 2;
            } else {
                // end is the last index included, while stop is the first one left out, limited to
                // the length of the text.
                const unsigned stop = unsigned(last) + 1 < n ? unsigned(last) + 1 : n;
                unsigned p = from;
                for (;;) {
                    while (p < stop && isSpace(t[p]))
                        ++p;
                    if (p + 1 < stop && t[p] == u'/' && t[p + 1] == u'*') {
                        // The search for the closing mark stops at stop, so a comment left open
                        // within the range counts as running to its end.
                        p = skipBlockComment(t, stop, p);
                        continue;
                    }
                    break;
                }
                if (p < stop) {
                    status = 3;
                    if (flags & 1) {
                        StrStoreExW rest;
                        copyRange(rest, *source, p, stop, true);
                        error((flags & 4) ? 390 : 383, *source, p, int(rest.getStringLength()), rest.getString());
                    }
                }
            }
        }
        // With flag 2 the answer is only yes or no, and a missing source or an empty range both
        // count as no.
        if (flags & 2)
            return status == 3 ? 1 : 0;
        return status;
    } catch (...) {
        rethrowAtSite(u"2011041187");
    }
}
