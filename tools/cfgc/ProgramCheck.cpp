/*
 * Checks the program texts of a configuration without running them. checkPrograms looks at the
 * pending lines first, then puts the library into a CfgStoreW so that function names can be looked
 * up, and takes the program units one by one. ProgramReader turns a text into tokens, checkTokens
 * walks them, and library texts also go through checkDefinitions, which hands onConfigLoad to
 * checkLoadHook. Findings go to the shared Diagnostics and nothing is returned. A text the
 * tokenizer refuses gets no further checks, and the map of defined functions lives across units,
 * so a repeated definition is found in another piece too.
 */
#include "tools/cfgc/ProgramCheck.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/BuiltInNames.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "engine/interpreter/ParserW.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"
#include "tools/cfgc/ConfigCompiler.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreExW.h"

#include <map>
#include <optional>
#include <vector>

namespace {

// checkDefinitions finds these without regard to case and then wants the exact spelling:
// onconfigload is an error, onConfigLoad passes.
const char16_t *const kHooks[] = {u"onConfigLoad", u"onDocTypeFlagsChange", u"onUnknownElementMessage",
                                  u"onUnknownCSSPropertyMessage"};
// Built-ins that refuse to run while the configuration loads.
const char16_t *const kRefusedInLoadHook[] = {u"activateCategory", u"activateCategories", u"isCatActive",
                                              u"setFlag"};

// One token of a program. The TOKEN_QUOTED flag is what tells the text "(" in quotes from a real
// parenthesis, so a new check has to look at flags before it trusts text.
struct Token {
    std::u16string text;
    unsigned flags;
    // An offset in code units, not a line; ProgramReader::placeAt makes the line for a message
    // from it.
    unsigned start;
};

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool sameIgnoringCase(const std::u16string &a, const char16_t *b)
{
    return compareIgnoreCaseW(a.c_str(), b) == 0;
}

// Ties one program text to its source place. It keeps references only, so the text and the
// Diagnostics must outlive it.
class ProgramReader {
public:
    ProgramReader(const SourceText &program, Diagnostics &d) : program_(program), d_(d) {}

    SourcePlace placeAt(unsigned offset) const
    {
        SourcePlace place = program_.origin;
        for (unsigned i = 0; i < offset && i < program_.text.size(); ++i)
            place.line += program_.text[i] == u'\n';
        return place;
    }

    // Every token; false (with the error) when the tokenizer refuses the text.
    bool tokenize(std::vector<Token> &tokens)
    {
        StrStoreExW cursor(program_.text.c_str(), 0);
        // The text may hold 0 units; the tokenizer reads up to the first.
        ParserW parser;
        ErrorStoreW errors;
        StrStoreW token;
        for (;;) {
            // Kept for the error message: when getToken fails, the place is the first unit after
            // the blanks where this read began.
            unsigned before = cursor.readPos;
            while (before < program_.text.size() && isBlank(program_.text[before]))
                ++before;
            unsigned flags = 0;
            // A false result and a stored error both end the reading. Tokens read before stay in
            // the vector, but the caller must not use them after false.
            if (!parser.getToken(token, &flags, cursor, 1, errors) || errors.hasError()) {
                d_.error(placeAt(before), "the program cannot be read: " + utf16ToUtf8(errors.getMessage()));
                return false;
            }
            // A std::u16string cannot be built from a null pointer, so an empty literal takes its
            // place.
            std::u16string text(token.getString() ? token.getString() : u"", token.getStringLength());
            // An unquoted empty token marks the end of the text, while an empty text in quotes is
            // a token like others and must not end the loop.
            if (text.empty() && !(flags & TOKEN_QUOTED))
                return true;
            // The tokenizer's token start is after any comment, before blanks.
            unsigned start = cursor.userValue;
            while (start < program_.text.size() && isBlank(program_.text[start]))
                ++start;
            tokens.push_back({text, flags, start});
            // Catches a literal such as 0x1F, where the token begins with a digit and an x follows
            // it directly. The test of the unit before the x lets a number, a blank and then an x
            // pass. The error does not stop the reading, so the rest of the text is still checked.
            if (!(flags & TOKEN_QUOTED) && !text.empty() && (text[0] >= u'0' && text[0] <= u'9')) {
                unsigned after = cursor.readPos;
                if (after < program_.text.size() && (program_.text[after] == u'x' || program_.text[after] == u'X') &&
                    after > 0 && !isBlank(program_.text[after - 1]))
                    d_.error(placeAt(start), "hexadecimal numbers do not exist in the configuration language: write "
                                             "the number in decimal");
            }
        }
    }

private:
    const SourceText &program_;
    Diagnostics &d_;
};

// Exact match, case included; a quoted token does not match even when its text is the same.
bool isWord(const Token &t, const char16_t *word)
{
    return !(t.flags & TOKEN_QUOTED) && t.text == word;
}

// Same test as isWord; the two names only show at the call whether a word or a sign is expected.
bool isPunctuation(const Token &t, const char16_t *text)
{
    return !(t.flags & TOKEN_QUOTED) && t.text == text;
}

// A word followed by "(" that names no variable, configuration function or
// function definition: a built-in call.
bool isBuiltInCall(const std::vector<Token> &tokens, size_t i)
{
    const Token &t = tokens[i];
    if ((t.flags & TOKEN_QUOTED) || t.text.empty() || i + 1 >= tokens.size() || !isWord(tokens[i + 1], u"("))
        return false;
    // A number or an operator before "(" is no call, so the token must start with an ASCII letter.
    if (!((t.text[0] >= u'a' && t.text[0] <= u'z') || (t.text[0] >= u'A' && t.text[0] <= u'Z')))
        return false;
    if (i == 0)
        return true;
    // The token before decides: in "@total(" the name is left to the function lookup in
    // checkTokens, and in "function total(" it is being defined, not called.
    const Token &before = tokens[i - 1];
    return !isPunctuation(before, u"@") && !isPunctuation(before, u"#") && !isPunctuation(before, u"$") &&
           !((before.flags & TOKEN_QUOTED) == 0 && sameIgnoringCase(before.text, u"function"));
}

// Where only a statement may stand; after the condition of an if or a loop
// either may, so that place is not told apart.
bool atStatementStart(const std::vector<Token> &tokens, size_t i)
{
    if (i == 0)
        return true;
    const Token &before = tokens[i - 1];
    return isPunctuation(before, u";") || isPunctuation(before, u"{") || isPunctuation(before, u"}") ||
           (!(before.flags & TOKEN_QUOTED) && (sameIgnoringCase(before.text, u"else") ||
                                               sameIgnoringCase(before.text, u"do")));
}

// Expects tokens[i] to have passed isBuiltInCall. A statement built-in passes wherever it stands;
// one that only answers a value passes unless it opens a statement; a name the interpreter knows
// as neither is an error.
void checkBuiltInCall(const std::vector<Token> &tokens, size_t i, const ProgramReader &reader, Diagnostics &d)
{
    const std::u16string &name = tokens[i].text;
    const bool statement = isStatementBuiltIn(name.c_str());
    const bool expression = isExpressionBuiltIn(name.c_str());
    if (statement || (expression && !atStatementStart(tokens, i)))
        return;
    if (expression)
        d.error(reader.placeAt(tokens[i].start), "'" + utf16ToUtf8(name) + "()' answers a value and cannot stand as "
                                                 "a statement");
    else
        d.error(reader.placeAt(tokens[i].start),
                "'" + utf16ToUtf8(name) + "' is no built-in of this interpreter: the call would fail each time its "
                "program runs (a call waiting for a built-in still to come stays out as '# pending " +
                    utf16ToUtf8(name) + ": TEXT')");
}

bool isComparison(const std::u16string &t)
{
    return t == u"==" || t == u"!=" || t == u"<" || t == u">" || t == u"<=" || t == u">=" || t == u"<>";
}

// All operators share one precedence and bind to the right, so a comparison
// beside && or || without its own parentheses is almost never what was meant.
class OperatorMix {
public:
    // Each parenthesis gets a level of its own: in (a == 1) && (b == 2) the comparisons sit on
    // inner levels and && on the outer one, while a == 1 && b == 2 has both on one level and is
    // reported.
    void open() { levels_.push_back({}); }
    // The bottom level stays, so a stray ")" cannot empty the vector whose last element see()
    // reads.
    void close()
    {
        if (levels_.size() > 1)
            levels_.pop_back();
    }
    // Drops all levels, also those of parentheses left open, so that one statement does not colour
    // the next.
    void endStatement() { levels_.assign(1, {}); }
    // True the first time a level mixes the two.
    bool see(const std::u16string &t)
    {
        Level &l = levels_.back();
        if (t == u"&&" || t == u"||")
            l.logical = true;
        else if (isComparison(t))
            l.comparison = true;
        else
            return false;
        // The marks stay for the life of the level, so the order does not matter: the warning
        // comes with whichever kind is seen second, and once per level.
        if (!l.logical || !l.comparison || l.warned)
            return false;
        l.warned = true;
        return true;
    }

private:
    struct Level {
        bool logical = false;
        bool comparison = false;
        bool warned = false;
    };
    // Starts with one level, the one outside any parentheses.
    std::vector<Level> levels_{1};
};

// The value of a call's argument written as integers joined by "+" or "|",
// from tokens[at] to the comma or parenthesis that ends it; none for any other
// expression. Operators bind alike and to the right, as the engine reads them.
std::optional<long long> literalArgument(const std::vector<Token> &tokens, size_t at)
{
    std::vector<long long> numbers;
    std::vector<char16_t> operators;
    for (; at < tokens.size(); ++at) {
        const Token &t = tokens[at];
        if (t.flags & TOKEN_QUOTED)
            return std::nullopt;
        // Numbers and operators must alternate: with equal counts a number is due, with one number
        // more an operator or the end. An empty argument or a trailing "+" therefore fails at the
        // number that is missing.
        const bool wantNumber = numbers.size() == operators.size();
        if (!wantNumber && (t.text == u"," || t.text == u")"))
            break;
        if (wantNumber) {
            // Values outside 0 to 65535 give no result instead of a wrong one, which also keeps
            // the sums below far from overflow.
            std::optional<long long> n = parseInteger(t.text);
            if (!n || *n < 0 || *n > 0xffff)
                return std::nullopt;
            numbers.push_back(*n);
        } else if (t.text == u"+" || t.text == u"|") {
            operators.push_back(t.text[0]);
        } else {
            return std::nullopt;
        }
    }
    // Running out of tokens means that neither a comma nor a parenthesis ended the argument.
    if (at == tokens.size() || numbers.empty())
        return std::nullopt;
    // Folds from the last number back to the first: 1 | 1 + 1 gives 1 + 1 = 2 and then 1 | 2 = 3,
    // where binding to the left would give 2.
    long long value = numbers.back();
    for (size_t k = operators.size(); k-- > 0;)
        value = operators[k] == u'+' ? numbers[k] + value : (numbers[k] | value);
    return value;
}

// Makes the checks that need only a token and its neighbours, in one pass. A closing bracket
// without its partner ends the pass, because the pairing of what follows would be meaningless.
void checkTokens(const std::vector<Token> &tokens, unsigned programType, const CfgStoreW &functions,
                 const SourceConfig &source, const ProgramReader &reader, Diagnostics &d)
{
    // The interpreter's program type of close programs.
    constexpr unsigned kCloseProgram = 16;
    // Brackets still waiting for their partner, the innermost last. These are pointers into
    // tokens, so the vector must not grow or move during the pass.
    std::vector<const Token *> open;
    OperatorMix mix;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if (!(t.flags & TOKEN_QUOTED)) {
            if (t.text == u"(")
                mix.open();
            else if (t.text == u")")
                mix.close();
            else if (t.text == u";" || t.text == u"{" || t.text == u"}")
                mix.endStatement();
            else if (mix.see(t.text))
                d.warning(reader.placeAt(t.start), "'" + utf16ToUtf8(t.text) + "' beside a comparison: every "
                                                   "operator binds alike and to the right; put each comparison in "
                                                   "parentheses");
        }
        if (isBuiltInCall(tokens, i))
            checkBuiltInCall(tokens, i, reader, d);
        // The first token after the opening parenthesis, or null when t is not followed by one or
        // the text ends there. For an empty argument list this is the closing parenthesis.
        const std::u16string *argument =
            i + 2 < tokens.size() && isWord(tokens[i + 1], u"(") ? &tokens[i + 2].text : nullptr;
        if (argument && isWord(t, u"checkStyle") && *argument == u"2" && programType != kCloseProgram)
            d.warning(reader.placeAt(t.start), "checkStyle(2) checks a style element's text and works only in a "
                                               "close program");
        if (argument && isWord(t, u"checkTagContents") && *argument == u"1" && programType == kCloseProgram &&
            i + 3 < tokens.size() && isWord(tokens[i + 3], u",")) {
            // The tokens after the name are "(", "1" and ",", so the flags start at i + 4. Only
            // literal flags are judged: 1 + 8 is 9 and passes, 1 + 2 is 3 and warns, and a
            // variable gives no value and no warning.
            std::optional<long long> flags = literalArgument(tokens, i + 4);
            if (flags && !(*flags & 8))
                d.warning(reader.placeAt(t.start), "checkTagContents(1) without flag 8 walks the whole document in "
                                                   "every close program and reports earlier elements again: add 8 "
                                                   "to look at the element just closed");
        }
        // Type 0 is left out because the function library is where onConfigLoad is defined.
        if (argument && isWord(t, u"setValueString") && programType != 0) {
            std::optional<long long> n = parseInteger(*argument);
            if (n && *n >= 2 && *n <= 19 && *n != 12)
                d.warning(reader.placeAt(t.start), "setValueString(" + utf16ToUtf8(*argument) +
                                                       ") sets a text the engine reads only from onConfigLoad");
        }
        // Quoted tokens leave the loop here, so that a bracket or an "@" inside a text does not
        // reach the pairing and the lookups below.
        if (t.flags & TOKEN_QUOTED) {
            if ((t.flags & TOKEN_DOUBLE_QUOTED) && t.text.find(u"\\\"") != std::u16string::npos)
                d.warning(reader.placeAt(t.start), "a backslash before a quotation mark stays in the text; put "
                                                   "texts holding \" in single quotes");
            continue;
        }
        if (t.text == u"{" || t.text == u"(") {
            open.push_back(&t);
        } else if (t.text == u"}" || t.text == u")") {
            // A closing bracket must fit the innermost open one: in "( { )" the ")" is reported,
            // since the "{" is still open.
            char16_t wanted = t.text == u"}" ? u'{' : u'(';
            if (open.empty() || open.back()->text[0] != wanted) {
                d.error(reader.placeAt(t.start), "'" + utf16ToUtf8(t.text) + "' without its opening bracket");
                return;
            }
            open.pop_back();
        } else if (t.text == u"@" && i + 1 < tokens.size() && !(tokens[i + 1].flags & TOKEN_QUOTED)) {
            const std::u16string &name = tokens[i + 1].text;
            // The whole library was put into functions before the first unit was read, so a call
            // may stand ahead of the definition. A negative result means that there is none.
            if (functions.FindProgramFunction(name.c_str()) < 0)
                d.error(reader.placeAt(t.start), "'@" + utf16ToUtf8(name) +
                                                     "()' calls a function the function library does not define");
        } else if (t.text == u"setValueString" && i + 2 < tokens.size() && isWord(tokens[i + 1], u"(") &&
                   !source.allowDtdLists) {
            const std::u16string &n = tokens[i + 2].text;
            if (n == u"13" || n == u"14" || n == u"15")
                d.error(reader.placeAt(t.start), "setValueString(" + utf16ToUtf8(n) +
                                                     ") fills a DTD routing list, which sends documents to a "
                                                     "validation this build does not carry (give 'allow-dtd-lists' "
                                                     "to allow it)");
        }
    }
    // Only the innermost bracket left open is reported, even when several are.
    if (!open.empty())
        d.error(reader.placeAt(open.back()->start), "'" + utf16ToUtf8(open.back()->text) + "' is never closed");
}

// The load hook runs without an engine: these built-ins stop it.
void checkLoadHook(const std::vector<Token> &tokens, size_t body, const ProgramReader &reader, Diagnostics &d)
{
    // body is where the opening brace is expected; if something else stands there, the function
    // has no body to walk and nothing is checked.
    if (body >= tokens.size() || !isWord(tokens[body], u"{"))
        return;
    int depth = 0;
    for (size_t i = body; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if (t.flags & TOKEN_QUOTED)
            continue;
        if (t.text == u"{") {
            ++depth;
        } else if (t.text == u"}") {
            // The brace that closes the body ends the walk, so functions defined after the hook
            // may use these built-ins.
            if (--depth == 0)
                return;
        } else {
            for (const char16_t *refused : kRefusedInLoadHook)
                if (t.text == refused)
                    d.warning(reader.placeAt(t.start), utf16ToUtf8(t.text) +
                                                           " is refused while the configuration loads: onConfigLoad "
                                                           "stops there");
        }
    }
}

// The definitions of one piece of the function library, line by line.
void checkDefinitions(const SourceText &piece, const std::vector<Token> &tokens, const ProgramReader &reader,
                      std::map<std::u16string, SourcePlace> &defined, Diagnostics &d)
{
    // Works in two passes: the first goes over the lines of the text and reports definitions that
    // are indented, the second goes over the tokens and examines those that start a line.
    const std::u16string &text = piece.text;
    size_t lineStart = 0;
    // lineStart may equal the length, so an empty text and an empty last line get their turn;
    // lineEnd + 1 then ends the loop.
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find(u'\n', lineStart);
        if (lineEnd == std::u16string::npos)
            lineEnd = text.size();
        size_t first = lineStart;
        while (first < lineEnd && (text[first] == u' ' || text[first] == u'\t'))
            ++first;
        // 8 is the length of "function". The word must end there, at a blank or at the end of the
        // line, so "functions" does not count.
        bool word = lineEnd - first >= 8 && compareIgnoreCaseNW(text.c_str() + first, u"function", 8) == 0 &&
                    (first + 8 == lineEnd || isBlank(text[first + 8]));
        if (word && first != lineStart)
            d.error(reader.placeAt(unsigned(first)), "a function definition must start in column 1, or the "
                                                     "engine does not find it");
        lineStart = lineEnd + 1;
    }
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if ((t.flags & TOKEN_QUOTED) || !sameIgnoringCase(t.text, u"function"))
            continue;
        // Offset 0 is accepted before the unit in front of it is read, as there is none. An
        // indented definition is skipped, the first pass having reported it.
        if (t.start != 0 && text[t.start - 1] != u'\n' && text[t.start - 1] != u'\r')
            continue;
        const Token &name = tokens[i + 1];
        SourcePlace place = reader.placeAt(t.start);
        // After a wrong parameter list the loop body goes on, so that the name is still compared
        // with the hooks and recorded.
        if (i + 3 >= tokens.size() || !isWord(tokens[i + 2], u"(") || !isWord(tokens[i + 3], u")"))
            d.error(place, "'function " + utf16ToUtf8(name.text) + "' must be followed by ()");
        for (const char16_t *hook : kHooks)
            if (sameIgnoringCase(name.text, hook) && name.text != hook)
                d.error(place, "the engine calls this function '" + utf16ToUtf8(hook) + "': spell it exactly so");
        // The key is the name with its case folded, so Total and TOTAL count as the same function.
        std::u16string key;
        for (char16_t c : name.text)
            key += foldCaseW(c);
        // emplace leaves an existing entry alone, so at->second is still the place of the first
        // definition when the warning names it.
        auto [at, added] = defined.emplace(key, place);
        if (!added)
            d.warning(place, "function '" + utf16ToUtf8(name.text) + "' is defined again; the first definition (" +
                                 placeText(at->second) + ") is used");
        // The tokens "function", the name, "(" and ")" take i to i + 3, so the body starts at i +
        // 4.
        if (name.text == u"onConfigLoad")
            checkLoadHook(tokens, i + 4, reader, d);
    }
}

}

// A pending line whose built-ins all exist now is due to be turned on.
void checkPending(const SourceConfig &source, Diagnostics &d)
{
    for (const PendingCall &call : source.pending) {
        // One name the interpreter lacks is enough to keep the line pending. An empty list would
        // count as due, but the source reader stores no pending line without names.
        bool due = true;
        for (const std::u16string &name : call.names)
            due = due && (isStatementBuiltIn(name.c_str()) || isExpressionBuiltIn(name.c_str()));
        if (due)
            d.warning(call.place, "the interpreter has what this pending line waits for: turn it on (remove its "
                                  "'# pending ...:' mark)");
    }
}

void checkPrograms(const SourceConfig &source, const std::u16string &library, Diagnostics &d)
{
    checkPending(source, d);
    // Declared before functions, which is given its address, and so destroyed after it.
    ErrorStoreW errors;
    CfgStoreW functions(&errors, std::make_unique<ConfigurationPrograms>(nullptr));
    // Must come before the loop: checkTokens looks up every "@" call in this store.
    functions.SetConfigurationString(5, StrStoreW(library.c_str()));
    std::map<std::u16string, SourcePlace> defined;
    for (const ProgramUnit &unit : programUnits(source)) {
        ProgramReader reader(*unit.text, d);
        std::vector<Token> tokens;
        if (!reader.tokenize(tokens))
            continue;
        checkTokens(tokens, unit.programType, functions, source, reader, d);
        if (unit.programType == 0)
            checkDefinitions(*unit.text, tokens, reader, defined, d);
    }
}
