/*
 * Checks that a picture queued with a record is uploaded once the office knows the record, and
 * that the record's mark and the queue follow the outcome. A picture is attached to a record,
 * prepared, queued and then sent by a run of the record's kind. Wall colours tell which version of
 * a picture arrived. Tests that hold or break an upload then change the user, replace the picture
 * or run again, to see that the queue entry ends with its own picture's upload.
 */
#include "Rig.h"
#include "support/SamplePictures.h"

namespace {

const RecordKind &punch = kinds::punchItems;

QByteArray picture(QColor wall = Qt::darkRed)
{
    return samplePicture({640, 480}, 1, wall);
}

// The record has to name the picture and carry the pending mark, for a later success or failure is
// written to that mark.
void addItemWithPicture(Rig &rig, const QString &id = "LID1", const QByteArray &bytes = picture())
{
    rig.add(punch, {{"WorkorderPunchID", id}, {"BeforeImageStatus", "pending"}, {"PunchBeforeImage", id + ".jpg"}});
    rig.attach(punch, id, {"before", id + ".jpg"}, bytes);
}

} // namespace

class PictureQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void aPictureFollowsItsRecord_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("upload"); // The type and the status text; ID stands for the service's id.
        QTest::addColumn<QString>("markField");
        QTest::addColumn<QString>("mark");

        // The row's name is also the name of the record kind, which the test looks up from the
        // current tag.
        QTest::newRow("punch") << "after"
                               << "punchlist ridgeline|a|ID|a.jpg"
                               << "AfterImageStatus"
                               << "done";
        QTest::newRow("expense") << "before"
                                 << "expenses ridgeline|b|ID|a.jpg"
                                 << "AttachmentStatus"
                                 << "ready";
        QTest::newRow("photo") << "added"
                               << "progress ridgeline|a|ID|a.jpg|03/10/2027|101|2400117|A&B #1 + 2 3|99|.jpg|No"
                               << "CensusImgStatus"
                               << "";
    }

    void aPictureFollowsItsRecord()
    {
        QFETCH(QString, instance);
        QFETCH(QString, upload);
        QFETCH(QString, markField);
        const RecordKind &kind = kindNamed(QTest::currentDataTag());
        Rig rig;
        // The bar in the description separates the parts of the status text, so the photo's upload
        // is expected to carry "2 3" where the record says "2|3".
        rig.add(kind, {{"FileDescription", "A&B #1 + 2|3"}});
        rig.attach(kind, "LID1", {instance, "a.jpg"}, picture());
        // The same file name is attached twice. One upload must follow, with the second, green
        // picture.
        rig.attach(kind, "LID1", {instance, "a.jpg"}, picture(Qt::darkGreen));
        rig.run(kind);

        const Row record = rig.rows(kind.data).value(0);
        QCOMPARE(rig.office.uploads().size(), 1);
        const demo::Upload sent = rig.office.uploads().first();
        QCOMPARE(sent.type + ' ' + sent.status.join('|'), upload.replace("ID", record[kind.rowId]));
        QVERIFY(wallColour(QImage::fromData(sent.picture)).green() > 100);
        QTEST(record[markField], "mark");
        QVERIFY(rig.rows(kind.pictureQueue).isEmpty());
        // The saver must let go of the picture too, not just the queue.
        QVERIFY(!rig.sync().saver.holds(kind.picture(rig.scope(), "a.jpg")));
        QCOMPARE(rig.messages.last(), "Image uploaded");
    }

    void anUploadAnswered500KeepsItsPicture()
    {
        Rig rig;
        addItemWithPicture(rig);
        rig.office.misbehave("upload", Mishap::Http500, Office::always);
        rig.run(punch);
        // Four requests are the first try and three retries, each with a message of its own.
        QCOMPARE(rig.office.requests("upload").size(), 4);
        QCOMPARE(rig.messages.count("IOERROR"), 4);
        QCOMPARE(rig.rows(punch.data)[0]["BeforeImageStatus"], "pending");
        // If the queue still counted as working, the run below would start nothing.
        QVERIFY(!rig.sync().punchPictures.isWorking());

        rig.office.behave();
        rig.run(punch);
        QCOMPARE(rig.office.uploads().size(), 1);
    }

    // The end of an upload for a user who has signed out since shows the user signed in now nothing.
    void anUploadForAnotherUserShowsNothing_data()
    {
        QTest::addColumn<bool>("answered"); // Otherwise the connection breaks.
        QTest::newRow("uploaded") << true;
        QTest::newRow("failed") << false;
    }

    void anUploadForAnotherUserShowsNothing()
    {
        QFETCH(bool, answered);
        Rig rig;
        addItemWithPicture(rig, "5001");
        rig.office.misbehave("upload", Mishap::Hold);
        rig.run(punch);
        const Scope dana = rig.scope();
        rig.messages.clear();

        rig.context->session.signIn({{"UserID", "102"}}, "ridgeline");
        rig.sync().reset();
        if (answered)
            rig.office.release("upload");
        else
            rig.office.setOffline(true);
        rig.settle();
        rig.office.setOffline(false);
        QCOMPARE(rig.messages, QStringList());
        // The entry in the first user's folder goes when the upload was answered and stays when
        // the connection broke.
        QCOMPARE(rig.context->store.readXMLFileToACollection(punch.pictureQueue.in(dana)).isEmpty(), answered);
    }

    void aPictureReplacedDuringItsUploadIsSentToo()
    {
        Rig rig;
        addItemWithPicture(rig, "5001");
        rig.office.misbehave("upload", Mishap::Hold);
        rig.run(punch);
        rig.attach(punch, "5001", {"before", "5001.jpg"}, picture(Qt::darkGreen));
        rig.run(punch);
        // The second run must not start an upload beside the one that is held.
        QCOMPARE(rig.office.requests("upload").size(), 1);

        rig.office.release("upload");
        rig.settle();
        // The first upload's end must not remove the entry of the green picture, which took the
        // same name meanwhile.
        QCOMPARE(rig.office.uploads().size(), 2);
        QVERIFY(wallColour(QImage::fromData(rig.office.uploads()[1].picture)).green() > 100);
    }

    void aPictureSurvivesAKillDuringItsScaling()
    {
        Rig rig;
        addItemWithPicture(rig);
        rig.restart();
        // The restart came before the scaled file was written, so the run has to make it again
        // from what was kept.
        QVERIFY(!rig.context->store.exists(punch.picture(rig.scope(), "LID1.jpg")));
        rig.run(punch);
        QCOMPARE(QImage::fromData(rig.office.uploads().value(0).picture).size(), QSize(1280, 920));
    }

    void whatCannotBePostedBlocksNothing()
    {
        Rig rig;
        addItemWithPicture(rig, "LID1", "no picture");
        // LID9 has no record, so this picture could never get an id from the office. With the
        // unreadable bytes above it accounts for the two messages, and LID2 still goes through.
        rig.attach(punch, "LID9", {"before", "orphan.jpg"}, picture());
        addItemWithPicture(rig, "LID2");
        rig.run(punch);

        QVERIFY(rig.messages.contains("Media Error"));
        QCOMPARE(rig.messages.filter("could not be uploaded").size(), 2);
        QCOMPARE(rig.rows(punch.data)[0]["BeforeImageStatus"], "");
        QCOMPARE(rig.office.uploads().size(), 1);
        QCOMPARE(rig.office.uploads()[0].fileName, "LID2.jpg");
    }

    void runsForSeveralWorkordersAllGetThrough()
    {
        Rig rig;
        for (const char *workorder : {"2400117", "2400152", "2300981"}) {
            rig.context->session.workorder.WorkorderID = workorder;
            addItemWithPicture(rig);
            // Nothing is settled between the runs, so the later ones come while the first is still
            // at work and must be made up for.
            rig.sync().executePunchListPending(Pictures::AfterRecords);
        }
        rig.settle();
        QCOMPARE(rig.office.uploads().size(), 3);
    }

    void picturesWaitUnlessAskedFor()
    {
        Rig rig;
        addItemWithPicture(rig);
        rig.sync().executePunchListPending(Pictures::IfRecordsAreSent);
        rig.settle();
        // The record itself was still waiting at this run, so its picture stays behind. At the
        // next run the record has been sent, and the picture goes.
        QCOMPARE(rig.office.uploads().size(), 0);
        rig.sync().executePunchListPending(Pictures::IfRecordsAreSent);
        rig.settle();
        QCOMPARE(rig.office.uploads().size(), 1);
    }
};

QTEST_GUILESS_MAIN(PictureQueueTest)
#include "PictureQueueTest.moc"
