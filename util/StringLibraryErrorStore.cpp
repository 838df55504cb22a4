#include "util/StringLibraryErrorStore.h"

namespace {

thread_local ErrorStoreW *currentStore = nullptr;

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
