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
    // An error of an earlier text would otherwise stop indexing for good.
    ownErrors_ = ErrorStoreW();
    functions_ = indexProgramFunctions(strings_[5], &ownErrors_);
}

int CfgStoreW::FindProgramFunction(const char16_t *name) const
{
    return findProgramFunctionEntry(functions_, name);
}

void CfgStoreW::runLoadHook(int handle)
{
    InterpreterW &interpreter = *interpreter_;
    interpreter.setConfigurationStore(this);
    interpreter.setEngineHandle(handle);
    interpreter.setFunctionsText(strings_[5].getString(), strings_[5].getStringLength());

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
