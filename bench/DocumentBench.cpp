// Loading real pages into the text file store with the encoding detection a
// job uses, decoding their character references, and loading the default
// configuration (every new configuration handle does).
#include "engine/api/LibraryHandleValues.h"
#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "platform/Utf.h"
#include "util/ErrorStoreW.h"
#include "util/FileStoreW.h"
#include "util/StrStoreW.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path pagesFolder()
{
    // An unset and an empty ZEL_BENCH_PAGES both fall back to the built-in folder; the pointer is
    // tested before its first character is read.
    const char *folder = std::getenv("ZEL_BENCH_PAGES");
    return folder && *folder ? folder : ZEL_DEFAULT_BENCH_PAGES;
}

std::vector<std::u16string> pageFiles()
{
    std::vector<std::u16string> files;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception, and the callers report the empty list.
    for (const auto &entry : std::filesystem::directory_iterator(pagesFolder(), ec))
        if (entry.path().extension() == ".html")
            files.push_back(utf8ToUtf16(entry.path().string()));
    return files;
}

void LoadPages(benchmark::State &state)
{
    auto files = pageFiles();
    if (files.empty()) {
        state.SkipWithError("no bench pages found (set ZEL_BENCH_PAGES)");
        return;
    }
    int64_t lines = 0;
    for (auto _ : state) {
        for (const auto &file : files) {
            FileStoreW store;
            store.loadFileEx(file.c_str(), "rb", -1, FileStoreW::LoadDetectEncoding);
            lines += store.getLineCount();
            benchmark::DoNotOptimize(store.getLineCount());
        }
    }
    // The count runs over every iteration, and kIsRate divides it by the measured time, so the
    // figure is lines per second.
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}

void DecodeReferences(benchmark::State &state)
{
    std::vector<StrStoreW> texts;
    for (const auto &file : pageFiles()) {
        FileStoreW store;
        // Reading happens before the timed loop; a file whose load does not answer 1 is left out.
        if (store.loadFileEx(file.c_str(), "rb", -1, 0) != 1)
            continue;
        StrStoreW whole;
        for (unsigned i = 0; i < store.getLineCount(); ++i) {
            whole.appendString(store.getLine(int(i)));
            whole.appendString(u"\n");
        }
        texts.push_back(whole);
    }
    if (texts.empty()) {
        state.SkipWithError("no bench pages found (set ZEL_BENCH_PAGES)");
        return;
    }
    int64_t units = 0;
    for (auto _ : state) {
        for (const auto &text : texts) {
            // Decoding works on a fresh copy so that every iteration starts from undecoded text;
            // the copying is therefore part of the measured time.
            StrStoreW copy(text);
            copy.decodeEntities();
            units += text.getStringLength();
        }
    }
    // A UTF-16 unit is two bytes: 1,000 units count as 2,000 bytes. The length is that of the text
    // before decoding.
    state.SetBytesProcessed(units * 2);
}

void LoadDefaultConfiguration(benchmark::State &state)
{
    std::u16string file = utf8ToUtf16(ZEL_DEFAULT_CONFIG);
    for (auto _ : state) {
        ErrorStoreW errors;
        // The errors are declared before the store that points to them, so they are destroyed
        // after it. The store takes ownership of the programs, and both are built anew in each
        // iteration.
        CfgStoreW store(&errors, std::make_unique<ConfigurationPrograms>(&libraryHandleValues()));
        if (store.LoadFile(file.c_str(), -1) != 0) {
            state.SkipWithError("the default configuration did not load");
            return;
        }
    }
}

}

BENCHMARK(LoadPages)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeReferences)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDefaultConfiguration)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
