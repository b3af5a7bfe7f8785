/*
 * Shows a stored punch item, opens or locks its lines by stage, and saves what changed.
 * EnableControls() fills the lines before the party list arrives, and the callback then adds an
 * approver's name that was still lacking. save() compares the edit with the record now in the
 * store, and queues the names of the changed fields along with any new pictures.
 */
#include "EditPunchList.h"

#include "store/PendingQueues.h"
#include "valueObjects/Dates.h"
#include "views/common/ChangedFields.h"

namespace {

// The fields that save() compares to tell what has changed. A field set in the edit but absent
// here, such as LocationName, is written to the list without being compared.
constexpr auto tags = std::to_array<FieldTag>({
    {"EntityID", "PunchResponsibleID"},
    {"PunchDescription"},
    {"WorkorderAreaID"},
    {"PunchRequiredDate"},
    {"IsConfidential"},
    {"PunchCompletedDate"},
    {"PunchRemarks"},
    {"PunchApprovedDate"},
    {"PunchApprovedBy"},
});

} // namespace

// Item and stage are copied from the work order here, so both must be set there before the screen
// is made.
EditPunchList::EditPunchList(MainContainer &hub, const ViewData &data)
    : PunchForm(hub, data, hub.workorder().tmpObj, hub.workorder().PunchListWorkflow)
{
}

void EditPunchList::open()
{
    hub().refresh()->hiddenSync();
    introduce(Screen::EditPunchList, tr("Edit Punch List"), Screen::PunchListReview);
    EnableControls();

    loadPartiesAndShowForm(OfflineWithoutParties::OfflineError, [this](const Rows &parties) {
        // The approval text comes from the service, so an approver picked on this device has none yet.
        if (!m_item["PunchApprovedBy"].isEmpty() && !m_approver->hasValue())
            m_approver->showStored(findRow(parties, {{"EntityID", m_item["PunchApprovedBy"]}})["Responsible"]);
    });
}

void EditPunchList::save()
{
    // Completeness is asked only of a just created item. In later stages the location is locked
    // and the description read-only, so the user could not fill the gap.
    if (isSaving() || (isJustCreated() && !isComplete()))
        return;

    Change change(store());
    // Read afresh because m_item dates from the opening of the form. If no record is found, the
    // save ends before anything is changed.
    const Row stored = storedRecord(change, kinds::punchItems, m_item["WorkorderPunchID"]);
    if (stored.isEmpty())
        return;

    // A copy, so that the flag and the picture names added below do not stay in m_edit when the
    // commit fails.
    Row edit = m_edit;
    if (isJustCreated())
        edit.set("IsConfidential", m_confidential ? "yes" : "no");
    QString changed = changedFields(tags, stored, edit);
    // Only a side's first picture adds its status field to the changes; a replacement is queued by
    // storePicture() alone.
    for (const punch::Side *side : {&punch::before, &punch::after}) {
        if (storePicture(change, *side, stored, edit))
            changed += u'|' + QString(side->statusField);
    }

    const QString id = stored["WorkorderPunchID"];
    change.updateFirst(files::punchList.in(scope()), {{"WorkorderPunchID", id}}, edit);
    punchList_AddPending(change, scope(), id, QueueEvent::edited(changed));
    if (!commit(change))
        return;

    workorder().punchDefaults.requiredDate = m_workingDate;
    hub().generalMessage(tr("Uploading..."));
    hub().generalMessage(tr("Updating..."));
    hub().push(Screen::PunchListReview, {.values = {{"editPunchList", "true"}}}, Slide::Right);
}

void EditPunchList::cancel()
{
    hub().push(Screen::PunchListReview, {}, Slide::Right);
}

QString EditPunchList::dateText(QDate date) const
{
    // A newly picked date reads as an English weekday and the wire date, while EnableControls()
    // shows the stored one through formats().
    return Formats::english().weekdayName(date) + u' ' + toWireDate(date);
}

void EditPunchList::EnableControls()
{
    m_workingDate = fromWireDate(m_item["PunchRequiredDate"]);
    m_confidential = m_item["IsConfidential"] == "yes";

    m_location->showStored(m_item["LocationName"]);
    m_responsible->showStored(m_item["Responsible"].isEmpty() ? QString() : m_item["ResponsibleFull"]);
    // A stored date that cannot be parsed is shown as the text it is.
    m_requiredDate->showStored(m_workingDate.isValid() ? formats().weekdayAndDate(m_workingDate)
                                                       : m_item["PunchRequiredDate"]);
    m_completedDate->showStored(m_item["PunchCompletedDate"]);
    m_approvedDate->showStored(m_item["PunchApprovedDate"]);
    if (!m_item["PunchApprovedBy"].isEmpty())
        m_approver->showStored(punch::approverName(m_item));

    // These three lines are open only while the item is just created. The completed date stays
    // open longer, until the item is approved.
    for (FormLine *line : {m_location, m_responsible, m_requiredDate})
        line->setLocked(!isJustCreated());
    m_completedDate->setLocked(m_stage == punch::Approved);
}
