/*
 * Describes Scintilla's vb lexer to QScintilla, which asks this class for the lexer's name, its
 * keywords and the name and default colour of each style. The style numbers are the ones
 * Scintilla's lexer writes into the text, so the enum's values must not be renumbered.
 */
#include "editor/schemes/VBLexer.h"

#include <QColor>

VBLexer::VBLexer(QObject *parent) : QsciLexer(parent) {}

const char *VBLexer::language() const
{
    return "VB";
}

// Scintilla finds its lexer by this exact name; language() is only the name for display.
const char *VBLexer::lexer() const
{
    return "vb";
}

// An empty description tells QScintilla that the style does not exist. Calls for all styles (-1),
// as in colourLexer, reach only the styles named here.
QString VBLexer::description(int style) const
{
    switch (style) {
    case Default: return QStringLiteral("Default");
    case Comment: return QStringLiteral("Comment");
    case Number: return QStringLiteral("Number");
    case Keyword: return QStringLiteral("Keyword");
    case String: return QStringLiteral("String");
    case Preprocessor: return QStringLiteral("Preprocessor");
    case Operator: return QStringLiteral("Operator");
    case Identifier: return QStringLiteral("Identifier");
    case Date: return QStringLiteral("Date");
    case UnclosedString: return QStringLiteral("Unclosed string");
    case Keyword2: return QStringLiteral("Keyword 2");
    case Keyword3: return QStringLiteral("Keyword 3");
    case Keyword4: return QStringLiteral("Keyword 4");
    default: return QString();
    }
}

// QScintilla counts sets from 1; null means the set has no words of its own.
const char *VBLexer::keywords(int set) const
{
    // Scintilla's vb lexer compares in lower case.
    if (set == 1)
        return "and as boolean byref byte byval call case class const currency date dim do double each else "
               "elseif empty end eqv erase error execute exit explicit false for function get global goto if imp "
               "in integer is let like long loop me mod new next not nothing null on option optional or "
               "preserve private property public randomize redim rem resume select set single static step "
               "string sub then to true type until variant wend while with xor";
    return nullptr;
}

// Styles without a case of their own, such as dates and operators, take the base class's default
// colour.
QColor VBLexer::defaultColor(int style) const
{
    switch (style) {
    case Comment: return QColor(0x00, 0x7f, 0x00);
    case Number: return QColor(0x00, 0x7f, 0x7f);
    case Keyword: return QColor(0x00, 0x00, 0x7f);
    case String:
    case UnclosedString: return QColor(0x7f, 0x00, 0x7f);
    case Preprocessor: return QColor(0x7f, 0x7f, 0x00);
    default: return QsciLexer::defaultColor(style);
    }
}
