#pragma once

#include <QStringList>
#include <QUrl>

struct Addresses;

// Addresses built from outside values. Every such value is encoded for its place, so that none can change what an
// address means.
namespace links {

// Percent-encodes all but letters, digits, "-._~" and the characters named.
QString encoded(const QString &value, const QByteArray &keep = {});

// The upload script, for the company alone.
QUrl upload(const Addresses &addresses, const QString &companyLogin);
// With the kind of picture, and the fields that tell the script where it belongs.
QUrl upload(const Addresses &addresses, const QString &companyLogin, const QString &type, const QStringList &status);

// A picture on the company's attachment host. Invalid when the company login is no host name, or the file has no name.
QUrl attachment(const Addresses &addresses, const QString &companyLogin, const QString &folder,
                const QString &fileName);

// Links handed to the device. Each is invalid, and opens nothing, when its value is empty.
QUrl telephone(const QString &number);
QUrl textMessage(const QString &number);
QUrl email(const QString &address);
// A company's own web page: http and https only, a bare host name as http. Invalid for anything else.
QUrl webPage(const QString &text);

// The web map's search for an address, its parts joined by ",", and its directions there from a position.
QUrl mapSearch(const Addresses &addresses, const QStringList &addressParts);
QUrl mapDirections(const Addresses &addresses, double latitude, double longitude, const QStringList &addressParts);

// A document of the work order on the service site, under the company's uploads. The company login goes in as given.
// The folder may hold folders of its own.
QUrl document(const Addresses &addresses, const QString &companyLogin, const QString &folder, const QString &fileName);

struct RfiReport
{
    QString workorderId;
    QString companyLogin;
    QString dialogId;
    QString dialogStatus;
    QString uniqueDialogId;
    QString dialogDocumentId;
};
// The report page of an RFI.
QUrl rfiReport(const Addresses &addresses, const RfiReport &rfi);

} // namespace links
