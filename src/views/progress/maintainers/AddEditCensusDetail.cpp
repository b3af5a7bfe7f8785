/*
 * Edits one census line, either a new one for the picked company or a stored one, and queues it
 * for upload. Opening loads the tasks, then the company's scopes, and only then fills the form and
 * sets the state to "normal", which save() requires. Panels put their choices into members, while
 * the activity, the company and the line being edited live in the work order, where a refreshed
 * editor finds them again. Saving gathers the row, its queue entry and, for a new line, a draft
 * report in one Change, and leaves for the report screen once the commit succeeds.
 */
#include "AddEditCensusDetail.h"

#include "store/PendingQueues.h"
#include "valueObjects/Dates.h"
#include "views/common/ChangedFields.h"
#include "views/progress/Report.h"

namespace {

// The fields compared to find out whether an edit changed anything. They match the keys of
// formValues(), so a new form field has to be added in both places. The task's name is left out,
// because its id already tells of a change.
constexpr auto tags = std::to_array<FieldTag>({
    {"TeamID"},
    {"NumWorkers", "WDRWorkers"},
    {"WorkersNumHours", "WDRHours"},
    {"WorkersActivity", "WDRActivity"},
    {"BuyoutID"},
    {"VendorRating", "RatingID"},
    {"UniqueSchedLineID"},
});

// The modification is added only when there is one beyond the original: Ordnum "12" with TO_Mod
// "03" gives "12 / 03", with "00" or nothing just "12".
QString scopeText(const Row &scope)
{
    const QString modification = scope["TO_Mod"];
    return modification.isEmpty() || modification == "00" ? scope["Ordnum"] : scope["Ordnum"] + " / " + modification;
}

} // namespace

AddEditCensusDetail::AddEditCensusDetail(MainContainer &hub, const ViewData &data)
    : FormView(hub, data)
    , m_task(new FormLine(this))
    , m_activity(new FormLine(this))
    , m_scope(new FormLine(this))
    , m_rating(new FormLine(this))
{
}

// "selected" is the value stored as VendorRating and "text" is only shown, so a translation does
// not touch the data.
Rows AddEditCensusDetail::ratings()
{
    return {{{"selected", "1"}, {"text", tr("1 - Poor")}},
            {{"selected", "2"}, {"text", tr("2 - Fair")}},
            {{"selected", "3"}, {"text", tr("3 - Good")}},
            {{"selected", "4"}, {"text", tr("4 - Very Good")}},
            {{"selected", "5"}, {"text", tr("5 - Excellent")}}};
}

void AddEditCensusDetail::open()
{
    // Has to come before punctuationKeyboard() is asked, as that reads the choice made here.
    session().styles.chooseKeyboardByMaker(device());
    // A refresh brings the editor back in the mode that it is in now.
    workorder().EditCensusBand = isEditing() ? "Edit" : "Add";
    if (isEditing())
        workorder().EditCensusUniqueID = data()["UniqueID"];
    if (isEditing())
        introduce(self(), tr("Edit Census Detail"), Screen::ProgressReport);
    else
        introduce(self(), tr("Add Census Detail"), companyPicker());
    m_dateText = formats().shortDate(day());
    if (isOnline())
        hub().refresh()->showSync();
    else
        hub().refresh()->hiddenSync();

    // Offline the lists are what the device holds. A list that could not be fetched or is not on the device offline
    // is said to be missing: a greyed line would read as a work order without tasks.
    loadOrFail(
        downloads::milestones(scope()), data().zyncData && isOnline(),
        [this](const LoadedList &tasks) {
            // The scopes are requested only from here, so the two loads run one after the other
            // and the form is filled once, with both lists in place.
            m_tasks = tasks.rows;
            loadScopes();
        },
        OfflineWithout::Failing);
}

// Not a plain getter: without a chosen report day it also sets the work order's ProgressReportDate
// to today. The result is in wire form, as stored in the rows; the header shows it through
// shortDate().
QString AddEditCensusDetail::day()
{
    if (!workorder().DateSubmittedSelectedFull.isEmpty())
        return workorder().DateSubmittedSelectedFull;
    workorder().ProgressReportDate = clock().today();
    return toWireDate(clock().today());
}

bool AddEditCensusDetail::punctuationKeyboard() const
{
    return session().styles.usesPunctuationKeyboard();
}

// Without a valid scope file for the company there is nothing to load, and the form is shown at
// once. m_scopes then stays empty, which locks the scope line.
void AddEditCensusDetail::loadScopes()
{
    const QString vendor = workorder().censusCompany["Vendor"];
    if (!files::vendorScopes(scope(), vendor).isValid())
        return showCompanyCensus();
    loadOrFail(
        downloads::vendorScopes(scope(), vendor), data().zyncData && isOnline(),
        [this](const LoadedList &scopes) {
            m_scopes = scopes.rows;
            showCompanyCensus();
        },
        // A company that is no vendor has no scope line to grey.
        isVendor() ? OfflineWithout::Failing : OfflineWithout::GoingOn);
}

// The last step of opening, reached with or without scopes. Setting "normal" here is what lets
// save() through.
void AddEditCensusDetail::showCompanyCensus()
{
    setState("normal");
    hub().refresh()->endRefresh();
    m_scope->setLocked(m_scopes.isEmpty());
    m_task->setLocked(m_tasks.isEmpty());

    // The values come from the work order's line, not from the store, so picks that keepPick() put
    // there survive a refresh. A new line has no such source and starts with empty members.
    if (isEditing()) {
        const Row &line = workorder().censusLine;
        m_buyoutId = line["BuyoutID"];
        m_ratingValue = line["VendorRating"];
        m_taskId = line["UniqueSchedLineID"];
        m_taskName = line["MilestoneStr"];
        m_workers = line["NumWorkers"];
        m_hours = numberText(line["WorkersNumHours"]);
        m_task->showPresence(!line["Milestones"].isEmpty());
        m_scope->showPresence(!m_buyoutId.isEmpty());
        // The rating line keeps its prompt until a rating is picked; the panel opens on the stored one.
        emit changed();
    }
    // Outside the branch above because the activity is kept in the work order for new lines as
    // well.
    m_activity->showPresence(!workorder().WorkersActivity.isEmpty());
}

// The panel opens with no choice marked (-1) unless a task was picked in this editor or
// preselectsStoredChoice() allows the stored one to be marked. The name is kept beside the id
// because newLine() and write() store both.
void AddEditCensusDetail::chooseTask()
{
    panels()->choose({.state = "selectMilestone",
                      .title = taskPanelTitle(),
                      .listName = "lstMilestone",
                      .rows = m_tasks,
                      .text = "SchedLineName",
                      .currentIndex = preselectsStoredChoice() || m_taskPicked
                                          ? indexOfRow(m_tasks, {{"UniqueSchedLineID", m_taskId}})
                                          : -1,
                      .renderer = "MilestoneRenderer"},
                     [this](const Row &task) {
                         m_taskPicked = true;
                         m_taskId = task["UniqueSchedLineID"];
                         m_taskName = task["SchedLineName"];
                         keepPick({{"UniqueSchedLineID", m_taskId}, {"MilestoneStr", m_taskName}});
                         m_task->showPresence(true);
                     });
}

// Unlike the task and the rating, a stored scope is never marked when the panel opens; only one
// picked in this editor is.
void AddEditCensusDetail::chooseScope()
{
    panels()->choose({.state = "selectScope",
                      .title = tr("Select a Scope"),
                      .listName = "lstScope",
                      .rows = m_scopes,
                      .text = scopeText,
                      .currentIndex = m_scopePicked ? indexOfRow(m_scopes, {{"buyoutid", m_buyoutId}}) : -1,
                      .renderer = "ScopeRenderer"},
                     [this](const Row &scope) {
                         m_scopePicked = true;
                         m_buyoutId = scope["buyoutid"];
                         keepPick({{"BuyoutID", m_buyoutId}});
                         m_scope->showPresence(true);
                     });
}

void AddEditCensusDetail::chooseRating()
{
    // One list serves both the panel's rows and the search for the current one, so the index fits
    // what is shown. A rating of "4" is found by its "selected" value, not by its position.
    const Rows choices = ratings();
    panels()->choose({.state = "vendorRating",
                      .title = tr("Rate this Company"),
                      .listName = "lstRating",
                      .rows = choices,
                      .currentIndex = preselectsStoredChoice() || m_ratingPicked
                                          ? indexOfRow(choices, {{"selected", m_ratingValue}})
                                          : -1,
                      .renderer = "RatingRenderer",
                      .takesOnlyChanges = true},
                     [this](const Row &rating) {
                         m_ratingPicked = true;
                         m_ratingValue = rating["selected"];
                         keepPick({{"VendorRating", m_ratingValue}});
                         m_rating->showPresence(true);
                     });
}

// The keys must be those that showCompanyCensus() reads back, which is why the task's name goes
// under MilestoneStr here and not under Milestones. For a new line nothing is kept, and the picks
// live only in the members.
void AddEditCensusDetail::keepPick(const Row &picked)
{
    // A refresh opens the line again with what was picked in it, as it keeps the activity.
    if (isEditing())
        workorder().censusLine.set(picked);
}

void AddEditCensusDetail::editActivity()
{
    panels()->askText({.state = "updateActivity",
                       .title = tr("Activity"),
                       .boxName = "txtActivity",
                       .text = workorder().WorkersActivity},
                      [this](const QString &text) {
                          // Goes straight into the work order, where formValues() and newLine()
                          // read it. An empty text is accepted and takes the line's mark away.
                          workorder().WorkersActivity = text;
                          m_activity->showPresence(!text.isEmpty());
                      });
}

// The form in the keys of a stored row, so that it can be compared with that row and then written
// over it. The company and the activity come from the work order, the rest from members.
Row AddEditCensusDetail::formValues() const
{
    return {{"TeamID", workorder().censusCompany["TeamID"]},
            {"NumWorkers", m_workers},
            {"WorkersNumHours", m_hours},
            {"WorkersActivity", workorder().WorkersActivity},
            {"BuyoutID", m_buyoutId},
            {"VendorRating", m_ratingValue},
            {"UniqueSchedLineID", m_taskId}};
}

// The day and the user id tie the line to the author's report of that day. The id must also be the
// one given to the queue, as that is how the pending entry finds its row.
Row AddEditCensusDetail::newLine(const QString &id, const QString &day) const
{
    const Row &company = workorder().censusCompany;
    return {{"UniqueID", id},
            {"UserID", user().UserID},
            {"CensusDate", day},
            {"UniqueDialogID", {}},
            {"NumWorkers", m_workers},
            {"WorkersNumHours", m_hours},
            {"WorkersStatus", {}},
            {"WorkersActivity", workorder().WorkersActivity},
            {"WorkersRating", {}},
            {"BuyoutID", m_buyoutId},
            {"TO_Mod", "00"},
            {"UniqueSchedLineID", m_taskId},
            {"Milestones", m_taskName},
            {"QualificationGrade", {}},
            {"EntityName", company["EntityName"]},
            {"TeamID", company["TeamID"]},
            // So that a vendor's line made offline can have its scope and rating edited before any download.
            {"TeamMemberType", company["TeamMemberType"]},
            {"VendorID", isVendor() ? company["Vendor"] : QString()},
            {"VendorRating", m_ratingValue}};
}

void AddEditCensusDetail::save()
{
    // Ignores a second press while a save is running, and a press before the lists have loaded or
    // while a panel has changed the state.
    if (isSaving() || state() != "normal")
        return;
    // Only workers and hours are required, and only one message appears at a time, workers first.
    // The test is for empty text, so "0" passes.
    if (m_workers.isEmpty())
        return toast(tr("Workers is required"), std::chrono::milliseconds(3000));
    if (m_hours.isEmpty())
        return toast(tr("Hours is required"), std::chrono::milliseconds(3000));
    write();
}

void AddEditCensusDetail::write()
{
    const QString entryDay = day();
    const StorePath file = files::census.in(scope());
    // Collects the writes below; leaving before commit() stores none of them.
    Change change(store());

    if (isEditing()) {
        // The comparison is with the record in the store, not with the work order's line, since
        // that line may already hold unsaved picks. If the record is gone, nothing is written and
        // the editor stays open.
        const Row stored = storedRecord(change, kinds::census, data()["UniqueID"]);
        if (stored.isEmpty())
            return;
        Row edit = formValues();
        const QString changed = changedFields(tags, stored, edit);
        // An edit that changed nothing writes no row and queues nothing, but still leaves the
        // screen like a saved one.
        if (!changed.isEmpty()) {
            // The task's name goes with its id, so that the line reads right until it is downloaded again.
            if (edit["UniqueSchedLineID"] != stored["UniqueSchedLineID"])
                edit.set("Milestones", m_taskName);
            const QString id = stored["UniqueID"];
            change.updateFirst(file, {{"UniqueID", id}}, edit);
            // Names the changed fields for the queue and joins the same change as the row, so that
            // neither is committed without the other.
            census_AddPending(change, scope(), id, QueueEvent::edited(changed));
            if (!commit(change))
                return;
        }
        // Runs also when nothing was changed, so entries still waiting from earlier get their
        // turn.
        if (isOnline())
            sync().executeCensusPending();
        return hub().push(Screen::ProgressReport, {}, Slide::Right);
    }

    // A local id, so the line can be made offline; the row and its queue entry share it.
    const QString id = store().createLocalId(scope().workorderFolder());
    appendToList(change, file, newLine(id, entryDay));
    census_AddPending(change, scope(), id, QueueEvent::added());
    // Adds nothing when the user already has a report of that day, so the count of "1" is only for
    // a report that this line starts.
    dailyReport_AddDraft(change, session(), entryDay, {{"CensusCount", "1"}});
    // After a failed commit the editor stays open with the input still in it.
    if (!commit(change))
        return;
    hub().push(Screen::ProgressReport, {}, Slide::Right);
    sync().executeCensusPending();
}

// Needs no undoing in the store, because only write() changes it.
void AddEditCensusDetail::cancel()
{
    hub().push(Screen::ProgressReport, {}, Slide::Right);
}
