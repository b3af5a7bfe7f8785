/*
 * Shows the observation sections of a daily report and saves the texts written for them. The frame
 * selects the report and holds the sections list in a navigator of its own. A tap on a written
 * section pushes the detail, while an empty one makes the frame ask for a text. Both ways to save
 * update the stored row and queue the edit in one change, then start the sending. The chosen
 * section, report and day travel through the work order, so these are set before the next view or
 * panel opens.
 */
#include "ProgressReportObs.h"

#include "store/PendingQueues.h"
#include "valueObjects/Dates.h"

namespace {

// Both saves, from the frame and from the detail, queue their edit under this tag.
constexpr auto contentTag = "|ContentDesc";

// The day of the rows that a save writes: the chosen report's, or today.
QString saveDay(ModuleView &view)
{
    GlobalWorkorderDetail &workorder = view.workorder();
    if (!workorder.DateSubmittedSelectedFull.isEmpty())
        return workorder.DateSubmittedSelectedFull;
    // Falling back to today also moves the frame's day there, so that it matches the rows written.
    workorder.ProgressReportDate = view.clock().today();
    return toWireDate(view.clock().today());
}

// Back from the settings the detail is pushed without a section, and shows the one that it showed.
bool handsASection(const ViewData &data)
{
    return data.values.contains("ObsShortDesc");
}

// Without a section the remembered values are used, but the refresh flag still comes from the new
// push.
ViewData sectionToShow(const GlobalWorkorderDetail &workorder, const ViewData &data)
{
    return handsASection(data) ? data : ViewData{.zyncData = data.zyncData, .values = workorder.observationShown};
}

} // namespace

// Used by the frame and by the detail. It is more than a getter: without a chosen day it sets the
// frame's day to today.
QString observationDayText(ModuleView &view)
{
    GlobalWorkorderDetail &workorder = view.workorder();
    if (!workorder.DateSubmittedSelected.isEmpty())
        return view.formats().shortDate(workorder.DateSubmittedSelectedFull);
    workorder.ProgressReportDate = view.clock().today();
    return view.formats().shortDate(view.clock().today());
}

ProgressReportObs::ProgressReportObs(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
{
}

void ProgressReportObs::open()
{
    // Just the keys that carry a value are passed on as the selection, so a push without them
    // hands over an empty row instead of blank texts.
    if (workorder().DailybandSelected == "edit") {
        Row given;
        for (const char *key :
             {"DailyReportIDSelected", "AuthorSelected", "DialogStatusSelected", "ReportUserIDSelected"}) {
            if (!data()[key].isEmpty())
                given.set(key, data()[key]);
        }
        ReportRef::select(workorder(), given);
    }
    introduce(self(), tr("Observations"), Screen::ProgressReport);
    hub().bars()->hiddebottomProgress();

    // A report without a chosen author is the user's own, so the first name stands in.
    m_author = workorder().AuthorSelected.isEmpty() ? user().FirstName : workorder().AuthorSelected;
    m_dateText = observationDayText(*this);
    // The flag has to be set before the sections list is pushed, because loadSections reads it to
    // decide between the stored file and a download.
    if (data().zyncData && passesRefreshDown())
        workorder().Refresh = "True";
    setState("normal");
    m_sections.pushView(sectionList(), {}, Slide::None);
}

void ProgressReportObs::ActiveAddObs(const QString &sectionTitle)
{
    panels()->askText({.state = "addObs",
                       .title = sectionTitle,
                       .boxName = "txtObservation",
                       .saves = true,
                       .keepsDraft = true,
                       .focuses = focusesEntry()},
                      [this](const QString &text) { save(text); });
}

void ProgressReportObs::save(const QString &text)
{
    // A failed write leaves the panel open, so the text is not lost.
    if (!writeText(text))
        return;
    panels()->close();
    sync().executeObsPending();
    // The sending is started before this push replaces the view in front.
    hub().push(Screen::ProgressReport, {}, Slide::Right);
}

bool ProgressReportObs::writeText(const QString &text)
{
    const QString day = saveDay(*this);
    // The list left the section's id here just before it asked for the text; together with the
    // user and the day it picks the row to write.
    const QString section = workorder().CensusWorkerObsShortDesc;
    const StorePath file = files::observations.in(scope());
    const Row key{{"UserID", user().UserID}, {"DateSubmitted", day}, {"IdDRptShortDesc", section}};

    Change change(store());
    // Without the section's row of that day nothing is written, and nothing is said: the panel stays open with the
    // text, which the user can still take elsewhere. A file that could not be read is said, as any failed save is.
    if (!change.updateFirst(file, key, {{"ContentDesc", text}})) {
        // The status tells a missing row from a file that could not be read: the first passes in
        // silence, the second is reported.
        succeeded(change.status());
        return false;
    }
    // The queue entry and the draft belong to the same change as the text, so they are committed
    // with it, and a failure before that point leaves nothing queued.
    obs_AddPending(change, scope(), section, QueueEvent::edited(contentTag), day);
    dailyReport_AddDraft(change, session(), day, {{"ObsCount", "1"}});
    return succeeded(change.commit());
}

PrgsRptObsChild::PrgsRptObsChild(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
    , m_sections(new RowListModel({{"sectionTitle", "DRptDesc"},
                                   {"written", [](const Row &section) { return !section["ContentDesc"].isEmpty(); }}},
                                  this))
{
}

// Outside the edit mode the day and the user are replaced by today and the user's own id; the
// other parts of the selection stay.
ReportRef PrgsRptObsChild::report() const
{
    if (workorder().DailybandSelected == "edit")
        return ReportRef::selected(workorder());
    ReportRef own = ReportRef::selected(workorder());
    own.day = toWireDate(clock().today());
    own.userId = user().UserID;
    return own;
}

void PrgsRptObsChild::open()
{
    if (isOnline())
        hub().refresh()->showSync();
    else
        hub().refresh()->hiddenSync();
    loadSections();
}

void PrgsRptObsChild::loadSections()
{
    // A refresh or a missing file goes straight to the download, without reading anything.
    if (workorder().Refresh == "True" || !store().exists(files::observations.in(scope())))
        return download();
    const Rows rows = read(files::observations);
    const ReportRef selected = ReportRef::selected(workorder());
    // The file may be there but hold sections of other reports only. One row of the selected
    // report is enough to show it; with none the sections are fetched.
    if (std::ranges::any_of(rows, [&](const Row &row) { return selected.owns(row, "DateSubmitted"); }))
        return showSections(rows);
    download();
}

void PrgsRptObsChild::download()
{
    const QString today = toWireDate(clock().today());
    // The download is for today, so the frame's day is set to the same date.
    workorder().ProgressReportDate = clock().today();
    load(downloads::observationsReplacing(scope(), today), true, [this](const LoadedList &rows) {
        // Offline the list was asked for because the file could not serve: it does not stand in for the reply.
        if (rows.end == LoadedList::Offline || (!rows.onDevice && rows.end != LoadedList::Downloaded))
            return showLoadFailure();
        showSections(rows.rows);
    });
}

Rows PrgsRptObsChild::ofReport(const Rows &rows) const
{
    const ReportRef shown = report();
    Rows own;
    for (const Row &row : rows) {
        if (shown.owns(row, "DateSubmitted"))
            own.append(row);
    }
    return own;
}

void PrgsRptObsChild::showSections(const Rows &rows)
{
    const ReportRules rules(session());
    const Rows own = ofReport(rows);
    Rows visible;
    for (const Row &row : own) {
        if (rules.showsSection(row))
            visible.append(row);
    }
    // Emptiness is judged before the rules hide any section: with three sections of which none may
    // be seen, the list has no rows but does not count as empty.
    m_empty = own.isEmpty();
    emit emptyChanged();
    m_sections->setRows(visible);
    setState("normal");
    hub().refresh()->endRefresh();
}

void PrgsRptObsChild::showSection(int index)
{
    const Row section = m_sections->at(index);
    if (section.isEmpty())
        return;
    const QString day = workorder().DateSubmittedSelectedFull.isEmpty() ? toWireDate(clock().today())
                                                                        : workorder().DateSubmittedSelectedFull;
    // A section with a text opens its detail, whatever the rules on writing say; those are asked
    // just for an empty one, where a tap means to write.
    if (!section["ContentDesc"].isEmpty()) {
        return hub().push(detail(), {.values = {{"ObsDescription", section["DRptDesc"]},
                                                {"ObsShortDesc", section["IdDRptShortDesc"]},
                                                {"ObsContentDesc", section["ContentDesc"]},
                                                {"ObsRoles", section["StringRoles"]},
                                                {"DateSubmitted", day}}});
    }

    const ReportRules::Refusal refusal = toWrite(section);
    if (refusal != ReportRules::Allowed)
        return toast(ReportRules::message(refusal), ReportRules::durationOf(refusal));
    // This must be set before the panel is opened, since the frame's writeText finds the row by
    // it.
    workorder().CensusWorkerObsShortDesc = section["IdDRptShortDesc"];
    // The list stands in the frame's navigator, and the frame on the hub's.
    if (auto *frame = qobject_cast<ProgressReportObs *>(hub().viewSimple()->activeView()))
        frame->ActiveAddObs(section["DRptDesc"]);
}

ReportRules::Refusal PrgsRptObsChild::toWrite(const Row &section) const
{
    // The rules get the section's roles as well as the report, so one section may be refused while
    // another of the same report is allowed.
    return ReportRules(session()).toWriteObservation(ReportRef::selected(workorder()),
                                                     workorder().DailybandSelected == "edit", section["StringRoles"]);
}

// The test for a section looks at the data as pushed, not at the base class's copy, which
// sectionToShow has already filled in from the work order. m_shownAgain records which of the two
// cases it was.
PrgsRprtObsDetail::PrgsRprtObsDetail(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, sectionToShow(hub.workorder(), data))
    , m_content(handsASection(data) ? data["ObsContentDesc"] : hub.workorder().observationShownText)
    , m_shownAgain(!handsASection(data))
{
    // However the panel closes, by saving or otherwise, the press has to end here; while it lasts,
    // edit() ignores further presses.
    connect(panels(), &Panels::kindChanged, this, [this] {
        if (!panels()->isOpen())
            markEditPressed(false);
    });
}

void PrgsRprtObsDetail::open()
{
    // The section shown is remembered at each opening, so that a later push without one finds it
    // again.
    workorder().observationShown = data().values;
    workorder().observationShownText = m_content;
    introduce(Screen::PrgsRprtObsDetail, tr("Observation Detail"), Screen::ProgressReportObs);
    // A text handed over by the list is shown as it is; a remembered one is first checked against
    // the device.
    if (m_shownAgain)
        return showAgain();
    present();
}

// The settings may have cleared the device meanwhile: the text is the one that it holds now. Where it holds none, the
// detail ends as its sections list does, which downloads them again.
void PrgsRprtObsDetail::showAgain()
{
    const ReportRef report = ReportRef::selected(workorder());
    // In edit mode the row belongs to the report's user, who may be someone other than the user
    // signed in.
    const Row key{{"UserID", workorder().DailybandSelected == "edit" ? report.userId : user().UserID},
                  {"DateSubmitted", data()["DateSubmitted"]},
                  {"IdDRptShortDesc", data()["ObsShortDesc"]}};
    // A section stored with an empty text is there all the same.
    const auto stored = [key](const Rows &rows) -> std::optional<QString> {
        // The key is captured by value because this lambda is also used in the download's
        // callback, after the function has returned. No row gives nullopt and leads to the
        // download; a row with an empty text gives an empty string and is shown.
        const Rows found = rowsMatching(rows, key);
        return found.isEmpty() ? std::nullopt : std::optional(found.first()["ContentDesc"]);
    };
    if (const std::optional<QString> text = stored(read(files::observations)))
        return showStored(*text);
    // As the list: what the device holds then, with no text where it holds no section, or that it could not be fetched.
    load(downloads::observationsReplacing(scope(), toWireDate(clock().today())), true,
         [this, stored](const LoadedList &rows) {
             // Rows on the device are accepted even when the download did not succeed; with none
             // the failure is shown.
             if (!rows.onDevice)
                 return showLoadFailure();
             showStored(stored(rows.rows).value_or(QString()));
         });
}

// The text is also put into the work order, so that the next return shows this one and not the
// text first handed over.
void PrgsRprtObsDetail::showStored(const QString &text)
{
    m_content = text;
    workorder().observationShownText = text;
    present();
}

void PrgsRprtObsDetail::present()
{
    hub().bars()->hiddebottomProgress();
    // The date and the right to edit are worked out when the pause ends. Until then m_editable
    // keeps its earlier value, which is false on a new view.
    after(std::chrono::milliseconds(500), [this] {
        m_dateText = observationDayText(*this);
        m_editable = ReportRules(session()).mayChangeObservation(ReportRef::selected(workorder()), data()["ObsRoles"]);
        setState("normal");
        emit contentChanged();
    });
}

QString PrgsRprtObsDetail::author() const
{
    return workorder().AuthorSelected.isEmpty() ? user().FirstName : workorder().AuthorSelected;
}

void PrgsRprtObsDetail::edit()
{
    // A second press during the delay below would otherwise open the panel twice.
    if (!m_editable || m_editPressed)
        return;
    // The press shows first; the panel follows.
    markEditPressed(true);
    after(MainContainer::touchFeedback, [this] { openEntry(); });
}

void PrgsRprtObsDetail::markEditPressed(bool pressed)
{
    // The exchange gives the old value, so the signal is sent on a real change only: closing a
    // panel that edit() did not open sends nothing.
    if (std::exchange(m_editPressed, pressed) != pressed)
        emit editPressedChanged();
}

void PrgsRprtObsDetail::openEntry()
{
    // The entry starts from m_content, so a second edit begins with the text that the first one
    // saved. A section opened without a text starts blank and keeps a draft instead.
    panels()->askText({.state = "updateObs",
                       .title = title(),
                       .boxName = "txtObservation",
                       .text = data()["ObsContentDesc"].isEmpty() ? QString() : m_content,
                       .saves = true,
                       .keepsDraft = data()["ObsContentDesc"].isEmpty()},
                      [this](const QString &text) { save(text); });
}

void PrgsRprtObsDetail::save(const QString &text)
{
    // An unchanged text closes the panel without a write, a queue entry or the "Updated" message.
    const bool changed = text != m_content;
    if (changed && !writeText(text))
        return;
    panels()->close();
    if (changed)
        showWritten(text);
}

// Called after a successful write. The text in the work order is renewed too, or a return to the
// detail would begin with the old one.
void PrgsRprtObsDetail::showWritten(const QString &text)
{
    m_content = text;
    workorder().observationShownText = text;
    emit contentChanged();
    toast(tr("Updated"), std::chrono::milliseconds(3000));
}

// The day and the section come from the data of this view, not from the work order's current
// choice as in the frame's writeText. The row has to be the user's own. True means that the text
// is stored on the device, not that it has been sent.
bool PrgsRprtObsDetail::writeText(const QString &text)
{
    const QString day = data()["DateSubmitted"];
    const QString section = data()["ObsShortDesc"];
    const Row key{{"UserID", user().UserID}, {"DateSubmitted", day}, {"IdDRptShortDesc", section}};
    Change change(store());
    if (!change.updateFirst(files::observations.in(scope()), key, {{"ContentDesc", text}})) {
        // The detail would otherwise close its panel on a text that went nowhere.
        if (succeeded(change.status()))
            toast(tr("This section is not on this device for the report's day, so the text was not saved."),
                  std::chrono::milliseconds(3000));
        return false;
    }
    // The edit is queued in the change that holds the text, so the commit below covers both.
    obs_AddPending(change, scope(), section, QueueEvent::edited(contentTag), day);
    if (!succeeded(change.commit()))
        return false;
    // Sending waits for the commit, because the queue entry is stored by it. Offline nothing is
    // started here, and the text still counts as saved.
    if (isOnline())
        sync().executeObsPending();
    return true;
}
