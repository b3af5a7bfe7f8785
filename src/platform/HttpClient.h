#pragma once

#include <QNetworkRequest>
#include <QObject>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

struct HttpReply
{
    int status = 0; // 0 when no complete answer came.
    QByteArray body;
    QString error;
    // The whole request went out: a server may have acted on it, whether or not its answer came back.
    bool sentWhole = false;

    bool succeeded() const { return status >= 200 && status < 300; }
};

// HTTP with two guarantees: a POST goes out at most once, and every request ends in exactly one call of its handler,
// unless the receiver is gone by then.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const HttpReply &)>;

    void setIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }

    // A transfer timeout set on the request takes the place of the idle timeout.
    void get(const QNetworkRequest &request, QObject *receiver, Handler handler);
    void post(const QNetworkRequest &request, const QByteArray &body, QObject *receiver, Handler handler);

    int outstanding() const { return m_outstanding; }

private:
    QNetworkAccessManager &manager();
    QNetworkRequest prepared(QNetworkRequest request) const;
    void watch(QNetworkReply *reply, QObject *receiver, Handler handler);

    QNetworkAccessManager *m_manager = nullptr;
    std::chrono::milliseconds m_idleTimeout{30000};
    int m_outstanding = 0;
};
