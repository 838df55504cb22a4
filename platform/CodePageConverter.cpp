#include "platform/CodePageConverter.h"

#include "platform/AnsiCodePage.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>

namespace {

struct CodePageName {
    int codePage;
    const char *icuName;
    bool unicode;
};

// Windows code-page numbers and the ICU converter that maps each as Windows
// does. Only these pages are usable; no name is guessed from a number.
const CodePageName kCodePages[] = {
    {437, "ibm-437", false},
    {737, "ibm-737", false},
    {775, "ibm-775", false},
    {850, "ibm-850", false},
    {852, "ibm-852", false},
    {855, "ibm-855", false},
    {857, "ibm-857", false},
    {858, "ibm-858", false},
    {860, "ibm-860", false},
    {861, "ibm-861", false},
    {862, "ibm-862", false},
    {863, "ibm-863", false},
    {864, "ibm-864", false},
    {865, "ibm-865", false},
    {866, "ibm-866", false},
    {869, "ibm-869", false},
    {874, "windows-874", false},
    {932, "windows-932", false},
    {936, "windows-936", false},
    {949, "windows-949", false},
    {950, "windows-950", false},
    {1200, "UTF-16LE", true},
    {1201, "UTF-16BE", true},
    {1250, "windows-1250", false},
    {1251, "windows-1251", false},
    {1253, "windows-1253", false},
    {1254, "windows-1254", false},
    {1255, "windows-1255", false},
    {1256, "windows-1256", false},
    {1257, "windows-1257", false},
    {1258, "windows-1258", false},
    {10000, "macintosh", false},
    {10007, "x-mac-cyrillic", false},
    {12000, "UTF-32LE", true},
    {12001, "UTF-32BE", true},
    {20127, "US-ASCII", false},
    {20866, "KOI8-R", false},
    {21866, "KOI8-U", false},
    {28591, "ISO-8859-1", false},
    {28592, "ISO-8859-2", false},
    {28593, "ISO-8859-3", false},
    {28594, "ISO-8859-4", false},
    {28595, "ISO-8859-5", false},
    {28596, "ISO-8859-6", false},
    {28597, "ISO-8859-7", false},
    {28598, "ISO-8859-8", false},
    {28599, "ISO-8859-9", false},
    {28600, "ISO-8859-10", false},
    {28603, "ISO-8859-13", false},
    {28604, "ISO-8859-14", false},
    {28605, "ISO-8859-15", false},
    {38598, "ISO-8859-8", false},
    {50220, "ISO-2022-JP", false},
    {51932, "EUC-JP", false},
    {51949, "EUC-KR", false},
    {52936, "HZ-GB-2312", false},
    {54936, "GB18030", false},
    {65000, "UTF-7", true},
    {65001, "UTF-8", true},
};

// The thread's ANSI code page (CP_THREAD_ACP) is the ANSI code page too.
bool isAnsiPage(int codePage)
{
    return codePage == CP_ACP || codePage == 3 || codePage == 1252;
}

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

Converter openConverter(const CodePageName &page)
{
    UErrorCode err = U_ZERO_ERROR;
    Converter c(ucnv_open(page.icuName, &err));
    if (U_FAILURE(err))
        return nullptr;
    if (!page.unicode) {
        UErrorCode ignored = U_ZERO_ERROR;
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
    do {
        const In *sliceEnd = source + std::min<size_t>(size_t(end - source), kSlice);
        bool last = sliceEnd == end;
        UErrorCode err;
        do {
            err = U_ZERO_ERROR;
            Out *target = chunk;
            step(cnv, &target, chunk + std::size(chunk), &source, sliceEnd, last, &err);
            out.append(chunk, size_t(target - chunk));
        } while (err == U_BUFFER_OVERFLOW_ERROR);
        if (U_FAILURE(err)) {
            out.clear();
            return false;
        }
    } while (source != end);
    return true;
}

}

bool isCodePageUsable(int codePage)
{
    if (isAnsiPage(codePage))
        return true;
    const CodePageName *page = findPage(codePage);
    return page && openConverter(*page);
}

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
