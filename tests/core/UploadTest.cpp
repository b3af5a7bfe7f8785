/*
 * Pins the bytes of a picture upload and the addresses built from a login, a file name and other
 * outside values. Neither part needs a server: the request, its body and the URLs are compared as
 * they are built.
 */
#include "services/Links.h"
#include "services/URLRequestWrapper.h"
#include "session/Addresses.h"

#include <QRegularExpression>
#include <QTest>

class UploadTest : public QObject
{
    Q_OBJECT

private slots:
    void theBodyIsExact()
    {
        const URLRequestWrapper upload("\x01\x02", "é\"\r\n.jpg", "pics");
        // The boundary has to be the last parameter of the header and stand without quotes for
        // this to find it.
        const QByteArray boundary = upload.request().rawHeader("Content-Type").split('=').last();
        QVERIFY(QRegularExpression("^[a-y]{32}$").match(QString(boundary)).hasMatch());
        QCOMPARE(upload.request().rawHeader("Cache-Control"), "no-cache");
        // The name stays raw as the value of a field but is percent-encoded inside the quoted
        // filename, where a quote or line break would end the header early. The picture's bytes
        // are followed by two line breaks, and nothing follows the closing boundary.
        QCOMPARE(QByteArray(upload.body()).replace(boundary, "B"),
                 "--B\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\né\"\r\n.jpg\r\n"
                 "--B\r\nContent-Disposition: form-data; name=\"dir\"\r\n\r\npics\r\n"
                 "--B\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"é%22%0D%0A.jpg\"\r\n"
                 "Content-Type: application/octet-stream\r\n\r\n\x01\x02\r\n\r\n"
                 "--B\r\nContent-Disposition: form-data; name=\"Upload\"\r\n\r\nSubmit Query\r\n"
                 "--B--");
        // The boundary comes from the first upload, so both requests have to use the same one.
        QVERIFY(URLRequestWrapper::forPicture({}, {}, "a.jpg")
                    .body()
                    .contains("name=\"name\"\r\n\r\na.jpg\r\n--" + boundary));
    }

    void outsideValuesCannotChangeAnAddress()
    {
        const Addresses addresses{.GeneralURL = "http://office.example", .GeneralAttachmentURL = "files.example"};
        // The login is trimmed for bdname only. The parts of imgstat are joined with |, so a |
        // inside a part becomes a blank: "a&b=c#d+e|f" ends in "e%20f".
        QCOMPARE(links::upload(addresses, " ridge ", "progress", {" ridge ", "a&b=c#d+e|f"}).toEncoded(),
                 "http://office.example/Orvanet/tws_ws/fileupload.php?bdname=ridge&type=progress"
                 "&imgstat=%20ridge%20%7Ca%26b%3Dc%23d%2Be%20f");
        // The slash is encoded, so "../a b?.jpg" remains one path segment below PunchList.
        QCOMPARE(links::attachment(addresses, " ridge\t", "PunchList", "../a b?.jpg").toEncoded(),
                 "http://ridge.files.example/Uploads/PunchList/..%2Fa%20b%3F.jpg");
        // The login becomes the first label of the host name. With "evil.example/" the host would
        // end at the slash, so such a login gives an invalid URL.
        for (const char *login : {"", "evil.example/", "evil.example#", "a@b", "a b"})
            QVERIFY2(!links::attachment(addresses, login, "PunchList", "a.jpg").isValid(), login);
    }
};

QTEST_GUILESS_MAIN(UploadTest)
#include "UploadTest.moc"
