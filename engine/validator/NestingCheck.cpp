// The nesting check of a start tag: which tag records describe the element,
// whether it may stand where it is, how it ends, and what an element the
// configuration does not know gets; then the start tag's structure
// component and whether its attributes are checked at all.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/DeferredLocation.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// This flag makes checkNesting give each record the verdict 1 before parents are looked at, so an
// element with usable records cannot be refused for its place.
constexpr uint32_t kTagRangeAlwaysValid = 0x80;
constexpr uint32_t kFirstTagAnywhere = 0x1000;
constexpr uint32_t kXmlCompatibility = 0x10000;
constexpr uint32_t kRequireOptionalClosingTags = 0x40;
constexpr uint32_t kColdFusion = 0x200000;
constexpr uint32_t kShowExtendedInfo = 0x200;
constexpr uint32_t kIgnoreTagsWithColons = 0x8000;
constexpr uint32_t kIgnoreTagsInAsp = 0x8000000;
constexpr uint32_t kXhtmlDocument = 0x20;
// This bit is set in callerValue on the nodes that checkFirstTagRange opens for sections the
// document did not write itself.
constexpr int kImpliedNode = 4;
constexpr int kServerTagCounter = 6;
constexpr int kNotOpen = StructureStoreW::kNone;
// "(everywhere)" and "(first tag)".
constexpr int kEverywhereType = 1;
constexpr int kFirstTagType = 2;
// The element names whose records are kept at once: a document of very many
// unknown names cannot make the table grow with it.
constexpr size_t kMaxElementNamesKept = 4096;

// A null text gives false, but the prefix must not be null. The length test comes first, so a text
// shorter than the prefix is no match: "c" does not start with "cf", while "CFoutput" does.
bool startsWithNoCase(const char16_t *text, const char16_t *prefix)
{
    const size_t n = u16len(prefix);
    return text && u16len(text) >= n && compareIgnoreCaseNW(text, prefix, n) == 0;
}

// Parent lists can hold numbers that are no record, such as -1, so numbers read from them pass
// this test before they are used to look up a type or a name.
bool validNumber(int n)
{
    return n >= 0 && n < CfgStoreW::kNumbers;
}

}

// Fills the list with the usable records of the name and sets first to the record found by name,
// or -1 when there is none. Bit 2 of flags empties the list and the match positions beforehand;
// bit 1 files the message and sets the state for an unknown name. A known name can still give an
// empty list, so callers have to test first and the list separately.
void ValEngineClassW::reportUnknownElement(int &first, IntStoreW &list, const char16_t *name, unsigned flags)
{
    try {
        if (flags & 2)
            matchedTagPositions.clear();
        first = -1;
        if (flags & 2)
            list.clear();
        if (cfgStore) {
            const ElementRecords &records = elementRecordsNamed(name);
            first = records.first;
            for (const int record : records.usable)
                list.addInt(record);
        }
        if (!(flags & 1) || first >= 0)
            return;

        // This state is set before the message is decided, so an unknown element gets end tag kind
        // 1 and both marks even when the message is suppressed below.
        endTagKind = 1;
        elementNotRecognized = true;
        elementNotAllowed = true;
        // A name that still holds a server-side marker is not the final element name, so it gets
        // kind 2 and no message about its spelling.
        if (collapsedBlocks > 0 && hasServerSideMarker(name, 2)) {
            endTagKind = 2;
            return;
        }
        SpecificLocationW at;
        if (TagDisClassW *record = tags.storedRecord(0))
            record->getLocation(at);
        // The two options below set this to 0, which suppresses the message by default. The script
        // function still runs and may store another value to have it shown.
        int messageFlags = 1;
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS250, kIgnoreTagsWithColons) && u16chr(name, u':')) {
            tags.flags |= TagDisArrayW::kNameHasColon;
            messageFlags = 0;
        }
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS250, kIgnoreTagsInAsp)) {
            StructureStoreW *structure = result ? result->structure.get() : nullptr;
            JXNodeClassW *node = structure ? structure->getCurrentNode() : nullptr;
            if (node && node->HasAncestorNamed(u"asp:", 1)) {
                tags.flags |= TagDisArrayW::kInsideAsp;
                messageFlags = 0;
            }
        }

        // The symbols pass the message to the script function onUnknownElementMessage, which can
        // alter them. For an element "foo" the unaltered result is: The "foo" element is not a
        // recognized element. Is it misspelled?
        SymbolValueStoreW &symbols = interpreter->getSymbols();
        const std::u16string text = u"The \"" + std::u16string(name) + u"\" element is not a recognized element.";
        symbols.addSymbolValueEx(u"ouem_element", name, 0, 0);
        symbols.addSymbolValueEx(u"ouem_msgtext", text.c_str(), 0, 0);
        symbols.addSymbolValueEx(u"ouem_msgtextprepend", u"", 0, 0);
        symbols.addSymbolValueEx(u"ouem_msgtextappend", u" Is it misspelled?", 0, 0);
        symbols.addSymbolValueEx(u"ouem_msgcat", u"", 0, 0);
        symbols.addSymbolValueEx(u"ouem_msgflags", int32_t(messageFlags), 0, 0);
        symbols.addSymbolValueEx(u"ouem_msgid", int32_t(-1), 0, 0);
        symbols.addSymbolValueEx(u"ouem_msgtype", int32_t(16), 0, 0);

        programErrors = ErrorStoreW();
        interpreter->callFunction(programErrors, u"onUnknownElementMessage", CALL_QUIET_IF_UNDEFINED);
        if (programErrors.hasError())
            reportProgramFailure(460, programErrors, -1, u"onUnknownElementMessage", &at);

        // When the flags cannot be read back as a number, shown becomes -1 and the message is
        // filed. Just a readable 0 holds it back.
        int32_t shown = -1;
        if (!symbols.getSymbolValueInt(&shown, u"ouem_msgflags", 0))
            shown = -1;
        if (shown == 0)
            return;
        // The text is read back from the symbols instead of taken from the local string, because
        // the function may have replaced it. A symbol without a value adds nothing.
        const char16_t *message = symbols.getSymbolValue(u"ouem_msgtext", 0);
        std::u16string full(message ? message : u"");
        if (const char16_t *append = symbols.getSymbolValue(u"ouem_msgtextappend", 0))
            full += append;
        PrintError(445, &at, full.c_str(), nullptr, 0, 0, nullptr);
    } catch (...) {
        rethrowAtSite(u"2011041135");
    }
}

// Merges the allowed parents (list 0) and the forbidden parents (list 1) of several tag records.
// Without clear, the results are added to what the two lists already hold. The numbers are taken
// over untested, so callers must expect entries that are not valid record numbers.
void ValEngineClassW::collectParentLists(const IntStoreW &records, IntStoreW &allowed, IntStoreW &forbidden,
                                         bool clear)
{
    try {
        if (clear) {
            allowed.clear();
            forbidden.clear();
        }
        if (!cfgStore)
            return;
        for (unsigned r = 0; r < records.getCount(); ++r) {
            const int record = records[r];
            if (!validNumber(record))
                continue;
            const int allowedCount = cfgStore->GetListCount(CFG_TABLE_TAGS, 0, record, 0);
            const int forbiddenCount = cfgStore->GetListCount(CFG_TABLE_TAGS, 0, record, 1);
            // One loop runs to the longer of the two counts. With 3 allowed parents and 1
            // forbidden, j = 0 adds to both lists and j = 1 and 2 add to the allowed list alone.
            for (int j = 0; j < std::max(allowedCount, forbiddenCount); ++j) {
                if (j < allowedCount)
                    allowed.addInt(cfgStore->GetListItem(CFG_TABLE_TAGS, 0, record, 0, j));
                if (j < forbiddenCount)
                    forbidden.addInt(cfgStore->GetListItem(CFG_TABLE_TAGS, 0, record, 1, j));
            }
        }
        removeDuplicateRecords(CFG_TABLE_TAGS, -1, allowed, 0);
        removeDuplicateRecords(CFG_TABLE_TAGS, -1, forbidden, 0);
    } catch (...) {
        rethrowAtSite(u"2011041134");
    }
}

// Whether the document has no element yet besides server-side and "jsp:"
// tags (which count in result counter 6).
bool ValEngineClassW::noElementYet() const
{
    // Without a structure, starts is -1, which differs from any count of zero or more, so the
    // answer is false. With 2 start tags of which counter 6 holds 2, it is true.
    const StructureStoreW *structure = result ? result->structure.get() : nullptr;
    const int starts = structure ? structure->getTypeCount(StructureStoreW::KindStartTag) : -1;
    const int uncounted =
        result && result->counters.getCount() > kServerTagCounter ? result->counters[kServerTagCounter] : 0;
    return starts == uncounted;
}

// Whether a parent of the "(everywhere)" or "(first tag)" kind lets the
// element stand where it is.
bool ValEngineClassW::isPseudoParentOpen(const ListedParent &parent)
{
    switch (parent.type) {
    case kEverywhereType: return true;
    case kFirstTagType: return noElementYet() || optionFlag(ID_CFG_VALIDATOR_FLAGS40, kFirstTagAnywhere);
    default: return false;
    }
}

// Looks up the records of an element name once and keeps them for the current generation of the
// configuration. cfgStore must not be null. The returned reference points into the table, which a
// later call may empty, so callers should copy what they need before looking up another name.
const ValEngineClassW::ElementRecords &ValEngineClassW::elementRecordsNamed(const char16_t *name)
{
    auto &kept = elementRecords.of(cfgStore->GetGeneration());
    const std::u16string_view key(name ? name : u"");
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    // A full table is emptied as a whole rather than losing single entries; the names still in use
    // are then looked up again when they next occur.
    if (kept.size() >= kMaxElementNamesKept)
        kept.clear();
    ElementRecords &records = kept.emplace(std::u16string(key), ElementRecords()).first->second;
    records.first = cfgStore->SearchForName(CFG_TABLE_TAGS, 1, name);
    IntStoreW usable;
    int after = -1;
    cfgStore->CollectTagsByName(after, usable, name, true);
    for (unsigned i = 0; i < usable.getCount(); ++i)
        records.usable.push_back(usable[i]);
    return records;
}

// Keeps, for each tag record, its parents together with their type and name, so that checkNesting
// need not ask the configuration again for every start tag. The names are plain pointers and not
// copies, so an entry must not be used beyond the configuration generation it was made for.
const ValEngineClassW::ParentListing &ValEngineClassW::parentsListedFor(int tag)
{
    auto &kept = listedParents.of(cfgStore->GetGeneration());
    auto found = kept.find(tag);
    if (found != kept.end())
        return found->second;
    ParentListing listing;
    for (int list = 0; list < 2; ++list) {
        std::vector<ListedParent> &parents = list == 0 ? listing.allowed : listing.forbidden;
        const int count = cfgStore->GetListCount(CFG_TABLE_TAGS, 0, tag, list);
        for (int j = 0; j < count; ++j) {
            const int parent = cfgStore->GetListItem(CFG_TABLE_TAGS, 0, tag, list, j);
            // A number that is no record stays in the list with type -1 and no name, so neither
            // the pseudo parent test nor the search for open tags picks it.
            if (!validNumber(parent))
                parents.push_back({parent, -1, nullptr});
            else
                parents.push_back(
                    {parent, cfgStore->GetType(CFG_TABLE_TAGS, 0, parent), cfgStore->GetName(CFG_TABLE_TAGS, 0, parent)});
            // Lets checkNesting skip its first loop for a record without an "(everywhere)" or
            // "(first tag)" parent.
            const int type = parents.back().type;
            listing.anyPseudoParent = listing.anyPseudoParent || type == kEverywhereType || type == kFirstTagType;
        }
    }
    return kept.emplace(tag, std::move(listing)).first->second;
}

// For a fragment that begins in the middle of a document, works out which sections would have to
// surround it and opens them in the structure. Returns 0 when no surrounding section is found, 1
// when all were opened and message 216 was filed, and 2 when one could not be opened. The caller
// retries on bit 1, so a 2 leads to the ordinary error.
int ValEngineClassW::checkFirstTagRange(const IntStoreW &allowed)
{
    try {
        StructureStoreW *structure = result ? result->structure.get() : nullptr;
        if (!cfgStore || !structure)
            return 0;
        std::vector<std::u16string> chain;
        IntStoreW parents = allowed;
        // Each round moves one level outward. If the configuration lists tr as the parent of td,
        // then table, body and html, the chain becomes tr, table, body, html, with the innermost
        // first.
        for (;;) {
            const char16_t *chosen = nullptr;
            const char16_t *fallback = nullptr;
            for (unsigned i = 0; i < parents.getCount() && !chosen; ++i) {
                const int parent = parents[i];
                if (!validNumber(parent) || cfgStore->GetType(CFG_TABLE_TAGS, 0, parent) != CFG_TYPE_USER)
                    continue;
                const char16_t *name = cfgStore->GetName(CFG_TABLE_TAGS, 0, parent);
                if (!name)
                    continue;
                // These four names win over any other parent, wherever they stand in the list.
                // Otherwise the first user-type parent whose name does not start with "cf" is
                // taken.
                for (const char16_t *section : {u"body", u"head", u"form", u"html"})
                    if (compareIgnoreCaseW(name, section) == 0)
                        chosen = name;
                if (!fallback && !startsWithNoCase(name, u"cf"))
                    fallback = name;
            }
            if (!chosen)
                chosen = fallback;
            if (!chosen)
                break;
            // Parents can contain each other, as ul and li do. Stopping at a name the chain
            // already has keeps the walk from going round forever.
            const auto known = std::find_if(chain.begin(), chain.end(), [&](const std::u16string &n) {
                return compareIgnoreCaseW(n.c_str(), chosen) == 0;
            });
            if (known != chain.end())
                break;
            // The name goes into the chain before its own parents are looked up, so an outermost
            // element without listed parents, such as html, is still opened.
            chain.emplace_back(chosen);
            IntStoreW records;
            int first = -1;
            // Flag 2 asks for the records without a message about an unknown name. It also empties
            // matchedTagPositions, which checkNesting fills again later.
            reportUnknownElement(first, records, chosen, 2);
            if (records.getCount() == 0)
                break;
            IntStoreW next;
            IntStoreW unused;
            collectParentLists(records, next, unused, true);
            if (next.getCount() == 0)
                break;
            parents = next;
        }
        if (chain.empty())
            return 0;

        std::u16string opened;
        // The chain is walked backwards because the outermost section must be open before the next
        // one can be nested in it. The chain tr, table gives "<table><tr>" here, and the forward
        // walk below gives "</tr></table>".
        for (auto name = chain.rbegin(); name != chain.rend(); ++name) {
            StrStoreExW located(name->c_str());
            if (!structure->openTagRange(&located, -1, 0))
                return 2;
            if (JXNodeClassW *node = structure->getCurrentNode())
                node->callerValue |= kImpliedNode;
            opened += u"<" + *name + u">";
        }
        std::u16string closed;
        for (const std::u16string &name : chain)
            closed += u"</" + name + u">";

        SpecificLocationW at;
        if (TagDisClassW *record = tags.storedRecord(0))
            record->getLocation(at);
        const std::u16string text =
            u"The first tag in the document was out of range. The document has been checked with the assumption "
            u"that a block of HTML that belongs in a " +
            opened + u" ... " + closed + u" section is being validated.";
        ErrorStoreW errors;
        interpreter->addMessage(errors, 1, 216, MSG_MESSAGE, nullptr, StrStoreW(text.c_str()), &at);
        return 1;
    } catch (...) {
        rethrowAtSite(u"2011041136");
    }
}

// Turns the end tag kind of a record into the one that holds for this tag under the options and
// the document type. Kind 0 needs an end tag, 1 leaves it optional and 2 has none. slashMisuse is
// set but not cleared here, so the caller must start it at false.
int ValEngineClassW::effectiveEndTagKind(int kind, bool &slashMisuse)
{
    try {
        const TagDisClassW *name = tags.storedRecord(0);
        const bool emptyElement = name && name->emptyElement;
        // This test comes first, so with XML compatibility a tag written with a slash gets kind 2
        // whatever its record says. For "<div/>" with kind 0 it also sets slashMisuse, which leads
        // to error 314.
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kXmlCompatibility) && emptyElement) {
            if (kind == 0)
                slashMisuse = true;
            return 2;
        }
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kRequireOptionalClosingTags) && kind == 1)
            return 0;
        if (kind != 2)
            return kind;
        // In an XHTML document a tag of kind 2 without a slash, such as "<br>", becomes kind 1, so
        // that a separate end tag is acceptable; "<br/>" stays kind 2.
        return (docTypeFlagWord & kXhtmlDocument) && !emptyElement ? 1 : 2;
    } catch (...) {
        rethrowAtSite(u"2011041139");
    }
}

// Adds the start tag to the structure with the end tag kind and flags found so far, so
// checkNesting has to run first. Returns false when there is no structure or when adding the
// component or setting one of its values fails.
bool ValEngineClassW::addStartTagComponent(TagDisClassW &name)
{
    try {
        StructureStoreW *structure = result ? result->structure.get() : nullptr;
        if (!structure)
            return false;
        StructureNewComponent component;
        component.kind = StructureStoreW::KindStartTag;
        component.name = &name;
        component.firstIndex = StructureStoreW::IntForm;
        component.firstValue = endTagKind;
        component.nodeFlags = int(tags.flags);
        const int index = structure->addNewComponentEx(component);
        if (index == StructureStoreW::kFailed)
            return false;
        // The index is stored before the further values are set, so tagComponent refers to the new
        // component even when a later step returns false.
        tagComponent = index;
        if (structure->setComponentInt(index, StructureStoreW::IntSelfClosing, name.emptyElement ? 1 : 0, 0, 0) !=
            1)
            return false;
        // The mark applies to one element. It is cleared as it is passed on, otherwise the next
        // start tag would be marked as unrecognized too.
        if (elementNotRecognized) {
            elementNotRecognized = false;
            if (structure->setComponentInt(index, StructureStoreW::IntMark, 1, 0, 0) != 1)
                return false;
        }
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041141");
    }
}

// Sets attributesUnchecked when the attributes of this tag are not to be checked; it does not
// reset the flag. It reads matchedTags, so it belongs after checkNesting, and a refused element,
// whose list is empty, can be exempted by the "cf" test alone.
void ValEngineClassW::markUncheckedAttributes()
{
    try {
        if (attributesUnchecked || !cfgStore)
            return;
        const TagDisClassW *name = tags.storedRecord(0);
        if ((engineState & ENGINE_COLDFUSION_UNCHECKED) && name && startsWithNoCase(name->getString(), u"cf")) {
            attributesUnchecked = true;
            return;
        }
        for (unsigned r = 0; r < matchedTags.getCount() && !attributesUnchecked; ++r) {
            const int record = matchedTags[r];
            if (!validNumber(record))
                continue;
            // One matching record with such an entry is enough to exempt the whole tag, even if
            // its other records list their attributes.
            if (attributesListedFor(record)->anyBuiltIn)
                attributesUnchecked = true;
        }
    } catch (...) {
        rethrowAtSite(u"2011041141");
    }
}

// The text of error 314: a slash closes a tag that needs an end tag.
void ValEngineClassW::reportSlashMisuse(const char16_t *name, const SpecificLocationW &at)
{
    // An XHTML document gets the milder wording and the added note; other documents get "must" and
    // "incorrect". With flagNumbers[1] at 3 the XHTML text starts with "[3] ", and a negative
    // number leaves the prefix out.
    const bool xhtml = (docTypeFlagWord & kXhtmlDocument) != 0;
    std::u16string text;
    if (xhtml && flagNumbers[1] >= 0)
        text += u"[" + decimalText(flagNumbers[1]) + u"] ";
    const std::u16string n(name);
    text += u"The \"" + n + u"\" tag " + (xhtml ? u"should" : u"must") +
            u" be closed by using an end tag (like </" + n + u">). It should not be closed by adding a slash to the "
            u"end of the tag (<" + n + u" ... /> is " + (xhtml ? u"not recommended" : u"incorrect") + u").";
    if (xhtml)
        text += u" Note that this may be technically valid according to XML parsers and validators but is not "
                u"allowed according to the XHTML specification, which states that all elements that are not "
                u"declared as EMPTY must have an end tag. It is highly recommended that an end tag be used, which "
                u"should also improve backward compatibility.";
    PrintError(314, &at, text.c_str(), nullptr, 0, 0, nullptr);
}

// The text up to the element's end tag is skipped, not read as markup.
void ValEngineClassW::beginIgnoredSection(const StrStoreW &name)
{
    // A tag closed by its own slash has no content to skip. Starting a section for it would
    // swallow the markup that follows while waiting for an end tag.
    const TagDisClassW *record = tags.storedRecord(0);
    if (!record || record->emptyElement)
        return;
    inIgnoredSection = true;
    ignoredElement = name;
    ignoredStartLine = tagStartLocation.line;
    ignoredSkipLine = currentLocation.line;
    // The comparison is case-sensitive, so "ZELIGNORE" does not count. It is assigned for each
    // section, which also clears the value left by an earlier one.
    zelignoreSection = u16cmp(name.getString(), u"zelignore") == 0;
}

// Decides which records of the element hold at this place. The return value is true on every path;
// the outcome is in matchedTags, rejectedTags, endTagKind, elementNotAllowed and the ignored
// section. Callers start with retry 0; the method calls itself with 1 after checkFirstTagRange has
// opened surrounding sections, and that second pass cannot start a third.
bool ValEngineClassW::checkNesting(int retry)
{
    try {
        rejectedTags.clear();
        noAttributesWarning = false;
        forbiddenParent = false;
        TagDisClassW *record = tags.storedRecord(0);
        if (!record)
            return true;
        // The element name is read from the tag's own record, and copied only
        // when server-side markers must come out of it (or it has no text, or
        // a NUL ends it early): a copy for every start tag costs an allocation.
        const char16_t *written = record->getString() ? record->getString() : u"";
        StrStoreW_NoPreAlloc edited;
        const bool copied = !record->getString() || (collapsedBlocks > 0 && hasServerSideMarker(written, 4)) ||
                            u16len(written) != record->getStringLength();
        if (copied) {
            edited.setString(written);
            if (collapsedBlocks > 0 && hasServerSideMarker(edited.getString(), 4))
                removeServerSideMarkers(edited);
        }
        const StrStoreW &name = copied ? static_cast<const StrStoreW &>(edited) : *record;
        DeferredLocation at(record);
        // This has to happen before parents are looked up, since an element still open here would
        // count as a parent of the new one. The retry leaves it out because the first pass has
        // already done it.
        if (retry == 0 && !isXhtml())
            closeImpliedElements(name.getString());

        int first = -1;
        // The retry passes 1 and so does not clear matchedTags. That works because a retry is
        // reached just when every record was refused, which leaves the list empty.
        reportUnknownElement(first, matchedTags, name.getString(), retry == 1 ? 1 : 3);
        if (first < 0)
            return true;

        elementNotAllowed = false;
        // The name exists in the configuration but no record of it is usable, which gives error 66
        // instead of the message for an unknown name.
        if (matchedTags.getCount() == 0) {
            elementNotRecognized = true;
            PrintError(66, &at.get(), name.getString(), nullptr, 0, 0, nullptr);
            elementNotAllowed = true;
            endTagKind = 1;
            // The number in first came from a search with 1 as its second argument and is read
            // with the same 1, whereas the numbers in matchedTags are read with 0.
            if (cfgStore->GetSlot(CFG_TABLE_TAGS, 1, first, 1) != 0)
                beginIgnoredSection(name);
            return true;
        }

        StructureStoreW *structure = result ? result->structure.get() : nullptr;
        const bool alwaysValid = optionFlag(ID_CFG_VALIDATOR_FLAGS40, kTagRangeAlwaysValid);
        const unsigned mode = optionFlag(ID_CFG_VALIDATOR_FLAGS40, kColdFusion) ? 3 : 1;
        // The innermost open forbidden parent over the refused records, for
        // the reason of error 67.
        int innermostForbidden = kNotOpen;
        std::u16string forbiddenName;
        bool forbiddenIsSelf = false;
        // The records kept move down in place: a list of their own would cost
        // an allocation for every start tag.
        unsigned kept = 0;
        // Each record gets a verdict: 1 keeps it, -1 means a forbidden parent decides, and 0 means
        // no allowed parent was found. Both -1 and 0 refuse the record, but they lead to different
        // reasons in error 67.
        for (unsigned m = 0; m < matchedTags.getCount(); ++m) {
            const int tag = matchedTags[m];
            int verdict = alwaysValid ? 1 : 0;
            const ParentListing &parents = parentsListedFor(tag);
            const int allowedCount = verdict ? 0 : int(parents.allowed.size());
            const int forbiddenCount = verdict ? 0 : int(parents.forbidden.size());
            // Pseudo parents are tried before real ones, and the first that applies decides. At
            // the same position the allowed list goes first, but an open forbidden entry at
            // position 0 beats an allowed one at position 1.
            for (int j = 0; !verdict && parents.anyPseudoParent && j < std::max(allowedCount, forbiddenCount); ++j) {
                if (j < allowedCount && isPseudoParentOpen(parents.allowed[size_t(j)]))
                    verdict = 1;
                else if (j < forbiddenCount && isPseudoParentOpen(parents.forbidden[size_t(j)]))
                    verdict = -1;
            }
            if (!verdict && structure) {
                int bestAllowed = kNotOpen;
                int bestForbidden = kNotOpen;
                const char16_t *bestForbiddenName = nullptr;
                for (int j = 0; j < allowedCount; ++j) {
                    const ListedParent &parent = parents.allowed[size_t(j)];
                    if (parent.type == CFG_TYPE_USER && parent.name)
                        bestAllowed =
                            std::max(bestAllowed, structure->getOpenTagComponent(parent.name, parent.range, mode + 4));
                }
                for (int j = 0; j < forbiddenCount; ++j) {
                    const ListedParent &parent = parents.forbidden[size_t(j)];
                    if (parent.type != CFG_TYPE_USER)
                        continue;
                    const int open =
                        parent.name ? structure->getOpenTagComponent(parent.name, parent.range, mode) : kNotOpen;
                    if (open > bestForbidden) {
                        bestForbidden = open;
                        bestForbiddenName = parent.name;
                    }
                }
                // The larger component index belongs to the tag opened later, so the nearest
                // parent wins. An allowed table at 5 and a forbidden p at 9 give -1; swapped, they
                // give 1. When neither kind is open both values are equal and the verdict stays 0.
                if (bestAllowed >= -1 && bestAllowed > bestForbidden)
                    verdict = 1;
                else if (bestForbidden >= -1 && bestForbidden > bestAllowed)
                    verdict = -1;
                if (verdict == -1 && bestForbidden > innermostForbidden) {
                    innermostForbidden = bestForbidden;
                    forbiddenName = bestForbiddenName ? bestForbiddenName : u"";
                    forbiddenIsSelf = compareIgnoreCaseW(forbiddenName.c_str(), name.getString()) == 0;
                }
            }
            // This is set even if another record of the same element is kept. The reason text
            // below reads it only after all records were refused.
            if (verdict == -1)
                forbiddenParent = true;
            // kept cannot exceed m, so no unread entry is overwritten. With records 10, 11, 12 and
            // 11 refused, the list reads 10, 12, 12 after the loop and is then cut to 10, 12.
            if (verdict == 1)
                matchedTags[kept++] = tag;
            else
                rejectedTags.addInt(tag);
        }
        while (matchedTags.getCount() > kept)
            matchedTags.removeAt(matchedTags.getCount() - 1);

        // The positions are built after the refused records are gone, so entry m of this list
        // belongs to entry m of matchedTags.
        matchedTagPositions.clear();
        for (unsigned m = 0; m < matchedTags.getCount(); ++m)
            matchedTagPositions.addInt(cfgStore->GetPosition(CFG_TABLE_TAGS, matchedTags[m]));
        fileRecordNotes(CFG_TABLE_TAGS, 2, 0, matchedTags, &shownTagNotes);

        if (matchedTags.getCount() > 0) {
            // The first kept record sets the end tag kind, the handling of the text and the slash
            // misuse. The other records are compared with it, and their own slash result is
            // dropped.
            const int firstTag = matchedTags[0];
            bool slashMisuse = false;
            const int firstIgnores = cfgStore->GetSlot(CFG_TABLE_TAGS, 0, firstTag, 1);
            textIgnored = firstIgnores != 0;
            endTagKind = effectiveEndTagKind(cfgStore->GetSlot(CFG_TABLE_TAGS, 0, firstTag, 0), slashMisuse);
            noAttributesWarning = cfgStore->GetSlot(CFG_TABLE_TAGS, 0, firstTag, 3) == 1;
            const int firstKind = endTagKind;
            bool kindsDiffer = false;
            bool ignoringDiffers = false;
            for (unsigned m = 1; m < matchedTags.getCount(); ++m) {
                const int tag = matchedTags[m];
                if (cfgStore->GetSlot(CFG_TABLE_TAGS, 0, tag, 3) == 1)
                    noAttributesWarning = true;
                bool ignored = false;
                const int kind = effectiveEndTagKind(cfgStore->GetSlot(CFG_TABLE_TAGS, 0, tag, 0), ignored);
                // The comparison uses firstKind, since endTagKind changes here. Records that
                // disagree give warning 100 once and the tolerant kind 1: kinds 0 and 2 together
                // make the end tag optional.
                if (!kindsDiffer && kind != firstKind) {
                    kindsDiffer = true;
                    PrintWarningEx(0, 100, nullptr, name.getString(), nullptr, 0, 0);
                    endTagKind = 1;
                }
                // When the records disagree about skipping the text, warning 105 is given once and
                // the text is read as markup.
                if (!ignoringDiffers && cfgStore->GetSlot(CFG_TABLE_TAGS, 0, tag, 1) != firstIgnores) {
                    ignoringDiffers = true;
                    PrintWarningEx(0, 105, nullptr, name.getString(), nullptr, 0, 0);
                    textIgnored = false;
                }
            }
            if (slashMisuse)
                reportSlashMisuse(name.getString(), at.get());
            if (textIgnored)
                beginIgnoredSection(name);
            return true;
        }
        // A refused element still holds its text the way its records say:
        // the style sheet of a misplaced style element is never markup.
        if (rejectedTags.getCount() > 0 && cfgStore->GetSlot(CFG_TABLE_TAGS, 0, rejectedTags[0], 1) != 0)
            beginIgnoredSection(name);

        IntStoreW allowed;
        IntStoreW forbidden;
        collectParentLists(rejectedTags, allowed, forbidden, true);
        // The order matters: checkFirstTagRange opens tags and files a message, so it may run only
        // in the first pass and while the document has no element. Its result 0 or 2 goes on to
        // error 67.
        if (retry == 0 && noElementYet() && (checkFirstTagRange(allowed) & 1))
            return checkNesting(1);

        std::u16string reason;
        // Three wordings exist for a forbidden parent: the element inside itself, as with a form
        // in a form, a named other parent, and a general one for when no name is known, as after a
        // pseudo parent's refusal.
        if (forbiddenParent) {
            if (forbiddenIsSelf)
                reason = u" It is nested in another \"" + forbiddenName + u"\" tag and cannot be nested. Has the "
                         u"previous \"" + forbiddenName + u"\" element been ended with an end tag?";
            else if (!forbiddenName.empty())
                reason = u" It is contained in a \"" + forbiddenName + u"\" tag that cannot contain it.";
            else
                reason = u" It is contained in an element that cannot contain it.";
        } else {
            reason = u" It is not contained in an element that allows its use.";
        }
        if (optionFlag(ID_CFG_OUTPUT_FLAGS40, kShowExtendedInfo)) {
            StrStoreW names;
            // A list that is empty or starts with -1 names no parents, so the sentence is left
            // out.
            if (allowed.getCount() > 0 && allowed[0] != -1) {
                joinRecordNames(CFG_TABLE_TAGS, allowed, names, 0, true);
                reason += u" This element may be contained in " + std::u16string(names.getString()) + u".";
            }
            if (forbiddenParent && forbidden.getCount() > 0 && forbidden[0] != -1) {
                names.setString(u"");
                joinRecordNames(CFG_TABLE_TAGS, forbidden, names, 0, true);
                reason += u" This element may not be contained in " + std::u16string(names.getString()) + u".";
            }
        }
        // Comment 222 is added once at most, when the element could have stood as the first tag,
        // and it is filed before the error it belongs to.
        for (unsigned i = 0; i < allowed.getCount(); ++i) {
            if (validNumber(allowed[i]) && cfgStore->GetType(CFG_TABLE_TAGS, 0, allowed[i]) == kFirstTagType) {
                AddComment(222, nullptr, 0);
                break;
            }
        }
        PrintError(67, &at.get(), name.getString(), reason.c_str(), 0, 0, nullptr);
        // The refused element is still treated as open-ended: kind 1 keeps its end tag optional,
        // so the misplaced start tag does not by itself demand one.
        elementNotAllowed = true;
        endTagKind = 1;
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041133");
    }
}
