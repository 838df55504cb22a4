/*
 * Turns an errno value into UTF-16 text: glibc's name table decides whether the number is known,
 * then strerror_l gives the wording.
 */
#include "platform/SystemErrorText.h"

#include "platform/Utf.h"

#include <cstring>
#include <locale.h>
#include <string.h>

namespace {

locale_t cLocale()
{
    // Built on the first call and kept for the process, so later calls reuse it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

}

bool systemErrorText(int code, std::u16string &text)
{
    text.clear();
    // strerror answers "Unknown error N" for anything; only named numbers are
    // real messages.
    if (code < 0 || !strerrorname_np(code))
        return false;
    locale_t locale = cLocale();
    if (locale == locale_t(0))
        return false;
    const char *message = strerror_l(code, locale);
    if (!message || !*message)
        return false;
    text = utf8ToUtf16(message);
    return true;
}
