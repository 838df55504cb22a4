// The CSS checker's rule-set model: a rule set (StyleSelectorGroup) holds its
// selectors (StyleSelector), each selector its compound selectors
// (StyleSelectorSimple) with their parts, and the rule set points at its
// declarations (StyleObject). CSSToken is the located token the readers hand
// out.
//
// Ownership: the result's structure store owns every rule set and every
// declaration of a document (its two CSS lists free them, with the item
// operations at the end of this file); a rule set owns its selectors, a
// selector its compounds, a compound its parts and nested compounds. A rule
// set only points at its declarations.
#pragma once

#include "util/PointerArrayManagerW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

#include <cstdint>
#include <memory>

class StyleSelector;
class StyleSelectorGroup;

// A located token with the reader's bookkeeping: the source cursor before the
// read (so that a reader can step back) and where the token starts in the
// source. Its userFlags carry bit 1 for a quoted token and 4 for a
// double-quoted one.
class CSSToken : public StrStoreExW {
public:
    uint32_t cursorBefore = 0;
    uint32_t sourcePos = 0;
};

class StyleObject {
public:
    enum : uint32_t {
        IMPORTANT = 0x4,
        IN_FONT_FACE = 0x8,
        IN_PAGE = 0x10,
        IN_MEDIA = 0x20,
        HACK_PREFIX = 0x800,
        ACCEPTED = 0x2,
    };

    StyleObject() = default;
    StyleObject(const StyleObject &) = delete;
    StyleObject &operator=(const StyleObject &) = delete;

    // Flag bits: 1 empty the list first; 2 keep a 333 finding against a
    // later 325 or 366 (otherwise 4 empties the list first). -1 when the list
    // cannot be made, else 0.
    int addFinding(int number, const char16_t *text, unsigned flags);
    bool hasFinding(int number) const;
    // 2 removed, 0 none with that number, 1 no list.
    int removeFinding(int number);
    const char16_t *findingText(unsigned index) const;
    int findingNumber(unsigned index) const;
    unsigned findingCount() const { return findings ? findings->getCount() : 0; }
    // Whether the rule set applies to one of the names (null-terminated list).
    bool ruleSetAppliesTo(const char16_t *const *names) const;
    // Whether the rule set can apply to one of the nine form controls (whose
    // text does not follow the reader's font settings everywhere).
    bool ruleSetAppliesToFormControl() const;
    void minimizeMemory();

    StyleSelectorGroup *ruleSet = nullptr;
    std::unique_ptr<PointerArrayManagerW> findings;
    uint32_t flags = 0;
    uint8_t css3KeywordSeen = 0;
    StrStoreExW property;
    StrStoreExW value;
    StrStoreExW originalValue;
};

class StyleSelectorSimple {
public:
    enum : uint32_t {
        PROBLEM = 0x1,
        HAS_NAMESPACE = 0x2,
        NO_TYPE_NAME = 0x4,
        NESTED = 0x8,
    };

    class AttSelClass {
    public:
        enum : uint32_t { HAS_NAMESPACE = 0x2 };
        // A token holding "|" splits into the prefix before the first "|"
        // and the name after it; otherwise the whole token is the name.
        void setName(const StrStoreExW &token);

        std::unique_ptr<StrStoreExW> name;
        std::unique_ptr<StrStoreExW> namespacePrefix;
        std::unique_ptr<StrStoreExW> value;
        std::unique_ptr<StrStoreExW> matchOperator;
        int valueFlags = 0;
        uint32_t flags = 0;
    };

    StyleSelectorSimple() = default;
    StyleSelectorSimple(const StyleSelectorSimple &) = delete;
    StyleSelectorSimple &operator=(const StyleSelectorSimple &) = delete;

    // Splits a prefix as AttSelClass::setName does; an empty token sets
    // NO_TYPE_NAME. Raises for a null token.
    void setTypeSelector(const StrStoreExW *token);
    // The index of the new attribute selector.
    int addAttributeSelector(const StrStoreExW &token);
    // Appends a copy of the text to the list, making it on first use.
    static void addNamedPart(std::unique_ptr<PointerArrayManagerW> &list, const StrStoreExW &text);
    // Takes the compound as nested in this one.
    void addNestedSelector(StyleSelectorSimple *compound);
    // Marks a problem here and in every enclosing compound.
    void markProblem();
    AttSelClass *attributeSelector(unsigned index) const;
    void minimizeMemory();

    StrStoreExW typeName;
    std::unique_ptr<StrStoreExW> typeNamespace;
    std::unique_ptr<PointerArrayManagerW> classNames;
    std::unique_ptr<PointerArrayManagerW> idNames;
    std::unique_ptr<PointerArrayManagerW> attributeSelectors;
    std::unique_ptr<PointerArrayManagerW> nestedSelectors;
    StyleSelectorSimple *outer = nullptr;
    uint32_t flags = 0;
    StrStoreExW text;
    std::unique_ptr<PointerArrayManagerW> pseudoClasses;
    std::unique_ptr<PointerArrayManagerW> pseudoElements;
    StyleSelector *selector = nullptr;
    uint32_t pseudoElementCount = 0;
};

class StyleSelector {
public:
    StyleSelector();
    StyleSelector(const StyleSelector &) = delete;
    StyleSelector &operator=(const StyleSelector &) = delete;

    StyleSelectorSimple *compound(unsigned index) const
    {
        return static_cast<StyleSelectorSimple *>(compounds.getPointer(index));
    }
    void minimizeMemory();

    uint32_t flags = 0;
    StrStoreExW text;
    PointerArrayManagerW compounds;
    StyleSelectorGroup *ruleSet = nullptr;
};

class StyleSelectorGroup {
public:
    enum : uint32_t {
        SELECTORS_CHECKED = 0x1,
        FONT_FACE = 0x8,
        PAGE = 0x10,
        STYLE_ATTRIBUTE = 0x20,
        IN_MEDIA = 0x40,
    };

    StyleSelectorGroup();
    StyleSelectorGroup(const StyleSelectorGroup &) = delete;
    StyleSelectorGroup &operator=(const StyleSelectorGroup &) = delete;

    StyleSelector *selector(unsigned index) const { return static_cast<StyleSelector *>(selectors.getPointer(index)); }
    StyleObject *declaration(unsigned index) const
    {
        return static_cast<StyleObject *>(declarations.getPointer(index));
    }
    // Index of the first declaration whose property equals the name ignoring
    // case; -1 (also for null).
    int findDeclaration(const char16_t *name) const;
    // 1 for a style attribute's block of that element; else the index of the
    // first selector whose last compound can match the element; -1.
    int findSubjectSelector(const char16_t *elementName) const;
    int countInvalidSelectors() const;
    void addDeclaration(StyleObject *declaration);
    void minimizeMemory();

    uint32_t flags = 0;
    StrStoreExW selectorText;
    PointerArrayManagerW selectors;
    StyleObject *firstDeclaration = nullptr;
    PointerArrayManagerW declarations;
    int textColour = -1;
    int backgroundColour = -1;
    std::unique_ptr<SpecificLocationW> colourLocation;
    std::unique_ptr<StrStoreExW> elementName;
};

// The structure store's item operations for the two lists (StyleObject and
// StyleSelectorGroup items), which the checker gives the store when it takes
// them.
bool deleteStyleObject(void *item);
void minimizeStyleObject(void *item);
bool deleteStyleSelectorGroup(void *item);
void minimizeStyleSelectorGroup(void *item);
