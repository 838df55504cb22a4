// The commands that open documents from the web: Open From the Web (the
// dialog, then the download), the download that a tab or a reload starts,
// and putting a finished download into a tab. SetUpWebCommands binds them
// to the main window's items and to the tabs and documents that start
// downloads; it lives with the window.
#pragma once

#include <memory>

class TZELQEForm;
class fileinfoextraclass;

void SetUpWebCommands(TZELQEForm &form);
// The dialog, then StartWebDownload of its request.
void FileOpenFromTheWebClick(TZELQEForm &form);
// Downloads the request into a new file of the temporary folder named
// after fileName, for a new tab; option 2 copies the request (the caller
// keeps its own). 0 started, -2 not started.
int StartWebDownload(std::unique_ptr<fileinfoextraclass> request, const char16_t *fileName, int options);
// A download ended: its file into a tab (the document takes the request),
// or nothing after a failure or while exiting; the file is deleted and the
// request freed either way.
int OpenWebDocument(fileinfoextraclass *request);
