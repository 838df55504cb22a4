// CfgStoreW: the configuration store of one configuration, read from a
// binary configuration file: six tables of TagStoreW records kept in name
// order with an index from record numbers to positions, ten configuration
// strings, the active categories, the index of the functions in the program
// text, and the texts and lists that the configuration's programs set while it
// loads. Owned by its ConfigClass; owns its records and the programs object
// it is made with (CfgStorePrograms), which indexes the program text and runs
// the load hook.
//
// Records are addressed by table (0-5), mode (0 record number, 1 position)
// and n. Where there is no record, integer queries answer -1, text queries
// null and setters 0; a record number beyond the number index raises the
// index's bad-index exception.
#pragma once

#include "engine/config/CfgStorePrograms.h"
#include "engine/config/InterpreterConfiguration.h"
#include "engine/config/ProgramFunctionEntry.h"
#include "engine/config/TagStoreW.h"
#include "util/ErrorStoreW.h"
#include "util/IntStoreW.h"
#include "util/StrStoreW.h"
#include "util/StringArrayStoreW.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

enum : int {
    CFG_TABLE_TAGS = 0,
    CFG_TABLE_ATTRIBUTES = 1,
    CFG_TABLE_VALUE_TYPES = 2,
    CFG_TABLE_CATEGORIES = 3,
    CFG_TABLE_ENTITIES = 4,
    CFG_TABLE_5 = 5,
};

// Record types the store itself gives meaning to.
enum : int {
    CFG_TYPE_USER = 0,
    CFG_TYPE_BUILT_IN = 1,
    CFG_CATEGORY_UNDEFINED_TYPE = 2,
    CFG_ATTRIBUTE_GROUP = 100,
};

// What AddRecord makes a record from.
struct TagTemplateW {
    const char16_t *name = u"";
    int category = -1;
    int number = -1;
    int slots[5] = {-1, -1, -1, -1, -1};
    int type = -1;
};

class CfgStoreW : public InterpreterConfiguration {
public:
    static constexpr int kTables = 6;
    static constexpr int kNumbers = 999;
    static constexpr int kStrings = 10;
    static constexpr int kNameLimit = 81;
    static constexpr int kFormatVersion = 10;
    static constexpr int kUndefinedFunctionError = 99121301;
    static constexpr const char16_t *kNoFileName = u"(no configuration file loaded)";

    // programs may be null: a store that finds no function and runs no load
    // program.
    CfgStoreW(ErrorStoreW *ownerErrors, std::unique_ptr<CfgStorePrograms> programs);
    CfgStoreW(const CfgStoreW &) = delete;
    CfgStoreW &operator=(const CfgStoreW &) = delete;
    ~CfgStoreW() override;

    // Reading, resetting and cleaning (CfgStoreW.cpp, CfgStoreWClean.cpp).

    // Answers result; the texts of kinds 3-7, the lists of kinds 13-15 and
    // the state word stay.
    int Clear(int result, bool freeRecords);
    // -1 when the file cannot be opened (the store is untouched), -2 when it
    // was refused (the store is cleared), 0 when loaded.
    int LoadFile(const char16_t *fileName, int handle);
    // 1 loaded, 0 refused (the store is then cleared).
    int Read(FILE *stream, const char16_t *fileName, int handle);
    // Configuration string 1 (the version text) of a file, read without
    // loading it; false when it is no configuration file.
    static bool ReadVersionText(const char16_t *fileName, StrStoreW &version);
    // Why the last LoadFile or Read failed, in a user's words: the file
    // could not be opened, or what part of it was wrong and at which offset.
    // Empty after a load that worked.
    const std::u16string &LoadFailure() const { return loadFailure_; }
    // 0, or -1 when clearing failed.
    int ResetToBuiltIns();
    // Asks, removes unused and undefined-category records, reports; 1 when it
    // ran to its end, 0 when the user said no or a deletion failed.
    int Clean(intptr_t parentWindow);

    // Records and numbers (CfgStoreWRecords.cpp).

    int AddBuiltIn(int table, const char16_t *name, int number, int type, int slot0, int slot1, int category);
    // The record number, or -1 (no free number, a number outside 0-998 or in
    // use, a bad name or table).
    int AddRecord(int table, const TagTemplateW &record);
    int NextFreeNumber(int table);
    int DeleteTag(int table, int mode, int n);
    int DeleteUndefinedCats(int table);
    bool HasUserTagNames() const;
    int GetCount(int table) const;

    // Names and lookup.
    const char16_t *GetName(int table, int mode, int n) const;
    const StrStoreW &GetName_StrStoreW(int table, int mode, int n) const;
    // mode 0 answers the record number, 1 the position of the first record
    // of that name; -1 when there is none.
    int SearchForName(int table, int mode, const char16_t *name) const;
    int GetNumber(int table, int mode, int n) const;
    int GetType(int table, int mode, int n) const;
    int GetCategory(int table, int mode, int n) const;
    // Appends the numbers of the usable records of that name; position ends
    // after the last record of the name (-1 when there is none). Answers the
    // out list's count.
    int CollectTagsByName(int &position, IntStoreW &out, const char16_t *name, bool clear) const;
    const char16_t *GetValidationModeName(int kind, int index) const;
    // The position of a record number through the number index (-1 for a
    // number without a record); raises beyond the index like mode 0.
    int GetPosition(int table, int number) const;
    // Position of a minus position of b: the order of record numbers by
    // name, in this store.
    int ComparePositions(int table, int a, int b) const;

    // Record fields.
    int SetCategory(int table, int mode, int n, int category);
    int GetSlot(int table, int mode, int n, int slot) const;
    int SetSlot(int table, int mode, int n, int slot, int value);
    int SetSlotForAll(int table, int slot, int value);
    const char16_t *GetString(int table, int mode, int n, int column) const;
    StrStoreW *GetStringRef(int table, int mode, int n, int column);
    int SetTagStringStore(int table, int mode, int n, int column, const StrStoreW *text);
    int SetStringForAll(int table, int column, const StrStoreW &text);
    bool SetConfigurationString(int slot, const StrStoreW &text);
    // Null outside 0-9.
    const StrStoreW *GetConfigurationString(int slot) const;

    // Integer lists 0-4.
    int GetListCount(int table, int mode, int n, int list);
    // The whole list (a tag's attribute list expanded first), for walks that
    // would otherwise look the record up for every item; null when there is
    // no such record or list. Valid until the list next changes.
    const IntStoreW *GetList(int table, int mode, int n, int list);
    int GetListItem(int table, int mode, int n, int list, int i);
    int GetListItemEx(int table, int mode, int n, int list, int i, bool &exists);
    int RemoveListItem(int table, int mode, int n, int list, int value, IntStoreW::Compare compare);
    int ExpandTagAttributes(int mode, int n, int force);
    int ExpandAllTagAttributes(int force);
    int CollectGroupAttributes(IntStoreW &out, IntStoreW &visited, int group);
    void CollectUnusedAttributes(IntStoreW &out) const;
    void CollectUnusedValueTypes(IntStoreW &out) const;

    // Categories. The active list is kept in category-position order of this
    // store.
    int ActivateCategory(int category);
    int DeactivateCategory(int category);
    int RemoveActiveCategory(int category);
    int DeactivateAllCategories();
    int RebuildActiveCategoryMap();
    // Puts back a list GetActiveCategories answered earlier (a validation
    // undoing its programs' changes); leaves the unchanged mark alone.
    void RestoreActiveCategories(const IntStoreW &list);
    // In the active list (the presence map).
    bool IsCategoryActive(int category) const;
    // Active, or a category of type 1 ("(all)"); never raises.
    bool IsCategoryUsable(int category) const;
    const IntStoreW &GetActiveCategories() const { return activeCategories_; }

    // Program functions, texts and state.
    void IndexProgramFunctions();
    int FindProgramFunction(const char16_t *name) const;
    // What the interpreter reads: configuration string 5 and its index.
    const StrStoreW *programText() const override { return &strings_[5]; }
    int findProgramFunction(const char16_t *name) const override { return FindProgramFunction(name); }
    CompiledProgramSet *compiledPrograms() const override
    {
        return programs_ ? programs_->compiledPrograms() : nullptr;
    }
    const StringArrayStoreW *webSafeFontNames() const override { return &fontNames_; }
    const StringArrayStoreW *acceptedTypefaces() const override { return &typefaces_; }
    // What the numbered setters change; value types are table 2 by record
    // number, and a number outside the index names no record.
    int storeState() const override { return GetState(2); }
    void addStoreState(int bits) override { AddState(2, bits); }
    void setStoreState(int word) override { stateWord_ = word; }
    void setSpecialString(int kind, const StrStoreW &text) override { SetSpecialString(kind, text); }
    void addLoadTimeCategory(int number) override;
    const StringArrayStoreW *doctypeList() const override { return &textList_; }
    int valueTypeSlot(int record, int slot) const override;
    bool setValueTypeSlot(int record, int slot, int value) override;
    const StrStoreW *valueTypeProgram(int record) const override;
    bool setValueTypeProgram(int record, const StrStoreW &text) override;
    void activateCategory(int category) override { ActivateCategory(category); }
    void deactivateCategory(int category) override { DeactivateCategory(category); }
    void deactivateAllCategories() override { DeactivateAllCategories(); }
    bool isCategoryActive(int category) const override { return IsCategoryActive(category); }
    bool knowsElement(const char16_t *name) const override { return name && *name && SearchForName(0, 0, name) >= 0; }
    CfgStorePrograms *GetPrograms() { return programs_.get(); }
    int GetState(int kind) const;
    int AddState(int kind, int bits);
    int SetSpecialString(int kind, const StrStoreW &text);
    // Kinds 3-7; null otherwise.
    const StrStoreW *GetSpecialText(int kind) const;
    // Kinds 2 (the text list), 10, 11, 13, 14 and 15; null otherwise.
    const StringArrayStoreW *GetNameList(int kind) const;
    IntStoreW &GetLoadTimeCategories() { return loadTimeCategories_; }
    const IntStoreW &GetLoadTimeCategories() const { return loadTimeCategories_; }
    int ReportError(int code, const char16_t *functionName, const char16_t *text) const;

    bool IsLoaded() const { return loaded_ != 0; }
    bool IsUnchanged() const { return unchanged_ != 0; }
    // Grows with every change of the records (and every clearing), so that
    // what a reader derived from them can tell when it is out of date.
    uint64_t GetGeneration() const { return generation_; }
    int GetFormatVersion() const { return formatVersion_; }
    const StrStoreW &GetFileName() const { return fileName_; }
    ErrorStoreW &GetOwnErrors() { return ownErrors_; }

private:
    using Table = std::vector<std::unique_ptr<TagStoreW>>;
    // One flag per record number.
    using NumberSet = std::array<uint8_t, kNumbers>;

    TagStoreW *record(int table, int mode, int n) const;
    // A record by number that never raises: null beyond the number index.
    TagStoreW *recordByNumber(int table, int number) const;
    int positionOf(int table, int mode, int n) const;
    bool readBody(FILE *stream);
    bool checkRecords() const;
    void sortAndIndex();
    void sortActiveCategories();
    bool upgrade(int fromVersion);
    void runLoadHook(int handle);
    bool addBuiltInValueTypes(int first, int last);
    void resetNameLists();
    void setChanged()
    {
        unchanged_ = 0;
        ++generation_;
    }
    void insertByPosition(IntStoreW &list, int table, int number) const;
    void listChanged(int table, TagStoreW &record, int list);
    int collectGroup(IntStoreW &out, NumberSet &inOut, NumberSet &visited, int group);
    // (position, number) of the attributes each group holds, nested groups
    // followed, by group number; valid while the attribute table stays as
    // it is.
    using GroupMembers = std::unordered_map<int, std::vector<std::pair<int, int>>>;
    const std::vector<std::pair<int, int>> &groupMembers(int group, GroupMembers &groups);
    void expandAttributes(TagStoreW &tag, GroupMembers &groups);

    int loaded_ = 0;
    int unchanged_ = 1;
    uint64_t generation_ = 0;
    ErrorStoreW *ownerErrors_;
    ErrorStoreW ownErrors_;
    std::array<Table, kTables> tables_;
    std::array<IntStoreW, kTables> numberIndex_;
    StrStoreW fileName_;
    std::u16string loadFailure_;
    StrStoreW emptyName_;
    std::array<StrStoreW_NoPreAlloc, kStrings> strings_;
    std::vector<ProgramFunctionEntry> functions_;
    int formatVersion_ = kFormatVersion;
    int stateWord_ = 0;
    StringArrayStoreW textList_;
    std::array<StrStoreW_NoPreAlloc, 5> specialTexts_;
    StringArrayStoreW fontNames_;
    StringArrayStoreW typefaces_;
    std::array<StringArrayStoreW, 3> dtdNameLists_;
    IntStoreW loadTimeCategories_;
    IntStoreW activeCategories_;
    std::array<uint8_t, kNumbers> activeMap_{};
    std::unique_ptr<CfgStorePrograms> programs_;
};

// Position of a record number in one table of a store (0 attributes, 1 value
// types, 2 categories); -1 without a store or for another table.
int recordPosition(const CfgStoreW *store, int table, int number);
