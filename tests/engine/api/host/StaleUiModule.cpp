// A dialog module as one of another build answers the library: no interface.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) void *zel_ui_module_open(int, uint64_t, void *)
{
    return nullptr;
}
