// Spelling: the words looked at, the check over a document in a window
// with the user's choices scripted, live squiggles, the added words, the
// spelling options and the service routine the engine is offered.
#include "editor/dialogs/Presenter.h"
#include "editor/spell/LiveSpelling.h"
#include "editor/spell/SpellCheckCommands.h"
#include "editor/spell/SpellCheckerOptions.h"
#include "editor/spell/SpellService.h"
#include "editor/spell/SpellWordParser.h"
#include "editor/spell/TSpellCheckDialog.h"
#include "editor/spell/TSpellOptionsDialog.h"
#include "editor/program/prgclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/window/DocumentTabsSeam.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>

namespace {

// The parser returns positions rather than text, so each word is cut back out of the source here.
// Both start and length count UTF-16 units. inTag is the state the parse begins in, for a text
// that starts in the middle of a tag.
std::vector<std::u16string> wordsOf(std::u16string_view text, bool html = true, bool inTag = false)
{
    std::vector<std::u16string> out;
    for (const SpellWord &w : FindSpellWords(text, html, SpellParseState{inTag}))
        out.emplace_back(text.substr(size_t(w.start), size_t(w.length)));
    return out;
}

TEST(SpellWordParser, LeavesOutMarkupAddressesAndWordsWithDigits)
{
    using W = std::vector<std::u16string>;
    // The defaults let a row give only its text and its words; a row that is not HTML, or that
    // begins inside a tag, sets the flags at its end.
    struct Case {
        const char16_t *text;
        W words;
        bool html = true;
        bool inTag = false;
    };
    // An apostrophe counts only inside a word, so 'quoted' loses its marks and don't keeps its
    // own. The row starting with class= begins inside a tag, so nothing counts up to the ">". With
    // html off the angle brackets mean nothing, and the "b" of each tag is a word like any other.
    // A tag that is never closed swallows the rest of the text.
    const Case cases[] = {
        {u"Teh cat <blockquote cite=\"http://x.org\">", W{u"Teh", u"cat"}},
        {u"a&nbsp;word &amp; more&#160;", W{u"a", u"word", u"more"}},
        {u"don't 'quoted' abc123 snake_case", W{u"don't", u"quoted"}},
        {u"see www.example.org or mail@example.org or https://x.org/path", W{u"see", u"or", u"or"}},
        {u"<!-- a comment --> after", W{u"after"}},
        {u"<script>var wrnog = 1;</script><STYLE type=\"text/css\">p { colr: red }</STYLE>done", W{u"done"}},
        {u"class=\"x\">visible", W{u"visible"}, true, true},
        {u"<b>plain</b> text", W{u"b", u"plain", u"b", u"text"}, false},
        {u"unclosed <tag without end", W{u"unclosed"}},
        {u"", W{}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordsOf(c.text, c.html, c.inTag), c.words) << std::string(QString::fromUtf16(c.text).toUtf8());
}

// Plays the user: message boxes go on to the dialog service the test reads, while forms are
// answered from the script without being run. File and print questions are always declined.
class SpellPresenter : public EditorPresenter {
public:
    explicit SpellPresenter(DialogService &dialogs) : dialogs_(dialogs) {}
    DialogAnswer show(const DialogRequest &request) override { return dialogs_.show(request); }
    bool askFile(const FileRequest &, std::u16string &) override { return false; }
    bool askPrint(const PrintRequest &) override { return false; }
    // A form that is not the options dialog is taken for the spell check dialog without a test, so
    // a further kind of form needs its own branch ahead of that cast. Each stop is recorded before
    // its choice is looked up, so a stop beyond the end of the script is still counted; it gets
    // Cancel.
    int runForm(QDialog *form) override
    {
        // With no optionsAnswer set, the options dialog behaves as if the user had dismissed it.
        if (auto *options = dynamic_cast<TSpellOptionsDialog *>(form))
            return optionsAnswer ? optionsAnswer(*options) : int(QDialog::Rejected);
        auto *d = static_cast<TSpellCheckDialog *>(form);
        // The hook sees the dialog before anything is read from it, so whatever it changed would
        // show up in the recorded stop.
        if (seen)
            seen(*d);
        QStringList suggestions;
        for (int i = 0; i < d->SuggestionsList->count(); ++i)
            suggestions << d->SuggestionsList->item(i)->text();
        // The texts are copied because the stops are examined after the check has returned, when
        // the dialog need not exist any more.
        stops.push_back({d->ContextLabel->text(), suggestions, d->ChangeToEdit->text()});
        if (choices.empty())
            return TSpellCheckDialog::Cancel;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }

    // What the dialog held at one misspelled word; offered is the replacement standing in the edit
    // field when the dialog came up.
    struct Stop {
        QString context;
        QStringList suggestions;
        QString offered;
    };
    std::vector<Stop> stops;
    // Dialog results used from the front, one for each stop. They must be set before the command
    // is triggered, as the forms are answered while it runs.
    std::deque<int> choices;
    // Works on the dialog's controls as the user would and returns the dialog's result.
    std::function<int(TSpellOptionsDialog &)> optionsAnswer;
    std::function<void(QDialog &)> seen;

private:
    DialogService &dialogs_;
};

class SpellingTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The presenter that was installed is remembered so that TearDown can put it back.
        previous = installPresenter(&presenter);
    }
    void TearDown() override
    {
        // The window goes first, while this presenter can still answer whatever closing may ask.
        // The earlier presenter returns next, because ours is a member and dies with the fixture.
        form.reset();
        installPresenter(previous);
        WindowFixture::TearDown();
    }
    // A window showing an HTML file of that text.
    QsciScintilla &documentWith(const std::string &text)
    {
        // The form has to exist before a tab can be added to it.
        readyForm();
        const std::filesystem::path path = user.root() / "page.html";
        writeFileText(path, text);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(AddNewFileTab(*form, path.u16string().c_str(), 0, 0), 0);
        QApplication::processEvents();
        // CurrentEditView may still be null when no view has been entered, and then the first view
        // is taken.
        QsciScintilla *view = form->CurrentEditView ? form->CurrentEditView : form->LMDEdit1;
        view->setFocus();
        return *view;
    }
    // A dialog on screen for its picture, when pictures are kept.
    static void showPicture(QDialog &dialog, const char *name)
    {
        // Without the environment variable the dialog is never put on screen.
        if (!std::getenv("ZEL_SCREENSHOTS"))
            return;
        dialog.show();
        keepPicture(dialog, name);
        dialog.hide();
    }
    // Looks at the first occurrence of the word only, so a test must choose a word whose first
    // place in the text is the one it means.
    bool squiggled(QsciScintilla &view, const char *word)
    {
        const int at = view.text().indexOf(QLatin1String(word));
        EXPECT_GE(at, 0) << word;
        // QString counts UTF-16 units but Scintilla counts bytes of UTF-8, so the text before the
        // word is converted and measured. In "<p>wrnog" both give 3; an "é" before the word would
        // add one unit but two bytes.
        const long position = view.text().left(at).toUtf8().size();
        // The indicator's value is 0 where it is not drawn.
        return view.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, kSpellingIndicator, position) != 0;
    }

    // Holds a reference to the inherited dialogs, which are constructed before this member and
    // outlive it.
    SpellPresenter presenter{dialogs};
    EditorPresenter *previous = nullptr;
};

TEST_F(SpellingTest, F7StopsOnlyAtTheMisspelledWordOfTheProse)
{
    QsciScintilla &view = documentWith("Teh cat <blockquote cite=\"http://x.org\">\n");
    // One choice for one expected stop: a second stop would get Cancel and show in the count.
    presenter.choices = {TSpellCheckDialog::Change};
    presenter.seen = [](QDialog &d) { showPicture(d, "spell-check.png"); };
    form->action("ToolsSpellCheck")->trigger();
    ASSERT_EQ(presenter.stops.size(), 1u);
    EXPECT_EQ(presenter.stops[0].offered, QStringLiteral("The")) << "the swapped letters put right come first";
    EXPECT_TRUE(presenter.stops[0].context.contains(QStringLiteral("Teh")));
    ASSERT_FALSE(dialogs.requests().empty());
    // The two words are "Teh" and "cat"; the tag's name, its attribute and the address are not
    // counted.
    EXPECT_EQ(dialogs.requests().back().text, u"The spell check is complete.\n\n2 words checked.");
    EXPECT_TRUE(view.text().startsWith(presenter.stops[0].offered + QStringLiteral(" cat <blockquote")));
}

TEST_F(SpellingTest, AnEmptyDocumentIsRefused)
{
    // Spaces and line ends alone make a document empty for the check, which refuses it before any
    // form comes up.
    documentWith("  \n\n");
    form->action("ToolsSpellCheck")->trigger();
    EXPECT_TRUE(presenter.stops.empty());
    ASSERT_FALSE(dialogs.requests().empty());
    EXPECT_EQ(dialogs.requests().back().instruction, u"Can't spell check an empty document.");
    EXPECT_EQ(dialogs.requests().back().title, u"ZEL Tagwarden: Cannot Spell Check");
}

TEST_F(SpellingTest, ChangeAllAndIgnoreAllCoverTheLaterOnes)
{
    QsciScintilla &view = documentWith("<p>wrnog one wrnog two teh three teh</p>\n");
    // The first stop is "wrnog", and Change All settles its second occurrence too. The next is
    // "teh", and Ignore All passes over the later one. Four misspellings therefore give two stops.
    presenter.choices = {TSpellCheckDialog::ChangeAll, TSpellCheckDialog::IgnoreAll};
    form->action("ToolsSpellCheck")->trigger();
    EXPECT_EQ(presenter.stops.size(), 2u);
    const QString fixed = presenter.stops[0].offered;
    // Both replaced words are followed by a space, so searching with the space finds each as a
    // whole word.
    EXPECT_EQ(view.text().count(fixed + QLatin1Char(' ')), 2) << view.text().toStdString();
    EXPECT_EQ(view.text().count(QStringLiteral("teh")), 2);
}

TEST_F(SpellingTest, LiveSpellingSquigglesProseButNotTags)
{
    // Bit 0x80 of flags3 turns live spelling on; it is set before the document opens.
    ui().flags3 |= 0x80;
    QsciScintilla &view = documentWith("<blockquote cite=\"http://x.org\">\n<p>typed</p>\n</blockquote>\n");
    view.setCursorPosition(1, 3);
    view.insert(QStringLiteral("wrnog "));
    LiveSpelling *live = liveSpellingOf(view);
    ASSERT_NE(live, nullptr);
    // Checks at once instead of waiting for the timer that typing starts.
    live->recheck();
    EXPECT_TRUE(squiggled(view, "wrnog"));
    EXPECT_FALSE(squiggled(view, "blockquote"));
    EXPECT_FALSE(squiggled(view, "typed"));

    // The command flips the setting, and the squiggles already drawn must go with it.
    form->action("OptionsLiveSpell")->trigger();
    EXPECT_FALSE(ui().flags3 & 0x80);
    EXPECT_FALSE(squiggled(view, "wrnog"));
}

TEST_F(SpellingTest, AnAddedWordIsKnownAfterARestart)
{
    {
        // The first service lives only in this block, so the second one below can know the word
        // only from the file.
        SpellService spelling;
        ASSERT_TRUE(spelling.ensureLoaded());
        EXPECT_FALSE(spelling.isCorrect(QStringLiteral("Tagwardenish")));
        EXPECT_TRUE(spelling.addWord(QStringLiteral("Tagwardenish")));
        EXPECT_TRUE(spelling.isCorrect(QStringLiteral("Tagwardenish")));
        // The file holds one word a line, so a word with a line break in it would come back as
        // two.
        EXPECT_FALSE(spelling.addWord(QStringLiteral("two\nlines")));
    }
    SpellService again;
    // There is no call to ensureLoaded here: asking about a word loads what is needed.
    EXPECT_TRUE(again.isCorrect(QStringLiteral("Tagwardenish")));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(again.addedWordsFile().toStdString())));
}

}

namespace {

// Drawing an indicator is itself reported by Scintilla as a modification. If that counted as
// typing, each check would start the next one without end.
TEST_F(SpellingTest, SquigglesDoNotStartAnotherCheck)
{
    ui().flags3 |= 0x80;
    QsciScintilla &view = documentWith("<p>wrnog</p>\n");
    LiveSpelling *live = liveSpellingOf(view);
    ASSERT_NE(live, nullptr);
    live->recheck();
    ASSERT_TRUE(squiggled(view, "wrnog"));
    auto *timer = live->findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);
    // Pending events are delivered first, so a restart that was merely posted would be seen too.
    QApplication::processEvents();
    EXPECT_FALSE(timer->isActive());
    // The counterpart: a real edit does start the timer, so the idle timer above was not just a
    // dead one.
    view.insert(QStringLiteral("x"));
    EXPECT_TRUE(timer->isActive());
}

}

namespace {

// The routine the engine is offered, driven as the engine would: a text,
// then word after word with what lay before each.
TEST(SpellServiceRoutine, HandsOutTheWordsWithWhatLayBetweenThem)
{
    // What three calls give for one step. nonLetters belongs to the gap before this word, while
    // previousHyphens looks one gap further back and counts hyphens alone: after "T" in "AT&T" it
    // stays 0, although the "&" was a non-letter.
    struct Taken {
        std::u16string word;
        intptr_t nonLetters;
        intptr_t previousHyphens;
    };
    struct Case {
        const char16_t *text;
        int operation;
        std::vector<Taken> taken;
    };
    // Spaces are not counted: between "known" and "fact" only the "(" is, which gives 1. Each row
    // ends with the empty word that marks the end of the text, and that one still carries the
    // count of what followed the last word, such as the ")".
    const Case cases[] = {
        {u"Teh cat", SpellServiceParse | SpellServiceCountCharacters, {{u"Teh", 0, 0}, {u"cat", 0, 0}, {u"", 0, 0}}},
        // A hyphen joins "well" and "known": the count comes with the word
        // after it, and is the previous word's when the next is taken.
        {u"well-known (fact)", SpellServiceParse | SpellServiceCountCharacters,
         {{u"well", 0, 0}, {u"known", 1, 0}, {u"fact", 1, 1}, {u"", 1, 0}}},
        // "&" is never inside a word; a digit is no letter.
        {u"AT&T and 3 dogs", SpellServiceParse | SpellServiceCountCharacters,
         {{u"AT", 0, 0}, {u"T", 1, 0}, {u"and", 0, 0}, {u"dogs", 1, 0}, {u"", 0, 0}}},
        // Without counting the counts stay 0.
        {u"well-known", SpellServiceParse, {{u"well", 0, 0}, {u"known", 0, 0}, {u"", 0, 0}}},
        {u"", SpellServiceParse, {{u"", 0, 0}}},
    };
    for (const Case &c : cases) {
        const std::string name = QString::fromUtf16(c.text).toStdString();
        // The routine keeps its parser between calls, so the text is given first and the later
        // calls pass null. A new text may follow without freeing the parser of the one before.
        ASSERT_EQ(SpellCheckerOptions(c.text, c.operation), 0) << name;
        for (const Taken &t : c.taken) {
            const auto *word = reinterpret_cast<const char16_t *>(SpellCheckerOptions(nullptr, SpellServiceNextWord));
            // The end of the text is an empty string; null would mean that there is no parser.
            ASSERT_NE(word, nullptr) << name;
            EXPECT_EQ(std::u16string(word), t.word) << name;
            // The counts describe the word taken last, so they are read before the next one is
            // fetched.
            EXPECT_EQ(SpellCheckerOptions(nullptr, SpellServiceNonLetters), t.nonLetters) << name << " " << QString::fromStdU16String(t.word).toStdString();
            EXPECT_EQ(SpellCheckerOptions(nullptr, SpellServicePreviousHyphens), t.previousHyphens) << name << " " << QString::fromStdU16String(t.word).toStdString();
        }
    }
    EXPECT_EQ(SpellCheckerOptions(nullptr, SpellServiceFreeParser), 0);
    EXPECT_EQ(SpellCheckerOptions(nullptr, SpellServiceNextWord), 0) << "no parser after it was freed";
    EXPECT_EQ(SpellCheckerOptions(nullptr, SpellServiceNonLetters), 0);
    EXPECT_EQ(SpellCheckerOptions(u"word", 3), 0) << "an unknown operation does nothing";
    EXPECT_EQ(SpellCheckerOptions(u"word", SpellServiceAccepts), 0) << "no checker without a main window";
}

TEST_F(SpellingTest, TheServiceRoutineAsksTheWindowsChecker)
{
    readyForm();
    EXPECT_EQ(SpellCheckerOptions(u"cat", SpellServiceAccepts), 1);
    EXPECT_EQ(SpellCheckerOptions(u"wrnog", SpellServiceAccepts), 0);
    EXPECT_EQ(SpellCheckerOptions(u"wrnog", SpellServiceIgnores), 0);
    // An ignored word is still misspelled, yet the routine accepts it from here on, so both
    // answers turn to 1.
    SpellServiceOf(form.get())->ignoreAll(QStringLiteral("wrnog"));
    EXPECT_EQ(SpellCheckerOptions(u"wrnog", SpellServiceIgnores), 1);
    EXPECT_EQ(SpellCheckerOptions(u"wrnog", SpellServiceAccepts), 1);
}

TEST_F(SpellingTest, SpellingOptionsSetLiveSpellingAndAreKeptForTheNextRun)
{
    readyForm();
    // Cleared so that the change to the setting can only come from the dialog.
    ui().flags3 &= ~0x80u;
    SpellService &spelling = *SpellServiceOf(form.get());
    ASSERT_TRUE(spelling.addWord(QStringLiteral("Tagwardenish")));
    ASSERT_TRUE(spelling.addWord(QStringLiteral("Zelword")));

    // Cancel changes nothing.
    presenter.optionsAnswer = [](TSpellOptionsDialog &d) {
        // The box is ticked and the dialog then rejected, so the tick must be lost.
        d.LiveSpellingCheckBox->setChecked(true);
        return int(QDialog::Rejected);
    };
    form->action("OptionsSpellChecker")->trigger();
    EXPECT_FALSE(ui().flags3 & 0x80);

    bool shownOff = true;
    presenter.optionsAnswer = [&shownOff](TSpellOptionsDialog &d) {
        showPicture(d, "spelling-options.png");
        shownOff = !d.LiveSpellingCheckBox->isChecked();
        EXPECT_EQ(d.DictionaryComboBox->currentText(), QStringLiteral("en_US"));
        EXPECT_EQ(d.AddedWordsList->count(), 2);
        d.LiveSpellingCheckBox->setChecked(true);
        d.IgnoreUppercaseCheckBox->setChecked(true);
        // The button removes the selected word, so the row is found by its exact text and selected
        // first.
        const auto found = d.AddedWordsList->findItems(QStringLiteral("Zelword"), Qt::MatchExactly);
        if (!found.isEmpty())
            found.front()->setSelected(true);
        d.RemoveWordBtn->click();
        return int(QDialog::Accepted);
    };
    form->action("OptionsSpellChecker")->trigger();
    EXPECT_TRUE(shownOff) << "the editor's setting goes into the dialog";
    EXPECT_TRUE(ui().flags3 & 0x80) << "and comes back as the user left it";
    // "WRNOG" passes only through the new option for words in capitals, which the running service
    // takes up at once.
    EXPECT_TRUE(spelling.isCorrect(QStringLiteral("WRNOG")));
    EXPECT_FALSE(spelling.isCorrect(QStringLiteral("Zelword")));

    // A new service reading the same registry stands for the next run of the program.
    SpellService next;
    next.readConfiguration(*Program()->registry);
    EXPECT_EQ(next.options, SpellOptionLive | SpellOptionIgnoreUppercase);
    EXPECT_TRUE(next.isCorrect(QStringLiteral("Tagwardenish")));
    EXPECT_FALSE(next.isCorrect(QStringLiteral("Zelword")));
    EXPECT_EQ(next.addedWords(), QStringList{QStringLiteral("Tagwardenish")});

    // A stored dictionary name is a name in the folder, never a path.
    next.setDictionaryName(QStringLiteral("../../etc/passwd"));
    EXPECT_EQ(next.dictionaryName, QStringLiteral("en_US"));
}

}

namespace {

TEST_F(SpellingTest, AChosenDictionaryThatCannotBeLoadedIsNamedAndNothingIsChecked)
{
    documentWith("<p>wrnog</p>\n");
    // The name is a plain one and is accepted here; the failure comes only when the check tries to
    // load it.
    SpellServiceOf(form.get())->setDictionaryName(QStringLiteral("xx_XX"));
    form->action("ToolsSpellCheck")->trigger();
    EXPECT_TRUE(presenter.stops.empty());
    ASSERT_FALSE(dialogs.requests().empty());
    const std::u16string text = dialogs.requests().back().text;
    // Only the end of the path is compared, since the folder before it depends on the machine.
    EXPECT_NE(text.find(u"/xx_XX) could not be loaded. Choose another dictionary"), std::u16string::npos);
}

}

namespace {

TEST_F(SpellingTest, AnAddedWordsListThatCannotBeReadIsNotWrittenOver)
{
    SpellService spelling;
    const std::filesystem::path list(spelling.addedWordsFile().toStdString());
    // Nothing has been added yet, so the folder may not exist.
    std::filesystem::create_directories(list.parent_path());
    writeFileText(list, "Tagwardenish\n");
    // Far larger than any list of added words.
    std::filesystem::resize_file(list, 8u << 20);
    // A list that cannot be read does not keep the dictionary from loading.
    ASSERT_TRUE(spelling.ensureLoaded());
    EXPECT_FALSE(spelling.addWord(QStringLiteral("Zelword")));
    EXPECT_TRUE(spelling.isCorrect(QStringLiteral("Zelword"))) << "known for this run all the same";
    // The size is the proof: writing the list anew would leave a file of a few bytes.
    EXPECT_EQ(std::filesystem::file_size(list), 8u << 20);
}

}
