#include "HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

namespace {

// Qt silently posts again when a connection closes without a reply, which would double a record at the back office.
// It cannot do that with a body that can be read only once.
class OneWayBody final : public QIODevice
{
public:
    explicit OneWayBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = std::min<qint64>(maxSize, m_bytes.size() - m_position);
        if (size == 0 && maxSize > 0)
            return -1;
        std::copy_n(m_bytes.constData() + m_position, size, data);
        m_position += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

HttpReply outcomeOf(QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError)
        return {status, reply.readAll(), status < 300 ? QString() : QString("HTTP status %1").arg(status)};
    if (status >= 400)
        return {status, reply.isOpen() ? reply.readAll() : QByteArray(), QString("HTTP status %1").arg(status)};
    // Includes an answer that began well and was cut off.
    return {0, {}, reply.errorString()};
}

} // namespace

void HttpClient::get(const QNetworkRequest &request, QObject *receiver, Handler handler)
{
    watch(manager().get(prepared(request)), receiver, std::move(handler));
}

void HttpClient::post(const QNetworkRequest &request, const QByteArray &body, QObject *receiver, Handler handler)
{
    QNetworkRequest once = prepared(request);
    once.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // Followed, a redirect becomes a GET, and the page that it leads to would pass for the answer.
    once.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    auto *device = new OneWayBody(body);
    QNetworkReply *reply = manager().post(once, device);
    device->setParent(reply);
    watch(reply, receiver, std::move(handler));
}

// Made on first use, to keep it out of the start-up.
QNetworkAccessManager &HttpClient::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return *m_manager;
}

QNetworkRequest HttpClient::prepared(QNetworkRequest request) const
{
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (request.transferTimeout() == 0)
        request.setTransferTimeout(int(m_idleTimeout.count()));

    // RFC 6761 gives every name under "localhost" to the loopback address, but the C library does not.
    if (QUrl url = request.url(); url.host().endsWith(".localhost")) {
        request.setRawHeader("Host", url.authority(QUrl::FullyEncoded).toLatin1());
        url.setHost("127.0.0.1");
        request.setUrl(url);
    }
    return request;
}

void HttpClient::watch(QNetworkReply *reply, QObject *receiver, Handler handler)
{
    ++m_outstanding;
    // The error alone does not tell whether the request left: a connection that closes before the answer fails alike
    // whether the server read the request or not. What left is known only from the progress of the upload.
    auto sentWhole = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::uploadProgress, this, [sentWhole](qint64 sent, qint64 total) {
        if (total > 0 && sent == total)
            *sentWhole = true;
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, receiver = QPointer(receiver), handler = std::move(handler), sentWhole] {
                reply->disconnect(this);
                reply->deleteLater();
                --m_outstanding;
                if (!receiver)
                    return;
                HttpReply outcome = outcomeOf(*reply);
                outcome.sentWhole = *sentWhole || outcome.status != 0;
                handler(outcome);
            });
}
