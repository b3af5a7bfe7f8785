#include "store/Change.h"
#include "store/LocalXMLOperations.h"
#include "support/TestClock.h"
#include "support/TestPlatform.h"
#include "views/progress/Report.h"

#include <QTest>

namespace {

using Refusal = ReportRules::Refusal;

// Dana, of the roles 3 and 7, with the rights that a case names.
void signIn(Session &session, const QStringList &rights)
{
    session.user.UserID = "101";
    session.user.FirstName = "Dana";
    session.user.LastName = "Whitfield";
    session.user.RolesID = "3,7";
    session.user.CompanyLogin = "ridgeline";
    session.workorder.WorkorderID = "2400117";
    session.workorder.GeneralWOisTeam = "1101";
    for (const Right right : rights::all())
        session.permissions.setGranted(right, rights.contains(rights::nameOf(right)));
}

ReportRef report(const QString &userId, const QString &status)
{
    return {.id = "7001", .day = "03/10/2027", .author = "Someone", .status = status, .userId = userId};
}

} // namespace

class ReportRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void editing_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("weather");

        const QStringList edit{"EditProgressReport"};
        QTest::newRow("own draft with the right")
            << "101"
            << "Draft" << edit << int(ReportRules::Allowed) << int(ReportRules::Allowed);
        QTest::newRow("own draft without it")
            << "101"
            << "Draft" << QStringList() << int(ReportRules::NoRight) << int(ReportRules::Allowed);
        QTest::newRow("own committed") << "101"
                                       << "Committed" << edit << int(ReportRules::NotDraft)
                                       << int(ReportRules::NotDraft);
        QTest::newRow("own cancelled") << "101"
                                       << "Cancelled" << edit << int(ReportRules::NotDraft)
                                       << int(ReportRules::NotDraft);
        QTest::newRow("own without a status") << "101"
                                              << "" << edit << int(ReportRules::NotDraft) << int(ReportRules::NotDraft);
        QTest::newRow("another's draft") << "104"
                                         << "Draft" << edit << int(ReportRules::NotOwn) << int(ReportRules::NotOwn);
        QTest::newRow("no author") << ""
                                   << "Draft" << edit << int(ReportRules::NotOwn) << int(ReportRules::NotOwn);
    }

    void editing()
    {
        QFETCH(QString, userId);
        QFETCH(QString, status);
        QFETCH(QStringList, rights);
        QFETCH(int, edit);
        QFETCH(int, weather);

        Session session({});
        signIn(session, rights);
        const ReportRules rules(session);
        QCOMPARE(int(rules.toEdit(report(userId, status))), edit);
        QCOMPARE(int(rules.toOpenWeather(report(userId, status))), weather);
    }

    // Which sections a list shows, and which the user may write or change.
    void observations_data()
    {
        QTest::addColumn<QString>("sectionRoles");
        QTest::addColumn<QString>("confidential");
        QTest::addColumn<QString>("userRoles");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("fromCard");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("write");
        QTest::addColumn<bool>("change");

        const QStringList edit{"EditProgressReport"};
        const QStringList all{"EditProgressReport", "ViewConfProgRptSection"};
        QTest::newRow("a section of the user's role, from the add tile")
            << "5,7"
            << "Yes"
            << "3,7" << edit << "101"
            << "" << false << true << int(ReportRules::Allowed) << true;
        QTest::newRow("own draft from a card") << "3"
                                               << "No"
                                               << "3,7" << edit << "101"
                                               << "Draft" << true << true << int(ReportRules::Allowed) << true;
        QTest::newRow("another role, not confidential")
            << "5"
            << "No"
            << "3,7" << edit << "101"
            << "Draft" << true << true << int(ReportRules::NoRight) << false;
        QTest::newRow("another role, confidential, hidden")
            << "5"
            << "Yes"
            << "3,7" << edit << "101"
            << "Draft" << true << false << int(ReportRules::NoRight) << false;
        QTest::newRow("confidential shown with the right")
            << "5"
            << "Yes"
            << "3,7" << all << "101"
            << "Draft" << true << true << int(ReportRules::NoRight) << false;
        QTest::newRow("an empty piece matches for seeing, never for writing")
            << ""
            << "Yes"
            << "3," << edit << "101"
            << "Draft" << true << true << int(ReportRules::NoRight) << true;
        QTest::newRow("another author's report") << "3"
                                                 << "No"
                                                 << "3,7" << edit << "104"
                                                 << "Draft" << true << true << int(ReportRules::NotOwn) << false;
        QTest::newRow("committed") << "3"
                                   << "No"
                                   << "3,7" << edit << "101"
                                   << "Committed" << true << true << int(ReportRules::NotDraftToAdd) << false;
        QTest::newRow("draft without the right") << "3"
                                                 << "No"
                                                 << "3,7" << QStringList() << "101"
                                                 << "Draft" << true << true << int(ReportRules::NoRight) << false;
        QTest::newRow("a user without roles") << "3"
                                              << "No"
                                              << "" << edit << "101"
                                              << "Draft" << true << true << int(ReportRules::NoRight) << false;
    }

    void observations()
    {
        QFETCH(QString, sectionRoles);
        QFETCH(QString, confidential);
        QFETCH(QString, userRoles);
        QFETCH(QStringList, rights);
        QFETCH(QString, userId);
        QFETCH(QString, status);
        QFETCH(bool, fromCard);
        QFETCH(bool, shown);
        QFETCH(int, write);
        QFETCH(bool, change);

        Session session({});
        signIn(session, rights);
        session.user.RolesID = userRoles;
        const ReportRules rules(session);
        const Row section{{"StringRoles", sectionRoles}, {"IsConfidential", confidential}};
        QCOMPARE(rules.showsSection(section), shown);
        QCOMPARE(int(rules.toWriteObservation(report(userId, status), fromCard, sectionRoles)), write);
        QCOMPARE(rules.mayChangeObservation(report(userId, status), sectionRoles), change);
    }

    void cards_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("shown");

        QTest::newRow("draft with its right") << "Draft" << QStringList{"ViewDraftProgressReport"} << true;
        QTest::newRow("draft without") << "Draft" << QStringList{"ViewCommittedProgressReport"} << false;
        QTest::newRow("committed with its right") << "Committed" << QStringList{"ViewCommittedProgressReport"} << true;
        QTest::newRow("committed without") << "Committed" << QStringList{"ViewDraftProgressReport"} << false;
        QTest::newRow("cancelled, always") << "Cancelled" << QStringList() << true;
        QTest::newRow("an unknown status, never")
            << "Closed" << rights::ofWorkorder.functionNames().split(',') << false;
    }

    void cards()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, rights);
        QFETCH(bool, shown);

        Session session({});
        signIn(session, rights);
        QCOMPARE(ReportRules(session).showsReport(status), shown);
    }

    // The user's report of a day is found by id: a namesake's is no help, and a second entry adds none.
    void draftReport()
    {
        TestClock clock;
        TestDisk disk;
        QTemporaryDir folder;
        LocalXMLOperations store(folder.path(), disk, clock);
        Session session({});
        signIn(session, {});
        const StorePath file = files::dailyprogress.in(Scope::of(session));
        QVERIFY(bool(store.saveACollectionToXMLFile({{{"DailyReportID", "7009"},
                                                      {"DateSubmitted", "03/10/2027"},
                                                      {"Author", "Dana Whitfield"},
                                                      {"UserID", "177"}}},
                                                    file)));

        for (const char *count : {"CensusCount", "PhotoCount"}) {
            Change change(store);
            dailyReport_AddDraft(change, session, "03/10/2027", {{count, "1"}});
            QVERIFY(bool(change.commit()));
        }
        const Rows rows = store.readXMLFileToACollection(file);
        QCOMPARE(rows.size(), 2);
        const Row &draft = rows.last();
        QVERIFY(draft["DailyReportID"].startsWith("LID"));
        QCOMPARE(draft["UserID"], "101");
        QCOMPARE(draft["AuthorID"], "1101");
        QCOMPARE(draft["Author"], "Dana Whitfield");
        QCOMPARE(draft["DialogStatus"], "Draft");
        QCOMPARE(draft["CensusCount"], "1");
        QCOMPARE(draft["PhotoCount"], "");
    }
};

QTEST_MAIN(ReportRulesTest)
#include "ReportRulesTest.moc"
