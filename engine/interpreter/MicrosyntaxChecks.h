// The HTML microsyntaxes of ids, dates and times, numbers, language tags,
// ARIA role lists and input bounds (URLs: UrlSyntax.h; image candidates and
// MIME types: ResponsiveImages.h). Pure tests of one decoded value.
#pragma once

#include <string>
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

// What del and ins take: a date, or a global date and time (with its time
// zone).
bool isDateWithOptionalTime(std::u16string_view v);

// A valid floating-point number ("-1.5", "2e3"; no "+", no bare "."), with
// sign 1 one greater than zero, with sign -1 one that is not negative.
bool isFloatingPointNumber(std::u16string_view v, int sign = 0);

// An input's step: "any" or a floating-point number greater than zero.
bool isStep(std::u16string_view v);

// An input's min or max by the type's number (as fitsInputType): a date and
// time may have its space; other types take any bound, and so does a text
// that is no bound of any type (isInputBound refuses it).
bool fitsInputBound(int inputType, std::u16string_view v);

// For a value that begins like a date (digits and "-"), the sentence that
// says why it is no date (year 0000, month 13, February 30, ...); empty when
// its year, month and day are in range.
std::u16string dateFault(std::u16string_view v);

// What is wrong with an autocomplete value as autofill tokens (section-*,
// shipping or billing, a contact type, the field name, webauthn, in that
// order; or "on" or "off" alone): the sentence that says so, empty when
// nothing is.
std::u16string autofillFault(std::u16string_view v);

// A valid custom element name: a letter, then name characters with a
// hyphen among them, and no name reserved by SVG and MathML; an HTML
// document's names are read lower-cased, an XHTML one's as written.
bool isCustomElementName(std::u16string_view v, bool caseSensitive);

// An accesskey value: space-separated keys of one character each, none
// twice.
bool isAccessKeyList(std::u16string_view v);

// The content of a meta element of http-equiv="content-type": text/html
// and the UTF-8 charset.
bool isHtmlContentType(std::u16string_view v);

// The content of a meta refresh: a delay in seconds, perhaps followed by
// ";" and "URL=" with an address (given back in url when asked).
bool isRefresh(std::u16string_view v, std::u16string *url = nullptr);

// A valid email address: the HTML standard's local part, "@" and a domain of
// labels of letters, digits and hyphens.
bool isEmailAddress(std::u16string_view v);

// The value of an input of a date, time, number, colour, URL or email type,
// by the type's number of the input type check (14 url: an absolute URL, 15
// email; 17 date, 18 month, 19 week, 20 time, 21 datetime-local, 22 number,
// 23 range, 24 color), or 25 for an email input with multiple (addresses
// separated by commas); the empty value and the values of other types always
// fit.
bool fitsInputType(int inputType, std::u16string_view v);

// A valid BCP 47 language tag (any case) by the subtag registry (LanguageTags.h);
// the empty text is not one.
bool isLanguageTag(std::u16string_view v);

// Space-separated tokens of which at least one is a non-abstract ARIA role.
bool isAriaRoleList(std::u16string_view v);



}
