// Opening a document or a link for the help exports and the output viewer:
// the text goes to the user's default program (or the browser) whole, and a
// "#" fragment, which a file handed to another program would lose, survives
// through a small redirect page in the user data folder. The program
// configuration given names the browser and the user data folder; without
// one there is neither.
#pragma once

#include <cstdint>

class ProgramConfigClass;

// Options of OpenDocumentOrUrl and WriteUrlRedirectPage.
enum : int {
    // A file path is opened as a "file://" address.
    OPEN_AS_FILE_URL = 0x1,
    // The browser the settings name, when they name one, opens the text.
    OPEN_WITH_BROWSER = 0x2,
    // The text is handed over whole, "#" fragment and all.
    OPEN_KEEP_FRAGMENT = 0x4,
};

// 1 opened, 0 failed (the failure was shown to the user).
int OpenDocumentOrUrl(ProgramConfigClass *program, intptr_t window, const char16_t *text, int options);
// Opens a text with a fragment through the page "urlredir.html" of the user
// data folder, rewritten each time; a text without one directly. Answers as
// OpenDocumentOrUrl.
int WriteUrlRedirectPage(ProgramConfigClass *program, intptr_t window, const char16_t *text, int options);
