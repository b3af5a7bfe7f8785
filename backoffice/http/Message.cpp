#include "backoffice/http/Message.h"

#include <QList>
#include <QUrl>

namespace demo {
namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    default:
        return "Internal Server Error";
    }
}

} // namespace

QString HttpRequest::path() const
{
    return QUrl::fromPercentEncoding(target.split('?').constFirst());
}

QByteArray HttpRequest::query() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

QString HttpRequest::queryValue(const QByteArray &name) const
{
    for (const QByteArray &item : query().split('&')) {
        if (item.startsWith(name + '='))
            return QUrl::fromPercentEncoding(item.mid(name.size() + 1).replace('+', ' '));
    }
    return {};
}

HttpResponse HttpResponse::error(int status)
{
    return {.status = status, .body = reason(status)};
}

QByteArray HttpResponse::head() const
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\nContent-Type: " + contentType
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
}

HttpRequest parseHead(const QByteArray &head)
{
    QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> words = lines.takeFirst().split(' ');
    if (words.size() != 3 || !words[2].startsWith("HTTP/1."))
        return {};

    HttpRequest request{.method = words[0], .target = words[1]};
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace demo
