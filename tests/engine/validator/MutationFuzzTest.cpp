// The validator on mutated documents, with the default configuration: no
// round crashes, none takes more than ten seconds and the process stays
// under a gigabyte. The suite runs a fixed number of rounds; for long runs
// ZEL_FUZZ_ITERATIONS, ZEL_FUZZ_SEED and ZEL_FUZZ_FIRST choose others, and
// ZEL_FUZZ_KEEP names a file each document is written to before its round
// (the one left there after a crash is the culprit).
#include "DocumentMutator.h"
#include "DocumentRunSupport.h"
#include "FuzzSeeds.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

constexpr uint64_t kSuiteRounds = 800;
constexpr double kRoundSeconds = 10;
constexpr long kMaxResidentKiB = 1024L * 1024;

uint64_t environmentNumber(const char *name, uint64_t fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

long residentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(MutationFuzz, MutatedDocumentsNeverCrashHangOrExhaustMemory)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    std::string pages, suite;
#ifdef ZEL_BENCH_PAGES
    pages = ZEL_BENCH_PAGES;
#endif
#ifdef ZEL_CONFORMANCE_SUITE
    suite = ZEL_CONFORMANCE_SUITE;
#endif
    const std::vector<std::string> seeds = fuzzSeeds(pages, suite);
    const DocumentMutator mutator(seeds);
    const uint64_t seed = environmentNumber("ZEL_FUZZ_SEED", 1);
    const uint64_t first = environmentNumber("ZEL_FUZZ_FIRST", 0);
    const uint64_t rounds = environmentNumber("ZEL_FUZZ_ITERATIONS", kSuiteRounds);
    const char *keep = std::getenv("ZEL_FUZZ_KEEP");
    for (uint64_t round = first; round < first + rounds; ++round) {
        const std::string doc = mutator.document(seed, round);
        if (keep && *keep)
            std::ofstream(keep, std::ios::binary | std::ios::trunc) << doc;
        const auto start = std::chrono::steady_clock::now();
        const int answer = run.runBytes(doc);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A document the store refuses (too many lines) is answered, not run.
        EXPECT_TRUE(answer >= 0 || answer == -101) << "seed " << seed << ", round " << round << ": " << answer;
        EXPECT_LT(seconds, kRoundSeconds) << "seed " << seed << ", round " << round;
        ASSERT_LT(residentKiB(), kMaxResidentKiB) << "seed " << seed << ", round " << round;
    }
}

}
