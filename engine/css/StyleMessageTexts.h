// The CSS checker's texts in one table: the wording of its numbered errors
// and warnings (which the engine's printers file under the number) and of its
// notes, found by their key (the first-use counter they raise) or, for notes
// filed every time, by a name of their own. A text may hold {T1} and {T2},
// which composeStyleText fills.
#pragma once

class StrStoreW;

// Null when the number is not one of the checker's.
const char16_t *findStyleMessageText(int number);
// Null when the key or name has no text of its own. A key "css3" + property
// + "msg" that the table lacks answers the common text of the CSS3
// property note.
const char16_t *findStyleNoteText(const char16_t *key);
// The text with {T1} and {T2} replaced (null arguments: empty); inserted
// texts are not read again.
void composeStyleText(StrStoreW &out, const char16_t *text, const char16_t *t1, const char16_t *t2);
