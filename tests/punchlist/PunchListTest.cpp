/*
 * Drives the punch list screens of a simulated device against a simulated office and checks both
 * ends: what the screen shows, and which calls, rows and pictures reached the office. A test
 * builds its Office first and then a Device on it, so it starts from fresh data and has to prepare
 * mishaps before the tap that meets them. The helpers in the anonymous namespace bundle the taps
 * that many tests share and do no checking themselves. Screen elements are addressed by object
 * name or by visible caption, so a renamed caption breaks tests just as a renamed object does.
 */
#include "support/Device.h"
#include "support/SamplePictures.h"
#include "views/common/Formats.h"

namespace {

// Ends on the stage cards of the default work order. Tests also call it again after goOnline() to
// come back to the cards from wherever they were.
void openPunchList(Device &device)
{
    device.openWorkorder();
    device.tap("imgPunchList");
}

// The name in line serves twice: it is the caption to tap and, with "txt" before it, the input
// field, so "Description" types into "txtDescription". The text is confirmed at the end; a test of
// unconfirmed text has to do its own taps and finish with "cancel".
void write(Device &device, const QString &line, const QString &text)
{
    device.tap(line);
    device.type("txt" + line, text);
    device.tap("btncontinue");
}

// The picture must be in place before the gallery is tapped, as the gallery hands over what the
// hardware holds at that moment. Here "btnUpload" opens the panel of the before side and
// "Attachment (After)" that of the after side.
void attach(Device &device, const QString &line, const QByteArray &picture)
{
    device.hardware.media.picture = picture;
    device.tap(line);
    device.tap("btnGallery");
}

// Fills the two required fields and leaves the form open and unsaved, so that the caller can add
// to it or spoil the save. It needs a screen that shows the punch bar and a work order with the
// location "Level 2".
void fillNewItem(Device &device, const QString &description)
{
    device.tap("grppunchlist");
    device.tap("Location");
    device.tap("Level 2");
    write(device, "Description", description);
}

// Accepts the date the panel opens on, without turning a wheel. What ends up in the line therefore
// tells which date the panel started from.
void selectDate(Device &device, const QString &line)
{
    device.tap(line);
    device.tap("select");
}

// Returns all matches and not just the first, so that a size of 1 also rules out an item that was
// sent twice.
demo::Table itemsAtOffice(Office &office, const QString &description)
{
    return demo::where(office.company().punchItems, {{"PunchDescription", description}});
}

// Gives the full stored text. Callers that look for an item on the screen shorten it with cut(...,
// 50) first.
QString descriptionOf(Office &office, const QString &id)
{
    return demo::lookUp(office.company().punchItems, {{"WorkorderPunchID", id}})["PunchDescription"];
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. The class has no fields, so nothing is carried from
// one test to the next through it.
class PunchListTest : public QObject
{
    Q_OBJECT

private slots:
    // Creation, edit and picture all wait on the device together, and the edit is made to an item
    // the office has not heard of yet. Afterwards the office must hold one item with the later
    // text.
    void anItemMadeOfflineArrivesOnceWithItsEditAndPicture()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        device.goOffline();

        fillNewItem(device, "Cracked tile");
        attach(device, "btnUpload", samplePicture({1500, 2000}, 6));
        // With a picture chosen, the add form takes no second one for this side.
        QVERIFY(!device.isEnabled("btnUpload"));
        device.tap("btnSavePunchList");
        device.tap("Just Created");
        device.tap("Cracked tile");
        QVERIFY(device.showsPicture("beforePicture"));
        QVERIFY(device.sees("This image has not been uploaded. please connect to the internet and try again"));
        device.tap("EditPunch");
        write(device, "Description", "Two cracked tiles");
        device.tap("chkConfidential");
        device.tap("btnSavePunchList");

        // The restart comes while the device is still offline, so whatever is sent later can only
        // come from what was written to storage.
        device.restart();
        device.goOnline();
        device.openWorkorder();

        // None under the old text and one under the new: the edit reached the item itself and did
        // not become a second one.
        QCOMPARE(itemsAtOffice(office, "Cracked tile").size(), 0);
        const demo::Table arrived = itemsAtOffice(office, "Two cracked tiles");
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived[0]["IsConfidential"], "yes");
        // The last argument of the update call names the changed fields, each with a bar in front.
        // A field that was not touched must not appear in it.
        QCOMPARE(office.lastCall("updatePunchList_v3").last(), "|PunchDescription|IsConfidential");
        QCOMPARE(office.uploads().size(), 1);
        const QImage uploaded = QImage::fromData(office.uploads()[0].picture);
        // The size alone cannot show which way up the content is, so isUpright() checks that
        // separately.
        QCOMPARE(uploaded.size(), QSize(920, 1280));
        QVERIFY(isUpright(uploaded));

        device.tap("imgPunchList");
        device.tap("Just Created");
        device.tap("Two cracked tiles");
        QVERIFY(device.showsPicture("beforePicture"));
        // Exactly one request, under the file name the upload was given: the picture now shown was
        // fetched from the office.
        QCOMPARE(office.requests("attachment"), {"/Uploads/PunchList/" + office.uploads()[0].fileName.toUtf8()});
    }

    // Follows one item through the stages. The commit moves it to Pending, a saved completed date
    // to Completed, and a saved approval to Approved; along the way the test checks which lines
    // each stage still lets the user change.
    void anItemGoesFromJustCreatedToApproved()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        fillNewItem(device, "Loose rail");
        device.tap("btnSavePunchList");
        // The id is read at the office before the commit, so that the commit call can be compared
        // with it. value(0) yields an empty record when nothing matches, where an index would be
        // out of range.
        const QString id = itemsAtOffice(office, "Loose rail").value(0)["WorkorderPunchID"];

        device.tap("Just Created");
        // The commit button appears only once a row is ticked.
        QVERIFY(!device.sees("btnCommit"));
        device.tapNear("Loose rail", "chckPunchID");
        device.tap("btnCommit");
        QCOMPARE(office.lastCall("UpdatePunchlisttoCommi"), QStringList({"ridgeline", "2400117", id}));
        QVERIFY(!device.sees("Loose rail"));

        device.back();
        device.tap("Pending");
        QCOMPARE(device.text("lblWorkFlow"), "pending");
        device.tapNear("Loose rail", "btnEdit");
        // After the commit the location is fixed, while completion date, remarks and pictures can
        // still be entered.
        QVERIFY(!device.isEnabled("Location"));
        QVERIFY(!device.sees("thirdsection"));
        selectDate(device, "Completed Date");
        QCOMPARE(device.value("Completed Date"), "Wednesday 03/10/2027");
        // "None" is also what an empty picture line displays. As a remark it is ordinary text and
        // has to be stored like any other.
        write(device, "Remarks", "None");
        attach(device, "btnUpload", samplePicture({800, 600}, 1, Qt::darkRed));
        attach(device, "Attachment (After)", samplePicture({800, 600}, 1, Qt::darkGreen));
        device.tap("btnSavePunchList");
        // The update names the pictures only by their status fields. The uploads themselves are
        // counted after the tap on loadpunchlistimg.
        QCOMPARE(office.lastCall("updatePunchList_v3").last(),
                 "|PunchCompletedDate|PunchRemarks|BeforeImageStatus|AfterImageStatus");

        // Taken in the same second, and still two files.
        device.tap("loadpunchlistimg");
        QCOMPARE(office.uploads().size(), 2);
        QVERIFY(office.uploads()[0].fileName != office.uploads()[1].fileName);
        // Red was attached to the before side and green to the after side, so the colour proves
        // that the upload marked "a" carries the right picture and the two were not swapped.
        QCOMPARE(office.uploads()[1].status[1], "a");
        QVERIFY(wallColour(QImage::fromData(office.uploads()[1].picture)).green() > 100);

        device.back();
        device.tap("Completed");
        device.tapNear("Loose rail", "btnEdit");
        // A date panel opens on the item's stored date, also after another date was selected in this visit.
        device.tap("Completed Date");
        device.tapNear("dayWheel", "12");
        device.tap("select");
        QCOMPARE(device.value("Completed Date"), "Friday 03/12/2027");
        selectDate(device, "Completed Date");
        QCOMPARE(device.value("Completed Date"), "Wednesday 03/10/2027");
        selectDate(device, "Approved Date");
        device.tap("Approved By");
        device.tap("Marlow Architects");
        device.tap("btnSavePunchList");
        QCOMPARE(office.lastCall("updatePunchList_v3").last(), "|PunchApprovedDate|PunchApprovedBy");
        // The approval call did not name the remarks, so the text saved one stage earlier has to
        // be intact.
        QCOMPARE(itemsAtOffice(office, "Loose rail").value(0)["PunchRemarks"], "None");

        device.back();
        device.tap("Approved");
        device.tapNear("Loose rail", "btnEdit");
        // Approval locks the completed date as well, yet the remarks stay open, as the next lines
        // show.
        QVERIFY(!device.isEnabled("Completed Date"));
        // Confirming an empty text over a stored one is a change: it is named in the call and
        // clears the field at the office.
        write(device, "Remarks", "");
        device.tap("btnSavePunchList");
        QCOMPARE(office.lastCall("updatePunchList_v3").last(), "|PunchRemarks");
        QCOMPARE(itemsAtOffice(office, "Loose rail").value(0)["PunchRemarks"], "");
    }

    // While one work order's new item waits for its guard, another's waits on the device with it: shown in its list,
    // claimed by no toast, and sent once the guard has passed.
    void anItemThatWaitsForItsGuardHoldsTheItemsOfAnotherWorkorder()
    {
        Office office;
        Device device(office);
        // Set before the save, so that the very first attempt to add the item gets the bad reply
        // and leaves it waiting.
        office.misbehave("savePunchList_v3", Mishap::ReplyZero);
        openPunchList(device);
        fillNewItem(device, "Cracked tile");
        device.tap("btnSavePunchList");

        device.openWorkorder("2400152");
        device.tap("imgPunchList");
        // Filled in by hand, as fillNewItem() picks "Level 2" and this work order's item goes to
        // "Basement".
        device.tap("grppunchlist");
        device.tap("Location");
        device.tap("Basement");
        write(device, "Description", "Loose rail");
        device.tap("btnSavePunchList");
        device.back();
        device.tap("imgPunchList");
        device.tap("Just Created");
        QVERIFY(device.sees("Loose rail"));
        QVERIFY(!device.takeToasts().contains("PunchList info updated"));
        QVERIFY(itemsAtOffice(office, "Loose rail").isEmpty());
        QCOMPARE(device.rows(kinds::punchItems.queue).size(), 1);

        // The test moves the clock past the guard instead of waiting for it. One toast is expected
        // by then, for the item of this work order; the other item is looked for after its own
        // work order has been opened.
        office.clock.advance(6min);
        device.back();
        device.back();
        QCOMPARE(itemsAtOffice(office, "Loose rail").size(), 1);
        QCOMPARE(device.takeToasts().count("PunchList info updated"), 1);
        device.openWorkorder();
        QCOMPARE(itemsAtOffice(office, "Cracked tile").size(), 1);
    }

    void theAddFormChecksAndRemembers()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        device.tap("grppunchlist");
        device.tap("btnSavePunchList");
        device.tap("Location");
        device.tap("Level 2");
        device.tap("Description");
        device.type("txtDescription", "Not confirmed");
        device.tap("cancel");
        device.tap("btnSavePunchList");
        // The check stops at the first missing field: the first save lacks both but names only the
        // location, and the second, with a location chosen, names the description. The typed text
        // was cancelled and so counts as missing.
        QCOMPARE(device.takeToasts(), QStringList({"Location is required", "Description is required"}));

        // Neither a missing camera nor unreadable picture data closes the panel for good or fills
        // the line: after the camera is refused the gallery can still be tapped, and the
        // attachment still reads "None" at the end.
        device.hardware.media.hasCamera = false;
        device.tap("btnUpload");
        device.tap("btnCamera");
        device.hardware.media.picture = "no picture";
        device.tap("btnGallery");
        QCOMPARE(device.takeToasts(), QStringList({"Camera is not supported.", "Media Error"}));
        QCOMPARE(device.value("Attachment (Before)"), "None");

        write(device, "Description", "Gap");
        device.tap("Responsible");
        device.tap("Keystone Tile");
        // With no date remembered, the date panel opens on the date its spinner was left on.
        device.tap("Required Date");
        device.tapNear("dayWheel", "12");
        device.tap("cancel");
        selectDate(device, "Required Date");
        QCOMPARE(device.value("Required Date"), "Friday 3/12/27");
        device.tap("Required Date");
        device.tapNear("dayWheel", "11");
        device.tap("select");
        device.tap("btnSavePunchList");
        const QStringList sent = office.lastCall("savePunchList_v3");
        // mid(3) skips the leading arguments and starts at the description. Location and
        // responsible party travel as numbers, not as the names on the form, and the date is
        // written out in full: the line shows "Thursday 3/11/27" and the call carries
        // "03/11/2027".
        QCOMPARE(sent.mid(3), QStringList({"Gap", "101", "504", "03/11/2027", "no", "0"}));

        device.tap("grppunchlist");
        QCOMPARE(device.value("Location"), "Level 2");
        QCOMPARE(device.value("Responsible"), "Keystone Tile");
        QCOMPARE(device.value("Required Date"), "Thursday 3/11/27");
        // The first back leaves the form and the second leaves the punch list. The choices are
        // remembered between two items of one visit and forgotten once the punch list is left.
        device.back();
        device.back();
        device.tap("imgPunchList");
        device.tap("grppunchlist");
        QCOMPARE(device.value("Location"), "Select one...");
    }

    // The description and the remarks are taken as typed: blanks are a text, and a text confirmed unchanged is no
    // change.
    void textsAreTakenAsTyped()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        device.tap("Just Created");
        device.tapNear("Door closer slams; adjust the sweep speed", "btnEdit");
        device.tap("Description");
        device.tap("btncontinue");
        device.tap("btnSavePunchList");
        // A save without changes still makes the call, with an empty list of changed fields.
        QCOMPARE(office.lastCall("updatePunchList_v3").last(), "");

        device.back();
        device.tap("Pending");
        device.tapNear("Drywall gouged beside the reception desk", "btnEdit");
        write(device, "Remarks", "  ");
        // The line tells only that there is a text, not what it is, so two blanks read "Updated"
        // like any other remark.
        QCOMPARE(device.value("Remarks"), "Updated");
        device.tap("btnSavePunchList");
        QCOMPARE(office.lastCall("updatePunchList_v3").last(), "|PunchRemarks");

        device.back();
        // Counted beforehand, because the check is that this save adds exactly one call. Three
        // blanks must pass the check for a required description.
        const qsizetype added = office.calls("savePunchList_v3").size();
        fillNewItem(device, "   ");
        QCOMPARE(device.value("Description"), "Updated");
        device.tap("btnSavePunchList");
        QVERIFY(!device.takeToasts().contains("Description is required"));
        QCOMPARE(office.calls("savePunchList_v3").size(), added + 1);
    }

    // The item view shows the location, the responsible party and the author as stored, empty ones too.
    void anItemShowsItsEmptyFieldsEmpty()
    {
        Office office;
        // The fields are emptied at the office before the device exists, so the device receives
        // them empty with its first download.
        demo::Record *item = demo::find(office.company().punchItems, {{"WorkorderPunchID", "5005"}});
        QVERIFY(item);
        for (const char *field : {"LocationName", "ResponsibleFull", "Author"})
            item->insert(field, "");
        Device device(office);
        openPunchList(device);
        device.tap("Pending");
        device.tap(cut(descriptionOf(office, "5005"), 50));
        // A tap on the row's text opens the item view, where btnEdit would open the form. The
        // screen is checked first so that the empty values below are known to come from the view.
        QCOMPARE(device.screen(), "PunchListDetails");
        for (const char *caption : {"Location", "Responsible", "Author"})
            QVERIFY2(device.value(caption).isEmpty(), caption);
    }

    // Cancel in a picture panel puts both picture lines back as stored. The item view keeps the upload button.
    void aPicturePanelCancelPutsBothSidesBack()
    {
        // Item 5005 starts without pictures and 5004 with a stored before picture, which gives
        // Cancel two different states to return to.
        Office office;
        Device device(office);
        openPunchList(device);
        device.tap("Pending");
        const QString faucet = cut(descriptionOf(office, "5005"), 50);
        device.tapNear(faucet, "btnEdit");
        attach(device, "btnUpload", samplePicture({800, 600}, 1, Qt::darkRed));
        device.tap("Attachment (After)");
        device.tap("cancel");
        // Cancel was tapped in the panel of the after side, yet the before side loses its new
        // picture too. The save that follows must therefore name AfterImageStatus alone, and only
        // one upload may result.
        QCOMPARE(device.value("Attachment (Before)"), "None");
        attach(device, "Attachment (After)", samplePicture({800, 600}, 1, Qt::darkGreen));
        device.tap("btnSavePunchList");
        QCOMPARE(office.lastCall("updatePunchList_v3").last(), "|AfterImageStatus");

        QVERIFY(device.sees("loadpunchlistimg"));
        device.tap(faucet);
        QCOMPARE(device.screen(), "PunchListDetails");
        QVERIFY(device.sees("loadpunchlistimg"));
        device.tap("loadpunchlistimg");
        QCOMPARE(office.uploads().size(), 1);
        QCOMPARE(office.uploads()[0].status[1], "a");

        // A side with a stored picture reads "Updated" after the Cancel, and keeps the picture taken before it.
        device.back();
        const QString drywall = cut(descriptionOf(office, "5004"), 50);
        device.tapNear(drywall, "btnEdit");
        attach(device, "btnUpload", samplePicture({800, 600}, 1, Qt::darkRed));
        device.tap("btnUpload");
        device.tap("cancel");
        QCOMPARE(device.value("Attachment (Before)"), "Updated");
        device.tap("btnSavePunchList");
        device.tap("loadpunchlistimg");
        QCOMPARE(office.uploads().size(), 2);
        // Index 1 is the before picture of 5004, as the after picture of 5005 was uploaded first.
        // The red wall shows that the picture taken ahead of the Cancel is the one that was sent.
        QCOMPARE(office.uploads()[1].fileName, "wall-5004-before.jpg");
        QVERIFY(wallColour(QImage::fromData(office.uploads()[1].picture)).red() > 100);
    }

    void aSaveThatCannotBeWrittenKeepsTheForm()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        fillNewItem(device, "Scuffed door");
        device.hardware.disk.full = true;
        device.tap("btnSavePunchList");
        // The failed save says why and stays on the form. The second tap then succeeds without any
        // field being filled in again, and the single item at the office shows that the first
        // attempt left nothing behind to be sent.
        QCOMPARE(device.takeToasts(), {"Could not save on this device: No space left on device"});
        QCOMPARE(device.screen(), "AddPunchList");

        device.hardware.disk.full = false;
        device.tap("btnSavePunchList");
        QCOMPARE(itemsAtOffice(office, "Scuffed door").size(), 1);
    }

    void anEditFindsItsItemAfterARename()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        // The reply is held until the list has been opened, so that the list is built while the
        // item still has its local id. Releasing it earlier would give the row the office's id and
        // miss the case.
        office.misbehave("savePunchList_v3", Mishap::Hold);
        fillNewItem(device, "Leak");
        device.tap("btnSavePunchList");
        device.tap("Just Created");
        office.release("savePunchList_v3");
        device.settle();
        // The row still bears the local id, which no item of the file has any more.
        device.tapNear("Leak", "chckPunchID");
        QVERIFY(!device.sees("btnCommit"));
        device.tapNear("Leak", "btnEdit");
        write(device, "Description", "Leak under the sink");
        device.tap("btnSavePunchList");

        // One add call in total: the edit went to the existing item as an update and was not taken
        // for a new one.
        QCOMPARE(office.calls("savePunchList_v3").size(), 1);
        QCOMPARE(itemsAtOffice(office, "Leak under the sink").size(), 1);
    }

    void aFilterNarrowsCardsAndList()
    {
        Office office;
        // Changed before the device downloads the list. The capitals matter for the check on
        // letter case further down.
        demo::find(office.company().punchItems, {{"WorkorderPunchID", "5003"}})->insert("Status", "CANCELLED");
        Device device(office);
        openPunchList(device);
        QVERIFY(device.findNear("Pending", "(4)"));
        const QDateTime touched = office.clock.now();
        device.tap("lblFilter");
        // The tap may take exactly 250 ms of the test clock, so a change to that delay shows up
        // here.
        QCOMPARE(touched.msecsTo(office.clock.now()), 250);
        device.tap("My Punch Items");
        device.tap("lblFilter");
        // Leaving the location choice with cancel must keep the filter that was in force and not
        // reset it.
        device.tap("Location");
        device.tap("cancel");
        QCOMPARE(device.text("lblFilter"), "My Punch Items");

        device.tap("Pending");
        // The filter chosen on the cards also applies to the list behind them: 5006 passes it and
        // 5004 does not.
        QVERIFY(device.sees(cut(descriptionOf(office, "5006"), 50)));
        QVERIFY(!device.sees(cut(descriptionOf(office, "5004"), 50)));
        device.back();
        device.tap("Cancelled");
        // The stage takes the status in any letter case, the Edit control only as written.
        const QString cancelled = cut(descriptionOf(office, "5008"), 50);
        const QString upperCase = cut(descriptionOf(office, "5003"), 50);
        QVERIFY(device.findNear(cancelled, "btnView") && !device.findNear(cancelled, "btnEdit"));
        QVERIFY(device.findNear(upperCase, "btnEdit"));
        QVERIFY(!device.sees("chckPunchID"));
    }

    // An empty list says nothing: a stage without items, a pick list without rows. Only a punch list that is not on the
    // device says so.
    void anEmptyListShowsNoNote()
    {
        Office office;
        for (const char *id : {"5011", "5012"})
            demo::find(office.company().punchItems, {{"WorkorderPunchID", id}})->insert("PunchApprovedDate", "");
        // Emptied ahead of the download, so the device holds a party list that exists and has no
        // rows, which is not the same as having none.
        office.company().responsibles.clear();
        Device device(office);
        openPunchList(device);
        QVERIFY(device.findNear("Approved", "(0)"));
        device.tap("Approved");
        QCOMPARE(device.text("lblWorkFlow"), "approved");
        QVERIFY(!device.sees("emptyNote"));

        device.back();
        device.tap("grppunchlist");
        device.tap("Responsible");
        QCOMPARE(device.state(), "responsible");
        // With no row to pick, cancel is the only way out of the panel and has to be there.
        QVERIFY(!device.sees("emptyNote") && device.sees("cancel"));
        device.tap("cancel");
        device.back();

        device.tap("Pending");
        device.tapNear(cut(descriptionOf(office, "5006"), 50), "btnView");
        // The file vanishes while the item view is open, so the list behind it finds nothing to
        // read on the way back. That is the one case here in which the note has to appear.
        QVERIFY(QFile::remove(device.context().store.absolutePath(files::punchList.in(device.scope()))));
        device.back();
        QCOMPARE(device.screen(), "PunchListReview");
        QCOMPARE(device.state(), "noRecords");
        QVERIFY(device.sees("emptyNote") && device.sees("The punch list is not on this device"));
    }

    // A form takes its party list from the file, or fetches it when that is missing. A fetch that fails with no copy on
    // the device is said to have failed: an empty panel would read as a work order without responsible parties. A reply
    // without a list is an empty one. Offline with no copy, the add form works without parties, as an item needs none,
    // and the edit form says that it is offline.
    void aFormWithoutItsPartyListSaysItCouldNotBeFetched_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("onDevice");
        QTest::addColumn<QString>("reply"); // "list", "fault" or "nothing"
        QTest::addColumn<bool>("failed");   // Whether the form stays hidden.
        QTest::addColumn<bool>("listed");   // Whether the responsible panel shows the work order's parties.

        QTest::newRow("add, fetched") << true << true << false << "list" << false << true;
        QTest::newRow("add, fetch fails") << true << true << false << "fault" << true << false;
        QTest::newRow("add, reply without a list") << true << true << false << "nothing" << false << false;
        // The fault is set up but must never be met: with the file on the device the office is not
        // asked, so the form opens with its parties.
        QTest::newRow("add, on the device") << true << true << true << "fault" << false << true;
        QTest::newRow("add, offline") << true << false << false << "list" << false << false;
        QTest::newRow("add, offline, on the device") << true << false << true << "list" << false << true;
        QTest::newRow("edit, fetch fails") << false << true << false << "fault" << true << false;
        QTest::newRow("edit, offline") << false << false << false << "list" << true << false;
    }

    void aFormWithoutItsPartyListSaysItCouldNotBeFetched()
    {
        QFETCH(bool, adding);
        QFETCH(bool, online);
        QFETCH(bool, onDevice);
        QFETCH(QString, reply);
        QFETCH(bool, failed);
        QFETCH(bool, listed);
        Office office;
        Device device(office);
        openPunchList(device);
        const StorePath parties = files::punchListResponsible.in(device.scope());
        // Opening the work order has already stored the party file. Rows that start without it
        // have to remove it at this point, after the download and before the form is opened.
        if (!onDevice)
            QVERIFY(QFile::remove(device.context().store.absolutePath(parties)));
        if (reply == "fault")
            office.misbehave("GetResponsibles", Mishap::SoapFault, Office::always);
        if (reply == "nothing")
            office.replyWithNothing("GetResponsibles");
        if (!online)
            device.goOffline();
        // Calls and toasts from opening the work order are set aside here, so that the checks
        // below see only what the form itself causes.
        const qsizetype asked = office.calls("GetResponsibles").size();
        device.takeToasts();
        if (adding) {
            device.tap("grppunchlist");
        } else {
            device.tap("Pending");
            device.tap("btnEdit");
        }

        QCOMPARE(device.screen(), adding ? "AddPunchList" : "EditPunchList");
        // The office is asked only when the device is online and lacks the file. For "add, on the
        // device" the count must stay as it was.
        QCOMPARE(office.calls("GetResponsibles").size() > asked, online && !onDevice);
        // The hub's offline notice stands over the whole screen.
        const bool offlineNotice = !adding && !online;
        QCOMPARE(device.hubState() == "offlineErr", offlineNotice);
        // For "edit, offline" the form stays hidden, but the hub's notice gives the reason and
        // loadFailed must not show as well.
        QCOMPARE(device.sees("loadFailed"), failed && !offlineNotice);
        QVERIFY(!device.sees("loading"));
        QCOMPARE(device.sees("btnSavePunchList"), !failed);
        QCOMPARE(device.takeToasts(), QStringList());
        // A reply without a list opens the form but stores no file, so the device still counts as
        // having no copy.
        QCOMPARE(device.context().store.exists(parties), onDevice || (reply == "list" && online));
        // A hidden form has no responsible line to tap, so these rows end here.
        if (failed)
            return;
        device.tap("Responsible");
        QCOMPARE(device.state(), "responsible");
        QCOMPARE(device.sees("Keystone Tile"), listed);
        device.tap("cancel");
        QCOMPARE(device.state(), "normal");
    }

    // Only the stored locations bring the punch bar in; a download leaves it as it was.
    void aDownloadLeavesThePunchBarAsItWas()
    {
        Office office;
        Device device(office);
        device.openWorkorder();
        // Removed between opening the work order and opening the punch list, so that the punch
        // list starts without stored locations.
        QVERIFY(QFile::remove(device.context().store.absolutePath(files::locations.in(device.scope()))));
        device.tap("imgPunchList");
        QVERIFY(device.sees("Just Created"));
        QVERIFY(!device.sees("grppunchlist"));
        device.refresh();
        QVERIFY(device.sees("Just Created"));
        QVERIFY(!device.sees("grppunchlist"));

        // The refresh did store the locations, but the bar shows only after the punch list has
        // been left and opened again. Once there, a further refresh must not take it away.
        device.back();
        device.tap("imgPunchList");
        QVERIFY(device.sees("grppunchlist"));
        device.refresh();
        QVERIFY(device.sees("Just Created"));
        QVERIFY(device.sees("grppunchlist"));
    }

    void aRefreshAlwaysEnds()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        // Three requests fail in three different ways within one refresh. It must still end with
        // the sync button back, and with one toast rather than three.
        office.misbehave("GetLocations", Mishap::Http500);
        office.misbehave("GetPunchList_v3", Mishap::SoapFault);
        office.misbehave("GetResponsibles", Mishap::DropBefore);
        device.takeToasts();
        device.refresh();
        QVERIFY(device.sees("Just Created") && device.sees("btnSync"));
        // One refresh tells once that what shows is the device's copy.
        QCOMPARE(device.takeToasts(), {"The data could not be fetched. This is the copy on this device."});

        // Lists that came but could not be stored tell of the disk alone, once.
        device.hardware.disk.full = true;
        device.refresh();
        QVERIFY(device.sees("Just Created") && device.sees("btnSync"));
        QCOMPARE(device.takeToasts(), {"Could not save on this device: No space left on device"});
        device.hardware.disk.full = false;

        // A reply without a list leaves the stored items.
        office.replyWithNothing("GetPunchList_v3");
        device.refresh();
        QVERIFY(device.findNear("Just Created", "(3)"));
        // Lifts the empty reply set above, so that the next failure is the only one in force.
        office.behave();

        // Without a stored list there is no copy to fall back on, so the same kind of failure now
        // shows loadFailed instead of a toast about the copy.
        QVERIFY(QFile::remove(device.context().store.absolutePath(files::punchList.in(device.scope()))));
        office.misbehave("GetPunchList_v3", Mishap::DropBefore);
        device.refresh();
        QVERIFY(device.sees("loadFailed") && device.sees("btnSync"));

        // An item added meanwhile must not pass for the whole list.
        device.goOffline();
        fillNewItem(device, "Gap");
        device.tap("btnSavePunchList");
        device.goOnline();
        openPunchList(device);
        // The three items of the office and the new one make four. A count of 1 would mean that
        // the item saved offline had been taken for the complete list.
        QVERIFY(device.findNear("Just Created", "(4)"));
    }

    void aRefusedCommitShowsTheDraftAgain()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        device.goOffline();
        device.tap("Just Created");
        const QString description = cut(descriptionOf(office, "5001"), 50);
        device.tapNear(description, "chckPunchID");
        device.takeToasts();
        device.tap("btnCommit");
        // Unlike a save, a commit does not wait for the connection: offline it is refused at once
        // and the row can be ticked again.
        QCOMPARE(device.takeToasts(), {"Error updating..."});
        QVERIFY(device.findNear(description, "chckPunchID"));

        // The right is withdrawn at the office while the device is offline. Once the device is
        // back online, ticking a row must no longer bring the commit button.
        office.company().rights["3"].removeAll("CommitPunchLists");
        office.company().rights["7"].removeAll("CommitPunchLists");
        device.goOnline();
        openPunchList(device);
        device.tap("Just Created");
        device.tapNear(description, "chckPunchID");
        QVERIFY(!device.sees("btnCommit"));
    }

    void aCommitThatFailsAfterItsListWasLeftIsCountedAsADraft_data()
    {
        QTest::addColumn<bool>("panelOpen"); // when the commit fails; the cards wait until it is closed
        QTest::newRow("cards") << false;
        QTest::newRow("cards under the filter panel") << true;
    }

    void aCommitThatFailsAfterItsListWasLeftIsCountedAsADraft()
    {
        QFETCH(bool, panelOpen);
        Office office;
        Device device(office);
        openPunchList(device);
        QVERIFY(device.findNear("Just Created", "(3)"));
        device.tap("Just Created");
        device.tapNear(cut(descriptionOf(office, "5001"), 50), "chckPunchID");
        // Held so that the list can be left while the commit is still under way. The cards then
        // count it as done, 2 instead of 3, until the failure arrives.
        office.misbehave("UpdatePunchlisttoCommi", Mishap::Hold);
        device.tap("btnCommit");
        device.back();
        QVERIFY(device.findNear("Just Created", "(2)"));
        if (panelOpen)
            device.tap("lblFilter");

        device.takeToasts();
        // Taking the office offline makes the held commit fail, and settle() lets the device deal
        // with it. The toast must come even though the list is no longer open, and the draft must
        // be counted again.
        office.setOffline(true);
        device.settle();
        QCOMPARE(device.takeToasts(), {"Error updating..."});
        if (panelOpen)
            device.tap("cancel");
        QVERIFY(device.findNear("Just Created", "(3)"));
    }

    void aPictureThatCannotBeShownSaysWhy()
    {
        Office office;
        Device device(office);
        openPunchList(device);
        device.tap("Just Created");
        // Opens the item, reads the last text shown in place of the picture and goes back, so that
        // each call tries the picture anew under the mishap then in force.
        const auto view = [&] {
            device.tap(cut(descriptionOf(office, "5001"), 50));
            const QStringList shown = device.texts("beforePicture");
            device.back();
            return shown.last();
        };
        // With its pictures gone the office has no file to give. A refusal with 403 must read the
        // same as a missing file.
        office.company().seedPictures.clear();
        QCOMPARE(view(), "The image does not exist.");
        office.misbehave("attachment", Mishap::Http403, Office::always);
        QCOMPARE(view(), "The image does not exist.");
        // Any other failure would read as an item without a picture.
        office.behave();
        for (const Mishap mishap : {Mishap::Http500, Mishap::DropBefore}) {
            office.misbehave("attachment", mishap, Office::always);
            QCOMPARE(view(), "Error retrieving image");
        }
        device.goOffline();
        QCOMPARE(view(), "Please connect to the internet to view image");

        // The phone layout leaves a side without an address empty.
        device.goOnline();
        // The blank makes the login unusable as a host name, so no picture address can be formed.
        // Neither an error nor a picture may show then.
        device.context().session.user.CompanyLogin = "no host";
        device.tap(cut(descriptionOf(office, "5001"), 50));
        QVERIFY(!device.sees("Error retrieving image"));
        QVERIFY(!device.showsPicture("beforePicture"));
    }
};

// Supplies main() with the application object and runs the slots. The .moc file is included after
// it because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(PunchListTest)
#include "PunchListTest.moc"
