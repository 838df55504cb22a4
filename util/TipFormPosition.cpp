/*
 * An atomic pointer decides at each call whether the position is the text handed in or this copy's
 * own static, built on first use.
 */
#include "util/TipFormPosition.h"

#include "util/StrStoreExW.h"

#include <atomic>

namespace {

std::atomic<StrStoreExW *> &sharedPosition()
{
    static std::atomic<StrStoreExW *> shared{nullptr};
    return shared;
}

}

StrStoreExW &tipFormPosition()
{
    if (StrStoreExW *shared = sharedPosition().load())
        return *shared;
    static StrStoreExW position;
    return position;
}

void useTipFormPosition(StrStoreExW *position)
{
    sharedPosition().store(position);
}
