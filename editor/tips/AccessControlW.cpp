/*
 * Seeds the C random generator on construction and saves ACTipFlags on destruction if a registry
 * is linked.
 */
#include "editor/tips/AccessControlW.h"

#include "editor/tips/StartupTips.h"

#include <cstdlib>
#include <ctime>

namespace editor {

AccessControlW::AccessControlW() : configurationVersion(u"NA")
{
    std::srand(unsigned(std::time(nullptr)));
}

AccessControlW::~AccessControlW()
{
    if (registry)
        saveACTipFlags(registry);
}

}
