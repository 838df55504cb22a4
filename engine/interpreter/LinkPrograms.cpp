// Numbered programs on links and images: insecure content on a page
// requested with HTTPS (76, 78), the document's image links with a short
// description of each image (76), facts about "a" and "table" tags for
// configuration programs (79, 77), notes on image sizes, formats and system
// colour names (0x4000, 0x40000, 0x80000, 0x100000), and what a link's
// attributes need of its rel (89).
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/interpreter/StringCheckText.h"
#include "engine/model/StructureStoreW.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreW.h"

#include <initializer_list>
#include <vector>

namespace {

using string_checks::startsWithNoCase;

// The highest count that still files a message in insecureContent: a count of exactly 5 gets the
// closing "last time" wording, and 6 or more gets nothing.
constexpr int kInsecureLimit = 5;

// The CSS 2 system colour keywords; systemColourNames looks up the current attribute's value here.
const char16_t *const kSystemColours[] = {
    u"ActiveBorder",      u"ActiveCaption",   u"AppWorkspace",     u"Background",          u"ButtonFace",
    u"ButtonHighlight",   u"ButtonShadow",    u"ButtonText",       u"CaptionText",         u"GrayText",
    u"Highlight",         u"HighlightText",   u"InactiveBorder",   u"InactiveCaption",     u"InactiveCaptionText",
    u"InfoBackground",    u"InfoText",        u"Menu",             u"MenuText",            u"Scrollbar",
    u"ThreeDDarkShadow",  u"ThreeDFace",      u"ThreeDHighlight",  u"ThreeDLightShadow",   u"ThreeDShadow",
    u"Window",            u"WindowFrame",     u"WindowText",       u""};

// Warns about a link fetched without HTTPS into a page requested with it;
// 76 and 78 share the count.
void insecureContent(ProgramRun &run, int index, int id)
{
    if (!run.engine->isHttpsRequested())
        return;
    const std::u16string value = run.value(index);
    // The colon is part of each prefix, so "https:" does not match "http:". Relative addresses
    // name no scheme and pass without a warning.
    if (!startsWithNoCase(value, u"http:") && !startsWithNoCase(value, u"ftp:"))
        return;
    // Counting comes after the scheme test, so links that raise no warning do not use up the
    // limit. A new early return belongs above this line.
    const int n = run.count(u"insecurecontentonsecurepagemsg");
    if (n > kInsecureLimit)
        return;
    // The message quotes a shortened copy, so a very long address does not swamp the text. The
    // string is tested for null before it is appended, since appending a null pointer to a
    // u16string is undefined.
    StrStoreW shortened(value.c_str());
    shortened.abbreviate(60);
    std::u16string text = u"[126] This content link \"";
    text += shortened.getString() ? shortened.getString() : u"";
    text += u"\" for the \"" + run.attributeName(index) + u"\" attribute of this \"" + run.tagName() +
            u"\" element is not secure but this document was (or is presumed to be) securely requested with HTTPS. "
            u"This may cause some browsers and user agents to display a security warning question about only "
            u"viewing content that was delivered securely with HTTPS. Consider delivering this content using HTTPS. ";
    text += n < kInsecureLimit ? u"This message is displayed up to 5 times."
                               : u"This is the last time this message will be displayed.";
    run.fileAtAttributeValue(MSG_WARNING, index, text, 1, id);
}

// An index of 0 or less means the attribute is not on this tag, so it is rejected before hasEqual
// sees it. An attribute with no equals sign, or one looked up while an error is pending, yields
// false as well.
bool writtenWithEqual(ProgramRun &run, int index)
{
    return index > 0 && !run.errors.hasError() && run.in.hasEqual(run.errors, index) > 0;
}

// Builds the text stored beside an image link. An image with alt="Logo" and a width but no height
// gives: alt text is "Logo", missing height. An alt without an equals sign is described as
// missing.
std::u16string imageDescription(ProgramRun &run)
{
    const int alt = run.attribute(u"alt");
    std::u16string text = writtenWithEqual(run, alt) ? u"alt text is \"" + run.value(alt) + u"\""
                                                     : u"missing alt attribute";
    // For the sizes, presence is enough; unlike alt, no equals sign is asked for.
    const bool height = run.attribute(u"height") > 0;
    const bool width = run.attribute(u"width") > 0;
    if (!height && !width)
        text += u", missing height and width";
    else if (!height)
        text += u", missing height";
    else if (!width)
        text += u", missing width";
    else
        text += u", height and width present";
    return text;
}

// Files the text while the counter is below 2. The callers each pass a counter name of their own,
// so a note on one subject does not silence another; reusing a name would make two notes share one
// allowance.
void noteOnce(ProgramRun &run, const char16_t *counter, int kind, ProgramText which)
{
    if (run.count(counter) < 2)
        run.file(kind, programText(which));
}

}

// Stores the src of an img or input in the "links" array, then writes its type and description at
// the same index in two sibling arrays. It returns 0 on every path, so the result does not tell
// whether a link was stored.
int numbered_programs::imageSources(ProgramRun &run)
{
    const std::u16string tag = run.tagName();
    const bool img = sameNoCase(tag, u"img");
    if (!img && !sameNoCase(tag, u"input"))
        return 0;
    const int src = run.attribute(u"src");
    if (src <= 0 || run.errors.hasError())
        return 0;
    // The warning comes before the link is stored, so it can be filed even when addValue then
    // returns no index.
    insecureContent(run, src, 2010122700);
    const int i = run.in.addValue(run.errors, u"links", StrStoreW(run.value(src).c_str()), 3);
    if (i < 0)
        return 0;
    // The three arrays stay parallel by index, whatever else has added to
    // one of them.
    SymbolValueStoreW &symbols = run.in.getSymbols();
    symbols.addSymbolValueEx(u"linkstypes", img ? u"IMG SRC" : u"INPUT SRC", 0, i);
    bool image = img;
    // An img is an image by its tag, but an input needs a type whose value passes this check.
    // Other inputs keep their link and type entries and get no description.
    if (!img) {
        const int type = run.attribute(u"type");
        if (writtenWithEqual(run, type)) {
            const StrStoreW value(run.value(type).c_str());
            image = run.in.checkStringExRP(run.errors, 1, 27, &value, nullptr) == 1;
        }
    }
    if (image)
        symbols.addSymbolValueEx(u"linkscomments", imageDescription(run).c_str(), 0, i);
    return 0;
}

// The whole rel value is compared here, so a rel of several words such as "alternate stylesheet"
// does not match, whereas linkAttributesByRel splits rel into keywords.
int numbered_programs::styleAndScriptSources(ProgramRun &run)
{
    const std::u16string tag = run.tagName();
    if (sameNoCase(tag, u"link")) {
        const int href = run.attribute(u"href");
        const int rel = run.attribute(u"rel");
        if (href > 0 && rel > 0 && sameNoCase(run.value(rel), u"stylesheet"))
            insecureContent(run, href, 2010122800);
    } else if (sameNoCase(tag, u"script")) {
        if (const int src = run.attribute(u"src"); src > 0)
            insecureContent(run, src, 2010122800);
    }
    return 0;
}

// The index symbols, hrefvalue, nameidok and mailtohref are written on every path, so none of them
// carries over from the tag before. The symbol "value" is the exception: it is set just when
// program 32 is about to run.
int numbered_programs::anchorBookkeeping(ProgramRun &run)
{
    SymbolValueStoreW &symbols = run.in.getSymbols();
    auto setInt = [&symbols](const char16_t *name, int value) { symbols.addSymbolValueEx(name, int32_t(value), 0, 0); };
    const std::pair<const char16_t *, const char16_t *> indexes[] = {
        {u"accesskeyindex", u"accesskey"}, {u"altindex", u"alt"},           {u"hrefindex", u"href"},
        {u"idindex", u"id"},               {u"nameindex", u"name"},         {u"onclickindex", u"onclick"},
        {u"selectedindex", u"selected"}};
    int href = 0;
    bool accessKey = false, selected = false;
    for (const auto &[symbol, attribute] : indexes) {
        // Negative lookup results become 0, so a program reading these symbols has one value to
        // test for a missing attribute.
        const int index = std::max(run.attribute(attribute), 0);
        setInt(symbol, index);
        if (std::u16string_view(attribute) == u"href")
            href = index;
        accessKey = accessKey || (index > 0 && std::u16string_view(attribute) == u"accesskey");
        selected = selected || (index > 0 && std::u16string_view(attribute) == u"selected");
    }
    // href is 0 here when the tag has none. Both the pointer and its string are tested, and
    // hrefvalue becomes an empty text if either is null.
    const StrStoreW *hrefValue = run.in.getAttValue(run.errors, href);
    symbols.addSymbolValueEx(u"hrefvalue", hrefValue && hrefValue->getString() ? hrefValue->getString() : u"", 0, 0);
    setInt(u"nameidok", 0);
    run.count(u"atagused");
    if (accessKey)
        run.count(u"aaccesskeyused");
    if (selected)
        run.count(u"selectedbodyusedmessage");
    const std::u16string value = href > 0 ? run.value(href) : std::u16string();
    // mailtohref has to be cleared here too, because this return skips the assignment below.
    if (value.empty() || run.errors.hasError()) {
        setInt(u"mailtohref", 0);
        return 0;
    }
    const bool mailto = startsWithNoCase(value, u"mailto:");
    setInt(u"mailtohref", mailto ? 1 : 0);
    if (mailto)
        run.count(u"mailtotipmsg");
    // A mailto link is recorded like any other href; the flag and the count are what set it apart.
    run.engine->addLink(StrStoreW(run.value(href, 2).c_str()), u"A HREF");
    if (run.in.checkStringRP(run.errors, 0x100, StrStoreW(value.c_str())) > 0 && !run.errors.hasError()) {
        // Keep this order: the symbol must already hold this href when program 32 starts.
        symbols.addSymbolValueEx(u"value", value.c_str(), 0, 0);
        run.in.runProgram(run.errors, 32, 0);
    }
    return 0;
}

int numbered_programs::layoutTable(ProgramRun &run)
{
    // Either attribute is enough, and "layout" may stand anywhere in it, as in id="pageLayout".
    // The symbol is written as 0 too, which clears the answer for the previous table.
    bool layout = false;
    for (const char16_t *name : {u"id", u"summary"}) {
        const int index = run.attribute(name);
        layout = layout || (index > 0 && findNoCase(run.value(index), u"layout") != std::u16string_view::npos);
    }
    run.in.getSymbols().addSymbolValueEx(u"islayouttable", int32_t(layout ? 1 : 0), 0, 0);
    return 0;
}

int numbered_programs::percentImageSizes(ProgramRun &run)
{
    const int width = run.attribute(u"width");
    const int height = run.attribute(u"height");
    if (width <= 0 && height <= 0)
        return 0;
    auto percent = [&run](int index) {
        if (index <= 0 || run.errors.hasError())
            return false;
        const StrStoreW value(run.value(index).c_str());
        return run.in.checkStringExRP(run.errors, 0, 9, &value, nullptr) > 0;
    };
    // The sizes are tested first, so the count is taken only for a tag with a percentage, and once
    // even if both sizes have one.
    if ((percent(width) || percent(height)) && run.count(u"imgheightorwidthpercentusedmsg") < 6)
        run.file(MSG_MESSAGE, programText(ProgramText::PercentImageSize));
    return 0;
}

int numbered_programs::systemColourNames(ProgramRun &run)
{
    const int index = run.currentAttribute();
    if (index <= 0)
        return 0;
    const std::u16string value = run.value(index);
    if (inWordList(value, kSystemColours, false) && run.count(u"ieuicolorusedmsg") < 2)
        run.file(MSG_WARNING, programText(ProgramText::SystemColourName, {value}));
    return 0;
}

int numbered_programs::widthOver100Percent(ProgramRun &run)
{
    const std::u16string tag = run.tagName();
    const bool table = sameNoCase(tag, u"table");
    if (!table && !sameNoCase(tag, u"img"))
        return 0;
    const int width = run.attribute(u"width");
    if (width <= 0 || run.errors.hasError())
        return 0;
    const StrStoreW value(run.value(width).c_str());
    if (run.in.checkStringExRP(run.errors, 915, 10, &value, nullptr) != 1)
        return 0;
    // Tables and images use separate counters, so a note about one still leaves room for the
    // other.
    if (table)
        noteOnce(run, u"tablewidthattvalgt100percentmsg", MSG_MESSAGE, ProgramText::TableWiderThanPage);
    else
        noteOnce(run, u"imgwidthattvalgt100percentmsg", MSG_MESSAGE, ProgramText::ImageWiderThanPage);
    return 0;
}

int numbered_programs::imageFormats(ProgramRun &run)
{
    const std::u16string tag = run.tagName();
    if (!sameNoCase(tag, u"img") && !sameNoCase(tag, u"input"))
        return 0;
    const int src = run.attribute(u"src");
    if (src <= 0 || run.errors.hasError())
        return 0;
    const std::u16string value = run.value(src);
    // The extension is looked for anywhere in the address, so "a.png?v=2" counts as PNG. A BMP
    // match rules out the PNG note, while GIF is tested on its own: "x.gif.png" qualifies for both
    // the PNG and the GIF note.
    auto contains = [&value](const char16_t *word) { return findNoCase(value, word) != std::u16string_view::npos; };
    if (contains(u".bmp"))
        noteOnce(run, u"bmpimagecompatmsg", MSG_WARNING, ProgramText::BmpImage);
    else if (contains(u".png"))
        noteOnce(run, u"pngimagecompatmsg", MSG_MESSAGE, ProgramText::PngImage);
    if (contains(u".gif"))
        noteOnce(run, u"gifimagetipmsg", MSG_MESSAGE, ProgramText::GifImage);
    return 0;
}

namespace {

// The rel of the current link as its keywords, lower-cased.
std::vector<std::u16string> relKeywords(const std::u16string &rel)
{
    std::vector<std::u16string> keywords;
    size_t i = 0;
    while (i < rel.size()) {
        while (i < rel.size() && isSpaceW(rel[i]))
            ++i;
        const size_t start = i;
        while (i < rel.size() && !isSpaceW(rel[i]))
            ++i;
        // After trailing blanks start equals the length and nothing is added, so no keyword is
        // empty: " Icon  STYLESHEET " gives "icon" and "stylesheet".
        if (i > start) {
            std::u16string keyword = rel.substr(start, i - start);
            for (char16_t &c : keyword)
                c = toLowerW(c);
            keywords.push_back(std::move(keyword));
        }
    }
    return keywords;
}

// The comparison is exact. It ignores case only because relKeywords has lower-cased its side, so
// the wanted words must be given in lower case.
bool hasKeyword(const std::vector<std::u16string> &keywords, std::initializer_list<const char16_t *> wanted)
{
    for (const std::u16string &k : keywords)
        for (const char16_t *w : wanted)
            if (k == w)
                return true;
    return false;
}

}

// What a link's attributes need of its rel: as for a preload (and only for
// a preload or module preload), sizes for an icon, imagesrcset for an image
// preload, integrity, blocking and disabled for the kinds that fetch a
// style sheet or a script; in the body only the keywords allowed there.
int numbered_programs::linkAttributesByRel(ProgramRun &run)
{
    const int relIndex = run.attribute(u"rel");
    if (relIndex <= 0)
        return 0;
    const std::vector<std::u16string> rel = relKeywords(run.value(relIndex));
    const bool preload = hasKeyword(rel, {u"preload"});
    const bool modulePreload = hasKeyword(rel, {u"modulepreload"});
    // Does nothing when the attribute is absent, so the rules below can call it without looking
    // first.
    auto refuse = [&](const char16_t *attribute, ProgramText text) {
        if (const int index = run.attribute(attribute); index > 0)
            run.fileAtAttribute(MSG_ERROR, index, programText(text, {run.attributeName(index)}));
    };
    if (preload && run.attribute(u"as") <= 0)
        run.fileAtAttribute(MSG_ERROR, relIndex, programText(ProgramText::PreloadWithoutAs));
    if (!preload && !modulePreload)
        refuse(u"as", ProgramText::AsWithoutPreload);
    if (!hasKeyword(rel, {u"icon", u"apple-touch-icon", u"apple-touch-icon-precomposed"}))
        refuse(u"sizes", ProgramText::SizesWithoutIcon);
    // The image attributes need both a preload rel and as="image". With as="script", whichever of
    // the two is present is refused.
    const int as = run.attribute(u"as");
    if (!preload || as <= 0 || !sameNoCase(trimmedText(run.value(as)), u"image")) {
        refuse(u"imagesrcset", ProgramText::ImageCandidatesWithoutImagePreload);
        refuse(u"imagesizes", ProgramText::ImageCandidatesWithoutImagePreload);
    }
    if (!hasKeyword(rel, {u"stylesheet", u"preload", u"modulepreload"}))
        refuse(u"integrity", ProgramText::IntegrityWithoutFetch);
    if (!hasKeyword(rel, {u"stylesheet", u"expect", u"modulepreload"}))
        refuse(u"blocking", ProgramText::BlockingWithoutFetch);
    if (!hasKeyword(rel, {u"stylesheet"}))
        refuse(u"disabled", ProgramText::DisabledWithoutStyleSheet);
    StructureStoreW *store = run.structure();
    if (store && store->isOpenAround(u"body") && run.attribute(u"itemprop") <= 0) {
        // Keywords are tested one at a time so that the message can name the offender, and the
        // loop stops at the first: "icon prefetch author" in the body reports "icon" alone.
        for (const std::u16string &keyword : rel)
            if (!hasKeyword({keyword}, {u"dns-prefetch", u"modulepreload", u"pingback", u"preconnect", u"prefetch",
                                        u"preload", u"stylesheet"})) {
                run.fileAtAttribute(MSG_ERROR, relIndex, programText(ProgramText::LinkTypeNotInBody, {keyword}));
                break;
            }
    }
    return 0;
}
