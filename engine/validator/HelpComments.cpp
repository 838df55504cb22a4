// Help comments, the end of the document and the link list of the
// validator.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ProductInfo.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/interpreter/LanguageText.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/MessageTexts.h"
#include "platform/NumberText.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <memory>
#include <new>

namespace mt = message_texts;

namespace {

// Statistics counters the closing comments report.
constexpr unsigned kColonAttributesCounter = 8;
// Index of the counter that finishDocument reads for its remark on CSS properties starting with
// "_" or "*".
constexpr unsigned kCssHacksCounter = 10;
// Bit added to result->status when either the error limit or the warning limit has been reached,
// so both stops look the same there.
constexpr uint32_t kStoppedAtLimit = 0x8;
constexpr uint32_t kCreditJobFlag = 0x1;
constexpr int kEndOfDocumentProgram = 3;

// Reads a counter without trusting that it exists: with no result, or an index past the end of the
// counters, the answer is 0 and the closing remark is left out.
int counter(const ResultClass *result, unsigned index)
{
    return result && index < result->counters.getCount() ? result->counters[index] : 0;
}

// "1 ..." for one, the count in the many form otherwise.
void appendCount(StrStoreW &text, int count, const char16_t *one, const char16_t *many)
{
    // The form for one is appended as it stands, so it has to spell out the "1" itself, while the
    // many form takes the count through {N}.
    if (count == 1) {
        text.appendString(one);
        return;
    }
    MessageArgs args;
    args.n = count;
    composeMessageText(text, many, args);
}

}

// Files one comment in the message store. Caller comments bring their own text and may repeat; any
// other type takes its wording from kHelpComments, appears once at most, and is dropped when it is
// unknown or its option is off.
void ValEngineClassW::AddComment(int type, const char16_t *text, int flags)
{
    try {
        MsgStoreW *store = getMessageStore();
        if (!store)
            return;
        // Asked with option bit 1, without which the store never answers yes.
        if (type != kCallerComment && store->hasComment(type, 1))
            return;
        std::unique_ptr<SingleMsgStoreW> comment(new (std::nothrow) SingleMsgStoreW(store));
        if (!comment)
            throw EOutOfMemoryError(u"ValEngineClassW::AddComment(): msgcomment is NULL");
        const char16_t *commentText = text ? text : u"";
        if (type != kCallerComment) {
            const HelpCommentText *help = findHelpComment(type);
            if (!help || !optionFlag(ID_CFG_COMMENT_ENABLED, uint32_t(help->number)))
                return;
            commentText = help->text;
        }
        StrStoreW variant;
        // The comment is numbered one past those already stored, so the first gets 1. It stays in
        // the unique_ptr until addMessage, and an exception before that frees it.
        comment->setFromText(nullptr, store->getCommentCount() + 1, type, MSGTYPE_COMMENT,
                             languageText(commentText, variant));
        if (type == kCallerComment)
            comment->addCategoryBits(flags);
        store->addMessage(comment.release());
    } catch (...) {
        rethrowAtSite(u"2011041123");
    }
}

void ValEngineClassW::addSummaryComment()
{
    MsgStoreW *store = getMessageStore();
    if (!store)
        return;
    // The last count is raised by one because the summary is a comment too and is not stored yet.
    // Counts of 1, 0, 2 and 4 stored comments give "1 error, 0 warnings, 2 messages, 5 comments."
    const int counts[4] = {store->getErrorCount(), store->getWarningCount(), store->getMessageCount(),
                           store->getCommentCount() + 1};
    StrStoreW text;
    for (int i = 0; i < 4; ++i) {
        if (i)
            text.appendString(u", ");
        text.appendString(decimalText(counts[i]).c_str());
        text.appendString(mt::kSummaryWords[i]);
        if (counts[i] != 1)
            text.appendString(u"s");
    }
    text.appendString(u".");
    AddComment(kCallerComment, text.getString(), 0);
}

// Files the closing remarks in a fixed order: caller comments first, then the limit messages, the
// credit, the end-of-document program and the congratulation.
void ValEngineClassW::finishDocument(unsigned flags)
{
    try {
        SpecificLocationW none;
        none.clear();
        const SpecificLocationW *limitLocation = (flags & FINISH_NO_LOCATION) ? &none : &currentLocation;

        if (engineState & ENGINE_INTEGRATION)
            AddComment(kCallerComment, mt::kIntegration, 0);
        if (int colons = counter(result, kColonAttributesCounter); colons > 0) {
            StrStoreW text(mt::kColonAttributesHead);
            appendCount(text, colons, mt::kColonAttributesOne, mt::kColonAttributesMany);
            text.appendString(mt::kColonAttributesTail);
            AddComment(kCallerComment, text.getString(), 0);
        }
        if (int hacks = counter(result, kCssHacksCounter); hacks > 0) {
            StrStoreW text(mt::kCssHacksHead);
            appendCount(text, hacks, mt::kCssHacksOne, mt::kCssHacksMany);
            text.appendString(mt::kCssHacksTail);
            AddComment(kCallerComment, text.getString(), 0x1);
        }

        MsgStoreW *store = getMessageStore();
        if (store && store->isErrorLimitReached()) {
            PrintError(50, limitLocation, nullptr, nullptr, 0, 0, nullptr);
            result->status |= kStoppedAtLimit;
        }
        if (store && store->isWarningLimitReached()) {
            PrintWarningEx(1, 90, limitLocation, nullptr, nullptr, 0, optionInteger(MsgStoreW::kMaxWarnings));
            result->status |= kStoppedAtLimit;
        }

        if (job && (job->settings.flags & kCreditJobFlag)) {
            StrStoreW text;
            MessageArgs args;
            args.t1 = kMakerSiteLink;
            composeMessageText(text, mt::kCredit, args);
            ErrorStoreW errors;
            interpreter->addMessage(errors, 1, -1, MSG_COMMENT, nullptr, text, nullptr);
        }

        if (flags & FINISH_RUN_END_PROGRAM) {
            const StrStoreW *program = cfgStore ? cfgStore->GetConfigurationString(kEndOfDocumentProgram) : nullptr;
            // The program runs from the engine's own copy, with a missing program turned into an
            // empty string, so a single length test covers both cases.
            programCopy.setString(program && program->getString() ? program->getString() : u"");
            if (programCopy.getStringLength()) {
                interpreter->executeProgram(programCopy, programErrors, nullptr, PROGRAM_END_OF_DOCUMENT);
                if (programErrors.hasError())
                    reportProgramFailure(306, programErrors, -1, nullptr);
            }
        }

        // Tested last, since the limit messages and the end-of-document program above can still
        // add errors or warnings. Without a store no congratulation is given.
        if (!(flags & FINISH_NO_CONGRATULATION) && store && store->getErrorCount() == 0 &&
            store->getWarningCount() == 0) {
            ErrorStoreW errors;
            interpreter->addMessage(errors, 1, -1, MSG_COMMENT, nullptr, StrStoreW(mt::kCongratulation), nullptr);
        }
    } catch (...) {
        rethrowAtSite(u"2011041120");
    }
}

// Adds a link to the "links" list and its type to "linkstypes". Returns 0 when the link was
// handled, -2 for null, 1 for an empty link and 2 for one skipped because of a server-side marker.
int ValEngineClassW::addLinkSymbol(const char16_t *link, const char16_t *type, unsigned flags)
{
    try {
        if (!link)
            return -2;
        if (!*link)
            return 1;
        if ((flags & 0x1) && collapsedBlocks > 0 && hasServerSideMarker(link, 8))
            return 2;
        StrStoreW value(link);
        // With flag 0x2 a link such as "a b.html" is stored as "a%20b.html"; the caller's text is
        // not changed.
        if ((flags & 0x2) && containsChar(link, u' '))
            value.replaceString(u" ", u"%20", true, false);
        SymbolValueStoreW &symbols = interpreter->getSymbols();
        // The type is written at the index the link received, which keeps both lists in step. A
        // null type is stored as an empty string so that the entry still exists.
        int index = symbols.addSymbolValueEx(u"links", value, 0, -1);
        if (index >= 0)
            symbols.addSymbolValueEx(u"linkstypes", type ? type : u"", 0, index);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041124");
    }
}

// Null text holds no character, so the answer is false.
bool ValEngineClassW::containsChar(const char16_t *text, char16_t c)
{
    for (; text && *text; ++text)
        if (*text == c)
            return true;
    return false;
}
