#include "platform/qt/KeychainSecretStore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

KeychainSecretStore::KeychainSecretStore(QString service) : service_(std::move(service)) {}

bool KeychainSecretStore::remove(const std::u16string &key)
{
    // A keychain that did not answer once is not waited for again: the
    // exit removes a list of entries and must not wait for each.
    if (unanswered_)
        return false;
    QKeychain::DeletePasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(QString::fromStdU16String(key));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    if (!finished) {
        unanswered_ = true;
        return false;
    }
    switch (job.error()) {
    case QKeychain::NoError:
    case QKeychain::EntryNotFound:
    case QKeychain::NoBackendAvailable:
        return true;
    default:
        return false;
    }
}
