/*
 * Builds the find and replace form from an options record, shows it through the presenter and,
 * once it is accepted, runs the chosen action in the view. Control passes from the runner to the
 * dialog's constructor, which fills the widgets, then to store, which writes them back, and last
 * to PerformSearchAction. The runner itself sits behind a file-level pointer, so swapping it
 * redirects the calls made through searchDialogRunner until it is swapped again.
 */
#include "editor/search/FindReplaceDialog.h"

#include "editor/dialogs/Presenter.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

class DialogRunner : public SearchDialogRunner {
public:
    int run(QWidget *owner, QsciScintilla &view, bool replaceForm, const QString &caption,
            SearchOptionsRecord &record) override
    {
        // The selected text, else the word at the caret, is offered.
        QString proposed = view.selectedText();
        // A selection over several lines is dropped like an empty one, because the search box
        // edits a single line. The word at the caret takes its place and may be empty too.
        if (proposed.isEmpty() || proposed.contains(QLatin1Char('\n'))) {
            int line = 0, index = 0;
            view.getCursorPosition(&line, &index);
            proposed = view.wordAtLineIndex(line, index);
        }
        FindReplaceDialog dialog(owner, replaceForm, caption, record, proposed);
        // Closing the form in any way but accepting it leaves here before store, so the caller's
        // record stays as it was.
        if (presenter().runForm(&dialog) != QDialog::Accepted)
            return 2;
        // This must come before the search, which takes its arguments from the record and would
        // otherwise run with those of the showing before.
        dialog.store(record);
        return PerformSearchAction(view, record, dialog.action());
    }
};

DialogRunner ours;
// Never null: it starts at ours, and the setter turns null into ours, which is why
// searchDialogRunner can dereference it untested.
SearchDialogRunner *current = &ours;

QComboBox *historyBox(const std::vector<std::u16string> &history, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    // Otherwise pressing Enter would add the typed text to the list; the entries come from the
    // record alone.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const std::u16string &entry : history)
        box->addItem(QString::fromStdU16String(entry));
    box->setMinimumContentsLength(30);
    return box;
}

}

SearchDialogRunner &searchDialogRunner()
{
    return *current;
}

// Only the pointer is kept, so the caller still owns the runner and must keep it alive while it is
// set. Passing the returned pointer back restores the former one.
SearchDialogRunner *setSearchDialogRunner(SearchDialogRunner *runner)
{
    SearchDialogRunner *before = current;
    current = runner ? runner : &ours;
    return before;
}

FindReplaceDialog::FindReplaceDialog(QWidget *owner, bool replaceForm, const QString &caption,
                                     const SearchOptionsRecord &record, const QString &proposed)
    : QDialog(owner)
{
    setObjectName(replaceForm ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    auto *texts = new QFormLayout;
    search_ = historyBox(record.searchHistory, this);
    search_->setObjectName(QStringLiteral("SearchText"));
    // Needed even with a filled list, since Qt makes the first item added current and its text
    // would hide the proposed one. With nothing proposed, the front of the history is used, and
    // with no history the box is empty.
    search_->setEditText(proposed.isEmpty() && !record.searchHistory.empty()
                             ? QString::fromStdU16String(record.searchHistory.front())
                             : proposed);
    texts->addRow(QStringLiteral("&Text to find:"), search_);
    if (replaceForm) {
        // No edit text is set here, so the box opens on the first history entry. In the find form
        // the pointer stays null, and store tests for that.
        replace_ = historyBox(record.replaceHistory, this);
        replace_->setObjectName(QStringLiteral("ReplaceText"));
        texts->addRow(QStringLiteral("Re&place with:"), replace_);
    }
    layout->addLayout(texts);

    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    auto check = [&](const char *text, bool on) {
        auto *box = new QCheckBox(QString::fromLatin1(text), options);
        box->setChecked(on);
        optionsLayout->addWidget(box);
        return box;
    };
    const SearchArgs &a = record.args;
    caseSensitive_ = check("&Case sensitive", a.caseSensitive);
    wholeWords_ = check("&Whole words only", a.wholeWords);
    regularExpressions_ = check("Regular &expressions", a.regularExpressions);
    substitution_ = check("Regular expression s&ubstitution (\\1)", a.substitution);
    confirm_ = check("Con&firm replace", a.confirmReplace);
    fromStart_ = check("From the &start of the text", a.fromStart);
    // Hidden rather than left out in the find form: store reads both boxes in either form, so
    // their settings pass through a plain find unchanged.
    confirm_->setVisible(replaceForm);
    substitution_->setVisible(replaceForm);
    layout->addWidget(options);
    auto *direction = new QGroupBox(QStringLiteral("Direction"), this);
    auto *directionLayout = new QVBoxLayout(direction);
    // Not kept in a field: radio buttons with one parent exclude each other, so backward_ alone
    // tells the direction.
    auto *forward = new QRadioButton(QStringLiteral("F&orward"), direction);
    backward_ = new QRadioButton(QStringLiteral("&Backward"), direction);
    (a.backward ? backward_ : forward)->setChecked(true);
    directionLayout->addWidget(forward);
    directionLayout->addWidget(backward_);
    layout->addWidget(direction);

    auto *buttons = new QDialogButtonBox(this);
    auto add = [&](const QString &text, SearchAction action, bool isDefault) {
        QPushButton *button = buttons->addButton(text, QDialogButtonBox::AcceptRole);
        button->setDefault(isDefault);
        // The action is noted before accept ends the showing, because the runner asks for it right
        // afterwards. The button box's own accepted signal is not connected, so this is what
        // closes the form.
        connect(button, &QPushButton::clicked, this, [this, action] {
            action_ = action;
            accept();
        });
    };
    if (replaceForm) {
        add(QStringLiteral("&Replace"), SearchAction::Replace, true);
        add(QStringLiteral("Replace &All"), SearchAction::ReplaceAll, false);
    } else {
        add(QStringLiteral("&Find"), SearchAction::Find, true);
    }
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void FindReplaceDialog::store(SearchOptionsRecord &record) const
{
    // Only the arguments are written; the histories and the replacement count are left as they
    // are.
    SearchArgs &a = record.args;
    a.search = search_->currentText().toStdU16String();
    // After a find, the record keeps the replacement text it had.
    if (replace_)
        a.replace = replace_->currentText().toStdU16String();
    a.caseSensitive = caseSensitive_->isChecked();
    a.wholeWords = wholeWords_->isChecked();
    a.regularExpressions = regularExpressions_->isChecked();
    a.substitution = substitution_->isChecked();
    a.confirmReplace = confirm_->isChecked();
    a.fromStart = fromStart_->isChecked();
    a.backward = backward_->isChecked();
}
