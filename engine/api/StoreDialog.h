// The task dialogs of the configuration store (questions, results and
// errors of loading and cleaning), shown through the dialog service.
#pragma once

#include <cstdint>
#include <string>

// A task dialog with a message-box style (buttons and icon) and a main
// instruction; answers the pressed button's identifier.
int showStoreTaskDialog(intptr_t parent, const std::u16string &text, const char16_t *title, unsigned style,
                        const char16_t *instruction);
