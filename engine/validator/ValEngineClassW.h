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
// result and configuration store are borrowed (ArgsClass), and so is the
// library it reaches through ValidatorHost; the pending message belongs to
// the message store once it is filed.
//
// The members live in files by concern: ValEngineClassW.cpp (life cycle and
// options), ValEngineInterpreterLink.cpp (what the interpreter reads),
// ValEnginePrinters.cpp (the message printers, whose texts are the one
// table of MessageTexts.cpp), HelpComments.cpp (help comments and the end of
// the document), CharacterReferenceLookups.cpp and ServerSideMarkers.cpp;
// the document pass in ValEngineDocument.cpp, DocumentKind.cpp,
// DoctypeAnalysis.cpp, TokenLoop.cpp, EndTags.cpp and TagDissection.cpp;
// the tag checks in NestingCheck.cpp, StartTagCheck.cpp and
// AttributeValueTypes.cpp (the codes' own tests in AttributeValueCodes.cpp),
// the reference and byte checks in CharacterChecks.cpp;
// the result's output lines in ResultOutput.cpp and ResultJson.cpp, the log
// entry in LogEntry.cpp and the progress bar in ProgressStep.cpp.
#pragma once

#include "engine/config/OptionClasses.h"
#include "engine/config/ValueIds.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/UrlSyntax.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/ResultEngine.h"
#include "engine/model/SingleMsgStoreW.h"
#include "engine/model/StructureStoreTagRangeClass.h"
#include "engine/model/TagDisArrayW.h"
#include "engine/model/TagDisEngineW.h"
#include "engine/validator/StyleEngineLink.h"
#include "engine/validator/ValidatorHost.h"
#include "util/ErrorStoreW.h"
#include "util/IntStoreW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"
#include "util/StringArrayStoreW.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>
#include <string_view>
#include <string>

class CfgStoreW;
class FileStoreW;
class InterpreterW;
class MsgStoreW;
class StructureStoreW;
class TagDisClassW;
struct EntityNameTable;
struct MessageArgs;
struct MessageTextEntry;
enum class MessagePlace : uint8_t;

// Engine state word bits.
enum : uint32_t {
    ENGINE_HTML_END_TAG_SEEN = 0x2,
    ENGINE_STRUCTURE_WRITTEN = 0x4,
    ENGINE_RESULTS_WRITTEN = 0x8,
    ENGINE_DTD_VALIDATION = 0x20,
    ENGINE_DTD_CHECKED = 0x40,
    ENGINE_COLDFUSION_UNCHECKED = 0x80,
    ENGINE_INTEGRATION = 0x100,
    ENGINE_PHP_SEEN = 0x400,
    ENGINE_DTD_ROUTED = 0x2000,
};

// Document kinds.
enum : int {
    DOCUMENT_KIND_UNKNOWN = -1,
    DOCUMENT_KIND_HTML = 6,
    DOCUMENT_KIND_STYLE_SHEET = 10,
    DOCUMENT_KIND_SCRIPT = 14,
    DOCUMENT_KIND_LINK_LIST = 15,
};

// Token kinds.
enum : int {
    TOKEN_TAG = 0,
    TOKEN_TEXT = 1,
    TOKEN_CDATA = 2,
};

// What the tokenizer keeps between characters, lines and tokens.
struct TokenizerState {
    // The next line to fetch (0-based), the current line (null: none) and
    // the position of the next character in it.
    unsigned nextLine = 0;
    const char16_t *line = nullptr;
    int length = 0;
    int cursor = 0;
    int tokenStart = 0;
    int tagTextStart = 0;
    bool inTag = false;
    bool textSeen = false;
    bool inComment = false;
    // The line of the open comment's "<!--" and the position after it.
    const char16_t *commentLine = nullptr;
    int commentTextStart = -1;
    bool inCdata = false;
    // "<?" or "##" opened; kind '?' or '#'.
    bool inProcessing = false;
    char16_t processingKind = 0;
    bool inServer = false;
    bool serverInTag = false;
    bool processingInTag = false;
    bool tagComplete = false;
    bool inQuotes = false;
    // 'x' none; ']' a Miva macro.
    char16_t openQuote = u'x';
    // The open quote's line and position in it (-1 unknown).
    // A '<' stood in the quoted text (other than "<%" or "<?").
    bool markupInQuote = false;
    const char16_t *openQuoteLine = nullptr;
    int openQuoteLineLength = 0;
    int openQuotePos = -1;
    // The line of the last stray-quote report in text (kept across tokens).
    int lastStrayQuoteLine = -1;

    // What the quote recovery's scans found last, so that a long line with
    // many candidates costs linear time: the first '<' or quote from
    // aheadFrom on, the last '=' before equalUpTo, the first quote after
    // quoteAfter, and how far the open quote's text was searched for
    // "<!--#" and whether it is an event handler's value. All belong to
    // scanLine, the last two to the open quote.
    mutable const char16_t *scanLine = nullptr;
    mutable int aheadFrom = -1;
    mutable int aheadStop = -1;
    mutable char16_t aheadQuote = 0;
    mutable int equalUpTo = 0;
    mutable int equalAt = -1;
    mutable int quoteAfter = -1;
    mutable char16_t quoteOf = 0;
    mutable int quoteAt = -1;
    mutable const char16_t *ssiLine = nullptr;
    mutable int ssiQuote = -1;
    mutable int ssiSearchedTo = -1;
    mutable bool ssiFound = false;
    mutable bool quotesEventHandler = false;
};

// What parseAttributeValue tells of the token it read.
struct AttributeReadResult {
    bool whiteSpace = false;
    bool atEnd = false;
    // Where a bare "=" was read that was left out of the token (-1: none).
    int equalSignAt = -1;
    bool slashDropped = false;
};

// Flags of parseAttributeValue for a token read into the dissection's
// scratch string, which only the dissection reads: the end of the text leaves
// it as it was, and a bare "=" is not cut into it.
// READ_DROP_SLASH cuts an unquoted token that is more than a leading slash
// without it (an end tag's name; the result tells).
enum : unsigned {
    READ_KEEP_AT_END = 0x1,
    READ_DEFER_EQUAL_SIGN = 0x2,
    READ_DROP_SLASH = 0x4,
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

class ValEngineClassW : public ArgsClass,
                        public ResultEngine,
                        public InterpreterEngine,
                        public TagDisEngineW {
public:
    // The comment type whose text the caller gives; never switched off.
    static constexpr int kCallerComment = 226;

    explicit ValEngineClassW(ValidatorHost &host);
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
    // The document pass: 0 after a full pass, 1 when the document was
    // refused, the token loop's negative code when the pass failed (the
    // engine error holder then says why).
    int validateDocument();
    // Gives the configuration store back what the run changed in it.
    void restoreConfiguration();

    // Document kind and HTTP headers (DocumentKind.cpp).
    int detectDocumentKind(const char16_t *extension);
    void readHttpHeaders();
    void checkCharsetGiven();
    void notePhpBlock(const char16_t *textAfterMark);

    // DOCTYPE analysis (DoctypeAnalysis.cpp).
    void analyzeDocType(const StrStoreW &text);
    // Whether the document goes to DTD validation; marks it so when it does.
    bool routeToDtdValidation();

    // Token loop and tokenizer (TokenLoop.cpp). nextToken with first set
    // rewinds; otherwise false at the end of the document.
    bool nextToken(bool first);
    int validateTags();
    bool mayReportQuoteProblem() const;
    // From the white space at pos: an attribute (a known name, "=" and a
    // plausible value) follows; at gets where its missing quote belongs, or
    // -1 for the white space itself. With openQuote (a quote character, else
    // 0) a value quoted with the other quote character does not count.
    bool attributeFollowsInQuote(const char16_t *text, int length, int pos, int *at, char16_t openQuote = 0) const;
    // For a '>' at pos inside quotes: the tag really ends here. at gets the
    // place of the message, extraQuote whether it is an extra quote.
    bool tagFollowsGtInQuote(int pos, int &at, bool &extraQuote) const;

    // End tags, server-side code and tag programs (EndTags.cpp).
    bool ValidateEndTag();
    void collapseServerCode();
    void removeServerSideMarkers(StrStoreW &text);
    bool hasUppercaseOutsideMarkers(const char16_t *name);
    // which: 1 tag programs, 2 attribute programs, 4 attribute value
    // programs (the first bit set is served).
    void runTagPrograms(int which);

    // Tag dissection (TagDissection.cpp). Mode 0 start tag, 1 end tag, 2 the
    // XML declaration; false only when the start tag's structure component
    // could not be added.
    bool dissectTag(int mode, int report);
    // 0 after reading a token into token, -1 at the end of the text (flags:
    // READ_...).
    int parseAttributeValue(StrStoreExW &token, StrStoreExW &work, int &quoteKind, AttributeReadResult &read,
                            unsigned flags = 0);
    void stripSelfClosingSlash(StrStoreExW &work, bool &emptyElement);

    // Options, read on the private option handle; inline for the words
    // every tag and token reads.
    int getPrivateOptionHandle() const { return privateHandle; }
    bool optionFlag(int id, uint32_t mask) final
    {
        if (const uint32_t *word = everyTagOptionWord(id))
            return (*word & mask) != 0;
        return optionFlagOnHandle(id, mask);
    }
    // A whole option word (the ...WORD identifiers).
    uint32_t optionWord(int id) const
    {
        if (const uint32_t *word = everyTagOptionWord(id))
            return *word;
        return optionWordOnHandle(id);
    }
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
    // A numbered CSS message of message kind, with the CSS checker's text.
    int PrintCssMessage(int number, const SpecificLocationW *location, const char16_t *t1, const char16_t *t2);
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

    // 1 an HTML 4.01 entity name in this case (in an HTML5 document also a
    // name the HTML standard adds), 2 in another case (the suggestion is the
    // last such spelling met), 0 none.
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

    // Character checks (CharacterChecks.cpp).

    // Checks the reference whose "&" stands at that position of the current
    // line and answers where the tokenizer goes on: the ";" of a valid
    // reference, else the "&".
    int ValidateCharacterReference(const char16_t *line, int ampersand);
    // An HTML5 page (not XHTML) reads "&" as text where neither a number nor
    // a name that browsers take without its semicolon follows it.
    bool ampersandIsHtml5Text(const char16_t *afterAmpersand) const;
    // The name between "&" and ";": files the messages; 1 valid, 0 not.
    int checkReferenceName(const char16_t *name, const SpecificLocationW &location, const char16_t *written,
                           bool allowCfoutput);
    // The byte checks of the document's lines, after the token loop.
    void checkHighAsciiCharacters();
    // One error for the NUL characters of the document, at the first: a
    // document may hold none, and many point to a binary file or an encoding
    // that was not recognised.
    void checkNulCharacters();
    void checkCharacters128To159();
    // In the HTML syntax, one error for the control characters other than
    // white space and NUL, and one for the noncharacters, each at the first.
    void checkControlCharacters();

    // Attribute value types (AttributeValueTypes.cpp).

    // Tries the value of attribute record index of the current tag against
    // the value types of attribute record attributeNumber.
    void checkAttributeValues(int index, int attributeNumber);
    // -1, or the message number the quote rule gives record index.
    int checkQuoteRule(int index, int rule);
    bool isValueCategoryActive(int category, const char16_t *name);
    // Flags 1 a name from HTML, 2 from CSS, 8 test the system colours;
    // result bit 1 a basic colour name, 2 an extended one. Answers 0.
    int checkColorName(const char16_t *name, const StrStoreExW *located, const char16_t *written, int *result,
                       unsigned flags);

    // Start-tag check (StartTagCheck.cpp).

    bool validateTag();
    bool isAttributeCategoryActive(int position);
    // Files the column texts of the listed records whose slot is 1, once
    // each (and once per document with a seen list).
    void fileRecordNotes(int table, int slot, int column, const IntStoreW &records, IntStoreW *seen);
    // Mode 0 keeps the last of records with the same name or column text,
    // mode 1 drops records whose category is left out of suggestions.
    bool removeDuplicateRecords(int table, int column, IntStoreW &list, int mode);
    // Mode 0 quoted record names, mode 1 value-type descriptions.
    void joinRecordNames(int table, const IntStoreW &list, StrStoreW &target, int mode, bool useAnd);
    void pruneExpectedValueTypes(IntStoreW &candidates);
    // How many attributes of the current tag share the name of the one at
    // index, from there on; the records are left as they are.
    int countDuplicateAttributes(int index);

    // Nesting and unrecognized elements (NestingCheck.cpp).

    bool checkNesting(int retry);
    // Ends the open elements the start tag of that name implies the end tags
    // of, in the HTML syntax (ImpliedEndTags.cpp).
    void closeImpliedElements(const char16_t *name);
    void reportUnknownElement(int &first, IntStoreW &list, const char16_t *name, unsigned flags);
    void collectParentLists(const IntStoreW &records, IntStoreW &allowed, IntStoreW &forbidden, bool clear);
    // A table of what was read from the configuration, kept while its
    // generation stays: of() answers it emptied first when it was filled
    // under another generation (or none, after forget()).
    template <typename Map>
    struct GenerationKept {
        Map entries;
        uint64_t generation = ~uint64_t(0);
        Map &of(uint64_t current)
        {
            if (generation != current) {
                entries.clear();
                generation = current;
            }
            return entries;
        }
        void forget()
        {
            entries.clear();
            generation = ~uint64_t(0);
        }
    };
    // What the nesting check reads of a tag record's allowed and forbidden
    // parents, kept per tag record for as long as the configuration's
    // generation stays: most elements list a dozen forbidden parents.
    struct ListedParent {
        int record;
        int type;
        const char16_t *name;
        // The name's tag range in the structure store asked last.
        mutable StructureTagRangeMemo range{};
    };
    struct ParentListing {
        std::vector<ListedParent> allowed;
        std::vector<ListedParent> forbidden;
        // Whether either list names "(everywhere)" or "(first tag)".
        bool anyPseudoParent = false;
    };
    GenerationKept<std::unordered_map<int, ParentListing>> listedParents;
    const ParentListing &parentsListedFor(int tag);
    bool isPseudoParentOpen(const ListedParent &parent);
    // The tag records of an element name: the position of the first (-1
    // none) and those of a usable category, kept by the name as written for
    // as long as the configuration's generation stays (activating or
    // deactivating a category changes it).
    struct ElementRecords {
        int first = -1;
        std::vector<int> usable;
    };
    // Looked up by the name's view: a start tag's name needs no string of
    // its own to be found.
    struct NameViewHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view name) const { return std::hash<std::u16string_view>{}(name); }
    };
    GenerationKept<std::unordered_map<std::u16string, ElementRecords, NameViewHash, std::equal_to<>>> elementRecords;
    const ElementRecords &elementRecordsNamed(const char16_t *name);
    // Bit 1 implied outer elements were opened, 2 the structure refused.
    int checkFirstTagRange(const IntStoreW &allowed);
    int effectiveEndTagKind(int kind, bool &slashMisuse);
    bool addStartTagComponent(TagDisClassW &name);
    void markUncheckedAttributes();

    // The result's output (ResultOutput.cpp, ResultJson.cpp, LogEntry.cpp,
    // ProgressStep.cpp).

    // Writes the report, KEY=VALUE or JSON form into the result's output
    // lines, once per run.
    void produceResults() override;
    // Writes the structure view into the result's structure lines, once per
    // run.
    void produceStructure() override;
    // escape: the options of appendJsonEscaped for the value (JsonNameBytes
    // for a file name).
    void writeResultPair(const char16_t *key, const char16_t *value, bool isString, bool comma,
                         unsigned escape = 0);
    void writeResultHeader();
    void writeResultStatistics();
    void writeResultMessages();
    void writeJsonMessages();
    // Lists document lines first to last (1-based) as "%4d: " lines after an
    // empty line; false and nothing unless 1 <= first <= last <= the line
    // count. A long line is listed up to SingleMsgStoreW::kMaxListedChars.
    bool writeSourceLines(FileStoreW &lines, int first, int last);
    // 1 written or logging off, 0 the log file could not be written.
    int writeLogEntry();
    // Moves the job's progress bar to the share of lines read; tick is the
    // clock in milliseconds.
    void updateProgress();
    void updateProgress(uint32_t tick);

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
    int jobHandle() const override;
    int resultHandle() const override;
    int keptMessageCount(int kind) const override;
    int sourceLineCount() const override;
    long long sourceLineCharacters() const override;
    int resultCounter(int index) const override;
    std::optional<std::chrono::steady_clock::time_point> runStartTime() const override { return runStart; }
    int documentKind() const override { return docKind; }
    int engineFlags() const override { return int(engineState); }
    void setEngineFlags(int flags) override { engineState = uint32_t(flags); }
    TagDisArrayW *tagDissection() override { return &tags; }
    StructureStoreW *structureStore() override;
    void checkedAttributeValue(StrStoreW &out) const override { out = checkedValue; }
    StringArrayStoreW *stringList() override { return &programStrings; }
    int messageFlagNumber(int which) const override;
    void setMessageFlagNumber(int which, int number) override;
    const unsigned char *accessKeyTable() const override { return accessKeys; }
    void setAccessKeyUsed(int code) override
    {
        if (code >= 1 && code <= 255)
            accessKeys[code] = 1;
    }
    // A link of a numbered program: server-side markers left out, blanks
    // written as %20.
    void addLink(const StrStoreW &link, const char16_t *type) override
    {
        addLinkSymbol(link.getString() ? link.getString() : u"", type, 0x1 | 0x2);
    }
    void setWarning109Text(const StrStoreW &text) override { warning109Text = text; }
    bool lastDoctypeText(StrStoreW &out) const override;
    int setDocTypeFlags(int flags, bool runHook) override;
    void setHttpsRequested(int state) override;
    void addMessageId(int id) override { messageIds.addInt(id); }
    unsigned validatorOptionFlags() const override;
    bool isScriptMediaType(const StrStoreW &text) const override;
    const StrStoreExW *currentText() const override { return &token; }
    void setStoredLocation(const SpecificLocationW &location) override { storedLocation = location; }

    int closedStartTagIndex() const override { return lastClosedElement; }

    // What the dissected tag records read (TagDisEngineW).
    StyleCheckerW *tagStyleChecker() override { return styleCheckerForTags(); }
    int collapsedBlockCount() const override { return collapsedBlocks; }
    bool hasServerSideMarker(const StrStoreW &text, int mode) const override;
    bool acceptsReferenceName(const char16_t *name, size_t length) override;

    // What the result that owns the engine asks of it (ResultEngine).
    ArgsClass &runArguments() override { return *this; }
    SymbolValueStoreW *runSymbols() override;

    // The CSS checker of the tags' style attributes: the engine's checker
    // while CSS checking is on and the interpreter exists, else null.
    StyleCheckerW *styleCheckerForTags();
    // What the interpreter's style built-ins ask of the CSS checker.
    bool cssCheckingOn() override;
    void checkStyleAttribute() override;
    void parseStyleSheet(const StrStoreExW &text) override;
    bool styleAttributeDeclares(const StrStoreW &name) override;

    // Services: the library that runs the engine, the interpreter.
    ValidatorHost &host;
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
    // The validator options of privateConfig (null with it).
    const ValidatorConfigClass *privateOptions = nullptr;
    // Validator option word 1000 bit 0x2000, read once per run.
    bool mivaFlag = false;

    // The run's configuration store (borrowed; may be null).
    CfgStoreW *cfgStore = nullptr;

    // Document: kind (-1 until known), document-type flag word, whether the
    // job carries HTTP header lines, the HTTPS-requested state (-1 unknown),
    // server-side blocks collapsed in tags, the engine state word.
    int docKind = DOCUMENT_KIND_UNKNOWN;
    uint32_t docTypeFlagWord = 1024;
    // The DOCTYPE token last analysed ("!DOCTYPE ...").
    StrStoreW doctypeText;
    bool httpHeaders = false;
    int httpsRequested = -1;
    int collapsedBlocks = 0;
    // Blocks collapsed in the current tag.
    int collapsedInTag = 0;
    uint32_t engineState = 0;
    // The output option bits the result output reads (1 entities, 2 compact
    // form, 8 line numbers), copied after the pass.
    unsigned outputOptions = 0;
    // The flag numbers written in brackets before messages 110, 314 and
    // what getValueString(27) answers; -1 none.
    int flagNumbers[3] = {-1, -1, -1};
    // When the run started.
    std::optional<std::chrono::steady_clock::time_point> runStart;

    // The token (its text with a location per appended range; numbers [1]
    // and [2] are the quote-recovery flags), its kind and the tokenizer.
    StrStoreExW token;
    int tokenKind = TOKEN_TAG;
    TokenizerState tokenizer;

    // Ignored section: open, the element that opened it, its start tag's
    // line, the line skipping began at, whether it is a "zelignore" one.
    bool inIgnoredSection = false;
    StrStoreW ignoredElement;
    int ignoredStartLine = -1;
    int ignoredSkipLine = -1;
    bool zelignoreSection = false;

    // The text-run program, taken at Initialize (empty: none).
    StrStoreW textProgram;

    // The current tag: its dissection, the records that matched it (tag,
    // attribute and attribute value records), its structure component, the
    // first matched tag record with a close program, and what its records
    // say: end-tag kind, text skipped, not recognized.
    TagDisArrayW tags;
    IntStoreW matchedTags;
    IntStoreW matchedValueTypes;
    int tagComponent = -1;
    int closeProgramRecord = -1;
    int endTagKind = 1;
    bool textIgnored = false;
    bool elementNotRecognized = false;
    bool elementNotAllowed = false;
    bool attributesUnchecked = false;
    // The start-tag component the last end tag closed (-2 none yet).
    int lastClosedElement = -2;
    // The value an attribute value program checks.
    StrStoreW checkedValue;

    // What configuration programs set: the string list, the access keys
    // used (one entry per upper-cased character), the text of warning 109,
    // the location stored for the current tag, the message ids.
    StringArrayStoreW programStrings;
    unsigned char accessKeys[256] = {};
    StrStoreW warning109Text;
    SpecificLocationW storedLocation;
    IntStoreW messageIds;
    // Lines and characters (each line with one line end) of the source,
    // worked out on first use (-1 until then).
    mutable long long sourceCharacters = -1;

    // The configuration store's state word and active categories as they
    // were before the run, while their restore is pending.
    bool restorePending = false;
    int savedStoreState = 0;
    IntStoreW savedCategories;

    // Output: the form of this run's output is JSON; the progress bar's
    // last position (-1 none) and the tick it was set at.
    bool jsonOutput = false;
    int progressShown = -1;
    uint32_t progressTick = 0;

    // The current location, the location of the current tag's "<" and the
    // scratch location messages are placed with.
    SpecificLocationW currentLocation;
    SpecificLocationW tagStartLocation;
    SpecificLocationW messageLocation;

    // The copy of the end-of-document program a run is given.
    StrStoreExW programCopy;
    // Where an end tag's name is cut from its "/name", unless the dissection
    // read the name without its slash already.
    StrStoreExW endTagName;
    bool endTagNameCut = false;

    // The current attribute: its index in the tag's dissection (-1 none) and
    // its name as the configuration record spells it.
    int attributeIndex = -1;
    StrStoreW attributeName;

    // What the start-tag and nesting checks keep for the current tag: the
    // matched tag records' positions, the records the containment test
    // refused, whether a forbidden parent refused it, whether a record asks
    // for attributes; the attributes found (once per occurrence, and once
    // each) and those whose value was refused; the count right after
    // dissection.
    IntStoreW matchedTagPositions;
    IntStoreW rejectedTags;
    bool forbiddenParent = false;
    bool noAttributesWarning = false;
    IntStoreW presentAttributes;
    // The attribute records the tag's attributes matched, once each: their
    // programs run for the tag.
    IntStoreW distinctAttributes;
    IntStoreW invalidValueAttributes;
    // What the start tag check reads of each attribute of a tag record's
    // expanded list, kept per tag record for as long as the configuration's
    // generation stays: a tag's list holds some hundred attributes (the
    // global, event handler and ARIA ones), and all but a few are neither on
    // the tag nor required.
    struct ListedAttribute {
        int attribute;
        int position;
        const char16_t *name;
        bool required;
        bool recommended;
        // In a category of the undefined kind: the check warns when it is
        // inactive, whether the tag carries the attribute or not.
        bool undefinedCategory;
        // Of the built-in type: the tag's attributes go unchecked.
        bool builtIn;
    };
    // A tag record's list with what finds its entries fast: the entries by
    // folded name, and those the check visits whatever the tag carries (the
    // required and recommended ones, those of an undefined category and
    // every entry named as one of these, which a missing attribute's
    // stand-in may match). Shared, so that a check keeps its list while a
    // program it runs makes the configuration drop the cached ones.
    struct AttributeListing {
        std::vector<ListedAttribute> entries;
        std::unordered_map<std::u16string, std::vector<int>> byName;
        std::vector<int> alwaysVisited;
        bool anyBuiltIn = false;
        // The list holds the attribute record named "*": the element takes
        // any other attribute whose name has no namespace prefix.
        bool anyOtherAttribute = false;
    };
    GenerationKept<std::unordered_map<int, std::shared_ptr<const AttributeListing>>> listedAttributes;
    const std::shared_ptr<const AttributeListing> &attributesListedFor(int tag);
    bool takesAnyOtherAttribute();
    int dissectedCount = 0;
    // For the document: the tag records whose note was shown.
    IntStoreW shownTagNotes;
    // Categories that trim the suggestions of error 85, set by a built-in
    // program of the configuration.
    IntStoreW suggestionTagCategories;
    IntStoreW suggestionAttributeCategories;
    // Whether the run has reported a value type this build does not know.
    bool unknownValueCodeReported = false;
    // The scheme kind of the document's base URL (a base element's href),
    // against which relative URLs are read.
    url_syntax::BaseKind documentBaseKind = url_syntax::BaseKind::Special;

private:
    // The option words the checks read for every tag and token, read in the
    // private configuration itself: its handle stays locked for the engine's
    // life, and a call through the interface costs more than the test it
    // serves.
    const uint32_t *everyTagOptionWord(int id) const
    {
        if (!privateOptions || privateHandle < 0)
            return nullptr;
        switch (id) {
        case ID_CFG_VALIDATOR_FLAGS40:
        case ID_CFG_VALIDATOR_FLAGS40_WORD: return &privateOptions->validatorFlags;
        case ID_CFG_OUTPUT_FLAGS40:
        case ID_CFG_OUTPUT_FLAGS40_WORD: return &privateOptions->outputFlags;
        case ID_CFG_ENTITY_FLAGS40:
        case ID_CFG_ENTITY_FLAGS40_WORD: return &privateOptions->entityFlags;
        case ID_CFG_VALIDATOR_FLAGS250: return &privateOptions->validatorFlags2;
        default: return nullptr;
        }
    }
    bool optionFlagOnHandle(int id, uint32_t mask);
    uint32_t optionWordOnHandle(int id) const;
    // A marker of collapsed server-side code and whether its option is on.
    struct ServerSideMarker {
        std::u16string_view marker;
        bool on;
    };
    std::array<ServerSideMarker, 4> serverSideMarkers();
    // The options the tokenizer reads, once per token.
    struct TokenOptions {
        bool multiLineQuotes = false;
        bool percents = false;
        bool commentWarnings = false;
        bool allowDoubleQuote = false;
        bool recoverQuotes = false;
        // The document is read as the HTML syntax reads it, whose own
        // errors the loop reports.
        bool htmlSyntax = false;
    };
    TokenOptions readTokenOptions();
    // An error of the HTML syntax (a text of MessageTexts.h) at the location.
    void fileSyntaxError(const char16_t *text, const SpecificLocationW &at, const char16_t *t1 = nullptr,
                         const char16_t *t2 = nullptr);
    // The comment rules of the HTML syntax at a '-' or '>' of an open
    // comment, before the loop's own reading: true when the comment ends
    // here (the loop then reads the '>' again, as the tag's end).
    bool htmlCommentEnds(int at);
    // In the HTML syntax, a CDATA section just read outside SVG and MathML
    // is an error.
    void checkCdataPlace();
    // In an HTML document, a DOCTYPE without a public identifier that is
    // none the configuration recognises is an error (the HTML syntax's
    // DOCTYPE is "<!DOCTYPE html>"; one with a public identifier may be of a
    // DTD of the author's).
    void checkDoctypeSyntax(const StrStoreW &declaration);
    bool fetchLine();
    // The character at pos of the current line, one character marked.
    SpecificLocationW characterLocation(int pos) const;
    // Appends characters first..last of the current line to the token.
    void appendTokenRange(int first, int last);
    // The blank that stands for a line end inside a token.
    void appendLineEnd(int line, int column);
    void setTokenFlag(unsigned index, int value);
    void beginTag(const TokenOptions &options);
    // 1 a tag or CDATA section was read, 0 the document ended inside it, 2
    // it was left unfinished at a '<' that starts the next tag.
    int readTag(const TokenOptions &options);
    // Whether an element that counts came before the current token.
    bool countingElementBefore() const;
    // Runs a program text; false when it failed.
    bool runProgramText(const StrStoreW *program, const void *key, unsigned type);
    // Numbered program 21 for a start tag whose element was reported: its
    // attributes go into the document structure all the same.
    void recordAttributesOfRefusedTag() noexcept;
    bool addTextComponent(int kind, const StrStoreExW &text);
    // The token becomes the text, located at its first character.
    void replaceTokenText(const char16_t *text);
    // The token without its surrounding white space.
    SpecificLocationW tokenLocation() const;
    void checkXmlDeclaration();
    void reportUnclosedElements();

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
    // An HTML5 document, in either syntax.
    bool isHtml5Document() const { return (docTypeFlagWord & 0x40000) != 0; }
    // An HTML5 document in HTML's own syntax (not XHTML5).
    bool usesHtml5Syntax() const { return isHtml5Document() && !isXhtml(); }
    int errorVariant(int number, const char16_t *t1, const char16_t *t2, int n, const SpecificLocationW &location);
    void fileCommentsFirst(const MessageTextEntry &entry);
    void appendNotes(const MessageTextEntry &entry);
    // Whether the message store would let a message of the place go whole
    // (hidden, or beyond a limit with the suppressed list full): its text is
    // then not worth composing.
    bool dropsWhole(MessagePlace place, int id, int statusBits) const;
    // The same for warning number, as its text entry places it.
    bool warningDropsWhole(int number) const;
    // The last warning number warningDropsWhole answered yes for, and how
    // many more times that answer is given without asking.
    static constexpr unsigned kDropsWholeTrusted = 1024;
    mutable int dropsWholeNumber = 0;
    mutable unsigned dropsWholeTrusted = 0;
    // The CSS checker's text of a number it files, in the CSS category;
    // false when the number is not the checker's.
    bool fillCssText(SingleMsgStoreW &message, int number, const MessageArgs &args);
    void appendReferenceAdvice(const char16_t *name);
    bool composeReferenceInAttribute(const char16_t *attribute, const char16_t *reference);
    // The name with every "quot" (any case) made "quo", when it holds "quot".
    static bool mendQuot(const char16_t *name, StrStoreW &mended);

    void reportUnknownValueCode();
    // The start-tag and nesting checks' parts (StartTagCheck.cpp,
    // NestingCheck.cpp).
    bool noElementYet() const;
    void reportSlashMisuse(const char16_t *name, const SpecificLocationW &at);
    void beginIgnoredSection(const StrStoreW &name);
    void addToResultCounter(int index);
    void matchAttributeRecords();
    void collectValidAttributes(IntStoreW &out);
    void reportUnknownAttribute(int index, const IntStoreW &valid);
    void reportInvalidValue(int index);
    void reportValueMessage(int index);

    // The message made by a printer until the store takes it.
    std::unique_ptr<SingleMsgStoreW> unfiled_;
};
