// Classifying tests on zero-terminated UTF-16 texts: number, percentage,
// length, hexadecimal and name forms, list membership, URL schemes and
// template variables, as the attribute-value checks, the configuration
// language and the CSS checker use them; plus character counts and the
// English word helpers of message texts. Pure functions: a null text is
// treated as no value. Lists are arrays of texts ended by an empty text.
#pragma once

class StrStoreW;

// Numbers. Digits are the ASCII decimal digits.

// A decimal number at the start of the text (after tab, line feed, form feed,
// carriage return and blank); what follows it is ignored. No "+".
bool parseFloatText(double &value, const char16_t *text);
// White space, an optional sign and decimal digits, clamped to 32 bits; end
// (when given) receives the position after them, the text's start without
// digits.
int skipSpaceReadInt(const char16_t *text, const char16_t **end = nullptr);
bool isAllDigits(const char16_t *text);

enum : unsigned {
    NUMTEXT_SKIP_LEADING_SPACE = 0x001,
    NUMTEXT_SKIP_TRAILING_SPACE = 0x002,
    NUMTEXT_ALLOW_MINUS = 0x004,
    NUMTEXT_REQUIRE_MINUS = 0x008,
    NUMTEXT_ALLOW_DOT = 0x010,
    NUMTEXT_REQUIRE_ONE_DOT = 0x020,
    NUMTEXT_ALLOW_PERCENT = 0x040,
    NUMTEXT_REQUIRE_PERCENT = 0x080,
    NUMTEXT_DIAGNOSE = 0x100,
    NUMTEXT_PERCENT_OVER_100 = 0x200,
};
// Without NUMTEXT_DIAGNOSE 1 or 0; with it 0 for a good number, a negative
// failure code (-2 misplaced "-", -3 second ".", -4 "-" missing, -5 not
// exactly one ".", -6 "%" missing, -7 text left over, -8 no digit), or 1 with
// NUMTEXT_PERCENT_OVER_100 for a percentage above 100.
int checkNumberText(const char16_t *text, unsigned flags);
// A positive whole number. Flags: 1 only 1..7, 2 leading zeros fail, 4 a
// length unit may follow. Out flags: 1 leading zeros, 2 in 1..7, 4 a unit
// followed (it goes to suffix; the answer stays false).
bool checkNumberChars(const char16_t *text, unsigned *outFlags = nullptr, unsigned flags = 0, StrStoreW *suffix = nullptr);
// A percentage ("50%"); option bit 0 allows one decimal point. Out flags: 1 a
// decimal number, 2 more than three digits. 1 or 0.
int checkPercentText(const char16_t *text, unsigned *outFlags = nullptr, unsigned option = 0);
// A relative length: "*" or a positive whole number and "*". 1 or 0.
int checkLengthText(const char16_t *text);
// "+" or "-" and a positive whole number; option bit 0: only 1..6.
bool isSignedNumber(const char16_t *text, unsigned option = 0);
// Option bit 0 clear: exactly "0"; set: one or more "0" only.
bool isSpecialValue(const char16_t *text, unsigned option = 0);
// White space, an optional sign, "0" and "." only (at least one "0"),
// optional white space.
bool isZeroValue(const char16_t *text, unsigned option = 0);
// A run of hexadecimal digits. Flags: 1 digits only (no letter O), 2 nothing
// may follow, 4 the text starts with "##", 8 exactly six digits, 0x10 an
// optional "#" prefix, 0x20 a letter O fails, 0x40 the "#" is required. Out
// flags: 1 a letter O was taken for a zero, 2 a "#" prefix.
bool checkHexNumberText(const char16_t *text, int *count = nullptr, unsigned *outFlags = nullptr, unsigned flags = 0);

// Names and forms.

// Letters, digits, "-", ".", "_" and ":"; option bit 0: exactly one.
bool isNameToken(const char16_t *text, unsigned option = 0);
// "#", a letter, ..., "#".
bool isHashDelimitedName(const char16_t *text);
// Form 1: the text is not a name (a letter, then letters, digits and "-");
// form 2: digits only (the empty text counts); other forms false.
bool checkTextForm(const char16_t *text, int form);
bool hasUppercaseLetter(const char16_t *text);
// Option bit 0 clear: starts with "http:"; set: with any common scheme.
bool isHttpUrl(const char16_t *text, unsigned option = 0);
// "{name}", "{#name}", "«name»" or "«#name»", not an "ImageRoot" name.
bool hasTemplateVariable(const char16_t *text);
// The quoted argument of an "openwindow(...)" script link (flag 1) or a
// "linkpage(...)" link (flag 2) into target; null when the text has another
// form.
StrStoreW *extractScriptLinkTarget(const char16_t *text, StrStoreW &target, unsigned flags);

// Lists.

bool isInStringList(const char16_t *text, const char16_t *const *list);
bool isInStringListCase(const char16_t *text, const char16_t *const *list);
// The first entry occurring in the text (flag 1: case-sensitive). Flag 2: its
// index, -1 when none, -2 for a null list; else 1 or 0.
int findInStringListSubstring(const char16_t *text, const char16_t *const *list, unsigned flags);
bool startsWithOneOf(const char16_t *text, const char16_t *const *list);
// An entry that starts the text, ignoring case; index gets it or -1.
bool findInTextList(const char16_t *text, const char16_t *const *list, int *index = nullptr);

// Characters and words.

int findChar(const char16_t *text, char16_t c, int start);
const char16_t *locateChar(const char16_t *text, char16_t c);
int countChar(const char16_t *text, char16_t c);
// Runs of non-white-space characters.
int countWords(const char16_t *text);
// counters[c] = occurrences of each unit c below 256.
void charHistogram(int counters[256], const char16_t *text);
// Sum over the 256 units of min(a, b) - |a - b|, a the counter, b the text's
// count: how alike two texts' characters are.
int charHistogramOverlap(const int counters[256], const char16_t *text);
// "an" before a vowel (the first letter decides), else "a".
const char16_t *articleFor(const char16_t *word);
// The word, with "s" unless count is 1.
void makePlural(StrStoreW &out, const char16_t *word, int count);
// Option bit 0 clear: upper-cases the first letter; set: the first unit when
// it is a letter.
void capitalizeFirstLetter(char16_t *text, unsigned option = 0);
