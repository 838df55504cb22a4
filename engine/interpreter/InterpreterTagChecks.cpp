// The tag use and content check built-ins of InterpreterW: checkTagUsed
// (which elements came after the start of an open element), checkTagContents
// (the child elements of elements of a name), checkTagAttributes (an
// attribute of the element just closed), checkAttributes (attribute values
// with white space at either end) and checkStyle (style text for the CSS
// checker). They read the engine's structure store, its node tree and the
// dissection of the current tag.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/CheckTexts.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/JXNodeClassW.h"
#include "util/TextSearch.h"

#include <memory>

using namespace check_texts;

namespace {

// Program types in which checkTagUsed and checkAttributes may run.
constexpr unsigned kTagUsedTypes = 0xc35;
constexpr unsigned kAttributeTypes = 0x431;

bool sameNoCase(const std::u16string &a, const std::u16string &b)
{
    return compareIgnoreCaseW(a.c_str(), b.c_str()) == 0;
}

// A node without a name gives an empty text, so callers can compare and quote the result without a
// null test.
std::u16string nodeName(const JXNodeClassW &node)
{
    const JXNodeStringW *name = node.getName();
    return name ? std::u16string(name->view()) : std::u16string();
}

// An element's message stands at its name; a text's at the text without its
// white space at either end.
SpecificLocationW nodeLocation(const JXNodeClassW &node)
{
    // Returned as constructed when the node carries no location data; the message is then still
    // filed, just without a place taken from the node.
    SpecificLocationW location;
    if (node.getKind() == JXNodeClassW::KindElement) {
        const JXNodeStringW *name = node.getName();
        if (name && name->hasLocationData())
            name->getLocation(location, 0, 1);
    } else if (const JXNodeStringW *text = node.getText(); text && text->hasLocationData()) {
        text->getLocation(location);
    }
    return location;
}

// from leaves out leading entries: the checks pass 1, because names[0] is the parent element and
// not one of the allowed children. {"ul", "li", "script"} from 1 lists li and script, quoted and
// parted by a comma.
std::u16string joinedNames(const std::vector<std::u16string> &names, size_t from)
{
    std::u16string list;
    for (size_t i = from; i < names.size(); ++i) {
        if (i > from)
            list += u", ";
        list += quoted(names[i]);
    }
    return list;
}

// The element just closed: the last child of the tree's current node.
const JXNodeClassW *elementJustClosed(const StructureStoreW *store)
{
    const JXNodeClassW *current = store ? store->getCurrentNode() : nullptr;
    // The count is tested first, because childCount() - 1 has no valid index for a node without
    // children. Callers get null in that case and when there is no store or current node.
    return current && current->childCount() ? current->childAt(current->childCount() - 1) : nullptr;
}

}

void InterpreterW::fileCheckMessage(ErrorStoreW &errors, int kind, const std::u16string &text,
                                    const SpecificLocationW &location)
{
    addMessage(errors, 1, -1, kind, nullptr, StrStoreW(text.c_str()), &location);
}

// At the first character of the current tag, the whole tag marked.
void InterpreterW::fileAtCurrentTag(ErrorStoreW &errors, int kind, const std::u16string &text)
{
    SpecificLocationW location;
    if (TagDisClassW *tag = tagRecord(0); tag && tag->hasLocationData())
        tag->getLocation(location, 0, 1);
    fileCheckMessage(errors, kind, text, location);
}

// The arguments are flags, a count (0x10 without 0x8), a message text (0x40), an integer that is
// dropped, and then the element names. The names are not collected here: checkTagUsedCore draws
// them one by one from args.
template <class S>
int InterpreterW::processCheckTagUsed(S &s)
{
    try {
        if (!s.allowed(programType & kTagUsedTypes))
            return refuseProgramType(s.errors(), u"checkTagUsed()");
        const char16_t *context = u" for checkTagUsed()";
        if (!s.open(context))
            return 0;
        const int flags = s.integer();
        int count = 0;
        // The condition has to agree with stopCount in checkTagUsedCore: 0x8 fixes the number of
        // stop names at one, so no count is written in the call.
        if (s.decide((flags & 0x10) && !(flags & 0x8)) && s.comma(context))
            count = s.integer();
        PooledToken text(*this);
        if (s.decide(flags & 0x40) && s.comma(context))
            s.string(text.text());
        if (s.comma(context))
            s.integer();
        if (s.failed())
            return 0;
        auto args = s.texts(context);
        int answer = 0;
        if constexpr (S::kRuns)
            answer = checkTagUsedCore(s.errors(), flags, count, (flags & 0x40) ? &text.text() : nullptr, args);
        // Runs also for sources that skipped the core, and before the error test, so a failure
        // while finishing the argument list still turns the answer into 0.
        args.finish(s.errors());
        return s.failed() ? 0 : answer;
    } catch (...) {
        rethrowAtSite(u"2011041232");
    }
}

// Entry for callers that hold the texts already. They come as an array, as a list or, with single
// set and no list, as the one text texts[0]; checkTagUsedCore then does the same work as for the
// built-in.
int InterpreterW::checkTagUsedRP(ErrorStoreW &errors, int flags, int count, const char16_t *const *texts,
                                 const PointerArrayManagerW *list, bool single)
{
    try {
        const bool one = single && !list && texts;
        WordListTexts args(one ? nullptr : texts, list, one ? texts[0] : nullptr);
        PooledToken text(*this);
        // The message text stands first in the list, so it must be taken before the core starts
        // reading stop names.
        if (flags & 0x40)
            args.next(text.text(), errors, true);
        const int answer = checkTagUsedCore(errors, flags, count, (flags & 0x40) ? &text.text() : nullptr, args);
        return errors.hasError() ? 0 : answer;
    } catch (...) {
        rethrowAtSite(u"2011041232");
    }
}

// Takes stop names, then the element's name unless 0x2 is set, then the names to look for, and
// searches the store from the element's start. The answer is 1 when nothing was found, k + 1 when
// the k-th name was, and 0 when the check could not be made. text, if given, replaces the built
// message.
int InterpreterW::checkTagUsedCore(ErrorStoreW &errors, int flags, int count, const StrStoreW *text,
                                   CheckTextSource &args)
{
    PooledToken word(*this);
    std::vector<std::u16string> stops;
    std::vector<StructureTagRangeMemo *> stopMemos;
    const int stopCount = (flags & 0x8) ? 1 : (flags & 0x10) ? count : 0;
    // A word list's count is the caller's; it reads no further than the list.
    for (int i = 0; i < stopCount && !args.ended; ++i) {
        if (!args.next(word.text(), errors, true))
            return 0;
        // Copied because word is overwritten by the next read. stops and stopMemos grow together,
        // so the same index in both belongs to one name.
        stops.push_back(str(word.text()));
        stopMemos.push_back(args.memoOfLast());
    }
    std::u16string tag;
    if (!(flags & 0x2)) {
        if (!args.next(word.text(), errors, true))
            return 0;
        tag = str(word.text());
    }

    StructureStoreW *store = engine ? engine->structureStore() : nullptr;
    int open = StructureStoreW::kNone;
    // With 0x2 the element is the one whose start tag the engine has as closed; otherwise it is
    // looked up among the open elements by the name just read.
    if (store)
        open = (flags & 0x2) ? engine->closedStartTagIndex() : store->getOpenTagComponent(tag.c_str(), 1);
    // An index below -1 ends the check with 0. The names not yet read are skipped first, so that
    // the argument source can be finished properly.
    if (open < -1) {
        args.skipRest(errors);
        return 0;
    }
    if (flags & 0x200) {
        int line = -1;
        // The detail is set to -1 when there is no start tag to take a line from, so a value from
        // an earlier call does not remain.
        if (open >= 0) {
            store->getLocationOfSlot(scratchLocation, open, 0, 0, 0, 0);
            line = scratchLocation.line;
        }
        setDetail(u"checktagusedopenlinenum", line);
    }

    // Holds pointers into the strings of stops, so stops must not be changed from here on.
    std::vector<const char16_t *> stopList;
    for (const std::u16string &s : stops)
        stopList.push_back(s.c_str());
    stopList.push_back(u"");
    const unsigned options = (flags & 0x4) ? 4 : 0;

    int answer = 1;
    bool satisfied = false;
    bool named = false;
    std::u16string listed;
    // Names are tried in the order of the arguments, not of the document, and the first one found
    // ends the search. With "tr" and "td" given and just a td present, k is 2 and the answer 3.
    for (int k = 1;; ++k) {
        const char16_t *name = args.nextText(word.text(), errors, false);
        if (!name)
            break;
        named = true;
        const int found =
            store->findNextComponentNamed(name, args.memoOfLast(), stopList.data(), stopMemos.data(), open, options);
        if (found >= 0) {
            answer = k + 1;
            satisfied = true;
            args.skipRest(errors);
            if (flags & 0x80) {
                const StrStoreW *name = store->getComponentName(found, 0, 0);
                setDetail(u"checktagusedtagname", name ? str(*name) : std::u16string_view());
            }
            if (flags & 0x100)
                setDetail(u"checktagusedtagnameid", found);
            break;
        }
        // nextText may return word's own buffer or a pointer to text held elsewhere. In the second
        // case word does not hold the name, so the text is built from the pointer.
        if (flags & 0x1)
            addListed(listed, name == word.text().getString() ? str(word.text()) : std::u16string(name));
    }
    if (errors.hasError())
        return 0;
    // With no names given the question is whether the element is followed by anything at all
    // before a stop. 0x20 demands that something is there; without it there must be nothing. The
    // answer is 2 if something was found, whichever was demanded.
    if (!named) {
        const bool something =
            store->findNextComponentNamed(nullptr, nullptr, stopList.data(), stopMemos.data(), open, options | 2) >= 0;
        satisfied = (flags & 0x20) ? something : !something;
        if (something)
            answer = 2;
    }

    if (!satisfied && (flags & 0x1)) {
        std::u16string element = tag;
        // The name held in the store is preferred. With 0x2 no name was read, so tag is empty and
        // this is the one source for it.
        if (open >= 0)
            if (const StrStoreW *name = store->getComponentName(open, 0, 0))
                element = str(*name);
        std::u16string message;
        if (text)
            message = str(*text);
        else if (named)
            message = u"The " + quoted(element) + u" element contains none of these elements: " +
                      finishedList(listed) + u".";
        else if (flags & 0x20)
            message = u"The " + quoted(element) + u" element should contain at least one element.";
        else
            message = u"The " + quoted(element) + u" element must not contain other elements.";
        // A missing element demanded by 0x20 is filed as a warning, the other cases as errors. A
        // text supplied by the caller does not change the severity.
        fileAtCurrentTag(errors, !named && (flags & 0x20) ? MSG_WARNING : MSG_ERROR, message);
    }
    return answer;
}

template <class S>
int InterpreterW::processCheckTagContents(S &s)
{
    try {
        const char16_t *context = u" for checkTagContents()";
        if (!s.open(context))
            return 0;
        const int mode = s.integer();
        int flags = 0;
        PooledToken text(*this);
        std::vector<std::u16string> names;
        // Mode 2 takes no further arguments; the other modes read flags, an integer that is
        // dropped, a message text if mode 1 has 0x10 set, and the names.
        if (s.decide(mode != 2)) {
            if (s.comma(context))
                flags = s.integer();
            if (s.comma(context))
                s.integer();
            if (s.decide(mode == 1 && (flags & 0x10)) && s.comma(context))
                s.string(text.text());
            PooledToken name(*this);
            for (bool more = s.comma(context); more && !s.failed(); more = s.nextIsComma()) {
                s.string(name.text());
                // Empty names are left out, so the list that checkChildElements gets starts with
                // the parent's name and goes on with the children's.
                if (name.text().getStringLength())
                    names.push_back(str(name.text()));
            }
        }
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;

        StructureStoreW *store = engine ? engine->structureStore() : nullptr;
        if (mode == 2) {
            // Mode 2 asks whether the element just closed has a header cell, and gives 0 when
            // there is no such element.
            const JXNodeClassW *closed = elementJustClosed(store);
            return closed && closed->HasHeaderCell(1) ? 1 : 0;
        }
        if (mode != 1 || !store || names.empty())
            return 0;
        const StrStoreW *message = (flags & 0x10) ? &text.text() : nullptr;
        int index = 0;
        // 0x8 limits the check to the element just closed. Otherwise the tree under each top node
        // is walked with the same index variable, so a later match overwrites an earlier one.
        if (flags & 0x8) {
            if (const JXNodeClassW *closed = elementJustClosed(store))
                checkChildElements(s.errors(), closed, names, message, flags, index);
        } else {
            const JXNodeClassW &root = store->getRootNode();
            for (unsigned i = 0; i < root.childCount(); ++i)
                if (const JXNodeClassW *top = root.childAt(i))
                    checkChildElements(s.errors(), top, names, message, flags, index);
        }
        return index;
    } catch (...) {
        rethrowAtSite(u"2011041228");
    }
}

// names[0] is the parent to look for and the entries after it are its children: a set of allowed
// names or, with 0x40, a fixed order. Messages are filed only with 0x1. index is set only with
// 0x20 and without 0x40, to the position in names of the listed child found.
void InterpreterW::checkChildElements(ErrorStoreW &errors, const JXNodeClassW *node,
                                      const std::vector<std::u16string> &names, const StrStoreW *text, int flags,
                                      int &index)
{
    try {
        if (!node || names.empty())
            return;
        const size_t count = names.size();
        const bool sequence = flags & 0x40;
        const bool firstListed = flags & 0x20;
        auto report = [&](const std::u16string &fallback, const JXNodeClassW &at) {
            fileCheckMessage(errors, MSG_ERROR, text ? str(*text) : fallback, nodeLocation(at));
        };
        auto examine = [&](const JXNodeClassW &parent) {
            const std::u16string parentName = quoted(nodeName(parent));
            size_t matched = 0;
            size_t elements = 0;
            for (unsigned i = 0; i < parent.childCount(); ++i) {
                const JXNodeClassW *child = parent.childAt(i);
                if (!child)
                    continue;
                bool accepted = false;
                const bool element = child->getKind() == JXNodeClassW::KindElement;
                const std::u16string name = element ? nodeName(*child) : std::u16string();
                if (element) {
                    // Passed over before it is counted, so such an element neither breaks a
                    // sequence nor fills a place in it.
                    if (name == u"zelignore")
                        continue;
                    ++elements;
                    // With 0x20 an unlisted element is no error, because the search is just for
                    // the first listed one.
                    accepted = firstListed;
                    if (sequence) {
                        // matched + 1 is the next place in the sequence. With {"table", "thead",
                        // "tbody"}, thead fits names[1] and then tbody fits names[2]. A tbody that
                        // comes first is reported, and matched stays 0, so thead is still
                        // expected.
                        if (matched + 1 < count && sameNoCase(name, names[matched + 1])) {
                            ++matched;
                            continue;
                        }
                        accepted = false;
                    } else {
                        for (size_t j = 1; j < count; ++j) {
                            if (sameNoCase(name, names[j])) {
                                ++matched;
                                accepted = true;
                                if (firstListed)
                                    index = int(j);
                                break;
                            }
                        }
                    }
                } else if (!child->HasContent(0)) {
                    // A text node without content is passed over; one with content is not accepted
                    // in either mode and is reported under 0x1.
                    continue;
                }
                // Outside sequence mode this ends the loop at the first listed child, so later
                // children are neither reported nor able to change index for this parent.
                if (firstListed && matched > 0)
                    break;
                if (!accepted && (flags & 0x1)) {
                    if (!element)
                        report(u"Text is not allowed directly inside " + parentName + u" (allowed: " +
                                   joinedNames(names, 1) + u").",
                               *child);
                    else if (sequence)
                        report(quoted(name) + u" is out of place inside " + parentName + u" (expected in order: " +
                                   joinedNames(names, 1) + u").",
                               *child);
                    else
                        report(quoted(name) + u" is not allowed inside " + parentName + u" (allowed: " +
                                   joinedNames(names, 1) + u").",
                               *child);
                }
            }
            if (!(flags & 0x1))
                return;
            // Either bit of 0x22 demands a listed child: 0x2 on its own, and 0x20 because its
            // search found nothing.
            if ((flags & 0x22) && matched == 0)
                report(u"The " + parentName + u" element must contain at least one of: " + joinedNames(names, 1) +
                           u".",
                       parent);
            // Counts the elements present, not those that matched; misplaced ones have their own
            // message already. With three names two children are expected, so one element is
            // reported (1 + 1 < 3) and two are not.
            if (sequence && elements + 1 < count)
                report(u"The " + parentName + u" element lacks elements it must contain, in order: " +
                           joinedNames(names, 1) + u".",
                       parent);
        };

        // Documents nest as deep as they like: the walk keeps its own stack.
        std::vector<const JXNodeClassW *> pending{node};
        while (!pending.empty()) {
            const JXNodeClassW *n = pending.back();
            pending.pop_back();
            if (n->getKind() == JXNodeClassW::KindElement && sameNoCase(nodeName(*n), names[0]))
                examine(*n);
            // With 0x8 just the node passed in is examined. Otherwise the children go on the stack
            // last to first, so they come off in document order, which is also the order of the
            // messages.
            if (!(flags & 0x8))
                for (unsigned i = n->childCount(); i-- > 0;)
                    if (const JXNodeClassW *child = n->childAt(i))
                        pending.push_back(child);
        }
    } catch (...) {
        rethrowAtSite(u"2011041229");
    }
}

template <class S>
int InterpreterW::processCheckTagAttributes(S &s)
{
    try {
        const char16_t *context = u" for checkTagAttributes()";
        if (!s.open(context))
            return 0;
        const int mode = s.integer();
        if (s.comma(context))
            s.integer();
        if (s.failed())
            return 0;
        // The other modes have just the mode and the dropped integer as arguments, so the call is
        // closed at once with 0.
        if (s.decide(mode != 1)) {
            s.close(context);
            return 0;
        }
        PooledToken attribute(*this);
        PooledToken text(*this);
        if (s.comma(context))
            s.string(attribute.text());
        if (s.comma(context))
            s.string(text.text());
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        const JXNodeClassW *closed = elementJustClosed(engine ? engine->structureStore() : nullptr);
        const char16_t *value = closed ? closed->GetAttribute(chars(attribute.text()), 1 | 2) : nullptr;
        // A missing attribute and an empty one both answer 0, before the search for the text.
        if (!value || !*value)
            return 0;
        // Offset 0 is a match too, hence >= 0: the value "button primary" contains "Button", since
        // case is ignored.
        return findTextNoCase(value, chars(text.text())) >= 0 ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041227");
    }
}

template <class S>
int InterpreterW::processCheckAttributes(S &s)
{
    try {
        if (!s.allowed(programType & kAttributeTypes))
            return refuseProgramType(s.errors(), u"processCheckAttributes()");
        const char16_t *context = u" for processCheckAttributes()";
        if (!s.open(context))
            return 0;
        const int flags = s.integer();
        if (s.failed())
            return 0;
        TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
        PooledToken name(*this);
        std::u16string listed;
        std::u16string first;
        int firstRecord = -1;
        for (bool more = s.comma(context); more && !s.failed(); more = s.nextIsComma()) {
            s.string(name.text());
            // The name is read even when 0x1 is not set, because the loop needs the source to
            // stand at the next comma.
            if (s.failed() || !(flags & 0x1))
                continue;
            if constexpr (S::kRuns) {
                const int record = attributeRecordOf(name.text());
                // Only positive records are used. attributeRecordOf gives -1 without a dissection,
                // so tags is not touched when it is null.
                const TagDisClassW *attribute = record > 0 ? tags->storedRecord(record) : nullptr;
                if (!attribute || !attribute->getWrittenValue().hasSpace(1 | 2))
                    continue;
                addListed(listed, str(name.text()));
                // The single message stands at the affected attribute with the lowest record,
                // whatever the order of the arguments: with records 4 and then 2, it is placed at
                // 2. listed keeps the argument order.
                if (firstRecord < 0 || record < firstRecord) {
                    firstRecord = record;
                    first = str(*attribute);
                }
            }
        }
        if (s.failed())
            return 0;
        s.close(context);
        if (firstRecord < 0)
            return 0;
        // firstRecord is set only after a record was read through tags, so tags is not null here.
        const StrStoreExW &value = tags->storedRecord(firstRecord)->getWrittenValue();
        SpecificLocationW location;
        if (value.hasLocationData())
            value.getLocation(location, 0, 2);
        fileCheckMessage(s.errors(), MSG_WARNING,
                         u"Attribute values should not begin or end with white space: the value of the " +
                             quoted(first) + u" attribute does (attributes concerned: " + finishedList(listed) +
                             u").",
                         location);
        // The finding shows in the message alone; the answer is 0 with or without one.
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041223");
    }
}

template <class S>
int InterpreterW::processCheckStyle(S &s)
{
    try {
        const char16_t *context = u" for checkStyle()";
        if (!s.open(context))
            return 0;
        const int flags = s.integer();
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (S::kRuns)
            checkStyleRP(s.errors(), flags);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041226");
    }
}

// The two bits are independent: 0x1 checks the style attribute, 0x2 the text of a style element.
// Nothing happens while CSS checking is off.
void InterpreterW::checkStyleRP(ErrorStoreW &errors, int flags)
{
    if (!engine || !engine->cssCheckingOn())
        return;
    if (flags & 0x1)
        engine->checkStyleAttribute();
    if (!(flags & 0x2))
        return;
    StructureStoreW *store = engine->structureStore();
    if (!store)
        return;
    // The element's text is wanted once its end tag has been reached, so other program types are
    // refused. The test stands below the 0x1 part, which is not bound to this type.
    if (!(programType & PROGRAM_TAG_NAME_CLOSE)) {
        refuseProgramType(errors, u"checkStyle()");
        return;
    }
    const StrStoreW *tag = getTagName(errors);
    if (!tag)
        return;
    // An end tag's record holds its name after the '/'.
    const char16_t *name = chars(*tag);
    if (*name == u'/')
        ++name;
    // Takes the nearest earlier node of that name, which at an end tag is the element being
    // closed; its text then goes to the style sheet parser.
    const JXNodeClassW *element = store->findPreviousNodeNamed(name);
    if (!element)
        return;
    StrStoreExW sheet;
    store->getNodeText(sheet, element, 3);
    engine->parseStyleSheet(sheet);
}

int InterpreterW::attributeRecordOf(const StrStoreW &name) const
{
    return attributeRecordOf(chars(name));
}

// Gives -1 when there is no engine or no dissection, the value that callers treat as no such
// attribute.
int InterpreterW::attributeRecordOf(const char16_t *name) const
{
    TagDisArrayW *tags = engine ? engine->tagDissection() : nullptr;
    return tags ? tags->findTagDisByName(name, 1) : -1;
}

ZEL_INTEGER_BUILTIN(processCheckTagUsed);
ZEL_INTEGER_BUILTIN(processCheckTagContents);
ZEL_INTEGER_BUILTIN(processCheckTagAttributes);
ZEL_INTEGER_BUILTIN(processCheckAttributes);
ZEL_INTEGER_BUILTIN(processCheckStyle);
