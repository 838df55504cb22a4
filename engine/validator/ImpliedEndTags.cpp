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
#include <iterator>
#include <string_view>
#include <unordered_map>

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

// What a start tag ends, by its name: the kinds below, and whether it also
// ends an open paragraph.
enum class StartKind { Other, ListItem, DescriptionPart, Option, OptionGroup, Rule, RubyBase, RubyText, Cell, Row,
                       TableSection };

struct StartTagRule {
    StartKind kind = StartKind::Other;
    bool endsParagraph = false;
};

// The rule of a start tag's name (matched ASCII case-insensitively); null
// for the many names that end nothing. One lookup for every start tag.
const StartTagRule *ruleFor(std::u16string_view tag)
{
    static const std::unordered_map<std::u16string_view, StartTagRule> rules = [] {
        std::unordered_map<std::u16string_view, StartTagRule> m;
        for (std::u16string_view name : kParagraphEnders)
            m[name].endsParagraph = true;
        auto mark = [&m](Names names, StartKind kind) {
            for (std::u16string_view name : names)
                m[name].kind = kind;
        };
        mark({u"li"}, StartKind::ListItem);
        mark({u"dd", u"dt"}, StartKind::DescriptionPart);
        mark({u"option"}, StartKind::Option);
        mark({u"optgroup"}, StartKind::OptionGroup);
        mark({u"hr"}, StartKind::Rule);
        mark({u"rb", u"rtc"}, StartKind::RubyBase);
        mark({u"rt", u"rp"}, StartKind::RubyText);
        mark({u"td", u"th"}, StartKind::Cell);
        mark({u"tr"}, StartKind::Row);
        mark({u"tbody", u"thead", u"tfoot", u"caption", u"colgroup"}, StartKind::TableSection);
        return m;
    }();
    char16_t lowered[16];
    if (tag.size() > std::size(lowered))
        return nullptr;
    for (size_t i = 0; i < tag.size(); ++i)
        lowered[i] = ascii_text::lower(tag[i]);
    const auto found = rules.find(std::u16string_view(lowered, tag.size()));
    return found == rules.end() ? nullptr : &found->second;
}

}

void ValEngineClassW::closeImpliedElements(const char16_t *name)
{
    try {
        StructureStoreW *store = result ? result->structure.get() : nullptr;
        if (!store || !name || store->openElementCount() == 0)
            return;
        const StartTagRule *rule = ruleFor(name);
        if (!rule)
            return;
        switch (rule->kind) {
        case StartKind::ListItem:
            if (store->isOpenAround(u"li"))
                apply(*store, {{u"li"}, {}, kInlineImpliedEnds});
            break;
        case StartKind::DescriptionPart:
            if (store->isOpenAround(u"dd") || store->isOpenAround(u"dt"))
                apply(*store, {{u"dd", u"dt"}, {}, kInlineImpliedEnds});
            break;
        case StartKind::Option: endWhileInnermost(*store, {u"option"}); break;
        case StartKind::OptionGroup: endWhileInnermost(*store, {u"option", u"optgroup"}); break;
        case StartKind::Rule:
            if (store->isOpenAround(u"select")) {
                endWhileInnermost(*store, {u"option", u"optgroup"});
                return;
            }
            break;
        case StartKind::RubyBase:
            if (store->isOpenAround(u"ruby"))
                endWhileInnermost(*store, {u"rb", u"rp", u"rt", u"rtc"});
            return;
        case StartKind::RubyText:
            if (store->isOpenAround(u"ruby"))
                endWhileInnermost(*store, {u"rb", u"rp", u"rt"});
            return;
        case StartKind::Cell:
            if (store->isOpenAround(u"tr"))
                apply(*store, {{}, {u"tr"}, kCellParts});
            return;
        case StartKind::Row:
            if (store->isOpenAround(u"table"))
                apply(*store, {{}, {u"tbody", u"thead", u"tfoot", u"table"}, kRowParts});
            return;
        case StartKind::TableSection:
            if (store->isOpenAround(u"table"))
                apply(*store, {{}, {u"table"}, kTableParts});
            return;
        case StartKind::Other: break;
        }
        if (rule->endsParagraph && store->isOpenAround(u"p"))
            apply(*store, {{u"p"}, {}, kInlineImpliedEnds});
    } catch (...) {
        rethrowAtSite(u"2011041133");
    }
}
