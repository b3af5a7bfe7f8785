#pragma once

#include "store/Scope.h"

#include <QObject>

#include <chrono>

class Clock;
class HttpClient;
class LocalXMLOperations;
class ServTarnwell;
class Session;
class Status;

// What the pieces of the synchronisation work with, and the signals through which they speak to whatever shows them.
class SyncEnvironment : public QObject
{
    Q_OBJECT

public:
    static constexpr int mostRetries = 3;

    SyncEnvironment(Session &session, Clock &clock, LocalXMLOperations &store, ServTarnwell &service, HttpClient &http);

    // Nothing is sent while offline, nor for a user who has signed out since.
    bool maySend(const Scope &scope) const;
    bool isSignedIn(const Scope &scope) const;
    // Tells the user of a failed write. True when there was none.
    bool succeeded(const Status &status);
    // The same for the work of the scope's user, or for a message about it: a reply for a user who has signed out
    // since shows the one signed in now nothing.
    bool succeeded(const Status &status, const Scope &whose);
    void tell(const Scope &whose, const QString &text, std::chrono::milliseconds duration);

    Session &session;
    Clock &clock;
    LocalXMLOperations &store;
    ServTarnwell &service;
    HttpClient &http;

signals:
    void busy(bool busy);
    void message(const QString &text, std::chrono::milliseconds duration);
    // A write of the device failed. The several lists of one refresh can each meet the same full disk.
    void unsaved(const QString &text, std::chrono::milliseconds duration);
    // A send failed in a way that asks for the screen's data to be loaded again.
    void refreshWanted();
};
