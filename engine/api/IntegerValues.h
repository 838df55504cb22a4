// The bodies of the integer exports, one function per family: plain (handle,
// id), indexed (handle, id, index), program-wide (id), named (handle, id,
// name), named program-wide (id, name) and the sixth family. Getters store -1
// in the out-value before anything else and answer 0 or a negative code;
// failures are reported through ZELError or ReportDllError.
#pragma once

#include <cstdint>

class JobClass;

int getInteger(int handle, int id, int32_t *out);
// 0 or a negative code; 6015 answers the number of lines it removed.
int setInteger(int handle, int id, int value);
int getInteger2(int handle, int id, int index, int32_t *out);
int setInteger2(int handle, int id, int index, int value);
int getInteger3(int id, intptr_t *out);
int setInteger3(int id, intptr_t value);
int getInteger4(int handle, int id, const char16_t *name, int32_t *out);
int setInteger4(int handle, int id);
int getInteger5(int id, const char16_t *name, int32_t *out);
int getInteger6(int id, int32_t *out);
int setInteger6(int id);

// The job's code page, with job flag 0x800000 telling whether it is a
// Unicode one (1200, 1201, 12000, 12001, 65000, 65001).
void setJobCodePage(JobClass &job, int codePage);
