// The barrier every export runs its body behind: the library is attached
// first, and no exception leaves: one is reported with its text and the
// export answers its failure code.
#pragma once

#include "engine/api/DllError.h"
#include "engine/api/Library.h"
#include "platform/Exception.h"
#include "platform/Utf.h"

#include <exception>

template <class R, class Body>
R guardedExport(const char16_t *function, R failure, Body body) noexcept
{
    try {
        if (!ensureLibraryAttached())
            return failure;
        return body();
    } catch (const Exception &e) {
        try {
            ReportDllError(0, function, e.message().c_str());
        } catch (...) {
        }
    } catch (const std::exception &e) {
        try {
            ReportDllError(0, function, utf8ToUtf16(e.what()).c_str());
        } catch (...) {
        }
    } catch (...) {
    }
    return failure;
}
