/*
 * Lets the user edit a spell service's options, dictionary and added words without touching the
 * service before applyTo. loadFrom copies the service's state into the controls and empties the
 * list of removals. Remove then only notes words in removed_, so closing without applyTo changes
 * nothing. applyTo leaves the options in the service's memory; storing them in the settings is up
 * to the caller.
 */
#include "editor/spell/TSpellOptionsDialog.h"

#include "editor/spell/SpellService.h"
#include "util/ui/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSpellOptionsDialog::TSpellOptionsDialog(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SpellOptionsDialog"));
    setWindowTitle(QStringLiteral("Spelling Options"));
    auto *layout = new QVBoxLayout(this);
    auto box = [this, layout](const char *name, const char *caption) {
        auto *b = new QCheckBox(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        layout->addWidget(b);
        return b;
    };
    LiveSpellingCheckBox = box("LiveSpellingCheckBox", "&Live spelling - underline misspelled words while typing");
    IgnoreUppercaseCheckBox = box("IgnoreUppercaseCheckBox", "Ignore words in &UPPERCASE");
    auto *never = new QLabel(QStringLiteral("Tags, character references, Internet and e-mail addresses and words "
                                            "with digits or underscores are never checked."),
                             this);
    never->setWordWrap(true);
    layout->addWidget(never);

    auto *form = new QFormLayout;
    DictionaryComboBox = new QComboBox(this);
    DictionaryComboBox->setObjectName(QStringLiteral("DictionaryComboBox"));
    auto *dictionary = new QLabel(QStringLiteral("&Dictionary:"), this);
    dictionary->setBuddy(DictionaryComboBox);
    form->addRow(dictionary, DictionaryComboBox);
    layout->addLayout(form);

    auto *added = new QLabel(QStringLiteral("&Added words:"), this);
    layout->addWidget(added);
    auto *row = new QHBoxLayout;
    AddedWordsList = new QListWidget(this);
    AddedWordsList->setObjectName(QStringLiteral("AddedWordsList"));
    AddedWordsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    added->setBuddy(AddedWordsList);
    row->addWidget(AddedWordsList, 1);
    RemoveWordBtn = new QPushButton(QStringLiteral("&Remove"), this);
    RemoveWordBtn->setObjectName(QStringLiteral("RemoveWordBtn"));
    RemoveWordBtn->setAutoDefault(false);
    auto *side = new QVBoxLayout;
    side->addWidget(RemoveWordBtn);
    side->addStretch(1);
    row->addLayout(side);
    layout->addLayout(row, 1);

    layout->addWidget(OkCancelButtons(*this, OKBtn, CancelBtn));
    connect(RemoveWordBtn, &QPushButton::clicked, this, [this] {
        // selectedItems returns a list of its own, so deleting an item, which also takes it out of
        // the widget, does not upset the loop. The text has to be noted before the item goes.
        for (QListWidgetItem *item : AddedWordsList->selectedItems()) {
            removed_ << item->text();
            delete item;
        }
    });
    resize(420, 400);
}

void TSpellOptionsDialog::loadFrom(SpellService &spelling)
{
    LiveSpellingCheckBox->setChecked(spelling.options & SpellOptionLive);
    IgnoreUppercaseCheckBox->setChecked(spelling.options & SpellOptionIgnoreUppercase);
    DictionaryComboBox->clear();
    QStringList names = spelling.installedDictionaries();
    // A current dictionary that is not installed is listed all the same. Otherwise the box would
    // stay on its first entry, and pressing OK would switch dictionaries unasked.
    if (!names.contains(spelling.dictionaryName))
        names.prepend(spelling.dictionaryName);
    DictionaryComboBox->addItems(names);
    DictionaryComboBox->setCurrentText(spelling.dictionaryName);
    AddedWordsList->clear();
    // addedWords loads the dictionary if that has not happened yet, so opening the dialog may be
    // the first use.
    AddedWordsList->addItems(spelling.addedWords());
    removed_.clear();
}

bool TSpellOptionsDialog::applyTo(SpellService &spelling) const
{
    // Only the two bits shown here are replaced; others are kept. With options 0x7 and both boxes
    // cleared, 0x4 remains.
    int options = spelling.options & ~(SpellOptionLive | SpellOptionIgnoreUppercase);
    if (LiveSpellingCheckBox->isChecked())
        options |= SpellOptionLive;
    if (IgnoreUppercaseCheckBox->isChecked())
        options |= SpellOptionIgnoreUppercase;
    spelling.options = options;
    // The added words belong to no one dictionary: they go first, so the
    // new dictionary loads them afresh.
    bool ok = true;
    // The call stands before "&& ok" so that one failed save does not keep the remaining words
    // from being removed.
    for (const QString &word : removed_)
        ok = spelling.removeWord(word) && ok;
    // Does nothing when the name is unchanged, so pressing OK without choosing another dictionary
    // causes no reload.
    spelling.setDictionaryName(DictionaryComboBox->currentText());
    return ok;
}
