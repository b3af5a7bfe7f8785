/*
 * Fills a company with the punch lists of two work orders. The locations and responsible companies
 * are stored first, then the items, which name them by WorkorderAreaID and EntityID. Items are
 * written as several tables by stage, because each stage needs other columns, and are joined
 * before they are numbered. On the way into the company each item gets its number, the state of
 * its pictures and its default values, and its pictures are registered for painting.
 */
#include "backoffice/seed/Seed.h"

namespace demo {
namespace {

void seedPunchChoices(const Seeder &seed)
{
    // WBS gives the place in a tree and LocationName spells out the whole path, so 1.1.1 lies
    // below 1.1. The rows are in numeric order, with 1.10 after 1.3; sorted as plain text it would
    // come before 1.2.
    seed.company.locations = seed.table(uR"(
        WorkorderID | WorkorderAreaID | WBS   | LocationName
        2400117     | 11              | 1     | Level 1
        2400117     | 12              | 1.1   | Level 1 > Lobby
        2400117     | 13              | 1.1.1 | Level 1 > Lobby > Reception Desk
        2400117     | 14              | 1.2   | Level 1 > Exam Room 101
        2400117     | 15              | 1.3   | Level 1 > Restrooms
        2400117     | 16              | 1.10  | Level 1 > Pharmacy
        2400117     | 17              | 2     | Level 2
        2400117     | 18              | 2.1   | Level 2 > Corridor
        2400117     | 19              | 2.2   | Level 2 > Physical Therapy
        2400117     | 20              | 2.3   | Level 2 > Staff Lounge
        2400117     | 21              | 3     | Roof
        2400117     | 22              | 4     | Parking Lot and Ambulance Entrance
        2400152     | 31              | 1     | Main Floor
        2400152     | 32              | 1.1   | Main Floor > Reading Room
        2400152     | 33              | 2     | Basement
        2300981     | 41              | 1     | Ramp B
        2400203     | 51              | 1     | Gymnasium
    )");

    // Rows are added here, not assigned as for the locations, so responsibles that the company
    // already has are kept. Items also use EntityID 500, which is not among these rows.
    seed.company.responsibles += seed.table(uR"(
        WorkorderID | EntityID | Responsible
        2400117     | 501      | Summit Electric
        2400117     | 502      | Bluewater Plumbing
        2400117     | 503      | Truline Drywall & Paint
        2400117     | 504      | Keystone Tile
        2400117     | 506      | Marlow Architects
        2400152     | 501      | Summit Electric
    )");
}

// The table is taken by value, so the fields added below change a copy and not the caller's table.
void addItems(Company &company, Table items)
{
    // Numbers start at 1 in each call, so one call must receive all items of a work order. The
    // clinic's twelve items get 1 to 12, and the library's two get 1 and 2.
    int number = 0;
    for (Record &item : items) {
        item["PunchNumber"] = QString::number(++number);
        // The word builds both field names: Before reads PunchBeforeImage and sets
        // BeforeImageStatus. Tables without a PunchAfterImage column give an empty value here,
        // which counts as no picture.
        for (const QString instance : {"Before", "After"}) {
            const QString file = item.value("Punch" + instance + "Image");
            item[instance + "ImageStatus"] = file.isEmpty() ? "none" : "done";
            if (!file.isEmpty())
                company.seedPictures.insert("PunchList/" + file);
        }
        // The default stands first so that the item's own value takes precedence: 5003 stays
        // confidential, while items from tables without that column get "no".
        company.punchItems.append(company.describedPunchItem(with({{"IsConfidential", "no"}}, item)));
    }
}

} // namespace

void seedPunchList(const Seeder &seed)
{
    // This has to come before addItems, which has the company describe each item while it is being
    // stored.
    seedPunchChoices(seed);

    const Table drafts = seed.table(uR"(
        WorkorderPunchID | WorkorderAreaID | EntityID | UserID | PunchRequiredDate | IsConfidential | PunchBeforeImage     | PunchDescription
        5001             | 12              | 504      | 101    | @5                | no             | tile-5001-before.jpg | Cracked floor tile inside the entrance doors
        5002             | 14              | 501      | 101    | @3                | no             |                      | Cover plate missing on the outlet behind the exam table
        5003             | 18              | 500      | 102    | @7                | yes            |                      | Door closer slams; adjust the sweep speed
    )",
                                    with(clinic(), {{"Status", "Draft"}}));

    // A negative offset in PunchRequiredDate is a day already past, so 5005 is still open although
    // its date has gone by. Status differs between these rows and is therefore a column, not a
    // shared value as for the drafts.
    const Table open = seed.table(uR"(
        WorkorderPunchID | Status    | WorkorderAreaID | EntityID | UserID | PunchRequiredDate | PunchBeforeImage     | PunchDescription
        5004             | Committed | 13              | 503      | 101    | @2                | wall-5004-before.jpg | Drywall gouged beside the reception desk
        5005             | Committed | 15              | 502      | 102    | @-1               |                      | Faucet drips in the accessible restroom
        5006             | Committed | 16              | 500      | 104    | @4                |                      | Caulk the pharmacy counter to the wall
        5007             | Committed | 21              | 500      | 101    | @10               |                      | Clear debris from both roof drains
        5008             | Cancelled | 22              | 500      | 104    | @-6               |                      | Restripe the ambulance bay (moved to the paving contract)
    )",
                                  clinic());

    // Finished items keep the status Committed, and their progress shows in the other columns.
    // 5009 is completed but has no approval, 5010 names an approver but has no approval date, and
    // 5011 and 5012 have both. The before and after pictures of 5009 and 5011 share a number, so
    // they show the same scene.
    const Table done = seed.table(uR"(
        WorkorderPunchID | WorkorderAreaID | EntityID | UserID | PunchRequiredDate | PunchCompletedDate | PunchApprovedDate | PunchApprovedBy | PunchBeforeImage     | PunchAfterImage     | PunchDescription                                | PunchRemarks
        5009             | 19              | 503      | 101    | @-2               | @-2                |                   |                 | wall-5009-before.jpg | wall-5009-after.jpg | Crack in the wall above the therapy room outlet | Taped, sanded and repainted
        5010             | 20              | 500      | 102    | @-3               | @-1                |                   | 506             |                      |                     | Cabinet doors out of line                       | Hinges adjusted
        5011             | 15              | 504      | 101    | @-8               | @-7                | @-5               | 506             | tile-5011-before.jpg | tile-5011-after.jpg | Broken tile next to the floor drain             | Tile replaced and regrouted
        5012             | 12              | 501      | 104    | @-9               | @-9                | @-6               | 500             |                      |                     | Exit sign is not lit                            | Battery pack replaced
    )",
                                  with(clinic(), {{"Status", "Committed"}}));
    // The order of the sum decides the numbers: drafts get 1 to 3, open items 4 to 8 and finished
    // ones 9 to 12.
    addItems(seed.company, drafts + open + done);

    // A separate call starts the library's numbers at 1 again, so 5101 becomes item 1.
    addItems(seed.company, seed.table(uR"(
        WorkorderPunchID | Status    | WorkorderAreaID | EntityID | UserID | PunchRequiredDate | PunchBeforeImage     | PunchDescription
        5101             | Draft     | 32              | 501      | 101    | @6                |                      | Two pendants flicker when dimmed
        5102             | Committed | 33              | 500      | 102    | @2                | wall-5102-before.jpg | Patch the plaster at the foot of the stairs
    )",
                                      library()));
}

} // namespace demo
