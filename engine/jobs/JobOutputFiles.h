// What a job leaves behind: the result's output lines written to the job's
// output file (a text job's document rewritten in place with a ".bak" copy,
// a validation's ".val" or output file written plainly), and the dialogs at
// the end of a validation that tell the user or open the output viewer.
//
// A file is replaced through a temporary file renamed over it: a failed
// write leaves it as it was, it keeps its permissions, and a symbolic link
// keeps pointing at the file it names, which is the one rewritten. A
// document that may not be written (no write permission, or the system
// refuses it) is refused before anything changes.
#pragma once

#include <cstdint>

class ArgsClass;
class SafeFileWriter;
class StrStoreW;

enum : int {
    // Rewrite the job's output file in place, keeping a ".bak" copy while
    // it is written (kept afterwards with tools option 0x1).
    JOB_OUTPUT_REPLACE = 1,
    // Write the output file plainly.
    JOB_OUTPUT_PLAIN = 2,
};

// 0 written; -3 without argument block or result, -4 without job, -1 the
// file could not be replaced, -2 writing the lines failed, -5 a plain output
// file could not be opened. A validation's output file that names its
// document is refused (-1 or -5): the document is never overwritten by its
// report. Each failure has shown its dialog.
int WriteJobOutputFile(ArgsClass *args, int mode);

// Opens writer on the file and puts a copy of it in fileName + ".bak"
// (backupName), replacing an older copy. False, after its dialog, when the
// file is missing or may not be written, or the copy cannot be made.
bool ReplaceWithBackup(intptr_t window, const char16_t *fileName, StrStoreW &backupName, SafeFileWriter &writer);
// Opens writer on the output file; false after its dialog.
bool OpenJobOutputFile(intptr_t window, const char16_t *fileName, SafeFileWriter &writer);
// After a failed write: the file as the backup holds it, and no backup.
void RestoreFromBackup(const char16_t *fileName, const char16_t *backupName);

// The end-of-job dialogs of a validation whose output was written: the
// completion box, the question whether to open the viewer, the viewer, and
// deleting the output of a clean document that is not viewed. Nothing
// unless flags bit 0 is set. Answers 0.
int ReportJobCompletion(ArgsClass *args, int flags);
