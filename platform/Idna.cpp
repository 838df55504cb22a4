#include "platform/Idna.h"

#include <unicode/uidna.h>

#include <memory>

namespace idna {

namespace {

struct Closer {
    void operator()(UIDNA *idna) const { uidna_close(idna); }
};

// One converter for the options of both modes: what tells them apart is which
// errors count. The object is immutable once made, so threads share it.
const UIDNA *converter()
{
    static const std::unique_ptr<UIDNA, Closer> instance([] {
        UErrorCode status = U_ZERO_ERROR;
        UIDNA *made = uidna_openUTS46(UIDNA_USE_STD3_RULES | UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                          UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE,
                                      &status);
        return U_FAILURE(status) ? nullptr : made;
    }());
    return instance.get();
}

// The lenient mode leaves out the STD3 rules as well: ICU reports a
// character those rules alone refuse as disallowed, so a lenient conversion
// asks a converter without them.
const UIDNA *lenientConverter()
{
    static const std::unique_ptr<UIDNA, Closer> instance([] {
        UErrorCode status = U_ZERO_ERROR;
        UIDNA *made = uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII |
                                          UIDNA_NONTRANSITIONAL_TO_UNICODE,
                                      &status);
        return U_FAILURE(status) ? nullptr : made;
    }());
    return instance.get();
}

constexpr uint32_t kHyphenErrors = UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;
constexpr uint32_t kLengthErrors = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG | UIDNA_ERROR_DOMAIN_NAME_TOO_LONG;

DomainFault faultOf(uint32_t errors)
{
    if (errors & (UIDNA_ERROR_DISALLOWED | UIDNA_ERROR_LABEL_HAS_DOT))
        return DomainFault::Disallowed;
    if (errors & (UIDNA_ERROR_PUNYCODE | UIDNA_ERROR_INVALID_ACE_LABEL))
        return DomainFault::Punycode;
    if (errors & kHyphenErrors)
        return DomainFault::Hyphen;
    if (errors & kLengthErrors)
        return DomainFault::Length;
    return DomainFault::Context;
}

}

bool toAscii(std::u16string_view domain, bool strict, std::u16string &ascii, DomainFault *fault)
{
    if (fault)
        *fault = DomainFault::None;
    const UIDNA *idna = strict ? converter() : lenientConverter();
    if (!idna || domain.size() > 0x7FFFFFF) {
        if (fault)
            *fault = DomainFault::Length;
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    ascii.resize(domain.size() * 4 + 16);
    int32_t length = uidna_nameToASCII(idna, domain.data(), int32_t(domain.size()), ascii.data(),
                                       int32_t(ascii.size()), &info, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        info = UIDNA_INFO_INITIALIZER;
        ascii.resize(size_t(length));
        length = uidna_nameToASCII(idna, domain.data(), int32_t(domain.size()), ascii.data(), int32_t(ascii.size()),
                                   &info, &status);
    }
    if (U_FAILURE(status)) {
        ascii.clear();
        if (fault)
            *fault = DomainFault::Disallowed;
        return false;
    }
    ascii.resize(size_t(length));
    uint32_t errors = info.errors;
    // Without the strict rules a browser passes hyphens and DNS lengths.
    if (!strict)
        errors &= ~(kHyphenErrors | kLengthErrors);
    if (errors) {
        if (fault)
            *fault = faultOf(errors);
        return false;
    }
    return true;
}

}
