// StyleCheckerW: the validation engine's CSS checker. Style attribute values,
// style sheets and media query lists reach it while the engine walks a
// document; it parses them at once into the rule-set model (StyleModel.h),
// reports structural problems where they stand and keeps every rule set and
// declaration in the two lists of the current result's structure store.
//
// One checker per engine, built and destroyed with it. The engine and the two
// bound lists are borrowed; the word lists of the property suggestions and
// the namespace prefixes are the checker's own and live as long as it does.
//
// The members live in files by concern: StyleCheckerW.cpp (object, binding,
// reporting), StyleTokens.cpp (token readers), StyleScanners.cpp and
// StyleFunctions.cpp (value scanners), StyleSelectors.cpp, StyleMedia.cpp,
// StyleParser.cpp and StyleAtRules.cpp (parsing), StyleNotes.cpp and
// StyleSuggestions.cpp; the value checks in StyleValueCore.cpp (the core
// every check ends in), StylePropertyChecks.cpp (one check per property),
// StyleTemplateLayout.cpp, StyleValueGrammar.cpp (background positions),
// StyleTypedValues.cpp and StyleFontValues.cpp (checks by property id) and
// StyleShorthands.cpp; the end-of-document pass in StyleSheetPass.cpp,
// StyleDeclarations.cpp, StylePropertyTable.cpp, StyleSelectorChecks.cpp and
// StylePropertySupport.cpp.
#pragma once

#include "engine/css/StyleModel.h"
#include "engine/css/StyleValueGrammar.h"
#include "engine/css/StyleValues.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

class SpecificLocationW;
class StyleCheckerEngine;
class SymbolValueStoreW;

// Parse modes of parseStyles.
enum : uint32_t {
    STYLE_BLOCK = 0x1,
    STYLE_SHEET = 0x2,
    STYLE_FONT_FACE_RULE = 0x8,
    STYLE_IN_FONT_FACE = 0x10,
    STYLE_AT_CURSOR = 0x20,
    STYLE_IN_PAGE = 0x40,
    STYLE_PAGE_RULE = 0x80,
    STYLE_MEDIA_BODY = 0x100,
    STYLE_IN_MEDIA = 0x200,
    STYLE_KEYWORD_SELECTOR = 0x400,
};

// Options of the value scanners.
enum : uint32_t {
    SCAN_REPORT = 0x1,
    SCAN_TEXT = 0x2,
    SCAN_TOKEN = 0x400,
    SCAN_TEXT_COLOUR = 0x100000,
    SCAN_BACKGROUND_COLOUR = 0x200000,
};

// Options of the function reader.
enum : uint32_t {
    FN_ACCEPT = 0x1,
    FN_QUOTED_ARG = 0x4,
    FN_LINK = 0x8,
    FN_TEXT = 0x20,
    FN_MOVE_PAST = 0x40,
    FN_IMPORT_LINK = 0x80,
    FN_AT_CURSOR = 0x100,
    FN_COLOUR_ARGS = 0x200,
    FN_TOKEN = 0x400,
    FN_QUIET = 0x800,
    FN_FOUND_AT_PAREN = 0x1000,
    FN_NAMESPACE_LINK = 0x2000,
};

// Out flags of a function value.
enum : uint32_t {
    FNOUT_SPACE_BEFORE_PAREN = 0x1,
    FNOUT_NO_PAREN = 0x2,
    FNOUT_UNCLOSED = 0x4,
    FNOUT_QUOTED = 0x8,
    FNOUT_TEXT_AFTER_QUOTED = 0x10,
    FNOUT_UNTERMINATED_QUOTE = 0x20,
};

// Arguments and results of one function value check.
class isStyleFunctionParmsClass {
public:
    StyleObject *declaration = nullptr;
    const StrStoreExW *text = nullptr;
    const char16_t *name = nullptr;
    int start = -1;
    StrStoreExW *argumentOut = nullptr;
    StrStoreExW argument;
    const StrStoreExW *scanned = nullptr;
    int *closingParen = nullptr;
    uint32_t *outFlags = nullptr;
    uint32_t options = 0;
    // Where the function name was found.
    unsigned nameAt = 0;
};

class StyleCheckerW {
public:
    StyleCheckerW();
    StyleCheckerW(const StyleCheckerW &) = delete;
    StyleCheckerW &operator=(const StyleCheckerW &) = delete;
    ~StyleCheckerW();

    // --- Object and entry points (StyleCheckerW.cpp) ---

    // Bit 1: bind to the engine's structure store (-1 without engine, result
    // or store, else 0); bit 2: forget the lists (0).
    int bindResultLists(unsigned flags);
    // A new rule set for the selector text (null: none), its selectors
    // parsed, appended to the rule-set list; flags bit 1 marks a style
    // attribute's block. groupFlags (StyleSelectorGroup's) are set before the
    // selectors are parsed.
    StyleSelectorGroup *newStyleSelectorGroup(const StrStoreExW *selectorText, unsigned flags,
                                              uint32_t groupFlags = 0);
    // The style attribute's value as the declarations of a new block for the
    // element (what the engine's setTagDisStyleSsg does once per tag).
    StyleSelectorGroup *checkStyleAttribute(const StrStoreExW &elementName, const StrStoreExW &value);
    // A style element's text (or another text a configuration program names)
    // as a style sheet; nothing while the lists are not bound.
    void checkStyleSheetText(const StrStoreExW &text);

    // --- Style sheets and at-rules (StyleParser.cpp, StyleAtRules.cpp) ---

    void parseStyles(StrStoreExW *source, StyleSelectorGroup *group, uint32_t mode);
    void parseAtRule(StrStoreExW *source);
    // The name is first..end-1 of the source.
    void parseDeclarationName(StyleObject &declaration, const StrStoreExW &source, unsigned first, unsigned end);
    void countAtRuleUse(const StrStoreExW &source, unsigned atPos, int kind);
    void skipAtRule(StrStoreExW &source, bool *unterminated, unsigned flags);
    bool isAtKeywordFunction(const StrStoreExW &source, const char16_t *name) const;

    // --- Selectors (StyleSelectors.cpp) ---

    void parseStyleSelectorGroup(StyleSelectorGroup *group);
    void parseStyleSelectorGroupAux(StyleSelector *selector);
    void parseStyleSelectorGroupAux2(StyleSelectorSimple *compound);
    void noteImpliedUniversal(const StrStoreExW &compoundText, unsigned at);
    void noteUndeclaredPrefix(const StrStoreExW &prefix);
    void noteNamespaceUse(int kind, const SpecificLocationW *location);
    bool isDeclaredNamespacePrefix(const StrStoreW &prefix) const;
    void addNamespacePrefix(const StrStoreW &prefix);

    // --- Media queries (StyleMedia.cpp) ---

    // True when the whole comma-separated list is acceptable.
    bool checkMediaQueryList(StrStoreExW &text);
    bool checkMediaQuery(StrStoreExW &text);
    bool checkMediaExpressions(StrStoreExW &text);
    bool checkMediaExpression(StrStoreExW &text);
    // The value rules of the features; files the explanation when it breaks
    // one. True when valid.
    bool checkMediaFeatureValue(const StrStoreExW &feature, const StrStoreExW &value);
    bool checkMediaRatio(const StrStoreW &value, const char16_t **explanation) const;
    void noteAndSpace(const StrStoreExW &text);

    // --- Token readers (StyleTokens.cpp) ---

    bool skipComment(StrStoreExW *out, StrStoreExW &source, bool *unterminated, unsigned flags);
    bool getToken(CSSToken *token, StrStoreExW &source, uint32_t *outFlags, uint32_t mode);
    bool getTokenExpect(CSSToken *token, StrStoreExW &source, const char16_t *expected, uint32_t *outFlags,
                        uint32_t mode);
    bool getString(StrStoreExW *out, StrStoreExW &source, uint32_t *outFlags, unsigned flags);
    bool getKeyword(StrStoreExW *out, StrStoreExW &source, unsigned flags);
    bool getNumber(StrStoreExW *out, double *value, StrStoreExW &source, uint32_t *outFlags, unsigned flags);
    // 0 nothing follows, 1 no start, 2 end before start, 3 text follows; with
    // flag 2 the answer is 1 exactly for 3. start/end are indexes (-1: the
    // cursor with flag 1 / the last character).
    int checkNothingFollows(StrStoreExW *source, int start, int end, unsigned flags);

    // --- Value scanners (StyleScanners.cpp, StyleFunctions.cpp) ---

    // text is the scanned text under SCAN_TEXT; otherwise the declaration's
    // value (or the value token under SCAN_TOKEN) is scanned.
    bool isStyleLength(StyleObject *declaration, const StrStoreExW *text, int start, int *finding, uint32_t *flags,
                       uint32_t options);
    bool isStyleNumber(StyleObject *declaration, const StrStoreExW *text, double *value, int start, int *finding,
                       uint32_t *flags, uint32_t options);
    bool isStylePercent(StyleObject *declaration, int start, int *finding, uint32_t *flags, uint32_t options);
    bool isStyleAngle(StyleObject *declaration, int start, int *finding, uint32_t *flags, uint32_t options);
    bool isStyleTime(StyleObject *declaration, int start, int *finding, uint32_t *flags, uint32_t options);
    bool isStyleFrequency(StyleObject *declaration, int start, int *finding, uint32_t *flags, uint32_t options);
    bool isStyleQuotedString(StyleObject *declaration, int start, int *finding, uint32_t *flags, uint32_t options);
    bool isStyleColor(StyleObject *declaration, const StrStoreExW *value, int start, int *finding, uint32_t *flags,
                      uint32_t options);
    void recordRuleColor(StyleObject *declaration, int colour, uint32_t options);
    // object is the declaration (or with FN_TEXT null and text the located
    // text). True when the function was found.
    bool isStyleFunction(StyleObject *declaration, const StrStoreExW *text, const char16_t *name, int start,
                         StrStoreExW *argument, int *closingParen, uint32_t *outFlags, uint32_t options);
    bool checkStyleFunction(isStyleFunctionParmsClass &parms);
    bool checkColorFunctionArguments(isStyleFunctionParmsClass &parms);
    static bool moreTextFollows(StrStoreExW &text);

    // --- Notes (StyleNotes.cpp) ---

    void noteCss3Property(const StyleObject &declaration);
    void noteTemplateLayout(const StrStoreExW *text);
    void checkFontToken(const StrStoreExW &token, int kind, unsigned flags);

    // --- Property-name suggestions (StyleSuggestions.cpp) ---

    void suggestPropertyName(StrStoreW &suggestion, const char16_t *name, const StyleObject *declaration);
    bool suggestPrefixedName(const StrStoreW &name, StrStoreW &out) const;
    bool matchPrefixedName(const char16_t *prefix, StrStoreW &out, const StrStoreW &name) const;

    // --- Declarations (StyleDeclarations.cpp, StylePropertyTable.cpp) ---

    // Checks one declaration of the sheet pass: records the property as
    // used, recognises its name, runs its value check, reports an unknown
    // name or the findings of the value checks. -1 for null, else 0.
    int checkDeclaration(StyleObject *declaration);
    // The ordinary property table: runs the row's value check and answers
    // true, or false when no row holds the name.
    bool checkTableProperty(StyleObject &declaration);
    static bool isTableProperty(const char16_t *name);
    void checkDisplayClearValues(StyleObject &declaration);

    // --- Selector checks (StyleSelectorChecks.cpp) ---

    void checkStyleSelectorSimple(StyleSelectorSimple *compound);
    void checkSelectorCompounds(StyleSelector *selector);
    // Whether a class or id name has a valid form; out: 0 no "_", 2 "_"
    // allowed, 3 "_" refused.
    bool checkNameUnderscore(const StrStoreExW &name, unsigned flags, int *out);
    void checkPseudoClasses(StyleSelectorSimple *compound);
    void checkPseudoElements(StyleSelectorSimple *compound);
    // Ors the classification bits of a pseudo name (without its trailing
    // text) into bits; asElement tells the list it was written in. True when
    // a list held the name.
    bool classifyPseudoName(const std::u16string &name, uint32_t &bits, bool asElement) const;
    // Reports each later repeat of a name of the list with the number.
    void checkRepeatedNames(const PointerArrayManagerW &list, int number);
    void noteNestedPseudoElement(const StrStoreExW &name);
    // Files the first-line/first-letter note for those names; true for them.
    bool noteFirstLineLetter(const std::u16string &name, const StrStoreExW &at);

    // --- Style-sheet pass (StyleSheetPass.cpp) ---

    // 0 done, -1 the declaration list is not bound, -2 a declaration check
    // failed, -4 a cross-property check failed.
    int checkStyleSheet();
    // The pass at the end of a document: an exception is filed as one error
    // with its text (answer -3) instead of leaving the run.
    int runStyleSheetPass();
    void checkRuleSetSelectors(StyleSelectorGroup *group);
    int checkRuleSetProperties(StyleSelectorGroup *group);
    // The rule set declares a shorthand of these longhands: each longhand it
    // also declares is reported with the message, its name and the second
    // text.
    void warnLonghandsWithShorthand(const StyleSelectorGroup &ruleSet, int message, const char16_t *const *longhands,
                                    const char16_t *secondText);
    // The same for the shorthand that is the list's first entry, whose
    // longhands are judged by their place: one declared before the
    // shorthand is reported with before, one after it (but for the
    // exemptions) with after.
    void checkShorthandOrder(const StyleSelectorGroup &ruleSet, int before, int after, const char16_t *const *list,
                             const char16_t *const *exemptions, const char16_t *secondText);

    // --- Property-support report (StylePropertySupport.cpp) ---

    // -1 without structure store, -2 without interpreter symbols, else 0.
    int reportPropertySupport();
    // --- Value core (StyleValueCore.cpp) ---

    // The kind bits of the combined word moved to their kinds, then
    // checkStyleValueKinds without a range.
    int checkStyleValue(StyleObject *declaration, const char16_t *const *keywords, uint32_t word);
    // Whether the declaration's value (or with SVO_TOKEN the current value
    // token) is one of the keywords (a list ended by null) or a value of one
    // of the kinds; a StyleValueResult.
    int checkStyleValueKinds(StyleObject *declaration, const char16_t *const *keywords, uint32_t kinds,
                             uint32_t options, const StyleValueRange *range);
    // The argument of an nth pseudo-class, trimmed and not empty.
    bool isNthExpression(std::u16string_view argument) const;
    // "inherit", or with modern CSS a CSS-wide keyword that behaves as it.
    bool isInheritValue(const StrStoreW &value) const;
    // A value the checks leave alone: one with a template variable while the
    // run skips them, or with modern CSS one that calls a function the
    // checks do not judge (var(), calc(), a gradient, ...) or names a
    // vendor-prefixed keyword ("-webkit-box").
    bool isUnjudgedValue(const StrStoreW &value) const;
    // A media feature value the checks leave alone: one with a template
    // variable while the run skips them, or with modern CSS one that calls
    // math functions or env() and nothing else (calc(), clamp(), ...).
    bool isUnjudgedMediaValue(const StrStoreW &value) const;
    bool holdsServerSideMarker(const StrStoreW &value) const;
    // Reads the next token of the declaration's value into valueToken (empty
    // when none) and notes where it starts; outFlags as getToken's.
    bool readValueToken(StyleObject &declaration, uint32_t mode, uint32_t *outFlags = nullptr);
    // A value that starts with a quoted string: that string, quotes and all,
    // as the current token (the plain reader would end it at white space).
    bool readQuotedValueToken(StyleObject &declaration);
    // The current token is read again by whoever reads next.
    void putBackValueToken(StyleObject &declaration) { declaration.value.readPos = uint32_t(valueTokenPos); }
    bool valueTokenIs(const char16_t *word) const;
    // The current token and the value's read position.
    struct ValueState {
        CSSToken token;
        int tokenPos = 0;
        uint32_t readPos = 0;
    };
    ValueState saveValueState(const StyleObject &declaration) const;
    void restoreValueState(StyleObject &declaration, const ValueState &state);

    // --- Per-property value checks (StylePropertyChecks.cpp) ---
    // Each starts at the current value token and answers whether the value
    // is valid; on success the value's read position stands right behind the
    // value's last token.

    using StyleValueCheck = bool (StyleCheckerW::*)(StyleObject &);

    bool acceptPhonemes(StyleObject &declaration);
    bool acceptVoiceFamily(StyleObject &declaration);
    bool checkAppearance(StyleObject &declaration);
    bool checkBackgroundAttachment(StyleObject &declaration);
    bool checkBackgroundClip(StyleObject &declaration);
    bool checkBackgroundOrigin(StyleObject &declaration);
    bool checkBackgroundRepeat(StyleObject &declaration);
    bool checkBackgroundSize(StyleObject &declaration);
    bool checkBorderImageOutset(StyleObject &declaration);
    bool checkBorderImageRepeat(StyleObject &declaration);
    bool checkBorderImageSlice(StyleObject &declaration);
    bool checkBorderImageWidth(StyleObject &declaration);
    bool checkBorderRadius(StyleObject &declaration);
    bool checkBoxDecorationBreak(StyleObject &declaration);
    bool checkBoxSizing(StyleObject &declaration);
    bool checkBreakAfter(StyleObject &declaration);
    bool checkBreakBefore(StyleObject &declaration);
    bool checkBreakInside(StyleObject &declaration);
    bool checkColumnCount(StyleObject &declaration);
    bool checkColumnFill(StyleObject &declaration);
    bool checkColumnGap(StyleObject &declaration);
    bool checkColumnRuleColor(StyleObject &declaration);
    bool checkColumnRuleStyle(StyleObject &declaration);
    bool checkColumnRuleWidth(StyleObject &declaration);
    bool checkColumns(StyleObject &declaration);
    bool checkColumnSpan(StyleObject &declaration);
    bool checkColumnWidth(StyleObject &declaration);
    bool checkCornerRadius(StyleObject &declaration);
    bool checkCue(StyleObject &declaration);
    bool checkCueSide(StyleObject &declaration);
    bool checkDisplay(StyleObject &declaration);
    bool checkFloat(StyleObject &declaration);
    bool checkHangingPunctuation(StyleObject &declaration);
    bool checkIcon(StyleObject &declaration);
    bool checkLetterSpacing(StyleObject &declaration);
    bool checkMark(StyleObject &declaration);
    bool checkMarkSide(StyleObject &declaration);
    bool checkMarqueeDirection(StyleObject &declaration);
    bool checkMarqueePlayCount(StyleObject &declaration);
    bool checkMarqueeSpeed(StyleObject &declaration);
    bool checkMarqueeStyle(StyleObject &declaration);
    bool checkNavIndex(StyleObject &declaration);
    bool checkNavTarget(StyleObject &declaration);
    bool checkOutlineOffset(StyleObject &declaration);
    bool checkOutlineStyle(StyleObject &declaration);
    bool checkOverflow(StyleObject &declaration);
    bool checkOverflowAxis(StyleObject &declaration);
    bool checkOverflowStyle(StyleObject &declaration);
    bool checkPause(StyleObject &declaration);
    bool checkPauseSide(StyleObject &declaration);
    bool checkPosition(StyleObject &declaration);
    bool checkPunctuationTrim(StyleObject &declaration);
    bool checkResize(StyleObject &declaration);
    bool checkRest(StyleObject &declaration);
    bool checkRestSide(StyleObject &declaration);
    bool checkRotation(StyleObject &declaration);
    bool checkRotationPoint(StyleObject &declaration);
    bool checkRubyAlign(StyleObject &declaration);
    bool checkRubyOverhang(StyleObject &declaration);
    bool checkRubyPosition(StyleObject &declaration);
    bool checkRubySpan(StyleObject &declaration);
    bool checkSpeak(StyleObject &declaration);
    bool checkTextEmphasis(StyleObject &declaration);
    bool checkTextIndent(StyleObject &declaration);
    bool checkTextOutline(StyleObject &declaration);
    bool checkVoiceBalance(StyleObject &declaration);
    bool checkVoiceDuration(StyleObject &declaration);
    bool checkVoicePitch(StyleObject &declaration);
    bool checkVoicePitchRange(StyleObject &declaration);
    bool checkVoiceRate(StyleObject &declaration);
    bool checkVoiceStress(StyleObject &declaration);
    bool checkVoiceVolume(StyleObject &declaration);
    bool checkWordSpacing(StyleObject &declaration);
    // Takes the whole value unchecked and notes the property's use.
    bool noteBoxShadow(StyleObject &declaration);

    // A template layout of quoted rows, row heights and column widths
    // (StyleTemplateLayout.cpp); on failure the token and read position are
    // as they were.
    bool checkTemplateLayout(StyleObject &declaration);
    // One character, a letter or "@".
    static bool isTemplateSlotName(const StrStoreW &token);
    // Letters, "@" and "." counted, white space ignored; false when another
    // character stands in the row.
    static bool countTemplateSlots(std::u16string_view row, int &count);

    // --- Value grammar (StyleValueGrammar.cpp) ---

    bool matchValueGrammar(StyleObject &declaration, const CSSCheckNode *root);
    bool matchCheckNode(StyleObject &declaration, const CSSCheckNode *node);
    bool matchCheckNodeOnce(StyleObject &declaration, const CSSCheckNode *node);
    // One background position from the current token; marks the
    // declaration when only CSS3 allows it.
    bool checkBackgroundPosition(StyleObject &declaration);

    // --- Checks by property id (StyleTypedValues.cpp, StyleFontValues.cpp) ---

    // Flags: 1 the current token only (nothing reported, the matched text
    // copied to scratchToken2), 2 no report, 4 "inherit" no keyword, 8 one
    // layer, 0x10 no CSS3 property note, 0x8000 one part. -3 without
    // declaration, 3 a value left alone, -2 a missing token; else 1 matched
    // (and accepted), -1 an "inherit" after the first part or invalid, 0.
    int checkValueById(StyleObject *declaration, int id, unsigned flags);
    // Reads further parts from the current token on (flags bit 1: the current
    // token is the first to test) while count stays below maximum (negative:
    // no limit); lastEnd gets the end of the last match. 1 when an "inherit"
    // came after the first value.
    int checkRepeatedValues(StyleObject &declaration, const char16_t *const *keywords, uint32_t options, int *lastEnd,
                            int &count, int maximum, int type, unsigned flags);
    // The part from start (an index into the value, -1: the current token)
    // up to the read position is given twice.
    void reportDuplicateComponent(StyleObject *declaration, int start);

    // --- Shorthands and callbacks (StyleShorthands.cpp) ---

    // -1 without declaration, 3 a value left alone, else 0.
    int checkShorthand(StyleObject *declaration, int id);
    // Flags: 1 the current token only, 0x10 and 0x100 no CSS3 property note,
    // 0x20 the CSS3 value notes instead, 0x40 the first token in token mode
    // 9, 0x80 the invalid-value error on failure; else a failure is the
    // numbered error (number >= 0) or an unnumbered one. Answers whether the
    // value was accepted.
    bool checkValueByCallback(StyleObject *declaration, StyleValueCheck check, int number, unsigned flags);

    // --- Reporting (StyleCheckerW.cpp) ---

    bool modernCss() const;
    bool limitReached() const;
    // The location of character index of a located text; marked > 0 sets the
    // marked length.
    static void locate(SpecificLocationW &out, const StrStoreExW &text, unsigned index, int marked);
    // locate for a numbered message about the declaration being checked: an
    // empty text without a place of its own is placed at the property name.
    void locateFinding(SpecificLocationW &out, const StrStoreExW &text, unsigned index, int marked) const;
    void error(int number, const StrStoreExW &text, unsigned index, int marked, const char16_t *t1 = nullptr,
               const char16_t *t2 = nullptr);
    void warning(int number, const StrStoreExW &text, unsigned index, int marked, const char16_t *t1 = nullptr,
                 const char16_t *t2 = nullptr, bool formControl = false);
    // A keyed note: raises the key and files the key's text while the new
    // value is below the bound. Answers whether it was filed.
    bool noteOnce(const char16_t *key, int kind, int bound, const SpecificLocationW *location,
                  const char16_t *t1 = nullptr);
    // An unkeyed note by its name in the text table (t1 and t2 fill its
    // placeholders), or with a text of its own.
    void note(const char16_t *name, int kind, const SpecificLocationW *location, const char16_t *t1 = nullptr,
              const char16_t *ownText = nullptr, const char16_t *t2 = nullptr, uint32_t messageFlags = 3);
    // A note or numbered error placed at a whole located text.
    void noteAt(const char16_t *name, int kind, const StrStoreExW &at, const char16_t *t1 = nullptr,
                const char16_t *t2 = nullptr);
    bool noteOnceAt(const char16_t *key, int kind, int bound, const StrStoreExW &at, const char16_t *t1 = nullptr);
    void errorAt(int number, const StrStoreExW &at, const char16_t *t1 = nullptr, const char16_t *t2 = nullptr);
    // The invalid-value error of the declaration, at its value.
    void invalidValue(const StyleObject &declaration);
    // The note's location: the whole located text.
    static SpecificLocationW whole(const StrStoreExW &text);
    // Raises a usage counter; answers the new value (0 without symbols).
    int raiseCounter(const char16_t *name);
    bool symbolExists(const char16_t *name) const;

    // Copies first..end-1 of source into target with their locations (plain
    // when the source has none); trim cuts white space at both ends.
    static void copyRange(StrStoreExW &target, const StrStoreExW &source, unsigned first, unsigned end, bool trim);

    // --- State ---

    StyleCheckerEngine *engine = nullptr;
    PointerArrayManagerW *declarationList = nullptr;
    PointerArrayManagerW *ruleSetList = nullptr;
    const StrStoreExW *currentProperty = nullptr;
    // The errors the checker has filed, so that a declaration check can tell
    // whether its value was reported.
    unsigned errorsFiled = 0;
    StrStoreW scratchText1, scratchText2, scratchText3, scratchText4, scratchText5, scratchText6, scratchText7,
        scratchText8;
    StrStoreExW scratchToken1, scratchToken2, scratchToken3;
    CSSToken valueToken;
    int valueTokenPos = 0;
    const char16_t *valueTokenText = nullptr;
    uint32_t lastColour = 0;
    std::unique_ptr<CSSCheckNode> valueGrammarA;
    std::unique_ptr<CSSCheckNode> valueGrammarB;
    std::unique_ptr<PointerArrayManagerW> propertyWordLists;
    std::unique_ptr<std::deque<std::u16string>> namespacePrefixes;

    // Suggestions already computed for unknown property names (folded), so
    // that a sheet repeating a name pays the similarity search once.
    std::unordered_map<std::u16string, std::u16string> suggestionCache;
    static constexpr size_t kMaxCachedSuggestions = 4096;

    // The document's rule-set model is kept whole for the pass at its end:
    // these bound what it may hold, so that no document within the size the
    // validator checks makes it grow past a few hundred megabytes. Every
    // rule set, selector, compound selector, part of a compound and
    // declaration is one item; a rule set may hold so many selectors, a
    // selector so many compounds. Where a bound is hit one error says so and
    // the rest (of the document's CSS, the selector list, the selector) is
    // not read.
    static constexpr unsigned kMaxStyleItems = 400000;
    static constexpr unsigned kMaxSelectorsPerRuleSet = 10000;
    static constexpr unsigned kMaxCompoundsPerSelector = 1000;
    // Counts one item at the place given; false, filing the bound's error the
    // first time, when the document's items are used up.
    bool takeStyleItem(const StrStoreExW &at, unsigned index);
    // Whether an item was refused (the count then stands above the bound).
    bool styleItemsSpent() const { return styleItems > kMaxStyleItems; }
    // The parsers stop at the message limit and once the items are spent.
    bool readingStopped() const { return styleItemsSpent() || limitReached(); }
    unsigned styleItems = 0;

    // How deep "@media" bodies nest at the moment.
    int mediaDepth = 0;
    static constexpr int kMaxMediaDepth = 32;
    // How deep media conditions nest in parentheses at the moment
    // ("((a) and (not (b)))", current CSS).
    int mediaConditionDepth = 0;

private:
    // Sheet walk and declaration walk of parseStyles.
    void parseSheet(StrStoreExW &source, uint32_t mode);
    void parseBlock(StrStoreExW &source, StyleSelectorGroup *group, uint32_t mode);
    void parseModernAtRule(StrStoreExW &source, unsigned atPos, const std::u16string &keyword);
    // Parts of the declaration check: a name that starts with "-", an
    // unrecognised name, the findings of a recognised one.
    void checkPrefixedProperty(StyleObject &declaration);
    void reportUnknownProperty(StyleObject &declaration);
    const std::u16string &cachedSuggestion(const StyleObject &declaration);
    void reportFindings(StyleObject &declaration);
    // The first group of the value that is not closed before its end: error
    // 352 for a function, else a note at the bracket.
    void reportUnclosedGroup(const StyleObject &declaration);
    // The error of a bound (a note of the text table, its number as {T1}).
    void reportBound(const char16_t *note, unsigned bound, const StrStoreExW &at, unsigned index);
    // Shared scanner of length, angle, time, frequency and percentage.
    bool scanUnit(int kind, StyleObject *declaration, const StrStoreExW *text, int start, int *finding,
                  uint32_t *flags, uint32_t options);
    const StrStoreExW *scannedText(StyleObject *declaration, const StrStoreExW *text, uint32_t options) const;
    void recordFinding(StyleObject *declaration, int number, const char16_t *text, unsigned mode, uint32_t options);
    bool scanAtKeyword(StrStoreExW &source, unsigned atPos, unsigned &end) const;
    // Where the media queries of an "@import" prelude begin: after the
    // cascade layer and supports() condition current CSS puts before them.
    static unsigned importConditionsEnd(const StrStoreExW &prelude);
    // After the body of a block at-rule: its closing "}" is passed, or its
    // absence reported at the "@".
    void closeBlockRule(StrStoreExW &source, unsigned atPos, int number, int marked);
    // The address of "@import" or "@namespace" at the cursor: a url() or a
    // quoted string, recorded as a link. False when neither stands there.
    bool readRuleAddress(StrStoreExW &source, uint32_t linkKind, const char16_t *stringLinkType);
    // Further "and" (with orToo also "or") expressions of a media query;
    // false when one fails.
    bool checkAndExpressions(StrStoreExW &text, bool orToo);
    int valueCore(StyleObject &declaration, const char16_t *const *keywords, uint32_t kinds, uint32_t options,
                  const StyleValueRange *range);
    int typedValue(StyleObject &declaration, int id, unsigned flags);
    int layerListValue(StyleObject &declaration, int id, unsigned flags);
    int textShadowValue(StyleObject &declaration, unsigned flags);
    int borderImageValue(StyleObject &declaration, int id, unsigned flags);
    int fontFamilyValue(StyleObject &declaration, int id, unsigned flags);
    int fontValue(StyleObject &declaration, unsigned flags);
    int cursorValue(StyleObject &declaration, unsigned flags);
    void checkBackgroundShorthand(StyleObject &declaration);
    void buildPositionGrammars();

    // While a background position is matched: the keyed notes filed so far,
    // each with its place. Both position grammars and a retried alternative
    // read the same tokens again and would file a note twice at one token.
    bool matchingPosition = false;
    std::set<std::tuple<std::u16string, int32_t, int32_t>> positionNotes;
};
