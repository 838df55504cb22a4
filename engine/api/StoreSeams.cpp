#include "engine/api/StoreSeams.h"

#include "engine/api/ArgsClass.h"
#include "engine/validator/MsgStoreW.h"
#include "engine/validator/StructureStoreW.h"

// Stand-ins until each class arrives with its own issue; nothing makes them.
class ValEngineClassW : public ArgsClass {};

void SeamDeleter::operator()(MsgStoreW *p) const { delete p; }
void SeamDeleter::operator()(StructureStoreW *p) const { delete p; }
void SeamDeleter::operator()(ValEngineClassW *p) const { delete p; }

int countMessages(const MsgStoreW *store, int messageClass)
{
    return store ? store->getCountOfClass(messageClass) : 0;
}

ArgsClass *engineArgs(ValEngineClassW *engine)
{
    return engine;
}

// No engine is made yet, so no result has one to ask.
void produceEngineResults(ValEngineClassW *) {}

void produceEngineStructure(ValEngineClassW *) {}

SymbolValueStoreW *engineSymbols(ValEngineClassW *)
{
    return nullptr;
}
