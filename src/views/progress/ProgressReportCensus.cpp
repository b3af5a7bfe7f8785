/*
 * Lists the census lines of the selected report and shows one of them in detail. The list selects
 * the report, loads its lines and keeps those that the report owns. A tap leaves the line and its
 * company in the work order, from which the detail screen reads them, so both must be set before
 * the push. The detail in turn leaves the line's id there for the editor.
 */
#include "ProgressReportCensus.h"

namespace {

QString crewOf(const Row &line)
{
    return QObject::tr("Workers: %1 · Hours: %2").arg(line["NumWorkers"], numberText(line["WorkersNumHours"]));
}

// Empty parts are skipped so that no separator stands alone: "Framing" with no activity gives
// "Framing", and with "Walls" gives "Framing · Walls".
QString workOf(const Row &line)
{
    QStringList parts;
    for (const char *field : {"Milestones", "WorkersActivity"}) {
        if (!line[field].isEmpty())
            parts.append(line[field]);
    }
    return parts.join(" · ");
}

} // namespace

ProgressReportCensus::ProgressReportCensus(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
    , m_lines(new RowListModel({{"company", "EntityName"}, {"crew", crewOf}, {"work", workOf}}, this))
{
}

void ProgressReportCensus::open()
{
    introduce(Screen::ProgressReportCensus, tr("Census"), Screen::ProgressReport);
    // The state set here is also a sign for getDataView: its callback tells by "normal" that the
    // screen was opened offline, not cut off while loading.
    if (!isOnline()) {
        setState("normal");
        hub().refresh()->addEventlistenerSync();
        hub().bars()->showbottomProgress();
        hub().refresh()->hiddenSync();
    }
    getDataView(data().zyncData);
}

void ProgressReportCensus::getDataView(bool force)
{
    // A forced refresh keeps the report already selected in the work order.
    if (workorder().DailybandSelected == "edit" && !force)
        ReportRef::select(workorder(), data().values);

    // The report is captured for the callback, so the reply is filtered by the report that it was
    // asked for, even if the selection changes meanwhile.
    const ReportRef report = ReportRef::selected(workorder());
    const Download download = downloads::censusByAuthor(scope(), report.authorId, report.day, report.userId);
    // Offline without its file the list says that it could not be fetched: empty, it would read as a report without
    // census lines.
    loadOrFail(
        download, force,
        [this, report](const LoadedList &lines) {
            // Offline a refresh leaves the list empty, under no date; a list that went offline while it loaded shows
            // what the device holds.
            if (lines.end == LoadedList::Offline && state() == "normal")
                return;
            Rows own;
            for (const Row &line : lines.rows) {
                // Ownership is tested again here, since the stored file may hold lines that are
                // not this report's.
                if (report.owns(line, "CensusDate"))
                    own.append(line);
            }
            showLines(own);
        },
        OfflineWithout::Failing);
}

void ProgressReportCensus::showLines(const Rows &lines)
{
    const ReportRef report = ReportRef::selected(workorder());
    m_lines->setRows(lines);
    m_dateText = tr(" on %1").arg(formats().shortDate(report.day));
    emit dateChanged();
    setState("normal");
    hub().bars()->showbottomProgress();
    hub().refresh()->endRefresh();
}

void ProgressReportCensus::showLine(int index)
{
    const Row line = m_lines->at(index);
    // A tap on an index without a line must not overwrite the line chosen before.
    if (line.isEmpty())
        return;
    workorder().censusLine = line;
    // The activity is kept on its own as well as in the line; the daily report's frame clears it
    // when it opens.
    workorder().WorkersActivity = line["WorkersActivity"];
    workorder().censusCompany = {{"TeamID", line["TeamID"]},
                                 {"EntityName", line["EntityName"]},
                                 {"TeamMemberType", line["TeamMemberType"]},
                                 {"Vendor", line["VendorID"]}};
    hub().push(detail());
}

void PrgsRprtCensusCompany::open()
{
    hub().bars()->showbottomProgress();
    introduce(Screen::PrgsRprtCensusCompany, tr("Company"), Screen::ProgressReportCensus);
    present();
}

void PrgsRprtCensusCompany::present()
{
    // The right to edit is worked out after the pause, from the report selected at that moment.
    // Until then m_editable is false and edit() does nothing.
    after(std::chrono::milliseconds(500), [this] {
        setState("normal");
        m_editable = ReportRules(session()).mayEdit(ReportRef::selected(workorder()));
        emit editableChanged();
    });
}

QVariantMap PrgsRprtCensusCompany::line() const
{
    const Row &line = workorder().censusLine;
    // Just the optional texts fall back to "None"; company, workers and hours are passed on even
    // when empty.
    const auto orNone = [](const QString &text) { return text.isEmpty() ? tr("None") : text; };
    return {{"company", line["EntityName"]},
            {"workers", line["NumWorkers"]},
            {"hours", numberText(line["WorkersNumHours"])},
            {"activity", orNone(line["WorkersActivity"])},
            {"task", orNone(line["Milestones"])},
            {"vendor", line["TeamMemberType"] == "Vendor"},
            {"rating", orNone(line["VendorRating"])}};
}

QString PrgsRprtCensusCompany::dateText() const
{
    return tr(" on %1").arg(formats().shortDate(workorder().DateSubmittedSelectedFull));
}

void PrgsRprtCensusCompany::edit()
{
    if (!m_editable)
        return;
    const QString id = workorder().censusLine["UniqueID"];
    // The band and the id go both into the work order and into the pushed values, so the two must
    // agree.
    workorder().EditCensusBand = "Edit";
    workorder().EditCensusUniqueID = id;
    hub().bars()->hiddebottomProgress();
    hub().header()->hiddeWoDetailsimple();
    hub().push(editor(), {.values = {{"band", "Edit"}, {"UniqueID", id}}});
}
