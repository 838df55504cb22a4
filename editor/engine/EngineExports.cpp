/*
 * Binds the engine's exports by name: InitDLLPointers fills the one process-wide table that
 * Engine() returns, and complete() tells whether every pointer was found.
 */
#include "editor/engine/EngineExports.h"

#include <dlfcn.h>

#define ZEL_EDITOR_COUNT_EXPORT(name) +1
const int EngineExports::kCount = 0 ZEL_EDITOR_EXPORTS(ZEL_EDITOR_COUNT_EXPORT);
#undef ZEL_EDITOR_COUNT_EXPORT

EngineExports &Engine()
{
    static EngineExports exports;
    return exports;
}

bool EngineExports::complete() const
{
    bool all = true;
#define ZEL_EDITOR_CHECK_EXPORT(name) all = all && name != nullptr;
    ZEL_EDITOR_EXPORTS(ZEL_EDITOR_CHECK_EXPORT)
#undef ZEL_EDITOR_CHECK_EXPORT
    return all;
}

// A null module sets every pointer to null, so the answer is -1.
int InitDLLPointers(void *module)
{
    EngineExports &e = Engine();
#define ZEL_EDITOR_BIND_EXPORT(name) e.name = module ? reinterpret_cast<decltype(e.name)>(dlsym(module, #name)) : nullptr;
    ZEL_EDITOR_EXPORTS(ZEL_EDITOR_BIND_EXPORT)
#undef ZEL_EDITOR_BIND_EXPORT
    return e.complete() ? 0 : -1;
}
