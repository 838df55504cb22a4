// Tag dissection: the text of the current tag split into its name and its
// attributes with their values, every part keeping the locations of its
// characters; and what a start tag needs of its element's records before
// its attributes are read.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/StructureStoreW.h"
#include "engine/validator/TextComparisons.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

namespace {

constexpr uint32_t kAllowSpacesAroundEqual = 0x2;       // word 1000
constexpr uint32_t kXmlCompatibility = 0x10000;         // word 1000
constexpr uint32_t kXmlNoSpaceWarning = 0x100000;       // word 1000
constexpr int kMarkToken = 3;
// The attributes of one tag that are checked: each costs a record, and a
// tag of millions would hold gigabytes.
constexpr int kMaxTagAttributes = 10000;
constexpr const char16_t *kNoValue = u"this value should not be used";

const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

bool isQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}

bool isBlank(char16_t c)
{
    return (charTypeBits(c) & C1_SPACE) != 0;
}

// Whether the last character other than white space is a slash, which
// stripSelfClosingSlash cuts off.
bool endsWithSlash(const StrStoreExW &text)
{
    const char16_t *units = textOf(text);
    int last = int(text.getStringLength()) - 1;
    while (last >= 0 && isSpaceW(units[last]))
        --last;
    return last >= 0 && units[last] == u'/';
}

// Whether, read as the HTML syntax reads a tag, the slash that ends the text
// is the last character of an unquoted attribute value (a href=./): there it
// belongs to the value and closes nothing.
bool slashEndsUnquotedValue(const StrStoreExW &text)
{
    const char16_t *units = textOf(text);
    const size_t length = text.getStringLength();
    size_t end = length;
    while (end > 0 && isSpaceW(units[end - 1]))
        --end;
    size_t i = 0;
    while (i < end && !isSpaceW(units[i]) && units[i] != u'/')
        ++i;
    for (;;) {
        while (i < end && (isSpaceW(units[i]) || units[i] == u'/'))
            ++i;
        if (i >= end)
            return false;
        ++i;
        while (i < end && !isSpaceW(units[i]) && units[i] != u'/' && units[i] != u'=')
            ++i;
        while (i < end && isSpaceW(units[i]))
            ++i;
        if (i >= end || units[i] != u'=')
            continue;
        ++i;
        while (i < end && isSpaceW(units[i]))
            ++i;
        if (i < end && isQuote(units[i])) {
            const char16_t quote = units[i++];
            while (i < end && units[i] != quote)
                ++i;
            if (i >= end)
                return false;
            ++i;
            continue;
        }
        while (i < end && !isSpaceW(units[i]))
            ++i;
        if (i >= end)
            return true;
    }
}

SpecificLocationW locationOf(const StrStoreExW &text, int index, int mode = 0)
{
    SpecificLocationW at;
    if (text.hasLocationData())
        text.getLocation(at, index, mode);
    return at;
}

SpecificLocationW oneCharacterAt(const StrStoreExW &text, int index)
{
    SpecificLocationW at = locationOf(text, index);
    at.markedLength = 1;
    return at;
}

// The located characters first..last (inclusive; last = first - 1 for none).
void cut(const StrStoreExW &from, StrStoreExW &to, int first, int last)
{
    if (!from.hasLocationData()) {
        to.reset(0);
        if (last >= first)
            to.setStringAndStringLength(from.getString() + first, last - first + 1);
        return;
    }
    from.getStringWithLoc(to, from.getString() + first, from.getString() + last, false);
}

}

bool ValEngineClassW::dissectTag(int mode, int report)
{
    try {
        TagDisArrayW &t = tags;
        t.recordCount = 0;
        t.secondBound = 0;
        t.flags = 0;
        t.styleGroup = nullptr;
        storedLocation.clear();
        matchedTags.clear();
        distinctAttributes.clear();
        matchedValueTypes.clear();
        // Every token read into the scratch string is cut into it afresh, and
        // nothing else writes it: it needs no emptying for each tag.
        StrStoreExW &read = t.scratch2;
        // The tag is read from the token itself, and from a copy only when
        // its end must be cut off: copying every tag's located text costs
        // more than reading it. The token's read position is its own again
        // afterwards.
        struct KeepReadPosition {
            StrStoreExW &text;
            const uint32_t kept;
            ~KeepReadPosition() { text.readPos = kept; }
        } keepTokenPosition{token, token.readPos};
        StrStoreExW *source = &token;
        auto cutCopy = [&]() -> StrStoreExW & {
            if (source == &token) {
                t.scratch1 = token;
                source = &t.scratch1;
            }
            return *source;
        };
        token.readPos = 0;
        // The "?" of the declaration's closing "?>" ends the token; it is not
        // text after the last value.
        if (mode == 2 && token.getStringLength() > 0 && token.getString()[token.getStringLength() - 1] == u'?') {
            StrStoreExW &copy = cutCopy();
            cut(copy, copy, 0, int(copy.getStringLength()) - 2);
        }

        bool emptyElement = false;
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS40, kXmlCompatibility) && endsWithSlash(*source) &&
            !(mode == 0 && usesHtml5Syntax() && slashEndsUnquotedValue(*source)))
            stripSelfClosingSlash(cutCopy(), emptyElement);
        StrStoreExW &work = *source;
        TagDisClassW &name = *t.record(0);
        name.reset();
        name.emptyElement = emptyElement;

        int quote = 0;
        AttributeReadResult result;
        // The name is cut into its record: a copy for every tag costs more. A
        // cut of located text empties the record wholly; one of plain text
        // keeps what the text does not replace, and the record must hold
        // nothing of the previous tag.
        if (!work.hasLocationData())
            static_cast<StrStoreExW &>(name).reset(1);
        // An end tag's name is cut without its slash at once rather than cut
        // again for it.
        endTagNameCut = false;
        if (parseAttributeValue(name, work, quote, result, mode == 1 ? READ_DROP_SLASH : 0u) < 0)
            return true;
        endTagNameCut = result.slashDropped;
        t.recordCount = 1;
        name.quoteKind = quote;
        if (report && quote) {
            SpecificLocationW at = locationOf(name, 0, kMarkToken);
            PrintError(55, &at, textOf(name), nullptr, 0, 0, nullptr);
        }
        if (textView(name) == u"=") {
            t.recordCount = 0;
            if (report) {
                SpecificLocationW at = locationOf(name, 0, kMarkToken);
                PrintError(77, &at, textOf(name), nullptr, 0, 0, nullptr);
            }
            return true;
        }

        attributesUnchecked = false;
        if (mode == 0 && report) {
            checkNesting(0);
            if (!addStartTagComponent(name))
                return false;
            markUncheckedAttributes();
            if (attributesUnchecked)
                return true;
        }

        // The attributes of a start tag whose element was reported (unknown,
        // not active or not allowed here) are still recorded in the document
        // structure, however the reading of them ends.
        struct RecordRefusedTagAttributes {
            ValEngineClassW &engine;
            bool startTag;
            ~RecordRefusedTagAttributes()
            {
                if (startTag && engine.elementNotAllowed)
                    engine.recordAttributesOfRefusedTag();
            }
        } recordOnLeave{*this, mode == 0 && report != 0};

        const bool spacesAllowed = optionFlag(ID_CFG_VALIDATOR_FLAGS40, kAllowSpacesAroundEqual);
        // The tag's name as the messages quote it: an end tag's with the
        // slash its record no longer holds.
        auto writtenName = [&] {
            std::u16string written = endTagNameCut ? u"/" : u"";
            return written.append(textView(*t.record(0)));
        };
        auto misplacedEqual = [&](const StrStoreExW &at) {
            if (report) {
                SpecificLocationW where = locationOf(at, 0, kMarkToken);
                PrintError(77, &where, writtenName().c_str(), nullptr, 0, 0, nullptr);
            }
            return true;
        };
        // Only the dissection reads its scratch token, and never after the
        // end of the text: the end need not fill it. An equal sign where one
        // belongs is cut out only for a message.
        constexpr unsigned scratch = READ_KEEP_AT_END;
        int rc = parseAttributeValue(read, work, quote, result, scratch);
        for (;;) {
            if (rc < 0)
                return true;
            const int n = t.recordCount;
            if (n > kMaxTagAttributes) {
                if (report) {
                    SpecificLocationW at = locationOf(read, 0, kMarkToken);
                    StrStoreW text(u"The \"");
                    text.appendString(writtenName().c_str());
                    text.appendString(u"\" tag has more than 10000 attributes. Only the first 10000 were checked; "
                                      u"the rest of the tag was skipped.");
                    ErrorStoreW errors;
                    interpreter->addMessage(errors, 1, -1, MSG_ERROR, nullptr, text, &at);
                }
                return true;
            }
            TagDisClassW &attribute = *t.record(n);
            attribute.reset();
            if (read.getStringLength() && read.getString()[0] == u'=')
                return misplacedEqual(read);
            static_cast<StrStoreExW &>(attribute) = read;
            if (report && quote) {
                SpecificLocationW at = locationOf(attribute, 0, kMarkToken);
                PrintError(59, &at, textOf(attribute), nullptr, 0, 0, nullptr);
            }
            rc = parseAttributeValue(read, work, quote, result, scratch | READ_DEFER_EQUAL_SIGN);
            if (rc < 0 || (result.equalSignAt < 0 && textView(read) != u"=")) {
                attribute.valueMessage = 89;
                attribute.setValue(StrStoreExW());
                t.recordCount = n + 1;
                continue;
            }
            if (report && !spacesAllowed && result.whiteSpace) {
                if (result.equalSignAt >= 0)
                    cut(work, read, result.equalSignAt, result.equalSignAt);
                SpecificLocationW at = oneCharacterAt(read, 0);
                PrintWarningEx(0, 61, &at, nullptr, nullptr, 0, 0);
            }
            rc = parseAttributeValue(read, work, quote, result, scratch);
            if (rc < 0) {
                if (report) {
                    SpecificLocationW at = locationOf(attribute, 0, kMarkToken);
                    PrintError(60, &at, textOf(attribute), nullptr, 0, 0, nullptr);
                }
                attribute.setValue(StrStoreExW());
                attribute.accepted = true;
                t.recordCount = n + 1;
                return true;
            }
            if (quote == 0 && textView(read) == u"=")
                return misplacedEqual(read);
            attribute.setValue(read);
            attribute.quoteKind = quote;
            attribute.hasValue = true;
            t.recordCount = n + 1;
            rc = parseAttributeValue(read, work, quote, result, scratch);
        }
    } catch (...) {
        rethrowAtSite(u"2011041158");
    }
}

void ValEngineClassW::recordAttributesOfRefusedTag() noexcept
{
    // Runs while the reading of the tag ends, perhaps by an exception that
    // is on its way: a failure here must not replace it.
    try {
        if (interpreter)
            interpreter->runProgram(programErrors, 21, 0);
    } catch (...) {
    }
}

int ValEngineClassW::parseAttributeValue(StrStoreExW &out, StrStoreExW &work, int &quoteKind,
                                         AttributeReadResult &read, unsigned flags)
{
    try {
        // Every answer cuts its text into out, which empties it first, but
        // for what the flags leave out.
        quoteKind = 0;
        read = AttributeReadResult();
        const char16_t *text = textOf(work);
        const int length = int(work.getStringLength());
        const IntStoreW *tokenFlags = work.numbers();
        const unsigned flagCount = tokenFlags ? tokenFlags->getCount() : 0;
        const bool recovery = flagCount > 1 && tokenFlags->data()[1] == 1;
        const bool skipQuotes = flagCount > 2 && tokenFlags->data()[2] == 1;
        int pos = int(work.readPos);
        for (;;) {
            while (pos < length && isBlank(text[pos])) {
                ++pos;
                read.whiteSpace = true;
            }
            if (pos >= length) {
                work.readPos = unsigned(length);
                read.atEnd = true;
                if (!(flags & READ_KEEP_AT_END)) {
                    out.reset(0);
                    out.setString(kNoValue);
                }
                return -1;
            }
            const char16_t c = text[pos];
            if (c == u'=') {
                if (pos + 1 < length && isBlank(text[pos + 1]))
                    read.whiteSpace = true;
                if (flags & READ_DEFER_EQUAL_SIGN)
                    read.equalSignAt = pos;
                else
                    cut(work, out, pos, pos);
                work.readPos = unsigned(pos + 1);
                return 0;
            }
            if (isQuote(c)) {
                const int open = pos;
                int stop = open + 1;
                bool endedByRecovery = false;
                for (;;) {
                    while (stop < length && text[stop] != c && !(recovery && isBlank(text[stop])))
                        ++stop;
                    if (stop < length && text[stop] == c)
                        break;
                    if (!recovery)
                        break;
                    // Recovery: a value without its closing quote ends where
                    // the next attribute begins. A run of blanks answers as
                    // its first blank did.
                    if (stop >= length ||
                        (!isBlank(text[stop - 1]) && attributeFollowsInQuote(text, length, stop, nullptr))) {
                        endedByRecovery = true;
                        break;
                    }
                    ++stop;
                }
                if (stop >= length && !endedByRecovery) {
                    if (!recovery)
                        PrintError(56, nullptr, nullptr, nullptr, 0, 0, nullptr);
                    // The rest is read again without the quote.
                    pos = open + 1;
                    read.whiteSpace = false;
                    continue;
                }
                quoteKind = c == u'"' ? 2 : 1;
                cut(work, out, open + 1, stop - 1);
                pos = endedByRecovery ? stop : stop + 1;
                if (pos < length && isBlank(text[pos]))
                    read.whiteSpace = true;
                if (skipQuotes) {
                    while (pos < length && (isBlank(text[pos]) || isQuote(text[pos]))) {
                        if (isBlank(text[pos]))
                            read.whiteSpace = true;
                        ++pos;
                    }
                }
                if (pos < length && !isBlank(text[pos]) && text[pos] != u'=' && !read.whiteSpace &&
                    !(collapsedBlocks > 0 && hasServerSideMarker(text + pos, 2))) {
                    SpecificLocationW at = oneCharacterAt(work, pos);
                    PrintError(57, &at, nullptr, nullptr, 0, 0, nullptr);
                }
                work.readPos = unsigned(pos);
                return 0;
            }
            const int start = pos;
            while (pos < length && !isBlank(text[pos]) && text[pos] != u'=') {
                if (isQuote(text[pos]) && !recovery) {
                    SpecificLocationW at = oneCharacterAt(work, pos);
                    PrintError(63, &at, nullptr, nullptr, 0, 0, nullptr);
                }
                ++pos;
            }
            if (pos < length && isBlank(text[pos]))
                read.whiteSpace = true;
            read.slashDropped = (flags & READ_DROP_SLASH) && text[start] == u'/' && pos - 1 > start;
            cut(work, out, read.slashDropped ? start + 1 : start, pos - 1);
            work.readPos = unsigned(pos);
            return 0;
        }
    } catch (...) {
        rethrowAtSite(u"2011041159");
    }
}

void ValEngineClassW::stripSelfClosingSlash(StrStoreExW &work, bool &emptyElement)
{
    try {
        emptyElement = false;
        if (!optionFlag(ID_CFG_VALIDATOR_FLAGS40, kXmlCompatibility) || !endsWithSlash(work))
            return;
        const char16_t *text = textOf(work);
        int last = int(work.getStringLength()) - 1;
        while (isSpaceW(text[last]))
            --last;
        emptyElement = true;
        const SpecificLocationW slash = oneCharacterAt(work, last);
        const bool spaceMissing = last > 0 && !isSpaceW(text[last - 1]);
        cut(work, work, 0, last - 1);
        bool warned = false;
        if (spaceMissing && optionFlag(ID_CFG_VALIDATOR_FLAGS40, kXmlNoSpaceWarning)) {
            warned = true;
            if (warning109Text.getStringLength()) {
                messageText = warning109Text;
                newPendingMessage(u"ValEngineClassW::stripSelfClosingSlash(): msg is NULL");
                fillPendingAsWarning(&slash);
                filePending(109);
            } else {
                PrintWarningEx(0, 109, &slash, nullptr, nullptr, 0, 0);
            }
        }
        if (!containsNonSpace(textOf(work)))
            PrintError(88, warned ? &slash : &tagStartLocation, nullptr, nullptr, 0, 0, nullptr);
    } catch (...) {
        rethrowAtSite(u"2011041157");
    }
}

