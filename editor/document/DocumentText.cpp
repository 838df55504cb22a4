/*
 * Holds one document's text in a Scintilla buffer and converts at its edges: UTF-8 bytes and byte
 * positions inside, UTF-16 text and editor offsets outside. Loading reads and decodes the whole
 * file before it touches the buffer, and saving encodes the whole text before it opens the target.
 * Scintilla's change notifications reach textChanged, which shifts both marker sets, so a marker
 * is turned into an offset or a line only when asked for. The modified state joins Scintilla's
 * save point with a forced flag, and reportModified signals it when the combined value changes.
 */
#include "editor/document/DocumentText.h"

#include "editor/document/DocumentEncoding.h"
#include "editor/view/EditDocument.h"
#include "editor/view/TextPositions.h"
#include "platform/FileSystem.h"
#include "platform/SystemErrorText.h"
#include "util/CharTypes.h"
#include "util/FileStoreW.h"

#include <Qsci/qsciscintilla.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <QString>

namespace {

using Sci = QsciScintillaBase;

// Gives, for example, Cannot open "a.txt": reason. A code of 0, or one that systemErrorText has no
// words for, leaves out the reason; a null path gives empty quotes.
std::u16string systemError(const std::u16string &what, const char16_t *path, int code)
{
    std::u16string text = what + u" \"" + std::u16string(path ? path : u"") + u"\"";
    std::u16string reason;
    if (code && systemErrorText(code, reason))
        text += u": " + reason;
    return text + u".";
}

// On failure bytes may hold part of the file, so callers use it only after true.
bool readWholeFile(const char16_t *path, std::string &bytes, std::u16string &error)
{
    FILE *stream = openRegularFileForReading(path);
    if (!stream) {
        error = systemError(u"Cannot open", path, errno);
        return false;
    }
    bytes.clear();
    char chunk[65536];
    size_t n;
    bool tooLarge = false;
    while ((n = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        // Tested before the append, so bytes never grows past the limit: a file of exactly
        // kMaxFileBytes passes, one byte more ends the loop.
        if (int64_t(bytes.size() + n) > FileStoreW::kMaxFileBytes) {
            tooLarge = true;
            break;
        }
        bytes.append(chunk, n);
    }
    const bool failed = std::ferror(stream);
    // Saved before fclose, which may set errno itself.
    const int code = errno;
    std::fclose(stream);
    if (tooLarge) {
        error = u"The file \"" + std::u16string(path) + u"\" is too large to open (more than 64 MB).";
        return false;
    }
    if (failed) {
        error = systemError(u"Cannot read", path, code);
        return false;
    }
    return true;
}

}

DocumentText::DocumentText() : edit_(std::make_unique<EditDocument>())
{
    QsciScintilla &h = edit_->host();
    // Scintilla sends the position before the type, while textChanged takes the type first. Both
    // are integers, so a swap would still compile.
    connect(&h, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                textChanged(type, position, length);
            });
    // The signal's own value knows nothing of forcedModified_, so it is ignored and the state
    // worked out again.
    connect(&h, &QsciScintilla::modificationChanged, this, [this](bool) { reportModified(); });
}

// Defaulted here because unique_ptr needs the complete EditDocument to delete it, and the header
// only declares the class.
DocumentText::~DocumentText() = default;

QsciScintilla &DocumentText::host() const
{
    return edit_->host();
}

// Position and length are bytes, the unit the markers are stored in. Notifications with neither
// bit, such as styling changes, move nothing.
void DocumentText::textChanged(int type, long position, long length)
{
    if (type & Sci::SC_MOD_INSERTTEXT) {
        messageMarkers_.inserted(position, length);
        lineMarkers_.inserted(position, length);
    } else if (type & Sci::SC_MOD_DELETETEXT) {
        messageMarkers_.deleted(position, length);
        lineMarkers_.deleted(position, length);
    }
}

std::u16string DocumentText::text() const
{
    QsciScintilla &h = host();
    const long n = h.SendScintilla(Sci::SCI_GETLENGTH);
    const char *bytes = reinterpret_cast<const char *>(h.SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    if (!bytes || n <= 0)
        return {};
    return QString::fromUtf8(bytes, qsizetype(n)).toStdU16String();
}

void DocumentText::setText(std::u16string_view text)
{
    QsciScintilla &h = host();
    const QByteArray bytes = QString::fromUtf16(text.data(), qsizetype(text.size())).toUtf8();
    const bool wasReadOnly = readOnly();
    // Scintilla ignores edits to a read-only document, even from code, so the state is lifted here
    // and put back at the end.
    h.SendScintilla(Sci::SCI_SETREADONLY, 0L);
    // Groups the clearing and the adding, so a single undo brings the old text back.
    h.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    h.SendScintilla(Sci::SCI_CLEARALL);
    h.SendScintilla(Sci::SCI_ADDTEXT, long(bytes.size()), bytes.constData());
    h.SendScintilla(Sci::SCI_ENDUNDOACTION);
    h.SendScintilla(Sci::SCI_SETREADONLY, long(wasReadOnly));
}

int DocumentText::lineCount() const
{
    TextPositions text(host());
    const int lines = text.lineCount();
    // "a\nb\n" has three Scintilla lines, the last one empty, and counts as 2; "a\nb" counts as 2
    // as well. An empty text stays at 1.
    return lines > 1 && text.lineLength(lines - 1) == 0 ? lines - 1 : lines;
}

std::u16string DocumentText::line(int index) const
{
    QsciScintilla &h = host();
    TextPositions text(h);
    // Tested against Scintilla's lines, so the empty one after a final break is accepted and gives
    // an empty string.
    if (index < 0 || index >= text.lineCount())
        return {};
    const long start = h.SendScintilla(Sci::SCI_POSITIONFROMLINE, index);
    const long end = h.SendScintilla(Sci::SCI_GETLINEENDPOSITION, index);
    const char *bytes = reinterpret_cast<const char *>(h.SendScintilla(Sci::SCI_GETRANGEPOINTER, start, end - start));
    if (!bytes || end <= start)
        return {};
    return QString::fromUtf8(bytes, qsizetype(end - start)).toStdU16String();
}

bool DocumentText::hasVisibleText() const
{
    QsciScintilla &h = host();
    const long n = h.SendScintilla(Sci::SCI_GETLENGTH);
    const auto *bytes = reinterpret_cast<const unsigned char *>(h.SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    for (long i = 0; bytes && i < n;) {
        if (bytes[i] < 0x80) {
            if (!isSpaceW(char16_t(bytes[i])))
                return true;
            ++i;
            continue;
        }
        // A character beyond ASCII: visible unless the table calls it
        // white space (a no-break space, an ideographic space).
        long end = i + 1;
        // Bytes of the form 10xxxxxx continue a character: an ideographic space, E3 80 80, moves
        // end from i + 1 to i + 3.
        while (end < n && (bytes[end] & 0xC0) == 0x80)
            ++end;
        const QString c = QString::fromUtf8(reinterpret_cast<const char *>(bytes + i), qsizetype(end - i));
        // Two UTF-16 units mean a character beyond the 16-bit range, which counts as visible
        // without a look at the table.
        if (c.size() != 1 || !isSpaceW(char16_t(c[0].unicode())))
            return true;
        i = end;
    }
    return false;
}

int DocumentText::length() const
{
    return TextPositions(host()).length();
}

int DocumentText::lineStart(int line) const
{
    return TextPositions(host()).lineStart(line);
}

int DocumentText::lineEnd(int line) const
{
    TextPositions text(host());
    const int start = text.lineStart(line);
    // The -1 for a line outside the text must be caught before the length is added.
    return start < 0 ? -1 : start + text.lineLength(line);
}

int DocumentText::lineOf(int offset) const
{
    return TextPositions(host()).lineOf(offset);
}

// The steps that can fail come before the first change to the buffer, so a failed load leaves the
// text, markers, code page and modified state as they were.
bool DocumentText::load(const char16_t *path, int codePage, std::u16string &error)
{
    std::string bytes;
    if (!readWholeFile(path, bytes, error))
        return false;
    if (codePage < 0)
        codePage = detectDocumentCodePage(bytes);
    DecodedText decoded;
    if (!decodeDocumentBytes(bytes, codePage, decoded, error))
        return false;
    // The decoded text has its own check, counted in UTF-16 units rather than in file bytes.
    if (decoded.text.size() > size_t(FileStoreW::kMaxFileBytes)) {
        error = u"The file \"" + std::u16string(path) + u"\" is too large to open.";
        return false;
    }
    QsciScintilla &h = host();
    const QByteArray text = QString::fromStdU16String(decoded.text).toUtf8();
    const bool wasReadOnly = readOnly();
    h.SendScintilla(Sci::SCI_SETREADONLY, 0L);
    // Keeps the replacement itself out of the undo history; emptying the buffer below then drops
    // the steps of the previous text.
    h.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0L);
    h.SendScintilla(Sci::SCI_CLEARALL);
    h.SendScintilla(Sci::SCI_ADDTEXT, long(text.size()), text.constData());
    h.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 1L);
    h.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    h.SendScintilla(Sci::SCI_SETREADONLY, long(wasReadOnly));
    // Must follow the text change: the markers belong to the replaced text and have only been
    // shifted by its removal.
    messageMarkers_.clear();
    clearLineMarkers();
    this->codePage = decoded.codePage;
    usePreamble = decoded.byteOrderMark;
    setModified(false);
    return true;
}

// Uses the code page passed in, not the member of that name. The modified state stays as it is;
// setModified(false) sets the save point.
bool DocumentText::save(const char16_t *path, int codePage, bool byteOrderMark, std::u16string_view lineBreak,
                        std::u16string &error) const
{
    std::string bytes;
    if (!encodeDocumentText(text(), codePage, byteOrderMark, lineBreak, bytes, error))
        return false;
    SafeFileWriter writer;
    // Cleared before each step, so that a failure which sets no errno is not reported with the
    // reason of an earlier one.
    errno = 0;
    if (!writer.open(path, false)) {
        error = systemError(u"Cannot write", path, errno);
        return false;
    }
    errno = 0;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), writer.stream()) == bytes.size();
    if (!written) {
        error = systemError(u"Cannot write", path, errno);
        writer.discard();
        return false;
    }
    errno = 0;
    if (!writer.commit()) {
        error = systemError(u"Cannot write", path, errno);
        return false;
    }
    return true;
}

bool DocumentText::modified() const
{
    return forcedModified_ || host().SendScintilla(Sci::SCI_GETMODIFY) != 0;
}

void DocumentText::setModified(bool on)
{
    // Set before the save point call, so a notification that reaches reportModified during that
    // call already sees the new flag.
    forcedModified_ = on;
    if (!on)
        host().SendScintilla(Sci::SCI_SETSAVEPOINT);
    // Needed for changes Scintilla does not notice, such as forcing the state on, or off again at
    // the save point.
    reportModified();
}

void DocumentText::reportModified()
{
    const bool now = modified();
    if (now == reportedModified_)
        return;
    // Stored before the signal, so a slot that leads back here compares with the new value.
    reportedModified_ = now;
    emit modifiedChanged(now);
}

bool DocumentText::readOnly() const
{
    return host().SendScintilla(Sci::SCI_GETREADONLY) != 0;
}

void DocumentText::setReadOnly(bool on)
{
    host().SendScintilla(Sci::SCI_SETREADONLY, long(on));
}

// Scintilla counts nested groups, so each begin needs its endCompoundEdit; otherwise later edits
// join the same undo step.
void DocumentText::beginCompoundEdit()
{
    host().SendScintilla(Sci::SCI_BEGINUNDOACTION);
}

void DocumentText::endCompoundEdit()
{
    host().SendScintilla(Sci::SCI_ENDUNDOACTION);
}

void DocumentText::clearUndo()
{
    host().SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
}

int DocumentText::messageMarkerOffset(int number) const
{
    const OffsetMarkers::Marker *marker = messageMarkers_.find(number);
    return marker ? TextPositions(host()).offsetOf(marker->position) : -1;
}

void DocumentText::addMessageMarker(int number, int offset, intptr_t data)
{
    // Stored as a byte position, because textChanged shifts markers by byte counts.
    messageMarkers_.add(number, TextPositions(host()).positionOf(offset), data);
}

int DocumentText::lineMarkerKind(int line) const
{
    if (lineMarkers_.empty())
        return 0;
    // The line table is a cache, rebuilt when the marker set's generation has moved on. If an edit
    // has joined two marked lines, the marker visited last gives the kind.
    if (lineKindsGeneration_ != lineMarkers_.generation()) {
        lineKinds_.clear();
        QsciScintilla &h = host();
        lineMarkers_.forEach([&](int, const OffsetMarkers::Marker &m) {
            lineKinds_[int(h.SendScintilla(Sci::SCI_LINEFROMPOSITION, m.position))] = int(m.data);
        });
        lineKindsGeneration_ = lineMarkers_.generation();
    }
    auto it = lineKinds_.find(line);
    return it == lineKinds_.end() ? 0 : it->second;
}

// Replaces whatever kind the line had; a kind of 0 or less only removes it. Lines outside the text
// are ignored.
void DocumentText::setLineMarker(int line, int kind)
{
    QsciScintilla &h = host();
    if (line < 0 || line >= TextPositions(h).lineCount())
        return;
    // The numbers are collected first, so the set is not changed while forEach walks it.
    std::vector<int> onLine;
    lineMarkers_.forEach([&](int number, const OffsetMarkers::Marker &m) {
        if (h.SendScintilla(Sci::SCI_LINEFROMPOSITION, m.position) == line)
            onLine.push_back(number);
    });
    for (int number : onLine)
        lineMarkers_.remove(number);
    if (kind > 0)
        lineMarkers_.add(nextLineMarker_++, h.SendScintilla(Sci::SCI_POSITIONFROMLINE, line), kind);
}

void DocumentText::clearLineMarkers()
{
    lineMarkers_.clear();
    // Numbers can start again at 0 because the set is now empty.
    nextLineMarker_ = 0;
}

void DocumentText::addHighlight(int start, int end)
{
    QsciScintilla &h = host();
    TextPositions text(h);
    const long from = text.positionOf(start), to = text.positionOf(end);
    if (to <= from)
        return;
    // The fill and clear messages act on Scintilla's current indicator, so it is selected before
    // each use. The fill takes a start and a length, not an end.
    h.SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(kMessageHighlightIndicator));
    h.SendScintilla(Sci::SCI_INDICATORFILLRANGE, from, to - from);
}

void DocumentText::clearHighlight()
{
    QsciScintilla &h = host();
    h.SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(kMessageHighlightIndicator));
    h.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0L, h.SendScintilla(Sci::SCI_GETLENGTH));
}
