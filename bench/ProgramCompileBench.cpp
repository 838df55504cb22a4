// The configuration's programs compiled: every program of the default
// configuration read once into its compiled form, as a load does after the
// configuration's load program, with the programs and nodes it made. The
// whole load, compiling included, is LoadDefaultConfiguration.
#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/CompiledProgramSet.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "platform/Utf.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void CompileDefaultConfiguration(benchmark::State &state)
{
    auto programs = std::make_unique<ConfigurationPrograms>(nullptr);
    ConfigurationPrograms &compiler = *programs;
    CfgStoreW store(nullptr, std::move(programs));
    if (store.LoadFile(utf8ToUtf16(ZEL_DEFAULT_CONFIG).c_str(), -1) != 0) {
        state.SkipWithError("the default configuration did not load");
        return;
    }
    for (auto _ : state)
        compiler.compilePrograms(store);
    state.counters["programs"] = double(compiler.compiledPrograms()->programCount());
    state.counters["nodes"] = double(compiler.compiledPrograms()->nodeCount());
}

BENCHMARK(CompileDefaultConfiguration)->Name("Compile/DefaultConfiguration")->Unit(benchmark::kMillisecond);

}
