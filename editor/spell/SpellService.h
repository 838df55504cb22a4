// SpellService: the editor's spell checker: the American English Hunspell
// dictionary, the words the user added (kept in the user data folder's
// Dictionary/BRWKAdd.txt, one per line, saved at once and atomically) and
// the words ignored for this run. The main window's one is a child of the
// window (SpellServiceOf), loaded on first use.
#pragma once

#include "platform/qt/HunspellDictionary.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class SpellService : public QObject {
public:
    explicit SpellService(QObject *parent = nullptr);

    // Loads the dictionary and the added words once; false without a
    // dictionary (spelling is then refused).
    bool ensureLoaded();
    bool available() const { return dictionary_.loaded(); }
    bool isCorrect(const QString &word);
    QStringList suggestions(const QString &word);
    void ignoreAll(const QString &word);
    // Added for good: false when the list could not be saved.
    bool addWord(const QString &word);

    // The dictionary's folder and name ("/usr/share/hunspell", "en_US")
    // and the added words' file; tests point them elsewhere.
    QString dictionaryFolder = QStringLiteral("/usr/share/hunspell");
    QString dictionaryName = QStringLiteral("en_US");
    QString addedWordsFile() const;

private:
    HunspellDictionary dictionary_;
    QSet<QString> ignored_;
    QStringList added_;
    bool tried_ = false;
};

SpellService *SpellServiceOf(QObject *mainWindow);
