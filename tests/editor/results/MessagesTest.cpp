// A document's messages from a real validation: the rows of the results
// list, the coloured lines, lines that move with edits and are told to the
// engine, going to a message, the clipboard export, and the message last
// gone to, which goes with its list.
#include "editor/document/DocumentText.h"
#include "editor/document/DocumentValidation.h"
#include "editor/document/DocumentWindow.h"
#include "editor/document/fileinfoclass.h"
#include "editor/engine/EngineExports.h"
#include "editor/results/MessageList.h"
#include "editor/results/ResultsList.h"
#include "editor/results/msginfoclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/TextPositions.h"
#include "tests/editor/DocumentTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QLabel>
#include <QTreeWidget>

namespace {

using Sci = QsciScintillaBase;

// The window as documents see it: a view, the results list, its notice and
// the message pane.
class TestWindow : public DocumentWindow {
public:
    // Registers itself as the window that documents turn to, so it must exist before a document
    // asks for a view or a list.
    TestWindow() { setDocumentsWindow(this); }
    QWidget *window() override { return nullptr; }
    QList<QsciScintilla *> documentViews() override { return {&view}; }
    QsciScintilla *activeView() override { return &view; }
    LineColouring *lineColouring() override { return nullptr; }
    QTreeWidget *resultsList() override { return &list; }
    QLabel *messagesPanel() override { return &notice; }
    QsciScintilla *messagePane() override { return &pane; }
    bool messagesSheetActive() override { return true; }
    void showEditorSheet() override {}
    fileinfoclass *currentDocument() override { return current; }
    void refreshTabCaption(fileinfoclass &, int) override {}
    int showResultsSummary() override { return 0; }
    void resultsSelectionChanged(int) override {}
    void showFixedNotice(unsigned flags) override { notices |= flags; }
    void documentModifiedChanged(fileinfoclass &) override {}
    void documentSchemeChanged(fileinfoclass &) override {}

    QsciScintilla view;
    QTreeWidget list;
    QLabel notice;
    QsciScintilla pane;
    // Not owned: the fixture holds the document and sets this pointer once the document is ready.
    fileinfoclass *current = nullptr;
    unsigned notices = 0;
};

// A stray end tag on line 4.
constexpr char16_t kPage[] = u"<!DOCTYPE html>\r\n<html lang=\"en\"><head><title>t</title></head>\r\n<body>\r\n"
                             u"<p>text</span></p>\r\n</body>\r\n</html>\r\n";

// Sets up a validated page's surroundings: a bound engine, the window, and one document shown in
// its view. Validation is left to the tests, so each starts without a result.
class Messages : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        ASSERT_TRUE(bindEngine());
        window = std::make_unique<TestWindow>();
        // The rows carry the kind of message in column 0, the line in column 1 and the text in
        // column 2.
        window->list.setColumnCount(3);
        document = newDocument();
        document->path.setString(write("page.html", "").c_str());
        document->hasFile = 1;
        document->Text().setText(kPage);
        document->resultsList = &window->list;
        ShowEditDocument(window->view, &document->Edit());
        window->current = document.get();
    }
    void TearDown() override
    {
        // The document goes first, because it points at the window's list and its text is shown in
        // the window's view.
        document.reset();
        window.reset();
        DocumentFixture::TearDown();
    }
    QTreeWidgetItem *row(int i) { return window->list.topLevelItem(i); }
    // Finds the first row marked as an error, or null if there is none. It searches anew at each
    // call, so it also gives the current row after the list has been refilled.
    QTreeWidgetItem *errorRow()
    {
        for (int i = 0; i < window->list.topLevelItemCount(); ++i)
            if (row(i)->text(0) == QStringLiteral("Error"))
                return row(i);
        return nullptr;
    }
    void insertAtStart(const char *utf8) { document->Text().host().SendScintilla(Sci::SCI_INSERTTEXT, 0UL, utf8); }

    std::unique_ptr<TestWindow> window;
    std::unique_ptr<fileinfoclass> document;
};

TEST_F(Messages, AStrayEndTagGivesAnErrorRowAndAnErrorLine)
{
    ASSERT_EQ(fileinfoclass::Validate(document.get(), -1, 2), 0);
    ASSERT_GE(document->resultHandle, 0);
    EXPECT_EQ(document->FillResultsList(0), 0);
    QTreeWidgetItem *error = errorRow();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(1), QStringLiteral("4"));
    EXPECT_FALSE(error->text(2).isEmpty());
    EXPECT_EQ(ResultsListDocument(window->list), document.get());
    EXPECT_EQ(document->GetLineMarkerKind(3), 1);
    EXPECT_EQ(document->GetLineMarkerKind(2), 0);
    EXPECT_GE(document->GetInteger(1), 1);
    EXPECT_EQ(document->GetInteger(9), window->list.topLevelItemCount());
    // Filled already: nothing to do until the text or the result changes.
    EXPECT_EQ(document->FillResultsList(0), 2);
}

TEST_F(Messages, LinesInsertedAboveMoveTheMessageAtTheNextFill)
{
    ASSERT_EQ(fileinfoclass::Validate(document.get(), -1, 2), 0);
    ASSERT_EQ(document->FillResultsList(0), 0);
    msginfoclass *error = MessageOfRow(errorRow());
    ASSERT_NE(error, nullptr);
    // Kept as a number so that the engine can be asked about the same message after the refill.
    const int sequence = error->sequence;
    insertAtStart("<!-- one -->\r\n<!-- two -->\r\n");
    // The rows say what they said until the list is filled again.
    EXPECT_EQ(errorRow()->text(1), QStringLiteral("4"));
    EXPECT_EQ(document->GetLineMarkerKind(5), 1);
    EXPECT_EQ(document->FillResultsList(1), 0);
    EXPECT_EQ(errorRow()->text(1), QStringLiteral("6"));
    // The refill also hands the new line to the engine, whose own count would otherwise still say
    // 4.
    EXPECT_EQ(Engine().ZELGetInteger2EZ(document->resultHandle, ZELRESULTMSGLINE, sequence), 6);
    EXPECT_EQ(document->GetLineMarkerKind(5), 1);
    EXPECT_EQ(document->GetLineMarkerKind(3), 0);
}

TEST_F(Messages, GoingToAMessageAfterEditsFindsItsMovedPlace)
{
    ASSERT_EQ(fileinfoclass::Validate(document.get(), -1, 2), 0);
    ASSERT_EQ(document->FillResultsList(0), 0);
    msginfoclass *error = MessageOfRow(errorRow());
    ASSERT_NE(error, nullptr);
    // Columns count from 1, and the caret check below takes one away, so a column of 0 would not
    // do.
    ASSERT_GT(error->column, 0);
    insertAtStart("<!-- one -->\r\n<!-- two -->\r\n");
    // The list has not been refilled since the edit, so the jump has to follow the moved text and
    // not the line first reported.
    EXPECT_EQ(GoToMessageLine(document.get(), error, 0), 0);
    TextPositions positions(window->view);
    const int caret = positions.caret();
    EXPECT_EQ(positions.lineOf(caret), 5);
    // A column of 12, for example, puts the caret 11 places after the start of the line.
    EXPECT_EQ(caret - positions.lineStart(5), error->column - 1);
    EXPECT_EQ(document->SelectedMessage(), error);
    EXPECT_TRUE(window->pane.text().startsWith(QString::fromUtf16(error->text.getString())));
    // Another view's text is not the document's: nothing to go to.
    ShowEditDocument(window->view, nullptr);
    EXPECT_EQ(GoToMessageLine(document.get(), error, 0), -2);
    // A missing message answers -1, distinct from the -2 given when the view shows some other
    // text.
    EXPECT_EQ(GoToMessageLine(document.get(), nullptr, 0), -1);
}

TEST_F(Messages, TheExportHasItsHeaderAndNumbersTheMessages)
{
    ASSERT_EQ(fileinfoclass::Validate(document.get(), -1, 2), 0);
    // The list was not filled beforehand: the export fetches the messages by itself. The argument
    // 1 exports them all under a header, while 9, used in a later test, copies just the message
    // last gone to.
    document->CopyMessagesToClipboard(1);
    const QString text = QGuiApplication::clipboard()->text();
    const QString header = QStringLiteral("\r\nValidator message export for \"") +
                           QString::fromUtf16(document->path.getString()) +
                           QStringLiteral("\":Generated by ZEL Tagwarden Lite v10.02 (https://www.zel-tagwarden.example/)"
                                          "\r\n\r\n1. ");
    EXPECT_TRUE(text.startsWith(header)) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Error in line 4 at character "))) << text.toStdString();
    const int messages = document->GetInteger(9);
    // With a single message the "1. " in the header has already been checked. With three, a blank
    // line followed by "3. " must appear.
    if (messages > 1) {
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\n%1. ").arg(messages)));
    }
    // The blank line after the last message is its line end only.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n\r\n")));
}

TEST_F(Messages, TheMessageGoneToGoesWithItsList)
{
    ASSERT_EQ(fileinfoclass::Validate(document.get(), -1, 2), 0);
    ASSERT_EQ(document->FillResultsList(0), 0);
    msginfoclass *error = MessageOfRow(errorRow());
    ASSERT_EQ(GoToMessageLine(document.get(), error, 1), 0);
    document->CopyMessagesToClipboard(9);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Error in line 4")));
    // Drops rows, result and selection together. The test does not use error after this, since it
    // pointed into the cleared messages.
    document->ClearMessages(1);
    EXPECT_EQ(document->SelectedMessage(), nullptr);
    EXPECT_EQ(window->list.topLevelItemCount(), 0);
    EXPECT_EQ(document->resultHandle, -1);
    // A known text in the clipboard shows that copying with no selected message leaves it alone
    // instead of emptying it.
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    document->CopyMessagesToClipboard(9);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged"));
    // Without a result the list gives way to the notice.
    EXPECT_EQ(document->FillResultsList(2), 1);
    EXPECT_EQ(window->notice.text(),
              QStringLiteral("You must first validate the document (F6 or click here) to see the messages."));
}

TEST_F(Messages, PlacesPastTheirLineOrTheTextGetNoneOfTheirOwn)
{
    ASSERT_EQ(fileinfoclass::Validate(document.get(), -1, 2), 0);
    MessageList &list = document->Messages();
    // Loads the messages without filling the list, so their places can be altered before any
    // marker is set.
    document->LoadMessages(8);
    ASSERT_GT(list.count(), 0u);
    msginfoclass *m = list.at(0);
    m->line = 4;
    m->column = 200;
    m->length = 3;
    msginfoclass *beyond = list.count() > 1 ? list.at(1) : nullptr;
    if (beyond)
        beyond->line = 400;
    // Must come after the changes above, as the markers are worked out from line and column at
    // this moment.
    document->PlaceMessageMarkers();
    DocumentText &text = document->Text();
    EXPECT_EQ(text.messageMarkerOffset(m->markerNumber), text.lineEnd(3));
    if (beyond) {
        EXPECT_EQ(beyond->markerNumber, -1);
    }
    // At the line's end there is nothing left to highlight.
    EXPECT_EQ(GoToMessageLine(document.get(), m, 0), 0);
    TextPositions positions(window->view);
    EXPECT_EQ(positions.caret(), text.lineEnd(3));
}

}
