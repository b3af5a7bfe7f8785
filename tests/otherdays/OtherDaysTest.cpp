#include "support/Device.h"
#include "support/SamplePictures.h"
#include "views/common/Formats.h"
#include "views/hub/MainContainer.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr auto dana = "101";

// The files that a screen of another day must leave alone: the queues and the sections of the work order.
const std::array untouched{files::weather,
                           files::census,
                           files::observations,
                           files::censusPhotos,
                           kinds::weather.queue,
                           kinds::census.queue,
                           kinds::observations.queue,
                           kinds::photos.queue,
                           kinds::photos.pictureQueue};

QList<Rows> snapshot(Device &device)
{
    QList<Rows> rows;
    for (const DataFile &file : untouched)
        rows.append(device.rows(file));
    return rows;
}

// The photo adder of today's report with a picture picked, while the user has no report of today yet: the back office
// makes it first.
GlobalWorkorderDetail &pickAFurtherPhotoWithoutAReport(Device &device)
{
    device.openWorkorder();
    device.tap("imgProgress");
    GlobalWorkorderDetail &workorder = device.context().session.workorder;
    workorder.DailyProgressID.clear();
    device.hub()->push(Screen::AddPhotoNav);
    device.settle();
    device.hardware.media.picture = samplePicture({1600, 1200});
    device.tap("btnGallery");
    return workorder;
}

// Yesterday's cards, online.
void openYesterday(Device &device)
{
    device.openWorkorder();
    device.tap("imgProgress");
    device.tap("btnPreviousDay");
}

// The editor of yesterday's first photo, with a picture picked.
void pickAPictureInThePhotoEditor(Device &device, const QByteArray &picture = samplePicture({1600, 1200}))
{
    openYesterday(device);
    device.tap("grpPhotos1");
    device.tapNear("East wing from the parking lot", "btn_edit");
    device.hardware.media.picture = picture;
    device.tap("btnGallery");
}

void typeInto(Device &device, const QString &field, const QString &text)
{
    device.tap(field);
    device.type(field, text);
}

// A vendor's census line with every value filled, on the open census addition. Each pick reads as Updated on its line.
void fillVendorLine(Device &device)
{
    device.tap("Summit Electric");
    typeInto(device, "txtWorkers", "3");
    typeInto(device, "txtHours", "7.5");
    device.tap("grpActivity");
    device.type("txtActivity", "Conduit pulled");
    device.tap("btncontinue");
    device.tap("grpMileston");
    device.tap("Electrical rough-in");
    QCOMPARE(device.value("Task"), "Updated");
    device.tap("grpScope");
    device.tap("SC-01 Power and lighting");
    QCOMPARE(device.value("Scope"), "Updated");
    device.tap("grpRating");
    device.tap("4 - Very Good");
    QCOMPARE(device.value("Vendor Rating"), "Updated");
}

// Whether the keyboard's input goes to the named control.
bool hasFocus(Device &device, const QString &name)
{
    const QQuickItem *control = device.find(name);
    for (const QQuickItem *item = device.window()->activeFocusItem(); control && item; item = item->parentItem()) {
        if (item == control)
            return true;
    }
    return false;
}

// How often the back office was asked for an operation, or took an upload.
qsizetype timesSent(const Office &office, const QString &operation)
{
    return operation == "upload" ? office.uploads().size() : office.calls(operation).size();
}

} // namespace

class OtherDaysTest : public QObject
{
    Q_OBJECT

private slots:
    // The cards are the back office's: one for each report that the user may see, numbered by its place in the reply.
    void theCardsOfAnotherDayComeFromTheBackOffice()
    {
        Office office;
        Device device(office);
        openYesterday(device);

        QCOMPARE(office.lastCall("getDailyReports_v4"), QStringList({"2400117", dana, office.day(-1), "ridgeline"}));
        QCOMPARE(device.screen(), "ProgressReport");
        QVERIFY(device.sees("Dana Whitfield (Draft)"));
        QCOMPARE(device.texts("grpCensus1").last(), "(3)");
        QVERIFY(device.texts("grpWeather1").join(' ').contains("Precipitation: 0.1''"));

        // Another author's weather is not the user's to change.
        device.tap("grpWeather2");
        QCOMPARE(device.takeToasts().last(), "You can only update your own Daily Progress Report.");
        QCOMPARE(device.screen(), "ProgressReport");

        // Only "00" reads as the original; an empty modification follows the caption unchanged.
        for (const QString user : {dana, "102"})
            office.company().openReport("2400117", user, office.day(-1)).insert("WorkorderMod", "");
        device.tap("btnNextDay");
        device.tap("btnPreviousDay");
        QVERIFY(!device.sees("Scope: Original"));
        QVERIFY(device.sees("Scope: "));

        // A report that the user may not see takes its place in the numbering along.
        office.company().openReport("2400117", "102", office.day(-1)).insert("DialogStatus", "Withdrawn");
        device.tap("btnNextDay");
        device.tap("btnPreviousDay");
        QVERIFY(!device.sees("grpCensus2"));
        device.tap("grpCensus3");
        QCOMPARE(office.lastCall("getCensus"), QStringList({"7004", "ridgeline"}));
        device.back();
        QCOMPARE(device.screen(), "ProgressReport");

        // Offline no card is asked for; online they are asked for again.
        device.goOffline();
        device.tap("btnNextDay");
        device.goOnline();
        device.tap("btnPreviousDay");
        QVERIFY(device.sees("Dana Whitfield (Draft)"));
    }

    // A census line of another day is changed and added at the back office; the cards show it afterwards.
    void censusOfAnotherDayIsWrittenAtTheBackOffice()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        const QList<Rows> before = snapshot(device);

        device.tap("grpCensus1");
        QCOMPARE(device.screen(), "ProgressReportCensusNav");
        QCOMPARE(office.lastCall("getCensus"), QStringList({"7002", "ridgeline"}));
        device.tap("Summit Electric");
        device.wait(500ms);
        device.tap("EditCensus");
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        // Its panels choose nothing in advance.
        device.tap("grpRating");
        QVERIFY(!device.isSelected("4 - Very Good"));
        device.tap("cancel");
        device.tap("grpMileston");
        QVERIFY(!device.isSelected("Electrical rough-in"));
        device.tap("cancel");
        // They open again on what was picked in them in this visit; the rating chosen already stays as it is.
        device.tap("grpMileston");
        device.tap("Electrical rough-in");
        device.tap("grpMileston");
        QVERIFY(device.isSelected("Electrical rough-in"));
        device.tap("cancel");
        device.tap("grpRating");
        device.tap("4 - Very Good");
        QCOMPARE(device.state(), "normal");
        device.tap("grpRating");
        QVERIFY(device.isSelected("4 - Very Good"));
        device.tap("4 - Very Good");
        QCOMPARE(device.state(), "vendorRating");
        device.tap("cancel");
        typeInto(device, "txtHours", "9.5");

        // A fault is said, and the form stays as it was for another try.
        office.misbehave("UpdateDailyReportWorkorder", Mishap::SoapFault);
        device.tap("btnSave");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        QVERIFY(device.isEnabled("btnSave"));

        office.misbehave("UpdateDailyReportWorkorder", Mishap::Hold);
        device.tap("btnSave");
        device.tap("btnSave");
        office.release("UpdateDailyReportWorkorder");
        device.settle();
        // The second tap while the write was out sent nothing.
        QCOMPARE(office.calls("UpdateDailyReportWorkorder").size(), 2);
        QCOMPARE(office.lastCall("UpdateDailyReportWorkorder"),
                 QStringList({"Vendor", "ridgeline", "7303", "5", "9.5", "Lighting in the lobby and corridor", "6101",
                              "4", "801"}));
        QCOMPARE(device.screen(), "ProgressReport");
        QCOMPARE(demo::lookUp(office.company().census, {{"UniqueID", "7303"}})["WorkersNumHours"], "9.5");

        // An addition goes to the report of the card. Leaving the settings opens the editor again for a new line, whose
        // company the picker gives.
        device.tap("grpCensus1");
        device.tap("Summit Electric");
        device.wait(500ms);
        device.tap("EditCensus");
        device.choose("menuSettings");
        device.back();
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        QVERIFY(device.sees("Add Census Detail"));
        device.back();
        QCOMPARE(device.screen(), "AddEditCensusCompanyNav");
        QCOMPARE(device.text("DateIssued"), office.day(-1));
        // The editor slides in as the hub's screens do.
        std::optional<Slide> slide;
        const QObject receiver;
        QObject::connect(device.hub()->viewSimple(), &ViewNavigator::shown, &receiver, [&](Slide s) { slide = s; });
        device.tap("Marlow Architects");
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        QVERIFY(slide == Slide::Left);
        typeInto(device, "txtWorkers", "2");
        typeInto(device, "txtHours", "4");
        device.tap("grpMileston");
        QVERIFY(device.sees("Select a Task"));
        device.tap("Site work");
        office.misbehave("SaveDailyReportWorkorder", Mishap::Http500);
        device.tap("btnSave");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        device.tap("btnSave");
        QCOMPARE(office.calls("SaveDailyReportWorkorder").size(), 2);
        const QStringList added = office.lastCall("SaveDailyReportWorkorder");
        QCOMPARE(added.mid(0, 6), QStringList({dana, "ridgeline", "7002", added[3], "2", "4"}));
        QVERIFY(office.calls("saveDailyReportNav").isEmpty());
        QCOMPARE(device.texts("grpCensus1").last(), "(4)");

        QCOMPARE(snapshot(device), before);
    }

    // Every download of the companies on another day replaces the vendors' scopes on the device, also the one made
    // because the companies were missing; today's picker keeps the scopes that it has.
    void aDownloadOfTheCompaniesReplacesTheScopes_data()
    {
        QTest::addColumn<Screen>("picker");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("another day, refreshed") << Screen::AddEditCensusCompanyNav << true << true;
        QTest::newRow("another day, companies missing") << Screen::AddEditCensusCompanyNav << false << true;
        QTest::newRow("today, refreshed") << Screen::AddEditCensusCompany << true << false;
    }

    void aDownloadOfTheCompaniesReplacesTheScopes()
    {
        QFETCH(Screen, picker);
        QFETCH(bool, forced);
        QFETCH(bool, replaced);
        Office office;
        Device device(office);
        openYesterday(device);
        LocalXMLOperations &store = device.context().store;
        device.hub()->push(picker, {.zyncData = true});
        device.settle();
        const StorePath file = files::vendorScopes(device.scope(), "31");
        const Rows scopes = store.readXMLFileToACollection(file);
        QVERIFY(!scopes.isEmpty());
        const Rows stale{{{"vendorid", "31"}, {"buyoutid", "1"}, {"Ordnum", "Old scope"}}};
        QVERIFY(store.saveACollectionToXMLFile(stale, file));
        if (!forced)
            QVERIFY(QFile::remove(store.absolutePath(files::companies.in(device.scope()))));

        const qsizetype downloads = office.calls("GetCompaniesLst_v2").size();
        device.hub()->push(picker, {.zyncData = forced});
        device.settle();
        QCOMPARE(office.calls("GetCompaniesLst_v2").size(), downloads + 1);
        QCOMPARE(store.readXMLFileToACollection(file), replaced ? scopes : stale);
    }

    // The pickers write no scope file for an empty reply, not even the one of no vendor.
    void anEmptyReplyOfTheScopesWritesNoFile_data()
    {
        QTest::addColumn<Screen>("picker");
        QTest::newRow("another day") << Screen::AddEditCensusCompanyNav;
        QTest::newRow("today") << Screen::AddEditCensusCompany;
    }

    void anEmptyReplyOfTheScopesWritesNoFile()
    {
        QFETCH(Screen, picker);
        Office office;
        Device device(office);
        openYesterday(device);
        LocalXMLOperations &store = device.context().store;
        const StorePath noVendor = files::vendorScopes(device.scope(), {});
        QFile::remove(store.absolutePath(noVendor));
        office.replyWithRows("GetAllScopeLst", {});

        const qsizetype asked = office.calls("GetAllScopeLst").size();
        device.hub()->push(picker, {.zyncData = true});
        device.settle();
        QCOMPARE(office.calls("GetAllScopeLst").size(), asked + 1);
        QVERIFY(!store.exists(noVendor));
    }

    // The online picker names the day of the line to come: the chosen report's as it is stored or, with none chosen,
    // today's, which the frame then shows too. Today's picker names none, since its line is always today's.
    void thePickerNamesTheDayOfTheLine_data()
    {
        QTest::addColumn<Screen>("picker");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("named");
        QTest::newRow("another day") << Screen::AddEditCensusCompanyNav << true << true;
        QTest::newRow("another day, none chosen") << Screen::AddEditCensusCompanyNav << false << true;
        QTest::newRow("today") << Screen::AddEditCensusCompany << false << false;
    }

    void thePickerNamesTheDayOfTheLine()
    {
        QFETCH(Screen, picker);
        QFETCH(bool, chosen);
        QFETCH(bool, named);
        Office office;
        Device device(office);
        openYesterday(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        const QDate yesterday = office.clock.today().addDays(-1);
        QCOMPARE(workorder.ProgressReportDate, yesterday);
        workorder.DateSubmittedSelectedFull = chosen ? office.day(-4) : "";

        device.hub()->push(picker);
        device.settle();
        QVERIFY(device.sees("Marlow Architects"));
        QCOMPARE(device.sees("DateIssued"), named);
        if (named) {
            const QString today = Formats(device.context().session.user.LanguageCode).shortDate(office.clock.today());
            QCOMPARE(device.text("DateIssued"), chosen ? office.day(-4) : today);
        }
        QCOMPARE(workorder.ProgressReportDate, named && !chosen ? office.clock.today() : yesterday);
    }

    // The weather of another day is read and changed at the back office; a day without the user's report gets one.
    void weatherOfAnotherDayIsWrittenAtTheBackOffice()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        const QList<Rows> before = snapshot(device);

        device.tap("grpWeather1");
        QCOMPARE(device.screen(), "AddEditWeatherNav");
        QCOMPARE(office.lastCall("GetWeatherUpdateNav"), QStringList({"ridgeline", "7002"}));
        QVERIFY(device.sees("Update Weather"));
        QCOMPARE(device.text("txtTemperatureHigh"), "68");
        device.tap("cmbCondition");
        device.tap("Rain");
        typeInto(device, "txtPrecipitation", ".2");
        typeInto(device, "txtTemperatureHigh", "70");

        office.misbehave("updateWeatherNav", Mishap::SoapFault);
        device.tap("btnSave");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QCOMPARE(device.screen(), "AddEditWeatherNav");
        // A second tap while the write is out sends nothing.
        office.misbehave("updateWeatherNav", Mishap::Hold);
        device.tap("btnSave");
        device.tap("btnSave");
        office.release("updateWeatherNav");
        device.settle();
        QCOMPARE(office.calls("updateWeatherNav").size(), 2);
        QCOMPARE(office.lastCall("updateWeatherNav"), QStringList({"ridgeline", "4", "0.2", "70", "46", "7002"}));
        QCOMPARE(device.screen(), "ProgressReport");
        QVERIFY(device.texts("grpWeather1").join(' ').contains("Rain, 46/70"));

        // Four days ago the user wrote no report. The back office's answer is the new report's id, or else a failure.
        device.tap("btnPreviousDay");
        device.tap("btnPreviousDay");
        device.tap("btnPreviousDay");
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        workorder.DailyReportIDSelected.clear();
        workorder.DailyProgressID.clear();
        workorder.DateSubmittedSelectedFull = office.day(-4);
        device.context().session.workorder.DailybandSelected.clear();
        device.hub()->push(Screen::AddEditWeatherNav);
        device.settle();
        QVERIFY(device.sees("Add Weather"));
        typeInto(device, "txtTemperatureLow", "30");
        office.replyWithText("saveDailyReportNav", "0");
        device.tap("btnSave");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QVERIFY(workorder.DailyProgressID.isEmpty());
        office.behave();
        office.misbehave("saveDailyReportNav", Mishap::Hold);
        device.tap("btnSave");
        device.tap("btnSave");
        office.release("saveDailyReportNav");
        device.settle();
        QCOMPARE(office.calls("saveDailyReportNav").size(), 2);
        QCOMPARE(office.lastCall("saveDailyReportNav"),
                 QStringList({"ridgeline", "2400117", dana, office.day(-4), "", "", "", "30"}));
        // The report of that day is now the chosen one; the user's report of today is still unknown.
        QVERIFY(workorder.DailyReportIDSelected.toInt() > 0);
        QVERIFY(workorder.DailyProgressID.isEmpty());
        QCOMPARE(device.screen(), "ProgressReport");
        QVERIFY(device.sees("Dana Whitfield (Draft)"));

        QCOMPARE(snapshot(device), before);
    }

    // Without its conditions, or the report's weather, the weather editor offers no form, which would look complete
    // while it cannot name a condition; the refresh opens nothing here, and the next opening fetches them and keeps the
    // report that the card chose.
    void theWeatherWaitsForItsConditions()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        const QString conditions = device.context().store.absolutePath(files::conditions.in(device.scope()));
        QFile::remove(conditions);
        office.misbehave("getWeather", Mishap::SoapFault);
        device.tap("grpWeather1");
        QCOMPARE(device.screen(), "AddEditWeatherNav");
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("btnSave"));
        QVERIFY(office.calls("GetWeatherUpdateNav").isEmpty());

        const qsizetype asked = office.calls("getWeather").size();
        device.refresh();
        QVERIFY(device.sees("loadFailed"));
        QCOMPARE(office.calls("getWeather").size(), asked);
        device.back();
        device.tap("grpWeather1");
        QVERIFY(device.sees("btnSave"));
        QCOMPARE(device.text("txtTemperatureHigh"), "68");
        QCOMPARE(office.lastCall("GetWeatherUpdateNav"), QStringList({"ridgeline", "7002"}));
        QCOMPARE(workorder.AuthorSelected, "Dana Whitfield");
        QCOMPARE(workorder.DialogStatusSelected, "Draft");
        QCOMPARE(workorder.ReportUserIDSelected, dana);

        device.back();
        office.misbehave("GetWeatherUpdateNav", Mishap::SoapFault);
        device.tap("grpWeather1");
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("btnSave"));

        // Offline, a missing list cannot be fetched either.
        device.back();
        QVERIFY(QFile::remove(conditions));
        device.goOffline();
        device.hub()->push(Screen::AddEditWeatherNav);
        device.settle();
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("nonetwork"));
        QVERIFY(!device.sees("btnSave"));
    }

    // The census editor of another day, too, says that a task or scope list could not be fetched when the device has
    // none, where a greyed line would read as a work order without tasks or a vendor without scopes.
    void aCensusLineOfAnotherDayWithoutItsPickListSaysItCouldNotBeFetched_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("tasks") << "GetMilestoneLst";
        QTest::newRow("scopes") << "GetScopeLst";
    }

    void aCensusLineOfAnotherDayWithoutItsPickListSaysItCouldNotBeFetched()
    {
        QFETCH(QString, operation);
        Office office;
        Device device(office);
        openYesterday(device);
        device.tap("grpCensus1");
        device.tap("Summit Electric");
        device.wait(500ms);
        const StorePath list = operation == "GetMilestoneLst" ? files::milestones.in(device.scope())
                                                              : files::vendorScopes(device.scope(), "31");
        QVERIFY(QFile::remove(device.context().store.absolutePath(list)));
        office.misbehave(operation, Mishap::SoapFault);
        const qsizetype asked = office.calls(operation).size();
        device.tap("EditCensus");
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        QCOMPARE(office.calls(operation).size(), asked + 1);
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("btnSave"));
    }

    // A photo's description of another day is changed at the back office; only the author's Draft offers it.
    void photosOfAnotherDayAreChangedAtTheBackOffice()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        const QList<Rows> before = snapshot(device);

        device.tap("grpPhotos2");
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetailNav");
        QCOMPARE(office.lastCall("getPhotosDailyReport"), QStringList({"7003", "2400117", "ridgeline"}));
        QVERIFY(device.sees("Restroom floor after grouting"));
        QVERIFY(!device.sees("btn_edit"));
        device.back();
        // An empty list says nothing.
        device.tap("grpPhotos3");
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetailNav");
        QCOMPARE(office.lastCall("getPhotosDailyReport")[0], "7004");
        QVERIFY(!device.sees("There are no Photos on File!"));
        device.back();

        device.tap("grpPhotos1");
        QCOMPARE(office.lastCall("getPhotosDailyReport"), QStringList({"7002", "2400117", "ridgeline"}));
        // The zoom hides the add bar while it lasts.
        QVERIFY(device.sees("ProgressActions"));
        device.tapNear("East wing from the parking lot", "picture");
        QCOMPARE(device.state(), "photozoom");
        QVERIFY(!device.sees("ProgressActions"));
        device.tap("lblClose");
        QVERIFY(device.sees("ProgressActions"));
        device.tapNear("East wing from the parking lot", "btn_edit");
        QCOMPARE(device.screen(), "EditPhotoNav");
        // A tap in the description goes on after its last character, wherever it lands.
        const QString longText = QString("East wing from the parking lot, ").repeated(12).trimmed();
        device.type("txtPhotoDesc", longText);
        device.tap("txtPhotoDesc");
        device.press(Qt::Key_X);
        QCOMPARE(device.text("txtPhotoDesc"), longText + 'x');
        device.type("txtPhotoDesc", "East wing");

        // After a failed update the form is the user's again.
        office.misbehave("updatePhoto", Mishap::SoapFault);
        device.tap("btnSave");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QCOMPARE(device.screen(), "EditPhotoNav");
        device.type("txtPhotoDesc", "East wing, scaffold down");
        device.tap("chkConfidential");
        device.tap("btnSave");
        QCOMPARE(office.calls("updatePhoto").size(), 2);
        QCOMPARE(office.lastCall("updatePhoto"),
                 QStringList({"ridgeline", "2400117", "7002", "East wing, scaffold down", "Yes", "site-7502.jpg"}));
        // Back in the list, which asks again for the same report.
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetailNav");
        QCOMPARE(office.lastCall("getPhotosDailyReport"), QStringList({"7002", "2400117", "ridgeline"}));
        QVERIFY(device.sees("East wing, scaffold down"));

        // A further picture goes on the same report under its day.
        device.tapNear("East wing, scaffold down", "btn_edit");
        device.hardware.media.picture = samplePicture({1600, 1200});
        device.tap("btnGallery");
        const QString name = device.text("lblAttachment");
        QVERIFY2(name.startsWith("DPR2400117-00-"), qPrintable(name));
        device.tap("btnSave");
        device.wait(1000ms);
        const QStringList registered = office.lastCall("saveDailyReportPhoto");
        QCOMPARE(registered.size(), 9);
        QCOMPARE(registered.mid(0, 4), QStringList({"ridgeline", "2400117", "7002", office.day(-1)}));
        QCOMPARE(registered[5], "East wing, scaffold down");
        QCOMPARE(registered[4], office.uploads().last().fileName);
        // The day's card counts it.
        device.hub()->push(Screen::ProgressReport);
        device.settle();
        QCOMPARE(device.texts("grpPhotos1").last(), "(3)");

        QCOMPARE(snapshot(device), before);
    }

    // The photo editor says whose report and which day the photo is of, and registers a picked picture under that
    // day. Without a chosen day both are today's, and the frame then opens on today.
    void thePhotoEditorShowsTheReportsDayOrToday_data()
    {
        QTest::addColumn<bool>("daySelected");
        QTest::newRow("report's day") << true;
        QTest::newRow("no day selected") << false;
    }

    void thePhotoEditorShowsTheReportsDayOrToday()
    {
        QFETCH(bool, daySelected);
        Office office;
        Device device(office);
        openYesterday(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        device.tap("grpPhotos1");
        if (!daySelected)
            workorder.DateSubmittedSelected.clear();
        device.tapNear("East wing from the parking lot", "btn_edit");
        QCOMPARE(device.screen(), "EditPhotoNav");

        const QDate today = office.clock.today();
        const QString shown = daySelected
                                  ? Formats(device.context().session.user.LanguageCode).shortDate(office.day(-1))
                                  : today.toString("MM/dd/yy");
        QCOMPARE(device.texts("lblCensusDate"), QStringList({"Dana Whitfield", "on " + shown}));
        QCOMPARE(workorder.ProgressReportDate, daySelected ? today.addDays(-1) : today);

        device.hardware.media.picture = samplePicture({1600, 1200});
        device.tap("btnGallery");
        device.tap("btnSave");
        device.wait(1000ms);
        QCOMPARE(office.lastCall("saveDailyReportPhoto")[3], office.day(daySelected ? -1 : 0));
    }

    // The editor of a photo whose picture waits on the device points to the hub's upload button: online, and offline
    // for a picture taken on this device, whose name is its local id. Offline, any other asks for a connection.
    void aWaitingPhotoOfAnotherDayPointsToTheUploadButton_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("offered");
        QTest::newRow("online") << true << "site-7502.jpg" << true;
        QTest::newRow("offline, taken here") << false << "LID71229202691530.jpg" << true;
        QTest::newRow("offline, named by the back office") << false << "site-7502.jpg" << false;
    }

    void aWaitingPhotoOfAnotherDayPointsToTheUploadButton()
    {
        QFETCH(bool, online);
        QFETCH(QString, fileName);
        QFETCH(bool, offered);
        Office office;
        demo::Record *photo = demo::find(office.company().photos, {{"UploadID", "7502"}});
        QVERIFY(photo);
        photo->insert("FileName", fileName);
        const QString day = photo->value("DateCreated");
        QCOMPARE(day, office.day(-1));
        Device device(office);
        openYesterday(device);
        const Rows waiting{{{"LocalImgId", "7502"},
                            {"ImageInstance", "added"},
                            {"FileName", fileName},
                            {"UserID", dana},
                            {"Date", day}}};
        QVERIFY(bool(
            device.context().store.saveACollectionToXMLFile(waiting, kinds::photos.pictureQueue.in(device.scope()))));

        device.tap("grpPhotos1");
        if (!online)
            device.goOffline();
        device.tapNear("East wing from the parking lot", "btn_edit");
        QCOMPARE(device.screen(), "EditPhotoNav");
        QVERIFY(device.sees(offered
                                ? "This image has not been uploaded. please press ''Upload Pending Image''"
                                : "This image has not been uploaded. please connect to the internet and try again"));
        // The button that the note names is the hub's.
        QVERIFY(!device.sees("btnUploadPending"));
    }

    // A picture that the back office does not have is said to be missing, in the list and in the editor.
    void aMissingPictureIsSaid()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        office.company().seedPictures.clear();
        device.tap("grpPhotos1");
        QCOMPARE(device.texts("thumbimage").last(), "The image does not exist.");
        device.tapNear("East wing from the parking lot", "btn_edit");
        QCOMPARE(device.texts("thumbimage").last(), "The image does not exist");
    }

    // A section list of another day that could not be fetched says so, where it would otherwise wait for good; nothing
    // of it is kept, so there is no copy to show.
    void aSectionListThatCouldNotBeFetchedSaysSo_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("operation");
        QTest::newRow("census") << "grpCensus1"
                                << "getCensus";
        QTest::newRow("observations") << "grpObs1"
                                      << "getObservations";
        QTest::newRow("photos") << "grpPhotos1"
                                << "getPhotosDailyReport";
    }

    void aSectionListThatCouldNotBeFetchedSaysSo()
    {
        QFETCH(QString, section);
        QFETCH(QString, operation);
        Office office;
        Device device(office);
        openYesterday(device);
        office.misbehave(operation, Mishap::SoapFault);
        device.tap(section);
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("loading"));
    }

    // A photo's picture that the host refuses is not said to be missing: only a 404 says so. Every failure says that
    // the picture could not be retrieved, in the list and in the editor, where an empty frame would read as a photo
    // without a picture.
    void aPictureThatFailsToLoadSaysSo_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::newRow("refused") << Mishap::Http403;
        QTest::newRow("server error") << Mishap::Http500;
        QTest::newRow("dropped") << Mishap::DropBefore;
    }

    void aPictureThatFailsToLoadSaysSo()
    {
        QFETCH(Mishap, mishap);
        Office office;
        Device device(office);
        openYesterday(device);
        office.misbehave("attachment", mishap, Office::always);
        device.tap("grpPhotos1");
        QVERIFY(!device.sees("The image does not exist."));
        QVERIFY(device.texts("thumbimage").contains("Error retrieving image"));
        device.tapNear("East wing from the parking lot", "btn_edit");
        QVERIFY(!device.sees("The image does not exist"));
        QVERIFY(!device.showsPicture("thumbimage"));
        QVERIFY(device.texts("thumbimage").contains("Error retrieving image"));
    }

    // A picture picked in the editor is registered with the size and extension that Android gives of its file;
    // elsewhere with neither.
    void aPickedPictureIsRegisteredWithWhatTheDeviceTellsOfIt_data()
    {
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QString>("told"); // The extension as the device tells it of the file.
        QTest::addColumn<bool>("described");
        QTest::addColumn<QString>("extension");
        QTest::newRow("Android") << DeviceFacts::androidPhone() << "jpg" << true << ".jpg";
        QTest::newRow("Android, no extension") << DeviceFacts::androidPhone() << "" << true << ".";
        QTest::newRow("iOS") << DeviceFacts::iosPhone() << "jpg" << false << "";
    }

    void aPickedPictureIsRegisteredWithWhatTheDeviceTellsOfIt()
    {
        QFETCH(DeviceFacts, facts);
        QFETCH(QString, told);
        QFETCH(bool, described);
        QFETCH(QString, extension);
        Office office;
        Device device(office, {.facts = facts});
        openYesterday(device);
        device.tap("grpPhotos1");
        device.tapNear("East wing from the parking lot", "btn_edit");
        device.hardware.media.picture = samplePicture({1600, 1200});
        device.hardware.media.extension = told;
        device.tap("btnGallery");
        device.tap("btnSave");
        device.wait(1000ms);
        const QStringList registered = office.lastCall("saveDailyReportPhoto");
        const QString size = QString::number(office.uploads().last().picture.size());
        QCOMPARE(registered.mid(6), QStringList({office.day(-1), described ? size : "", extension}));
    }

    // A second tap on Save while a write is out sends nothing: it would add a second line, report or photo.
    void aSecondTapOnSaveSendsNothingWhileTheWriteIsOut_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("withoutReport"); // so that the back office makes the user's report first
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("sentOnce");

        QTest::newRow("census line") << "census" << false << QStringList{"SaveDailyReportWorkorder"}
                                     << QStringList{"SaveDailyReportWorkorder"};
        QTest::newRow("census line of a new report") << "census" << true << QStringList{"saveDailyReportNav"}
                                                     << QStringList{"saveDailyReportNav", "SaveDailyReportWorkorder"};
        QTest::newRow("photo description and picture")
            << "photo editor with picture" << false << QStringList{"updatePhoto", "upload"}
            << QStringList{"updatePhoto", "upload", "saveDailyReportPhoto"};
        QTest::newRow("further photo") << "photo adder" << false << QStringList{"upload"}
                                       << QStringList{"upload", "saveDailyReportPhoto"};
        QTest::newRow("further photo of a new report")
            << "photo adder" << true << QStringList{"saveDailyReportNav"}
            << QStringList{"upload", "saveDailyReportNav", "saveDailyReportPhoto"};
    }

    void aSecondTapOnSaveSendsNothingWhileTheWriteIsOut()
    {
        QFETCH(QString, form);
        QFETCH(bool, withoutReport);
        QFETCH(QStringList, held);
        QFETCH(QStringList, sentOnce);
        Office office;
        Device device(office);
        openYesterday(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;

        if (form == "census") {
            device.tap("grpCensus1");
            device.hub()->push(Screen::AddEditCensusCompanyNav);
            device.settle();
            fillVendorLine(device);
            if (QTest::currentTestFailed())
                return;
        } else if (form.startsWith("photo editor")) {
            device.tap("grpPhotos1");
            device.tapNear("East wing from the parking lot", "btn_edit");
            device.type("txtPhotoDesc", "East wing, scaffold down");
            if (form.endsWith("with picture")) {
                device.hardware.media.picture = samplePicture({1600, 1200});
                device.tap("btnGallery");
            }
        } else {
            device.hub()->push(Screen::AddPhotoNav);
            device.settle();
            device.hardware.media.picture = samplePicture({1600, 1200});
            device.tap("btnGallery");
        }
        if (withoutReport) {
            workorder.DailyReportIDSelected.clear();
            workorder.DailyProgressID.clear();
        }

        for (const QString &operation : held)
            office.misbehave(operation, Mishap::Hold);
        device.tap("btnSave");
        device.tap("btnSave");
        for (const QString &operation : held)
            office.release(operation);
        device.settle();
        device.wait(1000ms);
        for (const QString &operation : sentOnce)
            QVERIFY2(timesSent(office, operation) == 1, qPrintable(operation));

        // The line goes with all its values, in the back office's order.
        if (form == "census") {
            // Without a chosen report the back office answers with the user's report of that day.
            const QString report = withoutReport ? workorder.DailyReportIDSelected : "7002";
            QCOMPARE(
                office.lastCall("SaveDailyReportWorkorder"),
                QStringList({dana, "ridgeline", report, "1501", "3", "7.5", "Conduit pulled", "6101", "4", "801"}));
            QCOMPARE(device.screen(), "ProgressReport");
        }
    }

    // Without a picked picture a photo's description may be sent again while it is out: Save and Cancel stay on, the
    // description and the box hold still, so that each press sends the same values, and the first answer leaves.
    void aPhotoDescriptionOutMayBeSentAgainOrLeft_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("answered") << false;
        QTest::newRow("cancelled") << true;
    }

    void aPhotoDescriptionOutMayBeSentAgainOrLeft()
    {
        QFETCH(bool, cancelled);
        Office office;
        Device device(office);
        openYesterday(device);
        device.tap("grpPhotos1");
        device.tapNear("East wing from the parking lot", "btn_edit");
        device.type("txtPhotoDesc", "East wing, scaffold down");
        const qsizetype listed = office.calls("getPhotosDailyReport").size();

        office.misbehave("updatePhoto", Mishap::Hold, 2);
        device.tap("btnSave");
        QVERIFY(device.isEnabled("btnSave"));
        QVERIFY(device.isEnabled("btnCancel"));
        device.type("txtPhotoDesc", "Typed too late");
        device.tap("chkConfidential");
        QCOMPARE(device.text("txtPhotoDesc"), "East wing, scaffold down");
        device.tap("btnSave");
        const QStringList sent{"ridgeline", "2400117", "7002", "East wing, scaffold down", "No", "site-7502.jpg"};
        QCOMPARE(office.calls("updatePhoto").size(), 2);
        for (const demo::Call &call : office.calls("updatePhoto"))
            QCOMPARE(call.arguments, sent);

        if (cancelled)
            device.tap("btnCancel");
        office.release("updatePhoto");
        device.settle();
        // One list, read once: the second answer shows nothing.
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetailNav");
        QCOMPARE(office.calls("getPhotosDailyReport").size(), listed + 1);
        QCOMPARE(device.takeToasts().count("Updated!"), cancelled ? 0 : 1);
    }

    // A picked picture is registered once. When its registration fails, the form stays off: one whose answer was lost
    // may have been made, and a second would show the picture twice. After a failed upload the picture may be sent
    // again. While the picture is out the description holds still, since the registration sends it as it was.
    void aPickedPictureOfAPhotoEditorIsRegisteredOnce_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<QString>("toast"); // empty while the picture is out
        QTest::newRow("upload under way") << "upload" << Mishap::Hold << "";
        QTest::newRow("upload refused") << "upload" << Mishap::Http500 << "IOERROR";
        QTest::newRow("upload dropped") << "upload" << Mishap::DropBefore << "IOERROR";
        QTest::newRow("registration refused") << "saveDailyReportPhoto" << Mishap::SoapFault << "Error updating...";
        QTest::newRow("registration's answer lost")
            << "saveDailyReportPhoto" << Mishap::DropAfter << "Error updating...";
    }

    void aPickedPictureOfAPhotoEditorIsRegisteredOnce()
    {
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(QString, toast);
        Office office;
        Device device(office);
        const QByteArray picture = samplePicture({1600, 1200});
        pickAPictureInThePhotoEditor(device, picture);
        device.type("txtPhotoDesc", "East wing, scaffold down");

        // The update fails, so that the screen stays.
        office.misbehave("updatePhoto", Mishap::SoapFault);
        office.misbehave(operation, mishap);
        device.tap("btnSave");
        device.wait(1000ms);
        QCOMPARE(device.screen(), "EditPhotoNav");
        if (!toast.isEmpty()) {
            QCOMPARE(device.takeToasts().last(), toast);
            // The failures show at once, the update's first, not under the waits of the update and the upload.
            QVERIFY(device.sees("Error updating..."));
            QVERIFY(!device.sees("Updating Photo Description...Please Wait"));
            QVERIFY(!device.sees("Uploading Photo...Please Wait"));
        }
        const bool again = operation == "upload" && mishap != Mishap::Hold;
        QCOMPARE(device.isEnabled("btnSave"), again);
        QCOMPARE(device.isEnabled("btnCancel"), again);
        device.type("txtPhotoDesc", "Typed while it waits");
        QCOMPARE(device.text("txtPhotoDesc"), again ? "Typed while it waits" : "East wing, scaffold down");
        if (again) {
            // The same picture goes again with the description as it is now, and the update's answer leaves.
            device.tap("btnSave");
            device.wait(1000ms);
            QCOMPARE(office.requests("upload").size(), 2);
            QCOMPARE(office.calls("saveDailyReportPhoto").size(), 1);
            QCOMPARE(office.lastCall("saveDailyReportPhoto")[5], "Typed while it waits");
            QCOMPARE(office.lastCall("updatePhoto")[3], "Typed while it waits");
            QCOMPARE(office.uploads().last().picture, picture);
            QCOMPARE(device.screen(), "PrgsRprtPhotosDetailNav");
            return;
        }
        device.tap("btnGallery");
        device.tap("btnSave");
        office.release(operation);
        device.wait(1000ms);
        QCOMPARE(office.requests("upload").size(), 1);
        const QList<demo::Call> registrations = office.calls("saveDailyReportPhoto");
        QCOMPARE(registrations.size(), 1);
        QCOMPARE(registrations.first().arguments[5], "East wing, scaffold down");
        QCOMPARE(office.calls("updatePhoto").size(), 1);

        // The user leaves by the back button.
        if (mishap != Mishap::Hold) {
            device.back();
            QCOMPARE(device.screen(), "PrgsRprtPhotosDetailNav");
        }
    }

    // A first text and a changed text of another day go to the back office, which the sections then show.
    void observationsOfAnotherDayAreWrittenAtTheBackOffice()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        const QList<Rows> before = snapshot(device);

        device.tap("grpObs1");
        QCOMPARE(device.screen(), "ProgressReportObsNav");
        QCOMPARE(office.lastCall("getObservations"), QStringList({"7002", dana, "ridgeline"}));
        device.tap("Delays");
        QCOMPARE(device.state(), "addObs");
        // The box waits for a tap: the keyboard does not come up by itself.
        QVERIFY(!hasFocus(device, "txtObservation"));
        device.type("txtObservation", "Crane late by an hour");
        office.misbehave("updateObservations", Mishap::SoapFault);
        device.tap("save");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QCOMPARE(device.state(), "addObs");
        office.misbehave("updateObservations", Mishap::Hold);
        device.tap("save");
        device.tap("save");
        office.release("updateObservations");
        device.settle();
        QCOMPARE(office.calls("updateObservations").size(), 2);
        QCOMPARE(office.lastCall("updateObservations"),
                 QStringList({"ridgeline", "7002", "DELAY", "Crane late by an hour"}));
        QCOMPARE(device.screen(), "ProgressReportObsNav");
        QCOMPARE(office.lastCall("getObservations"), QStringList({"7002", dana, "ridgeline"}));

        // The detail shows the new text only once the back office has it.
        device.tap("Work Performed");
        device.wait(500ms);
        QCOMPARE(device.screen(), "PrgsRprtObsDetailNav");
        device.tap("EditObs");
        device.wait(250ms);
        QVERIFY(hasFocus(device, "txtObservation"));
        device.type("txtObservation", "Lobby lighting energised.");
        office.misbehave("updateObservations", Mishap::Http500);
        device.tap("save");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QCOMPARE(device.state(), "updateObs");
        QVERIFY(device.text("lblObsContent").startsWith("Lobby lighting is energised."));
        const qsizetype tries = office.calls("updateObservations").size();
        office.misbehave("updateObservations", Mishap::Hold);
        device.tap("save");
        device.tap("save");
        office.release("updateObservations");
        device.settle();
        QCOMPARE(office.calls("updateObservations").size(), tries + 1);
        QCOMPARE(device.takeToasts().last(), "Updated");
        QCOMPARE(device.text("lblObsContent"), "Lobby lighting energised.");
        QCOMPARE(office.lastCall("updateObservations"),
                 QStringList({"ridgeline", "7002", "WORK", "Lobby lighting energised."}));

        device.back();
        QCOMPARE(device.screen(), "ProgressReportObsNav");
        QCOMPARE(office.lastCall("getObservations"), QStringList({"7002", dana, "ridgeline"}));
        // A written text brings the frame back to today, as its list does.
        device.back();
        QCOMPARE(device.context().session.workorder.ProgressReportDate, office.clock.today());
        // A report without its author's name is headed by the user's name, not by that of the report chosen before.
        office.company().openReport("2400117", "102", office.day(-1)).insert("Author", "");
        device.tap("btnPreviousDay");
        QCOMPARE(device.texts("grpObs1").last(), "(3)");
        device.tap("grpObs2");
        QCOMPARE(device.text("lblAuthor"), device.context().session.user.FirstName);
        device.back();

        QCOMPARE(snapshot(device), before);
    }

    // Leaving the settings shows the sections of the card's report again, and a first text goes into that report.
    void theSectionsKeepTheirReportAfterTheSettings()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        device.tap("grpObs1");
        QCOMPARE(office.lastCall("getObservations"), QStringList({"7002", dana, "ridgeline"}));

        device.choose("menuSettings");
        QCOMPARE(device.screen(), "MenuSettings");
        device.back();
        QCOMPARE(device.screen(), "ProgressReportObsNav");
        QCOMPARE(office.lastCall("getObservations"), QStringList({"7002", dana, "ridgeline"}));
        device.tap("Delays");
        QCOMPARE(device.state(), "addObs");
        device.type("txtObservation", "Crane late by an hour");
        device.tap("save");
        QCOMPARE(office.lastCall("updateObservations"),
                 QStringList({"ridgeline", "7002", "DELAY", "Crane late by an hour"}));
    }

    // A forced opening of the observations of another day fetches them again, as every opening does, and leaves today's
    // cards to their file afterwards. Today's observations ask their list, and the cards, to download afresh.
    void aForcedOpeningOfTheObservationsReachesOnlyItsOwnList_data()
    {
        QTest::addColumn<Screen>("observations");
        QTest::addColumn<bool>("cardsDownloaded");
        QTest::newRow("another day") << Screen::ProgressReportObsNav << false;
        QTest::newRow("today") << Screen::ProgressReportObs << true;
    }

    void aForcedOpeningOfTheObservationsReachesOnlyItsOwnList()
    {
        QFETCH(Screen, observations);
        QFETCH(bool, cardsDownloaded);
        Office office;
        Device device(office);
        openYesterday(device);
        device.tap("grpObs1");
        device.hub()->push(observations, {.zyncData = true});
        device.settle();
        QCOMPARE(device.screen(), screens::nameOf(observations));
        // The frame comes back on yesterday, so that the step to today shows whether its cards are downloaded.
        device.context().session.workorder.ProgressReportDate = office.clock.today().addDays(-1);
        device.back();
        QCOMPARE(device.screen(), "ProgressReport");

        const auto todaysCards = [&] {
            return std::ranges::count_if(office.calls("getDailyReports_v4"),
                                         [&](const demo::Call &call) { return call.arguments.contains(office.day()); });
        };
        const qsizetype before = todaysCards();
        device.tap("btnNextDay");
        QCOMPARE(todaysCards(), before + (cardsDownloaded ? 1 : 0));
    }

    // Without a report to write into, the back office makes one first; only an id above 0 is taken as one.
    void aReportIsMadeFirstAndOnlyAnIdIsTaken()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        const QList<Rows> before = snapshot(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;

        // The sections of a report that has no id yet write into the user's report of today.
        device.tap("grpObs1");
        workorder.DailyReportIDSelected.clear();
        workorder.DailyProgressID.clear();
        device.tap("Delays");
        device.type("txtObservation", "Waiting for the inspector");
        office.replyWithText("saveDailyReport", "0");
        device.tap("save");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QVERIFY(workorder.DailyProgressID.isEmpty());
        QVERIFY(office.calls("updateObservations").isEmpty());
        office.behave();
        device.tap("save");
        QCOMPARE(office.lastCall("saveDailyReport"), QStringList({"ridgeline", "2400117", dana, office.day(), "", ""}));
        QVERIFY(workorder.DailyProgressID.toInt() > 0);
        QCOMPARE(office.lastCall("updateObservations"),
                 QStringList({"ridgeline", workorder.DailyProgressID, "DELAY", "Waiting for the inspector"}));

        // A census line of a day without the user's report.
        workorder.DailyReportIDSelected.clear();
        workorder.DailyProgressID.clear();
        workorder.DateSubmittedSelectedFull = office.day(-4);
        device.hub()->push(Screen::AddEditCensusCompanyNav);
        device.settle();
        QVERIFY(device.texts("DateIssued").contains(office.day(-4)));
        device.tap("Marlow Architects");
        typeInto(device, "txtWorkers", "2");
        typeInto(device, "txtHours", "6");
        office.misbehave("saveDailyReportNav", Mishap::SoapFault);
        device.tap("btnSave");
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QVERIFY(office.calls("SaveDailyReportWorkorder").isEmpty());
        device.tap("btnSave");
        QCOMPARE(office.lastCall("saveDailyReportNav"),
                 QStringList({"ridgeline", "2400117", dana, office.day(-4), "", ""}));
        QCOMPARE(office.calls("saveDailyReportNav").size(), 2);
        QCOMPARE(office.lastCall("SaveDailyReportWorkorder")[2], workorder.DailyReportIDSelected);
        QVERIFY(workorder.DailyProgressID.isEmpty());
        QCOMPARE(device.screen(), "ProgressReport");

        QCOMPARE(snapshot(device), before);
    }

    // A report that the back office makes while its screen is left is still the user's: its id is kept, what asked for
    // it is written into it once, and the next addition goes to it rather than to another new report.
    void aReportMadeAfterItsScreenIsLeftIsKept()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        const QList<Rows> before = snapshot(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        const auto withoutReport = [&](int day) {
            workorder.DailyReportIDSelected.clear();
            workorder.DailyProgressID.clear();
            workorder.DateSubmittedSelectedFull = office.day(day);
            // The sections then open as those of the user's own Draft.
            workorder.ReportUserIDSelected = dana;
            workorder.DialogStatusSelected = "Draft";
        };
        // A report made for another day becomes the chosen one; the observation sections without a chosen report
        // are those of today's report.
        const auto leaveWhileMade = [&](const QString &operation, QString &kept) {
            office.misbehave(operation, Mishap::Hold);
            device.tap(device.screen() == "ProgressReportObsNav" ? "save" : "btnSave");
            device.hub()->push(Screen::ProgressReport);
            device.settle();
            office.release(operation);
            device.settle();
            office.behave();
            QVERIFY(kept.toInt() > 0);
        };

        // A census line.
        withoutReport(-4);
        device.hub()->push(Screen::AddEditCensusCompanyNav);
        device.settle();
        device.tap("Marlow Architects");
        typeInto(device, "txtWorkers", "2");
        typeInto(device, "txtHours", "6");
        leaveWhileMade("saveDailyReportNav", workorder.DailyReportIDSelected);
        QVERIFY(workorder.DailyProgressID.isEmpty());
        QCOMPARE(office.calls("SaveDailyReportWorkorder").size(), 1);
        QCOMPARE(office.lastCall("SaveDailyReportWorkorder")[2], workorder.DailyReportIDSelected);
        const QString census = workorder.DailyReportIDSelected;
        workorder.DailybandSelected.clear();
        device.hub()->push(Screen::AddEditWeatherNav);
        device.settle();
        device.tap("btnSave");
        QCOMPARE(office.lastCall("updateWeatherNav").last(), census);
        QCOMPARE(office.calls("saveDailyReportNav").size(), 1);

        // The weather.
        withoutReport(-5);
        device.hub()->push(Screen::AddEditWeatherNav);
        device.settle();
        typeInto(device, "txtTemperatureLow", "30");
        leaveWhileMade("saveDailyReportNav", workorder.DailyReportIDSelected);
        QCOMPARE(office.calls("saveDailyReportNav").size(), 2);
        QVERIFY(workorder.DailyReportIDSelected != census);
        const QString weather = workorder.DailyReportIDSelected;
        workorder.ReportUserIDSelected = dana;
        workorder.DialogStatusSelected = "Draft";
        device.hub()->push(Screen::ProgressReportObsNav);
        device.settle();
        device.tap("Delays");
        device.type("txtObservation", "Crane late by an hour");
        device.tap("save");
        QCOMPARE(office.lastCall("updateObservations"),
                 QStringList({"ridgeline", weather, "DELAY", "Crane late by an hour"}));
        QVERIFY(office.calls("saveDailyReport").isEmpty());

        // An observation.
        withoutReport(-6);
        device.hub()->push(Screen::ProgressReportObsNav);
        device.settle();
        device.tap("Delays");
        device.type("txtObservation", "Waiting for the inspector");
        const qsizetype written = office.calls("updateObservations").size();
        leaveWhileMade("saveDailyReport", workorder.DailyProgressID);
        QCOMPARE(office.calls("updateObservations").size(), written + 1);
        QCOMPARE(office.lastCall("updateObservations"),
                 QStringList({"ridgeline", workorder.DailyProgressID, "DELAY", "Waiting for the inspector"}));
        QVERIFY(workorder.DailyReportIDSelected.isEmpty());

        // A census line of that other day goes to a report of its own day, not to today's.
        device.hub()->push(Screen::AddEditCensusCompanyNav);
        device.settle();
        device.tap("Marlow Architects");
        typeInto(device, "txtWorkers", "1");
        typeInto(device, "txtHours", "2");
        device.tap("btnSave");
        QCOMPARE(office.calls("saveDailyReportNav").size(), 3);
        QCOMPARE(office.lastCall("saveDailyReportNav")[3], office.day(-6));
        QVERIFY(workorder.DailyReportIDSelected != workorder.DailyProgressID);
        QCOMPARE(office.lastCall("SaveDailyReportWorkorder")[2], workorder.DailyReportIDSelected);
        QCOMPARE(office.calls("saveDailyReport").size(), 1);

        QCOMPARE(snapshot(device), before);
    }

    // A further photo is uploaded at once and registered on the user's report of today, which the back office makes
    // first.
    void aFurtherPhotoIsUploadedAndRegisteredAtOnce()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap("imgProgress");
        const QList<Rows> before = snapshot(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        workorder.DailyProgressID.clear();
        device.hub()->push(Screen::AddPhotoNav);
        device.settle();
        QCOMPARE(device.screen(), "AddPhotoNav");
        // Save is there before a picture is chosen, and does nothing.
        device.tap("btnSave");
        QCOMPARE(device.state(), "normal");
        QVERIFY(office.uploads().isEmpty());

        device.hardware.media.picture = samplePicture({1600, 1200});
        device.tap("btnGallery");
        device.type("txtPhotoDesc", "Level 2 corridor");

        device.tap("btnSave");
        device.settle();
        QVERIFY(device.sees("Uploaded!"));
        device.wait(1000ms);
        QCOMPARE(office.lastCall("saveDailyReportNav"),
                 QStringList({"ridgeline", "2400117", dana, office.day(), "", ""}));
        QVERIFY(workorder.DailyProgressID.toInt() > 0);
        QCOMPARE(office.calls("saveDailyReportNav").size(), 1);
        const QString name = office.uploads().last().fileName;
        QVERIFY2(name.startsWith("DPR2400117-00-") && name.endsWith(".jpg"), qPrintable(name));
        const QStringList registered = office.lastCall("saveDailyReportPhoto");
        QCOMPARE(registered,
                 QStringList({"ridgeline", "2400117", workorder.DailyProgressID, office.day(), name, "Level 2 corridor",
                              office.day(), QString::number(office.uploads().last().picture.size()), ".jpg", "No"}));
        QCOMPARE(device.screen(), "AddPhotoNav");
        QCOMPARE(device.state(), "normal");

        QCOMPARE(snapshot(device), before);
    }

    // After a failed upload a further photo may be sent again, with its picture and description: no record names a file
    // that went up without an answer. The report and the registration go once: one whose answer was lost may have been
    // made, and a second try would make another report or show the picture twice. The form then stays off.
    void aFurtherPhotoIsSentAgainOnlyAfterItsUpload_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<bool>("offline"); // the device goes offline while the held call is out
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("registered"); // how often the back office took the registration in the end

        QTest::newRow("upload refused") << "upload" << Mishap::Http500 << false << "IOERROR" << 1;
        QTest::newRow("upload dropped") << "upload" << Mishap::DropBefore << false << "IOERROR" << 1;
        QTest::newRow("upload's answer lost") << "upload" << Mishap::DropAfter << false << "IOERROR" << 1;
        QTest::newRow("offline while the picture goes up") << "upload" << Mishap::Hold << true << "IOERROR" << 1;
        QTest::newRow("report refused") << "saveDailyReportNav" << Mishap::SoapFault << false << "Error updating..."
                                        << 0;
        QTest::newRow("report named none")
            << "saveDailyReportNav" << Mishap::ReplyZero << false << "Error updating..." << 0;
        QTest::newRow("report's answer lost")
            << "saveDailyReportNav" << Mishap::DropAfter << false << "Error updating..." << 0;
        QTest::newRow("offline while the report is asked for")
            << "saveDailyReportNav" << Mishap::Hold << true << "Error updating..." << 0;
        QTest::newRow("registration refused")
            << "saveDailyReportPhoto" << Mishap::SoapFault << false << "Error updating..." << 0;
        QTest::newRow("registration's answer lost")
            << "saveDailyReportPhoto" << Mishap::DropAfter << false << "Error updating..." << 1;
    }

    void aFurtherPhotoIsSentAgainOnlyAfterItsUpload()
    {
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(bool, offline);
        QFETCH(QString, toast);
        QFETCH(int, registered);
        Office office;
        Device device(office);
        pickAFurtherPhotoWithoutAReport(device);
        device.type("txtPhotoDesc", "Level 2 corridor");

        const qsizetype photos = office.company().photos.size();
        office.misbehave(operation, mishap);
        device.tap("btnSave");
        if (offline) {
            device.goOffline();
            office.release(operation);
            device.settle();
        }
        device.wait(1000ms);
        QCOMPARE(device.screen(), "AddPhotoNav");
        const QStringList toasts = device.takeToasts();
        QVERIFY2(toasts.contains(toast), qPrintable(toasts.join(" | ")));
        // The failure shows at once, not under the wait for the upload.
        QVERIFY(device.sees(toast));
        QVERIFY(!device.sees("Uploading Photo...Please Wait"));
        const bool again = operation == "upload";
        QCOMPARE(device.isEnabled("btnSave"), again);
        QCOMPARE(device.isEnabled("btnCancel"), again);
        device.type("txtPhotoDesc", "Level 2 corridor, east end");
        QCOMPARE(device.text("txtPhotoDesc"), again ? "Level 2 corridor, east end" : "Level 2 corridor");

        // Once the back office and the connection are well, only a form that is on again sends the picture.
        office.behave();
        if (offline)
            device.goOnline();
        device.tap("btnSave");
        device.wait(1000ms);
        QCOMPARE(office.company().photos.size(), photos + registered);
        QCOMPARE(office.requests("upload").size(), again ? 2 : 1);
        QVERIFY(office.calls("saveDailyReportNav").size() <= 1);
        QVERIFY(office.calls("saveDailyReportPhoto").size() <= 1);
        if (again) {
            QCOMPARE(office.lastCall("saveDailyReportPhoto")[5], "Level 2 corridor, east end");
            QCOMPARE(office.uploads().last().picture.size(), office.lastCall("saveDailyReportPhoto")[7].toInt());
            // A fresh screen for a further photo.
            QCOMPARE(device.screen(), "AddPhotoNav");
            QCOMPARE(device.state(), "normal");
            return;
        }
        QVERIFY(device.takeToasts().isEmpty());

        // The user leaves by the back button.
        device.back();
        QCOMPARE(device.screen(), "ProgressReport");
    }

    // The refresh opens an editor of another day not again: it stays in its mode, with what was typed.
    void aRefreshLeavesTheCensusEditorAsItIs()
    {
        Office office;
        Device device(office);
        openYesterday(device);
        device.hub()->push(Screen::AddEditCensusCompanyNav);
        device.settle();
        device.tap("Marlow Architects");
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        workorder.EditCensusBand = "Edit";
        workorder.EditCensusUniqueID = "55";
        device.hub()->push(Screen::AddEditCensusDetailNav, ViewData{.values = {{"band", "Add"}}});
        device.settle();
        QVERIFY(device.sees("Add Census Detail"));
        device.type("txtWorkers", "6");
        device.refresh();
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        QVERIFY(device.sees("Add Census Detail"));
        QVERIFY(!device.sees("Edit Census Detail"));
        QCOMPARE(device.text("txtWorkers"), "6");
    }

    // The confidential box counts as it stands once the picture is up. A registration that fails after the screen is
    // left is told by the hub.
    void aPhotoGoingUpTakesTheBoxAsItStandsAndTellsOfALateFailure()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        device.tap("imgProgress");
        device.hub()->push(Screen::AddPhotoNav);
        device.settle();
        const auto pick = [&] {
            device.hardware.media.picture = samplePicture({1600, 1200});
            device.tap("btnGallery");
            device.type("txtPhotoDesc", "Level 2 corridor");
            office.misbehave("upload", Mishap::Hold);
            device.tap("btnSave");
        };

        pick();
        device.tap("chkConfidential");
        office.release("upload");
        device.settle();
        QCOMPARE(office.lastCall("saveDailyReportPhoto").last(), "Yes");

        device.wait(1000ms);
        QCOMPARE(device.screen(), "AddPhotoNav");
        pick();
        device.hub()->push(Screen::ProgressReport);
        device.settle();
        device.takeToasts();
        office.misbehave("saveDailyReportPhoto", Mishap::SoapFault);
        office.release("upload");
        device.settle();
        QCOMPARE(office.calls("saveDailyReportPhoto").size(), 2);
        QCOMPARE(device.screen(), "ProgressReport");
        QVERIFY(device.takeToasts().contains("The photo could not be added: Error updating..."));
    }

    // A census line whose answer may have been lost goes once: the back office may hold it, and a second Save would add
    // it again. So does the report that it needs, which a back office that does not merge reports would hold twice. A
    // refusal, or a call that never left, may be saved again; so may a change of a line, which sets its values.
    void aCensusLineWhoseAnswerWasLostGoesOnce_data()
    {
        QTest::addColumn<QString>("form"); // "add", "add to a new report" or "edit"
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<bool>("again"); // whether Save is on again after the failure
        QTest::addColumn<int>("added");  // the lines that the back office holds more in the end

        QTest::newRow("line refused") << "add"
                                      << "SaveDailyReportWorkorder" << Mishap::SoapFault << true << 1;
        QTest::newRow("line refused by the site") << "add"
                                                  << "SaveDailyReportWorkorder" << Mishap::Http500 << true << 1;
        QTest::newRow("line's answer lost") << "add"
                                            << "SaveDailyReportWorkorder" << Mishap::DropAfter << false << 1;
        QTest::newRow("line cut off") << "add"
                                      << "SaveDailyReportWorkorder" << Mishap::DropBefore << false << 0;
        QTest::newRow("offline at Save") << "add"
                                         << "" << Mishap::Hold << true << 1;
        QTest::newRow("report refused") << "add to a new report"
                                        << "saveDailyReportNav" << Mishap::SoapFault << true << 1;
        QTest::newRow("report named none") << "add to a new report"
                                           << "saveDailyReportNav" << Mishap::ReplyZero << true << 1;
        QTest::newRow("report's answer lost") << "add to a new report"
                                              << "saveDailyReportNav" << Mishap::DropAfter << false << 0;
        QTest::newRow("line of a new report: answer lost")
            << "add to a new report"
            << "SaveDailyReportWorkorder" << Mishap::DropAfter << false << 1;
        QTest::newRow("change's answer lost") << "edit"
                                              << "UpdateDailyReportWorkorder" << Mishap::DropAfter << true << 0;
    }

    void aCensusLineWhoseAnswerWasLostGoesOnce()
    {
        QFETCH(QString, form);
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(bool, again);
        QFETCH(int, added);
        Office office;
        Device device(office);
        openYesterday(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        device.tap("grpCensus1");
        if (form == "edit") {
            device.tap("Summit Electric");
            device.wait(500ms);
            device.tap("EditCensus");
            typeInto(device, "txtHours", "9.5");
        } else {
            device.hub()->push(Screen::AddEditCensusCompanyNav);
            device.settle();
            device.tap("Marlow Architects");
            typeInto(device, "txtWorkers", "2");
            typeInto(device, "txtHours", "4");
        }
        if (form == "add to a new report") {
            workorder.DailyReportIDSelected.clear();
            workorder.DailyProgressID.clear();
        }
        const qsizetype lines = office.company().census.size();

        if (operation.isEmpty())
            device.goOffline();
        else
            office.misbehave(operation, mishap);
        device.tap("btnSave");
        device.settle();
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        QCOMPARE(device.isEnabled("btnSave"), again);

        if (operation.isEmpty())
            device.goOnline();
        device.tap("btnSave");
        device.settle();
        QCOMPARE(office.company().census.size(), lines + added);
        QVERIFY(office.calls("saveDailyReportNav").size() <= (again ? 2 : 1));
        if (again) {
            QCOMPARE(device.screen(), "ProgressReport");
            if (form == "edit")
                QCOMPARE(demo::lookUp(office.company().census, {{"UniqueID", "7303"}})["WorkersNumHours"], "9.5");
            return;
        }
        QCOMPARE(device.screen(), "AddEditCensusDetailNav");
        QVERIFY(office.calls("SaveDailyReportWorkorder").size() <= 1);
        // The user leaves by the back button, and the report shows what the back office holds.
        device.back();
        QCOMPARE(device.screen(), "AddEditCensusCompanyNav");
    }

    // A report whose answer was lost is asked for once, for the weather or a first observation text: it may have been
    // made, and a back office that does not merge reports would hold two of the user on that day. The values stay on
    // screen without their Save. A refused report may be asked for again.
    void aReportWhoseAnswerWasLostIsAskedForOnce_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<bool>("again");
        QTest::newRow("weather: refused") << "weather"
                                          << "saveDailyReportNav" << Mishap::SoapFault << true;
        QTest::newRow("weather: answer lost") << "weather"
                                              << "saveDailyReportNav" << Mishap::DropAfter << false;
        QTest::newRow("observation: refused") << "observation"
                                              << "saveDailyReport" << Mishap::SoapFault << true;
        QTest::newRow("observation: answer lost") << "observation"
                                                  << "saveDailyReport" << Mishap::DropAfter << false;
    }

    void aReportWhoseAnswerWasLostIsAskedForOnce()
    {
        QFETCH(QString, form);
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(bool, again);
        Office office;
        Device device(office);
        openYesterday(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        const bool weather = form == "weather";
        if (weather) {
            workorder.DailybandSelected.clear();
        } else {
            device.tap("grpObs1");
        }
        workorder.DailyReportIDSelected.clear();
        workorder.DailyProgressID.clear();
        const QString save = weather ? "btnSave" : "save";
        if (weather) {
            device.hub()->push(Screen::AddEditWeatherNav);
            device.settle();
            typeInto(device, "txtTemperatureLow", "30");
        } else {
            device.tap("Delays");
            device.type("txtObservation", "Crane late by an hour");
        }
        const QString screen = device.screen();

        office.misbehave(operation, mishap);
        device.tap(save);
        QCOMPARE(device.takeToasts().last(), "Error updating...");
        QCOMPARE(device.screen(), screen);
        QCOMPARE(device.text(weather ? "txtTemperatureLow" : "txtObservation"),
                 weather ? "30" : "Crane late by an hour");
        QCOMPARE(weather ? device.isEnabled(save) : device.sees(save), again);
        if (again) {
            device.tap(save);
            QCOMPARE(office.calls(operation).size(), 2);
            QCOMPARE(device.screen(), weather ? "ProgressReport" : "ProgressReportObsNav");
            return;
        }
        if (!weather) {
            device.tap("cancel");
            QCOMPARE(device.state(), "normal");
            QVERIFY(office.calls("updateObservations").isEmpty());
            // Opened again, the text keeps to its one try.
            device.tap("Delays");
            if (device.sees(save))
                device.tap(save);
            device.tap("cancel");
        }
        device.back();
        QCOMPARE(device.screen(), "ProgressReport");
        QCOMPARE(office.calls(operation).size(), 1);
    }

    // A write of another day that fails after its screen was left says what was not saved; one that succeeds says
    // nothing. Where the back office makes a report first, either call may fail.
    void aWriteThatFailsAfterItsScreenWasLeftIsTold_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("operation"); // held while the user leaves
        QTest::addColumn<bool>("fails");        // the connection goes with the call, or else the call is answered
        QTest::addColumn<QString>("unsaved");

        const QString weather = "The weather could not be saved.";
        const QString census = "The census line could not be saved.";
        const QString observation = "The observation could not be saved.";
        const std::initializer_list<std::array<QString, 4>> routes{
            {"weather", "weather", "updateWeatherNav", weather},
            {"weather of a new report", "weather of a new report", "saveDailyReportNav", weather},
            {"census change", "census change", "UpdateDailyReportWorkorder", census},
            {"census line", "census line", "SaveDailyReportWorkorder", census},
            {"census line's new report", "census line of a new report", "saveDailyReportNav", census},
            {"census line of a new report", "census line of a new report", "SaveDailyReportWorkorder", census},
            {"observation", "observation", "updateObservations", observation},
            {"observation's new report", "observation of a new report", "saveDailyReport", observation},
            {"observation of a new report", "observation of a new report", "updateObservations", observation},
            {"observation detail", "observation detail", "updateObservations", observation},
            {"photo description", "photo description", "updatePhoto", "The photo description could not be saved."},
        };
        for (const auto &[row, form, operation, unsaved] : routes) {
            QTest::addRow("%s fails", qPrintable(row)) << form << operation << true << unsaved;
            QTest::addRow("%s succeeds", qPrintable(row)) << form << operation << false << unsaved;
        }
    }

    void aWriteThatFailsAfterItsScreenWasLeftIsTold()
    {
        QFETCH(QString, form);
        QFETCH(QString, operation);
        QFETCH(bool, fails);
        QFETCH(QString, unsaved);
        Office office;
        Device device(office);
        openYesterday(device);
        GlobalWorkorderDetail &workorder = device.context().session.workorder;
        const auto withoutReport = [&] {
            workorder.DailyReportIDSelected.clear();
            workorder.DailyProgressID.clear();
        };

        QString save = "btnSave";
        if (form == "weather") {
            device.tap("grpWeather1");
        } else if (form == "weather of a new report") {
            withoutReport();
            workorder.DailybandSelected.clear();
            device.hub()->push(Screen::AddEditWeatherNav);
            device.settle();
        } else if (form == "census change") {
            device.tap("grpCensus1");
            device.tap("Summit Electric");
            device.wait(500ms);
            device.tap("EditCensus");
        } else if (form.startsWith("census line")) {
            device.tap("grpCensus1");
            device.hub()->push(Screen::AddEditCensusCompanyNav);
            device.settle();
            device.tap("Marlow Architects");
            typeInto(device, "txtWorkers", "2");
        } else if (form.startsWith("observation detail")) {
            device.tap("grpObs1");
            device.tap("Work Performed");
            device.wait(500ms);
            device.tap("EditObs");
            device.wait(250ms);
            save = "save";
        } else if (form.startsWith("observation")) {
            device.tap("grpObs1");
            if (form.endsWith("new report"))
                withoutReport();
            device.tap("Delays");
            save = "save";
        } else {
            device.tap("grpPhotos1");
            device.tapNear("East wing from the parking lot", "btn_edit");
        }
        if (form == "census line of a new report")
            withoutReport();
        if (save == "save")
            device.type("txtObservation", "Crane late by an hour");
        else if (form.startsWith("photo"))
            device.type("txtPhotoDesc", "East wing, scaffold down");
        else
            typeInto(device, form.startsWith("weather") ? "txtTemperatureLow" : "txtHours", "4");
        const QString screen = device.screen();

        office.misbehave(operation, Mishap::Hold);
        device.tap(save);
        QTRY_COMPARE(office.held(operation), 1);
        device.back();
        QVERIFY(device.screen() != screen);
        device.settle();
        device.takeToasts();
        if (fails)
            device.goOffline();
        else
            office.release(operation);
        device.settle();
        QStringList toasts = device.takeToasts();
        QCOMPARE(toasts.removeAll(unsaved), fails ? 1 : 0);
        // Nothing else is said to have failed.
        QVERIFY2(!toasts.join(' ').contains("could not"), qPrintable(toasts.join(" | ")));
        QCOMPARE(office.calls(operation).size(), 1);
    }

    // The photo editor's picture that fails while its description's update is out is told once the update's success
    // has led to the photo list, which takes the screen's messages away.
    void aPictureThatFailsUnderAnUpdateIsTold_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("failure");
        QTest::newRow("upload") << "upload"
                                << "IOERROR";
        QTest::newRow("registration") << "saveDailyReportPhoto"
                                      << "Error updating...";
    }

    void aPictureThatFailsUnderAnUpdateIsTold()
    {
        QFETCH(QString, operation);
        QFETCH(QString, failure);
        Office office;
        Device device(office);
        pickAPictureInThePhotoEditor(device);

        office.misbehave("updatePhoto", Mishap::Hold);
        office.misbehave(operation, operation == "upload" ? Mishap::Http500 : Mishap::SoapFault);
        device.tap("btnSave");
        device.settle();
        QCOMPARE(device.screen(), "EditPhotoNav");
        office.release("updatePhoto");
        device.settle();
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetailNav");
        QVERIFY(device.sees("The photo could not be added: " + failure));
    }

    // A registered picture of the photo editor says so at once, also while its description's update is still out.
    void aPictureRegisteredUnderAnUpdateSaysSo()
    {
        Office office;
        Device device(office);
        pickAPictureInThePhotoEditor(device);

        office.misbehave("updatePhoto", Mishap::Hold);
        office.misbehave("upload", Mishap::Hold);
        device.tap("btnSave");
        // The update's wait has run out, the upload's not.
        device.wait(3000ms);
        QVERIFY(device.sees("Uploading Photo...Please Wait"));
        office.release("upload");
        device.settle();
        QCOMPARE(office.calls("saveDailyReportPhoto").size(), 1);
        QVERIFY(device.sees("Uploaded!"));
        device.wait(1000ms);
        QCOMPARE(device.screen(), "AddPhotoNav");
    }

    // A report that the back office makes for a photo after the user has opened another work order is that of the
    // photo's work order: the open one keeps its own report of today.
    void aReportMadeForAPhotoStaysWithItsWorkorder_data()
    {
        QTest::addColumn<QString>("held"); // while another work order is opened
        QTest::newRow("the report") << "saveDailyReportNav";
        QTest::newRow("the upload before it") << "upload";
    }

    void aReportMadeForAPhotoStaysWithItsWorkorder()
    {
        QFETCH(QString, held);
        Office office;
        Device device(office);
        GlobalWorkorderDetail &workorder = pickAFurtherPhotoWithoutAReport(device);
        office.misbehave(held, Mishap::Hold);
        device.tap("btnSave");

        device.openWorkorder("2400152");
        const QString ownReport = workorder.DailyProgressID;
        office.release(held);
        device.settle();
        QCOMPARE(workorder.WorkorderID, "2400152");
        QCOMPARE(workorder.DailyProgressID, ownReport);
        const QStringList registered = office.lastCall("saveDailyReportPhoto");
        QCOMPARE(registered.mid(0, 2), QStringList({"ridgeline", "2400117"}));
        QVERIFY(registered[2].toInt() > 0 && registered[2] != ownReport);
    }
};

QTEST_MAIN(OtherDaysTest)
#include "OtherDaysTest.moc"
