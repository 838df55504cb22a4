#include "util/StringLibraryErrorStore.h"

namespace {

// In a sanitizer build the leak checker guesses the bounds of a TLS block
// that a dlopen'ed library allocates on first use from the block's address
// alone, and misreads one that happens to begin 16 bytes into a page (it
// then crashes at exit). The initial-exec model puts the variable in the
// static TLS block, which it reads as it is.
#if defined(__SANITIZE_ADDRESS__)
thread_local ErrorStoreW *currentStore __attribute__((tls_model("initial-exec"))) = nullptr;
#else
thread_local ErrorStoreW *currentStore = nullptr;
#endif

}

ErrorStoreW *stringLibraryErrorStore()
{
    return currentStore;
}

StringLibraryErrorStoreScope::StringLibraryErrorStoreScope(ErrorStoreW *store) : previous_(currentStore)
{
    currentStore = store;
}

StringLibraryErrorStoreScope::~StringLibraryErrorStoreScope()
{
    currentStore = previous_;
}
