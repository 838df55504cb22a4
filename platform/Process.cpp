#include "platform/Process.h"

#include "platform/Utf.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

ProcessStarter &installedStarter()
{
    static ProcessStarter starter;
    return starter;
}

// False with the errno of the failure in error.
bool startWithSystem(const std::u16string &program, const std::vector<std::u16string> &arguments, int &error)
{
    auto fail = [&error](int e) {
        error = e;
        return false;
    };
    if (program.empty())
        return fail(ENOENT);
    std::vector<std::string> args;
    args.push_back(fileNameToBytes(program));
    for (const auto &a : arguments)
        args.push_back(fileNameToBytes(a));
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The pipe reports an exec failure back: it closes on a successful exec.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return fail(errno);
    // The program gets none of the caller's standard streams: a reader of
    // the caller's output waits for its end, which the program would hold
    // for as long as it runs.
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    pid_t child = ::fork();
    if (child < 0) {
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        if (nothing >= 0)
            ::close(nothing);
        return fail(e);
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild < 0) {
            int e = errno;
            (void)!::write(report[1], &e, sizeof e);
            ::_exit(1);
        }
        if (grandchild > 0)
            ::_exit(0);
        if (nothing >= 0)
            for (int stream = 0; stream <= 2; ++stream)
                if (stream != report[1])
                    ::dup2(nothing, stream);
        ::execvp(argv[0], argv.data());
        int e = errno;
        (void)!::write(report[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(report[1]);
    if (nothing >= 0)
        ::close(nothing);
    int status;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int e = 0;
    ssize_t n;
    while ((n = ::read(report[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (n == 0)
        return true;
    return fail(n == ssize_t(sizeof e) ? e : ECHILD);
}

}

ProcessStarter setProcessStarter(ProcessStarter starter)
{
    ProcessStarter old = std::move(installedStarter());
    installedStarter() = std::move(starter);
    return old;
}

bool startDetached(const std::u16string &program, const std::vector<std::u16string> &arguments, int *error)
{
    int e = 0;
    bool started;
    if (const ProcessStarter &starter = installedStarter()) {
        started = starter(program, arguments);
        e = ENOENT;
    } else {
        started = startWithSystem(program, arguments, e);
    }
    if (!started && error)
        *error = e;
    return started;
}

std::u16string fileArgument(const std::u16string &name)
{
    return !name.empty() && name[0] == u'-' ? u"./" + name : name;
}
