/*
 * Files the messages of a run, sorted for output, and keeps totals, first lines and lookup keys in
 * step with the list. addMessage takes a message, keepByOptions judges it through keeps by type,
 * output options and limits, and the message goes either into kept_, where countKept records it,
 * or into suppressed_ while that has room. The options are read through engine_, so the link has
 * to be set before messages are filed. The limits compare against the running counts, so the order
 * of filing decides which messages are held back. clear makes the store ready for another run.
 */
#include "engine/model/MsgStoreW.h"

#include "engine/model/MsgStoreCSSClass.h"
#include "engine/model/MsgStoreEngineLink.h"
#include "platform/Exception.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

namespace {

// The two "Terminating validation" errors: they report the limit and must
// get through it.
constexpr int kTooManyErrorsId = 50;
constexpr int kTooManyWarningsId = 90;
// The comment that is shown even with comments switched off.
constexpr int kAlwaysShownCommentId = 223;

int compareFiled(const void *probe, const void *item)
{
    return MsgStoreW::compareMessages(*static_cast<const SingleMsgStoreW *>(probe),
                                      *static_cast<const SingleMsgStoreW *>(item));
}

void shrinkMessage(void *item)
{
    static_cast<SingleMsgStoreW *>(item)->minimizeMemory();
}

bool isWarningType(int type)
{
    return type == MSGTYPE_WARNING || type == MSGTYPE_TAGWARNING;
}

bool isErrorType(int type)
{
    return type >= MSGTYPE_ERROR && type <= 2;
}

// The id in two units, then the extra text.
std::u16string warningKey(int id, std::u16string_view extraText)
{
    // The id takes a fixed two units, so no separator is needed and the extra text cannot run into
    // it: id 0x12345 gives 0x0001, 0x2345, then the text.
    std::u16string key;
    key.reserve(extraText.size() + 2);
    key.push_back(char16_t(uint32_t(id) >> 16));
    key.push_back(char16_t(uint32_t(id) & 0xFFFF));
    key.append(extraText);
    return key;
}

}

MsgStoreW::MsgStoreW() : kept_(deleteObject<SingleMsgStoreW>), suppressed_(deleteObject<SingleMsgStoreW>)
{
    clear();
}

MsgStoreW::~MsgStoreW() = default;

// Needs only the type, id and status of a message, so dropsWhole can ask without having one.
// limitHit tells a limit from a switched-off option, and is set even where alwaysKeep then keeps
// the message. Callers make sure that engine_ is set.
bool MsgStoreW::keeps(int type, int id, int status, bool &limitHit) const
{
    limitHit = false;
    const bool alwaysKeep = (status & MSGSTATUS_KEEP) != 0;
    const bool unlimited = (status & MSGSTATUS_UNLIMITED) != 0;
    if (type == MSGTYPE_MESSAGE)
        return engine_->optionFlag(kOutputFlags, 0x400) || alwaysKeep;
    if (type == MSGTYPE_COMMENT)
        return engine_->optionFlag(kOutputFlags, 0x2) || id == kAlwaysShownCommentId || alwaysKeep;
    // Always-keep lifts the limits only; the output options still hide a
    // warning or an error.
    if (isWarningType(type)) {
        if (!engine_->optionFlag(kOutputFlags, 0x8))
            return false;
        // With a maximum of 3, the fourth warning finds warningCount_ at 3 and is held back.
        if (engine_->optionInteger(kMaxWarnings) <= warningCount_ && !unlimited) {
            limitHit = true;
            return alwaysKeep;
        }
        return true;
    }
    if (isErrorType(type)) {
        if (!engine_->optionFlag(kOutputFlags, 0x1000000))
            return false;
        if (engine_->optionInteger(kMaxErrors) <= errorCount_ && id != kTooManyErrorsId &&
            id != kTooManyWarningsId && !unlimited) {
            limitHit = true;
            return alwaysKeep;
        }
        return true;
    }
    return true;
}

bool MsgStoreW::keepByOptions(SingleMsgStoreW &message)
{
    // Changed into an error first, the warning is then judged by the error option and counted
    // against the error limit.
    if (isWarningType(message.getType()) && engine_->optionFlag(kValidatorFlags250, 0x1))
        message.changeType();
    bool limitHit = false;
    const bool kept = keeps(message.getType(), message.getId(), message.getStatusBits(), limitHit);
    if (limitHit)
        (isWarningType(message.getType()) ? warningLimitReached_ : errorLimitReached_) = 1;
    return kept;
}

// Foretells whether addMessage would throw a message away, which happens only when suppressed_ is
// full; without an engine it answers false. Nothing is changed here.
bool MsgStoreW::dropsWhole(int type, int id, int statusBits) const
{
    if (!engine_ || suppressed_.getCount() < kMaxSuppressed)
        return false;
    if (isWarningType(type) && engine_->optionFlag(kValidatorFlags250, 0x1))
        type = type == MSGTYPE_WARNING ? MSGTYPE_ERROR : MSGTYPE_TAGERROR;
    bool limitHit = false;
    // A message held back by a limit sets the limit's flag when it is
    // filed; the flag is set already when the suppressed list is full of
    // them, but the answer must not hide a first one.
    if (keeps(type, id, statusBits, limitHit))
        return false;
    return !limitHit || (isWarningType(type) ? warningLimitReached_ : errorLimitReached_);
}

void MsgStoreW::countKept(const SingleMsgStoreW &message)
{
    const int type = message.getType();
    const int line = message.getLocation().line;
    // A message without a line (-1) or at line 0 names no place to jump to.
    if (isWarningType(type)) {
        const StrStoreW *extra = message.getExtraText();
        keptWarningKeys_.insert(warningKey(message.getId(), extra ? textView(*extra) : std::u16string_view()));
    } else if (type == MSGTYPE_COMMENT) {
        keptCommentIds_.insert(message.getId());
    }
    // The set insertions above can throw, the counting below cannot; in this order a failure
    // leaves the totals unchanged.
    if (isErrorType(type)) {
        ++errorCount_;
        // 0 stands for no line yet. Messages may come in any order, so the least line is kept: 12,
        // then 7, gives 7.
        if (line > 0 && (firstErrorLine_ == 0 || line < firstErrorLine_))
            firstErrorLine_ = line;
    } else if (isWarningType(type)) {
        ++warningCount_;
        if (line > 0 && (firstWarningLine_ == 0 || line < firstWarningLine_))
            firstWarningLine_ = line;
    } else if (type == MSGTYPE_COMMENT) {
        ++commentCount_;
    } else if (type == MSGTYPE_MESSAGE) {
        ++messageCount_;
    }
}

// Owns the message from the start, so an exit that does not hand it to a list frees it. Returns 0
// for a null message, a missing engine or a failed insertion, and 1 also when the message is
// suppressed or dropped.
int MsgStoreW::addMessage(SingleMsgStoreW *message)
{
    std::unique_ptr<SingleMsgStoreW> owned(message);
    try {
        if (!owned || !engine_)
            return 0;
        if (!owned->getOwner())
            owned->setOwner(this);
        if (!keepByOptions(*owned)) {
            if (suppressed_.getCount() < kMaxSuppressed) {
                suppressed_.push(owned.get());
                owned.release();
            }
            return 1;
        }
        const int position = kept_.addSorted(owned.get(), compareFiled);
        if (position < 0)
            return 0;
        try {
            countKept(*owned);
        } catch (...) {
            // The store must not keep what it has not counted.
            kept_.deleteAt(unsigned(position), false);
            throw;
        }
        owned.release();
        return 1;
    } catch (...) {
        rethrowAtSite(u"2011041170");
    }
}

// MSGSTATUS_FIRST outranks all else. Within each resulting group comments come last, sorted by
// their own flag and sequence number; the others go by line, with MSGTYPE_MESSAGE behind the other
// types of its line, then by column.
int MsgStoreW::compareMessages(const SingleMsgStoreW &a, const SingleMsgStoreW &b)
{
    const bool aFirst = (a.getStatusBits() & MSGSTATUS_FIRST) != 0;
    const bool bFirst = (b.getStatusBits() & MSGSTATUS_FIRST) != 0;
    if (aFirst != bFirst)
        return aFirst ? -1 : 1;
    const bool aComment = a.getType() == MSGTYPE_COMMENT;
    const bool bComment = b.getType() == MSGTYPE_COMMENT;
    if (aComment != bComment)
        return aComment ? 1 : -1;
    if (aComment) {
        const bool aAhead = (a.getStatusBits() & MSGSTATUS_COMMENT_FIRST) != 0;
        const bool bAhead = (b.getStatusBits() & MSGSTATUS_COMMENT_FIRST) != 0;
        if (aAhead != bAhead)
            return aAhead ? -1 : 1;
        return a.getSequenceNumber() < b.getSequenceNumber() ? -1 : a.getSequenceNumber() > b.getSequenceNumber();
    }
    const int aLine = a.getLocation().line, bLine = b.getLocation().line;
    if (aLine != bLine)
        return aLine < bLine ? -1 : 1;
    const bool aMessage = a.getType() == MSGTYPE_MESSAGE;
    const bool bMessage = b.getType() == MSGTYPE_MESSAGE;
    if (aMessage != bMessage)
        return aMessage ? 1 : -1;
    const int aColumn = a.getLocation().charLocation, bColumn = b.getLocation().charLocation;
    // A column of 0 or less counts as unknown and sorts last: unknown against 5 gives 1 - 0 = 1,
    // and two unknown ones tie at 0.
    if (aColumn <= 0 || bColumn <= 0)
        return (aColumn <= 0) - (bColumn <= 0);
    return aColumn < bColumn ? -1 : aColumn > bColumn;
}

// The engine link and the CSS reference stay; only what a run has gathered goes.
void MsgStoreW::clear()
{
    errorCount_ = warningCount_ = commentCount_ = messageCount_ = 0;
    errorLimitReached_ = warningLimitReached_ = 0;
    firstErrorLine_ = firstWarningLine_ = 0;
    resetTextNumbering();
    outputCursor_ = -1;
    keptCommentIds_.clear();
    keptWarningKeys_.clear();
    suppressed_.clear(false, 0);
    kept_.clear(false, 0);
}

void MsgStoreW::minimizeMemory()
{
    kept_.minimizeMemory(shrinkMessage);
    suppressed_.minimizeMemory(shrinkMessage);
    if (cssReference_)
        cssReference_->minimizeMemory(shrinkCSSProperty);
}

// Without bit 1 in options the answer is false, whatever was kept.
bool MsgStoreW::hasComment(int id, unsigned options) const
{
    return (options & 1) && keptCommentIds_.count(id) != 0;
}

bool MsgStoreW::hasWarningWithText(int id, const char16_t *text, unsigned options) const
{
    return (options & 1) && keptWarningKeys_.count(warningKey(id, text ? text : u"")) != 0;
}

// Looks at kept messages only; an empty store gives 0.
int MsgStoreW::getMaxMessageLength() const
{
    unsigned longest = 0;
    for (unsigned i = 0; i < kept_.getCount(); ++i)
        if (auto *m = static_cast<const SingleMsgStoreW *>(kept_.getPointer(i)))
            longest = std::max(longest, m->getText().getStringLength());
    return int(longest);
}

// Indexes count from 1: 1 is the first entry, and 0 or a number above the count gives null. The
// ByIndex getters below build on this and turn null into -1.
SingleMsgStoreW *MsgStoreW::getMessageByIndex(int index) const
{
    if (index < 1 || unsigned(index) > kept_.getCount())
        return nullptr;
    return static_cast<SingleMsgStoreW *>(kept_.getPointer(unsigned(index - 1)));
}

// Counts from 0, unlike getMessageByIndex.
SingleMsgStoreW *MsgStoreW::getSuppressedMessage(unsigned index) const
{
    return index < suppressed_.getCount() ? static_cast<SingleMsgStoreW *>(suppressed_.getPointer(index)) : nullptr;
}

int MsgStoreW::getMessageFlagByIndex(int index) const
{
    const SingleMsgStoreW *m = getMessageByIndex(index);
    return m ? m->getFlagNumber() : -1;
}

int MsgStoreW::getMessageFlag2ByIndex(int index) const
{
    const SingleMsgStoreW *m = getMessageByIndex(index);
    return m ? m->getFlagNumber2() : -1;
}

int MsgStoreW::getMessageOptionsByIndex(int index) const
{
    const SingleMsgStoreW *m = getMessageByIndex(index);
    return m ? m->getCategoryBits() : -1;
}

int MsgStoreW::getMessageClassByIndex(int index) const
{
    const SingleMsgStoreW *m = getMessageByIndex(index);
    if (!m)
        return -1;
    // -1 already means no message, so a negative class is reported as -2.
    const int messageClass = m->getMessageClass();
    return messageClass < 0 ? -2 : messageClass;
}

int MsgStoreW::getMessageIdByIndex(int index) const
{
    const SingleMsgStoreW *m = getMessageByIndex(index);
    return m ? m->getId() : -1;
}

void MsgStoreW::SetMessageLine(int index, int line)
{
    SingleMsgStoreW *m = getMessageByIndex(index);
    if (!m)
        throw Exception(u"MsgStoreW::SetMessageLine(): msgptr is NULL");
    // -1 is allowed, as it marks a message without a line; lower values are ignored. The message
    // keeps its place in kept_.
    if (line < -1)
        return;
    m->getLocation().line = line;
    m->getLocation().secondLine = line;
}

int MsgStoreW::getCountOfClass(int messageClass) const
{
    switch (messageClass) {
    case MSGCLASS_ERROR: return errorCount_;
    case MSGCLASS_WARNING: return warningCount_;
    case MSGCLASS_COMMENT: return commentCount_;
    case MSGCLASS_MESSAGE: return messageCount_;
    default: return 0;
    }
}

void MsgStoreW::resetTextNumbering()
{
    for (int &n : textNumbers_)
        n = 0;
}

// Numbers start at 1 for each message class after resetTextNumbering; a type whose class is below
// 1 gives -1 and uses up no number.
int MsgStoreW::nextTextNumber(int type)
{
    const int messageClass = messageClassOfType(type);
    if (messageClass < 1)
        return -1;
    return ++textNumbers_[messageClass - 1];
}

// Lets a caller ask without a store: null counts as 0.
int countMessages(const MsgStoreW *store, int messageClass)
{
    return store ? store->getCountOfClass(messageClass) : 0;
}
