// JXNodeClassW: a node of a small XML-like tree, an element with a name,
// attributes and children, or a text node. The document structure store
// builds one per validation run and the configuration language's structural
// checks query it; the editor builds the same kind of tree from its own
// files. A node owns its children, text, lines, attributes and error store;
// destroying a node destroys its subtree. Documents nest as deep as they
// like, so every walk over a subtree is iterative. The nodes below a tree's
// top live in slots of an arena the top keeps, so that a tree of a large
// document is neither hundreds of thousands of heap blocks nor as many frees.
#pragma once

#include "util/ErrorStoreW.h"
#include "util/FileStoreW.h"
#include "util/OwnedPointerList.h"
#include "util/SlotArena.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

class JXNodeTextSpace;

// JXNodeStringW: the name or the text a node keeps, with where it came from.
// Nearly every name and text of a document is located by one run from its
// first character, has none of a located string's lists and leaves its
// owner's words unset; such a string keeps only its units (up to three in
// place, else in space its tree keeps for them when it is the name AddChild
// or the text SetText gave a node below a tree's top, else from malloc) and
// that run's line and column. Any other keeps a whole located copy. Both
// answer the reading members of StrStoreExW the same.
class JXNodeStringW {
public:
    // A copy of from as the copying constructor of StrStoreExW makes it with
    // these flags.
    JXNodeStringW(const StrStoreExW &from, unsigned copyFlags);
    JXNodeStringW(const JXNodeStringW &) = delete;
    JXNodeStringW &operator=(const JXNodeStringW &) = delete;
    ~JXNodeStringW();

    // Never null; a pointer it gave stays good while the text is unchanged,
    // also once the string has become a whole one.
    const char16_t *getString() const { return form_ == Whole ? whole_->getString() : form_ == Inline ? inline_ : outside_; }
    unsigned getStringLength() const { return form_ == Whole ? whole_->getStringLength() : compact_.length; }
    std::u16string_view view() const { return {getString(), getStringLength()}; }
    bool hasLocationData() const { return form_ == Whole ? whole_->hasLocationData() : hasStart_; }
    // As StrStoreExW's.
    void getLocation(SpecificLocationW &target, int index, int mode) const;
    void getLocation(SpecificLocationW &target) const;
    // target = the located string this one stands for.
    void copyTo(StrStoreExW &target) const;

private:
    friend class JXNodeClassW;
    // Shared: the units are the tree's, in its name table or its text space.
    enum Form : uint8_t { Inline, Heap, Shared, Whole };
    static constexpr unsigned kInlineUnits = 4;

    // As the public constructor; units that do not fit in place are kept in
    // space, a name's among the names spelled alike. space outlives the
    // string.
    JXNodeStringW(const StrStoreExW &from, unsigned copyFlags, JXNodeTextSpace *space, bool isName);
    // The whole located string, made in place of the compact form when an
    // owner asks for it as one.
    StrStoreExW &located();
    void setUserFlags(uint32_t flags);
    void minimizeMemory();
    // target (empty) becomes the located string of the compact form.
    void rebuild(StrStoreExW &target) const;
    // All of it but the text.
    void rebuildAround(StrStoreExW &target) const;
    SpecificLocationW startLocation() const;
    template <class Ask>
    void askLocated(Ask ask) const;

    union {
        // The units and their terminator, while they fit; a whole string
        // made from them leaves them, so that a pointer to them stays good.
        char16_t inline_[kInlineUnits];
        // The units and their terminator, from malloc and owned until a whole
        // string made from them takes them, or the tree's.
        char16_t *outside_;
    };
    struct Compact {
        uint32_t length;
        int32_t line;
    };
    union {
        Compact compact_;
        // Owned.
        StrStoreExW *whole_;
    };
    int32_t column_ = -1;
    Form form_ = Inline;
    bool hasStart_ = false;
    // Its userFlags, 0 or 1 (an attribute entry without a value).
    uint8_t userFlags_ = 0;
};

class JXNodeClassW {
public:
    // KindDiscarded: text the tree reader read over; its parent drops it.
    enum Kind : int32_t { KindEmpty = 0, KindText = 1, KindLines = 2, KindElement = 3, KindDiscarded = 4 };
    // Text flags of a text node.
    enum : int32_t {
        TextMarkup = 2,          // markup declaration or comment
        TextCdata = 4,
        TextMarkupValidated = 8, // with TextMarkup: a declaration of a validated document
        TextIgnored = 0x10,      // an ignored section, kept verbatim
        TextCdataSection = 0x20,
        TextServerSide = 0x40,
    };

    JXNodeClassW();
    JXNodeClassW(const JXNodeClassW &) = delete;
    JXNodeClassW &operator=(const JXNodeClassW &) = delete;
    ~JXNodeClassW();
    // A node made with new is on the heap; AddChild puts its children in
    // the arena. Deleting gives an arena node's slot back to its arena.
    static void *operator new(size_t size);
    void operator delete(JXNodeClassW *node, std::destroying_delete_t);

    // Flags 0 counts as 2. Bit 0: everything cleared, the parent too unless
    // bit 3. Bit 1: everything but the parent. Bit 2: both.
    void Reset(unsigned flags);
    // Appends an attribute entry (the first is the element's name) and makes
    // the node an element. Without a value, or with flags bit 0, the entry has
    // no value. Answers 3.
    int AddAttribute(const char16_t *name, const char16_t *value, unsigned flags);
    int AddAttribute(const StrStoreExW &name, const char16_t *value, unsigned flags);
    // Options bit 0: answer an existing child element of that exact name.
    // The child keeps the name's text and locations (not its numbers, kept
    // strings or sub-strings); SetText keeps a text the same way.
    // Null when the child cannot be made.
    JXNodeClassW *AddChild(const StrStoreExW *name, unsigned options);
    void SetText(const StrStoreExW *text, unsigned flags);
    // Makes the node a multi-line text node and answers its lines.
    FileStoreW &SetLines();

    // An answer that is the name makes the name a whole located string
    // (once), as attributeAt(0) does: not a query for threads to share.
    StrStoreExW *FindAttribute(const char16_t *name, unsigned flags) const;
    const char16_t *GetAttribute(const char16_t *name, unsigned flags) const;
    int GetAttributeInt(const char16_t *name, unsigned flags) const;
    StrStoreW *GetAttributeValueSlot(const char16_t *name, unsigned flags) const;

    JXNodeClassW *FindChild(const char16_t *name) const;
    JXNodeClassW *LastElementChild() const;
    int IndexOfChild(const JXNodeClassW *child) const;
    JXNodeClassW *NextSibling(unsigned flags) const;
    JXNodeClassW *PreviousSibling(unsigned flags) const;
    JXNodeClassW *FindAncestorOrSelf(const char16_t *name, unsigned flags);
    JXNodeClassW *ParentOfAncestorNamed(const StrStoreW &name) const;
    bool HasAncestorNamed(const char16_t *prefix, unsigned flags) const;
    JXNodeClassW *FindPreviousByName(const char16_t *name, unsigned flags);
    // names: a list ended by an empty text (or null).
    JXNodeClassW *FindNextByNames(const char16_t *const *names, const JXNodeClassW *limit, unsigned flags);
    bool NameInList(const char16_t *const *names, unsigned flags) const;

    bool FirstChildIs(const char16_t *name, bool recurse) const;
    bool LastChildIs(const char16_t *name, bool recurse) const;
    int NthChildIs(const char16_t *name, int n) const;
    bool HasHeaderCell(int mode) const;
    bool HasContent(unsigned option) const;
    bool CheckChildren(int test, unsigned options) const;
    bool HasContentOrElement(const char16_t *const *names) const;

    void GetOwnText(StrStoreW &target) const;
    void GetOwnTextLocated(StrStoreExW &target) const;
    // Options: 1 collect text nodes, 2 strip comment markers, 4 skip markup
    // declarations, 8 declaration test, 0x10 keep the target's contents, 0x20
    // server-side text as "{text}".
    int GetTextContent(StrStoreExW &target, unsigned options) const;
    void MinimizeMemory();

    // Reading a node tree from text (JXNodeTreeReader.cpp): elements with
    // attributes, text, comments, CDATA sections, a leading XML declaration
    // and character references. Each answers 0 a node was read, 1 an end tag
    // is ahead (nothing read), 2 the text is used up, or a negative LoadResult;
    // the errors are in the node's error store, newest first.
    enum : unsigned {
        LoadStartOfText = 1, // start at line 1 and skip a declaration
        LoadAsChildren = 2,  // every node of the text as children of this one
        LoadDiscardText = 4, // text between elements is not kept, at any depth
    };
    enum LoadResult : int {
        LoadChildFailed = -2,
        LoadBadEndTag = -3,
        LoadOpenDeclaration = -4,
        LoadNoChild = -5,
        LoadEndOfText = -6,
        LoadMissingEquals = -7,
        LoadOpenComment = -8,
        LoadOpenCdata = -9,
        LoadTooDeep = -10,
        LoadCannotRead = -100,
    };
    // Elements nested deeper than this fail the load: a crafted file must not
    // run the reader out of stack.
    static constexpr int kMaxLoadDepth = 256;
    int LoadNodeTree(FileStoreW &text, unsigned flags);
    int LoadNodeTreeAsChildren(FileStoreW &text, unsigned flags);
    // The file in its detected encoding, read with LoadStartOfText added.
    int LoadFromFile(const char16_t *fileName, unsigned flags);
    void SetError(int number, const char16_t *text);
    // Adds the other store's error in front of this node's.
    void AddErrorFrom(const ErrorStoreW &other);
    // Null when the node has no error store.
    ErrorStoreW *errorStore() const;

    int32_t getKind() const { return int32_t(kind_); }
    int32_t getTextFlags() const { return textFlags_; }
    bool isElement() const { return kind_ == KindElement; }
    // Entry 0 of the attributes; null for a node without a name.
    const JXNodeStringW *getName() const;
    const JXNodeStringW *getText() const;
    const FileStoreW *getLines() const { return lines(); }
    JXNodeClassW *getParent() const { return parent_; }
    unsigned childCount() const { return childCount_; }
    JXNodeClassW *childAt(unsigned index) const;
    unsigned attributeCount() const;
    StrStoreExW *attributeAt(unsigned index) const;
    ErrorStoreW &errors();

    int32_t callerValue = 0;

private:
    // The node's own string, kept inside the node: the name of an element
    // or the text of a text node, as nearly every node of a document has
    // exactly one of them. A node that gets both keeps the later one apart.
    enum Own : uint8_t { OwnNone, OwnName, OwnText };

    void destroyOwned();
    int loadNode(FileStoreW &text, unsigned flags, int depth);
    int loadElementContent(FileStoreW &text, unsigned flags, int depth);
    void loadEndTag(FileStoreW &text);
    // Appends a node made apart from the tree (not in an arena).
    void adoptChild(std::unique_ptr<JXNodeClassW> child);
    void dropErrors();
    bool nameEquals(const char16_t *name, bool ignoreCase) const;
    bool hasOwnContent(unsigned option) const;
    void appendAttributeEntry(const StrStoreExW &from, unsigned copyFlags, const char16_t *value, unsigned flags,
                              JXNodeTextSpace *space = nullptr);
    // Copies from into the own string.
    JXNodeStringW &constructOwn(const StrStoreExW &from, unsigned copyFlags, Own role,
                                JXNodeTextSpace *space = nullptr);
    // The text space of the node's tree; null outside an arena.
    JXNodeTextSpace *treeSpace() const;
    void destroyOwn();
    JXNodeStringW *own() { return std::launder(reinterpret_cast<JXNodeStringW *>(ownStorage_)); }
    const JXNodeStringW *own() const { return std::launder(reinterpret_cast<const JXNodeStringW *>(ownStorage_)); }
    const JXNodeStringW *ownAs(Own role) const { return own_ == role ? own() : nullptr; }
    // The name when the own string is the text.
    const JXNodeStringW *rareName() const;
    // The name for a query that answers it as a whole attribute entry, which
    // it may have to become: a node's strings are never const themselves.
    JXNodeStringW *nameToHandOut() const { return const_cast<JXNodeStringW *>(getName()); }
    // The attribute entries after the name; null when there are none.
    const OwnedPointerList<StrStoreExW> *moreAttributes() const;

    // What the nodes of a document's structure never have, held apart to
    // keep them small: lines, an error store, attributes beside the name,
    // and a name beside an own text or a text beside an own name. It is not
    // even pointed at from the node: a table keyed by the node's address
    // holds it, the arena's for a node in one, else one for the process.
    // The slots of a tree's nodes and the space for their units.
    struct NodeArena;
    struct RareTable;
    struct Rare {
        Rare();
        ~Rare();
        // The slots of the nodes below a node that is not in an arena itself.
        std::unique_ptr<NodeArena> arena;
        std::unique_ptr<FileStoreW> lines;
        std::unique_ptr<ErrorStoreW> errors;
        OwnedPointerList<StrStoreExW> attributes;
        std::unique_ptr<JXNodeStringW> name;
        std::unique_ptr<JXNodeStringW> text;
    };
    Rare &rare();
    // Null when the node has none.
    Rare *rareIfAny() const;
    void dropRare();
    RareTable &rareTable() const;
    FileStoreW *lines() const;

    // The children as childStorage_ and childCount_ hold them: the only one
    // itself, else an array with room for the count rounded up to a power
    // of two, as children are only ever appended: a short one of a node in
    // an arena from its tree's space, any other from malloc.
    static JXNodeClassW *childIn(void *storage, uint32_t count, uint32_t index)
    {
        return count == 1 ? static_cast<JXNodeClassW *>(storage) : static_cast<JXNodeClassW **>(storage)[index];
    }
    // Answers the child's index.
    unsigned appendChild(std::unique_ptr<JXNodeClassW> child);
    // Gives back a list of count (above 1) children.
    static void releaseList(void *storage, uint32_t count, JXNodeTextSpace *space);

    // Beside callerValue, which comes first. Where AddChild put this node
    // among its parent's children, so that the sibling walks start without a
    // search; it is still checked before it is trusted.
    unsigned indexInParent_ = 0;
    void *childStorage_ = nullptr;
    uint32_t childCount_ = 0;
    // TextMarkup and the other text flags.
    uint8_t textFlags_ = 0;
    // A Kind.
    uint8_t kind_ = KindEmpty;
    // What ownStorage_ holds.
    Own own_ = OwnNone;
    // Whether the node is in a slot of an arena (else the heap or a variable
    // holds it).
    bool inArena_ : 1 = false;
    // Whether its table holds a Rare for the node.
    bool hasRare_ : 1 = false;
    JXNodeClassW *parent_ = nullptr;
    alignas(JXNodeStringW) unsigned char ownStorage_[sizeof(JXNodeStringW)];
};

// True for server-side text: with flags bit 1 "%...%", else with flags bit 0
// a text starting "!--#".
bool isServerSideText(const char16_t *text, unsigned flags);

