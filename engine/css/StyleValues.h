// The words of the CSS value core: the value kinds a check asks for, the
// options that say how it reports, a number range, and the answers. The
// core itself is StyleCheckerW::checkStyleValueKinds (StyleValueCore.cpp).
#pragma once

#include <cstdint>

// Value kinds, tried in this order: inherit, the keyword list, percentage,
// length, number, colour, url(), minmax(), attr(), angle, time, frequency,
// quoted string, absolute size, relative size.
using StyleValueKind = uint32_t;
inline constexpr StyleValueKind
    SVK_LENGTH = 0x1,
    SVK_PERCENT = 0x2,
    SVK_NUMBER = 0x4,
    SVK_COLOUR = 0x8,
    SVK_URL = 0x10,
    SVK_ANGLE = 0x20,
    SVK_TIME = 0x40,
    SVK_FREQUENCY = 0x80,
    // While the value is "inherit" the keyword list never matches.
    SVK_NO_INHERIT_KEYWORD = 0x100,
    SVK_STRING = 0x200,
    SVK_ABSOLUTE_SIZE = 0x400,
    SVK_RELATIVE_SIZE = 0x800,
    SVK_INHERIT = 0x1000,
    SVK_ATTR = 0x2000,
    SVK_MINMAX = 0x4000;

using StyleValueOption = uint32_t;
inline constexpr StyleValueOption
    // Scanners record their findings and accept the declaration; an invalid
    // value ends in error 323 (or warning 135 for an "expression(" value).
    SVO_REPORT = 0x1,
    // A negative number is reported (465) even without SVO_REPORT.
    SVO_NUMBER_NEGATIVE = 0x4,
    // Never accept the declaration, record nothing, file no final error; the
    // immediate reports still happen.
    SVO_PROBE = 0x400,
    // Check the current value token, not the declaration's first token.
    SVO_TOKEN = 0x800,
    SVO_BOOLEAN = 0x1000,
    // "inherit" is reported (388); checking goes on.
    SVO_REPORT_INHERIT = 0x2000,
    // With SVO_REPORT: a negative length, percentage or number is 465.
    SVO_REPORTED_NEGATIVE = 0x20000,
    // With SVO_REPORT: a number outside 0 to 1 is 467.
    SVO_REPORTED_UNIT_RANGE = 0x40000,
    SVO_TEXT_COLOUR = 0x100000,
    SVO_BACKGROUND_COLOUR = 0x200000,
    SVO_NOTE_TRANSPARENT = 0x400000,
    SVO_NEGATIVE = 0x1000000,
    SVO_FRACTION = 0x2000000,
    SVO_ZERO = 0x8000000;

// Kind bits of the combined word of checkStyleValue, which moves them to
// their kind bit; what remains is the options word. The common words probe
// the current token for a boolean answer.
inline constexpr uint32_t
    SVW_LENGTH = 0x2,
    SVW_PERCENT = 0x4,
    SVW_NUMBER = 0x8,
    SVW_COLOUR = 0x10,
    SVW_URL = 0x20,
    SVW_ANGLE = 0x40,
    SVW_TIME = 0x80,
    SVW_FREQUENCY = 0x100,
    SVW_NO_INHERIT_KEYWORD = 0x200,
    SVW_STRING = 0x4000,
    SVW_ABSOLUTE_SIZE = 0x8000,
    SVW_RELATIVE_SIZE = 0x10000,
    SVW_INHERIT = 0x800000,
    SVW_ATTR = 0x4000000,
    SVW_PROBE_TOKEN = 0x1C00;

// A number is in range unless a bound that applies is passed; the bounds
// themselves are in range.
struct StyleValueRange {
    enum : uint8_t { HAS_MIN = 1, HAS_MAX = 2 };
    uint8_t flags = 0;
    double minimum = 0;
    double maximum = 0;

    static StyleValueRange between(double low, double high) { return {HAS_MIN | HAS_MAX, low, high}; }
    bool contains(double n) const
    {
        return !((flags & HAS_MIN) && n < minimum) && !((flags & HAS_MAX) && n > maximum);
    }
};

// Answers of the core. With SVO_BOOLEAN: 1 for valid, already accepted,
// skipped template and skipped server-side values, 0 otherwise.
enum StyleValueResult : int {
    SVR_NO_DECLARATION = -2,
    SVR_VALID = 1,
    SVR_INVALID = 2,
    SVR_ALREADY_ACCEPTED = 3,
    SVR_TEMPLATE = 4,
    SVR_SERVER_SIDE = 5,
};
