// The text a message shows of a text that the configuration may write as a
// list of languages, { NAME: "text" NAME: "text" ... }: its ENGLISH variant
// (empty without one). Any other text is shown whole. The validator's
// printers and the message built-ins choose it before they file a message.
#pragma once

class StrStoreW;

// The text to show: text itself, or the chosen variant, which variant keeps.
// A null text is an empty one.
const char16_t *languageText(const char16_t *text, StrStoreW &variant);
