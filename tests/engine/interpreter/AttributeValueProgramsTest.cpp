// Numbered programs 17, 24, 26, 27, 40, 41 and 44: attribute values of the
// current tag.
#include "ProgramTestSupport.h"

namespace {

// Errors and warnings filed by one run, compared as a pair, so a problem filed under the wrong
// type fails the test as well.
struct Counts {
    int errors = 0;
    int warnings = 0;
    bool operator==(const Counts &) const = default;
};

// GoogleTest finds this operator through the namespace of Counts and prints both numbers when a
// comparison fails.
std::ostream &operator<<(std::ostream &os, const Counts &c)
{
    return os << "(errors " << c.errors << ", warnings " << c.warnings << ")";
}

Counts counts(Programs &p)
{
    Counts c;
    for (const auto &f : p.engine.filed()) {
        // Each comparison adds 0 or 1. Messages of other types, such as comments, are not counted.
        c.errors += f.type == MSGTYPE_ERROR;
        c.warnings += f.type == MSGTYPE_WARNING;
    }
    return c;
}

}

// Program 17 judges each coordinate by itself and then the number of coordinates for the shape, so
// one value can yield two messages.
TEST(AttributeValuePrograms, MapCoordinatesAreCheckedAgainstTheShape)
{
    struct Case {
        const char16_t *coords;
        const char16_t *shape; // null: none
        int docType;
        Counts expected;
    };
    // A circle takes three coordinates, so four are an error; a polygon needs an even number, so
    // five are. Blanks after the commas give only a warning, and the shape's name may be in any
    // letter case. The number is not judged without a shape, or for "default" and the unknown
    // "star". In HTML 4.01 "1.5" and "-2" are one error each, hence 2.
    const Case cases[] = {
        {u"1,2,3,4", nullptr, kHtml401Transitional, {0, 0}},
        {u"1,2,3,4", u"circle", kHtml401Transitional, {1, 0}},
        {u"1, 2, 3", u"CIRCLE", kHtml401Transitional, {0, 1}},
        {u"1,,3", u"circle", kHtml401Transitional, {1, 0}},
        {u"1,2,3,4,5", u"poly", kHtml401Transitional, {1, 0}},
        {u"50%,2,3", u"circle", kHtml401Transitional, {0, 0}},
        {u"1,2,x", u"circle", kHtml401Transitional, {1, 0}},
        {u"1,2", u"default", kHtml401Transitional, {0, 0}},
        {u"1,2", u"star", kHtml401Transitional, {0, 0}},
        // HTML5 coordinates are floating-point numbers.
        {u"1.5,-2,3", u"circle", kHtml5, {0, 0}},
        {u"1.5,-2,3", u"circle", kHtml401Transitional, {2, 0}},
        // A value holding server-side code is not judged.
        {u"!PHP!,1", u"circle", kHtml401Transitional, {0, 0}},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = c.docType;
        // Without a shape the attribute is left out altogether, which is not the same as an
        // attribute written without a value.
        if (c.shape)
            p.engine.setTag(u"area", {{u"shape", c.shape}, {u"coords", c.coords}});
        else
            p.engine.setTag(u"area", {{u"coords", c.coords}});
        p.runs(u"17");
        EXPECT_EQ(counts(p), c.expected) << u8(c.coords) << " " << u8(c.shape);
    }
    // The bad coordinate is reported first and still counts as one: "1,2,x" makes 3, which is odd,
    // so the second message follows.
    Programs p;
    p.engine.setTag(u"area", {{u"shape", u"poly"}, {u"coords", u"1,2,x"}});
    p.runs(u"17");
    EXPECT_EQ(p.texts(), (std::vector<std::string>{
                             "\"x\" in the \"coords\" value is not a coordinate: write a whole number of pixels or a "
                             "percentage.",
                             "The \"coords\" value holds 3 coordinates, but the \"poly\" shape needs an even number."}));
}

// Program 24 goes by the pair of tag and attribute, not by the attribute alone.
TEST(AttributeValuePrograms, SizeAttributesWrittenWithAUnitAreErrors)
{
    struct Case {
        const char16_t *tag;
        Attribute attribute;
        int errors;
    };
    // "5em" is an error in the height of a td but not in its vspace, and "4px" in the cellpadding
    // of a table but not in its height. The tag's letter case does not matter, a percent sign is
    // no unit, and a value with a server-side marker is not judged.
    const Case cases[] = {
        {u"img", {u"width", u"100px"}, 1},
        {u"IMG", {u"vspace", u"2em"}, 1},
        {u"img", {u"width", u"100"}, 0},
        {u"img", {u"width", u"50%"}, 0},
        {u"td", {u"height", u"5em"}, 1},
        {u"td", {u"vspace", u"5em"}, 0},
        {u"table", {u"cellpadding", u"4px"}, 1},
        {u"table", {u"height", u"4px"}, 0},
        {u"frame", {u"marginwidth", u"4px"}, 1},
        {u"img", {u"width", u"!PHP!px"}, 0},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.setTag(c.tag, {c.attribute});
        p.runs(u"24");
        EXPECT_EQ(counts(p).errors, c.errors) << u8(c.tag) << " " << u8(c.attribute.name);
    }
    Programs p;
    p.engine.setTag(u"img", {{u"width", u"100px"}});
    p.runs(u"24");
    EXPECT_EQ(p.texts(), std::vector<std::string>{"The \"width\" value \"100px\" carries the unit \"px\"; this "
                                                  "attribute takes a number of pixels or a percentage without a unit "
                                                  "(use CSS for other units)."});
}

// Program 26 looks for a quote left open, and program 44 for markup inside the value.
TEST(AttributeValuePrograms, TheCurrentAttributesValueIsCheckedForQuotesAndMarkup)
{
    struct Case {
        const char16_t *program;
        const char16_t *value;
        int warnings;
        int errors;
    };
    // A quote after a backslash does not count, so the escaped one in "it\'s" leaves the pair
    // balanced. Markup needs a known element and a closing bracket: "<x>" and "ends in <b" pass,
    // while "< /p >" is found despite its blanks. A stray "<" does not end the search, as "a < b
    // and <b>" shows.
    const Case cases[] = {
        {u"26", u"alert('hi", 0, 1},
        {u"26", u"alert('it\\'s')", 0, 0},
        {u"26", u"say(\"a\")", 0, 0},
        {u"44", u"Use <b>bold</b>", 1, 0},
        {u"44", u"ends in <b", 0, 0},
        {u"44", u"< /p >", 1, 0},
        {u"44", u"<x>", 0, 0},
        {u"44", u"a < b and <b>", 1, 0},
        {u"44", u"<<<b>", 1, 0},
        {u"44", u"<<< b", 0, 0},
    };
    for (const Case &c : cases) {
        Programs p;
        // The last argument makes title the current attribute, although src stands before it in
        // the tag.
        p.setAttributeTag(u"img", {{u"src", u"a.png"}, {u"title", c.value}}, u"title");
        p.runs(c.program, PROGRAM_ATTRIBUTE);
        // A row names warnings before errors, but Counts takes the errors first, so the order is
        // turned round here.
        EXPECT_EQ(counts(p), (Counts{c.errors, c.warnings})) << u8(c.value);
    }
    // Written without a value, the attribute is not examined.
    Programs p;
    p.setAttributeTag(u"img", {{u"title", nullptr}}, u"title");
    p.runs(u"26, 44", PROGRAM_ATTRIBUTE);
    EXPECT_TRUE(p.engine.filed().empty());
}

TEST(AttributeValuePrograms, FormControlNamesThatHideFormPropertiesAreWarned)
{
    struct Case {
        const char16_t *open;
        const char16_t *name;
        int warnings;
    };
    // The form may be any open ancestor, as the p between shows; once it is closed by "/form" the
    // name is harmless. Letter case counts, so "Submit" hides nothing.
    const Case cases[] = {
        {u"body form p", u"submit", 1},
        {u"body form p", u"Submit", 0},
        {u"body form", u"acceptCharset", 1},
        {u"body p", u"submit", 0},
        {u"body form /form", u"submit", 0},
    };
    for (const Case &c : cases) {
        Programs p;
        // The open elements are fed before the input, so that the input is placed inside them when
        // program 27 runs.
        p.engine.feed(c.open);
        p.engine.feed(u"input");
        p.engine.setTag(u"input", {{u"name", c.name}});
        p.runs(u"27");
        EXPECT_EQ(counts(p).warnings, c.warnings) << u8(c.open) << " " << u8(c.name);
    }
}

TEST(AttributeValuePrograms, IdValuesMustBeNames)
{
    struct Case {
        const char16_t *id;
        Counts expected;
    };
    // A leading digit or a blank inside is an error, a leading underscore only a warning. "_9" is
    // an error and not a warning, so what follows the underscore matters too.
    const Case cases[] = {
        {u"1abc", {1, 0}},  {u"_abc", {0, 1}},      {u"__aspx1", {0, 1}}, {u"_9", {1, 0}},
        {u"a:b.c-d_e", {0, 0}}, {u"a b", {1, 0}},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.setTag(u"div", {{u"id", c.id}});
        p.runs(u"40");
        EXPECT_EQ(counts(p), c.expected) << u8(c.id);
    }
}

TEST(AttributeValuePrograms, WidthAndHeightShouldBothBePercentagesOrNeither)
{
    struct Case {
        const char16_t *width;
        const char16_t *height;
        int warnings;
    };
    // Only a mixture is warned about, whichever side has the percentage; "12.5%" shows that a
    // fraction is still read as one.
    for (const Case &c : {Case{u"50%", u"20", 1}, Case{u"20", u"12.5%", 1}, Case{u"50%", u"20%", 0},
                          Case{u"50", u"20", 0}}) {
        Programs p;
        p.engine.setTag(u"img", {{u"src", u"a.png"}, {u"width", c.width}, {u"height", c.height}});
        p.runs(u"41");
        EXPECT_EQ(counts(p).warnings, c.warnings) << u8(c.width) << " " << u8(c.height);
    }
    // With only one of the two attributes there is nothing to compare, and no message of any type
    // may be filed.
    Programs p;
    p.engine.setTag(u"img", {{u"width", u"50%"}});
    p.runs(u"41");
    EXPECT_TRUE(p.engine.filed().empty());
}
