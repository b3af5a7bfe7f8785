#pragma once

#include "GlobalPermissions.h"
#include "platform/KeyValueStore.h"

#include <functional>

class SecretStore;
class Session;

struct Credentials
{
    QString userName;
    QString password;
    QString company;
};

// The part of the session that survives a restart. Whatever is loaded from the service and must also hold offline goes
// through here, into the session and under its key at once.
class PersistedKeys
{
public:
    PersistedKeys(const QString &fileName, SecretStore &secrets, Session &session);

    // At the start. True when a remembered session was restored and is complete enough to work with.
    bool restoreSession();
    // At a sign-in: empties the keys of the last user, then keeps the keyboard type.
    void clearSession();
    void saveUser();

    bool isRemembered() const;
    // The password is empty where no keyring holds it.
    void readCredentials(QObject *receiver, std::function<void(const Credentials &)> handler) const;
    void remember(const Credentials &credentials);
    void dropCredentials();
    void forgetMe();

    void markMessageShown();

    // Each takes the service's reply.
    void setRights(const rights::Group &group, const Rows &permissions);
    void setAccountingSystem(const Rows &preferences);
    void setReportContext(const Row &context);
    void restoreReportContext();

    // "wifi" or "wifi,network"
    QString connectionDataType() const;
    void setConnectionDataType(const QString &type);

    const KeyValueStore &keys() const { return m_keys; }

private:
    void restore(const QString &key, QString &field) const;
    void store(const QString &key, QString &field, const QString &value);
    void writeCredentials(const QString &remembered, const Credentials &credentials);

    KeyValueStore m_keys;
    SecretStore &m_secrets;
    Session &m_session;
};
