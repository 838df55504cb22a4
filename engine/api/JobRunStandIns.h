// What a job run calls on the text jobs, the job's output files and the
// validator's document pass while those are still being built elsewhere:
// each answers as a job that could not run.
#pragma once

class ArgsClass;
class ValEngineClassW;

int RunToolJob(ArgsClass *args);
int WriteJobOutputFile(ArgsClass *args, int mode);
int ReportJobCompletion(ArgsClass *args, int flags);
int validateEngineDocument(ValEngineClassW &engine);
void restoreEngineConfiguration(ValEngineClassW &engine);
