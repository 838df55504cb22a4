// The validator's character checks: every character reference of the text,
// the references the value decoders may replace, the two byte checks of the
// document's lines, its NUL characters, and in the HTML syntax its control
// characters and noncharacters.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "engine/validator/CharacterReferenceTables.h"
#include "engine/validator/MessageTexts.h"
#include "platform/AnsiCodePage.h"
#include "platform/CharClass.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharReferences.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <new>
#include <string>

namespace {

// These bits belong to different words: the first is tested in ID_CFG_ENTITY_FLAGS40, the next two
// in ID_CFG_VALIDATOR_FLAGS40 and ID_CFG_VALIDATOR_FLAGS250, and kXhtmlDocument in
// docTypeFlagWord. That two of them are both 0x20 is no conflict, but a bit tested against the
// wrong word would compile without complaint.
constexpr uint32_t kAllowControlReferences = 0x10;
constexpr uint32_t kCheckHighAscii = 0x20;
constexpr uint32_t kCheck128To159 = 0x10000;
constexpr uint32_t kXhtmlDocument = 0x20;
// What a reference name shows in messages: up to 20 characters whole, a
// longer one by its first 19.
constexpr size_t kDisplayLimit = 20;

std::u16string displayText(const char16_t *text)
{
    std::u16string shown(text ? text : u"");
    if (shown.size() > kDisplayLimit) {
        // At least 19 units remain after the cut, so back() has something to read. When the 19th
        // unit is the first half of a surrogate pair it goes too, and 18 are shown.
        shown.resize(kDisplayLimit - 1);
        // Never half a character: a cut pair would print as a replacement.
        if (shown.back() >= 0xD800 && shown.back() <= 0xDBFF)
            shown.pop_back();
    }
    return shown;
}

// The names HTML5 reads without a semicolon: those of Latin-1 with "amp",
// "lt", "gt" and "quot", and six of them in capitals.
bool startsWithLegacyName(const char16_t *text)
{
    // The comparison is by exact case and by prefix, so the capital forms need a list of their
    // own, and "AMPERE" counts because it begins with "AMP".
    static const char16_t *const kCapitals[] = {u"AMP", u"COPY", u"GT", u"LT", u"QUOT", u"REG"};
    auto prefixes = [text](const char16_t *name) { return u16ncmp(text, name, u16len(name)) == 0; };
    for (int i = 0; i < kLatin1EntityNames.count; ++i)
        if (prefixes(kLatin1EntityNames.names[i]))
            return true;
    for (const char16_t *name : kCapitals)
        if (prefixes(name))
            return true;
    return false;
}

// The terminating zero has to be a stop, since the scan in ValidateCharacterReference has no other
// bound. "&" stops it too, so that a second reference on the line is not swallowed by an
// unfinished first one.
bool stopsReference(char16_t c)
{
    return c == 0 || c == u'\r' || c == u'\n' || c == u'&' || c == u';' || isWhiteSpaceUnit(c);
}

}

// Returns the index of the last character dealt with: that of the semicolon when the reference is
// accepted, or the ampersand's own index when it is plain text or refused, so that the text after
// it can still be read as ordinary content. The line must end in a zero.
int ValEngineClassW::ValidateCharacterReference(const char16_t *line, int ampersand)
{
    try {
        SpecificLocationW location = currentLocation;
        // Columns count from 1 and indexes from 0, so an ampersand at index 0 is reported at
        // column 1.
        location.charLocation = ampersand + 1;
        location.markedLength = 1;
        int stop = ampersand + 1;
        while (!stopsReference(line[stop]))
            ++stop;
        if (line[stop] != u';') {
            // An HTML5 page may write "&" as it is unless a number or a name
            // that browsers read without its semicolon follows ("Privacy &
            // Terms", "S&P 500", but not "&copy 2024").
            if (docKind == DOCUMENT_KIND_HTML && !ampersandIsHtml5Text(line + ampersand + 1)) {
                // If findWordBoundary gives no length, the mark runs from the ampersand up to the
                // stop: for "&copy 2024" at index 0 the stop is 5, and the five characters of
                // "&copy" are marked.
                int end = 0;
                int length = 0;
                findWordBoundary(line, ampersand, &end, &length, 0);
                location.markedLength = length > 0 ? length : stop - ampersand;
                PrintError(95, &location, nullptr, nullptr, 0, 0, nullptr);
            }
            return ampersand;
        }
        // From here the mark covers both the ampersand and the semicolon. For "&copy;" at index 0
        // the stop is 5, so six characters are marked while the name holds the four between them.
        location.markedLength = stop - ampersand + 1;
        const std::u16string name(line + ampersand + 1, size_t(stop - ampersand - 1));
        // An empty name, as in "&;", is refused here without any message, because
        // checkReferenceName returns 0 for it before it reports anything.
        if (!checkReferenceName(name.c_str(), location, name.c_str(), true))
            return ampersand;

        // The symbol serves as a counter that outlives this call, and the message goes out when
        // the count comes back as 1. The name is compared first, so other references leave the
        // counter alone.
        if (name == u"apos" && interpreter->getSymbols().addToSymbolValue(u"aposcharentityusedmsg", 1, 0, 1) == 1) {
            StrStoreW text(u"The \"&apos;\" character entity may not work on some modern browsers including Internet "
                           u"Explorer 7 and 8. This entity is XML and is not defined in HTML. Consider using the "
                           u"actual apostrophe character instead or the equivalent entity \"&#39;\". This message is "
                           u"displayed only once.");
            ErrorStoreW errors;
            interpreter->addMessage(errors, 1, -1, MSG_WARNING, nullptr, text, &location);
        }

        // An accepted reference is also recorded in the structure, if the result has one. Refused
        // references have returned before this point and leave no component.
        if (StructureStoreW *structure = result ? result->structure.get() : nullptr) {
            StrStoreExW *located = new (std::nothrow) StrStoreExW();
            if (!located)
                throw EOutOfMemoryError(u"ValEngineClassW::ValidateCharacterReference(): strex is NULL");
            SpecificLocationW at = location;
            // The component's location is that of the name without its delimiters, hence one
            // column further than the ampersand. The range is given by the address of its last
            // character, which an empty name does not have.
            at.charLocation = ampersand + 2;
            at.markedLength = int(name.size());
            if (!name.empty())
                located->addLocationRange(name.data(), name.data() + name.size() - 1, at);
            StructureNewComponent component;
            component.kind = StructureStoreW::KindCharReference;
            component.name = located;
            component.firstIndex = 0;
            component.firstValue = 1;
            // The component carries the raw pointer and is added with kTakeName, so located must
            // not be deleted here after the hand-over.
            component.options = StructureNewComponent::kTakeName;
            structure->addNewComponentEx(component);
        }
        return stop;
    } catch (...) {
        rethrowAtSite(u"2011041101) in ValidateCharacterReference(");
    }
}

// Tells whether an ampersand without a semicolon may stand as plain text. "#" always makes it a
// reference attempt, and an ampersand at the very end of the line counts as text since no name can
// match there.
bool ValEngineClassW::ampersandIsHtml5Text(const char16_t *afterAmpersand) const
{
    return usesHtml5Syntax() && afterAmpersand && *afterAmpersand != u'#' &&
           !startsWithLegacyName(afterAmpersand);
}

// Returns 1 when the reference is accepted and 0 when not, trying the numeric form first, then the
// built-in names, then the configured ones. Outside HTML documents a refusal is silent. "written"
// is the spelling in the document, kept for the messages while "name" may be a rewritten form.
int ValEngineClassW::checkReferenceName(const char16_t *name, const SpecificLocationW &location,
                                        const char16_t *written, bool allowCfoutput)
{
    try {
        if (!name || !*name)
            return 0;
        StructureStoreW *structure = result ? result->structure.get() : nullptr;
        // Inside cfoutput a doubled "#" stands for one, so "##169" is checked again as "#169";
        // unreduced, its second "#" would fail as a digit. Passing false for allowCfoutput limits
        // this to a single round, and the messages still show the doubled form.
        if (allowCfoutput && u16str(name, u"##") && structure && structure->findNode(u"cfoutput", 0)) {
            StrStoreW single(name);
            single.replaceString(u"##", u"#", true, false);
            return checkReferenceName(single.getString(), location, written ? written : name, false);
        }
        const std::u16string shown = displayText(written ? written : name);
        const bool html = docKind == DOCUMENT_KIND_HTML;

        unsigned flags = 0;
        int value = -1;
        const bool numeric = parseNumericReference(name, flags, value);
        // This has to come before the test of numeric, because parseNumericReference returns false
        // for 128 to 159 and tells them from other failures by this flag alone.
        if (flags & NUMREF_CONTROL_RANGE) {
            if (optionFlag(ID_CFG_ENTITY_FLAGS40, kAllowControlReferences))
                return 1;
            if (html) {
                std::u16string text = u"Found an invalid character reference \"&" + shown + u";\".";
                if (value == 128)
                    text += u" If you are wanting the euro sign, then we recommend that the character reference "
                            u"\"&#8364;\" be used. Another option would be to use the entity reference \"&euro;\". "
                            u"\"&#128;\" should NEVER be used for the euro sign.";
                text += u" Characters between 128 and 159 (inclusive) are typically Microsoft specific and are "
                        u"reserved for control characters in the standard Internet character sets. They are "
                        u"undefined in HTML and illegal in XHTML and may not display properly, especially on "
                        u"non-Microsoft platforms. Therefore they should not be used in HTML/XHTML documents.";
                // The value is between 128 and 159 here, so the cast loses nothing. Where the code
                // page is Windows-1252, 150 maps to 8211 and "&#8211;" is suggested. A byte that
                // maps to itself has no better form to offer, and 128 has already had its euro
                // advice.
                const char16_t mapped = ansiByteToWide(static_cast<unsigned char>(value));
                if (value != 128 && mapped != char16_t(value))
                    text += u" Consider using \"&#" + decimalText(mapped) + u";\" instead.";
                text += u" If, for some reason, you still want to use character references 128-159, then you can "
                        u"set an option to allow them in the Validator Engine Options.";
                PrintError(445, &location, text.c_str(), nullptr, 0, 0, nullptr);
            }
            return 0;
        }
        if (numeric) {
            // The capital "X" is reported as an error, yet the reference is still accepted and 1
            // is returned. For "#X41" the message offers "#x41" and the decimal "#65".
            if ((flags & NUMREF_CAPITAL_X) && (docTypeFlagWord & kXhtmlDocument) && html) {
                std::u16string lower(name);
                if (lower.size() > 1 && lower[1] == u'X')
                    lower[1] = u'x';
                const std::u16string text =
                    u"The \"x\" used to indicate a hexadecimal character reference must be in lowercase for XHTML "
                    u"documents. This is in contrast to HTML, where the \"x\" may be lowercase or uppercase. Use \"&" +
                    lower + u";\" instead of \"&" + name + u";\". Or use the more widely supported decimal reference "
                    u"\"&#" + decimalText(value) + u";\" instead (recommended).";
                ErrorStoreW errors;
                interpreter->addMessage(errors, 1, -1, MSG_ERROR, nullptr, StrStoreW(text.c_str()), &location);
            }
            return 1;
        }
        StrStoreW builtIn;
        // 1 is an exact match and 2 a match in another case. The 2 is held back until the
        // configured entities have been searched, since one of them may match the name exactly.
        const int known = findEntityName(name, builtIn);
        if (known == 1)
            return 1;

        if (cfgStore) {
            bool existed = false;
            const char16_t *suggestion = nullptr;
            // A negative position skips the loop. Otherwise it walks forward over the entries that
            // equal the name but for case, and the first different one ends it, so the search
            // relies on such entries standing next to each other.
            int position = cfgStore->SearchForName(CFG_TABLE_ENTITIES, 1, name);
            for (; position >= 0 && position < cfgStore->GetCount(CFG_TABLE_ENTITIES); ++position) {
                const char16_t *entry = cfgStore->GetName(CFG_TABLE_ENTITIES, 1, position);
                if (!entry || compareIgnoreCaseW(entry, name) != 0)
                    break;
                // Set before the category test on purpose: a name whose entries are all in
                // categories not in use gets message 97 instead of being reported as unknown with
                // 96.
                existed = true;
                const int category = cfgStore->GetCategory(CFG_TABLE_ENTITIES, 1, position);
                if (!cfgStore->IsCategoryUsable(category) && !isValueCategoryActive(category, entry))
                    continue;
                if (u16cmp(entry, name) == 0)
                    return 1;
                // A spelling in another case is remembered but does not end the walk, as an exact
                // match may still follow. With several such spellings the last one is suggested.
                suggestion = entry;
            }
            // A configured entry decides the outcome even when the built-in tables had a
            // suggestion of their own, so that suggestion is used for names the configuration does
            // not have at all.
            if (existed) {
                if (html) {
                    if (suggestion)
                        PrintError(303, &location, shown.c_str(), suggestion, 0, 0, nullptr);
                    else
                        PrintError(97, &location, shown.c_str(), nullptr, 0, 0, nullptr);
                }
                return 0;
            }
        }
        if (html) {
            // 452 is for a code point that parseNumericReference recognised but the options
            // refuse; such a name begins with "#" and so is no near miss of an entity name.
            // Everything else unknown gets 96.
            if (known == 2)
                PrintError(303, &location, shown.c_str(), builtIn.getString(), 0, 0, nullptr);
            else
                PrintError((flags & NUMREF_UNICODE) ? 452 : 96, &location, shown.c_str(), nullptr, 0, 0, nullptr);
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041174");
    }
}

// The name need not end in a zero, as the length bounds it. The answer comes from
// classifyEntityName and not from checkReferenceName, so no error is printed, and references 128
// to 159 are refused here even when the option allows them in the text.
bool ValEngineClassW::acceptsReferenceName(const char16_t *name, size_t length)
{
    try {
        const std::u16string text(name ? name : u"", name ? length : 0);
        StrStoreW ignored;
        return classifyEntityName(text.c_str(), ignored, false) == 1;
    } catch (...) {
        rethrowAtSite(u"2011041172");
    }
}

// Both byte checks read each line as the ANSI code page gives it and report
// the first byte of interest of a line only, as warning number with the line
// and the byte, at that byte.
namespace {

void reportFirstBytes(ValEngineClassW &engine, FileStoreW &lines, int number, bool (*interesting)(unsigned char))
{
    const unsigned count = lines.getLineCount();
    for (unsigned i = 0; i < count; ++i) {
        const char *bytes = lines.getLineAnsi(int(i));
        for (int p = 0; bytes && bytes[p]; ++p) {
            // Without the cast, a platform whose char is signed would hand over bytes above 127 as
            // negative numbers, and neither range test would work on them.
            const unsigned char b = static_cast<unsigned char>(bytes[p]);
            if (!interesting(b))
                continue;
            SpecificLocationW at;
            at.reset();
            at.line = at.secondLine = int(i) + 1;
            // The column is the position in the ANSI bytes, not in the UTF-16 text of the line.
            at.charLocation = p + 1;
            at.markedLength = 1;
            engine.PrintWarningEx(0, number, &at, nullptr, nullptr, int(i) + 1, b);
            break;
        }
    }
}

}

void ValEngineClassW::checkHighAsciiCharacters()
{
    if (job && optionFlag(ID_CFG_VALIDATOR_FLAGS40, kCheckHighAscii))
        reportFirstBytes(*this, job->source, 93, [](unsigned char b) { return b > 127; });
}

// This range lies within that of checkHighAsciiCharacters, so with both options on, a line holding
// byte 150 gets both warnings.
void ValEngineClassW::checkCharacters128To159()
{
    if (job && optionFlag(ID_CFG_VALIDATOR_FLAGS250, kCheck128To159))
        reportFirstBytes(*this, job->source, 134, [](unsigned char b) { return b >= 128 && b <= 159; });
}

// Gives one error for the whole document, placed at the first NUL and stating the total when there
// are several.
void ValEngineClassW::checkNulCharacters()
{
    if (!job || !interpreter)
        return;
    long long count = 0;
    SpecificLocationW first;
    first.reset();
    for (unsigned i = 0; i < job->source.getLineCount(); ++i) {
        const StrStoreW *line = job->source.lineAt(i);
        const char16_t *text = line ? line->getString() : nullptr;
        // The walk goes by the stored length, because a search that stopped at a zero would end at
        // the very character it looks for.
        for (unsigned p = 0; text && p < line->getStringLength(); ++p) {
            if (text[p] != 0)
                continue;
            if (count++ == 0) {
                first.line = first.secondLine = int(i) + 1;
                first.charLocation = int(p) + 1;
                first.markedLength = 1;
            }
        }
    }
    if (count == 0)
        return;
    // The plural text is left open for the number: with three found it goes on "the document holds
    // 3 of them."
    StrStoreW text(count == 1 ? u"Found a NUL character (U+0000). "
                              : u"Found NUL characters (U+0000), the first here; the document holds ");
    if (count > 1) {
        text.appendString(decimalText(count).c_str());
        text.appendString(u" of them. ");
    }
    text.appendString(u"A document may not contain NUL characters: remove them. Many of them usually mean that "
                      u"this is not a text file, or that its encoding was not recognized.");
    ErrorStoreW errors;
    interpreter->addMessage(errors, 1, -1, MSG_ERROR, nullptr, text, &first);
}

namespace {

// A control character the HTML syntax reports: C0 controls but tab, line
// feed, form feed, carriage return and NUL (which has its own error), and
// U+007F to U+009F.
bool isReportedControl(char32_t c)
{
    return (c < 0x20 && c != 0 && c != 0x09 && c != 0x0A && c != 0x0C && c != 0x0D) || (c >= 0x7F && c <= 0x9F);
}

bool isNoncharacter(char32_t c)
{
    // The mask keeps the low 16 bits but the last, so it catches the final two code points of
    // every plane: 0x1FFFE and 0x1FFFF both give 0xFFFE.
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// The count covers the whole document, while first and at describe the first occurrence and mean
// nothing as long as count is 0.
struct FoundCharacters {
    long long count = 0;
    char32_t first = 0;
    SpecificLocationW at;
};

std::u16string hexCodePoint(char32_t c)
{
    static const char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string hex;
    for (; c; c >>= 4)
        hex.insert(hex.begin(), kDigits[c & 0xF]);
    // Short values are padded to the usual four digits, so 0xB becomes "000B", while 0x1FFFF keeps
    // its five.
    while (hex.size() < 4)
        hex.insert(hex.begin(), u'0');
    return hex;
}

}

// Controls and noncharacters are gathered in one pass but counted apart, so a document gets at
// most one message of each kind.
void ValEngineClassW::checkControlCharacters()
{
    if (!job || !interpreter || docKind != DOCUMENT_KIND_HTML || !usesHtml5Syntax())
        return;
    FoundCharacters controls;
    FoundCharacters nonchars;
    for (unsigned i = 0; i < job->source.getLineCount(); ++i) {
        const StrStoreW *line = job->source.lineAt(i);
        const char16_t *text = line ? line->getString() : nullptr;
        const unsigned length = text ? line->getStringLength() : 0;
        for (unsigned p = 0; p < length; ++p) {
            char32_t c = text[p];
            // Printable ASCII, most of any page, is never reported.
            if (c >= 0x20 && c < 0x7F)
                continue;
            unsigned units = 1;
            // A pair is joined before the tests, as noncharacters beyond the first plane would be
            // missed otherwise: D83F DFFE gives 0x10000 + 0xFC00 + 0x3FE, which is 0x1FFFE. A lone
            // surrogate stays as it is and matches neither test.
            if (c >= 0xD800 && c <= 0xDBFF && p + 1 < length && text[p + 1] >= 0xDC00 && text[p + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (text[p + 1] - 0xDC00);
                units = 2;
            }
            FoundCharacters *found = isReportedControl(c) ? &controls : isNoncharacter(c) ? &nonchars : nullptr;
            if (found && found->count++ == 0) {
                found->first = c;
                found->at.reset();
                found->at.line = found->at.secondLine = int(i) + 1;
                found->at.charLocation = int(p) + 1;
                found->at.markedLength = int(units);
            }
            // Steps over the second half of a joined pair; for a single unit it adds nothing.
            p += units - 1;
        }
    }
    auto report = [&](const FoundCharacters &found, const char16_t *one, const char16_t *many) {
        if (found.count == 0)
            return;
        const std::u16string count = decimalText(found.count);
        fileSyntaxError(found.count == 1 ? one : many, found.at, count.c_str(), hexCodePoint(found.first).c_str());
    };
    report(controls, message_texts::kSyntaxControlCharacter, message_texts::kSyntaxControlCharacters);
    report(nonchars, message_texts::kSyntaxNoncharacter, message_texts::kSyntaxNoncharacters);
}
