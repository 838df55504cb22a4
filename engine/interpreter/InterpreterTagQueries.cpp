// The tag and attribute queries of InterpreterW: the current tag's name,
// attributes, values and locations from the engine's dissection, where the
// tag stands in the document structure, and the CSS advice for
// presentational attributes.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/JXNodeClassW.h"

#include <string>

namespace {

// Tag name, tag name close, attribute, link check and attribute value
// programs: where the current tag's records may be read.
constexpr unsigned kTagRecordPrograms = PROGRAM_TAG_NAME | PROGRAM_TAG_NAME_CLOSE | PROGRAM_ATTRIBUTE |
                                        PROGRAM_LINK_CHECK | PROGRAM_ATTRIBUTE_VALUE;
// The programs of a start tag itself.
constexpr unsigned kStartTagPrograms = PROGRAM_TAG_NAME | PROGRAM_ATTRIBUTE | PROGRAM_ATTRIBUTE_VALUE;
// A hook the engine calls while it reads a start tag (onUnknownElementMessage)
// runs as a user function, before the tag's element joins the structure: the
// current node is then where the position lies.
constexpr unsigned kRangePrograms = PROGRAM_TAG_NAME | PROGRAM_TEXT | PROGRAM_TAG_NAME_CLOSE | PROGRAM_ATTRIBUTE |
                                    PROGRAM_ATTRIBUTE_VALUE | PROGRAM_COMMENT | PROGRAM_NESTED_TAG |
                                    PROGRAM_USER_FUNCTION;

const char16_t *textOrEmpty(const StrStoreW *s)
{
    return s && s->getString() ? s->getString() : u"";
}

bool equalsNoCase(const char16_t *a, const char16_t *b)
{
    return compareIgnoreCaseW(a ? a : u"", b ? b : u"") == 0;
}

}

TagDisClassW *InterpreterW::tagRecord(int index)
{
    TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
    return tags ? tags->record(index) : nullptr;
}

int InterpreterW::tagRecordCount()
{
    TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
    return tags ? tags->recordCount : 0;
}

// The element the current tag names, in a tag name close program: the one
// the end tag has just closed, which is the last child of the tree's current
// node. An end tag that closed no open element has the newest element of its
// name.
JXNodeClassW *InterpreterW::currentElementNode()
{
    StructureStoreW *store = engine ? engine->structureStore() : nullptr;
    TagDisClassW *tag = tagRecord(0);
    if (!store || !tag)
        return nullptr;
    const char16_t *name = textOrEmpty(tag);
    if (JXNodeClassW *current = store->getCurrentNode(); current && current->childCount()) {
        JXNodeClassW *closed = current->childAt(current->childCount() - 1);
        if (closed && closed->getKind() == JXNodeClassW::KindElement && closed->getName() &&
            equalsNoCase(closed->getName()->getString(), name))
            return closed;
    }
    return store->findPreviousNodeNamed(name);
}

const StrStoreW *InterpreterW::getTagName(ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getTagName()");
            return nullptr;
        }
        return tagRecord(0);
    } catch (...) {
        rethrowAtSite(u"2011041310");
    }
}

int InterpreterW::getAttIndexByName(ErrorStoreW &errors, const char16_t *name)
{
    try {
        if (!programTypeIn(kTagRecordPrograms))
            return refuseProgramType(errors, u"getAttIndex()");
        TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
        if (!tags || !name)
            return 0;
        int index = findStringNoCase(*tags, name, 1);
        return index > 0 ? index : 0;
    } catch (...) {
        rethrowAtSite(u"2011041316");
    }
}

const StrStoreW *InterpreterW::getAttName(ErrorStoreW &errors, int index)
{
    try {
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getAttName()");
            return nullptr;
        }
        if (!engine || !engine->tagDissection())
            return nullptr;
        if (index < 0 || index >= tagRecordCount()) {
            errors.setError(98081603, u"attribute number out of range for getAttName()");
            return nullptr;
        }
        return tagRecord(index);
    } catch (...) {
        rethrowAtSite(u"2011041307");
    }
}

const StrStoreW *InterpreterW::getAttValue(ErrorStoreW &errors, int index)
{
    try {
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getAttValueEx()");
            return nullptr;
        }
        if (!engine || !engine->tagDissection())
            return nullptr;
        if (index < 0 || index >= tagRecordCount()) {
            errors.setError(98081603, u"attribute number out of range for getAttValue()");
            return nullptr;
        }
        TagDisClassW *record = tagRecord(index);
        return record ? &record->getValueText() : nullptr;
    } catch (...) {
        rethrowAtSite(u"2011041308");
    }
}

void InterpreterW::getAttValueEx(ErrorStoreW &errors, StrStoreW &out, int index, int flags)
{
    try {
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getAttValueEx()");
            return;
        }
        if (!engine)
            return;
        if (programType == PROGRAM_ATTRIBUTE_VALUE && index == -1) {
            engine->checkedAttributeValue(out);
            return;
        }
        if (index < 0 || index >= tagRecordCount()) {
            errors.setError(98081702, u"attribute value number out of range for getAttValueEx()");
            return;
        }
        TagDisClassW *record = tagRecord(index);
        if (!record)
            return;
        if (flags & 1)
            out.setStringAndStringLength(textOrEmpty(&record->getValueText()),
                                         int(record->getValueText().getStringLength()));
        else if (flags & 2)
            out.setStringAndStringLength(textOrEmpty(&record->getWrittenValue()),
                                         int(record->getWrittenValue().getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041244");
    }
}

void InterpreterW::getAttLocation(ErrorStoreW &errors, SpecificLocationW &out, int index, int which)
{
    try {
        out.clear();
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getAtt[Value]Location()");
            return;
        }
        if (!engine || !engine->tagDissection())
            return;
        int first = which == 1 ? 1 : 0;
        if (index < first || index >= tagRecordCount()) {
            std::u16string text = u"attribute number " + decimalText(index) +
                                  u" out of range for getAtt[Value]Location()";
            errors.setError(98081603, u"%s", text.c_str());
            return;
        }
        TagDisClassW *record = tagRecord(index);
        if (!record)
            return;
        const StrStoreExW &value = record->getWrittenValue();
        if (which == 1 && value.hasLocationData())
            value.getLocation(out, 0, record->quoteKind ? 2 : 1);
        else if (record->hasLocationData())
            record->getLocation(out, 0, 1);
    } catch (...) {
        rethrowAtSite(u"2011041242");
    }
}

bool InterpreterW::hasAtt(ErrorStoreW &errors, const char16_t *name)
{
    if (!programTypeIn(kStartTagPrograms))
        return refuseProgramTypeBool(errors, u"hasAtt()");
    return getAttIndexByName(errors, name) > 0;
}

bool InterpreterW::hasAttStartTag(ErrorStoreW &errors, const char16_t *name)
{
    try {
        if (!programTypeIn(PROGRAM_TAG_NAME_CLOSE))
            return refuseProgramTypeBool(errors, u"hasAttStartTag()");
        JXNodeClassW *node = currentElementNode();
        return node && name && node->FindAttribute(name, 2) != nullptr;
    } catch (...) {
        rethrowAtSite(u"2011041311");
    }
}

bool InterpreterW::hasAttWithStringValue(ErrorStoreW &errors, const char16_t *name, const StrStoreW &value)
{
    try {
        if (!programTypeIn(PROGRAM_TAG_NAME))
            return refuseProgramTypeBool(errors, u"hasAttWithStringValue()");
        int index = getAttIndexByName(errors, name);
        TagDisClassW *record = index > 0 ? tagRecord(index) : nullptr;
        if (!record || !record->hasValue)
            return false;
        StrStoreW written(record->getValueText());
        written.trim(0);
        return equalsNoCase(textOrEmpty(&written), textOrEmpty(&value));
    } catch (...) {
        rethrowAtSite(u"2011041257");
    }
}

int InterpreterW::hasEqual(ErrorStoreW &errors, int index)
{
    try {
        if (!programTypeIn(kTagRecordPrograms))
            return refuseProgramType(errors, u"hasEqual()");
        if (!engine || !engine->tagDissection())
            return 0;
        if (index < 0 || index >= tagRecordCount()) {
            errors.setError(98081708, u"attribute number out of range for hasEqual()");
            return 0;
        }
        TagDisClassW *record = tagRecord(index);
        return record && record->hasValue ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041258");
    }
}

int InterpreterW::isNChildTagRP(ErrorStoreW &errors, int n)
{
    try {
        if (!programTypeIn(kStartTagPrograms))
            return refuseProgramType(errors, u"isNChildTagRP()");
        StructureStoreW *store = engine ? engine->structureStore() : nullptr;
        JXNodeClassW *node = store ? store->getCurrentNode() : nullptr;
        // The element of a tag with content is already the current node: its
        // place is among its parent's children.
        if (node && node == store->getLastNode() && node->getParent())
            node = node->getParent();
        TagDisClassW *tag = tagRecord(0);
        return node && tag ? node->NthChildIs(textOrEmpty(tag), n) : 0;
    } catch (...) {
        rethrowAtSite(u"2011041264");
    }
}

// The open element of the name around the current position. In the programs
// of a start tag the tag's own element does not enclose it; in every other
// program the current node is where the position lies.
JXNodeClassW *InterpreterW::findEnclosingElement(const char16_t *name, StructureTagRangeMemo *memo)
{
    StructureStoreW *store = engine ? engine->structureStore() : nullptr;
    if (!store || !name)
        return nullptr;
    // Most names asked about are not open: the memo tells so without
    // hashing the name. The store's root answers by another way.
    if (memo) {
        const StructureStoreTagRangeDataClass *range = store->getTagRanges().findEntry(name, *memo);
        const char16_t *root = StructureStoreW::kRootName;
        if ((!range || range->openOnPath == 0)
            && (foldCaseW(name[0]) != foldCaseW(root[0]) || compareIgnoreCaseW(name, root) != 0))
            return nullptr;
    }
    return store->findNode(name, programTypeIn(kStartTagPrograms) ? 0 : 1);
}

namespace {

// isInRangeEx's found: the enclosing element's own name, or the name asked
// for when the element keeps none.
void setEnclosingName(StrStoreW &found, const JXNodeClassW &node, const char16_t *asked, size_t askedLength)
{
    if (const JXNodeStringW *own = node.getName())
        found.setStringAndStringLength(own->getString(), int(own->getStringLength()));
    else
        found.setStringAndStringLength(asked, int(askedLength));
}

} // namespace

// isInRange and, with found, isInRangeEx after its flags: 1 when a name of
// the list names an enclosing element (found then holds its name).
int InterpreterW::rangeQuery(StrStoreExW &c, ErrorStoreW &errors, StrStoreW *found)
{
    const char16_t *context = found ? u" for isInRangeEx()" : u" for isInRange()";
    if (ParserW::QuotedList *list = quotedArguments(c, errors, false)) {
        for (ParserW::QuotedList::Item &item : list->items) {
            if (!takeListItem(c, errors, item))
                return 0;
            if (JXNodeClassW *node = findEnclosingElement(item.text.c_str(), &item.memo)) {
                if (found)
                    setEnclosingName(*found, *node, item.text.data(), item.text.size());
                cursor::setPos(c, list->close);
                return 1;
            }
        }
        cursor::setPos(c, list->close);
        return 0;
    }
    PooledToken name(*this);
    for (;;) {
        getString(name.text(), c, errors);
        if (errors.hasError())
            return 0;
        if (JXNodeClassW *node =
                findEnclosingElement(textOrEmpty(&name.text()), parser.rememberedRangeMemo(name.text()))) {
            if (found)
                setEnclosingName(*found, *node, name.text().getString(), name.text().getStringLength());
            parser.skipToClose(c, errors, u'(', u')');
            return 1;
        }
        if (!ParserW::nextIsComma(c))
            break;
    }
    parser.expectCloseParen(c, errors, context);
    return 0;
}

void InterpreterW::getPresentationalAttributeAdvice(ErrorStoreW &errors, StrStoreW &out, const char16_t *attribute)
{
    out.setString(u"");
    if (!attribute)
        return;
    struct Numbered {
        const char16_t *name;
        int value;
    };
    static const Numbered kNumbered[] = {
        {u"align", 34},      {u"alink", 22}, {u"link", 23},   {u"text", 21},   {u"vlink", 24},
        {u"background", 20}, {u"bgcolor", 17}, {u"border", 39}, {u"hspace", 37}, {u"vspace", 38},
    };
    struct Property {
        const char16_t *name;
        const char16_t *css;
    };
    static const Property kProperties[] = {
        {u"cellpadding", u"\"padding\" properties"},
        {u"cellspacing", u"\"border-spacing\" property"},
        {u"clear", u"\"clear\" property"},
        {u"color", u"\"color\" property"},
        {u"compact", u"\"font-size\" and \"line-height\" properties"},
        {u"height", u"\"height\" property"},
        {u"marginbottom", u"\"margin\" properties"},
        {u"marginheight", u"\"margin\" properties"},
        {u"marginleft", u"\"margin\" properties"},
        {u"marginright", u"\"margin\" properties"},
        {u"margintop", u"\"margin\" properties"},
        {u"marginwidth", u"\"margin\" properties"},
        {u"scrolling", u"\"overflow\" properties"},
        {u"valign", u"\"vertical-align\" property"},
        {u"width", u"\"width\" property"},
    };
    for (const Numbered &n : kNumbered)
        if (equalsNoCase(attribute, n.name))
            getValueString(errors, out, n.value);
    for (const Property &p : kProperties)
        if (equalsNoCase(attribute, p.name)) {
            std::u16string text = u"Consider using the CSS " + std::u16string(p.css) + u" instead of the \"" +
                                  attribute + u"\" attribute.";
            out.setStringAndStringLength(text.c_str(), int(text.size()));
        }
    if (out.getStringLength() && engine && (engine->docTypeFlags() & 0x40000)) {
        out.replaceString(u"consider using the CSS", u"use the CSS", true, false);
        out.replaceString(u"Consider using the CSS", u"Use the CSS", true, false);
    }
}

void InterpreterW::collectPresentationalAdvice(ErrorStoreW &errors, StrStoreW &out, const char16_t *const *filter,
                                               int *firstIndex)
{
    static const char16_t *const kNames[] = {u"align", u"alink", u"background", u"bgcolor", u"border",
                                             u"hspace", u"link", u"text", u"vlink", u"vspace"};
    out.setString(u"");
    if (firstIndex)
        *firstIndex = 0;
    bool first = true;
    StrStoreW advice;
    for (const char16_t *name : kNames) {
        int index = getAttIndexByName(errors, name);
        if (errors.hasError())
            return;
        if (index <= 0)
            continue;
        if (filter) {
            bool listed = false;
            for (const char16_t *const *f = filter; *f && **f; ++f)
                listed = listed || equalsNoCase(*f, name);
            if (!listed)
                continue;
        }
        getPresentationalAttributeAdvice(errors, advice, name);
        out.appendString(textOrEmpty(&advice), int(advice.getStringLength()));
        if (first && firstIndex)
            *firstIndex = index;
        first = false;
    }
}

// The built-ins. Each tests its program types before it reads an argument.

int InterpreterW::readAttributeIndex(StrStoreExW &c, ErrorStoreW &errors, const char16_t *refusal,
                                     const char16_t *context, unsigned mask)
{
    if (!programTypeIn(mask))
        return refuseProgramType(errors, refusal);
    int index = 0;
    if (!readIntegers(c, errors, context, &index, 1))
        return 0;
    parser.expectCloseParen(c, errors, context);
    return index;
}

void InterpreterW::processGetTagName(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        out.setString(u"");
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getTagName()");
            return;
        }
        const char16_t *context = u" for getTagName()";
        parser.expectOpenParen(c, errors, context);
        parser.expectCloseParen(c, errors, context);
        if (const StrStoreW *name = getTagName(errors))
            out.setStringAndStringLength(textOrEmpty(name), int(name->getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041310");
    }
}

int InterpreterW::processGetNumAttributes(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(kTagRecordPrograms))
            return refuseProgramType(errors, u"getNumAttributes()");
        const char16_t *context = u" for getNumAttributes()";
        parser.expectOpenParen(c, errors, context);
        parser.expectCloseParen(c, errors, context);
        return tagRecordCount() - 1;
    } catch (...) {
        rethrowAtSite(u"2011041309");
    }
}

int InterpreterW::processGetAttIndex(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(kTagRecordPrograms))
            return refuseProgramType(errors, u"getAttIndex()");
        const char16_t *context = u" for getAttIndex()";
        if (!parser.expectOpenParen(c, errors, context))
            return 0;
        PooledToken name(*this);
        getString(name.text(), c, errors);
        if (errors.hasError())
            return 0;
        parser.expectCloseParen(c, errors, context);
        return getAttIndexByName(errors, textOrEmpty(&name.text()));
    } catch (...) {
        rethrowAtSite(u"2011041241");
    }
}

void InterpreterW::processGetAttName(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        out.setString(u"");
        int index = readAttributeIndex(c, errors, u"getAttName()", u" for getAttName()", kTagRecordPrograms);
        if (errors.hasError())
            return;
        if (const StrStoreW *name = getAttName(errors, index))
            out.setStringAndStringLength(textOrEmpty(name), int(name->getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041307");
    }
}

void InterpreterW::processGetAttValue(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        out.setString(u"");
        int index = readAttributeIndex(c, errors, u"getAttValueEx()", u" for getAttValue()", kTagRecordPrograms);
        if (errors.hasError())
            return;
        getAttValueEx(errors, out, index, 1);
    } catch (...) {
        rethrowAtSite(u"2011041308");
    }
}

void InterpreterW::processGetAttValueEx(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        out.setString(u"");
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getAttValueEx()");
            return;
        }
        const char16_t *context = u" for getAttValueEx()";
        int numbers[2] = {};
        if (!readIntegers(c, errors, context, numbers, 2))
            return;
        parser.expectCloseParen(c, errors, context);
        getAttValueEx(errors, out, numbers[0], numbers[1]);
    } catch (...) {
        rethrowAtSite(u"2011041244");
    }
}

void InterpreterW::locationQuery(SpecificLocationW &out, StrStoreExW &c, ErrorStoreW &errors, int which)
{
    try {
        out.clear();
        int index = readAttributeIndex(c, errors, u"getAtt[Value]Location()", u" for getAtt[Value]Location()",
                                       kTagRecordPrograms);
        if (errors.hasError())
            return;
        getAttLocation(errors, out, index, which);
    } catch (...) {
        rethrowAtSite(u"2011041242");
    }
}

void InterpreterW::processGetAttLocation(SpecificLocationW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    locationQuery(out, c, errors, 0);
}

void InterpreterW::processGetAttValueLocation(SpecificLocationW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    locationQuery(out, c, errors, 1);
}

void InterpreterW::processGetLocation(SpecificLocationW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        const char16_t *context = u" for getLocation()";
        out.clear();
        if (!parser.expectOpenParen(c, errors, context))
            return;
        int kind = getInteger(c, errors);
        if (errors.hasError()) {
            getLocationValue(out, errors, -1, -1);
            return;
        }
        if (!parser.expectComma(c, errors, context)) {
            getLocationValue(out, errors, kind, -1);
            return;
        }
        int detail = getInteger(c, errors);
        if (errors.hasError()) {
            getLocationValue(out, errors, kind, -1);
            return;
        }
        parser.expectCloseParen(c, errors, context);
        getLocationValue(out, errors, kind, detail);
    } catch (...) {
        rethrowAtSite(u"2011041243");
    }
}

int InterpreterW::processHasAtt(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(kStartTagPrograms))
            return refuseProgramType(errors, u"hasAtt()");
        const char16_t *context = u" for hasAtt()";
        if (!parser.expectOpenParen(c, errors, context))
            return 0;
        PooledToken name(*this);
        for (;;) {
            getString(name.text(), c, errors);
            if (errors.hasError())
                return 0;
            bool present = hasAtt(errors, textOrEmpty(&name.text()));
            if (errors.hasError())
                return 0;
            if (present) {
                parser.skipToClose(c, errors, u'(', u')');
                return 1;
            }
            if (!ParserW::nextIsComma(c))
                break;
        }
        parser.expectCloseParen(c, errors, context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041256");
    }
}

int InterpreterW::processHasAttStartTag(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(PROGRAM_TAG_NAME_CLOSE))
            return refuseProgramType(errors, u"hasAttStartTag()");
        const char16_t *context = u" for hasAttStartTag()";
        if (!parser.expectOpenParen(c, errors, context))
            return 0;
        PooledToken name(*this);
        getString(name.text(), c, errors);
        if (errors.hasError())
            return 0;
        parser.expectCloseParen(c, errors, context);
        return hasAttStartTag(errors, textOrEmpty(&name.text())) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041311");
    }
}

int InterpreterW::processHasAttWithStringValue(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(PROGRAM_TAG_NAME))
            return refuseProgramType(errors, u"hasAttWithStringValue()");
        const char16_t *context = u" for processHasAttWithStringValue()";
        PooledToken name(*this);
        PooledToken value(*this);
        if (!readTwoTexts(c, errors, context, name.text(), value.text()))
            return 0;
        if (ParserW::nextIsComma(c)) {
            getInteger(c, errors);
            if (errors.hasError())
                return 0;
        }
        parser.expectCloseParen(c, errors, context);
        return hasAttWithStringValue(errors, textOrEmpty(&name.text()), value.text()) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041257");
    }
}

int InterpreterW::processHasEqual(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        int index = readAttributeIndex(c, errors, u"hasEqual()", u" for hasEqual()", kTagRecordPrograms);
        if (errors.hasError())
            return 0;
        return hasEqual(errors, index);
    } catch (...) {
        rethrowAtSite(u"2011041258");
    }
}

int InterpreterW::processIsNChildTag(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        int n = readAttributeIndex(c, errors, u"isNChildTagRP()", u" for isNChildTag()", kStartTagPrograms);
        if (errors.hasError())
            return 0;
        return isNChildTagRP(errors, n);
    } catch (...) {
        rethrowAtSite(u"2011041264");
    }
}

int InterpreterW::processIsInRange(StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(kRangePrograms))
            return refuseProgramType(errors, u"isInRange()");
        if (!parser.expectOpenParen(c, errors, u" for isInRange()"))
            return 0;
        return rangeQuery(c, errors, nullptr);
    } catch (...) {
        rethrowAtSite(u"2011041249");
    }
}

void InterpreterW::processIsInRangeEx(StrStoreW &out, StrStoreExW &c, ErrorStoreW &errors)
{
    try {
        out.setString(u"");
        if (!programTypeIn(kRangePrograms)) {
            refuseProgramType(errors, u"isInRangeEx()");
            return;
        }
        const char16_t *context = u" for isInRangeEx()";
        if (!parser.expectOpenParen(c, errors, context))
            return;
        int flags = getInteger(c, errors);
        if (!parser.expectComma(c, errors, context))
            return;
        StrStoreW found;
        if (!rangeQuery(c, errors, &found) || errors.hasError())
            return;
        out = found;
        if (!(flags & 1))
            return;
        StructureStoreW *store = engine ? engine->structureStore() : nullptr;
        int component = store ? store->getOpenTagComponent(textOrEmpty(&found), programTypeIn(kStartTagPrograms)
                                                                                   ? 0
                                                                                   : 1)
                              : StructureStoreW::kNone;
        int line = -1;
        if (component >= 0) {
            store->getLocationOfSlot(scratchLocation, component, 0, 0, 0, 0);
            line = scratchLocation.line;
        }
        symbols.addSymbolValueEx(u"isinrangeexline", int32_t(line), 0, 0);
    } catch (...) {
        rethrowAtSite(u"2011041263");
    }
}
