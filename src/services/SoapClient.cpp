/*
 * Posts calls to the described endpoint and holds them, in order, until the description is there.
 * A call goes to send directly or waits in m_held for takeDescription; either way its token is
 * finished later, by the HTTP reply or by a queued failure. If the description cannot be loaded,
 * the held calls fail and m_description stays empty, so the next call fetches it again.
 */
#include "SoapClient.h"

#include "platform/HttpClient.h"

#include <QLoggingCategory>

// Never the arguments or the text of a fault, which may repeat them: they hold passwords.
Q_LOGGING_CATEGORY(lcSoap, "tarnwell.soap", QtInfoMsg)

SoapClient::SoapClient(HttpClient &http, QUrl descriptionAddress, QString service, QString port)
    : m_http(http)
    , m_descriptionAddress(std::move(descriptionAddress))
    , m_service(std::move(service))
    , m_port(std::move(port))
{
}

CallToken SoapClient::call(const QString &operation, const Arguments &arguments, const RecordType *type)
{
    const Call call{operation, arguments, type, {}};
    if (m_description) {
        send(call);
    } else {
        m_held.append(call);
        // Only the call that starts the list fetches the description; later ones just join it. The
        // list is emptied when the reply comes, so no second fetch starts in the meantime.
        if (m_held.size() == 1)
            m_http.get(QNetworkRequest(m_descriptionAddress), this, [this](const HttpReply &r) { takeDescription(r); });
    }
    return call.token;
}

CallToken SoapClient::refuse(const QString &reason)
{
    CallToken token;
    failLater(token, reason);
    return token;
}

void SoapClient::takeDescription(const HttpReply &reply)
{
    // When the endpoint has to move to HTTPS, only its path survives: scheme, host and port come
    // from the description's address, and a query is dropped.
    if (reply.succeeded())
        m_description = ServiceDescription::parse(reply.body, m_service, m_port);
    // A service behind a proxy may name a plain endpoint, but what was asked for over HTTPS stays on HTTPS.
    if (m_description && m_descriptionAddress.scheme() == "https" && m_description->endpoint.scheme() != "https")
        m_description->endpoint = m_descriptionAddress.resolved(QUrl(m_description->endpoint.path()));
    if (!m_description)
        qCInfo(lcSoap) << "No usable description at" << m_descriptionAddress.toDisplayString() << reply.error;

    // The list is emptied before the loop, so a call made from now on cannot change what is being
    // walked.
    for (const Call &call : std::exchange(m_held, {})) {
        if (m_description)
            send(call);
        else
            failLater(call.token, "The service's description cannot be loaded");
    }
}

void SoapClient::send(const Call &call)
{
    const auto operation = m_description->operations.constFind(call.operation);
    const auto body =
        operation == m_description->operations.cend() ? std::nullopt : SoapMessage::request(*operation, call.arguments);
    if (!body) {
        qCWarning(lcSoap) << "The service does not take" << call.operation << "with these arguments";
        return failLater(call.token, "The service does not take this call");
    }

    QNetworkRequest request(m_description->endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    // SOAP 1.1 wants the action in quotes. simplified() turns line breaks into blanks, which keeps
    // the value on one header line.
    request.setRawHeader("SOAPAction", '"' + operation->soapAction.simplified().toUtf8() + '"');

    qCDebug(lcSoap) << "Calling" << call.operation;
    // The call is captured by value because the reply comes after the caller's copy is gone. The
    // record type is only a pointer, so it must live until then.
    m_http.post(request, *body, this, [call, response = operation->response](const HttpReply &http) {
        // Decoded even when HTTP failed, since SOAP 1.1 sends faults with status 500 and their
        // text is added to the error below.
        Reply reply = SoapMessage::decode(http.body, response, call.type);
        if (!http.succeeded())
            reply = Reply::failure(http.error + ". " + reply.fault.value_or(QString()));
        // Sent whole but without a status, the request may have been carried out. With a status
        // such as 500 the service did answer, and the flag stays false.
        reply.outcomeUnknown = reply.failed() && http.sentWhole && http.status == 0;
        if (reply.failed())
            qCInfo(lcSoap) << call.operation << "failed:" << (http.succeeded() ? "unusable reply" : http.error);
        call.token.finish(reply);
    });
}

void SoapClient::failLater(const CallToken &token, const QString &reason)
{
    // Queued so that the caller has the token in hand before it finishes. With this object as
    // context, the failure is dropped if the client is destroyed first.
    QMetaObject::invokeMethod(
        this, [token, reason] { token.finish(Reply::failure(reason)); }, Qt::QueuedConnection);
}
