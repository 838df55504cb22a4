// ValidatorBaseClass: the head every handle object begins with: its type, its
// own handle, a lock count and the pending-free mark. The handle table owns
// the objects; lock counts change only atomically.
#pragma once

#include <atomic>
#include <cstdint>

enum : int {
    HANDLE_TYPE_NONE = -1,
    HANDLE_TYPE_CONFIG = 0,
    HANDLE_TYPE_JOB = 1,
    HANDLE_TYPE_RESULT = 2,
};

class ValidatorBaseClass {
public:
    explicit ValidatorBaseClass(int type) : type(type) {}
    ValidatorBaseClass(const ValidatorBaseClass &) = delete;
    ValidatorBaseClass &operator=(const ValidatorBaseClass &) = delete;

    int type = HANDLE_TYPE_NONE;
    int ownHandle = -1;
    std::atomic<int32_t> lockCount{0};
    // Freed while locked: the last unlock frees it.
    std::atomic<int> freePending{0};
};
