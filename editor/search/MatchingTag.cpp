/*
 * Pairs the tag at the caret with its partner by counting tags of the same name. An end tag is
 * followed backwards to its start tag; a start tag first finds its own ">" and is then followed
 * forwards. Each stage has a scanner of its own, placed from the results of the one before. Tags
 * with other names are ignored, so their nesting has no effect. The message is set on every
 * return, the line and column only when a match is found.
 */
#include "editor/search/MatchingTag.h"

#include "editor/edit/CountText.h"
#include "platform/TextCase.h"

#include <algorithm>
#include <string>

namespace {

bool sameName(const std::u16string &a, const std::u16string &b)
{
    return compareIgnoreCaseCountedW(a.data(), a.size(), b.data(), b.size()) == 0;
}

// " - skipped 2 contained "div" elements" when the walk went deeper.
std::u16string skipped(int depth, const std::u16string &name)
{
    if (depth <= 0)
        return {};
    const std::u16string element = CountedText(depth, u"element");
    // The element text loses its leading number so that the name can stand between the two: "2
    // elements" gives up "2" and leaves " elements".
    return u" - skipped " + DecimalText(depth) + u" contained \"" + name + u"\"" +
           element.substr(DecimalText(depth).size());
}

}

MatchingTagResult FindMatchingTag(const TagScanLines &lines, int line, int column)
{
    MatchingTagResult result;
    JXFindTagClass atCaret(lines, line, column);
    if (!atCaret.findTagAtCaret(0) || atCaret.tagName().empty()) {
        result.message = u"Can't find tag to search for.";
        return result;
    }
    const std::u16string name = atCaret.tagName();
    int depth = 0;
    int deepest = 0;
    if (atCaret.isEndTag()) {
        JXFindTagClass walk(lines, atCaret.line(), atCaret.tagStartColumn() - 1);
        if (atCaret.tagStartColumn() == 0)
            walk.setPosition(atCaret.line() - 1, 1 << 30);
        while (walk.findPreviousTag()) {
            if (!sameName(walk.tagName(), name))
                continue;
            if (walk.isEndTag()) {
                // In <div><div></div></div>, from the last tag: the inner end tag raises depth to
                // 1, the inner start tag lowers it to 0, and the outer start tag matches.
                deepest = std::max(deepest, ++depth);
            } else if (depth == 0) {
                result.found = true;
                result.line = walk.line();
                result.column = walk.nameStart();
                result.message = u"Found possible matching start tag - <" + name + u">" + skipped(deepest, name) + u".";
                return result;
            } else {
                --depth;
            }
        }
        result.message = u"Can't find matching <" + name + u"> start tag - reached top of document.";
        return result;
    }
    // From the tag's own "<": a caret after its ">" still means this tag.
    JXFindTagClass end(lines, atCaret.line(), atCaret.tagStartColumn());
    if (!end.findTagEnd()) {
        result.message = u"Can't find end of tag to search for - reached end of document.";
        return result;
    }
    // Must be settled before the walk, which would otherwise pair this tag with the end tag of an
    // enclosing element of the same name.
    if (end.isEmptyElementTag()) {
        result.message = u"This tag has no end tag. It is in the form <" + name + u" ... />";
        return result;
    }
    // Starting after the ">" keeps the tag itself out of the count; its line may be below the
    // caret's.
    JXFindTagClass walk(lines, end.line(), end.tagEndColumn() + 1);
    while (walk.findNextTag()) {
        if (!sameName(walk.tagName(), name))
            continue;
        if (!walk.isEndTag()) {
            deepest = std::max(deepest, ++depth);
        } else if (depth == 0) {
            result.found = true;
            result.line = walk.line();
            result.column = walk.nameStart();
            result.message = u"Found possible matching end tag - </" + name + u">" + skipped(deepest, name) + u".";
            return result;
        } else {
            --depth;
            walk.setPosition(walk.line(), walk.nameEnd() + 1);
        }
    }
    result.message = u"Can't find matching </" + name + u"> end tag - reached end of document.";
    return result;
}
