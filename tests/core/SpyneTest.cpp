/*
 * Runs the client class ServTarnwell against a real Spyne service in a Python child process, first
 * over http and then over https. Peer starts that process, takes the port from its first line of
 * output and holds the user whose GeneralURL leads the client there. Each test makes its own Peer,
 * but the default TLS configuration set at the end of the second test stays in force for the whole
 * process.
 */
#include "Await.h"
#include "platform/HttpClient.h"
#include "services/ServTarnwell.h"
#include "session/GlobalLoginUser.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {

class Peer
{
public:
    // No arguments give plain http; the paths of a certificate and a key switch both the service
    // and the URL to https.
    explicit Peer(const QStringList &certificateAndKey = {})
    {
        m_process.start("/usr/bin/python3", QStringList{"-B", QFINDTESTDATA("spyne_service.py")} + certificateAndKey);
        // The port is known only once the service has printed it, so a service that stays silent
        // for a minute ends the whole run.
        if (!m_process.waitForReadyRead(60000))
            qFatal("The Spyne service has not started: %s", m_process.readAllStandardError().constData());
        user.GeneralURL = (certificateAndKey.isEmpty() ? "http" : "https") + QString("://127.0.0.1:")
                          + m_process.readLine().trimmed();
    }

    ~Peer()
    {
        // The process is waited for after the kill, so that QProcess is not destroyed while its
        // child still runs.
        m_process.kill();
        m_process.waitForFinished();
    }

    GlobalLoginUser user;

private:
    QProcess m_process;
};

} // namespace

// Our client against a server that we did not write, and that checks every request against its schema.
class SpyneTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsTextsListsAndFaults()
    {
        const Peer peer;
        HttpClient http;
        ServTarnwell service(http, peer.user);

        const Rows places = await(service.GetLocations("Ñandú & <Sons>\x07", "17")).rows;
        QCOMPARE(places.size(), 2);
        // XML 1.0 has no way to carry the character \x07, so it is gone from the echoed name,
        // while the accents, & and < come back intact.
        QCOMPARE(places[0], Row({{"WorkorderAreaID", "17"}, {"LocationName", "Ñandú & <Sons>"}, {"WBS", "1"}}));
        // A field without a value is told apart from an empty text by isSet.
        QVERIFY(!places[1].fields()[1].isSet);

        const Reply empty = await(service.GetLocations("x", "empty"));
        QVERIFY(!empty.failed() && empty.rows.isEmpty());
        QVERIFY(await(service.GetLocations("x", "missing")).fault.value_or("").contains("No such job"));
        QCOMPARE(await(service.UpdatePunchlisttoCommi("x", "17", QStringList{"5", "a<b"})).text, "5;a<b");
        QCOMPARE(await(service.saveDailyReportNav("a", "b", "c", "d", "e", "f")).text, "['f', None, None]");
        QVERIFY(await(service.getWeather("not offered")).failed());
    }

    void httpsNeedsATrustedCertificate()
    {
        const QTemporaryDir folder;
        const QString certificate = folder.filePath("certificate.pem");
        const QString key = folder.filePath("key.pem");
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        QVERIFY(openssl.waitForFinished() && openssl.exitCode() == 0);
        const Peer peer({certificate, key});

        // A new HttpClient for each call keeps the second from reusing anything of the refused
        // first one.
        const auto call = [&] {
            HttpClient http;
            return await(ServTarnwell(http, peer.user).GetLocations("x", "17"));
        };
        QVERIFY(call().failed());

        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        QVERIFY(trusting.addCaCertificates(certificate));
        QSslConfiguration::setDefaultConfiguration(trusting);
        QCOMPARE(call().rows.size(), 2);
    }
};

QTEST_GUILESS_MAIN(SpyneTest)
#include "SpyneTest.moc"
