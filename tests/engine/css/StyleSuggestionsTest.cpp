/*
 * Runs the property name suggester on misspelled, shortened and non-CSS names and compares what it
 * writes into the caller's string. The first test walks a table of names, some with a declaration
 * whose value decides the answer. The second hands over a value and a prefix that the special
 * steps must turn down, so that another name has to come back.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

using PropertySuggestionTest = CheckerFixture;

struct SuggestionCase {
    const char16_t *name;
    const char16_t *value; // null: no declaration
    const char16_t *suggestion; // null: anything but the name itself
};

TEST_F(PropertySuggestionTest, EachStepSuggestsItsName)
{
    const SuggestionCase cases[] = {
        {u"bgcolor", nullptr, u"background-color"},
        {u"align", nullptr, u"\"float\" or \"text-align\""},
        {u"Font-Colour", nullptr, u"color"},
        {u"border-radious", nullptr, u"border-radius"},
        {u"weight", u"bold", u"font-weight"},
        {u"weight", u"700", u"font-weight"},
        {u"mozborder-radius", nullptr, u"-moz-border-radius"},
        {u"webkitbox-shadow", nullptr, u"-webkit-box-shadow"},
        {u"backround-colr", nullptr, u"background-color"},
        {u"text", nullptr, nullptr},
    };
    for (const SuggestionCase &c : cases) {
        StyleObject d;
        if (c.value)
            d.value = located(c.value);
        StrStoreW suggestion;
        // A row without a value passes a null declaration; weight leads to font-weight here with
        // bold as well as with 700.
        checker.suggestPropertyName(suggestion, c.name, c.value ? &d : nullptr);
        if (c.suggestion) {
            EXPECT_EQ(str(suggestion), c.suggestion) << narrow(c.name);
        } else {
            EXPECT_NE(str(suggestion), c.name) << narrow(c.name);
        }
    }
}

TEST_F(PropertySuggestionTest, StepsThatDoNotFitLeaveTheSearchToSimilarity)
{
    StyleObject normal;
    normal.value = located(u"normal");
    StrStoreW suggestion;
    checker.suggestPropertyName(suggestion, u"weight", &normal);
    // The same name gives font-weight for bold, so the value has to be looked at, not just the
    // name.
    EXPECT_NE(str(suggestion), u"font-weight");
    checker.suggestPropertyName(suggestion, u"moz-border-radius", nullptr);
    // Here only the hyphen in front of moz is absent, unlike mozborder-radius in the table, which
    // also lacks the one after it.
    EXPECT_EQ(str(suggestion).find(u"-moz-"), std::u16string::npos);
    EXPECT_FALSE(str(suggestion).empty());
}

} // namespace
