/*
 * Reads the scheme files named by the file type table into a collection that belongs to the main
 * window, and finds schemes there by name. Setup fills the table first, because the entries supply
 * the names and paths to load, then loads only into a collection that is still empty. Colour and
 * syntax schemes are held apart but handled alike. A file that cannot be read leaves a named item
 * without a scheme, is reported to the user and ends the loading.
 */
#include "editor/schemes/SchemeCollections.h"

#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/parserclass.h"
#include "platform/DialogService.h"
#include "util/JXTDInfo.h"
#include "util/PointerArrayManagerW.h"
#include "util/TaskDialog.h"

#include <QWidget>

#include <string>

namespace {

constexpr char kCollectionsName[] = "SchemeCollections";

template <class Items>
auto *findItem(const Items &items, const QString &name)
{
    // The first item with the name decides: if it has no scheme the answer is null, even when a
    // later item of that name has one.
    for (const auto &item : items)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return item.scheme ? &*item.scheme : nullptr;
    // Gives this return the same pointer type as the one above, as the deduced return type
    // demands. decltype does not evaluate front(), so an empty collection is fine.
    return static_cast<decltype(&*items.front().scheme)>(nullptr);
}

}

SchemeCollections::SchemeCollections(QObject *parent) : QObject(parent)
{
    // SchemesOf looks the object up by this name; without it each call would create another
    // collection.
    setObjectName(QLatin1String(kCollectionsName));
}

SchemeCollections::Item<ColourScheme> &SchemeCollections::addColourItem(const QString &name)
{
    colours_.push_back({name, std::nullopt});
    return colours_.back();
}

SchemeCollections::Item<SyntaxScheme> &SchemeCollections::addSyntaxItem(const QString &name)
{
    syntaxes_.push_back({name, std::nullopt});
    return syntaxes_.back();
}

const ColourScheme *SchemeCollections::colourScheme(const QString &name) const
{
    return findItem(colours_, name);
}

const SyntaxScheme *SchemeCollections::syntaxScheme(const QString &name) const
{
    return findItem(syntaxes_, name);
}

int LoadSchemeIntoDocument(SchemeCollections *collections, const parserclass *entry)
{
    if (!collections || !entry)
        return -1;
    // Having no file is not a failure: 1 is positive, so LoadAllSchemes carries on.
    if (!entry->schemeFile.getStringLength())
        return 1;
    const QString name = QString::fromUtf16(entry->schemeName.getString());
    const QString path = QString::fromUtf16(entry->schemeFile.getString());
    QString reason;
    bool loaded = false;
    try {
        if (entry->isColourScheme()) {
            auto &item = collections->addColourItem(name);
            ColourScheme scheme;
            // The file is read into a local scheme and moved in only on success, so a half-read
            // one never reaches the item.
            if ((loaded = ReadColourScheme(path, scheme, reason)))
                item.scheme = std::move(scheme);
        } else {
            auto &item = collections->addSyntaxItem(name);
            SyntaxScheme scheme;
            if ((loaded = ReadSyntaxScheme(path, scheme, reason)))
                item.scheme = std::move(scheme);
        }
    } catch (const std::bad_alloc &) {
        return -2;
    }
    if (loaded)
        return 0;
    // The reason goes only to stderr; the dialog names just the file.
    std::fprintf(stderr, "zel: scheme file %s: %s\n", qPrintable(path), qPrintable(reason));
    ReportSchemeLoadError(entry, entry->isColourScheme() ? 2 : 3);
    return -3;
}

int LoadAllSchemes(const PointerArrayManagerW *table, SchemeCollections *collections)
{
    if (!table)
        return -1;
    for (unsigned i = 0; i < table->getCount(); ++i)
        if (LoadSchemeIntoDocument(collections, static_cast<const parserclass *>(table->getPointer(i))) < 0)
            return -2;
    return 0;
}

void ReportSchemeLoadError(const parserclass *entry, int kind)
{
    if (!entry || (kind != 2 && kind != 3))
        return;
    const bool colour = kind == 2;
    std::u16string text = colour ? u"Could not load the editor parser color scheme (filename: "
                                 : u"Could not load the editor parser syntax scheme (filename: ";
    text += u"\"";
    text += entry->schemeFile.getString();
    text += u"\").";
    JXTDInfo info;
    ShowTaskDialog(GetMainFormHandle(0), text.c_str(), u"ZEL Tagwarden: Could Not Load Scheme", MB_OK | MB_ICONERROR,
                   colour ? u"Can't load color scheme." : u"Can't load syntax scheme.", &info);
}

SchemeCollections *SchemesOf(QWidget *mainWindow)
{
    if (!mainWindow)
        return nullptr;
    auto *collections =
        mainWindow->findChild<SchemeCollections *>(QLatin1String(kCollectionsName), Qt::FindDirectChildrenOnly);
    // The window becomes the parent and deletes the collection with itself.
    return collections ? collections : new SchemeCollections(mainWindow);
}

void SetUpSchemes(QWidget *mainWindow)
{
    prgclass *program = Program();
    if (!program)
        return;
    PointerArrayManagerW &table = program->state->fileTypes;
    // Built once per run: a second window finds the table there.
    if (!table.getCount())
        InitFileTypes(&table);
    SchemeCollections *collections = SchemesOf(mainWindow);
    // Adding does not look for duplicates, so loading a second time would repeat every item.
    if (collections && !collections->colourCount() && !collections->syntaxCount())
        LoadAllSchemes(&table, collections);
}
