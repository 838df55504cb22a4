// Small tests on token texts and one error recorder shared by the
// interpreter's files.
#pragma once

#include "platform/CharClass.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreW.h"

#include <string>

// The token is exactly the text (case included).
inline bool isToken(const StrStoreW &token, const char16_t *text)
{
    return u16cmp(token.getString() ? token.getString() : u"", text) == 0;
}

// The platform's wide-character letter and digit tests.
inline bool isLetterUnit(char16_t c)
{
    return (charTypeBits(c) & C1_ALPHA) != 0;
}

inline bool isDigitUnit(char16_t c)
{
    return (charTypeBits(c) & C1_DIGIT) != 0;
}

// Records a message built by the caller; its text is never a format.
inline void recordErrorText(ErrorStoreW &errors, int number, const std::u16string &message)
{
    errors.setError(number, u"%s", message.c_str());
}
