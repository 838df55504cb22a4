// One validation of each real page through the library's interface, as
// zelcheck runs it: a job for the file on the default configuration (no
// error limit), run and its result freed. Reported in bytes of the page per
// second.
#include "engine/api/zelvalidator.h"
#include "platform/Utf.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path benchPages()
{
    const char *folder = std::getenv("ZEL_BENCH_PAGES");
    return folder && *folder ? folder : ZEL_DEFAULT_BENCH_PAGES;
}

// The default configuration on a handle of its own, loaded once; settings go
// to a private folder, not to the user's.
int configuration()
{
    static const int handle = [] {
        static std::string home = (std::filesystem::temp_directory_path() / ("zel_bench." + std::to_string(getpid())))
                                      .string();
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        const int config = ZELGetNewHandle(ZELNEWCONFIG);
        if (config < 0 || ZELSetStringW(config, ZELCFGCONFIGFILE, utf8ToUtf16(ZEL_DEFAULT_CONFIG).c_str()) < 0 ||
            ZELHTMLConfiguration(0, config, ZELCONFIGLOADNEXT) < 0)
            return -1;
        // No error limit: each page is read to its end.
        ZELSetInteger(config, 4001, 100000000);
        ZELSetInteger(config, 4002, 100000000);
        return config;
    }();
    return handle;
}

void ValidatePage(benchmark::State &state, const std::filesystem::path &page)
{
    const int config = configuration();
    if (config < 0) {
        state.SkipWithError("the default configuration did not load");
        return;
    }
    const std::u16string name = utf8ToUtf16(page.string());
    for (auto _ : state) {
        const int job = ZELGetNewHandle(ZELNEWJOB);
        ZELSetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE);
        ZELSetInteger(job, ZELJOBSOURCEKIND, 1);
        ZELSetStringW(job, ZELJOBDOCUMENTNAME, name.c_str());
        const int result = ZELRunJob(0, config, job, 0);
        if (result < 0) {
            state.SkipWithError("the page was not checked");
            ZELFreeHandle(job, 0);
            return;
        }
        ZELFreeHandle(result, 0);
        ZELFreeHandle(job, 0);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(page)));
}

// One case per page of the folder, named after it.
const bool registered = [] {
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(benchPages(), ec))
        if (entry.path().extension() == ".html")
            benchmark::RegisterBenchmark(("Validate/" + entry.path().filename().string()).c_str(), ValidatePage,
                                         entry.path())
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}
