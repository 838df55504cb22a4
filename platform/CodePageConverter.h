// Conversions between bytes in a code page, named by its Windows number
// (1252, 28591, 65001, 1200, 932, ...), and UTF-16, on ICU converters. The
// ANSI code page (0) and 1252 use the fixed Windows-1252 table. A converter is
// opened per call, so the functions may run on any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum : int {
    CP_ACP = 0,
    CP_UTF7 = 65000,
    CP_UTF8 = 65001,
};

struct CodePageInfo {
    int codePage;
    // As Windows names the page to users: "Western European (Windows)",
    // "Unicode (UTF-8)".
    const char16_t *description;
};

// The pages we convert, in number order, 1252 among them (0, the ANSI page
// by another number, is not listed).
std::vector<CodePageInfo> codePageList();
// Null for a number that is not listed.
const char16_t *codePageDescription(int codePage);

// True when the number names a code page we can convert.
bool isCodePageUsable(int codePage);

// Undecodable bytes become U+FFFD (or the page's own substitute); false, with
// the output empty, only for an unknown or unusable code page.
bool codePageToUtf16(int codePage, std::string_view bytes, std::u16string &out);

// Units the page cannot encode become '?' (U+FFFD in the Unicode pages); false,
// with the output empty, only for an unknown or unusable code page.
bool utf16ToCodePage(int codePage, std::u16string_view text, std::string &out);
