#include "engine/validator/TagStyleAttribute.h"

#include "engine/css/StyleCheckerW.h"
#include "engine/model/TagDisArrayW.h"
#include "engine/model/TagDisEngineW.h"
#include "util/ExceptionSite.h"

void setTagDisStyleSsg(TagDisArrayW &tags)
{
    TagDisEngineW *owner = tags.getOwner();
    setTagDisStyleSsg(tags, owner ? owner->tagStyleChecker() : nullptr);
}

void setTagDisStyleSsg(TagDisArrayW &tags, StyleCheckerW *checker)
{
    try {
        if (tags.styleGroup || !checker)
            return;
        const int index = findStringNoCase(tags, u"style", 1);
        TagDisClassW *attribute = index >= 1 ? tags.storedRecord(index) : nullptr;
        const TagDisClassW *name = tags.storedRecord(0);
        if (!attribute || !name)
            return;
        // The browser reads the style text with its references decoded:
        // "font-family: &quot;A B&quot;" names one font. The decoded value
        // keeps the places of the written characters.
        tags.styleGroup = checker->checkStyleAttribute(*name, attribute->decodedValue());
    } catch (...) {
        rethrowAtSite(u"2011041106) in setTagDisStyleSsg(");
    }
}
