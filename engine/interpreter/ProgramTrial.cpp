/*
 * Runs one program text in an interpreter built for that call and turns what it leaves behind into
 * a text report. The constants and the optional functions are handed over before execution starts;
 * afterwards listVariables walks the symbol store and the error store is asked last. Interpreter,
 * error store and function index are local to the try block, so each call builds its own.
 */
#include "engine/interpreter/ProgramTrial.h"

#include "engine/interpreter/FunctionIndex.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

void appendText(std::u16string &out, const StrStoreW &text)
{
    if (text.getString())
        out.append(text.getString(), text.getStringLength());
}

// Gathers symbols bucket by bucket, passing over those marked getKeep(), then sorts them. The sort
// is stable, so names that collate as equal stay in bucket order.
void listVariables(std::u16string &out, const SymbolValueStoreW &symbols)
{
    std::vector<const SymbolValueClassW *> left;
    for (int bucket = 0; bucket < SymbolValueStoreW::kBuckets; ++bucket)
        for (unsigned i = 0; i < symbols.bucketCount(bucket); ++i)
            if (const SymbolValueClassW *s = symbols.symbolAt(bucket, i); s && !s->getKeep())
                left.push_back(s);
    std::stable_sort(left.begin(), left.end(), [](const SymbolValueClassW *a, const SymbolValueClassW *b) {
        return collateNamesW(a->getName().getString(), a->getName().getStringLength(), b->getName().getString(),
                             b->getName().getStringLength())
               < 0;
    });
    for (const SymbolValueClassW *s : left) {
        bool array = s->isList();
        for (int index = 0; index < s->getValueCount(); ++index) {
            SymbolValueClassDataW *value = s->getValue(index);
            const char16_t *text = value ? value->readableText() : nullptr;
            // An element without readable text gets no line, but the numbering goes on: a list may
            // show [0] and [2] without [1].
            if (!text)
                continue;
            appendText(out, s->getName());
            if (array)
                out += u"[" + decimalText(index) + u"]";
            out += u"=";
            out += text;
            out += u"\n";
        }
    }
}

}

ProgramTrialResult runProgramTrial(const std::u16string &program, const std::u16string *functions, bool readText)
{
    ProgramTrialResult result;
    try {
        auto interpreter = std::make_unique<InterpreterW>();
        interpreter->defineConstants(1);
        // Declared outside the if because the interpreter gets only a raw pointer to it and the
        // index must last through the run.
        std::unique_ptr<FunctionIndex> index;
        if (functions) {
            StrStoreW text;
            text.setStringAndStringLength(functions->c_str(), int(functions->size()));
            index = std::make_unique<FunctionIndex>(text);
            interpreter->setFunctionsText(functions->c_str(), unsigned(functions->size()));
            interpreter->setFunctionSource(index.get());
        }
        StrStoreExW cursor;
        cursor.setStringAndStringLength(program.c_str(), int(program.size()));
        ErrorStoreW errors;
        if (readText)
            interpreter->executeProgramText(cursor, errors, PROGRAM_DOCUMENT_START);
        else
            interpreter->executeProgram(cursor, errors, nullptr, PROGRAM_DOCUMENT_START);
        // Listed before the errors are looked at, so a run that recorded an error still shows its
        // variables and the error line comes last.
        listVariables(result.report, interpreter->getSymbols());
        if (errors.hasError()) {
            result.report += u"error ";
            result.report += errors.getText();
            result.report += u"\n";
            result.status = 1;
        }
    } catch (const Exception &e) {
        // An exception thrown while the program executes skips listVariables, leaving this line as
        // the whole report.
        result.report += u"exception: " + e.message() + u"\n";
        result.status = 1;
    }
    return result;
}
