// What the configuration-language interpreter reads of the validator: the
// run's handles, the counts of its result, the document and its current
// tag, and the state configuration programs may change.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "engine/validator/ContentTypes.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/JXNodeClassW.h"

namespace {

// Location modes of StrStoreExW::getLocation.
constexpr int kMarkRun = 1;
constexpr int kMarkLine = 2;

const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

// The start of a node's text (an element's name when it has no text).
bool locateNodeStart(SpecificLocationW &out, const JXNodeClassW *node)
{
    if (!node)
        return false;
    // An element without text is located by its name, so an empty element still yields a position.
    const JXNodeStringW *text = node->getText() ? node->getText() : node->getName();
    if (!text || !text->hasLocationData())
        return false;
    text->getLocation(out, 0, kMarkRun);
    // A negative line counts as not found even though out has been written by then, so a caller
    // must not use out after false.
    return out.line >= 0;
}

}

const InterpreterConfiguration *ValEngineClassW::configuration() const
{
    return cfgStore;
}

InterpreterConfiguration *ValEngineClassW::configurationStore()
{
    return cfgStore;
}

const SymbolValueStoreW *ValEngineClassW::hostSymbols() const
{
    return job ? job->settings.symbols.get() : nullptr;
}

// The answer is worked out once and kept: httpsRequested is negative while undecided, then 0 or 1.
// A missing job or document name is also kept as 0.
bool ValEngineClassW::isHttpsRequested()
{
    if (httpsRequested < 0) {
        const char16_t *name = job ? job->settings.documentName.getString() : nullptr;
        httpsRequested = name && compareIgnoreCaseNW(name, u"https:", 6) == 0 ? 1 : 0;
    }
    return httpsRequested == 1;
}

void ValEngineClassW::setHttpsRequested(int state)
{
    // Setting -1 drops the kept answer, so the next isHttpsRequested reads the document name
    // again; values outside -1 to 1 are ignored.
    if (state >= -1 && state <= 1)
        httpsRequested = state;
}

int ValEngineClassW::jobHandle() const
{
    return job ? job->ownHandle : -1;
}

int ValEngineClassW::resultHandle() const
{
    return result ? result->ownHandle : -1;
}

// Returns -1 for a missing store or an unknown kind, which keeps "not available" apart from a
// count of 0.
int ValEngineClassW::keptMessageCount(int kind) const
{
    const MsgStoreW *store = getMessageStore();
    if (!store)
        return -1;
    switch (kind) {
    case KEPT_ERRORS: return store->getErrorCount();
    case KEPT_WARNINGS: return store->getWarningCount();
    case KEPT_MESSAGES: return store->getMessageCount();
    case KEPT_COMMENTS: return store->getCommentCount();
    default: return -1;
    }
}

int ValEngineClassW::sourceLineCount() const
{
    return job ? int(job->source.getLineCount()) : -1;
}

long long ValEngineClassW::sourceLineCharacters() const
{
    if (!job)
        return -1;
    // The sum is kept after the first call, because validateDocument asks for it twice. Lines
    // changed after that call are not counted unless sourceCharacters is made negative again.
    if (sourceCharacters < 0) {
        long long total = 0;
        for (unsigned i = 0; i < job->source.getLineCount(); ++i) {
            const StrStoreW *line = job->source.lineAt(i);
            // Each line counts one more than its length, for its line end, and a null line counts
            // as empty: lines of 3 and 0 characters give 4 + 1 = 5.
            total += (line ? line->getStringLength() : 0) + 1;
        }
        sourceCharacters = total;
    }
    return sourceCharacters;
}

int ValEngineClassW::resultCounter(int index) const
{
    // The negative test must come before the unsigned comparison and guards the index, as -1 is
    // also what a caller gets for no result.
    if (!result || index < 0 || unsigned(index) >= result->counters.getCount())
        return -1;
    return result->counters[unsigned(index)];
}

StructureStoreW *ValEngineClassW::structureStore()
{
    return result ? result->structure.get() : nullptr;
}

int ValEngineClassW::messageFlagNumber(int which) const
{
    // Callers number the flags from 1 to 3 while the array starts at 0, so flag 3 is
    // flagNumbers[2].
    return which >= 1 && which <= 3 ? flagNumbers[which - 1] : -1;
}

void ValEngineClassW::setMessageFlagNumber(int which, int number)
{
    if (which >= 1 && which <= 3)
        flagNumbers[which - 1] = number;
}

// When no doctype text is held, out keeps what it had; callers must test the return value.
bool ValEngineClassW::lastDoctypeText(StrStoreW &out) const
{
    if (doctypeText.getStringLength() == 0)
        return false;
    out = doctypeText;
    return true;
}

unsigned ValEngineClassW::validatorOptionFlags() const
{
    return privateHandle >= 0 ? optionWord(ID_CFG_VALIDATOR_FLAGS40_WORD) : 0;
}

bool ValEngineClassW::isScriptMediaType(const StrStoreW &text) const
{
    return isScriptContentType(textOf(text));
}

bool ValEngineClassW::currentAttributeHasEqual() const
{
    // Record 0 holds the tag name, so attributes start at index 1 and an index of 0 means there is
    // no current attribute.
    const TagDisClassW *r = attributeIndex > 0 && attributeIndex < tags.recordCount ? tags.storedRecord(attributeIndex)
                                                                                       : nullptr;
    return r && r->hasValue;
}

int ValEngineClassW::attributeCount() const
{
    // The tag name's record is left out: three records mean two attributes, and an empty store
    // gives 0, not -1.
    return tags.recordCount > 0 ? tags.recordCount - 1 : 0;
}

void ValEngineClassW::currentTagName(StrStoreW &out)
{
    if (tags.recordCount < 1) {
        out.setString(u"");
        return;
    }
    TagDisClassW *name = tags.record(0);
    out.setStringAndStringLength(textOf(*name), int(name->getStringLength()));
}

void ValEngineClassW::currentAttributeName(StrStoreW &out) const
{
    out = attributeName;
}

void ValEngineClassW::currentAttributeValue(StrStoreW &out) const
{
    const TagDisClassW *r = attributeIndex > 0 && attributeIndex < tags.recordCount ? tags.storedRecord(attributeIndex)
                                                                                       : nullptr;
    if (!r) {
        out.setString(u"");
        return;
    }
    const StrStoreExW &written = r->getWrittenValue();
    out.setStringAndStringLength(textOf(written), int(written.getStringLength()));
}

// Kinds 1 and 2 can return without touching out, as can an unknown kind, so the caller must set it
// beforehand. Kinds 4 and 8 clear it before their fallback.
void ValEngineClassW::locationOfKind(SpecificLocationW &out, int kind, int number)
{
    StructureStoreW *store = structureStore();
    switch (kind) {
    case 1:
        if (store)
            store->getLocationOfSlotEx(out, number, kMarkRun, 0, 0, 0, 0);
        return;
    case 7:
        // A stored location wins; without one, kind 7 continues as kind 2 with number 1, whatever
        // number was passed.
        if (storedLocation.line >= 0) {
            out = storedLocation;
            return;
        }
        number = 1;
        [[fallthrough]];
    case 2: {
        const unsigned length = token.getStringLength();
        if (length == 0 || !token.hasLocationData())
            return;
        if (number == 2) {
            unsigned last = length;
            // Trailing white space is skipped so that the end lies right after the last visible
            // character: "<br>" followed by two spaces has length 6, and last stops at 4. A token
            // of white space alone ends at 0.
            while (last > 0 && isSpaceW(token.getString()[last - 1]))
                --last;
            token.getLocation(out, int(last), kMarkLine);
        } else {
            token.getLocation(out, 0, number == 1 ? kMarkLine : kMarkRun);
        }
        return;
    }
    case 4:
    case 8: {
        const JXNodeClassW *node = nullptr;
        if (store)
            node = kind == 4 ? store->getLastNode() : store->getRootNode().LastElementChild();
        if (locateNodeStart(out, node))
            return;
        // locateNodeStart may have left an unusable location here, so it is cleared before the
        // current tag's name is tried; with no located name it stays cleared.
        out.clear();
        if (tags.recordCount > 0 && tags.storedRecord(0) && tags.storedRecord(0)->hasLocationData())
            tags.storedRecord(0)->getLocation(out, 0, kMarkRun);
        return;
    }
    default: return;
    }
}

bool ValEngineClassW::isReplacedServerSideMarker(const StrStoreW &value) const
{
    // With no marker collapsed in the current tag the value is not searched at all.
    return collapsedInTag > 0 && hasServerSideMarker(value, 8);
}
