// TagInsertion: the one way markup goes in at the caret. InsertTag puts a
// start text and an end text around the selection (or at the caret) as one
// undo step, with the case, line-break and caret rules of the Tags menu,
// the inserters and the date commands; InsertTextAtCaret types a text whose
// control characters act as editor commands; InsertAutoEndTag types the end
// tag of the element still open before the caret; EncloseSelectedLines and
// the two line tools rework the selected lines. Free functions over the
// main window's views; they keep no state.
#pragma once

#include <string>

class QsciScintilla;
class TZELQEForm;

// Flags of InsertTag.
enum : unsigned {
    InsertNewLine = 0x1,
    InsertKeepCase = 0x2,
    InsertBackspace = 0x4,
    InsertLeadingBlank = 0x80,
};

// Into the focused editor view; nothing without one, a message for a
// read-only document.
void InsertTag(TZELQEForm &form, const std::u16string &start, const std::u16string &end, unsigned flags);
// 2 without a view, 1 without text, else 0. Mode 0x80: a blank first when
// the character before the caret is not white space.
int InsertTextAtCaret(QsciScintilla *view, unsigned mode, const std::u16string &text);
// The current document starts with an XHTML doctype (kind 1 only).
bool IsCurrentDocumentXhtml(TZELQEForm &form, int kind = 1);
// Mode 0 from the menu, 1 after "</" was typed.
void InsertAutoEndTag(TZELQEForm &form, int mode);
// Mode 0 encloses each selected non-empty line in the element; mode 1 ends
// each with the element as an empty tag.
void EncloseSelectedLines(TZELQEForm &form, const std::u16string &element, int mode);
void RemoveSelectedLineBreaks(TZELQEForm &form);
void RemoveExtraBlankLines(TZELQEForm &form);

// The texts of the line tools, for a selection and the document's line
// break; changed receives how many lines (or replacements) were affected.
std::u16string EncloseLinesText(const std::u16string &selected, const std::u16string &element, int mode, bool xhtml,
                                const std::u16string &lineBreak, int &changed, int &lines);
std::u16string RemoveLineBreaksText(const std::u16string &selected, const std::u16string &lineBreak, int &removed);
std::u16string RemoveExtraBlankLinesText(const std::u16string &selected, const std::u16string &lineBreak,
                                         int &removed);
