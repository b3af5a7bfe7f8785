/*
 * Drives the information screens by taps against a simulated back office and checks the call and
 * its arguments, the file kept on the device, what the page shows, and the link handed to the
 * launcher. A test creates an Office, which answers and counts calls, and then a Device on it;
 * data edits and faults go into the Office ahead of the tap or refresh that meets them. Both
 * objects are locals, so no test or table row sees the state of another. Within a test, call
 * counts and links add up from the start, so its steps depend on their order.
 */
#include "store/Catalogue.h"
#include "support/Device.h"
#include "views/common/Formats.h"
#include "views/hub/MainContainer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

const QString offlineToast = "It seems that you do not have internet access, Please try again later.";

// What the back office serves at an address that a screen opened: its status and its kind of content.
QString served(const QString &link)
{
    QNetworkAccessManager network;
    // The launcher's links are recorded in encoded form; fromEncoded() takes them as such, so what
    // is requested here is what the launcher was given.
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl::fromEncoded(link.toLatin1())));
    // Reply signals are delivered from the event loop, which first runs in wait(), so a spy
    // attached here misses nothing.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(5000))
        return "no answer";
    reply->deleteLater();
    // Drops parameters of the content type: text/html; charset=utf-8 with status 200 gives 200
    // text/html. Without a status the number is 0.
    return QString::number(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) + ' '
           + reply->header(QNetworkRequest::ContentTypeHeader).toString().section(';', 0, 0);
}

QString lastLink(Device &device)
{
    // With no link yet the index is -1, for which value() returns an empty string, so a comparison
    // fails instead of reading out of range.
    return device.hardware.launcher.links.value(device.hardware.launcher.links.size() - 1);
}

qsizetype callsOf(Office &office, const QString &operation)
{
    // Counts from the start of the test, failed and held calls included, so an unchanged total
    // shows that a page was filled from its file.
    return office.calls(operation).size();
}

QStringList contactEvent(Device &device, const QString &workorder, const QString &type, const QString &recipient,
                         const QString &value)
{
    // The order is that of the InsertMobileEvents arguments, with the work order at index 2, where
    // a later test reads it by itself. The user's ids come from the session, so the login must
    // exist when this is called.
    const GlobalLoginUser &user = device.context().session.user;
    return {user.CompanyLogin, user.LoginID, workorder, type, user.UserID, recipient, value, "started"};
}

QStringList eventTypes(const Rows &rows)
{
    // OfficeNumber holds the value used whatever the kind of event, so a message has the mobile
    // number there and an e-mail event the mail address.
    QStringList types;
    for (const Row &row : rows)
        types.append(row["EventType"] + '=' + row["OfficeNumber"]);
    return types;
}

// The team's groups as the screen shows them, with a member of each on the demo work order.
struct TeamGroup
{
    const char *right;
    const char *header;
    const char *marks; // What the names of its open and close marks end in.
    const char *member;
};

// Tests refer to these entries by index, 0 to 4. The marks complete element names: SP gives
// img_showlstSP while the group is closed and img_hidelstSP while it is open.
constexpr TeamGroup teamGroups[] = {
    {"ShowServiceProviders", "btnSP", "SP", "Dana Whitfield"},
    {"ShowCustomers", "btnCustomer", "C", "Helen Marsh"},
    {"ShowThirdParty", "btnThirdParty", "T", "Priya Raman"},
    {"ShowOthers", "btnOther", "O", "Walt Jennings"},
    {"ShowVendors", "btnVendor", "V", "Owen Tran"},
};

// Expects the work order's page in front and the group closed, since a second tap on a group
// header closes it again and hides the name to be tapped next.
void openMember(Device &device, const QString &group, const QString &name)
{
    device.tap("imgContacts");
    device.tap(group);
    device.tap(name);
}

} // namespace

class InfoTest : public QObject
{
    Q_OBJECT

private slots:
    // A list whose call is out when the device goes offline ends at once, as offline or as failed, rather than in the
    // call's time-out. A list kept on the device has stored the answer when it still comes, for its next opening; one
    // that is never kept shows it.
    void aListEndsItsWaitWhenTheDeviceGoesOffline_data()
    {
        // The screen is opened directly, not through a tile, so that screens reached in different
        // ways can share one test.
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("kept");
        QTest::newRow("profile") << Screen::Profile << "GetProfileWo" << true;
        QTest::newRow("schedule") << Screen::Schedule << "getSchedule" << true;
        QTest::newRow("team") << Screen::TeamMembers << "WoTeam" << true;
        QTest::newRow("RFIs") << Screen::RFI << "getRFI" << true;
        QTest::newRow("punch list") << Screen::PunchList << "GetPunchList_v3" << true;
        QTest::newRow("expenses") << Screen::Expenses << "getExpenses_v2" << true;
        QTest::newRow("day cards") << Screen::ProgressReport << "getDailyReports_v4" << true;
        // Holds back the weather while the cards are answered, so loading must last until both are
        // in.
        QTest::newRow("day cards, their weather") << Screen::ProgressReport << "GetWeatherUpdate_v3" << true;
        QTest::newRow("another day's cards") << Screen::ProgressReport << "getDailyReports_v4" << false;
        QTest::newRow("census") << Screen::ProgressReportCensus << "getCensusByAuthor" << true;
        QTest::newRow("another day's census") << Screen::ProgressReportCensusNav << "getCensus" << false;
        QTest::newRow("another day's photos") << Screen::PrgsRprtPhotosDetailNav << "getPhotosDailyReport" << false;
        // Its contacts are asked for once its profile has come, and never offline.
        QTest::newRow("company profile") << Screen::CompanyProfile << "GetCompanycontacts" << false;
    }

    void aListEndsItsWaitWhenTheDeviceGoesOffline()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, operation);
        QFETCH(bool, kept);
        Office office;
        Device device(office);
        device.openWorkorder();
        // Yesterday by the office's clock, not the computer's, so the day stays one before the
        // simulated today.
        if (!kept)
            device.context().session.workorder.ProgressReportDate = office.clock.today().addDays(-1);
        // Set ahead of the push, which sends the call. The count of one held call below proves
        // that there is a wait to end; without it the offline part would test nothing.
        office.misbehave(operation, Mishap::Hold);
        device.hub()->push(screen, {.zyncData = true});
        device.settle();
        QCOMPARE(office.held(operation), 1);
        QVERIFY(device.sees("loading"));

        // The call stays out: only the device counts itself offline.
        device.context().session.setOnline(false);
        device.settle();
        // Still held, so loading ended because of the session's change and not through an answer.
        QCOMPARE(office.held(operation), 1);
        QVERIFY(!device.sees("loading"));
        if (!kept)
            QVERIFY(device.sees("loadFailed"));
        // Taken before the release, so a late answer for a kept list is caught if it changes the
        // page under the user.
        const QStringList shown = device.texts();
        office.release(operation);
        device.settle();
        if (kept)
            QCOMPARE(device.texts(), shown);
        else
            QVERIFY(!device.sees("loadFailed") && !device.sees("loading"));
    }

    void theProfileIsKeptAndOpensTheMap()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap("imgProfile");
        QCOMPARE(office.lastCall("GetProfileWo"), QStringList({"ridgeline", "2400117"}));
        QCOMPARE(device.value("Customer"), "Cedar Valley Health");
        QCOMPARE(device.value("Region"), "(Front Range Region)");
        // The text puts a blank between state and postcode, whereas the map link below has a comma
        // there: the link is built from the separate fields, not from this text.
        QCOMPARE(device.value("Address"), "1200 Cedar Avenue,Alder Falls, CO 80512");
        device.tap("vgroup1");
        QCOMPARE(lastLink(device), "https://map.example/maps?q=1200%20Cedar%20Avenue,Alder%20Falls,CO,80512");

        device.back();
        device.tap("imgProfile");
        // The second opening adds no call: the page is filled from the stored profile, and a
        // refresh is what fetches again.
        QCOMPARE(callsOf(office, "GetProfileWo"), 1);

        // Changes the record at the office after the download, so the new street has to reach the
        // page through the refresh.
        demo::find(office.company().workorders, {{"WorkorderID", "2400117"}})
            ->insert("LocationAddress", "12 Main St, Suite #4");
        device.refresh();
        QCOMPARE(callsOf(office, "GetProfileWo"), 2);
        device.tap("vgroup1");
        QCOMPARE(lastLink(device),
                 "https://map.example/maps?q=12%20Main%20St%2C%20Suite%20%234,Alder%20Falls,CO,80512");

        // A reply without a list leaves the stored profile.
        office.replyWithNothing("GetProfileWo");
        device.refresh();
        QCOMPARE(callsOf(office, "GetProfileWo"), 3);
        QCOMPARE(device.value("Customer"), "Cedar Valley Health");
        QCOMPARE(device.rows(files::woprofile).size(), 1);
        office.behave();

        device.goOffline();
        device.back();
        device.tap("imgProfile");
        QCOMPARE(device.value("Customer"), "Cedar Valley Health");
        // Counted first, because the launcher still holds the links of the online taps; the toast
        // list is emptied so that the next one belongs to this tap.
        const qsizetype links = device.hardware.launcher.links.size();
        device.takeToasts();
        device.tap("vgroup1");
        QCOMPARE(device.takeToasts(), {offlineToast});
        QCOMPARE(device.hardware.launcher.links.size(), links);
    }

    // Offline, a profile or schedule that the device does not hold says that it could not be fetched: empty texts, or
    // the schedule's no-record text, would read as the back office's answer. An empty answer is still shown as one.
    void aProfileOrScheduleOfflineWithoutAFileSaysItCouldNotBeFetched()
    {
        Office office;
        Device device(office);
        // No page of this work order has been opened in this test, so the device holds neither
        // file.
        device.openWorkorder("2400152");
        device.goOffline();
        device.takeToasts();
        for (const QString tile : {"imgProfile", "imgSchedule"}) {
            device.tap(tile);
            QVERIFY(device.sees("loadFailed"));
            QVERIFY(!device.sees("lblCustomer") && !device.sees("There are no record on File!"));
            QVERIFY(!device.sees("loading"));
            device.back();
        }
        // The failure is told on the page itself, without a toast on top, and the total of 0 shows
        // that neither call was attempted.
        QVERIFY(device.takeToasts().isEmpty());
        QCOMPARE(callsOf(office, "GetProfileWo") + callsOf(office, "getSchedule"), 0);
    }

    void anEmptyReplyIsKeptAsAnEmptyFile()
    {
        Office office;
        // An empty list is an answer, unlike the reply without a list used in the profile test: it
        // is stored and counts as the content.
        office.replyWithRows("GetProfileWo", {});
        office.replyWithRows("getSchedule", {});
        office.replyWithRows("WoTeam", {});
        Device device(office);
        device.openWorkorder();
        device.tap("imgProfile");
        QCOMPARE(device.value("Customer"), "");
        QCOMPARE(device.value("Address"), "");
        device.tap("vgroup1");
        QCOMPARE(lastLink(device), "https://map.example/maps?q=,,,");
        device.back();
        device.tap("imgSchedule");
        QVERIFY(device.sees("There are no record on File!"));
        device.back();
        device.tap("imgContacts");
        device.tap("btnSP");
        QVERIFY(device.sees("lblNoRecordsSP"));
        // A missing file has to be told from an empty one, hence has() as well as the row count.
        for (const DataFile &file :
             {files::woprofile, files::schedule, files::teamServiceProviders, files::teamVendors})
            QVERIFY2(device.has(file) && device.rows(file).isEmpty(), file.name);

        // Opens both pages again: the total of 2 is one call for either page from its first
        // opening, so an empty file counts as stored.
        device.back();
        device.tap("imgProfile");
        device.back();
        device.tap("imgSchedule");
        QCOMPARE(callsOf(office, "GetProfileWo") + callsOf(office, "getSchedule"), 2);
    }

    void theTeamIsSplitIntoItsFiles()
    {
        Office office;
        // The type is matched with its case: rows 7 and 8 go to the vendors' file, and row 9,
        // typed vendor, ends up in none of the five.
        office.replyWithRows("WoTeam", {{{"UserID", "7"}, {"FirstName", "Bea"}, {"TeamMemberType", "Vendor"}},
                                        {{"UserID", "8"}, {"FirstName", "Al"}, {"TeamMemberType", "Vendor"}},
                                        {{"UserID", "9"}, {"FirstName", "Cy"}, {"TeamMemberType", "vendor"}}});
        Device device(office);
        device.openWorkorder();
        device.tap("imgContacts");
        QCOMPARE(office.lastCall("WoTeam"), QStringList({"2400117", "ridgeline"}));
        QCOMPARE(device.state(), "teamMembers");
        for (const DataFile &file :
             {files::teamServiceProviders, files::teamCustomers, files::teamOthers, files::teamThirdParties})
            QVERIFY2(device.has(file) && device.rows(file).isEmpty(), file.name);
        QCOMPARE(device.rows(files::teamVendors).size(), 2);

        device.tap("btnVendor");
        const QStringList shown = device.texts("scrllr");
        // The names end in a blank because the rows have no last name. indexOf() gives -1 for a
        // missing text, which is less than a real position, so the first check is needed. The
        // order is that of the reply, 7 before 8, not alphabetical.
        QVERIFY(shown.indexOf("Bea ") >= 0 && shown.indexOf("Bea ") < shown.indexOf("Al "));
        QVERIFY(!device.sees("Cy "));
        device.tap("btnOther");
        QVERIFY(device.sees("lblNoRecordsO"));
        QVERIFY(device.sees("img_hidelstO"));
    }

    void eachGroupOpensOnlyWithItsRight_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("group");
        for (int group = 0; group < int(std::size(teamGroups)); ++group)
            QTest::newRow(teamGroups[group].right) << teamGroups[group].right << group;
    }

    void eachGroupOpensOnlyWithItsRight()
    {
        QFETCH(QString, right);
        QFETCH(int, group);
        Office office;
        // Pat may only look, and of the team's groups sees those of one right alone.
        office.company().rights["9"].removeIf([](const QString &each) { return each.startsWith("Show"); });
        // Puts one right back after the removal; rights that do not start with Show are left in
        // place, so the login can still reach the team page.
        office.company().rights["9"].append(right);
        Device device(office, {.user = "pat"});
        device.openWorkorder();
        device.tap("imgContacts");
        // Emptied here, and again by the comparison in the loop, so a toast is matched to the tap
        // that raised it.
        device.takeToasts();
        for (const TeamGroup &other : teamGroups) {
            if (other.right == right)
                continue;
            device.tap(other.header);
            QCOMPARE(device.takeToasts(),
                     {"You don't have permission to see this Group. Please contact your System Administrator."});
            // The closed mark with the group's ending, such as img_showlstC, shows that the
            // refused tap did not open the group.
            QVERIFY2(device.sees(QString("img_showlst") + other.marks), other.header);
            QVERIFY2(!device.sees(other.member), other.member);
        }

        const TeamGroup &granted = teamGroups[group];
        device.tap(granted.header);
        QVERIFY(device.sees(granted.member));
        QVERIFY(device.sees(QString("img_hidelst") + granted.marks));
        QVERIFY(device.takeToasts().isEmpty());
        // The header works as a switch: the second tap closes the group and brings the other mark
        // back.
        device.tap(granted.header);
        QVERIFY(!device.sees(granted.member));
        QVERIFY(device.sees(QString("img_showlst") + granted.marks));
    }

    void theTeamIsShownFromItsFilesAndNeedsTheNetworkWithout()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap("imgContacts");
        device.back();
        device.goOffline();
        device.tap("imgContacts");
        QCOMPARE(device.state(), "teamMembers");
        device.tap("btnCustomer");
        QVERIFY(device.sees("Helen Marsh"));
        QCOMPARE(callsOf(office, "WoTeam"), 1);

        // This work order's team was never downloaded. Unlike the profile, which shows a failed
        // load in this case, the team page goes to its nonetwork state.
        device.openWorkorder("2400152");
        device.tap("imgContacts");
        QCOMPARE(device.state(), "nonetwork");
        QVERIFY(device.sees("nonetwork"));
    }

    void contactEventsGoAtOnceOnlineAndThroughTheirFileOffline()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        openMember(device, "btnCustomer", "Helen Marsh");
        QCOMPARE(device.screen(), "MembersDetail");
        QCOMPARE(device.hub()->header()->property("firstLine").toString(), "Helen Marsh");

        device.tap("groupOffice");
        QCOMPARE(lastLink(device), "tel:303-555-0160");
        QCOMPARE(office.lastCall("InsertMobileEvents"),
                 contactEvent(device, "2400117", "call office", "201", "303-555-0160"));

        device.goOffline();
        device.tap("groupOffice");
        device.tap("MsjRect");
        device.tap("groupEmail");
        // Skips the link of the online tap. The three offline taps still reach the launcher; what
        // waits is their event.
        QCOMPARE(device.hardware.launcher.links.mid(1),
                 QStringList({"tel:303-555-0160", "sms:303-555-0162", "mailto:helen@cedarvalley.example"}));
        // The queue file keeps the order of the taps; index 1, the message, is looked for again in
        // the sent list below.
        const Rows queued =
            device.context().store.readXMLFileToACollection(files::contactEventsSync.in(device.scope()));
        QCOMPARE(eventTypes(queued), QStringList({"call office=303-555-0160", "text mobile=303-555-0162",
                                                  "email=helen@cedarvalley.example"}));
        QCOMPARE(queued[0]["EventStatus"], "started");
        QCOMPARE(queued[0]["Recipient"], "201");

        device.takeToasts();
        // The address needs the map, so offline it gives a toast and neither link nor event: still
        // 1 + 3 links and 3 queued rows.
        device.tap("groupAddress");
        QCOMPARE(device.takeToasts(), {offlineToast});
        QCOMPARE(device.hardware.launcher.links.size(), 4);
        QCOMPARE(device.context().store.readXMLFileToACollection(files::contactEventsSync.in(device.scope())).size(),
                 3);
        QCOMPARE(callsOf(office, "InsertMobileEvents"), 1);

        device.goOnline();
        // The queue goes out as one text: | parts the events and a comma their fields, so element
        // 1 is the second queued event, the message. value() gives an empty text where an element
        // is missing, so the comparison fails without a crash.
        QCOMPARE(office.lastCall("InsertMobileEventsList").value(0).split('|').value(1),
                 contactEvent(device, "2400117", "text mobile", "201", "303-555-0162").join(','));
        // Polled, since the queue may be emptied a little after the call has been recorded.
        QTRY_VERIFY(
            device.context().store.readXMLFileToACollection(files::contactEventsSync.in(device.scope())).isEmpty());
        // One event sent at once and three from the queue; more would mean a queued event sent
        // twice.
        QCOMPARE(office.company().contactEvents.size(), 4);
    }

    void eachRowHandsItsLinkAndLogsItsValue_data()
    {
        QTest::addColumn<QString>("field"); // Of the member, given the value; empty for the member as seeded.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("eventType");
        QTest::addColumn<QString>("logged");
        QTest::newRow("office") << ""
                                << ""
                                << "groupOffice"
                                << "tel:303-555-0160"
                                << "call office"
                                << "303-555-0160";
        QTest::newRow("fax") << ""
                             << ""
                             << "groupFax"
                             << "tel:303-555-0161"
                             << "call fax"
                             << "303-555-0161";
        QTest::newRow("mobile") << ""
                                << ""
                                << "MobileRect"
                                << "tel:303-555-0162"
                                << "call mobile"
                                << "303-555-0162";
        QTest::newRow("message") << ""
                                 << ""
                                 << "MsjRect"
                                 << "sms:303-555-0162"
                                 << "text mobile"
                                 << "303-555-0162";
        QTest::newRow("e-mail") << ""
                                << ""
                                << "groupEmail"
                                << "mailto:helen@cedarvalley.example"
                                << "email"
                                << "helen@cedarvalley.example";
        // From here on a field of the member is overwritten. The link escapes the value while the
        // event logs it raw.
        QTest::newRow("office with an extension") << "OfficeNumber"
                                                  << "+1 (303) 555-0160 #4"
                                                  << "groupOffice"
                                                  << "tel:+1%20(303)%20555-0160%20%234"
                                                  << "call office"
                                                  << "+1 (303) 555-0160 #4";
        QTest::newRow("fax that dials on") << "FaxNumber"
                                           << "303-555-0161;ext=9"
                                           << "groupFax"
                                           << "tel:303-555-0161%3Bext%3D9"
                                           << "call fax"
                                           << "303-555-0161;ext=9";
        QTest::newRow("message with a body") << "MobileNumber"
                                             << "303;body=hi"
                                             << "MsjRect"
                                             << "sms:303%3Bbody%3Dhi"
                                             << "text mobile"
                                             << "303;body=hi";
        QTest::newRow("e-mail to more recipients")
            << "EmailAddress"
            << "helen@cedarvalley.example,x@y.example?cc=z@y.example"
            << "groupEmail"
            << "mailto:helen@cedarvalley.example%2Cx@y.example%3Fcc%3Dz@y.example"
            << "email"
            << "helen@cedarvalley.example,x@y.example?cc=z@y.example";
    }

    void eachRowHandsItsLinkAndLogsItsValue()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, row);
        QFETCH(QString, link);
        QFETCH(QString, eventType);
        QFETCH(QString, logged);
        Office office;
        // An empty field name leaves the seeded member alone. The edit comes ahead of the team's
        // download, so the device gets the changed value.
        if (!field.isEmpty())
            demo::find(office.company().team, {{"WorkorderID", "2400117"}, {"FirstName", "Helen"}})
                ->insert(field, value);
        Device device(office);
        device.openWorkorder();
        openMember(device, "btnCustomer", "Helen Marsh");
        device.tap(row);
        QCOMPARE(device.hardware.launcher.links, {link});
        // The event carries the value as it stands.
        QCOMPARE(office.lastCall("InsertMobileEvents"), contactEvent(device, "2400117", eventType, "201", logged));
    }

    void aFailedEventIsNeitherQueuedNorRetried()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        openMember(device, "btnVendor", "Owen Tran");
        office.misbehave("InsertMobileEvents", Mishap::Http500);
        device.tap("MobileRect");
        QCOMPARE(lastLink(device), "tel:303-555-0122");
        // The queue file is for taps made offline: a call that failed online does not create it.
        QVERIFY(!device.has(files::contactEventsSync));
        // The count of 1 includes the failed call, so it rules out a second attempt up to this
        // point.
        QCOMPARE(callsOf(office, "InsertMobileEvents"), 1);
        QVERIFY(office.company().contactEvents.isEmpty());
    }

    void aMemberShowsOnlyTheWaysToReachThem()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        openMember(device, "btnVendor", "Caleb Stone");
        // This vendor has a mobile number alone, which serves two rows, call and message. The rows
        // and headings for missing values are hidden, not just left blank.
        QVERIFY(device.sees("lblPhone"));
        QVERIFY(device.sees("MobileRect"));
        QVERIFY(device.sees("MsjRect"));
        for (const char *hidden : {"groupOffice", "groupFax", "lblEmail", "groupEmail", "lblAddress", "groupAddress"})
            QVERIFY2(!device.sees(hidden), hidden);

        device.back();
        QCOMPARE(device.screen(), "TeamMembers");
        // Going back this way puts the work order's line into the header again; the swipe tested
        // further down does not.
        QCOMPARE(device.hub()->header()->property("firstLine").toString(), "2400117 (In Progress)");
        device.tap("btnOther");
        device.tap("Walt Jennings");
        QVERIFY(!device.sees("lblPhone"));
        QVERIFY(device.sees("groupEmail"));

        // With no way to reach them at all, the page is bare: no heading, no row, no note.
        demo::find(office.company().team, {{"FirstName", "Walt"}})->insert("EmailAddress", "");
        device.back();
        device.refresh();
        // The groups are closed again after the refresh, so this tap opens the one needed rather
        // than closing it.
        device.tap("btnOther");
        device.tap("Walt Jennings");
        QCOMPARE(device.screen(), "MembersDetail");
        QCOMPARE(device.texts("memberDetail"), QStringList());
    }

    void directionsWaitForThePositionOfEachUse()
    {
        Office office;
        Device device(office);
        TestLocation &location = device.hardware.location;
        location.position = Position{18.5, -66.1};
        // Keeps the position back until report() is called, so the time between tap and answer can
        // be tested.
        location.holding = true;
        device.openWorkorder();
        openMember(device, "btnCustomer", "Helen Marsh");

        // Two taps while no position is known: no link goes out yet, but both uses are remembered,
        // and the single report() further down produces two links.
        device.tap("groupAddress");
        device.tap("groupAddress");
        QVERIFY(device.hardware.launcher.links.isEmpty());
        // The event is sent at the tap and does not wait for the position. Its address is one text
        // with a blank between street and town.
        QCOMPARE(office.lastCall("InsertMobileEvents"),
                 contactEvent(device, "2400117", "Address", "201", "1200 Cedar Avenue Alder Falls, CO 80512"));
        location.report();
        device.settle();
        const QString directions = "https://map.example/maps?f=d&hl=es&saddr=18.5,-66.1&daddr=1200%20Cedar%20Avenue,"
                                   "Alder%20Falls,CO,80512";
        QCOMPARE(device.hardware.launcher.links, QStringList({directions, directions}));

        // A third use is given up when the page is left: the later report adds nothing, and the
        // count stays at 2.
        device.tap("groupAddress");
        device.back();
        location.report();
        device.settle();
        QCOMPARE(device.hardware.launcher.links.size(), 2);

        // Without a position there is no start for directions, so the tap launches a plain map
        // search at once.
        location.available = false;
        device.tap("btnCustomer");
        device.tap("Helen Marsh");
        device.tap("groupAddress");
        const QString search = "https://map.example/maps?q=1200%20Cedar%20Avenue,Alder%20Falls,CO,80512";
        QCOMPARE(lastLink(device), search);

        // A provider that is listed but cannot be asked.
        location.available = true;
        // Leads to the same search as an unavailable provider, so a refusal to start does not
        // leave the tap without effect. mid(2) skips the two directions.
        location.starts = false;
        device.tap("groupAddress");
        QCOMPARE(device.hardware.launcher.links.mid(2), QStringList({search, search}));
    }

    void aSwipeGoesBackWithoutRestoringTheHeader_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("target");
        QTest::newRow("on a row") << "btnCustomer"
                                  << "Helen Marsh"
                                  << "groupEmail";
        QTest::newRow("on a heading") << "btnCustomer"
                                      << "Helen Marsh"
                                      << "lblPhone";
        // With the e-mail removed this page has no row or heading to touch, so the drag starts on
        // the page itself.
        QTest::newRow("with no way to reach them") << "btnOther"
                                                   << "Walt Jennings"
                                                   << "memberDetail";
    }

    void aSwipeGoesBackWithoutRestoringTheHeader()
    {
        QFETCH(QString, group);
        QFETCH(QString, member);
        QFETCH(QString, target);
        Office office;
        demo::find(office.company().team, {{"FirstName", "Walt"}})->insert("EmailAddress", "");
        Device device(office);
        device.openWorkorder();
        openMember(device, group, member);
        // Ends 200 pixels to the right of its start. On a row it must count as a swipe and not as
        // a tap: no link, no event.
        device.drag(target, {200, 0});
        QCOMPARE(device.screen(), "TeamMembers");
        QVERIFY(device.hardware.launcher.links.isEmpty());
        QCOMPARE(callsOf(office, "InsertMobileEvents"), 0);
        // The header keeps the member's name after a swipe, whereas the way back tested further up
        // restores the work order's line.
        QCOMPARE(device.hub()->header()->property("firstLine").toString(), member);
    }

    void aRowActsOnceAFingerRestsOnIt()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        openMember(device, "btnCustomer", "Helen Marsh");
        QQuickItem *row = device.find("groupOffice");
        // The window gets the mouse events, so the middle of the row is needed in scene
        // coordinates and not in the row's own.
        const QPoint middle = row->mapToScene({row->width() / 2, row->height() / 2}).toPoint();

        QTest::mousePress(device.window(), Qt::LeftButton, {}, middle);
        // Pressing alone must do nothing yet; the row acts while the finger still rests, before
        // the release.
        QVERIFY(device.hardware.launcher.links.isEmpty());
        device.wait(200ms);
        QCOMPARE(device.hardware.launcher.links, {"tel:303-555-0160"});
        QTest::mouseRelease(device.window(), Qt::LeftButton, {}, middle);
        device.settle();
        // Still one link after the release, so press and release do not both trigger the row.
        QCOMPARE(device.hardware.launcher.links.size(), 1);
        QCOMPARE(callsOf(office, "InsertMobileEvents"), 1);
    }

    void aRowPlacesNoCallUnlessTheFingerRestsOnIt_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QPoint>("distance");
        QTest::addColumn<int>("height"); // Of the window: a short one lets the page scroll.
        QTest::newRow("a hovering mouse") << false << QPoint(0, 30) << 800;
        // Finger up by 150 in a window 420 high, so that the page is taller than its view; this is
        // the one row where contentY must end above 0.
        QTest::newRow("a drag that scrolls the page") << true << QPoint(0, -150) << 420;
        QTest::newRow("a swipe to the left") << true << QPoint(-150, 0) << 800;
        QTest::newRow("a finger that slides off the row") << true << QPoint(0, 80) << 800;
    }

    void aRowPlacesNoCallUnlessTheFingerRestsOnIt()
    {
        QFETCH(bool, pressed);
        QFETCH(QPoint, distance);
        QFETCH(int, height);
        Office office;
        DeviceFacts phone = DeviceFacts::androidPhone();
        phone.resolution.setHeight(height);
        Device device(office, {.facts = phone});
        device.openWorkorder();
        openMember(device, "btnCustomer", "Helen Marsh");
        QQuickItem *row = device.find("groupOffice");
        const QPoint start = row->mapToScene({row->width() / 2, row->height() / 2}).toPoint();
        // Walks up from the row to the Flickable around it. The class is looked up by name, as its
        // C++ header is private to Qt Quick; a null result means no such parent.
        QQuickItem *scroller = row;
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        QVERIFY(scroller);

        if (pressed)
            QTest::mousePress(device.window(), Qt::LeftButton, {}, start);
        // Moves in tenths, for -150 by 15 at a time, since one jump to the end would not pass
        // through the short distances at which a drag is recognised.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(device.window(), start + distance * step / 10);
        // Longer than the 200 ms within which a resting finger sets the row off in the test above.
        device.wait(300ms);
        if (pressed)
            QTest::mouseRelease(device.window(), Qt::LeftButton, {}, start + distance);
        device.wait(300ms);
        QVERIFY(device.hardware.launcher.links.isEmpty());
        QCOMPARE(callsOf(office, "InsertMobileEvents"), 0);
        QCOMPARE(device.screen(), "MembersDetail");
        // A drag that scrolls the page has really scrolled it.
        QCOMPARE(scroller->property("contentY").toReal() > 0, distance.y() < 0);
    }

    void aCompanyShowsItsProfileAndContacts()
    {
        Office office;
        demo::find(office.company().entities, {{"EntityID", "501"}})->insert("Address", "88 Foundry St, Suite #4");
        Device device(office);
        device.tap("Summit Electric");
        QCOMPARE(device.screen(), "CompanyProfile");
        QCOMPARE(office.lastCall("GetCompanyProfile"), QStringList({"ridgeline", "501"}));
        QCOMPARE(office.lastCall("GetCompanycontacts"), QStringList({"ridgeline", "501"}));
        QCOMPARE(device.value("Address"), "88 Foundry St, Suite #4,Alder Falls, CO 80512");

        device.tap("lblphone");
        device.tap("lblWS");
        device.tap("lblLocation2");
        QCOMPARE(
            device.hardware.launcher.links,
            QStringList({"tel:303-555-0120", "https://summit-electric.example",
                         "https://map.example/maps?q=88%20Foundry%20St%2C%20Suite%20%234,Alder%20Falls,CO,80512"}));
        device.tap("lblfax");
        QCOMPARE(lastLink(device), "tel:303-555-0121");
        QVERIFY(device.sees("(Foreman)"));
        QVERIFY(!device.sees("()"));

        device.tap("Owen Tran");
        QCOMPARE(device.screen(), "MembersDetail");
        QVERIFY(!device.sees("groupOffice"));
        QVERIFY(!device.sees("groupAddress"));
        device.tap("MsjRect");
        QCOMPARE(lastLink(device), "sms:303-555-0122");
        // No work order has been opened, so the event carries an empty one; the recipient is the
        // contact's id.
        QCOMPARE(office.lastCall("InsertMobileEvents"), contactEvent(device, "", "text mobile", "301", "303-555-0122"));
        device.back();
        QCOMPARE(device.screen(), "CompanyProfile");

        // A company without contact people: the heading over an empty list, and no note.
        office.company().contacts.clear();
        device.refresh();
        QCOMPARE(device.state(), "Profile");
        QVERIFY(device.sees("lblphone") && device.sees("Contacts"));
        QCOMPARE(device.texts("contactLst"), QStringList());
    }

    // Answers that come after the device has counted itself offline are shown as they came: the contacts are asked for
    // once the profile has come, so both are in hand.
    void aCompanyProfileThatArrivesOfflineIsShown()
    {
        Office office;
        Device device(office);
        // Lets the profile through and holds the contacts, which are asked for afterwards, so at
        // the moment of going offline half of the page's data has arrived.
        office.misbehave("GetCompanycontacts", Mishap::Hold);
        device.tap("Summit Electric");
        QCOMPARE(office.held("GetCompanycontacts"), 1);
        device.context().session.setOnline(false);
        device.settle();
        QVERIFY(device.sees("loadFailed"));
        office.release("GetCompanycontacts");
        device.settle();
        QCOMPARE(device.state(), "Profile");
        // Comes from the profile that arrived before the outage: it was kept while the page showed
        // the failure.
        QCOMPARE(device.value("Address"), "88 Foundry Street,Alder Falls, CO 80512");
        QVERIFY(device.sees("303-555-0120") && device.sees("https://summit-electric.example"));
        QVERIFY(device.sees("(Foreman)"));
    }

    // A company's contact leads the settings and the refresh to the team of the work order opened last; before any,
    // while the upload of waiting pictures has named another one, or once the one opened was removed from the
    // favourites, there is none to show, and they lead back to the company. Its events name the work order opened
    // last, none before.
    void aCompanyContactLeadsToTheTeamOnlyOfAnOpenWorkorder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("workorder"); // The one that its events name.
        QTest::addColumn<bool>("team");
        QTest::newRow("before any work order") << ""
                                               << "" << false;
        QTest::newRow("after a work order") << "opened"
                                            << "2400117" << true;
        // The upload sets the session's work order although none was opened, so the event must
        // stay without one.
        QTest::newRow("after the start's upload of waiting pictures") << "waiting pictures at the start"
                                                                      << "" << false;
        // Here the session ends up naming 2400152, while 2400117 was the one opened last and is
        // what the event has to name.
        QTest::newRow("after another's upload of waiting pictures") << "waiting pictures"
                                                                    << "2400117" << false;
        QTest::newRow("after removing the one opened") << "removed"
                                                       << "2400117" << false;
        QTest::newRow("after the one opened stopped being a favourite") << "no longer a favourite"
                                                                        << "2400117" << false;
    }

    void aCompanyContactLeadsToTheTeamOnlyOfAnOpenWorkorder()
    {
        QFETCH(QString, before);
        QFETCH(QString, workorder);
        QFETCH(bool, team);
        Office office;
        Device device(office);
        if (before == "opened") {
            device.openWorkorder();
            device.choose("menufavorites");
        } else if (before == "waiting pictures at the start") {
            leaveUnsentItem(device, "2400117");
            // The question about waiting pictures comes up at the start, so the app is started
            // again with the item in place.
            device.restart();
            QCOMPARE(device.hubState(), "pendingimagesAll");
            device.tap("yes");
            QCOMPARE(office.uploads().size(), 1);
            // Checks the preparation: unless the upload has named a work order in the session,
            // this case would equal the one before.
            QCOMPARE(device.context().session.workorder.WorkorderID, "2400117");
        } else if (before == "waiting pictures") {
            leaveUnsentItem(device, "2400152");
            // Declines the upload for now, so that the question returns after the work order has
            // been opened and left.
            device.tap("no");
            device.openWorkorder("2400117");
            device.back();
            QCOMPARE(device.hubState(), "pendingimagesAll");
            device.tap("yes");
            QCOMPARE(office.uploads().size(), 1);
            QCOMPARE(device.context().session.workorder.WorkorderID, "2400152");
        } else if (before == "removed") {
            device.openWorkorder("2400117");
            device.back();
            device.tapNear("2400117", "imgFavorite");
            device.tap("yes");
            QVERIFY(!device.sees("2400117"));
        } else if (before == "no longer a favourite") {
            device.openWorkorder("2400117");
            device.back();
            // Removed at the office rather than on the device; after the outage the refresh brings
            // the shorter list, and the work order's folder goes with it.
            office.company().favourites.removeIf(
                [](const demo::Record &favourite) { return favourite["ID"] == "2400117"; });
            device.goOffline();
            device.goOnline();
            device.refresh();
            QVERIFY(!device.context().store.exists(device.scope().forWorkorder("2400117").workorderFolder()));
        }
        const auto openContact = [&] {
            device.tap("Summit Electric");
            device.tap("Owen Tran");
            QCOMPARE(device.screen(), "MembersDetail");
        };
        openContact();
        device.tap("MsjRect");
        QCOMPARE(office.lastCall("InsertMobileEvents").value(2), workorder);
        device.takeToasts();

        device.choose("menuSettings");
        device.back();
        // Coming back from the settings does not return to the contact's own page: it lands on the
        // team or on the company.
        QCOMPARE(device.screen(), team ? "TeamMembers" : "CompanyProfile");
        QCOMPARE(device.takeToasts(), QStringList());
        QVERIFY(!device.sees("Check the connection, and try again."));
        if (!team) {
            QCOMPARE(device.state(), "Profile");
            QCOMPARE(office.lastCall("GetCompanyProfile"), QStringList({"ridgeline", "501"}));
            // Brings the cases without a team back to a contact's page, from where the outage
            // below is tried.
            device.back();
            QCOMPARE(device.screen(), "Favorites");
            openContact();
        }

        // Back from an outage the hub offers a refresh of the team alone.
        device.goOffline();
        device.goOnline();
        QCOMPARE(device.sees("refreshSection"), team);
        if (team) {
            device.refresh();
            QCOMPARE(device.screen(), "TeamMembers");
        }
        // The return from the settings made one call and the refresh another; without a team to
        // show none is made.
        QCOMPARE(office.calls("WoTeam").size(), team ? 2 : 0);
        if (team)
            QCOMPARE(office.lastCall("WoTeam"), QStringList({workorder, "ridgeline"}));
    }

    void aCompanyPageOpensOnlyOnTheWeb()
    {
        Office office;
        demo::Record *company = demo::find(office.company().entities, {{"EntityID", "501"}});
        // links::webPage() turns this scheme into an invalid link; the tap must then launch
        // nothing.
        company->insert("EntityWebPage", "javascript:alert(1)");
        company->insert("FaxNumber", "");
        Device device(office);
        device.tap("Summit Electric");
        device.tap("lblWS");
        QVERIFY(device.hardware.launcher.links.isEmpty());
        // An empty number opens the dialler all the same.
        device.tap("lblfax");
        QCOMPARE(device.hardware.launcher.links, QStringList({"tel:"}));

        device.goOffline();
        device.choose("menufavorites");
        device.tap("Summit Electric");
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("nonetwork"));
    }

    void eachListComesFromADownloadThenItsFile_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("saysEmpty"); // Whether an empty list says so.
        QTest::newRow("submittals") << "imgSubmittals"
                                    << "getSubmittals" << files::submittals.name << "Light fixtures" << true;
        QTest::newRow("RFIs") << "imgRFI"
                              << "getRFI" << files::rfis.name << "003: Grout colour in the restrooms" << true;
        QTest::newRow("plans") << "imgPlansSpecs"
                               << "getPlansSpecs_v2" << files::plansSpecs.name << "A-101 Floor Plans v3" << false;
    }

    void eachListComesFromADownloadThenItsFile()
    {
        QFETCH(QString, tile);
        QFETCH(QString, operation);
        QFETCH(QString, fileName);
        QFETCH(QString, row);
        QFETCH(bool, saysEmpty);
        // Has to live as long as file, which is built on its characters; a temporary would leave a
        // dangling pointer.
        const QByteArray name = fileName.toLatin1();
        const DataFile file{Owner::Workorder, name.constData()};

        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap(tile);
        QCOMPARE(office.lastCall(operation), QStringList({"ridgeline", "2400117"}));
        QVERIFY(device.sees(row));
        QVERIFY(!device.rows(file).isEmpty());

        // A refresh that cannot be sent, as the connection drops while it is tapped, shows the stored copy.
        device.goOffline();
        device.hub()->routes().RefreshPage();
        device.settle();
        QVERIFY(device.sees(row));
        QVERIFY(!device.sees("nonetwork"));

        device.back();
        device.tap(tile);
        QVERIFY(device.sees(row));
        QCOMPARE(callsOf(office, operation), 1);
        device.openWorkorder("2400152");
        device.tap(tile);
        QVERIFY(device.sees("loadFailed"));

        device.goOnline();
        device.openWorkorder();
        device.tap(tile);
        // Being online again is no reason to download: the stored list is used, and the total
        // stays at 1.
        QCOMPARE(callsOf(office, operation), 1);
        // A reply without a list leaves the stored one; an empty list takes its place.
        office.replyWithNothing(operation);
        device.refresh();
        QCOMPARE(callsOf(office, operation), 2);
        QVERIFY(device.sees(row));
        QVERIFY(!device.rows(file).isEmpty());
        office.replyWithRows(operation, {});
        device.refresh();
        QCOMPARE(callsOf(office, operation), 3);
        QVERIFY(!device.sees(row));
        QCOMPARE(device.sees("There are no items on File!"), saysEmpty);
        QVERIFY(device.has(file));
        QVERIFY(device.rows(file).isEmpty());
    }

    // The schedule and the document lists end a refresh as soon as their download is sent, the other screens when
    // their data shows; the refresh button acts again only then.
    void aRefreshEndsAsItsScreenSays_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("endsWhenSent");
        QTest::newRow("schedule") << "imgSchedule"
                                  << "getSchedule" << true;
        QTest::newRow("submittals") << "imgSubmittals"
                                    << "getSubmittals" << true;
        QTest::newRow("RFIs") << "imgRFI"
                              << "getRFI" << true;
        QTest::newRow("plans") << "imgPlansSpecs"
                               << "getPlansSpecs_v2" << true;
        QTest::newRow("profile") << "imgProfile"
                                 << "GetProfileWo" << false;
        QTest::newRow("team") << "imgContacts"
                              << "WoTeam" << false;
    }

    void aRefreshEndsAsItsScreenSays()
    {
        QFETCH(QString, tile);
        QFETCH(QString, operation);
        QFETCH(bool, endsWhenSent);
        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap(tile);
        // Set after the page has loaded once, so it is the refresh that is held, the second call.
        office.misbehave(operation, Mishap::Hold);
        device.refresh();
        QCOMPARE(callsOf(office, operation), 2);
        const RefreshGroup *refresh = device.hub()->refresh();
        // With the call still out, the schedule and the three document lists have already ended
        // their refresh, while profile and team are still refreshing. The button is disarmed in
        // both cases until the answer comes.
        QCOMPARE(refresh->property("refreshing").toBool(), !endsWhenSent);
        QVERIFY(!refresh->isArmed());

        office.release(operation);
        device.settle();
        QVERIFY(!refresh->property("refreshing").toBool());
        QVERIFY(refresh->isArmed());
    }

    void documentsOpenWhatTheBackOfficeServes()
    {
        Office office;
        demo::find(office.company().submittals, {{"DeliverableUniqueID", "3402"}})
            ->insert("DeliverableAttachment1", "Tile & grout #2.pdf");
        // The closing blank stays in the session's login. Submittals, RFI and schedule links carry
        // it as %20, but the plans link uses the trimmed login.
        Device device(office, {.company = "ridgeline "});
        device.openWorkorder();

        device.tap("imgSubmittals");
        QVERIFY(device.sees(cut("2400117 - Cedar Valley Medical Clinic", 35)));
        QVERIFY(device.sees(cut("Potential Change Order01 - Pharmacy Security Upgrade", 35)));
        device.tap("Light fixtures");
        device.tap("Porcelain tile samples");
        // Adds no link: three taps, but two links below.
        device.tap("Door hardware schedule");
        const QString site = office.address().toString();
        QCOMPARE(device.hardware.launcher.links,
                 QStringList({site + "/VQ/CompaniesVQ/ridgeline%20/Uploads/Returned/light-fixtures-returned.pdf",
                              site + "/VQ/CompaniesVQ/ridgeline%20/Uploads/Submittals/Tile%20%26%20grout%20%232.pdf"}));

        device.back();
        device.tap("imgPlansSpecs");
        device.tap("Cedar Valley Medical Clinic");
        device.tap("Project Manual v1");
        QCOMPARE(lastLink(device), site + "/VQ/CompaniesVQ/ridgeline/Uploads/Specs/Project%20Manual.pdf");

        device.back();
        device.tap("imgRFI");
        device.tap("001: Card reader locations at the pharmacy");
        QCOMPARE(lastLink(device), site
                                       + "/VQ/html/ReportsLetterheadEncrypt.asp?WorkorderID=2400117&DialogID=001"
                                         "&DialogStatus=Open&WorkorderMod=00&Client=ridgeline%20&TransactionType="
                                         "&DocID=3304&showOptions1=True&TypeEMail=RFI&withDefault=true&page=dialog/"
                                         "RFIreport_L.asp?Type=RFI&DialogDocumentID=12&idDoc=3304&WorkorderID=2400117"
                                         "&WorkorderMod=00&client=ridgeline%20&showOptions2=False&TypeEmail=RFI");

        device.back();
        device.tap("imgSchedule");
        QCOMPARE(device.value("Schedule"), "Construction Schedule, Update 6");
        // The expected date is read from the stored row; the check for empty keeps two blank texts
        // from passing as equal.
        const QString date = device.rows(files::schedule).value(0)["ScheduleDate"];
        QVERIFY(!date.isEmpty());
        QCOMPARE(device.value("Date"), date);
        device.tap("lblName");
        QCOMPARE(lastLink(device), site + "/VQ/CompaniesVQ/ridgeline%20/Uploads/Schedules/schedule-update-6.pdf");

        QStringList answers;
        for (const QString &link : device.hardware.launcher.links)
            answers.append(served(link));
        // In the order of the taps: two submittals, the plan, the RFI report as a page, and the
        // schedule. Status 200 shows that the office understands the escapes.
        QCOMPARE(answers, QStringList({"200 application/pdf", "200 application/pdf", "200 application/pdf",
                                       "200 text/html", "200 application/pdf"}));

        // Offline the schedule is shown from its file, and its document is handed to the browser all the same.
        device.goOffline();
        device.back();
        device.tap("imgSchedule");
        QCOMPARE(device.value("Schedule"), "Construction Schedule, Update 6");
        QCOMPARE(device.value("Date"), date);
        device.tap("lblName");
        QCOMPARE(device.hardware.launcher.links.size(), 6);
        QCOMPARE(lastLink(device), site + "/VQ/CompaniesVQ/ridgeline%20/Uploads/Schedules/schedule-update-6.pdf");
        QCOMPARE(callsOf(office, "getSchedule"), 1);
    }

    void aFailedDownloadSaysSoAndKeepsWhatIsStored()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        office.misbehave("GetProfileWo", Mishap::Http500);
        device.tap("imgProfile");
        QVERIFY(device.sees("loadFailed"));
        device.back();

        device.tap("imgSubmittals");
        QVERIFY(device.sees("Light fixtures"));
        // Now there is a copy. It stays on the page and in its file, and a toast tells that it is
        // not fresh.
        office.misbehave("getSubmittals", Mishap::SoapFault);
        device.takeToasts();
        device.refresh();
        QVERIFY(device.sees("Light fixtures"));
        QCOMPARE(device.takeToasts(), {"The data could not be fetched. This is the copy on this device."});
        QCOMPARE(device.rows(files::submittals).size(), 4);
    }

    void aLateReplyIsKeptWithItsWorkorder()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        office.misbehave("getRFI", Mishap::Hold);
        device.tap("imgRFI");
        // Switches the work order while the answer is out, so the reply comes when another one is
        // current.
        device.openWorkorder("2400152");
        office.release("getRFI");
        device.settle();
        // Looks in the folder of the work order now open, which must not receive the other one's
        // RFIs.
        QVERIFY(!device.has(files::rfis));
        // The answer belongs where the question was asked from: the four rows are in the first
        // work order's folder.
        const Scope first = device.scope().forWorkorder("2400117");
        QCOMPARE(device.context().store.readXMLFileToACollection(files::rfis.in(first)).size(), 4);
    }
};

// Unlike the rules test this one needs an application object with an event loop, for windows,
// network replies and timers. The moc include below is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(InfoTest)
#include "InfoTest.moc"
