/*
 * Gives a view the lexer that fits the syntax scheme of the document it shows, and styles the
 * message indicator. ApplySchemeLexer compares the scheme with the one noted in a property on the
 * view and does nothing while both still agree. Otherwise it looks among the view's children for a
 * lexer of that scheme, lets makeLexer build one if there is none, restyles it from the options
 * and installs it.
 */
#include "editor/tabs/SchemeLexer.h"

#include "editor/document/DocumentText.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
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

#include <QColor>

namespace {

constexpr char kLexerScheme[] = "zelLexerScheme";

// Matches without regard to case, so "lua" and "LUA" give the same class. The owner becomes the Qt
// parent and deletes the lexer. Null means that the scheme has no lexer here.
QsciLexer *makeLexer(const QString &scheme, QObject *owner)
{
    const QString s = scheme.toUpper();
    if (s == QLatin1String("HTML") || s == QLatin1String("PHP"))
        return new QsciLexerHTML(owner);
    if (s == QLatin1String("CSS"))
        return new QsciLexerCSS(owner);
    if (s == QLatin1String("JAVASCRIPT"))
        return new QsciLexerJavaScript(owner);
    if (s == QLatin1String("C") || s == QLatin1String("CPP"))
        return new QsciLexerCPP(owner);
    if (s == QLatin1String("DELPHI"))
        return new QsciLexerPascal(owner);
    if (s == QLatin1String("LUA"))
        return new QsciLexerLua(owner);
    if (s == QLatin1String("PERL"))
        return new QsciLexerPerl(owner);
    if (s == QLatin1String("PYTHON"))
        return new QsciLexerPython(owner);
    if (s == QLatin1String("SQL"))
        return new QsciLexerSQL(owner);
    if (s == QLatin1String("TCL"))
        return new QsciLexerTCL(owner);
    if (s == QLatin1String("XML"))
        return new QsciLexerXML(owner);
    return nullptr;
}

}

void ApplySchemeLexer(QsciScintilla &view, const EditDocument &document, const prgconfigclass &options)
{
    const QString scheme = document.syntaxScheme;
    // The name alone is not enough: a scheme unknown to makeLexer is noted too but leaves no
    // lexer, so its name matches while this test fails, and the view font is set again below.
    if (view.property(kLexerScheme).toString() == scheme && (view.lexer() != nullptr) == !scheme.isEmpty())
        return;
    view.setProperty(kLexerScheme, scheme);
    QsciLexer *lexer = scheme.isEmpty() ? nullptr : view.findChild<QsciLexer *>(scheme, Qt::FindDirectChildrenOnly);
    if (!lexer && !scheme.isEmpty()) {
        lexer = makeLexer(scheme, &view);
        // The object name is the key by which findChild above finds this lexer the next time the
        // scheme is shown.
        if (lexer)
            lexer->setObjectName(scheme);
    }
    if (lexer) {
        const QColor paper = colorFromWindowsColor(options.backgroundColor);
        lexer->setDefaultFont(options.editorFont);
        // Style -1 means all styles, so font and paper become uniform. The text colour is set as a
        // default only, which leaves the lexer's own style colours in place.
        lexer->setFont(options.editorFont, -1);
        lexer->setDefaultPaper(paper);
        lexer->setPaper(paper, -1);
        lexer->setDefaultColor(colorFromWindowsColor(options.fontColor));
    }
    view.setLexer(lexer);
    // Without a lexer the view's own font and colours come back.
    if (!lexer)
        SetViewFont(&view, DocumentViewFont, options);
}

void DefineMessageHighlight(QsciScintilla &view)
{
    view.indicatorDefine(QsciScintilla::StraightBoxIndicator, kMessageHighlightIndicator);
    view.setIndicatorForegroundColor(QColor(0, 120, 215, 90), kMessageHighlightIndicator);
    view.setIndicatorDrawUnder(true, kMessageHighlightIndicator);
}
