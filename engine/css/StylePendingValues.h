// Stand-in for the value checks until they land: the names the property
// table and the declaration check call, answering nothing.
#pragma once

#include <cstdint>

// Forward declarations are enough here, because the functions below take these classes by
// reference or pointer; the header then compiles without the checker's own headers.
class StyleCheckerW;
class StyleObject;

// Each constant is a single distinct bit, so kinds and options combine with | in one word:
// SVW_LENGTH | SVW_PERCENT is 0x6. The enum is unscoped, so these names land directly in the
// including scope and must not be defined there a second time.
enum : uint32_t {
    SVW_LENGTH = 0x2,
    SVW_PERCENT = 0x4,
    SVW_NUMBER = 0x8,
    SVW_COLOUR = 0x10,
    SVW_URL = 0x20,
    SVW_ANGLE = 0x40,
    SVW_TIME = 0x80,
    SVW_FREQUENCY = 0x100,
    SVW_STRING = 0x4000,
    SVW_INHERIT = 0x800000,
    SVO_REPORT = 0x1,
    SVO_REPORTED_NEGATIVE = 0x20000,
    SVO_REPORTED_UNIT_RANGE = 0x40000,
};

// Names a check by value, so a caller can pass one without a pointer to a StyleCheckerW member,
// which would need the full class. The enumerators are numbered by position; inserting one shifts
// those behind it.
enum class PendingRoutine {
    checkAppearance, checkBorderImageOutset, checkBorderImageRepeat, checkBorderImageSlice, checkBorderImageWidth,
    checkBoxDecorationBreak, noteBoxShadow, checkBoxSizing, checkBreakBefore, checkBreakAfter, checkBreakInside,
    checkColumns, checkColumnCount, checkColumnFill, checkColumnGap, checkColumnRuleColor, checkColumnRuleStyle,
    checkColumnRuleWidth, checkColumnSpan, checkColumnWidth, checkCue, checkCueSide, checkDisplay, checkFloat,
    checkHangingPunctuation, checkIcon, checkLetterSpacing, checkMark, checkMarkSide, checkMarqueeDirection,
    checkMarqueePlayCount, checkMarqueeSpeed, checkMarqueeStyle, checkNavIndex, checkNavTarget, checkOutlineOffset,
    checkOutlineStyle, checkOverflow, checkOverflowStyle, checkOverflowAxis, checkPause, checkPauseSide,
    acceptPhonemes, checkPosition, checkPunctuationTrim, checkResize, checkRest, checkRestSide, checkRotation,
    checkRotationPoint, checkRubyAlign, checkRubyOverhang, checkRubyPosition, checkRubySpan, checkSpeak,
    checkTextEmphasis, checkTextIndent, checkTextOutline, checkVoiceBalance, checkVoiceDuration, acceptVoiceFamily,
    checkVoicePitch, checkVoicePitchRange, checkVoiceRate, checkVoiceStress, checkVoiceVolume, checkWordSpacing,
};

int pendingCheckValueById(StyleCheckerW &, StyleObject *, int, unsigned);
int pendingCheckShorthand(StyleCheckerW &, StyleObject *, int);
int pendingCheckStyleValue(StyleCheckerW &, StyleObject *, const char16_t *const *, uint32_t);
void pendingCheckValueByCallback(StyleCheckerW &, StyleObject *, PendingRoutine, int, unsigned);

// The one place that names the lists: the macro passed as X is applied to each name, so the
// declarations and the definitions can't drift apart. A new list is added here alone.
#define ZEL_PENDING_LISTS(X)                                                                                         \
    X(horizontalPositionKeywords) X(verticalPositionKeywords) X(colorKeywords) X(borderCollapseKeywords)           \
    X(noneKeyword) X(captionSideKeywords) X(clearKeywords) X(directionKeywords) X(elevationKeywords)               \
    X(emptyCellsKeywords) X(autoKeyword) X(imeModeKeywords) X(layoutFlowKeywords) X(lineBreakKeywords)             \
    X(autoInheritKeywords) X(inheritKeyword) X(pageBreakInsideKeywords) X(pitchKeywords) X(speakHeaderKeywords)   \
    X(speakNumeralKeywords) X(speakPunctuationKeywords) X(speechRateKeywords) X(tableLayoutKeywords)               \
    X(textAlignKeywords) X(textAlignCss3Keywords) X(textAlignLastKeywords) X(textAlignLastCss3Keywords)           \
    X(textAutospaceKeywords) X(textJustifyKeywords) X(textOverflowKeywords) X(textTransformKeywords)               \
    X(textUnderlinePositionKeywords) X(textWrapKeywords) X(unicodeBidiKeywords) X(verticalAlignKeywords)           \
    X(visibilityKeywords) X(volumeKeywords) X(whiteSpaceKeywords) X(wordBreakKeywords) X(wordWrapKeywords)         \
    X(writingModeKeywords) X(zIndexKeywords) X(normalKeyword) X(fontFaceStretchKeywords) X(fontFaceStyleKeywords)  \
    X(fontFaceWeightKeywords)
// The extern matters: a const array at namespace scope is otherwise private to its source file.
// The size is left open, so users of a list have to stop at its nullptr and can't apply sizeof.
#define ZEL_PENDING_DECLARE(name) extern const char16_t *const name[];
ZEL_PENDING_LISTS(ZEL_PENDING_DECLARE)
