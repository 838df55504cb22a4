// The built-in value types of attribute values: what each of the 33 codes of
// a value-type record accepts, and how messages describe it. A pure test on
// one value; the validator's checkAttributeValues applies the quote rules,
// the categories and the programs around it. Constant data, no state.
#pragma once

#include "engine/interpreter/UrlSyntax.h"

#include <memory>
#include <string>
#include <string_view>

class CfgStoreW;
class StrStoreW;

// Codes of value-type records (type field); 0 is a literal value.
enum : int {
    VALUE_CODE_LITERAL = 0,
    VALUE_CODE_POS_INTEGER = 1,
    VALUE_CODE_NEG_INTEGER = 2,
    VALUE_CODE_ZERO = 3,
    VALUE_CODE_STRING = 4,
    VALUE_CODE_HEX_COLOR = 5,
    VALUE_CODE_OFFSET = 6,
    VALUE_CODE_PERCENT = 7,
    VALUE_CODE_NO_VALUE = 8,
    VALUE_CODE_IGNORE = 9,
    VALUE_CODE_NULL_STRING = 10,
    VALUE_CODE_ALPHANUMERIC = 11,
    VALUE_CODE_BASIC_COLOR = 12,
    VALUE_CODE_EXTENDED_COLOR = 13,
    VALUE_CODE_ONE_TO_SEVEN = 14,
    VALUE_CODE_SMALL_OFFSET = 15,
    VALUE_CODE_CF_HEX_COLOR = 16,
    VALUE_CODE_CF_VARIABLE = 17,
    VALUE_CODE_CHARACTER = 18,
    VALUE_CODE_ALPHANUMERIC_CHARACTER = 19,
    VALUE_CODE_RELATIVE_WIDTH = 20,
    VALUE_CODE_SYSTEM_COLOR = 21,
    VALUE_CODE_URL = 22,
    VALUE_CODE_BOOLEAN = 23,
    VALUE_CODE_FLOAT = 24,
    VALUE_CODE_POSITIVE_FLOAT = 25,
    VALUE_CODE_NON_NEGATIVE_FLOAT = 26,
    VALUE_CODE_MEDIA_QUERY = 27,
    VALUE_CODE_ID = 28,
    VALUE_CODE_DATETIME = 29,
    VALUE_CODE_LANGUAGE_TAG = 30,
    VALUE_CODE_ROLE_LIST = 31,
    VALUE_CODE_SRCSET = 32,
    VALUE_CODE_INPUT_BOUND = 33,
    VALUE_CODE_URL_OR_EMPTY = 34,
    VALUE_CODE_HTTP_URL_LIST = 35,
    VALUE_CODE_ABSOLUTE_URL_LIST = 36,
    VALUE_CODE_DATE_OPTIONAL_TIME = 37,
    VALUE_CODE_STEP = 38,
    VALUE_CODE_NUMBER = 39,
    VALUE_CODE_POSITIVE_NUMBER = 40,
    VALUE_CODE_NON_NEGATIVE_NUMBER = 41,
    VALUE_CODE_SOURCE_SIZES = 42,
    VALUE_CODE_MIME_TYPE = 43,
    VALUE_CODE_AUTOFILL = 44,
    VALUE_CODE_ACCESS_KEYS = 45,
    VALUE_CODE_LAST = 45,
};

struct ValueCodeVerdict {
    bool accepted = false;
    // The value has the type's form though it is refused (leading zeros, a
    // decimal percent): the type counts as matched.
    bool matched = false;
    // The value message the refusal explains (0: the plain invalid-value
    // message), and its hint: a CSS unit, or for the plain message the
    // sentence that says what is wrong with the value.
    int message = 0;
    std::u16string hint;
};

// The value as decoded; hasValue: the attribute was written with "=" and a
// value; name: the attribute's name (code 23); base: the kind of the
// document's base URL, against which a relative URL is read. Code 27 is
// never accepted here: the CSS checker decides media query lists.
ValueCodeVerdict testValueCode(int code, std::u16string_view value, bool hasValue, bool xhtml,
                               std::u16string_view name,
                               url_syntax::BaseKind base = url_syntax::BaseKind::Special);

// The description messages use: a literal's name in double quotes, a
// built-in code's text, and for any other code the text that asks for a
// report.
std::u16string valueCodeDescription(int code, std::u16string_view literalName);

// The description of the value-type record with that number in the store
// (the run's own, never the process-wide current one); the text that asks
// for a report when the store holds no such record.
std::unique_ptr<StrStoreW> attributeTypeDescription(const CfgStoreW &store, int valueType);
