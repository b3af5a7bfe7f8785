#include "Links.h"

#include "session/Addresses.h"

#include <QRegularExpression>

namespace {

QString uploadScript(const Addresses &addresses, const QString &companyLogin)
{
    return addresses.GeneralURL + Addresses::GeneralUploadURL + links::encoded(companyLogin.trimmed());
}

bool isHostName(const QString &name)
{
    static const QRegularExpression labels(
        QRegularExpression::anchoredPattern(R"((?<label>[A-Za-z0-9]([A-Za-z0-9_-]{0,61}[A-Za-z0-9])?)(\.(?&label))*)"));
    return labels.match(name).hasMatch();
}

} // namespace

namespace links {

QString encoded(const QString &value, const QByteArray &keep)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

QUrl upload(const Addresses &addresses, const QString &companyLogin)
{
    return QUrl(uploadScript(addresses, companyLogin));
}

QUrl upload(const Addresses &addresses, const QString &companyLogin, const QString &type, const QStringList &status)
{
    // The script decodes the text before it splits it, so a "|" in a value would shift the fields even if encoded.
    QStringList fields;
    for (QString field : status)
        fields.append(encoded(field.replace(u'|', u' ')));
    return QUrl(uploadScript(addresses, companyLogin) + "&type=" + encoded(type) + "&imgstat=" + fields.join(u'|'));
}

QUrl attachment(const Addresses &addresses, const QString &companyLogin, const QString &folder, const QString &fileName)
{
    const QString host = companyLogin.trimmed();
    if (!isHostName(host) || fileName.isEmpty())
        return {};
    return QUrl("http://" + host + '.' + addresses.GeneralAttachmentURL + "/Uploads/" + folder + '/'
                + encoded(fileName));
}

} // namespace links
