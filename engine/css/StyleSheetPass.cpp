// The end-of-document pass over everything the parser collected: every
// declaration, every rule set's selectors (once), the rules between the
// properties of one rule set, and finally the property-support report.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"

#include "engine/css/StyleMessageTexts.h"

#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

#include <string>
#include <unordered_map>

namespace {

// Longhand lists of the shorthand rules that have no named list of their
// own (null-terminated).
const char16_t *const kListStyleLonghands[] = {u"list-style-image", u"list-style-position", u"list-style-type",
                                               nullptr};
const char16_t *const kMarginLonghands[] = {u"margin-bottom", u"margin-left", u"margin-right", u"margin-top",
                                            nullptr};
const char16_t *const kPaddingLonghands[] = {u"padding-bottom", u"padding-left", u"padding-right", u"padding-top",
                                             nullptr};

struct SideRule {
    const char16_t *shorthand;
    const char16_t *const *longhands;
    int message;
    const char16_t *secondText;
};

const SideRule kBorderRules[] = {
    {u"border", borderProperties, 123, nullptr},
    {u"border-bottom", borderBottomProperties, 124, u"bottom"},
    {u"border-left", borderLeftProperties, 124, u"left"},
    {u"border-right", borderRightProperties, 124, u"right"},
    {u"border-top", borderTopProperties, 124, u"top"},
};

bool inList(const char16_t *const *list, const std::u16string &name)
{
    for (; *list; ++list)
        if (compareIgnoreCaseW(*list, name.c_str()) == 0)
            return true;
    return false;
}

// The first declaration of each property of one rule set, by folded name.
class RuleSetIndex {
public:
    explicit RuleSetIndex(const StyleSelectorGroup &group) : group_(group)
    {
        for (unsigned i = 0; i < group.declarations.getCount(); ++i)
            first_.emplace(lowerCopyW(textView(group.declaration(i)->property)), int(i));
    }
    // The index of the property's first declaration, or -1.
    int find(const char16_t *name) const
    {
        auto found = first_.find(lowerCopyW(name));
        return found == first_.end() ? -1 : found->second;
    }
    StyleObject *declaration(const char16_t *name) const
    {
        const int at = find(name);
        return at < 0 ? nullptr : group_.declaration(unsigned(at));
    }

private:
    const StyleSelectorGroup &group_;
    std::unordered_map<std::u16string, int> first_;
};

} // namespace

int StyleCheckerW::checkStyleSheet()
{
    try {
        if (!declarationList)
            return -1;
        for (unsigned i = 0; i < declarationList->getCount() && !limitReached(); ++i) {
            auto *declaration = static_cast<StyleObject *>(declarationList->getPointer(i));
            if (declaration->ruleSet)
                checkRuleSetSelectors(declaration->ruleSet);
            if (checkDeclaration(declaration) < 0)
                return -2;
        }
        const unsigned ruleSets = ruleSetList ? ruleSetList->getCount() : 0;
        for (unsigned i = 0; i < ruleSets && !limitReached(); ++i)
            checkRuleSetSelectors(static_cast<StyleSelectorGroup *>(ruleSetList->getPointer(i)));
        for (unsigned i = 0; i < ruleSets && !limitReached(); ++i)
            if (checkRuleSetProperties(static_cast<StyleSelectorGroup *>(ruleSetList->getPointer(i))) < 0)
                return -4;
        if (!limitReached())
            reportPropertySupport();
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041193");
    }
}

int StyleCheckerW::runStyleSheetPass()
{
    // A failure must not cost the document the result of everything checked
    // before: it becomes one error with its text.
    std::u16string failure;
    try {
        return checkStyleSheet();
    } catch (const Exception &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = utf8ToUtf16(e.what());
    } catch (...) {
        failure = u"unknown exception";
    }
    try {
        note(u"sheetpassfailed", CSS_NOTE_ERROR, nullptr, failure.c_str());
    } catch (...) {
    }
    return -3;
}

void StyleCheckerW::checkRuleSetSelectors(StyleSelectorGroup *group)
{
    try {
        if (!group || (group->flags & StyleSelectorGroup::SELECTORS_CHECKED))
            return;
        group->flags |= StyleSelectorGroup::SELECTORS_CHECKED;
        if (group->flags & StyleSelectorGroup::STYLE_ATTRIBUTE)
            return;
        for (unsigned i = 0; i < group->selectors.getCount(); ++i)
            checkSelectorCompounds(group->selector(i));
        // One bad selector drops the whole group in a browser.
        if (group->selectors.getCount() > 1 && group->countInvalidSelectors() > 0)
            warning(2010010500, group->selectorText, 0, int(group->selectorText.getStringLength()),
                    group->selectorText.getString());
    } catch (...) {
        rethrowAtSite(u"2011041194");
    }
}

namespace {

// The position of the property's first declaration in the rule set, or -1:
// a shorthand's few longhands are looked for in a rule set of a few
// declarations.
int firstDeclarationOf(const StyleSelectorGroup &ruleSet, const char16_t *name)
{
    for (unsigned i = 0; i < ruleSet.declarations.getCount(); ++i) {
        const StrStoreExW &property = ruleSet.declaration(i)->property;
        if (compareIgnoreCaseW(property.getString() ? property.getString() : u"", name) == 0)
            return int(i);
    }
    return -1;
}

} // namespace

void StyleCheckerW::warnLonghandsWithShorthand(const StyleSelectorGroup &ruleSet, int message,
                                               const char16_t *const *longhands, const char16_t *secondText)
{
    for (; *longhands; ++longhands) {
        const int at = firstDeclarationOf(ruleSet, *longhands);
        if (at < 0)
            continue;
        const StrStoreExW &property = ruleSet.declaration(unsigned(at))->property;
        warning(message, property, 0, int(property.getStringLength()), *longhands, secondText);
    }
}

void StyleCheckerW::checkShorthandOrder(const StyleSelectorGroup &ruleSet, int before, int after,
                                        const char16_t *const *list, const char16_t *const *exemptions,
                                        const char16_t *secondText)
{
    try {
        const int shorthand = firstDeclarationOf(ruleSet, list[0]);
        if (shorthand < 0)
            return;
        // The list's first entry is the shorthand itself.
        for (const char16_t *const *name = list + 1; *name; ++name) {
            const int at = firstDeclarationOf(ruleSet, *name);
            if (at < 0)
                continue;
            const StrStoreExW &property = ruleSet.declaration(unsigned(at))->property;
            const int number = at < shorthand ? before : after;
            if (at > shorthand && exemptions && inList(exemptions, *name))
                continue;
            // 122 is the default-text message the engine files as a message.
            if (number == 122) {
                if (engine)
                    engine->printCssMessage(122, whole(property), *name, secondText);
            } else {
                warning(number, property, 0, int(property.getStringLength()), *name, secondText);
            }
        }
    } catch (...) {
        rethrowAtSite(u"2011041196");
    }
}

int StyleCheckerW::checkRuleSetProperties(StyleSelectorGroup *group)
{
    if (!group)
        return 0;
    try {
        const RuleSetIndex index(*group);
        auto present = [&](const char16_t *name) { return index.find(name) >= 0; };
        auto noteAt = [&](const char16_t *key, int bound, const char16_t *property) {
            const StyleObject *declaration = index.declaration(property);
            const SpecificLocationW where = whole(declaration->property);
            noteOnce(key, CSS_NOTE_MESSAGE, bound, &where);
        };

        if (present(u"border-radius"))
            warnLonghandsWithShorthand(*group, 479, borderRadiusProperties, nullptr);
        if (present(u"background"))
            warnLonghandsWithShorthand(*group, 125, backgroundProperties, nullptr);
        if (present(u"background-color") && !present(u"color"))
            noteAt(u"stylebackgroundcolornocolormsg", 6, u"background-color");
        if (present(u"background-image") && !present(u"background-color"))
            noteAt(u"stylebackgroundimagenobackgroundcolormsg", 4, u"background-image");
        if (present(u"color") && !present(u"background-color") && !present(u"background"))
            noteAt(u"stylecolornobackgroundcolormsg", 6, u"color");
        if (present(u"border"))
            noteAt(u"borderresetborderimagemsg", 2, u"border");
        for (const SideRule &rule : kBorderRules)
            if (present(rule.shorthand))
                warnLonghandsWithShorthand(*group, rule.message, rule.longhands, rule.secondText);
        if (present(u"font"))
            checkShorthandOrder(*group, 520, 122, fontProperties, fontCss3Properties, nullptr);
        if (present(u"list-style"))
            warnLonghandsWithShorthand(*group, 126, kListStyleLonghands, nullptr);
        if (present(u"margin"))
            warnLonghandsWithShorthand(*group, 127, kMarginLonghands, u"margin");
        if (present(u"padding"))
            warnLonghandsWithShorthand(*group, 127, kPaddingLonghands, u"padding");

        // Repeats: one look-up per declaration (the index holds each
        // property's first declaration).
        for (unsigned i = 0; i < group->declarations.getCount(); ++i) {
            const StyleObject *declaration = group->declaration(i);
            if ((declaration->flags & StyleObject::HACK_PREFIX) ||
                index.find(declaration->property.getString() ? declaration->property.getString() : u"") == int(i))
                continue;
            const SpecificLocationW where = whole(declaration->property);
            note(u"repeatedproperty", CSS_NOTE_WARNING, &where, declaration->property.getString());
        }

        if (group->flags & StyleSelectorGroup::FONT_FACE) {
            SpecificLocationW where;
            if (group->firstDeclaration)
                where = whole(group->firstDeclaration->property);
            if (!present(u"font-family"))
                note(u"fontfacenofamily", CSS_NOTE_ERROR, group->firstDeclaration ? &where : nullptr);
            if (!present(u"src"))
                note(u"fontfacenosrc", CSS_NOTE_ERROR, group->firstDeclaration ? &where : nullptr);
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041195");
    }
}
