#include "views/progress/Report.h"
#include "support/Device.h"
#include "support/SamplePictures.h"
#include "views/hub/MainContainer.h"

#include <QBuffer>
#include <QFile>

namespace {

constexpr auto dana = "101";

void openReport(Device &device)
{
    device.openWorkorder();
    device.tap("imgProgress");
}

void typeInto(Device &device, const QString &field, const QString &text)
{
    device.tap(field);
    device.type(field, text);
}

void enterWeather(Device &device)
{
    device.tap("grpweather");
    device.tap("cmbCondition");
    device.tap("Overcast");
    typeInto(device, "txtPrecipitation", ".25");
    typeInto(device, "txtTemperatureHigh", "61");
    typeInto(device, "txtTemperatureLow", "44");
    device.tap("btnSave");
}

void enterCensus(Device &device, const QString &company, const QString &workers, const QString &scope = {})
{
    device.tap("grpcensus");
    device.tap(company);
    typeInto(device, "txtWorkers", workers);
    typeInto(device, "txtHours", "8");
    device.tap("grpActivity");
    device.type("txtActivity", company + " at work");
    device.tap("btncontinue");
    device.tap("grpMileston");
    device.tap("Site work");
    QCOMPARE(device.value("Task"), "Updated");
    if (!scope.isEmpty()) {
        device.tap("grpScope");
        device.tap(scope);
        device.tap("grpRating");
        device.tap("4 - Very Good");
        QCOMPARE(device.value("Scope"), "Updated");
        QCOMPARE(device.value("Vendor Rating"), "Updated");
        // A panel opens again on what was picked in it.
        device.tap("grpScope");
        QVERIFY(device.isSelected(scope));
        device.tap("cancel");
    }
    device.tap("btnSave");
}

void writeObservation(Device &device, const QString &section, const QString &text)
{
    device.tap("grpObservation");
    device.tap(section);
    device.type("txtObservation", text);
    device.tap("save");
}

// The detail of the user's first observation of the day, "Crane inspection booked".
void openWrittenObservation(Device &device)
{
    openReport(device);
    writeObservation(device, "Work Performed", "Crane inspection booked");
    device.tap("grpObs2");
    device.tap("Work Performed");
    device.wait(500ms);
}

void addPhoto(Device &device, const QString &description, QSize size = {800, 600})
{
    device.tap("grpphoto");
    device.hardware.media.picture = samplePicture(size);
    device.tap("btnGallery");
    if (!description.isEmpty())
        device.type("txtPhotoDesc", description);
    device.tap("btnSave");
}

// Offline, a photo of today's report that waits for its upload, in its editor.
void editAWaitingPhoto(Device &device)
{
    openReport(device);
    device.goOffline();
    addPhoto(device, "Footings");
    device.tap("grpPhotos2");
    device.tap("btn_edit");
}

demo::Table ofDana(const demo::Table &table, const char *dayField, const QString &day)
{
    return demo::where(table, {{"UserID", dana}, {dayField, day}});
}

} // namespace

class ReportTest : public QObject
{
    Q_OBJECT

private slots:
    // While a day's reports are asked for, the cards' place says that they are loading. A fault says that they could
    // not be fetched, or shows the device's copy with that word, and gives the refresh back; an empty answer is still a
    // day without reports. Another day's cards are never kept, so they have no copy.
    void theDayCardsSayWhileTheyLoadAndWhenTheyFail_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("onDevice");
        QTest::addColumn<QString>("shown");

        for (const int day : {0, -1}) {
            const QString name = day == 0 ? "today, " : "another day, ";
            QTest::newRow(qPrintable(name + "out")) << day << "held" << true << "loading";
            QTest::newRow(qPrintable(name + "fault")) << day << "fault" << false << "loadFailed";
            QTest::newRow(qPrintable(name + "empty"))
                << day << "empty" << false << "There are no Progress Reports on File!";
        }
        QTest::newRow("today, fault, with a copy") << 0 << "fault" << true << "Marcus Bell (Draft)";
        QTest::newRow("offline, nothing on the device") << 0 << "offline" << false << "loadFailed";
        QTest::newRow("offline, another day on the device")
            << -1 << "offline" << true << "There are no Progress Reports on File!";
    }

    // A weather that could not be fetched is said so on the cards, in place of the device's copy, which may be out of
    // date, or of the bare separators of a new report's. Fetched again, the cards show the back office's weather.
    void theCardsSayWhenTheWeatherCouldNotBeFetched()
    {
        Office office;
        Device device(office);
        openReport(device);
        const QString failed = "The weather could not be fetched";
        const auto weather = [&] { return device.texts("grpWeather1").join(' '); };
        QVERIFY2(weather().contains("°F") && !weather().contains(failed), qPrintable(weather()));

        office.misbehave("GetWeatherUpdate_v3", Mishap::SoapFault);
        device.refresh();
        QVERIFY2(weather().contains(failed) && !weather().contains("°F"), qPrintable(weather()));
        QVERIFY(device.sees("Marcus Bell (Draft)"));

        device.refresh();
        QVERIFY2(weather().contains("°F") && !weather().contains(failed), qPrintable(weather()));
    }

    void theDayCardsSayWhileTheyLoadAndWhenTheyFail()
    {
        QFETCH(int, day);
        QFETCH(QString, answer);
        QFETCH(bool, onDevice);
        QFETCH(QString, shown);
        Office office;
        Device device(office);
        openReport(device);
        if (day != 0)
            device.tap("btnPreviousDay");
        if (!onDevice)
            QVERIFY(QFile::remove(device.context().store.absolutePath(files::dailyprogress.in(device.scope()))));
        if (answer == "held")
            office.misbehave("getDailyReports_v4", Mishap::Hold);
        else if (answer == "fault")
            office.misbehave("getDailyReports_v4", Mishap::SoapFault);
        else if (answer == "empty")
            office.replyWithRows("getDailyReports_v4", {});
        device.takeToasts();
        if (answer == "offline") {
            device.goOffline();
            device.takeToasts();
            device.back();
            device.tap("imgProgress");
            if (day != 0)
                device.tap("btnPreviousDay");
        } else {
            device.refresh();
        }

        QVERIFY2(device.sees(shown), qPrintable(device.texts().join(" | ")));
        const QStringList covers{"loading", "loadFailed", "nonetwork"};
        for (const QString &cover : covers)
            QCOMPARE(device.sees(cover), cover == shown);
        QCOMPARE(device.sees("loadingsync"), answer == "held");
        const bool copied = answer == "fault" && onDevice;
        QCOMPARE(device.takeToasts().contains("The data could not be fetched. This is the copy on this device."),
                 copied);
        office.release("getDailyReports_v4");
        device.settle();
    }

    // Everything of a day goes in offline, is changed, and arrives once under its own day, also across midnight.
    void aDayWrittenOfflineArrivesOnceUnderItsDay()
    {
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        const QString firstDay = office.day();

        enterWeather(device);
        QCOMPARE(device.screen(), "ProgressReport");
        enterCensus(device, "Marlow Architects", "3");
        enterCensus(device, "Summit Electric", "5", "SC-02 Fire alarm / 01");
        writeObservation(device, "Work Performed", "Conduit pulled on level 2");
        addPhoto(device, "Conduit runs", {1600, 1200});

        // One local Draft report holds it all.
        const Rows reports = rowsMatching(device.rows(files::dailyprogress), {{"UserID", dana}});
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0]["DialogStatus"], "Draft");
        QCOMPARE(reports[0]["WeatherTemperature"], "44/61");
        QVERIFY(device.sees("Dana Whitfield (Draft)"));
        QCOMPARE(device.texts("grpCensus2").last(), "(2)");
        QCOMPARE(device.texts("grpObs2").last(), "(1)");

        // Each is changed once.
        device.tap("grpWeather2");
        QCOMPARE(device.hubState(), "State1");
        typeInto(device, "txtTemperatureHigh", "63");
        device.tap("btnSave");

        device.tap("grpCensus2");
        device.tap("Summit Electric");
        device.wait(500ms);
        device.tap("EditCensus");
        // The stored rating is told only once another is picked.
        QCOMPARE(device.value("Vendor Rating"), "Select one...");
        QCOMPARE(device.value("Scope"), "Updated");
        // The rating panel opens on the stored rating; the scope panel chooses none in advance.
        device.tap("grpRating");
        QVERIFY(device.isSelected("4 - Very Good"));
        // The rating chosen already stays as it is.
        device.tap("4 - Very Good");
        QCOMPARE(device.state(), "vendorRating");
        device.tap("cancel");
        device.tap("grpScope");
        QVERIFY(!device.isSelected("SC-01 Power and lighting"));
        device.tap("cancel");
        typeInto(device, "txtHours", "9.5");
        device.tap("grpMileston");
        device.tap("Electrical rough-in");
        device.tap("btnSave");
        const Row edited = findRow(device.rows(files::census), {{"EntityName", "Summit Electric"}});
        QCOMPARE(edited["Milestones"], "Electrical rough-in");

        device.tap("grpObs2");
        device.tap("Work Performed");
        device.wait(500ms);
        device.tap("EditObs");
        device.type("txtObservation", "Conduit pulled on levels 2 and 3");
        device.tap("save");
        QCOMPARE(device.takeToasts().last(), "Updated");
        device.back();
        device.back();

        device.tap("grpPhotos2");
        QVERIFY(device.sees("This record has not been uploaded. please connect to the internet and try again"));
        device.tap("btn_edit");
        device.type("txtPhotoDesc", "Conduit runs, level 2");
        device.tap("chkConfidential");
        device.tap("btnSave");

        // After midnight the same section is written for the new day, in the row that the new day has.
        office.clock.jump(24h);
        const QString secondDay = office.day();
        device.back();
        const StorePath observations = files::observations.in(device.scope());
        Rows rows = device.context().store.readXMLFileToACollection(observations);
        Row next = findRow(rows, {{"UserID", dana}, {"IdDRptShortDesc", "WORK"}});
        next.set({{"DateSubmitted", secondDay}, {"ContentDesc", {}}});
        rows.append(next);
        QVERIFY(bool(device.context().store.saveACollectionToXMLFile(rows, observations)));
        device.tap("imgProgress");
        writeObservation(device, "Work Performed", "Cable trays hung");

        device.restart();
        device.goOnline();
        openReport(device);
        device.back();

        // Each edit names what it changed.
        QCOMPARE(office.lastCall("saveWeather_v2").last(), "|WeatherTemperatureHigh");
        QCOMPARE(office.lastCall("saveCensus").last(), "|WDRHours|UniqueSchedLineID");
        QCOMPARE(office.lastCall("updateProgresImg").last(), "XXXXXX|FileDescription|Confidential");

        const demo::Company &company = office.company();
        const demo::Table weather = ofDana(company.weather, "DateIssued", firstDay);
        QCOMPARE(weather.size(), 1);
        QCOMPARE(weather[0]["WeatherTemperatureHigh"], "63");
        QCOMPARE(weather[0]["WeatherPrecipitation"], "0.25");
        QCOMPARE(weather[0]["WCID"], "3");

        const demo::Table census = ofDana(company.census, "CensusDate", firstDay);
        QCOMPARE(census.size(), 2);
        const demo::Record vendor = demo::lookUp(census, {{"TeamID", "1501"}});
        QCOMPARE(vendor["WorkersNumHours"], "9.5");
        QCOMPARE(vendor["BuyoutID"], "6102");
        QCOMPARE(vendor["VendorRating"], "4");
        QCOMPARE(vendor["UniqueSchedLineID"], "801");
        QCOMPARE(demo::lookUp(census, {{"TeamID", "1506"}})["NumWorkers"], "3");

        QCOMPARE(ofDana(company.observations, "DateSubmitted", firstDay).size(), 1);
        QCOMPARE(ofDana(company.observations, "DateSubmitted", firstDay)[0]["ContentDesc"],
                 "Conduit pulled on levels 2 and 3");
        QCOMPARE(ofDana(company.observations, "DateSubmitted", secondDay).size(), 1);
        QCOMPARE(ofDana(company.observations, "DateSubmitted", secondDay)[0]["ContentDesc"], "Cable trays hung");

        const demo::Table photos = ofDana(company.photos, "DateCreated", firstDay);
        QCOMPARE(photos.size(), 1);
        QCOMPARE(photos[0]["FileDescription"], "Conduit runs, level 2");
        QCOMPARE(photos[0]["Confidential"], "Yes");
        QCOMPARE(office.uploads().size(), 1);
        QCOMPARE(office.uploads()[0].fileName, photos[0]["FileName"]);

        // Once sent, the rows of the day before leave the device when the report is next opened.
        device.tap("imgProgress");
        for (const ReportSection &section : sections::all)
            QCOMPARE(rowsMatching(device.rows(section.kind->data), {{"UserID", dana}, {section.dateField, firstDay}}),
                     Rows());
        const Row today = findRow(device.rows(files::observations),
                                  {{"UserID", dana}, {"DateSubmitted", secondDay}, {"IdDRptShortDesc", "WORK"}});
        QCOMPARE(today["ContentDesc"], "Cable trays hung");
    }

    // The arrows step across a month and a year, a swipe steps too, and the frame reopens on the day it left.
    void theDateBarStepsThroughTheCalendar()
    {
        Office office;
        office.clock.jump(-9 * 24h); // The 1st of March 2027.
        Device device(office);
        openReport(device);
        QCOMPARE(device.text("lblProgressDate"), "Monday 3/1/27");
        device.goOffline();

        device.tap("btnPreviousDay");
        QCOMPARE(device.text("lblProgressDate"), "Sunday 2/28/27");
        QVERIFY(device.sees("There are no Progress Reports on File!"));
        device.drag("vnProgressChild", {-200, 0});
        QCOMPARE(device.text("lblProgressDate"), "Monday 3/1/27");
        device.drag("vnProgressChild", {200, 0});
        QCOMPARE(device.text("lblProgressDate"), "Sunday 2/28/27");

        device.tap("grpcensus");
        device.back();
        QCOMPARE(device.screen(), "ProgressReport");
        QCOMPARE(device.text("lblProgressDate"), "Sunday 2/28/27");

        office.clock.jump(-59 * 24h); // The 1st of January.
        device.back();
        device.tap("imgProgress");
        QCOMPARE(device.text("lblProgressDate"), "Friday 1/1/27");
        device.tap("btnPreviousDay");
        QCOMPARE(device.text("lblProgressDate"), "Thursday 12/31/26");
        device.tap("lblProgressDate");
        QCOMPARE(device.state(), "DateSpinner");
        device.tap("btnSearchDS");
        QCOMPARE(device.state(), "DailyReport");
        QCOMPARE(device.text("lblProgressDate"), "Thursday 12/31/26");
    }

    // The weather editor leaves the frame on the day that it showed, also for a weather of today.
    void theWeatherOfTodayLeavesTheFrameOnItsDay()
    {
        Office office;
        Device device(office);
        openReport(device);
        device.tap("btnPreviousDay");
        const QString shown = device.text("lblProgressDate");

        device.tap("grpweather");
        QCOMPARE(device.screen(), "AddEditWeather");
        device.tap("btnCancel");
        QCOMPARE(device.text("lblProgressDate"), shown);

        enterWeather(device);
        QCOMPARE(device.screen(), "ProgressReport");
        QCOMPARE(device.text("lblProgressDate"), shown);
        QVERIFY(!findRow(device.rows(files::weather), {{"UserID", dana}, {"DateIssued", office.day()}}).isEmpty());

        // Without the right to edit, the stored weather shows in the form without its save button.
        device.context().session.permissions.setGranted(Right::EditProgressReport, false);
        device.tap("grpweather");
        QCOMPARE(device.state(), "noedit");
        QVERIFY(!device.sees("btnSave"));
        QCOMPARE(device.text("txtTemperatureHigh"), "61");
        typeInto(device, "txtTemperatureHigh", "70");
        QCOMPARE(device.text("txtTemperatureHigh"), "70");
        device.tap("cmbCondition");
        QCOMPARE(device.state(), "noedit");
    }

    // The day's first weather, saved from the add bar while the cards are still asked for, keeps its card when their
    // list lands empty before the weather has gone.
    void aFirstWeatherSavedWhileTheCardsLoadKeepsItsCard()
    {
        Office office;
        Device device(office);
        office.replyWithRows("getDailyReports_v4", {});
        device.openWorkorder();
        office.misbehave("getDailyReports_v4", Mishap::Hold);
        office.misbehave("saveWeather_v2", Mishap::Hold);
        device.tap("imgProgress");
        enterWeather(device);
        QVERIFY(device.sees("Dana Whitfield (Draft)"));
        QCOMPARE(office.held("getDailyReports_v4") + office.held("saveWeather_v2"), 2);

        office.release("getDailyReports_v4");
        device.back();
        device.tap("imgProgress");
        QVERIFY(device.sees("Dana Whitfield (Draft)"));
        office.release("saveWeather_v2");
        device.back();
        QCOMPARE(ofDana(office.company().weather, "DateIssued", office.day()).size(), 1);
    }

    // A refresh of an edit keeps what was picked in it, and the task's name goes with the task.
    void aRefreshKeepsThePicksOfACensusEdit()
    {
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        enterCensus(device, "Summit Electric", "5", "SC-02 Fire alarm / 01");
        device.goOnline();
        device.tap("grpCensus2");
        device.tap("Summit Electric");
        device.wait(500ms);
        device.tap("EditCensus");
        device.tap("grpMileston");
        device.tap("Electrical rough-in");
        device.tap("grpScope");
        device.tap("SC-01 Power and lighting");
        device.tap("grpRating");
        device.tap("2 - Fair");

        device.refresh();
        QCOMPARE(device.screen(), "AddEditCensusDetail");
        QCOMPARE(device.value("Scope"), "Updated");
        device.tap("grpRating");
        QVERIFY(device.isSelected("2 - Fair"));
        device.tap("cancel");
        device.tap("btnSave");
        QCOMPARE(office.lastCall("saveCensus").last(), "|BuyoutID|RatingID|UniqueSchedLineID");
        const Row edited = findRow(device.rows(files::census), {{"EntityName", "Summit Electric"}});
        QCOMPARE(edited["Milestones"], "Electrical rough-in");
        QCOMPARE(edited["BuyoutID"], "6101");
    }

    // An empty list of conditions opens all the same, and a weather is saved without a condition.
    void anEmptyListOfConditionsStillOpens()
    {
        Office office;
        office.replyWithRows("getWeather", {});
        Device device(office);
        openReport(device);
        device.tap("grpweather");
        device.tap("cmbCondition");
        QCOMPARE(device.state(), "conditions");
        device.tap("cancel");
        QCOMPARE(device.state(), "normal");
        typeInto(device, "txtTemperatureHigh", "61");
        device.tap("btnSave");
        QCOMPARE(findRow(device.rows(files::weather), {{"UserID", dana}, {"DateIssued", office.day()}})["WCID"], "");
    }

    // Offline an editor's pick list comes from the device, also when a refresh asks for it; without it the editor
    // says that it could not be fetched, where it would otherwise wait for ever.
    void offlineAnEditorShowsItsStoredListOrSaysItCouldNotBeFetched_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("opener"); // What shows the list, if it is not shown at once.
        QTest::addColumn<QString>("listed");

        QTest::newRow("weather") << "grpweather" << Screen::AddEditWeather << "cmbCondition"
                                 << "Overcast";
        QTest::newRow("census company") << "grpcensus" << Screen::AddEditCensusCompany << ""
                                        << "Marlow Architects";
    }

    void offlineAnEditorShowsItsStoredListOrSaysItCouldNotBeFetched()
    {
        QFETCH(QString, tile);
        QFETCH(Screen, screen);
        QFETCH(QString, opener);
        QFETCH(QString, listed);
        Office office;
        Device device(office);
        openReport(device);
        device.tap(tile);
        device.back();
        device.goOffline();
        const auto open = [&](bool refresh) {
            device.hub()->push(screen, {.zyncData = refresh});
            device.settle();
        };

        for (const bool refresh : {false, true}) {
            open(refresh);
            QVERIFY(!device.sees("nonetwork"));
            if (!opener.isEmpty())
                device.tap(opener);
            QVERIFY(device.sees(listed));
        }

        const DataFile list = screen == Screen::AddEditWeather ? files::conditions : files::companies;
        QVERIFY(QFile::remove(device.context().store.absolutePath(list.in(device.scope()))));
        for (const bool refresh : {false, true}) {
            open(refresh);
            QVERIFY(device.sees("loadFailed"));
            QVERIFY(!device.sees("nonetwork"));
            QVERIFY(!device.sees("loading"));
        }
    }

    // A census line's task or scope list that could not be fetched, with none on the device, is said to be missing,
    // offline too, where the greyed line would read as a work order without tasks or a vendor without scopes. With the
    // list on the device the form opens on it, and a list that could not be fetched says that it is the device's copy.
    // The scope list is loaded for every company, so a company that is no vendor, whose form shows no scope line, waits
    // for it too.
    void aCensusLineWithoutItsPickListSaysItCouldNotBeFetched_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("onDevice");
        QTest::addColumn<QString>("line");   // The line whose list is looked at when the form opens.
        QTest::addColumn<QString>("listed"); // What that list shows, or "" when the line is greyed.
        QTest::addColumn<bool>("failed");

        QTest::newRow("tasks, none on the device") << "GetMilestoneLst"
                                                   << "Summit Electric" << true << false << ""
                                                   << "" << true;
        QTest::newRow("tasks, on the device") << "GetMilestoneLst"
                                              << "Summit Electric" << true << true << "grpMileston"
                                              << "Site work" << false;
        QTest::newRow("tasks, offline, none on the device") << "GetMilestoneLst"
                                                            << "Summit Electric" << false << false << ""
                                                            << "" << true;
        QTest::newRow("scopes, offline, none on the device") << "GetScopeLst"
                                                             << "Summit Electric" << false << false << ""
                                                             << "" << true;
        QTest::newRow("scopes, none on the device") << "GetScopeLst"
                                                    << "Summit Electric" << true << false << ""
                                                    << "" << true;
        QTest::newRow("scopes, on the device") << "GetScopeLst"
                                               << "Summit Electric" << true << true << "grpScope"
                                               << "SC-01 Power and lighting" << false;
        QTest::newRow("scopes of no vendor, none on the device") << "GetScopeLst"
                                                                 << "Marlow Architects" << true << false << ""
                                                                 << "" << true;
        QTest::newRow("scopes of no vendor, offline, none on the device")
            << "GetScopeLst"
            << "Marlow Architects" << false << false << "grpMileston"
            << "Site work" << false;
    }

    void aCensusLineWithoutItsPickListSaysItCouldNotBeFetched()
    {
        QFETCH(QString, operation);
        QFETCH(QString, company);
        QFETCH(bool, online);
        QFETCH(bool, onDevice);
        QFETCH(QString, line);
        QFETCH(QString, listed);
        QFETCH(bool, failed);
        Office office;
        Device device(office);
        openReport(device);
        if (!online)
            device.goOffline();
        device.tap("grpcensus");
        const QString vendor = company == "Summit Electric" ? "31" : "0";
        const StorePath list = operation == "GetMilestoneLst" ? files::milestones.in(device.scope())
                                                              : files::vendorScopes(device.scope(), vendor);
        if (!onDevice)
            QFile::remove(device.context().store.absolutePath(list));
        QCOMPARE(device.context().store.exists(list), onDevice);
        office.misbehave(operation, Mishap::SoapFault, Office::always);
        const qsizetype asked = office.calls(operation).size();
        device.tap(company);
        QCOMPARE(device.screen(), "AddEditCensusDetail");
        // With the list on the device, only a refresh asks for it again.
        device.takeToasts();
        if (onDevice)
            device.refresh();

        QCOMPARE(office.calls(operation).size() > asked, online);
        const QString copy = "The data could not be fetched. This is the copy on this device.";
        const bool copied = online && onDevice;
        QCOMPARE(device.takeToasts().contains(copy), copied);
        QCOMPARE(device.sees(copy), copied);
        QCOMPARE(device.sees("loadFailed"), failed);
        QVERIFY(!device.sees("loading"));
        QCOMPARE(device.sees("btnSave"), !failed);
        if (failed)
            return;
        device.tap(line);
        if (listed.isEmpty()) {
            QCOMPARE(device.state(), "normal");
        } else {
            QVERIFY(device.sees(listed));
            device.tap("cancel");
        }
    }

    // Save is there before a picture is chosen, and does nothing. Only Android previews the picture, and only one
    // that says how the camera was held; the record names the file as Android tells of it.
    void aPhotoIsPreviewedOnlyOnAndroidFromItsExif_data()
    {
        QImage plain(640, 480, QImage::Format_RGB32);
        plain.fill(Qt::darkGray);
        QBuffer png;
        plain.save(&png, "PNG");

        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("previewArea");
        QTest::addColumn<bool>("previewed");
        QTest::addColumn<QString>("storedExtension");
        QTest::addColumn<bool>("sized");

        const QByteArray jpeg = samplePicture({1600, 1200}, 6);
        QTest::newRow("Android, a camera's picture")
            << DeviceFacts::androidPhone() << jpeg << "JPG" << true << true << ".JPG" << true;
        QTest::newRow("Android, no EXIF")
            << DeviceFacts::androidPhone() << png.data() << "png" << true << false << ".png" << true;
        QTest::newRow("Android, no extension")
            << DeviceFacts::androidTablet() << jpeg << "" << true << true << "." << true;
        QTest::newRow("iOS") << DeviceFacts::iosPhone() << jpeg << "jpeg" << false << false << ".jpg" << false;
    }

    void aPhotoIsPreviewedOnlyOnAndroidFromItsExif()
    {
        QFETCH(DeviceFacts, facts);
        QFETCH(QByteArray, picture);
        QFETCH(QString, extension);
        QFETCH(bool, previewArea);
        QFETCH(bool, previewed);
        Office office;
        Device device(office, {.facts = facts});
        openReport(device);
        device.goOffline();
        device.tap("grpphoto");
        const Rows before = device.rows(files::censusPhotos);

        device.tap("btnSave");
        QCOMPARE(device.screen(), "AddPhoto");
        QCOMPARE(device.state(), "normal");
        QCOMPARE(device.rows(files::censusPhotos), before);

        device.hardware.media.picture = picture;
        device.hardware.media.extension = extension;
        device.tap("btnGallery");
        QCOMPARE(device.state(), "preview");
        QCOMPARE(device.sees("photoPreview"), previewArea);
        if (previewArea)
            QCOMPARE(device.showsPicture("photoPreview"), previewed);
        device.tap("btnSave");
        QCOMPARE(device.screen(), "ProgressReport");
        const Rows photos = device.rows(files::censusPhotos);
        QCOMPARE(photos.size(), before.size() + 1);
        QTEST(photos.last()["FileExtenssion"], "storedExtension");
        QFETCH(bool, sized);
        QCOMPARE(photos.last()["FileSize"], sized ? QString::number(picture.size()) : QString());
    }

    // The date spinner stands in the list's place and opens on the day shown; search shows the day picked. The
    // spinner has no cancel: the arrows and swipes leave it, stepping from the day shown, not from the day picked.
    void theDateSpinnerPicksADayInPlaceOfTheList()
    {
        Office office;
        office.clock.jump(-68 * 24h); // The 1st of January 2027.
        Device device(office);
        openReport(device);
        const QDate &stored = device.context().session.workorder.ProgressReportDate;

        device.tap("lblProgressDate");
        QCOMPARE(device.state(), "DateSpinner");
        QVERIFY(!device.sees("vnProgressChild"));
        QVERIFY(device.sees("btnSearchDS"));
        QCOMPARE(device.text("lblProgressDate"), "Friday 1/1/27");
        device.tapNear("dayWheel", "2");
        QCOMPARE(device.text("lblProgressDate"), "Friday 1/1/27");
        device.tap("btnSearchDS");
        QCOMPARE(device.state(), "DailyReport");
        QVERIFY(!device.sees("dsSubmittedDate"));
        QCOMPARE(device.text("lblProgressDate"), "Saturday 1/2/27");
        QCOMPARE(stored, QDate(2027, 1, 2));
        // Online, another day's cards come from the back office.
        QCOMPARE(office.lastCall("getDailyReports_v4").value(2), "01/02/2027");

        device.goOffline();
        struct Leave
        {
            const char *how;
            std::function<void()> leave;
            QString shown;
        };
        const std::array leaves{
            Leave{"previous day", [&] { device.tap("btnPreviousDay"); }, "Friday 1/1/27"},
            Leave{"next day", [&] { device.tap("btnNextDay"); }, "Saturday 1/2/27"},
            Leave{"swipe to the left",
                  [&] {
                      device.drag("dsSubmittedDate", {-200, 0});
                  },
                  "Sunday 1/3/27"},
            Leave{"swipe to the right",
                  [&] {
                      device.drag("dsSubmittedDate", {200, 0});
                  },
                  "Saturday 1/2/27"},
        };
        for (const Leave &leave : leaves) {
            device.tap("lblProgressDate");
            device.tapNear("dayWheel", QString::number(stored.day() + 1));
            leave.leave();
            QVERIFY2(device.state() == "DailyReport", leave.how);
            QVERIFY2(device.text("lblProgressDate") == leave.shown, leave.how);
            QVERIFY2(device.sees("There are no Progress Reports on File!"), leave.how);
        }
    }

    // After a refresh every showing of the cards downloads again; offline they show what the device holds.
    void afterARefreshTheCardsComeFromTheBackOfficeOrTheDevice()
    {
        Office office;
        Device device(office);
        openReport(device);
        QVERIFY(device.sees("Marcus Bell (Draft)"));

        office.company().openReport("2400117", "104", office.day()).insert("DialogStatus", "Cancelled");
        device.refresh();
        QVERIFY(!device.sees("Marcus Bell (Draft)"));
        QCOMPARE(findRow(device.rows(files::dailyprogress), {{"UserID", "104"}})["DialogStatus"], "Cancelled");

        device.goOffline();
        device.tap("btnNextDay");
        device.tap("btnPreviousDay");
        QVERIFY(device.sees("grpCensus1"));
        QVERIFY(!device.sees("There are no Progress Reports on File!"));
    }

    // A card opens its section on the day of the cards, also when the network has come back since they were shown.
    void aCardOpensItsSectionOnTheDayShownAfterTheNetworkReturns()
    {
        Office office;
        Device device(office);
        openReport(device);
        const QString firstDay = office.day();
        device.back();
        device.goOffline();
        office.clock.jump(24h);
        device.tap("imgProgress");
        device.tap("btnPreviousDay");
        QVERIFY(device.sees("grpCensus1"));

        device.goOnline();
        device.tap("grpCensus1");
        QCOMPARE(device.screen(), "ProgressReportCensus");
        QCOMPARE(device.context().session.workorder.DateSubmittedSelectedFull, firstDay);
        QVERIFY(device.sees("CensusRenderer"));
    }

    // Sections of another author open read only, and the rules say why nothing can be written.
    void anotherAuthorsReportOpensReadOnly()
    {
        Office office;
        Device device(office);
        openReport(device);

        device.tap("grpWeather1");
        QCOMPARE(device.takeToasts(), {"You can only update your own Daily Progress Report."});
        QCOMPARE(device.screen(), "ProgressReport");

        device.tap("grpObs1");
        QCOMPARE(device.screen(), "ProgressReportObs");
        device.tap("Delays");
        QCOMPARE(device.takeToasts(), {"You can only update your own Daily Progress Report."});
        device.back();

        device.tap("grpCensus1");
        QCOMPARE(device.screen(), "ProgressReportCensus");
        device.tap("CensusRenderer");
        device.wait(500ms);
        QCOMPARE(device.screen(), "PrgsRprtCensusCompany");
        QVERIFY(!device.sees("EditCensus"));
        device.back();
        device.back();

        device.tap("grpPhotos1");
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetail");
        QVERIFY(!device.sees("btn_edit"));
    }

    // Offline the census list shows its file, and after a refresh nothing: no line, no date and no message.
    void offlineTheCensusListShowsItsFileOnlyWithoutARefresh()
    {
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        device.tap("grpCensus1");
        QVERIFY(device.sees("CensusRenderer"));
        QCOMPARE(device.texts("lblCensusDate").size(), 2);

        device.hub()->push(Screen::ProgressReportCensus, {.zyncData = true});
        QCOMPARE(device.screen(), "ProgressReportCensus");
        QCOMPARE(device.state(), "normal");
        QVERIFY(!device.sees("CensusRenderer"));
        QCOMPARE(device.texts("lblCensusDate"), QStringList({"Marcus Bell"}));
        QVERIFY(!device.sees("There are no Census entries on File!"));
    }

    // Offline, a report's census or photo list that the device does not hold says that it could not be fetched, where
    // an empty list would read as a report without any.
    void offlineAReportListNotOnTheDeviceSaysItCouldNotBeFetched_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("census") << "grpCensus1";
        QTest::newRow("photos") << "grpPhotos1";
    }

    void offlineAReportListNotOnTheDeviceSaysItCouldNotBeFetched()
    {
        QFETCH(QString, section);
        const DataFile &file = section == "grpCensus1" ? files::census : files::censusPhotos;
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        QVERIFY(QFile::remove(device.context().store.absolutePath(file.in(device.scope()))));
        device.tap(section);
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("loading"));
    }

    // A census line that waits to be sent stays, once and as written, through the downloads of its report.
    // Stored companies name no vendor whose scopes are missing; only a refresh asks again.
    void theCompanyPickerAsksTheServiceOnlyWhenItDownloads()
    {
        Office office;
        Device device(office);
        openReport(device);
        const qsizetype asked = office.calls("GetAllScopeLst").size();
        device.tap("grpcensus");
        QCOMPARE(device.screen(), "AddEditCensusCompany");
        QCOMPARE(office.calls("GetAllScopeLst").size(), asked);
        device.refresh();
        QCOMPARE(office.calls("GetAllScopeLst").size(), asked + 1);

        // A work order without companies shows an empty list and says nothing.
        office.replyWithRows("GetCompaniesLst_v2", {});
        device.refresh();
        QCOMPARE(device.state(), "normal");
        QVERIFY(device.rows(files::companies).isEmpty());
        QVERIFY(!device.sees("CompaniesRenderer"));
        QVERIFY(!device.sees("There are no companies on this work order."));
    }

    void anUnsentCensusLineSurvivesTheDownloadsOfItsReport()
    {
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        enterCensus(device, "Bluewater Plumbing", "4", "SC-03 Plumbing");
        device.tap("grpCensus2");
        device.goOnline();
        device.back();
        device.tap("grpCensus2");
        QCOMPARE(device.texts("lstCensus").count("Bluewater Plumbing"), 1);

        device.refresh();
        QCOMPARE(office.lastCall("getCensusByAuthor"), QStringList({"ridgeline", "1101", office.day(), "2400117"}));
        QCOMPARE(device.screen(), "ProgressReportCensus");
        QCOMPARE(device.texts("lstCensus").count("Bluewater Plumbing"), 1);
        QCOMPARE(rowsMatching(device.rows(files::census), {{"EntityName", "Bluewater Plumbing"}}).size(), 1);
        QCOMPARE(device.rows(kinds::census.queue).size(), 1);

        device.back();
        device.back();
        QCOMPARE(ofDana(office.company().census, "CensusDate", office.day()).size(), 1);
        QCOMPARE(rowsMatching(device.rows(files::census), {{"EntityName", "Bluewater Plumbing"}}).size(), 1);
        QVERIFY(!isLocalId(findRow(device.rows(files::census), {{"EntityName", "Bluewater Plumbing"}})["UniqueID"]));
    }

    // The census list and an edit show the stored hours as the number that they are, with every digit it has.
    void aCensusEditShowsItsHoursAsANumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trailing zero") << "8.50"
                                       << "8.5";
        QTest::newRow("many decimals") << "7.3333333"
                                       << "7.3333333";
        QTest::newRow("many digits") << "1250000"
                                     << "1250000";
    }

    void aCensusEditShowsItsHoursAsANumber()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        enterCensus(device, "Marlow Architects", "3");
        const StorePath census = files::census.in(device.scope());
        Rows rows = device.context().store.readXMLFileToACollection(census);
        for (Row &row : rows) {
            if (row["EntityName"] == "Marlow Architects" && row["UserID"] == dana)
                row.set("WorkersNumHours", stored);
        }
        QVERIFY(bool(device.context().store.saveACollectionToXMLFile(rows, census)));

        device.tap("grpCensus2");
        QVERIFY2(device.texts("lstCensus").contains("Workers: 3 · Hours: " + shown),
                 qPrintable(device.texts("lstCensus").join(" | ")));
        device.tap("Marlow Architects");
        device.wait(500ms);
        device.tap("EditCensus");
        QCOMPARE(device.text("txtHours"), shown);
    }

    // A photo's row shows its description and its confidential value as they are stored, an empty description too.
    void aPhotoRowShowsItsStoredDescription()
    {
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        addPhoto(device, {});
        device.tap("grpPhotos2");
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetail");
        QCOMPARE(device.rows(files::censusPhotosFiltered).size(), 1);
        QCOMPARE(device.text("lblDescription"), "");
        QCOMPARE(device.text("lblConfidential"), device.rows(files::censusPhotosFiltered).value(0)["Confidential"]);
        QVERIFY(!device.text("lblConfidential").isEmpty());
    }

    // A photo whose picture waits on the device points, in the list, to the hub's upload button and has none of its
    // own; that button sends the picture.
    void aWaitingPhotoInTheListPointsToTheHubsButton()
    {
        Office office;
        Device device(office);
        openReport(device);
        office.misbehave("upload", Mishap::Http500, Office::always);
        addPhoto(device, "Footings");
        device.settle();
        const QString id = device.rows(files::censusPhotos).last()["UploadID"];
        QVERIFY(!isLocalId(id));
        QVERIFY(!rowsMatching(device.rows(kinds::photos.pictureQueue), {{"LocalImgId", id}}).isEmpty());
        device.back();
        device.tap("imgProgress");
        QVERIFY(device.sees("loadprogressimg"));
        office.behave();

        device.tap("grpPhotos2");
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetail");
        QVERIFY(device.sees("This image has not been uploaded. please press ''Upload Pending Image''"));
        QVERIFY(!device.sees("btnUploadPending"));
        QVERIFY(device.sees("loadprogressimg"));
        const qsizetype uploads = office.uploads().size();
        device.tap("loadprogressimg");
        device.settle();
        QCOMPARE(office.uploads().size(), uploads + 1);
        QVERIFY(device.rows(kinds::photos.pictureQueue).isEmpty());
    }

    // The editor of a photo whose picture waits on the device points to the hub's upload button: online, also while
    // the photo's record has not reached the back office yet, and offline for a picture taken here, whose name is its
    // local id. Offline, a picture named otherwise asks for a connection.
    void aWaitingPhotoPointsToTheUploadButton_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("takenHere");
        QTest::addColumn<bool>("offered");
        QTest::newRow("offline, taken here") << false << true << true;
        QTest::newRow("offline, named otherwise") << false << false << false;
        QTest::newRow("online, taken here") << true << true << true;
        QTest::newRow("online, named otherwise") << true << false << true;
    }

    void aWaitingPhotoPointsToTheUploadButton()
    {
        QFETCH(bool, online);
        QFETCH(bool, takenHere);
        QFETCH(bool, offered);
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        addPhoto(device, "Footings");
        Rows photos = device.rows(files::censusPhotos);
        QVERIFY(photos.last()["FileName"].startsWith("LID"));
        if (!takenHere) {
            photos.last().set("FileName", "site-7601.jpg");
            QVERIFY(
                bool(device.context().store.saveACollectionToXMLFile(photos, files::censusPhotos.in(device.scope()))));
        }
        if (online) {
            office.misbehave("saveProgressImg", Mishap::Hold);
            device.goOnline();
        }

        device.tap("grpPhotos2");
        device.tap("btn_edit");
        QCOMPARE(device.screen(), "EditPhoto");
        QVERIFY(isLocalId(device.rows(files::censusPhotos).last()["UploadID"]));
        QVERIFY(device.sees(offered
                                ? "This image has not been uploaded. please press ''Upload Pending Image''"
                                : "This image has not been uploaded. please connect to the internet and try again"));
        // The button that the note names is the hub's.
        QVERIFY(!device.sees("btnUploadPending"));
    }

    // Back from the settings, the photo editor still finds the waiting picture of its report's photo.
    void thePhotoEditorKeepsItsReportAfterTheSettings()
    {
        Office office;
        Device device(office);
        editAWaitingPhoto(device);
        const QString waiting = "This image has not been uploaded. please press ''Upload Pending Image''";
        QVERIFY(device.sees(waiting));

        device.choose("menuSettings");
        device.back();
        QCOMPARE(device.screen(), "EditPhoto");
        QVERIFY(device.sees(waiting));
        QVERIFY(!device.sees("The image does not exist"));
        device.tap("btnCancel");
        QCOMPARE(device.screen(), "PrgsRprtPhotosDetail");
        QCOMPARE(device.context().session.workorder.ReportUserIDSelected, dana);
        QVERIFY(device.sees("Footings"));
    }

    // A photo's Save says "Uploading..." only when it writes: when the record is gone from the device by then, or the
    // disk refuses the change, the user sees that nothing was saved.
    void aPhotoSaveSaysUploadingOnlyWhenItWrites_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("written") << ""
                                 << "Uploading...";
        QTest::newRow("record gone") << "record gone"
                                     << "This record is no longer on this device, so the changes could not be saved.";
        QTest::newRow("disk full") << "disk full"
                                   << "Could not save on this device: No space left on device";
    }

    void aPhotoSaveSaysUploadingOnlyWhenItWrites()
    {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        Office office;
        Device device(office);
        editAWaitingPhoto(device);
        device.type("txtPhotoDesc", "Footings, east side");
        // The toasts of going offline and of the photo's adding are gone by now.
        device.wait(5s);
        device.takeToasts();

        if (fault == "record gone")
            QVERIFY(bool(device.context().store.saveACollectionToXMLFile({}, files::censusPhotos.in(device.scope()))));
        device.hardware.disk.full = fault == "disk full";
        device.tap("btnSave");
        QCOMPARE(device.text("toast"), said);
        QCOMPARE(device.takeToasts().contains("Uploading..."), fault.isEmpty());
        QCOMPARE(device.screen(), fault.isEmpty() ? "ProgressReport" : "EditPhoto");
        QCOMPARE(rowsMatching(device.rows(kinds::photos.queue), {{"EventType", "edited"}}).isEmpty(), !fault.isEmpty());
    }

    // Offline the sections come from the file while it holds the report's rows; after a refresh they are asked for,
    // and the list says that they could not be fetched.
    void offlineAfterARefreshTheSectionsAreNotTakenFromTheFile()
    {
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        device.tap("grpObservation");
        QVERIFY(device.sees("Work Performed"));

        device.hub()->push(Screen::ProgressReportObs, {.zyncData = true});
        QCOMPARE(device.screen(), "ProgressReportObs");
        QVERIFY(device.sees("loadFailed"));
        QVERIFY(!device.sees("Work Performed"));
        QVERIFY(!device.sees("There are no Observations on File!"));
    }

    // The section list's download takes the place of the file's rows, of every day and author, but for those that
    // wait to be sent.
    void theSectionsDownloadReplacesAllButTheWaitingRows()
    {
        Office office;
        Device device(office);
        openReport(device);
        const QString firstDay = office.day();
        device.goOffline();
        writeObservation(device, "Work Performed", "Crane inspection passed");
        QVERIFY(!rowsMatching(device.rows(files::observations), {{"UserID", "104"}}).isEmpty());

        office.misbehave("updateObservations_v2", Mishap::Hold);
        device.goOnline();
        device.tap("grpObservation");
        device.refresh();
        QCOMPARE(device.screen(), "ProgressReportObs");
        QVERIFY(device.sees("Work Performed"));

        office.clock.jump(24h);
        device.refresh();
        const Rows kept = device.rows(files::observations);
        QVERIFY(rowsMatching(kept, {{"UserID", "104"}, {"DateSubmitted", firstDay}}).isEmpty());
        QCOMPARE(rowsMatching(kept, {{"DateSubmitted", firstDay}}),
                 rowsMatching(kept, {{"DateSubmitted", firstDay}, {"ContentDesc", "Crane inspection passed"}}));
        QCOMPARE(rowsMatching(kept, {{"DateSubmitted", firstDay}}).size(), 1);
    }

    // Back from the settings, the detail shows its section with the text that it showed, and still edits it.
    void theObservationDetailShowsItsSectionAgainAfterTheSettings()
    {
        Office office;
        Device device(office);
        openWrittenObservation(device);
        device.tap("EditObs");
        device.type("txtObservation", "Crane inspection passed");
        device.tap("save");

        device.choose("menuSettings");
        device.back();
        device.wait(500ms);
        QCOMPARE(device.screen(), "PrgsRprtObsDetail");
        QVERIFY(device.sees("Work Performed"));
        QCOMPARE(device.text("lblObsContent"), "Crane inspection passed");
        device.tap("EditObs");
        QCOMPARE(device.text("txtObservation"), "Crane inspection passed");
        device.type("txtObservation", "Crane inspection moved");
        device.tap("save");
        QVERIFY(
            containsRow(device.rows(files::observations),
                        {{"UserID", dana}, {"IdDRptShortDesc", "WORK"}, {"ContentDesc", "Crane inspection moved"}}));
    }

    // Back from the settings that cleared the device, the detail shows what its sections list would: offline, that the
    // text could not be fetched, with no Edit; online, the text that the back office holds.
    void theObservationDetailAfterTheDeviceWasClearedShowsWhatTheListWould_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("offline") << false << "Crane inspection booked" << true;
        QTest::newRow("online") << true << "Crane inspection booked" << true;
        // A section stored with an empty text is on the device all the same.
        QTest::newRow("an empty text, offline, not cleared") << false << "" << false;
    }

    void theObservationDetailAfterTheDeviceWasClearedShowsWhatTheListWould()
    {
        QFETCH(bool, online);
        QFETCH(QString, text);
        QFETCH(bool, cleared);
        Office office;
        Device device(office);
        openWrittenObservation(device);
        QCOMPARE(device.screen(), "PrgsRprtObsDetail");

        device.choose("menuSettings");
        if (text.isEmpty()) {
            const StorePath file = files::observations.in(device.scope());
            Rows rows = device.context().store.readXMLFileToACollection(file);
            for (Row &row : rows) {
                if (row["ContentDesc"] == "Crane inspection booked")
                    row.set("ContentDesc", "");
            }
            Change change(device.context().store);
            change.write(file, rows);
            QVERIFY(change.commit());
        }
        if (cleared) {
            device.tap("grpClearData");
            device.tap("yes");
            QVERIFY(!device.has(files::observations));
        }
        if (!online)
            device.goOffline();
        device.back();
        device.wait(500ms);
        QCOMPARE(device.screen(), "PrgsRprtObsDetail");
        QCOMPARE(device.sees("loadFailed"), cleared && !online);
        if (!text.isEmpty())
            QCOMPARE(device.sees(text), online);
        QCOMPARE(device.sees("EditObs"), online || !cleared);
    }

    // A section without a row of the day cannot take a text, and its panel keeps what was typed. The first text's
    // panel stays open without a word; the detail says that nothing was saved, where it would otherwise say
    // "Updated" of its shown text.
    void anObservationWithoutItsRowIsNotClaimed_data()
    {
        QTest::addColumn<bool>("firstText");
        QTest::addColumn<bool>("unreadable"); // The file cannot be read at all, rather than lacking the row.
        QTest::addColumn<QString>("said");    // The toast's beginning.
        QTest::newRow("first text") << true << false << "";
        QTest::newRow("first text, file unreadable") << true << true << "Could not save on this device: ";
        QTest::newRow("detail")
            << false << false << "This section is not on this device for the report's day, so the text was not saved.";
    }

    void anObservationWithoutItsRowIsNotClaimed()
    {
        QFETCH(bool, firstText);
        QFETCH(bool, unreadable);
        QFETCH(QString, said);
        Office office;
        Device device(office);
        openReport(device);
        device.goOffline();
        if (!firstText) {
            writeObservation(device, "Work Performed", "Crane inspection booked");
            device.tap("grpObs2");
            device.tap("Work Performed");
            device.wait(500ms);
            QCOMPARE(device.screen(), "PrgsRprtObsDetail");
        } else {
            device.tap("grpObservation");
        }
        const StorePath file = files::observations.in(device.scope());
        LocalXMLOperations &store = device.context().store;
        const Rows others = rowsMatching(store.readXMLFileToACollection(file), {{"UserID", "104"}});
        const qsizetype queued = device.rows(kinds::observations.queue).size();
        // The toasts of going offline and of the first text are gone by now.
        device.wait(5s);
        device.takeToasts();
        QVERIFY(bool(store.saveACollectionToXMLFile(others, file)));

        if (firstText)
            device.tap("Work Performed");
        else
            device.tap("EditObs");
        device.type("txtObservation", "Crane inspection passed");
        const QString path = store.absolutePath(file);
        if (unreadable)
            QVERIFY(QFile::remove(path) && QDir().mkdir(path));
        device.tap("save");
        const QStringList toasts = device.takeToasts();
        QCOMPARE(toasts.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty())
            QVERIFY2(toasts[0].startsWith(said), qPrintable(toasts[0]));
        QCOMPARE(device.screen(), firstText ? "ProgressReportObs" : "PrgsRprtObsDetail");
        QVERIFY(device.sees("txtObservation"));
        QCOMPARE(device.text("txtObservation"), "Crane inspection passed");
        QCOMPARE(device.rows(kinds::observations.queue).size(), queued);
        if (unreadable)
            QVERIFY(QDir(path).removeRecursively());
        else
            QCOMPARE(store.readXMLFileToACollection(file), others);
    }
};

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
