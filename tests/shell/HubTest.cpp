/*
 * Exercises the app's shell: going back and refreshing, bars and their tiles, toasts, notices,
 * search, settings, and what outages and damaged files do to them. The back and refresh table runs
 * on a bare hub whose page factory records each push as one line of text, so a row can be compared
 * as a plain string. The other tests drive a device against a simulated office, tapping and
 * choosing by name, and then read screens, toasts and the calls the office received. Each test
 * builds its own office, so the recorded pushes are the one thing that outlives a test, and they
 * are cleared whenever a bare hub is built.
 */
#include "store/PendingQueues.h"
#include "support/Device.h"
#include "support/SamplePictures.h"
#include "views/hub/MainContainer.h"

#include <QMetaEnum>
#include <QQuickWindow>

namespace {

// A hub whose screens only note that they were pushed.
class BareHub
{
public:
    // The body runs after every member has been built, so the clearing drops both what an earlier
    // table row left behind and anything the hub pushed during its own construction.
    BareHub()
    {
        pushes().clear();
        context.session.setOnline(false);
    }

    // The latest push, as "Screen [zyncData] key=value ...".
    QString pushed()
    {
        // Events are processed first so that a push the hub has queued is recorded before the list
        // is read. The line is taken out as it is returned, so a second call with no push in
        // between does not give the same line again.
        QCoreApplication::processEvents();
        return pushes().isEmpty() ? QString() : pushes().takeLast();
    }

    // The order of these members matters: C++ builds them as declared, and each initialiser uses
    // earlier ones. The platform takes the office's clock, the context takes the platform and the
    // addresses, and the hub takes the context and the navigator. Destruction runs the other way,
    // so the hub goes first.
    Office office;
    TestPlatform hardware{office.clock};
    Context context{hardware.platform, office.addresses()};
    ViewNavigator navigator{{}};
    MainContainer hub{context, navigator, note};

private:
    // The list is static because the page factory is a static function and has no instance to
    // write to.
    static QStringList &pushes()
    {
        static QStringList noted;
        return noted;
    }

    // The factory returns an empty page, so no real screen is built and the recorded line is the
    // whole effect of a push.
    static ViewNavigator::Page note(Screen screen, const ViewData &data, MainContainer &)
    {
        QStringList values;
        for (const Row::Field &field : data.values.fields())
            values.append(field.name + '=' + field.value);
        // Sorting makes the line independent of the order in which a screen's values were filled
        // in. The comparison is case sensitive, so capitals come before small letters: UniqueID=55
        // stands before band=Edit, and the expected strings in the table must keep that order.
        values.sort();
        pushes().append((QStringList{screens::nameOf(screen) + (data.zyncData ? " zyncData" : "")} + values).join(' '));
        return {};
    }
};

// The row's name is also the enumerator's name, so a row must be spelled exactly as the enum
// spells it; keyToValue gives -1 for a key it does not know.
Screen screenOfRow()
{
    return Screen(QMetaEnum::fromType<Screen>().keyToValue(QTest::currentDataTag()));
}

// Fills the session with the selections that screens carry along. The two ids differ, 101 for the
// report's user and 1101 for the author, so a mix-up would show in the pushed text. Both band
// fields get the same word, so these rows do not tell which of them a screen read.
void selectReport(Session &session)
{
    GlobalWorkorderDetail &workorder = session.workorder;
    workorder.DailyReportIDSelected = "7";
    workorder.AuthorSelected = "Dana";
    workorder.DialogStatusSelected = "Draft";
    workorder.ReportUserIDSelected = "101";
    workorder.AuthorID = "1101";
    workorder.EditCensusBand = session.details.EAband = "Edit";
    workorder.EditCensusUniqueID = "55";
    session.details.expense = {{"ExpenseUniqueID", "8001"}};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot it is named after.
class HubTest : public QObject
{
    Q_OBJECT

private slots:
    // Both columns hold what follows the screen's name in the recorded line. An empty refresh
    // still expects a push that carries zyncData and no values, whereas "-" expects no push at
    // all.
    void backAndRefresh_data()
    {
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("refresh"); // "-" for none

        // Each piece starts with its own space so that pieces can be joined freely after the name,
        // as long as the joined keys stay in sorted order.
        const QString author = " AuthorSelected=Dana";
        const QString report = " DailyReportIDSelected=7";
        const QString rest = " DialogStatusSelected=Draft ReportUserIDSelected=101";
        for (const char *plain :
             {"Favorites", "TeamMembers", "PunchList", "ProgressReport", "AddEditWeather", "AddEditCensusCompany",
              "Expenses", "RFI", "PlansSpecs", "Submittals", "Profile", "CompanyProfile", "Schedule"})
            QTest::newRow(plain) << ""
                                 << "";
        for (const char *none :
             {"MenuWorkorder", "PunchListReview", "AddPunchList", "AddPhoto", "AddEditCensusCompanyNav",
              "AddEditCensusDetailNav", "AddEditWeatherNav", "ProgressReportObsNav"})
            QTest::newRow(none) << ""
                                << "-";
        // From here on the values differ by direction. ProgressReportObs gets the report's values
        // when gone back to but none on refresh, PrgsRprtPhotosDetail gets the same values both
        // ways and without the report id, and AddEditCensusDetail gets its record on refresh
        // alone.
        QTest::newRow("ProgressReportObs") << author + report + rest << "";
        QTest::newRow("ProgressReportCensus") << " AuthorID=1101" + author + report + rest << "";
        QTest::newRow("ProgressReportCensusNav") << author + report + rest << "-";
        QTest::newRow("PrgsRprtPhotosDetail") << author + rest << author + rest;
        QTest::newRow("PrgsRprtPhotosDetailNav") << author + rest << "-";
        QTest::newRow("AddEditCensusDetail") << ""
                                             << " UniqueID=55 band=Edit";
        QTest::newRow("AddEditExpenses") << ""
                                         << " ExpenseUniqueID=8001 band=Edit";
    }

    void backAndRefresh()
    {
        QFETCH(QString, back);
        QFETCH(QString, refresh);
        const QString name = QTest::currentDataTag();
        BareHub bare;
        selectReport(bare.context.session);
        // The page to go back to and the current page are the same screen, so goBack and
        // tapRefresh both aim at the row's screen and one name serves both expectations.
        bare.hub.routes().GlobalPageBack = bare.hub.routes().GlobalPageCurrent = screenOfRow();

        bare.hub.goBack();
        QCOMPARE(bare.pushed(), name + back);
        // The push made by goBack has already been taken out, so an empty result here means that
        // the refresh pushed nothing. For MenuWorkorder the two results are "MenuWorkorder" and
        // "", and the refresh is still armed afterwards; for Favorites the second is "Favorites
        // zyncData" and it is no longer armed.
        bare.hub.tapRefresh();
        QCOMPARE(bare.pushed(), refresh == "-" ? QString() : name + " zyncData" + refresh);
        QCOMPARE(bare.hub.refresh()->isArmed(), refresh == "-");
    }

    // The change column is one word with several uses: the name of a right to withhold, a status
    // of the user's own report, a team value or a flag. The test body tells them apart by
    // comparing, and an empty word changes nothing.
    void theReportGate_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("tilesOn");

        QTest::newRow("all rights") << ""
                                    << "weather census Observation photo";
        QTest::newRow("own draft") << "Draft"
                                   << "weather census Observation photo";
        QTest::newRow("own report committed") << "Committed"
                                              << "";
        QTest::newRow("not on the team") << "0"
                                         << "";
        QTest::newRow("no observation role") << "false"
                                             << "weather census photo";
        QTest::newRow("AuthorProgressReport") << "AuthorProgressReport"
                                              << "";
        QTest::newRow("AddProgressReport") << "AddProgressReport"
                                           << "";
        QTest::newRow("AddEditWorkonSite") << "AddEditWorkonSite"
                                           << "weather Observation photo";
        QTest::newRow("AddEditObservations") << "AddEditObservations"
                                             << "weather census photo";
        QTest::newRow("AddEditPhotos") << "AddEditPhotos"
                                       << "weather census Observation";
    }

    void theReportGate()
    {
        QFETCH(QString, change);
        Office office;
        Device device(office);
        Session &session = device.context().session;
        // Each right is granted unless its name equals the row's word. For AddEditPhotos that one
        // right is withheld, while a word that names no right leaves them all granted.
        for (const Right right : rights::all())
            session.permissions.setGranted(right, rights::nameOf(right) != change);
        session.workorder.CensusWorkerOwnStatus = change == "Draft" || change == "Committed" ? change : "";
        session.workorder.GeneralWOisTeam = change == "0" ? "0" : "1101";
        session.permissions.EnableAddObservations = change == "false" ? "false" : "true";

        // The session is complete before the bars are asked, because they are to be judged by the
        // rights and statuses set above.
        device.hub()->bars()->UnableProgress();
        device.hub()->bars()->showbottomProgress();
        device.hub()->bars()->permissionProgress();
        QStringList on{"weather", "census", "Observation", "photo"};
        // removeIf keeps the order of what remains, so the joined names can be compared directly
        // with the column, which must list its tiles in this same order.
        on.removeIf([&](const QString &tile) { return !device.isEnabled("grp" + tile); });
        QTEST(on.join(' '), "tilesOn");

        // The bars share the background that the report gate chose.
        const bool blocked =
            QStringList{"Committed", "0", "AuthorProgressReport", "AddProgressReport"}.contains(change);
        // A bar blocked as a whole leaves each tile looking as it did, and the weather has no look of its own for off.
        QStringList lit{"weather", "census", "Observation", "photo"};
        // Whether a tile can be tapped and whether it looks faded are read separately, since they
        // can disagree: for "Committed" no tile is enabled, yet the weather is still drawn at full
        // opacity.
        lit.removeIf([&](const QString &tile) {
            return device.find("grp" + tile)->property("contentItem").value<QQuickItem *>()->opacity() < 1;
        });
        QCOMPARE(lit.join(' '), blocked ? "weather" : on.join(' '));
        AddBars &bars = *device.hub()->bars();
        // Runs the three bars in turn through member function pointers. The punch list and
        // expenses bars must show the same background as the progress bar, which is why the check
        // is repeated for each.
        for (const auto show :
             {&AddBars::showbottomProgress, &AddBars::showbottomPunchList, &AddBars::showbottomExpenses}) {
            (bars.*show)();
            device.settle();
            const QString background = device.find("bg_Actions")->property("source").toString();
            QCOMPARE(background.contains("bg_unadd_progress"), blocked);
        }
    }

    // The daily report asks its lists for fresh data with "True", the other modules with "true": a list answers only
    // the word of its own frame.
    void aRefreshReachesOnlyItsOwnModule_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("punch list, true") << "imgPunchList"
                                          << "GetPunchList_v3"
                                          << "true" << true;
        QTest::newRow("punch list, True") << "imgPunchList"
                                          << "GetPunchList_v3"
                                          << "True" << false;
        QTest::newRow("daily report, True") << "imgProgress"
                                            << "getDailyReports_v4"
                                            << "True" << true;
        QTest::newRow("daily report, true") << "imgProgress"
                                            << "getDailyReports_v4"
                                            << "true" << false;
        QTest::newRow("RFIs, true") << "imgRFI"
                                    << "getRFI"
                                    << "true" << true;
        QTest::newRow("RFIs, True") << "imgRFI"
                                    << "getRFI"
                                    << "True" << false;
    }

    void aRefreshReachesOnlyItsOwnModule()
    {
        QFETCH(QString, tile);
        QFETCH(QString, operation);
        QFETCH(QString, refresh);
        QFETCH(bool, downloaded);
        Office office;
        Device device(office);
        device.openWorkorder();
        // The module is opened once and left before anything is counted, so calls made by that
        // first visit do not pass for the effect of the refresh word.
        device.tap(tile);
        device.back();

        const qsizetype downloads = office.calls(operation).size();
        // The word is set between the two visits, so the second tap is the one that meets it. Any
        // increase counts as a download, whatever the number of calls.
        device.context().session.workorder.Refresh = refresh;
        device.tap(tile);
        QCOMPARE(office.calls(operation).size() > downloads, downloaded);
    }

    // Signed in as pat, who lacks the right, the user gets a refusal and stays on the favourites.
    // The next test expects a different toast, because there the rights are unknown rather than
    // denied.
    void theExpensesItemNeedsItsRight()
    {
        Office office;
        Device device(office, {.user = "pat"});
        device.choose("menuExpenses");
        QCOMPARE(device.takeToasts(), {"You do not have permission to access this section."});
        QCOMPARE(device.screen(), "Favorites");
    }

    void rightsThatCouldNotBeFetchedAreNotRefused()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap("imgContacts"); // for the team on the device
        device.choose("menuforgetme");
        device.restart();
        // The fault is set up before the sign-in, so the fetch of the rights fails from the first
        // attempt on this fresh start.
        office.misbehave("GetPermissions", Mishap::SoapFault, Office::always);
        device.signIn("dana");
        // Toasts from the sign-in are discarded here so that the next check sees the menu's answer
        // alone.
        device.takeToasts();
        device.choose("menuExpenses");
        QCOMPARE(device.takeToasts(), {"The data could not be fetched"});
        QCOMPARE(device.screen(), "Favorites");
        // Nor are they after a restart, which finds none of them stored.
        device.restart();
        device.takeToasts();
        device.choose("menuExpenses");
        QCOMPARE(device.takeToasts(), {"The data could not be fetched"});

        // Nor the rights of a work order whose opening they ended, once it is opened offline.
        device.openWorkorder();
        QCOMPARE(device.screen(), "Favorites");
        device.goOffline();
        device.openWorkorder();
        device.tap("imgContacts");
        device.takeToasts();
        device.tap("btnCustomer");
        QCOMPARE(device.takeToasts(), {"The data could not be fetched"});

        // The list loads them again when it is shown online.
        office.behave();
        device.goOnline();
        device.choose("menufavorites");
        device.choose("menuExpenses");
        QCOMPARE(device.takeToasts(), {});
        QCOMPARE(device.screen(), "Expenses");
    }

    void anOutageIsAnnouncedOnceAndItsEndNoticedUnasked()
    {
        Office office;
        Device device(office);
        device.goOffline();
        // Going offline a second time must add no second toast, which the exact list below checks.
        device.goOffline();
        QCOMPARE(device.takeToasts(), {"You are in Offline Mode"});
        QVERIFY(device.sees("offlineMark") && !device.sees("refreshSection"));

        // Only the office changes here, and the device is not told. It has to find out by itself
        // within the 30 seconds waited, and the same holds for the second outage, which is
        // announced again because it is a new one.
        office.setOffline(false);
        device.wait(30s);
        QVERIFY(!device.sees("offlineMark") && device.sees("refreshSection"));
        office.setOffline(true);
        device.wait(30s);
        QCOMPARE(device.takeToasts(), {"You are in Offline Mode"});
    }

    void toastsStandAboveTheBottomAndTheNewestWaitsUnderTheOneShown()
    {
        Office office;
        Device device(office);
        device.hub()->generalMessage("First");
        device.wait(100ms);
        device.hub()->generalMessage("Second");
        device.wait(100ms);
        device.hub()->generalMessage("Third");

        const QQuickItem *toast = device.find("toast");
        QCOMPARE(device.text("toast"), "First");
        QCOMPARE(toast->size(), QSizeF(400, 80));
        // The toast is centred across the window. Its top edge is 130 above the bottom and it is
        // 80 high, which leaves 50 free below it.
        QCOMPARE(toast->position(), QPointF((device.window()->width() - 400) / 2.0, device.window()->height() - 130));

        // 200 ms have already passed since "First". Waiting 2799 more makes 2999, with "First"
        // still shown, and 1 more makes 3000, when "Third" takes over. "Third" was posted at 200
        // and goes at 3200, so its time counts from its posting and not from its appearance.
        // "Second" was replaced while waiting and is not seen.
        const QList<std::pair<std::chrono::milliseconds, QString>> turns{
            {2799ms, "First"}, {1ms, "Third"}, {199ms, "Third"}, {1ms, ""}};
        for (const auto &[span, shown] : turns) {
            device.wait(span);
            // Visibility is checked before the item is looked up, so a toast that has gone reads
            // as an empty string.
            QCOMPARE(device.sees("toast") ? device.find("toast")->property("text").toString() : QString(), shown);
        }
    }

    void notices()
    {
        Office office;
        demo::Company &company = office.company();
        // The message is in place before the device is built, so that the device's first start
        // already finds it.
        company.messageType = "message";
        company.message = "<b>Closed</b> on Saturday";
        Device device(office, {.facts = DeviceFacts::iosPhone()});
        QVERIFY(device.sees(company.message));
        device.tap("closeMessage");
        // Closing and signing in again shows it no more in this run; the sign-in forgets it for the next start.
        device.choose("menuClose");
        device.signIn("dana");
        QCOMPARE(device.hubState(), "State1");
        device.restart();
        QCOMPARE(device.hubState(), "userMessage");
        device.tap("closeMessage");
        device.restart();
        QCOMPARE(device.hubState(), "State1");

        company.messageType = "versionalert";
        company.numberVersion = "1.0.0";
        device.restart();
        QCOMPARE(device.hubState(), "State1");
        // With "1.0.0" the hub stays in its first state, while "1.0" brings up the version notice.
        // That notice has no close button, and on this iOS device it offers the Apple store and
        // not the Google one.
        company.numberVersion = "1.0";
        device.restart();
        QVERIFY(!device.sees("closeMessage") && !device.sees("storegoogle"));
        device.tap("storeapple");
        QCOMPARE(device.hardware.launcher.links, {"https://store.example/ios"});
    }

    void aBackgroundFaultSparesAnOpenForm()
    {
        Office office;
        Device device(office);
        // A stored contact event gives the background sync something to send, and the fault below
        // makes that sending fail.
        QVERIFY(device.context().store.saveNodeToXMLFile(files::contactEventsSync.in(device.scope()),
                                                         {{"Company", "ridgeline"}}));
        office.misbehave("InsertMobileEventsList", Mishap::SoapFault, Office::always);
        device.openWorkorder();
        device.tap("imgPunchList");
        device.tap("grppunchlist");
        device.goOnline();
        // The signal is emitted by hand to ask for another refresh while the form is open. The
        // form must survive both this and the return online.
        emit device.context().sync.refreshWanted();
        device.settle();
        QCOMPARE(device.screen(), "AddPunchList");

        // Once the form is left, the same fault does send the user to the favourites, and the work
        // order's bars must go with it.
        device.back();
        device.goOnline();
        QCOMPARE(device.screen(), "Favorites");
        QVERIFY(!device.sees("GeneralDetailWo") && !device.sees("PunchListActions"));

        // Also when the outage is known before the call breaks off.
        device.openWorkorder();
        // Holding the call keeps it unanswered, which leaves time to mark the session offline
        // first and cut the office off afterwards. In the reverse order the broken call could
        // arrive before the outage was known.
        office.misbehave("InsertMobileEventsList", Mishap::Hold);
        device.goOnline();
        device.context().session.setOnline(false);
        office.setOffline(true);
        device.settle();
        QCOMPARE(device.screen(), "Favorites");
    }

    void theFavouritesCloseTheSearch_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("a background fault") << "fault";
        QTest::newRow("the menu") << "menu";
    }

    // Under a bar that still reads what was searched for, the favourites would pass for what the search found.
    void theFavouritesCloseTheSearch()
    {
        QFETCH(QString, way);
        Office office;
        Device device(office);
        QVERIFY(device.context().store.saveNodeToXMLFile(files::contactEventsSync.in(device.scope()),
                                                         {{"Company", "ridgeline"}}));
        office.misbehave("InsertMobileEventsList", Mishap::SoapFault, Office::always);
        device.choose("menusearch");
        device.type("txtToSearch", "2400");
        device.tap("actionSearch");
        QCOMPARE(device.state(), "search");
        // Both ways must end alike. Going online lets the stored event be sent and fail, while the
        // menu goes to the favourites directly.
        if (way == "fault")
            device.goOnline();
        else
            device.choose("menufavorites");
        QCOMPARE(device.screen() + ' ' + device.state(), "Favorites favorites");
        QVERIFY(!device.sees("txtToSearch"));
    }

    void theSearchBarTakesItsBackdropWithIt()
    {
        Office office;
        Device device(office);
        device.choose("menusearch");
        QCOMPARE(device.hubState(), "searchBy");
        device.tap("Project title");
        device.choose("menusearch");
        QCOMPARE(device.hubState(), "State1");

        // The end of a work order's download brings the hub back to its first state, whatever came meanwhile.
        office.misbehave("GetMilestoneLst", Mishap::Hold);
        device.tap("2400117");
        QCOMPARE(device.hubState(), "loadingWoxmls");
        device.choose("menusearch");
        QCOMPARE(device.hubState(), "searchBy");
        office.release("GetMilestoneLst");
        device.settle();
        QCOMPARE(device.screen() + ' ' + device.hubState(), "MenuWorkorder State1");

        device.type("txtToSearch", "Kestrel");
        device.press(Qt::Key_Return);
        // The choice of "Project title" made earlier still applies after the bar was closed and a
        // work order was opened. Index 4 is the call's fifth argument.
        QCOMPARE(office.lastCall("getFavorites_v2").value(4), "Title");
        QVERIFY(device.sees("2400203"));
    }

    void settings()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        device.choose("menuSettings");
        device.tap("grpData");
        device.tap("Only on Wifi Connection");
        QCOMPARE(device.context().keys.connectionDataType(), "wifi");

        device.tap("grpClearData");
        QCOMPARE(device.text("lblclearMessage"), "Do you want clear cache?");
        device.tap("yes");
        QCOMPARE(device.takeToasts(), {"All local data was remove..."});
        // Clearing removes the punch list but leaves the expenses file, so both halves of the
        // check are needed.
        QVERIFY(!device.has(files::punchList) && device.has(files::expenses));
        device.press(Qt::Key_Escape);
        QCOMPARE(device.screen(), "MenuWorkorder");
    }

    void clearingWarnsOfUnsentData()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        Change change(device.context().store);
        // The pending expense has to be committed before the dialog opens, since the warning
        // depends on what is stored. Without such an entry the dialog asks the plain question seen
        // in the settings test.
        expenses_AddPending(change, Scope::of(device.context().session), "LID1", QueueEvent::added());
        QVERIFY(change.commit());

        device.choose("menuSettings");
        device.tap("grpClearData");
        QCOMPARE(device.text("lblclearMessage"),
                 "You have synchronized data which will be lost if you select ''yes''.");
        device.tap("no");
        QVERIFY(device.has(files::punchList));
    }

    void theOfflineErrorEndsWithItsScreen()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap("imgPunchList");
        device.tap("Pending");
        // QFile::remove fails for a file that does not exist, so this line also proves that the
        // earlier steps had stored it. With the file gone and the device offline, the edit form
        // cannot get its list and the hub shows the error.
        QVERIFY(QFile::remove(device.context().store.absolutePath(files::punchListResponsible.in(device.scope()))));
        device.goOffline();
        device.tap("btnEdit");
        QCOMPARE(device.hubState(), "offlineErr");
        device.back();
        QVERIFY(device.sees("btnEdit"));
    }

    void anUploadButtonStaysUntilItIsCleared()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        LocalXMLOperations &store = device.context().store;
        const QString id = device.rows(files::punchList).value(0)["WorkorderPunchID"];
        // The queue entry and the picture file are two separate things, and the upload needs both:
        // the entry names the record and the file, and the file supplies the bytes.
        QVERIFY(store.saveNodeToXMLFile(kinds::punchItems.pictureQueue.in(device.scope()),
                                        {{"LocalPunchId", id}, {"ImageInstance", "after"}, {"FileName", "after.jpg"}}));
        const QString picture = store.absolutePath(kinds::punchItems.picture(device.scope(), "after.jpg"));
        // Opening a file for writing creates the file but not its missing folders, so the path is
        // made first.
        QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(samplePicture({800, 600})) > 0);
        // Closing flushes the picture to disk, so the sync that reads it later finds it whole.
        file.close();
        device.tap("imgPunchList");
        QVERIFY(device.sees("loadpunchlistimg"));
        // Sent by another run, the pictures leave the button where it was.
        device.context().sync.executePunchListPending(Pictures::AfterRecords);
        device.settle();
        QCOMPARE(office.uploads().size(), 1);
        QVERIFY(device.sees("loadpunchlistimg"));

        device.tap("Pending");
        // Several rows can have an edit button, so the tap is aimed by the text of the item beside
        // it. Opening the form hides the punch list's own actions but must leave the upload
        // button.
        device.tapNear("Drywall gouged beside the reception desk", "btnEdit");
        QVERIFY(!device.sees("PunchListActions") && device.sees("loadpunchlistimg"));
        device.choose("menuExpenses");
        QVERIFY(device.sees("loadpunchlistimg"));
        device.back();
        QCOMPARE(device.screen(), "Favorites");
        QVERIFY(!device.sees("loadpunchlistimg"));
    }

    void aDamagedFileIsReported()
    {
        Office office;
        Device device(office);
        // Cutting the file to 400 bytes leaves XML that breaks off midway. The list must report
        // the damage and still show its work orders.
        QVERIFY(QFile::resize(device.context().store.absolutePath(files::favorites.in(device.scope())), 400));
        device.choose("menufavorites");
        // value(0) gives an empty string when there is no toast, so the check fails cleanly
        // instead of reading past the end.
        QVERIFY(device.takeToasts().value(0).contains("favorites.xml was damaged"));
        QVERIFY(device.sees("2400117"));
    }
};

// Supplies main and runs the slots. The moc file has to be included because the class with
// Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(HubTest)
#include "HubTest.moc"
