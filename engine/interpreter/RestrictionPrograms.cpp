// Numbered programs on what strict HTML 4, strict XHTML 1.0, XHTML 1.1 and
// XHTML Basic documents do not allow: elements (512), attributes (1024),
// event attributes and access keys (2048), an element nested in itself
// (8192), "name" without "id" (0x10000) and tags directly in "body"
// (0x20000). Elements and attributes are reported once per element name
// and document.
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"

#include <initializer_list>
#include <vector>

namespace {


// Tests the current tag, its attributes or its place in the structure against the document type
// flags and files a message when the type does not allow them. The element and attribute programs
// look up word lists and tables, then leave a marker symbol, keyed by tag and document type, so
// that later tags of that name stay silent. The two structure programs start from enclosingNode,
// and the remaining ones decide from attributes and counters kept in the run. The functions in
// numbered_programs return 0 whatever they find, so their outcome is the filed message alone.
const char16_t *const kStrictElements[] = {
    u"applet",  u"basefont", u"bgsound", u"blink",   u"center",   u"comment", u"dir",    u"embed",  u"font",
    u"frame",   u"frameset", u"iframe",  u"ilayer",  u"isindex",  u"keygen",  u"layer",  u"listing", u"marquee",
    u"menu",    u"multicol", u"nextid",  u"nobr",    u"noembed",  u"noframes", u"nolayer", u"plaintext", u"s",
    u"server",  u"sound",    u"spacer",  u"strike",  u"u",        u"wbr",     u"window", u"wml",    u"xmp",
    u""};

// Searched on top of kStrictElements, and just for XHTML Basic: a "b" tag is reported there, yet
// passes in strict XHTML 1.0, where this list is not consulted.
const char16_t *const kBasicOnlyElements[] = {
    u"area", u"b",        u"bdo",      u"big",   u"button", u"col",  u"colgroup", u"del",   u"fieldset",
    u"hr",   u"i",        u"ins",      u"map",   u"noscript", u"optgroup", u"script", u"small", u"style",
    u"sub",  u"sup",      u"tbody",    u"tfoot", u"thead",  u"tt",   u""};

struct ElementAdvice {
    std::vector<const char16_t *> names;
    const char16_t *text;
};

// The texts start with a space because they are joined to other text. An element without a row,
// such as "wbr", gets no advice. The rows for "b", "i", "big", "small" and "tt" serve XHTML Basic,
// since those names are not in kStrictElements.
const ElementAdvice kElementAdvice[] = {
    {{u"b"}, u" Consider the CSS \"font-weight: bold\" instead."},
    {{u"i"}, u" Consider the CSS \"font-style: italic\" instead."},
    {{u"u"}, u" Consider the CSS \"text-decoration: underline\" instead."},
    {{u"s", u"strike"}, u" Consider the CSS \"text-decoration: line-through\" instead."},
    {{u"big"}, u" Consider the CSS \"font-size: larger\" instead."},
    {{u"small"}, u" Consider the CSS \"font-size: smaller\" instead."},
    {{u"tt"}, u" Consider the CSS \"font-family: monospace\" instead."},
    {{u"center"}, u" Consider the CSS \"text-align: center\" instead."},
    {{u"font", u"basefont"}, u" Consider the CSS font properties instead."},
    {{u"blink", u"marquee"}, u" Consider leaving out moving or blinking text."},
    {{u"applet", u"embed"}, u" Consider using the \"object\" element instead."},
    {{u"iframe", u"frame", u"frameset", u"noframes"}, u" Consider using the \"object\" element instead."},
    {{u"dir", u"menu"}, u" Consider using the \"ul\" element instead."},
    {{u"listing", u"xmp", u"plaintext"}, u" Consider using the \"pre\" element instead."},
    {{u"nobr"}, u" Consider the CSS \"white-space: nowrap\" instead."},
    {{u"spacer"}, u" Consider the CSS margin and padding properties instead."},
};

// What sets one document type apart in the attribute checks. The column indexes AttributeRow's
// columns and ids and also kTargetIds, so it must stay within 0 to 2 and in step with those
// arrays; attributeMarker is the suffix of the marker symbol.
struct Restriction {
    int column;
    const char16_t *prefix;
    const char16_t *name;
    const char16_t *attributeMarker;
};

const Restriction kXhtml11 = {0, u"[80] ", u"XHTML 1.1", u"xhtml11notallowedattmsgdisplayed"};
const Restriction kStrictHtml4 = {1, u"[81] ", u"strict HTML 4.0/4.01", u"html4strictnotallowedattmsgdisplayed"};
const Restriction kStrictXhtml10 = {2, u"[82] ", u"strict XHTML 1.0", u"xhtml10strictnotallowedattmsgdisplayed"};

// XHTML 1.1 is tested first and needs no strict flag, while the other two do. A type that is not
// strict, or XHTML Basic without one of these flags set as well, gives null, which tells the
// callers to check nothing.
const Restriction *restrictionOf(int flags)
{
    if (flags & DOCTYPE_XHTML11)
        return &kXhtml11;
    if ((flags & DOCTYPE_HTML4) && (flags & DOCTYPE_STRICT))
        return &kStrictHtml4;
    if ((flags & DOCTYPE_XHTML10) && (flags & DOCTYPE_STRICT))
        return &kStrictXhtml10;
    return nullptr;
}

using Names = std::vector<const char16_t *>;

struct AttributeRow {
    std::vector<const char16_t *> elements;
    // By restriction column; a column that is absent repeats the first,
    // an empty one allows every attribute.
    std::vector<Names> columns;
    // Message ids by the same column. With -1 the row's message is tied to no id and is filed
    // without asking messageIdActive.
    int ids[3] = {-1, -1, -1};
};

// Built on the first call and shared from then on. attributesNotAllowed keeps a pointer to a row,
// which stays valid because the vector is const and lives as long as the program.
const std::vector<AttributeRow> &attributeRows()
{
    static const std::vector<AttributeRow> rows = [] {
        const Names cellColours = {u"background", u"bgcolor", u"bordercolor", u"bordercolorlight", u"bordercolordark"};
        Names cell = cellColours;
        cell.insert(cell.end(), {u"height", u"nowrap", u"width"});
        return std::vector<AttributeRow>{
            {{u"a"}, {{u"name", u"target"}, {u"target"}, {u"target"}}, {2007092002, 2007092003, 2007092004}},
            {{u"applet"}, {{u"align", u"name", u"hspace", u"vspace"}, {u"align", u"hspace", u"vspace"}}},
            {{u"area"}, {{u"target"}}},
            {{u"base"}, {{u"target"}}},
            {{u"body"},
             {{u"align", u"alink", u"background", u"bgcolor", u"bgproperties", u"credit", u"height", u"leftmargin",
               u"marginheight", u"marginwidth", u"nowrap", u"instructions", u"link", u"logo", u"scroll", u"text",
               u"topmargin", u"vlink", u"width"}}},
            {{u"caption"}, {{u"align", u"valign"}}},
            {{u"div"}, {{u"align"}}},
            {{u"dl"}, {{u"compact"}}},
            {{u"form"}, {{u"name", u"target"}, {u"target"}, {u"name", u"target"}}, {2007092005, 2007092006, 2007092007}},
            {{u"frame"}, {{u"name"}, {}, {}}},
            {{u"h1", u"h2", u"h3", u"h4", u"h5", u"h6"}, {{u"align"}}},
            {{u"hr"}, {{u"align", u"color", u"noshade", u"size", u"width"}}},
            {{u"html"}, {{u"scroll"}}},
            {{u"iframe"}, {{u"name"}, {}, {}}},
            {{u"img"},
             {{u"align", u"border", u"name", u"hspace", u"vspace"}, {u"align", u"border", u"hspace", u"vspace"},
              {u"align", u"border", u"name", u"hspace", u"vspace"}}},
            {{u"legend"}, {{u"align"}}},
            {{u"li"}, {{u"type", u"value"}}},
            {{u"link"}, {{u"target"}}},
            {{u"map"}, {{u"name"}, {}, {}}},
            {{u"object"}, {{u"align", u"border", u"hspace", u"vspace"}}},
            {{u"ol"}, {{u"compact", u"start", u"type"}}},
            {{u"p"}, {{u"align"}}},
            {{u"pre"}, {{u"width"}}},
            {{u"script"}, {{u"language"}}},
            {{u"table"},
             {{u"align", u"bgcolor", u"bordercolor", u"bordercolorlight", u"bordercolordark", u"height", u"hspace",
               u"vspace"}}},
            {{u"td"}, {cell}},
            {{u"th"}, {cell}},
            {{u"tr"}, {cellColours}},
            {{u"ul"}, {{u"compact", u"type"}}},
        };
    }();
    return rows;
}

const int kTargetIds[] = {2009111800, 2009111801, 2009111802};


bool markerExists(ProgramRun &run, const std::u16string &marker)
{
    return run.in.getSymbols().findSymbol(marker.c_str(), nullptr, nullptr);
}

// Stores 1, but markerExists asks just whether the symbol is there, so taking a marker back means
// removing the symbol, not setting it to 0.
void defineMarker(ProgramRun &run, const std::u16string &marker)
{
    run.in.getSymbols().addSymbolValueEx(marker.c_str(), int32_t(1), 0, 0);
}

// The node of the current tag's parent in the structure: the tag's own node
// is the newest when it has been added already.
const JXNodeClassW *enclosingNode(ProgramRun &run, const std::u16string &tag)
{
    StructureStoreW *store = run.structure();
    if (!store)
        return nullptr;
    const JXNodeClassW *last = store->getLastNode();
    const JXNodeClassW *start = last && last->getKind() == JXNodeClassW::KindElement && nodeNameIs(*last, tag)
                                    ? last->getParent()
                                    : store->getCurrentNode();
    return start == &store->getRootNode() ? nullptr : start;
}

}

int numbered_programs::elementsNotAllowed(ProgramRun &run)
{
    const int flags = run.docTypeFlags();
    const char16_t *suffix = nullptr;
    const char16_t *type = nullptr;
    // XHTML Basic comes first so that its own suffix and name are used even if the flag of another
    // type is set too.
    if (flags & DOCTYPE_XHTML_BASIC) {
        suffix = u"xhtmlbasicnotallowedmsgdisplayed";
        type = u"XHTML Basic";
    } else if (flags & DOCTYPE_XHTML11) {
        suffix = u"xhtml11notallowedmsgdisplayed";
        type = u"XHTML 1.1";
    } else if ((flags & DOCTYPE_HTML4) && (flags & DOCTYPE_STRICT)) {
        suffix = u"html4strictnotallowedmsgdisplayed";
        type = u"strict HTML 4.0/4.01";
    } else if ((flags & DOCTYPE_XHTML10) && (flags & DOCTYPE_STRICT)) {
        suffix = u"xhtml10strictnotallowedmsgdisplayed";
        type = u"strict XHTML 1.0";
    } else {
        return 0;
    }
    const std::u16string tag = run.tagName();
    if (tag.empty() || run.errors.hasError())
        return 0;
    const bool listed = inWordList(tag, kStrictElements, false) ||
                        ((flags & DOCTYPE_XHTML_BASIC) && inWordList(tag, kBasicOnlyElements, false));
    const std::u16string marker = tag + suffix;
    if (!listed || markerExists(run, marker))
        return 0;
    defineMarker(run, marker);
    std::u16string advice;
    for (const ElementAdvice &a : kElementAdvice)
        for (const char16_t *name : a.names)
            if (sameNoCase(tag, name))
                advice = a.text;
    // hintText is a view into hint's buffer, so hint has to live until programText has built the
    // message. The null test keeps the view from being made on a null pointer.
    StrStoreW hint;
    run.in.getValueString(run.errors, hint, 7);
    const std::u16string_view hintText(hint.getString() ? hint.getString() : u"", hint.getStringLength());
    run.file(MSG_ERROR, programText(ProgramText::ElementNotAllowed, {tag, type, advice, hintText}));
    return 0;
}

// Takes the row of the element and the column of the document type, and files one message that
// lists all the names of that cell, whichever was found. An "img" with "align" in strict HTML 4
// selects column 1 and finds "align" among the four names there; a later "img" with "border" stays
// silent, because the marker belongs to the element and not to the attribute.
int numbered_programs::attributesNotAllowed(ProgramRun &run)
{
    const Restriction *restriction = restrictionOf(run.docTypeFlags());
    if (!restriction)
        return 0;
    const std::u16string tag = run.tagName();
    if (tag.empty() || run.errors.hasError())
        return 0;
    const AttributeRow *row = nullptr;
    for (const AttributeRow &r : attributeRows()) {
        for (const char16_t *element : r.elements)
            if (sameNoCase(tag, element))
                row = &r;
        if (row)
            break;
    }
    if (!row)
        return 0;
    // For "area" in strict XHTML 1.0, column 2 lies past the single column, so column 0 is used.
    // For "map" column 2 exists but is empty, so "name" is let through there.
    const Names &names = size_t(restriction->column) < row->columns.size() ? row->columns[size_t(restriction->column)]
                                                                           : row->columns[0];
    if (names.empty())
        return 0;
    // The row is shared, so the closing entry goes into a copy; names stays without it for the
    // size tests and the enumeration below.
    Names list = names;
    list.push_back(u"");
    const int index = run.firstAttributeOf(list.data());
    if (index <= 0 || run.errors.hasError())
        return 0;
    const std::u16string marker = tag + restriction->attributeMarker;
    if (markerExists(run, marker))
        return 0;
    defineMarker(run, marker);

    bool listsTarget = false;
    for (const char16_t *name : names)
        listsTarget = listsTarget || std::u16string_view(name) == u"target";
    // A target has its own ids and an extra sentence, but only if this column lists it and the tag
    // carries it. In XHTML 1.1 an "a" with just "name" uses the row's id 2007092002, and one with
    // "target" uses 2009111800.
    const bool target = listsTarget && run.attribute(u"target") > 0;
    const int id = target ? kTargetIds[restriction->column] : row->ids[restriction->column];
    if (id > 0 && !run.engine->messageIdActive(id)) {
        // Not wanted: a later tag of this element is examined anew.
        run.in.getSymbols().removeSymbol(marker.c_str());
        return 0;
    }
    std::u16string text = programText(names.size() == 1 ? ProgramText::OneAttributeNotAllowed
                                                        : ProgramText::AttributesNotAllowed,
                                      {restriction->prefix, tag, restriction->name, quotedEnumeration(names)});
    // Style sheets stand in for presentation: not for a name, a target or a
    // script's language.
    const std::u16string_view first(names[0]);
    // The test looks at the first name, so the order inside a table cell matters: "name", "target"
    // counts as not presentational because "name" leads, while "img" lists "name" third and still
    // gets the style sheet advice.
    const bool presentational = (names.size() > 1 || first != u"target") && first != u"name" && first != u"language";
    if (presentational)
        text += programText(ProgramText::StyleInstead);
    if (target)
        text += programText(ProgramText::TargetNoSubstitute, {restriction->name});
    run.file(MSG_ERROR, text);
    return 0;
}

// The attribute comes from the index in run value 21, not from a search of the tag. No marker is
// set, so an event attribute on a later tag is reported again.
int numbered_programs::eventAttributesNotAllowed(ProgramRun &run)
{
    const Restriction *restriction = restrictionOf(run.docTypeFlags());
    if (!restriction)
        return 0;
    const int index = run.in.getValueInt(run.errors, 21);
    if (index <= 0 || run.errors.hasError())
        return 0;
    const std::u16string name = run.attributeName(index);
    if (run.errors.hasError())
        return 0;
    std::u16string advice;
    // The counter is asked just for "accesskey", as the && stops before it for other names. A
    // count other than 1 ends the program there, so access keys are held back by the counter while
    // event attributes are not.
    if (sameNoCase(name, u"onmouseenter"))
        advice = u" Consider using \"onmouseover\" instead.";
    else if (sameNoCase(name, u"onmouseleave"))
        advice = u" Consider using \"onmouseout\" instead.";
    else if (sameNoCase(name, u"accesskey") && run.count(u"displayedmsgid2003012400") != 1)
        return 0;
    const std::u16string tag = run.tagName();
    run.file(MSG_ERROR,
             programText(ProgramText::AttributeNotAllowed, {restriction->prefix, name, restriction->name, tag}) + advice);
    return 0;
}

// Walks from the enclosing node towards the top and stops at the first ancestor of the same name,
// so a tag gets one message even with several such ancestors. A "b" inside "i" inside "b" is found
// on the second step.
int numbered_programs::nestedInItself(ProgramRun &run)
{
    const std::u16string tag = run.tagName();
    if (tag.empty() || run.errors.hasError())
        return 0;
    for (const JXNodeClassW *node = enclosingNode(run, tag); node; node = node->getParent()) {
        if (node->getKind() == JXNodeClassW::KindElement && nodeNameIs(*node, tag)) {
            run.file(MSG_ERROR, programText(ProgramText::NestedInItself, {tag}));
            return 0;
        }
    }
    return 0;
}

// Applies to XHTML 1.0 whether strict or not, and files a plain message rather than an error.
int numbered_programs::nameWithoutId(ProgramRun &run)
{
    static const char16_t *const kElements[] = {u"a", u"applet", u"form", u"frame", u"iframe", u"img", u"map", u""};
    if (!(run.docTypeFlags() & DOCTYPE_XHTML10))
        return 0;
    const std::u16string tag = run.tagName();
    if (run.attribute(u"name") <= 0 || run.attribute(u"id") > 0 || run.errors.hasError() ||
        !inWordList(tag, kElements, false))
        return 0;
    // Counted after all the other tests, so tags that do not qualify leave the counter alone and
    // cannot use up the message.
    if (run.count(u"xhtml10namedeprecatedmsg") < 2)
        run.file(MSG_MESSAGE, programText(ProgramText::NameWithoutId, {tag}));
    return 0;
}

// Looks at the immediate parent alone and has no list of tags: whatever tag has "body" as its
// parent is reported, so the choice of tags has to be made by whoever runs this program.
int numbered_programs::contentDirectlyInBody(ProgramRun &run)
{
    const int flags = run.docTypeFlags();
    const bool strictXhtml10 = (flags & DOCTYPE_XHTML10) && (flags & DOCTYPE_STRICT);
    if (!strictXhtml10 && !(flags & DOCTYPE_XHTML11) && !(flags & DOCTYPE_XHTML_BASIC))
        return 0;
    const std::u16string tag = run.tagName();
    if (tag.empty() || run.errors.hasError())
        return 0;
    const JXNodeClassW *parent = enclosingNode(run, tag);
    if (parent && nodeNameText(*parent) == u"body")
        run.file(MSG_ERROR, programText(ProgramText::DirectlyInBody, {tag}));
    return 0;
}
