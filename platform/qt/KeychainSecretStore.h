// KeychainSecretStore: the secret store over the desktop's Secret Service
// through QtKeychain, all entries under one service name. Each call waits
// for the keychain's answer in a local event loop, at most a few seconds: a
// desktop without a keyring answers that it has none, which counts as
// nothing stored; after a keychain that did not answer in time, every
// further call fails at once.
#pragma once

#include "platform/SecretStore.h"

#include <QString>

class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service);
    bool remove(const std::u16string &key) override;

private:
    QString service_;
    bool unanswered_ = false;
};
