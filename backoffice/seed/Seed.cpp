/*
 * Builds the two demo companies in memory and holds the reader that turns text tables into
 * records. The first company is filled by a chain of seeding functions that work on the same
 * Company through a Seeder. The second is written out here and borrows its lists of choices from
 * the finished first one. Dates in the tables are counted from the day passed in.
 */
#include "backoffice/seed/Seed.h"

namespace demo {
namespace {

Company ridgeline(QDate today)
{
    Company company{.login = "ridgeline", .name = "Ridgeline Builders", .accountingSystem = "QBO"};
    for (const auto fill : {seedPeople, seedWorkorders, seedDocuments, seedPunchList, seedReports, seedExpenses})
        fill({company, today});
    return company;
}

// A second customer, whose only user has the id of one of the first's: nothing of theirs may mix on a device.
Company harbor(QDate today, const Company &model)
{
    Company company{.login = "harbor", .name = "Harbor Marine Works"};
    const Seeder seed{company, today};
    const Record pier{{"WorkorderID", "3100045"}};

    company.rights = model.rights;
    company.conditions = model.conditions;
    company.observationSections = model.observationSections;
    company.accounts = model.accounts;
    company.creditCards = where(model.creditCards, {{"ID", "Employee"}});

    // The columns that the table leaves out, such as Password and DatePattern, come from the first
    // company's first user, so seedPeople must have left at least one.
    company.users = seed.table(
        uR"(
        UserName | UserID | FirstName | LastName | RolesID | EntityID | EmailAddress       | Note
        sam      | 101    | Sam       | Okafor   | 3       | 700      | sam@harbor.example | a second company, without an accounting system
    )",
        pick(model.users.first(), "Password Active RolesType LanguageCode DatePattern CurrencySymbol WeatherUM"));
    company.workorders = seed.table(uR"(
        WorkorderStatus | ProjectTitle              | EntityName         | PMName     | WorkLocation | LocationAddress | LocationCitynme | LocationState | LocationZipcde | ObsRolesID
        In Progress     | Pier 4 Fender Replacement | Port of Gull Haven | Sam Okafor | Pier 4       | 4 Wharf Road    | Gull Haven      | OR            | 97103          | 3
    )",
                                    pier);
    company.favourites = {{{"UserID", "101"}, {"Source", "Workorders"}, {"ID", pier["WorkorderID"]}}};
    company.team = seed.table(uR"(
        TeamID | UserID | FirstName | LastName | TeamMemberType  | PositionEntity | MobileNumber
        7101   | 101    | Sam       | Okafor   | ServiceProvider | Foreman        | 503-555-0180
    )",
                              pier);
    company.locations = {with(pier, {{"WorkorderAreaID", "71"}, {"WBS", "1"}, {"LocationName", "North berth"}})};
    company.responsibles = {with(pier, {{"EntityID", "700"}, {"Responsible", company.name}})};
    company.teamCompanies = seed.table(uR"(
        TeamID | EntityName          | TeamMemberType  | Vendor | ScopeTotal
        7700   | Harbor Marine Works | ServiceProvider | 0      | 0
    )",
                                       pier);
    return company;
}

} // namespace

Table Seeder::table(QStringView text, const Record &common) const
{
    QList<QStringView> lines = text.trimmed().split(u'\n');
    QStringList fields;
    for (const QStringView name : lines.takeFirst().split(u'|'))
        fields.append(name.trimmed().toString());

    Table rows;
    for (const QStringView line : std::as_const(lines)) {
        const QList<QStringView> cells = line.split(u'|');
        // In a release build this check is gone, and value(i) below gives an empty cell for each
        // one that a short line lacks.
        Q_ASSERT(cells.size() == fields.size());

        // The common values go in first, so a column of the same name replaces them.
        Record &row = rows.emplaceBack(common);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QStringView cell = cells.value(i).trimmed();
            // With today at 10 March, "@-2" gives 8 March and "@0" gives 10 March. Only a leading
            // "@" counts, so an email address stays as it is.
            row.insert(fields[i],
                       cell.startsWith(u'@') ? dayText(today.addDays(cell.mid(1).toInt())) : cell.toString());
        }
    }
    return rows;
}

Companies seedCompanies(QDate today)
{
    // The first company has to be complete before harbor copies from it.
    const Company first = ridgeline(today);
    const Company second = harbor(today, first);
    return {{first.login, first}, {second.login, second}};
}

} // namespace demo
