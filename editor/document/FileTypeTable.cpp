/*
 * Builds the table of file types from a constant array and answers searches in it. The getter
 * fills the table when it finds it empty, and the two searches walk a table their caller passes
 * in, front to back, so the earliest matching entry wins. Entries they return stay owned by the
 * table.
 */
#include "editor/document/FileTypeTable.h"

#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "platform/TextCase.h"
#include "util/PointerArrayManagerW.h"

#include <memory>

namespace {

struct BuiltInType {
    const char16_t *description;
    const char16_t *schemeName;
    int fileType;
    const char16_t *extensions;
    uint32_t extraFlags;
};

// Order matters where an extension could match twice, since searches stop at the first hit. The
// last column is added to the default flags: HTML's 0x4 turns 0x7FFF0003 into 0x7FFF0007.
const BuiltInType kBuiltIn[] = {
    {u"Default Color Scheme", u"default", -1, nullptr, 0x8},
    {u"HTML", u"HTML", 1,
     u"HTM,HTML,SHTM,SHTML,ASA,ASP,ASPX,CFM,CFML,DWT,INC,JSP,PHP,PHP3,PHP4,RT,SGML,SGM,SMI,SMIL,VTM,VTML,WML,XHTML",
     0x4},
    {u"JavaScript", u"JavaScript", 13, u"JS", 0},
    {u"VBScript", u"VB", 6, u"VB,VBS", 0},
    {u"PHP", u"PHP", 33, u"", 0},
    {u"CSS", u"CSS", 11, u"CSS", 0},
    {u"C", u"C", 2, u"C", 0},
    {u"C++", u"CPP", 34, u"CPP,H,HPP", 0},
    {u"Delphi", u"DELPHI", 3, u"PAS", 0},
    {u"DFM Files", u"DFM", 25, u"DFM", 0},
    {u"Lua", u"Lua", 35, u"LUA", 0},
    {u"Perl", u"Perl", 4, u"PERL,PL,PLS,PLX,PM,CGI", 0},
    {u"Python", u"Python", 16, u"PW,PYW", 0},
    {u"Rexx", u"Rexx", 36, u"REX", 0},
    {u"SQL", u"SQL", 9, u"SQL", 0},
    {u"Tcl/Tk", u"TCL", 29, u"TCL,TK", 0},
    {u"Text File", u"TEXTFILE", 8, u"TXT,BAK,VAL,HTACCESS", 0x4},
    {u"XML", u"XML", 22, u"XML", 0},
};

bool deleteParser(void *item)
{
    delete static_cast<parserclass *>(item);
    return true;
}

void fill(PointerArrayManagerW &table)
{
    // The table then frees its entries as parserclass, so the pointer released into push has an
    // owner.
    table.setDeleter(deleteParser);
    for (const BuiltInType &t : kBuiltIn) {
        auto entry = std::make_unique<parserclass>();
        entry->description.setString(t.description);
        entry->schemeName.setString(t.schemeName);
        entry->fileType = t.fileType;
        if (t.extensions)
            entry->extensions.setString(t.extensions);
        entry->flags |= t.extraFlags;
        table.push(entry.release());
    }
}

// Compares whole comma-separated pieces, so H does not match inside HPP. In "CPP,H,HPP" the comma
// at index 5 ends the piece that starts at 4, which is H. The extra turn at i == n ends the last
// piece, and empty pieces are skipped.
bool listHolds(const StrStoreW &list, const char16_t *extension)
{
    const char16_t *s = list.getString();
    const size_t n = list.getStringLength();
    size_t start = 0;
    for (size_t i = 0; i <= n; ++i) {
        if (i == n || s[i] == u',') {
            if (i > start && compareIgnoreCaseCountedW(s + start, i - start, extension,
                                                       std::char_traits<char16_t>::length(extension)) == 0)
                return true;
            start = i + 1;
        }
    }
    return false;
}

}

PointerArrayManagerW &FileTypeTable()
{
    static PointerArrayManagerW fallback;
    prgclass *program = Program();
    // Without a program object a function-local table serves, so callers get a usable reference
    // either way.
    PointerArrayManagerW &table = program ? program->state->fileTypes : fallback;
    if (!table.getCount())
        fill(table);
    return table;
}

parserclass *FindParser(const PointerArrayManagerW &table, int mode, int fileType, const char16_t *name)
{
    if (mode != 1 && mode != 2)
        return nullptr;
    // Mode 2 ignores the name, so null is allowed there.
    if (mode == 1 && !name)
        return nullptr;
    for (unsigned i = 0; i < table.getCount(); ++i) {
        auto *entry = static_cast<parserclass *>(table.getPointer(i));
        if (!entry)
            continue;
        if (mode == 1 ? compareIgnoreCaseW(entry->schemeName.getString(), name) == 0 : entry->fileType == fileType)
            return entry;
    }
    return nullptr;
}

parserclass *FindParserByExtension(const PointerArrayManagerW &table, const char16_t *extension)
{
    if (!extension || !*extension)
        return nullptr;
    for (unsigned i = 0; i < table.getCount(); ++i) {
        auto *entry = static_cast<parserclass *>(table.getPointer(i));
        if (entry && !(entry->flags & 0x10) && listHolds(entry->extensions, extension))
            return entry;
    }
    return nullptr;
}
