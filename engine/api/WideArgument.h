// The wide copy of an 8-bit text argument of an export, converted from the
// ANSI code page; a null argument stays null. Lives for the call it is made
// for.
#pragma once

#include "platform/AnsiCodePage.h"

#include <optional>
#include <string>

class WideArgument {
public:
    explicit WideArgument(const char *text)
    {
        if (text)
            text_ = ansiToWide(text);
    }
    operator const char16_t *() const { return text_ ? text_->c_str() : nullptr; }

private:
    std::optional<std::u16string> text_;
};
