/*
 * Checks a growable array of int: filling, growth, sorted insertion, removal, copying and reading
 * from a stored stream. Small helpers build an array from a list and turn its counted part into a
 * vector, so one comparison catches a wrong count as well as a wrong value. The stream tests fix
 * the stored form as little-endian 32-bit words: a marker of 1, a count, then the values.
 */
#include "util/IntStoreW.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Compares instead of subtracting, since probe - element could overflow int. A negative result
// places the probe before the element.
int ascending(int probe, int element)
{
    return probe < element ? -1 : probe > element ? 1 : 0;
}

std::vector<int> values(const IntStoreW &s)
{
    return std::vector<int>(s.data(), s.data() + s.getCount());
}

// Capacity comes from one addInt per value, not from the list's size: four values end at capacity
// 6, which the copy test relies on.
IntStoreW storeOf(std::initializer_list<int> v)
{
    IntStoreW s;
    for (int x : v)
        s.addInt(x);
    return s;
}

// The unsigned cast makes the shift of a negative value well defined, and the lowest byte goes
// first whatever the host's byte order: -7 becomes F9 FF FF FF.
std::string le32(int32_t v)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}

// Writing leaves the position at the end, so without the rewind a reader would meet end of file at
// once. The caller closes the stream.
FILE *streamOf(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

}

TEST(IntStoreW, FillConstructorAndCheckedIndex)
{
    IntStoreW s(3, -1);
    EXPECT_EQ(values(s), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(s.getCapacity(), 3u);
    try {
        s[3];
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), u"int &IntStoreW::operator[]: bad index");
    }
    const IntStoreW &view = s;
    EXPECT_THROW(view[0xFFFFFFFFu], Exception);
    s[2] = 8;
    EXPECT_EQ(view[2], 8);
    EXPECT_EQ(IntStoreW(-2, 5).getCount(), 0u);

    s.resizeFill(5, 4);
    EXPECT_EQ(values(s), (std::vector<int>{-1, -1, 8, 4, 4}));
    // A target below the current count changes nothing: asked for 2 with five values held, the
    // array keeps all five.
    s.resizeFill(2, 9);
    EXPECT_EQ(values(s), (std::vector<int>{-1, -1, 8, 4, 4}));
}

TEST(IntStoreW, GrowsInStepsOfThree)
{
    IntStoreW s;
    std::vector<unsigned> capacities;
    for (int i = 0; i < 7; ++i) {
        s.addInt(i);
        capacities.push_back(s.getCapacity());
    }
    // The fourth and seventh adds find the array full at 3 and 6 and add three slots.
    EXPECT_EQ(capacities, (std::vector<unsigned>{3, 3, 3, 6, 6, 6, 9}));
}

TEST(IntStoreW, FailedGrowthLeavesTheArrayUnchanged)
{
    IntStoreW s = storeOf({1, 2});
    try {
        s.jxrealloc(0xFFFFFFFFu);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), u"IntStoreW::jxrealloc(): can't allocate memory");
    }
    EXPECT_EQ(values(s), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.getCapacity(), 3u);
}

TEST(IntStoreW, KeepsItselfSortedWithACompareCallback)
{
    IntStoreW sorted;
    for (int v : {5, 1, 3})
        sorted.addInt(v, ascending);
    EXPECT_EQ(values(sorted), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(values(storeOf({5, 1, 3})), (std::vector<int>{5, 1, 3}));

    // The position is the count of elements smaller than the probe: 4 lands at 2 in {1, 3, 5}, a
    // match such as 3 gives its own index, and 9 gives the count.
    struct { int probe; unsigned position; } cases[] = {{0, 0}, {1, 0}, {3, 1}, {4, 2}, {5, 2}, {9, 3}};
    for (auto c : cases)
        EXPECT_EQ(sorted.findSortedPosition(c.probe, ascending), c.position) << c.probe;
    EXPECT_EQ(sorted.findSortedPosition(0, nullptr), 3u);
    EXPECT_TRUE(sorted.contains(3, ascending));
    EXPECT_FALSE(sorted.contains(4, ascending));
    EXPECT_FALSE(IntStoreW().contains(4, ascending));
    EXPECT_FALSE(sorted.removeIntSorted(4, ascending));
    EXPECT_TRUE(sorted.removeIntSorted(3, ascending));
    EXPECT_EQ(values(sorted), (std::vector<int>{1, 5}));

    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round) {
        IntStoreW s;
        std::vector<int> expected;
        int n = int(random() % 40);
        for (int i = 0; i < n; ++i) {
            // Converted to int before the subtraction, as unsigned arithmetic would wrap 3 - 10 to
            // a huge value.
            int v = int(random() % 20) - 10;
            s.addInt(v, ascending);
            expected.push_back(v);
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(values(s), expected);
        for (int probe = -11; probe <= 10; ++probe)
            ASSERT_EQ(s.contains(probe, ascending), std::binary_search(expected.begin(), expected.end(), probe));
    }
}

TEST(IntStoreW, RemovesByValueAndByIndex)
{
    IntStoreW s = storeOf({2, 1, 2, 2, 3});
    EXPECT_EQ(s.removeAll(2), 3);
    EXPECT_EQ(values(s), (std::vector<int>{1, 3}));
    EXPECT_EQ(s.removeAll(7), 0);

    s = storeOf({4, 5, 4});
    EXPECT_TRUE(s.removeInt(4));
    EXPECT_EQ(values(s), (std::vector<int>{5, 4}));
    EXPECT_FALSE(s.removeInt(6));
    EXPECT_FALSE(s.removeAt(2));
    EXPECT_TRUE(s.removeAt(0));
    EXPECT_EQ(values(s), (std::vector<int>{4}));
    EXPECT_EQ(s.indexOf(4), 0u);
    // A missing value gives the count, 1 here, while the static findInt gives -1.
    EXPECT_EQ(s.indexOf(5), 1u);

    int plain[] = {7, 8, 9};
    EXPECT_EQ(IntStoreW::findInt(plain, 3, 9), 2);
    EXPECT_EQ(IntStoreW::findInt(plain, 2, 9), -1);
    EXPECT_EQ(IntStoreW::findInt(nullptr, 3, 9), -1);
}

TEST(IntStoreW, CopiesAreExactAndMemoryIsGivenBack)
{
    IntStoreW s = storeOf({1, 2, 3, 4});
    ASSERT_EQ(s.getCapacity(), 6u);
    IntStoreW copy(s);
    EXPECT_EQ(copy.getCapacity(), 4u);
    EXPECT_EQ(values(copy), values(s));
    EXPECT_EQ(IntStoreW(IntStoreW()).data(), nullptr);

    IntStoreW small = storeOf({9});
    small = s;
    EXPECT_EQ(values(small), values(s));
    EXPECT_GE(small.getCapacity(), 6u);
    small = small;
    EXPECT_EQ(values(small), values(s));

    s.minimizeMemory();
    EXPECT_EQ(s.getCapacity(), 4u);
    EXPECT_EQ(values(s), (std::vector<int>{1, 2, 3, 4}));
    IntStoreW empty(3, 0);
    empty.clear();
    empty.minimizeMemory();
    EXPECT_EQ(empty.getCapacity(), 0u);
    EXPECT_EQ(empty.data(), nullptr);
}

TEST(IntStoreW, ReadsStoredListsAndRefusesBadCounts)
{
    // Failure has two outcomes for the 42 held beforehand: a bad marker or an absent count leaves
    // it alone, while a failure past the count leaves the array empty.
    struct Case {
        const char *name;
        std::string bytes;
        bool ok;
        std::vector<int> after;
    } cases[] = {
        {"two values", le32(1) + le32(2) + le32(7) + le32(-7), true, {7, -7}},
        {"no values", le32(1) + le32(0), true, {}},
        {"bad marker", le32(2) + le32(1) + le32(5), false, {42}},
        {"short marker", std::string("\x01\x00", 2), false, {42}},
        {"no count", le32(1), false, {42}},
        {"short values", le32(1) + le32(3) + le32(1) + le32(2), false, {}},
        {"negative count", le32(1) + le32(-1) + le32(1), false, {}},
        {"huge count", le32(1) + le32(0x7FFFFFFF) + le32(1) + le32(2), false, {}},
    };
    for (auto &c : cases) {
        IntStoreW s = storeOf({42});
        FILE *f = streamOf(c.bytes);
        EXPECT_EQ(s.readFromFile(f), c.ok) << c.name;
        EXPECT_EQ(values(s), c.after) << c.name;
        EXPECT_LE(s.getCapacity(), 3u) << c.name;
        std::fclose(f);
    }
}

TEST(IntStoreW, AHugeCountOnAPipeAllocatesOnlyForTheDataSent)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string bytes = le32(1) + le32(0x7FFFFFFF) + le32(5) + le32(6);
    ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    // With the write end closed, the reader meets end of file after 16 bytes instead of waiting
    // for more. A pipe has no size to check the count against.
    close(fds[1]);
    FILE *f = fdopen(fds[0], "rb");
    IntStoreW s;
    EXPECT_FALSE(s.readFromFile(f));
    EXPECT_EQ(s.getCount(), 0u);
    EXPECT_LE(s.getCapacity(), 4098u);
    std::fclose(f);
}
