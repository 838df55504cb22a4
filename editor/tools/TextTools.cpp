/*
 * Runs the engine's text jobs on documents and puts the output back in place of the text. Both run
 * functions take one path: a job is made, the text or a file name goes in, the engine runs it, and
 * the output is used only when it is not marked missing and each of its lines can be read.
 * RunJobOnDocumentText changes the given text in place, while RunToolOnDocument builds a second
 * document object and swaps it into the tabs. The handles sit in a local JobHandles, so an early
 * return frees them too.
 */
#include "editor/tools/TextTools.h"

#include "editor/document/DocumentText.h"
#include "editor/document/DocumentValidation.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/toolsclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/tabs/tabinfoclass.h"
#include "editor/view/EditDocument.h"
#include "platform/NumberText.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/StrStoreWView.h"
#include "util/ui/WindowControl.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>

#include <memory>
#include <string>

namespace {

// The engine loads the file itself: a file name, a file job, no text.
constexpr uint32_t kJobFromFile = 0x10 | 0x800 | 0x2;
constexpr uint32_t kJobDocumentText = 0x2000;
constexpr uint32_t kResultFailed = 0x1;
// A result with this flag leads to no new version, so a tool that had nothing to change leaves the
// document and its undo copies as they were.
constexpr uint32_t kResultUnchanged = 0x10;
// Status: the tool failed or wrote no output.
constexpr uint32_t kStatusNoOutput = 0x2;

bool engineUsable()
{
    prgclass *program = Program();
    return program && program->state->engineBound();
}

QWidget *ownerOf(QWidget *window)
{
    if (window)
        return window;
    MainWindowLink *main = MainWindow();
    return main ? main->window() : nullptr;
}

// Falls back to a made-up name, such as "Tool 4" for type 4, when the engine is not bound or gives
// a null or empty name. The caller can therefore put it into messages unchecked.
std::u16string toolNameOf(int type)
{
    const char16_t *name = engineUsable() ? Engine().ZELGetString6W(ZELJOBTYPESTRING, type) : nullptr;
    return name && *name ? std::u16string(name) : u"Tool " + decimalText(type);
}

// Whether the result holds all of its output lines: a count the engine
// gives, and every line up to it.
bool outputComplete(int result)
{
    // A negative count means the result cannot be read, but a count of 0 is a complete, empty
    // output: the loop does not run and the answer is true.
    const int count = Engine().ZELGetIntegerEZ(result, ZELRESULTLINECOUNT);
    if (count < 0)
        return false;
    for (int i = 0; i < count; ++i)
        if (!Engine().ZELGetString2W(result, ZELRESULTLINE, i))
            return false;
    return true;
}

bool noOutput(int result)
{
    // Compared with 0 because a negative answer must not pass for a set flag.
    return Engine().ZELGetFlag(result, ZELRESULTSTATUS, kStatusNoOutput) > 0;
}

// Owns the two handles of one run. Do not copy it: the destructor of the copy would free the same
// handles a second time.
class JobHandles {
public:
    ~JobHandles()
    {
        // The result goes before the job it came from. Both calls are also made for a handle that
        // is still -1.
        EngineFreeHandle(result, 0);
        EngineFreeHandle(job, 0);
    }
    // A job of the type: 0, -1 no job handle, -2 the type refused.
    int start(int type)
    {
        // The handle is stored before the type is set, so the destructor still frees a job whose
        // type was refused.
        job = EngineNewJobHandle();
        if (job < 0)
            return -1;
        return EngineSetInteger(job, ZELJOBTYPE, type) < 0 ? -2 : 0;
    }
    int job = -1;
    int result = -1;
};

// Where the active view stands in a document, kept over a replacement.
struct ViewPlace {
    // Null means that no place was kept and nothing is to be restored.
    QsciScintilla *view = nullptr;
    int topLine = 0;
    int line = 0;
    int column = 0;
};

}

int ReplaceDocumentTextFromJob(DocumentText &text, int resultHandle)
{
    // Everything is checked before the text is touched. The second loop below can then append each
    // line without a null check.
    if (resultHandle < 0 || !engineUsable() || !outputComplete(resultHandle))
        return 0;
    const int count = Engine().ZELGetIntegerEZ(resultHandle, ZELRESULTLINECOUNT);
    std::u16string replacement;
    for (int i = 0; i < count; ++i) {
        // Breaks go between lines, not after the last one: the lines "a", "b" and "" give a,
        // break, b, break. A result with no lines empties the text.
        if (i)
            replacement += u"\r\n";
        replacement += Engine().ZELGetString2W(resultHandle, ZELRESULTLINE, i);
    }
    text.beginCompoundEdit();
    text.setText(replacement);
    text.endCompoundEdit();
    // Done after the edit is closed, so that the replacement itself is dropped from the undo
    // history as well.
    text.clearUndo();
    return 1;
}

int RunJobOnDocumentText(QWidget *window, DocumentText &text, const char16_t *name, int type)
{
    prgclass *program = Program();
    if (!program)
        return -1;
    JobHandles handles;
    if (const int started = handles.start(type); started < 0)
        return started;
    SendDocumentTextToJob(text, handles.job);
    if (EngineSetFlag(handles.job, ZELJOBFLAGS, kJobDocumentText, true) < 0)
        return -2;
    // A null or empty name is left out and is no error; -2 is returned only when the engine
    // refuses a name that was given.
    if (name && *name && EngineSetString(handles.job, ZELJOBDOCUMENTNAME, name) < 0)
        return -2;
    handles.result = EngineRunJob(ownerOf(window), program->state->ConfigHandle(), handles.job);
    if (handles.result < 0)
        return -3;
    if (noOutput(handles.result))
        return -7;
    // An output with an unreadable line counts as no output, and the text stays as it was.
    return ReplaceDocumentTextFromJob(text, handles.result) ? 0 : -7;
}

int RunToolOnDocument(QWidget *window, int type, int flags, const char16_t *fileToProcess)
{
    prgclass *program = Program();
    DocumentTabs *tabs = MainDocumentTabs();
    if (!program || !tabs || ProgramExiting())
        return -5;
    const bool quiet = flags & ToolQuiet;
    // Read up front because it serves twice: as the label of the undo copy and in the closing
    // messages.
    const std::u16string toolName = toolNameOf(type);
    if (!quiet)
        ShowStatus(u"Processing...", StatusGreen);
    const bool fromDisk = flags & ToolFromDisk;
    fileinfoclass *document = tabs->GetCurrentFile();
    // Past this point the document may be null only in a run from disk, which is why the other
    // branch below uses it unchecked.
    if (!document && !fromDisk)
        return -5;
    QWidget *owner = ownerOf(window);
    // These two types go on only when the engine's question is answered with 1. Another answer, or
    // an engine that is not bound, ends the call with 1 before a job exists.
    if ((type == 12 || type == 13) && !(flags & ToolFromDisk)) {
        if (!engineUsable() || Engine().ZELDisplayMessage(windowHandleOf(owner), ZELDISPLAYTIDYCONFIRM, 0) != 1) {
            if (!quiet)
                ShowStatus(u"Processing not done.", StatusRed);
            return 1;
        }
    }
    // Made after the question, so it is not yet in force while the user answers.
    WindowControl busy(WindowControl::ScreenCursor, owner);
    JobHandles handles;
    if (const int started = handles.start(type); started < 0)
        return started;
    bool ok = true;
    if (flags & ToolFromDisk) {
        // A file from disk is read in its own encoding: the current
        // document's code page and web data are not its.
        const char16_t *file = fileToProcess ? fileToProcess : program->state->lastValidatedDocument.getString();
        // The chain stops at the first refused call, which ends the run with -6 below.
        ok = EngineSetInteger(handles.job, ZELJOBCODEPAGE, -1) >= 0 &&
             EngineSetString(handles.job, ZELJOBDOCUMENTNAME, file) >= 0 &&
             EngineSetFlag(handles.job, ZELJOBFLAGS, kJobFromFile, true) >= 0;
    } else {
        document->PassToJob(handles.job);
        SendDocumentTextToJob(document->Text(), handles.job);
        ok = EngineSetFlag(handles.job, ZELJOBFLAGS, kJobDocumentText, true) >= 0;
        // A document with a file goes by its path. Without one, the address it was requested from
        // is passed as the title, and if that is missing too the job gets neither.
        if (ok && document->hasFile)
            ok = EngineSetString(handles.job, ZELJOBDOCUMENTNAME, document->path.getString()) >= 0;
        else if (ok && document->webData && document->webData->WebRequestUrl.getStringLength())
            ok = EngineSetString(handles.job, ZELJOBDOCUMENTTITLE, document->webData->WebRequestUrl.getString()) >= 0;
    }
    if (!ok)
        return -6;
    handles.result = EngineRunJob(owner, program->state->ConfigHandle(), handles.job);
    if (handles.result < 0) {
        if (!quiet)
            ShowStatus(u"Processing not done.", StatusRed);
        return -3;
    }
    // Noted as soon as the job has given a result, before its failure flags are looked at.
    if ((flags & ToolFromDisk) && type == ToolConvertTextFormat)
        program->tools->lastToolFile.setString(fileToProcess ? fileToProcess
                                                             : program->state->lastValidatedDocument.getString());

    const bool failed = Engine().ZELGetFlag(handles.result, ZELRESULTFLAGS, kResultFailed) > 0;
    const bool unchanged = Engine().ZELGetFlag(handles.result, ZELRESULTFLAGS, kResultUnchanged) > 0;
    int answer = 0;
    bool changed = false;
    fileinfoclass *newVersion = nullptr;
    // A failed tool's output is no text to replace the document with: only
    // a complete output becomes the new version.
    if (noOutput(handles.result)) {
        answer = -7;
    } else if ((flags & ToolReplaceText) && document && !failed && !unchanged) {
        if (!outputComplete(handles.result)) {
            answer = -7;
        } else {
            std::unique_ptr<fileinfoclass> made;
            try {
                // Nothing has been changed yet at this point, so running out of memory leaves the
                // old document in the tabs.
                made = std::make_unique<fileinfoclass>(nullptr);
            } catch (const std::bad_alloc &) {
                return -4;
            }
            // For these four tools the view goes back to the same line and column after the swap.
            const bool keepsPlace =
                type == ToolLowercase || type == ToolUppercase || type == ToolTemplate || type == ToolQuote;
            ViewPlace place;
            QsciScintilla *view = tabs->window().activeView();
            // The place is taken only if the active view really shows this document; otherwise the
            // position of another text would be applied to it.
            if (keepsPlace && view && EditDocumentOf(view) == &document->Edit()) {
                place.view = view;
                place.topLine = view->firstVisibleLine();
                view->getCursorPosition(&place.line, &place.column);
            }
            made->CopyStateFrom(document, keepsPlace ? 7 : 15);
            made->ReplaceTextFromJob(handles.result, 1);
            made->Text().clearUndo();
            // The new version belongs in the list that holds the old one; the list of the tabs
            // serves when the document names none.
            PointerArrayManagerW *documents = document->owningList ? document->owningList : tabs->documents();
            // Ownership leaves the smart pointer here, before the swap, as the object must outlive
            // this block.
            newVersion = made.release();
            SetUndoPointCopy(newVersion, document, toolName.c_str());
            newVersion->SetSaved(false);
            // Puts the new version where the old one stood. After this call the function uses
            // newVersion alone and no longer touches document; keep it that way.
            tabinfoclass::UpdateForFileInfoChange(tabs->tabList(), newVersion, document, documents, 1 | 4 | 8);
            newVersion->AssignScheme();
            if (QTabBar *control = tabs->GetCurrentTabControl())
                tabs->SelectTab(control, newVersion, nullptr, 0);
            // Restored last, so that neither the swap nor the tab selection can move the view
            // afterwards.
            if (place.view) {
                place.view->setFirstVisibleLine(place.topLine);
                place.view->setCursorPosition(place.line, place.column);
            }
            changed = true;
        }
    }
    // The changed flag is set only together with newVersion, so the pointer is valid here.
    if (answer >= 0 && changed)
        newVersion->ClearMessages(3);
    // The order decides which message wins: an error comes before "did not change anything", and
    // that before the count of quoted values. A count of 1 reads "1 attribute value quoted.", 3
    // reads "3 attribute values quoted."
    if (!quiet) {
        if (answer < 0)
            ShowStatus(toolName + u" processing encountered an error.", StatusRed);
        else if (unchanged)
            ShowStatus(toolName + u" did not change anything.", StatusGreen);
        else if (type == ToolQuote) {
            const int quoted = Engine().ZELGetInteger2EZ(handles.result, ZELRESULTSTATCOUNTER, 0);
            ShowStatus(decimalText(quoted) + u" attribute " + (quoted == 1 ? u"value" : u"values") + u" quoted.",
                       StatusGreen);
        } else
            ShowStatus(toolName + u" processing completed successfully.", StatusGreen);
    }
    return answer;
}
