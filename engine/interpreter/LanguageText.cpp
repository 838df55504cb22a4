/*
 * Tells a braced list from plain text by its first character after white space, then reads name,
 * colon and value tokens until the name is ENGLISH in any case.
 */
#include "engine/interpreter/LanguageText.h"

#include "engine/interpreter/ParserW.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreWView.h"

const char16_t *languageText(const char16_t *text, StrStoreW &variant)
{
    if (!text)
        text = u"";
    const char16_t *p = text;
    while (*p && isSpaceW(*p))
        ++p;
    if (*p != u'{')
        return text;
    StrStoreExW cursor(p, 0);
    // Starts behind the opening brace.
    cursor.readPos = 1;
    ParserW parser;
    ErrorStoreW errors;
    StrStoreW name, token;
    unsigned flags = 0;
    for (;;) {
        if (!parser.getToken(name, &flags, cursor, 0, errors) || !name.getStringLength())
            break;
        // A quoted brace is a name, not the end.
        if (!(flags & TOKEN_QUOTED) && textView(name) == u"}")
            break;
        if (!parser.getToken(token, &flags, cursor, 0, errors) || (flags & TOKEN_QUOTED) || textView(token) != u":")
            break;
        if (!parser.getToken(variant, &flags, cursor, 0, errors))
            break;
        if (compareIgnoreCaseW(name.getString(), u"ENGLISH") == 0)
            return variant.getString() ? variant.getString() : u"";
    }
    // Every break lands here, and variant may still hold another language's text.
    variant.setString(u"");
    return u"";
}
