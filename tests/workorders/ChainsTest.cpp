/*
 * Checks which calls the download chains make to the office, in which order, and which files they
 * leave on the device. A Fixture joins a simulated office, a test platform and a signed-in
 * context, and its run() takes one chain to its end. Running a chain twice on the same Fixture
 * shows what the stored files spare the second time, after a success as well as after a failure.
 * The last test covers the removal of work orders that are no longer favourites.
 */
#include "store/PendingQueues.h"
#include "support/Office.h"
#include "support/TestPlatform.h"
#include "views/workorders/FormerFavorites.h"
#include "views/workorders/UserChain.h"
#include "views/workorders/WorkorderChain.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Each entry is an operation, a space and its arguments joined by semicolons, in the order the
// chain must ask. The list also feeds the failure test below, which takes the part before the
// space as the operation to break.
const QStringList firstOpening{
    "GetLocations ridgeline;2400117",
    "GetCompaniesLst_v2 ridgeline;2400117",
    "GetAllScopeLst ridgeline;2400117;31,32,33",
    "GetMilestoneLst ridgeline;2400117",
    "GetResponsibles ridgeline;2400117",
    "GetPunchList_v3 ridgeline;2400117;00;",
    "getDataProgressReport ridgeline;2400117;03/10/2027;101",
    QString("GetPermissions ridgeline;Dialog,Schedule,Team,ManageDates,ManageDailyProgress;3,7;AuthorProgressReport,"
            "AddProgressReport,EditProgressReport,ViewDraftProgressReport,ViewCommittedProgressReport,"
            "ViewConfProgRptSection,ShowServiceProviders,ShowCustomers,ShowOthers,ShowVendors,ShowThirdParty,"
            "AddEditWorkonSite,AddEditObservations,AddEditPhotos,CommitPunchLists"),
    "getDailyReports_v4 2400117;101;03/10/2027;ridgeline",
    "getObservations_v2 ridgeline;101;03/10/2027;2400117",
    "GetWeatherUpdate_v3 ridgeline;03/10/2027;2400117",
    "getCensus_v2 ridgeline;2400117;03/10/2027",
    "getPhotosDailyReport_v2 2400117;ridgeline;03/10/2027",
};

// QDir sorts names without regard to case unless told otherwise, and the lists are compared in
// that order. A new file has to be put at its sorted place.
const QStringList workorderFiles{"census.xml",        "censusPhotos.xml", "companies.xml",
                                 "dailyprogress.xml", "locations.xml",    "milestones.xml",
                                 "observations.xml",  "punchList.xml",    "punchListResponsible.xml",
                                 "scope31.xml",       "scope32.xml",      "scope33.xml",
                                 "synchistory.xml",   "weather.xml"};

struct Fixture
{
    Fixture()
    {
        // The session is filled in directly, without a call to the office. The user 101, the roles
        // 3,7 and the company come back as arguments in the expected calls.
        context.session.signIn({{"UserID", "101"}, {"RolesID", "3,7"}}, "ridgeline");
        context.session.workorder.WorkorderID = "2400117";
    }

    // Whether it ran to its end.
    template <typename Chain>
    bool run()
    {
        // Calls of an earlier run are dropped, so the tests see only what this run asked for.
        office.forgetCalls();
        Chain chain(context);
        // The spy has to listen before start(), or a chain that ends at once would go unnoticed.
        const QSignalSpy finished(&chain, &DownloadChain::finished);
        chain.start();
        office.settle(context);
        // True only if the chain reported its end exactly once and as a success. One that stops
        // halfway without a word counts as failed.
        return finished.size() == 1 && finished[0][0].toBool();
    }

    Scope scope() const { return Scope::of(context.session); }
    QStringList filesIn(const StorePath &folder) const
    {
        return QDir(context.store.absolutePath(folder)).entryList(QDir::Files);
    }

    // The order of these members matters: the platform uses the office's clock, and the context
    // uses both, so each is built after what it needs and destroyed before it.
    Office office;
    TestPlatform hardware{office.clock};
    Context context{hardware.platform, office.addresses()};
};

} // namespace

class ChainsTest : public QObject
{
    Q_OBJECT

private slots:
    void aFirstOpeningFetchesAllAndASecondOnlyWhatItMust()
    {
        Fixture f;
        QVERIFY(f.run<WorkorderChain>());
        QStringList made;
        for (const demo::Call &call : f.office.calls())
            made.append(call.operation + ' ' + call.arguments.join(';'));
        QCOMPARE(made, firstOpening);
        QCOMPARE(f.filesIn(f.scope().workorderFolder()), workorderFiles);
        QCOMPARE(f.context.session.workorder.GeneralWOisTeam, "1101");
        QVERIFY(f.context.session.permissions.granted(Right::CommitPunchLists));

        // Dana has no census line or photo of her own yet.
        f.office.replyWithRows("getDataProgressReport", {});
        QVERIFY(f.run<WorkorderChain>());
        // Of the 13 calls of the first opening 4 remain. Census and photos are asked for again
        // although the first run stored their files; reports, observations and weather are not.
        QCOMPARE(f.office.operations(),
                 QStringList({"getDataProgressReport", "GetPermissions", "getCensus_v2", "getPhotosDailyReport_v2"}));
        // The value of the first opening must not linger when the office has no row for it any
        // more.
        QCOMPARE(f.context.session.workorder.GeneralWOisTeam, "");
    }

    void withoutAReportOnlyTheSectionsAreFetched()
    {
        Fixture f;
        f.office.replyWithRows("getDailyReports_v4", {});
        QVERIFY(f.run<WorkorderChain>());
        // With no report the chain ends here: weather, census and photos, which follow in a full
        // opening, are not asked for.
        QCOMPARE(f.office.operations().last(), "getObservations_v2");
        QVERIFY(!f.context.store.exists(files::dailyprogress.in(f.scope())));
    }

    // An opening that finds no scopes leaves the file of no vendor, without rows, and the next one asks no more.
    void noScopesLeaveAnEmptyScopeFile()
    {
        Fixture f;
        f.office.replyWithRows("GetAllScopeLst", {});
        QVERIFY(f.run<WorkorderChain>());
        const StorePath noVendor = files::vendorScopes(f.scope(), {});
        QVERIFY(f.context.store.exists(noVendor));
        QCOMPARE(f.context.store.readXMLFileToACollection(noVendor), Rows());
        QVERIFY(!f.filesIn(f.scope().workorderFolder()).contains("scope31.xml"));

        // The office has scopes again, so only the stored empty file can keep the chain from
        // asking.
        f.office.behave();
        QVERIFY(f.run<WorkorderChain>());
        // The sum is zero only if neither was called. The companies are not fetched again either.
        QCOMPARE(f.office.calls("GetCompaniesLst_v2").size() + f.office.calls("GetAllScopeLst").size(), 0);
    }

    void theNextOpeningFinishesTheJob_data()
    {
        QTest::addColumn<QString>("operation");
        // One row for each call of a first opening, so the chain is broken once at each of its
        // steps.
        for (const QString &call : firstOpening)
            QTest::newRow(qPrintable(call.section(' ', 0, 0))) << call.section(' ', 0, 0);
    }

    void theNextOpeningFinishesTheJob()
    {
        QFETCH(QString, operation);
        Fixture f;
        // The fault hits one call only, so the second run finds a working office.
        f.office.misbehave(operation, Mishap::Http500);
        QVERIFY(!f.run<WorkorderChain>());
        // The failed call is the last one made: the chain stops there and does not go on to later
        // steps.
        QCOMPARE(f.office.operations().last(), operation);
        QVERIFY(f.run<WorkorderChain>());
        // The second run works with what the broken one left, and must end with the same files as
        // an undisturbed opening.
        QCOMPARE(f.filesIn(f.scope().workorderFolder()), workorderFiles);
    }

    void theUsersListsAreFetchedOnce()
    {
        Fixture f;
        QVERIFY(f.run<UserChain>());
        QCOMPARE(f.office.operations(),
                 QStringList({"getWeather", "getExpenses_v2", "getEAuthorizations", "GetExpensesAccounts",
                              "GetCreditCards", "GetCompanyPreferences"}));
        QCOMPARE(
            f.filesIn(f.scope().DataSourcePath()),
            QStringList({"Accounts.xml", "conditions.xml", "CreditCards.xml", "eAuthorizations.xml", "expenses.xml"}));
        QCOMPARE(f.context.store.subfolders(f.scope().DataSourcePath()), QStringList({"101", "general"}));
        QVERIFY(f.context.session.permissions.usesQbo());
        QVERIFY(f.run<UserChain>());
        // Only the preferences are asked for again. The other five lists are on the device by now.
        QCOMPARE(f.office.operations(), {"GetCompanyPreferences"});
    }

    void formerFavouritesGoOneAtATimeUnlessTheyHoldUnsentData()
    {
        Fixture f;
        Change change(f.context.store);
        change.append(files::favorites.in(f.scope()), {{"ID", "1000000"}});
        // Five work order folders, each with an empty queue. An empty queue is no unsent data, so
        // it does not protect a folder from removal.
        for (const char *id : {"1000000", "2000000", "3000000", "4000000", "500000"})
            change.write(kinds::weather.queue.in(f.scope().forWorkorder(id)), {});
        change.write(f.scope().DataSourcePath() / "general" / "synchistory.xml", {});
        // This entry gives 4000000 something unsent.
        obs_AddPending(change, f.scope().forWorkorder("4000000"), "WORK", QueueEvent::edited({}), "03/10/2027");
        QVERIFY(change.commit());

        // Folders are taken by name: 1000000 is still a favourite, so the first two calls remove
        // 2000000 and 3000000 and return nothing. The third meets 4000000, keeps it and returns
        // its number. As text 500000 comes after 4000000, so it has not had its turn and is still
        // there, as is the general folder, which belongs to no work order.
        QCOMPARE(cleanUpFormerFavorite(f.context.sync, f.scope()), "");
        QCOMPARE(cleanUpFormerFavorite(f.context.sync, f.scope()), "");
        QCOMPARE(cleanUpFormerFavorite(f.context.sync, f.scope()), "4000000");
        QCOMPARE(f.context.store.subfolders(f.scope().DataSourcePath()),
                 QStringList({"1000000", "4000000", "500000", "general"}));
    }
};

// The chains need no windows, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(ChainsTest)
#include "ChainsTest.moc"
