// printf-style formatting of UTF-16 texts with typed arguments, replacing the
// wide sprintf family. Each conversion takes the next argument; an argument of
// another type than the conversion expects is printed as what it is (never
// undefined behaviour), a conversion without an argument left prints nothing.
// Formats come from our own code only: outside input is always an argument.
//
// Supported: flags "-+ 0#", width, ".precision", length modifiers (h l ll L
// I64, ignored), conversions d i u x X o c s S f F e E g G p and "%%".
#pragma once

#include <initializer_list>
#include <string>

class FormatArg {
public:
    enum class Kind { Text, Narrow, Int, UInt, Double };

    FormatArg(const char16_t *text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::u16string &text) : kind_(Kind::Text), text_(text.c_str()) {}
    FormatArg(const char *ansiText) : kind_(Kind::Narrow), narrow_(ansiText) {}
    FormatArg(int v) : kind_(Kind::Int), int_(v) {}
    FormatArg(long v) : kind_(Kind::Int), int_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), int_(v) {}
    FormatArg(unsigned v) : kind_(Kind::UInt), uint_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::UInt), uint_(v) {}
    FormatArg(unsigned long long v) : kind_(Kind::UInt), uint_(v) {}
    FormatArg(char16_t c) : kind_(Kind::UInt), uint_(c) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}

    Kind kind() const { return kind_; }
    const char16_t *text() const { return text_; }
    const char *narrow() const { return narrow_; }
    long long intValue() const { return int_; }
    unsigned long long uintValue() const { return uint_; }
    double doubleValue() const { return double_; }

private:
    Kind kind_;
    const char16_t *text_ = nullptr;
    const char *narrow_ = nullptr;
    long long int_ = 0;
    unsigned long long uint_ = 0;
    double double_ = 0;
};

std::u16string formatW(const char16_t *format, std::initializer_list<FormatArg> args = {});
void appendFormatW(std::u16string &out, const char16_t *format, std::initializer_list<FormatArg> args = {});
