// The seam to the user's protected secret store (the desktop's Secret
// Service): secrets kept under a key, never in a settings file. The store in
// use is process-wide; without an installed one nothing is kept, so removing
// succeeds at once. A program with Qt installs the keychain store
// (platform/qt/KeychainSecretStore.h); tests install a recording one.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class SecretStore {
public:
    virtual ~SecretStore();
    // Removes the secret under the key; true also when there was none.
    virtual bool remove(const std::u16string &key) = 0;
};

// Records what was removed; answers the result it was given (true at first).
class RecordingSecretStore : public SecretStore {
public:
    bool remove(const std::u16string &key) override;
    void answer(bool ok);
    std::vector<std::u16string> removed() const;

private:
    mutable std::mutex mutex_;
    bool ok_ = true;
    std::vector<std::u16string> removed_;
};

SecretStore &secretStore();
// Installs a store (null: none) and answers the previous one; not owned.
SecretStore *installSecretStore(SecretStore *store);
