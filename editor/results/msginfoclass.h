// msginfoclass: one message of a document's validation result as the
// editor keeps it: its kind and kind name, line (1-based) and column, the
// length of the text it is about, its number in the result, its category
// bits, its text, the results list's icon, and the number of the position
// marker that follows its place through edits. Owned by the document's
// message list (MessageList); it removes its marker from the document's
// text when it goes.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

class DocumentText;
class fileinfoclass;

// Message kinds as the engine numbers them.
enum MessageKind : int {
    ErrorMessageKind = 1,
    WarningMessageKind = 2,
    CommentMessageKind = 3,
    PlainMessageKind = 4,
};

class msginfoclass {
public:
    msginfoclass() = default;
    ~msginfoclass();
    msginfoclass(const msginfoclass &) = delete;
    msginfoclass &operator=(const msginfoclass &) = delete;

    // The line in decimal, or empty for a line not above 0.
    void rebuildLineText();

    int column = -1;
    int length = -1;
    int sequence = -1;
    int markerNumber = -1;
    StrStoreW text;
    int kind = -1;
    int line = -1;
    // 0 error, 1 warning, 2 message, 3 comment.
    int icon = -1;
    uint8_t listed = 0;
    StrStoreW kindName;
    StrStoreW lineText;
    // Not owned.
    fileinfoclass *document = nullptr;
    // Where its marker is; not owned.
    DocumentText *markers = nullptr;
    int category = 0;
};
