// Raised after any failed allocation of the engine's own objects and buffers.
// The message names the failing method ("IntStoreW::IntStoreW(const IntStoreW &)",
// "PointerArrayManagerW::updateArrayLength(): failed to allocate memory").
#pragma once

#include "platform/Exception.h"

class EOutOfMemoryError : public Exception {
public:
    using Exception::Exception;
    const char16_t *className() const override { return u"EOutOfMemoryError"; }
};
