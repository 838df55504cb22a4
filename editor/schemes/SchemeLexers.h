// The syntax schemes as QScintilla's lexers. A view showing a document gets
// the lexer of the document's syntax scheme, each view its own (made on
// first use, a child of the view), coloured from the schemes: the colour
// scheme "default" gives each kind of text its look, the syntax scheme
// which of the lexer's styles are which kind and its keyword lists; all
// in the editor font on the editor background. The document's file type
// gives the characters that separate words (set after the lexer, which
// sets its own). No lexer while syntax highlighting is off (the Options
// menu's switch or the file type's), for plain text and for schemes
// without one (Rexx).
#pragma once

#include <QByteArray>
#include <QString>

class EditDocument;
class QObject;
class QsciLexer;
class QsciScintilla;
class SchemeCollections;
class parserclass;
class prgconfigclass;

// The lexer of a lexer name ("html", "cpp", "vb", ...); null for none.
QsciLexer *MakeSchemeLexer(const QString &lexerName, QObject *owner);
// The lexer name of a built-in scheme name, for a scheme whose file gave
// none; empty for none.
QString DefaultLexerName(const QString &schemeName);

// Shows the scheme of that name in the view (an empty name: none) with the
// collections' schemes (null: the lexers' own colours), switched off when
// the entry's highlighting is; the delimiters separate words.
void ApplySyntaxScheme(QsciScintilla &view, const QString &schemeName, const parserclass *entry,
                       const QString &delimiters, const SchemeCollections *collections,
                       const prgconfigclass &options);
// The document's schemes and word separators in a view of the main window.
// A view that shows the scheme already is left alone until the schemes'
// look changes (SchemeLookChanged).
void ApplySchemeLexer(QsciScintilla &view, const EditDocument &document, const prgconfigclass &options);
// After the editor font, colours or file types changed: the next
// ApplySchemeLexer colours the lexers again.
void SchemeLookChanged();
// Scintilla's word characters: every visible ASCII character but the
// delimiters.
QByteArray WordCharacters(const QString &delimiters);
