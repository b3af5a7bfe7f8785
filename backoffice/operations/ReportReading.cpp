/*
 * Answers questions about daily reports and their weather, census, observations and photos. A
 * section row holds no report id: it belongs to a report by work order, user and day, so handlers
 * that start from an id or an author look up the report first and derive the section key from it.
 * Others select rows straight from a table by work order and day. Nothing here changes the
 * company; summaries, aliases and blank sections are added to copies of the rows.
 */
#include "backoffice/operations/Operations.h"
#include "backoffice/operations/ReportSection.h"

namespace demo {
namespace {

// An unknown id gives an empty record and no fault, unlike in the writing operations.
Record reportById(const Request &request)
{
    return lookUp(request.company().reports, request.pick("DailyReportID"));
}

// Makes exactly one row, whether or not the report exists. The roles come from the work order and
// the team from the company, so both can be answered before the first report is written.
Reply reportContext(const Request &request)
{
    const Company &company = request.company();
    const Record report = lookUp(company.reports, request.pick("WorkorderID UserID DateSubmitted"));
    return Table{Record{
        {"ProgressReportID", report.value("DailyReportID", "0")},
        {"DialogStatus", report["DialogStatus"]},
        {"ObsRolesID", lookUp(company.workorders, request.pick("WorkorderID")).value("ObsRolesID")},
        {"WoTeam", company.teamId(request["WorkorderID"], request["UserID"])},
    }};
}

// Adds to a report the figures that its list row shows, taken from the first weather row and the
// sizes of the other sections.
Record summarised(const Company &company, const Record &report)
{
    // value(0) yields an empty record when there is no weather, so the lines below need no test
    // for a missing row.
    const Record weather = weatherSection.rowsOf(company, report).value(0);
    // Low comes before high: 41 and 63 give "41/63". Without weather this would be a bare "/",
    // hence the isEmpty test further down.
    const QString temperatures = weather["WeatherTemperatureLow"] + '/' + weather["WeatherTemperatureHigh"];
    Table observations = observationSection.rowsOf(company, report);
    // A text that was cleared leaves its row behind, so three rows of which one is blank count as
    // two observations.
    observations.removeIf([](const Record &row) { return row["ContentDesc"].isEmpty(); });

    return with(report, {
                            {"WeatherCondition", weather["WeatherCondition"]},
                            {"WeatherTemperature", weather.isEmpty() ? QString() : temperatures},
                            {"Precipitation", weather["WeatherPrecipitation"]},
                            {"CensusCount", QString::number(censusSection.rowsOf(company, report).size())},
                            {"ObsCount", QString::number(observations.size())},
                            {"PhotoCount", QString::number(photoSection.rowsOf(company, report).size())},
                        });
}

// Lists the reports of the day by all users; the UserID that the operation declares does not
// narrow the selection.
Reply reportsOfDay(const Request &request)
{
    Table reports = where(request.company().reports, request.pick("WorkorderID DateSubmitted"));
    for (Record &report : reports)
        report = summarised(request.company(), report);
    return reports;
}

// Answers with one section of the report "DailyReportID". `aliases` gives, for each field that these replies name
// differently, the stored field.
Handler sectionById(ReportSection section, const Record &aliases = {})
{
    // Captures copies, because the handler runs long after the arguments are gone. An alias adds a
    // second name and keeps the stored one: WCName receives the value of WeatherCondition.
    return [=](const Request &request) {
        Table rows = section.rowsOf(request.company(), reportById(request));
        for (Record &row : rows) {
            for (const auto &[alias, field] : aliases.asKeyValueRange())
                row.insert(alias, row.value(field));
        }
        return rows;
    };
}

// The report is needed as a go-between: the request gives AuthorID, but census lines are keyed by
// the report's UserID.
Reply censusByAuthor(const Request &request)
{
    const Company &company = request.company();
    return censusSection.rowsOf(company, lookUp(company.reports, request.pick("WorkorderID AuthorID DateSubmitted")));
}

// Every section, written or not: a device can only fill in a row that it was given.
Table observationsOf(const Company &company, const Record &report)
{
    const Table written = observationSection.rowsOf(company, report);
    // Starts from a copy of the company's section list and fills in what was written, so eight
    // sections of which two have text still give eight rows.
    Table rows = company.observationSections;
    for (Record &row : rows) {
        // Sections in the list belong to no report, so work order, user and day are added here.
        row.insert(observationSection.keyOf(report));
        row.insert(pick(lookUp(written, pick(row, "IdDRptShortDesc")), "ContentDesc"));
    }
    return rows;
}

// The caller gets his own sections even before he has a report.
Reply observationsOfDay(const Request &request)
{
    const Company &company = request.company();
    // The request can stand in for a report because keyOf reads only WorkorderID, UserID and
    // DateSubmitted, which this operation has as parameters.
    Table rows = observationsOf(company, request.values);
    for (const Record &report : where(company.reports, request.pick("WorkorderID DateSubmitted"))) {
        // The caller's own sections are already in the list; without this test they would appear
        // twice once he has a report.
        if (report["UserID"] != request["UserID"])
            rows += observationsOf(company, report);
    }
    return rows;
}

Reply observationsById(const Request &request)
{
    return observationsOf(request.company(), reportById(request));
}

// Takes several vendors at once: "12,15" gives the scopes of 12 followed by those of 15. An empty
// VendorID still makes one pass, looking for scopes whose vendorid is empty.
Reply scopes(const Request &request)
{
    Table rows;
    for (const QString &vendor : request["VendorID"].split(',')) {
        for (const Record &scope :
             where(request.company().scopes, with(request.pick("WorkorderID"), {{"vendorid", vendor}})))
            rows.append(with(scope, {{"workorderid", scope["WorkorderID"]}}));
    }
    return rows;
}

} // namespace

QList<Operation> reportReadingOperations()
{
    using namespace records;
    // In both alias records the key is the name in the reply and the value is the stored field.
    const Record weatherAliases{{"WCName", "WeatherCondition"},
                                {"WCTemperatureHigh", "WeatherTemperatureHigh"},
                                {"WCTemperatureLow", "WeatherTemperatureLow"},
                                {"WCPrecipitation", "WeatherPrecipitation"}};
    const Record photoAliases{{"SourceID", "UploadID"}, {"FileDate", "DateCreated"}};
    return {
        {"getDataProgressReport", "Company WorkorderID DateSubmitted UserID", &DataPrgRprtLst, reportContext},
        {"getDailyReports_v4", "WorkorderID UserID DateSubmitted Company", &DailyReportLstv4, reportsOfDay},

        {"getWeather", "Company", &WeatherLst, rowsOf(&Company::conditions)},
        {"GetWeatherUpdate_v3", "Company DateIssued WorkorderID", &WeatherUpdateLstv3,
         rowsOf(&Company::weather, "WorkorderID DateIssued")},
        {"GetWeatherUpdateNav", "Company DailyReportID", &WeatherUpdateNavLst,
         sectionById(weatherSection, weatherAliases)},

        {"getCensus_v2", "Company WorkorderID CensusDate", &CensusLstv2,
         rowsOf(&Company::census, "WorkorderID CensusDate")},
        {"getCensusByAuthor", "Company AuthorID DateSubmitted WorkorderID", &CensusLstv2, censusByAuthor},
        {"getCensus", "DailyReportID Company", &CensusLst, sectionById(censusSection)},
        {"GetCompaniesLst_v2", "Company WorkorderID", &CompaniesLstv2, rowsOf(&Company::teamCompanies, "WorkorderID")},
        {"GetScopeLst", "Company WorkorderID VendorID", &ScopeLst, scopes},
        {"GetAllScopeLst", "Company WorkorderID VendorID", &ScopeAllLst, scopes},
        {"GetMilestoneLst", "Company WorkorderID", &MilestoneLst, rowsOf(&Company::tasks, "WorkorderID")},

        {"getObservations_v2", "Company UserID DateSubmitted WorkorderID", &ObservationsLstv2, observationsOfDay},
        {"getObservations", "DailyReportID UserID Company", &ObservationsLst, observationsById},

        {"getPhotosDailyReport_v2", "WorkorderID Company DateCreated", &PhotosLstv2,
         rowsOf(&Company::photos, "WorkorderID DateCreated")},
        {"getPhotosDailyReport", "DailyReportID WorkorderID Company", &PhotosLst,
         sectionById(photoSection, photoAliases)},
    };
}

} // namespace demo
