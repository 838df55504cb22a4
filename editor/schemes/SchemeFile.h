// The editor's scheme files: small XML files of our own below the install
// data folder's ParserSchemes. A colour scheme names the colours of the
// kinds of text (comment, keyword, tag, ...):
//   <colorscheme name="default">
//     <class name="comment" color="#808080" italic="true"/> ...
// a syntax scheme names the lexer that colours a file type, which of the
// lexer's styles show as which kind, and the lexer's keyword lists:
//   <syntaxscheme name="HTML" lexer="html">
//     <styles class="tag">1 2 11</styles>
//     <keywords set="1">a abbr ...</keywords> ...
// Read with QXmlStreamReader; a file that is missing, too large or not of
// this form is refused with a reason. Plain values, copied freely.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

struct SchemeStyle {
    std::optional<QColor> color;
    std::optional<QColor> background;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ColourScheme {
    QString name;
    // By the kind's name, in lower case.
    QHash<QString, SchemeStyle> classes;
};

struct SyntaxScheme {
    QString name;
    // The lexer's name ("html", "cpp", ...); empty for none.
    QString lexer;
    // Lexer style number and the kind it shows as, in file order.
    std::vector<std::pair<int, QString>> styles;
    // Keyword list by set number (1 to 9).
    std::map<int, QByteArray> keywords;
};

// The file of each kind; false with the reason when it is refused.
bool ReadColourScheme(const QString &path, ColourScheme &scheme, QString &reason);
bool ReadSyntaxScheme(const QString &path, SyntaxScheme &scheme, QString &reason);
