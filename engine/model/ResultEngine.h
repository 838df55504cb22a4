// ResultEngine: what a result asks of the validator that filled it and that
// it owns until its next validate run: the options its message store files
// under (MsgStoreEngineLink), the run's argument block, the result's output
// and structure lines, which the engine writes once when first asked, and the
// configuration-language symbols of the run. The validator implements it.
#pragma once

#include "engine/model/MsgStoreEngineLink.h"

class ArgsClass;
class SymbolValueStoreW;

class ResultEngine : public MsgStoreEngineLink {
public:
    // The argument block the engine runs on.
    virtual ArgsClass &runArguments() = 0;
    // Writes the pending output into the result's output lines.
    virtual void produceResults() = 0;
    // Writes the structure text into the result's structure lines.
    virtual void produceStructure() = 0;
    // The symbols the run's programs left; null when there are none.
    virtual SymbolValueStoreW *runSymbols() = 0;
};
