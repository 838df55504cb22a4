/*
 * Builds the ordered table that ties extensions, type numbers and names to the editor's scheme
 * entries, and answers look-ups in it. The built-in entries have to be added first, because
 * reading the settings visits only entries already in the table and uses their current values as
 * defaults. Saving walks the same subkeys and writes the values back. Searches run from the front
 * and the first match wins, so the order of the entries is part of the behaviour. The table owns
 * the entries, and callers get borrowed pointers.
 */
#include "editor/schemes/FileTypeTable.h"

#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/schemes/parserclass.h"
#include "platform/TextCase.h"
#include "util/JXRegistryExW.h"
#include "util/PointerArrayManagerW.h"

#include <new>
#include <string>

namespace {

struct BuiltInType {
    const char16_t *description;
    const char16_t *schemeName;
    int fileType;
    // Null and an empty text both leave the entry without extensions, so it can be found by name
    // or number but not by extension.
    const char16_t *extensions;
    // Null for a type without a scheme file: its path stays empty, and loading the schemes passes
    // over it.
    const char16_t *schemeFileName;
    uint32_t extraFlags;
};

// PHP lists no extension: files with PHP's extensions are HTML documents.
const BuiltInType kBuiltIn[] = {
    {u"Default Color Scheme", u"default", -1, nullptr, u"default.xml", ParserColourScheme},
    {u"HTML", u"HTML", 1,
     u"HTM,HTML,SHTM,SHTML,ASA,ASP,ASPX,CFM,CFML,DWT,INC,JSP,PHP,PHP3,PHP4,RT,SGML,SGM,SMI,SMIL,VTM,VTML,WML,XHTML",
     u"HTML.xml", ParserLiveSpelling},
    {u"JavaScript", u"JavaScript", 13, u"JS", u"JavaScript.xml", 0},
    {u"VBScript", u"VB", 6, u"VB,VBS", u"VB.xml", 0},
    {u"PHP", u"PHP", 33, u"", u"PHP.xml", 0},
    {u"CSS", u"CSS", 11, u"CSS", u"CSS.xml", 0},
    {u"C", u"C", 2, u"C", u"C.xml", 0},
    {u"C++", u"CPP", 34, u"CPP,H,HPP", u"CPP.xml", 0},
    {u"Delphi", u"DELPHI", 3, u"PAS", u"Pascal.xml", 0},
    {u"DFM Files", u"DFM", 25, u"DFM", u"DFM.xml", 0},
    {u"Lua", u"Lua", 35, u"LUA", u"Lua.xml", 0},
    {u"Perl", u"Perl", 4, u"PERL,PL,PLS,PLX,PM,CGI", u"Perl.xml", 0},
    {u"Python", u"Python", 16, u"PY,PYW", u"Python.xml", 0},
    {u"Rexx", u"Rexx", 36, u"REX", u"Rexx.xml", 0},
    {u"SQL", u"SQL", 9, u"SQL", u"SQL.xml", 0},
    {u"Tcl/Tk", u"TCL", 29, u"TCL,TK", u"TCL.xml", 0},
    {u"Text File", u"TEXTFILE", 8, u"TXT,BAK,VAL,HTACCESS", nullptr, ParserLiveSpelling},
    {u"XML", u"XML", 22, u"XML", u"xml.xml", 0},
};

constexpr char16_t kFileTypesKey[] = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\FileTypesAndParsers";

// The table stores untyped pointers, so the cast is needed for the entry's destructor to run.
bool deleteParser(void *item)
{
    delete static_cast<parserclass *>(item);
    return true;
}

parserclass *entryAt(const PointerArrayManagerW &table, unsigned i)
{
    return static_cast<parserclass *>(table.getPointer(i));
}

bool listHolds(const StrStoreW &list, const char16_t *extension)
{
    const char16_t *s = list.getString();
    const size_t n = list.getStringLength();
    const size_t length = std::char_traits<char16_t>::length(extension);
    size_t start = 0;
    for (size_t i = 0; i <= n; ++i) {
        // The end of the text closes the last piece just as a comma does, and s[n] is not read. In
        // "CPP,H,HPP" the pieces are 0 to 3, 4 to 5 and 6 to 9. Empty pieces are skipped and
        // spaces are not trimmed, so a list has to be written without them.
        if (i == n || s[i] == u',') {
            if (i > start && compareIgnoreCaseCountedW(s + start, i - start, extension, length) == 0)
                return true;
            start = i + 1;
        }
    }
    return false;
}

std::u16string subkeyOf(const char16_t *keyPath, const parserclass &entry)
{
    // C++ gets "V9_SYNTAX_CPP" under the key path. The scheme name is not among the values read or
    // written, so an entry keeps its subkey when the user changes its description or extensions.
    return std::u16string(keyPath) + u"\\" + (entry.isColourScheme() ? u"V9_COLOR_" : u"V9_SYNTAX_") +
           entry.schemeName.getString();
}

// Walks the entries' subkeys, reading or writing each; a failed step does
// not stop the walk.
template <class Step>
int walkSubkeys(PointerArrayManagerW *table, JXRegistryExW &registry, const char16_t *keyPath, Step step)
{
    if (!table)
        return -1;
    registry.Reset(false);
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.CloseKey();
    bool ok = true;
    for (unsigned i = 0; i < table->getCount(); ++i) {
        parserclass *entry = entryAt(*table, i);
        // Only the table's entries have keys: the settings change entries,
        // never add one.
        if (!entry)
            continue;
        if (!registry.OpenKey(subkeyOf(keyPath, *entry).c_str(), true)) {
            ok = false;
            continue;
        }
        // The step stands before "&& ok" so that it still runs after an earlier failure; the other
        // way round, one bad entry would keep the rest from being read or saved.
        ok = step(*entry) && ok;
        registry.CloseKey();
    }
    ok = registry.CloseAndSave() && ok;
    return ok ? 0 : -2;
}

}

const char16_t *FileTypesKey()
{
    return kFileTypesKey;
}

PointerArrayManagerW &FileTypeTable()
{
    // Without a program this table holds the plain built-in values, since there is no registry
    // object to merge from. Entries taken from it are not the ones in the program's table, so
    // pointers should not be carried over from one to the other.
    static PointerArrayManagerW fallback(deleteParser);
    prgclass *program = Program();
    PointerArrayManagerW &table = program ? program->state->fileTypes : fallback;
    if (!table.getCount())
        InitFileTypes(&table);
    return table;
}

parserclass *AddFileType(PointerArrayManagerW *table, const char16_t *description, const char16_t *schemeName,
                         int fileType, const char16_t *extensions, const char16_t *schemeFileName,
                         const char16_t *delimiters, uint32_t extraFlags)
{
    if (!table)
        return nullptr;
    auto *entry = new (std::nothrow) parserclass;
    if (!entry)
        return nullptr;
    // A table that came without a deleter gets one before its first entry, as it owns what is
    // pushed below. A deleter already set is kept.
    if (!table->getDeleter())
        table->setDeleter(deleteParser);
    entry->fileType = fileType;
    if (description)
        entry->description.setString(description);
    if (schemeName)
        entry->schemeName.setString(schemeName);
    if (extensions)
        entry->extensions.setString(extensions);
    if (schemeFileName)
        entry->schemeFileName.setString(schemeFileName);
    if (delimiters)
        entry->delimiters.setString(delimiters);
    // Added to the flags a new entry starts with, not put in their place.
    entry->flags |= extraFlags;
    // Without a known data folder there are no scheme files to look for:
    // the lexers keep their own colours.
    prgclass *program = Program();
    // The file name must be set by now, as the path ends with it. With the folder "/opt/zel" and
    // "CPP.xml", an entry that is no colour scheme gets "/opt/zel/ParserSchemes/syntax/CPP.xml".
    if (entry->schemeFileName.getStringLength() && program && program->installFolder.getStringLength()) {
        std::u16string path = program->installFolder.getString();
        path += entry->isColourScheme() ? u"/ParserSchemes/color/" : u"/ParserSchemes/syntax/";
        path += entry->schemeFileName.getString();
        entry->schemeFile.setString(path.c_str());
    }
    table->push(entry);
    return entry;
}

int InitFileTypes(PointerArrayManagerW *table)
{
    if (!table)
        return -1;
    // Nothing here checks for entries already present: a second call would append the whole set
    // again, so callers test getCount() first.
    for (const BuiltInType &t : kBuiltIn)
        AddFileType(table, t.description, t.schemeName, t.fileType, t.extensions, t.schemeFileName, nullptr,
                    t.extraFlags);
    prgclass *program = Program();
    if (!program || !program->registry)
        return 0;
    // The table keeps its built-in entries even when this gives -2, so it stays usable after a
    // settings failure.
    return ReadFileTypesFromRegistry(table, *program->registry, kFileTypesKey) < 0 ? -2 : 0;
}

int ReadFileTypesFromRegistry(PointerArrayManagerW *table, JXRegistryExW &registry, const char16_t *keyPath)
{
    using R = JXRegistryExW;
    // Each field goes in holding its built-in value, which is the default for a value the settings
    // lack. The flags pass through a signed copy because the registry call takes an int.
    return walkSubkeys(table, registry, keyPath, [&registry](parserclass &entry) {
        int flags = int(entry.flags);
        bool ok = registry.ReadInteger(u"ParserFlags", flags, R::WriteDefault);
        entry.flags = uint32_t(flags);
        ok = registry.ReadInteger(u"FileType", entry.fileType, R::WriteDefault) && ok;
        ok = registry.ReadString(u"Delimiters", entry.delimiters, R::WriteDefault) && ok;
        ok = registry.ReadString(u"Description", entry.description, R::WriteDefault) && ok;
        ok = registry.ReadString(u"FileExtensions", entry.extensions, R::WriteDefault) && ok;
        // Read without WriteDefault, so a path built from the install folder is not stored merely
        // by being read.
        return registry.ReadString(u"SchemeFileV100", entry.schemeFile, R::PathValue) && ok;
    });
}

int WriteFileTypesToRegistry(PointerArrayManagerW *table, JXRegistryExW &registry, const char16_t *keyPath)
{
    return walkSubkeys(table, registry, keyPath, [&registry](parserclass &entry) {
        bool ok = registry.WriteInteger(u"ParserFlags", int(entry.flags));
        ok = registry.WriteInteger(u"FileType", entry.fileType) && ok;
        ok = registry.WriteString(u"Delimiters", entry.delimiters) && ok;
        ok = registry.WriteString(u"Description", entry.description) && ok;
        ok = registry.WriteString(u"FileExtensions", entry.extensions) && ok;
        return registry.WriteString(u"SchemeFileV100", entry.schemeFile, JXRegistryExW::PathValue) && ok;
    });
}

parserclass *FindParser(const PointerArrayManagerW *table, int mode, int fileType, const char16_t *name)
{
    // The name is required only when searching by scheme name; a search by number ignores it, and
    // a search by name ignores the number.
    if (!table || (mode != FindBySchemeName && mode != FindByFileType) || (mode == FindBySchemeName && !name))
        return nullptr;
    for (unsigned i = 0; i < table->getCount(); ++i) {
        parserclass *entry = entryAt(*table, i);
        if (!entry)
            continue;
        if (mode == FindBySchemeName ? compareIgnoreCaseW(entry->schemeName.getString(), name) == 0
                                     : entry->fileType == fileType)
            return entry;
    }
    return nullptr;
}

parserclass *FindParserByExtension(const PointerArrayManagerW *table, const char16_t *extension)
{
    if (!table || !extension || !*extension)
        return nullptr;
    for (unsigned i = 0; i < table->getCount(); ++i) {
        parserclass *entry = entryAt(*table, i);
        // The extension comes without its dot, as in the lists. With the built-in values "php"
        // finds the HTML entry and "h" the C++ one.
        if (entry && !(entry->flags & ParserHidden) && listHolds(entry->extensions, extension))
            return entry;
    }
    return nullptr;
}

const char16_t *GetFileTypeColumnText(const parserclass *entry, int mode, int fileType)
{
    if (!entry)
        return nullptr;
    switch (mode) {
    // Here -1 stands for whatever type the entry has; another number must be the entry's own. The
    // other modes ignore the number.
    case 1: return fileType == -1 || fileType == entry->fileType ? entry->extensions.getString() : nullptr;
    case 2: return entry->description.getString();
    case 3: return entry->highlighting() ? u"On" : u"Off";
    default: return nullptr;
    }
}

const char16_t *GetSchemeNameFromDescription(const PointerArrayManagerW *table, int mode, const char16_t *description,
                                             int start)
{
    if (!table || mode != 1)
        return nullptr;
    const unsigned first = start < 0 ? 0 : unsigned(start);
    if (first >= table->getCount())
        return nullptr;
    // With no description, start is a plain index, so a caller can step through the names until
    // null. With the 18 built-in entries, 1 gives "HTML", 17 gives "XML" and 18 null.
    if (!description) {
        parserclass *entry = entryAt(*table, first);
        return entry ? entry->schemeName.getString() : nullptr;
    }
    for (unsigned i = first; i < table->getCount(); ++i)
        if (parserclass *entry = entryAt(*table, i))
            if (compareIgnoreCaseW(entry->description.getString(), description) == 0)
                return entry->schemeName.getString();
    return nullptr;
}
