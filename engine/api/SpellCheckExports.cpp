// The spell-check and pointer exports of callers written for a fuller
// library: spell checking is not part of this build, and a pointer handed
// over is accepted but neither kept nor called.
#include "engine/api/DllError.h"
#include "engine/api/ExportGuard.h"
#include "engine/api/zelvalidator.h"

namespace {

constexpr int kNotAvailable = -6;

}

extern "C" {

intptr_t ZELSpellCheckW(int32_t)
{
    return kNotAvailable;
}

intptr_t ZELSpellCheck(int32_t)
{
    return kNotAvailable;
}

int32_t ZELSpellCheck2W(int32_t, const char16_t *, intptr_t)
{
    return kNotAvailable;
}

int32_t ZELSpellCheck2(int32_t, const char *, intptr_t)
{
    return kNotAvailable;
}

int32_t ZELSetPointer(int32_t id, intptr_t)
{
    return guardedExport(u"ZELSetPointer", int32_t(-3), [&] {
        return id == ZELGLOBALRESERVED30000 || id == ZELSPELLOPTIONSCALLBACK
                   ? int32_t(0)
                   : int32_t(ZELError(-3, u"ZELSetPointer", ZELERR_BAD_ID));
    });
}
}
