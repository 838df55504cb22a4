// What a job run calls on the validator's document pass while that is still
// being built elsewhere: a document that could not be checked.
#pragma once

class ValEngineClassW;

int validateEngineDocument(ValEngineClassW &engine);
void restoreEngineConfiguration(ValEngineClassW &engine);
