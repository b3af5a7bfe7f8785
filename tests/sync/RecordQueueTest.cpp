/*
 * Runs the queues of the record kinds against a scripted back office and checks which calls go
 * out, what stays queued and what the user is shown. A test adds records, scripts a mishap or a
 * reply, and then runs the kind, which sends and settles. After a failed send a guard holds the
 * entry; tests cross it by moving the office's clock, where 5min 59s is still inside and 6min is
 * past it. The scope follows the session, so a test that changes the user or the work order takes
 * its Scope first. Batches of contact events and punch list commits are tested last.
 */
#include "Rig.h"

#include <QSignalSpy>

// Test tables keep their values as QVariant, which works by metatype. The macro specializes a Qt
// template, so it stands at global scope.
Q_DECLARE_METATYPE(demo::Mishap)
Q_DECLARE_METATYPE(Row)

class RecordQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void anAddAndTheEditBehindIt_data()
    {
        QTest::addColumn<QString>("add"); // The operation and its arguments; ID stands for the service's id.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("toast");

        // The punch edit carries the service's id, although it was queued while the item had just
        // a local one. The expense and the census line use one operation for both steps: the add
        // sends LID1 where the edit sends the service's id.
        QTest::newRow("punch")
            << "savePunchList_v3 ridgeline,2400117,17,Crack,101,501,03/12/2027,no,0"
            << "updatePunchList_v3 ridgeline,2400117,ID,17,Crack,501,03/12/2027,,,,,Draft,note,no,0,1,|Tag"
            << "PunchList info updated";
        QTest::newRow("expense")
            << "saveExpenses_v2 ridgeline,101,6501,,03/10/2027,Employee,12.50,Screws,Draft,,LID1,0"
            << "saveExpenses_v2 ridgeline,101,6501,,03/10/2027,Employee,12.50,Screws,Draft,|Tag,ID,0"
            << "Expenses info updated";
        QTest::newRow("photo") << "saveProgressImg ridgeline,2400117,101,03/10/2027,a.jpg,Slab,No,99,.jpg"
                               << "updateProgresImg ridgeline,2400117,101,03/10/2027,Slab,No,ID,a.jpg,|Tag"
                               << "Progress info updated";
        // Weather and observations show no id at all. User, day and work order name the record in
        // both calls, so the edit differs by its last argument alone.
        QTest::newRow("weather") << "saveWeather_v2 ridgeline,2400117,101,03/10/2027,4,0.5,60,40,"
                                 << "saveWeather_v2 ridgeline,2400117,101,03/10/2027,4,0.5,60,40,|Tag"
                                 << "Weather info updated";
        QTest::newRow("census") << "saveCensus ridgeline,2400117,101,03/10/2027,1501,3,8,Wiring,b,5,801,31,LID1,"
                                << "saveCensus ridgeline,2400117,101,03/10/2027,1501,3,8,Wiring,b,5,801,31,ID,|Tag"
                                << "Census info updated";
        QTest::newRow("observation") << "updateObservations_v2 ridgeline,101,03/10/2027,2400117,WORK,Poured,"
                                     << "updateObservations_v2 ridgeline,101,03/10/2027,2400117,WORK,Poured,|Tag"
                                     << "Observation info updated";
    }

    void anAddAndTheEditBehindIt()
    {
        QFETCH(QString, add);
        QFETCH(QString, edit);
        QFETCH(QString, toast);
        const RecordKind &kind = kindNamed(QTest::currentDataTag());
        Rig rig;
        rig.add(kind);
        rig.edit(kind, {}, "|Tag");

        // The offline run must neither send nor drop anything, or the online run below would make
        // fewer than two calls.
        rig.context->session.setOnline(false);
        rig.run(kind);
        QVERIFY(rig.office.calls().isEmpty());
        rig.context->session.setOnline(true);
        rig.run(kind);

        // Read after the run, when the answer to the add has replaced the local id in the data
        // file.
        const QString id = rig.rows(kind.data).value(0)[kind.rowId];
        QVERIFY(!isLocalId(id));
        QStringList made;
        for (const demo::Call &call : rig.office.calls())
            made.append(call.operation + ' ' + call.arguments.join(','));
        // The commas make the replacement fit a whole argument. Where an edit has no id, as with
        // weather, nothing is replaced.
        QCOMPARE(made, QStringList({add, edit.replace(",ID,", ',' + id + ',')}));
        QVERIFY(rig.rows(kind.queue).isEmpty());
        // One toast for the add and one for the edit, with the same text.
        QCOMPARE(rig.messages, QStringList(2, toast));
        QVERIFY(!rig.busy);
    }

    void aSendThatFailsWaitsForTheGuard_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<QString>("struck"); // The request that the mishap strikes, and whose deliveries count.
        QTest::addColumn<int>("deliveries");
        QTest::addColumn<bool>("staysBusy");

        // The mishap's number is part of the row's name, because several rows share a kind and an
        // operation. Without a struck request of its own, a row strikes and counts the operation
        // itself.
        const auto row = [](const char *kind, const char *operation, Mishap mishap, int deliveries, bool staysBusy,
                            const char *struck = nullptr) {
            QTest::addRow("%s %s %d", operation, struck ? struck : "", int(mishap))
                << kind << operation << mishap << QString(struck ? struck : operation) << deliveries << staysBusy;
        };
        // A connection that broke once the call had gone may have lost the answer to a new record: it is not sent
        // again at once, whether the back office took it or not, for the device cannot tell.
        row("punch", "savePunchList_v3", Mishap::DropBefore, 1, true);
        row("punch", "savePunchList_v3", Mishap::DropAfter, 1, true);
        row("photo", "saveProgressImg", Mishap::DropAfter, 1, true);
        row("weather", "saveWeather_v2", Mishap::DropAfter, 1, true);
        // The two expense rows with a broken connection are the ones that expect busy to be
        // cleared; an expense that is refused stays busy like the other kinds.
        row("expense", "saveExpenses_v2", Mishap::DropAfter, 1, false);
        // An update stores nothing twice.
        row("punch", "updatePunchList_v3", Mishap::DropAfter, 4, true);
        // Without the service's description, the call has never left.
        row("punch", "savePunchList_v3", Mishap::Http500, 4, true, "description");
        // Four deliveries are the first send and three retries at once.
        row("punch", "updatePunchList_v3", Mishap::SoapFault, 4, true);
        row("photo", "saveProgressImg", Mishap::Http500, 4, true);
        // Retrying differs by kind and operation, not just by mishap: a fault is sent four times
        // for punch items and weather, but once for a photo's update, a census line and an
        // observation.
        row("photo", "updateProgresImg", Mishap::SoapFault, 1, true);
        row("weather", "saveWeather_v2", Mishap::SoapFault, 4, true);
        row("expense", "saveExpenses_v2", Mishap::DropBefore, 1, false);
        row("census", "saveCensus", Mishap::SoapFault, 1, true);
        row("observation", "updateObservations_v2", Mishap::SoapFault, 1, true);
        // A reply of 0 is a refusal that did arrive. No kind retries it at once, so one delivery
        // is expected throughout.
        row("punch", "savePunchList_v3", Mishap::ReplyZero, 1, true);
        row("photo", "saveProgressImg", Mishap::ReplyZero, 1, true);
        row("weather", "saveWeather_v2", Mishap::ReplyZero, 1, true);
        row("expense", "saveExpenses_v2", Mishap::ReplyZero, 1, true);
        row("census", "saveCensus", Mishap::ReplyZero, 1, true);
        row("observation", "updateObservations_v2", Mishap::ReplyZero, 1, true);
    }

    void aSendThatFailsWaitsForTheGuard()
    {
        QFETCH(QString, kindName);
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(QString, struck);
        QFETCH(int, deliveries);
        const RecordKind &kind = kindNamed(kindName);
        Rig rig;
        rig.add(kind);
        // With an edit behind the add, a mishap on an update operation strikes the second entry
        // after the first got through. Where one operation serves both, as with weather, it
        // strikes the add and the edit waits behind it.
        rig.edit(kind, {}, "|Tag");
        rig.office.misbehave(struck, mishap, Office::always);
        rig.run(kind);
        QCOMPARE(rig.office.requests(struck).size(), deliveries);
        QTEST(rig.busy, "staysBusy");
        // A census line that fails by a fault asks for one refresh of the screen. No other row of
        // the table asks for any.
        QCOMPARE(rig.refreshesWanted, int(operation == "saveCensus" && mishap == Mishap::SoapFault));

        // From here on the office would accept the call, so an unchanged count below is the
        // guard's doing and not the mishap's.
        rig.office.behave();
        rig.office.clock.advance(5min + 59s);
        rig.run(kind);
        // At 5min 59s five whole minutes have passed, and the guard still holds.
        QCOMPARE(rig.office.requests(struck).size(), deliveries);
        // Minutes are counted modulo 60, so the guard holds again in the first minutes of every hour.
        rig.office.clock.advance(55min);
        rig.run(kind);
        QCOMPARE(rig.office.requests(struck).size(), deliveries);
        // The advances before this add up to 60min 59s, which counts as minute 0 and is held. Six
        // minutes more make 66min 59s, minute 6, and the entry goes.
        rig.office.clock.advance(6min);
        rig.run(kind);
        // One run after the guard drains the whole queue, the edit behind the struck entry
        // included.
        QVERIFY(rig.rows(kind.queue).isEmpty());
    }

    // The retries at once are counted for one series of faults: a refusal ends it, as does a lost answer, and the
    // entry's next series after its guard is retried as often.
    void aRefusalEndsASeriesOfRetries_data()
    {
        QTest::addColumn<Mishap>("ending");
        QTest::newRow("refusal") << Mishap::ReplyZero;
        QTest::newRow("lost answer") << Mishap::DropBefore;
    }

    void aRefusalEndsASeriesOfRetries()
    {
        QFETCH(Mishap, ending);
        Rig rig;
        rig.add(kinds::punchItems);
        // The mishaps strike in the order they are scripted: calls one and two meet a fault, and
        // the third meets the ending, which stops the series at three calls.
        rig.office.misbehave("savePunchList_v3", Mishap::SoapFault, 2);
        rig.office.misbehave("savePunchList_v3", ending);
        rig.run(kinds::punchItems);
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), 3);

        rig.office.misbehave("savePunchList_v3", Mishap::SoapFault, Office::always);
        rig.office.clock.advance(6min);
        rig.run(kinds::punchItems);
        // The two faults from before the ending must not count any more. If they did, the new
        // series would have fewer than its four deliveries.
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), 3 + 4);
        QCOMPARE(rig.rows(kinds::punchItems.queue).size(), 1);
    }

    void anUpdatesReplyIsNotExamined()
    {
        Rig rig;
        rig.add(kinds::punchItems,
                {{"WorkorderPunchID", "5001"}, {"BeforeImageStatus", "pending"}, {"AfterImageStatus", "pending"}});
        // The text "Error" would be no valid id for a new record. For an update any reply will do,
        // and the entry leaves the queue.
        rig.office.replyWithText("updatePunchList_v3", "Error");
        rig.run(kinds::punchItems);
        // With both pictures pending, arguments 14 and 15 are 1 and 0. The plain item in the first
        // test of this class has 0 and 1 there.
        QCOMPARE(rig.office.lastCall("updatePunchList_v3").mid(14, 2), QStringList({"1", "0"}));
        QVERIFY(rig.rows(kinds::punchItems.queue).isEmpty());
    }

    void aLateReplyActsOnItsOwnWorkorderAndTheRefusedRunFollows()
    {
        Rig rig;
        rig.add(kinds::census);
        rig.office.misbehave("saveCensus", Mishap::Hold);
        rig.run(kinds::census);
        // Taken before the session moves on, since rig.scope() would then name the second work
        // order.
        const Scope first = rig.scope();

        rig.context->session.workorder.WorkorderID = "2400152";
        rig.add(kinds::census, {{"NumWorkers", "9"}});
        rig.run(kinds::census);
        // The second run is refused while the first line's answer is held. Nothing starts it again
        // by hand: the release below must do so.
        QCOMPARE(rig.office.calls().size(), 1);
        rig.office.release("saveCensus");
        rig.settle();

        QCOMPARE(rig.office.lastCall("saveCensus").value(1), "2400152");
        const QString firstId =
            rig.context->store.readXMLFileToACollection(files::census.in(first)).value(0)["UniqueID"];
        // The office's records are looked up by the ids that each folder holds. Had the late reply
        // been written to the open work order, the 3 and the 9 would not be found under these ids.
        QCOMPARE(demo::lookUp(rig.office.company().census, {{"UniqueID", firstId}})["NumWorkers"], "3");
        QCOMPARE(demo::lookUp(rig.office.company().census,
                              {{"UniqueID", rig.rows(files::census).value(0)["UniqueID"]}})["NumWorkers"],
                 "9");
    }

    // A kind has one entry in flight on the device: while a work order's entry waits for its guard, the queue of the
    // same kind in another work order sends nothing, and claims nothing, until the guard has passed.
    void anEntryThatWaitsForTheGuardHoldsItsKindInEveryWorkorder_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<Row>("record");

        QTest::newRow("punch refused") << "punch"
                                       << "savePunchList_v3" << Mishap::ReplyZero << Row();
        QTest::newRow("punch out of retries") << "punch"
                                              << "savePunchList_v3" << Mishap::SoapFault << Row();
        QTest::newRow("weather refused") << "weather"
                                         << "saveWeather_v2" << Mishap::ReplyZero << Row();
        QTest::newRow("census fault") << "census"
                                      << "saveCensus" << Mishap::SoapFault << Row();
        QTest::newRow("observation fault") << "observation"
                                           << "updateObservations_v2" << Mishap::SoapFault << Row();
        // A photo that already has an id is added as an update, which brings this row to the
        // update operation and its single delivery.
        QTest::newRow("photo update fault") << "photo"
                                            << "updateProgresImg" << Mishap::SoapFault << Row{{"UploadID", "5001"}};
    }

    void anEntryThatWaitsForTheGuardHoldsItsKindInEveryWorkorder()
    {
        QFETCH(QString, kindName);
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(Row, record);
        const RecordKind &kind = kindNamed(kindName);
        Rig rig;
        // Changes the record as well as the session, so the photo added afterwards belongs to the
        // work order just opened.
        const auto openWorkorder = [&](const QString &id) {
            rig.context->session.workorder.WorkorderID = id;
            // A photo names its work order itself.
            if (&kind == &kinds::photos)
                record.set("WorkorderID", id);
        };
        rig.add(kind, record);
        rig.office.misbehave(operation, mishap, Office::always);
        rig.run(kind);
        // Kept as a count because it differs by row: a punch item that meets faults is sent four
        // times, a census line once.
        const qsizetype sent = rig.office.calls(operation).size();
        QVERIFY(sent > 0);
        rig.office.behave();

        openWorkorder("2400152");
        rig.add(kind, record);
        rig.run(kind);
        rig.office.clock.advance(5min + 59s);
        rig.run(kind);
        // The second work order was run twice inside the guard, once at 0min and once at 5min 59s.
        // Neither run may send, although this entry itself never failed.
        QCOMPARE(rig.office.calls(operation).size(), sent);
        // The entry must still be there, untouched, so that it can go once the guard has passed.
        QCOMPARE(rig.rows(kind.queue).size(), 1);
        QCOMPARE(rig.messages, QStringList());

        // Brings the total to 6min 59s, just past the guard.
        rig.office.clock.advance(1min);
        rig.run(kind);
        // The open work order's entry goes first, not the older one whose failure started the
        // guard.
        QVERIFY(rig.office.lastCall(operation).contains("2400152"));
        QVERIFY(rig.rows(kind.queue).isEmpty());
        QCOMPARE(rig.messages.size(), 1);

        // The first work order's entry goes at its own next run.
        openWorkorder("2400117");
        // The older entry was not lost while the other went ahead; it needs a run with its own
        // work order open.
        rig.run(kind);
        QVERIFY(rig.office.lastCall(operation).contains("2400117"));
        QVERIFY(rig.rows(kind.queue).isEmpty());
        QCOMPARE(rig.messages.size(), 2);
    }

    // Once another work order's entry has followed it, a refused entry is in flight no more: neither its folder nor
    // any other is held when its clock comes round to the hour again.
    void aRefusedEntryThatOthersFollowedHoldsNothingAnHourOn()
    {
        Rig rig;
        rig.add(kinds::punchItems);
        rig.office.misbehave("savePunchList_v3", Mishap::ReplyZero);
        rig.run(kinds::punchItems);
        const Scope first = rig.scope();

        rig.context->session.workorder.WorkorderID = "2400152";
        rig.add(kinds::punchItems);
        // Six minutes are past the guard, so the second work order's item goes and takes the place
        // of the refused one as the kind's entry in flight.
        rig.office.clock.advance(6min);
        rig.run(kinds::punchItems);
        QVERIFY(rig.rows(kinds::punchItems.queue).isEmpty());
        const qsizetype sent = rig.office.calls("savePunchList_v3").size();

        // An hour after the refused send, the second work order's next item goes at once, and so, at its next run,
        // does the first work order's item.
        rig.office.clock.advance(54min + 30s);
        rig.add(kinds::punchItems);
        rig.run(kinds::punchItems);
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), sent + 1);
        QVERIFY(rig.rows(kinds::punchItems.queue).isEmpty());
        rig.context->session.workorder.WorkorderID = first.workorderId;
        rig.run(kinds::punchItems);
        // The refused item goes as well: its own old send no longer holds it either.
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), sent + 2);
        QVERIFY(rig.rows(kinds::punchItems.queue).isEmpty());
    }

    // An entry whose call is out holds its kind for every user: another user's entry waits for its reply, and signed
    // in again, its own user does not send it a second time.
    void anEntryWhoseCallIsOutHoldsItsKindForAnotherUserAndIsNotSentAgain()
    {
        Rig rig;
        rig.add(kinds::punchItems);
        rig.office.misbehave("savePunchList_v3", Mishap::Hold);
        rig.run(kinds::punchItems);
        QCOMPARE(rig.office.held("savePunchList_v3"), 1);

        rig.context->session.signIn({{"UserID", "102"}}, "ridgeline");
        rig.context->session.workorder.WorkorderID = "2400117";
        // A reset goes with each change of user. It must not make the queue forget the call that
        // is still out, or the run below would send a second one beside it.
        rig.sync().reset();
        rig.add(kinds::punchItems);
        rig.run(kinds::punchItems);
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), 1);

        rig.context->session.signIn({{"UserID", "101"}}, "ridgeline");
        rig.context->session.workorder.WorkorderID = "2400117";
        rig.sync().reset();
        rig.run(kinds::punchItems);
        // The entry is still in this user's queue, and its kind is run again, but the call made
        // before the sign-out still stands for it.
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), 1);
        rig.office.release("savePunchList_v3");
        rig.settle();
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), 1);
        // The held answer finishes the entry, though its user signed out and in again while it was
        // out.
        QVERIFY(rig.rows(kinds::punchItems.queue).isEmpty());
    }

    // A kind's entry in flight holds the kind's queues of every folder of every user until its reply comes or its
    // guard passes, whatever has become of its session or of its folder since.
    void theEntryInFlightOutlivesItsSessionAndItsFolder_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<QString>("meanwhile");

        // Here the office took the line and just the answer was lost, so the entry stays queued
        // and its guard runs on across the sign-in.
        QTest::newRow("census reply lost, signed in again") << "census"
                                                            << "saveCensus" << Mishap::DropAfter << "sign in again";
        QTest::newRow("punch refused, another user") << "punch"
                                                     << "savePunchList_v3" << Mishap::ReplyZero << "another user";
        QTest::newRow("punch refused, folder deleted") << "punch"
                                                       << "savePunchList_v3" << Mishap::ReplyZero << "delete folder";
    }

    void theEntryInFlightOutlivesItsSessionAndItsFolder()
    {
        QFETCH(QString, kindName);
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(QString, meanwhile);
        const RecordKind &kind = kindNamed(kindName);
        Rig rig;
        rig.add(kind);
        // Strikes one call, so the send after the guard succeeds without a call to behave().
        rig.office.misbehave(operation, mishap);
        rig.run(kind);
        QCOMPARE(rig.office.calls(operation).size(), 1);
        const Scope first = rig.scope();

        if (meanwhile == "delete folder") {
            // The folder takes the queue file with it, so what holds the kind can't be read from
            // the refused entry's own folder any more.
            QVERIFY(rig.context->store.deleteFolder(first.workorderFolder()));
            rig.context->session.workorder.WorkorderID = "2400152";
        } else {
            rig.context->session.signIn({{"UserID", meanwhile == "another user" ? "102" : "101"}}, "ridgeline");
            rig.context->session.workorder.WorkorderID = "2400117";
            rig.sync().reset();
        }
        // Signed in again, the first user finds the old entry still queued, and a second one would
        // spoil the counts. In the other two cases the queue is empty and needs an entry to hold
        // back.
        if (rig.rows(kind.queue).isEmpty())
            rig.add(kind);
        rig.office.clock.advance(1min);
        rig.run(kind);
        QCOMPARE(rig.office.calls(operation).size(), 1);
        QCOMPARE(rig.rows(kind.queue).size(), 1);

        // One minute before and five now make six, which is past the guard.
        rig.office.clock.advance(5min);
        rig.run(kind);
        QCOMPARE(rig.office.calls(operation).size(), 2);
        // Both operations in the table have the work order as argument 1. The call must carry that
        // of the scope now open, which differs from the first after the folder was deleted.
        QCOMPARE(rig.office.lastCall(operation).mid(1, 1), QStringList(rig.scope().workorderId));
        QVERIFY(rig.rows(kind.queue).isEmpty());
    }

    // A late reply for a folder that has been deleted writes nothing. A success lets the kind's other queues go on; a
    // refusal holds them until its guard has passed, as it would have held its own folder.
    void aLateReplyForADeletedFolderWritesNothing_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }

    void aLateReplyForADeletedFolderWritesNothing()
    {
        QFETCH(bool, refused);
        Rig rig;
        rig.add(kinds::punchItems);
        rig.office.misbehave("savePunchList_v3", Mishap::Hold);
        rig.run(kinds::punchItems);
        const Scope first = rig.scope();
        QVERIFY(rig.context->store.deleteFolder(first.workorderFolder()));

        rig.context->session.workorder.WorkorderID = "2400152";
        rig.add(kinds::punchItems);
        rig.run(kinds::punchItems);
        // The new work order's item waits, because the first call is still out even though its
        // folder has gone.
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), 1);

        if (refused)
            rig.office.replyWithText("savePunchList_v3", "0");
        rig.office.release("savePunchList_v3");
        rig.settle();
        // Clears the scripted refusal, so that the second work order's call is accepted.
        rig.office.behave();
        // A reply that wrote its result would have made the deleted folder again.
        QVERIFY(!rig.context->store.exists(first.workorderFolder()));
        if (refused) {
            rig.office.clock.advance(1min);
            rig.run(kinds::punchItems);
            QCOMPARE(rig.office.calls("savePunchList_v3").size(), 1);
            rig.office.clock.advance(5min);
            rig.run(kinds::punchItems);
        }
        // After a success no further run is needed: the waiting item goes by itself once the reply
        // lands. After a refusal it takes the run at six minutes.
        QCOMPARE(rig.office.calls("savePunchList_v3").size(), 2);
        QCOMPARE(rig.office.lastCall("savePunchList_v3").value(1), "2400152");
        QVERIFY(rig.rows(kinds::punchItems.queue).isEmpty());
    }

    // So does a fault: one that would have left the entry in flight holds the kind's other queues until its guard; one
    // that would have been retried at once lets them go on.
    void aLateFaultForADeletedFolderHoldsAsItWouldHaveHeldItsFolder_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<bool>("holds");
        QTest::newRow("census fault") << "census"
                                      << "saveCensus" << Mishap::SoapFault << true;
        // With its folder in place this fault would be retried at once, so it leaves nothing in
        // flight and the other queues are free.
        QTest::newRow("punch fault") << "punch"
                                     << "savePunchList_v3" << Mishap::SoapFault << false;
        QTest::newRow("punch answer lost") << "punch"
                                           << "savePunchList_v3" << Mishap::DropBefore << true;
    }

    void aLateFaultForADeletedFolderHoldsAsItWouldHaveHeldItsFolder()
    {
        QFETCH(QString, kindName);
        QFETCH(QString, operation);
        QFETCH(Mishap, mishap);
        QFETCH(bool, holds);
        const RecordKind &kind = kindNamed(kindName);
        Rig rig;
        rig.add(kind);
        // The fault comes once the folder has gone.
        rig.office.setDelay(operation, 20ms);
        rig.office.misbehave(operation, mishap);
        // Started without settling, so that the folder can be deleted between the send and the
        // fault, which comes 20ms later.
        rig.sync().ExecuteallPending();
        QVERIFY(rig.context->store.deleteFolder(rig.scope().workorderFolder()));
        rig.settle();
        rig.office.setDelay(operation, 0ms);
        // One call in all rows, also for the punch fault that is otherwise delivered four times:
        // with the folder gone there is no entry left to retry.
        QCOMPARE(rig.office.calls(operation).size(), 1);

        rig.context->session.workorder.WorkorderID = "2400152";
        rig.add(kind);
        rig.run(kind);
        // Where the fault holds the kind, the new entry has to wait and the count stays at 1;
        // where it doesn't, the entry goes in this run and makes it 2.
        QCOMPARE(rig.office.calls(operation).size(), holds ? 1 : 2);
        rig.office.clock.advance(6min);
        rig.run(kind);
        // Two calls in both cases: the entry that was held goes now, and the one already sent is
        // not repeated.
        QCOMPARE(rig.office.calls(operation).size(), 2);
        QVERIFY(rig.rows(kind.queue).isEmpty());
    }

    // Nor does it touch the folder that has been made again since: the new entry of the same record there goes in its
    // turn, and shows the toast of its own reply alone.
    void aLateReplyLeavesTheFolderMadeAgainAlone_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Row>("record");
        QTest::addColumn<QString>("toast");
        QTest::newRow("observation section") << "observation"
                                             << "updateObservations_v2" << Row() << "Observation info updated";
        // A fixed id makes the entry added later concern the same record as the one in flight, so
        // the id alone can't tell the two apart.
        QTest::newRow("punch item") << "punch"
                                    << "updatePunchList_v3" << Row{{"WorkorderPunchID", "5001"}}
                                    << "PunchList info updated";
        QTest::newRow("photo") << "photo"
                               << "updateProgresImg" << Row{{"UploadID", "5001"}} << "Progress info updated";
    }

    void aLateReplyLeavesTheFolderMadeAgainAlone()
    {
        QFETCH(QString, kindName);
        QFETCH(QString, operation);
        QFETCH(Row, record);
        QFETCH(QString, toast);
        const RecordKind &kind = kindNamed(kindName);
        Rig rig;
        rig.add(kind, record);
        rig.office.misbehave(operation, Mishap::Hold);
        rig.run(kind);
        QVERIFY(rig.context->store.deleteFolder(rig.scope().workorderFolder()));

        // Makes the deleted folder again under the same path, with an entry for the same record.
        rig.add(kind, record);
        rig.run(kind);
        QCOMPARE(rig.office.calls(operation).size(), 1);
        rig.office.release(operation);
        rig.settle();
        // The late reply belongs to the entry that was deleted. If it finished the new one, the
        // second call would never be made and the new entry would be lost unsent.
        QCOMPARE(rig.office.calls(operation).size(), 2);
        QVERIFY(rig.rows(kind.queue).isEmpty());
        // One toast for two answered calls: the first reply had no entry left to report on.
        QCOMPARE(rig.messages, QStringList(toast));
    }

    void aLateReplyActsOnTheFolderOfTheUserWhoSentIt()
    {
        Rig rig;
        rig.add(kinds::expenses);
        rig.edit(kinds::expenses, {}, "|Tag");
        rig.office.misbehave("saveExpenses_v2", Mishap::Hold);
        rig.run(kinds::expenses);
        // The queue and the expense stay in this user's folder, which has to be read after another
        // user has signed in.
        const Scope dana = rig.scope();

        rig.context->session.signIn({{"UserID", "102"}}, "ridgeline");
        rig.sync().reset();
        rig.office.release("saveExpenses_v2");
        rig.settle();
        const Rows left = rig.context->store.readXMLFileToACollection(kinds::expenses.queue.in(dana));
        // The add has left the queue and the edit remains. It isn't sent now, as its user is
        // signed out.
        QCOMPARE(left.size(), 1);
        // The waiting edit has been given the service's id, or its later send would still name the
        // local one.
        QVERIFY(!isLocalId(left[0]["localEAId"]));
        // Handling the reply must not create a folder for the user signed in now.
        QVERIFY(!rig.context->store.exists(rig.scope().DataSourcePath()));
    }

    // A reply for a user who has signed out since shows the user signed in now nothing: neither the toast of its
    // success nor, for a failed census line, a refresh of a screen that holds nothing of it.
    void aReplyForAnotherUserShowsNothing_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("userNow");
        QTest::addColumn<bool>("answered"); // Otherwise the connection breaks.
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("refreshes");

        QTest::newRow("punch taken") << "punch"
                                     << "savePunchList_v3"
                                     << "102" << true << true << false << QStringList() << 0;
        QTest::newRow("punch taken, disk full") << "punch"
                                                << "savePunchList_v3"
                                                << "102" << true << true << true << QStringList() << 0;
        QTest::newRow("census fault online") << "census"
                                             << "saveCensus"
                                             << "102" << false << true << false << QStringList() << 0;
        QTest::newRow("census fault offline") << "census"
                                              << "saveCensus"
                                              << "102" << false << false << false << QStringList() << 0;
        // The same user signed in again does see the outcome: these last two rows show that the
        // silence in the others depends on the user and not on the reset.
        QTest::newRow("punch taken, signed in again")
            << "punch"
            << "savePunchList_v3"
            << "101" << true << true << false << QStringList("PunchList info updated") << 0;
        QTest::newRow("census fault, signed in again") << "census"
                                                       << "saveCensus"
                                                       << "101" << false << true << false << QStringList() << 1;
    }

    void aReplyForAnotherUserShowsNothing()
    {
        QFETCH(QString, kindName);
        QFETCH(QString, operation);
        QFETCH(QString, userNow);
        QFETCH(bool, answered);
        QFETCH(bool, online);
        QFETCH(bool, diskFull);
        const RecordKind &kind = kindNamed(kindName);
        Rig rig;
        rig.add(kind);
        rig.office.misbehave(operation, Mishap::Hold);
        rig.run(kind);
        const Scope dana = rig.scope();
        rig.messages.clear();

        rig.context->session.signIn({{"UserID", userNow}}, "ridgeline");
        rig.context->session.workorder.WorkorderID = "2400117";
        rig.sync().reset();
        rig.context->session.setOnline(online);
        // Set before the release, so that the write which would take the entry off the queue is
        // the one that fails.
        rig.hardware.disk.full = diskFull;
        if (answered)
            rig.office.release(operation);
        else
            rig.office.setOffline(true);
        rig.settle();
        rig.office.setOffline(false);
        rig.hardware.disk.full = false;

        QTEST(rig.messages, "shown");
        QTEST(rig.refreshesWanted, "refreshes");
        // The record goes to the folder of the user who saved it all the same.
        QCOMPARE(rig.context->store.readXMLFileToACollection(kind.queue.in(dana)).isEmpty(), answered && !diskFull);
    }

    void aReplyToAFinishedEntryChangesNothing()
    {
        Rig rig;
        rig.add(kinds::observations);
        rig.office.misbehave("updateObservations_v2", Mishap::Hold);
        rig.run(kinds::observations);
        // A jump passes the guard without running any timer, so the held call stays out. The run
        // below sends the entry again, and that second call is answered and finishes it.
        rig.office.clock.jump(6min);
        rig.run(kinds::observations);

        // Offline, the new entry can't be sent on its own account, so if it left the queue, the
        // late reply would have taken it.
        rig.context->session.setOnline(false);
        rig.add(kinds::observations);
        rig.office.release("updateObservations_v2");
        rig.settle();
        // The late reply answers a send whose entry has gone already. It must not be taken for an
        // answer to the new entry, which concerns the same section.
        QCOMPARE(rig.rows(kinds::observations.queue).size(), 1);
    }

    void anAcceptedRecordIsNotSentAgainWhenTheDiskWasFull()
    {
        Rig rig;
        rig.add(kinds::punchItems);
        rig.hardware.disk.full = true;
        rig.run(kinds::punchItems);
        // The office has the item, but the device could not write that down, so no success is
        // shown.
        QVERIFY(!rig.messages.contains("PunchList info updated"));
        rig.hardware.disk.full = false;
        // Ten minutes are well past the guard, so it can't be the guard that keeps a second call
        // from going out.
        rig.office.clock.advance(10min);
        rig.run(kinds::punchItems);
        QCOMPARE(rig.office.calls().size(), 1);
        // The answer was remembered while the disk was full. The later run takes the entry off the
        // queue with it and makes no new call, which would have stored the item twice.
        QVERIFY(rig.rows(kinds::punchItems.queue).isEmpty());
    }

    void anObservationFindsTheRowOfItsDayAndAnOrphanIsDropped()
    {
        Rig rig;
        rig.add(kinds::observations, {{"IdDRptShortDesc", "DELAY"}, {"UserID", "104"}});
        rig.add(kinds::observations, {{"DateSubmitted", "03/09/2027"}, {"ContentDesc", "Yesterday"}});
        rig.add(kinds::observations);
        rig.run(kinds::observations);
        // Three entries make two calls: the first has no row to send and is dropped without
        // holding up those behind it.
        QCOMPARE(rig.office.calls().size(), 2);
        // Both remaining entries are for the section WORK. The day decides which text goes with
        // which, so yesterday's call must not carry "Poured".
        QCOMPARE(rig.office.calls()[0].arguments.mid(2, 4),
                 QStringList({"03/09/2027", "2400117", "WORK", "Yesterday"}));
        QCOMPARE(rig.office.calls()[1].arguments.mid(2, 4), QStringList({"03/10/2027", "2400117", "WORK", "Poured"}));
        QVERIFY(rig.rows(kinds::observations.queue).isEmpty());
    }

    void contactEventsGoInOneCall()
    {
        Rig rig;
        const auto log = [&](const char *number) {
            QVERIFY(rig.context->store.saveNodeToXMLFile(files::contactEventsSync.in(rig.scope()),
                                                         {{"Company", "ridgeline"},
                                                          {"LoginID", "9"},
                                                          {"WoID", "2400117"},
                                                          {"EventType", "email"},
                                                          {"UserID", "101"},
                                                          {"Recipient", "104"},
                                                          {"OfficeNumber", number},
                                                          {"EventStatus", "started"}}));
        };
        const auto send = [&] {
            rig.sync().executeContactEventsPending();
            rig.settle();
        };
        log("1,2|3");
        log("4");
        // A refused batch stays in the file, so the second send below carries the same two events
        // again.
        rig.office.misbehave("InsertMobileEventsList", Mishap::ReplyZero);
        send();
        rig.office.misbehave("InsertMobileEventsList", Mishap::Hold);
        send();
        // Commas separate the fields and bars the events, so the number "1,2|3" goes out as "1 2
        // 3"; otherwise it would break the list apart.
        QCOMPARE(rig.office.lastCall("InsertMobileEventsList"),
                 {"ridgeline,9,2400117,email,101,104,1 2 3,started|ridgeline,9,2400117,email,101,104,4,started"});

        // This event equals one in the batch that is out. The reply must remove as many rows as
        // were sent, not all rows that look like them, so one is left.
        log("4");
        rig.office.release("InsertMobileEventsList");
        rig.settle();
        QCOMPARE(rig.rows(files::contactEventsSync).size(), 1);
        send();
        // Once the last event has gone, the file itself is removed and not left empty.
        QVERIFY(!rig.context->store.exists(files::contactEventsSync.in(rig.scope())));
    }

    void aBatchFaultForAnotherUserShowsNothing_data()
    {
        QTest::addColumn<QString>("userNow");
        QTest::addColumn<int>("faults"); // each brings the favourites back in the session signed in now
        QTest::newRow("another user") << "102" << 0;
        QTest::newRow("signed in again") << "101" << 1;
    }

    void aBatchFaultForAnotherUserShowsNothing()
    {
        QFETCH(QString, userNow);
        Rig rig;
        QVERIFY(rig.context->store.saveNodeToXMLFile(files::contactEventsSync.in(rig.scope()),
                                                     {{"Company", "ridgeline"}, {"EventType", "email"}}));
        // Counts the failures that the queue announces, since the favourites are brought back on
        // that signal.
        const QSignalSpy faults(&rig.sync().contactEvents, &BatchQueue::failed);
        rig.office.misbehave("InsertMobileEventsList", Mishap::Hold);
        rig.sync().executeContactEventsPending();
        rig.settle();

        rig.context->session.signIn({{"UserID", userNow}}, "ridgeline");
        rig.sync().reset();
        // Breaks the held batch after the change of user, so the fault arrives in the new session.
        rig.office.setOffline(true);
        rig.settle();
        rig.office.setOffline(false);
        QTEST(int(faults.size()), "faults");
    }

    void aPunchCommitLeavesOutWhatTheOfficeDoesNotKnow()
    {
        Rig rig;
        // Refused straight away: the list holds no item 5001 yet.
        QVERIFY(!rig.sync().commits.punchListmultipleCommit(rig.scope(), {"5001"}));
        rig.add(kinds::punchItems);
        QVERIFY(rig.context->store.saveNodeToXMLFile(files::punchList.in(rig.scope()),
                                                     {{"WorkorderPunchID", "5001"}, {"Status", "Draft"}}));
        const auto statuses = [&] {
            // The item from the queue was added first and stands at 0; 5001 stands at 1.
            return rig.rows(files::punchList)[0]["Status"] + ' ' + rig.rows(files::punchList)[1]["Status"];
        };

        // The lower-case text doesn't count as a confirmation. "Updated", with a capital, is what
        // the next test has confirmed.
        rig.office.replyWithText("UpdatePunchlisttoCommi", "updated");
        QVERIFY(rig.sync().commits.punchListmultipleCommit(rig.scope(), {"LID1", "5001"}));
        // 5001 is marked before the office has answered. LID1 is left as it was, for the office
        // has no item by that id.
        QCOMPARE(statuses(), "Draft Committed");
        rig.settle();
        QCOMPARE(rig.office.lastCall("UpdatePunchlisttoCommi").last(), "5001");
        // Without a confirmation the mark is taken back.
        QCOMPARE(statuses(), "Draft Draft");
        QCOMPARE(rig.messages, {"Error updating..."});

        // Nor does a commit count that the application was killed in.
        QVERIFY(rig.sync().commits.punchListmultipleCommit(rig.scope(), {"5001"}));
        // No settling before the restart, so the reply never arrives and the mark is still on the
        // disk. Taking back what is unconfirmed restores it.
        rig.restart();
        rig.sync().commits.takeBackUnconfirmed(rig.scope());
        QCOMPARE(statuses(), "Draft Draft");

        // What was left out did not go through, even when the rest did.
        rig.office.behave();
        rig.messages.clear();
        QVERIFY(rig.sync().commits.punchListmultipleCommit(rig.scope(), {"LID1", "5001"}));
        rig.settle();
        QCOMPARE(rig.office.lastCall("UpdatePunchlisttoCommi").last(), "5001");
        QCOMPARE(rig.rows(files::punchList)[1]["Status"], "Committed");
        QCOMPARE(rig.messages.value(0), "Error updating..."); // The queue's own toast may follow.
    }

    // Nor does a commit's: its rows are marked in the folder of the user who committed them.
    void aCommitForAnotherUserShowsNothing_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("status");
        QTest::newRow("confirmed") << "Updated"
                                   << "Committed";
        QTest::newRow("refused") << "No"
                                 << "Draft";
    }

    void aCommitForAnotherUserShowsNothing()
    {
        QFETCH(QString, reply);
        Rig rig;
        QVERIFY(rig.context->store.saveNodeToXMLFile(files::punchList.in(rig.scope()),
                                                     {{"WorkorderPunchID", "5001"}, {"Status", "Draft"}}));
        const Scope dana = rig.scope();
        int refusals = 0;
        connect(&rig.sync().commits, &Commits::refused, this, [&] { ++refusals; });
        rig.office.replyWithText("UpdatePunchlisttoCommi", reply);
        rig.office.misbehave("UpdatePunchlisttoCommi", Mishap::Hold);
        // The mark is written here, in the folder of the scope passed in, and the reply has to
        // find it there after the user has changed.
        QVERIFY(rig.sync().commits.punchListmultipleCommit(dana, {"5001"}));
        rig.settle();

        rig.context->session.signIn({{"UserID", "102"}}, "ridgeline");
        rig.sync().reset();
        rig.office.release("UpdatePunchlisttoCommi");
        rig.settle();
        QCOMPARE(rig.messages, QStringList());
        // The signal is counted besides the messages, as a refusal could also reach the screen
        // that way. Even so, the status must still be put right in the first user's folder.
        QCOMPARE(refusals, 0);
        QTEST(rig.context->store.readXMLFileToACollection(files::punchList.in(dana)).value(0)["Status"], "status");
    }

    void anAddOutlivesTheLossOfItsEntry()
    {
        Rig rig;
        rig.add(kinds::census);
        // Cuts the queue file off after 70 bytes, so it can no longer be read as a whole. The line
        // is still in the census file with its local id, and the run must send it from there.
        QVERIFY(QFile::resize(rig.context->store.absolutePath(kinds::census.queue.in(rig.scope())), 70));
        rig.run(kinds::census);
        QCOMPARE(rig.office.calls("saveCensus").size(), 1);

        // The damaged queue file was put in a folder beside the work orders' own, so deleting the
        // work order's folder leaves it in place.
        QVERIFY(rig.context->store.deleteFolder(rig.scope().workorderFolder()));
        QCOMPARE(QDir(rig.context->store.absolutePath(rig.scope().DataSourcePath() / "setAside"))
                     .entryList(QDir::Files)
                     .size(),
                 1);
    }
};

QTEST_GUILESS_MAIN(RecordQueueTest)
#include "RecordQueueTest.moc"
