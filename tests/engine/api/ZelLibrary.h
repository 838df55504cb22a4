// Test support: the built libzelvalidator.so loaded with dlopen and its
// exports bound by name, as the editor binds them; a fresh settings folder
// per test; and a runner for the host program in processes of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ZelLibrary {
    int32_t (*GetNewHandle)(int32_t) = nullptr;
    int32_t (*FreeHandle)(int32_t, int32_t) = nullptr;
    int32_t (*Handle)(int32_t, int32_t) = nullptr;
    int32_t (*GetNumberOfHandles)(int32_t) = nullptr;
    int32_t (*GetFlag)(int32_t, int32_t, uint32_t) = nullptr;
    int32_t (*SetFlag)(int32_t, int32_t, uint32_t, uint32_t) = nullptr;
    int32_t (*GetFlag2)(int32_t, uint32_t) = nullptr;
    int32_t (*SetFlag2)(int32_t, uint32_t, uint32_t) = nullptr;
    int32_t (*SetFlag6)(int32_t, intptr_t, intptr_t, intptr_t) = nullptr;
    int32_t (*ReadFromRegistry)(int32_t, int32_t) = nullptr;
    int32_t (*WriteToRegistry)(intptr_t, int32_t, int32_t) = nullptr;
    int32_t (*OpenValidatorOptions)(intptr_t, int32_t, int32_t) = nullptr;
    void *module = nullptr;

    // Loads the library; false (with the reason) when it or an export is missing.
    testing::AssertionResult load();
};

// A temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Points the per-user folders (XDG_CONFIG_HOME, XDG_DATA_HOME, HOME) into a
// fresh folder, so that every test starts as a new user.
class FreshUser {
public:
    FreshUser();
    std::filesystem::path configHome() const { return folder_.path() / "config"; }
    std::filesystem::path dataHome() const { return folder_.path() / "data"; }
    std::filesystem::path root() const { return folder_.path(); }

private:
    TempFolder folder_;
};

struct HostRun {
    int exitCode = -1;
    std::vector<long long> answers;
    std::string errors;
};

// Runs the host program (at hostPath, default the built one) with the calls.
HostRun runHost(const std::vector<std::string> &calls, const std::string &hostPath = {});

std::string readText(const std::filesystem::path &path);
