// Flag values: 32-bit flag words of a configuration, a job, a result or the
// program, read and changed through a value identifier and a mask.
#pragma once

#include <cstdint>

int getFlag(int handle, int id, uint32_t mask);
int setFlag(int handle, int id, uint32_t mask, uint32_t on);
int getFlag2(int id, uint32_t mask);
int setFlag2(int id, uint32_t mask, uint32_t on);
int setFlag6(int id);

// The notice for a feature this library does not carry; without a text it
// says the feature is not in this edition.
void showNotAvailableNotice(const char16_t *instruction, const char16_t *text = nullptr);
