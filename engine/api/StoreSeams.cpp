#include "engine/api/StoreSeams.h"

#include "engine/api/ArgsClass.h"
#include "platform/Exception.h"

// Stand-ins until each class arrives with its own issue; nothing makes them.
class MsgStoreW {};
class StructureStoreW {};
class ValEngineClassW : public ArgsClass {};
class TValOptionsForm {};

void SeamDeleter::operator()(MsgStoreW *p) const { delete p; }
void SeamDeleter::operator()(StructureStoreW *p) const { delete p; }
void SeamDeleter::operator()(ValEngineClassW *p) const { delete p; }

int countMessages(const MsgStoreW *, int)
{
    return 0;
}

bool readMessage(const MsgStoreW *, int, MessageFields &)
{
    return false;
}

void setMessageLine(MsgStoreW *, int, int)
{
    throw Exception(u"MsgStoreW::SetMessageLine(): msgptr is NULL");
}

int tagCountEntries(const StructureStoreW *)
{
    return 0;
}

bool readTagCount(const StructureStoreW *, int, TagCountEntry &)
{
    return false;
}

int structureLineField(const StructureStoreW *, int, int)
{
    return -1;
}

void minimizeResultStores(MsgStoreW *, StructureStoreW *) {}

ArgsClass *engineArgs(ValEngineClassW *engine)
{
    return engine;
}

void produceEngineResults(ValEngineClassW *) {}

void produceEngineStructure(ValEngineClassW *) {}

SymbolValueStoreW *engineSymbols(ValEngineClassW *)
{
    return nullptr;
}

// No typeface lists yet: every name is unknown.
bool isKnownTypeface(const char16_t *)
{
    return false;
}

void closeOptionsDialog(TValOptionsForm *dialog)
{
    delete dialog;
}
