/*
 * Runs the form that adds an expense, edits a draft or shows an expense read-only. Opening it
 * loads the authorisations, accounts and cards, and only then fills the fields, because texts
 * missing from an expense are looked up in those lists. The panels write each pick to a member and
 * to workorder().expensePicks, which outlives the form and supplies the next new expense. A save
 * checks the entries, gathers the row, the picture and the queue entries in one Change and, once
 * that is committed, moves to the Expenses screen, which starts the sending.
 */
#include "AddEditExpenses.h"

#include "store/PendingQueues.h"
#include "store/TWUtils.h"
#include "valueObjects/Dates.h"
#include "valueObjects/Records.h"
#include "views/expenses/ExpenseRules.h"

namespace {

// How much of a stored work order text the form shows as the reference: "12345678901 - Travel" is
// cut to "12345678901".
constexpr int shownReferenceLength = 11;

// The employee is the payer without a card, so a save leaves the card description empty for it.
bool isEmployee(const Row &paidBy)
{
    return paidBy["ID"] == expense::Employee;
}

} // namespace

AddEditExpenses::AddEditExpenses(MainContainer &hub, const ViewData &data)
    : FormView(hub, data)
{
    // The line marks a receipt picked in this visit; attachReceipt() turns the mark on.
    m_receiptLine->showPresence(false);
}

void AddEditExpenses::open()
{
    introduce(Screen::AddEditExpenses, isNew() ? tr("Add Expenses") : tr("Edit Expenses"), Screen::Expenses);
    hub().refresh()->hiddenSync();
    session().styles.chooseKeyboardByMaker(device());
    // A stored expense without an authorisation id is an overhead one; a new expense starts as a
    // project one.
    m_overhead = !isNew() && data()["BuyoutID"].isEmpty();
    if (isOnline())
        hub().refresh()->showSync();
    loadAuthorizations();
}

void AddEditExpenses::setOverhead(bool overhead)
{
    if (m_overhead == overhead)
        return;
    // Both picks are kept; the save takes the one of the kind shown. A new expense that shows no authorisation yet
    // shows the one held from the expense opened or picked last.
    m_overhead = overhead;
    if (!overhead && isNew() && m_authorization.isEmpty())
        m_authorization = workorder().expensePicks.heldAuthorization;
    // The line now stands for the other pick, so its text has to be drawn again.
    showCharge();
    emit changed();
}

void AddEditExpenses::setAmount(const QString &amount)
{
    // An unchanged text is dropped here, so a field bound to the amount does not set off changed()
    // again.
    if (m_readOnly || m_amount == amount)
        return;
    m_amount = amount;
    emit changed();
}

QString AddEditExpenses::pictureCaption() const
{
    if (m_readOnly)
        return tr("Receipt");
    return hasStoredPicture() ? tr("Update Image") : tr("Add Image");
}

bool AddEditExpenses::hasPunctuationKeyboard() const
{
    return session().styles.usesPunctuationKeyboard();
}

void AddEditExpenses::save()
{
    // isComplete() comes last because it shows a message, which neither a second tap during a save
    // nor a read-only form should raise.
    if (isSaving() || m_readOnly || !isComplete())
        return;
    if (isNew())
        saveNew();
    else
        saveEdit();
}

void AddEditExpenses::cancel()
{
    // The empty values carry no "addExpense" or "editExpense", so the Expenses frame neither
    // starts a sending nor waits for the queue.
    hub().push(Screen::Expenses, {}, Slide::Right);
}

void AddEditExpenses::chooseCharge()
{
    // Nothing to pick from: the read-only panel shows its title alone.
    if (m_readOnly) {
        panels()->choose({.state = m_overhead ? "selectAccountnoedit" : "selectEAnoedit",
                          .title = m_overhead ? tr("Categories") : tr("Expense Authorization"),
                          .listName = m_overhead ? "lstAccount" : "lstEA"},
                         [](const Row &) {});
        return;
    }
    if (m_overhead) {
        panels()->choose({.state = "selectAccount",
                          .title = tr("Categories"),
                          .listName = "lstAccount",
                          .rows = m_accounts,
                          .text = "PayCodeDescription",
                          .detail = "",
                          .currentIndex = openingRow(m_tappedAccount, workorder().expensePicks.accountRow, m_accounts,
                                                     {{"PayCodeID", data()["PayCodeID"]}}),
                          .emptyText = tr("There are no Accounts on File.")},
                         [this](const Row &account) {
                             // An empty row changes nothing: the earlier pick and its place stay.
                             if (account.isEmpty())
                                 return;
                             // The panel gives back a row, so its place is searched for. The place
                             // is kept twice: in the form for this visit, and in expensePicks for
                             // later ones.
                             m_tappedAccount = indexOfRow(m_accounts, account);
                             workorder().expensePicks.accountRow = m_tappedAccount;
                             m_account = {{"PayCodeID", account["PayCodeID"]},
                                          {"PayCodeDescription", account["PayCodeDescription"]}};
                             workorder().expensePicks.account = m_account;
                             showCharge();
                         });
        return;
    }
    panels()->choose({.state = "selectEA",
                      .title = tr("Expense Authorization"),
                      .listName = "lstEA",
                      .rows = m_authorizations,
                      .text = expense::authorizationWorkorder,
                      .detail =
                          [](const Row &row) {
                              const QString project = row["ProjectTitle"];
                              // The separator comes with the project title only, so a row without
                              // a project shows just its balance.
                              return expense::balance(row["EA_Balance"]) + (project.isEmpty() ? "" : " · " + project);
                          },
                      .currentIndex = openingRow(m_tappedAuthorization, workorder().expensePicks.authorizationRow,
                                                 m_authorizations, {{"BuyoutID", data()["BuyoutID"]}}),
                      .emptyText = tr("There are no Expense Authorizations on File.")},
                     [this](const Row &authorization) {
                         if (authorization.isEmpty())
                             return;
                         m_tappedAuthorization = indexOfRow(m_authorizations, authorization);
                         workorder().expensePicks.authorizationRow = m_tappedAuthorization;
                         // The same three fields as fillFromExpense() sets: the reference is what
                         // the line shows, the longer text is what the save stores.
                         m_authorization = {{"BuyoutID", authorization["BuyoutID"]},
                                            {"EA_Reference", expense::authorizationShown(authorization)},
                                            {"Workorder", expense::authorizationWorkorder(authorization)}};
                         workorder().expensePicks.authorization = m_authorization;
                         // Held apart from the pick above, because the two are read under
                         // different conditions: fillNew() takes that one only after an expense
                         // was added, while setOverhead() takes this one for any new expense that
                         // shows no authorisation.
                         workorder().expensePicks.heldAuthorization = m_authorization;
                         showCharge();
                     });
}

void AddEditExpenses::choosePaidBy()
{
    panels()->choose({.state = m_readOnly ? "selectnoPaidby" : "selectPaidby",
                      .title = tr("Paid By"),
                      .listName = "lstPB",
                      .rows = m_cards,
                      .text = "Description",
                      .detail = "",
                      .currentIndex = openingRow(m_tappedPaidBy, workorder().expensePicks.paidByRow, m_cards,
                                                 {{"ID", data()["ExpensePaidBy"]}})},
                     [this](const Row &card) {
                         // Unlike the panel of the charge, this one gets its rows in a read-only
                         // form too, so a tap there has to be turned away here.
                         if (m_readOnly || card.isEmpty())
                             return;
                         m_tappedPaidBy = indexOfRow(m_cards, card);
                         workorder().expensePicks.paidByRow = m_tappedPaidBy;
                         m_paidBy = {{"ID", card["ID"]}, {"Description", card["Description"]}};
                         workorder().expensePicks.paidBy = m_paidBy;
                         showPaidBy();
                     });
}

// A panel keeps the row tapped in this form. Before a tap, an edit's opens on the first row of the expense's own pick
// and remembers its place; a new expense's opens on the place remembered last, but only once an expense was added in
// this run: until then the form offers no pick of its own. It is a place, not a row, so the list may hold another row
// there than the one the form shows, or none.
qsizetype AddEditExpenses::openingRow(qsizetype tapped, qsizetype &remembered, const Rows &rows, const Row &own)
{
    if (tapped >= 0)
        return tapped;
    if (isNew())
        return workorder().expensePicks.addSaved ? remembered : -1;
    // For an edit whose card is the third in the list this gives 2, which is also written through
    // the reference into expensePicks. A card that is not listed gives a negative index, and the
    // remembered place stays as it was.
    const qsizetype index = indexOfRow(rows, own);
    if (index >= 0)
        remembered = index;
    return index;
}

// An edit's panel always starts from the stored day; a new expense's from the day of the one saved last.
void AddEditExpenses::chooseDate()
{
    // The day shown is the fallback, for a stored text that is no date and for a new expense
    // before any day was remembered.
    QDate start = m_date;
    if (!isNew() && fromWireDate(m_storedDate).isValid())
        start = fromWireDate(m_storedDate);
    else if (isNew() && workorder().expensePicks.date.isValid())
        start = workorder().expensePicks.date;

    panels()->askDate({.state = "Date", .title = tr("Date"), .date = start}, [this](QDate date) {
        if (m_readOnly)
            return;
        // From here on an edit saves the picked day instead of the stored text.
        m_dateSelected = true;
        showDate(date, true);
    });
}

void AddEditExpenses::editDescription()
{
    panels()->askText({.state = m_readOnly ? "updateDescriptionnoedit" : "updateDescription",
                       .title = tr("Description"),
                       .boxName = "txtDescription",
                       .text = m_description,
                       .readOnly = m_readOnly},
                      [this](const QString &typed) {
                          // The read-only form opens the same text panel, so whatever comes back
                          // from it is dropped.
                          if (m_readOnly)
                              return;
                          m_description = typed;
                          m_descriptionLine->showPresence(!m_description.isEmpty());
                      });
}

void AddEditExpenses::attachReceipt()
{
    if (m_readOnly || !m_pictureOffered)
        return;
    panels()->askPicture("Attachment", tr("Receipt"), [this](const std::optional<MediaFile> &picture) {
        if (!picture)
            return;
        // The bytes are only held here. The local file and its queue entry are made by the save,
        // so cancelling the form queues nothing.
        m_picture = picture->bytes;
        m_receiptLine->showPresence(true);
        // The form shows the stored picture until the next visit. The tablet's button and the phone's add button take
        // one picture a visit; the phone's change button takes another, which replaces it.
        m_pictureOffered = !hasTabletLayout() && hasStoredPicture();
        emit changed();
    });
}

void AddEditExpenses::zoomReceipt(const QUrl &picture)
{
    if (!picture.isEmpty())
        panels()->zoom(picture);
}

void AddEditExpenses::uploadPending()
{
    // The offer is withdrawn before the upload is asked for, so the same tap cannot be repeated
    // while it runs.
    m_receipt->setUploadOffered(false);
    hub().uploads()->uploadReceipts();
}

// First link of a chain: this callback starts loadAccounts(), whose callback starts loadCards(),
// which ends in showEA(). Side by side, the loads could let showEA() search a list that has not
// come yet.
void AddEditExpenses::loadAuthorizations()
{
    loadList(downloads::eAuthorizations(scope()), [this](const Rows &rows) {
        m_authorizations = rows;
        loadAccounts();
    });
}

void AddEditExpenses::loadAccounts()
{
    loadList(downloads::accounts(scope()), [this](const Rows &rows) {
        // Two lists are kept. The panel offers the filtered one; the full one still gives the name
        // of an account that an older expense was charged to but that may no longer be picked.
        m_accountsOnFile = rows;
        m_accounts = expense::chargeableAccounts(rows, session().permissions.usesQbo());
        loadCards();
    });
}

void AddEditExpenses::loadCards()
{
    loadList(downloads::creditCards(scope()), [this](const Rows &rows) {
        // This list, with the employee added, is the one that places count in: if the cards A and
        // B come without the employee, it holds Employee, A, B, and A has place 1.
        m_cards = expense::paidByChoices(rows);
        showEA();
    });
}

// One step of the chain. The next step is moved into the callback, because the list may come after
// this method has returned.
void AddEditExpenses::loadList(const Download &download, std::function<void(const Rows &)> next)
{
    if (!isOnline())
        hub().refresh()->hiddenSync();
    setState("loading");
    loadOrFail(download, data().zyncData, [next = std::move(next)](const LoadedList &list) { next(list.rows); });
}

void AddEditExpenses::showEA()
{
    // Has to be known before the fields are filled, since both ways of filling decide from it
    // whether a picture may be added.
    m_readOnly = expense::isReadOnly(status(), isNew(), may(Right::AddEditMyExpenses));
    if (isNew())
        fillNew();
    else
        fillFromExpense();
    showCharge();
    showPaidBy();
    emit changed();
    // Set after the fields are filled, so that the form does not leave "loading" with empty lines.
    setState(m_readOnly ? "noedit" : "normal");
    hub().refresh()->endRefresh();
}

void AddEditExpenses::fillFromExpense()
{
    const ViewData &expense = data();
    // A row from the back office may come without the texts of its picks; the lists name them by id. Without a text
    // the form shows the prompt, and the save asks for a choice.
    if (!expense["BuyoutID"].isEmpty()) {
        m_authorization = {{"BuyoutID", expense["BuyoutID"]},
                           {"EA_Reference", expense["Workorder"].left(shownReferenceLength)},
                           {"Workorder", expense["Workorder"]}};
        const Row listed = findRow(m_authorizations, {{"BuyoutID", expense["BuyoutID"]}});
        // A text stored with the expense wins over the list; the listed authorisation is used only
        // when there is none.
        if (expense["Workorder"].isEmpty() && !listed.isEmpty()) {
            m_authorization.set({{"EA_Reference", expense::authorizationShown(listed)},
                                 {"Workorder", expense::authorizationWorkorder(listed)}});
        }
        // A project expense has no account, so switching it to overhead shows the prompt.
        m_account = {};
    } else {
        m_account = {{"PayCodeID", expense["PayCodeID"]}, {"PayCodeDescription", expense["PayCodeDescription"]}};
        if (m_account["PayCodeDescription"].isEmpty()) {
            m_account.set("PayCodeDescription",
                          findRow(m_accountsOnFile, {{"PayCodeID", expense["PayCodeID"]}})["PayCodeDescription"]);
        }
    }
    // The charge of the expense opened last is the one that the next new expense offers, as a picked one is.
    workorder().expensePicks.heldAuthorization = m_authorization;
    // After a project expense this remembers an empty account, and the next new expense then
    // starts without one.
    workorder().expensePicks.account = m_account;
    const QString payer = expense["ExpensePaidBy"];
    if (!payer.isEmpty()) {
        // The employee's id is also its text. It cannot come from the card description, which a
        // save leaves empty for the employee.
        m_paidBy = {{"ID", payer},
                    {"Description", payer == expense::Employee ? payer : expense["CreditCardDescription"]}};
        if (m_paidBy["Description"].isEmpty())
            m_paidBy.set("Description", findRow(m_cards, {{"ID", payer}})["Description"]);
    }
    m_description = expense["ExpenseDescription"];
    m_descriptionLine->showPresence(!m_description.isEmpty());
    m_amount = expense["ExpenseAmount"];

    // The text is kept beside the date read from it. A text that is no date leaves m_date invalid
    // and is shown as it stands.
    m_storedDate = expense["ExpenseDate"];
    m_date = fromWireDate(m_storedDate);
    if (m_date.isValid())
        m_dateLine->showStored(formats().weekdayAndDate(m_date));
    else
        m_dateLine->showStored(m_storedDate);
    prepareReceipt();
}

// After a new expense has been saved in this run, the next starts with its authorisation, payer and day.
void AddEditExpenses::fillNew()
{
    const GlobalWorkorderDetail::ExpensePicks &picks = workorder().expensePicks;
    if (picks.addSaved) {
        m_authorization = picks.authorization;
        m_paidBy = picks.paidBy;
    }
    // Outside the condition above: the account picked or opened last is offered even before an
    // expense was added in this run.
    m_account = picks.account;
    m_descriptionLine->showPresence(false);
    m_pictureOffered = !m_readOnly;
    // The day is shown as chosen although nobody tapped it. m_dateSelected stays false, which
    // makes no difference here, because a new expense saves m_date either way.
    showDate(picks.date.isValid() ? picks.date : clock().today(), true);
}

void AddEditExpenses::showCharge()
{
    // The text alone decides. A pick that has an id but no text shows the prompt, in step with
    // firstMissing(), which refuses it.
    const QString shown = m_overhead ? m_account["PayCodeDescription"] : m_authorization["EA_Reference"];
    if (shown.isEmpty())
        m_chargeLine->showPrompt();
    else
        m_chargeLine->showPicked(shown);
}

void AddEditExpenses::showPaidBy()
{
    if (m_paidBy["Description"].isEmpty())
        m_paidByLine->showPrompt();
    else
        m_paidByLine->showPicked(m_paidBy["Description"]);
}

void AddEditExpenses::showDate(QDate date, bool chosen)
{
    m_date = date;
    if (chosen)
        m_dateLine->showChosen(formats().weekdayAndDate(date));
    else
        m_dateLine->showStored(formats().weekdayAndDate(date));
}

// What the receipt area shows depends on where the picture is: not yet sent with its expense, waiting on the device,
// or at the attachment address.
void AddEditExpenses::prepareReceipt()
{
    const ViewData &expense = data();
    const QString status = expense["AttachmentStatus"];
    // The expense may have received the service's id while the form's data still holds the local
    // one. The queue and the image name are searched with the current id.
    const QString id = store().currentId(files::expenses.in(scope()), expense["ExpenseUniqueID"]);
    // Set before the return below, so that an expense without a picture can still get one. Some of
    // the later branches take the offer back.
    m_pictureOffered = !m_readOnly;
    if (status.isEmpty() || status.compare("none", Qt::CaseInsensitive) == 0)
        return;

    // A lambda, so that the image name is looked up only in the branches that show a waiting file.
    const auto waitingFile = [&] {
        return kinds::expenses.picture(scope(), getPendingExpImageName(store(), scope(), id));
    };
    const bool waits = containsRow(read(kinds::expenses.pictureQueue), {{"localEAId", id}});
    // Tested before the connection, because an expense with a local id has not been sent itself.
    // Its picture waits with it, online or not, and cannot be replaced in this form.
    if (isLocalId(id)) {
        m_receipt->showWaiting(waitingFile(), false);
        m_pictureOffered = false;
    } else if (isOnline() && waits) {
        m_receipt->showWaiting(waitingFile(), true);
    } else if (isOnline()) {
        // Online, the queue decides and not the status: a row still marked "pending" but without a
        // queue entry is shown from the attachment address.
        m_receipt->showUploaded("ExpReimb", expense["ExpenseAttachment"]);
    } else if (status == "pending") {
        m_receipt->showWaiting(waitingFile(), false);
        // Offline, a waiting picture can be replaced in the tablet layout only; the first operand
        // keeps a read-only form from offering it.
        m_pictureOffered = m_pictureOffered && hasTabletLayout();
    } else if (status == "ready") {
        m_receipt->showMessage(tr("Please connect to the internet to view image"));
    }
}

// Shows one message at a time: with both description and amount empty, the first try names the
// description and the next, once that is filled, the amount.
bool AddEditExpenses::isComplete()
{
    const Row &charge = m_overhead ? m_account : m_authorization;
    const QString missing = expense::firstMissing({
        .overhead = m_overhead,
        .chargeId = m_overhead ? charge["PayCodeID"] : charge["BuyoutID"],
        .chargeShown = m_overhead ? charge["PayCodeDescription"] : charge["EA_Reference"],
        .description = m_description,
        .dateShown = m_dateLine->hasValue() ? m_dateLine->text() : QString(),
        .amount = m_amount,
        .paidById = m_paidBy["ID"],
        .paidByShown = m_paidBy["Description"],
    });
    if (!missing.isEmpty())
        toast(missing);
    return missing.isEmpty();
}

// The fields that both saves write. Those of the kind not shown are written empty and not left
// out, so an edit that turns a project expense into an overhead one also clears its BuyoutID.
Row AddEditExpenses::chargedFields() const
{
    // An edit whose day was not picked again writes the stored text back unchanged. Going through
    // m_date would lose a text that is no date, and could make an untouched date count as changed.
    const QString date = isNew() || m_dateSelected ? toWireDate(m_date) : m_storedDate;
    return {
        {"Workorder", m_overhead ? QString() : m_authorization["Workorder"]},
        {"BuyoutID", m_overhead ? QString() : m_authorization["BuyoutID"]},
        {"PayCodeID", m_overhead ? m_account["PayCodeID"] : QString()},
        {"PayCodeDescription", m_overhead ? m_account["PayCodeDescription"] : QString()},
        {"CreditCardDescription", isEmployee(m_paidBy) ? QString() : m_paidBy["Description"]},
        {"ExpenseDate", date},
        {"ExpensePaidBy", m_paidBy["ID"]},
        {"ExpenseAmount", m_amount},
        {"ExpenseDescription", m_description},
    };
}

void AddEditExpenses::saveNew()
{
    const QString id = store().createLocalId(kinds::expenses.data.folderIn(scope()));
    // Starting from the record's empty row gives the new row its remaining fields too, such as
    // those of the picture when none was taken.
    Row row = records::Expensesv2.emptyRow();
    row.set(chargedFields());
    row.set(
        {{"ExpenseUniqueID", id}, {"WorkorderMod", "00"}, {"OpenAccountID", ""}, {"ExpenseStatus", expense::Draft}});

    // Picture, list row and queue entries all go through this one Change, so a commit that fails
    // ends the save before anything is remembered or handed over.
    Change change(store());
    const bool withPicture = !m_picture.isEmpty();
    if (withPicture) {
        const QString fileName = TWUtils::generateFileName(id, "jpg", clock().now());
        sync().saveImageLocally(change, kinds::expenses, fileName, m_picture);
        expenses_AddPending(change, scope(), id, QueuedPicture{"before", fileName});
        // prepareReceipt() reads these two fields when the expense is opened again; without a
        // status it would show no receipt.
        row.set({{"ExpenseAttachment", fileName}, {"AttachmentStatus", "pending"}});
    }
    appendToList(change, files::expenses.in(scope()), row);
    expenses_AddPending(change, scope(), id, QueueEvent::added());
    if (!commit(change))
        return;

    // From now on fillNew() and openingRow() offer the remembered picks. Set after the commit, so
    // a failed save does not count as an added expense.
    workorder().expensePicks.addSaved = true;
    hub().generalMessage(tr("Updating..."));
    // "addExpense" makes the Expenses frame start the sending and hold its list back while the
    // queue works; "picture" only selects the message shown meanwhile.
    leave({{"addExpense", "true"}, {"localEAId", id}, {"picture", withPicture ? "true" : "false"}});
}

void AddEditExpenses::saveEdit()
{
    Change change(store());
    // The row is read again, since the stored one may have changed after the form was opened. The
    // id used from here on is the stored row's, not the one the form was opened with.
    const Row stored = storedRecord(change, kinds::expenses, data()["ExpenseUniqueID"]);
    if (stored.isEmpty())
        return;
    const QString id = stored["ExpenseUniqueID"];

    Row edit = chargedFields();
    // The form has no field for the status, but the comparison includes it. Copying the stored one
    // keeps it from being listed as changed.
    edit.set("ExpenseStatus", stored["ExpenseStatus"]);
    QString changed = expense::changedFieldList(stored, edit);
    const bool withPicture = !m_picture.isEmpty();
    if (withPicture) {
        // The new receipt takes the old one's name; the row names it either way, so that it can be shown once sent.
        QString fileName = stored["ExpenseAttachment"];
        // A stored name that is no valid path, as when the expense had no receipt, cannot name a
        // file, so a new one is made. The id is used for it only if it passes the same test.
        if (!StorePath(fileName).isValid())
            fileName =
                TWUtils::generateFileName(StorePath(id).isValid() ? id.left(32) : QString(), "jpg", clock().now());
        sync().saveImageLocally(change, kinds::expenses, fileName, m_picture);
        const bool uploaded = stored["AttachmentStatus"] == "ready";
        // The old name goes along only if its picture was marked "ready"; for one still "pending",
        // or for a first receipt, that field stays empty.
        expenses_AddPending(change, scope(), id,
                            QueuedPicture{"before", fileName, uploaded ? stored["ExpenseAttachment"] : QString()});
        edit.set({{"ExpenseAttachment", fileName}, {"AttachmentStatus", "pending"}});
        // Appended by hand, because the tags that are compared name no receipt field.
        changed += "|BeforeImageStatus";
    }
    change.updateFirst(files::expenses.in(scope()), {{"ExpenseUniqueID", id}}, edit);
    expenses_AddPending(change, scope(), id, QueueEvent::edited(changed));
    if (!commit(change))
        return;

    hub().generalMessage(tr("Uploading..."));
    leave({{"editExpense", "true"}, {"ExpenseUniqueID", id}, {"picture", withPicture ? "true" : "false"}});
}

void AddEditExpenses::leave(const Row &handOff)
{
    // An edit leaves its day behind as well, so the next new expense starts on the day of
    // whichever expense was saved last. Cancelling does not pass here and remembers no day.
    if (m_date.isValid())
        workorder().expensePicks.date = m_date;
    hub().push(Screen::Expenses, {.values = handOff}, Slide::Right);
}
