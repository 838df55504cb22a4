// StyleEngineLink: the validation engine as the CSS checker sees it. Its
// numbered messages go to the engine's printers, its notes to the
// interpreter's message core, its counters to the interpreter's symbols.
// Owned by the engine, beside the checker it serves.
#pragma once

#include "engine/css/StyleCheckerEngine.h"

class ValEngineClassW;

class StyleEngineLink : public StyleCheckerEngine {
public:
    explicit StyleEngineLink(ValEngineClassW &engine) : engine_(engine) {}

    StructureStoreW *cssStructureStore() override;
    SymbolValueStoreW *cssSymbols() override;
    uint32_t cssOptionWord() override;
    bool cssMessageLimitReached() override;
    void printCssError(int number, const SpecificLocationW &location, const char16_t *t1,
                       const char16_t *t2) override;
    void printCssWarning(int number, const SpecificLocationW &location, const char16_t *t1, const char16_t *t2,
                         bool formControl) override;
    void printCssInvalidValue(const SpecificLocationW &location, const StrStoreW &property) override;
    void fileCssNote(int kind, int id, const char16_t *text, const SpecificLocationW *location,
                     uint32_t messageFlags) override;
    void printCssMessage(int number, const SpecificLocationW &location, const char16_t *t1,
                         const char16_t *t2) override;
    bool isKnownElementName(const char16_t *name) override;
    bool isKnownAttributeName(const char16_t *name) override;
    void callCssHook(const char16_t *name, ErrorStoreW &errors) override;
    void reportCssHookFailure(const char16_t *name, const ErrorStoreW &errors) override;
    void countHackPrefixedProperty() override;
    bool isCharsetName(const StrStoreW &name) override;
    void addCssLink(const char16_t *link, const char16_t *type) override;
    bool cssSkipsTemplateValues() override;
    bool cssHasServerSideMarker(const char16_t *text) override;
    int cssCheckFontList(int check, const StringArrayStoreW &names) override;
    void cssAddFontFaceFamily(const StrStoreW &name) override;
    int checkCssColorName(const StrStoreW &name, const StrStoreExW &located, int flags) override;

private:
    ValEngineClassW &engine_;
};
