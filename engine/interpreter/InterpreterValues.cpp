// The numbered values of InterpreterW: getValueInt, getValueFloat and
// getValueString, through which programs, the numbered programs and the CSS
// checker read the state of the job, the result, the engine and the options.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterHandleValues.h"
#include "engine/interpreter/StringCheckLists.h"
#include "engine/interpreter/StringCheckText.h"
#include "engine/model/ColorNames.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "platform/Folders.h"
#include "platform/LocalTime.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/JXNodeClassW.h"
#include "util/PathProcessorW.h"

#include <climits>
#include <string>

using string_checks::equalsNoCase;
using string_checks::startsWithNoCase;

namespace {

// Value identifiers of the library's interface that the values read.
enum : int {
    // Each id goes with one kind of handle. 1003, 7001, 7011 and 7012 are read from engineHandle,
    // 2000, 5004, 8000 and 8003 from the job handle, and 3000 from the result handle; 17014 is
    // asked for without a handle.
    ID_GENERAL_FLAGS = 1003,
    ID_JOB_FLAGS = 2000,
    ID_RESULT_FLAGS = 3000,
    ID_JOB_VALIDATION_MODE = 5004,
    ID_CFG_VERSION = 7001,
    ID_ERRORS_SOUND = 7011,
    ID_NO_ERRORS_SOUND = 7012,
    ID_DOCUMENT_NAME = 8000,
    ID_DOCUMENT_EXTENSION = 8003,
    ID_HTML5_NOTE_LINE = 17014,
};

// Program types in which a value may be read. Elsewhere the value calls refuseProgramType and
// returns a fallback.
constexpr unsigned kCloseProgram = PROGRAM_TAG_NAME_CLOSE;
constexpr unsigned kTagPrograms = PROGRAM_TAG_NAME | PROGRAM_ATTRIBUTE | PROGRAM_ATTRIBUTE_VALUE;

// Job option bits of getValueInt 6, 7, 14, 15, 16, 18 and 36.
int jobFlagBit(int n)
{
    // Zero means that n is not a job option. Any other result makes getValueInt answer from the
    // job flags before it reaches its switch, so a case there with one of these numbers would
    // never run.
    switch (n) {
    case 6: return 2;
    case 7: return 4;
    case 14: return 1;
    case 15: return 0x2000;
    case 16: return 0x4000;
    case 18: return 0x10000;
    case 36: return 0x100000;
    default: return 0;
    }
}

bool isZeroValue(int n)
{
    // These numbers are answered with 0 whether or not there is an engine. getValueInt tests them
    // ahead of its switch, so a number that gets a real value must be taken out of this list as
    // well.
    return (n >= 26 && n <= 30) || (n >= 33 && n <= 35) || n == 40 || n == 42 || n == 43 || (n >= 60 && n <= 62) ||
           (n >= 70 && n <= 74);
}

void setText(StrStoreW &out, std::u16string_view text)
{
    out.setStringAndStringLength(text.data(), int(text.size()));
}

std::u16string_view textOf(const StrStoreW &s)
{
    // A null buffer becomes an empty view, so callers can compare the text without a null test of
    // their own.
    return s.getString() ? std::u16string_view(s.getString(), s.getStringLength()) : std::u16string_view();
}

// Advice texts of the presentational attributes whose wording is ours; the
// others are given with the values.
std::u16string_view presentationalText(int n)
{
    // An empty view means that n has no text here, and getValueString then goes on to its switch.
    switch (n) {
    case 17: return u" Consider using the CSS \"background-color\" property instead.";
    case 20: return u" Consider using the CSS \"background-image\" property instead.";
    case 21: return u" Consider using the CSS \"color\" property of the body instead.";
    case 22: return u" Consider using the CSS \"color\" property of \"a:active\" instead.";
    case 23: return u" Consider using the CSS \"color\" property of \"a:link\" instead.";
    case 24: return u" Consider using the CSS \"color\" property of \"a:visited\" instead.";
    case 37: return u" Consider using the CSS \"margin-left\" and \"margin-right\" properties instead.";
    case 38: return u" Consider using the CSS \"margin-top\" and \"margin-bottom\" properties instead.";
    case 39: return u" Consider using the CSS \"border\" properties instead.";
    default: return {};
    }
}

// The access keys in the order the lists name them.
const char16_t kAccessKeys[] = u"`-=[];',./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The table is indexed by character code, and a nonzero entry marks a key as used. Value 28 asks
// for the used keys and value 29 for the others. Without a table no key counts as used, so 28
// gives "(none to list)" and 29 gives the whole list. Letters are looked up by their capitals
// only.
void accessKeyList(StrStoreW &out, const unsigned char *table, bool used)
{
    out.setString(u"");
    for (const char16_t *k = kAccessKeys; *k; ++k) {
        bool isUsed = table && table[*k & 0xff];
        if (isUsed == used)
            out.appendString(k, 1);
    }
    if (!out.getStringLength())
        out.setString(u"(none to list)");
}

}

int InterpreterW::handleFlag(int handle, int id, unsigned mask)
{
    // The -2 for missing handleValues differs from the -1 that getValueInt returns when a job or
    // result flag is asked for without an engine.
    return handleValues ? handleValues->getFlag(handle, id, mask) : -2;
}

bool InterpreterW::handleString(int handle, int id, StrStoreW &out)
{
    // When handleValues is missing, out is not touched, so callers set it to an empty string
    // themselves on false.
    return handleValues && handleValues->getString(handle, id, out);
}

std::chrono::system_clock::time_point InterpreterW::wallNow() const
{
    // A wallClock that has been set takes the place of the system clock, and getValueInt 100 to
    // 107 follow it. The elapsed time of getValueFloat comes from preciseNow instead.
    return wallClock ? wallClock() : std::chrono::system_clock::now();
}

void InterpreterW::setContentLocationFrom(const StrStoreExW &text)
{
    // The location of the text itself is preferred, but it counts only with a line above 0.
    // Otherwise it is cleared again and the location of the current tag, record 0, is used. If
    // neither has one, contentLocation stays cleared.
    contentLocation.clear();
    if (text.hasLocationData()) {
        text.getLocation(contentLocation, 0, 3);
        if (contentLocation.line > 0)
            return;
    }
    contentLocation.clear();
    TagDisClassW *tag = tagRecord(0);
    if (tag && tag->hasLocationData())
        tag->getLocation(contentLocation, 0, 1);
}

// The text content of the current element into out, with selection flags,
// trimmed when asked; contentText keeps it untrimmed and located and
// contentLocation says where it starts. -1 without a node, else 0.
int InterpreterW::fetchElementText(ErrorStoreW &, StrStoreExW &out, unsigned flags, bool trim)
{
    // Both are checked before anything is written, so on -1 contentText and contentLocation still
    // describe the previous fetch.
    JXNodeClassW *node = currentElementNode();
    StructureStoreW *store = engine ? engine->structureStore() : nullptr;
    if (!node || !store)
        return -1;
    store->getNodeText(contentText, node, flags);
    setContentLocationFrom(contentText);
    out = contentText;
    if (trim)
        out.trim(0);
    return 0;
}

// Job options, constant zeros and clock fields are answered first, everything else in the switch.
// -1 is the usual reply when a value cannot be had, but not the only one: without an engine 22,
// 24, 39 and 50 give 0 and 38 gives 1.
int InterpreterW::getValueInt(ErrorStoreW &errors, int n)
{
    try {
        if (int bit = jobFlagBit(n))
            return engine ? handleFlag(engine->jobHandle(), ID_JOB_FLAGS, unsigned(bit)) : -1;
        if (isZeroValue(n))
            return 0;
        if (n >= 100 && n <= 107) {
            using namespace std::chrono;
            long long ms = duration_cast<milliseconds>(wallNow().time_since_epoch()).count();
            // Rounds down for times before the epoch too, so that the milliseconds left over stay
            // between 0 and 999. For ms = -1 this gives -((1 + 999) / 1000) = -1 second, and -1 -
            // (-1000) = 999 milliseconds. Plain division would give 0 seconds and -1 milliseconds.
            long long seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
            LocalTime t;
            if (!localTimeOf(seconds, int(ms - seconds * 1000), t))
                return -1;
            // The order of this array is the numbering of the values: 100 is the year, 103 the
            // hour and 107 the day of the week. Reordering it changes what programs read.
            const int fields[] = {t.year, t.month, t.day, t.hour, t.minute, t.second, t.milliseconds, t.dayOfWeek};
            return fields[n - 100];
        }
        switch (n) {
        case 1:
            return engine ? engine->keptMessageCount(InterpreterEngine::KEPT_ERRORS) : -1;
        case 2:
            return engine ? engine->keptMessageCount(InterpreterEngine::KEPT_WARNINGS) : -1;
        case 3:
            return engine ? engine->keptMessageCount(InterpreterEngine::KEPT_MESSAGES) : -1;
        case 4:
            return engine ? engine->keptMessageCount(InterpreterEngine::KEPT_COMMENTS) : -1;
        case 5:
            return 1;
        case 8:
            return engine ? engine->sourceLineCount() : -1;
        case 9:
        case 10:
        case 12: {
            StructureStoreW *store = engine ? engine->structureStore() : nullptr;
            if (!store)
                return -1;
            return store->getTypeCount(n == 9    ? StructureStoreW::KindStartTag
                                       : n == 10 ? StructureStoreW::KindEndTag
                                                 : StructureStoreW::KindCharReference);
        }
        case 11:
            return engine ? engine->resultCounter(4) : -1;
        case 32:
            return engine ? engine->resultCounter(7) : -1;
        case 13:
            return runCounters[0];
        case 17: {
            if (!engine)
                return -1;
            int lines = engine->sourceLineCount();
            long long characters = engine->sourceLineCharacters();
            if (lines < 0 || characters < 0)
                return -1;
            // The sum is made in long long and then capped, so a large source gives INT_MAX and
            // not a wrapped negative number, which would look like a failure. With 10 lines and
            // 400 characters the result is 400 + 5 = 405.
            long long size = characters + lines / 2;
            return size > INT_MAX ? INT_MAX : int(size);
        }
        case 19:
            return engine ? handleFlag(engine->resultHandle(), ID_RESULT_FLAGS, 8) : -1;
        case 20:
            if (!engine)
                return -1;
            return handleValues ? handleValues->getInteger(engine->jobHandle(), ID_JOB_VALIDATION_MODE) : -1;
        case 21: {
            // The program type is tested before the engine, so a misplaced call is refused even
            // when no engine is there. In an attribute value program the engine supplies the index
            // directly; in an attribute program it is found by searching the tag dissection for
            // the attribute's name.
            if (!programTypeIn(PROGRAM_ATTRIBUTE | PROGRAM_ATTRIBUTE_VALUE)) {
                refuseProgramType(errors, u"getValueInt(21)");
                return -1;
            }
            if (!engine)
                return -1;
            if (programType == PROGRAM_ATTRIBUTE_VALUE)
                return engine->currentAttributeIndex();
            TagDisArrayW *tags = engine->tagDissection();
            if (!tags)
                return -1;
            StrStoreW name;
            engine->currentAttributeName(name);
            return findStringNoCase(*tags, name.getString() ? name.getString() : u"", 1);
        }
        case 22:
            return engine ? engine->docTypeFlags() : 0;
        case 23:
        case 41: {
            if (!programTypeIn(kCloseProgram)) {
                refuseProgramType(errors, u"getValueInt(23/41)");
                return -1;
            }
            StrStoreExW text;
            if (fetchElementText(errors, text, n == 23 ? 5 : 37, true) < 0)
                return -1;
            // The trimmed text is also kept as a symbol, so a program can read the text as well as
            // its length. Value 41 stores under the same name as 23, so the name does not tell
            // which of the two was asked.
            symbols.addSymbolValueEx(u"getvalueint23content", text, 0, 0);
            return int(text.getStringLength());
        }
        case 24:
            return engine && engine->documentKind() == 10 ? 1 : 0;
        case 25: {
            // A refused call gives 0, the same answer as for a tag that is not an empty element.
            if (!programTypeIn(kTagPrograms)) {
                refuseProgramType(errors, u"getValueInt(25)");
                return 0;
            }
            TagDisClassW *tag = tagRecord(0);
            return tag && tag->emptyElement ? 1 : 0;
        }
        case 31:
            return handleFlag(engineHandle, ID_GENERAL_FLAGS, 0x40000);
        case 37: {
            StringArrayStoreW *list = engine ? engine->stringList() : nullptr;
            return list ? int(list->getCount()) : -1;
        }
        case 38:
            // Here 1 says that there is no engine and 0 that there is one.
            return engine ? 0 : 1;
        case 39:
            return engine ? (engine->engineFlags() & 1) : 0;
        case 44: {
            // 1 is the answer for an element with content, and a refused call or a missing node
            // gives it too. A program that warns about empty elements on 0 therefore stays quiet
            // when there is nothing to look at.
            if (!programTypeIn(kCloseProgram)) {
                refuseProgramType(errors, u"getValueInt(44)");
                return 1;
            }
            JXNodeClassW *node = currentElementNode();
            static const char16_t *const kHolders[] = {u"object", u"img", u""};
            return !node || node->HasContentOrElement(kHolders) ? 1 : 0;
        }
        case 50:
            return engine ? engine->engineFlags() : 0;
        default:
            return -1;
        }
    } catch (...) {
        rethrowAtSite(u"2011041246");
    }
}

template <class S>
int InterpreterW::processGetValueInt(S &s)
{
    try {
        const char16_t *context = u" for getValueInt()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return -1;
        s.close(context);
        // An S that does not run has read the same argument and closing text by now, but it gets a
        // plain 0 and no value is looked up. Both kinds must share the reading above, or they
        // would accept different programs.
        if constexpr (!S::kRuns)
            return 0;
        return getValueInt(s.errors(), n);
    } catch (...) {
        rethrowAtSite(u"2011041246");
    }
}

template <class S>
double InterpreterW::processGetValueFloat(S &s)
{
    try {
        const char16_t *context = u" for getValueFloat()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return -1;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        // 1 is the only number with a float value. Any other, a missing engine or a run without a
        // start time gives -1, which cannot be mistaken for a normal elapsed time.
        if (n != 1 || !engine)
            return -1;
        auto start = engine->runStartTime();
        if (!start)
            return -1;
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(preciseNow() - *start).count();
        // The duration was cut to whole milliseconds before this, so 1.5349 seconds is 1534
        // milliseconds and comes back as 1.534.
        return double(elapsed) * 0.001;
    } catch (...) {
        rethrowAtSite(u"2011041245");
    }
}

void InterpreterW::documentTypeInWords(StrStoreW &out, int n)
{
    // Without an engine no flag is set, so there is no variant and the language comes from the
    // "documenttype" symbol. If several variant bits are set, the first one tested wins.
    const int f = engine ? engine->docTypeFlags() : 0;
    std::u16string_view variant = (f & 2)         ? u"strict"
                                  : (f & 4)       ? u"transitional"
                                  : (f & 8)       ? u"frameset"
                                  : (f & 0x20000) ? u"mobile"
                                                  : u"";
    std::u16string_view language;
    // The order matters, since bits can be set together. The exact versions come before the vaguer
    // "HTML 4.0/4.01", and 0x20 with 0x40000 has to be tested before either bit alone, or XHTML5
    // would be reported as plain XHTML.
    if (f & 0x4000)
        language = u"HTML 4.0";
    else if (f & 0x8000)
        language = u"HTML 4.01";
    else if ((f & 0x10) && !(f & 0x20))
        language = u"HTML 4.0/4.01";
    else if (f & 0x40)
        language = u"XHTML 1.1";
    else if (f & 0x80)
        language = u"XHTML 1.0";
    else if (f & 0x200)
        language = u"XHTML Basic";
    else if ((f & 0x20) && (f & 0x40000))
        language = u"XHTML5";
    else if (f & 0x20)
        language = u"XHTML";
    else if (f & 0x40000)
        language = u"HTML5";
    else if (f & 0x100)
        language = u"HTML";
    else {
        // No flag named a language, so the symbol decides: 0 is HTML and 4 is XHTML, while a
        // missing or negative value is reported as unknown.
        int32_t type = 0;
        if (!symbols.getSymbolValueInt(&type, u"documenttype", 0) || type < 0)
            language = u"unknown";
        else if (type == 0)
            language = u"HTML";
        else if (type == 4)
            language = u"XHTML";
    }
    std::u16string text;
    // With flags 0x8000 and 2, value 14 gives "strict HTML 4.01", value 15 gives "a strict HTML
    // 4.01" and value 19 gives "HTML 4.01 Strict".
    if (n == 19) {
        text = language;
        if (!variant.empty()) {
            text += u' ';
            // Enough for a capital because the variant names above all begin with a lower-case
            // ASCII letter: 's' becomes 'S'.
            text += char16_t(variant[0] - u'a' + u'A');
            text += variant.substr(1);
        }
    } else {
        if (!variant.empty()) {
            text = variant;
            text += u' ';
        }
        text += language;
        if (n == 15) {
            std::u16string_view words = text;
            // The article follows the first word: "an HTML5", but "a transitional XHTML 1.0"
            // because the variant leads. The answer is worked out before the insert, since words
            // is a view into text and must not be used after text changes.
            bool an = startsWithNoCase(words, u"xhtml") || startsWithNoCase(words, u"html") ||
                      startsWithNoCase(words, u"unknown");
            text.insert(0, an ? u"an " : u"a ");
        }
    }
    setText(out, text);
}

// Values 16 and 18: CSS in place of the current tag's "align" attribute.
void InterpreterW::alignAdvice(ErrorStoreW &errors, StrStoreW &out, bool textAlign)
{
    // An empty out is how floatAdvice learns that there was no advice, so every early return below
    // depends on this line.
    out.setString(u"");
    // Attributes start at 1, because record 0 is the tag itself. A lower index means there is no
    // "align" to advise on.
    int index = getAttIndexByName(errors, u"align");
    if (index < 1 || errors.hasError())
        return;
    TagDisClassW *attribute = tagRecord(index);
    if (!attribute)
        return;
    std::u16string_view value = textOf(attribute->getValueText());
    std::u16string written = std::u16string(textOf(*attribute)) + u"=\"" + std::u16string(value) + u"\"";
    if (textAlign) {
        std::u16string_view word;
        for (std::u16string_view w : {u"center", u"left", u"right", u"justify"})
            if (equalsNoCase(value, std::u16string_view(w)))
                word = w;
        // The word comes from the list and not from the attribute, so align="CENTER" is quoted as
        // written while the advice says "text-align: center". A value outside the list gets no
        // advice.
        if (word.empty())
            return;
        std::u16string text = u" Instead of " + written + u", consider using the CSS \"text-align: " +
                              std::u16string(word) + u"\" instead.";
        if (word == u"center")
            text += u" To center a block, use the CSS \"margin-left: auto; margin-right: auto\".";
        setText(out, text);
        return;
    }
    std::u16string_view left, right, purpose;
    // The side that should take up the free space gets "auto". Thus align="right" becomes
    // "margin-left: auto; margin-right: 0", and "center" puts "auto" on both sides. Other values,
    // "justify" among them, get no advice here.
    if (equalsNoCase(value, u"center")) {
        left = u"auto", right = u"auto", purpose = u" to center";
    } else if (equalsNoCase(value, u"left")) {
        left = u"0", right = u"auto", purpose = u" to left align";
    } else if (equalsNoCase(value, u"right")) {
        left = u"auto", right = u"0", purpose = u" to right align";
    } else {
        return;
    }
    const StrStoreW *tag = getTagName(errors);
    bool table = tag && equalsNoCase(textOf(*tag), u"table");
    setText(out, u" Instead of " + written + u", consider using the following CSS" + std::u16string(purpose) +
                     (table ? u" the table" : u"") + u": \"margin-left: " + std::u16string(left) +
                     u"; margin-right: " + std::u16string(right) + u"\"." +
                     u" This is the correct CSS way but it may not work with some (mostly older) browsers.");
}

void InterpreterW::floatAdvice(ErrorStoreW &errors, StrStoreW &out)
{
    out.setString(u"");
    // Outside a tag name program tag stays null, so the checks for a table or an image are skipped
    // and the general wording is used.
    const StrStoreW *tag = programTypeIn(PROGRAM_TAG_NAME) ? getTagName(errors) : nullptr;
    if (tag && equalsNoCase(textOf(*tag), u"table")) {
        alignAdvice(errors, out, false);
        // A table is moved with margins, so that advice is tried first. If "align" is missing or
        // has a value alignAdvice does not handle, the general text below is used.
        if (out.getStringLength())
            return;
    }
    bool html5 = engine && (engine->docTypeFlags() & 0x40000);
    std::u16string text = html5 ? u" Use" : u" Consider using";
    std::u16string_view side;
    // Only an image whose "align" is left or right gets a definite "float" value. Other tags, and
    // images with another value, are told about both "float" and "text-align".
    if (tag && equalsNoCase(textOf(*tag), u"img")) {
        int index = getAttIndexByName(errors, u"align");
        TagDisClassW *align = index > 0 ? tagRecord(index) : nullptr;
        if (align && equalsNoCase(textOf(align->getValueText()), u"left"))
            side = u"left";
        else if (align && equalsNoCase(textOf(align->getValueText()), u"right"))
            side = u"right";
    }
    if (!side.empty())
        text += u" the CSS \"float: " + std::u16string(side) + u"\" instead.";
    else
        text += u" the appropriate CSS \"float\" or \"text-align\" property instead.";
    setText(out, text);
}

void InterpreterW::doctypeRecognition(StrStoreW &out)
{
    // Without a list there is nothing to compare with, and out is left as it came. The caller
    // empties it first, so an empty text stands for no remark.
    const InterpreterConfiguration *configuration = engine ? engine->configuration() : nullptr;
    const StringArrayStoreW *list = configuration ? configuration->doctypeList() : nullptr;
    if (!list || !list->getCount())
        return;
    const char16_t *doctype = symbols.getSymbolValue(u"doctypestring", 0);
    if (!doctype)
        doctype = u"";
    // The exact search has to come first. The second one, which accepts another case, would also
    // find exact matches and report them as imperfect.
    if (list->findString(doctype, 1))
        return;
    if (list->findString(doctype, 0)) {
        // An HTML5 DOCTYPE is the same in any case.
        if (engine->docTypeFlags() & 0x40000)
            return;
        out.setString(u"This document's DOCTYPE matches a recognized DOCTYPE but without a perfect "
                      u"case-sensitivity match. It may not be valid. Note that DOCTYPEs are treated as being "
                      u"case-sensitive.");
        return;
    }
    out.setString(u"This document's DOCTYPE is not a recognized DOCTYPE and may not be valid. Note that DOCTYPEs "
                  u"are treated as being case-sensitive.");
}

// Some values leave out as it came when there is no engine, among them 3 to 6, 11, 12, 26 and 35,
// and 25 appends to it. A caller should therefore pass an empty out, as processGetValueString
// does.
void InterpreterW::getValueString(ErrorStoreW &errors, StrStoreW &out, int n)
{
    try {
        std::u16string_view advice = presentationalText(n);
        if (!advice.empty()) {
            setText(out, advice);
            return;
        }
        switch (n) {
        case 1:
            setText(out, executableFolder() + u"/");
            return;
        case 2:
            out.setString(u"");
            return;
        case 3:
            if (engine && !engine->lastDoctypeText(out))
                out.setString(u"");
            return;
        case 4:
        case 5:
        case 6:
            if (!engine)
                return;
            // Value 4 is read from engineHandle but still needs an engine, because the test above
            // covers all three. Values 5 and 6 fetch the same document name, and 6 then cuts it
            // down to the file name.
            if (!(n == 4 ? handleString(engineHandle, ID_CFG_VERSION, out)
                         : handleString(engine->jobHandle(), ID_DOCUMENT_NAME, out)))
                out.setString(u"");
            if (n == 6) {
                // The name is copied first because getFileName writes its result into out.
                StrStoreW name(out);
                PathProcessorW::getFileName(out, name.getString() ? name.getString() : u"",
                                            PathProcessorW::hasScheme(name.getString()));
            }
            return;
        case 7:
            out.setString(u" If you're using Tagwarden's integrated editor, then this can be added from the 'Tags' "
                          u"menu or from the Tag Inserter.");
            return;
        case 8:
            out.setString(u"");
            if (!programTypeIn(PROGRAM_DOCTYPE)) {
                refuseProgramType(errors, u"getValueString(8)");
                return;
            }
            doctypeRecognition(out);
            return;
        case 9:
        case 10:
            if (!handleString(engineHandle, n == 9 ? ID_ERRORS_SOUND : ID_NO_ERRORS_SOUND, out))
                out.setString(u"");
            return;
        case 11:
        case 12:
            // Flag 0x20 marks the XHTML types, as in documentTypeInWords, so the slash that closes
            // an empty tag appears only for them. Value 11 puts a space before it and 12 does not.
            if (engine)
                out.setString((engine->docTypeFlags() & 0x20) ? (n == 11 ? u" /" : u"/") : u"");
            return;
        case 13:
        case 33:
        case 30:
        case 32: {
            bool trimmed = n == 13 || n == 33;
            out.setString(u"");
            if (!programTypeIn(kCloseProgram)) {
                refuseProgramType(errors, trimmed ? u"getValueString(13/33)" : u"getValueString(30/32)");
                // The refusal also goes into out, so a program that prints the value shows the
                // reason in its place.
                out.setString(trimmed ? u"can only use getValueString(13/33) in a tag name close program"
                                      : u"can only use getValueString(30/32) in a tag name close program");
                return;
            }
            // contentNode is cleared before the fetch and set only after it succeeds, so a failed
            // fetch cannot leave it pointing at the element of an earlier call. The trimmed values
            // 13 and 33 do not touch it.
            if (!trimmed)
                contentNode = nullptr;
            StrStoreExW text;
            // 13 and 30 select text with 5, and 33 and 32 with 37, which is 5 plus 32. getValueInt
            // 23 and 41 use the same pair, so each length there matches a text here.
            if (fetchElementText(errors, text, (n == 13 || n == 30) ? 5 : 37, trimmed) < 0)
                return;
            out = text;
            if (!trimmed)
                contentNode = currentElementNode();
            return;
        }
        case 14:
        case 15:
        case 19:
            documentTypeInWords(out, n);
            return;
        case 16:
        case 18:
            alignAdvice(errors, out, n == 18);
            return;
        case 25:
            out.appendString(u"Bramwick recommends against using frames because of the usability and search engine "
                             u"issues involved. Use frames only when you're sure that the benefits outweigh the "
                             u"potential problems.");
            return;
        case 26:
            if (engine) {
                out.setString(u"");
                if (const StringArrayStoreW *list = engine->stringList())
                    list->joinToString(out, 4);
            }
            return;
        case 27: {
            // Number 12 gives "[12] " with a space after it, ready to stand before a message.
            // Anything below 1, or no engine, gives an empty text.
            int number = engine ? engine->messageFlagNumber(3) : -1;
            if (number >= 1)
                setText(out, u"[" + decimalText(number) + u"] ");
            else
                out.setString(u"");
            return;
        }
        case 28:
        case 29:
            accessKeyList(out, engine ? engine->accessKeyTable() : nullptr, n == 28);
            return;
        case 31: {
            // The color name arrives through a symbol, since the call itself takes only a number.
            // A missing name gives rgb -1 and leaves at the test below, so name is not null where
            // the sentence is built.
            const char16_t *name = symbols.getSymbolValue(u"getvaluestring31colorname", 0);
            int rgb = name ? colorKeywordValue(name, u16len(name)) : -1;
            out.setString(u"");
            if (rgb < 0)
                return;
            StrStoreW hex;
            hex.setHexColor(uint32_t(rgb));
            setText(out, u" The color \"" + std::u16string(name) + u"\" is equivalent to \"" +
                             std::u16string(textOf(hex)) + u"\" in HTML/CSS.");
            return;
        }
        case 34:
            floatAdvice(errors, out);
            return;
        case 35: {
            // The extension is looked up once and kept as a symbol. While that symbol exists it is
            // the answer, even without an engine.
            if (const char16_t *cached = symbols.getSymbolValue(u"getvaluestring35infileext", 0)) {
                out.setString(cached);
                return;
            }
            if (!engine)
                return;
            if (!handleString(engine->jobHandle(), ID_DOCUMENT_EXTENSION, out))
                out.setString(u"");
            symbols.addSymbolValueEx(u"getvaluestring35infileext", out, 0, 0);
            return;
        }
        case 36:
            out.setString(u" If this is a layout table, then include \"layout\" as part of the table's \"id\" "
                          u"attribute value and this message will not be displayed.");
            return;
        case 40: {
            const char16_t *input = symbols.getSymbolValue(u"getvaluestring40input", 0);
            out.setString(u"");
            if (input && *input)
                out.getFileExtension(StrStoreW(input), 6);
            return;
        }
        case 41:
            if (!handleValues || !handleValues->getProgramString(ID_HTML5_NOTE_LINE, out))
                out.setString(u"");
            return;
        case 42:
        case 44: {
            bool written = false;
            // The sources are tried in this order, and the first charset found in kCharsetNames
            // ends the search. If none is known, 42 falls back to "utf-8" and 44 keeps the last
            // text written. With an XML declaration of "foo" and a meta charset of "bar", neither
            // in the list, and no header, 42 gives "utf-8" and 44 gives "bar".
            for (const char16_t *name : {u"xmldeclarationencoding", u"metadocumentcharset", u"httpheadercharset"}) {
                const char16_t *value = symbols.getSymbolValue(name, 0);
                if (!value || !*value)
                    continue;
                out.setString(value);
                written = true;
                if (string_checks::isInListNoCase(value, kCharsetNames))
                    return;
            }
            if (n == 42)
                out.setString(u"utf-8");
            else if (!written)
                out.setString(u"");
            return;
        }
        case 43:
            out.setString(u"Visit https://www.zel-tagwarden.example/support/charset/ for web server charset configuration "
                          u"help.");
            return;
        default:
            // An unknown number is not an error: the program goes on and the text itself shows
            // which value was asked for.
            setText(out, u"(getValueString(" + decimalText(n) + u") not available)");
            return;
        }
    } catch (...) {
        rethrowAtSite(u"2011041247");
    }
}

template <class S>
void InterpreterW::processGetValueString(S &s, StrStoreW &out)
{
    try {
        // Emptied before the argument is read, so a failed read or an S that does not run gives an
        // empty text and nothing left over from an earlier use of out.
        out.setString(u"");
        const char16_t *context = u" for getValueString()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return;
        s.close(context);
        // Reading a value can have effects, such as storing a symbol or changing contentNode. An S
        // that does not run must therefore not get here, and the call is left out for it
        // altogether.
        if constexpr (S::kRuns)
            getValueString(s.errors(), out, n);
    } catch (...) {
        rethrowAtSite(u"2011041247");
    }
}

ZEL_INTEGER_BUILTIN(processGetValueInt);
ZEL_FLOAT_BUILTIN(processGetValueFloat);
ZEL_STRING_BUILTIN(processGetValueString);
