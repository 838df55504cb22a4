#include "editor/spell/SpellService.h"

#include "editor/program/prgclass.h"
#include "platform/FileSystem.h"

#include <QFile>

namespace {

constexpr char kServiceName[] = "zelSpellService";
// An added-words file is a few kilobytes; far more is not ours.
constexpr qint64 kMaxAddedWordsFile = 4 << 20;
constexpr int kMaxWordLength = 100;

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
    tried_ = true;
    const QString base = dictionaryFolder + QLatin1Char('/') + dictionaryName;
    if (!dictionary_.load((base + QStringLiteral(".aff")).toStdString(), (base + QStringLiteral(".dic")).toStdString()))
        return false;
    QFile file(addedWordsFile());
    if (file.size() <= kMaxAddedWordsFile && file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QString word = QString::fromUtf8(line).trimmed();
            if (!word.isEmpty() && word.size() <= kMaxWordLength && !added_.contains(word)) {
                added_ << word;
                dictionary_.add(word.toStdU16String());
            }
        }
    }
    return true;
}

bool SpellService::isCorrect(const QString &word)
{
    if (!ensureLoaded() || ignored_.contains(word))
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
    return out;
}

void SpellService::ignoreAll(const QString &word)
{
    ignored_.insert(word);
}

bool SpellService::addWord(const QString &word)
{
    if (word.isEmpty() || word.size() > kMaxWordLength || word.contains(QLatin1Char('\n')))
        return false;
    ensureLoaded();
    if (!added_.contains(word)) {
        added_ << word;
        dictionary_.add(word.toStdU16String());
    }
    const QString path = addedWordsFile();
    if (path.isEmpty())
        return false;
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    createFolders(reinterpret_cast<const char16_t *>(folder.utf16()));
    const QByteArray bytes = added_.join(QLatin1Char('\n')).toUtf8() + '\n';
    return writeFileReplacing(reinterpret_cast<const char16_t *>(path.utf16()),
                              std::string_view(bytes.constData(), size_t(bytes.size())));
}

SpellService *SpellServiceOf(QObject *mainWindow)
{
    if (!mainWindow)
        return nullptr;
    auto *service = mainWindow->findChild<SpellService *>(QLatin1String(kServiceName), Qt::FindDirectChildrenOnly);
    return service ? service : new SpellService(mainWindow);
}
