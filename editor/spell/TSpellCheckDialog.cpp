/*
 * Shows one misspelled word in its context and ends with the user's choice as the dialog's result.
 * The caller fills it with showWord, runs it, and on Change or Change All reads replacement(). The
 * buttons and a double click in the list all end in done() with a Choice value, while the list
 * writes its current row into the edit field, which alone holds the replacement.
 */
#include "editor/spell/TSpellCheckDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSpellCheckDialog::TSpellCheckDialog(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SpellCheckDialog"));
    setWindowTitle(QStringLiteral("Spell Check"));
    auto *grid = new QGridLayout(this);
    auto *notFound = new QLabel(QStringLiteral("Not in dictionary:"), this);
    ContextLabel = new QLabel(this);
    ContextLabel->setObjectName(QStringLiteral("ContextLabel"));
    ContextLabel->setTextFormat(Qt::RichText);
    ContextLabel->setWordWrap(true);
    auto *changeTo = new QLabel(QStringLiteral("C&hange to:"), this);
    ChangeToEdit = new QLineEdit(this);
    ChangeToEdit->setObjectName(QStringLiteral("ChangeToEdit"));
    changeTo->setBuddy(ChangeToEdit);
    auto *suggestionsLabel = new QLabel(QStringLiteral("Su&ggestions:"), this);
    SuggestionsList = new QListWidget(this);
    SuggestionsList->setObjectName(QStringLiteral("SuggestionsList"));
    suggestionsLabel->setBuddy(SuggestionsList);
    grid->addWidget(notFound, 0, 0);
    grid->addWidget(ContextLabel, 1, 0);
    grid->addWidget(changeTo, 2, 0);
    grid->addWidget(ChangeToEdit, 3, 0);
    grid->addWidget(suggestionsLabel, 4, 0);
    grid->addWidget(SuggestionsList, 5, 0);
    auto *buttons = new QVBoxLayout;
    auto add = [this, buttons](const char *name, const char *caption, int choice) {
        auto *b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        // Buttons in a dialog are auto-default and would take over the Enter key when focused.
        // With that off, Enter stays with Change, made the default below.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, choice] { done(choice); });
        return b;
    };
    IgnoreBtn = add("IgnoreBtn", "&Ignore", Ignore);
    IgnoreAllBtn = add("IgnoreAllBtn", "I&gnore All", IgnoreAll);
    ChangeBtn = add("ChangeBtn", "&Change", Change);
    ChangeAllBtn = add("ChangeAllBtn", "Change A&ll", ChangeAll);
    AddBtn = add("AddBtn", "&Add", Add);
    CancelBtn = add("CancelBtn", "Cancel", Cancel);
    ChangeBtn->setDefault(true);
    buttons->addStretch(1);
    // The buttons take the second column beside all six rows of the first.
    grid->addLayout(buttons, 0, 1, 6, 1);
    connect(SuggestionsList, &QListWidget::currentTextChanged, ChangeToEdit, &QLineEdit::setText);
    connect(SuggestionsList, &QListWidget::itemDoubleClicked, this, [this] { done(Change); });
}

void TSpellCheckDialog::showWord(const QString &word, const QString &context, const QStringList &suggestions)
{
    QString shown = context.toHtmlEscaped();
    const int at = context.indexOf(word);
    // The three parts are escaped separately because the position counts in the unescaped text. In
    // "a < teh b" the word is at 4; escaping the whole first would turn "<" into "&lt;" and move
    // it to 7.
    if (at >= 0)
        shown = context.left(at).toHtmlEscaped() + QStringLiteral("<b><font color=\"#C00000\">") +
                word.toHtmlEscaped() + QStringLiteral("</font></b>") + context.mid(at + word.size()).toHtmlEscaped();
    ContextLabel->setText(shown);
    SuggestionsList->clear();
    SuggestionsList->addItems(suggestions);
    // Set after the list is cleared, since clearing can empty this field through
    // currentTextChanged. Without suggestions the word itself is offered for editing.
    ChangeToEdit->setText(suggestions.isEmpty() ? word : suggestions.front());
    if (!suggestions.isEmpty())
        SuggestionsList->setCurrentRow(0);
}

QString TSpellCheckDialog::replacement() const
{
    return ChangeToEdit->text();
}
