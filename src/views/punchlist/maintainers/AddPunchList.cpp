/*
 * Opens, saves and leaves the form for a new punch item. What the user chose last is kept in the
 * work order's punchDefaults: proposeDefaults() reads it, and the setters and save() write it
 * back. On save, the row, its picture and the queue entries all go into one Change, so a single
 * commit decides on them together.
 */
#include "AddPunchList.h"

#include "store/PendingQueues.h"
#include "valueObjects/Dates.h"

AddPunchList::AddPunchList(MainContainer &hub, const ViewData &data)
    : PunchForm(hub, data, {}, punch::JustCreated)
{
}

void AddPunchList::open()
{
    hub().refresh()->hiddenSync();
    introduce(Screen::AddPunchList, tr("Add Punch List"), Screen::PunchList);
    workorder().PunchListWorkflow.clear();
    workorder().WBS.clear();
    proposeDefaults();

    // An item needs no party, so offline the form also works without their list.
    loadPartiesAndShowForm(OfflineWithoutParties::EmptyList);
}

void AddPunchList::save()
{
    if (isSaving() || !isComplete())
        return;

    const QString id = store().createLocalId(scope().workorderFolder());
    Row item = records::PunchList_v3.emptyRow();
    item.set({{"WorkorderPunchID", id},
              {"UserID", user().UserID},
              {"Author", user().fullName() + " - " + user().EntityName},
              {"IsConfidential", m_confidential ? "yes" : "no"},
              {"Status", "Draft"}});
    // The edit goes over the empty row and the fixed fields, so a field the user left alone keeps
    // the value from there.
    item.set(m_edit);

    Change change(store());
    Row picture;
    storePicture(change, punch::before, item, picture);
    item.set(picture);
    appendToList(change, files::punchList.in(scope()), item);
    punchList_AddPending(change, scope(), id, QueueEvent::added());
    // After a failed commit the form stays open and the defaults keep their earlier date.
    if (!commit(change))
        return;

    workorder().punchDefaults.requiredDate = m_workingDate;
    hub().generalMessage(tr("Updating..."));
    hub().push(Screen::PunchList, {.values = {{"addPunchList", "true"}}}, Slide::Right);
}

void AddPunchList::cancel()
{
    hub().push(Screen::PunchList, {}, Slide::Right);
}

void AddPunchList::setLocation(const Row &location)
{
    PunchForm::setLocation(location);
    // Remembered at the pick, not at the save, so it is proposed again even if this item is
    // cancelled.
    workorder().punchDefaults.location = location;
}

void AddPunchList::setResponsible(const Row &party)
{
    PunchForm::setResponsible(party);
    workorder().punchDefaults.responsible = party;
}

void AddPunchList::pictureTaken()
{
    m_attachOffered = false;
    emit changed();
}

void AddPunchList::proposeDefaults()
{
    const auto &[location, responsible, requiredDate] = workorder().punchDefaults;
    // The base setters are called because the values already come from punchDefaults and need no
    // writing back.
    if (!location.isEmpty())
        PunchForm::setLocation(location);
    if (!responsible.isEmpty())
        PunchForm::setResponsible(responsible);

    // Without a valid earlier date, today is proposed. It goes into the edit at once, so a date
    // line left untouched is still saved.
    m_workingDate = requiredDate.isValid() ? requiredDate : clock().today();
    m_edit.set("PunchRequiredDate", toWireDate(m_workingDate));
    m_requiredDate->showChosen(dateText(m_workingDate));
}
