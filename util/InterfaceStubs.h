// Answers for interface values this build keeps only for compatibility.
#pragma once

// The answer of the reserved global integer 16011: always 0.
inline int AlwaysFalse()
{
    return 0;
}
