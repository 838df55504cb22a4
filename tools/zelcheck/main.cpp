// zelcheck: checks documents from the command line through the engine
// library, loaded at run time as the editor loads it, and prints what the
// checks found.
//
//     zelcheck [--config FILE] [--format messages|text|key|json] FILE...
//
// The default format is one line per message, FILE:LINE:COL: KIND NUMBER:
// TEXT (FILE:LINE: without a column, FILE: without a line); the other
// formats print the result's output lines; json prints one JSON document,
// an array with one result object per file in order (an object with
// "filename" and "error" for a file that was not checked). Exit status: 0
// when no document has an error, 1 when one has, 2 when a document was not
// checked (it could not be read, is no text, is of a kind or size that is
// not checked; the reason goes to standard error). File names are printed
// as the system gave them, byte for byte. The library never shows a dialog
// here: without a display it writes what a dialog would say to standard
// error.
#include "engine/api/zelvalidator.h"
#include "engine/config/ProductInfo.h"
#include "platform/Utf.h"
#include "util/JsonText.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <getopt.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char *kLibraryName = "libzelvalidator.so";

struct Library {
    decltype(&ZELGetNewHandle) GetNewHandle = nullptr;
    decltype(&ZELFreeHandle) FreeHandle = nullptr;
    decltype(&ZELSetFlag) SetFlag = nullptr;
    decltype(&ZELGetFlag) GetFlag = nullptr;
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

constexpr char kUsage[] = "usage: zelcheck [--config FILE] [--format messages|text|key|json] FILE...\n";

int usage()
{
    std::fputs(kUsage, stderr);
    std::fputs("Try 'zelcheck --help' for more information.\n", stderr);
    return 2;
}

void printHelp()
{
    std::fputs(kUsage, stdout);
    std::fputs("Checks HTML and XHTML documents with the ZEL Tagwarden engine and prints what it finds.\n"
               "\n"
               "  -c, --config=FILE    check with the configuration FILE instead of this user's default\n"
               "  -f, --format=FORMAT  messages (default): one line per message,\n"
               "                         FILE:LINE:COL: KIND NUMBER: TEXT;\n"
               "                       text: the text report; key: KEY=VALUE lines;\n"
               "                       json: one JSON document for all files\n"
               "  -h, --help           print this help and exit\n"
               "  -V, --version        print the version and exit\n"
               "\n"
               "Exit status: 0 when no document has an error, 1 when one has, 2 when a document\n"
               "was not checked (the reason is printed on standard error) or the arguments are\n"
               "wrong.\n",
               stdout);
}

void printVersion()
{
    std::printf("zelcheck (ZEL Tagwarden Lite) %s\n", utf16ToUtf8(kProductVersion).c_str());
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

enum class Parsed { Check, Help, Version, Wrong };

Parsed parseArguments(int argc, char **argv, Options &options)
{
    static const option kLong[] = {{"config", required_argument, nullptr, 'c'},
                                   {"format", required_argument, nullptr, 'f'},
                                   {"help", no_argument, nullptr, 'h'},
                                   {"version", no_argument, nullptr, 'V'},
                                   {nullptr, 0, nullptr, 0}};
    opterr = 0;
    for (;;) {
        const int c = getopt_long(argc, argv, ":c:f:hV", kLong, nullptr);
        if (c == -1)
            break;
        switch (c) {
        case ':':
            std::fprintf(stderr, "zelcheck: option '%s' needs a value\n", argv[optind - 1]);
            return Parsed::Wrong;
        case '?':
            std::fprintf(stderr, "zelcheck: unknown option '%s'\n", argv[optind - 1]);
            return Parsed::Wrong;
        case 'c': options.configFile = optarg; break;
        case 'f':
            if (!parseFormat(optarg, options.format)) {
                std::fprintf(stderr, "zelcheck: unknown format '%s'\n", optarg);
                return Parsed::Wrong;
            }
            break;
        case 'h': return Parsed::Help;
        case 'V': return Parsed::Version;
        default: return Parsed::Wrong;
        }
    }
    for (int i = optind; i < argc; ++i)
        options.files.push_back(argv[i]);
    return options.files.empty() ? Parsed::Wrong : Parsed::Check;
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
    bind(zel.GetFlag, "ZELGetFlag");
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

// The name handed to the library: absolute, and byte-exact whatever bytes
// the name holds.
std::u16string pathText(const char *path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return fileNameToUtf16(error ? std::string(path) : absolute.string());
}

std::string narrow(const char16_t *text)
{
    return text ? utf16ToUtf8(text) : std::string();
}

// An output line of the library, which may name the file: its name is
// printed as it is.
std::string narrowLine(const char16_t *text)
{
    return text ? fileNameToBytes(text) : std::string();
}

// A fresh user gets the default configuration; a file given loads instead,
// and why it did not load goes to why.
int makeConfiguration(const Library &zel, const char *configFile, std::string &why)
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
        why = narrow(zel.GetStringW(config, ZELCFGLOADERRORTEXT));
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
        // The place as far as the message has one.
        std::string place = file;
        if (line > 0) {
            place += ":" + std::to_string(line);
            if (column > 0)
                place += ":" + std::to_string(column);
        }
        std::printf("%s: %s %d: %s\n", place.c_str(), kindName(zel.GetInteger2EZ(result, ZELRESULTMSGTYPE, i)),
                    zel.GetInteger2EZ(result, ZELRESULTMSGID, i), text.c_str());
    }
}

void printOutputLines(const Library &zel, int result)
{
    const int count = zel.GetIntegerEZ(result, ZELRESULTLINECOUNT);
    for (int i = 0; i < count; ++i)
        std::printf("%s\n", narrowLine(zel.GetString2W(result, ZELRESULTLINE, i)).c_str());
}

void printResult(const Library &zel, int result, const char *file, Format format)
{
    if (format == Format::Messages)
        printMessages(zel, result, file);
    else
        printOutputLines(zel, result);
}

std::string jsonString(const std::u16string &text)
{
    return "\"" + utf16ToUtf8(jsonEscaped(text)) + "\"";
}

// A file name's bytes that are no UTF-8 stand in the JSON text as the
// escapes of the units that carry them ("\udc80" ...).
std::string jsonFileName(const std::u16string &name)
{
    return "\"" + utf16ToUtf8(jsonEscaped(name, JsonNameBytes)) + "\"";
}

// The array element of a file that could not be checked; why is also said
// on standard error.
void printJsonFailure(const char *file, const std::string &why)
{
    std::printf("{\"filename\":%s,\"error\":%s}\n", jsonFileName(pathText(file)).c_str(),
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
    } else if (zel.GetFlag(result, ZELRESULTFLAGS, ZELRESULTFLAGNOTCHECKED) == 1) {
        // The result holds only the refusal, which the other formats still
        // print as the document's result; the JSON array gets the element of
        // a file that was not checked.
        std::string why = oneLine(narrow(zel.GetStringW(job, ZELJOBERRORTEXT)));
        if (const size_t colon = why.find(": "); colon != std::string::npos && why[0] >= '0' && why[0] <= '9')
            why.erase(0, colon + 2);
        if (format != Format::Json)
            printResult(zel, result, file, format);
        std::fflush(stdout);
        reportFailure(file, "not checked: " + why, format);
        status = 2;
        zel.FreeHandle(result, 0);
    } else if (format == Format::Json && zel.GetIntegerEZ(result, ZELRESULTLINECOUNT) <= 0) {
        // The array keeps one element per file.
        reportFailure(file, "the result has no output", format);
        status = 2;
        zel.FreeHandle(result, 0);
    } else {
        printResult(zel, result, file, format);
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
    switch (parseArguments(argc, argv, options)) {
    case Parsed::Wrong: return usage();
    case Parsed::Help: printHelp(); return 0;
    case Parsed::Version: printVersion(); return 0;
    case Parsed::Check: break;
    }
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
    std::string loadFailure;
    const int config = makeConfiguration(zel, options.configFile, loadFailure);
    if (config < 0) {
        const std::string why = std::string("the configuration ") +
                                (options.configFile ? options.configFile : "of this user") + " could not be loaded (" +
                                std::to_string(config) + ")" + (loadFailure.empty() ? "" : ": " + loadFailure);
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
