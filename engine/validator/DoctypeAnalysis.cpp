// The document-type flag word: what a DOCTYPE declaration says about the
// document (HTML version, XHTML, strict or transitional, frameset, mobile,
// the short HTML5 form), the configuration's hook that runs on each change,
// and the routing of documents that only a DTD validation could check.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/ExceptionSite.h"

namespace {

// Bits combine. A declaration naming "XHTML 1.0 Strict" sets 0x2, 0x20, 0x80 and 0x100, the last
// because "XHTML" contains "HTML", which makes the word 0x1A2.
enum : uint32_t {
    DOCTYPE_EMPTY = 0x1,
    DOCTYPE_STRICT = 0x2,
    DOCTYPE_TRANSITIONAL = 0x4,
    DOCTYPE_FRAMESET = 0x8,
    DOCTYPE_HTML4 = 0x10,
    DOCTYPE_XHTML = 0x20,
    DOCTYPE_XHTML11 = 0x40,
    DOCTYPE_XHTML10 = 0x80,
    DOCTYPE_HTML = 0x100,
    DOCTYPE_XHTML_BASIC = 0x200,
    DOCTYPE_HTML32 = 0x800,
    DOCTYPE_HTML30 = 0x1000,
    DOCTYPE_HTML20 = 0x2000,
    DOCTYPE_HTML40 = 0x4000,
    DOCTYPE_HTML401 = 0x8000,
    DOCTYPE_NOT_XHTML = 0x10000,
    DOCTYPE_MOBILE = 0x20000,
    DOCTYPE_HTML5 = 0x40000,
    DOCTYPE_LEGACY_COMPAT = 0x80000,
};

constexpr uint32_t kSkipDtdRouting = 0x10; // job flag word 2002

bool contains(const StrStoreW &text, const char16_t *part)
{
    return text.findText(part, 4) >= 0;
}

// Whether an entry of the list occurs in the text, ignoring case.
bool containsEntryOf(const StrStoreW &text, const StringArrayStoreW *list)
{
    // A null list holds nothing, and null or empty entries are passed over, so a blank line in a
    // configured list cannot count as a match.
    for (unsigned i = 0; list && i < list->getCount(); ++i) {
        const char16_t *entry = list->getString(i);
        if (entry && *entry && contains(text, entry))
            return true;
    }
    return false;
}

bool isEmptyList(const StringArrayStoreW *list)
{
    return !list || list->getCount() == 0;
}

}

// Stores the new word before the hook runs, so a program started by the hook already works with
// it, and returns the old word. Setting the value the word already has starts no hook, which also
// ends the chain when a hook's program sets the same word again.
int ValEngineClassW::setDocTypeFlags(int flags, bool runHook)
{
    try {
        const int old = int(docTypeFlagWord);
        docTypeFlagWord = uint32_t(flags);
        if (runHook && interpreter && flags != old) {
            // A program that changes the word may be running: its own error
            // holder must not take the hook's outcome.
            ErrorStoreW hookErrors;
            interpreter->callFunction(hookErrors, u"onDocTypeFlagsChange",
                                      CALL_QUIET_IF_UNDEFINED | CALL_KEEP_PROGRAM_TYPE);
            if (hookErrors.hasError())
                reportProgramFailure(460, hookErrors, -1, u"onDocTypeFlagsChange");
        }
        return old;
    } catch (...) {
        rethrowAtSite(u"2011041109");
    }
}

void ValEngineClassW::analyzeDocType(const StrStoreW &text)
{
    // The member keeps the text as given; the tests below use a copy with collapsed spaces. It is
    // set before the hook can run at the end of this method.
    doctypeText = text;
    StrStoreW t(text);
    t.collapseSpaces();
    t.trim();

    uint32_t word = 0;
    if (t.getStringLength() == 0) {
        word = DOCTYPE_EMPTY;
    } else {
        const struct {
            const char16_t *text;
            uint32_t bit;
        } plain[] = {
            {u"strict", DOCTYPE_STRICT},     {u"transitional", DOCTYPE_TRANSITIONAL},
            {u"frameset", DOCTYPE_FRAMESET}, {u"XHTML", DOCTYPE_XHTML},
            {u"XHTML 1.1", DOCTYPE_XHTML11}, {u"XHTML 1.0", DOCTYPE_XHTML10},
            {u"HTML", DOCTYPE_HTML},         {u"XHTML Basic", DOCTYPE_XHTML_BASIC},
            {u" mobile", DOCTYPE_MOBILE},    {u"about:legacy-compat", DOCTYPE_LEGACY_COMPAT},
        };
        for (const auto &p : plain)
            if (contains(t, p.text))
                word |= p.bit;

        // One version at most, the first that applies.
        if (contains(t, u"HTML 4.0")) {
            // The shared bit covers both 4.0 and 4.01. " HTML 4.0" is nine units long, so the unit
            // at offset 9 tells them apart: in " HTML 4.01" it is "1", a digit, so just the 4.01
            // bit follows; in " HTML 4.0 Transitional" it is a space and the 4.0 bit is set. At
            // the end of the text it is the closing null, which is no digit either.
            word |= DOCTYPE_HTML4;
            const int at = t.findText(u" HTML 4.0", 4);
            if (at >= 0) {
                const char16_t next = t.getString()[at + 9];
                if (!(next >= u'0' && next <= u'9'))
                    word |= DOCTYPE_HTML40;
            }
            if (contains(t, u" HTML 4.01"))
                word |= DOCTYPE_HTML401;
        } else if (contains(t, u"HTML 3.2")) {
            word |= DOCTYPE_HTML32;
        } else if (contains(t, u"HTML 3.0")) {
            word |= DOCTYPE_HTML30;
        } else if (contains(t, u"HTML 2.0")) {
            word |= DOCTYPE_HTML20;
        } else if (compareIgnoreCaseW(t.getString(), u"!DOCTYPE HTML") == 0 || contains(t, u"DOCTYPE HTML SYSTEM")) {
            // The bare form must be the whole text, hence the collapsing and trimming above. The
            // SYSTEM form may stand anywhere, so a declaration with "about:legacy-compat" gets
            // this bit besides its own. A declaration with a public identifier of no listed
            // version ends up with no version bit.
            word |= DOCTYPE_HTML5;
        }
        // The HTML bit alone does not exclude XHTML, as the shorter name is found inside the
        // longer one; this bit records the difference.
        if ((word & DOCTYPE_HTML) && !(word & DOCTYPE_XHTML))
            word |= DOCTYPE_NOT_XHTML;
    }
    setDocTypeFlags(int(word), true);
}

// Returns whether the document is left to a DTD validation. The decision is kept in engineState,
// so a second call answers from there and does not print the warning again.
bool ValEngineClassW::routeToDtdValidation()
{
    try {
        if (!job || !cfgStore)
            return false;
        // The job flag stops a new routing but does not undo one already made: the state bit still
        // decides the answer.
        if ((engineState & ENGINE_DTD_VALIDATION) || (job->settings.flags2 & kSkipDtdRouting))
            return (engineState & ENGINE_DTD_VALIDATION) != 0;
        FileStoreW &source = job->source;
        StrStoreExW doctype;
        StrStoreExW declaration;
        bool hasDoctype = false;
        bool hasXmlDeclaration = false;
        if (source.findLineStartingWith(u"<!DOCTYPE", 2) >= 0)
            hasDoctype = source.readUntilText(doctype, u">", 1 | 4) == 1;
        if (source.findLineStartingWith(u"<?xml", 2) >= 0)
            hasXmlDeclaration = source.readUntilText(declaration, u"?>", 1 | 4) == 1;

        const StringArrayStoreW *routed = cfgStore->GetNameList(13);
        const StringArrayStoreW *checkedDoctypes = cfgStore->GetNameList(14);
        const StringArrayStoreW *checkedStarts = cfgStore->GetNameList(15);
        // An entry of list 13 in the DOCTYPE routes the document outright, with or without an XML
        // declaration.
        bool dtd = hasDoctype && containsEntryOf(doctype, routed);
        // Otherwise an XML declaration routes it unless an exception applies: the DOCTYPE holds an
        // entry of list 14, or a line starts with an entry of list 15. With both lists empty there
        // is nothing to except, and the declaration alone routes no document.
        if (!dtd && hasXmlDeclaration && !(isEmptyList(checkedDoctypes) && isEmptyList(checkedStarts))) {
            dtd = true;
            if (hasDoctype && containsEntryOf(doctype, checkedDoctypes))
                dtd = false;
            for (unsigned i = 0; dtd && checkedStarts && i < checkedStarts->getCount(); ++i) {
                const char16_t *entry = checkedStarts->getString(i);
                if (entry && *entry && source.findLineStartingWith(entry, 0) >= 0)
                    dtd = false;
            }
        }
        if (!dtd)
            return false;
        engineState |= ENGINE_DTD_VALIDATION | ENGINE_DTD_ROUTED;
        engineState &= ~uint32_t(ENGINE_DTD_CHECKED);
        // Whatever its DOCTYPE, such a document is left unchecked, and the
        // warning says so: without it the run would read as a clean page.
        PrintWarningEx(0, 111, nullptr, nullptr, nullptr, 0, 0);
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041110");
    }
}
