/*
 * Checks the functions that build links and list texts on their own, with no screen, device or
 * back office involved. A table row pairs a computed value with the exact text expected of it, and
 * a short test function compares the two. Links travel through the table as QUrl and are turned
 * into encoded text by shown() just before the comparison, while the list texts are computed as
 * strings when the table is filled. The sample records are constants, so a row that needs a
 * variant copies one first.
 */
#include "services/Links.h"
#include "session/Addresses.h"
#include "views/documents/DocumentRules.h"

#include <QTest>

namespace {

// The site address has no closing slash and the map address has one; the links expected below show
// one slash after either host, so both spellings are covered.
Addresses addresses()
{
    Addresses addresses;
    addresses.GeneralURL = "https://site.example";
    addresses.webMap = "https://map.example/";
    return addresses;
}

// Encoded text keeps escapes such as %20 and %23 visible to the comparison. An invalid link
// becomes "(none)", which lets a refused value have a table row like the others.
QString shown(const QUrl &link)
{
    return link.isValid() ? QString::fromLatin1(link.toEncoded()) : QString("(none)");
}

const QStringList clinic{"1200 Cedar Avenue", "Alder Falls", "CO", "80512"};
// Puts a reserved character into each of the four parts: a comma and # in the first, then &, ? and
// /. Unescaped, they would split the address or end the query early.
const QStringList suite{"12 Main St, Suite #4", "A&B", "Ely?", "5/6"};

const links::RfiReport plainRfi{.workorderId = "2400117",
                                .companyLogin = "ridgeline",
                                .dialogId = "003",
                                .dialogStatus = "Open",
                                .uniqueDialogId = "3303",
                                .dialogDocumentId = "11"};
const links::RfiReport hostileRfi{.workorderId = "2400117",
                                  .companyLogin = " ridgeline ",
                                  .dialogId = "003&page=x",
                                  .dialogStatus = "Open #1",
                                  .uniqueDialogId = "33?03",
                                  .dialogDocumentId = "1+1"};

} // namespace

class InfoRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLinkIsExact_data()
    {
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<QString>("expected");
        const Addresses site = addresses();

        QTest::newRow("office") << links::telephone("303-555-0160") << "tel:303-555-0160";
        // A bare # would start a fragment and drop the 4 from the number; blanks are escaped too,
        // while + and the parentheses stay.
        QTest::newRow("extension") << links::telephone("+1 (303) 555-0160 #4") << "tel:+1%20(303)%20555-0160%20%234";
        QTest::newRow("no number") << links::telephone("") << "(none)";
        QTest::newRow("text") << links::textMessage("303-555-0162") << "sms:303-555-0162";
        // In an sms link a bare semicolon would start a parameter. Escaped as %3B it stays part of
        // the number, so the value does not supply a message text.
        QTest::newRow("text with a body") << links::textMessage("303;body=hi") << "sms:303%3Bbody%3Dhi";
        QTest::newRow("e-mail") << links::email("helen@cedarvalley.example") << "mailto:helen@cedarvalley.example";
        QTest::newRow("more recipients") << links::email("a@x.example,b@y.example?cc=c@z.example&body=x")
                                         << "mailto:a@x.example%2Cb@y.example%3Fcc%3Dc@z.example%26body%3Dx";
        QTest::newRow("no e-mail") << links::email("") << "(none)";

        QTest::newRow("web page") << links::webPage("https://summit-electric.example")
                                  << "https://summit-electric.example";
        QTest::newRow("bare host") << links::webPage(" summit-electric.example/team ")
                                   << "http://summit-electric.example/team";
        // Without a scheme, the text before the colon could be read as one; the expected link
        // shows it taken as host and port.
        QTest::newRow("host and port") << links::webPage("summit.example:8080/a") << "http://summit.example:8080/a";
        QTest::newRow("plain http") << links::webPage("http://summit.example") << "http://summit.example";
        QTest::newRow("script") << links::webPage("javascript:alert(1)") << "(none)";
        QTest::newRow("file") << links::webPage("file:///etc/passwd") << "(none)";
        QTest::newRow("other scheme") << links::webPage("ftp://summit.example") << "(none)";
        QTest::newRow("mail as page") << links::webPage("mailto:x@summit.example") << "(none)";
        QTest::newRow("no host") << links::webPage("https://") << "(none)";
        QTest::newRow("no page") << links::webPage("") << "(none)";

        // Commas that separate the four parts stay bare, and a comma inside a part becomes %2C, so
        // the two remain distinguishable.
        QTest::newRow("map search") << links::mapSearch(site, clinic)
                                    << "https://map.example/maps?q=1200%20Cedar%20Avenue,Alder%20Falls,CO,80512";
        QTest::newRow("map search, suite") << links::mapSearch(site, suite)
                                           << "https://map.example/maps?q=12%20Main%20St%2C%20Suite%20%234,A%26B,"
                                              "Ely%3F,5%2F6";
        QTest::newRow("map search, no address")
            << links::mapSearch(site, {{}, {}, {}, {}}) << "https://map.example/maps?q=,,,";
        QTest::newRow("directions")
            << links::mapDirections(site, 18.5, -66.1, clinic)
            << "https://map.example/maps?f=d&hl=es&saddr=18.5,-66.1&daddr=1200%20Cedar%20Avenue,"
               "Alder%20Falls,CO,80512";
        QTest::newRow("directions, suite")
            << links::mapDirections(site, 40.0152, -105.2705, suite)
            << "https://map.example/maps?f=d&hl=es&saddr=40.0152,-105.2705&daddr=12%20Main"
               "%20St%2C%20Suite%20%234,A%26B,Ely%3F,5%2F6";

        QTest::newRow("document")
            << links::document(site, "ridgeline", "Submittals", "light-fixtures.pdf")
            << "https://site.example/VQ/CompaniesVQ/ridgeline/Uploads/Submittals/light-fixtures.pdf";
        QTest::newRow("document, as typed")
            << links::document(site, "ridgeline ", "Specs", "Project Manual.pdf")
            << "https://site.example/VQ/CompaniesVQ/ridgeline%20/Uploads/Specs/Project%20Manual.pdf";
        QTest::newRow("document in nested folders")
            << links::document(site, "ridgeline", "Specs/Electrical #2", "E-201 v2.pdf")
            << "https://site.example/VQ/CompaniesVQ/ridgeline/Uploads/Specs/Electrical%20%232/E-201%20v2.pdf";
        // Here the slash becomes %2F, unlike in the row above: a bare .. segment would be resolved
        // away together with Uploads, and the link would lead to another folder.
        QTest::newRow("document, hostile")
            << links::document(site, "ridgeline", "../Other", "A&B #2?.pdf")
            << "https://site.example/VQ/CompaniesVQ/ridgeline/Uploads/..%2FOther/A%26B%20%232%3F.pdf";

        // The value of page= holds an address with its own ? and parameters, left unescaped, so
        // WorkorderID and others occur twice.
        QTest::newRow("RFI report")
            << links::rfiReport(site, plainRfi)
            << "https://site.example/VQ/html/"
               "ReportsLetterheadEncrypt.asp?WorkorderID=2400117&DialogID=003&DialogStatus="
               "Open&WorkorderMod=00&Client=ridgeline&TransactionType=&DocID=3303&showOptions1=True&TypeEMail=RFI"
               "&withDefault=true&page=dialog/RFIreport_L.asp?Type=RFI&DialogDocumentID=11&idDoc=3303&WorkorderID="
               "2400117&WorkorderMod=00&client=ridgeline&showOptions2=False&TypeEmail=RFI";
        QTest::newRow("RFI report, hostile")
            << links::rfiReport(site, hostileRfi)
            << "https://site.example/VQ/html/ReportsLetterheadEncrypt.asp?WorkorderID=2400117&DialogID=003%26page%3Dx"
               "&DialogStatus=Open%20%231&WorkorderMod=00&Client=%20ridgeline%20&TransactionType=&DocID=33%3F03"
               "&showOptions1=True&TypeEMail=RFI&withDefault=true&page=dialog/RFIreport_L.asp?Type=RFI"
               "&DialogDocumentID=1%2B1&idDoc=33%3F03&WorkorderID=2400117&WorkorderMod=00&client=%20ridgeline%20"
               "&showOptions2=False&TypeEmail=RFI";
    }

    void everyLinkIsExact()
    {
        QFETCH(QUrl, link);
        QFETCH(QString, expected);
        QCOMPARE(shown(link), expected);
    }

    void anEncodedValueReadsBackWhole()
    {
        const QUrl search = links::mapSearch(addresses(), suite);
        // The query is split while still encoded and decoded afterwards. Decoded first, the comma
        // inside the street would count as a separator and give five parts instead of four.
        QCOMPARE(search.query(QUrl::FullyEncoded).section('=', 1).split(',').size(), 4);
        QCOMPARE(
            QUrl::fromPercentEncoding(search.query(QUrl::FullyEncoded).section('=', 1).section(',', 0, 0).toLatin1()),
            suite[0]);
        // A bare # would have ended the path, leaving a file name of just A&B.
        QCOMPARE(links::document(addresses(), "ridgeline", "Specs", "A&B #2?.pdf").fileName(), "A&B #2?.pdf");
    }

    void documentRowsReadAsTheListShowsThem_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        using namespace documents;

        const Row workorder{{"WorkorderID", "2400117"}, {"WorkorderMod", "00"}, {"ProjectTitle", "Clinic"}};
        const Row change{{"WorkorderID", "2400117"}, {"WorkorderMod", "01"}, {"ProjectTitle", "Pharmacy"}};
        QTest::newRow("submittal of the work order") << submittalHeading(workorder) << "2400117 - Clinic";
        // A WorkorderMod of 00 selects the work order's own heading and 01 the one for a change. A
        // row without fields also takes the change wording, with nothing filled in.
        QTest::newRow("submittal of a change") << submittalHeading(change) << "Potential Change Order01 - Pharmacy";
        QTest::newRow("submittal without fields") << submittalHeading({}) << "Potential Change Order - ";
        QTest::newRow("plans of the work order") << plansHeading(workorder) << "2400117 - Clinic";
        QTest::newRow("plans of a change") << plansHeading(change) << "Potential Change 01 - Pharmacy";
        QTest::newRow("plans of an unnamed change")
            << plansHeading({{"WorkorderMod", ""}, {"ProjectTitle", "X"}}) << "Potential Change  - X";

        const Row spec{{"SpecName", "A-101 Floor Plans"}, {"SpecVersion", "3"}, {"SpecDate", "11/02/2026"}};
        QTest::newRow("spec") << specTitle(spec) << "A-101 Floor Plans v3";
        Row original = spec;
        original.set("ModSpec", "00");
        QTest::newRow("spec of the work order") << specDetail(original) << "11/02/2026";
        Row changed = spec;
        changed.set("ModSpec", "01");
        QTest::newRow("spec of a change") << specDetail(changed) << "11/02/2026 Change 01";
        // spec was copied before ModSpec was set, so here the field is absent; it reads as empty
        // and leaves the blank after Change.
        QTest::newRow("spec of no change") << specDetail(spec) << "11/02/2026 Change ";

        QTest::newRow("RFI") << rfiLine({{"DialogID", "003"}, {"DialogSubject", "Grout"}}) << "003: Grout";
        QTest::newRow("RFI without subject") << rfiLine({{"DialogID", "004"}}) << "004: ";

        const Row both{{"UploadsFolder", "Submittals"},
                       {"DeliverableAttachment1", "one.pdf"},
                       {"UploadsFolder2", "Returned"},
                       {"DeliverableAttachment2", "two.pdf"}};
        // The second attachment is preferred along with its own folder; emptying its name falls
        // back to the first pair.
        Row first = both;
        first.set("DeliverableAttachment2", {});
        QTest::newRow("second attachment")
            << submittalDocument(both).folder + '/' + submittalDocument(both).fileName << "Returned/two.pdf";
        QTest::newRow("first attachment")
            << submittalDocument(first).folder + '/' + submittalDocument(first).fileName << "Submittals/one.pdf";

        QTest::newRow("login trimmed") << trimmedLogin(" \t\r\nridgeline co\n ") << "ridgeline co";
        // A no-break space counts as white space for QString::trimmed(), so this row tells
        // trimmedLogin() apart from it.
        QTest::newRow("other blanks stay") << trimmedLogin(QString::fromUtf8("\u00A0ridgeline")) << "\u00A0ridgeline";
    }

    void documentRowsReadAsTheListShowsThem()
    {
        // This local hides the helper function shown() for the rest of the body.
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

// Runs without an application object, so the functions checked here must not depend on one or on
// an event loop.
QTEST_APPLESS_MAIN(InfoRulesTest)
#include "InfoRulesTest.moc"
