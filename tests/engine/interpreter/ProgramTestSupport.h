// Helpers of the numbered-program tests: an engine with a real structure
// store, dissection and message store (TagCheckEngine) that also keeps what
// the programs change of it (document-type flags, access keys, links,
// category lists, the stored location), a document built from a list of
// tokens with attributes and texts, and an interpreter that runs programs
// of a given type against it.
#pragma once

#include "TagCheckTestSupport.h"

#include "engine/interpreter/NumberedPrograms.h"
#include "engine/model/TagDisEngineW.h"
#include "util/StringArrayStoreW.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Common document-type flag words.
enum : int {
    kNoDoctype = 0x400,
    kHtml401Transitional = 0x100 | 0x10 | 0x10000,
    kHtml401Strict = 0x100 | 0x10 | 0x10000 | 0x2,
    kXhtml10Transitional = 0x100 | 0x20 | 0x80,
    kXhtml10Strict = 0x100 | 0x20 | 0x80 | 0x2,
    kXhtml11 = 0x100 | 0x20 | 0x40 | 0x2,
    kHtml5 = 0x100 | 0x10000 | 0x40000,
};

// Output options that keep every message, with limits the tests set.
class LimitedOutput : public MsgStoreEngineLink {
public:
    bool optionFlag(int id, uint32_t) override { return id == MsgStoreW::kOutputFlags; }
    int optionInteger(int id) override { return id == MsgStoreW::kMaxWarnings ? maxWarnings : maxErrors; }
    int maxErrors = 100000;
    int maxWarnings = 100000;
};

// The element records a configuration holds.
class ElementNames : public InterpreterConfiguration {
public:
    const StrStoreW *programText() const override { return nullptr; }
    int findProgramFunction(const char16_t *) const override { return -1; }
    bool knowsElement(const char16_t *name) const override { return names.count(name) > 0; }
    std::set<std::u16string> names{u"b", u"p", u"div"};
};

// A dissection owner that replaced server-side code in the tag, so that
// "!PHP!" in a value marks it.
class ServerCodeOwner : public TagDisEngineW {
public:
    int collapsedBlockCount() const override { return 1; }
    bool hasServerSideMarker(const StrStoreW &text, int) const override
    {
        return std::u16string(text.getString() ? text.getString() : u"").find(u"!PHP!") != std::u16string::npos;
    }
    int docTypeFlags() const override { return 0; }
};

class ProgramEngine : public TagCheckEngine {
public:
    ProgramEngine()
    {
        messages.setEngine(&output);
        tags.resetForDocument(&owner);
    }

    const InterpreterConfiguration *configuration() const override { return &elements; }
    int setDocTypeFlags(int flags, bool) override
    {
        const int old = docType;
        docType = flags;
        return old;
    }
    void setStoredLocation(const SpecificLocationW &location) override { stored = location; }
    bool messageIdActive(int id) const override { return !inactiveIds.count(id); }
    const unsigned char *accessKeyTable() const override { return keyTable ? accessKeys : nullptr; }
    void setAccessKeyUsed(int code) override { accessKeys[code] = 1; }
    void addAttributeCategory(int list, int number) override { categoryLists[list].push_back(number); }
    void addLink(const StrStoreW &link, const char16_t *type) override
    {
        links.push_back({u8(link), u8(type)});
    }
    StringArrayStoreW *stringList() override { return &notes; }
    StructureStoreW *structureStore() override
    {
        if (throwFromStructure)
            throw std::runtime_error("structure store unavailable");
        return TagCheckEngine::structureStore();
    }

    // A document from tokens: "p" a start tag, "/p" an end tag, "# text" a
    // text run (what follows "# "), "td colspan=2 rowspan=3" a start tag
    // whose attributes are recorded in its node. Each token on its own line.
    void build(std::initializer_list<std::u16string> tokens)
    {
        for (const std::u16string &token : tokens) {
            if (token.starts_with(u"# ")) {
                feeder.text(StructureStoreW::KindText, token.substr(2));
            } else if (token.starts_with(u"/")) {
                feeder.end(token.substr(1));
                closed = feeder.lastClosed();
            } else {
                std::vector<std::u16string> words;
                for (size_t at = 0; at <= token.size();) {
                    size_t stop = std::min(token.find(u' ', at), token.size());
                    words.push_back(token.substr(at, stop - at));
                    at = stop + 1;
                }
                static const std::set<std::u16string> voids = {u"area",  u"base", u"br",   u"col",    u"embed", u"hr",
                                                               u"img",   u"input", u"link", u"meta", u"source", u"track",
                                                               u"wbr"};
                feeder.start(words[0], voids.count(words[0]) > 0);
                JXNodeClassW *node = store.getLastNode();
                for (size_t i = 1; i < words.size(); ++i) {
                    const size_t equals = words[i].find(u'=');
                    const std::u16string name = words[i].substr(0, equals);
                    if (equals == std::u16string::npos)
                        node->AddAttribute(name.c_str(), nullptr, 1);
                    else
                        node->AddAttribute(name.c_str(), words[i].substr(equals + 1).c_str(), 0);
                }
            }
        }
    }

    LimitedOutput output;
    ElementNames elements;
    ServerCodeOwner owner;
    SpecificLocationW stored;
    std::set<int> inactiveIds;
    bool keyTable = true;
    unsigned char accessKeys[256] = {};
    std::vector<std::pair<std::string, std::string>> links;
    std::map<int, std::vector<int>> categoryLists;
    bool throwFromStructure = false;
    StringArrayStoreW notes{-1};
};

// An interpreter attached to a ProgramEngine.
class Programs : public Interp {
public:
    Programs() { interpreter.resetForDocument(&engine); }

    // The answer of runProgram(...) in a program of the type; -99 when the
    // program failed.
    int answer(const std::u16string &numbers, unsigned type = PROGRAM_TAG_NAME)
    {
        const std::u16string program = u"#r = runProgram(" + numbers + u");";
        if (!run(program.c_str(), type))
            return -99;
        return intVar(u"r").value_or(-98);
    }

    // Runs programs in a program of the type, expecting no error.
    void runs(const std::u16string &numbers, unsigned type = PROGRAM_TAG_NAME)
    {
        const std::u16string program = u"runProgram(" + numbers + u");";
        EXPECT_TRUE(run(program.c_str(), type)) << errorText();
        errors = ErrorStoreW();
    }

    // The current attribute of an attribute program: the tag and the name
    // of the attribute whose program runs.
    void setAttributeTag(const char16_t *tag, std::initializer_list<Attribute> attributes, const char16_t *current)
    {
        engine.setTag(tag, attributes);
        engine.attributeName = current;
    }

    std::vector<std::string> texts()
    {
        std::vector<std::string> all;
        for (const auto &m : engine.filed())
            all.push_back(m.text);
        return all;
    }

    // A new document on the same engine and interpreter.
    void nextDocument()
    {
        engine.messages.clear();
        interpreter.resetForDocument(&engine);
    }

    ProgramEngine engine;
};
