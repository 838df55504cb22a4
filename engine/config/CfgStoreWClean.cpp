// Cleaning a configuration: removing records of undefined categories and
// attributes and value types nothing refers to, after asking the user.
#include "engine/config/CfgStoreW.h"

#include "platform/DialogService.h"
#include "platform/FormatW.h"
#include "util/TaskDialog.h"

namespace {

const char16_t kCleanQuestion[] =
    u"This function will remove all nonbuilt-in tag names, attributes, attribute values, and entities that are "
    u"assigned to an undefined category. It will also remove all nonbuilt-in attributes and attribute values that "
    u"are not assigned to any tag name or attribute.\n\nThis function is useful when you wish to permanently remove "
    u"a category from the configuration and then minimize the configuration's size and maximize its performance by "
    u"eliminating unnecessary entries.\n\nAre you sure you wish to clean the configuration?";

}

int CfgStoreW::Clean(intptr_t parentWindow)
{
    if (ShowTaskDialog(parentWindow, kCleanQuestion, u"ZEL Tagwarden: Clean Configuration?",
                       MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND, u"Clean configuration?", nullptr) != IDYES)
        return 0;

    int deleted[5];
    for (int t = 0; t < 5; ++t)
        deleted[t] = DeleteUndefinedCats(t);

    bool failed = false;
    IntStoreW unused;
    CollectUnusedAttributes(unused);
    for (unsigned i = 0; i < unused.getCount() && !failed; ++i) {
        int type = GetType(CFG_TABLE_ATTRIBUTES, 0, unused[i]);
        if (type != CFG_TYPE_USER && type < CFG_ATTRIBUTE_GROUP)
            continue;
        if (DeleteTag(CFG_TABLE_ATTRIBUTES, 0, unused[i]))
            ++deleted[CFG_TABLE_ATTRIBUTES];
        else
            failed = true;
    }
    if (!failed) {
        CollectUnusedValueTypes(unused);
        for (unsigned i = 0; i < unused.getCount() && !failed; ++i) {
            if (GetType(CFG_TABLE_VALUE_TYPES, 0, unused[i]) != CFG_TYPE_USER)
                continue;
            if (DeleteTag(CFG_TABLE_VALUE_TYPES, 0, unused[i]))
                ++deleted[CFG_TABLE_VALUE_TYPES];
            else
                failed = true;
        }
    }

    if (failed) {
        ShowTaskDialog(parentWindow, u"A serious error has occurred and the cleaning has failed.",
                       u"ZEL Tagwarden: Cleaning Results", MB_OK | MB_ICONERROR, u"Error!", nullptr);
        return 0;
    }
    std::u16string counts = formatW(u"%d tag names deleted, %d attributes deleted, %d attribute values deleted, "
                                    u"and %d entities deleted.",
                                    {deleted[0], deleted[1], deleted[2], deleted[4]});
    ShowTaskDialog(parentWindow, counts.c_str(), u"ZEL Tagwarden: Cleaning Results", MB_OK | MB_ICONINFORMATION,
                   u"Success!", nullptr);
    return 1;
}
