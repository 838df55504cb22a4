/*
 * Cuts configuration text into tokens, skips over statements and words parse errors. Token reading
 * funnels into scanToken, which works on offsets into the cursor's text and writes position, token
 * start and flags back into the cursor; ungetToken, getTokenQuote and the error excerpt later rely
 * on those. Errors are sticky: once the error store holds one, token reads and the expect
 * operations answer 0 without moving the cursor. skipStatement remembers where a statement ended
 * under program key and start position, so caching takes part only after setProgramKey has
 * supplied a text buffer.
 */
#include "engine/interpreter/ParserW.h"

#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/TokenText.h"
#include "platform/CharClass.h"
#include "platform/FormatW.h"
#include "platform/NumberText.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using cursor::at;
using cursor::isBlank;

// A cursor's text read without going through the cursor for every unit;
// like the cursor, it reads as 0 past its length.
struct Units {
    // The conversion is implicit on purpose: helpers taking Units can be handed a cursor directly.
    // Text pointer and length are captured once, so an instance must not outlive a change to the
    // cursor's string.
    Units(const StrStoreExW &c) : text(cursor::text(c)), length(cursor::length(c)) {}
    const char16_t *text;
    unsigned length;
};

char16_t at(const Units &u, unsigned p)
{
    // Lookahead such as at(p + 1) needs no bounds check because of this. The scanning loops also
    // end on the 0, so a zero unit inside the text would stop them just as its end does.
    return p < u.length ? u.text[p] : char16_t(0);
}

// A sign is not among these characters, so a number run stops before "+" or "-"; only the start of
// a token in scanToken can take one in.
bool isNumberChar(char16_t c)
{
    return isDigitUnit(c) || c == u'.' || c == u'E' || c == u'e';
}

unsigned skipBlanksFrom(const Units &c, unsigned p)
{
    while (isBlank(at(c, p)))
        ++p;
    return p;
}

// Past a run opened by the quote at p, or the text's length when the run is
// not closed. In a token a backslash keeps only a quote after it from closing
// the run; when skipping, a backslash passes over whatever follows it.
unsigned skipQuotedRun(const Units &c, unsigned p, bool &closed, bool token = false)
{
    char16_t quote = at(c, p++);
    for (;;) {
        char16_t ch = at(c, p);
        if (!ch) {
            closed = false;
            return p;
        }
        if (ch == quote) {
            closed = true;
            return p + 1;
        }
        // A backslash as the last unit advances by one, not two, which keeps the returned position
        // at the text's length. For a double-quoted token holding a\"b, the backslash and the
        // quote after it are passed together and the run goes on to b.
        char16_t next = at(c, p + 1);
        p += (ch == u'\\' && next && (!token || next == quote)) ? 2 : 1;
    }
}

// Moves p past the first character outside quoted runs (a backslash passes
// over the character after it) for which stop answers true; false, with p at
// the end, when the text ends first.
template <class Stop>
bool scanUntil(const Units &c, unsigned &p, Stop stop)
{
    for (;;) {
        char16_t ch = at(c, p);
        if (!ch)
            return false;
        if (ch == u'\\') {
            p += at(c, p + 1) ? 2 : 1;
        } else if (ch == u'"' || ch == u'\'') {
            bool closed = false;
            p = skipQuotedRun(c, p, closed);
        } else {
            // p moves before stop is asked, so on success it already stands behind the accepted
            // character, where callers resume reading.
            ++p;
            if (stop(ch))
                return true;
        }
    }
}

// Past the close character that matches an open one already passed.
bool scanToClose(const Units &c, unsigned &p, char16_t open, char16_t close)
{
    // Starts at 1 for the opening character the caller has consumed. With {a{b}c} and p at 1, the
    // depth goes 2, 1, 0 and p ends at 7. The two characters must differ: open is tested first, so
    // an equal pair would never bring the depth down.
    int depth = 1;
    return scanUntil(c, p, [&](char16_t ch) {
        if (ch == open)
            ++depth;
        else if (ch == close)
            return --depth == 0;
        return false;
    });
}

}

ParserW::ParserW() = default;

ParserW::~ParserW() = default;

int ParserW::getToken(StrStoreW &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors)
{
    try {
        return readToken(out, flags, cursor, mode, errors);
    } catch (...) {
        rethrowAtSite(u"2011041183");
    }
}

int ParserW::getTokenView(TokenView &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors)
{
    try {
        TokenSpan span;
        int answer = scanToken(span, flags, cursor, mode, errors);
        // A failed read yields the default view, an empty literal, so units can be read without a
        // null test.
        out = answer ? TokenView{cursor::text(cursor) + span.first, span.last - span.first} : TokenView();
        return answer;
    } catch (...) {
        rethrowAtSite(u"2011041183");
    }
}

// Has no catch of its own, so skipStatement can read a token and have an exception pass through
// its own site alone instead of through getToken's as well.
int ParserW::readToken(StrStoreW &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors)
{
    TokenSpan span;
    const int answer = scanToken(span, flags, cursor, mode, errors);
    if (answer)
        out.setStringAndStringLength(cursor::text(cursor) + span.first, int(span.last - span.first));
    else
        out.setString(u"");
    return answer;
}

int ParserW::scanToken(TokenSpan &span, unsigned *flagsOut, StrStoreExW &c, int mode, ErrorStoreW &errors)
{
    unsigned flags = 0;
    span = {};
    // Every exit goes through here so that the cursor's flags belong to this call, also on
    // failure; otherwise getTokenQuote could answer for an earlier token.
    auto finish = [&](int answer) {
        cursor::setFlags(c, flags);
        if (flagsOut)
            *flagsOut = flags;
        return answer;
    };
    if (errors.hasError())
        return finish(0);

    const Units u(c);
    unsigned p = cursor::pos(c);
    for (;;) {
        cursor::setTokenStart(c, p);
        p = skipBlanksFrom(u, p);
        if (at(u, p) != u'/' || at(u, p + 1) != u'*')
            break;
        unsigned q = p + 2;
        while (at(u, q) && !(at(u, q) == u'*' && at(u, q + 1) == u'/'))
            ++q;
        if (!at(u, q)) {
            cursor::setPos(c, p);
            errors.setError(98081601, u"cannot find the end of a comment; looking for '*/'");
            return finish(0);
        }
        p = q + 2;
    }

    char16_t ch = at(u, p);
    unsigned first = p, last = p; // the token is text[first..last)
    unsigned end = p;               // where reading goes on
    // Takes two characters when the second one matches, otherwise one: "==" is a single token,
    // while "=a" gives "=" and leaves a to be read.
    auto oneOf = [&](char16_t second) { end = last = p + (at(u, p + 1) == second ? 2 : 1); };
    // Still answers 1, with an empty span and TOKEN_AT_END. A loop over tokens must therefore test
    // the flag or the empty token, not wait for a 0.
    if (!ch) {
        // the end of the text: the empty token
    } else if (isLetterUnit(ch)) {
        last = p + 1;
        while (isLetterUnit(at(u, last)) || isDigitUnit(at(u, last)) || at(u, last) == u'_')
            ++last;
        end = last;
    } else if (isDigitUnit(ch) || ch == u'.') {
        last = p + 1;
        while (isNumberChar(at(u, last)))
            ++last;
        end = last;
    } else if (ch == u'+' || ch == u'-') {
        // With bit 0 set, "+5" gives "+" and then 5, and "++" is one token. Without it, "-5" is
        // one token, but a sign with no digit directly behind it stands alone.
        if (mode & 1) {
            oneOf(ch);
        } else {
            last = p + 1;
            if (isDigitUnit(at(u, last)))
                while (isNumberChar(at(u, last)))
                    ++last;
            end = last;
        }
    } else if (ch == u'"' || ch == u'\'') {
        flags |= TOKEN_QUOTED | (ch == u'"' ? unsigned(TOKEN_DOUBLE_QUOTED) : 0u);
        bool closed = false;
        end = skipQuotedRun(u, p, closed, true);
        if (!closed) {
            cursor::setPos(c, p);
            errors.setError(98012904, u"missing closing quotation mark for a string");
            return finish(0);
        }
        // The span leaves out the quotes but keeps backslashes as written. For "ab" in quotes at
        // 0, end is 4 and the span is 1 to 3, while reading goes on behind the closing quote.
        first = p + 1;
        last = end - 1;
    } else if (ch == u'!' || ch == u'=' || ch == u'>') {
        oneOf(u'=');
    } else if (ch == u'&' || ch == u'|') {
        oneOf(ch);
    } else if (ch == u'<') {
        char16_t next = at(u, p + 1);
        end = last = p + ((next == u'=' || next == u'>') ? 2 : 1);
    } else if (ch == u'/' || ch == u'#' || ch == u'$' || ch == u'(' || ch == u')' || ch == u',' || ch == u'{'
               || ch == u'}' || ch == u'*' || ch == u':' || ch == u';' || ch == u'@' || ch == u'[' || ch == u']') {
        end = last = p + 1;
    } else {
        cursor::setPos(c, p);
        errors.setError(98012905, u"cannot determine token type");
        return finish(0);
    }

    span = {first, last};
    // Blanks after the token are consumed now, so TOKEN_AT_END is also set when nothing but blanks
    // follows. A trailing comment is not looked through: after it, the next read gives the empty
    // token.
    if (isBlank(at(u, end)))
        end = skipBlanksFrom(u, end);
    if (!at(u, end))
        flags |= TOKEN_AT_END;
    cursor::setPos(c, end);
    return finish(1);
}

void ParserW::ungetToken(StrStoreExW &c)
{
    // The start is held to the current length, so the position never lands beyond the text.
    unsigned start = std::min(cursor::tokenStart(c), cursor::length(c));
    // An empty token read at the very end leaves position and start equal; the cursor is still at
    // the end then, so the flag rightly stays. The quote flags are kept in both cases.
    if (cursor::pos(c) != start) {
        cursor::setPos(c, start);
        cursor::setFlags(c, cursor::flags(c) & ~unsigned(TOKEN_AT_END));
    }
}

const char16_t *ParserW::getTokenQuote(const StrStoreExW &c)
{
    unsigned f = cursor::flags(c);
    if (!(f & TOKEN_QUOTED))
        return u"";
    return (f & TOKEN_DOUBLE_QUOTED) ? u"\"" : u"'";
}

// Also switches caching off by dropping the text pointer; skips are remembered again only after
// another setProgramKey.
void ParserW::clearSkipCache()
{
    entryCount_ = 0;
    indexSkips();
    programKey_ = nullptr;
    textStart_ = nullptr;
}

void ParserW::forgetSkips(const void *key)
{
    // Closing the gaps changes entry indexes, and emptying single slots would cut probe chains, so
    // the slot table is rebuilt afterwards. The current key and text pointer stay in force.
    int kept = 0;
    for (int i = 0; i < entryCount_; ++i)
        if (cache_[i].key != key)
            cache_[kept++] = cache_[i];
    entryCount_ = kept;
    indexSkips();
}

void ParserW::setProgramKey(const void *key, const char16_t *textStart)
{
    programKey_ = key;
    textStart_ = textStart;
}

int ParserW::findSkip(const void *key, uint32_t start) const
{
    // Linear probing from the hashed slot, wrapping at the table's end. It stops at an empty slot,
    // and one exists because at most 400 entries share 1024 slots.
    for (unsigned slot = skipSlotOf(key, start); skipSlots_[slot]; slot = (slot + 1) & (kSkipSlots - 1)) {
        const int i = skipSlots_[slot] - 1;
        if (cache_[i].key == key && cache_[i].start == start)
            return i;
    }
    return -1;
}

void ParserW::indexSkip(int i)
{
    // The entry's key and start must be filled in beforehand. Duplicates are not looked for;
    // skipStatement adds an entry only after findSkip has missed.
    unsigned slot = skipSlotOf(cache_[i].key, cache_[i].start);
    while (skipSlots_[slot])
        slot = (slot + 1) & (kSkipSlots - 1);
    skipSlots_[slot] = uint16_t(i + 1);
}

void ParserW::indexSkips()
{
    std::fill(std::begin(skipSlots_), std::end(skipSlots_), uint16_t(0));
    for (int i = 0; i < entryCount_; ++i)
        indexSkip(i);
}

void ParserW::skipStatement(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        unsigned start = cursor::pos(c);
        // Compares buffer addresses, not contents: a cursor over another text neither uses nor
        // adds entries, since its positions would mean something else under the same key.
        bool cached = textStart_ && c.getString() == textStart_;
        if (cached) {
            if (const int i = findSkip(programKey_, start); i >= 0) {
                // A hit moves the position and nothing else; the cursor's token flags remain those
                // of the last token read.
                cursor::setPos(c, cache_[i].end);
                return;
            }
        }
        bool noted = cached && entryCount_ < kSkipCacheSize;
        if (noted) {
            // Written into the slot behind the counted entries, so leaving early needs no undoing:
            // the entry counts only once indexSkip runs below. When the cache is full, skipping
            // works the same but is not remembered.
            cache_[entryCount_].key = programKey_;
            cache_[entryCount_].start = start;
        }

        unsigned flags = 0;
        if (!readToken(token_, &flags, c, 0, errors))
            return;
        unsigned p = cursor::pos(c);
        // Has to come before the comparisons below, because a quoted "{" has the same token text
        // as a real opening brace.
        if (flags & TOKEN_QUOTED) {
            reportError(c, errors, u"found token '%s' where { expected to start a statement block", token_.getString(),
                        98081706, 2);
            return;
        }
        bool isBlock = token_.getStringLength() == 1 && token_.getString()[0] == u'{';
        bool isEmpty = token_.getStringLength() == 1 && token_.getString()[0] == u';';
        if (isBlock) {
            if (!scanToClose(c, p, u'{', u'}'))
                errors.setError(98081406, u"can't find end of skipped block; looking for '}'");
        } else if (!isEmpty) {
            // Semicolons inside parentheses do not end the statement: in f(a;b); the second one
            // does. The first token is already consumed, so a statement beginning with "(" meets
            // its ")" at count 0, and the guard keeps the count from going negative.
            int inParentheses = 0;
            bool ended = scanUntil(c, p, [&](char16_t ch) {
                if (ch == u'(')
                    ++inParentheses;
                else if (ch == u')' && inParentheses > 0)
                    --inParentheses;
                return ch == u';' && inParentheses == 0;
            });
            if (!ended)
                recordErrorText(errors, 2005032900,
                                u"can't find end of skipped single statement; looking for ';'; inpar is "
                                    + decimalText(inParentheses));
        }
        cursor::setPos(c, p);
        if (noted) {
            cache_[entryCount_].end = cursor::pos(c);
            indexSkip(entryCount_++);
        }
    } catch (...) {
        rethrowAtSite(u"2011041184");
    }
}

void ParserW::skipToClose(StrStoreExW &c, ErrorStoreW &errors, char16_t open, char16_t close)
{
    try {
        if (errors.hasError())
            return;
        // The opening character must already be behind the cursor. If no match is found, the
        // cursor is left at the end of the text with the error set.
        unsigned p = cursor::pos(c);
        if (!scanToClose(c, p, open, close)) {
            char16_t closeText[2] = {close, 0};
            errors.setError(98081707, u"ran out of tokens trying to skip a block looking for '%s'", closeText);
        }
        cursor::setPos(c, p);
    } catch (...) {
        rethrowAtSite(u"2011041186");
    }
}

int ParserW::reportError(StrStoreExW &c, ErrorStoreW &errors, const char16_t *text, const char16_t *argument,
                         int number, int mode)
{
    unsigned p = cursor::pos(c);
    // Steps back one character because the cursor already stands behind what was read. The
    // position is unsigned, so 0 stays 0 instead of wrapping.
    return reportErrorAt(c, errors, text, argument, number, mode, p > 0 ? p - 1 : 0);
}

int ParserW::reportErrorAt(StrStoreExW &c, ErrorStoreW &errors, const char16_t *text, const char16_t *argument,
                           int number, int mode, unsigned foundAt)
{
    cursor::setPos(c, foundAt);
    // A token that cannot be read here must not replace the error reported.
    ErrorStoreW scratch;
    StrStoreW found;
    readToken(found, nullptr, c, 0, scratch);
    // The token start is recorded even when the read fails, so the location holds for unreadable
    // text too. It lies before any blanks that precede the token.
    unsigned location = cursor::tokenStart(c);

    // Up to 20 units before the location and 41 in all, cut at both ends of the text: location 50
    // in a text of 60 gives units 30 to 59.
    unsigned from = location >= 20 ? location - 20 : 0;
    unsigned count = std::min(41u, cursor::length(c) - std::min(from, cursor::length(c)));
    StrStoreW excerpt;
    excerpt.setStringAndStringLength(cursor::text(c) + from, int(count));
    excerpt.removeNonPrintable();

    if (mode == 1) {
        errors.setError4(number, u"misplaced or missing %s where token '%s' found%s at location %d (...%s...)",
                         argument, found.getString(), text, int(location), excerpt.getString());
    } else {
        // The excerpt is program text: it is appended, never formatted.
        std::u16string message = formatW(text ? text : u"", {argument ? argument : u""});
        message += u" (...";
        message.append(excerpt.getString(), excerpt.getStringLength());
        message += u"...)";
        recordErrorText(errors, number, message);
    }
    return 0;
}

int ParserW::expectChar(StrStoreExW &c, ErrorStoreW &errors, char16_t expected, bool lookAtPositionFirst,
                        const char16_t *what, int number, const char16_t *context)
{
    if (errors.hasError())
        return 0;
    unsigned p = cursor::pos(c);
    // The inline callers have already tried the character at the position, so this mostly handles
    // blanks before it or its absence. On failure the cursor does not stay put: reportErrorAt
    // reads the found token and leaves it behind.
    if (!lookAtPositionFirst || at(c, p) != expected) {
        if (lookAtPositionFirst) {
            p = skipBlanksFrom(c, p);
        } else {
            while (at(c, p) && isWhiteSpaceUnit(at(c, p)))
                ++p;
        }
        cursor::setPos(c, p);
        if (at(c, p) != expected)
            return reportErrorAt(c, errors, context, what, number, 1, p);
    }
    cursor::setPos(c, p + 1);
    return 1;
}

int ParserW::expectCloseBracket(StrStoreExW &c, ErrorStoreW &errors, const char16_t *context)
{
    if (errors.hasError())
        return 0;
    unsigned p = skipBlanksFrom(c, cursor::pos(c));
    if (at(c, p) != u']')
        return reportErrorAt(c, errors, context, u"closing bracket", 99072001, 1, p);
    cursor::setPos(c, p + 1);
    return 1;
}

bool ParserW::nextIsCommaAfterBlanks(StrStoreExW &c)
{
    unsigned p = cursor::pos(c);
    if (at(c, p) == u')')
        return false;
    // The blanks are passed in a local position, so a false answer leaves the cursor where it was;
    // consumeAfterBlanks works the same way.
    p = skipBlanksFrom(c, p);
    if (at(c, p) != u',')
        return false;
    cursor::setPos(c, p + 1);
    return true;
}

bool ParserW::consumeAfterBlanks(StrStoreExW &c, char16_t expected)
{
    unsigned p = skipBlanksFrom(c, cursor::pos(c));
    if (at(c, p) != expected)
        return false;
    cursor::setPos(c, p + 1);
    return true;
}

char16_t ParserW::peekCharAfterBlanks(StrStoreExW &c)
{
    return at(c, skipBlanksFrom(c, cursor::pos(c)));
}

void ParserW::skipBlanks(StrStoreExW &c)
{
    cursor::setPos(c, skipBlanksFrom(c, cursor::pos(c)));
}
