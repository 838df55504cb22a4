// The end tags a start tag implies in the HTML syntax: a "dd" ends the "dt"
// before it, a block ends the paragraph it stands in, a cell ends the cell
// before it, a row the row. The elements so ended leave the document
// structure before the new element is judged, so that its content checks
// see the element it really stands in.
//
// Only elements whose end tag may be left out are ended: where one that
// needs its end tag stands in between, the markup is broken there, and the
// nesting check reports what stands where.
#include "engine/validator/ValEngineClassW.h"

#include "engine/interpreter/AsciiText.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "util/ExceptionSite.h"

#include <initializer_list>
#include <string_view>

namespace {

using Names = std::initializer_list<std::u16string_view>;

// Element names match ASCII case-insensitively; this runs for every start
// tag, so it stays an ASCII comparison that first looks at the lengths.
bool isOneOf(std::u16string_view name, Names names)
{
    for (std::u16string_view n : names)
        if (ascii_text::equalsNoCase(name, n))
            return true;
    return false;
}

// The elements whose end tags the parser implies wherever another end tag or
// a start tag ends them, and the table parts a new part ends.
constexpr Names kInlineImpliedEnds = {u"optgroup", u"option", u"p", u"rb", u"rp", u"rt", u"rtc"};
constexpr Names kCellParts = {u"dd", u"dt", u"li", u"optgroup", u"option", u"p", u"rb", u"rp", u"rt", u"rtc",
                              u"td", u"th"};
constexpr Names kRowParts = {u"dd", u"dt", u"li", u"optgroup", u"option", u"p", u"rb", u"rp", u"rt", u"rtc",
                             u"td", u"th", u"tr"};
constexpr Names kTableParts = {u"dd", u"dt", u"li", u"optgroup", u"option", u"p", u"rb", u"rp", u"rt", u"rtc",
                               u"td", u"th", u"tr", u"tbody", u"thead", u"tfoot", u"caption", u"colgroup"};

// The start tags that end an open paragraph.
constexpr Names kParagraphEnders = {
    u"address", u"article", u"aside", u"blockquote", u"center", u"details", u"dialog", u"dir", u"div", u"dl",
    u"fieldset", u"figcaption", u"figure", u"footer", u"form", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6",
    u"header", u"hgroup", u"hr", u"li", u"dd", u"dt", u"listing", u"main", u"menu", u"nav", u"ol", u"p",
    u"plaintext", u"pre", u"search", u"section", u"summary", u"table", u"ul", u"xmp"};

// One walk from the innermost open element outward: it passes over the
// elements named in passable, and ends the elements up to and including
// the first one named in targets, or up to the first named in stops (which
// stays open). Any other element, or one whose end tag is required, ends
// the walk and nothing is ended.
struct ImpliedEnd {
    Names targets;
    Names stops;
    Names passable;
};

int countToClose(const StructureStoreW &store, const ImpliedEnd &rule)
{
    const int open = store.openElementCount();
    for (int depth = 0; depth < open; ++depth) {
        const std::u16string_view name = store.openElementName(depth);
        if (isOneOf(name, rule.stops))
            return depth;
        if (!store.openElementEndsImplicitly(depth))
            return 0;
        if (isOneOf(name, rule.targets))
            return depth + 1;
        if (!isOneOf(name, rule.passable))
            return 0;
    }
    return 0;
}

void apply(StructureStoreW &store, const ImpliedEnd &rule)
{
    if (const int count = countToClose(store, rule))
        store.closeImpliedElements(count);
}

// Ends the innermost open elements while they are named in names.
void endWhileInnermost(StructureStoreW &store, Names names)
{
    int count = 0;
    while (count < store.openElementCount() && isOneOf(store.openElementName(count), names) &&
           store.openElementEndsImplicitly(count))
        ++count;
    if (count)
        store.closeImpliedElements(count);
}

}

void ValEngineClassW::closeImpliedElements(const char16_t *name)
{
    try {
        StructureStoreW *store = result ? result->structure.get() : nullptr;
        if (!store || !name || store->openElementCount() == 0)
            return;
        const std::u16string_view tag(name);
        if (isOneOf(tag, {u"li"})) {
            if (store->isOpenAround(u"li"))
                apply(*store, {{u"li"}, {}, kInlineImpliedEnds});
        } else if (isOneOf(tag, {u"dd", u"dt"})) {
            if (store->isOpenAround(u"dd") || store->isOpenAround(u"dt"))
                apply(*store, {{u"dd", u"dt"}, {}, kInlineImpliedEnds});
        } else if (isOneOf(tag, {u"option"})) {
            endWhileInnermost(*store, {u"option"});
        } else if (isOneOf(tag, {u"optgroup"})) {
            endWhileInnermost(*store, {u"option", u"optgroup"});
        } else if (isOneOf(tag, {u"hr"}) && store->isOpenAround(u"select")) {
            endWhileInnermost(*store, {u"option", u"optgroup"});
            return;
        } else if (isOneOf(tag, {u"rb", u"rtc"})) {
            if (store->isOpenAround(u"ruby"))
                endWhileInnermost(*store, {u"rb", u"rp", u"rt", u"rtc"});
            return;
        } else if (isOneOf(tag, {u"rt", u"rp"})) {
            if (store->isOpenAround(u"ruby"))
                endWhileInnermost(*store, {u"rb", u"rp", u"rt"});
            return;
        } else if (isOneOf(tag, {u"td", u"th"})) {
            if (store->isOpenAround(u"tr"))
                apply(*store, {{}, {u"tr"}, kCellParts});
            return;
        } else if (isOneOf(tag, {u"tr"})) {
            if (store->isOpenAround(u"table"))
                apply(*store, {{}, {u"tbody", u"thead", u"tfoot", u"table"}, kRowParts});
            return;
        } else if (isOneOf(tag, {u"tbody", u"thead", u"tfoot", u"caption", u"colgroup"})) {
            if (store->isOpenAround(u"table"))
                apply(*store, {{}, {u"table"}, kTableParts});
            return;
        }
        if (store->isOpenAround(u"p") && isOneOf(tag, kParagraphEnders))
            apply(*store, {{u"p"}, {}, kInlineImpliedEnds});
    } catch (...) {
        rethrowAtSite(u"2011041133");
    }
}
