// ParserW: the configuration language's tokenizer. It cuts a cursor (a
// located string read through its read position) into tokens, checks the
// small punctuation the grammar expects, words parse errors with their place,
// skips statements that are not run and caches where skipped statements end.
// The interpreter owns one, the program compiler one of its own; the
// configuration store and the message store make local ones to read their
// own texts.
//
// The cursor keeps the flags of the last token in its user flags and the
// position at which the last getToken call began in its user value. A token
// can be answered as a view of the text instead of a copy.
#pragma once

#include "engine/interpreter/Cursor.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <string>
#include <string_view>

// Token flags, kept in the cursor and answered by getToken.
enum : unsigned {
    TOKEN_QUOTED = 1,
    TOKEN_AT_END = 2,
    TOKEN_DOUBLE_QUOTED = 4,
};

class ParserW {
public:
    static constexpr int kSkipCacheSize = 400;

    ParserW();
    ParserW(const ParserW &) = delete;
    ParserW &operator=(const ParserW &) = delete;
    ~ParserW();

    // A token's units where they stand in the text read, not terminated;
    // they hold while that text is unchanged.
    struct TokenView {
        const char16_t *units = u"";
        unsigned length = 0;
        char16_t first() const { return length ? units[0] : char16_t(0); }
        bool is(std::u16string_view text) const { return std::u16string_view(units, length) == text; }
    };

    // Mode bit 0: "+" and "-" are operators instead of beginning numbers.
    // Answers 1 with the token in out, 0 (and an empty token) when the error
    // flag was already set or an error is found.
    int getToken(StrStoreW &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    // getToken without copying the token out of the text.
    int getTokenView(TokenView &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    void ungetToken(StrStoreExW &cursor);
    static const char16_t *getTokenQuote(const StrStoreExW &cursor);

    void skipStatement(StrStoreExW &cursor, ErrorStoreW &errors);
    void skipToClose(StrStoreExW &cursor, ErrorStoreW &errors, char16_t open, char16_t close);

    // Mode 1: "misplaced or missing <argument> ..." with the context text;
    // mode 2: text is a format taking the argument. Answers 0.
    int reportError(StrStoreExW &cursor, ErrorStoreW &errors, const char16_t *text, const char16_t *argument,
                    int number, int mode);

    // The character standing at the read position is taken without a call.
    int expectOpenParen(StrStoreExW &cursor, ErrorStoreW &errors, const char16_t *context)
    {
        return takeHere(cursor, errors, u'(') || expectChar(cursor, errors, u'(', true, u"opening parenthesis",
                                                              98012902, context);
    }
    int expectCloseParen(StrStoreExW &cursor, ErrorStoreW &errors, const char16_t *context)
    {
        return takeHere(cursor, errors, u')') || expectChar(cursor, errors, u')', true, u"closing parenthesis",
                                                              98012903, context);
    }
    int expectComma(StrStoreExW &cursor, ErrorStoreW &errors, const char16_t *context)
    {
        return takeHere(cursor, errors, u',') || expectChar(cursor, errors, u',', false, u"comma", 98081402, context);
    }
    int expectSemicolon(StrStoreExW &cursor, ErrorStoreW &errors, const char16_t *context)
    {
        return takeHere(cursor, errors, u';')
               || expectChar(cursor, errors, u';', false, u"semicolon", 98081401, context);
    }
    int expectCloseBracket(StrStoreExW &cursor, ErrorStoreW &errors, const char16_t *context);

    // Lookaheads; none reports an error. What stands at the read position
    // answers them without a call unless it is a blank.
    static bool nextIsComma(StrStoreExW &cursor)
    {
        const char16_t ch = cursor::current(cursor);
        if (ch == u',' || ch == u')' || !cursor::isBlank(ch))
            return ch == u',' && takeNext(cursor);
        return nextIsCommaAfterBlanks(cursor);
    }
    static bool skipSemicolon(StrStoreExW &cursor) { return consumeNext(cursor, u';'); }
    static bool skipCloseParen(StrStoreExW &cursor) { return consumeNext(cursor, u')'); }
    static bool peekCloseParen(StrStoreExW &cursor) { return peekChar(cursor) == u')'; }
    static bool peekPlus(StrStoreExW &cursor) { return peekChar(cursor) == u'+'; }
    static bool peekElse(StrStoreExW &cursor)
    {
        const char16_t ch = peekChar(cursor);
        return ch == u'e' || ch == u'E';
    }
    static bool nextIsVariablePrefix(StrStoreExW &cursor)
    {
        const char16_t ch = peekChar(cursor);
        return (ch == u'#' || ch == u'$') && consumeNext(cursor, ch);
    }
    static bool nextIsDollar(StrStoreExW &cursor) { return consumeNext(cursor, u'$'); }
    // The next character after blanks, not consumed (0 at the end).
    static char16_t peekChar(StrStoreExW &cursor)
    {
        const char16_t ch = cursor::current(cursor);
        return cursor::isBlank(ch) ? peekCharAfterBlanks(cursor) : ch;
    }
    static void skipBlanks(StrStoreExW &cursor);

    // The skip cache: entries are valid for one program key and, while
    // caching is on, for the text buffer it was turned on for (none: caching
    // off).
    void clearSkipCache();
    // Drops the entries of one program key: its text was replaced.
    void forgetSkips(const void *key);
    void setProgramKey(const void *key, const char16_t *textStart);
    const void *getProgramKey() const { return programKey_; }
    const char16_t *getTextStart() const { return textStart_; }
    int getSkipCacheCount() const { return entryCount_; }

private:
    struct SkipEntry {
        const void *key;
        uint32_t start;
        uint32_t end;
    };

    // A token read: its text is text[first..last).
    struct TokenSpan {
        unsigned first = 0;
        unsigned last = 0;
    };
    int scanToken(TokenSpan &span, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    int readToken(StrStoreW &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    // reportError naming the token that begins at foundAt. The expect
    // operations name the token where their character should have stood: one
    // character back would be the end of the token before it when nothing
    // separates the two.
    int reportErrorAt(StrStoreExW &cursor, ErrorStoreW &errors, const char16_t *text, const char16_t *argument,
                      int number, int mode, unsigned foundAt);
    int expectChar(StrStoreExW &cursor, ErrorStoreW &errors, char16_t c, bool lookAtPositionFirst,
                   const char16_t *what, int number, const char16_t *context);
    // Past the expected character when it stands at the read position and no
    // error is recorded.
    static bool takeHere(StrStoreExW &cursor, const ErrorStoreW &errors, char16_t expected)
    {
        return !errors.hasError() && cursor::current(cursor) == expected && takeNext(cursor);
    }
    static bool takeNext(StrStoreExW &cursor)
    {
        cursor::setPos(cursor, cursor::pos(cursor) + 1);
        return true;
    }
    // Past the expected character when it is the next one after blanks.
    static bool consumeNext(StrStoreExW &cursor, char16_t expected)
    {
        const char16_t ch = cursor::current(cursor);
        if (ch == expected)
            return takeNext(cursor);
        return cursor::isBlank(ch) && consumeAfterBlanks(cursor, expected);
    }
    static bool consumeAfterBlanks(StrStoreExW &cursor, char16_t expected);
    static bool nextIsCommaAfterBlanks(StrStoreExW &cursor);
    static char16_t peekCharAfterBlanks(StrStoreExW &cursor);

    StrStoreW token_;
    SkipEntry cache_[kSkipCacheSize];
    int entryCount_ = 0;
    // The entries by a hash of their key and start, so that a skip is found
    // without a walk of the entries: 0, or the entry's index + 1.
    static constexpr unsigned kSkipSlots = 1024;
    static_assert(kSkipSlots >= 2 * kSkipCacheSize && kSkipCacheSize < UINT16_MAX);
    uint16_t skipSlots_[kSkipSlots] = {};
    static unsigned skipSlotOf(const void *key, uint32_t start)
    {
        return unsigned(((uint64_t(reinterpret_cast<uintptr_t>(key)) ^ (uint64_t(start) << 32)) * 0x9E3779B97F4A7C15ull)
                        >> 54) & (kSkipSlots - 1);
    }
    // The index of the entry of the key and start, or -1.
    int findSkip(const void *key, uint32_t start) const;
    void indexSkip(int entry);
    // Indexes the entries anew after they were dropped or moved.
    void indexSkips();
    const void *programKey_ = nullptr;
    const char16_t *textStart_ = nullptr;
};
