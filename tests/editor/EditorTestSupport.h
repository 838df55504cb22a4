// Test support for the editor: a fresh user (home, XDG folders and runtime
// folder in a temporary folder, the settings store moved there), and the
// program object made for a pretend program folder with the dialogs
// scripted.
#pragma once

#include "editor/program/prgclass.h"
#include "platform/DialogService.h"
#include "platform/SettingsStore.h"
#include "platform/Utf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>

// A user whose folders all lie under one temporary folder. The constructor changes the environment
// of the whole process, so programs started afterwards inherit this user, and a later
// FreshEditorUser takes over from an earlier one.
class FreshEditorUser {
public:
    FreshEditorUser()
    {
        std::filesystem::create_directories(config());
        std::filesystem::create_directories(data());
        std::filesystem::create_directories(folder.path() / "home");
        ::mkdir(runtime().c_str(), 0700);
        setenv("HOME", (folder.path() / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", config().c_str(), 1);
        setenv("XDG_DATA_HOME", data().c_str(), 1);
        // The XDG rules want a runtime folder only its owner can enter, hence the mode 0700 above.
        setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
        // Must follow the setenv calls, or the store would be given the locations of the former
        // environment.
        settingsStore().relocate(SettingsLocations::fromEnvironment());
    }
    std::filesystem::path config() const { return folder.path() / "config"; }
    std::filesystem::path data() const { return folder.path() / "data"; }
    std::filesystem::path runtime() const { return folder.path() / "runtime"; }
    std::filesystem::path registryFile() const { return config() / "zel-tagwarden/registry.ini"; }
    std::filesystem::path root() const { return folder.path(); }

    TempFolder folder;
};

// The value of name in section ("[HCU_...]") of an ini text; "(absent)".
inline std::string iniValue(const std::string &ini, const std::string &section, const std::string &name)
{
    size_t at = ini.find("[" + section + "]\n");
    if (at == std::string::npos)
        return "(absent)";
    size_t end = ini.find("\n[", at + 1);
    std::string body = ini.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // The leading newline makes the whole name match, so "Flags" isn't found inside "MyFlags".
    size_t line = body.find("\n" + name + "=");
    if (line == std::string::npos)
        return "(absent)";
    // The 2 stands for the newline and the equals sign. In "[S]\nA=12" line is 3, start is 6 and
    // the value "12".
    size_t start = line + 2 + name.size();
    return body.substr(start, body.find('\n', start) - start);
}

inline const std::string kEditorSection = "HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor";

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(programFolder());
#ifdef ZEL_DATA_DIR
        // The link's parent folder has to exist first, and the link itself must not.
        std::filesystem::create_directory_symlink(std::filesystem::path(ZEL_DATA_DIR) / "ParserSchemes",
                                                  programFolder() / "ParserSchemes");
#endif
        makeProgram();
    }
    void TearDown() override
    {
        // Cleared first, so the global pointer never names a destroyed program.
        setProgram(nullptr);
        program.reset();
    }
    void makeProgram()
    {
        // Can be called again within a test to start the program anew for the same user: the old
        // object is gone before the new one is constructed.
        setProgram(nullptr);
        program.reset();
        program = std::make_unique<prgclass>(
            ProgramPlaces{utf8ToUtf16(programFolder().string()), utf8ToUtf16(user.data().string())});
        setProgram(program.get());
    }
    std::filesystem::path programFolder() const { return user.root() / "app/bin"; }
    std::string registryText() const { return readFileText(user.registryFile()); }

    // The order of these members matters: the user's environment is in place before the rest is
    // made, and scoped, which points to dialogs, is destroyed before it.
    FreshEditorUser user;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    std::unique_ptr<prgclass> program;
};
