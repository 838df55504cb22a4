// Template layouts of the CSS3 template-layout draft, as display values and
// in "@page": quoted rows of slot letters, each optionally followed by "/"
// and a row height, then the column widths.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"

using namespace styletext;

// Recognises a template layout in a declaration's value and compares the slots of each row with
// the first row, and the column widths with that same count. checkTemplateLayout expects the first
// token to be in valueToken already and reads on from there. A value that does not start with a
// quoted row gets its reading state back and the answer false. Once a row is found the answer is
// true, whatever notes were made on the way.
bool StyleCheckerW::isTemplateSlotName(const StrStoreW &token)
{
    if (token.getStringLength() != 1)
        return false;
    const char16_t c = token.getString()[0];
    return isLetter(c) || c == u'@';
}

bool StyleCheckerW::countTemplateSlots(std::u16string_view row, int &count)
{
    // Counting goes on past a bad character, so the caller can still compare rows: "ab 1c" gives 3
    // and false.
    count = 0;
    bool clean = true;
    for (char16_t c : row) {
        if (isLetter(c) || c == u'@' || c == u'.')
            ++count;
        else if (!isSpace(c))
            clean = false;
    }
    return clean;
}

bool StyleCheckerW::checkTemplateLayout(StyleObject &d)
{
    const ValueState start = saveValueState(d);
    // Bit 1 is the mark getToken puts on a token read from quotes.
    auto isRow = [&] { return (valueToken.userFlags & 1) != 0; };
    int rows = 0, columns = 0;
    bool more = true, abandoned = false;
    while (more && isRow()) {
        ++rows;
        const std::u16string_view row(valueToken.getString() ? valueToken.getString() : u"",
                                      valueToken.getStringLength());
        int slots = 0;
        if (!countTemplateSlots(row, slots))
            noteAt(u"templaterowchars", CSS_NOTE_ERROR, valueToken, valueToken.getString());
        if (rows == 1)
            columns = slots;
        else if (slots != columns)
            noteAt(u"templaterowslots", CSS_NOTE_WARNING, valueToken, valueToken.getString());
        if (!readValueToken(d, 9)) {
            more = false;
            break;
        }
        if (!valueTokenIs(u"/"))
            continue;
        if (!readValueToken(d, 9) || !checkStyleValue(&d, templateRowHeightKeywords, SVW_PROBE_TOKEN | SVW_LENGTH)) {
            noteAt(u"templaterowheight", CSS_NOTE_ERROR, valueToken.getStringLength() ? valueToken : d.value);
            // After a bad height the column widths are neither read nor compared.
            abandoned = true;
            break;
        }
        more = readValueToken(d, 9);
    }
    if (rows == 0) {
        restoreValueState(d, start);
        return false;
    }
    if (!abandoned && more) {
        int widths = 0;
        while (checkStyleValueKinds(&d, templateColumnWidthKeywords, SVK_MINMAX | SVK_LENGTH, SVW_PROBE_TOKEN,
                                    nullptr) == 1) {
            ++widths;
            if (!readValueToken(d, 9)) {
                more = false;
                break;
            }
        }
        // The token that ended the widths was read but not used, so it goes back for the next
        // reader.
        if (more)
            putBackValueToken(d);
        if (widths > 0 && columns > 0 && widths != columns)
            noteAt(widths > columns ? u"templatetoomanywidths" : u"templatetoofewwidths", CSS_NOTE_WARNING, d.value);
    }
    d.flags |= 0x100;
    if (!symbolExists(u"css3templatelayoutvalueusedmsg"))
        noteTemplateLayout(&d.value);
    return true;
}
