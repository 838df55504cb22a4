#include "engine/api/StoreSeams.h"

#include "engine/api/ArgsClass.h"

// Stand-ins until each class arrives with its own issue; nothing makes them.
class CfgStoreW {};
class FileStoreW {};
class MsgStoreW {};
class StructureStoreW {};
class ValEngineClassW : public ArgsClass {};
class TValOptionsForm {};

void SeamDeleter::operator()(CfgStoreW *p) const { delete p; }
void SeamDeleter::operator()(FileStoreW *p) const { delete p; }
void SeamDeleter::operator()(MsgStoreW *p) const { delete p; }
void SeamDeleter::operator()(StructureStoreW *p) const { delete p; }
void SeamDeleter::operator()(ValEngineClassW *p) const { delete p; }

SeamPtr<CfgStoreW> makeCfgStore(RecordCompare, ErrorStoreW *)
{
    return nullptr;
}

int countMessages(const MsgStoreW *, int)
{
    return 0;
}

ArgsClass *engineArgs(ValEngineClassW *engine)
{
    return engine;
}

void closeOptionsDialog(TValOptionsForm *dialog)
{
    delete dialog;
}

int loadConfigurationFile(intptr_t, int, int)
{
    return -1;
}

int recordPosition(const CfgStoreW *, int, int number)
{
    return number;
}
