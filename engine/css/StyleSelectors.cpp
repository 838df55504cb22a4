// Selector parsing: a rule set's selector text into selectors, compounds and
// their parts. Syntax problems are reported here and mark the compound; what
// the names mean is checked later.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleText.h"

#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"

#include <string>

using namespace styletext;

namespace {

std::u16string restOf(const StrStoreExW &text, unsigned from)
{
    const unsigned n = text.getStringLength();
    return from < n ? std::u16string(text.getString() + from, n - from) : std::u16string();
}

bool isPartStart(char16_t c)
{
    return c == u'[' || c == u'.' || c == u'#' || c == u':';
}

} // namespace

void StyleCheckerW::parseStyleSelectorGroup(StyleSelectorGroup *group)
{
    if (!group)
        throw Exception(u"StyleCheckerW::parseStyleSelectorGroup(): ssg is NULL");
    try {
        StrStoreExW &text = group->selectorText;
        const char16_t *t = text.getString();
        const unsigned n = text.getStringLength();
        unsigned p = 0;
        while (p < n && isSelectorSpace(t[p]))
            ++p;
        text.readPos = p;
        if (p >= n)
            return;
        while (!readingStopped()) {
            // A comma with no selector before it ("a,,b", ", a") stands for
            // an empty selector, which makes the whole rule set invalid.
            p = text.readPos;
            while (p < n && isSelectorSpace(t[p]))
                ++p;
            if (p < n && t[p] == u',') {
                error(419, text, p, 1, u",");
                while (p < n && (t[p] == u',' || isSelectorSpace(t[p])))
                    ++p;
                text.readPos = p;
            }
            if (group->selectors.getCount() >= kMaxSelectorsPerRuleSet) {
                reportBound(u"selectorsbound", kMaxSelectorsPerRuleSet, text, skipSpaces(t, n, text.readPos));
                break;
            }
            CSSToken token;
            if (!getToken(&token, text, nullptr, 0x20) || !takeStyleItem(token, 0))
                break;
            auto owned = std::make_unique<StyleSelector>();
            StyleSelector *selector = owned.get();
            selector->text = token;
            selector->text.readPos = 0;
            selector->ruleSet = group;
            group->selectors.push(owned.release());
            StrStoreExW &own = selector->text;
            for (;;) {
                if (selector->compounds.getCount() >= kMaxCompoundsPerSelector) {
                    reportBound(u"compoundsbound", kMaxCompoundsPerSelector, own,
                                skipSpaces(own.getString(), own.getStringLength(), own.readPos));
                    break;
                }
                if (styleItemsSpent())
                    break;
                parseStyleSelectorGroupAux(selector);
                StrStoreExW combinator;
                if (!getKeyword(&combinator, own, 4)) {
                    // Text that no compound and no combinator takes.
                    const unsigned rest = skipSpaces(own.getString(), own.getStringLength(), own.readPos);
                    if (rest < own.getStringLength())
                        error(419, own, rest, int(own.getStringLength() - rest), restOf(own, rest).c_str());
                    break;
                }
                if (u16cmp(combinator.getString(), u"~") == 0) {
                    SpecificLocationW where;
                    locate(where, own, own.readPos - 1, 1);
                    noteOnce(u"css3tildecombinatorusedmsg", CSS_NOTE_MESSAGE, 2, &where);
                }
            }
            CSSToken comma;
            if (!getTokenExpect(&comma, text, u",", nullptr, 0))
                break;
            if (text.restIsWhiteSpace()) {
                error(415, text, comma.sourcePos, 1);
                break;
            }
        }
    } catch (...) {
        rethrowAtSite(u"20110411112");
    }
}

void StyleCheckerW::parseStyleSelectorGroupAux(StyleSelector *selector)
{
    if (!selector)
        throw Exception(u"StyleCheckerW::parseStyleSelectorGroupAux(): ss is NULL");
    CSSToken token;
    if (!getToken(&token, selector->text, nullptr, 0x10) || token.getStringLength() == 0 || !takeStyleItem(token, 0))
        return;
    auto compound = std::make_unique<StyleSelectorSimple>();
    compound->text = token;
    compound->text.readPos = 0;
    compound->selector = selector;
    StyleSelectorSimple *made = compound.get();
    selector->compounds.push(compound.release());
    parseStyleSelectorGroupAux2(made);
}

void StyleCheckerW::parseStyleSelectorGroupAux2(StyleSelectorSimple *compound)
{
    if (!compound)
        throw Exception(u"StyleCheckerW::parseStyleSelectorGroupAux2(): ss is NULL");
    try {
        StrStoreExW &text = compound->text;
        const char16_t *t = text.getString();
        const unsigned n = text.getStringLength();
        text.readPos = 0;
        const StyleSelectorGroup *rule = compound->selector ? compound->selector->ruleSet : nullptr;
        const bool pageOrFontFace =
            rule && (rule->flags & (StyleSelectorGroup::PAGE | StyleSelectorGroup::FONT_FACE));
        CSSToken type;
        getToken(&type, text, nullptr, 0x40);
        compound->setTypeSelector(&type);
        if (compound->flags & StyleSelectorSimple::HAS_NAMESPACE) {
            SpecificLocationW where;
            locate(where, type, 0, int(type.getStringLength()));
            noteNamespaceUse(2, &where);
            const StrStoreExW *prefix = compound->typeNamespace.get();
            if (prefix && prefix->getStringLength() && u16cmp(prefix->getString(), u"*") != 0 &&
                !isDeclaredNamespacePrefix(*prefix))
                noteUndeclaredPrefix(*prefix);
        }
        while (text.readPos < n && isPartStart(t[text.readPos])) {
            const unsigned at = text.readPos;
            if (!takeStyleItem(text, at))
                return;
            // A page selector (":first") names pages, not elements.
            if (at == 0 && (compound->flags & StyleSelectorSimple::NO_TYPE_NAME) &&
                !(compound->flags & StyleSelectorSimple::NESTED) && !pageOrFontFace)
                noteImpliedUniversal(text, at);
            text.readPos = at + 1;
            switch (t[at]) {
            case u'[': {
                CSSToken name;
                if (!getToken(&name, text, nullptr, 0x400)) {
                    compound->markProblem();
                    error(424, text, at, 1);
                    // The rest of this attribute part says nothing more.
                    unsigned close = text.readPos;
                    while (close < n && t[close] != u']')
                        ++close;
                    text.readPos = close < n ? close + 1 : n;
                    break;
                }
                const int index = compound->addAttributeSelector(name);
                StyleSelectorSimple::AttSelClass *attribute = compound->attributeSelector(unsigned(index));
                if (!attribute->name || attribute->name->getStringLength() == 0) {
                    compound->markProblem();
                    error(424, text, at, 1);
                }
                if (attribute->namespacePrefix && attribute->namespacePrefix->getStringLength() &&
                    u16cmp(attribute->namespacePrefix->getString(), u"*") != 0 &&
                    !isDeclaredNamespacePrefix(*attribute->namespacePrefix))
                    noteUndeclaredPrefix(*attribute->namespacePrefix);
                CSSToken op;
                if (getToken(&op, text, nullptr, 0x80)) {
                    attribute->matchOperator = std::make_unique<StrStoreExW>(op);
                    CSSToken value;
                    uint32_t valueFlags = 0;
                    if (getToken(&value, text, &valueFlags, 0x800)) {
                        attribute->value = std::make_unique<StrStoreExW>(value);
                        attribute->valueFlags = int(valueFlags);
                    } else if (!(valueFlags & 1)) {
                        compound->markProblem();
                        error(417, text, op.sourcePos, int(op.getStringLength()));
                    } else {
                        compound->markProblem();
                    }
                }
                text.readPos = skipSpaces(t, n, text.readPos);
                // Current CSS: a case flag after the value ([type="a" i]).
                if (attribute->value && modernCss() && text.readPos + 1 < n &&
                    (lowerAscii(t[text.readPos]) == u'i' || lowerAscii(t[text.readPos]) == u's')) {
                    const unsigned after = skipSpaces(t, n, text.readPos + 1);
                    if (after < n && t[after] == u']')
                        text.readPos = after;
                }
                if (text.readPos < n && t[text.readPos] == u']') {
                    ++text.readPos;
                } else {
                    compound->markProblem();
                    error(418, text, at, 1);
                }
                break;
            }
            case u'.':
            case u'#': {
                CSSToken name;
                const bool isClass = t[at] == u'.';
                if (getToken(&name, text, nullptr, isClass ? 0x100 : 0x200) && name.getStringLength()) {
                    StyleSelectorSimple::addNamedPart(isClass ? compound->classNames : compound->idNames, name);
                } else {
                    compound->markProblem();
                    error(isClass ? 425 : 426, text, at, 1);
                }
                break;
            }
            default: {
                const bool element = text.readPos < n && t[text.readPos] == u':';
                if (element)
                    ++text.readPos;
                CSSToken name;
                if (getToken(&name, text, nullptr, 0x1000) && name.getStringLength()) {
                    StyleSelectorSimple::addNamedPart(element ? compound->pseudoElements : compound->pseudoClasses,
                                                      name);
                } else {
                    compound->markProblem();
                    error(element ? 505 : 423, text, at, element ? 2 : 1);
                }
                break;
            }
            }
        }
        if (text.readPos < n) {
            compound->markProblem();
            error(419, text, text.readPos, int(n - text.readPos), restOf(text, text.readPos).c_str());
        }
    } catch (...) {
        rethrowAtSite(u"20110411113");
    }
}

void StyleCheckerW::noteImpliedUniversal(const StrStoreExW &compoundText, unsigned at)
{
    SpecificLocationW where;
    locate(where, compoundText, at, int(compoundText.getStringLength()));
    noteOnce(u"cssimplieduniversalselmsg", CSS_NOTE_MESSAGE, 4, &where, compoundText.getString());
}

void StyleCheckerW::noteUndeclaredPrefix(const StrStoreExW &prefix)
{
    SpecificLocationW where;
    locate(where, prefix, 0, int(prefix.getStringLength()));
    note(u"undeclaredprefix", CSS_NOTE_ERROR, &where, prefix.getString());
}

void StyleCheckerW::noteNamespaceUse(int kind, const SpecificLocationW *location)
{
    if (kind == 1)
        noteOnce(u"css3atrulenamespaceusedmsg", CSS_NOTE_MESSAGE, 2, location);
    else if (kind == 2)
        noteOnce(u"css3selectorverticalbarnamespacemsg", CSS_NOTE_MESSAGE, 2, location);
}

bool StyleCheckerW::isDeclaredNamespacePrefix(const StrStoreW &prefix) const
{
    if (!namespacePrefixes)
        return false;
    for (const std::u16string &known : *namespacePrefixes)
        if (compareIgnoreCaseW(known.c_str(), prefix.getString()) == 0)
            return true;
    return false;
}

void StyleCheckerW::addNamespacePrefix(const StrStoreW &prefix)
{
    if (prefix.getStringLength() == 0)
        return;
    if (!namespacePrefixes)
        namespacePrefixes = std::make_unique<std::deque<std::u16string>>();
    namespacePrefixes->emplace_front(prefix.getString(), prefix.getStringLength());
    if (namespacePrefixes->size() > 20)
        namespacePrefixes->pop_back();
}
