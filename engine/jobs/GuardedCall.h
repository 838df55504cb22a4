// The barrier a library call runs its body behind: no exception leaves it.
// One is handed to report with its text (as the library's error report, with
// code 0 and the function's name) and the call answers its failure value.
// The exports run behind it (engine/api/ExportGuard.h), and so do the parts
// of a job run that must not end the run.
#pragma once

#include "platform/Exception.h"
#include "platform/Utf.h"

#include <exception>

// report: int (int code, const char16_t *function, const char16_t *text).
template <class R, class Body, class Report>
R guardedCall(const char16_t *function, R failure, Body body, Report report) noexcept
{
    try {
        return body();
    } catch (const Exception &e) {
        try {
            report(0, function, e.message().c_str());
        } catch (...) {
        }
    } catch (const std::exception &e) {
        try {
            report(0, function, utf8ToUtf16(e.what()).c_str());
        } catch (...) {
        }
    } catch (...) {
    }
    return failure;
}
