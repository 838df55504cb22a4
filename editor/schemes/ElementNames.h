// The HTML element names the automatic typing of end tags knows: elements
// that have an end tag (no empty elements such as br or img). The list is
// the run-time state's (volatileclass::endTagNames), which owns its
// entries.
#pragma once

#include "util/StrStoreW.h"

class PointerArrayManagerW;

class etcclass {
public:
    StrStoreW name;
};

// Empties the list and adds the 111 names in their fixed order.
void InitElementNames(PointerArrayManagerW *list);
// The first entry equal to the name ignoring case; null for none.
etcclass *FindElementName(const PointerArrayManagerW *list, const char16_t *name);
