// Numbered programs on HTML5 forms: the IDs of labelable elements (70) and
// the IDs used in the document (80) collected into array variables, the
// "list", "for" and "form" references, the ARIA ID references, the IDs of an
// output's "for" and the map names of usemap values checked against them at
// the end of the document (71), input attributes that do not
// fit the input's type and the length of its value (72), and the numbers of "progress" (73) and "meter"
// (74).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/FloatFormat.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "platform/NumberText.h"
#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"
#include "util/TextTests.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// Attribute lookups on structure nodes: bit 1 skips the element's own name,
// bit 2 ignores case.
constexpr unsigned kAttributesOnly = 1;
constexpr unsigned kIgnoreCase = 2;

// A missing slot and a slot without a string both give an empty text, so callers need no null test
// of their own.
std::u16string slotText(const StrStoreW *text)
{
    return text && text->getString() ? std::u16string(text->getString(), text->getStringLength()) : std::u16string();
}

// One kind of reference for idReferences. The marker is a symbol that must exist for the check to
// run, elements are the tags that may carry the attribute, ids names the array variable of valid
// targets, and id is the message id. The closing text follows the element's name in the message
// and therefore starts with the closing quote.
struct Reference {
    const char16_t *marker;
    std::vector<const char16_t *> elements;
    const char16_t *attribute;
    const char16_t *ids;
    int id;
    const char16_t *closing;
};

// Each row costs a walk of its own over the structure, made only if its marker is set. A new row
// also needs something that sets its marker and fills its array before the end of the document.
const Reference kReferences[] = {
    {u"listattused", {u"input"}, u"list", u"datalistidarray", 2009102200,
     u"\" tag appears to be non-existent or is not the ID of \"datalist\" element. NOTE: IDs are treated as being "
     u"case-sensitive."},
    {u"labelforattused", {u"label"}, u"for", u"labelableidarray", 2009101402,
     u"\" tag appears to reference a non-existent ID or is not the ID of a labelable element. NOTE: IDs are treated "
     u"as being case-sensitive."},
    {u"formattused", {u"keygen", u"input", u"output"}, u"form", u"formidarray", 2009102100,
     u"\" tag appears to be non-existent or is not the ID of a form element. NOTE: IDs are treated as being "
     u"case-sensitive."},
};

// The ARIA attributes whose values are IDs (lists of them, separated by
// white space), on any element; checked against every ID of the document.
const char16_t *const kAriaReferences[] = {u"aria-activedescendant", u"aria-controls", u"aria-describedby",
                                           u"aria-details",          u"aria-errormessage", u"aria-flowto",
                                           u"aria-labelledby",       u"aria-owns"};
// Shared by all the attributes listed above; the message text tells which of them is meant.
constexpr int kAriaReferenceId = 2026122901;

// Only these five characters separate IDs in HTML. A no-break space, for one, stays part of the
// ID.
bool isIdSeparator(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// Splits a list of IDs; "a  b " gives "a" and "b", and a value of white space alone gives nothing.
// Repeated IDs are kept, so a missing one that is named twice is reported twice.
std::vector<std::u16string> idTokens(const std::u16string &value)
{
    std::vector<std::u16string> tokens;
    size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && isIdSeparator(value[i]))
            ++i;
        const size_t start = i;
        while (i < value.size() && !isIdSeparator(value[i]))
            ++i;
        // False only after trailing separators, where the scan reached the end without meeting an
        // ID.
        if (i > start)
            tokens.push_back(value.substr(start, i - start));
    }
    return tokens;
}

// An attribute together with the input types it applies to. inputAttributesByType reports it on
// any type not listed, while an attribute without a row is never reported.
struct Applicability {
    const char16_t *attribute;
    std::vector<int> types;
};

// Input type codes: 1 image, 2 file, 4 text, 5 checkbox, 6 radio, 7
// password, 8 hidden, 9 submit, 12 search, 13 tel, 14 url, 15 email, 16 to
// 21 the date and time types, 22 number, 23 range, 24 color.
const Applicability kApplicability[] = {
    {u"accept", {2}},
    {u"align", {1}},
    {u"alpha", {24}},
    {u"alt", {1}},
    // HTML5 lets autocomplete name what a hidden input holds.
    {u"autocomplete", {4, 12, 14, 13, 15, 7, 16, 17, 18, 19, 20, 21, 22, 23, 24, 8}},
    {u"border", {1}},
    {u"checked", {5, 6}},
    {u"colorspace", {24}},
    // The controls whose directionality a form can submit.
    {u"dirname", {8, 4, 12, 13, 14, 15, 7, 9, 10, 11}},
    {u"formaction", {9, 1}},
    {u"formenctype", {9, 1}},
    {u"formmethod", {9, 1}},
    {u"formnovalidate", {9, 1}},
    {u"formtarget", {9, 1}},
    {u"height", {1}},
    {u"list", {4, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    {u"max", {16, 17, 18, 19, 20, 21, 22, 23}},
    {u"maxlength", {4, 12, 14, 13, 15, 7}},
    {u"min", {16, 17, 18, 19, 20, 21, 22, 23}},
    {u"minlength", {4, 12, 14, 13, 15, 7}},
    {u"multiple", {15, 2}},
    {u"pattern", {4, 12, 14, 13, 15, 7}},
    // HTML5 applies placeholder to number inputs as well.
    {u"placeholder", {4, 12, 14, 13, 15, 7, 22}},
    {u"popovertarget", {9, 1, 10, 11}},
    {u"popovertargetaction", {9, 1, 10, 11}},
    {u"readonly", {4, 12, 14, 13, 15, 7, 16, 17, 18, 19, 20, 21, 22}},
    {u"required", {4, 12, 14, 13, 15, 7, 16, 17, 18, 19, 20, 21, 22, 5, 6, 2}},
    {u"size", {4, 12, 14, 13, 15, 7}},
    {u"src", {1}},
    {u"step", {16, 17, 18, 19, 20, 21, 22, 23}},
    // A file upload and an image button take no value.
    {u"value", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    {u"width", {1}},
};

// A number attribute of a closed "progress" or "meter": its entry (name as
// written, location) and its value when present and a number.
struct NumberAttribute {
    // Points at the element's own entry and is valid only as long as the structure is. It is set
    // even if the value is no number, whereas a set number implies a set entry; the messages rely
    // on that.
    const StrStoreExW *entry = nullptr;
    std::optional<double> number;

    std::u16string name() const { return slotText(entry); }
};

// An absent attribute and one that does not parse both leave number unset, so the callers treat
// them alike, as omitted.
NumberAttribute numberAttribute(const JXNodeClassW &element, const char16_t *name)
{
    NumberAttribute a;
    a.entry = element.FindAttribute(name, kAttributesOnly);
    double value = 0;
    if (a.entry && parseFloatText(value, element.GetAttribute(name, kAttributesOnly)))
        a.number = value;
    return a;
}

// For message texts only; the comparisons use the full values. The 4 is the length of the format.
std::u16string twoDecimals(double value)
{
    return formatOneFloat(u"%.2f", 4, value);
}

// Null if no element was closed or if the closed one has another name, so a program does not read
// the attributes of the wrong element.
const JXNodeClassW *closedElementNamed(ProgramRun &run, const char16_t *name)
{
    const JXNodeClassW *element = run.closedElement();
    return element && nodeNameIs(*element, name) ? element : nullptr;
}

}

// Records the tag's ID as a possible target for the "for" of a label. Nothing is checked yet,
// because a label may come before the element it names; idReferences compares them once the
// document has been read.
int numbered_programs::labelableId(ProgramRun &run)
{
    const int index = run.attribute(u"id");
    if (index <= 0 || run.errors.hasError())
        return 0;
    const StrStoreW *value = run.in.getAttValue(run.errors, index);
    if (value)
        run.in.addValue(run.errors, u"labelableidarray", *value, 3);
    return 0;
}

// Looks the current value up in the array and leaves the answer, 1 or 0, in the symbol
// "idattused". It adds nothing to the array itself.
int numbered_programs::idUsed(ProgramRun &run)
{
    const std::u16string value = run.symbolText(u"value");
    SymbolValueStoreW &symbols = run.in.getSymbols();
    const bool used = symbols.findValueIndex(u"idattusedarray", value.c_str(), false) >= 0;
    // Written in both cases, so that the answer for an earlier ID does not linger.
    symbols.addSymbolValueEx(u"idattused", int32_t(used ? 1 : 0), 0, 0);
    return 0;
}

namespace {

// Every element of the structure in document order, iteratively: a deep tree
// must not exhaust the stack.
template <typename Visit> void eachElement(ProgramRun &run, StructureStoreW &store, Visit visit)
{
    // Children are pushed before their parent is visited, so visit must leave the structure
    // unchanged. The root is visited as well. The message limit is tested between nodes only, and
    // one visit may file several messages.
    std::vector<const JXNodeClassW *> pending{&store.getRootNode()};
    while (!pending.empty() && !run.messageLimitReached()) {
        const JXNodeClassW *node = pending.back();
        pending.pop_back();
        // Pushed from last to first, so that the first child lies on top and is visited next,
        // before its siblings. This gives document order.
        for (unsigned i = node->childCount(); i-- > 0;)
            if (const JXNodeClassW *child = node->childAt(i); child && child->getKind() == JXNodeClassW::KindElement)
                pending.push_back(child);
        visit(*node);
    }
}

// The lookup must use the same flags as the FindAttribute calls beside it, or the value could come
// from another attribute than the entry that the message points at.
std::u16string attributeText(const JXNodeClassW &node, const char16_t *name)
{
    return slotText(node.GetAttributeValueSlot(name, kAttributesOnly | kIgnoreCase));
}

}

// Has to run after the whole document has been read: a reference may precede its target, and the
// ID arrays are complete only then. Each of the checks is guarded by a symbol which says that its
// attribute occurred, so a document without such references is not walked.
int numbered_programs::idReferences(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    if (!store)
        return 0;
    SymbolValueStoreW &symbols = run.in.getSymbols();
    for (const Reference &reference : kReferences) {
        if (!symbols.findSymbol(reference.marker, nullptr, nullptr))
            continue;
        eachElement(run, *store, [&](const JXNodeClassW &node) {
            bool named = false;
            for (const char16_t *element : reference.elements)
                named = named || nodeNameIs(node, element);
            // Looked up only on the elements of the row, since the same attribute name can mean
            // something else on another tag.
            const StrStoreExW *entry = named ? node.FindAttribute(reference.attribute, kAttributesOnly | kIgnoreCase)
                                             : nullptr;
            const std::u16string value = entry ? attributeText(node, reference.attribute) : std::u16string();
            // An empty value names nothing and is left alone. Any value that gets past this test
            // came from an entry, so the entry can be dereferenced below.
            if (value.empty() || symbols.findValueIndex(reference.ids, value.c_str(), true) >= 0)
                return;
            run.fileAtLocated(MSG_ERROR, *entry,
                              u"The \"" + value + u"\" ID for this \"" + nodeNameText(node) + reference.closing, 1,
                              reference.id);
        });
    }
    // A usemap ("#" checked at its tag) names a map by its exact name.
    if (symbols.findSymbol(u"usemapattused", nullptr, nullptr)) {
        // The value "#nav" is searched as "nav". A value without "#", or a lone "#", names no map
        // and is skipped here.
        eachElement(run, *store, [&](const JXNodeClassW &node) {
            const StrStoreExW *entry =
                nodeNameIs(node, u"img") ? node.FindAttribute(u"usemap", kAttributesOnly | kIgnoreCase) : nullptr;
            const std::u16string value = entry ? attributeText(node, u"usemap") : std::u16string();
            if (value.size() < 2 || value[0] != u'#' ||
                symbols.findValueIndex(u"zelmapnamearray", value.c_str() + 1, true) >= 0)
                return;
            run.fileAtLocated(MSG_ERROR, *entry, programText(ProgramText::UsemapWithoutMap, {value.substr(1)}));
        });
    }
    // An output's for lists the ids of the elements its value comes from.
    if (symbols.findSymbol(u"outputforattused", nullptr, nullptr)) {
        eachElement(run, *store, [&](const JXNodeClassW &node) {
            const StrStoreExW *entry =
                nodeNameIs(node, u"output") ? node.FindAttribute(u"for", kAttributesOnly | kIgnoreCase) : nullptr;
            if (!entry)
                return;
            // Each ID in the list is checked by itself; of "a b" with only "a" present, just "b"
            // is reported, at the attribute.
            for (const std::u16string &id : idTokens(attributeText(node, u"for")))
                if (symbols.findValueIndex(u"zelidarray", id.c_str(), true) < 0)
                    run.fileAtLocated(MSG_ERROR, *entry, programText(ProgramText::OutputForWithoutId, {id}));
        });
    }
    // The last check, so it can leave the function when no ARIA reference occurred. A check added
    // after it would be skipped as well.
    if (!symbols.findSymbol(u"ariaidrefused", nullptr, nullptr))
        return 0;
    // Every element is examined for every attribute of the list, as these may stand on any tag.
    eachElement(run, *store, [&](const JXNodeClassW &node) {
        for (const char16_t *attribute : kAriaReferences) {
            const StrStoreExW *entry = node.FindAttribute(attribute, kAttributesOnly | kIgnoreCase);
            if (!entry)
                continue;
            for (const std::u16string &id : idTokens(attributeText(node, attribute))) {
                if (symbols.findValueIndex(u"zelidarray", id.c_str(), true) >= 0)
                    continue;
                run.fileAtLocated(MSG_ERROR, *entry,
                                  u"The \"" + std::u16string(attribute) + u"\" attribute of this \"" +
                                      nodeNameText(node) + u"\" tag names the ID \"" + id +
                                      u"\", which no element of this document has. NOTE: IDs are treated as being "
                                      u"case-sensitive.",
                                  1, kAriaReferenceId);
            }
        }
    });
    return 0;
}

namespace {

// A minlength or maxlength given as digits, -1 otherwise (its value message
// tells of the rest).
long long lengthLimit(ProgramRun &run, int index)
{
    // Accepts plain digits only: "010" gives 10, while "+5", " 5" and an empty text give -1. The
    // limit of 9 digits keeps the number within 999999999, so the sum below cannot overflow.
    if (index <= 0)
        return -1;
    const std::u16string text = run.value(index);
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char16_t c) {
            return c >= u'0' && c <= u'9';
        }))
        return -1;
    long long n = 0;
    for (const char16_t c : text)
        n = n * 10 + (c - u'0');
    return n;
}

// An input's value is at most maxlength and, unless empty, at least
// minlength code units long, and minlength is not above maxlength.
void valueLengthLimits(ProgramRun &run)
{
    // Since -1 stands for no usable limit, each comparison first asks for a limit of at least 0.
    // Zero is a real limit: with maxlength 0, any value that is not empty is too long.
    const int minIndex = run.attribute(u"minlength");
    const int maxIndex = run.attribute(u"maxlength");
    const long long minimum = lengthLimit(run, minIndex);
    const long long maximum = lengthLimit(run, maxIndex);
    // Does not end the check. With minlength 5, maxlength 3 and the value "abcd", this error is
    // filed and then the one for 4 being above 3.
    if (minimum >= 0 && maximum >= 0 && minimum > maximum)
        run.fileAtAttributeValue(MSG_ERROR, minIndex,
                                 programText(ProgramText::MinlengthAboveMaxlength,
                                             {run.value(minIndex), run.value(maxIndex)}));
    const int valueIndex = run.attribute(u"value");
    if (valueIndex <= 0)
        return;
    // Counted in UTF-16 code units, as HTML does, so a character outside the basic plane counts as
    // two.
    const long long length = static_cast<long long>(run.value(valueIndex).size());
    if (maximum >= 0 && length > maximum)
        run.fileAtAttributeValue(MSG_ERROR, valueIndex,
                                 programText(ProgramText::ValueOverMaxlength,
                                             {decimalText(length), run.value(maxIndex)}));
    else if (minimum >= 0 && length > 0 && length < minimum)
        run.fileAtAttributeValue(MSG_ERROR, valueIndex,
                                 programText(ProgramText::ValueUnderMinlength,
                                             {decimalText(length), run.value(minIndex)}));
}

}

// Reports the attributes of an input tag that have no effect for its type. For a checkbox, code 5,
// the row of "maxlength" has no 5, so a maxlength on that tag is reported. The length limits come
// first because they do not depend on the type code and must run even if that code is missing.
int numbered_programs::inputAttributesByType(ProgramRun &run)
{
    if (run.isHtml5())
        valueLengthLimits(run);
    SymbolValueStoreW &symbols = run.in.getSymbols();
    // Without the symbol the type was not determined, and no attribute can be judged.
    if (!symbols.findSymbol(u"inputtype", nullptr, nullptr))
        return 0;
    int32_t type = -1;
    if (!symbols.getSymbolValueInt(&type, u"inputtype", 0))
        type = -1;
    // A type the standard does not know leaves the input a text field; the
    // type's own value message says what is wrong with it.
    if (type == 0)
        type = 4;
    // Whether the type was written decides the wording only. A type that is present but unknown is
    // judged as a text field, yet quoted as it stands in the tag.
    const int typeIndex = run.attribute(u"type");
    // In HTML5 such an attribute must not be specified.
    const int kind = run.isHtml5() ? MSG_ERROR : MSG_WARNING;
    for (const Applicability &row : kApplicability) {
        if (std::find(row.types.begin(), row.types.end(), type) != row.types.end())
            continue;
        const int index = run.attribute(row.attribute);
        if (index <= 0 || run.errors.hasError())
            continue;
        // The name as the tag spells it, which may differ in case from the row's name.
        const std::u16string name = run.attributeName(index);
        std::u16string text = u"The \"" + name + u"\" attribute does not apply ";
        if (typeIndex > 0)
            text += u"when " + run.attributeName(typeIndex) + u"=\"" + run.value(typeIndex) + u"\".";
        else
            text += u"for text type inputs (this control defaults to a text control because the type is not specified "
                    u"with the \"type\" attribute).";
        // As a view, the comparisons below compare characters; two plain pointers would be
        // compared by address.
        const std::u16string_view attribute(row.attribute);
        if (attribute == u"checked")
            text += u" The \"checked\" attribute applies only to checkboxes and radio buttons.";
        else if (attribute == u"accept")
            text += u" The \"accept\" attribute applies only to the file upload control.";
        else if (attribute == u"alt" || attribute == u"height" || attribute == u"src")
            text += u" The \"alt\", \"height\", and \"src\" attributes applies only to image buttons.";
        text += u" Consider removing this attribute.";
        run.fileAtAttribute(kind, index, text);
    }
    return 0;
}

// Runs when the element is closed. A max that is missing or no number counts as HTML's default of
// 1, so a value of 70 passes with a max of 100 but is reported without one.
int numbered_programs::progressValues(ProgramRun &run)
{
    const JXNodeClassW *progress = closedElementNamed(run, u"progress");
    if (!progress)
        return 0;
    const NumberAttribute value = numberAttribute(*progress, u"value");
    const NumberAttribute max = numberAttribute(*progress, u"max");
    // Without a numeric value there is nothing to compare, whatever max says.
    if (!value.number)
        return 0;
    if (max.number) {
        if (*value.number > *max.number)
            run.fileAtLocated(MSG_ERROR, *value.entry,
                              u"The value of the \"" + value.name() +
                                  u"\" attribute must be equal to or less than the value of the \"" + max.name() +
                                  u"\" attribute.");
    } else if (*value.number > 1.0) {
        run.fileAtLocated(MSG_ERROR, *value.entry,
                          u"The value of the \"" + value.name() +
                              u"\" attribute must be equal to or less than 1.0 because the \"max\" attribute is "
                              u"omitted (or has an invalid value).");
    }
    return 0;
}

// Checks the numbers of a closed "meter" against each other. The checks are independent, so one
// element can get several errors, each placed at the attribute it is about.
int numbered_programs::meterValues(ProgramRun &run)
{
    const JXNodeClassW *meter = closedElementNamed(run, u"meter");
    if (!meter)
        return 0;
    const NumberAttribute value = numberAttribute(*meter, u"value");
    const NumberAttribute max = numberAttribute(*meter, u"max");
    const NumberAttribute min = numberAttribute(*meter, u"min");
    const NumberAttribute low = numberAttribute(*meter, u"low");
    const NumberAttribute high = numberAttribute(*meter, u"high");
    const NumberAttribute optimum = numberAttribute(*meter, u"optimum");
    // The range that holds in effect, with HTML's defaults of 0 and 1 where a bound is missing or
    // no number. It serves the bounds of low, high and optimum; the value is compared separately
    // because its messages tell a written bound from an omitted one.
    const double lower = min.number.value_or(0);
    const double upper = max.number.value_or(1);
    // The text passed in starts with the quote that closes the attribute's name. The entry is
    // dereferenced, so this may be called only for an attribute that has a number.
    auto error = [&run](const NumberAttribute &at, const std::u16string &text) {
        run.fileAtLocated(MSG_ERROR, *at.entry, u"The value of the \"" + at.name() + text);
    };
    // The lower and the upper bound are tested one after the other and not as alternatives: with
    // min 10, max 5 and value 7 both errors are filed.
    if (value.number) {
        if (min.number && *value.number < *min.number)
            error(value, u"\" attribute must be equal to or greater than the value of the \"" + min.name() +
                             u"\" attribute.");
        else if (!min.number && *value.number < 0)
            error(value, u"\" attribute must be greater than or equal to 0 because the \"min\" attribute is omitted "
                         u"(or has an invalid value).");
        if (max.number && *value.number > *max.number)
            error(value, u"\" attribute must be equal to or less than the value of the \"" + max.name() +
                             u"\" attribute.");
        else if (!max.number && *value.number > 1)
            error(value, u"\" attribute must be less than or equal to 1 because the \"max\" attribute is omitted "
                         u"(or has an invalid value).");
    }
    // Equal values are allowed. Both numbers are quoted, rounded to two decimals.
    if (low.number && high.number && *low.number > *high.number)
        error(low, u"\" attribute (" + twoDecimals(*low.number) + u") must be less than or equal to the value of the \"" +
                       high.name() + u"\" attribute (" + twoDecimals(*high.number) + u").");
    // Each is held to the effective range by itself. With no max, a high of 2 exceeds the default
    // and is reported against 1.00, even if low and high are in the right order.
    for (const NumberAttribute *bounded : {&low, &high, &optimum}) {
        if (!bounded->number)
            continue;
        if (*bounded->number < lower)
            error(*bounded, u"\" attribute must be greater than or equal to the \"min\" value (" + twoDecimals(lower) +
                                u").");
        if (*bounded->number > upper)
            error(*bounded, u"\" attribute must be less than or equal to the \"max\" value (" + twoDecimals(upper) +
                                u").");
    }
    return 0;
}
