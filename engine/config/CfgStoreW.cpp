/*
 * Fills the store from a binary configuration file or from the built-in records. LoadFile opens
 * the file and hands the stream to Read, which clears the store, lets readBody take in the file's
 * parts in their fixed order, and runs the load program only once that has succeeded. readBody
 * checks numbers before anything uses them as array indexes, then sorts the tables, rebuilds the
 * number indexes and brings older formats up to date. A failure at any of these steps leaves a
 * cleared store and a reason in loadFailure_.
 */
#include "engine/config/CfgStoreW.h"

#include "engine/config/CfgBuiltIns.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StreamReading.h"

#include <algorithm>
#include <new>

namespace {

// Lower-case names that resetNameLists puts back into fontNames_ after emptying it, so additions
// made under one configuration do not reach the next.
const char16_t *const kFontNames[] = {
    u"arial", u"arial black", u"arial narrow", u"comic sans ms", u"courier", u"courier new", u"cursive",
    u"fantasy", u"georgia", u"helvetica", u"impact", u"monospace", u"sans-serif", u"serif", u"symbol",
    u"times", u"times new roman", u"trebuchet ms", u"verdana",
};

constexpr int kDtdListLimit = 20;

// Version 9 is refused although 8 and 10 are read; 10 is kFormatVersion.
bool acceptedVersion(int32_t version)
{
    return (version >= 1 && version <= 8) || version == 10;
}

// How many configuration strings follow the header: none in version 1, five in versions 2 to 4,
// ten from version 5 on. The program text, string 5, is therefore present only from version 5.
int stringsOfVersion(int version)
{
    if (version <= 1)
        return 0;
    return version <= 4 ? 5 : 10;
}

// List entries that name records: -1 (the engine's list terminator) or a
// record number.
bool isRecordReference(int value)
{
    return value == -1 || (value >= 0 && value < CfgStoreW::kNumbers);
}

// Closes the stream on every way out of the function that holds it, exceptions included. Copying
// is ruled out because two holders would close the same stream twice.
class FileCloser {
public:
    explicit FileCloser(FILE *f) : f_(f) {}
    ~FileCloser()
    {
        if (f_)
            std::fclose(f_);
    }
    FileCloser(const FileCloser &) = delete;
    FileCloser &operator=(const FileCloser &) = delete;

private:
    FILE *f_;
};

}

// Clear is not called here, so the name lists are filled directly; a store that has never loaded
// anything already answers the font names.
CfgStoreW::CfgStoreW(ErrorStoreW *ownerErrors, std::unique_ptr<CfgStorePrograms> programs)
    : ownerErrors_(ownerErrors), fileName_(kNoFileName), textList_(-1), fontNames_(-1), typefaces_(-1),
      dtdNameLists_{StringArrayStoreW(kDtdListLimit), StringArrayStoreW(kDtdListLimit), StringArrayStoreW(kDtdListLimit)},
      programs_(std::move(programs))
{
    resetNameLists();
}

CfgStoreW::~CfgStoreW() = default;

void CfgStoreW::resetNameLists()
{
    loadTimeCategories_.clear();
    fontNames_.clear(true, 0);
    for (const char16_t *name : kFontNames)
        fontNames_.addStringEx2(name, SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT);
    typefaces_.clear(true, 0);
    textList_.clear(true, 0);
}

// Leaves the number indexes empty, not filled with -1, until sortAndIndex or added records build
// them again. dtdNameLists_, specialTexts_ and stateWord_ are not touched.
int CfgStoreW::Clear(int result, bool freeRecords)
{
    // The store is the records' only owner: they go either way.
    (void)freeRecords;
    for (Table &table : tables_) {
        table.clear();
        table.shrink_to_fit();
    }
    for (IntStoreW &index : numberIndex_)
        index.clear();
    for (StrStoreW &s : strings_)
        s.setString(u"");
    // Must come after the strings are emptied: it indexes string 5, so the functions of the former
    // program text disappear with it.
    IndexProgramFunctions();
    DeactivateAllCategories();
    fileName_.setString(kNoFileName);
    resetNameLists();
    loaded_ = 0;
    // Set after the calls above, so that nothing they do leaves the cleared store marked as
    // changed.
    unchanged_ = 1;
    // Counted up, never set back to 0: a reader holding an earlier generation could otherwise meet
    // the same number again and take its stale data for current.
    ++generation_;
    formatVersion_ = kFormatVersion;
    return result;
}

int CfgStoreW::LoadFile(const char16_t *fileName, int handle)
{
    // A folder, fifo or device is no configuration file: it cannot be opened,
    // rather than blocking or reading as a damaged file.
    loadFailure_.clear();
    OpenFailure why;
    FILE *stream = openRegularFileForReading(fileName, &why);
    if (!stream) {
        loadFailure_ = openFailureText(why);
        return -1;
    }
    FileCloser closer(stream);
    return Read(stream, fileName, handle) ? 0 : -2;
}

// Walks the start of the layout that readBody reads, and must be kept in step with it.
bool CfgStoreW::ReadVersionText(const char16_t *fileName, StrStoreW &version)
{
    version.setString(u"");
    FILE *stream = openRegularFileForReading(fileName);
    if (!stream)
        return false;
    FileCloser closer(stream);
    int32_t format;
    if (!readInt32LE(stream, format) || !acceptedVersion(format))
        return false;
    // Passes over the eight header fields between the format version and the strings.
    for (int i = 0; i < 8; ++i) {
        int32_t ignored;
        if (!readInt32LE(stream, ignored))
            return false;
    }
    // A version 1 file has no strings; it still counts as a configuration file, with an empty
    // version text.
    if (stringsOfVersion(format) < 2)
        return true;
    StrStoreW description;
    return description.LoadString2(stream, true, true) && version.LoadString2(stream, true, true);
}

// The stream stays the caller's to close. Exceptions raised while clearing or reading are turned
// into a refusal here; the load program runs outside the try block.
int CfgStoreW::Read(FILE *stream, const char16_t *fileName, int handle)
{
    bool ok = false;
    loadFailure_.clear();
    try {
        Clear(1, true);
        ok = readBody(stream);
    } catch (const std::bad_alloc &) {
        loadFailure_ = u"there is not enough memory to hold what it describes";
        ok = false;
    } catch (const Exception &) {
        ok = false;
    }
    if (!ok) {
        // An exception may arrive without a reason having been set; a more exact one from readBody
        // is kept.
        if (loadFailure_.empty())
            loadFailure_ = u"it is damaged";
        // readBody may have stopped with some tables already filled, so the store is cleared a
        // second time.
        Clear(0, true);
        return 0;
    }
    unchanged_ = 1;
    fileName_.setString(fileName ? fileName : u"");
    loaded_ = 1;
    loadTimeCategories_.clear();
    runLoadHook(handle);
    // Set again because the load program may change the store through its setters, and that does
    // not count as a change to the configuration.
    unchanged_ = 1;
    return 1;
}

namespace {

// The tables as a damaged file's reason names them.
const char16_t *const kTableNames[CfgStoreW::kTables] = {u"tags",     u"attributes", u"value types",
                                                         u"categories", u"entities", u"reserved"};

}

// The order of the file is: format version, eight header fields, strings, active categories, six
// number indexes, then the records table by table. Each count or number is checked before it is
// used to reserve or to index.
bool CfgStoreW::readBody(FILE *stream)
{
    // What was wrong and where, for the user: the offset is where reading
    // stood when the fault showed.
    auto fail = [&](std::u16string what) {
        const long at = std::ftell(stream);
        loadFailure_ = std::move(what);
        if (at >= 0)
            loadFailure_ += u" (at byte offset " + decimalText(at) + u")";
        return false;
    };
    auto number = [](long long n) { return decimalText(n); };
    auto table = [&](int t) { return u"table " + number(t) + u" (" + kTableNames[t] + u")"; };

    int32_t version;
    if (!readInt32LE(stream, version))
        return fail(u"the file is too short to hold the header's format version");
    if (!acceptedVersion(version))
        return fail(u"the header's format version is " + number(version) + u", which this build does not read");
    // Keeps the version the file was written in; upgrade changes the contents but not this number.
    formatVersion_ = version;

    int32_t header[8];
    // The version was field 1 of 9, so header[0] is reported as field 2 and header[7] as field 9.
    for (int i = 0; i < 8; ++i)
        if (!readInt32LE(stream, header[i]))
            return fail(u"the header ends before its field " + number(i + 2) + u" of 9");
    int counts[kTables];
    for (int t = 0; t < kTables; ++t) {
        // The counts take up header[2] to header[7], one for each table from 0 to 5.
        counts[t] = header[2 + t];
        // Record numbers are unique and 0-998, so no table holds more.
        if (counts[t] < 0 || counts[t] > kNumbers)
            return fail(u"the header's record count of " + table(t) + u" is " + number(counts[t]) +
                        u", outside 0 to " + number(kNumbers));
    }

    for (int i = 0; i < stringsOfVersion(version); ++i) {
        if (!strings_[size_t(i)].LoadString2(stream, true, true))
            return fail(u"text " + number(i + 1) + u" after the header cannot be read");
        // String 5 has just been read. Files before version 5 never get here and keep the empty
        // index that Clear made.
        if (i == 5)
            IndexProgramFunctions();
    }

    if (!activeCategories_.readFromFile(stream))
        return fail(u"the list of active categories cannot be read");
    // sortActiveCategories uses these numbers as array indexes without a test of its own.
    for (unsigned i = 0; i < activeCategories_.getCount(); ++i)
        if (activeCategories_[i] < 0 || activeCategories_[i] >= kNumbers)
            return fail(u"the list of active categories holds the category number " + number(activeCategories_[i]) +
                        u", outside 0 to " + number(kNumbers - 1));
    RebuildActiveCategoryMap();
    for (int t = 0; t < kTables; ++t) {
        IntStoreW &index = numberIndex_[size_t(t)];
        if (!index.readFromFile(stream) || index.getCount() > unsigned(kNumbers))
            return fail(u"the number index of " + table(t) + u" cannot be read");
        // Entries are positions, or -1 for a number without a record: with 3 records, -1 to 2
        // pass. The index is only checked here; sortAndIndex replaces it.
        for (unsigned i = 0; i < index.getCount(); ++i)
            if (index[i] < -1 || index[i] >= counts[t])
                return fail(u"entry " + number(i) + u" of the number index of " + table(t) + u" is " +
                            number(index[i]) + u", and the table holds " + number(counts[t]) + u" records");
    }

    for (int t = 0; t < kTables; ++t) {
        Table &records = tables_[size_t(t)];
        records.reserve(size_t(counts[t]));
        for (int i = 0; i < counts[t]; ++i) {
            auto r = std::make_unique<TagStoreW>();
            if (!r->Read(stream))
                return fail(u"record " + number(i + 1) + u" of " + number(counts[t]) + u" of " + table(t) +
                            u" cannot be read");
            records.push_back(std::move(r));
        }
    }
    // Has to precede sortAndIndex, which writes to the index at each record's number.
    if (!checkRecords())
        return fail(u"a record number is repeated or outside 0 to " + number(kNumbers - 1) +
                    u", or a record refers to a record that is not there");
    // The file's order and index came from whatever wrote it; the searches
    // need this engine's order.
    sortAndIndex();
    // Needs the new category positions, so it follows sortAndIndex.
    sortActiveCategories();
    if (!upgrade(version))
        return fail(u"its records cannot be brought up from format version " + number(version));
    return true;
}

// Uniqueness is tested per table, so a tag and an attribute may share a number. List entries are
// tested for range alone.
bool CfgStoreW::checkRecords() const
{
    for (int t = 0; t < kTables; ++t) {
        std::array<bool, kNumbers> used{};
        for (const auto &r : tables_[size_t(t)]) {
            if (r->number < 0 || r->number >= kNumbers || used[size_t(r->number)])
                return false;
            used[size_t(r->number)] = true;
        }
    }
    // Lists that the store and the validator follow as record numbers.
    auto referencesOk = [](const IntStoreW &list) {
        for (unsigned i = 0; i < list.getCount(); ++i)
            if (!isRecordReference(list[i]))
                return false;
        return true;
    };
    for (const auto &r : tables_[CFG_TABLE_TAGS])
        for (int l = 0; l < 4; ++l)
            if (!referencesOk(r->lists[l]))
                return false;
    for (const auto &r : tables_[CFG_TABLE_ATTRIBUTES])
        if (!referencesOk(r->lists[0]))
            return false;
    return true;
}

void CfgStoreW::sortAndIndex()
{
    for (int t = 0; t < kTables; ++t) {
        Table &table = tables_[size_t(t)];
        auto before = [](const auto &a, const auto &b) {
            int c = collateNamesW(a->name.getString(), a->name.getStringLength(), b->name.getString(),
                                  b->name.getStringLength());
            // Equal names are ordered by number, so the result does not depend on the order in the
            // file.
            return c != 0 ? c < 0 : a->number < b->number;
        };
        // The compiler writes the records in this order already: one pass
        // over them costs a tenth of sorting them again.
        if (!std::is_sorted(table.begin(), table.end(), before))
            std::sort(table.begin(), table.end(), before);
        IntStoreW &index = numberIndex_[size_t(t)];
        index.clear();
        // Every valid number has an entry, so a list entry naming a missing
        // record finds no record instead of raising.
        index.resizeFill(kNumbers, -1);
        // If the record with number 7 sorts to position 2, index[7] becomes 2.
        for (size_t p = 0; p < table.size(); ++p)
            index[unsigned(table[p]->number)] = int(p);
    }
}

// Drops duplicates and orders the rest by position: 5, 3, 5 becomes 3, 5 when category 3 stands
// before category 5 by name.
void CfgStoreW::sortActiveCategories()
{
    IntStoreW sorted;
    std::array<bool, kNumbers> seen{};
    for (unsigned i = 0; i < activeCategories_.getCount(); ++i) {
        int c = activeCategories_[i];
        if (!seen[size_t(c)]) {
            seen[size_t(c)] = true;
            insertByPosition(sorted, CFG_TABLE_CATEGORIES, c);
        }
    }
    activeCategories_ = sorted;
    RebuildActiveCategoryMap();
}

// Passes -1 instead of the row's own number, so each type takes the next free number in a table
// that already holds the file's records.
bool CfgStoreW::addBuiltInValueTypes(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        const CfgBuiltInRecord &b = kCfgBuiltIns[i];
        if (AddBuiltIn(b.table, b.name, -1, b.type, b.slot0, b.slot1, b.category) < 0)
            return false;
    }
    return true;
}

// The steps add up, and each tests the original version: a version 3 file runs the third step and
// all later ones, a version 8 file only adds the HTML5 types, and a version 10 file passes through
// unchanged.
bool CfgStoreW::upgrade(int fromVersion)
{
    StrStoreW empty;
    if (fromVersion <= 1) {
        SetSlotForAll(CFG_TABLE_TAGS, 2, 0);
        SetSlotForAll(CFG_TABLE_TAGS, 3, 0);
        SetStringForAll(CFG_TABLE_TAGS, 0, empty);
        SetStringForAll(CFG_TABLE_ATTRIBUTES, 0, empty);
        SetStringForAll(CFG_TABLE_ATTRIBUTES, 1, empty);
        SetSlotForAll(CFG_TABLE_ATTRIBUTES, 1, 0);
        SetSlotForAll(CFG_TABLE_ATTRIBUTES, 2, 0);
        SetSlotForAll(CFG_TABLE_ATTRIBUTES, 3, 0);
        strings_[0].setString(u"Originally a version 1 configuration");
    }
    if (fromVersion <= 2) {
        SetSlotForAll(CFG_TABLE_TAGS, 4, 0);
        SetSlotForAll(CFG_TABLE_TAGS, 5, 0);
        SetStringForAll(CFG_TABLE_TAGS, 1, empty);
        strings_[1].setString(u"1");
    }
    if (fromVersion <= 3) {
        SetSlotForAll(CFG_TABLE_TAGS, 6, 0);
        SetStringForAll(CFG_TABLE_TAGS, 2, empty);
        SetSlotForAll(CFG_TABLE_ATTRIBUTES, 4, 0);
        SetStringForAll(CFG_TABLE_ATTRIBUTES, 2, empty);
    }
    if (fromVersion <= 5) {
        SetSlotForAll(CFG_TABLE_VALUE_TYPES, 2, 0);
        SetStringForAll(CFG_TABLE_VALUE_TYPES, 0, empty);
    }
    // Version 6 files lack the value types of versions 7 and 8 as much as
    // version 5 files do.
    if (fromVersion <= 7 && !addBuiltInValueTypes(CFG_BUILTIN_URI_VALUE_TYPE, CFG_BUILTIN_URI_VALUE_TYPE))
        return false;
    if (fromVersion <= 8 &&
        !addBuiltInValueTypes(CFG_BUILTIN_FIRST_HTML5_VALUE_TYPE, CFG_BUILTIN_LAST_HTML5_VALUE_TYPE))
        return false;
    return true;
}

// Answers -1 only when clearing raises. The rows are added in table order because a row numbered
// -1 takes the next free number, which depends on those before it. The store does not count as
// loaded afterwards.
int CfgStoreW::ResetToBuiltIns()
{
    try {
        Clear(1, true);
    } catch (const Exception &) {
        return -1;
    } catch (const std::bad_alloc &) {
        return -1;
    }
    for (size_t i = 0; i < kCfgBuiltInCount; ++i) {
        const CfgBuiltInRecord &b = kCfgBuiltIns[i];
        AddBuiltIn(b.table, b.name, b.number, b.type, b.slot0, b.slot1, b.category);
    }
    unchanged_ = 1;
    return 0;
}

// Uses its own table numbering: 0, 1 and 2 stand for store tables 1, 2 and 3, so 2 asks for a
// category. A number beyond the index still raises, as in GetPosition.
int recordPosition(const CfgStoreW *store, int table, int number)
{
    static const int kTables[] = {CFG_TABLE_ATTRIBUTES, CFG_TABLE_VALUE_TYPES, CFG_TABLE_CATEGORIES};
    if (!store || table < 0 || table > 2)
        return -1;
    return store->GetPosition(kTables[table], number);
}
