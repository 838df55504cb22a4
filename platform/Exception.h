// The exception family every engine routine catches and wraps. Stands in for
// the class library's Exception: a class name and a UTF-16 message. Derived
// classes give their own class name; what() is a UTF-8 copy for tools.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::u16string message);
    explicit Exception(const char16_t *message);
    ~Exception() override;

    virtual const char16_t *className() const { return u"Exception"; }
    const std::u16string &message() const { return message_; }
    const char *what() const noexcept override;

private:
    std::u16string message_;
    mutable std::string utf8_;
};
