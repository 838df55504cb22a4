// Numbered programs on where text and elements stand: text outside the
// elements that may hold it (1), block-level elements inside the element
// being closed (2), the children of strict content models (29, 30) and
// block-level elements inside inline elements over the whole document (35).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/SingleMsgStoreW.h"
#include "engine/model/StructureStoreW.h"
#include "platform/NumberText.h"
#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The lists from here to kSmil go to the checkRange test, which gets a bare pointer and no length,
// so the closing null has to stay. The word lists further down end with an empty text instead, as
// inWordList takes them; the two kinds cannot be exchanged.
const char16_t *const kRuby[] = {u"ruby", u"rb", u"rp", u"rt", nullptr};
// The first name of each row is also the list name shown in the TextInList warning.
const char16_t *const kLists[][3] = {
    {u"ul", u"li", nullptr}, {u"ol", u"li", nullptr}, {u"menu", u"li", nullptr}, {u"dir", u"li", nullptr}};
const char16_t *const kDefinitionList[] = {u"dl", u"dt", u"dd", nullptr};
const char16_t *const kTable[] = {u"table", u"td", u"th", u"caption", nullptr};
const char16_t *const kHead[] = {u"head", u"title", nullptr};
const char16_t *const kHtml[] = {u"html", u"body", u"head", u"noframes", nullptr};
// Used only for the strict XHTML document types, and without message, since textPlacement files
// its own error for it.
const char16_t *const kBodyBlocks[] = {u"body",     u"p",   u"table",  u"ul",      u"ol",       u"h1",
                                       u"h2",       u"h3",  u"h4",     u"h5",      u"h6",       u"pre",
                                       u"dir",      u"menu", u"form",  u"dl",      u"div",      u"center",
                                       u"address",  u"fieldset", u"noframes", u"multicol", u"marquee", u"ins",
                                       u"del",      nullptr};
const char16_t *const kSelect[] = {u"select", u"option", nullptr};
const char16_t *const kWmlTable[] = {u"table", u"td", nullptr};
const char16_t *const kWml[] = {u"wml", u"p", u"pre", nullptr};
const char16_t *const kSmil[] = {u"smil", u"layout", nullptr};

// Compared with the name of every start tag an element holds: their lengths
// are known without counting them.
constexpr std::u16string_view kBlockInCurrent[] = {
    u"address", u"blockquote", u"center", u"dir", u"div",  u"dl",  u"fieldset", u"form",
    u"h1",      u"h2",         u"h3",     u"h4",  u"h5",   u"h6",  u"isindex",  u"menu",
    u"noframes", u"noscript",  u"ol",     u"p",   u"pre",  u"table", u"ul"};

// The children program 29 accepts. Names are in lower case, which matters for the XHTML types,
// where the comparison heeds case.
const char16_t *const kInlineChildren[] = {
    u"ins",   u"del",    u"a",      u"span",     u"bdo",    u"tt",     u"i",      u"b",     u"big",    u"small",
    u"em",    u"strong", u"dfn",    u"code",     u"q",      u"samp",   u"kbd",    u"var",   u"cite",   u"abbr",
    u"acronym", u"sub",  u"sup",    u"label",    u"map",    u"button", u"select", u"textarea", u"br", u"img",
    u"input", u"object", u"script", u"basefont", u"font",   u"s",      u"strike", u"u",     u"applet", u"iframe",
    u""};

const char16_t *const kBlockChildren[] = {
    u"p",  u"dl", u"div", u"noscript", u"blockquote", u"form",   u"hr",  u"table",   u"fieldset", u"address", u"h1",
    u"h2", u"h3", u"h4",  u"h5",       u"h6",         u"ul",     u"ol",  u"pre",     u"center",   u"dir",
    u"isindex", u"menu", u"noframes", u""};

// Strict HTML 4.01 and XHTML 1.0 let these stand among the blocks of any
// element whose content is blocks.
const char16_t *const kAllowedAmongBlocks[] = {u"script", u"ins", u"del", u""};

// Elements that blocksInInlineElements keeps on its stack of open inline elements. A name added
// here makes each kBlockElements descendant of such an element a warning.
const char16_t *const kInlineContainers[] = {
    u"b",    u"strong", u"i",     u"span",   u"a",     u"font",   u"tt",       u"big",  u"small", u"em",
    u"dfn",  u"code",   u"samp",  u"kbd",    u"var",   u"cite",   u"abbr",     u"acronym", u"q",  u"sub",
    u"sup",  u"bdo",    u"select", u"textarea", u"label", u"s",   u"strike",   u"u",    u"ruby",  u"rt",
    u"rp",   u"mark",   u"meter", u"output", u"progress", u"time", u""};

// Elements reported when they stand at any depth inside one of kInlineContainers. Parts of lists
// and tables (li, dt, dd, tr, td) are listed as well as whole blocks.
const char16_t *const kBlockElements[] = {
    u"p",      u"ul",     u"ol",    u"table",    u"address", u"blockquote", u"center", u"dd",      u"dir",
    u"div",    u"dl",     u"dt",    u"fieldset", u"form",    u"frameset",   u"h1",     u"h2",      u"h3",
    u"h4",     u"h5",     u"h6",    u"hr",       u"isindex", u"li",         u"menu",   u"noframes", u"noscript",
    u"pre",    u"tbody",  u"td",    u"tfoot",    u"th",      u"thead",      u"tr",     u"article", u"aside",
    u"footer", u"header", u"hgroup", u"nav",     u"section", u""};

// The checkRange test of a container and its children; with message it
// files its own error when it answers 1.
int range(ProgramRun &run, const char16_t *const *names, bool message)
{
    return run.in.checkRangeRP(run.errors, message ? 1 : 0, 0, names, run.in.constantNameMemos(names));
}

// Runs the tests in order with message until one answers; true when one did.
bool firstRange(ProgramRun &run, std::initializer_list<const char16_t *const *> tests)
{
    // Any answer other than 0 ends the run, not only the 1 that files a message, so one piece of
    // text is never reported by two of these tests. A test that answers 0 but leaves an error ends
    // it as well.
    for (const char16_t *const *names : tests)
        if (range(run, names, true) != 0 || run.errors.hasError())
            return true;
    return false;
}

// A body begun inside a head that was left without its end tag has ended
// that head: the body's text is not the head's.
bool headEndedByBody(ProgramRun &run)
{
    static const char16_t *const kBodyAndHead[] = {u"body", u"head", nullptr};
    StructureStoreW *store = run.structure();
    if (!store)
        return false;
    // The memos run parallel to the names: memos[0] belongs to body and memos[1] to head.
    // Components are numbered in document order, so the greater number is the tag opened later.
    StructureTagRangeMemo *memos = run.in.constantNameMemos(kBodyAndHead);
    return store->getOpenTagComponent(kBodyAndHead[0], memos[0], 1)
           > store->getOpenTagComponent(kBodyAndHead[1], memos[1], 1);
}

// Which strict content model programs 29 and 30 apply: 0 none, 1 names
// compared with case, 2 ignoring case.
int strictModel(int flags)
{
    // XHTML 1.1 needs no strict flag because it has no transitional form. HTML 4 names may be
    // written in either case, while XHTML, being XML, has lower-case names only; hence the two
    // answers.
    if (flags & DOCTYPE_XHTML11)
        return 1;
    if ((flags & DOCTYPE_HTML4) && (flags & DOCTYPE_STRICT))
        return 2;
    if ((flags & DOCTYPE_XHTML10) && (flags & DOCTYPE_STRICT))
        return 1;
    return 0;
}

// Direct children only, in document order; nodes of other kinds and empty slots are left out. The
// pointers are borrowed from the tree, so the vector must not outlive it.
std::vector<const JXNodeClassW *> childElements(const JXNodeClassW &element)
{
    std::vector<const JXNodeClassW *> children;
    for (unsigned i = 0; i < element.childCount(); ++i)
        if (const JXNodeClassW *child = element.childAt(i); child && child->getKind() == JXNodeClassW::KindElement)
            children.push_back(child);
    return children;
}

}

// Program 1. The document type number picks a group of container tests, and within the group the
// first test that answers decides, so the order runs from the narrow containers (ruby, lists,
// tables) to body and html. Returns -1 only when the document type cannot be read, otherwise 0,
// whether or not a message was filed.
int numbered_programs::textPlacement(ProgramRun &run)
{
    int32_t kind = 0;
    if (!run.in.getSymbols().getSymbolValueInt(&kind, u"documenttype", 0))
        return -1;
    const int flags = run.docTypeFlags();
    switch (kind) {
    case 0:
    case 4: {
        // HTML5 documents skip the ruby test and go straight on to the lists.
        if (!(flags & DOCTYPE_HTML5) && (range(run, kRuby, true) != 0 || run.errors.hasError()))
            return 0;
        // The list tests run without message because the warning is worded here with the list's
        // own name. Answer 0 moves on to the next list, 1 files the warning, and any other answer
        // ends the program silently.
        for (const auto &list : kLists) {
            const int answer = range(run, list, false);
            if (run.errors.hasError())
                return 0;
            if (answer == 0)
                continue;
            if (answer == 1)
                run.fileIntoStore(MSGTYPE_WARNING, programText(ProgramText::TextInList, {list[0]}));
            return 0;
        }
        // The order of the operands matters: the head test is not even run once a later body tag
        // has ended the head, as with <head><title>x</title><body>text, where the text would
        // otherwise be charged to head.
        if (firstRange(run, {kDefinitionList, kTable}) || (!headEndedByBody(run) && firstRange(run, {kHead})))
            return 0;
        // XHTML 1.1 and XHTML Basic count as strict by themselves; XHTML 1.0 needs its strict flag
        // too.
        const bool strictXhtml = ((flags & DOCTYPE_XHTML10) && (flags & DOCTYPE_STRICT)) ||
                                 (flags & (DOCTYPE_XHTML11 | DOCTYPE_XHTML_BASIC));
        if (strictXhtml) {
            const int answer = range(run, kBodyBlocks, false);
            if (run.errors.hasError())
                return 0;
            // Answer 1 files the error at the text itself. Larger answers end the program without
            // a message, and what remains falls through to the html test below.
            if (answer == 1) {
                run.fileAtCurrentText(MSG_ERROR, programText(ProgramText::TextInStrictBody));
                return 0;
            }
            if (answer >= 2)
                return 0;
        }
        firstRange(run, {kHtml});
        return 0;
    }
    case 3:
        firstRange(run, {kSelect, kWmlTable, kWml});
        return 0;
    case 1:
        firstRange(run, {kSmil});
        return 0;
    case 5:
        run.fileIntoStore(MSGTYPE_ERROR,
                          u"Cannot have any text outside of any tag in a ZEL Tag Inserter configuration file.");
        return 0;
    default:
        return 0;
    }
}

// Program 2, run when an element is being closed. It first records where each listed block name
// occurs first in the content, then files one warning per name found, so ten paragraphs in one
// element give a single warning.
int numbered_programs::blocksInClosedElement(ProgramRun &run)
{
    InterpreterW &in = run.in;
    StructureStoreW *store = run.structure();
    // A negative index means the closed element has no start tag in the store, so there is no
    // content to look at.
    const int open = run.engine->closedStartTagIndex();
    if (!store || open < 0)
        return 0;
    // The start tags after the element's own are its content: one pass
    // finds the first of each listed name (the tag-used test, asked for the
    // list and then name by name, reads the content once per name).
    constexpr size_t kNames = std::size(kBlockInCurrent);
    // Slot numbers parallel to kBlockInCurrent; -1 stands for not seen yet. The value has to be
    // negative because 0 is a valid component number.
    int first[kNames];
    std::fill(std::begin(first), std::end(first), -1);
    // Counts the names still unseen, which lets the walk stop early once each of them has been
    // found.
    size_t missing = kNames;
    const int count = int(store->getComponentCount());
    for (int i = open + 1; i < count && missing; ++i) {
        if (store->getComponentKind(i, 0) != StructureStoreW::KindStartTag)
            continue;
        const StrStoreW *name = store->getComponentName(i, 0, 0);
        // The longest name in the list, "blockquote", has 10 letters, so a longer one cannot
        // match. Raise this number if a longer name is added.
        if (!name || !name->getString() || name->getStringLength() > 10)
            continue;
        const std::u16string_view own(name->getString(), name->getStringLength());
        // The lengths are compared before the letters, which rejects most names cheaply. A name
        // already found is passed over, keeping its first place.
        for (size_t k = 0; k < kNames; ++k)
            if (first[k] < 0 && own.size() == kBlockInCurrent[k].size() && sameNoCase(own, kBlockInCurrent[k])) {
                first[k] = i;
                --missing;
                break;
            }
    }
    SymbolValueStoreW &symbols = in.getSymbols();
    SpecificLocationW start;
    store->getLocationOfSlot(start, open, 0, 0, 0, 0);
    const std::u16string element = run.tagName();
    // Warnings come in the order of the list, not of the document: for content <p> then <div>, the
    // div is reported first. An error raised while filing one stops the rest.
    for (size_t k = 0; k < kNames && !run.errors.hasError(); ++k) {
        if (first[k] < 0)
            continue;
        // The message shows the name as the document spells it; the spelling of the list is only
        // the fallback.
        const StrStoreW *name = store->getComponentName(first[k], 0, 0);
        const std::u16string found = name && name->getString()
                                         ? std::u16string(name->getString(), name->getStringLength())
                                         : std::u16string(kBlockInCurrent[k]);
        // What the tag-used test leaves for the configuration's programs.
        symbols.addSymbolValueEx(u"checktagusedopenlinenum", int32_t(start.line), 0, 0);
        symbols.addSymbolValueEx(u"checktagusedtagname", found.c_str(), 0, 0);
        symbols.addSymbolValueEx(u"checktagusedtagnameid", int32_t(first[k]), 0, 0);
        // The short warning of the helper, in our words.
        SpecificLocationW at;
        store->getLocationOfSlot(at, first[k], 0, 0, 0, 0);
        // The warning is placed at the inner block. The line of the outer start tag is mentioned
        // only when it is known, that is, above 0.
        run.fileAtLocation(MSG_WARNING, at,
                           start.line > 0 ? programText(ProgramText::BlockInElementAtLine,
                                                        {found, element, decimalText(start.line)})
                                          : programText(ProgramText::BlockInElement, {found, element}));
    }
    return 0;
}

// Program 29: each direct child of the closed element must be in kInlineChildren, and each one
// that is not gets its own error. Deeper descendants are not looked at here.
int numbered_programs::strictInlineChildren(ProgramRun &run)
{
    const int model = strictModel(run.docTypeFlags());
    // The element is asked for only when a strict model applies, so the one null test covers both
    // a document without such a model and a missing element.
    const JXNodeClassW *element = model ? run.closedElement() : nullptr;
    if (!element)
        return 0;
    const std::u16string parent = nodeNameText(*element);
    for (const JXNodeClassW *child : childElements(*element)) {
        const std::u16string name = nodeNameText(*child);
        // With model 1 a child written <B> is an error, because the list holds "b"; with model 2
        // it is accepted.
        if (!inWordList(name, kInlineChildren, model == 1))
            run.fileAtElement(MSG_ERROR, *child, programText(ProgramText::NotInline, {name, parent}));
    }
    return 0;
}

// Program 30: the counterpart of strictInlineChildren for block content, with one more rule, that
// at least one child must be acceptable. An element holding just a <span> gets two errors,
// NotBlock at the span and NoBlock at the element; one with no child elements gets only NoBlock.
int numbered_programs::strictBlockChildren(ProgramRun &run)
{
    const int model = strictModel(run.docTypeFlags());
    const JXNodeClassW *element = model ? run.closedElement() : nullptr;
    if (!element)
        return 0;
    const bool caseSensitive = model == 1;
    const std::u16string parent = nodeNameText(*element);
    // A map may hold area elements besides blocks, so area is accepted for this parent alone.
    const bool map = nodeNameIs(*element, u"map");
    bool anyAllowed = false;
    for (const JXNodeClassW *child : childElements(*element)) {
        const std::u16string name = nodeNameText(*child);
        const bool allowed = inWordList(name, kBlockChildren, caseSensitive) ||
                             inWordList(name, kAllowedAmongBlocks, caseSensitive) ||
                             (map && (caseSensitive ? name == u"area" : nodeNameIs(*child, u"area")));
        if (allowed)
            anyAllowed = true;
        else
            run.fileAtElement(MSG_ERROR, *child, programText(ProgramText::NotBlock, {name, parent}));
    }
    if (!anyAllowed)
        run.fileAtElement(MSG_ERROR, *element, programText(ProgramText::NoBlock, {parent}));
    return 0;
}

// Program 35. The tree is walked with an explicit stack instead of recursion, so deep nesting uses
// heap memory rather than the call stack.
int numbered_programs::blocksInInlineElements(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    if (!store || run.messageLimitReached())
        return 0;
    // One walk in document order with the inline elements open around the
    // current node: a block is reported once for each of them, outermost
    // first, as a search inside every inline element would find it.
    struct Frame {
        const JXNodeClassW *node;
        // Index of the child to visit next, so that the walk resumes at the right sibling when it
        // comes back to this node.
        unsigned next;
        // Remembers that entering this node pushed it onto inlines, so leaving it pops exactly
        // that entry.
        bool isInline;
    };
    std::vector<Frame> path{{&store->getRootNode(), 0, false}};
    // The open inline elements on the current path, outermost first. Pushes and pops must stay
    // paired with those of path.
    std::vector<const JXNodeClassW *> inlines;
    while (!path.empty()) {
        // This reference points into the vector and is invalid after the push_back at the end of
        // the loop; nothing may use top after that.
        Frame &top = path.back();
        if (top.next >= top.node->childCount()) {
            if (top.isInline)
                inlines.pop_back();
            path.pop_back();
            continue;
        }
        const JXNodeClassW *child = top.node->childAt(top.next++);
        if (!child || child->getKind() != JXNodeClassW::KindElement)
            continue;
        const std::u16string name = nodeNameText(*child);
        // Tested before the child itself can join inlines, so an element is never reported as
        // standing inside itself.
        if (!inlines.empty() && inWordList(name, kBlockElements, false)) {
            // For <b><i><p> the paragraph gets two warnings, the first naming b and the second i.
            for (const JXNodeClassW *outer : inlines) {
                // Asked again before each message, since the one just filed may have reached the
                // limit; the whole walk then ends.
                if (run.messageLimitReached() || run.errors.hasError())
                    return 0;
                const std::u16string container = nodeNameText(*outer);
                SpecificLocationW start;
                if (const JXNodeStringW *n = outer->getName(); n && n->hasLocationData())
                    n->getLocation(start, 0, 1);
                // A font container gets a different number in the text and a different last
                // argument below; the wording is the same for all.
                const bool font = nodeNameIs(*outer, u"font");
                const std::u16string text =
                    u"[" + decimalText(font ? 30 : 28) + u"] The \"" + name + u"\" tag is contained in a \"" +
                    container + u"\" element (with \"" + container + u"\" start tag in line " +
                    decimalText(start.line) +
                    u"). Although this may appear to work in some browsers, it is not allowed by current HTML and "
                    u"XHTML standards. This may cause problems or unexpected page rendering for more standards "
                    u"compliant browsers. Possible solutions: 1. End the \"" +
                    container + u"\" tag before using the \"" + name +
                    u"\" tag. Depending on the correct usage of the ended element, you may be able to reopen it after "
                    u"using the \"" +
                    name + u"\" element; 2. Eliminate the \"" + name + u"\" element; or 3. Reorder or swap the \"" +
                    name + u"\" and \"" + container + u"\" tags.";
                run.fileAtElement(MSG_WARNING, *child, text, 269, font ? 2003053000 : -1);
            }
        }
        const bool isInline = inWordList(name, kInlineContainers, false);
        if (isInline)
            inlines.push_back(child);
        path.push_back({child, 0, isInline});
    }
    return 0;
}
