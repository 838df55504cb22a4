/*
 * Answers the CSS checker's questions and passes its messages on to the validation engine. It
 * keeps no state but the engine reference: the result, interpreter and configuration store are
 * looked up again on every call, because they may be absent. Without them, lookups return null,
 * notes and counts are dropped, and name checks accept, so a missing part does not produce false
 * messages.
 */
#include "engine/validator/StyleEngineLink.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/ValEngineClassW.h"
#include "util/ErrorStoreW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreW.h"

namespace {

// The option word of the CSS checker.
constexpr int kCssOptionWord = 1022;
// The result's counter of properties written with a hack prefix.
constexpr unsigned kHackPrefixCounter = 10;
// Font list checks read parsed names, not a text.
constexpr int kFontListNames = 2;

} // namespace

StructureStoreW *StyleEngineLink::cssStructureStore()
{
    return engine_.result ? engine_.result->structure.get() : nullptr;
}

SymbolValueStoreW *StyleEngineLink::cssSymbols()
{
    return engine_.interpreter ? &engine_.interpreter->getSymbols() : nullptr;
}

// The word is built from single option queries, so it can hold only these three bits; a further
// option must be added to the list to reach the checker.
uint32_t StyleEngineLink::cssOptionWord()
{
    uint32_t word = 0;
    for (uint32_t bit : {uint32_t(CSS_CHECKING_ON), uint32_t(CSS_UNDERSCORE_NAMES), uint32_t(CSS_MODERN)})
        if (engine_.optionFlag(kCssOptionWord, bit))
            word |= bit;
    return word;
}

// Either limit alone is enough. Without a message store no limit is reported.
bool StyleEngineLink::cssMessageLimitReached()
{
    const MsgStoreW *store = engine_.getMessageStore();
    return store && (store->isErrorLimitReached() || store->isWarningLimitReached());
}

void StyleEngineLink::printCssError(int number, const SpecificLocationW &location, const char16_t *t1,
                                    const char16_t *t2)
{
    engine_.PrintError(number, &location, t1, t2, 0, 0, nullptr);
}

void StyleEngineLink::printCssWarning(int number, const SpecificLocationW &location, const char16_t *t1,
                                      const char16_t *t2, bool formControl)
{
    engine_.PrintWarningEx(0, number, &location, t1, t2, formControl ? 1 : 0, 0);
}

void StyleEngineLink::printCssInvalidValue(const SpecificLocationW &location, const StrStoreW &property)
{
    engine_.PrintCSSError_InvalidValue(&location, &property);
}

// Null text is filed as an empty string, and a location whose line is not above 0 is passed as
// none.
void StyleEngineLink::fileCssNote(int kind, int id, const char16_t *text, const SpecificLocationW *location,
                                  uint32_t messageFlags)
{
    if (!engine_.interpreter)
        return;
    // Errors raised while the note is filed stay in this local store and do not reach the caller.
    ErrorStoreW errors;
    engine_.interpreter->addMessage(errors, messageFlags, id, kind, nullptr, StrStoreW(text ? text : u""),
                                    location && location->line > 0 ? location : nullptr);
}

void StyleEngineLink::printCssMessage(int number, const SpecificLocationW &location, const char16_t *t1,
                                      const char16_t *t2)
{
    engine_.PrintCssMessage(number, &location, t1, t2);
}

// SearchForName answers an index, so 0 is a hit and only a negative value means unknown. With no
// configuration store every name counts as known.
bool StyleEngineLink::isKnownElementName(const char16_t *name)
{
    return !engine_.cfgStore || engine_.cfgStore->SearchForName(CFG_TABLE_TAGS, 1, name) >= 0;
}

bool StyleEngineLink::isKnownAttributeName(const char16_t *name)
{
    return !engine_.cfgStore || engine_.cfgStore->SearchForName(CFG_TABLE_ATTRIBUTES, 1, name) >= 0;
}

// Without an interpreter the caller's errors stay untouched, which looks the same as a hook that
// ran without failing.
void StyleEngineLink::callCssHook(const char16_t *name, ErrorStoreW &errors)
{
    if (engine_.interpreter)
        engine_.interpreter->callFunction(errors, name, CALL_QUIET_IF_UNDEFINED);
}

void StyleEngineLink::reportCssHookFailure(const char16_t *name, const ErrorStoreW &errors)
{
    // A hook has no place of its own in the document, so the failure is reported with a cleared
    // location.
    SpecificLocationW none;
    none.clear();
    engine_.reportProgramFailure(460, errors, -1, name, &none);
}

void StyleEngineLink::countHackPrefixedProperty()
{
    // The counter at index 10 exists only when the list holds at least 11; with a shorter list
    // nothing is counted.
    if (engine_.result && engine_.result->counters.getCount() > kHackPrefixCounter)
        ++engine_.result->counters[kHackPrefixCounter];
}

bool StyleEngineLink::isCharsetName(const StrStoreW &name)
{
    if (!engine_.interpreter)
        return true;
    ErrorStoreW errors;
    // Only an answer of exactly 1 accepts the name; any other result counts as no.
    return engine_.interpreter->checkStringExRP(errors, 0, 1, &name, nullptr) == 1;
}

void StyleEngineLink::addCssLink(const char16_t *link, const char16_t *type)
{
    engine_.addLinkSymbol(link, type, 0);
}

bool StyleEngineLink::cssSkipsTemplateValues()
{
    return engine_.engineState & ENGINE_INTEGRATION;
}

// The count is tested first, so a document without collapsed code never has its text searched.
bool StyleEngineLink::cssHasServerSideMarker(const char16_t *text)
{
    // Only markers that stand for code collapsed in this document; mode 1
    // finds one anywhere in the text.
    return engine_.collapsedBlocks > 0 && engine_.hasServerSideMarker(text, 1);
}

// Hands back the interpreter's raw answer, not a bool. The fallback of 1 is the value
// isCharsetName takes as a yes.
int StyleEngineLink::cssCheckFontList(int check, const StringArrayStoreW &names)
{
    if (!engine_.interpreter)
        return 1;
    ErrorStoreW errors;
    return engine_.interpreter->checkStringExRP(errors, kFontListNames, check, nullptr, &names);
}

void StyleEngineLink::cssAddFontFaceFamily(const StrStoreW &name)
{
    if (engine_.interpreter)
        engine_.interpreter->getTypefaceList().add(name);
}

int StyleEngineLink::checkCssColorName(const StrStoreW &name, const StrStoreExW &located, int flags)
{
    // The answer comes back through this variable, so it stays 0 unless checkColorName writes to
    // it.
    int found = 0;
    engine_.checkColorName(name.getString(), &located, nullptr, &found, unsigned(flags));
    return found;
}
