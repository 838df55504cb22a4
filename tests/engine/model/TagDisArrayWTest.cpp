/*
 * Checks the records that hold a dissected tag's attributes, and the array that makes, reuses and
 * searches them. The attribute() helper fills a record, and value() gives its text a written
 * position, so that tests can trace decoded characters back to their columns. Decoding results and
 * marker tests are cached on the record, so several tests repeat a call or set a new value to see
 * the cache kept or dropped. A fake engine, attached through resetForDocument(), supplies the
 * document state the records ask for.
 */
#include "engine/model/TagDisArrayW.h"

#include "engine/model/TagDisEngineW.h"
#include "tests/util/LocatedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests set collapsed and docType directly, then read back how the engine was asked. The recording
// fields are mutable because the overrides are const.
class FakeEngine : public TagDisEngineW {
public:
    int collapsedBlockCount() const override { return collapsed; }
    bool hasServerSideMarker(const StrStoreW &text, int mode) const override
    {
        ++markerTests;
        lastMode = mode;
        return located::str(text).find(u"!ASP!") != std::u16string::npos;
    }
    int docTypeFlags() const override { return docType; }

    int collapsed = 0;
    int docType = 0;
    mutable int markerTests = 0;
    mutable int lastMode = 0;
};

// The column defaults to 10, so a written character's expected column is 10 plus its offset in the
// text.
StrStoreExW value(const char16_t *text, int column = 10)
{
    StrStoreExW s;
    located::addRange(s, text, 3, column);
    return s;
}

// An attribute record as the dissection leaves it.
TagDisClassW *attribute(TagDisArrayW &tags, int index, const char16_t *name, const char16_t *written)
{
    // The array hands out the same record again for the same index, so reset() comes first to
    // clear the state of earlier use. A null written text means an attribute without a value,
    // which differs from an empty one.
    TagDisClassW *r = tags.record(index);
    r->reset();
    r->setString(name);
    if (written) {
        r->hasValue = true;
        r->setValue(value(written));
    }
    // The count only grows here: index 2 on an empty array makes it 3. A test that wants stale
    // records beyond the count lowers it afterwards.
    if (index >= tags.recordCount)
        tags.recordCount = index + 1;
    return r;
}

}

TEST(TagDisArrayW, RecordsAreMadeForEmptySlotsAndKept)
{
    FakeEngine engine;
    TagDisArrayW tags;
    tags.resetForDocument(&engine);
    // Asking for index 3 extends the array to four slots but fills only that one. storedRecord()
    // looks without making, so slot 1 still reads as null.
    TagDisClassW *third = tags.record(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(tags.getLastMade(), third);
    EXPECT_EQ(third->getOwner(), &engine);
    EXPECT_EQ(tags.getCount(), 4u);
    EXPECT_EQ(tags.storedRecord(1), nullptr);
    EXPECT_EQ(tags.record(3), third);
    TagDisClassW *first = tags.record(1);
    EXPECT_NE(first, third);
    EXPECT_EQ(tags.record(1), first);
    EXPECT_EQ(tags.record(-1), nullptr);
    // -1 means that the marker test has not run yet, as opposed to a cached 0 for "no marker".
    EXPECT_EQ(third->getServerMarkerCache(), -1);
    EXPECT_EQ(third->attributeMessage, 85);
    EXPECT_EQ(third->valueMessage, 86);

    // A new document keeps the records, under the new owner.
    FakeEngine next;
    tags.recordCount = 3;
    tags.flags = TagDisArrayW::kNameHasColon;
    tags.resetForDocument(&next);
    EXPECT_EQ(tags.recordCount, 0);
    EXPECT_EQ(tags.flags, 0u);
    EXPECT_EQ(tags.record(3), third);
    EXPECT_EQ(third->getOwner(), &next);
}

TEST(TagDisArrayW, NamesAreFoundIgnoringCaseBelowTheRecordCount)
{
    TagDisArrayW tags;
    attribute(tags, 0, u"style", nullptr);
    attribute(tags, 1, u"Class", u"a");
    attribute(tags, 2, u"STYLE", u"color: red");
    // A stale record beyond the count is not the current tag's.
    attribute(tags, 3, u"id", u"x");
    tags.recordCount = 3;
    EXPECT_EQ(tags.findTagDisByName(u"style", 0), 0);
    // The second argument is the index where the search starts: from 1 it passes "style" at 0 and
    // finds "STYLE" at 2.
    EXPECT_EQ(tags.findTagDisByName(u"style", 1), 2);
    EXPECT_EQ(findStringNoCase(tags, u"class", 1), 1);
    EXPECT_EQ(tags.findTagDisByName(u"styl", 1), -1);
    EXPECT_EQ(tags.findTagDisByName(u"id", 1), -1);
    EXPECT_EQ(tags.findTagDisByName(nullptr, 0), -1);
}

TEST(TagDisClassW, ValuesKeepTheWrittenTextAndDecodeReferences)
{
    TagDisArrayW tags;
    TagDisClassW *r = attribute(tags, 1, u"title", u"x&amp;y");
    EXPECT_EQ(located::str(r->getValueText()), u"x&y");
    EXPECT_EQ(r->getDecodeResult(), 0);
    EXPECT_EQ(located::str(r->getWrittenValue()), u"x&amp;y");
    // The decoded value keeps where each character was written: "y" follows
    // the five characters of the reference.
    const StrStoreExW &decoded = r->decodedValue();
    EXPECT_NE(&decoded, &r->getWrittenValue());
    EXPECT_EQ(located::str(decoded), u"x&y");
    EXPECT_EQ(located::whereOf(decoded, 2).column, 16);
    EXPECT_EQ(located::whereOf(decoded, 1).marked, 4);
    // A second call returns the same object, so the decoded value is built once and kept until the
    // value changes.
    EXPECT_EQ(&r->decodedValue(), &decoded);

    // An "&" that starts no reference is counted and located.
    r->setValue(value(u"a & b"));
    EXPECT_EQ(located::str(r->getValueText()), u"a & b");
    // The result counts each "&" that starts no reference. The text starts at column 10 and the
    // "&" has offset 2, hence location 12.
    EXPECT_EQ(r->getDecodeResult(), 1);
    ASSERT_NE(r->getReferences(), nullptr);
    ASSERT_EQ(r->getReferences()->getCount(), 1u);
    EXPECT_EQ(static_cast<const SpecificLocationW *>(r->getReferences()->getPointer(0))->charLocation, 12);
    // Nothing decoded: the written value itself, without a cache.
    EXPECT_EQ(&r->decodedValue(), &r->getWrittenValue());

    r->setValue(value(u"plain"));
    // A new value empties the list of located references, so the one from "a & b" does not linger.
    EXPECT_EQ(r->getReferences()->getCount(), 0u);
    EXPECT_EQ(&r->decodedValue(), &r->getWrittenValue());
}

TEST(TagDisClassW, KeepingTheWrittenValueStopsDecoding)
{
    TagDisArrayW tags;
    TagDisClassW *r = attribute(tags, 1, u"href", u"?a=1&amp;b=2");
    // With the bit on, decoding is skipped, and the decoded value is the written object itself.
    EXPECT_EQ(r->setFlags(TagDisClassW::kKeepWritten, true), 1);
    EXPECT_EQ(located::str(r->getValueText()), u"?a=1&amp;b=2");
    EXPECT_EQ(r->getDecodeResult(), 0);
    EXPECT_EQ(&r->decodedValue(), &r->getWrittenValue());
    // A value set while the bit is on is taken as written.
    r->setValue(value(u"&lt;"));
    EXPECT_EQ(located::str(r->getValueText()), u"&lt;");

    r->setValue(value(u"&lt; & &"));
    // Turning the bit off decodes the value already held, and the result is that decoding's count:
    // 2 for the two bare "&".
    EXPECT_EQ(r->setFlags(TagDisClassW::kKeepWritten, false), 2);
    EXPECT_EQ(located::str(r->getValueText()), u"< & &");
    EXPECT_EQ(r->getDecodeResult(), 2);
    EXPECT_EQ(located::str(r->decodedValue()), u"< & &");

    EXPECT_EQ(r->setFlags(TagDisClassW::kNoCaseRule | TagDisClassW::kColonIgnored, true), 0xC);
    EXPECT_EQ(r->getFlagWord(), 0xCu);
    // For these bits the result is the mask passed in, 8, while the flag word keeps the remaining
    // 4.
    EXPECT_EQ(r->setFlags(TagDisClassW::kColonIgnored, false), 0x8);
    EXPECT_EQ(r->getFlagWord(), 0x4u);
    EXPECT_EQ(located::str(r->getValueText()), u"< & &");

    r->reset();
    EXPECT_EQ(r->getFlagWord(), 0u);
    EXPECT_EQ(r->getDecodeResult(), 0);
}

TEST(TagDisClassW, ServerSideMarkersCountOnlyWhenCodeWasCollapsed)
{
    FakeEngine engine;
    TagDisArrayW tags;
    tags.resetForDocument(&engine);

    TagDisClassW *bare = attribute(tags, 1, u"checked", nullptr);
    // Without a value there is nothing to test, so the cache stays at -1.
    EXPECT_FALSE(bare->hasServerSideMarker());
    EXPECT_EQ(bare->getServerMarkerCache(), -1);

    TagDisClassW *r = attribute(tags, 2, u"value", u"!ASP!");
    // The text does contain the marker, but no block was collapsed, so the answer is false and is
    // cached as 0.
    EXPECT_FALSE(r->hasServerSideMarker());
    EXPECT_EQ(r->getServerMarkerCache(), 0);
    EXPECT_FALSE(r->accepted);

    engine.collapsed = 1;
    // reset() drops the cached 0, without which the new engine state would go unnoticed. The value
    // text survives it, as the marker is found next.
    r->reset();
    r->hasValue = true;
    EXPECT_TRUE(r->hasServerSideMarker());
    EXPECT_TRUE(r->accepted);
    EXPECT_EQ(engine.lastMode, 1);
    // The count must not rise on the second call, which is answered from the cache.
    const int tests = engine.markerTests;
    EXPECT_TRUE(r->hasServerSideMarker());
    EXPECT_EQ(engine.markerTests, tests);

    TagDisClassW *other = attribute(tags, 3, u"value", u"plain");
    EXPECT_FALSE(other->hasServerSideMarker());
    EXPECT_FALSE(other->accepted);
}

TEST(TagDisArrayW, BooleanAttributeFormDependsOnTheDocumentKind)
{
    // A bare name passes only outside XHTML, while an empty value passes in both. Otherwise the
    // decoded value must equal the name, ignoring case: "&#99;hecked" decodes to "checked", but
    // the shorter "checke" fails.
    struct Case {
        bool xhtml;
        const char16_t *name;
        const char16_t *written; // null: no value
        bool expected;
    } cases[] = {
        {false, u"checked", nullptr, true},   {true, u"checked", nullptr, false},
        {false, u"checked", u"", true},        {true, u"checked", u"", true},
        {true, u"checked", u"CHECKED", true},  {false, u"checked", u"yes", false},
        {true, u"checked", u"checke", false},  {true, u"checked", u"&#99;hecked", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FakeEngine engine;
        engine.docType = c.xhtml ? 0x20 | 0x1 : 0x1;
        TagDisArrayW tags;
        tags.resetForDocument(&engine);
        attribute(tags, 0, u"input", nullptr);
        attribute(tags, 1, c.name, c.written);
        EXPECT_EQ(tags.isBooleanAttributeForm(1), c.expected);
    }
    TagDisArrayW tags;
    attribute(tags, 1, u"checked", nullptr);
    // Without an engine the array treats the document as not XHTML, so the bare form is accepted.
    // Index 2 lies past the count and -1 below it, so both give false.
    EXPECT_TRUE(tags.isBooleanAttributeForm(1));
    EXPECT_FALSE(tags.isBooleanAttributeForm(2));
    EXPECT_FALSE(tags.isBooleanAttributeForm(-1));
}
