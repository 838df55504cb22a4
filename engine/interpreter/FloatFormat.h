// toStringF's formatting of one floating-point number with a conversion
// format written by a configuration program ("%", flags "-+ 0#", width,
// ".precision", one of f F e E g G; "%%" is a percent sign). The format is
// outside input: it is interpreted here and never handed to a printf-style
// function. A format with no or more than one conversion, or with another
// conversion, is answered as its plain text. The answer is at most the
// format's length plus 1024 characters.
#pragma once

#include <cstddef>
#include <string>

std::u16string formatOneFloat(const char16_t *format, size_t length, double value);
