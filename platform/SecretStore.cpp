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

bool RecordingSecretStore::remove(const std::u16string &key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    removed_.push_back(key);
    return ok_;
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
    return installed.exchange(store);
}
