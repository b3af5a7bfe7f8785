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

} // namespace links
