/*
 * Runs service calls against a demo office and checks what the caller learns when a reply is good,
 * late, broken or missing. A call goes from ServTarnwell through HttpClient to the office and ends
 * as a Reply, where failed and outcomeUnknown together say whether the work may have been done.
 * The office's own counts show that nothing was sent twice. The last two tests need no network and
 * give bodies straight to SoapMessage::decode.
 */
#include "Await.h"
#include "platform/HttpClient.h"
#include "services/ServTarnwell.h"
#include "session/GlobalLoginUser.h"
#include "support/Office.h"

#include <QTcpServer>

Q_DECLARE_METATYPE(demo::Mishap)

namespace {

// The order of the members matters: user takes its addresses from office, and service is built on
// http and user. Destruction runs backwards, so service goes first.
struct Fixture
{
    Office office;
    GlobalLoginUser user{office.addresses()};
    HttpClient http;
    ServTarnwell service{http, user};
};

QByteArray envelope(const QByteArray &body)
{
    return R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" )"
           R"(xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><s:Body>)"
           + body + "</s:Body></s:Envelope>";
}

QByteArray response(const QByteArray &records)
{
    return envelope("<Response><Result>" + records + "</Result></Response>");
}

} // namespace

class SoapClientTest : public QObject
{
    Q_OBJECT

private slots:
    void callsShareOneDescriptionAndGetTheirOwnReplies()
    {
        Fixture f;
        f.office.misbehave("description", Mishap::Http500);
        const Reply withoutDescription = await(f.service.getWeather("ridgeline"));
        // The call itself cannot leave without the description, so the failure is certain and the
        // outcome is known.
        QVERIFY(withoutDescription.failed() && !withoutDescription.outcomeUnknown);

        f.office.misbehave("GetLocations", Mishap::Hold);
        // While this call is held, a later one must finish with its own rows. The differing
        // counts, 6 and 12, would show swapped replies.
        const CallToken locations = f.service.GetLocations("ridgeline", "2400117");
        QCOMPARE(await(f.service.GetResponsibles("ridgeline", "2400117")).rows.size(), 6);
        QTRY_COMPARE(f.office.held("GetLocations"), 1);
        f.office.release("GetLocations");
        QCOMPARE(await(locations).rows.size(), 12);
        // One request failed, and the second served both later calls. A failed description is
        // therefore not kept, and a good one is not fetched again.
        QCOMPARE(f.office.requests("description").size(), 2);
    }

    // A fault says whether the back office may have carried the call out: it cannot tell when the connection broke
    // after the whole call had gone, whether before or after the call was taken.
    void aMishapIsAFaultAfterOneDelivery_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<bool>("outcomeUnknown");
        QTest::newRow("SOAP fault") << Mishap::SoapFault << false;
        QTest::newRow("HTTP 500") << Mishap::Http500 << false;
        QTest::newRow("dropped before") << Mishap::DropBefore << true;
        QTest::newRow("dropped after") << Mishap::DropAfter << true;
        // The reply arrived but holds a text where records belong, so it is a fault with a known
        // outcome.
        QTest::newRow("a text for a list") << Mishap::ReplyZero << false;
    }

    void aMishapIsAFaultAfterOneDelivery()
    {
        QFETCH(Mishap, mishap);
        Fixture f;
        // Once over a fresh connection, once over one that an earlier call left open.
        for (int call = 1; call <= 2; ++call) {
            f.office.misbehave("getWeather", mishap);
            const Reply reply = await(f.service.getWeather("ridgeline"));
            QVERIFY(reply.failed());
            QTEST(reply.outcomeUnknown, "outcomeUnknown");
            // The count grows by one in each round, so a dropped call was not quietly repeated. A
            // repeat could carry out the same work twice.
            QCOMPARE(f.office.calls().size(), call);
        }
    }

    void aPostThatFindsNoServerNeverLeft()
    {
        // Listening and closing again yields a port number on which nobody answers, so the
        // connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QUrl nobody(QString("http://127.0.0.1:%1/").arg(closed.serverPort()));
        closed.close();
        Fixture f;
        std::optional<HttpReply> ended;
        f.http.post(QNetworkRequest(nobody), "<call/>", &f.http, [&](const HttpReply &reply) { ended = reply; });
        QTRY_VERIFY(ended);
        // With sentWhole false, the caller can tell this failure from a connection that broke
        // after the whole call had gone.
        QVERIFY(!ended->succeeded() && !ended->sentWhole);
    }

    void anIdleCallTimesOutAndAnOfflineOneIsNotMade()
    {
        Fixture f;
        // This call fetches the description before the limit is shortened, so the 200 ms apply to
        // the held call alone.
        QVERIFY(!await(f.service.getWeather("ridgeline")).failed());
        f.http.setIdleTimeout(200ms);
        f.office.misbehave("getRFI", Mishap::Hold);
        const Reply timedOut = await(f.service.getRFI("ridgeline", "2400117"));
        // The office had received the call when the time ran out, so it may still carry it out.
        QVERIFY(timedOut.failed() && timedOut.outcomeUnknown);

        f.user.isOnline = false;
        const Reply offline = await(f.service.getWeather("ridgeline"));
        QVERIFY(offline.failed() && !offline.outcomeUnknown);
        // The one call counted is the first; the offline attempt failed without reaching the
        // office.
        QCOMPARE(f.office.calls("getWeather").size(), 1);
    }

    void theOperationsThatNoScreenCallsWorkToo()
    {
        Fixture f;
        QCOMPARE(await(f.service.showWoDetail("ridgeline", "2400117")).rows.value(0)["WorkorderID"], "2400117");
        QVERIFY(!await(f.service.GetNumberPunchList("ridgeline", "2400117", "00", "")).failed());
        QVERIFY(!await(f.service.getLastUpdatedSyncObjectId("ridgeline", "2400117", "")).failed());
    }

    void badReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        // The record is complete and only the end of the envelope is missing, yet nothing of a
        // broken document is accepted.
        QTest::newRow("cut off") << response("<R><EntityID>1</EntityID></R>").chopped(5);
        // This is well-formed markup, so it must be refused for not being a SOAP envelope.
        QTest::newRow("a sign-in page") << QByteArray("<html><body>Welcome to the site Wi-Fi</body></html>");
        QTest::newRow("a DTD") << "<!DOCTYPE x [<!ENTITY e 'e'>]>" + response("");
        QTest::newRow("an empty body") << envelope("");
        QTest::newRow("another operation's") << envelope("<OtherResponse/>");
        // Fifty thousand open levels must end as a failed reply and not exhaust the stack.
        QTest::newRow("nested without end")
            << response(QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000));
    }

    void badReplies()
    {
        QFETCH(QByteArray, body);
        QVERIFY(SoapMessage::decode(body, "Response", &records::ResponsibleLst).failed());
    }

    void recordsAreDecodedByName()
    {
        const Reply reply = SoapMessage::decode(
            response(
                R"(<R><Extra>x</Extra><LastName i:nil="true"/><FirstName> A &amp; B </FirstName><UserID>07</UserID></R><R i:nil="true"/><R/>)"),
            "Response", &records::WoTeamLst);
        // Three R elements give two rows: the nil one is skipped, while the empty one becomes a
        // record with default values.
        QCOMPARE(reply.rows.size(), 2);
        // The row has the fields of its record type, whatever the reply held, so Extra is dropped
        // and absent ones are filled in.
        QCOMPARE(reply.rows[0].fields().size(), 14);
        QCOMPARE(reply.rows[0]["FirstName"], " A & B ");
        // Number fields are normalised, 07 to 7, while texts keep their outer blanks.
        QCOMPARE(reply.rows[0]["UserID"], "7");
        QVERIFY(!reply.rows[0].fields()[2].isSet);
        QCOMPARE(reply.rows[1]["UserID"], "0");
        // A response without a result is a valid empty answer, unlike a body without any response,
        // which fails above.
        QVERIFY(!SoapMessage::decode(envelope("<Response/>"), "Response", &records::WoTeamLst).failed());
    }
};

QTEST_GUILESS_MAIN(SoapClientTest)
#include "SoapClientTest.moc"
