// TagDisEngineW: what the dissected tag records ask of the validator that
// owns them. The validator implements it; the records only borrow it, and a
// record without one answers as for a document without server-side code.
#pragma once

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
};
