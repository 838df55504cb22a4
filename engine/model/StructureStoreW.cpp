/*
 * Keeps a document in two forms side by side: a list of components in document order, and a node
 * tree with a current node. addNewComponentEx feeds both. A start tag becomes a component and a
 * child node, an end tag climbs the tree, and text goes to the tree alone. The open path, the
 * current node and the tag range entries describe the same open elements, so whatever opens or
 * closes an element must change them together. The searches answer from indexes kept up as
 * components arrive, and reset clears all of this before a new run.
 */
#include "engine/model/StructureStoreW.h"

#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/EOutOfMemoryError.h"
#include "util/FileStoreW.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Kinds index typeCounters_, so this limit also keeps that table to 256 counters.
constexpr int kHighestKind = 255;
constexpr size_t kTerminated = StructureStoreTagRangeClass::kTerminated;

void shrinkLocatedText(void *item)
{
    static_cast<StrStoreExW *>(item)->minimizeMemory();
}

void shrinkLocationText(void *item)
{
    auto *location = static_cast<SpecificLocationW *>(item);
    if (location->text)
        location->text->minimizeMemory();
}

// JXNodeClassW::SetText flags that give each text kind its node flags.
unsigned textNodeFlags(int kind)
{
    switch (kind) {
    case StructureStoreW::KindMarkup:
        return 1 | 2;
    case StructureStoreW::KindIgnored:
        return 4;
    case StructureStoreW::KindCdata:
        return 8 | 0x10;
    default:
        return 0;
    }
}

// A string store without a buffer answers null; reading it as empty text lets callers compare it
// or make a view of it without a test.
const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}


}

// The two style lists get no deleter here, because their item type is known only to the caller of
// setStyleItems. The used CSS properties are copies made by this class, so their deleter is set at
// once.
StructureStoreW::StructureStoreW(ErrorStoreW *errors)
    : errors_(errors),
      usedCssProperties_(std::make_unique<PointerArrayManagerW>(deleteObject<StrStoreExW>)),
      styleDeclarations_(std::make_unique<PointerArrayManagerW>()),
      ruleSets_(std::make_unique<PointerArrayManagerW>()),
      root_(std::make_unique<JXNodeClassW>())
{
}

StructureStoreW::~StructureStoreW() = default;

bool StructureStoreW::reset(ErrorStoreW *errors)
{
    components_.clear();
    tables_.clear();
    typeCounters_.clear();
    // Kinds 0 to 8 have a counter from the start; addNewComponentEx grows the table for a higher
    // one.
    typeCounters_.resizeFill(9, 0);
    lastComponent_ = -1;
    lastStartComponent_ = -1;
    startTags_.clear();
    nulInStartTagName_ = false;
    errors_ = errors;
    styleDeclarations_->clear(true, 0);
    // A store reused for a second run must not answer from the first one.
    ruleSets_->clear(true, 0);
    usedCssProperties_->clear(true, 0);
    usedCssIndex_.clear();
    lineLocations_.reset();
    // The open path and lastAsked_ point at tag range entries, so they are dropped before the
    // entries themselves go.
    openPath_.clear();
    lastAsked_ = nullptr;
    tagRanges_.reset();
    unclosed_.clear();
    misnested_.clear();
    root_->Reset(2);
    root_->AddAttribute(kRootName, nullptr, 0);
    // Elements are added under the current node, so the root must be current before the first tag
    // arrives. It has no entry on the open path.
    currentNode_ = root_.get();
    lastNode_ = nullptr;
    cssFlags = 0;
    return true;
}

// The store holds these items as untyped pointers, so the caller says how one is freed and shrunk.
// The items put in the lists must match these functions, as reset already frees through them.
void StructureStoreW::setStyleItems(const StyleItems &declarations, const StyleItems &ruleSets)
{
    styleDeclarations_->setDeleter(declarations.free);
    shrinkDeclaration_ = declarations.shrink;
    ruleSets_->setDeleter(ruleSets.free);
    shrinkRuleSet_ = ruleSets.shrink;
}

void StructureStoreW::minimizeMemory()
{
    tables_.minimizeMemory();
    usedCssProperties_->minimizeMemory(shrinkLocatedText);
    root_->MinimizeMemory();
    ruleSets_->minimizeMemory(shrinkRuleSet_);
    // The list exists only once buildStructureText has run.
    if (lineLocations_)
        lineLocations_->minimizeMemory(shrinkLocationText);
    styleDeclarations_->minimizeMemory(shrinkDeclaration_);
    tagRanges_.minimizeMemory();
    work_.minimizeMemory();
    typeCounters_.minimizeMemory();
}

int StructureStoreW::addNewComponent(int kind, const StrStoreExW *name, int firstIndex, int firstValue,
                                     int secondIndex, int secondValue)
{
    StructureNewComponent record;
    record.kind = kind;
    record.name = const_cast<StrStoreExW *>(name);
    record.firstIndex = firstIndex;
    record.firstValue = firstValue;
    record.secondIndex = secondIndex;
    record.secondValue = secondValue;
    return addNewComponentEx(record);
}

// Answers the index of the new component, 0 for a text kind and kFailed for a kind outside 0 to
// kHighestKind. The component is stored before the tree and the tag ranges change, because the
// start tag's form is read back from it.
int StructureStoreW::addNewComponentEx(StructureNewComponent &record)
{
    // With kTakeName the name is owned here from the first step on, so it is freed on every
    // return, a refused kind included, and when an exception leaves the method.
    std::unique_ptr<StrStoreExW> taken;
    if (record.options & StructureNewComponent::kTakeName)
        taken.reset(record.name);
    const int kind = record.kind;
    // Text kinds leave before an index is given: they become tree nodes but count in neither
    // components_ nor typeCounters_.
    if (kind >= KindText && kind <= KindCdata)
        return addTextNode(record);
    if (kind < 0 || kind > kHighestKind)
        return kFailed;

    const int index = int(components_.size());
    StructureComponentW *c = &components_.emplace_back(kind, record.name, tables_, record.firstIndex,
                                                       record.firstValue, record.secondIndex, record.secondValue);

    lastComponent_ = index;
    // With nine counters, a first component of kind 12 grows the table to 13, the new ones at
    // zero.
    if (unsigned(kind) >= typeCounters_.getCount())
        typeCounters_.resizeFill(unsigned(kind) + 1, 0);
    ++typeCounters_[unsigned(kind)];

    // The node tree keeps the name's own locations.
    const StrStoreExW *tagName = record.name;
    if (kind == KindStartTag) {
        lastStartComponent_ = index;
        noteStartTagState(index, *c);
        // Form 2 is an empty element: it gets a node and counts in its entry, but goes on neither
        // the open stack nor the open path.
        const unsigned options =
            c->getSlotInt(IntForm, 0, tables_) == 2 ? StructureStoreTagRangeClass::kEmptyElement : 0;
        // Indexes only grow, so this list and each entry's starts stay ascending, which the binary
        // search in firstFrom relies on.
        startTags_.push_back(index);
        // A name of five units with a zero at the third measures 2 here against a length of 5.
        // Comparing up to the terminator and looking up by length then disagree, so the flag sends
        // later searches to the slower ways until reset.
        if (tagName && !nulInStartTagName_)
            nulInStartTagName_ = u16len(textOf(*tagName)) != tagName->getStringLength();
        if (StructureStoreTagRangeDataClass *range = openElement(tagName, index, options)) {
            range->lastStartComponent = index;
            range->starts.push_back(index);
            // openElement has just made lastNode_ for this tag, so the flags land on the right
            // node.
            if (lastNode_)
                lastNode_->callerValue = record.nodeFlags;
        }
    } else if (kind == KindEndTag && tagName) {
        const char16_t *text = textOf(*tagName);
        const size_t length = tagName->getStringLength();
        // An end tag spelled exactly like the name last found by getOpenTagComponent takes that
        // entry and saves the lookup.
        StructureStoreTagRangeDataClass *range =
            lastAsked_ && StructureStoreTagRangeClass::isSpelledAs(*lastAsked_, text, length)
                ? lastAsked_
                : tagRanges_.findEntry(text, length);
        // The end tag takes its own start tag off the stack here, so closeElementOf leaves that
        // one alone and deals only with the elements in between. Both calls accept a null range,
        // as for an end tag whose name has no entry.
        tagRanges_.pop(range);
        closeElementOf(range);
    }
    return index;
}

int StructureStoreW::addTextNode(const StructureNewComponent &record)
{
    // Text without a current node or without a name is dropped, with the same answer as text that
    // was added.
    if (!currentNode_ || !record.name)
        return 0;
    JXNodeClassW *node = currentNode_->AddChild(nullptr, 0);
    if (!node)
        throw EOutOfMemoryError(u"StructureStoreW::addNewComponentEx()");
    node->SetText(record.name, textNodeFlags(record.kind));
    return 0;
}

// The sets behind findUnclosedBefore follow the three integers it reads.
void StructureStoreW::noteStartTagState(int index, const StructureComponentW &c)
{
    // Elements of form 1 or 2 need no end tag, so they are not members however they end.
    unclosed_.set(index, c.getSlotInt(IntForm, 0, tables_) == 0 && c.getSlotInt(IntClosed, 0, tables_) != 1);
    misnested_.set(index, c.getSlotInt(IntMisnested, 0, tables_) == 1);
}

// A removal only clears the member flag and leaves the index in the heap for newest() to drop.
// Adding, removing and adding 7 again can leave it there twice, which does no harm: both copies go
// once 7 is no longer a member.
void StructureStoreW::NewestSet::set(int index, bool member)
{
    if (index < 0)
        return;
    // An index past the end already reads as no member, so the list grows only to add one.
    if (size_t(index) >= members_.size()) {
        if (!member)
            return;
        members_.resize(size_t(index) + 1);
    }
    if (members_[size_t(index)] == member)
        return;
    members_[size_t(index)] = member;
    if (member) {
        heap_.push_back(index);
        std::push_heap(heap_.begin(), heap_.end());
    }
}

// Drops stale indexes from the top until a member is found. With 3, 7 and 9 added and then 7 and 9
// removed, it pops 9 and 7 and answers 3. Each pushed index is popped at most once, so repeated
// calls stay cheap.
int StructureStoreW::NewestSet::newest() const
{
    while (!heap_.empty() && !members_[size_t(heap_.front())]) {
        std::pop_heap(heap_.begin(), heap_.end());
        heap_.pop_back();
    }
    return heap_.empty() ? -1 : heap_.front();
}

void StructureStoreW::NewestSet::clear()
{
    members_.clear();
    heap_.clear();
}

// The location of a name's first character; unset when the name carries no
// locations (asking would file a location fault into the run's errors).
SpecificLocationW StructureStoreW::nameStart(const StructureComponentW &c) const
{
    SpecificLocationW location;
    if (c.nameHasLocations())
        c.getSlotLocation(location, 0, 0, 0, 0, locating_, tables_);
    return location;
}

// The current node climbs out of the nearest open element of the name. Only
// a name with an element on the way up climbs, so stray end tags under a deep
// tree cost nothing; each element is climbed out of once.
// An element climbed out of whose end tag may be left out has ended there:
// it is no longer open, so that no later tag is judged as inside it.
void StructureStoreW::closeElementOf(const StructureStoreTagRangeDataClass *range)
{
    // A count above zero means the path holds an element of this range, so the loop below ends at
    // it and does not empty the path in vain.
    if (!currentNode_ || !range || range->openOnPath == 0)
        return;
    while (!openPath_.empty()) {
        OpenElement closed = openPath_.back();
        openPath_.pop_back();
        // The count must follow each removal from the path, as isOpenAround and findNode trust it
        // without looking at the path.
        --closed.range->openOnPath;
        if (closed.range == range)
            break;
        // In "<ul><li></ul>" the li, of form 1, ends here and leaves its name's stack. In
        // "<b><i></b>" the i, of form 0, leaves the path but stays on its stack, so that a later
        // "</i>" still finds its start tag.
        if (endTagMayBeOmitted(closed))
            tagRanges_.popImplied(*closed.range, closed.component);
    }
    // The path does not hold the root, so an empty path means that the root is current.
    currentNode_ = openPath_.empty() ? root_.get() : openPath_.back().node;
}

bool StructureStoreW::endTagMayBeOmitted(const OpenElement &open) const
{
    // An element opened with a number that has no component has no form to read and counts as one
    // whose end tag may be left out.
    const StructureComponentW *c = component(open.component, 0);
    return !c || c->getSlotInt(IntForm, 0, tables_) == 1;
}

// Depth counts outwards from the innermost element: with html, body and p open, 0 is p and 2 is
// html. A depth outside the path gives an empty view. The view points into the node's own name and
// must not outlive it.
std::u16string_view StructureStoreW::openElementName(int depth) const
{
    if (depth < 0 || size_t(depth) >= openPath_.size())
        return {};
    const JXNodeStringW *name = openPath_[openPath_.size() - 1 - size_t(depth)].node->getName();
    return name ? name->view() : std::u16string_view();
}

bool StructureStoreW::openElementEndsImplicitly(int depth) const
{
    return depth >= 0 && size_t(depth) < openPath_.size() &&
           endTagMayBeOmitted(openPath_[openPath_.size() - 1 - size_t(depth)]);
}

// Asks the open path, not the stack of start tags: after "<b><i></b>" the i still has an open
// start tag but is no longer around the current place.
bool StructureStoreW::isOpenAround(const char16_t *name) const
{
    const StructureStoreTagRangeDataClass *entry = tagRanges_.findEntry(name, StructureStoreTagRangeClass::kTerminated);
    return entry && entry->openOnPath > 0;
}

// Unlike closeElementOf, this takes every element it leaves off its stack without asking whether
// the end tag may be omitted; the caller can ask openElementEndsImplicitly first. A count beyond
// the path's length stops at the root.
void StructureStoreW::closeImpliedElements(int count)
{
    for (; count > 0 && !openPath_.empty(); --count) {
        OpenElement closed = openPath_.back();
        openPath_.pop_back();
        --closed.range->openOnPath;
        tagRanges_.popImplied(*closed.range, closed.component);
    }
    currentNode_ = openPath_.empty() ? root_.get() : openPath_.back().node;
}

// Opens an element without adding a component: startTags_, the type counters and the entry's
// starts stay as they were. The answer is false only for a null name.
bool StructureStoreW::openTagRange(const StrStoreExW *name, int component, unsigned options)
{
    return openElement(name, component, options) != nullptr;
}

StructureStoreTagRangeDataClass *StructureStoreW::openElement(const StrStoreExW *name, int component,
                                                              unsigned options)
{
    if (!name)
        return nullptr;
    JXNodeClassW *child = nullptr;
    if (currentNode_) {
        child = currentNode_->AddChild(name, 0);
        if (!child)
            throw EOutOfMemoryError(u"StructureStoreW::openTagRange()");
        // Set for empty elements too, while currentNode_ moves only for the others. findNode
        // compares the two to tell whether the newest element is the current one.
        lastNode_ = child;
    }
    StructureStoreTagRangeDataClass &range =
        tagRanges_.push(textOf(*name), name->getStringLength(), component, options);
    if (child) {
        range.lastNode = child;
        if (!(options & StructureStoreTagRangeClass::kEmptyElement)) {
            // The path, the count and the current node change together here, and whatever closes
            // an element undoes all three. The path may keep the entry's address because entries
            // stay until reset.
            openPath_.push_back({child, &range, component});
            ++range.openOnPath;
            currentNode_ = child;
        }
    }
    return &range;
}

// Answers -1 for no name, 1 when the property is already listed and 2 when it was added. The key
// is folded, so "Color" after "color" is no new property and the first spelling stays.
int StructureStoreW::addUsedCssProperty(const StrStoreExW *name)
{
    if (!name)
        return -1;
    std::u16string key = foldedCopyW({textOf(*name), name->getStringLength()});
    if (usedCssIndex_.count(key))
        return 1;
    auto copy = std::make_unique<StrStoreExW>(*name);
    const int at = usedCssProperties_->push(copy.get());
    // The copy is let go only after the list has taken it, so a push that throws does not leak it.
    copy.release();
    usedCssIndex_.emplace(std::move(key), at);
    return 2;
}

int StructureStoreW::findUsedCssProperty(const char16_t *name) const
{
    if (!name || !*name)
        return -1;
    auto found = usedCssIndex_.find(foldedCopyW(name));
    return found == usedCssIndex_.end() ? -1 : found->second;
}

// The list of names ends at a null pointer or an empty name. The answer is the lowest position in
// the used list, not the first name that matches: positions 5, none and 2 give 2.
int StructureStoreW::findUsedCssPropertyInList(const char16_t *const *names) const
{
    if (!names)
        return -1;
    int first = -1;
    for (; *names && **names; ++names) {
        int at = findUsedCssProperty(*names);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first;
}

int StructureStoreW::setComponentInt(int index, int element, int value, int slot, int list)
{
    StructureComponentW *c = component(index, list);
    if (!c || !c->setSlotInt(element, value, slot, tables_))
        return kFailed;
    // Closing a start tag or marking it misnested later must reach the sets at once, as
    // findUnclosedBefore reads them and not the components.
    if (slot == 0 && element <= IntMisnested && c->getKind(0) == KindStartTag)
        noteStartTagState(index, *c);
    return 1;
}

const StrStoreW *StructureStoreW::getComponentName(int index, int list, int text) const
{
    const StructureComponentW *c = component(index, list);
    return c ? c->getText(0, text, tables_) : nullptr;
}

int StructureStoreW::getComponentLine(int index, int list) const
{
    const StructureComponentW *c = component(index, list);
    return c && c->getText(0, 0, tables_) ? nameStart(*c).secondLine : -1;
}

int StructureStoreW::getComponentKind(int index, int list) const
{
    const StructureComponentW *c = component(index, list);
    return c ? c->getKind(0) : kFailed;
}

int StructureStoreW::getComponentInt(int index, int element, int list, int slot) const
{
    const StructureComponentW *c = component(index, list);
    return c ? c->getSlotInt(element, slot, tables_) : kFailed;
}

int StructureStoreW::compareComponentNames(int first, int second, bool caseSensitive, int text) const
{
    const StrStoreW *a = getComponentName(first, 0, text);
    const StrStoreW *b = getComponentName(second, 0, text);
    if (!a || !b)
        return kFailed;
    // Both comparisons run to the terminator, so a name with a zero unit inside counts only up to
    // it.
    return caseSensitive ? u16cmp(textOf(*a), textOf(*b)) : compareIgnoreCaseW(textOf(*a), textOf(*b));
}

void StructureStoreW::getLocationOfSlot(SpecificLocationW &location, int index, int list, int slot, int text,
                                        int charIndex) const
{
    getLocationOfSlotEx(location, index, 0, list, slot, text, charIndex);
}

void StructureStoreW::getLocationOfSlotEx(SpecificLocationW &location, int index, int mode, int list, int slot,
                                          int text, int charIndex) const
{
    const StructureComponentW *c = component(index, list);
    if (!c) {
        // The location is reset so that the caller does not read on with values of an earlier
        // question.
        location.resetEx(1);
        return;
    }
    c->getSlotLocation(location, slot, text, charIndex, mode, locating_, tables_);
}

int StructureStoreW::findLastComponentNamed(const char16_t *name) const
{
    // A null name asks for the newest start tag of any name.
    if (!name)
        return lastStartComponent_ >= 0 ? lastStartComponent_ : kNone;
    const StructureStoreTagRangeDataClass *range = tagRanges_.findEntry(name, kTerminated);
    // A name opened only through openTagRange has an entry but no start-tag component, and gives
    // kNone as well.
    return range && range->lastStartComponent >= 0 ? range->lastStartComponent : kNone;
}

int StructureStoreW::findUnclosedBefore(int index, bool stop) const
{
    if (index < 0 || size_t(index) >= components_.size())
        return kFailed;
    // Walking back from the last component, the newest candidate of either set
    // is met first; a marked element stops the search before it is reported
    // again.
    const int unclosed = unclosed_.newest();
    // With unclosed elements 4 and 9 and index 2, a misnested element 6 changes nothing and 9 is
    // the answer, but a misnested 12 gives kNone. An element in both sets also stops the search,
    // hence the "at least".
    if (stop) {
        const int marked = misnested_.newest();
        if (marked > index && marked >= unclosed)
            return kNone;
    }
    return unclosed > index ? unclosed : kNone;
}

// The walk that defines the forward search: start tags from the one at from,
// skipped ones passed over with their content when closed.
int StructureStoreW::findNextByWalk(const char16_t *name, const char16_t *const *skip, int from, int end,
                                    bool anyName) const
{
    for (int i = from; i < end; ++i) {
        const StructureComponentW *c = component(i, 0);
        if (!c || c->getKind(0) != KindStartTag)
            continue;
        const char16_t *own = c->getText(0, 0, tables_) ? textOf(*c->getText(0, 0, tables_)) : nullptr;
        if (skip && own) {
            bool skipped = false;
            for (const char16_t *const *s = skip; *s && **s; ++s) {
                if (compareIgnoreCaseW(own, *s) == 0) {
                    skipped = true;
                    break;
                }
            }
            if (skipped) {
                // A skipped element at 5 closed by an end tag at 9 moves i to 9, and the loop goes
                // on at 10. One that is not closed loses only its start tag, and the search goes
                // on at 6.
                const int endTag = c->getSlotInt(IntEndTag, 0, tables_);
                if (c->getSlotInt(IntClosed, 0, tables_) == 1 && endTag > i)
                    i = endTag;
                continue;
            }
        }
        if (anyName || (own && compareIgnoreCaseW(own, name) == 0))
            return i;
    }
    return -1;
}

namespace {

// The first index in the ascending list that is at least from; INT_MAX when none.
int firstFrom(const std::vector<int> &indexes, int from)
{
    auto at = std::lower_bound(indexes.begin(), indexes.end(), from);
    return at == indexes.end() ? INT_MAX : *at;
}

}

// Takes the walk's steps by the start tags of the name and of the skipped
// names alone: each step lands on the next candidate or the next skipped
// element, whichever comes first, and a skipped element is passed over as
// the walk passes it.
int StructureStoreW::findNextComponentThrough(const char16_t *name, StructureTagRangeMemo *nameMemo,
                                              const char16_t *const *skip, StructureTagRangeMemo *const *skipMemos,
                                              int start, unsigned flags) const
{
    const bool anyName = flags & 2;
    if (!name && !anyName)
        return -1;
    int end = int(components_.size());
    // Flag 4 leaves the newest component out of the search.
    if (flags & 4)
        --end;
    // The start comes from configuration programs too: past the end there is
    // nothing to find, and start + 1 must not overflow.
    if (start >= end)
        return -1;
    // A negative start begins at 1, just as start 0 does.
    const int from = start < 0 ? 1 : start + 1;
    if (nulInStartTagName_)
        return findNextByWalk(name, skip, from, end, anyName);

    const std::vector<int> *candidates = &startTags_;
    if (!anyName) {
        const StructureStoreTagRangeDataClass *range =
            nameMemo ? tagRanges_.findEntry(name, *nameMemo) : tagRanges_.findEntry(name, kTerminated);
        // A name without an entry has had no start tag, so there is nothing to find whatever is
        // skipped.
        if (!range)
            return -1;
        candidates = &range->starts;
    }
    const StructureStoreTagRangeDataClass *skipped[8];
    size_t skipCount = 0;
    for (const char16_t *const *s = skip; s && *s && **s; ++s) {
        StructureTagRangeMemo *memo = skipMemos ? skipMemos[s - skip] : nullptr;
        const StructureStoreTagRangeDataClass *range =
            memo ? tagRanges_.findEntry(*s, *memo) : tagRanges_.findEntry(*s, kTerminated);
        if (!range)
            continue;
        // Names without an entry take no place here. A ninth range does not fit, and the walk then
        // gives the same answer more slowly.
        if (skipCount == std::size(skipped))
            return findNextByWalk(name, skip, from, end, anyName);
        skipped[skipCount++] = range;
    }

    // Say the name starts at 8 and 20, and a skipped element runs from 5 to its end tag at 10.
    // From 3, the candidate is 8 but the skipped 5 comes first, so i becomes 11 and the answer is
    // 20.
    for (int i = from; i < end;) {
        const int candidate = firstFrom(*candidates, i);
        if (candidate >= end)
            return -1;
        int next = INT_MAX;
        for (size_t k = 0; k < skipCount; ++k)
            next = std::min(next, firstFrom(skipped[k]->starts, i));
        // When the name is itself among the skipped ones both indexes are equal and the element is
        // passed over, as the walk tests for skipping first.
        if (next > candidate)
            return candidate;
        // next is at most candidate here, which is below end, so the component exists.
        const StructureComponentW *c = component(next, 0);
        const int endTag = c->getSlotInt(IntEndTag, 0, tables_);
        const int passed = c->getSlotInt(IntClosed, 0, tables_) == 1 && endTag > next ? endTag : next;
        if (passed >= end)
            return -1;
        i = passed + 1;
    }
    return -1;
}

// Remembers the entry it found, so that an end tag of the same spelling coming next needs no
// lookup. A name without an entry leaves the earlier one in place.
int StructureStoreW::getOpenTagComponent(const char16_t *name, unsigned flags) const
{
    StructureStoreTagRangeDataClass *entry = tagRanges_.findEntry(name, kTerminated);
    if (entry)
        lastAsked_ = entry;
    return openTagComponentOf(entry, name, flags);
}

bool StructureStoreW::mayBeImpliedWithoutEntry(const char16_t *name)
{
    return name && (compareIgnoreCaseW(name, u"head") == 0 || compareIgnoreCaseW(name, u"body") == 0);
}

// Turns the tag ranges' kNotOpen into kNone and passes -1, an implied element, through. With
// kHeadMayBeImplied, "head" gives -1 while html is the current node, but kNone once a body has
// been met.
int StructureStoreW::openTagComponentOf(const StructureStoreTagRangeDataClass *entry, const char16_t *name,
                                        unsigned flags) const
{
    int open = tagRanges_.findOpenComponent(entry, name, kTerminated, flags);
    // A head of its own entry was written: only an unwritten one is implied.
    if (open == StructureStoreTagRangeClass::kNotOpen && (flags & kHeadMayBeImplied) && !entry && name &&
        compareIgnoreCaseW(name, u"head") == 0 && !tagRanges_.findEntry(u"head", 4) &&
        !tagRanges_.findEntry(u"body", 4) && currentNode_ && currentNode_->getKind() == JXNodeClassW::KindElement) {
        const JXNodeStringW *current = currentNode_->getName();
        if (current && compareIgnoreCaseCountedW(current->getString(), current->getStringLength(), u"html", 4) == 0)
            return -1;
    }
    return open == StructureStoreTagRangeClass::kNotOpen ? kNone : open;
}

JXNodeClassW *StructureStoreW::findNode(const char16_t *name, unsigned flags)
{
    if (!currentNode_)
        return nullptr;
    // Without flag 1 the newest element is left out when it is the current node, so that a tag
    // just added does not find itself.
    const bool fromParent = !(flags & 1) && currentNode_ == lastNode_;
    JXNodeClassW *from = fromParent ? currentNode_->getParent() : currentNode_;
    if (!from)
        return nullptr;
    if (name && compareIgnoreCaseW(name, kRootName) != 0) {
        const StructureStoreTagRangeDataClass *range = tagRanges_.findEntry(name, kTerminated);
        // No element of the name lies above the current node, so neither the path nor the tree
        // need be searched.
        if (!range || range->openOnPath == 0)
            return nullptr;
        // The elements above the current node are the open path's: the
        // nearest of the name's range is found without comparing names. A
        // name that a zero unit cuts short may stand for other ranges.
        if (!nulInStartTagName_) {
            size_t end = openPath_.size();
            // With html, div and p on the path and p just added, the search starts at div.
            if (fromParent && end > 0 && openPath_[end - 1].node == currentNode_)
                --end;
            while (end > 0) {
                const OpenElement &open = openPath_[--end];
                if (open.range == range)
                    return open.node;
            }
            return nullptr;
        }
    }
    // Reached for a null name, for the root's name, as the root is not on the path, and for a
    // document with a zero unit in some start tag name. Here the tree is climbed from node to
    // node.
    return from->FindAncestorOrSelf(name, 0);
}

// The newest element of the name, whether it is still open or not.
JXNodeClassW *StructureStoreW::findPreviousNodeNamed(const char16_t *name) const
{
    const StructureStoreTagRangeDataClass *range = name ? tagRanges_.findEntry(name, kTerminated) : nullptr;
    return range ? range->lastNode : nullptr;
}

// A missing node gives -2 and empties the text; any failure of the node itself is answered as -1.
int StructureStoreW::getNodeText(StrStoreExW &out, const JXNodeClassW *node, unsigned flags) const
{
    if (!node) {
        out.reset();
        return -2;
    }
    int answer = node->GetTextContent(out, flags);
    return answer < 0 ? -1 : answer;
}

int StructureStoreW::getTypeCount(int kind) const
{
    return kind >= 0 && unsigned(kind) < typeCounters_.getCount() ? typeCounters_[unsigned(kind)] : 0;
}

// Leaves the indent in work_. Level 7 is one run of five marks and two single ones; beyond
// kMaxDrawnLevel the number in brackets stands for the marks, so a deep document does not make
// ever longer lines.
void StructureStoreW::writeIndent(int level)
{
    work_.setString(u"");
    if (level > kMaxDrawnLevel) {
        std::u16string number = u"[" + decimalText(level) + u"] ";
        work_.setStringAndStringLength(number.c_str(), int(number.size()));
        return;
    }
    for (int i = 0; i < level / 5; ++i)
        work_.appendString(u"| | | | | ");
    for (int i = 0; i < level % 5; ++i)
        work_.appendString(u"| ");
}

int StructureStoreW::buildStructureText(FileStoreW &target, unsigned flags)
{
    if (!lineLocations_) {
        lineLocations_ = std::make_unique<PointerArrayManagerW>(deleteSpecificLocation, cloneSpecificLocation);
        lineLocations_->growthStep = 512;
    }
    // The records belong to the text written last, so those of an earlier call go first.
    lineLocations_->clear(true, 0);
    if (!(flags & TextNoLeadingLine))
        target.appendText(u"");

    const int step = 1;
    int level = 0;
    bool pending = false;
    bool fresh = true;
    // pending means that a line break is owed before the next tag, and fresh that nothing follows
    // the indent yet. The break waits until the next tag because the indent depends on that tag's
    // level.
    auto endPendingLine = [&](int at) {
        if (!pending)
            return;
        target.appendText(u"");
        if (at > 0) {
            writeIndent(at);
            target.appendText(work_, FileStoreW::AppendKeepOpen);
        }
        pending = false;
        fresh = true;
    };

    std::u16string text;
    for (size_t index = 0; index < components_.size(); ++index) {
        const StructureComponentW *c = &components_[index];
        const StrStoreW *name = c->getText(0, 0, tables_);
        const std::u16string_view nameText(name ? textOf(*name) : u"", name ? name->getStringLength() : 0);
        // A start tag is recorded at the level before it raises it, and an end tag at the level
        // after it lowers it, so both tags of a pair get the same level.
        int lineLevel = level;
        text.clear();
        switch (c->getKind(0)) {
        case KindStartTag:
            endPendingLine(level);
            // Only a closed element gets a line of its own and indents its content; other start
            // tags run on in the line. A closed ul with a closed li gives "<ul>", "| <li>", "|
            // </li>" and "</ul>" on four lines.
            if (c->getSlotInt(IntClosed, 0, tables_) == 1) {
                if (!fresh)
                    pending = true;
                endPendingLine(level);
                pending = true;
                level += step;
            }
            text.append(u"<").append(nameText);
            if (c->getSlotInt(IntSelfClosing, 0, tables_) == 1)
                text += u'/';
            text.append(u"> ");
            break;
        case KindCharReference:
            if (!(flags & TextReferences))
                continue;
            endPendingLine(level);
            text.append(u"&").append(nameText).append(u"; ");
            break;
        case KindEndTag:
            // An end tag lowers the level even when its start tag did not raise it. The level may
            // so fall below zero, where endPendingLine draws no indent.
            level -= step;
            if (!(flags & TextEndTagsJoin)) {
                if (!fresh)
                    pending = true;
                endPendingLine(level);
                pending = true;
            }
            lineLevel = level;
            text.append(u"</").append(nameText).append(u"> ");
            break;
        default:
            continue;
        }
        SpecificLocationW location = nameStart(*c);
        if ((flags & TextLineNumbers) && location.line > 0)
            text.append(u"(").append(decimalText(location.line)).append(u") ");
        target.appendText(text.c_str(), FileStoreW::AppendKeepOpen);

        const unsigned line = target.getLineCount() - 1;
        // Several tags may share a line: the first one gives the line its location and level, and
        // later ones do not replace it.
        if (!lineLocations_->getPointer(line)) {
            auto record = std::make_unique<SpecificLocationW>(location);
            record->extraValue = lineLevel;
            lineLocations_->setPointer(record.get(), line, true, true, 0);
            // Released only once the list holds the record, so that it is freed if setPointer
            // throws.
            record.release();
        }
        fresh = false;
    }
    target.appendText(u"\n\n");
    return 1;
}

// Lines are counted as in the target of the last buildStructureText. The lowest flag set wins, so
// flags 3 answers the line and not the character. A line on which no tag was written gives -1.
int StructureStoreW::getStructureLineField(int line, unsigned flags) const
{
    if (!lineLocations_ || line < 0)
        return -1;
    const auto *location = static_cast<const SpecificLocationW *>(lineLocations_->getPointer(unsigned(line)));
    if (!location)
        return -1;
    if (flags & 1)
        return location->line;
    if (flags & 2)
        return location->charLocation;
    if (flags & 4)
        return location->extraValue;
    return -1;
}
