/*
 * Answers whether words are spelled right, and keeps the dictionary, the added words and the
 * options that decide it. Lookups go through ensureLoaded, which reads the added words and then
 * the dictionary at the first call and not again until tried_ is cleared. Removing a word or
 * choosing another dictionary clears tried_, so the next lookup builds both afresh. Changes to the
 * added words go to their file at once, while options reach the registry only through
 * writeConfiguration. SpellServiceOf makes a window's service on first request and reads its
 * configuration then.
 */
#include "editor/spell/SpellService.h"

#include "editor/program/prgclass.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "util/JXRegistryExW.h"
#include "util/StrStoreW.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr char kServiceName[] = "zelSpellService";
// An added-words file is a few kilobytes; far more is not ours.
constexpr qint64 kMaxAddedWordsFile = 4 << 20;
constexpr int kMaxWordLength = 100;
constexpr int kMaxDictionaryName = 64;
constexpr char16_t kConfigurationKey[] = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\DictionaryV10";

// The configuration is kept per user name, as the checker's own storage
// keeps it.
std::u16string configurationKey()
{
    std::u16string key = kConfigurationKey;
    std::u16string user = userLoginName();
    // A backslash separates registry keys, so a login such as OFFICE\ann becomes OFFICE_ann and
    // stays one key below the configuration instead of two.
    std::replace(user.begin(), user.end(), u'\\', u'_');
    key += u"\\";
    key += user.empty() ? std::u16string(u"default") : user;
    return key;
}

// A dictionary's name is a file name in the dictionary folder, never a path.
bool plainName(const QString &name)
{
    return !name.isEmpty() && name.size() <= kMaxDictionaryName && !name.contains(QLatin1Char('/')) &&
           !name.startsWith(QLatin1Char('.'));
}

}

SpellService::SpellService(QObject *parent) : QObject(parent)
{
    setObjectName(QLatin1String(kServiceName));
}

QString SpellService::addedWordsFile() const
{
    prgclass *program = Program();
    if (!program || !program->userDataFolder.getStringLength())
        return QString();
    return QString::fromUtf16(program->userDataFolder.getString()) + QStringLiteral("/Dictionary/BRWKAdd.txt");
}

bool SpellService::ensureLoaded()
{
    if (tried_)
        return available();
    // Set before loading, so a missing dictionary costs one attempt and not one for each word
    // checked. Later calls just report available().
    tried_ = true;
    readAddedWords();
    const QString base = dictionaryFolder + QLatin1Char('/') + dictionaryName;
    if (!dictionary_.load((base + QStringLiteral(".aff")).toStdString(), (base + QStringLiteral(".dic")).toStdString()))
        return false;
    // The added words live in the loaded dictionary as well as in added_, so they must be given to
    // it again after each load.
    for (const QString &word : std::as_const(added_))
        dictionary_.add(word.toStdU16String());
    return true;
}

void SpellService::readAddedWords()
{
    added_.clear();
    addedWordsRead_ = true;
    QFile file(addedWordsFile());
    if (!file.exists())
        return;
    // A list we could not read is never written over with a shorter one.
    if (file.size() > kMaxAddedWordsFile || !file.open(QIODevice::ReadOnly)) {
        addedWordsRead_ = false;
        return;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && word.size() <= kMaxWordLength && !added_.contains(word))
            added_ << word;
    }
}

bool SpellService::isCorrect(const QString &word)
{
    // Without a dictionary every word counts as right, so nothing gets marked as misspelled.
    if (!ensureLoaded() || ignores(word))
        return true;
    return dictionary_.check(word.toStdU16String());
}

QStringList SpellService::suggestions(const QString &word)
{
    QStringList out;
    if (!ensureLoaded())
        return out;
    for (const std::u16string &s : dictionary_.suggest(word.toStdU16String()))
        out << QString::fromStdU16String(s);
    // Two letters typed the wrong way round are the commonest slip ("Teh"):
    // a suggestion of the same letters comes first.
    auto letters = [](const QString &w) {
        // Sorting the lower-cased letters gives words with the same letters the same key: "Teh"
        // and "The" both become "eht". The partition is stable, so the dictionary's own order
        // survives within both groups.
        QString sorted = w.toLower();
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    };
    const QString mine = letters(word);
    std::stable_partition(out.begin(), out.end(), [&](const QString &s) { return letters(s) == mine; });
    return out;
}

bool SpellService::ignores(const QString &word) const
{
    if (ignored_.contains(word))
        return true;
    // The size test leaves one-letter words such as "I" to the dictionary. The comparison with the
    // lower-case form keeps text without case from counting as capitals.
    return (options & SpellOptionIgnoreUppercase) && word.size() > 1 && word == word.toUpper() &&
           word != word.toLower();
}

void SpellService::ignoreAll(const QString &word)
{
    ignored_.insert(word);
}

bool SpellService::addWord(const QString &word)
{
    // The file holds one word per line and readAddedWords drops longer words, so a word that could
    // not be read back is refused here.
    if (word.isEmpty() || word.size() > kMaxWordLength || word.contains(QLatin1Char('\n')))
        return false;
    // The saved words must be in added_ before the new one joins them, or saving would write a
    // list holding only the new word.
    ensureLoaded();
    if (!added_.contains(word)) {
        added_ << word;
        dictionary_.add(word.toStdU16String());
    }
    return saveAddedWords();
}

bool SpellService::removeWord(const QString &word)
{
    ensureLoaded();
    // A word that is not in the list counts as removed, and the file is left alone.
    if (!added_.removeAll(word))
        return true;
    const bool saved = saveAddedWords();
    // Hunspell keeps a run's added word until the dictionary is loaded again.
    tried_ = false;
    added_.clear();
    ensureLoaded();
    return saved;
}

QStringList SpellService::addedWords()
{
    ensureLoaded();
    return added_;
}

bool SpellService::saveAddedWords() const
{
    const QString path = addedWordsFile();
    // addedWordsRead_ is false after a failed or refused read; added_ then lacks what the file
    // holds, so nothing is written.
    if (path.isEmpty() || !addedWordsRead_)
        return false;
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    createFolders(reinterpret_cast<const char16_t *>(folder.utf16()));
    // "foo" and "bar" are stored as "foo\nbar\n". An empty list leaves a lone line break, which
    // reads back as no words.
    const QByteArray bytes = added_.join(QLatin1Char('\n')).toUtf8() + '\n';
    return writeFileReplacing(reinterpret_cast<const char16_t *>(path.utf16()),
                              std::string_view(bytes.constData(), size_t(bytes.size())));
}

QStringList SpellService::installedDictionaries() const
{
    QStringList names;
    for (const std::u16string &file : filesWithSuffix(dictionaryFolder.toStdU16String(), u".dic")) {
        // Cuts off ".dic". A dictionary is listed only when its .aff file is there too, since
        // ensureLoaded passes both files to the loader.
        const QString name = QString::fromStdU16String(file).chopped(4);
        if (plainName(name) && QFile::exists(dictionaryFolder + QLatin1Char('/') + name + QStringLiteral(".aff")))
            names << name;
    }
    names.sort();
    return names;
}

void SpellService::setDictionaryName(const QString &name)
{
    // An unusable name, also one from the registry, keeps the current dictionary. The same name is
    // passed over to spare a reload.
    if (!plainName(name) || name == dictionaryName)
        return;
    dictionaryName = name;
    tried_ = false;
    added_.clear();
}

void SpellService::readConfiguration(JXRegistryExW &registry)
{
    registry.Reset(false);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.OpenKeyReadOnly(configurationKey().c_str())) {
        int value = options;
        if (registry.ReadInteger(u"SpellOptions", value))
            options = value;
        StrStoreW name;
        if (registry.ReadString(u"MainDictionary", name) && name.getStringLength())
            setDictionaryName(QString::fromUtf16(name.getString()));
    }
    registry.CloseKey();
}

bool SpellService::writeConfiguration(JXRegistryExW &registry) const
{
    registry.Reset(false);
    registry.SetRootKey(HKEY_CURRENT_USER);
    bool ok = registry.OpenKey(configurationKey().c_str(), true);
    if (ok) {
        ok = registry.WriteInteger(u"SpellOptions", options);
        // The write stands before "&& ok" so that the name is still written when the options could
        // not be.
        ok = registry.WriteString(u"MainDictionary", reinterpret_cast<const char16_t *>(dictionaryName.utf16())) && ok;
    }
    // CloseAndSave comes first in the condition, so it runs even after a failed write.
    return registry.CloseAndSave() && ok;
}

SpellService *SpellServiceOf(QObject *mainWindow)
{
    if (!mainWindow)
        return nullptr;
    // SpellService declares no Q_OBJECT, so its type cannot tell it from other children; the
    // object name set in the constructor is what finds it.
    auto *service = mainWindow->findChild<SpellService *>(QLatin1String(kServiceName), Qt::FindDirectChildrenOnly);
    if (service)
        return service;
    service = new SpellService(mainWindow);
    if (prgclass *program = Program(); program && program->registry)
        service->readConfiguration(*program->registry);
    return service;
}
