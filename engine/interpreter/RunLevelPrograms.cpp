// Numbered programs that act on the whole run: the end-of-run sound (64),
// the job's validation mode (128) and the descriptions of the option flag
// numbers (257).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/ProgramTexts.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreW.h"

#include <utility>

namespace {

// Reads numbered values of the run and answers by playing a sound, switching flags, filing
// comments or storing description strings. endOfRunSound and validationMode are decision chains
// over those values, while optionFlagDescriptions copies this table into string values by flag
// number. The three entry points do not call one another; valueText and flagDescription are their
// helpers. Each entry point returns 0 whichever way it goes.
const std::pair<int, const char16_t *> kFlagDescriptions[] = {
    {1, u"Internet Explorer specific messages"},
    {2, u"Netscape specific messages (legacy)"},
    {3, u"Deprecated tag and attribute messages"},
    {4, u"Obsolete tag and attribute messages"},
    {5, u"General compatibility messages"},
    {6, u"Helpful tip messages"},
    {7, u"Style messages (including heading tag order)"},
    {8, u"Search engine messages"},
    {9, u"More HTML 4 deprecation messages"},
    {10, u"Comment message about how to disable messages using flags"},
    {12, u"Set validation priority to low for \"background work\""},
    {13, u"Warning message if \"alt\" attribute not used"},
    {19, u"Comment messages for HTML editor proprietary attributes"},
    {20, u"SMIL style messages"},
    {21, u"WebTV specific messages (legacy)"},
    {23, u"WebTV comments (legacy)"},
    {24, u"Miscellaneous messages if DOCTYPE or XML declaration not used"},
    {28, u"Warning message for certain elements in an inline element (except \"font\")"},
    {30, u"Warning message for certain elements in a \"font\" element"},
    {31, u"Message for certain elements contained in another element with the same name"},
    {32, u"Warning messages about \"head\" (no title or no \"head\")"},
    {33, u"Message if certain attribute values have leading or trailing spaces"},
    {36, u"Message if \"stylesrc\" attribute is used with a \"body\" tag"},
    {42, u"Warning if text should be in \"li\" but isn't"},
    {47, u"Message if \"ul\" or \"ol\" is used improperly (like for indenting)"},
    {53, u"Error messages for improper att values in \"meta\""},
    {55, u"Warning if certain block-level elements used in certain other block-level elements"},
    {56, u"Warning if certain block-level elements used in a \"p\" element"},
    {58, u"Uncheck to force \"errors only\" validation"},
    {59, u"Uncheck to force \"errors and warnings only\" validation"},
    {61, u"Check spelling of certain att values like \"alt\" and \"summary\""},
    {62, u"Netscape specific warning messages for layers"},
    {64, u"Uncheck to disable checking char references in att values"},
    {65, u"Warning message if DOCTYPE is not recognized"},
    {66, u"Accessibility - message if \"frame\" or \"iframe\" used without \"longdesc\" att"},
    {67, u"Accessibility - message to use text links if \"img\" used with \"ismap\" att"},
    {70, u"Accessibility - message if \"frame\" or \"iframe\" is used without \"title\" att"},
    {73, u"Accessibility - message if Section 508 or WCAG checking is disabled"},
    {74, u"Errors if certain non-XHTML 1.1 elements are used in an XHTML 1.1 doc"},
    {75, u"Warning messages for issues with anchors in \"a\" tags"},
    {76, u"Errors if non-strict HTML 4 elements used in a strict HTML 4 doc"},
    {78, u"Recognize certain DOCTYPEs with omitted URIs"},
    {79, u"Error if \"name\" att used incorrectly in an XHTML 1.1 doc"},
    {80, u"Errors if certain non-XHTML 1.1 atts are used in an XHTML 1.1 doc"},
    {81, u"Errors if certain non-strict HTML 4 atts are used in a strict HTML 4 doc"},
    {82, u"Errors if certain non-strict XHTML 1.0 atts are used in a strict XHTML 1.0 doc"},
    {83, u"Errors if certain non-strict XHTML 1.0 elements are used in a strict XHTML 1.0 doc"},
    {90, u"Error if certain language atts like \"lang\" appear to have an invalid value"},
    {97, u"Opera specific messages"},
    {100, u"Recognize certain DOCTYPEs with relative URIs"},
    {101, u"Errors if certain non-XHTML Basic elements are used in an XHTML Basic document"},
    {107, u"Search engine messages (meta description or keywords is too short or long)"},
    {108, u"Messages for bad or questionable document titles"},
    {110, u"Messages about useless meta tags"},
    {112, u"Uncheck to force \"HTML Tidy messages only\" validation"},
    {113, u"Display a random search engine tip"},
    {114, u"Uncheck to display legacy messages"},
    {115, u"Uncheck to force \"Nsgmls messages only\" validation"},
    {116, u"Uncheck to ignore elements that begin with \"cf\" (ignore CFML)"},
    {117, u"Image dimension checking where possible"},
    {118, u"Messages if certain text content has preceding or trailing whitespace"},
    {119, u"Check for duplicate control names in forms"},
    {120, u"Recognizes certain XHTML Mobile DOCTYPEs"},
    {121, u"Messages for obsolete HTML5 elements (for pre-HTML5 documents)"},
    {122, u"Messages for obsolete HTML5 attributes (for pre-HTML5 documents)"},
    {123, u"General compatibility messages for HTML5 tags and attributes"},
    {124, u"Display a random accessibility tip (when accessibility checking is enabled)"},
    {125, u"Uncheck to enable legacy ICRA label checking"},
    {126, u"Warning for insecurely delivered content on secure pages"},
    {127, u"HTML5 DOCTYPE disables proprietary browser extension categories"},
    {600, u"Internet Explorer specific messages"},
    {601, u"General compatibility messages"},
    {602, u"Netscape specific messages (legacy)"},
    {603, u"More general compatibility messages (for new CSS2 properties)"},
    {604, u"Warnings if border properties may be specified twice"},
    {605, u"Messages when new CSS3 properties are used"},
    {606, u"CSS3 multiple images messages"},
    {607, u"Warnings if \"margin\" or \"padding\" properties may be specified twice"},
    {608, u"CSS2.1 related messages"},
    {609, u"CSS3 related messages"},
    {610, u"Messages when new CSS3 values are used"},
};

// A linear search by number, so the table's order does not matter and gaps are allowed; of two
// equal numbers the first would win. Flag 11 has no entry and yields "(not used)". The result
// points to static text and must not be freed.
const char16_t *flagDescription(int flag)
{
    for (const auto &[number, text] : kFlagDescriptions)
        if (number == flag)
            return text;
    return u"(not used)";
}

// Copies the text, because the local store ends with this function. A null string becomes an empty
// one, and the length is passed along so that the copy does not depend on a terminator.
std::u16string valueText(ProgramRun &run, int n)
{
    StrStoreW out;
    run.in.getValueString(run.errors, out, n);
    return out.getString() ? std::u16string(out.getString(), out.getStringLength()) : std::u16string();
}

}

int numbered_programs::endOfRunSound(ProgramRun &run)
{
    // Reads on demand: the || chain below stops at the first value that rules the sound out, and
    // the later ones are not read.
    auto value = [&run](int n) { return run.in.getValueInt(run.errors, n); };
    // The sound needs value 31 to be other than 0, value 5 to be 1, value 7 to be 0 and value 18
    // to be other than 1. This stands before the counter, so a call turned away here does not use
    // up the run's one sound.
    if (!value(31) || value(5) != 1 || value(7) != 0 || value(18) == 1)
        return 0;
    // The end of a run can come through more than one road (a document sent
    // to DTD validation as well); the run sounds once.
    if (run.count(u"endofrunsoundplayed") > 1)
        return 0;
    const int mode = value(6) == 0 ? 1 : 2;
    // With value 1 at 0 and value 2 at 3, string value 9 names the sound; 10 is taken when neither
    // is above zero.
    const int sound = value(1) > 0 || value(2) > 0 ? 9 : 10;
    // The temporary string lives to the end of this statement, so the pointer handed to StrStoreW
    // stays valid during the call.
    run.in.playSound(run.errors, StrStoreW(valueText(run, sound).c_str()), mode);
    return 0;
}

// Modes 1 and 2 announce themselves in a comment and switch flags; 3 to 10 get a notice and leave
// the flags alone; other values do nothing.
int numbered_programs::validationMode(ProgramRun &run)
{
    const int mode = run.in.getValueInt(run.errors, 20);
    int32_t marker = -1;
    // A failed lookup puts -1 back, whatever the call has written. A missing symbol thus counts
    // like a nonzero one and the comment names the flag, while a stored 0 gives the plain sentence
    // without "[58]" or "[59]".
    if (!run.in.getSymbols().getSymbolValueInt(&marker, u"jobsubtypesetbyflag", 0))
        marker = -1;
    auto set = [&run](int flagset, int flag, int on) { run.in.setFlag(run.errors, flagset, flag, on); };
    // Flag 2 of set 2 is on while the comment is filed and off in the end state, so the two calls
    // that switch it have to stay on either side of run.file.
    if (mode == 1) {
        set(2, 2, 1);
        std::u16string text = u"\"Errors only\" mode enabled. Not a thorough or complete validation.";
        if (marker)
            text = u"[58] " + text + u" Check (enable) flag 58 to disable this mode.";
        run.file(MSG_COMMENT, text, 1, 2002071602);
        set(2, 2, 0);
        set(2, 8, 0);
        set(2, 1024, 0);
        set(1, 2, 1);
        set(1, 1024, 1);
        set(1, 0x400000, 0);
        set(1, 64, 0);
    } else if (mode == 2) {
        set(2, 2, 1);
        // Compared with mode 1, flag 8 of set 2 ends on instead of off, and flags 1024, 0x400000
        // and 64 of set 1 are left as they were.
        std::u16string text = u"\"Errors and warnings only\" mode enabled. This is, for the most part, a thorough "
                              u"validation (but not a completely thorough validation).";
        if (marker)
            text = u"[59] " + text + u" Check (enable) flag 59 to disable this mode.";
        run.file(MSG_COMMENT, text);
        set(2, 2, 0);
        set(2, 8, 1);
        set(2, 1024, 0);
        set(1, 2, 1);
    } else if (mode >= 3 && mode <= 10) {
        run.file(MSG_COMMENT, programText(ProgramText::ModeNotAvailable));
    }
    return 0;
}

// Writes a text for each number in the two ranges, gaps included, so 11 gets "(not used)" rather
// than staying unset. A table entry added outside 1 to 127 and 600 to 610 reaches nothing unless
// the bounds of a loop change with it.
int numbered_programs::optionFlagDescriptions(ProgramRun &run)
{
    for (int flag = 1; flag <= 127; ++flag)
        run.in.setValueStringEx(run.errors, 3, flag, 0, StrStoreW(flagDescription(flag)));
    for (int flag = 600; flag <= 610; ++flag)
        run.in.setValueStringEx(run.errors, 3, flag, 0, StrStoreW(flagDescription(flag)));
    return 0;
}
