// StructureStoreW: the structure of the document one validation run walks.
// The validator adds every start tag, end tag and character reference as a
// component and every text run, markup declaration, ignored-section tag and
// CDATA section as a text node; the validator, the configuration language and
// the CSS checker query it during the run; afterwards it gives the structure
// view text, the tag count table and the line locations of that text.
//
// Side by side it keeps: the components in document order with per-kind
// counters; per tag name the open start tags and counts (the tag ranges); a
// node tree of elements and texts rooted in "zelstructurestorenodetree"; the
// CSS property names the document used; and the CSS checker's declarations
// and rule sets. The store owns all of them. The result owns the store and
// makes a new one for each run.
//
// Lookups an end tag makes (its open element, the newest start tag or element
// node of its name, an unclosed element after it) are answered by name or by
// kept sets, never by walking back over the document, so that a long page
// stays linear.
#pragma once

#include "engine/model/StructureComponentW.h"
#include "engine/model/StructureStoreTagRangeClass.h"
#include "util/ErrorStoreW.h"
#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class FileStoreW;
class JXNodeClassW;

// What the validator hands to StructureStoreW::addNewComponentEx.
struct StructureNewComponent {
    // Option bits.
    static constexpr unsigned kTakeName = 2; // the store takes over the name

    int kind = 2;
    StrStoreExW *name = nullptr;
    int firstIndex = -1;
    int firstValue = 0;
    int secondIndex = -1;
    int secondValue = 0;
    // Kept in the node a start tag makes.
    int nodeFlags = 0;
    unsigned options = 0;

    void init() { *this = StructureNewComponent(); }
};

class StructureStoreW {
public:
    static constexpr int kFailed = -1000000000;
    static constexpr int kNone = -1000000001;

    // Component kinds.
    enum : int {
        KindStartTag = 0,
        KindCharReference = 3,
        KindEndTag = 4,
        KindText = 5,
        KindMarkup = 6,
        KindIgnored = 7,
        KindCdata = 8,
    };
    // Attribute integers of a start-tag component.
    enum : int {
        IntForm = 0,      // 0 normal, 2 an empty element without end tag
        IntClosed = 1,    // 1 once its end tag was seen
        IntMisnested = 2, // 1 once a misnesting was reported for it
        IntRecord = 3,    // its configuration record
        IntSelfClosing = 4,
        IntMark = 5,
        IntEndTag = 6,    // index of its end-tag component
    };
    // Flags of buildStructureText.
    enum : unsigned {
        TextReferences = 1,  // include character references
        TextEndTagsJoin = 2, // end tags stay on the line
        TextNoLeadingLine = 4,
        TextLineNumbers = 8,
    };
    // Deeper lines are indented by their level as a number, so that the text
    // of a deeply nested page stays proportional to the page.
    static constexpr int kMaxDrawnLevel = 40;

    static constexpr const char16_t *kRootName = u"zelstructurestorenodetree";

    explicit StructureStoreW(ErrorStoreW *errors);
    StructureStoreW(const StructureStoreW &) = delete;
    StructureStoreW &operator=(const StructureStoreW &) = delete;
    ~StructureStoreW();

    // Empties everything the store holds and makes the root the current node.
    bool reset(ErrorStoreW *errors);
    void minimizeMemory();

    // --- Adding ---

    int addNewComponent(int kind, const StrStoreExW *name, int firstIndex, int firstValue, int secondIndex,
                        int secondValue);
    // The new component's index for kinds 0 to 4 (and kinds outside 5 to 8),
    // 0 for the text kinds 5 to 8, kFailed when it cannot be stored.
    int addNewComponentEx(StructureNewComponent &record);
    // -1 for a null name, 1 when already listed (case ignored), 2 added.
    int addUsedCssProperty(const StrStoreExW *name);
    // 1, or kFailed for a missing component or slot (the list must be 0).
    int setComponentInt(int component, int element, int value, int slot, int list);

    // --- Component queries (list must be 0; text 0 the name, 1 the second
    // text) ---

    const StrStoreW *getComponentName(int component, int list, int text) const;
    // The second line of the name's first character; -1 when missing.
    int getComponentLine(int component, int list) const;
    int getComponentKind(int component, int list) const;
    int getComponentInt(int component, int element, int list, int slot) const;
    int compareComponentNames(int first, int second, bool caseSensitive, int text) const;
    void getLocationOfSlot(SpecificLocationW &location, int component, int list, int slot, int text,
                           int charIndex) const;
    void getLocationOfSlotEx(SpecificLocationW &location, int component, int mode, int list, int slot, int text,
                             int charIndex) const;

    // --- Searches ---

    // The newest start tag of the name (any start tag for null); kNone.
    int findLastComponentNamed(const char16_t *name) const;
    // Walking back from the last component to the one after the given one,
    // the first start tag that is normal and not closed; with stop, meeting a
    // start tag marked misnested first ends the search. kNone, or kFailed for
    // a bad component.
    int findUnclosedBefore(int component, bool stop) const;
    // Flags: 2 any start tag, 4 leave out the last component. Start tags named
    // in skip (an empty-terminated list) are passed over with their content
    // when closed. -1 when none.
    int findNextComponentNamed(const char16_t *name, const char16_t *const *skip, int start, unsigned flags) const
    {
        return findNextComponentNamed(name, nullptr, skip, nullptr, start, flags);
    }
    // The same through the caller's memos of the name and of each skipped
    // name (nameMemo, or skipMemos or any of its pointers, null where none is
    // kept): a check that asks about the same list for tag after tag finds
    // the names' ranges without hashing them.
    // Most names of such a list have never been met: their memos answer so
    // inline.
    int findNextComponentNamed(const char16_t *name, StructureTagRangeMemo *nameMemo, const char16_t *const *skip,
                               StructureTagRangeMemo *const *skipMemos, int start, unsigned flags) const
    {
        if (nameMemo && name && !(flags & 2) && !nulInStartTagName_ && !tagRanges_.findEntry(name, *nameMemo))
            return -1;
        return findNextComponentThrough(name, nameMemo, skip, skipMemos, start, flags);
    }

    // --- Tag ranges and the node tree ---

    // Adds a child element under the current node and, unless options bit 0
    // (an empty element), descends into it; then pushes the tag range. False
    // for a null name. Component -1 opens an implied element.
    bool openTagRange(const StrStoreExW *name, int component, unsigned options);
    // Flag of getOpenTagComponent: a "head" the document never wrote is
    // implied (-1) while no body has begun and the position lies directly in
    // the html element, as for a "title" right after "<html>".
    static constexpr unsigned kHeadMayBeImplied = 4;

    // The tag ranges' open component (flags as findOpenComponent, and
    // kHeadMayBeImplied); kNone for none open.
    int getOpenTagComponent(const char16_t *name, unsigned flags) const;
    // The same for a zero-terminated name asked about again and again: inline
    // for a name that has an entry, as a start tag asks about every parent
    // its element may have.
    int getOpenTagComponent(const char16_t *name, StructureTagRangeMemo &memo, unsigned flags) const
    {
        const StructureStoreTagRangeDataClass *entry = name ? tagRanges_.findEntry(name, memo) : nullptr;
        if (!entry) {
            if (memo.mayBeImplied < 0)
                memo.mayBeImplied = mayBeImpliedWithoutEntry(name) ? 1 : 0;
            return memo.mayBeImplied ? openTagComponentOf(nullptr, name, flags) : kNone;
        }
        const int open = tagRanges_.findOpenComponent(*entry, flags);
        return open == StructureStoreTagRangeClass::kNotOpen ? kNone : open;
    }
    // The open elements from the current node outward, for the end tags a
    // start tag implies: their count, the name of the one depth steps out
    // from the innermost (0), empty past the outermost.
    int openElementCount() const { return int(openPath_.size()); }
    std::u16string_view openElementName(int depth) const;
    // Whether that element's end tag may be left out (an implied element's
    // too).
    bool openElementEndsImplicitly(int depth) const;
    // Whether an element of the name is open around the current node, told
    // without a walk.
    bool isOpenAround(const char16_t *name) const;
    // Climbs out of the count innermost open elements, whose end tags the
    // next tag implies: they are no longer open.
    void closeImpliedElements(int count);

    // The nearest element of the name from the current node upward (from its
    // parent when flag 1 is clear and the current node is the last node).
    JXNodeClassW *findNode(const char16_t *name, unsigned flags);
    // The newest element node of the name: what the current node's
    // FindPreviousByName (flags 0) answers, without the walk.
    JXNodeClassW *findPreviousNodeNamed(const char16_t *name) const;
    // The node's text content (JXNodeClassW::GetTextContent); -1 when that
    // fails, -2 (out emptied) without a node.
    int getNodeText(StrStoreExW &out, const JXNodeClassW *node, unsigned flags) const;

    // --- CSS properties ---

    int findUsedCssProperty(const char16_t *name) const;
    // names: empty-terminated.
    int findUsedCssPropertyInList(const char16_t *const *names) const;
    unsigned usedCssPropertyCount() const { return usedCssProperties_->getCount(); }

    // --- Output ---

    // Appends the structure view text to target. 1, or 0 when the line
    // locations cannot be kept.
    int buildStructureText(FileStoreW &target, unsigned flags);
    // For line n of the last structure text: flag 1 the source line, 2 the
    // character location, 4 the nesting level; -1 otherwise.
    int getStructureLineField(int line, unsigned flags) const;
    // The validator calls it at the end of the document.
    void noOp() {}

    // --- State ---

    int getLastComponent() const { return lastComponent_; }
    unsigned getComponentCount() const { return unsigned(components_.size()); }
    // Components of a kind (start tags 0, references 3, end tags 4).
    int getTypeCount(int kind) const;
    const StructureStoreTagRangeClass &getTagRanges() const { return tagRanges_; }
    // Tag count table: entries in sorted order; null outside them.
    unsigned getTagCountEntries() const { return tagRanges_.getCount(); }
    const StructureStoreTagRangeDataClass *getTagCountEntry(int index) const { return tagRanges_.entryAt(index); }
    JXNodeClassW *getCurrentNode() const { return currentNode_; }
    JXNodeClassW *getLastNode() const { return lastNode_; }
    JXNodeClassW &getRootNode() { return *root_; }
    ErrorStoreW *getErrorStore() const { return errors_; }
    // The CSS checker's lists, owned by the store: its style declarations
    // and rule sets. The store frees and shrinks their objects, whose
    // classes it does not know, as the checker that fills the lists says
    // when it takes them (setStyleItems); lists no checker took hold none.
    PointerArrayManagerW &styleDeclarations() { return *styleDeclarations_; }
    PointerArrayManagerW &ruleSets() { return *ruleSets_; }
    struct StyleItems {
        PointerArrayManagerW::Deleter free = nullptr;
        PointerArrayManagerW::Shrinker shrink = nullptr;
    };
    void setStyleItems(const StyleItems &declarations, const StyleItems &ruleSets);

    // Bit 0 is set by the CSS checker; the store does not read it.
    int32_t cssFlags = 0;

private:
    // An element on the way from the root to the current node, with its name's
    // tag range.
    struct OpenElement {
        JXNodeClassW *node;
        StructureStoreTagRangeDataClass *range;
        // Its start tag's component; -1 for an implied element.
        int component;
    };
    // Whether the element's end tag may be left out (an implied element's
    // too): the element then ends where an element around it ends.
    bool endTagMayBeOmitted(const OpenElement &open) const;

    const StructureComponentW *component(int index, int list) const
    {
        if (list != 0 || index < 0 || size_t(index) >= components_.size())
            return nullptr;
        return &components_[size_t(index)];
    }
    StructureComponentW *component(int index, int list)
    {
        return const_cast<StructureComponentW *>(static_cast<const StructureStoreW *>(this)->component(index, list));
    }
    void noteStartTagState(int index, const StructureComponentW &c);
    SpecificLocationW nameStart(const StructureComponentW &c) const;
    // Climbs out of the nearest open element of the name's tag range.
    void closeElementOf(const StructureStoreTagRangeDataClass *range);
    int openTagComponentOf(const StructureStoreTagRangeDataClass *entry, const char16_t *name, unsigned flags) const;
    // "head" and "body": the only names open without an entry of their own.
    static bool mayBeImpliedWithoutEntry(const char16_t *name);
    // openTagRange answering the name's tag range (null for a null name).
    StructureStoreTagRangeDataClass *openElement(const StrStoreExW *name, int component, unsigned options);
    int findNextByWalk(const char16_t *name, const char16_t *const *skip, int from, int end, bool anyName) const;
    int findNextComponentThrough(const char16_t *name, StructureTagRangeMemo *nameMemo, const char16_t *const *skip,
                                 StructureTagRangeMemo *const *skipMemos, int start, unsigned flags) const;
    int addTextNode(const StructureNewComponent &record);
    void writeIndent(int level);

    int32_t lastComponent_ = -1;
    ErrorStoreW *errors_;
    IntStoreW typeCounters_;
    // Components in document order, kept by value: they never move, and no
    // component costs an allocation of its own.
    StructureComponentTables tables_;
    StructureComponentList components_;
    // Lent to the components to rebuild a located name for a query.
    mutable StrStoreExW locating_;
    std::unique_ptr<PointerArrayManagerW> lineLocations_;
    std::unique_ptr<PointerArrayManagerW> usedCssProperties_;
    StrStoreW work_;
    StructureStoreTagRangeClass tagRanges_;
    std::unique_ptr<PointerArrayManagerW> styleDeclarations_;
    std::unique_ptr<PointerArrayManagerW> ruleSets_;
    PointerArrayManagerW::Shrinker shrinkDeclaration_ = nullptr;
    PointerArrayManagerW::Shrinker shrinkRuleSet_ = nullptr;
    JXNodeClassW *currentNode_ = nullptr;
    JXNodeClassW *lastNode_ = nullptr;
    // Held apart so that users of the store need not see the tree's classes.
    std::unique_ptr<JXNodeClassW> root_;

    std::vector<OpenElement> openPath_;
    // The tag range the last open-component question by name found: an end
    // tag asks for its open element and then pops the same name.
    mutable StructureStoreTagRangeDataClass *lastAsked_ = nullptr;
    // Component indexes and the newest of them, without an allocation per
    // member: members are flagged, and a heap of the indexes once added keeps
    // those no longer members until they come to the top.
    class NewestSet {
    public:
        void set(int index, bool member);
        // -1 when empty.
        int newest() const;
        void clear();

    private:
        std::vector<bool> members_;
        mutable std::vector<int> heap_;
    };

    // Start tags that are normal and not closed, and those marked misnested.
    NewestSet unclosed_;
    NewestSet misnested_;
    int lastStartComponent_ = -1;
    // Every start-tag component in document order, for the forward searches.
    std::vector<int> startTags_;
    // Names are compared as zero-terminated texts by the forward search: a
    // start tag whose name holds a zero unit leaves it to walk the components.
    bool nulInStartTagName_ = false;
    std::unordered_map<std::u16string, int> usedCssIndex_;
};
