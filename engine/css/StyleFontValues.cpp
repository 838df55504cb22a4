// The typed checks of font family lists, the font shorthand and cursors.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"
#include "engine/css/StyleTypedValueSupport.h"

#include "engine/model/SymbolValueStoreW.h"
#include "platform/TextCase.h"
#include "util/StringArrayStoreW.h"

#include <string>
#include <unordered_set>
#include <vector>

using namespace styletext;
using namespace styletyped;

namespace {

// Family tokens read with white space kept inside: "Times New Roman".
constexpr uint32_t kFamilyMode = 0x200b;

const char16_t *const kNetscapeCursors[] = {u"count-down", u"count-up", u"count-up-down", u"grab",
                                            u"grabbing",   u"spinning", nullptr};

// Message flags of the notes on proprietary cursors: shown, CSS category,
// and the flag of notes about one browser's extensions.
constexpr uint32_t kProprietaryNoteFlags = 259;

// Gives -1 when there is no store, since value is set before the lookup. To fontFamilyValue that
// is both "not above 0" and "below 1".
int symbolInt(SymbolValueStoreW *symbols, const char16_t *name)
{
    int value = -1;
    if (symbols)
        symbols->getSymbolValueInt(&value, name, 0);
    return value;
}

const char16_t *symbolText(SymbolValueStoreW *symbols, const char16_t *name)
{
    const char16_t *text = symbols ? symbols->getSymbolValue(name, 0) : nullptr;
    return text ? text : u"";
}

} // namespace

// Collects the names first, lets the frame settle the answer, and only then looks at the list as a
// whole; the notes given after that do not change the answer. Id 79 hands its names to the engine
// and returns before the list checks, which the other ids go through. Returns -2 if no first token
// can be read.
int StyleCheckerW::fontFamilyValue(StyleObject &d, int id, unsigned flags)
{
    CaseFrame frame(*this, d, flags);
    if (!frame.readFirst(kFamilyMode))
        return -2;
    if (id == 44 && frame.inheritFirst())
        return frame.finish(true, 409);
    std::vector<std::u16string> names;
    // Folded names already in the list: a long list stays linear.
    std::unordered_set<std::u16string> folded;
    bool invalid = false;
    auto family = [&](bool checkRepeat) {
        if (!valueToken.getStringLength())
            return;
        const std::u16string name(textOf(valueToken), valueToken.getStringLength());
        std::u16string key;
        for (char16_t unit : name)
            key.push_back(foldCaseW(unit));
        // The insert comes first in the condition so that the first family, called with
        // checkRepeat false, is recorded too. In "Arial, arial" both fold to one key and the
        // second draws warning 120, yet it is still added to names.
        if (!folded.insert(key).second && checkRepeat)
            warning(120, valueToken, 0, int(name.size()), name.c_str(), textOf(d.property));
        checkFontToken(valueToken, 1, 1);
        checkFontToken(valueToken, 3, 0);
        names.push_back(name);
    };
    family(false);
    for (;;) {
        // Kept so that the comma can be handed back if what follows it turns out not to belong to
        // this list.
        const uint32_t beforeComma = d.value.readPos;
        CSSToken comma;
        if (!getTokenExpect(&comma, d.value, u",", nullptr, 1))
            break;
        uint32_t readFlags = 0;
        if (readValueToken(d, kFamilyMode, &readFlags)) {
            family(true);
            continue;
        }
        if (readFlags & 1) {
            d.value.readPos = beforeComma;
            break;
        }
        // Two commas in a row, or a comma at the end.
        error(433, d.value, d.value.readPos, 1, textOf(d.property), textOf(d.value));
        invalid = true;
    }
    const int answer = frame.finish(!invalid, id == 44 ? 409 : 466);
    // names.back() below needs at least one name, and in token mode the list is neither registered
    // nor given notes.
    if (frame.tokenMode || names.empty())
        return answer;
    if (id == 79) {
        for (const std::u16string &name : names)
            if (engine && compareIgnoreCaseW(name.c_str(), u"inherit") != 0)
                engine->cssAddFontFaceFamily(StrStoreW(name.c_str()));
        return answer;
    }
    StringArrayStoreW list;
    for (const std::u16string &name : names)
        list.addStringEx2(name.c_str(), 1, nullptr, SAS_APPEND);
    SymbolValueStoreW *symbols = engine ? engine->cssSymbols() : nullptr;
    // At most one of the two notes is given, with unknown fonts ahead of fonts that are not web
    // safe. The symbols are read after the call, under names that carry the number of the check.
    // Without a store both counts are -1, which picks the second note with an empty text.
    if (engine && engine->cssCheckFontList(20, list) == 0) {
        if (symbolInt(symbols, u"checkstringex20unknownlistnum") > 0)
            noteAt(u"fontlistunknown", CSS_NOTE_WARNING, d.value, symbolText(symbols, u"checkstringex20unknownlist"));
        else if (symbolInt(symbols, u"checkstringex20numwebsafe") < 1)
            noteAt(u"fontlistnotwebsafe", CSS_NOTE_WARNING, d.value, symbolText(symbols, u"checkstringex20list"));
    }
    if (engine && engine->cssCheckFontList(21, list) == 0) {
        SpecificLocationW where;
        locate(where, d.value, 0, int(d.value.getStringLength()));
        note(nullptr, symbolInt(symbols, u"checkstringex21msgtype"), &where, nullptr,
             symbolText(symbols, u"checkstringex21msg"));
    }
    // Only the end of the list counts: "serif, Arial" draws the note, "Arial, serif" does not. The
    // modern generic names are accepted only when modernCss() holds.
    const char16_t *last = names.back().c_str();
    if (!inKeywordList(genericFontFamilies, last) && !(modernCss() && inKeywordList(genericFontFamiliesModern, last)))
        noteAt(u"fontlistnogeneric", CSS_NOTE_WARNING, d.value, last);
    return answer;
}

// Accepts inherit, a single system or appearance keyword, or the long form: style, variant and
// weight in any order, then size, an optional "/" with line height, then family. The parts are
// judged one token at a time, so the order of reads and put-backs decides which token a check
// sees. Errors set invalid, and the walk goes on where text is left.
int StyleCheckerW::fontValue(StyleObject &d, unsigned flags)
{
    CaseFrame frame(*this, d, flags);
    if (!frame.readFirst())
        return -2;
    if (frame.inheritFirst())
        return frame.finish(true, 410);
    bool invalid = false;
    if (inKeywordList(systemFontKeywords, valueToken)) {
    } else if (inKeywordList(appearanceKeywords, valueToken)) {
        // The CSS3 system fonts are the appearance keywords.
        d.flags |= 0x100;
    } else {
        // The three scratch members start empty because an empty text means "not given yet" in the
        // loop below.
        scratchText1.setString(u"");
        scratchText2.setString(u"");
        scratchText3.setString(u"");
        StrStoreW *const given[] = {&scratchText1, &scratchText2, &scratchText3};
        const int ids[] = {40, 41, 42};
        bool more = true;
        for (;;) {
            // "normal" is a style, a variant and a weight: it takes the first
            // of them that is not given yet.
            int part = -1, givenPart = -1;
            // In "normal normal bold" the first normal becomes the style, the second finds the
            // style taken and becomes the variant, and bold fails both and becomes the weight. In
            // "italic italic" the second one fits only the style, so just givenPart is set and it
            // is reported as a duplicate.
            for (int i = 0; i < 3 && part < 0; ++i)
                if (checkValueById(&d, ids[i], 7) > 0) {
                    if (given[i]->getStringLength() == 0)
                        part = i;
                    else if (givenPart < 0)
                        givenPart = i;
                }
            // The token is none of the three, so it stays in valueToken for the size check.
            if (part < 0 && givenPart < 0)
                break;
            if (part >= 0) {
                given[part]->setString(textOf(valueToken));
            } else {
                reportDuplicateComponent(&d, valueTokenPos);
                invalid = true;
            }
            if (!readValueToken(d, 1)) {
                more = false;
                break;
            }
        }
        bool familyMissing = false;
        if (!more) {
            errorAt(411, d.value, textOf(d.value), textOf(d.property));
            familyMissing = true;
            invalid = true;
        } else {
            if (checkValueById(&d, 43, 7) > 0) {
                // A look ahead: any token but "/" is put back so that it can start the family, as
                // Arial does in "12px Arial". In "12px/1.5 Arial" the slash is consumed and 1.5
                // must pass as id 64.
                if (readValueToken(d, 1) && valueTokenIs(u"/")) {
                    if (!readValueToken(d, 1) || checkValueById(&d, 64, 7) <= 0) {
                        putBackValueToken(d);
                        invalid = true;
                    }
                } else {
                    putBackValueToken(d);
                }
            } else {
                // The token where the size belongs is passed over.
                errorAt(411, d.value, textOf(d.value), textOf(d.property));
                invalid = true;
            }
            familyMissing = !readValueToken(d, 11) || checkValueById(&d, 44, 7) <= 0;
        }
        if (familyMissing) {
            // Error 412 is for an absent family; a token that was there but refused only sets
            // invalid here.
            if (!valueToken.getStringLength())
                errorAt(412, d.value, textOf(d.value), textOf(d.property));
            invalid = true;
        }
    }
    const int answer = frame.finish(!invalid, 410);
    if (answer > 0 && !frame.tokenMode && (d.flags & 0x100))
        noteOnceAt(u"css3fontmsg", CSS_NOTE_MESSAGE, 4, d.value, textOf(d.value));
    return answer;
}

// Walks a list of url() images, each with an optional pair of numbers, and then expects a keyword.
// ended means that the text ran out before a keyword, broken that something other than a comma
// followed an image; either one passes false to frame.finish.
int StyleCheckerW::cursorValue(StyleObject &d, unsigned flags)
{
    CaseFrame frame(*this, d, flags);
    if (!frame.readFirst())
        return -2;
    if (frame.inheritFirst())
        return frame.finish(true, 442);
    int urls = 0;
    bool broken = false, ended = false;
    while (frame.probe(nullptr, SVK_URL)) {
        // A copy, because the reads below replace valueToken while the notes still have to point
        // at the image.
        const StrStoreExW image = valueToken;
        ++urls;
        if (urls == 1 && !symbolExists(u"cursorcssuriusedmsg")) {
            if (SymbolValueStoreW *symbols = engine ? engine->cssSymbols() : nullptr)
                symbols->addSymbolValueEx(u"cursorcssuriusedmsg", 1, 0, 0);
            noteAt(u"cursorcssuriusedmsg", CSS_NOTE_MESSAGE, image, textOf(image));
        }
        if (!readValueToken(d, 1)) {
            ended = true;
            break;
        }
        // In "url(a.cur) 4 8, auto" both numbers are consumed. In "url(a.cur) 4, auto" the token
        // after 4 is the comma; it is put back so that the read after this block finds it again.
        if (frame.probe(nullptr, SVK_NUMBER, SVO_NEGATIVE | SVO_FRACTION)) {
            const bool second = readValueToken(d, 1);
            if (second && frame.probe(nullptr, SVK_NUMBER, SVO_NEGATIVE | SVO_FRACTION)) {
                noteOnceAt(u"css3cursorxyusedmsg", CSS_NOTE_MESSAGE, 2, image, textOf(image));
            } else {
                putBackValueToken(d);
                noteAt(u"cursoronenumber", CSS_NOTE_ERROR, image, textOf(image));
            }
        } else {
            putBackValueToken(d);
        }
        if (!readValueToken(d, 1)) {
            ended = true;
            break;
        }
        if (valueTokenIs(u",")) {
            if (!readValueToken(d, 1)) {
                ended = true;
                break;
            }
            continue;
        }
        broken = true;
    }
    bool matched = false;
    if (!ended) {
        const bool modern = modernCss();
        const bool css3 = inKeywordList(cursorCss3Keywords, valueToken) ||
                          (modern && inKeywordList(cursorModernKeywords, valueToken));
        matched = css3 || inKeywordList(cursorKeywords, valueToken);
        if (css3)
            noteOnceAt(u"css3cursorkeywordmsg", CSS_NOTE_MESSAGE, 2, valueToken, textOf(valueToken));
        SymbolValueStoreW *symbols = engine ? engine->cssSymbols() : nullptr;
        const bool hand = valueTokenIs(u"hand");
        // Current CSS took grab and grabbing over: no longer one browser's.
        const bool standardGrab = modern && (valueTokenIs(u"grab") || valueTokenIs(u"grabbing"));
        // One key serves all the Netscape cursors, so after a note on count-up, spinning draws
        // none. Without a store there is nowhere to record the note, and it is not given.
        if ((hand || (inKeywordList(kNetscapeCursors, valueToken) && !standardGrab)) && symbols) {
            const char16_t *key = hand ? u"msiegencursorusedmsg" : u"netscapegencursorusedmsg";
            if (!symbolExists(key)) {
                symbols->addSymbolValueEx(key, 1, 0, 0);
                SpecificLocationW where;
                locate(where, valueToken, 0, int(valueToken.getStringLength()));
                note(key, hand ? CSS_NOTE_MESSAGE : CSS_NOTE_WARNING, &where, textOf(valueToken), nullptr, nullptr,
                     kProprietaryNoteFlags);
            }
        }
    }
    const int answer = frame.finish(matched && !broken, 442);
    if (!answer && urls > 0 && !frame.tokenMode && !(flags & 2))
        errorAt(443, d.value, textOf(d.value), textOf(d.property));
    // A missing comma turns a plain 0 into -2, the answer also used when no first token can be
    // read.
    return broken && !frame.tokenMode && answer == 0 ? -2 : answer;
}
