// The configuration's program text as the store sees it: the index of its
// function definitions, and the load hook that runs after every load.
#include "engine/api/CfgStoreW.h"

#include "util/TaskDialog.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StrStoreExW.h"

#include <new>

void CfgStoreW::IndexProgramFunctions()
{
    functions_.clear();
    // An error of an earlier text would otherwise stop indexing for good.
    ownErrors_ = ErrorStoreW();
    const StrStoreW &text = strings_[5];
    StrStoreExW cursor(text.getString() ? text.getString() : u"", 0);
    const char16_t *t = cursor.getString() ? cursor.getString() : u"";
    const unsigned length = cursor.getStringLength();
    static const char16_t kWord[] = u"function";
    const unsigned wordLength = 8;
    ParserW parser;
    StrStoreW token;
    for (unsigned lineStart = 0; lineStart < length;) {
        if (!ownErrors_.hasError() && length - lineStart >= wordLength &&
            compareIgnoreCaseNW(t + lineStart, kWord, wordLength) == 0) {
            unsigned flags = 0;
            cursor.readPos = lineStart;
            if (parser.getToken(token, &flags, cursor, 0, ownErrors_) && !(flags & TOKEN_QUOTED) &&
                compareIgnoreCaseW(token.getString(), kWord) == 0 && !ownErrors_.hasError() &&
                parser.getToken(token, &flags, cursor, 0, ownErrors_) && token.getStringLength() &&
                !ownErrors_.hasError()) {
                functions_.push_back({std::u16string(token.getString(), token.getStringLength()), int(cursor.readPos)});
                lineStart = cursor.readPos;
            }
        }
        while (lineStart < length && t[lineStart] != u'\n' && t[lineStart] != u'\r')
            ++lineStart;
        while (lineStart < length && (t[lineStart] == u'\n' || t[lineStart] == u'\r'))
            ++lineStart;
    }
}

int CfgStoreW::FindProgramFunction(const char16_t *name) const
{
    if (!name)
        return -1;
    size_t length = u16len(name);
    for (const FunctionEntry &f : functions_)
        if (f.name.size() == length && compareIgnoreCaseCountedW(f.name.data(), length, name, length) == 0)
            return f.position;
    return -1;
}

void CfgStoreW::runLoadHook(int handle)
{
    InterpreterW &interpreter = *interpreter_;
    interpreter.setConfigurationStore(this);
    interpreter.setEngineHandle(handle);
    StrStoreExW &functions = interpreter.getFunctionsText();
    functions.reset(0);
    const StrStoreW &text = strings_[5];
    functions.setStringAndStringLength(text.getString() ? text.getString() : u"", int(text.getStringLength()));

    StrStoreExW program(u"@onConfigLoad();");
    ErrorStoreW errors;
    std::u16string failure;
    try {
        interpreter.executeProgram(program, errors, nullptr, PROGRAM_CONFIGURATION_LOAD);
        if (errors.hasError() && errors.getNumber() != kUndefinedFunctionError) {
            StrStoreW composed;
            failure = errors.formatText(composed);
        }
    } catch (const Exception &e) {
        failure = e.message();
    } catch (const std::bad_alloc &) {
        failure = u"out of memory";
    }
    if (failure.empty())
        return;
    std::u16string message = u"An error occurred running the onConfigLoad() function for the configuration being "
                          u"loaded:\n\n" + failure;
    ShowTaskDialog(0, message.c_str(), u"ZEL Tagwarden: Error", MB_OK | MB_ICONERROR, u"Error!", nullptr);
}
