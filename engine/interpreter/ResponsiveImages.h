// The microsyntaxes of responsive images and their sources: a srcset's image
// candidates, a sizes attribute's source size list, and MIME types. Pure
// tests of one text that say the first rule it breaks; the sentences that
// tell the author are in ResponsiveImagesTexts.cpp.
#pragma once

#include "engine/interpreter/UrlSyntax.h"

#include <string>
#include <string_view>

namespace responsive_images {

enum class SrcsetFault : uint8_t {
    None,
    Empty,
    // Two commas with no candidate between them, or a comma at either end.
    EmptyCandidate,
    // A descriptor that is no width ("480w") or density ("2x"): part holds it.
    Descriptor,
    // A candidate's URL breaks a rule of URLs: url says which.
    Url,
    // Width descriptors beside densities (or candidates without one).
    Mixed,
    // Two candidates of the same width or density: part holds it.
    SameWidth,
    SameDensity,
};

struct SrcsetCheck {
    SrcsetFault fault = SrcsetFault::None;
    std::u16string part;
    url_syntax::UrlCheck url;
    // Every candidate gives a width: what a sizes attribute asks for.
    bool widths = false;
    bool ok() const { return fault == SrcsetFault::None; }
};

// A srcset or imagesrcset: image candidates separated by commas, each a
// valid non-empty URL and at most one descriptor.
SrcsetCheck checkSrcset(std::u16string_view text, url_syntax::BaseKind base = url_syntax::BaseKind::Special);

enum class SizesFault : uint8_t {
    None,
    Empty,
    EmptyEntry,
    // The size is no CSS length: part holds it.
    Length,
    Percentage,
    Negative,
    // A media condition that is missing where one must stand, or is no
    // condition (a media type, unbalanced parentheses): part holds it.
    Condition,
    // "auto" elsewhere than as the first entry.
    Auto,
};

struct SizesCheck {
    SizesFault fault = SizesFault::None;
    std::u16string part;
    // The list begins with "auto": its image must load lazily.
    bool startsWithAuto = false;
    bool ok() const { return fault == SizesFault::None; }
};

// A sizes or imagesizes value: a valid source size list.
SizesCheck checkSizes(std::u16string_view text);

// A valid MIME type string ("text/html", "video/webm; codecs=vp9"); with
// parameters false, one without parameters.
bool isMimeType(std::u16string_view text, bool parameters = true);

std::u16string describe(const SrcsetCheck &check);
std::u16string describe(const SizesCheck &check);

}
