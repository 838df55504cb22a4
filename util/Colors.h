// Colour arithmetic for the interpreter's contrast checks and the CSS
// checker's hsl() colours. Colours are 0xRRGGBB integers.
#pragma once

// (red x 299 + green x 587 + blue x 114) / 1000.
long double ColorBrightness(int colour);
// Sum over the three channels of the larger minus the smaller value.
int ColorDifference(int colour1, int colour2);
// Hue in degrees (any value, taken modulo 360), saturation and lightness from
// 0 to 1 (values outside are clamped).
int HslToRgb(double hue, double saturation, double lightness);
long double HueToChannel(double p, double q, double t);
