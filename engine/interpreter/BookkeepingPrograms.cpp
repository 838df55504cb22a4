// Numbered programs that prepare or record state rather than check markup:
// the current tag's attributes into the structure (21), robots instructions
// (22), the engine's attribute-category lists (28), link targets and links
// (32, 37, 43), collected notes (39) and the page background colour (51).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "engine/model/TagDisClassW.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// Words that count as recognized, compared with each part of the content value after trimming.
// Being absent from this list only adds a message: the part still takes part in the tests for
// repeats, conflicts and lone instructions. "noserve" is present, yet draws its own advice later.
const char16_t *const kRobotsInstructions[] = {u"all",       u"archive",     u"follow",       u"index",
                                               u"noarchive", u"nofollow",    u"noimageclick", u"noimageindex",
                                               u"noindex",   u"none",        u"noodp",        u"noserve",
                                               u"nosnippet", u"noydir",      u"serve",        u""};

// Handed to the engine as list 0 in this order. No number stands in both this list and the next
// one.
const int kReferenceCategories[] = {2, 4, 7, 9, 10, 17, 31, 8};
const int kLeftOutCategories[] = {6, 18, 39, 40, 41, 3, 16, 38, 44, 45, 25, 13, 28, 36, 46};

}

// Copies the dissected attributes of the current tag onto the newest structure node. Record 0 is
// the tag itself, so its text is what the node's name is compared with. Without a store, a node or
// a tag name nothing is written.
int numbered_programs::attributesIntoStructure(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    JXNodeClassW *node = store ? store->getLastNode() : nullptr;
    TagDisClassW *tag = run.record(0);
    // The newest element must be the current tag's, and a tag's attributes
    // are recorded once, however many programs ask.
    if (!node || !tag || !tag->getString() || !nodeNameIs(*node, std::u16string_view(tag->getString(),
                                                                                      tag->getStringLength())) ||
        node->attributeCount() > 1)
        return 0;
    TagDisArrayW *tags = run.engine->tagDissection();
    // Starts at 1 because record 0 holds the tag. A null dissection ends the loop before its count
    // is read.
    for (int i = 1; tags && i < tags->recordCount; ++i) {
        TagDisClassW *attribute = run.record(i);
        if (!attribute)
            continue;
        // Two cases can both pass an empty text: an attribute with hasValue set but no text, and
        // one with hasValue clear. The last argument, 0 or 1, keeps them apart.
        if (attribute->hasValue)
            node->AddAttribute(*attribute, attribute->getValueText().getString() ? attribute->getValueText().getString()
                                                                                 : u"",
                               0);
        else
            node->AddAttribute(*attribute, u"", 1);
    }
    return 0;
}

// Splits the content value at commas, gathers every problem and stores them as one text. For
// "index, noindex, foo" the result names foo as unrecognized first, then the INDEX and NOINDEX
// conflict, joined by "; ".
int numbered_programs::robotsInstructions(ProgramRun &run)
{
    SymbolValueStoreW &symbols = run.in.getSymbols();
    const std::u16string content = run.symbolText(u"contentvalue");
    std::vector<std::u16string> problems;
    // The parts met and those met again, by their folded spelling.
    std::unordered_set<std::u16string> seen;
    std::unordered_set<std::u16string> repeated;
    // The bound is <= so that a trailing comma still yields its empty last part: "index," has size
    // 6, the second pass starts at 6, and the third start of 7 ends the loop. Empty content is not
    // split at all.
    for (size_t start = 0; !content.empty() && start <= content.size();) {
        size_t comma = content.find(u',', start);
        if (comma == std::u16string::npos)
            comma = content.size();
        const std::u16string part = trimmedText(std::u16string_view(content).substr(start, comma - start));
        start = comma + 1;
        if (!inWordList(part, kRobotsInstructions, false))
            problems.push_back(u"\"" + part + u"\" is not a recognized instruction");
        const std::u16string key = foldedCopyW(part);
        if (seen.insert(key).second)
            continue;
        // Reports a repeat once, on the second meeting: "index,INDEX,Index" gives a single
        // message, quoting "INDEX" as the page spells it.
        if (repeated.insert(key).second)
            problems.push_back(u"\"" + part + u"\" instruction specified more than once");
    }
    auto has = [&seen](const char16_t *word) { return seen.count(foldedCopyW(word)) > 0; };
    const std::pair<const char16_t *, const char16_t *> conflicts[] = {
        {u"FOLLOW", u"NOFOLLOW"}, {u"INDEX", u"NOINDEX"}, {u"ARCHIVE", u"NOARCHIVE"}};
    for (const auto &[yes, no] : conflicts)
        if (has(yes) && has(no))
            problems.push_back(u"\"" + std::u16string(yes) + u"\" and \"" + no +
                               u"\" were both specified (these are conflicting instructions)");
    // The set counts distinct parts, so "all,all" is only a repeat, while "all,index" breaks this
    // rule.
    for (const char16_t *alone : {u"ALL", u"NONE"})
        if (has(alone) && seen.size() > 1)
            problems.push_back(u"\"" + std::u16string(alone) +
                               u"\" was used but it cannot be combined with any other instruction");
    if (has(u"NOSERVE"))
        problems.push_back(u"use \"NOARCHIVE\" instead of \"NOSERVE\" (\"NOSERVE\" is a synonym for \"NOARCHIVE\")");

    std::u16string result;
    for (const std::u16string &p : problems)
        result += (result.empty() ? u"" : u"; ") + p;
    // The surrounding text is added only to a non-empty list, so an empty symbol keeps meaning
    // that no problem was found.
    if (!result.empty())
        result = programText(ProgramText::RobotsProblems, {result});
    symbols.addSymbolValueEx(u"runprogram22result", result.c_str(), 0, 0);
    return 0;
}

int numbered_programs::attributeCategoryLists(ProgramRun &run)
{
    for (int category : kReferenceCategories)
        run.engine->addAttributeCategory(0, category);
    for (int category : kLeftOutCategories)
        run.engine->addAttributeCategory(1, category);
    return 0;
}

// Keeps what follows the first '#', so "page.htm#top" gives "top". A target already in the array
// is neither stored nor counted again.
int numbered_programs::internalLinkTarget(ProgramRun &run)
{
    const std::u16string value = run.symbolText(u"value");
    const size_t hash = value.find(u'#');
    if (hash == std::u16string::npos)
        return 0;
    const std::u16string target = value.substr(hash + 1);
    SymbolValueStoreW &symbols = run.in.getSymbols();
    if (symbols.findValueIndex(u"internallinksarray", target.c_str(), true) >= 0)
        return 0;
    symbols.addSymbolValueEx(u"internallinksarray", target.c_str(), 0, -1);
    run.count(u"numinternallinks");
    return 0;
}

int numbered_programs::metaRefreshLink(ProgramRun &run)
{
    SymbolValueStoreW &symbols = run.in.getSymbols();
    // Cleared before any test, so each early return leaves an empty address rather than one from
    // an earlier tag.
    symbols.addSymbolValueEx(u"runprogram37url", u"", 0, 0);
    int kind = run.attribute(u"http-equiv");
    // The name attribute is consulted only when http-equiv is absent.
    if (kind <= 0)
        kind = run.attribute(u"name");
    const int content = run.attribute(u"content");
    if (kind <= 0 || content <= 0 || !sameNoCase(run.value(kind), u"refresh"))
        return 0;
    const std::u16string value = run.value(content);
    const size_t at = findNoCase(value, u"url=");
    if (at == std::u16string::npos || run.errors.hasError())
        return 0;
    // Skips the four characters of "url=". In "5; URL=next.htm" the match is at 3, so the address
    // starts at 7 and is "next.htm".
    const std::u16string url = value.substr(at + 4);
    run.engine->addLink(StrStoreW(url.c_str()), u"META REFRESH");
    symbols.addSymbolValueEx(u"runprogram37url", url.c_str(), 0, 0);
    return 0;
}

int numbered_programs::collectedNotes(ProgramRun &run)
{
    // Value 37 gates the message: at zero or below, the notes are not even fetched.
    if (run.in.getValueInt(run.errors, 37) <= 0)
        return 0;
    StrStoreW notes;
    run.in.getValueString(run.errors, notes, 26);
    run.file(MSG_COMMENT,
             programText(ProgramText::CollectedNotes,
                         {notes.getString() ? std::u16string_view(notes.getString(), notes.getStringLength())
                                            : std::u16string_view()}),
             3);
    return 0;
}

int numbered_programs::optionValueLinks(ProgramRun &run)
{
    const int index = run.attribute(u"value");
    if (index <= 0)
        return 0;
    std::u16string value = run.value(index);
    const StrStoreW text(value.c_str());
    // Only a result of exactly 1 lets the value become a link. The check sees the whole value,
    // before the window suffix is cut.
    if (run.errors.hasError() || run.in.checkStringExRP(run.errors, 0, 23, &text, nullptr) != 1)
        return 0;
    // "a.htm~window:x" is cut at 5 to "a.htm". A marker at position 0 is left in place, since
    // cutting there would leave no address.
    const size_t window = findNoCase(value, u"~window:");
    if (window != std::u16string::npos && window > 0)
        value.resize(window);
    run.engine->addLink(StrStoreW(trimmedText(value).c_str()), u"OPTION VALUE");
    return 0;
}

int numbered_programs::bodyBackgroundColor(ProgramRun &run)
{
    const int index = run.attribute(u"bgcolor");
    if (index <= 0)
        return 0;
    const StrStoreW value(run.value(index).c_str());
    const int rgb = run.errors.hasError() ? -1 : run.in.checkStringExRP(run.errors, 0, 26, &value, nullptr);
    // Zero is a valid colour and is stored; a negative result, or an earlier error, leaves the
    // symbol as it was.
    if (rgb >= 0)
        run.in.getSymbols().addSymbolValueEx(u"bodybgcolorvalue", int32_t(rgb), 0, 0);
    return 0;
}
