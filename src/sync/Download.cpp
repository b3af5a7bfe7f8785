#include "Download.h"

#include "services/ServTarnwell.h"

namespace {

Download::Writer writerOf(const Download &download, LocalXMLOperations &store)
{
    if (download.prepare)
        return download.prepare(store);
    return [file = download.file](Change &change, const Rows &reply) { change.write(file, reply); };
}

Download writtenBy(Download download, const Download::Writer &writer)
{
    download.prepare = [writer](LocalXMLOperations &) { return writer; };
    return download;
}

template <auto operation, typename... Values>
Download of(const StorePath &file, const Values &...values)
{
    return {file, [=](ServTarnwell &service) { return (service.*operation)(values...); }};
}

StorePath begunMark(const StorePath &file)
{
    return file.withSuffix(".begun");
}

bool keepAll(const Row &)
{
    return true;
}

// A report's census: the lines of other reports where they stood, then the downloaded lines, then those that wait to
// be sent, in the order in which they were queued.
Rows inReportOrder(const Rows &merged, const Rows &stored, const Rows &waiting, const DownloadMerge::RowTest &ofOther)
{
    QList<bool> placed(merged.size(), false);
    Rows ordered;
    const auto place = [&](qsizetype index) {
        placed[index] = true;
        ordered.append(merged[index]);
    };
    const auto placeFirst = [&](const Row &row) {
        for (qsizetype index = 0; index < merged.size(); ++index) {
            if (!placed[index] && merged[index] == row)
                return place(index);
        }
    };
    for (const Row &row : stored) {
        if (ofOther(row))
            placeFirst(row);
    }
    for (qsizetype index = 0; index < merged.size(); ++index) {
        if (!placed[index] && !waiting.contains(merged[index]))
            place(index);
    }
    for (const Row &row : waiting)
        placeFirst(row);
    for (qsizetype index = 0; index < merged.size(); ++index) {
        if (!placed[index])
            place(index);
    }
    return ordered;
}

// A text that is no number counts as not zero.
bool isZero(const QString &number)
{
    bool isNumber = false;
    return number.trimmed().isEmpty() || (number.toDouble(&isNumber) == 0 && isNumber);
}

// The days on which an author's report rows wait to be sent, as "day|user id".
QSet<QString> daysWithWaitingRows(Change &change, const Scope &scope)
{
    QSet<QString> days;
    for (const ReportSection &section : sections::all) {
        for (const Row &row : DownloadMerge::waitingRows(change, *section.kind, scope))
            days.insert(row[section.dateField] + u'|' + row["UserID"]);
    }
    return days;
}

// A day's local Draft report stands for rows that the back office has not had yet. Until its reports list holds the
// author's report of that day, the local one stays, so that the cards and editors still find what waits; once nothing
// of that day waits, the download takes its place as it takes every other row's.
Download keepingWaitingDrafts(Download download, const Scope &scope, bool emptyLeavesTheFile)
{
    const StorePath file = download.file;
    download.prepare = [scope, file, emptyLeavesTheFile](LocalXMLOperations &store) -> Download::Writer {
        Change asked(store);
        const QSet<QString> waitingWhenAsked = daysWithWaitingRows(asked, scope);
        return [scope, file, emptyLeavesTheFile, waitingWhenAsked](Change &change, const Rows &reply) {
            if (reply.isEmpty() && emptyLeavesTheFile)
                return;
            const QSet<QString> waiting = waitingWhenAsked + daysWithWaitingRows(change, scope);
            Rows written = reply;
            for (const Row &report : change.rows(file)) {
                const Row author{{"DateSubmitted", report["DateSubmitted"]}, {"UserID", report["UserID"]}};
                if (isLocalId(report["DailyReportID"]) && !containsRow(reply, author)
                    && waiting.contains(report["DateSubmitted"] + u'|' + report["UserID"]))
                    written.append(report);
            }
            change.write(file, written);
        };
    };
    return download;
}

} // namespace

Download &Download::merging(const RecordKind &kind, const Scope &scope, const DownloadMerge::RowTest &keep,
                            const Row &placeholder)
{
    prepare = [kind = &kind, scope, keep, placeholder](LocalXMLOperations &store) -> Writer {
        return [=, merge = DownloadMerge(store, *kind, scope)](Change &change, const Rows &reply) {
            const Rows rows = reply.isEmpty() && !placeholder.isEmpty() ? Rows{placeholder} : reply;
            change.write(kind->data.in(scope), merge.merged(change, rows, keep));
        };
    };
    return *this;
}

Download &Download::alsoWriting(const Writer &more)
{
    prepare = [earlier = *this, more](LocalXMLOperations &store) -> Writer {
        return [more, first = writerOf(earlier, store)](Change &change, const Rows &reply) {
            first(change, reply);
            more(change, reply);
        };
    };
    return *this;
}

Download &Download::onlyReplacedByLists()
{
    onlyLists = true;
    return *this;
}

bool Download::isStored(const LocalXMLOperations &store) const
{
    return store.exists(file) && !store.exists(begunMark(file));
}

CallToken Download::start(SyncEnvironment &environment) const
{
    CallToken stored;
    const Writer write = writerOf(*this, environment.store);
    request(environment.service)
        .then(&environment, [&environment, write, stored, file = file, onlyLists = onlyLists](const Reply &reply) {
            if (reply.failed())
                return stored.finish(reply);
            Change change(environment.store);
            if (!(onlyLists && reply.isNull))
                write(change, reply.rows);
            change.removeFile(begunMark(file));
            const Status written = change.commit();
            if (environment.succeeded(written))
                return stored.finish(reply);
            stored.finish(Reply::notStored(written.reason()));
        });
    return stored;
}

void appendToList(Change &change, const StorePath &file, const Row &row)
{
    change.append(file, row);
    if (!change.store().exists(file))
        change.writeBytes(begunMark(file), {});
}

namespace downloads {

Download conditions(const Scope &scope)
{
    return of<&ServTarnwell::getWeather>(files::conditions.in(scope), scope.companyLogin);
}

Download expenses(const Scope &scope)
{
    return of<&ServTarnwell::getExpenses_v2>(files::expenses.in(scope), scope.companyLogin, scope.userId)
        .merging(kinds::expenses, scope);
}

Download eAuthorizations(const Scope &scope)
{
    return of<&ServTarnwell::getEAuthorizations>(files::eAuthorizations.in(scope), scope.companyLogin, scope.userId);
}

Download accounts(const Scope &scope)
{
    return of<&ServTarnwell::GetExpensesAccounts>(files::accounts.in(scope), scope.companyLogin);
}

Download creditCards(const Scope &scope)
{
    return of<&ServTarnwell::GetCreditCards>(files::creditCards.in(scope), scope.companyLogin, scope.userId);
}

Download locations(const Scope &scope)
{
    return of<&ServTarnwell::GetLocations>(files::locations.in(scope), scope.companyLogin, scope.workorderId);
}

Download responsibles(const Scope &scope)
{
    return of<&ServTarnwell::GetResponsibles>(files::punchListResponsible.in(scope), scope.companyLogin,
                                              scope.workorderId);
}

Download punchList(const Scope &scope)
{
    return of<&ServTarnwell::GetPunchList_v3>(files::punchList.in(scope), scope.companyLogin, scope.workorderId,
                                              QString("00"), QString())
        .merging(kinds::punchItems, scope);
}

Download companies(const Scope &scope)
{
    return of<&ServTarnwell::GetCompaniesLst_v2>(files::companies.in(scope), scope.companyLogin, scope.workorderId);
}

Download allScopes(const Scope &scope, const Rows &companies)
{
    QStringList vendors;
    for (const Row &company : companies) {
        if (!isZero(company["Vendor"]) && !isZero(company["ScopeTotal"]))
            vendors.append(company["Vendor"]);
    }
    const StorePath noVendor = files::vendorScopes(scope, {});
    // An opening that found no scopes leaves the file of no vendor, with no rows.
    const auto writeByVendor = [scope, noVendor](Change &change, const Rows &reply) {
        if (reply.isEmpty())
            change.write(noVendor, {});
        for (const Row &row : reply) {
            if (const StorePath file = files::vendorScopes(scope, row["vendorid"]); file.isValid())
                change.write(file, rowsMatching(reply, {{"vendorid", row["vendorid"]}}));
        }
    };
    return writtenBy(
        of<&ServTarnwell::GetAllScopeLst>(noVendor, scope.companyLogin, scope.workorderId, vendors.join(u',')),
        writeByVendor);
}

Download milestones(const Scope &scope)
{
    return of<&ServTarnwell::GetMilestoneLst>(files::milestones.in(scope), scope.companyLogin, scope.workorderId);
}

Download vendorScopes(const Scope &scope, const QString &vendorId)
{
    return of<&ServTarnwell::GetScopeLst>(files::vendorScopes(scope, vendorId), scope.companyLogin, scope.workorderId,
                                          vendorId);
}

Download dailyReports(const Scope &scope, const QString &day)
{
    return keepingWaitingDrafts(of<&ServTarnwell::getDailyReports_v4>(files::dailyprogress.in(scope), scope.workorderId,
                                                                      scope.userId, day, scope.companyLogin)
                                    .onlyReplacedByLists(),
                                scope, false);
}

Download dailyReportsOnOpening(const Scope &scope, const QString &day)
{
    return keepingWaitingDrafts(dailyReports(scope, day), scope, true);
}

Download observations(const Scope &scope, const QString &day)
{
    return of<&ServTarnwell::getObservations_v2>(files::observations.in(scope), scope.companyLogin, scope.userId, day,
                                                 scope.workorderId)
        .merging(kinds::observations, scope, keepAll);
}

Download observationsReplacing(const Scope &scope, const QString &day)
{
    return of<&ServTarnwell::getObservations_v2>(files::observations.in(scope), scope.companyLogin, scope.userId, day,
                                                 scope.workorderId)
        .merging(kinds::observations, scope)
        .onlyReplacedByLists();
}

Download census(const Scope &scope, const QString &day)
{
    Row placeholder = records::CensusLstv2.emptyRow();
    placeholder.set("CensusID", {});
    return of<&ServTarnwell::getCensus_v2>(files::census.in(scope), scope.companyLogin, scope.workorderId, day)
        .merging(kinds::census, scope, keepAll, placeholder);
}

Download censusByAuthor(const Scope &scope, const QString &authorId, const QString &day, const QString &userId)
{
    const auto ofOtherReport = [day, userId](const Row &line) {
        return line["CensusDate"] != day || line["UserID"] != userId;
    };
    const StorePath file = files::census.in(scope);
    Download download =
        of<&ServTarnwell::getCensusByAuthor>(file, scope.companyLogin, authorId, day, scope.workorderId);
    download.prepare = [scope, file, ofOtherReport](LocalXMLOperations &store) -> Download::Writer {
        return [=, merge = DownloadMerge(store, kinds::census, scope)](Change &change, const Rows &reply) {
            const Rows stored = change.rows(file);
            const Rows merged = merge.merged(change, reply, ofOtherReport);
            change.write(file, inReportOrder(merged, stored, DownloadMerge::waitingRows(change, kinds::census, scope),
                                             ofOtherReport));
        };
    };
    return download;
}

Download weather(const Scope &scope, const QString &day)
{
    return of<&ServTarnwell::GetWeatherUpdate_v3>(files::weather.in(scope), scope.companyLogin, day, scope.workorderId)
        .merging(kinds::weather, scope, {}, records::WeatherUpdateLstv3.emptyRow());
}

Download photos(const Scope &scope, const QString &day)
{
    return of<&ServTarnwell::getPhotosDailyReport_v2>(files::censusPhotos.in(scope), scope.workorderId,
                                                      scope.companyLogin, day)
        .merging(kinds::photos, scope);
}

Download photosOnOpening(const Scope &scope, const QString &day)
{
    // Not the record's own field names, but the ones that this row has always had.
    constexpr RecordType placeholder{"uploadID DateCreated User WorkorderID FileName FileDescription FileSize "
                                     "FileExtenssion Condfidential CensusImg CensusImgStatus"};
    return of<&ServTarnwell::getPhotosDailyReport_v2>(files::censusPhotos.in(scope), scope.workorderId,
                                                      scope.companyLogin, day)
        .merging(kinds::photos, scope, {}, placeholder.emptyRow());
}

} // namespace downloads
