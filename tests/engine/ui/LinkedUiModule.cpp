// This program's dialogs are the linked-in ones.
#include "tests/support/LinkedUiModule.h"
