#include "backoffice/BackOffice.h"

#include "backoffice/http/Connection.h"
#include "backoffice/operations/Operations.h"
#include "backoffice/seed/Seed.h"
#include "backoffice/site/Pages.h"
#include "backoffice/soap/Description.h"
#include "backoffice/soap/Envelope.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

namespace demo {
namespace {

Q_LOGGING_CATEGORY(lcBackOffice, "tarnwell.backoffice", QtInfoMsg)

Reply carryOut(const Operation &operation, const Request &request)
{
    Reply reply = operation.handler(request);
    if (auto *rows = std::get_if<Table>(&reply)) {
        for (Record &row : *rows)
            row = pick(row, operation.result->fields);
    }
    return reply;
}

void applyFilter(const BackOffice::ReplyFilter &filter, const QString &operation, Table &rows)
{
    for (Record &row : rows) {
        for (auto field = row.begin(); field != row.end(); ++field)
            *field = filter(operation, field.key(), *field);
    }
}

} // namespace

BackOffice::BackOffice(const std::function<QDateTime()> &now)
    : m_companies(seedCompanies(now().date()))
{
    connect(&m_server, &QTcpServer::newConnection, this, &BackOffice::accept);
}

bool BackOffice::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

QUrl BackOffice::address() const
{
    return QUrl(QString("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

QUrl BackOffice::descriptionAddress() const
{
    return address().resolved(QUrl(fieldService().path + "?WSDL"));
}

QUrl BackOffice::accountingAddress() const
{
    return address().resolved(QUrl(accountingService().path + "?WSDL"));
}

QString BackOffice::attachmentDomain() const
{
    return QString("localhost:%1").arg(m_server.serverPort());
}

QList<Call> BackOffice::calls(const QString &operation) const
{
    QList<Call> calls = m_calls;
    calls.removeIf([&](const Call &call) { return !operation.isEmpty() && call.operation != operation; });
    return calls;
}

QStringList BackOffice::operations() const
{
    QStringList names;
    std::ranges::transform(m_calls, std::back_inserter(names), &Call::operation);
    return names;
}

void BackOffice::forgetCalls()
{
    m_calls.clear();
    m_uploads.clear();
    m_requests.clear();
}

void BackOffice::misbehave(const QString &operation, Mishap mishap, int times)
{
    QList<PlannedMishap> &plan = m_mishaps[operation];
    plan.removeIf([](const PlannedMishap &planned) { return planned.times == always; });
    if (times != 0)
        plan.append({mishap, times});
}

void BackOffice::setDelay(const QString &operation, std::chrono::milliseconds delay)
{
    m_delays.insert(operation, delay);
}

void BackOffice::replyWithText(const QString &operation, const QString &text)
{
    m_overrides.insert(operation, text);
}

void BackOffice::replyWithRows(const QString &operation, const QList<Record> &rows)
{
    m_overrides.insert(operation, rows);
}

void BackOffice::replyWithNothing(const QString &operation)
{
    m_overrides.insert(operation, NoResult{});
}

void BackOffice::setReplyFilter(ReplyFilter filter)
{
    m_replyFilter = std::move(filter);
}

void BackOffice::behave()
{
    m_mishaps.clear();
    m_delays.clear();
    m_overrides.clear();
    m_replyFilter = nullptr;
}

void BackOffice::release(const QString &operation)
{
    for (const Exchange &exchange : m_held.take(operation))
        serve(exchange, std::nullopt);
}

int BackOffice::waitingCallers() const
{
    int waiting = 0;
    for (const QList<Exchange> &exchanges : m_held)
        waiting +=
            int(std::ranges::count_if(exchanges, [](const Exchange &held) { return !held.connection.isNull(); }));
    return waiting;
}

int BackOffice::held(const QString &operation) const
{
    return int(m_held[operation].size());
}

void BackOffice::setOffline(bool offline)
{
    m_offline = offline;
    if (offline)
        std::ranges::for_each(connections(), &Connection::drop);
}

bool BackOffice::isIdle() const
{
    return m_delayed == 0 && std::ranges::none_of(connections(), &Connection::isTransferring);
}

QList<Connection *> BackOffice::connections() const
{
    return m_server.findChildren<Connection *>(Qt::FindDirectChildrenOnly);
}

void BackOffice::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new Connection(socket, &m_server);
        connect(connection, &Connection::requested, this,
                [this, connection](const HttpRequest &request) { receive(connection, request); });
        if (m_offline)
            connection->drop();
    }
}

void BackOffice::receive(Connection *connection, const HttpRequest &request)
{
    const qsizetype logged = m_calls.size();
    Exchange exchange = route(request);
    exchange.connection = connection;
    if (m_calls.size() > logged)
        exchange.call = logged;
    m_requests[exchange.operation].append(request.target);
    qCDebug(lcBackOffice) << "Received" << exchange.operation;

    const std::optional<Mishap> mishap = nextMishap(exchange.operation);
    if (exchange.call >= 0)
        m_calls[exchange.call].mishap = mishap;
    const std::chrono::milliseconds delay = m_delays.value(exchange.operation, m_delays.value({}));
    if (delay.count() == 0)
        return serve(exchange, mishap);

    ++m_delayed;
    QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, exchange, mishap] {
        --m_delayed;
        serve(exchange, mishap);
    });
}

BackOffice::Exchange BackOffice::route(const HttpRequest &request)
{
    if (isUpload(request))
        return {"upload", [this, request] { return takeUpload(request); }};

    const QString path = request.path();
    for (const Service *service : {&fieldService(), &accountingService()}) {
        if (path == service->path && request.method == "POST")
            return routeCall(*service, request);
        if (path == service->path && request.query().toUpper() == "WSDL") {
            return {"description", [this, service] {
                        return HttpResponse{.contentType = "text/xml; charset=utf-8",
                                            .body = describe(*service, address())};
                    }};
        }
    }

    if (path.startsWith("/Uploads/"))
        return {"attachment", [this, request] { return attachment(m_companies, request); }};
    if (path.startsWith("/VQ/"))
        return {"document", [this, request] { return document(m_companies, request); }};
    return {"site", [path] { return path == "/" ? homePage() : HttpResponse::error(404); }};
}

BackOffice::Exchange BackOffice::routeCall(const Service &service, const HttpRequest &request)
{
    const Envelope envelope = readEnvelope(service, request);
    m_calls.append({envelope.operationName, envelope.arguments});

    if (envelope.refusal) {
        qCInfo(lcBackOffice) << "Refused" << envelope.operationName << envelope.refusal->text;
        return {envelope.operationName, [fault = *envelope.refusal] { return faultResponse(fault); }};
    }
    return {envelope.operationName, [this, &service, envelope] { return takeCall(service, envelope); },
            [&service, operation = envelope.operation] { return replyResponse(service, *operation, "0"); }};
}

std::optional<Mishap> BackOffice::nextMishap(const QString &operation)
{
    QList<PlannedMishap> &plan = m_mishaps[operation];
    if (plan.isEmpty())
        return std::nullopt;

    PlannedMishap &next = plan.first();
    return next.times != always && --next.times == 0 ? plan.takeFirst().mishap : next.mishap;
}

void BackOffice::serve(const Exchange &exchange, std::optional<Mishap> mishap)
{
    const auto respond = [&](const HttpResponse &response) {
        if (exchange.connection)
            exchange.connection->respond(response);
    };
    if (!mishap) {
        const HttpResponse reply = exchange.take();
        if (!exchange.connection)
            noteLostReply(exchange);
        return respond(reply);
    }

    switch (*mishap) {
    case Mishap::Hold:
        return m_held[exchange.operation].append(exchange);
    case Mishap::SoapFault:
        return respond(faultResponse({"Server was unable to process request.", "Server"}));
    case Mishap::ReplyZero:
        return respond(exchange.zero ? exchange.zero() : HttpResponse{.body = "0"});
    case Mishap::Http500:
        return respond(HttpResponse::error(500));
    case Mishap::Http403:
        return respond(HttpResponse::error(403));
    case Mishap::DropAfter:
        exchange.take();
        noteLostReply(exchange);
        [[fallthrough]];
    case Mishap::DropBefore:
        if (exchange.connection)
            exchange.connection->drop();
    }
}

void BackOffice::noteLostReply(const Exchange &exchange)
{
    // The log may have been forgotten since.
    if (exchange.call >= 0 && exchange.call < m_calls.size())
        m_calls[exchange.call].replyLost = true;
}

HttpResponse BackOffice::takeCall(const Service &service, const Envelope &envelope)
{
    const Operation &operation = *envelope.operation;
    try {
        Reply reply = m_overrides.contains(operation.name) ? m_overrides[operation.name]
                                                           : carryOut(operation, {m_companies, envelope.values});
        if (auto *rows = std::get_if<Table>(&reply); rows && m_replyFilter)
            applyFilter(m_replyFilter, operation.name, *rows);
        return replyResponse(service, operation, reply);
    } catch (const Fault &fault) {
        qCInfo(lcBackOffice) << "Refused" << operation.name << fault.text;
        return faultResponse(fault);
    }
}

HttpResponse BackOffice::takeUpload(const HttpRequest &request)
{
    const std::optional<Upload> upload = readUpload(request);
    Company *company = upload ? findCompany(m_companies, upload->company) : nullptr;
    if (!upload || !company)
        return HttpResponse::error(400);

    storeUpload(*company, *upload);
    m_uploads.append(*upload);
    return {.body = "OK"};
}

} // namespace demo
