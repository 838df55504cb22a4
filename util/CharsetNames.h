// The charset table: the charset names the engine recognizes in documents,
// HTTP headers and job settings, each with its Windows code page. A constant
// table; names are compared ignoring case.
#pragma once

struct CharsetCodePage {
    const char16_t *name;
    int codePage;
};

// In lookup order, ended by a pair with a null name and code page -1.
extern const CharsetCodePage kCharsetTable[];

// -1 for a null name or a name the table does not hold.
int charsetNameToCodePage(const char16_t *name);
