// TSpellOptionsDialog: the spell checker's own options: live spelling,
// which words are passed over, the dictionary among those installed, and
// the words the user added, which can be taken out again. It edits a spell
// service's options only when the user presses OK (applyTo). Made for one
// showing by the spelling options command.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class SpellService;

class TSpellOptionsDialog : public QDialog {
public:
    explicit TSpellOptionsDialog(QWidget *owner);

    void loadFrom(SpellService &spelling);
    // The options, the dictionary and the removed words into the service;
    // false when the changed word list could not be saved.
    bool applyTo(SpellService &spelling) const;

    QCheckBox *LiveSpellingCheckBox = nullptr;
    QCheckBox *IgnoreUppercaseCheckBox = nullptr;
    QComboBox *DictionaryComboBox = nullptr;
    QListWidget *AddedWordsList = nullptr;
    QPushButton *RemoveWordBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    QStringList removed_;
};
