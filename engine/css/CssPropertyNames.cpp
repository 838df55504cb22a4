/*
 * Answers whether a name is in a fixed table of CSS names, either as written or after a vendor
 * prefix is taken off. Both questions end in the same linear search, which compares whole names
 * and ignores case. The vendor form first tries the full name and only then looks for a prefix,
 * handing the remainder back to the plain form. Nothing here changes after start-up, so the
 * functions share no state that needs a lock.
 */
#include "engine/css/CssPropertyNames.h"

#include "platform/TextCase.h"
#include "platform/U16.h"

#include <initializer_list>

// The size is fixed in the header and must follow each change here: an extra name does not
// compile, while a missing one leaves a null pointer at the end that the search would pass to the
// comparison. The font-face descriptors stand first, and "size", "src", "unicode-range", "marks"
// and "speak" occur twice. The order is only roughly alphabetical ("columns" stands before
// "column-count"), so a binary search would miss names.
const char16_t *const kKnownCssProperties[kKnownCssPropertyCount] = {
    u"ascent", u"baseline", u"bbox", u"cap-height", u"centerline", u"definition-src", u"descent", u"mathline",
    u"panose-1", u"slope", u"src", u"stemh", u"stemv", u"topline", u"unicode-range", u"units-per-em",
    u"widths", u"x-height", u"size", u"appearance", u"azimuth", u"background", u"background-attachment",
    u"background-clip", u"background-color", u"background-image", u"background-origin",
    u"background-position", u"background-position-x", u"background-position-y", u"background-repeat",
    u"background-size", u"behavior", u"border", u"border-bottom", u"border-bottom-color",
    u"border-bottom-left-radius", u"border-bottom-right-radius", u"border-bottom-style",
    u"border-bottom-width", u"border-collapse", u"border-color", u"border-image", u"border-image-outset",
    u"border-image-repeat", u"border-image-slice", u"border-image-source", u"border-image-width",
    u"border-left", u"border-left-color", u"border-left-style", u"border-left-width", u"border-radius",
    u"border-right", u"border-right-color", u"border-right-style", u"border-right-width", u"border-spacing",
    u"border-style", u"border-top", u"border-top-color", u"border-top-left-radius",
    u"border-top-right-radius", u"border-top-style", u"border-top-width", u"border-width", u"bottom",
    u"box-decoration-break", u"box-shadow", u"box-sizing", u"break-after", u"break-before", u"break-inside",
    u"caption-side", u"clear", u"clip", u"color", u"columns", u"column-count", u"column-fill", u"column-gap",
    u"column-rule", u"column-rule-color", u"column-rule-style", u"column-rule-width", u"column-span",
    u"column-width", u"content", u"counter", u"counter-increment", u"counter-reset", u"cue", u"cue-after",
    u"cue-before", u"cursor", u"direction", u"display", u"elevation", u"empty-cells", u"filter", u"float",
    u"font", u"font-family", u"font-size", u"font-size-adjust", u"font-stretch", u"font-style",
    u"font-variant", u"font-weight", u"hanging-punctuation", u"height", u"icon", u"ime-mode",
    u"layer-background-color", u"layer-background-image", u"layout", u"layout-flow", u"layout-grid",
    u"layout-grid-char", u"layout-grid-char-spacing", u"layout-grid-line", u"layout-grid-mode",
    u"layout-grid-type", u"left", u"letter-spacing", u"line", u"line-break", u"line-height", u"list",
    u"list-style", u"list-style-image", u"list-style-position", u"list-style-type", u"marks", u"margin",
    u"margin-bottom", u"margin-left", u"margin-right", u"margin-top", u"mark", u"mark-after", u"mark-before",
    u"marker-offset", u"marks", u"marquee-direction", u"marquee-play-count", u"marquee-speed",
    u"marquee-style", u"max-height", u"max-width", u"min-height", u"min-width", u"nav-index", u"nav-down",
    u"nav-left", u"nav-right", u"nav-up", u"opacity", u"orphans", u"outline", u"outline-color",
    u"outline-offset", u"outline-style", u"outline-width", u"overflow", u"overflow-style", u"overflow-x",
    u"overflow-y", u"padding", u"padding-bottom", u"padding-left", u"padding-right", u"padding-top", u"page",
    u"page-break-after", u"page-break-before", u"page-break-inside", u"pause", u"pause-after",
    u"pause-before", u"phonemes", u"pitch", u"pitch-range", u"play-during", u"position", u"punctuation-trim",
    u"quotes", u"resize", u"rest", u"rest-after", u"rest-before", u"richness", u"right", u"rotation",
    u"rotation-point", u"ruby-align", u"ruby-overhang", u"ruby-position", u"ruby-span", u"scrollbar",
    u"scrollbar-3dlight-color", u"scrollbar-arrow-color", u"scrollbar-base-color",
    u"scrollbar-darkshadow-color", u"scrollbar-face-color", u"scrollbar-highlight-color",
    u"scrollbar-shadow-color", u"scrollbar-track-color", u"size", u"speak", u"speak-header", u"speak-numeral",
    u"speak-punctuation", u"speech-rate", u"slower", u"speak", u"src", u"stress", u"tab-stops",
    u"table-layout", u"text", u"text-align", u"text-align-last", u"text-autospace", u"text-decoration",
    u"text-emphasis", u"text-indent", u"text-justify", u"text-kashida-space", u"text-outline",
    u"text-overflow", u"text-shadow", u"text-transform", u"text-underline-position", u"text-wrap", u"top",
    u"unicode-bidi", u"unicode-range", u"vertical-align", u"visibility", u"voice-balance", u"voice-duration",
    u"voice-family", u"voice-pitch", u"voice-pitch-range", u"voice-rate", u"voice-stress", u"voice-volume",
    u"volume", u"white-space", u"widows", u"width", u"word", u"word-break", u"word-spacing", u"word-wrap",
    u"writing-mode", u"z-index", u"zoom",
};

// Stops at the first match, so a name that stands twice does no harm here. An empty name matches
// nothing, because the table has no empty entry.
bool isKnownCssProperty(const char16_t *name)
{
    if (!name)
        return false;
    for (const char16_t *known : kKnownCssProperties)
        if (compareIgnoreCaseW(name, known) == 0)
            return true;
    return false;
}

bool isKnownCssPropertyAnyVendor(const char16_t *name)
{
    if (!name)
        return false;
    // The name as written comes first, so an unprefixed property is answered without looking at
    // the prefixes.
    if (isKnownCssProperty(name))
        return true;
    for (const char16_t *prefix : {u"-khtml-", u"-moz-", u"-o-", u"-webkit-"}) {
        const size_t n = u16len(prefix);
        // No two of these prefixes can begin the same name, so the first match settles the answer.
        // For "-moz-border-radius" n is 5 and "border-radius" is looked up, which is known; for
        // "-moz-" alone the remainder is empty and the answer is false. Only one prefix is
        // removed: "-moz--o-color" leaves "-o-color", which the plain search does not find.
        if (compareIgnoreCaseNW(name, prefix, n) == 0)
            return isKnownCssProperty(name + n);
    }
    return false;
}
