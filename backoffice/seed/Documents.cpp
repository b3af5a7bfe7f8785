/*
 * Fills a company with sample RFIs, submittals, plans and schedules for its work orders. Each
 * block is a text table whose first row names the fields and whose cells are separated by bars,
 * followed by a record of fields that have the same value in all rows. The tables are assigned
 * rather than appended, so they replace what the company held before. The work order operations
 * later select these rows by WorkorderID.
 */
#include "backoffice/seed/Seed.h"

namespace demo {

void seedDocuments(const Seeder &seed)
{
    Company &company = seed.company;

    // DialogID is unique only within one work order and one document type: 001 occurs for the RFIs
    // of 2400117, for its Owner RFI and again for 2400152. UniqueDialogID is the number that tells
    // the rows apart. Dates are written as offsets, such as @-48, instead of fixed days.
    company.rfis = seed.table(uR"(
        WorkorderID | UniqueDialogID | DialogDocumentID | DialogDocumentShortName | DialogID | DateSubmitted | DialogStatus | DialogSubject
        2400117     | 3301           | 11               | RFI                     | 001      | @-48          | Closed       | Footing depth at grid line C
        2400117     | 3302           | 11               | RFI                     | 002      | @-20          | Answered     | Duct conflicts with beam above Exam Room 101
        2400117     | 3303           | 11               | RFI                     | 003      | @-3           | Open         | Grout colour in the restrooms
        2400117     | 3304           | 12               | Owner RFI               | 001      | @-9           | Open         | Card reader locations at the pharmacy
        2400152     | 3321           | 11               | RFI                     | 001      | @-6           | Open         | Reuse of the existing pendant fixtures
    )",
                              {{"DialogDocumentName", "Request for Information"}});

    // These rows have no WorkorderID column although getSubmittals selects by it, so the field has
    // to come from the record that clinic() returns. The rows differ in their files on purpose of
    // coverage: 3401 has both attachments, 3402 only the first and 3403 none.
    company.submittals = seed.table(
        uR"(
        DeliverableUniqueID | WorkorderMod | ProjectTitle                | Subject                | DeliverableAttachment1 | DeliverableAttachment2      | DelTransReturnedStatus
        3401                | 00           | Cedar Valley Medical Clinic | Light fixtures         | light-fixtures.pdf     | light-fixtures-returned.pdf | Approved as Noted
        3402                | 00           | Cedar Valley Medical Clinic | Porcelain tile samples | porcelain-tile.pdf     |                             | Approved
        3403                | 00           | Cedar Valley Medical Clinic | Door hardware schedule |                        |                             | Not Submitted
        3404                | 01           | Pharmacy Security Upgrade   | Card readers           | card-readers.pdf       |                             | Revise and Resubmit
    )",
        with(clinic(),
             {{"UploadsFolder", "Submittals"}, {"UploadsFolder2", "Returned"}, {"DeliverableStatus", "Active"}}));

    // The order of the rows matters. A row with header 1 carries the title of a group and no
    // SpecID, and the rows with header 0 after it are its documents, with the title left blank. So
    // 3504 belongs to the Pharmacy Security Upgrade heading just above it, and shares its
    // WorkorderMod of 01. A new document must go below its own heading.
    company.plans = seed.table(
        uR"(
        WorkorderID | header | WorkorderMod | ProjectTitle                   | SpecID | SpecName              | SpecVersion | SpecDate | ModSpec | FileName
        2400117     | 1      | 00           | Cedar Valley Medical Clinic    |        |                       |             |          |         |
        2400117     | 0      | 00           |                                | 3501   | A-101 Floor Plans     | 3           | @-60     | 00      | A-101.pdf
        2400117     | 0      | 00           |                                | 3502   | E-201 Lighting Plan   | 2           | @-45     | 00      | E-201.pdf
        2400117     | 0      | 00           |                                | 3503   | Project Manual        | 1           | @-120    | 00      | Project Manual.pdf
        2400117     | 1      | 01           | Pharmacy Security Upgrade      |        |                       |             |          |         |
        2400117     | 0      | 01           |                                | 3504   | SK-7 Pharmacy Doors   | 1           | @-12     | 01      | SK-7.pdf
        2400152     | 1      | 00           | Alder Falls Library Renovation |        |                       |             |          |         |
        2400152     | 0      | 00           |                                | 3521   | D-100 Demolition Plan | 1           | @-30     | 00      | D-100.pdf
    )",
        {{"UploadsFolder", "Specs"}, {"WorkorderStatus", "In Progress"}, {"EntityName", "Marlow Architects"}});

    // The second schedule has no attachment, yet it gets the UploadsFolder like the first, so a
    // folder alone does not mean that there is a file.
    company.schedules = seed.table(uR"(
        WorkorderID | ScheduleName                    | ScheduleDate | Attachment            | ScheduleDescription
        2400117     | Construction Schedule, Update 6 | @-7          | schedule-update-6.pdf | Finishes on Level 1 run through next month. Level 2 follows two weeks behind.
        2400152     | Preliminary Schedule            | @-25         |                       | The reading rooms close one at a time.
    )",
                                   {{"UploadsFolder", "Schedules"}});
}

} // namespace demo
