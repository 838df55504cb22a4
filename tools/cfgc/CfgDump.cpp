/*
 * Loads a configuration file into the engine's store and prints what the store then holds. The
 * output goes from the strings and active categories to the records, table by table in position
 * order. A number that refers to another record is printed with that record's name: listTarget
 * picks the table and numberWithName looks the name up. Nothing is printed until the load has
 * succeeded, so a failure gives only a reason.
 */
#include "tools/cfgc/CfgDump.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "platform/Utf.h"

#include <ostream>

namespace {

// Indexed by table number, so there must be a title for each of the store's tables.
const char *const kTableTitles[] = {"elements", "attributes", "value types", "categories", "entities", "table 5"};

std::string quoted(const StrStoreW &text)
{
    // Built from pointer and length, so a 0 unit inside the text does not cut it short.
    std::u16string s(text.getString() ? text.getString() : u"", text.getStringLength());
    std::string out = "\"";
    for (char16_t c : s) {
        switch (c) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'\n': out += "\\n"; break;
        case u'\t': out += "\\t"; break;
        case u'\r': out += "\\r"; break;
        default: out += utf16ToUtf8(std::u16string(1, c));
        }
    }
    return out + "\"";
}

std::string quoted(const char16_t *text)
{
    // A null text prints as an empty pair of quotes.
    return quoted(StrStoreW(text ? text : u""));
}

// The table a list of a record names records of; -1 for a free list.
int listTarget(int table, int type, int list)
{
    // Lists 0 and 1 of an element hold elements, 2 and 3 attributes; list 4 holds plain numbers.
    if (table == CFG_TABLE_TAGS)
        return list <= 1 ? CFG_TABLE_TAGS : list <= 3 ? CFG_TABLE_ATTRIBUTES : -1;
    // Groups share the table with attributes, so the type decides: list 0 of a group holds
    // attributes, that of an ordinary attribute holds value types.
    if (table == CFG_TABLE_ATTRIBUTES && list == 0)
        return type == CFG_ATTRIBUTE_GROUP ? CFG_TABLE_ATTRIBUTES : CFG_TABLE_VALUE_TYPES;
    return -1;
}

std::string numberWithName(const CfgStoreW &store, int table, int number)
{
    std::string s = std::to_string(number);
    // Without a target table, or with a negative number such as an unset category, there is
    // nothing to look up and the bare number is printed.
    if (table < 0 || number < 0)
        return s;
    // A number at or above kNumbers cannot belong to a record, so it is looked up as -1. A list
    // item 5 thus prints as 5 with the quoted name, or as "5 (no record)".
    int position = store.GetPosition(table, number < CfgStoreW::kNumbers ? number : -1);
    if (position >= 0)
        s += " " + quoted(store.GetName(table, 1, position));
    else
        s += " (no record)";
    return s;
}

}

bool dumpConfiguration(const std::u16string &path, std::ostream &out, std::string &reason)
{
    ErrorStoreW errors;
    CfgStoreW store(&errors, std::make_unique<ConfigurationPrograms>(nullptr));
    int loaded = store.LoadFile(path.c_str(), -1);
    // Exactly -1 is reported as a file that cannot be opened, any other negative result as a
    // refused one.
    if (loaded == -1) {
        reason = "cannot open " + utf16ToUtf8(path);
        return false;
    }
    if (loaded < 0) {
        reason = utf16ToUtf8(path) + " is not a configuration file this engine accepts";
        return false;
    }
    out << "configuration file " << utf16ToUtf8(path) << "\n";
    out << "format version " << store.GetFormatVersion() << "\n\n";
    for (int i = 0; i < CfgStoreW::kStrings; ++i) {
        const StrStoreW &s = *store.GetConfigurationString(i);
        out << "string " << i << " (" << s.getStringLength() << " units): " << quoted(s) << "\n";
    }
    out << "\nactive categories:";
    const IntStoreW &active = store.GetActiveCategories();
    for (unsigned i = 0; i < active.getCount(); ++i)
        out << (i ? ", " : " ") << numberWithName(store, CFG_TABLE_CATEGORIES, active[i]);
    out << "\n";

    for (int t = 0; t < CfgStoreW::kTables; ++t) {
        out << "\ntable " << t << " " << kTableTitles[t] << " (" << store.GetCount(t) << " records)\n";
        // p is the position in the table; the record's own number, by which other records refer to
        // it, is printed after the # and may differ.
        for (int p = 0; p < store.GetCount(t); ++p) {
            int type = store.GetType(t, 1, p);
            out << "  #" << store.GetNumber(t, 1, p) << " " << quoted(store.GetName(t, 1, p)) << " type " << type
                << " category " << numberWithName(store, CFG_TABLE_CATEGORIES, store.GetCategory(t, 1, p)) << "\n";
            // Slots first: listing an element's list 3 builds it.
            std::string slots;
            for (int s = 0; s < TagStoreW::kSlots; ++s) {
                int v = store.GetSlot(t, 1, p, s);
                // Only -1 counts as unset. Slots holding 2, -1, -1, 0 print as "0=2 3=0", so a
                // stored zero stays visible.
                if (v != -1)
                    slots += (slots.empty() ? "" : " ") + std::to_string(s) + "=" + std::to_string(v);
            }
            if (!slots.empty())
                out << "    slots: " << slots << "\n";
            for (int l = 0; l < TagStoreW::kLists; ++l) {
                // An element's list 3 is the one the engine builds from list 2.
                bool exists = true;
                std::string items;
                // The list's length is not asked for: reading goes on until the store clears the
                // exists flag, and that last value is dropped.
                for (int i = 0; exists; ++i) {
                    int v = store.GetListItemEx(t, 1, p, l, i, exists);
                    if (exists)
                        items += (i ? ", " : "") + numberWithName(store, listTarget(t, type, l), v);
                }
                // Empty lists are left out, as are empty columns below.
                if (!items.empty())
                    out << "    list " << l << (t == CFG_TABLE_TAGS && l == 3 ? " (expanded)" : "") << ": " << items
                        << "\n";
            }
            for (int c = 0; c < TagStoreW::kColumns; ++c) {
                const char16_t *text = store.GetString(t, 1, p, c);
                if (text && *text)
                    out << "    column " << c << ": " << quoted(text) << "\n";
            }
        }
    }
    return true;
}
