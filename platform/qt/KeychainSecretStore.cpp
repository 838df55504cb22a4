/*
 * Runs QtKeychain's asynchronous jobs as blocking calls. remove(), read() and write() each build a
 * job on the stack, pass it to wait() and translate the job's error into their own result. The
 * unanswered_ flag is shared by all three and is never reset, so one timeout ends the use of this
 * object.
 */
#include "platform/qt/KeychainSecretStore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

KeychainSecretStore::KeychainSecretStore(QString service) : service_(std::move(service)) {}

bool KeychainSecretStore::wait(QKeychain::Job &job)
{
    // A keychain that did not answer once is not waited for again: the
    // exit removes a list of entries and must not wait for each.
    if (unanswered_)
        return false;
    // The job lives on the caller's stack and must not delete itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    // The job may finish inside start(); a quit() before exec() has no effect, so entering the
    // loop then would wait out the full five seconds.
    if (!finished)
        loop.exec();
    if (!finished)
        unanswered_ = true;
    return finished;
}

bool KeychainSecretStore::remove(const std::u16string &key)
{
    QKeychain::DeletePasswordJob job(service_);
    job.setKey(QString::fromStdU16String(key));
    if (!wait(job))
        return false;
    // The goal is that no entry remains, so a missing entry or a missing keychain counts as
    // success.
    switch (job.error()) {
    case QKeychain::NoError:
    case QKeychain::EntryNotFound:
    case QKeychain::NoBackendAvailable:
        return true;
    default:
        return false;
    }
}

SecretResult KeychainSecretStore::read(const std::u16string &key, std::u16string &secret)
{
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(QString::fromStdU16String(key));
    if (!wait(job))
        return SecretResult::Failed;
    switch (job.error()) {
    // The caller's string is written only here; with any other result it keeps its content.
    case QKeychain::NoError: secret = job.textData().toStdU16String(); return SecretResult::Done;
    case QKeychain::EntryNotFound: return SecretResult::NotFound;
    case QKeychain::NoBackendAvailable: return SecretResult::NoStore;
    default: return SecretResult::Failed;
    }
}

SecretResult KeychainSecretStore::write(const std::u16string &key, const std::u16string &secret)
{
    QKeychain::WritePasswordJob job(service_);
    job.setKey(QString::fromStdU16String(key));
    job.setTextData(QString::fromStdU16String(secret));
    if (!wait(job))
        return SecretResult::Failed;
    switch (job.error()) {
    case QKeychain::NoError: return SecretResult::Done;
    case QKeychain::NoBackendAvailable: return SecretResult::NoStore;
    default: return SecretResult::Failed;
    }
}
