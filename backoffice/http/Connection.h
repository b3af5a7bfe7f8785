#pragma once

#include "backoffice/http/Message.h"

#include <QObject>

#include <optional>

class QTcpSocket;

namespace demo {

// One request and its response. Connections are not kept alive, so that dropping one never hits a later request.
// It deletes itself when either side closes.
class Connection : public QObject
{
    Q_OBJECT

public:
    Connection(QTcpSocket *socket, QObject *parent);

    void respond(const HttpResponse &response);
    void drop();

    // A part of the request has arrived, or a part of the response has yet to leave.
    bool isTransferring() const;

signals:
    void requested(const demo::HttpRequest &request);

private:
    void read();
    void refuse(int status);

    QTcpSocket *m_socket;
    QByteArray m_received;
    std::optional<HttpRequest> m_request;
    bool m_complete = false;
};

} // namespace demo
