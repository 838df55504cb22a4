#include "util/TipFormPosition.h"

#include "util/StrStoreExW.h"

StrStoreExW &tipFormPosition()
{
    static StrStoreExW position;
    return position;
}
