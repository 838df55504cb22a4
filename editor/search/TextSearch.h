// TextSearch: what Find, Replace and Replace All do in one view: the
// options record the find/replace dialog fills and keeps (histories, the
// five options, direction, start switch, the replacements made last), the
// search arguments each view keeps, and the search itself over Scintilla's
// target (plain text, whole words, case, or C++11 regular expressions with
// \1 substitution). Replace All is one undo step and steps past empty
// matches. With confirm replace on, each match is shown selected and the
// user is asked before it is replaced. Plain data and free functions; the
// views belong to the window.
#pragma once

#include <string>
#include <vector>

class QsciScintilla;

struct SearchArgs {
    std::u16string search;
    std::u16string replace;
    bool caseSensitive = false;
    bool regularExpressions = false;
    bool substitution = false;
    bool wholeWords = false;
    bool confirmReplace = false;
    bool backward = false;
    bool fromStart = false;
    bool operator==(const SearchArgs &) const = default;
};

enum class SearchAction { Find, Replace, ReplaceAll };

struct SearchOptionsRecord {
    // Most recent first.
    std::vector<std::u16string> searchHistory;
    std::vector<std::u16string> replaceHistory;
    SearchArgs args;
    int replacements = 0;
    bool replaceAllChosen = false;
    // Puts a text first in a history (at most 20 kept, no repeats).
    static void remember(std::vector<std::u16string> &history, const std::u16string &text);
};

// What the user answers for one match: replace it, leave it, stop the
// run, or replace it and the rest without asking again.
enum class ReplaceAnswer { Replace, Skip, Stop, ReplaceRest };
// Asks about the match selected in the view; offerRest adds the button
// for all remaining matches.
ReplaceAnswer AskToReplace(QsciScintilla &view, const SearchArgs &args, bool offerRest);

// Selects the next match after the selection (before it, backward; from
// the text's start or end with fromStart, which is then cleared). False
// when there is none (the selection stays).
bool FindNext(QsciScintilla &view, SearchArgs &args);
// Replaces the selection when it is a match (asked first with confirm
// replace: a match left alone is stepped over, a stop ends the step), then
// finds the next one; false when no match was there to replace or find.
// replaced, when given, tells whether the selection was replaced.
bool ReplaceNext(QsciScintilla &view, SearchArgs &args, bool *replaced = nullptr);
// Every match in the whole text, as one undo step; the number replaced.
// With confirm replace each is asked about in turn; a stop keeps what was
// replaced before it.
int ReplaceAll(QsciScintilla &view, const SearchArgs &args);
// What the dialog's button asks, with the record's arguments: 0 found or
// replaced, 1 not found; the record's replacements count is set.
int PerformSearchAction(QsciScintilla &view, SearchOptionsRecord &record, SearchAction action);
