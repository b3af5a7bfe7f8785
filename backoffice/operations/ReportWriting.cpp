/*
 * Writes daily reports and their sections. byDay and byId wrap a writer: they check the request,
 * settle which report is meant and hand it on, so that a writer need not know how the report was
 * named. The writers then build section keys from that report and not from the request. Weather
 * and observations are written over an existing row, while census lines and photos are added or
 * changed by separate functions. A text reply carries the id of what was written, or notSaved.
 */
#include "backoffice/operations/Operations.h"
#include "backoffice/operations/ReportSection.h"

namespace demo {
namespace {

// Besides declaring parameters and copying values, this list decides in startReport whether a
// request carries any weather.
const QString weatherFields = "WCID WeatherPrecipitation WeatherTemperatureHigh WeatherTemperatureLow";
// TeamID is kept apart because an update may come without it.
const QString censusFields = "NumWorkers WorkersNumHours WorkersActivity BuyoutID VendorRating UniqueSchedLineID";

// A queued record names its report by work order, author and day; a screen of another day names it by id. Both end
// in the same writer.
using Writer = QString (*)(const Request &, const Record &report);

Handler byDay(Writer write)
{
    return [write](const Request &request) {
        request.requireWorkorderAndUser();
        // Checks the calendar as well as the pattern, so the thirtieth of February is refused.
        // This must precede openReport, which would otherwise be called with a day that does not
        // exist.
        if (!QDate::fromString(request["Day"], u"MM/dd/yyyy").isValid())
            throw Fault{"'" + request["Day"] + "' is not a day."};
        const Record report = request.company().openReport(request["WorkorderID"], request["UserID"], request["Day"]);
        return write(request, report);
    };
}

// Needs no work order or user in the request, as the report found supplies both. An unknown id
// ends in a fault, since without a report the section key would have no values.
Handler byId(Writer write)
{
    return [write](const Request &request) {
        const Record report = lookUp(request.company().reports, request.pick("DailyReportID"));
        if (report.isEmpty())
            throw Fault{"There is no report '" + request["DailyReportID"] + "'."};
        return write(request, report);
    };
}

// Finds the row with this key or appends one with a new id, so sending the same values again
// updates one row. The reference points into the table and must not be used after the table has
// grown.
Record &rowFor(Company &company, Table &table, const Record &key, const QString &idField)
{
    Record *row = find(table, key);
    return row ? *row : table.emplaceBack(with(key, {{idField, company.newId()}}));
}

// One row serves a work order, user and day. The key does not include weatherID, so a later
// request changes the same row and answers with the same id.
QString writeWeather(const Request &request, const Record &report)
{
    Company &company = request.company();
    Record &entry = rowFor(company, company.weather, weatherSection.keyOf(report), "weatherID");
    entry = company.describedWeather(with(entry, request.pick(weatherFields)));
    return entry["weatherID"];
}

QString startReport(const Request &request, const Record &report)
{
    // The right side is what a request without any weather would give. Writing in that case would
    // store a blank row, for which the report list would show "/" as temperature, or would blank
    // weather saved earlier.
    if (request.pick(weatherFields) != pick({}, weatherFields))
        writeWeather(request, report);
    return report["DailyReportID"];
}

// Appends without looking for an existing line, so one report can hold several lines for the same
// team.
QString addCensusLine(const Request &request, const Record &report)
{
    Company &company = request.company();
    const QString id = company.newId();
    const Record line = with(censusSection.keyOf(report), {{"UniqueID", id}});
    company.census.append(company.describedCensusLine(with(line, request.pick("TeamID " + censusFields))));
    return id;
}

// Finds the line by UniqueID alone and needs no report, which is why it can also serve directly as
// a handler.
QString updateCensusLine(const Request &request)
{
    Company &company = request.company();
    Record *line = find(company.census, request.pick("UniqueID"));
    if (!line)
        return notSaved;

    line->insert(request.pick(censusFields));
    // The operation that names a line only by UniqueID does not declare TeamID; picking it
    // regardless could replace the stored team with an empty one.
    if (request.values.contains("TeamID"))
        line->insert(request.pick("TeamID"));
    *line = company.describedCensusLine(*line);
    return request["UniqueID"];
}

// "LID3" is added and answered with its new id; an id that the company gave updates that line and
// is answered unchanged.
QString writeCensusLine(const Request &request, const Record &report)
{
    return isLocalId(request["UniqueID"]) ? addCensusLine(request, report) : updateCensusLine(request);
}

QString writeObservation(const Request &request, const Record &report)
{
    Company &company = request.company();
    const Record section = request.pick("IdDRptShortDesc");
    // A section that the company does not list is turned down before rowFor can append a row for
    // it.
    if (!find(company.observationSections, section))
        return notSaved;

    // The section is part of the key, so a report has one row for each section and a new text
    // replaces the old.
    Record &row =
        rowFor(company, company.observations, with(observationSection.keyOf(report), section), "ObservationID");
    row.insert(request.pick("ContentDesc"));
    return row["ObservationID"];
}

QString addPhoto(const Request &request, const Record &report)
{
    Company &company = request.company();
    const QString id = company.newId();
    // A request without Confidential stores "No". The report's key goes on last, so the photo
    // takes its day from the report and not from FileDate.
    const Record photo = with(request.pick("FileName FileDescription FileSize FileExtenssion"),
                              {{"UploadID", id}, {"Confidential", request.values.value("Confidential", "No")}});
    company.photos.append(with(photo, photoSection.keyOf(report)));
    return id;
}

QString updatePhoto(const Request &request, const Record &report)
{
    // The UploadID decides when it is sent, otherwise the file name does. Either is joined to the
    // report's key, so a photo of the same name in another report is not matched.
    const Record key = request.pick(request.values.contains("UploadID") ? "UploadID" : "FileName");
    Record *photo = find(request.company().photos, with(photoSection.keyOf(report), key));
    if (!photo)
        return notSaved;

    photo->insert(request.pick("FileDescription Confidential"));
    return photo->value("UploadID");
}

} // namespace

QList<Operation> reportWritingOperations()
{
    // The trailing space separates Day from the field names appended below.
    const QString day = "Company WorkorderID UserID Day ";
    return {
        {"saveDailyReport", day + "WCID WeatherPrecipitation", textReply, byDay(startReport)},
        {"saveDailyReportNav", day + weatherFields, textReply, byDay(startReport), 2},

        {"saveWeather_v2", day + weatherFields + " ChangedFields", textReply, byDay(writeWeather)},
        {"updateWeatherNav", "Company " + weatherFields + " DailyReportID", textReply, byId(writeWeather)},

        {"saveCensus", day + "TeamID " + censusFields + " VendorID UniqueID ChangedFields", textReply,
         byDay(writeCensusLine)},
        {"SaveDailyReportWorkorder", "UserID Company DailyReportID TeamID " + censusFields, textReply,
         byId(addCensusLine)},
        {"UpdateDailyReportWorkorder", "TeamMemberType Company UniqueID " + censusFields, textReply, updateCensusLine},

        {"updateObservations_v2", "Company UserID Day WorkorderID IdDRptShortDesc ContentDesc ChangedFields", textReply,
         byDay(writeObservation)},
        {"updateObservations", "Company DailyReportID IdDRptShortDesc ContentDesc", textReply, byId(writeObservation)},

        {"saveProgressImg", day + "FileName FileDescription Confidential FileSize FileExtenssion", textReply,
         byDay(addPhoto)},
        {"updateProgresImg", day + "FileDescription Confidential UploadID FileName ChangedFields", textReply,
         byDay(updatePhoto)},
        {"saveDailyReportPhoto",
         "Company WorkorderID DailyReportID Day FileName FileDescription FileDate FileSize FileExtenssion Confidential",
         textReply, byId(addPhoto), 1},
        {"updatePhoto", "Company WorkorderID DailyReportID FileDescription Confidential FileName", textReply,
         byId(updatePhoto)},
    };
}

} // namespace demo
