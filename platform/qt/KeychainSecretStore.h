// KeychainSecretStore: the secret store over the desktop's Secret Service
// through QtKeychain, all entries under one service name. Each call waits
// for the keychain's answer in a local event loop, at most a few seconds: a
// desktop without a keyring answers that it has none, which counts as
// nothing stored; after a keychain that did not answer in time, every
// further call fails at once.
#pragma once

#include "platform/SecretStore.h"

#include <QString>

namespace QKeychain {
class Job;
}

class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service);
    bool remove(const std::u16string &key) override;
    SecretResult read(const std::u16string &key, std::u16string &secret) override;
    SecretResult write(const std::u16string &key, const std::u16string &secret) override;

private:
    // Runs the job and waits for its answer; false when none came in time.
    bool wait(QKeychain::Job &job);

    QString service_;
    bool unanswered_ = false;
};
