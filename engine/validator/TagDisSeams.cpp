// Stand-ins until the reference checks and the CSS checker exist; each
// replaces its own function here.
#include "engine/validator/TagDisSeams.h"

bool decodeEntityCallback(void *, const char16_t *, size_t)
{
    return true;
}

void setTagDisStyleSsg(TagDisArrayW &) {}
