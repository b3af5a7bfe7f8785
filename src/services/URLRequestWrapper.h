#pragma once

#include <QMap>
#include <QNetworkRequest>

// The multipart POST that takes one picture to the upload script. It is put together by hand, since the script is
// known to work with exactly these bytes.
class URLRequestWrapper
{
public:
    URLRequestWrapper(const QByteArray &file, const QString &fileName, const QString &dir = {},
                      QMap<QString, QString> fields = {});

    // As every screen and queue sends a picture.
    static URLRequestWrapper forPicture(const QUrl &url, const QByteArray &picture, const QString &fileName);

    void setUrl(const QUrl &url) { m_request.setUrl(url); }
    const QNetworkRequest &request() const { return m_request; }
    const QByteArray &body() const { return m_body; }

private:
    QNetworkRequest m_request;
    QByteArray m_body;
};
