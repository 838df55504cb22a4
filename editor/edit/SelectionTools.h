// SelectionTools: the transformations of the Selection submenu, as plain
// functions from a selected text to the text that replaces it and the
// status message that tells what happened: case changes, entities and
// character references, tags, blank and duplicate lines, white space and
// sorting. Line tools work with the document's own line break (CR LF or
// LF), so that a document keeps one kind of line end. No widgets here: the
// editing commands read the selection, call one of these and replace the
// selection when the result says so.
#pragma once

#include <string>
#include <string_view>

enum class SelectionTool {
    Lowercase,
    Uppercase,
    InvertCase,
    Capitalize,
    ToEntities,
    ToReferences,
    ReferencesToChars,
    RemoveTags,
    RemoveAllBlankLines,
    RemoveDoubleLineBreaks,
    RemoveDuplicateLines,
    WhitespaceAtLineEnds,
    WhitespaceChars,
    SortCaseAscending,
    SortCaseDescending,
    SortNoCaseAscending,
    SortNoCaseDescending,
};

struct SelectionToolResult {
    // Whether the selection is replaced by text.
    bool replace = false;
    std::u16string text;
    std::u16string message;
};

// lineBreak: "\r\n" or "\n", the document's.
SelectionToolResult RunSelectionTool(SelectionTool tool, std::u16string_view selected, std::u16string_view lineBreak);

// Sort flags: bit 1 case-sensitive, bit 2 descending. The lines split at
// line feeds (a carriage return before one dropped), joined with the line
// break, a final line break kept; count receives the number of lines.
std::u16string SortSelectedLines(std::u16string_view selected, unsigned flags, std::u16string_view lineBreak,
                                 int &count);

// The line break a text uses: the first one in it, else the given default.
std::u16string_view LineBreakOf(std::u16string_view text, std::u16string_view fallback);
