#include "engine/interpreter/FunctionIndex.h"

#include "engine/interpreter/ParserW.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreExW.h"

FunctionIndex::FunctionIndex(const StrStoreW &programText) : text_(programText)
{
    StrStoreExW cursor(text_, 0);
    ParserW parser;
    StrStoreW token;
    const char16_t *t = cursor.getString() ? cursor.getString() : u"";
    unsigned length = cursor.getStringLength();
    static const char16_t kWord[] = u"function";
    const unsigned wordLength = 8;
    for (unsigned lineStart = 0; lineStart < length;) {
        if (length - lineStart >= wordLength && compareIgnoreCaseNW(t + lineStart, kWord, wordLength) == 0) {
            ErrorStoreW errors;
            unsigned flags = 0;
            cursor.readPos = lineStart;
            if (parser.getToken(token, &flags, cursor, 0, errors) && !(flags & TOKEN_QUOTED)
                && compareIgnoreCaseW(token.getString(), kWord) == 0
                && parser.getToken(token, &flags, cursor, 0, errors) && token.getStringLength())
                entries_.push_back({std::u16string(token.getString(), token.getStringLength()), int(cursor.readPos)});
        }
        while (lineStart < length && t[lineStart] != u'\n' && t[lineStart] != u'\r')
            ++lineStart;
        while (lineStart < length && (t[lineStart] == u'\n' || t[lineStart] == u'\r'))
            ++lineStart;
    }
}

int FunctionIndex::findProgramFunction(const char16_t *name) const
{
    for (const Entry &e : entries_)
        if (compareIgnoreCaseW(e.name.c_str(), name) == 0)
            return e.position;
    return -1;
}
