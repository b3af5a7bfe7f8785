/*
 * Runs the form behind both adding and editing a punch item. Each choose, edit or attach method
 * opens a panel, and its callback writes the result into m_edit or m_pictures and updates the form
 * line. m_item stays as it was opened, and value() puts the edit before it, so a panel reopens on
 * the latest choice. Pictures stay in memory until the derived form's save() calls storePicture(),
 * which puts them into that form's Change.
 */
#include "PunchForm.h"

#include "store/PendingQueues.h"
#include "store/TWUtils.h"
#include "valueObjects/Dates.h"

PunchForm::PunchForm(MainContainer &hub, const ViewData &data, Row item, QString stage)
    : FormView(hub, data)
    , m_item(std::move(item))
    , m_stage(std::move(stage))
{
    // The add form passes an empty item, so there all four lines start without a value.
    m_description->showPresence(!m_item["PunchDescription"].isEmpty());
    m_remarks->showPresence(!m_item["PunchRemarks"].isEmpty());
    m_beforeLine->showPresence(!m_item[punch::before.fileField].isEmpty());
    m_afterLine->showPresence(!m_item[punch::after.fileField].isEmpty());
}

void PunchForm::chooseLocation()
{
    // The current row is looked up through value(), so a location picked in this visit is marked
    // rather than the stored one. The pick goes to the virtual setLocation(), which lets the add
    // form remember it as a default too.
    panels()->choose({.state = "location",
                      .title = tr("Location"),
                      .listName = "lstLocation",
                      .rows = m_locations,
                      .text = "LocationName",
                      .currentIndex = indexOfRow(m_locations, {{"WorkorderAreaID", value("WorkorderAreaID")}}),
                      .renderer = "LocationRenderer"},
                     [this](const Row &location) { setLocation(location); });
}

void PunchForm::chooseResponsible()
{
    chooseParty("responsible", tr("Responsible"), "lstResponsible", value("EntityID"),
                [this](const Row &party) { setResponsible(party); });
}

void PunchForm::chooseApprover()
{
    chooseParty("approvedBy", tr("Approved By"), "lstApprovedBy", m_edit["PunchApprovedBy"], [this](const Row &party) {
        m_edit.set("PunchApprovedBy", party["EntityID"]);
        m_approver->showPicked(party["Responsible"]);
    });
}

void PunchForm::editDescription()
{
    editText({.state = "updateDescription",
              .title = tr("Description"),
              .boxName = "txtDescription",
              .readOnly = !isJustCreated()},
             "PunchDescription", m_description);
}

void PunchForm::editRemarks()
{
    editText({.state = "updateRemarks", .title = tr("Remarks"), .boxName = "txtRemarks"}, "PunchRemarks", m_remarks);
}

void PunchForm::setLocation(const Row &location)
{
    // The three fields belong to one location and are replaced together; otherwise the item could
    // carry the name of one area and the ID of another.
    for (const char *field : {"WorkorderAreaID", "LocationName", "WBS"})
        m_edit.set(field, location[field]);
    m_location->showPicked(location["LocationName"]);
}

void PunchForm::setResponsible(const Row &party)
{
    const QString name = party["Responsible"];
    // Both name fields get the same text because the edit form shows ResponsibleFull, but only if
    // Responsible is filled.
    m_edit.set({{"EntityID", party["EntityID"]}, {"Responsible", name}, {"ResponsibleFull", name}});
    m_responsible->showPicked(name);
}

void PunchForm::loadPartiesAndShowForm(OfflineWithoutParties offline, std::function<void(const Rows &)> shown)
{
    loadOrFail(downloads::responsibles(scope()).onlyReplacedByLists(), false,
               [this, offline, shown = std::move(shown)](const LoadedList &parties) {
                   // Only a form that asked for OfflineError stops here. With EmptyList the same
                   // result goes on to showForm(), and the party panel has nothing to offer.
                   if (!parties.onDevice && parties.end == LoadedList::Offline
                       && offline == OfflineWithoutParties::OfflineError) {
                       hub().offlineErrorAction();
                       return showLoadFailure();
                   }
                   showForm(parties.rows);
                   // The callback is optional, and calling an empty std::function throws
                   // std::bad_function_call.
                   if (shown)
                       shown(parties.rows);
               });
}

void PunchForm::showForm(const Rows &responsibles)
{
    // Both lists are filled before the state turns to "normal", so the panels have their rows once
    // the form shows.
    m_responsibles = responsibles;
    m_locations = read(files::locations);
    hub().bars()->hiddebottomPunchList();
    hub().refresh()->addEventlistenerSync();
    setState("normal");
}

// Judges by the form lines and not by m_edit, so stored and proposed values count as well. With
// both missing, only the location is reported; the description follows at the next try.
bool PunchForm::isComplete()
{
    if (!m_location->hasValue())
        toast(tr("Location is required"));
    else if (!m_description->hasValue())
        toast(tr("Description is required"));
    return m_location->hasValue() && m_description->hasValue();
}

bool PunchForm::storePicture(Change &change, const punch::Side &side, const Row &stored, Row &edit)
{
    if (!m_pictures.contains(side.instance))
        return false;

    // A new picture takes the old one's name. A made-up name counts in seconds, so it could be the other side's.
    const QString id = stored["WorkorderPunchID"];
    // The side is recognised by its address, so callers must pass punch::before or punch::after
    // itself and not a copy.
    const char *otherField = (&side == &punch::before ? punch::after : punch::before).fileField;
    const auto isUsable = [&](const QString &name) {
        // The edit is checked too, because one save may store both sides. If the before picture
        // has just been given a name made for 12:00:00, the after picture's first try in that same
        // second yields the same name and is turned down; the next try uses 12:00:01.
        return StorePath(name).isValid() && name != stored[otherField] && name != edit[otherField];
    };
    // At most 32 characters of the ID go into the name: an ID of 40 loses its last 8. An ID that
    // is no valid path adds no prefix at all.
    const QString prefix = StorePath(id).isValid() ? id.left(32) : QString();
    QString fileName = stored[side.fileField];
    for (int seconds = 0; !isUsable(fileName); ++seconds)
        fileName = TWUtils::generateFileName(prefix, "jpg", clock().now().addSecs(seconds));

    sync().saveImageLocally(change, kinds::punchItems, fileName, m_pictures.value(side.instance));
    // The queue entry and the edit must carry the same name under which the image was saved.
    punchList_AddPending(change, scope(), id, QueuedPicture{side.instance, fileName});
    edit.set(side.fileField, fileName);
    // Asked of the stored row, since the edit already holds the new name. A replacement leaves the
    // status field untouched.
    const bool isFirst = punch::hasNoPicture(stored, side);
    if (isFirst)
        edit.set(side.statusField, "pending");
    return isFirst;
}

void PunchForm::chooseParty(const QString &state, const QString &title, const QString &listName,
                            const QString &currentId, std::function<void(const Row &)> picked)
{
    panels()->choose({.state = state,
                      .title = title,
                      .listName = listName,
                      .rows = m_responsibles,
                      .text = "Responsible",
                      .currentIndex = indexOfRow(m_responsibles, {{"EntityID", currentId}}),
                      .renderer = "ResponsibleRenderer"},
                     std::move(picked));
}

void PunchForm::editText(Panels::TextRequest request, const char *field, FormLine *line)
{
    request.text = value(field);
    request.keepsDraft = true;
    // As typed: blanks are a text, and a text confirmed unchanged compares equal to the stored one.
    panels()->askText(request, [this, field, line](const QString &typed) {
        // An emptied text is set as well. value() asks whether the edit contains the field, not
        // whether it has text, so the stored text does not come back.
        m_edit.set(field, typed);
        line->showPresence(!typed.isEmpty());
    });
}

void PunchForm::chooseDate(const QString &state, const QString &title, const char *field, FormLine *line)
{
    // Spinning alone already moves m_workingDate, whichever date panel is open; the field in
    // m_edit changes only when the date is confirmed.
    const auto follow = [this](QDate date) { m_workingDate = date; };
    panels()->askDate(
        {.state = state, .title = title, .date = datePreset(field), .keepsShownDate = true, .spun = follow},
        [this, field, line](QDate date) {
            m_edit.set(field, toWireDate(date));
            line->showChosen(dateText(date));
        });
}

// A cancelled or failed capture puts the side's line back as it is stored, and the panel's Cancel puts both lines
// back. A line that reads "None" then has no new picture either; one that reads "Updated" keeps the picture taken
// earlier in this visit, if any.
void PunchForm::attach(const punch::Side &side, const QString &state, const QString &title, FormLine *line)
{
    const auto putBack = [this](const punch::Side &putSide, FormLine *putLine) {
        const bool hasStored = !m_item[putSide.fileField].isEmpty();
        if (!hasStored)
            m_pictures.remove(putSide.instance);
        putLine->showPresence(hasStored);
    };
    // The callback keeps the side by reference until the capture ends, so it must be a long-lived
    // object and never a temporary.
    panels()->askPicture(
        state, title,
        [this, line, &side, putBack](const std::optional<MediaFile> &picture) {
            if (!picture)
                return putBack(side, line);
            // There is one entry for each side, so a second capture replaces the first.
            m_pictures.insert(side.instance, picture->bytes);
            line->showPresence(true);
            // Called once the picture is held. The add form uses it to withdraw its attach offer;
            // in the edit form it does nothing.
            pictureTaken();
        },
        [this, putBack] {
            putBack(punch::before, m_beforeLine);
            putBack(punch::after, m_afterLine);
        });
}
