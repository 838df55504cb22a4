// Numbered programs that judge the current tag or attribute by the document
// type: strict types (8, 16), attribute uses XHTML forbids (25), elements and
// attributes HTML5 made obsolete (60, 61) and HTML5 elements (62).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/FoldedNameIndex.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"

#include <string_view>
#include <vector>

namespace {


// Judges the current tag or attribute by the flags of the document type and files a message when
// the type speaks against it. The two strict programs share strictAnswer and hand back its 0, 1 or
// 2, while the others return 0 on every path. The programs for obsolete names count their notes
// per name, then join the finding, the advice on a replacement and a note on repetition. That
// advice comes from the fixed tables and rules here, with the engine's presentational advice as
// the last resort for attributes.
struct Advice {
    const char16_t *const *names; // ended by null
    const char16_t *text;
};

// These lists are walked until the null, so each must keep it. This one also marks its row:
// elementAdvice recognises it by address to add a further note.
const char16_t *const kAcronym[] = {u"acronym", nullptr};
const char16_t *const kApplet[] = {u"applet", nullptr};
const char16_t *const kCssOnly[] = {u"basefont", u"center", u"font", u"marquee", u"spacer", u"tt", nullptr};
const char16_t *const kBig[] = {u"big", nullptr};
const char16_t *const kBlink[] = {u"blink", nullptr};
const char16_t *const kDir[] = {u"dir", nullptr};
const char16_t *const kFrames[] = {u"frame", u"frameset", u"noframes", nullptr};
const char16_t *const kIsindex[] = {u"isindex", nullptr};
const char16_t *const kListing[] = {u"listing", u"xmp", nullptr};
const char16_t *const kNoembed[] = {u"noembed", nullptr};
const char16_t *const kPlaintext[] = {u"plaintext", nullptr};
const char16_t *const kS[] = {u"s", nullptr};
const char16_t *const kU[] = {u"u", nullptr};

// No name stands in two lists, so the order of the rows does not change an answer. An element
// without a row is still reported as obsolete, only without advice.
const Advice kElementAdvice[] = {
    {kAcronym, u"Use \"abbr\" instead."},
    {kApplet, u"Use \"embed\" or \"object\" instead."},
    {kCssOnly, u"Use CSS instead."},
    {kBig, u"Use CSS instead, like \"font-size: larger\"."},
    {kBlink, u"Use CSS instead, like \"text-decoration: blink\"."},
    {kDir, u"Use \"ul\" instead."},
    {kFrames, u"Use \"iframe\" and CSS instead, or use server-side includes to generate complete pages with the "
              u"various parts merged in."},
    {kIsindex, u"Use an explicit form and text field combination instead."},
    {kListing, u"Use \"pre\" and \"code\" instead."},
    {kNoembed, u"Use \"object\" instead of \"embed\" when fallback is necessary."},
    {kPlaintext, u"Use the \"text/plain\" MIME type instead."},
    {kS, u"Use CSS instead, like \"text-decoration: line-through\"."},
    {kU, u"Use CSS instead, like \"text-decoration: underline\"."},
};

// The element has to view a literal, because the index takes just its data pointer and needs the 0
// that ends it. The plain list serves the message and its count, the ended copy serves the lookup,
// so the closing empty text is never printed or counted.
struct ObsoleteRow {
    std::u16string_view element;
    std::vector<const char16_t *> attributes;
    // The attributes ended by an empty text, as the attribute check takes them.
    std::vector<const char16_t *> endedAttributes = {};
};

// HTML5 keeps "abbr" on "th" and "type" on "ol"; a link's "name" is obsolete
// but conforming there (a note of the start-tag check, not an error).
const std::vector<ObsoleteRow> &obsoleteAttributes()
{
    // Built once, on the first call, and constant from then on, so the row pointers that
    // obsoleteRowOf returns stay valid between calls.
    static const std::vector<ObsoleteRow> rows = [] {
        const std::vector<const char16_t *> headings = {u"align"};
        const std::vector<const char16_t *> rowGroup = {u"align", u"background", u"char", u"charoff", u"valign"};
        const std::vector<const char16_t *> dataBound = {u"datafld", u"dataformatas", u"datasrc"};
        std::vector<ObsoleteRow> r = {
            {u"a", {u"charset", u"coords", u"datafld", u"datasrc", u"methods", u"rev", u"shape", u"urn"}},
            {u"applet", {u"datafld", u"datasrc"}},
            {u"area", {u"nohref"}},
            {u"body",
             {u"alink", u"background", u"bgcolor", u"link", u"marginbottom", u"marginheight", u"marginleft",
              u"marginright", u"margintop", u"marginwidth", u"text", u"vlink"}},
            {u"br", {u"clear"}},
            {u"button", dataBound},
            {u"caption", {u"align"}},
            {u"col", {u"align", u"char", u"charoff", u"valign", u"width"}},
            {u"div", {u"align", u"datafld", u"dataformatas", u"datasrc"}},
            {u"dl", {u"compact"}},
            {u"embed", {u"align", u"hspace", u"name", u"vspace"}},
            {u"fieldset", {u"datafld"}},
            {u"frame", {u"datafld", u"datasrc"}},
            {u"h1", headings},
            {u"h2", headings},
            {u"h3", headings},
            {u"h4", headings},
            {u"h5", headings},
            {u"h6", headings},
            {u"head", {u"profile"}},
            {u"hr", {u"align", u"color", u"noshade", u"size", u"width"}},
            {u"html", {u"version"}},
            {u"iframe",
             {u"align", u"allowtransparency", u"datafld", u"datasrc", u"frameborder", u"hspace", u"longdesc",
              u"marginheight", u"marginwidth", u"scrolling", u"vspace"}},
            {u"img",
             {u"align", u"border", u"datafld", u"datasrc", u"hspace", u"longdesc", u"lowsrc", u"name", u"vspace"}},
            {u"input", {u"align", u"datafld", u"dataformatas", u"datasrc", u"hspace", u"usemap", u"vspace"}},
            {u"label", dataBound},
            {u"legend", {u"align", u"datafld", u"dataformatas", u"datasrc"}},
            {u"li", {u"type"}},
            {u"link", {u"charset", u"methods", u"rev", u"target", u"urn"}},
            {u"marquee", dataBound},
            {u"menu", {u"compact"}},
            {u"meta", {u"scheme"}},
            {u"object",
             {u"align", u"archive", u"border", u"classid", u"code", u"codebase", u"codetype", u"datafld",
              u"dataformatas", u"datasrc", u"declare", u"hspace", u"standby", u"vspace"}},
            {u"ol", {u"compact"}},
            {u"option", {u"dataformatas", u"datasrc", u"name"}},
            {u"p", {u"align"}},
            {u"param", {u"datafld", u"type", u"valuetype"}},
            {u"pre", {u"width"}},
            {u"script", {u"event", u"for", u"language"}},
            {u"select", dataBound},
            {u"span", dataBound},
            {u"table",
             {u"align", u"background", u"bgcolor", u"cellpadding", u"cellspacing", u"dataformatas",
              u"datapagesize", u"datasrc", u"frame", u"rules", u"summary", u"width"}},
            {u"tbody", rowGroup},
            {u"tfoot", rowGroup},
            {u"thead", rowGroup},
            {u"td",
             {u"abbr", u"align", u"axis", u"background", u"bgcolor", u"char", u"charoff", u"height", u"nowrap",
              u"valign", u"width"}},
            {u"th",
             {u"align", u"axis", u"background", u"bgcolor", u"char", u"charoff", u"height", u"nowrap", u"valign",
              u"width"}},
            {u"textarea", {u"datafld", u"datasrc"}},
            {u"tr", {u"align", u"background", u"bgcolor", u"char", u"charoff", u"valign"}},
            {u"ul", {u"compact", u"type"}},
        };
        // Deriving the ended copy here means a new row needs only its attributes. For "br" the
        // plain list stays "clear" with a count of 1, and the copy becomes "clear" and an empty
        // text.
        for (ObsoleteRow &row : r) {
            row.endedAttributes = row.attributes;
            row.endedAttributes.push_back(u"");
        }
        return r;
    }();
    return rows;
}

// The last row for the element (ignoring case), as a walk of the rows finds it.
const ObsoleteRow *obsoleteRowOf(const std::u16string &element)
{
    const std::vector<ObsoleteRow> &rows = obsoleteAttributes();
    // Made once from the static rows. The numbers it reports are used as positions in that same
    // vector.
    static const FoldedNameIndex index(rows, [](const ObsoleteRow &r) { return r.element.data(); });
    // No row's name holds a 0 unit, which would end the text looked up.
    if (element.find(u'\0') != std::u16string::npos)
        return nullptr;
    // Each hit replaces the one before. If -1 is left there is no row, and the null returned makes
    // obsoleteAttribute stop without a message.
    int last = -1;
    index.find(element.c_str(), [&](int i) {
        last = i;
        return false;
    });
    return last < 0 ? nullptr : &rows[size_t(last)];
}

std::u16string elementAdvice(const std::u16string &element)
{
    for (const Advice &a : kElementAdvice)
        for (const char16_t *const *name = a.names; *name; ++name)
            if (sameNoCase(element, *name)) {
                std::u16string advice = a.text;
                // This compares the address of the list, not its text, so the row must go on
                // pointing at kAcronym itself for the note to appear.
                if (a.names == kAcronym)
                    advice += u" NOTE: XHTML 2.0 drafts also propose removing the \"" + element + u"\" element.";
                return advice;
            }
    return std::u16string();
}

// The advice for an obsolete attribute A of an element: the element's own
// first, then the attribute's, then the style-sheet advice.
std::u16string attributeAdvice(ProgramRun &run, const std::u16string &element, const std::u16string &a)
{
    auto is = [](const std::u16string &text, std::initializer_list<const char16_t *> names) {
        for (const char16_t *n : names)
            if (sameNoCase(text, n))
                return true;
        return false;
    };
    // The first match returns, so rules tied to an element must stay above those for the attribute
    // alone. For example, "charset" on "link" is answered in this upper part, while "charset" on
    // "a" falls through to the general rule further down.
    if (is(element, {u"a"}) && is(a, {u"coords", u"shape"}))
        return u"Use the \"area\" element instead of the \"a\" element for image maps.";
    if (is(element, {u"iframe"}) && is(a, {u"longdesc"}))
        return u"Use a regular \"a\" element to link to the description.";
    if (is(element, {u"img"}) && is(a, {u"longdesc"}))
        return u"Use an image map to provide a link from the image to its description.";
    if (is(element, {u"img"}) && is(a, {u"lowsrc"}))
        return u"Use the \"src\" attribute to specify a progressive JPEG image instead of using two different images.";
    if (is(element, {u"input"}) && is(a, {u"usemap"}))
        return u"Use the \"img\" element instead of the \"input\" element for image maps.";
    if (is(element, {u"link"}) && is(a, {u"charset"}))
        return u"Use the \"Content-Type\" HTTP header on the linked resource instead.";
    if (is(element, {u"link"}) && is(a, {u"target"}))
        return u"This attribute is unnecessary and should not be used.";
    // Only a match returns here, so other attributes of "object" go on: "datasrc" reaches the
    // general rule on populating the page by script, and "align" gets as far as the engine's
    // advice at the end.
    if (is(element, {u"object"})) {
        if (is(a, {u"codebase"}))
            return u"The \"" + a + u"\" attribute should be removed.";
        if (is(a, {u"archive", u"classid", u"code", u"codetype"}))
            return u"Use the \"data\" and \"type\" attributes to invoke plugins. Use the \"param\" element to set "
                   u"parameters with obsolete attribute names.";
        if (is(a, {u"declare"}))
            return u"Repeat the \"object\" element completely each time the resource is to be reused.";
        if (is(a, {u"standby"}))
            return u"Optimize the linked resource so that it loads quickly or, at least, incrementally.";
    }
    // Tied to "param" because "type" is also obsolete on "li" and "ul", where it has to reach the
    // engine's advice instead.
    if (is(element, {u"param"}) && is(a, {u"type", u"valuetype"}))
        return u"Use the \"name\" and \"value\" attributes without declaring value types.";
    if (is(element, {u"script"})) {
        if (is(a, {u"event", u"for"}))
            return u"Use DOM Events mechanisms to register event listeners.";
        if (is(a, {u"language"}))
            return u"Use the \"type\" attribute instead, and remove the \"" + a +
                   u"\" attribute (which is also deprecated in HTML 4.01).";
    }
    if (is(element, {u"table"})) {
        if (is(a, {u"datapagesize"}))
            return u"The \"" + a + u"\" is unnecessary and should not be used.";
        if (is(a, {u"summary"}))
            return u"Use another technique for describing the table. Visit "
                   u"https://html.spec.whatwg.org/multipage/tables.html#table-descriptions-techniques for more "
                   u"information.";
    }

    // From here on the element no longer matters: "name" gets the same answer on "embed", "img"
    // and "option".
    if (is(a, {u"abbr"}))
        return u"Use text that begins in an unambiguous and terse manner, and include any more elaborate text after "
               u"that. The \"title\" attribute can also be useful in providing more detailed text.";
    if (is(a, {u"axis"}))
        return u"Use the \"scope\" attribute on the relevant \"th\".";
    if (is(a, {u"charset"}))
        return u"Use an HTTP Content-Type header on the linked resource instead.";
    if (is(a, {u"datafld", u"dataformatas", u"datasrc"}))
        return u"Populate the page dynamically using script and mechanisms such as XMLHttpRequest.";
    if (is(a, {u"name"}))
        return u"Use the \"id\" attribute instead of \"" + a + u"\".";
    if (is(a, {u"nohref"}))
        return u"Omit the \"href\" attribute instead. The \"nohref\" attribute is unnecessary and should not be used.";
    if (is(a, {u"rev"}))
        return u"Use the \"rel\" attribute instead, with an opposite term (for example, instead of rev=\"made\", use "
               u"rel=\"author\").";
    if (is(a, {u"scheme"}))
        return u"Use only one scheme per field, or make the scheme declaration part of the value.";
    if (is(a, {u"urn"}))
        return u"Use the \"href\" attribute instead.";
    if (is(a, {u"version"}))
        return u"This attribute is unnecessary and should not be used.";

    // What is left is asked of the engine by attribute name alone. A null text becomes an empty
    // one, for which the caller adds nothing.
    StrStoreW advice;
    run.in.getPresentationalAttributeAdvice(run.errors, advice, a.c_str());
    return advice.getString() ? std::u16string(advice.getString(), advice.getStringLength()) : std::u16string();
}

std::u16string repeatNote(int limit)
{
    // The limit is the first count that is no longer filed, so the number shown is one less: 2
    // gives "only once" and 6 gives "up to 5 times".
    return limit == 2 ? u" This message is displayed only once."
                      : u" This message is displayed up to " + decimalText(limit - 1) + u" times.";
}

}

namespace {

// 0 not strict, 1 strict, 2 strict HTML 4 or XHTML, which a tag or
// attribute of the transitional types is warned about (named by text).
int strictAnswer(ProgramRun &run, bool named, ProgramText text, const std::u16string &name)
{
    const int flags = run.docTypeFlags();
    if (!(flags & DOCTYPE_STRICT))
        return 0;
    // A strict type that is neither HTML 4 nor XHTML, or a run without a current attribute,
    // answers 1 and files nothing.
    if (!(flags & (DOCTYPE_HTML4 | DOCTYPE_XHTML)) || !named)
        return 1;
    run.file(MSG_WARNING, programText(text, {name}));
    return 2;
}

}

int numbered_programs::strictTagProgram(ProgramRun &run)
{
    // A tag counts as named without a test, so here an answer of 1 depends on the document type
    // alone.
    return strictAnswer(run, true, ProgramText::StrictElement, run.tagName());
}

int numbered_programs::strictAttributeProgram(ProgramRun &run)
{
    // Value 21 holds the index of the current attribute. If it is 0 or less, or reading it failed,
    // no name is asked for and the answer cannot be 2.
    const int index = run.in.getValueInt(run.errors, 21);
    const bool current = index > 0 && !run.errors.hasError();
    return strictAnswer(run, current, ProgramText::StrictAttribute, current ? run.attributeName(index) : u"");
}

int numbered_programs::xhtmlAttributeUses(ProgramRun &run)
{
    if (!(run.docTypeFlags() & DOCTYPE_XHTML))
        return 0;
    const std::u16string tag = run.tagName();
    const char16_t *const scriptNames[] = {u"event", u"for", u""};
    const char16_t *const tableNames[] = {u"datapagesize", u""};
    // The names are compared exactly, unlike the lookups that ignore case, since element names in
    // XHTML are case-sensitive: "SCRIPT" selects no list and ends the program.
    const char16_t *const *names = tag == u"script" ? scriptNames : tag == u"table" ? tableNames : nullptr;
    if (!names || run.errors.hasError())
        return 0;
    const int index = run.firstAttributeOf(names);
    // A run files one message at most, for the attribute firstAttributeOf returns, even if both
    // "event" and "for" are present. No counter limits it across tags.
    if (index > 0)
        run.fileAtAttribute(MSG_ERROR, index, programText(ProgramText::XhtmlAttribute, {run.attributeName(index), tag}));
    return 0;
}

// The name is not checked against a list: whatever element this runs for is called obsolete, and
// kElementAdvice only decides whether advice is added. An HTML5 document gets an error, another
// HTML type a message that suggests avoiding the element.
int numbered_programs::obsoleteElement(ProgramRun &run)
{
    if (!(run.docTypeFlags() & DOCTYPE_NAMES_HTML))
        return 0;
    const std::u16string name = run.tagName();
    if (run.errors.hasError())
        return 0;
    const bool html5 = run.isHtml5();
    const int limit = html5 ? 6 : 2;
    // Each element name has its own counter; "font" uses "html5obsoletemessageforfonttag". With
    // counts starting at 1, an HTML5 document gets the note at 1 to 5 and none from 6, other types
    // only at 1. repeatNote takes the same limit, so the text and this test agree.
    if (run.count(u"html5obsoletemessagefor" + name + u"tag") >= limit)
        return 0;
    std::u16string text = html5 ? u"" : u"[121] ";
    text += u"The \"" + name + u"\" element is entirely obsolete in HTML5.";
    text += html5 ? u" It must not be used in HTML5 documents."
                  : u" Consider not using this element for better future compatibility.";
    const std::u16string advice = elementAdvice(name);
    if (!advice.empty())
        text += u" " + advice;
    text += repeatNote(limit);
    run.fileAtTag(html5 ? MSG_ERROR : MSG_MESSAGE, text);
    return 0;
}

// Unlike the element program, this one decides for itself whether there is something to report:
// the element's row gives the names and firstAttributeOf the one present on the tag. The advice is
// for that attribute only, while the closing list names the whole row.
int numbered_programs::obsoleteAttribute(ProgramRun &run)
{
    if (!(run.docTypeFlags() & DOCTYPE_NAMES_HTML))
        return 0;
    const std::u16string element = run.tagName();
    if (run.errors.hasError())
        return 0;
    const ObsoleteRow *row = obsoleteRowOf(element);
    if (!row)
        return 0;
    const int index = run.firstAttributeOf(row->endedAttributes.data());
    if (index <= 0 || run.errors.hasError())
        return 0;
    const std::u16string a = run.attributeName(index);
    const bool html5 = run.isHtml5();
    const int limit = html5 ? 6 : 2;
    // The key joins element and attribute, so "td" with "width" and "td" with "align" have
    // separate counters and limits.
    if (run.count(u"html5obsoleteattmessagefor" + element + a) >= limit)
        return 0;

    const size_t listed = row->attributes.size();
    std::u16string text = html5 ? u"" : u"[122] ";
    // With one name in the row, the attribute found must be that one, so the sentence can name it,
    // as with "clear" on "br". Longer rows get a general sentence here and their list after the
    // advice.
    if (listed == 1)
        text += u"The \"" + element + u"\" element contains the entirely obsolete (in HTML5) attribute \"" +
                row->attributes[0] + u"\".";
    else
        text += u"The \"" + element + u"\" element contains one or more entirely obsolete (in HTML5) attributes.";
    text += html5 ? u" Obsolete attributes must not be used in HTML5 documents."
                  : u" Consider not using obsolete HTML5 attributes for better future compatibility.";
    const std::u16string advice = attributeAdvice(run, element, a);
    // The engine's advice can begin with white space of its own, and then no blank is added.
    // Reading the first unit relies on the test for empty just above.
    if (!advice.empty())
        text += (isSpaceW(advice[0]) ? u"" : u" ") + advice;
    if (listed > 1) {
        text += u" The HTML5 obsolete attributes for \"" + element + u"\" include: ";
        for (size_t i = 0; i < listed; ++i) {
            if (i)
                text += u", ";
            // From three names on, the last is led in by "and": the row of "button" reads
            // "datafld", "dataformatas", and "datasrc".
            if (listed > 2 && i + 1 == listed)
                text += u"and ";
            text += u"\"" + std::u16string(row->attributes[i]) + u"\"";
        }
        text += u".";
    }
    text += repeatNote(limit);
    run.fileAtAttribute(html5 ? MSG_ERROR : MSG_MESSAGE, index, text);
    return 0;
}

// Meeting an HTML5 element settles the type when no DOCTYPE was seen; in a document known to be of
// another type it leads to a warning instead.
int numbered_programs::html5Element(ProgramRun &run)
{
    const std::u16string name = run.tagName();
    if (run.errors.hasError())
        return 0;
    // An exact comparison, not a bit test: the assumption is made only when "not seen" is the sole
    // flag. The new type is stored before the message is filed and before isHtml5 is asked below.
    if (run.in.getValueInt(run.errors, 22) == DOCTYPE_NOT_SEEN) {
        run.in.setValueInt(run.errors, 3, DOCTYPE_HTML5);
        run.fileAtTag(MSG_MESSAGE,
                      u"Assuming this is an HTML5 document because the HTML5 element \"" + name + u"\" was encountered.",
                      1, 2009092400);
    }
    // Asked after the assumption above, so a document that has just become HTML5 does not get the
    // warning as well.
    if (run.errors.hasError() || run.isHtml5())
        return 0;
    // Only documents that are not HTML5 get this far and raise the counter. It is kept per element
    // name, so "displayed only once" holds for each element separately.
    if (run.count(u"html5element" + name + u"innonhtml5doc") < 2)
        run.fileAtTag(MSG_WARNING,
                      u"The HTML5 element \"" + name +
                          u"\" has been used but this does not appear to be an HTML5 document. This message is "
                          u"displayed only once.",
                      1, 2009092401);
    return 0;
}
