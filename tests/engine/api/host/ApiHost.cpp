// A small host program for the library tests: loads libzelvalidator.so by
// path, binds the exports by name as the editor does, runs the calls given on
// its command line and prints each answer on a line of its own.
//
//     zel_api_host LIBRARY new:9 setflag:$0:1008:0:305419896 write:$0
//
// "$n" stands for the answer of the n-th call. The text of setstring is the
// rest of its argument, in ASCII. "qtmapped" answers 1 when a Qt library is
// mapped into the process.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

using Fn1 = int32_t (*)(int32_t);
using Fn2 = int32_t (*)(int32_t, int32_t);
using GetFlag = int32_t (*)(int32_t, int32_t, uint32_t);
using SetFlag = int32_t (*)(int32_t, int32_t, uint32_t, uint32_t);
using GetFlag2 = int32_t (*)(int32_t, uint32_t);
using SetFlag2 = int32_t (*)(int32_t, uint32_t, uint32_t);
using Write = int32_t (*)(intptr_t, int32_t, int32_t);
using SetString = int32_t (*)(int32_t, int32_t, const char16_t *);

std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(text.substr(start, colon - start));
    parts.push_back(text.substr(start));
    return parts;
}

// 1 when any Qt library is mapped into this process.
long long qtMapped()
{
    std::FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return -1;
    char line[4096];
    long long found = 0;
    while (!found && std::fgets(line, sizeof line, maps))
        found = std::strstr(line, "/libQt6") != nullptr;
    std::fclose(maps);
    return found;
}

}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 3;
    }
    auto bind = [&](const char *name) {
        void *f = dlsym(library, name);
        if (!f) {
            std::fprintf(stderr, "missing export %s\n", name);
            std::exit(4);
        }
        return f;
    };
    std::vector<long long> answers;
    for (int i = 2; i < argc; ++i) {
        std::vector<std::string> parts = split(argv[i]);
        std::u16string text;
        if (parts[0] == "setstring" && parts.size() > 3) {
            for (size_t k = 3; k < parts.size(); ++k)
                text += (k > 3 ? u":" : u"") + std::u16string(parts[k].begin(), parts[k].end());
            parts.resize(3);
        }
        std::vector<long long> a;
        for (size_t k = 1; k < parts.size(); ++k)
            a.push_back(parts[k][0] == '$' ? answers.at(std::stoul(parts[k].substr(1))) : std::stoll(parts[k], nullptr, 0));
        a.resize(4, 0);
        const std::string &call = parts[0];
        long long r;
        if (call == "new")
            r = reinterpret_cast<Fn1>(bind("ZELGetNewHandle"))(int32_t(a[0]));
        else if (call == "free")
            r = reinterpret_cast<Fn2>(bind("ZELFreeHandle"))(int32_t(a[0]), int32_t(a[1]));
        else if (call == "getflag")
            r = reinterpret_cast<GetFlag>(bind("ZELGetFlag"))(int32_t(a[0]), int32_t(a[1]), uint32_t(a[2]));
        else if (call == "setflag")
            r = reinterpret_cast<SetFlag>(bind("ZELSetFlag"))(int32_t(a[0]), int32_t(a[1]), uint32_t(a[2]), uint32_t(a[3]));
        else if (call == "getflag2")
            r = reinterpret_cast<GetFlag2>(bind("ZELGetFlag2"))(int32_t(a[0]), uint32_t(a[1]));
        else if (call == "setflag2")
            r = reinterpret_cast<SetFlag2>(bind("ZELSetFlag2"))(int32_t(a[0]), uint32_t(a[1]), uint32_t(a[2]));
        else if (call == "read")
            r = reinterpret_cast<Fn2>(bind("ZELReadFromRegistry"))(int32_t(a[0]), 0);
        else if (call == "setstring")
            r = reinterpret_cast<SetString>(bind("ZELSetStringW"))(int32_t(a[0]), int32_t(a[1]), text.c_str());
        else if (call == "write")
            r = reinterpret_cast<Write>(bind("ZELWriteToRegistry"))(0, int32_t(a[0]), int32_t(a[1]));
        else if (call == "options")
            r = reinterpret_cast<Write>(bind("ZELOpenValidatorOptions"))(0, int32_t(a[0]), int32_t(a[1]));
        else if (call == "qtmapped")
            r = qtMapped();
        else {
            std::fprintf(stderr, "unknown call %s\n", call.c_str());
            return 5;
        }
        answers.push_back(r);
        std::printf("%lld\n", r);
    }
    std::fflush(stdout);
    return 0;
}
