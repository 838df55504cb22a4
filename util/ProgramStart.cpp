#include "util/ProgramStart.h"

#include "platform/DialogService.h"
#include "platform/Process.h"
#include "util/CharTypes.h"

#include <string>
#include <vector>

namespace {

// The program name without leading white space and, when it is quoted, the
// text between its quotes.
std::u16string unquotedProgram(const char16_t *program)
{
    if (!program)
        return {};
    while (*program && isSpaceW(*program))
        ++program;
    std::u16string name = program;
    if (!StartsWithQuote(program))
        return name;
    size_t close = name.find(name[0], 1);
    return name.substr(1, close == std::u16string::npos ? std::u16string::npos : close - 1);
}

}

int RunProgram(intptr_t parentWindow, int, const char16_t *arguments, const char16_t *program, unsigned)
{
    std::u16string name = unquotedProgram(program);
    std::vector<std::u16string> argv;
    if (arguments && *arguments)
        argv.emplace_back(arguments);
    if (startDetached(name, argv))
        return 1;
    showMessageBox(parentWindow, u"There was an error starting the application \"" + name + u"\".", u"Error Starting Application",
                   MB_SETFOREGROUND | MB_ICONERROR);
    return -1;
}
