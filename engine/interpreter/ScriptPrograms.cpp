// Numbered programs on script elements by their kind (classic, module,
// import map, speculation rules, data block): the attributes that do not
// apply to the kind (82, a tag program), and the JSON of an import map or
// of speculation rules or the comments a script with src may hold (83, the
// close program, over the type and src the start tag recorded in the
// document's structure).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/ProgramTexts.h"
#include "engine/interpreter/ScriptData.h"
#include "engine/model/StructureStoreW.h"
#include "util/JXNodeClassW.h"

#include <string>

namespace {

using script_data::ScriptKind;

// Passed with each attribute read in the close program, so that the type and src it finds do not
// depend on how the page cases their names.
constexpr unsigned kAttributeIgnoringCase = 1 | 2;

// The attributes each kind refuses, ended by an empty text.
constexpr const char16_t *kNotForInlineData[] = {u"src",         u"async",     u"nomodule",      u"defer",
                                                 u"blocking",    u"crossorigin", u"referrerpolicy", u"integrity",
                                                 u"fetchpriority", u"charset", u""};
// Applies to a classic script without src. An inline script with "async" and "defer" gives two
// errors, one for each attribute, while the same tag with a src gives none, as no list is chosen
// for it.
constexpr const char16_t *kNotForInlineClassic[] = {u"async", u"defer", u"integrity", u"fetchpriority",
                                                    u"blocking", u"charset", u""};
// The two module lists differ in "integrity", refused on an inline module but accepted on one with
// a src.
constexpr const char16_t *kNotForModule[] = {u"defer", u"nomodule", u""};
constexpr const char16_t *kNotForInlineModule[] = {u"defer", u"nomodule", u"integrity", u""};

// Gives the name of the kind that goes into a message. A classic script is named as inline
// whatever hasSrc says, because scriptAttributes returns before asking for the name when a classic
// script has a src.
ProgramText kindText(ScriptKind kind, bool hasSrc)
{
    switch (kind) {
    case ScriptKind::Classic: return ProgramText::ScriptKindInline;
    case ScriptKind::Module: return hasSrc ? ProgramText::ScriptKindModule : ProgramText::ScriptKindInlineModule;
    case ScriptKind::ImportMap: return ProgramText::ScriptKindImportMap;
    case ScriptKind::SpeculationRules: return ProgramText::ScriptKindSpeculationRules;
    case ScriptKind::DataBlock: return ProgramText::ScriptKindDataBlock;
    }
    return ProgramText::ScriptKindDataBlock;
}

// Turns a failed check into its message, handing over just the details that fault fills in. The
// last three faults take no format name: specifiers belong to import maps and rule sources to
// speculation rules, so the fault itself tells the format. A new JsonFault needs its own case
// here, or its message would be empty.
std::u16string jsonFault(const script_data::JsonCheck &check, const std::u16string &format)
{
    using script_data::JsonFault;
    switch (check.fault) {
    case JsonFault::None: return {};
    case JsonFault::NotJson: return programText(ProgramText::JsonNotJson, {format, check.detail});
    case JsonFault::NotObject: return programText(ProgramText::JsonNotObject, {format});
    case JsonFault::UnknownKey: return programText(ProgramText::JsonUnknownKey, {format, check.where});
    case JsonFault::WrongKind: return programText(ProgramText::JsonWrongKind, {format, check.where, check.detail});
    case JsonFault::BadValue: return programText(ProgramText::JsonBadValue, {format, check.where, check.detail});
    case JsonFault::BadAddress: return programText(ProgramText::JsonBadAddress, {format, check.where, check.detail});
    case JsonFault::EmptySpecifier: return programText(ProgramText::JsonEmptySpecifier, {check.where});
    case JsonFault::TrailingSlash: return programText(ProgramText::JsonTrailingSlash, {check.where, check.detail});
    case JsonFault::RuleSource: return programText(ProgramText::JsonRuleSource, {check.where});
    }
    return {};
}

}

// Picks the list of refused attributes from the kind and from whether there is a src, then looks
// up each listed name in the tag. An index of 0 or less counts as absent. Every refused attribute
// found is filed at its own place, so one tag can give several errors.
int numbered_programs::scriptAttributes(ProgramRun &run)
{
    const int type = run.attribute(u"type");
    const ScriptKind kind = script_data::kindOf(type > 0 ? run.value(type) : std::u16string(), type > 0);
    const bool hasSrc = run.attribute(u"src") > 0;
    const char16_t *const *refused = nullptr;
    switch (kind) {
    case ScriptKind::Classic: refused = hasSrc ? nullptr : kNotForInlineClassic; break;
    case ScriptKind::Module: refused = hasSrc ? kNotForModule : kNotForInlineModule; break;
    // Import maps, speculation rules and data blocks share one list with or without a src, since
    // "src" is itself among the names refused.
    default: refused = kNotForInlineData; break;
    }
    if (!refused)
        return 0;
    const std::u16string kindName = programText(kindText(kind, hasSrc));
    // The lists carry no length: the walk stops at the empty text, and a list without it would be
    // read past its end.
    for (; **refused; ++refused)
        if (const int index = run.attribute(*refused); index > 0)
            run.fileAtAttribute(MSG_ERROR, index,
                                programText(ProgramText::ScriptAttributeNotForKind, {run.attributeName(index), kindName}));
    return 0;
}

// Runs on the closed element, when its text can be read from the structure. Without a structure,
// or for an element other than "script", it files nothing.
int numbered_programs::scriptContent(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    const JXNodeClassW *script = run.closedElement();
    if (!store || !script || !nodeNameIs(*script, u"script"))
        return 0;
    const char16_t *type = script->GetAttribute(u"type", kAttributeIgnoringCase);
    const ScriptKind kind = script_data::kindOf(type ? type : u"", type != nullptr);
    const bool fetched = script->GetAttribute(u"src", kAttributeIgnoringCase) != nullptr;
    // Two cases go on: JSON kinds, with or without a src, and classic scripts or modules with a
    // src, which may hold just comments. An inline classic script or module leaves here, as its
    // code is not examined.
    const bool json = kind == ScriptKind::ImportMap || kind == ScriptKind::SpeculationRules;
    // A data block's src is refused when its tag is checked.
    if (!json && !(fetched && kind != ScriptKind::DataBlock))
        return 0;
    StrStoreExW &content = run.in.getContentText();
    store->getNodeText(content, script, 1);
    // This is a view into the interpreter's content buffer, not a copy, so nothing may refill that
    // buffer before the checks below have run.
    const std::u16string_view text(content.getString() ? content.getString() : u"", content.getStringLength());
    if (!json) {
        if (!script_data::isScriptDocumentation(text))
            run.fileAtElement(MSG_ERROR, *script, programText(ProgramText::ScriptSourceWithCode));
        return 0;
    }
    const bool importMap = kind == ScriptKind::ImportMap;
    const script_data::JsonCheck check =
        importMap ? script_data::checkImportMap(text) : script_data::checkSpeculationRules(text);
    if (!check.ok())
        run.fileAtElement(MSG_ERROR, *script,
                          jsonFault(check, programText(importMap ? ProgramText::ScriptKindImportMap
                                                                 : ProgramText::ScriptKindSpeculationRules)));
    return 0;
}
