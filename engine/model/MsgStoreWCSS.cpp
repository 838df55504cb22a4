// The message store's CSS property reference and the invalid-value
// explanation built from it.
#include "engine/model/MsgStoreCSSClass.h"
#include "engine/model/MsgStoreCSSRows.h"
#include "engine/model/MsgStoreW.h"
#include "platform/TextCase.h"
#include "util/StrStoreWView.h"

namespace {

// Marks a syntax field of a property that the CSS level lacks; an empty field only means that
// nothing is recorded.
constexpr char16_t kInvalidSyntax[] = u"(invalid)";

bool isInvalidSyntax(const StrStoreW &syntax)
{
    return compareIgnoreCaseW(syntax.getString(), kInvalidSyntax) == 0;
}

// Joins sentences with one space: none is added when the text already ends in a blank, so a part
// need not know which optional parts came before it.
void appendPart(StrStoreW &text, const char16_t *part)
{
    if (!text.endsWith(u" "))
        text.appendString(u" ");
    text.appendString(part);
}

}

void MsgStoreW::buildCSSPropertyTable()
{
    // The table is built once per store, so record pointers handed out earlier stay valid when
    // this is called again.
    if (cssReference_)
        return;
    // Filled as a local list and moved into the member only when complete: an exception on the way
    // frees the records and leaves cssReference_ null, so the next lookup builds it afresh.
    auto list = std::make_unique<PointerArrayManagerW>(deleteCSSProperty);
    for (size_t i = 0; i < kMsgStoreCSSRowCount; ++i) {
        const MsgStoreCSSRow &row = kMsgStoreCSSRows[i];
        MsgStoreCSSClass *record = addCSSProperty(list.get(), row.name, row.css21Syntax, row.css3Syntax);
        record->appendDescription(row.description);
        record->appendDescription(row.descriptionNote);
        if (row.note)
            record->note = std::make_unique<StrStoreW>(row.note);
        if (row.shorthand)
            record->flags |= MsgStoreCSSClass::kShorthand;
    }
    cssReference_ = std::move(list);
    lastCSSProperty_ = nullptr;
}

MsgStoreCSSClass *MsgStoreW::addCSSProperty(PointerArrayManagerW *list, const char16_t *name,
                                           const char16_t *css21Syntax, const char16_t *css3Syntax)
{
    if (!list)
        return nullptr;
    auto record = std::make_unique<MsgStoreCSSClass>();
    record->name.setString(name ? name : u"");
    record->css21Syntax.setString(css21Syntax ? css21Syntax : u"");
    record->css3Syntax.setString(css3Syntax ? css3Syntax : u"");
    // The unique_ptr keeps the record until push has returned; after that the list holds it and
    // the caller gets a borrowed pointer for filling in the rest.
    list->push(record.get());
    return record.release();
}

const MsgStoreCSSClass *MsgStoreW::findCSSProperty(const char16_t *name)
{
    if (!cssReference_)
        buildCSSPropertyTable();
    if (!name)
        return nullptr;
    // explainInvalidCSSValue looks the same name up twice, once through cssPropertyLevelPrefix,
    // and the second lookup ends here. Misses are not remembered, so an unknown name walks the
    // table each time.
    if (lastCSSProperty_ && compareIgnoreCaseW(lastCSSProperty_->name.getString(), name) == 0)
        return lastCSSProperty_;
    for (unsigned i = 0; i < cssReference_->getCount(); ++i) {
        auto *record = static_cast<const MsgStoreCSSClass *>(cssReference_->getPointer(i));
        if (record && compareIgnoreCaseW(record->name.getString(), name) == 0) {
            lastCSSProperty_ = record;
            return record;
        }
    }
    return nullptr;
}

const char16_t *MsgStoreW::cssPropertyLevelPrefix(const char16_t *name)
{
    const MsgStoreCSSClass *record = findCSSProperty(name);
    if (!record)
        return nullptr;
    // A property marked invalid for CSS2.1 but not for CSS3 is named as CSS3. Each prefix ends in
    // a blank because the caller puts the quoted name right behind it.
    if (textView(record->css21Syntax) == kInvalidSyntax && textView(record->css3Syntax) != kInvalidSyntax)
        return record->isShorthand() ? u"CSS3 shorthand " : u"CSS3 ";
    return record->isShorthand() ? u"shorthand " : nullptr;
}

void MsgStoreW::explainInvalidCSSValue(StrStoreW &result, const char16_t *name, unsigned)
{
    result.setString(u"");
    result.appendString(u"The value for the ");
    if (const char16_t *prefix = cssPropertyLevelPrefix(name))
        result.appendString(prefix);
    result.appendString(u"\"");
    result.appendString(name ? name : u"");
    result.appendString(u"\" property is invalid.");
    const MsgStoreCSSClass *record = findCSSProperty(name);
    // For an unknown property the text ends after the first sentence.
    if (!record)
        return;
    // False for an empty field as well as for the marker; the marker gets its own sentence at the
    // end.
    const bool css21Written = record->css21Syntax.getStringLength() && !isInvalidSyntax(record->css21Syntax);
    if (css21Written) {
        appendPart(result, u"CSS2.1 allows this value to be ");
        result.appendString(record->css21Syntax.getString());
        result.appendString(u".");
    }
    if (record->css3Syntax.getStringLength()) {
        // Equal syntaxes, ignoring case, are written out once and then only referred to. The
        // length test spares most text comparisons.
        if (css21Written && record->css3Syntax.getStringLength() == record->css21Syntax.getStringLength() &&
            compareIgnoreCaseW(record->css3Syntax.getString(), record->css21Syntax.getString()) == 0) {
            appendPart(result, u"CSS3 allows the same value as CSS2.1.");
        } else {
            appendPart(result, u"CSS3 allows this value to be ");
            result.appendString(record->css3Syntax.getString());
            result.appendString(u".");
        }
    }
    if (record->description && record->description->getStringLength())
        appendPart(result, record->description->getString());
    if (isInvalidSyntax(record->css21Syntax))
        appendPart(result, u"This property is not valid in CSS2.1.");
}
