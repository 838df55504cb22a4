// The integer exports: each calls its family's body behind the export
// barrier. The EZ forms answer the value or the failure code; the 8-bit forms
// convert the name from the ANSI code page first.
#include "engine/api/ExportGuard.h"
#include "engine/api/IntegerValues.h"
#include "engine/api/WideArgument.h"
#include "engine/api/zelvalidator.h"

namespace {

// The value a getter body stored, or its failure code.
template <class T, class Body>
T valueOrCode(Body body)
{
    // Starts at -1 so that a body which succeeds without storing anything still gives a defined
    // answer.
    T value = -1;
    const int code = body(&value);
    // Just negative codes replace the value. Value and code share one return, so a stored -3 and a
    // failure code of -3 look alike; a caller who must tell them apart needs the form with an out
    // pointer.
    return code < 0 ? T(code) : value;
}

}

extern "C" {

// The out pointer is handed on unchecked; getInteger tests it for null and answers -6.
int32_t ZELGetInteger(int32_t handle, int32_t id, int32_t *out)
{
    return guardedExport(u"ZELGetInteger", int32_t(-1), [&] { return getInteger(handle, id, out); });
}

int32_t ZELGetIntegerEZ(int32_t handle, int32_t id)
{
    // The inner lambda supplies valueOrCode's local variable as the out pointer, so the
    // null-pointer error of the body cannot arise in this form.
    return guardedExport(u"ZELGetIntegerEZ", int32_t(-1), [&] {
        return valueOrCode<int32_t>([&](int32_t *value) { return getInteger(handle, id, value); });
    });
}

int32_t ZELSetInteger(int32_t handle, int32_t id, int32_t value)
{
    return guardedExport(u"ZELSetInteger", int32_t(-1), [&] { return setInteger(handle, id, value); });
}

int32_t ZELGetInteger2(int32_t handle, int32_t id, int32_t index, int32_t *out)
{
    // The index is passed as given, since its base and range depend on the id and are checked
    // further down.
    return guardedExport(u"ZELGetInteger2", int32_t(-1), [&] { return getInteger2(handle, id, index, out); });
}

int32_t ZELGetInteger2EZ(int32_t handle, int32_t id, int32_t index)
{
    return guardedExport(u"ZELGetInteger2EZ", int32_t(-1), [&] {
        return valueOrCode<int32_t>([&](int32_t *value) { return getInteger2(handle, id, index, value); });
    });
}

int32_t ZELSetInteger2(int32_t handle, int32_t id, int32_t index, int32_t value)
{
    return guardedExport(u"ZELSetInteger2", int32_t(-1), [&] { return setInteger2(handle, id, index, value); });
}

// This family takes no handle, and its value is pointer-sized. The status code stays 32 bits wide.
int32_t ZELGetInteger3(int32_t id, intptr_t *out)
{
    return guardedExport(u"ZELGetInteger3", int32_t(-1), [&] { return getInteger3(id, out); });
}

intptr_t ZELGetInteger3EZ(int32_t id)
{
    // The fallback is intptr_t as well, matching the type the body returns; a negative code is
    // widened to it and keeps its sign.
    return guardedExport(u"ZELGetInteger3EZ", intptr_t(-1), [&] {
        return valueOrCode<intptr_t>([&](intptr_t *value) { return getInteger3(id, value); });
    });
}

int32_t ZELSetInteger3(int32_t id, intptr_t value)
{
    return guardedExport(u"ZELSetInteger3", int32_t(-1), [&] { return setInteger3(id, value); });
}

// The wide form hands the name on untouched, so a null name reaches getInteger4 as null.
int32_t ZELGetInteger4W(int32_t handle, int32_t id, const char16_t *name, int32_t *out)
{
    return guardedExport(u"ZELGetInteger4W", int32_t(-1), [&] { return getInteger4(handle, id, name, out); });
}

int32_t ZELGetInteger4EZW(int32_t handle, int32_t id, const char16_t *name)
{
    return guardedExport(u"ZELGetInteger4EZW", int32_t(-1), [&] {
        return valueOrCode<int32_t>([&](int32_t *value) { return getInteger4(handle, id, name, value); });
    });
}

int32_t ZELGetInteger4(int32_t handle, int32_t id, const char *name, int32_t *out)
{
    // The WideArgument temporary lives until the end of the return expression, so the converted
    // name stays valid for the whole wide call. That call has its own guard; the outer one also
    // covers the conversion and carries the 8-bit function's name.
    return guardedExport(u"ZELGetInteger4", int32_t(-1), [&] { return ZELGetInteger4W(handle, id, WideArgument(name), out); });
}

int32_t ZELGetInteger4EZ(int32_t handle, int32_t id, const char *name)
{
    // Goes to the wide EZ form, so value and failure code are already merged when the answer comes
    // back.
    return guardedExport(u"ZELGetInteger4EZ", int32_t(-1), [&] { return ZELGetInteger4EZW(handle, id, WideArgument(name)); });
}

// The last two arguments are accepted to keep the export's signature and are not passed on; the
// body sees handle and id.
int32_t ZELSetInteger4W(int32_t handle, int32_t id, intptr_t, intptr_t)
{
    return guardedExport(u"ZELSetInteger4W", int32_t(-1), [&] { return setInteger4(handle, id); });
}

int32_t ZELGetInteger5W(int32_t id, const char16_t *name, int32_t *out)
{
    return guardedExport(u"ZELGetInteger5W", int32_t(-1), [&] { return getInteger5(id, name, out); });
}

int32_t ZELGetInteger5EZW(int32_t id, const char16_t *name)
{
    return guardedExport(u"ZELGetInteger5EZW", int32_t(-1), [&] {
        return valueOrCode<int32_t>([&](int32_t *value) { return getInteger5(id, name, value); });
    });
}

int32_t ZELGetInteger5(int32_t id, const char *name, int32_t *out)
{
    // Converts the name and forwards it as ZELGetInteger4 does, without a handle.
    return guardedExport(u"ZELGetInteger5", int32_t(-1), [&] { return ZELGetInteger5W(id, WideArgument(name), out); });
}

int32_t ZELGetInteger5EZ(int32_t id, const char *name)
{
    return guardedExport(u"ZELGetInteger5EZ", int32_t(-1), [&] { return ZELGetInteger5EZW(id, WideArgument(name)); });
}

// The unnamed middle argument is ignored, so calls that differ in it alone get the same answer.
int32_t ZELGetInteger6(int32_t id, intptr_t, int32_t *out)
{
    return guardedExport(u"ZELGetInteger6", int32_t(-1), [&] { return getInteger6(id, out); });
}

int32_t ZELGetInteger6EZ(int32_t id, intptr_t)
{
    return guardedExport(u"ZELGetInteger6EZ", int32_t(-1), [&] {
        return valueOrCode<int32_t>([&](int32_t *value) { return getInteger6(id, value); });
    });
}

// Neither argument reaches the body, which decides its answer from the id alone.
int32_t ZELSetInteger6(int32_t id, intptr_t, intptr_t)
{
    return guardedExport(u"ZELSetInteger6", int32_t(-1), [&] { return setInteger6(id); });
}
}
