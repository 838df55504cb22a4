// The text cursor over a file store's lines, which the editor's node-tree
// reader walks, and the line edits of the editing commands.
#include "util/FileStoreW.h"

#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// A null line reads as an empty one, so that callers handle a cursor past the last line with the
// same length test as one at a line's end. The view borrows the line's buffer and holds only while
// the line is unchanged.
std::u16string_view lineView(const StrStoreW *line)
{
    return line ? textView(*line) : std::u16string_view();
}

bool isWordUnit(char16_t c)
{
    return (charTypeBits(c) & (C1_ALPHA | C1_DIGIT)) != 0 || c == u'-';
}

int compareUnits(const StrStoreW &a, const StrStoreW &b)
{
    return textView(a).compare(textView(b));
}

int compareNoCase(const StrStoreW &a, const StrStoreW &b)
{
    std::u16string_view x = textView(a), y = textView(b);
    return compareIgnoreCaseCountedW(x.data(), x.size(), y.data(), y.size());
}

// The sort passes addresses of array slots, and a slot holds a line pointer, hence the extra
// dereference. Neither pointer is tested for null, so every slot must hold a line when the sort
// runs.
template <int (*Compare)(const StrStoreW &, const StrStoreW &), bool Descending>
int slotCompare(const void *a, const void *b)
{
    const auto *x = *static_cast<StrStoreW *const *>(a);
    const auto *y = *static_cast<StrStoreW *const *>(b);
    int c = Compare(*x, *y);
    return Descending ? -c : c;
}

}

StrStoreW *FileStoreW::cursorLine(unsigned &index)
{
    // Columns count from 1 and indexes from 0: column 5 gives index 4, and columns 1, 0 and below
    // all give 0. The index is set even when the answer is null and may lie beyond the line's end,
    // so callers compare it with the length before reading.
    index = cursor_.charLocation > 1 ? unsigned(cursor_.charLocation - 1) : 0u;
    if (cursor_.line < 1)
        return nullptr;
    return lineAt(unsigned(cursor_.line - 1));
}

char16_t FileStoreW::peekChar()
{
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    return i < l.size() ? l[i] : 0;
}

const char16_t *FileStoreW::cursorPointer()
{
    unsigned i;
    StrStoreW *line = cursorLine(i);
    if (!line)
        return nullptr;
    return line->getString() + std::min<size_t>(i, line->getStringLength());
}

char16_t FileStoreW::peekNextChar(unsigned flags)
{
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    if (i >= l.size())
        return 0;
    for (size_t j = i + 1; j < l.size(); ++j)
        if (!(flags & 1) || !isSpaceW(l[j]))
            return l[j];
    return 0;
}

int FileStoreW::skipWhiteSpace()
{
    unsigned i;
    // Called for the index alone. It applies to the first line walked; the loop's step sets it to
    // 0, so later lines are read from their start. A cursor line below 1 starts the walk at the
    // first line.
    cursorLine(i);
    for (int line = std::max(cursor_.line, 1); line <= int(getLineCount()); ++line, i = 0) {
        std::u16string_view l = lineView(lineAt(unsigned(line - 1)));
        for (size_t j = i; j < l.size(); ++j)
            if (!isSpaceW(l[j])) {
                cursor_.line = line;
                cursor_.charLocation = int(j + 1);
                return 0;
            }
    }
    return 1;
}

bool FileStoreW::atEnd()
{
    if (cursor_.line > int(getLineCount()) || getLineCount() == 0)
        return true;
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    // The end of an earlier line does not count, although peekChar answers 0 there too; neither
    // does a last line with only blanks left, for which skipWhiteSpace answers 1.
    return cursor_.line == int(getLineCount()) && i >= l.size();
}

bool FileStoreW::matchText(const char16_t *text, unsigned flags)
{
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    if (!text || i >= l.size())
        return false;
    size_t at = i;
    if (flags & 1)
        while (at < l.size() && isSpaceW(l[at]))
            ++at;
    std::u16string_view t(text);
    if (!l.substr(at).starts_with(t))
        return false;
    // With the match at index 4 and 3 units long the column becomes 8, that of the unit after it.
    // Blanks skipped under flag 1 are passed as well; without flag 2 the cursor stays before them.
    if (flags & 2)
        cursor_.charLocation = int(at + t.size() + 1);
    return true;
}

bool FileStoreW::findCharInLine(char16_t c, unsigned flags)
{
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    return (flags & 1) && i + 1 < l.size() && l.find(c, i + 1) != std::u16string_view::npos;
}

bool FileStoreW::lineContainsText(const char16_t *text, unsigned flags)
{
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    return (flags & 1) && text && i + 1 <= l.size() && l.find(text, i + 1) != std::u16string_view::npos;
}

int FileStoreW::readUntilCharInLine(StrStoreExW *out, char16_t c, unsigned flags)
{
    if (out)
        out->setString(u"");
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    if (!(flags & 1) || i + 1 > l.size())
        return 0;
    // The search skips the current character but the text includes it: in "a=b=c" with the cursor
    // on the first "=", the second is found at index 3, out becomes "=b" and the column 4.
    size_t at = l.find(c, i + 1);
    if (at == std::u16string_view::npos)
        return 0;
    if (out)
        assignText(*out, l.substr(i, at - i));
    cursor_.charLocation = int(at + 1);
    return 1;
}

int FileStoreW::readLinesUntilChar(FileStoreW *out, char16_t c, unsigned flags)
{
    if (out)
        out->reset();
    const unsigned appendFlags = flags & (AppendDecodeBasic | AppendDecodeAll);
    unsigned i;
    cursorLine(i);
    for (int line = std::max(cursor_.line, 1); line <= int(getLineCount()); ++line, i = 0) {
        std::u16string_view l = lineView(lineAt(unsigned(line - 1)));
        std::u16string_view rest = i < l.size() ? l.substr(i) : std::u16string_view();
        // Unlike readUntilCharInLine, the current character counts: a cursor already on the
        // character ends at once, with no line added. The index found is relative to the rest, so
        // the column below adds the start index back.
        size_t at = rest.find(c);
        if (at != std::u16string_view::npos) {
            if (out && at > 0)
                out->appendLine(std::make_unique<StrStoreW>(std::u16string(rest.substr(0, at)).c_str()), appendFlags);
            cursor_.line = line;
            cursor_.charLocation = int(i + at + 1);
            return 0;
        }
        if (out)
            out->appendLine(std::make_unique<StrStoreW>(std::u16string(rest).c_str()), appendFlags);
        // Moved along with every line taken, so that a text without the character leaves the
        // cursor behind the last line's text.
        cursor_.line = line;
        cursor_.charLocation = int(l.size() + 1);
    }
    return 0;
}

int FileStoreW::readLinesUntilText(FileStoreW *out, const char16_t *marker, unsigned flags)
{
    if (!out)
        return -1;
    if (!marker || !*marker)
        return -2;
    out->reset();
    const std::u16string_view m(marker);
    unsigned i;
    cursorLine(i);
    for (int line = std::max(cursor_.line, 1); line <= int(getLineCount()); ++line, i = 0) {
        std::u16string_view l = lineView(lineAt(unsigned(line - 1)));
        std::u16string_view rest = i < l.size() ? l.substr(i) : std::u16string_view();
        // A marker split over a line end is not found. With a start index of 2, a match 3 units on
        // and a marker of 3 units, the column becomes 9.
        size_t at = rest.find(m);
        if (at != std::u16string_view::npos) {
            if (at > 0)
                out->appendLine(std::make_unique<StrStoreW>(std::u16string(rest.substr(0, at)).c_str()),
                                flags & AppendDecodeBasic);
            cursor_.line = line;
            cursor_.charLocation = int(i + at + m.size() + 1);
            return 0;
        }
        out->appendLine(std::make_unique<StrStoreW>(std::u16string(rest).c_str()), flags & AppendDecodeBasic);
    }
    // The cursor has not moved: only a match sets it, so the caller can read the same text again.
    return -3;
}

void FileStoreW::readToken(StrStoreW &out)
{
    out.setString(u"");
    if (skipWhiteSpace() != 0)
        return;
    unsigned i;
    std::u16string_view l = lineView(cursorLine(i));
    const char16_t first = l[i];
    if (first == u'"' || first == u'\'') {
        std::u16string token;
        size_t from = i + 1;
        for (int line = cursor_.line; line <= int(getLineCount()); ++line, from = 0) {
            std::u16string_view text = lineView(lineAt(unsigned(line - 1)));
            size_t close = from <= text.size() ? text.find(first, from) : std::u16string_view::npos;
            if (close != std::u16string_view::npos) {
                token += text.substr(from, close - from);
                cursor_.line = line;
                cursor_.charLocation = int(close + 2);
                assignText(out, token);
                return;
            }
            token += from <= text.size() ? text.substr(from) : std::u16string_view();
            cursor_.line = line;
            cursor_.charLocation = int(text.size() + 1);
            if (line < int(getLineCount()))
                token += u' ';
        }
        // No closing quote: the text up to the end is the token and the cursor is at the end.
        assignText(out, token);
        return;
    }
    // The first character is taken whatever it is, so the cursor moves on: "<div>" gives "<",
    // "div" and ">", while "&amp;" gives "&amp" and then ";".
    size_t end = i + 1;
    if (first != u'/' && first != u'<' && first != u'=' && first != u'>')
        while (end < l.size() && isWordUnit(l[end]))
            ++end;
    assignText(out, l.substr(i, end - i));
    cursor_.charLocation = int(end + 1);
}

void FileStoreW::setCursor(int line, int column)
{
    if (line > 0)
        cursor_.line = line;
    if (column > 0)
        cursor_.charLocation = column;
}

void FileStoreW::setCursorToPointer(const char16_t *p)
{
    unsigned i;
    StrStoreW *line = cursorLine(i);
    if (!line || !p)
        return;
    const char16_t *start = line->getString();
    // The pointer must lie in the cursor's own line, as one from cursorPointer does; the
    // terminator counts too and gives the column after the last unit. Other pointers change
    // nothing.
    if (p >= start && p <= start + line->getStringLength())
        cursor_.charLocation = int(p - start + 1);
}

int FileStoreW::removeDuplicateLines()
{
    std::set<std::u16string_view> seen;
    int removed = 0;
    for (unsigned i = 0; i < lines_.getCount();) {
        StrStoreW *line = lineAt(i);
        std::u16string_view text = lineView(line);
        // A null line reads as empty and is kept, so the line is not null inside. The index stays
        // put after a removal because the next line has moved into its place.
        if (!text.empty() && !seen.insert(text).second) {
            // The view of a kept line stays valid: only later lines go.
            if (currentLine_ == line->getString())
                currentLine_ = nullptr;
            lines_.deleteAt(i, true);
            ++removed;
            continue;
        }
        ++i;
    }
    return removed;
}

void FileStoreW::sortLines(int (*compare)(const void *, const void *))
{
    lines_.compact(0);
    lines_.sort(compare);
}

void FileStoreW::sortLinesAscending()
{
    sortLines(slotCompare<compareUnits, false>);
}

void FileStoreW::sortLinesDescending()
{
    sortLines(slotCompare<compareUnits, true>);
}

void FileStoreW::sortLinesAscendingNoCase()
{
    sortLines(slotCompare<compareNoCase, false>);
}

void FileStoreW::sortLinesDescendingNoCase()
{
    sortLines(slotCompare<compareNoCase, true>);
}

bool FileStoreW::containsHtmlMarkers() const
{
    for (unsigned i = 0; i < getLineCount(); ++i) {
        std::u16string lower = lowerCopyW(lineView(lineAt(i)));
        if (lower.find(u"<!doctype") != std::u16string::npos || lower.find(u"<html") != std::u16string::npos)
            return true;
    }
    return false;
}
