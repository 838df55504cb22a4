/*
 * Exposes the flag functions of FlagValues as C exports, each run behind guardedExport, which
 * answers the given failure code when the library cannot be attached or the body throws.
 */
#include "engine/api/ExportGuard.h"
#include "engine/api/FlagValues.h"
#include "engine/api/zelvalidator.h"

extern "C" {

int32_t ZELGetFlag(int32_t handle, int32_t id, uint32_t mask)
{
    return guardedExport(u"ZELGetFlag", int32_t(-1), [&] { return getFlag(handle, id, mask); });
}

int32_t ZELSetFlag(int32_t handle, int32_t id, uint32_t mask, uint32_t on)
{
    return guardedExport(u"ZELSetFlag", int32_t(-1), [&] { return setFlag(handle, id, mask, on); });
}

int32_t ZELGetFlag2(int32_t id, uint32_t mask)
{
    return guardedExport(u"ZELGetFlag2", int32_t(-3), [&] { return getFlag2(id, mask); });
}

int32_t ZELSetFlag2(int32_t id, uint32_t mask, uint32_t on)
{
    return guardedExport(u"ZELSetFlag2", int32_t(-3), [&] { return setFlag2(id, mask, on); });
}

// The three pointer-sized arguments are ignored; the identifier alone decides the answer.
int32_t ZELSetFlag6(int32_t id, intptr_t, intptr_t, intptr_t)
{
    return guardedExport(u"ZELSetFlag6", int32_t(-3), [&] { return setFlag6(id); });
}
}
