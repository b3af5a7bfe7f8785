/*
 * Prepares a work order for opening, one step calling the next. Lists that rarely need fetching
 * again come first and are skipped when stored; the report context and the permissions are asked
 * for on every run. The daily part then branches on whether there is a report for today: with one,
 * it goes through observations, weather, census and photos; without one, it may end at the
 * observations.
 */
#include "WorkorderChain.h"

#include "store/SyncHistory.h"
#include "valueObjects/Dates.h"

void WorkorderChain::downloadlocationsxml()
{
    fetchIfMissing(downloads::locations(m_scope), folder(), "locations", [this] { downloadcompaniesxml(); });
}

void WorkorderChain::downloadcompaniesxml()
{
    // The scopes follow only a download of the companies, so a chain that ends between the two must leave a note.
    Download companies = downloads::companies(m_scope);
    companies.alsoWriting(
        [folder = folder()](Change &change, const Rows &) { SyncHistory::setValue(change, folder, "scopes", "0"); });
    fetchIfMissing(companies, folder(), "companies", [this] { getScopeData(); });
}

void WorkorderChain::getScopeData()
{
    // If the chain breaks after the companies are stored, the note stays "0". The next run skips
    // the companies, finds "0" here and fetches the scopes, which sets "1". Any other value, or
    // none, moves on to the milestones.
    if (SyncHistory::getValue(m_context.store, folder(), "scopes") != "0")
        return downloadmilestonesxml();
    // The companies are read only now, because the scopes are requested for the rows just stored.
    fetch(downloads::allScopes(m_scope, read(files::companies)), folder(), "scopes",
          [this] { downloadmilestonesxml(); });
}

void WorkorderChain::downloadmilestonesxml()
{
    fetchIfMissing(downloads::milestones(m_scope), folder(), "milestones", [this] { downloadresponsiblesxml(); });
}

void WorkorderChain::downloadresponsiblesxml()
{
    fetchIfMissing(downloads::responsibles(m_scope), folder(), "punchlistresp", [this] { downloadpunchlistxml(); });
}

void WorkorderChain::downloadpunchlistxml()
{
    fetchIfMissing(downloads::punchList(m_scope), folder(), "punchList", [this] { DownloadProgressData(); });
}

void WorkorderChain::DownloadProgressData()
{
    ask(m_context.service.getDataProgressReport(m_scope.companyLogin, m_scope.workorderId, today(), m_scope.userId),
        [this](const Rows &context) {
            m_context.keys.setReportContext(context.value(0));
            loadPermissions();
        });
}

void WorkorderChain::loadPermissions()
{
    ask(m_context.service.GetPermissions(m_scope.companyLogin, rights::ofWorkorder.modules,
                                         m_context.session.user.RolesID, rights::ofWorkorder.functionNames()),
        [this](const Rows &permissions) {
            m_context.keys.setRights(rights::ofWorkorder, permissions);
            loadDailyReports();
        });
}

void WorkorderChain::loadDailyReports()
{
    const Rows reports = read(files::dailyprogress);
    // Three cases: a report for today goes on to its sections; a file that exists without rows
    // counts as no report; a missing file, or one with rows of other days only, is asked for
    // again.
    if (containsRow(reports, {{"DateSubmitted", today()}}))
        return loadPeogressObs();
    if (reports.isEmpty() && m_context.store.exists(files::dailyprogress.in(m_scope)))
        return loadJustPeogressObs();

    Download download = downloads::dailyReportsOnOpening(m_scope, today());
    download.alsoWriting([folder = folder()](Change &change, const Rows &reply) {
        // An empty reply leaves the marker unset.
        if (!reply.isEmpty())
            SyncHistory::setValue(change, folder, "dailyprogress", "1");
    });
    // Uses ask rather than fetch, because the reply's rows choose the next step.
    ask(download.start(m_context.sync), [this](const Rows &reply) {
        if (reply.isEmpty())
            loadJustPeogressObs();
        else
            loadPeogressObs();
    });
}

void WorkorderChain::loadPeogressObs()
{
    fetchUnlessHolding(ownOfToday("DateSubmitted"), downloads::observations(m_scope, today()), "observations",
                       [this] { loadWeather(); });
}

// Without a report there are no section rows to fetch, but the observation sections are needed to begin one.
void WorkorderChain::loadJustPeogressObs()
{
    // No rows at all: fetch them and end. A row of this user for today: end at once. Other rows
    // only, such as yesterday's: take the longer path, which goes on to weather, census and
    // photos.
    const Rows observations = read(files::observations);
    if (observations.isEmpty())
        fetch(downloads::observations(m_scope, today()), folder(), "observations", [this] { finish(); });
    else if (containsRow(observations, ownOfToday("DateSubmitted")))
        finish();
    else
        loadPeogressObs();
}

void WorkorderChain::loadWeather()
{
    // Matched by date alone, unlike the other daily files, so the weather isn't tied to a user.
    fetchUnlessHolding({{"DateIssued", today()}}, downloads::weather(m_scope, today()), "weather",
                       [this] { loadCensus(); });
}

void WorkorderChain::loadCensus()
{
    fetchUnlessHolding(ownOfToday("CensusDate"), downloads::census(m_scope, today()), "census",
                       [this] { loadPhotos(); });
}

void WorkorderChain::loadPhotos()
{
    fetchUnlessHolding(ownOfToday("DateCreated"), downloads::photosOnOpening(m_scope, today()), "censusPhotos",
                       [this] { finish(); });
}

void WorkorderChain::fetchUnlessHolding(const Row &values, const Download &download, const QString &marker,
                                        const Step &next)
{
    // Looks for a matching row, not just for the file: a census file that holds only yesterday's
    // rows is downloaded again, where fetchIfMissing goes by isStored.
    if (containsRow(m_context.store.readXMLFileToACollection(download.file), values))
        next();
    else
        fetch(download, folder(), marker, next);
}

Row WorkorderChain::ownOfToday(const char *dateField) const
{
    // Both fields have to match, so a colleague's row for today doesn't count. The date field is
    // passed in because its name differs from file to file.
    return {{"UserID", m_scope.userId}, {dateField, today()}};
}

Rows WorkorderChain::read(const DataFile &file) const
{
    return m_context.store.readXMLFileToACollection(file.in(m_scope));
}

QString WorkorderChain::today() const
{
    return toWireDate(m_context.platform.clock.today());
}
