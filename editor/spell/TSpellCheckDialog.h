// TSpellCheckDialog: the dialog a spell check stops in at each misspelled
// word: the word in its line, the suggestions, and what to do with it.
// Made by the check for one run and closed with the user's choice.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TSpellCheckDialog : public QDialog {
public:
    // The dialog's results.
    enum Choice : int {
        Cancel = 0,
        Ignore = 10,
        IgnoreAll,
        Change,
        ChangeAll,
        Add,
    };

    explicit TSpellCheckDialog(QWidget *owner);

    // The word, the text around it and the suggestions; the first one is
    // offered as the replacement.
    void showWord(const QString &word, const QString &context, const QStringList &suggestions);
    QString replacement() const;

    QLabel *ContextLabel = nullptr;
    QLineEdit *ChangeToEdit = nullptr;
    QListWidget *SuggestionsList = nullptr;
    QPushButton *IgnoreBtn = nullptr;
    QPushButton *IgnoreAllBtn = nullptr;
    QPushButton *ChangeBtn = nullptr;
    QPushButton *ChangeAllBtn = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
