#pragma once

#include "backoffice/Company.h"
#include "backoffice/site/Upload.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <variant>

namespace demo {

class Connection;
struct Envelope;
struct HttpRequest;
struct HttpResponse;
struct Service;

// Only Hold and DropAfter let the call take effect.
enum class Mishap {
    Hold, // until release()
    SoapFault,
    ReplyZero,
    Http500,
    DropBefore,
    DropAfter,
    Http403, // as a host answers for a file that it will not serve
};

struct Call
{
    QString operation;
    QStringList arguments; // a list stands in its place, joined by ","
    std::optional<Mishap> mishap;
    bool replyLost = false; // taken, but its reply never left: it met DropAfter, or its caller had gone by then
};

// Stands in for the back office, on loopback and in the caller's event loop.
//
// Where a function takes an operation, it also takes the name of another kind of request: "upload", "description",
// "attachment", "document" or "site". The log of calls and the reply overrides are for SOAP operations only.
class BackOffice : public QObject
{
    Q_OBJECT

public:
    using ReplyFilter = std::function<QString(const QString &operation, const QString &field, const QString &value)>;
    static constexpr int always = -1;

    // The seed's days are counted from now(). Afterwards each call says which day it means.
    explicit BackOffice(const std::function<QDateTime()> &now = [] { return QDateTime::currentDateTime(); });

    bool listen(quint16 port = 0);
    QString errorString() const { return m_server.errorString(); }

    QUrl address() const; // without a trailing slash
    QUrl descriptionAddress() const;
    QUrl accountingAddress() const;
    QString attachmentDomain() const;

    Company &company(const QString &login = "ridgeline") { return m_companies.at(login); }

    // Every call received, also those that were refused or met a mishap.
    QList<Call> calls(const QString &operation = {}) const;
    QStringList operations() const;
    QList<Upload> uploads() const { return m_uploads; } // those that were taken
    QList<QByteArray> requests(const QString &operation) const { return m_requests[operation]; } // their targets
    void forgetCalls();

    // Mishaps strike in the order in which they were asked for; one that lasts for always gives way to the next.
    void misbehave(const QString &operation, Mishap mishap, int times = 1);
    void setDelay(const QString &operation, std::chrono::milliseconds delay); // "" for every request

    // Answers every call so, without taking it. A field that a row does not have is left out of the reply.
    void replyWithText(const QString &operation, const QString &text);
    void replyWithRows(const QString &operation, const QList<Record> &rows);
    // A null result, left out of the reply.
    void replyWithNothing(const QString &operation);
    void setReplyFilter(ReplyFilter filter); // sees every field of every record; text replies pass unchanged

    // Ends the six above. Held calls stay held, and an offline back office stays offline.
    void behave();

    // Takes the held calls, oldest first, and answers those whose caller still waits.
    void release(const QString &operation);
    int held(const QString &operation) const;
    int waitingCallers() const; // of all held calls, those whose caller has not gone

    // While offline every connection is dropped at once. The port stays ours.
    void setOffline(bool offline);

    // No request is being read, delayed or answered. Held ones do not count.
    bool isIdle() const;

private:
    struct Exchange
    {
        QString operation;
        std::function<HttpResponse()> take;
        std::function<HttpResponse()> zero; // the reply "0"; a plain text unless set
        QPointer<Connection> connection;
        qsizetype call = -1; // in the log of calls
    };

    struct PlannedMishap
    {
        Mishap mishap;
        int times;
    };

    void accept();
    void receive(Connection *connection, const HttpRequest &request);
    Exchange route(const HttpRequest &request);
    Exchange routeCall(const Service &service, const HttpRequest &request);
    std::optional<Mishap> nextMishap(const QString &operation);
    void serve(const Exchange &exchange, std::optional<Mishap> mishap);
    void noteLostReply(const Exchange &exchange);
    HttpResponse takeCall(const Service &service, const Envelope &envelope);
    HttpResponse takeUpload(const HttpRequest &request);
    QList<Connection *> connections() const;

    Companies m_companies;
    QTcpServer m_server;
    bool m_offline = false;

    QList<Call> m_calls;
    QList<Upload> m_uploads;
    QHash<QString, QList<QByteArray>> m_requests;

    QHash<QString, QList<PlannedMishap>> m_mishaps;
    QHash<QString, std::chrono::milliseconds> m_delays;
    QHash<QString, Reply> m_overrides;
    ReplyFilter m_replyFilter;
    QHash<QString, QList<Exchange>> m_held;
    int m_delayed = 0;
};

} // namespace demo
