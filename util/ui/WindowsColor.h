// The settings keep colours as Windows colour values, 0x00BBGGRR (red in the
// low byte), which is also what Scintilla's messages take; Qt's widgets take
// QColor. These two are the one place where the byte order is turned round.
#pragma once

#include <QColor>

#include <cstdint>

// The top byte is ignored; the colour is opaque.
QColor colorFromWindowsColor(uint32_t bgr);
// Alpha is dropped.
uint32_t windowsColorFromColor(const QColor &color);
