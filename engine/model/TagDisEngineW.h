// TagDisEngineW: what the dissected tag records ask of the validator that
// owns them. The validator implements it; the records only borrow it, and a
// record without one answers as for a document without server-side code.
#pragma once

#include <cstddef>

class StrStoreW;
class StyleCheckerW;

class TagDisEngineW {
public:
    virtual ~TagDisEngineW() = default;

    // How many times server-side code was collapsed into markers in this
    // document.
    virtual int collapsedBlockCount() const = 0;
    // Marker test on a text: mode 1 anywhere, 2 at the start, 4 at the end, 8
    // the whole text.
    virtual bool hasServerSideMarker(const StrStoreW &text, int mode) const = 0;
    // The document-type flag word.
    virtual int docTypeFlags() const = 0;
    // The CSS checker that parses the tags' style attributes; null while CSS
    // checking is off or the engine has no interpreter.
    virtual StyleCheckerW *tagStyleChecker() { return nullptr; }
    // Asked by the reference decoders of the records for a reference name
    // (length units) the character tables lack; true accepts the name. A
    // validator accepts the numeric references it allows (never a surrogate
    // or a code beyond U+10FFFF), the HTML 4.01 names and the usable
    // configured entities, each in exact case; another owner accepts every
    // name.
    virtual bool acceptsReferenceName(const char16_t *, size_t) { return true; }
};

// The records' decoder callback: engine is the record's owner as a
// TagDisEngineW pointer (may be null, which accepts every name).
bool decodeEntityCallback(void *engine, const char16_t *name, size_t length);
