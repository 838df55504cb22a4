/* The C interface of libzelvalidator.so. Callers hold handles: small
 * non-negative integers naming a configuration, a job or a result inside the
 * library. Every function answers a negative code on failure and never lets
 * an exception out. Wide texts are UTF-16 (char16_t); windows and pointers
 * cross as intptr_t. The editor binds these functions by name at run time. */
#ifndef ZELVALIDATOR_H
#define ZELVALIDATOR_H

#include <stdint.h>

#if defined(__GNUC__)
#define ZEL_EXPORT __attribute__((visibility("default")))
#else
#define ZEL_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Flags of ZELGetNewHandle. */
enum {
    ZELNEWCONFIG = 0x1,
    ZELNEWJOB = 0x2,
    ZELNEWRESULT = 0x4,
    ZELNEWREADREGISTRY = 0x8,
    ZELNEWLOADCONFIGURATION = 0x10
};

/* Flags of ZELHandle and ZELFreeHandle. */
enum {
    ZELHANDLELOCK = 0x1,
    ZELHANDLEUNLOCK = 0x2,
    ZELFREEALLHANDLES = 0x1
};

/* Flag value identifiers. */
enum {
    ZELCFGVALIDATORFLAGS40 = 1000,
    ZELCFGOUTPUTFLAGS40 = 1001,
    ZELCFGENTITYFLAGS40 = 1002,
    ZELCFGGENERALFLAGS40 = 1003,
    ZELCFGNETWORKFLAGS = 1004,
    ZELCFGTOOLSFLAGS40 = 1005,
    ZELCFGLOGGINGFLAGS40 = 1006,
    ZELCFGCOMMENTENABLED = 1007,
    ZELCFGVALIDATORFLAGS40WORD = 1008,
    ZELCFGOUTPUTFLAGS40WORD = 1009,
    ZELCFGENTITYFLAGS40WORD = 1010,
    ZELCFGGENERALFLAGS40WORD = 1011,
    ZELCFGNETWORKFLAGSWORD = 1012,
    ZELCFGTOOLSFLAGS40WORD = 1013,
    ZELCFGLOGGINGFLAGS40WORD = 1014,
    ZELCFGFIXEDFLAGS1015 = 1015,
    ZELCFGFIXEDFLAGS1016 = 1016,
    ZELCFGFIXEDFLAGS1017 = 1017,
    ZELCFGFIXEDFLAGS1018 = 1018,
    ZELCFGFIXEDFLAGS1019 = 1019,
    ZELCFGFIXEDFLAGS1020 = 1020,
    ZELCFGVALIDATORFLAGS250 = 1021,
    ZELCFGCSSFLAGS = 1022,
    ZELCFGFIXEDFLAGS1023 = 1023,
    ZELCFGFIXEDFLAGS1024 = 1024,
    ZELCFGFIXEDFLAGS1025 = 1025,
    ZELCFGFIXEDFLAGS1026 = 1026,
    ZELCFGFIXEDFLAGS1027 = 1027,
    ZELCFGFIXEDFLAGS1028 = 1028,
    ZELCFGTIDYFLAGS = 1029,
    ZELCFGNSGMLSFLAGS = 1030,
    ZELCFGPHPFLAGS = 1031,
    ZELCFGJAVASCRIPTFLAGS = 1032,
    ZELCFGFIXEDFLAGS1033 = 1033,
    ZELCFGSEARCHENGINEFLAGS = 1034,
    ZELCFGVALIDATORFLAGS3 = 1035,
    ZELJOBFLAGS = 2000,
    ZELJOBFLAGISTOOL = 2001,
    ZELJOBFLAGS2 = 2002,
    ZELRESULTFLAGS = 3000,
    ZELRESULTSTATUS = 3001,
    ZELRESULTFLAGSWORD = 3002,
    ZELGLOBALFLAGS = 26000,
    ZELGLOBALRESERVED39000 = 39000
};

/* Bits of the program-wide flag word (ZELGLOBALFLAGS). */
enum {
    ZELGLOBALFLAGEDITORBOUND = 0x4,
    ZELGLOBALFLAGPORTABLE = 0x100
};

/* Handles. */
ZEL_EXPORT int32_t ZELGetNewHandle(int32_t flags);
ZEL_EXPORT int32_t ZELFreeHandle(int32_t handle, int32_t flags);
ZEL_EXPORT int32_t ZELHandle(int32_t handle, int32_t flags);
ZEL_EXPORT int32_t ZELGetNumberOfHandles(int32_t unused);

/* Flags. */
ZEL_EXPORT int32_t ZELGetFlag(int32_t handle, int32_t id, uint32_t mask);
ZEL_EXPORT int32_t ZELSetFlag(int32_t handle, int32_t id, uint32_t mask, uint32_t on);
ZEL_EXPORT int32_t ZELGetFlag2(int32_t id, uint32_t mask);
ZEL_EXPORT int32_t ZELSetFlag2(int32_t id, uint32_t mask, uint32_t on);
ZEL_EXPORT int32_t ZELSetFlag6(int32_t id, intptr_t unused1, intptr_t unused2, intptr_t unused3);

/* Options in the settings store. */
ZEL_EXPORT int32_t ZELReadFromRegistry(int32_t handle, int32_t unused);
ZEL_EXPORT int32_t ZELWriteToRegistry(intptr_t window, int32_t handle, int32_t flags);

/* The options dialog of a configuration: 0 OK, 1 already open, 2 Cancel. */
ZEL_EXPORT int32_t ZELOpenValidatorOptions(intptr_t window, int32_t handle, int32_t flags);

#ifdef __cplusplus
}
#endif

#endif
