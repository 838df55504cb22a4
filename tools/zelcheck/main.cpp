// zelcheck: checks documents from the command line through the engine
// library, loaded at run time as the editor loads it, and prints what the
// checks found.
//
//     zelcheck [--config FILE] [--format messages|text|key|json] FILE...
//
// The default format is one line per message, FILE:LINE:COL: KIND NUMBER:
// TEXT (0 for a line or column the message has none of); the other formats
// print the result's output lines; json prints one JSON document, an array
// with one result object per file in order (an object with "filename" and
// "error" for a file that could not be checked). Exit status: 0 when no document has an
// error, 1 when one has, 2 when a document could not be checked. The
// library never shows a dialog here: without a display it writes what a
// dialog would say to standard error.
#include "engine/api/zelvalidator.h"
#include "platform/Utf.h"
#include "util/JsonText.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char *kLibraryName = "libzelvalidator.so";

struct Library {
    decltype(&ZELGetNewHandle) GetNewHandle = nullptr;
    decltype(&ZELFreeHandle) FreeHandle = nullptr;
    decltype(&ZELSetFlag) SetFlag = nullptr;
    decltype(&ZELSetInteger) SetInteger = nullptr;
    decltype(&ZELGetIntegerEZ) GetIntegerEZ = nullptr;
    decltype(&ZELGetInteger2EZ) GetInteger2EZ = nullptr;
    decltype(&ZELGetStringW) GetStringW = nullptr;
    decltype(&ZELSetStringW) SetStringW = nullptr;
    decltype(&ZELGetString2W) GetString2W = nullptr;
    decltype(&ZELHTMLConfiguration) HTMLConfiguration = nullptr;
    decltype(&ZELRunJob) RunJob = nullptr;
};

enum class Format { Messages, Text, Key, Json };

struct Options {
    const char *configFile = nullptr;
    Format format = Format::Messages;
    std::vector<const char *> files;
};

int usage()
{
    std::fprintf(stderr, "usage: zelcheck [--config FILE] [--format messages|text|key|json] FILE...\n");
    return 2;
}

bool parseFormat(std::string_view word, Format &format)
{
    static const struct {
        const char *word;
        Format format;
    } kFormats[] = {{"messages", Format::Messages}, {"text", Format::Text}, {"key", Format::Key}, {"json", Format::Json}};
    for (const auto &f : kFormats)
        if (word == f.word) {
            format = f.format;
            return true;
        }
    return false;
}

bool parseArguments(int argc, char **argv, Options &options)
{
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(argv[i]);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--config" && i + 1 < argc) {
            options.configFile = argv[++i];
        } else if (arg == "--format" && i + 1 < argc) {
            if (!parseFormat(argv[++i], options.format))
                return false;
        } else {
            return false;
        }
    }
    return !options.files.empty();
}

// The library beside the program or in ../lib, as the editor looks for it,
// or where the installation's layout puts it (a library folder such as
// ../lib/x86_64-linux-gnu).
void *openLibrary(std::string &reason)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const std::filesystem::path &candidate : {folder / kLibraryName, folder / ".." / "lib" / kLibraryName,
                                                   folder / ZEL_LIBRARY_FROM_PROGRAM / kLibraryName}) {
        if (!std::filesystem::exists(candidate, error))
            continue;
        // Lazy binding: resolving every function the library and Qt could
        // call, at once, costs more than checking a small page. The library
        // is linked with no undefined symbols, so nothing is left to fail
        // later.
        if (void *module = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL))
            return module;
        reason = dlerror();
        return nullptr;
    }
    reason = std::string(kLibraryName) + " is neither beside the program nor in ../lib";
    if (std::string_view(ZEL_LIBRARY_FROM_PROGRAM) != "../lib")
        reason += " or " ZEL_LIBRARY_FROM_PROGRAM;
    return nullptr;
}

bool bindLibrary(void *module, Library &zel, std::string &missing)
{
    auto bind = [&](auto &pointer, const char *name) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(module, name));
        if (!pointer)
            missing += std::string(" ") + name;
    };
    bind(zel.GetNewHandle, "ZELGetNewHandle");
    bind(zel.FreeHandle, "ZELFreeHandle");
    bind(zel.SetFlag, "ZELSetFlag");
    bind(zel.SetInteger, "ZELSetInteger");
    bind(zel.GetIntegerEZ, "ZELGetIntegerEZ");
    bind(zel.GetInteger2EZ, "ZELGetInteger2EZ");
    bind(zel.GetStringW, "ZELGetStringW");
    bind(zel.SetStringW, "ZELSetStringW");
    bind(zel.GetString2W, "ZELGetString2W");
    bind(zel.HTMLConfiguration, "ZELHTMLConfiguration");
    bind(zel.RunJob, "ZELRunJob");
    return missing.empty();
}

std::u16string pathText(const char *path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return utf8ToUtf16(error ? std::string(path) : absolute.string());
}

std::string narrow(const char16_t *text)
{
    return text ? utf16ToUtf8(text) : std::string();
}

// A fresh user gets the default configuration; a file given loads instead.
int makeConfiguration(const Library &zel, const char *configFile)
{
    if (!configFile)
        return zel.GetNewHandle(ZELNEWCONFIG | ZELNEWREADREGISTRY | ZELNEWLOADCONFIGURATION);
    int config = zel.GetNewHandle(ZELNEWCONFIG | ZELNEWREADREGISTRY);
    if (config < 0)
        return config;
    int loaded = zel.SetStringW(config, ZELCFGCONFIGFILE, pathText(configFile).c_str());
    if (loaded >= 0)
        loaded = zel.HTMLConfiguration(0, config, ZELCONFIGLOADNEXT);
    if (loaded < 0) {
        zel.FreeHandle(config, 0);
        return loaded;
    }
    return config;
}

const char *kindName(int messageClass)
{
    switch (messageClass) {
    case 1: return "error";
    case 2: return "warning";
    case 3: return "comment";
    case 4: return "message";
    default: return "unknown";
    }
}

// One line per message: a text that runs over lines is joined with blanks.
std::string oneLine(std::string text)
{
    for (char &c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

void printMessages(const Library &zel, int result, const char *file)
{
    const int count = zel.GetIntegerEZ(result, ZELRESULTMSGTOTAL);
    for (int i = 1; i <= count; ++i) {
        const int line = zel.GetInteger2EZ(result, ZELRESULTMSGLINE, i);
        const int column = zel.GetInteger2EZ(result, ZELRESULTMSGCHARLOCATION, i);
        std::string text = oneLine(narrow(zel.GetString2W(result, ZELRESULTMSGTEXT, i)));
        std::printf("%s:%d:%d: %s %d: %s\n", file, line > 0 ? line : 0, column > 0 ? column : 0,
                    kindName(zel.GetInteger2EZ(result, ZELRESULTMSGTYPE, i)),
                    zel.GetInteger2EZ(result, ZELRESULTMSGID, i), text.c_str());
    }
}

void printOutputLines(const Library &zel, int result)
{
    const int count = zel.GetIntegerEZ(result, ZELRESULTLINECOUNT);
    for (int i = 0; i < count; ++i)
        std::printf("%s\n", narrow(zel.GetString2W(result, ZELRESULTLINE, i)).c_str());
}

std::string jsonString(const std::u16string &text)
{
    return "\"" + utf16ToUtf8(jsonEscaped(text)) + "\"";
}

// The array element of a file that could not be checked; why is also said
// on standard error.
void printJsonFailure(const char *file, const std::string &why)
{
    std::printf("{\"filename\":%s,\"error\":%s}\n", jsonString(pathText(file)).c_str(),
                jsonString(utf8ToUtf16(why)).c_str());
}

void reportFailure(const char *file, const std::string &why, Format format)
{
    std::fprintf(stderr, "zelcheck: %s: %s\n", file, why.c_str());
    if (format == Format::Json)
        printJsonFailure(file, why);
}

// 0 clean, 1 with errors, 2 not checked.
int checkFile(const Library &zel, int config, const char *file, Format format)
{
    const int job = zel.GetNewHandle(ZELNEWJOB);
    if (job < 0) {
        reportFailure(file, "no job could be made (" + std::to_string(job) + ")", format);
        return 2;
    }
    zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE);
    zel.SetInteger(job, ZELJOBSOURCEKIND, 1);
    zel.SetStringW(job, ZELJOBDOCUMENTNAME, pathText(file).c_str());
    // A checking tool runs silently: no end-of-run sound.
    constexpr unsigned kSilentJob = 0x40000000;
    zel.SetFlag(job, ZELJOBFLAGS, kSilentJob, 1);
    if (format == Format::Key || format == Format::Json)
        zel.SetFlag(job, ZELJOBFLAGS, ZELJOBFLAGKEYOUTPUT, 1);
    if (format == Format::Json)
        zel.SetFlag(job, ZELJOBFLAGS2, ZELJOBFLAG2JSONOUTPUT, 1);

    int status;
    const int result = zel.RunJob(0, config, job, 0);
    if (result < 0) {
        const std::string why = narrow(zel.GetStringW(job, ZELJOBERRORTEXT));
        reportFailure(file, "not checked (" + std::to_string(result) + ")" + (why.empty() ? "" : ": ") + why,
                      format);
        status = 2;
    } else if (format == Format::Json && zel.GetIntegerEZ(result, ZELRESULTLINECOUNT) <= 0) {
        // The array keeps one element per file.
        reportFailure(file, "the result has no output", format);
        status = 2;
        zel.FreeHandle(result, 0);
    } else {
        if (format == Format::Messages)
            printMessages(zel, result, file);
        else
            printOutputLines(zel, result);
        status = zel.GetIntegerEZ(result, ZELRESULTERRORCOUNT) > 0 ? 1 : 0;
        zel.FreeHandle(result, 0);
    }
    zel.FreeHandle(job, 0);
    return status;
}

}

int main(int argc, char **argv)
{
    // The user's locale, as the editor's Qt takes it: the checks and the
    // numbers they print must not depend on it.
    std::setlocale(LC_ALL, "");
    Options options;
    if (!parseArguments(argc, argv, options))
        return usage();
    std::string reason;
    void *module = openLibrary(reason);
    if (!module) {
        std::fprintf(stderr, "zelcheck: cannot load the engine library: %s\n", reason.c_str());
        return 2;
    }
    Library zel;
    if (!bindLibrary(module, zel, reason)) {
        std::fprintf(stderr, "zelcheck: the engine library lacks:%s\n", reason.c_str());
        return 2;
    }
    const bool json = options.format == Format::Json;
    const int config = makeConfiguration(zel, options.configFile);
    if (config < 0) {
        const std::string why = std::string("the configuration ") +
                                (options.configFile ? options.configFile : "of this user") + " could not be loaded (" +
                                std::to_string(config) + ")";
        std::fprintf(stderr, "zelcheck: %s\n", why.c_str());
        // A reader of the JSON still gets its one document.
        if (json) {
            std::printf("[\n");
            for (size_t i = 0; i < options.files.size(); ++i) {
                if (i > 0)
                    std::printf(",\n");
                printJsonFailure(options.files[i], why);
            }
            std::printf("]\n");
        }
        return 2;
    }
    int status = 0;
    if (json)
        std::printf("[\n");
    for (size_t i = 0; i < options.files.size(); ++i) {
        if (json && i > 0)
            std::printf(",\n");
        status = std::max(status, checkFile(zel, config, options.files[i], options.format));
    }
    if (json)
        std::printf("]\n");
    std::fflush(stdout);
    zel.FreeHandle(config, 0);
    return status;
}
