// The validator's attribute value check: an attribute's value against the
// value types of its configuration record, with their quote rules,
// categories and programs, and the colour-name notes the CSS checker shares.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/ColorNames.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/AttributeValueCodes.h"
#include "engine/validator/ColorNameLists.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

#include <string_view>

namespace {

// This bit and the next three are tested in ID_CFG_VALIDATOR_FLAGS40.
constexpr uint32_t kTreatQuotesEquivalent = 0x200;
constexpr uint32_t kIgnoreQuoteRules = 0x400;
constexpr uint32_t kRequireQuotedValues = 0x20000;
constexpr uint32_t kColdFusion = 0x200000;
// Tested in ID_CFG_VALIDATOR_FLAGS250, a different set of flags from the bits above.
constexpr uint32_t kExactLiteralCase = 0x2;
// Matches no case in checkQuoteRule's switch, so it ends in the default, which finds nothing
// broken.
constexpr int kNoRule = -2;
// The value of a literal type's slot 1 that demands the exact case of its name.
constexpr int kExactCaseSlot = 5;

bool isDigitOrLetterOrUnderscore(char16_t c)
{
    return (charTypeBits(c) & (C1_ALPHA | C1_DIGIT)) != 0 || c == u'_';
}

// A template variable of the integration: "{" or "«", an optional "#", one
// or more letters, digits or "_", then "}" or "»"; variables whose name
// begins with "ImageRoot" stand for a path, not a value.
bool holdsTemplateVariable(std::u16string_view v)
{
    for (size_t i = 0; i < v.size(); ++i) {
        const char16_t open = v[i];
        // The closing sign must be the partner of the opening one, so "{x»" is no variable. Zero
        // marks a unit that opens nothing.
        const char16_t close = open == u'{' ? u'}' : open == u'\u00AB' ? u'\u00BB' : 0;
        if (!close)
            continue;
        size_t j = i + 1;
        if (j < v.size() && v[j] == u'#')
            ++j;
        const size_t nameStart = j;
        while (j < v.size() && isDigitOrLetterOrUnderscore(v[j]))
            ++j;
        // Continues with the unit after the opening sign, not after the scanned name, so in "{{x}"
        // the second brace is still tried and found. "{}" and "{#}" fail because the name is
        // empty.
        if (j == nameStart || j >= v.size() || v[j] != close)
            continue;
        const std::u16string_view name = v.substr(nameStart, j - nameStart);
        if (name.size() >= 9 && compareIgnoreCaseCountedW(name.data(), 9, u"ImageRoot", 9) == 0) {
            // Moves to the closing sign of the path variable and goes on searching:
            // "{ImageRoot}/a.gif" gives false, "{ImageRoot}/{x}" gives true.
            i = j;
            continue;
        }
        return true;
    }
    return false;
}

bool startsWithNoCase(const char16_t *text, const char16_t *prefix)
{
    const size_t n = u16len(prefix);
    // A null text is no match, which checkAttributeValues needs because its tag name can be null.
    // The length is tested first so that a shorter text fails without a comparison.
    return text && u16len(text) >= n && compareIgnoreCaseNW(text, prefix, n) == 0;
}

}

// Returns -1 when the quotes are in order, otherwise the number of the message to give. The
// configuration flags first replace the rule, and the switch then compares it with the record's
// quoteKind, where 0 means no quotes and 1 and 2 are the two kinds of quotes.
int ValEngineClassW::checkQuoteRule(int index, int rule)
{
    try {
        const TagDisClassW *record = tags.storedRecord(index);
        if (!record)
            return -1;
        // Ignoring quote rules wins over the other two flags, which are not looked at in that
        // case.
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kIgnoreQuoteRules)) {
            rule = kNoRule;
        } else {
            // With both kinds of quotes taken as equal, rules 0 and 8, which each ask for one
            // kind, become rule 9, which asks for either. Rule 1, which forbids kind 1, no longer
            // applies. A value in quotes of kind 2 under rule 8 thus gives -1 instead of 300.
            if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kTreatQuotesEquivalent)) {
                if (rule == 0 || rule == 8)
                    rule = 9;
                else if (rule == 1)
                    rule = kNoRule;
            }
            // Comes last so that it overrides each other rule, including rule 2, which forbids
            // quotes.
            if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kRequireQuotedValues))
                rule = 9;
        }
        const int quote = record->quoteKind;
        switch (rule) {
        case 0: return quote == 2 ? -1 : 82;
        case 1: return quote == 1 ? 301 : -1;
        case 2: return quote != 0 ? 83 : -1;
        case 8: return quote == 1 ? -1 : 300;
        case 9: return quote != 0 ? -1 : 302;
        default: return -1;
        }
    } catch (...) {
        rethrowAtSite(u"2011041151");
    }
}

// A second look at a category the store does not report as active: a built-in one still counts. An
// undefined one gives warning 101 with the value type's name, and its value type is then skipped
// like that of any inactive category.
bool ValEngineClassW::isValueCategoryActive(int category, const char16_t *name)
{
    try {
        if (!cfgStore || category < 0 || category >= CfgStoreW::kNumbers)
            return false;
        const int type = cfgStore->GetType(CFG_TABLE_CATEGORIES, 0, category);
        if (type == CFG_TYPE_BUILT_IN)
            return true;
        if (type == CFG_CATEGORY_UNDEFINED_TYPE)
            PrintWarningEx(0, 101, nullptr, name, nullptr, 0, 0);
        return false;
    } catch (...) {
        rethrowAtSite(u"2011041153");
    }
}

// Tries the attribute's value types in order until one accepts. The outcome is left in the record:
// accepted, or valueMessage and hint for the refusal. Media query lists and template variables are
// considered only after the loop, and the programs run last, whether or not the value was
// accepted.
void ValEngineClassW::checkAttributeValues(int index, int attributeNumber)
{
    try {
        TagDisClassW *record = tags.storedRecord(index);
        if (!record || !cfgStore || attributeNumber < 0 || attributeNumber >= CfgStoreW::kNumbers)
            return;
        if (collapsedBlocks > 0) {
            // Within collapsed blocks, a record with a server-side marker is left unjudged, and
            // its programs do not run either.
            if (record->hasServerSideMarker())
                return;
        }
        record->setServerMarkerCache(0);

        const StrStoreW &value = record->getValueText();
        // Both views borrow their text, and they are read until documentBaseKind is set near the
        // end, so neither text may be changed before then.
        const std::u16string_view decoded = textView(value);
        const std::u16string_view name = textView(*record);
        const char16_t *tagName = tags.storedRecord(0) ? tags.storedRecord(0)->getString() : nullptr;
        int mediaType = -1;
        // An HTML5 page (not XHTML) that writes an attribute without "=" gives
        // it the empty value; what refuses the empty value still needs one.
        const bool emptyValue = !record->hasValue && usesHtml5Syntax();

        const int entries = cfgStore->GetListCount(CFG_TABLE_ATTRIBUTES, 0, attributeNumber, 0);
        for (int e = 0; e < entries && !record->accepted; ++e) {
            const int entry = cfgStore->GetListItem(CFG_TABLE_ATTRIBUTES, 0, attributeNumber, 0, e);
            // A number out of range ends the list; the types after it are not tried.
            if (entry < 0 || entry >= CfgStoreW::kNumbers)
                break;
            const char16_t *typeName = cfgStore->GetName(CFG_TABLE_VALUE_TYPES, 0, entry);
            const int category = cfgStore->GetCategory(CFG_TABLE_VALUE_TYPES, 0, entry);
            // The order matters: isValueCategoryActive can print a warning, so it is asked only
            // when the store does not report the category as active.
            if (!cfgStore->IsCategoryActive(category) && !isValueCategoryActive(category, typeName))
                continue;
            // Kept in the value types' table order, which is what message 86
            // lists; compared in this run's own store.
            {
                // Insertion into a sorted list, each type once. addInt makes room at the end, the
                // later entries move up by one and the new one takes its place. With A and C
                // present and B to add, at is 1, and the list goes from A C B through A C C to A B
                // C.
                IntStoreW &candidates = record->candidateTypes;
                if (!candidates.contains(entry)) {
                    unsigned at = candidates.getCount();
                    while (at > 0 && cfgStore->ComparePositions(CFG_TABLE_VALUE_TYPES, candidates[at - 1], entry) > 0)
                        --at;
                    candidates.addInt(entry);
                    for (unsigned k = candidates.getCount() - 1; k > at; --k)
                        candidates[k] = candidates[k - 1];
                    candidates[at] = entry;
                }
            }
            const int code = cfgStore->GetType(CFG_TABLE_VALUE_TYPES, 0, entry);
            const int rule = cfgStore->GetSlot(CFG_TABLE_VALUE_TYPES, 0, entry, 0);
            if (code != VALUE_CODE_LITERAL) {
                // An unknown code is passed over and the remaining types are still tried, so an
                // older one can accept the value.
                if (code < 1 || code > VALUE_CODE_LAST) {
                    record->accepted = false;
                    reportUnknownValueCode();
                    continue;
                }
                // Put off until the other types have failed, because the check may need the CSS
                // checker. Only the first such type is remembered.
                if (code == VALUE_CODE_MEDIA_QUERY) {
                    if (mediaType < 0)
                        mediaType = entry;
                    continue;
                }
                // The no-value and boolean types must see that the value is really missing, so the
                // HTML5 empty value is not passed to them. For the others it counts as written: a
                // string type refuses it as empty, a null-string type accepts it.
                const bool valueGiven =
                    record->hasValue || (emptyValue && code != VALUE_CODE_NO_VALUE && code != VALUE_CODE_BOOLEAN);
                const ValueCodeVerdict verdict =
                    testValueCode(code, decoded, valueGiven, isXhtml(), name, documentBaseKind);
                // Done before the quote rule, so a type whose form fits is listed even when wrong
                // quotes then cause a refusal.
                if (verdict.accepted || verdict.matched)
                    matchedValueTypes.addInt(entry);
                record->accepted = verdict.accepted;
                // Without a written value there are no quotes to judge.
                if (record->accepted && record->hasValue) {
                    const int broken = checkQuoteRule(index, rule);
                    if (broken != -1) {
                        record->accepted = false;
                        record->valueMessage = broken;
                    }
                }
                // 86 is the general message, and only that one is replaced here. The first test
                // with a more exact message therefore wins, and a quote message set just above is
                // kept.
                if (verdict.message && record->valueMessage == 86) {
                    record->valueMessage = verdict.message;
                    if (!verdict.hint.empty())
                        record->hint.setStringAndStringLength(verdict.hint.data(), int(verdict.hint.size()));
                } else if (!verdict.accepted && !verdict.message && !verdict.hint.empty() &&
                           record->valueMessage == 86 && record->hint.getStringLength() == 0) {
                    // The first test that says why the value is wrong.
                    record->hint.setStringAndStringLength(verdict.hint.data(), int(verdict.hint.size()));
                }
                // Looks at the verdict rather than record->accepted, so the colour note is given
                // even if the quotes were wrong. The flag 1 marks the name as coming from HTML.
                if (verdict.accepted && code == VALUE_CODE_EXTENDED_COLOR)
                    checkColorName(value.getString(), &record->getWrittenValue(), nullptr, nullptr, 1);
                continue;
            }
            // A literal is first compared without regard to case; whether the case matters is
            // decided below.
            if (!typeName || compareIgnoreCaseCountedW(typeName, u16len(typeName), decoded.data(), decoded.size()) != 0)
                continue;
            // From here -1 means nothing is wrong. Each later test runs only while it still holds,
            // so a quote fault is reported ahead of a case fault. Without a written value, the
            // message already in the record is carried through instead.
            int number = record->hasValue ? checkQuoteRule(index, rule) : record->valueMessage;
            const bool sameCase = decoded == std::u16string_view(typeName);
            if (number == -1 && cfgStore->GetSlot(CFG_TABLE_VALUE_TYPES, 0, entry, 1) == kExactCaseSlot && !sameCase)
                number = 84;
            // The flag asks for exact case of every literal, except in tags that start with "cf"
            // when the ColdFusion bit is set. The hint then shows the configured spelling.
            if (number == -1 && optionFlag(ID_CFG_VALIDATOR_FLAGS250, kExactLiteralCase) &&
                !(optionFlag(ID_CFG_VALIDATOR_FLAGS40, kColdFusion) && startsWithNoCase(tagName, u"cf")) && !sameCase) {
                number = 444;
                record->hint.setString(typeName);
            }
            if (number == -1) {
                record->accepted = true;
                matchedValueTypes.addInt(entry);
            } else {
                // Replaces whatever message stood there, so among several literals that match the
                // last one's fault is kept. Later built-in types find a number other than 86 and
                // leave it.
                record->valueMessage = number;
            }
        }

        // Needs a written value and a refusal by the other types. The quote rule of the media type
        // is not applied on this path.
        if (mediaType >= 0 && record->hasValue && !record->accepted) {
            // Without the CSS checks a media query list is taken as written.
            if (StyleCheckerW *checker = styleCheckerForTags()) {
                StrStoreExW list(record->decodedValue());
                record->accepted = checker->checkMediaQueryList(list);
            } else {
                record->accepted = !decoded.empty();
            }
            if (record->accepted)
                matchedValueTypes.addInt(mediaType);
        }

        // The last way to be accepted, and only in integration mode. No value type is added to
        // matchedValueTypes, since none of them fits.
        if (!record->accepted && (engineState & ENGINE_INTEGRATION) && holdsTemplateVariable(decoded))
            record->accepted = true;

        // The base element's address is what the URLs after it resolve against.
        if (record->accepted && tagName && compareIgnoreCaseW(tagName, u"base") == 0 &&
            compareIgnoreCaseCountedW(name.data(), name.size(), u"href", 4) == 0)
            documentBaseKind = url_syntax::baseKindOf(decoded);

        // These fields and matchedValueTypes describe the current attribute while runTagPrograms
        // runs, so they must be set before it. The list is cleared only afterwards, so that the
        // next attribute starts with an empty one.
        attributeIndex = index;
        attributeName.setString(cfgStore->GetName(CFG_TABLE_ATTRIBUTES, 0, attributeNumber));
        checkedValue.setString(record->getWrittenValue().getString() ? record->getWrittenValue().getString() : u"");
        runTagPrograms(4);
        matchedValueTypes.clear();
    } catch (...) {
        rethrowAtSite(u"2011041144");
    }
}

// A value type of a code this build does not know comes from a newer
// configuration: the author is told once per run, in the results, so that no
// dialog ever holds up a run.
void ValEngineClassW::reportUnknownValueCode()
{
    if (unknownValueCodeReported)
        return;
    // Set before the message is added, so a failure while adding it does not lead to a second
    // attempt.
    unknownValueCodeReported = true;
    StrStoreW text(u"ZEL Tagwarden: Need To Update Executable. The configuration file being used is for a newer "
                   u"version of ZEL Tagwarden. It contains references to built-in attribute values that do not "
                   u"exist in this version. Please upgrade to the latest version of ZEL Tagwarden.");
    ErrorStoreW errors;
    interpreter->addMessage(errors, 1, -1, MSG_ERROR, nullptr, text, nullptr);
}

// The answer goes to *result, not the return value, which is 0: bit 1 for a basic colour name, bit
// 2 for another colour keyword. In flags, 1 marks HTML, 1 or 2 marks a name from markup, and 8
// asks for the note on system colours.
int ValEngineClassW::checkColorName(const char16_t *name, const StrStoreExW *located, const char16_t *,
                                    int *result, unsigned flags)
{
    try {
        int found = 0;
        // A null name is treated as empty. The view is built from a null-terminated string, which
        // is why n.data() can be passed below to calls that take no length.
        const std::u16string_view n(name ? name : u"");
        const bool fromMarkup = (flags & 3) != 0;
        // this-> is needed because the parameter result hides the member of the same name.
        const bool withStructure = this->result && this->result->structure;
        if (isBasicColorName(n))
            found |= 1;
        SpecificLocationW where;
        if (located)
            located->getLocation(where);
        SymbolValueStoreW &symbols = interpreter->getSymbols();
        ErrorStoreW errors;
        if (fromMarkup && compareIgnoreCaseW(n.data(), u"lightgray") == 0) {
            const bool html = flags & 1;
            // HTML and CSS count under separate symbols, so each has its own limit on repeated
            // notes. The count is kept even when located is null and no note can be placed.
            const int32_t uses =
                symbols.addToSymbolValue(html ? u"htmllightgrayusedmsg" : u"csslightgrayusedmsg", 1, 0, 1);
            if (uses < 2 && located) {
                StrStoreW note(html ? u"The color name \"lightgray\" is not one of the color names of HTML, and "
                                      u"some browsers do not know it. Use \"#d3d3d3\" instead."
                                    : u"The color name \"lightgray\" is not one of the standard color keywords of "
                                      u"older CSS, and some browsers do not know it. Use \"#d3d3d3\" instead.");
                interpreter->addMessage(errors, html ? 0x101 : 0x103, -1, MSG_WARNING, nullptr, note, &where);
            }
        }
        // Looked up only for names that are not basic, so *result holds 1 or 2 but never both.
        if (!(found & 1) && fromMarkup && withStructure && colorKeywordValue(n.data(), n.size()) >= 0)
            found |= 2;
        if ((flags & 8) && fromMarkup && withStructure && isSystemColorName(n)) {
            const int32_t uses = symbols.addToSymbolValue(u"cssuicolordeprecatedmsg", 1, 0, 1);
            // A separate count with a higher limit than the one for "lightgray".
            if (uses < 4 && located) {
                StrStoreW note(u"System colors such as \"");
                note.appendString(n.data());
                note.appendString(u"\" are deprecated in CSS: they follow the user's desktop and may not show "
                                  u"the color intended. Use a color value instead.");
                interpreter->addMessage(errors, 3, -1, MSG_MESSAGE, nullptr, note, &where);
            }
        }
        // result may be null when the caller wants only the notes, as checkAttributeValues does.
        if (result)
            *result = found;
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041149");
    }
}
