// MsgStoreEngineLink: what a message store asks of the validator that files
// into it: the output options and limits of the run, read on the validator's
// private option handle so that a configuration program's change for one run
// counts. ValEngineClassW implements it; the result links its store to the
// engine before a run. The store does not own the engine.
#pragma once

#include <cstdint>

class MsgStoreEngineLink {
public:
    virtual ~MsgStoreEngineLink() = default;

    // ZELGetFlag on the private option handle: true when a bit of the mask is
    // set in option word id. A failed read answers false.
    virtual bool optionFlag(int id, uint32_t mask) = 0;
    // ZELGetIntegerEZ on the private option handle (4001 maximum errors, 4002
    // maximum warnings).
    virtual int optionInteger(int id) = 0;
};
