/*
 * Checks how a downloaded list is merged into the file that the device already holds, above all
 * where records still wait to be sent. A test fills the store and the queue through a Rig, scripts
 * the office's reply, fetches, and then reads the merged rows back. Where the moment of the send
 * matters, the office holds a reply so that the send falls before, during or after the download.
 * The script must be set before the download starts, and each test has a Rig of its own, so no
 * rows carry over.
 */
#include "Rig.h"
#include "sync/Download.h"

namespace {

// Settles the rig after the start, so that on return the reply has been merged, unless the office
// was told to hold it.
void fetch(Rig &rig, const Download &download)
{
    download.start(rig.sync());
    rig.settle();
}

} // namespace

class MergeTest : public QObject
{
    Q_OBJECT

private slots:
    void unsentPunchItemsStandOnceAndLast()
    {
        Rig rig;
        rig.add(kinds::punchItems, {{"WorkorderPunchID", "5001"}});
        rig.add(kinds::punchItems);
        rig.edit(kinds::punchItems, {}, "|Tag");
        fetch(rig, downloads::punchList(rig.scope()));

        const Rows items = rig.rows(files::punchList);
        QCOMPARE(items.size(), 13);
        // Eleven rows stand before the two that wait. 5001 and LID1 come last in the order they
        // were added, and the edit queued behind them adds no fourteenth row.
        QVERIFY(items[11].matches({{"WorkorderPunchID", "5001"}, {"PunchDescription", "Crack"}}));
        QCOMPARE(items[12]["WorkorderPunchID"], "LID1");
    }

    void reportRowsDoNotDoubleAndUnsentTextStays()
    {
        Rig rig;
        rig.add(kinds::observations);
        QVERIFY(rig.context->store.saveNodeToXMLFile(files::census.in(rig.scope()),
                                                     {{"UniqueID", "1"}, {"CensusDate", "01/01/2027"}}));
        rig.office.replyWithRows("getCensus_v2", {});
        // Two rounds, because a merge that appended would look right after the first one and
        // double the rows in the second.
        for (int opening = 0; opening < 2; ++opening) {
            fetch(rig, downloads::observations(rig.scope(), rig.office.day()));
            fetch(rig, downloads::census(rig.scope(), rig.office.day()));
        }

        const Rows own = rowsMatching(rig.rows(files::observations), {{"UserID", "101"}});
        QCOMPARE(own.size(), 6);
        QCOMPARE(findRow(own, {{"IdDRptShortDesc", "WORK"}})["ContentDesc"], "Poured");
        // The saved line is dated 01/01/2027, not the day that is fetched, so the empty replies
        // must not take it away. A third row here would mean that the second round had added one.
        QCOMPARE(rig.rows(files::census).size(), 2);
        QVERIFY(rig.rows(files::census)[0].contains("CensusID"));
    }

    void aReplyOlderThanASendDoesNotUndoIt()
    {
        Rig rig;
        rig.add(kinds::expenses);
        // The merge is built while the expense still waits and applied after it has been sent.
        // What was waiting must therefore be noted at construction: by the time merged() runs, the
        // queue no longer tells of it.
        const DownloadMerge merge(rig.context->store, kinds::expenses, rig.scope());
        rig.run(kinds::expenses);

        Change change(rig.context->store);
        const Rows merged = merge.merged(change, {{{"ExpenseUniqueID", "8001"}}});
        // The reply knows just 8001. The second row is the expense sent in the meantime, which a
        // plain replacement by the reply would have lost.
        QCOMPARE(merged.size(), 2);
        QCOMPARE(merged[1]["ExpenseDescription"], "Screws");
    }

    void aLineDownloadedWhileItsSendIsInFlightStandsOnce()
    {
        Rig rig;
        rig.add(kinds::census);
        rig.office.misbehave("saveCensus", Mishap::Hold);
        rig.run(kinds::census);
        rig.office.replyWithRows("getCensus_v2", {{{"UniqueID", "777"}, {"UserID", "101"}}});
        fetch(rig, downloads::census(rig.scope(), rig.office.day()));
        // The device can't yet tell that 777 is its own line: the answer that would say so is
        // held. Until then the office's row and the local row stand side by side.
        QCOMPARE(rig.rows(files::census).size(), 2);

        rig.office.replyWithText("saveCensus", "777");
        rig.office.release("saveCensus");
        rig.settle();
        // The answer gives the local line the id 777, which the file already holds. The two rows
        // must become one instead of leaving the id twice.
        QCOMPARE(rig.rows(files::census).size(), 1);
    }

    // Other reports' lines keep their place before the report's own; those that wait come last, as they were queued.
    void aReportsWaitingCensusLinesComeLastInQueueOrder()
    {
        Rig rig;
        const QString today = rig.office.day();
        const StorePath file = files::census.in(rig.scope());
        LocalXMLOperations &store = rig.context->store;
        QVERIFY(bool(store.saveNodeToXMLFile(
            file, {{"UniqueID", "5005"}, {"UserID", "101"}, {"CensusDate", today}, {"NumWorkers", "2"}})));
        rig.add(kinds::census);
        QVERIFY(bool(store.saveNodeToXMLFile(file, {{"UniqueID", "7001"}, {"UserID", "104"}, {"CensusDate", today}})));
        Change change(store);
        change.updateFirst(file, {{"UniqueID", "5005"}}, {{"NumWorkers", "6"}});
        // The new number and its queue entry go into the same Change, so that one commit covers
        // both the row and the entry that announces it.
        census_AddPending(change, rig.scope(), "5005", QueueEvent::edited("|WDRWorkers"));
        QVERIFY(bool(change.commit()));

        rig.office.replyWithRows("getCensusByAuthor",
                                 {{{"UniqueID", "5005"}, {"UserID", "101"}, {"CensusDate", today}, {"NumWorkers", "2"}},
                                  {{"UniqueID", "5006"}, {"UserID", "101"}, {"CensusDate", today}}});
        fetch(rig, downloads::censusByAuthor(rig.scope(), "1101", today, "101"));

        QStringList ids;
        for (const Row &line : rig.rows(files::census))
            ids.append(line["UniqueID"]);
        // 7001 belongs to user 104 and keeps its place in front. 5006 comes from the reply. LID1
        // was queued before the edit of 5005, so 5005 ends last, though the reply lists it first.
        QCOMPARE(ids, QStringList({"7001", "5006", "LID1", "5005"}));
        // The reply still says 2 for 5005. The waiting edit to 6 wins, or the user's change would
        // vanish before it was sent.
        QCOMPARE(rig.rows(files::census).last()["NumWorkers"], "6");
    }

    // A list that comes back empty leaves no made-up row, and the day's reports are replaced by none.
    void anEmptyReplyOfTheReportLeavesOnlyWhatWaits()
    {
        Rig rig;
        rig.add(kinds::photos);
        const StorePath reports = files::dailyprogress.in(rig.scope());
        QVERIFY(bool(rig.context->store.saveNodeToXMLFile(reports, {{"DailyReportID", "LID9"}, {"UserID", "101"}})));
        rig.office.replyWithRows("getPhotosDailyReport_v2", {});
        rig.office.replyWithRows("getDailyReports_v4", {});

        fetch(rig, downloads::photos(rig.scope(), rig.office.day()));
        fetch(rig, downloads::dailyReports(rig.scope(), rig.office.day()));
        // The photo that waits is the one row left; an empty reply adds none beside it.
        QCOMPARE(rig.rows(files::censusPhotos).size(), 1);
        QCOMPARE(rig.rows(files::censusPhotos)[0]["UploadID"], "LID1");
        // The file must remain, with no rows in it. A missing file and an empty list are told
        // apart here.
        QVERIFY(rig.context->store.exists(reports));
        QCOMPARE(rig.rows(files::dailyprogress), Rows());

        // A reply without a list is no list of reports: the file stays.
        QVERIFY(bool(rig.context->store.saveNodeToXMLFile(reports, {{"DailyReportID", "LID9"}, {"UserID", "101"}})));
        rig.office.replyWithNothing("getDailyReports_v4");
        fetch(rig, downloads::dailyReports(rig.scope(), rig.office.day()));
        QCOMPARE(rig.rows(files::dailyprogress).size(), 1);
    }

    // The first entry of a day made a local Draft report; a list that comes before that entry reaches the back
    // office must not take the report away from the cards and editors that show what waits.
    void aLocalDraftStaysWhileItsDayWaits()
    {
        Rig rig;
        const QString day = "03/10/2027";
        const StorePath reports = files::dailyprogress.in(rig.scope());
        const Row draft{{"DailyReportID", "LID7"}, {"DateSubmitted", day}, {"UserID", "101"}};
        const demo::Record othersReport{{"DailyReportID", "880"}, {"DateSubmitted", day}, {"UserID", "102"}};
        const demo::Record ownReport{{"DailyReportID", "881"}, {"DateSubmitted", day}, {"UserID", "101"}};
        const auto reportIds = [&rig] {
            QStringList ids;
            for (const Row &row : rig.rows(files::dailyprogress))
                ids.append(row["DailyReportID"]);
            return ids;
        };
        // This waiting entry is of the draft's day, and it is what protects LID7 in the rounds
        // below.
        rig.add(kinds::weather);

        // In the first two replies user 101 has no report for the day, so LID7 stays, after the
        // office's rows. In the third, 881 has the draft's user and day and takes its place.
        const struct
        {
            QList<demo::Record> reply;
            QStringList ids;
        } whileItWaits[]{
            {{}, {"LID7"}}, {{othersReport}, {"880", "LID7"}}, {{othersReport, ownReport}, {"880", "881"}}};
        for (const auto &[reply, ids] : whileItWaits) {
            // Puts the file back to the draft alone, so that a round doesn't start from the rows
            // of the one before.
            QVERIFY(bool(rig.context->store.saveACollectionToXMLFile({draft}, reports)));
            rig.office.replyWithRows("getDailyReports_v4", reply);
            fetch(rig, downloads::dailyReports(rig.scope(), day));
            QCOMPARE(reportIds(), ids);
        }

        // Sent while the list was asked for: the reply was made before the report, and the draft still stands for it.
        QVERIFY(bool(rig.context->store.saveACollectionToXMLFile({draft}, reports)));
        rig.office.replyWithRows("getDailyReports_v4", {});
        rig.office.misbehave("getDailyReports_v4", Mishap::Hold);
        downloads::dailyReports(rig.scope(), day).start(rig.sync());
        rig.run(kinds::weather);
        // Proves that the weather entry has gone before the list lands. A merge that looked at the
        // queue at that moment alone would find nothing waiting and drop LID7.
        QVERIFY(rig.rows(kinds::weather.queue).isEmpty());
        rig.office.release("getDailyReports_v4");
        rig.settle();
        QCOMPARE(reportIds(), QStringList{"LID7"});

        // Saved while the list was out, the day's first entry made the draft, and its send is still out when the
        // list lands.
        QVERIFY(bool(rig.context->store.saveACollectionToXMLFile({}, reports)));
        rig.office.misbehave("getDailyReports_v4", Mishap::Hold);
        downloads::dailyReports(rig.scope(), day).start(rig.sync());
        // Here the entry is added after the list was asked for, so a merge that went by the queue
        // at the start alone would miss it. Together with the case above, both moments have to
        // count.
        rig.add(kinds::weather);
        QVERIFY(bool(rig.context->store.saveACollectionToXMLFile({draft}, reports)));
        rig.office.misbehave("saveWeather_v2", Mishap::Hold);
        rig.run(kinds::weather);
        rig.office.release("getDailyReports_v4");
        rig.settle();
        QCOMPARE(reportIds(), QStringList{"LID7"});
        rig.office.release("saveWeather_v2");
        rig.settle();
        QVERIFY(rig.rows(kinds::weather.queue).isEmpty());

        // With nothing of its day waiting, the list takes its place.
        rig.office.replyWithRows("getDailyReports_v4", {othersReport});
        fetch(rig, downloads::dailyReports(rig.scope(), day));
        // LID7 goes now: its entry has been sent, and the list was asked for after that.
        QCOMPARE(reportIds(), QStringList{"880"});

        // The opening leaves the file on an empty reply, and otherwise keeps a waiting draft alike.
        rig.add(kinds::weather);
        QVERIFY(bool(rig.context->store.saveACollectionToXMLFile({draft}, reports)));
        rig.office.replyWithRows("getDailyReports_v4", {othersReport});
        fetch(rig, downloads::dailyReportsOnOpening(rig.scope(), day));
        QCOMPARE(reportIds(), (QStringList{"880", "LID7"}));
        rig.office.replyWithRows("getDailyReports_v4", {});
        fetch(rig, downloads::dailyReportsOnOpening(rig.scope(), day));
        QCOMPARE(reportIds(), (QStringList{"880", "LID7"}));
    }

    void aVendorsScopesComeTogether()
    {
        Rig rig;
        rig.office.replyWithRows(
            "GetAllScopeLst", {{{"vendorid", "5"}}, {{"vendorid", "9"}}, {{"vendorid", "5"}}, {{"vendorid", "../x"}}});
        fetch(rig, downloads::allScopes(rig.scope(), {{{"Vendor", "12"}, {"ScopeTotal", "0.00"}},
                                                      {{"Vendor", "7"}, {"ScopeTotal", "many"}},
                                                      {{"Vendor", ""}, {"ScopeTotal", "4"}}}));
        // The call's last argument is 7 and nothing else. Vendor 12 is left out for its total of
        // 0.00, the blank vendor for want of an id, while a total that is no number, "many",
        // doesn't rule its vendor out.
        QCOMPARE(rig.office.lastCall("GetAllScopeLst").last(), "7");
        // Both rows of vendor 5 land in one file, though the row of vendor 9 stands between them
        // in the reply.
        QCOMPARE(rig.context->store.readXMLFileToACollection(files::vendorScopes(rig.scope(), "5")).size(), 2);

        // A reply without scopes leaves the file of no vendor, with no rows.
        rig.office.replyWithRows("GetAllScopeLst", {});
        fetch(rig, downloads::allScopes(rig.scope(), {}));
        QVERIFY(rig.context->store.exists(files::vendorScopes(rig.scope(), {})));
        QVERIFY(rig.context->store.readXMLFileToACollection(files::vendorScopes(rig.scope(), {})).isEmpty());
    }
};

QTEST_GUILESS_MAIN(MergeTest)
#include "MergeTest.moc"
