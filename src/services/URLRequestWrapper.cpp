/*
 * Builds the whole multipart body in the constructor, together with a request whose header names
 * the same boundary. The fields come first, then the optional directory, the file, the submit
 * field and the closing boundary; the address is set separately.
 */
#include "URLRequestWrapper.h"

#include <QRandomGenerator>

namespace {

// 32 letters from "a" to "y", drawn once in a run.
const QByteArray &boundary()
{
    // Body and header must agree on the boundary, so both take it from this one value. Its random
    // letters make it very unlikely to occur within a picture.
    static const QByteArray letters = [] {
        QByteArray drawn(32, Qt::Uninitialized);
        std::ranges::generate(drawn, [] { return char('a' + QRandomGenerator::global()->bounded(25)); });
        return drawn;
    }();
    return letters;
}

QByteArray partStart(const QByteArray &name)
{
    // The header line is left open, so that the file's part can still add its file name.
    return "--" + boundary() + "\r\nContent-Disposition: form-data; name=\"" + name + '"';
}

QByteArray fieldPart(const QString &name, const QString &value)
{
    return partStart(name.toLatin1()) + "\r\n\r\n" + value.toUtf8() + "\r\n";
}

// These three would end the header's value, or the header.
QByteArray inHeader(const QString &fileName)
{
    return fileName.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
}

} // namespace

URLRequestWrapper::URLRequestWrapper(const QByteArray &file, const QString &fileName, const QString &dir,
                                     QMap<QString, QString> fields)
{
    // Replaces a "Filename" the caller may have passed. The map sorts by key, upper case first, so
    // a picture's "Filename" precedes its "name".
    fields.insert("Filename", fileName);
    for (const auto &[name, value] : fields.asKeyValueRange())
        m_body += fieldPart(name, value);
    if (!dir.isEmpty())
        m_body += fieldPart("dir", dir);
    m_body += partStart("Filedata") + "; filename=\"" + inHeader(fileName) + "\"\r\n";
    m_body += "Content-Type: application/octet-stream\r\n\r\n" + file + "\r\n\r\n";
    m_body += fieldPart("Upload", "Submit Query");
    m_body += "--" + boundary() + "--";

    m_request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary());
    m_request.setRawHeader("Cache-Control", "no-cache");
}

URLRequestWrapper URLRequestWrapper::forPicture(const QUrl &url, const QByteArray &picture, const QString &fileName)
{
    URLRequestWrapper upload(picture, fileName, {}, {{"name", fileName}});
    upload.setUrl(url);
    return upload;
}
