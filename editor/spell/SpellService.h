// SpellService: the editor's spell checker: a Hunspell dictionary (American
// English unless the user chose another installed one), the words the user
// added (kept in the user data folder's Dictionary/BRWKAdd.txt, one per
// line, saved at once and atomically), the words ignored for this run, and
// its options, kept in the settings under the DictionaryV10 key. The main
// window's one is a child of the window (SpellServiceOf), loaded on first
// use.
#pragma once

#include "platform/qt/HunspellDictionary.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class JXRegistryExW;

// Bits of SpellService::options.
enum : int {
    // Mirrors the editor's live spelling setting.
    SpellOptionLive = 0x1,
    SpellOptionIgnoreUppercase = 0x2,
};

class SpellService : public QObject {
public:
    explicit SpellService(QObject *parent = nullptr);

    // Loads the dictionary and the added words once; false without a
    // dictionary (spelling is then refused).
    bool ensureLoaded();
    bool available() const { return dictionary_.loaded(); }
    bool isCorrect(const QString &word);
    // The dictionary's, those of the word's own letters first.
    QStringList suggestions(const QString &word);
    void ignoreAll(const QString &word);
    // Passed over without a look in the dictionary: ignored for this run,
    // or a word in capitals while those are ignored.
    bool ignores(const QString &word) const;
    // Added for good: false when the list could not be saved.
    bool addWord(const QString &word);
    // Taken out for good: false when the list could not be saved.
    bool removeWord(const QString &word);
    QStringList addedWords();

    // The dictionaries installed in dictionaryFolder, by name ("en_US").
    QStringList installedDictionaries() const;
    // Another dictionary, loaded at the next use; the added and ignored
    // words stay.
    void setDictionaryName(const QString &name);

    // The options and the dictionary's name from the settings, and back;
    // false when they could not be saved.
    void readConfiguration(JXRegistryExW &registry);
    bool writeConfiguration(JXRegistryExW &registry) const;
    int options = 0;

    // The dictionary's folder and name ("/usr/share/hunspell", "en_US")
    // and the added words' file; tests point them elsewhere.
    QString dictionaryFolder = QStringLiteral("/usr/share/hunspell");
    QString dictionaryName = QStringLiteral("en_US");
    QString addedWordsFile() const;

private:
    void readAddedWords();
    bool saveAddedWords() const;

    HunspellDictionary dictionary_;
    QSet<QString> ignored_;
    QStringList added_;
    bool tried_ = false;
    bool addedWordsRead_ = true;
};

SpellService *SpellServiceOf(QObject *mainWindow);
