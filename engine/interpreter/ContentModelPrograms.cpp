// Numbered programs on the content models of HTML5 elements, each run by the
// close program of its element over the element just closed: what a picture
// holds (81).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/ProgramTexts.h"
#include "util/JXNodeClassW.h"

#include <string_view>

namespace {

// Attribute lookups on structure nodes: the element's own name left out,
// names compared ignoring case.
constexpr unsigned kAttributeIgnoringCase = 1 | 2;

bool hasAttribute(const JXNodeClassW &element, const char16_t *name)
{
    return element.FindAttribute(name, kAttributeIgnoringCase) != nullptr;
}

bool isScriptSupporting(const JXNodeClassW &node)
{
    return nodeNameIs(node, u"script") || nodeNameIs(node, u"template");
}

// A text child with more than white space in it.
bool isText(const JXNodeClassW &node)
{
    return node.getKind() == JXNodeClassW::KindText && !(node.getTextFlags() & JXNodeClassW::TextMarkup) &&
           node.HasContent(0);
}

}

// Zero or more source elements, then one img, with script and template
// anywhere. A source followed by another source or an img with srcset would
// always be chosen without a media or type attribute.
int numbered_programs::pictureContent(ProgramRun &run)
{
    const JXNodeClassW *picture = run.closedElement();
    if (!picture || !nodeNameIs(*picture, u"picture"))
        return 0;
    const JXNodeClassW *img = nullptr;
    const JXNodeClassW *openSource = nullptr;
    for (unsigned i = 0; i < picture->childCount(); ++i) {
        const JXNodeClassW &child = *picture->childAt(i);
        if (isText(child)) {
            run.fileAtElement(MSG_ERROR, *picture, programText(ProgramText::PictureText));
            continue;
        }
        if (!child.isElement() || isScriptSupporting(child))
            continue;
        const bool source = nodeNameIs(child, u"source");
        const bool image = nodeNameIs(child, u"img");
        if ((source || (image && hasAttribute(child, u"srcset"))) && openSource) {
            run.fileAtElement(MSG_ERROR, *openSource, programText(ProgramText::SourceAlwaysMatches));
            openSource = nullptr;
        }
        if (source) {
            if (img)
                run.fileAtElement(MSG_ERROR, child, programText(ProgramText::SourceAfterImg));
            else if (!hasAttribute(child, u"media") && !hasAttribute(child, u"type"))
                openSource = &child;
        } else if (image) {
            if (img)
                run.fileAtElement(MSG_ERROR, child, programText(ProgramText::SecondImgInPicture));
            img = &child;
        } else {
            run.fileAtElement(MSG_ERROR, child, programText(ProgramText::NotInPicture, {nodeNameText(child)}));
        }
    }
    if (!img)
        run.fileAtElement(MSG_ERROR, *picture, programText(ProgramText::PictureWithoutImg));
    return 0;
}
