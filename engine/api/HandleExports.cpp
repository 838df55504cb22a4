/*
 * Exposes the handle table's create, free, lock and count functions as C exports, each behind
 * guardedExport with its own failure code.
 */
#include "engine/api/ExportGuard.h"
#include "engine/api/HandleTable.h"
#include "engine/api/zelvalidator.h"

extern "C" {

int32_t ZELGetNewHandle(int32_t flags)
{
    return guardedExport(u"ZELGetNewHandle", int32_t(-2), [&] { return newHandle(flags); });
}

int32_t ZELFreeHandle(int32_t handle, int32_t flags)
{
    return guardedExport(u"ZELFreeHandle", int32_t(-3), [&] { return freeHandle(handle, flags); });
}

int32_t ZELHandle(int32_t handle, int32_t flags)
{
    return guardedExport(u"ZELHandle", int32_t(-1), [&] { return lockHandle(handle, flags); });
}

// The argument is ignored; the count covers handles of every type.
int32_t ZELGetNumberOfHandles(int32_t)
{
    return guardedExport(u"ZELGetNumberOfHandles", int32_t(-1), [&] { return numberOfHandles(); });
}
}
