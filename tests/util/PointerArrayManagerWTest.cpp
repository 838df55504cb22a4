/*
 * Tests an array of untyped pointers that works either as a dense list, where the count says how
 * much is used, or as a fixed table of slots, where null gaps are allowed and the count stays 0.
 * Ownership comes from callbacks: a deleter, a separate release deleter and a cloner, and without
 * a deleter the array only borrows its items. The callbacks here work on heap ints and count their
 * calls in two globals. Failures in a callback or an allocation are checked by the marker text
 * they gain on the way out.
 */
#include "util/PointerArrayManagerW.h"

#include "platform/Exception.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Items are ints on the heap; the deleters count what they destroy, and the
// refusing one keeps items holding a negative value.
int destroyed = 0;

bool deleteInt(void *item)
{
    ++destroyed;
    delete static_cast<int *>(item);
    return true;
}

// False tells the array that the item is still alive and has to be accounted for; nothing is
// counted in that case.
bool deleteNonNegative(void *item)
{
    if (*static_cast<int *>(item) < 0)
        return false;
    return deleteInt(item);
}

// Counted apart from destroyed, so a test can tell which of the two deleters ran.
int released = 0;

bool releaseInt(void *item)
{
    ++released;
    delete static_cast<int *>(item);
    return true;
}

// Throws before touching the item, so tests may pair it with pointers to locals.
bool throwingDeleter(void *)
{
    throw Exception(u"deleter failed");
}

int compareInts(const void *probe, const void *item)
{
    // Comparing instead of subtracting keeps the sign right even where a difference would overflow
    // an int.
    int a = *static_cast<const int *>(probe), b = *static_cast<const int *>(item);
    return a < b ? -1 : a > b ? 1 : 0;
}

int throwingCompare(const void *, const void *)
{
    throw Exception(u"compare failed");
}

std::vector<int> values(const PointerArrayManagerW &a)
{
    std::vector<int> v;
    // Walks walkLength() rather than the count, and shows an empty slot as -999 so that gaps are
    // visible in a comparison.
    for (unsigned i = 0; i < a.walkLength(); ++i)
        v.push_back(a.getPointer(i) ? *static_cast<int *>(a.getPointer(i)) : -999);
    return v;
}

void fill(PointerArrayManagerW &a, std::initializer_list<int> items)
{
    for (int v : items)
        a.push(new int(v));
}

// Runs f and gives the message of the Exception it raises. The fallback text makes a missing
// exception fail the comparison; other exception types pass through to the test framework.
std::u16string raisedText(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.message();
    }
    return u"(nothing raised)";
}

class PointerArrayManagerWTest : public ::testing::Test {
protected:
    // The counters are globals shared by the whole fixture, so each test must start them at zero.
    void SetUp() override { destroyed = released = 0; }
};

}

TEST_F(PointerArrayManagerWTest, GrowsByTheStepPlusASizeBonus)
{
    PointerArrayManagerW a;
    for (int i = 0; i < 10; ++i)
        a.push(nullptr);
    EXPECT_EQ(a.getCapacity(), 10u);
    EXPECT_EQ(a.push(nullptr), 10);
    EXPECT_EQ(a.getCapacity(), 20u);

    // With a step of 10, a full array of 100 grows to 110. Above 100 a bonus of 100 is added: 101
    // + 10 + 100 = 211. At 1001 the bonus is 1000 and at 10001 it is 10000, which gives 2011 and
    // 20011.
    struct { unsigned full, grown; } cases[] = {{100, 110}, {101, 211}, {110, 220}, {1001, 2011}, {10001, 20011}};
    for (auto c : cases) {
        PointerArrayManagerW b;
        // A step of 1 makes the first allocation exactly c.full long; the real step is set
        // afterwards, before the growth that is measured.
        b.growthStep = 1;
        b.updateArrayLength(c.full);
        b.growthStep = 10;
        // The address of b is just a handy non-null filler: there is no deleter, and the new slots
        // can be told from used ones by being null.
        while (b.getCount() < b.getCapacity())
            b.push(&b);
        ASSERT_EQ(b.getCapacity(), c.full);
        b.push(&b);
        EXPECT_EQ(b.getCapacity(), c.grown) << c.full;
        for (unsigned i = c.full + 1; i < b.getCapacity(); ++i)
            ASSERT_EQ(b.getPointer(i), nullptr);
    }

    PointerArrayManagerW stepped;
    stepped.growthStep = 512;
    stepped.push(nullptr);
    EXPECT_EQ(stepped.getCapacity(), 512u);
    // Asking for less than the present capacity does not shrink the array.
    stepped.updateArrayLength(300);
    EXPECT_EQ(stepped.getCapacity(), 512u);
}

TEST_F(PointerArrayManagerWTest, FailedGrowthKeepsTheItemsAndRaisesAtTheGrowthSite)
{
    PointerArrayManagerW a(deleteInt);
    // A refused allocation must leave count, capacity and items as they were, so the caller can go
    // on using the array after catching the exception.
    fill(a, {1, 2, 3});
    EXPECT_EQ(raisedText([&] { a.updateArrayLength(0x80000000u); }),
              u"*** An exception occurred (20110411124). EOutOfMemoryError: "
              u"PointerArrayManagerW::updateArrayLength(): failed to allocate memory. ***");
    EXPECT_EQ(a.getCount(), 3u);
    EXPECT_EQ(a.getCapacity(), 10u);
    EXPECT_EQ(values(a), (std::vector<int>{1, 2, 3}));

    int nine = 9;
    // The largest unsigned index would wrap to 0 if one were added, so growth has to fail rather
    // than store. The growth error arrives wrapped in the marker of setPointer, and only this
    // beginning is compared. Since nine is a local and the array deletes its items, it must not
    // end up in a slot.
    std::u16string text = raisedText([&] { a.setPointer(&nine, 0xFFFFFFFFu, true, true, 1); });
    EXPECT_EQ(text.rfind(u"*** An exception occurred (20110411129). Exception: *** An exception occurred (20110411124). ", 0), 0u);
    EXPECT_EQ(values(a), (std::vector<int>{1, 2, 3}));
}

TEST_F(PointerArrayManagerWTest, SetPointerMakesAFixedSlotTable)
{
    PointerArrayManagerW a(deleteInt);
    int *item = new int(50);
    // The fourth argument allows growth and the final 0 makes this a slot table. The count stays
    // 0, so the used length comes from the last filled slot: index 50 gives 51.
    EXPECT_TRUE(a.setPointer(item, 50, false, true, 0));
    EXPECT_TRUE(a.isFixedSlot());
    EXPECT_GE(a.getCapacity(), 51u);
    EXPECT_EQ(a.getCount(), 0u);
    EXPECT_EQ(a.countNonNull(), 1u);
    EXPECT_EQ(a.indexOf(item), 50);
    EXPECT_EQ(a.usedLength(), 51u);
    EXPECT_EQ(a.findEmptySlot(1), 0);
    // Without permission to grow, an index equal to the capacity is refused; reading there gives
    // null instead of failing.
    EXPECT_FALSE(a.setPointer(item, a.getCapacity(), false, false, 0));
    EXPECT_EQ(a.getPointer(a.getCapacity()), nullptr);

    a.setReleaseDeleter(releaseInt);
    // A true third argument disposes of the old item in the slot, here through the release deleter
    // and not the ordinary one.
    EXPECT_TRUE(a.setPointer(new int(51), 50, true, false, 0));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(destroyed, 0);

    PointerArrayManagerW dense;
    EXPECT_FALSE(dense.setPointer(item, 5, false, false, 1));
    EXPECT_FALSE(dense.isFixedSlot());
    EXPECT_FALSE(dense.setPointer(item, 5, false, false, 0));
    EXPECT_TRUE(dense.isFixedSlot());
}

TEST_F(PointerArrayManagerWTest, SortedSearchAnswersTheMatchOrTheInsertionPoint)
{
    PointerArrayManagerW a(deleteInt);
    fill(a, {10, 20, 30});
    // A probe that is missing gets the index where it would be inserted: 25 belongs before 30, so
    // 2, and 35 goes to the end, so 3. findSorted gives -1000000001 for such a probe, a value that
    // cannot be mistaken for an index.
    struct { int probe, position; } cases[] = {{5, 0}, {10, 0}, {20, 1}, {25, 2}, {30, 2}, {35, 3}};
    for (auto c : cases)
        EXPECT_EQ(a.findSortedPosition(&c.probe, compareInts), c.position) << c.probe;
    int absent = 25, present = 30;
    EXPECT_EQ(a.findSorted(&absent, compareInts), -1000000001);
    EXPECT_EQ(a.findSorted(&present, compareInts), 2);
    EXPECT_EQ(a.findSortedPosition(nullptr, compareInts), -1);
    PointerArrayManagerW empty;
    EXPECT_EQ(empty.findSortedPosition(&absent, compareInts), 0);

    // Null is turned away with -1 and takes up no slot.
    EXPECT_EQ(a.addSorted(nullptr, compareInts), -1);
    EXPECT_EQ(a.getCount(), 3u);
    EXPECT_EQ(a.addSorted(new int(15), compareInts), 1);
    EXPECT_EQ(values(a), (std::vector<int>{10, 15, 20, 30}));
}

TEST_F(PointerArrayManagerWTest, AddSortedKeepsRandomInputInOrder)
{
    // The fixed seed repeats the same sequence on each run. Up to 39 values from 0 to 19 make
    // duplicates likely, and some rounds may be empty.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        PointerArrayManagerW a(deleteInt);
        std::vector<int> expected;
        int n = int(random() % 40);
        for (int i = 0; i < n; ++i) {
            int v = int(random() % 20);
            expected.push_back(v);
            a.addSorted(new int(v), compareInts);
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(values(a), expected);
        // The probes -1 and 20 lie just outside the stored range, so misses at both ends are
        // covered.
        for (int probe = -1; probe <= 20; ++probe) {
            int found = a.findSorted(&probe, compareInts);
            bool present = std::binary_search(expected.begin(), expected.end(), probe);
            ASSERT_EQ(found != -1000000001, present);
            if (present) {
                // With duplicates any equal item is a valid answer, so the value at the index is
                // compared and not the index itself.
                ASSERT_EQ(expected[found], probe);
            }
        }
    }
}

TEST_F(PointerArrayManagerWTest, DeletingHonoursADeleterThatRefuses)
{
    PointerArrayManagerW a(deleteNonNegative);
    fill(a, {0, -1, 2, 3, 4});
    // Index 1 holds -1, which the deleter refuses, so the item and the count stay. Index 5 equals
    // the count and is out of range.
    EXPECT_FALSE(a.deleteAt(1, true));
    EXPECT_EQ(a.getCount(), 5u);
    EXPECT_FALSE(a.deleteAt(5, true));
    EXPECT_TRUE(a.deleteAt(0, true));
    EXPECT_EQ(values(a), (std::vector<int>{-1, 2, 3, 4}));
    EXPECT_EQ(a.getPointer(4), nullptr);

    // The first call removes nothing; the second deletes 3 and 4 and answers 2. With the earlier 0
    // that makes three destroyed.
    EXPECT_EQ(a.deleteFrom(2, 2), 0);
    EXPECT_EQ(a.deleteFrom(2, 3), 2);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(values(a), (std::vector<int>{-1, 2}));
    // Here 2 is deleted but -1 is refused: the answer becomes -1 and the refused item stays in the
    // array.
    EXPECT_EQ(a.deleteFrom(0, 3), -1);
    EXPECT_EQ(values(a), (std::vector<int>{-1}));
    // The deleter would never free a negative item, so it is freed by hand. The slot must then be
    // dropped with false, because the deleter would read the freed int.
    delete static_cast<int *>(a.getPointer(0));
    EXPECT_TRUE(a.deleteAt(0, false));
}

TEST_F(PointerArrayManagerWTest, ClearingWithAndWithoutRelease)
{
    PointerArrayManagerW a(deleteInt);
    fill(a, {1, 2, 3});
    // Mode 1 empties the array but keeps its storage for reuse; mode 0 below also gives up the
    // storage and ends the slot table state.
    EXPECT_TRUE(a.clear(false, 1));
    EXPECT_EQ(a.getCount(), 0u);
    EXPECT_EQ(a.getCapacity(), 10u);
    EXPECT_EQ(a.countNonNull(), 0u);
    EXPECT_EQ(destroyed, 3);

    a.setPointer(new int(4), 15, false, true, 0);
    a.setReleaseDeleter(releaseInt);
    EXPECT_TRUE(a.clear(true, 0));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(a.getCapacity(), 0u);
    EXPECT_FALSE(a.isFixedSlot());

    // A local that must never be deleted; its negative value makes the deleter refuse it.
    int kept = -5;
    PointerArrayManagerW refusing(deleteNonNegative);
    refusing.push(&kept);
    refusing.push(new int(6));
    // No release deleter is set, so the ordinary one is asked. Its refusal turns the answer to
    // false, yet the storage is given up all the same.
    EXPECT_FALSE(refusing.clear(true, 0));
    EXPECT_EQ(refusing.getCapacity(), 0u);

    // Mode 1 keeps what the deleter refused, closed up at the front.
    PointerArrayManagerW partly(deleteNonNegative);
    partly.push(new int(1));
    partly.push(&kept);
    partly.push(new int(2));
    EXPECT_TRUE(partly.clear(false, 1));
    EXPECT_EQ(values(partly), (std::vector<int>{-5}));
    partly.clear(false, 0);

    // The same pointer is held twice, which is fine without a deleter: clearing merely forgets it.
    int shared = 3;
    PointerArrayManagerW borrowed;
    borrowed.push(&shared);
    borrowed.push(&shared);
    EXPECT_TRUE(borrowed.clear(false, 1));
    EXPECT_EQ(borrowed.getCount(), 0u);
}

TEST_F(PointerArrayManagerWTest, CopyClonesOrSharesWithoutOwning)
{
    PointerArrayManagerW owner(deleteInt, cloneObject<int>);
    fill(owner, {1, 2, 3});
    {
        PointerArrayManagerW clone;
        // The cloner and deleter come along from the owner, so the copy has its own ints and
        // destroys just those three when the block ends.
        clone = owner;
        EXPECT_EQ(values(clone), (std::vector<int>{1, 2, 3}));
        EXPECT_NE(clone.getPointer(0), owner.getPointer(0));
    }
    EXPECT_EQ(destroyed, 3);

    destroyed = 0;
    // Without a cloner the copy shares the items and gets no deleter; otherwise both arrays would
    // delete the same ints.
    owner.setCloner(nullptr);
    {
        PointerArrayManagerW view;
        view = owner;
        EXPECT_EQ(view.getPointer(1), owner.getPointer(1));
        EXPECT_EQ(view.getDeleter(), nullptr);
        view = view;
        EXPECT_EQ(view.getCount(), 3u);
    }
    EXPECT_EQ(destroyed, 0);
}

TEST_F(PointerArrayManagerWTest, AssignCopiesUpToTheLimitAndCutsTheCount)
{
    PointerArrayManagerW source(deleteInt, cloneObject<int>);
    for (int i = 0; i < 15; ++i)
        source.push(new int(i));
    PointerArrayManagerW target;
    target.assign(source, 5);
    EXPECT_EQ(target.getCount(), 5u);
    EXPECT_EQ(values(target), (std::vector<int>{0, 1, 2, 3, 4}));
    // Slots behind the copied five must be null, so no pointer from the source is left beyond the
    // count.
    for (unsigned i = 5; i < target.getCapacity(); ++i)
        EXPECT_EQ(target.getPointer(i), nullptr);
    target.push(new int(99));
    EXPECT_EQ(target.getCount(), 6u);

    PointerArrayManagerW view;
    source.setCloner(nullptr);
    // A limit above the source's 15 items copies what there is.
    view.assign(source, 100);
    EXPECT_EQ(view.getCount(), 15u);
    EXPECT_EQ(view.getDeleter(), nullptr);
}

TEST_F(PointerArrayManagerWTest, ShrinkingGivesBackSpareSlots)
{
    PointerArrayManagerW a(deleteInt);
    a.updateArrayLength(10);
    EXPECT_EQ(a.shrinkArrayLength(), 1);
    EXPECT_EQ(a.getCapacity(), 0u);
    fill(a, {1, 2, 3});
    int shrunk = 0;
    // A lambda without captures can still use a static, so the local counter is reached through
    // this pointer.
    static int *counter;
    counter = &shrunk;
    // The callback runs once per item, and the capacity then drops from 10 to the 3 in use. A
    // further shrink finds nothing spare and answers 0.
    a.minimizeMemory([](void *) { ++*counter; });
    EXPECT_EQ(shrunk, 3);
    EXPECT_EQ(a.getCapacity(), 3u);
    EXPECT_EQ(values(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.shrinkArrayLength(), 0);

    PointerArrayManagerW fixed;
    // A slot table is not shrunk even when all its slots are null.
    fixed.setPointer(nullptr, 3, false, true, 0);
    EXPECT_EQ(fixed.shrinkArrayLength(), 0);
    EXPECT_EQ(fixed.getCapacity(), 10u);
}

TEST_F(PointerArrayManagerWTest, InsertingMovesLaterItemsAndNeverWritesPastTheCount)
{
    PointerArrayManagerW a(deleteInt);
    fill(a, {1, 3});
    EXPECT_EQ(a.insertAt(new int(2), 1), 1);
    EXPECT_EQ(a.insertAt(new int(0), 0), 0);
    // An index past the end is cut down to the count, so the item is appended, and the answer is
    // the index really used.
    EXPECT_EQ(a.insertAt(new int(4), 1000), 4);
    EXPECT_EQ(values(a), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PointerArrayManagerWTest, CallbackFailuresCarryTheirSiteMarkers)
{
    PointerArrayManagerW a;
    int one = 1;
    a.push(&one);
    // Each level that catches the failure wraps the text again, so the innermost marker stands
    // closest to the original message: 123 inside 128 here, 127 inside 122 for deleteFrom, and 121
    // alone for clear.
    EXPECT_EQ(raisedText([&] { a.findSorted(&one, throwingCompare); }),
              u"*** An exception occurred (20110411128). Exception: "
              u"*** An exception occurred (20110411123). Exception: compare failed. ***. ***");
    a.setDeleter(throwingDeleter);
    EXPECT_EQ(raisedText([&] { a.deleteFrom(0, 3); }),
              u"*** An exception occurred (20110411122). Exception: "
              u"*** An exception occurred (20110411127). Exception: deleter failed. ***. ***");
    EXPECT_EQ(raisedText([&] { a.clear(true, 0); }), u"*** An exception occurred (20110411121). Exception: deleter failed. ***");
    // The destructor must not meet the throwing deleter: an exception that leaves a destructor
    // ends the program.
    a.setDeleter(nullptr);
}
