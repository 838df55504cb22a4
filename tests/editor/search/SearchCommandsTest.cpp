// Search and replace in the window: Replace All as one undo step with
// regular expressions and empty matches, and Replace in All Open Documents
// with a scripted dialog, passing over a read-only document.
#include "editor/search/FindReplaceDialog.h"
#include "editor/search/SearchCommands.h"
#include "editor/search/TextSearch.h"
#include "tests/editor/edit/CommandsTestSupport.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

using Search = CommandsFixture;

// Answers the dialog with the arguments given, as Replace All.
class ScriptedSearch : public SearchDialogRunner {
public:
    // Stands in for the modal dialog: fills the record as a user would and runs the action at once
    // on the view it is given. The caption is recorded before the cancel check, so a test can
    // count how often the dialog was asked for.
    int run(QWidget *, QsciScintilla &view, bool, const QString &caption, SearchOptionsRecord &record) override
    {
        captions.push_back(caption);
        // Leaves before the record or the view is touched, so a cancel changes nothing.
        if (cancel)
            return 2;
        record.args.search = search;
        record.args.replace = replace;
        return PerformSearchAction(view, record, SearchAction::ReplaceAll);
    }
    std::u16string search;
    std::u16string replace;
    bool cancel = false;
    QStringList captions;
};

// The runner is installed globally as a plain pointer to a member of this fixture. It goes in
// after the base is set up and comes out before the base is torn down, so no search can reach the
// script once the fixture is gone.
class SearchWithScript : public Search {
protected:
    void SetUp() override
    {
        Search::SetUp();
        previous = setSearchDialogRunner(&script);
    }
    void TearDown() override
    {
        setSearchDialogRunner(previous);
        Search::TearDown();
    }
    ScriptedSearch script;
    SearchDialogRunner *previous = nullptr;
};

TEST_F(Search, EachKeyOfTheDialogReachesOneControl)
{
    for (const bool replaceForm : {false, true}) {
        FindReplaceDialog dialog(nullptr, replaceForm, QStringLiteral("Test"), SearchOptionsRecord{}, QString());
        QStringList texts;
        // The dialog is never shown, so isVisible() would be false for every button. isHidden() is
        // true only for those hidden explicitly, which the user cannot reach in this form.
        for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
            if (!b->isHidden())
                texts << b->text();
        for (QLabel *l : dialog.findChildren<QLabel *>())
            texts << l->text();
        // Maps each key, in lower case, to the text that claimed it first, so that a clash can
        // name both texts.
        QMap<QChar, QString> taken;
        for (const QString &t : texts) {
            // The key is the character after the ampersand: "Fi&nd" gives n. A text without an
            // ampersand, or with one at its very end, has no key.
            const qsizetype at = t.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= t.size())
                continue;
            const QChar key = t.at(at + 1).toLower();
            EXPECT_FALSE(taken.contains(key)) << replaceForm << ": \"" << t.toStdString() << "\" and \""
                                              << taken.value(key).toStdString() << "\"";
            taken.insert(key, t);
        }
        // Guards against an empty pass: without a minimum, a dialog whose texts had lost their
        // keys would show no clash either.
        EXPECT_GE(taken.size(), replaceForm ? 12 : 8);
    }
}

TEST_F(Search, ReplaceAllIsOneUndoStepAndStepsPastEmptyMatches)
{
    openPage("a.txt", "one two\nthree\n");
    SearchArgs args;
    args.search = u"(\\w+)";
    args.replace = u"[\\1]";
    args.regularExpressions = true;
    args.substitution = true;
    // Three words are three matches, and the substitution puts each one back through \1.
    EXPECT_EQ(ReplaceAll(view(), args), 3);
    EXPECT_EQ(text(), u"[one] [two]\n[three]\n");
    // A single undo has to bring back all three.
    view().undo();
    EXPECT_EQ(text(), u"one two\nthree\n");
    // regularExpressions is still on, and this pattern matches the empty text before every letter.
    // After such a match the search has to move on by a character, or it would find the same place
    // for ever.
    args.search = u"x*";
    args.replace = u"-";
    args.substitution = false;
    const int n = ReplaceAll(view(), args);
    EXPECT_GT(n, 0);
    EXPECT_EQ(text().substr(0, 4), u"-o-n");
}

TEST_F(Search, ConfirmReplaceAsksAboutEachMatchInTurn)
{
    openPage("a.txt", "cat cat cat cat\n");
    SearchArgs args;
    args.search = u"cat";
    args.replace = u"dog";
    args.confirmReplace = true;
    // The answer that replaces this match and all later ones without asking again.
    const int kAll = 100;
    struct Case {
        std::vector<int> answers;
        int replaced;
        std::u16string after;
        size_t asked;
    };
    // Answers are used up in order, one for each match asked about. Yes, No, Yes, No changes the
    // first and third "cat". Yes and then kAll replaces 4 after only 2 questions, and Cancel stops
    // but keeps what was replaced before it.
    const Case cases[] = {
        {{IDYES, IDNO, IDYES, IDNO}, 2, u"dog cat dog cat\n", 4},
        {{IDNO, IDCANCEL}, 0, u"cat cat cat cat\n", 2},
        {{IDYES, kAll}, 4, u"dog dog dog dog\n", 2},
        {{IDYES, IDYES, IDCANCEL}, 2, u"dog dog cat cat\n", 3},
    };
    for (const Case &c : cases) {
        // The text is set again for each case, so the undo at the end only has to take back that
        // case's replacements.
        view().setText(QStringLiteral("cat cat cat cat\n"));
        dialogs.clear();
        // Queued beforehand, because ReplaceAll asks its questions while it runs and the test has
        // no chance to answer in between.
        for (int answer : c.answers)
            dialogs.pushButton(answer);
        EXPECT_EQ(ReplaceAll(view(), args), c.replaced);
        EXPECT_EQ(text(), c.after);
        const auto questions = asked(u"ZEL Tagwarden: Confirm Replace");
        ASSERT_EQ(questions.size(), c.asked);
        EXPECT_EQ(questions[0].instruction, u"Replace this occurrence?");
        EXPECT_EQ(questions[0].text, u"Replace \"cat\" with \"dog\"?");
        // What was replaced before a stop goes back in one undo step.
        view().undo();
        EXPECT_EQ(text(), u"cat cat cat cat\n");
    }

    // One Replace: a match left alone is not counted and the next is found.
    view().setText(QStringLiteral("cat cat\n"));
    // Selects the first "cat", the match that a single Replace acts on.
    view().SendScintilla(QsciScintillaBase::SCI_SETSEL, 0L, 3L);
    SearchOptionsRecord record;
    record.args = args;
    dialogs.clear();
    dialogs.pushButton(IDNO);
    EXPECT_EQ(PerformSearchAction(view(), record, SearchAction::Replace), 0);
    EXPECT_EQ(record.replacements, 0);
    EXPECT_EQ(text(), u"cat cat\n");
    // In "cat cat" the second match starts at position 4. It is left selected, so the next Replace
    // works on it without a new search.
    EXPECT_EQ(view().SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 4);
    dialogs.pushButton(IDYES);
    EXPECT_EQ(PerformSearchAction(view(), record, SearchAction::Replace), 0);
    EXPECT_EQ(record.replacements, 1);
    EXPECT_EQ(text(), u"cat dog\n");
    // Without the option nothing is asked.
    record.args.confirmReplace = false;
    dialogs.clear();
    // The text is now "cat dog", and the selection is put back on its first word.
    view().SendScintilla(QsciScintillaBase::SCI_SETSEL, 0L, 3L);
    PerformSearchAction(view(), record, SearchAction::Replace);
    EXPECT_EQ(text(), u"dog dog\n");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(Search, EncloseInACustomElementOffersTheNameGivenLast)
{
    TZELQEForm &w = openPage("a.html", "one\ntwo\n");
    struct Case {
        int button;
        std::u16string entered;
        std::u16string offered;
        std::u16string after;
        QString status;
    };
    // The cases run in this order on one window and build on each other: span, accepted first, is
    // offered in all that follow. Neither the cancelled div nor the blank name replaces it, and
    // the spaces around em are trimmed.
    const Case cases[] = {
        {IDOK, u"span", u"", u"<span>one</span>\n<span>two</span>\n", QStringLiteral("2 out of 2 lines enclosed.")},
        {IDCANCEL, u"div", u"span", u"one\ntwo\n", QStringLiteral("Cancelled.")},
        // No name is no element: nothing made of "<>" and "</>".
        {IDOK, u"  ", u"span", u"one\ntwo\n", QStringLiteral("Cancelled.")},
        {IDOK, u" em ", u"span", u"<em>one</em>\n<em>two</em>\n", QStringLiteral("2 out of 2 lines enclosed.")},
    };
    for (const Case &c : cases) {
        view().setText(QStringLiteral("one\ntwo\n"));
        // The selection ends at the start of the empty line after the last break; that line is not
        // counted, hence 2 out of 2.
        view().selectAll();
        dialogs.clear();
        dialogs.push({c.button, false, c.entered});
        w.action("EditorPopupEncloseInCustomElement")->trigger();
        // The local name hides the fixture's method already in its own initialiser, so this-> is
        // needed.
        const auto asked = this->asked(u"Tagwarden: Specify Element Name");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].instruction, u"What element do you want to enclose each line in?");
        EXPECT_EQ(asked[0].inputText, c.offered);
        EXPECT_EQ(text(), c.after);
        EXPECT_EQ(status(), c.status);
    }
}

TEST_F(SearchWithScript, ReplaceInAllOpenDocumentsPassesOverReadOnlyOnes)
{
    write("b.txt", "cat cat\n");
    write("c.txt", "cat\n");
    TZELQEForm &w = openPage("a.txt", "cat\n");
    ASSERT_EQ(open(file("b.txt")), 0);
    ASSERT_EQ(open(file("c.txt")), 0);
    // Tabs are in the order of opening: a.txt is 0, b.txt 1 and c.txt 2.
    fileinfoclass *readOnly = GetDocumentOfTab(&tabs(), 2);
    ASSERT_NE(readOnly, nullptr);
    readOnly->Text().setReadOnly(true);
    // Starts from the middle tab, so that the last check can tell a return to the starting
    // document from staying at the first or last one visited.
    SelectTabWithIndex(w, &tabs(), 1, 0);
    ui().flags3 &= ~0x8000u;
    script.search = u"cat";
    script.replace = u"dog";
    SearchCommands &commands = *BindSearchCommands(w);
    commands.SearchReplaceAllOpenClick();
    // One caption only: the dialog is asked for once and its arguments serve for the remaining
    // documents.
    EXPECT_EQ(script.captions, QStringList{"Replace Text"});
    EXPECT_EQ(GetDocumentOfTab(&tabs(), 0)->Text().text(), u"dog\n");
    EXPECT_EQ(GetDocumentOfTab(&tabs(), 1)->Text().text(), u"dog dog\n");
    EXPECT_EQ(readOnly->Text().text(), u"cat\n");
    // a.txt gives one replacement and b.txt two, 3 in all. The read-only document counts as
    // visited and as one without replacements.
    EXPECT_EQ(commands.lastReplaceAllResults(), u"3 open documents\n3 visited documents\n2 documents with "
                                                u"replacements\n1 document with no replacements\n3 total replacements");
    EXPECT_EQ(current(), GetDocumentOfTab(&tabs(), 1));
}

TEST_F(SearchWithScript, ACancelInTheFirstDocumentKeepsTheLastResults)
{
    TZELQEForm &w = openPage("a.txt", "cat\n");
    script.cancel = true;
    SearchCommands &commands = *BindSearchCommands(w);
    commands.SearchReplaceAllOpenClick();
    // No run has finished in this window before, so the results kept are empty.
    EXPECT_TRUE(commands.lastReplaceAllResults().empty());
    EXPECT_EQ(status(), QStringLiteral("Replace in all open documents cancelled."));
    EXPECT_EQ(text(), u"cat\n");
}

TEST_F(Search, CtrlMOnAnOuterDivGoesToItsEndTag)
{
    openPage("divs.html", "<div class=\"outer\">\n<div>a</div>\n<div>b</div>\n</div>\n");
    // Column 2 lies inside the tag's name.
    caretAt(0, 2);
    QTest::keyClick(&view(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(status(), QStringLiteral("Found possible matching end tag - </div> - skipped 1 contained \"div\" element."));
    EXPECT_EQ(caretLine(), 3);
    // The first press left the caret on the end tag, so the same key now searches upwards and
    // returns to the start tag.
    QTest::keyClick(&view(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(caretLine(), 0);
}

}
