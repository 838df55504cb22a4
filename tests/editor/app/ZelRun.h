// Running the zel program of the build as a user starts it: in a process
// of its own, as a fresh user, its dialogs answered from a script, and
// waiting for what it writes.
#pragma once

#include "tests/editor/EditorTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace zeltest {

namespace fs = std::filesystem;

// One run of a zel program in a process of its own.
class ZelRun {
public:
    // platform: the environment that chooses the window system (offscreen
    // unless given).
    ZelRun(const FreshEditorUser &user, const fs::path &program, std::vector<std::string> arguments,
           const fs::path &folder, const std::string &script = {},
           std::vector<std::string> platform = {"QT_QPA_PLATFORM=offscreen"})
        : errors_(user.root() / ("stderr-" + std::to_string(++runs_)))
    {
        fs::path scriptFile = user.root() / ("script-" + std::to_string(runs_));
        writeFileText(scriptFile, script);
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            std::string v = *e;
            if (!v.starts_with("ZEL_DIALOG_SCRIPT=") && !v.starts_with("QT_QPA_PLATFORM=") && !v.starts_with("DISPLAY="))
                env.push_back(v);
        }
        env.push_back("ZEL_DIALOG_SCRIPT=" + scriptFile.string());
        env.insert(env.end(), platform.begin(), platform.end());
        pid_ = fork();
        if (pid_ == 0) {
            int err = ::open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int out = ::open("/dev/null", O_WRONLY);
            if (err < 0 || out < 0 || dup2(err, 2) < 0 || dup2(out, 1) < 0 || chdir(folder.c_str()) != 0)
                _exit(120);
            std::vector<std::string> args{program.string()};
            args.insert(args.end(), arguments.begin(), arguments.end());
            std::vector<char *> argv, envp;
            for (auto &a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            for (auto &e : env)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            execve(argv[0], argv.data(), envp.data());
            _exit(121);
        }
    }
    ~ZelRun()
    {
        if (pid_ > 0 && exitCode_ < -1) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The exit code once the program ended, -1 when it did not exit
    // normally; keeps serving the events of this process meanwhile.
    int wait(int seconds = 90)
    {
        QElapsedTimer clock;
        clock.start();
        while (exitCode_ < -1 && clock.elapsed() < seconds * 1000) {
            int status = 0;
            pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return exitCode_;
    }
    void terminate() { kill(pid_, SIGTERM); }
    std::string errors() const { return readFileText(errors_); }
    pid_t pid() const { return pid_; }

private:
    static inline int runs_ = 0;
    fs::path errors_;
    pid_t pid_ = -1;
    int exitCode_ = -2;
};

// The dialogs the run asked, one per line, but the start-up tips a fresh
// user is shown.
inline std::string dialogsBesideTips(const std::string &errors)
{
    std::string found;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("dialog:", 0) == 0 && line.rfind("dialog: Tip #", 0) != 0)
            found += line + "\n";
    return found;
}

// Waits until the file holds the text (a minute at most).
inline bool eventuallyHolds(const fs::path &file, const std::string &text)
{
    for (int i = 0; i < 3000; ++i) {
        if (readFileText(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}
