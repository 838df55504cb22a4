// Helpers of the numbered-value, tag-query and sound tests: the library's
// exports answered from a table, a configuration store with value types and
// a DOCTYPE list, and an engine with a real tag dissection and structure
// store, fed the way the validator feeds them.
#pragma once

#include "InterpreterTestSupport.h"

#include "engine/interpreter/InterpreterHandleValues.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "engine/model/TagDisEngineW.h"
#include "tests/engine/model/StructureFeeder.h"
#include "tests/util/LocatedText.h"
#include "util/StringArrayStoreW.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Option words by handle and identifier; a handle not listed is bad (-2),
// an identifier not listed unknown (-3). Word identifiers answer and take
// the whole word.
class FakeHandleValues : public InterpreterHandleValues {
public:
    static bool isWordId(int id) { return (id >= 1008 && id <= 1020) || (id >= 1023 && id <= 1028); }

    int getFlag(int handle, int id, unsigned mask) override
    {
        auto w = words.find({handle, id});
        if (!handles.count(handle))
            return -2;
        if (w == words.end())
            return -3;
        return isWordId(id) ? int(w->second) : (w->second & mask) ? 1 : 0;
    }
    int setFlag(int handle, int id, unsigned mask, unsigned value) override
    {
        if (getFlag(handle, id, mask) < 0)
            return -3;
        unsigned &w = words[{handle, id}];
        w = isWordId(id) ? value : value ? (w | mask) : (w & ~mask);
        ++flagSets;
        return 0;
    }
    int getInteger(int handle, int id) override
    {
        auto i = integers.find({handle, id});
        return !handles.count(handle) ? -2 : i == integers.end() ? -3 : i->second;
    }
    int setInteger(int handle, int id, int value) override
    {
        if (!handles.count(handle))
            return -2;
        integers[{handle, id}] = value;
        return 0;
    }
    bool getString(int handle, int id, StrStoreW &out) override
    {
        auto s = strings.find({handle, id});
        if (s == strings.end())
            return false;
        out.setString(s->second.c_str());
        return true;
    }
    bool getProgramString(int id, StrStoreW &out) override { return getString(-1, id, out); }

    std::set<int> handles;
    std::map<std::pair<int, int>, unsigned> words;
    std::map<std::pair<int, int>, int> integers;
    std::map<std::pair<int, int>, std::u16string> strings;
    int flagSets = 0;
};

// Value type records (slots and program), the DOCTYPE list, the state word,
// and what the load program set.
class FakeStore : public InterpreterConfiguration {
public:
    struct ValueType {
        std::map<int, int> slots;
        StrStoreW program;
    };

    const StrStoreW *programText() const override { return functions ? functions->programText() : nullptr; }
    int findProgramFunction(const char16_t *name) const override
    {
        return functions ? functions->findProgramFunction(name) : -1;
    }
    int storeState() const override { return state; }
    void addStoreState(int bits) override { state |= bits; }
    void setStoreState(int word) override { state = word; }
    void setSpecialString(int kind, const StrStoreW &text) override { special.push_back({kind, u8(text)}); }
    void addLoadTimeCategory(int number) override { categories.push_back(number); }
    const StringArrayStoreW *doctypeList() const override { return &doctypes; }
    int valueTypeSlot(int record, int slot) const override
    {
        auto r = valueTypes.find(record);
        if (r == valueTypes.end())
            return -1;
        auto s = r->second.slots.find(slot);
        return s == r->second.slots.end() ? -1 : s->second;
    }
    bool setValueTypeSlot(int record, int slot, int value) override
    {
        auto r = valueTypes.find(record);
        if (r == valueTypes.end())
            return false;
        if (value < 0)
            r->second.slots.erase(slot);
        else
            r->second.slots[slot] = value;
        return true;
    }
    const StrStoreW *valueTypeProgram(int record) const override
    {
        auto r = valueTypes.find(record);
        return r == valueTypes.end() ? nullptr : &r->second.program;
    }
    bool setValueTypeProgram(int record, const StrStoreW &text) override
    {
        auto r = valueTypes.find(record);
        if (r == valueTypes.end())
            return false;
        r->second.program = text;
        return true;
    }

    void addDoctype(const char16_t *text) { doctypes.addStringEx2(text, SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT); }

    int state = 0;
    std::vector<std::pair<int, std::string>> special;
    std::vector<int> categories;
    StringArrayStoreW doctypes{-1};
    std::map<int, ValueType> valueTypes;
    // The configuration functions, when the test gives some.
    std::unique_ptr<FunctionIndex> functions;
};

class DissectionOwner : public TagDisEngineW {
public:
    int collapsedBlockCount() const override { return 0; }
    bool hasServerSideMarker(const StrStoreW &, int) const override { return false; }
    int docTypeFlags() const override { return 0; }
};

// The engine of a run, with handles 1 (its private configuration), 2 (job)
// and 3 (result).
class ValuesEngine : public FakeEngine {
public:
    ValuesEngine()
    {
        handle = 1;
        tags.resetForDocument(&owner);
        structure.reset(&structureErrors);
    }

    const InterpreterConfiguration *configuration() const override { return &store; }
    InterpreterConfiguration *configurationStore() override { return &store; }
    int jobHandle() const override { return 2; }
    int resultHandle() const override { return 3; }
    int keptMessageCount(int messageClass) const override { return kept[messageClass]; }
    int sourceLineCount() const override { return lines; }
    long long sourceLineCharacters() const override { return lineCharacters; }
    int resultCounter(int index) const override { return index >= 0 && index < 11 ? counters[index] : -1; }
    std::optional<std::chrono::steady_clock::time_point> runStartTime() const override { return startedAt; }
    int documentKind() const override { return kind; }
    int engineFlags() const override { return flagWord; }
    void setEngineFlags(int word) override { flagWord = word; }
    TagDisArrayW *tagDissection() override { return &tags; }
    StructureStoreW *structureStore() override { return &structure; }
    void checkedAttributeValue(StrStoreW &out) const override { out.setString(checkedValue.c_str()); }
    StringArrayStoreW *stringList() override { return &strings; }
    int messageFlagNumber(int which) const override { return flagNumbers[which]; }
    void setMessageFlagNumber(int which, int value) override { flagNumbers[which] = value; }
    const unsigned char *accessKeyTable() const override { return accessKeys; }
    void setWarning109Text(const StrStoreW &text) override { warning109 = u8(text); }
    bool lastDoctypeText(StrStoreW &out) const override
    {
        out.setString(doctype.c_str());
        return !doctype.empty();
    }
    int setDocTypeFlags(int flags, bool runHook) override
    {
        int old = docType;
        docType = flags;
        if (runHook && flags != old)
            ++hookRuns;
        return old;
    }
    void setHttpsRequested(int state) override { httpsState = state; }
    void addMessageId(int id) override { messageIds.push_back(id); }

    // The current tag on line 5: entry 0 the name at column 2, attribute i
    // at column 10 * i with its value, quoted, at column 10 * i + 6 (null:
    // written without "=").
    void setTag(const char16_t *name, std::initializer_list<std::pair<const char16_t *, const char16_t *>> attributes = {},
                bool selfClosing = false)
    {
        TagDisClassW *tag = tags.record(0);
        tag->reset();
        *static_cast<StrStoreExW *>(tag) = StrStoreExW();
        located::addRange(*tag, name, 5, 2);
        tag->emptyElement = selfClosing;
        int index = 1;
        for (const auto &a : attributes) {
            TagDisClassW *r = tags.record(index);
            r->reset();
            *static_cast<StrStoreExW *>(r) = StrStoreExW();
            located::addRange(*r, a.first, 5, 10 * index);
            r->hasValue = a.second != nullptr;
            r->quoteKind = a.second ? 1 : 0;
            StrStoreExW written;
            if (a.second && *a.second)
                located::addRange(written, a.second, 5, 10 * index + 6);
            r->setValue(written);
            ++index;
        }
        tags.recordCount = index;
    }

    FakeStore store;
    DissectionOwner owner;
    TagDisArrayW tags;
    ErrorStoreW structureErrors;
    StructureStoreW structure{&structureErrors};
    structure::Feeder feeder{structure};
    int kept[4] = {3, 2, 1, 0};
    int lines = 3;
    long long lineCharacters = 30;
    int counters[11] = {0, 0, 0, 0, 4, 0, 0, 7, 0, 0, 0};
    std::optional<std::chrono::steady_clock::time_point> startedAt;
    int kind = 0;
    int flagWord = 0;
    std::u16string checkedValue = u"checked";
    StringArrayStoreW strings{-1};
    int flagNumbers[4] = {-1, -1, -1, -1};
    unsigned char accessKeys[256] = {};
    std::string warning109;
    std::u16string doctype;
    int hookRuns = 0;
    int httpsState = -1;
    std::vector<int> messageIds;
};

// An interpreter attached to a ValuesEngine, reading the exports through a
// table in which the engine's three handles exist.
class Values : public Interp {
public:
    explicit Values(bool withEngine = true)
    {
        handles.handles = {1, 2, 3};
        interpreter.setHandleValues(&handles);
        if (withEngine)
            interpreter.resetForDocument(&engine);
    }

    int value(int n, unsigned type = PROGRAM_DOCUMENT_START)
    {
        runType(type);
        return interpreter.getValueInt(errors, n);
    }

    std::string text(int n, unsigned type = PROGRAM_DOCUMENT_START)
    {
        runType(type);
        StrStoreW out;
        interpreter.getValueString(errors, out, n);
        return u8(out);
    }

    // Makes the type the running program's, as a run of an empty program
    // does.
    void runType(unsigned type)
    {
        run(u"", type);
        errors = ErrorStoreW();
    }

    // An integer or string expression read in a program of the type.
    int integerIn(unsigned type, const char16_t *expression)
    {
        runType(type);
        return integer(expression);
    }

    std::string stringIn(unsigned type, const char16_t *expression)
    {
        runType(type);
        return string(expression);
    }

    ValuesEngine engine;
    FakeHandleValues handles;
};
