// Program-wide string values (ZELGetString3W, ZELSetString3W), texts handed
// in for a service (ZELGetString5W), the names of numbered things
// (ZELGetString6W) and the seventh family.
#include "engine/api/StringValues.h"

#include "engine/api/DllError.h"
#include "engine/api/Library.h"
#include "engine/config/ProductInfo.h"
#include "engine/config/ProgramConfigClass.h"
#include "platform/NumberText.h"
#include "util/StrStoreW.h"

#include <string>

namespace {

// Identifier 17013 answers this text with its line breaks, 17014 as a single line made by
// html5NoteLine.
constexpr const char16_t kHtml5Note[] =
    u"As of this writing (May 2011), HTML5 is still in development and may be significantly changed (it could take "
    u"years before HTML5 is finished and finalized). What works now may not work in the future (however, some parts "
    u"of HTML5 are considered stable).\n\nYou may want to consider using HTML 4.01 Strict instead, as it is a mature "
    u"specification.\n\nIf HTML5 is used, then be sure to understand the potential problems when using the parts of "
    u"HTML5 that may not be stable and that may be significantly changed in the future.";

// Indexed by job type minus 1, so the order is part of the interface: entry 6, "Validate", is job
// type 6. New names belong at the end.
constexpr const char16_t *kJobTypeNames[] = {
    u"Quick Lowercase Tags Tool",     u"Quick Uppercase Tags Tool",   u"Quick Remove Tags Tool",
    u"Quick Template Tool",           u"Convert Text File Format Tool", u"Validate",
    u"Check Links in Link Cache",     u"Extract Links",               u"Spell Check",
    u"Check Style Sheet",             u"Quick Quote Tool",            u"HTML Tidy Tool (with dialog)",
    u"HTML Tidy Tool (no dialog)",    u"Lint JavaScript",             u"Extract Links - Text List",
    u"Apply Path Mapping"};

// Indexed by message type minus 1. The range check in getString6 has the count 5 written out and
// must change with this list.
constexpr const char16_t *kMessageClassNames[] = {u"Error", u"Warning", u"Comment", u"Message", u"Default"};

// The texts passed in are locals of the getters and die on return, so the program configuration
// takes them over and the pointer it answers is handed out instead.
const char16_t *ringCopy(const StrStoreW &text)
{
    return programConfig()->ReturnStrStore(text);
}

const char16_t *html5NoteLine()
{
    // The steps build on each other: each line break becomes a space, which makes two in a row
    // between paragraphs, and collapsing then leaves one.
    StrStoreW line(kHtml5Note);
    line.replaceString(u"\n", u" ", true, false);
    line.collapseSpaces();
    line.trim();
    return ringCopy(line);
}

const char16_t *editionText()
{
    // The leading space is trimmed, so the answer is "Lite".
    StrStoreW edition(u" Lite");
    edition.trim();
    return ringCopy(edition);
}

}

// Does not answer null: a number outside the table, such as 0 or 17, gives the fallback text. The
// upper limit comes from the table's size and follows it when names are added.
const char16_t *jobTypeName(int jobType)
{
    constexpr int kTypes = int(sizeof kJobTypeNames / sizeof *kJobTypeNames);
    return jobType >= 1 && jobType <= kTypes ? kJobTypeNames[jobType - 1] : u"(not available or unknown jobtype)";
}

// Constants are answered directly, 17014 and 17015 through ringCopy, and the editor texts straight
// from their stores. A pointer from 17006 or 17007 therefore refers to the store that the next
// setString3 on that identifier changes.
const char16_t *getString3(int id)
{
    ProgramConfigClass &program = *programConfig();
    switch (id) {
    case 17000: return kEngineVersionText;
    case 17001: return kProductVersion;
    // Known identifiers without content: an empty text rather than null, and no error.
    case 17003: case 17004: return u"";
    case 17006: return program.editorVersion.getString();
    case 17007: return program.editorEdition.getString();
    case 17013: return kHtml5Note;
    case 17014: return html5NoteLine();
    case 17015: return editionText();
    default: return failedGet(-3, u"ZELGetString3W", ZELERR_BAD_ID);
    }
}

// Only the two editor texts are kept, and aboutText shows them. Null is stored as empty, which
// clears the text. The other listed identifiers are accepted and ignored.
int setString3(int id, const char16_t *text)
{
    ProgramConfigClass &program = *programConfig();
    switch (id) {
    case 17002: case 17005: case 17008: case 17009: case 17010: case 17011: case 17012: case 17016: return 0;
    case 17006: program.editorVersion.setString(text ? text : u""); return 0;
    case 17007: program.editorEdition.setString(text ? text : u""); return 0;
    default: return ZELError(-2, u"ZELSetString3W", ZELERR_BAD_ID);
    }
}

const char16_t *getString5(int id, const char16_t *text)
{
    switch (id) {
    // Accepted but without an answer: null comes back and no error is reported, unlike for an
    // unknown identifier.
    case 24000: case 24001: case 24002: case 24003: case 24004: case 24007: return nullptr;
    case 24005: {
        if (!text)
            return nullptr;
        // Decodes a copy, so the caller's text is not changed.
        StrStoreW decoded(text);
        decoded.decodeEntities(nullptr, nullptr, 1);
        return ringCopy(decoded);
    }
    case 24006: return programConfig()->ReturnWideString(text);
    default: return failedGet(-3, u"ZELGetString5W", ZELERR_BAD_ID);
    }
}

// The meaning of n depends on the identifier: a message type, a set of bits or a job type.
const char16_t *getString6(int id, int n)
{
    switch (id) {
    case 27000:
        // Checked before indexing: 1 gives "Error" and 5 gives "Default". Other values are
        // reported with the number itself in the text, and the answer is null.
        if (n < 1 || n > 5) {
            std::u16string text = u"bad arg (message type) for ZELMSGTYPESTRING; arg is " + decimalText(n);
            ReportDllError(-2, u"ZELGetString6W", text.c_str());
            return nullptr;
        }
        return kMessageClassNames[n - 1];
    case 27001: {
        // Each bit adds its label in a fixed order: 3 gives "[CSS][ACCESSIBILITY]", while 0 or 4
        // gives an empty text, not null.
        StrStoreW tags(u"");
        if (n & 1)
            tags.appendString(u"[CSS]");
        if (n & 2)
            tags.appendString(u"[ACCESSIBILITY]");
        return ringCopy(tags);
    }
    case 27002: return jobTypeName(n);
    default: return failedGet(-3, u"ZELGetString6W", ZELERR_BAD_ID);
    }
}

// The four identifiers from 28000 to 28003 succeed without effect.
int setString7(int id)
{
    return id >= 28000 && id <= 28003 ? 0 : ZELError(-2, u"ZELSetString7W", ZELERR_BAD_ID);
}
