// Selector checks of the end-of-document pass: each compound's element and
// attribute names against the loaded configuration, its class and id names
// for their form and repeats, its pseudo-classes and pseudo-elements against
// the known lists, with the notes on CSS2.1 and CSS3 features.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleSelectorNames.h"
#include "engine/css/StyleText.h"

#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

#include <string>
#include <unordered_set>

using namespace styletext;

namespace {

// Bits gathered for one pseudo name. Classification sets PSEUDO_CLASS or PSEUDO_ELEMENT, sometimes
// with a level bit, or PSEUDO_PROBLEM alone; the calling check may add PSEUDO_PROBLEM later, for
// instance for a bad argument or a pseudo-element inside a nested selector.
enum : uint32_t {
    PSEUDO_ELEMENT = 0x1,
    PSEUDO_CLASS = 0x2,
    PSEUDO_PROBLEM = 0x4,
    PSEUDO_LANG = 0x8,
    PSEUDO_CSS3_CLASS = 0x10,
    PSEUDO_CSS3_ELEMENT = 0x20,
    PSEUDO_CSS2_ELEMENT = 0x40,
};

// "lang" stands here for the two-colon form, which goes through the lists. With one colon,
// checkPseudoClasses takes names beginning with "lang" in a branch of their own, before any list
// is read.
const char16_t *const kCss21PseudoClasses[] = {u"active", u"first-child", u"focus", u"hover",
                                               u"lang",   u"link",        u"visited"};
// These names get PSEUDO_CSS3_CLASS and with it the general CSS3 note. "target" is the exception:
// it has its own note, tested earlier in the chain in checkPseudoClasses.
const char16_t *const kCss3PseudoClasses[] = {
    u"default",     u"valid",         u"invalid",       u"in-range",   u"out-of-range", u"required",    u"optional",
    u"read-only",   u"read-write",    u"checked",       u"indeterminate", u"empty",     u"enabled",     u"disabled",
    u"first-of-type", u"last-child",  u"last-of-type",  u"only-child", u"only-of-type", u"root",        u"target"};
// Accepted after one colon as well as two. With one colon they still count as pseudo-elements, so
// ":before" adds to the compound's pseudoElementCount.
const char16_t *const kCss2PseudoElements[] = {u"after", u"before", u"first-letter", u"first-line"};
const char16_t *const kCss3PseudoElements[] = {u"value", u"choices", u"repeat-item", u"repeat-index", u"slot"};

// Pseudo-classes that contradict each other, in pairs.
const char16_t *const kContradictingPairs[][2] = {
    {u"valid", u"invalid"},     {u"in-range", u"out-of-range"}, {u"required", u"optional"},
    {u"read-only", u"read-write"}, {u"link", u"visited"},
};

// A name matches one of these only if "(" follows the prefix directly.
const char16_t *const kNthPrefixes[] = {u"nth-child", u"nth-last-child", u"nth-of-type", u"nth-last-of-type"};

std::u16string textOf(const StrStoreExW &text)
{
    // A null buffer becomes an empty string, because std::u16string must not be built from a null
    // pointer.
    return text.getString() ? std::u16string(text.getString(), text.getStringLength()) : std::u16string();
}

template <size_t N> bool inList(const char16_t *const (&list)[N], const std::u16string &name)
{
    for (const char16_t *entry : list)
        if (compareIgnoreCaseW(entry, name.c_str()) == 0)
            return true;
    return false;
}

// Tests the prefix only, without regard to case, and not what follows it. "language" also begins
// with "lang", so callers must check for the "(" themselves.
bool beginsWith(const std::u16string &name, const char16_t *prefix)
{
    return startsWithNoCase(name.data(), unsigned(name.size()), 0, prefix);
}

// A current-CSS name of the list: a plain name equal to an entry, or a
// functional one ("name(...)") whose "name(" is an entry.
bool inModernList(const char16_t *const *list, size_t count, const std::u16string &name)
{
    const size_t open = name.find(u'(');
    // For "is(.a, .b)" the key is "is(", so an entry that ends in "(" matches whatever the
    // argument is, and a plain "is" does not match it.
    const std::u16string key = open == std::u16string::npos ? name : name.substr(0, open + 1);
    if (open != std::u16string::npos && name.back() != u')')
        return false;
    for (size_t i = 0; i < count; ++i)
        if (compareIgnoreCaseW(list[i], key.c_str()) == 0)
            return true;
    return false;
}

bool isForeignElement(const char16_t *name)
{
    for (size_t i = 0; i < kForeignElementNamesCount; ++i)
        if (compareIgnoreCaseW(kForeignElementNames[i], name) == 0)
            return true;
    return false;
}

// A custom element's name: a "-" after its first character.
bool isCustomElementName(const char16_t *name)
{
    // The test of name[0] comes first so that name + 1 is not read past the terminator of an empty
    // name. "my-tag" passes; "-my-tag" and "table" do not.
    return name[0] && name[0] != u'-' && u16chr(name + 1, u'-');
}

// The cut point of a pseudo name: the text after its last letter or ")" is
// trailing text.
size_t cutPoint(const std::u16string &name)
{
    size_t end = name.size();
    // Digits and punctuation at the end are cut too: "hover;2" gives 5, leaving "hover" and the
    // trailing ";2". The result is 0 when the name has no letter and no ")", and callers then
    // report the name as empty.
    while (end > 0 && !isLetter(name[end - 1]) && name[end - 1] != u')')
        --end;
    return end;
}

} // namespace

void StyleCheckerW::checkSelectorCompounds(StyleSelector *selector)
{
    if (!selector)
        return;
    for (unsigned i = 0; i < selector->compounds.getCount(); ++i)
        checkStyleSelectorSimple(selector->compound(i));
}

// Checks one compound in a fixed order: element name, attributes, class and id names,
// pseudo-classes, pseudo-elements. It is called again by checkPseudoClasses for the argument of a
// strict ":not(...)", so it must work on a nested compound as well as on a top-level one.
void StyleCheckerW::checkStyleSelectorSimple(StyleSelectorSimple *compound)
{
    // Thrown before the try block, so a null compound's exception does not pass through this
    // method's own rethrowAtSite.
    if (!compound)
        throw Exception(u"StyleCheckerW::checkStyleSelectorSimple(): sss is NULL");
    try {
        // A nested compound is given its parent's selector pointer, so this test finds the same
        // group for it. A compound without a selector or group is checked in full.
        const StyleSelectorGroup *group = compound->selector ? compound->selector->ruleSet : nullptr;
        if (group && (group->flags & (StyleSelectorGroup::PAGE | StyleSelectorGroup::FONT_FACE)))
            return;
        const bool modern = modernCss();

        const char16_t *type = compound->typeName.getString();
        // Without an engine there is no list to compare with, and the element name is accepted.
        // "*" names no element and is skipped.
        if (type && *type && u16cmp(type, u"*") != 0 && engine && !engine->isKnownElementName(type) &&
            !(modern && (isCustomElementName(type) || isForeignElement(type)))) {
            const int length = int(compound->typeName.getStringLength());
            error(427, compound->typeName, 0, length, type);
            // Reported in addition to 427, when the unknown name starts with "<style" in any case.
            if (compareIgnoreCaseNW(type, u"<style", 6) == 0)
                error(432, compound->typeName, 0, length, type);
        }

        const unsigned attributes = compound->attributeSelectors ? compound->attributeSelectors->getCount() : 0;
        for (unsigned i = 0; i < attributes && !limitReached(); ++i) {
            const StyleSelectorSimple::AttSelClass *attribute = compound->attributeSelector(i);
            const StrStoreExW *name = attribute->name.get();
            // Names starting with "data-" are accepted without being in the configuration, but
            // only under current CSS.
            if (name && name->getStringLength() && engine && !engine->isKnownAttributeName(name->getString()) &&
                !(modern && compareIgnoreCaseNW(name->getString(), u"data-", 5) == 0))
                warning(118, *name, 0, int(name->getStringLength()), name->getString());
            // An attribute selector without an operator, such as [title], only asks whether the
            // attribute is present, so there is nothing more to check.
            const StrStoreExW *op = attribute->matchOperator.get();
            if (!op)
                continue;
            // A null operator text is compared as an empty string; it matches none of the
            // operators and ends in error 420.
            const char16_t *o = op->getString() ? op->getString() : u"";
            if (u16cmp(o, u"=") == 0 || u16cmp(o, u"~=") == 0 || u16cmp(o, u"|=") == 0)
                continue;
            if (u16cmp(o, u"^=") == 0 || u16cmp(o, u"$=") == 0 || u16cmp(o, u"*=") == 0) {
                const SpecificLocationW where = whole(*op);
                noteOnce(u"css3asteriskequalattselmsg", CSS_NOTE_MESSAGE, 2, &where, o);
            } else {
                error(420, *op, 0, int(op->getStringLength()), o);
            }
        }

        // Class and id names: the form of each, then every later repeat.
        for (int pass = 0; pass < 2; ++pass) {
            const PointerArrayManagerW *names = pass == 0 ? compound->classNames.get() : compound->idNames.get();
            if (!names)
                continue;
            // A new set for each pass, so a class and an id may share a name without a warning.
            std::unordered_set<std::u16string> seen;
            for (unsigned i = 0; i < names->getCount() && !limitReached(); ++i) {
                const auto *name = static_cast<const StrStoreExW *>(names->getPointer(i));
                const int length = int(name->getStringLength());
                int underscore = 0;
                if (!checkNameUnderscore(*name, 7, &underscore))
                    warning(pass == 0 ? 115 : 116, *name, 0, length, name->getString());
                // Compared in lower case, so ".Box.box" is a repeat. The first use is not reported
                // and each later one is: three equal names give two warnings. A name that failed
                // the form check is still recorded here.
                if (!seen.insert(lowerCopyW(textView(*name))).second)
                    warning(pass == 0 ? 114 : 117, *name, 0, length, name->getString());
            }
        }

        // Both calls can raise pseudoElementCount, so they must run before the count is tested
        // below. For example ":first-line::after" adds one in each call, and the sum of 2 brings
        // the note.
        if (compound->pseudoClasses && compound->pseudoClasses->getCount())
            checkPseudoClasses(compound);
        if (compound->pseudoElements && compound->pseudoElements->getCount())
            checkPseudoElements(compound);
        if (compound->pseudoElementCount > 1) {
            const SpecificLocationW where = whole(compound->text);
            note(u"manypseudoelements", CSS_NOTE_ERROR, &where, compound->text.getString());
        }
    } catch (...) {
        rethrowAtSite(u"2011041197");
    }
}

// Returns whether the name is well formed and its underscores, if it has any, are permitted. *out
// becomes 2 for permitted underscores and 3 for ones the options do not permit; it stays 0 for a
// name without them and for a malformed one, even if an underscore came before the bad character.
bool StyleCheckerW::checkNameUnderscore(const StrStoreExW &name, unsigned, int *out)
{
    if (out)
        *out = 0;
    const char16_t *t = name.getString() ? name.getString() : u"";
    const unsigned n = name.getStringLength();
    const bool modern = modernCss();
    unsigned p = 0;
    // Current CSS identifiers may begin with "-" or "--", start with "_" or a
    // character beyond ASCII, and escape any character with "\".
    if (modern)
        for (int dash = 0; dash < 2 && p < n && t[p] == u'-'; ++dash)
            ++p;
    // Covers the empty name and, under current CSS, a name made only of the dashes skipped above,
    // "-" or "--".
    if (p >= n)
        return false;
    bool underscore = false;
    // "first" means the first character after the skipped dashes, so the stricter rule applies
    // there: under current CSS "-1a" fails on the "1", while "-a1" passes.
    for (bool first = true; p < n; ++p, first = false) {
        const char16_t c = t[p];
        if (modern && c == u'\\') {
            // A backslash at the very end has nothing to escape.
            if (p + 1 >= n)
                return false;
            // One is taken off because the loop's own ++p then moves to the character after the
            // escape. An escaped underscore is not counted as an underscore, since the continue
            // skips that step.
            p = skipEscape(t, n, p) - 1;
            continue;
        }
        // Tests single UTF-16 units. Both halves of a surrogate pair are above 0x80, so characters
        // outside the basic plane pass as two valid units.
        const bool beyondAscii = modern && c >= 0x80;
        const bool valid = first ? isLetter(c) || beyondAscii || (modern && c == u'_')
                                 : isLetter(c) || isDigit(c) || c == u'-' || c == u'_' || beyondAscii;
        if (!valid)
            return false;
        underscore = underscore || c == u'_';
    }
    if (!underscore)
        return true;
    // Without an engine the option cannot be read and counts as off. The false result makes the
    // caller give the same warning as for a malformed name.
    if (!engine || !(engine->cssOptionWord() & CSS_UNDERSCORE_NAMES)) {
        if (out)
            *out = 3;
        return false;
    }
    if (out)
        *out = 2;
    const SpecificLocationW where = whole(name);
    noteOnce(u"cssunderscoreinnameoridmsg", CSS_NOTE_MESSAGE, 2, &where, t);
    return true;
}

// Adds to bits without clearing them, so the caller must start from the state it wants. The lists
// are searched the same way for both colon forms; that is how callers notice a class written with
// two colons or an element written with one. asElement matters only for names starting with "-".
// When nothing matches, PSEUDO_PROBLEM is set and the result is false.
bool StyleCheckerW::classifyPseudoName(const std::u16string &name, uint32_t &bits, bool asElement) const
{
    if (inList(kCss21PseudoClasses, name)) {
        bits |= PSEUDO_CLASS;
        return true;
    }
    if (inList(kCss3PseudoClasses, name)) {
        bits |= PSEUDO_CLASS | PSEUDO_CSS3_CLASS;
        return true;
    }
    if (inList(kCss2PseudoElements, name)) {
        bits |= PSEUDO_ELEMENT | PSEUDO_CSS2_ELEMENT;
        return true;
    }
    if (inList(kCss3PseudoElements, name)) {
        bits |= PSEUDO_ELEMENT | PSEUDO_CSS3_ELEMENT;
        return true;
    }
    if (modernCss()) {
        // A browser's own pseudo name counts as what it was written as.
        if (name.size() > 1 && name[0] == u'-') {
            bits |= asElement ? PSEUDO_ELEMENT : PSEUDO_CLASS;
            return true;
        }
        // Modern classes are looked up before modern elements, so a name present in both lists
        // would count as a class.
        if (inModernList(kModernPseudoClasses, kModernPseudoClassesCount, name)) {
            bits |= PSEUDO_CLASS | PSEUDO_CSS3_CLASS;
            return true;
        }
        if (inModernList(kModernPseudoElements, kModernPseudoElementsCount, name)) {
            bits |= PSEUDO_ELEMENT | PSEUDO_CSS3_ELEMENT;
            return true;
        }
    }
    bits |= PSEUDO_PROBLEM;
    return false;
}

namespace {

// "lang(" white space, a language, white space, ")" at the end; current CSS
// also takes lists of quoted or wildcard ranges.
bool isLangArgument(const std::u16string &name, bool modern)
{
    const char16_t *t = name.data();
    const unsigned n = unsigned(name.size());
    // Starts just after the four letters of "lang", which the caller has already matched.
    unsigned p = 4;
    if (p >= n || t[p] != u'(' || t[n - 1] != u')')
        return false;
    p = skipSpaces(t, n, p + 1);
    const unsigned first = p;
    // Stops before the final ")". In "lang(en-US)" the run goes from 5 to 10, which is n - 1, and
    // the argument is accepted. "lang()" leaves the run empty and fails. "lang(e n)" stops at the
    // space and fails, except under current CSS, where spaces belong to the run.
    while (p < n - 1 && (isLetter(t[p]) || t[p] == u'-' ||
                         (modern && (isDigit(t[p]) || t[p] == u'*' || t[p] == u',' || t[p] == u'"' ||
                                     t[p] == u'\'' || isSpace(t[p])))))
        ++p;
    if (p == first)
        return false;
    p = skipSpaces(t, n, p);
    return p == n - 1;
}

} // namespace

void StyleCheckerW::checkPseudoClasses(StyleSelectorSimple *compound)
{
    try {
        const PointerArrayManagerW &list = *compound->pseudoClasses;
        const bool modern = modernCss();
        // Two bits for each contradicting pair, kept over the whole list, because the two names
        // need not stand next to each other.
        uint32_t pairsSeen = 0;
        for (unsigned i = 0; i < list.getCount() && !limitReached(); ++i) {
            const auto &located = *static_cast<const StrStoreExW *>(list.getPointer(i));
            const std::u16string name = textOf(located);
            uint32_t bits = 0;
            // The part of the name used in messages and comparisons. It stays the full text for
            // the functional forms and is cut down only in the last branch.
            std::u16string examined = name;
            std::u16string trailing;
            bool nth = false;
            if (beginsWith(name, u"lang")) {
                bits |= PSEUDO_CLASS | PSEUDO_LANG;
                if (!isLangArgument(name, modern)) {
                    bits |= PSEUDO_PROBLEM;
                    error(458, located, 0, int(name.size()), name.c_str());
                }
            } else if (beginsWith(name, u"not")) {
                bits |= PSEUDO_CLASS | PSEUDO_CSS3_CLASS;
                // A working copy, since reading a token moves readPos and the stored name is
                // const.
                StrStoreExW argument(located);
                const char16_t *t = argument.getString();
                const unsigned n = argument.getStringLength();
                unsigned p = 3;
                bool valid = p < n && t[p] == u'(';
                bool strict = false;
                CSSToken inner;
                if (valid) {
                    argument.readPos = skipSpaces(t, n, p + 1);
                    const unsigned argumentStart = argument.readPos;
                    // Strict means that one token fills the argument, with only white space before
                    // the final ")". A compound that is itself nested is never strict, which keeps
                    // the recursion below to one level.
                    strict = getToken(&inner, argument, nullptr, 0x10) && inner.getStringLength() &&
                             skipSpaces(t, n, argument.readPos) == n - 1 && t[n - 1] == u')' &&
                             !(compound->flags & StyleSelectorSimple::NESTED);
                    // Current CSS takes a selector list here, read unparsed;
                    // an empty argument stays a problem.
                    valid = strict || (modern && t[n - 1] == u')' && skipSpaces(t, n, argumentStart) < n - 1);
                }
                if (!valid) {
                    bits |= PSEUDO_PROBLEM;
                    const SpecificLocationW where = whole(located);
                    note(u"notargument", CSS_NOTE_ERROR, &where, name.c_str());
                } else if (strict) {
                    // The argument becomes a compound of its own. readPos goes back to 0 so that
                    // parsing starts at its beginning, and NESTED must be set before the check so
                    // that pseudo-elements inside it are reported instead of counted.
                    auto nested = std::make_unique<StyleSelectorSimple>();
                    nested->text = inner;
                    nested->text.readPos = 0;
                    nested->flags |= StyleSelectorSimple::NESTED;
                    nested->selector = compound->selector;
                    StyleSelectorSimple *made = nested.get();
                    // The unique_ptr gives up ownership here; "made" is kept because the new
                    // compound is still to be parsed and checked.
                    compound->addNestedSelector(nested.release());
                    parseStyleSelectorGroupAux2(made);
                    checkStyleSelectorSimple(made);
                }
            } else if (const char16_t *prefix = [&]() -> const char16_t * {
                           for (const char16_t *p : kNthPrefixes)
                               if (beginsWith(name, p) && name.size() > u16len(p) && name[u16len(p)] == u'(')
                                   return p;
                           return nullptr;
                       }()) {
                nth = true;
                bits |= PSEUDO_CLASS | PSEUDO_CSS3_CLASS;
                const size_t open = u16len(prefix);
                const size_t close = name.find(u')', open);
                std::u16string argument;
                bool valid = close == name.size() - 1;
                if (valid) {
                    argument = name.substr(open + 1, close - open - 1);
                    // Current CSS: "an+b of S" filters by a selector list,
                    // read unparsed.
                    if (modern) {
                        // The lower-case copy serves only to find "of" in any case; the cut is
                        // made in the argument itself. In "2n+1 of .a" the word is found at 5, the
                        // argument becomes "2n+1 ", and the trimming below leaves "2n+1". Needing
                        // white space on both sides keeps an "of" inside a longer word from
                        // cutting the argument.
                        const std::u16string lowered = lowerCopyW(argument);
                        for (size_t at = lowered.find(u"of"); at != std::u16string::npos; at = lowered.find(u"of", at + 1))
                            if (at > 0 && isSpace(lowered[at - 1]) && at + 2 < lowered.size() &&
                                isSpace(lowered[at + 2])) {
                                argument.resize(at);
                                break;
                            }
                    }
                    const unsigned a = skipSpaces(argument.data(), unsigned(argument.size()), 0);
                    unsigned b = unsigned(argument.size());
                    while (b > a && isSpace(argument[b - 1]))
                        --b;
                    argument = argument.substr(a, b - a);
                    valid = !argument.empty() && isNthExpression(argument);
                }
                if (!valid) {
                    bits |= PSEUDO_PROBLEM;
                    const SpecificLocationW where = whole(located);
                    note(u"nthargument", CSS_NOTE_ERROR, &where, name.c_str());
                }
            } else if (beginsWith(name, u"nth-") && !modern) {
                // Other names starting with "nth-" leave the loop body here when current CSS is
                // off: they are not classified and get no error or note.
                continue;
            } else {
                const size_t cut = cutPoint(name);
                trailing = name.substr(cut);
                examined = name.substr(0, cut);
                // The return value is not needed, as PSEUDO_PROBLEM in bits carries the same
                // answer.
                classifyPseudoName(examined, bits, false);
            }

            const bool problem = bits & PSEUDO_PROBLEM;
            if (problem) {
                // An empty examined part means the name held no letter and no ")", so the whole
                // name is shown under 451. Otherwise only the part before the trailing text is
                // shown.
                if (examined.empty())
                    error(451, located, 0, int(name.size()), name.c_str());
                else
                    error(421, located, 0, int(examined.size()), examined.c_str());
            } else if (bits & PSEUDO_ELEMENT) {
                if (compound->flags & StyleSelectorSimple::NESTED) {
                    bits |= PSEUDO_PROBLEM;
                    noteNestedPseudoElement(located);
                } else {
                    ++compound->pseudoElementCount;
                }
            }
            // Reads bits again instead of using "problem", because the nested pseudo-element case
            // above may have set the bit since.
            if (bits & PSEUDO_PROBLEM)
                compound->markProblem();
            // Reported even when the name itself is known. For "hover;;" the offset is 5 and the
            // length 2.
            if (!trailing.empty())
                error(450, located, unsigned(examined.size()), int(trailing.size()), trailing.c_str());

            const SpecificLocationW where = whole(located);
            // Each name gets at most one note from this chain, so the order matters: the tests for
            // single names must come before the general CSS3 test, or "target" would get the
            // general note. noteFirstLineLetter makes its own note and returns true, hence its
            // empty branch.
            if (bits & PSEUDO_LANG) {
                noteOnce(u"csslangpseuodoclassusedmsg", CSS_NOTE_MESSAGE, 2, &where, name.c_str());
            } else if (compareIgnoreCaseW(examined.c_str(), u"active") == 0) {
                noteOnce(u"cssactivepseuodoclassusedmsg", CSS_NOTE_MESSAGE, 2, &where, examined.c_str());
            } else if (compareIgnoreCaseW(examined.c_str(), u"visited") == 0) {
                noteOnce(u"cssvisitedpseuodoclassusedmsg", CSS_NOTE_MESSAGE, 2, &where, examined.c_str());
            } else if (noteFirstLineLetter(examined, located)) {
            } else if (compareIgnoreCaseW(examined.c_str(), u"target") == 0) {
                noteOnce(u"csstargetpseuodoclassusedmsg", CSS_NOTE_MESSAGE, 2, &where, examined.c_str());
            } else if (bits & PSEUDO_CSS3_CLASS) {
                noteOnce(nth ? u"css3newnthpseuodoclassusedmsg" : u"css3newpseuodoclassusedmsg", CSS_NOTE_MESSAGE, 4,
                         &where, examined.c_str());
            } else if (bits & PSEUDO_CSS3_ELEMENT) {
                note(u"css3pseudoelementonecolon", CSS_NOTE_ERROR, &where, examined.c_str());
            }

            // The bit is pair * 2 + side: "in-range" is pair 1, side 0 and sets bit 2, and
            // "out-of-range" sets bit 3. The pair is complete when both bits of the mask 3 << 2,
            // or 12, are set.
            for (unsigned pair = 0; pair < std::size(kContradictingPairs); ++pair)
                for (unsigned side = 0; side < 2; ++side)
                    if (compareIgnoreCaseW(examined.c_str(), kContradictingPairs[pair][side]) == 0)
                        pairsSeen |= 1u << (pair * 2 + side);
            for (unsigned pair = 0; pair < std::size(kContradictingPairs); ++pair) {
                const uint32_t both = 3u << (pair * 2);
                if ((pairsSeen & both) == both) {
                    // Clearing both bits keeps the names that follow from reporting the same pair
                    // again. As the test runs after each name, the note points at the later of the
                    // two: in ":valid:hover:invalid" that is "invalid".
                    pairsSeen &= ~both;
                    std::u16string shown = std::u16string(u":") + kContradictingPairs[pair][0] + u" and :" +
                                           kContradictingPairs[pair][1];
                    note(u"pseudopair", CSS_NOTE_ERROR, &where, shown.c_str());
                }
            }
        }
        if (list.getCount() > 1)
            checkRepeatedNames(list, 113);
    } catch (...) {
        rethrowAtSite(u"2011041198");
    }
}

// The two-colon counterpart of checkPseudoClasses. A name that is not marked as a problem raises
// pseudoElementCount, and that includes a known pseudo-class written with two colons, which gets a
// note only.
void StyleCheckerW::checkPseudoElements(StyleSelectorSimple *compound)
{
    try {
        const PointerArrayManagerW &list = *compound->pseudoElements;
        for (unsigned i = 0; i < list.getCount() && !limitReached(); ++i) {
            const auto &located = *static_cast<const StrStoreExW *>(list.getPointer(i));
            const std::u16string name = textOf(located);
            const SpecificLocationW where = whole(located);
            uint32_t bits = 0;
            std::u16string examined = name;
            std::u16string trailing;
            bool problem = false;
            if (beginsWith(name, u"slot(")) {
                bits |= PSEUDO_ELEMENT | PSEUDO_CSS3_ELEMENT;
                if (!symbolExists(u"css3templatelayoutvalueusedmsg"))
                    noteTemplateLayout(&located);
                const char16_t *t = name.data();
                const unsigned n = unsigned(name.size());
                // 5 is the length of "slot(", already matched by the caller's prefix test.
                unsigned p = skipSpaces(t, n, 5);
                const unsigned run = p;
                while (p < n && (isLetter(t[p]) || t[p] == u'@'))
                    ++p;
                // More than one letter or "@" brings a note but does not make the name a problem:
                // "slot(ab)" is noted and still counted.
                if (p - run > 1)
                    note(u"slotargument", CSS_NOTE_ERROR, &where, name.c_str());
                p = skipSpaces(t, n, p);
                // Fails for an empty argument and for anything but ")" after it. The test p != n -
                // 1 must come before t[p], since p can equal n when the ")" is missing.
                if (p == run || p != n - 1 || t[p] != u')') {
                    bits |= PSEUDO_PROBLEM;
                    error(2010050303, located, 0, int(n), name.c_str());
                }
            } else {
                const size_t cut = cutPoint(name);
                trailing = name.substr(cut);
                examined = name.substr(0, cut);
                // Passing true makes a name starting with "-" count as an element here, where
                // checkPseudoClasses counts it as a class.
                classifyPseudoName(examined, bits, true);
            }

            if (bits & PSEUDO_PROBLEM) {
                problem = true;
                if (examined.empty())
                    error(451, located, 0, int(name.size()), name.c_str());
                else
                    error(506, located, 0, int(examined.size()), examined.c_str());
            } else if (compound->flags & StyleSelectorSimple::NESTED) {
                problem = true;
                noteNestedPseudoElement(located);
            } else if (bits & PSEUDO_CLASS) {
                note(u"pseudoclasstwocolons", CSS_NOTE_ERROR, &where, examined.c_str());
            }
            if (problem)
                compound->markProblem();
            else
                ++compound->pseudoElementCount;
            if (!trailing.empty())
                error(450, located, unsigned(examined.size()), int(trailing.size()), trailing.c_str());

            if (bits & PSEUDO_CSS2_ELEMENT)
                noteOnce(u"css2pseuodoelementusedtwocolonmsg", CSS_NOTE_MESSAGE, 4, &where, examined.c_str());
            // noteFirstLineLetter must stay the first operand, because it is called for its note
            // too. "first-line" is classified as a CSS2 element without the CSS3 bit, so with the
            // operands swapped the call would be skipped and the note lost.
            if (!noteFirstLineLetter(examined, located) && (bits & PSEUDO_CSS3_ELEMENT))
                noteOnce(u"css3newpseuodoelementusedmsg", CSS_NOTE_MESSAGE, 4, &where, examined.c_str());
        }
        if (list.getCount() > 1)
            checkRepeatedNames(list, 507);
    } catch (...) {
        rethrowAtSite(u"2011041199");
    }
}

// Compares full names in lower case, arguments included, so "nth-child(2)" and "nth-child(3)" are
// not repeats. The first use gets no warning and each later one does, under the number the caller
// passes.
void StyleCheckerW::checkRepeatedNames(const PointerArrayManagerW &list, int number)
{
    std::unordered_set<std::u16string> seen;
    for (unsigned i = 0; i < list.getCount(); ++i) {
        const auto &name = *static_cast<const StrStoreExW *>(list.getPointer(i));
        if (!seen.insert(lowerCopyW(textView(name))).second)
            warning(number, name, 0, int(name.getStringLength()), name.getString());
    }
}

// Only makes the note; marking the compound as a problem is left to the callers.
void StyleCheckerW::noteNestedPseudoElement(const StrStoreExW &name)
{
    const SpecificLocationW where = whole(name);
    note(u"nestedpseudoelement", CSS_NOTE_ERROR, &where, name.getString());
}

// Returns true for either name whether or not noteOnce still had a note to give, so callers can
// use the result to skip their more general notes.
bool StyleCheckerW::noteFirstLineLetter(const std::u16string &name, const StrStoreExW &at)
{
    if (compareIgnoreCaseW(name.c_str(), u"first-line") != 0 && compareIgnoreCaseW(name.c_str(), u"first-letter") != 0)
        return false;
    const SpecificLocationW where = whole(at);
    noteOnce(u"cssfirstlinefirstletterpseuodoclassusedmsg", CSS_NOTE_MESSAGE, 2, &where, name.c_str());
    return true;
}
