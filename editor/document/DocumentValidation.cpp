/*
 * Runs validation jobs and carries their outcome into the message list, line markers, results list
 * and views. Validate fills an engine job from the document or a remembered file name and runs it;
 * for a document, SetResultHandle then drops the old messages and keeps the new handle. The
 * messages are read later, when LoadMessages is called with flag 8, and FillResultsList, the
 * clipboard copy and GoToMessageLine work from that list. A negative resultHandle means that the
 * document has no result. Message positions follow edits through the text's markers, not through
 * the engine's result.
 */
#include "editor/document/DocumentValidation.h"

#include "editor/document/DocumentText.h"
#include "editor/document/DocumentWindow.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/results/MessageExport.h"
#include "editor/results/MessageList.h"
#include "editor/results/ResultsList.h"
#include "editor/results/msginfoclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/settings/toolsclass.h"
#include "editor/view/CaretOperations.h"
#include "editor/view/EditDocument.h"
#include "editor/view/LineColouring.h"
#include "editor/view/TextPositions.h"
#include "util/StrStoreWView.h"
#include "util/ui/WindowControl.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Sci = QsciScintillaBase;

constexpr uint32_t kJobKeepsProgressWindow = 0x40000;
constexpr uint32_t kJobEditorFlags = 0x4000 | 0x8000;
constexpr uint32_t kJobFromFile = 0x10 | 0x800 | 0x2;
constexpr uint32_t kJobDocumentText = 0x2000;
// Interface Flags2V45: go to a message selects its characters instead of
// highlighting them.
constexpr uint32_t kSelectMessageText = 0x2000;
constexpr uint32_t kPhpNoticeTip = 0x4000;

// Set once and not reset, so the notice is queued at most once while the program runs.
bool phpNoticeQueued = false;

// The busy cursor, where a screen shows one.
class BusyCursor {
public:
    BusyCursor()
    {
        // Without a QApplication, as in a run that has only a QCoreApplication, the optional stays
        // empty and no cursor is touched.
        if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
            cursor_.emplace(WindowControl::ScreenCursor, nullptr);
            cursor_->setScreenCursor(Qt::WaitCursor);
        }
    }

private:
    std::optional<WindowControl> cursor_;
};


// The documents window comes first, the main window link second; null when neither exists.
QWidget *mainWindow()
{
    if (DocumentWindow *window = DocumentsWindow())
        return window->window();
    MainWindowLink *link = MainWindow();
    return link ? link->window() : nullptr;
}

bool engineReady()
{
    prgclass *program = Program();
    return program && program->state->engineBound();
}


// Several views can show the same edit document, so views are matched by that document, and those
// on other documents are left alone.
void repaintViewsOf(fileinfoclass &document)
{
    DocumentWindow *window = DocumentsWindow();
    if (!window)
        return;
    if (LineColouring *colouring = window->lineColouring())
        colouring->InvalidateEditors(window->documentViews(), &document.Edit());
    for (QsciScintilla *view : window->documentViews())
        if (view && EditDocumentOf(view) == &document.Edit())
            view->viewport()->update();
}

}

void SendDocumentTextToJob(const DocumentText &text, int jobHandle)
{
    if (!engineReady())
        return;
    EngineExports &engine = Engine();
    // The lines below are added one call at a time, so a source the job already holds has to go
    // first. "a\nb\n" is sent as "a" and "b", without line breaks.
    engine.ZELSetInteger(jobHandle, ZELJOBCLEARSOURCE, 0);
    const int lines = text.lineCount();
    for (int i = 0; i < lines; ++i) {
        const std::u16string line = text.line(i);
        engine.ZELSetStringW(jobHandle, ZELJOBSOURCETEXT, line.c_str());
    }
}

// Flag 4 allows a null document; the file named in lastValidatedDocument is then checked. Flag 2
// keeps the status line quiet, and 2 or 8 skips the results summary. Returns 0 when the job ran,
// whatever it found, and a negative code when it could not be set up or run.
int fileinfoclass::Validate(fileinfoclass *document, int validationMode, int flags)
{
    prgclass *program = Program();
    if (!(flags & 4) && !document)
        return -7;
    if (!program)
        return -6;
    volatileclass &state = *program->state;
    StrStoreW name;
    if (document)
        document->GetString(name, 10);
    else
        name = state.lastValidatedDocument;
    if (!(flags & 2))
        ShowStatus(u"Validating " + std::u16string(textView(name)) + u"...", StatusGreen);
    BusyCursor busy;

    const int job = EngineNewJobHandle();
    if (job < 0)
        return -1;
    // From here on the job handle is owned by this call; each early return goes through fail,
    // which frees it.
    auto fail = [job](int code) {
        EngineFreeHandle(job, 0);
        return code;
    };
    if (document)
        document->PassToJob(job);
    // Mode -2 gives type 8 whatever the file type. Any other mode starts at 6, which file type 11
    // turns into 10 and file type 13 into 14.
    int type = validationMode == -2 ? 8 : 6;
    if (document && type == 6) {
        const int fileType = document->GetFileType(3);
        if (fileType == 11)
            type = 10;
        else if (fileType == 13)
            type = 14;
    }
    if (EngineSetInteger(job, ZELJOBTYPE, type) < 0)
        return fail(-2);
    // Negative modes, such as the -2 above, are not sent to the job.
    if (validationMode >= 0 && EngineSetInteger(job, ZELJOBVALIDATIONMODE, validationMode) < 0)
        return fail(-2);
    bool ok = true;
    if (flags & 0x20)
        ok = EngineSetFlag(job, ZELJOBFLAGS, kJobKeepsProgressWindow, false) >= 0;
    // After the first failed call ok stays false, the remaining engine calls are skipped, and a
    // single test below handles them all.
    ok = ok && EngineSetFlag(job, ZELJOBFLAGS, kJobEditorFlags, true) >= 0;
    // Without a document the engine gets a file name and the from-file flags; with one it gets the
    // text from the editor, including unsaved edits.
    if (!document) {
        ok = ok && EngineSetString(job, ZELJOBDOCUMENTNAME, name.getString()) >= 0;
        ok = ok && EngineSetFlag(job, ZELJOBFLAGS, kJobFromFile, true) >= 0;
    } else if (ok) {
        SendDocumentTextToJob(document->Text(), job);
        ok = EngineSetFlag(job, ZELJOBFLAGS, kJobDocumentText, true) >= 0;
        StrStoreW documentName;
        document->GetString(documentName, 266);
        ok = ok && EngineSetString(job, ZELJOBDOCUMENTNAME,
                                   documentName.getStringLength() ? documentName.getString() : u"Not Available") >= 0;
    }
    if (!ok)
        return fail(-6);

    const int result = EngineRunJob(mainWindow(), state.ConfigHandle(), job);
    // A failed run returns before SetResultHandle, so the document keeps its earlier result and
    // messages.
    if (result < 0) {
        if (!(flags & 2))
            ShowStatus(u"Validation failed.", StatusRed);
        return fail(-3);
    }
    // Remembered for RevalidateLastDocument. A document that has no file leaves the earlier name
    // in place.
    if (!document)
        program->tools->lastValidateToolFile = name;
    else if (document->hasFile)
        program->tools->lastValidateToolFile = document->path;
    // The document takes over the result handle; without a document nothing would hold it, so it
    // is freed here.
    if (document)
        document->SetResultHandle(result, 1);
    else
        EngineFreeHandle(result, 0);
    EngineFreeHandle(job, 0);
    if (!(flags & (2 | 8)))
        if (DocumentWindow *window = DocumentsWindow())
            window->showResultsSummary();
    if (document)
        document->AssignScheme();
    return 0;
}

void fileinfoclass::PassToJob(int jobHandle)
{
    if (jobHandle < 0 || !engineReady())
        return;
    // Any negative code page is passed on as -1.
    Engine().ZELSetInteger(jobHandle, ZELJOBCODEPAGE, currentCodePage >= 0 ? currentCodePage : -1);
    Engine().ZELSetFlag(jobHandle, ZELJOBFLAGS, 0x800000, HasUnicodeCodePage() ? 1 : 0);
    if (webData)
        webData->PassToJob(jobHandle);
}

// Does nothing without flag 1. With flag 2 an existing result wins: the new handle is freed and 1
// returned, so the caller must not use that handle again.
int fileinfoclass::SetResultHandle(int handle, int flags)
{
    if (handle < 0)
        return -1;
    if (!(flags & 1))
        return 0;
    if ((flags & 2) && resultHandle >= 0) {
        EngineFreeHandle(handle, 0);
        return 1;
    }
    // Storing the handle already held must not reach ClearMessages, which would free it.
    if (handle != resultHandle) {
        // Runs before the assignment because it frees whatever resultHandle holds and sets it to
        // -1; the other way round it would free the new result.
        ClearMessages(1);
        resultHandle = handle;
        AssignScheme();
    }
    return 0;
}

msginfoclass *fileinfoclass::SelectedMessage() const
{
    return messages_->selected();
}

// Returns 3 when there was nothing to load, 4 when there is no result to read, 0 after loading and
// -1 when loading failed. Once the list is loaded, further calls with flag 8 cost next to nothing.
int fileinfoclass::LoadMessages(int flags)
{
    int result = 3;
    if ((flags & 8) && !messages_->loaded()) {
        if (resultHandle < 0 || !engineReady()) {
            messages_->clear();
            messages_->setLoaded(true);
            result = 4;
        } else {
            resultStatus = Engine().ZELGetFlag(resultHandle, ZELRESULTFLAGSWORD, 0xFFFFFFFFu);
            prgclass *program = Program();
            if ((resultStatus & 0x20) && !phpNoticeQueued && program &&
                (program->interfaceSettings->tipFlags & kPhpNoticeTip)) {
                phpNoticeQueued = true;
                program->state->QueueCommand(u"-IFACETIPFLAGPHPSYNTAXCHECK", QueueReplacingEqual);
            }
            result = messages_->load(resultHandle) < 0 ? -1 : 0;
            // Line kinds come from the messages, so they are worked out again after each load.
            RefreshLineMarkers();
        }
    }
    // Independent of the messages: flag 0x40 only updates the document flag and does not alter the
    // return value.
    if (flags & 0x40) {
        if (DetectXhtmlDoctype(text_.get()))
            documentFlags |= 0x1;
        else
            documentFlags &= ~0x1;
    }
    return result;
}

// Flag 1 drops the messages and the result, flag 2 then shows the document's messages anew. With 3
// the list is therefore refilled from the emptied state.
void fileinfoclass::ClearMessages(int flags)
{
    DocumentWindow *window = DocumentsWindow();
    QTreeWidget *list = resultsList ? resultsList.data() : window ? window->resultsList() : nullptr;
    if (flags & 1) {
        // The list is shared between documents, so its rows and the message pane are cleared only
        // if they belong to this one.
        const bool shown = list && ResultsListDocument(*list) == this;
        if (shown)
            ClearMessageRows(*list);
        messages_->clear();
        if (shown)
            ShowMessageTextPane(nullptr);
        ClearLineMarkers(1);
        repaintViewsOf(*this);
        // Flag 8 leaves the engine handle alive although the document forgets it below, so the
        // caller must still hold it.
        if (!(flags & 8))
            EngineFreeHandle(resultHandle, 0);
        resultHandle = -1;
    }
    if (flags & 2) {
        const void *shownDocument = list ? ResultsListDocument(*list) : nullptr;
        // With flag 0x10 a list that shows another document is left alone; a list that shows none
        // is still filled.
        if (!((flags & 0x10) && shownDocument && shownDocument != this))
            ShowDocumentMessages(this, 0);
    }
}

int fileinfoclass::GetLineMarkerKind(int line) const
{
    return text_->lineMarkerKind(line);
}

// True even for a line outside the text, where setLineMarker changes nothing.
bool fileinfoclass::SetLineMarker(int line, int kind)
{
    text_->setLineMarker(line, kind);
    return true;
}

void fileinfoclass::ClearLineMarkers(int flags)
{
    text_->clearLineMarkers();
    if (flags & 1)
        text_->clearHighlight();
}

void fileinfoclass::RefreshLineMarkers()
{
    prgclass *program = Program();
    // Without a program object the line kinds are worked out with no option flags set.
    messages_->refreshLineKinds(program ? program->options->optionFlags : 0);
    repaintViewsOf(*this);
}

int fileinfoclass::PlaceMessageMarkers()
{
    const int result = messages_->placeMarkers();
    RefreshLineMarkers();
    return result;
}

int fileinfoclass::UpdateMessageLinesFromMarkers()
{
    if (resultHandle < 0)
        return -1;
    // The refresh also repaints the views, so it runs only when the call reports a change.
    if (messages_->updateLinesFromMarkers(resultHandle))
        RefreshLineMarkers();
    return 0;
}

int fileinfoclass::GetMessageMarkerLine(int number, int flags)
{
    return messages_->markerLine(number, flags & 1);
}

// Returns -1 without a list, 2 when the list already shows this document, 1 when there is no
// result and a notice is shown instead, and 0 after filling. Flag 2 forces a refill, flag 1 first
// takes message lines from the markers.
int fileinfoclass::FillResultsList(int flags)
{
    if (!resultsList)
        if (DocumentWindow *window = DocumentsWindow())
            resultsList = window->resultsList();
    if (!resultsList)
        return -1;
    QTreeWidget &list = *resultsList;
    const int lines = text_->lineCount();
    // A changed line count also forces a refill: with 10 lines at the last fill and 11 now, the
    // listed line numbers may be out of date.
    const bool force = (flags & 2) || lines != listedLineCount;
    if (!force && ResultsListDocument(list) == this)
        return 2;
    listedLineCount = lines;
    if (flags & 1)
        UpdateMessageLinesFromMarkers();
    BusyCursor busy;
    DocumentWindow *window = DocumentsWindow();
    QLabel *notice = window ? window->messagesPanel() : nullptr;
    // The earlier state is put back rather than true, so a caller that has switched updates off
    // keeps them off.
    const bool updates = list.updatesEnabled();
    list.setUpdatesEnabled(false);
    ClearMessageRows(list);
    int result = 0;
    if (resultHandle < 0) {
        ShowResultsNotice(list, notice, GetValidateFirstText(1));
        ShowMessageTextPane(nullptr);
        result = 1;
    } else {
        ShowResultsNotice(list, notice, nullptr);
        // Must come before the rows are filled, since the messages may not have been read from the
        // result yet.
        LoadMessages(8);
        FillMessageRows(list, *messages_);
        SetResultsListDocument(list, this);
        SortMessagesByColumn(-1, 0);
    }
    list.setUpdatesEnabled(updates);
    return result;
}

int fileinfoclass::SortMessagesByColumn(int column, int flags)
{
    // The leading :: is needed: inside the class the plain name finds this member and hides the
    // free function.
    return ::SortMessagesByColumn(resultsList, resultsSortState, column, flags);
}

// Works only with flag 1 set and flag 2 clear. Flag 8 copies the selected message alone, and with
// none selected the clipboard keeps its content.
void fileinfoclass::CopyMessagesToClipboard(int flags)
{
    if (!(flags & 1) || (flags & 2))
        return;
    BusyCursor busy;
    LoadMessages(8);
    StrStoreW text;
    if (!(flags & 8)) {
        StrStoreW name;
        GetString(name, 10);
        text = ExportMessages(name.getString(), *messages_);
    } else {
        msginfoclass *selected = messages_->selected();
        if (!selected)
            return;
        FormatMessageText(selected, text, -1, 0);
    }
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromUtf16(text.getString(), qsizetype(text.getStringLength())));
}

void fileinfoclass::FormatMessageText(const msginfoclass *message, StrStoreW &out, int index, int)
{
    ::FormatMessageText(message, out, index);
}

int ShowDocumentMessages(fileinfoclass *document, int flags)
{
    if (ProgramExiting())
        return 3;
    if (!document)
        return 0;
    // Loaded even if the messages sheet is not in front, because loading also sets the line
    // markers that the editor views show.
    document->LoadMessages(8);
    DocumentWindow *window = DocumentsWindow();
    if (!window || !window->messagesSheetActive())
        return 0;
    int result = document->FillResultsList(flags);
    if (flags & 0x10) {
        // The summary's return value replaces the one from FillResultsList.
        result = window->showResultsSummary();
        window->resultsSelectionChanged(26);
    }
    return result;
}

// Returns -1 without a message and -2 when the active view does not show this document or no
// message markers are placed. Otherwise 0, even when the message has no place to go to.
int GoToMessageLine(fileinfoclass *document, msginfoclass *message, int flags)
{
    if (!message)
        return -1;
    DocumentWindow *window = DocumentsWindow();
    QsciScintilla *view = window ? window->activeView() : nullptr;
    if (!document || !view || EditDocumentOf(view) != &document->Edit() ||
        document->Text().messageMarkers().empty())
        return -2;
    DocumentText &text = document->Text();
    try {
        // Collapses the selection to the caret, so an earlier message's selected text does not
        // stay selected.
        view->SendScintilla(Sci::SCI_SETEMPTYSELECTION, view->SendScintilla(Sci::SCI_GETCURRENTPOS));
        text.clearHighlight();
    } catch (...) {
    }
    document->Messages().select(message);
    ShowMessageTextPane(message->text.getString());
    window->showEditorSheet();
    // With flag 1, or for a message without a marker, the text is shown and selected in the list
    // but the caret stays.
    if ((flags & 1) || message->markerNumber < 0)
        return 0;
    // Taken from the marker, which has moved with edits since it was placed, not from the line
    // stored in the message.
    const int offset = text.messageMarkerOffset(message->markerNumber);
    if (offset < 0)
        return 0;
    try {
        GoToOffsetAndFlash(view, offset, true, window->lineColouring());
        view->SendScintilla(Sci::SCI_SCROLLCARET);
        if (message->column > 0 && message->length > 0) {
            const int line = text.lineOf(offset);
            // Keeps the marked range on one line: offset 10 with length 20 on a line that ends at
            // 18 marks 10 to 18.
            const int end = std::min(offset + message->length, text.lineEnd(line));
            if (offset < end) {
                prgclass *program = Program();
                if (program && (program->interfaceSettings->flags2V45 & kSelectMessageText)) {
                    // SCI_SETSEL takes byte positions, so the offsets are converted here;
                    // addHighlight converts its own.
                    TextPositions positions(*view);
                    view->SendScintilla(Sci::SCI_SETSEL, positions.positionOf(offset), positions.positionOf(end));
                } else {
                    text.addHighlight(offset, end);
                }
            }
        }
        view->viewport()->update();
    } catch (...) {
    }
    return 0;
}

// A text "abc" is shown as "abc", a line break and "---"; null or empty text leaves only the
// "---".
void ShowMessageTextPane(const char16_t *text)
{
    DocumentWindow *window = DocumentsWindow();
    QsciScintilla *pane = window ? window->messagePane() : nullptr;
    if (!pane)
        return;
    const bool readOnly = pane->isReadOnly();
    pane->setReadOnly(false);
    QString content;
    if (text && *text)
        content = QString::fromUtf16(text) + QLatin1Char('\n');
    content += QStringLiteral("---");
    pane->setText(content);
    pane->setReadOnly(readOnly);
}

int RevalidateLastDocument()
{
    prgclass *program = Program();
    if (program && program->tools->lastValidateToolFile.getStringLength()) {
        // Validate with a null document reads the name from lastValidatedDocument, so it has to be
        // copied there first.
        program->state->lastValidatedDocument = program->tools->lastValidateToolFile;
        fileinfoclass::Validate(nullptr, 0, 4);
        // 0 means that a remembered document existed, not that its validation succeeded.
        return 0;
    }
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(u"There is no previous document to validate. Please validate a document first.",
                             u"Tagwarden: No Previous Document", nullptr, u"Validate a document first.",
                             MessageInformation);
    return 1;
}

int SetValidatingStatus(QLabel *control, int flags)
{
    // Flag 1 ignores control and uses the window's panel. The inner call passes on flag 2 alone,
    // so it cannot take this branch again.
    if (flags & 1) {
        if (DocumentWindow *window = DocumentsWindow())
            if (QLabel *panel = window->messagesPanel())
                SetValidatingStatus(panel, flags & 2);
        return 0;
    }
    if (!control)
        return -1;
    control->setText((flags & 2) ? QStringLiteral("A problem occurred.") : QStringLiteral("Validating..."));
    // repaint draws at once; update would wait for the event loop, which cannot run while a job
    // blocks this thread.
    control->repaint();
    return 1;
}
