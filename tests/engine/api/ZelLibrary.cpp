#include "ZelLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

testing::AssertionResult ZelLibrary::load()
{
    module = dlopen(ZEL_VALIDATOR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return testing::AssertionFailure() << "dlopen: " << dlerror();
    std::string missing;
    auto bind = [&](auto &pointer, const char *name) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(module, name));
        if (!pointer)
            missing += std::string(" ") + name;
    };
    bind(GetNewHandle, "ZELGetNewHandle");
    bind(FreeHandle, "ZELFreeHandle");
    bind(Handle, "ZELHandle");
    bind(GetNumberOfHandles, "ZELGetNumberOfHandles");
    bind(GetFlag, "ZELGetFlag");
    bind(SetFlag, "ZELSetFlag");
    bind(GetFlag2, "ZELGetFlag2");
    bind(SetFlag2, "ZELSetFlag2");
    bind(SetFlag6, "ZELSetFlag6");
    bind(ReadFromRegistry, "ZELReadFromRegistry");
    bind(WriteToRegistry, "ZELWriteToRegistry");
    bind(OpenValidatorOptions, "ZELOpenValidatorOptions");
    if (!missing.empty())
        return testing::AssertionFailure() << "missing exports:" << missing;
    return testing::AssertionSuccess();
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zel-api-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

FreshUser::FreshUser()
{
    std::filesystem::create_directories(configHome());
    std::filesystem::create_directories(dataHome());
    setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
    setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
    setenv("HOME", root().c_str(), 1);
}

HostRun runHost(const std::vector<std::string> &calls, const std::string &hostPath)
{
    HostRun run;
    std::string host = hostPath.empty() ? std::string(ZEL_API_HOST) : hostPath;
    TempFolder scratch;
    std::string out = (scratch.path() / "out").string();
    std::string err = (scratch.path() / "err").string();
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
            _exit(120);
        std::vector<char *> argv;
        argv.push_back(host.data());
        std::string library = ZEL_VALIDATOR_LIBRARY;
        argv.push_back(library.data());
        std::vector<std::string> copies = calls;
        for (std::string &c : copies)
            argv.push_back(c.data());
        argv.push_back(nullptr);
        execv(host.c_str(), argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(readText(out));
    for (long long v; lines >> v;)
        run.answers.push_back(v);
    run.errors = readText(err);
    return run;
}

std::string readText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
