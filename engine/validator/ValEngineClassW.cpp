// The validator's life cycle and its option reads.
#include "engine/validator/ValEngineClassW.h"

#include "engine/api/CfgStoreW.h"
#include "engine/api/ConfigClass.h"
#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/api/JobClass.h"
#include "engine/api/Library.h"
#include "engine/api/ProgramConfigClass.h"
#include "engine/api/ResultClass.h"
#include "engine/api/zelvalidator.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/validator/MsgStoreW.h"
#include "engine/validator/TagDisArrayW.h"
#include "engine/validator/TagDisSeams.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <mutex>
#include <new>

namespace {

constexpr uint32_t kMivaBit = 0x2000;
// The CSS option word and its switch of CSS checking.
constexpr int kCssOptionWord = 1022;
constexpr uint32_t kCssCheckingBit = 0x1;

}

ValEngineClassW::ValEngineClassW()
{
    interpreter.reset(new (std::nothrow) InterpreterW());
    if (!interpreter)
        throw EOutOfMemoryError(u"ValEngineClassW::ValEngineClassW(): interpreter is NULL");
    currentLocation.clear();
    tagStartLocation.clear();
    messageLocation.clear();
    styleChecker.engine = &styleLink;
}

ValEngineClassW::~ValEngineClassW()
{
    styleChecker.bindResultLists(2);
    freePrivateHandle();
}

StyleCheckerW *ValEngineClassW::styleCheckerForTags()
{
    return interpreter && cssCheckingOn() ? &styleChecker : nullptr;
}

bool ValEngineClassW::cssCheckingOn()
{
    return optionFlag(kCssOptionWord, kCssCheckingBit);
}

void ValEngineClassW::checkStyleAttribute()
{
    if (TagDisArrayW *tags = tagDissection())
        setTagDisStyleSsg(*tags, styleCheckerForTags());
}

void ValEngineClassW::parseStyleSheet(const StrStoreExW &text)
{
    if (cssCheckingOn())
        styleChecker.checkStyleSheetText(text);
}

bool ValEngineClassW::styleAttributeDeclares(const StrStoreW &name)
{
    TagDisArrayW *tags = tagDissection();
    if (!tags)
        return false;
    setTagDisStyleSsg(*tags, styleCheckerForTags());
    return tags->styleGroup && tags->styleGroup->findDeclaration(name.getString()) >= 0;
}

void ValEngineClassW::freePrivateHandle()
{
    if (privateHandle < 0)
        return;
    // The handle is locked for the engine's life, so that freeing every
    // handle cannot take it from under a result that still reads options
    // through it; the unlock frees it when such a free is pending. Both
    // steps run under the handle lock, so that no new object can take the
    // slot between them.
    if (ProgramConfigClass *program = programConfig()) {
        std::lock_guard<std::recursive_mutex> guard(program->handleLock);
        if (lookupObject(privateHandle) == privateConfig) {
            lockHandle(privateHandle, ZELHANDLEUNLOCK);
            if (lookupObject(privateHandle) == privateConfig)
                freeHandle(privateHandle, 0);
        }
    }
    privateHandle = -1;
    privateConfig = nullptr;
}

int ValEngineClassW::Initialize(int flags)
{
    if (!(flags & 1))
        return 0;
    try {
        int prepared = 0;
        if (result) {
            if (result->engine.get() != this)
                result->engine.reset(this);
            prepared = result->PrepareForRun(1);
        }
        if (!config)
            return -2;
        if (!job)
            return -6;
        if (!result)
            return -2;
        if (prepared < 0)
            return -1;

        cfgStore = config->cfgStore.get();
        if (cfgStore)
            cfgStore->ExpandAllTagAttributes(0);

        freePrivateHandle();
        int handle = newHandle(ZELNEWCONFIG);
        if (handle < 0)
            return ReportDllError(-5, u"ValEngineClassW::Initialize",
                                  u"could not make the configuration handle for the validator's options");
        privateHandle = handle;
        privateConfig = lookupConfig(handle);
        lockHandle(handle, ZELHANDLELOCK);
        ZELHandleOperation(config->ownHandle, handle, 1);
        mivaFlag = optionFlag(ZELCFGVALIDATORFLAGS40, kMivaBit);

        // The message a previous run filed went with its store.
        pendingMessage = nullptr;
        unfiled_.reset();
        programCopy.setString(u"");
        programErrors = ErrorStoreW();
        engineErrors = ErrorStoreW();

        docTypeFlagWord = job->settings.docTypeFlags;
        engineState = 0;
        attributeIndex = -1;
        attributeName.setString(u"");

        currentLocation.reset(1);
        tagStartLocation.reset();
        messageLocation.reset();

        interpreter->resetForDocument(this);

        documentKind = -1;
        httpsRequested = -1;
        collapsedBlocks = 0;
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041107");
    }
}

bool ValEngineClassW::optionFlag(int id, uint32_t mask)
{
    return privateHandle >= 0 && ZELGetFlag(privateHandle, id, mask) > 0;
}

int ValEngineClassW::optionInteger(int id)
{
    return privateHandle >= 0 ? ZELGetIntegerEZ(privateHandle, id) : 0;
}

MsgStoreW *ValEngineClassW::getMessageStore() const
{
    return result ? result->messages.get() : nullptr;
}
