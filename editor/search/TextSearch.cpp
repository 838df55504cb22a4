/*
 * Runs find, replace and replace-all over one Scintilla view, with Scintilla's target range as the
 * shared state. searchRange sets the target and a hit shrinks it to the match; replaceTarget then
 * overwrites whatever the target covers, so a search has to come right before it. FindNext and
 * ReplaceNext work from the selection and leave the next match selected, while ReplaceAll walks
 * the text from position 0 with a position of its own. PerformSearchAction is the dialog's way in:
 * it updates the histories, runs the chosen action and turns the outcome into 0 or 1.
 */
#include "editor/search/TextSearch.h"

#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreW.h"
#include "util/TaskDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QString>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// Direction has no flag here: searchRange expresses it by the order of the target's two ends.
int searchFlags(const SearchArgs &args)
{
    int flags = 0;
    if (args.caseSensitive)
        flags |= Sci::SCFIND_MATCHCASE;
    if (args.wholeWords)
        flags |= Sci::SCFIND_WHOLEWORD;
    // SCFIND_CXX11REGEX works only together with SCFIND_REGEXP, so the two are set as a pair.
    if (args.regularExpressions)
        flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
    return flags;
}

// Scintilla counts positions and lengths in bytes, so the length passed with a text has to be that
// of the converted bytes: "é" is one char16_t but two bytes.
QByteArray utf8(const std::u16string &text)
{
    return QString::fromStdU16String(text).toUtf8();
}

// The match in from .. to (to < from searches backward); -1 when none.
long searchRange(QsciScintilla &view, const SearchArgs &args, long from, long to, long &matchEnd)
{
    const QByteArray pattern = utf8(args.search);
    view.SendScintilla(Sci::SCI_SETSEARCHFLAGS, long(searchFlags(args)));
    view.SendScintilla(Sci::SCI_SETTARGETSTART, from);
    view.SendScintilla(Sci::SCI_SETTARGETEND, to);
    // The explicit length goes with the pointer, as these target messages take a counted text and
    // not a terminated one.
    const long found = view.SendScintilla(Sci::SCI_SEARCHINTARGET, long(pattern.size()), pattern.constData());
    if (found < 0)
        return -1;
    // A hit moves the target onto the match, so its end is the match's end. On a miss matchEnd
    // keeps the caller's value.
    matchEnd = view.SendScintilla(Sci::SCI_GETTARGETEND);
    return found;
}

// Overwrites the current target, which must still be the match searchRange just found. Returns the
// position after the inserted text, from which a forward search can go on without meeting the
// replacement again.
long replaceTarget(QsciScintilla &view, const SearchArgs &args)
{
    const QByteArray replacement = utf8(args.replace);
    // The RE message fills \1 and its like from the groups of the last regular expression search;
    // without substitution the replacement goes in as typed, backslashes included.
    const int message = args.regularExpressions && args.substitution ? Sci::SCI_REPLACETARGETRE : Sci::SCI_REPLACETARGET;
    view.SendScintilla(message, long(replacement.size()), replacement.constData());
    return view.SendScintilla(Sci::SCI_GETTARGETEND);
}

// Selects the match and asks about it; the question's own answers when
// confirm replace is off.
ReplaceAnswer confirmMatch(QsciScintilla &view, const SearchArgs &args, long start, long end, bool offerRest)
{
    if (!args.confirmReplace)
        return ReplaceAnswer::Replace;
    // The selection is more than display: AskToReplace quotes the selected text in its question.
    view.SendScintilla(Sci::SCI_SETSEL, start, end);
    view.SendScintilla(Sci::SCI_SCROLLCARET);
    return AskToReplace(view, args, offerRest);
}

}

ReplaceAnswer AskToReplace(QsciScintilla &view, const SearchArgs &args, bool offerRest)
{
    const std::u16string found = view.selectedText().toStdU16String();
    const std::u16string text = u"Replace \"" + found + u"\" with \"" + args.replace + u"\"?";
    JXTDInfo info;
    // The extra button comes back as answer 100 in the switch below.
    if (offerRest)
        info.AddCustomButton(u"Replace &All");
    info.defaultButton = IDYES;
    const int answer = ShowTaskDialog(windowHandleOf(view.window()), text.c_str(), u"ZEL Tagwarden: Confirm Replace",
                                      MB_YESNOCANCEL | MB_ICONQUESTION, u"Replace this occurrence?", &info);
    switch (answer) {
    case IDYES: return ReplaceAnswer::Replace;
    case IDNO: return ReplaceAnswer::Skip;
    case 100: return ReplaceAnswer::ReplaceRest;
    // Cancel lands here, as does an answer with no case of its own, so an unclear answer changes
    // nothing in the text.
    default: return ReplaceAnswer::Stop;
    }
}

void SearchOptionsRecord::remember(std::vector<std::u16string> &history, const std::u16string &text)
{
    if (text.empty())
        return;
    // Erasing before inserting moves a repeated text to the front: a, b, c with c remembered again
    // gives c, a, b. The text must not be a reference into the same history, as the erase shifts
    // its entries.
    history.erase(std::remove(history.begin(), history.end(), text), history.end());
    history.insert(history.begin(), text);
    if (history.size() > 20)
        history.resize(20);
}

bool FindNext(QsciScintilla &view, SearchArgs &args)
{
    if (args.search.empty())
        return false;
    const long length = view.SendScintilla(Sci::SCI_GETLENGTH);
    const long selectionStart = view.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long selectionEnd = view.SendScintilla(Sci::SCI_GETSELECTIONEND);
    // Starting at the far edge of the selection keeps the current match from being found again:
    // with 5 to 8 selected, a forward search starts at 8 and a backward one at 5.
    long from = args.backward ? selectionStart : selectionEnd;
    if (args.fromStart) {
        from = args.backward ? length : 0;
        // Cleared before the search, so even a miss uses it up and the next call goes on from the
        // selection.
        args.fromStart = false;
    }
    long end = 0;
    const long found = searchRange(view, args, from, args.backward ? 0 : length, end);
    if (found < 0)
        return false;
    view.SendScintilla(Sci::SCI_SETSEL, found, end);
    view.SendScintilla(Sci::SCI_SCROLLCARET);
    return true;
}

// One step of the dialog's Replace: the selection is replaced only if it is itself a match,
// otherwise the call amounts to a FindNext.
bool ReplaceNext(QsciScintilla &view, SearchArgs &args, bool *replacedOut)
{
    const long selectionStart = view.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long selectionEnd = view.SendScintilla(Sci::SCI_GETSELECTIONEND);
    long end = 0;
    bool replaced = false;
    // Searching inside the selection and comparing both ends shows whether it is exactly one
    // match. With "cat" sought, a selected "cats" fails on the end and is left alone.
    if (selectionEnd > selectionStart && searchRange(view, args, selectionStart, selectionEnd, end) == selectionStart &&
        end == selectionEnd) {
        const ReplaceAnswer answer = confirmMatch(view, args, selectionStart, selectionEnd, false);
        if (answer == ReplaceAnswer::Stop) {
            if (replacedOut)
                *replacedOut = false;
            // A stop counts as success, so PerformSearchAction returns 0 with no replacements and
            // does not report "not found".
            return true;
        }
        if (answer == ReplaceAnswer::Replace) {
            const long after = replaceTarget(view, args);
            view.SendScintilla(Sci::SCI_SETSEL, after, after);
            // Going backward, the caret belongs before the new text, or the next search would run
            // through the replacement just made.
            if (args.backward)
                view.SendScintilla(Sci::SCI_SETSEL, selectionStart, selectionStart);
            replaced = true;
        } else {
            // Left alone: the search goes on past it.
            view.SendScintilla(Sci::SCI_SETSEL, args.backward ? selectionStart : selectionEnd,
                               args.backward ? selectionStart : selectionEnd);
        }
    }
    if (replacedOut)
        *replacedOut = replaced;
    // Replacing the last match still gives true although nothing further is found.
    return FindNext(view, args) || replaced;
}

// Covers the whole text forward; the selection, backward and fromStart play no part. Replacing "a"
// by "bb" in "aa": the match at 0 leaves position 2 and length 3, the match at 2 leaves position 4
// and length 4, and the search from 4 finds nothing, so the count is 2.
int ReplaceAll(QsciScintilla &view, const SearchArgs &args)
{
    if (args.search.empty())
        return 0;
    int count = 0;
    long position = 0;
    bool asking = args.confirmReplace;
    // The loop is left by break alone, so that the matching end message below is reached; a return
    // inside it would leave the undo group open.
    view.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    while (true) {
        // Read anew in each round, since replacements change the length.
        const long length = view.SendScintilla(Sci::SCI_GETLENGTH);
        if (position > length)
            break;
        long end = 0;
        const long found = searchRange(view, args, position, length, end);
        if (found < 0)
            break;
        // Noted before the replacement, which gives an empty match a different end.
        const bool empty = end == found;
        ReplaceAnswer answer = ReplaceAnswer::Replace;
        if (asking) {
            answer = confirmMatch(view, args, found, end, true);
            if (answer == ReplaceAnswer::Stop)
                break;
            if (answer == ReplaceAnswer::ReplaceRest)
                asking = false;
            // While the question was open other code may have searched:
            // the match is found again, with what lies after it in sight.
            searchRange(view, args, found, length, end);
        }
        if (answer == ReplaceAnswer::Skip) {
            position = end;
        } else {
            position = replaceTarget(view, args);
            ++count;
        }
        // An empty match would be found again at the same place.
        if (empty) {
            if (position >= view.SendScintilla(Sci::SCI_GETLENGTH))
                break;
            // Steps over one whole character; adding 1 could land inside a multi-byte one.
            position = view.SendScintilla(Sci::SCI_POSITIONAFTER, position);
        }
    }
    view.SendScintilla(Sci::SCI_ENDUNDOACTION);
    return count;
}

int PerformSearchAction(QsciScintilla &view, SearchOptionsRecord &record, SearchAction action)
{
    // Done before the search, so texts that find nothing enter the histories too; remember ignores
    // empty ones.
    SearchOptionsRecord::remember(record.searchHistory, record.args.search);
    if (action != SearchAction::Find)
        SearchOptionsRecord::remember(record.replaceHistory, record.args.replace);
    record.replacements = 0;
    record.replaceAllChosen = action == SearchAction::ReplaceAll;
    switch (action) {
    case SearchAction::Find: return FindNext(view, record.args) ? 0 : 1;
    case SearchAction::Replace: {
        bool replaced = false;
        const bool result = ReplaceNext(view, record.args, &replaced);
        record.replacements = replaced ? 1 : 0;
        return result ? 0 : 1;
    }
    case SearchAction::ReplaceAll:
        record.replacements = ReplaceAll(view, record.args);
        // A run in which the user skips every match also gives 1.
        return record.replacements > 0 ? 0 : 1;
    }
    return 1;
}
