#pragma once

#include "SoapMessage.h"

#include <QObject>

class HttpClient;
struct HttpReply;

// A SOAP client that learns names, action and endpoint from the service's description. The description is fetched by
// the first call and kept; calls wait for it. One call is one POST, and nothing is sent again.
class SoapClient : public QObject
{
    Q_OBJECT

public:
    SoapClient(HttpClient &http, QUrl descriptionAddress, QString service, QString port);

    // The reply holds records of the type, or a text without one.
    CallToken call(const QString &operation, const Arguments &arguments, const RecordType *type = nullptr);
    // A call that fails without touching the network.
    CallToken refuse(const QString &reason);

private:
    struct Call
    {
        QString operation;
        Arguments arguments;
        const RecordType *type = nullptr;
        CallToken token;
    };

    void takeDescription(const HttpReply &reply);
    void send(const Call &call);
    void failLater(const CallToken &token, const QString &reason);

    HttpClient &m_http;
    QUrl m_descriptionAddress;
    QString m_service;
    QString m_port;
    std::optional<ServiceDescription> m_description;
    QList<Call> m_held;
};
