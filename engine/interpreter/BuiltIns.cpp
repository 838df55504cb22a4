// The name tables of the configuration language, and the dispatch from a
// built-in's id to its handler for each source a handler reads from.
#include "engine/interpreter/BuiltIns.h"

#include "engine/interpreter/BuiltInNames.h"
#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/FoldedNameIndex.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/TextCase.h"
#include "platform/U16.h"

namespace {

using Id = BuiltInId;

// A keyword's first letter is its class, so a whole-token match finds only
// keywords of the token's class.
const StatementKeyword kKeywords[] = {
    {u"activateCategories", StatementKeyword::BuiltIn, Id::ActivateCategories},
    {u"activateCategory", StatementKeyword::BuiltIn, Id::ActivateCategory},
    {u"addValue", StatementKeyword::BuiltIn, Id::AddValue},
    {u"checkAttributes", StatementKeyword::BuiltIn, Id::CheckAttributes},
    {u"checkRange", StatementKeyword::BuiltIn, Id::CheckRange},
    {u"checkRangeEx", StatementKeyword::BuiltIn, Id::CheckRangeEx},
    {u"checkStringEx", StatementKeyword::BuiltIn, Id::CheckStringEx},
    {u"checkStyle", StatementKeyword::BuiltIn, Id::CheckStyle},
    {u"checkTagContents", StatementKeyword::BuiltIn, Id::CheckTagContents},
    {u"checkTagUsed", StatementKeyword::BuiltIn, Id::CheckTagUsed},
    {u"do", StatementKeyword::Do, Id::None},
    {u"for", StatementKeyword::For, Id::None},
    {u"if", StatementKeyword::If, Id::None},
    {u"Message", StatementKeyword::BuiltIn, Id::Message},
    {u"MessageEx", StatementKeyword::BuiltIn, Id::MessageEx},
    {u"unDefine", StatementKeyword::BuiltIn, Id::UnDefine},
    {u"while", StatementKeyword::While, Id::None},
    {u"playSound", StatementKeyword::BuiltIn, Id::PlaySound},
    {u"requireAllAttributes", StatementKeyword::BuiltIn, Id::RequireAllAttributes},
    {u"requireMutuallyExclusiveAttributes", StatementKeyword::BuiltIn, Id::RequireMutuallyExclusiveAttributes},
    {u"requireOneAttribute", StatementKeyword::BuiltIn, Id::RequireOneAttribute},
    {u"runLinkCheckProgramForTags", StatementKeyword::BuiltIn, Id::RunLinkCheckProgramForTags},
    {u"runProgram", StatementKeyword::BuiltIn, Id::RunProgram},
    {u"setClosed", StatementKeyword::BuiltIn, Id::SetClosed},
    {u"setClosedEx", StatementKeyword::BuiltIn, Id::SetClosedEx},
    {u"setFlag", StatementKeyword::BuiltIn, Id::SetFlag},
    {u"setFlagEx", StatementKeyword::BuiltIn, Id::SetFlagEx},
    {u"setInt", StatementKeyword::BuiltIn, Id::SetInt},
    {u"setPriority", StatementKeyword::BuiltIn, Id::SetPriority},
    {u"setValidated", StatementKeyword::BuiltIn, Id::SetValidated},
    {u"setValueInt", StatementKeyword::BuiltIn, Id::SetValueInt},
    {u"setValueString", StatementKeyword::BuiltIn, Id::SetValueString},
    {u"setValueStringEx", StatementKeyword::BuiltIn, Id::SetValueStringEx},
    {u"writeFile", StatementKeyword::BuiltIn, Id::WriteFile},
};

using K = IntegerName;
// Names an integer expression can start with. The second field demands the exact spelling, the
// third says how the value is obtained, the fourth is the value of a Number entry, and the id is
// set only for BuiltIn entries, which take arguments. The RETURN_ values 1, 2, 4 and 8 are
// separate bits and so can be combined: 1 and 4 make 5. Names that also occur in the statement
// table carry the same id there, so both uses reach one handler.
const IntegerName kIntegerNames[] = {
    {u"false", false, K::Number, 0, Id::None},
    {u"f", false, K::Number, 0, Id::None},
    {u"true", false, K::Number, 1, Id::None},
    {u"t", false, K::Number, 1, Id::None},
    {u"RETURN_LISTINDEX", true, K::Number, 1, Id::None},
    {u"RETURN_ATTINDEX", true, K::Number, 2, Id::None},
    {u"RETURN_NOTUSED", true, K::Number, 4, Id::None},
    {u"RETURN_FIRSTATTINDEX", true, K::Number, 8, Id::None},
    {u"DocTypeFlags", false, K::DocTypeFlags, 0, Id::None},
    {u"isHTML4TypeDoc", false, K::Html4, 0, Id::None},
    {u"isXHTMLTypeDoc", false, K::Xhtml, 0, Id::None},
    {u"isXHTML11TypeDoc", false, K::Xhtml11, 0, Id::None},
    {u"isHTML5TypeDoc", false, K::Html5, 0, Id::None},
    {u"hasHTTPHeaders", false, K::HttpHeaders, 0, Id::None},
    {u"isHTTPSRequested", false, K::HttpsRequested, 0, Id::None},
    {u"CurrentAttIndex", false, K::AttributeIndex, 0, Id::None},
    {u"CurrentAttHasEqual", false, K::AttributeHasEqual, 0, Id::None},
    {u"numAttributes", true, K::AttributeCount, 0, Id::None},
    {u"isAccEnabled", false, K::Number, 0, Id::None},
    {u"isAccAndWCAG10Enabled", false, K::Number, 0, Id::None},
    {u"isAccAndWCAG20Enabled", false, K::Number, 0, Id::None},
    {u"isCLF20Enabled", false, K::Number, 0, Id::None},
    {u"isLegacyEnabled", false, K::Number, 0, Id::None},
    {u"isSection508Enabled", false, K::Number, 0, Id::None},
    {u"isSearchEngineEnabled", false, K::Number, 0, Id::None},
    {u"isWCAG10Enabled", false, K::Number, 0, Id::None},
    {u"isWCAG10P1Enabled", false, K::Number, 0, Id::None},
    {u"isWCAG10P2Enabled", false, K::Number, 0, Id::None},
    {u"isWCAG10P3Enabled", false, K::Number, 0, Id::None},
    {u"isWCAG20Enabled", false, K::Number, 0, Id::None},
    {u"isWCAG20AEnabled", false, K::Number, 0, Id::None},
    {u"isWCAG20AAEnabled", false, K::Number, 0, Id::None},
    {u"isWCAG20AAAEnabled", false, K::Number, 0, Id::None},
    {u"addValue", false, K::BuiltIn, 0, Id::AddValue},
    {u"beginsWithCase", false, K::BuiltIn, 0, Id::BeginsWithCase},
    {u"beginsWithNoCase", false, K::BuiltIn, 0, Id::BeginsWithNoCase},
    {u"checkRange", false, K::BuiltIn, 0, Id::CheckRange},
    {u"checkRangeEx", false, K::BuiltIn, 0, Id::CheckRangeEx},
    {u"checkString", false, K::BuiltIn, 0, Id::CheckString},
    {u"checkStringEx", false, K::BuiltIn, 0, Id::CheckStringEx},
    {u"checkStyle", false, K::BuiltIn, 0, Id::CheckStyle},
    {u"checkTagAttributes", false, K::BuiltIn, 0, Id::CheckTagAttributes},
    {u"checkTagContents", false, K::BuiltIn, 0, Id::CheckTagContents},
    {u"checkTagUsed", false, K::BuiltIn, 0, Id::CheckTagUsed},
    {u"checkVersion", false, K::BuiltIn, 0, Id::CheckVersion},
    {u"getStringStartIndex", false, K::BuiltIn, 0, Id::GetStringStartIndex},
    {u"hasNoValue", false, K::BuiltIn, 0, Id::HasNoValue},
    {u"hasValue", false, K::BuiltIn, 0, Id::HasValue},
    {u"isCatActive", false, K::BuiltIn, 0, Id::IsCatActive},
    {u"isDefined", false, K::BuiltIn, 0, Id::IsDefined},
    {u"isValueInArray", false, K::BuiltIn, 0, Id::IsValueInArray},
    {u"matchCase", false, K::BuiltIn, 0, Id::MatchCase},
    {u"matchNoCase", false, K::BuiltIn, 0, Id::MatchNoCase},
    {u"matchNumber", false, K::BuiltIn, 0, Id::MatchNumber},
    {u"Message", false, K::BuiltIn, 0, Id::Message},
    {u"MessageEx", false, K::BuiltIn, 0, Id::MessageEx},
    {u"requireAllAttributes", false, K::BuiltIn, 0, Id::RequireAllAttributes},
    {u"requireMutuallyExclusiveAttributes", false, K::BuiltIn, 0, Id::RequireMutuallyExclusiveAttributes},
    {u"requireOneAttribute", false, K::BuiltIn, 0, Id::RequireOneAttribute},
    {u"runProgram", false, K::BuiltIn, 0, Id::RunProgram},
    {u"strcmp", false, K::BuiltIn, 0, Id::Strcmp},
    {u"stricmp", false, K::BuiltIn, 0, Id::Stricmp},
    {u"strlen", false, K::BuiltIn, 0, Id::Strlen},
    {u"strncmp", false, K::BuiltIn, 0, Id::Strncmp},
    {u"strnicmp", false, K::BuiltIn, 0, Id::Strnicmp},
    {u"getValueInt", false, K::BuiltIn, 0, Id::GetValueInt},
    {u"isFlagSet", false, K::BuiltIn, 0, Id::IsFlagSet},
    {u"setFlag", false, K::BuiltIn, 0, Id::SetFlag},
    {u"setFlagEx", false, K::BuiltIn, 0, Id::SetFlagEx},
    {u"setInt", false, K::BuiltIn, 0, Id::SetInt},
    {u"setValueInt", false, K::BuiltIn, 0, Id::SetValueInt},
    {u"getAttIndex", false, K::BuiltIn, 0, Id::GetAttIndex},
    {u"getNumAttributes", false, K::BuiltIn, 0, Id::GetNumAttributes},
    {u"hasAtt", false, K::BuiltIn, 0, Id::HasAtt},
    {u"hasAttStartTag", false, K::BuiltIn, 0, Id::HasAttStartTag},
    {u"hasAttWithStringValue", false, K::BuiltIn, 0, Id::HasAttWithStringValue},
    {u"hasEqual", false, K::BuiltIn, 0, Id::HasEqual},
    {u"isInRange", false, K::BuiltIn, 0, Id::IsInRange},
    {u"isNChildTag", false, K::BuiltIn, 0, Id::IsNChildTag},
    {u"playSound", false, K::BuiltIn, 0, Id::PlaySound},
    {u"random", false, K::BuiltIn, 0, Id::Random},
    {u"setPriority", false, K::BuiltIn, 0, Id::SetPriority},
    {u"writeFile", false, K::BuiltIn, 0, Id::WriteFile},
};

using SK = StringName;
// Names a string expression can start with. The first three stand for the current tag or attribute
// and take no arguments, hence no id; the rest are calls. isInRangeEx belongs here because its
// handler delivers a text, while isInRange delivers an integer and sits in the table above.
const StringName kStringNames[] = {
    {u"CurrentTagName", SK::TagName, Id::None},
    {u"CurrentAttName", SK::AttributeName, Id::None},
    {u"CurrentAttValue", SK::AttributeValue, Id::None},
    {u"convertString", SK::BuiltIn, Id::ConvertString},
    {u"convertStringEx", SK::BuiltIn, Id::ConvertStringEx},
    {u"getMessageCategory", SK::BuiltIn, Id::GetMessageCategory},
    {u"getMidString", SK::BuiltIn, Id::GetMidString},
    {u"pluralize", SK::BuiltIn, Id::Pluralize},
    {u"toLower", SK::BuiltIn, Id::ToLower},
    {u"toString", SK::BuiltIn, Id::ToString},
    {u"toStringF", SK::BuiltIn, Id::ToStringF},
    {u"toUpper", SK::BuiltIn, Id::ToUpper},
    {u"getValueString", SK::BuiltIn, Id::GetValueString},
    {u"getAttName", SK::BuiltIn, Id::GetAttName},
    {u"getAttValue", SK::BuiltIn, Id::GetAttValue},
    {u"getAttValueEx", SK::BuiltIn, Id::GetAttValueEx},
    {u"getTagName", SK::BuiltIn, Id::GetTagName},
    {u"isInRangeEx", SK::BuiltIn, Id::IsInRangeEx},
};

// A name and its id are enough for the two small tables below: their entries are all calls, so no
// kind is needed, and they match in any letter case, so there is no exact-case flag.
struct NamedId {
    const char16_t *name;
    BuiltInId id;
};

// Every id listed here needs a case in locationBuiltIn; without one the call would be found by
// name and then leave its location unset.
const NamedId kLocationNames[] = {
    {u"getAttLocation", Id::GetAttLocation},
    {u"getAttValueLocation", Id::GetAttValueLocation},
    {u"getLocation", Id::GetLocation},
};

// floatBuiltIn tests for this one id directly, so a second entry here needs a change there as
// well.
const NamedId kFloatNames[] = {
    {u"getValueFloat", Id::GetValueFloat},
};

// Looks a token up by walking the table, which is short enough to need no index. The table is
// taken by reference as its own array type, so the loop knows its length and no end marker is
// needed. The answer is the id itself, with None for no match.
template <class Table>
BuiltInId findNamedId(const Table &table, const char16_t *token)
{
    // Must come before the loop, which reads the first character of the token.
    if (!token || !*token)
        return Id::None;
    // The folded first letters are compared first, as a cheap way to skip the full comparison for
    // most tokens. The full comparison then decides, so "GETLOCATION" finds getLocation, but
    // "getLoc" finds nothing.
    for (const NamedId &e : table)
        if (foldCaseW(token[0]) == foldCaseW(e.name[0]) && compareIgnoreCaseW(token, e.name) == 0)
            return e.id;
    return Id::None;
}

}

// Finds control words and built-ins alike; the caller tells them apart by the entry's class. The
// result points into the constant table, so it stays valid for the whole run and must not be
// freed. Null means the token is no statement keyword.
const StatementKeyword *findStatementKeyword(const char16_t *token)
{
    // Built on the first call and kept for later ones. It answers with positions in kKeywords, so
    // index and table must stay in step, which holds because the table is constant.
    static const FoldedNameIndex index(kKeywords, [](const StatementKeyword &k) { return k.name; });
    const int found = index.find(token);
    return found < 0 ? nullptr : &kKeywords[found];
}

// The first entry whose name the token matches (an exact-case entry only in
// its own case), as a walk of the table would find it.
const IntegerName *findIntegerName(const char16_t *token)
{
    // The index works on folded names, so by itself it would ignore the exact-case flag; the
    // condition passed to find below restores it.
    static const FoldedNameIndex index(kIntegerNames, [](const IntegerName &e) { return e.name; });
    // The condition below hands this text to u16cmp, which needs a real string, so a null token
    // becomes an empty one.
    const char16_t *text = token ? token : u"";
    // A candidate with the exact-case flag is accepted only if the spelling agrees fully. "TRUE"
    // therefore finds true with the value 1, while "NUMATTRIBUTES" folds to the same text as
    // numAttributes but is refused, and the result is null.
    const int found = index.find(text, [&](int i) {
        return !kIntegerNames[i].exactCase || u16cmp(text, kIntegerNames[i].name) == 0;
    });
    return found < 0 ? nullptr : &kIntegerNames[found];
}

// No entry of this table asks for an exact spelling, so the folded match alone decides:
// "currenttagname" finds CurrentTagName. As with the other tables, the pointer returned refers to
// constant data and null means no match.
const StringName *findStringName(const char16_t *token)
{
    static const FoldedNameIndex index(kStringNames, [](const StringName &e) { return e.name; });
    const int found = index.find(token);
    return found < 0 ? nullptr : &kStringNames[found];
}

// Returns an id rather than an entry, since a location name has nothing else to tell; None is the
// answer for an unknown, empty or null token.
BuiltInId findLocationName(const char16_t *token)
{
    return findNamedId(kLocationNames, token);
}

BuiltInId findFloatName(const char16_t *token)
{
    return findNamedId(kFloatNames, token);
}

// Answers for control words too, so "while" and "setFlag" are both true. It asks only about
// statements: "getValueInt" is false here, though it is a valid call inside an expression.
bool isStatementBuiltIn(const char16_t *name)
{
    if (!name)
        return false;
    // Admits only first letters that begin some statement keyword, in either case, and saves the
    // lookup for the others. A keyword starting with a new letter must be added here as well as to
    // the table, or this function will deny it while findStatementKeyword finds it. An empty name
    // falls to the default, its first character being the terminator.
    switch (name[0]) {
    case u'W': case u'w': case u'U': case u'u': case u'S': case u's': case u'R': case u'r': case u'P': case u'p':
    case u'M': case u'm': case u'I': case u'i': case u'F': case u'f': case u'D': case u'd': case u'C': case u'c':
    case u'A': case u'a':
        return findStatementKeyword(name) != nullptr;
    default:
        return false;
    }
}

// Asks the four expression tables in turn. Being found is not enough in the first two, because
// they also hold plain values: "true" and "CurrentTagName" are known names but take no arguments,
// so both end as false.
bool isExpressionBuiltIn(const char16_t *name)
{
    if (!name || !*name)
        return false;
    // An entry of another kind does not end the search; the remaining tables are still asked
    // before the answer is false.
    if (const IntegerName *named = findIntegerName(name); named && named->kind == IntegerName::BuiltIn)
        return true;
    if (const StringName *named = findStringName(name); named && named->kind == StringName::BuiltIn)
        return true;
    // These two tables hold nothing but calls, so any id other than None settles it.
    return findLocationName(name) != Id::None || findFloatName(name) != Id::None;
}

// Runs the handler for an id with the given source and passes its integer back. It also serves ids
// found only in the statement table, such as SetClosed or UnDefine, so it covers more than the
// integer names. The source is passed by reference because the handler moves it on: after the call
// a text cursor, or the position in a compiled call, stands behind the arguments that were read.
template <class S>
int InterpreterW::integerBuiltIn(BuiltInId id, S &s)
{
    // One template body serves all three sources, which keeps the order of reads alike when a call
    // is compiled and when it is replayed. That matters because RunSource throws a logic_error as
    // soon as a handler asks for something other than the next recorded event.
    switch (id) {
    case Id::ActivateCategories: return processActivateCategories(s);
    case Id::ActivateCategory: return processActivateCategory(s);
    case Id::AddValue: return processAddValue(s);
    case Id::BeginsWithCase: return processBeginsWithCase(s);
    case Id::BeginsWithNoCase: return processBeginsWithNoCase(s);
    case Id::CheckAttributes: return processCheckAttributes(s);
    case Id::CheckRange: return processCheckRange(s);
    case Id::CheckRangeEx: return processCheckRangeEx(s);
    case Id::CheckString: return processCheckString(s);
    case Id::CheckStringEx: return processCheckStringEx(s);
    case Id::CheckStyle: return processCheckStyle(s);
    case Id::CheckTagAttributes: return processCheckTagAttributes(s);
    case Id::CheckTagContents: return processCheckTagContents(s);
    case Id::CheckTagUsed: return processCheckTagUsed(s);
    case Id::CheckVersion: return processCheckVersion(s);
    case Id::GetAttIndex: return processGetAttIndex(s);
    case Id::GetNumAttributes: return processGetNumAttributes(s);
    case Id::GetStringStartIndex: return processGetStringStartIndex(s);
    case Id::GetValueInt: return processGetValueInt(s);
    case Id::HasAtt: return processHasAtt(s);
    case Id::HasAttStartTag: return processHasAttStartTag(s);
    case Id::HasAttWithStringValue: return processHasAttWithStringValue(s);
    case Id::HasEqual: return processHasEqual(s);
    case Id::HasNoValue: return processHasNoValue(s);
    case Id::HasValue: return processHasValue(s);
    case Id::IsCatActive: return processIsCatActive(s);
    case Id::IsDefined: return processIsDefined(s);
    case Id::IsFlagSet: return processIsFlagSet(s);
    case Id::IsInRange: return processIsInRange(s);
    case Id::IsNChildTag: return processIsNChildTag(s);
    case Id::IsValueInArray: return processIsValueInArray(s);
    case Id::MatchCase: return processMatchCase(s);
    case Id::MatchNoCase: return processMatchNoCase(s);
    case Id::MatchNumber: return processMatchNumber(s);
    case Id::Message: return processMessage(s);
    case Id::MessageEx: return processMessageEx(s);
    case Id::PlaySound: return processPlaySound(s);
    case Id::Random: return processRandom(s);
    case Id::RequireAllAttributes: return processRequireAllAttributes(s);
    case Id::RequireMutuallyExclusiveAttributes: return processRequireMutuallyExclusiveAttributes(s);
    case Id::RequireOneAttribute: return processRequireOneAttribute(s);
    case Id::RunLinkCheckProgramForTags: return processRunLinkCheckProgramForTags(s);
    case Id::RunProgram: return processRunProgram(s);
    case Id::SetClosed: return processSetClosed(s);
    case Id::SetClosedEx: return processSetClosedEx(s);
    case Id::SetFlag: return processSetFlag(s);
    case Id::SetFlagEx: return processSetFlagEx(s);
    case Id::SetInt: return processSetInt(s);
    case Id::SetPriority: return processSetPriority(s);
    case Id::SetValidated: return processSetValidated(s);
    case Id::SetValueInt: return processSetValueInt(s);
    // Although these two store texts, they are dispatched here because they return an integer.
    // They are absent from kIntegerNames, so they can be used as statements but not inside an
    // expression.
    case Id::SetValueString: return processSetValueString(s);
    case Id::SetValueStringEx: return processSetValueStringEx(s);
    case Id::Strcmp: return processStrcmp(s);
    case Id::Stricmp: return processStricmp(s);
    case Id::Strlen: return processStrlen(s);
    case Id::Strncmp: return processStrncmp(s);
    case Id::Strnicmp: return processStrnicmp(s);
    case Id::UnDefine: return processUnDefine(s);
    case Id::WriteFile: return processWriteFile(s);
    // Reached by None and by ids of the string, location and float kinds. Nothing is read from the
    // source and no error is recorded, so a new integer built-in that lacks its case compiles and
    // quietly yields 0.
    default: return 0;
    }
}

// The counterpart for texts: the handler writes its result into out, so there is no return value
// to test, and failure shows only in the error holder of the source.
template <class S>
void InterpreterW::stringBuiltIn(BuiltInId id, S &s, StrStoreW &out)
{
    switch (id) {
    case Id::ConvertString: processConvertString(s, out); return;
    case Id::ConvertStringEx: processConvertStringEx(s, out); return;
    case Id::GetAttName: processGetAttName(s, out); return;
    case Id::GetAttValue: processGetAttValue(s, out); return;
    case Id::GetAttValueEx: processGetAttValueEx(s, out); return;
    case Id::GetMessageCategory: processGetMessageCategory(s, out); return;
    case Id::GetMidString: processGetMidString(s, out); return;
    case Id::GetTagName: processGetTagName(s, out); return;
    case Id::GetValueString: processGetValueString(s, out); return;
    case Id::IsInRangeEx: processIsInRangeEx(s, out); return;
    case Id::Pluralize: processPluralize(s, out); return;
    case Id::ToLower: processToLower(s, out); return;
    case Id::ToString: processToString(s, out); return;
    case Id::ToStringF: processToStringF(s, out); return;
    case Id::ToUpper: processToUpper(s, out); return;
    // Leaves out untouched, so whatever the caller had in it remains. An id that belongs to
    // another kind therefore does not produce an empty text here.
    default: return;
    }
}

// Same pattern for locations, with the result written into out. An id without a case reads nothing
// and leaves the location as the caller passed it.
template <class S>
void InterpreterW::locationBuiltIn(BuiltInId id, S &s, SpecificLocationW &out)
{
    switch (id) {
    case Id::GetAttLocation: processGetAttLocation(s, out); return;
    case Id::GetAttValueLocation: processGetAttValueLocation(s, out); return;
    case Id::GetLocation: processGetLocation(s, out); return;
    default: return;
    }
}

// With a single floating-point built-in a condition replaces the switch. Any other id gives 0
// without reading its arguments.
template <class S>
double InterpreterW::floatBuiltIn(BuiltInId id, S &s)
{
    return id == Id::GetValueFloat ? processGetValueFloat(s) : 0;
}

// The dispatchers are templates defined in this source file, so other files can link only to the
// versions instantiated here. The macro makes all four for one source. Its last line has no
// semicolon; the line that uses the macro supplies it.
#define ZEL_BUILTIN_DISPATCH(Source)                                                                            \
    template int InterpreterW::integerBuiltIn(BuiltInId, Source &);                                           \
    template void InterpreterW::stringBuiltIn(BuiltInId, Source &, StrStoreW &);                              \
    template void InterpreterW::locationBuiltIn(BuiltInId, Source &, SpecificLocationW &);                    \
    template double InterpreterW::floatBuiltIn(BuiltInId, Source &)

// Each source needs its line. A further source would need one here and also one in each of the
// ZEL_ macros that instantiate the handlers, since the dispatchers call the handlers with the same
// source type.
ZEL_BUILTIN_DISPATCH(TextSource);
ZEL_BUILTIN_DISPATCH(RunSource);
// Dispatching to this source runs the same handlers with kRuns false: they go through their reads
// so that these can be recorded, and do no work.
ZEL_BUILTIN_DISPATCH(CompileSource);
