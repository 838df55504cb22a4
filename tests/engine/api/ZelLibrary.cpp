/*
 * Loads the library under test, gives each test throwaway user folders, and runs the host program
 * in a child process. In the fixture the user member is constructed before SetUp runs, so the
 * environment already points into the fresh folder when the library is loaded. A child started by
 * runHost inherits that environment. Its answers and errors come back through two scratch files,
 * read once it has ended.
 */
#include "ZelLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

testing::AssertionResult ZelLibrary::load(const std::string &path)
{
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the exports out of the global scope, so a copy loaded from another path does not resolve
    // against them.
    module = dlopen(path.empty() ? ZEL_VALIDATOR_LIBRARY : path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return testing::AssertionFailure() << "dlopen: " << dlerror();
    // Collects every absent name, so one failure lists them all, as in "missing exports: ZELRunJob
    // ZELHandle".
    std::string missing;
    auto bind = [&](auto &pointer, const char *name) {
        // The cast takes its type from the field; dlsym checks the name alone. A field declared
        // with the wrong signature still binds, and so would two swapped names such as those of
        // FreeHandle and Handle.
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
    bind(GetInteger, "ZELGetInteger");
    bind(GetIntegerEZ, "ZELGetIntegerEZ");
    bind(SetInteger, "ZELSetInteger");
    bind(GetInteger2, "ZELGetInteger2");
    bind(GetInteger2EZ, "ZELGetInteger2EZ");
    bind(SetInteger2, "ZELSetInteger2");
    bind(GetInteger3, "ZELGetInteger3");
    bind(GetInteger3EZ, "ZELGetInteger3EZ");
    bind(SetInteger3, "ZELSetInteger3");
    bind(GetInteger4W, "ZELGetInteger4W");
    bind(GetInteger4EZW, "ZELGetInteger4EZW");
    bind(GetInteger4, "ZELGetInteger4");
    bind(GetInteger4EZ, "ZELGetInteger4EZ");
    bind(SetInteger4W, "ZELSetInteger4W");
    bind(GetInteger5W, "ZELGetInteger5W");
    bind(GetInteger5EZW, "ZELGetInteger5EZW");
    bind(GetInteger5, "ZELGetInteger5");
    bind(GetInteger5EZ, "ZELGetInteger5EZ");
    bind(GetInteger6, "ZELGetInteger6");
    bind(GetInteger6EZ, "ZELGetInteger6EZ");
    bind(SetInteger6, "ZELSetInteger6");
    bind(GetStringW, "ZELGetStringW");
    bind(SetStringW, "ZELSetStringW");
    bind(GetString2W, "ZELGetString2W");
    bind(SetString2W, "ZELSetString2W");
    bind(GetString3W, "ZELGetString3W");
    bind(SetString3W, "ZELSetString3W");
    bind(GetString4W, "ZELGetString4W");
    bind(GetString5W, "ZELGetString5W");
    bind(GetString6W, "ZELGetString6W");
    bind(SetString7W, "ZELSetString7W");
    bind(GetString8W, "ZELGetString8W");
    bind(SetString8W, "ZELSetString8W");
    bind(GetString, "ZELGetString");
    bind(SetString, "ZELSetString");
    bind(GetString2, "ZELGetString2");
    bind(SetString2, "ZELSetString2");
    bind(GetString3, "ZELGetString3");
    bind(SetString3, "ZELSetString3");
    bind(GetString4, "ZELGetString4");
    bind(GetString5, "ZELGetString5");
    bind(GetString6, "ZELGetString6");
    bind(SetString7, "ZELSetString7");
    bind(GetString8, "ZELGetString8");
    bind(SetString8, "ZELSetString8");
    bind(OpenValidatorOptions, "ZELOpenValidatorOptions");
    bind(HTMLConfiguration, "ZELHTMLConfiguration");
    bind(OpenConfigurationEditor, "ZELOpenConfigurationEditor");
    bind(DisplayHelpW, "ZELDisplayHelpW");
    bind(DisplayHelp, "ZELDisplayHelp");
    bind(DisplayMessage, "ZELDisplayMessage");
    bind(SpellCheckW, "ZELSpellCheckW");
    bind(SpellCheck, "ZELSpellCheck");
    bind(SpellCheck2W, "ZELSpellCheck2W");
    bind(SpellCheck2, "ZELSpellCheck2");
    bind(SetPointer, "ZELSetPointer");
    bind(RunJob, "ZELRunJob");
    if (!missing.empty())
        return testing::AssertionFailure() << "missing exports:" << missing;
    return testing::AssertionSuccess();
}

TempFolder::TempFolder()
{
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string; afterwards
    // it holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zel-api-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overloads keep the destructor from throwing. Owner rights are added back
    // first because a test may have made the folder read-only, which would block deleting its
    // entries. Symbolic links are removed, not followed.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

FreshUser::FreshUser()
{
    std::filesystem::create_directories(configHome());
    std::filesystem::create_directories(dataHome());
    // The last argument, 1, replaces an existing value, so the newest FreshUser in the process
    // wins.
    setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
    setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
    setenv("HOME", root().c_str(), 1);
}

void LibraryFixture::SetUp()
{
    // The function pointers are null until load succeeds; a failed assertion here ends SetUp and
    // the test body is skipped.
    ASSERT_TRUE(zel.load());
    config = zel.GetNewHandle(1);
    job = zel.GetNewHandle(2);
    result = zel.GetNewHandle(4);
    ASSERT_GE(config, 0);
    ASSERT_GE(job, 0);
    ASSERT_GE(result, 0);
}

HostRun runHost(const std::vector<std::string> &calls, const std::string &hostPath)
{
    HostRun run;
    std::string host = hostPath.empty() ? std::string(ZEL_API_HOST) : hostPath;
    // Must live until both files are read below, since its destructor deletes them.
    TempFolder scratch;
    std::string out = (scratch.path() / "out").string();
    std::string err = (scratch.path() / "err").string();
    pid_t pid = fork();
    if (pid == 0) {
        // The redirected descriptors survive execv. Codes 120 and 121 tell a failed redirect or
        // start from the host's own exit codes, and _exit skips the exit handlers inherited from
        // the test process.
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
            _exit(120);
        std::vector<char *> argv;
        argv.push_back(host.data());
        std::string library = ZEL_VALIDATOR_LIBRARY;
        argv.push_back(library.data());
        // All copies exist before their pointers are taken, so no reallocation can move the text
        // argv refers to.
        std::vector<std::string> copies = calls;
        for (std::string &c : copies)
            argv.push_back(c.data());
        argv.push_back(nullptr);
        execv(host.c_str(), argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A host ended by a signal has no exit code and is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(readText(out));
    // Output "2\n0\n" gives the answers 2 and 0; reading stops at the end or at the first text
    // that is no number.
    for (long long v; lines >> v;)
        run.answers.push_back(v);
    run.errors = readText(err);
    return run;
}

// A file that cannot be opened yields an empty string, not an error.
std::string readText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
