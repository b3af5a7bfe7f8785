/*
 * Seeds the work orders and the people, companies, scopes and tasks around them. The profiles are
 * stored first, because the company's own staff and crew are added by walking over the stored work
 * orders. The partners are then appended to the same team tables. Rows refer to each other by
 * WorkorderID together with team, vendor or task ids, and the census lines in Reports.cpp use the
 * same ids.
 */
#include "backoffice/seed/Seed.h"

namespace demo {
namespace {

void seedProfiles(const Seeder &seed)
{
    // The second argument gives each of the six rows the same manager, town, region and roles, so
    // only what differs stands in the text. 2400117 and 2400152 are the ids that clinic() and
    // library() return, and the reports use them too.
    seed.company.workorders = seed.table(uR"(
        WorkorderID | WorkorderStatus | ProjectTitle                                               | EntityName                | CustomerFacility   | CustomerName | WorkLocation        | LocationAddress
        2400117     | In Progress     | Cedar Valley Medical Clinic                                | Cedar Valley Health       | North Campus       | Helen Marsh  | Outpatient Building | 1200 Cedar Avenue
        2400152     | In Progress     | Alder Falls Library Renovation                             | Town of Alder Falls       | Main Library       | Tom Avery    | Reading Rooms       | 15 Market Street
        2300981     | Closeout        | Maple Street Parking Deck Repairs                          | Town of Alder Falls       | Maple Street Deck  | Tom Avery    | Ramp B              | 240 Maple Street
        2400203     | Awarded         | Kestrel Elementary School Gymnasium and Cafeteria Addition | Kestrel School District   | Kestrel Elementary | Joan Pruitt  | East Field          | 9 Schoolhouse Road
        2400218     | On Hold         | Cedar Valley Imaging Suite                                 | Cedar Valley Health       | South Campus       | Helen Marsh  | Ground Floor        | 77 Willow Drive
        2200764     | Closed          | Foundry Lofts Roof Replacement                             | Foundry Lofts Association | Foundry Lofts      | Neil Baxter  | Roof                | 120 Foundry Street
    )",
                                         {{"PMName", "Marcus Bell"},
                                          {"LocationCitynme", "Alder Falls"},
                                          {"LocationState", "CO"},
                                          {"LocationZipcde", "80512"},
                                          {"RegionLegalName", "Front Range Region"},
                                          {"ObsRolesID", "3,4,5,7"}});

    // The ID is a WorkorderID only where Source says Workorders; 9001, listed under Company, is
    // not one of the work orders above.
    seed.company.favourites = seed.table(uR"(
        UserID | Source     | ID
        101    | Workorders | 2400117
        101    | Workorders | 2400152
        101    | Workorders | 2300981
        101    | Company    | 9001
        102    | Workorders | 2400117
        102    | Workorders | 2400152
        102    | Workorders | 2300981
        102    | Company    | 9001
        103    | Workorders | 2400117
        104    | Workorders | 2400117
    )");
}

// Every job that is still open has the company's own staff and crew.
void seedOwnForces(const Seeder &seed)
{
    Company &company = seed.company;
    // These rows have no WorkorderID yet; the loop below adds it, once for each job.
    const Table staff = seed.table(uR"(
        TeamID | UserID | FirstName | LastName  | PositionEntity  | MobileNumber | EmailAddress
        1101   | 101    | Dana      | Whitfield | Superintendent  | 303-555-0111 | dana@ridgeline.example
        1102   | 102    | Luis      | Paredes   | Field Engineer  | 303-555-0112 | luis@ridgeline.example
        1104   | 104    | Marcus    | Bell      | Project Manager | 303-555-0114 | marcus@ridgeline.example
    )",
                                   {{"TeamMemberType", "ServiceProvider"},
                                    {"OfficeNumber", "303-555-0100"},
                                    {"FaxNumber", "303-555-0101"},
                                    {"Address", "500 Ridgeline Drive"},
                                    {"City", "Alder Falls"},
                                    {"State", "CO"},
                                    {"PostalCode", "80510"}});
    // The crew has TeamID 1500 on each job, so a TeamID names a team only together with its
    // WorkorderID. The census lines in Reports.cpp use 1500 for the company's own workers.
    const Record crew{{"TeamID", "1500"},
                      {"EntityName", company.name},
                      {"TeamMemberType", "ServiceProvider"},
                      {"Vendor", "0"},
                      {"ScopeTotal", "0"}};

    // as_const keeps the loop from detaching the shared list while it reads. The body appends to
    // other tables, not to the one it walks over.
    for (const Record &workorder : std::as_const(company.workorders)) {
        // Only the exact status "Closed" is left out: 2200764 is skipped, while 2300981 in
        // "Closeout" gets its people. Of six work orders five remain, which adds 15 team rows, 5
        // crews and 5 responsibles.
        if (workorder["WorkorderStatus"] == "Closed")
            continue;
        // Cut down to the id, so that the project's other fields, such as its status and address,
        // are not mixed into the team rows.
        const Record job = pick(workorder, "WorkorderID");
        for (const Record &member : staff)
            company.team.append(with(member, job));
        company.teamCompanies.append(with(crew, job));
        company.responsibles.append(with(job, {{"EntityID", "500"}, {"Responsible", company.name}}));
    }
}

void seedPartners(const Seeder &seed)
{
    Company &company = seed.company;
    // Added with += to keep the staff rows that seedOwnForces put there. Member 1301 is listed
    // twice, once for each job, with the same TeamID and UserID.
    company.team += seed.table(uR"(
        WorkorderID | TeamID | UserID | FirstName | LastName | TeamMemberType | PositionEntity       | OfficeNumber | FaxNumber    | MobileNumber | EmailAddress                   | Address
        2400117     | 1201   | 201    | Helen     | Marsh    | Customer       | Facilities Director  | 303-555-0160 | 303-555-0161 | 303-555-0162 | helen@cedarvalley.example      | 1200 Cedar Avenue
        2400117     | 1301   | 301    | Owen      | Tran     | Vendor         | Electrical Foreman   | 303-555-0120 | 303-555-0121 | 303-555-0122 | owen@summit-electric.example   | 88 Foundry Street
        2400117     | 1302   | 302    | Rosa      | Medina   | Vendor         | Master Plumber       | 303-555-0130 |              | 303-555-0132 | rosa@bluewater.example         | 410 Canal Road
        2400117     | 1303   | 303    | Caleb     | Stone    | Vendor         | Drywall Foreman      |              |              | 303-555-0142 |                                |
        2400117     | 1401   | 401    | Priya     | Raman    | ThirdParty     | Architect            | 303-555-0170 |              | 303-555-0172 | priya@marlow.example           | 64 Union Square
        2400117     | 1451   | 451    | Walt      | Jennings | Other          | Building Inspector   |              |              |              | inspections@alderfalls.example |
        2400152     | 1202   | 202    | Tom       | Avery    | Customer       | Public Works Manager | 303-555-0185 |              |              | tom@alderfalls.example         | 1 Town Hall Plaza
        2400152     | 1301   | 301    | Owen      | Tran     | Vendor         | Electrical Foreman   | 303-555-0120 | 303-555-0121 | 303-555-0122 | owen@summit-electric.example   | 88 Foundry Street
    )",
                               {{"City", "Alder Falls"}, {"State", "CO"}, {"PostalCode", "80512"}});

    // Vendor is matched by vendorid in the scopes below, and ScopeTotal is typed in by hand, so it
    // must follow that table. Vendor 31 has 6101 and 6102 on 2400117, hence 2, and only 6201 on
    // 2400152, hence 1; vendor 34 has none, hence 0.
    company.teamCompanies += seed.table(uR"(
        WorkorderID | TeamID | EntityName              | TeamMemberType | Vendor | ScopeTotal
        2400117     | 1501   | Summit Electric         | Vendor         | 31     | 2
        2400117     | 1502   | Bluewater Plumbing      | Vendor         | 32     | 1
        2400117     | 1503   | Truline Drywall & Paint | Vendor         | 33     | 2
        2400117     | 1504   | Keystone Tile           | Vendor         | 34     | 0
        2400117     | 1506   | Marlow Architects       | ThirdParty     | 0      | 0
        2400152     | 1501   | Summit Electric         | Vendor         | 31     | 1
    )");

    // table() keeps column names exactly as typed: here it is buyoutid, while the census rows
    // write BuyoutID for the same ids.
    company.scopes = seed.table(uR"(
        WorkorderID | vendorid | buyoutid | Ordnum                    | TO_Mod
        2400117     | 31       | 6101     | SC-01 Power and lighting  | 00
        2400117     | 31       | 6102     | SC-02 Fire alarm          | 01
        2400117     | 32       | 6103     | SC-03 Plumbing            | 00
        2400117     | 33       | 6104     | SC-04 Framing and drywall | 00
        2400117     | 33       | 6105     | SC-05 Painting            | 00
        2400152     | 31       | 6201     | SC-01 Lighting retrofit   | 00
    )");

    // The task numbers do not repeat across jobs: 801 to 805 belong to 2400117, 821 and 822 to
    // 2400152. Census lines name a task in a column of the same name.
    company.tasks = seed.table(uR"(
        WorkorderID | UniqueSchedLineID | SchedLineName
        2400117     | 801               | Electrical rough-in
        2400117     | 802               | Plumbing trim
        2400117     | 803               | Drywall and finishing
        2400117     | 804               | Flooring and tile
        2400117     | 805               | Site work
        2400152     | 821               | Selective demolition
        2400152     | 822               | New lighting
    )");
}

} // namespace

// seedProfiles has to run first: seedOwnForces loops over company.workorders and would add nobody
// for an empty table.
void seedWorkorders(const Seeder &seed)
{
    seedProfiles(seed);
    seedOwnForces(seed);
    seedPartners(seed);
}

} // namespace demo
