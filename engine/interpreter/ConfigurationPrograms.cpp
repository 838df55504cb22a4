#include "engine/interpreter/ConfigurationPrograms.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/FunctionIndex.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/Exception.h"
#include "util/StrStoreExW.h"

#include <new>

ConfigurationPrograms::ConfigurationPrograms(InterpreterHandleValues *values)
    : values_(values), interpreter_(std::make_unique<InterpreterW>())
{
    interpreter_->defineConstants(1);
}

ConfigurationPrograms::~ConfigurationPrograms() = default;

std::vector<ProgramFunctionEntry> ConfigurationPrograms::indexFunctions(const StrStoreW &text, ErrorStoreW *errors)
{
    return indexProgramFunctions(text, errors);
}

std::u16string ConfigurationPrograms::runLoadProgram(CfgStoreW &store, int handle)
{
    InterpreterW &interpreter = *interpreter_;
    const StrStoreW &functions = *store.programText();
    interpreter.setConfigurationStore(&store);
    interpreter.setEngineHandle(handle);
    interpreter.setHandleValues(values_);
    interpreter.setFunctionsText(functions.getString(), functions.getStringLength());

    StrStoreExW program(u"@onConfigLoad();");
    ErrorStoreW errors;
    std::u16string failure;
    try {
        interpreter.executeProgram(program, errors, nullptr, PROGRAM_CONFIGURATION_LOAD);
        if (errors.hasError() && errors.getNumber() != CfgStoreW::kUndefinedFunctionError) {
            StrStoreW composed;
            failure = errors.formatText(composed);
        }
    } catch (const Exception &e) {
        failure = e.message();
    } catch (const std::bad_alloc &) {
        failure = u"out of memory";
    }
    return failure;
}
