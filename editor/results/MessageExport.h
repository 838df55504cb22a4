// The messages of a document as text for the clipboard: one message with
// its number, kind, line, character and text, and the export of all of
// them under a header that names the document and the program.
#pragma once

#include "util/StrStoreW.h"

class MessageList;
class msginfoclass;

// index >= 0: "N. " before the kind and a blank line after; -1: the kind
// first and one line end after. No message: empty.
void FormatMessageText(const msginfoclass *message, StrStoreW &out, int index);
// The header for the document's name (its path or address), then every
// message numbered from 1; lines end with CR LF.
StrStoreW ExportMessages(const char16_t *documentName, const MessageList &messages);
