// ValEngineClassW: the validator. One object checks one document for one
// validate run; its printers turn every finding of the run (its own, the
// configuration programs' and the CSS checker's) into a numbered message in
// the result's message store, and every option test goes through a private
// configuration handle made for the run, so that a configuration program may
// change options for one run only.
//
// Made with new by the job run and owned by the result it validates into
// until that result's next validate run or its destruction. It owns its
// interpreter and its private option handle; the run's configuration, job,
// result and configuration store are borrowed (ArgsClass), and the pending
// message belongs to the message store once it is filed.
//
// The members live in files by concern: ValEngineClassW.cpp (life cycle and
// options), ValEngineInterpreterLink.cpp (what the interpreter reads),
// ValEnginePrinters.cpp (the message printers, whose texts are the one
// table of MessageTexts.cpp), HelpComments.cpp (help comments and the end of
// the document), CharacterReferenceLookups.cpp and ServerSideMarkers.cpp.
#pragma once

#include "engine/api/ArgsClass.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleEngineLink.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/validator/MsgStoreEngineLink.h"
#include "engine/validator/SingleMsgStoreW.h"
#include "util/ErrorStoreW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>

class CfgStoreW;
class InterpreterW;
class MsgStoreW;
struct EntityNameTable;
struct MessageArgs;
struct MessageTextEntry;
enum class MessagePlace : uint8_t;

// Engine state word bits.
enum : uint32_t {
    ENGINE_HTML_END_TAG_SEEN = 0x2,
    ENGINE_DTD_VALIDATION = 0x20,
    ENGINE_INTEGRATION = 0x100,
    ENGINE_PHP_SEEN = 0x400,
};

// Flags of finishDocument.
enum : unsigned {
    FINISH_NO_LOCATION = 0x1,
    FINISH_RUN_END_PROGRAM = 0x2,
    FINISH_NO_CONGRATULATION = 0x4,
};

// Flags of parseNumericReference.
enum : unsigned {
    NUMREF_CONTROL_RANGE = 0x1, // a code 128-159
    NUMREF_CAPITAL_X = 0x2,
    NUMREF_HEXADECIMAL = 0x4,
    NUMREF_UNICODE = 0x8, // a code beyond 255 that needs the Unicode option
};

class ValEngineClassW : public ArgsClass, public MsgStoreEngineLink, public InterpreterEngine {
public:
    // The comment type whose text the caller gives; never switched off.
    static constexpr int kCallerComment = 226;

    ValEngineClassW();
    ValEngineClassW(const ValEngineClassW &) = delete;
    ValEngineClassW &operator=(const ValEngineClassW &) = delete;
    ~ValEngineClassW() override;

    // Takes the run's arguments.
    ValEngineClassW &operator=(const ArgsClass &args)
    {
        ArgsClass::operator=(args);
        return *this;
    }

    // Readies the engine for a run (flag 1 must be set, else 0): the result
    // takes this engine and is prepared, the private option handle is made
    // and linked to the run's configuration, the interpreter is reset for
    // the document. 0, or -2 without configuration or result, -6 without job,
    // -1 when the result could not be prepared, -5 when the private handle
    // could not be made.
    int Initialize(int flags);

    // Options, read on the private option handle.
    int getPrivateOptionHandle() const { return privateHandle; }
    bool optionFlag(int id, uint32_t mask) override;
    int optionInteger(int id) override;
    MsgStoreW *getMessageStore() const;
    InterpreterW &getInterpreter() { return *interpreter; }

    // Message printers (ValEnginePrinters.cpp). Texts may be null (empty);
    // a location of none means the current location.

    // Errors 50 to 464; numbers without a text file "Message text not
    // available." without location. Answers 1.
    int PrintError(int number, const SpecificLocationW *location, const char16_t *t1, const char16_t *t2, int n,
                   int ignored, const char16_t *t3);
    // Warnings (some numbers file errors). Options bit 1 exempts the message
    // from the limits. Answers 1.
    int PrintWarningEx(unsigned options, int number, const SpecificLocationW *location, const char16_t *t1,
                       const char16_t *t2, int n1, int n2);
    // "Message text not available." without location: 122 as a CSS message,
    // any other number as an error. Answers what the store answers.
    int PrintWarningEx(int number);
    // The invalid-value error of a CSS declaration, explained from the
    // property reference; nothing without a property name.
    void PrintCSSError_InvalidValue(const SpecificLocationW *location, const StrStoreW *propertyName);
    // Files the message text as it stands as a message at the current tag.
    int NewPrintUsedMessage();
    // A failed program run: error number (305-310, 430, 431, 435, 437, 460)
    // with the program's error, the record number it ran for (-1 none) and,
    // for 460, the configuration function's name.
    int reportProgramFailure(int number, const ErrorStoreW &errors, int record, const char16_t *functionName,
                             const SpecificLocationW *location = nullptr);

    // Fill the pending message with the message text (id -1, number = the
    // store's kept count of its kind + 1).
    void fillPendingAsError(const SpecificLocationW *location);
    void fillPendingAsTagError(int line);
    void fillPendingAsWarning(const SpecificLocationW *location);
    void fillPendingAsTagWarning();
    void fillPendingAsMessage(const SpecificLocationW *location);

    // Appends the advice for a character code 128-255 found in a document.
    static void suggestCharacterReference(StrStoreW &text, int code);

    // Help comments and the end of the document (HelpComments.cpp).

    // Files help comment type 200-231 once per document (type 226: text,
    // every time, with the flag bits as category bits).
    void AddComment(int type, const char16_t *text, int flags);
    void addSummaryComment();
    void finishDocument(unsigned flags);
    // -2 null link, 1 empty link, 2 a server-side marker left out, 0 recorded.
    int addLinkSymbol(const char16_t *link, const char16_t *type, unsigned flags);
    static bool containsChar(const char16_t *text, char16_t c);
    // Mode 1 anywhere, 2 at the start, 4 at the end, 8 the whole text: a
    // server-side marker whose option is on (case-sensitive).
    bool hasServerSideMarker(const char16_t *text, int mode);

    // Character reference lookups (CharacterReferenceLookups.cpp).

    // 1 an HTML 4.01 entity name in this case, 2 in another case (the
    // suggestion is the last such spelling met), 0 none.
    int findEntityName(const char16_t *name, StrStoreW &suggestion);
    static int findEntityNameInTable(const EntityNameTable &table, const char16_t *name, StrStoreW &suggestion);
    // text follows the "&". True for an acceptable numeric reference; flags
    // (NUMREF_...) and value (-1 when none) as found. Adds help comments 213
    // and 214 when an option refuses the reference.
    bool parseNumericReference(const char16_t *text, unsigned &flags, int &value);
    // Mode 1: the name holds "quot" and, with every "quot" made "quo", is a
    // reference the validator accepts.
    bool isQuotMisspelling(const char16_t *name, int mode);
    // 1 the validator accepts the reference (the suggestion is the name),
    // 2 a known name differs only in case (the suggestion is its spelling),
    // 0 otherwise; without wantKind only 1 is true.
    int classifyEntityName(const char16_t *name, StrStoreW &suggestion, bool wantKind);

    // What the interpreter reads of the engine (ValEngineInterpreterLink.cpp).
    int handleNumber() const override { return privateHandle; }
    const InterpreterConfiguration *configuration() const override;
    const SymbolValueStoreW *hostSymbols() const override;
    int docTypeFlags() const override { return int(docTypeFlagWord); }
    bool hasHttpHeaders() const override { return httpHeaders; }
    bool isHttpsRequested() override;
    int currentAttributeIndex() const override { return attributeIndex; }
    bool currentAttributeHasEqual() const override;
    int attributeCount() const override;
    void currentTagName(StrStoreW &out) override;
    void currentAttributeName(StrStoreW &out) const override;
    void currentAttributeValue(StrStoreW &out) const override;
    void locationOfKind(SpecificLocationW &out, int kind, int number) override;
    bool isReplacedServerSideMarker(const StrStoreW &value) const override;
    MsgStoreW *messageStore() override { return getMessageStore(); }
    intptr_t ownerWindow() const override { return window; }
    InterpreterConfiguration *configurationStore() override;

    // The CSS checker of the tags' style attributes: the engine's checker
    // while CSS checking is on and the interpreter exists, else null.
    StyleCheckerW *styleCheckerForTags();
    // What the interpreter's style built-ins ask of the CSS checker.
    bool cssCheckingOn() override;
    void checkStyleAttribute() override;
    void parseStyleSheet(const StrStoreExW &text) override;
    bool styleAttributeDeclares(const StrStoreW &name) override;

    // Services.
    std::unique_ptr<InterpreterW> interpreter;
    // The CSS checker and what it reads of this engine; the checker points at
    // the result's CSS lists between validateDocument and the destructor.
    StyleEngineLink styleLink{*this};
    StyleCheckerW styleChecker;

    // Messages: the message being filled (the store's once filed), the
    // scratch text printers compose in, the holder every program run
    // reports into and the holder of the pass's own failure.
    SingleMsgStoreW *pendingMessage = nullptr;
    StrStoreW messageText;
    ErrorStoreW programErrors;
    ErrorStoreW engineErrors;

    // Options: the private handle (-1 none) and its configuration.
    int privateHandle = -1;
    ConfigClass *privateConfig = nullptr;
    // Validator option word 1000 bit 0x2000, read once per run.
    bool mivaFlag = false;

    // The run's configuration store (borrowed; may be null).
    CfgStoreW *cfgStore = nullptr;

    // Document: kind (-1 until known), document-type flag word, whether the
    // job carries HTTP header lines, the HTTPS-requested state (-1 unknown),
    // server-side blocks collapsed in tags, the engine state word.
    int documentKind = -1;
    uint32_t docTypeFlagWord = 1024;
    bool httpHeaders = false;
    int httpsRequested = -1;
    int collapsedBlocks = 0;
    uint32_t engineState = 0;

    // The current location, the location of the current tag's "<" and the
    // scratch location messages are placed with.
    SpecificLocationW currentLocation;
    SpecificLocationW tagStartLocation;
    SpecificLocationW messageLocation;

    // The working copy each program text is run from.
    StrStoreExW programCopy;

    // The current attribute: its index in the tag's dissection (-1 none) and
    // its name as the configuration record spells it.
    int attributeIndex = -1;
    StrStoreW attributeName;

private:
    void freePrivateHandle();
    // Makes the pending message; failureText names the printer when memory
    // runs out.
    SingleMsgStoreW &newPendingMessage(const char16_t *failureText);
    void fillPending(int type, const SpecificLocationW *location, int sequence);
    void fillByPlace(MessagePlace place, const SpecificLocationW *location);
    // Gives the pending message its id and files it; the pointer is dropped
    // when the store refuses it.
    int filePending(int id);
    bool isXhtml() const { return (docTypeFlagWord & 0x20) != 0; }
    int errorVariant(int number, const char16_t *t1, const char16_t *t2, int n, const SpecificLocationW &location);
    void fileCommentsFirst(const MessageTextEntry &entry);
    void appendNotes(const MessageTextEntry &entry);
    // The CSS checker's text of a number it files, in the CSS category;
    // false when the number is not the checker's.
    bool fillCssText(SingleMsgStoreW &message, int number, const MessageArgs &args);
    void appendReferenceAdvice(const char16_t *name);
    bool composeReferenceInAttribute(const char16_t *attribute, const char16_t *reference);
    // The name with every "quot" (any case) made "quo", when it holds "quot".
    static bool mendQuot(const char16_t *name, StrStoreW &mended);

    // The message made by a printer until the store takes it.
    std::unique_ptr<SingleMsgStoreW> unfiled_;
};
