// Starting outside programs: always an argument vector, never a shell. The
// started program runs on its own (it is detached and reaped, no zombie is
// left, and its standard streams are /dev/null, not the caller's); the
// caller learns whether it could be started.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Starts program with the given arguments (program is looked up on PATH when
// it holds no "/"). True when the program was executed; otherwise error, when
// given, receives the system error number (errno) of the failed start.
bool startDetached(const std::u16string &program, const std::vector<std::u16string> &arguments,
                   int *error = nullptr);
// A file name that starts with "-" would reach a program as an option; with
// "./" in front it names the same file. Other texts stay as they are.
std::u16string fileArgument(const std::u16string &name);

// What startDetached hands its work to. Tests install one that records the
// program and its arguments instead of starting anything.
using ProcessStarter = std::function<bool(const std::u16string &program, const std::vector<std::u16string> &arguments)>;
// Installs a starter (an empty one restores the system's) and answers the
// one it replaces.
ProcessStarter setProcessStarter(ProcessStarter starter);
