/*
 * Keeps one error as a number and a finished message, and composes "NUMBER: MESSAGE" on request.
 * The set methods format their arguments and replace the error, while addError puts a new text in
 * front of the old one. All of these first ask keepsFirst, so with mode bit 0 an existing error
 * stays; setErrorNumber does not ask. hasError_ follows number_ at each change.
 */
#include "util/ErrorStoreW.h"

#include "platform/FormatW.h"
#include "platform/NumberText.h"

ErrorStoreW::ErrorStoreW(int mode) : mode_(mode) {}

ErrorStoreW::ErrorStoreW(const ErrorStoreW &other)
{
    *this = other;
}

ErrorStoreW::~ErrorStoreW() = default;

ErrorStoreW &ErrorStoreW::operator=(const ErrorStoreW &other)
{
    if (this == &other)
        return *this;
    number_ = other.number_;
    hasError_ = number_ != 0;
    mode_ = other.mode_;
    // Both texts are cloned, so the two stores share no buffer afterwards.
    message_ = other.message_ ? std::make_unique<StrStoreW>(*other.message_) : nullptr;
    composed_ = other.composed_ ? std::make_unique<StrStoreW>(*other.composed_) : nullptr;
    return *this;
}

void ErrorStoreW::setMessage(const std::u16string &text)
{
    if (!message_)
        message_ = std::make_unique<StrStoreW>();
    message_->setStringAndStringLength(text.c_str(), int(text.size()));
}

bool ErrorStoreW::setError(int number, const char16_t *format, const char16_t *text1, const char16_t *text2, int int1, int int2)
{
    // A kept first error also answers true, so the result does not tell whether the new one was
    // stored.
    if (keepsFirst())
        return true;
    number_ = number;
    hasError_ = number != 0;
    setMessage(formatW(format, {text1 ? text1 : u"", int1, text2 ? text2 : u"", int2}));
    return true;
}

bool ErrorStoreW::setError3(int number, const char16_t *format, const char16_t *text1, const char16_t *text2, int int1, int int2)
{
    if (keepsFirst())
        return true;
    number_ = number;
    hasError_ = number != 0;
    setMessage(formatW(format, {text1 ? text1 : u"", text2 ? text2 : u"", int1, int2}));
    return true;
}

bool ErrorStoreW::setError4(int number, const char16_t *format, const char16_t *text1, const char16_t *text2,
                            const char16_t *text3, int int1, const char16_t *text4)
{
    if (keepsFirst())
        return true;
    number_ = number;
    hasError_ = number != 0;
    setMessage(formatW(format, {text1 ? text1 : u"", text2 ? text2 : u"", text3 ? text3 : u"", int1, text4 ? text4 : u""}));
    return true;
}

// Leaves the message as it is, so after setting 0 getMessage still gives the old text.
void ErrorStoreW::setErrorNumber(int number)
{
    number_ = number;
    hasError_ = number != 0;
}

// The newest error leads: with 5 "disk full" stored, adding 7 "save failed" makes the message
// "save failed; 5: disk full", and formatText then gives "7: save failed; 5: disk full".
bool ErrorStoreW::addError(int number, const char16_t *text)
{
    std::u16string message = (text && *text) ? std::u16string(text) : std::u16string(u"(no error text)");
    if (hasError_) {
        StrStoreW previous;
        formatText(previous);
        message += u"; ";
        message.append(previous.getString(), previous.getStringLength());
    }
    if (keepsFirst())
        return true;
    number_ = number;
    hasError_ = number != 0;
    setMessage(message);
    return true;
}

const char16_t *ErrorStoreW::formatText(StrStoreW &target) const
{
    std::u16string text = decimalText(number_);
    text += u": ";
    if (message_ && message_->getStringLength())
        text.append(message_->getString(), message_->getStringLength());
    else
        text += u"(no error text)";
    target.setStringAndStringLength(text.c_str(), int(text.size()));
    return target.getString();
}

// The text is composed anew on each call, so it reflects the current number and message.
const char16_t *ErrorStoreW::getText()
{
    if (!composed_)
        composed_ = std::make_unique<StrStoreW>();
    return formatText(*composed_);
}

const char16_t *ErrorStoreW::getMessage() const
{
    return message_ ? message_->getString() : u"";
}

// Only the other store's message is passed on, without its number prefix, since addError takes the
// number separately.
ErrorStoreW &ErrorStoreW::addErrorFrom(const ErrorStoreW &other)
{
    if (other.hasError()) {
        const char16_t *text = other.getMessage();
        addError(other.getNumber(), text && *text ? text : u"(no error text)");
    }
    return *this;
}
