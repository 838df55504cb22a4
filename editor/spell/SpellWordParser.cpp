/*
 * Splits a text into the words to be spell-checked, as positions and lengths in that text.
 * FindSpellWords walks it once from left to right, jumping over markup and character references in
 * HTML, and hands each stretch between blanks to wordsOfToken. That drops whole addresses and cuts
 * the rest into runs of letters, so the results come out in text order and never overlap.
 */
#include "editor/spell/SpellWordParser.h"

#include "platform/CharClass.h"
#include "platform/TextCase.h"

namespace {

// The longest reference looked for after an ampersand, so that a stray one does not set off a
// search through a long run of text.
constexpr size_t kMaxReference = 32;

bool isLetter(char16_t c)
{
    return (charTypeBits(c) & C1_ALPHA) != 0;
}

bool isDigit(char16_t c)
{
    return (charTypeBits(c) & C1_DIGIT) != 0;
}

bool isBlank(char16_t c)
{
    return isWhiteSpaceUnit(c);
}

bool startsWithNoCase(std::u16string_view text, size_t at, std::u16string_view prefix)
{
    if (at + prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (toLowerW(text[at + i]) != toLowerW(prefix[i]))
            return false;
    return true;
}

// Where the markup at '<' ends (one past it).
size_t skipMarkup(std::u16string_view text, size_t at)
{
    auto endOf = [&](std::u16string_view closing, size_t from) {
        // Markup that is never closed reaches to the end of the text, so the rest of it yields no
        // words.
        size_t found = text.find(closing, from);
        return found == std::u16string_view::npos ? text.size() : found + closing.size();
    };
    if (text.substr(at, 4) == u"<!--")
        return endOf(u"-->", at + 4);
    const size_t tagEnd = endOf(u">", at + 1);
    // The content of script and style is code, not prose.
    for (std::u16string_view element : {std::u16string_view(u"script"), std::u16string_view(u"style")})
        if (startsWithNoCase(text, at + 1, element)) {
            const size_t after = at + 1 + element.size();
            // The name must end here, or a tag such as <styles> would be taken for a style element
            // and the text after it skipped.
            if (after < text.size() && (text[after] == u'>' || isBlank(text[after]))) {
                size_t close = tagEnd;
                while (close < text.size()) {
                    close = text.find(u"</", close);
                    if (close == std::u16string_view::npos)
                        return text.size();
                    if (startsWithNoCase(text, close + 2, element))
                        return endOf(u">", close);
                    // Some other closing tag inside the content, such as "</b>" in a script's
                    // string. Stepping past it keeps the search moving forward.
                    close += 2;
                }
                return text.size();
            }
        }
    return tagEnd;
}

bool isAddress(std::u16string_view token)
{
    return token.find(u"://") != std::u16string_view::npos || token.find(u'@') != std::u16string_view::npos ||
           startsWithNoCase(token, 0, u"www.");
}

void wordsOfToken(std::u16string_view text, size_t start, size_t end, std::vector<SpellWord> &out)
{
    if (isAddress(text.substr(start, end - start)))
        return;
    size_t i = start;
    while (i < end) {
        if (!isLetter(text[i]) && !isDigit(text[i]) && text[i] != u'_') {
            ++i;
            continue;
        }
        size_t j = i;
        bool rejected = false;
        // An apostrophe counts only between a word character and a letter: "don't" stays whole,
        // while "'quoted'" gives "quoted" without its marks.
        while (j < end && (isLetter(text[j]) || isDigit(text[j]) || text[j] == u'_' ||
                           (text[j] == u'\'' && j + 1 < end && isLetter(text[j + 1]) && j > i))) {
            // One digit or underscore rejects the whole run, so "utf8text" yields nothing rather
            // than "utf" and "text".
            rejected = rejected || isDigit(text[j]) || text[j] == u'_';
            ++j;
        }
        if (!rejected)
            out.push_back({int(i), int(j - i)});
        i = j;
    }
}

}

std::vector<SpellWord> FindSpellWords(std::u16string_view text, bool html, SpellParseState state)
{
    std::vector<SpellWord> words;
    size_t i = 0;
    if (html && state.inTag) {
        // The text begins inside a tag, so what is left of that tag is dropped first.
        const size_t end = text.find(u'>');
        i = end == std::u16string_view::npos ? text.size() : end + 1;
    }
    while (i < text.size()) {
        const char16_t c = text[i];
        if (html && c == u'<') {
            i = skipMarkup(text, i);
            continue;
        }
        if (html && c == u'&') {
            size_t j = i + 1;
            while (j < text.size() && j - i <= kMaxReference && !isBlank(text[j]) && text[j] != u';' && text[j] != u'<')
                ++j;
            // "&amp;" is skipped with its semicolon. In "AT&T" no semicolon follows, so only the
            // ampersand is passed over and "T" is read as the next token.
            i = j < text.size() && text[j] == u';' ? j + 1 : i + 1;
            continue;
        }
        if (isBlank(c)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && !isBlank(text[j]) && !(html && (text[j] == u'<' || text[j] == u'&')))
            ++j;
        wordsOfToken(text, i, j, words);
        i = j;
    }
    return words;
}
