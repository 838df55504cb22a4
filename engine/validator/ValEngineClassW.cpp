// The validator's life cycle and its option reads.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/model/TagDisArrayW.h"
#include "engine/validator/TagStyleAttribute.h"
#include "engine/validator/TextComparisons.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <new>

namespace {

constexpr uint32_t kMivaBit = 0x2000;
// Configuration string of the text-run program.
constexpr int kTextProgram = 4;
// The CSS option word and its switch of CSS checking.
constexpr int kCssOptionWord = 1022;
constexpr uint32_t kCssCheckingBit = 0x1;

}

// Brings the engine to an empty state without touching a configuration: the locations are cleared,
// the tags reset and the default doctype flags set. Initialize does the per-run setup and replaces
// those flags with the job's.
ValEngineClassW::ValEngineClassW(ValidatorHost &host) : host(host)
{
    interpreter.reset(new (std::nothrow) InterpreterW());
    // The nothrow form of new yields null on failure, so this test turns it into the engine's own
    // exception. Initialize, restoreConfiguration and runSymbols rely on it and use the
    // interpreter without a test.
    if (!interpreter)
        throw EOutOfMemoryError(u"ValEngineClassW::ValEngineClassW(): interpreter is NULL");
    currentLocation.clear();
    tagStartLocation.clear();
    messageLocation.clear();
    storedLocation.clear();
    tags.resetForDocument(this);
    setDocTypeFlags(int(JobClass::kDefaultDocTypeFlags), false);
    styleChecker.engine = &styleLink;
}

ValEngineClassW::~ValEngineClassW()
{
    styleChecker.bindResultLists(2);
    freePrivateHandle();
}

// Null means that styles are not to be checked, either because there is no interpreter or because
// the CSS switch is off. The callers here pass the result straight on to setTagDisStyleSsg.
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
    // The local pointer hides the member of the same name within this block. With no current tag
    // dissection nothing is done.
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
    // findDeclaration gives an index, so 0 is a match on the first declaration and only a negative
    // value means none.
    return tags->styleGroup && tags->styleGroup->findDeclaration(name.getString()) >= 0;
}

// May be called repeatedly: a handle of -1 marks that nothing is held. Both the destructor and
// each new run in Initialize come through here.
void ValEngineClassW::freePrivateHandle()
{
    if (privateHandle < 0)
        return;
    // The handle is locked for the engine's life, so that freeing every
    // handle cannot take it from under a result that still reads options
    // through it; the unlock frees it when such a free is pending.
    host.freePrivateConfiguration(privateHandle, privateConfig);
    privateHandle = -1;
    privateConfig = nullptr;
    privateOptions = nullptr;
}

// Prepares a run only when bit 0 of flags is set: 3 goes ahead, while 2 returns 0 with nothing
// changed. After a full preparation it also returns 0; -2 means no configuration or no result, -6
// no job, -1 that the result could not be prepared, and a failed private handle returns what
// reportError gives.
int ValEngineClassW::Initialize(int flags)
{
    if (!(flags & 1))
        return 0;
    try {
        int prepared = 0;
        if (result) {
            if (result->engine.get() != this) {
                // Freeing another result walks every result's engine link
                // under the handle lock, from any thread.
                ProgramConfigClass *program = host.programConfig();
                // Declared outside the if so that the lock, once taken, is held until the engine
                // link below has been replaced. Without a program configuration the guard stays
                // empty and the link is set unlocked.
                std::unique_lock<std::recursive_mutex> guard;
                if (program)
                    guard = std::unique_lock<std::recursive_mutex>(program->handleLock);
                result->engine.reset(this);
            }
            prepared = result->PrepareForRun(1);
        }
        if (!config)
            return -2;
        if (!job)
            return -6;
        if (!result)
            return -2;
        // Tested only now, so that a missing configuration or job is reported by its own code
        // before a failed preparation.
        if (prepared < 0)
            return -1;

        cfgStore = config->cfgStore.get();
        if (cfgStore)
            cfgStore->ExpandAllTagAttributes(0);
        // What was kept of another run's records: this run's store may be
        // another one that has come to the same generation.
        listedAttributes.forget();
        listedParents.forget();
        elementRecords.forget();

        // The previous run's handle goes first, as the members hold just one. If making the new
        // one fails, privateHandle stays -1 and the reads that test it give false or 0.
        freePrivateHandle();
        ConfigClass *copy = nullptr;
        int handle = host.newPrivateConfiguration(config->ownHandle, copy);
        if (handle < 0)
            return host.reportError(-5, u"ValEngineClassW::Initialize",
                                    u"could not make the configuration handle for the validator's options");
        privateHandle = handle;
        privateConfig = copy;
        privateOptions = privateConfig ? &privateConfig->validator : nullptr;
        mivaFlag = optionFlag(ID_CFG_VALIDATOR_FLAGS40, kMivaBit);

        // The message a previous run filed went with its store.
        pendingMessage = nullptr;
        unfiled_.reset();
        matchedTags.clear();
        distinctAttributes.clear();
        matchedValueTypes.clear();
        programCopy.setString(u"");
        programErrors = ErrorStoreW();
        engineErrors = ErrorStoreW();

        token.reset(1);
        token.ensureNumbers().resizeFill(3, 0);
        tokenKind = TOKEN_TAG;
        tokenizer = TokenizerState();
        doctypeText.setString(u"");

        setDocTypeFlags(int(job->settings.docTypeFlags), false);
        httpHeaders = job->headerLines && job->headerLines->getLineCount() > 0;

        engineState = 0;
        attributeIndex = -1;
        attributeName.setString(u"");
        const StrStoreW *text = cfgStore ? cfgStore->GetConfigurationString(kTextProgram) : nullptr;
        textProgram.setString(text && text->getString() ? text->getString() : u"");
        // A program of nothing but white space counts as none, so later code need only test for an
        // empty string.
        if (!containsNonSpace(textProgram.getString()))
            textProgram.setString(u"");

        inIgnoredSection = false;
        ignoredElement.setString(u"");
        ignoredStartLine = ignoredSkipLine = -1;
        zelignoreSection = false;
        tags.resetForDocument(this);
        checkedValue.setString(u"");
        tagComponent = -1;
        closeProgramRecord = -1;
        endTagKind = 1;
        textIgnored = elementNotRecognized = elementNotAllowed = attributesUnchecked = false;

        currentLocation.reset(1);
        tagStartLocation.reset();
        messageLocation.reset();
        storedLocation.clear();

        interpreter->setHandleValues(&host.interpreterValues());
        interpreter->resetForDocument(this);

        // The flag is set last, after both parts of the snapshot are taken. If either call throws,
        // restoreConfiguration finds nothing pending and does not write back half a snapshot.
        restorePending = false;
        if (cfgStore) {
            savedStoreState = cfgStore->storeState();
            savedCategories = cfgStore->GetActiveCategories();
            restorePending = true;
        }
        lastClosedElement = -2;
        docKind = DOCUMENT_KIND_UNKNOWN;
        httpsRequested = -1;
        std::fill(std::begin(accessKeys), std::end(accessKeys), 0);
        programStrings.clear(true, 0);
        warning109Text.setString(u"");
        messageIds.clear();
        sourceCharacters = -1;
        for (int &n : flagNumbers)
            n = -1;
        outputOptions = 0;
        // A steady clock, so that a change of the system time during the run cannot distort the
        // time measured from here.
        runStart = std::chrono::steady_clock::now();
        shownTagNotes.clear();
        unknownValueCodeReported = false;
        collapsedBlocks = 0;
        collapsedInTag = 0;
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041107");
    }
}

// Undoes the run's configuration changes. The interpreter's own are undone on every call, the
// store's only when Initialize left a snapshot pending.
void ValEngineClassW::restoreConfiguration()
{
    try {
        interpreter->restoreConfigurationChanges();
        if (!restorePending)
            return;
        // Cleared before the store is touched, so a second call, or one after an exception below,
        // does not apply the same snapshot again.
        restorePending = false;
        if (!cfgStore)
            return;
        cfgStore->RestoreActiveCategories(savedCategories);
        cfgStore->setStoreState(savedStoreState);
    } catch (...) {
        rethrowAtSite(u"2011041108");
    }
}

bool ValEngineClassW::optionFlagOnHandle(int id, uint32_t mask)
{
    // Only a positive answer counts as set; zero, a negative answer and a missing handle all read
    // as off.
    return privateHandle >= 0 && host.getFlag(privateHandle, id, mask) > 0;
}

uint32_t ValEngineClassW::optionWordOnHandle(int id) const
{
    return unsigned(host.getFlag(privateHandle, id, 0xffffffffu));
}

// A missing handle gives 0, which a caller cannot tell from a stored 0.
int ValEngineClassW::optionInteger(int id)
{
    return privateHandle >= 0 ? host.getInteger(privateHandle, id) : 0;
}

SymbolValueStoreW *ValEngineClassW::runSymbols()
{
    // The symbols stay the interpreter's; the caller must not free them or keep the pointer beyond
    // the interpreter's life.
    return &interpreter->getSymbols();
}

// Null when no result is attached or the result has no store, so callers must test it. The result
// keeps ownership.
MsgStoreW *ValEngineClassW::getMessageStore() const
{
    return result ? result->messages.get() : nullptr;
}
