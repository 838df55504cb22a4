/*
 * Keeps one process-wide pointer to the store in use and answers with a stateless fallback while
 * that pointer is null, so callers of secretStore() need no null check. The base read and write
 * answer NoStore, which leaves remove as the one method a subclass must supply. The recording
 * store does its work under its own mutex and hands out copies.
 */
#include "platform/SecretStore.h"

#include <atomic>

namespace {

class NoSecretStore : public SecretStore {
public:
    bool remove(const std::u16string &) override { return true; }
};

std::atomic<SecretStore *> installed{nullptr};

}

SecretStore::~SecretStore() = default;

SecretResult SecretStore::read(const std::u16string &, std::u16string &)
{
    return SecretResult::NoStore;
}

SecretResult SecretStore::write(const std::u16string &, const std::u16string &)
{
    return SecretResult::NoStore;
}

bool RecordingSecretStore::remove(const std::u16string &key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The key is recorded before the answer is looked at, so refused and repeated removals are
    // listed too.
    removed_.push_back(key);
    if (ok_)
        secrets_.erase(key);
    return ok_;
}

SecretResult RecordingSecretStore::read(const std::u16string &key, std::u16string &secret)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = secrets_.find(key);
    // A miss leaves the caller's string untouched, and answer(false) does not affect reads.
    if (found == secrets_.end())
        return SecretResult::NotFound;
    secret = found->second;
    return SecretResult::Done;
}

SecretResult RecordingSecretStore::write(const std::u16string &key, const std::u16string &secret)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ok_)
        return SecretResult::Failed;
    secrets_[key] = secret;
    return SecretResult::Done;
}

std::map<std::u16string, std::u16string> RecordingSecretStore::secrets() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return secrets_;
}

void RecordingSecretStore::answer(bool ok)
{
    std::lock_guard<std::mutex> lock(mutex_);
    ok_ = ok;
}

std::vector<std::u16string> RecordingSecretStore::removed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return removed_;
}

SecretStore &secretStore()
{
    static NoSecretStore none;
    SecretStore *store = installed.load();
    return store ? *store : none;
}

SecretStore *installSecretStore(SecretStore *store)
{
    // Swapping in one atomic step returns exactly the pointer that was replaced, so a caller can
    // put it back later.
    return installed.exchange(store);
}
