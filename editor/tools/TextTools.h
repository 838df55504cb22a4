// The engine's text tools on documents: tag names to lower or upper case,
// tags removed, a template expanded, the text file format converted,
// attribute values quoted. A run on the current document makes a new
// version of it from the job's output, with the old one as its undo copy,
// so that Undo Last Major Change takes the tool back; the edit control's
// own undo starts empty. Stateless: the documents are the tabs', the
// handles are freed before each call returns.
#pragma once

class DocumentText;
class QWidget;

// Job types of the tools.
enum : int {
    ToolLowercase = 1,
    ToolUppercase = 2,
    ToolRemoveTags = 3,
    ToolTemplate = 4,
    ToolConvertTextFormat = 5,
    ToolQuote = 11,
};

// Flags of RunToolOnDocument.
enum : int {
    ToolReplaceText = 0x1,
    ToolQuiet = 0x2,
    // The job reads fileToProcess from disk itself and writes the tool's
    // output back to it; no document is needed.
    ToolFromDisk = 0x4,
};

// 0 done, 1 not started, -1 no job handle, -2 the type refused, -3 the job
// failed, -4 no memory for the new version, -5 no current document, -6
// another set-up call failed, -7 the tool failed or wrote no output.
// window: the owner of the engine's windows (null: the main window).
int RunToolOnDocument(QWidget *window, int type, int flags, const char16_t *fileToProcess = nullptr);
// The edit document's text through a job of the type, replaced by its
// output. 0, -1, -2, -3, -7 as above.
int RunJobOnDocumentText(QWidget *window, DocumentText &text, const char16_t *name, int type);
// The result's output lines as the whole text in one edit, whose undo
// history is then cleared; nothing changes unless every line was read. 1
// replaced, 0 not.
int ReplaceDocumentTextFromJob(DocumentText &text, int resultHandle);
