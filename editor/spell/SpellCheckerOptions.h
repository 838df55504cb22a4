// The spelling service routine the editor offers the engine library (and
// calls itself): single words against the main window's spell checker, the
// checker's options dialog, and a word parser that hands out the words of
// a text one at a time with counts of what lay between them. The parser is
// process-wide, made by the first parse request and freed by operation 16
// at exit. User-interface thread only.
#pragma once

#include <cstdint>

class TZELQEForm;

// Operations of SpellCheckerOptions.
enum : int {
    SpellServiceAccepts = 1,
    SpellServiceOptionsDialog = 2,
    SpellServiceIgnores = 4,
    SpellServiceParse = 8,
    SpellServiceFreeParser = 16,
    SpellServiceNextWord = 32,
    // With SpellServiceParse: count the characters between the words.
    SpellServiceCountCharacters = 64,
    SpellServiceNonLetters = 128,
    SpellServicePreviousHyphens = 256,
};

// 1 accepts: 1 when the word is right (0 without a checker). 2 the options
// dialog: 0. 4: 1 when the checker passes the word over. 8 (or 72, which
// also counts): starts parsing the text, 0. 16: frees the parser, 0. 32:
// the next word as a null-terminated text owned by the parser (empty at
// the end). 128: the characters other than letters and blanks since the
// last word was taken. 256: the hyphens and underscores that joined the
// previous word to the one before it. Anything else: 0.
intptr_t SpellCheckerOptions(const char16_t *text, int operation);

// "S&pelling Options...": the options dialog, with the editor's live
// spelling setting going in and coming back out as the user left it.
void OptionsSpellCheckerClick(TZELQEForm &form);
