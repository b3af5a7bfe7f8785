#pragma once

#include <QString>

#include <functional>

class QObject;

// The device's protected store. Where there is none, nothing is kept: a secret is never stored in plain form.
class SecretStore
{
public:
    using Handler = std::function<void(const QString &secret)>;

    virtual ~SecretStore() = default;

    // Answers later, with the empty text when the store holds nothing under the key.
    virtual void read(const QString &key, QObject *receiver, Handler handler) = 0;
    // The empty text removes the secret.
    virtual void write(const QString &key, const QString &secret) = 0;
};

class Keychain final : public SecretStore
{
public:
    explicit Keychain(QString service);

    void read(const QString &key, QObject *receiver, Handler handler) override;
    void write(const QString &key, const QString &secret) override;

private:
    QString m_service;
};
