/*
 * Answers 1 for any engine without touching it, and restores nothing.
 */
#include "engine/api/JobRunStandIns.h"

int validateEngineDocument(ValEngineClassW &)
{
    return 1;
}

void restoreEngineConfiguration(ValEngineClassW &) {}
