// The document pass's services until the token loop and the tag dissection
// exist: no tag is dissected and no program runs.
#include "engine/validator/ValEngineClassW.h"

#include "platform/CharClass.h"

bool ValEngineClassW::dissectTag(int, int)
{
    return true;
}

void ValEngineClassW::runTagPrograms(int) {}

bool ValEngineClassW::hasUppercaseOutsideMarkers(const char16_t *name)
{
    for (; name && *name; ++name)
        if (*name >= u'A' && *name <= u'Z')
            return true;
    return false;
}

void ValEngineClassW::removeServerSideMarkers(StrStoreW &) {}

bool ValEngineClassW::hasServerSideMarker(const StrStoreW &text, int mode) const
{
    return const_cast<ValEngineClassW *>(this)->hasServerSideMarker(text.getString(), mode);
}
