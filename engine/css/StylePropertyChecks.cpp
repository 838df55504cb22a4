// One value check per property whose value is a short sequence of keywords
// and typed values. Each starts at the current value token and probes the
// value core; a check that reads one token too far puts it back, so that on
// success the value's read position stands right behind the value's last
// token and the caller can report what follows.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"

#include <array>

using namespace styletext;

namespace {

// Value bits of a declaration.
enum : uint32_t {
    // Separate bits of StyleObject::flags, set with |= so that one mark doesn't erase another.
    CSS3_FORM = 0x100,
    DROPPED_FORM = 0x400,
};

// Counts a result of exactly 1 as a match and any other result as a miss. A null keyword list
// leaves just the typed values asked for in word; a word of 0 leaves just the keywords.
bool probe(StyleCheckerW &c, StyleObject &d, const char16_t *const *keywords, uint32_t word)
{
    return c.checkStyleValue(&d, keywords, SVW_PROBE_TOKEN | word) == 1;
}

// As probe, but with numeric limits. The kinds come from the SVK_ set and not the SVW_ one, and
// the address of the range handed on is valid for the duration of the call only.
bool probeInRange(StyleCheckerW &c, StyleObject &d, const char16_t *const *keywords, uint32_t kinds,
                  StyleValueRange range)
{
    return c.checkStyleValueKinds(&d, keywords, kinds, SVW_PROBE_TOKEN, &range) == 1;
}

// A plain word test on the current token: it reads nothing further and changes nothing in the
// checker.
bool inList(const StyleCheckerW &c, const char16_t *const *list)
{
    return inKeywordList(list, c.valueToken);
}

// Keeps the flag bit and css3KeywordSeen in step. Both are set, not counted, so marking a
// declaration twice does no harm.
void markCss3(StyleObject &d)
{
    d.flags |= CSS3_FORM;
    d.css3KeywordSeen = 1;
}

// The current token, then optionally a value of the second check; a second
// value that fails is put back whole.
bool optionallyFollowedBy(StyleCheckerW &c, StyleObject &d, StyleCheckerW::StyleValueCheck second)
{
    // No further token means that the first value stands alone, which is a full success.
    if (!c.readValueToken(d, 1))
        return true;
    // Taken after the second token was read, so it describes the moment when that token is
    // current. A failing check may have read further by then.
    const StyleCheckerW::ValueState before = c.saveValueState(d);
    if ((c.*second)(d))
        return true;
    // The state has to be restored first, since the put-back works on the current token; together
    // they leave the read position behind the first value.
    c.restoreValueState(d, before);
    c.putBackValueToken(d);
    return true;
}

// Up to maximum tokens that the test accepts, each followed by reading the
// next; the first that fails is put back. The count of accepted tokens.
template <typename Test>
int acceptRun(StyleCheckerW &c, StyleObject &d, int maximum, Test test)
{
    int count = 0;
    // The limit is tested before the token, because some tests mark the declaration and must not
    // run on a token beyond the run. With a maximum of 2, "a b c" accepts a and b, then finds c
    // already read and puts it back.
    while (count < maximum && test()) {
        ++count;
        // At the end of the value there is no extra token to put back, hence the direct return.
        if (!c.readValueToken(d, 1))
            return count;
    }
    // With nothing accepted the first token stays current, so the caller can fail or try another
    // form on it.
    if (count > 0)
        c.putBackValueToken(d);
    return count;
}

// One to maximum words of the list, each at most once.
bool distinctWords(StyleCheckerW &c, StyleObject &d, const char16_t *const *words, int maximum)
{
    // One slot for each word by its index in the list, so a list passed here may hold at most 8
    // words; the ones used below hold 3.
    std::array<bool, 8> seen{};
    const int count = acceptRun(c, d, maximum, [&] {
        // A token without a string is looked up as an empty word instead of a null pointer.
        const int i = findKeyword(words, c.valueToken.getString() ? c.valueToken.getString() : u"",
                                  c.valueToken.getStringLength());
        // The sign test has to come first, as it guards the index. A repeated word ends the run
        // without failing the value: "start end start" accepts two words and puts the third back.
        if (i < 0 || seen[size_t(i)])
            return false;
        seen[size_t(i)] = true;
        return true;
    });
    return count > 0;
}

const char16_t *const kBackgroundAttachment[] = {u"scroll", u"fixed", nullptr};
const char16_t *const kBoxClip[] = {u"border-box", u"padding-box", nullptr};
const char16_t *const kBoxOrigin[] = {u"border-box", u"padding-box", u"content-box", nullptr};
const char16_t *const kBoxSizing[] = {u"content-box", u"border-box", nullptr};
const char16_t *const kBackgroundSizeWords[] = {u"cover", u"contain", nullptr};
// Kept apart from kRepeatWords because these words are a complete value, while the others can come
// in pairs.
const char16_t *const kRepeatAxis[] = {u"repeat-x", u"repeat-y", nullptr};
const char16_t *const kRepeatWords[] = {u"repeat", u"space", u"round", u"no-repeat", nullptr};
const char16_t *const kHangingPunctuation[] = {u"start", u"end", u"end-edge", nullptr};
const char16_t *const kPunctuationTrim[] = {u"start", u"end", u"adjacent", nullptr};
const char16_t *const kNavTargets[] = {u"current", u"root", nullptr};

} // namespace

bool StyleCheckerW::acceptPhonemes(StyleObject &)
{
    return true;
}

bool StyleCheckerW::acceptVoiceFamily(StyleObject &)
{
    return true;
}

bool StyleCheckerW::checkTextOutline(StyleObject &)
{
    return true;
}

// Words of the older list pass unmarked in either mode; "none" and "auto" beyond it need
// modernCss() and mark the declaration.
bool StyleCheckerW::checkAppearance(StyleObject &d)
{
    if (valueTokenIs(u"normal") || probe(*this, d, appearanceKeywords, 0))
        return true;
    // Current CSS UI: "none" drops a control's native look, "auto" keeps it.
    if (!modernCss() || !(valueTokenIs(u"none") || valueTokenIs(u"auto")))
        return false;
    markCss3(d);
    return true;
}

bool StyleCheckerW::checkBackgroundAttachment(StyleObject &d)
{
    if (probe(*this, d, kBackgroundAttachment, 0))
        return true;
    // Unlike the newer words of checkBackgroundClip, "local" is accepted without asking
    // modernCss(), but it still marks the declaration.
    if (!valueTokenIs(u"local"))
        return false;
    markCss3(d);
    return true;
}

bool StyleCheckerW::checkBackgroundClip(StyleObject &d)
{
    if (probe(*this, d, kBoxClip, 0))
        return true;
    // Current CSS Backgrounds: "text" clips the background to the glyphs.
    if (!modernCss() || !(valueTokenIs(u"content-box") || valueTokenIs(u"text")))
        return false;
    markCss3(d);
    return true;
}

// Here "content-box" is an ordinary word, whereas checkBackgroundClip takes it in modern mode
// only.
bool StyleCheckerW::checkBackgroundOrigin(StyleObject &d)
{
    return probe(*this, d, kBoxOrigin, 0);
}

bool StyleCheckerW::checkBoxDecorationBreak(StyleObject &d)
{
    return probe(*this, d, boxDecorationBreakKeywords, 0);
}

bool StyleCheckerW::checkBoxSizing(StyleObject &d)
{
    return probe(*this, d, kBoxSizing, 0);
}

bool StyleCheckerW::checkBreakAfter(StyleObject &d)
{
    return probe(*this, d, breakAfterKeywords, 0);
}

bool StyleCheckerW::checkBreakBefore(StyleObject &d)
{
    return probe(*this, d, breakBeforeKeywords, 0);
}

bool StyleCheckerW::checkBreakInside(StyleObject &d)
{
    return probe(*this, d, breakInsideKeywords, 0);
}

bool StyleCheckerW::checkColumnCount(StyleObject &d)
{
    return probe(*this, d, autoKeyword, SVW_NUMBER | SVO_NEGATIVE | SVO_FRACTION | SVO_ZERO);
}

bool StyleCheckerW::checkColumnFill(StyleObject &d)
{
    return probe(*this, d, columnFillKeywords, 0);
}

bool StyleCheckerW::checkColumnGap(StyleObject &d)
{
    return probe(*this, d, normalKeyword, SVW_LENGTH | SVO_NEGATIVE);
}

bool StyleCheckerW::checkColumnWidth(StyleObject &d)
{
    return probe(*this, d, autoKeyword, SVW_LENGTH | SVO_NEGATIVE | SVO_ZERO);
}

bool StyleCheckerW::checkColumnRuleColor(StyleObject &d)
{
    return probe(*this, d, nullptr, SVW_COLOUR);
}

bool StyleCheckerW::checkColumnRuleStyle(StyleObject &d)
{
    return probe(*this, d, borderStyleKeywords, 0);
}

bool StyleCheckerW::checkColumnRuleWidth(StyleObject &d)
{
    return probe(*this, d, borderWidthKeywords, SVW_LENGTH | SVO_NEGATIVE);
}

bool StyleCheckerW::checkColumnSpan(StyleObject &d)
{
    return probe(*this, d, columnSpanKeywords, 0);
}

bool StyleCheckerW::checkFloat(StyleObject &d)
{
    // The probe on the older list comes first, so a word found there is accepted without the CSS3
    // mark even if the modern list holds it too.
    if (probe(*this, d, floatKeywords, 0))
        return true;
    if (!modernCss() || !inList(*this, floatModernKeywords))
        return false;
    markCss3(d);
    return true;
}

bool StyleCheckerW::checkMarkSide(StyleObject &d)
{
    return probe(*this, d, nullptr, SVW_STRING | SVW_ATTR);
}

bool StyleCheckerW::checkMarqueeDirection(StyleObject &d)
{
    return probe(*this, d, marqueeDirectionKeywords, 0);
}

bool StyleCheckerW::checkMarqueePlayCount(StyleObject &d)
{
    return probe(*this, d, marqueePlayCountKeywords, SVW_NUMBER | SVO_NEGATIVE | SVO_FRACTION);
}

bool StyleCheckerW::checkMarqueeSpeed(StyleObject &d)
{
    return probe(*this, d, marqueeSpeedKeywords, 0);
}

bool StyleCheckerW::checkMarqueeStyle(StyleObject &d)
{
    return probe(*this, d, marqueeStyleKeywords, 0);
}

bool StyleCheckerW::checkNavIndex(StyleObject &d)
{
    return probe(*this, d, autoKeyword, SVW_NUMBER | SVO_NEGATIVE | SVO_FRACTION | SVO_ZERO);
}

bool StyleCheckerW::checkOutlineOffset(StyleObject &d)
{
    return probe(*this, d, nullptr, SVW_LENGTH);
}

bool StyleCheckerW::checkOutlineStyle(StyleObject &d)
{
    // Refused ahead of the probe, so that "hidden" fails whatever borderStyleKeywords contains.
    if (valueTokenIs(u"hidden"))
        return false;
    if (valueTokenIs(u"auto")) {
        markCss3(d);
        return true;
    }
    return probe(*this, d, borderStyleKeywords, 0);
}

bool StyleCheckerW::checkOverflowAxis(StyleObject &d)
{
    if (probe(*this, d, overflowKeywords, 0)) {
        // Acceptance and marking are separate steps: the probe decides on the wide list, then
        // membership of the CSS3 list decides whether the declaration is marked.
        if (inList(*this, overflowCss3Keywords))
            markCss3(d);
        return true;
    }
    if (!modernCss() || !inList(*this, overflowModernKeywords))
        return false;
    markCss3(d);
    return true;
}

bool StyleCheckerW::checkPosition(StyleObject &d)
{
    // Settled first, so that an inherit value can't be taken for a template slot name below.
    if (isInheritValue(valueToken))
        return true;
    // An ordinary position keyword wins over a slot name, so a word that fits both is not treated
    // as a template. "same" counts as the template form without that test.
    const bool templateForm = valueTokenIs(u"same") || (!inList(*this, positionKeywords) && isTemplateSlotName(valueToken));
    if (templateForm) {
        markCss3(d);
        // The symbol guards the note: once it exists, later template values are still marked but
        // not noted again.
        if (!symbolExists(u"css3templatelayoutvalueusedmsg"))
            noteTemplateLayout(&valueToken);
        return true;
    }
    if (inList(*this, positionKeywords))
        return true;
    if (!modernCss() || !inList(*this, positionModernKeywords))
        return false;
    markCss3(d);
    return true;
}

bool StyleCheckerW::checkResize(StyleObject &d)
{
    return probe(*this, d, resizeKeywords, 0);
}

bool StyleCheckerW::checkRestSide(StyleObject &d)
{
    return probe(*this, d, restKeywords, SVW_TIME);
}

bool StyleCheckerW::checkRotation(StyleObject &d)
{
    return probe(*this, d, nullptr, SVW_ANGLE);
}

// The value follows the same grammar as a background position, so a change to
// checkBackgroundPosition changes this property as well.
bool StyleCheckerW::checkRotationPoint(StyleObject &d)
{
    return checkBackgroundPosition(d);
}

bool StyleCheckerW::checkRubyAlign(StyleObject &d)
{
    return probe(*this, d, rubyAlignKeywords, 0);
}

bool StyleCheckerW::checkRubyOverhang(StyleObject &d)
{
    return probe(*this, d, rubyOverhangKeywords, 0);
}

bool StyleCheckerW::checkRubyPosition(StyleObject &d)
{
    return probe(*this, d, rubyPositionKeywords, 0);
}

bool StyleCheckerW::checkRubySpan(StyleObject &d)
{
    return probe(*this, d, noneKeyword, SVW_ATTR);
}

bool StyleCheckerW::checkSpeak(StyleObject &d)
{
    if (!probe(*this, d, speakKeywords, 0))
        return false;
    // Words that speakKeywords accepts beyond the CSS 2.1 list are what earns the mark.
    if (!inList(*this, speakCss21Keywords))
        markCss3(d);
    return true;
}

bool StyleCheckerW::checkVoiceBalance(StyleObject &d)
{
    // The range applies to numbers; the keywords of the list are matched as words.
    return probeInRange(*this, d, voiceBalanceKeywords, SVK_NUMBER, StyleValueRange::between(-100, 100));
}

bool StyleCheckerW::checkVoiceDuration(StyleObject &d)
{
    return probe(*this, d, nullptr, SVW_TIME);
}

bool StyleCheckerW::checkVoicePitch(StyleObject &d)
{
    return probe(*this, d, voicePitchKeywords, SVW_PERCENT | SVW_NUMBER | SVO_NEGATIVE);
}

bool StyleCheckerW::checkVoicePitchRange(StyleObject &d)
{
    return probe(*this, d, voicePitchRangeKeywords, SVW_PERCENT | SVW_NUMBER | SVO_NEGATIVE);
}

bool StyleCheckerW::checkVoiceRate(StyleObject &d)
{
    return probe(*this, d, voiceRateKeywords, SVW_PERCENT);
}

bool StyleCheckerW::checkVoiceStress(StyleObject &d)
{
    return probe(*this, d, voiceStressKeywords, 0);
}

bool StyleCheckerW::checkVoiceVolume(StyleObject &d)
{
    return probeInRange(*this, d, voiceVolumeKeywords, SVK_PERCENT | SVK_NUMBER, StyleValueRange::between(0, 100));
}

bool StyleCheckerW::checkBackgroundSize(StyleObject &d)
{
    // These words fill the whole value. After "cover 10px" the check succeeds behind "cover" and
    // leaves "10px" for the caller to report.
    if (inList(*this, kBackgroundSizeWords))
        return true;
    auto sizePart = [&] { return probe(*this, d, autoKeyword, SVW_LENGTH | SVW_PERCENT); };
    // One or two parts are enough, and "auto" may stand for either, as in "auto 50%".
    return acceptRun(*this, d, 2, sizePart) > 0;
}

bool StyleCheckerW::checkCornerRadius(StyleObject &d)
{
    return acceptRun(*this, d, 2, [&] { return probe(*this, d, nullptr, SVW_LENGTH | SVW_PERCENT); }) > 0;
}

bool StyleCheckerW::checkBorderRadius(StyleObject &d)
{
    // Kept because a failure can show up several tokens later, behind the slash, when putting back
    // one token would not be enough.
    const uint32_t firstStart = uint32_t(valueTokenPos);
    auto radius = [&] { return probe(*this, d, nullptr, SVW_LENGTH | SVW_PERCENT); };
    // Rewinds to the first token and reads it again, so a failed check leaves the checker as it
    // was at the start. It returns false so that callers can return its result directly.
    auto invalid = [&] {
        d.value.readPos = firstStart;
        readValueToken(d, 1);
        return false;
    };
    // The horizontal radii, then after "/" the vertical ones; each run
    // leaves the token after it current.
    auto run = [&](bool &atEnd) {
        int count = 0;
        // Reset for each run, since both runs share the caller's variable. True means that the
        // value ended behind an accepted radius, so no token is waiting to be put back.
        atEnd = false;
        while (count < 4 && radius()) {
            ++count;
            if (!readValueToken(d, 1)) {
                atEnd = true;
                break;
            }
        }
        return count;
    };
    bool atEnd = false;
    if (run(atEnd) == 0)
        return invalid();
    if (atEnd)
        return true;
    // With no slash the token belongs to someone else. In "1px 2px 3px 4px 5px" the run stops at
    // four, "5px" is put back, and the check succeeds in front of it.
    if (!valueTokenIs(u"/")) {
        putBackValueToken(d);
        return true;
    }
    // A slash must be followed by at least one radius: "10px /" and "10px / x" both fail as a
    // whole, while "10px / 5px" passes.
    if (!readValueToken(d, 1) || run(atEnd) == 0)
        return invalid();
    if (!atEnd)
        putBackValueToken(d);
    return true;
}

bool StyleCheckerW::checkBorderImageOutset(StyleObject &d)
{
    return acceptRun(*this, d, 4, [&] { return probe(*this, d, nullptr, SVW_LENGTH | SVW_NUMBER | SVO_NEGATIVE); }) > 0;
}

bool StyleCheckerW::checkBorderImageRepeat(StyleObject &d)
{
    return acceptRun(*this, d, 2, [&] { return probe(*this, d, borderImageRepeatKeywords, 0); }) > 0;
}

bool StyleCheckerW::checkBorderImageSlice(StyleObject &d)
{
    int count = 0;
    // Written out instead of using acceptRun, which would put back the token behind the numbers
    // before it could be compared with "fill".
    while (count < 4 && probe(*this, d, nullptr, SVW_PERCENT | SVW_NUMBER | SVO_NEGATIVE)) {
        ++count;
        if (!readValueToken(d, 1))
            return true;
    }
    // At least one number has to come first, so "fill 30%" fails where "30% fill" passes.
    if (count == 0)
        return false;
    // Only the lower-case word belongs to the slice.
    if (valueToken.getString() && std::u16string_view(valueToken.getString(), valueToken.getStringLength()) == u"fill")
        return true;
    putBackValueToken(d);
    return true;
}

bool StyleCheckerW::checkBorderImageWidth(StyleObject &d)
{
    return acceptRun(*this, d, 4, [&] {
               return probe(*this, d, autoKeyword, SVW_LENGTH | SVW_PERCENT | SVW_NUMBER | SVO_NEGATIVE);
           }) > 0;
}

bool StyleCheckerW::checkBackgroundRepeat(StyleObject &d)
{
    // An axis word ends the value here: in "repeat-x repeat-y" the second word stays unread.
    if (inList(*this, kRepeatAxis))
        return true;
    return acceptRun(*this, d, 2, [&] {
               if (!inList(*this, kRepeatWords))
                   return false;
               // The mark depends on the word, not on the pair: "repeat no-repeat" stays unmarked,
               // and "repeat space" is marked.
               if (valueTokenIs(u"space") || valueTokenIs(u"round"))
                   markCss3(d);
               return true;
           }) > 0;
}

bool StyleCheckerW::checkColumns(StyleObject &d)
{
    if (valueTokenIs(u"auto")) {
        // "auto" fits both halves, so the next token may be a width or a count. It is put back
        // only if one was read and neither check takes it.
        if (readValueToken(d, 1) && !checkColumnWidth(d) && !checkColumnCount(d))
            putBackValueToken(d);
        return true;
    }
    // Remembers which half the first token filled, because the second must be the other one. In
    // "12em 10em" the second token is tried as a count, fails and is put back, and the check still
    // succeeds.
    const bool width = checkColumnWidth(d);
    if (!width && !checkColumnCount(d))
        return false;
    if (readValueToken(d, 1) && !(width ? checkColumnCount(d) : checkColumnWidth(d)))
        putBackValueToken(d);
    return true;
}

bool StyleCheckerW::checkCue(StyleObject &d)
{
    // A side can itself span two tokens, a URL and its volume, so a failing second side may have
    // moved more than one token; optionallyFollowedBy undoes that from its saved state.
    return checkCueSide(d) && optionallyFollowedBy(*this, d, &StyleCheckerW::checkCueSide);
}

bool StyleCheckerW::checkCueSide(StyleObject &d)
{
    if (valueTokenIs(u"none"))
        return true;
    if (!probe(*this, d, nullptr, SVW_URL))
        return false;
    if (!readValueToken(d, 1))
        return true;
    // A volume from 0 to 100 or a listed word belongs to the URL before it and marks the
    // declaration.
    if (probeInRange(*this, d, cueVolumeKeywords, SVK_PERCENT | SVK_NUMBER, StyleValueRange::between(0, 100))) {
        markCss3(d);
        return true;
    }
    // Needed by checkCue: in "url(a) url(b)" the second URL is no volume, and once put back it can
    // be read as the second side.
    putBackValueToken(d);
    return true;
}

namespace {

const char16_t *const kDisplayOuterKeywords[] = {u"block", u"inline", u"run-in", nullptr};
const char16_t *const kDisplayInnerKeywords[] = {u"flow", u"flow-root", u"table", u"flex", u"grid", u"ruby",
                                                 u"list-item", nullptr};

} // namespace

bool StyleCheckerW::checkDisplay(StyleObject &d)
{
    // Inside a page rule the ordinary display keywords are not consulted; the value has to be a
    // template layout.
    if (d.flags & StyleObject::IN_PAGE)
        return checkTemplateLayout(d);
    const bool modern = modernCss() && inList(*this, displayModernKeywords);
    // A word in neither list may still open a template layout, so the final verdict is left to
    // that check.
    if (!modern && !inList(*this, displayKeywords))
        return checkTemplateLayout(d);
    if (modern)
        markCss3(d);
    // The notes below compare the complete value, not the current token, so they apply when the
    // word stands alone.
    const StrStoreExW &whole = d.value;
    if (inKeywordList(displayRubyKeywords, whole))
        noteOnceAt(u"css3displayrubymsg", CSS_NOTE_MESSAGE, 2, whole, whole.getString());
    else if (equalsNoCase(whole.getString() ? whole.getString() : u"", whole.getStringLength(), u"marker"))
        noteOnceAt(u"css21displaymarkermsg", CSS_NOTE_WARNING, 2, whole);
    else if (equalsNoCase(whole.getString() ? whole.getString() : u"", whole.getStringLength(), u"compact"))
        noteOnceAt(u"css21displaycompactmsg", CSS_NOTE_WARNING, 2, whole);
    if (modernCss() && inList(*this, kDisplayOuterKeywords)) {
        // Current CSS's two-keyword form: "block flex", "inline flow-root".
        const ValueState outer = saveValueState(d);
        if (readValueToken(d, 9) && inList(*this, kDisplayInnerKeywords)) {
            markCss3(d);
            return true;
        }
        // Brings back the first word as the current token as well as the read position. The test
        // for "inline" below looks at the current token and would otherwise see the second word.
        restoreValueState(d, outer);
    }
    // Only "inline" can be followed by a template layout here. Other keywords are finished, and
    // anything behind them is left unread.
    if (!valueTokenIs(u"inline") || !readValueToken(d, 9))
        return true;
    // The template is optional, so a token that doesn't start one goes back and "inline" is
    // accepted alone.
    if (!checkTemplateLayout(d))
        putBackValueToken(d);
    return true;
}

bool StyleCheckerW::checkHangingPunctuation(StyleObject &d)
{
    // "none" excludes the other words. Without it, one to three different words pass in any order.
    return valueTokenIs(u"none") || distinctWords(*this, d, kHangingPunctuation, 3);
}

bool StyleCheckerW::checkPunctuationTrim(StyleObject &d)
{
    return valueTokenIs(u"none") || distinctWords(*this, d, kPunctuationTrim, 3);
}

bool StyleCheckerW::checkIcon(StyleObject &d)
{
    if (valueTokenIs(u"auto"))
        return true;
    if (!probe(*this, d, nullptr, SVW_URL))
        return false;
    for (;;) {
        // Saved in front of the comma, since putting back a token would not give the comma back.
        // In "url(a), x" the position returns to the comma and the caller finds ", x" left over.
        const uint32_t beforeComma = d.value.readPos;
        if (!d.value.expectChar(u','))
            return true;
        if (!readValueToken(d, 1) || !probe(*this, d, nullptr, SVW_URL)) {
            d.value.readPos = beforeComma;
            return true;
        }
    }
}

bool StyleCheckerW::checkLetterSpacing(StyleObject &d)
{
    // One to three values, each "normal", a length or a percentage. A percentage marks the
    // declaration at once, even when it is the sole value.
    const int count = acceptRun(*this, d, 3, [&] {
        if (probe(*this, d, normalKeyword, SVW_LENGTH))
            return true;
        if (!probe(*this, d, nullptr, SVW_PERCENT))
            return false;
        markCss3(d);
        return true;
    });
    // More than one value is a CSS3 form in itself, so "1px 2px" is marked although each part
    // alone would not be.
    if (count > 1)
        markCss3(d);
    return count > 0;
}

bool StyleCheckerW::checkWordSpacing(StyleObject &d)
{
    return checkLetterSpacing(d);
}

bool StyleCheckerW::checkMark(StyleObject &d)
{
    return checkMarkSide(d) && optionallyFollowedBy(*this, d, &StyleCheckerW::checkMarkSide);
}

bool StyleCheckerW::checkNavTarget(StyleObject &d)
{
    if (valueTokenIs(u"auto"))
        return true;
    // The length is tested first, so an empty token is refused before its first character is
    // looked at.
    if (!valueToken.getStringLength() || valueToken.getString()[0] != u'#')
        return false;
    // A lone "#id" is complete. A second token may be one of the two target words or a frame name,
    // and just a leading "_" sends it back.
    if (!readValueToken(d, 1) || inList(*this, kNavTargets))
        return true;
    // A frame name that begins with "_" is no target of its own.
    if (valueToken.getString()[0] == u'_')
        putBackValueToken(d);
    return true;
}

bool StyleCheckerW::checkOverflow(StyleObject &d)
{
    if (!checkOverflowAxis(d))
        return false;
    if (!readValueToken(d, 1))
        return true;
    // Does the same as optionallyFollowedBy, but is written out because a second value that fits
    // must also mark the declaration.
    const ValueState second = saveValueState(d);
    if (checkOverflowAxis(d)) {
        markCss3(d);
        return true;
    }
    restoreValueState(d, second);
    putBackValueToken(d);
    return true;
}

bool StyleCheckerW::checkOverflowStyle(StyleObject &d)
{
    if (valueTokenIs(u"auto"))
        return true;
    if (!inList(*this, overflowStyleKeywords))
        return false;
    for (;;) {
        // As in checkIcon, the position before the comma is kept so that a comma without a listed
        // word behind it stays in the value for the caller.
        const uint32_t beforeComma = d.value.readPos;
        if (!d.value.expectChar(u','))
            return true;
        if (!readValueToken(d, 1) || !inList(*this, overflowStyleKeywords)) {
            d.value.readPos = beforeComma;
            return true;
        }
    }
}

bool StyleCheckerW::checkPause(StyleObject &d)
{
    return checkPauseSide(d) && optionallyFollowedBy(*this, d, &StyleCheckerW::checkPauseSide);
}

bool StyleCheckerW::checkPauseSide(StyleObject &d)
{
    if (inList(*this, pauseKeywords)) {
        markCss3(d);
        return true;
    }
    // Percentages are accepted but get the DROPPED_FORM bit in place of the CSS3 mark; a time,
    // tried last, passes with neither.
    if (probe(*this, d, nullptr, SVW_PERCENT)) {
        d.flags |= DROPPED_FORM;
        return true;
    }
    return probe(*this, d, nullptr, SVW_TIME);
}

bool StyleCheckerW::checkRest(StyleObject &d)
{
    return checkRestSide(d) && optionallyFollowedBy(*this, d, &StyleCheckerW::checkRestSide);
}

bool StyleCheckerW::checkTextEmphasis(StyleObject &d)
{
    if (valueTokenIs(u"none"))
        return true;
    if (!inList(*this, textEmphasisStyleKeywords))
        return false;
    // The position word can only follow a style word; alone it already fails the test above. Any
    // other second token is put back.
    if (readValueToken(d, 1) && !inList(*this, textEmphasisPositionKeywords))
        putBackValueToken(d);
    return true;
}

bool StyleCheckerW::checkTextIndent(StyleObject &d)
{
    if (!probe(*this, d, nullptr, SVW_LENGTH | SVW_PERCENT))
        return false;
    if (!readValueToken(d, 1))
        return true;
    // "2em hanging" is taken whole and marked; in "2em x" the "x" goes back and the indent passes
    // unmarked.
    if (inList(*this, hangingKeyword))
        markCss3(d);
    else
        putBackValueToken(d);
    return true;
}

bool StyleCheckerW::noteBoxShadow(StyleObject &d)
{
    // Skips the whole value without looking at its syntax, so that nothing remains for the caller
    // to report as left over.
    d.value.readPos = d.value.getStringLength();
    noteOnceAt(u"css3boxshadowusedmsg", CSS_NOTE_MESSAGE, 2, d.value);
    return true;
}
