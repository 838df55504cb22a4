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
class CfgStoreW;
class ErrorStoreW;
class MsgStoreW;
class StructureStoreW;
class SymbolValueStoreW;
class TValOptionsForm;
class ValEngineClassW;

struct SeamDeleter {
    void operator()(CfgStoreW *p) const;
    void operator()(MsgStoreW *p) const;
    void operator()(StructureStoreW *p) const;
    void operator()(ValEngineClassW *p) const;
};

template <class T>
using SeamPtr = std::unique_ptr<T, SeamDeleter>;

// (store, number a, number b) -> order of two record numbers in that store.
using RecordCompare = int (*)(const CfgStoreW &store, int a, int b);

// A new configuration store for one configuration; null while the store does
// not exist yet.
SeamPtr<CfgStoreW> makeCfgStore(RecordCompare compare, ErrorStoreW *errors);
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
// The configuration of an open options dialog is being destroyed: the
// dialog forgets it and its modal run ends as Cancel; whoever runs the
// dialog frees it.
void closeOptionsDialog(TValOptionsForm *dialog);
// Loads a configuration's configuration file (flags 0x1, 0x2000, 0x400 and
// 0x200 as ZELHTMLConfiguration); negative when it could not be loaded.
int loadConfigurationFile(intptr_t window, int handle, int flags);
// The dialog that tells a load succeeded or failed.
void showConfigurationLoadDialog(intptr_t window, bool loaded);
// Position of a record number in one table of a store (0 attributes,
// 1 value types, 2 categories).
int recordPosition(const CfgStoreW *store, int table, int number);
