// The declaration check of the end-of-document pass: it recognises the
// property name ("@font-face" and "@page" descriptors, vendor prefixes, the
// property table), runs the name's value check, reports a name it does not
// recognise (through the configuration's hook for ordinary properties) and
// turns the findings of the value checks into messages.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleMessageTexts.h"
#include "engine/css/StyleText.h"

#include "engine/model/StructureStoreW.h"
#include "engine/model/SymbolValueStoreW.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

#include <charconv>
#include <string>
#include <vector>

using namespace styletext;

namespace {

constexpr uint32_t kNoCss3PropertyNote = 0x10;

const char16_t *const kFontFaceDescriptors[] = {
    u"ascent",  u"baseline",  u"bbox",    u"cap-height", u"centerline",    u"definition-src", u"descent",
    u"font-size", u"font-variant", u"mathline", u"panose-1", u"slope",       u"stemh",          u"stemv",
    u"topline", u"unicode-range", u"units-per-em", u"widths", u"x-height"};
// The descriptors whose values are checked.
const char16_t *const kCheckedFontFaceDescriptors[] = {u"font-family", u"font-stretch", u"font-style", u"font-weight",
                                                       u"src"};
// Descriptors of current CSS Fonts.
const char16_t *const kModernFontFaceDescriptors[] = {
    u"font-display",    u"font-feature-settings", u"font-variation-settings", u"ascent-override",
    u"descent-override", u"line-gap-override",    u"size-adjust"};
const char16_t *const kPageDescriptors[] = {u"size",        u"margin",       u"margin-bottom", u"margin-left",
                                            u"margin-right", u"margin-top", u"marks"};

struct VendorPrefix {
    const char16_t *prefix;
    bool knowsRadii;
    const char16_t *knownKey;
    const char16_t *unknownKey;
};

const VendorPrefix kVendorPrefixes[] = {
    {u"-khtml-", true, u"cssknowndashkhtmlproprietarymsg", u"cssunknowndashkhtmlproprietarymsg"},
    {u"-moz-", true, u"cssknowndashmozproprietarymsg", u"cssunknowndashmozproprietarymsg"},
    {u"-o-", false, nullptr, u"cssunknowndashoproprietarymsg"},
    {u"-webkit-", true, u"cssknowndashwebkitproprietarymsg", u"cssunknowndashwebkitproprietarymsg"},
};

struct RadiusName {
    const char16_t *name;
    int id;
};

const RadiusName kRadii[] = {
    {u"border-radius", 609},           {u"border-top-right-radius", 605}, {u"border-bottom-right-radius", 606},
    {u"border-bottom-left-radius", 607}, {u"border-top-left-radius", 608},
};

// Findings reported with their own text as second text, and those reported
// with an empty one (both at the value, under their own number).
const int kFindingsWithText[] = {325, 328, 338, 343, 361, 364, 366, 369, 371, 372, 375, 377, 405};
const int kFindingsPlain[] = {326, 330, 332, 333, 335, 344, 345, 362, 365, 367, 370, 373, 376, 384, 404};

template <size_t N> bool inList(const char16_t *const (&list)[N], const char16_t *name)
{
    for (const char16_t *entry : list)
        if (compareIgnoreCaseW(entry, name) == 0)
            return true;
    return false;
}

template <size_t N> bool inNumbers(const int (&list)[N], int number)
{
    for (int entry : list)
        if (entry == number)
            return true;
    return false;
}

// Whether the value calls url( (white space allowed before the parenthesis).
bool callsUrl(const StrStoreExW &value)
{
    const char16_t *t = value.getString() ? value.getString() : u"";
    const unsigned n = value.getStringLength();
    for (unsigned p = 0; p + 3 <= n; ++p)
        if (startsWithNoCase(t, n, p, u"url")) {
            const unsigned q = skipSpaces(t, n, p + 3);
            return q < n && t[q] == u'(';
        }
    return false;
}

std::vector<std::u16string> words(const StrStoreExW &value)
{
    std::vector<std::u16string> out;
    const char16_t *t = value.getString() ? value.getString() : u"";
    const unsigned n = value.getStringLength();
    for (unsigned p = skipSpaces(t, n, 0); p < n; p = skipSpaces(t, n, p)) {
        const unsigned start = p;
        while (p < n && !isSpace(t[p]))
            ++p;
        out.emplace_back(t + start, p - start);
    }
    return out;
}

// Current CSS Fonts: "@font-face" weights and stretches are one value or a
// range of two, and take numbers (percentages) besides the keywords.
bool isFontFaceRange(const StyleObject &declaration, const char16_t *const *keywords, bool weight)
{
    const std::vector<std::u16string> parts = words(declaration.value);
    if (parts.empty() || parts.size() > 2)
        return false;
    for (const std::u16string &part : parts) {
        bool keyword = false;
        for (const char16_t *const *k = keywords; k && *k; ++k)
            keyword = keyword || compareIgnoreCaseW(*k, part.c_str()) == 0;
        if (!keyword && !(weight ? isPlainNumber(part.data(), unsigned(part.size()), false, 1, 1000)
                                  : isPlainNumber(part.data(), unsigned(part.size()), true, 0, 1e9)))
            return false;
    }
    return true;
}

bool isGroupNameChar(char16_t c)
{
    return isLetter(c) || isDigit(c) || c == u'-' || c == u'_';
}

// The first group of the value that its end leaves open, the outermost of
// them ("calc(" of "calc(1px + (2px"): the index of its bracket, and where
// the name of its function begins (the bracket's own index for a bare "(",
// "[" or "{"). Quoted texts, comments and the address of a url( are passed
// over; a closing bracket of another kind closes nothing. False when every
// group is closed.
bool firstUnclosedGroup(const char16_t *t, unsigned n, unsigned &open, unsigned &nameStart)
{
    std::vector<unsigned> groups;
    for (unsigned p = 0; p < n;) {
        const char16_t c = t[p];
        if (skipQuotedOrComment(t, n, p))
            continue;
        if (c == u'\\' && p + 1 < n) {
            p = skipEscape(t, n, p);
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{') {
            groups.push_back(p);
            if (c == u'(' && p >= 3 && equalsNoCase(t + p - 3, 3, u"url") && (p == 3 || !isGroupNameChar(t[p - 4]))) {
                unsigned q = skipSpaces(t, n, p + 1);
                if (q < n && t[q] != u'"' && t[q] != u'\'') {
                    while (q < n && t[q] != u')')
                        ++q;
                    p = q;
                    continue;
                }
            }
        } else if ((c == u')' || c == u']' || c == u'}') && !groups.empty()) {
            const char16_t opener = t[groups.back()];
            if ((c == u')' && opener == u'(') || (c == u']' && opener == u'[') || (c == u'}' && opener == u'{'))
                groups.pop_back();
        }
        ++p;
    }
    if (groups.empty())
        return false;
    open = nameStart = groups.front();
    if (t[open] == u'(')
        while (nameStart > 0 && isGroupNameChar(t[nameStart - 1]))
            --nameStart;
    return true;
}

} // namespace

void StyleCheckerW::reportUnclosedGroup(const StyleObject &declaration)
{
    const StrStoreExW &value = declaration.value;
    const char16_t *t = value.getString() ? value.getString() : u"";
    unsigned open = 0, nameStart = 0;
    if (!firstUnclosedGroup(t, value.getStringLength(), open, nameStart))
        return;
    if (nameStart < open) {
        const std::u16string name(t + nameStart, open - nameStart);
        error(352, value, nameStart, int(open - nameStart + 1), name.c_str());
        return;
    }
    SpecificLocationW where;
    locate(where, value, open, 1);
    const char16_t bracket[] = {t[open], 0};
    note(u"unclosedgroup", CSS_NOTE_ERROR, &where, bracket);
}

int StyleCheckerW::checkDeclaration(StyleObject *declaration)
{
    if (!declaration)
        return -1;
    try {
        currentProperty = &declaration->property;
        // The used properties feed the browser-support report: a descriptor of
        // "@font-face" (its font-stretch, font-variant) is no use of the
        // property of that name.
        StructureStoreW *store = engine ? engine->cssStructureStore() : nullptr;
        if (store && !(declaration->flags & StyleObject::IN_FONT_FACE))
            store->addUsedCssProperty(&declaration->property);
        const char16_t *name = declaration->property.getString() ? declaration->property.getString() : u"";
        const bool modern = modernCss();
        bool recognised = true;
        const unsigned errorsBefore = errorsFiled;
        // A group the value leaves open ("calc(" at the end of the value)
        // makes the declaration invalid. The value checks report it where
        // they read the value; where none does (a value they leave alone, a
        // custom or prefixed property) it is reported here.
        if (name[0] == u'-' || isUnjudgedValue(declaration->value))
            reportUnclosedGroup(*declaration);
        if (declaration->flags & StyleObject::IN_FONT_FACE) {
            const bool weight = compareIgnoreCaseW(name, u"font-weight") == 0;
            if (compareIgnoreCaseW(name, u"font-family") == 0) {
                checkValueById(declaration, 79, 0);
            } else if (weight || compareIgnoreCaseW(name, u"font-stretch") == 0) {
                const char16_t *const *keywords = weight ? fontFaceWeightKeywords : fontFaceStretchKeywords;
                if (modern && isFontFaceRange(*declaration, keywords, weight))
                    declaration->flags |= StyleObject::ACCEPTED;
                else
                    checkStyleValue(declaration, keywords, SVO_REPORT);
            } else if (compareIgnoreCaseW(name, u"font-style") == 0) {
                checkStyleValue(declaration, fontFaceStyleKeywords, SVO_REPORT);
            } else if (compareIgnoreCaseW(name, u"src") == 0) {
                if (callsUrl(declaration->value)) {
                    const SpecificLocationW where = whole(declaration->value);
                    noteOnce(u"atfontfacesrcurlmsg", CSS_NOTE_MESSAGE, 2, &where);
                }
            } else {
                recognised = inList(kFontFaceDescriptors, name) || (modern && inList(kModernFontFaceDescriptors, name));
            }
        } else if (declaration->flags & StyleObject::IN_PAGE) {
            if (compareIgnoreCaseW(name, u"display") == 0) {
                checkValueByCallback(declaration, &StyleCheckerW::checkDisplay, -1, 0x20 | 0x40);
                checkDisplayClearValues(*declaration);
            } else {
                recognised = inList(kPageDescriptors, name);
            }
        } else if (name[0] == u'-') {
            checkPrefixedProperty(*declaration);
        } else {
            recognised = checkTableProperty(*declaration);
        }
        if (recognised)
            reportFindings(*declaration);
        else
            reportUnknownProperty(*declaration);
        // No property takes an empty value: where the row's check let one
        // pass without a word, the value is reported as invalid. Vendor and
        // custom properties ("--x: ;" is a valid empty one) are not judged.
        if (recognised && name[0] != u'-' && declaration->value.getStringLength() == 0 &&
            errorsFiled == errorsBefore)
            invalidValue(*declaration);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041190");
    }
}

void StyleCheckerW::checkPrefixedProperty(StyleObject &declaration)
{
    const char16_t *name = declaration.property.getString();
    const SpecificLocationW where = whole(declaration.property);
    for (const VendorPrefix &vendor : kVendorPrefixes) {
        const size_t length = u16len(vendor.prefix);
        if (compareIgnoreCaseNW(name, vendor.prefix, length) != 0)
            continue;
        if (vendor.knowsRadii)
            for (const RadiusName &radius : kRadii)
                if (compareIgnoreCaseW(name + length, radius.name) == 0) {
                    checkValueById(&declaration, radius.id, kNoCss3PropertyNote);
                    noteOnce(vendor.knownKey, CSS_NOTE_MESSAGE, 2, &where, name);
                    return;
                }
        noteOnce(vendor.unknownKey, CSS_NOTE_MESSAGE, 2, &where, name);
        return;
    }
    // Custom properties ("--name") and the prefixes of other browsers.
    noteOnce(u"cssdashproprietarymsg", CSS_NOTE_MESSAGE, 2, &where, name);
}

const std::u16string &StyleCheckerW::cachedSuggestion(const StyleObject &declaration)
{
    const char16_t *name = declaration.property.getString() ? declaration.property.getString() : u"";
    std::u16string key(name);
    // The font-weight guess reads the value: such a value is part of the key.
    const char16_t *value = declaration.value.getString() ? declaration.value.getString() : u"";
    for (const char16_t *weight : {u"bold", u"bolder", u"lighter", u"100", u"200", u"300", u"400", u"500", u"600",
                                   u"700", u"800", u"900"})
        if (compareIgnoreCaseW(value, weight) == 0)
            key += std::u16string(u"\n") + weight;
    for (char16_t &c : key)
        c = toLowerW(c);
    auto cached = suggestionCache.find(key);
    if (cached != suggestionCache.end())
        return cached->second;
    StrStoreW found;
    suggestPropertyName(found, name, &declaration);
    std::u16string text(found.getString() ? found.getString() : u"", found.getStringLength());
    if (suggestionCache.size() >= kMaxCachedSuggestions)
        suggestionCache.clear();
    return suggestionCache.emplace(std::move(key), std::move(text)).first->second;
}

void StyleCheckerW::reportUnknownProperty(StyleObject &declaration)
{
    const char16_t *name = declaration.property.getString() ? declaration.property.getString() : u"";
    const int length = int(declaration.property.getStringLength());
    if (declaration.flags & (StyleObject::IN_FONT_FACE | StyleObject::IN_PAGE)) {
        error((declaration.flags & StyleObject::IN_FONT_FACE) ? 382 : 429, declaration.property, 0, length, name);
        return;
    }
    const std::u16string &suggestion = cachedSuggestion(declaration);
    StrStoreW text;
    if (!suggestion.empty()) {
        // A suggestion of two names comes with its own quotation marks.
        std::u16string shown = suggestion;
        if (shown.find(u'"') == std::u16string::npos)
            shown = u"\"" + shown + u"\"";
        composeStyleText(text, findStyleNoteText(u"unknownpropertysuggestion"), name, shown.c_str());
    } else {
        composeStyleText(text, findStyleNoteText(u"unknownproperty"), name, nullptr);
    }

    uint32_t flags = 3;
    int kind = CSS_NOTE_ERROR;
    SymbolValueStoreW *symbols = engine ? engine->cssSymbols() : nullptr;
    if (symbols) {
        symbols->addSymbolValueEx(u"oucpm_property", name, 0, 0);
        symbols->addSymbolValueEx(u"oucpm_msgtext", text, 0, 0);
        symbols->addSymbolValueEx(u"oucpm_msgcat", u"", 0, 0);
        symbols->addSymbolValueEx(u"oucpm_msgflags", int32_t(3), 0, 0);
        symbols->addSymbolValueEx(u"oucpm_msgid", int32_t(-1), 0, 0);
        symbols->addSymbolValueEx(u"oucpm_msgtype", int32_t(CSS_NOTE_ERROR), 0, 0);
        // The hook reports into a holder of its own: the engine's may hold an
        // error of this run that must survive.
        ErrorStoreW hookErrors;
        engine->callCssHook(u"onUnknownCSSPropertyMessage", hookErrors);
        if (hookErrors.hasError())
            engine->reportCssHookFailure(u"onUnknownCSSPropertyMessage", hookErrors);
        if (const char16_t *rewritten = symbols->getSymbolValue(u"oucpm_msgtext", 0))
            text.setString(rewritten);
        int32_t value = 0;
        if (symbols->getSymbolValueInt(&value, u"oucpm_msgflags", 0))
            flags = uint32_t(value);
        if (symbols->getSymbolValueInt(&value, u"oucpm_msgtype", 0))
            kind = value;
    }
    if (flags == 0 || !engine)
        return;
    // A message box per unknown property in the middle of a run would stop
    // the user at every one: only the result's kinds are taken.
    if (kind != CSS_NOTE_WARNING && kind != CSS_NOTE_ERROR && kind != 32 && kind != CSS_NOTE_MESSAGE)
        kind = CSS_NOTE_ERROR;
    // At the name: without a place the author could not find the property.
    const SpecificLocationW where = whole(declaration.property);
    engine->fileCssNote(kind, -1, text.getString(), &where, flags);
}

void StyleCheckerW::reportFindings(StyleObject &declaration)
{
    const unsigned count = declaration.findingCount();
    const bool accepted = declaration.flags & StyleObject::ACCEPTED;
    const StrStoreExW &value = declaration.value;
    const StrStoreExW &property = declaration.property;
    const char16_t *name = property.getString() ? property.getString() : u"";
    const int valueLength = int(value.getStringLength());
    for (unsigned i = 0; i < count; ++i) {
        const int number = declaration.findingNumber(i);
        const char16_t *own = declaration.findingText(i);
        if (number == 129) {
            warning(129, value, 0, valueLength, value.getString(), name, declaration.ruleSetAppliesToFormControl());
        } else if (number == 342 || accepted) {
            continue;
        } else if (inNumbers(kFindingsWithText, number)) {
            // The value, then the finding's own text (the unit or the text
            // after the value).
            error(number, value, 0, valueLength, value.getString(), own);
        } else if (inNumbers(kFindingsPlain, number)) {
            error(number, value, 0, valueLength, value.getString(), u"");
        } else {
            error(329, property, 0, int(property.getStringLength()), name, u"");
        }
    }
}
