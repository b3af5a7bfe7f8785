#pragma once

#include <QHash>
#include <QUrl>

#include <optional>

// What a client needs of a WSDL document that describes a document/literal SOAP 1.1 service.
struct ServiceDescription
{
    struct Name
    {
        QString namespaceUri;
        QString local;
    };

    struct Parameter
    {
        Name element;
        std::optional<Name> item; // For a list: the element of each of its texts.
    };

    struct Operation
    {
        QString soapAction;
        Name request;
        QList<Parameter> parameters;
        QString response;
    };

    QUrl endpoint;
    QHash<QString, Operation> operations;

    // Takes the named SOAP 1.1 port, or the first one where none has that name.
    static std::optional<ServiceDescription> parse(const QByteArray &wsdl, const QString &service, const QString &port);
};
