/*
 * Exports the registry read and write of a configuration, each passing its arguments through
 * guardedExport with -2, the code that readFromRegistry and writeToRegistry also use for a failed
 * pass.
 */
#include "engine/api/ExportGuard.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/zelvalidator.h"

extern "C" {

int32_t ZELReadFromRegistry(int32_t handle, int32_t)
{
    return guardedExport(u"ZELReadFromRegistry", int32_t(-2), [&] { return readFromRegistry(handle); });
}

int32_t ZELWriteToRegistry(intptr_t window, int32_t handle, int32_t flags)
{
    return guardedExport(u"ZELWriteToRegistry", int32_t(-2), [&] { return writeToRegistry(window, handle, flags); });
}
}
