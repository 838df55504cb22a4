// The configuration's program text as the store sees it: the index of its
// function definitions, and the load hook that runs after every load.
#include "engine/config/CfgStoreW.h"

#include "platform/DialogService.h"
#include "util/TaskDialog.h"

#include <string>

void CfgStoreW::IndexProgramFunctions()
{
    // An error of an earlier text would otherwise stop indexing for good.
    ownErrors_ = ErrorStoreW();
    functions_ = programs_ ? programs_->indexFunctions(strings_[5], &ownErrors_) : std::vector<ProgramFunctionEntry>();
}

int CfgStoreW::FindProgramFunction(const char16_t *name) const
{
    return findProgramFunctionEntry(functions_, name);
}

void CfgStoreW::runLoadHook(int handle)
{
    if (!programs_)
        return;
    const std::u16string failure = programs_->runLoadProgram(*this, handle);
    // What the load program set is part of the configuration compiled.
    programs_->compilePrograms(*this);
    if (failure.empty())
        return;
    std::u16string message = u"An error occurred running the onConfigLoad() function for the configuration being "
                          u"loaded:\n\n" + failure;
    ShowTaskDialog(0, message.c_str(), u"ZEL Tagwarden: Error", MB_OK | MB_ICONERROR, u"Error!", nullptr);
}

TagStoreW *CfgStoreW::recordByNumber(int table, int number) const
{
    if (table < 0 || table >= kTables || number < 0 || unsigned(number) >= numberIndex_[size_t(table)].getCount())
        return nullptr;
    return record(table, 0, number);
}

void CfgStoreW::addLoadTimeCategory(int number)
{
    if (!loadTimeCategories_.contains(number))
        loadTimeCategories_.addInt(number);
}

int CfgStoreW::valueTypeSlot(int number, int slot) const
{
    const TagStoreW *r = recordByNumber(CFG_TABLE_VALUE_TYPES, number);
    return r ? r->GetSlot(slot) : -1;
}

bool CfgStoreW::setValueTypeSlot(int number, int slot, int value)
{
    TagStoreW *r = recordByNumber(CFG_TABLE_VALUE_TYPES, number);
    if (!r || slot < 0 || slot >= TagStoreW::kSlots)
        return false;
    if (value < 0) {
        // Unset again: what a run's change gives back to a slot it set.
        if (unsigned(slot) < r->slots.getCount())
            r->slots[unsigned(slot)] = -1;
        return true;
    }
    return SetSlot(CFG_TABLE_VALUE_TYPES, 0, number, slot, value) != 0;
}

const StrStoreW *CfgStoreW::valueTypeProgram(int number) const
{
    const TagStoreW *r = recordByNumber(CFG_TABLE_VALUE_TYPES, number);
    return r ? &r->columns[0] : nullptr;
}

bool CfgStoreW::setValueTypeProgram(int number, const StrStoreW &text)
{
    return recordByNumber(CFG_TABLE_VALUE_TYPES, number) &&
           SetTagStringStore(CFG_TABLE_VALUE_TYPES, 0, number, 0, &text) != 0;
}
