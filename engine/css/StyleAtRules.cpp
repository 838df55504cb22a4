// At-rules: their form, their order, the counters the configuration reads,
// and skipping what is not checked.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleText.h"

#include "engine/model/SymbolValueStoreW.h"
#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"

#include <string>

using namespace styletext;

namespace {

// At-rules of current CSS whose body is a list of rule sets, like that of
// "@media"; their preludes are not checked.
const char16_t *const kModernBlockRules[] = {u"@supports", u"@container", u"@layer"};
// At-rules of current CSS that are skipped whole.
const char16_t *const kModernSkippedRules[] = {
    u"@keyframes",      u"@-webkit-keyframes", u"@property", u"@counter-style", u"@font-feature-values",
    u"@font-palette-values", u"@scope",      u"@starting-style", u"@view-transition", u"@position-try"};

// p at "(": the index after its matching ")", n when there is none.
unsigned skipGroup(const char16_t *t, unsigned n, unsigned p)
{
    // Depth counts the open parentheses, so an inner pair does not end the group. In "(a(b))c"
    // from index 0 it goes 1, 2, 1, 0 and the answer is 6, the index of "c".
    int depth = 0;
    for (; p < n; ++p) {
        if (t[p] == u'"' || t[p] == u'\'') {
            // Parentheses inside quotes must not count. The 1 taken off is put back by the loop's
            // own ++p.
            p = skipQuoted(t, n, p) - 1;
            continue;
        }
        if (t[p] == u'(')
            ++depth;
        else if (t[p] == u')' && --depth == 0)
            return p + 1;
    }
    return n;
}

// Compares the whole word, so "@layers" is not taken for "@layer". N comes from the array itself,
// so a list can grow without a count to maintain.
template <size_t N>
bool inList(const char16_t *const (&list)[N], const std::u16string &word)
{
    for (const char16_t *entry : list)
        if (compareIgnoreCaseW(entry, word.c_str()) == 0)
            return true;
    return false;
}

} // namespace

// Accepts both ways to write an address. For url(...) isStyleFunction gets the link flags and the
// cursor flags, and the closing parenthesis must have been found, as close stays -1 otherwise. A
// quoted string is filed as a link here, under stringLinkType; without an engine it is still read
// and accepted, but no link is filed.
bool StyleCheckerW::readRuleAddress(StrStoreExW &source, uint32_t linkKind, const char16_t *stringLinkType)
{
    if (isAtKeywordFunction(source, u"url")) {
        int close = -1;
        uint32_t out = 0;
        return isStyleFunction(nullptr, &source, u"url", -1, nullptr, &close, &out,
                               FN_TEXT | FN_AT_CURSOR | FN_MOVE_PAST | FN_LINK | FN_QUOTED_ARG | linkKind) &&
               close >= 0;
    }
    StrStoreExW link;
    uint32_t stringFlags = 0;
    if (!getString(&link, source, &stringFlags, 1))
        return false;
    if (engine)
        engine->addCssLink(link.getString(), stringLinkType);
    return true;
}

// Only looks ahead: the read position stays where it is. Spaces before the name and before the "("
// are allowed, so "url (" counts, while "urls(" does not because an "s" stands where the "("
// should be.
bool StyleCheckerW::isAtKeywordFunction(const StrStoreExW &source, const char16_t *name) const
{
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    const unsigned p = skipSpaces(t, n, source.readPos);
    if (!startsWithNoCase(t, n, p, name))
        return false;
    const unsigned q = skipSpaces(t, n, p + unsigned(u16len(name)));
    return q < n && t[q] == u'(';
}

// Moves the cursor past the rest of a rule. Flag 1 makes it stop at the rule's end; without it
// everything up to the end of the text is skipped. Flag 2 reports error 356 at the starting
// position when no end was found, and unterminated, if given, is set in that case too.
void StyleCheckerW::skipAtRule(StrStoreExW &source, bool *unterminated, unsigned flags)
{
    try {
        const char16_t *t = source.getString();
        const unsigned n = source.getStringLength();
        const unsigned start = source.readPos;
        unsigned p = start;
        int level = 0;
        while (p < n) {
            const char16_t c = t[p];
            // Quoted texts and comments are passed as a whole, so a ";" or brace inside them
            // cannot end the rule.
            if (skipQuotedOrComment(t, n, p))
                continue;
            ++p;
            if (!(flags & 1))
                continue;
            if (c == u';' && level == 0) {
                source.readPos = p;
                return;
            }
            if (c == u'{') {
                ++level;
            } else if (c == u'}') {
                // Level 1 is the rule's own block, and level 0 is a "}" with no block open; both
                // end the skip. In "@x { a { } }" the first "}" only brings the level from 2 to 1,
                // and the second one ends the rule.
                if (level <= 1) {
                    source.readPos = p;
                    return;
                }
                --level;
            }
        }
        source.readPos = n;
        if (unterminated)
            *unterminated = true;
        if (flags & 2)
            error(356, source, start, 1);
    } catch (...) {
        rethrowAtSite(u"20110411114");
    }
}

// Checks that a rule stands where it may: kind 1 is @charset, 2 is @import and 3 is @namespace.
// The order checks rely on symbols that exist once an earlier rule was counted, so parseAtRule
// must raise its counters for every such rule, including malformed ones.
void StyleCheckerW::countAtRuleUse(const StrStoreExW &source, unsigned atPos, int kind)
{
    try {
        SpecificLocationW where;
        locate(where, source, atPos, 1);
        if (kind == 1) {
            // With location data the line and column decide, since index 0 of this text need not
            // be the start of the document. Without it the index is all there is.
            const bool documentStart =
                source.hasLocationData() ? (where.line == 1 && where.charLocation == 1) : atPos == 0;
            if (!documentStart)
                error(378, source, atPos, 8);
            const char16_t *t = source.getString();
            const unsigned n = source.getStringLength();
            // The form is fixed to the unit: lower case, one space and a double quote, 10 units in
            // all. The keyword match in parseAtRule ignores case, so "@CHARSET" gets this far and
            // is noted here. The length test comes first to keep the comparison inside the text.
            if (n - atPos < 10 || u16ncmp(t + atPos, u"@charset \"", 10) != 0)
                note(u"charsetform", CSS_NOTE_ERROR, &where);
        } else if (kind == 2) {
            if (symbolExists(u"atrulenamespaceusedcount"))
                note(u"importafternamespace", CSS_NOTE_ERROR, &where);
        } else if (kind == 3) {
            // One note is enough however many of these came earlier. The counter of @namespace
            // itself is not in the list, so several @namespace rules in a row are accepted.
            for (const char16_t *earlier : {u"atrulefontfaceusedcount", u"atrulemediausedcount", u"atrulepageusedcount",
                                            u"atrulephoneticalphabetusedmsg", u"cssrulesetcount"})
                if (symbolExists(earlier)) {
                    note(u"namespaceorder", CSS_NOTE_ERROR, &where);
                    break;
                }
        }
    } catch (...) {
        rethrowAtSite(u"20110411110");
    }
}

// Finds where the media list of an @import begins, after an optional layer and then an optional
// supports(...), in that order. For "layer(base) supports(display: grid) screen" p goes from 0 to
// 12 and then to 36, the index of "screen". A word that merely begins with "layer", such as
// "layers", is left in place as part of the media list.
unsigned StyleCheckerW::importConditionsEnd(const StrStoreExW &prelude)
{
    const char16_t *t = prelude.getString();
    const unsigned n = prelude.getStringLength();
    unsigned p = skipSpaces(t, n, 0);
    if (startsWithNoCase(t, n, p, u"layer")) {
        const unsigned q = p + 5;
        if (q < n && t[q] == u'(')
            p = skipSpaces(t, n, skipGroup(t, n, q));
        else if (q >= n || isSpace(t[q]))
            p = skipSpaces(t, n, q);
    }
    if (startsWithNoCase(t, n, p, u"supports("))
        p = skipSpaces(t, n, skipGroup(t, n, p + 8));
    return p;
}

void StyleCheckerW::closeBlockRule(StrStoreExW &source, unsigned atPos, int number, int marked)
{
    // A body that stopped at the message limit has not reached its "}"; that
    // is no missing brace.
    if (readingStopped())
        return;
    // Comments may stand between the last rule set and the "}", so they are passed before the
    // brace is looked for.
    while (skipComment(nullptr, source, nullptr, 2 | 0x10))
        ;
    if (source.readPos < source.getStringLength() && source.getString()[source.readPos] == u'}')
        ++source.readPos;
    else
        error(number, source, atPos, marked);
}

// The keyword runs to white space, ";" or "{", so a "(" and what follows it directly belong to it.
// For a bare "@" the answer is false and end is just after it.
bool StyleCheckerW::scanAtKeyword(StrStoreExW &source, unsigned atPos, unsigned &end) const
{
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    end = atPos + 1;
    while (end < n && !isSpace(t[end]) && t[end] != u';' && t[end] != u'{')
        ++end;
    return end > atPos + 1;
}

// Reads one at-rule from its "@" to its end. Each known keyword has a branch that counts the use,
// checks the place and form, and returns; what no branch takes is looked up in the two lists of
// current CSS or reported as unknown. Bodies go back to parseStyles, so this method can be entered
// again for nested rules.
void StyleCheckerW::parseAtRule(StrStoreExW *sourcePtr)
{
    if (!sourcePtr)
        throw Exception(u"StyleCheckerW::parseAtRule(): styles is NULL");
    try {
        StrStoreExW &source = *sourcePtr;
        const char16_t *t = source.getString();
        const unsigned n = source.getStringLength();
        const unsigned at = skipSpaces(t, n, source.readPos);
        source.readPos = at;
        SpecificLocationW atWhere;
        locate(atWhere, source, at, 1);
        // Matches the keyword as a prefix, so a brace or quote directly after it, as in "@media{",
        // does not hide it.
        auto is = [&](const char16_t *keyword) { return startsWithNoCase(t, n, at, keyword); };
        // After the keyword: white space, then (when the rule needs it) the
        // cursor at what follows.
        auto spaceAfter = [&](unsigned length) {
            const unsigned q = at + length;
            if (q >= n || !isSpace(t[q]))
                return false;
            source.readPos = skipSpaces(t, n, q);
            return true;
        };
        // The final ";" of a rule; the cursor moves past it.
        auto semicolon = [&]() {
            const unsigned q = skipSpaces(t, n, source.readPos);
            if (q >= n || t[q] != u';')
                return false;
            source.readPos = q + 1;
            return true;
        };
        // A rule whose form is wrong: the message at its "@", the rest of it
        // skipped.
        auto malformed = [&](int number, unsigned length) {
            // The cursor goes back to just after the keyword, because a failed check may have
            // moved it. Flag 1 alone keeps skipAtRule from adding a second error for a missing
            // end.
            error(number, source, at, int(length));
            source.readPos = at + length;
            skipAtRule(source, nullptr, 1);
        };

        if (is(u"@charset")) {
            raiseCounter(u"atrulecharsetusedcount");
            countAtRuleUse(source, at, 1);
            StrStoreExW name;
            uint32_t stringFlags = 0;
            // The order matters: spaceAfter puts the cursor on the string that getString then
            // reads. The 8 is the length of "@charset".
            if (!spaceAfter(8) || !getString(&name, source, &stringFlags, 1))
                return malformed(379, 8);
            // Without an engine no name can be looked up, and the name is reported as unknown.
            if (!engine || !engine->isCharsetName(name)) {
                error(380, name, 0, int(name.getStringLength()), name.getString());
            } else if (SymbolValueStoreW *symbols = engine->cssSymbols()) {
                const char16_t *header = symbols->getSymbolValue(u"httpheadercharset", 0);
                // A missing or empty header value says nothing about the charset, so only a real
                // difference gives the warning.
                if (header && *header && compareIgnoreCaseW(header, name.getString()) != 0) {
                    std::u16string text = u"The @charset specifies a \"";
                    text += name.getString();
                    text += u"\" charset which is different than the \"";
                    text += header;
                    text += u"\" charset specified in the HTTP header from the web server. NOTE: The HTTP header "
                            u"typically has precedence.";
                    SpecificLocationW where;
                    locate(where, name, 0, int(name.getStringLength()));
                    engine->fileCssNote(CSS_NOTE_WARNING, 2011021703, text.c_str(), &where, kCssNoteFlags);
                }
            }
            if (!semicolon())
                return malformed(379, 8);
            return;
        }
        if (is(u"@font-face")) {
            raiseCounter(u"atrulefontfaceusedcount");
            noteOnce(u"css21atfontfacemsg", CSS_NOTE_WARNING, 2, &atWhere);
            // The cursor stays on the "@", so parseStyles reads "@font-face" itself in the place
            // of a selector.
            source.readPos = at;
            parseStyles(&source, nullptr, STYLE_KEYWORD_SELECTOR | STYLE_AT_CURSOR | STYLE_FONT_FACE_RULE);
            return;
        }
        if (is(u"@import")) {
            raiseCounter(u"atruleimportusedcount");
            countAtRuleUse(source, at, 2);
            noteOnce(u"cssatimportusedmsg", CSS_NOTE_MESSAGE, 2, &atWhere);
            // Current CSS needs no white space before a quoted address:
            // @import"a.css";
            const bool quoteFollows = at + 7 < n && (t[at + 7] == u'"' || t[at + 7] == u'\'');
            if (modernCss() && quoteFollows)
                source.readPos = at + 7;
            else if (!spaceAfter(7))
                return malformed(359, 7);
            const bool address = readRuleAddress(source, FN_IMPORT_LINK, u"@import \"\"");
            if (!address)
                return malformed(359, 7);
            CSSToken media;
            if (getToken(&media, source, nullptr, 0x4000)) {
                StrStoreExW list;
                // In current CSS the layer and supports parts are cut off first, since the media
                // query check is meant for the list alone. If only white space is left, the import
                // has no media list and there is nothing to check.
                copyRange(list, media, modernCss() ? importConditionsEnd(media) : 0, media.getStringLength(), false);
                if (!list.restIsWhiteSpace())
                    checkMediaQueryList(list);
            }
            if (!semicolon())
                return malformed(359, 7);
            return;
        }
        if (is(u"@media")) {
            raiseCounter(u"atrulemediausedcount");
            source.readPos = at + 6;
            CSSToken prelude;
            getToken(&prelude, source, nullptr, 0x4000);
            StrStoreExW list(prelude);
            // With nothing before its "{" the list has no place of its own:
            // the note goes at the "@".
            if (list.getStringLength())
                checkMediaQueryList(list);
            else
                note(u"mediaquerymissing", CSS_NOTE_ERROR, &atWhere);
            const unsigned r = source.readPos;
            if (r < n && t[r] == u'{') {
                // The depth is shared with the block rules of current CSS below and bounds the
                // recursion through parseStyles. At the limit the cursor is still on the "{", so
                // the skip ends at the matching "}".
                if (mediaDepth >= kMaxMediaDepth) {
                    skipAtRule(source, nullptr, 3);
                    return;
                }
                source.readPos = r + 1;
                ++mediaDepth;
                parseStyles(&source, nullptr, STYLE_MEDIA_BODY | STYLE_AT_CURSOR);
                --mediaDepth;
                closeBlockRule(source, at, 454, 6);
                return;
            }
            // The error points at the letter or digit found instead of "{", and otherwise at the
            // "@". When the text has ended, all 6 units of "@media" are marked.
            error(453, source, (r < n && (isLetter(t[r]) || isDigit(t[r]))) ? r : at, r < n ? 1 : 6);
            skipAtRule(source, nullptr, 3);
            return;
        }
        if (is(u"@namespace")) {
            raiseCounter(u"atrulenamespaceusedcount");
            countAtRuleUse(source, at, 3);
            noteNamespaceUse(1, &atWhere);
            if (!spaceAfter(10))
                return malformed(525, 10);
            unsigned q = source.readPos;
            // Anything that is not a quote, a ";" or url( is taken as the optional prefix, as
            // "svg" in "@namespace svg url(...)". Without the url test the word "url" would itself
            // be read as a prefix.
            if (q < n && t[q] != u'"' && t[q] != u'\'' && t[q] != u';' && !isAtKeywordFunction(source, u"url")) {
                CSSToken prefix;
                if (getToken(&prefix, source, nullptr, 0x8000))
                    addNamespacePrefix(prefix);
                source.readPos = skipSpaces(t, n, source.readPos);
            }
            const bool address = readRuleAddress(source, FN_NAMESPACE_LINK, u"@namespace \"\"");
            if (!address || !semicolon())
                return malformed(525, 10);
            return;
        }
        if (is(u"@page")) {
            raiseCounter(u"atrulepageusedcount");
            // Here the cursor moves past the keyword, so parseStyles starts at what follows
            // "@page".
            source.readPos = skipSpaces(t, n, at + 5);
            parseStyles(&source, nullptr, STYLE_AT_CURSOR | STYLE_PAGE_RULE);
            return;
        }
        if (is(u"@phonetic-alphabet")) {
            raiseCounter(u"atrulephonetical_phabetusedcount");
            StrStoreExW name;
            uint32_t stringFlags = 0;
            // Each step moves the cursor for the next one, and the first failure stops the chain.
            // The result is acted on only after the two notes below, so a malformed rule still
            // gets them.
            const bool good = spaceAfter(18) && getString(&name, source, &stringFlags, 1) && semicolon();
            if (raiseCounter(u"atrulephoneticalphabetusedmsg") >= 2)
                note(u"atrulephoneticalphabetusedmsg", CSS_NOTE_ERROR, &atWhere);
            if (symbolExists(u"css3phonemespropertyusedcount"))
                note(u"phoneticafterphonemes", CSS_NOTE_ERROR, &atWhere);
            if (!good)
                return malformed(524, 18);
            return;
        }

        unsigned end = at;
        scanAtKeyword(source, at, end);
        // The full keyword serves the error text; the lists are searched with the shorter name.
        // For "@supports(display: grid)" the keyword is the 18 units "@supports(display:" and the
        // name its first 9.
        const std::u16string keyword(t + at, end - at);
        // The rule's name alone: "@supports(display: grid)" is "@supports".
        unsigned nameEnd = at + 1;
        while (nameEnd < end && (isLetter(t[nameEnd]) || isDigit(t[nameEnd]) || t[nameEnd] == u'-' || t[nameEnd] == u'_'))
            ++nameEnd;
        const std::u16string name(t + at, nameEnd - at);
        if (modernCss() && inList(kModernBlockRules, name)) {
            CSSToken prelude;
            source.readPos = nameEnd;
            getToken(&prelude, source, nullptr, 0x4000);
            const unsigned r = source.readPos;
            // Without a "{", or at the depth limit, control falls through to the skip at the end,
            // and the body is not checked.
            if (r < n && t[r] == u'{' && mediaDepth < kMaxMediaDepth) {
                source.readPos = r + 1;
                ++mediaDepth;
                parseStyles(&source, nullptr, STYLE_MEDIA_BODY | STYLE_AT_CURSOR);
                --mediaDepth;
                closeBlockRule(source, at, 356, int(nameEnd - at));
                return;
            }
            // "@layer a, b;" and anything else of the kind is skipped.
        } else if (!modernCss() || !inList(kModernSkippedRules, name)) {
            // Outside current CSS mode the rules of both lists are unknown too and end here.
            error(355, source, at, int(end - at), keyword.c_str());
            skipAtRule(source, nullptr, 3);
            return;
        }
        noteOnce(u"cssmodernatruleusedmsg", CSS_NOTE_MESSAGE, 2, &atWhere, name.c_str());
        // The cursor may already stand behind the prelude, so it goes back to the "@" and the skip
        // takes in the rule as a whole.
        source.readPos = at;
        skipAtRule(source, nullptr, 3);
    } catch (...) {
        rethrowAtSite(u"20110411109");
    }
}
