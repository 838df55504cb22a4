// Where the string library records the location faults of located strings
// (StrStoreExW): an error store owned elsewhere, pointed at by the job run
// for the result it runs, null when none (reports are then dropped).
//
// The pointer is kept per thread: a run sets it on the thread it runs on, and
// a run on another thread can neither see nor overwrite it. Set it only
// through StringLibraryErrorStoreScope, so that it never outlives the store.
#pragma once

class ErrorStoreW;

ErrorStoreW *stringLibraryErrorStore();

// Points the string library at a store for the scope's lifetime and restores
// the previous pointer when it ends. Scopes nest.
class StringLibraryErrorStoreScope {
public:
    explicit StringLibraryErrorStoreScope(ErrorStoreW *store);
    ~StringLibraryErrorStoreScope();
    StringLibraryErrorStoreScope(const StringLibraryErrorStoreScope &) = delete;
    StringLibraryErrorStoreScope &operator=(const StringLibraryErrorStoreScope &) = delete;

private:
    ErrorStoreW *previous_;
};
