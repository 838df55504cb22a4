/*
 * Feeds tag names to a StructureStoreW and checks what it then answers: the component list, the
 * node tree, the table of tag counts with the open elements, and searches by name. For an end tag,
 * Feeder looks up the open element first, adds the component, then marks the start tag as closed,
 * so those marks come from the feeder and not from the store. Component indexes count tags and
 * references, since text takes no index. One test replays random pages against plain walks over
 * the same data, and some drive the tag ranges directly.
 */
#include "engine/model/StructureStoreW.h"

#include "platform/TextCase.h"
#include "tests/engine/model/StructureFeeder.h"
#include "util/JXNodeClassW.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using structure::Feeder;
using structure::locatedName;

namespace {

// The two placeholders differ so that a failed comparison shows whether the node is missing or
// just has no name.
std::u16string nameOf(const JXNodeClassW *node)
{
    if (!node)
        return u"<none>";
    return node->getName() ? std::u16string(node->getName()->view()) : u"<unnamed>";
}

std::u16string componentName(const StructureStoreW &s, int index)
{
    const StrStoreW *name = s.getComponentName(index, 0, 0);
    return name ? located::str(*name) : u"<none>";
}

// The forward search as defined: every start tag after start, a skipped one
// passed over with its content when it was closed.
int walkForward(const StructureStoreW &s, const char16_t *name, const std::vector<std::u16string> &skip, int start,
                unsigned flags)
{
    // Flag 4 leaves the newest component out: with ten components the walk ends after index 8.
    const int end = int(s.getComponentCount()) - ((flags & 4) ? 1 : 0);
    // A negative start begins at 1, just as a start of 0 does, so component 0 is never a result.
    for (int i = start < 0 ? 1 : start + 1; i < end; ++i) {
        if (s.getComponentKind(i, 0) != StructureStoreW::KindStartTag)
            continue;
        const std::u16string own = componentName(s, i);
        bool skipped = false;
        for (const std::u16string &k : skip)
            skipped = skipped || compareIgnoreCaseW(own.c_str(), k.c_str()) == 0;
        if (skipped) {
            const int endTag = s.getComponentInt(i, StructureStoreW::IntEndTag, 0, 0);
            // Jumping to the end tag skips the whole content, and the loop's own step then moves
            // past it. The check endTag > i keeps the walk going forward; when it fails, the start
            // tag alone is passed over.
            if (s.getComponentInt(i, StructureStoreW::IntClosed, 0, 0) == 1 && endTag > i)
                i = endTag;
            continue;
        }
        // Flag 2 takes the first start tag that is not skipped, whatever it is called, and does
        // not read name.
        if ((flags & 2) || compareIgnoreCaseW(own.c_str(), name) == 0)
            return i;
    }
    return -1;
}

// The members build on each other in this order: the store gets the address of errors, and the
// feeder a reference to the store. Moving a declaration would hand out an object that is not built
// yet.
struct FreshStore {
    ErrorStoreW errors;
    StructureStoreW store{&errors};
    Feeder feeder{store};
    FreshStore() { store.reset(&errors); }
};

}

TEST(StructureStoreW, ResetGivesAnEmptyStoreUnderTheRoot)
{
    FreshStore f;
    EXPECT_EQ(f.store.getComponentCount(), 0u);
    EXPECT_EQ(f.store.getLastComponent(), -1);
    for (int kind = 0; kind <= 8; ++kind)
        EXPECT_EQ(f.store.getTypeCount(kind), 0);
    EXPECT_EQ(f.store.getCurrentNode(), &f.store.getRootNode());
    EXPECT_EQ(nameOf(f.store.getCurrentNode()), u"zelstructurestorenodetree");
    EXPECT_EQ(f.store.getLastNode(), nullptr);
    EXPECT_EQ(f.store.getOpenTagComponent(u"p", 1), StructureStoreW::kNone);
    // A body the page never wrote may be implied.
    EXPECT_EQ(f.store.getOpenTagComponent(u"BODY", 6), -1);
    // The same name with flags 6 and 2 shows that bit 4 allows the implied answer. -1 means open
    // without a component of its own, kNone means not open.
    EXPECT_EQ(f.store.getOpenTagComponent(u"body", 2), StructureStoreW::kNone);
    EXPECT_EQ(f.store.getStructureLineField(0, 1), -1);
}

TEST(StructureStoreW, ResetForgetsEverythingOfTheRunBefore)
{
    FreshStore f;
    // div is left open and p is closed, so the lookups after the reset cover both an open element
    // and one that had ended.
    f.feeder.feed(u"html body p /p div");
    StrStoreExW property = locatedName(u"color", 1, 1);
    f.store.addUsedCssProperty(&property);
    FileStoreW lines;
    f.store.buildStructureText(lines, 0);
    // The CSS checker's objects are opaque to the store; any pointer stands in
    // when the lists only forget it.
    static int ruleSet, declaration;
    // The pointers pushed below are addresses of static integers, so the lists need a deleter that
    // frees nothing, and they need it before the reset empties them.
    auto forget = [](void *) { return true; };
    f.store.ruleSets().setDeleter(forget);
    f.store.styleDeclarations().setDeleter(forget);
    f.store.ruleSets().push(&ruleSet);
    f.store.styleDeclarations().push(&declaration);
    f.store.cssFlags = 1;
    // Makes sure the line table was filled, since otherwise the -1 after the reset would prove
    // nothing.
    ASSERT_GT(f.store.getStructureLineField(1, 1), 0);

    ErrorStoreW other;
    ASSERT_TRUE(f.store.reset(&other));
    EXPECT_EQ(f.store.getErrorStore(), &other);
    EXPECT_EQ(f.store.getComponentCount(), 0u);
    EXPECT_EQ(f.store.getTagCountEntries(), 0u);
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", 1), StructureStoreW::kNone);
    EXPECT_EQ(f.store.findLastComponentNamed(u"p"), StructureStoreW::kNone);
    EXPECT_EQ(f.store.findPreviousNodeNamed(u"p"), nullptr);
    EXPECT_EQ(f.store.usedCssPropertyCount(), 0u);
    EXPECT_EQ(f.store.findUsedCssProperty(u"color"), -1);
    EXPECT_EQ(f.store.getStructureLineField(1, 1), -1);
    EXPECT_EQ(f.store.ruleSets().getCount(), 0u);
    EXPECT_EQ(f.store.styleDeclarations().getCount(), 0u);
    EXPECT_EQ(f.store.cssFlags, 0);
    EXPECT_EQ(f.store.getRootNode().childCount(), 0u);
    EXPECT_EQ(f.store.getCurrentNode(), &f.store.getRootNode());

    // Names interned before the reset are let go; the next run interns its own.
    EXPECT_EQ(f.feeder.start(u"p"), 0);
    EXPECT_EQ(nameOf(f.store.getCurrentNode()), u"p");
    EXPECT_EQ(f.store.getOpenTagComponent(u"p", 1), 0);
}

TEST(StructureStoreW, StartAndEndTagsCountOpenAndCloseTheirElement)
{
    FreshStore f;
    EXPECT_EQ(f.feeder.start(u"p"), 0);
    const JXNodeClassW *p = f.store.getCurrentNode();
    EXPECT_EQ(nameOf(p), u"p");
    EXPECT_EQ(f.store.getLastNode(), p);
    // The end tag is spelled P and still closes p: names match without regard to case, and the
    // entry keeps the spelling it met first.
    EXPECT_EQ(f.feeder.end(u"P"), 1);

    EXPECT_EQ(f.store.getTypeCount(StructureStoreW::KindStartTag), 1);
    EXPECT_EQ(f.store.getTypeCount(StructureStoreW::KindEndTag), 1);
    EXPECT_EQ(f.store.getLastComponent(), 1);
    ASSERT_EQ(f.store.getTagCountEntries(), 1u);
    const StructureStoreTagRangeDataClass *entry = f.store.getTagCountEntry(0);
    EXPECT_EQ(located::str(entry->name), u"p");
    EXPECT_EQ(entry->opened, 1);
    EXPECT_EQ(entry->closed, 1);
    EXPECT_EQ(entry->total, 1);
    EXPECT_EQ(entry->open.getCount(), 0u);
    // Right after an end tag the element just closed is the current node's
    // last child.
    EXPECT_EQ(f.store.getCurrentNode(), &f.store.getRootNode());
    EXPECT_EQ(f.store.getRootNode().LastElementChild(), p);
    // Feeder::end wrote these two integers: component 0 is marked closed and points to its end tag
    // at index 1.
    EXPECT_EQ(f.store.getComponentInt(0, StructureStoreW::IntClosed, 0, 0), 1);
    EXPECT_EQ(f.store.getComponentInt(0, StructureStoreW::IntEndTag, 0, 0), 1);
}

TEST(StructureStoreW, EmptyElementsNeitherStackNorDescend)
{
    FreshStore f;
    f.feeder.feed(u"div br");
    EXPECT_EQ(nameOf(f.store.getCurrentNode()), u"div");
    EXPECT_EQ(nameOf(f.store.getLastNode()), u"br");
    // Entry 0 is br because the table is sorted by name, not by arrival. It counts one element in
    // total but none opened, so the lookup below finds nothing open.
    const StructureStoreTagRangeDataClass *br = f.store.getTagCountEntry(0);
    ASSERT_EQ(located::str(br->name), u"br");
    EXPECT_EQ(br->opened, 0);
    EXPECT_EQ(br->total, 1);
    EXPECT_EQ(f.store.getOpenTagComponent(u"br", 1), StructureStoreW::kNone);
}

TEST(StructureStoreW, TagCountTableIsSortedIgnoringCase)
{
    FreshStore f;
    // B joins the entry of b, which keeps its first spelling and reaches a total of 2, and /a
    // closes A. Five tokens thus leave three entries, and index 3 is already past the end.
    f.feeder.feed(u"b A c /a B");
    std::vector<std::u16string> names;
    for (unsigned i = 0; i < f.store.getTagCountEntries(); ++i)
        names.push_back(located::str(f.store.getTagCountEntry(int(i))->name));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"A", u"b", u"c"}));
    EXPECT_EQ(f.store.getTagCountEntry(0)->closed, 1);
    EXPECT_EQ(f.store.getTagCountEntry(1)->total, 2);
    EXPECT_EQ(f.store.getTagCountEntry(3), nullptr);
    EXPECT_EQ(f.store.getTagCountEntry(-1), nullptr);
}

TEST(StructureStoreW, TextKindsBecomeTextNodesWithTheirFlags)
{
    // Each row's text becomes a child of the current div but no component, so the count stays at 1
    // and the type count at 0. The two KindMarkup rows show that the text itself matters too: the
    // one with !--#include gets 0x40 on top of 2 | 8.
    struct Case {
        int kind;
        const char16_t *text;
        int flags;
    } cases[] = {
        {StructureStoreW::KindText, u"words", 0},
        {StructureStoreW::KindMarkup, u"!-- note --", 2 | 8},
        {StructureStoreW::KindMarkup, u"!--#include x", 2 | 8 | 0x40},
        {StructureStoreW::KindIgnored, u"x", 0x10},
        {StructureStoreW::KindCdata, u"[CDATA[x]]", 4 | 0x20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        FreshStore f;
        f.feeder.start(u"div");
        EXPECT_EQ(f.feeder.text(c.kind, c.text), 0);
        EXPECT_EQ(f.store.getComponentCount(), 1u);
        EXPECT_EQ(f.store.getTypeCount(c.kind), 0);
        const JXNodeClassW *div = f.store.getCurrentNode();
        ASSERT_EQ(div->childCount(), 1u);
        const JXNodeClassW *node = div->childAt(0);
        EXPECT_EQ(node->getKind(), JXNodeClassW::KindText);
        EXPECT_EQ(node->getTextFlags(), c.flags);
        EXPECT_EQ(std::u16string(node->getText()->view()), c.text);
        EXPECT_EQ(node->getParent(), div);
    }
}

TEST(StructureStoreW, RecordOptionsHandOverTheNameAndFlagTheNode)
{
    FreshStore f;
    // With kTakeName the name made by new passes to the store, so the test deletes none of its
    // names, not even that of the call that fails on kind -1. nodeFlags come back as the node's
    // callerValue.
    StructureNewComponent record;
    record.kind = StructureStoreW::KindStartTag;
    record.name = new StrStoreExW(locatedName(u"form", 4, 7));
    record.firstIndex = StructureStoreW::IntForm;
    record.firstValue = 0;
    record.secondIndex = StructureStoreW::IntRecord;
    record.secondValue = 12;
    record.nodeFlags = 2;
    record.options = StructureNewComponent::kTakeName;
    EXPECT_EQ(f.store.addNewComponentEx(record), 0);
    EXPECT_EQ(componentName(f.store, 0), u"form");
    EXPECT_EQ(f.store.getComponentInt(0, StructureStoreW::IntRecord, 0, 0), 12);
    EXPECT_EQ(f.store.getLastNode()->callerValue, 2);
    EXPECT_EQ(f.store.getComponentLine(0, 0), 4);

    // Empties the record for reuse, so that no name already handed over is left in it. kind goes
    // to 2 and has to be set again before the next call.
    record.init();
    EXPECT_EQ(record.kind, 2);
    EXPECT_EQ(record.name, nullptr);
    EXPECT_EQ(record.firstIndex, -1);
    record.kind = StructureStoreW::KindText;
    record.name = new StrStoreExW(u"text");
    record.options = StructureNewComponent::kTakeName;
    EXPECT_EQ(f.store.addNewComponentEx(record), 0);
    record.kind = -1;
    record.name = new StrStoreExW(u"x");
    EXPECT_EQ(f.store.addNewComponentEx(record), StructureStoreW::kFailed);
    EXPECT_EQ(f.store.getComponentCount(), 1u);
}

TEST(StructureStoreW, ComponentQueriesAnswerTheirMissingValues)
{
    FreshStore f;
    f.feeder.feed(u"Div /div");
    EXPECT_EQ(f.store.getComponentKind(1, 0), StructureStoreW::KindEndTag);
    EXPECT_EQ(f.store.getComponentInt(0, 5, 0, 0), -1);
    EXPECT_EQ(f.store.compareComponentNames(0, 1, false, 0), 0);
    // With case heeded, Div sorts before div because D has the lower character code; without it
    // the two are equal.
    EXPECT_LT(f.store.compareComponentNames(0, 1, true, 0), 0);
    SpecificLocationW where;
    f.store.getLocationOfSlot(where, 1, 0, 0, 0, 1);
    EXPECT_EQ(located::where(where), (located::Where{2, 4, -1}));

    // Two components exist, so -1 and 2 are the nearest indexes outside either end.
    for (int bad : {-1, 2}) {
        EXPECT_EQ(f.store.getComponentName(bad, 0, 0), nullptr);
        EXPECT_EQ(f.store.getComponentKind(bad, 0), StructureStoreW::kFailed);
        EXPECT_EQ(f.store.getComponentInt(bad, 0, 0, 0), StructureStoreW::kFailed);
        EXPECT_EQ(f.store.getComponentLine(bad, 0), -1);
        EXPECT_EQ(f.store.setComponentInt(bad, 0, 1, 0, 0), StructureStoreW::kFailed);
        EXPECT_EQ(f.store.compareComponentNames(0, bad, false, 0), StructureStoreW::kFailed);
    }
    // The only list is 0, components have one slot, and the second text is
    // left empty.
    EXPECT_EQ(f.store.getComponentKind(0, 1), StructureStoreW::kFailed);
    EXPECT_EQ(f.store.getComponentInt(0, 0, 0, 1), StructureStoreW::kFailed);
    EXPECT_EQ(f.store.setComponentInt(0, 0, 1, 1, 0), StructureStoreW::kFailed);
    EXPECT_EQ(f.store.getComponentName(0, 0, 1), nullptr);
    EXPECT_EQ(f.store.compareComponentNames(0, 1, false, 1), StructureStoreW::kFailed);
    f.store.getLocationOfSlot(where, 7, 0, 0, 0, 0);
    EXPECT_EQ(where.line, -1);

    // Writing integer 9 must not invent a value for its neighbour: 8 was not set and still reads
    // as -1.
    EXPECT_EQ(f.store.setComponentInt(0, 9, 44, 0, 0), 1);
    EXPECT_EQ(f.store.getComponentInt(0, 9, 0, 0), 44);
    EXPECT_EQ(f.store.getComponentInt(0, 8, 0, 0), -1);
}

// Components keep their flags in bytes: every integer must still hold any
// value, and a wide value must not leak into another integer or survive a
// narrow one written after it.
TEST(StructureStoreW, ComponentIntegersHoldAnyValue)
{
    FreshStore f;
    f.feeder.feed(u"p");
    // The values sit on both sides of the signed and unsigned byte limits, such as 127 and 128,
    // and go out to the limits of int.
    const int values[] = {0, 1, 2, -1, 127, -127, 128, -128, 255, 70000, INT_MAX, INT_MIN};
    for (int element = 0; element < 9; ++element) {
        for (int value : values) {
            ASSERT_EQ(f.store.setComponentInt(0, element, value, 0, 0), 1);
            EXPECT_EQ(f.store.getComponentInt(0, element, 0, 0), value) << element;
        }
        // Leaves a different value in each integer, so that a leak would show: integer 3 must
        // still read 1003 after integer 8 was written.
        EXPECT_EQ(f.store.setComponentInt(0, element, 1000 + element, 0, 0), 1);
    }
    for (int element = 0; element < 9; ++element)
        EXPECT_EQ(f.store.getComponentInt(0, element, 0, 0), 1000 + element);
    EXPECT_EQ(f.store.setComponentInt(0, StructureStoreW::IntClosed, 1, 0, 0), 1);
    EXPECT_EQ(f.store.getComponentInt(0, StructureStoreW::IntClosed, 0, 0), 1);
}

TEST(StructureStoreW, ManyComponentsKeepTheirValuesAcrossGrowthAndAReset)
{
    // A mark too wide for its byte lives apart, found by the component's place
    // in memory: a component that moved as the store grew would lose it.
    FreshStore f;
    // The second round is smaller and adds 1 to each mark, so a value left over from the first
    // would show: component 5 holds 100005 first and 100006 after the reset.
    for (int round = 0; round < 2; ++round) {
        const int count = round == 0 ? 3000 : 1500;
        for (int i = 0; i < count; ++i) {
            // The elements are void, so thousands of them stay side by side instead of nesting.
            // Nothing else is added, so the answer must be i itself.
            ASSERT_EQ(f.feeder.start(i % 2 ? u"b" : u"i", true), i);
            ASSERT_EQ(f.store.setComponentInt(i, StructureStoreW::IntMark, 100000 + i + round, 0, 0), 1);
        }
        ASSERT_EQ(f.store.getComponentCount(), unsigned(count));
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(f.store.getComponentInt(i, StructureStoreW::IntMark, 0, 0), 100000 + i + round) << i;
            ASSERT_EQ(componentName(f.store, i), i % 2 ? u"b" : u"i");
        }
        EXPECT_EQ(f.store.getComponentInt(count, StructureStoreW::IntMark, 0, 0), StructureStoreW::kFailed);
        ASSERT_TRUE(f.store.reset(&f.errors));
    }
}

TEST(StructureStoreW, OpenComponentSkipsTheOneOpenedLastUnlessAsked)
{
    FreshStore f;
    f.feeder.feed(u"div div");
    // Flag 1 includes the element opened last, so the inner div at 1 answers. With 0 that one is
    // left out, and the outer div at 0 is found.
    EXPECT_EQ(f.store.getOpenTagComponent(u"DIV", 1), 1);
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", 0), 0);
    f.feeder.feed(u"span");
    // span is now the one opened last, so the inner div is no longer left out, while span itself
    // is.
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", 0), 1);
    EXPECT_EQ(f.store.getOpenTagComponent(u"span", 0), StructureStoreW::kNone);

    // An implied element opens without a component.
    StrStoreExW body = locatedName(u"body", 9, 1);
    EXPECT_TRUE(f.store.openTagRange(&body, -1, 0));
    EXPECT_EQ(f.store.getOpenTagComponent(u"body", 1), -1);
    EXPECT_EQ(nameOf(f.store.getCurrentNode()), u"body");
    // The total stays 0 because no component was added for the implied body.
    EXPECT_EQ(f.store.getTagRanges().findEntry(u"body", 4)->total, 0);
    EXPECT_FALSE(f.store.openTagRange(nullptr, 3, 0));
}

TEST(StructureStoreW, EndTagsClimbOnlyOutOfAnOpenElementOfTheirName)
{
    // The current element afterwards shows how far the end tags climbed. In x y x /x the end tag
    // closes just the inner x and leaves y current; a second /x closes the outer one and takes the
    // tree out of y as well. The root's name was not opened by a tag, so its end tag changes
    // nothing.
    struct Case {
        const char16_t *tokens;
        const char16_t *current;
    } cases[] = {
        {u"div span /div", u"zelstructurestorenodetree"},
        // span stays stacked after its div closed; its end tag must not climb.
        {u"p span /p div section /span", u"section"},
        {u"div section /b /b /b", u"section"},
        {u"b i /b /i", u"zelstructurestorenodetree"},
        {u"x y x /x", u"y"},
        {u"x y x /x /x", u"zelstructurestorenodetree"},
        {u"html body /zelstructurestorenodetree", u"body"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tokens, c.tokens + std::char_traits<char16_t>::length(c.tokens)));
        FreshStore f;
        f.feeder.feed(c.tokens);
        EXPECT_EQ(nameOf(f.store.getCurrentNode()), c.current);
    }
}

// An element whose end tag may be left out ends where an element around it
// ends, or where the next tag implies it; one whose end tag is required
// stays open for its own end tag.
TEST(StructureStoreW, ElementsWithOptionalEndTagsEndWithTheElementAroundThem)
{
    FreshStore f;
    // endTagKind goes into IntForm, where 1 marks an end tag that may be left out and 0 one that
    // is required.
    auto start = [&](const char16_t *name, int endTagKind) {
        StrStoreExW n = locatedName(name, 1, 2);
        return f.store.addNewComponent(StructureStoreW::KindStartTag, &n, StructureStoreW::IntForm, endTagKind, -1,
                                       0);
    };
    const int dl = start(u"dl", 0);
    const int dt = start(u"dt", 1);
    EXPECT_TRUE(f.store.isOpenAround(u"DT"));
    // Open elements are numbered from the inside: 0 is dt, 1 is dl, and 2 is past the end and
    // gives an empty name.
    EXPECT_EQ(f.store.openElementCount(), 2);
    EXPECT_EQ(f.store.openElementName(0), u"dt");
    EXPECT_TRUE(f.store.openElementEndsImplicitly(0));
    EXPECT_FALSE(f.store.openElementEndsImplicitly(1));
    EXPECT_EQ(f.store.openElementName(2), u"");
    f.store.closeImpliedElements(1);
    EXPECT_FALSE(f.store.isOpenAround(u"dt"));
    EXPECT_EQ(f.store.getOpenTagComponent(u"dt", 1), StructureStoreW::kNone);
    EXPECT_EQ(nameOf(f.store.getCurrentNode()), u"dl");
    start(u"dd", 1);
    const int b = start(u"b", 0);
    // The tree climbs out of dl to the root although b is still open in the tag ranges. The two
    // are kept apart: the ranges hold b until its own end tag, wherever the current node is by
    // then.
    f.feeder.end(u"dl");
    // The dd ended with its list; the b, which needs its end tag, has not.
    EXPECT_EQ(f.store.getOpenTagComponent(u"dd", 1), StructureStoreW::kNone);
    EXPECT_EQ(f.store.getOpenTagComponent(u"b", 1), b);
    EXPECT_EQ(f.store.getOpenTagComponent(u"dl", 1), StructureStoreW::kNone);
    EXPECT_EQ(nameOf(f.store.getCurrentNode()), u"zelstructurestorenodetree");
    // An implied end tag is no end tag of the tag count table.
    EXPECT_GE(dt, 0);
    EXPECT_GE(dl, 0);
    // The table is sorted by name and not by arrival, so dt and dd are picked out by name. Both
    // have ended, yet their closed counts stay 0.
    for (unsigned i = 0; i < f.store.getTagCountEntries(); ++i) {
        const StructureStoreTagRangeDataClass *entry = f.store.getTagCountEntry(int(i));
        if (located::str(entry->name) == u"dt" || located::str(entry->name) == u"dd") {
            EXPECT_EQ(entry->closed, 0);
        }
    }
}

TEST(StructureStoreW, FindNodeLooksUpwardFromTheCurrentElement)
{
    FreshStore f;
    f.feeder.feed(u"div p");
    // The current node is the newest start tag's: it is not its own range.
    EXPECT_EQ(f.store.findNode(u"p", 0), nullptr);
    EXPECT_EQ(nameOf(f.store.findNode(u"P", 1)), u"p");
    // Without flag 1 the search starts at the parent while the current node is also the node added
    // last, so p is left out and div is found. A null name takes the first element met on that
    // way.
    EXPECT_EQ(nameOf(f.store.findNode(u"div", 0)), u"div");
    EXPECT_EQ(nameOf(f.store.findNode(nullptr, 0)), u"div");
    // Text does not count as the last node, so p is still the newest element and stays left out.
    // The br fed next does count, and from then on p is found as an element around it.
    f.feeder.feed(u"#t");
    EXPECT_EQ(f.store.findNode(u"p", 0), nullptr);
    f.feeder.feed(u"br");
    EXPECT_EQ(nameOf(f.store.findNode(u"p", 0)), u"p");
    f.feeder.feed(u"/p /div");
    EXPECT_EQ(f.store.findNode(u"div", 1), nullptr);
    EXPECT_EQ(nameOf(f.store.findNode(u"zelstructurestorenodetree", 1)), u"zelstructurestorenodetree");
}

TEST(StructureStoreW, NodeTextIsTheElementsTextContent)
{
    FreshStore f;
    f.feeder.feed(u"p #one b #two /b /p");
    // The output starts with old content to show that it is replaced, on failure too: a null node
    // gives -2 and an empty text. The text inside the nested b is included, which makes onetwo.
    StrStoreExW out(u"old");
    JXNodeClassW *p = f.store.findPreviousNodeNamed(u"p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(f.store.getNodeText(out, p, 1), 0);
    EXPECT_EQ(located::str(out), u"onetwo");
    EXPECT_EQ(f.store.getNodeText(out, nullptr, 1), -2);
    EXPECT_EQ(located::str(out), u"");
}

TEST(StructureStoreW, NextComponentSearchPassesOverSkippedElements)
{
    FreshStore f;
    // 0 ul, 1 li, 2 a, 3 /li, 4 li, 5 table, 6 a, 7 /table, 8 a, 9 span
    f.feeder.feed(u"ul li a /li li table a /table a span");
    const char16_t *skip[] = {u"TABLE", u""};
    // From start 2 the search without a skip list finds the a at 6, inside the table. With table
    // skipped it goes on after the end tag at 7 and finds 8. The skip list ends with an empty
    // name. Flag 2 accepts a null name, since any start tag not skipped will do, and flag 4 hides
    // the span at 9 because it is the newest component.
    struct Case {
        const char16_t *name;
        const char16_t *const *skip;
        int start;
        unsigned flags;
        int expected;
    } cases[] = {
        {u"A", nullptr, 2, 0, 6},
        {u"a", skip, 2, 0, 8},
        {u"a", nullptr, -1, 0, 2},
        {u"ul", nullptr, -1, 0, -1}, // a negative start searches from 1
        {nullptr, nullptr, 2, 0, -1},
        {nullptr, skip, 4, 2, 8},
        {u"span", nullptr, 0, 0, 9},
        {u"span", nullptr, 0, 4, -1},
        {u"li", skip, 1, 0, 4},
        // A start from a configuration program may be any number.
        {u"a", nullptr, 9, 0, -1},
        {u"a", nullptr, INT_MAX, 2, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(f.store.findNextComponentNamed(c.name, c.skip, c.start, c.flags), c.expected)
            << "start " << c.start << " flags " << c.flags;
    // An unclosed skipped element is passed over alone.
    FreshStore g;
    g.feeder.feed(u"table a");
    // The table has no end tag to jump to, so the a after it is found at 1.
    EXPECT_EQ(g.store.findNextComponentNamed(u"a", skip, -1, 0), 1);

    // A start tag's name that a zero unit cuts short is found by the part
    // before it, also by a name whose memo knows no range of its own.
    FreshStore h;
    h.feeder.feed(u"div");
    const char16_t cut[] = u"a\0b";
    StrStoreExW name;
    // The second pointer names the last unit and not the one behind it, so this adds three units:
    // a, the zero and b.
    name.addLocationRange(cut, cut + 2, located::at(2, 2));
    h.store.addNewComponent(StructureStoreW::KindStartTag, &name, StructureStoreW::IntForm, 0, -1, 1);
    StructureTagRangeMemo memo;
    EXPECT_EQ(h.store.findNextComponentNamed(u"a", skip, -1, 0), 1);
    // The memo is new and the skip list comes without memos, so this call has nothing remembered
    // to go by and must still agree with the one above.
    EXPECT_EQ(h.store.findNextComponentNamed(u"a", &memo, skip, nullptr, -1, 0), 1);
}

TEST(StructureStoreW, UnclosedSearchStopsAtAMarkedElement)
{
    FreshStore f;
    // 0 div, 1 b, 2 i, 3 span, 4 /span, 5 br, 6 p (optional end, form 1)
    f.feeder.feed(u"div b i span /span br");
    StrStoreExW p = locatedName(u"p", 9, 1);
    f.store.addNewComponent(StructureStoreW::KindStartTag, &p, StructureStoreW::IntForm, 1, -1, 0);
    // Going back from the end, p may omit its end tag, br is void and span is closed, so i at 2 is
    // the newest element that still needs one.
    EXPECT_EQ(f.store.findUnclosedBefore(0, false), 2);
    EXPECT_EQ(f.store.findUnclosedBefore(2, false), StructureStoreW::kNone);
    f.store.setComponentInt(2, StructureStoreW::IntMisnested, 1, 0, 0);
    // The backward search stops at the marked i before it reaches b, so nothing is found although
    // both are unclosed.
    EXPECT_EQ(f.store.findUnclosedBefore(0, true), StructureStoreW::kNone);
    EXPECT_EQ(f.store.findUnclosedBefore(0, false), 2);
    f.store.setComponentInt(2, StructureStoreW::IntClosed, 1, 0, 0);
    EXPECT_EQ(f.store.findUnclosedBefore(0, false), 1);
    // An element both unclosed and marked was reported once: it stops the
    // search; an unclosed element after it is still found.
    f.store.setComponentInt(1, StructureStoreW::IntMisnested, 1, 0, 0);
    f.store.setComponentInt(2, StructureStoreW::IntMisnested, 0, 0, 0);
    EXPECT_EQ(f.store.findUnclosedBefore(0, true), StructureStoreW::kNone);
    f.store.setComponentInt(2, StructureStoreW::IntClosed, 0, 0, 0);
    // i is unclosed and unmarked again. It comes after the marked b, so the backward search meets
    // it before the mark can stop it.
    EXPECT_EQ(f.store.findUnclosedBefore(0, true), 2);
    // The components are 0 to 6. An index outside that range is an error and gives kFailed, while
    // kNone is the answer of a valid search without a result.
    EXPECT_EQ(f.store.findUnclosedBefore(-1, false), StructureStoreW::kFailed);
    EXPECT_EQ(f.store.findUnclosedBefore(7, false), StructureStoreW::kFailed);
}

TEST(StructureStoreW, LastComponentNamedIsTheNewestStartTag)
{
    FreshStore f;
    f.feeder.feed(u"p /p P br /P");
    EXPECT_EQ(f.store.findLastComponentNamed(u"p"), 2);
    // A null name asks for the newest start tag of any name, here br at 3; the end tag at 4 does
    // not count. A closed element does count, as P at 2 shows above.
    EXPECT_EQ(f.store.findLastComponentNamed(nullptr), 3);
    EXPECT_EQ(f.store.findLastComponentNamed(u"div"), StructureStoreW::kNone);
    FreshStore g;
    EXPECT_EQ(g.store.findLastComponentNamed(nullptr), StructureStoreW::kNone);
}

// The store answers lookups by name; on any page they must agree with
// walking over the components and the tree as the lookups are defined.
TEST(StructureStoreW, ByNameLookupsAgreeWithTheBackwardWalks)
{
    // P and p are both listed, so one entry is asked for under two spellings, each with its own
    // memo.
    const std::vector<std::u16string> names = {u"div", u"P", u"p", u"span", u"b", u"br", u"li", u"ul"};
    // The seed is fixed, so every run builds the same pages and a failure can be repeated from its
    // page number.
    std::mt19937 random(20240601);
    // Kept from token to token and from one page's store to the next, as a
    // program's quoted names keep theirs.
    std::vector<StructureTagRangeMemo> memos(names.size());
    for (int page = 0; page < 40; ++page) {
        FreshStore f;
        for (int token = 0; token < 300; ++token) {
            const std::u16string &name = names[random() % names.size()];
            // Of the ten values four give a start tag, four an end tag, one a text, and one sets
            // or clears a misnested mark on a random component, provided there is one.
            const int what = int(random() % 10);
            JXNodeClassW *before = f.store.getCurrentNode();
            if (what < 4) {
                f.feeder.start(name, name == u"br");
            } else if (what < 8) {
                // Has to be read before the end tag changes the tree. The expected node is the
                // parent of the ancestor with that name; when there is none, the current node must
                // stay where it is.
                JXNodeClassW *expected = before->ParentOfAncestorNamed(StrStoreW(name.c_str()));
                f.feeder.end(name);
                ASSERT_EQ(f.store.getCurrentNode(), expected ? expected : before) << "page " << page;
            } else if (what == 8) {
                f.feeder.text(StructureStoreW::KindText, u"t");
            } else if (f.store.getLastComponent() >= 0) {
                const int marked = int(random() % (f.store.getLastComponent() + 1));
                f.store.setComponentInt(marked, StructureStoreW::IntMisnested, int(random() % 2), 0, 0);
            }

            for (const std::u16string &probe : names) {
                ASSERT_EQ(f.store.findPreviousNodeNamed(probe.c_str()),
                          f.store.getCurrentNode()->FindPreviousByName(probe.c_str(), 0));
                for (unsigned flags : {0u, 1u}) {
                    // Repeats the starting rule of findNode: without flag 1 the search moves up to
                    // the parent when the current node is the one added last.
                    JXNodeClassW *current = f.store.getCurrentNode();
                    JXNodeClassW *from =
                        !(flags & 1) && current == f.store.getLastNode() ? current->getParent() : current;
                    ASSERT_EQ(f.store.findNode(probe.c_str(), flags),
                              from ? from->FindAncestorOrSelf(probe.c_str(), 0) : nullptr)
                        << "page " << page << " probe " << &probe - names.data() << " flags " << flags;
                }
                int newest = StructureStoreW::kNone;
                for (int i = f.store.getLastComponent(); i >= 0; --i) {
                    if (f.store.getComponentKind(i, 0) == 0 &&
                        compareIgnoreCaseW(componentName(f.store, i).c_str(), probe.c_str()) == 0) {
                        newest = i;
                        break;
                    }
                }
                ASSERT_EQ(f.store.findLastComponentNamed(probe.c_str()), newest);
            }
            if (f.store.getLastComponent() < 0)
                continue;
            const int from = int(random() % (f.store.getLastComponent() + 1));
            std::vector<std::u16string> skip;
            std::vector<const char16_t *> skipList;
            std::vector<StructureTagRangeMemo *> skipMemos;
            for (int k = int(random() % 3); k > 0; --k) {
                const size_t at = random() % names.size();
                skip.push_back(names[at]);
                skipMemos.push_back(&memos[at]);
            }
            // The pointers are taken once skip is full, because a growing vector moves its strings
            // and would leave earlier pointers dangling. The empty name added afterwards ends the
            // list and has no memo.
            for (const std::u16string &k : skip)
                skipList.push_back(k.c_str());
            skipList.push_back(u"");
            const size_t soughtAt = random() % names.size();
            const std::u16string &sought = names[soughtAt];
            for (unsigned flags : {0u, 2u, 4u}) {
                // The start lies one or two below from, so it becomes -1 or -2 when from is 0,
                // which also covers the rule for negative starts.
                const int start = from - 1 - int(random() % 2);
                const int walked = walkForward(f.store, sought.c_str(), skip, start, flags);
                ASSERT_EQ(f.store.findNextComponentNamed(sought.c_str(), skipList.data(), start, flags), walked)
                    << "page " << page << " start " << start << " flags " << flags;
                // Asks again with memos that have lived through earlier tokens and other stores;
                // the answer must be the same as that of the plain walk.
                ASSERT_EQ(f.store.findNextComponentNamed(sought.c_str(), &memos[soughtAt], skipList.data(),
                                                         skipMemos.data(), start, flags),
                          walked)
                    << "memos: page " << page << " start " << start << " flags " << flags;
            }
            for (bool stop : {false, true}) {
                int unclosed = StructureStoreW::kNone;
                for (int i = f.store.getLastComponent(); i > from; --i) {
                    if (f.store.getComponentKind(i, 0) != 0)
                        continue;
                    // The mark is tested before the unclosed check, so with stop set a marked
                    // element ends the search even when it is unclosed itself.
                    if (stop && f.store.getComponentInt(i, StructureStoreW::IntMisnested, 0, 0) == 1)
                        break;
                    if (f.store.getComponentInt(i, StructureStoreW::IntForm, 0, 0) == 0 &&
                        f.store.getComponentInt(i, StructureStoreW::IntClosed, 0, 0) != 1) {
                        unclosed = i;
                        break;
                    }
                }
                ASSERT_EQ(f.store.findUnclosedBefore(from, stop), unclosed) << "from " << from << " stop " << stop;
            }
        }
    }
}

TEST(StructureStoreW, UsedCssPropertiesAreKeptOnceInOrderOfUse)
{
    FreshStore f;
    StrStoreExW margin(u"margin"), color(u"color"), upper(u"Color");
    EXPECT_EQ(f.store.addUsedCssProperty(nullptr), -1);
    // 2 means newly added, 1 already known, and -1 that there was no name. Color counts as color,
    // so it is not listed a second time.
    EXPECT_EQ(f.store.addUsedCssProperty(&margin), 2);
    EXPECT_EQ(f.store.addUsedCssProperty(&color), 2);
    EXPECT_EQ(f.store.addUsedCssProperty(&upper), 1);
    EXPECT_EQ(f.store.usedCssPropertyCount(), 2u);
    EXPECT_EQ(f.store.findUsedCssProperty(u"COLOR"), 1);
    EXPECT_EQ(f.store.findUsedCssProperty(u""), -1);
    EXPECT_EQ(f.store.findUsedCssProperty(nullptr), -1);
    // The first used, not the first listed.
    const char16_t *list[] = {u"color", u"Margin", u""};
    // margin was used first and has index 0, so it wins although the list names color first.
    EXPECT_EQ(f.store.findUsedCssPropertyInList(list), 0);
    const char16_t *unused[] = {u"float", u""};
    EXPECT_EQ(f.store.findUsedCssPropertyInList(unused), -1);
    EXPECT_EQ(f.store.findUsedCssPropertyInList(nullptr), -1);
}

TEST(StructureStoreW, MinimizingKeepsWhatTheStoreAnswers)
{
    FreshStore f;
    f.feeder.feed(u"html body p &amp /p /body /html");
    StrStoreExW color(u"color");
    f.store.addUsedCssProperty(&color);
    FileStoreW before, after;
    // Both texts are built with the same arguments, so a difference between them can only come
    // from minimizeMemory().
    f.store.buildStructureText(before, 9);
    f.store.minimizeMemory();
    f.store.buildStructureText(after, 9);
    EXPECT_TRUE(before.equals(after));
    EXPECT_EQ(f.store.findUsedCssProperty(u"color"), 0);
    EXPECT_EQ(f.store.findLastComponentNamed(u"body"), 1);
}

// Components share the texts of equal names and keep a lone run's start
// instead of the located name: every location query must still answer as
// the name itself would, and names that differ only in case stay apart.
TEST(StructureStoreW, ComponentNamesAnswerAsTheNamesTheyWereGiven)
{
    FreshStore f;
    StrStoreExW oneRun = locatedName(u"Div  ", 3, 5);
    StrStoreExW twoRuns = locatedName(u"di", 4, 9);
    located::addRange(twoRuns, u"v x", 6, 1);
    StrStoreExW lower = locatedName(u"div", 7, 2);
    StrStoreExW unlocated(u"div");
    // One run, but a start a component does not keep in place.
    StrStoreExW spanning;
    SpecificLocationW odd = located::at(5, 4);
    odd.secondLine = 8;
    odd.extraValue = 7;
    spanning.addLocationRange(u"td", u"td" + 1, odd);
    // A reference's name marks itself whole; a part marked is another start.
    StrStoreExW whole, part;
    SpecificLocationW marked = located::at(6, 3);
    marked.secondLine = 6;
    marked.markedLength = 3;
    whole.addLocationRange(u"amp", u"amp" + 2, marked);
    marked.markedLength = 2;
    part.addLocationRange(u"amp", u"amp" + 2, marked);
    // Starts at the edge of what a component keeps in place, and just past it.
    StrStoreExW farthestKept = locatedName(u"p", (1 << 21) - 2, (1 << 23) - 2);
    StrStoreExW lineTooFar = locatedName(u"p", (1 << 21) - 1, 2);
    StrStoreExW characterTooFar = locatedName(u"p", 2, (1 << 23) - 1);
    // oneRun is listed twice, as components 0 and 4, so its second use meets a text the store
    // already holds.
    const StrStoreExW *names[] = {&oneRun, &twoRuns,      &lower,      &unlocated,       &oneRun, &spanning,
                                  &whole,  &part,         &farthestKept, &lineTooFar, &characterTooFar};
    for (const StrStoreExW *name : names)
        f.store.addNewComponent(StructureStoreW::KindCharReference, name, -1, 0, -1, 0);

    for (int c = 0; c < int(std::size(names)); ++c) {
        const StrStoreExW &name = *names[c];
        EXPECT_EQ(componentName(f.store, c), located::str(name));
        if (!name.hasLocationData()) {
            EXPECT_EQ(f.store.getComponentLine(c, 0), -1);
            continue;
        }
        for (int mode = 0; mode <= 4; ++mode)
            for (int i = 0; i <= int(name.getStringLength()); ++i) {
                SpecificLocationW own, stored;
                name.getLocation(own, i, mode);
                f.store.getLocationOfSlotEx(stored, c, mode, 0, 0, 0, i);
                EXPECT_EQ(located::where(stored), located::where(own)) << "component " << c << " mode " << mode
                                                                       << " index " << i;
                EXPECT_EQ(stored.secondLine, own.secondLine);
                EXPECT_EQ(stored.extraValue, own.extraValue);
                EXPECT_EQ(stored.markedLength, own.markedLength);
            }
    }
    EXPECT_EQ(f.store.getComponentLine(1, 0), 4);
    EXPECT_EQ(f.store.getComponentLine(8, 0), (1 << 21) - 2);
    EXPECT_EQ(f.store.getComponentLine(9, 0), (1 << 21) - 1);
    EXPECT_NE(f.store.compareComponentNames(0, 2, true, 0), 0);
    // The comparison looks at the text alone: div with a location equals div without one.
    EXPECT_EQ(f.store.compareComponentNames(2, 3, true, 0), 0);
}

// Names are interned through a small table keyed by their length and their
// first and last units: names that share a key, or differ only past a zero
// unit, must keep their own texts, before and after a reset.
TEST(StructureStoreW, ComponentNamesSharingAKeyStayApart)
{
    FreshStore f;
    // abc, axc and the name with a zero unit all have length 3, begin with a and end with c, so
    // they share a key. The zero name is built with its length, since a plain literal would end at
    // the zero.
    const std::u16string names[] = {u"abc", u"axc", u"abc", u"Abc", u"axc", u"", std::u16string(u"a\0c", 3), u"abc"};
    for (int round = 0; round < 2; ++round) {
        for (const std::u16string &name : names) {
            StrStoreExW text;
            // The length is passed along because, measured up to its first zero, a name like the
            // seventh would shrink to a.
            text.setStringAndStringLength(name.c_str(), int(name.size()));
            f.store.addNewComponent(StructureStoreW::KindCharReference, &text, -1, 0, -1, 0);
        }
        for (int c = 0; c < 8; ++c) {
            const StrStoreW *name = f.store.getComponentName(c, 0, 0);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(std::u16string(name->getString(), name->getStringLength()), names[c]) << c;
        }
        f.store.reset(&f.errors);
    }
}

// The tag ranges find a name by every spelling they met it by: a spelling
// met before must still answer an empty element's position, and a reset
// must forget the spellings with the entries.
TEST(StructureStoreW, TagRangesForgetTheSpellingsTheyKnewAtAReset)
{
    StructureStoreTagRangeClass ranges;
    // For an element that stays open the answer here is its component number, 0 and later 3. For
    // an empty element it is the entry's place in the sorted table: br gives 0 under both
    // spellings, and the empty p gives 1 because it stands behind br.
    EXPECT_EQ(ranges.pushTagRange(u"p", 1, 0, 0), 0);
    EXPECT_EQ(ranges.pushTagRange(u"br", 2, 1, StructureStoreTagRangeClass::kEmptyElement), 0);
    EXPECT_EQ(ranges.pushTagRange(u"BR", 2, 2, StructureStoreTagRangeClass::kEmptyElement), 0);
    EXPECT_EQ(ranges.pushTagRange(u"P", 1, 3, 0), 3);
    EXPECT_EQ(ranges.pushTagRange(u"p", 1, 4, StructureStoreTagRangeClass::kEmptyElement), 1);
    EXPECT_EQ(ranges.findEntry(u"Br", 2)->total, 2);
    // The empty p at 4 was not stacked, so the newest open one is still P at 3.
    EXPECT_EQ(ranges.findOpenComponent(u"p", 1, StructureStoreTagRangeClass::kIncludeLast), 3);

    ranges.reset();
    EXPECT_EQ(ranges.findEntry(u"p", 1), nullptr);
    EXPECT_EQ(ranges.findEntry(u"BR", 2), nullptr);
    EXPECT_EQ(ranges.pushTagRange(u"br", 2, 0, StructureStoreTagRangeClass::kEmptyElement), 0);
    EXPECT_EQ(ranges.getCount(), 1u);
    EXPECT_EQ(ranges.findEntry(u"BR", 2)->total, 1);
}

// An end tag pops the range an open-component question found just before
// only when it is spelled as that range's name; a reset forgets the range.
TEST(StructureStoreW, AnEndTagPopsTheRangeAskedAboutOnlyForItsOwnSpelling)
{
    FreshStore f;
    // Indexes run on through the test until the reset: b 0, i 1, /i 2, /B 3, bb 4, b 5, /b 6.
    f.feeder.feed(u"b i");
    EXPECT_EQ(f.store.getOpenTagComponent(u"b", 1), 0);
    f.feeder.feed(u"/i");
    EXPECT_EQ(f.store.getOpenTagComponent(u"i", 1), StructureStoreW::kNone);
    EXPECT_EQ(f.store.getOpenTagComponent(u"B", 1), 0);
    f.feeder.feed(u"/B");
    EXPECT_EQ(f.store.getOpenTagComponent(u"b", 1), StructureStoreW::kNone);

    // bb and b begin alike and are both open, so the end tag of b must pop the range of the
    // shorter name and leave bb open at 4.
    f.feeder.feed(u"bb b");
    EXPECT_EQ(f.store.getOpenTagComponent(u"bb", 1), 4);
    f.feeder.feed(u"/b");
    EXPECT_EQ(f.store.getOpenTagComponent(u"bb", 1), 4);
    EXPECT_EQ(f.store.getOpenTagComponent(u"b", 1), StructureStoreW::kNone);

    f.store.reset(&f.errors);
    f.feeder.feed(u"p /bb");
    EXPECT_EQ(f.store.getOpenTagComponent(u"p", 1), 0);
    EXPECT_EQ(f.store.getTagCountEntries(), 1u) << "an end tag of a name never opened makes no range";
}

// Names asked about again are answered from what they were found to be:
// never for another spelling, never past an entry added or a reset.
TEST(StructureStoreW, TagRangesAnswerANameAskedAgainAsItIsNow)
{
    StructureStoreTagRangeClass ranges;
    // Asked before the name exists: an answer of none that was kept past the push would make the
    // next lookup fail.
    EXPECT_EQ(ranges.findEntry(u"div", StructureStoreTagRangeClass::kTerminated), nullptr);
    ranges.pushTagRange(u"div", 3, 0, 0);
    const StructureStoreTagRangeDataClass *div = ranges.findEntry(u"div", StructureStoreTagRangeClass::kTerminated);
    ASSERT_NE(div, nullptr);
    // With a length of 3 just the div of divx is read. dv begins and ends like div but is shorter,
    // and must stay unknown.
    EXPECT_EQ(ranges.findEntry(u"divx", 3), div);
    EXPECT_EQ(ranges.findEntry(u"DIV", 3), div);
    EXPECT_EQ(ranges.findEntry(u"dv", 2), nullptr);

    // The length of 3 makes the zero unit part of the name. kTerminated reads up to the zero and
    // so asks for a, which is a different name, and a name that differs behind the zero is unknown
    // too.
    const std::u16string withZero(u"a\0b", 3);
    ranges.pushTagRange(withZero.c_str(), withZero.size(), 1, 0);
    EXPECT_NE(ranges.findEntry(withZero.c_str(), withZero.size()), nullptr);
    EXPECT_EQ(ranges.findEntry(u"a", StructureStoreTagRangeClass::kTerminated), nullptr);
    EXPECT_EQ(ranges.findEntry(std::u16string(u"a\0c", 3).c_str(), 3), nullptr);

    ranges.reset();
    EXPECT_EQ(ranges.findEntry(u"div", StructureStoreTagRangeClass::kTerminated), nullptr);
    EXPECT_EQ(ranges.findEntry(withZero.c_str(), withZero.size()), nullptr);
}

// The hash of folded names grows as names are met: every name must still be
// found by any spelling through the growths, a name never met must not be,
// and the table stays sorted.
TEST(StructureStoreW, TagRangesFindEveryNameThroughTheHashGrowing)
{
    StructureStoreTagRangeClass ranges;
    auto nameFor = [](int i, bool upper) {
        std::u16string name = u"t" + located::str(StrStoreW(i));
        if (upper)
            name[0] = u'T';
        return name;
    };
    for (int i = 0; i < 300; ++i) {
        // Odd numbers go in with T and are looked up with t, even ones the other way round, so no
        // lookup uses the spelling that was pushed.
        const std::u16string name = nameFor(i, i % 2 == 1);
        ranges.pushTagRange(name.c_str(), name.size(), i, 0);
    }
    ASSERT_EQ(ranges.getCount(), 300u);
    for (int i = 0; i < 300; ++i) {
        const std::u16string other = nameFor(i, i % 2 == 0);
        const StructureStoreTagRangeDataClass *entry = ranges.findEntry(other.c_str(), other.size());
        ASSERT_NE(entry, nullptr) << i;
        // Each name was opened once with its number as the component, so the answer also proves
        // that the entry belongs to this name and not to another.
        EXPECT_EQ(ranges.findOpenComponent(*entry, StructureStoreTagRangeClass::kIncludeLast), i);
    }
    EXPECT_EQ(ranges.findEntry(u"t300", 4), nullptr);
    // A length of 1 asks for t alone, which is no name in the table although t1 is.
    EXPECT_EQ(ranges.findEntry(u"t1", 1), nullptr);
    // Strictly smaller rules out duplicates as well as disorder. The order is that of the text, so
    // t10 stands before t2.
    for (int i = 1; i < 300; ++i)
        EXPECT_LT(compareIgnoreCaseW(ranges.entryAt(i - 1)->name.getString(), ranges.entryAt(i)->name.getString()), 0);
    ranges.reset();
    EXPECT_EQ(ranges.findEntry(u"t7", 2), nullptr);
}

// A memo answers without looking the name up again; it must never answer
// from entries that changed since: a name met after it said "none", a reset,
// or another store.
TEST(StructureStoreW, RememberedTagRangesFollowTheEntriesTheyCameFrom)
{
    FreshStore f;
    StructureTagRangeMemo memo;
    // The memo has now learnt that there is no div. The next feed adds one at index 1, and the
    // same memo has to find it.
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 1), StructureStoreW::kNone);
    f.feeder.feed(u"p div");
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 1), 1);
    // div was opened last, so flags of 0 leave it out even though the memo knows its range.
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 0), StructureStoreW::kNone);
    f.feeder.feed(u"/div");
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 1), StructureStoreW::kNone);
    f.feeder.feed(u"div");
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 1), 3);

    FreshStore other;
    other.feeder.feed(u"div div");
    // The same memo goes to another store and back. The newest open div is at 1 here and at 3 in
    // the first store, so an answer taken from the wrong store would show.
    EXPECT_EQ(other.store.getOpenTagComponent(u"div", memo, 1), 1);
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 1), 3);

    f.store.reset(&f.errors);
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 1), StructureStoreW::kNone);
    // Numbering starts again after the reset, so div is now component 1 and not the 3 from before.
    f.feeder.feed(u"span div");
    EXPECT_EQ(f.store.getOpenTagComponent(u"div", memo, 1), 1);

    // Without an entry the implied head and body still answer, whatever the
    // memo learnt of the name under other flags; other names are not open.
    StructureTagRangeMemo body;
    // Bit 4, set in flags 7, lets the unwritten body answer -1. Asking with 1 before and after
    // shows that neither answer is carried over to a call with other flags.
    EXPECT_EQ(other.store.getOpenTagComponent(u"body", body, 1), StructureStoreW::kNone);
    EXPECT_EQ(other.store.getOpenTagComponent(u"body", body, 7), -1);
    EXPECT_EQ(other.store.getOpenTagComponent(u"body", body, 1), StructureStoreW::kNone);
    FreshStore html;
    html.feeder.feed(u"html");
    StructureTagRangeMemo head;
    StructureTagRangeMemo span;
    EXPECT_EQ(html.store.getOpenTagComponent(u"HEAD", head, 1), StructureStoreW::kNone);
    EXPECT_EQ(html.store.getOpenTagComponent(u"HEAD", head, 5), -1);
    EXPECT_EQ(html.store.getOpenTagComponent(u"span", span, 7), StructureStoreW::kNone);
    html.feeder.feed(u"span");
    // The memo learnt above that span was missing and must now give the new component, which
    // follows html at 0.
    EXPECT_EQ(html.store.getOpenTagComponent(u"span", span, 7), 1);
}
