/*
 * Loads a written configuration file through CfgStoreW and compares it with the records it was
 * compiled from. verifyRoundTrip gives up at once when the load fails; otherwise it goes on past
 * each difference through the tables, the configuration strings and the active categories. Its
 * answer comes from the error count before and after, so errors already in the same Diagnostics do
 * not count against the file, and warnings about dialogs do not either.
 */
#include "tools/cfgc/RoundTrip.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "engine/interpreter/DefaultProgramTexts.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"

namespace {

// Turns a null pointer into an empty text, so that a name or column the store gives as null equals
// an empty one in the record.
std::u16string text(const char16_t *s)
{
    return s ? std::u16string(s) : std::u16string();
}

// The built-in defaults (runProgram(256) in onConfigLoad) give a few value
// types their program while the file loads: those records hold it then.
bool writtenByDefaults(const CfgStoreW &store, int table, int position)
{
    // Both signs must be there, slot 2 holding 1 and column 0 holding the align program. The
    // comparison then skips just these two fields and still checks the others.
    return table == CFG_TABLE_VALUE_TYPES && store.GetSlot(table, 1, position, 2) == 1 &&
           text(store.GetString(table, 1, position, 0)) == default_programs::kAlignValueProgram;
}

}

bool verifyRoundTrip(const std::u16string &path, const CompiledConfig &config, Diagnostics &d)
{
    int before = d.errorCount();
    ErrorStoreW errors;
    CfgStoreW store(&errors, std::make_unique<ConfigurationPrograms>(nullptr));
    // A configuration that asks anything while it loads would do so at every
    // start of the editor; onConfigLoad's failures come this way too. Only a
    // warning: a hook may call built-ins this build's interpreter lacks.
    ScriptedDialogService dialogs;
    int loaded;
    {
        // The block limits the scripted dialog service to the load; loaded is declared outside it
        // to survive the block.
        ScopedDialogService scope(&dialogs);
        loaded = store.LoadFile(path.c_str(), -1);
    }
    if (loaded != 0) {
        d.error("the engine refuses the file it was given: " + utf16ToUtf8(path));
        return false;
    }
    for (const DialogRequest &r : dialogs.requests())
        d.warning("loading the configuration shows a dialog: " + utf16ToUtf8(r.instruction) + " " +
                  utf16ToUtf8(r.text));
    auto differs = [&](int table, const CompiledRecord &r, const std::string &what) {
        d.error("round trip: " + what + " of record #" + std::to_string(r.number) + " \"" + utf16ToUtf8(r.name) +
                "\" in table " + std::to_string(table) + " differs");
    };
    for (int t = 0; t < CfgStoreW::kTables; ++t) {
        const auto &records = config.tables[size_t(t)];
        // With different counts the positions no longer pair up, so the table gets one error
        // instead of one for each record.
        if (store.GetCount(t) != int(records.size())) {
            d.error("round trip: table " + std::to_string(t) + " has " + std::to_string(store.GetCount(t)) +
                    " records instead of " + std::to_string(records.size()));
            continue;
        }
        for (int p = 0; p < int(records.size()); ++p) {
            const CompiledRecord &r = records[size_t(p)];
            // Another number or name means that another record stands here, so comparing its
            // fields would only repeat the error.
            if (store.GetNumber(t, 1, p) != r.number || text(store.GetName(t, 1, p)) != r.name) {
                differs(t, r, "the position");
                continue;
            }
            if (store.GetType(t, 1, p) != r.type || store.GetCategory(t, 1, p) != r.category)
                differs(t, r, "the type or category");
            for (int l = 0; l < TagStoreW::kLists; ++l) {
                if (t == CFG_TABLE_TAGS && l == 3)
                    continue;
                // The counts are compared first, so the loop asks the store only for items it has.
                bool same = store.GetListCount(t, 1, p, l) == int(r.lists[size_t(l)].size());
                for (size_t i = 0; same && i < r.lists[size_t(l)].size(); ++i)
                    same = store.GetListItem(t, 1, p, l, int(i)) == r.lists[size_t(l)][i];
                if (!same)
                    differs(t, r, "list " + std::to_string(l));
            }
            const bool defaults = writtenByDefaults(store, t, p);
            for (int s = 0; s < TagStoreW::kSlots; ++s) {
                if (defaults && s == 2)
                    continue;
                // A record may carry fewer slots than the store has; those it leaves out must read
                // as -1.
                int expected = size_t(s) < r.slots.size() ? r.slots[size_t(s)] : -1;
                if (store.GetSlot(t, 1, p, s) != expected && !(t == CFG_TABLE_TAGS && s == 5))
                    differs(t, r, "slot " + std::to_string(s));
            }
            for (int c = 0; c < TagStoreW::kColumns; ++c)
                if (!(defaults && c == 0) && text(store.GetString(t, 1, p, c)) != r.columns[size_t(c)])
                    differs(t, r, "column " + std::to_string(c));
            // The search is expected to give the first of several names that collate equal: if
            // records 4, 5 and 6 do, all three expect 4.
            int first = p;
            while (first > 0 && collateNamesW(records[size_t(first) - 1].name.data(), records[size_t(first) - 1].name.size(),
                                              r.name.data(), r.name.size()) == 0)
                --first;
            if (store.SearchForName(t, 1, r.name.c_str()) != first)
                differs(t, r, "the name search");
        }
    }
    for (size_t i = 0; i < config.strings.size(); ++i) {
        const StrStoreW &s = *store.GetConfigurationString(int(i));
        // Built with its length, so that anything after a 0 unit is compared too.
        if (std::u16string(s.getString() ? s.getString() : u"", s.getStringLength()) != config.strings[i])
            d.error("round trip: configuration string " + std::to_string(i) + " differs");
    }
    const IntStoreW &active = store.GetActiveCategories();
    // The order counts as well: the categories must agree item by item.
    bool sameActive = active.getCount() == config.active.size();
    for (size_t i = 0; sameActive && i < config.active.size(); ++i)
        sameActive = active[unsigned(i)] == config.active[i];
    if (!sameActive)
        d.error("round trip: the active categories differ");
    return d.errorCount() == before;
}
