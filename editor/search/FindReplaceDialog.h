// FindReplaceDialog: our find and replace dialog over an options record:
// search and replace texts with their histories, the five options, the
// direction and the start switch; Find, Replace and Replace All run the
// search in the view (TextSearch) and close it. SearchDialogRunner is the
// seam the search commands show it through, so that tests script it. The
// dialog lives for one showing; the record and the view are the caller's.
#pragma once

#include "editor/search/TextSearch.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

// 0 found or replaced, 1 not found, 2 cancelled; the record keeps what the
// user chose and the replacements made.
class SearchDialogRunner {
public:
    virtual ~SearchDialogRunner() = default;
    virtual int run(QWidget *owner, QsciScintilla &view, bool replaceForm, const QString &caption,
                    SearchOptionsRecord &record) = 0;
};

// The runner in use (ours, showing the dialog, unless a test set another).
SearchDialogRunner &searchDialogRunner();
// Null puts ours back; answers the one before.
SearchDialogRunner *setSearchDialogRunner(SearchDialogRunner *runner);

class FindReplaceDialog : public QDialog {
public:
    FindReplaceDialog(QWidget *owner, bool replaceForm, const QString &caption, const SearchOptionsRecord &record,
                      const QString &proposed);
    // The record with what the dialog holds now.
    void store(SearchOptionsRecord &record) const;
    SearchAction action() const { return action_; }

private:
    QComboBox *search_;
    QComboBox *replace_ = nullptr;
    QCheckBox *caseSensitive_;
    QCheckBox *regularExpressions_;
    QCheckBox *substitution_;
    QCheckBox *wholeWords_;
    QCheckBox *confirm_;
    QCheckBox *fromStart_;
    QRadioButton *backward_;
    SearchAction action_ = SearchAction::Find;
};
