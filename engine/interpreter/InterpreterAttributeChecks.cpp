// The attribute requirement, range and version built-ins of InterpreterW:
// requireAllAttributes, requireOneAttribute and
// requireMutuallyExclusiveAttributes state rules about the current tag's
// attributes; checkRange and checkRangeEx about the elements open around it;
// checkVersion tells a configuration whether this engine is new enough.
// Their errors go straight into the result's message store.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/CheckTexts.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/model/StructureStoreW.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/TextTests.h"

using namespace check_texts;

namespace {

// Masks tested against programType; a program sharing no bit with the mask is refused. The range
// mask contains every bit of the attribute mask and adds 0x800 and 0x4.
constexpr unsigned kAttributeTypes = 0x431;
constexpr unsigned kRangeTypes = 0xc35;
// The tag and at most 98 names, and the end of the list.
constexpr size_t kMaxRangeNames = 98;
// The newest engine version a configuration may ask for.
constexpr double kEngineVersion = 10.0211;

// Values of the mode argument. The first asks for the 1-based position in the list of names, the
// second for the lowest record among the attributes present; any other mode yields the record of
// the attribute found.
enum : int {
    RETURN_LISTINDEX = 1,
    RETURN_FIRSTATTINDEX = 8,
};

}

// The second integer is optional: without a comma it keeps the value the caller gave it, so
// callers must initialize both. False means the arguments could not be read.
template <class S>
bool InterpreterW::readTwoIntegers(S &s, const char16_t *context, int &first, int &second)
{
    if (!s.open(context))
        return false;
    first = s.integer();
    if (s.comma(context))
        second = s.integer();
    return !s.failed();
}

// Builds the sentence shared by the three attribute rules. Callers in this file test engine first,
// since without it there is no current tag name to fetch.
std::u16string InterpreterW::tagRequirementText(const char16_t *requirement, const std::u16string &names)
{
    PooledToken tag(*this);
    if (engine)
        engine->currentTagName(tag.text());
    return u"The " + quoted(str(tag.text())) + u" element " + requirement + finishedList(names) + u".";
}

// Answers 0 when every listed attribute is present, otherwise the 1-based position of the first
// absent one: for a, b, c with b and c absent the answer is 2. Flag 0x1 also files an error naming
// the whole list.
template <class S>
int InterpreterW::processRequireAllAttributes(S &s)
{
    try {
        if (!s.allowed(programType & kAttributeTypes))
            return refuseProgramType(s.errors(), u"requireAllAttributes()");
        const char16_t *context = u" for requireAllAttributes()";
        if (!s.open(context))
            return 0;
        const int flags = s.integer();
        PooledToken first(*this);
        PooledToken second(*this);
        // The optional arguments are positional, so they must be consumed in this order before the
        // names; one left unread would be taken for an attribute name. The integer behind 0x8 is
        // read and dropped.
        if (s.decide(flags & 0x2) && s.comma(context))
            s.string(first.text());
        if (s.decide(flags & 0x4) && s.comma(context))
            s.string(second.text());
        if (s.decide(flags & 0x8) && s.comma(context))
            s.integer();
        if (s.failed())
            return 0;
        auto names = s.texts(context);
        PooledToken name(*this);
        int answer = 0;
        std::u16string listed;
        // The loop runs on after the first absent name so that the message can list them all.
        // Testing answer first keeps that position and saves the remaining lookups.
        for (int k = 1; names.next(name.text(), s.errors(), false); ++k) {
            if (answer == 0 && attributeRecordOf(name.text()) < 1)
                answer = k;
            if (flags & 0x1)
                addListed(listed, str(name.text()));
        }
        if (s.failed())
            return answer;
        names.finish(s.errors());
        if constexpr (S::kRuns) {
            if ((flags & 0x1) && answer > 0 && engine) {
                std::u16string message = tagRequirementText(u"must have all of these attributes: ", listed);
                if (first.text().getStringLength())
                    message += u" " + str(first.text());
                if (second.text().getStringLength())
                    message += u" " + str(second.text());
                fileAtCurrentTag(s.errors(), MSG_ERROR, message);
            }
        }
        return answer;
    } catch (...) {
        rethrowAtSite(u"2011041282");
    }
}

// Answers -1 when the program type is refused or no listed attribute is present, and 0 when the
// two leading integers cannot be read. The search itself is left to requireOneAttributeCore, and
// the answer stays 0 when S does not run.
template <class S>
int InterpreterW::processRequireOneAttribute(S &s)
{
    try {
        if (!s.allowed(programType & kAttributeTypes)) {
            refuseProgramType(s.errors(), u"requireOneAttribute()");
            return -1;
        }
        const char16_t *context = u" for requireOneAttribute()";
        int flags = 0;
        int mode = 0;
        if (!readTwoIntegers(s, context, flags, mode))
            return 0;
        auto names = s.texts(context);
        int answer = 0;
        if constexpr (S::kRuns)
            answer = requireOneAttributeCore(s.errors(), flags, mode, names);
        names.finish(s.errors());
        return answer;
    } catch (...) {
        rethrowAtSite(u"2011041280");
    }
}

// Entry for names that are already at hand, as an array or a pointer list depending on useArray.
// It joins the parsed form in requireOneAttributeCore, but makes no program type test of its own.
int InterpreterW::requireOneAttributeRP(ErrorStoreW &errors, int flags, int mode, const char16_t *const *names,
                                        const PointerArrayManagerW *list, bool useArray)
{
    try {
        WordListTexts texts(useArray ? names : nullptr, useArray ? nullptr : list);
        return requireOneAttributeCore(errors, flags, mode, texts);
    } catch (...) {
        rethrowAtSite(u"2011041280");
    }
}

// Suppose the list is x, y, z, with x absent, y at record 3 and z at record 1.
// RETURN_FIRSTATTINDEX reads everything and answers 1; RETURN_LISTINDEX stops at y and answers 2;
// any other mode stops at y and answers 3.
int InterpreterW::requireOneAttributeCore(ErrorStoreW &errors, int flags, int mode, CheckTextSource &names)
{
    PooledToken name(*this);
    int remembered = -1;
    int looked = 0;
    std::u16string listed;
    int k = 1;
    for (const char16_t *text; (text = names.nextText(name.text(), errors, false)); ++k) {
        looked = k;
        const int record = attributeRecordOf(text);
        if (record > 0) {
            if (remembered < 0 || record < remembered)
                remembered = record;
            // Only the lowest-record mode has to see the remaining names. The others skip them,
            // which still moves the source past the rest of the list before the caller calls
            // finish().
            if (mode != RETURN_FIRSTATTINDEX) {
                names.skipRest(errors);
                break;
            }
        } else if (remembered < 0 && (flags & 0x1)) {
            addListed(listed, text);
        }
    }
    if (remembered < 0) {
        // After a read error the collected list may be incomplete, so no message is built from it.
        if ((flags & 0x1) && !errors.hasError() && engine)
            fileAtCurrentTag(errors, MSG_ERROR, tagRequirementText(u"must have one of these attributes: ", listed));
        return -1;
    }
    return mode == RETURN_LISTINDEX ? looked : remembered;
}

// Answers -2 when none is present, -1 when more than one is, and otherwise the record of the
// single one, or its list position for RETURN_LISTINDEX. With only b of a, b, c present at record
// 4, that is 4 or 2. Unreadable leading integers give 0.
template <class S>
int InterpreterW::processRequireMutuallyExclusiveAttributes(S &s)
{
    try {
        if (!s.allowed(programType & kAttributeTypes)) {
            refuseProgramType(s.errors(), u"requireMutuallyExclusiveAttributes()");
            return -2;
        }
        const char16_t *context = u" for requireMutuallyExclusiveAttributes()";
        int report = 0;
        int mode = 0;
        if (!readTwoIntegers(s, context, report, mode))
            return 0;
        auto names = s.texts(context);
        PooledToken name(*this);
        int answer = -2;
        int position = 0;
        int present = 0;
        std::u16string listed;
        for (int k = 1; names.next(name.text(), s.errors(), false); ++k) {
            if (report)
                addListed(listed, str(name.text()));
            const int record = attributeRecordOf(name.text());
            if (record < 1)
                continue;
            if (++present == 1) {
                answer = record;
                position = k;
                continue;
            }
            answer = -1;
            // The answer is settled at the second match. Reading goes on only when a report is
            // wanted, because its message names the whole list.
            if (!report) {
                names.skipRest(s.errors());
                break;
            }
        }
        if (s.failed())
            return answer;
        names.finish(s.errors());
        if constexpr (S::kRuns)
            if (report && answer == -1 && engine)
                fileAtCurrentTag(s.errors(), MSG_ERROR,
                                 tagRequirementText(u"may have only one of these attributes: ", listed));
        // Only a positive record is exchanged for the position, so -1 and -2 mean the same in
        // every mode.
        return mode == RETURN_LISTINDEX && answer > 0 ? position : answer;
    } catch (...) {
        rethrowAtSite(u"2011041281");
    }
}

template <class S>
int InterpreterW::processCheckRange(S &s)
{
    try {
        const char16_t *context = u" for checkRange()";
        int flags = 0;
        int n = 0;
        if (!readTwoIntegers(s, context, flags, n))
            return 0;
        std::vector<std::u16string> texts;
        PooledToken text(*this);
        for (bool more = s.comma(context); more; more = s.nextIsComma()) {
            // Sizes 0 to 98 pass, which admits 99 texts: the tag and 98 names. A further one sets
            // the error.
            if (texts.size() > kMaxRangeNames) {
                s.errors().setError(101061201, u"maximum number of parameters exceeded");
                return 0;
            }
            s.string(text.text());
            if (s.failed())
                return 0;
            texts.push_back(str(text.text()));
        }
        if (s.failed())
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        // Pointers are taken only once texts is complete. Growing the vector may move its strings,
        // which would leave earlier c_str() pointers dangling. The closing null ends the list for
        // checkRangeRP.
        std::vector<const char16_t *> names;
        for (const std::u16string &t : texts)
            names.push_back(t.c_str());
        names.push_back(nullptr);
        return checkRangeRP(s.errors(), flags, n, names.data());
    } catch (...) {
        rethrowAtSite(u"2011041230");
    }
}

// Memos are found by the address of the name array, not by its contents, so the array must keep
// its address and its names for as long as the memos are used.
StructureTagRangeMemo *InterpreterW::rememberConstantNames(const char16_t *const *names)
{
    std::vector<StructureTagRangeMemo> &memos = constantNameMemos_[names];
    if (memos.empty()) {
        // Counting stops at a null or empty name, as the loop in checkRangeRP does. The extra
        // element keeps the vector non-empty even for an empty list, so it is sized once and the
        // stored data() pointer is not invalidated by a second resize.
        size_t count = 0;
        while (names[count] && *names[count])
            ++count;
        memos.resize(count + 1);
    }
    constantNameSlots_[constantNameSlotOf(names)] = {names, memos.data()};
    return memos.data();
}

// Answers 0 when names[0] is not open, 1 when it is open but no other name lies inside it, and
// otherwise the matching name's position counted from names[0] as 1. If names[0] gives 5, names[1]
// gives 2 and names[2] gives 7, the answer is 3. The unnamed integer has no effect.
int InterpreterW::checkRangeRP(ErrorStoreW &errors, int flags, int, const char16_t *const *names,
                               StructureTagRangeMemo *memos)
{
    try {
        if (!(programType & kRangeTypes))
            return refuseProgramType(errors, u"checkRange()");
        StructureStoreW *store = engine ? engine->structureStore() : nullptr;
        if (!store || !names || !names[0])
            return 0;
        // memos runs parallel to names, so it needs an element for every name asked about. Without
        // it the plain lookup is used.
        auto openComponent = [&](int k, unsigned open) {
            return memos ? store->getOpenTagComponent(names[k], memos[k], open)
                         : store->getOpenTagComponent(names[k], open);
        };
        const int outer = openComponent(0, (flags & 0x2) ? 0 : 1);
        if (outer < -1)
            return 0;
        std::u16string listed;
        for (int k = 1; names[k] && *names[k]; ++k) {
            if (flags & 0x1)
                addListed(listed, names[k]);
            const int inner = openComponent(k, 1);
            // A larger component counts as further inside. Two results of -1 cannot be ordered
            // that way and are accepted as a match. A name that is not open gives less than -1 and
            // fails both tests, since outer is at least -1 here.
            if (inner > outer || (inner == -1 && outer == -1))
                return k + 1;
        }
        if (flags & 0x1)
            fileAtCurrentTag(errors, MSG_ERROR, u"Inside " + std::u16string(articleFor(names[0])) + u" " +
                                                quoted(names[0]) +
                                                u" element, this element must be within one of these elements: " +
                                                finishedList(listed) + u".");
        return 1;
    } catch (...) {
        rethrowAtSite(u"2011041296");
    }
}

// Unlike checkRange(), the program type is tested before the arguments are read. A failure while
// reading the names or finishing the list turns any index already found into 0.
template <class S>
int InterpreterW::processCheckRangeEx(S &s)
{
    try {
        if (!s.allowed(programType & kRangeTypes))
            return refuseProgramType(s.errors(), u"checkRangeEx()");
        const char16_t *context = u" for checkRangeEx()";
        if (!s.open(context))
            return 0;
        const int flags = s.integer();
        if (s.failed())
            return 0;
        auto names = s.texts(context);
        int answer = 0;
        if constexpr (S::kRuns)
            answer = openTagIndexCore(s.errors(), flags, names);
        names.finish(s.errors());
        return s.failed() ? 0 : answer;
    } catch (...) {
        rethrowAtSite(u"2011041231");
    }
}

// Errors land in a local store that ends with the call, so the caller learns only the index, with
// 0 also standing for a failed read.
int InterpreterW::openTagIndexRP(int flags, const char16_t *const *names)
{
    try {
        ErrorStoreW errors;
        WordListTexts texts(names, nullptr);
        return openTagIndexCore(errors, flags, texts);
    } catch (...) {
        rethrowAtSite(u"2011041231");
    }
}

// Open elements are asked about only while text runs: in a tag program the
// tag being checked would itself count.
int InterpreterW::openTagIndexCore(ErrorStoreW &errors, int flags, CheckTextSource &names)
{
    StructureStoreW *store = engine ? engine->structureStore() : nullptr;
    // Without flag 0x2, a text program and a structure store there is nothing to ask, but the
    // names are still skipped so that the caller can finish the list.
    if (!(programType & PROGRAM_TEXT) || !(flags & 0x2) || !store) {
        names.skipRest(errors);
        return 0;
    }
    PooledToken name(*this);
    std::u16string listed;
    for (int k = 1; names.next(name.text(), errors, false); ++k) {
        if (flags & 0x1)
            addListed(listed, str(name.text()));
        // Any result from -1 up counts as open, and the first such name wins: for b, i with only i
        // open the answer is 2.
        if (store->getOpenTagComponent(chars(name.text()), 1) >= -1) {
            names.skipRest(errors);
            return k;
        }
    }
    if (errors.hasError() || !(flags & 0x1))
        return 0;
    SpecificLocationW location;
    // When the current text carries no location data, the message is filed with the
    // default-constructed location.
    const StrStoreExW *text = engine->currentText();
    if (text && text->hasLocationData())
        text->getLocation(location);
    fileCheckMessage(errors, MSG_ERROR,
                     u"This text must be inside one of these elements: " + finishedList(listed) + u".", location);
    return 0;
}

template <class S>
int InterpreterW::processCheckVersion(S &s)
{
    try {
        const char16_t *context = u" for checkVersion()";
        if (!s.open(context))
            return 0;
        const double wanted = s.real();
        if (s.failed())
            return 0;
        s.close(context);
        // The comparison includes equality: asking for 10.0211 answers 1, asking for 10.03 answers
        // 0.
        return wanted <= kEngineVersion ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041306");
    }
}

// Member templates defined in a source file reach other units only through instantiations made
// there, so every templated built-in above has its line here.
ZEL_INTEGER_BUILTIN(processRequireAllAttributes);
ZEL_INTEGER_BUILTIN(processRequireOneAttribute);
ZEL_INTEGER_BUILTIN(processRequireMutuallyExclusiveAttributes);
ZEL_INTEGER_BUILTIN(processCheckRange);
ZEL_INTEGER_BUILTIN(processCheckRangeEx);
ZEL_INTEGER_BUILTIN(processCheckVersion);
