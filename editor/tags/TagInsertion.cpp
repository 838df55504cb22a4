/*
 * Types tags into the focused edit view, finds the end tag that is due at the caret, and rewrites
 * selected lines. InsertTag does the tag editing as one undo step and types its texts through
 * InsertTextAtCaret, which turns control characters into editor commands; InsertAutoEndTag only
 * works out a name and leaves the typing to InsertTag. The line tools share another path:
 * lineToolView gives a writable view with a selection, a function on plain strings builds the new
 * text, and replaceSelection puts it back. Positions are Scintilla's byte offsets, while the
 * strings are UTF-16.
 */
#include "editor/tags/TagInsertion.h"

#include "editor/document/DocumentText.h"
#include "editor/document/fileinfoclass.h"
#include "editor/edit/CountText.h"
#include "editor/edit/EditCommands.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/search/ViewScanLines.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tags/ElementNames.h"
#include "editor/view/CaretOperations.h"
#include "editor/view/EditDocument.h"
#include "editor/window/TZELQEForm.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"

#include <Qsci/qsciscintilla.h>

#include <QString>

#include <vector>

namespace {

using Sci = QsciScintillaBase;

long caretOf(QsciScintilla *view)
{
    return view->SendScintilla(Sci::SCI_GETCURRENTPOS);
}

long lengthOf(QsciScintilla *view)
{
    return view->SendScintilla(Sci::SCI_GETLENGTH);
}

void replaceSelection(QsciScintilla *view, std::u16string_view text)
{
    // Scintilla takes bytes up to a terminating zero, which QByteArray supplies. An empty text
    // deletes the selection.
    const QByteArray bytes = QString::fromUtf16(text.data(), qsizetype(text.size())).toUtf8();
    view->SendScintilla(Sci::SCI_REPLACESEL, 0UL, bytes.constData());
}

// Maps one code unit to one, so the length never changes.
std::u16string upper(std::u16string s)
{
    for (char16_t &c : s)
        c = toUpperW(c);
    return s;
}

bool isWhite(char16_t c)
{
    return isSpaceW(c);
}


// A final line feed ends the last line and doesn't start another: "a\n\nb\n" gives "a", "" and "b"
// with endsWithBreak true. Without it, "a\nb" gives two lines and false.
std::vector<std::u16string> splitAtLineFeeds(const std::u16string &text, bool &endsWithBreak)
{
    std::vector<std::u16string> lines;
    endsWithBreak = !text.empty() && text.back() == u'\n';
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Drops a carriage return only in front of a line feed; one on its own stays: "a\r\nb\rc" becomes
// "a\nb\rc".
std::u16string crlfToLf(std::u16string text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
            out += text[i];
    return out;
}

// Replaces from left to right and returns the number of hits. Replaced text isn't searched again,
// so a match formed by a replacement is left for another call. The text to find must not be empty,
// or the search would never advance.
int replaceEvery(std::u16string &s, const std::u16string &find, const std::u16string &by)
{
    int n = 0;
    std::u16string out;
    size_t at = 0;
    for (size_t hit; (hit = s.find(find, at)) != std::u16string::npos; at = hit + find.size(), ++n)
        out.append(s, at, hit - at).append(by);
    if (n)
        s = out.append(s, at, std::u16string::npos);
    return n;
}

// The view the line tools work on: the document view that last had the
// focus, when its document may change.
QsciScintilla *lineToolView(TZELQEForm &form)
{
    QsciScintilla *view = form.CurrentEditView;
    // The selection is tested again after CheckViewWritable(), so the callers have selected text
    // even if that call changed the view.
    if (!view || !view->hasSelectedText() || !CheckViewWritable(form, view, 0) || !view->hasSelectedText())
        return nullptr;
    return view;
}

}

// Returns 2 without a view, 1 for an empty text, else 0. Backspace, tab and line breaks run as
// editor commands, so the view's own rules for indents and line ends apply. For "<p>\r\n\tx" the
// steps are "<p>", one new line, a tab command and "x".
int InsertTextAtCaret(QsciScintilla *view, unsigned mode, const std::u16string &given)
{
    if (!view)
        return 2;
    if (given.empty())
        return 1;
    std::u16string text = given;
    if (mode & InsertLeadingBlank) {
        const long caret = caretOf(view);
        const long lineStart = view->SendScintilla(Sci::SCI_POSITIONFROMLINE,
                                                   view->SendScintilla(Sci::SCI_LINEFROMPOSITION, caret));
        // At the start of a line there is nothing to keep apart, so no blank is added.
        if (caret > lineStart) {
            // Steps back by a whole character, since one can take several bytes in UTF-8.
            const long before = view->SendScintilla(Sci::SCI_POSITIONBEFORE, caret);
            const int c = int(view->SendScintilla(Sci::SCI_GETCHARAT, before));
            if (!(c == ' ' || c == '\t'))
                text.insert(text.begin(), u' ');
        }
    }
    std::u16string run;
    // Plain characters are gathered and inserted together. They must go in before each command, or
    // the command would act ahead of the text that precedes it.
    auto flush = [&] {
        if (!run.empty())
            replaceSelection(view, run);
        run.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case 8:
            flush();
            view->SendScintilla(Sci::SCI_DELETEBACK);
            break;
        case 9:
            flush();
            view->SendScintilla(Sci::SCI_TAB);
            break;
        case 13:
            flush();
            view->SendScintilla(Sci::SCI_NEWLINE);
            // A CR LF pair counts as one break; without the skip its line feed would make a second
            // one.
            if (i + 1 < text.size() && text[i + 1] == 10)
                ++i;
            break;
        case 10:
            // A line feed of its own (a file written with LF ends) breaks
            // the line as a carriage return does.
            flush();
            view->SendScintilla(Sci::SCI_NEWLINE);
            break;
        default: run += c;
        }
    }
    flush();
    return 0;
}

// Any kind but 1 gives false without a look at the document.
bool IsCurrentDocumentXhtml(TZELQEForm &, int kind)
{
    if (kind != 1)
        return false;
    DocumentTabs *tabs = MainDocumentTabs();
    fileinfoclass *document = tabs ? tabs->GetCurrentFile() : nullptr;
    return document && DetectXhtmlDoctype(&document->Text());
}

// Puts the start text at the caret, or the start and end texts around a selection. Without a
// selection the caret ends up between the two; with one, the wrapped text is selected again, the
// caret on the side where it was.
void InsertTag(TZELQEForm &form, const std::u16string &startText, const std::u16string &endText, unsigned flags)
{
    prgclass *program = Program();
    std::u16string start = startText;
    std::u16string end = endText;
    if (!(flags & InsertKeepCase) && program && (program->options->optionFlags & 0x400)) {
        start = upper(start);
        end = upper(end);
    }
    QsciScintilla *view = GetFocusedEditView(&form);
    if (!view)
        return;
    if (view->isReadOnly()) {
        form.MessageBoxEx(u"Document is read only. Cannot insert text.", u"ZEL Tagwarden: Read Only", nullptr,
                          u"Can't insert text.", MessageError);
        return;
    }
    const bool backspaceUnindents = view->SendScintilla(Sci::SCI_GETBACKSPACEUNINDENTS) != 0;
    // With this on, a backspace inside a line's indentation takes away an indent step and not a
    // single character. It applies to backspaces in the tag texts and to InsertBackspace; the
    // user's setting returns at the end.
    view->SendScintilla(Sci::SCI_SETBACKSPACEUNINDENTS, 1L);
    // The returns above come before this line, so each begun undo action reaches its end below.
    view->SendScintilla(Sci::SCI_BEGINUNDOACTION);

    // Without an end text there is nothing to wrap, so the start text replaces the selection. It
    // goes first because a leading tab command would indent a selection of several lines instead
    // of replacing it.
    if (end.empty() && view->hasSelectedText())
        replaceSelection(view, u"");
    std::u16string selected = SelectedText(*view);
    bool caretAtEnd = true;
    if (!selected.empty()) {
        const long anchor = view->SendScintilla(Sci::SCI_GETANCHOR);
        const long caret = caretOf(view);
        long from = std::min(anchor, caret);
        long to = std::max(anchor, caret);
        // Remembered now, since reselect() puts the caret at the end whichever way the user had
        // selected.
        if (from >= caret)
            caretAtEnd = false;
        const std::u16string lineBreak = DocumentLineBreak(*view);
        auto reselect = [&] {
            view->SendScintilla(Sci::SCI_SETSEL, from, to);
            selected = SelectedText(*view);
        };
        // The selection's final line break stays outside the wrapped text.
        if (end.find(u'\r') != std::u16string::npos && selected.size() >= lineBreak.size() &&
            selected.compare(selected.size() - lineBreak.size(), lineBreak.size(), lineBreak) == 0) {
            // The line break is ASCII, so its UTF-16 length is also its length in bytes. For the
            // selection "abc\r\n" and an end text with a break, only "abc" is wrapped.
            to -= long(lineBreak.size());
            reselect();
        }
        // When the start text breaks the line, white space at the front of the selection stays
        // before the start text. The loop stops at the end of the selection, which can leave
        // nothing to wrap.
        if (start.find(u'\r') != std::u16string::npos && !selected.empty() && isWhite(selected.front())) {
            while (from < to && isWhite(char16_t(view->SendScintilla(Sci::SCI_GETCHARAT, from))))
                from = view->SendScintilla(Sci::SCI_POSITIONAFTER, from);
            reselect();
        }
    }
    // Decided after the trimming: a selection that has shrunk to nothing counts as none.
    const bool wrapping = !selected.empty() && !end.empty();
    if (wrapping)
        replaceSelection(view, u"");
    InsertTextAtCaret(view, (flags & InsertLeadingBlank) && !wrapping ? unsigned(InsertLeadingBlank) : 0u, start);
    // p is the place right after the start text, where the caret returns to.
    const long p = caretOf(view);
    long q = 0, r = 0, f = 0;
    if (wrapping) {
        q = caretOf(view);
        // Put back directly and not through InsertTextAtCaret(), which would run the tabs and
        // breaks of the user's text as commands.
        replaceSelection(view, selected);
        r = caretOf(view);
        f = caretAtEnd ? r : q;
    }
    InsertTextAtCaret(view, 0, end);
    view->SendScintilla(Sci::SCI_SETEMPTYSELECTION, p);
    if (flags & (InsertNewLine | InsertBackspace)) {
        // The change in length covers whatever the commands did, automatic indentation included.
        // If text at 10 to 15 is pushed on by a CR LF alone, the shift is 2 and it is selected at
        // 12 to 17.
        const long before = lengthOf(view);
        view->SendScintilla((flags & InsertNewLine) ? int(Sci::SCI_NEWLINE) : int(Sci::SCI_DELETEBACK));
        if (flags & InsertNewLine && flags & InsertBackspace)
            view->SendScintilla(Sci::SCI_DELETEBACK);
        // The wrapped text lies after the caret: it moved with the edit.
        const long shift = lengthOf(view) - before;
        q += shift;
        r += shift;
        f += shift;
    }
    if (wrapping)
        view->SendScintilla(Sci::SCI_SETSEL, f == r ? q : r, f);
    view->SendScintilla(Sci::SCI_ENDUNDOACTION);
    view->SendScintilla(Sci::SCI_SETBACKSPACEUNINDENTS, long(backspaceUnindents));
    view->SendScintilla(Sci::SCI_SCROLLCARET);
}

// Walks back from the caret to the nearest start tag that is still open and types its end tag.
// After "<div><p>x</p><b>y</b>" both inner pairs cancel out and "</div>" is typed. Modes other
// than 0 skip the test of the caret's place and type the name without "</".
void InsertAutoEndTag(TZELQEForm &form, int mode)
{
    QsciScintilla *view = GetFocusedEditView(&form);
    if (!view)
        return;
    const ColumnAndLine caret = GetCursorLineAndColumn(view);
    // The search looks at the character before the caret; at column 0 there is none on this line,
    // hence the limit.
    const int column = std::max(0, caret.column - 1);
    ViewScanLines lines(*view);
    bool withSlash = mode == 0;
    if (mode == 0) {
        JXFindTagClass inside(lines, caret.line, column);
        if (caret.column > 0 && inside.findTagAtCaret(1)) {
            // The one tag the caret may be in is an end tag without a name yet. Its "</" is
            // already there, so only the name and ">" are added.
            if (!inside.isEndTag() || !inside.tagName().empty()) {
                form.ShowStatusMessage(u"The caret cannot be in a tag when auto-inserting end tags.",
                                       StatusRed | StatusBeep);
                return;
            }
            withSlash = false;
        }
    }
    prgclass *program = Program();
    const bool engine = program && program->state->engineBound();
    const int configuration = engine ? program->state->ConfigHandle() : -1;
    std::vector<std::u16string> pending;
    JXFindTagClass walk(lines, caret.line, column);
    // What precedes column 0 is the line above; the large column stands for its end.
    if (caret.column == 0)
        walk.setPosition(caret.line - 1, 1 << 30);
    while (walk.findPreviousTag()) {
        const std::u16string &name = walk.tagName();
        if (walk.isEndTag()) {
            // End tags met on the way back wait here for their start tags.
            pending.push_back(name);
            continue;
        }
        if (walk.isEmptyElementTag())
            continue;
        // The whole list is searched, not just its last entry, so overlapping pairs such as
        // "<b><i></b></i>" cancel out too. Case is ignored.
        auto open = std::find_if(pending.begin(), pending.end(), [&](const std::u16string &p) {
            return compareIgnoreCaseCountedW(p.data(), p.size(), name.data(), name.size()) == 0;
        });
        if (open != pending.end()) {
            pending.erase(open);
            continue;
        }
        // Only a plain yes from the configuration means an end tag: a
        // negative answer (no configuration) is no.
        const bool hasEndTag =
            configuration >= 0 ? Engine().ZELGetInteger4EZW(configuration, ZELCFGTAGHASENDTAG, name.c_str()) == 1
                               : program && FindElementName(program->state->endTagNames, name.c_str());
        // An element without an end tag doesn't stop the walk: after "<p>a<br>" the br is passed
        // over and p is closed.
        if (!hasEndTag)
            continue;
        InsertTag(form, (withSlash ? u"</" : u"") + name + u">", u"", 0);
        return;
    }
    form.ShowStatusMessage(u"Unable to auto-insert end tag. Can a valid end tag be here?", StatusRed | StatusBeep);
}

// Mode 0 wraps each line in the element, other modes add its tag at the end. Empty lines stay as
// they are and count in count but not in changed: "a\r\n\r\nb" with li gives
// "<li>a</li>\r\n\r\n<li>b</li>", 2 changed of 3.
std::u16string EncloseLinesText(const std::u16string &selected, const std::u16string &element, int mode, bool xhtml,
                                const std::u16string &lineBreak, int &changed, int &count)
{
    bool endsWithBreak = false;
    const std::vector<std::u16string> lines = splitAtLineFeeds(crlfToLf(selected), endsWithBreak);
    std::u16string out;
    changed = 0;
    count = int(lines.size());
    for (const std::u16string &line : lines) {
        if (!line.empty()) {
            ++changed;
            if (mode == 0)
                out += u"<" + element + u">" + line + u"</" + element + u">";
            else
                out += line + u"<" + element + (xhtml ? u" />" : u">");
        }
        out += lineBreak;
    }
    // The loop ends every line with a break; the last one goes again when the selection had none
    // there.
    if (!endsWithBreak && !lines.empty())
        out.resize(out.size() - lineBreak.size());
    return out;
}

std::u16string RemoveLineBreaksText(const std::u16string &selected, const std::u16string &lineBreak, int &removed)
{
    std::u16string text = selected;
    // A break at the very end is set aside, so the line after the selection isn't pulled up.
    // "a\r\nb\r\n" becomes "a b\r\n" with 1 removed.
    const bool final = text.size() >= lineBreak.size() &&
                       text.compare(text.size() - lineBreak.size(), lineBreak.size(), lineBreak) == 0;
    if (final)
        text.resize(text.size() - lineBreak.size());
    removed = replaceEvery(text, lineBreak, u" ");
    if (final)
        text += lineBreak;
    return text;
}

std::u16string RemoveExtraBlankLinesText(const std::u16string &selected, const std::u16string &lineBreak,
                                         int &removed)
{
    std::u16string text = selected;
    const std::u16string three = lineBreak + lineBreak + lineBreak;
    const std::u16string two = lineBreak + lineBreak;
    removed = 0;
    // Each replacement takes out exactly one break, so the sum of the passes is the number
    // removed. Five breaks in a row shrink to 4, 3 and then 2, which leaves one blank line and
    // counts 3.
    for (int pass; (pass = replaceEvery(text, three, two)) > 0;)
        removed += pass;
    return text;
}

void EncloseSelectedLines(TZELQEForm &form, const std::u16string &element, int mode)
{
    QsciScintilla *view = lineToolView(form);
    if (!view)
        return;
    const fileinfoclass *document =
        EditDocumentOf(view) ? static_cast<fileinfoclass *>(EditDocumentOf(view)->tag) : nullptr;
    // The view's own document decides between " />" and ">", and only mode 1 asks for it.
    const bool xhtml = mode == 1 && document && DetectXhtmlDoctype(&document->Text());
    int changed = 0, lines = 0;
    const std::u16string result =
        EncloseLinesText(SelectedText(*view), element, mode, xhtml, DocumentLineBreak(*view), changed, lines);
    replaceSelection(view, result);
    const std::u16string message = DecimalText(changed) + u" out of " + DecimalText(lines) + (lines == 1 ? u" line" : u" lines") +
                                   (mode == 0 ? u" enclosed." : u" affected.");
    form.ShowStatusMessage(message.c_str(), StatusGreen);
}

namespace {

// A line tool's text for the selection and line break, with the count of
// what it changed; the selection is replaced only when that is not 0.
void runLineTool(TZELQEForm &form,
                 std::u16string (*tool)(const std::u16string &, const std::u16string &, int &),
                 const char16_t *none, const char16_t *word, const char16_t *done)
{
    QsciScintilla *view = lineToolView(form);
    if (!view)
        return;
    int removed = 0;
    const std::u16string result = tool(SelectedText(*view), DocumentLineBreak(*view), removed);
    // With nothing to change the view isn't touched, so no undo step arises.
    if (!removed) {
        form.ShowStatusMessage(none, StatusGreen);
        return;
    }
    replaceSelection(view, result);
    const std::u16string message = CountedText(removed, word) + done;
    form.ShowStatusMessage(message.c_str(), StatusGreen);
}

}

void RemoveSelectedLineBreaks(TZELQEForm &form)
{
    // The last text starts with a blank because it is joined directly to the counted word.
    runLineTool(form, RemoveLineBreaksText, u"No line breaks removed.", u"line break", u" removed (changed to spaces).");
}

void RemoveExtraBlankLines(TZELQEForm &form)
{
    runLineTool(form, RemoveExtraBlankLinesText, u"No blank lines removed.", u"blank line", u" removed.");
}
