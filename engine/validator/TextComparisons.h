// Small text comparisons the validator and the configuration-language
// interpreter share. Case is compared locale-independently.
#pragma once

class StrStoreW;

// True when the text has a character that is not white space.
bool containsNonSpace(const char16_t *text);
// Same length and equal ignoring case.
bool equalsNoCase(const StrStoreW &a, const StrStoreW &b);
bool equalsStringNoCase(const StrStoreW &s, const char16_t *text);
