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
    int32_t (*GetInteger)(int32_t, int32_t, int32_t *) = nullptr;
    int32_t (*GetIntegerEZ)(int32_t, int32_t) = nullptr;
    int32_t (*SetInteger)(int32_t, int32_t, int32_t) = nullptr;
    int32_t (*GetInteger2)(int32_t, int32_t, int32_t, int32_t *) = nullptr;
    int32_t (*GetInteger2EZ)(int32_t, int32_t, int32_t) = nullptr;
    int32_t (*SetInteger2)(int32_t, int32_t, int32_t, int32_t) = nullptr;
    int32_t (*GetInteger3)(int32_t, intptr_t *) = nullptr;
    intptr_t (*GetInteger3EZ)(int32_t) = nullptr;
    int32_t (*SetInteger3)(int32_t, intptr_t) = nullptr;
    int32_t (*GetInteger4W)(int32_t, int32_t, const char16_t *, int32_t *) = nullptr;
    int32_t (*GetInteger4EZW)(int32_t, int32_t, const char16_t *) = nullptr;
    int32_t (*GetInteger4)(int32_t, int32_t, const char *, int32_t *) = nullptr;
    int32_t (*GetInteger4EZ)(int32_t, int32_t, const char *) = nullptr;
    int32_t (*SetInteger4W)(int32_t, int32_t, intptr_t, intptr_t) = nullptr;
    int32_t (*GetInteger5W)(int32_t, const char16_t *, int32_t *) = nullptr;
    int32_t (*GetInteger5EZW)(int32_t, const char16_t *) = nullptr;
    int32_t (*GetInteger5)(int32_t, const char *, int32_t *) = nullptr;
    int32_t (*GetInteger5EZ)(int32_t, const char *) = nullptr;
    int32_t (*GetInteger6)(int32_t, intptr_t, int32_t *) = nullptr;
    int32_t (*GetInteger6EZ)(int32_t, intptr_t) = nullptr;
    int32_t (*SetInteger6)(int32_t, intptr_t, intptr_t) = nullptr;
    const char16_t *(*GetStringW)(int32_t, int32_t) = nullptr;
    int32_t (*SetStringW)(int32_t, int32_t, const char16_t *) = nullptr;
    const char16_t *(*GetString2W)(int32_t, int32_t, int32_t) = nullptr;
    int32_t (*SetString2W)(int32_t, int32_t, int32_t, const char16_t *) = nullptr;
    const char16_t *(*GetString3W)(int32_t) = nullptr;
    int32_t (*SetString3W)(int32_t, const char16_t *) = nullptr;
    const char16_t *(*GetString4W)(int32_t, int32_t, int32_t, int32_t) = nullptr;
    const char16_t *(*GetString5W)(int32_t, const char16_t *) = nullptr;
    const char16_t *(*GetString6W)(int32_t, int32_t) = nullptr;
    int32_t (*SetString7W)(int32_t, intptr_t, const char16_t *) = nullptr;
    const char16_t *(*GetString8W)(int32_t, int32_t, const char16_t *) = nullptr;
    int32_t (*SetString8W)(int32_t, int32_t, const char16_t *, const char16_t *) = nullptr;
    const char *(*GetString)(int32_t, int32_t) = nullptr;
    int32_t (*SetString)(int32_t, int32_t, const char *) = nullptr;
    const char *(*GetString2)(int32_t, int32_t, int32_t) = nullptr;
    int32_t (*SetString2)(int32_t, int32_t, int32_t, const char *) = nullptr;
    const char *(*GetString3)(int32_t) = nullptr;
    int32_t (*SetString3)(int32_t, const char *) = nullptr;
    const char *(*GetString4)(int32_t, int32_t, int32_t, int32_t) = nullptr;
    const char *(*GetString5)(int32_t, const char *) = nullptr;
    const char *(*GetString6)(int32_t, int32_t) = nullptr;
    int32_t (*SetString7)(int32_t, intptr_t, const char *) = nullptr;
    const char *(*GetString8)(int32_t, int32_t, const char *) = nullptr;
    int32_t (*SetString8)(int32_t, int32_t, const char *, const char *) = nullptr;
    int32_t (*OpenValidatorOptions)(intptr_t, int32_t, int32_t) = nullptr;
    int32_t (*HTMLConfiguration)(intptr_t, int32_t, int32_t) = nullptr;
    int32_t (*OpenConfigurationEditor)(intptr_t, intptr_t, intptr_t) = nullptr;
    int32_t (*DisplayHelpW)(intptr_t, int32_t, const char16_t *, int32_t) = nullptr;
    int32_t (*DisplayHelp)(intptr_t, int32_t, intptr_t, int32_t) = nullptr;
    int32_t (*DisplayMessage)(intptr_t, int32_t, int32_t) = nullptr;
    intptr_t (*SpellCheckW)(int32_t) = nullptr;
    intptr_t (*SpellCheck)(int32_t) = nullptr;
    int32_t (*SpellCheck2W)(int32_t, const char16_t *, intptr_t) = nullptr;
    int32_t (*SpellCheck2)(int32_t, const char *, intptr_t) = nullptr;
    int32_t (*SetPointer)(int32_t, intptr_t) = nullptr;
    int32_t (*RunJob)(intptr_t, int32_t, int32_t, int32_t) = nullptr;
    void *module = nullptr;

    // Loads the library (the built one, or a copy at path); false (with the
    // reason) when it or an export is missing.
    testing::AssertionResult load(const std::string &path = {});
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

// A fresh user, the loaded library, and one configuration, one job and one
// result handle.
class LibraryFixture : public testing::Test {
protected:
    void SetUp() override;

    // Runs a call with standard error captured and answers what it wrote:
    // the library's dialogs, which headless runs write there.
    template <class F>
    std::string reportOf(F call)
    {
        testing::internal::CaptureStderr();
        call();
        return testing::internal::GetCapturedStderr();
    }

    FreshUser user;
    ZelLibrary zel;
    int config = -1, job = -1, result = -1;
};

inline bool has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// A wide answer as a text; "(null)" for null.
inline std::u16string textOf(const char16_t *s)
{
    return s ? std::u16string(s) : u"(null)";
}

struct HostRun {
    int exitCode = -1;
    std::vector<long long> answers;
    std::string errors;
};

// Runs the host program (at hostPath, default the built one) with the calls.
HostRun runHost(const std::vector<std::string> &calls, const std::string &hostPath = {});

std::string readText(const std::filesystem::path &path);
