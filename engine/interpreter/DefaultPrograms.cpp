// Numbered program 256: writes the library's default programs and the
// recognised DOCTYPE declarations (DefaultProgramTexts.cpp) into the
// configuration being loaded.
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/DefaultProgramTexts.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreW.h"

using namespace default_programs;

int numbered_programs::builtInDefaults(ProgramRun &run)
{
    // Only a configuration's load program writes its own store; run by an
    // engine it would rewrite the shared configuration under other jobs.
    if (!(run.in.getProgramType() & PROGRAM_CONFIGURATION_LOAD))
        return 0;
    const StrStoreW alignProgram(kAlignValueProgram);
    for (int valueType : {42, 44, 128, 127, 40}) {
        run.in.setFlagEx(run.errors, 1, 1, valueType, 1);
        run.in.setValueStringEx(run.errors, 1, 1, valueType, alignProgram);
    }
    run.in.setValueString(run.errors, 4, StrStoreW(kDoctypeProgram));
    run.in.setValueString(run.errors, 5, StrStoreW(kXmlDeclarationProgram));
    run.in.setValueString(run.errors, 6, StrStoreW(kCommentProgram));
    run.in.setValueString(run.errors, 7, StrStoreW(kNestedTagProgram));
    for (const char16_t *doctype : kDoctypes)
        run.in.setValueString(run.errors, 3, StrStoreW(doctype));
    return 0;
}
