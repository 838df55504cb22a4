/*
 * Maps charset names to Windows code pages by walking a constant table from the top until a name
 * matches.
 */
#include "util/CharsetNames.h"

#include "platform/TextCase.h"

// "utf-16" without a byte order mark is big-endian.
const CharsetCodePage kCharsetTable[] = {
    {u"utf-8", 65001},
    {u"utf-16", 1201},
    {u"utf-16be", 1201},
    {u"utf-16le", 1200},
    {u"iso-8859-1", 28591},
    {u"us-ascii", 20127},
    {u"iso-8859-2", 28592},
    {u"iso-8859-3", 28593},
    {u"iso-8859-4", 28594},
    {u"iso-8859-5", 28595},
    {u"iso-8859-6", 28596},
    {u"iso-8859-7", 28597},
    {u"iso-8859-8", 28598},
    {u"iso-8859-9", 28599},
    {u"iso-8859-15", 28605},
    {u"shift-jis", 932},
    {u"shift_jis", 932},
    {u"utf-32", 12001},
    {u"utf-32be", 12001},
    {u"utf-32le", 12000},
    {u"utf-7", 65000},
    {u"windows-874", 874},
    {u"windows-1250", 1250},
    {u"windows-1251", 1251},
    {u"windows-1252", 1252},
    {u"windows-1253", 1253},
    {u"windows-1257", 1257},
    {u"windows-1258", 1258},
    {nullptr, -1},
};

int charsetNameToCodePage(const char16_t *name)
{
    if (!name)
        return -1;
    // The null name ends the walk, so new rows belong above that last pair. Spelling variants need
    // rows of their own, as "shift-jis" and "shift_jis" have, because the comparison forgives
    // nothing but case.
    for (const CharsetCodePage *p = kCharsetTable; p->name; ++p)
        if (compareIgnoreCaseW(p->name, name) == 0)
            return p->codePage;
    return -1;
}
