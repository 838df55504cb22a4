// Enter in a main window's view: the blanks it leaves at the end of the
// line go, unless the user keeps them.
#include "editor/settings/interfaceclass.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QTest>

namespace {

using TrailingBlanksTest = WindowFixture;

TEST_F(TrailingBlanksTest, EnterTakesTheBlanksBeforeTheBreakUnlessTheyAreKept)
{
    struct Case {
        const char *text;
        int line, index;
        bool keep;
        int eolMode;
        const char *after;
    };
    using Sci = QsciScintillaBase;
    const Case cases[] = {
        {"abc  \t", 0, 6, false, Sci::SC_EOL_LF, "abc\n"},
        {"abc  \t", 0, 6, true, Sci::SC_EOL_LF, "abc  \t\n"},
        // Enter in the middle: the blanks before the caret end the line.
        {"ab  cd", 0, 4, false, Sci::SC_EOL_LF, "ab\ncd"},
        {"\t\t", 0, 2, false, Sci::SC_EOL_LF, "\n"},
        {"abc ", 0, 4, false, Sci::SC_EOL_CRLF, "abc\r\n"},
        {"abc ", 0, 4, false, Sci::SC_EOL_CR, "abc\r"},
        // Blanks on the lines around are not Enter's.
        {"x \nabc ", 1, 4, false, Sci::SC_EOL_LF, "x \nabc\n"},
    };
    readyForm();
    QsciScintilla &view = *form->LMDEdit1;
    view.setAutoIndent(false);
    form->activateWindow();
    view.setFocus();
    for (const Case &c : cases) {
        ui().flags3 = c.keep ? ui().flags3 | 0x1u : ui().flags3 & ~0x1u;
        view.SendScintilla(Sci::SCI_SETEOLMODE, c.eolMode);
        view.setText(QString::fromUtf8(c.text));
        view.setCursorPosition(c.line, c.index);
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_EQ(view.text().toStdString(), c.after) << c.text;
    }
}

}
