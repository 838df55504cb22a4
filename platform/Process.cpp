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

bool startWithSystem(const std::u16string &program, const std::vector<std::u16string> &arguments)
{
    if (program.empty())
        return false;
    std::vector<std::string> args;
    args.push_back(utf16ToUtf8(program));
    for (const auto &a : arguments)
        args.push_back(utf16ToUtf8(a));
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The pipe reports an exec failure back: it closes on a successful exec.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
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
        ::execvp(argv[0], argv.data());
        int e = errno;
        (void)!::write(report[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(report[1]);
    int status;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int e = 0;
    ssize_t n;
    while ((n = ::read(report[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return n == 0;
}

}

ProcessStarter setProcessStarter(ProcessStarter starter)
{
    ProcessStarter old = std::move(installedStarter());
    installedStarter() = std::move(starter);
    return old;
}

bool startDetached(const std::u16string &program, const std::vector<std::u16string> &arguments)
{
    if (const ProcessStarter &starter = installedStarter())
        return starter(program, arguments);
    return startWithSystem(program, arguments);
}
