/*
 * Checks the colour arithmetic on packed 0xRRGGBB values, from brightness and difference up to the
 * conversion from hue, saturation and lightness. Exact results are compared where channels are
 * whole numbers, and a small tolerance is used where fractions are summed.
 */
#include "util/Colors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(Colors, BrightnessAndDifferenceWeighTheChannels)
{
    EXPECT_EQ(ColorBrightness(0xFFFFFF), 255.0L);
    EXPECT_EQ(ColorBrightness(0x000000), 0.0L);
    // The channels are 16, 32 and 48: 0.299 * 16 + 0.587 * 32 + 0.114 * 48 = 29.04.
    EXPECT_NEAR(double(ColorBrightness(0x102030)), 29.04, 1e-9);
    EXPECT_EQ(ColorDifference(0xFFFFFF, 0x000000), 765);
    EXPECT_EQ(ColorDifference(0x102030, 0x201000), 16 + 16 + 48);
    EXPECT_EQ(ColorDifference(0x102030, 0x102030), 0);
}

// Channels are truncated, not rounded: hue 60 lands just below full green.
TEST(Colors, HslGivesPackedRgb)
{
    // Hues wrap, so 480 equals 120 and -300 equals 60. Lightness 2 gives white and saturation -1
    // gives grey, as if each were held to its range. Half of 255 is 127.5, truncated to 0x7F.
    struct { double h, s, l; int rgb; } cases[] = {
        {0, 1, 0.5, 0xFF0000},   {120, 1, 0.5, 0x00FF00}, {240, 1, 0.5, 0x0000FF}, {60, 1, 0.5, 0xFEFF00},
        {480, 1, 0.5, 0x00FF00}, {0, 0, 1, 0xFFFFFF},     {200, 0.7, 0, 0x000000},  {0, 0, 0.5, 0x7F7F7F},
        {-300, 1, 0.5, 0xFEFF00}, {-120, 1, 0.5, 0x0000FF}, {0, 1, 2, 0xFFFFFF},   {0, -1, 0.5, 0x7F7F7F},
    };
    for (auto c : cases)
        EXPECT_EQ(HslToRgb(c.h, c.s, c.l), c.rgb) << c.h << " " << c.s << " " << c.l;
}

TEST(Colors, AnyHueGivesTheColourOfItsAngle)
{
    for (int hue = -1080; hue <= 1080; hue += 7) {
        // The remainder of a negative number is negative in C++, so 360 is added before the second
        // one: -1073 gives -353, then 7.
        int angle = ((hue % 360) + 360) % 360;
        for (double l : {0.25, 0.5, 0.75}) {
            int rgb = HslToRgb(hue, 0.8, l);
            ASSERT_GE(rgb, 0) << hue;
            ASSERT_LE(rgb, 0xFFFFFF) << hue;
            ASSERT_EQ(rgb, HslToRgb(angle, 0.8, l)) << hue;
        }
    }
    // These hues have no useful angle, so only the range of the result is checked.
    for (double hue : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        int rgb = HslToRgb(hue, 1, 0.5);
        EXPECT_GE(rgb, 0);
        EXPECT_LE(rgb, 0xFFFFFF);
    }
}

TEST(Colors, HueToChannelWrapsAndInterpolates)
{
    EXPECT_NEAR(double(HueToChannel(0.2, 0.8, 0.1)), 0.2 + 0.6 * 0.6, 1e-12);
    EXPECT_NEAR(double(HueToChannel(0.2, 0.8, 1.1)), 0.2 + 0.6 * 0.6, 1e-12);
    // -0.7 wraps to 0.3, on the plateau where the channel equals the second argument.
    EXPECT_NEAR(double(HueToChannel(0.2, 0.8, -0.7)), 0.8, 1e-12);
    EXPECT_NEAR(double(HueToChannel(0.2, 0.8, 0.5)), 0.2 + 0.6 * (2.0 / 3.0 - 0.5) * 6, 1e-12);
    EXPECT_NEAR(double(HueToChannel(0.2, 0.8, 0.9)), 0.2, 1e-12);
}
