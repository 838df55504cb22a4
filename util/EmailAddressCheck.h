// Checks the syntax of an e-mail address as the configuration language's
// string check uses it, and describes a failed check for a message text.
#pragma once

class StrStoreW;

enum : unsigned {
    EMAIL_CHECK = 0x01,
    EMAIL_IGNORE_QUERY = 0x02,
    EMAIL_IGNORE_MAILTO = 0x04,
    EMAIL_CHECK_HASH_ENCLOSED = 0x08,
    EMAIL_ACCEPT_TEMPLATE = 0x10,
    EMAIL_RETURN_DOMAIN = 0x20,
};

// 0 valid, 1 valid with an apostrophe before the "@", 2 a template variable
// (with EMAIL_ACCEPT_TEMPLATE); negative: -1 null, -2 EMAIL_CHECK not set,
// -3 starts with "@", -4 no "@", -5 no ".", -6 an invalid character, -7 "_"
// after "@", -8 a top-level domain that is not two or more letters (or an
// "xn--" label), -9 last "." before "@", -10 too short, -11 not in the list of
// top-level domains, -12 apostrophe after "@", -13 more than one "@", -14
// starts with white space. The list (may be null) ends with an empty text.
int checkEmailAddress(const char16_t *address, unsigned flags, const char16_t *const *topLevelDomains = nullptr,
                      StrStoreW *domain = nullptr);
// Appends ", " (when target is not empty), the quoted address and the reason
// for a negative code or 1; nothing for 0 and other positive codes. 0.
int describeEmailCheckResult(StrStoreW &target, const StrStoreW &address, int code);
