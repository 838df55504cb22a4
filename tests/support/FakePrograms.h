// Outside programs for one test: shell scripts in a private folder that is
// the whole PATH while the object lives. Each installed program appends one
// line "name|argument count|first argument" to a record, so a test sees
// which program ran and what it was given. Programs started detached write
// their line later: calls() waits for them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class FakePrograms {
public:
    FakePrograms() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zel-programs-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            folder_ = pattern;
        std::filesystem::create_directories(bin());
        setenv("PATH", bin().c_str(), 1);
    }
    ~FakePrograms()
    {
        setenv("PATH", oldPath_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    FakePrograms(const FakePrograms &) = delete;
    FakePrograms &operator=(const FakePrograms &) = delete;

    void install(const std::string &name)
    {
        const std::filesystem::path script = bin() / name;
        std::ofstream(script, std::ios::binary) << "#!/bin/sh\nprintf '%s|%s|%s\\n' '" + name + "' \"$#\" \"$1\" >> '" +
                                                       record().string() + "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    void remove(const std::string &name) { std::filesystem::remove(bin() / name); }
    void removeAll()
    {
        std::filesystem::remove_all(bin());
        std::filesystem::create_directories(bin());
        std::filesystem::remove(record());
    }

    // The lines written so far, once there are at least count of them (or
    // after a minute: a busy machine may take its time to run a program).
    std::vector<std::string> calls(size_t count) const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 6000; ++i) {
            lines.clear();
            std::ifstream in(record(), std::ios::binary);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return lines;
    }
    bool anyCall() const { return std::filesystem::exists(record()); }

private:
    std::filesystem::path bin() const { return folder_ / "bin"; }
    std::filesystem::path record() const { return folder_ / "calls"; }

    std::filesystem::path folder_;
    std::string oldPath_;
};
