/*
 * Checks what a signed-in user may do with progress reports and their sections, what a report's
 * card shows, and how the user's own draft of a day is added to the store. The rules tests share
 * one path: signIn fills a Session, ReportRules is made from it, and its answers are compared with
 * the row's expected columns. The card test hands rows straight to reportCard and needs no
 * session. The draft test alone writes files, in a temporary folder through a store with a test
 * clock and a test disk.
 */
#include "store/Change.h"
#include "store/LocalXMLOperations.h"
#include "support/TestClock.h"
#include "support/TestPlatform.h"
#include "views/progress/Report.h"

#include <QTest>

// QTest columns travel as QVariant, so Row and SectionRows must be declared as metatypes before
// addColumn and QFETCH use them in the card test. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(SectionRows)

namespace {

constexpr auto unloaded = "unloaded"; // in place of the rights: none has been loaded since the sign-in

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
    // Returning before any right is set keeps "not loaded" apart from "refused", which the rules
    // answer with RightUnknown and NoRight. The marker must be the list's sole entry; beside
    // another name the comparison fails and the rights are set after all.
    if (rights == QStringList{unloaded})
        return;
    // Each right is set explicitly, so one that the case does not name is refused rather than left
    // unknown.
    for (const Right right : rights::all())
        session.permissions.setGranted(right, rights.contains(rights::nameOf(right)));
}

// The author's name is not Dana's in any report built here, so a report that counts as the user's
// own does so through userId.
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
        // The expected answers are held as int, a type QVariant and QCOMPARE handle without a
        // declaration for the enum.
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("weather");

        const QStringList edit{"EditProgressReport"};
        QTest::newRow("own draft with the right")
            << "101"
            << "Draft" << edit << int(ReportRules::Allowed) << int(ReportRules::Allowed);
        // The two answers part here: editing needs EditProgressReport, while opening the weather
        // of one's own draft does not.
        QTest::newRow("own draft without it")
            << "101"
            << "Draft" << QStringList() << int(ReportRules::NoRight) << int(ReportRules::Allowed);
        QTest::newRow("own draft, the rights not loaded")
            << "101"
            << "Draft" << QStringList{unloaded} << int(ReportRules::RightUnknown) << int(ReportRules::Allowed);
        QTest::newRow("own committed") << "101"
                                       << "Committed" << edit << int(ReportRules::NotDraft)
                                       << int(ReportRules::NotDraft);
        QTest::newRow("own cancelled") << "101"
                                       << "Cancelled" << edit << int(ReportRules::NotDraft)
                                       << int(ReportRules::NotDraft);
        // An empty status is treated like a committed one, not as a draft that has yet to get its
        // status.
        QTest::newRow("own without a status") << "101"
                                              << "" << edit << int(ReportRules::NotDraft) << int(ReportRules::NotDraft);
        QTest::newRow("another's draft") << "104"
                                         << "Draft" << edit << int(ReportRules::NotOwn) << int(ReportRules::NotOwn);
        // An empty userId belongs to nobody, so the report is refused as not the user's own even
        // though the right is granted.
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
        // The first seven columns are the input; shown, write and change are the answers of
        // showsSection, toWriteObservation and mayChangeObservation to that same input.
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
        // The section's roles 5,7 and the user's 3,7 meet in 7, and one common role is enough.
        // From the add tile there is no report yet, so the status is empty and still allows
        // writing.
        QTest::newRow("a section of the user's role, from the add tile")
            << "5,7"
            << "Yes"
            << "3,7" << edit << "101"
            << "" << false << true << int(ReportRules::Allowed) << true;
        QTest::newRow("own draft from a card") << "3"
                                               << "No"
                                               << "3,7" << edit << "101"
                                               << "Draft" << true << true << int(ReportRules::Allowed) << true;
        // Without a common role a section that is not confidential can be read but not written.
        // The next case changes just the confidential flag, and the section disappears.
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
        // ViewConfProgRptSection brings the section into view and nothing more: writing and
        // changing still need a common role.
        QTest::newRow("confidential shown with the right")
            << "5"
            << "Yes"
            << "3,7" << all << "101"
            << "Draft" << true << true << int(ReportRules::NoRight) << false;
        // Split at the commas, "" is one empty piece and "3," is "3" and an empty piece, so the
        // lists have the empty piece in common. showsSection and mayChangeObservation count that
        // as a match, while toWriteObservation answers NoRight.
        QTest::newRow("an empty piece matches for seeing, never for writing")
            << ""
            << "Yes"
            << "3," << edit << "101"
            << "Draft" << true << true << int(ReportRules::NoRight) << true;
        // The roles match and the right is granted, so the author alone is what refuses the
        // writing; the section stays visible.
        QTest::newRow("another author's report") << "3"
                                                 << "No"
                                                 << "3,7" << edit << "104"
                                                 << "Draft" << true << true << int(ReportRules::NotOwn) << false;
        QTest::newRow("committed") << "3"
                                   << "No"
                                   << "3,7" << edit << "101"
                                   << "Committed" << true << true << int(ReportRules::NotDraftToAdd) << false;
        // With an empty status and from the add tile, a missing right is answered with
        // NotDraftToAdd; for a draft opened from a card, as in the next case, the answer is
        // NoRight.
        QTest::newRow("from the add tile without the right")
            << "3"
            << "No"
            << "3,7" << QStringList() << "101"
            << "" << false << true << int(ReportRules::NotDraftToAdd) << false;
        QTest::newRow("draft without the right") << "3"
                                                 << "No"
                                                 << "3,7" << QStringList() << "101"
                                                 << "Draft" << true << true << int(ReportRules::NoRight) << false;
        QTest::newRow("draft, the rights not loaded")
            << "3"
            << "No"
            << "3,7" << QStringList{unloaded} << "101"
            << "Draft" << true << true << int(ReportRules::RightUnknown) << false;
        // An empty role list has no piece equal to "3", so nothing can be written, but a section
        // open to everyone still shows.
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
        // Replaces the roles 3,7 that signIn gave, and so has to come after it.
        session.user.RolesID = userRoles;
        const ReportRules rules(session);
        // The confidential flag reaches showsSection alone; the other two rules are handed just
        // the section's roles.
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

        // Each status has a right of its own. The two "without" cases grant the other status's
        // right, which must not stand in for the missing one.
        QTest::newRow("draft with its right") << "Draft" << QStringList{"ViewDraftProgressReport"} << true;
        QTest::newRow("draft without") << "Draft" << QStringList{"ViewCommittedProgressReport"} << false;
        QTest::newRow("committed with its right") << "Committed" << QStringList{"ViewCommittedProgressReport"} << true;
        QTest::newRow("committed without") << "Committed" << QStringList{"ViewDraftProgressReport"} << false;
        QTest::newRow("cancelled, always") << "Cancelled" << QStringList() << true;
        // Even with all the names that rights::ofWorkorder lists granted, a status the rules do
        // not know keeps its card hidden.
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

    // What a card shows: the device's rows of the report where it has them, otherwise the report's own counts.
    void card_data()
    {
        QTest::addColumn<Row>("report");
        QTest::addColumn<SectionRows>("rows");
        // Holds just the card fields that a case is about; card() compares these and leaves the
        // rest of the card unchecked.
        QTest::addColumn<Row>("shown");

        // The counts are chosen to tell sources apart: 4 and 2 differ from the numbers of device
        // rows used below, and the empty ObsCount has to read as 0.
        const Row draft{
            {"DailyReportID", "7001"}, {"DateSubmitted", "03/10/2027"}, {"Author", "Marcus Bell"}, {"UserID", "104"},
            {"DialogStatus", "Draft"}, {"WorkorderMod", "00"},          {"CensusCount", "4"},      {"ObsCount", ""},
            {"PhotoCount", "2"}};
        // Stamps a row with the report's author and day. The row is taken by value, so the
        // caller's stays as it was, and the field of the day is a parameter because each section
        // names it differently.
        const auto ofReport = [](Row row, const char *dateField) {
            row.set({{"UserID", "104"}, {dateField, "03/10/2027"}});
            return row;
        };
        // This row and the next each miss the report by one key, the day or the author. Both carry
        // CensusDate and DateCreated so that they can serve among the census lines and the photos.
        const Row otherDay{{"UserID", "104"}, {"CensusDate", "03/09/2027"}, {"DateCreated", "03/09/2027"}};
        const Row otherAuthor{{"UserID", "101"}, {"CensusDate", "03/10/2027"}, {"DateCreated", "03/10/2027"}};

        QTest::newRow("nothing on the device: the report's counts and an empty weather line")
            << draft << SectionRows{}
            << Row{{"title", "Marcus Bell (Draft)"},
                   {"scope", "Scope: Original"},
                   {"weather", ", / °F"},
                   {"precipitation", ""},
                   {"census", "(4)"},
                   {"observations", "(0)"},
                   {"photos", "(2)"}};

        Row weather = ofReport({{"WeatherCondition", "Rain"},
                                {"WeatherTemperatureLow", "40"},
                                {"WeatherTemperatureHigh", "52"},
                                {"WeatherPrecipitation", "0"}},
                               "DateIssued");
        // Same author and same day as the other weather, so nothing but its place in the list can
        // decide which of the two is shown.
        Row earlier = weather;
        earlier.set("WeatherCondition", "Sunny");
        // Of the four census rows two belong to the report, hence (2) and not the report's 4. One
        // of the two observations has an empty text and is not counted, hence (1).
        const SectionRows held{
            .weather = {earlier, weather},
            .census = {ofReport({}, "CensusDate"), ofReport({}, "CensusDate"), otherDay, otherAuthor},
            .observations = {ofReport({{"ContentDesc", "Poured"}}, "DateSubmitted"),
                             ofReport({{"ContentDesc", ""}}, "DateSubmitted")},
            .photos = {ofReport({}, "DateCreated"), otherDay, otherAuthor},
        };
        // One photo row of the report is on the device, yet the card keeps the report's own 2,
        // because no picture is waiting.
        QTest::newRow("rows of the report: the last weather, counts of its own rows, photos only with pictures waiting")
            << draft << held
            << Row{{"weather", "Rain, 40/52 °F"},
                   {"precipitation", "Precipitation: 0''"},
                   {"census", "(2)"},
                   {"observations", "(1)"},
                   {"photos", "(2)"}};

        // A queued picture with the report's UserID and Date moves the photo count from the
        // report's 2 to the device's 1. The queue names its day field "Date", unlike the photo
        // rows.
        SectionRows waiting = held;
        waiting.pendingPictures = {{{"LocalImgId", "LID1"}, {"UserID", "104"}, {"Date", "03/10/2027"}}};
        QTest::newRow("a picture of the report waits") << draft << waiting << Row{{"photos", "(1)"}};

        // A cancelled report loses the status in its title but keeps the space after the name, and
        // gets the field cancelled. The count "many" reads as 0.
        Row cancelled = draft;
        cancelled.set({{"DialogStatus", "Cancelled"}, {"WorkorderMod", "02"}, {"CensusCount", "many"}});
        QTest::newRow("cancelled, of a change order, a count that is no number")
            << cancelled << SectionRows{}
            << Row{{"title", "Marcus Bell "}, {"scope", "Scope: 02"}, {"census", "(0)"}, {"cancelled", "true"}};

        // Only "00" reads as the original: a report made on this device has no modification, and one of the back
        // office may come with an empty one.
        const Row local{{"DailyReportID", "LID4"},
                        {"DateSubmitted", "03/10/2027"},
                        {"Author", "Marcus Bell"},
                        {"UserID", "104"},
                        {"DialogStatus", "Draft"}};
        QTest::newRow("made on this device, without a modification")
            << local << SectionRows{} << Row{{"scope", "Scope: "}};
        Row unnamed = draft;
        unnamed.set("WorkorderMod", "");
        QTest::newRow("an empty modification") << unnamed << SectionRows{} << Row{{"scope", "Scope: "}};
        // The modification is compared as text: "0" equals "00" as a number but is shown as it
        // stands.
        Row zero = draft;
        zero.set("WorkorderMod", "0");
        QTest::newRow("a modification that is not \"00\"") << zero << SectionRows{} << Row{{"scope", "Scope: 0"}};
    }

    void card()
    {
        QFETCH(Row, report);
        QFETCH(SectionRows, rows);
        QFETCH(Row, shown);

        const Row card = reportCard(report, rows, "°F");
        // Going through the expected fields, not the card's, is what lets a case list a single
        // field such as photos.
        for (const Row::Field &field : shown.fields())
            QCOMPARE(card[field.name], field.value);
    }

    // The user's report of a day is found by id: a namesake's is no help, and a second entry adds none.
    void draftReport()
    {
        // The clock, the disk and the folder are declared before the store that is built on them,
        // so they are destroyed after it.
        TestClock clock;
        TestDisk disk;
        QTemporaryDir folder;
        LocalXMLOperations store(folder.path(), disk, clock);
        Session session({});
        // No right is granted, and the draft is added all the same: dailyReport_AddDraft does not
        // depend on one.
        signIn(session, {});
        const StorePath file = files::dailyprogress.in(Scope::of(session));
        // Another user with Dana's full name already has a report of this day. Found by name, that
        // report would be taken for hers and no row would be added.
        QVERIFY(bool(store.saveACollectionToXMLFile({{{"DailyReportID", "7009"},
                                                      {"DateSubmitted", "03/10/2027"},
                                                      {"Author", "Dana Whitfield"},
                                                      {"UserID", "177"}}},
                                                    file)));

        // Each pass commits its own change, so the second meets the first one's draft in the file.
        // It has to find that draft by user and day and leave it alone.
        for (const char *count : {"CensusCount", "PhotoCount"}) {
            Change change(store);
            dailyReport_AddDraft(change, session, "03/10/2027", {{count, "1"}});
            QVERIFY(bool(change.commit()));
        }
        const Rows rows = store.readXMLFileToACollection(file);
        // The namesake's report and one draft: a third row would mean that the second pass had
        // added its own.
        QCOMPARE(rows.size(), 2);
        const Row &draft = rows.last();
        QVERIFY(draft["DailyReportID"].startsWith("LID"));
        QCOMPARE(draft["UserID"], "101");
        // UserID is the signed-in user's 101, while AuthorID comes from the work order's
        // GeneralWOisTeam, 1101.
        QCOMPARE(draft["AuthorID"], "1101");
        QCOMPARE(draft["Author"], "Dana Whitfield");
        QCOMPARE(draft["DialogStatus"], "Draft");
        QCOMPARE(draft["CensusCount"], "1");
        // The photo count given in the second pass is not merged into the draft that exists; the
        // fields passed along are used when the row is created.
        QCOMPARE(draft["PhotoCount"], "");
    }
};

QTEST_MAIN(ReportRulesTest)
#include "ReportRulesTest.moc"
