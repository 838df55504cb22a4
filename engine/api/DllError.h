// The library's error report: every export that fails shows it (through the
// dialog service) and answers the code it was given.
#pragma once

// Kinds of ZELError.
enum : int {
    ZELERR_BAD_HANDLE = 1,
    ZELERR_SET_POINTER = 2,
    ZELERR_BAD_ID = 3,
    ZELERR_BAD_FLAG = 4,
    ZELERR_NULL_POINTER = 5,
    ZELERR_NO_MEMORY = 6,
};

// "ZEL Tagwarden: Error" dialog naming the function; answers code.
int ReportDllError(int code, const char16_t *function, const char16_t *text);
// ReportDllError with the text of a kind.
int ZELError(int code, const char16_t *function, int kind);
