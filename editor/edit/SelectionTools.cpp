/*
 * Turns a selected text into its replacement plus a status message, without touching any widget or
 * keeping state between calls. RunSelectionTool picks the branch; the character tools load the
 * text into a StrStoreW and change it there, while the line tools work on UTF-16 strings. The
 * duplicate and sorting tools share splitLines and joinLines, which take line breaks off and put
 * the document's own back. A result made by unchanged() tells the caller to leave the selection
 * alone, one made by replaced() to put the new text in.
 */
#include "editor/edit/SelectionTools.h"

#include "editor/edit/CountText.h"

#include "platform/TextCase.h"
#include "util/EditorText.h"
#include "util/StrStoreW.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

StrStoreW store(std::u16string_view text)
{
    StrStoreW s;
    assignText(s, text);
    return s;
}

// Copies the characters out, so that the string outlives the local StrStoreW objects the tools
// pass in.
std::u16string text(const StrStoreW &s)
{
    return std::u16string(textView(s));
}

// Lines split at line feeds, a carriage return before one dropped; a final
// line break opens no further line.
std::vector<std::u16string> splitLines(std::u16string_view selected, bool &endsWithBreak)
{
    std::vector<std::u16string> lines;
    endsWithBreak = !selected.empty() && selected.back() == u'\n';
    size_t start = 0;
    while (start < selected.size()) {
        size_t end = selected.find(u'\n', start);
        const bool last = end == std::u16string_view::npos;
        if (last)
            end = selected.size();
        std::u16string_view line = selected.substr(start, end - start);
        // A carriage return is dropped only where a line feed followed it. One at the very end of
        // the text is content and stays in the line.
        if (!last && !line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // After the last line this sets start beyond the size, which ends the loop.
        start = end + 1;
    }
    return lines;
}

// The inverse of splitLines, but with one line break throughout: text that mixed CR LF and LF
// comes back uniform. The single empty line split from "\n" is joined to just the break again.
std::u16string joinLines(const std::vector<std::u16string> &lines, std::u16string_view lineBreak, bool endsWithBreak)
{
    std::u16string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            out += lineBreak;
        out += lines[i];
    }
    if (endsWithBreak)
        out += lineBreak;
    return out;
}

// One left-to-right pass; the number of replacements.
int replaceAll(std::u16string &s, std::u16string_view find, std::u16string_view replacement)
{
    int n = 0;
    std::u16string out;
    size_t at = 0;
    while (true) {
        const size_t hit = s.find(find, at);
        if (hit == std::u16string::npos)
            break;
        out.append(s, at, hit - at);
        out += replacement;
        at = hit + find.size();
        ++n;
    }
    if (n) {
        out.append(s, at, std::u16string::npos);
        s = std::move(out);
    }
    return n;
}

// The text may be empty here and still count as a replacement: trimming a selection of two blanks
// yields exactly that. Callers must therefore test the replace flag, not the text.
SelectionToolResult replaced(std::u16string t, std::u16string message)
{
    return {true, std::move(t), std::move(message)};
}

SelectionToolResult unchanged(std::u16string message)
{
    return {false, {}, std::move(message)};
}

// Runs one of the StrStoreW case methods through a member pointer. The method changes s in place
// and its count decides the outcome, so a zero leaves the document unedited. The done text follows
// the counted noun directly and has to start with a space.
SelectionToolResult caseTool(std::u16string_view selected, int (StrStoreW::*change)(), const char16_t *done,
                             const char16_t *none)
{
    StrStoreW s = store(selected);
    const int n = (s.*change)();
    if (!n)
        return unchanged(none);
    return replaced(text(s), CountedText(n, u"character") + done);
}

// Blank means two line breaks directly after each other, so a line holding blanks or tabs is not
// matched. Breaks of another kind than lineBreak are not matched by the pair search either.
// lineBreak must not be empty, as replaceAll needs something to find.
SelectionToolResult blankLines(std::u16string_view selected, std::u16string_view lineBreak, bool doubleBreaks)
{
    std::u16string s(selected);
    const std::u16string twice = std::u16string(lineBreak) + std::u16string(lineBreak);
    int n = 0;
    if (doubleBreaks) {
        // In a CR LF document, a doubled carriage return before the line feed is looked for first:
        // "a\r\r\nb" becomes "a\r\nb". Only when none is found are pairs of breaks halved, in a
        // single pass, so four breaks in a row become two.
        if (lineBreak == u"\r\n")
            n = replaceAll(s, u"\r\r\n", u"\r\n");
        if (!n)
            n = replaceAll(s, twice, lineBreak);
    } else {
        // One pass only halves a run, so passes repeat until nothing matches. Each replacement
        // takes away one break, which makes the sum the number of breaks removed: four in a row go
        // to two (2) and then to one (1), three in total.
        for (int pass; (pass = replaceAll(s, twice, lineBreak)) > 0;)
            n += pass;
    }
    if (!n)
        return unchanged(u"No blank lines removed.");
    return replaced(std::move(s), CountedText(n, u"blank line") + u" removed.");
}

// The first of several equal lines stays in its place and the later ones go. Lines must match
// exactly, so a difference in case or in trailing blanks keeps both.
SelectionToolResult duplicateLines(std::u16string_view selected, std::u16string_view lineBreak)
{
    bool endsWithBreak = false;
    std::vector<std::u16string> lines = splitLines(selected, endsWithBreak);
    std::unordered_set<std::u16string> seen;
    std::vector<std::u16string> kept;
    int removed = 0;
    for (std::u16string &line : lines) {
        // Empty lines skip the set and are all kept; removing them is left to the blank line
        // tools. The set stores its own copy, so the line can be moved into kept afterwards.
        if (!line.empty() && !seen.insert(line).second) {
            ++removed;
            continue;
        }
        kept.push_back(std::move(line));
    }
    return replaced(joinLines(kept, lineBreak, endsWithBreak), CountedText(removed, u"duplicate line") + u" removed.");
}

// Blanks and tabs at the end of each line, line by line: the line breaks
// themselves always stay.
SelectionToolResult lineEnds(std::u16string_view selected)
{
    std::u16string out;
    bool changed = false;
    size_t start = 0;
    // The comparison includes the size, so that a text ending in a line feed gets one more, empty
    // round and leaves through the break below without a line feed being added.
    while (start <= selected.size()) {
        size_t end = selected.find(u'\n', start);
        const bool last = end == std::u16string_view::npos;
        if (last)
            end = selected.size();
        std::u16string_view line = selected.substr(start, end - start);
        const bool cr = !line.empty() && line.back() == u'\r';
        if (cr)
            line.remove_suffix(1);
        // The carriage return must be off by now, or it would hide the blanks before it: "a
        // \t\r\n" becomes "a\r\n". A line of nothing but blanks and tabs finds no position and is
        // cut to length 0.
        const size_t keep = line.find_last_not_of(u" \t");
        const size_t length = keep == std::u16string_view::npos ? 0 : keep + 1;
        changed |= length != line.size();
        out += line.substr(0, length);
        if (cr)
            out += u'\r';
        if (last)
            break;
        out += u'\n';
        start = end + 1;
    }
    if (!changed)
        return unchanged(u"No lines changed.");
    return replaced(std::move(out), u"Whitespace characters removed.");
}

}

std::u16string_view LineBreakOf(std::u16string_view text, std::u16string_view fallback)
{
    const size_t lf = text.find(u'\n');
    if (lf == std::u16string_view::npos)
        return fallback;
    // The test for lf > 0 keeps a text that starts with a line feed from being read before its
    // beginning. The literals live as long as the program, but a returned fallback is the caller's
    // own view and lives only as long as its characters.
    return lf > 0 && text[lf - 1] == u'\r' ? std::u16string_view(u"\r\n") : std::u16string_view(u"\n");
}

std::u16string SortSelectedLines(std::u16string_view selected, unsigned flags, std::u16string_view lineBreak,
                                 int &count)
{
    bool endsWithBreak = false;
    std::vector<std::u16string> lines = splitLines(selected, endsWithBreak);
    const bool caseSensitive = flags & 1;
    const bool descending = flags & 2;
    auto before = [caseSensitive](const std::u16string &a, const std::u16string &b) {
        // The case-sensitive order compares UTF-16 code units, so "B" (0x42) comes before "a"
        // (0x61).
        if (caseSensitive)
            return a < b;
        return compareIgnoreCaseCountedW(a.data(), a.size(), b.data(), b.size()) < 0;
    };
    // Descending swaps the arguments instead of negating the result, because std::sort needs equal
    // lines to compare false both ways. The sort is not stable: lines that differ only in case may
    // end up in either order when case is ignored.
    if (descending)
        std::sort(lines.begin(), lines.end(), [&](const auto &a, const auto &b) { return before(b, a); });
    else
        std::sort(lines.begin(), lines.end(), before);
    count = int(lines.size());
    return joinLines(lines, lineBreak, endsWithBreak);
}

SelectionToolResult RunSelectionTool(SelectionTool tool, std::u16string_view selected, std::u16string_view lineBreak)
{
    switch (tool) {
    case SelectionTool::Lowercase:
        return caseTool(selected, &StrStoreW::toLowerCount, u" changed to lowercase.",
                        u"No characters were changed to lowercase.");
    case SelectionTool::Uppercase:
        return caseTool(selected, &StrStoreW::toUpperCount, u" changed to uppercase.",
                        u"No characters were changed to uppercase.");
    case SelectionTool::InvertCase:
        return caseTool(selected, &StrStoreW::swapCase, u" inverted.", u"No characters were inverted.");
    case SelectionTool::Capitalize: {
        StrStoreW s = store(selected);
        s.toTitleCase();
        // toTitleCase is used without a count, so the result is compared with the input to find
        // out whether anything changed.
        if (textView(s) == selected)
            return unchanged(u"No characters were changed.");
        return replaced(text(s), u"Each word of the selected text was capitalized.");
    }
    case SelectionTool::ToEntities: {
        StrStoreW out;
        int n = 0;
        // The escaped text is built in a second store, and n receives the count that decides
        // between replacing and leaving alone.
        out.assignEscapedHtml(store(selected), &n, 4);
        if (!n)
            return unchanged(u"No characters were changed to entities.");
        return replaced(text(out), CountedText(n, u"character") + u" changed to entities.");
    }
    case SelectionTool::ToReferences: {
        int n = 0;
        const StrStoreW out = encodeAsCharRefs(store(selected), &n);
        if (!n)
            return unchanged(u"No characters were changed to character references.");
        return replaced(text(out), n == 1 ? std::u16string(u"1 character was changed to a character reference.")
                                          : DecimalText(n) + u" characters were changed to character references.");
    }
    case SelectionTool::ReferencesToChars: {
        StrStoreW s = store(selected);
        const int n = s.decodeEntities(nullptr, nullptr, 0x10);
        // A negative result is treated like zero: the selection stays as it is.
        if (n <= 0)
            return unchanged(u"No character references were changed to characters.");
        return replaced(text(s), n == 1 ? std::u16string(u"1 character reference was changed to a character.")
                                        : DecimalText(n) + u" character references were changed to characters.");
    }
    case SelectionTool::RemoveTags: {
        StrStoreW s = store(selected);
        const int n = s.stripTags();
        if (!n)
            return unchanged(u"No tags removed.");
        return replaced(text(s), CountedText(n, u"tag") + u" removed.");
    }
    case SelectionTool::RemoveAllBlankLines: return blankLines(selected, lineBreak, false);
    case SelectionTool::RemoveDoubleLineBreaks: return blankLines(selected, lineBreak, true);
    case SelectionTool::RemoveDuplicateLines: return duplicateLines(selected, lineBreak);
    case SelectionTool::WhitespaceAtLineEnds: return lineEnds(selected);
    case SelectionTool::WhitespaceChars: {
        StrStoreW s = store(selected);
        s.collapseSpaces(2);
        return replaced(text(s), u"Whitespace characters removed.");
    }
    case SelectionTool::SortCaseAscending:
    case SelectionTool::SortCaseDescending:
    case SelectionTool::SortNoCaseAscending:
    case SelectionTool::SortNoCaseDescending: {
        // The values are the flag bits SortSelectedLines takes: 1 for case-sensitive plus 2 for
        // descending gives 3 for SortCaseDescending, and neither gives 0 for SortNoCaseAscending.
        const unsigned flags = tool == SelectionTool::SortCaseAscending    ? 1
                               : tool == SelectionTool::SortCaseDescending ? 3
                               : tool == SelectionTool::SortNoCaseAscending ? 0
                                                                            : 2;
        int count = 0;
        std::u16string sorted = SortSelectedLines(selected, flags, lineBreak, count);
        return replaced(std::move(sorted), CountedText(count, u"line") + u" sorted.");
    }
    }
    return {};
}
