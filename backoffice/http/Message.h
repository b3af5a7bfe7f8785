#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace demo {

struct HttpRequest
{
    QByteArray method;
    QByteArray target;                     // as it was sent
    QHash<QByteArray, QByteArray> headers; // by lower-case name
    QByteArray body;

    QString path() const;
    QByteArray query() const;

    // The first value of that name, decoded as a web server does it: "+" is a blank.
    QString queryValue(const QByteArray &name) const;
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;

    static HttpResponse error(int status);
    QByteArray head() const;
};

// The request line and the headers, without the empty line after them. The method is empty when they are not HTTP.
HttpRequest parseHead(const QByteArray &head);

} // namespace demo
