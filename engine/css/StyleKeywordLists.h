// Named keyword lists of the CSS value checks. Constant data.
#pragma once

#include <cstddef>

// The CSS2 system colour names (deprecated in CSS3).
extern const char16_t *const systemColorKeywords[];
extern const size_t kSystemColorKeywordCount;
