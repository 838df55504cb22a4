// The element names whose end tag the editor types after a start tag's ">"
// (the automatic end tags): elements that have content, never the empty
// ones (br, hr, img, input, meta, link). One entry (etcclass) per name, in
// the program's end-tag list (volatileclass::endTagNames), which owns them
// through its deleter; filled when the main window is built.
#pragma once

#include "util/StrStoreW.h"

class PointerArrayManagerW;

class etcclass {
public:
    explicit etcclass(const char16_t *elementName) : name(elementName) {}
    StrStoreW name;
};

// Sets the list's deleter, empties it and adds the names in their order.
void InitElementNames(PointerArrayManagerW &list);
// The first entry equal to the name ignoring case; null for none or a null
// name.
etcclass *FindElementName(const PointerArrayManagerW &list, const char16_t *name);
