/*
 * Turns a program text into a list of function names with the offsets where their definitions
 * continue, and answers lookups by name from that list. The scan tests line starts with a cheap
 * prefix comparison and leaves the real decision to the tokenizer. FunctionIndex copies the text,
 * scans its own copy once in the constructor, and later lookups work on the stored entries alone.
 */
#include "engine/interpreter/FunctionIndex.h"

#include "engine/interpreter/ParserW.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreExW.h"

std::vector<ProgramFunctionEntry> indexProgramFunctions(const StrStoreW &text, ErrorStoreW *errors)
{
    std::vector<ProgramFunctionEntry> entries;
    StrStoreExW cursor(text.getString() ? text.getString() : u"", 0);
    const char16_t *t = cursor.getString() ? cursor.getString() : u"";
    const unsigned length = cursor.getStringLength();
    static const char16_t kWord[] = u"function";
    const unsigned wordLength = 8;
    ParserW parser;
    StrStoreW token;
    ErrorStoreW lineErrors;
    for (unsigned lineStart = 0; lineStart < length;) {
        if (errors && errors->hasError())
            break;
        // The length test comes first so the comparison cannot run past the end of the text. A
        // line starting with "functional" passes here and is dropped below, where the whole first
        // token must equal the word.
        if (length - lineStart >= wordLength && compareIgnoreCaseNW(t + lineStart, kWord, wordLength) == 0) {
            ErrorStoreW *e = errors;
            if (!e) {
                lineErrors = ErrorStoreW();
                e = &lineErrors;
            }
            unsigned flags = 0;
            cursor.readPos = lineStart;
            if (parser.getToken(token, &flags, cursor, 0, *e) && !(flags & TOKEN_QUOTED) &&
                compareIgnoreCaseW(token.getString(), kWord) == 0 && !e->hasError() &&
                parser.getToken(token, &flags, cursor, 0, *e) && token.getStringLength() && !e->hasError()) {
                entries.push_back({std::u16string(token.getString(), token.getStringLength()), int(cursor.readPos)});
                lineStart = cursor.readPos;
            }
        }
        while (lineStart < length && t[lineStart] != u'\n' && t[lineStart] != u'\r')
            ++lineStart;
        while (lineStart < length && (t[lineStart] == u'\n' || t[lineStart] == u'\r'))
            ++lineStart;
    }
    return entries;
}

// entries_ is computed from text_, so text_ must stay declared before entries_ in the class:
// members are initialized in declaration order.
FunctionIndex::FunctionIndex(const StrStoreW &programText)
    : text_(programText), entries_(indexProgramFunctions(text_, nullptr))
{
}

int FunctionIndex::findProgramFunction(const char16_t *name) const
{
    return findProgramFunctionEntry(entries_, name);
}
