/*
 * Checks the XML store: that a Change reaches its files whole or not at all, that an id made on
 * the device is replaced wherever it stands, and how damaged files and unfit folder names are
 * handled. Each test builds a Fixture, whose store works in a temporary folder with a disk and a
 * clock that the test controls. Rows go in through a Change or straight through the store and are
 * read back from the files. After a restart a second store works on the same folder, so only what
 * reached the disk counts.
 */
#include "store/PendingQueues.h"
#include "store/SyncHistory.h"
#include "support/TestClock.h"
#include "support/TestPlatform.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>

namespace {

const Scope scope{"ridgeline", "101", "2400117"};
const RecordKind &punch = kinds::punchItems;

// The store is built from the folder, the disk and the clock, so it is declared after them and
// destroyed before them.
struct Fixture
{
    TestClock clock;
    TestDisk disk;
    QTemporaryDir folder;
    std::optional<LocalXMLOperations> store{std::in_place, folder.path(), disk, clock};

    // Plays a new start of the app: -1 lifts the limit on disk operations, then emplace destroys
    // the old store and opens a new one on the same folder.
    void restart()
    {
        disk.operationsLeft = -1;
        store.emplace(folder.path(), disk, clock);
    }

    QStringList column(const DataFile &file, const char *field)
    {
        QStringList values;
        for (const Row &row : store->readXMLFileToACollection(file.in(scope)))
            values.append(row[field]);
        return values;
    }

    // The ids in the data file and in both queues.
    QStringList ids()
    {
        // After one addItem this has four elements: one data row, two queue entries and one
        // picture entry. The 4 in the comparisons below comes from here.
        return column(punch.data, punch.rowId) + column(punch.queue, punch.entryId)
               + column(punch.pictureQueue, punch.entryId);
    }

    Status addItem(const QString &id)
    {
        Change change(*store);
        change.append(punch.data.in(scope), {{punch.rowId, id}});
        punchList_AddPending(change, scope, id, QueueEvent::added());
        punchList_AddPending(change, scope, id, QueueEvent::edited("|PunchRemarks"));
        punchList_AddPending(change, scope, id, QueuedPicture{"before", "a.jpg"});
        return change.commit();
    }

    Status rename(const QString &oldId, const QString &newId)
    {
        Change change(*store);
        punchList_RenameID(change, scope, oldId, newId);
        return change.commit();
    }

    // Writes behind the store's back. A failed QVERIFY leaves only this helper; the test is marked
    // as failed but runs on.
    void overwrite(const DataFile &file, const QByteArray &bytes)
    {
        QFile target(store->absolutePath(file.in(scope)));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write(bytes);
    }
};

} // namespace

class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    // Cuts the disk off after 0, 1, up to 11 operations of the rename. After the restart all four
    // ids must be 77 if the commit reported success and LID1 if it did not, so a mixture fails,
    // and so does a report that disagrees with the files.
    void aChangeIsWholeOrAbsentAfterAKillAtAnyPoint()
    {
        QSet<QStringList> outcomes;
        for (int operations = 0; operations < 12; ++operations) {
            Fixture f;
            QVERIFY(f.addItem("LID1"));
            f.disk.operationsLeft = operations;
            const bool confirmed = bool(f.rename("LID1", "77"));
            f.restart();
            QCOMPARE(f.ids(), QStringList(4, confirmed ? "77" : "LID1"));
            outcomes.insert(f.ids());
        }
        // Both outcomes have to occur, which shows that the twelve cuts reach from a rename that
        // is lost to one that is complete.
        QCOMPARE(outcomes.size(), 2);
    }

    void aFailedWriteLeavesTheOldFiles()
    {
        Fixture f;
        QVERIFY(f.addItem("LID1"));
        f.disk.full = true;
        QCOMPARE(f.addItem("LID2").reason(), "No space left on device");
        QVERIFY(!f.rename("LID1", "77"));
        QCOMPARE(f.ids(), QStringList(4, "LID1"));
        // The rename must not be remembered either, or later lookups of LID1 would go to an id
        // that no file holds.
        QCOMPARE(f.store->currentId(punch.data.in(scope), "LID1"), "LID1");
        QVERIFY(QDir(f.folder.filePath("journal")).isEmpty());
    }

    void aRenameIsRememberedAndWritesNoMissingFile()
    {
        Fixture f;
        QVERIFY(f.rename("LID1", "77"));
        // No file holds LID1, so the rename succeeds without creating the workorder's folder.
        QVERIFY(!f.store->exists(scope.workorderFolder()));

        QVERIFY(f.addItem("LID2"));
        // The data file now has a row for LID2 and one for 78. The rename has to leave a single
        // row, so ids() gives four elements and not five.
        QVERIFY(f.store->saveNodeToXMLFile(punch.data.in(scope), {{punch.rowId, "78"}}));
        QVERIFY(f.rename("LID2", "78"));
        QCOMPARE(f.ids(), QStringList(4, "78"));
        // The picture is still found under the old id, because the rename is remembered.
        QCOMPARE(getPendingImageName(*f.store, scope, "LID2", "before"), "a.jpg");
        QCOMPARE(getPendingImageName(*f.store, scope, "78", "after"), "");
    }

    // Both entries carry the id WORK, yet only the first becomes 77. This differs from
    // punchList_RenameID, which renames every queue entry of its item.
    void anObservationRenameTakesOnlyTheEntrySent()
    {
        Fixture f;
        const RecordKind &observations = kinds::observations;
        Change change(*f.store);
        obs_AddPending(change, scope, "WORK", QueueEvent::added(), "03/10/2027");
        obs_AddPending(change, scope, "WORK", QueueEvent::edited("|ContentDesc"), "03/10/2027");
        QVERIFY(change.commit());

        Change rename(*f.store);
        obs_RenameID(rename, scope, "WORK", "77");
        QVERIFY(rename.commit());
        QCOMPARE(f.column(observations.queue, observations.entryId), QStringList({"77", "WORK"}));
    }

    void aDamagedFileIsSetAsideAndItsRowsKept()
    {
        Fixture f;
        QSignalSpy problems(&*f.store, &LocalXMLOperations::problem);
        QVERIFY(f.addItem("LID1"));
        const QByteArray torn = "<root><rs><WorkorderPunchID>5</WorkorderPunchID></rs><rs><Workord";
        f.overwrite(punch.data, torn);
        // The complete row before the break is recovered, and the bytes as they were found go into
        // a numbered copy.
        QCOMPARE(f.column(punch.data, punch.rowId), {"5"});
        QCOMPARE(f.store->imageByte(punch.data.in(scope).withSuffix(".damaged-1")), torn);

        // Also when it is about to be overwritten unread.
        f.overwrite(punch.data, "x");
        QVERIFY(f.store->saveACollectionToXMLFile({}, punch.data.in(scope)));
        QCOMPARE(f.store->imageByte(punch.data.in(scope).withSuffix(".damaged-2")), "x");
        QCOMPARE(problems.size(), 2);

        // addItem put entries into both queues, so both have to be emptied before nothing counts
        // as unsent.
        QVERIFY(f.store->saveACollectionToXMLFile({}, punch.queue.in(scope)));
        QVERIFY(f.store->saveACollectionToXMLFile({}, punch.pictureQueue.in(scope)));
        QVERIFY(!checkunsyncfiles(*f.store, scope));
        // A queue file of zero bytes is not an empty list. Nobody can tell what it held, so it
        // counts as unsent work.
        f.overwrite(punch.queue, "");
        QVERIFY(checkunsyncfiles(*f.store, scope));
    }

    void aLocalKeyIsNeverOneInUse()
    {
        Fixture f;
        // 2027 + March as 2 + Wednesday as 3 + 9 + 30
        QCOMPARE(f.store->createKeyIdentifier(scope.workorderFolder()), "2071");
        // The clock stands still and gives the same sum again, so the key moves on by one.
        QCOMPARE(f.store->createKeyIdentifier(scope.workorderFolder()), "2072");
        QVERIFY(f.addItem("LID2071"));
        QVERIFY(f.addItem("LID2072"));
        f.restart();
        // 2071 still has a row and 2072 is now only the old id of a rename, yet a newly started
        // store passes over both.
        QVERIFY(f.rename("LID2072", "77"));
        QCOMPARE(f.store->createKeyIdentifier(scope.workorderFolder()), "2073");
    }

    void outsideValuesCannotLeaveTheFolder_data()
    {
        // The id serves as a folder name. Some of these name no folder, some step up or down a
        // level, and some equal a name that the store uses itself, such as expenses.xml.
        QTest::addColumn<QString>("id");
        for (const char *id : {"", ".", "..", "../102", "a/b", "a\\b", "expensesImg", "expenses.xml", "101"})
            QTest::addRow("'%s'", id) << id;
    }

    void outsideValuesCannotLeaveTheFolder()
    {
        QFETCH(QString, id);
        Fixture f;
        QVERIFY(f.store->saveNodeToXMLFile(files::expenses.in(scope), {{"A", "1"}}));
        QVERIFY(!f.store->saveNodeToXMLFile(files::punchList.in(scope.forWorkorder(id)), {{"A", "1"}}));
        QVERIFY(!f.store->deleteFolder(scope.forWorkorder(id).workorderFolder()));

        // Files at any depth are listed: a write in the wrong place would add one, and too wide a
        // deletion would remove the only one.
        QStringList left;
        for (QDirIterator file(f.folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            left.append(QDir(f.folder.path()).relativeFilePath(file.next()));
        QCOMPARE(left, {"TarnwellDB/ridgeline/101/expenses.xml"});
    }

    // The two B rows are neighbours because a loop that steps on after each removal would miss the
    // second.
    void removalTakesAdjacentRowsToo()
    {
        Fixture f;
        QVERIFY(f.store->saveACollectionToXMLFile({{{"ID", "A"}}, {{"ID", "B"}}, {{"ID", "B"}}, {{"ID", "D"}}},
                                                  files::favorites.in(scope)));
        QVERIFY(f.store->deleteNodeFromXMLFile(files::favorites.in(scope), {{"ID", "B"}}, "ID"));
        QCOMPARE(f.column(files::favorites, "ID"), QStringList({"A", "D"}));
    }

    void entriesAndMarkersHaveTheirLayouts()
    {
        Fixture f;
        Change change(*f.store);
        progress_ImgPending(change, scope, "LID1", QueueEvent::edited("XXXXXX"));
        progress_ImgPending(change, scope, "LID1", QueuedPicture{"added", "a.jpg"}, "03/10/2027");
        weather_AddPending(change, scope, "LID2", QueueEvent::edited(""));
        weather_AddPending(change, scope, "LID3", QueueEvent{"added", "|WeatherConditionID"});
        SyncHistory::setValue(change, scope.workorderFolder(), "weather", "1");
        SyncHistory::setValue(change, scope.workorderFolder(), "census", "1");
        QVERIFY(change.commit());

        // The file names are spelled out here, so that a changed name on disk fails as well as a
        // changed layout.
        const auto rows = [&](const char *name) {
            return f.store->readXMLFileToACollection(scope.workorderFolder() / name);
        };
        QCOMPARE(
            rows("censusListPending.xml"),
            Rows({{{"LocalImgId", "LID1"}, {"EventType", "edited"}, {"FileName", ""}, {"ChangedFields", "XXXXXX"}}}));
        QCOMPARE(rows("censusImgListPending.xml"), Rows({{{"LocalImgId", "LID1"},
                                                          {"ImageInstance", "added"},
                                                          {"FileName", "a.jpg"},
                                                          {"UserID", "101"},
                                                          {"Date", "03/10/2027"}}}));
        // Weather entries have no place for changed fields: the |WeatherConditionID given with
        // LID3 is not written.
        QCOMPARE(rows("weatherPending.xml"), Rows({Row{{"LocalweatherId", "LID2"}, {"EventType", "edited"}},
                                                   Row{{"LocalweatherId", "LID3"}, {"EventType", "added"}}}));
        // Both markers end up in one row, not in a row each.
        QCOMPARE(rows("synchistory.xml"), Rows({Row{{"weather", "1"}, {"census", "1"}}}));
    }
};

QTEST_GUILESS_MAIN(StoreTest)
#include "StoreTest.moc"
