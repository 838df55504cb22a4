#include "platform/ProcessPriority.h"

#include <cstdlib>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int niceValue(ProcessPriority priority)
{
    switch (priority) {
    case ProcessPriority::Idle: return 19;
    case ProcessPriority::High: return -5;
    case ProcessPriority::Normal: break;
    }
    return 0;
}

}

bool setProcessPriority(ProcessPriority priority)
{
    const int nice = niceValue(priority);
    // Linux keeps the nice value per thread: the process's priority is that
    // of each of its threads.
    const pid_t self = pid_t(::syscall(SYS_gettid));
    bool selfChanged = ::setpriority(PRIO_PROCESS, id_t(self), nice) == 0;
    if (DIR *tasks = ::opendir("/proc/self/task")) {
        while (dirent *entry = ::readdir(tasks)) {
            char *end = nullptr;
            long tid = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end || tid <= 0 || pid_t(tid) == self)
                continue;
            (void)::setpriority(PRIO_PROCESS, id_t(tid), nice);
        }
        ::closedir(tasks);
    }
    return selfChanged;
}
