#include "SecretStore.h"

#include <QLoggingCategory>

#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcSecrets, "tarnwell.secrets")

namespace {

// A job deletes itself when it is done, and QtKeychain runs jobs in the order in which they were started.
void start(QKeychain::Job *job, const QString &key)
{
    job->setKey(key);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [job] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            qCInfo(lcSecrets) << "The keyring is not available:" << job->errorString();
    });
    job->start();
}

} // namespace

Keychain::Keychain(QString service)
    : m_service(std::move(service))
{
}

void Keychain::read(const QString &key, QObject *receiver, Handler handler)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    QObject::connect(job, &QKeychain::Job::finished, receiver, [job, handler = std::move(handler)] {
        handler(job->error() == QKeychain::NoError ? job->textData() : QString());
    });
    start(job, key);
}

void Keychain::write(const QString &key, const QString &secret)
{
    if (secret.isEmpty())
        return start(new QKeychain::DeletePasswordJob(m_service), key);

    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(secret);
    start(job, key);
}
