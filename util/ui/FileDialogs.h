// Asking the user for an existing file to open: a QFileDialog over the
// owner window, with Qt filters ("Tagwarden Config Files (*.cfg);;All Files
// (*)"). Where no QApplication runs on the calling thread no dialog can be
// shown: the dialog service is told of the request (so a headless run shows
// its title) and the answer is Cancel, at once.
#pragma once

#include <cstdint>

class StrStoreW;

// fileName: in, the current name, whose folder and file name start the
// dialog; out, the chosen file. False when cancelled (fileName unchanged).
bool AskFileToOpen(intptr_t owner, const char16_t *title, const char16_t *filter, const char16_t *defaultSuffix,
                   StrStoreW &fileName);
