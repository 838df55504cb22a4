// What the configuration-language interpreter reads of the objects around it:
// the configuration store whose program text holds the configuration
// functions, and the validation engine whose document is checked. The
// configuration store and the validator implement these; the interpreter only
// borrows them, and runs without either (names that read the engine then give
// their engine-less values).
#pragma once

#include <cstdint>

class CfgStoreW;
class MsgStoreW;
class SpecificLocationW;
class StrStoreExW;
class StrStoreW;
class StringArrayStoreW;
class SymbolValueStoreW;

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

    // What the message and category built-ins use. The defaults are the
    // answers of an engine without a result or a configuration store. Their
    // option gates read the options on handleNumber().
    // The result's message store; null when there is none.
    virtual MsgStoreW *messageStore() { return nullptr; }
    // The window the library's caller handed to the run, owner of message
    // boxes; 0 for none.
    virtual intptr_t ownerWindow() const { return 0; }
    // The configuration store whose active categories programs change.
    virtual CfgStoreW *configurationStore() { return nullptr; }
    // Where a tag or attribute program's message goes when it names no
    // place: the first character of the current tag (a text program's goes
    // to currentText()). out arrives unset.
    virtual void currentTagLocation(SpecificLocationW &) {}
};
