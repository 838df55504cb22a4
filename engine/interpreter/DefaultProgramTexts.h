// The built-in default programs and recognised DOCTYPE declarations that
// program 256 writes into the configuration being loaded (data in
// DefaultProgramTexts.cpp).
#pragma once

#include <cstddef>

namespace default_programs {

extern const char16_t *const kAlignValueProgram;
extern const char16_t *const kDoctypeProgram;
extern const char16_t *const kXmlDeclarationProgram;
extern const char16_t *const kCommentProgram;
extern const char16_t *const kNestedTagProgram;

constexpr size_t kDoctypeCount = 42;
extern const char16_t *const kDoctypes[kDoctypeCount];

}
