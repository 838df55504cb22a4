// The run of one job once the library holds its handles (ZELRunJob): its
// configuration made current, its document loaded, a text tool or the
// validator run on it, and its outputs written. The job run reaches the
// library through the host it is given.
#pragma once

class ArgsClass;
class JobRunHost;

// The run on an argument block whose configuration, job and result are
// held: answers resultHandle, or a negative code when the run failed (the
// job's error store says why).
int runJobWithArguments(ArgsClass &args, int resultHandle, JobRunHost &host);
