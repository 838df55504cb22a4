// The bodies of the string exports, one function per family: plain (handle,
// id), indexed (handle, id, index), program-wide (id), symbol values (4 and
// 8), texts handed in (5), numbered names (6) and the seventh family.
// Getters answer a setting's own buffer or a copy in the wide ring, and null
// when they fail; failures are reported through ZELError or ReportDllError.
#pragma once

#include <cstdint>

const char16_t *getString(int handle, int id);
// 0 or a negative code; 8006 answers 1 for a known charset, else 0.
int setString(int handle, int id, const char16_t *text);
const char16_t *getString2(int handle, int id, int index);
int setString2(int handle, int id, int index, const char16_t *text);
const char16_t *getString3(int id);
int setString3(int id, const char16_t *text);
const char16_t *getString4(int handle, int id, int symbol, int index);
const char16_t *getString5(int id, const char16_t *text);
const char16_t *getString6(int id, int n);
int setString7(int id);
const char16_t *getString8(int handle, int id);
int setString8(int handle, int id, const char16_t *name, const char16_t *value);

// Reports a getter's failure (ZELError with the code and kind) and answers
// null, the failure of every string getter.
const char16_t *failedGet(int code, const char16_t *function, int kind);

// The name of a job type (1-16); "(not available or unknown jobtype)" for
// any other number.
const char16_t *jobTypeName(int jobType);
