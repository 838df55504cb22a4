// The frame of the numbered built-in programs: the table of programs, the
// runProgram statement and what every program shares (ProgramRun).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/LanguageText.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/SingleMsgStoreW.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

using namespace numbered_programs;

namespace {

using ProgramBody = int (*)(ProgramRun &);

// Says whether a program can run in an interpreter that has no engine. Engine is the default for a
// row, so a program that does without one has to say so with Nothing.
enum class Needs { Engine, Nothing };

// One row per program, in ascending order of number. typeGate: the program
// type a program is confined to (refused elsewhere with "runProgram(n)"); 0
// for none.
struct NumberedProgram {
    int number;
    ProgramBody body;
    Needs needs = Needs::Engine;
    unsigned typeGate = 0;
};

// The numbers have to rise strictly from row to row: findProgram searches the larger ones by
// halving, and smallNumberRows stops at the first number that is not small. A new program goes in
// at the place of its number, not at the end.
constexpr NumberedProgram kPrograms[] = {
    {1, textPlacement},
    {2, blocksInClosedElement},
    {4, currentValueCheck},
    {8, strictTagProgram, Needs::Engine, PROGRAM_TAG_NAME},
    {16, strictAttributeProgram, Needs::Engine, PROGRAM_ATTRIBUTE},
    {17, mapCoordinates},
    {18, headerReferences},
    {19, accessKeys},
    {21, attributesIntoStructure},
    {22, robotsInstructions},
    {23, emptyClosedElement, Needs::Engine, PROGRAM_TAG_NAME_CLOSE},
    {24, sizesWithUnits},
    {25, xhtmlAttributeUses},
    {26, unterminatedString},
    {27, formPropertyNames},
    {28, attributeCategoryLists},
    {29, strictInlineChildren},
    {30, strictBlockChildren},
    {31, tabOrder},
    {32, internalLinkTarget, Needs::Nothing},
    {34, tableStructure},
    {35, blocksInInlineElements},
    {36, voidEndTag},
    {37, metaRefreshLink},
    {38, elementsWithoutText},
    {39, collectedNotes},
    {40, idNameTokens},
    {41, widthAndHeight},
    {42, contentWhiteSpace},
    {43, optionValueLinks},
    {44, markupInValue},
    {46, headingOrder},
    {51, bodyBackgroundColor},
    {60, obsoleteElement},
    {61, obsoleteAttribute},
    {62, html5Element},
    {63, html5Attribute},
    {64, endOfRunSound},
    {65, html5AttributeValue},
    {66, titleRepeatsAlt},
    {67, deprecatedAttributes},
    {70, labelableId},
    {71, idReferences},
    {72, inputAttributesByType},
    {73, progressValues},
    {74, meterValues},
    {76, imageSources},
    {77, layoutTable},
    {78, styleAndScriptSources},
    {79, anchorBookkeeping},
    {80, idUsed},
    {81, pictureContent},
    {82, scriptAttributes},
    {83, scriptContent},
    {84, selectOptions},
    {85, labelControls},
    {86, descriptionListGroups},
    {87, detailsSummary},
    {88, figureCaption},
    {89, linkAttributesByRel},
    {90, headingLevelStep},
    {91, timeContent},
    {92, tableModel},
    {128, validationMode},
    {256, builtInDefaults, Needs::Nothing},
    {257, optionFlagDescriptions, Needs::Nothing},
    {512, elementsNotAllowed},
    {1024, attributesNotAllowed},
    {2048, eventAttributesNotAllowed},
    {8192, nestedInItself},
    {0x4000, percentImageSizes},
    {0x8000, inlineScriptAndStyle, Needs::Engine, PROGRAM_TAG_NAME_CLOSE},
    {0x10000, nameWithoutId},
    {0x20000, contentDirectlyInBody},
    {0x40000, systemColourNames},
    {0x80000, widthOver100Percent},
    {0x100000, imageFormats},
};

// Compares a row with a bare number, the form std::lower_bound needs to search the table for n
// without building a row for it.
constexpr bool numberedBefore(const NumberedProgram &p, int n)
{
    return p.number < n;
}

// Looks for two neighbouring rows whose numbers do not rise. The test is >=, so a number given
// twice stops the build just as a misplaced one does.
static_assert(std::adjacent_find(std::begin(kPrograms), std::end(kPrograms),
                                 [](const NumberedProgram &a, const NumberedProgram &b) {
                                     return a.number >= b.number;
                                 }) == std::end(kPrograms),
              "the larger numbers are found by a binary search");

// Configuration programs start numbered programs for nearly every tag, most
// of them by a small number: those are found by a table of their rows.
constexpr int kSmallNumbers = 128;

// Turns the start of kPrograms into a table from number to row, worked out at compile time.
// Numbers 1, 2 and 4 are rows 0, 1 and 2, so entry 4 holds 2, while entry 3 keeps -1 because no
// program has that number.
constexpr std::array<int8_t, kSmallNumbers> smallNumberRows()
{
    std::array<int8_t, kSmallNumbers> rows{};
    for (int8_t &row : rows)
        row = -1;
    // Ends at the first number of 128 or more, which is right because the rows ascend. At most 128
    // different numbers lie below that limit, so the row index fits an int8_t.
    for (size_t i = 0; i < std::size(kPrograms) && kPrograms[i].number < kSmallNumbers; ++i)
        rows[size_t(kPrograms[i].number)] = int8_t(i);
    return rows;
}

constexpr std::array<int8_t, kSmallNumbers> kSmallNumberRows = smallNumberRows();

// Gives the row of program n, or null when no program has that number.
const NumberedProgram *findProgram(int n)
{
    // A negative n must not index the table. It goes on to the binary search, which stops at the
    // first row, finds another number there and gives null.
    if (n >= 0 && n < kSmallNumbers) {
        const int row = kSmallNumberRows[size_t(n)];
        return row < 0 ? nullptr : &kPrograms[row];
    }
    auto found = std::lower_bound(std::begin(kPrograms), std::end(kPrograms), n, numberedBefore);
    // lower_bound gives the first row whose number is not below n, which may be a different
    // program: for 300 it stops at 512. Hence the comparison after the search.
    return found == std::end(kPrograms) || found->number != n ? nullptr : found;
}

}

// Returns 0 when the number is unknown or the program needs an engine and there is none, -1 when a
// program with a type gate is refused or meets an earlier error, and otherwise what the program's
// body returns.
int InterpreterW::runProgram(ErrorStoreW &errors, int n, int flag)
{
    const NumberedProgram *program = findProgram(n);
    if (!program || (program->needs == Needs::Engine && !engine))
        return 0;
    // A pending error stops just the programs with a type gate here. The others are started all
    // the same, so their bodies have to look at errors themselves, as accessKeys and tabOrder do.
    if (program->typeGate) {
        if (errors.hasError())
            return -1;
        if (!programTypeIn(program->typeGate)) {
            const std::u16string name = u"runProgram(" + decimalText(n) + u")";
            refuseProgramType(errors, name.c_str());
            return -1;
        }
    }
    // The run object lives for this one call. What a program must remember from tag to tag belongs
    // in the symbol store or the engine, not in ProgramRun.
    ProgramRun run(*this, errors, engine, flag);
    return program->body(run);
}

// Reads a comma-separated list of numbers and starts each program as soon as its number is read:
// runProgram(19, 31) runs 19, then 31, and yields the result of 31. Where S::kRuns is false the
// same code reads the statement without running anything.
template <class S>
int InterpreterW::processRunProgram(S &s)
{
    try {
        const char16_t *context = u" for runProgram()";
        if (!s.open(context))
            return 0;
        int result = 0;
        do {
            const int n = s.integer();
            // The number may be unusable after a failure, so no program is started with it; the
            // result of the program before it in the list, or 0, is returned.
            if (s.failed())
                return result;
            if constexpr (S::kRuns)
                result = runProgram(s.errors(), n, 0);
            // Asked a second time because the program itself may have raised an error; the rest of
            // the list is then left unread and unrun.
            if (s.failed())
                return result;
        } while (s.nextIsComma());
        s.close(context);
        return result;
    } catch (...) {
        rethrowAtSite(u"2011041269");
    }
}

ZEL_INTEGER_BUILTIN(processRunProgram);

// Without an engine the result is 0, the same as an engine with no flag set.
int ProgramRun::docTypeFlags() const
{
    return engine ? engine->docTypeFlags() : 0;
}

// Returns a copy, empty when there is no tag name, so callers can test size and characters without
// a null check.
std::u16string ProgramRun::tagName()
{
    const StrStoreW *name = in.getTagName(errors);
    return name && name->getString() ? std::u16string(name->getString(), name->getStringLength())
                                     : std::u16string();
}

int ProgramRun::attribute(const char16_t *name)
{
    return in.getAttIndexByName(errors, name);
}

// Gives the index of the earliest attribute in the tag that the list names, whatever the order of
// the list: for a tag with class before id and the list id, class, the result is 1. It is -1 when
// none is named.
int ProgramRun::firstAttributeOf(const char16_t *const *names)
{
    // Most tags have no attributes: then no name of the list is among them.
    const TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
    // Record 0 is the tag itself and attributes start at 1, so a count of 1 means a tag without
    // attributes.
    if (!tags || tags->recordCount <= 1 || errors.hasError())
        return -1;
    // The first of the tag's attributes that the list names is the one whose
    // index is the lowest of the names' first indexes: a tag has a few
    // attributes, the lists are long.
    for (int i = 1; i < tags->recordCount; ++i) {
        const TagDisClassW *r = tags->storedRecord(i);
        if (!r)
            continue;
        const std::u16string_view own(r->getString() ? r->getString() : u"", r->getStringLength());
        // The list may end with a null pointer or with an empty string, and a null list names
        // nothing.
        for (const char16_t *const *name = names; name && *name && **name; ++name)
            if (sameNoCase(own, *name))
                return i;
    }
    return -1;
}

// Null for an index outside the tag or without an engine. The filing methods accept that null and
// file the message without the attribute's place.
TagDisClassW *ProgramRun::record(int index)
{
    TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
    return tags && index >= 0 && index < tags->recordCount ? tags->record(index) : nullptr;
}

// Empty text stands both for an empty value and for no value at all; a caller that must tell them
// apart has to check the index first.
std::u16string ProgramRun::value(int index, int flags)
{
    StrStoreW out;
    in.getAttValueEx(errors, out, index, flags);
    return out.getString() ? std::u16string(out.getString(), out.getStringLength()) : std::u16string();
}

std::u16string ProgramRun::attributeName(int index)
{
    const StrStoreW *name = in.getAttName(errors, index);
    return name && name->getString() ? std::u16string(name->getString(), name->getStringLength())
                                     : std::u16string();
}

// The index of the attribute being examined, or 0 when there is none, an error is pending or
// hasEqual does not confirm it. As 0 is the tag's own record, callers can take a positive result
// as a usable attribute.
int ProgramRun::currentAttribute()
{
    const int index = in.getValueInt(errors, 21);
    return index > 0 && !errors.hasError() && in.hasEqual(errors, index) > 0 ? index : 0;
}

StructureStoreW *ProgramRun::structure()
{
    return engine ? engine->structureStore() : nullptr;
}

// Takes the closed element to be the last child of the current node, so it must be asked before
// anything else is appended there. Null when that child is not an element, or when there is no
// child or no structure.
const JXNodeClassW *ProgramRun::closedElement()
{
    StructureStoreW *store = structure();
    const JXNodeClassW *current = store ? store->getCurrentNode() : nullptr;
    const JXNodeClassW *last = current && current->childCount() ? current->childAt(current->childCount() - 1) : nullptr;
    return last && last->getKind() == JXNodeClassW::KindElement ? last : nullptr;
}

// Adds one to a counter in the symbol store and returns the new value. Comparing it with 1 makes
// something happen once per document: the first call gives 1, the next 2. Calling it merely to
// read the counter changes it.
int ProgramRun::count(const char16_t *name)
{
    return in.getSymbols().addToSymbolValue(name, 1, 0, 1);
}

// A symbol that does not exist and one with empty text both give an empty string.
std::u16string ProgramRun::symbolText(const char16_t *name)
{
    const char16_t *text = in.getSymbols().getSymbolValue(name, 0);
    return text ? std::u16string(text) : std::u16string();
}

int ProgramRun::file(int kind, const std::u16string &text, uint32_t flags, int id)
{
    return fileAt(kind, text, flags, id, nullptr, false);
}

// The common end of the file methods, through which their messages reach addMessage. With stored
// true, location must not be null, because it is dereferenced for the engine; file passes null and
// therefore false.
int ProgramRun::fileAt(int kind, const std::u16string &text, uint32_t flags, int id, SpecificLocationW *location,
                       bool stored)
{
    // Set before addMessage is called, so that the engine already holds this message's place while
    // the message is being added.
    if (stored && engine)
        engine->setStoredLocation(*location);
    return in.addMessage(errors, flags, id, kind, nullptr, StrStoreW(text.c_str()), location);
}

// A template because tag records, node names and located texts are different types that share
// hasLocationData and getLocation.
template <class Located>
int ProgramRun::fileAtStartOf(int kind, const Located *located, const std::u16string &text, uint32_t flags, int id)
{
    // place_ is reused from message to message. Without clearing it, a text that has no location
    // would be reported at the place of the message before.
    place_.clear();
    if (located && located->hasLocationData())
        located->getLocation(place_, 0, 1);
    return fileAt(kind, text, flags, id, &place_, true);
}

int ProgramRun::fileAtTag(int kind, const std::u16string &text, uint32_t flags, int id)
{
    return fileAtStartOf(kind, record(0), text, flags, id);
}

// Uses the location kept with the element's name in the structure, so a message can be filed for
// an element other than the current tag.
int ProgramRun::fileAtElement(int kind, const JXNodeClassW &element, const std::u16string &text, uint32_t flags,
                              int id)
{
    return fileAtStartOf(kind, element.getName(), text, flags, id);
}

int ProgramRun::fileAtElementIfAny(int kind, const JXNodeClassW *element, const std::u16string &text, uint32_t flags)
{
    return element ? fileAtElement(kind, *element, text, flags) : file(kind, text, flags);
}

int ProgramRun::fileAtAttribute(int kind, int index, const std::u16string &text, uint32_t flags, int id)
{
    return fileAtStartOf(kind, record(index), text, flags, id);
}

int ProgramRun::fileAtLocated(int kind, const StrStoreExW &located, const std::u16string &text, uint32_t flags,
                              int id)
{
    return fileAtStartOf(kind, &located, text, flags, id);
}

int ProgramRun::fileAtAttributeValue(int kind, int index, const std::u16string &text, uint32_t flags, int id)
{
    in.getAttLocation(errors, place_, index, 1);
    return fileAt(kind, text, flags, id, &place_, true);
}

// Copies the place into place_, since fileAt takes a location it may change; the caller's own
// object stays as it was.
int ProgramRun::fileAtLocation(int kind, const SpecificLocationW &where, const std::u16string &text, uint32_t flags,
                               int id)
{
    place_ = where;
    return fileAt(kind, text, flags, id, &place_, true);
}

// Unlike the methods for tags and attributes, this one passes stored as false and so leaves the
// engine's stored location alone.
int ProgramRun::fileAtCurrentText(int kind, const std::u16string &text, uint32_t flags, int id)
{
    place_.clear();
    const StrStoreExW *current = engine ? engine->currentText() : nullptr;
    if (current && current->hasLocationData())
        current->getLocation(place_);
    return fileAt(kind, text, flags, id, &place_, false);
}

// Builds the message and puts it into the message store directly, without addMessage, so there are
// no flags or id to give. Without a store the text is dropped silently.
void ProgramRun::fileIntoStore(int type, const std::u16string &text)
{
    MsgStoreW *store = engine ? engine->messageStore() : nullptr;
    if (!store)
        return;
    place_.clear();
    const StrStoreExW *current = engine->currentText();
    if (current && current->hasLocationData())
        current->getLocation(place_);
    // Messages are numbered within their class. A type of the error class continues the count of
    // errors, any other type that of warnings: with three errors kept, the next error gets number
    // 4.
    const int kept = messageClassOfType(type) == messageClassOfType(MSGTYPE_ERROR) ? store->getErrorCount()
                                                                                    : store->getWarningCount();
    // The pointer owns the message while its text is prepared, so an exception on the way frees
    // it; release hands it over to the store at the end.
    auto message = std::make_unique<SingleMsgStoreW>(store);
    StrStoreW variant;
    StrStoreW filed(languageText(text.c_str(), variant));
    message->set(&place_, kept + 1, -1, type, &filed);
    store->addMessage(message.release());
}

// Reaching either limit is enough. Without a store there is no limit to reach.
bool ProgramRun::messageLimitReached()
{
    const MsgStoreW *store = engine ? engine->messageStore() : nullptr;
    return store && (store->isErrorLimitReached() || store->isWarningLimitReached());
}

std::u16string nodeNameText(const JXNodeClassW &node)
{
    const JXNodeStringW *name = node.getName();
    return name && name->getString() ? std::u16string(name->getString(), name->getStringLength())
                                     : std::u16string();
}

// A node without a name matches nothing, not even an empty name.
bool nodeNameIs(const JXNodeClassW &node, std::u16string_view name)
{
    const JXNodeStringW *own = node.getName();
    return own && own->getString() && sameNoCase(std::u16string_view(own->getString(), own->getStringLength()), name);
}

bool hasNonSpace(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return !isSpaceW(c); });
}

// Inner white space stays: " a b " has first 1 and last 4 and gives "a b". For a text of nothing
// but spaces, first runs up to last, the second loop does not start and the result is empty.
std::u16string trimmedText(std::u16string_view t)
{
    size_t first = 0;
    size_t last = t.size();
    while (first < last && isSpaceW(t[first]))
        ++first;
    while (last > first && isSpaceW(t[last - 1]))
        --last;
    return std::u16string(t.substr(first, last - first));
}

// Works on counted text, so the views need no terminating null. Different lengths are settled
// without comparing characters.
bool sameNoCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && compareIgnoreCaseCountedW(a.data(), a.size(), b.data(), b.size()) == 0;
}

// Gives the position of the first match or npos. An empty word is found at 0, even in an empty
// text.
size_t findNoCase(std::u16string_view text, std::u16string_view word)
{
    if (word.empty())
        return 0;
    // Units compare alike ignoring case exactly when they fold alike: most
    // places differ in the first unit already.
    const char16_t first = foldCaseW(word[0]);
    // The sum is compared instead of text.size() - word.size(), which would wrap round to a huge
    // number for a word longer than the text. With text "ab" and word "abc", 3 <= 2 fails at once
    // and the result is npos.
    for (size_t i = 0; i + word.size() <= text.size(); ++i)
        if (foldCaseW(text[i]) == first && sameNoCase(text.substr(i, word.size()), word))
            return i;
    return std::u16string_view::npos;
}

// One name gives "a", two give "a" and "b", three give "a", "b", and "c"; an empty list gives
// empty text. The names must not be null.
std::u16string quotedEnumeration(const std::vector<const char16_t *> &names)
{
    std::u16string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i && names.size() == 2)
            out += u" and ";
        else if (i)
            out += i + 1 == names.size() ? u", and " : u", ";
        out += u"\"" + std::u16string(names[i]) + u"\"";
    }
    return out;
}

// The list must end with an empty string, not a null pointer as firstAttributeOf also allows,
// because each entry is dereferenced to find the end. An empty name is therefore never found.
bool inWordList(std::u16string_view name, const char16_t *const *list, bool caseSensitive)
{
    for (; **list; ++list) {
        const std::u16string_view entry(*list);
        if (caseSensitive ? entry == name : sameNoCase(entry, name))
            return true;
    }
    return false;
}
