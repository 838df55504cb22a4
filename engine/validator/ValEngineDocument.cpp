// The document pass of a validation: which documents are checked, the
// programs run before the token loop, and what the result keeps afterwards.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/ExceptionSite.h"
#include "util/StringLibraryErrorStore.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr uint32_t kColdFusion = 0x200000; // word 1000
constexpr uint32_t kIntegration = 0x10;    // word 1021
constexpr uint32_t kSkipDtdRouting = 0x10; // job word 2002
constexpr uint32_t kWriteOutputFile = 0x8; // job word 2000
constexpr uint32_t kFileJob = 0x10;        // job word 2000
constexpr int kDocumentStartProgram = 2;
// Output option word 1001 bits and the output bits they become.
constexpr uint32_t kShowEntities = 0x100;
constexpr uint32_t kUseCompactForm = 0x80;
constexpr uint32_t kShowLineNumbers = 0x200000;
// The job's error number of a document the validation did not check.
constexpr int kNotCheckedError = 2008052809;
// Beyond this many runs a token's location list grows as it needs.
constexpr long long kMaxPreparedLocationSlots = 1 << 16;
// The largest document checked, in characters: the structure store keeps
// every tag, text and reference, so a check costs some hundred bytes for
// each character, and this bound keeps a run near a gigabyte.
constexpr long long kMaxCheckedCharacters = 8LL << 20;

const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

bool isExtension(const StrStoreW &extension, const char16_t *name)
{
    return compareIgnoreCaseW(textOf(extension), name) == 0;
}

uint32_t tickNow()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// What a document of a kind this build does not check is told.
const char16_t *notCheckedText(int kind)
{
    switch (kind) {
    case DOCUMENT_KIND_STYLE_SHEET:
        return u"This style sheet was not checked: checking style sheets on their own is not available in this "
               u"edition of ZEL Tagwarden.";
    case DOCUMENT_KIND_SCRIPT:
        return u"This script was not checked: checking scripts is not available in this edition of ZEL Tagwarden.";
    default:
        return u"This list of links was not checked: checking links is not available in this edition of ZEL "
               u"Tagwarden.";
    }
}

}

int ValEngineClassW::validateDocument()
{
    try {
        if (!job || !result || !config)
            return -2;
        // Location faults of the run's strings go to the result, for this
        // run only.
        StringLibraryErrorStoreScope faults(&result->errors);
        ErrorStoreW errors;
        auto comment = [&](const StrStoreW &text) {
            interpreter->addMessage(errors, 1, -1, MSG_COMMENT, nullptr, text, nullptr);
        };
        auto refuse = [&] {
            finishDocument(FINISH_NO_LOCATION | FINISH_NO_CONGRATULATION);
            return 1;
        };
        // A document that is not checked says why in its one message; the
        // result's status and the job's error text tell a caller that reads
        // no messages.
        auto markNotChecked = [&](const StrStoreW &text) {
            result->status |= ResultClass::kStatusNotChecked;
            job->settings.errors.addError(kNotCheckedError, textOf(text));
        };
        auto refuseUnchecked = [&](int kind, const StrStoreW &text) {
            interpreter->addMessage(errors, 1, -1, kind, nullptr, text, nullptr);
            markNotChecked(text);
            return refuse();
        };

        if (job->sourceOverLineBound) {
            StrStoreW text(u"This document was not checked: it holds more than ");
            text.appendString(decimalTextUnsigned(FileStoreW::kMaxLines).c_str());
            text.appendString(u" lines, and ZEL Tagwarden checks documents of up to ");
            text.appendString(decimalTextUnsigned(FileStoreW::kMaxLines).c_str());
            text.appendString(u" lines. Check it in parts.");
            return refuseUnchecked(MSG_ERROR, text);
        }
        if (job->source.getLineCount() == 0) {
            interpreter->addMessage(errors, 1, -1, MSG_WARNING, nullptr, StrStoreW(u"Source document is empty."),
                                    nullptr);
            return refuse();
        }
        const long long characters = sourceLineCharacters();
        if (characters > kMaxCheckedCharacters) {
            StrStoreW text(u"This document was not checked: it holds ");
            text.appendString(decimalText(characters).c_str());
            text.appendString(u" characters, and ZEL Tagwarden checks documents of up to ");
            text.appendString(decimalText(kMaxCheckedCharacters).c_str());
            text.appendString(u" characters. Check it in parts.");
            return refuseUnchecked(MSG_ERROR, text);
        }
        if (httpHeaders)
            readHttpHeaders();

        const StrStoreW &contentType = job->settings.contentType;
        if (contentType.getStringLength() &&
            host.getTextInteger(config->ownHandle, ID_CFG_IS_CHECKABLE_TYPE, textOf(contentType)) == 0) {
            StrStoreW text(u"Cannot check documents of type \"");
            text.appendString(textOf(contentType));
            text.appendString(u"\".");
            return refuseUnchecked(MSG_COMMENT, text);
        }
        StrStoreW extension;
        extension.getFileExtension(job->settings.documentName);
        if (contentType.getStringLength() == 0 && isExtension(extension, u"vbs")) {
            StrStoreW text(u"Cannot check VBScript documents (\"");
            text.appendString(textOf(extension));
            text.appendString(u"\" file extension).");
            return refuseUnchecked(MSG_COMMENT, text);
        }

        // ColdFusion markers are collapsed for files of ColdFusion pages only,
        // on this run's options.
        const bool coldFusion = (isExtension(extension, u"cfm") || isExtension(extension, u"cfml")) && !httpHeaders;
        host.setFlag(privateHandle, ID_CFG_VALIDATOR_FLAGS40, kColdFusion, coldFusion ? 1 : 0);
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS250, kIntegration))
            engineState |= ENGINE_INTEGRATION;

        docKind = detectDocumentKind(textOf(extension));
        if (docKind == DOCUMENT_KIND_HTML) {
            const StrStoreW *program = cfgStore ? cfgStore->GetConfigurationString(kDocumentStartProgram) : nullptr;
            if (program && program->getStringLength() && !runProgramText(program, program, PROGRAM_DOCUMENT_START))
                reportProgramFailure(308, programErrors, -1, nullptr);
        }
        if (httpHeaders)
            checkCharsetGiven();
        if (!(engineState & ENGINE_DTD_VALIDATION) && !(job->settings.flags2 & kSkipDtdRouting))
            routeToDtdValidation();

        if (docKind != DOCUMENT_KIND_HTML) {
            // Style sheets, scripts and link lists have checks of their own,
            // which this build does not carry: the document is left as it is.
            const StrStoreW text(notCheckedText(docKind));
            comment(text);
            markNotChecked(text);
            finishDocument(FINISH_NO_LOCATION | FINISH_NO_CONGRATULATION);
        } else {
            styleChecker.bindResultLists(1);
            const long long slots = sourceLineCharacters() / 10;
            if (slots > 1)
                token.reserveLocationSlots(unsigned(std::min(slots, kMaxPreparedLocationSlots)));
            const int code = validateTags();
            if (code < 0)
                return code;
            addSummaryComment();
            outputOptions = (optionFlag(ID_CFG_OUTPUT_FLAGS40, kShowEntities) ? 1u : 0u) |
                            (optionFlag(ID_CFG_OUTPUT_FLAGS40, kUseCompactForm) ? 2u : 0u) |
                            (optionFlag(ID_CFG_OUTPUT_FLAGS40, kShowLineNumbers) ? 8u : 0u);
        }
        // The time is taken before the output is written, so that a report
        // written now tells it.
        result->elapsedSeconds = float(double(tickNow() - result->startTick) * 0.001);
        if (job->settings.flags & (kWriteOutputFile | kFileJob))
            produceResults();
        writeLogEntry();
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041112");
    }
}
