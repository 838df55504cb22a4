// ErrorStoreW: the last error of an object, an error number and a message.
// The job, the result, the configuration store, the validator, the
// interpreter and the text file store own one; the interface reads it when it
// reports a failure. Numbers are date-like decimals chosen per failure site;
// 0 means no error. Mode bit 0 keeps the first error.
#pragma once

#include "util/StrStoreW.h"

#include <memory>

class ErrorStoreW {
public:
    explicit ErrorStoreW(int mode = 0);
    ErrorStoreW(const ErrorStoreW &other);
    ~ErrorStoreW();

    ErrorStoreW &operator=(const ErrorStoreW &other);

    // The format's conversions take text1, int1, text2, int2 in that order.
    bool setError(int number, const char16_t *format, const char16_t *text1 = nullptr, const char16_t *text2 = nullptr,
                  int int1 = 0, int int2 = 0);
    // Conversions take text1, text2, int1, int2.
    bool setError3(int number, const char16_t *format, const char16_t *text1 = nullptr, const char16_t *text2 = nullptr,
                   int int1 = 0, int int2 = 0);
    // Conversions take text1, text2, text3, int1, text4.
    bool setError4(int number, const char16_t *format, const char16_t *text1, const char16_t *text2,
                   const char16_t *text3, int int1, const char16_t *text4);
    void setErrorNumber(int number);
    // The text is taken literally; a previous error's text is chained after "; ".
    bool addError(int number, const char16_t *text);

    // Adds the other store's error (its number, its text or "(no error
    // text)") in front of this one's; nothing when it holds none.
    ErrorStoreW &addErrorFrom(const ErrorStoreW &other);

    // "NUMBER: MESSAGE" into target; answers the target's text.
    const char16_t *formatText(StrStoreW &target) const;
    // The same, cached in the store until the next call or change.
    const char16_t *getText();

    int getNumber() const { return number_; }
    bool hasError() const { return hasError_; }
    int getMode() const { return mode_; }
    // The message alone (empty when none was set).
    const char16_t *getMessage() const;

private:
    bool keepsFirst() const { return (mode_ & 1) && number_ != 0; }
    void setMessage(const std::u16string &text);

    int number_ = 0;
    int mode_ = 0;
    std::unique_ptr<StrStoreW> message_;
    std::unique_ptr<StrStoreW> composed_;
    bool hasError_ = false;
};
