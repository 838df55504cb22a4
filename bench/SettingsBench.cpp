// Reading and saving the settings file (registry.ini) as it grows towards
// its bounds: loading it, and one settings pass over it (open a key, write a
// value, close and save), up to nearly the 200,000 entries a file may hold.
// Both should grow linearly with the file.
#include "platform/SettingsStore.h"
#include "util/JXRegistryExW.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class SettingsFolder {
public:
    explicit SettingsFolder(int64_t entries)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            folder_ = pattern;
        std::ofstream out(file());
        // Sections of ten values, as a program's keys look.
        for (int64_t i = 0; i < entries; ++i) {
            if (i % 10 == 0)
                out << "[HCU_Software\\Vendor\\Program\\Key" << i / 10 << "]\n";
            out << "Value" << i % 10 << "=some setting text " << i << "\n";
        }
    }
    ~SettingsFolder()
    {
        settingsStore().relocate(SettingsLocations());
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path file() const { return folder_ / "registry.ini"; }
    SettingsLocations locations() const
    {
        SettingsLocations l;
        l.userFile = file().u16string();
        return l;
    }

private:
    std::filesystem::path folder_;
};

void LoadSettingsFile(benchmark::State &state)
{
    SettingsFolder folder(state.range(0));
    for (auto _ : state)
        settingsStore().relocate(folder.locations());
    state.SetComplexityN(state.range(0));
}

void SettingsPassOverAFile(benchmark::State &state)
{
    SettingsFolder folder(state.range(0));
    settingsStore().relocate(folder.locations());
    JXRegistryExW reg;
    int value = 0;
    for (auto _ : state) {
        reg.OpenKey(u"Software\\Bramwick\\Bench", true);
        reg.WriteInteger(u"Value", ++value);
        reg.CloseAndSave();
    }
    state.SetComplexityN(state.range(0));
}

}

BENCHMARK(LoadSettingsFile)->RangeMultiplier(4)->Range(4096, 160000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SettingsPassOverAFile)->RangeMultiplier(4)->Range(4096, 160000)->Unit(benchmark::kMillisecond)->Complexity();
