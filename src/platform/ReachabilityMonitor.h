#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class Clock;
class HttpClient;

// Watches one address for as long as it lives: reports the first check, and after that every change.
class ReachabilityMonitor : public QObject
{
    Q_OBJECT

public:
    ReachabilityMonitor(HttpClient &http, Clock &clock, QUrl address);

    // One check. An address is reachable when it answers with a success status within five seconds.
    static void check(HttpClient &http, const QUrl &address, QObject *receiver, std::function<void(bool)> report);

signals:
    void reported(bool reachable);

private:
    void poll();

    HttpClient &m_http;
    Clock &m_clock;
    QUrl m_address;
    std::optional<bool> m_reachable;
};
