/*
 * Fills a list with a fixed table of element names and looks names up in it. InitElementNames
 * makes one heap entry per name and hands it to the list, whose deleter frees it later.
 * FindElementName walks that list and not the table, so it finds nothing before the list has been
 * filled.
 */
#include "editor/tags/ElementNames.h"

#include "platform/TextCase.h"
#include "util/PointerArrayManagerW.h"

#include <new>

namespace {

const char16_t *const kElementNames[] = {
    u"a",        u"abbr",     u"acronym", u"address",  u"applet",   u"article",  u"aside",    u"audio",
    u"b",        u"bdo",      u"big",     u"blink",    u"blockquote", u"body",   u"button",   u"canvas",
    u"caption",  u"center",   u"cite",    u"code",     u"colgroup", u"datalist", u"dd",       u"del",
    u"details",  u"dfn",      u"dir",     u"div",      u"dl",       u"dt",       u"em",       u"embed",
    u"fieldset", u"figure",   u"font",    u"footer",   u"form",     u"frameset", u"h1",       u"h2",
    u"h3",       u"h4",       u"h5",      u"h6",       u"head",     u"header",   u"hgroup",   u"html",
    u"i",        u"iframe",   u"ilayer",  u"ins",      u"kbd",      u"label",    u"layer",    u"legend",
    u"li",       u"map",      u"mark",    u"marquee",  u"menu",     u"meter",    u"nav",      u"nobr",
    u"noembed",  u"noframes", u"nolayer", u"noscript", u"object",   u"ol",       u"optgroup", u"option",
    u"output",   u"p",        u"pre",     u"progress", u"q",        u"rb",       u"rbc",      u"rp",
    u"rt",       u"rtc",      u"ruby",    u"s",        u"samp",     u"script",   u"section",  u"select",
    u"small",    u"span",     u"strike",  u"strong",   u"style",    u"sub",      u"sup",      u"table",
    u"tbody",    u"td",       u"textarea", u"tfoot",   u"th",       u"thead",    u"time",     u"title",
    u"tr",       u"tt",       u"u",       u"ul",       u"var",      u"video",    u"xmp",
};
// Guards the table against a lost comma: u"a" u"abbr" would join silently into one name and leave
// 110 entries.
static_assert(sizeof(kElementNames) / sizeof(kElementNames[0]) == 111);

bool deleteEntry(void *item)
{
    // The list holds void pointers, so the entry's type has to be restored for its destructor to
    // run.
    delete static_cast<etcclass *>(item);
    return true;
}

}

void InitElementNames(PointerArrayManagerW &list)
{
    // Set before clearing, so the deleter is in place for entries of an earlier call.
    list.setDeleter(deleteEntry);
    list.clear(true, 0);
    // A failed allocation skips that name only. When push() reports failure the list hasn't taken
    // the entry, so it is freed here.
    for (const char16_t *name : kElementNames)
        if (auto *entry = new (std::nothrow) etcclass(name); entry && list.push(entry) < 0)
            delete entry;
}

etcclass *FindElementName(const PointerArrayManagerW &list, const char16_t *name)
{
    if (!name)
        return nullptr;
    // Whole names are compared, so "b" doesn't find "body". The entry returned still belongs to
    // the list.
    for (unsigned i = 0; i < list.walkLength(); ++i)
        if (auto *entry = static_cast<etcclass *>(list.getPointer(i));
            entry && compareIgnoreCaseW(entry->name.getString(), name) == 0)
            return entry;
    return nullptr;
}
