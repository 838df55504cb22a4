/*
 * Converts text between Windows code pages and UTF-16. Windows-1252 and its aliases go to the
 * fixed tables of AnsiCodePage; another page is looked up in a sorted table, opened as an ICU
 * converter for that one call and run over the input in slices. No converter is kept between
 * calls, so no conversion state carries over. Both directions share the slice loop and differ only
 * in the ICU function they pass to it.
 */
#include "platform/CodePageConverter.h"

#include "platform/AnsiCodePage.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>

namespace {

// One usable page. The unicode flag marks encodings that can hold every character; they keep ICU's
// own substitution, while the others get a question mark.
struct CodePageName {
    int codePage;
    const char *icuName;
    bool unicode;
    // As Windows names the page to users.
    const char16_t *description;
};

// Windows code-page numbers and the ICU converter that maps each as Windows
// does. Only these pages are usable; no name is guessed from a number.
const CodePageName kCodePages[] = {
    {437, "ibm-437", false, u"OEM United States"},
    {737, "ibm-737", false, u"Greek (DOS)"},
    {775, "ibm-775", false, u"Baltic (DOS)"},
    {850, "ibm-850", false, u"Western European (DOS)"},
    {852, "ibm-852", false, u"Central European (DOS)"},
    {855, "ibm-855", false, u"OEM Cyrillic"},
    {857, "ibm-857", false, u"Turkish (DOS)"},
    {858, "ibm-858", false, u"OEM Multilingual Latin I"},
    {860, "ibm-860", false, u"Portuguese (DOS)"},
    {861, "ibm-861", false, u"Icelandic (DOS)"},
    {862, "ibm-862", false, u"Hebrew (DOS)"},
    {863, "ibm-863", false, u"French Canadian (DOS)"},
    {864, "ibm-864", false, u"Arabic (864)"},
    {865, "ibm-865", false, u"Nordic (DOS)"},
    {866, "ibm-866", false, u"Cyrillic (DOS)"},
    {869, "ibm-869", false, u"Greek, Modern (DOS)"},
    {874, "windows-874", false, u"Thai (Windows)"},
    {932, "windows-932", false, u"Japanese (Shift-JIS)"},
    {936, "windows-936", false, u"Chinese Simplified (GB2312)"},
    {949, "windows-949", false, u"Korean"},
    {950, "windows-950", false, u"Chinese Traditional (Big5)"},
    {1200, "UTF-16LE", true, u"Unicode"},
    {1201, "UTF-16BE", true, u"Unicode (Big-Endian)"},
    {1250, "windows-1250", false, u"Central European (Windows)"},
    {1251, "windows-1251", false, u"Cyrillic (Windows)"},
    {1253, "windows-1253", false, u"Greek (Windows)"},
    {1254, "windows-1254", false, u"Turkish (Windows)"},
    {1255, "windows-1255", false, u"Hebrew (Windows)"},
    {1256, "windows-1256", false, u"Arabic (Windows)"},
    {1257, "windows-1257", false, u"Baltic (Windows)"},
    {1258, "windows-1258", false, u"Vietnamese (Windows)"},
    {10000, "macintosh", false, u"Western European (Mac)"},
    {10007, "x-mac-cyrillic", false, u"Cyrillic (Mac)"},
    {12000, "UTF-32LE", true, u"Unicode (UTF-32)"},
    {12001, "UTF-32BE", true, u"Unicode (UTF-32 Big-Endian)"},
    {20127, "US-ASCII", false, u"US-ASCII"},
    {20866, "KOI8-R", false, u"Cyrillic (KOI8-R)"},
    {21866, "KOI8-U", false, u"Cyrillic (KOI8-U)"},
    {28591, "ISO-8859-1", false, u"Western European (ISO)"},
    {28592, "ISO-8859-2", false, u"Central European (ISO)"},
    {28593, "ISO-8859-3", false, u"Latin 3 (ISO)"},
    {28594, "ISO-8859-4", false, u"Baltic (ISO)"},
    {28595, "ISO-8859-5", false, u"Cyrillic (ISO)"},
    {28596, "ISO-8859-6", false, u"Arabic (ISO)"},
    {28597, "ISO-8859-7", false, u"Greek (ISO)"},
    {28598, "ISO-8859-8", false, u"Hebrew (ISO-Visual)"},
    {28599, "ISO-8859-9", false, u"Turkish (ISO)"},
    {28600, "ISO-8859-10", false, u"Nordic (ISO)"},
    {28603, "ISO-8859-13", false, u"Estonian (ISO)"},
    {28604, "ISO-8859-14", false, u"Celtic (ISO)"},
    {28605, "ISO-8859-15", false, u"Latin 9 (ISO)"},
    {38598, "ISO-8859-8", false, u"Hebrew (ISO-Logical)"},
    {50220, "ISO-2022-JP", false, u"Japanese (JIS)"},
    {51932, "EUC-JP", false, u"Japanese (EUC)"},
    {51949, "EUC-KR", false, u"Korean (EUC)"},
    {52936, "HZ-GB-2312", false, u"Chinese Simplified (HZ)"},
    {54936, "GB18030", false, u"Chinese Simplified (GB18030)"},
    {65000, "UTF-7", true, u"Unicode (UTF-7)"},
    {65001, "UTF-8", true, u"Unicode (UTF-8)"},
};

// Page 1252 has no row in the table because it needs no converter, so its description is kept here
// and the list and lookup functions add it themselves.
constexpr const char16_t *kAnsiDescription = u"Western European (Windows)";

// The thread's ANSI code page (CP_THREAD_ACP) is the ANSI code page too.
bool isAnsiPage(int codePage)
{
    return codePage == CP_ACP || codePage == 3 || codePage == 1252;
}

// A binary search, so the rows of kCodePages must stay in ascending order; a row out of place
// might not be found. Null means the page is not in the table.
const CodePageName *findPage(int codePage)
{
    auto end = std::end(kCodePages);
    auto it = std::lower_bound(std::begin(kCodePages), end, codePage,
                               [](const CodePageName &p, int cp) { return p.codePage < cp; });
    return (it != end && it->codePage == codePage) ? it : nullptr;
}

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Answers null when ICU cannot open the converter, so callers must test the result even for a page
// that has a row.
Converter openConverter(const CodePageName &page)
{
    UErrorCode err = U_ZERO_ERROR;
    Converter c(ucnv_open(page.icuName, &err));
    if (U_FAILURE(err))
        return nullptr;
    if (!page.unicode) {
        UErrorCode ignored = U_ZERO_ERROR;
        // Makes unmappable characters come out as '?', as in the 1252 path. A failure here is
        // ignored: the converter still works with its own substitute.
        ucnv_setSubstChars(c.get(), "?", 1, &ignored);
    }
    return c;
}

// Runs one ICU conversion over the whole input. ICU counts its buffers in
// int32_t, so long inputs go through in slices; the converter keeps a sequence
// cut by a slice boundary until the next slice completes it.
template <typename In, typename Out, typename Step>
bool convertInSlices(UConverter *cnv, std::basic_string_view<In> in, std::basic_string<Out> &out, Step step)
{
    constexpr size_t kSlice = size_t(1) << 20;
    out.reserve(in.size());
    const In *source = in.data();
    const In *end = source + in.size();
    Out chunk[4096];
    // The body runs once even for empty input, with last set at once. An input of 2,500,000 units
    // takes three slices, and only the third tells ICU to flush what it still holds.
    do {
        const In *sliceEnd = source + std::min<size_t>(size_t(end - source), kSlice);
        bool last = sliceEnd == end;
        UErrorCode err;
        do {
            // ICU functions return at once when handed a failure code, so the overflow from the
            // round before must be cleared.
            err = U_ZERO_ERROR;
            Out *target = chunk;
            step(cnv, &target, chunk + std::size(chunk), &source, sliceEnd, last, &err);
            out.append(chunk, size_t(target - chunk));
        } while (err == U_BUFFER_OVERFLOW_ERROR);
        if (U_FAILURE(err)) {
            // A failed conversion leaves no partial output behind.
            out.clear();
            return false;
        }
    } while (source != end);
    return true;
}

}

std::vector<CodePageInfo> codePageList()
{
    std::vector<CodePageInfo> list;
    for (const CodePageName &page : kCodePages) {
        // Slips 1252 in at its numeric place. At row 1253 the last entry is 1251, so 1252 goes in
        // first; from then on the last entry is above 1252 and the test fails.
        if (page.codePage > 1252 && (list.empty() || list.back().codePage < 1252))
            list.push_back({1252, kAnsiDescription});
        list.push_back({page.codePage, page.description});
    }
    return list;
}

// Null for a page not in the table. The aliases CP_ACP and 3 get null as well, although they can
// be converted.
const char16_t *codePageDescription(int codePage)
{
    if (codePage == 1252)
        return kAnsiDescription;
    const CodePageName *page = findPage(codePage);
    return page ? page->description : nullptr;
}

bool isCodePageUsable(int codePage)
{
    if (isAnsiPage(codePage))
        return true;
    const CodePageName *page = findPage(codePage);
    // A row alone is not enough: the converter is opened as a trial and closed again at once.
    return page && openConverter(*page);
}

// False, with out empty, when the page is unknown, its converter does not open or ICU reports a
// failure. Malformed bytes are no failure: ICU's default is to replace them and go on.
bool codePageToUtf16(int codePage, std::string_view bytes, std::u16string &out)
{
    out.clear();
    if (isAnsiPage(codePage)) {
        out = ansiToWide(bytes);
        return true;
    }
    const CodePageName *page = findPage(codePage);
    Converter cnv = page ? openConverter(*page) : nullptr;
    if (!cnv)
        return false;
    return convertInSlices(cnv.get(), bytes, out,
                           [](UConverter *c, UChar **t, UChar *te, const char **src, const char *se, bool flush, UErrorCode *e) {
                               // The null argument is ICU's optional offsets array, which is not
                               // needed here.
                               ucnv_toUnicode(c, t, te, src, se, nullptr, flush, e);
                           });
}

bool utf16ToCodePage(int codePage, std::u16string_view text, std::string &out)
{
    out.clear();
    if (isAnsiPage(codePage)) {
        out = wideToAnsi(text);
        return true;
    }
    const CodePageName *page = findPage(codePage);
    Converter cnv = page ? openConverter(*page) : nullptr;
    if (!cnv)
        return false;
    return convertInSlices(cnv.get(), text, out,
                           [](UConverter *c, char **t, char *te, const UChar **src, const UChar *se, bool flush, UErrorCode *e) {
                               ucnv_fromUnicode(c, t, te, src, se, nullptr, flush, e);
                           });
}
