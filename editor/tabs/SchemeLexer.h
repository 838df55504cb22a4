// The syntax schemes of the file types as QScintilla's lexers: a view that
// shows a document gets the lexer of the document's syntax scheme (none
// for plain text and for schemes without one), in the editor font and
// background of the options, and the look of the message highlight. The
// lexers belong to the view (one per scheme, made on first use).
#pragma once

class EditDocument;
class QsciScintilla;
class prgconfigclass;

void ApplySchemeLexer(QsciScintilla &view, const EditDocument &document, const prgconfigclass &options);
// The indicator that marks a message's characters: a box around them.
void DefineMessageHighlight(QsciScintilla &view);
