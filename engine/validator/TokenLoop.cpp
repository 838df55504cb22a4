// The token loop: the job's document read line by line and cut into text
// runs, tags and CDATA sections, with the misplaced quotes, '<' and '>' and
// the unfinished quotes, comments and tags reported on the way; every token
// recorded in the document structure and handed to its check.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/interpreter/StringCheckLists.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "engine/validator/MessageTexts.h"
#include "engine/validator/TextComparisons.h"
#include "platform/CharClass.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Option word 1000.
constexpr uint32_t kStrictComments = 0x4;
constexpr uint32_t kMultiLineQuotes = 0x8;
// Makes "<%" open a server block. beginTag and readTag see it as the percents option, and
// validateTags tests the bit again before it takes a token that starts with '%' for such a block.
constexpr uint32_t kIgnoreTextInPercents = 0x10;
constexpr uint32_t kAllowSpacesAroundTags = 0x800;
// Extends reportUnclosedElements to elements whose recorded form is not 0; without this bit those
// may stay open unreported.
constexpr uint32_t kRequireQuickClose = 0x40000;
constexpr uint32_t kColdFusion = 0x200000;
// Option word 1001.
constexpr uint32_t kShowCommentWarnings = 0x10;
// Option word 1002.
constexpr uint32_t kAllowDoubleQuote = 0x1;
constexpr uint32_t kValidateEntities = 0x2;
// Option word 1021.
constexpr uint32_t kStopAfterHtmlEndTag = 0x8;
// Lets readTag end a quote on its own when the text in it looks like another attribute or the
// tag's end, and skip surplus quotes after a closed one.
constexpr uint32_t kRecoverQuotes = 0x20000;
// Job flag word 2000.
constexpr uint32_t kUnicodeDocument = 0x800000;

// Statistics counters.
enum : unsigned {
    COUNT_DOCTYPES = 0,
    COUNT_SERVER_BLOCKS = 1,
    COUNT_IGNORED_LINES = 2,
    COUNT_DECLARATIONS = 4,
    COUNT_XML_DECLARATIONS = 5,
    // Start tags that do not count as document content; countingElementBefore subtracts them
    // before it decides whether a doctype or XML declaration comes too late.
    COUNT_UNCOUNTED_TAGS = 6,
    COUNT_CDATA = 7,
};

// Inside a style element a "<" belongs to the style sheet ("a < b" in a
// media query, content: "<") unless it begins an end tag or a comment:
// taken for a tag, it would drop the sheet's text up to the next ">".
bool isStyleSheetLessThan(const char16_t *line, int length, int at)
{
    // Blanks after the '<' are skipped, so "< /style" still counts as an end tag. In "a < b" with
    // at = 2 the scan stops at 4 on 'b' and the '<' is text; a '<' that ends its line is text too.
    int p = at + 1;
    while (p < length && isSpaceW(line[p]))
        ++p;
    return p >= length || (line[p] != u'/' && line[p] != u'!');
}

// Configuration texts of the programs run here.
constexpr int kDoctypeProgram = 3;
constexpr int kXmlDeclarationProgram = 4;
constexpr int kCommentProgram = 5;
constexpr int kIgnoredTagProgram = 6;

constexpr char16_t kStrayGreaterThan[] =
    u"Found the character '>' with no previous character '<' to open the tag. The character '<' must appear before "
    u"each '>' to open a tag. If you actually want to use this character in the text portion of your document, then "
    u"use the character entity reference \"&gt;\". Note, however, that using this reference is not technically "
    u"necessary according to the HTML specification (but it is highly recommended that you use it).";

// Beyond this many runs a token's location list grows as it needs.
constexpr unsigned kMaxPreparedLocationSlots = 1u << 16;

const char16_t *textOf(const StrStoreW &s)
{
    // An empty text stands in for a missing one, so the result can be compared, appended or viewed
    // without a null test.
    return s.getString() ? s.getString() : u"";
}

bool isQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}

// The units the reading of text between tags weighs: in a script or style
// sheet only the '<' that may end it.
bool isTextReadStop(char16_t c, bool ignoredSection)
{
    return c == u'<' || (!ignoredSection && (c == u'"' || c == u'>' || c == u'&'));
}

// The units a tag's reading outside comments, sections and server or
// processing blocks stops at.
bool isTagReadStop(char16_t c)
{
    return c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'[' || c == u']';
}

bool isLetter(char16_t c)
{
    return (charTypeBits(c) & C1_ALPHA) != 0;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool startsAt(const char16_t *line, int length, int pos, std::u16string_view text)
{
    // The length test comes before the view is built, so nothing behind the line is compared: with
    // length 5, pos 3 and a text of 3 units, 6 exceeds 5 and the answer is false.
    return pos >= 0 && pos + int(text.size()) <= length && std::u16string_view(line + pos, text.size()) == text;
}

bool startsAtNoCase(const char16_t *line, int length, int pos, std::u16string_view text)
{
    return pos >= 0 && pos + int(text.size()) <= length &&
           compareIgnoreCaseCountedW(line + pos, text.size(), text.data(), text.size()) == 0;
}

// Whether a '<' followed by the character at pos can begin markup. In the
// raw text of an ignored section (a script, a style sheet) any other '<' is
// text: "a < b" or content: "<" are no tags, and reading them as tags
// would take the text up to the next '<' or '>' from the section.
bool opensMarkup(const char16_t *line, int length, int pos)
{
    if (pos >= length)
        return false;
    const char16_t c = line[pos];
    // Unlike the style sheet's test, this one skips no blanks: "< /script" stays text of the
    // script, while "</script" opens a tag.
    return isLetter(c) || c == u'/' || c == u'!' || c == u'?' || c == u'%' || c == u'#';
}

bool isKnownName(const CfgStoreW *store, int table, const char16_t *first, const char16_t *end)
{
    // An empty name is refused before the search. The copy is needed because the name lies in the
    // middle of a line, while the search takes a terminated text.
    if (!store || end <= first)
        return false;
    const std::u16string name(first, end);
    return store->SearchForName(table, 0, name.c_str()) >= 0;
}

int counterValue(const ResultClass *result, unsigned index)
{
    // A missing result or an index beyond the counters reads as 0, and addToCounter drops its
    // amount under the same conditions, so callers need no test of their own.
    return result && index < result->counters.getCount() ? result->counters[index] : 0;
}

void addToCounter(ResultClass *result, unsigned index, int amount)
{
    if (result && index < result->counters.getCount())
        result->counters[index] += amount;
}

}

// --- Tokenizer ---

SpecificLocationW ValEngineClassW::characterLocation(int pos) const
{
    // Turns a 0-based place in the current line into a 1-based column with one character marked:
    // pos 4 gives column 5. It uses currentLocation, so it must be called before fetchLine moves
    // on to the next line.
    SpecificLocationW at;
    at.reset();
    at.line = at.secondLine = currentLocation.line;
    at.charLocation = pos + 1;
    at.markedLength = 1;
    return at;
}

bool ValEngineClassW::fetchLine()
{
    // Makes the next line current and puts the cursor at its start. False means that there is no
    // job or no further line; z.line is then null, which nextToken takes as the sign that nothing
    // is loaded.
    TokenizerState &z = tokenizer;
    if (!job || z.nextLine >= job->source.getLineCount()) {
        z.line = nullptr;
        return false;
    }
    const StrStoreW *line = job->source.lineAt(z.nextLine);
    // A line without text becomes an empty text rather than null, because a null z.line means the
    // end of the document.
    z.line = line && line->getString() ? line->getString() : u"";
    z.length = line ? int(line->getStringLength()) : 0;
    z.cursor = 0;
    ++z.nextLine;
    // After the step nextLine is both the index of the line to come and the 1-based number of the
    // current one: the first line is read at index 0 and reported as 1.
    currentLocation.line = currentLocation.secondLine = int(z.nextLine);
    currentLocation.charLocation = -1;
    return true;
}

void ValEngineClassW::appendTokenRange(int first, int last)
{
    // Both ends are inclusive, so an empty piece arrives as last = first - 1 and adds nothing.
    // "<>" at the start of a line gives first 1 and last 0.
    if (last < first || !tokenizer.line)
        return;
    SpecificLocationW at = characterLocation(first);
    at.markedLength = -1;
    token.addLocationRange(tokenizer.line + first, tokenizer.line + last, at);
}

void ValEngineClassW::appendLineEnd(int line, int column)
{
    // A line break enters the token as one blank, so a tag name and an attribute on the next line
    // stay apart. The blank is located just behind the old line, which is why callers save that
    // line and column before fetchLine overwrites them.
    static const char16_t space[] = u" ";
    SpecificLocationW at;
    at.reset();
    at.line = at.secondLine = line;
    at.charLocation = column;
    token.addLocationRange(space, space, at);
}

void ValEngineClassW::setTokenFlag(unsigned index, int value)
{
    // The flags travel with the token's number store, which is grown to three zeroed slots first;
    // index must stay below 3. readTag sets slot 1 when it ends an open quote itself and slot 2
    // when it skips a surplus quote.
    IntStoreW &flags = token.ensureNumbers();
    if (flags.getCount() < 3)
        flags.resizeFill(3, 0);
    flags[index] = value;
}

// Collected once per token and passed down to beginTag and readTag, so a token is read to its end
// under one set of options.
ValEngineClassW::TokenOptions ValEngineClassW::readTokenOptions()
{
    TokenOptions o;
    const unsigned validator = optionWord(ID_CFG_VALIDATOR_FLAGS40_WORD);
    o.multiLineQuotes = validator & kMultiLineQuotes;
    o.percents = validator & kIgnoreTextInPercents;
    o.commentWarnings = (optionWord(ID_CFG_OUTPUT_FLAGS40_WORD) & kShowCommentWarnings) &&
                        (docKind == DOCUMENT_KIND_HTML || docKind == DOCUMENT_KIND_STYLE_SHEET);
    o.allowDoubleQuote = optionWord(ID_CFG_ENTITY_FLAGS40_WORD) & kAllowDoubleQuote;
    o.recoverQuotes = optionFlag(ID_CFG_VALIDATOR_FLAGS250, kRecoverQuotes);
    o.htmlSyntax = docKind == DOCUMENT_KIND_HTML && usesHtml5Syntax();
    return o;
}

void ValEngineClassW::fileSyntaxError(const char16_t *text, const SpecificLocationW &at, const char16_t *t1,
                                      const char16_t *t2)
{
    // Without an interpreter there is nowhere to file the message and it is dropped. A location is
    // passed on only when it names a line.
    if (!interpreter)
        return;
    StrStoreW composed;
    MessageArgs args;
    args.t1 = t1;
    args.t2 = t2;
    composeMessageText(composed, text, args);
    ErrorStoreW errors;
    interpreter->addMessage(errors, 1, -1, MSG_ERROR, nullptr, composed, at.line >= 0 ? &at : nullptr);
}

void ValEngineClassW::checkCdataPlace()
{
    // Complains about a CDATA section in an HTML5 document unless an svg or math element is open
    // around it. In an ignored section the characters are raw text, so nothing is reported.
    if (inIgnoredSection || docKind != DOCUMENT_KIND_HTML || !usesHtml5Syntax())
        return;
    const StructureStoreW *store = result ? result->structure.get() : nullptr;
    if (store && (store->isOpenAround(u"svg") || store->isOpenAround(u"math")))
        return;
    fileSyntaxError(message_texts::kSyntaxCdataInHtml, tagStartLocation);
}

void ValEngineClassW::checkDoctypeSyntax(const StrStoreW &declaration)
{
    // Without a configured doctype list nothing can be compared and the check is left out.
    const StringArrayStoreW *list = cfgStore ? cfgStore->doctypeList() : nullptr;
    if (docKind != DOCUMENT_KIND_HTML || !list || list->getCount() == 0)
        return;
    // The copy is collapsed and trimmed first, so a doctype spread over two lines compares like
    // one written on a single line. One that contains " PUBLIC" passes without being in the list.
    StrStoreW collapsed(declaration);
    collapsed.collapseSpaces();
    collapsed.trim();
    if (list->findString(textOf(collapsed), 0) || collapsed.findText(u" PUBLIC", 4) >= 0)
        return;
    fileSyntaxError(message_texts::kSyntaxDoctype, tagStartLocation);
}

// The HTML syntax ends a comment at "-->" alone: "<!-->" and "<!--->" end it
// where it begins and "--!>" ends it too, each an error; the loop's own
// reading (which also takes "-- >") does the rest.
bool ValEngineClassW::htmlCommentEnds(int at)
{
    // Each case that ends the comment clears inComment and leaves the cursor on the '>'. readTag
    // then meets that '>' outside any block and closes the token in its ordinary way, so no second
    // exit is needed here.
    TokenizerState &z = tokenizer;
    // "Empty" can only be told on the line where the comment began: on a later line the same
    // column could hold a '>' by chance.
    const bool opening = z.line == z.commentLine;
    // The whole of "<!-->" or "<!--->".
    auto emptyComment = [&](int end) {
        // Four units before the comment's text stands the '<'. For "<!-->" at column 0 the text
        // starts at 4 and end is 4, so the mark covers 4 - 0 + 1 = 5 characters; "<!--->" ends at
        // 5 and gets 6.
        SpecificLocationW where = characterLocation(z.commentTextStart - 4);
        where.markedLength = end - (z.commentTextStart - 4) + 1;
        fileSyntaxError(message_texts::kSyntaxEmptyComment, where);
        z.inComment = false;
    };
    if (z.line[at] == u'>') {
        if (!opening || at != z.commentTextStart)
            return false;
        emptyComment(at);
        return true;
    }
    if (opening && at == z.commentTextStart && startsAt(z.line, z.length, at, u"->")) {
        emptyComment(at + 1);
        z.cursor = at + 1;
        return true;
    }
    if (startsAt(z.line, z.length, at, u"--!>")) {
        SpecificLocationW where = characterLocation(at);
        where.markedLength = 4;
        fileSyntaxError(message_texts::kSyntaxCommentBangEnd, where);
        z.inComment = false;
        z.cursor = at + 3;
        return true;
    }
    return false;
}

// Reads one token in two phases: text up to the next '<' that opens markup, then the tag behind it
// through beginTag and readTag. Called with first = true it only resets the state and reads
// nothing, so that call must come before the others. True means that token and tokenKind are
// filled; false means that the document has ended, also when it ends inside a tag.
bool ValEngineClassW::nextToken(bool first)
{
    try {
        TokenizerState &z = tokenizer;
        if (first) {
            z = TokenizerState();
            return true;
        }
        const TokenOptions o = readTokenOptions();
        // The text alone: the location list stays for the next token.
        token.setString(u"");
        // A tag is assumed; the text exits below and the CDATA end in readTag overwrite this.
        tokenKind = TOKEN_TAG;
        setTokenFlag(1, 0);
        setTokenFlag(2, 0);
        // Reached with a null line at the very start, and again after a text run that ended the
        // document. In the second case fetchLine fails once more and the loop in validateTags
        // ends.
        if (!z.line && !fetchLine())
            return false;

        for (;;) {
            // Text phase.
            z.tokenStart = z.cursor;
            // The block flags are cleared for each attempt, since an unfinished tag that was
            // dropped may have left some of them set.
            z.inTag = z.textSeen = z.inComment = z.inCdata = z.inProcessing = z.inServer = false;
            while (!z.inTag) {
                if (z.cursor >= z.length) {
                    appendTokenRange(z.tokenStart, z.length - 1);
                    // The old line and its end column are kept because fetchLine changes both. The
                    // break itself counts as text, so two tags on neighbouring lines have a text
                    // token of one blank between them.
                    const int endLine = currentLocation.line;
                    const int endColumn = z.length + 1;
                    if (!fetchLine()) {
                        if (!z.textSeen)
                            return false;
                        tokenKind = TOKEN_TEXT;
                        return true;
                    }
                    appendLineEnd(endLine, endColumn);
                    z.textSeen = true;
                    z.tokenStart = 0;
                    continue;
                }
                // Text between the units the loop weighs is passed over at once.
                const int runStart = z.cursor;
                while (z.cursor < z.length && !isTextReadStop(z.line[z.cursor], inIgnoredSection))
                    ++z.cursor;
                if (z.cursor > runStart)
                    z.textSeen = true;
                if (z.cursor >= z.length)
                    continue;
                const char16_t c = z.line[z.cursor];
                if (c == u'"') {
                    if (!inIgnoredSection && !o.allowDoubleQuote && z.lastStrayQuoteLine != currentLocation.line) {
                        // At most one report per document line: further stray quotes on the same
                        // line are passed over.
                        SpecificLocationW at = characterLocation(z.cursor);
                        PrintError(94, &at, nullptr, nullptr, 0, 0, nullptr);
                        z.lastStrayQuoteLine = currentLocation.line;
                    }
                } else if (c == u'<' && inIgnoredSection &&
                           (compareIgnoreCaseW(textOf(ignoredElement), u"style") == 0
                                ? !zelignoreSection && isStyleSheetLessThan(z.line, z.length, z.cursor)
                                : !opensMarkup(z.line, z.length, z.cursor + 1))) {
                    // Text of the script or style sheet.
                } else if (c == u'<') {
                    // The cursor stays on the '<'. The next call starts there with no text seen,
                    // skips this exit and goes straight to beginTag.
                    if (z.textSeen) {
                        appendTokenRange(z.tokenStart, z.cursor - 1);
                        tokenKind = TOKEN_TEXT;
                        return true;
                    }
                    beginTag(o);
                } else if (c == u'>' && !inIgnoredSection && !warningDropsWhole(110)) {
                    StrStoreW text;
                    // A positive first flag number is put before the message text, 7 becoming "[7]
                    // ".
                    if (flagNumbers[0] > 0) {
                        text.setString(u"[");
                        text.appendString(decimalText(flagNumbers[0]).c_str());
                        text.appendString(u"] ");
                    }
                    text.appendString(kStrayGreaterThan);
                    SpecificLocationW at = characterLocation(z.cursor);
                    PrintWarningEx(0, 110, &at, textOf(text), nullptr, 0, 0);
                } else if (c == u'&' && !inIgnoredSection && !(mivaFlag && z.line[z.cursor + 1] == u'[') &&
                           optionFlag(ID_CFG_ENTITY_FLAGS40, kValidateEntities)) {
                    // The step below still follows, so the returned place is treated as the last
                    // unit already dealt with, not as the next one to read.
                    z.cursor = ValidateCharacterReference(z.line, z.cursor);
                }
                // This step also follows beginTag, which therefore leaves the cursor one unit
                // before the place where readTag starts.
                ++z.cursor;
                if (!z.inTag)
                    z.textSeen = true;
            }
            // 1 is a complete token, 0 the end of the document inside the tag, and 2 a new '<'
            // before the tag was closed, with the cursor left on it. In "<a <b>" the first tag is
            // given up and "b" becomes the token.
            const int outcome = readTag(o);
            if (outcome == 2) {
                // The unfinished tag is dropped; the '<' starts the next one.
                token.setString(u"");
                setTokenFlag(1, 0);
                setTokenFlag(2, 0);
                continue;
            }
            // An empty tag keeps no locations of the token before it.
            if (outcome == 1 && token.getStringLength() == 0)
                token.dropLocationData();
            return outcome == 1;
        }
    } catch (...) {
        rethrowAtSite(u"2011041160");
    }
}

void ValEngineClassW::beginTag(const TokenOptions &o)
{
    // Decides from the first units after the '<' what kind of tag begins, since that settles what
    // may end it: a comment, a server block, a processing block, a CDATA section or, with no flag
    // set, a plain tag that ends at the first '>' outside quotes.
    TokenizerState &z = tokenizer;
    token.setString(u"");
    // Blanks after the '<' stay in the token. validateTags counts them to report them, and skips
    // them before it looks at the name.
    z.tagTextStart = z.cursor + 1;
    int p = z.cursor + 1;
    while (p < z.length && isSpaceW(z.line[p]))
        ++p;
    // Most tags begin with a letter or a slash: one look at the first unit
    // spares the comparisons.
    const char16_t first = p < z.length ? z.line[p] : 0;
    if (first == u'!' && startsAt(z.line, z.length, p, u"!--")) {
        z.inComment = true;
        z.commentLine = z.line;
        z.commentTextStart = p + 3;
        // Stops on the second dash. After nextToken's step the cursor is on the first unit of the
        // comment's text: for "<!--" at column 0 that is 3, then 4, the same as commentTextStart.
        z.cursor = p + 2;
    } else if (first == u'%' && o.percents) {
        z.inServer = true;
    } else if (first == u'?' && !startsAtNoCase(z.line, z.length, p, u"?xml:namespace prefix") &&
               !startsAtNoCase(z.line, z.length, p, u"?import ")) {
        // The two spellings excluded above are read as plain tags and end at '>' rather than at
        // "?>".
        z.inProcessing = true;
        z.processingKind = u'?';
        z.cursor = p;
    } else if (first == u'#' && startsAt(z.line, z.length, p, u"##")) {
        z.inProcessing = true;
        z.processingKind = u'#';
        z.cursor = p;
    } else if (first == u'!' && startsAt(z.line, z.length, p, u"![CDATA[")) {
        z.inCdata = true;
        // The eight units of the opening are left out of the token: with the '<' at column 0, p is
        // 1 and the text starts at 9. validateTags thus receives the section's content alone.
        z.tagTextStart = p + 8;
    }
    z.inTag = true;
    tagStartLocation = characterLocation(z.cursor);
    tagStartLocation.markedLength = -1;
}

// Reads from the cursor to the end of the tag, over as many lines as it takes, and gathers the
// text in token. Two sorts of block are kept apart: those that make up the whole tag, set by
// beginTag, and server or processing code inside a tag, found here. While either is open, quotes
// have no effect and a '>' does not end the tag.
int ValEngineClassW::readTag(const TokenOptions &o)
{
    TokenizerState &z = tokenizer;
    z.tagComplete = z.inQuotes = z.serverInTag = z.processingInTag = false;
    // A filler that equals no quote character and no ']', so a ']' outside "&[" is not mistaken
    // for a closing quote.
    z.openQuote = u'x';
    z.openQuoteLine = nullptr;
    z.openQuotePos = -1;
    // A doctype may carry two quoted texts in a row, so the skipping of surplus quotes below is
    // not applied to a tag that begins with '!'.
    const bool declaration = z.tagTextStart < z.length && z.line[z.tagTextStart] == u'!';
    for (;;) {
        while (z.cursor < z.length) {
            const char16_t *line = z.line;
            if (!(z.inComment || z.inCdata || z.inProcessing || z.inServer || z.serverInTag || z.processingInTag)) {
                // Outside the blocks, only quotes, angle brackets, square
                // brackets and, in a quote that may be recovered, blanks
                // change anything: the units between them are passed over.
                const bool blanksCount = z.inQuotes && o.recoverQuotes;
                while (z.cursor < z.length && !isTagReadStop(line[z.cursor]) &&
                       !(blanksCount && isSpaceW(line[z.cursor])))
                    ++z.cursor;
                if (z.cursor >= z.length)
                    break;
            }
            const int at = z.cursor;
            const char16_t c = line[at];
            const char16_t next = at + 1 < z.length ? line[at + 1] : 0;
            const bool inBlock =
                z.inComment || z.inCdata || z.inProcessing || z.inServer || z.serverInTag || z.processingInTag;
            // With mivaFlag, "&[" opens a quote that ']' closes. The ']' counts only while such a
            // quote is open.
            const bool mivaQuote =
                mivaFlag && ((c == u'[' && at > 0 && line[at - 1] == u'&') || (c == u']' && z.openQuote == u']'));
            if ((isQuote(c) || mivaQuote) && !inBlock && !inIgnoredSection) {
                // The closing character is what gets stored, so one comparison with openQuote
                // serves all three kinds. A quote of another kind inside an open one is stepped
                // over as text.
                const char16_t quote = c == u'[' ? u']' : c;
                if (!z.inQuotes) {
                    z.inQuotes = true;
                    z.openQuote = quote;
                    z.markupInQuote = false;
                    if (isQuote(c)) {
                        // Where the quote opened is kept for mayReportQuoteProblem, which reads
                        // the attribute name in front of it and the text behind it, even when the
                        // value has run on to a later line.
                        z.openQuoteLine = line;
                        z.openQuoteLineLength = z.length;
                        z.openQuotePos = at;
                    }
                    ++z.cursor;
                } else if (quote == z.openQuote) {
                    z.inQuotes = false;
                    z.openQuote = u'x';
                    ++z.cursor;
                    // Blanks behind the closing quote are skipped first, so a surplus quote is
                    // found in both x"" and x" " and passed over. Left in place, it would open a
                    // new quote and swallow the attributes that follow.
                    while (z.cursor < z.length && isSpaceW(line[z.cursor]))
                        ++z.cursor;
                    while (z.cursor < z.length && isQuote(line[z.cursor]) && o.recoverQuotes && !declaration) {
                        setTokenFlag(2, 1);
                        SpecificLocationW where = characterLocation(z.cursor);
                        PrintError(464, &where, nullptr, nullptr, 0, 0, nullptr);
                        ++z.cursor;
                    }
                } else {
                    ++z.cursor;
                }
                continue;
            }

            if (z.inQuotes) {
                if (o.recoverQuotes && !inBlock) {
                    int place = -1;
                    bool extraQuote = false;
                    // A run of blanks answers as its first blank did.
                    if (isSpaceW(c) && !(at > 0 && isSpaceW(line[at - 1])) &&
                        attributeFollowsInQuote(line, z.length, at, &place, z.openQuote) &&
                        mayReportQuoteProblem()) {
                        // The quote is taken as closed before the blank. In <a title="x href="y">
                        // the blank at 11 is followed by href=", a known attribute, so the error
                        // is placed there and the quote at 17 opens a value instead of ending one.
                        setTokenFlag(1, 1);
                        SpecificLocationW where = characterLocation(place >= 0 ? place : at);
                        PrintError(463, &where, nullptr, nullptr, 0, 0, nullptr);
                        z.inQuotes = false;
                        z.openQuote = u'x';
                        ++z.cursor;
                        continue;
                    }
                    // A '>' that closes a '<' of the quoted text is markup
                    // kept in the value (a tooltip's HTML), not the tag's end.
                    if (c == u'>' && !z.markupInQuote && tagFollowsGtInQuote(at, place, extraQuote) &&
                        mayReportQuoteProblem()) {
                        setTokenFlag(1, 1);
                        SpecificLocationW where = characterLocation(place);
                        PrintError(extraQuote ? 464 : 463, &where, nullptr, nullptr, 0, 0, nullptr);
                        z.inQuotes = false;
                        z.openQuote = u'x';
                        // The cursor is not moved: the next round reads the same '>' outside the
                        // quote and ends the tag with it.
                        continue;
                    }
                }
            } else if (z.inComment && (c == u'-' || c == u'>') && o.htmlSyntax && !inIgnoredSection &&
                       htmlCommentEnds(at)) {
                continue;
            } else if (c == u'-' && z.inComment) {
                if (next == u'-') {
                    int k = at + 2;
                    while (k < z.length && isSpaceW(line[k]))
                        ++k;
                    // Only the flag is cleared. The cursor walks on over the second dash and any
                    // blanks to the '>', so the dashes remain in the token: "<!--a-->" gives
                    // "!--a--", the form validateTags compares with.
                    if (k < z.length && line[k] == u'>')
                        z.inComment = false;
                }
            } else if (c == u'>' && inBlock) {
                if (z.inComment && !inIgnoredSection && o.commentWarnings) {
                    SpecificLocationW where = characterLocation(at);
                    PrintWarningEx(0, 102, &where, nullptr, nullptr, 0, 0);
                }
            } else if (c == u'>') {
                // The '>' itself is left out of the token, and the cursor is put behind it, where
                // the next token's text begins.
                appendTokenRange(z.tagTextStart, at - 1);
                z.cursor = at + 1;
                z.tagComplete = true;
                return 1;
            } else if (c == u']' && z.inCdata && startsAt(line, z.length, at, u"]]>")) {
                appendTokenRange(z.tagTextStart, at - 1);
                tokenKind = TOKEN_CDATA;
                // All three units are skipped together; otherwise the '>' would be read as a stray
                // one in the text that follows.
                z.cursor = at + 3;
                z.tagComplete = true;
                return 1;
            }

            if (c == u'<') {
                if (z.inComment) {
                    // "<!--" opens nothing inside a comment ("<!-->" ends it).
                    if (o.htmlSyntax && !inIgnoredSection && startsAt(line, z.length, at, u"<!--") &&
                        !startsAt(line, z.length, at + 4, u">")) {
                        SpecificLocationW where = characterLocation(at);
                        where.markedLength = 4;
                        fileSyntaxError(message_texts::kSyntaxNestedComment, where);
                    }
                    if (!inIgnoredSection && o.commentWarnings) {
                        SpecificLocationW where = characterLocation(at);
                        PrintWarningEx(0, 104, &where, nullptr, nullptr, 0, 0);
                    }
                } else if (!z.inProcessing && !z.inServer && !z.inCdata && !z.serverInTag && !z.processingInTag) {
                    if (o.percents && next == u'%') {
                        // From here to "%>" quotes and '>' belong to the server code, so a value
                        // such as "<% f("a") %>" does not end at the inner quote. This applies
                        // inside and outside an open quote alike.
                        z.serverInTag = true;
                        z.cursor = at + 2;
                        continue;
                    }
                    if (next == u'?') {
                        z.processingInTag = true;
                        // notePhpBlock receives the text behind "<?" and is called only until
                        // ENGINE_PHP_SEEN is set.
                        if (!(engineState & ENGINE_PHP_SEEN))
                            notePhpBlock(line + at + 2);
                        z.cursor = at + 2;
                        continue;
                    }
                    if (!z.inQuotes) {
                        if (!inIgnoredSection) {
                            SpecificLocationW where = characterLocation(at);
                            PrintError(52, &where, nullptr, nullptr, 0, 0, nullptr);
                        }
                        // The tag was never closed. The cursor stays on this '<' so that nextToken
                        // can start the next tag with it.
                        return 2;
                    }
                    z.markupInQuote = true;
                }
            } else if (c == u'?' && next == u'>' && z.inProcessing && z.processingKind == u'?') {
                // When the block is the whole tag, its '>' must still be read, as it ends the
                // token; so only the flag falls here.
                z.inProcessing = false;
            } else if (c == u'?' && next == u'>' && z.processingInTag) {
                z.processingInTag = false;
                // When the block sits inside a tag, its "?>" is skipped as a pair; read on its
                // own, the '>' would end the surrounding tag. The "%>" below is treated in the
                // same way.
                z.cursor = at + 2;
                continue;
            } else if (c == u'%' && next == u'>' && z.inServer && o.percents) {
                z.inServer = false;
            } else if (c == u'%' && next == u'>' && z.serverInTag) {
                z.serverInTag = false;
                z.cursor = at + 2;
                continue;
            } else if (c == u'#' && z.inProcessing && z.processingKind == u'#' &&
                       startsAt(line, z.length, at, u"##>")) {
                z.inProcessing = false;
            }
            ++z.cursor;
        }

        // The end of a line inside the tag.
        if (z.inQuotes && !o.multiLineQuotes && !inIgnoredSection)
            PrintError(z.openQuote == u']' ? 441 : 62, &currentLocation, nullptr, nullptr, 0, 0, nullptr);
        // The rest of the line must be added before fetchLine replaces the line it points into.
        // The next line then follows from its first unit, joined by one blank; an open quote or
        // block simply continues.
        appendTokenRange(z.tagTextStart, z.length - 1);
        const int endLine = currentLocation.line;
        const int endColumn = z.length + 1;
        if (!fetchLine())
            break;
        appendLineEnd(endLine, endColumn);
        z.tagTextStart = 0;
    }
    // The end of the document inside the tag: the tag is not checked.
    if (!inIgnoredSection) {
        // An open quote takes precedence as the likelier cause, then an open CDATA section, then a
        // plain unclosed tag. The message points to the tag's start. In an ignored section nothing
        // is said here, because validateTags reports the unclosed section itself.
        const int number = z.inQuotes ? 92 : z.inCdata ? 446 : 53;
        PrintError(number, &tagStartLocation, nullptr, nullptr, 0, 0, nullptr);
    }
    return 0;
}

// Tells whether readTag may end the open quote by itself. It may not in an event handler's value,
// nor at the "--" that closes a server-side include in the value, since '>' and name=value are
// ordinary text there. The findings are kept in the tokenizer state for one quote, known by its
// line and place, as readTag may ask many times for the same one.
bool ValEngineClassW::mayReportQuoteProblem() const
{
    try {
        const TokenizerState &z = tokenizer;
        // Without a recorded quote there is nothing to hold against a report.
        if (z.openQuotePos < 0 || !z.openQuoteLine)
            return true;
        const char16_t *ql = z.openQuoteLine;
        if (z.ssiLine != ql || z.ssiQuote != z.openQuotePos) {
            z.ssiLine = ql;
            z.ssiQuote = z.openQuotePos;
            z.ssiSearchedTo = z.openQuotePos;
            z.ssiFound = false;
            // The value of an attribute whose name begins with "on".
            z.quotesEventHandler = false;
            // Walks back from the quote over blanks, the '=' and blanks again to the name. In <a
            // onclick="x the quote is at 11, the '=' at 10 and the name runs from 3 to 9; it has
            // at least two units and begins with "on".
            int i = z.openQuotePos - 1;
            while (i >= 0 && isSpaceW(ql[i]))
                --i;
            if (i >= 0 && ql[i] == u'=') {
                --i;
                while (i >= 0 && isSpaceW(ql[i]))
                    --i;
                const int end = i + 1;
                while (i >= 0 && !isSpaceW(ql[i]) && ql[i] != u'=' && !isQuote(ql[i]) && ql[i] != u'<')
                    --i;
                z.quotesEventHandler = end - (i + 1) >= 2 && compareIgnoreCaseNW(ql + i + 1, u"on", 2) == 0;
            }
        }
        if (z.quotesEventHandler)
            return false;
        // The open quote's text so far (to the cursor on its own line, else
        // to the end of its line) holds an include.
        const int end = ql == z.line ? z.cursor : z.openQuoteLineLength;
        if (!z.ssiFound && end > z.ssiSearchedTo) {
            // Only text added since the last search is looked at. It steps back four units because
            // "<!--#" has five and may lie across the border: after a search up to 20 the next one
            // starts at 16, but not before the quote.
            const int from = std::max(z.openQuotePos, z.ssiSearchedTo - 4);
            z.ssiFound = std::u16string_view(ql + from, size_t(end - from)).find(u"<!--#") != std::u16string_view::npos;
            z.ssiSearchedTo = end;
        }
        // With an include in the value, a '>' right after "--" is taken as the include's own end
        // and not reported.
        if (z.ssiFound)
            return z.cursor >= 2 && !(z.line[z.cursor - 2] == u'-' && z.line[z.cursor - 1] == u'-');
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041161");
    }
}

// Tells whether blanks at pos are followed by name=value with a known attribute name and no blanks
// around the '='. That suggests that the closing quote before it is missing. Reading stays within
// the one line. On success at receives a better place for the message, or -1 when there is none.
bool ValEngineClassW::attributeFollowsInQuote(const char16_t *text, int length, int pos, int *at,
                                              char16_t openQuote) const
{
    try {
        if (at)
            *at = -1;
        int i = pos;
        while (i < length && isSpaceW(text[i]))
            ++i;
        if (i >= length || !isLetter(text[i]))
            return false;
        const int nameStart = i;
        while (i < length && (isLetter(text[i]) || text[i] == u':'))
            ++i;
        const int nameEnd = i;
        if (i >= length || text[i] != u'=')
            return false;
        ++i;
        if (i >= length)
            return false;
        // A number may carry one '%' and must then end: "width=50%" passes, while "width=50px"
        // fails on the 'p'.
        if (isDigit(text[i])) {
            while (i < length && isDigit(text[i]))
                ++i;
            if (i < length && text[i] == u'%')
                ++i;
            if (i < length && !isSpaceW(text[i]) && text[i] != u'>')
                return false;
        } else if (isLetter(text[i])) {
            const int wordStart = i;
            while (i < length && isLetter(text[i]))
                ++i;
            // An unquoted word counts only if the configuration knows it as a value type, which
            // keeps prose and script text such as "a=b" from passing for an attribute.
            if (!isKnownName(cfgStore, CFG_TABLE_VALUE_TYPES, text + wordStart, text + i))
                return false;
        } else if (!isQuote(text[i]) || (isQuote(openQuote) && text[i] != openQuote)) {
            // An attribute quoted with the other quote character may stand
            // in a value as it is (markup kept in an attribute); one quoted
            // with the open quote could not, its quote would end the value.
            return false;
        }
        if (!isKnownName(cfgStore, CFG_TABLE_ATTRIBUTES, text + nameStart, text + nameEnd))
            return false;
        if (at) {
            // A quote just before the blanks suggests that it was the opening one that is missing.
            // In <a title=x" href="y"> the quote at 10 precedes the blank, the '=' is at 8, and
            // the message goes to 9, where the value starts.
            int j = pos - 1;
            while (j >= 0 && isSpaceW(text[j]))
                --j;
            if (j >= 0 && isQuote(text[j])) {
                int k = j - 1;
                while (k >= 0 && text[k] != u'=')
                    --k;
                if (k >= 0)
                    *at = k + 1;
            }
        }
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041162");
    }
}

// Tells whether a '>' inside an open quote looks like the tag's real end: it is the last unit of
// its line, or the next thing of interest is a '<' that opens a comment, PHP or a known tag. Then
// at gives the place to report and extraQuote says whether a quote there is one too many rather
// than missing. The scans are remembered per line, since a long value may hold many '>'.
bool ValEngineClassW::tagFollowsGtInQuote(int pos, int &at, bool &extraQuote) const
{
    try {
        const TokenizerState &z = tokenizer;
        const char16_t *line = z.line;
        const int length = z.length;
        // The remembered places are columns of one line and mean nothing on another.
        if (z.scanLine != line) {
            z.scanLine = line;
            z.aheadFrom = z.aheadStop = -1;
            z.equalUpTo = 0;
            z.equalAt = -1;
            z.quoteAfter = z.quoteAt = -1;
        }
        at = pos;
        extraQuote = false;
        if (pos + 1 < length) {
            // The first '<' or open quote after the '>'.
            int k;
            // No stop was met between aheadFrom and aheadStop, so a start in between leads to the
            // same one: after a scan from 10 to 30, a '>' at 19 starts at 20 and gets 30 at once.
            // A different open quote needs a new scan.
            if (z.aheadQuote == z.openQuote && z.aheadFrom >= 0 && z.aheadFrom <= pos + 1 && pos + 1 <= z.aheadStop) {
                k = z.aheadStop;
            } else {
                k = pos + 1;
                while (k < length && line[k] != u'<' && line[k] != z.openQuote)
                    ++k;
                z.aheadFrom = pos + 1;
                z.aheadStop = k;
                z.aheadQuote = z.openQuote;
            }
            // The quote closes later on this line before any '<', so the '>' is part of the value.
            if (k >= length || line[k] == z.openQuote)
                return false;
            const bool comment = startsAt(line, length, k + 1, u"!-");
            const bool php = k + 1 < length && line[k + 1] == u'?' && startsAtNoCase(line, length, k + 2, u"php");
            if (!comment && !php) {
                int m = k + 1;
                if (m < length && line[m] == u'/')
                    ++m;
                const int nameStart = m;
                while (m < length && (isLetter(line[m]) || isDigit(line[m]) || line[m] == u':'))
                    ++m;
                // The whole name must be known, not just its beginning: it has to be followed by a
                // blank, a '>' or the end of the line.
                if (m < length && !isSpaceW(line[m]) && line[m] != u'>')
                    return false;
                if (!isKnownName(cfgStore, CFG_TABLE_TAGS, line + nameStart, line + m))
                    return false;
            }
        }
        int j = pos - 1;
        while (j >= 0 && isSpaceW(line[j]))
            --j;
        if (j >= 0 && isQuote(line[j])) {
            // The last '=' before the quote.
            int k = -1;
            // Below equalUpTo the last '=' is already known, so only the new stretch is searched,
            // backwards, with the old answer as fallback. A place before equalUpTo cannot use it
            // and is searched in full.
            if (j >= z.equalUpTo) {
                for (int e = j - 1; e >= z.equalUpTo && k < 0; --e)
                    if (line[e] == u'=')
                        k = e;
                if (k < 0)
                    k = z.equalAt;
                z.equalUpTo = j;
                z.equalAt = k;
            } else {
                for (int e = j - 1; e >= 0 && k < 0; --e)
                    if (line[e] == u'=')
                        k = e;
            }
            if (k >= 0 && k + 1 < length) {
                // The value does not begin with the open quote, so its opening quote is taken as
                // the missing one and the message goes to the value's start.
                if (line[k + 1] != z.openQuote) {
                    at = k + 1;
                } else {
                    int q;
                    if (z.quoteAfter == k && z.quoteOf == z.openQuote) {
                        q = z.quoteAt;
                    } else {
                        // The value was opened properly, so the first matching quote behind its
                        // start ended it. In <a title="x"y"> the '=' is at 8 and the value's quote
                        // at 9; the search from 10 finds 11, and that quote is reported as extra.
                        q = k + 2;
                        while (q < length && line[q] != z.openQuote)
                            ++q;
                        z.quoteAfter = k;
                        z.quoteOf = z.openQuote;
                        z.quoteAt = q;
                    }
                    if (q < length) {
                        at = q;
                        extraQuote = true;
                    }
                }
            }
        }
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041163");
    }
}

// --- The loop ---

bool ValEngineClassW::countingElementBefore() const
{
    const StructureStoreW *store = result ? result->structure.get() : nullptr;
    const int elements = store ? store->getTypeCount(StructureStoreW::KindStartTag) : 0;
    // With three start tags of which two are uncounted, 1 is left and the answer is true.
    return elements - counterValue(result, COUNT_UNCOUNTED_TAGS) >= 1;
}

bool ValEngineClassW::runProgramText(const StrStoreW *program, const void *key, unsigned type)
{
    // The interpreter runs the program's compiled form, found by the key
    // (or by the text), never the text itself: no working copy is needed.
    interpreter->executeProgram(*program, programErrors, key, type);
    // programErrors is shared by all program runs, so a failure has to be reported before the next
    // program is started.
    return !programErrors.hasError();
}

bool ValEngineClassW::addTextComponent(int kind, const StrStoreExW &text)
{
    StructureStoreW *store = structureStore();
    if (!store)
        return false;
    StructureNewComponent record;
    record.kind = kind;
    // The record's field takes a non-const pointer, hence the cast. A false return makes
    // validateTags give up with -5.
    record.name = const_cast<StrStoreExW *>(&text);
    return store->addNewComponentEx(record) != StructureStoreW::kFailed;
}

void ValEngineClassW::replaceTokenText(const char16_t *text)
{
    SpecificLocationW at;
    // The location of the first unit is fetched before the reset, which clears the token. The new
    // text must not be empty, because its last unit is passed as an inclusive end.
    if (token.hasLocationData() && token.getStringLength())
        token.getLocation(at, 0, 0);
    token.reset(0);
    token.addLocationRange(text, text + std::char_traits<char16_t>::length(text) - 1, at);
}

SpecificLocationW ValEngineClassW::tokenLocation() const
{
    SpecificLocationW at;
    if (token.hasLocationData() && token.getStringLength())
        token.getLocation(at);
    // A token without locations yields the location as constructed; callers test its line before
    // they pass it on.
    return at;
}

void ValEngineClassW::checkXmlDeclaration()
{
    ErrorStoreW errors;
    SymbolValueStoreW &symbols = interpreter->getSymbols();
    dissectTag(2, 1);
    // Record 0 is the tag's name, so the attributes start at 1. dissectTag has to run first, as it
    // fills the records from the token.
    for (int i = 1; i < tags.recordCount; ++i) {
        TagDisClassW &attribute = *tags.record(i);
        if (!equalsStringNoCase(attribute, u"encoding") || !attribute.hasValue)
            continue;
        const StrStoreW &value = attribute.getValueText();
        if (value.getStringLength() == 0)
            continue;
        // The symbol is set before the name is checked, so later programs see an unrecognized
        // encoding too.
        symbols.addSymbolValueEx(u"xmldeclarationencoding", value, 0, 0);
        SpecificLocationW at;
        if (attribute.getWrittenValue().hasLocationData())
            attribute.getWrittenValue().getLocation(at, 0, 3);
        if (!isInStringList(textOf(value), kCharsetNames)) {
            StrStoreW text(u"The value for the \"");
            text.appendString(textOf(attribute));
            text.appendString(u"\" attribute specifies an unrecognized encoding named \"");
            text.appendString(textOf(value));
            text.appendString(u"\".");
            interpreter->addMessage(errors, 1, -1, MSG_ERROR, nullptr, text, at.line >= 0 ? &at : nullptr);
        }
        const char16_t *charset = symbols.getSymbolValue(u"httpheadercharset", 0);
        // Compared ignoring case, so "UTF-8" and "utf-8" agree. Without a charset from the HTTP
        // header there is nothing to contradict.
        if (charset && *charset && compareIgnoreCaseW(charset, textOf(value)) != 0) {
            StrStoreW text(u"The value for the \"");
            text.appendString(textOf(attribute));
            text.appendString(u"\" attribute specifies a \"");
            text.appendString(textOf(value));
            text.appendString(u"\" encoding which is different than the \"");
            text.appendString(charset);
            text.appendString(u"\" charset specified in the HTTP header from the web server. NOTE: The HTTP header "
                              u"typically has precedence. ");
            StrStoreW help;
            interpreter->getValueString(errors, help, 43);
            text.appendString(textOf(help));
            interpreter->addMessage(errors, 1, -1, MSG_WARNING, nullptr, text, at.line >= 0 ? &at : nullptr);
        }
    }
}

// Drives the whole validation: takes tokens from nextToken, records them in the structure, runs
// the configured programs and passes tags to validateTag or ValidateEndTag, then makes the checks
// that need the complete document. Returns 0 when it has finished, also after a message limit; -2
// when there is no result to file into or it holds an error, -3 or -4 when a tag check fails, and
// -5 when a component cannot be recorded.
int ValEngineClassW::validateTags()
{
    try {
        MsgStoreW *store = getMessageStore();
        StructureStoreW *structure = structureStore();
        if (!store || !structure || !job) {
            engineErrors.setError(99091203, u"the validation has no result to file into");
            return -2;
        }
        if (engineState & ENGINE_DTD_VALIDATION) {
            // Only a DTD validation, which this build does not carry, could
            // check the document.
            finishDocument(FINISH_NO_LOCATION | FINISH_NO_CONGRATULATION);
            return 0;
        }

        // Clears the reading state left by an earlier document; without it the loop would go on
        // from the old line.
        nextToken(true);
        bool limitReached = false;
        bool stop = false;
        SymbolValueStoreW &symbols = interpreter->getSymbols();
        while (!stop) {
            if (store->isErrorLimitReached() || store->isWarningLimitReached()) {
                // Remembered for the end of the run: the rest of the document is unread, so
                // unclosed elements cannot be judged.
                limitReached = true;
                break;
            }
            if (!nextToken(false))
                break;
            updateProgress();
            if (result->errors.hasError()) {
                engineErrors = result->errors;
                return -2;
            }

            if (tokenKind != TOKEN_TAG) {
                // Text of blanks alone, such as the break between two tags, does not run the
                // program, but it is still recorded below.
                if (!inIgnoredSection && textProgram.getStringLength() && containsNonSpace(textOf(token))) {
                    const StrStoreW *key = cfgStore ? cfgStore->GetConfigurationString(4) : nullptr;
                    if (!runProgramText(&textProgram, key, PROGRAM_TEXT)) {
                        SpecificLocationW at = tokenLocation();
                        reportProgramFailure(307, programErrors, -1, nullptr, at.line >= 0 ? &at : nullptr);
                    }
                }
                if (tokenKind == TOKEN_TEXT) {
                    if (!addTextComponent(StructureStoreW::KindText, token))
                        return -5;
                    if ((engineState & ENGINE_HTML_END_TAG_SEEN) &&
                        !optionFlag(ID_CFG_VALIDATOR_FLAGS250, kStopAfterHtmlEndTag) &&
                        containsNonSpace(textOf(token))) {
                        SpecificLocationW at = tokenLocation();
                        PrintError(449, &at, nullptr, nullptr, 0, 0, nullptr);
                    }
                } else {
                    // Sections inside a zelignore block are recorded but not counted.
                    if (!(inIgnoredSection && zelignoreSection))
                        addToCounter(result, COUNT_CDATA, 1);
                    checkCdataPlace();
                    if (!addTextComponent(StructureStoreW::KindCdata, token))
                        return -5;
                }
                continue;
            }

            if (!httpHeaders)
                collapseServerCode();
            else
                collapsedInTag = 0;
            const uint32_t word = optionWord(ID_CFG_VALIDATOR_FLAGS40_WORD);
            int p = 0;
            while (p < int(token.getStringLength()) && isSpaceW(token.getString()[p]))
                ++p;
            // Called again after each change of the token rather than kept, because a view would
            // still point into the text that replaceTokenText has thrown away.
            auto rest = [&] { return std::u16string_view(textOf(token) + p, token.getStringLength() - unsigned(p)); };

            if (inIgnoredSection) {
                // The comment spelling of the end mark is turned into an end tag, so the code
                // below needs to know only one form.
                if (textView(token) == u"!--/zelignore--") {
                    replaceTokenText(u"/zelignore");
                    p = 0;
                }
                const std::u16string_view t = rest();
                const std::u16string_view element = textView(ignoredElement);
                // Compares a whole name, ignoring case: for "script", both "/script" and "/script
                // x" match from 1, but "/scripts" does not.
                auto namedAt = [&](size_t from) {
                    return t.size() >= from + element.size() &&
                           compareIgnoreCaseCountedW(t.data() + from, element.size(), element.data(),
                                                     element.size()) == 0 &&
                           (t.size() == from + element.size() || isSpaceW(t[from + element.size()]));
                };
                if (!t.empty() && t[0] == u'/') {
                    size_t from = 1;
                    while (from < t.size() && isSpaceW(t[from]))
                        ++from;
                    // End tags of other elements are part of the raw text and leave the section
                    // open.
                    if (!namedAt(from))
                        continue;
                    addToCounter(result, COUNT_IGNORED_LINES, currentLocation.line - ignoredSkipLine);
                    // There is no continue here: the matching end tag leaves the section and runs
                    // on through the ordinary checks below to ValidateEndTag.
                    inIgnoredSection = false;
                } else {
                    if (!addTextComponent(StructureStoreW::KindIgnored, token))
                        return -5;
                    const StrStoreW *program = cfgStore ? cfgStore->GetSpecialText(kIgnoredTagProgram) : nullptr;
                    // The program runs only for a start tag of the same element inside its own
                    // section, for instance a script in a script.
                    if (namedAt(0) && program && program->getStringLength()) {
                        symbols.addSymbolValueEx(u"tagname", ignoredElement, 0, 0);
                        if (!runProgramText(program, program, PROGRAM_NESTED_TAG))
                            reportProgramFailure(437, programErrors, -1, nullptr, &tagStartLocation);
                    }
                    continue;
                }
            }

            const std::u16string_view t = rest();
            if (!t.empty()) {
                if (p > 0)
                    PrintError(416, &tagStartLocation, nullptr, nullptr, 0, 0, nullptr);
                if (t[0] == u'!') {
                    if (t == u"!--zelignore--") {
                        // The comment spelling of the start mark goes through validateTag like a
                        // tag named zelignore, and is not recorded as a comment.
                        replaceTokenText(u"zelignore");
                        if (!validateTag()) {
                            engineErrors.setError(99091202, u"validateTag() failed");
                            return -4;
                        }
                        continue;
                    }
                    if (!addTextComponent(StructureStoreW::KindMarkup, token))
                        return -5;
                    const StrStoreW declaration(std::u16string(t).c_str());
                    // The size is cut to at most 8 and compared with 8, so a shorter text such as
                    // "!DOC" is unequal without reading past its end.
                    if (compareIgnoreCaseCountedW(t.data(), std::min<size_t>(t.size(), 8), u"!DOCTYPE", 8) != 0) {
                        if ((word & kStrictComments) && t.substr(0, 3) != u"!--")
                            PrintError(87, &tagStartLocation, nullptr, nullptr, 0, 0, nullptr);
                        addToCounter(result, COUNT_DECLARATIONS, 1);
                        const StrStoreW *program = cfgStore ? cfgStore->GetSpecialText(kCommentProgram) : nullptr;
                        if (program && program->getStringLength()) {
                            symbols.addSymbolValueEx(u"commentstring", declaration, 0, 0);
                            if (!runProgramText(program, program, PROGRAM_COMMENT))
                                reportProgramFailure(435, programErrors, -1, nullptr, &tagStartLocation);
                        }
                        continue;
                    }
                    analyzeDocType(declaration);
                    checkDoctypeSyntax(declaration);
                    addToCounter(result, COUNT_DOCTYPES, 1);
                    // Counted before the test, so the first doctype sees 1. It is reported when it
                    // is not the first, or when a counted element already stands before it.
                    const int doctypes = counterValue(result, COUNT_DOCTYPES);
                    if (doctypes != 1 || countingElementBefore())
                        PrintError(98, &tagStartLocation, nullptr, nullptr, doctypes > 1 ? 1 : 0, 0, nullptr);
                    StrStoreW collapsed(declaration);
                    collapsed.collapseSpaces();
                    collapsed.trim();
                    symbols.addSymbolValueEx(u"doctypestring", collapsed, 0, 0);
                    const StrStoreW *program = cfgStore ? cfgStore->GetSpecialText(kDoctypeProgram) : nullptr;
                    // A configured program replaces the default that counts the doctype; it does
                    // not run in addition to it. The default has no key and is found by its text.
                    const bool own = program && program->getStringLength();
                    const StrStoreW counting(u"$doctypecount++;");
                    if (!runProgramText(own ? program : &counting, own ? program : nullptr, PROGRAM_DOCTYPE))
                        reportProgramFailure(431, programErrors, -1, nullptr, &tagStartLocation);
                    continue;
                }
            } else {
                // "<>" or a tag of blanks has nothing to check and is not recorded.
                PrintError(304, &tagStartLocation, nullptr, nullptr, 0, 0, nullptr);
                continue;
            }

            if (t.substr(0, 5) == u"?xml ") {
                addToCounter(result, COUNT_XML_DECLARATIONS, 1);
                const int declarations = counterValue(result, COUNT_XML_DECLARATIONS);
                // An XML declaration has to come before the doctype and the first counted element,
                // and only once. Its encoding is checked only when it is in place.
                if (countingElementBefore() || declarations != 1 || counterValue(result, COUNT_DOCTYPES) > 0)
                    PrintError(316, &tagStartLocation, nullptr, nullptr, declarations > 1 ? 1 : 0, 0, nullptr);
                else
                    checkXmlDeclaration();
                const StrStoreW *program = cfgStore ? cfgStore->GetSpecialText(kXmlDeclarationProgram) : nullptr;
                const bool own = program && program->getStringLength();
                const StrStoreW counting(u"$xmldeclarationcount++;");
                runProgramText(own ? program : &counting, own ? program : nullptr, PROGRAM_XML_DECLARATION);
                continue;
            }
            if ((t[0] == u'%' && (word & kIgnoreTextInPercents)) || t[0] == u'?' || t.substr(0, 2) == u"##") {
                if (t[0] == u'%')
                    addToCounter(result, COUNT_SERVER_BLOCKS, 1);
                else if (t[0] == u'?' && !(engineState & ENGINE_PHP_SEEN))
                    notePhpBlock(std::u16string(t.substr(1)).c_str());
                // The block's code is kept out of the structure: an empty text component takes its
                // place.
                if (!addTextComponent(StructureStoreW::KindText, StrStoreExW()))
                    return -5;
                continue;
            }

            const unsigned length = token.getStringLength();
            if (length && isSpaceW(token.getString()[length - 1]) && !(word & kAllowSpacesAroundTags)) {
                // Finds the first of the trailing blanks: in "a b  " the count falls from 5 to 3,
                // and that blank is marked. It cannot reach 0, because the token is known to hold
                // something other than blanks.
                unsigned first = length;
                while (first > 0 && isSpaceW(token.getString()[first - 1]))
                    --first;
                SpecificLocationW at;
                token.getLocation(at, int(first), 0);
                at.markedLength = 1;
                PrintWarningEx(0, 76, &at, nullptr, nullptr, 0, 0);
            }
            if (t[0] == u'/') {
                if (!ValidateEndTag()) {
                    engineErrors.setError(99091201, u"ValidateEndTag() failed");
                    return -3;
                }
                // ValidateEndTag has to run first; the records tested here are those of the end
                // tag it has just handled.
                if (tags.recordCount > 0 && equalsStringNoCase(*tags.record(0), u"html")) {
                    engineState |= ENGINE_HTML_END_TAG_SEEN;
                    // Ends the reading but not the run: the checks after the loop still take place
                    // for what was read.
                    if (optionFlag(ID_CFG_VALIDATOR_FLAGS250, kStopAfterHtmlEndTag))
                        stop = true;
                }
            } else if (!validateTag()) {
                engineErrors.setError(99091202, u"validateTag() failed");
                return -4;
            }
        }

        // The sheet pass files its own failure: the document's result stays.
        if (optionFlag(ID_CFG_CSS_FLAGS, 0x1))
            styleChecker.runStyleSheetPass();
        if (inIgnoredSection)
            addToCounter(result, COUNT_IGNORED_LINES, currentLocation.line - ignoredSkipLine);
        // A document read in a Unicode code page has no bytes to check.
        if (job && !(job->settings.flags & kUnicodeDocument)) {
            checkHighAsciiCharacters();
            checkCharacters128To159();
        }
        checkNulCharacters();
        checkControlCharacters();
        if (!limitReached) {
            if (inIgnoredSection)
                PrintError(91, &currentLocation, textOf(ignoredElement), nullptr, ignoredStartLine, 0, nullptr);
            // Skipped after a message limit, as the end tags may stand in the unread part and each
            // open element would be reported wrongly.
            reportUnclosedElements();
        }
        finishDocument(limitReached ? FINISH_RUN_END_PROGRAM : FINISH_NO_LOCATION | FINISH_RUN_END_PROGRAM);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041111");
    }
}

void ValEngineClassW::reportUnclosedElements()
{
    StructureStoreW *store = structureStore();
    if (!store)
        return;
    const uint32_t word = optionWord(ID_CFG_VALIDATOR_FLAGS40_WORD);
    // Walks the recorded components in document order. It must run after the last token, when
    // every end tag read has had its chance to mark its start tag as closed.
    for (unsigned i = 0; i < store->getComponentCount(); ++i) {
        const int c = int(i);
        if (store->getComponentKind(c, 0) != StructureStoreW::KindStartTag ||
            store->getComponentInt(c, StructureStoreW::IntMark, 0, 0) == 1)
            continue;
        const int form = store->getComponentInt(c, StructureStoreW::IntForm, 0, 0);
        const bool closed = store->getComponentInt(c, StructureStoreW::IntClosed, 0, 0) == 1;
        const StrStoreW *name = store->getComponentName(c, 0, 0);
        int number = 0;
        // Form 0 needs an end tag whatever the options say. Other forms are reported only under
        // kRequireQuickClose, and then not if they close themselves or, with the ColdFusion
        // option, if their name begins with "cf".
        if (form == 0 && !closed) {
            number = 69;
        } else if ((word & kRequireQuickClose) && !closed &&
                   store->getComponentInt(c, StructureStoreW::IntSelfClosing, 0, 0) != 1 &&
                   !((word & kColdFusion) && name && compareIgnoreCaseNW(textOf(*name), u"cf", 2) == 0)) {
            number = form == 2 ? 311 : 312;
        }
        if (!number)
            continue;
        SpecificLocationW at;
        store->getLocationOfSlot(at, c, 0, 0, 0, 0);
        PrintError(number, &at, name ? textOf(*name) : u"", nullptr, store->getComponentLine(c, 0), 0, nullptr);
    }
}
