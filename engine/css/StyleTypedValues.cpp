// Values checked by an internal property id: keyword-and-kind values, box
// sides of one to four parts, comma-separated background layers, radii,
// text shadows, border images and column rules. The shorthand checks call
// the same cases on one token at a time (token mode) to learn which part a
// token is. The font and cursor cases are in StyleFontValues.cpp.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"
#include "engine/css/StyleTypedValueSupport.h"

#include "util/ExceptionSite.h"

#include <string>
#include <utility>

using namespace styletext;
using namespace styletyped;

namespace {

struct CoreCase {
    int id;
    const char16_t *const *keywords;
    uint32_t kinds;
    uint32_t options;
};

// Looked up before kSideCases and the switch in typedValue, so an id entered here never reaches a
// case further down. The ids are unique, and the order of the rows does not matter.
const CoreCase kCoreCases[] = {
    {2, colorKeywords, SVK_COLOUR | SVK_INHERIT, SVO_BACKGROUND_COLOUR},
    {35, colorKeywords, SVK_COLOUR | SVK_INHERIT, SVO_TEXT_COLOUR | SVO_NOTE_TRANSPARENT},
    {22, borderWidthKeywords, SVK_LENGTH | SVK_INHERIT, SVO_NEGATIVE},
    {25, borderWidthKeywords, SVK_LENGTH | SVK_INHERIT, SVO_NEGATIVE},
    {27, borderWidthKeywords, SVK_LENGTH | SVK_INHERIT, SVO_NEGATIVE},
    {30, borderWidthKeywords, SVK_LENGTH | SVK_INHERIT, SVO_NEGATIVE},
    {291, borderWidthKeywords, SVK_LENGTH | SVK_INHERIT, SVO_NEGATIVE},
    {40, fontStyleKeywords, SVK_INHERIT, 0},
    {41, fontVariantKeywords, SVK_INHERIT, 0},
    {42, fontWeightKeywords, SVK_INHERIT, 0},
    {43, inheritKeyword, SVK_LENGTH | SVK_PERCENT | SVK_ABSOLUTE_SIZE | SVK_RELATIVE_SIZE, SVO_NEGATIVE},
    {61, listStyleTypeKeywords, 0, 0},
    {62, listStylePositionKeywords, 0, 0},
    {63, noneKeyword, SVK_URL | SVK_INHERIT, 0},
    {64, lineHeightKeywords, SVK_LENGTH | SVK_PERCENT | SVK_NUMBER, 0},
    {201, azimuthTurnKeywords, SVK_ANGLE, 0},
    {221, borderStyleKeywords, SVK_INHERIT, 0},
    {222, borderStyleKeywords, SVK_INHERIT, 0},
    {223, borderStyleKeywords, SVK_INHERIT, 0},
    {224, borderStyleKeywords, SVK_INHERIT, 0},
    {230, autoKeyword, SVK_LENGTH | SVK_PERCENT | SVK_INHERIT, 0},
    {270, autoKeyword, SVK_LENGTH | SVK_PERCENT | SVK_INHERIT, 0},
    {320, autoKeyword, SVK_LENGTH | SVK_PERCENT | SVK_INHERIT, 0},
    {350, autoKeyword, SVK_LENGTH | SVK_PERCENT | SVK_INHERIT, 0},
    {250, noneKeyword, SVK_NUMBER | SVK_INHERIT, 0},
    {251, fontStretchKeywords, SVK_INHERIT, 0},
    {292, outlineColorKeywords, SVK_COLOUR, 0},
    {300, pageBreakKeywords, 0, 0},
    {301, pageBreakKeywords, 0, 0},
    {471, layoutGridCharKeywords, SVK_LENGTH | SVK_PERCENT, 0},
    {472, layoutGridCharSpacingKeywords, SVK_LENGTH | SVK_PERCENT, 0},
    {473, layoutGridLineKeywords, SVK_LENGTH | SVK_PERCENT, 0},
    {474, layoutGridModeKeywords, 0, 0},
    {475, layoutGridTypeKeywords, 0, 0},
};

// Values of one to maximum parts: the first part, then further ones of the
// type (see checkRepeatedValues).
struct SideCase {
    // The keywords serve the first part and the later ones alike, and so do the options. The kinds
    // serve the first part only: later parts take theirs from the type through kindsOfType, so the
    // two must be kept in step.
    int id;
    const char16_t *const *keywords;
    uint32_t kinds;
    uint32_t options;
    int type;
    // Counts the first part too: with 4, at most three more are read after it.
    int maximum;
    int error; // 0: the invalid-value error
};

// Id 70, for example, takes auto, a length or a percentage as its first part. Type 4 then allows
// lengths and percentages, with the same keyword, for up to three more, and a failure is filed as
// error 398.
const SideCase kSideCases[] = {
    {23, colorKeywords, SVK_COLOUR, 0, 3, 4, 0},
    {28, borderStyleKeywords, 0, 0, 2, 4, 0},
    {31, borderWidthKeywords, SVK_LENGTH, SVO_NEGATIVE, 1, 4, 0},
    {70, autoKeyword, SVK_LENGTH | SVK_PERCENT, 0, 4, 4, 398},
    {100, nullptr, SVK_LENGTH | SVK_PERCENT, SVO_NEGATIVE, 4, 4, 399},
    {220, nullptr, SVK_LENGTH, 0, 1, 2, 403},
    {330, nullptr, SVK_LENGTH, 0, 1, 2, 408},
};

// The array size is deduced, so a table can grow without a count to keep up. Null means the id has
// no row, and typedValue then goes on to its next way of judging.
template <typename Case, size_t N>
const Case *findCase(const Case (&cases)[N], int id)
{
    for (const Case &c : cases)
        if (c.id == id)
            return &c;
    return nullptr;
}

// A type without kinds of its own, such as 2, gives 0: its parts can then match only the keyword
// list, or the inherit that checkRepeatedValues adds.
uint32_t kindsOfType(int type)
{
    switch (type) {
    case 1:
    case 7:
    case 8:
        return SVK_LENGTH;
    case 3:
        return SVK_COLOUR;
    case 4:
        return SVK_LENGTH | SVK_PERCENT;
    default:
        return 0;
    }
}

const char16_t *const kDecorationWords[] = {u"underline", u"overline", u"line-through", u"blink", nullptr};
const char16_t *const kMarksWords[] = {u"crop", u"cross", nullptr};
const char16_t *const kDecorationStyles[] = {u"solid", u"double", u"dotted", u"dashed", u"wavy", nullptr};
const char16_t *const kDecorationThicknessWords[] = {u"auto", u"from-font", nullptr};

// Current CSS's text-decoration shorthand, from the current token on: lines,
// and at most one style, colour and thickness each, in any order. Stops in
// front of the first token that is none of them.
bool readDecorationParts(StyleCheckerW &checker, StyleObject &d, CaseFrame &frame)
{
    // The lambda hands back the opposite of the old flag and sets it, so it is true on the first
    // call for a part and false from then on. In "underline solid red dotted" the second style,
    // dotted, therefore counts as no part and ends the reading.
    bool lines = false, style = false, colour = false, thickness = false;
    auto once = [](bool &given) { return !std::exchange(given, true); };
    do {
        bool part = false;
        if (frame.probe(kDecorationWords, 0))
            part = lines = true;
        else if (frame.probe(kDecorationStyles, 0))
            part = once(style);
        else if (frame.probe(colorKeywords, SVK_COLOUR))
            part = once(colour);
        else if (frame.probe(kDecorationThicknessWords, SVK_LENGTH | SVK_PERCENT))
            part = once(thickness);
        // Putting the token back leaves it unread in the value, and the false answer makes finish
        // refuse the whole declaration.
        if (!part) {
            checker.putBackValueToken(d);
            return false;
        }
    } while (checker.readValueToken(d, 1));
    // Reached only when the tokens run out, after each one read was taken as a part.
    return lines || style || colour || thickness;
}

} // namespace

namespace styletyped {

// An absent string reads as an empty one, so callers can scan it or pass it to a message without a
// null check. No copy is made here: the text still belongs to the store.
const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

// Bit 1 of the flags is token mode, bit 2 silences reports, and bit 4 adds SVK_NO_INHERIT_KEYWORD
// to the kinds of each check made through the frame. Flags of 3 thus leave SVO_PROBE and SVO_TOKEN
// set without SVO_REPORT.
CaseFrame::CaseFrame(StyleCheckerW &checker, StyleObject &declaration, unsigned caseFlags)
    : c(checker), d(declaration), flags(caseFlags), tokenMode(caseFlags & 1)
{
    options = SVO_REPORT;
    if (tokenMode)
        options |= SVO_PROBE | SVO_TOKEN;
    if (flags & 2)
        options &= ~uint32_t(SVO_REPORT);
    if (flags & 4)
        kinds = SVK_NO_INHERIT_KEYWORD;
}

// In token mode the caller has already read the token, so nothing moves. Otherwise the value is
// rewound first, because an earlier check may have left its read position in the middle.
bool CaseFrame::readFirst(uint32_t mode)
{
    if (tokenMode)
        return true;
    d.value.readPos = 0;
    return c.readValueToken(d, mode);
}

// Always false in token mode: there the token is one part of a shorthand, and inherit has to pass
// the case's own check.
bool CaseFrame::inheritFirst() const
{
    return !tokenMode && c.isInheritValue(c.valueToken);
}

// Only an answer of exactly 1 is a match; every other result of the core, negative ones included,
// is a no.
bool CaseFrame::probe(const char16_t *const *keywords, uint32_t valueKinds, uint32_t extra)
{
    return c.checkStyleValueKinds(&d, keywords, valueKinds | kinds,
                                  options | SVO_PROBE | SVO_TOKEN | SVO_BOOLEAN | extra, nullptr) == 1;
}

int CaseFrame::finish(bool matched, int error)
{
    // A single token neither accepts the declaration nor files an error here; both are left to the
    // shorthand check that asked.
    if (tokenMode)
        return matched ? 1 : 0;
    // Text left after the match turns it into a failure, so a case may simply stop in front of
    // what it does not know and rely on this line to refuse it.
    if (matched && c.checkNothingFollows(&d.value, -1, -1, 15))
        matched = false;
    if (matched) {
        d.flags |= StyleObject::ACCEPTED;
        return 1;
    }
    if (!(flags & 2)) {
        if (error)
            c.errorAt(error, d.value, textOf(d.value), textOf(d.property));
        else
            c.invalidValue(d);
    }
    return 0;
}

} // namespace styletyped

// Answers 1 for accepted or matched and 0 for no match. Negative answers are failures: -3 without
// a declaration, -2 when a token the value needs is absent, -1 from the cases that single out an
// invalid result. A value that isUnjudgedValue picks out gives 3 before any case runs.
int StyleCheckerW::checkValueById(StyleObject *declaration, int id, unsigned flags)
{
    try {
        if (!declaration)
            return -3;
        StyleObject &d = *declaration;
        const bool tokenMode = flags & 1;
        if (isUnjudgedValue(tokenMode ? static_cast<const StrStoreW &>(valueToken) : d.value))
            return 3;
        if (!tokenMode)
            return typedValue(d, id, flags);
        // A case may read several tokens before it gives up. On a match the text from the first
        // token to the read position goes to scratchToken2, so the caller can see how much was
        // taken. On 0 or a negative answer the state is put back, so that the next case can be
        // tried on the same token.
        const ValueState entry = saveValueState(d);
        const int answer = typedValue(d, id, flags);
        if (answer > 0)
            copyRange(scratchToken2, d.value, unsigned(entry.tokenPos), d.value.readPos, true);
        else
            restoreValueState(d, entry);
        return answer;
    } catch (...) {
        rethrowAtSite(u"2011041192");
    }
}

// Tries the id in kCoreCases, then in kSideCases, then in the switch; an id found in none of them
// answers 0.
int StyleCheckerW::typedValue(StyleObject &d, int id, unsigned flags)
{
    CaseFrame frame(*this, d, flags);

    if (const CoreCase *core = findCase(kCoreCases, id)) {
        // CSS Fonts 4 weighs any number from 1 to 1000 (variable fonts).
        if (id == 42 && modernCss()) {
            // Spaces are trimmed at both ends before the number is judged: in " 350 " start is 1
            // and end drops to 4, leaving three characters. The test end > start stops the
            // trimming on a blank value. Anything but a number in range falls through to the
            // keyword check below.
            const StrStoreW &weight = frame.judged();
            const char16_t *t = textOf(weight);
            unsigned end = weight.getStringLength();
            const unsigned start = skipSpaces(t, end, 0);
            while (end > start && isSpace(t[end - 1]))
                --end;
            if (isPlainNumber(t + start, end - start, false, 1, 1000)) {
                if (!frame.tokenMode)
                    d.flags |= StyleObject::ACCEPTED;
                return 1;
            }
        }
        uint32_t kinds = core->kinds | frame.kinds;
        // Current CSS Lists: a string stands as the marker itself ("-").
        // Only a quoted value is scanned as one, so that a misspelt keyword
        // is not told that a string was expected.
        if (id == 61 && modernCss()) {
            const StrStoreW &type = frame.judged();
            const char16_t *t = textOf(type);
            const unsigned open = skipSpaces(t, type.getStringLength(), 0);
            // The bound is tested before the character is read, since skipping the spaces of an
            // empty or blank value ends at its length.
            if (open < type.getStringLength() && (t[open] == u'"' || t[open] == u'\''))
                kinds |= SVK_STRING;
        }
        // No first token is read for these ids: frame.options holds SVO_TOKEN only in token mode,
        // and otherwise the core is given the whole value.
        const int result = checkStyleValueKinds(&d, core->keywords, kinds, frame.options | core->options, nullptr);
        if (id == 61 && inKeywordList(listStyleTypeCss2Keywords, d.value))
            noteOnceAt(u"css21liststyletypecjkstuffmsg", CSS_NOTE_WARNING, 2, d.value, textOf(d.value));
        // SVR_INVALID is tested before the sign, so that it can never pass for a match.
        return result == SVR_INVALID ? -1 : result > 0 ? 1 : 0;
    }

    if (const SideCase *side = findCase(kSideCases, id)) {
        if (!frame.readFirst())
            return -2;
        if (frame.inheritFirst())
            return frame.finish(true, side->error);
        // A page keyword stands alone: no further parts are read after it, so outside token mode
        // finish refuses whatever follows.
        const bool pageKeyword = id == 330 && frame.probe(pageSizeKeywords, 0);
        bool matched = pageKeyword || frame.probe(side->keywords, side->kinds, side->options);
        bool inheritLater = false;
        // Flag 0x8000 limits ids 28 and 31 to one part; outside token mode a second one is then
        // trailing text, which finish refuses.
        const bool onePart = (id == 28 || id == 31) && (flags & 0x8000);
        if (matched && !pageKeyword && !onePart) {
            // Starts at 1 because the first part has already matched. For id 23, "red blue green
            // black white" brings the count to 4 at black; white stays unread, and finish refuses
            // the value.
            int count = 1;
            inheritLater = checkRepeatedValues(d, side->keywords, frame.options | side->options, nullptr, count,
                                               side->maximum, side->type, 0) != 0;
            matched = !inheritLater;
        }
        // finish runs even when inherit stood among the later parts, so that outside token mode
        // the error is still filed; the answer is then replaced by -1.
        const int answer = frame.finish(matched, side->error);
        return inheritLater ? -1 : answer;
    }

    switch (id) {
    case 140:
    case 275: {
        if (!frame.readFirst())
            return -2;
        if (frame.inheritFirst() || valueTokenIs(u"none"))
            return frame.finish(true, id == 140 ? 400 : 406);
        if (id == 140 && modernCss())
            return frame.finish(readDecorationParts(*this, d, frame), 400);
        // The last argument makes the list start at the current token, which readFirst has read
        // but nothing has counted yet, so count begins at 0. A maximum of -1 sets no limit, and
        // type 2 allows words only.
        int count = 0;
        checkRepeatedValues(d, id == 140 ? kDecorationWords : kMarksWords, frame.options, nullptr, count, -1, 2, 1);
        return frame.finish(count > 0, id == 140 ? 400 : 406);
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 600:
    case 601:
    case 602:
        return layerListValue(d, id, flags);
    case 605:
    case 606:
    case 607:
    case 608:
    case 609: {
        if (!frame.readFirst())
            return -2;
        const bool matched = frame.inheritFirst() || (id == 609 ? checkBorderRadius(d) : checkCornerRadius(d));
        const int answer = frame.finish(matched, 0);
        // The property note depends on the flags alone, not on the answer: token mode and flag
        // 0x10 suppress it.
        if (!(flags & (1 | 0x10)))
            noteCss3Property(d);
        return answer;
    }
    case 351:
        return textShadowValue(d, flags);
    case 610:
    case 611:
        return borderImageValue(d, id, flags);
    case 202: {
        if (!frame.tokenMode)
            return 0;
        // Each of the two words is taken once, in either order. A repeated one ends the loop like
        // an unknown token and is put back for the caller.
        bool position = false, behind = false;
        for (;;) {
            if (!position && inKeywordList(azimuthPositionKeywords, valueToken))
                position = true;
            else if (!behind && inKeywordList(azimuthBehindKeyword, valueToken))
                behind = true;
            else {
                putBackValueToken(d);
                break;
            }
            if (!readValueToken(d, 1))
                break;
        }
        return position || behind ? 1 : 0;
    }
    case 44:
    case 79:
        return fontFamilyValue(d, id, flags);
    case 45:
        return fontValue(d, flags);
    case 243:
        return cursorValue(d, flags);
    default:
        return 0;
    }
}

// A comma-separated list of background layers, one item check each.
int StyleCheckerW::layerListValue(StyleObject &d, int id, unsigned flags)
{
    CaseFrame frame(*this, d, flags);
    if (!frame.readFirst())
        return -2;
    if (frame.inheritFirst())
        return frame.finish(true, 0);
    // Cleared before the layers are checked, so that the note further down reflects this list and
    // not an earlier check of the same declaration.
    if (id == 4 || id == 5 || id == 6)
        d.css3KeywordSeen = 0;
    auto item = [&]() -> bool {
        switch (id) {
        case 3: {
            // Calls the core without SVO_BOOLEAN, so the result is not a plain yes or no, and
            // SVR_INVALID has to be ruled out by hand.
            const int r = checkStyleValueKinds(&d, noneKeyword, SVK_URL | frame.kinds,
                                               frame.options | SVO_PROBE | SVO_TOKEN, nullptr);
            return r > 0 && r != SVR_INVALID;
        }
        case 4: return checkBackgroundRepeat(d);
        case 5: return checkBackgroundAttachment(d);
        case 6: return checkBackgroundPosition(d);
        case 600: return checkBackgroundClip(d);
        case 601: return checkBackgroundOrigin(d);
        default: return checkBackgroundSize(d);
        }
    };
    int items = 0;
    bool missing = false;
    for (;;) {
        // A layer check may read on before it fails. Restoring the state and then putting the
        // token back leaves the whole failed layer unread, so outside token mode finish finds it
        // and refuses the list.
        const ValueState before = saveValueState(d);
        if (!item()) {
            restoreValueState(d, before);
            putBackValueToken(d);
            break;
        }
        ++items;
        // Flag 8 asks for a single layer, and the comma after it stays unread; id 600 reads its
        // whole list all the same.
        if ((flags & 8) && id != 600)
            break;
        if (!d.value.expectChar(u','))
            break;
        // A comma with nothing after it: finish is told there was no match, and the answer becomes
        // -2.
        if (!readValueToken(d, 1)) {
            missing = true;
            break;
        }
    }
    const int answer = frame.finish(items > 0 && !missing, 0);
    if (answer > 0 && (id == 4 || id == 5 || id == 6) && d.css3KeywordSeen) {
        // The key is built from the property's own text: for id 4 and a property written
        // "background-repeat" it is "css3background-repeatrepeatstylekeywordmsg". Message keys
        // therefore have to follow this pattern.
        std::u16string key = u"css3";
        key += textOf(d.property);
        key += id == 4 ? u"repeatstylekeywordmsg" : id == 5 ? u"attachmentkeywordmsg" : u"bgpositionkeywordmsg";
        noteOnceAt(key.c_str(), CSS_NOTE_MESSAGE, id == 6 ? 4 : 2, d.value, textOf(d.property));
    }
    if (answer > 0 && !frame.tokenMode && items > 1) {
        const char16_t *key = id == 3   ? u"css3backgroundimagemultipleimagesmsg"
                              : id == 4 ? u"css3backgroundrepeatmultipleimagesmsg"
                              : id == 5 ? u"css3backgroundattachmentmultipleimagesmsg"
                              : id == 6 ? u"css3backgroundpositionmultipleimagesmsg"
                                        : nullptr;
        if (key)
            noteOnceAt(key, CSS_NOTE_MESSAGE, 2, d.value, textOf(d.property));
    }
    if (id >= 600 && !(flags & (1 | 0x10)))
        noteCss3Property(d);
    if (missing)
        return -2;
    return answer;
}

// "none", or shadows of two or three lengths and a colour, separated by
// commas.
int StyleCheckerW::textShadowValue(StyleObject &d, unsigned flags)
{
    CaseFrame frame(*this, d, flags);
    if (!frame.readFirst())
        return -2;
    if (frame.inheritFirst() || frame.probe(noneKeyword, 0))
        return frame.finish(true, 413);
    // colour and offsets describe the current shadow and are cleared at each comma, while invalid
    // holds for the whole value. The loop goes on after an error, so later parts are still checked
    // and reported.
    bool invalid = false, colour = false, offsets = false;
    bool more = true;
    while (more) {
        const int partStart = valueTokenPos;
        if (frame.probe(colorKeywords, SVK_COLOUR)) {
            if (colour) {
                reportDuplicateComponent(&d, partStart);
                invalid = true;
            } else {
                colour = true;
                scratchText1.setString(textOf(valueToken));
            }
            more = readValueToken(d, 1);
            continue;
        }
        // Taken before the lengths are read, because checkRepeatedValues moves both the current
        // token and the read position.
        const CSSToken first = valueToken;
        const uint32_t afterFirst = d.value.readPos;
        int lengths = 0;
        // Reads up to three lengths from the current token on. "1px 2px 3px red" gives a count of
        // 3 and sets offsets; the next round takes red as the colour.
        const bool inherit = checkRepeatedValues(d, nullptr, frame.options, nullptr, lengths, 3, 8, 1) != 0;
        if (inherit)
            invalid = true;
        // A lone length is refused in any case, but error 414 is filed only while the shadow has
        // no offsets yet.
        if (lengths == 1 && !inherit) {
            invalid = true;
            if (!offsets)
                errorAt(414, first, textOf(first), textOf(d.property));
        } else if (lengths >= 2) {
            if (offsets) {
                reportDuplicateComponent(&d, partStart);
                invalid = true;
            } else {
                offsets = true;
                scratchText2.setString(textOf(first));
            }
        }
        if (lengths > 0 || inherit) {
            more = readValueToken(d, 1);
            continue;
        }
        // The failed read put the token back. Moving the position behind it again keeps it current
        // for the tests below and lets the next read advance; otherwise the loop would meet the
        // same token for ever.
        d.value.readPos = afterFirst;
        if (valueTokenIs(u",")) {
            colour = offsets = false;
            more = readValueToken(d, 1);
            if (!more)
                invalid = true;
            continue;
        }
        errorAt(387, valueToken, textOf(valueToken), textOf(d.property));
        invalid = true;
        more = readValueToken(d, 1);
    }
    return frame.finish(!invalid, 413);
}

// A border image (610) or a column rule (611): parts in any order, each once.
int StyleCheckerW::borderImageValue(StyleObject &d, int id, unsigned flags)
{
    CaseFrame frame(*this, d, flags);
    if (!frame.readFirst())
        return -2;
    if (frame.inheritFirst()) {
        const int answer = frame.finish(true, id == 610 ? 485 : 0);
        noteCss3Property(d);
        return answer;
    }
    // The two sets share bit values. That is harmless because one call handles one id, so parts
    // only ever holds bits of one set.
    enum { SOURCE = 1, SLICE = 2, WIDTH = 4, OUTSET = 8, REPEAT = 16, RULE_WIDTH = 1, RULE_STYLE = 2, RULE_COLOUR = 4 };
    unsigned parts = 0;
    bool invalid = false;
    // Must be called while the read position still stands right behind the part, since the text is
    // copied from start up to there. A repeated part is reported and leaves the scratch text of
    // the first one as it was.
    auto part = [&](unsigned bit, int start, StrStoreW &scratch) {
        if (parts & bit) {
            reportDuplicateComponent(&d, start);
            invalid = true;
            return;
        }
        parts |= bit;
        StrStoreExW text;
        copyRange(text, d.value, unsigned(start), d.value.readPos, true);
        scratch.setString(textOf(text));
    };
    bool more = true;
    while (more) {
        const int start = valueTokenPos;
        if (isInheritValue(valueToken)) {
            errorAt(388, valueToken);
            invalid = true;
        } else if (id == 611) {
            if (checkColumnRuleWidth(d))
                part(RULE_WIDTH, start, scratchText1);
            else if (checkColumnRuleStyle(d))
                part(RULE_STYLE, start, scratchText2);
            else if (checkColumnRuleColor(d))
                part(RULE_COLOUR, start, scratchText3);
            else {
                errorAt(387, valueToken, textOf(valueToken), textOf(d.property));
                invalid = true;
            }
        } else if (frame.probe(noneKeyword, SVK_URL)) {
            part(SOURCE, start, scratchText1);
        } else if (checkBorderImageSlice(d)) {
            part(SLICE, start, scratchText2);
            // A slash after the slice leads to the width, and a second slash to the outset. In "30
            // / 10px / 5px" the parts are slice, width and outset; in "30 / / 5px" the width check
            // fails on the second slash, which then leads straight to the outset.
            if (readValueToken(d, 1) && valueTokenIs(u"/")) {
                if (!readValueToken(d, 1))
                    break;
                const int widthStart = valueTokenPos;
                if (checkBorderImageWidth(d)) {
                    part(WIDTH, widthStart, scratchText3);
                    readValueToken(d, 1);
                }
                if (valueTokenIs(u"/")) {
                    const bool outsetToken = readValueToken(d, 1);
                    const int outsetStart = valueTokenPos;
                    if (outsetToken && checkBorderImageOutset(d)) {
                        part(OUTSET, outsetStart, scratchText4);
                    } else {
                        noteAt(u"borderimageoutset", CSS_NOTE_ERROR, outsetToken ? valueToken : d.value);
                        invalid = true;
                        putBackValueToken(d);
                    }
                } else {
                    // This token was read only to look for a slash. It goes back so that the read
                    // at the end of the loop gets it as the next part.
                    putBackValueToken(d);
                }
            } else {
                putBackValueToken(d);
            }
        } else if (checkBorderImageRepeat(d)) {
            part(REPEAT, start, scratchText5);
        } else {
            errorAt(387, valueToken, textOf(valueToken), textOf(d.property));
            invalid = true;
        }
        more = readValueToken(d, 1);
    }
    // Decided here and not by finish: the flags are not consulted, so acceptance and errors are
    // recorded in token mode and with reports silenced as well.
    int answer = 0;
    if (!invalid && !checkNothingFollows(&d.value, -1, -1, 15)) {
        d.flags |= StyleObject::ACCEPTED;
        answer = 1;
    } else if (id == 610) {
        errorAt(485, d.value, textOf(d.value), textOf(d.property));
    } else {
        invalidValue(d);
    }
    noteCss3Property(d);
    return answer;
}

// Reads values until one fails, which is put back, or count reaches the maximum; a negative
// maximum sets no limit. The caller sets count beforehand, to 1 if it has matched a first part
// itself. Flag 1 starts with the current token instead of reading a new one. The answer is 1 only
// when inherit follows an earlier value, else 0.
int StyleCheckerW::checkRepeatedValues(StyleObject &d, const char16_t *const *keywords, uint32_t options,
                                       int *lastEnd, int &count, int maximum, int type, unsigned flags)
{
    bool useCurrent = flags & 1;
    const uint32_t kinds = kindsOfType(type) | SVK_INHERIT;
    while (maximum < 0 || count < maximum) {
        if (!useCurrent && !readValueToken(d, 1))
            break;
        useCurrent = false;
        uint32_t o = options | SVO_PROBE | SVO_TOKEN | SVO_BOOLEAN;
        if (count > 0)
            o |= SVO_REPORT_INHERIT;
        if (checkStyleValueKinds(&d, keywords, kinds, o, nullptr) != 1) {
            putBackValueToken(d);
            break;
        }
        // As the first value, inherit counts as one and ends the list. Later it ends the reading
        // with 1, and the token is not put back.
        if (isInheritValue(valueToken)) {
            if (count == 0) {
                count = 1;
                break;
            }
            return 1;
        }
        // Stays untouched when no value matches. It is the offset just behind the last value: a
        // token of three characters at position 4 gives 7.
        if (lastEnd)
            *lastEnd = valueTokenPos + int(valueToken.getStringLength());
        ++count;
    }
    return 0;
}

// Quotes the value from start to the read position. Without a declaration, with a negative start,
// or when that range comes out empty, the current token is quoted instead.
void StyleCheckerW::reportDuplicateComponent(StyleObject *declaration, int start)
{
    StrStoreExW part;
    if (declaration && start >= 0)
        copyRange(part, declaration->value, unsigned(start), declaration->value.readPos, true);
    if (!part.getStringLength())
        part = valueToken;
    noteAt(u"duplicatecomponent", CSS_NOTE_ERROR, part, textOf(part));
}
