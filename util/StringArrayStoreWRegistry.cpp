// The editor's list format for recent lists and histories: one list in one
// registry key (or ini section), entries as "String0", "String1", ..., an
// entry's integers in a "::N,i1,...,iN::" prefix before its text. Everything
// read comes from a file the user may have edited: a read walks the values
// the key really holds, and a prefix is bounded by its own text.
#include "util/StringArrayStoreW.h"

#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/JXRegistryExW.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

constexpr int kValueUnits = 1024;
constexpr std::u16string_view kMarker = u"::";

std::u16string stringValueName(int i)
{
    return u"String" + decimalText(i);
}

// A signed decimal after optional white space; advances pos past it.
bool parseInteger(std::u16string_view text, size_t &pos, int &value)
{
    while (pos < text.size() && isSpaceW(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        negative = text[pos++] == u'-';
    size_t start = pos;
    long long n = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        n = n * 10 + (text[pos++] - u'0');
        // Stopping here keeps n far from overflow however long the digit run is. 2147483648 still
        // passes, because "-2147483648" needs it; the range check below refuses it without the
        // minus.
        if (n > (long long)INT_MAX + 1)
            return false;
    }
    if (pos == start)
        return false;
    n = negative ? -n : n;
    if (n > INT_MAX || n < INT_MIN)
        return false;
    value = int(n);
    return true;
}

// The numbers N of the "StringN" values the key holds, ascending. A read
// walks these, not every number up to a count that came from the file: a
// gap loses nothing after it, and a huge count costs nothing.
std::vector<int> storedIndexes(const JXRegistryExW &registry)
{
    std::vector<int> indexes;
    for (const std::u16string &name : registry.GetValueNames()) {
        // One to ten characters may follow "String": ten digits are enough for every int, and the
        // sum below cannot overflow a long long.
        if (name.size() <= 6 || name.size() > 16 || compareIgnoreCaseNW(name.c_str(), u"String", 6) != 0)
            continue;
        std::u16string_view digits = std::u16string_view(name).substr(6);
        // "String07" is refused because stringValueName(7) builds "String7", so the read would
        // look up a different value. "String0" passes.
        if (digits.size() > 1 && digits[0] == u'0')
            continue;
        long long index = 0;
        bool number = true;
        for (char16_t c : digits) {
            number = number && c >= u'0' && c <= u'9';
            index = index * 10 + (c - u'0');
        }
        if (number && index < INT_MAX)
            indexes.push_back(int(index));
    }
    // Ascending order lets loadFromRegistry stop at the first index past its limit and puts
    // "String10" after "String9". Names that differ only in case, such as "String1" and "string1",
    // give one index, read once.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

}

// "::2,5,-1::abc" gives the data 5, -1 and the text "abc". "::2,5::abc" lacks its second integer,
// so the answer is false, yet the entry gets the data 5 and the text "abc". A null or empty value
// gives an empty text without data.
bool StringArrayStoreObject::setFromStoredText(const JXRegistryExW *registry, const char16_t *stored, unsigned flags)
{
    std::u16string_view value = stored ? std::u16string_view(stored) : std::u16string_view();
    data.reset();
    bool wellFormed = true;
    std::u16string_view entryText = value;
    if (value.starts_with(kMarker)) {
        size_t pos = kMarker.size();
        int count = 0;
        wellFormed = parseInteger(value, pos, count) && count >= 1;
        // A count beyond what the text could hold is no count.
        if (wellFormed && size_t(count) > value.size())
            wellFormed = false;
        auto items = std::make_unique<IntStoreW>();
        for (int i = 0; wellFormed && i < count; ++i) {
            int item = 0;
            wellFormed = pos < value.size() && value[pos] == u',';
            if (wellFormed) {
                ++pos;
                wellFormed = parseInteger(value, pos, item);
            }
            if (wellFormed)
                items->addInt(item);
        }
        if (wellFormed)
            wellFormed = value.substr(pos).starts_with(kMarker);
        // The counted integers show where the text begins, so a "::" within the text survives:
        // "::1,4::a::b" gives "a::b". A malformed prefix has no such position, and "::x::a::b"
        // gives only "b".
        if (wellFormed) {
            entryText = value.substr(pos + kMarker.size());
        } else {
            size_t last = value.rfind(kMarker);
            entryText = last == std::u16string_view::npos ? value : value.substr(last + kMarker.size());
        }
        if (items->getCount())
            data = std::move(items);
    }
    StrStoreW newText;
    assignText(newText, entryText);
    if ((flags & 1) && registry)
        registry->ExpandPath(newText);
    text = std::make_unique<StrStoreW>(newText, 1u);
    return wellFormed;
}

// The reverse of setFromStoredText: data 5, -1 with the text "abc" becomes "::2,5,-1::abc".
bool StringArrayStoreW::getStoredText(const JXRegistryExW *registry, StrStoreW &out, unsigned index, unsigned flags)
{
    StringArrayStoreObject *e = entry(index);
    if (!e)
        return false;
    // saveToRegistry reuses one string for all entries, and prefix and text are appended, so the
    // previous entry must go first.
    out.setString(u"");
    if (e->data) {
        bool allUnset = true;
        for (unsigned i = 0; i < e->data->getCount(); ++i)
            allUnset = allUnset && (*e->data)[i] == -1;
        if (allUnset) {
            // getData answers -1 for missing data as well, so dropping the list changes no answer.
            // A list with no items counts as unset too.
            e->data.reset();
        } else {
            std::u16string prefix(kMarker);
            prefix += decimalText(int(e->data->getCount()));
            for (unsigned i = 0; i < e->data->getCount(); ++i)
                prefix += u"," + decimalText((*e->data)[i]);
            prefix += kMarker;
            out.appendString(prefix.c_str(), int(prefix.size()));
        }
    }
    const char16_t *entryText = e->text ? e->text->getString() : u"";
    if ((flags & 1) && registry)
        registry->CompactPath(out, entryText, true);
    else
        out.appendString(entryText);
    return true;
}

int StringArrayStoreW::getData(unsigned index, unsigned dataIndex) const
{
    StringArrayStoreObject *e = entry(index);
    if (!e || !e->data || dataIndex >= e->data->getCount())
        return -1;
    return (*e->data)[dataIndex];
}

// Items skipped by the growth read as -1: with one item 5 present, setting item 3 to 7 leaves 5,
// -1, -1, 7.
void StringArrayStoreW::setData(unsigned index, unsigned dataIndex, int value)
{
    StringArrayStoreObject *e = entry(index);
    if (!e)
        return;
    if (!e->data)
        e->data = std::make_unique<IntStoreW>();
    if (e->data->getCount() <= dataIndex)
        e->data->resizeFill(dataIndex + 1, -1);
    (*e->data)[dataIndex] = value;
}

// A failed read makes the answer false but does not stop the reads after it, so false can come
// with a partly filled list. Without a registry object the list is left alone; with one it is
// emptied even when the key does not open.
bool StringArrayStoreW::loadFromRegistry(JXRegistryExW *registry, uint32_t root, const char16_t *key, int count,
                                         unsigned flags)
{
    if (!registry)
        return false;
    registry->Reset(true);
    registry->SetRootKey(root);
    const bool opened = registry->OpenKey(key, true);
    bool ok = opened;
    clear(false, 0);

    const bool counted = count == -2;
    // The limit applies to the number in the name, not to how many values are read: with count 3,
    // "String0", "String2" and "String5" give two entries. A negative maxEntries with count -1
    // means no limit.
    int number = count;
    if (count == -1)
        number = maxEntries >= 0 ? maxEntries : INT_MAX;
    if (counted) {
        number = 0;
        if (opened && registry->ValueExists(u"NumberOfStrings"))
            registry->ReadInteger(u"NumberOfStrings", number, 0);
    }
    if (opened) {
        // The call stands before "&& ok", here and below, so that it runs even after an earlier
        // failure.
        ok = registry->ReadInteger(u"Version", version, JXRegistryExW::WriteDefault) && ok;
        ok = registry->ReadInteger(u"FormatVersion", formatVersion, JXRegistryExW::WriteDefault) && ok;
        char16_t buffer[kValueUnits];
        for (int i : storedIndexes(*registry)) {
            if (i >= number)
                break;
            buffer[0] = 0;
            const std::u16string name = stringValueName(i);
            try {
                if (!registry->ReadStringBuffer(name.c_str(), buffer, kValueUnits, 0)) {
                    ok = false;
                    continue;
                }
            } catch (const std::exception &) {
                ok = false;
                continue;
            }
            if (!buffer[0])
                continue;
            try {
                auto added = std::make_unique<StringArrayStoreObject>(u"");
                // The answer is ignored: a malformed prefix still yields an entry and does not
                // make the load fail.
                added->setFromStoredText(registry, buffer, flags & 1);
                push(added.release());
            } catch (const std::bad_alloc &) {
                ok = false;
                break;
            }
        }
    }
    ok = registry->CloseAndSave() && ok;
    // A counted list may exceed maxEntries; other lists are cut, so count 50 with maxEntries 20
    // keeps at most 20 entries.
    if (maxEntries >= 0 && !counted && getCount() > unsigned(maxEntries))
        if (deleteFrom(unsigned(maxEntries), 3) < 0)
            return false;
    return ok;
}

// Deleting the values past the end keeps old entries from returning: with count 5 and three
// entries, "String3" and "String4" are deleted. A counted list deletes none; leftovers stay in the
// key, but loading with count -2 stops at "NumberOfStrings".
bool StringArrayStoreW::saveToRegistry(JXRegistryExW *registry, uint32_t root, const char16_t *key, int count,
                                       unsigned flags)
{
    if (!registry)
        return false;
    registry->Reset(false);
    registry->SetRootKey(root);
    const bool opened = registry->OpenKey(key, true);
    bool ok = opened;
    int number = count;
    if (count == -1)
        number = maxEntries >= 0 ? maxEntries : int(getCount());
    if (opened && count == -2) {
        number = int(getCount());
        ok = registry->WriteInteger(u"NumberOfStrings", number) && ok;
    }
    if (opened) {
        ok = registry->WriteInteger(u"Version", version) && ok;
        ok = registry->WriteInteger(u"FormatVersion", 1) && ok;
        StrStoreW stored;
        for (int i = 0; i < number; ++i) {
            const std::u16string name = stringValueName(i);
            if (getStoredText(registry, stored, unsigned(i), flags & 1))
                ok = registry->WriteStringEx(name.c_str(), stored.getString(), 0) && ok;
            else
                ok = registry->DeleteValue(name.c_str()) && ok;
        }
    }
    // With flag 2 the answer covers only the writes made here; closing and saving is left to the
    // caller.
    if (!(flags & 2))
        ok = registry->CloseAndSave() && ok;
    return ok;
}
