#include "engine/interpreter/ConfigurationPrograms.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/CompiledProgramSet.h"
#include "engine/interpreter/FunctionIndex.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/Exception.h"
#include "util/StrStoreExW.h"

#include <new>

ConfigurationPrograms::ConfigurationPrograms(InterpreterHandleValues *values)
    : values_(values), interpreter_(std::make_unique<InterpreterW>()),
      compiled_(std::make_unique<CompiledProgramSet>())
{
    interpreter_->defineConstants(1);
}

ConfigurationPrograms::~ConfigurationPrograms() = default;

void ConfigurationPrograms::compilePrograms(CfgStoreW &store)
{
    // A program compiled holds no error until a run reaches it, so a text
    // that no run treats as a program costs only its compiling.
    CompiledProgramSet &set = *compiled_;
    auto compile = [&](const StrStoreW *text) {
        if (!text || !text->getString())
            return;
        // As a run finds it: up to the text's first zero.
        std::u16string_view units(text->getString(), text->getStringLength());
        units = units.substr(0, units.find(u'\0'));
        if (!units.empty())
            set.program(units);
    };
    try {
        // The tags' start and end programs, the attributes' and the value
        // types' programs.
        const std::pair<int, int> columns[] = {
            {CFG_TABLE_TAGS, 1}, {CFG_TABLE_TAGS, 2}, {CFG_TABLE_ATTRIBUTES, 2}, {CFG_TABLE_VALUE_TYPES, 0}};
        for (const auto &[table, column] : columns)
            for (int position = 0, count = store.GetCount(table); position < count; ++position)
                compile(store.GetStringRef(table, 1, position, column));
        // The document-start, end-of-document and text-run programs, and the
        // programs of ignored tags, comments, DOCTYPE and XML declarations.
        for (int slot : {2, 3, 4})
            compile(store.GetConfigurationString(slot));
        for (int kind = 3; kind <= 7; ++kind)
            compile(store.GetSpecialText(kind));
        const StrStoreW *functions = store.programText();
        if (functions && functions->getString())
            set.functions(std::u16string_view(functions->getString(), functions->getStringLength()));
    } catch (const std::bad_alloc &) {
        // What is not compiled now is compiled by the first job that runs it.
    }
}

std::vector<ProgramFunctionEntry> ConfigurationPrograms::indexFunctions(const StrStoreW &text, ErrorStoreW *errors)
{
    return indexProgramFunctions(text, errors);
}

std::u16string ConfigurationPrograms::runLoadProgram(CfgStoreW &store, int handle)
{
    InterpreterW &interpreter = *interpreter_;
    // The programs of the configuration loaded before are of no use now;
    // the load program's functions are the first compiled for this one.
    compiled_->clear();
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
