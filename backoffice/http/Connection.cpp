#include "backoffice/http/Connection.h"

#include <QTcpSocket>

#include <utility>

namespace demo {
namespace {

constexpr qsizetype largestHead = 256 * 1024;
constexpr qsizetype largestBody = 64 * 1024 * 1024;
constexpr QByteArrayView endOfHead = "\r\n\r\n";

} // namespace

Connection::Connection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &Connection::read);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void Connection::respond(const HttpResponse &response)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;

    const bool headOnly = m_request && m_request->method == "HEAD";
    m_socket->write(headOnly ? response.head() : response.head() + response.body);
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void Connection::drop()
{
    m_socket->abort();
    deleteLater();
}

bool Connection::isTransferring() const
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return false;
    return m_complete ? m_socket->bytesToWrite() > 0 : m_request || !m_received.isEmpty();
}

void Connection::read()
{
    if (m_complete)
        return;
    m_received += m_socket->readAll();

    if (!m_request) {
        const qsizetype end = m_received.indexOf(endOfHead);
        if (end < 0) {
            if (m_received.size() > largestHead)
                refuse(400);
            return;
        }
        m_request = parseHead(m_received.left(end));
        m_received.remove(0, end + endOfHead.size());
    }

    const qsizetype length = m_request->headers.value("content-length").toLongLong();
    if (m_request->method.isEmpty() || length < 0)
        return refuse(400);
    if (m_request->headers.contains("transfer-encoding"))
        return refuse(411);
    if (length > largestBody)
        return refuse(413);
    if (m_received.size() < length)
        return;

    m_complete = true;
    m_request->body = std::exchange(m_received, {}).left(length);
    emit requested(*m_request);
}

void Connection::refuse(int status)
{
    m_complete = true;
    respond(HttpResponse::error(status));
}

} // namespace demo
