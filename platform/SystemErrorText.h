// The system's message text for an error number (errno), in the C locale's
// words so that the user's locale never changes it.
#pragma once

#include <string>

// False, with the text empty, for a number the system has no message for.
bool systemErrorText(int code, std::u16string &text);
