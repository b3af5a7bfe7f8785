/*
 * Keeps the punch list of a work order: adds and edits items, and counts them by location and
 * stage. A new item starts as Draft and is committed through the shared commit handler; its status
 * and dates together then decide the stage under which it is counted. Adding and editing both pass
 * the item through the company's describedPunchItem before storing it.
 */
#include "backoffice/operations/Operations.h"

namespace demo {
namespace {

const QString newFields =
    "WorkorderID WorkorderAreaID PunchDescription UserID EntityID PunchRequiredDate IsConfidential";
const QString editedFields = "WorkorderAreaID PunchDescription EntityID PunchRequiredDate PunchCompletedDate "
                             "PunchApprovedDate PunchRemarks PunchApprovedBy Status PunchNotes IsConfidential";

Reply addItem(const Request &request)
{
    // Comes before newId, so a refused request uses up no id.
    request.requireWorkorderAndUser();
    Company &company = request.company();

    const QString id = company.newId();
    // Numbers run per work order and count items of any status: with three items there, the next
    // gets "4". This relies on items staying in the table.
    const qsizetype number = where(company.punchItems, request.pick("WorkorderID")).size() + 1;
    const Record item{{"WorkorderPunchID", id},
                      {"PunchNumber", QString::number(number)},
                      {"Status", "Draft"},
                      {"BeforeImageStatus", request["HasBeforeImage"] == "1" ? "pending" : "none"},
                      {"AfterImageStatus", "none"}};
    company.punchItems.append(company.describedPunchItem(with(item, request.pick(newFields))));
    return id;
}

// The two picture flags change nothing: it is the upload that marks a picture.
Reply updateItem(const Request &request)
{
    Company &company = request.company();
    Record *item = find(company.punchItems, request.pick("WorkorderID WorkorderPunchID"));
    if (!item)
        return notSaved;

    *item = company.describedPunchItem(with(*item, request.pick(editedFields)));
    return request["WorkorderPunchID"];
}

// Gives the one stage in which an item counts. Dates matter only once it is committed, and a
// status other than Draft or Committed, even an empty one, means Cancelled.
QString stageOf(const Record &item)
{
    if (item["Status"] != "Committed")
        return item["Status"] == "Draft" ? "JustCreated" : "Cancelled";
    // Approval is tested first, so an item with both dates is Approved and not Completed; one with
    // neither is Pending.
    if (!item["PunchApprovedDate"].isEmpty())
        return "Approved";
    return item["PunchCompletedDate"].isEmpty() ? "Pending" : "Completed";
}

// Starts from the locations and not from the items, so a location without items still gets a row,
// with "0" for each stage.
Reply countsByLocation(const Request &request)
{
    const Company &company = request.company();
    Table rows = where(company.locations, request.pick("WorkorderID"));
    for (Record &row : rows) {
        QStringList stages;
        for (const Record &item : where(company.punchItems, pick(row, "WorkorderID WorkorderAreaID")))
            stages.append(stageOf(item));
        // These names must match both the results of stageOf and the fields of NumberPunchLst.
        // Stages of Draft, Draft and Cancelled items give JustCreated "2", Cancelled "1" and "0"
        // for the rest.
        for (const char *stage : {"JustCreated", "Pending", "Completed", "Approved", "Cancelled"})
            row.insert(stage, QString::number(stages.count(stage)));
        // The reply type calls this field Location, whereas the stored row has LocationName.
        row.insert("Location", row.value("LocationName"));
    }
    return rows;
}

} // namespace

QList<Operation> punchListOperations()
{
    using namespace records;
    const QString selection = "Company WorkorderID WorkorderMod Filter";
    return {
        {"GetPunchList_v3", selection, &PunchList_v3, rowsOf(&Company::punchItems, "WorkorderID")},
        {"GetNumberPunchList", selection, &NumberPunchLst, countsByLocation},
        {"GetLocations", "Company WorkorderID", &LocationLst, rowsOf(&Company::locations, "WorkorderID")},
        {"GetResponsibles", "Company WorkorderID", &ResponsibleLst, rowsOf(&Company::responsibles, "WorkorderID")},
        {"savePunchList_v3", "Company " + newFields + " HasBeforeImage", textReply, addItem},
        {"updatePunchList_v3",
         "Company WorkorderID WorkorderPunchID " + editedFields + " BeforeFlag AfterFlag ChangedFields", textReply,
         updateItem},
        {"UpdatePunchlisttoCommi", "Company WorkorderID Ids[]", textReply,
         commitOf(&Company::punchItems, "WorkorderID", "WorkorderPunchID", "Status")},
    };
}

} // namespace demo
