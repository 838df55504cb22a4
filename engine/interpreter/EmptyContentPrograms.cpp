// Numbered programs on what elements contain: an element closed without
// content (23), end tags of void elements (36), elements without text over
// the whole document (38) and content that begins or ends with white space
// (42).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <vector>

namespace {

// Elements whose end tags voidEndTag reports. The empty text marks the end of the list, so a new
// name goes before it.
const char16_t *const kVoidElements[] = {u"area",  u"base",   u"basefont", u"br",      u"col",    u"frame",
                                         u"hr",    u"img",    u"input",    u"isindex", u"link",   u"meta",
                                         u"param", u"command", u"itemref", u"keygen",  u"source", u"embed",
                                         u"track", u"wbr",    u""};

// Elements that elementsWithoutText expects to hold text. The link element "a" is not among them,
// since emptyClosedElement has a rule of its own for it. A name added here gets the general
// message of kEmptyElementId unless the filing loop has a branch for it.
const char16_t *const kTextBearing[] = {
    u"p",   u"tt",     u"i",      u"b",       u"u",        u"s",     u"strike", u"big",   u"small",  u"em",
    u"strong", u"dfn", u"code",   u"samp",    u"kbd",      u"var",   u"cite",   u"abbr",  u"acronym", u"span",
    u"sub", u"sup",    u"font",   u"q",       u"label",    u"blink", u"marquee", u"h1",   u"h2",     u"h3",
    u"h4",  u"h5",     u"h6",     u"legend",  u"ins",      u"del",   u"pre",    u"rt",    u"rp",     u"mark",
    u"meter", u"output", u"progress", u"time", u""};
// Searched in place of kTextBearing when neither the general id nor the heading id is active.
const char16_t *const kParagraphOnly[] = {u"p", u""};
const char16_t *const kHeadings[] = {u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u""};

// Message ids of elementsWithoutText, one for each wording. This one also covers every name of
// kTextBearing that is not a paragraph, a heading or a span.
constexpr int kEmptyElementId = 2006050400;
constexpr int kEmptyParagraphId = 2006050401;
constexpr int kEmptyHeadingId = 2006050402;
constexpr int kEmptySpanId = 2009050400;

// What an empty link may still hold to be seen.
const char16_t *const kVisibleInLink[] = {u"img", u"object", u"svg", u""};

// An element is never blank here, even an empty one, so edgeChildIs stops at it instead of going
// on to the text behind it.
bool blankText(const JXNodeClassW &node)
{
    return node.getKind() != JXNodeClassW::KindElement && !node.HasContent(1);
}

// Whether the first (last) node inside the element, looking through nested
// first (last) children and past blank text, is an element of the name.
bool edgeChildIs(const JXNodeClassW &element, const char16_t *name, bool first)
{
    // Each turn goes down one level, without recursion. Take a link that holds a "b", which in
    // turn holds a blank and an "img": with first set, the first turn settles on "b", the second
    // skips the blank and finds "img", so the answer is true. If the link began with a word, the
    // first turn would meet that text and answer false.
    for (const JXNodeClassW *n = &element; n;) {
        const JXNodeClassW *edge = nullptr;
        const unsigned count = n->childCount();
        for (unsigned i = 0; i < count && !edge; ++i) {
            // Counts from the far end when the last child is wanted: of three children, i = 0
            // gives child 2. A null child is passed over like blank text.
            const JXNodeClassW *child = n->childAt(first ? i : count - 1 - i);
            if (child && !blankText(*child))
                edge = child;
        }
        // Nothing but blanks at this level, or real text at the edge: in both cases no element of
        // the name can stand there.
        if (!edge || edge->getKind() != JXNodeClassW::KindElement)
            return false;
        if (nodeNameIs(*edge, name))
            return true;
        n = edge;
    }
    return false;
}

}

// Works on the text between the tags first and needs the structure only for the place of the
// warning, except for links, which are judged by their node. Like the other programs here it
// returns 0 on every path; findings and errors travel through run.
int numbered_programs::emptyClosedElement(ProgramRun &run)
{
    StrStoreW content;
    run.in.getValueString(run.errors, content, 33);
    // White space alone still counts as empty. After a read error content can't be relied on, so
    // nothing is reported.
    if (run.errors.hasError() || hasNonSpace(textView(content)))
        return 0;
    const std::u16string name = run.tagName();
    if (run.errors.hasError())
        return 0;
    // Filed at the element's start tag where the structure holds it: a
    // warning without a place is hard to find among many links.
    const JXNodeClassW *element = run.closedElement();
    // Every element but a link is reported on its text alone, whether or not the structure has a
    // node for it.
    if (compareIgnoreCaseCountedW(name.data(), name.size(), u"a", 1) != 0) {
        // The node is used as the place only if its name agrees with the tag just closed;
        // otherwise the warning would point at some other element. With null the warning is still
        // filed, just not at an element.
        run.fileAtElementIfAny(MSG_WARNING, element && nodeNameIs(*element, name) ? element : nullptr,
                               programText(ProgramText::ElementEmpty, {name}));
        return 0;
    }
    // A link is reported only if its node is known and has an href, so a bare named anchor passes.
    // The node is asked again because the text between the tags can be blank while an image inside
    // makes the link visible.
    if (element && element->FindAttribute(u"href", 1 | 2) && !element->HasContentOrElement(kVisibleInLink))
        run.fileAtElement(MSG_WARNING, *element, programText(ProgramText::LinkEmpty, {name}));
    return 0;
}

// Reports the end tag of an element that takes no content, with advice that depends on the
// document type.
int numbered_programs::voidEndTag(ProgramRun &run)
{
    const int flags = run.in.getValueInt(run.errors, 22);
    // One of the three flags is enough to go on; a document whose doctype has not been seen is
    // therefore checked too.
    if (!(flags & (DOCTYPE_XHTML | DOCTYPE_NAMES_HTML | DOCTYPE_NOT_SEEN)))
        return 0;
    const std::u16string name = run.tagName();
    if (run.errors.hasError() || !inWordList(name, kVoidElements, true))
        return 0;
    // Chooses both the advice and the message id. Without this flag, as may be the case when no
    // doctype was seen, the text recommends the minimized form; for "br" it shows the start tag
    // with a space and a slash before its closing bracket.
    const bool html = flags & DOCTYPE_HTML_NOT_XHTML;
    std::u16string text = u"For better backward compatibility, empty HTML elements like \"" + name +
                          u"\" should not have end tags. ";
    if (html)
        text += u"Because this is an HTML and not an XHTML document, this end tag should be removed.";
    else
        text += u"For better compatibility and standards compliance, we recommend that this end tag be removed and "
                u"the minimized tag syntax for empty elements be used instead by adding a space and then a forward "
                u"slash (\"/\") to the end of the start tag (<" +
                name + u" />, or, if there are attributes, <" + name + u" ...attributes... />).";
    // The two wordings have separate ids, so the choice here must stay in step with the text built
    // above.
    run.fileAtCurrentText(MSG_WARNING, text, 1, html ? 2006042500 : 2005042700);
    return 0;
}

// Finds the elements without text in one walk over the whole structure, then files them in a
// second pass. The work grows with the size of the document and not with the depth of its nesting,
// since no subtree is read twice.
int numbered_programs::elementsWithoutText(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    InterpreterEngine &engine = *run.engine;
    if (!store || run.messageLimitReached())
        return 0;
    // Asked before the walk, so that a document is not walked at all when none of these three ids
    // is active.
    const bool anyElement = engine.messageIdActive(kEmptyElementId);
    const bool heading = engine.messageIdActive(kEmptyHeadingId);
    if (!anyElement && !heading && !engine.messageIdActive(kEmptyParagraphId))
        return 0;
    // The heading id alone also selects the long list; the branches of the filing loop then sort
    // the findings by name.
    const char16_t *const *searched = anyElement || heading ? kTextBearing : kParagraphOnly;

    // Whether an element holds text is known when its subtree has been
    // walked, so one walk answers it for every element; the findings are
    // then filed in document order.
    struct Frame {
        // One open element on the way from the root to the current node. The field next is the
        // child to look at on return to this frame, and hasText gathers what the children seen so
        // far have shown.
        const JXNodeClassW *node;
        unsigned next;
        bool hasText;
        size_t order;
    };
    struct Finding {
        // The order is the number the element got when the walk entered it, which is its position
        // in the document.
        size_t order;
        const JXNodeClassW *element;
    };
    std::vector<Finding> findings;
    size_t order = 0;
    // An explicit stack, so that deeply nested input cannot exhaust the call stack. The root takes
    // number 0.
    std::vector<Frame> path{{&store->getRootNode(), 0, false, order++}};
    while (!path.empty()) {
        Frame &top = path.back();
        if (top.next < top.node->childCount()) {
            // The index moves on before the child is examined, so a null child is skipped once and
            // cannot hold the loop in place.
            const JXNodeClassW *child = top.node->childAt(top.next++);
            if (!child)
                continue;
            if (child->getKind() != JXNodeClassW::KindElement) {
                // One text with content is enough; once hasText is true it never goes back to
                // false.
                top.hasText = top.hasText || child->HasContent(1);
                continue;
            }
            // An element flagged as holding server-side text starts out as having text, since what
            // it will show is not in the source. The push may move the frames in memory and leave
            // top dangling, so top must not be touched between here and the next turn.
            path.push_back({child, 0, (child->getTextFlags() & JXNodeClassW::TextServerSide) != 0, order++});
            continue;
        }
        // A copy, because pop_back ends the life of the frame that top refers to.
        const Frame done = top;
        path.pop_back();
        // Text anywhere below counts for every ancestor: a word inside "b" inside "p" clears both.
        if (!path.empty())
            path.back().hasText = path.back().hasText || done.hasText;
        if (!done.hasText && inWordList(nodeNameText(*done.node), searched, false))
            findings.push_back({done.order, done.node});
    }
    // Elements are finished from the inside out, so an empty "b" (order 2) in an empty "p" (order
    // 1) is found first. Sorting by order puts the "p" back in front.
    std::sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) { return a.order < b.order; });

    for (const Finding &f : findings) {
        // Asked again before each finding, since filing the previous one may have reached the
        // limit or raised an error.
        if (run.messageLimitReached() || run.errors.hasError())
            break;
        const JXNodeClassW &element = *f.element;
        const std::u16string name = nodeNameText(element);
        if (nodeNameIs(element, u"p")) {
            // A paragraph is reported only if it has no child nodes at all. One that holds just an
            // image has no text either, but it is not empty, so nothing is said.
            if (element.childCount() == 0)
                run.fileAtElement(MSG_MESSAGE, element,
                                  u"This \"" + name +
                                      u"\" element is empty. Consider removing this element if it is not needed. If "
                                      u"you are wanting to add additional margin space between elements, consider "
                                      u"using the \"margin\" CSS properties like \"margin\", \"margin-top\", and "
                                      u"\"margin-bottom\" instead. Paragraph elements should be used to denote "
                                      u"paragraphs and not for presentational formatting.",
                                  13, kEmptyParagraphId);
        } else if (inWordList(name, kHeadings, false)) {
            // Unlike a paragraph or a span, a heading is reported even if it has children: one
            // with only an image in it still lacks heading text.
            run.fileAtElement(MSG_WARNING, element,
                              u"This \"" + name +
                                  u"\" heading element contains no text. Heading elements are important and should "
                                  u"contain appropriate heading text.",
                              13, kEmptyHeadingId);
        } else if (nodeNameIs(element, u"span")) {
            // The same restraint as for paragraphs: a span around some textless element may be
            // there for that element.
            if (element.childCount() == 0)
                run.fileAtElement(MSG_WARNING, element,
                                  u"This \"" + name +
                                      u"\" element is empty and may be useless. Consider removing this element or "
                                      u"placing text (or something else) in it.",
                                  13, kEmptySpanId);
        } else {
            run.fileAtElement(MSG_WARNING, element,
                              u"This \"" + name +
                                  u"\" element contains no text and may be useless. Consider removing this element "
                                  u"or placing text in it so that it contains text.",
                              13, kEmptyElementId);
        }
    }
    return 0;
}

// Tests the two ends of an element's content separately, so content that is a single space is
// reported twice, once as leading and once as trailing.
int numbered_programs::contentWhiteSpace(ProgramRun &run)
{
    PooledToken content(run.in);
    run.in.getValueString(run.errors, content.text(), 32);
    if (run.errors.hasError())
        return 0;
    const JXNodeClassW *element = run.in.getContentNode();
    PooledToken decoded(run.in);
    // The ends are judged after decoding, so what counts is the character an entity stands for and
    // not its "&" or ";".
    decoded.text() = content.text();
    decoded.text().decodeEntities();
    const StrStoreW &text = decoded.text();
    const unsigned length = text.getStringLength();
    // Needed before the ends are read: length is unsigned, and length - 1 would wrap round for an
    // empty text.
    if (!length)
        return 0;
    const std::u16string name = run.tagName();
    if (run.errors.hasError())
        return 0;
    const bool link = compareIgnoreCaseCountedW(name.data(), name.size(), u"a", 1) == 0;
    bool leading = isSpaceW(text.getString()[0]);
    bool trailing = isSpaceW(text.getString()[length - 1]);
    // Only links get this exception, and only with a node to look into. Each end is tested by
    // itself: with an image first and words last, a trailing space is still reported.
    if (link && element) {
        // A space beside an image in a link is no underlined blank.
        if (leading && edgeChildIs(*element, u"img", true))
            leading = false;
        if (trailing && edgeChildIs(*element, u"img", false))
            trailing = false;
    }
    // The same finding is a warning in a link and a mere message elsewhere, with a different text
    // for each.
    if (leading)
        run.fileAtElementIfAny(link ? MSG_WARNING : MSG_MESSAGE, element,
                               programText(link ? ProgramText::LinkLeadingSpace : ProgramText::LeadingSpace, {name}),
                               9);
    if (trailing)
        run.fileAtElementIfAny(link ? MSG_WARNING : MSG_MESSAGE, element,
                               programText(link ? ProgramText::LinkTrailingSpace : ProgramText::TrailingSpace, {name}),
                               9);
    return 0;
}
