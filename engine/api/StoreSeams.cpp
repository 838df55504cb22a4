#include "engine/api/StoreSeams.h"

#include "engine/api/ArgsClass.h"

// Stand-ins until each class arrives with its own issue; nothing makes them.
class FileStoreW {};
class MsgStoreW {};
class StructureStoreW {};
class ValEngineClassW : public ArgsClass {};

void SeamDeleter::operator()(FileStoreW *p) const { delete p; }
void SeamDeleter::operator()(MsgStoreW *p) const { delete p; }
void SeamDeleter::operator()(StructureStoreW *p) const { delete p; }
void SeamDeleter::operator()(ValEngineClassW *p) const { delete p; }

int countMessages(const MsgStoreW *, int)
{
    return 0;
}

ArgsClass *engineArgs(ValEngineClassW *engine)
{
    return engine;
}
