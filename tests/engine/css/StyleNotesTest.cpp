/*
 * Calls the note and font checks directly with hand-made tokens, without parsing a sheet. Whether
 * a note has been filed is remembered in the engine's symbols, not in the declaration or the
 * token, so clearing the symbols starts a new document. Messages take their place from the
 * position stored in the token.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

using StyleNoteTest = CheckerFixture;

// Eight calls give four notes: the three column properties share one, both border-image properties
// share one, word-break has its own, and the second text-justify is silent.
TEST_F(StyleNoteTest, Css3PropertyFamiliesShareOneNote)
{
    for (const char16_t *property : {u"column-count", u"column-gap", u"columns", u"text-justify", u"word-break",
                                     u"text-justify", u"border-image-slice", u"border-image"}) {
        // A new object in each round shows that the memory of a filed note does not sit in the
        // declaration.
        StyleObject d;
        d.property = located(property);
        checker.noteCss3Property(d);
    }
    const std::vector<std::u16string> notes = engine.notes(CSS_NOTE_MESSAGE);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_NE(notes[1].find(u"\"text-justify\""), std::u16string::npos);
    EXPECT_TRUE(engine.symbols.findSymbol(u"css3columndashstarmsg", nullptr, nullptr));
    EXPECT_TRUE(engine.symbols.findSymbol(u"css3word-breakmsg", nullptr, nullptr));
}

struct FontCase {
    const char16_t *text;
    bool quoted;
    int kind;
    unsigned flags;
    bool modern;
    std::vector<int> numbers;
};

// The mode matters for "-apple-system": 440 under the older rules, nothing in current CSS.
TEST_F(StyleNoteTest, FontTokensAreChecked)
{
    const FontCase cases[] = {
        {u"Arial, Helvetica", true, 1, 0, false, {447}},
        {u"Serif", true, 1, 0, false, {130}},
        {u"Times New Roman", true, 1, 0, false, {}},
        {u"3dfont", false, 1, 0, false, {440}},
        {u"-apple-system", false, 1, 0, false, {440}},
        {u"-apple-system", false, 1, 0, true, {}},
        {u"Ariel Black", true, 1, 1, false, {121}},
        {u"Arielle", true, 1, 1, false, {}},
        {u"bigger", false, 2, 0, false, {448}},
        {u"larger", false, 2, 0, false, {}},
        {u" a", true, 3, 0, false, {457}},
        {u"a", true, 3, 0, false, {}},
    };
    for (const FontCase &c : cases) {
        setModern(c.modern);
        engine.filed.clear();
        StrStoreExW token = located(c.text, 7, 4);
        // The check learns from userFlags that the token was quoted; the token text itself holds
        // no quotes.
        token.userFlags = c.quoted ? 5 : 0;
        checker.checkFontToken(token, c.kind, c.flags);
        EXPECT_EQ(engine.numbers(), c.numbers) << narrow(c.text);
        // Rows that expect no message leave filed empty, so there is no first entry to read.
        if (!c.numbers.empty()) {
            EXPECT_EQ(engine.filed[0].line, 7) << narrow(c.text);
            EXPECT_EQ(engine.filed[0].column, 4) << narrow(c.text);
        }
    }
    StrStoreExW spaced = located(u" a");
    spaced.userFlags = 5;
    engine.filed.clear();
    checker.checkFontToken(spaced, 3, 0);
    // The leading space must survive into the message, as it is the very thing reported.
    EXPECT_NE(engine.filed[0].text.find(u"\" a\""), std::u16string::npos);
}

TEST_F(StyleNoteTest, TheTemplateLayoutNoteIsAWarningOncePerDocument)
{
    StrStoreExW value = located(u"@");
    checker.noteTemplateLayout(&value);
    checker.noteTemplateLayout(&value);
    EXPECT_EQ(engine.notes(CSS_NOTE_WARNING).size(), 1u);
    engine.symbols.clearSymbols(true, 0);
    checker.noteTemplateLayout(&value);
    // filed was not emptied, so the count is the first note plus the one allowed again by clearing
    // the symbols.
    EXPECT_EQ(engine.notes(CSS_NOTE_WARNING).size(), 2u);
}

} // namespace
