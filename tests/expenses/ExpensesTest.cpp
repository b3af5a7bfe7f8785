/*
 * Drives the expense screens of a simulated Device against an Office that plays the back office.
 * Each test makes its own pair, so nothing passes from one test to another. Taps and typed texts
 * go in at the screen, and results are read from the screen, from the device's files and queues,
 * and from the office's calls, uploads and records. A save writes the expense and a queue entry on
 * the device, and the queues then carry it to the office. Many rules depend on how far an expense
 * has come on that way, so misbehave is used to hold or refuse single calls.
 */
#include "support/Device.h"
#include "support/SamplePictures.h"

namespace {

// A failed QCOMPARE leaves only this helper: the test is marked as failed, but its next steps
// still run.
void openExpenses(Device &device)
{
    device.choose("menuExpenses");
    QCOMPARE(device.screen(), "Expenses");
}

// The description has a panel of its own, and the form takes the text only when btncontinue
// confirms it.
void write(Device &device, const QString &text)
{
    device.tap("lblDescription");
    device.type("txtDescription", text);
    device.tap("btncontinue");
}

// Describes an expense by the texts that are tapped on the screen, not by ids. An empty receipt
// means that no picture is added.
struct NewExpense
{
    QString charge; // An authorisation, or with `overhead` an account.
    bool overhead = false;
    QString description;
    QString amount;
    QString paidBy;
    QByteArray receipt;
};

void fill(Device &device, const NewExpense &expense)
{
    // The kind comes first, because it decides whether the charge panel offers authorisations or
    // accounts. A new form starts with authorisations.
    if (expense.overhead)
        device.tap("switchKind");
    device.tap("lblEA");
    device.tap(expense.charge);
    write(device, expense.description);
    device.type("txtAmount", expense.amount);
    device.tap("lblPaid");
    device.tap(expense.paidBy);
    if (!expense.receipt.isEmpty()) {
        // The picture has to be in place before the gallery is opened, since the simulated gallery
        // hands out whatever is there. btnUploadiOSAux is the button of an expense that has no
        // receipt yet.
        device.hardware.media.picture = expense.receipt;
        device.tap("btnUploadiOSAux");
        device.tap("btnGallery");
    }
}

// Being back on the list shows that the form accepted the expense; a refused save stays on
// AddEditExpenses.
void add(Device &device, const NewExpense &expense)
{
    device.tap("grpexpenses");
    fill(device, expense);
    device.tap("btnSaveEA");
    QCOMPARE(device.screen(), "Expenses");
}

// The back office has taken the expense's add in and not answered yet, while the list shows it.
void addOnItsWay(Device &device, Office &office, const NewExpense &expense)
{
    // The expense is saved offline, so it is already in the list and the queue when its call is
    // held. The hold has to be set before the device goes online, because that sends the queue at
    // once.
    device.goOffline();
    add(device, expense);
    office.misbehave("saveExpenses_v2", Mishap::Hold);
    device.goOnline(); // which runs the queues
    QCOMPARE(office.held("saveExpenses_v2"), 1);
    openExpenses(device);
}

demo::Table atOffice(Office &office, const QString &description, const QString &company = "ridgeline")
{
    return demo::where(office.company(company).expenses, {{"ExpenseDescription", description}});
}

// Looks by description, because the id of an expense made on the device changes once the office
// has answered.
Row onDevice(Device &device, const QString &description)
{
    return findRow(device.rows(files::expenses), {{"ExpenseDescription", description}});
}

} // namespace

class ExpensesTest : public QObject
{
    Q_OBJECT

private slots:
    // Follows two expenses through their whole life: made and edited offline, kept over a restart,
    // sent once, and committed together.
    void expensesMadeOfflineArriveOnceWithTheirEditsAndReceipt()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        QVERIFY(device.sees("Saw blades and chalk"));
        device.goOffline();

        add(device, {.charge = "2400117-E02 - Equipment rental",
                     .description = "Generator hire",
                     .amount = "310.00",
                     .paidBy = "Company Card 4417",
                     .receipt = samplePicture({1500, 2000}, 6)});
        add(device, {.charge = "Fuel",
                     .overhead = true,
                     .description = "Diesel for the generator",
                     .amount = "58.20",
                     .paidBy = "Employee"});
        QVERIFY(device.sees("Generator hire") && device.sees("Overhead"));
        // Committing needs the office, so no tick boxes are offered offline.
        QVERIFY(!device.sees("chkCommit"));

        device.tap("Generator hire");
        QCOMPARE(device.value("Expense Authorization"), "2400117-E02");
        QVERIFY(device.showsPicture("thumbimageiOS"));
        // The picture is shown from the device's own copy, with a note that it is still to be
        // sent.
        QVERIFY(device.sees("This image has not been uploaded. please connect to the internet and try again"));
        device.type("txtAmount", "315.00");
        device.tap("btnSaveEA");
        device.tap("Diesel for the generator");
        QCOMPARE(device.value("Category"), "Fuel");
        write(device, "Diesel, two cans");
        device.tap("btnSaveEA");
        // Two adds and two edits wait as separate entries: an edit is not merged into an add that
        // has not been sent.
        QCOMPARE(device.rows(kinds::expenses.queue).size(), 4);
        QCOMPARE(device.rows(kinds::expenses.pictureQueue).size(), 1);

        // The restart comes before the connection, so what is sent can only come from the files.
        device.restart();
        device.goOnline();
        openExpenses(device);

        const demo::Table hire = atOffice(office, "Generator hire");
        QCOMPARE(hire.size(), 1);
        QCOMPARE(hire[0]["ExpenseAmount"], "315.00");
        QCOMPARE(hire[0]["BuyoutID"], "6502");
        QCOMPARE(hire[0]["ExpensePaidBy"], "71");
        // The edit has changed the record that the add created, so nothing is left under the old
        // description.
        QCOMPARE(atOffice(office, "Diesel for the generator").size(), 0);
        const demo::Table diesel = atOffice(office, "Diesel, two cans");
        QCOMPARE(diesel.size(), 1);
        QCOMPARE(diesel[0]["PayCodeID"], "61");
        QCOMPARE(diesel[0]["ExpensePaidBy"], "Employee");
        // One call for each entry. The diesel edit was queued last, and it reports the description
        // alone as changed.
        QCOMPARE(office.calls("saveExpenses_v2").size(), 4);
        QCOMPARE(office.lastCall("saveExpenses_v2").at(9), "XXXXXX|ExpenseDescription");

        QCOMPARE(office.uploads().size(), 1);
        // The receipt was named after the id made on the device. The name stays when the expense
        // gets the office's id, so the row and the upload still agree.
        const QString receipt = office.uploads()[0].fileName;
        QVERIFY(receipt.startsWith("LID") && receipt.endsWith(".jpg"));
        // The sample was picked at 1500 by 2000 and is made smaller before it is sent.
        QCOMPARE(QImage::fromData(office.uploads()[0].picture).size(), QSize(920, 1280));
        const Row hireHere = onDevice(device, "Generator hire");
        QCOMPARE(hireHere["ExpenseUniqueID"], hire[0]["ExpenseUniqueID"]);
        QCOMPARE(hireHere["ExpenseAttachment"], receipt);
        QCOMPARE(hireHere["AttachmentStatus"], "ready");
        QVERIFY(device.rows(kinds::expenses.queue).isEmpty() && device.rows(kinds::expenses.pictureQueue).isEmpty());

        device.tap("Generator hire");
        QVERIFY(device.showsPicture("thumbimageiOS"));
        // Once the receipt is uploaded, the picture comes from the office, and one request is
        // enough.
        QCOMPARE(office.requests("attachment"), {"/Uploads/ExpReimb/" + receipt.toUtf8()});
        device.tap("btnCancel");

        device.tapNear("Generator hire", "chkCommit");
        device.tapNear("Diesel, two cans", "chkCommit");
        device.tap("btnCommit");
        // One call commits all ticked expenses, with their ids joined by commas. The accounting
        // call gets the same ids, but takes the user before the company.
        const QString ids = hire[0]["ExpenseUniqueID"] + ',' + diesel[0]["ExpenseUniqueID"];
        QCOMPARE(office.lastCall("UpdateExpensestoCommi"), QStringList({"ridgeline", "101", ids}));
        QCOMPARE(office.calls("QBO_Expenses_Multiple").size(), 1);
        QCOMPARE(office.lastCall("QBO_Expenses_Multiple"), QStringList({ids, "commit", "101", "ridgeline"}));
        QCOMPARE(atOffice(office, "Generator hire")[0]["ExpenseStatus"], "Committed");
        QCOMPARE(onDevice(device, "Diesel, two cans")["ExpenseStatus"], "Committed");
        // The ticks are used up with the commit, and the button goes with them.
        QVERIFY(!device.sees("btnCommit"));
    }

    void aRefusedCommitLeavesTheDrafts_data()
    {
        QTest::addColumn<Mishap>("refusal");
        QTest::newRow("a fault") << Mishap::SoapFault;
        // Only the reply Updated counts as success, so a call that returns normally with another
        // text has to be treated like a fault.
        QTest::newRow("a reply other than Updated") << Mishap::ReplyZero;
    }

    void aRefusedCommitLeavesTheDrafts()
    {
        QFETCH(Mishap, refusal);
        Office office;
        Device device(office);
        openExpenses(device);
        addOnItsWay(
            device, office,
            {.charge = "Meals", .overhead = true, .description = "Coffee", .amount = "18", .paidBy = "Employee"});
        office.misbehave("UpdateExpensestoCommi", refusal);
        device.tapNear("Coffee", "chkCommit");
        device.tapNear("Saw blades and chalk", "chkCommit");
        // Each tap turns the tick over, so three taps leave it set: the same as one tap, but
        // through both changes.
        device.tapNear("Floor protection", "chkCommit");
        device.tapNear("Floor protection", "chkCommit");
        device.tapNear("Floor protection", "chkCommit");
        device.tap("btnCommit");
        // Coffee is ticked too but missing here, because its add is unanswered and it has no id
        // that the office knows.
        QCOMPARE(office.lastCall("UpdateExpensestoCommi"), QStringList({"ridgeline", "101", "8001,8003"}));

        QVERIFY(device.takeToasts().contains("Error updating..."));
        // The status is changed only after the office has agreed, so both the file and the list
        // still say Draft.
        QCOMPARE(findRow(device.rows(files::expenses), {{"ExpenseUniqueID", "8001"}})["ExpenseStatus"], "Draft");
        QCOMPARE(findRow(device.rows(files::expenses), {{"ExpenseUniqueID", "8003"}})["ExpenseStatus"], "Draft");
        QCOMPARE(device.findNear("Saw blades and chalk", "lblStatus")->property("text"), "Draft");
        // What the office did not commit must not be booked either.
        QVERIFY(office.calls("QBO_Expenses_Multiple").isEmpty());
        QVERIFY(device.sees("chkCommit"));
        // Its own save takes the status of an expense that the back office has not had yet.
        QCOMPARE(device.findNear("Coffee", "lblStatus")->property("text"), "Committed");
        // With the add answered, the status that was waiting behind it can go out.
        office.release("saveExpenses_v2");
        device.settle();
        QCOMPARE(atOffice(office, "Coffee")[0]["ExpenseStatus"], "Committed");
    }

    void anExpenseNotSentYetIsCommittedByItsOwnSave()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        addOnItsWay(
            device, office,
            {.charge = "Meals", .overhead = true, .description = "Coffee", .amount = "18", .paidBy = "Employee"});
        // Empties the messages so far, so that those read after the commit come from the commit
        // alone.
        device.takeToasts();
        device.tapNear("Coffee", "chkCommit");
        device.tapNear("Floor protection", "chkCommit");
        device.tap("btnCommit");
        // One ticked expense is known to the office and goes through the commit call. The other
        // has no id from the office yet and is left to its own save.
        QCOMPARE(office.lastCall("UpdateExpensestoCommi"), QStringList({"ridgeline", "101", "8003"}));
        QCOMPARE(office.lastCall("QBO_Expenses_Multiple"), QStringList({"8003", "commit", "101", "ridgeline"}));
        const QStringList toasts = device.takeToasts();
        QVERIFY(toasts.contains("Expenses info updated"));
        QVERIFY(!toasts.contains("Error updating..."));
        QCOMPARE(onDevice(device, "Floor protection")["ExpenseStatus"], "Committed");
        // Both read Committed on the device at once, although the office has heard of only one of
        // them.
        QCOMPARE(onDevice(device, "Coffee")["ExpenseStatus"], "Committed");
        QCOMPARE(device.findNear("Coffee", "lblStatus")->property("text"), "Committed");

        // The add went out as a draft before the tick, so the status follows it.
        office.release("saveExpenses_v2");
        device.settle();
        const demo::Table coffee = atOffice(office, "Coffee");
        QCOMPARE(coffee.size(), 1);
        QCOMPARE(coffee[0]["ExpenseStatus"], "Committed");
        // The first save was the add and the second carries the status, sent under the id that the
        // add's answer brought.
        QCOMPARE(office.calls("saveExpenses_v2").size(), 2);
        QCOMPARE(office.lastCall("saveExpenses_v2").at(9), "XXXXXX|ExpenseStatus");
        QCOMPARE(office.lastCall("saveExpenses_v2").at(10), coffee[0]["ExpenseUniqueID"]);
        // Still the one call made for Floor protection; Coffee never needed it.
        QCOMPARE(office.calls("UpdateExpensestoCommi").size(), 1);
        QVERIFY(device.rows(kinds::expenses.queue).isEmpty());

        // Offline there is nothing to commit with, so the button goes.
        device.tapNear("Saw blades and chalk", "chkCommit");
        QVERIFY(device.sees("btnCommit"));
        device.goOffline();
        QVERIFY(!device.sees("btnCommit"));
        // The tick outlives the time offline: the button comes back without another tap.
        device.goOnline();
        QVERIFY(device.sees("btnCommit"));
    }

    // Differs from an add that is on its way: this one was refused and is waiting, so the status
    // can still travel with it and no second save is needed.
    void anExpenseWaitingInTheQueueIsSentCommitted()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        office.misbehave("saveExpenses_v2", Mishap::SoapFault);
        add(device,
            {.charge = "Meals", .overhead = true, .description = "Coffee", .amount = "18", .paidBy = "Employee"});
        device.takeToasts();
        device.tapNear("Coffee", "chkCommit");
        device.tap("btnCommit");
        // Nothing ticked has an id from the office, so the commit call is left out, and that is
        // not an error.
        QVERIFY(office.calls("UpdateExpensestoCommi").isEmpty());
        QVERIFY(!device.takeToasts().contains("Error updating..."));
        QCOMPARE(device.findNear("Coffee", "lblStatus")->property("text"), "Committed");
        // Still one entry: the commit changed the stored expense and added no edit behind the
        // waiting add.
        QCOMPARE(device.rows(kinds::expenses.queue).size(), 1);

        device.wait(6min); // The refused entry is not sent again before.
        device.refresh();
        const demo::Table coffee = atOffice(office, "Coffee");
        QCOMPARE(coffee.size(), 1);
        QCOMPARE(coffee[0]["ExpenseStatus"], "Committed");
        // The refused attempt and the one that was accepted. The second already says Committed.
        QCOMPARE(office.calls("saveExpenses_v2").size(), 2);
        QCOMPARE(office.lastCall("saveExpenses_v2").at(8), "Committed");
        QCOMPARE(onDevice(device, "Coffee")["ExpenseStatus"], "Committed");
        QVERIFY(office.calls("UpdateExpensestoCommi").isEmpty());
    }

    void tickingWithoutTheRightNeverOffersTheCommit()
    {
        Office office;
        // The right is taken away before the device is made, so the app never sees the user with
        // it.
        office.company().rights["3"].removeAll("CommitExpenses");
        Device device(office);
        openExpenses(device);
        // Ticking is still possible without the right; only the button stays away, for one tick
        // and for two.
        device.tapNear("Saw blades and chalk", "chkCommit");
        QVERIFY(!device.sees("btnCommit"));
        device.tapNear("Floor protection", "chkCommit");
        QVERIFY(!device.sees("btnCommit"));
        QVERIFY(office.calls("UpdateExpensestoCommi").isEmpty());
    }

    // The company harbor gets the commit but no booking, while the same steps for ridgeline lead
    // to QBO_Expenses_Multiple.
    void onlyAnAccountingCompanyIsBooked()
    {
        Office office;
        Device device(office, {.user = "sam", .company = "harbor"});
        openExpenses(device);
        QVERIFY(device.sees("There are no items on File!"));
        // Miscellaneous can be charged here. In ridgeline the same account is not offered, because
        // it is unknown to the accounting system there.
        add(device, {.charge = "Miscellaneous",
                     .overhead = true,
                     .description = "Dock lines",
                     .amount = "74.10",
                     .paidBy = "Employee"});
        QCOMPARE(atOffice(office, "Dock lines", "harbor").size(), 1);
        device.tapNear("Dock lines", "chkCommit");
        device.tap("btnCommit");
        QCOMPARE(atOffice(office, "Dock lines", "harbor")[0]["ExpenseStatus"], "Committed");
        QVERIFY(office.calls("QBO_Expenses_Multiple").isEmpty());
    }

    // Saves after each step, so that the form names the next gap each time, and then checks what a
    // new form takes over from the expense before it.
    void theFormChecksInOrderAndRemembersWholePicks()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        device.tap("grpexpenses");
        QCOMPARE(device.value("Expense Authorization"), "Select one...");
        // A new form starts with the current day, so the date is never among the missing entries
        // here.
        QCOMPARE(device.value("Date"), "Wednesday 3/10/27");
        device.tap("btnSaveEA");
        device.tap("switchKind");
        device.tap("btnSaveEA");
        device.tap("lblEA");
        QVERIFY(!device.sees("Miscellaneous")); // The accounting system does not know it.
        device.tap("Meals");
        device.tap("btnSaveEA");
        write(device, "Site lunch");
        device.tap("btnSaveEA");
        device.type("txtAmount", "45.5");
        device.tap("btnSaveEA");
        // Five saves, five messages, in the order of the checks. Switching the kind between the
        // first two changes only what the charge is called.
        QCOMPARE(device.takeToasts(),
                 QStringList({"Expense Authorization is required", "Account is required", "Description is required",
                              "Amount is required", "Paid by is required"}));

        device.tap("switchKind");
        device.tap("lblEA");
        device.tap("2400117-E02 - Equipment rental");
        // Each kind keeps its own pick: going back to accounts shows Meals, and going to
        // authorisations again shows 2400117-E02.
        device.tap("switchKind");
        QCOMPARE(device.value("Category"), "Meals");
        device.tap("switchKind");
        QCOMPARE(device.value("Expense Authorization"), "2400117-E02");
        device.tap("lblPaid");
        device.tap("Fuel Card 0932");
        device.tap("lblDate");
        // Only the day is turned, so the month and the year stay and the date becomes 03/05/2027.
        device.tapNear("dayWheel", "5");
        device.tap("select");
        device.tap("btnSaveEA");
        QCOMPARE(onDevice(device, "Site lunch")["ExpenseDate"], "03/05/2027");

        // Another expense, opened and saved in between, does not lend its texts to the next new one; its day it does.
        // Its panels open on its own rows, and the next new expense's panels open on the places of those rows.
        struct Opened
        {
            // The label that opens the panel.
            const char *panel;
            // The row that belongs to the stored expense opened in between.
            const char *editsOwn;
            // The row that was picked for the new expense before that.
            const char *pickedBefore;
        };
        const Opened opened[] = {{"lblEA", "2400117-E01 - Small tools and supplies", "2400117-E02 - Equipment rental"},
                                 {"lblPaid", "Employee", "Fuel Card 0932"}};
        device.tap("Saw blades and chalk");
        QCOMPARE(device.value("Expense Authorization"), "2400117-E01");
        QCOMPARE(device.value("Paid By"), "Employee");
        for (const Opened &panel : opened) {
            device.tap(panel.panel);
            QVERIFY2(device.isSelected(panel.editsOwn), panel.panel);
            // The pick made for Site lunch must not show as the pick of this expense.
            QVERIFY2(!device.isSelected(panel.pickedBefore), panel.panel);
            device.tap("cancel");
        }
        // Saving without a change still sends the expense, with a list that names no field.
        device.tap("btnSaveEA");
        QCOMPARE(office.lastCall("saveExpenses_v2").at(9), "XXXXXX");

        device.tap("grpexpenses");
        // The texts come from Site lunch, the new expense saved before, and the day from Saw
        // blades and chalk, the expense opened last.
        QCOMPARE(device.value("Expense Authorization"), "2400117-E02");
        QCOMPARE(device.value("Paid By"), "Fuel Card 0932");
        QCOMPARE(device.value("Date"), "Tuesday 3/9/27");
        for (const Opened &panel : opened) {
            device.tap(panel.panel);
            // The marked row and the text on the form may differ here: the panel marks the opened
            // expense's row while the form shows the earlier pick.
            QVERIFY2(device.isSelected(panel.editsOwn), panel.panel);
            QVERIFY2(!device.isSelected(panel.pickedBefore), panel.panel);
            device.tap("cancel");
        }
        device.tap("lblPaid");
        device.tap("Fuel Card 0932");
        write(device, "Extension cords");
        device.type("txtAmount", "1,064 50");
        device.tap("btnSaveEA");
        const demo::Table cords = atOffice(office, "Extension cords");
        QCOMPARE(cords.size(), 1);
        // What is saved follows the text on the form, 2400117-E02, and not the row that the panel
        // marked.
        QCOMPARE(cords[0]["BuyoutID"], "6502");
        QCOMPARE(cords[0]["ExpensePaidBy"], "72");
        QCOMPARE(cords[0]["ExpenseDate"], "03/09/2027");
        QCOMPARE(cords[0]["ExpenseAmount"], "1,064 50"); // As typed: the amount is the user's to write.

        // A refund is a negative amount. The description is kept as typed, so that blanks alone are one too.
        device.tap("grpexpenses");
        write(device, " Returned drill bits  ");
        // The panel is opened again to see that the blanks at both ends were kept, and cancelled
        // so that nothing changes.
        device.tap("lblDescription");
        QCOMPARE(device.text("txtDescription"), " Returned drill bits  ");
        device.tap("cancel");
        write(device, "   ");
        device.type("txtAmount", "-42.50");
        QCOMPARE(device.text("txtAmount"), "-42.50");
        device.takeToasts();
        device.tap("btnSaveEA");
        // The description is checked for being empty, not for being blank, so three blanks pass.
        QVERIFY(!device.takeToasts().contains("Description is required"));
        QCOMPARE(office.lastCall("saveExpenses_v2").at(6), "-42.50");

        // The place of the payer picked last is past the end of a list that has since lost a card: no row is marked,
        // while the form still offers that payer.
        office.company().creditCards.removeIf([](const demo::Record &card) { return card["ID"] == "71"; });
        device.tap("grpexpenses");
        device.refresh();
        QCOMPARE(device.value("Paid By"), "Fuel Card 0932");
        device.tap("lblPaid");
        QVERIFY(device.sees("Employee") && !device.sees("Company Card 4417"));
        QVERIFY(!device.isSelected("Employee") && !device.isSelected("Fuel Card 0932"));
    }

    void anExpenseIsChargedToWhatTheFormShows()
    {
        Office office;
        // Changes single fields of an office record. An iterator is used because a range-based
        // loop over the fields would give the values without their keys.
        const auto blank = [&office](const QString &id, const demo::Record &fields) {
            for (auto field = fields.begin(); field != fields.end(); ++field)
                demo::find(office.company().expenses, {{"ExpenseUniqueID", id}})->insert(field.key(), field.value());
        };
        // The three records are changed before the device is made, so it gets them this way. The
        // first has ids but no texts, the second lacks its account text, and the third has an
        // authorisation id that no list knows.
        blank("8003", {{"Workorder", ""}, {"CreditCardDescription", ""}, {"ExpenseDescription", "Floor protection "}});
        blank("8002", {{"PayCodeDescription", ""}});
        blank("8001", {{"BuyoutID", "6599"}, {"Workorder", ""}});
        Device device(office);
        openExpenses(device);

        device.tap("Floor protection");
        // The stored text is empty, so the form finds the authorisation and the payer by their
        // ids.
        QCOMPARE(device.value("Expense Authorization"), "2400152-E01");
        QCOMPARE(device.value("Paid By"), "Company Card 4417");
        // The device keeps the back office's text without its trailing blank, so confirming it as shown is no change.
        write(device, "Floor protection");
        device.tap("btnSaveEA");
        QCOMPARE(office.lastCall("saveExpenses_v2").at(9), "XXXXXX");
        // The save also writes the texts that were found into the row, although they do not count
        // as changes.
        QCOMPARE(onDevice(device, "Floor protection")["Workorder"], "2400152-E01 - General conditions");
        QCOMPARE(onDevice(device, "Floor protection")["CreditCardDescription"], "Company Card 4417");

        device.tap("Diesel for the site truck");
        QCOMPARE(device.value("Category"), "Fuel");
        device.tap("lblEA");
        // The row is marked by the id as well, since the expense came without the account's text.
        QVERIFY(device.isSelected("Fuel"));
        device.tap("cancel");
        device.tap("btnCancel");
        // The charge of the expense opened last is offered to a new one once the kind is switched to it: an overhead
        // expense has no authorisation to offer, a project expense no account. Until an expense is added, a new one's
        // panel marks no row as picked.
        device.tap("grpexpenses");
        QCOMPARE(device.value("Expense Authorization"), "Select one...");
        device.tap("switchKind");
        QCOMPARE(device.value("Category"), "Fuel");
        device.tap("lblEA");
        QVERIFY(device.sees("Meals") && !device.isSelected("Fuel"));
        device.tap("cancel");
        device.tap("switchKind");
        QCOMPARE(device.value("Expense Authorization"), "Select one...");
        device.tap("btnCancel");
        // Opening and cancelling is enough: the charge of this expense is the one offered next,
        // without a save.
        device.tap("Floor protection");
        device.tap("btnCancel");
        device.tap("grpexpenses");
        // The offered authorisation does not show at first. It appears only after the kind has
        // been switched away and back.
        QCOMPARE(device.value("Expense Authorization"), "Select one...");
        device.tap("switchKind");
        QCOMPARE(device.value("Category"), "Select one...");
        device.tap("switchKind");
        QCOMPARE(device.value("Expense Authorization"), "2400152-E01");
        device.tap("btnCancel");

        // An authorisation that the list does not know cannot be shown, so the form asks for one.
        device.tap("Saw blades and chalk");
        // Showing nothing keeps an unknown id from being saved unseen: the form asks for an
        // authorisation and stays open.
        QCOMPARE(device.value("Expense Authorization"), "Select one...");
        device.takeToasts();
        device.tap("btnSaveEA");
        QCOMPARE(device.takeToasts(), {"Expense Authorization is required"});
        QCOMPARE(device.screen(), "AddEditExpenses");
    }

    // A read-only expense can still be looked at in full. The panels and the picture open, and
    // each way back leads to noedit and never to the editable form.
    void whatIsNotADraftOpensReadOnly()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        device.tap("Scissor lift, one week");
        QCOMPARE(device.state(), "noedit");
        QVERIFY(!device.sees("btnSaveEA"));
        QVERIFY(!device.sees("btnUploadiOS") && !device.sees("btnUploadiOSAux"));
        QVERIFY(device.showsPicture("thumbimageiOS"));

        const QStringList panels{"lblEA", "lblPaid", "lblDate", "lblDescription"};
        // The panels have states of their own for reading, except the date, which uses the same
        // one for both.
        const QStringList states{"selectEAnoedit", "selectnoPaidby", "Date", "updateDescriptionnoedit"};
        for (qsizetype index = 0; index < panels.size(); ++index) {
            device.tap(panels[index]);
            QCOMPARE(device.state(), states[index]);
            QVERIFY(!device.sees("btnSaveEA") && !device.sees("btncontinue"));
            // The charge panel shows its title alone.
            QVERIFY(!device.sees("2400117-E02 - Equipment rental") && !device.sees("emptyNote"));
            // The payer and date panels are left by choosing a row or pressing select, the others
            // by cancel. Employee is a different payer from the stored one on purpose.
            device.tap(index == 1 ? "Employee" : index == 2 ? "select" : "cancel");
            QCOMPARE(device.state(), "noedit");
        }
        // The choice of Employee closed the panel but was not taken over.
        QCOMPARE(device.value("Paid By"), "Company Card 4417");
        QCOMPARE(device.value("Expense Authorization"), "2400117-E02");
        QVERIFY(!device.sees("btnSaveEA"));

        // Closing the enlarged picture has to return to the read-only state, not to the normal
        // form.
        device.tap("thumbimageiOS");
        QCOMPARE(device.state(), "photozoom");
        device.tap("lblClose");
        QCOMPARE(device.state(), "noedit");

        device.tap("btnCancel");
        device.tap("lblFilter");
        // An approved expense is past committing, so this list has no tick boxes.
        device.tap("Approved");
        QVERIFY(device.sees("Crew lunch after the slab pour") && !device.sees("Scissor lift, one week"));
        QVERIFY(!device.sees("chkCommit"));
        device.tap("Crew lunch after the slab pour");
        QCOMPARE(device.state(), "noedit");
        QCOMPARE(device.value("Category"), "Meals");
    }

    void aReceiptAddedByAnEditIsNamedSoItCanBeShownAndReplaced()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        // The first round adds a receipt to an expense without one; the second replaces it under
        // the same name.
        for (const QColor wall : {Qt::darkRed, Qt::darkGreen}) {
            device.tap("Floor protection");
            if (wall == Qt::darkGreen) { // A later picture replaces the one read before it.
                device.hardware.media.picture = samplePicture({800, 600}, 1, Qt::darkBlue);
                device.tap("btnUploadiOS");
                device.tap("btnGallery");
            }
            device.hardware.media.picture = samplePicture({800, 600}, 1, wall);
            // The button depends on whether the expense already has a receipt: Aux for the first,
            // the other one for a replacement.
            device.tap(wall == Qt::darkRed ? "btnUploadiOSAux" : "btnUploadiOS");
            device.tap("btnGallery");
            QCOMPARE(device.value(wall == Qt::darkRed ? "Add Image" : "Update Image"), "Updated");
            device.tap("btnSaveEA");
            // The picture itself does not travel with the save. The save only reports that there
            // is one, and the upload follows separately.
            QCOMPARE(office.lastCall("saveExpenses_v2").at(9), "XXXXXX|BeforeImageStatus");
            QCOMPARE(office.lastCall("saveExpenses_v2").at(11), "1");
            // Sends the waiting receipts; without it the second round would start with the first
            // picture still unsent.
            device.tap("btnPendingReceipts");
        }

        QCOMPARE(office.uploads().size(), 2);
        const QString name = office.uploads()[0].fileName;
        QVERIFY(name.startsWith("8003") && name.endsWith(".jpg"));
        // Both uploads use one name that begins with the expense's id, so the second takes the
        // place of the first and the stored name stays valid.
        QCOMPARE(office.uploads()[1].fileName, name);
        // Green shows that the last picture picked was sent, and not the blue one picked just
        // before it.
        QVERIFY(wallColour(QImage::fromData(office.uploads()[1].picture)).green() > 100);
        const Row stored = findRow(device.rows(files::expenses), {{"ExpenseUniqueID", "8003"}});
        QCOMPARE(stored["ExpenseAttachment"], name);
        QCOMPARE(stored["AttachmentStatus"], "ready");
        QVERIFY(!device.sees("btnPendingReceipts"));

        device.tap("Floor protection");
        QVERIFY(device.showsPicture("thumbimageiOS"));
        QCOMPARE(office.requests("attachment").last(), "/Uploads/ExpReimb/" + name.toUtf8());

        // A replacement that is lost before it could be sent leaves the receipt sent before.
        device.hardware.media.picture = samplePicture({800, 600}, 1, Qt::darkBlue);
        device.tap("btnUploadiOS");
        device.tap("btnGallery");
        device.tap("btnSaveEA");
        QCOMPARE(findRow(device.rows(files::expenses), {{"ExpenseUniqueID", "8003"}})["AttachmentStatus"], "pending");
        // The picture's file disappears while its queue entry stays, so there is nothing left to
        // send.
        QVERIFY(QFile::remove(device.context().store.absolutePath(kinds::expenses.picture(device.scope(), name))));
        device.takeToasts();
        device.tap("btnPendingReceipts");
        QVERIFY(device.takeToasts().contains(
            "A picture could not be uploaded, because it or its record is no longer on this device."));
        QCOMPARE(office.uploads().size(), 2);
        // The entry is dropped after the message; kept, it would fail again at each attempt.
        QVERIFY(device.rows(kinds::expenses.pictureQueue).isEmpty());
        // Back from pending to ready, because the office still has the earlier receipt under the
        // same name.
        QCOMPARE(findRow(device.rows(files::expenses), {{"ExpenseUniqueID", "8003"}})["AttachmentStatus"], "ready");
        device.tap("Floor protection");
        QVERIFY(device.showsPicture("thumbimageiOS"));
        QCOMPARE(office.requests("attachment").last(), "/Uploads/ExpReimb/" + name.toUtf8());
    }

    void aSaveThatCannotBeWrittenKeepsTheForm()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        device.tap("grpexpenses");
        // Uses fill and not add, since add expects the form to close.
        fill(device, {.charge = "Training",
                      .overhead = true,
                      .description = "Ladder course",
                      .amount = "95",
                      .paidBy = "Employee"});
        device.hardware.disk.full = true;
        device.tap("btnSaveEA");
        QCOMPARE(device.takeToasts(), {"Could not save on this device: No space left on device"});
        // The form stays open with the entries, so the user can save again instead of typing
        // everything once more.
        QCOMPARE(device.screen(), "AddEditExpenses");
        QVERIFY(device.isEnabled("btnSaveEA"));

        device.hardware.disk.full = false;
        device.tap("btnSaveEA");
        // One record, so the failed save left nothing behind that was sent as a second expense.
        QCOMPARE(atOffice(office, "Ladder course").size(), 1);
    }

    void anEditFindsItsExpenseAfterARename()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        office.misbehave("saveExpenses_v2", Mishap::Hold);
        add(device,
            {.charge = "Meals", .overhead = true, .description = "Coffee", .amount = "18", .paidBy = "Employee"});
        // The form is opened while the expense still has the id made on the device. The answer
        // released next replaces that id beneath the open form.
        device.tap("Coffee");
        office.release("saveExpenses_v2");
        device.settle();
        write(device, "Coffee for the crew");
        device.tap("btnSaveEA");

        // One add and one edit. Had the form kept the old id, the edit would have missed its row
        // or made a second one, which the counts below rule out.
        QCOMPARE(office.calls("saveExpenses_v2").size(), 2);
        QCOMPARE(atOffice(office, "Coffee").size(), 0);
        QCOMPARE(atOffice(office, "Coffee for the crew").size(), 1);
        QCOMPARE(rowsMatching(device.rows(files::expenses), {{"ExpenseDescription", "Coffee for the crew"}}).size(), 1);
    }

    void aRefreshOfTheEditorStartsAgainFromTheExpense()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        device.tap("Saw blades and chalk");
        device.type("txtAmount", "99");
        // One of the lists fails to download, to see that the form still comes up with what the
        // device has.
        office.misbehave("GetCreditCards", Mishap::Http500);
        device.refresh();
        // Each list is fetched once for opening the form and once for the refresh.
        QCOMPARE(office.calls("getEAuthorizations").size(), 2);
        QCOMPARE(office.calls("GetCreditCards").size(), 2);
        QCOMPARE(device.state(), "normal");
        // The typed 99 is gone: a refresh starts again from the stored expense.
        QCOMPARE(device.text("txtAmount"), "86.40");
        QVERIFY(device.sees("refreshSection"));
    }

    void aRefreshedFrameDownloadsEachListItShows()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        // Later counts are relative to this, since making the device and opening the list have
        // already caused downloads.
        const qsizetype downloads = office.calls("getExpenses_v2").size();
        demo::find(office.company().expenses, {{"ExpenseUniqueID", "8002"}})
            ->insert("ExpenseDescription", "Diesel, 40 l");
        demo::find(office.company().expenses, {{"ExpenseUniqueID", "8005"}})->insert("ExpenseAmount", "120.00");
        device.tapNear("Saw blades and chalk", "chkCommit");
        QVERIFY(device.sees("btnCommit"));
        device.tap("lblFilter");
        device.tap("Approved");
        QVERIFY(!device.sees("btnCommit")); // A filter choice clears the ticks.
        // Choosing a filter works on the stored expenses, so the amount below is still the old
        // one, although the office has changed it.
        QCOMPARE(office.calls("getExpenses_v2").size(), downloads);
        QVERIFY(device.sees("$118.72"));
        // The groups keep the order of all the expenses: the clinic's tools come first there, though its approved
        // expense comes after the approved overhead one.
        const QStringList approved = device.texts("lstExpenses");
        // The heading shows the first 35 characters of the title and then three dots.
        QVERIFY(approved.indexOf("2400117-E01 - Small tools and suppl...") >= 0);
        QVERIFY(approved.indexOf("2400117-E01 - Small tools and suppl...") < approved.indexOf("Overhead"));

        device.refresh();
        QVERIFY(device.sees("Diesel, 40 l") && !device.sees("Diesel for the site truck"));
        device.tap("lblFilter");
        device.tap("Approved");
        // One download for the list shown by the refresh and one for Approved, chosen for the
        // first time after it.
        QCOMPARE(office.calls("getExpenses_v2").size(), downloads + 2);
        QVERIFY(device.sees("$120.00"));

        // A reply without a list leaves the stored expenses.
        office.replyWithNothing("getExpenses_v2");
        device.refresh();
        QCOMPARE(office.calls("getExpenses_v2").size(), downloads + 3);
        QVERIFY(device.rows(files::expenses).size() > 1);
        QVERIFY(device.sees("Diesel, 40 l"));
    }

    void withoutItsFileTheListSaysThatItCouldNotBeFetched_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("offline") << true;
        QTest::newRow("a failed download") << false;
    }

    void withoutItsFileTheListSaysThatItCouldNotBeFetched()
    {
        QFETCH(bool, offline);
        Office office;
        Device device(office);
        // The device already holds the expenses, so the file has to go for the screen to have
        // nothing to show.
        QVERIFY(QFile::remove(device.context().store.absolutePath(files::expenses.in(device.scope()))));
        if (offline)
            device.goOffline();
        else
            office.misbehave("getExpenses_v2", Mishap::Http500);
        openExpenses(device);
        QVERIFY(device.sees("loadFailed"));
        // Only one note may stand there: offline too, the list reports the failed load and not the
        // missing network.
        QVERIFY(!device.sees("nonetwork") && !device.sees("loading"));
    }

    void theFilterBarIsMarkedForAMomentOnly()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        // The tap returns when the screen has settled, and the simulated clock has then moved by
        // the 50 ms for which the bar is marked.
        const QDateTime touched = office.clock.now();
        device.tap("lblFilter");
        QCOMPARE(device.state(), "Filter");
        QCOMPARE(touched.msecsTo(office.clock.now()), 50);
    }

    void theListIsShownWhenASendFails()
    {
        Office office;
        Device device(office);
        openExpenses(device);
        // Office::always keeps refusing until behave() is called, so no repeated attempt can slip
        // through.
        office.misbehave("saveExpenses_v2", Mishap::SoapFault, Office::always);
        add(device, {.charge = "2400117-E01 - Small tools and supplies",
                     .description = "Utility knives",
                     .amount = "23.75",
                     .paidBy = "Employee"});
        QCOMPARE(device.state(), "Expenses");
        QVERIFY(device.sees("Utility knives"));
        // The id made on the device shows that the office has not accepted the expense, and its
        // entry stays in the queue.
        QVERIFY(isLocalId(onDevice(device, "Utility knives")["ExpenseUniqueID"]));
        QCOMPARE(device.rows(kinds::expenses.queue).size(), 1);

        // An edit saved behind an add that is under way is sent after it, under the service's id.
        office.behave();
        office.misbehave("saveExpenses_v2", Mishap::Hold);
        device.wait(6min); // The refused entry is not sent again before.
        device.tap("Utility knives");
        device.type("txtAmount", "24.75");
        device.tap("btnSaveEA");
        // Saving the edit starts the queue. The add goes first and is held, so the edit has to
        // wait behind it.
        QCOMPARE(office.held("saveExpenses_v2"), 1);
        openExpenses(device);
        QCOMPARE(device.state(), "Expenses");
        QVERIFY(device.sees("Utility knives"));
        office.release("saveExpenses_v2");
        device.settle();
        const demo::Table knives = atOffice(office, "Utility knives");
        QCOMPARE(knives.size(), 1);
        QCOMPARE(knives[0]["ExpenseAmount"], "24.75");
        // The edit was queued under the device's id, and the answer to the add has given it the
        // office's id before it was sent.
        QCOMPARE(office.lastCall("saveExpenses_v2").at(10), knives[0]["ExpenseUniqueID"]);
        QVERIFY(device.rows(kinds::expenses.queue).isEmpty());
    }
};

QTEST_MAIN(ExpensesTest)
#include "ExpensesTest.moc"
