// A validator readied for a run on a configuration compiled from source
// text, with the current tag's records set by hand, for the tag checks'
// tests.
#pragma once

#include "ValidatorTestSupport.h"

#include "engine/model/TagDisArrayW.h"
#include "platform/FileSystem.h"
#include "tools/cfgc/CfgWriter.h"
#include "tools/cfgc/ConfigCompiler.h"
#include "tools/cfgc/Diagnostics.h"
#include "tools/cfgc/SourceReader.h"

#include <filesystem>
#include <functional>
#include <fstream>

// Categories every fixture has: "on" active, "off" not, "undef" of the
// undefined kind is the built-in "(undefined)".
inline const char *const kFixtureHead = R"(config
  active on
end
category on
end
category off
end
default-category on
)";

class ConfiguredRun : public EngineRun {
public:
    // edit changes the compiled records before they are written, for what
    // the compiler would refuse.
    explicit ConfiguredRun(const std::string &source, const std::function<void(CompiledConfig &)> &edit = nullptr)
        : EngineRun(true)
    {
        Diagnostics diagnostics;
        SourceConfig parsed;
        SourceReader reader(parsed, diagnostics);
        reader.readText("fixture.zcfg", utf8ToUtf16(std::string(kFixtureHead) + source));
        CompiledConfig compiled;
        const bool ok = !diagnostics.hasErrors() && compileConfiguration(parsed, compiled, diagnostics);
        for (const std::string &line : diagnostics.lines())
            ADD_FAILURE() << line;
        if (!ok)
            return;
        if (edit)
            edit(compiled);
        const std::filesystem::path file = std::filesystem::path(home_.path()) / "fixture.cfg";
        std::ofstream(file, std::ios::binary) << configurationFileBytes(compiled);
        EXPECT_EQ(lookupConfig(configHandle)->cfgStore->LoadFile(utf8ToUtf16(file.string()).c_str(), -1), 0);
        initialized = engine->Initialize(1);
    }

    int number(int table, const char16_t *name) { return cfgStore().SearchForName(table, 0, name); }

    // Record 0 the tag name, then "name", "name=value", "name='value'" or
    // name="value" for each attribute.
    void setTag(const std::u16string &name, const std::vector<std::u16string> &attributes = {})
    {
        TagDisArrayW &tags = engine->tags;
        // Each tag on a line of its own: the message store keeps one message
        // of a number per place.
        ++line_;
        tags.recordCount = 0;
        tags.flags = 0;
        setRecord(0, name);
        for (size_t i = 0; i < attributes.size(); ++i) {
            const std::u16string &a = attributes[i];
            const size_t eq = a.find(u'=');
            TagDisClassW &r = setRecord(int(i) + 1, a.substr(0, eq));
            if (eq == std::u16string::npos) {
                r.valueMessage = 89;
                continue;
            }
            std::u16string value = a.substr(eq + 1);
            if (!value.empty() && (value[0] == u'"' || value[0] == u'\'')) {
                r.quoteKind = value[0] == u'"' ? 2 : 1;
                value = value.substr(1, value.size() - 2);
            }
            r.hasValue = true;
            r.setValue(StrStoreExW(value.c_str()));
        }
        tags.recordCount = int(attributes.size()) + 1;
    }

    TagDisClassW &tag(int index) { return *engine->tags.storedRecord(index); }

    std::vector<int> ids()
    {
        std::vector<int> out;
        for (const Filed &f : kept())
            out.push_back(f.id);
        return out;
    }

private:
    int line_ = 0;

    TagDisClassW &setRecord(int index, const std::u16string &name)
    {
        TagDisClassW &r = *engine->tags.record(index);
        r.reset();
        r.StrStoreExW::reset(0);
        r.setString(u"");
        SpecificLocationW where = located::at(line_, 10 * index + 1, int(name.size()));
        if (!name.empty())
            r.addLocationRange(name.data(), name.data() + name.size() - 1, where);
        return r;
    }
};
