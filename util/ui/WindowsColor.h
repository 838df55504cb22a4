// Colours as the settings and the design keep them, Windows colour values
// 0x00BBGGRR, turned into Qt colours and back.
#pragma once

#include <QColor>

#include <cstdint>

inline QColor colorFromWindows(uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline uint32_t windowsFromColor(const QColor &color)
{
    return uint32_t(color.red()) | (uint32_t(color.green()) << 8) | (uint32_t(color.blue()) << 16);
}
