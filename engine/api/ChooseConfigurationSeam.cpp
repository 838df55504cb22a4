#include "engine/api/ChooseConfiguration.h"

// The chooser arrives with the job output files; until then every choice
// ends as cancelled, so nothing is loaded or changed.
int ChooseAndLoadConfiguration(intptr_t, int, int)
{
    return 1;
}
