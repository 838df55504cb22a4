// The colour names an HTML attribute value may give besides the CSS colour
// keywords (engine/model/ColorNames.h): the 16 of HTML 4.01 and the 28 system
// colours of CSS 2.1, any case. Constant data.
#pragma once

#include <string_view>

bool isBasicColorName(std::u16string_view name);
bool isSystemColorName(std::u16string_view name);
