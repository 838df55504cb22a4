/*
 * Fills, shrinks and frees one property record; the two free functions let a list of untyped
 * pointers do the last two.
 */
#include "engine/model/MsgStoreCSSClass.h"

MsgStoreCSSClass::~MsgStoreCSSClass() = default;

void MsgStoreCSSClass::appendDescription(const char16_t *text)
{
    if (!text)
        return;
    if (!description)
        description = std::make_unique<StrStoreW>();
    description->appendString(text);
}

void MsgStoreCSSClass::minimizeMemory()
{
    name.minimizeMemory();
    css21Syntax.minimizeMemory();
    css3Syntax.minimizeMemory();
    if (description)
        description->minimizeMemory();
    if (note)
        note->minimizeMemory();
}

bool deleteCSSProperty(void *item)
{
    // The cast restores the type, so that the destructor frees the strings too.
    delete static_cast<MsgStoreCSSClass *>(item);
    return true;
}

void shrinkCSSProperty(void *item)
{
    static_cast<MsgStoreCSSClass *>(item)->minimizeMemory();
}
