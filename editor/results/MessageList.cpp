/*
 * Copies the messages of an engine result into objects it owns and ties them to markers in the
 * document's text. load fills the list and the counts and ends with placeMarkers;
 * updateLinesFromMarkers later reads the markers' lines back into the messages and, given a result
 * handle, into the engine's result. refreshLineKinds derives the line markers from the same line
 * numbers. Message lines and columns count from 1, while the text's lines and offsets count from
 * 0, hence the many steps of one. Without a text the messages still load, but no markers are set.
 */
#include "editor/results/MessageList.h"

#include "editor/document/DocumentText.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/results/msginfoclass.h"

#include <algorithm>
#include <new>

namespace {

// The result is the engine's own, but its count still bounds what is read.
constexpr int kMaxMessages = 10000000;

// Shared by the lists of all documents, so the warning comes once per run and not once per
// document.
bool bookmarkWarningShown = false;

int iconOfKind(int kind)
{
    switch (kind) {
    case ErrorMessageKind: return 0;
    case WarningMessageKind: return 1;
    case CommentMessageKind: return 3;
    case PlainMessageKind: return 2;
    default: return -1;
    }
}

void warnAboutBookmarks()
{
    if (bookmarkWarningShown)
        return;
    // Set before the box opens, so that markers placed while it is open do not bring up a second
    // one.
    bookmarkWarningShown = true;
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(
            u"The maximum number of bookmarks has been exceeded. This is usually caused by more messages than can be "
            u"properly bookmarked. Clicking on some messages may not take you to the correct location in the document. "
            u"One possible solution to this problem is to reduce the maximum number of errors and/or warnings "
            u"Tagwarden will generate before aborting. This can be set in the Validator Engine Options. This message "
            u"is only displayed once per session.",
            u"Tagwarden: Maximum Number of Bookmarks Exceeded", nullptr, u"Too many bookmarks.",
            MessageInformation | MessageNoEcho);
}

bool engineReady()
{
    prgclass *program = Program();
    return program && program->state->engineBound();
}

}

MessageList::MessageList(fileinfoclass *document, DocumentText *text) : document_(document), text_(text) {}

MessageList::~MessageList()
{
    clear();
}

// Compares addresses and never reads through the pointer, so a message that has already been
// destroyed may be asked about.
bool MessageList::contains(const msginfoclass *message) const
{
    return message && std::any_of(messages_.begin(), messages_.end(),
                                  [message](const auto &m) { return m.get() == message; });
}

void MessageList::clear()
{
    // selected_ points into messages_ and must not outlive its entries.
    selected_ = nullptr;
    messages_.clear();
    counts_.fill(0);
    loaded_ = false;
}

void MessageList::select(msginfoclass *message)
{
    // A message that is not in this list clears the selection.
    selected_ = contains(message) ? message : nullptr;
}

int MessageList::load(int resultHandle)
{
    clear();
    // No result, or no engine to read it with, counts as loaded with no messages, not as a
    // failure.
    if (resultHandle < 0 || !engineReady()) {
        loaded_ = true;
        return 0;
    }
    EngineExports &engine = Engine();
    // A negative answer becomes 0, which also keeps the conversion to size_t below valid.
    const int total = std::clamp(engine.ZELGetIntegerEZ(resultHandle, ZELRESULTMSGTOTAL), 0, kMaxMessages);
    counts_[0] = total;
    int result = 0;
    try {
        messages_.reserve(size_t(total));
        for (int i = 1; i <= total; ++i) {
            auto m = std::make_unique<msginfoclass>();
            // The engine numbers messages from 1. The number is kept because
            // updateLinesFromMarkers needs it to address the same message in the engine.
            m->sequence = i;
            m->document = document_;
            m->markers = text_;
            m->kind = engine.ZELGetInteger2EZ(resultHandle, ZELRESULTMSGTYPE, i);
            m->line = engine.ZELGetInteger2EZ(resultHandle, ZELRESULTMSGLINE, i);
            m->column = engine.ZELGetInteger2EZ(resultHandle, ZELRESULTMSGCHARLOCATION, i);
            m->length = engine.ZELGetInteger2EZ(resultHandle, ZELRESULTMSGCHARLENGTH, i);
            m->category = engine.ZELGetInteger2EZ(resultHandle, ZELRESULTMSGCATEGORY, i);
            if (const char16_t *text = engine.ZELGetString2W(resultHandle, ZELRESULTMSGTEXT, i))
                m->text.setString(text);
            if (const char16_t *name = engine.ZELGetString6W(ZELMSGTYPESTRING, m->kind))
                m->kindName.setString(name);
            m->listed = 1;
            m->icon = iconOfKind(m->kind);
            m->rebuildLineText();
            // A kind not listed here is counted only in counts_[0].
            switch (m->kind) {
            case ErrorMessageKind: ++counts_[1]; break;
            case WarningMessageKind: ++counts_[2]; break;
            case PlainMessageKind: ++counts_[3]; break;
            case CommentMessageKind: ++counts_[4]; break;
            default: break;
            }
            messages_.push_back(std::move(m));
        }
    } catch (const std::bad_alloc &) {
        // The messages read so far stay in the list, while counts_[0] keeps the engine's total and
        // may now exceed their number.
        result = -1;
    }
    // The sum of the known kinds: with 2 errors, 1 warning, 1 comment and 1 message of another
    // kind this is 4, while counts_[0] is 5.
    counts_[17] = counts_[1] + counts_[2] + counts_[3] + counts_[4];
    loaded_ = true;
    // Runs after a failed allocation too, so that the messages that were read get their markers.
    placeMarkers();
    return result;
}

int MessageList::placeMarkers()
{
    if (!text_)
        return -8;
    // Numbering starts again at 0, so the markers of an earlier run have to go first.
    text_->messageMarkers().clear();
    int counter = 0;
    const int length = text_->length();
    for (const auto &m : messages_) {
        if (counter > kMarkerWarningCount)
            warnAboutBookmarks();
        // The highest number given is kMaxMarker. After that the counter stands still, so the
        // remaining messages get -1 and no marker.
        if (counter > kMaxMarker) {
            m->markerNumber = -1;
            continue;
        }
        // Set before the checks, so that a message skipped by one of them is left without a
        // marker.
        m->markerNumber = -1;
        if (m->line <= 0)
            continue;
        const int start = text_->lineStart(m->line - 1);
        if (start < 0)
            continue;
        int offset = start;
        // The column is cut at the line's end: with a line from offset 40 to 60, column 5 gives 44
        // and column 30 gives 60, not 69. The sum is made in long so that a huge column does not
        // overflow an int where long is wider.
        if (m->column > 0)
            offset = std::min<long>(long(start) + m->column - 1, text_->lineEnd(m->line - 1));
        if (offset < 0 || offset > length)
            continue;
        // The marker carries the message's address. The list holds pointers to the messages, so
        // that address stays good when the vector grows, but not after clear.
        text_->addMessageMarker(counter, offset, reinterpret_cast<intptr_t>(m.get()));
        // Counted up only here, so skipped messages use no number and the numbers have no gaps.
        m->markerNumber = counter++;
    }
    return 0;
}

void MessageList::refreshLineKinds(uint32_t optionFlags)
{
    if (!text_)
        return;
    // Cleared before the switch is tested, so that turning the option off removes the markers
    // already shown.
    text_->clearLineMarkers();
    if (!loaded_ || !(optionFlags & 0x20000000))
        return;
    const int lines = text_->lineCount();
    // The smaller of the two, as a load that ran out of memory holds fewer messages than
    // counts_[0] says.
    const unsigned n = std::min<unsigned>(unsigned(std::max(counts_[0], 0)), count());
    for (unsigned i = 0; i < n; ++i) {
        const msginfoclass &m = *messages_[i];
        const int line = m.line - 1;
        if (line < 0 || line >= lines)
            continue;
        const int current = text_->lineMarkerKind(line);
        int kind = current;
        // A line shows its gravest message whatever the order: error (1) beats warning (2), which
        // beats plain (3). Plain, warning, error, warning on one line gives 3, 2, 1 and stays 1. A
        // kind whose option bit is off, and comments, change nothing.
        if (m.kind == ErrorMessageKind && (optionFlags & 0x1000000))
            kind = 1;
        else if (m.kind == WarningMessageKind && (optionFlags & 0x2000000) && current != 1)
            kind = 2;
        else if (m.kind == PlainMessageKind && (optionFlags & 0x100000) && current != 1 && current != 2)
            kind = 3;
        if (kind != current)
            text_->setLineMarker(line, kind);
    }
}

// Gives the marker's line counted from 1, or -1 without a text or such a marker. The line is
// worked out before the marker is removed.
int MessageList::markerLine(int number, bool remove)
{
    if (!text_)
        return -1;
    const int offset = text_->messageMarkerOffset(number);
    if (offset < 0)
        return -1;
    const int line = text_->lineOf(offset) + 1;
    if (remove)
        text_->messageMarkers().remove(number);
    return line;
}

bool MessageList::updateLinesFromMarkers(int resultHandle)
{
    bool changed = false;
    const bool tell = resultHandle >= 0 && engineReady();
    for (const auto &m : messages_) {
        if (m->markerNumber < 0)
            continue;
        const int line = markerLine(m->markerNumber, false);
        // A marker that is gone gives -1, and the message keeps its old line. Only the line is
        // renewed; the column stays as loaded.
        if (line > 0 && line != m->line) {
            m->line = line;
            if (tell)
                Engine().ZELSetInteger2(resultHandle, ZELRESULTMSGLINE, m->sequence, line);
            m->rebuildLineText();
            changed = true;
        }
    }
    // True when at least one message has a new line and so a new line text, which a view of the
    // list would have to show.
    return changed;
}
