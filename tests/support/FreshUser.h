// Points the per-user folders (XDG_CONFIG_HOME, XDG_DATA_HOME, HOME) into a
// fresh folder, so that a test starts as a new user.
#pragma once

#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

class FreshUser {
public:
    FreshUser()
    {
        std::filesystem::create_directories(configHome());
        std::filesystem::create_directories(dataHome());
        setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
        setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
        setenv("HOME", root().c_str(), 1);
    }
    std::filesystem::path configHome() const { return folder_.path() / "config"; }
    std::filesystem::path dataHome() const { return folder_.path() / "data"; }
    std::filesystem::path root() const { return folder_.path(); }

private:
    TempFolder folder_;
};
