// Tests of MIME content types (as in a type attribute or an HTTP header):
// which types the checker reads as text, as JavaScript, as CSS or as a
// script. Names compare ignoring case; null or empty names are none of them.
#pragma once

// Everything except media, binary and VBScript types; JavaScript and "+xml"
// types count even under such a prefix.
bool isCheckableContentType(const char16_t *type);
bool isJavaScriptContentType(const char16_t *type);
bool isCssContentType(const char16_t *type);
// JavaScript, the other ECMAScript spellings and VBScript.
bool isScriptContentType(const char16_t *type);
