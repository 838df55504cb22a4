#include "engine/css/StyleModel.h"

#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"

namespace {

void shrinkLocated(void *item)
{
    static_cast<StrStoreExW *>(item)->minimizeMemory();
}

void shrinkOptional(const std::unique_ptr<PointerArrayManagerW> &list)
{
    if (list)
        list->minimizeMemory(shrinkLocated);
}

// The part after the first "|" goes to name, the part before it to prefix.
// Answers whether the token held a "|".
bool splitPrefix(const StrStoreExW &token, StrStoreExW &name, std::unique_ptr<StrStoreExW> &prefix)
{
    const char16_t *text = token.getString();
    const unsigned length = token.getStringLength();
    unsigned bar = 0;
    while (bar < length && text[bar] != u'|')
        ++bar;
    if (bar == length) {
        name = token;
        return false;
    }
    if (!prefix)
        prefix = std::make_unique<StrStoreExW>();
    if (bar > 0 && token.hasLocationData())
        token.getStringWithLoc(*prefix, text, text + bar - 1, false);
    else
        prefix->setStringAndStringLength(text, int(bar));
    if (bar + 1 < length && token.hasLocationData())
        token.getStringWithLoc(name, text + bar + 1, text + length - 1, false);
    else
        name.setStringAndStringLength(text + bar + 1, int(length - bar - 1));
    return true;
}

} // namespace

int StyleObject::addFinding(int number, const char16_t *text, unsigned flags)
{
    if (!findings)
        findings = std::make_unique<PointerArrayManagerW>(deleteObject<StrStoreExW>);
    if (flags & 1)
        findings->clear(true, 0);
    if ((flags & 2) && (number == 325 || number == 366) && hasFinding(333))
        return 0;
    if (flags & 4)
        findings->clear(true, 0);
    auto finding = std::make_unique<StrStoreExW>(text ? text : u"");
    finding->userTag = uint32_t(number);
    findings->push(finding.release());
    return 0;
}

bool StyleObject::hasFinding(int number) const
{
    for (unsigned i = 0; i < findingCount(); ++i)
        if (findingNumber(i) == number)
            return true;
    return false;
}

int StyleObject::removeFinding(int number)
{
    if (!findings)
        return 1;
    for (unsigned i = 0; i < findings->getCount(); ++i)
        if (findingNumber(i) == number) {
            findings->deleteAt(i, true);
            return 2;
        }
    return 0;
}

const char16_t *StyleObject::findingText(unsigned index) const
{
    auto *finding = findings ? static_cast<StrStoreExW *>(findings->getPointer(index)) : nullptr;
    return finding ? finding->getString() : nullptr;
}

int StyleObject::findingNumber(unsigned index) const
{
    auto *finding = findings ? static_cast<StrStoreExW *>(findings->getPointer(index)) : nullptr;
    return finding ? int(finding->userTag) : -1;
}

bool StyleObject::ruleSetAppliesTo(const char16_t *const *names) const
{
    if (!ruleSet || !names)
        return false;
    for (; *names; ++names)
        if (ruleSet->findSubjectSelector(*names) >= 0)
            return true;
    return false;
}

bool StyleObject::ruleSetAppliesToFormControl() const
{
    static const char16_t *const kFormControls[] = {u"button", u"fieldset", u"form",   u"input",    u"label",
                                                    u"legend", u"option",   u"select", u"textarea", nullptr};
    return ruleSetAppliesTo(kFormControls);
}

void StyleObject::minimizeMemory()
{
    shrinkOptional(findings);
    property.minimizeMemory();
    value.minimizeMemory();
    originalValue.minimizeMemory();
}

void StyleSelectorSimple::AttSelClass::setName(const StrStoreExW &token)
{
    if (!name)
        name = std::make_unique<StrStoreExW>();
    if (splitPrefix(token, *name, namespacePrefix))
        flags |= HAS_NAMESPACE;
    else
        namespacePrefix.reset();
}

void StyleSelectorSimple::setTypeSelector(const StrStoreExW *token)
{
    if (!token)
        throw Exception(u"StyleSelectorSimple::setTypeSelector(): ts is NULL");
    if (splitPrefix(*token, typeName, typeNamespace))
        flags |= HAS_NAMESPACE;
    else
        typeNamespace.reset();
    if (token->getStringLength() == 0)
        flags |= NO_TYPE_NAME;
}

int StyleSelectorSimple::addAttributeSelector(const StrStoreExW &token)
{
    if (!attributeSelectors)
        attributeSelectors = std::make_unique<PointerArrayManagerW>(deleteObject<AttSelClass>);
    auto selector = std::make_unique<AttSelClass>();
    selector->setName(token);
    return attributeSelectors->push(selector.release());
}

void StyleSelectorSimple::addNamedPart(std::unique_ptr<PointerArrayManagerW> &list, const StrStoreExW &text)
{
    if (!list)
        list = std::make_unique<PointerArrayManagerW>(deleteObject<StrStoreExW>);
    list->push(new StrStoreExW(text));
}

void StyleSelectorSimple::addNestedSelector(StyleSelectorSimple *compound)
{
    if (!nestedSelectors)
        nestedSelectors = std::make_unique<PointerArrayManagerW>(deleteObject<StyleSelectorSimple>);
    compound->outer = this;
    compound->flags |= NESTED;
    compound->selector = selector;
    nestedSelectors->push(compound);
}

void StyleSelectorSimple::markProblem()
{
    for (StyleSelectorSimple *c = this; c; c = c->outer)
        c->flags |= PROBLEM;
}

StyleSelectorSimple::AttSelClass *StyleSelectorSimple::attributeSelector(unsigned index) const
{
    return attributeSelectors ? static_cast<AttSelClass *>(attributeSelectors->getPointer(index)) : nullptr;
}

void StyleSelectorSimple::minimizeMemory()
{
    typeName.minimizeMemory();
    if (typeNamespace)
        typeNamespace->minimizeMemory();
    shrinkOptional(classNames);
    shrinkOptional(idNames);
    shrinkOptional(pseudoClasses);
    shrinkOptional(pseudoElements);
    if (attributeSelectors)
        attributeSelectors->minimizeMemory([](void *item) {
            auto *a = static_cast<AttSelClass *>(item);
            for (auto *text : {a->name.get(), a->namespacePrefix.get(), a->value.get(), a->matchOperator.get()})
                if (text)
                    text->minimizeMemory();
        });
    if (nestedSelectors)
        nestedSelectors->minimizeMemory([](void *item) { static_cast<StyleSelectorSimple *>(item)->minimizeMemory(); });
    text.minimizeMemory();
}

StyleSelector::StyleSelector() : compounds(deleteObject<StyleSelectorSimple>) {}

void StyleSelector::minimizeMemory()
{
    text.minimizeMemory();
    compounds.minimizeMemory([](void *item) { static_cast<StyleSelectorSimple *>(item)->minimizeMemory(); });
}

StyleSelectorGroup::StyleSelectorGroup() : selectors(deleteObject<StyleSelector>) {}

int StyleSelectorGroup::findDeclaration(const char16_t *name) const
{
    if (!name)
        return -1;
    for (unsigned i = 0; i < declarations.getCount(); ++i) {
        const StyleObject *d = declaration(i);
        if (d && compareIgnoreCaseW(d->property.getString(), name) == 0)
            return int(i);
    }
    return -1;
}

int StyleSelectorGroup::findSubjectSelector(const char16_t *name) const
{
    if (!name)
        return -1;
    if (elementName && compareIgnoreCaseW(elementName->getString(), name) == 0)
        return 1;
    for (unsigned i = 0; i < selectors.getCount(); ++i) {
        const StyleSelector *s = selector(i);
        const unsigned n = s ? s->compounds.getCount() : 0;
        if (!n)
            continue;
        const StyleSelectorSimple *last = s->compound(n - 1);
        if (!last)
            continue;
        const char16_t *type = last->typeName.getString();
        if ((last->flags & StyleSelectorSimple::NO_TYPE_NAME) || last->typeName.getStringLength() == 0 ||
            u16cmp(type, u"*") == 0 || compareIgnoreCaseW(type, name) == 0)
            return int(i);
    }
    return -1;
}

int StyleSelectorGroup::countInvalidSelectors() const
{
    int invalid = 0;
    for (unsigned i = 0; i < selectors.getCount(); ++i) {
        const StyleSelector *s = selector(i);
        if (!s)
            continue;
        for (unsigned j = 0; j < s->compounds.getCount(); ++j)
            if (s->compound(j) && (s->compound(j)->flags & StyleSelectorSimple::PROBLEM)) {
                ++invalid;
                break;
            }
    }
    return invalid;
}

void StyleSelectorGroup::addDeclaration(StyleObject *d)
{
    d->ruleSet = this;
    if (!firstDeclaration)
        firstDeclaration = d;
    declarations.push(d);
}

void StyleSelectorGroup::minimizeMemory()
{
    if (colourLocation && colourLocation->text)
        colourLocation->text->minimizeMemory();
    selectors.minimizeMemory([](void *item) { static_cast<StyleSelector *>(item)->minimizeMemory(); });
    selectorText.minimizeMemory();
    if (elementName)
        elementName->minimizeMemory();
    for (unsigned i = 0; i < declarations.getCount(); ++i)
        if (StyleObject *d = declaration(i))
            d->minimizeMemory();
}

bool deleteStyleObject(void *item)
{
    delete static_cast<StyleObject *>(item);
    return true;
}

void minimizeStyleObject(void *item)
{
    static_cast<StyleObject *>(item)->minimizeMemory();
}

bool deleteStyleSelectorGroup(void *item)
{
    delete static_cast<StyleSelectorGroup *>(item);
    return true;
}

void minimizeStyleSelectorGroup(void *item)
{
    static_cast<StyleSelectorGroup *>(item)->minimizeMemory();
}
