// interfaceclass: the editor's interface settings: main window bounds, the
// interface flag words, tip and update-check state, number-list positions of
// windows, the recent lists and histories, and the open and save dialogs'
// file filters. Plain data owned by the program object; LoadEditorSettings
// and SaveEditorSettings move it to and from the settings store. Made with
// the settings store and the run-time state: it reads, merges and writes
// back the file filter list at once.
#pragma once

#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"
#include "util/StringArrayStoreW.h"

#include <cstdint>

class JXRegistryExW;
class volatileclass;

// The 15 filters every user gets, in the order the list holds them.
extern const char16_t *const kDefaultFileFilters[15];

class interfaceclass {
public:
    // The defaults; store and state may be null (no filter list is read,
    // merged or written then).
    interfaceclass(JXRegistryExW *store, volatileclass *state);
    ~interfaceclass();

    // The defaults merged into a list read from the settings: each default
    // goes to the front (the last first), taking over the patterns of an
    // entry with the same name before "("; at most 20 entries stay.
    static void mergeDefaultFilters(StringArrayStoreW &filters);
    // The dialogs' filter text ("Name (*.a;*.b)|*.a;*.b|...") and the
    // 1-based position of the last "Web Files" entry among those taken (1
    // when none). Entries without "(...)" at their end are left out.
    void buildFilterText();

    int32_t mainFormLeft = 10;
    int32_t mainFormTop = 10;
    int32_t mainFormHeight = 580;
    int32_t mainFormWidth = 780;
    int32_t horzSplit1Position = 150;
    float splitRatio = 0.5f;
    uint32_t flags40 = 0x2DC2018F;
    uint32_t flags2V45 = 0x3AB70000;
    uint32_t flags3 = 0x3FFFCFF1;
    uint32_t flags4 = 0x3FFFFF00;
    uint32_t flags5 = 0x7FFFFF00;
    uint32_t textInserterFlags = 0xFFD;
    int32_t dragDropWindowTop = 20;
    int32_t dragDropWindowLeft = 20;
    StringArrayStoreW recentFiles{15};
    StringArrayStoreW urlHistory{20};
    StringArrayStoreW userAgentHistory{30};
    StringArrayStoreW acceptLanguageHistory{20};
    StringArrayStoreW webUserNames{20};
    StringArrayStoreW webPasswords{20};
    StringArrayStoreW recentFolders{15};
    int32_t defaultFilterIndex = 1;
    StrStoreW filterText;
    StringArrayStoreW fileFilters{20};
    StrStoreW lastOpenFileFolder;
    StrStoreW lastSaveFileFolder;
    StrStoreW resultsWindowFontName;
    uint32_t tipFlags = 0x3FFFFFFF;
    int32_t tipCurrentIndex = -1;
    int32_t quickUpdateCheckLastDate = 0;
    int32_t quickUpdateCheckDays = 7;
    StrStoreW quickUpdateCheckLastMessage;
    StrStoreExW openFromWebProgressFormPosition;
    // Kept for the run only.
    StrStoreExW openFromWebFormPosition;
    StrStoreExW printPreviewFormPosition;
    StrStoreExW editorOptionsFormPosition;
    StrStoreExW editorSearchDlgOptions;
    int32_t editorMaxLineLengthToParse = 1000;
    int32_t editorPreciseScrollbarsMaxSize = 200000;
};
