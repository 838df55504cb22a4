/*
 * Checks that a tag's style attribute is handed to the CSS checker and that the parsed rule set is
 * kept on the tag's records. The fixture builds the two records by hand, and setTagDisStyleSsg()
 * asks their owner for the checker, which may be null. A result already stored in styleGroup must
 * prevent a second parse.
 */
#include "tests/engine/css/StyleTestEngine.h"

#include "engine/model/TagDisArrayW.h"
#include "engine/model/TagDisEngineW.h"
#include "engine/validator/TagStyleAttribute.h"

using namespace csstest;

namespace {

// Owner reduced to what the records need; the tests choose the checker it hands out, null by
// default.
class TagOwner : public TagDisEngineW {
public:
    int collapsedBlockCount() const override { return 0; }
    bool hasServerSideMarker(const StrStoreW &, int) const override { return false; }
    int docTypeFlags() const override { return 0; }
    StyleCheckerW *tagStyleChecker() override { return checker; }
    StyleCheckerW *checker = nullptr;
};

struct TagStyleAttributeTest : CheckerFixture {
    void tag(const char16_t *name, const char16_t *attribute, const char16_t *value)
    {
        tags.resetForDocument(&owner);
        static_cast<StrStoreExW &>(*tags.createNewTagDis(0)) = located(name);
        TagDisClassW *record = tags.createNewTagDis(1);
        static_cast<StrStoreExW &>(*record) = located(attribute);
        record->setValue(located(value, 1, 12));
        record->hasValue = true;
        tags.recordCount = 2;
    }
    TagOwner owner;
    TagDisArrayW tags;
};

TEST_F(TagStyleAttributeTest, TheStyleAttributeIsParsedOncePerTag)
{
    owner.checker = &checker;
    tag(u"div", u"STYLE", u"color: red; margin: 0");
    setTagDisStyleSsg(tags);
    ASSERT_NE(tags.styleGroup, nullptr);
    EXPECT_EQ(str(*tags.styleGroup->elementName), u"div");
    // The index counts from 0, so 1 is the second declaration.
    EXPECT_EQ(tags.styleGroup->findDeclaration(u"margin"), 1);
    // A second call must add neither a rule set nor declarations.
    setTagDisStyleSsg(tags);
    EXPECT_EQ(ruleSetCount(), 1u);
    EXPECT_EQ(engine.store.styleDeclarations().getCount(), 2u);
}

TEST_F(TagStyleAttributeTest, NothingHappensWithoutCheckerOrStyleAttribute)
{
    // The value lacks its colon, yet without a checker it is not even parsed.
    tag(u"div", u"style", u"color red");
    setTagDisStyleSsg(tags);
    EXPECT_EQ(tags.styleGroup, nullptr);
    owner.checker = &checker;
    tag(u"div", u"class", u"x");
    setTagDisStyleSsg(tags);
    EXPECT_EQ(tags.styleGroup, nullptr);
    EXPECT_EQ(ruleSetCount(), 0u);
}

} // namespace
