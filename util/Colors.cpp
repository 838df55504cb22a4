/*
 * Computes brightness and difference figures for packed colours and converts hue, saturation and
 * lightness to a packed colour. HslToRgb brings its inputs into range, then asks HueToChannel for
 * each channel at hues a third of a turn apart.
 */
#include "util/Colors.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

int channel(int colour, int shift)
{
    return (colour >> shift) & 0xFF;
}

double clampUnit(double v)
{
    // Written as a negated test so that NaN also becomes 0.
    if (!(v > 0))
        return 0;
    return v < 1 ? v : 1;
}

int channelByte(long double v)
{
    long double scaled = v * 255;
    if (!(scaled > 0))
        return 0;
    // The cast truncates: 0.5 scales to 127.5 and becomes 127.
    return scaled < 255 ? int(scaled) : 255;
}

}

long double ColorBrightness(int colour)
{
    return (channel(colour, 16) * 299 + channel(colour, 8) * 587 + channel(colour, 0) * 114) / 1000.0L;
}

int ColorDifference(int colour1, int colour2)
{
    int sum = 0;
    for (int shift : {16, 8, 0})
        sum += std::abs(channel(colour1, shift) - channel(colour2, shift));
    return sum;
}

// t is a fraction of a full turn and is wrapped once, so it must lie between -1 and 2. The result
// climbs from p to q, stays at q, falls back and rests at p.
long double HueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (2.0 / 3.0 - t) * 6;
    return p;
}

int HslToRgb(double hue, double saturation, double lightness)
{
    // Any hue is brought into [0, 360): a negative hue would put the blue
    // channel below zero, and a huge one would never be reduced by steps.
    if (!std::isfinite(hue))
        hue = 0;
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360;
    // Adding 360 to a tiny negative remainder can round to exactly 360.
    if (hue >= 360)
        hue = 0;
    double s = clampUnit(saturation), l = clampUnit(lightness);
    // Hue 0, saturation 1 and lightness 0.5 give q = 1 and p = 0; red is taken at 1/3 and gets q,
    // green and blue get p, so the answer is 0xFF0000.
    double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    double h = hue / 360;
    int red = channelByte(HueToChannel(p, q, h + 1.0 / 3.0));
    int green = channelByte(HueToChannel(p, q, h));
    int blue = channelByte(HueToChannel(p, q, h - 1.0 / 3.0));
    return red << 16 | green << 8 | blue;
}
