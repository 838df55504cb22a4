// TagRemoverState: strips markup tags and comments from a document line by
// line, carrying an open tag, comment or quoted attribute value from one line
// into the next. The remove-tags text job keeps one for a whole document.
#pragma once

class StrStoreW;

struct TagRemoverState {
    TagRemoverState();
    void init();

    // Removes the tags and comments of the line in place. The walk starts at
    // the cursor when it points into the line, else at the line's start; a
    // tag or comment still open at the end is cut off and carried over.
    void removeTags(StrStoreW &line);

    bool inQuotes;
    bool inComment;
    // At least one tag or comment was removed.
    bool removed;
    // Where the open tag or comment began; null when none is open.
    const char16_t *openTag;
    // The quote that opened the value; 'x' when none.
    char16_t quoteChar;
    const char16_t *cursor;
};
