/*
 * Pins down how StrStoreW stores its text: the exact capacity after appending, setting, copying
 * and assigning, the taking over of malloc buffers, the narrow copy behind getStringA(), and
 * records read from a stream. Capacities are compared as numbers, so a change to the growth rule
 * shows up here even when the texts stay right. Two tables of edits start from an empty and from a
 * two-letter string and then look at other objects made beforehand, which reveals writes into
 * shared storage. Stream input is built in memory by le32() and streamOf().
 */
#include "util/StrStoreW.h"

#include "platform/Exception.h"
#include "util/EOutOfMemoryError.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>

namespace {

std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

// The bytes are written by count because records hold 0 bytes. The rewind is needed before reading
// may follow writing on the same stream. The caller closes the stream.
FILE *streamOf(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

// An edit of a string and the text it leaves.
struct EditCase {
    const char *name;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; they reach
    // the helpers above by name.
    void (*edit)(StrStoreW &);
    std::u16string expected;
};

// Lowest byte first, whatever the machine's order. The value is shifted as unsigned, so -1 gives
// four FF bytes.
std::string le32(int32_t v)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}

}

TEST(StrStoreW, GrowsByTheSlackOfTheCurrentLength)
{
    StrStoreW s;
    EXPECT_EQ(s.getCapacity(), 0u);
    s.appendString(std::u16string(40, u'a').c_str());
    // 40 units and a terminator need 41, and 64 more are added as slack. The two-unit append below
    // gets 32 instead.
    EXPECT_EQ(s.getCapacity(), 105u);
    StrStoreW shortAppend;
    shortAppend.appendString(u"ab");
    EXPECT_EQ(shortAppend.getCapacity(), 32u);

    StrStoreW t(0, 102);
    t.appendString(std::u16string(101, u'b').c_str());
    // 101 units and the terminator fill 102 exactly, so nothing grows. One more unit needs 103,
    // and at this length the slack is 200, giving 303.
    EXPECT_EQ(t.getCapacity(), 102u);
    t.appendString(u"c");
    EXPECT_EQ(t.getCapacity(), 303u);
    EXPECT_EQ(t.getStringLength(), 102u);
}

TEST(StrStoreW, SetSizesExactlyAndCutsBigBuffersForShortTexts)
{
    std::u16string big(2000, u'x');
    StrStoreW s;
    s.setString(big.c_str());
    EXPECT_EQ(s.getCapacity(), 2001u);
    StrStoreW keep(s);
    keep.setString(std::u16string(200, u'y').c_str());
    // 200 units leave the 2001 in place, while the 10 units set below cut the buffer to 1024.
    EXPECT_EQ(keep.getCapacity(), 2001u);
    s.setString(u"0123456789");
    EXPECT_EQ(s.getCapacity(), 1024u);
    EXPECT_EQ(str(s), u"0123456789");
}

TEST(StrStoreW, AssignmentReusesTheBuffer)
{
    StrStoreW big(0, 5000);
    StrStoreW ten(u"0123456789");
    big = ten;
    // Unlike setString(), assignment does not cut a big buffer for a short text.
    EXPECT_EQ(big.getCapacity(), 5000u);
    EXPECT_EQ(str(big), u"0123456789");
    // Clearing the target before copying would lose the text here.
    big = big;
    EXPECT_EQ(str(big), u"0123456789");
}

TEST(StrStoreW, CopyConstructionTrimsHalfEmptyBuffers)
{
    StrStoreW a(0, 100);
    a.setString(u"0123456789");
    // 10 units use little of the 100, so the copy gets 10 + 1. With 60 units the copy keeps the
    // capacity of 100, unless the second argument asks for an exact fit of 61.
    EXPECT_EQ(StrStoreW(a).getCapacity(), 11u);
    StrStoreW b(0, 100);
    b.setString(std::u16string(60, u'z').c_str());
    EXPECT_EQ(StrStoreW(b).getCapacity(), 100u);
    EXPECT_EQ(StrStoreW(b, 1u).getCapacity(), 61u);
}

TEST(StrStoreW, UnAllocateOnlyCutsBigBuffers)
{
    StrStoreW s(0, 1024);
    s.setString(u"text");
    // At 1024 the call leaves the text alone. One unit more, and both the text and the excess are
    // gone, so it must not be used where the text is still needed.
    s.unAllocate(5);
    EXPECT_EQ(str(s), u"text");
    StrStoreW t(0, 1025);
    t.appendString(u"text");
    EXPECT_EQ(t.getCapacity(), 1025u);
    t.unAllocate(5);
    EXPECT_EQ(t.getStringLength(), 0u);
    EXPECT_EQ(t.getCapacity(), 1024u);
}

TEST(StrStoreW, CountedAppendsAndTrim)
{
    StrStoreW s;
    const char16_t zeroFirst[] = {0, u'a', u'b', 0};
    // Without a third argument the count is an upper limit and the text ends at the first 0, which
    // here is the first unit.
    s.appendString(zeroFirst, 3);
    EXPECT_EQ(s.getStringLength(), 0u);
    const char16_t trailing[] = {u'a', u'b', 0, 0, 0, 0};
    s.appendString(trailing, 5, true);
    EXPECT_EQ(str(s), u"ab");
    // With false all 3 units are taken, the 0 included, so the length is 2 + 3 = 5 and index 4
    // holds that 0.
    s.appendString(trailing, 3, false);
    EXPECT_EQ(s.getStringLength(), 5u);
    EXPECT_EQ(s.getString()[4], 0);
}

TEST(StrStoreW, AppendsItsOwnTextWhileGrowing)
{
    StrStoreW s(u"abc", 1u);
    // The exact fit leaves no spare room, so the buffer must grow while the source still points
    // into the old one.
    s.appendString(s.getString());
    EXPECT_EQ(str(s), u"abcabc");
    // Both ends belong to the range: units 1 to 3 of "abcabc" are "bca". The source again lies in
    // the buffer being written.
    s.setStringRange(s.getString() + 1, s.getString() + 3);
    EXPECT_EQ(str(s), u"bca");
    s.setStringRange(s.getString(), s.getString() + 1);
    EXPECT_EQ(str(s), u"bc");
}

TEST(StrStoreW, RangeConstructorAndRanges)
{
    const char16_t *text = u"hello";
    // A last unit before the first means an empty range, and nothing is allocated for it.
    StrStoreW empty(text + 1, text, 0);
    EXPECT_EQ(empty.getStringLength(), 0u);
    EXPECT_EQ(empty.getCapacity(), 0u);
    StrStoreW part(text + 1, text + 3, 1);
    EXPECT_EQ(str(part), u"ell");
    EXPECT_EQ(part.getCapacity(), 4u);
    const char16_t withZero[] = {u'a', 0, u'b'};
    // A range also ends at a 0 inside it, so the "b" is not reached.
    StrStoreW cut(withZero, withZero + 2, 0);
    EXPECT_EQ(str(cut), u"a");

    StrStoreW r;
    r.setStringRangeA("abcdef" + 1, "abcdef" + 3);
    EXPECT_EQ(str(r), u"bcd");
    const char *whole = "whole";
    // For narrow text a null last means up to the terminator, whereas the wide version below
    // treats it as an empty range.
    r.setStringRangeA(whole, nullptr);
    EXPECT_EQ(str(r), u"whole");

    // An empty range cuts a big buffer back; a null last counts as before first.
    StrStoreW big(0, 2000);
    big.setStringRange(text + 1, text);
    EXPECT_EQ(big.getCapacity(), 1024u);
    StrStoreW big2(0, 2000);
    big2.appendString(u"x");
    big2.setStringRange(text, nullptr);
    EXPECT_EQ(str(big2), u"");
    EXPECT_EQ(big2.getCapacity(), 1024u);
}

TEST(StrStoreW, ARangeTooLongToHoldRaisesNamingTheConstructor)
{
    // Reserved address space only: the constructor refuses the range before
    // it reads a unit.
    const size_t units = (size_t(1) << 31) + 16;
    // The pages may not be read, so touching a single unit would crash the test. The range holds
    // 2^31 + 16 units, more than an int can count.
    void *space = mmap(nullptr, units * sizeof(char16_t), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (space == MAP_FAILED)
        GTEST_SKIP() << "no address space for the range";
    const auto *first = static_cast<const char16_t *>(space);
    try {
        StrStoreW s(first, first + units - 1, 0);
        ADD_FAILURE() << "no exception";
    } catch (const EOutOfMemoryError &e) {
        EXPECT_EQ(e.message(), u"StrStoreW::StrStoreW(const wchar_t *start, const wchar_t *end, unsigned)");
    }
    // Reached after the expected exception and also when none came, since ADD_FAILURE does not
    // leave the function.
    munmap(space, units * sizeof(char16_t));
}

TEST(StrStoreW, NumbersAndAnsiText)
{
    // The lowest int has no positive counterpart, so it cannot simply be negated before its digits
    // are written.
    EXPECT_EQ(str(StrStoreW(INT_MIN)), u"-2147483648");
    EXPECT_EQ(str(StrStoreW(4294967295u)), u"4294967295");
    StrStoreW a("caf\xE9 \x80");
    EXPECT_EQ(str(a), u"café €");
    const char *first = a.getStringA();
    EXPECT_STREQ(first, "caf\xE9 \x80");
    // The narrow copy is kept, and an unchanged text gives the same pointer again.
    EXPECT_EQ(a.getStringA(), first);
    a.appendString(u"\u4E2D");
    // A character without a place in the code page becomes "?". The text now has 7 units, the same
    // as the one set next.
    EXPECT_STREQ(a.getStringA(), "caf\xE9 \x80?");
    // A kept copy of the same length is no answer for a changed text.
    a.setStringAndStringLength(u"ABCDEFG");
    EXPECT_STREQ(a.getStringA(), "ABCDEFG");
    StrStoreW e;
    EXPECT_STREQ(e.getStringA(), "");
}

TEST(StrStoreW, SetStringLengthCutsAndFills)
{
    StrStoreW s(u"abcdef");
    // The argument counts the terminator, so 4 leaves 3 units; 0 is ignored.
    s.setStringLength(4);
    EXPECT_EQ(str(s), u"abc");
    s.setStringLength(0);
    EXPECT_EQ(str(s), u"abc");
    // A fill character overwrites the whole text, not just the added part.
    s.setStringLength(6, u'-');
    EXPECT_EQ(str(s), u"-----");
    s.setStringLength(100);
    EXPECT_EQ(s.getStringLength(), 99u);
    EXPECT_EQ(s.getCapacity(), 100u);
}

TEST(StrStoreW, AdoptBufferAndExceptionText)
{
    StrStoreW s(u"old");
    // The fourth unit is room for the terminator, which is not set here. From adoptBuffer() on the
    // object owns the block, so the test does not free it.
    auto *heap = static_cast<char16_t *>(std::malloc(4 * sizeof(char16_t)));
    heap[0] = u'n';
    heap[1] = u'e';
    heap[2] = u'w';
    EXPECT_EQ(s.adoptBuffer(heap, 3), 0);
    EXPECT_EQ(str(s), u"new");
    EXPECT_EQ(s.getCapacity(), 4u);
    // A null buffer returns 1 and still empties the string.
    EXPECT_EQ(s.adoptBuffer(nullptr, 0), 1);
    EXPECT_EQ(s.getStringLength(), 0u);

    StrStoreW t(u"*** ");
    t.appendExceptionText(EOutOfMemoryError(u"IntStoreW::minimizeMemory()")).appendString(u". ***");
    EXPECT_EQ(str(t), u"*** EOutOfMemoryError: IntStoreW::minimizeMemory(). ***");
}

TEST(StrStoreW, NoPreAllocAllocatesOnFirstUse)
{
    StrStoreW_NoPreAlloc s;
    EXPECT_EQ(s.getString(), nullptr);
    EXPECT_EQ(s.getStringLength(), 0u);
    // Copying an object that has no buffer must not read through its null pointer.
    StrStoreW copy(s);
    EXPECT_EQ(str(copy), u"");
    s.appendString(u"x");
    EXPECT_EQ(str(s), u"x");
    StrStoreW_NoPreAlloc t;
    t = StrStoreW_NoPreAlloc();
    t.setString(u"");
    // Setting a text, even one without characters, ends the null state.
    EXPECT_NE(t.getString(), nullptr);
}

// Strings without text share one empty text until written: no member may
// write into it (it is read-only, so a write crashes), and a string written
// after it must hold a buffer of its own.
TEST(StrStoreW, EmptyStringsShareNothingOnceWritten)
{
    const EditCase cases[] = {
        {"set empty", [](StrStoreW &s) { s.setString(u""); }, u""},
        {"set", [](StrStoreW &s) { s.setString(u"abc"); }, u"abc"},
        {"append", [](StrStoreW &s) { s.appendString(u"ab"); }, u"ab"},
        {"append repeated", [](StrStoreW &s) { s.appendRepeated(u'z', 3); }, u"zzz"},
        {"range empty", [](StrStoreW &s) { s.setStringRange(u"", u""); }, u""},
        {"range A", [](StrStoreW &s) { s.setStringRangeA("xy", nullptr); }, u"xy"},
        {"reset 0", [](StrStoreW &s) { s.resetWithLength(0); }, u""},
        {"reset 8", [](StrStoreW &s) { s.resetWithLength(8); }, u""},
        {"length", [](StrStoreW &s) { s.setStringLength(3, u'q'); }, u"qq"},
        {"adopt null", [](StrStoreW &s) { s.adoptBuffer(nullptr, 0); }, u""},
        {"minimize", [](StrStoreW &s) { s.minimizeMemory(); }, u""},
        {"unallocate", [](StrStoreW &s) { s.unAllocate(1); }, u""},
        {"decode", [](StrStoreW &s) { s.decodeEntities(); s.decodeUrlEscapes(); s.decodeBackslashEscapes(); }, u""},
        {"edit", [](StrStoreW &s) { s.toLower(); s.trim(); s.collapseSpaces(); s.insertAt(u"k", 0); }, u"k"},
        {"assign empty", [](StrStoreW &s) { s = StrStoreW(u""); }, u""},
        {"assign", [](StrStoreW &s) { s = StrStoreW(u"m"); }, u"m"},
        {"load empty", [](StrStoreW &s) {
             FILE *f = streamOf(le32(2) + le32(0));
             EXPECT_TRUE(s.LoadString2(f, false, true));
             std::fclose(f);
         }, u""},
    };
    for (const EditCase &c : cases) {
        StrStoreW a;
        StrStoreW b;
        // b and copied are not edited; they would show it if the edit of a reached into storage
        // they share.
        StrStoreW copied(b);
        c.edit(a);
        EXPECT_EQ(str(a), c.expected) << c.name;
        EXPECT_EQ(a.getString()[a.getStringLength()], 0) << c.name;
        // Appending after the edit forces a real write, which fails if the edit left a pointing at
        // the shared text while counting it as its own.
        a.appendString(u"!");
        EXPECT_EQ(str(a), c.expected + u"!") << c.name;
        EXPECT_EQ(str(b), u"") << c.name;
        EXPECT_EQ(str(copied), u"") << c.name;
        // A string made only now reads the shared text directly, so damage to it would show here
        // too.
        EXPECT_EQ(StrStoreW().getString()[0], 0) << c.name;
    }
}

// A short text set or copied exactly lives inside the string; every way out
// of that room to the heap must carry the text along, and the byte copy that
// shares the room must not overwrite it.
TEST(StrStoreW, ShortTextsKeptInsideMoveOutIntact)
{
    // In "append self" each call passes the object's current text, so two letters become 4 and
    // then 8, crossing the inner room while the source still lies in it.
    const EditCase cases[] = {
        {"append", [](StrStoreW &s) { s.appendString(u"defgh"); }, u"abdefgh"},
        {"append self", [](StrStoreW &s) { s.appendString(s.getString()); s.appendString(s.getString()); }, u"abababab"},
        {"insert", [](StrStoreW &s) { s.insertAt(u"xyz", 1); }, u"axyzb"},
        {"length", [](StrStoreW &s) { s.setStringLength(8, u'f'); }, u"fffffff"},
        {"range self", [](StrStoreW &s) { s.setStringRange(s.getString() + 1, s.getString() + 1); }, u"b"},
        {"set self", [](StrStoreW &s) { s.setStringAndStringLength(s.getString() + 1, 1); }, u"b"},
        {"ansi", [](StrStoreW &s) { EXPECT_STREQ(s.getStringA(), "ab"); }, u"ab"},
        {"ansi twice", [](StrStoreW &s) {
             const char *first = s.getStringA();
             // Compared before the text changes, because the narrow copy is rebuilt afterwards.
             EXPECT_EQ(s.getStringA(), first);
             s.setString(u"cd");
             EXPECT_STREQ(s.getStringA(), "cd");
         }, u"cd"},
        {"adopt", [](StrStoreW &s) {
             auto *heap = static_cast<char16_t *>(std::malloc(3 * sizeof(char16_t)));
             heap[0] = u'h';
             heap[1] = u'i';
             s.adoptBuffer(heap, 2);
         }, u"hi"},
        {"reset larger", [](StrStoreW &s) { s.resetWithLength(50); s.appendString(u"q"); }, u"q"},
        {"minimize", [](StrStoreW &s) { s.minimizeMemory(); }, u"ab"},
        {"load longer", [](StrStoreW &s) {
             // Five units exceed the inner room of 4, so loading has to move to the heap first.
             FILE *f = streamOf(le32(2) + le32(5) + std::string("v\0w\0x\0y\0z\0", 10));
             EXPECT_TRUE(s.LoadString2(f, false, true));
             std::fclose(f);
         }, u"vwxyz"},
    };
    for (const EditCase &c : cases) {
        StrStoreW s(u"ab", 1u);
        // Two units and a terminator would need 3; 4 is the size of the inner room. If this fails,
        // the edits below would not start from where they are meant to.
        ASSERT_EQ(s.getCapacity(), 4u) << c.name;
        // Made before the edit, so it must keep the old text whatever happens to s.
        StrStoreW copy(s);
        c.edit(s);
        EXPECT_EQ(str(s), c.expected) << c.name;
        EXPECT_EQ(s.getString()[s.getStringLength()], 0) << c.name;
        EXPECT_EQ(str(copy), u"ab") << c.name;
        StrStoreW assigned;
        assigned = s;
        EXPECT_EQ(str(assigned), c.expected) << c.name;
    }
}

TEST(StrStoreW, LoadsStoredStringRecords)
{
    struct Case {
        const char *name;
        std::string bytes;
        bool limit;
        bool ok;
        std::u16string text;
    };
    // A record is a kind, a count and the text: kind 1 has one byte a character, kind 2 two. The
    // count is in characters, so 2 is followed by 4 bytes. With the limit 100001 is refused, and a
    // negative count is refused even without it. "short text" promises 4 units and brings 2.
    const Case cases[] = {
        {"ansi", le32(1) + le32(3) + "ab\xE9", true, true, u"abé"},
        {"utf16", le32(2) + le32(2) + std::string("h\0i\0", 4), true, true, u"hi"},
        {"utf16 empty", le32(2) + le32(0), true, true, u""},
        {"ansi over limit", le32(1) + le32(100001), true, false, u""},
        {"negative ansi", le32(1) + le32(-1), false, false, u""},
        {"utf16 over limit", le32(2) + le32(100001), true, false, u""},
        {"unknown kind", le32(3) + le32(0), true, false, u""},
        {"short text", le32(2) + le32(4) + std::string("h\0i\0", 4), true, false, u""},
        {"short kind", std::string("\x02\x00", 2), true, false, u""},
    };
    for (const auto &c : cases) {
        FILE *f = streamOf(c.bytes);
        StrStoreW s(u"before");
        EXPECT_EQ(s.LoadString2(f, c.limit, true), c.ok) << c.name;
        // After the other failures the text is not checked, so callers should not count on what it
        // holds.
        if (c.ok || std::string(c.name) == "short text") {
            EXPECT_EQ(str(s), c.text) << c.name;
        }
        std::fclose(f);
    }
    FILE *f = streamOf(le32(1) + le32(0));
    StrStoreW_NoPreAlloc n;
    EXPECT_TRUE(n.LoadString2(f, true, true));
    EXPECT_NE(n.getString(), nullptr);
    EXPECT_EQ(n.getStringLength(), 0u);
    std::fclose(f);
    // Without the limit a count is still only as good as the file behind it.
    for (int32_t kind : {1, 2}) {
        // The record claims 2147483631 characters and brings 4 bytes. The capacity of 32
        // afterwards shows that no buffer of the claimed size is kept, and the old text is gone.
        f = streamOf(le32(kind) + le32(INT32_MAX - 16) + "abcd");
        StrStoreW s(u"before");
        EXPECT_FALSE(s.LoadString2(f, false, true)) << kind;
        EXPECT_EQ(str(s), u"") << kind;
        EXPECT_EQ(s.getCapacity(), 32u) << kind;
        std::fclose(f);
    }
    // With false as the last argument no count is stored: the text follows the kind and ends at
    // its 0 byte.
    f = streamOf(le32(1) + std::string("z\0", 2));
    StrStoreW plain;
    EXPECT_TRUE(plain.LoadString2(f, true, false));
    EXPECT_EQ(str(plain), u"z");
    std::fclose(f);
}
