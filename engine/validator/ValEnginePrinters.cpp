// The validator's message printers: a number and its arguments become a
// message with its built-in text, kind and place, filed into the result's
// message store.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/ValueIds.h"
#include "engine/css/StyleMessageTexts.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/interpreter/LanguageText.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/SingleMsgStoreW.h"
#include "engine/validator/MessageTexts.h"
#include "platform/AnsiCodePage.h"
#include "platform/TextCase.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

#include <new>
#include <string_view>

namespace mt = message_texts;

namespace {

constexpr int kMaxErrorsId = 4001;
constexpr int kInvalidCssValueId = 2009123000;
constexpr int kCssCategory = 0x1;
constexpr int kCssNotAvailableNumber = 122;
constexpr uint32_t kStrictComments = 0x4;
constexpr uint32_t kHexReferences = 0x8;

// Every field -1: a message placed nowhere.
SpecificLocationW noLocation()
{
    SpecificLocationW none;
    none.clear();
    return none;
}

bool equalsNoCase(const char16_t *text, const char16_t *word)
{
    return compareIgnoreCaseW(text ? text : u"", word) == 0;
}

bool isEmpty(const char16_t *text)
{
    return !text || !*text;
}

}

// Makes the one message being built, destroying any earlier one that was never filed. unfiled_
// owns it and pendingMessage is only a second pointer to it, so the pointer must be cleared when
// allocation fails. The nothrow new turns that failure into EOutOfMemoryError carrying the
// caller's text.
SingleMsgStoreW &ValEngineClassW::newPendingMessage(const char16_t *failureText)
{
    unfiled_.reset(new (std::nothrow) SingleMsgStoreW(getMessageStore()));
    if (!unfiled_) {
        pendingMessage = nullptr;
        throw EOutOfMemoryError(failureText);
    }
    pendingMessage = unfiled_.get();
    return *unfiled_;
}

// Reads messageText as it stands at this call, so a printer must finish composing before it fills.
// The variant buffer is lent to languageText and lives until the message has been set. Without a
// pending message nothing happens.
void ValEngineClassW::fillPending(int type, const SpecificLocationW *location, int sequence)
{
    if (!unfiled_)
        return;
    StrStoreW variant;
    unfiled_->setFromText(location, sequence, -1, type, languageText(messageText.getString(), variant));
}

// Ends the life of the pending message: it goes to the store, or is deleted here when there is no
// store. Answers the store's answer, or 0 when nothing could be handed over.
int ValEngineClassW::filePending(int id)
{
    // Ownership leaves unfiled_ before the store gets the message, so that it is never deleted
    // twice.
    SingleMsgStoreW *message = unfiled_.release();
    pendingMessage = nullptr;
    if (!message)
        return 0;
    MsgStoreW *store = getMessageStore();
    if (!store) {
        delete message;
        return 0;
    }
    message->setId(id);
    // The store takes the message in every case; a refused one is gone.
    int answer = store->addMessage(message);
    // pendingMessage points at the filed message only after an accepting answer; after a refusal
    // it stays null instead of dangling.
    if (answer)
        pendingMessage = message;
    return answer;
}

// The sequence number is the store's present count plus one, so with four errors counted the new
// one gets 5. A null location means the current one.
void ValEngineClassW::fillPendingAsError(const SpecificLocationW *location)
{
    MsgStoreW *store = getMessageStore();
    fillPending(MSGTYPE_ERROR, location ? location : &currentLocation, (store ? store->getErrorCount() : 0) + 1);
}

// Places the error by line alone: every other field stays -1. A line below -1 is ignored and
// leaves the message placed nowhere. Tag errors are numbered from the same count as ordinary
// errors.
void ValEngineClassW::fillPendingAsTagError(int line)
{
    SpecificLocationW fresh = noLocation();
    if (line >= -1)
        fresh.line = line;
    MsgStoreW *store = getMessageStore();
    fillPending(MSGTYPE_TAGERROR, &fresh, (store ? store->getErrorCount() : 0) + 1);
}

void ValEngineClassW::fillPendingAsWarning(const SpecificLocationW *location)
{
    MsgStoreW *store = getMessageStore();
    fillPending(MSGTYPE_WARNING, location ? location : &currentLocation, (store ? store->getWarningCount() : 0) + 1);
}

// Placed at the start of the current tag, and numbered from the same count as ordinary warnings.
void ValEngineClassW::fillPendingAsTagWarning()
{
    MsgStoreW *store = getMessageStore();
    fillPending(MSGTYPE_TAGWARNING, &tagStartLocation, (store ? store->getWarningCount() : 0) + 1);
}

void ValEngineClassW::fillPendingAsMessage(const SpecificLocationW *location)
{
    MsgStoreW *store = getMessageStore();
    fillPending(MSGTYPE_MESSAGE, location ? location : &currentLocation, (store ? store->getMessageCount() : 0) + 1);
}

// Turns the place from a text entry into kind and position. Only Error and Warning use the
// caller's location; the tag places read tagStartLocation, and WarningAtCurrent passes null to
// force the current location.
void ValEngineClassW::fillByPlace(MessagePlace place, const SpecificLocationW *location)
{
    switch (place) {
    case MessagePlace::Error: fillPendingAsError(location); break;
    case MessagePlace::TagError: fillPendingAsTagError(tagStartLocation.secondLine); break;
    case MessagePlace::Warning: fillPendingAsWarning(location); break;
    case MessagePlace::TagWarning: fillPendingAsTagWarning(); break;
    case MessagePlace::WarningAtCurrent: fillPendingAsWarning(nullptr); break;
    }
}

// Chooses which of several texts under one number findErrorText returns; 0 is the plain one. For
// number 75 the count itself is the variant, so n = 2 gives 2 while n = 7 falls back to 0. Null
// texts are tested as empty ones.
int ValEngineClassW::errorVariant(int number, const char16_t *t1, const char16_t *t2, int n,
                                  const SpecificLocationW &location)
{
    switch (number) {
    case 53: return optionFlag(ID_CFG_VALIDATOR_FLAGS40, kStrictComments) ? 1 : 0;
    case 66: return isHtml5Document() ? 1 : 0;
    case 75: return n >= 1 && n <= 3 ? n : 0;
    case 95: return location.markedLength == 1 ? 0 : 1;
    case 98:
    case 316: return n == 1 ? 1 : 0;
    case 312: return isInStringList(t1 ? t1 : u"", mt::kEndTagElements) ? 1 : 0;
    case 315: return isXhtml() ? 1 : 0;
    case 319: return checkHexNumberText(t1 ? t1 : u"", nullptr, nullptr, 11) ? 1 : 0;
    case 444: return isXhtml() && !hasUppercaseLetter(t2 ? t2 : u"") ? 1 : 0;
    default: return 0;
    }
}

// Asks the store whether a message of this kind and number would be dropped, so that a printer can
// skip composing it. The place must map to the same message type that fillByPlace would use.
// Without a store the answer is no.
bool ValEngineClassW::dropsWhole(MessagePlace place, int id, int statusBits) const
{
    const MsgStoreW *store = getMessageStore();
    if (!store)
        return false;
    int type = MSGTYPE_WARNING;
    switch (place) {
    case MessagePlace::Error: type = MSGTYPE_ERROR; break;
    case MessagePlace::TagError: type = MSGTYPE_TAGERROR; break;
    case MessagePlace::TagWarning: type = MSGTYPE_TAGWARNING; break;
    case MessagePlace::Warning:
    case MessagePlace::WarningAtCurrent: break;
    }
    return store->dropsWhole(type, id, statusBits);
}

bool ValEngineClassW::warningDropsWhole(int number) const
{
    // Asking costs more than a character of text (the options are read
    // through the handle table); once the answer is yes it stays yes while
    // the suppressed list is full, so it is asked again only now and then.
    const MsgStoreW *store = getMessageStore();
    // The remembered yes holds for one number only, and only while the suppressed list is full.
    // Each use spends one unit of trust, and at zero the full question is put again.
    if (dropsWholeTrusted > 0 && dropsWholeNumber == number && store &&
        store->getSuppressedCount() >= MsgStoreW::kMaxSuppressed) {
        --dropsWholeTrusted;
        return true;
    }
    const MessageTextEntry *entry = findWarningText(number);
    const bool drops = entry && dropsWhole(entry->place, number, 0);
    dropsWholeNumber = number;
    // A no is never trusted: zero here makes the next call ask again.
    dropsWholeTrusted = drops ? kDropsWholeTrusted : 0;
    return drops;
}

// Files the comments an entry wants ahead of its message; zeros in the list are empty slots. The
// printers call it for dropped messages too, so the comments do not depend on the message being
// kept.
void ValEngineClassW::fileCommentsFirst(const MessageTextEntry &entry)
{
    for (int type : entry.commentsFirst)
        if (type)
            AddComment(type, nullptr, 0);
}

void ValEngineClassW::appendNotes(const MessageTextEntry &entry)
{
    if (entry.notes & NOTE_QUOTE)
        messageText.appendString(mt::kQuoteNote);
    if ((entry.notes & NOTE_XHTML) && isXhtml())
        messageText.appendString(mt::kXhtmlNote);
}

// Looks for the number in the error texts first, then in the style texts, and last uses the
// not-available text placed nowhere. The answer is 1 on each of these paths, even when the store
// refuses the message. The unnamed int is ignored.
int ValEngineClassW::PrintError(int number, const SpecificLocationW *location, const char16_t *t1,
                                const char16_t *t2, int n, int, const char16_t *t3)
{
    try {
        messageText.setString(u"");
        // Used only to choose the variant; the fill functions get the caller's pointer and replace
        // a null themselves.
        const SpecificLocationW &placed = location ? *location : currentLocation;
        const MessageTextEntry *entry = findErrorText(number, errorVariant(number, t1, t2, n, placed));
        // Asked before a message is allocated or its text composed. Only numbers with an entry can
        // leave here, because the question needs the entry's place.
        if (entry && dropsWhole(entry->place, number, 0)) {
            fileCommentsFirst(*entry);
            return 1;
        }
        SingleMsgStoreW &message = newPendingMessage(u"ValEngineClassW::PrintError(): msg is NULL");
        if (!entry && fillCssText(message, number, MessageArgs{t1, t2, t3, n, 0, 0})) {
            fillPendingAsError(location);
            filePending(number);
            return 1;
        }
        if (!entry) {
            messageText.setString(mt::kNotAvailable);
            const SpecificLocationW none = noLocation();
            fillPendingAsError(&none);
            filePending(number);
            return 1;
        }
        fileCommentsFirst(*entry);
        MessageArgs args{t1, t2, t3, n, 0, 0};
        // Message 50 shows the configured integer option, whatever n the caller passed.
        if (number == 50)
            args.n = optionInteger(kMaxErrorsId);
        composeMessageText(messageText, entry->text, args);
        appendNotes(*entry);
        // Additions that depend on the name in t1 must come before fillByPlace, which takes over
        // the finished text.
        if (number == 96)
            appendReferenceAdvice(t1 ? t1 : u"");
        else if (number == 318 && isInStringList(t1 ? t1 : u"", mt::kBooleanAttributes))
            composeMessageText(messageText, mt::kValueSuggestion, args);
        fillByPlace(entry->place, location);
        filePending(number);
        return 1;
    } catch (...) {
        rethrowAtSite(u"2011041168");
    }
}

// The first advice that fits a reference name the validator does not know.
void ValEngineClassW::appendReferenceAdvice(const char16_t *name)
{
    // The tests run from the most specific to the most general and the first fit ends the search.
    // A name such as 160 could read as decimal or hexadecimal; the decimal test comes first and
    // wins.
    const std::u16string_view x(name);
    MessageArgs args;
    args.t1 = name;
    // Five digits at most keep the sum within 99999, so it cannot overflow an int. The name 8220
    // gets the number-sign advice, while 70000 is past the last UTF-16 unit and falls through to
    // the later tests.
    if (!x.empty() && x.size() <= 5 && isAllDigits(name)) {
        int value = 0;
        for (char16_t c : x)
            value = value * 10 + (c - u'0');
        if (value < 65536) {
            composeMessageText(messageText, mt::kAdviceNumberSign, args);
            return;
        }
    }
    if (x.size() <= 4 && checkHexNumberText(name, nullptr, nullptr, 3)) {
        composeMessageText(messageText, mt::kAdviceHexPrefix, args);
        return;
    }
    // Given only while the option for hexadecimal references is off; with it on, such a name goes
    // on to the tests below.
    if (compareIgnoreCaseNW(name, u"#x", 2) == 0 && !optionFlag(ID_CFG_ENTITY_FLAGS40, kHexReferences)) {
        messageText.appendString(mt::kAdviceHexOption);
        return;
    }
    StrStoreW mended;
    // Both calls must succeed: a name that looks like the misspelling but cannot be mended gets
    // the general advice.
    if (isQuotMisspelling(name, 1) && mendQuot(name, mended)) {
        args.t1 = mended.getString();
        composeMessageText(messageText, mt::kAdviceQuot, args);
        return;
    }
    messageText.appendString(mt::kAdviceMisspelled);
}

// Works like PrintError but files warnings, including those from the style texts. The answer is 1
// even when a repeated or dropped warning was not filed.
int ValEngineClassW::PrintWarningEx(unsigned options, int number, const SpecificLocationW *location,
                                    const char16_t *t1, const char16_t *t2, int n1, int n2)
{
    try {
        messageText.setString(u"");
        // These four numbers are filed once for each text: when the store already has the number
        // with the same t1, nothing more is done. An empty t1 is not checked and files every time.
        const bool once = number == 100 || number == 101 || number == 105 || number == 106;
        MsgStoreW *store = getMessageStore();
        if (once && !isEmpty(t1) && store && store->hasWarningWithText(number, t1, 1))
            return 1;
        // Message 112 cannot be asked about early, because whether it is an error or a warning is
        // known only once its text is composed. The unlimited bit goes into the question since the
        // message would carry it when filed.
        if (number != 112)
            if (const MessageTextEntry *entry = findWarningText(number);
                entry && dropsWhole(entry->place, number, (options & 1) ? MSGSTATUS_UNLIMITED : 0)) {
                fileCommentsFirst(*entry);
                return 1;
            }
        SingleMsgStoreW &message = newPendingMessage(u"ValEngineClassW::PrintWarningEx(): msg is NULL");
        if (!isEmpty(t1))
            message.setExtraText(t1);
        if (number == 112) {
            if (composeReferenceInAttribute(t1, t2))
                fillPendingAsError(location);
            else
                fillPendingAsWarning(location);
        } else if (const MessageTextEntry *entry = findWarningText(number)) {
            fileCommentsFirst(*entry);
            composeMessageText(messageText, entry->text, MessageArgs{t1, t2, nullptr, 0, n1, n2});
            appendNotes(*entry);
            // For these two numbers n2 is the character code that the advice is looked up by.
            if (number == 93 || number == 134)
                suggestCharacterReference(messageText, n2);
            fillByPlace(entry->place, location);
        } else if (fillCssText(message, number, MessageArgs{t1, t2, nullptr, 0, n1, n2})) {
            fillPendingAsWarning(location);
        } else {
            messageText.setString(mt::kNotAvailable);
            const SpecificLocationW none = noLocation();
            fillPendingAsWarning(&none);
        }
        // Must come before filePending: a refused message is gone after that, and the reference
        // would point at nothing.
        if (options & 1)
            message.addStatusBits(MSGSTATUS_UNLIMITED);
        filePending(number);
        return 1;
    } catch (...) {
        rethrowAtSite(u"2011041164");
    }
}

// Message 112: an invalid reference (as written) in an attribute value. True
// when the advice found makes it an error.
bool ValEngineClassW::composeReferenceInAttribute(const char16_t *attribute, const char16_t *reference)
{
    bool error = false;
    StrStoreW quoted;
    StrStoreW advice;
    if (!isEmpty(reference)) {
        MessageArgs r;
        r.t1 = reference;
        composeMessageText(quoted, mt::kReferenceQuoted, r);
        std::u16string_view written(reference);
        // back() needs at least one character, which the isEmpty test above ensures.
        const bool lacksSemicolon = written.back() != u';';
        const bool numeric = written.substr(0, 2) == u"&#";
        std::u16string_view name = written;
        if (!name.empty() && name.front() == u'&')
            name.remove_prefix(1);
        if (!name.empty() && name.back() == u';')
            name.remove_suffix(1);
        // The view may end before the semicolon and so has no terminator of its own; the copy
        // supplies one for c_str().
        const std::u16string nameText(name);
        StrStoreW suggestion;
        const int kind = classifyEntityName(nameText.c_str(), suggestion, true);
        // Tested first, so a case suggestion wins over a missing semicolon.
        if (kind == 2) {
            MessageArgs s;
            s.t1 = suggestion.getString();
            composeMessageText(advice, mt::kReferenceCaseAdvice, s);
            error = true;
        } else if (lacksSemicolon && numeric) {
            error = true;
            const std::u16string digits(written.substr(2));
            // A special value gets no numeric advice. The text then ends with the general causes,
            // yet the result is still an error.
            if (!isSpecialValue(digits.c_str(), 1))
                composeMessageText(advice, mt::kReferenceNumericAdvice, r);
        } else if (lacksSemicolon && kind == 1) {
            composeMessageText(advice, mt::kReferenceSemicolonAdvice, r);
            error = true;
        }
    }
    const char16_t *prepend = interpreter->getSymbols().getSymbolValue(u"checkentinattvalprepend", 0);
    if (prepend && prepend[0] != u'[')
        messageText.appendString(prepend);
    MessageArgs head;
    head.t1 = quoted.getString();
    head.t2 = attribute;
    composeMessageText(messageText, mt::kReferenceHead, head);
    if (advice.getStringLength()) {
        messageText.appendString(advice.getString());
        return error;
    }
    // Only reached without specific advice. An href gets its own explanation; other attributes, a
    // null one included, get the ampersand text, and alt an example besides.
    if (!equalsNoCase(attribute, u"href")) {
        messageText.appendString(mt::kReferenceAmpersand);
        if (equalsNoCase(attribute, u"alt"))
            messageText.appendString(mt::kReferenceAltExample);
    } else {
        messageText.appendString(mt::kReferenceHref);
    }
    messageText.appendString(mt::kReferenceOtherCauses);
    return error;
}

// Files a number with no arguments under the not-available text, placed nowhere. Number 122
// becomes a plain message in the style category, and the others become errors. Unlike the longer
// overload, it answers what the store answered.
int ValEngineClassW::PrintWarningEx(int number)
{
    try {
        messageText.setString(mt::kNotAvailable);
        SingleMsgStoreW &message = newPendingMessage(u"ValEngineClassW::PrintWarningEx(): msg is NULL");
        const SpecificLocationW none = noLocation();
        if (number == kCssNotAvailableNumber) {
            fillPendingAsMessage(&none);
            message.addCategoryBits(kCssCategory);
        } else {
            fillPendingAsError(&none);
        }
        return filePending(number);
    } catch (...) {
        rethrowAtSite(u"2011041166");
    }
}

// A number without a style text still keeps the caller's location and the style category, where
// PrintError and the longer PrintWarningEx would place it nowhere.
int ValEngineClassW::PrintCssMessage(int number, const SpecificLocationW *location, const char16_t *t1,
                                     const char16_t *t2)
{
    try {
        messageText.setString(u"");
        SingleMsgStoreW &message = newPendingMessage(u"ValEngineClassW::PrintCssMessage(): msg is NULL");
        if (!fillCssText(message, number, MessageArgs{t1, t2, nullptr, 0, 0, 0})) {
            messageText.setString(mt::kNotAvailable);
            message.addCategoryBits(kCssCategory);
        }
        fillPendingAsMessage(location);
        return filePending(number);
    } catch (...) {
        rethrowAtSite(u"2011041166");
    }
}

// On false neither messageText nor the message has been touched, so the caller can go on with its
// own fallback.
bool ValEngineClassW::fillCssText(SingleMsgStoreW &message, int number, const MessageArgs &args)
{
    const char16_t *text = findStyleMessageText(number);
    if (!text)
        return false;
    composeMessageText(messageText, text, args);
    message.addCategoryBits(kCssCategory);
    return true;
}

// Does nothing without a property name or a store. The store writes its explanation into
// messageText, so that call has to precede fillPendingAsError, which reads the text.
void ValEngineClassW::PrintCSSError_InvalidValue(const SpecificLocationW *location, const StrStoreW *propertyName)
{
    if (!propertyName)
        return;
    try {
        MsgStoreW *store = getMessageStore();
        if (!store)
            return;
        store->explainInvalidCSSValue(messageText, propertyName->getString() ? propertyName->getString() : u"", 0x10);
        SingleMsgStoreW &message = newPendingMessage(u"ValEngineClassW::PrintCSSError_InvalidValue(): msg is NULL");
        fillPendingAsError(location);
        message.addCategoryBits(kCssCategory);
        filePending(kInvalidCssValueId);
    } catch (...) {
        rethrowAtSite(u"2011041167");
    }
}

// Files messageText exactly as the caller left it, at the start of the current tag and under id
// -1. It does not clear the text first, as the numbered printers do.
int ValEngineClassW::NewPrintUsedMessage()
{
    newPendingMessage(u"ValEngineClassW::NewPrintUsedMessage(): msg is NULL");
    MsgStoreW *store = getMessageStore();
    fillPending(MSGTYPE_MESSAGE, &tagStartLocation, (store ? store->getMessageCount() : 0) + 1);
    return filePending(-1);
}

int ValEngineClassW::reportProgramFailure(int number, const ErrorStoreW &errors, int record,
                                          const char16_t *functionName, const SpecificLocationW *location)
{
    StrStoreW text;
    errors.formatText(text);
    // The text is set into a sentence that ends with its own punctuation.
    std::u16string_view view = textView(text);
    // "Type mismatch. " loses its blank and then its period, giving "Type mismatch". A text of
    // nothing but periods and blanks ends up empty.
    while (!view.empty() && (view.back() == u'.' || view.back() == u' '))
        view.remove_suffix(1);
    // PrintError wants terminated text, which a shortened view is not.
    const std::u16string error(view);
    // The error text travels as t1, the function name as t2 and the record number as n.
    return PrintError(number, location, error.c_str(), functionName, record, 0, nullptr);
}

// Appends advice for a character code, or nothing. A named character wins; otherwise only 0x80 to
// 0x9F are considered, read as Windows-1252 bytes. Code 0x93, if not named, maps to 0x201C and the
// advice shows 8220; 0x81 maps to itself and adds nothing.
void ValEngineClassW::suggestCharacterReference(StrStoreW &text, int code)
{
    try {
        for (const mt::NamedCharacter &named : mt::kNamedCharacters) {
            if (named.code == code) {
                composeMessageText(text, mt::kCharacterNamedAdvice,
                                   MessageArgs{named.description, named.entity, nullptr, named.codePoint, 0, 0});
                return;
            }
        }
        if (code < 0x80 || code > 0x9F)
            return;
        // The five bytes Windows-1252 leaves undefined map to themselves.
        const char16_t mapped = ansiByteToWide(static_cast<unsigned char>(code));
        if (mapped != char16_t(code))
            composeMessageText(text, mt::kCharacterCodeAdvice, MessageArgs{nullptr, nullptr, nullptr, int(mapped), 0, 0});
    } catch (...) {
        rethrowAtSite(u"2011041165");
    }
}
