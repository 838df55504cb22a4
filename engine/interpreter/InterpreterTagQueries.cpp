// The tag and attribute queries of InterpreterW: the current tag's name,
// attributes, values and locations from the engine's dissection, where the
// tag stands in the document structure, and the CSS advice for
// presentational attributes.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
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

// Covers both a missing store and a store whose buffer is null, so callers can hand the result
// straight to comparisons and copies. The pointer still belongs to the store and must not outlive
// it or a change to its text.
const char16_t *textOrEmpty(const StrStoreW *s)
{
    return s && s->getString() ? s->getString() : u"";
}

// A null pointer counts as the empty text here, so null equals null and null equals u"".
bool equalsNoCase(const char16_t *a, const char16_t *b)
{
    return compareIgnoreCaseW(a ? a : u"", b ? b : u"") == 0;
}

}

// Index 0 is the tag's own name and attributes follow from 1. The index goes to the array as it
// is, so methods that take one from a program test it against tagRecordCount() first. Null also
// stands for no engine or no dissection.
TagDisClassW *InterpreterW::tagRecord(int index)
{
    TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
    return tags ? tags->record(index) : nullptr;
}

// The count includes record 0, the tag name. A tag with two attributes has three records, and its
// valid attribute indexes are 1 and 2.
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
    // The last child is taken only when it is an element of the same name. A text node or a
    // differently named element there means the end tag did not just close it, and the search by
    // name below takes over.
    if (JXNodeClassW *current = store->getCurrentNode(); current && current->childCount()) {
        JXNodeClassW *closed = current->childAt(current->childCount() - 1);
        if (closed && closed->getKind() == JXNodeClassW::KindElement && closed->getName() &&
            equalsNoCase(closed->getName()->getString(), name))
            return closed;
    }
    return store->findPreviousNodeNamed(name);
}

// Hands out the engine's own record 0 as a string, not a copy, so the text has to be used or
// copied before the dissection changes. Null comes back after a refusal and also when there is no
// dissection.
const StrStoreW *InterpreterW::getTagName(ErrorStoreW &errors)
{
    try {
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getTagName()");
            return nullptr;
        }
        return tagRecord(0);
    } catch (...) {
        // No return follows in this or the other value-returning methods, so they count on
        // rethrowAtSite() leaving by an exception. The number tells the sites apart.
        rethrowAtSite(u"2011041310");
    }
}

// Yields the record index of the attribute, or 0 when there is none. Zero can mean "not found"
// because record 0 is the tag name and never an attribute, which is why callers test for a result
// above 0.
int InterpreterW::getAttIndexByName(ErrorStoreW &errors, const char16_t *name)
{
    try {
        if (!programTypeIn(kTagRecordPrograms))
            return refuseProgramType(errors, u"getAttIndex()");
        TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
        if (!tags || !name)
            return 0;
        int index = findStringNoCase(*tags, name, 1);
        // Folds a negative search result into the single "not found" value 0.
        return index > 0 ? index : 0;
    } catch (...) {
        rethrowAtSite(u"2011041316");
    }
}

// A missing dissection gives null without an error, while an index outside the records gives null
// with one. Index 0 is accepted and yields the tag name.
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
        // The result points into the record, so it shares the record's lifetime. Index 0 passes
        // the range test above as well.
        TagDisClassW *record = tagRecord(index);
        return record ? &record->getValueText() : nullptr;
    } catch (...) {
        rethrowAtSite(u"2011041308");
    }
}

// Chooses by flag bits: bit 1 gives the record's value text, bit 2 its written value. With neither
// bit set, or after an error, out is left as it came, so the built-ins empty it before calling.
void InterpreterW::getAttValueEx(ErrorStoreW &errors, StrStoreW &out, int index, int flags)
{
    try {
        if (!programTypeIn(kTagRecordPrograms)) {
            refuseProgramType(errors, u"getAttValueEx()");
            return;
        }
        if (!engine)
            return;
        // In an attribute value program, -1 asks for the value now being checked, which the engine
        // supplies instead of the records. This has to come before the range test, which would
        // refuse -1; in the other programs it is refused.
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
        // Bit 1 is tested first, so flags of 3 give the same text as flags of 1. The length is
        // passed along with the text instead of being measured again.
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

// A which of 1 asks for the place of the attribute's value, anything else for the place of its
// name. Out is cleared before the first test, so each early return leaves an empty location.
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
        // Record 0 is the tag name and has no value to locate, so value queries start at 1. With
        // three records, a name query accepts 0 to 2 and a value query 1 to 2.
        int first = which == 1 ? 1 : 0;
        if (index < first || index >= tagRecordCount()) {
            std::u16string text = u"attribute number " + decimalText(index) +
                                  u" out of range for getAtt[Value]Location()";
            // The built text goes in as an argument of %s, so it is never itself read as a format.
            errors.setError(98081603, u"%s", text.c_str());
            return;
        }
        TagDisClassW *record = tagRecord(index);
        if (!record)
            return;
        const StrStoreExW &value = record->getWrittenValue();
        // A value that carries no location data falls back to the location of the attribute's
        // name. If the name has none either, out stays empty.
        if (which == 1 && value.hasLocationData())
            value.getLocation(out, 0, record->quoteKind ? 2 : 1);
        else if (record->hasLocationData())
            record->getLocation(out, 0, 1);
    } catch (...) {
        rethrowAtSite(u"2011041242");
    }
}

// The mask is narrower than the one in getAttIndexByName(): tag name close and link check programs
// are turned away here, though they may ask for an index. A program that passes this test
// therefore passes the inner one too.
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
        // The current tag is an end tag here, so its own records do not hold the start tag's
        // attributes. They are looked up on the element in the structure instead.
        JXNodeClassW *node = currentElementNode();
        return node && name && node->FindAttribute(name, 2) != nullptr;
    } catch (...) {
        rethrowAtSite(u"2011041311");
    }
}

// Compares without regard to case. An attribute that is absent or has no value gives false, even
// when the text asked for is empty.
bool InterpreterW::hasAttWithStringValue(ErrorStoreW &errors, const char16_t *name, const StrStoreW &value)
{
    try {
        if (!programTypeIn(PROGRAM_TAG_NAME))
            return refuseProgramTypeBool(errors, u"hasAttWithStringValue()");
        int index = getAttIndexByName(errors, name);
        TagDisClassW *record = index > 0 ? tagRecord(index) : nullptr;
        if (!record || !record->hasValue)
            return false;
        // Trimming is done on a copy, so the engine's record keeps its text for later queries. The
        // value asked for is compared untrimmed.
        StrStoreW written(record->getValueText());
        written.trim(0);
        return equalsNoCase(textOrEmpty(&written), textOrEmpty(&value));
    } catch (...) {
        rethrowAtSite(u"2011041257");
    }
}

// Answers from the record's hasValue mark. A 0 may also mean an index out of range, which errors
// alone can tell apart from an attribute without a value.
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

// Finds the parent of the current tag, then lets that node judge whether its nth child has the
// tag's name. Without a store, a current node or a tag record the answer is 0.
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
    // A null memo skips the quick test below and goes straight to the full search.
    StructureStoreW *store = engine ? engine->structureStore() : nullptr;
    if (!store || !name)
        return nullptr;
    // Most names asked about are not open: the memo tells so without
    // hashing the name. The store's root answers by another way.
    if (memo) {
        // The memo's answer is used just to say "not open". A range that is open on the path still
        // goes to findNode(), which yields the element itself.
        const StructureStoreTagRangeDataClass *range = store->getTagRanges().findEntry(name, *memo);
        const char16_t *root = StructureStoreW::kRootName;
        // Comparing the folded first characters spares most names the full comparison. The root's
        // name must get past this test whatever the range says, or a query for it would end here
        // as not open.
        if ((!range || range->openOnPath == 0)
            && (foldCaseW(name[0]) != foldCaseW(root[0]) || compareIgnoreCaseW(name, root) != 0))
            return nullptr;
    }
    // The second argument is 0 in the programs of a start tag and 1 elsewhere, matching the two
    // cases described above. processIsInRangeEx() makes the same choice for its line lookup, and
    // the two must stay in step.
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
template <class S>
int InterpreterW::rangeQuery(S &s, StrStoreW *found)
{
    // Expects the opening parenthesis to be consumed already, and for isInRangeEx() the flags and
    // their comma too. A null found selects isInRange(), which changes the error context and skips
    // the copying of the name.
    const char16_t *context = found ? u" for isInRangeEx()" : u" for isInRange()";
    PooledToken name(*this);
    for (;;) {
        // One pooled token is refilled for each name. For isInRange("table", "form") inside a form
        // but no table, the first name misses, the comma leads on to the second, and that one
        // hits. The first listed name that is open wins, not the innermost element.
        s.string(name.text());
        if (s.failed())
            return 0;
        JXNodeClassW *node = nullptr;
        // The lookup is compiled only for a source that runs. For another source node stays null,
        // and the loop serves just to read the arguments. The memo belongs to the string read
        // last, so it must be fetched before the next one is read.
        if constexpr (S::kRuns)
            node = findEnclosingElement(textOrEmpty(&name.text()), s.memoOfLastString());
        if (s.decide(node != nullptr)) {
            // The element is dereferenced here, so this depends on decide() answering true in a
            // run only when it was given true.
            if constexpr (S::kRuns)
                if (found)
                    setEnclosingName(*found, *node, name.text().getString(), name.text().getStringLength());
            // Names after a hit are not looked up, but the source still has to be moved past them
            // so that reading can go on after the call.
            s.skipToClose();
            return 1;
        }
        if (!s.nextIsComma())
            break;
    }
    s.close(context);
    return 0;
}

void InterpreterW::getPresentationalAttributeAdvice(ErrorStoreW &errors, StrStoreW &out, const char16_t *attribute)
{
    // Emptied before the null test, so a string that the caller reuses never keeps the advice of
    // an earlier attribute.
    out.setString(u"");
    if (!attribute)
        return;
    struct Numbered {
        const char16_t *name;
        int value;
    };
    // These names take their text from getValueString() by number. No name stands in both tables,
    // so at most one of the loops below fills out, and neither needs to stop at its match. A new
    // name must keep the tables apart.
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
            // For "width" this gives: Consider using the CSS "width" property instead of the
            // "width" attribute. The name is repeated as the caller spelled it, so "WIDTH" stays
            // in capitals at the end.
            std::u16string text = u"Consider using the CSS " + std::u16string(p.css) + u" instead of the \"" +
                                  attribute + u"\" attribute.";
            out.setStringAndStringLength(text.c_str(), int(text.size()));
        }
    // Stands after both loops so that it reworks text from either table. The two calls cover the
    // phrase with a small and with a capital first letter. An attribute in neither table leaves
    // out empty and skips this.
    if (out.getStringLength() && engine && (engine->docTypeFlags() & 0x40000)) {
        out.replaceString(u"consider using the CSS", u"use the CSS", true, false);
        out.replaceString(u"Consider using the CSS", u"Use the CSS", true, false);
    }
}

void InterpreterW::collectPresentationalAdvice(ErrorStoreW &errors, StrStoreW &out, const char16_t *const *filter,
                                               int *firstIndex)
{
    // The same ten names as the numbered table of getPresentationalAttributeAdvice(). Advice is
    // joined in this order, not in the order of the tag: with text at index 1 and bgcolor at index
    // 2, the bgcolor advice comes first and firstIndex becomes 2.
    static const char16_t *const kNames[] = {u"align", u"alink", u"background", u"bgcolor", u"border",
                                             u"hspace", u"link", u"text", u"vlink", u"vspace"};
    out.setString(u"");
    if (firstIndex)
        *firstIndex = 0;
    bool first = true;
    StrStoreW advice;
    for (const char16_t *name : kNames) {
        int index = getAttIndexByName(errors, name);
        // A refused program type shows up here on the first name and ends the collection with out
        // empty. An error that was already set on entry ends it in the same way.
        if (errors.hasError())
            return;
        if (index <= 0)
            continue;
        // A null filter lets all the names through. Otherwise the list ends at a null pointer or
        // at an empty string, so one of these must be present.
        if (filter) {
            bool listed = false;
            for (const char16_t *const *f = filter; *f && **f; ++f)
                listed = listed || equalsNoCase(*f, name);
            if (!listed)
                continue;
        }
        getPresentationalAttributeAdvice(errors, advice, name);
        out.appendString(textOrEmpty(&advice), int(advice.getStringLength()));
        // Set for the first attribute that contributes advice. One that the filter dropped does
        // not count, since it never reaches this point.
        if (first && firstIndex)
            *firstIndex = index;
        first = false;
    }
}

// The built-ins. Each tests its program types before it reads an argument.

template <class S>
int InterpreterW::readAttributeIndex(S &s, const char16_t *refusal, const char16_t *context, unsigned mask)
{
    // Two texts are needed because they serve different errors: refusal names the built-in when
    // the program type is wrong, context goes to the reading of the arguments. The 0 returned on
    // failure is also the index of the tag name, so callers must test s.failed() before they use
    // the result.
    if (!s.allowed(programTypeIn(mask)))
        return refuseProgramType(s.errors(), refusal);
    int index = 0;
    if (!readIntegers(s, context, &index, 1))
        return 0;
    s.close(context);
    return index;
}

template <class S>
void InterpreterW::processGetTagName(S &s, StrStoreW &out)
{
    try {
        // Cleared first, so a refusal or an argument error leaves the program with an empty
        // string.
        out.setString(u"");
        if (!s.allowed(programTypeIn(kTagRecordPrograms))) {
            refuseProgramType(s.errors(), u"getTagName()");
            return;
        }
        const char16_t *context = u" for getTagName()";
        s.open(context);
        s.close(context);
        // A source that does not run still has its parentheses read above, but asks the engine for
        // nothing.
        if constexpr (S::kRuns)
            if (const StrStoreW *name = getTagName(s.errors()))
                out.setStringAndStringLength(textOrEmpty(name), int(name->getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041310");
    }
}

template <class S>
int InterpreterW::processGetNumAttributes(S &s)
{
    try {
        if (!s.allowed(programTypeIn(kTagRecordPrograms)))
            return refuseProgramType(s.errors(), u"getNumAttributes()");
        const char16_t *context = u" for getNumAttributes()";
        s.open(context);
        s.close(context);
        // Takes off record 0, the tag name: three records mean two attributes.
        return tagRecordCount() - 1;
    } catch (...) {
        rethrowAtSite(u"2011041309");
    }
}

template <class S>
int InterpreterW::processGetAttIndex(S &s)
{
    try {
        if (!s.allowed(programTypeIn(kTagRecordPrograms)))
            return refuseProgramType(s.errors(), u"getAttIndex()");
        const char16_t *context = u" for getAttIndex()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        s.string(name.text());
        if (s.failed())
            return 0;
        // The call is read to its end before the lookup, so that an error in its form comes first.
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return getAttIndexByName(s.errors(), textOrEmpty(&name.text()));
    } catch (...) {
        rethrowAtSite(u"2011041241");
    }
}

template <class S>
void InterpreterW::processGetAttName(S &s, StrStoreW &out)
{
    try {
        out.setString(u"");
        int index = readAttributeIndex(s, u"getAttName()", u" for getAttName()", kTagRecordPrograms);
        // Separates a real index 0, which is valid and names the tag, from the 0 that stands for a
        // failed read.
        if (s.failed())
            return;
        if constexpr (S::kRuns)
            if (const StrStoreW *name = getAttName(s.errors(), index))
                out.setStringAndStringLength(textOrEmpty(name), int(name->getStringLength()));
    } catch (...) {
        rethrowAtSite(u"2011041307");
    }
}

template <class S>
void InterpreterW::processGetAttValue(S &s, StrStoreW &out)
{
    try {
        out.setString(u"");
        int index = readAttributeIndex(s, u"getAttValueEx()", u" for getAttValue()", kTagRecordPrograms);
        if (s.failed())
            return;
        if constexpr (S::kRuns)
            getAttValueEx(s.errors(), out, index, 1);
    } catch (...) {
        rethrowAtSite(u"2011041308");
    }
}

template <class S>
void InterpreterW::processGetAttValueEx(S &s, StrStoreW &out)
{
    try {
        out.setString(u"");
        if (!s.allowed(programTypeIn(kTagRecordPrograms))) {
            refuseProgramType(s.errors(), u"getAttValueEx()");
            return;
        }
        const char16_t *context = u" for getAttValueEx()";
        int numbers[2] = {};
        if (!readIntegers(s, context, numbers, 2))
            return;
        s.close(context);
        // The first number is the index, the second the flags. Flags with neither bit 1 nor bit 2
        // leave the empty string set above.
        if constexpr (S::kRuns)
            getAttValueEx(s.errors(), out, numbers[0], numbers[1]);
    } catch (...) {
        rethrowAtSite(u"2011041244");
    }
}

template <class S>
void InterpreterW::locationQuery(S &s, SpecificLocationW &out, int which)
{
    try {
        // Cleared before the arguments are read, so a refusal or a bad argument gives an empty
        // location.
        out.clear();
        int index = readAttributeIndex(s, u"getAtt[Value]Location()", u" for getAtt[Value]Location()",
                                       kTagRecordPrograms);
        if (s.failed())
            return;
        if constexpr (S::kRuns)
            getAttLocation(s.errors(), out, index, which);
    } catch (...) {
        rethrowAtSite(u"2011041242");
    }
}

template <class S>
void InterpreterW::processGetAttLocation(S &s, SpecificLocationW &out)
{
    // 0 asks for the attribute's name, and index 0 then gives the place of the tag name.
    locationQuery(s, out, 0);
}

template <class S>
void InterpreterW::processGetAttValueLocation(S &s, SpecificLocationW &out)
{
    // 1 asks for the value, so valid indexes begin at 1.
    locationQuery(s, out, 1);
}

template <class S>
void InterpreterW::processGetLocation(S &s, SpecificLocationW &out)
{
    try {
        // No program type is tested here. The two numbers are read one at a time, and -1 takes the
        // place of one that was not read: getLocation(3) asks with kind 3 and detail -1. In a run,
        // getLocationValue() is called even when an argument failed.
        const char16_t *context = u" for getLocation()";
        out.clear();
        if (!s.open(context))
            return;
        int kind = s.integer();
        if (s.failed()) {
            if constexpr (S::kRuns)
                getLocationValue(out, s.errors(), -1, -1);
            return;
        }
        if (!s.comma(context)) {
            if constexpr (S::kRuns)
                getLocationValue(out, s.errors(), kind, -1);
            return;
        }
        int detail = s.integer();
        if (s.failed()) {
            if constexpr (S::kRuns)
                getLocationValue(out, s.errors(), kind, -1);
            return;
        }
        s.close(context);
        if constexpr (S::kRuns)
            getLocationValue(out, s.errors(), kind, detail);
    } catch (...) {
        rethrowAtSite(u"2011041243");
    }
}

template <class S>
int InterpreterW::processHasAtt(S &s)
{
    try {
        if (!s.allowed(programTypeIn(kStartTagPrograms)))
            return refuseProgramType(s.errors(), u"hasAtt()");
        const char16_t *context = u" for hasAtt()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        for (;;) {
            s.string(name.text());
            if (s.failed())
                return 0;
            bool present = false;
            if constexpr (S::kRuns)
                present = hasAtt(s.errors(), textOrEmpty(&name.text()));
            // The lookup reports its errors through the same source and returns false, so without
            // this second test a failure would pass for a missing attribute and the list would go
            // on.
            if (s.failed())
                return 0;
            // One present name is enough. On a tag that has height but no width, hasAtt("width",
            // "height") misses once, hits on the second name and gives 1.
            if (s.decide(present)) {
                s.skipToClose();
                return 1;
            }
            if (!s.nextIsComma())
                break;
        }
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041256");
    }
}

template <class S>
int InterpreterW::processHasAttStartTag(S &s)
{
    try {
        if (!s.allowed(programTypeIn(PROGRAM_TAG_NAME_CLOSE)))
            return refuseProgramType(s.errors(), u"hasAttStartTag()");
        const char16_t *context = u" for hasAttStartTag()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        s.string(name.text());
        if (s.failed())
            return 0;
        // The closing parenthesis is read before the structure is searched.
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return hasAttStartTag(s.errors(), textOrEmpty(&name.text())) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041311");
    }
}

template <class S>
int InterpreterW::processHasAttWithStringValue(S &s)
{
    try {
        if (!s.allowed(programTypeIn(PROGRAM_TAG_NAME)))
            return refuseProgramType(s.errors(), u"hasAttWithStringValue()");
        const char16_t *context = u" for processHasAttWithStringValue()";
        PooledToken name(*this);
        PooledToken value(*this);
        if (!readTwoTexts(s, context, name.text(), value.text()))
            return 0;
        // A third argument is optional. It must be a readable integer, but its value is dropped
        // and does not affect the comparison.
        if (s.nextIsComma()) {
            s.integer();
            if (s.failed())
                return 0;
        }
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return hasAttWithStringValue(s.errors(), textOrEmpty(&name.text()), value.text()) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041257");
    }
}

template <class S>
int InterpreterW::processHasEqual(S &s)
{
    try {
        int index = readAttributeIndex(s, u"hasEqual()", u" for hasEqual()", kTagRecordPrograms);
        // Without this test a failed read would go on as index 0 and query the tag name's record.
        if (s.failed())
            return 0;
        if constexpr (!S::kRuns)
            return 0;
        return hasEqual(s.errors(), index);
    } catch (...) {
        rethrowAtSite(u"2011041258");
    }
}

template <class S>
int InterpreterW::processIsNChildTag(S &s)
{
    try {
        // The number is a child position, not an attribute index; the helper is used because it
        // reads exactly one integer. The mask is the narrower one for start tags, the same that
        // isNChildTagRP() tests.
        int n = readAttributeIndex(s, u"isNChildTagRP()", u" for isNChildTag()", kStartTagPrograms);
        if (s.failed())
            return 0;
        if constexpr (!S::kRuns)
            return 0;
        return isNChildTagRP(s.errors(), n);
    } catch (...) {
        rethrowAtSite(u"2011041264");
    }
}

template <class S>
int InterpreterW::processIsInRange(S &s)
{
    try {
        if (!s.allowed(programTypeIn(kRangePrograms)))
            return refuseProgramType(s.errors(), u"isInRange()");
        if (!s.open(u" for isInRange()"))
            return 0;
        // rangeQuery() reads the names and the closing parenthesis, so nothing remains to be
        // closed here.
        return rangeQuery(s, nullptr);
    } catch (...) {
        rethrowAtSite(u"2011041249");
    }
}

template <class S>
void InterpreterW::processIsInRangeEx(S &s, StrStoreW &out)
{
    try {
        out.setString(u"");
        if (!s.allowed(programTypeIn(kRangePrograms))) {
            refuseProgramType(s.errors(), u"isInRangeEx()");
            return;
        }
        const char16_t *context = u" for isInRangeEx()";
        if (!s.open(context))
            return;
        // The flags come before the names, as in isInRangeEx(1, "table", "form"), and must be read
        // before rangeQuery() starts on the list.
        int flags = s.integer();
        if (!s.comma(context))
            return;
        StrStoreW found;
        // The name is collected in a local string, so a miss or a failure leaves out empty. It
        // also leaves the line symbol below at whatever an earlier call stored.
        if (!rangeQuery(s, &found) || s.failed())
            return;
        if constexpr (!S::kRuns)
            return;
        out = found;
        // Without bit 1 the name is the whole answer, and the line symbol is not touched.
        if (!(flags & 1))
            return;
        StructureStoreW *store = engine ? engine->structureStore() : nullptr;
        // The lookup uses the name just found and the same 0 or 1 as findEnclosingElement(), so
        // that both speak of the same open tag.
        int component = store ? store->getOpenTagComponent(textOrEmpty(&found), programTypeIn(kStartTagPrograms)
                                                                                   ? 0
                                                                                   : 1)
                              : StructureStoreW::kNone;
        // Stays -1 when the open tag has no component, so a program can tell an unknown line from
        // a real one.
        int line = -1;
        if (component >= 0) {
            // The store is dereferenced without a further test, which relies on kNone being
            // negative. The location goes through the shared scratchLocation, so its earlier
            // content is lost.
            store->getLocationOfSlot(scratchLocation, component, 0, 0, 0, 0);
            line = scratchLocation.line;
        }
        symbols.addSymbolValueEx(u"isinrangeexline", int32_t(line), 0, 0);
    } catch (...) {
        rethrowAtSite(u"2011041263");
    }
}

// The macro has to fit the method's signature: the string kind for a StrStoreW out parameter, the
// integer kind for an int result, the location kind for a SpecificLocationW out parameter. A new
// built-in in this group needs its own entry.
ZEL_STRING_BUILTIN(processGetTagName);
ZEL_INTEGER_BUILTIN(processGetNumAttributes);
ZEL_INTEGER_BUILTIN(processGetAttIndex);
ZEL_STRING_BUILTIN(processGetAttName);
ZEL_STRING_BUILTIN(processGetAttValue);
ZEL_STRING_BUILTIN(processGetAttValueEx);
ZEL_LOCATION_BUILTIN(processGetAttLocation);
ZEL_LOCATION_BUILTIN(processGetAttValueLocation);
ZEL_LOCATION_BUILTIN(processGetLocation);
ZEL_INTEGER_BUILTIN(processHasAtt);
ZEL_INTEGER_BUILTIN(processHasAttStartTag);
ZEL_INTEGER_BUILTIN(processHasAttWithStringValue);
ZEL_INTEGER_BUILTIN(processHasEqual);
ZEL_INTEGER_BUILTIN(processIsNChildTag);
ZEL_INTEGER_BUILTIN(processIsInRange);
ZEL_STRING_BUILTIN(processIsInRangeEx);
