// The numbered built-in programs: check and set-up routines compiled into
// the library that configuration programs (runProgram(n)), the validator and
// a few programs start by number. NumberedPrograms.cpp holds the frame: the
// table of programs, one row per number, the engine test, the program-type
// gate and the runProgram statement; each group of programs lives in a file
// of its own (TextPlacementPrograms.cpp, EmptyContentPrograms.cpp, ...).
//
// A program works on the document state of the interpreter's engine: the
// current tag's dissection, the structure store, the document-type flags and
// the symbol store. It keeps nothing between runs except what it writes
// there. ProgramRun borrows the interpreter, its engine and the run's error
// store for one run.
#pragma once

#include "engine/interpreter/InterpreterW.h"
#include "util/SpecificLocationW.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class InterpreterEngine;
class JXNodeClassW;
class StructureStoreW;
class TagDisClassW;

// The bits of the document-type flag word that the programs test.
enum : int {
    DOCTYPE_STRICT = 0x2,
    DOCTYPE_HTML4 = 0x10,
    DOCTYPE_XHTML = 0x20,
    DOCTYPE_XHTML11 = 0x40,
    DOCTYPE_XHTML10 = 0x80,
    DOCTYPE_NAMES_HTML = 0x100,
    DOCTYPE_XHTML_BASIC = 0x200,
    DOCTYPE_NOT_SEEN = 0x400,
    DOCTYPE_HTML_NOT_XHTML = 0x10000,
    DOCTYPE_HTML5 = 0x40000,
};

class ProgramRun {
public:
    ProgramRun(InterpreterW &interpreter, ErrorStoreW &errors, InterpreterEngine *engine, int flag)
        : in(interpreter), errors(errors), engine(engine), flag(flag)
    {
    }

    InterpreterW &in;
    ErrorStoreW &errors;
    // Null only for the programs that run without an engine.
    InterpreterEngine *engine;
    int flag;

    int docTypeFlags() const;
    bool isHtml5() const { return (docTypeFlags() & DOCTYPE_HTML5) != 0; }

    // The current tag: its name as written (empty when refused or missing),
    // an attribute's index (0 when absent), its dissection record, its value
    // (flags 1 the working value, 2 as written) and its name as written.
    std::u16string tagName();
    int attribute(const char16_t *name);
    // The first of the names (ended by an empty text) that the current tag
    // has: its index, else 0 or less.
    int firstAttributeOf(const char16_t *const *names);
    TagDisClassW *record(int index);
    std::u16string value(int index, int flags = 1);
    std::u16string attributeName(int index);
    // The attribute whose program runs: its index when it was written with
    // an equals sign, else 0.
    int currentAttribute();

    StructureStoreW *structure();
    // The element the end tag being processed has just closed: the last
    // child of the tree's current node, when it is an element.
    const JXNodeClassW *closedElement();

    // Adds 1 to a per-document counter (made at 0) and answers the new value.
    // The programs count under names they spell out: no string is made for
    // one.
    int count(const char16_t *name);
    int count(const std::u16string &name) { return count(name.c_str()); }
    // A string symbol's first value; empty when absent.
    std::u16string symbolText(const char16_t *name);

    // Messages through the message core (kind MSG_..., the message id, no
    // category), without location. At the tag, an element or an attribute,
    // the location is written into the engine's stored location first.
    int file(int kind, const std::u16string &text, uint32_t flags = 1, int id = -1);
    int fileAtTag(int kind, const std::u16string &text, uint32_t flags = 1, int id = -1);
    int fileAtElement(int kind, const JXNodeClassW &element, const std::u16string &text, uint32_t flags = 1,
                      int id = -1);
    // At the element when there is one, otherwise without location.
    int fileAtElementIfAny(int kind, const JXNodeClassW *element, const std::u16string &text, uint32_t flags = 1);
    int fileAtAttribute(int kind, int index, const std::u16string &text, uint32_t flags = 1, int id = -1);
    // At a located text of the document structure (an attribute entry).
    int fileAtLocated(int kind, const StrStoreExW &located, const std::u16string &text, uint32_t flags = 1,
                      int id = -1);
    // At the attribute's value (its name when written without one).
    int fileAtAttributeValue(int kind, int index, const std::u16string &text, uint32_t flags = 1, int id = -1);
    // At a place the program has found.
    int fileAtLocation(int kind, const SpecificLocationW &where, const std::u16string &text, uint32_t flags = 1,
                       int id = -1);
    // At the engine's current text (the token being processed).
    int fileAtCurrentText(int kind, const std::u16string &text, uint32_t flags = 1, int id = -1);
    // Straight into the result's message store (type MSGTYPE_...), at the
    // engine's current text, numbered after the kept messages of its class.
    void fileIntoStore(int type, const std::u16string &text);
    // Whether the result's message store has refused a message at its error
    // or warning limit; whole-document walks stop there.
    bool messageLimitReached();

private:
    int fileAt(int kind, const std::u16string &text, uint32_t flags, int id, SpecificLocationW *location,
               bool stored);
    // At the first character of a located text (a StrStoreExW or a node's
    // JXNodeStringW); without location when there is none or it carries no
    // location data.
    template <class Located>
    int fileAtStartOf(int kind, const Located *located, const std::u16string &text, uint32_t flags, int id);
    SpecificLocationW place_;
};

// The element of a node ("" for none).
std::u16string nodeNameText(const JXNodeClassW &node);
bool nodeNameIs(const JXNodeClassW &node, std::u16string_view name);
// Whether the text holds a character that is not white space.
bool hasNonSpace(std::u16string_view text);
// The text without white space at either end.
std::u16string trimmedText(std::u16string_view text);
bool sameNoCase(std::u16string_view a, std::u16string_view b);
// Where a word first stands in the text, ignoring case; npos when absent.
size_t findNoCase(std::u16string_view text, std::u16string_view word);
// Names quoted and listed: "a" and "b"; "a", "b", and "c".
std::u16string quotedEnumeration(const std::vector<const char16_t *> &names);
// A word list of the programs: names ended by an empty text.
bool inWordList(std::u16string_view name, const char16_t *const *list, bool caseSensitive);

// The programs, by group; each answers the program's result.
namespace numbered_programs {

// Text placement and element nesting.
int textPlacement(ProgramRun &run);            // 1
int blocksInClosedElement(ProgramRun &run);    // 2
int strictInlineChildren(ProgramRun &run);     // 29
int strictBlockChildren(ProgramRun &run);      // 30
int blocksInInlineElements(ProgramRun &run);   // 35

// Empty content and white space.
int emptyClosedElement(ProgramRun &run);       // 23
int voidEndTag(ProgramRun &run);               // 36
int elementsWithoutText(ProgramRun &run);      // 38
int contentWhiteSpace(ProgramRun &run);        // 42

// Attribute values.
int currentValueCheck(ProgramRun &run);        // 4
int mapCoordinates(ProgramRun &run);           // 17
int sizesWithUnits(ProgramRun &run);           // 24
int unterminatedString(ProgramRun &run);       // 26
int formPropertyNames(ProgramRun &run);        // 27
int idNameTokens(ProgramRun &run);             // 40
int widthAndHeight(ProgramRun &run);           // 41
int markupInValue(ProgramRun &run);            // 44

// Tables.
int headerReferences(ProgramRun &run);         // 18
int tableStructure(ProgramRun &run);           // 34

// Document types and HTML5.
int strictTagProgram(ProgramRun &run);         // 8
int strictAttributeProgram(ProgramRun &run);   // 16
int xhtmlAttributeUses(ProgramRun &run);       // 25
int obsoleteElement(ProgramRun &run);          // 60
int obsoleteAttribute(ProgramRun &run);        // 61
int html5Element(ProgramRun &run);             // 62

// Access keys, tab order and heading order.
int accessKeys(ProgramRun &run);               // 19
int tabOrder(ProgramRun &run);                 // 31
int headingOrder(ProgramRun &run);             // 46

// Set-up and bookkeeping.
int attributesIntoStructure(ProgramRun &run);  // 21
int robotsInstructions(ProgramRun &run);       // 22
int attributeCategoryLists(ProgramRun &run);   // 28
int internalLinkTarget(ProgramRun &run);       // 32
int metaRefreshLink(ProgramRun &run);          // 37
int collectedNotes(ProgramRun &run);           // 39
int optionValueLinks(ProgramRun &run);         // 43
int bodyBackgroundColor(ProgramRun &run);      // 51

// HTML5 attributes and values.
int html5Attribute(ProgramRun &run);           // 63
int html5AttributeValue(ProgramRun &run);      // 65

// Content models of HTML5 elements.
int pictureContent(ProgramRun &run);           // 81

// Script elements by their kind.
int scriptAttributes(ProgramRun &run);         // 82
int scriptContent(ProgramRun &run);            // 83
int selectOptions(ProgramRun &run);            // 84
int labelControls(ProgramRun &run);            // 85
int descriptionListGroups(ProgramRun &run);    // 86
int detailsSummary(ProgramRun &run);           // 87
int figureCaption(ProgramRun &run);            // 88
int linkAttributesByRel(ProgramRun &run);      // 89
int headingLevelStep(ProgramRun &run);         // 90
int timeContent(ProgramRun &run);              // 91
int tableModel(ProgramRun &run);               // 92

// Form controls, ID references and numeric ranges.
int labelableId(ProgramRun &run);              // 70
int idReferences(ProgramRun &run);             // 71
int inputAttributesByType(ProgramRun &run);    // 72
int progressValues(ProgramRun &run);           // 73
int meterValues(ProgramRun &run);              // 74
int idUsed(ProgramRun &run);                   // 80

// Links, images and secure content.
int imageSources(ProgramRun &run);             // 76
int layoutTable(ProgramRun &run);              // 77
int styleAndScriptSources(ProgramRun &run);    // 78
int anchorBookkeeping(ProgramRun &run);        // 79
int percentImageSizes(ProgramRun &run);        // 0x4000
int systemColourNames(ProgramRun &run);        // 0x40000
int widthOver100Percent(ProgramRun &run);      // 0x80000
int imageFormats(ProgramRun &run);             // 0x100000

// Restrictions of strict, XHTML 1.1 and XHTML Basic document types.
int elementsNotAllowed(ProgramRun &run);       // 512
int attributesNotAllowed(ProgramRun &run);     // 1024
int eventAttributesNotAllowed(ProgramRun &run); // 2048
int nestedInItself(ProgramRun &run);           // 8192
int nameWithoutId(ProgramRun &run);            // 0x10000
int contentDirectlyInBody(ProgramRun &run);    // 0x20000

// Deprecated attributes, alt and title, inline script and style.
int titleRepeatsAlt(ProgramRun &run);          // 66
int deprecatedAttributes(ProgramRun &run);     // 67
int inlineScriptAndStyle(ProgramRun &run);     // 0x8000

// Built-in defaults and run-level programs.
int builtInDefaults(ProgramRun &run);          // 256
int endOfRunSound(ProgramRun &run);            // 64
int validationMode(ProgramRun &run);           // 128
int optionFlagDescriptions(ProgramRun &run);   // 257

}
