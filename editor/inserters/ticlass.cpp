/*
 * Reads an inserter's configuration file into a list of items. LoadInserterConfiguration loads the
 * file as a node tree, finds the root element and gives each "tag" child to readItem, which turns
 * attributes into an item and derives a missing caption or hint. The new list is built aside and
 * replaces the caller's only at the end, so a failed read leaves the old items in place.
 */
#include "editor/inserters/ticlass.h"

#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

#include <string>

namespace {

const char16_t kRoot[] = u"zeltaginserterconfiguration";

const char16_t *attribute(const JXNodeClassW &node, const char16_t *name)
{
    // Bit 0: the element's own name is not one of its attributes.
    return node.GetAttribute(name, 1);
}

std::u16string withoutChars(std::u16string_view text, std::u16string_view dropped)
{
    std::u16string out;
    for (char16_t c : text)
        if (dropped.find(c) == std::u16string_view::npos)
            out += c;
    return out;
}

std::unique_ptr<ticlass> readItem(const JXNodeClassW &tag)
{
    auto item = std::make_unique<ticlass>();
    // A missing attribute counts as 0, which for command means a plain insertion.
    auto number = [&tag](const char16_t *name) {
        const char16_t *value = attribute(tag, name);
        return value ? skipSpaceReadInt(value) : 0;
    };
    item->flags = number(u"flags");
    // Folds one flag into the other so that later code tests a single bit: 0x10 becomes 0x12.
    if (item->flags & InserterKeepCaseToo)
        item->flags |= InserterKeepCase;
    item->command = number(u"command");
    item->image = number(u"image");
    if (const char16_t *text = attribute(tag, u"inserttext"))
        item->insertText.setString(text);
    if (const char16_t *menu = attribute(tag, u"menu"))
        item->menu.setString(menu);
    if (const char16_t *submenu = attribute(tag, u"submenu"))
        item->submenu.emplace(submenu);
    if (const char16_t *shift = attribute(tag, u"shiftprependtext"))
        item->shiftPrependText.emplace(shift);
    const bool separator = item->flags & InserterSeparator;
    // Without a caption the insert text serves, less its control characters, and the hint below
    // also loses the "|". "\t<b>|</b>" gives the caption "<b>|</b>" and the hint "<b></b>".
    if (const char16_t *caption = attribute(tag, u"caption"))
        item->caption.setString(caption);
    else if (separator)
        item->caption.setString(u"-");
    else
        assignText(item->caption, withoutChars(textView(item->insertText), u"\t\r\b"));
    if (const char16_t *hint = attribute(tag, u"hint"))
        item->hint.setString(hint);
    else if (!separator)
        assignText(item->hint, withoutChars(textView(item->caption), u"|"));
    return item;
}

}

int LoadInserterConfiguration(InserterItems &items, const char16_t *path, ErrorStoreW *errors)
{
    if (errors)
        *errors = ErrorStoreW();
    JXNodeClassW document;
    const int read = document.LoadFromFile(path, JXNodeClassW::LoadStartOfText | JXNodeClassW::LoadAsChildren);
    if (read < 0) {
        if (errors && document.errorStore())
            *errors = *document.errorStore();
        return -2;
    }
    const JXNodeClassW *root = document.FindChild(kRoot);
    if (!root) {
        if (errors)
            errors->addError(kInserterRootMissing, (u"can't find \"" + std::u16string(kRoot) + u"\" tag").c_str());
        return -3;
    }
    InserterItems loaded;
    for (unsigned i = 0; i < root->childCount(); ++i) {
        const JXNodeClassW *child = root->childAt(i);
        // Children that are not "tag" elements are skipped without an error.
        const JXNodeStringW *name = child && child->isElement() ? child->getName() : nullptr;
        if (name && name->view() == u"tag")
            loaded.push_back(readItem(*child));
    }
    items = std::move(loaded);
    return 0;
}
