/*
 * Fills the Addresses in three passes: the INI file is read, the server option and the defaults
 * are laid over it, and the result is checked. One table of keys and member pointers drives both
 * the reading and the checking. The first fault ends the work with a failure, and the addresses
 * may then be half filled.
 */
#include "Settings.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QUrl>

#include <array>

namespace {

struct Setting
{
    const char *key;
    QString Addresses::*field;
};

// The order decides which fault is reported first. With neither file nor server, that is
// "service".
constexpr auto settings = std::to_array<Setting>({
    {"service", &Addresses::GeneralURL},
    {"reachability", &Addresses::strURLMonitor},
    {"attachmentDomain", &Addresses::GeneralAttachmentURL},
    {"accounting", &Addresses::GeneralURLacctrx},
    {"webMap", &Addresses::webMap},
    {"androidStore", &Addresses::androidStore},
    {"iosStore", &Addresses::iosStore},
});

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool isDomain(const QString &text)
{
    // The scheme is put in front only so that QUrl parses the text as a host. A port may follow
    // the name, but a path, even a lone slash, is refused.
    const QUrl url("http://" + text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.path().isEmpty() && !url.hasQuery()
           && url.userInfo().isEmpty();
}

QString attachmentDomainOf(const QString &server)
{
    QUrl url(server);
    if (QHostAddress(url.host()).isLoopback())
        url.setHost("localhost");
    return url.authority();
}

void fillIn(QString &setting, const QString &fallback)
{
    if (setting.isEmpty())
        setting = fallback;
}

} // namespace

Status readSettings(const QString &fileName, const QString &server, Addresses &addresses)
{
    if (!fileName.isEmpty()) {
        if (const QFileInfo info(fileName); !info.isFile() || !info.isReadable())
            return Status::failure(QString("The settings file %1 cannot be read.").arg(fileName));
        const QSettings file(fileName, QSettings::IniFormat);
        // QSettings splits an unquoted value at its commas, so the parts are joined again. An
        // absent key yields an empty string, which the steps below fill in or report.
        for (const auto &[key, field] : settings)
            addresses.*field = file.value(QString("addresses/") + key).toStringList().join(u',').trimmed();
        if (file.status() != QSettings::NoError)
            return Status::failure(QString("The settings file %1 is not a valid INI file.").arg(fileName));
    }

    if (!server.isEmpty())
        addresses.GeneralURL = server;
    // Must come before a path is appended, or the result would hold a double slash.
    while (addresses.GeneralURL.endsWith(u'/'))
        addresses.GeneralURL.chop(1);
    if (!server.isEmpty()) {
        fillIn(addresses.GeneralAttachmentURL, attachmentDomainOf(server));
        fillIn(addresses.GeneralURLacctrx, addresses.GeneralURL + "/tws_acctrx.asmx?WSDL");
    }
    // Comes after the server has been applied, so that it follows the site in use.
    fillIn(addresses.strURLMonitor, addresses.GeneralURL);
    fillIn(addresses.webMap, "https://maps.google.com/");
    fillIn(addresses.androidStore, "https://play.google.com/store/search?q=Tarnwell");
    fillIn(addresses.iosStore, "https://apps.apple.com/");
    if (!addresses.webMap.endsWith(u'/'))
        addresses.webMap += u'/';

    for (const auto &[key, field] : settings) {
        const QString &value = addresses.*field;
        const bool wantsDomain = field == &Addresses::GeneralAttachmentURL;
        if (value.isEmpty()) {
            return Status::failure(QString("The setting \"%1\" is missing. Put it under [addresses] in a file named by "
                                           "--settings, or give --server.")
                                       .arg(key));
        }
        if (wantsDomain ? !isDomain(value) : !isWebAddress(value)) {
            // One arg call fills in the three markers in a single pass, so a percent sequence
            // within the value is not taken for a marker.
            return Status::failure(QString("The setting \"%1\" must be %2, and is \"%3\".")
                                       .arg(key, wantsDomain ? "a domain name" : "an http or https address", value));
        }
    }
    return Status::success();
}
