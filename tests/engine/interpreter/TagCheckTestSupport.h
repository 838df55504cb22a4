// Helpers of the tag and attribute check tests: an engine holding a real
// structure store fed as the token loop feeds it, the current tag's
// dissection and the result's message store, and an interpreter attached to
// it that runs programs of a given type and reads back what they filed.
#pragma once

#include "InterpreterTestSupport.h"

#include "engine/model/MsgStoreEngineLink.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/SingleMsgStoreW.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "tests/engine/model/StructureFeeder.h"
#include "tests/util/LocatedText.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct Attribute {
    const char16_t *name;
    const char16_t *value; // null: written without a value
};

// Output options that keep every message, and no limits.
class KeepEverything : public MsgStoreEngineLink {
public:
    bool optionFlag(int id, uint32_t) override { return id == MsgStoreW::kOutputFlags; }
    int optionInteger(int) override { return 1000; }
};

class TagCheckEngine : public FakeEngine {
public:
    // Where setTag puts the current tag; its attributes follow on that line.
    static constexpr int kTagLine = 100;

    TagCheckEngine() : store(&storeErrors), feeder(store)
    {
        store.reset(&storeErrors);
        messages.setEngine(&link);
    }

    StructureStoreW *structureStore() override { return withStore ? &store : nullptr; }
    TagDisArrayW *tagDissection() override { return &tags; }
    MsgStoreW *messageStore() override { return &messages; }
    int closedStartTagIndex() const override { return closed; }
    bool cssCheckingOn() override { return css; }
    void checkStyleAttribute() override { ++styleAttributes; }
    void parseStyleSheet(const StrStoreExW &text) override { sheets.push_back(located::str(text)); }
    const StrStoreExW *currentText() const override { return &text; }

    // The feeder's tokens; the last end tag's element is the one closed.
    void feed(const std::u16string &tokens)
    {
        feeder.feed(tokens);
        closed = feeder.lastClosed();
    }

    // The current tag as the dissection leaves it, on line kTagLine: the
    // name from column 2, each attribute's name and quoted value after it.
    void setTag(const char16_t *name, std::initializer_list<Attribute> attributes = {})
    {
        tagName = name;
        int column = 2;
        auto place = [&](TagDisClassW &record, const char16_t *text) {
            static_cast<StrStoreExW &>(record) = structure::locatedName(text, kTagLine, column);
            column += int(std::u16string(text).size()) + 1;
        };
        TagDisClassW *tag = tags.record(0);
        tag->reset();
        place(*tag, name);
        int index = 1;
        for (const Attribute &a : attributes) {
            TagDisClassW *r = tags.record(index++);
            r->reset();
            place(*r, a.name);
            r->hasValue = a.value != nullptr;
            StrStoreExW written;
            if (a.value && *a.value) {
                written = structure::locatedName(a.value, kTagLine, column + 1);
                column += int(std::u16string(a.value).size()) + 3;
            }
            r->setValue(written);
        }
        tags.recordCount = index;
    }

    // The current text of a text program, on the given line from column 1.
    void setText(const char16_t *content, int line)
    {
        text = structure::locatedName(content, line, 1);
    }

    struct Filed {
        int type;
        int number;
        int line;
        int column;
        std::string text;
    };

    std::vector<Filed> filed() const
    {
        std::vector<Filed> all;
        for (unsigned i = 1; i <= messages.getKeptCount(); ++i) {
            const SingleMsgStoreW *m = messages.getMessageByIndex(int(i));
            all.push_back({m->getType(), m->getSequenceNumber(), m->getLocation().line,
                           m->getLocation().charLocation, u8(m->getText())});
        }
        // In the order filed: the store keeps messages by place.
        std::stable_sort(all.begin(), all.end(), [](const Filed &a, const Filed &b) { return a.number < b.number; });
        return all;
    }

    ErrorStoreW storeErrors;
    StructureStoreW store;
    structure::Feeder feeder;
    TagDisArrayW tags;
    KeepEverything link;
    MsgStoreW messages;
    StrStoreExW text;
    bool withStore = true;
    int closed = -2;
    bool css = false;
    int styleAttributes = 0;
    std::vector<std::u16string> sheets;
};

// An interpreter attached to a TagCheckEngine.
class TagChecks : public Interp {
public:
    TagChecks() { interpreter.resetForDocument(&engine); }

    // The value of an integer expression evaluated by a program of the type;
    // -99 when the program failed.
    int answer(const std::u16string &expression, unsigned type = PROGRAM_TAG_NAME)
    {
        std::u16string program = u"#r = " + expression + u";";
        if (!run(program.c_str(), type))
            return -99;
        return intVar(u"r").value_or(-98);
    }

    TagCheckEngine engine;
};
