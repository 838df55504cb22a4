// The style-sheet walk (rule set by rule set, at-rules handed on) and the
// declaration walk of one block. Structural problems are reported as they
// are met; declarations and values are checked later by the sheet pass.
#include "engine/css/CssPropertyNames.h"
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleText.h"

#include "platform/Exception.h"
#include "util/ExceptionSite.h"

#include <string>

using namespace styletext;

namespace {

// The longest name of the known-property list is far below this; longer
// texts are never looked up.
constexpr unsigned kLongestPropertyName = 40;

// A block handed on by the sheet walk, which has reported its "//" already.
constexpr uint32_t kBlockOfSheet = 0x80000000;

// p at "(": the index after the matching ")", quoted strings skipped whole.
// A "}" or the end of the text before it ends the group there.
unsigned skipParenthesised(const char16_t *t, unsigned n, unsigned p)
{
    // The count rises at the opening "(" itself, so it returns to 0 at the matching ")": in
    // "(a(b)c)" it runs 1, 2, 1, 0. A caller that starts elsewhere than at "(" breaks this. A ";"
    // does not end the group, which keeps "url(data:image/png;base64,AA)" in one piece.
    int depth = 0;
    while (p < n) {
        const char16_t c = t[p];
        if (c == u'"' || c == u'\'') {
            p = skipQuoted(t, n, p);
            continue;
        }
        // Tested before p moves on, so the caller gets the index of the "}" itself and can still
        // see it as the end of its block.
        if (c == u'}')
            return p;
        ++p;
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth == 0)
            return p;
    }
    return n;
}

// Where a nested rule ("&:hover { ... }", "@media (...) { ... }") begins at
// p in a block: the index of its "{" when one comes before the next ";" or
// "}" (quoted strings and comments skipped), else 0. A ":" outside
// parentheses followed by white space or "{" makes a declaration
// ("color: {brand}"). Never reading past the next ";" keeps a block of many
// declarations linear.
unsigned nestedRuleOpen(const char16_t *t, unsigned n, unsigned p)
{
    // Counts open parentheses so that the colon in "@media (min-width: 600px) {" is not taken for
    // that of a declaration.
    int parens = 0;
    while (p < n) {
        // "color: red" ends the search here at once. In "&:hover {" a letter follows the colon, so
        // the search goes on to the "{". "color:red;" passes this test too, but then stops at its
        // ";" and also gives 0.
        if (t[p] == u':' && parens == 0 && (p + 1 >= n || isSpace(t[p + 1]) || t[p + 1] == u'{'))
            return 0;
        const char16_t c = t[p];
        // Moves p itself when it skips something, which is why the loop continues without a step
        // of its own.
        if (skipQuotedOrComment(t, n, p))
            continue;
        if (c == u'(')
            ++parens;
        else if (c == u')' && parens > 0)
            --parens;
        else if (c == u';' || c == u'}')
            return 0;
        else if (c == u'{')
            return p;
        ++p;
    }
    return 0;
}

} // namespace

// Entry for both walks. The declaration list must be set beforehand, because the block walk pushes
// into it. The sheet modes are tested first and win over STYLE_BLOCK; a mode with neither does
// nothing. A block that comes without a rule set gets a new one with no selector text.
void StyleCheckerW::parseStyles(StrStoreExW *source, StyleSelectorGroup *group, uint32_t mode)
{
    if (!declarationList)
        throw Exception(u"StyleCheckerW::parseStyles(): stylesarray is NULL");
    if (!source)
        throw Exception(u"StyleCheckerW::parseStyles(): styles is NULL");
    try {
        if (mode & (STYLE_SHEET | 0x4 | STYLE_FONT_FACE_RULE | STYLE_PAGE_RULE | STYLE_MEDIA_BODY))
            parseSheet(*source, mode);
        else if (mode & STYLE_BLOCK)
            parseBlock(*source, group ? group : newStyleSelectorGroup(nullptr, 0), mode);
    } catch (...) {
        rethrowAtSite(u"20110411111");
    }
}

// Each full turn of the loop reads one rule: the prelude up to "{", then the block up to its "}",
// then a new rule set whose block text goes to parseBlock. source.readPos is the cursor shared
// with the helpers, so it is set before they are called and read again afterwards. A media body
// ends with the cursor on its closing "}", which is left to the caller.
void StyleCheckerW::parseSheet(StrStoreExW &source, uint32_t mode)
{
    if (readingStopped())
        return;
    // Taken once for the whole walk, so nothing called from the loop may replace the text of
    // source.
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    const bool inMedia = mode & STYLE_MEDIA_BODY;
    const bool singleRule = mode & (STYLE_FONT_FACE_RULE | STYLE_PAGE_RULE);
    // Kept apart from the moving cursor because the test for an empty media body looks back to
    // where the body began.
    const unsigned bodyStart = (mode & STYLE_AT_CURSOR) ? source.readPos : 0;
    source.readPos = skipSpaces(t, n, bodyStart);
    bool madeRuleSet = false;
    for (;;) {
        if (readingStopped())
            return;
        while (skipComment(nullptr, source, nullptr, 2 | 0x10))
            ;
        unsigned p = source.readPos = skipSpaces(t, n, source.readPos);
        if (p >= n)
            return;
        // "<!--" and "-->" that hide a style element's text from old
        // browsers stand between rules and mean nothing.
        if (!inMedia && (startsWithNoCase(t, n, p, u"<!--") || startsWithNoCase(t, n, p, u"-->"))) {
            source.readPos = p + (t[p] == u'<' ? 4 : 3);
            continue;
        }
        // An "@" normally goes to parseAtRule, which moves the cursor on. For a single
        // "@font-face" or "@page" rule it belongs to the prelude read below.
        // STYLE_KEYWORD_SELECTOR grants the same once: the bit is cleared here, so the next "@" is
        // handed on again.
        if (t[p] == u'@') {
            if (mode & STYLE_KEYWORD_SELECTOR) {
                mode &= ~uint32_t(STYLE_KEYWORD_SELECTOR);
            } else if (!singleRule) {
                parseAtRule(&source);
                continue;
            }
        }
        if (t[p] == u';') {
            // Every stray ";" gets its own error, with comments and spaces between them passed
            // over. The outer loop then starts afresh, since the end of the text, an "@" or "<!--"
            // may follow.
            while (p < n && t[p] == u';') {
                error(438, source, p, 1);
                source.readPos = p + 1;
                while (skipComment(nullptr, source, nullptr, 2 | 0x10))
                    ;
                p = source.readPos = skipSpaces(t, n, source.readPos);
            }
            continue;
        }

        // The prelude, up to "{", "}" or the end.
        const unsigned preludeStart = p;
        // Strings and comments are skipped whole, so the brace in a[title="{"] does not end the
        // prelude.
        unsigned q = p;
        while (q < n && t[q] != u'{' && t[q] != u'}') {
            if (t[q] == u'"' || t[q] == u'\'') {
                q = skipQuoted(t, n, q);
                continue;
            }
            if (t[q] == u'/' && q + 1 < n && t[q + 1] == u'*') {
                q = skipBlockComment(t, n, q);
                continue;
            }
            // A known property name in front of a colon shows a declaration standing outside a
            // block. Spaces before the colon are dropped, so "color : red" is looked up as
            // "color"; in "a:hover" the text "a" is no property and passes without a note. This
            // only adds a note: the text is still read as a prelude.
            if (t[q] == u':') {
                unsigned end = q;
                while (end > preludeStart && isSpace(t[end - 1]))
                    --end;
                if (end > preludeStart && end - preludeStart <= kLongestPropertyName) {
                    const std::u16string name(t + preludeStart, end - preludeStart);
                    if (isKnownCssProperty(name.c_str())) {
                        SpecificLocationW where;
                        locate(where, source, preludeStart, int(end - preludeStart));
                        note(u"declarationoutsideruleset", CSS_NOTE_ERROR, &where, name.c_str());
                    }
                }
            }
            ++q;
        }
        // A "}" came before any "{". Outside a media body it is a stray brace: the error covers
        // the text before it, or the brace alone when there is none, and reading goes on behind
        // it. In a media body it closes the body, and just the leftover text is an error.
        if (q < n && t[q] == u'}') {
            unsigned end = q;
            while (end > preludeStart && isSpace(t[end - 1]))
                --end;
            if (!inMedia) {
                error(339, source, end > preludeStart ? preludeStart : q, end > preludeStart ? int(end - preludeStart) : 1);
                source.readPos = q + 1;
                continue;
            }
            if (end > preludeStart)
                error(339, source, preludeStart, int(end - preludeStart));
            // The body counts as empty when no rule set was made and nothing but white space lies
            // between its start and the "}". A comment or an at-rule in it is enough to prevent
            // the note.
            if (!madeRuleSet && q > bodyStart) {
                bool blank = true;
                for (unsigned i = bodyStart; i < q && blank; ++i)
                    blank = isSpace(t[i]);
                if (blank) {
                    SpecificLocationW where;
                    locate(where, source, bodyStart, 1);
                    note(u"emptymediablock", CSS_NOTE_WARNING, &where);
                }
            }
            source.readPos = q;
            return;
        }

        // Counted before the test for a missing block, so a prelude that runs to the end of the
        // text counts as well.
        raiseCounter(u"cssrulesetcount");
        StrStoreExW selectorText;
        copyRange(selectorText, source, preludeStart, q, true);
        uint32_t groupFlags = 0;
        if (mode & STYLE_FONT_FACE_RULE)
            groupFlags |= StyleSelectorGroup::FONT_FACE;
        if (mode & STYLE_PAGE_RULE)
            groupFlags |= StyleSelectorGroup::PAGE;
        if (inMedia)
            groupFlags |= StyleSelectorGroup::IN_MEDIA;
        // The text ended before a "{". The rule set is still made, without declarations, so its
        // selector text is not lost to the later checks.
        if (q >= n) {
            error(2010011801, selectorText, 0, int(selectorText.getStringLength()), selectorText.getString());
            newStyleSelectorGroup(&selectorText, 0, groupFlags);
            source.readPos = n;
            return;
        }
        const unsigned open = q;
        unsigned b = skipSpaces(t, n, q + 1);
        // Surplus braces are reported and passed over, so "a {{ color: red }" is read as one block
        // starting at "color".
        while (b < n && t[b] == u'{') {
            error(462, source, b, 1, u"left curly bracket");
            b = skipSpaces(t, n, b + 1);
        }
        const unsigned blockStart = b;
        // Decides what a "{" inside the block means. With nesting the inner rule is skipped whole,
        // so its "}" does not end the outer block. Without it the scan stops at the "{" and the
        // block counts as unclosed.
        const bool nesting = modernCss();
        while (b < n && t[b] != u'}' && (t[b] != u'{' || nesting)) {
            const char16_t c = t[b];
            // Current CSS nests rules in a block; the declaration walk
            // passes over them.
            if (c == u'{') {
                source.readPos = b;
                skipAtRule(source, nullptr, 1);
                b = source.readPos;
                continue;
            }
            if (c == u'"' || c == u'\'') {
                source.readPos = b;
                uint32_t stringFlags = 0;
                // When the string cannot be read, b goes to the end of the text, and the block is
                // then reported as unclosed.
                b = getString(nullptr, source, &stringFlags, 1) ? source.readPos : n;
                continue;
            }
            // Tested before the "//" case, so the slashes in url(//host/x) are not taken for a
            // comment.
            if (c == u'(') {
                b = skipParenthesised(t, n, b);
                continue;
            }
            if (c == u'/' && b + 1 < n && t[b + 1] == u'*') {
                b = skipBlockComment(t, n, b);
                continue;
            }
            // The test for a preceding ":" spares addresses such as "http:" followed by two
            // slashes. Otherwise the rest of the line is passed over, so a "}" in it does not
            // close the block. b == 0 guards the look back.
            if (c == u'/' && b + 1 < n && t[b + 1] == u'/' && (b == 0 || t[b - 1] != u':')) {
                error(439, source, b, 2);
                b = lineEndAfter(source, b + 2);
                continue;
            }
            ++b;
        }
        const unsigned blockEnd = b;
        // The error points at the opening "{", the place where the unclosed block can be
        // recognised. Reading resumes where the scan stopped, either at the end of the text or at
        // the "{" that ended it.
        if (b >= n || t[b] != u'}') {
            error(340, source, open, 1);
            source.readPos = b;
        } else {
            p = skipSpaces(t, n, b + 1);
            // The "}" after an "@page" or "@font-face" inside "@media"
            // closes the media body.
            if (!inMedia && mediaDepth == 0)
                while (p < n && t[p] == u'}') {
                    error(462, source, p, 1, u"right curly bracket");
                    p = skipSpaces(t, n, p + 1);
                }
            source.readPos = p;
        }
        if (!singleRule && selectorText.getStringLength() == 0)
            error(341, source, open, 1);
        // A block of white space alone gets a note and a rule set, but no declaration walk. A
        // comment in it makes it non-blank.
        bool blank = true;
        for (unsigned i = blockStart; i < blockEnd && blank; ++i)
            blank = isSpace(t[i]);
        if (blank) {
            SpecificLocationW where;
            locate(where, source, open, 1);
            note(u"emptyruleset", CSS_NOTE_WARNING, &where);
        }
        // The place behind the block is kept here and restored below, so the walk goes on from
        // there whatever the calls in between do to the cursor.
        const uint32_t afterBlock = source.readPos;
        StyleSelectorGroup *group = newStyleSelectorGroup(&selectorText, 0, groupFlags);
        madeRuleSet = true;
        // parseBlock looks for the end of its text, not for a "}", so it needs the block's inside
        // as a text of its own.
        StrStoreExW block;
        copyRange(block, source, blockStart, blockEnd, false);
        // The mark tells parseBlock that this walk has already reported any "//" and that nested
        // rules may occur. The other bits end up as flags on each declaration.
        uint32_t blockMode = STYLE_BLOCK | kBlockOfSheet;
        if (mode & STYLE_FONT_FACE_RULE)
            blockMode |= STYLE_IN_FONT_FACE;
        if (mode & STYLE_PAGE_RULE)
            blockMode |= STYLE_IN_PAGE;
        if (inMedia)
            blockMode |= STYLE_IN_MEDIA;
        if (!blank)
            parseBlock(block, group, blockMode);
        // The caller of a single-rule read finds the cursor on the first character after the rule
        // that is not white space.
        source.readPos = skipSpaces(t, n, afterBlock);
        if (singleRule)
            return;
    }
}

// Each full turn takes one declaration: name up to ":", value up to ";", then the new object goes
// to the list and to the rule set. p is the walk's own position; source.readPos is lent to the
// helpers and read back after them. group must not be null.
void StyleCheckerW::parseBlock(StrStoreExW &source, StyleSelectorGroup *group, uint32_t mode)
{
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    unsigned p = (mode & STYLE_AT_CURSOR) ? source.readPos : 0;
    const unsigned quiet = (mode & kBlockOfSheet) ? 4 : 0;
    while (!readingStopped()) {
        source.readPos = p;
        while (skipComment(nullptr, source, nullptr, 2 | quiet | 0x10))
            ;
        p = skipSpaces(t, n, source.readPos);
        // Empty declarations (";;" at the start of a block) are allowed.
        if (p < n && t[p] == u';') {
            ++p;
            continue;
        }
        if (p >= n)
            return;
        // A style attribute holds declarations only.
        if (const unsigned open = modernCss() && (mode & kBlockOfSheet) ? nestedRuleOpen(t, n, p) : 0) {
            // The nested rule is noted and skipped up to its end, so its declarations do not reach
            // the list or this rule set.
            SpecificLocationW where;
            locate(where, source, p, 1);
            noteOnce(u"cssnestedruleusedmsg", CSS_NOTE_MESSAGE, 2, &where);
            source.readPos = open;
            skipAtRule(source, nullptr, 1);
            p = source.readPos;
            continue;
        }
        const unsigned nameStart = p;
        unsigned nameEnd = n;
        unsigned colon = p;
        while (colon < n && t[colon] != u':' && t[colon] != u';') {
            if (t[colon] == u'/' && colon + 1 < n && t[colon + 1] == u'*') {
                if (nameEnd == n)
                    nameEnd = colon;
                colon = skipBlockComment(t, n, colon);
                continue;
            }
            ++colon;
        }
        // In "color red; margin: 0" the text "color red" is reported and reading resumes after the
        // ";". Without that ";" the colon of "margin" would be found first, and everything before
        // it would become the name.
        if (colon >= n || t[colon] == u';') {
            // A declaration without colon is dropped up to its ";".
            unsigned end = colon;
            while (end > nameStart && isSpace(t[end - 1]))
                --end;
            StrStoreW name;
            name.setStringAndStringLength(t + nameStart, int(end - nameStart));
            // The dropped text can run on to the end of the block, so it is shortened for the
            // message.
            name.abbreviate(60);
            error(321, source, nameStart, 0, name.getString());
            if (colon >= n)
                return;
            p = colon + 1;
            continue;
        }
        // No comment came before the colon, so nameEnd is still n and the name ends at the colon.
        if (nameEnd > colon)
            nameEnd = colon;
        unsigned v = skipSpaces(t, n, colon + 1);
        // Surplus colons are reported and skipped, so "color:: red" still gives the value "red".
        while (v < n && t[v] == u':') {
            error(462, source, v, 1, u"colon");
            v = skipSpaces(t, n, v + 1);
        }
        source.readPos = v;
        while (skipComment(nullptr, source, nullptr, 2 | 4 | 0x10))
            ;
        v = source.readPos;
        const unsigned valueStart = v;
        unsigned valueEnd = n;
        bool important = false;
        // Strings, parentheses and comments are passed over as units, so a ";" inside them does
        // not end the value.
        while (v < n && t[v] != u';') {
            const char16_t c = t[v];
            if (c == u'"' || c == u'\'') {
                v = skipQuoted(t, n, v);
                continue;
            }
            if (c == u'(') {
                v = skipParenthesised(t, n, v);
                continue;
            }
            if (c == u'/' && v + 1 < n && t[v + 1] == u'*') {
                v = skipBlockComment(t, n, v);
                continue;
            }
            if (c == u'!') {
                // White space may stand between "!" and the word, as in "! important". A "!"
                // followed by anything else stays part of the value.
                const unsigned w = skipSpaces(t, n, v + 1);
                if (startsWithNoCase(t, n, w, u"important")) {
                    important = true;
                    // The value ends before the "!", so "red !important" is not stored with the
                    // mark; the IMPORTANT flag carries it instead.
                    valueEnd = v;
                    SpecificLocationW where;
                    // The location runs from the "!" to the end of the nine-letter word: for "!
                    // important" with v at 0, w is 2 and the length 11.
                    locate(where, source, v, int(w + 9 - v));
                    noteOnce(u"cssimportantusedmsg", CSS_NOTE_MESSAGE, 2, &where);
                    unsigned r = w + 9;
                    // Spaces and comments may follow the mark. Whatever else stands before the ";"
                    // is an error and is dropped: in "red !important blue;" that is "blue".
                    for (;;) {
                        r = skipSpaces(t, n, r);
                        if (r + 1 < n && t[r] == u'/' && t[r + 1] == u'*') {
                            r = skipBlockComment(t, n, r);
                            continue;
                        }
                        break;
                    }
                    unsigned stop = r;
                    while (stop < n && t[stop] != u';')
                        ++stop;
                    if (stop > r) {
                        StrStoreExW rest;
                        copyRange(rest, source, r, stop, true);
                        error(348, source, r, int(rest.getStringLength()), rest.getString());
                    }
                    v = stop;
                    break;
                }
            }
            ++v;
        }
        if (!important)
            valueEnd = v;
        // Read before v moves past the ";". The final declaration needs no ";", and in that case
        // the walk ends once it has been stored.
        bool last = v >= n;
        if (!last) {
            ++v;
            v = skipSpaces(t, n, v);
            // Current CSS takes empty declarations here as at the start of
            // a block ("a: b;; c: d").
            while (v < n && t[v] == u';') {
                if (!modernCss())
                    error(462, source, v, 1, u"semicolon");
                v = skipSpaces(t, n, v + 1);
            }
        }

        // Asked before the object is made, so a refusal ends the walk with nothing half stored.
        if (!takeStyleItem(source, nameStart))
            return;
        auto declaration = std::make_unique<StyleObject>();
        // This may set HACK_PREFIX, so the flags below are added to the existing ones, not
        // assigned.
        parseDeclarationName(*declaration, source, nameStart, nameEnd);
        copyRange(declaration->value, source, valueStart, valueEnd, true);
        declaration->originalValue = declaration->value;
        if (important)
            declaration->flags |= StyleObject::IMPORTANT;
        if (mode & STYLE_IN_FONT_FACE)
            declaration->flags |= StyleObject::IN_FONT_FACE;
        if (mode & STYLE_IN_PAGE)
            declaration->flags |= StyleObject::IN_PAGE;
        if (mode & STYLE_IN_MEDIA)
            declaration->flags |= StyleObject::IN_MEDIA;
        // The plain pointer is taken first because release() empties the unique_ptr. Until then
        // the unique_ptr frees the object if a step above throws. Afterwards the list owns it and
        // the rule set merely points at it, so it must not be deleted through the rule set.
        StyleObject *made = declaration.get();
        declarationList->push(declaration.release());
        group->addDeclaration(made);
        if (last)
            return;
        p = v;
    }
}

// Stores the name and recognises the "*" and "_" prefixes used to address single browsers. "*zoom"
// becomes "zoom" with HACK_PREFIX set, so later checks see the plain property. The prefix is
// removed just when a known property follows; otherwise the name stays as written, and a lone "*"
// is too short to be tested.
void StyleCheckerW::parseDeclarationName(StyleObject &declaration, const StrStoreExW &source, unsigned first,
                                         unsigned last)
{
    copyRange(declaration.property, source, first, last, true);
    const char16_t *name = declaration.property.getString();
    const unsigned length = declaration.property.getStringLength();
    if (length > 1 && (name[0] == u'*' || name[0] == u'_') && isKnownCssProperty(name + 1)) {
        // The shortened name is built in a separate string because its source is the property
        // being replaced. name points into the old text and must not be used after the assignment.
        StrStoreExW rest;
        copyRange(rest, declaration.property, 1, length, false);
        declaration.property = rest;
        declaration.flags |= StyleObject::HACK_PREFIX;
        // The count is kept by the engine, which may be absent; the flag is set either way.
        if (engine)
            engine->countHackPrefixedProperty();
    }
}
