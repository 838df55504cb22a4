/*
 * Chooses, creates and colours the QScintilla lexer of a view. ApplySchemeLexer starts from a
 * document: it compares a key stored on the view with the wanted one and, when they differ, finds
 * the file type entry and calls ApplySyntaxScheme. That function gets the view's lexer for the
 * scheme, colours and installs it, then sends the keyword lists and word characters, which have to
 * come after the installation. SchemeLookChanged raises a shared counter that is part of the key,
 * which makes the keys on all views stale at once.
 */
#include "editor/schemes/SchemeLexers.h"

#include "editor/document/DocumentText.h"
#include "editor/document/fileinfoclass.h"
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/SchemeCollections.h"
#include "editor/schemes/VBLexer.h"
#include "editor/schemes/parserclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
#include "editor/program/MainWindowLink.h"
#include "util/ui/WindowsColor.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerlua.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexertcl.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qsciscintilla.h>

namespace {

// The options' switch of syntax highlighting (the Options menu's).
constexpr uint32_t kSyntaxHighlightingOption = 0x200000;
// The dynamic property on the view that holds the key of the scheme it was last given.
constexpr char kShownScheme[] = "zelSyntaxScheme";
// Counts the changes of the schemes' look, so that views colour again.
int lookGeneration = 0;

struct DefaultLexer {
    const char *scheme;
    const char *lexer;
};
// Used when no syntax scheme of that name is loaded. Several schemes may share a lexer, as HTML
// and PHP do.
const DefaultLexer kDefaultLexers[] = {
    {"HTML", "html"}, {"PHP", "html"},  {"JavaScript", "javascript"}, {"VB", "vb"},      {"CSS", "css"},
    {"C", "cpp"},     {"CPP", "cpp"},   {"DELPHI", "pascal"},         {"DFM", "pascal"}, {"Lua", "lua"},
    {"Perl", "perl"}, {"Python", "python"}, {"SQL", "sql"},           {"TCL", "tcl"},    {"XML", "xml"},
};

// Family and size are always the editor font's. A style sets all three switches, so a bold editor
// font turns regular for a class without bold; without a style the font stays as it is.
QFont styledFont(const QFont &base, const SchemeStyle *style)
{
    QFont font = base;
    if (style) {
        font.setBold(style->bold);
        font.setItalic(style->italic);
        font.setUnderline(style->underline);
    }
    return font;
}

// Values for the whole lexer come first (style -1 means every style), then the scheme's styles on
// top; in the reverse order the general values would wipe out the particular ones.
void colourLexer(QsciLexer &lexer, const SyntaxScheme *syntax, const ColourScheme *colours,
                 const prgconfigclass &options)
{
    const QColor paper = colorFromWindowsColor(options.backgroundColor);
    const QColor ink = colorFromWindowsColor(options.fontColor);
    lexer.setDefaultFont(options.editorFont);
    lexer.setFont(options.editorFont, -1);
    lexer.setDefaultPaper(paper);
    lexer.setPaper(paper, -1);
    lexer.setDefaultColor(ink);
    // The lexer's plain text is in the editor's font colour.
    lexer.setColor(ink, 0);
    // Without a syntax scheme the lexer's own colours stay, on the editor's paper and in the
    // editor font.
    if (!syntax)
        return;
    // A style number listed twice takes the look of its last entry.
    for (const auto &[number, kind] : syntax->styles) {
        const SchemeStyle *style = nullptr;
        if (colours) {
            auto found = colours->classes.constFind(kind);
            if (found != colours->classes.constEnd())
                style = &*found;
        }
        // A kind the colour scheme does not know, or one without this attribute, falls back to the
        // editor's colours. A "tag" with only a colour thus keeps the editor's background.
        lexer.setColor(style && style->color ? *style->color : ink, number);
        lexer.setPaper(style && style->background ? *style->background : paper, number);
        lexer.setFont(styledFont(options.editorFont, style), number);
    }
}

// The view's child objects serve as the cache, keyed by the scheme name in lower case. The key is
// not the lexer name, so HTML and PHP get separate lexer objects, each with its own colours. A
// view that returns to an earlier scheme finds its lexer again.
QsciLexer *lexerOfView(QsciScintilla &view, const QString &schemeName, const QString &lexerName)
{
    const QString key = schemeName.toLower();
    if (auto *lexer = view.findChild<QsciLexer *>(key, Qt::FindDirectChildrenOnly))
        return lexer;
    QsciLexer *lexer = MakeSchemeLexer(lexerName, &view);
    if (lexer)
        lexer->setObjectName(key);
    return lexer;
}

}

// The owner becomes the QObject parent and deletes the lexer along with itself.
QsciLexer *MakeSchemeLexer(const QString &lexerName, QObject *owner)
{
    const QString n = lexerName.toLower();
    if (n == QLatin1String("html"))
        return new QsciLexerHTML(owner);
    if (n == QLatin1String("xml"))
        return new QsciLexerXML(owner);
    if (n == QLatin1String("css"))
        return new QsciLexerCSS(owner);
    if (n == QLatin1String("javascript"))
        return new QsciLexerJavaScript(owner);
    if (n == QLatin1String("cpp"))
        return new QsciLexerCPP(owner);
    if (n == QLatin1String("pascal"))
        return new QsciLexerPascal(owner);
    if (n == QLatin1String("lua"))
        return new QsciLexerLua(owner);
    if (n == QLatin1String("perl"))
        return new QsciLexerPerl(owner);
    if (n == QLatin1String("python"))
        return new QsciLexerPython(owner);
    if (n == QLatin1String("sql"))
        return new QsciLexerSQL(owner);
    if (n == QLatin1String("tcl"))
        return new QsciLexerTCL(owner);
    if (n == QLatin1String("vb"))
        return new VBLexer(owner);
    return nullptr;
}

QString DefaultLexerName(const QString &schemeName)
{
    for (const DefaultLexer &d : kDefaultLexers)
        if (schemeName.compare(QLatin1String(d.scheme), Qt::CaseInsensitive) == 0)
            return QLatin1String(d.lexer);
    return QString();
}

// Runs from ! to ~, so the space is never a word character. With the default delimiters "a-b" is
// two words but "file.txt" is one, as the dot is not among them.
QByteArray WordCharacters(const QString &delimiters)
{
    QByteArray chars;
    for (char c = '!'; c <= '~'; ++c)
        if (!delimiters.contains(QLatin1Char(c)))
            chars.append(c);
    return chars;
}

void ApplySyntaxScheme(QsciScintilla &view, const QString &schemeName, const parserclass *entry,
                       const QString &delimiters, const SchemeCollections *collections,
                       const prgconfigclass &options)
{
    const SyntaxScheme *syntax = collections && !schemeName.isEmpty() ? collections->syntaxScheme(schemeName) : nullptr;
    const ColourScheme *colours = collections ? collections->colourScheme(QStringLiteral("default")) : nullptr;
    // A null entry counts as highlighting switched on; only an entry with its bit cleared turns it
    // off here.
    const bool highlighting = !schemeName.isEmpty() && (options.optionFlags & kSyntaxHighlightingOption) &&
                              (!entry || entry->highlighting());
    // A loaded syntax scheme decides alone: if its lexer name is empty there is no lexer, and the
    // built-in table is not asked.
    const QString lexerName = syntax ? syntax->lexer : DefaultLexerName(schemeName);
    QsciLexer *lexer = highlighting ? lexerOfView(view, schemeName, lexerName) : nullptr;
    if (lexer)
        colourLexer(*lexer, syntax, colours, options);
    if (view.lexer() != lexer)
        view.setLexer(lexer);
    // Comes after setLexer, which loads the lexer's own keyword lists; a set the scheme does not
    // name keeps those. Scintilla counts from 0, so set 1 goes to list 0.
    if (lexer && syntax)
        for (const auto &[set, words] : syntax->keywords)
            view.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, uintptr_t(set - 1), words.constData());
    if (lexer)
        view.recolor();
    else
        // Without a lexer the view's own font and colours come back.
        SetViewFont(&view, DocumentViewFont, options);
    view.SendScintilla(QsciScintillaBase::SCI_SETWORDCHARS, uintptr_t(0), WordCharacters(delimiters).constData());
}

// Touches no view itself. A view that stored "HTML#3" no longer matches once the counter is 4, and
// is coloured again at its next ApplySchemeLexer.
void SchemeLookChanged()
{
    ++lookGeneration;
}

void ApplySchemeLexer(QsciScintilla &view, const EditDocument &document, const prgconfigclass &options)
{
    const QString shown = QStringLiteral("%1#%2").arg(document.syntaxScheme).arg(lookGeneration);
    // The tag must be null or point to a fileinfoclass, as the cast checks nothing. Null gives the
    // default delimiters.
    const auto *owner = static_cast<const fileinfoclass *>(document.tag);
    const QString delimiters =
        owner ? owner->Text().wordSeparators : QString::fromUtf16(parserclass::kDefaultDelimiters);
    // The key alone is not enough: the view must also have a lexer exactly when the scheme has a
    // name. A named scheme shown without a lexer therefore takes the full path on every call.
    if (view.property(kShownScheme).toString() == shown && (view.lexer() != nullptr) == !document.syntaxScheme.isEmpty()) {
        // Sent even when nothing else changes, because two documents of one scheme can have
        // different separators.
        view.SendScintilla(QsciScintillaBase::SCI_SETWORDCHARS, uintptr_t(0), WordCharacters(delimiters).constData());
        return;
    }
    view.setProperty(kShownScheme, shown);
    const parserclass *entry =
        document.syntaxScheme.isEmpty()
            ? nullptr
            : FindParser(&FileTypeTable(), FindBySchemeName, 0,
                         reinterpret_cast<const char16_t *>(document.syntaxScheme.utf16()));
    // Without a main window there are no collections, and the built-in table chooses the lexer.
    MainWindowLink *main = MainWindow();
    ApplySyntaxScheme(view, document.syntaxScheme, entry, delimiters, main ? SchemesOf(main->window()) : nullptr,
                      options);
}
