// Numbered programs on attribute values of the current tag: the current
// attribute's value (4, 26, 44), image-map coordinates (17), sizes written
// with units (24), form control names (27), "id" names (40) and the
// "width"/"height" pair (41).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisClassW.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

#include <algorithm>
#include <vector>

namespace {

// Checks attribute values of the current tag, one numbered program at a time. Each program looks
// up its attributes through the ProgramRun, leaves quietly when one it needs is absent, reads the
// value and files what it finds with fileAtAttribute. The answer is 0 in every case, so findings
// reach the caller through the run and not through the return value. run.errors is shared by the
// calls: once it holds an error, the values read are not to be relied on and the programs file
// nothing based on them.
struct SizeAttributes {
    const char16_t *element; // null: any other element
    const char16_t *const *attributes;
};

const char16_t *const kImageSizes[] = {u"width", u"height", u"vspace", u"hspace", nullptr};
const char16_t *const kFrameSizes[] = {u"width", u"height", u"marginwidth", u"marginheight", nullptr};
const char16_t *const kMargins[] = {u"marginwidth", u"marginheight", nullptr};
const char16_t *const kWidth[] = {u"width", nullptr};
const char16_t *const kTableSizes[] = {u"width", u"border", u"cellspacing", u"cellpadding", nullptr};
const char16_t *const kSizes[] = {u"width", u"height", nullptr};

// The row with the null element must stay last: it ends the search in sizesWithUnits and supplies
// the attributes for elements not named above it.
const SizeAttributes kSizeAttributes[] = {
    {u"img", kImageSizes},   {u"object", kImageSizes}, {u"applet", kImageSizes}, {u"iframe", kFrameSizes},
    {u"frame", kMargins},    {u"hr", kWidth},          {u"table", kTableSizes},  {nullptr, kSizes},
};

// No configuration names a longer element.
constexpr size_t kLongestElementName = 81;

const char16_t *const kFormProperties[] = {u"action", u"elements", u"encoding", u"length",   u"method",
                                           u"name",   u"target",   u"reset",    u"submit",   u"onreset",
                                           u"onsubmit", u"acceptCharset", u"enctype", u""};

bool startsNoCase(std::u16string_view t, std::u16string_view prefix)
{
    return t.size() >= prefix.size() && sameNoCase(t.substr(0, prefix.size()), prefix);
}

// The unit check of one size attribute of the current tag (program 24).
void checkSizeUnit(ProgramRun &run, const char16_t *name)
{
    try {
        const int index = run.attribute(name);
        if (index <= 0)
            return;
        // Such a value is computed on the server, so the text in the source says nothing about its
        // unit.
        if (TagDisClassW *record = run.record(index); record && record->hasServerSideMarker())
            return;
        const std::u16string value = run.value(index);
        const StrStoreW text(value.c_str());
        // An answer above 0 is the finding here; 0 or less means there is nothing to report.
        if (run.in.checkStringExRP(run.errors, 0, 14, &text, nullptr) <= 0 || run.errors.hasError())
            return;
        run.fileAtAttribute(MSG_ERROR, index, programText(ProgramText::SizeWithUnit,
                                        {run.attributeName(index), value, run.symbolText(u"checkstringex14unit")}));
    } catch (...) {
        rethrowAtSite(u"2011041292");
    }
}

bool isPercentage(const std::u16string &value)
{
    // The percent sign is required: "50%" and " 12.5% " count, "50" does not.
    return checkNumberText(value.c_str(), NUMTEXT_SKIP_LEADING_SPACE | NUMTEXT_SKIP_TRAILING_SPACE |
                                              NUMTEXT_ALLOW_DOT | NUMTEXT_REQUIRE_PERCENT) == 1;
}

}

int numbered_programs::currentValueCheck(ProgramRun &run)
{
    const int index = run.currentAttribute();
    if (!index)
        return 0;
    PooledToken value(run.in);
    run.in.getAttValueEx(run.errors, value.text(), index, 1);
    // The answer of this check is not used; the call is made for what it does itself.
    if (!run.errors.hasError())
        run.in.checkStringRP(run.errors, 0x8000, value.text());
    return 0;
}

int numbered_programs::mapCoordinates(ProgramRun &run)
{
    const int coords = run.attribute(u"coords");
    if (coords <= 0)
        return 0;
    if (TagDisClassW *record = run.record(coords); record && record->hasServerSideMarker())
        return 0;
    const std::u16string value = run.value(coords);
    const int shapeIndex = run.attribute(u"shape");
    std::u16string shape = shapeIndex > 0 ? run.value(shapeIndex) : std::u16string();
    if (run.errors.hasError())
        return 0;
    // A missing and an empty shape are both treated as a rectangle, so four coordinates are
    // expected.
    if (shape.empty())
        shape = u"rect";

    // White space gets this one warning for the whole value. The parts are trimmed before their
    // number check, so a space around a comma is not reported a second time as a bad number.
    if (std::any_of(value.begin(), value.end(), [](char16_t c) { return isSpaceW(c) != 0; }))
        run.fileAtAttribute(MSG_WARNING, coords, programText(ProgramText::CoordinatesSpace, {value}));

    const bool html5 = run.isHtml5();
    // HTML5 coordinates are floating-point numbers; a percentage stays
    // accepted as before.
    const int numberForm = NUMTEXT_ALLOW_PERCENT | (html5 ? NUMTEXT_ALLOW_MINUS | NUMTEXT_ALLOW_DOT : 0);
    int parts = 0;
    // start may equal the length, as it does after a trailing comma; the piece is then empty and
    // the next step ends the loop.
    for (size_t start = 0; start <= value.size();) {
        size_t comma = value.find(u',', start);
        if (comma == std::u16string::npos)
            comma = value.size();
        // Empty pieces are neither checked nor counted: "0,0,10," gives 3 parts, which is one
        // short for a rectangle.
        if (comma > start) {
            ++parts;
            const std::u16string part = trimmedText(std::u16string_view(value).substr(start, comma - start));
            const StrStoreW text(part.c_str());
            // A part that is not a number gets its own error but stays in the count, so it does
            // not cause a count error as well.
            if (run.in.checkStringExRP(run.errors, numberForm, 10, &text, nullptr) != 1)
                run.fileAtAttribute(MSG_ERROR, coords,
                                    programText(html5 ? ProgramText::CoordinateBadHtml5 : ProgramText::CoordinateBad, {part}));
        }
        start = comma + 1;
    }

    const char16_t *needs = nullptr;
    // Shapes other than these three, such as "default", have no required count. For a polygon each
    // point is a pair, so 5 parts are reported and 6 are not.
    if (sameNoCase(shape, u"rect") && parts != 4)
        needs = u"4";
    else if (sameNoCase(shape, u"circle") && parts != 3)
        needs = u"3";
    else if (sameNoCase(shape, u"poly") && parts % 2 != 0)
        needs = u"an even number";
    if (needs)
        run.fileAtAttribute(MSG_ERROR, coords,
                            programText(ProgramText::CoordinatesCount, {decimalText(parts), shape, needs}));
    return 0;
}

int numbered_programs::sizesWithUnits(ProgramRun &run)
{
    const std::u16string tag = run.tagName();
    if (run.errors.hasError())
        return 0;
    const SizeAttributes *row = kSizeAttributes;
    while (row->element && !sameNoCase(tag, row->element))
        ++row;
    // An error raised while one attribute is checked also ends the loop for those after it.
    for (const char16_t *const *name = row->attributes; *name && !run.errors.hasError(); ++name)
        checkSizeUnit(run, *name);
    return 0;
}

int numbered_programs::unterminatedString(ProgramRun &run)
{
    const int index = run.currentAttribute();
    if (!index)
        return 0;
    PooledToken value(run.in);
    run.in.getAttValueEx(run.errors, value.text(), index, 1);
    // Only the answer 1 leads to a message; the message names the attribute and does not repeat
    // the value.
    if (run.errors.hasError() || run.in.checkStringExRP(run.errors, 0, 15, &value.text(), nullptr) != 1)
        return 0;
    run.fileAtAttribute(MSG_ERROR, index, programText(ProgramText::UnterminatedString, {run.attributeName(index)}));
    return 0;
}

int numbered_programs::formPropertyNames(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    // Without a form in the structure the name cannot clash with a form property, so nothing is
    // looked up.
    if (!store || !store->findNode(u"form", 0))
        return 0;
    const int index = run.attribute(u"name");
    if (index <= 0)
        return 0;
    const std::u16string name = run.value(index);
    // In scripts a control's name becomes a property of its form: a control named "submit" hides
    // the form's submit() method.
    if (!run.errors.hasError() && inWordList(name, kFormProperties, true))
        run.fileAtAttribute(MSG_WARNING, index, programText(ProgramText::FormPropertyName, {name}));
    return 0;
}

int numbered_programs::idNameTokens(ProgramRun &run)
{
    const int index = run.attribute(u"id");
    if (index <= 0)
        return 0;
    const std::u16string value = run.value(index);
    const StrStoreW text(value.c_str());
    // Passing either of the two checks is enough; the rest of the method deals with values that
    // failed both.
    if (run.errors.hasError() || run.in.checkStringRP(run.errors, 8, text) || run.in.checkStringRP(run.errors, 32, text))
        return 0;
    int kind = MSG_ERROR;
    // A leading underscore can lower the error to a warning. For "__menu" named is 2 and the rest
    // is "menu"; if that passes the first check above, or the value starts with one of the two
    // prefixes, a warning is filed.
    if (!value.empty() && value[0] == u'_') {
        const size_t named = value.find_first_not_of(u'_');
        const StrStoreW rest(named == std::u16string::npos ? u"" : value.c_str() + named);
        if (startsNoCase(value, u"__asp") || startsNoCase(value, u"_asp") || run.in.checkStringRP(run.errors, 8, rest))
            kind = MSG_WARNING;
    }
    run.fileAtAttribute(kind, index, programText(ProgramText::IdNotName, {value}), 13);
    return 0;
}

int numbered_programs::widthAndHeight(ProgramRun &run)
{
    // The image's own size is never known to this library, so the sizes
    // are only compared with each other.
    const int width = run.attribute(u"width");
    const int height = run.attribute(u"height");
    if (width <= 0 || height <= 0)
        return 0;
    const std::u16string w = run.value(width);
    const std::u16string h = run.value(height);
    // Reported when exactly one of the two is a percentage: "50%" with "100" is, "50%" with "20%"
    // is not.
    if (!run.errors.hasError() && isPercentage(w) != isPercentage(h))
        run.fileAtAttribute(MSG_WARNING, width, programText(ProgramText::MixedSizes, {w, h}), 13);
    return 0;
}

int numbered_programs::markupInValue(ProgramRun &run)
{
    const int index = run.currentAttribute();
    if (!index)
        return 0;
    const std::u16string value = run.value(index, 2);
    const InterpreterConfiguration *configuration = run.engine->configuration();
    if (run.errors.hasError() || !configuration)
        return 0;
    // A name ends at the first white space or ">" after its start; found
    // once, that place ends every later name that starts before it, so a
    // value of many "<" is read once.
    size_t stop = 0;
    for (size_t at = value.find(u'<'); at != std::u16string::npos; at = value.find(u'<', at + 1)) {
        size_t start = at + 1;
        // White space after "<" and then one "/" are stepped over, so "< b>" and "</b>" both give
        // the name "b".
        while (start < value.size() && isSpaceW(value[start]))
            ++start;
        if (start < value.size() && value[start] == u'/')
            ++start;
        // In "<<<b>" the first pass sets stop to 4, the place of ">". The next two starts, 2 and
        // 3, lie before it and reuse it, giving the names "<b" and then "b".
        if (start > stop)
            for (stop = start; stop < value.size() && !isSpaceW(value[stop]) && value[stop] != u'>';)
                ++stop;
        // The name runs to the end of the value without white space or ">" behind it. Later starts
        // would end there too, so the search is over: "a < b" is not reported.
        if (stop == value.size())
            break;
        // An empty name, as in "<>", or an overlong one is passed by without a copy or a lookup.
        if (stop == start || stop - start > kLongestElementName)
            continue;
        const std::u16string name = value.substr(start, stop - start);
        if (configuration->knowsElement(name.c_str())) {
            run.fileAtAttribute(MSG_WARNING, index,
                                programText(ProgramText::MarkupInValue, {run.attributeName(index), name}));
            // One warning per value is enough; further element names in it are not looked for.
            return 0;
        }
    }
    return 0;
}
