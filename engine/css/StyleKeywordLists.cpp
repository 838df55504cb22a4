/*
 * Defines the CSS2 system colour names as one constant table, together with its length for code
 * that sees the header alone.
 */
#include "engine/css/StyleKeywordLists.h"

#include <iterator>

const char16_t *const systemColorKeywords[] = {
    u"ActiveBorder",       u"ActiveCaption",    u"AppWorkspace",        u"Background",      u"ButtonFace",
    u"ButtonHighlight",    u"ButtonShadow",     u"ButtonText",          u"CaptionText",     u"GrayText",
    u"Highlight",          u"HighlightText",    u"InactiveBorder",      u"InactiveCaption", u"InactiveCaptionText",
    u"InfoBackground",     u"InfoText",         u"Menu",                u"MenuText",        u"Scrollbar",
    u"ThreeDDarkShadow",   u"ThreeDFace",       u"ThreeDHighlight",     u"ThreeDLightShadow", u"ThreeDShadow",
    u"Window",             u"WindowFrame",      u"WindowText",
};
// The header declares the array without a bound, so its size can be taken only here, where the
// initialiser is visible. The table has no null terminator, so a loop over it must stop at this
// count.
const size_t kSystemColorKeywordCount = std::size(systemColorKeywords);
