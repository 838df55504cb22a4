// A message text the configuration writes as a list of languages shows its
// English variant once it is filed.
#include "engine/interpreter/LanguageText.h"

#include "engine/model/SingleMsgStoreW.h"
#include "platform/Utf.h"
#include "util/StrStoreW.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string u8(const StrStoreW &s)
{
    // A store without text returns null, which is shown as an empty string so that the cases can
    // expect "".
    return s.getString() ? utf16ToUtf8(s.getString()) : std::string();
}

TEST(SingleMsgStoreW, TakesTheEnglishVariantOfALanguageList)
{
    // Only a text whose first character after spaces is an opening brace counts as a list; the
    // last case has its brace later and is kept whole, leading spaces included. Language names
    // match ignoring case and in any order. A list without English, without the colon or with an
    // unclosed comment stores an empty text.
    struct Case {
        const char16_t *text;
        const char *stored;
    } cases[] = {
        {u"{ENGLISH: \"Missing alt.\" FRENCH: \"Alt manquant.\"}", "Missing alt."},
        {u"  { FRENCH: \"Alt manquant.\"  english: \"Missing alt.\" }", "Missing alt."},
        {u"{FRENCH: \"Alt manquant.\"}", ""},
        {u"{ENGLISH \"no colon\"}", ""},
        {u"{FRENCH: \"x\" /* never closed", ""},
        {u"  Plain {ENGLISH: \"x\"} text", "  Plain {ENGLISH: \"x\"} text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.text));
        SingleMsgStoreW m(nullptr);
        StrStoreW variant;
        m.setFromText(nullptr, 1, -1, MSGTYPE_WARNING, languageText(c.text, variant));
        EXPECT_EQ(u8(m.getText()), c.stored);
    }
}

}
