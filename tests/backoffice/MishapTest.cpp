/*
 * Sends raw password-reset calls to a listening BackOffice and checks what each Mishap does to the
 * reply and to the list of resets taken. One test strikes a single call and expects the next to
 * succeed; the other holds calls until they are released. Both compare the reply with the office's
 * own counts, so a lost answer is told apart from lost work.
 */
#include "backoffice/BackOffice.h"

#include <QTcpSocket>
#include <QTest>

using demo::BackOffice;
using demo::Mishap;

namespace {

// A bare socket, because QNetworkAccessManager would send a dropped request again.
class PasswordReset : public QTcpSocket
{
public:
    explicit PasswordReset(const BackOffice &office)
    {
        const QByteArray body = "<Envelope xmlns='http://schemas.xmlsoap.org/soap/envelope/'><Body>"
                                "<UpdatePassword xmlns='http://backoffice.example/field/'><Company>ridgeline</Company>"
                                "<UserName>dana</UserName></UpdatePassword></Body></Envelope>";
        // The socket buffers what is written while it is still connecting, so the request can
        // follow at once without a wait.
        connectToHost(office.address().host(), office.address().port());
        write("POST /Orvanet/tws_ws/ServTarnwell.asmx HTTP/1.1\r\nContent-Type: text/xml\r\n"
              "SOAPAction: http://backoffice.example/field/UpdatePassword\r\nContent-Length: "
              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    QByteArray response()
    {
        // The reply counts as complete when the server closes the connection. The placeholder text
        // makes the comparisons fail if the connection stays open.
        return QTest::qWaitFor([this] { return state() == UnconnectedState; }) ? readAll() : "still waiting";
    }
};

} // namespace

// The journeys prove nothing if a mishap does not do what it says.
class MishapTest : public QObject
{
    Q_OBJECT

private slots:
    void strikesOnce_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<QByteArray>("excerpt");
        // Counts the resets recorded after the struck call. Of these rows, just "drop after" does
        // the work before the connection goes, hence its 1.
        QTest::addColumn<int>("taken");

        QTest::newRow("fault") << Mishap::SoapFault << QByteArray("<soap:Fault>") << 0;
        QTest::newRow("zero") << Mishap::ReplyZero << QByteArray("Result>0<") << 0;
        QTest::newRow("500") << Mishap::Http500 << QByteArray("HTTP/1.1 500") << 0;
        QTest::newRow("403") << Mishap::Http403 << QByteArray("HTTP/1.1 403") << 0;
        QTest::newRow("drop before") << Mishap::DropBefore << QByteArray() << 0;
        QTest::newRow("drop after") << Mishap::DropAfter << QByteArray() << 1;
    }

    void strikesOnce()
    {
        QFETCH(Mishap, mishap);
        QFETCH(QByteArray, excerpt);
        QFETCH(int, taken);
        BackOffice office;
        QVERIFY(office.listen());
        office.misbehave("UpdatePassword", mishap);

        const QByteArray response = PasswordReset(office).response();
        // An empty excerpt demands an empty response; contains() would accept any reply for it.
        QVERIFY2(excerpt.isEmpty() ? response.isEmpty() : response.contains(excerpt), response);
        QCOMPARE(office.company().passwordResets.size(), taken);

        QVERIFY(PasswordReset(office).response().contains("Result>Updated<"));
        // The struck call is logged too, even where it was dropped without an answer.
        QCOMPARE(office.calls("UpdatePassword").size(), 2);
    }

    void heldCallsAreTakenOnReleaseEvenWhenTheCallerHasGone()
    {
        BackOffice office;
        QVERIFY(office.listen());
        office.misbehave("UpdatePassword", Mishap::Hold, BackOffice::always);

        PasswordReset cutOff(office);
        // The call must have been held before the office goes offline, or it would be cut off
        // before it arrived.
        QTRY_COMPARE(office.held("UpdatePassword"), 1);
        office.setOffline(true);
        QCOMPARE(cutOff.response(), "");
        QCOMPARE(PasswordReset(office).response(), "");
        office.setOffline(false);

        PasswordReset waiting(office);
        // The two are the cut-off call and this one; the call tried while offline was not held.
        QTRY_COMPARE(office.held("UpdatePassword"), 2);
        QVERIFY(office.isIdle());
        QCOMPARE(office.company().passwordResets.size(), 0);

        office.release("UpdatePassword");
        QVERIFY(waiting.response().contains("Result>Updated<"));
        // Both held resets are carried out, though one caller can no longer receive its reply.
        QCOMPARE(office.company().passwordResets.size(), 2);
    }
};

QTEST_GUILESS_MAIN(MishapTest)
#include "MishapTest.moc"
