// What a document's own bytes say about their encoding, read as 8-bit text
// before anything is decoded: the charset a meta element declares, found as a
// browser's prescan finds it, the code page a declared charset name stands
// for, and whether undeclared bytes are UTF-8. FileStoreW's encoding
// detection stands on these; answers are Windows code pages, -1 for none.
#pragma once

#include <string_view>

// How much of a page a browser reads for its meta element before it starts
// decoding.
constexpr size_t kPrescanBytes = 1024;

// The code page of a declared charset name (ASCII white space around it
// ignored), -1 for an unknown name. A name of UTF-16 or UTF-32 answers -1 too:
// a declaration read as 8-bit text proves the bytes are not in either.
int declaredCodePage(std::string_view name);

// The HTML prescan over bytes (the caller cuts them to kPrescanBytes where the
// browser's limit applies): comments, other markup and the attributes of every
// tag are stepped over as a browser steps over them, and the first meta
// element with a charset attribute, or with a content charset and
// http-equiv="Content-Type", gives the answer. A declaration of an unknown
// name or of UTF-16 is passed over and the scan goes on; bytes that end inside
// a tag end it with -1.
int prescanMetaCharset(std::string_view bytes);

// True for well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF) that holds at least one multi-byte sequence: plain ASCII proves
// nothing.
bool isUtf8WithMultiByteSequence(std::string_view bytes);
