/*
 * Fills a company with its users, their rights, and the outside companies with their contacts.
 * Users point to rights through the role numbers in RolesID, and contacts point to companies
 * through EntityID. Both halves write to different tables of the same company and do not read each
 * other's, so either may run first. Other seed data refers to these people and companies by
 * number, which is why a changed UserID or EntityID has to be followed there.
 */
#include "backoffice/seed/Seed.h"

namespace demo {
namespace {

void seedUsers(const Seeder &seed)
{
    Table &users = seed.company.users;
    // RolesID may hold several roles separated by a comma, as in 3,7. The record after the table
    // gives every user the same language, date pattern, currency and temperature unit, which
    // single users can then replace below.
    users = seed.table(uR"(
        UserName | UserID | FirstName | LastName  | RolesID | Active | EmailAddress             | Note
        dana     | 101    | Dana      | Whitfield | 3,7     | Yes    | dana@ridgeline.example   | superintendent with every right
        luis     | 102    | Luis      | Paredes   | 4,7     | Yes    | luis@ridgeline.example   | field engineer with every right, Spanish dates and Celsius
        pat      | 103    | Pat       | Lindqvist | 9       | Yes    | pat@ridgeline.example    | trainee who may only look
        marcus   | 104    | Marcus    | Bell      | 5       | Yes    | marcus@ridgeline.example |
        former   | 105    | Frank     | Ormsby    | 3       | No     | frank@ridgeline.example  | has left the company, and is refused
    )",
                       {{"Password", "demo"},
                        {"EntityID", "500"},
                        {"RolesType", "ServiceProvider"},
                        {"LanguageCode", "en-us"},
                        {"DatePattern", "MM/DD/YYYY"},
                        {"CurrencySymbol", "$"},
                        {"WeatherUM", "°F"}});
    // Users are picked by position from here on, so a row inserted at the top of the table would
    // give these values to someone else. Only the first user gets a secret question.
    users[0].insert({{"SecretQuestion", "What was the name of your first dog?"}, {"SecretAnswer", "Biscuit"}});
    // Inserting a key that exists replaces its value, so the second user loses en-us, MM/DD/YYYY,
    // $ and °F from the shared record and keeps the rest of it.
    users[1].insert(
        {{"LanguageCode", "es-pe"}, {"DatePattern", "DD/MM/YYYY"}, {"CurrencySymbol", "S/"}, {"WeatherUM", "°C"}});

    // The rights for looking only. They are also the start of the full list, so a right added here
    // reaches all four roles that have an entry.
    const QStringList viewing{"ViewDraftProgressReport", "ViewCommittedProgressReport", "ShowServiceProviders"};
    // The text is joined from several literals before it is split at single spaces. The space at
    // the end of a literal keeps its last name apart from the first of the next, and without it
    // AddProgressReport and EditProgressReport would become one unknown name.
    const QStringList all =
        viewing
        + QString("TabExpenses AddEditMyExpenses CommitExpenses AuthorProgressReport AddProgressReport "
                  "EditProgressReport ViewConfProgRptSection ShowCustomers ShowOthers ShowVendors ShowThirdParty "
                  "AddEditWorkonSite AddEditObservations AddEditPhotos CommitPunchLists")
              .split(' ');

    // Superintendent, field engineer, project manager and trainee. Role 7, safety, only opens a report section.
    seed.company.rights = {{"3", all}, {"4", all}, {"5", all}, {"9", viewing}};
}

void seedEntities(const Seeder &seed)
{
    // Each company has two numbers: favourites store the ID, such as 9001, while contacts and
    // profile requests use the EntityID, such as 501. The last row is inactive but is still found
    // by a search, which does not look at Status: "summit" matches both 9001 and 9007. The number
    // 500, which the users carry as their EntityID, has no row in this table.
    seed.company.entities =
        seed.table(uR"(
        ID   | EntityID | EntityName              | Status   | Address           | City        | ZipCode | PhoneNumber  | FaxNumber    | EntityWebPage
        9001 | 501      | Summit Electric         | Active   | 88 Foundry Street | Alder Falls | 80512   | 303-555-0120 | 303-555-0121 | https://summit-electric.example
        9002 | 502      | Bluewater Plumbing      | Active   | 410 Canal Road    | Alder Falls | 80514   | 303-555-0130 | 303-555-0131 | https://bluewater.example
        9003 | 503      | Truline Drywall & Paint | Active   | 27 Gypsum Way     | Kestrel     | 80621   | 303-555-0140 |              | https://truline.example
        9004 | 504      | Keystone Tile           | Active   | 5 Quarry Lane     | Kestrel     | 80621   | 303-555-0150 |              |
        9005 | 505      | Cedar Valley Health     | Active   | 1200 Cedar Avenue | Alder Falls | 80512   | 303-555-0160 | 303-555-0161 | https://cedarvalley.example
        9006 | 506      | Marlow Architects       | Active   | 64 Union Square   | Alder Falls | 80510   | 303-555-0170 |              | https://marlow.example
        9007 | 507      | Summit Roofing          | Inactive | 301 Ridge Road    | Kestrel     | 80622   | 303-555-0190 |              |
    )",
                   {{"StateOrProvince", "CO"}, {"Country", "USA"}, {"StatusVerification", "Verified"}});

    // A company may have several contacts or none: 501 has three, 504 and 507 have no row. The
    // third contact of 501 has neither title nor e-mail address, so readers of this table must
    // cope with blanks.
    seed.company.contacts = seed.table(uR"(
        EntityID | UserID | FirstName | LastName | Title               | EmailAddress                  | PhoneNumber  | FaxNumber
        501      | 301    | Owen      | Tran     | Foreman             | owen@summit-electric.example  | 303-555-0122 | 303-555-0121
        501      | 311    | Grace     | Holloway | Estimator           | grace@summit-electric.example | 303-555-0123 |
        501      | 312    | Ivan      | Petrov   |                     |                               | 303-555-0124 |
        502      | 302    | Rosa      | Medina   | Owner               | rosa@bluewater.example        | 303-555-0132 | 303-555-0131
        503      | 303    | Caleb     | Stone    | Foreman             | caleb@truline.example         | 303-555-0142 |
        505      | 201    | Helen     | Marsh    | Facilities Director | helen@cedarvalley.example     | 303-555-0162 | 303-555-0161
        506      | 401    | Priya     | Raman    | Architect           | priya@marlow.example          | 303-555-0172 |
    )",
                                       {{"Status", "Active"}, {"RegionName", "Front Range"}});
}

} // namespace

void seedPeople(const Seeder &seed)
{
    seedUsers(seed);
    seedEntities(seed);
}

} // namespace demo
