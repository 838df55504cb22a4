// The note over an empty results list ("You must first validate the
// document (F6 or click here) ...") is itself the way to validate: a click
// on it validates the current document and the note gives way to the rows.
#include "tests/editor/edit/CommandsTestSupport.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

using ValidateNotice = CommandsFixture;

TEST_F(ValidateNotice, AClickOnTheNoteValidatesTheDocument)
{
    TZELQEForm &w = openPage("stray.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Stray</title></head>\n"
                                           "<body>\n<p>One</span> two.</p>\n</body>\n</html>\n");
    // The results window as the user opens it before validating.
    if (w.ResultsPanel->isHidden())
        w.action("ViewResults")->trigger();
    settle();
    ASSERT_EQ(w.ResultsListView->topLevelItemCount(), 0);
    ASSERT_TRUE(w.MessagesPanel->isVisible()) << w.ResultsPanel->isVisible() << w.ResultsListView->isVisible()
                                              << w.MessagesPanel->isHidden();
    EXPECT_TRUE(w.MessagesPanel->text().startsWith(QStringLiteral("You must first validate the document (F6 or click here)")));
    QTest::mouseClick(w.MessagesPanel, Qt::LeftButton);
    settle();
    EXPECT_GE(w.ResultsListView->topLevelItemCount(), 1);
    EXPECT_FALSE(w.MessagesPanel->isVisible());
}

}
