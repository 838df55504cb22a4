// What the configuration-language interpreter reads of the objects around it:
// the configuration store whose program text holds the configuration
// functions, and the validation engine whose document is checked. The
// configuration store and the validator implement these; the interpreter only
// borrows them, and runs without either (names that read the engine then give
// their engine-less values).
#pragma once

class MsgStoreW;
class SpecificLocationW;
class StrStoreExW;
class StrStoreW;
class StringArrayStoreW;
class StructureStoreW;
class SymbolValueStoreW;
class TagDisArrayW;

class InterpreterConfiguration {
public:
    virtual ~InterpreterConfiguration() = default;

    // The configuration's program text, in which the function bodies are
    // found; null when the configuration has none.
    virtual const StrStoreW *programText() const = 0;
    // Read position just after the name of the first function of that name
    // (ignoring case) in programText(); -1 when there is none.
    virtual int findProgramFunction(const char16_t *name) const = 0;

    // The font-name checks' lists, both compared ignoring case: the web-safe
    // font names and the typefaces the configuration accepts besides the
    // known ones. Null when the configuration keeps none.
    virtual const StringArrayStoreW *webSafeFontNames() const { return nullptr; }
    virtual const StringArrayStoreW *acceptedTypefaces() const { return nullptr; }
};

class InterpreterEngine {
public:
    virtual ~InterpreterEngine() = default;

    // The engine's interface handle number; -1 when it has none.
    virtual int handleNumber() const = 0;
    // The engine's configuration store; may be null.
    virtual const InterpreterConfiguration *configuration() const = 0;
    // The symbols the library's caller set on the job; null when none.
    virtual const SymbolValueStoreW *hostSymbols() const = 0;

    // The document-type flag word.
    virtual int docTypeFlags() const = 0;
    virtual bool hasHttpHeaders() const = 0;
    // Whether the job's document address starts with "https:"; worked out on
    // first use and kept for the document.
    virtual bool isHttpsRequested() = 0;

    // The current tag's dissection: the index of the attribute whose program
    // runs (negative: none), whether it was written with "=", and the number
    // of attributes (the dissection's records less the tag itself).
    virtual int currentAttributeIndex() const = 0;
    virtual bool currentAttributeHasEqual() const = 0;
    virtual int attributeCount() const = 0;
    // The current tag's name (its record is made empty when missing).
    virtual void currentTagName(StrStoreW &out) = 0;
    // The current attribute's name as the configuration record spells it.
    virtual void currentAttributeName(StrStoreW &out) const = 0;
    // The current attribute's value as written in the tag.
    virtual void currentAttributeValue(StrStoreW &out) const = 0;

    // The numbered locations that need the engine (kinds 1, 2, 4, 5, 7 and
    // 8); out arrives unset and stays so when there is none.
    virtual void locationOfKind(SpecificLocationW &out, int kind, int number) = 0;

    // True when the current tag had server-side code replaced by a marker
    // and the value is exactly one of the markers the options enable.
    virtual bool isReplacedServerSideMarker(const StrStoreW &value) const = 0;

    // What the string checks read of the engine. The defaults are the
    // answers of an engine that knows nothing of them.
    // The engine's flag word.
    virtual int engineFlags() const { return 0; }
    // The configuration's validator option word (ZELCFGVALIDATORFLAGS40).
    virtual unsigned validatorOptionFlags() const { return 0; }
    // Whether the text names a script media type (the interface's text
    // query ZELTEXTISSCRIPTTYPE).
    virtual bool isScriptMediaType(const StrStoreW &) const { return false; }
    // The text being processed (for a comment its content "!-- ... --")
    // with its locations; null when there is none.
    virtual const StrStoreExW *currentText() const { return nullptr; }
    // Replaces the stored location that location kind 7 answers; an unset
    // location leaves none.
    virtual void setStoredLocation(const SpecificLocationW &) {}
    // Whether the current tag's style attribute declares the property
    // (ignoring case); the engine parses the attribute on first use.
    virtual bool styleAttributeDeclares(const StrStoreW &) { return false; }

    // What the tag use, content and attribute checks read of the engine. The
    // defaults are the answers of an engine without a result: the checks
    // then give their neutral answers and file nothing.
    // The result's structure store (components, open elements, node tree).
    virtual StructureStoreW *structureStore() { return nullptr; }
    // The dissection of the current tag: record 0 the tag, then its
    // attributes.
    virtual TagDisArrayW *tagDissection() { return nullptr; }
    // The result's message store; null when there is none.
    virtual MsgStoreW *messageStore() { return nullptr; }
    // The first character of the current tag; out arrives unset.
    virtual void currentTagLocation(SpecificLocationW &) {}
    // The start-tag component closed by the end tag being processed; -2
    // before the document's first end tag.
    virtual int closedStartTagIndex() const { return -2; }
    // Whether CSS checking is on (ZELCFGCSSFLAGS bit 1).
    virtual bool cssCheckingOn() { return false; }
    // Hands the current tag's style attribute to the CSS checker.
    virtual void checkStyleAttribute() {}
    // Parses a style element's text, with its locations, as a style sheet.
    virtual void parseStyleSheet(const StrStoreExW &) {}
};
