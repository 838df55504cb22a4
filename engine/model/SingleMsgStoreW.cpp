/*
 * Holds one message with its location, kind and texts, and writes it either as wrapped readable
 * text or as KEY=value lines. Setting the text also reads the bracketed numbers at its start,
 * which stay in the text until stripMessageFlagPrefix makes a copy without them. Running numbers
 * for the text form come from the owning store, so formatText refuses to work without an owner,
 * and the order of formatting decides the numbering.
 */
#include "engine/model/SingleMsgStoreW.h"

#include "engine/config/ProductInfo.h"
#include "engine/model/MsgStoreW.h"
#include "platform/FormatW.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/FileStoreW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// The decimal digits at text[*i], saturated so that a long run of digits
// cannot overflow; 0 when there are none.
int readDigits(std::u16string_view text, size_t *i)
{
    long long value = 0;
    while (*i < text.size() && text[*i] >= u'0' && text[*i] <= u'9') {
        // Clamping after each digit keeps the value at INT_MAX or below, so the next
        // multiplication by ten still fits a long long.
        value = std::min<long long>(value * 10 + (text[*i] - u'0'), INT_MAX);
        ++*i;
    }
    return int(value);
}

bool isBlankOrTab(char16_t c)
{
    return c == u' ' || c == u'\t';
}

}

// Both the plain and the tag kinds fold into one class here, and kind 2 counts as an error
// although it has no heading word. Unknown kinds give -1.
int messageClassOfType(int type)
{
    switch (type) {
    case MSGTYPE_ERROR:
    case MSGTYPE_TAGERROR:
    case 2: return MSGCLASS_ERROR;
    case MSGTYPE_WARNING:
    case MSGTYPE_TAGWARNING: return MSGCLASS_WARNING;
    case MSGTYPE_COMMENT: return MSGCLASS_COMMENT;
    case MSGTYPE_MESSAGE: return MSGCLASS_MESSAGE;
    default: return -1;
    }
}

SingleMsgStoreW::SingleMsgStoreW(MsgStoreW *owner) : owner_(owner) {}

SingleMsgStoreW::~SingleMsgStoreW() = default;

void SingleMsgStoreW::set(const SpecificLocationW *location, int sequenceNumber, int id, int type,
                          const StrStoreW *text)
{
    // Without a location the one already held stays as it is.
    if (location) {
        location_ = *location;
        location_.kind = location->kind;
    }
    sequenceNumber_ = sequenceNumber;
    id_ = id;
    type_ = type;
    text_.setString(text && text->getString() ? text->getString() : u"");
    // Must follow the text assignment, since the numbers are read from text_.
    readBracketNumbers();
}

void SingleMsgStoreW::setFromText(const SpecificLocationW *location, int sequenceNumber, int id, int type,
                                  const char16_t *text)
{
    try {
        StrStoreW copy(text ? text : u"");
        set(location, sequenceNumber, id, type, &copy);
    } catch (...) {
        rethrowAtSite(u"2011041169");
    }
}

// Reads up to two numbers from the start of the text: "[12] [3] Text" gives 12 and 3. The second
// group counts only when exactly one space character parts it from the first closing bracket.
void SingleMsgStoreW::readBracketNumbers()
{
    const std::u16string_view t = textView(text_);
    if (t.empty() || t[0] != u'[')
        return;
    size_t i = 1;
    flagNumber_ = readDigits(t, &i);
    const size_t close = t.find(u']');
    // Ensures that the two characters behind the bracket exist before they are looked at.
    if (close == std::u16string_view::npos || close + 2 >= t.size())
        return;
    if (isSpaceW(t[close + 1]) && t[close + 2] == u'[') {
        size_t j = close + 3;
        flagNumber2_ = readDigits(t, &j);
    }
}

// Goes one way only: a warning becomes an error and keeps its plain or tag form, while other kinds
// stay unchanged.
void SingleMsgStoreW::changeType()
{
    if (type_ == MSGTYPE_WARNING)
        type_ = MSGTYPE_ERROR;
    else if (type_ == MSGTYPE_TAGWARNING)
        type_ = MSGTYPE_TAGERROR;
}

void SingleMsgStoreW::setSecondText(const char16_t *text)
{
    // Created on first use, so a message without a second text carries no store; a null text still
    // leaves an empty one behind.
    if (!secondText_)
        secondText_ = std::make_unique<StrStoreW>();
    secondText_->setString(text ? text : u"");
}

void SingleMsgStoreW::setExtraText(const char16_t *text)
{
    if (!extraText_)
        extraText_ = std::make_unique<StrStoreW>();
    extraText_->setString(text ? text : u"");
}

bool SingleMsgStoreW::formatText(FileStoreW *lines, int form, int width, bool marker)
{
    if (!owner_)
        return false;
    switch (form) {
    case MSGFORM_TEXT: return lines && formatAsText(*lines, width, marker);
    case MSGFORM_KEYS:
        if (!lines)
            return false;
        formatAsKeys(*lines);
        return true;
    // Needs no lines, as it only restarts the owner's counters.
    case MSGFORM_RESET_NUMBERING: owner_->resetTextNumbering(); return true;
    default: return false;
    }
}

bool SingleMsgStoreW::formatAsText(FileStoreW &lines, int width, bool marker)
{
    const int line = location_.line;
    const int column = location_.charLocation;
    const std::u16string position = column > 0 ? formatW(u"%d:%d", {line, column}) : formatW(u"%d", {line});
    if (marker && column > 0) {
        // The listing ends with "..." after kMaxListedChars characters; a
        // column beyond them is marked on the first dot.
        const int shown = std::min(column, kMaxListedChars + 1);
        // The number of listed characters from the marked one to the end of the listing, at least
        // 1, so the bars do not run past it. Within the limit, column 10 with length 3 gives 15
        // dashes and 3 bars.
        const int room = std::max(1, kMaxListedChars - shown + 1);
        StrStoreW bars;
        bars.appendRepeated(u'-', shown + 5);
        bars.appendRepeated(u'|', 1);
        if (location_.markedLength > 1)
            bars.appendRepeated(u'|', std::min(location_.markedLength, room) - 1);
        lines.appendText(bars);
    }
    lines.appendText(u"");

    // Tag kinds always name the line their tag begins in; a message names a
    // line above 0 the same way. Kinds without heading (2 among them) take no
    // running number.
    const char16_t *word = nullptr;
    bool tagForm = false;
    bool placed = line > 0;
    switch (type_) {
    case MSGTYPE_ERROR: word = u"Error"; break;
    case MSGTYPE_WARNING: word = u"Warning"; break;
    case MSGTYPE_TAGERROR:
    case MSGTYPE_TAGWARNING:
        word = type_ == MSGTYPE_TAGERROR ? u"Error" : u"Warning";
        tagForm = placed = true;
        break;
    case MSGTYPE_COMMENT:
        word = u"Comment";
        placed = false;
        break;
    case MSGTYPE_MESSAGE:
        word = u"Message";
        tagForm = true;
        break;
    default: break;
    }
    std::u16string heading = std::u16string(u"INTERNAL PROGRAM ERROR-- contact ") + kSupportEmail;
    if (word) {
        // Asking for the number uses it up: formatting the same message twice gives two numbers
        // unless the numbering is reset between.
        heading = formatW(u"[ZEL] %s number %d", {word, owner_->nextTextNumber(type_)});
        if (placed)
            heading += (tagForm ? u" for the tag beginning in line " : u" in line ") + position;
        heading += u":";
    }
    return writeWrapped(lines, heading.c_str(), width) &&
           writeWrapped(lines, text_.getString() ? text_.getString() : u"", width);
}

const char16_t *messageTypeName(const SingleMsgStoreW &message)
{
    switch (message.getType()) {
    case MSGTYPE_ERROR:
    case MSGTYPE_TAGERROR: return u"ERROR";
    case MSGTYPE_WARNING:
    case MSGTYPE_TAGWARNING: return u"WARNING";
    case MSGTYPE_COMMENT: return u"COMMENT";
    case MSGTYPE_MESSAGE: return u"MESSAGE";
    default: return u"INTERNAL PROGRAM ERROR-- contact author.";
    }
}

void SingleMsgStoreW::formatAsKeys(FileStoreW &lines) const
{
    lines.appendText(formatW(u"MESSAGETYPE=%s", {messageTypeName(*this)}).c_str());
    lines.appendText(formatW(u"MESSAGENUMBER=%d", {sequenceNumber_}).c_str());
    // The position keys are nested: a column is written only with a line, and a length only with a
    // column.
    if (type_ != MSGTYPE_COMMENT && location_.line > 0) {
        lines.appendText(formatW(u"LINENUMBER=%d", {location_.line}).c_str());
        if (location_.charLocation > 0) {
            lines.appendText(formatW(u"CHARLOCATION=%d", {location_.charLocation}).c_str());
            if (location_.markedLength > 0)
                lines.appendText(formatW(u"CHARLOCATIONLENGTH=%d", {location_.markedLength}).c_str());
        }
    }
    StrStoreW pair(u"MESSAGE=");
    pair.appendString(text_.getString() ? text_.getString() : u"");
    lines.appendText(pair);
}

bool SingleMsgStoreW::writeWrapped(FileStoreW &lines, const char16_t *text, int width)
{
    // A width below 1 would never move the start forward, so the loop could not end.
    if (width <= 0)
        return false;
    const std::u16string copy(text ? text : u"");
    const size_t n = copy.size();
    size_t start = 0;
    while (start < n) {
        const size_t candidate = std::min(n, start + size_t(width));
        size_t pos = candidate;
        // Walks back from the widest cut to the nearest blank. With width 8, "alpha beta gamma"
        // starts at index 8, finds the blank at 5 and gives "alpha", then "beta", then "gamma". A
        // blank right at the cut lets a piece fill the whole width.
        while (pos != n && !isBlankOrTab(copy[pos]) && pos != start)
            --pos;
        size_t pieceEnd, next;
        if (pos == n) {
            pieceEnd = next = n;
        } else if (isBlankOrTab(copy[pos])) {
            pieceEnd = pos;
            // The blank at the break is dropped; further blanks behind it begin the next piece.
            next = pos + 1;
        } else {
            // No blank was found back to the start, so the word is longer than the width and is
            // cut hard.
            pieceEnd = next = std::min(n, start + size_t(width));
        }
        StrStoreW piece;
        piece.setStringAndStringLength(copy.data() + start, int(pieceEnd - start));
        lines.appendText(piece);
        start = next;
    }
    return true;
}

void SingleMsgStoreW::minimizeMemory()
{
    text_.minimizeMemory();
    if (secondText_)
        secondText_->minimizeMemory();
    if (extraText_)
        extraText_->minimizeMemory();
    if (location_.text)
        location_.text->minimizeMemory();
}

// Drops at most two leading number groups and the space after each: "[12] [3] Text" gives "Text",
// and a third group would stay. Unlike readBracketNumbers, it accepts groups with no space or
// several between them. The returned pointer belongs to result and lasts only as long as its
// contents.
const char16_t *stripMessageFlagPrefix(const char16_t *text, StrStoreW &result)
{
    const std::u16string_view t(text ? text : u"");
    size_t i = 0;
    for (int group = 0; group < 2 && i < t.size() && t[i] == u'['; ++group) {
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        if (i < t.size() && t[i] == u']')
            ++i;
        while (i < t.size() && isSpaceW(t[i]))
            ++i;
    }
    assignText(result, t.substr(i));
    return result.getString();
}
