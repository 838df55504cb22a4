// What kind of document a validation checks, the HTTP headers it was fetched
// with, and whether it holds PHP code. Only state, symbols and notices:
// nothing here checks markup.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/ConfigClass.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharTypes.h"
#include "util/ExceptionSite.h"

namespace {

constexpr uint32_t kDecideFromText = 0x2;     // job option word 2000
constexpr uint32_t kLinkListDocuments = 0x20000000; // validator word 1021
constexpr int kWebServerCharsetHelp = 43;
constexpr int kNoCharsetId = 2011021400;
constexpr int kNoCharsetStyleSheetId = 2011021702;
constexpr int kNoContentTypeId = 2011021700;
constexpr char16_t kContentType[] = u"Content-Type:";
constexpr size_t kContentTypeLength = 13;

bool isExtension(const char16_t *extension, const char16_t *name)
{
    return extension && compareIgnoreCaseW(extension, name) == 0;
}

// Turns a null string into an empty one, because callers dereference the result at once.
const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

}

// Decides in a fixed order: style sheet, script, link list, and HTML when nothing else applies.
// The extension and the content type have equal weight, but the style sheet test comes first, so a
// "js" file whose content type the configuration calls CSS is a style sheet.
int ValEngineClassW::detectDocumentKind(const char16_t *extension)
{
    try {
        const char16_t *contentType = job ? textOf(job->settings.contentType) : u"";
        const bool named = *contentType != 0;
        const int handle = config ? config->ownHandle : -1;
        // The configuration is asked just when a content type is known; without one, the extension
        // has to decide.
        auto configSays = [&](int id) { return named && host.getTextInteger(handle, id, contentType) == 1; };

        bool styleSheet = isExtension(extension, u"css") || configSays(ID_CFG_IS_CSS_TYPE);
        bool script = !styleSheet && (isExtension(extension, u"js") || configSays(ID_CFG_IS_JAVASCRIPT_TYPE));
        // The text is a last resort, read when neither extension nor content type gave an answer
        // and the job allows it. Here the script test goes first, so a text that could pass as
        // both is a script.
        if (!styleSheet && !script && job && (job->settings.flags & kDecideFromText)) {
            script = job->source.looksLikeScript();
            styleSheet = !script && job->source.looksLikeStyleSheet();
        }
        if (styleSheet)
            return DOCUMENT_KIND_STYLE_SHEET;
        if (script)
            return DOCUMENT_KIND_SCRIPT;
        if (job && optionFlag(ID_CFG_VALIDATOR_FLAGS250, kLinkListDocuments) && job->source.isLinkList(nullptr))
            return DOCUMENT_KIND_LINK_LIST;
        return DOCUMENT_KIND_HTML;
    } catch (...) {
        rethrowAtSite(u"2011041140");
    }
}

// Turns the stored header lines into symbols that checkCharsetGiven reads later, so it has to run
// before that method. From "Content-Type: text/html; charset=utf-8" come the whole line, the media
// type "text/html" and the charset. The scan does not stop at the first matching line.
void ValEngineClassW::readHttpHeaders()
{
    try {
        if (!job || !job->headerLines)
            return;
        SymbolValueStoreW &symbols = interpreter->getSymbols();
        FileStoreW &lines = *job->headerLines;
        for (unsigned i = 0; i < lines.getLineCount(); ++i) {
            const StrStoreW *line = lines.lineAt(i);
            if (!line || !line->getString())
                continue;
            const char16_t *p = line->getString();
            while (*p && isSpaceW(*p))
                ++p;
            // The 13 units include the colon, so the comparison accepts a complete header name and
            // the value starts right behind it. The constant must change together with the
            // literal.
            if (compareIgnoreCaseNW(p, kContentType, kContentTypeLength) != 0)
                continue;
            symbols.addSymbolValueEx(u"httpheadercontenttype", p, 0, 0);

            const char16_t *value = p + kContentTypeLength;
            const char16_t *end = value;
            while (*end && *end != u';')
                ++end;
            // Both trims stop where value and end meet, so a header with nothing before its
            // semicolon yields an empty media type, not a negative length.
            while (value < end && isSpaceW(*value))
                ++value;
            while (end > value && isSpaceW(end[-1]))
                --end;
            StrStoreW mediaType;
            mediaType.setStringAndStringLength(value, int(end - value));
            symbols.addSymbolValueEx(u"httpheadermimetype", mediaType, 0, 0);
            // A content type the job already has is kept. With several such headers, the first one
            // that gives a media type fills it and later ones leave it alone.
            if (job->settings.contentType.getStringLength() == 0)
                job->settings.contentType = mediaType;

            StrStoreW charset;
            // Takes the value from behind the colon again, since the media type was cut at the
            // semicolon and the charset parameter stands after it.
            charset.setCharsetFromContentType(p + kContentTypeLength);
            symbols.addSymbolValueEx(u"httpheadercharset", charset, 0, 0);
        }
    } catch (...) {
        rethrowAtSite(u"2011041155");
    }
}

// Reports what the symbols set by readHttpHeaders lack. A header without a charset gives one
// message, which quotes it; no header at all gives both the charset message and the warning about
// the missing type. The interpreter must exist, as both the symbols and the messages belong to it.
void ValEngineClassW::checkCharsetGiven()
{
    try {
        SymbolValueStoreW &symbols = interpreter->getSymbols();
        const char16_t *contentType = symbols.getSymbolValue(u"httpheadercontenttype", 0);
        const bool hasContentType = contentType && *contentType;
        ErrorStoreW errors;
        if (symbols.isSymbolValueEmpty(StrStoreW(u"httpheadercharset"))) {
            StrStoreW text(u"It appears that no document charset (encoding) was given in the HTTP headers when "
                           u"retrieving this document. It is recommended that a charset be specified in the HTTP "
                           u"headers. ");
            if (hasContentType) {
                text.appendString(u"The content-type HTTP header that was given was \"");
                text.appendString(contentType);
                text.appendString(u"\" with no charset. ");
            }
            text.appendString(u"NOTE: This typically requires a web server configuration change or, if a script, a "
                              u"function to output the desired HTTP header (like header() in PHP). ");
            StrStoreW help;
            interpreter->getValueString(errors, help, kWebServerCharsetHelp);
            text.appendString(textOf(help));
            // The message number depends on docKind, so the kind of document has to be settled
            // before this check.
            const int id = docKind == DOCUMENT_KIND_STYLE_SHEET ? kNoCharsetStyleSheetId : kNoCharsetId;
            interpreter->addMessage(errors, 1, id, MSG_MESSAGE, nullptr, text, nullptr);
        }
        if (!hasContentType) {
            interpreter->addMessage(
                errors, 1, kNoContentTypeId, MSG_WARNING, nullptr,
                StrStoreW(u"It appears that no \"Content-Type\" HTTP header was provided by the server when retrieving "
                          u"this document. It is recommended that web servers provide this HTTP header because user "
                          u"agents depend on this header when trying to determine the type of document being "
                          u"provided. NOTE: This typically requires a web server configuration change or, if a "
                          u"script, a function to output the desired HTTP header (like header() in PHP)."),
                nullptr);
        }
    } catch (...) {
        rethrowAtSite(u"2011041156");
    }
}

// Sets the PHP bit when the mark is followed by nothing, by white space or by "php" in any case.
// "xml version" after the mark leaves the state as it was, so an XML declaration does not count as
// PHP. The bit is not cleared here.
void ValEngineClassW::notePhpBlock(const char16_t *textAfterMark)
{
    const char16_t *t = textAfterMark ? textAfterMark : u"";
    if (!*t || isSpaceW(*t) || compareIgnoreCaseNW(t, u"php", 3) == 0)
        engineState |= ENGINE_PHP_SEEN;
}
