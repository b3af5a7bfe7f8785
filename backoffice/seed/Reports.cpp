/*
 * Fills a company's daily reports, and the lists and rows that go with them, from tables written
 * as text. The steps run in a fixed order: the headers come before weather, census, observations
 * and photos, because sectionRows finds each row's report among the headers already stored. The
 * team, scope and task ids in the census lines are those seeded in Workorders.cpp, so the two have
 * to be changed together.
 */
#include "backoffice/operations/ReportSection.h"
#include "backoffice/seed/Seed.h"

namespace demo {
namespace {

// Reads rows that name their report by id in a column "Report", and ties them to it.
Table sectionRows(const Seeder &seed, ReportSection section, QStringView text, const Record &common = {})
{
    Table rows = seed.table(text, common);
    // take removes the "Report" cell, so the stored row carries the key from section.keyOf instead
    // of that column. An id such as 7001 must already be in company.reports; for an unknown one
    // there is no header to make the key from.
    for (Record &row : rows)
        row.insert(section.keyOf(lookUp(seed.company.reports, {{"DailyReportID", row.take("Report")}})));
    return rows;
}

void seedReportChoices(const Seeder &seed)
{
    seed.company.conditions = seed.table(uR"(
        WCID | WCName
        1    | Sunny
        2    | Partly Cloudy
        3    | Overcast
        4    | Rain
        5    | Thunderstorm
        6    | Snow
        7    | Windy
    )");

    // IdDRptShortDesc ties an observation to its section. seedObservations repeats the codes, as
    // OWNER in row 7401, so renaming one here needs the same change there.
    seed.company.observationSections = seed.table(uR"(
        DisplayOrder | IdDRptShortDesc | DRptDesc                 | IsConfidential | StringRoles
        1            | WORK            | Work Performed           | No             | 3,4,5
        2            | DELAY           | Delays                   | No             | 3,4,5
        3            | SAFETY          | Safety                   | No             | 7
        4            | VISIT           | Visitors and Inspections | No             | 3,4,5
        5            | OWNER           | Owner Directives         | No             | 5
        6            | STAFF           | Personnel Matters        | Yes            | 3,5
    )");
}

// Opens each report by work order, user and day, then lays the whole row over the record that
// openReport hands back. That puts the seeded DailyReportID in place, by which sectionRows finds
// the report.
void seedHeaders(const Seeder &seed)
{
    // No two rows share work order, user and day: 7002, 7003 and 7004 are all from yesterday on
    // 2400117, but from users 101, 102 and 104.
    const Table headers = seed.table(uR"(
        DailyReportID | WorkorderID | DateSubmitted | UserID | DialogStatus | WorkorderMod
        7001          | 2400117     | @0            | 104    | Draft        | 00
        7002          | 2400117     | @-1           | 101    | Draft        | 00
        7003          | 2400117     | @-1           | 102    | Draft        | 00
        7004          | 2400117     | @-1           | 104    | Committed    | 01
        7005          | 2400117     | @-2           | 101    | Committed    | 00
        7006          | 2400117     | @-2           | 102    | Cancelled    | 00
        7007          | 2400117     | @-3           | 101    | Committed    | 00
        7008          | 2400117     | @-5           | 104    | Committed    | 00
        7101          | 2400152     | @-1           | 102    | Committed    | 00
    )");
    for (const Record &header : headers)
        seed.company.openReport(header["WorkorderID"], header["UserID"], header["DateSubmitted"]).insert(header);
}

void seedWeather(const Seeder &seed)
{
    // Temperatures carry no unit. For the same day and job, 7002 has 46 to 68 and 7003 has 8 to
    // 20, which agree as Fahrenheit and Celsius; the low numbers are all in reports by user 102.
    const Table entries = sectionRows(seed, weatherSection, uR"(
        Report | weatherID | WCID | WeatherTemperatureLow | WeatherTemperatureHigh | WeatherPrecipitation
        7001   | 7201      | 1    | 48                    | 71                     |
        7002   | 7202      | 2    | 46                    | 68                     | 0.1
        7003   | 7203      | 2    | 8                     | 20                     |
        7004   | 7204      | 2    | 45                    | 67                     |
        7005   | 7205      | 4    | 41                    | 55                     | 0.75
        7006   | 7206      | 4    | 5                     | 13                     | 0.7
        7007   | 7207      | 3    | 43                    | 60                     |
        7008   | 7208      | 7    | 39                    | 58                     |
        7101   | 7209      | 2    | 8                     | 19                     |
    )");
    for (const Record &entry : entries)
        seed.company.weather.append(seed.company.describedWeather(entry));
}

void seedCensus(const Seeder &seed)
{
    // TeamID, BuyoutID and UniqueSchedLineID must belong to the report's own work order. Team 1501
    // is on both jobs, yet its lines use scope 6101 or 6102 and task 801 on 2400117, but scope
    // 6201 and task 822 on 2400152. A blank cell is stored as an empty string, not left out.
    const Table lines = sectionRows(seed, censusSection, uR"(
        Report | UniqueID | TeamID | NumWorkers | WorkersNumHours | BuyoutID | UniqueSchedLineID | VendorRating | WorkersActivity
        7001   | 7301     | 1501   | 4          | 8               | 6101     | 801               | 4            | Pulling wire on Level 2
        7001   | 7302     | 1500   | 2          | 8               |          | 805               |              | Clean-up and deliveries
        7002   | 7303     | 1501   | 5          | 8               | 6101     | 801               | 4            | Lighting in the lobby and corridor
        7002   | 7304     | 1503   | 6          | 7.5             | 6104     | 803               | 3            | Taping Level 2
        7002   | 7305     | 1500   | 3          | 8               |          |                   |              |
        7003   | 7306     | 1502   | 2          | 6               | 6103     | 802               | 5            | Setting restroom fixtures
        7004   | 7307     | 1501   | 2          | 4               | 6102     | 801               | 4            | Conduit for the pharmacy doors
        7005   | 7308     | 1504   | 3          | 8               |          | 804               | 4            | Restroom floors
        7005   | 7309     | 1503   | 6          | 8               | 6104     | 803               | 4            | Hanging board on Level 2
        7007   | 7310     | 1500   | 4          | 8               |          | 805               |              | Forming the sidewalk
        7101   | 7311     | 1501   | 2          | 8               | 6201     | 822               | 4            | Taking down the old fixtures
    )");
    for (const Record &line : lines)
        seed.company.census.append(seed.company.describedCensusLine(line));
}

void seedObservations(const Seeder &seed)
{
    // The text may hold commas and semicolons but no "|", which would start another cell, and may
    // not begin with "@", which table() reads as a day.
    seed.company.observations = sectionRows(seed, observationSection, uR"(
        Report | ObservationID | IdDRptShortDesc | ContentDesc
        7001   | 7401          | OWNER           | Helen Marsh asked to keep the north entrance clear until noon.
        7002   | 7402          | WORK            | Lobby lighting is energised. Level 2 is taped as far as the staff lounge.
        7002   | 7403          | SAFETY          | Toolbox talk on ladders. No incidents.
        7003   | 7404          | WORK            | Restroom fixtures set and leak tested.
        7004   | 7405          | STAFF           | A second labourer starts next week.
        7005   | 7406          | DELAY           | Rain stopped the sidewalk pour; moved by two days.
        7005   | 7407          | VISIT           | Walt Jennings passed the above-ceiling inspection on Level 1.
        7007   | 7408          | WORK            | Sidewalk formed along the east side.
        7008   | 7409          | WORK            | Walked Level 1 with the architect.
    )");
}

void seedPhotos(const Seeder &seed)
{
    seed.company.photos = sectionRows(seed, photoSection, uR"(
        Report | UploadID | FileName             | Confidential | FileDescription
        7001   | 7501     | site-7501.jpg        | No           | North elevation this morning
        7002   | 7502     | site-7502.jpg        | No           | East wing from the parking lot
        7002   | 7503     | wall-7503-before.jpg | Yes          | Damage from the lift in the corridor
        7003   | 7504     | tile-7504-after.jpg  | No           | Restroom floor after grouting
        7005   | 7505     | site-7505.jpg        | No           | Site after the rain
    )",
                                      {{"FileExtenssion", ".jpg"}});
    // attachment() in Pages.cpp serves a picture that nobody uploaded only when its name is listed
    // here, in the form "ProgressRep/site-7501.jpg". The folder is the one storeUpload uses for
    // progress pictures.
    for (const Record &photo : std::as_const(seed.company.photos))
        seed.company.seedPictures.insert("ProgressRep/" + photo["FileName"]);
}

} // namespace

// A const Seeder can still fill the company, because it holds a reference to it.
void seedReports(const Seeder &seed)
{
    for (const auto fill : {seedReportChoices, seedHeaders, seedWeather, seedCensus, seedObservations, seedPhotos})
        fill(seed);
}

} // namespace demo
