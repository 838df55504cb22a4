// The HTML microsyntaxes that value types 28 to 33 test: ids, dates and
// times, language tags, ARIA role lists, image candidate lists and input
// bounds (URLs: UrlSyntax.h). Pure tests of one decoded value.
#pragma once

#include <string_view>

namespace microsyntax {

// At least one character and no ASCII white space.
bool isId(std::u16string_view v);

// What a time element's datetime may hold: a month, date, yearless date,
// time, local or global date and time, time-zone offset, week, year or
// duration.
bool isDateTimeValue(std::u16string_view v);

// An input's min or max: a floating-point number, or a date, month, week,
// time or local date and time.
bool isInputBound(std::u16string_view v);

// The value of an input of a date, time, number or colour type, by the
// type's number of the input type check (17 date, 18 month, 19 week, 20 time,
// 21 datetime-local, 22 number, 23 range, 24 color); the empty value and the
// values of other types always fit.
bool fitsInputType(int inputType, std::u16string_view v);

// A well-formed BCP 47 language tag (any case); the empty text is not one.
bool isLanguageTag(std::u16string_view v);

// Space-separated tokens of which at least one is a non-abstract ARIA role.
bool isAriaRoleList(std::u16string_view v);

// Comma-separated image candidates: a URL, then at most one descriptor,
// a positive width ("480w") or a positive density ("2x").
bool isSrcset(std::u16string_view v);

// A well-formed srcset value whose every candidate gives a width: what a
// srcset needs beside a sizes attribute.
bool srcsetGivesWidths(std::u16string_view v);


}
