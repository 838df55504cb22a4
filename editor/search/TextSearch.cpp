#include "editor/search/TextSearch.h"

#include <Qsci/qsciscintilla.h>

#include <QString>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

int searchFlags(const SearchArgs &args)
{
    int flags = 0;
    if (args.caseSensitive)
        flags |= Sci::SCFIND_MATCHCASE;
    if (args.wholeWords)
        flags |= Sci::SCFIND_WHOLEWORD;
    if (args.regularExpressions)
        flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
    return flags;
}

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
    const long found = view.SendScintilla(Sci::SCI_SEARCHINTARGET, long(pattern.size()), pattern.constData());
    if (found < 0)
        return -1;
    matchEnd = view.SendScintilla(Sci::SCI_GETTARGETEND);
    return found;
}

long replaceTarget(QsciScintilla &view, const SearchArgs &args)
{
    const QByteArray replacement = utf8(args.replace);
    const int message = args.regularExpressions && args.substitution ? Sci::SCI_REPLACETARGETRE : Sci::SCI_REPLACETARGET;
    view.SendScintilla(message, long(replacement.size()), replacement.constData());
    return view.SendScintilla(Sci::SCI_GETTARGETEND);
}

}

void SearchOptionsRecord::remember(std::vector<std::u16string> &history, const std::u16string &text)
{
    if (text.empty())
        return;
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
    long from = args.backward ? selectionStart : selectionEnd;
    if (args.fromStart) {
        from = args.backward ? length : 0;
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

bool ReplaceNext(QsciScintilla &view, SearchArgs &args)
{
    const long selectionStart = view.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long selectionEnd = view.SendScintilla(Sci::SCI_GETSELECTIONEND);
    long end = 0;
    bool replaced = false;
    if (selectionEnd > selectionStart && searchRange(view, args, selectionStart, selectionEnd, end) == selectionStart &&
        end == selectionEnd) {
        const long after = replaceTarget(view, args);
        view.SendScintilla(Sci::SCI_SETSEL, after, after);
        if (args.backward)
            view.SendScintilla(Sci::SCI_SETSEL, selectionStart, selectionStart);
        replaced = true;
    }
    return FindNext(view, args) || replaced;
}

int ReplaceAll(QsciScintilla &view, const SearchArgs &args)
{
    if (args.search.empty())
        return 0;
    int count = 0;
    long position = 0;
    view.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    while (true) {
        const long length = view.SendScintilla(Sci::SCI_GETLENGTH);
        if (position > length)
            break;
        long end = 0;
        const long found = searchRange(view, args, position, length, end);
        if (found < 0)
            break;
        const bool empty = end == found;
        position = replaceTarget(view, args);
        ++count;
        // An empty match would be found again at the same place.
        if (empty) {
            if (position >= view.SendScintilla(Sci::SCI_GETLENGTH))
                break;
            position = view.SendScintilla(Sci::SCI_POSITIONAFTER, position);
        }
    }
    view.SendScintilla(Sci::SCI_ENDUNDOACTION);
    return count;
}

int PerformSearchAction(QsciScintilla &view, SearchOptionsRecord &record, SearchAction action)
{
    SearchOptionsRecord::remember(record.searchHistory, record.args.search);
    if (action != SearchAction::Find)
        SearchOptionsRecord::remember(record.replaceHistory, record.args.replace);
    record.replacements = 0;
    record.replaceAllChosen = action == SearchAction::ReplaceAll;
    switch (action) {
    case SearchAction::Find: return FindNext(view, record.args) ? 0 : 1;
    case SearchAction::Replace: {
        const long before = view.SendScintilla(Sci::SCI_GETLENGTH);
        const long start = view.SendScintilla(Sci::SCI_GETSELECTIONSTART);
        const long end = view.SendScintilla(Sci::SCI_GETSELECTIONEND);
        long matchEnd = 0;
        const bool selectionMatches = end > start && searchRange(view, record.args, start, end, matchEnd) == start &&
                                      matchEnd == end;
        const bool result = ReplaceNext(view, record.args);
        record.replacements = selectionMatches && (view.SendScintilla(Sci::SCI_GETLENGTH) != before ||
                                                   record.args.search != record.args.replace)
                                  ? 1
                                  : 0;
        return result ? 0 : 1;
    }
    case SearchAction::ReplaceAll:
        record.replacements = ReplaceAll(view, record.args);
        return record.replacements > 0 ? 0 : 1;
    }
    return 1;
}
