// The words of a text that spelling looks at. In HTML the markup is left
// out: tags with their attributes, comments, the content of script and
// style elements, and character references; in any text, addresses (with
// "://", "@" or a leading "www.") and words with digits or underscores.
// Apostrophes inside a word belong to it ("don't"). Pure functions.
#pragma once

#include <string_view>
#include <vector>

struct SpellWord {
    // In UTF-16 units of the text.
    int start = 0;
    int length = 0;
};

// Where the text starts: inside a tag or not (for a part of a document).
struct SpellParseState {
    bool inTag = false;
};

std::vector<SpellWord> FindSpellWords(std::u16string_view text, bool html, SpellParseState state = {});
