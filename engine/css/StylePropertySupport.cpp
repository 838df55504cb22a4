// The property-support report at the end of the sheet pass: one note for
// each group of properties with limited browser support of which the
// document used any property (anywhere, once per document).
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleMessageTexts.h"

#include "engine/model/StructureStoreW.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreW.h"

namespace {

// Message flags of the groups: the CSS note word, and with 0x100 the mark of
// a single browser family's extension.
constexpr uint32_t kNote = 3;
// Equals kNote with the 0x100 bit added.
constexpr uint32_t kBrowserSpecific = 0x103;

// Shared by two rows of the table below, so a document that uses one of these colours gets two
// notes, a general one and one with the browser mark. Because the first name is the same for both,
// each row has to bring its own text key.
const char16_t *const kScrollbarColours[] = {
    u"scrollbar-face-color",      u"scrollbar-arrow-color",     u"scrollbar-base-color",
    u"scrollbar-shadow-color",    u"scrollbar-darkshadow-color", u"scrollbar-highlight-color",
    u"scrollbar-3dlight-color",   u"scrollbar-track-color",     nullptr};
// One row of the report: a set of property names that share a single note. The struct holds bare
// pointers and owns nothing, so what they point to has to live as long as the table.
struct SupportGroup {
    // Ends with nullptr and must hold at least one name, since the first one is read to build the
    // text key.
    const char16_t *const *names;
    int kind;
    uint32_t flags;
    // A key for the text table, not the message itself. Null means that the key is "support:" plus
    // the group's first name.
    const char16_t *text;
};

} // namespace

// Walks the table once and files a note for every group with a used property. Returns 0 when the
// walk is done, -1 without an engine or structure store and -2 without the symbols; in both of
// those cases nothing is filed.
int StyleCheckerW::reportPropertySupport()
{
    try {
        // A null engine yields a null store, so the test below covers both, and the uses of engine
        // after it need no check of their own.
        StructureStoreW *store = engine ? engine->cssStructureStore() : nullptr;
        if (!store)
            return -1;
        if (!engine->cssSymbols())
            return -2;
        // The number in each name is the row's place in the table, counted from 1. The missing
        // ones, 8, 15, 30, 53 and 54, are rows that use a list defined outside this function. The
        // arrays are static because the static table keeps their addresses beyond the call.
        static const char16_t *const g2[] = {u"background-position-x", u"background-position-y", nullptr};
        static const char16_t *const g3[] = {u"behavior", nullptr};
        static const char16_t *const g4[] = {u"filter", nullptr};
        static const char16_t *const g5[] = {u"ime-mode", nullptr};
        // A row with several names gives one note, however many of them the document uses.
        static const char16_t *const g6[] = {u"layout-grid", u"layout-grid-char", u"layout-grid-line",
                                             u"layout-grid-mode", u"layout-grid-type", nullptr};
        static const char16_t *const g7[] = {u"line-break", nullptr};
        static const char16_t *const g9[] = {u"text-autospace", nullptr};
        static const char16_t *const g10[] = {u"text-kashida-space", nullptr};
        static const char16_t *const g11[] = {u"text-overflow", nullptr};
        static const char16_t *const g12[] = {u"text-underline-position", nullptr};
        static const char16_t *const g13[] = {u"writing-mode", nullptr};
        static const char16_t *const g14[] = {u"zoom", nullptr};
        static const char16_t *const g16[] = {u"border-collapse", nullptr};
        static const char16_t *const g17[] = {u"border-spacing", nullptr};
        // The first name decides the text key even when another one was used: a sheet with only
        // "border-left-color" still looks up "support:border-top-color". Reordering such a list
        // therefore changes the key.
        static const char16_t *const g18[] = {u"border-top-color", u"border-right-color", u"border-bottom-color",
                                              u"border-left-color", nullptr};
        static const char16_t *const g19[] = {u"border-top-style", u"border-right-style", u"border-bottom-style",
                                              u"border-left-style", nullptr};
        // The four offsets have a row each (g20, g26, g36 and g38), so a document that uses all of
        // them gets four notes, unlike the four border sides, which share one.
        static const char16_t *const g20[] = {u"bottom", nullptr};
        static const char16_t *const g21[] = {u"caption-side", nullptr};
        static const char16_t *const g22[] = {u"content", nullptr};
        static const char16_t *const g23[] = {u"counter-increment", u"counter-reset", nullptr};
        static const char16_t *const g24[] = {u"cursor", nullptr};
        static const char16_t *const g25[] = {u"empty-cells", nullptr};
        static const char16_t *const g26[] = {u"left", nullptr};
        // Minimum and maximum share a row, so using "max-height" alone files the text stored under
        // "support:min-height".
        static const char16_t *const g27[] = {u"min-height", u"max-height", nullptr};
        static const char16_t *const g28[] = {u"min-width", u"max-width", nullptr};
        static const char16_t *const g29[] = {u"orphans", u"widows", nullptr};
        static const char16_t *const g31[] = {u"overflow", nullptr};
        static const char16_t *const g32[] = {u"page-break-after", u"page-break-before", nullptr};
        static const char16_t *const g33[] = {u"page-break-inside", nullptr};
        static const char16_t *const g34[] = {u"position", nullptr};
        static const char16_t *const g35[] = {u"quotes", nullptr};
        static const char16_t *const g36[] = {u"right", nullptr};
        static const char16_t *const g37[] = {u"table-layout", nullptr};
        static const char16_t *const g38[] = {u"top", nullptr};
        static const char16_t *const g39[] = {u"visibility", nullptr};
        // Two different background properties under one text, found by "background-attachment".
        // The separate axes of the position are not covered here but by g2.
        static const char16_t *const g40[] = {u"background-attachment", u"background-position", nullptr};
        static const char16_t *const g41[] = {u"border-top", u"border-right", u"border-bottom", u"border-left",
                                              nullptr};
        static const char16_t *const g42[] = {u"border-top-width", u"border-right-width", u"border-bottom-width",
                                              u"border-left-width", nullptr};
        static const char16_t *const g43[] = {u"font-variant", nullptr};
        static const char16_t *const g44[] = {u"height", nullptr};
        static const char16_t *const g45[] = {u"letter-spacing", nullptr};
        static const char16_t *const g46[] = {u"list-style-image", u"list-style-position", nullptr};
        // Kept apart from g31 because the flags differ: the axis properties carry the browser
        // mark, plain "overflow" does not.
        static const char16_t *const g47[] = {u"overflow-x", u"overflow-y", nullptr};
        static const char16_t *const g48[] = {u"vertical-align", nullptr};
        static const char16_t *const g49[] = {u"word-spacing", nullptr};
        static const char16_t *const g50[] = {u"layer-background-color", u"layer-background-image", nullptr};
        static const char16_t *const g51[] = {u"opacity", nullptr};
        static const char16_t *const g52[] = {u"marker-offset", nullptr};
        // Follows two rows with lists from elsewhere, which is why the numbering jumps from 52 to
        // 55.
        static const char16_t *const g55[] = {u"text-shadow", nullptr};
        // In the order they are tested; each group's text is in the text
        // table under its first name.
        static const SupportGroup kGroups[] = {
            {kScrollbarColours, CSS_NOTE_MESSAGE, kNote, u"support:scrollbar"},
            {g2, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g3, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g4, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g5, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g6, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g7, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {kScrollbarColours, CSS_NOTE_MESSAGE, kBrowserSpecific, u"support:scrollbar-ie"},
            {g9, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g10, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g11, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g12, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g13, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g14, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {auralProperties, CSS_NOTE_MESSAGE, kNote, u"support:aural"},
            {g16, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g17, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g18, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g19, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g20, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g21, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g22, CSS_NOTE_WARNING, kNote, nullptr},
            {g23, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g24, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g25, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g26, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g27, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g28, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g29, CSS_NOTE_MESSAGE, kNote, nullptr},
            {outlineProperties, CSS_NOTE_MESSAGE, kNote, u"support:outline"},
            {g31, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g32, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g33, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g34, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g35, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g36, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g37, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g38, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g39, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g40, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g41, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g42, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g43, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g44, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g45, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g46, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g47, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g48, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g49, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g50, CSS_NOTE_MESSAGE, kBrowserSpecific, nullptr},
            {g51, CSS_NOTE_MESSAGE, kNote, nullptr},
            {g52, CSS_NOTE_WARNING, kNote, nullptr},
            {pageProperties, CSS_NOTE_WARNING, kNote, u"support:page"},
            {fontCss3LonghandProperties, CSS_NOTE_WARNING, kNote, u"support:font-css3"},
            {g55, CSS_NOTE_WARNING, kNote, nullptr},
        };
        // Notes are filed in table order, so moving a row changes the order of the report.
        for (const SupportGroup &group : kGroups) {
            // A negative result means that none of the names was used. The index of the one found
            // doesn't matter here, just that there is one.
            if (store->findUsedCssPropertyInList(group.names) < 0)
                continue;
            // Built afresh for each group that is reported, so no earlier name is left in it. It
            // must stay alive until the lookup below has read its string.
            StrStoreW key(u"support:");
            key.appendString(group.names[0]);
            // A row's own key wins over the built one. The rows with shared or outside lists have
            // one, for example "support:aural".
            const char16_t *text = findStyleNoteText(group.text ? group.text : key.getString());
            // The kind separates messages from warnings, and the flags carry the browser mark;
            // both come straight from the row.
            engine->fileCssNote(group.kind, -1, text, nullptr, group.flags);
        }
        return 0;
    } catch (...) {
        // No return follows in this branch, so the function relies on this call to leave by
        // throwing.
        rethrowAtSite(u"20110411115");
    }
}
