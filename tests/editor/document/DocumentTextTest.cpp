// The text of a document: its lines as a file holds them, message places
// and line kinds that follow the text through edits, and its modified
// state.
#include "editor/document/DocumentText.h"
#include "tests/editor/DocumentTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QSignalSpy>

namespace {

using DocumentTextTest = DocumentFixture;
using Sci = QsciScintillaBase;

// Checks how a DocumentText counts lines, keeps its markers and tracks its modified state.
// insertAt and deleteRange edit through Scintilla messages sent to the host widget, past
// DocumentText's own methods, so the markers have to follow changes they were not told of. Tests
// count in UTF-16 units while Scintilla counts UTF-8 bytes, so both helpers turn offsets into byte
// positions from the current text before each edit.
void insertAt(DocumentText &text, int offset, const char16_t *what)
{
    const QByteArray bytes = QString::fromUtf16(what).toUtf8();
    const QsciScintilla &host = text.host();
    const long position = QString::fromStdU16String(text.text()).left(offset).toUtf8().size();
    host.SendScintilla(Sci::SCI_INSERTTEXT, position, bytes.constData());
}

// Both ends are converted, since count is in UTF-16 units too and its byte length depends on the
// characters in between. SCI_DELETERANGE takes a start and a length, not an end.
void deleteRange(DocumentText &text, int offset, int count)
{
    const QString all = QString::fromStdU16String(text.text());
    const long from = all.left(offset).toUtf8().size(), to = all.left(offset + count).toUtf8().size();
    text.host().SendScintilla(Sci::SCI_DELETERANGE, from, to - from);
}

TEST_F(DocumentTextTest, LinesAreAFilesLines)
{
    DocumentText text;
    text.setText(u"one\r\ntwo\n");
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.line(1), u"two");
    text.setText(u"one\r\ntwo");
    EXPECT_EQ(text.lineCount(), 2);
    text.setText(u"");
    EXPECT_EQ(text.lineCount(), 1);
    text.setText(u"\U0001F600 x\n");
    // The emoji is two UTF-16 units, so with the space and the x the line ends at 4; in UTF-8
    // bytes it would be 6.
    EXPECT_EQ(text.lineEnd(0), 4);
}

TEST_F(DocumentTextTest, MessagePlacesFollowTheTextTheyMark)
{
    DocumentText text;
    text.setText(u"\u00e9\u00e9 <b>one</b>\n<p>two</span>\n");
    // Before, at, after and inside a deleted stretch.
    text.addMessageMarker(0, 3, 10);
    text.addMessageMarker(1, 17, 11);
    text.addMessageMarker(2, 8, 12);
    insertAt(text, 3, u"\u20ac\u20ac");
    // A marker right at the insertion point moves along with the text behind it: 3 plus two euro
    // signs is 5, although they take six bytes.
    EXPECT_EQ(text.messageMarkerOffset(0), 5);
    EXPECT_EQ(text.messageMarkerOffset(1), 19);
    insertAt(text, 0, u"\n\n");
    EXPECT_EQ(text.lineOf(text.messageMarkerOffset(1)), 3);
    // By now marker 0 is at 7 and marker 2, on the e of "one", at 12. Cutting 7 up to 12 removes
    // "<b>on", so both end up on 7 and yet stay separate markers.
    deleteRange(text, 7, 5);
    EXPECT_EQ(text.messageMarkerOffset(0), 7);
    EXPECT_EQ(text.messageMarkerOffset(2), 7);
    EXPECT_EQ(text.messageMarkers().find(2)->data, 12);
    EXPECT_EQ(text.messageMarkerOffset(3), -1);
    EXPECT_TRUE(text.messageMarkers().remove(2));
    EXPECT_EQ(text.messageMarkerOffset(2), -1);
}

TEST_F(DocumentTextTest, LineKindsMoveWithTheirLines)
{
    DocumentText text;
    text.setText(u"a\nb\nc\nd\n");
    text.setLineMarker(3, 1);
    text.setLineMarker(1, 2);
    // A line holds one kind: 3 takes the place of the 2 set just before.
    text.setLineMarker(1, 3);
    EXPECT_EQ(text.lineMarkerKind(1), 3);
    EXPECT_EQ(text.lineMarkerKind(3), 1);
    EXPECT_EQ(text.lineMarkerKind(0), 0);
    insertAt(text, 0, u"new\nnew\n");
    EXPECT_EQ(text.lineMarkerKind(5), 1);
    EXPECT_EQ(text.lineMarkerKind(3), 3);
    EXPECT_EQ(text.lineMarkerKind(1), 0);
    // Kind 0 takes the marker off the line, the same value an unmarked line reports.
    text.setLineMarker(5, 0);
    EXPECT_EQ(text.lineMarkerKind(5), 0);
    text.clearLineMarkers();
    EXPECT_EQ(text.lineMarkerKind(3), 0);
}

TEST_F(DocumentTextTest, ModifiedIsTheSavePointOrAChangeNoEditMade)
{
    DocumentText text;
    QSignalSpy told(&text, &DocumentText::modifiedChanged);
    text.setText(u"x");
    EXPECT_TRUE(text.modified());
    text.setModified(false);
    EXPECT_FALSE(text.modified());
    text.setModified(true);
    EXPECT_TRUE(text.modified());
    // A state set by setModified(true) does not hang on Scintilla's save point, so setting that
    // point neither clears it nor sends a signal.
    text.host().SendScintilla(Sci::SCI_SETSAVEPOINT);
    EXPECT_TRUE(text.modified());
    text.setModified(false);
    text.host().undo();
    EXPECT_TRUE(text.modified());
    text.host().redo();
    EXPECT_FALSE(text.modified());
    // One signal for each real change: setText, the three setModified calls, undo and redo. The
    // save point message in between adds none.
    EXPECT_EQ(told.count(), 6);
    text.setReadOnly(true);
    text.setText(u"replaced although read only");
    EXPECT_TRUE(text.readOnly());
    EXPECT_EQ(text.text(), u"replaced although read only");
}

}
