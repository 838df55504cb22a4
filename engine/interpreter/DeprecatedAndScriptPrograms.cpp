// Numbered programs on the current element: an image "title" that repeats
// its "alt" (66), attributes HTML 4.01 deprecates on "applet", "img" and
// "object" (67), and inline scripts or commented script and style content
// (0x8000, run when the element closes).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"
#include "util/StrStoreExW.h"

#include <vector>

namespace {

// Files advice on the current element through three programs with one pattern: fetch names or
// content through the run, leave when something needed is absent or an error is recorded, then
// build a text and file it. They return 0 on every path, so what they find shows in the messages
// and not in the result. Counters kept under a text key hold down the repeated notes.
constexpr int kDeprecatedNoteLimit = 3;

// Trimmed, with each run of white space one blank.
std::u16string collapsed(const std::u16string &text)
{
    std::u16string out;
    bool space = false;
    for (char16_t c : trimmedText(text)) {
        if (isSpaceW(c)) {
            space = true;
            continue;
        }
        // The blank is written only once another character follows, so "a", tab, blank, "b" gives
        // "a b" and the end never gains one.
        if (space)
            out += u' ';
        space = false;
        out += c;
    }
    return out;
}

struct DeprecatedRow {
    const char16_t *element;
    std::vector<const char16_t *> attributes;
};

const DeprecatedRow kDeprecated[] = {
    {u"applet", {u"align", u"hspace", u"vspace"}},
    {u"img", {u"align", u"border", u"hspace", u"vspace"}},
    {u"object", {u"align", u"border", u"hspace", u"vspace"}},
};


}

int numbered_programs::titleRepeatsAlt(ProgramRun &run)
{
    const int title = run.attribute(u"title");
    const int alt = run.attribute(u"alt");
    if (title <= 0 || alt <= 0 || run.errors.hasError())
        return 0;
    const std::u16string a = collapsed(run.value(title));
    const std::u16string b = collapsed(run.value(alt));
    // Two empty texts would also compare equal; the tests for empty keep an empty title beside an
    // empty alt from being reported.
    if (!a.empty() && !b.empty() && sameNoCase(a, b))
        run.file(MSG_WARNING, programText(ProgramText::TitleRepeatsAlt));
    return 0;
}

int numbered_programs::deprecatedAttributes(ProgramRun &run)
{
    const int flags = run.docTypeFlags();
    const int transitional = DOCTYPE_HTML_NOT_XHTML | DOCTYPE_HTML4 | 0x04;
    // All three bits must be set together; a document whose DOCTYPE was not seen is checked as
    // well.
    if ((flags & transitional) != transitional && !(flags & DOCTYPE_NOT_SEEN))
        return 0;
    const std::u16string tag = run.tagName();
    if (tag.empty() || run.errors.hasError())
        return 0;
    const DeprecatedRow *row = nullptr;
    for (const DeprecatedRow &r : kDeprecated)
        if (sameNoCase(tag, r.element))
            row = &r;
    if (!row)
        return 0;
    std::vector<const char16_t *> names{row->element};
    names.insert(names.end(), row->attributes.begin(), row->attributes.end());
    names.push_back(u"");
    int reported = run.firstAttributeOf(names.data());
    if (reported <= 0 || run.errors.hasError())
        return 0;
    // The key joins element and attribute, so "img" with "align" and "img" with "border" count
    // apart. It uses the attribute found above, before the advice can change the one reported.
    if (run.count(u"html4deprecationattmessagefor" + tag + run.attributeName(reported)) > kDeprecatedNoteLimit)
        return 0;
    std::u16string text = u"[9] The \"" + tag + u"\" element contains one or more deprecated attributes."
                          u" The HTML 4.01 deprecated attributes for \"" + tag + u"\" include: " +
                          quotedEnumeration(row->attributes) +
                          u". Consider not using deprecated HTML 4.01 attributes for better future compatibility.";
    std::vector<const char16_t *> filter = row->attributes;
    filter.push_back(u"");
    StrStoreW advice;
    int first = 0;
    run.in.collectPresentationalAdvice(run.errors, advice, filter.data(), &first);
    if (advice.getStringLength()) {
        if (!isSpaceW(advice.getString()[0]))
            text += u' ';
        text.append(advice.getString(), advice.getStringLength());
    }
    // The advice can point to an attribute of its own, which then becomes the place of the
    // message.
    if (first > 0)
        reported = first;
    text += u" This message is displayed up to 3 times.";
    run.fileAtAttribute(MSG_MESSAGE, reported, text);
    return 0;
}

int numbered_programs::inlineScriptAndStyle(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    const std::u16string tag = run.tagName();
    if (!store || tag.empty() || run.errors.hasError())
        return 0;
    const JXNodeClassW *element = store->findPreviousNodeNamed(tag.c_str());
    if (!element)
        return 0;
    StrStoreExW &content = run.in.getContentText();
    // This fills the engine's own content text, not a local copy, so the text remains there after
    // the program. The view taken below points into it and needs it unchanged.
    store->getNodeText(content, element, 1);
    StrStoreExW scratch;
    const bool commented = element->childCount() && element->GetTextContent(scratch, 1 | 8) == 1;
    const std::u16string_view text(content.getString() ? content.getString() : u"", content.getStringLength());
    const bool code = hasNonSpace(text);
    // The count comes last in the condition, so only scripts with content raise it, and just the
    // first is reported.
    if (sameNoCase(tag, u"script") && code && run.count(u"avoidscriptsourceindocmsg") < 2)
        run.file(MSG_MESSAGE, u"Avoid including script code directly in pages (inline scripts) if possible. Instead, "
                              u"use the \"src\" attribute to specify an external script document. Using external "
                              u"script documents is better style and also has other benefits. "
                              u"This message is displayed only once.");
    // Needs both real content and the commented form. No counter is used, so each such element is
    // reported.
    if ((run.docTypeFlags() & DOCTYPE_XHTML) && code && commented) {
        std::u16string warning =
            u"In XHTML documents (that are correctly treated as XHTML), style and script content must NOT be in a "
            u"comment because it technically means that the browser will see it as a comment and not as actual "
            u"style or script content (though browsers may be forgiving about this). However, not using comments "
            u"makes your document less compatible with pre HTML 3.2 browsers (but most browsers now in use are HTML "
            u"3.2+ compatible).";
        if (sameNoCase(tag, u"script") || sameNoCase(tag, u"style"))
            warning += programText(ProgramText::CommentedContent, {tag});
        run.file(MSG_WARNING, warning);
    }
    return 0;
}
