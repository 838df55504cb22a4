/*
 * Turns file bytes into UTF-16 text and back, with one table of byte-order marks serving both
 * directions. Reading strips a mark and lets it override the page asked for; writing unifies the
 * line breaks, converts, and puts the mark in front. Detection is a separate step that converts
 * nothing.
 */
#include "editor/document/DocumentEncoding.h"

#include "platform/CodePageConverter.h"
#include "util/EncodingSniffer.h"
#include "util/FileStoreW.h"

#include <QString>

namespace {

constexpr size_t kSniffBytes = 1023;

// The view carries its length because the UTF-32 marks contain zero bytes, which would end a plain
// C string.
struct Mark {
    std::string_view bytes;
    int codePage;
};

// UTF-32LE before UTF-16LE: its mark starts with the other's.
const Mark kMarks[] = {
    {std::string_view("\xEF\xBB\xBF", 3), 65001},
    {std::string_view("\xFF\xFE\x00\x00", 4), 12000},
    {std::string_view("\x00\x00\xFE\xFF", 4), 12001},
    {std::string_view("\xFF\xFE", 2), 1200},
    {std::string_view("\xFE\xFF", 2), 1201},
};

// Empty for a page without a mark in the table.
std::string_view markOf(int codePage)
{
    for (const Mark &m : kMarks)
        if (m.codePage == codePage)
            return m.bytes;
    return {};
}

std::u16string cannotConvert(int codePage)
{
    return u"The code page " + QString::number(codePage).toStdU16String() + u" is not available.";
}

}

int byteOrderMarkCodePage(std::string_view bytes, size_t *length)
{
    for (const Mark &m : kMarks)
        if (bytes.starts_with(m.bytes)) {
            if (length)
                *length = m.bytes.size();
            return m.codePage;
        }
    if (length)
        *length = 0;
    return 0;
}

bool isValidUtf8(std::string_view bytes)
{
    // Pure ASCII is settled here; the first byte from 0x80 up hands the whole text to the full
    // check.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return isUtf8WithMultiByteSequence(bytes);
    return true;
}

int detectDocumentCodePage(std::string_view bytes)
{
    if (int marked = byteOrderMarkCodePage(bytes))
        return marked;
    // A charset declared further in is not found. The UTF-8 check below still takes all the bytes,
    // as a cut could split a character.
    const std::string_view head = bytes.substr(0, kSniffBytes);
    const int declared = FileStoreW::detectEncoding(head.data(), head.size());
    if (declared < 0 || (declared == CP_UTF8 && !isValidUtf8(bytes)))
        return 0;
    return declared;
}

bool decodeDocumentBytes(std::string_view bytes, int codePage, DecodedText &out, std::u16string &error)
{
    size_t markLength = 0;
    if (int marked = byteOrderMarkCodePage(bytes, &markLength)) {
        codePage = marked;
        bytes.remove_prefix(markLength);
        out.byteOrderMark = true;
    } else {
        out.byteOrderMark = false;
        // The bytes C3 A9 are valid UTF-8 and give 65001; a lone E9 is not and gives 1252.
        if (codePage <= 0)
            codePage = isValidUtf8(bytes) ? CP_UTF8 : 1252;
    }
    out.codePage = codePage;
    if (!codePageToUtf16(codePage, bytes, out.text)) {
        error = cannotConvert(codePage);
        return false;
    }
    return true;
}

bool encodeDocumentText(std::u16string_view text, int codePage, bool byteOrderMark, std::u16string_view lineBreak,
                        std::string &out, std::u16string &error)
{
    if (codePage < 0) {
        codePage = CP_UTF8;
        byteOrderMark = false;
    }
    std::u16string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines += lineBreak;
            // Takes CR LF as one break: "a\r\nb" gets one lineBreak, while "\n\r" gets two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            lines += c;
        }
    }
    // Converted apart from out, which therefore keeps its old content when the page is not
    // available.
    std::string body;
    if (!utf16ToCodePage(codePage, lines, body)) {
        error = cannotConvert(codePage);
        return false;
    }
    out.clear();
    if (byteOrderMark && isUnicodeCodePage(codePage))
        out = markOf(codePage);
    out += body;
    return true;
}

std::u16string_view lineBreakOfSaveFormat(int saveFileFormat)
{
    switch (saveFileFormat) {
    case 2: return u"\n";
    case 3: return u"\r";
    default: return u"\r\n";
    }
}
