/*
 * Turns source records, which refer to each other by key, into the numbered records of the
 * engine's file. Compiler first enters the built-in and user records in its tables and key maps,
 * then numbers them, and only then resolves references, so a record may refer to one defined
 * later. Problems go to Diagnostics and the work carries on, so one run can report many. Sorting
 * comes last because keys_ and user_ address records by table index. programUnits works on the
 * source alone and pairs each program text with its program type.
 */
#include "tools/cfgc/ConfigCompiler.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"
#include "tools/cfgc/ProgramCheck.h"

#include <map>
#include <set>

namespace {

// checkText spells this limit out in its message, so the two have to change together.
constexpr int kTextLimit = 100000;
constexpr int kTables = 6;

std::string narrow(const std::u16string &s)
{
    return utf16ToUtf8(s);
}

// Gives the form under which keys are stored and looked up, so keys that differ only in letter
// case are the same key.
std::u16string folded(const std::u16string &s)
{
    std::u16string f = s;
    for (char16_t &c : f)
        c = foldCaseW(c);
    return f;
}

// Indexed by table number, so the words must stay in table order.
const char *tableWord(int table)
{
    static const char *const words[] = {"element", "attribute", "value type", "category", "entity", "table-5 record"};
    return words[table];
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Accepts ASCII only: "frac12" passes, "1half" and an empty name do not.
bool isReferenceName(const std::u16string &name)
{
    if (name.empty() || !isAsciiLetter(name[0]))
        return false;
    for (char16_t c : name)
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9'))
            return false;
    return true;
}

// record is an index into the output table, not the record's number, which is not yet known for
// user records when the entry is made. place stays empty for built-in records.
struct KeyEntry {
    int record;
    SourcePlace place;
    bool builtIn;
};

class Compiler {
public:
    Compiler(const SourceConfig &source, CompiledConfig &out, Diagnostics &d) : source_(source), out_(out), d_(d) {}

    void run()
    {
        addBuiltIns();
        addUserRecords();
        assignNumbers();
        fillRecords();
        fillStrings();
        resolveActive();
        checkWhole();
        // Gets string 5 with its pieces already joined on, so it has to follow fillStrings.
        checkPrograms(source_, out_.strings[5], d_);
        putInEngineOrder(out_);
    }

private:
    // Reads the built-in records out of the engine's own store, so they are not listed a second
    // time here. Number, type, category, name and slots are copied; lists and columns stay empty.
    void addBuiltIns()
    {
        ErrorStoreW errors;
        CfgStoreW store(&errors, std::make_unique<ConfigurationPrograms>(nullptr));
        store.ResetToBuiltIns();
        for (int t = 0; t < kTables; ++t)
            for (int p = 0; p < store.GetCount(t); ++p) {
                CompiledRecord r;
                r.number = store.GetNumber(t, 1, p);
                r.type = store.GetType(t, 1, p);
                r.category = store.GetCategory(t, 1, p);
                r.name = store.GetName(t, 1, p);
                for (int s = 0; s < TagStoreW::kSlots; ++s) {
                    int v = store.GetSlot(t, 1, p, s);
                    if (v >= 0) {
                        // The vector grows only as far as the last slot that is set, and gaps are
                        // filled with -1: slot 0 = 2 and slot 3 = 1 give 2, -1, -1, 1.
                        r.slots.resize(size_t(s) + 1, -1);
                        r.slots[size_t(s)] = v;
                    }
                }
                // The table's size before the push is the index the record is about to get, so
                // this line must stay ahead of push_back.
                keys_[size_t(t)][folded(r.name)] = KeyEntry{int(out_.tables[size_t(t)].size()), {}, true};
                out_.tables[size_t(t)].push_back(std::move(r));
            }
    }

    void addUserRecords()
    {
        for (const SourceRecord &s : source_.records) {
            int t = tableOf(s.kind);
            checkName(s);
            auto &keys = keys_[size_t(t)];
            // emplace leaves an existing entry alone, so references to a duplicate key go to the
            // first record. The duplicate is still added to the table below, so its other errors
            // are found as well.
            auto [at, added] = keys.emplace(folded(s.key), KeyEntry{int(out_.tables[size_t(t)].size()), s.place, false});
            if (!added) {
                if (at->second.builtIn)
                    d_.error(s.place, "'" + narrow(s.key) + "' is the name of a built-in " + tableWord(t) +
                                          "; give this record another key with 'as'");
                else
                    d_.error(s.place, "duplicate " + std::string(tableWord(t)) + " key '" + narrow(s.key) +
                                          "' (first at " + placeText(at->second.place) + ")");
            }
            CompiledRecord r;
            // The file gets the name, while references use the key; two records may therefore
            // share a name if their keys differ.
            r.name = s.name;
            out_.tables[size_t(t)].push_back(std::move(r));
            user_.push_back({&s, t, int(out_.tables[size_t(t)].size()) - 1});
        }
    }

    void checkName(const SourceRecord &s)
    {
        // The length is counted in UTF-16 units, so a character outside the basic plane counts as
        // two.
        if (s.name.empty() || s.name.size() > size_t(CfgStoreW::kNameLimit))
            d_.error(s.place, "a name must have 1 to 81 characters");
        for (char16_t c : s.name)
            if (charTypeBits(c) & C1_CNTRL) {
                d_.error(s.place, "the name holds a control character");
                break;
            }
        if (s.kind == RecordKind::Entity && !isReferenceName(s.name))
            d_.error(s.place, "'" + narrow(s.name) + "' is not a character reference name (letters and digits, "
                                                     "starting with a letter)");
        if (s.key.empty())
            d_.error(s.place, "a key cannot be empty");
    }

    // Numbers are given out in three passes: those of built-in records are reserved, then fixed
    // numbers are taken, then the remaining records get the lowest free ones in source order. With
    // 0 and 1 built in and 3 fixed, the others get 2, 4, 5 and so on. Fixed numbers go first so
    // that an automatic number cannot take one of them.
    void assignNumbers()
    {
        std::array<std::set<int>, kTables> used;
        for (int t = 0; t < kTables; ++t)
            for (const CompiledRecord &r : out_.tables[size_t(t)])
                if (r.number >= 0)
                    used[size_t(t)].insert(r.number);
        for (const User &u : user_)
            if (u.source->fixedNumber) {
                int n = *u.source->fixedNumber;
                if (!used[size_t(u.table)].insert(n).second)
                    d_.error(u.source->place, std::string("number ") + std::to_string(n) + " of this " +
                                                  tableWord(u.table) + " is already taken");
                record(u).number = n;
            }
        std::array<int, kTables> next{};
        for (const User &u : user_) {
            if (u.source->fixedNumber)
                continue;
            // The search resumes where the table's last one stopped; numbers are never released,
            // so nothing below can have become free.
            int &n = next[size_t(u.table)];
            while (used[size_t(u.table)].count(n))
                ++n;
            if (n >= CfgStoreW::kNumbers) {
                d_.error(u.source->place, std::string("more than 999 records of type ") + tableWord(u.table) +
                                              ": no number from 0 to 998 is left");
                // The compile has already failed, but the record still needs a number that can
                // serve as an index, because putInEngineOrder runs all the same.
                record(u).number = CfgStoreW::kNumbers - 1;
                continue;
            }
            used[size_t(u.table)].insert(n);
            record(u).number = n;
        }
    }

    // Needs assignNumbers to have run: before that a user record's number is still -1, the same
    // value that reports an unknown key.
    int resolve(int table, const KeyRef &ref, const char *what)
    {
        auto at = keys_[size_t(table)].find(folded(ref.key));
        if (at == keys_[size_t(table)].end()) {
            d_.error(ref.place, std::string("unknown ") + what + " '" + narrow(ref.key) + "'");
            return -1;
        }
        return out_.tables[size_t(table)][size_t(at->second.record)].number;
    }

    std::vector<int> resolveList(int table, const std::vector<KeyRef> &refs, const char *what)
    {
        std::vector<int> numbers;
        for (const KeyRef &ref : refs) {
            int n = resolve(table, ref, what);
            // Unknown keys have been reported and are dropped, so no -1 gets into a list. Order
            // and repeated entries are kept.
            if (n >= 0)
                numbers.push_back(n);
        }
        return numbers;
    }

    // The text of a column or program; checks the length limit.
    std::u16string columnText(const std::optional<SourceText> &text)
    {
        // A missing text and an empty one give the same column; fillRecords keeps them apart
        // through the slots.
        if (!text)
            return {};
        checkText(text->text, text->origin, "a text");
        return text->text;
    }

    void checkText(const std::u16string &text, const SourcePlace &place, const std::string &what)
    {
        if (text.size() > size_t(kTextLimit))
            d_.error(place, what + " has " + std::to_string(text.size()) +
                                " UTF-16 units; at most 100000 are stored");
        // The engine's texts end at the first 0 unit.
        if (text.find(u'\0') != std::u16string::npos)
            d_.error(place, what + " holds a NUL character");
    }

    void fillRecords()
    {
        for (const User &u : user_) {
            const SourceRecord &s = *u.source;
            CompiledRecord &r = record(u);
            // A category does not belong to a category itself, so only the other kinds must name
            // one.
            if (s.kind != RecordKind::Category) {
                if (!s.category)
                    d_.error(s.place, std::string("this ") + kindWord(s.kind) +
                                          " has no category (give 'category' or 'default-category')");
                else
                    r.category = resolve(3, *s.category, "category");
            }
            for (int c = 0; c < 4; ++c)
                r.columns[size_t(c)] = columnText(s.columns[size_t(c)]);
            // Tells whether the source gives the column at all, so a text that is given but empty
            // still counts as 1.
            auto has = [&](int c) { return s.columns[size_t(c)] ? 1 : 0; };
            switch (s.kind) {
            case RecordKind::Element:
                r.type = CFG_TYPE_USER;
                r.lists[0] = resolveList(0, s.lists[0], "element");
                r.lists[1] = resolveList(0, s.lists[1], "element");
                r.lists[2] = resolveList(1, s.lists[2], "attribute");
                if (!s.endTag)
                    d_.error(s.place, "element '" + narrow(s.name) + "' has no 'end-tag'");
                // Tests the source list, not the resolved one, so a list of unknown keys only
                // gives the errors for those keys. The attribute case does the same.
                if (s.lists[0].empty())
                    d_.warning(s.place, "element '" + narrow(s.name) +
                                            "' has no allowed parents: it is refused wherever it is used");
                // Slots 2, 4 and 6 say whether columns 0, 1 and 2 are given. An element with
                // end-tag value 1 and only column 1 gets 1, 0, 0, 0, 1, 0, 0. A missing end-tag is
                // filled in as 0, though the error above has already failed the compile.
                r.slots = {s.endTag.value_or(0), s.rawText ? 1 : 0, has(0), s.warnNoAttributes ? 1 : 0, has(1), 0,
                           has(2)};
                break;
            case RecordKind::Attribute:
                r.type = CFG_TYPE_USER;
                r.lists[0] = resolveList(2, s.lists[0], "value type");
                if (s.lists[0].empty())
                    d_.error(s.place, "attribute '" + narrow(s.name) + "' has no value type: every value would "
                                                                        "be refused");
                // Slots 2 to 4 stand for columns 0 to 2: a required attribute with only column 2
                // gets 3, 0, 0, 0, 1.
                r.slots = {s.required ? 3 : 0, s.recommended ? 1 : 0, has(0), has(1), has(2)};
                break;
            case RecordKind::Group:
                // The type is what sets a group apart from the attributes in the same table.
                r.type = CFG_ATTRIBUTE_GROUP;
                r.lists[0] = resolveList(1, s.lists[0], "attribute");
                r.slots = {0, 0, 0, 0, 0};
                break;
            case RecordKind::ValueType:
                r.type = s.code.value_or(0);
                // A value type's record type comes from its code, 0 when none is given, where
                // elements and attributes use CFG_TYPE_USER.
                r.slots = {s.quote.value_or(7), s.exactCase ? 5 : 6, has(0)};
                break;
            case RecordKind::Category:
                r.type = CFG_TYPE_USER;
                r.category = -1;
                break;
            case RecordKind::Entity: r.type = CFG_TYPE_USER; break;
            }
        }
    }

    void fillStrings()
    {
        for (size_t i = 0; i < out_.strings.size(); ++i) {
            std::u16string &target = out_.strings[i];
            SourcePlace place;
            if (source_.strings[i]) {
                target = source_.strings[i]->text;
                place = source_.strings[i]->origin;
            }
            // Each piece is made to end with a line break, so the next one starts on its own line:
            // pieces "b" and "c" with no main string give "b\nc\n".
            for (const SourceText &piece : source_.pieces[i]) {
                // When there is no main string, messages point to the first piece that names a
                // file.
                if (place.file.empty())
                    place = piece.origin;
                target += piece.text;
                if (target.empty() || target.back() != u'\n')
                    target += u'\n';
            }
            // Checks the joined text, since the limit applies to the string as stored and not to
            // each piece.
            checkText(target, place, "configuration string " + std::to_string(i));
        }
    }

    void resolveActive()
    {
        std::set<int> seen;
        for (const KeyRef &ref : source_.active) {
            int n = resolve(3, ref, "category");
            if (n < 0)
                continue;
            // Compares numbers rather than keys, so the same category written in different letter
            // case is caught too.
            if (!seen.insert(n).second)
                d_.error(ref.place, "category '" + narrow(ref.key) + "' is listed twice in 'active'");
            else
                out_.active.push_back(n);
        }
    }

    void checkWhole()
    {
        // Only user records are searched; built-in elements do not count.
        bool anyElement = false;
        for (const User &u : user_)
            anyElement = anyElement || u.source->kind == RecordKind::Element;
        if (!anyElement)
            d_.error("no element is defined: the engine refuses to validate with such a configuration");
        warnGroupCycles();
    }

    // A group that reaches itself expands fine, but is most likely a slip.
    void warnGroupCycles()
    {
        // Maps group numbers to their member lists, built-in groups included. The pointers lead
        // into the output tables, which must not be changed or sorted during the walk.
        std::map<int, const std::vector<int> *> groups;
        for (const CompiledRecord &r : out_.tables[1])
            if (r.type == CFG_ATTRIBUTE_GROUP)
                groups[r.number] = &r.lists[0];
        for (const User &u : user_) {
            if (u.source->kind != RecordKind::Group)
                continue;
            int self = record(u).number;
            // Walks everything the group reaches, using work as a stack. The group itself is not
            // put in seen at the start, so coming back to it is noticed: if 4 holds 5 and 5 holds
            // 4, the walk from 4 visits 5, then 4, and reports a cycle.
            std::set<int> seen;
            std::vector<int> work(record(u).lists[0]);
            bool cycle = false;
            while (!work.empty() && !cycle) {
                int g = work.back();
                work.pop_back();
                auto at = groups.find(g);
                // Plain attributes are not in the map and end the walk there. Skipping groups
                // already seen makes it finish even when other groups form a loop that does not
                // include this one.
                if (at == groups.end() || !seen.insert(g).second)
                    continue;
                cycle = g == self;
                work.insert(work.end(), at->second->begin(), at->second->end());
            }
            if (cycle)
                d_.warning(u.source->place, "group '" + narrow(u.source->name) + "' contains itself");
        }
    }

    // Links a source record to its output record. It keeps an index because a pointer into the
    // table would be lost when the vector grows; source points into the caller's SourceConfig,
    // which must stay unchanged during the run.
    struct User {
        const SourceRecord *source;
        int table;
        int index;
    };
    CompiledRecord &record(const User &u) { return out_.tables[size_t(u.table)][size_t(u.index)]; }

    const SourceConfig &source_;
    CompiledConfig &out_;
    Diagnostics &d_;
    std::array<std::map<std::u16string, KeyEntry>, kTables> keys_;
    std::vector<User> user_;
};

}

// Success means that this run added no errors: earlier errors in the same Diagnostics do not
// count, nor do warnings. The output is replaced in either case, so after a failure it holds a
// partial result that should not be written.
bool compileConfiguration(const SourceConfig &source, CompiledConfig &out, Diagnostics &diagnostics)
{
    int before = diagnostics.errorCount();
    out = CompiledConfig();
    Compiler(source, out, diagnostics).run();
    return diagnostics.errorCount() == before;
}

// The units point into source, so it must outlive the result and keep its strings, pieces and
// records unchanged.
std::vector<ProgramUnit> programUnits(const SourceConfig &source)
{
    // Program types of the engine's programs (the interpreter's numbering).
    enum : unsigned { TAG = 1, END_OF_DOCUMENT = 2, TEXT = 4, DOCUMENT_START = 8, CLOSE = 16, ATTRIBUTE = 32,
                      VALUE = 1024 };
    std::vector<ProgramUnit> units;
    // Indexed by string number. The loop starts at 2, so the first two entries only fill places;
    // string 5 is listed with type 0.
    const unsigned stringTypes[] = {0, 0, DOCUMENT_START, END_OF_DOCUMENT, TEXT, 0};
    for (size_t i = 2; i <= 5; ++i) {
        if (source.strings[i])
            units.push_back({&*source.strings[i], stringTypes[i]});
        for (const SourceText &piece : source.pieces[i])
            units.push_back({&piece, stringTypes[i]});
    }
    for (const SourceRecord &r : source.records) {
        auto add = [&](int column, unsigned type) {
            if (r.columns[size_t(column)])
                units.push_back({&*r.columns[size_t(column)], type});
        };
        // Which columns hold programs depends on the kind: 1 and 2 for an element, 2 for an
        // attribute, 0 for a value type. The other columns are not listed, and groups, categories
        // and entities give no units.
        switch (r.kind) {
        case RecordKind::Element:
            add(1, TAG);
            add(2, CLOSE);
            break;
        case RecordKind::Attribute: add(2, ATTRIBUTE); break;
        case RecordKind::ValueType: add(0, VALUE); break;
        default: break;
        }
    }
    return units;
}
