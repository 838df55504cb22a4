// The numbered setters and option flags of InterpreterW: setValueInt,
// setValueString, setValueStringEx, setFlag, setFlagEx, isFlagSet and the
// small setters setInt, setClosed, setClosedEx and setValidated. What a
// document's programs change in the engine's configuration store is noted
// and given back at the end of the run; the configuration load program's
// changes stand.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterHandleValues.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

namespace {

enum : int {
    ID_JOB_VALIDATION_MODE = 5004,
    ID_RESULT_FLAGS = 3000,
};

struct FlagSet {
    int id;
    bool wholeWord;
};

// The option word a setFlag flag set names; id 0 for none.
FlagSet flagSetOf(int flagset)
{
    if (flagset >= 1 && flagset <= 8)
        return {999 + flagset, false};
    if (flagset == 9)
        return {1021, false};
    if (flagset >= 10 && flagset <= 13)
        return {1019 + flagset, false};
    if (flagset == 14)
        return {1034, false};
    if (flagset == 15)
        return {1035, false};
    if (flagset >= 50 && flagset <= 56)
        return {958 + flagset, true};
    if (flagset >= 60 && flagset <= 65)
        return {955 + flagset, true};
    if (flagset >= 70 && flagset <= 75)
        return {953 + flagset, true};
    if (flagset == 200)
        return {ID_RESULT_FLAGS, false};
    return {0, false};
}

// The engine flag word's bits that setFlag(300) reaches; 0 for none.
int engineFlagBit(int flag)
{
    switch (flag) {
    case 1: return 32;
    case 2: return 128;
    case 3: return 1024;
    case 4: return 4096;
    default: return 0;
    }
}

}

InterpreterConfiguration *InterpreterW::storeForSetters()
{
    if (programTypeIn(PROGRAM_CONFIGURATION_LOAD))
        return cfgStore;
    return engine ? engine->configurationStore() : nullptr;
}

void InterpreterW::noteConfigurationChange(InterpreterConfiguration *store, ConfigurationChange change)
{
    if (!store || programTypeIn(PROGRAM_CONFIGURATION_LOAD) || !engine)
        return;
    if (changedStore && changedStore != store)
        restoreConfigurationChanges();
    changedStore = store;
    // The first change of a thing keeps what it was before the run.
    for (const ConfigurationChange &c : configurationChanges)
        if (c.kind == change.kind && c.record == change.record && c.slot == change.slot)
            return;
    configurationChanges.push_back(std::move(change));
}

void InterpreterW::restoreConfigurationChanges()
{
    InterpreterConfiguration *store = changedStore;
    changedStore = nullptr;
    std::vector<ConfigurationChange> changes;
    changes.swap(configurationChanges);
    if (!store)
        return;
    for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
        switch (c->kind) {
        case ConfigurationChange::Slot:
            store->setValueTypeSlot(c->record, c->slot, c->value);
            break;
        case ConfigurationChange::Program:
            store->setValueTypeProgram(c->record, c->text);
            forgetProgram(store->valueTypeProgram(c->record));
            break;
        case ConfigurationChange::State:
            store->setStoreState(c->value);
            break;
        }
    }
}

int InterpreterW::setValueInt(ErrorStoreW &, int n, int value)
{
    try {
        const bool loading = programTypeIn(PROGRAM_CONFIGURATION_LOAD) && cfgStore;
        if (n == 1) {
            InterpreterConfiguration *store = engine ? engine->configurationStore() : loading ? cfgStore : nullptr;
            if (!store)
                return 0;
            int before = store->storeState();
            noteConfigurationChange(store, {ConfigurationChange::State, -1, -1, before, {}});
            store->addStoreState(value);
            return before;
        }
        if (n == 50) {
            if (loading)
                cfgStore->addLoadTimeCategory(value);
            return 0;
        }
        if ((n < 2 || n > 9) && n != 20)
            return -1;
        if (!engine)
            return 0;
        switch (n) {
        case 2: engine->setMessageFlagNumber(1, value); break;
        case 3: engine->setDocTypeFlags(value | engine->docTypeFlags(), true); break;
        case 4: engine->setMessageFlagNumber(2, value); break;
        case 5: engine->addMessageId(value); break;
        case 6: engine->setEngineFlags(engine->engineFlags() | value); break;
        case 7: engine->setMessageFlagNumber(3, value); break;
        case 8: engine->setDocTypeFlags(value, true); break;
        case 9:
            if (value >= -1 && value <= 1)
                engine->setHttpsRequested(value);
            break;
        case 20: {
            if (!handleValues)
                return -1;
            int before = handleValues->getInteger(engine->jobHandle(), ID_JOB_VALIDATION_MODE);
            handleValues->setInteger(engine->jobHandle(), ID_JOB_VALIDATION_MODE, value);
            return before;
        }
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041287");
    }
}

void InterpreterW::setValueString(ErrorStoreW &, int n, const StrStoreW &text)
{
    try {
        if (n == 1) {
            if (engine)
                engine->setWarning109Text(text);
            return;
        }
        if (n == 12) {
            StringArrayStoreW *list = engine ? engine->stringList() : nullptr;
            if (list && !list->findString(text.getString() ? text.getString() : u"", 0))
                list->addStringEx2(&text, SAS_PTR_STRSTORE, nullptr, SAS_APPEND | SAS_NO_CUT);
            return;
        }
        if (!programTypeIn(PROGRAM_CONFIGURATION_LOAD) || !cfgStore)
            return;
        if (n >= 2 && n <= 7)
            cfgStore->setSpecialString(n - 1, text);
        else if (n == 9)
            cfgStore->setSpecialString(7, text);
        else if (n == 10 || n == 11 || n == 13 || n == 14 || n == 15 || n == 19)
            cfgStore->setSpecialString(n, text);
    } catch (...) {
        rethrowAtSite(u"2011041286");
    }
}

void InterpreterW::setValueStringEx(ErrorStoreW &, int set, int a, int b, const StrStoreW &text)
{
    try {
        // Set 2 is the message store's text hook, which does nothing.
        if (set != 1 || a != 1)
            return;
        InterpreterConfiguration *store = storeForSetters();
        const StrStoreW *program = store ? store->valueTypeProgram(b) : nullptr;
        if (!program)
            return;
        noteConfigurationChange(store, {ConfigurationChange::Program, b, -1, 0, StrStoreW(*program)});
        store->setValueTypeProgram(b, text);
        // Skips are remembered by the address of the stored text, which
        // stays while its text changes.
        forgetProgram(store->valueTypeProgram(b));
    } catch (...) {
        rethrowAtSite(u"2011041312");
    }
}

int InterpreterW::setFlag(ErrorStoreW &errors, int flagset, int flag, int value)
{
    try {
        if (programTypeIn(PROGRAM_CONFIGURATION_LOAD)) {
            refuseProgramType(errors, u"setFlag()");
            return -1;
        }
        if (flagset == 300) {
            int bit = engineFlagBit(flag);
            if (!engine || !bit)
                return -1;
            int word = engine->engineFlags();
            int before = (word & bit) ? 1 : 0;
            if (value > 0)
                engine->setEngineFlags(word | bit);
            else if (value == 0)
                engine->setEngineFlags(word & ~bit);
            return before;
        }
        FlagSet set = flagSetOf(flagset);
        int handle = flagset == 200 ? (engine ? engine->resultHandle() : -1) : engineHandle;
        if (!set.id || handle < 0) {
            errors.setError(99090901, u"bad flagset for setFlag()");
            return -1;
        }
        int before = handleFlag(handle, set.id, unsigned(flag));
        if (before < 0) {
            errors.setError(99090902, u"bad flag for flagset for setFlag()");
            return before;
        }
        if ((set.wholeWord || value == 0 || value == 1) && handleValues &&
            handleValues->setFlag(handle, set.id, unsigned(flag), unsigned(value)) < 0)
            errors.setError(99090903, u"error setting/clearing flag for setFlag()");
        return before;
    } catch (...) {
        rethrowAtSite(u"2011041278");
    }
}

int InterpreterW::setFlagEx(ErrorStoreW &, int set, int kind, int index, int value)
{
    try {
        if (set == 1 && kind == 1) {
            InterpreterConfiguration *store = storeForSetters();
            if (!store || !store->valueTypeProgram(index))
                return -1;
            int before = store->valueTypeSlot(index, 2);
            noteConfigurationChange(store, {ConfigurationChange::Slot, index, 2, before, {}});
            store->setValueTypeSlot(index, 2, value != 0 ? 1 : 0);
            return before;
        }
        if (set == 2 && (kind == 1 || kind == 2)) {
            if (!engine || !engine->tagDissection() || index < 0 || index >= tagRecordCount())
                return -1;
            TagDisClassW *record = tagRecord(index);
            if (!record)
                return -1;
            uint32_t bit = kind == 1 ? TagDisClassW::kKeepWritten : TagDisClassW::kNoCaseRule;
            int before = (record->getFlagWord() & bit) ? 1 : 0;
            record->setFlags(bit, value != 0);
            return before;
        }
        return -1;
    } catch (...) {
        rethrowAtSite(u"2011041277");
    }
}

template <class S>
bool InterpreterW::readIntegers(S &s, const char16_t *context, int *values, int count)
{
    if (!s.open(context))
        return false;
    for (int i = 0; i < count; ++i) {
        if (i && !s.comma(context))
            return false;
        values[i] = s.integer();
        if (s.failed())
            return false;
    }
    return true;
}

template <class S>
int InterpreterW::processSetValueInt(S &s)
{
    try {
        const char16_t *context = u" for setValueInt()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return 0;
        int answer = 0;
        while (s.nextIsComma()) {
            int value = s.integer();
            if (s.failed())
                return 0;
            if constexpr (S::kRuns)
                answer = setValueInt(s.errors(), n, value);
        }
        s.close(context);
        return answer;
    } catch (...) {
        rethrowAtSite(u"2011041287");
    }
}

template <class S>
int InterpreterW::processSetValueString(S &s)
{
    try {
        const char16_t *context = u" for setValueString()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return 0;
        PooledToken text(*this);
        while (s.nextIsComma()) {
            s.string(text.text());
            if (s.failed())
                return 0;
            if constexpr (S::kRuns)
                setValueString(s.errors(), n, text.text());
        }
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041286");
    }
}

template <class S>
int InterpreterW::processSetValueStringEx(S &s)
{
    try {
        const char16_t *context = u" for setValueStringEx()";
        int numbers[3] = {};
        if (!readIntegers(s, context, numbers, 3) || !s.comma(context))
            return 0;
        PooledToken text(*this);
        s.string(text.text());
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (S::kRuns)
            setValueStringEx(s.errors(), numbers[0], numbers[1], numbers[2], text.text());
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041312");
    }
}

template <class S>
int InterpreterW::processSetFlag(S &s)
{
    try {
        if (!s.allowed(!programTypeIn(PROGRAM_CONFIGURATION_LOAD))) {
            refuseProgramType(s.errors(), u"setFlag()");
            return -1;
        }
        const char16_t *context = u" for setFlag()";
        int numbers[3] = {};
        if (!readIntegers(s, context, numbers, 3))
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return setFlag(s.errors(), numbers[0], numbers[1], numbers[2]);
    } catch (...) {
        rethrowAtSite(u"2011041278");
    }
}

template <class S>
int InterpreterW::processSetFlagEx(S &s)
{
    try {
        const char16_t *context = u" for setFlagEx()";
        int numbers[4] = {};
        if (!readIntegers(s, context, numbers, 4))
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return setFlagEx(s.errors(), numbers[0], numbers[1], numbers[2], numbers[3]);
    } catch (...) {
        rethrowAtSite(u"2011041277");
    }
}

template <class S>
int InterpreterW::processIsFlagSet(S &s)
{
    try {
        const char16_t *context = u" for isFlagSet()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return 0;
        s.close(context);
        return 1;
    } catch (...) {
        rethrowAtSite(u"2011041262");
    }
}

template <class S>
int InterpreterW::processSetInt(S &s)
{
    try {
        const char16_t *context = u" for setInt()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        s.string(name.text());
        if (!s.comma(context))
            return 0;
        int value = s.integer();
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return storeIntegerVariable(s.errors(), name.text(), 0, value);
    } catch (...) {
        rethrowAtSite(u"2011041290");
    }
}

template <class S>
int InterpreterW::processSetClosed(S &s)
{
    try {
        if (!s.allowed(programTypeIn(PROGRAM_TAG_NAME | PROGRAM_TEXT | PROGRAM_TAG_NAME_CLOSE | PROGRAM_ATTRIBUTE |
                                     PROGRAM_ATTRIBUTE_VALUE | PROGRAM_COMMENT)))
            return refuseProgramType(s.errors(), u"setClosed()");
        const char16_t *context = u" for setClosed()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return 0;
        if constexpr (S::kRuns) {
            StructureStoreW *store = engine ? engine->structureStore() : nullptr;
            if (store && store->setComponentInt(n, StructureStoreW::IntClosed, 1, 0, 0) == StructureStoreW::kFailed)
                s.errors().setError(98081801, u"invalid tag name id or other error for setClosed()");
        }
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041291");
    }
}

template <class S>
int InterpreterW::processSetClosedEx(S &)
{
    return 0;
}

template <class S>
int InterpreterW::processSetValidated(S &s)
{
    try {
        if (!s.allowed(programTypeIn(PROGRAM_TAG_NAME | PROGRAM_TAG_NAME_CLOSE | PROGRAM_ATTRIBUTE |
                                     PROGRAM_ATTRIBUTE_VALUE)))
            return refuseProgramType(s.errors(), u"setValidated()");
        const char16_t *context = u" for setValidated()";
        int numbers[2] = {};
        if (!readIntegers(s, context, numbers, 2))
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        const int index = numbers[0], flags = numbers[1];
        TagDisClassW *record = index > 0 && index < tagRecordCount() ? tagRecord(index) : nullptr;
        if (!record) {
            s.errors().setError(98081703, u"attribute value number out of range for setValidated()");
            return 0;
        }
        if (flags & 1)
            record->known = true;
        if (flags & 2)
            record->accepted = true;
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041288");
    }
}

ZEL_INTEGER_BUILTIN(processSetValueInt);
ZEL_INTEGER_BUILTIN(processSetValueString);
ZEL_INTEGER_BUILTIN(processSetValueStringEx);
ZEL_INTEGER_BUILTIN(processSetFlag);
ZEL_INTEGER_BUILTIN(processSetFlagEx);
ZEL_INTEGER_BUILTIN(processIsFlagSet);
ZEL_INTEGER_BUILTIN(processSetInt);
ZEL_INTEGER_BUILTIN(processSetClosed);
ZEL_INTEGER_BUILTIN(processSetClosedEx);
ZEL_INTEGER_BUILTIN(processSetValidated);
template bool InterpreterW::readIntegers(TextSource &, const char16_t *, int *, int);
template bool InterpreterW::readIntegers(RunSource &, const char16_t *, int *, int);
template bool InterpreterW::readIntegers(CompileSource &, const char16_t *, int *, int);
