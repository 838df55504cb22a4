/*
 * Shifts bytes both ways: 0x00FF8000 is red 0, green 128, blue 255.
 */
#include "util/ui/WindowsColor.h"

QColor colorFromWindowsColor(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

uint32_t windowsColorFromColor(const QColor &color)
{
    // An HSV colour is converted once, not per channel.
    QColor rgb = color.toRgb();
    return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}
