// VBLexer: QScintilla has no lexer class for Visual Basic; this one puts
// Scintilla's own "vb" lexer behind QScintilla's lexer interface, with
// VBScript's keywords and plain default colours (the schemes colour it).
// Owned by its view, like every lexer.
#pragma once

#include <Qsci/qscilexer.h>

class VBLexer : public QsciLexer {
    Q_OBJECT
public:
    enum Style {
        Default = 0,
        Comment = 1,
        Number = 2,
        Keyword = 3,
        String = 4,
        Preprocessor = 5,
        Operator = 6,
        Identifier = 7,
        Date = 8,
        UnclosedString = 9,
        Keyword2 = 10,
        Keyword3 = 11,
        Keyword4 = 12,
    };

    explicit VBLexer(QObject *parent = nullptr);

    const char *language() const override;
    const char *lexer() const override;
    QString description(int style) const override;
    const char *keywords(int set) const override;
    QColor defaultColor(int style) const override;
    bool caseSensitive() const override { return false; }
};
