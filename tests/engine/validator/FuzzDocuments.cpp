// Writes the documents of the validator's fuzz, as the fuzz test makes them,
// into a folder: for bench/compare_outputs.py, which checks them with two
// builds of zelcheck.
//   fuzz_documents PAGES_FOLDER SUITE_FOLDER SEED COUNT OUT_FOLDER
// Round r is written as OUT_FOLDER/fuzz-NNNN.html.
#include "DocumentMutator.h"
#include "FuzzSeeds.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: fuzz_documents PAGES_FOLDER SUITE_FOLDER SEED COUNT OUT_FOLDER\n");
        return 2;
    }
    // The mutator reads the seeds where they are.
    const std::vector<std::string> seeds = fuzzSeeds(argv[1], argv[2]);
    const DocumentMutator mutator(seeds);
    const uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    const uint64_t count = std::strtoull(argv[4], nullptr, 10);
    const std::filesystem::path out(argv[5]);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (uint64_t round = 0; round < count; ++round) {
        char name[32];
        std::snprintf(name, sizeof name, "fuzz-%04llu.html", static_cast<unsigned long long>(round));
        std::ofstream file(out / name, std::ios::binary | std::ios::trunc);
        file << mutator.document(seed, round);
        if (!file) {
            std::fprintf(stderr, "fuzz_documents: cannot write %s\n", (out / name).c_str());
            return 1;
        }
    }
    return 0;
}
