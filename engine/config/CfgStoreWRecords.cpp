// Record lookup, fields, lists and categories of the configuration store.
#include "engine/config/CfgStoreW.h"

#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/TaskDialog.h"

#include <algorithm>

namespace {

int collateRecordNames(const TagStoreW &a, const TagStoreW &b)
{
    return collateNamesW(a.name.getString(), a.name.getStringLength(), b.name.getString(), b.name.getStringLength());
}

bool sameName(const TagStoreW &a, const TagStoreW &b)
{
    return a.name.getStringLength() == b.name.getStringLength() &&
           compareIgnoreCaseCountedW(a.name.getString() ? a.name.getString() : u"", a.name.getStringLength(),
                                     b.name.getString() ? b.name.getString() : u"", b.name.getStringLength()) == 0;
}

bool sameText(const StrStoreW &a, const StrStoreW &b)
{
    if (a.getStringLength() != b.getStringLength())
        return false;
    return a.getStringLength() == 0 || std::equal(a.getString(), a.getString() + a.getStringLength(), b.getString());
}

}

TagStoreW *CfgStoreW::record(int table, int mode, int n) const
{
    if (table < 0 || table >= kTables || n < 0)
        return nullptr;
    const Table &records = tables_[size_t(table)];
    int position;
    if (mode == 0)
        position = numberIndex_[size_t(table)][unsigned(n)];
    else if (mode == 1)
        position = n;
    else
        return nullptr;
    if (position < 0 || size_t(position) >= records.size())
        return nullptr;
    return records[size_t(position)].get();
}

int CfgStoreW::positionOf(int table, int mode, int n) const
{
    if (table < 0 || table >= kTables || n < 0)
        return -1;
    int position = -1;
    if (mode == 0)
        position = numberIndex_[size_t(table)][unsigned(n)];
    else if (mode == 1)
        position = n;
    return position >= 0 && size_t(position) < tables_[size_t(table)].size() ? position : -1;
}

// The position of a record number for the store's own use: never raises, -1
// when no record has that number.
static int positionInIndex(const IntStoreW &index, int number)
{
    if (number < 0 || unsigned(number) >= index.getCount())
        return -1;
    return index[unsigned(number)];
}

int CfgStoreW::GetPosition(int table, int number) const
{
    if (table < 0 || table >= kTables || number < 0)
        return -1;
    return numberIndex_[size_t(table)][unsigned(number)];
}

int CfgStoreW::ComparePositions(int table, int a, int b) const
{
    return GetPosition(table, a) - GetPosition(table, b);
}

void CfgStoreW::insertByPosition(IntStoreW &list, int table, int number) const
{
    const IntStoreW &index = numberIndex_[size_t(table)];
    int key = positionInIndex(index, number);
    unsigned at = list.getCount();
    for (unsigned i = 0; i < list.getCount(); ++i) {
        int p = positionInIndex(index, list[i]);
        if (p > key || (p == key && list[i] > number)) {
            at = i;
            break;
        }
    }
    list.addInt(number);
    for (unsigned i = list.getCount() - 1; i > at; --i)
        list[i] = list[i - 1];
    list[at] = number;
}

int CfgStoreW::GetCount(int table) const
{
    return table >= 0 && table < kTables ? int(tables_[size_t(table)].size()) : -1;
}

int CfgStoreW::AddBuiltIn(int table, const char16_t *name, int number, int type, int slot0, int slot1, int category)
{
    TagTemplateW t;
    t.name = name;
    t.number = number;
    t.type = type;
    t.slots[0] = slot0;
    t.slots[1] = slot1;
    t.category = category;
    return AddRecord(table, t);
}

int CfgStoreW::NextFreeNumber(int table)
{
    if (table < 0 || table >= kTables)
        return -1;
    IntStoreW &index = numberIndex_[size_t(table)];
    for (unsigned i = 0; i < index.getCount() && i < unsigned(kNumbers); ++i)
        if (index[i] == -1)
            return int(i);
    if (index.getCount() >= unsigned(kNumbers))
        return -1;
    int next = int(index.getCount());
    index.addInt(-1);
    return next;
}

int CfgStoreW::AddRecord(int table, const TagTemplateW &t)
{
    if (table < 0 || table >= kTables || !t.name || u16len(t.name) > size_t(kNameLimit))
        return -1;
    try {
        auto made = std::make_unique<TagStoreW>();
        made->name.setString(t.name);
        made->category = t.category;
        made->type = t.type;
        for (int k = 0; k < 5; ++k)
            if (t.slots[k] >= 0)
                made->SetSlot(k, t.slots[k]);

        IntStoreW &index = numberIndex_[size_t(table)];
        int number = t.number == -1 ? NextFreeNumber(table) : t.number;
        // A number outside 0-998 or already in use would break the index.
        if (number < 0 || number >= kNumbers || positionInIndex(index, number) != -1)
            return -1;
        made->number = number;

        Table &records = tables_[size_t(table)];
        auto at = std::upper_bound(records.begin(), records.end(), made, [](const auto &a, const auto &b) {
            int c = collateRecordNames(*a, *b);
            return c != 0 ? c < 0 : a->number < b->number;
        });
        size_t position = size_t(at - records.begin());
        if (index.getCount() <= unsigned(number))
            index.resizeFill(unsigned(number) + 1, -1);
        records.insert(at, std::move(made));
        for (unsigned i = 0; i < index.getCount(); ++i)
            if (index[i] >= int(position))
                ++index[i];
        index[unsigned(number)] = int(position);
        setChanged();
        return number;
    } catch (const std::bad_alloc &) {
        return -1;
    } catch (const Exception &) {
        return -1;
    }
}

int CfgStoreW::DeleteTag(int table, int mode, int n)
{
    int position = positionOf(table, mode, n);
    if (position < 0)
        return 0;
    Table &records = tables_[size_t(table)];
    int number = records[size_t(position)]->number;
    records.erase(records.begin() + position);
    IntStoreW &index = numberIndex_[size_t(table)];
    for (unsigned i = 0; i < index.getCount(); ++i)
        if (index[i] > position)
            --index[i];
    index[unsigned(number)] = -1;

    // Every occurrence goes, in one pass: a stale duplicate would later name
    // whatever record takes the number next.
    auto removeEverywhere = [&](int fromTable, int list, bool groupsOnly, bool plainOnly) {
        for (auto &r : tables_[size_t(fromTable)]) {
            if ((groupsOnly && r->type != CFG_ATTRIBUTE_GROUP) || (plainOnly && r->type == CFG_ATTRIBUTE_GROUP))
                continue;
            if (r->lists[list].removeAll(number))
                listChanged(fromTable, *r, list);
        }
    };
    switch (table) {
    case CFG_TABLE_TAGS:
        removeEverywhere(CFG_TABLE_TAGS, 0, false, false);
        removeEverywhere(CFG_TABLE_TAGS, 1, false, false);
        break;
    case CFG_TABLE_ATTRIBUTES:
        removeEverywhere(CFG_TABLE_TAGS, 2, false, false);
        removeEverywhere(CFG_TABLE_ATTRIBUTES, 0, true, false);
        break;
    case CFG_TABLE_VALUE_TYPES:
        // A group's list holds attribute numbers, not value types.
        removeEverywhere(CFG_TABLE_ATTRIBUTES, 0, false, true);
        break;
    case CFG_TABLE_CATEGORIES:
        RemoveActiveCategory(number);
        for (Table &t : tables_)
            for (auto &r : t)
                if (r->category == number)
                    r->category = r->type == CFG_TYPE_USER ? 1 : 0;
        break;
    default: break;
    }
    records.shrink_to_fit();
    setChanged();
    return 1;
}

int CfgStoreW::DeleteUndefinedCats(int table)
{
    if (table < 0 || table >= kTables)
        return 0;
    int deleted = 0;
    const IntStoreW &categories = numberIndex_[CFG_TABLE_CATEGORIES];
    for (size_t p = 0; p < tables_[size_t(table)].size();) {
        const TagStoreW &r = *tables_[size_t(table)][p];
        int c = positionInIndex(categories, r.category);
        if (r.type == CFG_TYPE_USER && c >= 0 && tables_[CFG_TABLE_CATEGORIES][size_t(c)]->type == CFG_CATEGORY_UNDEFINED_TYPE) {
            if (!DeleteTag(table, 1, int(p)))
                throw Exception(u"CfgStoreW::DeleteUndefinedCats(): DeleteTag() failed");
            ++deleted;
        } else {
            ++p;
        }
    }
    return deleted;
}

bool CfgStoreW::HasUserTagNames() const
{
    for (const auto &r : tables_[CFG_TABLE_TAGS])
        if (r->type == CFG_TYPE_USER)
            return true;
    return false;
}

const char16_t *CfgStoreW::GetName(int table, int mode, int n) const
{
    const TagStoreW *r = record(table, mode, n);
    if (!r)
        return nullptr;
    return r->name.getString() ? r->name.getString() : u"";
}

const StrStoreW &CfgStoreW::GetName_StrStoreW(int table, int mode, int n) const
{
    const TagStoreW *r = record(table, mode, n);
    return r ? r->name : emptyName_;
}

int CfgStoreW::SearchForName(int table, int mode, const char16_t *name) const
{
    if (table < 0 || table >= kTables || !name)
        return -1;
    const Table &records = tables_[size_t(table)];
    size_t length = u16len(name);
    size_t low = 0, high = records.size();
    int found = -1;
    while (low < high) {
        size_t mid = low + (high - low) / 2;
        const TagStoreW &r = *records[mid];
        int c = collateNamesW(name, length, r.name.getString(), r.name.getStringLength());
        if (c == 0) {
            found = int(mid);
            break;
        }
        if (c < 0)
            high = mid;
        else
            low = mid + 1;
    }
    if (found < 0)
        return -1;
    while (found > 0 && sameName(*records[size_t(found) - 1], *records[size_t(found)]))
        --found;
    if (mode == 0)
        return records[size_t(found)]->number;
    if (mode == 1)
        return found;
    throw Exception(u"CfgStoreW::SearchForName() bad indextype");
}

int CfgStoreW::GetNumber(int table, int mode, int n) const
{
    const TagStoreW *r = record(table, mode == 0 ? 0 : 1, n);
    return r ? r->number : -1;
}

int CfgStoreW::GetType(int table, int mode, int n) const
{
    const TagStoreW *r = record(table, mode, n);
    return r ? r->type : -1;
}

int CfgStoreW::GetCategory(int table, int mode, int n) const
{
    const TagStoreW *r = record(table, mode, n);
    return r ? r->category : -1;
}

bool CfgStoreW::IsCategoryActive(int category) const
{
    return category >= 0 && category < kNumbers && activeMap_[size_t(category)];
}

bool CfgStoreW::IsCategoryUsable(int category) const
{
    if (IsCategoryActive(category))
        return true;
    int p = positionInIndex(numberIndex_[CFG_TABLE_CATEGORIES], category);
    return p >= 0 && tables_[CFG_TABLE_CATEGORIES][size_t(p)]->type == CFG_TYPE_BUILT_IN;
}

int CfgStoreW::CollectTagsByName(int &position, IntStoreW &out, const char16_t *name, bool clear) const
{
    if (clear)
        out.clear();
    position = SearchForName(CFG_TABLE_TAGS, 1, name);
    if (position < 0)
        return int(out.getCount());
    const Table &records = tables_[CFG_TABLE_TAGS];
    const TagStoreW &first = *records[size_t(position)];
    while (size_t(position) < records.size() && sameName(*records[size_t(position)], first)) {
        const TagStoreW &r = *records[size_t(position)];
        if (IsCategoryUsable(r.category))
            out.addInt(r.number);
        ++position;
    }
    return int(out.getCount());
}

const char16_t *CfgStoreW::GetValidationModeName(int kind, int index) const
{
    return kind == 1 && index == 0 ? u"All" : nullptr;
}

int CfgStoreW::SetCategory(int table, int mode, int n, int category)
{
    TagStoreW *r = record(table, mode, n);
    if (!r)
        return 0;
    r->category = category;
    setChanged();
    return 1;
}

int CfgStoreW::GetSlot(int table, int mode, int n, int slot) const
{
    const TagStoreW *r = record(table, mode, n);
    return r ? r->GetSlot(slot) : -1;
}

int CfgStoreW::SetSlot(int table, int mode, int n, int slot, int value)
{
    TagStoreW *r = record(table, mode, n);
    if (!r || !r->SetSlot(slot, value))
        return 0;
    setChanged();
    return 1;
}

int CfgStoreW::SetSlotForAll(int table, int slot, int value)
{
    for (int p = 0; p < GetCount(table); ++p)
        if (!SetSlot(table, 1, p, slot, value))
            return 0;
    return 1;
}

const char16_t *CfgStoreW::GetString(int table, int mode, int n, int column) const
{
    const TagStoreW *r = record(table, mode, n);
    if (!r || column < 0 || column >= TagStoreW::kColumns)
        return nullptr;
    const char16_t *s = r->columns[column].getString();
    return s ? s : u"";
}

StrStoreW *CfgStoreW::GetStringRef(int table, int mode, int n, int column)
{
    TagStoreW *r = record(table, mode, n);
    if (!r || column < 0 || column >= TagStoreW::kColumns)
        return nullptr;
    return &r->columns[column];
}

int CfgStoreW::SetTagStringStore(int table, int mode, int n, int column, const StrStoreW *text)
{
    TagStoreW *r = record(table, mode, n);
    if (!r)
        return 0;
    if (!text || column < 0 || column >= TagStoreW::kColumns) {
        ReportError(0, u"SetTagStringStore", u"TagStoreW::GetStringStore() failed");
        return 0;
    }
    StrStoreW &target = r->columns[column];
    if (!sameText(target, *text)) {
        target.setStringAndStringLength(text->getString() ? text->getString() : u"", int(text->getStringLength()));
        setChanged();
    }
    return 1;
}

int CfgStoreW::SetStringForAll(int table, int column, const StrStoreW &text)
{
    for (int p = 0; p < GetCount(table); ++p)
        if (!SetTagStringStore(table, 1, p, column, &text))
            return 0;
    return 1;
}

bool CfgStoreW::SetConfigurationString(int slot, const StrStoreW &text)
{
    if (slot < 0 || slot >= kStrings)
        return false;
    StrStoreW &target = strings_[size_t(slot)];
    if (sameText(target, text))
        return true;
    target.setStringAndStringLength(text.getString() ? text.getString() : u"", int(text.getStringLength()));
    setChanged();
    if (slot == 5)
        IndexProgramFunctions();
    return true;
}

const StrStoreW *CfgStoreW::GetConfigurationString(int slot) const
{
    return slot >= 0 && slot < kStrings ? &strings_[size_t(slot)] : nullptr;
}

int CfgStoreW::GetListCount(int table, int mode, int n, int list)
{
    int position = positionOf(table, mode, n);
    if (position < 0 || list < 0 || list >= TagStoreW::kLists)
        return -1;
    if (table == CFG_TABLE_TAGS && list == 3)
        ExpandTagAttributes(1, position, 0);
    return int(tables_[size_t(table)][size_t(position)]->lists[list].getCount());
}

const IntStoreW *CfgStoreW::GetList(int table, int mode, int n, int list)
{
    int position = positionOf(table, mode, n);
    if (position < 0 || list < 0 || list >= TagStoreW::kLists)
        return nullptr;
    if (table == CFG_TABLE_TAGS && list == 3)
        ExpandTagAttributes(1, position, 0);
    return &tables_[size_t(table)][size_t(position)]->lists[list];
}

int CfgStoreW::GetListItem(int table, int mode, int n, int list, int i)
{
    bool exists;
    return GetListItemEx(table, mode, n, list, i, exists);
}

int CfgStoreW::GetListItemEx(int table, int mode, int n, int list, int i, bool &exists)
{
    exists = false;
    int position = positionOf(table, mode, n);
    if (position < 0 || list < 0 || list >= TagStoreW::kLists)
        return -1;
    if (table == CFG_TABLE_TAGS && list == 3)
        ExpandTagAttributes(1, position, 0);
    const IntStoreW &values = tables_[size_t(table)][size_t(position)]->lists[list];
    if (i < 0 || unsigned(i) >= values.getCount())
        return -1;
    exists = true;
    return values[unsigned(i)];
}

int CfgStoreW::RemoveListItem(int table, int mode, int n, int list, int value, IntStoreW::Compare compare)
{
    TagStoreW *r = record(table, mode, n);
    if (!r || list < 0 || list >= TagStoreW::kLists)
        return 0;
    if (!r->lists[list].removeIntSorted(value, compare))
        return 0;
    listChanged(table, *r, list);
    return 1;
}

void CfgStoreW::listChanged(int table, TagStoreW &r, int list)
{
    setChanged();
    if (table == CFG_TABLE_TAGS && list == 2)
        r.SetSlot(5, 0);
    if (table == CFG_TABLE_ATTRIBUTES && list == 0 && r.type == CFG_ATTRIBUTE_GROUP)
        for (auto &tag : tables_[CFG_TABLE_TAGS])
            tag->SetSlot(5, 0);
}

int CfgStoreW::ExpandTagAttributes(int mode, int n, int force)
{
    int position = positionOf(CFG_TABLE_TAGS, mode, n);
    if (position < 0)
        return 0;
    TagStoreW &tag = *tables_[CFG_TABLE_TAGS][size_t(position)];
    if (force != 1 && tag.GetSlot(5) != 0)
        return 1;
    GroupMembers groups;
    expandAttributes(tag, groups);
    return 1;
}

int CfgStoreW::ExpandAllTagAttributes(int force)
{
    // Nearly every tag names the same few groups: each is followed once for
    // all of them.
    GroupMembers groups;
    for (auto &tag : tables_[CFG_TABLE_TAGS])
        if (force == 1 || tag->GetSlot(5) == 0)
            expandAttributes(*tag, groups);
    return 1;
}

const std::vector<std::pair<int, int>> &CfgStoreW::groupMembers(int group, GroupMembers &groups)
{
    auto [entry, added] = groups.try_emplace(group);
    if (added) {
        // Lists come from files and may be long: membership is a lookup.
        NumberSet inOut{}, visited{};
        IntStoreW members;
        collectGroup(members, inOut, visited, group);
        const IntStoreW &attributes = numberIndex_[CFG_TABLE_ATTRIBUTES];
        for (unsigned m = 0; m < members.getCount(); ++m) {
            // A member that names no attribute cannot be matched or named.
            int p = positionInIndex(attributes, members[m]);
            if (p >= 0)
                entry->second.emplace_back(p, members[m]);
        }
    }
    return entry->second;
}

void CfgStoreW::expandAttributes(TagStoreW &tag, GroupMembers &groups)
{
    int unchanged = unchanged_;
    const IntStoreW &attributes = numberIndex_[CFG_TABLE_ATTRIBUTES];
    const Table &table = tables_[CFG_TABLE_ATTRIBUTES];
    // A position names one record: placing each number at its position gives
    // the list in the attribute table's order, without duplicates and
    // without sorting.
    std::vector<int> byPosition(table.size(), -1);
    unsigned count = 0;
    auto place = [&](int position, int number) {
        if (size_t(position) < byPosition.size() && byPosition[size_t(position)] < 0) {
            byPosition[size_t(position)] = number;
            ++count;
        }
    };
    for (unsigned i = 0; i < tag.lists[2].getCount(); ++i) {
        int a = tag.lists[2][i];
        int p = positionInIndex(attributes, a);
        if (p < 0 || size_t(p) >= table.size())
            continue;
        if (table[size_t(p)]->type == CFG_ATTRIBUTE_GROUP) {
            for (const auto &[position, number] : groupMembers(a, groups))
                place(position, number);
        } else {
            place(p, a);
        }
    }
    IntStoreW &result = tag.lists[3];
    result.clear();
    result.resizeFill(count, -1);
    unsigned at = 0;
    for (int number : byPosition)
        if (number >= 0)
            result[at++] = number;
    tag.SetSlot(5, 1);
    unchanged_ = unchanged;
}

int CfgStoreW::CollectGroupAttributes(IntStoreW &out, IntStoreW &visited, int group)
{
    NumberSet inOut{}, seen{};
    for (unsigned i = 0; i < out.getCount(); ++i)
        if (out[i] >= 0 && out[i] < kNumbers)
            inOut[size_t(out[i])] = 1;
    for (unsigned i = 0; i < visited.getCount(); ++i)
        if (visited[i] >= 0 && visited[i] < kNumbers)
            seen[size_t(visited[i])] = 1;
    int answer = collectGroup(out, inOut, seen, group);
    // The caller's visited list learns the groups this call passed.
    for (int n = 0; n < kNumbers; ++n)
        if (seen[size_t(n)] && !visited.contains(n))
            visited.addInt(n);
    return answer;
}

int CfgStoreW::collectGroup(IntStoreW &out, NumberSet &inOut, NumberSet &visited, int group)
{
    const IntStoreW &attributes = numberIndex_[CFG_TABLE_ATTRIBUTES];
    int p = positionInIndex(attributes, group);
    if (p < 0)
        return 0;
    const IntStoreW &list = tables_[CFG_TABLE_ATTRIBUTES][size_t(p)]->lists[0];
    for (unsigned i = 0; i < list.getCount(); ++i) {
        int m = list[i];
        if (m < 0 || m >= kNumbers)
            continue;
        int mp = positionInIndex(attributes, m);
        if (mp >= 0 && tables_[CFG_TABLE_ATTRIBUTES][size_t(mp)]->type == CFG_ATTRIBUTE_GROUP) {
            if (!visited[size_t(m)]) {
                visited[size_t(m)] = 1;
                collectGroup(out, inOut, visited, m);
            }
        } else if (!inOut[size_t(m)]) {
            inOut[size_t(m)] = 1;
            out.addInt(m);
        }
    }
    return 1;
}

void CfgStoreW::CollectUnusedAttributes(IntStoreW &out) const
{
    enum : uint8_t { kAbsent, kPresent, kUsed };
    std::array<uint8_t, kNumbers> marks{};
    auto use = [&](int number) {
        if (number >= 0 && number < kNumbers && marks[size_t(number)] == kPresent)
            marks[size_t(number)] = kUsed;
    };
    for (const auto &a : tables_[CFG_TABLE_ATTRIBUTES])
        marks[size_t(a->number)] = kPresent;
    for (const auto &tag : tables_[CFG_TABLE_TAGS])
        for (unsigned i = 0; i < tag->lists[2].getCount(); ++i)
            use(tag->lists[2][i]);
    for (const auto &a : tables_[CFG_TABLE_ATTRIBUTES])
        if (a->type == CFG_ATTRIBUTE_GROUP && marks[size_t(a->number)] == kUsed)
            for (unsigned i = 0; i < a->lists[0].getCount(); ++i)
                use(a->lists[0][i]);
    out.clear();
    for (int n = 0; n < kNumbers; ++n)
        if (marks[size_t(n)] == kPresent)
            out.addInt(n);
}

void CfgStoreW::CollectUnusedValueTypes(IntStoreW &out) const
{
    std::array<uint8_t, kNumbers> marks{};
    for (const auto &v : tables_[CFG_TABLE_VALUE_TYPES])
        marks[size_t(v->number)] = 1;
    for (const auto &a : tables_[CFG_TABLE_ATTRIBUTES]) {
        if (a->type == CFG_ATTRIBUTE_GROUP)
            continue;
        for (unsigned i = 0; i < a->lists[0].getCount(); ++i) {
            int v = a->lists[0][i];
            if (v >= 0 && v < kNumbers)
                marks[size_t(v)] = 0;
        }
    }
    out.clear();
    for (int n = 0; n < kNumbers; ++n)
        if (marks[size_t(n)])
            out.addInt(n);
}

int CfgStoreW::ActivateCategory(int category)
{
    if (IsCategoryActive(category))
        return 1;
    if (category < 0 || category >= kNumbers || positionInIndex(numberIndex_[CFG_TABLE_CATEGORIES], category) < 0)
        return 0;
    insertByPosition(activeCategories_, CFG_TABLE_CATEGORIES, category);
    activeMap_[size_t(category)] = 1;
    setChanged();
    return 1;
}

int CfgStoreW::DeactivateCategory(int category)
{
    return RemoveActiveCategory(category);
}

int CfgStoreW::RemoveActiveCategory(int category)
{
    if (!activeCategories_.removeInt(category))
        return 0;
    if (category >= 0 && category < kNumbers)
        activeMap_[size_t(category)] = 0;
    setChanged();
    return 1;
}

int CfgStoreW::DeactivateAllCategories()
{
    if (activeCategories_.getCount())
        setChanged();
    activeCategories_.clear();
    RebuildActiveCategoryMap();
    return 1;
}

int CfgStoreW::RebuildActiveCategoryMap()
{
    activeMap_.fill(0);
    for (unsigned i = 0; i < activeCategories_.getCount(); ++i) {
        int c = activeCategories_[i];
        if (c >= 0 && c < kNumbers)
            activeMap_[size_t(c)] = 1;
    }
    return 1;
}

void CfgStoreW::RestoreActiveCategories(const IntStoreW &list)
{
    activeCategories_ = list;
    RebuildActiveCategoryMap();
    // Readers that cached what the active categories allowed must see the
    // change, though the configuration as loaded is unchanged.
    ++generation_;
}

int CfgStoreW::GetState(int kind) const
{
    if (kind == 1)
        return 1;
    return kind == 2 ? stateWord_ : -1;
}

int CfgStoreW::AddState(int kind, int bits)
{
    if (kind == 2)
        stateWord_ |= bits;
    return 0;
}

int CfgStoreW::SetSpecialString(int kind, const StrStoreW &text)
{
    bool empty = text.getStringLength() == 0;
    if (kind == 2) {
        textList_.addStringEx2(&text, SAS_PTR_STRSTORE, nullptr, SAS_APPEND | SAS_NO_CUT | SAS_ADD_EMPTY);
    } else if (kind >= 3 && kind <= 7) {
        specialTexts_[size_t(kind - 3)].setStringAndStringLength(text.getString() ? text.getString() : u"",
                                                                 int(text.getStringLength()));
    } else if (kind == 19) {
        specialTexts_[0].appendString(text.getString() ? text.getString() : u"", int(text.getStringLength()));
    } else if (kind == 10 && empty) {
        fontNames_.clear(true, 0);
    } else if (!empty && (kind == 10 || kind == 11 || (kind >= 13 && kind <= 15))) {
        StringArrayStoreW *list = kind == 10 ? &fontNames_ : kind == 11 ? &typefaces_ : &dtdNameLists_[size_t(kind - 13)];
        list->addStringEx2(&text, SAS_PTR_STRSTORE, nullptr, 0);
    }
    return 0;
}

const StrStoreW *CfgStoreW::GetSpecialText(int kind) const
{
    return kind >= 3 && kind <= 7 ? &specialTexts_[size_t(kind - 3)] : nullptr;
}

const StringArrayStoreW *CfgStoreW::GetNameList(int kind) const
{
    switch (kind) {
    case 2: return &textList_;
    case 10: return &fontNames_;
    case 11: return &typefaces_;
    case 13:
    case 14:
    case 15: return &dtdNameLists_[size_t(kind - 13)];
    default: return nullptr;
    }
}

int CfgStoreW::ReportError(int code, const char16_t *functionName, const char16_t *text) const
{
    std::u16string message = u"ZEL Tagwarden CfgStoreW class error in function or function call for ";
    message += functionName ? functionName : u"";
    message += u"(): ";
    message += text ? text : u"";
    ShowTaskDialog(0, message.c_str(), u"ZEL Tagwarden Error", MB_OK | MB_ICONERROR, u"Error!", nullptr);
    return code;
}
