/*
 * Holds a UTF-16 message and converts it to UTF-8 only when what() first needs it.
 */
#include "platform/Exception.h"

#include "platform/Utf.h"

Exception::Exception(std::u16string message) : message_(std::move(message)) {}

Exception::Exception(const char16_t *message) : message_(message ? message : u"") {}

Exception::~Exception() = default;

const char *Exception::what() const noexcept
{
    // The conversion may throw, and an exception leaving a noexcept function terminates the
    // process.
    try {
        if (utf8_.empty() && !message_.empty())
            utf8_ = utf16ToUtf8(message_);
        return utf8_.c_str();
    } catch (...) {
        return "Exception";
    }
}
