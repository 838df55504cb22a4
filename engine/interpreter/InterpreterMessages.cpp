// The message built-ins (Message, MessageEx), the message core they and the
// checks share, and the category built-ins of InterpreterW.
#include "engine/interpreter/InterpreterW.h"

#include "engine/config/ValueIds.h"
#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterHandleValues.h"
#include "engine/interpreter/LanguageText.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/SingleMsgStoreW.h"
#include "engine/model/TagDisClassW.h"
#include "platform/DialogService.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

#include <memory>

namespace {

constexpr int kValidatorFlags250 = ID_CFG_VALIDATOR_FLAGS250;
constexpr int kValidatorFlags3 = ID_CFG_VALIDATOR_FLAGS3;
constexpr int kCommentId = 226;
constexpr int kCategoryCount = 999;

constexpr uint32_t kShow = 0x1;
constexpr uint32_t kWithId = 0x4;
constexpr uint32_t kNoExtra = 0x8;
constexpr uint32_t kAccessibility = 0x10;

struct Gate {
    uint32_t flag;
    int word;
    uint32_t mask;
};

// Asked in this order; the first closed gate drops the message.
const Gate kGates[] = {
    {0x20, kValidatorFlags250, 0x800000}, {0x40, kValidatorFlags250, 0x1000000},
    {0x80, kValidatorFlags250, 0x2000000}, {0x8000, kValidatorFlags3, 0x2},
    {0x10000, kValidatorFlags3, 0x4},     {0x20000, kValidatorFlags3, 0x8},
};
constexpr uint32_t kGateFlags = 0x20 | 0x40 | 0x80 | 0x8000 | 0x10000 | 0x20000;

struct BitMap {
    uint32_t flag;
    int bit;
};

const BitMap kCategoryBits[] = {{0x2, 0x1},     {0x10, 0x2},      {0x200, 0x8},     {0x800, 0x10},
                                {0x1000, 0x4}, {0x80000, 0x20}, {0x100000, 0x40}};
const BitMap kStatusBits[] = {{0x4, MSGSTATUS_COMMENT_FIRST}, {0x400, MSGSTATUS_KEEP},
                              {0x2000, MSGSTATUS_COMMENT_FIRST}, {0x4000, MSGSTATUS_FIRST}};

int mapBits(uint32_t flags, const BitMap *map, size_t count)
{
    int bits = 0;
    for (size_t i = 0; i < count; ++i)
        if (flags & map[i].flag)
            bits |= map[i].bit;
    return bits;
}

// The kind that wins when several bits are set: the boxes first, then the
// filed kinds in the order warning, error, message, comment; 0 for none.
int resolvedKind(int kind)
{
    for (int k : {MSGBOX_INFORMATION, MSGBOX_ERROR, MSGBOX_WARNING, MSGBOX_YESNOQUESTION, MSG_WARNING, MSG_ERROR,
                  MSG_MESSAGE, MSG_COMMENT})
        if (kind & k)
            return k;
    return 0;
}

bool isFiledKind(int kind)
{
    int k = resolvedKind(kind);
    return k == MSG_WARNING || k == MSG_ERROR || k == MSG_MESSAGE || k == MSG_COMMENT;
}

// The program types whose messages are placed by default.
bool placesMessages(unsigned programType)
{
    return programType & (PROGRAM_TAG_NAME | PROGRAM_TEXT | PROGRAM_TAG_NAME_CLOSE | PROGRAM_ATTRIBUTE |
                          PROGRAM_LINK_CHECK | PROGRAM_ATTRIBUTE_VALUE);
}

int showBox(intptr_t owner, const StrStoreW &text, int kind)
{
    const char16_t *caption = u"ZEL Tagwarden: Information";
    unsigned style = MB_SETFOREGROUND;
    switch (kind) {
    case MSGBOX_INFORMATION: style |= MB_ICONINFORMATION; break;
    case MSGBOX_ERROR: caption = u"ZEL Tagwarden: Error"; style |= MB_ICONERROR; break;
    case MSGBOX_WARNING: caption = u"ZEL Tagwarden: Warning"; style |= MB_ICONWARNING; break;
    default: caption = u"ZEL Tagwarden: Question"; style |= MB_ICONQUESTION | MB_YESNO; break;
    }
    DialogRequest request = messageBoxRequest(owner, std::u16string(textView(text)), caption, style);
    if (kind != MSGBOX_YESNOQUESTION) {
        dialogService().show(request);
        return 1;
    }
    // No default: a run nobody answers goes on as if the answer were No.
    request.defaultButton = -1;
    return dialogService().show(request).button == IDYES ? 1 : 0;
}

void changeCategory(InterpreterConfiguration &store, int number, int on)
{
    if (on)
        store.activateCategory(number);
    else
        store.deactivateCategory(number);
}

}

bool InterpreterW::messageGateOpen(int word, uint32_t mask) const
{
    // Without a handle, or without the library's values, there are no
    // options to open a gate; a failed read keeps it closed too.
    return engineHandle >= 0 && handleValues && handleValues->getFlag(engineHandle, word, mask) > 0;
}

int InterpreterW::addMessage(ErrorStoreW &errors, uint32_t flags, int, int kind, const char16_t *,
                             const StrStoreW &text, const SpecificLocationW *location)
{
    if (flags & kGateFlags)
        flags |= kAccessibility;
    for (const Gate &gate : kGates) {
        if ((flags & gate.flag) && !messageGateOpen(gate.word, gate.mask)) {
            flags &= ~kShow;
            break;
        }
    }
    if (!(flags & kShow))
        return 0;
    const int resolved = resolvedKind(kind);
    if (resolved == MSGBOX_INFORMATION || resolved == MSGBOX_ERROR || resolved == MSGBOX_WARNING ||
        resolved == MSGBOX_YESNOQUESTION)
        return showBox(engine ? engine->ownerWindow() : 0, text, resolved);
    if (!engine)
        return 0;
    MsgStoreW *store = engine->messageStore();
    if (!store)
        return 0;
    int type;
    int sequence;
    int id = -1;
    switch (resolved) {
    case MSG_WARNING: type = MSGTYPE_WARNING; sequence = store->getWarningCount() + 1; break;
    case MSG_ERROR: type = MSGTYPE_ERROR; sequence = store->getErrorCount() + 1; break;
    case MSG_MESSAGE: type = MSGTYPE_MESSAGE; sequence = store->getMessageCount() + 1; break;
    case MSG_COMMENT:
        type = MSGTYPE_COMMENT;
        sequence = store->getCommentCount() + 1;
        id = kCommentId;
        location = nullptr;
        break;
    default:
        errors.setError(98081404, u"invalid message type for Message()/MessageEx()");
        return 0;
    }
    auto message = std::make_unique<SingleMsgStoreW>(store);
    StrStoreW variant;
    const StrStoreW shown(languageText(text.getString(), variant));
    message->set(location, sequence, id, type, &shown);
    message->addCategoryBits(mapBits(flags, kCategoryBits, std::size(kCategoryBits)));
    message->addStatusBits(mapBits(flags, kStatusBits, std::size(kStatusBits)));
    store->addMessage(message.release());
    return 1;
}

void InterpreterW::defaultMessageLocation(int kind, SpecificLocationW &out)
{
    if (!engine || resolvedKind(kind) == MSG_COMMENT || !placesMessages(programType))
        return;
    if (programType == PROGRAM_TEXT) {
        if (const StrStoreExW *text = engine->currentText())
            text->getLocation(out);
    } else if (TagDisClassW *tag = tagRecord(0); tag && tag->getStringLength()) {
        tag->getLocation(out, 0, 1);
    }
}

template <class S>
int InterpreterW::finishMessage(S &s, const char16_t *context, uint32_t flags, int id, int kind)
{
    if (!s.comma(context))
        return 0;
    PooledToken text(*this);
    s.string(text.text());
    if (s.failed())
        return 0;
    SpecificLocationW location;
    bool placed = false;
    // A box takes no location: a further argument there is an error at the
    // closing parenthesis.
    if (s.decide(isFiledKind(kind)) && s.nextIsComma()) {
        s.location(location);
        if (s.failed())
            return 0;
        placed = true;
    } else if constexpr (S::kRuns) {
        location.clear();
        defaultMessageLocation(kind, location);
        placed = location.line != -1 || location.charLocation != -1;
    }
    if (!s.close(context))
        return 0;
    if constexpr (!S::kRuns)
        return 0;
    return addMessage(s.errors(), flags, id, kind, nullptr, text.text(), placed ? &location : nullptr);
}

template <class S>
int InterpreterW::processMessage(S &s)
{
    try {
        const char16_t *context = u" for Message()";
        if (!s.open(context))
            return 0;
        int show = s.integer();
        if (!s.comma(context))
            return 0;
        int kind = s.integer();
        if (s.failed())
            return 0;
        return finishMessage(s, context, show ? kShow : 0, -1, kind);
    } catch (...) {
        rethrowAtSite(u"2011041252");
    }
}

template <class S>
int InterpreterW::processMessageEx(S &s)
{
    try {
        const char16_t *context = u" for MessageEx()";
        if (!s.open(context))
            return 0;
        uint32_t flags = uint32_t(s.integer());
        if (s.failed())
            return 0;
        int id = -1;
        if (s.decide(flags & kWithId)) {
            flags &= ~kWithId;
            if (!s.comma(context))
                return 0;
            id = s.integer();
        }
        if (!s.comma(context))
            return 0;
        int kind = s.integer();
        if (s.failed())
            return 0;
        if (s.decide(flags & kNoExtra)) {
            flags &= ~kNoExtra;
        } else {
            if (!s.comma(context))
                return 0;
            PooledToken extra(*this);
            s.string(extra.text());
            if (s.failed())
                return 0;
        }
        return finishMessage(s, context, flags, id, kind);
    } catch (...) {
        rethrowAtSite(u"2011041253");
    }
}

template <class S>
int InterpreterW::processActivateCategory(S &s)
{
    try {
        if (!s.allowed(!(programType & PROGRAM_CONFIGURATION_LOAD)))
            return refuseProgramType(s.errors(), u"activateCategory()");
        const char16_t *context = u" for activateCategory()";
        if (!s.open(context))
            return 0;
        int number = s.integer();
        if (!s.comma(context))
            return 0;
        int on = s.integer();
        if (s.failed())
            return 0;
        InterpreterConfiguration *store = engine ? engine->configurationStore() : nullptr;
        if (!s.allowed(store != nullptr)) {
            s.errors().setError(99090501, u"required pointer is NULL for activateCategory()");
            return 0;
        }
        if constexpr (S::kRuns) {
            if (number == -1 && !on)
                store->deactivateAllCategories();
            else
                changeCategory(*store, number, on);
        }
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041220");
    }
}

template <class S>
int InterpreterW::processActivateCategories(S &s)
{
    try {
        if (!s.allowed(!(programType & PROGRAM_CONFIGURATION_LOAD)))
            return refuseProgramType(s.errors(), u"activateCategories()");
        const char16_t *context = u" for activateCategories()";
        InterpreterConfiguration *store = engine ? engine->configurationStore() : nullptr;
        if (!s.allowed(store != nullptr)) {
            s.errors().setError(99090501, u"required pointer is NULL for activateCategories()");
            return 0;
        }
        if (!s.open(context))
            return 0;
        int on = s.integer();
        if (s.failed())
            return 0;
        PooledToken token(*this);
        for (;;) {
            unsigned tokenFlags = 0;
            if (!s.token(token.text(), &tokenFlags))
                return 0;
            if (textView(token.text()) != u"," || (tokenFlags & TOKEN_QUOTED)) {
                s.unget();
                break;
            }
            int number = s.integer();
            if (s.failed())
                return 0;
            if constexpr (S::kRuns)
                changeCategory(*store, number, on);
        }
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041305");
    }
}

template <class S>
int InterpreterW::processIsCatActive(S &s)
{
    try {
        if (!s.allowed(!(programType & PROGRAM_CONFIGURATION_LOAD)))
            return refuseProgramType(s.errors(), u"isCatActive()");
        const char16_t *context = u" for isCatActive()";
        if (!s.open(context))
            return 0;
        int number = s.integer();
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        InterpreterConfiguration *store = engine ? engine->configurationStore() : nullptr;
        return store && number >= 0 && number < kCategoryCount && store->isCategoryActive(number) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041260");
    }
}

template <class S>
void InterpreterW::processGetMessageCategory(S &s, StrStoreW &out)
{
    try {
        out.setString(u"");
        const char16_t *context = u" for getMessageCategory()";
        if (!s.open(context))
            return;
        getMessageCategory(s.integer());
        if (s.failed())
            return;
        s.close(context);
    } catch (...) {
        rethrowAtSite(u"2011052402");
    }
}

ZEL_INTEGER_BUILTIN(processMessage);
ZEL_INTEGER_BUILTIN(processMessageEx);
ZEL_INTEGER_BUILTIN(processActivateCategory);
ZEL_INTEGER_BUILTIN(processActivateCategories);
ZEL_INTEGER_BUILTIN(processIsCatActive);
ZEL_STRING_BUILTIN(processGetMessageCategory);
