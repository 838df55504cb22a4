// Find Matching Tag as a walk over lines: from the tag at a caret to the
// start tag or end tag that pairs with it by name (ignoring case) and
// depth, with the status text the command shows. No widgets: the command
// reads the view's lines, calls this and moves the caret.
#pragma once

#include "editor/search/JXFindTagClass.h"

#include <string>

struct MatchingTagResult {
    bool found = false;
    std::u16string message;
    // Where the matching tag's name starts.
    int line = -1;
    int column = -1;
};

MatchingTagResult FindMatchingTag(const TagScanLines &lines, int line, int column);
