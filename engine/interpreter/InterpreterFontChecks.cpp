// The font-name checks of InterpreterW (numbered string checks 19 to 21):
// web-safe fonts, typefaces the checks do not know, and font lists that mix
// typeface families. A typeface is reported once per interpreter (one
// validation run): the interpreter remembers the names it reported.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/TypefaceNames.h"
#include "platform/NumberText.h"
#include "util/StrStoreWView.h"
#include "util/StringArrayStoreW.h"

#include <algorithm>
#include <array>

namespace {

// Checks font lists by reducing them: the names are split out, those accounted for are removed,
// and what remains is described through setDetail. The checks return 1 for nothing to report and 0
// for a finding, and a missing configuration or an empty web-safe list counts as nothing to
// report. Two lists of the interpreter carry state between calls. checkTypefaceFamilies adds
// unrecognised names to typefaceList, which checkWebSafeFonts then passes over, so the order in
// which the two run affects what is reported. reportedFontList belongs to checkWebSafeFonts alone.
const StringArrayStoreW *webSafeFontList(const InterpreterEngine *engine)
{
    const InterpreterConfiguration *configuration = engine ? engine->configuration() : nullptr;
    const StringArrayStoreW *fonts = configuration ? configuration->webSafeFontNames() : nullptr;
    return fonts && fonts->getCount() > 0 ? fonts : nullptr;
}

bool listHolds(const StringArrayStoreW *list, const std::u16string &name)
{
    return list && list->findString(name.c_str(), 0);
}

// The names of a font list: the parsed list given with flag 2, else the text
// split at commas outside quotes, each part trimmed and unquoted. An empty
// part names no typeface and is left out.
std::vector<std::u16string> fontNames(int flags, const StrStoreW *text, const StringArrayStoreW *names)
{
    StringArrayStoreW split(-1);
    const StringArrayStoreW *source = names;
    // Flag 2 without a list falls back to the text, and a null text counts as empty. The split
    // list is declared outside this block because source may point to it until the loop ends.
    if (!(flags & 2) || !names) {
        split.addQuotedList(text && text->getString() ? text->getString() : u"", u',', 0);
        source = &split;
    }
    std::vector<std::u16string> out;
    for (unsigned i = 0; i < source->getCount(); ++i) {
        const char16_t *name = source->getString(i);
        if (name && *name)
            out.emplace_back(name);
    }
    return out;
}

// The names quoted and joined by ", " (flags as StringArrayStoreW::joinToString).
template <class Names>
StrStoreW joinQuoted(const Names &names, unsigned flags = 0)
{
    StringArrayStoreW list(-1);
    for (const std::u16string &name : names)
        list.addStringEx2(name.c_str(), SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT | SAS_ADD_EMPTY);
    StrStoreW joined;
    list.joinToString(joined, flags);
    return joined;
}

std::u16string toText(const StrStoreW &text)
{
    return std::u16string(textView(text));
}

}

// Copies the names of one family to found and returns how many there were. push_front reverses
// their order, so A, B is later shown as B, A. With remove set, the others are closed up in place:
// if only the second of three names matches, the third moves to slot 1 and the vector shrinks to
// two.
int InterpreterW::collectTypefacesOfFamily(std::vector<std::u16string> &names, TypefaceFamily family,
                                           std::deque<std::u16string> &found, bool remove)
{
    int count = 0;
    size_t kept = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        bool match = isTypefaceOfFamily(family, names[i].data(), names[i].size());
        if (match) {
            found.push_front(names[i]);
            ++count;
        }
        if (!match || !remove) {
            // Skips moving a string onto itself, which would leave its content unspecified.
            if (kept != i)
                names[kept] = std::move(names[i]);
            ++kept;
        }
    }
    names.resize(kept);
    return count;
}

// Expects text made by joinQuoted. The quotation marks are part of the searched text, so "sans"
// matches only as a complete name and not as the start of "sans-serif". For the same reason an
// inserted suggestion is not hit by a later hint.
void InterpreterW::addTypefaceSpellingHints(StrStoreW &text)
{
    static const char16_t *const kHints[][2] = {
        {u"\"ariel\"", u" (should this be \"Arial\"?)"},
        {u"\"Hevletica\"", u" (should this be \"Helvetica\"?)"},
        {u"\"Helvitica\"", u" (should this be \"Helvetica\"?)"},
        {u"\"san-serif\"", u" (should this be \"sans-serif\"?)"},
        {u"\"sans\"", u" (should this be \"sans-serif\"?)"},
    };
    for (const auto &hint : kHints)
        text.insertAfterText(hint[1], hint[0]);
}

int InterpreterW::checkWebSafeFont(const StrStoreW &text)
{
    const StringArrayStoreW *fonts = webSafeFontList(engine);
    if (!fonts)
        return 1;
    return fonts->findString(text.getString() ? text.getString() : u"", 0) ? 1 : 0;
}

// A font list without a web-safe font among its names. The names found in
// the web-safe list, the generic families (always available) and the
// typefaces already reported as unknown are passed over.
int InterpreterW::checkWebSafeFonts(int flags, const StrStoreW *text, const StringArrayStoreW *names)
{
    const StringArrayStoreW *fonts = webSafeFontList(engine);
    if (!fonts)
        return 1;
    std::vector<std::u16string> left = fontNames(flags, text, names);
    int webSafe = 0;
    // The predicate also counts, which works because it runs exactly once for each name. A generic
    // family is removed without counting: if the web-safe list holds Arial and sans-serif, then
    // Arial, sans-serif, Foo leaves Foo and a count of 1.
    std::erase_if(left, [&](const std::u16string &name) {
        bool generic = isGenericFontFamily(name.data(), name.size());
        if (listHolds(fonts, name)) {
            webSafe += !generic;
            return true;
        }
        return generic || typefaceList.contains(name);
    });
    if (left.empty())
        return 1;
    // The answer for a list whose remaining names were reported before: flag 1 makes such a repeat
    // fail too, otherwise it passes.
    int answer = (flags & 1) ? 0 : 1;
    setDetail(u"checkstringex20list2", joinQuoted(left));
    setDetail(u"checkstringex20list2num", int(left.size()));
    setDetail(u"checkstringex20numwebsafe", webSafe);

    // Taken before the reported names are dropped, so this list and list2 describe the whole
    // remainder, while "checkstringex20list" below holds just the new names.
    std::vector<std::u16string> unknown;
    std::copy_if(left.begin(), left.end(), std::back_inserter(unknown),
                 [](const std::u16string &name) { return !isKnownTypeface(name.data(), name.size()); });
    StrStoreW unknownList = joinQuoted(unknown);
    addTypefaceSpellingHints(unknownList);
    setDetail(u"checkstringex20unknownlist", unknownList);
    setDetail(u"checkstringex20unknownlistnum", int(unknown.size()));

    // Filtering has to come before adding, or the new names would be dropped at once. Names are
    // remembered only if the list had no web-safe font, so a list that has one does not silence
    // them for later. If Foo, Bar comes twice without a web-safe font, the first call lists both
    // and returns 0; the second lists none and returns answer.
    std::erase_if(left, [&](const std::u16string &name) { return reportedFontList.contains(name); });
    if (webSafe == 0)
        for (const std::u16string &name : left)
            reportedFontList.add(name);
    setDetail(u"checkstringex20list", joinQuoted(left));
    setDetail(u"checkstringex20listnum", int(left.size()));
    return left.empty() ? answer : 0;
}

// A font list whose typefaces come from more than one family, or that names
// typefaces no list knows. The message is left in "checkstringex21msg" with
// its kind and number for the caller to file.
int InterpreterW::checkTypefaceFamilies(int flags, const StrStoreW *text, const StringArrayStoreW *names)
{
    const InterpreterConfiguration *configuration = engine ? engine->configuration() : nullptr;
    if (!configuration)
        return 1;
    std::vector<std::u16string> left = fontNames(flags, text, names);
    // A single name cannot mix families and passes even if it is unknown. The count is taken
    // before the generic names below are removed.
    if (left.size() < 2)
        return 1;
    // The newer generic families stand for no typeface of a family.
    std::erase_if(left, [](const std::u16string &name) {
        return isFamilylessGenericFontFamily(name.data(), name.size());
    });
    std::array<std::deque<std::u16string>, kTypefaceFamilyCount> found;
    int families = 0;
    // Matches are removed as the families are tried in turn, so a name counts for the first family
    // that claims it. The sum counts families, not names: two serif faces and one monospace face
    // give 2.
    for (int family = 0; family < kTypefaceFamilyCount; ++family)
        families += collectTypefacesOfFamily(left, TypefaceFamily(family), found[size_t(family)], true) > 0;

    const StringArrayStoreW *accepted = configuration->acceptedTypefaces();
    std::erase_if(left, [&](const std::u16string &name) { return listHolds(accepted, name); });
    // Known names must go before the rest is added, otherwise nothing would be left to report. A
    // repeat of the same list then has no unrecognised names, but a mix of families is still
    // reported.
    std::erase_if(left, [&](const std::u16string &name) { return typefaceList.contains(name); });
    for (const std::u16string &name : left)
        typefaceList.add(name);
    const int unrecognised = int(left.size());

    std::u16string unrecognisedText;
    if (unrecognised > 0) {
        StrStoreW list = joinQuoted(left);
        addTypefaceSpellingHints(list);
        unrecognisedText = unrecognised == 1 ? u"The following typeface was not recognized (check spelling): "
                                             : u"The following typefaces were not recognized (check spelling): ";
        unrecognisedText += toText(list) + u".";
    }
    // Either finding is enough to go on; this exit comes after the names have been remembered.
    if (unrecognised == 0 && families < 2)
        return 1;

    std::u16string message = unrecognisedText;
    if (families >= 2) {
        // Each row finds its members by family, so the printed order does not depend on the enum.
        // A family without a row would count towards the mix but not appear in the message.
        static const struct {
            const char16_t *label;
            TypefaceFamily family;
        } kCounts[] = {
            {u"Number of serif family typefaces: ", TypefaceFamily::Serif},
            {u", sans-serif: ", TypefaceFamily::SansSerif},
            {u", cursive: ", TypefaceFamily::Cursive},
            {u", fantasy: ", TypefaceFamily::Fantasy},
            {u", monospace: ", TypefaceFamily::Monospace},
            {u", other: ", TypefaceFamily::Other},
        };
        // Replaces the text about unrecognised names, which is appended again after the counts so
        // that one message carries both findings.
        message = u"Typefaces from more than one family were given. Typically, for a consistent look, the typefaces "
                  u"should all be from the same font family. ";
        for (const auto &count : kCounts) {
            const std::deque<std::u16string> &members = found[size_t(count.family)];
            message += count.label;
            message += decimalText((long long)members.size());
            if (!members.empty())
                message += u" (" + toText(joinQuoted(members)) + u")";
        }
        message += u".";
        if (!unrecognisedText.empty())
            message += u" " + unrecognisedText;
        if (!found[size_t(TypefaceFamily::Other)].empty())
            message += u" Typefaces classified as \"other\" do not belong in any one of the other families. This "
                       u"could be because using the typeface could result in different typefaces from different "
                       u"families being used, depending on what's on the user's system. Consider using a more "
                       u"specific typeface to avoid this issue (like \"lucida sans\" instead of \"lucida\").";
    }
    setDetail(u"checkstringex21msg", message);
    setDetail(u"checkstringex21numunrec", unrecognised);
    // Unrecognised names take precedence: a message with both findings gets their kind and number,
    // and only a pure mix of families gets the second pair.
    setDetail(u"checkstringex21msgtype", unrecognised > 0 ? 8 : 64);
    setDetail(u"checkstringex21msgid", unrecognised > 0 ? 2008122900 : 2006051900);
    return 0;
}
