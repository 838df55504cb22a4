/*
 * Deletes, queries and forwards for code that knows these classes only by forward declaration. The
 * full definitions are included here because deleting an incomplete type would skip its
 * destructor. A null store or engine gives 0, null or no action.
 */
#include "engine/api/StoreSeams.h"

#include "engine/api/ArgsClass.h"
#include "engine/validator/MsgStoreW.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/validator/StructureStoreW.h"
#include "engine/validator/ValEngineClassW.h"

void SeamDeleter::operator()(MsgStoreW *p) const { delete p; }
void SeamDeleter::operator()(StructureStoreW *p) const { delete p; }
void SeamDeleter::operator()(ValEngineClassW *p) const { delete p; }

int countMessages(const MsgStoreW *store, int messageClass)
{
    return store ? store->getCountOfClass(messageClass) : 0;
}

ArgsClass *engineArgs(ValEngineClassW *engine)
{
    // Converts to the base class, which needs the full definition.
    return engine;
}

void produceEngineResults(ValEngineClassW *engine)
{
    if (engine)
        engine->produceResults();
}

void produceEngineStructure(ValEngineClassW *engine)
{
    if (engine)
        engine->produceStructure();
}

SymbolValueStoreW *engineSymbols(ValEngineClassW *engine)
{
    return engine ? &engine->getInterpreter().getSymbols() : nullptr;
}
