// What the configuration-language interpreter reads of the validation engine
// whose document is checked (the configuration store it reads is
// engine/config/InterpreterConfiguration.h). The validator implements it;
// the interpreter only borrows it, and runs without one (names that read the
// engine then give their engine-less values).
#pragma once

#include "engine/config/InterpreterConfiguration.h"

#include <chrono>
#include <cstdint>
#include <optional>

class MsgStoreW;
class SpecificLocationW;
class StrStoreExW;
class StrStoreW;
class StringArrayStoreW;
class StructureStoreW;
class SymbolValueStoreW;
class TagDisArrayW;

class InterpreterEngine {
public:
    virtual ~InterpreterEngine() = default;

    // The engine's interface handle number; -1 when it has none.
    virtual int handleNumber() const = 0;
    // The engine's configuration store; may be null.
    virtual const InterpreterConfiguration *configuration() const = 0;
    // The symbols the library's caller set on the job; null when none.
    virtual const SymbolValueStoreW *hostSymbols() const = 0;

    // What the numbered values and setters, the tag and attribute queries and
    // the sound read and change. The defaults are the answers of an engine
    // that holds none of it.
    // The configuration store for the setters that change it; may be null.
    virtual InterpreterConfiguration *configurationStore() { return nullptr; }
    // The handles of the run's job and result; -1 when none.
    virtual int jobHandle() const { return -1; }
    virtual int resultHandle() const { return -1; }
    // Messages kept so far by class (KEPT_ERRORS ...); -1 without a store.
    enum : int { KEPT_ERRORS = 0, KEPT_WARNINGS = 1, KEPT_MESSAGES = 2, KEPT_COMMENTS = 3 };
    virtual int keptMessageCount(int) const { return -1; }
    // The job's source document: its lines, and the sum over them of their
    // length plus one; -1 when there is none.
    virtual int sourceLineCount() const { return -1; }
    virtual long long sourceLineCharacters() const { return -1; }
    // A statistics counter of the result (0-10); -1 when there is none.
    virtual int resultCounter(int) const { return -1; }
    // When the result's run started, on the steady clock.
    virtual std::optional<std::chrono::steady_clock::time_point> runStartTime() const { return std::nullopt; }
    // The document kind (10: a style sheet).
    virtual int documentKind() const { return 0; }
    // Replaces the engine's flag word (engineFlags()).
    virtual void setEngineFlags(int) {}
    // The current tag's dissection and the run's structure store; null when
    // there are none.
    virtual TagDisArrayW *tagDissection() { return nullptr; }
    virtual StructureStoreW *structureStore() { return nullptr; }
    // The value an attribute value program checks.
    virtual void checkedAttributeValue(StrStoreW &) const {}
    // The list that setValueString(12) adds to; null when none.
    virtual StringArrayStoreW *stringList() { return nullptr; }
    // The flag numbers (1-3) the engine writes in brackets before some of
    // its messages.
    virtual int messageFlagNumber(int) const { return -1; }
    virtual void setMessageFlagNumber(int, int) {}
    // 256 entries, one per upper-cased character code, set for each access
    // key used; null when none.
    virtual const unsigned char *accessKeyTable() const { return nullptr; }
    // The text of warning 109 (empty: its built-in text).
    virtual void setWarning109Text(const StrStoreW &) {}
    // The DOCTYPE text last analysed; false (out unchanged) when none.
    virtual bool lastDoctypeText(StrStoreW &) const { return false; }
    // Stores new document-type flags and answers the old; with runHook and a
    // changed word runs the configuration function onDocTypeFlagsChange.
    virtual int setDocTypeFlags(int, bool) { return docTypeFlags(); }
    // -1 unknown, 0 or 1; other values are ignored.
    virtual void setHttpsRequested(int) {}
    // Appends to the message store's list of message ids.
    virtual void addMessageId(int) {}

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

    // What the message built-ins use; their option gates read the options on
    // handleNumber(). The defaults are those of an engine without a result.
    // The result's message store; null when there is none.
    virtual MsgStoreW *messageStore() { return nullptr; }
    // The window the library's caller handed to the run, owner of message
    // boxes; 0 for none.
    virtual intptr_t ownerWindow() const { return 0; }

    // What the tag use, content and attribute checks read of the engine
    // besides structureStore(), tagDissection() and messageStore(). The
    // defaults are the answers of an engine without a result.
    // The start-tag component closed by the end tag being processed; -2
    // before the document's first end tag.
    virtual int closedStartTagIndex() const { return -2; }
    // Whether CSS checking is on (ZELCFGCSSFLAGS bit 1).
    virtual bool cssCheckingOn() { return false; }
    // Hands the current tag's style attribute to the CSS checker.
    virtual void checkStyleAttribute() {}
    // Parses a style element's text, with its locations, as a style sheet.
    virtual void parseStyleSheet(const StrStoreExW &) {}

    // What the numbered built-in programs read and change of the engine
    // besides the above. The defaults are those of an engine that keeps none
    // of it.
    // Whether the configuration wants messages of the identifier emitted
    // (ZELCFGMSGIDACTIVE); this library's configurations want every one.
    virtual bool messageIdActive(int) const { return true; }
    // Sets the access-key table's entry (accessKeyTable()) of an upper-cased
    // character code 1-255.
    virtual void setAccessKeyUsed(int) {}
    // Appends a number to one of the two attribute-category lists that trim
    // the valid attributes listed after an unknown one (list 0: reference
    // categories, 1: categories left out).
    virtual void addAttributeCategory(int, int) {}
    // Records a link of the document with its type ("META REFRESH", ...):
    // the symbol arrays "links" and "linkstypes".
    virtual void addLink(const StrStoreW &, const char16_t *) {}
};
