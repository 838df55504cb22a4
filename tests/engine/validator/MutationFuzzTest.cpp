// The validator on mutated documents, with the default configuration: no
// round crashes, none takes more than ten seconds and the process stays
// under a gigabyte. The suite runs a fixed number of rounds; for long runs
// ZEL_FUZZ_ITERATIONS, ZEL_FUZZ_SEED and ZEL_FUZZ_FIRST choose others, and
// ZEL_FUZZ_KEEP names a file each document is written to before its round
// (the one left there after a crash is the culprit).
#include "DocumentMutator.h"
#include "DocumentRunSupport.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr uint64_t kSuiteRounds = 800;
constexpr double kRoundSeconds = 10;
constexpr long kMaxResidentKiB = 1024L * 1024;

uint64_t environmentNumber(const char *name, uint64_t fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void addFolder(std::vector<std::string> &seeds, const std::string &folder)
{
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return;
    std::vector<std::filesystem::path> paths;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".html")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const auto &path : paths)
        seeds.push_back(fileBytes(path));
}

std::vector<std::string> fuzzSeeds()
{
    std::vector<std::string> seeds = {
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>t</title>\n"
        "<style>p { color: red; margin: 0 auto } @media (min-width: 10em) { a:hover { color: #fff } }</style>\n"
        "</head><body>\n<p id=a class=\"x y\" style=\"font: 12px/1.5 serif\">text &amp; &copy; &#x263A;</p>\n"
        "<table><caption>c</caption><tr><th scope=col>h<td>d</table>\n"
        "<form action=\"/f\"><label>n <input name=n required pattern=\"[a-z]+\"></label>"
        "<select><option selected>1<option>2</select><textarea>t</textarea><button>go</button></form>\n"
        "<svg viewBox=\"0 0 10 10\"><circle r=\"4\"/></svg><math><mi>x</mi></math>\n"
        "<template><li>x</li></template><!-- c --><script>if (a < b) {}</script>\n</body></html>\n",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        "<head><title>x</title></head><body><p>a<br />b<![CDATA[ c ]]></p></body></html>\n",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><html><head><title>t</title>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head>"
        "<body><p align=center><font color=red>old</font><center>c</center></body></html>\n",
        "<p>unclosed <b><i>misnested</b></i> <a href='x'>a <a>b</a></a> <% asp %> <?php echo 1; ?> &bogus; &#xD800;",
    };
    // Past the bounds of the style checks and into the cheap paths of
    // repeated faults: long selector lists and chains, runs of ">" and of
    // quotes in a tag, unclosed functions.
    auto repeated = [](const std::string &piece, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    seeds.push_back("<!DOCTYPE html>\n<style>" + repeated("a,", 12000) + "a{color:red}\n" + repeated("a ", 1200) +
                    "b{}\n" + repeated("a>", 1200) + "b{width:calc(}</style><p style=\"width:calc((\">x</p>\n");
    seeds.push_back("<!DOCTYPE html>\n<p>" + repeated(">", 60000) + "</p>\n<p title=" + repeated("\"", 60000) +
                    ">x</p>\n");
#ifdef ZEL_BENCH_PAGES
    addFolder(seeds, ZEL_BENCH_PAGES);
#endif
#ifdef ZEL_CONFORMANCE_SUITE
    addFolder(seeds, ZEL_CONFORMANCE_SUITE);
#endif
    return seeds;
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
    const std::vector<std::string> seeds = fuzzSeeds();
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
