// The string exports: the wide ones call their family's body behind the
// export barrier; the 8-bit ones convert their texts from the ANSI code page,
// call the wide export and hand its answer back through the 8-bit ring.
#include "engine/api/ExportGuard.h"
#include "engine/api/StringValues.h"
#include "engine/api/WideArgument.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/ProgramConfigClass.h"

namespace {

// Gives the null the getters' answer type; a bare nullptr has type nullptr_t, not const char16_t
// *.
constexpr const char16_t *kNoText = nullptr;

// An 8-bit export's answer: the wide answer in the 8-bit ring.
template <class Body>
const char *ansiAnswer(const char16_t *function, Body body)
{
    // The wide call and the conversion both run inside this guard, and the wide export has its own
    // guard within it. A failed lookup is therefore reported under the wide name, such as
    // ZELGetStringW, before its null reaches ReturnAnsiString.
    return guardedExport(function, static_cast<const char *>(nullptr),
                         [&] { return programConfig()->ReturnAnsiString(body()); });
}

}

extern "C" {

const char16_t *ZELGetStringW(int32_t handle, int32_t id)
{
    // The answer may be a setting's own buffer, so a caller should copy it before setting the same
    // id again or freeing the handle.
    return guardedExport(u"ZELGetStringW", kNoText, [&] { return getString(handle, id); });
}

int32_t ZELSetStringW(int32_t handle, int32_t id, const char16_t *text)
{
    // Passes on the body's code unchanged, including the 1 that id 8006 answers for a known
    // charset.
    return guardedExport(u"ZELSetStringW", int32_t(-1), [&] { return setString(handle, id, text); });
}

const char16_t *ZELGetString2W(int32_t handle, int32_t id, int32_t index)
{
    return guardedExport(u"ZELGetString2W", kNoText, [&] { return getString2(handle, id, index); });
}

int32_t ZELSetString2W(int32_t handle, int32_t id, int32_t index, const char16_t *text)
{
    return guardedExport(u"ZELSetString2W", int32_t(-1), [&] { return setString2(handle, id, index, text); });
}

const char16_t *ZELGetString3W(int32_t id)
{
    return guardedExport(u"ZELGetString3W", kNoText, [&] { return getString3(id); });
}

int32_t ZELSetString3W(int32_t id, const char16_t *text)
{
    // The fallback is -2 in the families without a handle (3 and 7) and -1 in those with one,
    // where setString and setString8 use -2 for a bad handle.
    return guardedExport(u"ZELSetString3W", int32_t(-2), [&] { return setString3(id, text); });
}

const char16_t *ZELGetString4W(int32_t handle, int32_t id, int32_t symbol, int32_t index)
{
    return guardedExport(u"ZELGetString4W", kNoText, [&] { return getString4(handle, id, symbol, index); });
}

const char16_t *ZELGetString5W(int32_t id, const char16_t *text)
{
    return guardedExport(u"ZELGetString5W", kNoText, [&] { return getString5(id, text); });
}

const char16_t *ZELGetString6W(int32_t id, int32_t n)
{
    return guardedExport(u"ZELGetString6W", kNoText, [&] { return getString6(id, n); });
}

int32_t ZELSetString7W(int32_t id, intptr_t, const char16_t *)
{
    // Only the id reaches the body; the pointer-sized value and the text are accepted and dropped.
    return guardedExport(u"ZELSetString7W", int32_t(-2), [&] { return setString7(id); });
}

const char16_t *ZELGetString8W(int32_t handle, int32_t id, const char16_t *)
{
    // The text has no name because getString8 decides by handle and id alone.
    return guardedExport(u"ZELGetString8W", kNoText, [&] { return getString8(handle, id); });
}

int32_t ZELSetString8W(int32_t handle, int32_t id, const char16_t *name, const char16_t *value)
{
    return guardedExport(u"ZELSetString8W", int32_t(-1), [&] { return setString8(handle, id, name, value); });
}

const char *ZELGetString(int32_t handle, int32_t id)
{
    return ansiAnswer(u"ZELGetString", [&] { return ZELGetStringW(handle, id); });
}

int32_t ZELSetString(int32_t handle, int32_t id, const char *text)
{
    // The WideArgument temporary lives until the ZELSetStringW call has returned, so the converted
    // text must be copied or used up by then; a kept pointer would dangle.
    return guardedExport(u"ZELSetString", int32_t(-1), [&] { return ZELSetStringW(handle, id, WideArgument(text)); });
}

const char *ZELGetString2(int32_t handle, int32_t id, int32_t index)
{
    return ansiAnswer(u"ZELGetString2", [&] { return ZELGetString2W(handle, id, index); });
}

int32_t ZELSetString2(int32_t handle, int32_t id, int32_t index, const char *text)
{
    return guardedExport(u"ZELSetString2", int32_t(-1),
                         [&] { return ZELSetString2W(handle, id, index, WideArgument(text)); });
}

const char *ZELGetString3(int32_t id)
{
    return ansiAnswer(u"ZELGetString3", [&] { return ZELGetString3W(id); });
}

int32_t ZELSetString3(int32_t id, const char *text)
{
    return guardedExport(u"ZELSetString3", int32_t(-2), [&] { return ZELSetString3W(id, WideArgument(text)); });
}

const char *ZELGetString4(int32_t handle, int32_t id, int32_t symbol, int32_t index)
{
    return ansiAnswer(u"ZELGetString4", [&] { return ZELGetString4W(handle, id, symbol, index); });
}

const char *ZELGetString5(int32_t id, const char *text)
{
    // The converted text is gone once this lambda returns, which is before ReturnAnsiString reads
    // the answer. getString5 must therefore never answer a pointer into the text it was given.
    return ansiAnswer(u"ZELGetString5", [&] { return ZELGetString5W(id, WideArgument(text)); });
}

const char *ZELGetString6(int32_t id, int32_t n)
{
    return ansiAnswer(u"ZELGetString6", [&] { return ZELGetString6W(id, n); });
}

int32_t ZELSetString7(int32_t id, intptr_t unused, const char *text)
{
    return guardedExport(u"ZELSetString7", int32_t(-2), [&] { return ZELSetString7W(id, unused, WideArgument(text)); });
}

const char *ZELGetString8(int32_t handle, int32_t id, const char *text)
{
    return ansiAnswer(u"ZELGetString8", [&] { return ZELGetString8W(handle, id, WideArgument(text)); });
}

int32_t ZELSetString8(int32_t handle, int32_t id, const char *name, const char *value)
{
    // Both temporaries last until the wide call returns, so name and value are valid together.
    return guardedExport(u"ZELSetString8", int32_t(-1),
                         [&] { return ZELSetString8W(handle, id, WideArgument(name), WideArgument(value)); });
}
}
