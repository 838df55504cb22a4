/*
 * Builds, searches and destroys the document tree, whose nodes are elements, single texts or
 * stores of lines. The first child added to a node outside an arena gives that node a NodeArena,
 * which then holds the nodes below it, their short child lists and their longer names and texts. A
 * node keeps one string in place, its name or its text; what else it needs goes to a Rare, found
 * in a table by the node's address. Walks and destruction use explicit stacks, so deep nesting
 * does not use up the call stack.
 */
#include "util/JXNodeClassW.h"

#include "util/CharTypes.h"
#include "util/EOutOfMemoryError.h"
#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/TextTests.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

enum class Walk { Continue, Skip, Stop };

// Visits the nodes below root in document order (a node before its
// children); Skip leaves a node's children out, Stop ends the walk and
// answers the node. An explicit stack: a document may nest without limit.
template <class Visit>
JXNodeClassW *forwardBelow(const JXNodeClassW *root, Visit visit)
{
    struct Frame {
        const JXNodeClassW *node;
        unsigned next;
    };
    std::vector<Frame> stack{{root, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next >= top.node->childCount()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before visit runs, and top is not used after the push below, which
        // may move the frames in memory.
        JXNodeClassW *child = top.node->childAt(top.next++);
        if (!child)
            continue;
        Walk w = visit(child);
        if (w == Walk::Stop)
            return child;
        if (w == Walk::Continue && child->childCount())
            stack.push_back({child, 0});
    }
    return nullptr;
}

// The nodes below root in reverse document order (a node after its
// children, the last child first) until match answers true.
template <class Match>
JXNodeClassW *backwardBelow(const JXNodeClassW *root, Match match)
{
    struct Frame {
        JXNodeClassW *node;
        unsigned left;
    };
    std::vector<Frame> stack{{const_cast<JXNodeClassW *>(root), root->childCount()}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        // A node is matched only once its children are used up: with A holding B, and C after A,
        // the order is C, B, A. The root is on the stack too but is not matched.
        if (top.left == 0) {
            JXNodeClassW *done = top.node;
            stack.pop_back();
            if (done != root && match(done))
                return done;
            continue;
        }
        JXNodeClassW *child = top.node->childAt(--top.left);
        if (child)
            stack.push_back({child, child->childCount()});
    }
    return nullptr;
}

// How the tree copies the names and texts it is given: exactly sized, the
// located text alone.
constexpr unsigned kKeptTextCopy = 1 | StrStoreExW::kLocatedTextOnly;

bool startsWithText(const char16_t *text, const char16_t *prefix)
{
    return u16ncmp(text, prefix, u16len(prefix)) == 0;
}

}

// --- A node's string ---

namespace {

// Whether the compact form keeps all of the copy: one run from the first
// character whose start has no text, no second line or extra value of its
// own and marks nothing, and no owner's words beyond a flag.
bool fitsCompact(const StrStoreExW &from, unsigned copyFlags)
{
    if (from.readPos || from.userValue || from.userData || from.userFlags > 1 || !from.copyKeepsOnlyStart(copyFlags))
        return false;
    const SpecificLocationW *start = from.getStartLocation();
    return !start || (!start->text && start->kind == 255 && start->markedLength == -1 &&
                      start->secondLine == start->line && start->extraValue == -1);
}

}

// Where the nodes of one tree keep the units of their names and texts that do
// not fit in place, so that they are neither a heap block each nor a free
// each when the tree goes. Element names are kept once for all their nodes: a
// page spells few names, each again and again. Units a node lets go of stay
// until the tree goes.
class JXNodeTextSpace {
public:
    // A copy of text and a terminator; null when no memory is left.
    const char16_t *hold(std::u16string_view text)
    {
        const size_t units = text.size() + 1;
        try {
            char16_t *at;
            // The terminator counts: a text of 1023 units still goes into a chunk, one of 1024
            // gets its own block.
            if (units > kMostUnitsInAChunk) {
                at = blocks_.emplace_back(std::make_unique_for_overwrite<char16_t[]>(units)).get();
            } else {
                if (size_t(end_ - next_) < units) {
                    next_ = blocks_.emplace_back(std::make_unique_for_overwrite<char16_t[]>(kChunkUnits)).get();
                    end_ = next_ + kChunkUnits;
                }
                at = next_;
                next_ += units;
            }
            std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
            at[text.size()] = 0;
            return at;
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }

    // The kept units of name; null when it is not kept.
    const char16_t *intern(std::u16string_view name)
    {
        if (name.size() > kLongest)
            return nullptr;
        if (auto found = byText_.find(name); found != byText_.end())
            return found->second;
        // Once the table is full, known names are still found above, while a new one answers null
        // and is copied for each node by hold.
        if (texts_.size() >= kMost)
            return nullptr;
        try {
            // Each string has an allocation of its own, so the key and the pointer handed out stay
            // valid when texts_ grows; a short string stored in the vector directly would move
            // with its units.
            const std::u16string &kept = *texts_.emplace_back(std::make_unique<std::u16string>(name));
            byText_.emplace(std::u16string_view(kept), kept.c_str());
            return kept.c_str();
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }

private:
    static constexpr size_t kLongest = 64;
    static constexpr size_t kMost = 4096;
    std::vector<std::unique_ptr<std::u16string>> texts_;
    std::unordered_map<std::u16string_view, const char16_t *> byText_;
    // A longer text takes a block of its own, so that a chunk wastes little
    // at its end.
    static constexpr size_t kChunkUnits = 32 * 1024;
    static constexpr size_t kMostUnitsInAChunk = 1024;
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    char16_t *next_ = nullptr;
    char16_t *end_ = nullptr;

public:
    // The children of most nodes fit in a short list; those the tree keeps
    // too, sized to a power of two from 2 to kMostPooledChildren, and a list
    // given back is taken again by the next node that needs its size.
    static constexpr unsigned kMostPooledChildren = 8;
    // Null when no memory is left.
    JXNodeClassW **takeList(unsigned room)
    {
        // Room must be 2, 4 or 8. A list given back keeps the address of the next one in its first
        // slot, so taking one pops the head of its size's chain.
        void *&given = givenLists_[sizeClass(room)];
        if (given) {
            void *list = given;
            given = *static_cast<void **>(list);
            return static_cast<JXNodeClassW **>(list);
        }
        try {
            if (size_t(listsEnd_ - listsNext_) < room) {
                listsNext_ = listBlocks_.emplace_back(std::make_unique_for_overwrite<JXNodeClassW *[]>(kListBlockSlots)).get();
                listsEnd_ = listsNext_ + kListBlockSlots;
            }
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
        JXNodeClassW **list = listsNext_;
        listsNext_ += room;
        return list;
    }
    void giveList(JXNodeClassW **list, unsigned room)
    {
        void *&given = givenLists_[sizeClass(room)];
        *reinterpret_cast<void **>(list) = given;
        given = list;
    }

private:
    // 2, 4 and 8 give 0, 1 and 2. A room of 1 would fall outside the table; a single child has no
    // list and does not get here.
    static unsigned sizeClass(unsigned room) { return unsigned(std::countr_zero(room)) - 1; }
    static constexpr size_t kListBlockSlots = 4096;
    std::vector<std::unique_ptr<JXNodeClassW *[]>> listBlocks_;
    JXNodeClassW **listsNext_ = nullptr;
    JXNodeClassW **listsEnd_ = nullptr;
    // Linked through their first word, by size: 2, 4 and 8.
    void *givenLists_[3] = {};
};

// The lock is for the table of the nodes outside arenas, which threads with
// trees of their own share; a Rare, once made, is its node's alone.
struct JXNodeClassW::RareTable {
    std::mutex lock;
    // An unordered_map keeps its elements in place when it grows, so a Rare found under the lock
    // can be used after the lock is let go.
    std::unordered_map<const JXNodeClassW *, Rare> byNode;
};

struct JXNodeClassW::NodeArena : SlotArena {
    NodeArena() : SlotArena(sizeof(JXNodeClassW)) {}
    JXNodeTextSpace texts;
    RareTable rares;
};

JXNodeClassW::Rare::Rare() = default;
JXNodeClassW::Rare::~Rare() = default;

JXNodeStringW::JXNodeStringW(const StrStoreExW &from, unsigned copyFlags)
    : JXNodeStringW(from, copyFlags, nullptr, false)
{
}

JXNodeStringW::JXNodeStringW(const StrStoreExW &from, unsigned copyFlags, JXNodeTextSpace *space, bool isName)
    : inline_{}, compact_{0, -1}
{
    if (!fitsCompact(from, copyFlags)) {
        whole_ = new StrStoreExW(from, copyFlags);
        form_ = Whole;
        return;
    }
    const unsigned n = from.getString() ? from.getStringLength() : 0;
    const char16_t *shared = nullptr;
    // A text of kInlineUnits units or more has no room in place for its terminator. A name is
    // first looked for among the kept ones; if that fails hold copies it, and if that fails too
    // the heap block below is used.
    if (space && n >= kInlineUnits) {
        const std::u16string_view units{from.getString(), n};
        shared = isName ? space->intern(units) : nullptr;
        if (!shared)
            shared = space->hold(units);
    }
    if (shared) {
        // These units may serve many nodes, so nothing may write through outside_ or free it in
        // this form; the destructor leaves it alone.
        outside_ = const_cast<char16_t *>(shared);
        form_ = Shared;
    } else {
        char16_t *units = inline_;
        if (n >= kInlineUnits) {
            units = static_cast<char16_t *>(std::malloc((size_t(n) + 1) * sizeof(char16_t)));
            if (!units)
                throw EOutOfMemoryError(u"JXNodeStringW::JXNodeStringW()");
            outside_ = units;
            form_ = Heap;
        }
        if (n)
            std::memcpy(units, from.getString(), size_t(n) * sizeof(char16_t));
        units[n] = 0;
    }
    compact_.length = n;
    userFlags_ = uint8_t(from.userFlags);
    if (const SpecificLocationW *start = from.getStartLocation()) {
        compact_.line = start->line;
        column_ = start->charLocation;
        hasStart_ = true;
    }
}

JXNodeStringW::~JXNodeStringW()
{
    if (form_ == Whole)
        delete whole_;
    else if (form_ == Heap)
        std::free(outside_);
}

SpecificLocationW JXNodeStringW::startLocation() const
{
    SpecificLocationW start;
    start.line = start.secondLine = compact_.line;
    start.charLocation = column_;
    return start;
}

void JXNodeStringW::rebuildAround(StrStoreExW &target) const
{
    if (hasStart_)
        target.locateAsOneRun(startLocation());
    target.userFlags = userFlags_;
}

void JXNodeStringW::rebuild(StrStoreExW &target) const
{
    target.setStringAndStringLength(getString(), int(compact_.length));
    rebuildAround(target);
}

StrStoreExW &JXNodeStringW::located()
{
    if (form_ != Whole) {
        // Turns the compact form into the whole one for good. The heap buffer is handed over only
        // after the new string is made and located, so that a raise before that leaves this object
        // owning it.
        auto made = std::make_unique<StrStoreExW>();
        rebuildAround(*made);
        if (form_ == Heap)
            made->adoptBuffer(outside_, compact_.length);
        else
            made->setStringAndStringLength(getString(), int(compact_.length));
        whole_ = made.release();
        form_ = Whole;
    }
    return *whole_;
}

void JXNodeStringW::setUserFlags(uint32_t flags)
{
    // The compact form keeps only the values 0 and 1; a larger one, such as 2, makes the string
    // whole.
    if (form_ == Whole || flags > 1)
        located().userFlags = flags;
    else
        userFlags_ = uint8_t(flags);
}

void JXNodeStringW::minimizeMemory()
{
    if (form_ == Whole)
        whole_->minimizeMemory();
}

// Hands the located string to ask: the whole copy, or one rebuilt for the
// question.
template <class Ask>
void JXNodeStringW::askLocated(Ask ask) const
{
    if (form_ == Whole) {
        ask(*whole_);
        return;
    }
    // Rebuilt for the call only: a question about locations leaves the node compact, and ask must
    // not keep the reference.
    StrStoreExW whole;
    rebuild(whole);
    ask(whole);
}

void JXNodeStringW::getLocation(SpecificLocationW &target, int index, int mode) const
{
    askLocated([&](const StrStoreExW &whole) { whole.getLocation(target, index, mode); });
}

void JXNodeStringW::getLocation(SpecificLocationW &target) const
{
    askLocated([&](const StrStoreExW &whole) { whole.getLocation(target); });
}

void JXNodeStringW::copyTo(StrStoreExW &target) const
{
    askLocated([&](const StrStoreExW &whole) { target = whole; });
}

// --- The node ---

bool isServerSideText(const char16_t *text, unsigned flags)
{
    if (!text)
        return false;
    // Flag 2 decides alone, whatever flag 1 says. The length test keeps a single "%" from being
    // both its ends; "%%" passes.
    if (flags & 2) {
        size_t n = u16len(text);
        return n >= 2 && text[0] == u'%' && text[n - 1] == u'%';
    }
    return (flags & 1) && startsWithText(text, u"!--#");
}

JXNodeClassW::JXNodeClassW() = default;

JXNodeClassW::~JXNodeClassW()
{
    destroyOwned();
}

void *JXNodeClassW::operator new(size_t size)
{
    return ::operator new(size);
}

void JXNodeClassW::operator delete(JXNodeClassW *node, std::destroying_delete_t)
{
    // A destroying delete runs the destructor itself. Where the node lies is read first, because
    // its fields are gone afterwards; a node in an arena gives its slot back to that arena.
    SlotArena *arena = node->inArena_ ? &SlotArena::of(node) : nullptr;
    node->~JXNodeClassW();
    if (arena)
        arena->give(node);
    else
        ::operator delete(static_cast<void *>(node));
}

void JXNodeClassW::destroyOwned()
{
    // Take each node's children away from it before it is deleted, so that no
    // destructor goes down a level.
    struct Taken {
        void *storage;
        uint32_t count;
        // Where a short list goes back to; null when it came from malloc.
        JXNodeTextSpace *space;
    };
    auto take = [](JXNodeClassW &n) {
        const Taken taken{n.childStorage_, n.childCount_, n.treeSpace()};
        n.childStorage_ = nullptr;
        n.childCount_ = 0;
        return taken;
    };
    std::vector<Taken> pending;
    if (childCount_)
        pending.push_back(take(*this));
    while (!pending.empty()) {
        const Taken list = pending.back();
        pending.pop_back();
        for (uint32_t i = 0; i < list.count; ++i) {
            JXNodeClassW *child = childIn(list.storage, list.count, i);
            if (child && child->childCount_)
                pending.push_back(take(*child));
        }
        for (uint32_t i = 0; i < list.count; ++i)
            delete childIn(list.storage, list.count, i);
        // A count of 1 means that the storage was the child itself, already deleted above.
        if (list.count > 1)
            releaseList(list.storage, list.count, list.space);
    }
    // dropRare comes last: for the top of a tree it frees the arena, and the children deleted
    // above had their slots and texts in it.
    destroyOwn();
    dropRare();
}

void JXNodeClassW::destroyOwn()
{
    if (own_ == OwnNone)
        return;
    own_ = OwnNone;
    own()->~JXNodeStringW();
}

// Replaces the node's own string. from must not be that string, as it is destroyed before the copy
// is made. The role also decides whether long units are looked up among the kept names.
JXNodeStringW &JXNodeClassW::constructOwn(const StrStoreExW &from, unsigned copyFlags, Own role,
                                          JXNodeTextSpace *space)
{
    // Until the copy stands, the node has no own string.
    destroyOwn();
    JXNodeStringW *made =
        ::new (static_cast<void *>(ownStorage_)) JXNodeStringW(from, copyFlags, space, role == OwnName);
    own_ = role;
    return *made;
}

// Children, strings, lines and the Rare go whatever the flags; flags 0 counts as 2. The parent
// link is cleared by flag 1 or 4 unless 8 is set too: 4 clears it, 12 keeps it. The parent's list
// of children is not touched.
void JXNodeClassW::Reset(unsigned flags)
{
    if (flags == 0)
        flags = 2;
    destroyOwned();
    kind_ = KindEmpty;
    textFlags_ = 0;
    callerValue = 0;
    if ((flags & 5) && !(flags & 8))
        parent_ = nullptr;
}

JXNodeClassW *JXNodeClassW::childAt(unsigned index) const
{
    return index < childCount_ ? childIn(childStorage_, childCount_, index) : nullptr;
}

// The name is entry 0 of the attributes when there is one, so an element with a name and two
// attributes answers 3.
unsigned JXNodeClassW::attributeCount() const
{
    const OwnedPointerList<StrStoreExW> *more = moreAttributes();
    return (getName() ? 1u : 0u) + (more ? more->size() : 0u);
}

StrStoreExW *JXNodeClassW::attributeAt(unsigned index) const
{
    // With a name, index 1 is the first entry of the Rare's list; without one, index 0 is. Asking
    // for the name turns it into its whole form, so that a StrStoreExW can be handed out.
    if (JXNodeStringW *name = nameToHandOut()) {
        if (index == 0)
            return &name->located();
        --index;
    }
    const OwnedPointerList<StrStoreExW> *more = moreAttributes();
    return more && index < more->size() ? (*more)[index] : nullptr;
}

const JXNodeStringW *JXNodeClassW::getText() const
{
    // Whichever came first, name or text, has the place in the node; the other is in the Rare.
    if (const JXNodeStringW *text = ownAs(OwnText))
        return text;
    const Rare *r = rareIfAny();
    return r ? r->text.get() : nullptr;
}

const JXNodeStringW *JXNodeClassW::rareName() const
{
    const Rare *r = rareIfAny();
    return r ? r->name.get() : nullptr;
}

const OwnedPointerList<StrStoreExW> *JXNodeClassW::moreAttributes() const
{
    const Rare *r = rareIfAny();
    return r ? &r->attributes : nullptr;
}

FileStoreW *JXNodeClassW::lines() const
{
    const Rare *r = rareIfAny();
    return r ? r->lines.get() : nullptr;
}

const JXNodeStringW *JXNodeClassW::getName() const
{
    if (const JXNodeStringW *name = ownAs(OwnName))
        return name;
    return rareName();
}

ErrorStoreW &JXNodeClassW::errors()
{
    Rare &r = rare();
    if (!r.errors)
        r.errors = std::make_unique<ErrorStoreW>();
    return *r.errors;
}

JXNodeTextSpace *JXNodeClassW::treeSpace() const
{
    // Null for the top of a tree, which is not in its own arena: its child list and any long
    // string come from the heap.
    return inArena_ ? &static_cast<NodeArena &>(SlotArena::of(this)).texts : nullptr;
}

JXNodeClassW::RareTable &JXNodeClassW::rareTable() const
{
    if (inArena_)
        return static_cast<NodeArena &>(SlotArena::of(this)).rares;
    // Never destroyed, so that a node that outlives the statics still finds it.
    static RareTable *outsideArenas = new RareTable;
    return *outsideArenas;
}

JXNodeClassW::Rare *JXNodeClassW::rareIfAny() const
{
    // The flag spares nodes without a Rare the lock and the lookup. It is set after the entry is
    // made and cleared once it is removed, so find cannot miss here.
    if (!hasRare_)
        return nullptr;
    RareTable &table = rareTable();
    const std::lock_guard<std::mutex> held(table.lock);
    return &table.byNode.find(this)->second;
}

JXNodeClassW::Rare &JXNodeClassW::rare()
{
    if (Rare *r = rareIfAny())
        return *r;
    // rareIfAny has let the lock go again, which a std::mutex needs before the same thread may
    // lock it. The flag is set last, so an insertion that raises leaves the node without a Rare.
    RareTable &table = rareTable();
    const std::lock_guard<std::mutex> held(table.lock);
    Rare &made = table.byNode.try_emplace(this).first->second;
    hasRare_ = true;
    return made;
}

void JXNodeClassW::dropRare()
{
    if (!hasRare_)
        return;
    RareTable &table = rareTable();
    // Destroyed once the lock is let go: a top node's Rare holds its arena.
    decltype(table.byNode)::node_type taken;
    {
        const std::lock_guard<std::mutex> held(table.lock);
        taken = table.byNode.extract(this);
    }
    hasRare_ = false;
}

void JXNodeClassW::appendAttributeEntry(const StrStoreExW &from, unsigned copyFlags, const char16_t *value,
                                        unsigned flags, JXNodeTextSpace *space)
{
    // Flag 1 drops a given value; the entry is then marked with userFlags 1, as one without a
    // value is.
    const bool valued = value && !(flags & 1);
    JXNodeStringW *name = nullptr;
    // The entry goes to the first free of three places: the node's own string, the Rare's name
    // when a text has the own string, else the Rare's list. On an empty node "a" becomes the name,
    // then "href" and "class" go to the list in that order.
    if (own_ == OwnNone) {
        name = &constructOwn(from, copyFlags, OwnName, space);
    } else if (own_ == OwnText && !rareName()) {
        Rare &r = rare();
        r.name = std::make_unique<JXNodeStringW>(from, copyFlags);
        name = r.name.get();
    } else {
        auto entry = std::make_unique<StrStoreExW>(from, copyFlags);
        if (valued)
            entry->setExtraString(0, value);
        else
            entry->userFlags = 1;
        rare().attributes.push(std::move(entry));
    }
    if (name && valued)
        name->located().setExtraString(0, value);
    else if (name)
        name->setUserFlags(1);
    // A text node given an attribute is an element from here on; its text stays stored.
    kind_ = KindElement;
}

int JXNodeClassW::AddAttribute(const char16_t *name, const char16_t *value, unsigned flags)
{
    const StrStoreExW entry(name ? name : u"", 1u);
    appendAttributeEntry(entry, 1, value, flags);
    return 3;
}

int JXNodeClassW::AddAttribute(const StrStoreExW &name, const char16_t *value, unsigned flags)
{
    appendAttributeEntry(name, 0, value, flags);
    return 3;
}

JXNodeClassW *JXNodeClassW::AddChild(const StrStoreExW *name, unsigned options)
{
    if ((options & 1) && name) {
        if (JXNodeClassW *existing = FindChild(name->getString()))
            return existing;
    }
    // A node in an arena makes its children in the same one; the top of a
    // tree makes the arena.
    NodeArena *arena = nullptr;
    if (inArena_) {
        // Every arena of nodes is a NodeArena.
        arena = &static_cast<NodeArena &>(SlotArena::of(this));
    } else {
        Rare *r = nullptr;
        try {
            r = &rare();
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
        if (!r->arena)
            r->arena.reset(new (std::nothrow) NodeArena);
        arena = r->arena.get();
        if (!arena)
            return nullptr;
    }
    void *slot = arena->take();
    if (!slot)
        return nullptr;
    std::unique_ptr<JXNodeClassW> child(::new (slot) JXNodeClassW);
    // Must be set before anything below can raise: the unique_ptr's delete reads it to give the
    // slot back to the arena instead of freeing it as a heap block.
    child->inArena_ = true;
    // The tree keeps a name's text and locations; what else the caller's
    // string carries stays with it.
    if (name)
        child->appendAttributeEntry(*name, kKeptTextCopy, nullptr, 1, &arena->texts);
    child->parent_ = this;
    JXNodeClassW *added = child.get();
    added->indexInParent_ = appendChild(std::move(child));
    return added;
}

void JXNodeClassW::releaseList(void *storage, uint32_t count, JXNodeTextSpace *space)
{
    // The room is not stored but follows from the count: 5 children lie in a list of 8. A list
    // must therefore not be shrunk to its count. With a space, lists of up to 8 come from its pool
    // and longer ones from malloc.
    const uint32_t room = std::bit_ceil(count);
    if (space && room <= JXNodeTextSpace::kMostPooledChildren)
        space->giveList(static_cast<JXNodeClassW **>(storage), room);
    else
        std::free(storage);
}

// Adds the child at the end and answers its index. One child is kept as childStorage_ itself; from
// two on it is a list whose room is a power of two. Until the last steps the node is unchanged, so
// a raise deletes the new child and leaves the old ones in place.
unsigned JXNodeClassW::appendChild(std::unique_ptr<JXNodeClassW> child)
{
    const uint32_t n = childCount_;
    if (n == 0) {
        childStorage_ = child.release();
        childCount_ = 1;
        return 0;
    }
    // A count that is a power of two has used up its room: 4 & 3 is 0 and the list grows to 8,
    // while 6 & 5 is 4 and two places are left.
    const bool full = (n & (n - 1)) == 0;
    if (full) {
        if (n >= (uint32_t(1) << 30))
            throw EOutOfMemoryError(u"JXNodeClassW::AddChild()");
        const bool single = n == 1;
        JXNodeTextSpace *space = treeSpace();
        void *grown;
        if (space && n < JXNodeTextSpace::kMostPooledChildren) {
            grown = space->takeList(n * 2);
            if (grown && !single)
                std::memcpy(grown, childStorage_, size_t(n) * sizeof(JXNodeClassW *));
        } else if (space && n == JXNodeTextSpace::kMostPooledChildren) {
            // Growing from 8 to 16 leaves the pool. A pooled list is part of a larger block, so
            // realloc cannot take it: its pointers are copied and the list is given back below.
            grown = std::malloc(size_t(n) * 2 * sizeof(JXNodeClassW *));
            if (grown)
                std::memcpy(grown, childStorage_, size_t(n) * sizeof(JXNodeClassW *));
        } else {
            // A single child's storage is a node and no malloc block, so realloc starts from null
            // then.
            grown = std::realloc(single ? nullptr : childStorage_, size_t(n) * 2 * sizeof(JXNodeClassW *));
        }
        if (!grown)
            throw EOutOfMemoryError(u"JXNodeClassW::AddChild()");
        if (single)
            static_cast<JXNodeClassW **>(grown)[0] = static_cast<JXNodeClassW *>(childStorage_);
        else if (space && n <= JXNodeTextSpace::kMostPooledChildren)
            space->giveList(static_cast<JXNodeClassW **>(childStorage_), n);
        childStorage_ = grown;
    }
    static_cast<JXNodeClassW **>(childStorage_)[n] = child.release();
    childCount_ = n + 1;
    return n;
}

void JXNodeClassW::SetText(const StrStoreExW *text, unsigned flags)
{
    if (!text)
        return;
    kind_ = KindText;
    // A node whose own string is its name keeps that and puts the text in the Rare, outside the
    // arena's texts.
    if (own_ == OwnName)
        rare().text = std::make_unique<JXNodeStringW>(*text, kKeptTextCopy);
    else
        constructOwn(*text, kKeptTextCopy, OwnText, treeSpace());
    int32_t f = 0;
    if (flags & 0x20)
        f |= TextServerSide;
    if (flags & 1)
        f |= TextMarkup;
    // Only flags 1 and 2 together look into the text for the server-side mark; flag 0x20 sets it
    // unseen. Flag 2 alone does nothing.
    if ((flags & 3) == 3) {
        f |= TextMarkup | TextMarkupValidated;
        if (startsWithText(text->getString(), u"!--#"))
            f |= TextServerSide;
    }
    if (flags & 4)
        f |= TextIgnored;
    if (flags & 8)
        f |= TextCdata;
    if ((flags & 0x18) == 0x18)
        f |= TextCdata | TextCdataSection;
    textFlags_ = uint8_t(f);
}

FileStoreW &JXNodeClassW::SetLines()
{
    kind_ = KindLines;
    Rare &r = rare();
    // A store from an earlier call is answered as it is, with its lines; a caller that wants an
    // empty one has to reset it.
    if (!r.lines)
        r.lines = std::make_unique<FileStoreW>();
    return *r.lines;
}

bool JXNodeClassW::nameEquals(const char16_t *name, bool ignoreCase) const
{
    const JXNodeStringW *own = getName();
    if (!own || !name)
        return false;
    return ignoreCase ? compareIgnoreCaseW(own->getString(), name) == 0 : u16cmp(own->getString(), name) == 0;
}

// Flag 1 leaves the name out of the search, flag 2 ignores case. The first match wins, so of two
// entries with one name the later is not reached.
StrStoreExW *JXNodeClassW::FindAttribute(const char16_t *name, unsigned flags) const
{
    if (!name || !*name)
        return nullptr;
    auto named = [name, flags](const char16_t *entry) {
        return (flags & 2) ? compareIgnoreCaseW(entry, name) == 0 : u16cmp(entry, name) == 0;
    };
    // The name is looked at where it is kept: it becomes a whole entry only
    // when it is the answer.
    JXNodeStringW *own = nameToHandOut();
    if (own && !(flags & 1) && named(own->getString()))
        return &own->located();
    if (const OwnedPointerList<StrStoreExW> *more = moreAttributes()) {
        for (unsigned i = 0; i < more->size(); ++i) {
            StrStoreExW *entry = (*more)[i];
            if (entry && named(entry->getString()))
                return entry;
        }
    }
    return nullptr;
}

StrStoreW *JXNodeClassW::GetAttributeValueSlot(const char16_t *name, unsigned flags) const
{
    StrStoreExW *entry = FindAttribute(name, flags);
    StrStoreW *value = entry ? entry->getExtraStringSlot(0) : nullptr;
    if (value && (flags & 4) && !checkTextForm(value->getString(), 2))
        return nullptr;
    return value;
}

const char16_t *JXNodeClassW::GetAttribute(const char16_t *name, unsigned flags) const
{
    StrStoreW *value = GetAttributeValueSlot(name, flags);
    return value ? value->getString() : nullptr;
}

int JXNodeClassW::GetAttributeInt(const char16_t *name, unsigned flags) const
{
    const char16_t *value = GetAttribute(name, flags);
    return value ? skipSpaceReadInt(value) : -1;
}

JXNodeClassW *JXNodeClassW::FindChild(const char16_t *name) const
{
    for (unsigned i = 0; i < childCount(); ++i) {
        JXNodeClassW *child = childAt(i);
        if (child && child->kind_ == KindElement && child->nameEquals(name, false))
            return child;
    }
    return nullptr;
}

JXNodeClassW *JXNodeClassW::LastElementChild() const
{
    for (unsigned i = childCount(); i-- > 0;) {
        JXNodeClassW *child = childAt(i);
        if (child && child->kind_ == KindElement)
            return child;
    }
    return nullptr;
}

int JXNodeClassW::IndexOfChild(const JXNodeClassW *child) const
{
    if (!child)
        return -1;
    // The stored index answers without a search as long as it still fits; the check against the
    // list catches a stale one, and the search below takes over.
    if (child->parent_ == this && childAt(child->indexInParent_) == child)
        return int(child->indexInParent_);
    for (uint32_t i = 0; i < childCount_; ++i)
        if (childIn(childStorage_, childCount_, i) == child)
            return int(i);
    return -1;
}

// Flags 0 accepts every sibling, 1 elements, 2 texts and line stores with content, 3 both kinds. A
// null entry ends the search instead of being passed over.
JXNodeClassW *JXNodeClassW::NextSibling(unsigned flags) const
{
    if (!parent_)
        return nullptr;
    int at = parent_->IndexOfChild(this);
    if (at < 0)
        return nullptr;
    for (unsigned i = unsigned(at) + 1; i < parent_->childCount(); ++i) {
        JXNodeClassW *sibling = parent_->childAt(i);
        if (!sibling)
            return nullptr;
        const bool element = sibling->kind_ == KindElement;
        const bool text = (sibling->kind_ == KindText || sibling->kind_ == KindLines) && sibling->HasContent(1);
        if ((flags & 3) == 0 || ((flags & 1) && element) || ((flags & 2) && text))
            return sibling;
    }
    return nullptr;
}

JXNodeClassW *JXNodeClassW::PreviousSibling(unsigned flags) const
{
    if (!parent_)
        return nullptr;
    for (int i = parent_->IndexOfChild(this) - 1; i >= 0; --i) {
        JXNodeClassW *sibling = parent_->childAt(unsigned(i));
        if (!sibling)
            return nullptr;
        if (!(flags & 1) || sibling->kind_ == KindElement)
            return sibling;
    }
    return nullptr;
}

JXNodeClassW *JXNodeClassW::FindAncestorOrSelf(const char16_t *name, unsigned flags)
{
    for (JXNodeClassW *n = (flags & 1) ? parent_ : this; n; n = n->parent_) {
        if (n->kind_ == KindElement && (!name || n->nameEquals(name, true)))
            return n;
    }
    return nullptr;
}

JXNodeClassW *JXNodeClassW::ParentOfAncestorNamed(const StrStoreW &name) const
{
    // The node itself counts. When the match is the top of the tree the answer is null, the same
    // as for no match.
    for (const JXNodeClassW *n = this; n; n = n->parent_) {
        const JXNodeStringW *own = n->getName();
        if (own && own->getStringLength() == name.getStringLength() &&
            compareIgnoreCaseW(own->getString(), name.getString()) == 0)
            return n->parent_;
    }
    return nullptr;
}

bool JXNodeClassW::HasAncestorNamed(const char16_t *prefix, unsigned flags) const
{
    if (!prefix || !*prefix || kind_ != KindElement)
        return false;
    // Only the first n units are compared: "t" is met by "table" and "tr" alike, so a full name
    // also finds longer ones that begin with it.
    const size_t n = u16len(prefix);
    for (const JXNodeClassW *a = (flags & 1) ? this : parent_; a; a = a->parent_) {
        const JXNodeStringW *own = a->getName();
        if (own && compareIgnoreCaseNW(own->getString(), prefix, n) == 0)
            return true;
    }
    return false;
}

// Goes backwards through the document: first what is below this node, last node first, then at
// each level the node itself, its earlier siblings with their subtrees, and on to the parent. Flag
// 1 leaves out the part below, flag 2 the siblings, and flag 4 stops after the node's own level.
JXNodeClassW *JXNodeClassW::FindPreviousByName(const char16_t *name, unsigned flags)
{
    if (!name)
        return nullptr;
    auto named = [name](const JXNodeClassW *n) { return n->kind_ == KindElement && n->nameEquals(name, true); };
    if (!(flags & 1)) {
        if (JXNodeClassW *found = backwardBelow(this, named))
            return found;
    }
    for (JXNodeClassW *n = this; n; n = n->parent_) {
        if (named(n))
            return n;
        if (!(flags & 2) && n->parent_) {
            for (int i = n->parent_->IndexOfChild(n) - 1; i >= 0; --i) {
                JXNodeClassW *sibling = n->parent_->childAt(unsigned(i));
                if (!sibling || sibling->kind_ != KindElement)
                    continue;
                if (JXNodeClassW *found = backwardBelow(sibling, named))
                    return found;
                if (named(sibling))
                    return sibling;
            }
        }
        if (flags & 4)
            break;
    }
    return nullptr;
}

bool JXNodeClassW::NameInList(const char16_t *const *names, unsigned flags) const
{
    // Answers false unless flag 1 is set. The list ends at a null pointer or an empty name, so one
    // of the two must close it.
    if (!(flags & 1) || kind_ != KindElement || !names)
        return false;
    for (; *names && **names; ++names) {
        if (nameEquals(*names, true))
            return true;
    }
    return false;
}

// Searches below the node, then its later siblings with their subtrees, then the same for each
// parent on the way up. Climbing stops at limit: what lies below it is searched, its own later
// siblings are not. Flag 2 lets the node itself be the answer.
JXNodeClassW *JXNodeClassW::FindNextByNames(const char16_t *const *names, const JXNodeClassW *limit, unsigned flags)
{
    auto listed = [names](const JXNodeClassW *n) { return n->NameInList(names, 1) ? Walk::Stop : Walk::Continue; };
    if ((flags & 2) && NameInList(names, 1))
        return this;
    if (JXNodeClassW *found = forwardBelow(this, listed))
        return found;
    for (const JXNodeClassW *n = this; n && n != limit && n->parent_; n = n->parent_) {
        const JXNodeClassW *parent = n->parent_;
        for (unsigned i = unsigned(parent->IndexOfChild(n)) + 1; i < parent->childCount(); ++i) {
            JXNodeClassW *sibling = parent->childAt(i);
            if (!sibling)
                break;
            if (sibling->NameInList(names, 1))
                return sibling;
            if (JXNodeClassW *found = forwardBelow(sibling, listed))
                return found;
        }
    }
    return nullptr;
}

bool JXNodeClassW::FirstChildIs(const char16_t *name, bool recurse) const
{
    // With recurse the walk goes down the chain of first children: asked for "b", a div whose
    // first child is a p that starts with a b answers true. A blank text in front counts as the
    // first child and hides an element after it.
    for (const JXNodeClassW *n = this; n && n->childCount(); n = n->childAt(0)) {
        const JXNodeClassW *first = n->childAt(0);
        if (first && first->kind_ == KindElement && first->nameEquals(name, true))
            return true;
        if (!recurse)
            break;
    }
    return false;
}

bool JXNodeClassW::LastChildIs(const char16_t *name, bool recurse) const
{
    for (const JXNodeClassW *n = this; n && n->childCount(); n = n->childAt(n->childCount() - 1)) {
        const JXNodeClassW *last = n->childAt(n->childCount() - 1);
        if (last && last->kind_ == KindElement && last->nameEquals(name, true))
            return true;
        if (!recurse)
            break;
    }
    return false;
}

int JXNodeClassW::NthChildIs(const char16_t *name, int n) const
{
    if (n <= 0 || !name || !*name)
        return 0;
    // Counts elements only: among a text, a td and a th, the th is number 2, so asking for "th"
    // with n 2 answers 2 and with n 1 answers 0.
    int seen = 0;
    for (unsigned i = 0; i < childCount(); ++i) {
        const JXNodeClassW *child = childAt(i);
        if (!child || child->kind_ != KindElement)
            continue;
        if (++seen == n)
            return child->nameEquals(name, true) ? n : 0;
    }
    return 0;
}

bool JXNodeClassW::HasHeaderCell(int mode) const
{
    if (mode != 1)
        return false;
    return forwardBelow(this, [](const JXNodeClassW *n) {
               if (n->kind_ != KindElement)
                   return Walk::Skip;
               // What lies inside a td is left out, so a th of a table nested in a cell does not
               // count.
               if (n->nameEquals(u"th", true))
                   return Walk::Stop;
               return n->nameEquals(u"td", true) ? Walk::Skip : Walk::Continue;
           }) != nullptr;
}

bool JXNodeClassW::hasOwnContent(unsigned option) const
{
    if (kind_ != KindText && kind_ != KindLines)
        return false;
    // Comes before the markup test, because a text may carry both marks and then counts under
    // option 1.
    if ((option & 1) && (textFlags_ & TextServerSide))
        return true;
    if (textFlags_ & TextMarkup)
        return false;
    if (kind_ == KindLines)
        return lines() && lines()->hasNonBlankLine();
    const JXNodeStringW *text = getText();
    return text && !std::all_of(text->getString(), text->getString() + text->getStringLength(),
                               [](char16_t c) { return isSpaceW(c); });
}

bool JXNodeClassW::HasContent(unsigned option) const
{
    if (kind_ != KindElement)
        return hasOwnContent(option);
    if ((option & 1) && (textFlags_ & TextServerSide))
        return true;
    // Server-side marks of elements count here too. The children of a text or line node are not
    // looked at.
    return forwardBelow(this, [option](const JXNodeClassW *n) {
               if (n->kind_ == KindElement)
                   return ((option & 1) && (n->textFlags_ & TextServerSide)) ? Walk::Stop : Walk::Continue;
               return n->hasOwnContent(option) ? Walk::Stop : Walk::Skip;
           }) != nullptr;
}

bool JXNodeClassW::CheckChildren(int test, unsigned options) const
{
    // Test 1 is true for a node without children and false as soon as one child is not a text.
    // Test 2 asks for a child with content; other tests answer false.
    if (test == 1) {
        for (unsigned i = 0; i < childCount(); ++i) {
            const JXNodeClassW *child = childAt(i);
            if (!child || child->kind_ != KindText)
                return false;
        }
        return true;
    }
    if (test == 2) {
        for (unsigned i = 0; i < childCount(); ++i) {
            const JXNodeClassW *child = childAt(i);
            if (child && child->HasContent(options & 1))
                return true;
        }
    }
    return false;
}

bool JXNodeClassW::HasContentOrElement(const char16_t *const *names) const
{
    // A listed element counts even when empty; with null names every element does. Other elements
    // are searched for content below them.
    return forwardBelow(this, [names](const JXNodeClassW *n) {
               if (n->kind_ != KindElement)
                   return n->HasContent(1) ? Walk::Stop : Walk::Skip;
               return (!names || n->NameInList(names, 1)) ? Walk::Stop : Walk::Continue;
           }) != nullptr;
}

void JXNodeClassW::GetOwnText(StrStoreW &target) const
{
    if (kind_ == KindText && getText()) {
        target.setStringAndStringLength(getText()->getString(), int(getText()->getStringLength()));
    } else if (kind_ == KindLines && lines()) {
        lines()->joinLines(target, 1 | 2);
        // The final line end is added here, unless the last line is marked open or there is no
        // line.
        if (lines()->getLineCount() && lines()->getInfo(FileStoreW::InfoLastLineOpen) != 1)
            target.appendString(u"\r\n");
    } else {
        target.setString(u"");
    }
}

void JXNodeClassW::GetOwnTextLocated(StrStoreExW &target) const
{
    if (kind_ == KindText && getText())
        getText()->copyTo(target);
    else if (kind_ == KindLines && lines())
        lines()->copyToLocatedString(&target, 1);
    else
        target.reset(0);
}

// Option 1 gathers text from the whole subtree, 2 strips comment marks, 4 leaves out markup, 0x10
// adds to what target holds and 0x20 puts a placeholder for server-side texts. Options 1 and 8
// together take no text but test which content comes first among the node's own children: 1 for
// markup or a comment, 0 for other text. Without children the answer is 1, and when the walk runs
// out it is 0.
int JXNodeClassW::GetTextContent(StrStoreExW &target, unsigned options) const
{
    if (!(options & 0x10))
        target.reset(0);
    if (!childCount())
        return 1;
    // Each frame is one element's walk over its children; option 8 may end
    // a walk early, which decides the answer only for this node's own.
    struct Frame {
        const JXNodeClassW *node;
        unsigned next;
    };
    std::vector<Frame> stack{{this, 0}};
    while (!stack.empty()) {
        const bool outermost = stack.size() == 1;
        Frame &top = stack.back();
        if (top.next >= top.node->childCount()) {
            stack.pop_back();
            continue;
        }
        const JXNodeClassW *child = top.node->childAt(top.next++);
        if (!child)
            throw Exception(u"JXNodeClassW::GetTextContent(): node is NULL");
        if (child->kind_ == KindElement) {
            if (child->childCount())
                stack.push_back({child, 0});
            continue;
        }
        if ((options & 0x20) && (child->textFlags_ & TextServerSide)) {
            target.appendString(u"{text}");
            continue;
        }
        if (!(options & 1) || ((options & 4) && (child->textFlags_ & TextMarkup)))
            continue;
        if (options & 8) {
            bool ends = false, declaration = false;
            if (child->textFlags_ & TextMarkup) {
                ends = declaration = true;
            } else {
                StrStoreW own;
                child->GetOwnText(own);
                own.trim();
                if (own.getStringLength()) {
                    ends = true;
                    declaration = startsWithText(own.getString(), u"!--");
                }
            }
            if (ends) {
                if (outermost)
                    return declaration ? 1 : 0;
                // In a nested element only that element's walk ends; its parent goes on with the
                // next child.
                stack.pop_back();
            }
            continue;
        }
        StrStoreExW located;
        child->GetOwnTextLocated(located);
        if ((options & 2) && (child->textFlags_ & (TextMarkup | TextIgnored))) {
            const char16_t *s = located.getString();
            size_t start = 0, end = located.getStringLength();
            size_t first = 0;
            while (first < end && isSpaceW(s[first]))
                ++first;
            if (startsWithText(s + first, u"!--")) {
                start = first + 3;
                size_t last = end;
                while (last > start && isSpaceW(s[last - 1]))
                    --last;
                // In " !--abc-- " start is 4, last is 9 and end becomes 7, which leaves "abc". The
                // distance of 2 keeps the opening dashes from serving as the closing ones: "!---"
                // leaves "-".
                if (last >= start + 2 && s[last - 1] == u'-' && s[last - 2] == u'-')
                    end = last - 2;
            }
            if (end > start) {
                StrStoreExW piece;
                // The end is given as the address of the last unit, not one past it, so an empty
                // piece must not get here.
                if (located.hasLocationData())
                    located.getStringWithLoc(piece, s + start, s + end - 1, false);
                else
                    piece.setStringAndStringLength(s + start, int(end - start));
                target.appendWithLoc(piece);
            }
        } else {
            target.appendWithLoc(located);
        }
    }
    return 0;
}

void JXNodeClassW::MinimizeMemory()
{
    auto shrink = [](JXNodeClassW *n) {
        if (FileStoreW *lines = n->lines())
            lines->minimizeMemory();
        if (n->own_ != OwnNone)
            n->own()->minimizeMemory();
        if (Rare *r = n->rareIfAny()) {
            for (unsigned i = 0; i < r->attributes.size(); ++i)
                r->attributes[i]->minimizeMemory();
            r->attributes.shrinkToFit();
            if (r->name)
                r->name->minimizeMemory();
            if (r->text)
                r->text->minimizeMemory();
        }
    };
    // forwardBelow does not visit its root, so the node itself is done first. Child lists keep
    // their room, since releaseList works it out from the count.
    shrink(this);
    forwardBelow(this, [&shrink](JXNodeClassW *n) {
        shrink(n);
        return Walk::Continue;
    });
}

// Kept small: a document tree has one for nearly every tag and text.
static_assert(sizeof(JXNodeStringW) <= 24);
static_assert(sizeof(JXNodeClassW) <= 56);
