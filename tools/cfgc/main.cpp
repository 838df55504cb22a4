// cfgc: compiles configuration sources (data/config/*.zcfg) into the engine's
// binary configuration file, and prints any configuration file for reading.
#include "tools/cfgc/CfgDump.h"
#include "tools/cfgc/CfgWriter.h"
#include "tools/cfgc/ConfigCompiler.h"
#include "tools/cfgc/RoundTrip.h"
#include "tools/cfgc/SourceReader.h"
#include "platform/Utf.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::cerr << "usage: cfgc SOURCE.zcfg... -o FILE.cfg\n"
                 "       cfgc --dump FILE.cfg\n";
    return 2;
}

// Prints all collected lines, but only errors make the exit status 1; with none it is 0.
int report(const Diagnostics &d)
{
    for (const std::string &line : d.lines())
        std::cerr << line << "\n";
    return d.hasErrors() ? 1 : 0;
}

}

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Dump mode needs exactly two arguments. With any other count, "--dump" reaches the loop
    // below, which rejects it for its leading dash.
    if (args.size() == 2 && args[0] == "--dump") {
        std::string reason;
        if (!dumpConfiguration(utf8ToUtf16(args[1]), std::cout, reason)) {
            std::cerr << "cfgc: " << reason << "\n";
            return 1;
        }
        return 0;
    }

    std::vector<std::string> sources;
    std::string output;
    for (size_t i = 0; i < args.size(); ++i) {
        // Only the first -o with a value after it is taken. In "a.zcfg -o x.cfg -o y.cfg" the
        // second finds output already set, fails the dash test too and ends in usage, status 2.
        if (args[i] == "-o" && i + 1 < args.size() && output.empty())
            output = args[++i];
        else if (!args[i].empty() && args[i][0] != '-')
            sources.push_back(args[i]);
        else
            return usage();
    }
    if (sources.empty() || output.empty())
        return usage();

    Diagnostics d;
    SourceConfig source;
    SourceReader reader(source, d);
    // All sources fill the one SourceConfig, and errors are checked only after the last, so one
    // run reports faults from every file.
    for (const std::string &path : sources)
        reader.readFile(path);
    CompiledConfig compiled;
    if (!d.hasErrors())
        compileConfiguration(source, compiled, d);
    if (d.hasErrors())
        return report(d);

    std::string reason;
    if (!writeFileReplacing(output, configurationFileBytes(compiled), reason)) {
        d.error(reason);
        return report(d);
    }
    // The check works on the written file, so it must follow the write. The error_code overload
    // keeps a failed removal from throwing before the report.
    if (!verifyRoundTrip(utf8ToUtf16(output), compiled, d)) {
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
    }
    return report(d);
}
