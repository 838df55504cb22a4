// StyleCheckerEngine: what the CSS checker asks of the validation engine it
// belongs to: the engine's message printers and the interpreter's message
// core, the interpreter's symbol store (the per-document counters and
// first-use keys), the CSS option word and the result's structure store. The
// engine implements it (StyleEngineLink); the checker only borrows it, and
// tests give the checker a recording one.
#pragma once

#include <cstdint>

class ErrorStoreW;
class SpecificLocationW;
class StrStoreExW;
class StrStoreW;
class StringArrayStoreW;
class StructureStoreW;
class SymbolValueStoreW;

// Message kinds of the notes, as the message core takes them.
enum : int {
    CSS_NOTE_WARNING = 8,
    CSS_NOTE_ERROR = 16,
    CSS_NOTE_MESSAGE = 64,
};

// Message flags of a CSS note: shown, CSS category.
inline constexpr uint32_t kCssNoteFlags = 3;

// Bits of the CSS option word (configuration flag word 1022).
enum : uint32_t {
    CSS_CHECKING_ON = 0x1,
    CSS_UNDERSCORE_NAMES = 0x8000,
    CSS_MODERN = 0x10000,
};

class StyleCheckerEngine {
public:
    virtual ~StyleCheckerEngine() = default;

    // The current result's structure store; null without result or store.
    virtual StructureStoreW *cssStructureStore() = 0;
    // The interpreter's symbol store; null without interpreter.
    virtual SymbolValueStoreW *cssSymbols() = 0;
    // Configuration flag word 1022.
    virtual uint32_t cssOptionWord() = 0;
    // Whether the message store refuses further errors or warnings.
    virtual bool cssMessageLimitReached() = 0;

    // A numbered CSS error or warning at the location; t1 and t2 fill the
    // text's placeholders (null: empty). formControl tells, for warning 129,
    // that the rule set can apply to a form control.
    virtual void printCssError(int number, const SpecificLocationW &location, const char16_t *t1,
                               const char16_t *t2) = 0;
    virtual void printCssWarning(int number, const SpecificLocationW &location, const char16_t *t1,
                                 const char16_t *t2, bool formControl) = 0;
    // The invalid-value error of a declaration, naming the property's
    // allowed values.
    virtual void printCssInvalidValue(const SpecificLocationW &location, const StrStoreW &property) = 0;
    // A note through the message core: kind is CSS_NOTE_..., id -1 unless a
    // number is given; location may be null; messageFlags is the message
    // flag word (3: shown, CSS category).
    virtual void fileCssNote(int kind, int id, const char16_t *text, const SpecificLocationW *location,
                             uint32_t messageFlags) = 0;
    // A numbered CSS message of message kind (a longhand after its
    // shorthand).
    virtual void printCssMessage(int number, const SpecificLocationW &location, const char16_t *t1,
                                 const char16_t *t2)
    {
        printCssWarning(number, location, t1, t2, false);
    }

    // Whether the loaded configuration knows the element (attribute) name;
    // true without a configuration store.
    virtual bool isKnownElementName(const char16_t *) { return true; }
    virtual bool isKnownAttributeName(const char16_t *) { return true; }
    // Runs the configuration function of that name when the configuration
    // defines one; a failure is recorded in errors.
    virtual void callCssHook(const char16_t *, ErrorStoreW &) {}
    // Reports that the configuration function failed with the error
    // (program failure 460).
    virtual void reportCssHookFailure(const char16_t *, const ErrorStoreW &) {}

    // Raises the result's counter of properties written with a "*" or "_"
    // hack prefix.
    virtual void countHackPrefixedProperty() = 0;
    // Whether the character-set check accepts the name.
    virtual bool isCharsetName(const StrStoreW &name) = 0;
    // Records a link found in a style sheet with its type.
    virtual void addCssLink(const char16_t *link, const char16_t *type) = 0;
    // The configured colour-name notes for a colour keyword (mode 2) or a
    // system colour (mode 14); answers the out bits (1: a basic colour).
    virtual int checkCssColorName(const StrStoreW &, const StrStoreExW &, int) { return 0; }
    // Whether values holding template variables are skipped in this run.
    virtual bool cssSkipsTemplateValues() { return false; }
    // Whether the text holds a marker of server-side code that this run
    // collapsed.
    virtual bool cssHasServerSideMarker(const char16_t *) { return false; }
    // The interpreter's font list check 20 (web-safe fonts) or 21 (typeface
    // families) on parsed names; 0 when it found something to say (its
    // details are in the symbols), 1 otherwise and without interpreter.
    virtual int cssCheckFontList(int, const StringArrayStoreW &) { return 1; }
    // Adds an "@font-face" family name to the typefaces later font lists
    // know.
    virtual void cssAddFontFaceFamily(const StrStoreW &) {}
};
