// The value checks' tests run on a real validator: the checker of a readied
// engine, whose messages pass through an observer on their way to the
// engine's printers and message core. The observer records each message as
// it was handed over: the channel, the number (a note's kind), where in the
// value it stands and the texts.
#pragma once

#include "tests/engine/validator/ValidatorTestSupport.h"

#include "engine/interpreter/InterpreterW.h"
#include "engine/validator/StyleEngineLink.h"

#include "StyleTestEngine.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace cssvalues {

struct Seen {
    // 'E' numbered error, 'W' numbered warning, 'V' invalid-value error,
    // 'N' a note through the message core.
    char channel;
    int number; // a note's kind (8, 16, 64)
    int line, column, marked;
    std::u16string t1, t2;
    std::u16string text; // a note's text
    uint32_t messageFlags = 0;
};

class ObservedLink : public StyleCheckerEngine {
public:
    explicit ObservedLink(StyleCheckerEngine &real) : real_(real) {}

    StructureStoreW *cssStructureStore() override { return real_.cssStructureStore(); }
    SymbolValueStoreW *cssSymbols() override { return real_.cssSymbols(); }
    uint32_t cssOptionWord() override { return real_.cssOptionWord(); }
    bool cssMessageLimitReached() override { return real_.cssMessageLimitReached(); }
    void printCssError(int number, const SpecificLocationW &at, const char16_t *t1, const char16_t *t2) override
    {
        record('E', number, &at, t1, t2);
        real_.printCssError(number, at, t1, t2);
    }
    void printCssWarning(int number, const SpecificLocationW &at, const char16_t *t1, const char16_t *t2,
                         bool formControl) override
    {
        record('W', number, &at, t1, t2);
        real_.printCssWarning(number, at, t1, t2, formControl);
    }
    void printCssInvalidValue(const SpecificLocationW &at, const StrStoreW &property) override
    {
        record('V', 0, &at, property.getString(), nullptr);
        real_.printCssInvalidValue(at, property);
    }
    void fileCssNote(int kind, int id, const char16_t *text, const SpecificLocationW *at,
                     uint32_t messageFlags) override
    {
        EXPECT_TRUE(text && *text) << "a note without text";
        record('N', kind, at, nullptr, nullptr);
        seen.back().text = text ? text : u"";
        seen.back().messageFlags = messageFlags;
        real_.fileCssNote(kind, id, text, at, messageFlags);
    }
    void countHackPrefixedProperty() override { real_.countHackPrefixedProperty(); }
    bool isCharsetName(const StrStoreW &name) override { return real_.isCharsetName(name); }
    void addCssLink(const char16_t *link, const char16_t *type) override { real_.addCssLink(link, type); }
    bool cssSkipsTemplateValues() override { return real_.cssSkipsTemplateValues(); }
    bool cssHasServerSideMarker(const char16_t *text) override { return real_.cssHasServerSideMarker(text); }
    int cssCheckFontList(int check, const StringArrayStoreW &names) override
    {
        return real_.cssCheckFontList(check, names);
    }
    void cssAddFontFaceFamily(const StrStoreW &name) override { real_.cssAddFontFaceFamily(name); }

    std::vector<Seen> seen;

private:
    void record(char channel, int number, const SpecificLocationW *at, const char16_t *t1, const char16_t *t2)
    {
        const bool placed = at && at->line > 0;
        seen.push_back({channel, number, placed ? at->line : -1, placed ? at->charLocation : -1,
                        placed ? at->markedLength : -1, t1 ? t1 : u"", t2 ? t2 : u"", u"", 0});
    }

    StyleCheckerEngine &real_;
};

// Declarations are written as the style attribute "property: value" on line
// 1 from column 1; a message is shown as its channel and number, followed,
// when it is placed, by "@" and its index in the value and "+" the marked
// length, and by its texts in brackets: E390@20+3[5px|].
struct ValueCheckTest : ::testing::Test {
    ValueCheckTest()
    {
        EXPECT_EQ(run.initialized, 0);
        // Tables of cases file many errors; the limits would stop the parser.
        ZELSetInteger(run.engine->getPrivateOptionHandle(), ZELCFGMAXERRORS, 100000);
        ZELSetInteger(run.engine->getPrivateOptionHandle(), ZELCFGMAXWARNINGS, 100000);
        checker().engine = &link;
        EXPECT_EQ(checker().bindResultLists(1), 0);
    }

    StyleCheckerW &checker() { return run.engine->styleChecker; }
    SymbolValueStoreW &symbols() { return run.engine->interpreter->getSymbols(); }
    void setModern(bool on) { run.setOption(1022, CSS_MODERN, on); }

    // The declaration, parsed from a style attribute; what parsing files is
    // forgotten.
    StyleObject &declare(const std::u16string &property, const std::u16string &value)
    {
        const std::u16string attribute = property + u": " + value;
        StyleSelectorGroup *group =
            checker().checkStyleAttribute(csstest::located(u"p"), csstest::located(attribute, 1, 1));
        EXPECT_EQ(group->declarations.getCount(), 1u) << csstest::narrow(attribute);
        StyleObject *d = group->declaration(0);
        if (!d)
            throw std::runtime_error("no declaration");
        valueColumn = int(property.size()) + 3;
        link.seen.clear();
        return *d;
    }

    std::string shown(const Seen &s) const
    {
        std::string out(1, s.channel);
        if (s.channel != 'V')
            out += std::to_string(s.number);
        if (s.line > 0)
            out += "@" + std::to_string(s.column - valueColumn) + "+" + std::to_string(s.marked);
        if (s.channel == 'E' || s.channel == 'W')
            out += "[" + csstest::narrow(s.t1) + "|" + csstest::narrow(s.t2) + "]";
        return out;
    }

    // Every message recorded since the declaration was made.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const Seen &s : link.seen)
            out.push_back(shown(s));
        return out;
    }

    // Only the errors, warnings and error or warning notes.
    std::vector<std::string> faults() const
    {
        std::vector<std::string> out;
        for (const Seen &s : link.seen)
            if (s.channel != 'N' || s.number != CSS_NOTE_MESSAGE)
                out.push_back(shown(s));
        return out;
    }

    // The texts of the notes of a kind.
    std::vector<std::u16string> notes(int kind) const
    {
        std::vector<std::u16string> out;
        for (const Seen &s : link.seen)
            if (s.channel == 'N' && s.number == kind)
                out.push_back(s.text);
        return out;
    }

    EngineRun run{true};
    ObservedLink link{run.engine->styleLink};
    int valueColumn = 0;
};

inline std::string join(const std::vector<std::string> &items)
{
    std::string out;
    for (const std::string &item : items)
        out += (out.empty() ? "" : " ") + item;
    return out;
}

} // namespace cssvalues
