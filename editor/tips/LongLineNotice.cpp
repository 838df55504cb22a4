/*
 * Builds and shows the long-line warning. The tests run from cheap to costly: document and
 * program, then the notice's flag, then the line test itself.
 */
#include "editor/tips/LongLineNotice.h"

#include "editor/document/fileinfoclass.h"
#include "editor/program/prgclass.h"
#include "editor/settings/interfaceclass.h"
#include "platform/NumberText.h"
#include "util/StrStoreWView.h"
#include "util/ui/TJXTipForm.h"

#include <string>

namespace {

// Both the bit tested here and the one given to ShowTips, so the two uses must stay the same.
constexpr uint32_t kLongLineTip = 0x400000;

}

void OfferLongLineNotice(fileinfoclass *document)
{
    prgclass *program = Program();
    if (!document || !program)
        return;
    interfaceclass &ui = *program->interfaceSettings;
    // Returning here also leaves HasOverlongLine uncalled, so its fresh answer is not used up
    // while the notice is off.
    if (!(ui.tipFlags & kLongLineTip))
        return;
    int computed = 0, longest = 0, line = 0;
    // An overlong line alone is not enough: computed must be nonzero too, or each idle pass would
    // repeat the warning.
    if (!document->HasOverlongLine(computed, longest, line) || !computed)
        return;
    StrStoreW caption;
    document->GetCaption(caption, 1);
    const std::u16string text =
        u"*** IMPORTANT! ***\n\nThe current document (" + std::u16string(textView(caption)) +
        u") contains line lengths exceeding the maximum line length to parse.\n\nThis may result in problems with "
        u"syntax highlighting and spell checking, especially with the lines that exceed the maximum parse "
        u"length.\n\nThe current setting is " +
        decimalTextUnsigned(unsigned(ui.editorMaxLineLengthToParse)) +
        u" characters and this document contains at least one line (line " + decimalTextUnsigned(unsigned(line)) +
        u") that is " + decimalTextUnsigned(unsigned(longest)) +
        u" characters.\n\nTo increase or change the maximum line length to parse, please see the 'Editor->Other "
        u"Editor' options page in the Editor Options.\n\nNOTE: This limit exists to increase editor performance.";
    ShowTips(nullptr, text.c_str(), &ui.tipFlags, 0, kLongLineTip);
}
