// A recording engine for the CSS checker's tests: it keeps every message the
// checker files (numbered ones with the text of the checker's text table),
// owns a structure store and a symbol store, and lets a test set the CSS
// option word. A numbered message without a text fails the test.
#pragma once

#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleMessageTexts.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/SymbolValueStoreW.h"
#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace csstest {

// One entry of the engine's record. Invalid values carry number 0, and entries filed without a
// location have -1 as line, column and marked length.
struct Filed {
    char kind; // 'E' error, 'W' warning, 'M' numbered message, 'N' note, 'V' invalid value (text: the property)
    int number; // the message number; a note's kind (8, 16, 64) or its id
    std::u16string text;
    int line, column, marked;
    // Entries are built from six values, so this default stays unless fileCssNote overwrites it
    // right after the entry is added.
    uint32_t flags = 3; // a note's message flags
};

inline std::string narrow(const std::u16string &s)
{
    std::string out;
    for (char16_t c : s)
        out.push_back(c < 128 ? char(c) : '?');
    return out;
}

// Stands in for the real engine behind the checker. The overrides either append to a record in
// call order or answer from plain members that a test sets beforehand.
class StyleTestEngine : public StyleCheckerEngine {
public:
    StyleTestEngine() : store(&errors) {}

    // With withStore off the checker gets a null store, while the store member itself stays
    // reachable for the test.
    StructureStoreW *cssStructureStore() override { return withStore ? &store : nullptr; }
    SymbolValueStoreW *cssSymbols() override { return &symbols; }
    uint32_t cssOptionWord() override { return optionWord; }
    // A limit of 0 means none. Notes and invalid values count as well: with a limit of 2, one
    // error and one note reach it.
    bool cssMessageLimitReached() override { return limit > 0 && int(filed.size()) >= limit; }

    void printCssError(int number, const SpecificLocationW &at, const char16_t *t1, const char16_t *t2) override
    {
        file('E', number, at, t1, t2);
    }
    void printCssWarning(int number, const SpecificLocationW &at, const char16_t *t1, const char16_t *t2,
                         bool formControl) override
    {
        file('W', number, at, t1, t2);
        lastFormControl = formControl;
    }
    void printCssInvalidValue(const SpecificLocationW &at, const StrStoreW &property) override
    {
        filed.push_back({'V', 0, property.getString() ? property.getString() : u"", at.line, at.charLocation,
                         at.markedLength});
    }
    void fileCssNote(int kind, int id, const char16_t *text, const SpecificLocationW *at,
                     uint32_t messageFlags) override
    {
        EXPECT_TRUE(text && *text) << "a note without text";
        // An id that is not negative wins over the kind. A note of kind 64 with id -1 is therefore
        // found by notes(64), but the same note with id 5 is not.
        filed.push_back({'N', id >= 0 ? id : kind, text ? text : u"", at ? at->line : -1,
                         at ? at->charLocation : -1, at ? at->markedLength : -1});
        filed.back().flags = messageFlags;
    }
    void printCssMessage(int number, const SpecificLocationW &at, const char16_t *t1, const char16_t *t2) override
    {
        file('M', number, at, t1, t2);
    }
    bool isKnownElementName(const char16_t *name) override { return known(elements, name); }
    bool isKnownAttributeName(const char16_t *name) override { return known(attributes, name); }
    void callCssHook(const char16_t *name, ErrorStoreW &hookErrors) override
    {
        // Recorded before the hook is looked at, so the call shows even when a test has set no
        // hook.
        hooksCalled.push_back(name);
        if (hook)
            hook(symbols, hookErrors);
    }
    void reportCssHookFailure(const char16_t *name, const ErrorStoreW &hookErrors) override
    {
        StrStoreW text;
        hookErrors.formatText(text);
        // Filed directly and not through file(), so the text table is not asked for 460. The entry
        // still appears in numbers().
        filed.push_back({'E', 460, std::u16string(name) + u": " + str(text), -1, -1, -1});
    }
    void countHackPrefixedProperty() override { ++hackCount; }
    bool isCharsetName(const StrStoreW &name) override
    {
        return compareIgnoreCaseW(name.getString(), u"utf-8") == 0 ||
               compareIgnoreCaseW(name.getString(), u"iso-8859-1") == 0;
    }
    void addCssLink(const char16_t *link, const char16_t *type) override
    {
        links.push_back(std::u16string(link) + u" | " + type);
    }

    // The numbers of the numbered messages, in filing order.
    std::vector<int> numbers() const
    {
        // Invalid value entries come out as 0, so a comparison of the whole list also shows where
        // they were filed.
        std::vector<int> out;
        for (const Filed &f : filed)
            if (f.kind != 'N')
                out.push_back(f.number);
        return out;
    }
    // The notes of one kind (8, 16, 64).
    std::vector<std::u16string> notes(int kind) const
    {
        std::vector<std::u16string> out;
        for (const Filed &f : filed)
            if (f.kind == 'N' && f.number == kind)
                out.push_back(f.text);
        return out;
    }
    // The pointer reaches into filed, so it must not be used after the test clears the list or a
    // further message makes the vector grow.
    const Filed *first(int number) const
    {
        for (const Filed &f : filed)
            if (f.kind != 'N' && f.number == number)
                return &f;
        return nullptr;
    }

    // Declared before store: the constructor hands its address to store, and members are destroyed
    // in reverse order, so store goes first.
    ErrorStoreW errors;
    StructureStoreW store;
    SymbolValueStoreW symbols;
    bool withStore = true;
    uint32_t optionWord = 0x3fff8001;
    int limit = 0;
    int hackCount = 0;
    bool lastFormControl = false;
    std::vector<Filed> filed;
    std::vector<std::u16string> links;
    // The configuration's element and attribute names (lower case); empty:
    // every name is known.
    std::set<std::u16string> elements, attributes;
    // What the configuration's hook does; hooksCalled names each call.
    std::function<void(SymbolValueStoreW &, ErrorStoreW &)> hook;
    std::vector<std::u16string> hooksCalled;

private:
    // The free str stands after the class and is not yet declared at this point, so the class has
    // its own.
    static std::u16string str(const StrStoreW &s)
    {
        return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
    }
    static bool known(const std::set<std::u16string> &names, const char16_t *name)
    {
        if (names.empty())
            return true;
        // Only the asked name is lowered; an entry with capitals in the set would not match it.
        std::u16string lowered(name);
        for (char16_t &c : lowered)
            c = toLowerW(c);
        return names.count(lowered) > 0;
    }
    // Common end of the error, warning and message overrides: finds the text by its number,
    // composes it with t1 and t2 and records the result with its location.
    void file(char kind, int number, const SpecificLocationW &at, const char16_t *t1, const char16_t *t2)
    {
        const char16_t *text = findStyleMessageText(number);
        EXPECT_NE(text, nullptr) << "message " << number << " has no text";
        StrStoreW composed;
        composeStyleText(composed, text, t1, t2);
        filed.push_back({kind, number, composed.getString(), at.line, at.charLocation, at.markedLength});
    }
};

// A located text whose lines start at column 1 of lines 1, 2, ... (or of
// firstLine on).
inline StrStoreExW located(const std::u16string &text, int firstLine = 1, int firstColumn = 1)
{
    StrStoreExW s;
    size_t start = 0;
    int line = firstLine;
    int column = firstColumn;
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        end = end == std::u16string::npos ? text.size() : end + 1;
        SpecificLocationW at;
        at.line = line;
        at.secondLine = line;
        at.charLocation = column;
        // The second pointer is the last character itself, not one past it. The loop runs only
        // while text is left, so a range has at least one character, and an empty text adds no
        // range.
        s.addLocationRange(text.data() + start, text.data() + end - 1, at);
        start = end;
        ++line;
        // The caller's firstColumn applies to the first line alone.
        column = 1;
    }
    // The checker's readers start from readPos, so the result comes ready to be read from its
    // beginning.
    s.readPos = 0;
    return s;
}

// Copies by the stored length and turns a null string into an empty one, so tests can compare
// results without a null check.
inline std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

// A checker bound to a recording engine.
struct CheckerFixture : ::testing::Test {
    CheckerFixture()
    {
        checker.engine = &engine;
        checker.bindResultLists(1);
    }
    void setModern(bool on)
    {
        // Changes just the CSS_MODERN bits, so other options that a test has set stay as they are.
        engine.optionWord = on ? (engine.optionWord | CSS_MODERN) : (engine.optionWord & ~uint32_t(CSS_MODERN));
    }
    void sheet(const std::u16string &text, int firstLine = 2)
    {
        StrStoreExW s = located(text, firstLine);
        checker.parseStyles(&s, nullptr, STYLE_SHEET);
    }
    StyleSelectorGroup *attribute(const std::u16string &value)
    {
        StrStoreExW element = located(u"p");
        return checker.checkStyleAttribute(element, located(value, 3, 10));
    }
    StyleSelectorGroup *ruleSet(unsigned i)
    {
        // The cast is unchecked: i must be below ruleSetCount() and the entry must be a
        // StyleSelectorGroup.
        return static_cast<StyleSelectorGroup *>(engine.store.ruleSets().getPointer(i));
    }
    unsigned ruleSetCount() { return engine.store.ruleSets().getCount(); }

    // Declared before checker, which keeps its address, so the engine is destroyed after the
    // checker.
    StyleTestEngine engine;
    StyleCheckerW checker;
};

} // namespace csstest
