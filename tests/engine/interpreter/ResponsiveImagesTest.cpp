/*
 * Checks the validators for srcset values, sizes lists and MIME types against tables of accepted
 * and rejected input. A srcset or sizes check returns a structure whose fault field names the
 * problem, or None, next to extra findings such as widths and startsWithAuto. The MIME type check
 * answers with a plain bool. The cases are independent of each other and share no state, so rows
 * can be added in any order.
 */
#include "engine/interpreter/ResponsiveImages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using responsive_images::SizesFault;
using responsive_images::SrcsetFault;

// Narrows each UTF-16 unit to one char, which is right for ASCII only. That is enough here because
// the text serves just to name the failing row.
std::string u8(std::u16string_view s)
{
    return std::string(s.begin(), s.end());
}

TEST(ResponsiveImages, SrcsetCandidatesAndTheirDescriptors)
{
    // A candidate without a descriptor counts as 1x: "a.png, b.png 1x" is therefore SameDensity,
    // and "a.png 480w, b.png" is Mixed. Densities compare by value, so 2x equals 2.0x. White space
    // ends the URL, which makes the b.png of "a b.png 2x" a bad descriptor.
    const struct {
        const char16_t *srcset;
        SrcsetFault fault;
        // True only for a faultless list of width descriptors; rows with a fault expect false even
        // where w descriptors were read, as in the SameWidth row.
        bool widths;
    } cases[] = {
        {u"a.png", SrcsetFault::None, false},
        {u"a.png 1x, b.png 2x", SrcsetFault::None, false},
        {u"a.png, b.png 1.5x", SrcsetFault::None, false},
        {u"  small.jpg   480w ,\n large.jpg 1080w  ", SrcsetFault::None, true},
        {u"a.png,b.png 2x", SrcsetFault::None, false},
        {u"data:image/png;base64,iVBO 2x", SrcsetFault::None, false},
        {u"", SrcsetFault::Empty, false},
        {u"   ", SrcsetFault::Empty, false},
        {u", a.png", SrcsetFault::EmptyCandidate, false},
        {u"a.png 1x,", SrcsetFault::EmptyCandidate, false},
        {u"a.png,, b.png 2x", SrcsetFault::EmptyCandidate, false},
        {u"a.png 1x, , b.png 2x", SrcsetFault::EmptyCandidate, false},
        {u"a.png 2q", SrcsetFault::Descriptor, false},
        {u"a.png 0x", SrcsetFault::Descriptor, false},
        {u"a.png 0w", SrcsetFault::Descriptor, false},
        {u"a.png 1.5w", SrcsetFault::Descriptor, false},
        {u"a.png 480", SrcsetFault::Descriptor, false},
        {u"a.png 1x 2x", SrcsetFault::Descriptor, false},
        {u"a.png +2x", SrcsetFault::Descriptor, false},
        {u"a b.png 2x", SrcsetFault::Descriptor, false},
        {u"a^b.png 2x", SrcsetFault::Url, false},
        {u"a.png 480w, b.png 2x", SrcsetFault::Mixed, false},
        {u"a.png 480w, b.png", SrcsetFault::Mixed, false},
        {u"a.png 480w, b.png 480w", SrcsetFault::SameWidth, false},
        {u"a.png, b.png 1x", SrcsetFault::SameDensity, false},
        {u"a.png 2x, b.png 2.0x", SrcsetFault::SameDensity, false},
    };
    for (const auto &c : cases) {
        const responsive_images::SrcsetCheck check = responsive_images::checkSrcset(c.srcset);
        // The enums are compared as int so that a failure prints readable numbers.
        EXPECT_EQ(int(check.fault), int(c.fault)) << u8(c.srcset);
        EXPECT_EQ(check.widths, c.widths) << u8(c.srcset);
        // describe must return text exactly when there is a fault.
        EXPECT_EQ(responsive_images::describe(check).empty(), c.fault == SrcsetFault::None) << u8(c.srcset);
    }
}

TEST(ResponsiveImages, SourceSizeLists)
{
    // Entries before the last need a condition and the last must have none, so both "480px, 800px"
    // and a lone "(max-width: 600px) 480px" are Condition faults. Zero may stand without a unit
    // while 100 may not, and auto is accepted only as the first entry.
    const struct {
        const char16_t *sizes;
        SizesFault fault;
    } cases[] = {
        {u"100vw", SizesFault::None},
        {u"(max-width: 600px) 480px, 800px", SizesFault::None},
        {u"(min-width: 40em) and (orientation: landscape) 50vw, not (hover) 30em, 100vw", SizesFault::None},
        {u"(max-width: 30em) calc(100vw - 2em), min(50vw, 40em)", SizesFault::None},
        {u"auto", SizesFault::None},
        {u"auto, (max-width: 30em) 100vw, 50vw", SizesFault::None},
        {u"0", SizesFault::None},
        {u"2.5rem", SizesFault::None},
        {u"", SizesFault::Empty},
        {u"100vw,", SizesFault::EmptyEntry},
        {u"50%", SizesFault::Percentage},
        {u"-100px", SizesFault::Negative},
        {u"100", SizesFault::Length},
        {u"100foo", SizesFault::Length},
        {u"(max-width: 600px) 480px", SizesFault::Condition},
        {u"480px, 800px", SizesFault::Condition},
        {u"screen and (max-width: 600px) 480px, 800px", SizesFault::Condition},
        {u"(max-width: 600px 480px, 800px", SizesFault::Condition},
        {u"100vw, auto", SizesFault::Auto},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int(responsive_images::checkSizes(c.sizes).fault), int(c.fault)) << u8(c.sizes);
    EXPECT_TRUE(responsive_images::checkSizes(u"AUTO, 100vw").startsWithAuto);
    EXPECT_FALSE(responsive_images::checkSizes(u"100vw").startsWithAuto);
}

TEST(ResponsiveImages, MimeTypes)
{
    using responsive_images::isMimeType;
    EXPECT_TRUE(isMimeType(u"text/html"));
    EXPECT_TRUE(isMimeType(u"image/svg+xml"));
    EXPECT_TRUE(isMimeType(u"video/webm; codecs=vp9"));
    // Inside quotes a parameter value may hold a comma and a space; the last check below shows
    // that the quote must be closed.
    EXPECT_TRUE(isMimeType(u"video/mp4;codecs=\"avc1.42E01E, mp4a.40.2\""));
    // Passing false as the second argument forbids parameters, so a type accepted above is now
    // refused.
    EXPECT_FALSE(isMimeType(u"video/webm; codecs=vp9", false));
    EXPECT_FALSE(isMimeType(u"text"));
    EXPECT_FALSE(isMimeType(u"text/"));
    EXPECT_FALSE(isMimeType(u"/html"));
    EXPECT_FALSE(isMimeType(u"text/html;"));
    EXPECT_FALSE(isMimeType(u"text/html; charset"));
    EXPECT_FALSE(isMimeType(u"te xt/html"));
    // Surrounding white space is not trimmed; the caller has to do that first.
    EXPECT_FALSE(isMimeType(u" text/html"));
    EXPECT_FALSE(isMimeType(u"text/html; charset=\"utf-8"));
}

}
