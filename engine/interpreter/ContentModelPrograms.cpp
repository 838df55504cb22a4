// Numbered programs on the content models of HTML5 elements, each run by the
// close program of its element over the element just closed: what a picture
// holds (81), the options a select has selected and its placeholder (84),
// the controls a label labels (85). They read the attributes the start
// tags recorded in the document's structure.
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/ProgramTexts.h"
#include "util/JXNodeClassW.h"

#include <string_view>
#include <vector>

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

namespace {

bool isOption(const JXNodeClassW &node)
{
    return node.isElement() && nodeNameIs(node, u"option");
}

// The select's options in document order, those of its groups (and of the
// div elements a customizable select may hold) included.
void collectOptions(const JXNodeClassW &parent, std::vector<const JXNodeClassW *> &options, int depth)
{
    for (unsigned i = 0; i < parent.childCount(); ++i) {
        const JXNodeClassW &child = *parent.childAt(i);
        if (isOption(child))
            options.push_back(&child);
        else if (child.isElement() && depth < 8 && (nodeNameIs(child, u"optgroup") || nodeNameIs(child, u"div")))
            collectOptions(child, options, depth + 1);
    }
}

bool hasNoText(const JXNodeClassW &option)
{
    StrStoreExW text;
    option.GetTextContent(text, 1);
    return !hasNonSpace(std::u16string_view(text.getString() ? text.getString() : u"", text.getStringLength()));
}

// A display size above 1: the size attribute as a number.
bool showsSeveral(const JXNodeClassW &select)
{
    const char16_t *size = select.GetAttribute(u"size", kAttributeIgnoringCase);
    if (!size)
        return false;
    long value = 0;
    for (const char16_t *c = size; *c >= u'0' && *c <= u'9' && value < 1000; ++c)
        value = value * 10 + (*c - u'0');
    return value > 1;
}

}

// Without multiple a select has at most one option selected; required,
// without multiple and showing one option it needs a placeholder: a first
// option of its own (not in a group) with an empty value or no text.
int numbered_programs::selectOptions(ProgramRun &run)
{
    const JXNodeClassW *select = run.closedElement();
    if (!select || !nodeNameIs(*select, u"select"))
        return 0;
    std::vector<const JXNodeClassW *> options;
    collectOptions(*select, options, 0);
    const bool multiple = hasAttribute(*select, u"multiple");
    if (!multiple) {
        int selected = 0;
        for (const JXNodeClassW *option : options)
            if (hasAttribute(*option, u"selected") && ++selected == 2)
                run.fileAtElement(MSG_ERROR, *option, programText(ProgramText::SecondSelectedOption));
    }
    if (multiple || !hasAttribute(*select, u"required") || showsSeveral(*select))
        return 0;
    const JXNodeClassW *first = options.empty() ? nullptr : options.front();
    bool placeholder = first && first->getParent() == select;
    if (placeholder) {
        const char16_t *value = first->GetAttribute(u"value", kAttributeIgnoringCase);
        placeholder = value ? *value == 0 : hasNoText(*first);
    }
    if (!placeholder)
        run.fileAtElement(MSG_ERROR, first ? *first : *select, programText(ProgramText::NoPlaceholderOption));
    return 0;
}

namespace {

bool isLabelable(const JXNodeClassW &node)
{
    if (!node.isElement())
        return false;
    if (nodeNameIs(node, u"input")) {
        const char16_t *type = node.GetAttribute(u"type", kAttributeIgnoringCase);
        return !type || !sameNoCase(trimmedText(type), u"hidden");
    }
    for (const char16_t *name : {u"button", u"meter", u"output", u"progress", u"select", u"textarea"})
        if (nodeNameIs(node, name))
            return true;
    return false;
}

void collectLabelable(const JXNodeClassW &parent, std::vector<const JXNodeClassW *> &controls, int depth)
{
    for (unsigned i = 0; i < parent.childCount() && depth < 64; ++i) {
        const JXNodeClassW &child = *parent.childAt(i);
        if (isLabelable(child))
            controls.push_back(&child);
        if (child.isElement())
            collectLabelable(child, controls, depth + 1);
    }
}

}

// A label labels one control: it holds no more than one, and with a for
// attribute the one it holds is the control for names.
int numbered_programs::labelControls(ProgramRun &run)
{
    const JXNodeClassW *label = run.closedElement();
    if (!label || !nodeNameIs(*label, u"label"))
        return 0;
    std::vector<const JXNodeClassW *> controls;
    collectLabelable(*label, controls, 0);
    if (controls.size() > 1)
        run.fileAtElement(MSG_ERROR, *controls[1], programText(ProgramText::SecondLabeledControl));
    const char16_t *target = label->GetAttribute(u"for", kAttributeIgnoringCase);
    if (!target || controls.empty())
        return 0;
    const char16_t *id = controls.front()->GetAttribute(u"id", kAttributeIgnoringCase);
    if (!id || std::u16string_view(id) != std::u16string_view(target))
        run.fileAtElement(MSG_ERROR, *controls.front(),
                          programText(ProgramText::LabelForOtherControl, {target, nodeNameText(*controls.front())}));
    return 0;
}
