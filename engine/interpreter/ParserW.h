// ParserW: the configuration language's tokenizer. It cuts a cursor (a
// located string read through its read position) into tokens, checks the
// small punctuation the grammar expects, words parse errors with their place,
// skips statements that are not run and caches where skipped statements end.
// The interpreter owns one; the configuration store and the message store
// make local ones to read their own texts.
//
// The cursor keeps the flags of the last token in its user flags and the
// position at which the last getToken call began in its user value.
//
// A program's text is read again every time it runs (for each tag), so the
// tokens read in a program's text are remembered by program key and position
// under the same rule as the skips: once read, a token of that text is
// answered without being read again. A token can be answered as a view of
// the text instead of a copy.
#pragma once

#include "engine/interpreter/Cursor.h"
#include "engine/model/StructureStoreTagRangeClass.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Token flags, kept in the cursor and answered by getToken.
enum : unsigned {
    TOKEN_QUOTED = 1,
    TOKEN_AT_END = 2,
    TOKEN_DOUBLE_QUOTED = 4,
};

class ParserW {
public:
    static constexpr int kSkipCacheSize = 400;
    // Tokens are remembered only in texts up to this length; longer ones are
    // read every time.
    static constexpr unsigned kLongestRememberedText = 1u << 18;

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
    // getToken without copying the token out of the text. The token after
    // the one last answered, as a run reads on, is answered without a call.
    int getTokenView(TokenView &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors)
    {
        if (ProgramTokens *program = readsOn(cursor, mode, errors)) {
            const TokenSpan span = answerRemembered(*program, program->next, cursor, flags);
            out = {cursor::text(cursor) + span.first, span.last - span.first};
            return 1;
        }
        return readTokenView(out, flags, cursor, mode, errors);
    }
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

    // Skip and token caches: entries are valid for one program key and,
    // while caching is on, for the text buffer it was turned on for (none:
    // caching off).
    void clearSkipCache();
    // Drops the entries of one program key: its text was replaced. The text
    // being read under that key may still be the old one, so nothing more is
    // remembered for the key until caching is next turned on for it.
    void forgetSkips(const void *key);
    void setProgramKey(const void *key, const char16_t *textStart);
    // setProgramKey at the start of a program's run: the text under the key
    // is now its current one.
    void startProgram(const void *key, const char16_t *textStart);
    // Where reading stands: the program key, its text and the entries that
    // a read on answers from. A configuration function's call comes back to
    // where it was made, and its caller reads on from there.
    struct ReadingPlace;
    ReadingPlace readingPlace() const;
    void returnTo(const ReadingPlace &place);
    // A run of a program and a function's body start where no read went
    // before: the next read at the cursor, when its token is remembered,
    // reads on from it.
    void readOnAt(const StrStoreExW &cursor);
    const void *getProgramKey() const { return programKey_; }
    const char16_t *getTextStart() const { return textStart_; }
    int getSkipCacheCount() const { return entryCount_; }
    // Tokens answered from the cache since the parser was made.
    unsigned long long getTokensRemembered() const { return tokensRemembered_; }

    // Name tables whose lookups are remembered with the token looked up.
    enum NameTable { NAMES_KEYWORD, NAMES_INTEGER, NAMES_STRING, kNameTables };
    // find(), the entry of the table for token, which must depend on the
    // token's text alone. When token is the one the last getToken gave and
    // that token is remembered, the answer is remembered with it.
    template <class Find>
    int findName(NameTable table, const StrStoreW &token, Find find)
    {
        return rememberedOrFound(rememberedName(table, token), find);
    }
    template <class Find>
    int findName(NameTable table, const TokenView &token, Find find)
    {
        return rememberedOrFound(rememberedName(table, token), find);
    }

    // A call's arguments that are quoted texts only, between commas and up
    // to the closing parenthesis, read once for a place of a program's text:
    // a check asks about the same names for every tag. Each item tells where
    // the read of its text begins (after its comma) and how reading its
    // token leaves the cursor.
    static constexpr unsigned kLongestListedText = 1024;
    struct QuotedList {
        struct Item {
            std::u16string text;
            uint32_t start;
            uint32_t end;
            uint32_t tokenStart;
            uint32_t flags;
            StructureTagRangeMemo memo;
        };
        // Empty when the text there is anything else.
        std::vector<Item> items;
        // Past the closing parenthesis.
        uint32_t close = 0;
        // What the reader found out about the list besides: 0 until it says.
        int note = 0;
    };
    // The list that begins at the cursor (with its comma when leadingComma)
    // when its texts are quoted, at most kLongestListedText units long and
    // free of backslashes, with nothing but blanks and commas between them,
    // so that a skip to the closing parenthesis finds the list's own; null
    // otherwise, or where nothing is remembered. Held until the next read.
    QuotedList *quotedListAt(StrStoreExW &cursor, const ErrorStoreW &errors, bool leadingComma)
    {
        return listAt(cursor, errors, leadingComma ? LIST_AFTER_COMMA : LIST_AFTER_OPEN);
    }
    // A call without arguments: the one item is a name (a word, at most
    // kLongestListedText units long) that "()" follows at once. Null
    // otherwise, or where nothing is remembered.
    QuotedList *callNameAt(StrStoreExW &cursor, const ErrorStoreW &errors)
    {
        return listAt(cursor, errors, CALL_NAME);
    }
    // Leaves the cursor as reading the item's token leaves it. No token
    // read since then counts as the last one.
    void takeListItem(StrStoreExW &cursor, const QuotedList::Item &item)
    {
        cursor.readPos = item.end;
        cursor::setTokenStart(cursor, item.tokenStart);
        cursor::setFlags(cursor, item.flags);
        lastProgram_ = nullptr;
    }

    // The interpreter's memo of a remembered token as a whole integer term:
    // its value when reading a term at the token's place reads that token
    // alone and gives a value that nothing in the program can change.
    struct TermMemo {
        int32_t value = 0;
        bool constant = false;
    };
    // The memo of the token that a read at the cursor in mode 0 answers when
    // it reads on from the token answered last; else null.
    const TermMemo *peekTerm(const StrStoreExW &cursor, const ErrorStoreW &errors) const
    {
        const ProgramTokens *program = readsOn(cursor, 0, errors);
        return program ? &program->tokens[program->next].term : nullptr;
    }
    // The read peekTerm answered for.
    void takePeekedTerm(StrStoreExW &cursor) { answerRemembered(*currentTokens_, currentTokens_->next, cursor, nullptr); }
    // Sets the memo of the token the last read answered, when it is remembered.
    void rememberTerm(int32_t value)
    {
        if (RememberedToken *r = lastRemembered())
            r->term = {value, true};
    }

    // The structure store's memo of a tag name lookup, kept with the token
    // the last getToken gave when text is that token's text and the token is
    // remembered; else null. A program asks about the same names for every
    // tag. The memo holds until the next call.
    StructureTagRangeMemo *rememberedRangeMemo(const StrStoreW &text);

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
    static constexpr int16_t kNameUnknown = -2;
    struct RememberedToken {
        // 2 * position + mode bit 0 of the read: the slot that names it.
        uint32_t slotKey;
        uint32_t tokenStart;
        uint32_t first;
        uint32_t last;
        uint32_t end;
        uint32_t flags;
        int16_t names[kNameTables] = {kNameUnknown, kNameUnknown, kNameUnknown};
        // 0, or the index of the token's memo in its program's + 1.
        uint16_t rangeMemo = 0;
        TermMemo term = {};
    };
    // The tokens read in one program's text, in the order they were first
    // read (so that a run reads its entries in order), found by the position
    // and mode of their read.
    struct ProgramTokens {
        unsigned textLength = 0;
        // 2 * position + mode bit 0: 0, or the index of the token + 1.
        std::vector<uint32_t> slots;
        std::vector<RememberedToken> tokens;
        std::vector<StructureTagRangeMemo> rangeMemos;
        // By kListKinds * position + kind.
        std::unordered_map<uint32_t, QuotedList> quotedLists;
        // The index of the token after the one last answered: a run mostly
        // reads on where it left off, and that entry is checked before the
        // slots, whose scattered reads cost cache misses.
        uint32_t next = 0;
    };

    int readTokenView(TokenView &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    // The program whose next entry is the token a read at the cursor in the
    // mode would answer; null when the entries cannot answer that read so.
    // An entry of the text exists only once its slots do, so the one after
    // the last answered needs no look at them.
    ProgramTokens *readsOn(const StrStoreExW &c, int mode, const ErrorStoreW &errors) const
    {
        if (!textStart_ || c.getString() != textStart_ || errors.hasError() || programKey_ != currentKey_
            || !currentTokens_)
            return nullptr;
        ProgramTokens &program = *currentTokens_;
        const unsigned length = c.getStringLength();
        if (program.textLength != length || length > kLongestRememberedText || program.next >= program.tokens.size()
            || program.tokens[program.next].slotKey != slotKeyOf(cursor::pos(c), mode))
            return nullptr;
        return &program;
    }
    static uint32_t slotKeyOf(unsigned position, int mode) { return 2 * position + (unsigned(mode) & 1u); }
    // Answers the entry as the read: the cursor moves as reading the token
    // would have moved it.
    TokenSpan answerRemembered(ProgramTokens &program, uint32_t index, StrStoreExW &c, unsigned *flags)
    {
        const RememberedToken &r = program.tokens[index];
        program.next = index + 1;
        lastProgram_ = &program;
        lastIndex_ = index;
        lastText_ = cursor::text(c);
        ++tokensRemembered_;
        cursor::setTokenStart(c, r.tokenStart);
        // The entry was read in a text of this length.
        c.readPos = r.end;
        cursor::setFlags(c, r.flags);
        if (flags)
            *flags = r.flags;
        return {r.first, r.last};
    }
    // The tokens of the program key (made empty for a text of another length).
    ProgramTokens &tokensOf(const void *key, unsigned textLength);
    // The entry tokensOf answered last when it is the one it would answer
    // now; else null.
    ProgramTokens *currentTokensOf(const void *key, unsigned textLength) const
    {
        return key == currentKey_ && currentTokens_ && currentTokens_->textLength == textLength
                       && !currentTokens_->slots.empty()
                   ? currentTokens_
                   : nullptr;
    }
    int readToken(StrStoreW &out, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    enum ListKind { LIST_AFTER_OPEN, LIST_AFTER_COMMA, CALL_NAME, kListKinds };
    QuotedList *listAt(StrStoreExW &cursor, const ErrorStoreW &errors, ListKind kind);
    // Read the list at the cursor, moving it.
    QuotedList readQuotedList(StrStoreExW &cursor, bool leadingComma);
    QuotedList readCallName(StrStoreExW &cursor);
    // readToken answering where the token stands (an empty span when it
    // answers 0) instead of copying it.
    int scanToken(TokenSpan &span, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    int rememberedToken(TokenSpan &span, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    // Passes answer on with the span's token in out (empty when answer is 0).
    static int copyToken(StrStoreW &out, const StrStoreExW &cursor, const TokenSpan &span, int answer);
    // The span of the next token, from the entries when they can answer.
    int tokenSpan(TokenSpan &span, unsigned *flags, StrStoreExW &cursor, int mode, ErrorStoreW &errors);
    // The token the last getToken gave, when token holds its text and it is
    // remembered; else null.
    RememberedToken *lastRememberedAs(const StrStoreW &token);
    // The remembered answer of the table for the token the last getToken
    // gave, when token is that one and it is remembered; else null.
    int16_t *rememberedName(NameTable table, const StrStoreW &token);
    // A view of the last token stands where that token was read.
    int16_t *rememberedName(NameTable table, const TokenView &token)
    {
        RememberedToken *r = lastRemembered();
        if (!r || token.units != lastText_ + r->first || token.length != r->last - r->first)
            return nullptr;
        return &r->names[table];
    }
    RememberedToken *lastRemembered()
    {
        return lastProgram_ && lastIndex_ < lastProgram_->tokens.size() ? &lastProgram_->tokens[lastIndex_] : nullptr;
    }
    template <class Find>
    static int rememberedOrFound(int16_t *known, Find find)
    {
        if (!known)
            return find();
        if (*known == kNameUnknown) {
            int found = find();
            if (found < -1 || found > INT16_MAX)
                return found;
            *known = int16_t(found);
        }
        return *known;
    }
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
    const void *refusedKey_ = nullptr;
    std::unordered_map<const void *, ProgramTokens> programTokens_;
    // Where the map keeps the entries of recent keys, in slots a hash of the
    // key names: a run goes back and forth between its programs and the
    // functions they call. Entries stay where they are while others are added.
    struct RecentTokens {
        const void *key = nullptr;
        ProgramTokens *tokens = nullptr;
    };
    static constexpr int kRecentKeyBits = 6;
    RecentTokens recentTokens_[1 << kRecentKeyBits];
    void forgetRecentTokens();
    // The entry of the key tokensOf answered last, found without a probe.
    const void *currentKey_ = nullptr;
    ProgramTokens *currentTokens_ = nullptr;
    unsigned long long tokensRemembered_ = 0;
    // Counts the times entries were dropped, so that a place saved before
    // tells whether its entries still exist.
    unsigned long long entriesDropped_ = 0;
    // The token the last getToken gave, when it is remembered: its program's
    // entry, its index there and the text it was read in.
    ProgramTokens *lastProgram_ = nullptr;
    uint32_t lastIndex_ = 0;
    const char16_t *lastText_ = nullptr;
};

struct ParserW::ReadingPlace {
    const void *key;
    const char16_t *textStart;
    const void *currentKey;
    ProgramTokens *currentTokens;
    uint32_t next;
    unsigned long long entriesDropped;
};

inline ParserW::ReadingPlace ParserW::readingPlace() const
{
    return {programKey_, textStart_, currentKey_, currentTokens_, currentTokens_ ? currentTokens_->next : 0,
            entriesDropped_};
}

inline void ParserW::returnTo(const ReadingPlace &place)
{
    setProgramKey(place.key, place.textStart);
    if (place.currentTokens && place.entriesDropped == entriesDropped_) {
        currentKey_ = place.currentKey;
        currentTokens_ = place.currentTokens;
        currentTokens_->next = place.next;
    }
}
