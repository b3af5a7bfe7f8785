/*
 * Turns a queued row into the service call that sends it, with one sender for each kind of record.
 * A sender reads its arguments from the row by field name, and a name the row lacks goes out as
 * the empty text, since that is what Row's lookup returns. With the call it returns how a fault is
 * to be met and whether the reply must carry an id. The routes at the end join each sender to its
 * kind's files, its renamer and its toast.
 */
#include "RecordRoutes.h"

#include "services/ServTarnwell.h"

namespace {

QString flag(bool value)
{
    return value ? "1" : "0";
}

// A new item and a changed one go through different calls. The update names no fault rule, so it
// keeps the default RetryAtOnce, and as it expects no id, any reply to it counts as success.
RecordSend sendPunchItem(ServTarnwell &service, const Scope &scope, const Row &row, const QString &changedFields)
{
    // A local id is one the back office has not given, so it is not sent; the item is created, and
    // the reply has to bring the id.
    if (isLocalId(row["WorkorderPunchID"])) {
        return {service.savePunchList_v3(scope.companyLogin, scope.workorderId, row["WorkorderAreaID"],
                                         row["PunchDescription"], row["UserID"], row["EntityID"],
                                         row["PunchRequiredDate"], row["IsConfidential"],
                                         flag(!row["PunchBeforeImage"].isEmpty()))};
    }
    // The two picture flags are each other's opposite; that is what the back office has always been sent.
    return {.call = service.updatePunchList_v3(
                scope.companyLogin, scope.workorderId, row["WorkorderPunchID"], row["WorkorderAreaID"],
                row["PunchDescription"], row["EntityID"], row["PunchRequiredDate"], row["PunchCompletedDate"],
                row["PunchApprovedDate"], row["PunchRemarks"], row["PunchApprovedBy"], row["Status"], row["PunchNotes"],
                row["IsConfidential"], flag(row["BeforeImageStatus"] == "pending"),
                flag(row["AfterImageStatus"] != "pending"), changedFields),
            .answersWithId = false};
}

// New and changed expenses share one call, which carries the unique id and the changed fields in
// both cases. answersWithId therefore stays true for an edit too. The user comes from the scope,
// not from the row.
RecordSend sendExpense(ServTarnwell &service, const Scope &scope, const Row &row, const QString &changedFields)
{
    return {service.saveExpenses_v2(scope.companyLogin, scope.userId, row["BuyoutID"], row["PayCodeID"],
                                    row["ExpenseDate"], row["ExpensePaidBy"], row["ExpenseAmount"],
                                    row["ExpenseDescription"], row["ExpenseStatus"], changedFields,
                                    row["ExpenseUniqueID"], flag(!row["AttachmentStatus"].isEmpty())),
            OnFault::HoldIdle};
}

// The work order is read from the row here, not from the scope, so a queued photo must hold its
// own WorkorderID.
RecordSend sendPhoto(ServTarnwell &service, const Scope &scope, const Row &row, const QString &changedFields)
{
    if (isLocalId(row["UploadID"])) {
        // With only the call given, the defaults apply: a fault is retried at once, and the reply
        // must carry an id. The update below holds the entry on a fault and expects no id.
        return {service.saveProgressImg(scope.companyLogin, row["WorkorderID"], row["UserID"], row["DateCreated"],
                                        row["FileName"], row["FileDescription"], row["Confidential"], row["FileSize"],
                                        row["FileExtenssion"])};
    }
    return {.call = service.updateProgresImg(scope.companyLogin, row["WorkorderID"], row["UserID"], row["DateCreated"],
                                             row["FileDescription"], row["Confidential"], row["UploadID"],
                                             row["FileName"], changedFields),
            .onFault = OnFault::Hold,
            .answersWithId = false};
}

RecordSend sendWeather(ServTarnwell &service, const Scope &scope, const Row &row, const QString &changedFields)
{
    return {service.saveWeather_v2(scope.companyLogin, scope.workorderId, row["UserID"], row["DateIssued"], row["WCID"],
                                   row["WeatherPrecipitation"], row["WeatherTemperatureHigh"],
                                   row["WeatherTemperatureLow"], changedFields)};
}

// A fault both holds the entry and asks for the screen's data to be loaded again; no other sender
// here does that.
RecordSend sendCensus(ServTarnwell &service, const Scope &scope, const Row &row, const QString &changedFields)
{
    return {service.saveCensus(scope.companyLogin, scope.workorderId, row["UserID"], row["CensusDate"], row["TeamID"],
                               row["NumWorkers"], row["WorkersNumHours"], row["WorkersActivity"], row["BuyoutID"],
                               row["VendorRating"], row["UniqueSchedLineID"], row["VendorID"], row["UniqueID"],
                               changedFields),
            OnFault::HoldAndRefresh};
}

RecordSend sendObservation(ServTarnwell &service, const Scope &scope, const Row &row, const QString &changedFields)
{
    return {service.updateObservations_v2(scope.companyLogin, scope.userId, row["DateSubmitted"], scope.workorderId,
                                          row["IdDRptShortDesc"], row["ContentDesc"], changedFields),
            OnFault::Hold};
}

} // namespace

namespace routes {
// The header's extern declarations give these constants external linkage; without them a const at
// namespace scope would be local to this file, and the queues that refer to the routes would not
// link.
const RecordRoute punchItems{kinds::punchItems, sendPunchItem, punchList_RenameID, "PunchList info updated"};
const RecordRoute expenses{kinds::expenses, sendExpense, expenses_RenameID, "Expenses info updated"};
const RecordRoute photos{kinds::photos, sendPhoto, progressList_RenameID, "Progress info updated"};
const RecordRoute weather{kinds::weather, sendWeather, weather_RenameID, "Weather info updated"};
const RecordRoute census{kinds::census, sendCensus, census_RenameID, "Census info updated"};
const RecordRoute observations{kinds::observations, sendObservation, obs_RenameID, "Observation info updated"};
} // namespace routes
