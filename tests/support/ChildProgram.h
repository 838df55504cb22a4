// Runs a program of the build as a user would (an argument vector, no shell)
// and waits for it.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Standard output and error go to the named files ("/dev/null" drops them).
// The exit code, or -1 when the program did not exit normally.
inline int runProgram(const std::string &program, std::vector<std::string> arguments, const std::string &out,
                      const std::string &err)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
            _exit(120);
        std::string path = program;
        std::vector<char *> argv{path.data()};
        for (std::string &a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(121);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
