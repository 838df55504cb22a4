// The scheduling priority of the running process, standing in for
// SetPriorityClass on the current process: idle, normal and high become the
// nice values 19, 0 and -5 of every thread of the process. Raising the
// priority needs a privilege most users lack; the change then fails.
#pragma once

enum class ProcessPriority { Idle, Normal, High };

// True when the calling thread got the new priority (the process's other
// threads are changed as far as they can be).
bool setProcessPriority(ProcessPriority priority);
