// The barrier every export runs its body behind: the library is attached
// first, and no exception leaves: one is reported with its text and the
// export answers its failure code.
#pragma once

#include "engine/api/DllError.h"
#include "engine/api/Library.h"
#include "engine/jobs/GuardedCall.h"

template <class R, class Body>
R guardedExport(const char16_t *function, R failure, Body body) noexcept
{
    auto attachedBody = [&]() -> R {
        if (!ensureLibraryAttached())
            return failure;
        return body();
    };
    return guardedCall(function, failure, attachedBody, ReportDllError);
}
