// Numbered programs on HTML5 features in attributes: an attribute that only
// HTML5 has (63) and an attribute value that only HTML5 has (65). A document
// without DOCTYPE is taken for HTML5 at the first such feature; any other
// non-HTML5 document gets one warning per attribute (and value).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/ProgramTexts.h"
#include "util/ErrorStoreW.h"

namespace {

// Picks the article by the first letter alone. Setting bit 0x20 folds ASCII capitals, so "A"
// (0x41) is looked up as "a" (0x61); an empty tag becomes a blank and gets "a".
std::u16string article(const std::u16string &tag)
{
    const char16_t first = tag.empty() ? u' ' : char16_t(tag[0] | 0x20);
    return std::u16string_view(u"aeiou").find(first) != std::u16string_view::npos ? u"an" : u"a";
}

}

int numbered_programs::html5Attribute(ProgramRun &run)
{
    const int index = run.in.getValueInt(run.errors, 21);
    // The assumed document type is stored in value 3 before isHtml5() is asked below. An index of
    // 0 or less skips both this step and the warning.
    if (run.docTypeFlags() == DOCTYPE_NOT_SEEN && index > 0) {
        run.in.setValueInt(run.errors, 3, DOCTYPE_HTML5);
        const std::u16string tag = run.tagName();
        run.fileAtAttribute(MSG_MESSAGE, index,
                            u"Assuming this is an HTML5 document because the HTML5 attribute \"" +
                                run.attributeName(index) + u"\" was encountered in " + article(tag) + u" \"" + tag +
                                u"\" tag.",
                            1, 2009092500);
    }
    if (!run.isHtml5() && index > 0) {
        const std::u16string name = run.attributeName(index);
        // The name is part of the key, so each attribute has its own count, and only a count below
        // 2 files the warning. The key is counted only in documents that reach this branch.
        if (run.count(u"html5attribute" + name + u"innonhtml5doc") < 2) {
            const std::u16string tag = run.tagName();
            run.fileAtAttribute(MSG_WARNING, index,
                                u"The HTML5 attribute \"" + name + u"\" has been used in " + article(tag) + u" \"" +
                                    tag + u"\" tag but this does not appear to be an HTML5 document. "
                                          u"This message is displayed only once.",
                                1, 2009092501);
        }
    }
    const std::u16string name = run.attributeName(run.in.getValueInt(run.errors, 21));
    if (run.errors.hasError())
        return 0;
    // This message does not depend on the document type. Its key differs from the warning's, so
    // neither uses up the other's single showing.
    if (run.count(u"html5att" + name + u"compatmsg") < 2)
        run.file(MSG_MESSAGE, programText(ProgramText::Html5AttributeCompat, {name}));
    return 0;
}

int numbered_programs::html5AttributeValue(ProgramRun &run)
{
    const int index = run.in.getValueInt(run.errors, 21);
    // Name and value are fetched only for a positive index with no error pending; otherwise both
    // stay empty and all three messages below are skipped.
    const bool current = index > 0 && !run.errors.hasError();
    // The document type steps need an attribute for which hasEqual() answers above 0. The
    // compatibility message further down needs only current.
    const bool written = current && run.in.hasEqual(run.errors, index) > 0;
    const std::u16string name = current ? run.attributeName(index) : u"";
    const std::u16string value = current ? run.value(index) : u"";
    if (written && run.docTypeFlags() == DOCTYPE_NOT_SEEN) {
        run.in.setValueInt(run.errors, 3, DOCTYPE_HTML5);
        run.fileAtAttributeValue(MSG_MESSAGE, index,
                                 u"Assuming this is an HTML5 document because the attribute \"" + name +
                                     u"\" is set to the HTML5 value \"" + value + u"\".",
                                 1, 2009100802);
    }
    // count() stands last so that short-circuiting keeps it from running for documents that get no
    // warning. The value is in the key too, so two values of one attribute are each reported once.
    if (written && !run.isHtml5() &&
        run.count(u"html5att" + name + u"withval" + value + u"innonhtml5doc") < 2)
        run.fileAtAttribute(MSG_WARNING, index,
                            u"The attribute \"" + name + u"\" has an HTML5 value \"" + value +
                                u"\" but this does not appear to be an HTML5 document. "
                                u"This message is displayed only once.",
                            1, 2009100803);
    // Filed only when bit 0x1 of run.flag is set. The error test is repeated because the calls
    // since current was computed also write to run.errors.
    if ((run.flag & 1) && current && !run.errors.hasError() &&
        run.count(u"html5att" + name + u"withval" + value + u"compatmsg") < 2)
        run.file(MSG_MESSAGE, programText(ProgramText::Html5ValueCompat, {name, value}));
    return 0;
}
