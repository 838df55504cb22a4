/*
 * Checks the CSS property reference that a message store carries and the explanations built from
 * it. Lookups go by property name without regard to case, and a record supplies the syntax, the
 * shorthand flag and the description that make up the text. The table behind the records is tested
 * row by row for order and totals, and the records must outlive clearing the store.
 */
#include "MsgStoreTestSupport.h"

#include "engine/model/MsgStoreCSSClass.h"
#include "engine/model/MsgStoreCSSRows.h"
#include "platform/TextCase.h"

#include <string>

namespace {

std::string explain(MsgStoreW &store, const char16_t *property)
{
    // The text starts out filled, so an explanation that was appended instead of replacing it
    // would fail the comparison.
    StrStoreW text(u"left over");
    store.explainInvalidCSSValue(text, property, 0x10);
    return u8(text);
}

}

TEST(MsgStoreCSS, ExplainsInvalidValuesWordForWord)
{
    MsgStoreW store;
    // The cases cover the ways a sentence can drop out. background-clip has no CSS2.1 syntax, so
    // it is called a CSS3 property and ends with a remark on CSS2.1. float has no description, and
    // color is not in the reference, so only the opening sentence is left. "Width" finds the
    // record of "width" but is quoted as the caller wrote it. The NOTE for border is part of its
    // description, not a separate note.
    struct Case {
        const char16_t *property;
        const char *text;
    } cases[] = {
        {u"background-clip",
         "The value for the CSS3 \"background-clip\" property is invalid. CSS3 allows this value to be \"[border-box "
         "| padding-box ] [ , [border-box | padding-box ] ]*\". This property determines the background painting "
         "area. This property is not valid in CSS2.1."},
        {u"width",
         "The value for the \"width\" property is invalid. CSS2.1 allows this value to be a length, percentage, or "
         "\"auto\". CSS3 allows the same value as CSS2.1. This property specifies the width of the content area, "
         "padding area or border area (depending on 'box-sizing') of certain boxes."},
        {u"Width",
         "The value for the \"Width\" property is invalid. CSS2.1 allows this value to be a length, percentage, or "
         "\"auto\". CSS3 allows the same value as CSS2.1. This property specifies the width of the content area, "
         "padding area or border area (depending on 'box-sizing') of certain boxes."},
        {u"border",
         "The value for the shorthand \"border\" property is invalid. CSS2.1 allows this value to be "
         "\"<border-width> || <border-style> || 'border-top-color'\". CSS3 allows this value to be \"<border-width> "
         "|| <border-style> || <color>\". This shorthand property sets the width, color, and style for all four "
         "borders of a box. Unlike some other shorthand properties, this one cannot set different values on the "
         "four borders. NOTE: In CSS3, <color> includes \"transparent\"."},
        {u"float",
         "The value for the \"float\" property is invalid. CSS2.1 allows this value to be \"left\", \"right\", or "
         "\"none\". CSS3 allows this value to be \"left\", \"right\", \"none\", or <page-floats>."},
        {u"color", "The value for the \"color\" property is invalid."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(explain(store, c.property), c.text);
    }
}

TEST(MsgStoreCSS, LevelPrefixFollowsCss21SyntaxAndShorthandFlag)
{
    MsgStoreW store;
    struct Case {
        const char16_t *property;
        const char16_t *prefix;
    } cases[] = {
        {u"columns", u"CSS3 shorthand "}, {u"column-gap", u"CSS3 "}, {u"BORDER-TOP", u"shorthand "},
        {u"font", nullptr},               {u"margin", nullptr},      {u"nothing", nullptr},
    };
    for (const Case &c : cases) {
        const char16_t *prefix = store.cssPropertyLevelPrefix(c.property);
        // A std::u16string cannot be built from a null pointer, so both sides replace null by the
        // same placeholder.
        EXPECT_EQ(std::u16string(prefix ? prefix : u"(none)"), std::u16string(c.prefix ? c.prefix : u"(none)"))
            << utf16ToUtf8(c.property);
    }
    EXPECT_EQ(store.findCSSProperty(nullptr), nullptr);
}

TEST(MsgStoreCSS, ReferenceHoldsTheListedRowsInOrder)
{
    // The row count and the totals below describe the table as it stands. Adding or removing a row
    // means updating them.
    ASSERT_EQ(kMsgStoreCSSRowCount, 108u);
    MsgStoreW store;
    int shorthands = 0, withoutCss21 = 0, withoutDescription = 0, withNote = 0;
    for (size_t i = 0; i < kMsgStoreCSSRowCount; ++i) {
        const MsgStoreCSSRow &row = kMsgStoreCSSRows[i];
        SCOPED_TRACE(utf16ToUtf8(row.name));
        // The comparison is strict and ignores case, so it rejects rows out of order as well as
        // two names that differ only in case.
        if (i > 0) {
            EXPECT_LT(compareIgnoreCaseW(kMsgStoreCSSRows[i - 1].name, row.name), 0);
        }
        const MsgStoreCSSClass *record = store.findCSSProperty(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->css3Syntax.getStringLength() == 0);
        shorthands += record->isShorthand();
        // A property missing from CSS2.1 is marked by the literal syntax "(invalid)" and not by an
        // empty string.
        withoutCss21 += std::u16string(record->css21Syntax.getString()) == u"(invalid)";
        withoutDescription += !record->description;
        withNote += record->note != nullptr;
    }
    EXPECT_EQ(shorthands, 10);
    EXPECT_EQ(withoutCss21, 50);
    EXPECT_EQ(withoutDescription, 30);
    EXPECT_EQ(withNote, 1);
    ASSERT_NE(store.findCSSProperty(u"font")->note, nullptr);
    // The note is kept but never part of an explanation.
    EXPECT_EQ(explain(store, u"font").find("NOTE"), std::string::npos);
}

TEST(MsgStoreCSS, ReferenceSurvivesClearAndShrinking)
{
    MsgStoreW store;
    const MsgStoreCSSClass *width = store.findCSSProperty(u"width");
    store.clear();
    store.minimizeMemory();
    // The pointer itself is compared: a record fetched before the store was cleared and shrunk
    // must still be the one that is found.
    EXPECT_EQ(store.findCSSProperty(u"WIDTH"), width);
    EXPECT_EQ(explain(store, u"margin"),
              "The value for the \"margin\" property is invalid. CSS2.1 allows this value to be \"[ <length> | "
              "<percentage> | auto ]{1,4}\". CSS3 allows the same value as CSS2.1.");
}
