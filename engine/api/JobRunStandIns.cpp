#include "engine/api/JobRunStandIns.h"

int RunToolJob(ArgsClass *)
{
    return -3;
}

int WriteJobOutputFile(ArgsClass *, int)
{
    return -1;
}

int ReportJobCompletion(ArgsClass *, int)
{
    return 0;
}

int validateEngineDocument(ValEngineClassW &)
{
    return 1;
}

void restoreEngineConfiguration(ValEngineClassW &) {}
