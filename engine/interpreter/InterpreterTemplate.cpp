// Template-tool lines: quoted strings and FileContents calls joined with "+".
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/TokenText.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/FileStoreW.h"

#include <algorithm>
#include <cstdint>

// Turns one line of the template tool into text. evaluateTemplateLine rewinds the cursor and
// passes it to getTemplateString, which reads one term, a quoted string or a FileContents call,
// and calls itself for what follows a "+". processFileContents calls back into getTemplateString
// for its file name, so a name can itself be a joined expression. The three share the cursor c and
// the error store, and once an error is set the later steps return without going on.
void InterpreterW::evaluateTemplateLine(StrStoreW &result, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        c.trim(0);
        cursor::setPos(c, 0);
        getTemplateString(result, c, errors);
        if (!errors.hasError() && !(cursor::flags(c) & TOKEN_AT_END))
            errors.setError(98013102, u"unrecognized text at end of line");
    } catch (...) {
        rethrowAtSite(u"20110413133");
    }
}

// For "a" + "b" + "c" the first call holds "a" and the nested call returns "bc". Each further term
// therefore sits one call deeper under NestingGuard, just as the argument of FileContents does.
void InterpreterW::getTemplateString(StrStoreW &result, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        result.setString(u"");
        if (errors.hasError())
            return;
        NestingGuard nesting(*this, errors);
        if (!nesting)
            return;
        PooledToken tokenBuffer(*this);
        StrStoreW &token = tokenBuffer.text();
        unsigned flags = 0;
        if (!parser.getToken(token, &flags, c, 0, errors))
            return;
        if (flags & TOKEN_QUOTED) {
            token.decodeBackslashEscapes();
            result = token;
        } else if (isToken(token, u"FileContents")) {
            processFileContents(result, c, errors);
        } else {
            errors.setError(98012901, u"unknown function name \"%s\"", token.getString());
            return;
        }
        if (errors.hasError() || !admitHeldText(errors, result) || (cursor::flags(c) & TOKEN_AT_END))
            return;
        if (!parser.getToken(token, nullptr, c, 0, errors))
            return;
        if (!isToken(token, u"+")) {
            // The token belongs to the caller: in FileContents("a") it is the ")" that
            // processFileContents still has to read.
            parser.ungetToken(c);
            return;
        }
        PooledToken restBuffer(*this);
        StrStoreW &rest = restBuffer.text();
        getTemplateString(rest, c, errors);
        // The two lengths are tested as one sum before the append, so a refused join leaves result
        // without the rest.
        if (errors.hasError() || !admitText(errors, (unsigned long long)result.getStringLength() + rest.getStringLength()))
            return;
        result.appendString(rest.getString(), int(rest.getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041283");
    }
}

void InterpreterW::processFileContents(StrStoreW &result, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        result.setString(u"");
        if (errors.hasError())
            return;
        const char16_t *context = u" for FileContents()";
        if (!parser.expectOpenParen(c, errors, context))
            return;
        PooledToken nameBuffer(*this);
        StrStoreW &name = nameBuffer.text();
        getTemplateString(name, c, errors);
        if (errors.hasError())
            return;
        FileStoreW file;
        if (file.loadFileEx(name.getString(), "rb", -1, FileStoreW::LoadDetectEncoding) < 0) {
            errors.setError(2006102700, u"cannot open file \"%s\" for reading (does it exist?)", name.getString());
            return;
        }
        // The lines and one unit between each two: what the joined text holds
        // at least.
        if (!admitText(errors, (unsigned long long)std::max<int64_t>(file.getSize(0) - 1, 0)))
            return;
        file.joinLines(result, 3);
        // The test before the join leaves out the characters of the lines themselves, so the real
        // length is tested again here. Refused text is dropped, not handed back beside the error.
        if (!admitText(errors, result.getStringLength())) {
            result.setString(u"");
            return;
        }
        parser.expectCloseParen(c, errors, context);
    } catch (...) {
        rethrowAtSite(u"2011041238");
    }
}
