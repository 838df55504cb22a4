// The editor's binding of the engine library: one pointer per export the
// editor binds, named like the export and typed from the library's own
// header, bound by name from a dlopen handle. Bound pointers are never
// cleared; nothing calls them once the library is unloaded, because the
// run-time state that unloads it goes last. Process-wide: Engine().
#pragma once

#include "engine/api/zelvalidator.h"

// The exports in the order they are bound.
#define ZEL_EDITOR_EXPORTS(X) \
    X(ZELFreeHandle) X(ZELHandle) X(ZELDisplayHelpW) X(ZELDisplayMessage) X(ZELDisplayHelp) X(ZELGetFlag) \
    X(ZELGetFlag2) X(ZELGetInteger4W) X(ZELGetInteger4EZW) X(ZELGetInteger5W) X(ZELGetInteger5EZW) \
    X(ZELGetInteger) X(ZELGetIntegerEZ) X(ZELGetInteger2) X(ZELGetInteger2EZ) X(ZELGetInteger3) \
    X(ZELGetInteger3EZ) X(ZELGetInteger6) X(ZELGetInteger6EZ) X(ZELGetNewHandle) X(ZELGetNumberOfHandles) \
    X(ZELGetStringW) X(ZELGetString2W) X(ZELGetString3W) X(ZELGetString4W) X(ZELGetString5W) X(ZELGetString6W) \
    X(ZELGetString8W) X(ZELHTMLConfiguration) X(ZELOpenConfigurationEditor) X(ZELOpenValidatorOptions) \
    X(ZELReadFromRegistry) X(ZELRunJob) X(ZELSetFlag) X(ZELSetFlag2) X(ZELSetFlag6) X(ZELSetInteger) \
    X(ZELSetInteger2) X(ZELSetInteger3) X(ZELSetInteger4W) X(ZELSetInteger6) X(ZELSetPointer) X(ZELSetStringW) \
    X(ZELSetString2W) X(ZELSetString3W) X(ZELSetString7W) X(ZELSetString8W) X(ZELSpellCheck) X(ZELSpellCheck2) \
    X(ZELSpellCheckW) X(ZELSpellCheck2W) X(ZELWriteToRegistry)

struct EngineExports {
#define ZEL_EDITOR_EXPORT_POINTER(name) decltype(&::name) name = nullptr;
    ZEL_EDITOR_EXPORTS(ZEL_EDITOR_EXPORT_POINTER)
#undef ZEL_EDITOR_EXPORT_POINTER

    // How many exports there are to bind.
    static const int kCount;
    // Every export found.
    bool complete() const;
};

EngineExports &Engine();

// Binds every pointer from the module (all are looked up in any case); 0
// when every one was found, else -1.
int InitDLLPointers(void *module);
