// InterpreterW: runs the programs of the configuration language:
// statements, control flow, integer, string, floating-point and location
// expressions, variables in a symbol store, configuration functions,
// built-ins and template-tool lines. A program runs in its compiled form
// (CompiledProgram.h), made once per text by the program compiler and kept
// by the configuration (CompiledProgramSet.h); the routines that read a
// program's text remain for a text the compiled form cannot follow and for
// the template-tool lines. Language errors go into the caller's ErrorStoreW
// and stop the program; exceptions are rethrown with the exception-site
// markers.
//
// Made with new and deleted by its owner: the validation engine (one per
// job), the configuration store (for its load hook) or the template tool
// (one per line). The engine, the configuration store and the function
// source are borrowed.
#pragma once

#include "engine/interpreter/BuiltInIds.h"
#include "engine/interpreter/CompiledProgramSet.h"
#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/FoldedNameSet.h"
#include "engine/interpreter/InterpreterLimits.h"
#include "engine/interpreter/ParserW.h"
#include "engine/interpreter/TypefaceNames.h"
#include "engine/model/StructureStoreTagRangeClass.h"
#include "engine/model/SymbolValueStoreW.h"
#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"
#include "util/StringArrayStoreW.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace compiled {
struct BlockNode;
struct DoNode;
struct ForNode;
struct FunctionCallNode;
struct FloatExpr;
struct IfNode;
struct IntExpr;
struct IntVar;
struct LocExpr;
struct Outcome;
struct Stmt;
struct StrExpr;
struct StrVar;
struct VarName;
struct WhileNode;
}

class CheckTextSource;
class CompileSource;
class CompiledArgumentTexts;
class ErrorStoreW;
class InterpreterConfiguration;
class InterpreterEngine;
class InterpreterHandleValues;
class JXNodeClassW;
class ProgramCompiler;
class RunSource;
class TagDisClassW;
class TextSource;

// Program types: a program runs with exactly one of these bits.
enum : unsigned {
    PROGRAM_TAG_NAME = 1,
    PROGRAM_END_OF_DOCUMENT = 2,
    PROGRAM_TEXT = 4,
    PROGRAM_DOCUMENT_START = 8,
    PROGRAM_TAG_NAME_CLOSE = 16,
    PROGRAM_ATTRIBUTE = 32,
    PROGRAM_DOCTYPE = 64,
    PROGRAM_XML_DECLARATION = 128,
    PROGRAM_LINK_CHECK = 256,
    PROGRAM_CONFIGURATION_LOAD = 512,
    PROGRAM_ATTRIBUTE_VALUE = 1024,
    PROGRAM_COMMENT = 2048,
    PROGRAM_NESTED_TAG = 4096,
    PROGRAM_USER_FUNCTION = 8192,
};

// Message kinds of the message core, as the language's constants name them.
enum : int {
    MSGBOX_INFORMATION = 1,
    MSGBOX_ERROR = 2,
    MSGBOX_WARNING = 4,
    MSG_WARNING = 8,
    MSG_ERROR = 16,
    MSG_COMMENT = 32,
    MSG_MESSAGE = 64,
    MSGBOX_YESNOQUESTION = 128,
};

// callFunction flags.
enum : unsigned {
    CALL_QUIET_IF_UNDEFINED = 1,
    CALL_KEEP_PROGRAM_TYPE = 2,
};

class InterpreterW {
public:
    InterpreterW();
    InterpreterW(const InterpreterW &) = delete;
    InterpreterW &operator=(const InterpreterW &) = delete;
    ~InterpreterW();

    // Owners' set-up.
    void attachEngine(InterpreterEngine *engine);
    InterpreterEngine *getEngine() const { return engine; }
    void setConfigurationStore(InterpreterConfiguration *store) { cfgStore = store; }
    void setEngineHandle(int handle) { engineHandle = handle; }
    int getEngineHandle() const { return engineHandle; }
    // Where a developer tool's interpreter, which has neither engine nor
    // configuration store, finds its configuration functions.
    void setFunctionSource(const InterpreterConfiguration *source) { functionSource = source; }
    // The program text in which configuration functions are found, with its
    // compiled functions (the configuration's when it is the configuration's
    // text). Setting it forgets the skips remembered in the text it replaces.
    void setFunctionsText(const char16_t *text, unsigned length);
    const StrStoreExW &getFunctionsText() const { return functionsText; }
    SymbolValueStoreW &getSymbols() { return symbols; }
    const SymbolValueStoreW &getSymbols() const { return symbols; }
    int getProgramsRun() const { return runCounters[0]; }
    unsigned getProgramType() const { return programType; }
    ParserW &getParser() { return parser; }
    SpecificLocationW &getContentLocation() { return contentLocation; }
    StrStoreExW &getContentText() { return contentText; }
    SpecificLocationW &getScratchLocation() { return scratchLocation; }
    // Typeface names already reported, and unrecognised ones (the CSS checker
    // adds font-family names to the latter); kept for the interpreter's life.
    FoldedNameSet &getReportedFontList() { return reportedFontList; }
    FoldedNameSet &getTypefaceList() { return typefaceList; }
    // The bounds of runs and the clock that times them; tests shorten the
    // one and drive the other (null: the steady clock).
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void setRunBounds(const interpreter_limits::RunBounds &bounds) { runBounds = bounds; }
    void setClock(Clock newClock) { clock = std::move(newClock); }

    // Program runs.
    void resetForDocument(InterpreterEngine *engine);
    int defineConstants(unsigned flags);
    // Runs a program: its compiled form, found by the text's address when a
    // key says the text is the configuration's own (kept there as long as
    // the configuration is unchanged), else by the text itself.
    void executeProgram(const StrStoreW &program, ErrorStoreW &errors, const void *programKey, unsigned type);
    void executeProgram(StrStoreExW &cursor, ErrorStoreW &errors, const void *programKey, unsigned type);
    void executeCompiled(const compiled::Program &program, ErrorStoreW &errors, unsigned type);
    // Runs a program, and the functions it calls, by reading their text, as
    // a text the compiled form cannot follow is run: what the compiled form
    // is checked against.
    void executeProgramText(const StrStoreW &program, ErrorStoreW &errors, unsigned type);
    // The compiled form of a text run by this interpreter (see
    // executeProgram).
    CompiledProgramSet::ProgramPtr compiledFor(const StrStoreW &program, const void *programKey);
    // The set the configuration keeps its compiled programs in, for this
    // interpreter's runs; null when it keeps none.
    CompiledProgramSet *configurationPrograms() const;
    // Texts compiled for this interpreter alone.
    CompiledProgramSet &ownPrograms() { return ownPrograms_; }
    // The statement loop of a run that reads the program's text.
    void processProgram(StrStoreExW &cursor, ErrorStoreW &errors);
    int refuseProgramType(ErrorStoreW &errors, const char16_t *builtinName);
    bool refuseProgramTypeBool(ErrorStoreW &errors, const char16_t *builtinName);
    // The next text of a word list given as texts ended by an empty text or
    // as a list of StrStoreW; null at the end.
    static const char16_t *nextListText(int &index, const char16_t *const *texts, const PointerArrayManagerW *list,
                                        ErrorStoreW &errors);

    // Statements: 0 after a statement, 1 after "}", 2 at the end of the text.
    int processProgramFunction(StrStoreExW &cursor, ErrorStoreW &errors);
    void processIf(StrStoreExW &cursor, ErrorStoreW &errors);
    void processWhile(StrStoreExW &cursor, ErrorStoreW &errors);
    int processDo(StrStoreExW &cursor, ErrorStoreW &errors);
    void processFor(StrStoreExW &cursor, ErrorStoreW &errors);

    // Expressions.
    int getInteger(StrStoreExW &cursor, ErrorStoreW &errors);
    void getString(StrStoreW &out, StrStoreExW &cursor, ErrorStoreW &errors);
    double getFloat(StrStoreExW &cursor, ErrorStoreW &errors);
    void getLocationExpression(SpecificLocationW &out, StrStoreExW &cursor, ErrorStoreW &errors);
    void getLocationValue(SpecificLocationW &out, ErrorStoreW &errors, int kind, int number);

    // Records an error the compiled form holds (nothing for none).
    static void raise(ErrorStoreW &errors, const compiled::Outcome &outcome);
    // The compiled forms of statements and expressions, run.
    int runStatement(const compiled::Stmt &statement, ErrorStoreW &errors);
    int evalInteger(const compiled::IntExpr &expression, ErrorStoreW &errors);
    void evalString(StrStoreW &out, const compiled::StrExpr &expression, ErrorStoreW &errors);
    double evalFloat(const compiled::FloatExpr &expression, ErrorStoreW &errors);
    void evalLocation(SpecificLocationW &out, const compiled::LocExpr &expression, ErrorStoreW &errors);

    // Variables and configuration functions.
    int processIntVariable(StrStoreExW &cursor, ErrorStoreW &errors);
    void processStringVariable(StrStoreW &out, StrStoreExW &cursor, ErrorStoreW &errors);
    int processFunctionCall(StrStoreExW &cursor, ErrorStoreW &errors);
    int callFunction(ErrorStoreW &errors, const char16_t *name, unsigned flags);

    // Template-tool lines.
    void evaluateTemplateLine(StrStoreW &result, StrStoreExW &cursor, ErrorStoreW &errors);
    void getTemplateString(StrStoreW &result, StrStoreExW &cursor, ErrorStoreW &errors);
    void processFileContents(StrStoreW &result, StrStoreExW &cursor, ErrorStoreW &errors);

    // Cores of the string and list built-ins.
    int addValue(ErrorStoreW &errors, const char16_t *name, const StrStoreW &value, int flags);
    int isValueInArrayRP(ErrorStoreW &errors, const char16_t *name, const char16_t *value, int caseSensitive);
    void convertString(ErrorStoreW &errors, StrStoreW &out, int flags, const StrStoreW &text);
    void convertStringEx(ErrorStoreW &errors, StrStoreW &out, int kind, const StrStoreW &text, int flags);

    // The message core: shows a message box or files a message into the
    // engine's result (kinds MSGBOX_... and MSG_...); flags is the message
    // flag word (bit 1 show, category bits, status bits, option gates). The
    // id and the category are not stored. 1 when a box was shown (for the
    // question: when the answer was Yes) or a message was filed, else 0.
    int addMessage(ErrorStoreW &errors, uint32_t flags, int id, int kind, const char16_t *category,
                   const StrStoreW &text, const SpecificLocationW *location);
    // The category text of a message number: always none.
    int getMessageCategory(int) const { return 0; }
    // Numbered string checks. checkStringExRP reads names (a parsed font
    // list) instead of the text in checks 20 and 21 when flags has bit 2.
    int checkStringRP(ErrorStoreW &errors, int flags, const StrStoreW &text);
    int checkStringExRP(ErrorStoreW &errors, int flags, int number, const StrStoreW *text,
                        const StringArrayStoreW *names);
    // Moves (with remove) or copies the names the family's list holds to the
    // front of found, the last one first; answers how many there were.
    static int collectTypefacesOfFamily(std::vector<std::u16string> &names, TypefaceFamily family,
                                        std::deque<std::u16string> &found, bool remove);
    // Adds "(should this be ...?)" after common misspellings in a list of
    // quoted typeface names.
    static void addTypefaceSpellingHints(StrStoreW &text);

    // Numbered values and flags, tag and attribute queries, sound, random
    // numbers and priority.
    // The library's value exports; without them every read answers as for a
    // bad handle.
    void setHandleValues(InterpreterHandleValues *values) { handleValues = values; }
    // The local clock of getValueInt(100) to (107) and the seed of random
    // (null: the system clock).
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    void setWallClock(WallClock newClock) { wallClock = std::move(newClock); }
    const JXNodeClassW *getContentNode() const { return contentNode; }
    // Gives the engine's configuration store back what the programs of a
    // document changed in it (value type programs and slots, the state
    // bits): those changes hold for the run only. The engine calls it at the
    // end of its run; resetForDocument does it too.
    void restoreConfigurationChanges();

    int getValueInt(ErrorStoreW &errors, int n);
    // Rows that need what is missing leave out as it was.
    void getValueString(ErrorStoreW &errors, StrStoreW &out, int n);
    int setValueInt(ErrorStoreW &errors, int n, int value);
    void setValueString(ErrorStoreW &errors, int n, const StrStoreW &text);
    void setValueStringEx(ErrorStoreW &errors, int set, int a, int b, const StrStoreW &text);
    int setFlag(ErrorStoreW &errors, int flagset, int flag, int value);
    int setFlagEx(ErrorStoreW &errors, int set, int kind, int index, int value);

    // The current tag's records; each core tests its own program types. A
    // text answered is the record's own (null when refused or missing).
    const StrStoreW *getTagName(ErrorStoreW &errors);
    int getAttIndexByName(ErrorStoreW &errors, const char16_t *name);
    const StrStoreW *getAttName(ErrorStoreW &errors, int index);
    const StrStoreW *getAttValue(ErrorStoreW &errors, int index);
    void getAttValueEx(ErrorStoreW &errors, StrStoreW &out, int index, int flags);
    // which 0: the name's location, 1: the value's.
    void getAttLocation(ErrorStoreW &errors, SpecificLocationW &out, int index, int which);
    bool hasAtt(ErrorStoreW &errors, const char16_t *name);
    bool hasAttStartTag(ErrorStoreW &errors, const char16_t *name);
    bool hasAttWithStringValue(ErrorStoreW &errors, const char16_t *name, const StrStoreW &value);
    int hasEqual(ErrorStoreW &errors, int index);
    int isNChildTagRP(ErrorStoreW &errors, int n);
    void getPresentationalAttributeAdvice(ErrorStoreW &errors, StrStoreW &out, const char16_t *attributeName);
    // filter: names ended by an empty text, or null for all.
    void collectPresentationalAdvice(ErrorStoreW &errors, StrStoreW &out, const char16_t *const *filter,
                                     int *firstIndex);

    int playSound(ErrorStoreW &errors, const StrStoreW &file, int flags);
    int random(ErrorStoreW &errors, int n);


    // Tag use and content checks. The word-list cores take their texts in
    // the order of the built-in's arguments, from texts ended by an empty
    // text or from list; checkTagUsedRP with single and no list takes
    // texts[0] as the only name and every other text as empty.
    int checkTagUsedRP(ErrorStoreW &errors, int flags, int count, const char16_t *const *texts,
                       const PointerArrayManagerW *list, bool single);
    // The node walk of checkTagContents mode 1 from node: names[0] is the
    // parent name, the others the child names. index is the position of the
    // listed child last found (flag 0x20); a later match replaces it.
    void checkChildElements(ErrorStoreW &errors, const JXNodeClassW *node, const std::vector<std::u16string> &names,
                            const StrStoreW *text, int flags, int &index);
    void checkStyleRP(ErrorStoreW &errors, int flags);

    // Attribute requirements and open-element ranges. names: texts ended by
    // a null or empty text (checkRangeRP: the tag first).
    int requireOneAttributeRP(ErrorStoreW &errors, int flags, int mode, const char16_t *const *names,
                              const PointerArrayManagerW *list, bool useArray);
    // memos, when given, holds one lookup memo per name (constantNameMemos).
    int checkRangeRP(ErrorStoreW &errors, int flags, int n, const char16_t *const *names,
                     StructureTagRangeMemo *memos = nullptr);
    // The memos of a list of names that never changes (a static table ended
    // by a null or empty text), found by the list's address: the numbered
    // programs ask the store about the same lists for every text, and a memo
    // answers without hashing the name again.
    // A slot of recent lists, by address, answers before the map.
    StructureTagRangeMemo *constantNameMemos(const char16_t *const *names)
    {
        const ConstantNameSlot &slot = constantNameSlots_[constantNameSlotOf(names)];
        return slot.names == names ? slot.memos : rememberConstantNames(names);
    }
    // The tag-range memo of a compiled literal text's slot (its memo field);
    // null for 0 or when the slot's place in the table is another's. Kept by
    // the interpreter, not by the shared program, as jobs on several threads
    // run the same programs. A place once taken stays its slot's until the
    // next document, as a check may hold the memos of several texts at once.
    // Slots are handed out in order, so that one configuration's literal
    // texts fall in distinct places as long as it has fewer than this.
    static constexpr size_t kLiteralMemos = 4096;
    StructureTagRangeMemo *literalMemo(uint32_t slot)
    {
        if (slot == 0)
            return nullptr;
        if (!literalMemos_)
            literalMemos_ = std::make_unique<LiteralMemo[]>(kLiteralMemos);
        LiteralMemo &held = literalMemos_[slot % kLiteralMemos];
        if (held.slot != slot) {
            if (held.slot != 0)
                return nullptr;
            held.slot = slot;
        }
        return &held.memo;
    }
    // checkRangeEx's work; its error stands at the engine's current text.
    int openTagIndexRP(int flags, const char16_t *const *names);

    // Numbered built-in programs (NumberedPrograms.cpp): runs program n and
    // answers its result (0 for a number that selects nothing); flag is read
    // by program 65 only, every other caller passes 0.
    int runProgram(ErrorStoreW &errors, int n, int flag);
    // Program 34's state for one table (TableGrid.h).
    struct prg34datastruct;
    // Token buffers in use.
    int getTokenPoolDepth() const { return tokenPoolDepth; }

    // A built-in's handler by id, after its name was read, reading from the
    // source (BuiltInSources.h).
    template <class S>
    int integerBuiltIn(BuiltInId id, S &source);
    template <class S>
    void stringBuiltIn(BuiltInId id, S &source, StrStoreW &out);
    template <class S>
    void locationBuiltIn(BuiltInId id, S &source, SpecificLocationW &out);
    template <class S>
    double floatBuiltIn(BuiltInId id, S &source);

private:
    friend class PooledToken;
    friend class NestingGuard;
    friend class RunBudgetScope;
    friend class TextSource;
    friend class RunSource;
    friend class CompiledArgumentTexts;
    friend class ProgramCompiler;

    // The handlers of the built-ins, each reading from any source.
    template <class S> int processBeginsWithCase(S &s);
    template <class S> int processBeginsWithNoCase(S &s);
    template <class S> int processMatchCase(S &s);
    template <class S> int processMatchNoCase(S &s);
    template <class S> int processMatchNumber(S &s);
    template <class S> int processStrcmp(S &s);
    template <class S> int processStricmp(S &s);
    template <class S> int processStrncmp(S &s);
    template <class S> int processStrnicmp(S &s);
    template <class S> int processStrlen(S &s);
    template <class S> int processGetStringStartIndex(S &s);
    template <class S> int processAddValue(S &s);
    template <class S> int processIsValueInArray(S &s);
    template <class S> int processHasNoValue(S &s);
    template <class S> int processHasValue(S &s);
    template <class S> int processCheckString(S &s);
    template <class S> int processCheckStringEx(S &s);
    template <class S> int processCheckTagUsed(S &s);
    template <class S> int processCheckTagContents(S &s);
    template <class S> int processCheckTagAttributes(S &s);
    template <class S> int processCheckAttributes(S &s);
    template <class S> int processCheckStyle(S &s);
    template <class S> int processRequireAllAttributes(S &s);
    template <class S> int processRequireOneAttribute(S &s);
    template <class S> int processRunProgram(S &s);
    template <class S> int processRequireMutuallyExclusiveAttributes(S &s);
    template <class S> int processCheckRange(S &s);
    template <class S> int processCheckRangeEx(S &s);
    template <class S> int processCheckVersion(S &s);
    template <class S> int processMessage(S &s);
    template <class S> int processMessageEx(S &s);
    template <class S> int processActivateCategory(S &s);
    template <class S> int processActivateCategories(S &s);
    template <class S> int processIsCatActive(S &s);
    template <class S> int processIsDefined(S &s);
    template <class S> int processUnDefine(S &s);
    template <class S> int processGetValueInt(S &s);
    template <class S> int processIsFlagSet(S &s);
    template <class S> int processSetFlag(S &s);
    template <class S> int processSetFlagEx(S &s);
    template <class S> int processSetInt(S &s);
    template <class S> int processSetValueInt(S &s);
    template <class S> int processSetValueString(S &s);
    template <class S> int processSetValueStringEx(S &s);
    template <class S> int processSetClosed(S &s);
    template <class S> int processSetClosedEx(S &s);
    template <class S> int processSetValidated(S &s);
    template <class S> int processGetNumAttributes(S &s);
    template <class S> int processGetAttIndex(S &s);
    template <class S> int processHasAtt(S &s);
    template <class S> int processHasAttStartTag(S &s);
    template <class S> int processHasAttWithStringValue(S &s);
    template <class S> int processHasEqual(S &s);
    template <class S> int processIsNChildTag(S &s);
    template <class S> int processIsInRange(S &s);
    template <class S> int processPlaySound(S &s);
    template <class S> int processRandom(S &s);
    template <class S> int processSetPriority(S &s);
    template <class S> int processWriteFile(S &s);
    template <class S> int processRunLinkCheckProgramForTags(S &s);
    template <class S> void processGetMessageCategory(S &s, StrStoreW &out);
    template <class S> void processToLower(S &s, StrStoreW &out);
    template <class S> void processToUpper(S &s, StrStoreW &out);
    template <class S> void processToString(S &s, StrStoreW &out);
    template <class S> void processToStringF(S &s, StrStoreW &out);
    template <class S> void processPluralize(S &s, StrStoreW &out);
    template <class S> void processGetMidString(S &s, StrStoreW &out);
    template <class S> void processConvertString(S &s, StrStoreW &out);
    template <class S> void processConvertStringEx(S &s, StrStoreW &out);
    template <class S> void processGetValueString(S &s, StrStoreW &out);
    template <class S> void processGetTagName(S &s, StrStoreW &out);
    template <class S> void processGetAttName(S &s, StrStoreW &out);
    template <class S> void processGetAttValue(S &s, StrStoreW &out);
    template <class S> void processGetAttValueEx(S &s, StrStoreW &out);
    template <class S> void processIsInRangeEx(S &s, StrStoreW &out);
    template <class S> void processGetAttLocation(S &s, SpecificLocationW &out);
    template <class S> void processGetAttValueLocation(S &s, SpecificLocationW &out);
    template <class S> void processGetLocation(S &s, SpecificLocationW &out);
    template <class S> double processGetValueFloat(S &s);

    // A buffer of the pool, empty. What an earlier holder left is neither
    // kept alive nor counted as held: a buffer of a short text's size is
    // emptied in place, a larger one gives its room back.
    StrStoreW &takePoolBuffer()
    {
        if (size_t(tokenPoolDepth) < tokenPool.size()) {
            StrStoreW &buffer = *tokenPool[size_t(tokenPoolDepth)];
            if (buffer.getString() && buffer.getCapacity() <= kLongestKeptPoolBuffer) {
                ++tokenPoolDepth;
                if (buffer.getStringLength())
                    buffer.resetWithLength(1);
                return buffer;
            }
        }
        return takeOtherPoolBuffer();
    }
    StrStoreW &takeOtherPoolBuffer();
    void givePoolBuffer() { --tokenPoolDepth; }
    // The capacity above which setting a short text gives a buffer back.
    static constexpr unsigned kLongestKeptPoolBuffer = 1024;

    // Bounds that keep a hostile program from running, nesting or growing
    // without end.
    // Coarse (a few milliseconds fine): for the run-time bounds.
    std::chrono::steady_clock::time_point now() const;
    // For a time set against a precise reading, like the run's start.
    std::chrono::steady_clock::time_point preciseNow() const;
    void startDocumentBudget();
    void startRunBudget();
    void finishRunBudget();
    // The steps of a run with budget left are counted without a call.
    bool countStep(ErrorStoreW &errors)
    {
        if (documentSpent || (documentBudgeted && documentStepsLeft <= 0) || stepsLeft <= 0)
            return countLastStep(errors);
        if (!withinRunTime(errors))
            return false;
        if (documentBudgeted)
            --documentStepsLeft;
        --stepsLeft;
        return true;
    }
    bool countLastStep(ErrorStoreW &errors);
    // The clock is read only every 64th call, so the other calls are answered
    // here without a call.
    bool withinRunTime(ErrorStoreW &errors)
    {
        return runDepth == 0 || (++timePolls & 63) != 0 || clockWithinRunTime(errors);
    }
    bool clockWithinRunTime(ErrorStoreW &errors);
    bool spendDocumentBudget(ErrorStoreW &errors, std::u16string message);
    bool enterNesting(ErrorStoreW &errors)
    {
        if (nestingDepth >= interpreter_limits::kMaxNestingDepth)
            return refuseNesting(errors);
        ++nestingDepth;
        return true;
    }
    bool refuseNesting(ErrorStoreW &errors);
    void leaveNesting() { --nestingDepth; }
    bool admitArrayIndex(ErrorStoreW &errors, const char16_t *name, int index);
    bool admitText(ErrorStoreW &errors, unsigned long long length);
    // Texts that nested expressions hold across their inner work live in
    // pool buffers, so that this bound sees them.
    bool admitHeldText(ErrorStoreW &errors, const StrStoreW &latest);
    bool admitStore(ErrorStoreW &errors, const char16_t *name, int index, unsigned textLength);

    int getIntegerTerm(StrStoreExW &cursor, ErrorStoreW &errors, StrStoreW &token);
    // The token is read where it stands; nameText is the buffer that holds
    // its text when the name is looked up.
    int namedInteger(StrStoreExW &cursor, ErrorStoreW &errors, const ParserW::TokenView &name, StrStoreW &nameText,
                     bool &found);
    // False, leaving out as it was, when the name names no string here.
    bool namedString(StrStoreW &out, const ParserW::TokenView &name, StrStoreExW &cursor, ErrorStoreW &errors);
    // The compiled forms' parts.
    int evalTerm(const compiled::IntExpr &expression, ErrorStoreW &errors);
    int evalIntVariable(const compiled::IntVar &variable, ErrorStoreW &errors);
    void evalStringVariable(StrStoreW &out, const compiled::StrVar &variable, ErrorStoreW &errors);
    // The variable's name into out; false (with the error recorded) when it
    // cannot be made.
    bool evalVariableName(StrStoreW &out, const compiled::VarName &name, ErrorStoreW &errors, bool integer);
    int runCompiledStatement(const compiled::Stmt &statement, ErrorStoreW &errors);
    int runBlock(const compiled::BlockNode &block, ErrorStoreW &errors);
    int runIf(const compiled::IfNode &node, ErrorStoreW &errors);
    int runWhile(const compiled::WhileNode &node, ErrorStoreW &errors);
    int runDo(const compiled::DoNode &node, ErrorStoreW &errors);
    int runFor(const compiled::ForNode &node, ErrorStoreW &errors);
    int runFunctionCall(const compiled::FunctionCallNode &node, ErrorStoreW &errors);
    void runProgramTree(const compiled::Program &program, ErrorStoreW &errors);
    // The compiled functions of the functions text.
    const compiled::Function *compiledFunction(int position);
    int readIntegerVariable(ErrorStoreW &errors, const StrStoreW &name, int index, int undefinedNumber);
    int storeIntegerVariable(ErrorStoreW &errors, const StrStoreW &name, int index, int value);
    // "++" (delta 1) and "--" (delta -1) on the value at index 0.
    int stepIntegerVariable(ErrorStoreW &errors, const StrStoreW &name, int delta);
    bool storeStringVariable(ErrorStoreW &errors, const StrStoreW &name, int index, const StrStoreW &value);
    int findFunctionPosition(const char16_t *name) const;
    // view: the statement's token as read; buffer: where its text is put
    // when it is needed.
    int dispatchStatement(StrStoreExW &cursor, ErrorStoreW &errors, ParserW::TokenView &view, StrStoreW &buffer);

    template <class S> int listMatch(S &s, int mode);
    template <class S> void changeCase(S &s, StrStoreW &out, bool upper);
    template <class S> void processConversion(S &s, StrStoreW &out, bool extended);
    template <class S> bool readTwoTexts(S &s, const char16_t *context, StrStoreW &first, StrStoreW &second);
    template <class S> int compareStrings(S &s, int mode);
    template <class S> int valueTest(S &s);

    // The text, the optional location and the closing parenthesis of Message
    // and MessageEx, then the core; 0 when reading failed.
    template <class S> int finishMessage(S &s, const char16_t *context, uint32_t flags, int id, int kind);
    void defaultMessageLocation(int kind, SpecificLocationW &out);
    bool messageGateOpen(int word, uint32_t mask) const;

    // A change of a document's program to the engine's configuration store
    // and what it replaced.
    struct ConfigurationChange {
        enum Kind { Slot, Program, State } kind;
        int record;
        int slot;
        int value;
        StrStoreW text;
    };
    int handleFlag(int handle, int id, unsigned mask);
    bool handleString(int handle, int id, StrStoreW &out);
    bool programTypeIn(unsigned mask) const { return (programType & mask) != 0; }
    std::chrono::system_clock::time_point wallNow() const;
    InterpreterConfiguration *storeForSetters();
    void noteConfigurationChange(InterpreterConfiguration *store, ConfigurationChange change);
    // "(" and count integers between commas; false when one failed.
    template <class S> bool readIntegers(S &s, const char16_t *context, int *values, int count);
    TagDisClassW *tagRecord(int index);
    int tagRecordCount();
    JXNodeClassW *currentElementNode();
    void setContentLocationFrom(const StrStoreExW &text);
    int fetchElementText(ErrorStoreW &errors, StrStoreExW &out, unsigned flags, bool trim);
    void documentTypeInWords(StrStoreW &out, int n);
    void alignAdvice(ErrorStoreW &errors, StrStoreW &out, bool textAlign);
    void floatAdvice(ErrorStoreW &errors, StrStoreW &out);
    void doctypeRecognition(StrStoreW &out);
    JXNodeClassW *findEnclosingElement(const char16_t *name, StructureTagRangeMemo *memo = nullptr);
    template <class S> int rangeQuery(S &s, StrStoreW *found);
    template <class S> int readAttributeIndex(S &s, const char16_t *refusal, const char16_t *context, unsigned mask);
    template <class S> void locationQuery(S &s, SpecificLocationW &out, int which);

    template <class S>
    bool readCheckArguments(S &s, const char16_t *context, int &flags, int *number, StrStoreW &text);
    int checkDomainName(const StrStoreW &text);
    int checkEmailList(unsigned flags, const StrStoreW &text);
    int checkCommentHyphens(const StrStoreW &text);
    void markCommentHyphens(const StrStoreW &text, bool atEnd);
    int checkRepeatedWords(const StrStoreW &text);
    int checkDefaultDocument(int flags, const StrStoreW &text);
    int checkCssUnit(const StrStoreW &text);
    int checkInputType(ErrorStoreW &errors, int flags, const StrStoreW &text);
    int checkLinkTypes(const StrStoreW &text);
    int checkWebSafeFont(const StrStoreW &text);
    int checkWebSafeFonts(int flags, const StrStoreW *text, const StringArrayStoreW *names);
    int checkTypefaceFamilies(int flags, const StrStoreW *text, const StringArrayStoreW *names);
    int checkTagUsedCore(ErrorStoreW &errors, int flags, int count, const StrStoreW *text, CheckTextSource &args);
    int requireOneAttributeCore(ErrorStoreW &errors, int flags, int mode, CheckTextSource &names);
    int openTagIndexCore(ErrorStoreW &errors, int flags, CheckTextSource &names);
    // Index of the current tag's first attribute of the name (ignoring
    // case); -1 when it has none or there is no engine.
    int attributeRecordOf(const StrStoreW &name) const;
    int attributeRecordOf(const char16_t *name) const;
    // The checks' messages: the message core's show bit, id -1, kind
    // MSG_ERROR or MSG_WARNING; fileAtCurrentTag places them at the first
    // character of the current tag.
    void fileCheckMessage(ErrorStoreW &errors, int kind, const std::u16string &text,
                          const SpecificLocationW &location);
    void fileAtCurrentTag(ErrorStoreW &errors, int kind, const std::u16string &text);
    // "The \"tag\" element " + requirement + names + ".", about the current tag.
    std::u16string tagRequirementText(const char16_t *requirement, const std::u16string &names);
    // "(" a "," b: the two integers that start several checks' arguments.
    template <class S> bool readTwoIntegers(S &s, const char16_t *context, int &first, int &second);
    void setDetail(const char16_t *name, const StrStoreW &value);
    void setDetail(const char16_t *name, std::u16string_view value);
    void setDetail(const char16_t *name, int value);

    IntStoreW runCounters;
    InterpreterEngine *engine = nullptr;
    ParserW parser;
    int constantsDefined = 0;
    unsigned programType = 0;
    StrStoreExW contentText;
    SpecificLocationW contentLocation;
    StrStoreExW functionsText;
    SpecificLocationW scratchLocation;
    std::unordered_map<const char16_t *const *, std::vector<StructureTagRangeMemo>> constantNameMemos_;
    // The map's memos stay where they are once made: the map is never
    // cleared and a list's memos never grow.
    struct ConstantNameSlot {
        const char16_t *const *names = nullptr;
        StructureTagRangeMemo *memos = nullptr;
    };
    static constexpr size_t kConstantNameSlots = 64;
    static size_t constantNameSlotOf(const char16_t *const *names)
    {
        return (reinterpret_cast<uintptr_t>(names) / sizeof(names)) % kConstantNameSlots;
    }
    StructureTagRangeMemo *rememberConstantNames(const char16_t *const *names);
    struct LiteralMemo {
        uint32_t slot = 0;
        StructureTagRangeMemo memo;
    };
    std::unique_ptr<LiteralMemo[]> literalMemos_;
    std::array<ConstantNameSlot, kConstantNameSlots> constantNameSlots_{};
    // Buffers stay where they are while the pool grows.
    std::vector<std::unique_ptr<StrStoreW>> tokenPool;
    int tokenPoolDepth = 0;
    FoldedNameSet reportedFontList;
    FoldedNameSet typefaceList;
    int engineHandle = -1;
    SymbolValueStoreW symbols;
    InterpreterConfiguration *cfgStore = nullptr;
    const InterpreterConfiguration *functionSource = nullptr;

    // The compiled programs: texts compiled for this interpreter alone, the
    // configuration's found by the address of their text (the key of a run),
    // and the compiled functions of functionsText with the set that holds
    // them.
    CompiledProgramSet ownPrograms_{kOwnProgramsKept};
    static constexpr size_t kOwnProgramsKept = 512;
    struct CachedProgram {
        const char16_t *units = nullptr;
        unsigned length = 0;
        uint64_t generation = 0;
        const CompiledProgramSet *set = nullptr;
        CompiledProgramSet::ProgramPtr program;
    };
    std::unordered_map<const void *, CachedProgram> programCache_;
    static constexpr size_t kCachedProgramsKept = 4096;
    // Bumped where the texts under the keys may have changed (a new
    // document, new constants), so that a key's program is looked up again.
    uint64_t programGeneration_ = 0;
    CompiledProgramSet::ProgramPtr functionsCompiled_;
    CompiledProgramSet *functionsSet_ = nullptr;
    std::unordered_map<int, const compiled::Function *> compiledFunctions_;
    // A program text under the key was replaced.
    void forgetProgram(const void *programKey);
    // A configuration function's body run by reading the functions text.
    int callFunctionByText(ErrorStoreW &errors, int position);
    // The functions text has a part the compiled form cannot follow: its
    // functions are run by reading it.
    bool programReadsFunctions() const;
    // executeProgramText is running.
    bool readingText_ = false;
    // A program run by reading its text.
    void runProgramText(const compiled::Program &program, ErrorStoreW &errors);
    const InterpreterConfiguration *programsConfiguration() const;

    // Numbered values and tag queries: the node whose text a numbered value
    // fetched last (not owned), the library's exports (not owned), the local
    // clock, and the store changes a document's programs made, oldest first,
    // with what was there before, to give back at the end of the run.
    JXNodeClassW *contentNode = nullptr;
    InterpreterHandleValues *handleValues = nullptr;
    WallClock wallClock;
    InterpreterConfiguration *changedStore = nullptr;
    std::vector<ConfigurationChange> configurationChanges;

    // Run bounds: statements left in the current run, when it started and
    // when it must end (the clock is read at every 64th poll), runs in
    // progress, nesting levels and function calls in progress, bytes that
    // programs stored in variables since the last reset.
    interpreter_limits::RunBounds runBounds;
    Clock clock;
    long long stepsLeft = 0;
    std::chrono::steady_clock::time_point runStartedAt;
    std::chrono::steady_clock::time_point runDeadline;
    unsigned timePolls = 0;
    // The budget of all runs of one document, in force from the first
    // resetForDocument on: statements left, time used by finished runs, when
    // the current run spends what is left, and, once spent, the error that
    // said so (no further program of the document runs).
    bool documentBudgeted = false;
    long long documentStepsLeft = 0;
    std::chrono::steady_clock::duration documentTimeUsed{};
    std::chrono::steady_clock::time_point documentDeadline;
    bool documentSpent = false;
    std::u16string documentSpentMessage;
    int runDepth = 0;
    int nestingDepth = 0;
    int callDepth = 0;
    unsigned long long storedBytes = 0;
};

// A token buffer of the interpreter's pool, taken for one routine's work and
// given back on every path.
class PooledToken {
public:
    explicit PooledToken(InterpreterW &interpreter) : interpreter_(interpreter), text_(interpreter.takePoolBuffer()) {}
    PooledToken(const PooledToken &) = delete;
    PooledToken &operator=(const PooledToken &) = delete;
    ~PooledToken() { interpreter_.givePoolBuffer(); }
    StrStoreW &text() { return text_; }

private:
    InterpreterW &interpreter_;
    StrStoreW &text_;
};

// One program run in progress. The outermost starts the run's budget and
// charges its time to the document's; runs inside it share that budget.
class RunBudgetScope {
public:
    explicit RunBudgetScope(InterpreterW &interpreter) : interpreter_(interpreter)
    {
        if (interpreter_.runDepth == 0)
            interpreter_.startRunBudget();
        ++interpreter_.runDepth;
    }
    RunBudgetScope(const RunBudgetScope &) = delete;
    RunBudgetScope &operator=(const RunBudgetScope &) = delete;
    ~RunBudgetScope()
    {
        if (--interpreter_.runDepth == 0)
            interpreter_.finishRunBudget();
    }

private:
    InterpreterW &interpreter_;
};

// One level of nesting, entered for a routine's work; false (with the error
// recorded) when the program is nested too deeply.
class NestingGuard {
public:
    NestingGuard(InterpreterW &interpreter, ErrorStoreW &errors)
        : interpreter_(interpreter), entered_(interpreter.enterNesting(errors))
    {
    }
    NestingGuard(const NestingGuard &) = delete;
    NestingGuard &operator=(const NestingGuard &) = delete;
    ~NestingGuard()
    {
        if (entered_)
            interpreter_.leaveNesting();
    }
    explicit operator bool() const { return entered_; }

private:
    InterpreterW &interpreter_;
    bool entered_;
};
