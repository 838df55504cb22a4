#include "engine/css/StyleCheckerW.h"

#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleMessageTexts.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/SymbolValueStoreW.h"
#include "platform/CharClass.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "util/ExceptionSite.h"
#include "util/SpecificLocationW.h"

StyleCheckerW::StyleCheckerW() = default;

// The bound lists belong to the structure store and are never touched here.
StyleCheckerW::~StyleCheckerW() = default;

int StyleCheckerW::bindResultLists(unsigned flags)
{
    // Binding wins when both bits are set, since this branch returns before bit 2 is looked at. On
    // -1 the earlier list pointers stay as they were.
    if (flags & 1) {
        StructureStoreW *store = engine ? engine->cssStructureStore() : nullptr;
        if (!store)
            return -1;
        store->setStyleItems({deleteStyleObject, minimizeStyleObject},
                             {deleteStyleSelectorGroup, minimizeStyleSelectorGroup});
        declarationList = &store->styleDeclarations();
        ruleSetList = &store->ruleSets();
        // The item bound is counted per binding, so a new result starts with its full allowance.
        styleItems = 0;
        return 0;
    }
    if (flags & 2) {
        declarationList = nullptr;
        ruleSetList = nullptr;
    }
    return 0;
}

StyleSelectorGroup *StyleCheckerW::newStyleSelectorGroup(const StrStoreExW *selectorText, unsigned flags,
                                                         uint32_t groupFlags)
{
    auto group = std::make_unique<StyleSelectorGroup>();
    // The answer is ignored on purpose of the return value: the rule set is made even when the
    // items are spent, so callers get a group whenever this returns.
    takeStyleItem(selectorText ? *selectorText : group->selectorText, 0);
    group->flags |= groupFlags;
    if (flags & 1)
        group->flags |= StyleSelectorGroup::STYLE_ATTRIBUTE;
    if (selectorText)
        group->selectorText = *selectorText;
    group->selectorText.readPos = 0;
    parseStyleSelectorGroup(group.get());
    // Tested after parsing, so selector findings may already be filed when this throws; the
    // unique_ptr still frees the group then.
    if (!ruleSetList)
        throw Exception(u"StyleCheckerW::newStyleSelectorGroup(): ruleset list is NULL");
    StyleSelectorGroup *made = group.get();
    // Ownership passes to the list here; the pointer returned is borrowed and lives as long as the
    // list keeps the group.
    ruleSetList->push(group.release());
    return made;
}

StyleSelectorGroup *StyleCheckerW::checkStyleAttribute(const StrStoreExW &elementName, const StrStoreExW &value)
{
    // Past the document's bound a style attribute is not read.
    if (styleItems >= kMaxStyleItems) {
        // Called for its report: if the count stands exactly at the bound, this files the bound's
        // error; later attributes are passed over silently.
        takeStyleItem(value, 0);
        return nullptr;
    }
    StyleSelectorGroup *group = newStyleSelectorGroup(nullptr, 1);
    // Set after the selector parse but before parseStyles, so the declarations are read with the
    // element name in place.
    group->elementName = std::make_unique<StrStoreExW>(elementName);
    StrStoreExW text(value);
    text.readPos = 0;
    parseStyles(&text, group, STYLE_BLOCK);
    return group;
}

void StyleCheckerW::checkStyleSheetText(const StrStoreExW &text)
{
    if (!declarationList || !ruleSetList)
        return;
    StrStoreExW sheet(text);
    sheet.readPos = 0;
    parseStyles(&sheet, nullptr, STYLE_SHEET);
}

bool StyleCheckerW::modernCss() const
{
    return engine && (engine->cssOptionWord() & CSS_MODERN);
}

bool StyleCheckerW::limitReached() const
{
    return engine && engine->cssMessageLimitReached();
}

bool StyleCheckerW::takeStyleItem(const StrStoreExW &at, unsigned index)
{
    if (styleItems < kMaxStyleItems) {
        ++styleItems;
        return true;
    }
    // The count stops one above the bound, which marks the error as filed. With 400000 items
    // taken, the next call moves it to 400001 and reports; further calls change nothing.
    // styleItemsSpent relies on that extra step.
    if (styleItems == kMaxStyleItems) {
        ++styleItems;
        reportBound(u"styleitemsbound", kMaxStyleItems, at, index);
    }
    return false;
}

void StyleCheckerW::reportBound(const char16_t *noteName, unsigned bound, const StrStoreExW &at, unsigned index)
{
    SpecificLocationW where;
    locate(where, at, index, 1);
    const std::u16string number = decimalTextUnsigned(bound);
    note(noteName, CSS_NOTE_ERROR, &where, number.c_str());
}

void StyleCheckerW::locate(SpecificLocationW &out, const StrStoreExW &text, unsigned index, int marked)
{
    out.clear();
    if (!text.hasLocationData())
        return;
    // An index past the end is pulled back to the length, so a finding at the end of the text
    // still gets a location.
    if (index > text.getStringLength())
        index = text.getStringLength();
    text.getLocation(out, int(index), 0);
    if (marked > 0)
        out.markedLength = marked;
}

void StyleCheckerW::error(int number, const StrStoreExW &text, unsigned index, int marked, const char16_t *t1,
                          const char16_t *t2)
{
    if (!engine)
        return;
    SpecificLocationW where;
    locateFinding(where, text, index, marked);
    // Raised for errors but not in warning(), so a caller comparing the count before and after a
    // check sees errors alone.
    ++errorsFiled;
    engine->printCssError(number, where, t1, t2);
}

void StyleCheckerW::warning(int number, const StrStoreExW &text, unsigned index, int marked, const char16_t *t1,
                            const char16_t *t2, bool formControl)
{
    if (!engine)
        return;
    SpecificLocationW where;
    locateFinding(where, text, index, marked);
    engine->printCssWarning(number, where, t1, t2, formControl);
}

void StyleCheckerW::locateFinding(SpecificLocationW &out, const StrStoreExW &text, unsigned index, int marked) const
{
    // An empty value has no place of its own: its declaration's name is
    // where it is missing.
    if (!text.hasLocationData() && text.getStringLength() == 0 && currentProperty &&
        currentProperty->hasLocationData()) {
        locate(out, *currentProperty, 0, int(currentProperty->getStringLength()));
        return;
    }
    locate(out, text, index, marked);
}

SpecificLocationW StyleCheckerW::whole(const StrStoreExW &text)
{
    SpecificLocationW where;
    locate(where, text, 0, int(text.getStringLength()));
    return where;
}

int StyleCheckerW::raiseCounter(const char16_t *name)
{
    SymbolValueStoreW *symbols = engine ? engine->cssSymbols() : nullptr;
    return symbols ? symbols->addToSymbolValue(name, 1, 0, 1) : 0;
}

bool StyleCheckerW::symbolExists(const char16_t *name) const
{
    SymbolValueStoreW *symbols = engine ? engine->cssSymbols() : nullptr;
    return symbols && symbols->findSymbol(name, nullptr, nullptr);
}

bool StyleCheckerW::noteOnce(const char16_t *key, int kind, int bound, const SpecificLocationW *location,
                             const char16_t *t1)
{
    // Without symbols raiseCounter would answer 0 every time, which is below any positive bound,
    // and the note would repeat without end.
    if (!engine || !engine->cssSymbols())
        return false;
    const bool placed = matchingPosition && location;
    const auto filed = placed ? std::make_tuple(std::u16string(key), location->line, location->charLocation)
                              : std::tuple<std::u16string, int32_t, int32_t>();
    // Checked before the counter is raised, so reading the same token again does not use up the
    // key's allowance.
    if (placed && positionNotes.count(filed))
        return false;
    // The counter goes up even when the note is refused. From a fresh counter, bound 2 files one
    // note: the first call gets 1 and files, the second gets 2 and stops.
    if (raiseCounter(key) >= bound)
        return false;
    note(key, kind, location, t1);
    if (placed)
        positionNotes.insert(filed);
    return true;
}

void StyleCheckerW::note(const char16_t *name, int kind, const SpecificLocationW *location, const char16_t *t1,
                         const char16_t *ownText, const char16_t *t2, uint32_t messageFlags)
{
    if (!engine)
        return;
    StrStoreW composed;
    // A text of its own takes precedence, and the name is then not looked up.
    composeStyleText(composed, ownText ? ownText : findStyleNoteText(name), t1, t2);
    if (kind == CSS_NOTE_ERROR)
        ++errorsFiled;
    engine->fileCssNote(kind, -1, composed.getString(), location, messageFlags);
}

void StyleCheckerW::noteAt(const char16_t *name, int kind, const StrStoreExW &at, const char16_t *t1,
                           const char16_t *t2)
{
    SpecificLocationW where;
    locateFinding(where, at, 0, int(at.getStringLength()));
    note(name, kind, &where, t1, nullptr, t2);
}

bool StyleCheckerW::noteOnceAt(const char16_t *key, int kind, int bound, const StrStoreExW &at, const char16_t *t1)
{
    SpecificLocationW where;
    locateFinding(where, at, 0, int(at.getStringLength()));
    return noteOnce(key, kind, bound, &where, t1);
}

void StyleCheckerW::errorAt(int number, const StrStoreExW &at, const char16_t *t1, const char16_t *t2)
{
    error(number, at, 0, int(at.getStringLength()), t1, t2);
}

void StyleCheckerW::invalidValue(const StyleObject &declaration)
{
    if (!engine)
        return;
    SpecificLocationW where;
    // An empty value is placed at the property name by locateFinding, provided currentProperty is
    // set and has a location.
    locateFinding(where, declaration.value, 0, int(declaration.value.getStringLength()));
    ++errorsFiled;
    engine->printCssInvalidValue(where, declaration.property);
}

void StyleCheckerW::copyRange(StrStoreExW &target, const StrStoreExW &source, unsigned first, unsigned end,
                              bool trim)
{
    const char16_t *text = source.getString();
    const unsigned length = source.getStringLength();
    // Clamped before trimming, because the loops below read text[end - 1]. For " red ;" with first
    // 0 and end 5, trimming leaves 1 and 4, the range "red".
    if (end > length)
        end = length;
    if (trim) {
        while (first < end && isWhiteSpaceUnit(text[first]))
            ++first;
        while (end > first && isWhiteSpaceUnit(text[end - 1]))
            --end;
    }
    // Also reached when first lies beyond the text or the range was all white space; the target is
    // then emptied rather than left with old content.
    if (first >= end) {
        target.reset();
        return;
    }
    if (source.hasLocationData()) {
        // This call takes a pointer to the last character, hence end - 1, while the plain branch
        // passes a length.
        source.getStringWithLoc(target, text + first, text + end - 1, false);
    } else {
        // The range can stop in the middle of the source, so it is cut out into a string of its
        // own before setString reads it. Copying first also keeps the characters when target and
        // source are the same object.
        StrStoreW plain;
        plain.setStringAndStringLength(text + first, int(end - first));
        target.reset();
        target.setString(plain.getString());
    }
    // Token readers start at readPos, so the copy is handed over ready to be read from its
    // beginning.
    target.readPos = 0;
}
