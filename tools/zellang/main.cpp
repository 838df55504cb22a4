// zellang: runs a configuration-language program from the command line and
// prints the variables it left, for trying programs while developing.
//
//     zellang [-f FUNCTIONS_FILE] -e 'PROGRAM'
#include "engine/interpreter/ProgramTrial.h"
#include "platform/Utf.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: zellang [-f FUNCTIONS_FILE] -e 'PROGRAM'\n");
    return 2;
}

}

int main(int argc, char **argv)
{
    const char *program = nullptr;
    const char *functionsFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-e") == 0 && i + 1 < argc)
            program = argv[++i];
        else if (std::strcmp(argv[i], "-f") == 0 && i + 1 < argc)
            functionsFile = argv[++i];
        else
            return usage();
    }
    if (!program)
        return usage();

    std::u16string functions;
    if (functionsFile) {
        std::ifstream in(functionsFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "zellang: cannot read %s\n", functionsFile);
            return 2;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Editors put a byte-order mark before UTF-8 text; it is no part of
        // the program.
        std::string_view text = bytes;
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        functions = utf8ToUtf16(text);
    }
    ProgramTrialResult result = runProgramTrial(utf8ToUtf16(program), functionsFile ? &functions : nullptr);
    std::cout << utf16ToUtf8(result.report);
    return result.status;
}
