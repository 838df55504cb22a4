// The validator on real pages: the configuration's programs run without
// failing on them, and validations on several threads at once give what
// they give one after another.
#include "DocumentRunSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

#ifdef ZEL_BENCH_PAGES

// The pages' folder (ZEL_BENCH_PAGES at run time overrides); empty when a
// checkout has none beside it.
std::string benchPagesFolder()
{
    const char *folder = std::getenv("ZEL_BENCH_PAGES");
    const std::string path = folder && *folder ? folder : ZEL_BENCH_PAGES;
    return std::filesystem::is_directory(path) ? path : std::string();
}

std::vector<std::u16string> benchPages()
{
    std::vector<std::filesystem::path> paths;
    for (const auto &entry : std::filesystem::directory_iterator(benchPagesFolder()))
        if (entry.path().extension() == ".html")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::u16string> pages;
    for (const auto &path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        pages.push_back(utf8ToUtf16(text.str()));
    }
    return pages;
}

TEST(BenchPages, TheConfigurationsProgramsRunOnThem)
{
    if (benchPagesFolder().empty())
        GTEST_SKIP() << "no bench pages beside this checkout";
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    ZELSetInteger(run.configHandle, 4001, 100000);
    ZELSetInteger(run.configHandle, 4002, 100000);
    const std::vector<std::u16string> pages = benchPages();
    ASSERT_GE(pages.size(), 8u);
    for (const std::u16string &page : pages) {
        EXPECT_EQ(run.run(page), 0);
        for (const Filed &f : run.kept()) {
            const bool programFailure = (f.id >= 305 && f.id <= 310) || f.id == 430 || f.id == 431 || f.id == 435 ||
                                        f.id == 437 || f.id == 460;
            // The configuration's sources hold back calls of built-ins still to
            // come, so no program of it may fail.
            if (programFailure)
                ADD_FAILURE() << f.line << ":" << f.column << " " << f.id << " " << f.text;
        }
    }
}

TEST(BenchPages, RunsOnSeveralThreadsMatchRunsOneAfterAnother)
{
    if (benchPagesFolder().empty())
        GTEST_SKIP() << "no bench pages beside this checkout";
    const std::vector<std::u16string> pages = benchPages();
    std::vector<std::string> expected;
    {
        DocumentRun run;
        ASSERT_TRUE(run.loaded);
        for (const std::u16string &page : pages) {
            run.run(page);
            expected.push_back(run.summary());
        }
    }
    constexpr int kThreads = 4;
    std::vector<std::unique_ptr<DocumentRun>> runs;
    for (int i = 0; i < kThreads; ++i)
        runs.push_back(std::make_unique<DocumentRun>());
    std::vector<std::vector<std::string>> got(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Each thread starts at another page, so that different pages run
            // at the same time.
            for (size_t k = 0; k < pages.size(); ++k) {
                const size_t p = (k + size_t(i)) % pages.size();
                runs[size_t(i)]->run(pages[p]);
                got[size_t(i)].resize(pages.size());
                got[size_t(i)][p] = runs[size_t(i)]->summary();
            }
        });
    for (std::thread &t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i)
        for (size_t p = 0; p < pages.size(); ++p)
            EXPECT_EQ(got[size_t(i)][p], expected[p]) << "thread " << i << ", page " << p;
    // Dialog services were installed in this order.
    while (!runs.empty())
        runs.pop_back();
}

#endif

}
