// The stores and windows that handle objects own but that other parts of the
// engine define: the configuration store, the message and structure stores,
// the validator and the options dialog, and the few services of the
// validator that the interface calls. Handle
// objects hold them through SeamPtr, whose deleter lives with the classes;
// until a class exists, its objects are never made and the pointers stay
// null.
#pragma once

#include <cstdint>
#include <memory>

class ArgsClass;
class MsgStoreW;
class StructureStoreW;
class SymbolValueStoreW;
class ValEngineClassW;

struct SeamDeleter {
    void operator()(MsgStoreW *p) const;
    void operator()(StructureStoreW *p) const;
    void operator()(ValEngineClassW *p) const;
};

template <class T>
using SeamPtr = std::unique_ptr<T, SeamDeleter>;

// Number of messages of a class (1 error, 2 warning, 3 comment, 4 message).
int countMessages(const MsgStoreW *store, int messageClass);

// The argument block inside an engine.
ArgsClass *engineArgs(ValEngineClassW *engine);
// Writes the engine's pending result output into its result's output lines.
void produceEngineResults(ValEngineClassW *engine);
// Writes the engine's structure text into its result's structure lines.
void produceEngineStructure(ValEngineClassW *engine);
// The configuration-language symbols of the engine's last run; null when it
// has none.
SymbolValueStoreW *engineSymbols(ValEngineClassW *engine);

