// Loading a file into an edit document for the document object, keeping
// the active view's place in it; the document object's own loading, saving
// and reloading are its members (fileinfoclass.h, DocumentFiles.cpp).
#pragma once

#include "util/StrStoreW.h"

class DocumentText;

// -2 without a text, -3 when the file does not exist, -1 when it could not
// be read (the reason in error), else 0. A negative code page: the one the
// file's byte-order mark or declared charset gives, else 0.
int LoadFileIntoDocument(const char16_t *path, DocumentText *text, int codePage, StrStoreW &error);
