// A stand-in for the engine library, built several times with different
// behaviour: the version it reports (FAKE_VERSION), an export it lacks
// (FAKE_WITHOUT_SETFLAG6), the answer of loading the configuration
// (FAKE_CONFIGURATION_RESULT), the validation modes it offers
// (FAKE_MODE_COUNT, named "All", "Mode 1", ...). Jobs answer their own
// handle when it is negative, so a test picks the code a run fails with.
#include "engine/api/zelvalidator.h"

#ifndef FAKE_VERSION
// The default lies above the lowest accepted version, 100161, so a build that sets nothing is an
// engine the editor takes. The version builds override it on the compiler's command line.
#define FAKE_VERSION 100211
#endif
#ifndef FAKE_CONFIGURATION_RESULT
// 0 is the answer of a configuration that loaded; a build for the failing case defines another
// value.
#define FAKE_CONFIGURATION_RESULT 0
#endif
#ifndef FAKE_MODE_COUNT
#define FAKE_MODE_COUNT 1
#endif

namespace {
// One counter serves both new handles and the results of jobs. It is never lowered, so freeing a
// handle does not bring its number back, and it lives as long as the library stays loaded. Tests
// should therefore check for a value of 0 or more, not for a particular number.
int nextHandle = 0;
}

extern "C" {

// C linkage keeps the names unmangled, which looking them up by name relies on. The old value is
// returned before the increment, so the first handle is 0 and the next is 1.
ZEL_EXPORT int32_t ZELGetNewHandle(int32_t) { return nextHandle++; }
// Just the sign is checked: a handle that was never given out, or was freed before, still answers
// 0.
ZEL_EXPORT int32_t ZELFreeHandle(int32_t handle, int32_t) { return handle < 0 ? -1 : 0; }
ZEL_EXPORT int32_t ZELHandle(int32_t handle, int32_t) { return handle; }
ZEL_EXPORT int32_t ZELGetNumberOfHandles(int32_t) { return nextHandle; }
// A mask of 0 asks for no flag and answers -1; with any other mask the flag reads as clear.
ZEL_EXPORT int32_t ZELGetFlag(int32_t, int32_t, uint32_t mask) { return mask ? 0 : -1; }
ZEL_EXPORT int32_t ZELSetFlag(int32_t handle, int32_t, uint32_t, uint32_t) { return handle < 0 ? -1 : 0; }
ZEL_EXPORT int32_t ZELGetFlag2(int32_t, uint32_t) { return 0; }
ZEL_EXPORT int32_t ZELSetFlag2(int32_t, uint32_t, uint32_t) { return 0; }
#ifndef FAKE_WITHOUT_SETFLAG6
// Leaving the definition out removes the symbol from the library, which is what makes binding fail
// with -2.
ZEL_EXPORT int32_t ZELSetFlag6(int32_t, intptr_t, intptr_t, intptr_t) { return 0; }
#endif
// Gives the handle back, so a negative handle comes out as a negative result and can stand for a
// failed read.
ZEL_EXPORT int32_t ZELReadFromRegistry(int32_t handle, int32_t) { return handle; }
ZEL_EXPORT int32_t ZELWriteToRegistry(intptr_t, int32_t handle, int32_t) { return handle; }
// The assignment stores 0 for the caller and its value is also the result, 0 for success. A null
// pointer answers -1 and nothing is written.
ZEL_EXPORT int32_t ZELGetInteger(int32_t, int32_t, int32_t *out) { return out ? (*out = 0) : -1; }
// The EZ form returns the value itself, with no separate status, so a 0 for an unknown id looks
// the same as a real 0.
ZEL_EXPORT int32_t ZELGetIntegerEZ(int32_t, int32_t id) { return id == ZELCFGVALIDATIONMODECOUNT ? FAKE_MODE_COUNT : 0; }
ZEL_EXPORT int32_t ZELSetInteger(int32_t handle, int32_t, int32_t) { return handle < 0 ? -1 : 0; }
ZEL_EXPORT int32_t ZELGetInteger2(int32_t, int32_t, int32_t, int32_t *) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger2EZ(int32_t, int32_t, int32_t) { return 0; }
ZEL_EXPORT int32_t ZELSetInteger2(int32_t, int32_t, int32_t, int32_t) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger3(int32_t, intptr_t *) { return 0; }
// The version check reads this value. It is pointer-sized, unlike the 32-bit result of
// ZELGetIntegerEZ, and ids other than ZELENGINEVERSION give 0.
ZEL_EXPORT intptr_t ZELGetInteger3EZ(int32_t id) { return id == ZELENGINEVERSION ? FAKE_VERSION : 0; }
ZEL_EXPORT int32_t ZELSetInteger3(int32_t, intptr_t) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger4W(int32_t, int32_t, const char16_t *, int32_t *) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger4EZW(int32_t, int32_t, const char16_t *) { return 0; }
ZEL_EXPORT int32_t ZELSetInteger4W(int32_t, int32_t, intptr_t, intptr_t) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger5W(int32_t, const char16_t *, int32_t *) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger5EZW(int32_t, const char16_t *) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger6(int32_t, intptr_t, int32_t *) { return 0; }
ZEL_EXPORT int32_t ZELGetInteger6EZ(int32_t, intptr_t) { return 0; }
ZEL_EXPORT int32_t ZELSetInteger6(int32_t, intptr_t, intptr_t) { return 0; }
ZEL_EXPORT const char16_t *ZELGetStringW(int32_t, int32_t id)
{
    // An unknown id gives an empty string, not null, so the caller can read the result without a
    // check. The configuration name is the one the editor's error dialog is expected to quote.
    return id == ZELCFGDEFAULTCONFIGFILE ? u"tagwardV100.cfg" : id == ZELCFGVERSION ? u"fake 1" : u"";
}
ZEL_EXPORT int32_t ZELSetStringW(int32_t handle, int32_t, const char16_t *) { return handle < 0 ? -1 : 0; }
ZEL_EXPORT const char16_t *ZELGetString2W(int32_t, int32_t id, int32_t index)
{
    static const char16_t *const names[] = {u"All", u"Mode 1", u"Mode 2", u"Mode 3"};
    // The index has to lie below the mode count and inside the four names. With the default count
    // of 1, index 0 gives "All" and index 1 gives null; in a build with a count of 6, indexes 4
    // and 5 give null although ZELGetIntegerEZ counts them.
    if (id != ZELCFGVALIDATIONMODENAME || index < 0 || index >= FAKE_MODE_COUNT || index > 3)
        return nullptr;
    return names[index];
}
ZEL_EXPORT int32_t ZELSetString2W(int32_t, int32_t, int32_t, const char16_t *) { return 0; }
ZEL_EXPORT const char16_t *ZELGetString3W(int32_t) { return u""; }
ZEL_EXPORT int32_t ZELSetString3W(int32_t, const char16_t *) { return 0; }
// Null here, where ZELGetString3W gives an empty string: callers of this one and of the 5W, 6W and
// 8W getters meet the null case.
ZEL_EXPORT const char16_t *ZELGetString4W(int32_t, int32_t, int32_t, int32_t) { return nullptr; }
ZEL_EXPORT const char16_t *ZELGetString5W(int32_t, const char16_t *) { return nullptr; }
ZEL_EXPORT const char16_t *ZELGetString6W(int32_t, int32_t) { return nullptr; }
ZEL_EXPORT int32_t ZELSetString7W(int32_t, intptr_t, const char16_t *) { return 0; }
ZEL_EXPORT const char16_t *ZELGetString8W(int32_t, int32_t, const char16_t *) { return nullptr; }
ZEL_EXPORT int32_t ZELSetString8W(int32_t, int32_t, const char16_t *, const char16_t *) { return 0; }
// A job of -7 answers -7. A job of 0 or more answers the next number of the shared counter, not
// the job itself: with the counter at 4, job 0 answers 4 and the counter moves to 5.
ZEL_EXPORT int32_t ZELRunJob(intptr_t, int32_t, int32_t job, int32_t) { return job < 0 ? job : nextHandle++; }
ZEL_EXPORT int32_t ZELOpenValidatorOptions(intptr_t, int32_t, int32_t) { return 0; }
// The answer is fixed when the library is built and ignores the arguments, so a failing build
// fails on each call, not just the first.
ZEL_EXPORT int32_t ZELHTMLConfiguration(intptr_t, int32_t, int32_t) { return FAKE_CONFIGURATION_RESULT; }
ZEL_EXPORT int32_t ZELOpenConfigurationEditor(intptr_t, intptr_t, intptr_t) { return 3; }
ZEL_EXPORT int32_t ZELDisplayHelpW(intptr_t, int32_t, const char16_t *, int32_t) { return 0; }
ZEL_EXPORT int32_t ZELDisplayHelp(intptr_t, int32_t, intptr_t, int32_t) { return 0; }
ZEL_EXPORT int32_t ZELDisplayMessage(intptr_t, int32_t, int32_t) { return 0; }
// The four spelling entry points, wide and narrow, share one fixed negative answer, so no caller
// gets a result to work with from this library.
ZEL_EXPORT intptr_t ZELSpellCheckW(int32_t) { return -6; }
ZEL_EXPORT intptr_t ZELSpellCheck(int32_t) { return -6; }
ZEL_EXPORT int32_t ZELSpellCheck2W(int32_t, const char16_t *, intptr_t) { return -6; }
ZEL_EXPORT int32_t ZELSpellCheck2(int32_t, const char *, intptr_t) { return -6; }
ZEL_EXPORT int32_t ZELSetPointer(int32_t, intptr_t) { return 0; }
}
