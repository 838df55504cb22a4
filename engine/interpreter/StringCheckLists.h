// The word lists of the numbered string checks: character-set names,
// language codes, top-level domains, URL schemes, CSS length units, default
// document names, link types and input types. Constant data; the lists of
// texts end with an empty text and are compared ignoring case unless said.
#pragma once

extern const char16_t *const kCharsetNames[];
// ISO 639-1.
extern const char16_t *const kLanguageCodes2[];
// ISO 639-3, lower case and sorted.
extern const char16_t kLanguageCodes3[][4];
extern const unsigned kLanguageCodes3Count;
// Country codes, generic and internationalised domains, sorted.
extern const char16_t *const kTopLevelDomains[];
// Endings of file names that a domain test must not take for a domain.
extern const char16_t *const kNonDomainEndings[];
extern const char16_t *const kCommonDomains[];
// Compared as a prefix.
extern const char16_t *const kUrlSchemes[];
extern const char16_t *const kCssLengthUnits[];
// In the order the default-document check tries them.
extern const char16_t *const kDefaultDocumentNames[];
extern const char16_t *const kLinkTypes[];

struct InputTypeEntry {
    const char16_t *name;
    int code;
    bool html5;
};

// Ended by a null name.
extern const InputTypeEntry kInputTypes[];
