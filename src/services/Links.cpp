#include "Links.h"

#include "session/Addresses.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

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

// Each value encoded for a query, and the values joined by ",".
QString joinedForQuery(const QStringList &parts)
{
    QStringList encodedParts;
    for (const QString &part : parts)
        encodedParts.append(links::encoded(part));
    return encodedParts.join(u',');
}

// A folder's "/" stay between its parts, each encoded; one that would climb out of the uploads is kept a single part.
QString encodedFolder(const QString &folder)
{
    const QStringList parts = folder.split(u'/');
    const bool climbs = std::ranges::any_of(parts, [](const QString &part) { return part == u"." || part == u".."; });
    return links::encoded(folder, climbs ? QByteArray() : QByteArray("/"));
}

QUrl deviceLink(const char *scheme, const QString &value, const QByteArray &keep)
{
    if (value.isEmpty())
        return {};
    return QUrl::fromEncoded(scheme + links::encoded(value, keep).toLatin1(), QUrl::StrictMode);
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

namespace links {

QUrl telephone(const QString &number)
{
    // The visual separators of a number and its "+" stay; "#" and ";" would end or extend it.
    return deviceLink("tel:", number, "+()");
}

QUrl textMessage(const QString &number)
{
    return deviceLink("sms:", number, "+()");
}

QUrl email(const QString &address)
{
    // A "," or "?" in the text would add recipients or headers.
    return deviceLink("mailto:", address, "@+");
}

QUrl webPage(const QString &text)
{
    static const QRegularExpression scheme(R"(^([A-Za-z][A-Za-z0-9+.-]*):)");
    static const QRegularExpression hostAndPort(R"(^[^/:?#]+:[0-9]+([/?#]|$))");
    const QString address = text.trimmed();
    if (address.isEmpty())
        return {};

    QString absolute = address;
    if (const QRegularExpressionMatch match = scheme.match(address);
        !match.hasMatch() || hostAndPort.match(address).hasMatch()) {
        absolute = "http://" + address;
    } else if (const QString name = match.captured(1).toLower(); name != "http" && name != "https") {
        return {};
    }
    const QUrl url(absolute, QUrl::TolerantMode);
    if (!url.isValid() || !isHostName(url.host()) || !url.userInfo().isEmpty())
        return {};
    return url;
}

QUrl mapSearch(const Addresses &addresses, const QStringList &addressParts)
{
    return QUrl::fromEncoded((addresses.webMap + "maps?q=" + joinedForQuery(addressParts)).toUtf8(), QUrl::StrictMode);
}

QUrl mapDirections(const Addresses &addresses, double latitude, double longitude, const QStringList &addressParts)
{
    const auto shortest = [](double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); };
    return QUrl::fromEncoded((addresses.webMap + "maps?f=d&hl=es&saddr=" + shortest(latitude) + ','
                              + shortest(longitude) + "&daddr=" + joinedForQuery(addressParts))
                                 .toUtf8(),
                             QUrl::StrictMode);
}

QUrl document(const Addresses &addresses, const QString &companyLogin, const QString &folder, const QString &fileName)
{
    return QUrl::fromEncoded((addresses.GeneralURL + "/VQ/CompaniesVQ/" + encoded(companyLogin) + "/Uploads/"
                              + encodedFolder(folder) + '/' + encoded(fileName))
                                 .toUtf8(),
                             QUrl::StrictMode);
}

QUrl rfiReport(const Addresses &addresses, const RfiReport &rfi)
{
    const QString workorder = encoded(rfi.workorderId);
    const QString company = encoded(rfi.companyLogin);
    const QString document = encoded(rfi.uniqueDialogId);
    // The page's own parameters, odd letter case, repeats and the "?" in the value of "page" included.
    const QString address = addresses.GeneralURL + "/VQ/html/ReportsLetterheadEncrypt.asp?WorkorderID=" + workorder
                            + "&DialogID=" + encoded(rfi.dialogId) + "&DialogStatus=" + encoded(rfi.dialogStatus)
                            + "&WorkorderMod=00&Client=" + company + "&TransactionType=&DocID=" + document
                            + "&showOptions1=True&TypeEMail=RFI&withDefault=true&page=dialog/RFIreport_L.asp?Type=RFI"
                              "&DialogDocumentID="
                            + encoded(rfi.dialogDocumentId) + "&idDoc=" + document + "&WorkorderID=" + workorder
                            + "&WorkorderMod=00&client=" + company + "&showOptions2=False&TypeEmail=RFI";
    return QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
}

} // namespace links
