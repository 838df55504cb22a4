// Matching value tokens against a CSSCheckNode tree with backtracking, and
// the background position, the one value whose grammar is too branchy for a
// hand-written sequence: the CSS3 tree decides whether a position is valid,
// the CSS 2.1 tree whether it needs CSS3.
#include "engine/css/StyleCheckerW.h"

#include "engine/css/StyleText.h"
#include "util/ExceptionSite.h"

using namespace styletext;

namespace {

using Node = std::unique_ptr<CSSCheckNode>;

// Builds small grammar trees and matches the value tokens of a declaration against them, going
// back where a branch fails. The matcher works one token ahead: valueToken holds the next
// unmatched token, a matching leaf reads the one after it, and a token of length 0 means the end.
// The caller must therefore have read the first token before checkBackgroundPosition is called.
// That method runs the wide tree, then the narrow one from the same start, and leaves the position
// where the wide one ended.
Node keyword(const char16_t *word)
{
    auto node = std::make_unique<CSSCheckNode>(CSSCheckNode::CHECKNODE_KEYWORD);
    node->keyword = word;
    return node;
}

Node leaf(unsigned kind)
{
    return std::make_unique<CSSCheckNode>(kind);
}

Node both(unsigned kind, Node a, Node b)
{
    return std::make_unique<CSSCheckNode>(kind, std::move(a), std::move(b));
}

// Members tried in the order given: a chain of two-member alternatives
// nested in the second child.
template <typename... Rest>
Node anyOf(Node first, Rest... rest)
{
    // The test must be made at compile time: anyOf() without arguments does not exist, so the
    // recursion would not compile for the last member.
    if constexpr (sizeof...(rest) == 0)
        return first;
    else
        return both(CSSCheckNode::CHECKNODE_ALTERNATIVE, std::move(first), anyOf(std::move(rest)...));
}

Node optional(Node node)
{
    // Changes the node itself. With a minimum of 0 matchCheckNode succeeds without moving when the
    // token does not fit.
    node->minCount = 0;
    return node;
}

Node percentage()
{
    return leaf(CSSCheckNode::CHECKNODE_PERCENTAGE);
}

Node length()
{
    return leaf(CSSCheckNode::CHECKNODE_LENGTH);
}

// [ percentage | length | "left" | "center" | "right" ]
// [ percentage | length | "top" | "center" | "bottom" ]?
Node offsetsPair()
{
    return both(CSSCheckNode::CHECKNODE_SEQUENCE,
                anyOf(percentage(), length(), keyword(u"left"), keyword(u"center"), keyword(u"right")),
                optional(anyOf(percentage(), length(), keyword(u"top"), keyword(u"center"), keyword(u"bottom"))));
}

// "center" | [ side | side ] [ percentage | length ]?
Node edgeWithOffset(const char16_t *side1, const char16_t *side2)
{
    // An offset may follow a side but not "center": "right 10px" fits as a whole, while "center
    // 10px" matches here only up to "center".
    return anyOf(keyword(u"center"), both(CSSCheckNode::CHECKNODE_SEQUENCE, anyOf(keyword(side1), keyword(side2)),
                                          optional(anyOf(percentage(), length()))));
}

} // namespace

void StyleCheckerW::buildPositionGrammars()
{
    // offsetsPair wants the horizontal part first, so "top left" fails there and is matched by the
    // second branch, which takes keywords in either order.
    valueGrammarB = both(CSSCheckNode::CHECKNODE_ALTERNATIVE, offsetsPair(),
                         both(CSSCheckNode::CHECKNODE_ONEORBOTH,
                              anyOf(keyword(u"left"), keyword(u"center"), keyword(u"right")),
                              anyOf(keyword(u"top"), keyword(u"center"), keyword(u"bottom"))));
    valueGrammarA = both(CSSCheckNode::CHECKNODE_ALTERNATIVE,
                         both(CSSCheckNode::CHECKNODE_ONEORBOTH, edgeWithOffset(u"left", u"right"),
                              edgeWithOffset(u"top", u"bottom")),
                         offsetsPair());
}

bool StyleCheckerW::matchValueGrammar(StyleObject &d, const CSSCheckNode *root)
{
    if (!matchCheckNode(d, root))
        return false;
    // The matcher has already read the first token it did not match; putting it back leaves it for
    // the caller.
    putBackValueToken(d);
    return true;
}

bool StyleCheckerW::matchCheckNode(StyleObject &d, const CSSCheckNode *node)
{
    if (!node)
        return false;
    const ValueState start = saveValueState(d);
    int count = 0;
    while (node->maxCount < 0 || count < node->maxCount) {
        const uint32_t before = d.value.readPos;
        if (!matchCheckNodeOnce(d, node))
            break;
        ++count;
        // A repetition that read nothing would repeat forever.
        if (d.value.readPos == before && valueToken.getStringLength() == 0)
            break;
    }
    if (count >= node->minCount)
        return true;
    // With no repetition matched there is nothing to undo, because a failed matchCheckNodeOnce
    // leaves the position as it found it.
    if (count > 0)
        restoreValueState(d, start);
    return false;
}

bool StyleCheckerW::matchCheckNodeOnce(StyleObject &d, const CSSCheckNode *node)
{
    const bool atEnd = valueToken.getStringLength() == 0;
    switch (node->kind) {
    case CSSCheckNode::CHECKNODE_LENGTH:
    case CSSCheckNode::CHECKNODE_PERCENTAGE:
    case CSSCheckNode::CHECKNODE_KEYWORD: {
        if (atEnd)
            return false;
        // The probe answers 1 for skipped values too, so a token such as "var(--x)" under modern
        // CSS fits a length or percentage leaf, but not a keyword leaf.
        const bool matched =
            node->kind == CSSCheckNode::CHECKNODE_KEYWORD
                ? equalsNoCase(valueToken.getString(), valueToken.getStringLength(), node->keyword.c_str())
                : checkStyleValue(&d, nullptr,
                                  SVW_PROBE_TOKEN |
                                      (node->kind == CSSCheckNode::CHECKNODE_LENGTH ? SVW_LENGTH : SVW_PERCENT)) == 1;
        if (matched)
            readValueToken(d, 1);
        return matched;
    }
    case CSSCheckNode::CHECKNODE_SEQUENCE: {
        if (!node->first || !node->second)
            return false;
        const ValueState start = saveValueState(d);
        if (!matchCheckNode(d, node->first.get()))
            return false;
        if (matchCheckNode(d, node->second.get()))
            return true;
        // The first part has moved the position; without this a caller would try its next branch
        // from the middle of the value.
        restoreValueState(d, start);
        return false;
    }
    case CSSCheckNode::CHECKNODE_ALTERNATIVE: {
        if (!node->first || !node->second)
            return false;
        const ValueState start = saveValueState(d);
        const bool a = matchCheckNode(d, node->first.get());
        if (a && valueToken.getStringLength() == 0)
            return true;
        const uint32_t endA = d.value.readPos;
        restoreValueState(d, start);
        const bool b = matchCheckNode(d, node->second.get());
        if (b && (!a || valueToken.getStringLength() == 0))
            return true;
        const uint32_t endB = d.value.readPos;
        restoreValueState(d, start);
        if (!a && !b)
            return false;
        // Both trials were undone, so the winner is matched once more to move the position. The
        // first child has matched whenever this line is reached; the second wins only by reading
        // further.
        matchCheckNode(d, (b && endB > endA) ? node->second.get() : node->first.get());
        return true;
    }
    case CSSCheckNode::CHECKNODE_ONEORBOTH: {
        if (!node->first || !node->second)
            return false;
        const CSSCheckNode *first = node->first.get();
        const CSSCheckNode *second = node->second.get();
        const ValueState start = saveValueState(d);
        const bool a = matchCheckNode(d, first);
        if (a && valueToken.getStringLength() == 0)
            return true;
        const uint32_t endA = d.value.readPos;
        restoreValueState(d, start);
        const bool b = matchCheckNode(d, second);
        if (b && valueToken.getStringLength() == 0)
            return true;
        const uint32_t endB = d.value.readPos;
        restoreValueState(d, start);
        if (!a && !b)
            return false;
        const CSSCheckNode *kept = nullptr;
        // Both children fit the same text, so the order decides. For "center left" in the narrow
        // tree each reads "center"; horizontal then vertical leaves "left" unread, vertical then
        // horizontal reads both.
        if (a && b && endA == endB) {
            matchCheckNode(d, first);
            matchCheckNode(d, second);
            if (valueToken.getStringLength() == 0)
                return true;
            const uint32_t endFirstThenSecond = d.value.readPos;
            restoreValueState(d, start);
            matchCheckNode(d, second);
            matchCheckNode(d, first);
            if (valueToken.getStringLength() == 0 || d.value.readPos > endFirstThenSecond)
                return true;
            restoreValueState(d, start);
            kept = first;
        } else {
            kept = (a && (!b || endA > endB)) ? first : second;
        }
        const CSSCheckNode *other = kept == first ? second : first;
        matchCheckNode(d, kept);
        const ValueState afterKept = saveValueState(d);
        if (matchCheckNode(d, other))
            return true;
        // The other child is optional here, so its failure still leaves a match that ends after
        // the kept one.
        restoreValueState(d, afterKept);
        return true;
    }
    default:
        return false;
    }
}

bool StyleCheckerW::checkBackgroundPosition(StyleObject &d)
{
    try {
        if (!valueGrammarA || !valueGrammarB)
            buildPositionGrammars();
        // The tokens are read more than once; each note is filed once.
        struct Matching {
            // The destructor clears matchingPosition on each way out, an exception included.
            StyleCheckerW &c;
            explicit Matching(StyleCheckerW &checker) : c(checker)
            {
                c.matchingPosition = true;
                c.positionNotes.clear();
            }
            ~Matching() { c.matchingPosition = false; }
        } matching(*this);
        const ValueState start = saveValueState(d);
        if (!matchValueGrammar(d, valueGrammarA.get()))
            return false;
        const ValueState css3 = saveValueState(d);
        restoreValueState(d, start);
        // "right 10px bottom 20px" needs CSS3: the wide tree reads it all, the narrow one stops
        // before "bottom", so its readPos is smaller.
        if (!matchValueGrammar(d, valueGrammarB.get()) || d.value.readPos < css3.readPos) {
            d.flags |= 0x100;
            d.css3KeywordSeen = 1;
        }
        // The narrow tree may have stopped earlier or failed; the caller goes on from where the
        // wide one ended.
        restoreValueState(d, css3);
        return true;
    } catch (...) {
        rethrowAtSite(u"20110411103");
    }
}
