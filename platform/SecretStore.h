// The seam to the user's protected secret store (the desktop's Secret
// Service): secrets kept under a key, never in a settings file. The store in
// use is process-wide; without an installed one nothing is kept, so removing
// succeeds at once. A program with Qt installs the keychain store
// (platform/qt/KeychainSecretStore.h); tests install a recording one.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

// What a read or write found.
enum class SecretResult {
    Done,
    // Read: no secret under the key.
    NotFound,
    // No store on this desktop: nothing can be kept.
    NoStore,
    Failed,
};

class SecretStore {
public:
    virtual ~SecretStore();
    // Removes the secret under the key; true also when there was none.
    virtual bool remove(const std::u16string &key) = 0;
    virtual SecretResult read(const std::u16string &key, std::u16string &secret);
    virtual SecretResult write(const std::u16string &key, const std::u16string &secret);
};

// Records what was removed; answers the result it was given (true at first).
// Keeps what is written in memory, to be read back.
class RecordingSecretStore : public SecretStore {
public:
    bool remove(const std::u16string &key) override;
    SecretResult read(const std::u16string &key, std::u16string &secret) override;
    SecretResult write(const std::u16string &key, const std::u16string &secret) override;
    void answer(bool ok);
    std::vector<std::u16string> removed() const;
    std::map<std::u16string, std::u16string> secrets() const;

private:
    mutable std::mutex mutex_;
    bool ok_ = true;
    std::vector<std::u16string> removed_;
    std::map<std::u16string, std::u16string> secrets_;
};

SecretStore &secretStore();
// Installs a store (null: none) and answers the previous one; not owned.
SecretStore *installSecretStore(SecretStore *store);
