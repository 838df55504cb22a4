// The start-tag check: a dissected start tag against the attribute records
// of its element's tag records, with every message of the tag, and the small
// record-list helpers the nesting and value checks share.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/DeferredLocation.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/AttributeValueCodes.h"
#include "engine/validator/MessageTexts.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Checks one dissected start tag: record 0 is the element name, the others its attributes.
// validateTag marks server-side records, lets matchAttributeRecords compare the rest with the
// attribute lists of matchedTags, and then reports from the marks. A record's known and accepted
// flags carry the outcome between these steps, with attributeMessage and valueMessage holding the
// message number. attributesListedFor keeps an element's expanded list for as long as the
// configuration's generation stays the same. The other helpers clean, order and join record lists
// for the message texts.
constexpr uint32_t kColdFusion = 0x200000;
constexpr uint32_t kRequireLowercaseTags = 0x80000;
constexpr uint32_t kRequireAttributeValues = 0x400000;
constexpr uint32_t kShowMissingAttributeWarnings = 0x20;
constexpr uint32_t kShowExtendedInfo = 0x200;
constexpr uint32_t kIgnoreAttributesWithColons = 0x10000000;
constexpr uint32_t kCheckReferencesInValues = 0x20000;
// A bit of docTypeFlagWord, not of an option word; kShowMissingAttributeWarnings has the same
// value but belongs to the output options.
constexpr uint32_t kXhtmlDocument = 0x20;
// resultFigures takes this counter off the number of start tags.
constexpr int kServerTagCounter = 6;
constexpr int kColonAttributeCounter = 8;
constexpr int kDataAttributeCounter = 9;
constexpr int kUnescapedLessThanId = 2010021000;
// Up to this many records a tag's repeated attributes are found by comparing
// their names pairwise.
constexpr int kPairwiseRepeatLimit = 32;

// Record numbers from lists and lookups pass through here before they are used; a negative number
// or one at or past kNumbers is refused.
bool validNumber(int n)
{
    return n >= 0 && n < CfgStoreW::kNumbers;
}

// A null text does not match, but the prefix must not be null, since its length is taken first.
bool startsWithNoCase(const char16_t *text, const char16_t *prefix)
{
    const size_t n = u16len(prefix);
    return text && u16len(text) >= n && compareIgnoreCaseNW(text, prefix, n) == 0;
}

// Gives an empty text in place of null, so callers can compare and concatenate without a test. The
// pointer may belong to the argument and must not outlive its text.
const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

// The key under which names are kept in the maps and sets here: names that differ only in case
// share one key, and null counts as the empty name.
std::u16string folded(const char16_t *text)
{
    return foldedCopyW(text ? text : u"");
}

// Looks at A to Z only, so capitals of other scripts do not count.
bool hasCapitalAToZ(const char16_t *text)
{
    for (; text && *text; ++text)
        if (*text >= u'A' && *text <= u'Z')
            return true;
    return false;
}

SpecificLocationW locationOf(const StrStoreExW &text)
{
    SpecificLocationW at;
    text.getLocation(at);
    return at;
}

}

// Takes a position in the attribute table, not a record number. A built-in category counts as
// active even when the store does not list it so. A category of undefined type gives warning 101
// on each call, which is why matchAttributeRecords calls this for some entries just for the
// warning.
bool ValEngineClassW::isAttributeCategoryActive(int position)
{
    try {
        if (!cfgStore)
            return false;
        const int category = cfgStore->GetCategory(CFG_TABLE_ATTRIBUTES, 1, position);
        if (cfgStore->IsCategoryActive(category))
            return true;
        if (!validNumber(category))
            return false;
        const int type = cfgStore->GetType(CFG_TABLE_CATEGORIES, 0, category);
        if (type == CFG_TYPE_BUILT_IN)
            return true;
        if (type == CFG_CATEGORY_UNDEFINED_TYPE)
            PrintWarningEx(0, 101, nullptr, cfgStore->GetName(CFG_TABLE_ATTRIBUTES, 1, position), nullptr, 0, 0);
        return false;
    } catch (...) {
        rethrowAtSite(u"2011041154");
    }
}

// Prints the text in the given column for those records whose slot holds 1. Records already in
// seen are passed over and new ones added to it, so a caller that keeps the list gets a record's
// note once; with a null seen the note can come again on the next call.
void ValEngineClassW::fileRecordNotes(int table, int slot, int column, const IntStoreW &records, IntStoreW *seen)
{
    try {
        if (!cfgStore)
            return;
        IntStoreW notes;
        for (unsigned i = 0; i < records.getCount(); ++i) {
            const int record = records[i];
            if (!validNumber(record) || cfgStore->GetSlot(table, 0, record, slot) != 1)
                continue;
            const char16_t *text = cfgStore->GetString(table, 0, record, column);
            // A null text ends the collecting, while an empty one skips only its own record.
            if (!text)
                break;
            if (!*text)
                continue;
            if (seen) {
                if (seen->contains(record))
                    continue;
                seen->addInt(record);
            }
            notes.addInt(record);
        }
        if (notes.getCount() == 0)
            return;
        // Different records may share one text; this leaves one of them, so the same note is not
        // printed twice in a call.
        removeDuplicateRecords(table, column, notes, 0);
        for (unsigned i = 0; i < notes.getCount(); ++i) {
            // The text is handed over in messageText, as the call below takes no arguments.
            messageText.setString(cfgStore->GetString(table, 0, notes[i], column));
            NewPrintUsedMessage();
        }
    } catch (...) {
        rethrowAtSite(u"2011041130");
    }
}

// Mode 0 keeps the last record of each name, ignoring case: records 4 "href", 7 "title" and 9
// "HREF" leave 7 and 9. A column of 0 or more compares that column's text instead of the name.
// Mode 1 drops records whose category is among the load-time categories. Another mode leaves the
// list as it is.
bool ValEngineClassW::removeDuplicateRecords(int table, int column, IntStoreW &list, int mode)
{
    try {
        if (!cfgStore)
            return true;
        IntStoreW kept;
        if (mode == 0) {
            // Keeps the last of each name, so the walk goes from the end.
            std::unordered_set<std::u16string> later;
            std::vector<int> reversed;
            for (unsigned i = list.getCount(); i-- > 0;) {
                const int record = list[i];
                const char16_t *key = column < 0 ? cfgStore->GetName(table, 0, record)
                                                 : cfgStore->GetString(table, 0, record, column);
                if (later.insert(folded(key)).second)
                    reversed.push_back(record);
            }
            // The records were collected from the end, so turning them round restores the list's
            // own order.
            for (auto r = reversed.rbegin(); r != reversed.rend(); ++r)
                kept.addInt(*r);
        } else if (mode == 1) {
            const IntStoreW &leftOut = cfgStore->GetLoadTimeCategories();
            for (unsigned i = 0; i < list.getCount(); ++i)
                if (!leftOut.contains(cfgStore->GetCategory(table, 0, list[i])))
                    kept.addInt(list[i]);
        } else {
            return true;
        }
        // The result is built apart and assigned last, because the loops above still read the
        // list.
        list = kept;
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041132");
    }
}

// Appends to target and does not clear it. Two names give "a" and "b", three give "a", "b", and
// "c"; useAnd false puts "or" there. Mode 1 joins the descriptions of value types, without quotes,
// in place of record names.
void ValEngineClassW::joinRecordNames(int table, const IntStoreW &list, StrStoreW &target, int mode, bool useAnd)
{
    try {
        if (!cfgStore)
            return;
        const unsigned count = list.getCount();
        std::u16string out;
        for (unsigned i = 0; i < count; ++i) {
            if (i > 0) {
                if (i + 1 < count)
                    out += u", ";
                else if (count == 2)
                    out += useAnd ? u" and " : u" or ";
                else
                    out += useAnd ? u", and " : u", or ";
            }
            if (mode == 1) {
                out += textOf(*attributeTypeDescription(*cfgStore, list[i]));
                continue;
            }
            const char16_t *name = cfgStore->GetName(table, 0, list[i]);
            out += u"\"" + std::u16string(name ? name : u"") + u"\"";
        }
        target.appendString(out.c_str());
    } catch (...) {
        rethrowAtSite(u"2011041137");
    }
}

// Leaves only the value types worth naming in a message. The first pass drops repeats and learns
// whether a URL type is present, which the second must know before it meets a plain string type. A
// list of string, URL, ignore and URL again ends as the one URL type.
void ValEngineClassW::pruneExpectedValueTypes(IntStoreW &candidates)
{
    try {
        if (!cfgStore)
            return;
        IntStoreW unique;
        bool url = false;
        for (unsigned i = 0; i < candidates.getCount(); ++i) {
            if (unique.contains(candidates[i]))
                continue;
            unique.addInt(candidates[i]);
            const int code = cfgStore->GetType(CFG_TABLE_VALUE_TYPES, 0, candidates[i]);
            url = url || code == VALUE_CODE_URL || code == VALUE_CODE_URL_OR_EMPTY;
        }
        const bool xhtml = (docTypeFlagWord & kXhtmlDocument) != 0;
        candidates.clear();
        for (unsigned i = 0; i < unique.getCount(); ++i) {
            const int code = cfgStore->GetType(CFG_TABLE_VALUE_TYPES, 0, unique[i]);
            // A URL is the narrower answer, so the string and alphanumeric types beside it would
            // tell the reader nothing.
            if (url && (code == VALUE_CODE_STRING || code == VALUE_CODE_ALPHANUMERIC))
                continue;
            if (code == VALUE_CODE_IGNORE || code == VALUE_CODE_CF_HEX_COLOR || code == VALUE_CODE_CF_VARIABLE)
                continue;
            // An XHTML attribute must have a value, so the type without one is not offered there.
            if (xhtml && code == VALUE_CODE_NO_VALUE)
                continue;
            candidates.addInt(unique[i]);
        }
    } catch (...) {
        rethrowAtSite(u"2011041131");
    }
}

// Counts the record itself and the later ones of the same name, not earlier ones: for a name
// standing three times the first place gives 3 and the second 2. An index without a record gives
// 1.
int ValEngineClassW::countDuplicateAttributes(int index)
{
    try {
        const TagDisClassW *record = tags.storedRecord(index);
        if (!record)
            return 1;
        int repeats = 0;
        for (int j = tags.findTagDisByName(textOf(*record), index + 1); j >= 0;
             j = tags.findTagDisByName(textOf(*record), j + 1))
            ++repeats;
        return repeats + 1;
    } catch (...) {
        rethrowAtSite(u"2011041143");
    }
}

// A negative index turns into a large unsigned one and is ignored like any other past the end.
void ValEngineClassW::addToResultCounter(int index)
{
    if (result && unsigned(index) < result->counters.getCount())
        ++result->counters[unsigned(index)];
}

// The attributes the element's records allow, for the suggestions of error
// 85: free of repeats and in the attribute table's order of this run's own
// store.
void ValEngineClassW::collectValidAttributes(IntStoreW &out)
{
    out.clear();
    if (!cfgStore)
        return;
    std::unordered_set<int> seen;
    std::vector<int> found;
    for (unsigned m = 0; m < matchedTags.getCount(); ++m) {
        const int tag = matchedTags[m];
        if (!validNumber(tag))
            continue;
        // The list in column 3 is expanded before it is counted and read below.
        cfgStore->ExpandTagAttributes(0, tag, 0);
        const int tagCategory = cfgStore->GetCategory(CFG_TABLE_TAGS, 0, tag);
        const bool trimmed = suggestionTagCategories.contains(tagCategory);
        const int count = cfgStore->GetListCount(CFG_TABLE_TAGS, 0, tag, 3);
        for (int i = 0; i < count; ++i) {
            const int attribute = cfgStore->GetListItem(CFG_TABLE_TAGS, 0, tag, 3, i);
            if (!validNumber(attribute) || seen.count(attribute))
                continue;
            // "*" stands for the attributes an element takes beyond its list.
            const char16_t *attributeName = cfgStore->GetName(CFG_TABLE_ATTRIBUTES, 0, attribute);
            if (attributeName && u16cmp(attributeName, u"*") == 0)
                continue;
            const int category = cfgStore->GetCategory(CFG_TABLE_ATTRIBUTES, 0, attribute);
            if (!cfgStore->IsCategoryUsable(category))
                continue;
            // Narrows the suggestions: for a tag whose category is in suggestionTagCategories, an
            // attribute of a different category is left out when that category is in
            // suggestionAttributeCategories. Attributes of the tag's own category stay.
            if (trimmed && category != tagCategory && suggestionAttributeCategories.contains(category))
                continue;
            seen.insert(attribute);
            found.push_back(attribute);
        }
    }
    // Sorted before the repeats go, because removeDuplicateRecords keeps the last of each name and
    // so depends on the order.
    std::sort(found.begin(), found.end(), [&](int a, int b) {
        return cfgStore->ComparePositions(CFG_TABLE_ATTRIBUTES, a, b) < 0;
    });
    for (int attribute : found)
        out.addInt(attribute);
    removeDuplicateRecords(CFG_TABLE_ATTRIBUTES, -1, out, 0);
}

// The index must name a stored record. The valid list decides the wording: empty means the element
// takes no attributes, one entry is named outright, and several are listed only with the
// extended-info option.
void ValEngineClassW::reportUnknownAttribute(int index, const IntStoreW &valid)
{
    TagDisClassW &record = *tags.storedRecord(index);
    const std::u16string name(textOf(record));
    std::u16string text = u"The \"" + name + u"\" attribute is not valid for the \"" +
                          textOf(*tags.storedRecord(0)) + u"\" element.";
    if (valid.getCount() == 0) {
        // validateTag sets aside well-formed data attributes before it calls this, so a name that
        // gets here breaks a rule, as "data-Id" with its capital or a bare "data-" does.
        text += u" This tag cannot have any attributes.";
    } else if (startsWithNoCase(name.c_str(), u"data-")) {
        text += u" If this is an HTML5 custom data attribute, then its name should start with \"data-\", have at "
                u"least one character after the hyphen, have a quoted value, be XML compatible, and contain no "
                u"uppercase characters (A-Z).";
    } else {
        // Works on a copy, since the caller reuses the same list for the tag's other unknown
        // attributes.
        IntStoreW suggested = valid;
        removeDuplicateRecords(CFG_TABLE_ATTRIBUTES, -1, suggested, 1);
        StrStoreW names;
        if (suggested.getCount() == 1) {
            joinRecordNames(CFG_TABLE_ATTRIBUTES, suggested, names, 0, true);
            text += u" A valid attribute for this element is " + std::u16string(textOf(names)) + u".";
        } else if (suggested.getCount() > 1 && optionFlag(ID_CFG_OUTPUT_FLAGS40, kShowExtendedInfo)) {
            joinRecordNames(CFG_TABLE_ATTRIBUTES, suggested, names, 0, true);
            text += u" Some valid attributes for this element are: " + std::u16string(textOf(names)) + u".";
        }
    }
    const SpecificLocationW at = locationOf(record);
    PrintError(85, &at, text.c_str(), nullptr, 0, 0, nullptr);
}

// Builds the text of error 86 from up to three parts: what was written, the hint left by the value
// check, and, with the extended-info option, what was expected.
void ValEngineClassW::reportInvalidValue(int index)
{
    TagDisClassW &record = *tags.storedRecord(index);
    const std::u16string name(textOf(record));
    const char16_t *written = textOf(record.getWrittenValue());
    SpecificLocationW at = locationOf(record);
    std::u16string text;
    if (*written) {
        text = u"The \"" + name + u"\" attribute has an invalid attribute value \"" + written + u"\".";
    } else {
        text = u"The \"" + name + u"\" attribute has an empty or missing attribute value.";
        // A quoted but empty value has no characters of its own to mark, so at least two are
        // marked, the width of the quotes.
        if (record.hasValue && record.quoteKind != 0 && at.markedLength < 2)
            at.markedLength = 2;
    }
    // What a microsyntax's test found wrong with the value.
    if (record.hint.getStringLength()) {
        text += u" ";
        text += textOf(record.hint);
    }
    // Pruned as a copy, so the record keeps its full list of candidates.
    IntStoreW candidates = record.candidateTypes;
    pruneExpectedValueTypes(candidates);
    if (optionFlag(ID_CFG_OUTPUT_FLAGS40, kShowExtendedInfo) && candidates.getCount() > 0 && cfgStore) {
        // The boolean text is used only when boolean is the sole type left; beside other types it
        // is listed with them.
        if (candidates.getCount() == 1 &&
            cfgStore->GetType(CFG_TABLE_VALUE_TYPES, 0, candidates[0]) == VALUE_CODE_BOOLEAN) {
            text += u" This is a boolean (true or false) attribute.";
            if (docTypeFlagWord & kXhtmlDocument)
                text += u" Because this appears to be an XHTML type document, use " + name + u"=\"" + name +
                        u"\" to represent true or omit the attribute entirely to represent false. NOTE: Never use "
                        u"the values \"true\", \"false\", \"1\", or \"0\".";
            else
                text += u" The presence of a boolean attribute represents true and absense of the attribute "
                        u"represents false. Setting a value is not necessary, but if a value is set, then it must be "
                        u"an empty string or be a case-insensitive match for the attribute's name. NOTE: Never use "
                        u"the values \"true\" and \"false\".";
        } else {
            StrStoreW descriptions;
            joinRecordNames(CFG_TABLE_VALUE_TYPES, candidates, descriptions, 1, false);
            text += candidates.getCount() == 1 ? u" The expected value is " : u" The expected value is one of the "
                                                                               u"following: ";
            text += textOf(descriptions);
            text += u".";
        }
    }
    PrintError(86, &at, text.c_str(), nullptr, 0, 0, nullptr);
}

// Sends the message number that the value check left in the record. The numbers differ in whether
// they are errors or warnings and in the texts they take, so a new number needs a case here unless
// the default suits it.
void ValEngineClassW::reportValueMessage(int index)
{
    TagDisClassW &record = *tags.storedRecord(index);
    const int number = record.valueMessage;
    const char16_t *name = textOf(record);
    const char16_t *value = textOf(record.getValueText());
    const char16_t *hint = textOf(record.hint);
    // Message 444 takes the hint as its second text; the other numbers that use it take the
    // attribute's name.
    const char16_t *second = number == 444 ? hint : name;
    const SpecificLocationW at = locationOf(record);
    switch (number) {
    case 86: reportInvalidValue(index); return;
    case 132:
    case 133: PrintWarningEx(0, number, &at, value, second, 0, 0); return;
    case 82:
    case 83:
    case 84:
    case 300:
    case 301:
    case 302:
    case 319:
    case 320:
    case 444:
    case 459: PrintError(number, &at, value, second, 0, 0, hint); return;
    case 89: PrintError(89, &at, name, nullptr, 0, 0, nullptr); return;
    default: {
        // A number without a case of its own is reported with a cleared location.
        SpecificLocationW nowhere;
        nowhere.clear();
        PrintError(number, &nowhere, value, name, 0, 0, hint);
    }
    }
}

namespace {

// The tag's attribute records by folded name, so that each attribute of the
// element's long lists is looked up once instead of against every record.
// Names of a length no record has are answered without folding.
class RecordNames {
public:
    void add(const char16_t *name, int index)
    {
        const size_t length = u16len(name);
        // One bit per name length: a name of 4 characters sets bit 4, and lengths of 63 and more
        // share bit 63. A set bit only says that a match is possible; the map decides.
        lengths_ |= uint64_t(1) << std::min<size_t>(length, 63);
        byName_[folded(name)].push_back(index);
    }
    // Gives the indexes of the records with this name, or null when there is none. The pointer
    // leads into the map, and a later add of the same name may change that list, so it must not be
    // walked across an add.
    const std::vector<int> *find(const char16_t *name) const
    {
        if (!name || !(lengths_ & (uint64_t(1) << std::min<size_t>(u16len(name), 63))))
            return nullptr;
        const auto found = byName_.find(folded(name));
        return found == byName_.end() ? nullptr : &found->second;
    }
    // Each folded name once.
    template <typename Visit>
    void forEachName(Visit visit) const
    {
        for (const auto &named : byName_)
            visit(named.first);
    }

private:
    // Indexes into the tag's records, in the order they were added; a repeated attribute has
    // several.
    std::unordered_map<std::u16string, std::vector<int>> byName_;
    uint64_t lengths_ = 0;
};

}

// Answers from the kept listings while the generation stands, and otherwise reads the element's
// list once and files it. The reference leads into that store, so a caller that goes on to run
// checks should hold its own shared pointer. The configuration store must exist.
const std::shared_ptr<const ValEngineClassW::AttributeListing> &ValEngineClassW::attributesListedFor(int tag)
{
    // Expanding a list may itself change the generation.
    if (listedAttributes.generation != cfgStore->GetGeneration())
        cfgStore->ExpandTagAttributes(0, tag, 0);
    const auto &kept = listedAttributes.of(cfgStore->GetGeneration());
    auto found = kept.find(tag);
    if (found != kept.end())
        return found->second;
    cfgStore->ExpandTagAttributes(0, tag, 0);
    auto listing = std::make_shared<AttributeListing>();
    std::vector<ListedAttribute> &listed = listing->entries;
    if (const IntStoreW *list = cfgStore->GetList(CFG_TABLE_TAGS, 0, tag, 3)) {
        for (unsigned i = 0; i < list->getCount(); ++i) {
            const int attribute = (*list)[i];
            if (!validNumber(attribute))
                continue;
            // An attribute without a position in the table is left out, as its category is looked
            // up by position.
            const int position = cfgStore->GetPosition(CFG_TABLE_ATTRIBUTES, attribute);
            if (position < 0)
                continue;
            const int category = cfgStore->GetCategory(CFG_TABLE_ATTRIBUTES, 1, position);
            // Slot 0 holding 3 makes the attribute required and slot 1 holding 1 makes it
            // recommended. The name is kept as a pointer, which is why the entry is not relied on
            // after the generation changes.
            listed.push_back({attribute, position, cfgStore->GetName(CFG_TABLE_ATTRIBUTES, 0, attribute),
                              cfgStore->GetSlot(CFG_TABLE_ATTRIBUTES, 0, attribute, 0) == 3,
                              cfgStore->GetSlot(CFG_TABLE_ATTRIBUTES, 0, attribute, 1) == 1,
                              validNumber(category) && cfgStore->GetType(CFG_TABLE_CATEGORIES, 0, category) ==
                                                           CFG_CATEGORY_UNDEFINED_TYPE,
                              cfgStore->GetType(CFG_TABLE_ATTRIBUTES, 0, attribute) == CFG_TYPE_BUILT_IN});
        }
    }
    // Maps a name to its places in the listing, since the list may hold several records of one
    // name. An entry named "*" is what takesAnyOtherAttribute looks for.
    for (int i = 0; i < int(listed.size()); ++i) {
        listing->byName[folded(listed[i].name)].push_back(i);
        listing->anyBuiltIn = listing->anyBuiltIn || listed[i].builtIn;
        listing->anyOtherAttribute = listing->anyOtherAttribute || u16cmp(listed[i].name, u"*") == 0;
    }
    for (int i = 0; i < int(listed.size()); ++i) {
        const ListedAttribute &entry = listed[i];
        if (entry.required || entry.recommended) {
            // All entries of the name come along, not just the required one: when the attribute is
            // missing, a record is added for it, and later entries of that name must then meet it
            // as carried.
            const std::vector<int> &named = listing->byName[folded(entry.name)];
            listing->alwaysVisited.insert(listing->alwaysVisited.end(), named.begin(), named.end());
        } else if (entry.undefinedCategory) {
            // Needs a visit even when the tag lacks the attribute, because the visit gives the
            // warning about its category.
            listing->alwaysVisited.push_back(i);
        }
    }
    // Restores the list's order and drops places entered more than once, as happens when two
    // entries of one name are both required.
    std::sort(listing->alwaysVisited.begin(), listing->alwaysVisited.end());
    listing->alwaysVisited.erase(std::unique(listing->alwaysVisited.begin(), listing->alwaysVisited.end()),
                                 listing->alwaysVisited.end());
    // An expansion that changed the generation leaves the list to the next
    // call, which reads it again.
    return listedAttributes.of(cfgStore->GetGeneration())[tag] = std::move(listing);
}

// The attributes of the element's records that the tag carries, are missing
// or are not allowed by the active categories.
void ValEngineClassW::matchAttributeRecords()
{
    const TagDisClassW *tagName = tags.storedRecord(0);
    DeferredLocation at(tagName);
    RecordNames records;
    // Starts at 1, since record 0 is the element name.
    for (int k = 1; k < tags.recordCount; ++k)
        records.add(textOf(*tags.storedRecord(k)), k);
    const bool showMissing = optionFlag(ID_CFG_OUTPUT_FLAGS40, kShowMissingAttributeWarnings);
    std::vector<int> visited;
    for (unsigned m = 0; m < matchedTags.getCount(); ++m) {
        const int tag = matchedTags[m];
        if (!validNumber(tag))
            continue;
        // Holds a share of the listing, so that it stays alive if a check below changes the
        // configuration and the kept listings are replaced.
        const std::shared_ptr<const AttributeListing> listing = attributesListedFor(tag);
        const std::vector<ListedAttribute> &listed = listing->entries;
        const uint64_t generation = cfgStore->GetGeneration();
        // Once a program run changes the configuration, the names and
        // slots are read from it again.
        auto visit = [&](const ListedAttribute &entry) {
            // Asked anew at each visit, because checking a value may have changed the
            // configuration since the last one.
            const bool current = cfgStore->GetGeneration() == generation;
            const int attribute = entry.attribute;
            const char16_t *name = current ? entry.name : cfgStore->GetName(CFG_TABLE_ATTRIBUTES, 0, attribute);
            const std::vector<int> *carriedBy = records.find(name);
            const bool carried = carriedBy != nullptr;
            const bool required =
                current ? entry.required : cfgStore->GetSlot(CFG_TABLE_ATTRIBUTES, 0, attribute, 0) == 3;
            const bool recommended =
                showMissing &&
                (current ? entry.recommended : cfgStore->GetSlot(CFG_TABLE_ATTRIBUTES, 0, attribute, 1) == 1);
            if (!carried && !required && !recommended) {
                // Nothing to match or report; only an undefined category
                // has its warning.
                if (entry.undefinedCategory || !current)
                    isAttributeCategoryActive(entry.position);
                return;
            }
            // Asked once per visit and kept, since the call may print a warning.
            const bool active = isAttributeCategoryActive(entry.position);
            if (carriedBy) {
                // An attribute written twice has two records, and both are marked and checked.
                for (const int k : *carriedBy) {
                    TagDisClassW &record = *tags.storedRecord(k);
                    // Records added for missing attributes are not on the tag and stay out of both
                    // lists. presentAttributes may hold an attribute several times,
                    // distinctAttributes only once.
                    if (active && !record.added) {
                        presentAttributes.addInt(attribute);
                        if (!distinctAttributes.contains(attribute))
                            distinctAttributes.addInt(attribute);
                    }
                    // Settled by an earlier entry. A record that is known but not accepted goes
                    // on, so that another entry of the same name, perhaps with other value types,
                    // may still accept its value.
                    if (record.known && record.accepted)
                        continue;
                    if (!active) {
                        // Message 81 is provisional: if a later entry with an active category
                        // makes the record known, validateTag no longer looks at this number.
                        if (!record.known)
                            record.attributeMessage = 81;
                        continue;
                    }
                    record.known = true;
                    // An accepted value is not checked again; only its marker state is settled,
                    // which the check for missing values reads later. Without collapsed blocks
                    // there is no marker to search for.
                    if (record.accepted) {
                        if (collapsedBlocks > 0)
                            record.hasServerSideMarker();
                        else
                            record.setServerMarkerCache(0);
                    } else {
                        checkAttributeValues(k, attribute);
                    }
                    if (!record.accepted)
                        invalidValueAttributes.addInt(attribute);
                }
            }
            if (carried || !active)
                return;
            // Puts a record for the missing attribute behind the last one. It is known and
            // accepted, so the reporting loop passes it quietly, and it lies past dissectedCount,
            // so the loops over the written attributes do not see it.
            TagDisClassW &added = *tags.record(tags.recordCount);
            added.reset();
            added.StrStoreExW::reset(0);
            added.setString(name);
            added.known = added.accepted = added.added = true;
            // Entered under the index it is about to have, before the count goes up. Another
            // matched tag listing the same attribute then finds it carried and does not report it
            // again.
            records.add(name, tags.recordCount);
            ++tags.recordCount;
            // An attribute that is both required and recommended gets only the error.
            if (required)
                PrintError(79, &at.get(), textOf(*tagName), name, 0, 0, nullptr);
            else
                PrintWarningEx(0, 107, &at.get(), textOf(*tagName), name, 0, 0);
        };
        // While the configuration stays, an entry neither carried nor among
        // those always visited has nothing to do: only these are visited, in
        // the list's order.
        visited = listing->alwaysVisited;
        records.forEachName([&](const std::u16string &name) {
            const auto named = listing->byName.find(name);
            if (named != listing->byName.end())
                visited.insert(visited.end(), named->second.begin(), named->second.end());
        });
        std::sort(visited.begin(), visited.end());
        visited.erase(std::unique(visited.begin(), visited.end()), visited.end());
        size_t rest = 0;
        for (const int i : visited) {
            if (cfgStore->GetGeneration() != generation)
                break;
            visit(listed[size_t(i)]);
            // The first entry not yet reached. If the visit to entry 4 changes the generation, the
            // loop stops with 5 here.
            rest = size_t(i) + 1;
        }
        // After a change an entry that had nothing to do may have become required, so everything
        // from there on is visited, not just the selection.
        if (cfgStore->GetGeneration() != generation)
            for (size_t i = rest; i < listed.size(); ++i)
                visit(listed[i]);
    }
}

// Whether a record of the element takes any attribute without a namespace
// prefix (embed: its attributes are the plugin's parameters).
bool ValEngineClassW::takesAnyOtherAttribute()
{
    for (unsigned m = 0; m < matchedTags.getCount(); ++m)
        if (validNumber(matchedTags[m]) && attributesListedFor(matchedTags[m])->anyOtherAttribute)
            return true;
    return false;
}

// Runs in a fixed order: dissect, first programs, marking, matching, second programs, then the
// reports. It returns false only when the dissection refuses the tag; errors found in the tag
// still give true.
bool ValEngineClassW::validateTag()
{
    try {
        presentAttributes.clear();
        invalidValueAttributes.clear();
        if (!dissectTag(0, 1))
            return false;
        runTagPrograms(1);
        // Taken before matching adds records for missing attributes. Loops up to dissectedCount
        // see what was written, loops up to tags.recordCount see the added ones too.
        dissectedCount = tags.recordCount;
        tags.secondBound = dissectedCount;
        if (dissectedCount == 0)
            return true;
        TagDisClassW &tagName = *tags.storedRecord(0);
        const char16_t *tag = textOf(tagName);
        // A single record is the element name alone, a tag without attributes.
        if (noAttributesWarning && dissectedCount == 1) {
            const SpecificLocationW tagAt = locationOf(tagName);
            PrintWarningEx(0, 108, &tagAt, tag, nullptr, 0, 0);
        }

        // Set when the element name itself starts with a marker; all attributes of such a tag then
        // count as server-side too.
        bool serverTag = false;
        for (int i = 0; i < dissectedCount; ++i) {
            TagDisClassW &record = *tags.storedRecord(i);
            bool server = serverTag;
            if (collapsedBlocks > 0 && hasServerSideMarker(textOf(record), 2)) {
                server = true;
                record.accepted = true;
                record.setServerMarkerCache(1);
            }
            if (server) {
                record.known = record.accepted = true;
                if (i == 0) {
                    addToResultCounter(kServerTagCounter);
                    serverTag = true;
                }
                continue;
            }
            if (i == 0) {
                // Counted like a server tag, but its attributes are still checked.
                if (startsWithNoCase(textOf(record), u"jsp:"))
                    addToResultCounter(kServerTagCounter);
                continue;
            }
            const char16_t *name = textOf(record);
            // Only a mark for now: an attribute with a colon that the element's records list is
            // matched like the others, and the mark matters only if it stays unknown.
            if (optionFlag(ID_CFG_VALIDATOR_FLAGS250, kIgnoreAttributesWithColons) && u16chr(name, u':'))
                record.setFlags(TagDisClassW::kColonIgnored, true);
            // HTML5's own syntax lets a data attribute go unquoted or
            // without a value, as any attribute may.
            const bool html5Syntax = usesHtml5Syntax();
            // "data-id" qualifies; "data-" has nothing after the hyphen and "data-Id" has a
            // capital. Outside HTML5 syntax the value must also be present and quoted. Like the
            // colon mark, this is read only for unknown attributes.
            if (u16ncmp(name, u"data-", 5) == 0 && u16len(name) > 5 && !hasCapitalAToZ(name) &&
                (html5Syntax || (record.hasValue && record.quoteKind != 0)))
                record.setFlags(TagDisClassW::kStartTagNote, true);
            // The token loop reports the other characters an unquoted value
            // may not hold (quotation marks, '=', '<').
            if (html5Syntax && docKind == DOCUMENT_KIND_HTML && record.hasValue && record.quoteKind == 0 &&
                record.getWrittenValue().containsChar(u'`')) {
                SpecificLocationW at;
                if (record.getWrittenValue().hasLocationData())
                    record.getWrittenValue().getLocation(at, 0, 3);
                fileSyntaxError(message_texts::kSyntaxUnquotedValue, at);
            }
        }

        distinctAttributes.clear();
        matchedValueTypes.clear();
        if (!elementNotAllowed && !attributesUnchecked && cfgStore)
            matchAttributeRecords();

        if (!attributesUnchecked) {
            runTagPrograms(2);
            // Comes after the second programs and uses the lists that matching filled. With no
            // seen list, the notes are printed anew for each tag.
            fileRecordNotes(CFG_TABLE_ATTRIBUTES, 2, 0, presentAttributes, nullptr);
            fileRecordNotes(CFG_TABLE_ATTRIBUTES, 3, 1, invalidValueAttributes, nullptr);
        }

        const bool coldFusionTag = optionFlag(ID_CFG_VALIDATOR_FLAGS40, kColdFusion) && startsWithNoCase(tag, u"cf");
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kRequireLowercaseTags) && !startsWithNoCase(tag, u"jsp:") &&
            !coldFusionTag && !(tags.flags & (TagDisArrayW::kNameHasColon | TagDisArrayW::kInsideAsp))) {
            // When the attributes are not checked, only the element name has to keep the lowercase
            // rule.
            const int last = elementNotAllowed || attributesUnchecked ? 1 : dissectedCount;
            for (int i = 0; i < last; ++i) {
                TagDisClassW &record = *tags.storedRecord(i);
                if (record.getFlagWord() & TagDisClassW::kNoCaseRule)
                    continue;
                if (hasUppercaseOutsideMarkers(textOf(record))) {
                    const SpecificLocationW at = locationOf(record);
                    PrintError(315, &at, textOf(record), nullptr, 0, 0, nullptr);
                }
            }
        }
        if (elementNotAllowed || attributesUnchecked)
            return true;

        std::optional<IntStoreW> validAttributes;
        for (int i = 1; i < tags.recordCount; ++i) {
            TagDisClassW &record = *tags.storedRecord(i);
            if (record.known) {
                if (!record.accepted)
                    reportValueMessage(i);
                continue;
            }
            // A number other than 85, such as the 81 set during matching for an inactive category,
            // is reported as it stands. Only 85 goes through the exceptions below.
            if (record.attributeMessage != 85) {
                const SpecificLocationW at = locationOf(record);
                PrintError(record.attributeMessage, &at, textOf(record), tag, 0, 0, nullptr);
                continue;
            }
            if (record.getFlagWord() & TagDisClassW::kColonIgnored) {
                addToResultCounter(kColonAttributeCounter);
                continue;
            }
            if (record.getFlagWord() & TagDisClassW::kStartTagNote) {
                addToResultCounter(kDataAttributeCounter);
                continue;
            }
            // Names with a colon are not covered by "*", so they go on to be reported.
            if (!u16chr(textOf(record), u':') && takesAnyOtherAttribute())
                continue;
            // A lone slash as the last record gets comment 227 as well as the error that may
            // follow.
            if (i == tags.recordCount - 1 && u16cmp(textOf(record), u"/") == 0)
                AddComment(227, nullptr, 0);
            // Past the error limit the message would only be let go, and a
            // tag of a million unknown attributes would build each.
            if (getMessageStore() && getMessageStore()->isErrorLimitReached())
                continue;
            // Built once per tag, however many of its attributes are unknown.
            if (!validAttributes) {
                validAttributes.emplace();
                collectValidAttributes(*validAttributes);
            }
            reportUnknownAttribute(i, *validAttributes);
        }

        if (optionFlag(ID_CFG_ENTITY_FLAGS40, kCheckReferencesInValues)) {
            for (int i = 0; i < dissectedCount; ++i) {
                TagDisClassW &record = *tags.storedRecord(i);
                if (record.getDecodeResult() <= 0)
                    continue;
                const PointerArrayManagerW *references = record.getReferences();
                // Without recorded references there is no exact place to point at, so one warning
                // is given at the attribute itself; otherwise there is one per reference.
                if (!references || references->getCount() == 0) {
                    const SpecificLocationW at = locationOf(record);
                    PrintWarningEx(0, 112, &at, textOf(record), nullptr, 0, 0);
                    continue;
                }
                for (unsigned r = 0; r < references->getCount(); ++r) {
                    const auto *at = static_cast<const SpecificLocationW *>(references->getPointer(r));
                    const char16_t *written = at && at->text ? textOf(*at->text) : nullptr;
                    // "&lang=ar" in an HTML5 address is text, as "&" is.
                    if (written && written[0] == u'&' && !u16chr(written, u';') && ampersandIsHtml5Text(written + 1))
                        continue;
                    PrintWarningEx(0, 112, at, textOf(record), written, 0, 0);
                }
            }
        }

        if (docTypeFlagWord & kXhtmlDocument) {
            for (int i = 0; i < dissectedCount; ++i) {
                const StrStoreExW &written = tags.storedRecord(i)->getWrittenValue();
                const char16_t *text = textOf(written);
                const char16_t *less = u16chr(text, u'<');
                if (!less)
                    continue;
                SpecificLocationW at;
                // The distance from the start of the value places the mark on the character
                // itself. Only the first one in a value is reported.
                written.getLocation(at, int(less - text), 0);
                at.markedLength = 1;
                const StrStoreW warning(
                    u"Found at least one unescaped less-than character ('<') in an attribute value in an XHTML type "
                    u"document. In XHTML (but not in HTML), less-than characters in attribute values should be "
                    u"escaped with \"&lt;\" or \"&#x3c;\". However, no real-world browser or user agent is currently "
                    u"known to have a problem with unescaped less-than characters in attribute values.");
                ErrorStoreW errors;
                interpreter->addMessage(errors, 1, kUnescapedLessThanId, MSG_WARNING, nullptr, warning, &at);
            }
        }

        if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kRequireAttributeValues)) {
            for (int i = 1; i < dissectedCount; ++i) {
                TagDisClassW &record = *tags.storedRecord(i);
                // An attribute whose marker state is 1 stands for server-side code and needs no
                // value.
                if (record.hasValue || record.getServerMarkerCache() == 1)
                    continue;
                const SpecificLocationW at = locationOf(record);
                PrintError(318, &at, textOf(record), nullptr, 0, 0, nullptr);
            }
        }

        // How often each name stands on the tag (ignoring case), at its
        // first place: pairwise for the usual few attributes, through the
        // folded names for many, so that such a tag costs one pass over them.
        // A tag of few attributes counts them on the stack, not in two
        // arrays allocated for every tag.
        std::array<int, kPairwiseRepeatLimit + 1> fewRepeats{};
        std::vector<int> manyRepeats;
        if (tags.recordCount > kPairwiseRepeatLimit)
            manyRepeats.assign(size_t(tags.recordCount), 0);
        // Both ways of counting fill the same layout, with the count at the name's first place and
        // 0 at its later ones, so the reporting loop need not know which was used.
        int *const repeats = tags.recordCount > kPairwiseRepeatLimit ? manyRepeats.data() : fewRepeats.data();
        if (tags.recordCount <= kPairwiseRepeatLimit) {
            std::array<std::u16string_view, kPairwiseRepeatLimit + 1> names{};
            for (int i = 1; i < tags.recordCount; ++i)
                names[size_t(i)] = textOf(*tags.storedRecord(i));
            for (int j = 1; j < tags.recordCount; ++j) {
                const std::u16string_view name = names[size_t(j)];
                if (name.empty())
                    continue;
                auto same = [&](int i) {
                    return compareIgnoreCaseCountedW(names[size_t(i)].data(), names[size_t(i)].size(), name.data(),
                                                     name.size()) == 0;
                };
                // Looks for the same name before this one; if there is one, it has already been
                // counted there. For id, ID and Id the first place gets 3 and the other two stay
                // 0.
                int earlier = 1;
                while (earlier < j && !same(earlier))
                    ++earlier;
                if (earlier < j)
                    continue;
                repeats[size_t(j)] = 1;
                for (int k = j + 1; k < tags.recordCount; ++k)
                    repeats[size_t(j)] += same(k) ? 1 : 0;
            }
        } else {
            std::unordered_map<std::u16string, int> firstPlace;
            for (int i = 1; i < tags.recordCount; ++i) {
                const char16_t *name = textOf(*tags.storedRecord(i));
                if (*name)
                    ++repeats[size_t(firstPlace.try_emplace(folded(name), i).first->second)];
            }
        }
        for (int j = 1; j < tags.recordCount; ++j) {
            const char16_t *name = textOf(*tags.storedRecord(j));
            const int times = repeats[size_t(j)];
            if (times < 2)
                continue;
            // Mode 8 matches a name that is nothing but a marker. Different blocks collapse to the
            // same text, so equal names prove no repeated attribute here.
            if (collapsedBlocks > 0 && hasServerSideMarker(name, 8))
                continue;
            const SpecificLocationW at = locationOf(*tags.storedRecord(j));
            PrintError(103, &at, name, tag, times, 0, nullptr);
        }
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041129");
    }
}
