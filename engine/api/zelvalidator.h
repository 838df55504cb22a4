/* The C interface of libzelvalidator.so. Callers hold handles: small
 * non-negative integers naming a configuration, a job or a result inside the
 * library. Every function answers a negative code on failure and never lets
 * an exception out. Wide texts are UTF-16 (char16_t); windows and pointers
 * cross as intptr_t. The editor binds these functions by name at run time. */
#ifndef ZELVALIDATOR_H
#define ZELVALIDATOR_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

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

/* Integer value identifiers of a configuration (ZELGetInteger, ZELSetInteger). */
enum {
    ZELCFGLINELENGTH = 4000,
    ZELCFGMAXERRORS = 4001,
    ZELCFGMAXWARNINGS = 4002,
    ZELCFGNETWORKOPTIONS = 4003,
    ZELCFGPROGRESSWINDOW = 4004,
    ZELCFGVALIDATIONMODECOUNT = 4005,
    ZELCFGSTOREFLAGS = 4006,
    ZELCFGRESERVED4007 = 4007,
    ZELCFGRESERVED4008 = 4008,
    ZELCFGRESERVED4009 = 4009,
    ZELCFGRESERVED4010 = 4010,
    ZELCFGRESERVED4011 = 4011,
    ZELCFGRESERVED4012 = 4012,
    ZELCFGRESERVED4013 = 4013
};

/* Integer value identifiers of a job. */
enum {
    ZELJOBSOURCEKIND = 5000,
    ZELJOBTYPE = 5001,
    ZELJOBLINEEND = 5002,
    ZELJOBCLEARSOURCE = 5003,
    ZELJOBVALIDATIONMODE = 5004,
    ZELJOBFLAGSWORD = 5005,
    ZELJOBSOURCELINECOUNT = 5006,
    ZELJOBDOCTYPEFLAGS = 5007,
    ZELJOBCODEPAGE = 5008,
    ZELJOBCOMPACT = 5009
};

/* Integer value identifiers of a result. */
enum {
    ZELRESULTERRORCOUNT = 6000,
    ZELRESULTWARNINGCOUNT = 6001,
    ZELRESULTLINECOUNT = 6002,
    ZELRESULTMSGTOTAL = 6003,
    ZELRESULTSTRUCTURELINECOUNT = 6004,
    ZELRESULTRESERVED6005 = 6005,
    ZELRESULTTAGCOUNTENTRIES = 6006,
    ZELRESULTMESSAGECOUNT = 6007,
    ZELRESULTCOMMENTCOUNT = 6008,
    ZELRESULTRESERVED6009 = 6009,
    ZELRESULTRESERVED6010 = 6010,
    ZELRESULTRESERVED6011 = 6011,
    ZELRESULTRESERVED6012 = 6012,
    ZELRESULTRESERVED6013 = 6013,
    ZELRESULTRESERVED6014 = 6014,
    ZELRESULTCOMBINEBLANKLINES = 6015,
    ZELRESULTRESERVED6016 = 6016,
    ZELRESULTDECODEREFERENCES = 6017,
    ZELRESULTRESERVED6018 = 6018,
    ZELRESULTRESERVED6019 = 6019,
    ZELRESULTRESERVED6020 = 6020,
    ZELRESULTCOMPACT = 6021
};

/* Indexed integer value identifiers (ZELGetInteger2, ZELSetInteger2). Messages are
 * counted from 1, tag count entries, structure lines and counters from 0.
 * ZELRESULTMSGID is the one identifier that names a message by its number. */
enum {
    ZELCFGMSGIDTYPE = 13000,
    ZELCFGMSGIDENABLED = 13001,
    ZELCFGMSGIDACTIVE = 13002,
    ZELRESULTMSGTYPE = 15000,
    ZELRESULTMSGLINE = 15001,
    ZELRESULTMSGCHARLOCATION = 15002,
    ZELRESULTMSGCHARLENGTH = 15003,
    ZELRESULTMSGNUMBER = 15004,
    ZELRESULTMSGFLAGNUMBER = 15005,
    ZELRESULTTAGCOUNTOPEN = 15006,
    ZELRESULTTAGCOUNTCLOSE = 15007,
    ZELRESULTSYMBOLVALUECOUNT = 15008,
    ZELRESULTTAGCOUNTTOTAL = 15009,
    ZELRESULTSTRUCTLINELINE = 15010,
    ZELRESULTSTRUCTLINECHAR = 15011,
    ZELRESULTSTRUCTLINELEVEL = 15012,
    ZELRESULTMSGCATEGORY = 15013,
    ZELRESULTMSGSECONDNUMBER = 15014,
    ZELRESULTRESERVED15015 = 15015,
    ZELRESULTSTATCOUNTER = 15016,
    ZELRESULTMSGUNMARKED = 15017,
    ZELRESULTMSGID = 15018
};

/* Program-wide integer value identifiers (ZELGetInteger3, ZELSetInteger3). */
enum {
    ZELENGINEVERSION = 16000,
    ZELGLOBALRESERVED16001 = 16001,
    ZELGLOBALRESERVED16002 = 16002,
    ZELGLOBALRESERVED16003 = 16003,
    ZELGLOBALRESERVED16004 = 16004,
    ZELGLOBALRESERVED16005 = 16005,
    ZELPROGRESSWINDOWHIDE = 16006,
    ZELGLOBALRESERVED16007 = 16007,
    ZELAPPLICATIONWINDOW = 16008,
    ZELENGINEKIND = 16009,
    ZELHELPCOOKIE = 16010,
    ZELGLOBALRESERVED16011 = 16011,
    ZELGLOBALRESERVED16012 = 16012,
    ZELGLOBALRESERVED16013 = 16013,
    ZELGLOBALRESERVED16014 = 16014,
    ZELGLOBALRESERVED16015 = 16015,
    ZELGLOBALRESERVED16016 = 16016,
    ZELUPDATECHECKSTATUS = 16017,
    ZELGLOBALRESERVED16018 = 16018,
    ZELGLOBALRESERVED16019 = 16019,
    ZELGLOBALRESERVED16021 = 16021,
    ZELGLOBALRESERVED16022 = 16022,
    ZELGLOBALRESERVED16023 = 16023,
    ZELGLOBALRESERVED16024 = 16024,
    ZELGLOBALRESERVED16025 = 16025,
    ZELUPDATECHECKLOAD = 16026,
    ZELUPDATECHECKDAY = 16027,
    ZELGLOBALRESERVED16028 = 16028,
    ZELGLOBALRESERVED16029 = 16029,
    ZELGLOBALRESERVED16030 = 16030,
    ZELGLOBALRESERVED16031 = 16031
};

/* Named integer value identifiers (ZELGetInteger4W; 23000 on a result). */
enum {
    ZELCFGISCHECKABLETYPE = 21000,
    ZELCFGISJAVASCRIPTTYPE = 21001,
    ZELCFGISCSSTYPE = 21002,
    ZELCFGTAGHASENDTAG = 21003,
    ZELCFGMSGTEXTENABLED = 21004,
    ZELCFGISCSSPROPERTY = 21005,
    ZELCFGISCSSPROPERTYANY = 21006,
    ZELCFGISTAGNAME = 21007,
    ZELRESULTSYMBOLINDEX = 23000
};

/* Named program-wide integer value identifiers (ZELGetInteger5W) and the
 * identifiers of ZELGetInteger6 and ZELSetInteger6. */
enum {
    ZELTEXTRESERVED25000 = 25000,
    ZELTEXTRESERVED25001 = 25001,
    ZELTEXTRESERVED25002 = 25002,
    ZELTEXTRESERVED25003 = 25003,
    ZELTEXTRESERVED25004 = 25004,
    ZELTEXTRESERVED25005 = 25005,
    ZELTEXTRESERVED25006 = 25006,
    ZELTEXTRESERVED25007 = 25007,
    ZELTEXTISCHECKABLETYPE = 25008,
    ZELTEXTISJAVASCRIPTTYPE = 25009,
    ZELTEXTISCSSTYPE = 25010,
    ZELTEXTFONTFAMILYCLASS = 25011,
    ZELTEXTISSCRIPTTYPE = 25012,
    ZELGLOBALRESERVED29000 = 29000,
    ZELGLOBALRESERVED30000 = 30000,
    ZELGLOBALRESERVED30001 = 30001
};

/* String value identifiers of a configuration (ZELGetStringW, ZELSetStringW). */
enum {
    ZELCFGDEFAULTCONFIGFILE = 7000,
    ZELCFGVERSION = 7001,
    ZELCFGPROXYHOST = 7002,
    ZELCFGPROXYPORT = 7003,
    ZELCFGOUTPUTFILE = 7004,
    ZELCFGOUTPUTVIEWER = 7005,
    ZELCFGPROXYUSER = 7006,
    ZELCFGPROXYPASSWORD = 7007,
    ZELCFGLOGFILE = 7008,
    ZELCFGRESERVED7009 = 7009,
    ZELCFGCONFIGFILE = 7010,
    ZELCFGERRORSSOUND = 7011,
    ZELCFGNOERRORSSOUND = 7012,
    ZELCFGTIMEFORMAT = 7013,
    ZELCFGDATEFORMAT = 7014,
    ZELCFGRESERVED7015 = 7015,
    ZELCFGRESERVED7016 = 7016,
    ZELCFGRESERVED7017 = 7017,
    ZELCFGRESERVED7018 = 7018,
    ZELCFGRESERVED7019 = 7019,
    ZELCFGRESERVED7020 = 7020,
    ZELCFGRESERVED7050 = 7050,
    ZELCFGRESERVED7051 = 7051,
    ZELCFGRESERVED7052 = 7052,
    ZELCFGRESERVED7070 = 7070,
    ZELCFGRESERVED7071 = 7071,
    ZELCFGRESERVED7072 = 7072,
    ZELCFGRESERVED7073 = 7073,
    ZELCFGRESERVED7080 = 7080,
    ZELCFGRESERVED7090 = 7090,
    ZELCFGCALLERNAME = 7091,
    ZELCFGRESERVED7092 = 7092,
    /* Read only: why the last load of the configuration file failed (it
     * could not be opened, or which part of it is damaged, at which byte
     * offset); empty after a load that worked. */
    ZELCFGLOADERRORTEXT = 7093
};

/* String value identifiers of a job. */
enum {
    ZELJOBDOCUMENTNAME = 8000,
    ZELJOBOUTPUTFILE = 8001,
    ZELJOBSOURCETEXT = 8002,
    ZELJOBDOCUMENTEXTENSION = 8003,
    ZELJOBDOCUMENTTITLE = 8004,
    ZELJOBRESERVED8005 = 8005,
    ZELJOBCHARSET = 8006,
    ZELJOBERRORTEXT = 8007,
    ZELJOBCONTENTTYPE = 8008,
    ZELJOBHTTPHEADER = 8009,
    ZELJOBDISPLAYNAME = 8010
};

/* String value identifiers of a result. */
enum {
    ZELRESULTOUTPUTTEXT = 9000,
    ZELRESULTOUTPUTPARTIAL = 9001,
    ZELRESULTSTRUCTURETEXT = 9002,
    ZELRESULTSTRUCTUREPARTIAL = 9003,
    ZELRESULTRESERVED9004 = 9004,
    ZELRESULTRESERVED9005 = 9005
};

/* Indexed string value identifiers (ZELGetString2W, ZELSetString2W). */
enum {
    ZELJOBSOURCELINE = 10000,
    ZELCFGVALIDATIONMODENAME = 11000,
    ZELCFGRESERVED11001 = 11001,
    ZELCFGRESERVED11002 = 11002,
    ZELCFGRESERVED11003 = 11003,
    ZELCFGRESERVED11004 = 11004,
    ZELRESULTLINE = 12000,
    ZELRESULTMSGTEXT = 12001,
    ZELRESULTSTRUCTURELINE = 12002,
    ZELRESULTTAGCOUNTTAGNAME = 12003,
    ZELRESULTRESERVED12004 = 12004,
    ZELRESULTRESERVED12005 = 12005,
    ZELRESULTMSGEXTRATEXT = 12006
};

/* Program-wide string value identifiers (ZELGetString3W, ZELSetString3W). */
enum {
    ZELENGINEVERSIONTEXT = 17000,
    ZELENGINEVERSIONSHORT = 17001,
    ZELGLOBALRESERVED17002 = 17002,
    ZELGLOBALRESERVED17003 = 17003,
    ZELGLOBALRESERVED17004 = 17004,
    ZELGLOBALRESERVED17005 = 17005,
    ZELEDITORVERSIONTEXT = 17006,
    ZELEDITOREDITIONTEXT = 17007,
    ZELGLOBALRESERVED17008 = 17008,
    ZELGLOBALRESERVED17009 = 17009,
    ZELGLOBALRESERVED17010 = 17010,
    ZELGLOBALRESERVED17011 = 17011,
    ZELGLOBALRESERVED17012 = 17012,
    ZELHTML5NOTE = 17013,
    ZELHTML5NOTELINE = 17014,
    ZELENGINEEDITIONTEXT = 17015,
    ZELGLOBALRESERVED17016 = 17016
};

/* String value identifiers of the other string families. */
enum {
    ZELRESULTSYMBOLVALUE = 20000,
    ZELTEXTRESERVED24000 = 24000,
    ZELTEXTRESERVED24001 = 24001,
    ZELTEXTRESERVED24002 = 24002,
    ZELTEXTRESERVED24003 = 24003,
    ZELTEXTRESERVED24004 = 24004,
    ZELTEXTDECODEREFERENCES = 24005,
    ZELTEXTCOPY = 24006,
    ZELTEXTRESERVED24007 = 24007,
    ZELMSGTYPESTRING = 27000,
    ZELMSGCATEGORYTAGS = 27001,
    ZELJOBTYPESTRING = 27002,
    ZELGLOBALRESERVED28000 = 28000,
    ZELGLOBALRESERVED28001 = 28001,
    ZELGLOBALRESERVED28002 = 28002,
    ZELGLOBALRESERVED28003 = 28003,
    ZELJOBSYMBOL = 37000,
    ZELRESULTRESERVED42000 = 42000,
    ZELRESULTRESERVED42001 = 42001
};

/* Identifiers of the help, message and pointer exports. */
enum {
    ZELSPELLOPTIONSCALLBACK = 30002,
    ZELSPELLMOREOPTIONS = 31000,
    ZELSPELLRESULTSTRING = 31001,
    ZELDISPLAYMSGIDHELP = 34000,
    ZELDISPLAYABOUT = 34001,
    ZELDISPLAYTIDYCONFIRM = 34003,
    ZELHELPFLAG = 35000,
    ZELHELPURL = 35001,
    ZELHELPTOPIC = 35002
};

/* Flags of ZELHTMLConfiguration. */
enum {
    ZELCONFIGLOADDEFAULT = 0x1,
    ZELCONFIGRESETEMPTY = 0x2,
    ZELCONFIGRESETBUILTINS = 0x4,
    ZELCONFIGRESETCARRYOUT = 0x8,
    ZELCONFIGSAVE = 0x10,
    ZELCONFIGSAVEAS = 0x20,
    ZELCONFIGCLEAN = 0x40,
    ZELCONFIGCHOOSEANDLOAD = 0x80,
    ZELCONFIGDONOTHING = 0x100,
    ZELCONFIGLOADDIALOGS = 0x200,
    ZELCONFIGLOADMAKECURRENT = 0x400,
    ZELCONFIGSHOWLOADERROR = 0x800,
    ZELCONFIGSHOWLOADSUCCESS = 0x1000,
    ZELCONFIGLOADNEXT = 0x2000,
    ZELCONFIGNORESETDIALOG = 0x4000,
    ZELCONFIGCONFIRMRESET = 0x40000
};

/* Job types (ZELJOBTYPE). 7-10, 14 and 15 are not part of this build. */
enum {
    ZELJOBLOWERCASETAGS = 1,
    ZELJOBUPPERCASETAGS = 2,
    ZELJOBREMOVETAGS = 3,
    ZELJOBTEMPLATE = 4,
    ZELJOBCONVERTTEXTFORMAT = 5,
    ZELJOBVALIDATE = 6,
    ZELJOBQUOTEVALUES = 11
};

/* Bits of the job flag words (ZELJOBFLAGS, ZELJOBFLAGS2). */
enum {
    ZELJOBFLAGKEYOUTPUT = 0x1,
    ZELJOBFLAGWRITEOUTPUT = 0x8,
    ZELJOBFLAGLOADFILE = 0x10,
    ZELJOBFLAGSHOWPROGRESS = 0x20000,
    ZELJOBFLAGHIDEPROGRESS = 0x40000,
    ZELJOBFLAGUNICODESOURCE = 0x800000,
    ZELJOBFLAG2STANDARDOUTPUT = 0x1,
    ZELJOBFLAG2JSONOUTPUT = 0x8
};

/* Bits of the result's status word (ZELRESULTFLAGS): the output file was not
 * written; the check stopped at the error or warning limit; the document was
 * not checked (a kind this build does not check, or beyond a bound of the
 * checks: its one message and the job's error text, ZELJOBERRORTEXT, say
 * why). */
enum {
    ZELRESULTFLAGNOTWRITTEN = 0x4,
    ZELRESULTFLAGSTOPPEDATLIMIT = 0x8,
    ZELRESULTFLAGNOTCHECKED = 0x20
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

/* Integer values. A getter first stores -1 in *out; the EZ forms answer the
 * value itself, or the negative code of a failure. Names without W are 8-bit
 * texts in the Windows-1252 code page. */
ZEL_EXPORT int32_t ZELGetInteger(int32_t handle, int32_t id, int32_t *out);
ZEL_EXPORT int32_t ZELGetIntegerEZ(int32_t handle, int32_t id);
ZEL_EXPORT int32_t ZELSetInteger(int32_t handle, int32_t id, int32_t value);
ZEL_EXPORT int32_t ZELGetInteger2(int32_t handle, int32_t id, int32_t index, int32_t *out);
ZEL_EXPORT int32_t ZELGetInteger2EZ(int32_t handle, int32_t id, int32_t index);
ZEL_EXPORT int32_t ZELSetInteger2(int32_t handle, int32_t id, int32_t index, int32_t value);
/* Program-wide values may carry a window (ZELAPPLICATIONWINDOW). */
ZEL_EXPORT int32_t ZELGetInteger3(int32_t id, intptr_t *out);
ZEL_EXPORT intptr_t ZELGetInteger3EZ(int32_t id);
ZEL_EXPORT int32_t ZELSetInteger3(int32_t id, intptr_t value);
ZEL_EXPORT int32_t ZELGetInteger4W(int32_t handle, int32_t id, const char16_t *name, int32_t *out);
ZEL_EXPORT int32_t ZELGetInteger4EZW(int32_t handle, int32_t id, const char16_t *name);
ZEL_EXPORT int32_t ZELGetInteger4(int32_t handle, int32_t id, const char *name, int32_t *out);
ZEL_EXPORT int32_t ZELGetInteger4EZ(int32_t handle, int32_t id, const char *name);
ZEL_EXPORT int32_t ZELSetInteger4W(int32_t handle, int32_t id, intptr_t unused1, intptr_t unused2);
ZEL_EXPORT int32_t ZELGetInteger5W(int32_t id, const char16_t *name, int32_t *out);
ZEL_EXPORT int32_t ZELGetInteger5EZW(int32_t id, const char16_t *name);
ZEL_EXPORT int32_t ZELGetInteger5(int32_t id, const char *name, int32_t *out);
ZEL_EXPORT int32_t ZELGetInteger5EZ(int32_t id, const char *name);
ZEL_EXPORT int32_t ZELGetInteger6(int32_t id, intptr_t unused, int32_t *out);
ZEL_EXPORT int32_t ZELGetInteger6EZ(int32_t id, intptr_t unused);
ZEL_EXPORT int32_t ZELSetInteger6(int32_t id, intptr_t unused1, intptr_t unused2);

/* String values. A getter answers null when it fails. A text the library
 * keeps as a setting is answered from the setting itself (valid until it
 * changes); a text built on request, and every 8-bit answer, is a copy valid
 * for the next 1023 copies of its width. */
ZEL_EXPORT const char16_t *ZELGetStringW(int32_t handle, int32_t id);
ZEL_EXPORT int32_t ZELSetStringW(int32_t handle, int32_t id, const char16_t *text);
ZEL_EXPORT const char16_t *ZELGetString2W(int32_t handle, int32_t id, int32_t index);
ZEL_EXPORT int32_t ZELSetString2W(int32_t handle, int32_t id, int32_t index, const char16_t *text);
ZEL_EXPORT const char16_t *ZELGetString3W(int32_t id);
ZEL_EXPORT int32_t ZELSetString3W(int32_t id, const char16_t *text);
ZEL_EXPORT const char16_t *ZELGetString4W(int32_t handle, int32_t id, int32_t symbol, int32_t index);
ZEL_EXPORT const char16_t *ZELGetString5W(int32_t id, const char16_t *text);
ZEL_EXPORT const char16_t *ZELGetString6W(int32_t id, int32_t n);
ZEL_EXPORT int32_t ZELSetString7W(int32_t id, intptr_t unused, const char16_t *text);
ZEL_EXPORT const char16_t *ZELGetString8W(int32_t handle, int32_t id, const char16_t *text);
ZEL_EXPORT int32_t ZELSetString8W(int32_t handle, int32_t id, const char16_t *name, const char16_t *value);
ZEL_EXPORT const char *ZELGetString(int32_t handle, int32_t id);
ZEL_EXPORT int32_t ZELSetString(int32_t handle, int32_t id, const char *text);
ZEL_EXPORT const char *ZELGetString2(int32_t handle, int32_t id, int32_t index);
ZEL_EXPORT int32_t ZELSetString2(int32_t handle, int32_t id, int32_t index, const char *text);
ZEL_EXPORT const char *ZELGetString3(int32_t id);
ZEL_EXPORT int32_t ZELSetString3(int32_t id, const char *text);
ZEL_EXPORT const char *ZELGetString4(int32_t handle, int32_t id, int32_t symbol, int32_t index);
ZEL_EXPORT const char *ZELGetString5(int32_t id, const char *text);
ZEL_EXPORT const char *ZELGetString6(int32_t id, int32_t n);
ZEL_EXPORT int32_t ZELSetString7(int32_t id, intptr_t unused, const char *text);
ZEL_EXPORT const char *ZELGetString8(int32_t handle, int32_t id, const char *text);
ZEL_EXPORT int32_t ZELSetString8(int32_t handle, int32_t id, const char *name, const char *value);

/* Runs the job on the configuration and answers a new result handle, or a
 * negative code: -1 bad job handle, -2 bad configuration handle, -3 bad job
 * type, -4/-6 no result handle, -5 the text job failed, -7 the validation
 * failed, -8 no validator, -11 the document could not be loaded, -19 the
 * configuration names no elements, -20 the job type is not part of this
 * build. The job's error text (ZELJOBERRORTEXT) tells why. reserved: 0. */
ZEL_EXPORT int32_t ZELRunJob(intptr_t window, int32_t configHandle, int32_t jobHandle, int32_t reserved);

/* The options dialog of a configuration: 0 OK, 1 already open, 2 Cancel. */
ZEL_EXPORT int32_t ZELOpenValidatorOptions(intptr_t window, int32_t handle, int32_t flags);

/* A configuration's configuration store by the flags above: the handle (1 or
 * 0 after the reset question), -1 bad handle, -2 the file was opened but not
 * read, -3 it could not be opened, -5 the chosen file failed, -9 saving. */
ZEL_EXPORT int32_t ZELHTMLConfiguration(intptr_t window, int32_t handle, int32_t flags);
/* Not part of this build: says so and answers 3. */
ZEL_EXPORT int32_t ZELOpenConfigurationEditor(intptr_t window, intptr_t unused1, intptr_t unused2);

/* Help: ZELHELPTOPIC opens a topic page, ZELHELPURL a document or address
 * (flags 1 as a file address, 2 in the browser, 0x10 with its "#" fragment
 * handed over whole; 4: the text is 8-bit). 0, or -1 for another id. */
ZEL_EXPORT int32_t ZELDisplayHelpW(intptr_t window, int32_t id, const char16_t *text, int32_t flags);
/* ZELHELPFLAG: the help page of the flag number in argument; ZELHELPURL and
 * ZELHELPTOPIC: argument is an 8-bit text (const char *). */
ZEL_EXPORT int32_t ZELDisplayHelp(intptr_t window, int32_t id, intptr_t argument, int32_t flags);
/* The fixed dialogs ZELDISPLAYMSGIDHELP, ZELDISPLAYABOUT (flag 1: 1 when the
 * user wants the update check) and ZELDISPLAYTIDYCONFIRM (1 for Yes); -1 for
 * another id. */
ZEL_EXPORT int32_t ZELDisplayMessage(intptr_t window, int32_t id, int32_t flags);

/* Spell checking is not part of this build: every call answers -6. */
ZEL_EXPORT intptr_t ZELSpellCheckW(int32_t id);
ZEL_EXPORT intptr_t ZELSpellCheck(int32_t id);
ZEL_EXPORT int32_t ZELSpellCheck2W(int32_t id, const char16_t *text, intptr_t argument);
ZEL_EXPORT int32_t ZELSpellCheck2(int32_t id, const char *text, intptr_t argument);
/* Accepts ZELGLOBALRESERVED30000 and ZELSPELLOPTIONSCALLBACK (0) and keeps
 * nothing; -3 for another id. */
ZEL_EXPORT int32_t ZELSetPointer(int32_t id, intptr_t pointer);

#ifdef __cplusplus
}
#endif

#endif
